#pragma once
// The main window: shows the active document in the normal or the
// page-layout view, owns the drawing surface, the scroll bars and the zoom,
// turns mouse input into tools and drags, and starts every command.
//
// Neuzeichnen() lays the window out and redraws the whole document; every
// dialog calls it after it changed the document. During drags only the
// overlay of the surface changes; the document is redrawn on release.

#include "application/Dokumentsperre.h"
#include "core/Meldungen.h"
#include "import/Aktualisierung.h"
#include "render/KartenZeichnen.h"
#include "ui/Adressen.h"
#include "ui/Ansichtsflaeche.h"
#include "ui/Hauptfenster.h"
#include "ui/Kartenwerkzeug.h"
#include "ui/Symbole.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QRgb>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QDialog;
class QLabel;
class QMenu;
class QScrollBar;
class QTimer;
class QToolBar;
class Statusfenster;
class Symbolspeicher;
class clsApp;
struct Aenderung;
class clsDokument;
class clsKarte;
class clsText;
class frmOrte;
class Wiederherstellung;
struct Wiederherstellungskopie;
struct Pixelrechteck;

// Flags on the screen: hit test and placement, contributed by the flag drawing.
struct Fahnendienst
{
    // Number of the flag under the surface point (0 none); text gets its box text.
    std::function<int(clsDokument&, const clsKarte&, double zoom, double x, double y, QString& text)> Finden;
    // Surface position of a flag's anchor.
    std::function<QPoint(clsDokument&, const clsKarte&, int fahne, double zoom)> XY;
};

// Reading and writing document files.
struct Dateidienst
{
    // Writes the document to the file; on success its Filename is the file
    // and it is no longer changed. False when it could not be written (the
    // writer has told the user why).
    std::function<bool(clsDokument&, const QString& datei)> Speichern;
    // Opens a document file as a further document of the application, not
    // yet active; null when it could not be read (the user has been told).
    std::function<clsDokument*(clsApp&, const QString& datei)> Oeffnen;
    // "Speichern" of a document kept at an address instead of a file (a plan
    // of the shared store, which stores every edit as it is made): stores
    // what is left and tells the user; true when everything is stored.
    // Without it such a document is saved under a file name the user chooses.
    std::function<bool(clsDokument&)> Ablage;
};

// Start flags of the command line.
struct Fensteroptionen
{
    bool DateiGesperrt = false; // /Y or /Z: no file commands
    bool NurAnzeige = false;    // /Z: view only
};

// The thin line round the printable area of the sheet in the page layout.
inline constexpr QRgb kDruckbereichFarbe = 0xFF3070D0;

class frmMain : public QMainWindow, public Hauptfenster, private Mausempfaenger
{
    Q_OBJECT
public:
    using Startoptionen = Fensteroptionen;

    frmMain(clsApp& anw, Startoptionen optionen = Startoptionen(), QWidget* eltern = nullptr);
    ~frmMain() override;

    // ---- the operations other parts call
    void Neuzeichnen() override;
    // Draws only this part of the picture again (surface pixels), for edits
    // that change a small part of the normal view's map; anything else
    // draws everything.
    void TeilNeuzeichnen(const QRect& bereich) override;
    void Scroll();
    void ZoomIN(const clsKarte* karte);
    void ZoomOut(const clsKarte* karte);
    void objAusrichten(const clsKarte* karte, int x2, int y2);
    // Without argument the lock stays as it is.
    void MenuesAktualisieren(std::optional<bool> sperren = std::nullopt) override;
    void WerkzeugBeenden() override;
    void Uebersichtskarte();
    // Outlines the territory at this list position on the map (0: none)
    // until another is chosen or another document is shown.
    void GebietHervorheben(int position) override;
    void GebieteHervorheben(const std::vector<int>& positionen) override;
    int HervorgehobenesGebiet() const { return m_hervorgehoben; }
    // How often the highlighted outline was built: it is built when a
    // territory is highlighted and, on drawing, after an edit that can have
    // moved it (not after a text, a map view, flags or values).
    int Umrissbildungen() const { return m_umrissbildungen; }
    // Puts the territory at this list position into the middle of the map view.
    void GebietZentrieren(int position) override;
    void AnsichtNormal() override;
    void AnsichtSeitenlayout() override;
    // Printing and PDF output show the page layout while they run (the
    // normal view's map is never printed); when the object goes, the
    // window returns to the view it had, with the map or text selected then.
    class AusgabeAnsicht
    {
    public:
        explicit AusgabeAnsicht(frmMain& fenster);
        ~AusgabeAnsicht();
        AusgabeAnsicht(const AusgabeAnsicht&) = delete;
        AusgabeAnsicht& operator=(const AusgabeAnsicht&) = delete;

