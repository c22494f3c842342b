/*
 * Implements the map tools that dialogs install, each overriding the press, move and release hooks
 * of Kartenwerkzeug and reading the press point, hit area and active document through the window
 * F. Flaechenwahl and Festsetzwahl act only on release and hand the area under the press point to
 * a callback. Gebietswahl keeps a rectangle in progress in m_an from press to release and gives
 * its corners to the territory dialog. Kartenpflege, on a press in edit mode, puts a private
 * Kartenpflegeauswahl in its place, which selects, drags or adds map objects through
 * frmKarteBearbeiten.
 */
#include "ui/Dialogwerkzeuge.h"

#include "core/Zahlen.h"
#include "application/clsApp.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "map/PLZSchreibweise.h"
#include "map/Grundkarte.h"
#include "map/clsKartenDef.h"
#include "territories/GebietsAnsichtKarte.h"
#include "territories/clsGebiete.h"
#include "ui/frmGebieteBearbeiten.h"
#include "ui/frmKarteBearbeiten.h"
#include "ui/Ansichtsflaeche.h"
#include "ui/Hauptfenster.h"

#include <QApplication>
#include <cmath>

// ---------------------------------------------------------------- areas

Flaechenwahl::Flaechenwahl(Hauptfenster& fenster, const QString& name, Uebergabe uebergabe)
    : Kartenwerkzeug(fenster)
    , m_name(name)
    , m_uebergabe(std::move(uebergabe))
{
}

bool Flaechenwahl::Losgelassen(const Mausereignis&)
{
    QString text;
    const QPoint d = F.Druckpunkt();
    // Without an active map no hit test is made; an area of 0 or less means nothing is under the
    // point, the callback is skipped, and true is still returned.
    const int flaeche = F.Anw.ActiveKarte() ? F.FlaecheUnter(d.x(), d.y(), text) : 0;
    if (flaeche > 0) {
        // The positive index from FlaecheUnter is used directly in Grundkarte().Flaechen.
        const Flaeche& fl = F.Anw.Grundkarte().Flaechen[static_cast<size_t>(flaeche)];
        m_uebergabe(fl, PLZSichtbar(F.Anw.Grundkarte(), fl.Landindex, fl.PLZNummer()),
                    F.Anw.KartenDef().BezeichnungKurz(fl.Landindex), text);
    }
    return true;
}

Festsetzwahl::Festsetzwahl(Hauptfenster& fenster, Uebergabe uebergabe)
    : Kartenwerkzeug(fenster)
    , m_uebergabe(std::move(uebergabe))
{
}

bool Festsetzwahl::Losgelassen(const Mausereignis& m)
{
    // A drag (of a label) ends as the window does it; Ctrl and Shift keep their meaning.
    const QPoint druck = F.Druckpunkt();
    // Requires the left button (Knopf 1), no modifier, no other active tool and a map; a release
    // more than 2 pixels from the press in x or y counts as a drag, so a press at (100,50) and
    // release at (103,50) returns false.
    if (m.Knopf != 1 || m.Umschalt != 0 || F.AktivesWerkzeug() || !F.Anw.ActiveKarte()
        || std::abs(RundenInt(m.x) - druck.x()) > 2 || std::abs(RundenInt(m.y) - druck.y()) > 2)
        return false;
    QString text;
    const int flaeche = F.FlaecheUnter(druck.x(), druck.y(), text);
    // A click beside every area is not handled either.
    if (flaeche <= 0)
        return false;
    m_uebergabe(F.Anw.Grundkarte().Flaechen[static_cast<size_t>(flaeche)]);
    return true;
}

// ---------------------------------------------------------------- territories

Gebietswahl::Gebietswahl(Hauptfenster& fenster, frmGebieteBearbeiten& dialog)
    : Kartenwerkzeug(fenster)
    , m_dialog(dialog)
{
}

QString Gebietswahl::Name() const
{
    return m_an ? QStringLiteral("GebieteAn") : QStringLiteral("Gebiete");
}

bool Gebietswahl::Gedrueckt(const Mausereignis& m)
{
    const clsDokument* dok = F.Anw.ActiveDokument();
    const clsKarte* karte = F.Anw.ActiveKarte();
    // Ignores a second press while a rectangle is already being drawn, and presses outside the
    // active frame.
    if (m_an || !dok || !karte || !F.ImAktivenRahmen(m.x, m.y, true))
        return false;
    // A label under the pointer is dragged or clicked instead.
    double lx = m.x, ly = m.y;
    // lx and ly are copies, so the label search cannot alter the event's coordinates; a found
    // label (non-zero) leaves the press unhandled here.
    if (dok->Gebiete().GebietsbezeichnungFinden(GebietsAnsichtAus(*karte, *dok, F.Anzeigezoom()), lx, ly) != 0)
        return false;
    // From here Name reports "GebieteAn" until the release or Beenden.
    m_an = true;
    F.RechteckZeichnen();
    return true;
}

