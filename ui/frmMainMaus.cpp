// Main window: the mouse. The window hands presses, moves and releases to
// the active map tool and to the tool of an open dialog (ui/Kartenwerkzeug.h)
// in a fixed order; without a tool a press starts a drag. Also the hover
// information, the selection frames of the page layout, and what the tools
// do to the document.

#include "ui/frmMain.h"

#include "core/Einstellungen.h"
#include "core/Meldungen.h"
#include "core/Zahlen.h"
#include "core/Zahlformat.h"
#include "application/clsApp.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "flags/Fahnenbearbeitung.h"
#include "document/clsKarte.h"
#include "flags/clsFahnen.h"
#include "map/PLZSchreibweise.h"
#include "map/Grundkarte.h"
#include "map/clsKartenDef.h"
#include "map/clsOrte.h"
#include "render/QtZeichenflaeche.h"
#include "render/Skalierung.h"
#include "territories/GebietsAnsichtKarte.h"
#include "territories/clsGebiete.h"
#include "ui/Kartenwerkzeuge.h"

#include <QAction>
#include <QCursor>
#include <QDialog>
#include <QLabel>
#include <QScrollBar>
#include <QToolTip>
#include <cmath>

// ---------------------------------------------------------------- helpers

void frmMain::ZeigerSetzen(Zeiger zeiger)
{
    // The arrow is restored by unsetting the cursor, so the view falls back to its default; any
    // other pointer is built from the program folder.
    if (zeiger == Zeiger::Pfeil)
        picAnsicht->unsetCursor();
    else
        picAnsicht->setCursor(Mauszeiger(zeiger, Anw.Programmordner()));
}

// Tests a view point against the active map's frame at the current zoom; with streng the border
// itself counts as outside, otherwise it counts as inside. Without an active map the answer is
// false.
bool frmMain::ImAktivenRahmen(double x, double y, bool streng) const
{
    const clsKarte* k = Anw.ActiveKarte();
    if (!k)
        return false;
    const double z = m_anzeigezoom;
    if (streng)
        return k->x1() * z < x && x < k->x2() * z && k->y1() * z < y && y < k->y2() * z;
    return k->x1() * z <= x && x <= k->x2() * z && k->y1() * z <= y && y <= k->y2() * z;
}

// Returns the area under a view point (0 for none) and its name in text; the text is cleared
// first, so it is empty whenever no document or map is active.
int frmMain::FlaecheUnter(double x, double y, QString& text) const
{
    const clsDokument* dok = Anw.ActiveDokument();
    const clsKarte* k = Anw.ActiveKarte();
    text.clear();
    if (!dok || !k)
        return 0;
    // The last argument false is passed through unchanged to the area search of the territories.
    return dok->Gebiete().GebietFinden(GebietsAnsichtAus(*k, *dok, m_anzeigezoom), x, y, text, false);
}

// Works like FlaecheUnter for flags, and also returns 0 when the flags module has no finder set.
int frmMain::FahneUnter(double x, double y, QString& text) const
{
    clsDokument* dok = Anw.ActiveDokument();
    const clsKarte* k = Anw.ActiveKarte();
    text.clear();
    if (!dok || !k || !Fahnen.Finden)
        return 0;
    return Fahnen.Finden(*dok, *k, m_anzeigezoom, x, y, text);
}

// Converts a view point to map coordinates; both an active document and an active map must exist,
// so every caller here checks for them first.
QPoint frmMain::KartenPunkt(double x, double y) const
{
    return ScaleXY(*Anw.ActiveDokument(), *Anw.ActiveKarte(), x, y, m_anzeigezoom);
}

// ---------------------------------------------------------------- tools

QString frmMain::Werkzeug() const
{
    return m_werkzeug ? m_werkzeug->Name() : QString();
}

QString frmMain::Edit() const
{
    // The name is empty while no dialog window has registered a tool; the press handlers use an
    // empty name to mean "no dialog tool".
    const Kartenwerkzeug* w = Dialogwerkzeug();
    return w ? w->Name() : QString();
}

Kartenwerkzeug* frmMain::Dialogwerkzeug() const
{
    // A registered tool counts only while its window is registered too, since both pointers are
    // set and cleared together.
    return m_werkzeugfenster ? m_dialogwerkzeug : nullptr;
}

void frmMain::WerkzeugAnmelden(QDialog& dialog, Kartenwerkzeug& werkzeug)
{
    m_werkzeugfenster = &dialog;
    m_dialogwerkzeug = &werkzeug;
}

void frmMain::WerkzeugAbmelden(const Kartenwerkzeug& werkzeug)
{
    // Only the tool that is registered can sign off, so a stale dialog cannot clear the
    // registration of a newer one.
    if (m_dialogwerkzeug != &werkzeug)
        return;
    m_dialogwerkzeug = nullptr;
    m_werkzeugfenster = nullptr;
}

