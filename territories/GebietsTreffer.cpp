// Territory labels (automatic placement, dragging) and the hit tests under
// the mouse: areas, territory labels, road segments and road labels.
//
// The hit tests are geometric: a strict bounding-box test in pixels picks the
// candidates in table order, then the point is tested against the candidate's
// shape (even-odd rule over the whole outline, so bridged multi-part areas
// and holes answer as a filled polygon would). The first hit wins.

#include "core/Polygon.h"
#include "core/Zahlen.h"
#include "map/PLZSchreibweise.h"
#include "map/Grundkarte.h"
#include "map/clsKartenDef.h"
#include "core/Zahlformat.h"
#include "territories/Bezeichnungspunkte.h"
#include "territories/clsGebiete.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <algorithm>
#include <cmath>

namespace {

// The box starts inverted, with x1 and y1 high and x2 and y2 low, so the first area's min and max
// set it. A box that no area touched keeps x1 > x2, which is the "no areas" test further down.
struct Kasten
{
    double x1 = 32000;
    double y1 = 32000;
    double x2 = -32000;
    double y2 = -32000;
};

// Numeric value of a postal code text, turned to an integer by Ganzzahl; -1 when the value is
// negative or above 99999.
int32_t PLZZahl(const QString& plz)
{
    const double v = NumWert(plz);
    return v < 0 || v > 99999 ? -1 : static_cast<int32_t>(Ganzzahl(v));
}

// Distance from (x, y) to the segment: the projection parameter t is clamped to 0..1, so past an
// end the distance is to that end point, and a zero-length segment measures to its first point.
// Example: point (5, 3) against (0,0)-(10,0) gives t 0.5 and distance 3; point (13, 4) gives t
// 1.3, clamped to 1, and distance hypot(3, 4) = 5.
double AbstandZurStrecke(double x, double y, double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((x - x1) * dx + (y - y1) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(x - (x1 + t * dx), y - (y1 + t * dy));
}

// Text metrics as a raster picture of the drawing measures them.
QFontMetricsF Metriken(const QFont& font)
{
    // One static 1x1 image is the paint device for every call; the metrics take their resolution
    // from it, not from a screen.
    static const QImage bild(1, 1, QImage::Format_ARGB32_Premultiplied);
    return QFontMetricsF(font, &bild);
}

int16_t GerundetAufInt16(double v)
{
    // Rounds, then clamps into the int16 range, so a far-off coordinate ends at INT16_MIN or
    // INT16_MAX instead of wrapping.
    return static_cast<int16_t>(std::clamp(Runden(v), double{INT16_MIN}, double{INT16_MAX}));
}

} // namespace

// Label text: the territory's name, followed by its value in parentheses when data labels are on
// and the value is non-zero, formatted with the view's decimal places.
QString clsGebiete::Beschriftung(const clsGebiet& g, const GebietsAnsicht& ansicht) const
{
    QString text = g.Bezeichnung();
    if (ansicht.Datenbeschriftung && g.Wert() != 0)
        text += QStringLiteral(" (") + WertFormat(g.Wert(), ansicht.Dezimalstellen) + QLatin1Char(')');
    return text;
}

void clsGebiete::GebietsbezeichnungenAusrichten()
{
    // Only labels without a position are placed; those placed before (by
    // the user, or read from a file) stay where they are.
    std::vector<int> offen;
    // A territory counts as unplaced only when both X and Y are 0, which is why a placed
    // coordinate of 0 is moved to 1 further down.
    for (const auto& g : m_gebiete) {
        if (g->X() == 0 && g->Y() == 0)
            offen.push_back(g->Nr());
    }
    const clsGrundkarte* karte = m_umgebung.Karte;
    if (offen.empty() || !karte)
        return;
    // A real territory stands at the point of its largest piece farthest
    // from the piece's border.
    const std::map<int, Polpunkt> punkte = Bezeichnungspunkte(*karte, *this, offen);
    // The no-territory entry (and a territory whose areas hold no edge) at
    // the centre of the box of its areas.
    QHash<int, Kasten> kaesten;
    // Only numbers without a label point get a box, so the area scan below updates just those.
    for (const int nr : offen) {
        if (!punkte.count(nr))
            kaesten.insert(nr, Kasten{});
    }
    if (!kaesten.isEmpty()) {
        // Areas are 1-based. Each one is matched to its territory number through Gebgruppe, and
        // that box grows by the area's own bounds Gx1..Gx2 and Gy1..Gy2.
        for (int i = 1; i <= karte->AnzahlFlaechen(); ++i) {
            const Flaeche& f = karte->Flaechen[static_cast<size_t>(i)];
            const auto it = kaesten.find(Gebgruppe(f.PLZNummer(), f.Landindex));
            if (it == kaesten.end())
                continue;
            it->x1 = std::min<double>(it->x1, f.Gx1);
            it->y1 = std::min<double>(it->y1, f.Gy1);
            it->x2 = std::max<double>(it->x2, f.Gx2);
            it->y2 = std::max<double>(it->y2, f.Gy2);
        }
    }
    for (const auto& g : m_gebiete) {
        if (g->X() != 0 || g->Y() != 0)
            continue;
        if (const auto p = punkte.find(g->Nr()); p != punkte.end()) {
            // A coordinate of 0 would read as "no position": one unit beside it.
            const int16_t x = GerundetAufInt16(p->second.x);
            const int16_t y = GerundetAufInt16(p->second.y);
            g->SetX(x != 0 ? x : int16_t{1});
            g->SetY(y != 0 ? y : int16_t{1});
            continue;
        }
        // value() yields a default inverted Kasten for a number without a box, which the next test
        // treats as having no areas.
        const Kasten k = kaesten.value(g->Nr());
        if (k.x1 > k.x2 || k.y1 > k.y2)
            continue; // no areas
        // Midpoint of the box: for example, x1 100 and x2 300 give 200.
        g->SetX(GerundetAufInt16(k.x1 + (k.x2 - k.x1) / 2));
        g->SetY(GerundetAufInt16(k.y1 + (k.y2 - k.y1) / 2));
    }
}

// Moves the label at position by a drag of dx, dy pixels. The scale is built like Transform's but
// from the unzoomed frame, times F and Zoom. Returns true only when the stored position changed.
// Example: k 2 pixels per unit and a drag of (10, 6) move the label by +5 in x and -3 in y.
bool clsGebiete::GebietAusrichten(int position, double dx, double dy, const GebietsAnsicht& ansicht)
{
    if (position < 1 || position > Count() || ansicht.dX <= 0 || ansicht.dY <= 0)
        return false;
    const double k = Einpassung(ansicht.x2 - ansicht.x1, ansicht.y2 - ansicht.y1, ansicht.dX, ansicht.dY) * ansicht.F
                     * ansicht.Zoom;
    if (!(k > 0) || !std::isfinite(k))
        return false;
    clsGebiet& g = *Item(position);
    const int16_t x = GerundetAufInt16(g.X() + dx / k);
    // Pixel y runs opposite to map y.
    const int16_t y = GerundetAufInt16(g.Y() - dy / k);
    // A drag too small to change the rounded position leaves the label alone, and false tells the
    // caller nothing moved.
    if (x == g.X() && y == g.Y())
        return false;
    g.SetX(x);
    g.SetY(y);
    return true;
}

// Returns the 1-based index of the first area under pixel (x, y) that belongs to a territory, or,
// with alleGebiete, any area of the default country, and fills text. Returns 0 when there is no
// such area or the view is unusable.
int clsGebiete::GebietFinden(const GebietsAnsicht& ansicht, double x, double y, QString& text, bool alleGebiete) const
{
    const clsGrundkarte* karte = m_umgebung.Karte;
    if (!karte || !ansicht.ImRahmen(x, y) || !ansicht.Gueltig())
        return 0;
    const GebietsTransform t = ansicht.Transform();
    // The pointer in map units is needed for the polygon test; the box test works in pixels.
    const double mx = t.Mx(x);
    const double my = t.My(y);
    for (int i = 1; i <= karte->AnzahlFlaechen(); ++i) {
        const Flaeche& f = karte->Flaechen[static_cast<size_t>(i)];
        // Strict box test in pixels: Py of Gy2 is the upper edge, because pixel y runs opposite to
        // map y.
        if (!(t.Px(f.Gx1) < x && x < t.Px(f.Gx2) && t.Py(f.Gy2) < y && y < t.Py(f.Gy1)))
            continue;
        const int32_t plz = f.PLZNummer();
        if (Gebgruppe(plz, f.Landindex) <= 0 && !(alleGebiete && f.Landindex == m_umgebung.LandDefault))
            continue;
        // n is the smaller of AnzPunkte (a negative count taken as 0) and the number of points
        // stored.
        const size_t n = std::min(static_cast<size_t>(std::max<int16_t>(f.AnzPunkte, 0)), f.Punkte.size());
        if (!ImPolygon(f.Punkte.data(), n, mx, my))
            continue;

        // Without a DatenWert callback the value is 0, and the text takes the country-prefixed
        // form.
        const double v = m_umgebung.DatenWert ? m_umgebung.DatenWert(f.Landindex, plz) : 0.0;
        const QString plzText = PLZSichtbar(*karte, f.Landindex, plz);
        if (v != 0) {
            text = plzText + QLatin1Char(' ') + f.Name.trimmed() + QStringLiteral(" (")
                   + WertFormat(v, ansicht.Dezimalstellen) + QLatin1Char(')');
        } else {
            const QString land = m_umgebung.Laender ? m_umgebung.Laender->BezeichnungKurz(f.Landindex) : QString();
            text = land + QLatin1Char('-') + plzText + QLatin1Char(' ') + f.Name.trimmed();
        }
        return i;
    }
    return 0;
}

// Assigns areas to territory gebiet. A click (equal corners) assigns the one area GebietFinden
// reports, including default-country areas, and returns 1. A drawn rectangle assigns every area
// whose pixel box lies strictly inside it and returns how many were assigned.
int clsGebiete::Gebietfinden2(const GebietsAnsicht& ansicht, double x, double y, double xx, double yy, int16_t gebiet)
{
    const clsGrundkarte* karte = m_umgebung.Karte;
    if (!karte || !ansicht.ImRahmen(x, y) || !ansicht.Gueltig())
        return 0;
    if (x == xx && y == yy) {
        QString text;
        const int i = GebietFinden(ansicht, x, y, text, true);
        if (i == 0)
            return 0;
        const Flaeche& f = karte->Flaechen[static_cast<size_t>(i)];
        AddGebgruppen(f.PLZNummer(), f.PLZNummer(), f.Landindex, gebiet);
        return 1;
    }
    // Corners are swapped so that (x, y) is the upper left and (xx, yy) the lower right, whichever
    // way the rectangle was drawn.
    if (xx < x)
        std::swap(x, xx);
    if (yy < y)
        std::swap(y, yy);
    const GebietsTransform t = ansicht.Transform();
    int zugewiesen = 0;
    for (int i = 1; i <= karte->AnzahlFlaechen(); ++i) {
        const Flaeche& f = karte->Flaechen[static_cast<size_t>(i)];
        if (!(t.Px(f.Gx1) > x && t.Px(f.Gx2) < xx && t.Py(f.Gy2) > y && t.Py(f.Gy1) < yy))
            continue;
        const int32_t plz = f.PLZNummer();
        // Areas already in a territory are taken from any country; unassigned areas are taken only
        // from the default country.
        if (Gebgruppe(plz, f.Landindex) <= 0 && f.Landindex != m_umgebung.LandDefault)
            continue;
        AddGebgruppen(plz, plz, f.Landindex, gebiet);
        ++zugewiesen;
    }
    return zugewiesen;
}

// Rebuilds each label's box at drawing size, shifted as it is drawn. On a hit it moves x and y to
// the label centre, writes the shift to versatzAus if one is given, and returns the 1-based
// position; otherwise it returns 0.
int clsGebiete::GebietsbezeichnungFinden(const GebietsAnsicht& ansicht, double& x, double& y, QPointF* versatzAus) const
{
    if (!ansicht.GebieteAnzeigen || !ansicht.ImRahmen(x, y) || !ansicht.Gueltig())
        return 0;
    const GebietsTransform t = ansicht.Transform();
    const double z = ansicht.Zoom;
    QFont font(ansicht.GebieteFont.Name);
    font.setBold(ansicht.GebieteFont.Bold);
    font.setItalic(ansicht.GebieteFont.Italic);
    // The size at which the labels are drawn.
    font.setPointSizeF(std::max(z * Bezeichnungsgroesse(ansicht.GebieteFont.Size, t.s, z), 0.001));
    const QFontMetricsF fm = Metriken(font);

    for (int pos = 1; pos <= Count(); ++pos) {
        const clsGebiet& g = *Item(pos);
        // A label without a position in both coordinates is not drawn, nor
        // one left out for another in its place.
        if (g.X() == 0 || g.Y() == 0)
            continue;
        // Gezeigt is indexed by position; a position past its end, or with a negative entry, is
        // skipped.
        if (!ansicht.Gezeigt.empty()
            && (static_cast<size_t>(pos) >= ansicht.Gezeigt.size() || ansicht.Gezeigt[static_cast<size_t>(pos)] < 0))
            continue;
        const QString text = Beschriftung(g, ansicht);
        if (text.isEmpty())
            continue;
        const QStringList zeilen = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(u'\n');
        double w = 0;
        for (const QString& zeile : zeilen)
            w = std::max(w, fm.horizontalAdvance(zeile.trimmed()));
        const double h = fm.height() * zeilen.size();
        // A label that gave way to another stands beside its point.
        const int lage = ansicht.Gezeigt.empty() ? 0 : ansicht.Gezeigt[static_cast<size_t>(pos)];
        const QPointF versatz = BeschriftungsVersatz(lage, w / 2, h);
        // The anchor uses the rounded origin, unlike Px, so the centre is s * (round(X0) + X -
        // DokX1) plus the shift.
        const double cx = t.s * (Runden(t.X0) + g.X() - t.DokX1) + versatz.x();
        const double cy = t.s * (Runden(t.Y0) + t.DokY2 - g.Y()) + versatz.y();
        // Edges are excluded: a pointer exactly on the box border is no hit.
        if (cx - w / 2 < x && x < cx + w / 2 && cy - h / 2 < y && y < cy + h / 2) {
            x = cx;
            y = cy;
            if (versatzAus)
                *versatzAus = versatz;
            return pos;
        }
    }
    return 0;
}

// Returns the 1-based index of the first road segment within 1.5 pixels of (x, y) whose postal
// code belongs to a territory, or 0. The box test first allows one pixel of slack around the end
// points.
int clsGebiete::StrasseFinden(const GebietsAnsicht& ansicht, double x, double y) const
{
    const clsGrundkarte* karte = m_umgebung.Karte;
    if (!karte || !ansicht.ImRahmen(x, y) || !ansicht.Gueltig())
        return 0;
    const GebietsTransform t = ansicht.Transform();
    for (int i = 1; i <= karte->AnzahlStrassenabschnitte(); ++i) {
        const Strassenabschnitt& a = karte->Strassenabschnitte[static_cast<size_t>(i)];
        const double x1 = t.Px(a.x1);
        const double y1 = t.Py(a.y1);
        const double x2 = t.Px(a.x2);
        const double y2 = t.Py(a.y2);
        if (x < std::min(x1, x2) - 1 || x > std::max(x1, x2) + 1 || y < std::min(y1, y2) - 1
            || y > std::max(y1, y2) + 1)
            continue;
        // A code that PLZZahl cannot read arrives as -1.
        if (Gebgruppe(PLZZahl(a.PLZ), a.Landindex) <= 0)
            continue;
        // The segment as a line 3 pixels wide.
        if (AbstandZurStrecke(x, y, x1, y1, x2, y2) <= 1.5)
            return i;
    }
    return 0;
}

// Hit test for road labels, drawn as a hexagonal sign of bold Arial sized to four characters. The
// pointer hits when it is inside the hexagon or within half the outline width of a side; returns
// the 1-based label index or 0.
int clsGebiete::LabelFinden(const GebietsAnsicht& ansicht, double x, double y) const
{
    const clsGrundkarte* karte = m_umgebung.Karte;
    if (!karte || !ansicht.ImRahmen(x, y) || !ansicht.Gueltig())
        return 0;
    const GebietsTransform t = ansicht.Transform();
    const double z = ansicht.Zoom;
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    // The size grows as 30 * s, capped at 9 points, then scaled by the zoom: s 0.2 gives 6 points
    // at zoom 1, and s 0.5 gives 9.
    font.setPointSizeF(std::max(z * std::min(30 * t.s, 9.0), 0.001));
    const QFontMetricsF fm = Metriken(font);
    const double w = fm.horizontalAdvance(QStringLiteral("XXXX"));
    const double h = fm.height();
    // The hexagon's points lie h / 1.5 above and below the centre, beyond the box's half height h
    // / 2.
    const double spitze = h / 1.5;
    // The outline width is 8 * s held between 1 and 2 pixels; for example, s 0.05 gives 1, so rand
    // is 0.5.
    const double rand = std::min(std::max(8 * t.s, 1.0), 2.0) / 2; // half the outline width

    struct P
    {
        double x;
        double y;
    };
    for (int i = 1; i <= karte->AnzahlStrassenLabels(); ++i) {
        const StrassenLabel& l = karte->StrassenLabels[static_cast<size_t>(i)];
        const double px = t.Px(l.x);
        const double py = t.Py(l.y);
        // The sign's own extent, so that every drawn pixel of it can be hit.
        if (std::abs(x - px) > w / 2 + rand + 1 || std::abs(y - py) > std::max(h / 2, spitze) + rand + 1)
            continue;
        if (Gebgruppe(PLZZahl(l.PLZ), l.Landindex) <= 0)
            continue;
        // Vertices in order around the shape: upper left, top point, upper right, lower right,
        // bottom point, lower left.
        const P sechseck[6] = {{px - w / 2, py - h / 2}, {px, py - spitze}, {px + w / 2, py - h / 2},
                               {px + w / 2, py + h / 2}, {px, py + spitze}, {px - w / 2, py + h / 2}};
        bool treffer = ImPolygon(sechseck, 6, x, y);
        // The side test runs only when the point is not inside, and catches the outer half of the
        // stroke.
        for (size_t k = 0; k < 6 && !treffer; ++k) {
            const P& a = sechseck[k];
            const P& b = sechseck[(k + 1) % 6];
            treffer = AbstandZurStrecke(x, y, a.x, a.y, b.x, b.y) <= rand;
        }
        if (treffer)
            return i;
    }
    return 0;
}
