#pragma once
// One border segment of a territory outline: the end points of one polygon
// edge in map coordinates, the smaller point (by x, then y) first. Segments
// carry no territory number; layers and the cache file store them as they are.

#include <cstdint>

struct Grenzsegment
{
    int16_t x1 = 0;
    int16_t y1 = 0;
    int16_t x2 = 0;
    int16_t y2 = 0;
    friend bool operator==(const Grenzsegment&, const Grenzsegment&) = default;
};