void frmMain::WerkzeugSetzen(std::unique_ptr<Kartenwerkzeug> werkzeug)
{
    // The old tool may be the one whose handler is running: it goes later.
    if (m_werkzeug)
        m_beendet.push_back(std::move(m_werkzeug));
    m_werkzeug = std::move(werkzeug);
}

void frmMain::WerkzeugStarten(const QString& werkzeug)
{
    // Starting the tool that is already active ends it, so a toolbar button works as a toggle.
    if (Werkzeug() == werkzeug) {
        WerkzeugBeenden();
        return;
    }
    WerkzeugBeenden();
    if (!Anw.ActiveDokument())
        return;
    // The tool bar factory may return no tool for a name; the old tool has already been ended by
    // then.
    std::unique_ptr<Kartenwerkzeug> neu = Werkzeugleiste(*this, werkzeug);
    if (!neu)
        return;
    // The buttons are refreshed before Aktivieren, so the new tool sees the toolbar in its new
    // state.
    WerkzeugSetzen(std::move(neu));
    KnoepfeAktualisieren();
    m_werkzeug->Aktivieren();
}

void frmMain::WerkzeugBeenden()
{
    // A tool may refuse to end: Beenden returning false keeps it active.
    if (m_werkzeug && m_werkzeug->Beenden())
        WerkzeugSetzen(nullptr);
    if (Kartenwerkzeug* dialog = Dialogwerkzeug())
        dialog->Beenden();
    const clsDokument* dok = Anw.ActiveDokument();
    const bool auswahl = Anw.ActiveKarte() || Anw.ActiveText();
    // In page layout with a selected map or text, the selection frame is drawn again without any
    // offset; otherwise the overlay is removed.
    if (!dok || dok->View().Typ() == clsView::kNormal || !auswahl)
        picAnsicht->OverlayLoeschen();
    else
        RahmenZeichnen(0, 0, 0);
    if (m_befehle.contains(QStringLiteral("Knopf:Lupe")))
        KnoepfeAktualisieren();
}

// ---------------------------------------------------------------- page layout

int frmMain::RahmenFinden(int x, int y)
{
    // Finds what a press at (x, y) in page layout hits and returns its handle: 1 to 4 are the
    // corners top-left, top-right, bottom-right and bottom-left of a map frame, 5 is inside a map,
    // 6 is a text, and 0 is nothing. The point (-1, -1) just clears the selection.
    clsDokument* dok = Anw.ActiveDokument();
    if (!dok || dok->View().Typ() == clsView::kNormal || (x == -1 && y == -1)) {
        Anw.SetActiveKarte(nullptr);
        Anw.SetActiveText(nullptr);
        scrH->hide();
        scrV->hide();
        return 0;
    }
    // The selection is always cleared first, so a press on an empty spot leaves nothing selected.
    Anw.SetActiveKarte(nullptr);
    Anw.SetActiveText(nullptr);
    const double z = m_anzeigezoom;
    int griff = 0;
    // Texts are tested from the last to the first and before any map, so a text wins over a map
    // frame under it; the loop stops at the first hit.
    for (int i = dok->Texte().Count(); i >= 1 && griff == 0; --i) {
        const clsText* t = dok->Texte().Item(i);
        const QRectF r(QPointF(t->x1() * z, t->y1() * z), QPointF(t->x2() * z, t->y2() * z));
        if (r.normalized().contains(QPointF(x, y))) {
            Anw.SetActiveText(t);
            griff = 6;
        }
    }
    // Maps are tested from the last down to index 2; map 1 is never picked here.
    for (int i = dok->Karten().Count(); i >= 2 && griff == 0; --i) {
        const clsKarte* k = dok->Karten().Item(i);
        const double x1 = k->x1() * z, y1 = k->y1() * z, x2 = k->x2() * z, y2 = k->y2() * z;
        // A corner is hit within 4.x pixels on both axes. Example: a frame with x1 = 100, y1 = 50
        // at zoom 1 and a press at (103, 48) gives handle 1. Corners are checked before the
        // interior, so a press near a corner resizes rather than moves.
        auto nah = [x, y](double ex, double ey) { return std::abs(ex - x) < 5 && std::abs(ey - y) < 5; };
        if (nah(x1, y1))
            griff = 1;
        else if (nah(x2, y1))
            griff = 2;
        else if (nah(x2, y2))
            griff = 3;
        else if (nah(x1, y2))
            griff = 4;
        else if (QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized().contains(QPointF(x, y)))
            griff = 5;
        // Scroll runs for the map just picked, presumably to set the scroll bars for its content;
        // they were hidden only on the early return.
        if (griff) {
            Anw.SetActiveKarte(k);
            Scroll();
        }
    }
    if (griff)
        RahmenZeichnen(0, 0, griff);
    else
        picAnsicht->OverlayLoeschen();
    MenuesAktualisieren();
    return griff;
}

