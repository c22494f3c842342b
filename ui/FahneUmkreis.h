#pragma once
// "Gebiet im Umkreis" of "Fahnen bearbeiten": the radius circle of the flag
// and a territory of the postal-code areas around it, applied at once and
// undone when the dialog is cancelled.

#include "planning/Umkreise.h"
#include "ui/Fahnenseite.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

class FahneUmkreis : public Fahnenseite
{
    Q_OBJECT
public:
    explicit FahneUmkreis(Fahnendialog& d);

    void Fuellen();
    // The flag's colour changed elsewhere: the territory takes it.
    void FarbeUebernehmen(const QString& farbe);
    // The radius territory as the options say, from the saved territories.
    void GebietAnwenden();
    // The territories as they were when the dialog opened.
    void GebietWiederherstellen();
    bool Angewendet() const { return m_gebiet.Angewendet(); }
    // The radius territory with the flag's session: the dialog ends it here.
    Umkreisgebiet& Gebiet() { return m_gebiet; }
    // "PLZ-Bereich im Umkreis" is on.
    bool GebietGewaehlt() const;

private:
    void Verbinden();
    void GebietsartGewaehlt();
    void PLZExportieren();

    QCheckBox* chkUmkreis = nullptr;
    QLineEdit* txtUmkreis = nullptr;
    QCheckBox* chkGebiet = nullptr;
    QLineEdit* txtGebietKm = nullptr;
    QCheckBox* chkAbstand = nullptr;
    QRadioButton* optErweitern = nullptr;
    QRadioButton* optNeu = nullptr;
    QLineEdit* txtBezeichnung = nullptr;
    QLineEdit* txtGebietFarbe = nullptr;
    QPushButton* cmdGebietFarbe = nullptr;
    QPushButton* cmdExportieren = nullptr;

    Umkreisgebiet m_gebiet;
};