bool Gebietswahl::Bewegt(const Mausereignis& m)
{
    if (!m_an)
        return false;
    F.RechteckZiehen(m.x, m.y);
    return true;
}

bool Gebietswahl::Losgelassen(const Mausereignis&)
{
    if (!m_an)
        return false;
    // Reset first, so every release after a press ends the rectangle, whatever the dialog does
    // with it.
    m_an = false;
    F.OverlayLoeschen();
    const clsKarte* karte = F.Anw.ActiveKarte();
    const QPoint d = F.Druckpunkt(), c = F.Zugpunkt();
    // The dialog gets the drag point and the press point as corners; the window is redrawn here
    // only when there is no map or the dialog returns false.
    if (!karte || !m_dialog.GebieteAusKarte(*karte, F.Anzeigezoom(), c.x(), c.y(), d.x(), d.y()))
        F.Neuzeichnen();
    return true;
}

bool Gebietswahl::Beenden()
{
    // Ending the tool in the middle of a drag drops the rectangle state.
    m_an = false;
    return true;
}

void Gebietswahl::GebietsbezeichnungGeklickt(int position)
{
    m_dialog.GebietAuswaehlen(position);
}

// ---------------------------------------------------------------- map maintenance

namespace {

// Selects the object under a click, picks up a point of the selected
// object and drags it, or with Ctrl adds an area or road piece.
class Kartenpflegeauswahl : public Kartenwerkzeug
{
public:
    Kartenpflegeauswahl(Hauptfenster& fenster, frmKarteBearbeiten& dialog)
        : Kartenwerkzeug(fenster)
        , m_dialog(dialog)
    {
    }
    QString Name() const override
    {
        return m_ziehen ? QStringLiteral("BearbeitenZiehen") : QStringLiteral("BearbeitenAuswählen");
    }
    bool Gedrueckt(const Mausereignis& m) override
    {
        // In edit mode, a left press on a point of the selected object (KartenpunktFinden not
        // negative) starts a drag, marked by a beep; any other press waits for the release.
        if (Bearbeitung() && !m_ziehen && m.Knopf == 1 && m_dialog.KartenpunktFinden(m.x, m.y) >= 0) {
            m_ziehen = true;
            QApplication::beep();
        }
        return true;
    }
    bool Bewegt(const Mausereignis& m) override
    {
        if (!m_ziehen) {
            F.Hover(m.x, m.y);
            return true;
        }
        // While dragging, a 7×7 frame centred on the pointer follows it; the pointer at (10,20)
        // gives the rectangle from (7,17) to (13,23).
        Overlay o;
        o.Rahmen.push_back(QRect(RundenInt(m.x) - 3, RundenInt(m.y) - 3, 7, 7));
        F.OverlaySetzen(o);
        return true;
    }
    bool Losgelassen(const Mausereignis& m) override
    {
        if (!Bearbeitung())
            return true;
        if (m_ziehen) {
            F.OverlayLoeschen();
            m_ziehen = false;
            // A click on a point only selects it: it is not moved onto its pixel.
            const bool einfuegen = (m.Umschalt & 1) != 0;
            if (einfuegen || QPoint(RundenInt(m.x), RundenInt(m.y)) != F.Druckpunkt())
                m_dialog.KartenpunktZiehen(m.x, m.y, einfuegen);
        } else if ((m.Umschalt & 2) != 0) {
            m_dialog.KarteNeu(F.Druckpunkt().x(), F.Druckpunkt().y(), m.x, m.y);
        } else if (const QPoint d = F.Druckpunkt(); !m_dialog.KarteAuswaehlen(d.x(), d.y())) {
            F.WerkzeugSetzen(nullptr);
        }
        return true;
    }

private:
    bool Bearbeitung() const
    {
        const clsDokument* dok = F.Anw.ActiveDokument();
        return dok && dok->EditModus();
    }

    frmKarteBearbeiten& m_dialog;
    bool m_ziehen = false;
};

} // namespace

Kartenpflege::Kartenpflege(Hauptfenster& fenster, frmKarteBearbeiten& dialog)
    : Kartenwerkzeug(fenster)
    , m_dialog(dialog)
{
}

bool Kartenpflege::Gedrueckt(const Mausereignis& m)
{
    const clsDokument* dok = F.Anw.ActiveDokument();
    if (!dok || !dok->EditModus())
        return false;
    // Puts a fresh Kartenpflegeauswahl into the window and forwards the same press to it, so the
    // first click already selects or grabs a point.
    F.WerkzeugSetzen(std::make_unique<Kartenpflegeauswahl>(F, m_dialog));
    F.AktivesWerkzeug()->Gedrueckt(m);
    return true;
}
