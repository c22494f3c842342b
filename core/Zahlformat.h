#pragma once
// Number display in the program's locale (Gebietsschema(): German unless
// another language was chosen) that the map and the legend use.

#include <QString>

// Value text for labels and legends: with d < 1 the value is divided by
// 10^-d and shown without decimals ("#,###,##0"), with d >= 1 with d
// decimals (at most 9); thousands separator "." and decimal comma.
QString WertFormat(double wert, int dezimalstellen);

// A plain number as the German locale shows it without thousands separator
// ("2,5", "20000").
QString ZahlText(double wert);

// The word for a count: the singular for exactly 1 (and -1), else the
// plural ("1 Minute", "0 Minuten", "5 Minuten").
QString Zahlwort(qint64 anzahl, const QString& einzahl, const QString& mehrzahl);

// A value written out in full as a German writes it: thousands grouped with
// ".", decimal comma, never an exponent ("1.000.000.000.000.000", "12,5",
// "0,0001"). Fifteen significant digits, so that the binary noise of sums
// (0.1 + 0.2) does not show; the text reads back through the import's
// number rules.
QString ZahlAusgeschrieben(double wert);

// A number typed by a user: German ("7.931,1", "2,5") or with a decimal
// point ("2.5"). False in ok when it is none.
double ZahlAusText(const QString& text, bool* ok);

// Makes the program's locale (Gebietsschema(), German until a language is
// chosen) the locale of every number and date the program shows without
// naming one (lists, fields, Qt's own widgets). Called at start, before any
// window exists; files keep their own fixed formats.
void DeutschesZahlformatSetzen();