// Draws the selection frame shifted by a drag of (dx, dy). For a text the whole frame moves and
// griff is ignored; for a map the handle decides which edges follow the drag.
void frmMain::RahmenZeichnen(int dx, int dy, int griff)
{
    Overlay o;
    const double z = m_anzeigezoom;
    if (const clsText* t = Anw.ActiveText()) {
        // The right and bottom are taken one pixel in, so the outline lies inside the text's area.
        const QRect r(QPoint(RundenInt(t->x1() * z) + dx, RundenInt(t->y1() * z) + dy),
                      QPoint(RundenInt(t->x2() * z) + dx - 1, RundenInt(t->y2() * z) + dy - 1));
        o.Rahmen.push_back(r);
        picAnsicht->SetzeOverlay(o);
        return;
    }
    const clsKarte* k = Anw.ActiveKarte();
    if (!k) {
        picAnsicht->OverlayLoeschen();
        return;
    }
    int links = RundenInt(k->x1() * z), oben = RundenInt(k->y1() * z);
    int rechts = RundenInt(k->x2() * z), unten = RundenInt(k->y2() * z);
    // Handle 5 moves all four edges; each corner moves only its two edges. Example: griff 3 with
    // dx = 10, dy = 5 moves the right edge by 10 and the bottom by 5.
    if (griff == 1 || griff == 4 || griff == 5)
        links += dx;
    if (griff == 2 || griff == 3 || griff == 5)
        rechts += dx;
    if (griff == 1 || griff == 2 || griff == 5)
        oben += dy;
    if (griff == 3 || griff == 4 || griff == 5)
        unten += dy;
    // A corner dragged past the opposite edge would give a negative size, so the edges are swapped
    // to keep the rectangle ordered.
    if (rechts < links)
        std::swap(links, rechts);
    if (unten < oben)
        std::swap(oben, unten);
    o.Rahmen.push_back(QRect(QPoint(links, oben), QPoint(rechts, unten)));
    // Each corner gets a 7 by 7 pixel handle centred on it.
    for (const QPoint& e : {QPoint(links, oben), QPoint(rechts, oben), QPoint(rechts, unten), QPoint(links, unten)})
        o.Griffe.push_back(QRect(e.x() - 3, e.y() - 3, 7, 7));
    picAnsicht->SetzeOverlay(o);
}

void frmMain::KastenZeichnen(const Pixelrechteck& r, int x, int y)
{
    // Draws a box the size of r centred on (x, y), the preview of a legend or scale bar being
    // moved; the extra pixel makes the box as wide as the inclusive pixel range.
    const int b = r.x2 - r.x1;
    const int h = r.y2 - r.y1;
    Overlay o;
    o.Rahmen.push_back(QRect(x - b / 2, y - h / 2, b + 1, h + 1));
    picAnsicht->SetzeOverlay(o);
}

// Limits a drag so that the edges that move stay on the view. links and rechts are the moving
// horizontal edges, and oben and unten the moving vertical ones: for handle 5 or a text these are
// the whole frame, for a corner handle both values are that corner's single edge.
void frmMain::KantenBegrenzen(int x, int y, int& xc, int& yc) const
{
    const double z = m_anzeigezoom;
    const int breite = picAnsicht->width();
    const int hoehe = picAnsicht->height();
    double links = 0, rechts = 0, oben = 0, unten = 0;
    if (const clsText* t = Anw.ActiveText()) {
        links = t->x1() * z;
        rechts = t->x2() * z;
        oben = t->y1() * z;
        unten = t->y2() * z;
    } else if (const clsKarte* k = Anw.ActiveKarte()) {
        const bool linkeKante = m_griff == 1 || m_griff == 4;
        const bool obereKante = m_griff == 1 || m_griff == 2;
        links = (m_griff == 5 || linkeKante) ? k->x1() * z : k->x2() * z;
        rechts = (m_griff == 5 || !linkeKante) ? k->x2() * z : k->x1() * z;
        oben = (m_griff == 5 || obereKante) ? k->y1() * z : k->y2() * z;
        unten = (m_griff == 5 || !obereKante) ? k->y2() * z : k->y1() * z;
    } else {
        // Without a selection the pointer passes through unchanged.
        xc = x;
        yc = y;
        return;
    }
    // The moving edges stay on the surface.
    const double xMin = m_xd - links;
    // Example: a view 800 wide, griff 5, x1 = 100, x2 = 300 and a press at 150 give xMin = 50 and
    // xMax = 650; a pointer at 700 becomes 650, which puts the right edge exactly at 800.
    const double xMax = breite - (rechts - m_xd);
    const double yMin = m_yd - oben;
    const double yMax = hoehe - (unten - m_yd);
    xc = RundenInt(std::max(std::min<double>(x, xMax), xMin));
    yc = RundenInt(std::max(std::min<double>(y, yMax), yMin));
}

void frmMain::RahmenVerschieben(int dx, int dy, int griff)
{
    clsDokument* dok = Anw.ActiveDokument();
    if (!dok)
        return;
    // Handle 6 is the text handle from RahmenFinden; every other handle goes to the map frame,
    // with the handle telling the document which edges move.
    if (griff == 6) {
        if (const clsText* t = Anw.ActiveText())
            dok->TextVerschieben(*t, dx, dy);
    } else if (const clsKarte* k = Anw.ActiveKarte()) {
        dok->KartenrahmenVerschieben(*k, dx, dy, griff);
    }
}

