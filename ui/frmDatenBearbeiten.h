#pragma once
// "Daten bearbeiten": values per postal code typed or counted by hand,
// deleted, and how the data is shown on the map. Modeless beside the map;
// while it is open, clicks on areas fill its postal code, and the file and
// editing commands of the main window are locked.

#include "ui/Werkzeugdialog.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class frmMain;

class frmDatenBearbeiten : public QDialog, public Werkzeugdialog
{
    Q_OBJECT
public:
    explicit frmDatenBearbeiten(frmMain& fenster);
    ~frmDatenBearbeiten() override;

    void PLZAusKarte(const QString& land, const QString& plz) override;

    // The buttons' actions.
    void WertUebernehmen();
    void Zaehlen();
    void Loeschen();
    void AllesLoeschen();
    void ListeFuellen();
    void AnzeigeLesen();
    bool Geaendert() const { return m_geaendert; }

    QListWidget* lstDaten = nullptr;
    QLineEdit* txtPLZ = nullptr;
    QComboBox* cboLand = nullptr;
    QLineEdit* txtWert = nullptr;
    QPushButton* cmdZaehlen = nullptr;
    QPushButton* cmdUebernehmen = nullptr;
    QPushButton* cmdLoeschen = nullptr;
    QPushButton* cmdAllesLoeschen = nullptr;
    QCheckBox* chkKorrektur = nullptr;
    QRadioButton* optKeine = nullptr;
    QRadioButton* optFlaechen = nullptr;
    QCheckBox* chkBereichsweise = nullptr;
    QRadioButton* optPunkte = nullptr;
    QLineEdit* txtPunktVon = nullptr;
    QLineEdit* txtPunktBis = nullptr;
    QCheckBox* chkLegende = nullptr;
    QPushButton* cmdKarteneinstellungen = nullptr;
    QPushButton* cmdSchliessen = nullptr;

protected:
    // Every way of closing (Escape, the close box, "Schließen") ends here.
    void done(int ergebnis) override;

private:
    bool Eingabe(bool korrigieren, int& land, int32_t& plz);
    void EintragSetzen(int land, int32_t plz, double wert);
    void Suchen();
    void EintragUebernehmen(const QListWidgetItem& eintrag);
    void KnoepfeSetzen();
    void AnzeigeAendern();
    void Neu();

    frmMain& m_fenster;
    bool m_fuellen = false;
    bool m_suchen = false; // the typed code selects its entry
    bool m_geaendert = false;
};
