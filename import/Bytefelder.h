#pragma once
// Field rules on the raw bytes of a text line, for the fast value import:
// they decide the common spellings without building strings and leave every
// other field to the rules on text (Feldregeln.h), which they agree with.
// The value import calls them for every line of files with millions of
// lines: they are defined here, to be inlined into its loop.

#include <QtGlobal>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace bytefelder {
// Helpers of the rules below.

inline bool Ziffer(char c)
{
    return c >= '0' && c <= '9';
}

// The digit's value, or a number above 9 for any other byte.
inline unsigned Ziffernwert(char c)
{
    return static_cast<unsigned>(static_cast<unsigned char>(c)) - unsigned('0');
}

// Blank, tab, LF, VT, FF or CR.
inline bool Leer(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Exact powers of ten up to 10^15.
inline constexpr double kZehner[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

} // namespace bytefelder

// Blanks, tabs and other ASCII white space cut off at both ends.
Q_ALWAYS_INLINE std::string_view ByteTrimmen(std::string_view feld)
{
    // Most fields have nothing to cut: nothing above the blank is white space.
    if (feld.empty()
        || (static_cast<unsigned char>(feld.front()) > ' ' && static_cast<unsigned char>(feld.back()) > ' '))
        return feld;
    while (!feld.empty() && bytefelder::Leer(feld.front()))
        feld.remove_prefix(1);
    while (!feld.empty() && bytefelder::Leer(feld.back()))
        feld.remove_suffix(1);
    return feld;
}

// The value of a trimmed value field as ImportWert takes it, when the field
// is written in one of the common forms: empty (the row's value is then 0),
// an optional minus sign and digits, with a decimal comma, with "."
// thousands separators in groups of three ("12.345,67", "45.000"), or with a
// single "." before other than three digits or after a leading zero as
// decimal point ("12.5", "0.750").
// False for anything else: the caller then asks ImportWert.
Q_ALWAYS_INLINE bool ByteWert(std::string_view feld, double& wert)
{
    using bytefelder::Ziffer;
    using bytefelder::Ziffernwert;
    if (feld.empty()) {
        wert = 0;
        return true;
    }
    const char* p = feld.data();
    const char* const ende = p + feld.size();
    const bool negativ = *p == '-';
    if (negativ)
        ++p;
    // Integer part: digits, or groups "d.ddd.ddd" where a "." is followed by
    // exactly three digits and then the end, a "," or another such group.
    // (Beyond 15 digits the field is refused below, whatever the sum.)
    uint64_t mantisse = 0;
    const char* const anfang = p;
    for (unsigned d = 0; p < ende && (d = Ziffernwert(*p)) <= 9; ++p)
        mantisse = mantisse * 10 + d;
    const auto erstGruppe = p - anfang;
    if (erstGruppe == 0)
        return false;
    auto ziffern = erstGruppe;
    int nachkomma = 0;
    if (p < ende && *p == '.') {
        // Count the digits after the first "." to tell a thousands separator
        // from a decimal point.
        const char* k = p + 1;
        while (k < ende && Ziffer(*k))
            ++k;
        const auto folge = k - p - 1;
        // After a leading zero the "." is a decimal point ("0.750").
        if (folge == 3 && erstGruppe <= 3 && *anfang != '0') {
            // Thousands groups.
            while (p < ende && *p == '.') {
                if (ende - p < 4 || !Ziffer(p[1]) || !Ziffer(p[2]) || !Ziffer(p[3]) || (ende - p > 4 && Ziffer(p[4])))
                    return false;
                mantisse = mantisse * 1000 + Ziffernwert(p[1]) * 100 + Ziffernwert(p[2]) * 10 + Ziffernwert(p[3]);
                ziffern += 3;
                p += 4;
            }
            if (p < ende && *p != ',')
                return false;
        } else {
            // A decimal point, only when nothing else follows.
            if (folge == 0 || k != ende)
                return false;
            for (const char* j = p + 1; j < k; ++j)
                mantisse = mantisse * 10 + Ziffernwert(*j);
            ziffern += folge;
            nachkomma = static_cast<int>(folge);
            p = k;
        }
    }
    if (p < ende && *p == ',') {
        ++p;
        if (p == ende)
            return false;
        const char* const dezimalen = p;
        for (unsigned d = 0; p < ende && (d = Ziffernwert(*p)) <= 9; ++p)
            mantisse = mantisse * 10 + d;
        ziffern += p - dezimalen;
        // Enough for the exponent: more than 15 digits are refused below.
        nachkomma += static_cast<int>(std::min<std::ptrdiff_t>(p - dezimalen, 16));
    }
    if (p != ende || ziffern > 15)
        return false;
    const double v = static_cast<double>(mantisse) / bytefelder::kZehner[nachkomma];
    wert = negativ ? -v : v;
    return true;
}

// A postal code as written in import files, when it is one of the simple
// forms: digits only (1..5 of them), or a country code of 1..3 letters, "-"
// and digits. laenderCode receives the letters (upper case, packed one byte
// each; 0 without), nummer the number. False for anything else.
Q_ALWAYS_INLINE bool BytePLZ(std::string_view feld, uint32_t& laenderCode, int32_t& nummer)
{
    laenderCode = 0;
    const char* p = feld.data();
    const char* const ende = p + feld.size();
    // Up to four letters are looked at; a fourth makes it no simple code.
    int buchstaben = 0;
    while (p < ende && buchstaben < 4) {
        const auto c = static_cast<unsigned char>(*p);
        if (static_cast<unsigned>((c | 0x20u) - unsigned('a')) >= 26u)
            break;
        laenderCode = (laenderCode << 8) | (c & ~0x20u);
        ++buchstaben;
        ++p;
    }
    if (buchstaben > 0) {
        if (buchstaben > 3 || p == ende || *p != '-')
            return false;
        ++p;
    }
    // The rest: one to five digits (more are no postal code, and could
    // overflow the number).
    if (ende - p < 1 || ende - p > 5)
        return false;
    int32_t z = 0;
    for (; p < ende; ++p) {
        const unsigned d = bytefelder::Ziffernwert(*p);
        if (d > 9)
            return false;
        z = z * 10 + static_cast<int32_t>(d);
    }
    nummer = z;
    return true;
}
