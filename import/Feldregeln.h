#pragma once
// Rules for single fields of an import row, the same for text files and
// spreadsheets: numbers as people write them, the value with a trailing
// unit, box alignment, line breaks and the memo marker of flag texts.

#include <QString>
#include <cstdint>

// A field is a number when it is one as written in German or English:
// optional sign, digits, one decimal separator ("," or "."), thousands
// separators in groups of three ("1.234,5", "1,234.5"), an exponent. A
// single "." between one to three digits and exactly three digits is a
// thousands separator ("45.000" is 45000); any other single "." is a decimal
// point ("12.5" is twelve and a half). Blanks around the number are allowed,
// nothing else.
bool ImportZahl(const QString& feld, double& wert);

// The value of a value field: its number; else the number without its last
// character (a unit such as "%" or "€"); else nothing.
bool ImportWert(const QString& feld, double& wert);

// "LINKS" 0, "ZENTRIERT" 1, "RECHTS" 2 (any case, blanks around allowed);
// any other text keeps vorgabe.
int16_t ImportAusrichtung(const QString& feld, int16_t vorgabe);

// Every "<BR/>" (any case) and every line feed without carriage return
// becomes CR LF.
QString ImportZeilenumbrueche(const QString& text);

// A flag text split at its first "<MEMO/>" (any case): the text before it
// without a line break at its end, the memo after it without a line break at
// its start. Without the marker the memo is empty and hatMemo false.
struct ImportFahnentext
{
    QString Text;
    QString Memo;
    bool HatMemo = false;
};
ImportFahnentext ImportMemoTrennen(const QString& text);

// A field without the double quotes around it (both must be there).
QString ImportOhneAnfuehrungszeichen(const QString& feld);
