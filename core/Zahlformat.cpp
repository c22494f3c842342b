/*
 * Turns numbers into display text and back through the program's locale, Gebietsschema(); display
 * rounding goes through Runden, so halves round to even.
 */
#include "core/Zahlformat.h"

#include "core/Sprache.h"
#include "core/Zahlen.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

QString WertFormat(double wert, int dezimalstellen)
{
    if (dezimalstellen < 1) {
        // Example: d = -3 divides by 1000, so 12345 shows as 12; d = 0 divides by 1; any d below
        // -9 acts as -9.
        const double teiler = std::pow(10.0, -std::max(dezimalstellen, -9));
        // Halves to even like every rounding of the program; adding 0.0 turns -0 into 0.
        return Gebietsschema().toString(Runden(wert / teiler) + 0.0, 'f', 0);
    }
    return Gebietsschema().toString(wert, 'f', std::min(dezimalstellen, 9));
}

void DeutschesZahlformatSetzen()
{
    QLocale::setDefault(Gebietsschema());
}

double ZahlAusText(const QString& text, bool* ok)
{
    const QString t = text.trimmed();
    bool gelesen = false;
    // The locale form is tried first; only if it fails is the C locale's decimal-point form read.
    double wert = Gebietsschema().toDouble(t, &gelesen);
    if (!gelesen)
        wert = QLocale::c().toDouble(t, &gelesen);
    if (ok)
        *ok = gelesen;
    return gelesen ? wert : 0.0;
}

QString ZahlText(double wert)
{
    QLocale l = Gebietsschema();
    l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(wert, 'g', 15);
}

QString Zahlwort(qint64 anzahl, const QString& einzahl, const QString& mehrzahl)
{
    return anzahl == 1 || anzahl == -1 ? einzahl : mehrzahl;
}

QString ZahlAusgeschrieben(double wert)
{
    if (!std::isfinite(wert))
        return Gebietsschema().toString(wert);
    // Reading back the 15-digit text turns 0.1 + 0.2 into 0.3 before the shortest form is written.
    const double gerundet = QString::number(wert, 'g', 15).toDouble();
    // Adding 0.0 turns -0 into 0.
    return Gebietsschema().toString(gerundet + 0.0, 'f', QLocale::FloatingPointShortest);
}
