#pragma once
// What dialogs, the map tools of dialogs and the feature modules need of the
// main window, and nothing more: the application with its active document,
// redrawing, the command locks, a map tool for clicks, the commands of menu
// and toolbar, the dialogs other parts contribute. The main window (frmMain)
// implements it; everything else takes a Hauptfenster& and so does not
// depend on the window's widgets, its drawing or its mouse handling (tests
// hand in the real window).

#include "ui/Kartenwerkzeug.h"

#include <QMetaObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QDialog;
class QDockWidget;
class QMenu;
class QObject;
class QUrl;
class QWidget;
class clsApp;
class clsDokument;
class clsKarte;
class clsText;
struct Overlay;
struct ZeichenHaken;

// The answer to opening a document that another running program holds.
enum class Sperrantwort { Schreibgeschuetzt, Trotzdem, Abbrechen };

// Dialogs other parts of the program contribute; an empty entry means the
// command that opens it stays disabled.
struct Fensterdialoge
{
    // "Text bearbeiten", modal; neu for a text just placed. True on "OK".
    std::function<bool(const clsText&, bool neu)> Text;
    std::function<void(int fahne)> Fahne;                              // flag editor, modal
    std::function<void(const QString& register_)> Karteneinstellungen; // map settings, modal
    std::function<void(int gebiet)> Gebietseditor;                     // territory editor; 0 selects nothing
    // The level panel "Ebenen", shown with the territory of this number chosen (0: as it was).
    std::function<void(int gebietNr)> Ebenen;
    // "PLZ-Daten aus einer Datei einlesen...": the import wizard, started
    // from the document's link; a given korrektur replaces the link's
    // correction of codes without area for this import (the wizard shows it,
    // and the import keeps it with the link).
    std::function<void(std::optional<bool> korrektur)> Datenimport;
    // File choice: title, start folder, filter ("Name (*.x)|*.x|..."), save
    // or open; the empty text when cancelled.
    std::function<QString(const QString& titel, const QString& ordner, const QString& filter, bool speichern)> Datei;
    // The list of "Weitere Mailadressen..." / "Weitere URL...": the chosen entry or "".
    std::function<QString(const QString& titel, const QStringList& eintraege)> Liste;
    // The context menu; tests replace it to look at the menu without opening it.
    std::function<void(QMenu&, const QPoint& global)> Kontextmenue;
    // First-use tips by name; no tips without it.
    std::function<void(const QString& tipp)> Tipp;
    // Hides the tip of that name when it is the one shown (its subject is gone).
    std::function<void(const QString& tipp)> TippSchliessen;
    // The question about a document another program holds (who and since
    // when in the text): "Schreibgeschützt öffnen", "Trotzdem öffnen", "Abbrechen".
    std::function<Sperrantwort(const QString& text)> Sperrfrage;
};

class Fahnensitzung;

class Hauptfenster
{
public:
    explicit Hauptfenster(clsApp& anw)
        : Anw(anw)
    {
    }
    virtual ~Hauptfenster() = default;
    Hauptfenster(const Hauptfenster&) = delete;
    Hauptfenster& operator=(const Hauptfenster&) = delete;

    // The application: its active document and map view, messages, options.
    clsApp& Anw;
    // The dialogs other parts contribute (filled by whoever builds the window).
    Fensterdialoge Dialoge;

    // The window itself: the parent of dialogs, its screen and its place.
    virtual QWidget* Widget() = 0;

    // ---- drawing
    // Lays the window out and redraws the whole document; every dialog
    // calls it after it changed the document.
    virtual void Neuzeichnen() = 0;
    // Draws only this part of the picture again (surface pixels).
    virtual void TeilNeuzeichnen(const QRect& bereich) = 0;
    // Enables the commands again; without argument the lock stays as it is.
    virtual void MenuesAktualisieren(std::optional<bool> sperren = std::nullopt) = 0;
    // The zoom of the window's picture (the map view's scale on the screen).
    virtual double Anzeigezoom() const = 0;
    virtual void AnsichtNormal() = 0;
    virtual void AnsichtSeitenlayout() = 0;
    // Outlines the territory at this list position on the map (0: none).
    virtual void GebietHervorheben(int position) = 0;
    // Outlines a set of territories (list positions) as one: the borders
    // between two of them are left out. Empty: none.
    virtual void GebieteHervorheben(const std::vector<int>& positionen) = 0;
    // Puts the territory at this list position into the middle of the map view.
    virtual void GebietZentrieren(int position) = 0;
    // What a panel over the window should leave visible, in window coordinates.
    virtual std::vector<QRect> SichtbareKartenteile() const = 0;
    // The drawing steps of the window (a dialog may add its own overlay).
    virtual ZeichenHaken& Zeichenhaken() = 0;