    private:
        frmMain& m_fenster;
        clsDokument* m_dok;
        int32_t m_typ;
        const clsKarte* m_karte;
        const clsText* m_text;
    };

    // ---- map tools (ui/Kartenwerkzeug.h)
    // The state of the active tool or drag: "" none, or its name ("Lupe",
    // "LupeAn", "Fahne", "Text", "Messpunkt", "Ortsbezeichnungen",
    // "Verschieben", "Verschieben2", "VerschiebenLegende", ...).
    QString Werkzeug() const override;
    // The tool of the open dialog that takes map clicks: "" none, "Orte",
    // "Daten", "Gebiete", "GebieteAn" (a selection rectangle is being
    // drawn), "Karte".
    QString Edit() const;
    // A dialog hands its tool for map clicks to the window until it signs
    // off (or is gone); the tool belongs to the dialog.
    void WerkzeugAnmelden(QDialog& dialog, Kartenwerkzeug& werkzeug) override;
    void WerkzeugAbmelden(const Kartenwerkzeug& werkzeug) override;
    Kartenwerkzeug* Dialogwerkzeug() const;
    // Makes the tool the active one without ending steps (a drag, or a
    // dialog's own selection); null drops the active one.
    void WerkzeugSetzen(std::unique_ptr<Kartenwerkzeug> werkzeug) override;
    Kartenwerkzeug* AktivesWerkzeug() const override { return m_werkzeug.get(); }
    // Locks the file and editing commands while the dialog is open. Every
    // way of closing a dialog (Escape, the close box, its buttons) ends in
    // QDialog::done(), whose finished() lifts the lock once no such dialog
    // is open any more; closing the main window closes them first.
    void SperrenWaehrend(QDialog* dialog) override;
    bool Gesperrt() const { return m_sperren; }
    bool NurAnzeige() const override { return m_optionen.NurAnzeige; }
    // The edit of the flag the flag tool has just placed while its editor is open, else null.
    Fahnensitzung* NeueFahne() const override { return m_neueFahne; }
    double Anzeigezoom() const override { return m_anzeigezoom; }
    QPoint LetztePosition() const { return {m_mx, m_my}; }
    // What a panel over the window should leave visible, in window
    // coordinates: in the normal view the drawn map and its legend and scale
    // bar, in the page layout the sheet.
    std::vector<QRect> SichtbareKartenteile() const override;

