/*
 * Draws a screen-only preview over a base map: coloured outlines around areas whose postal code is
 * given a colour, and pins at the label anchors of fixed areas. WechselSetzen and FestSetzen turn
 * codes into area indices of the map they get and keep a pointer to that map, which Zeichnen then
 * reads. Kartenbox and Bildbereich give the map box of a set of codes and its screen rectangle,
 * widened so that outlines and pins drawn at the edge fit inside.
 */
#include "render/Ausgleichsvorschau.h"

#include "map/Grundkarte.h"
#include "render/Skalierung.h"
#include "render/Zeichenflaeche.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace {

// Outline width and pin radius in screen pixels.
constexpr double kUmrissbreite = 3;
constexpr int kNadel = 5;

} // namespace

void Ausgleichsvorschau::WechselSetzen(const clsGrundkarte& karte, const std::unordered_map<int64_t, uint32_t>& farben)
{
    m_karte = &karte;
    m_umrisse.clear();
    if (farben.empty())
        return;
    // Areas are visited in ascending index, so m_umrisse stays sorted by area, which the binary
    // search in Umrissfarbe needs.
    for (int i = 1; i <= karte.AnzahlFlaechen(); ++i) {
        const Flaeche& fl = karte.Flaechen[static_cast<size_t>(i)];
        const auto treffer = farben.find(Code(fl.Landindex, fl.PLZNummer()));
        if (treffer != farben.end())
            m_umrisse.push_back({i, treffer->second});
    }
}

void Ausgleichsvorschau::FestSetzen(const clsGrundkarte& karte, const std::vector<int64_t>& codes)
{
    m_karte = &karte;
    m_fest.clear();
    for (const int64_t code : codes) {
        // A code is split as country = code / 100000 and postal code = code % 100000, e.g. 141000
        // gives country 1, code 41000; codes without an area on the map are dropped.
        const int land = static_cast<int>(code / 100000);
        const int16_t flaeche = karte.PLZIndex(land, static_cast<int32_t>(code % 100000));
        if (flaeche > 0 && flaeche <= karte.AnzahlFlaechen())
            m_fest.push_back(flaeche);
    }
}

int64_t Ausgleichsvorschau::Umrissfarbe(int flaeche) const
{
    // Returns the outline colour of the area, or -1 when it has none.
    const auto it = std::lower_bound(m_umrisse.begin(), m_umrisse.end(), flaeche,
                                     [](const Umriss& u, int f) { return u.Flaeche < f; });
    return it != m_umrisse.end() && it->Flaeche == flaeche ? static_cast<int64_t>(it->Farbe) : -1;
}

void Ausgleichsvorschau::Zeichnen(Zeichenflaeche& z, const Skalierung& s, const QRect& clip) const
{
    if (!m_karte || z.IstDrucker())
        return;
    const clsGrundkarte& karte = *m_karte;
    std::vector<QPoint> punkte;
    z.SetzeFuellung(false);
    for (const Umriss& u : m_umrisse) {
        const Flaeche& fl = karte.Flaechen[static_cast<size_t>(u.Flaeche)];
        if (!s.Sichtbar(fl.Gx1, fl.Gy1, fl.Gx2, fl.Gy2, clip))
            continue;
        // A negative point count counts as 0, and the count never exceeds the stored points.
        const int n = std::min(static_cast<int>(std::max<int16_t>(fl.AnzPunkte, 0)),
                               static_cast<int>(fl.Punkte.size()));
        punkte.resize(static_cast<size_t>(n));
        for (int k = 0; k < n; ++k)
            punkte[static_cast<size_t>(k)] = s.Punkt(fl.Punkte[static_cast<size_t>(k)].x,
                                                     fl.Punkte[static_cast<size_t>(k)].y);
        // A dark rim under the colour keeps a light new colour visible on a light old one.
        z.SetzeStiftbreite((kUmrissbreite + 2) * s.co);
        z.SetzeStiftfarbe(0x404040);
        z.Polygon(punkte.data(), n);
        z.SetzeStiftbreite(kUmrissbreite * s.co);
        z.SetzeStiftfarbe(u.Farbe);
        z.Polygon(punkte.data(), n);
    }
    // The pins: a dark head with a white rim and a white dot.
    z.SetzeFuellung(true);
    z.SetzeStiftbreite(1.5 * s.co);
    for (const int32_t f : m_fest) {
        const Flaeche& fl = karte.Flaechen[static_cast<size_t>(f)];
        const QPoint p = s.Punkt(fl.BezX, fl.BezY);
        const double r = kNadel * s.co;
        // The pin is skipped only when its whole circle lies outside clip.
        if (p.x() + r < clip.left() || p.x() - r > clip.right() || p.y() + r < clip.top() || p.y() - r > clip.bottom())
            continue;
        z.SetzeStiftfarbe(0xFFFFFF);
        z.SetzeFuellfarbe(0x30208C);
        z.Kreis(p.x(), p.y(), r);
        z.SetzeStiftfarbe(0xFFFFFF);
        z.SetzeFuellfarbe(0xFFFFFF);
        z.Kreis(p.x(), p.y(), r / 3);
    }
    // Resets the pen width to 1 for the next drawing.
    z.SetzeStiftbreite(1);
}

QRect Ausgleichsvorschau::Kartenbox(const clsGrundkarte& karte, const std::vector<int64_t>& codes)
{
    QRect box;
    if (codes.empty())
        return box;
    const std::unordered_set<int64_t> gesucht(codes.begin(), codes.end());
    for (int i = 1; i <= karte.AnzahlFlaechen(); ++i) {
        const Flaeche& fl = karte.Flaechen[static_cast<size_t>(i)];
        if (gesucht.count(Code(fl.Landindex, fl.PLZNummer())))
            box |= QRect(QPoint(fl.Gx1, fl.Gy1), QPoint(fl.Gx2, fl.Gy2));
    }
    return box;
}

QRect Ausgleichsvorschau::Bildbereich(const Skalierung& s, const QRect& kartenbox)
{
    if (kartenbox.isEmpty())
        return {};
    // The projected corners are normalized, so their order on screen does not matter.
    const QRect r =
        QRect(s.Punkt(kartenbox.left(), kartenbox.bottom()), s.Punkt(kartenbox.right(), kartenbox.top())).normalized();
    // The margin covers the wider of the rim and the pin: with co = 1, ceil(max(5, 10)) + 2 = 12
    // pixels on each side.
    const int rand = static_cast<int>(std::ceil(std::max(kUmrissbreite + 2, 2.0 * kNadel) * s.co)) + 2;
    return r.adjusted(-rand, -rand, rand, rand);
}
