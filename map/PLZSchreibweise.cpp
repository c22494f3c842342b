/*
 * Formats postal codes for display. A country's digit count is read from its first code in the
 * base map's sorted key table. A code is first shown from the base map's text for its hundred,
 * then from its own text, and only then as the number padded with zeros.
 */
#include "map/PLZSchreibweise.h"

#include "map/Grundkarte.h"
#include "map/clsKartenDef.h"

#include <algorithm>

namespace {

bool NurZiffern(const QString& text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

QString MitStellen(int32_t wert, int stellen)
{
    return QStringLiteral("%1").arg(wert, stellen, 10, QLatin1Char('0'));
}

} // namespace

int PLZStellen(const clsGrundkarte& karte, int land)
{
    const int32_t anfang = clsGrundkarte::Schluessel(land, 0);
    // Keys hold the country in key / 100000 and the code in key % 100000. The search starts at
    // entry 1, so entry 0 is never looked at.
    const auto it = std::lower_bound(karte.PLZSchluessel.begin() + 1, karte.PLZSchluessel.end(), anfang);
    if (it == karte.PLZSchluessel.end() || *it / 100000 != land)
        return 5;
    const QString muster = karte.PLZText(land, *it % 100000).trimmed();
    return NurZiffern(muster) ? static_cast<int>(std::min<qsizetype>(muster.size(), 5)) : 5;
}

QString PLZSichtbar(const clsGrundkarte& karte, int land, int32_t plz)
{
    plz = std::clamp<int32_t>(plz, 0, clsGrundkarte::kPLZMax);
    // A hundred written with letters ("W-415XX"): its prefix and the last two digits.
    const QString hundert = karte.PLZText(land, plz - plz % 100).trimmed();
    if (!hundert.isEmpty() && !NurZiffern(hundert))
        return hundert.left(hundert.size() - 2) + MitStellen(plz % 100, 2);
    // The area's own code as the base map writes it, without the padding.
    const QString eigener = karte.PLZText(land, plz).trimmed();
    if (NurZiffern(eigener))
        return eigener;
    return MitStellen(plz, PLZStellen(karte, land));
}

QString PLZMitLand(const clsGrundkarte& karte, const clsKartenDef& laender, int land, int32_t plz)
{
    return laender.BezeichnungKurz(land) + QLatin1Char('-') + PLZSichtbar(karte, land, plz);
}