    // ---- documents
    // Yes, No or Cancel to saving the changed document (name in quotes).
    MeldungAntwort SpeichernAbfragen(const QString& name);
    // Asks to save a changed document; false when the user cancelled or saving failed.
    bool AenderungenSichern();
    // Closes the active document and creates the next: neu with an empty
    // file gives the standard template. Runs the save prompt first when
    // frage is set; false when it was cancelled.
    bool DokumentErsetzen(bool neu, const QString& datei, bool frage = true);
    // Shows a document opened elsewhere (a plan of the shared store) in
    // place of the one shown so far, as an opened file is shown; datei goes
    // to the recent-file list (empty: nothing). The save prompt ran before.
    void DokumentZeigen(clsDokument& dok, const QString& datei);
    bool Speichern();
    bool SpeichernUnter();
    // Where every data-file dialog starts (imports, text, CSV and GeoJSON
    // exports): the data folder of the options, then the folder of the last
    // data file chosen; "OK" in the options sets the data folder again.
    QString InitDirDaten;
    // A data file chosen through Dialoge.Datei, starting in InitDirDaten; its
    // folder becomes the next start. Empty when cancelled.
    QString DatendateiWaehlen(const QString& titel, const QString& filter, bool speichern) override;
    // "Als Layer-Datei speichern...": the territory outlines and labels in
    // the current map view's territory font; false when cancelled or not written.
    bool AlsLayerSpeichern();
    // ---- linked sources (values 0, flags 1, territories 2)
    // Reads the linked source again; false when there is none or it could
    // not be read (the document then keeps its content).
    // Messages go to meldungen when given, else to the application's.
    bool VerknuepfungLesen(int art, Meldungen* meldungen = nullptr);
    // Sets the three refresh timers from the document's links: a linked
    // source with automatic refresh is read again every period minutes.
    void AktualisierungenSetzen() override;
    // One tick of a refresh timer (ticks come every 10 s after the first).
    void AktualisierungsTick(int art);
    QTimer* timDaten = nullptr;
    QTimer* timFahnen = nullptr;
    QTimer* timGebiete = nullptr;

    // ---- the user's work kept safe (ui/frmMainSchutz.cpp)
    // Locks each document opened for editing against a second program
    // (a lock file beside it), asks before saving over a file another
    // program has written since, and with a recovery folder writes a
    // recovery copy of the changed document every few minutes (the
    // options' interval). The program turns this on at start; windows of
    // tests have none of it unless they ask.
    void SchutzEinschalten(const QString& wiederherstellungsordner);
    // Offers the recovery copies of programs that did not end normally:
    // "Wiederherstellen", "Verwerfen" or "Später".
    void WiederherstellungAnbieten();
    // Shows a recovery copy as the window's document, changed, under its
    // real name; the copy goes once this program has its own. False when
    // cancelled or unreadable.
    bool KopieWiederherstellen(const Wiederherstellungskopie& kopie);
    // Writes the recovery copy when the document has unsaved changes.
    void WiederherstellungsTick();
    Wiederherstellung* Wiederherstellungsdaten() const { return m_wiederherstellung.get(); }
    // The document was opened read-only because another program holds it.
    bool Schreibgeschuetzt() const { return m_schreibgeschuetzt; }
    void OptionenUebernommen() override;
    QTimer* timWiederherstellung = nullptr;

    // The recent-file list of the File menu (null with file commands disabled).
    class Dateiliste* Dateien() const { return m_dateiliste; }

    // ---- what other parts contribute
    // The application's drawing steps (FahnenHaken): bitmaps, the clipboard
    // and printing use the same ones, so they show what the window shows.
    ZeichenHaken& Haken;
    Fahnendienst Fahnen;
    Dateidienst Dateidienste;
    AdressOeffner Oeffner;
    // A command of a menu or the toolbar by its key; the handler makes it
    // available (commands without handler stay disabled).
    QAction* Befehl(const QString& schluessel) const override { return m_befehle.value(schluessel); }
    // Binds the handler of a command and, when given, the rule that enables
    // it (checked on every MenuesAktualisieren); a command with a rule but
    // without a handler is disabled. A null handler unbinds, keeping the rule.
    void BefehlAnbinden(const QString& schluessel, std::function<void()> ausfuehren, Befehlsregel regel = {}) override;
    QMenu* Menue(const QString& titel) const override { return m_menues.value(titel); }

