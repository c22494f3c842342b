#include "render/Rasterung.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// Per channel (x * a + y * b) / 255 with a + b = 255, two channels per step.
inline uint32_t Mischen(uint32_t x, uint32_t a, uint32_t y, uint32_t b)
{
    uint32_t t = (x & 0xFF00FFu) * a + (y & 0xFF00FFu) * b;
    t = ((t + ((t >> 8) & 0xFF00FFu) + 0x800080u) >> 8) & 0xFF00FFu;
    x = ((x >> 8) & 0xFF00FFu) * a + ((y >> 8) & 0xFF00FFu) * b;
    x = (x + ((x >> 8) & 0xFF00FFu) + 0x800080u) & 0xFF00FF00u;
    return x | t;
}
// The steps of a hair line that lies wholly inside the clip: along the
// main direction u, across it v in 16.16 fixed point, each step sharing one
// pixel of coverage between the pixel at v and the next one across.
template <bool Flach>
void HaarlinieInnen(uchar* zeilen, qsizetype bpl, int uPos, int su, int64_t v, int64_t m, int schritte, uint32_t f)
{
    for (int i = 0; i <= schritte; ++i, uPos += su, v += m) {
        const int p = static_cast<int>(v >> 16);
        const auto anteil = static_cast<uint32_t>((v & 0xFFFF) >> 8); // share of the second pixel
        QRgb* erster;
        QRgb* zweiter;
        if constexpr (Flach) {
            erster = reinterpret_cast<QRgb*>(zeilen + static_cast<ptrdiff_t>(p) * bpl) + uPos;
            zweiter = reinterpret_cast<QRgb*>(reinterpret_cast<uchar*>(erster) + bpl);
        } else {
            erster = reinterpret_cast<QRgb*>(zeilen + static_cast<ptrdiff_t>(uPos) * bpl) + p;
            zweiter = erster + 1;
        }
        if (anteil == 0) {
            *erster = f;
        } else {
            *erster = Mischen(f, 255 - anteil, *erster, anteil);
            *zweiter = Mischen(f, anteil, *zweiter, 255 - anteil);
        }
    }
}
} // namespace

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
    QRgb* p = reinterpret_cast<QRgb*>(m_zeilen + static_cast<ptrdiff_t>(y) * m_bpl) + x1;
    QRgb* const ende = p + (x2 - x1 + 1);
#if defined(__SSE2__)
    const __m128i vier = _mm_set1_epi32(static_cast<int>(farbe));
    for (; ende - p >= 4; p += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p), vier);
#endif
    for (; p < ende; ++p)
        *p = farbe;
}

void Rasterung::Polygon(const QPoint* punkte, int anzahl, bool fuellen, QRgb fuellfarbe, bool umrandung,
                        QRgb stiftfarbe, bool glatt)
{
    if (anzahl < 1 || m_clip.isEmpty())
        return;
    if (fuellen && anzahl >= 3)
        Fuellen(punkte, anzahl, fuellfarbe);
    if (!umrandung)
        return;
    if (glatt && anzahl == 1) {
        Punkt(punkte[0].x(), punkte[0].y(), stiftfarbe);
        return;
    }
    // At small scales most edges step to a neighbouring pixel. Sharp, such
    // an edge is its two pixels; smoothed and without its last pixel, it is
    // its first pixel in full colour.
    const QRgb voll = stiftfarbe | 0xFF000000u;
    for (int i = 0; i < anzahl; ++i) {
        const QPoint a = punkte[i];
        const QPoint b = punkte[i + 1 < anzahl ? i + 1 : 0];
        const int dx = b.x() - a.x();
        const int dy = b.y() - a.y();
        const bool nachbar = dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1;
        if (glatt && nachbar && (dx != 0 || dy != 0)) {
            Punkt(a.x(), a.y(), voll);
        } else if (glatt) {
            Haarlinie(a, b, stiftfarbe, false);
        } else if (nachbar) {
            Punkt(a.x(), a.y(), stiftfarbe);
            Punkt(b.x(), b.y(), stiftfarbe);
        } else {
            Linie(a, b, 1, stiftfarbe);
        }
    }
}

