#pragma once
// "Gebiete ausgleichen..." and "Gebiete neu aufteilen...": one modeless
// dialog beside the map in two kinds. The user chooses the measure, the
// tolerance, the territories taking part, what must not move and the shape;
// "Berechnen" computes on a worker thread behind a progress window (the
// document is only read meanwhile, and the progress window keeps every
// other window from changing it), then the map outlines the postal codes
// that would change in the colour of their new territory and the table
// shows every territory before and after. "Übernehmen" makes the result
// one edit of the document, "Verwerfen" drops it, "Rückgängig" takes back
// the document's last step (the window's Edit menu is locked meanwhile).
// Before computing it says which countries and territories have no data for
// the measure; they are left out unless included. While evening out is open
// a click on the map fixes a postal code or frees it again; fixed codes
// carry a pin (a new cut gives every code a territory, so it has neither).
// Escape while computing cancels the computation only; every way of closing
// drops the preview, the pins and the map tool, and unlocks the window.

#include "ui/Dialogwerkzeuge.h"

#include "territories/Ausgleich.h"

#include <QDialog>
#include <atomic>
#include <functional>
#include <memory>
#include <unordered_map>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTableWidget;
class QTimer;
class Ausgleichsvorschau;
class Hauptfenster;
class clsDokument;
class clsFlaechengraph;

class frmGebieteAusgleichen : public QDialog
{
    Q_OBJECT
public:
    enum class Art {
        Ausgleichen, // "Gebiete ausgleichen"
        Aufteilen,   // "Gebiete neu aufteilen"
    };

    frmGebieteAusgleichen(Hauptfenster& fenster, Art art);
    ~frmGebieteAusgleichen() override;

    Art Betrieb() const { return m_art; }
    // The map tool: a click fixes the postal code under it or frees it.
    Kartenwerkzeug& Werkzeug() { return m_werkzeug; }

    // The settings as the dialog shows them.
    Ausgleichseinstellungen Einstellungen() const;
    // The territory numbers selected in the balance table and the territory editor.
    std::vector<int> GewaehlteGebiete() const;

    // Fixes the postal code or frees it again (the map tool and the list).
    void FestUmschalten(int land, int32_t plz);
    // The fixed codes as "D-12345" in the list; false with a message when
    // the text names no postal code on the map.
    bool FestHinzufuegen(const QString& text);

    // Stores the settings in the document, computes and shows the preview;
    // false when cancelled or nothing could be computed (said in the summary).
    bool Berechnen();
    // Applies the preview as one edit and redraws what changed.
    bool Uebernehmen();
    // Drops the preview and takes back the document's last step through
    // the window's command.
    void Rueckgaengig();
    // Says which countries and territories have no data for the chosen
    // measure (and offers to include them); what it found.
    const Kennzahlluecken& Vorpruefen();
    // Drops the preview; the document stays as it is.
    void Verwerfen();

    const Ausgleichsergebnis& Ergebnis() const { return m_ergebnis; }
    bool VorschauAktiv() const { return m_ergebnis.Gueltig() && !m_ergebnis.Wechsel.empty(); }
    const Ausgleichsvorschau& Vorschau() const { return *m_vorschau; }

    // Every way of closing (Escape, the close box, "Schließen", the main
    // window closing): the preview, the pins and the map tool go, the
    // window is unlocked.
    void done(int ergebnis) override;
    // Escape, the close box and "Schließen": while computing they cancel the
    // computation and the dialog stays with what was entered.
    void reject() override;

signals:
    // The progress window is up and the computation about to start (tests
    // cancel it here).
    void BerechnungBeginnt();

protected:
    void showEvent(QShowEvent* e) override;

private:
    // Grows the dialog to the height its choices need at its width.
    void HoeheAnpassen();
    clsDokument* Dok() const;
    void Aufbauen();
    // The choice of the new cut as the dialog shows it (countries or the
    // chosen territories, number, flags, whether to include what lacks data).
    Aufteilungswahl Aufteilungsauswahl() const;
    // The territories evening out takes (none: all).
    std::vector<int> Beteiligungsauswahl() const;
    // Runs Vorpruefen once control returns to the event loop.
    void VorpruefungPlanen();
    void Laden();
    void GebieteFuellen();
    void FestFuellen();
    void AuswahlZeigen();
    void SchalterAbgleichen();
    void VorschauZeigen();
    void TabelleFuellen();
    void PinsSetzen();
    // Draws the map again where the preview or the pins changed.
    void KarteAuffrischen(const std::vector<int64_t>& codes);
    void DokumentGeaendert();
    void StandMerken();
    Ausgleichsergebnis Rechnen(const std::function<Ausgleichsergebnis(const Ausgleichsfortschritt&)>& rechnung);
    void Beenden();

    Hauptfenster& m_fenster;
    Art m_art;
    Festsetzwahl m_werkzeug;
    std::unique_ptr<Ausgleichsvorschau> m_vorschau;
    std::unique_ptr<clsFlaechengraph> m_graph;
    Ausgleichsergebnis m_ergebnis;
    // What the preview and the lists were made from: the assignment table
    // and the territories as text. Other edits (zoom, scrolling) keep them.
    std::vector<int16_t> m_zuordnung;
    QString m_gebiete;
    std::vector<FestePLZ> m_fest;
    clsDokument* m_dok = nullptr;
    int m_hoerer = -1;
    int m_eigen = 0; // while above 0 the dialog itself edits the document
    bool m_rechnet = false;
    std::atomic<bool>* m_abbrechen = nullptr; // the running computation's cancel flag
    Kennzahlluecken m_luecken;
    QTimer* m_vorpruefung = nullptr;
    bool m_beendet = false;
    bool m_platziert = false;

    QComboBox* cboKriterium = nullptr;
    QCheckBox* chkKriterium2 = nullptr;
    QComboBox* cboKriterium2 = nullptr;
    QSpinBox* spnGewicht2 = nullptr;
    QDoubleSpinBox* spnToleranz = nullptr;
    QRadioButton* optAlle = nullptr;
    QRadioButton* optAuswahl = nullptr;
    QLabel* lblAuswahl = nullptr;
    QLabel* lblOhneKennzahlen = nullptr;
    QCheckBox* chkOhneKennzahlen = nullptr;
    QCheckBox* chkLaendergrenzen = nullptr;
    // Only with levels: "innerhalb jeder Einheit von:" (0 all together, else the level).
    QComboBox* cboEbene = nullptr;
    QSpinBox* spnAnzahl = nullptr;
    QRadioButton* optLaender = nullptr;
    QListWidget* lstLaender = nullptr;
    QCheckBox* chkFahnen = nullptr;
    QListWidget* lstFest = nullptr;
    QLineEdit* txtFest = nullptr;
    QPushButton* cmdFestHinzu = nullptr;
    QPushButton* cmdFestEntfernen = nullptr;
    QListWidget* lstGesperrt = nullptr;
    QSlider* sldKompakt = nullptr;
    QPushButton* cmdBerechnen = nullptr;
    QPushButton* cmdUebernehmen = nullptr;
    QPushButton* cmdVerwerfen = nullptr;
    QPushButton* cmdRueckgaengig = nullptr;
    QTableWidget* tblVorschau = nullptr;
    QLabel* lblZusammenfassung = nullptr;
    QPushButton* cmdHilfe = nullptr;
    QPushButton* cmdSchliessen = nullptr;
};