// ---------------------------------------------------------------- previews

void frmMain::RechteckZeichnen()
{
    Overlay o;
    // The rectangle runs from the press point to the current corner, normalized so that dragging
    // up or left also draws it.
    o.Rahmen.push_back(QRect(QPoint(m_xd, m_yd), QPoint(m_xc, m_yc)).normalized());
    picAnsicht->SetzeOverlay(o);
}

void frmMain::RechteckZiehen(double x, double y)
{
    const clsKarte* karte = Anw.ActiveKarte();
    if (!karte)
        return;
    // The corner stays inside the current map frame.
    const double z = m_anzeigezoom;
    // The bounds are one pixel inside on the left and top and two pixels inside on the right and
    // bottom, as LupeLoslassen uses when it clamps the release.
    m_xc = RundenInt(std::max(std::min<double>(x, karte->x2() * z - 2), karte->x1() * z + 1));
    m_yc = RundenInt(std::max(std::min<double>(y, karte->y2() * z - 2), karte->y1() * z + 1));
    RechteckZeichnen();
}

void frmMain::FahneVorschau(int x, int y)
{
    Overlay o;
    o.Fahne = true;
    o.FahnePunkt = QPoint(x, y);
    picAnsicht->SetzeOverlay(o);
}

void frmMain::BeschriftungVorschau(int label, int dx, int dy)
{
    clsDokument* dok = Anw.ActiveDokument();
    const clsKarte* k = Anw.ActiveKarte();
    // Labels are numbered from 1 up to the number of territories; any other number draws nothing.
    if (!dok || !k || label < 1 || label > dok->Gebiete().Count())
        return;
    const clsGebiet* g = dok->Gebiete().Item(label);
    const Skalierung s = Skalieren(Zielgeraet{}, *dok, *k, m_anzeigezoom);
    Overlay o;
    o.Text = GebietsbezeichnungText(*dok, *k, label);
    Schriftangabe schrift;
    schrift.Name = k->GebieteFont().Name;
    // The label font is scaled by the display zoom but never smaller than 1, so a very small zoom
    // still yields a usable font.
    schrift.Groesse = std::max(k->GebieteFont().Size * m_anzeigezoom, 1.0);
    schrift.Fett = k->GebieteFont().Bold;
    schrift.Kursiv = k->GebieteFont().Italic;
    o.Schrift = SchriftAusAngabe(schrift);
    // The label is centred on its territory's point in view pixels, plus the offset of a label
    // that gave way.
    o.TextMitte = s.Punkt(g->X(), g->Y()) + QPoint(dx, dy);
    picAnsicht->SetzeOverlay(o);
}

// ---------------------------------------------------------------- press

void frmMain::MausGedrueckt(int knopf, int umschalt, double x, double y)
{
    // Tools retired during earlier events are destroyed here, where none of their handlers can
    // still be running.
    m_beendet.clear();
    clsDokument* dok = Anw.ActiveDokument();
    if (!dok)
        return;
    m_xd = m_xc = RundenInt(x);
    m_yd = m_yc = RundenInt(y);
    const clsKarte* vorher = Anw.ActiveKarte();
    m_griff = 0;
    // Only page layout selects frames on a press; in the normal view m_griff stays 0 and the
    // selection is kept.
    if (dok->View().Typ() == clsView::kSeitenlayout)
        m_griff = RahmenFinden(m_xd, m_yd);
    const clsKarte* karte = Anw.ActiveKarte();
    // The content of a page map answers only once the map is selected.
    const bool warAktiv = vorher && vorher == karte;
    const Mausereignis m{knopf, umschalt, x, y};

    // An open dialog's tool answers first while the window has no tool of its own.
    Kartenwerkzeug* dialog = Dialogwerkzeug();
    // When a dialog tool takes the press, the window does nothing more. With a window tool active,
    // a dialog tool never sees presses.
    if (!m_werkzeug && dialog && dialog->Gedrueckt(m))
        return;
    // Modifier value 1 on a selected map with no tool at all starts a temporary magnifier, which
    // then receives this same press.
    if (!m_werkzeug && !dialog && umschalt == 1 && karte) {
        WerkzeugSetzen(TemporaereLupe(*this));
        m_werkzeug->Aktivieren();
    }
    if (m_werkzeug) {
        m_werkzeug->Gedrueckt(m);
        return;
    }
    // In edit mode a press without a tool does nothing.
    if (!dok->EditModus())
        ZiehenStarten(m, warAktiv);
}

