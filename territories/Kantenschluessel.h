#pragma once
// The key of one polygon edge: both end points packed into 64 bits, the
// smaller point (by x, then y) first, so that the two areas holding the
// same edge give the same key whatever direction their outlines run. The
// integer order of keys is the order of (x1, y1, x2, y2) as signed numbers.

#include "map/Grundkarte.h"

#include <algorithm>
#include <cstdint>
#include <utility>

inline uint64_t KantenKoordinate(int16_t v)
{
    return static_cast<uint16_t>(static_cast<int32_t>(v) + 32768);
}

inline uint64_t KantenSchluessel(KartenPunkt a, KartenPunkt b)
{
    if (b.x < a.x || (b.x == a.x && b.y < a.y))
        std::swap(a, b);
    return KantenKoordinate(a.x) << 48 | KantenKoordinate(a.y) << 32 | KantenKoordinate(b.x) << 16
           | KantenKoordinate(b.y);
}

// Points of the outline of an area (AnzPunkte, bounded by the points held).
inline size_t Eckenzahl(const Flaeche& f)
{
    return std::min(static_cast<size_t>(std::max<int16_t>(f.AnzPunkte, 0)), f.Punkte.size());
}