    // ---- locks and map tools
    // Locks the file and editing commands while the dialog is open; every
    // way of closing it lifts the lock again.
    virtual void SperrenWaehrend(QDialog* dialog) = 0;
    // Started view-only (/Z).
    virtual bool NurAnzeige() const = 0;
    // The edit of the flag the flag tool has just placed, while its editor
    // is open; else null. The editor keeps or drops the flag through it.
    virtual Fahnensitzung* NeueFahne() const = 0;
    // The state of the active tool or drag ("" none, "Lupe", "Fahne", ...).
    virtual QString Werkzeug() const = 0;
    // A dialog hands its tool for map clicks to the window until it signs
    // off (or is gone); the tool belongs to the dialog.
    virtual void WerkzeugAnmelden(QDialog& dialog, Kartenwerkzeug& werkzeug) = 0;
    virtual void WerkzeugAbmelden(const Kartenwerkzeug& werkzeug) = 0;
    virtual void WerkzeugBeenden() = 0;
    // Makes the tool the active one (a dialog tool's drag); null drops it.
    virtual void WerkzeugSetzen(std::unique_ptr<Kartenwerkzeug> werkzeug) = 0;
    virtual Kartenwerkzeug* AktivesWerkzeug() const = 0;

    // ---- what the map tools of dialogs use during a drag (surface pixels)
    // The press point and the current point of the drag.
    virtual QPoint Druckpunkt() const = 0;
    virtual QPoint Zugpunkt() const = 0;
    virtual bool ImAktivenRahmen(double x, double y, bool streng) const = 0;
    // The area under the point (0 none); text gets its tooltip text.
    virtual int FlaecheUnter(double x, double y, QString& text) const = 0;
    // The flag and area tooltips at the pointer.
    virtual void Hover(double x, double y) = 0;
    // The rubber band from the press point, following (x, y) within the map frame.
    virtual void RechteckZeichnen() = 0;
    virtual void RechteckZiehen(double x, double y) = 0;
    virtual void OverlaySetzen(const Overlay& overlay) = 0;
    virtual void OverlayLoeschen() = 0;

    // ---- files
    // The options were changed in "Einstellungen" (the recovery interval counts from now).
    virtual void OptionenUebernommen() = 0;
    // A data file chosen through Dialoge.Datei, starting in the folder of
    // the last data file; its folder becomes the next start. Empty when cancelled.
    virtual QString DatendateiWaehlen(const QString& titel, const QString& filter, bool speichern) = 0;
    // Data-file dialogs start in this folder from now on.
    virtual void DatenordnerSetzen(const QString& ordner) = 0;
    // Sets the refresh timers from the document's links.
    virtual void AktualisierungenSetzen() = 0;
    // Opens an address: only mailto:, http: and https:.
    virtual bool AdresseOeffnen(const QUrl& url) = 0;

    // ---- commands
    // What the enable rules of the commands look at, gathered once per update.
    struct Befehlslage
    {
        const clsDokument* Dok = nullptr;
        const clsKarte* Karte = nullptr;
        bool Text = false;          // a free text is selected
        bool Seitenlayout = false;  // the document shows its page layout
        bool Gesperrt = false;      // a tool dialog locks the window
        bool NurAnzeige = false;    // /Z
        bool DateiGesperrt = false; // /Y
        // The document was opened read-only (another program holds it): nothing saves it.
        bool Schreibgeschuetzt = false;
        bool Drucker = false; // a printer is installed
        bool MitDokument() const { return Dok != nullptr; }
    };
    using Befehlsregel = std::function<bool(const Befehlslage&)>;
    // A command of a menu or the toolbar by its key.
    virtual QAction* Befehl(const QString& schluessel) const = 0;
    // Binds the handler of a command and, when given, the rule that enables
    // it (checked on every MenuesAktualisieren); a command with a rule but
    // without a handler is disabled. A null handler unbinds, keeping the rule.
    virtual void BefehlAnbinden(const QString& schluessel, std::function<void()> ausfuehren,
                                Befehlsregel regel = {}) = 0;
    virtual QMenu* Menue(const QString& titel) const = 0;
    // Docks a panel at the right edge of the window.
    virtual void Andocken(QDockWidget& panel) = 0;
    // Calls tun whenever the active document was replaced, while empfaenger lives.
    virtual QMetaObject::Connection BeiDokumentwechsel(QObject* empfaenger, std::function<void()> tun,
                                                       Qt::ConnectionType art = Qt::AutoConnection) = 0;
    // Calls tun whenever the map picture was drawn (its legend and scale bar
    // may stand elsewhere or have grown), while empfaenger lives.
    virtual QMetaObject::Connection BeiNeuzeichnung(QObject* empfaenger, std::function<void()> tun) = 0;
};
