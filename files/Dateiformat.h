#pragma once
// The small forms shared by the writer and the reader of document files:
// how texts are escaped, how numbers, colours and switches are written and
// read back, and how the file's characters become bytes.
//
// Texts: "<" is doubled; in one-line texts each CR LF becomes "<BR/>".
// Whatever the reader would otherwise change is written as a numeric
// character reference "&#N;": characters outside Windows-1252, blanks and
// line breaks at either end of a text (the reader trims element contents),
// lone CR or LF in one-line texts, ";" in texts that sit in ";"-separated
// fields, and a literal "&#" of the user's text (as "&#38;#").
// Numbers with fractions are written with "." and read with "." or ",".

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>

namespace Dateiformat {

enum class Textart {
    Einzeilig, // CR LF becomes "<BR/>"
    Roh,       // line breaks are written as they are
    Feld,      // one line, and ";" is protected as well (a field of a ";" list)
};

// The content of an element for a text of the user.
QString Text(const QString& text, Textart art);

// Numbers with fractions: the shortest form that reads back to the same
// value, "." as decimal separator, never an exponent; 0 for NaN and infinity.
QString Zahl(double wert);
// Colours: "#" and the upper-case hexadecimal digits without leading zeros
// (red is "#FF"); Hex() without the "#".
QString Farbe(uint32_t farbe);
QString Hex(uint32_t farbe);
QString Schalter(bool an);

// ---- reading ---------------------------------------------------------------
// Numeric value of the start of a text (blanks before it skipped, a sign,
// digits with one decimal separator "." or ",", an exponent); none when the
// text does not start with a number.
std::optional<double> Dezimalwert(QStringView text);
// The same, rounded (halves to even) and limited to [min, max]; the default
// when there is no number.
int64_t Ganzzahl(QStringView text, int64_t min, int64_t max, int64_t vorgabe);
// "1", "-1" and the words for true ("True", "Wahr", any case) are true.
bool Schalterwert(QStringView text);
// "#" and hexadecimal digits, or a plain decimal number; cut to 24 bits.
std::optional<uint32_t> Farbwert(QStringView text);
// Hexadecimal digits alone (the "hex" fields); none when there are none.
std::optional<uint32_t> Hexwert(QStringView text);

// The blanks an element's content is trimmed of.
inline bool IstLeerraum(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

// Turns the references "&#N;" and "&#xH;" back into their characters.
QString ReferenzenAufloesen(const QString& text);

// ---- characters and bytes -----------------------------------------------------
// Windows-1252 bytes; characters the code page lacks become references.
QByteArray Kodieren(const QString& text);
// Windows-1252, or UTF-8 when the bytes start with its byte-order mark or are
// valid UTF-8 with at least one non-ASCII character (a file edited elsewhere).
QString Dekodieren(const QByteArray& bytes);

}
