#include "render/Rasterung.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

Rasterung::Rasterung(QImage& bild)
    : m_bild(bild)
    , m_zeilen(bild.bits())
    , m_bpl(bild.bytesPerLine())
    , m_clip(bild.rect())
{
}

void Rasterung::SetzeClip(const QRect& clip)
{
    m_clip = clip.intersected(m_bild.rect());
}

void Rasterung::Spanne(int y, int x1, int x2, QRgb farbe)
{
    x1 = std::max(x1, m_clip.left());
    x2 = std::min(x2, m_clip.right());
    if (x1 > x2)
        return;
    QRgb* zeile = reinterpret_cast<QRgb*>(m_zeilen + static_cast<ptrdiff_t>(y) * m_bpl);
    std::fill(zeile + x1, zeile + x2 + 1, farbe);
}

void Rasterung::Polygon(const QPoint* punkte, int anzahl, bool fuellen, QRgb fuellfarbe, bool umrandung,
                        QRgb stiftfarbe)
{
    if (anzahl < 1 || m_clip.isEmpty())
        return;
    if (fuellen && anzahl >= 3) {
        // Edge table: every non-horizontal edge covers the scanlines whose
        // centre y + 0.5 lies in [min y, max y).
        m_kanten.clear();
        int yMin = INT32_MAX;
        int yMax = INT32_MIN;
        for (int i = 0; i < anzahl; ++i) {
            QPoint a = punkte[i];
            QPoint b = punkte[(i + 1) % anzahl];
            if (a.y() == b.y())
                continue;
            if (a.y() > b.y())
                std::swap(a, b);
            const double dx = static_cast<double>(b.x() - a.x()) / (b.y() - a.y());
            const int erste = a.y(); // centre a.y + 0.5 is the first one inside
            const int letzte = b.y() - 1;
            m_kanten.push_back({erste, Kante{a.x() + dx * 0.5, dx, letzte}});
            yMin = std::min(yMin, erste);
            yMax = std::max(yMax, letzte);
        }
        if (!m_kanten.empty()) {
            std::sort(m_kanten.begin(), m_kanten.end(),
                      [](const auto& l, const auto& r) { return l.first < r.first; });
            const int yStart = std::max(yMin, m_clip.top());
            const int yStop = std::min(yMax, m_clip.bottom());
            m_aktiv.clear();
            size_t naechste = 0;
            // Edges that began above the clip join with x moved on to yStart.
            while (naechste < m_kanten.size() && m_kanten[naechste].first <= yStart) {
                Kante k = m_kanten[naechste].second;
                if (k.yEnde >= yStart) {
                    k.x += (yStart - m_kanten[naechste].first) * k.dx;
                    m_aktiv.push_back(k);
                }
                ++naechste;
            }
            for (int y = yStart; y <= yStop; ++y) {
                while (naechste < m_kanten.size() && m_kanten[naechste].first == y) {
                    m_aktiv.push_back(m_kanten[naechste].second);
                    ++naechste;
                }
                m_schnitte.clear();
                for (const Kante& k : m_aktiv)
                    m_schnitte.push_back(k.x);
                std::sort(m_schnitte.begin(), m_schnitte.end());
                for (size_t s = 0; s + 1 < m_schnitte.size(); s += 2) {
                    // Pixels whose centre x + 0.5 lies in [x0, x1).
                    const int x1 = static_cast<int>(std::ceil(m_schnitte[s] - 0.5));
                    const int x2 = static_cast<int>(std::ceil(m_schnitte[s + 1] - 0.5)) - 1;
                    Spanne(y, x1, x2, fuellfarbe);
                }
                for (Kante& k : m_aktiv)
                    k.x += k.dx;
                m_aktiv.erase(std::remove_if(m_aktiv.begin(), m_aktiv.end(),
                                             [y](const Kante& k) { return k.yEnde <= y; }),
                              m_aktiv.end());
            }
        }
    }
    if (umrandung) {
        for (int i = 0; i < anzahl; ++i)
            Linie(punkte[i], punkte[(i + 1) % anzahl], 1, stiftfarbe);
    }
}

void Rasterung::Stempel(int x, int y, int breite, QRgb farbe)
{
    if (breite <= 1) {
        Punkt(x, y, farbe);
        return;
    }
    const int x0 = x - (breite - 1) / 2;
    const int y0 = y - (breite - 1) / 2;
    const int yz1 = std::max(y0, m_clip.top());
    const int yz2 = std::min(y0 + breite - 1, m_clip.bottom());
    for (int yy = yz1; yy <= yz2; ++yy)
        Spanne(yy, x0, x0 + breite - 1, farbe);
}

void Rasterung::Linie(QPoint a, QPoint b, int breite, QRgb farbe)
{
    const int rand = breite;
    const double links = m_clip.left() - rand;
    const double rechts = m_clip.right() + rand;
    const double oben = m_clip.top() - rand;
    const double unten = m_clip.bottom() + rand;
    // Lines entirely outside the clip cost nothing.
    if (std::max(a.x(), b.x()) < links || std::min(a.x(), b.x()) > rechts || std::max(a.y(), b.y()) < oben
        || std::min(a.y(), b.y()) > unten)
        return;
    // Long lines reaching far outside are cut to the clip (Liang-Barsky), so
    // the walk below never leaves the picture by more than the pen width.
    auto innen = [&](QPoint p) { return p.x() >= links && p.x() <= rechts && p.y() >= oben && p.y() <= unten; };
    if (!innen(a) || !innen(b)) {
        const double dx = b.x() - a.x();
        const double dy = b.y() - a.y();
        double t0 = 0;
        double t1 = 1;
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {a.x() - links, rechts - a.x(), a.y() - oben, unten - a.y()};
        for (int i = 0; i < 4; ++i) {
            if (p[i] == 0) {
                if (q[i] < 0)
                    return;
                continue;
            }
            const double r = q[i] / p[i];
            if (p[i] < 0)
                t0 = std::max(t0, r);
            else
                t1 = std::min(t1, r);
        }
        if (t0 > t1)
            return;
        const QPoint neuA(static_cast<int>(std::lround(a.x() + t0 * dx)), static_cast<int>(std::lround(a.y() + t0 * dy)));
        const QPoint neuB(static_cast<int>(std::lround(a.x() + t1 * dx)), static_cast<int>(std::lround(a.y() + t1 * dy)));
        a = neuA;
        b = neuB;
    }
    int x = a.x();
    int y = a.y();
    const int dx = std::abs(b.x() - x);
    const int dy = -std::abs(b.y() - y);
    const int sx = x < b.x() ? 1 : -1;
    const int sy = y < b.y() ? 1 : -1;
    int fehler = dx + dy;
    for (;;) {
        Stempel(x, y, breite, farbe);
        if (x == b.x() && y == b.y())
            break;
        const int e2 = 2 * fehler;
        if (e2 >= dy) {
            fehler += dy;
            x += sx;
        }
        if (e2 <= dx) {
            fehler += dx;
            y += sy;
        }
    }
}
