#pragma once
// "Daten bearbeiten": values per postal code typed or counted by hand,
// deleted, and how the data is shown on the map. Modeless beside the map;
// while it is open, clicks on areas fill its postal code, and the file and
// editing commands of the main window are locked.

#include "ui/Dialogwerkzeuge.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class Hauptfenster;

class frmDatenBearbeiten : public QDialog
{
    Q_OBJECT
public:
    explicit frmDatenBearbeiten(Hauptfenster& fenster);
    ~frmDatenBearbeiten() override;

    // A click on an area: its country short name and postal code as shown.
    void PLZAusKarte(const QString& land, const QString& plz);
    // The map tool "Daten" that hands the clicks to PLZAusKarte.
    Kartenwerkzeug& Werkzeug() { return m_werkzeug; }

    // The buttons' actions.
    void WertUebernehmen();
    void Zaehlen();
    void Loeschen();
    void AllesLoeschen();
    void ListeFuellen();
    void AnzeigeLesen();
    bool Geaendert() const { return m_geaendert; }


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

    Hauptfenster& m_fenster;
    Flaechenwahl m_werkzeug;
    bool m_fuellen = false;
    bool m_suchen = false; // the typed code selects its entry
    bool m_geaendert = false;

private:
    // Tests find the controls by their names (ui/Reglername.h).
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
};