    // ---- elements (also for tests)
    QToolBar* Toolbar = nullptr;
    QComboBox* cboZoom = nullptr;
    QComboBox* cboFaerbeebene = nullptr; // "Färben nach:", item data: the level number
    QWidget* picRahmen = nullptr;
    Ansichtsflaeche* picAnsicht = nullptr;
    QWidget* shpPapier = nullptr;
    QScrollBar* scrH = nullptr;
    QScrollBar* scrV = nullptr;
    QScrollBar* scrRH = nullptr;
    QScrollBar* scrRV = nullptr;
    QLabel* lblFaehnchen = nullptr;
    // The current variant of the plan in the toolbar (several variants only).
    QLabel* lblVariante = nullptr;
    Statusfenster* Status = nullptr;

    // The status window's handlers of the application's events.
    void Wait(const QString& message);
    void LoadKarte(double progress);
    void PrintKarte(int seite, int copie);
    void GrenzenBilden(const QString& message, double progress);

    // The context menu as last built (for its handlers and tests).
    QMenu* Kontextmenue() const { return m_kontext; }
    // Opens an address of the context menu: only mailto:, http: and https:.
    bool AdresseOeffnen(const QUrl& url) override;

    // ---- the rest of what dialogs use of the window (ui/Hauptfenster.h)
    QWidget* Widget() override { return this; }
    ZeichenHaken& Zeichenhaken() override { return Haken; }
    QPoint Druckpunkt() const override { return {m_xd, m_yd}; }
    QPoint Zugpunkt() const override { return {m_xc, m_yc}; }
    void OverlaySetzen(const Overlay& overlay) override;
    void OverlayLoeschen() override;
    void DatenordnerSetzen(const QString& ordner) override { InitDirDaten = ordner; }
    void Andocken(QDockWidget& panel) override;
    QMetaObject::Connection BeiDokumentwechsel(QObject* empfaenger, std::function<void()> tun,
                                               Qt::ConnectionType art = Qt::AutoConnection) override;
    QMetaObject::Connection BeiNeuzeichnung(QObject* empfaenger, std::function<void()> tun) override;

signals:
    // The active document was replaced (the refresh timers start again).
    void DokumentGewechselt();
    // The picture (or a part of it) was drawn and shown.
    void Gezeichnet();
    // A link was removed: 0 PLZ data, 1 flags, 2 territories (its timer stops).
    void VerknuepfungGeloescht(int art);

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    // Mausempfaenger
    void MausGedrueckt(int knopf, int umschalt, double x, double y) override;
    void MausBewegt(int knopf, int umschalt, double x, double y) override;
    void MausLosgelassen(int knopf, int umschalt, double x, double y) override;
    void MausDoppelklick() override;
    void MausRad(int delta, double x, double y) override;

    // building
    void MenuesAnlegen();
    void ToolbarAnlegen();
    QAction* Aktion(QMenu* menue, const QString& schluessel, const QString& text, const QKeySequence& taste = {});
    QAction* Knopf(const QString& schluessel, const QString& tooltip, bool umschaltbar = false);
    void BefehleAnbinden();

    // drawing
    void Zeichnen(bool alles);
    void SeitenwerteLesen(double& links, double& oben, double& breite, double& hoehe, double& papierB, double& papierH,
                          double& faktor) const;
    void KartenScrollGeaendert(bool horizontal);
    void SeitenScrollGeaendert();
    void ZoomComboUebernehmen();
    // "Färben nach:" shows the document's levels and its choice; hidden without levels.
    void FaerbeebeneAnzeigen(const clsDokument* dok);
    void StatusSchliessen();

