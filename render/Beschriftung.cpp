/*
 * A uniform grid over the view answers whether a label box, grown by half the required gap on
 * every side, overlaps any box already taken. Each box is stored once with its margin and is
 * listed by number in every cell it touches, so Frei and Belegung look only at those cells. Boxes
 * outside the view fall into the clamped edge cells.
 */
#include "render/Beschriftung.h"

#include <algorithm>
#include <cmath>

Kastenraster::Kastenraster(const QRect& bereich, double abstand, int zelle)
    : m_bereich(bereich.isEmpty() ? QRect(0, 0, 1, 1) : bereich)
    , m_rand(abstand / 2)
    , m_zelle(std::max(zelle, 8))
{
    // Ceiling division: a 100-pixel-wide area with 48-pixel cells gets 3 columns; there is at
    // least one column and one row.
    m_spalten = std::max((m_bereich.width() + m_zelle - 1) / m_zelle, 1);
    m_zeilen = std::max((m_bereich.height() + m_zelle - 1) / m_zelle, 1);
    m_inhalt.resize(static_cast<size_t>(m_spalten) * static_cast<size_t>(m_zeilen));
}

void Kastenraster::Zellen(const QRectF& r, int& x1, int& y1, int& x2, int& y2) const
{
    auto spalte = [&](double x) {
        // Clamping puts coordinates left of or beyond the grid into its first or last column, so
        // every box maps to valid cells.
        return std::clamp(static_cast<int>(std::floor((x - m_bereich.x()) / m_zelle)), 0, m_spalten - 1);
    };
    auto zeile = [&](double y) {
        return std::clamp(static_cast<int>(std::floor((y - m_bereich.y()) / m_zelle)), 0, m_zeilen - 1);
    };
    x1 = spalte(r.left());
    x2 = spalte(r.right());
    y1 = zeile(r.top());
    y2 = zeile(r.bottom());
}

bool Kastenraster::Frei(const QRectF& roh, int ausser) const
{
    // Both boxes carry half the gap, so two boxes pass only when their raw edges are at least the
    // full gap apart.
    const QRectF r = roh.adjusted(-m_rand, -m_rand, m_rand, m_rand);
    int x1, y1, x2, y2;
    Zellen(r, x1, y1, x2, y2);
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) {
            for (const uint32_t i :
                 m_inhalt[static_cast<size_t>(y) * static_cast<size_t>(m_spalten) + static_cast<size_t>(x)]) {
                // Skips boxes of the given owner; -1 turns this off, and Belegen stores -1 for
                // boxes without an owner.
                if (ausser >= 0 && m_eigner[i] == ausser)
                    continue;
                const QRectF& k = m_kaesten[i];
                // Touching edges keep the gap: only a true overlap counts.
                if (r.left() < k.right() && k.left() < r.right() && r.top() < k.bottom() && k.top() < r.bottom())
                    return false;
            }
        }
    }
    return true;
}

int Kastenraster::Belegung(const QRectF& r) const
{
    int x1, y1, x2, y2;
    Zellen(r, x1, y1, x2, y2);
    size_t n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            n += m_inhalt[static_cast<size_t>(y) * static_cast<size_t>(m_spalten) + static_cast<size_t>(x)].size();
    // A box in several cells is counted once per cell; the sum is capped so that it fits an int.
    return static_cast<int>(std::min<size_t>(n, INT32_MAX));
}

void Kastenraster::Belegen(const QRectF& roh, int eigner)
{
    const QRectF r = roh.adjusted(-m_rand, -m_rand, m_rand, m_rand);
    // The box number is its position in m_kaesten and m_eigner, which always grow together.
    const auto nummer = static_cast<uint32_t>(m_kaesten.size());
    m_kaesten.push_back(r);
    m_eigner.push_back(eigner);
    int x1, y1, x2, y2;
    Zellen(r, x1, y1, x2, y2);
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x)
            m_inhalt[static_cast<size_t>(y) * static_cast<size_t>(m_spalten) + static_cast<size_t>(x)].push_back(
                nummer);
    }
}
