#pragma once
// "PLZ-Daten" of "Karteneinstellungen": how the values are shown (area
// colours or data points), their labels, the colour scale and the legend
// switches.

#include "ui/KarteneinstellungenSeite.h"

#include <array>

class Farbfeld;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

class KarteneinstellungenDaten : public KarteneinstellungenSeite
{
    Q_OBJECT
public:
    KarteneinstellungenDaten(Karteneinstellungen& e, QWidget* eltern);

    void Fuellen() override;
    void Sperren(bool seitenlayout, bool frei) override;

signals:
    // The classes of the values changed.
    void KlassenGeaendert();
    // One of the "Bearbeiten" buttons: the legend page is wanted.
    void ZurLegende();

private:
    void Verbinden();
    void ModusAnzeigen();
    void Darstellung(const std::function<void(clsDokument::Datenanzeige&)>& aendern);
    void SkalaSetzen();

    std::array<QRadioButton*, 3> optDatenAnzeigen{};
    QCheckBox* chkGebietsweise = nullptr;
    QCheckBox* chkNullwerteAnzeigen = nullptr;
    QLineEdit* txtPunktgroesse = nullptr;
    QLineEdit* txtPunktgroesseBis = nullptr;
    QCheckBox* chkDaten = nullptr;
    QComboBox* txtDezimal = nullptr;
    QGroupBox* fraFarben = nullptr;
    QGroupBox* fraWertebereich = nullptr;
    Farbfeld* txtFarbeVon = nullptr;
    Farbfeld* txtFarbeBis = nullptr;
    QPushButton* cmdFarbe1 = nullptr;
    QPushButton* cmdFarbe2 = nullptr;
    QLineEdit* txtAbstufungen = nullptr;
    QComboBox* cboKlassen = nullptr;
    QPushButton* cmdFarbenUndLegende = nullptr;
    QPushButton* cmdWerteundLegende = nullptr;
    QCheckBox* chkLegende = nullptr;
    QCheckBox* chkLegendeI = nullptr;
    QPushButton* cmdLegendeSchrift = nullptr;
    QPushButton* cmdLegende = nullptr;
};