    // tools
    void WerkzeugStarten(const QString& werkzeug);
    void KnoepfeAktualisieren();
    int RahmenFinden(int x, int y);
    void KontextmenueOeffnen(int flaeche, int fahne, double x, double y);
    void PLZWertAendern(double delta);
    void FahnenBefehl();
    void Tipp(const QString& name);
    void ZiehenStarten(const Mausereignis& m, bool warAktiv);

public:
    // ---- what the map tools use (ui/Kartenwerkzeuge.cpp, ui/Dialogwerkzeuge.cpp)
    // Press point (xd, yd) and current point (xc, yc) of the drag, surface pixels.
    int& xd() { return m_xd; }
    int& yd() { return m_yd; }
    int& xc() { return m_xc; }
    int& yc() { return m_yc; }
    int Griff() const { return m_griff; }
    void ZeigerSetzen(Zeiger zeiger);
    bool ImAktivenRahmen(double x, double y, bool streng) const override;
    int FlaecheUnter(double x, double y, QString& text) const override;
    int FahneUnter(double x, double y, QString& text) const;
    QPoint KartenPunkt(double x, double y) const;
    // The rubber band from the press point to the current point, which
    // follows (x, y) within the current map frame.
    void RechteckZeichnen() override;
    void RechteckZiehen(double x, double y) override;
    void RahmenZeichnen(int dx, int dy, int griff);
    // A frame of the size of r centred at (x, y) (legend, scale bar).
    void KastenZeichnen(const Pixelrechteck& r, int x, int y);
    void KantenBegrenzen(int x, int y, int& xc, int& yc) const;
    // Moves the selected page object's edges (grip 1..5) or text (6) by
    // (dx, dy) pixels at zoom 100 %.
    void RahmenVerschieben(int dx, int dy, int griff);
    void FahneVorschau(int x, int y);
    void BeschriftungVorschau(int label, int dx, int dy);
    // The flag and area tooltips at the pointer.
    void Hover(double x, double y) override;
    // Zooms the map view about a surface point and draws the change.
    void ZoomUm(const clsKarte* karte, double px, double py, bool hinein);
    // A magnifier rectangle from the press point to (x, y) is released.
    void LupeLoslassen(int knopf, double x, double y);
    // Hand drag released at (x, y).
    void HandLoslassen(int x, int y);
    // The flag command for the flag or area under the surface point.
    void FahnenBefehlBei(double x, double y, bool flaecheSuchen);
    void TextPlatzieren(double x, double y);
    void MesspunktSetzen(double x, double y);
    void OrtsbezeichnungAendern(int flaeche);
    void ToolTipp(const QString& name) { Tipp(name); }

private:
    // commands
    void NeuesDiagramm(bool vorlageWaehlen);
    void DiagrammOeffnen();
    void ZuletztGeoeffnet(int nummer);
    void DateilisteAnzeigen();
    void KarteEinfuegen();
    void Reihenfolge(bool vordergrund);
    void TextBearbeiten();
    void Staedtenamen();
    void EntfernungsmarkerBefehl();
    void AlleFahnenLoeschen();
    void VerknuepfungLoeschen(int art);
    void AlleAktualisieren();
    void StrassenUmschalten();
    bool Verfuegbar(const QString& schluessel) const;
    void NeuesDokumentVervollstaendigen(clsDokument& dok);
    // Makes the document the active one and shows it (datei for the recent-file list).
    void DokumentAnzeigen(clsDokument& dok, const QString& datei);
    // The lock a document about to be opened gets (or the one kept when it is
    // the file shown now), and whether it opens read-only.
    struct Dokumentzugang
    {
        std::unique_ptr<Dokumentsperre> Sperre;
        bool Schreibgeschuetzt = false;
        bool Behalten = false;
    };
    // False when the user cancels opening a document another program holds.
    bool ZugangHolen(const QString& datei, Dokumentzugang& zugang, qint64 eigeneKopie = 0);
    void ZugangUebernehmen(Dokumentzugang zugang, const QString& datei);
    // Closes the document shown so far (and drops its recovery copy).
    void DokumentAbgeben(clsDokument* dok);
    // Saving with the checks of a protected window: a file changed on disk
    // or held by another program is overwritten only when the user agrees.
    bool DokumentSchreiben(clsDokument& dok, const QString& datei);
    void TasteEsc();
    void TasteEntf();
    // Arrow keys in the page layout: the selected page map or text moves by
    // 1 mm (10 mm with Shift) on the page. False when nothing is selected
    // there (the keys then scroll the map).
    bool SeitenobjektRuecken(int taste, bool gross);
    // The keys of the file, print, view and copy commands: the program's own
    // (F2 saves, F5 prints, Ctrl+N and Ctrl+S switch the view) or, with the
    // option, those of office programs. Set again whenever the option changed.
    void TastenSetzen(bool office);
    // The title: file name, "*" while the document has unsaved changes.
    void TitelAktualisieren();
    // Follows the edits of the shown document for the title.
    void DokumentBeobachten(clsDokument* dok);
    void AdressenListe(bool mail);

