#pragma once
// Colour values and their text form. A colour value is red + 256 * green +
// 65536 * blue; dialogs, import and control files show it as six hexadecimal
// digits RRGGBB.

#include <QString>
#include <cstdint>

// Six hexadecimal digits RRGGBB, upper case (255 gives "FF0000").
QString FarbeZuText(uint32_t farbe);

// The colour value of an RRGGBB text, with or without a "#" before it (as web
// pages and spreadsheets write colours). Letters may be upper or lower case; a
// short text is padded with zeros on the right ("FF" is red). Text that is not
// hexadecimal counts only up to its first non-hexadecimal digit, read in
// BBGGRR order, so junk gives some colour but never fails.
uint32_t TextZuFarbe(const QString& text);
