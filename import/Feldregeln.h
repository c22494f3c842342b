#pragma once
// Rules for single fields of an import row, the same for text files and
// spreadsheets: numbers as people write them, the value with a trailing
// unit, box alignment, line breaks and the memo marker of flag texts.

#include <QString>
#include <cstdint>

// A field is a number when it is one as written in German or English:
// optional sign, digits, one decimal separator ("," or "."), thousands
// separators in groups of three ("1.234,5", "1,234.5"), an exponent. A
// single "." followed by exactly three digits groups thousands, as German
// users and their spreadsheets write them ("45.000" is forty-five thousand);
// before other than three digits, after a leading zero or with an exponent
// it is a decimal point ("12.5", "0.750", "1.234E2"). Swiss numbers group
// thousands with an apostrophe, straight or typographic, and then have "."
// (or ",") as decimal mark ("1'234.50", "1’234’567"). Blanks around the
// number are allowed, nothing else.
bool ImportZahl(const QString& feld, double& wert);

// The value of a value field: its number; else an amount with a currency
// sign or code before or after it (€, EUR, CHF, Fr., SFr.; "-€ 5", "€ -5",
// "CHF 1'234.50", "12,50 EUR", "5.– Fr."); else the number without its last
// character (a unit such as "%"); else nothing.
bool ImportWert(const QString& feld, double& wert);

// A colour field of a flag or territory file: "#RRGGBB" as web tools,
// spreadsheets and our own exports write it, its short form "#RGB", or the
// bare hexadecimal digits RRGGBB of older exports (one to six digits, a short
// one padded with zeros on the right: "FF" is red). Letters in either case,
// blanks around allowed. False for anything else ("4E+41", "blau", "#12345"),
// leaving farbe as it was. The value is red + 256 * green + 65536 * blue.
bool ImportFarbe(const QString& feld, uint32_t& farbe);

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