    Startoptionen m_optionen;
    bool m_schutz = false;
    std::unique_ptr<Wiederherstellung> m_wiederherstellung;
    std::unique_ptr<Dokumentsperre> m_sperre;
    QString m_dokumentdatei; // the file of the document as opened or saved; empty for a new one
    Dateistand m_dateistand;
    bool m_schreibgeschuetzt = false;
    QString m_gemeldeterFehler; // the last failure of a recovery copy that was told
    QWidget* m_innen = nullptr;
    class Dateiliste* m_dateiliste = nullptr;
    QHash<QString, QAction*> m_befehle;
    QHash<QString, std::function<void()>> m_ausfuehren;
    QHash<QString, Befehlsregel> m_regeln;
    QHash<QString, QMenu*> m_menues;
    QList<QAction*> m_dateiEintraege;
    QAction* m_dateiTrenner = nullptr;
    QAction* m_zoomAktion = nullptr;
    QAction* m_varianteAktion = nullptr;
    QAction* m_faerbenAktion = nullptr;
    QMenu* m_kontext = nullptr;
    QPointer<frmOrte> m_orte;
    std::unique_ptr<Symbolspeicher> m_symbole; // recoloured flag symbols of the screen
    QImage m_schatten;                         // scratch picture of the flag hit test
    // The tool of the dialog that takes map clicks, while the dialog lives.
    QPointer<QDialog> m_werkzeugfenster;
    Kartenwerkzeug* m_dialogwerkzeug = nullptr;
    QList<QPointer<QDialog>> m_sperrdialoge;

    std::optional<bool> m_officeTasten;  // the key set in force
    clsDokument* m_beobachtet = nullptr; // the document whose edits mark the title
    int m_aenderungshoerer = -1;

    bool m_sperren = false;
    bool m_scrollSperre = false;
    bool m_layoutLaeuft = false;
    bool m_zeichnetGerade = false;
    bool m_fahnenBefehlLaeuft = false;
    double m_anzeigezoom = 1.0;
    int m_hervorgehoben = 0;
    std::vector<int> m_weitereHervorgehoben; // further positions highlighted with m_hervorgehoben
    std::vector<QLine> m_umriss;             // the highlighted outline in map units
    bool m_umrissVeraltet = true;            // an edit since it was built can have moved it
    int m_umrissbildungen = 0;
    void HervorhebungZeichnen();
    void UmrissBilden();
    bool UmrissBetroffen(const clsDokument& dok, const Aenderung& was) const;
    std::unique_ptr<Kartenwerkzeug> m_werkzeug;
    // Tools that ended while one of their own handlers ran; they go with the next press.
    std::vector<std::unique_ptr<Kartenwerkzeug>> m_beendet;

    // mouse state
    int m_xd = 0, m_yd = 0, m_xc = 0, m_yc = 0;
    int m_mx = -1, m_my = -1;
    int m_fahne = 0;
    Fahnensitzung* m_neueFahne = nullptr;
    int m_flaeche = 0;
    int m_griff = 0;
    QString m_gemerkterText;        // for "Weitere Mailadressen..." / "Weitere URL..."
    QString m_dateiordner;          // start folder of the document file dialogs
    bool m_spaeterZeichnen = false; // a resize came while a long operation showed its status
    int m_countdown[3] = {0, 0, 0};
    Aktualisierungswaechter m_waechter[3];
    int m_countdownStart[3] = {0, 0, 0};
};
