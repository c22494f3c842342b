#pragma once
// "Kartenlayer" of "Karteneinstellungen": the layer files drawn over the
// map, their order, colour and font.

#include "ui/KarteneinstellungenSeite.h"

class Farbfeld;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class KarteneinstellungenLayer : public KarteneinstellungenSeite
{
    Q_OBJECT
public:
    KarteneinstellungenLayer(Karteneinstellungen& e, QWidget* eltern);

    void Fuellen() override;

private:
    void Verbinden();
    void LayerFuellen(int auswahl);
    void LayerAuswahl();
    void LayerHinzufuegen();
    // The font of the chosen layer; null when none is chosen.
    const clsFont* LayerSchrift() const;
    void LayerSchriftSetzen(const clsFont& schrift);

    QListWidget* lstLayer = nullptr;
    QPushButton* cmdLayerHinzufuegen = nullptr;
    QPushButton* cmdLayerEntfernen = nullptr;
    QPushButton* cmdLayerNachVorne = nullptr;
    QPushButton* cmdLayerNachHinten = nullptr;
    Farbfeld* txtLayerFarbe = nullptr;
    QPushButton* cmdLayerFarbe = nullptr;
    QPushButton* cmdLayerSchrift = nullptr;
    QPlainTextEdit* txtKommentar = nullptr;
};