void frmMain::ZiehenStarten(const Mausereignis& m, bool warAktiv)
{
    clsDokument* dok = Anw.ActiveDokument();
    const clsKarte* karte = Anw.ActiveKarte();
    const bool layout = dok->View().Typ() == clsView::kSeitenlayout;
    // In page layout a left press without a dialog tool selects or drags a frame at once, unless
    // it lands inside the map that was already selected; that case falls through to legend, flag
    // and label below and reaches the frame drag only on an empty spot.
    if (layout && m.Knopf == 1 && Edit().isEmpty() && !(warAktiv && m_griff == 5)) {
        if (m_griff == 0) {
            WerkzeugBeenden();
        } else {
            RahmenZeichnen(0, 0, m_griff);
            WerkzeugSetzen(Seitenrahmenzug(*this));
        }
        return;
    }
    // Everything below needs the left button with no modifier and an active map.
    if (m.Knopf != 1 || m.Umschalt != 0 || !karte)
        return;
    // A press on the legend or the scale bar picks it up at its handle.
    const auto aufnehmen = [&](bool gezeigt, bool (clsKarte::*finden)(int32_t&, int32_t&) const, bool massstab) {
        int32_t lx = m_xd;
        int32_t ly = m_yd;
        // The finder is tried only when the element is shown; it gets the press point and may
        // change it to the element's handle point, which becomes the new press point.
        if (!gezeigt || !(karte->*finden)(lx, ly))
            return false;
        m_xd = m_xc = lx;
        m_yd = m_yc = ly;
        // The pointer jumps to the handle, so the drag offset starts at zero from there.
        QCursor::setPos(picAnsicht->mapToGlobal(QPoint(lx, ly)));
        WerkzeugSetzen(Kastenzug(*this, massstab));
        KastenZeichnen(massstab ? karte->Massstabrechteck() : karte->Legendenrechteck(), m_xd, m_yd);
        return true;
    };
    // The legend is tried before the scale bar, so where both overlap the legend is picked up.
    if (aufnehmen(karte->LegendeAnzeigen() || karte->LegendeAnzeigenIndividuell(), &clsKarte::LegendeFinden, false)
        || aufnehmen(karte->MassstabAnzeigen(), &clsKarte::MassstabFinden, true))
        return;
    if (Edit().isEmpty()) {
        QString text;
        // Flags are picked up only without a dialog tool. The drag remembers the anchor's offset
        // from the press, so the flag does not jump to the pointer.
        const int fahne = FahneUnter(m.x, m.y, text);
        if (fahne > 0 && Fahnen.XY) {
            const QPoint anker = Fahnen.XY(*dok, *karte, fahne, m_anzeigezoom);
            lblFaehnchen->hide();
            WerkzeugSetzen(Fahnenzug(*this, fahne, anker.x() - m_xd, anker.y() - m_yd));
            m_xc = anker.x();
            m_yc = anker.y();
            FahneVorschau(m_xc, m_yc);
            return;
        }
    }
    double bx = m.x, by = m.y;
    QPointF versatz;
    // The label search may change bx and by to the label's own point and fills versatz with how
    // far the label stands off it.
    const int label = dok->Gebiete().GebietsbezeichnungFinden(GebietsAnsichtAus(*karte, *dok, m_anzeigezoom), bx, by,
                                                              &versatz);
    if (label > 0) {
        m_xd = m_xc = RundenInt(bx);
        m_yd = m_yc = RundenInt(by);
        QCursor::setPos(picAnsicht->mapToGlobal(QPoint(m_xd, m_yd)));
        // A label that gave way stands beside its point: it is picked up
        // where it is drawn.
        BeschriftungVorschau(label, RundenInt(versatz.x()), RundenInt(versatz.y()));
        WerkzeugSetzen(Beschriftungszug(*this, label, versatz));
        return;
    }
    // A press on an empty spot of the selected page map moves the frame at
    // once, as on one not yet selected; its content moves with the scroll bars.
    if (layout && warAktiv && m_griff == 5 && Edit().isEmpty()) {
        RahmenZeichnen(0, 0, m_griff);
        WerkzeugSetzen(Seitenrahmenzug(*this));
        return;
    }
    // A hand drag of the content starts only when F() exceeds 1; otherwise a press on the map
    // starts nothing.
    if (karte->F() > 1 && Edit().isEmpty()) {
        ZeigerSetzen(Zeiger::Hand);
        WerkzeugSetzen(Handzug(*this));
    }
}

// ---------------------------------------------------------------- move

