#pragma once
// "Kartenlayout" of "Karteneinstellungen": what the map view shows (areas,
// labels, places, roads, flags, scale bar) and its fonts.

#include "ui/KarteneinstellungenSeite.h"

class QCheckBox;
class QComboBox;
class QPushButton;

class KarteneinstellungenLayout : public KarteneinstellungenSeite
{
    Q_OBJECT
public:
    KarteneinstellungenLayout(Karteneinstellungen& e, QWidget* eltern);

    void Fuellen() override;
    void Sperren(bool seitenlayout, bool frei) override;

signals:
    // The view no longer takes its layout from the normal view.
    void AutoEinstellungenAus();
    // The view took over the normal view's settings: the dialog is done.
    void Uebernommen();

private:
    void Verbinden();
    void Schalter(QCheckBox* box, bool clsKarte::Anzeige::*schalter);
    void AutoEinstellungenUmschalten(bool an);

    QCheckBox* chkPLZGebiete = nullptr;
    QCheckBox* chkPostleitzahlen = nullptr;
    QCheckBox* chkOrtsbezeichnungen = nullptr;
    QPushButton* cmdPLZFont = nullptr;
    QLineEdit* txtPLZFontMin = nullptr;
    QCheckBox* chkGebieteAnzeigen = nullptr;
    QPushButton* cmdGebieteFont = nullptr;
    QCheckBox* chkOrte = nullptr;
    QLineEdit* txtStaedteAb = nullptr;
    QCheckBox* chkStaedtepunkte = nullptr;
    QCheckBox* chkUeberschneidung = nullptr;
    QPushButton* cmdOrteFont = nullptr;
    QCheckBox* chkAutobahnen = nullptr;
    QCheckBox* chkFahnen = nullptr;
    QComboBox* cboFZeilen = nullptr;
    QCheckBox* chkFahneTextfeld = nullptr;
    QPushButton* cmdFahneFont = nullptr;
    QCheckBox* chkMassstab = nullptr;
    QPushButton* cmdMassstabschrift = nullptr;
    QCheckBox* chkRahmen = nullptr;
    QCheckBox* chkAutoEinstellungen = nullptr;
};
