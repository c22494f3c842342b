#pragma once
// Sets of areas or pieces that belong together (sharing an edge), kept as a
// union-find forest: each entry names its parent, a root names itself.

#include <cstdint>
#include <vector>

// The root of the set of i; the path to it is halved on the way.
inline int32_t MengenWurzel(std::vector<int32_t>& eltern, int32_t i)
{
    while (eltern[static_cast<size_t>(i)] != i) {
        eltern[static_cast<size_t>(i)] = eltern[static_cast<size_t>(eltern[static_cast<size_t>(i)])];
        i = eltern[static_cast<size_t>(i)];
    }
    return i;
}