void frmMain::Hover(double x, double y)
{
    clsDokument* dok = Anw.ActiveDokument();
    if (!dok || !Anw.ActiveKarte())
        return;
    QString fahnenText;
    const int fahne = FahneUnter(x, y, fahnenText);
    // A flag with a memo gets a hint line; flag numbers are checked against the flag count before
    // the item is read.
    if (fahne > 0 && fahne <= dok->Fahnen().Count() && !dok->Fahnen().Item(fahne).MEMO.isEmpty())
        fahnenText += QStringLiteral("\r\n") + tr("(Mausklick für weitere Infos)");
    if (fahne > 0 && !fahnenText.isEmpty()) {
        // The label shows multiple lines, so the CRLF breaks of the flag text become plain
        // newlines.
        lblFaehnchen->setText(QString(fahnenText).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        lblFaehnchen->adjustSize();
        const QPoint p = picAnsicht->mapTo(picRahmen, QPoint(RundenInt(x), RundenInt(y)));
        // The label sits 10 pixels right of the pointer and its bottom 5 pixels above it.
        lblFaehnchen->move(p.x() + 10, p.y() - 5 - lblFaehnchen->height());
        lblFaehnchen->show();
        lblFaehnchen->raise();
    } else {
        lblFaehnchen->hide();
    }
    // The legend lies over the map: its areas have no tooltip there.
    const clsKarte* karte = Anw.ActiveKarte();
    int32_t lx = RundenInt(x);
    int32_t ly = RundenInt(y);
    if (karte && (karte->LegendeAnzeigen() || karte->LegendeAnzeigenIndividuell()) && karte->LegendeFinden(lx, ly)) {
        if (QToolTip::isVisible())
            QToolTip::hideText();
        return;
    }
    QString text;
    const int flaeche = FlaecheUnter(x, y, text);
    if (flaeche > 0 && !text.isEmpty()) {
        if (dok->EntfAnzeigen()) {
            const QPoint p = KartenPunkt(x, y);
            // The distance is measured in map pixels from the distance marker and shown in whole
            // kilometres using the fixed divisor.
            const double km = std::hypot(p.x() - dok->EntfPx(), p.y() - dok->EntfPy()) / 17.8;
            text += QStringLiteral(" (") + WertFormat(km, 0) + QStringLiteral(" km)");
        }
        const Flaeche& fl = Anw.Grundkarte().Flaechen[static_cast<size_t>(flaeche)];
        const int32_t einwohner = Anw.Grundkarte().Einwohner(fl.Landindex, fl.PLZNummer());
        // A negative population count adds no line.
        if (einwohner >= 0)
            text += QLatin1Char('\n') + tr("%1 Einwohner").arg(WertFormat(einwohner, 0));
        picAnsicht->setToolTip(text);
        // A tooltip already on screen is updated at the pointer at once; otherwise the new text
        // shows when Qt next shows the tooltip.
        if (QToolTip::isVisible())
            QToolTip::showText(picAnsicht->mapToGlobal(QPoint(RundenInt(x), RundenInt(y))), text, picAnsicht);
    }
}

void frmMain::MausBewegt(int knopf, int umschalt, double x, double y)
{
    if (!Anw.ActiveDokument())
        return;
    const int ix = RundenInt(x);
    const int iy = RundenInt(y);
    // Moves that round to the same pixel as the last one are dropped; MausRad updates the same
    // fields.
    if (ix == m_mx && iy == m_my)
        return;
    m_mx = ix;
    m_my = iy;
    // The tooltip is cleared on every real move and only Hover sets it again, so it never shows an
    // area the pointer has left.
    picAnsicht->setToolTip(QString());
    const Mausereignis m{knopf, umschalt, x, y};
    // On a move the window tool comes before the dialog tool, the reverse of the press order;
    // hover information is shown only when neither takes the move.
    if (m_werkzeug) {
        m_werkzeug->Bewegt(m);
        return;
    }
    if (Kartenwerkzeug* dialog = Dialogwerkzeug(); dialog && dialog->Bewegt(m))
        return;
    Hover(x, y);
}

// ---------------------------------------------------------------- release

void frmMain::LupeLoslassen(int knopf, double x, double y)
{
    clsDokument* dok = Anw.ActiveDokument();
    const clsKarte* k = Anw.ActiveKarte();
    // The rectangle preview is always removed, even when nothing is zoomed.
    picAnsicht->OverlayLoeschen();
    if (!dok || !k)
        return;
    const double z = m_anzeigezoom;
    x = std::max(std::min(x, k->x2() * z - 2), k->x1() * z + 1);
    y = std::max(std::min(y, k->y2() * z - 2), k->y1() * z + 1);
    // A rectangle under 2 pixels on either side counts as a click: it zooms in around the point
    // with the left button and out with any other.
    if (std::abs(x - m_xd) < 2 || std::abs(y - m_yd) < 2) {
        ZoomUm(k, x, y, knopf == 1);
        return;
    }
    // A drawn rectangle zooms only with the left button and when Fit() is positive.
    if (knopf != 1 || k->Fit() <= 0)
        return;
    // Into the rectangle: its longer side fills the frame.
    const double r = std::min((k->x2() - k->x1()) / std::abs(x - m_xd), (k->y2() - k->y1()) / std::abs(y - m_yd)) * z;
    if (dok->KarteZoomen(*k, (x + m_xd) / 2 / z, (y + m_yd) / 2 / z, r)) {
        Scroll();
        Zeichnen(false);
    }
    if (dok->View().Typ() == clsView::kSeitenlayout)
        RahmenZeichnen(0, 0, 0);
}

void frmMain::HandLoslassen(int x, int y)
{
    clsDokument* dok = Anw.ActiveDokument();
    const clsKarte* karte = Anw.ActiveKarte();
    // A release at the press point moves nothing.
    if (!dok || !karte || (x == m_xd && y == m_yd))
        return;
    const bool verschoben = dok->KarteVerschieben(*karte, x - m_xd, y - m_yd, m_anzeigezoom);
    // The scroll bars are updated even when the move was refused, but the map is redrawn only when
    // it moved.
    Scroll();
    if (verschoben) {
        Zeichnen(true);
        if (dok->View().Typ() == clsView::kSeitenlayout)
            RahmenZeichnen(0, 0, 0);
    }
}

void frmMain::MausLosgelassen(int knopf, int umschalt, double x, double y)
{
    // The flag label is hidden on any release.
    lblFaehnchen->hide();
    if (!Anw.ActiveDokument())
        return;
    const clsKarte* karte = Anw.ActiveKarte();
    const bool nurAnzeige = m_optionen.NurAnzeige;
    const Mausereignis m{knopf, umschalt, x, y};
    // On release the dialog tool comes first, even while a window tool is active.
    if (Kartenwerkzeug* dialog = Dialogwerkzeug(); dialog && dialog->Losgelassen(m))
        return;

    const bool ohne = !m_werkzeug;
    // A right click with no modifier opens the context menu when there is no tool or the tool
    // allows a menu, and never in view-only mode or with a dialog tool.
    if (knopf == 2 && umschalt == 0 && karte && (ohne || m_werkzeug->MitKontextmenue()) && Edit().isEmpty()
        && !nurAnzeige) {
        QString text;
        m_flaeche = FlaecheUnter(x, y, text);
        m_fahne = FahneUnter(x, y, text);
        // With neither an area nor a flag under the pointer, the release falls through to the
        // tool.
        if (m_flaeche > 0 || m_fahne > 0) {
            m_xc = RundenInt(x);
            m_yc = RundenInt(y);
            KontextmenueOeffnen(m_flaeche, m_fahne, x, y);
            return;
        }
    } else if (umschalt == 2 && ohne && karte && !nurAnzeige && (knopf == 1 || knopf == 2)) {
        // Ctrl-click: the value of the postal code under the pointer +1 or -1.
        QString text;
        // This branch always returns, even off any area, so the tool never sees the release.
        m_flaeche = FlaecheUnter(x, y, text);
        if (m_flaeche > 0)
            PLZWertAendern(knopf == 1 ? 1 : -1);
        return;
    }
    if (m_werkzeug)
        m_werkzeug->Losgelassen(m);
}

// A double click opens the selected text's dialog as an existing text (false), not in view-only
// mode.
void frmMain::MausDoppelklick()
{
    if (const clsText* t = Anw.ActiveText(); t && !m_optionen.NurAnzeige && Dialoge.Text)
        Dialoge.Text(*t, false);
}

void frmMain::MausRad(int delta, double x, double y)
{
    if (!Anw.ActiveKarte())
        return;
    m_mx = RundenInt(x);
    m_my = RundenInt(y);
    // Forward zooms out unless the user chose it the other way round.
    const bool vorwaerts = delta / 120 > 0;
    if (vorwaerts != Anw.Options().RadVorwaertsVergroessert)
        ZoomOut(Anw.ActiveKarte());
    else
        ZoomIN(Anw.ActiveKarte());
}

// ---------------------------------------------------------------- actions of the tools

void frmMain::PLZWertAendern(double delta)
{
    clsDokument* dok = Anw.ActiveDokument();
    // m_flaeche is the area found by the caller before this call; without one nothing changes.
    if (!dok || m_flaeche <= 0)
        return;
    const Flaeche& fl = Anw.Grundkarte().Flaechen[static_cast<size_t>(m_flaeche)];
    dok->PLZWertAendern(fl.Landindex, fl.PLZNummer(), delta, Anw.ActiveKarte());
    Neuzeichnen();
}

void frmMain::FahnenBefehlBei(double x, double y, bool flaecheSuchen)
{
    QString text;
    m_xc = RundenInt(x);
    m_yc = RundenInt(y);
    m_fahne = FahneUnter(x, y, text);
    // When flaecheSuchen is false the area is reset to 0, so FahnenBefehl acts only on a flag
    // already there.
    m_flaeche = flaecheSuchen ? FlaecheUnter(x, y, text) : 0;
    FahnenBefehl();
}

void frmMain::FahnenBefehl()
{
    clsDokument* dok = Anw.ActiveDokument();
    const clsKarte* karte = Anw.ActiveKarte();
    // The flag running flag guards against a second command starting while the editor of the first
    // is open.
    if (m_fahnenBefehlLaeuft || !dok || !karte || (m_fahne <= 0 && m_flaeche <= 0))
        return;
    m_fahnenBefehlLaeuft = true;
    std::unique_ptr<Fahnensitzung> neu;
    // With no flag under the pointer but an area, a new flag is placed at the pointer, labelled
    // with the area name and its visible postal code.
    if (m_fahne <= 0) {
        const Flaeche& fl = Anw.Grundkarte().Flaechen[static_cast<size_t>(m_flaeche)];
        const QPoint p = KartenPunkt(m_xc, m_yc);
        const QString text = fl.Name.trimmed() + QLatin1Char(' ')
                             + PLZSichtbar(Anw.Grundkarte(), fl.Landindex, fl.PLZNummer());
        if (Dialoge.Fahne) {
            // With an editor the flag counts only once the user keeps it there.
            neu = std::make_unique<Fahnensitzung>(*dok, fl.PLZNummer(), fl.Landindex, p.x(), p.y(), text);
            m_fahne = neu->Fahne();
            // While the editor is open m_neueFahne points to the pending session, and it is
            // cleared before the session is destroyed so it never points at a freed session.
            m_neueFahne = neu.get();
        } else {
            // Without an editor the flag is placed in the document straight away.
            m_fahne = dok->FahneStecken(fl.PLZNummer(), fl.Landindex, p.x(), p.y(), text, true);
        }
        Neuzeichnen();
    }
    lblFaehnchen->hide();
    // The editor reports its own edit on "OK"; cancelling leaves the document as it was.
    if (Dialoge.Fahne)
        Dialoge.Fahne(m_fahne);
    m_neueFahne = nullptr;
    neu.reset();
    m_fahnenBefehlLaeuft = false;
}

void frmMain::TextPlatzieren(double x, double y)
{
    clsDokument* dok = Anw.ActiveDokument();
    if (!dok)
        return;
    const double z = m_anzeigezoom;
    // The text counts once the dialog is confirmed: until then it is shown
    // on the page but not reported, so that cancelling leaves no trace.
    const clsText* t = nullptr;
    {
        clsDokument::AenderungenAussetzen still(*dok);
        // The position is converted from view pixels to page units by the display zoom.
        t = dok->TextEinfuegen(RundenInt(x / z), RundenInt(y / z));
    }
    if (!t)
        return;
    // The name is taken now, since the dialog may change the texts and this pointer with them.
    const QString name = t->Name();
    // Any tool is ended before the new text is selected, so WerkzeugBeenden does not redraw the
    // old selection.
    WerkzeugBeenden();
    Anw.SetActiveKarte(nullptr);
    Anw.SetActiveText(t);
    Neuzeichnen();
    // Without a text dialog the placement counts as confirmed.
    const bool ok = !Dialoge.Text || Dialoge.Text(*t, true);
    // The dialog may have changed the texts: the one placed is looked up by its name.
    const clsText* platziert = dok->Texte().Item(name);
    if (ok) {
        if (platziert)
            dok->TextEingefuegt(*platziert);
        return;
    }
    {
        clsDokument::AenderungenAussetzen still(*dok);
        // On cancel the selection is dropped only when it is still the placed text, and the
        // deletion is suppressed like the insertion.
        if (Anw.ActiveText() && Anw.ActiveText()->Name() == name)
            Anw.SetActiveText(nullptr);
        if (platziert)
            dok->TextLoeschen(*platziert);
    }
    Neuzeichnen();
}

void frmMain::MesspunktSetzen(double x, double y)
{
    clsDokument* dok = Anw.ActiveDokument();
    if (!dok || !Anw.ActiveKarte())
        return;
    QString text;
    // A marker is set only on an area; a click beside the map leaves the tool running.
    if (FlaecheUnter(x, y, text) <= 0)
        return;
    const QPoint p = KartenPunkt(x, y);
    dok->EntfernungsmarkerSetzen(p.x(), p.y());
    WerkzeugBeenden();
    Neuzeichnen();
}

void frmMain::OrtsbezeichnungAendern(int flaeche)
{
    clsDokument* dok = Anw.ActiveDokument();
    if (!dok)
        return;
    const Flaeche& fl = Anw.Grundkarte().Flaechen[static_cast<size_t>(flaeche)];
    const int32_t plz = fl.PLZNummer();
    QString vorgabe;
    // The default is the stored place name for this postal code and country, if there is one, else
    // the area's own name.
    if (const clsOrt2* ort = dok->Orte2().Item(QString::number(plz), fl.Landindex))
        vorgabe = ort->Bezeichnung.trimmed();
    else
        vorgabe = fl.Name.trimmed();
    const QString gebiet = PLZMitLand(Anw.Grundkarte(), Anw.KartenDef(), fl.Landindex, plz) + QLatin1Char(' ')
                           + fl.Name.trimmed();
    const QString antwort = Anw.Meldung().Eingabe(tr("Neue Bezeichnung für ") + gebiet + QLatin1Char(':'),
                                                  Einstellungen::Anwendungstitel(), vorgabe);
    // An empty or unchanged answer changes nothing; the answer is compared untrimmed against the
    // trimmed default.
    if (!antwort.trimmed().isEmpty() && antwort != vorgabe)
        dok->OrtsbezeichnungSetzen(plz, fl.Landindex, antwort);
    Neuzeichnen();
}