void Rasterung::Fuellen(const QPoint* punkte, int anzahl, QRgb farbe)
{
    // Edge table: every non-horizontal edge covers the scanlines whose
    // centre y + 0.5 lies in [min y, max y).
    m_kanten.clear();
    int yMin = INT32_MAX;
    int yMax = INT32_MIN;
    QPoint a = punkte[anzahl - 1];
    for (int i = 0; i < anzahl; ++i) {
        QPoint u = a;
        QPoint o = punkte[i];
        a = o;
        if (u.y() == o.y())
            continue;
        if (u.y() > o.y())
            std::swap(u, o);
        const int hoehe = o.y() - u.y();
        const double dx = hoehe == 1 ? o.x() - u.x() : static_cast<double>(o.x() - u.x()) / hoehe;
        const int erste = u.y(); // centre u.y + 0.5 is the first one inside
        const int letzte = o.y() - 1;
        m_kanten.push_back({u.x() + dx * 0.5, dx, erste, letzte});
        yMin = std::min(yMin, erste);
        yMax = std::max(yMax, letzte);
    }
    const int yStart = std::max(yMin, m_clip.top());
    const int yStop = std::min(yMax, m_clip.bottom());
    if (m_kanten.empty() || yStart > yStop)
        return;
    // The crossings of every scanline side by side: counted first (by the
    // differences from one line to the next), then written edge by edge.
    // Small areas cross a line twice or four times, so sorting a line's
    // crossings costs next to nothing, and no edge list has to be kept.
    const auto zeilen = static_cast<size_t>(yStop - yStart + 1);
    m_zeilenanfang.assign(zeilen + 1, 0);
    for (const Kante& k : m_kanten) {
        const int von = std::max(k.yAnfang, yStart);
        const int bis = std::min(k.yEnde, yStop);
        if (von > bis)
            continue;
        ++m_zeilenanfang[static_cast<size_t>(von - yStart)];
        --m_zeilenanfang[static_cast<size_t>(bis - yStart + 1)];
    }
    int summe = 0;
    int gesamt = 0;
    for (size_t z = 0; z < zeilen; ++z) {
        summe += m_zeilenanfang[z];
        m_zeilenanfang[z] = gesamt;
        gesamt += summe;
    }
    m_zeilenanfang[zeilen] = gesamt;
    m_schnitte.resize(static_cast<size_t>(gesamt));
    m_schreibstelle.assign(m_zeilenanfang.begin(), m_zeilenanfang.end() - 1);
    for (const Kante& k : m_kanten) {
        double x = k.x;
        int y = k.yAnfang;
        if (y < yStart) {
            x += (yStart - y) * k.dx; // edges that begin above the clip
            y = yStart;
        }
        const int bis = std::min(k.yEnde, yStop);
        for (; y <= bis; ++y, x += k.dx)
            m_schnitte[static_cast<size_t>(m_schreibstelle[static_cast<size_t>(y - yStart)]++)] = x;
    }
    for (size_t z = 0; z < zeilen; ++z) {
        double* const anfang = m_schnitte.data() + m_zeilenanfang[z];
        double* const ende = m_schnitte.data() + m_zeilenanfang[z + 1];
        if (ende - anfang == 2) {
            if (anfang[1] < anfang[0])
                std::swap(anfang[0], anfang[1]);
        } else {
            for (double* p = anfang + 1; p < ende; ++p) { // insertion sort: a handful each
                const double x = *p;
                double* q = p;
                for (; q > anfang && q[-1] > x; --q)
                    *q = q[-1];
                *q = x;
            }
        }
        const int y = yStart + static_cast<int>(z);
        for (double* s = anfang; s + 1 < ende; s += 2) {
            // Pixels whose centre x + 0.5 lies in [x0, x1).
            const int x1 = static_cast<int>(std::ceil(s[0] - 0.5));
            const int x2 = static_cast<int>(std::ceil(s[1] - 0.5)) - 1;
            Spanne(y, x1, x2, farbe);
        }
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
        const QPoint neuA(static_cast<int>(std::lround(a.x() + t0 * dx)),
                          static_cast<int>(std::lround(a.y() + t0 * dy)));
        const QPoint neuB(static_cast<int>(std::lround(a.x() + t1 * dx)),
                          static_cast<int>(std::lround(a.y() + t1 * dy)));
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
    if (breite <= 1 && dy == 0) {
        if (y >= m_clip.top() && y <= m_clip.bottom())
            Spanne(y, std::min(x, b.x()), std::max(x, b.x()), farbe);
        return;
    }
    for (;;) {
        if (breite <= 1)
            Punkt(x, y, farbe);
        else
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

void Rasterung::Mischpunkt(int x, int y, QRgb farbe, uint32_t deckung)
{
    if (deckung == 0 || x < m_clip.left() || x > m_clip.right() || y < m_clip.top() || y > m_clip.bottom())
        return;
    QRgb& ziel = reinterpret_cast<QRgb*>(m_zeilen + static_cast<ptrdiff_t>(y) * m_bpl)[x];
    ziel = deckung >= 255 ? (farbe | 0xFF000000u) : Mischen(farbe | 0xFF000000u, deckung, ziel, 255 - deckung);
}

void Rasterung::Haarlinie(QPoint a, QPoint b, QRgb farbe, bool letzter)
{
    const int dx = b.x() - a.x();
    const int dy = b.y() - a.y();
    const int l = m_clip.left();
    const int r = m_clip.right();
    const int o = m_clip.top();
    const int u = m_clip.bottom();
    if (std::max(a.x(), b.x()) < l - 1 || std::min(a.x(), b.x()) > r + 1 || std::max(a.y(), b.y()) < o - 1
        || std::min(a.y(), b.y()) > u + 1)
        return;
    if (dx == 0 && dy == 0) {
        if (letzter)
            Punkt(a.x(), a.y(), farbe);
        return;
    }
    const bool flach = std::abs(dx) >= std::abs(dy);
    const int n = flach ? std::abs(dx) : std::abs(dy); // steps along the main direction
    const int schritte = letzter ? n : n - 1;
    // Long lines reaching far outside the picture go the general way, which
    // cuts them to the clip first.
    if (n > 4096) {
        LinieGeglaettet(a, b, 1, farbe, letzter);
        return;
    }
    const int su = flach ? (dx > 0 ? 1 : -1) : (dy > 0 ? 1 : -1);
    if (dx == 0 || dy == 0) {
        // Along a row or a column every pixel is covered whole.
        const int x1 = std::min(a.x(), a.x() + (flach ? su * schritte : 0));
        const int x2 = std::max(a.x(), a.x() + (flach ? su * schritte : 0));
        const int y1 = std::min(a.y(), a.y() + (flach ? 0 : su * schritte));
        const int y2 = std::max(a.y(), a.y() + (flach ? 0 : su * schritte));
        if (y1 == y2) {
            if (y1 >= o && y1 <= u)
                Spanne(y1, x1, x2, farbe);
        } else {
            for (int y = y1; y <= y2; ++y)
                Punkt(x1, y, farbe);
        }
        return;
    }
    // Across the main direction in 16.16 fixed point, from the pixel centre;
    // the slope by a table of reciprocals (short edges are the rule).
    static const std::vector<int32_t> kehrwert = [] {
        std::vector<int32_t> k(4097);
        for (int i = 1; i <= 4096; ++i)
            k[static_cast<size_t>(i)] = static_cast<int32_t>((int64_t{1} << 28) / i);
        return k;
    }();
    const int64_t m = (static_cast<int64_t>(flach ? dy : dx) * kehrwert[static_cast<size_t>(n)]) >> 12;
    int64_t v = static_cast<int64_t>(flach ? a.y() : a.x()) << 16;
    int uPos = flach ? a.x() : a.y();
    const bool innen = std::min(a.x(), b.x()) >= l && std::max(a.x(), b.x()) < r && std::min(a.y(), b.y()) >= o
                       && std::max(a.y(), b.y()) < u;
    if (innen) {
        if (flach)
            HaarlinieInnen<true>(m_zeilen, m_bpl, uPos, su, v, m, schritte, farbe | 0xFF000000u);
        else
            HaarlinieInnen<false>(m_zeilen, m_bpl, uPos, su, v, m, schritte, farbe | 0xFF000000u);
        return;
    }
    for (int i = 0; i <= schritte; ++i, uPos += su, v += m) {
        const int p = static_cast<int>(v >> 16);
        const auto anteil = static_cast<uint32_t>((v & 0xFFFF) >> 8); // share of the second pixel
        Mischpunkt(flach ? uPos : p, flach ? p : uPos, farbe, 255 - anteil);
        Mischpunkt(flach ? uPos : p + 1, flach ? p + 1 : uPos, farbe, anteil);
    }
}

void Rasterung::LinieGeglaettet(QPointF a, QPointF b, double breite, QRgb farbe, bool letzter)
{
    const double rand = breite + 2;
    const double links = m_clip.left() - rand;
    const double rechts = m_clip.right() + rand;
    const double oben = m_clip.top() - rand;
    const double unten = m_clip.bottom() + rand;
    if (std::max(a.x(), b.x()) < links || std::min(a.x(), b.x()) > rechts || std::max(a.y(), b.y()) < oben
        || std::min(a.y(), b.y()) > unten)
        return;
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    const bool flach = std::abs(dx) >= std::abs(dy);
    // Along the main axis u, across it v: v = v0 + m (u - u0).
    double u0 = flach ? a.x() : a.y();
    double u1 = flach ? b.x() : b.y();
    double v0 = flach ? a.y() : a.x();
    const double du = u1 - u0;
    const double m = du != 0 ? (flach ? dy : dx) / du : 0;
    // The slice of a line of this width cut by one column.
    const double halb = breite * std::sqrt(1 + m * m) / 2;
    int s = static_cast<int>(std::lround(u0));
    int e = static_cast<int>(std::lround(u1));
    const int schritt = s <= e ? 1 : -1;
    if (!letzter) {
        if (s == e)
            return;
        e -= schritt;
    }
    // Only the columns inside the clip (with the margin) are walked.
    const int uMin = static_cast<int>(std::floor(flach ? links : oben));
    const int uMax = static_cast<int>(std::ceil(flach ? rechts : unten));
    if (schritt > 0) {
        s = std::max(s, uMin);
        e = std::min(e, uMax);
        if (s > e)
            return;
    } else {
        s = std::min(s, uMax);
        e = std::max(e, uMin);
        if (s < e)
            return;
    }
    // Whether every pixel the line touches lies in the clip: then no pixel
    // needs its own test.
    const double vMin = std::min(v0, v0 + m * (e - u0)) - halb - 1;
    const double vMax = std::max(v0, v0 + m * (e - u0)) + halb + 1;
    const bool innen = std::min(s, e) >= (flach ? m_clip.left() : m_clip.top())
                       && std::max(s, e) <= (flach ? m_clip.right() : m_clip.bottom())
                       && vMin >= (flach ? m_clip.top() : m_clip.left())
                       && vMax <= (flach ? m_clip.bottom() : m_clip.right());
    const uint32_t f = farbe | 0xFF000000u;
    const auto abrunden = [](double x) {
        const int i = static_cast<int>(x);
        return i - (x < i ? 1 : 0);
    };
    for (int u = s;; u += schritt) {
        const double v = v0 + m * (u - u0);
        const double von = v - halb;
        const double bis = v + halb;
        const int p1 = abrunden(von + 0.5);
        const int p2 = abrunden(bis + 0.5);
        for (int p = p1; p <= p2; ++p) {
            // Pixel p covers [p - 0.5, p + 0.5] across the line.
            const double anteil = std::min(bis, p + 0.5) - std::max(von, p - 0.5);
            if (anteil <= 0)
                continue;
            const auto d = static_cast<uint32_t>(std::min(anteil, 1.0) * 255 + 0.5);
            const int x = flach ? u : p;
            const int y = flach ? p : u;
            if (innen) {
                QRgb& ziel = reinterpret_cast<QRgb*>(m_zeilen + static_cast<ptrdiff_t>(y) * m_bpl)[x];
                ziel = d >= 255 ? f : Mischen(f, d, ziel, 255 - d);
            } else {
                Mischpunkt(x, y, farbe, d);
            }
        }
        if (u == e)
            break;
    }
}

void Rasterung::Rechteck(int links, int oben, int rechts, int unten, bool fuellen, QRgb fuellfarbe, bool umrandung,
                         QRgb stiftfarbe)
{
    if (links > rechts)
        std::swap(links, rechts);
    if (oben > unten)
        std::swap(oben, unten);
    const int y1 = std::max(oben, m_clip.top());
    const int y2 = std::min(unten, m_clip.bottom());
    for (int y = y1; y <= y2; ++y) {
        if (umrandung && (y == oben || y == unten)) {
            Spanne(y, links, rechts, stiftfarbe);
            continue;
        }
        if (fuellen)
            Spanne(y, links, rechts, fuellfarbe);
        if (umrandung) {
            Punkt(links, y, stiftfarbe);
            Punkt(rechts, y, stiftfarbe);
        }
    }
}


void Rasterung::Deckung(int x, int y, const uint8_t* deckung, int breite, int hoehe, QRgb farbe)
{
    const int x1 = std::max(x, m_clip.left());
    const int x2 = std::min(x + breite - 1, m_clip.right());
    const int y1 = std::max(y, m_clip.top());
    const int y2 = std::min(y + hoehe - 1, m_clip.bottom());
    if (x1 > x2 || y1 > y2)
        return;
    // Opaque pictures: every channel blends by coverage.
    const uint32_t f = farbe | 0xFF000000u;
#if defined(__SSE2__)
    const __m128i null = _mm_setzero_si128();
    const __m128i voll = _mm_set1_epi16(255);
    const __m128i halb = _mm_set1_epi16(128);
    const __m128i f16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(f)), null);
#endif
    for (int zy = y1; zy <= y2; ++zy) {
        QRgb* ziel = reinterpret_cast<QRgb*>(m_zeilen + static_cast<ptrdiff_t>(zy) * m_bpl);
        const uint8_t* d = deckung + static_cast<ptrdiff_t>(zy - y) * breite - x;
        int zx = x1;
#if defined(__SSE2__)
        // Four pixels at a time: per channel (f * a + alt * (255 - a)) / 255.
        for (; zx + 3 <= x2; zx += 4) {
            uint32_t vier;
            std::memcpy(&vier, d + zx, 4);
            if (vier == 0)
                continue;
            if (vier == 0xFFFFFFFFu) {
                std::fill(ziel + zx, ziel + zx + 4, f);
                continue;
            }
            __m128i a = _mm_cvtsi32_si128(static_cast<int>(vier));
            a = _mm_unpacklo_epi8(a, a);
            a = _mm_unpacklo_epi16(a, a); // each coverage for the four channels of its pixel
            const __m128i aLo = _mm_unpacklo_epi8(a, null);
            const __m128i aHi = _mm_unpackhi_epi8(a, null);
            const __m128i alt = _mm_loadu_si128(reinterpret_cast<const __m128i*>(ziel + zx));
            const auto mischen = [&](__m128i alt16, __m128i a16) {
                __m128i t = _mm_add_epi16(_mm_mullo_epi16(f16, a16), _mm_mullo_epi16(alt16, _mm_sub_epi16(voll, a16)));
                t = _mm_add_epi16(t, halb);
                return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
            };
            const __m128i lo = mischen(_mm_unpacklo_epi8(alt, null), aLo);
            const __m128i hi = mischen(_mm_unpackhi_epi8(alt, null), aHi);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(ziel + zx), _mm_packus_epi16(lo, hi));
        }
#endif
        for (; zx <= x2; ++zx) {
            const uint32_t a = d[zx];
            if (a != 0)
                ziel[zx] = a == 255 ? f : Mischen(f, a, ziel[zx], 255 - a);
        }
    }
}
