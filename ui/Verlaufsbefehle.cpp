/*
 * Connects undo, redo and the history list of the main window to the history (clsVerlauf) of the
 * active document. Anzeigen puts the name of the next step into the menu texts and button tooltips
 * and enables them; Schritt performs one step and redraws either a part of the picture or all of
 * it. On each document change the connection to the old history's Geaendert signal is replaced by
 * one to the new history, so only the active document updates the commands.
 */
#include "ui/Verlaufsbefehle.h"

#include "application/clsApp.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "files/clsVerlauf.h"
#include "render/Zeichenbereich.h"
#include "ui/Hauptfenster.h"
#include "ui/frmVerlauf.h"

#include <QAction>
#include <QKeySequence>
#include <memory>
#include <optional>

namespace {

// Null without an active document; otherwise the document's history from clsVerlauf::Von.
clsVerlauf* AktiverVerlauf(Hauptfenster& f)
{
    clsDokument* dok = f.Anw.ActiveDokument();
    return dok ? &clsVerlauf::Von(*dok) : nullptr;
}

// Menu texts with the step's name, enabling of menu entries and buttons.
void Anzeigen(Hauptfenster& f)
{
    clsVerlauf* v = AktiverVerlauf(f);
    const QStringList zurueck = v ? v->RueckgaengigNamen() : QStringList();
    const QStringList vor = v ? v->WiederholenNamen() : QStringList();
    // Undo names the last entry of the undo list, redo the first of the redo list: with undo names
    // ["A", "B"] the text becomes "&Rückgängig: B".
    const QString rueckgaengig = zurueck.isEmpty() ? QObject::tr("&Rückgängig")
                                                   : QObject::tr("&Rückgängig: %1").arg(zurueck.last());
    const QString wiederholen = vor.isEmpty() ? QObject::tr("&Wiederholen")
                                              : QObject::tr("&Wiederholen: %1").arg(vor.first());
    // Sets the menu command k and its toolbar button "Knopf:" + k; the button gets the text as
    // tooltip without the '&' of the shortcut letter.
    auto setze = [&f](const QString& k, const QString& text, bool an) {
        if (QAction* a = f.Befehl(k)) {
            a->setText(text);
            a->setEnabled(an);
        }
        if (QAction* a = f.Befehl(QStringLiteral("Knopf:") + k)) {
            QString tipp = text;
            tipp.remove(QLatin1Char('&'));
            a->setToolTip(tipp);
            a->setEnabled(an);
        }
    };
    setze(QStringLiteral("Rückgängig"), rueckgaengig, !zurueck.isEmpty());
    setze(QStringLiteral("Wiederholen"), wiederholen, !vor.isEmpty());
    // The history list is available whenever a document is active, even with nothing to undo.
    if (QAction* a = f.Befehl(QStringLiteral("Verlauf")))
        a->setEnabled(v != nullptr);
}

void NachSprung(Hauptfenster& f)
{
    f.Neuzeichnen();
    f.MenuesAktualisieren();
    Anzeigen(f);
}

void Schritt(Hauptfenster& f, bool zurueck)
{
    clsVerlauf* v = AktiverVerlauf(f);
    if (!v)
        return;
    const bool ok = zurueck ? v->Rueckgaengig() : v->Wiederholen();
    // A step of the territory tool draws again only what it changed (nothing
    // when no area changed its territory or colour).
    clsDokument* dok = f.Anw.ActiveDokument();
    const clsKarte* karte = f.Anw.ActiveKarte();
    const Zuordnungsaenderung& a = v->LetzteAenderung();
    // A partial redraw needs a successful step, a document and a map, a change not flagged Alles,
    // and an area from Zeichenbereich; in every other case, a failed step included, the whole
    // picture is redrawn.
    if (ok && dok && karte && !a.Alles) {
        if (const std::optional<QRect> bereich = Zeichenbereich(*dok, *karte, f.Anzeigezoom(), a)) {
            f.TeilNeuzeichnen(*bereich);
            f.MenuesAktualisieren();
            Anzeigen(f);
            return;
        }
    }
    NachSprung(f);
}

void VerlaufZeigen(Hauptfenster& f)
{
    clsVerlauf* v = AktiverVerlauf(f);
    if (!v)
        return;
    frmVerlauf dialog(
        *v, [&f] { NachSprung(f); }, f.Widget());
    dialog.exec();
}

}

void VerlaufsbefehleAnbinden(Hauptfenster& f)
{
    if (QAction* a = f.Befehl(QStringLiteral("Wiederholen")))
        a->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    f.BefehlAnbinden(QStringLiteral("Rückgängig"), [&f] { Schritt(f, true); });
    f.BefehlAnbinden(QStringLiteral("Knopf:Rückgängig"), [&f] { Schritt(f, true); });
    f.BefehlAnbinden(QStringLiteral("Wiederholen"), [&f] { Schritt(f, false); });
    f.BefehlAnbinden(QStringLiteral("Knopf:Wiederholen"), [&f] { Schritt(f, false); });
    f.BefehlAnbinden(QStringLiteral("Verlauf"), [&f] { VerlaufZeigen(f); });

    // The history of the active document: made when it becomes active,
    // its changes shown in the menu texts and buttons.
    auto verbindung = std::make_shared<QMetaObject::Connection>();
    // The connection is held in a shared_ptr, so every copy of this lambda stored by
    // BeiDokumentwechsel works on the same connection.
    auto wechsel = [&f, verbindung] {
        // Drops the link to the previous document's history, so its changes no longer touch the
        // commands.
        QObject::disconnect(*verbindung);
        if (clsVerlauf* v = AktiverVerlauf(f))
            *verbindung = QObject::connect(v, &clsVerlauf::Geaendert, f.Widget(), [&f] { Anzeigen(f); });
        Anzeigen(f);
    };
    f.BeiDokumentwechsel(f.Widget(), wechsel);
    // Called once directly for the document already active when the commands are bound.
    wechsel();
}
