#include "import/Bytefelder.h"

namespace {

bool Ziffer(char c)
{
    return c >= '0' && c <= '9';
}

bool Leer(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Exact powers of ten up to 10^15.
constexpr double kZehner[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

} // namespace

std::string_view ByteTrimmen(std::string_view feld)
{
    while (!feld.empty() && Leer(feld.front()))
        feld.remove_prefix(1);
    while (!feld.empty() && Leer(feld.back()))
        feld.remove_suffix(1);
    return feld;
}

bool ByteWert(std::string_view feld, double& wert)
{
    if (feld.empty()) {
        wert = 0;
        return true;
    }
    size_t i = 0;
    const size_t n = feld.size();
    const bool negativ = feld[0] == '-';
    if (negativ)
        ++i;
    // Integer part: digits, or groups "d.ddd.ddd" where a "." is followed by
    // exactly three digits and then the end, a "," or another such group.
    uint64_t mantisse = 0;
    int ziffern = 0;
    const size_t anfang = i;
    while (i < n && Ziffer(feld[i])) {
        mantisse = mantisse * 10 + static_cast<uint64_t>(feld[i] - '0');
        ++ziffern;
        ++i;
    }
    const size_t erstGruppe = i - anfang;
    if (erstGruppe == 0)
        return false;
    int nachkomma = 0;
    if (i < n && feld[i] == '.') {
        // Count the digits after the first "." to tell a thousands separator
        // from a decimal point.
        size_t k = i + 1;
        while (k < n && Ziffer(feld[k]))
            ++k;
        const size_t folge = k - i - 1;
        // After a leading zero the "." is a decimal point ("0.750").
        if (folge == 3 && erstGruppe <= 3 && feld[anfang] != '0') {
            // Thousands groups.
            while (i < n && feld[i] == '.') {
                if (i + 4 > n || !Ziffer(feld[i + 1]) || !Ziffer(feld[i + 2]) || !Ziffer(feld[i + 3])
                    || (i + 4 < n && Ziffer(feld[i + 4])))
                    return false;
                for (size_t j = i + 1; j <= i + 3; ++j)
                    mantisse = mantisse * 10 + static_cast<uint64_t>(feld[j] - '0');
                ziffern += 3;
                i += 4;
            }
            if (i < n && feld[i] != ',')
                return false;
        } else {
            // A decimal point, only when nothing else follows.
            if (folge == 0 || k != n)
                return false;
            for (size_t j = i + 1; j < k; ++j) {
                mantisse = mantisse * 10 + static_cast<uint64_t>(feld[j] - '0');
                ++ziffern;
                ++nachkomma;
            }
            i = k;
        }
    }
    if (i < n && feld[i] == ',') {
        ++i;
        if (i == n)
            return false;
        while (i < n && Ziffer(feld[i])) {
            mantisse = mantisse * 10 + static_cast<uint64_t>(feld[i] - '0');
            ++ziffern;
            ++nachkomma;
            ++i;
        }
    }
    if (i != n || ziffern > 15)
        return false;
    const double v = static_cast<double>(mantisse) / kZehner[nachkomma];
    wert = negativ ? -v : v;
    return true;
}

bool BytePLZ(std::string_view feld, uint32_t& laenderCode, int32_t& nummer)
{
    laenderCode = 0;
    size_t i = 0;
    const size_t n = feld.size();
    while (i < n && i < 4 && ((feld[i] >= 'A' && feld[i] <= 'Z') || (feld[i] >= 'a' && feld[i] <= 'z'))) {
        const char gross = feld[i] >= 'a' ? static_cast<char>(feld[i] - 'a' + 'A') : feld[i];
        laenderCode = (laenderCode << 8) | static_cast<unsigned char>(gross);
        ++i;
    }
    if (i > 0) {
        if (i > 3 || i >= n || feld[i] != '-')
            return false;
        ++i;
    }
    const size_t anfang = i;
    int32_t z = 0;
    while (i < n && Ziffer(feld[i])) {
        // More than five digits are no postal code; stopping here also keeps
        // a long run of digits from overflowing the number.
        if (i - anfang == 5)
            return false;
        z = z * 10 + (feld[i] - '0');
        ++i;
    }
    if (i != n || i == anfang)
        return false;
    nummer = z;
    return true;
}
