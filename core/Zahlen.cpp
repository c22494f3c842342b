/*
 * Supplies the program's shared number rules: digit values, round-half-even rounding with an int32
 * clamp, a floor, a fit scale and a text-to-number parser. NumWert copies the accepted characters
 * into a plain ASCII number text for std::from_chars, and NumWertInt passes that result through
 * RundenInt, so text values round like computed ones.
 */
#include "core/Zahlen.h"

#include <algorithm>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <limits>

int HexZiffer(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return 10 + (u - u'a');
    if (u >= u'A' && u <= u'F')
        return 10 + (u - u'A');
    return -1;
}

double Runden(double x)
{
    // std::nearbyint honours the current rounding mode, which is
    // round-to-nearest-even unless someone changed it.
    return std::nearbyint(x);
}

// NaN gives 0; a value that rounds to or past an int32 limit gives that limit (3e9 gives
// 2147483647), so the cast below never sees an out-of-range value.
int32_t RundenInt(double x)
{
    if (std::isnan(x))
        return 0;
    const double r = Runden(x);
    if (r >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (r <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

double Ganzzahl(double x)
{
    return std::floor(x);
}

// Taking the smaller scale makes both axes fit: an 800 x 600 frame and an extent of 400 x 100 give
// min(2, 6) = 2. A zero or negative extent on either axis gives 0 before any division.
double Einpassung(double breite, double hoehe, double dX, double dY)
{
    if (dX <= 0 || dY <= 0)
        return 0.0;
    return std::min(breite / dX, hoehe / dY);
}

namespace {
bool IstLeer(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

}

double NumWert(const QString& text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    auto ueberspringen = [&] {
        while (i < n && IstLeer(text[i]))
            ++i;
    };
    ueberspringen();
    if (i >= n)
        return 0.0;

    // Hexadecimal and octal forms (&H1F, &O17).
    if (text[i] == u'&' && i + 1 < n) {
        const QChar art = text[i + 1].toUpper();
        int basis = art == u'H' ? 16 : (art == u'O' ? 8 : 0);
        if (basis != 0) {
            i += 2;
            qint64 wert = 0;
            bool eine = false;
            // Digits stop being taken once the value passes 0xFFFFFFFF, so the qint64 cannot
            // overflow however long the text is; "&H" with no digit gives 0.
            for (; i < n && wert <= 0xFFFFFFFFLL; ++i) {
                const int ziffer = HexZiffer(text[i]);
                if (ziffer < 0 || ziffer >= basis)
                    break;
                wert = wert * basis + ziffer;
                eine = true;
            }
            return eine ? static_cast<double>(wert) : 0.0;
        }
    }

    std::string zahl;
    zahl.reserve(32);
    if (text[i] == u'+' || text[i] == u'-') {
        if (text[i] == u'-')
            zahl.push_back('-');
        ++i;
    }
    bool punkt = false;
    bool ziffern = false;
    // Blanks are skipped anywhere in the mantissa, even after the sign, so " 1 0 1" collects
    // "101"; a second point ends the number, so "1.2.3" gives 1.2.
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (IstLeer(c))
            continue;
        if (c >= u'0' && c <= u'9') {
            zahl.push_back(static_cast<char>(c.unicode()));
            ziffern = true;
        } else if (c == u'.' && !punkt) {
            zahl.push_back('.');
            punkt = true;
        } else {
            break;
        }
    }
    if (!ziffern)
        return 0.0;
    // Exponent: only taken when digits follow.
    if (i < n && (text[i] == u'E' || text[i] == u'e' || text[i] == u'D' || text[i] == u'd')) {
        qsizetype j = i + 1;
        std::string exp = "e";
        if (j < n && (text[j] == u'+' || text[j] == u'-')) {
            exp.push_back(static_cast<char>(text[j].unicode()));
            ++j;
        }
        bool expZiffern = false;
        while (j < n && text[j] >= u'0' && text[j] <= u'9') {
            exp.push_back(static_cast<char>(text[j].unicode()));
            expZiffern = true;
            ++j;
        }
        if (expZiffern)
            zahl += exp;
    }
    // from_chars ignores the process locale (strtod would read "1.5" as 1
    // under a German locale).
    double wert = 0.0;
    const auto [ende, fehler] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert);
    (void)ende;
    // A value outside the range of a double, such as "1E400", gives 0.
    if (fehler == std::errc::result_out_of_range)
        return 0.0;
    return std::isfinite(wert) ? wert : 0.0;
}

int32_t NumWertInt(const QString& text)
{
    return RundenInt(NumWert(text));
}
