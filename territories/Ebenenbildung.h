#pragma once
// Creating a level above the existing ones from the postal regions: the
// postal zones (first digit) or the two-digit regions become the units of a
// new top level, and every part of the level below goes under the region
// that holds most of its postal-code areas (for example postal zones as
// regions above two-digit territories).

#include <QString>
#include <array>
#include <cstdint>

class clsDokument;

// A new level named `name` on top with one unit per postal region of
// `stellen` leading digits (1 or 2) that holds an area of an assigned
// territory: named by the digits ("8", "80"), with the country's short name
// in front when the territories lie in more than one country ("A-1"),
// numbered in the order of country and digits, coloured from `palette` in
// turn. Every territory (or, when levels exist, every unit of the top
// level) goes under the region holding most of its areas; a tie goes to
// the lower region. One edit ("Ebene aus PLZ-Bereichen"). Returns the new
// level's number; 0 with nothing changed when `stellen` is not 1 or 2, the
// name is empty or no territory holds an area.
int EbeneAusPLZBereichenAnlegen(clsDokument& dok, int stellen, const QString& name,
                                const std::array<uint32_t, 10>& palette);
