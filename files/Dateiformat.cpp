/*
 * Turns user texts, numbers, colours and switches into the strings a document file stores, turns
 * those strings back into values, and converts the file's text to bytes and back. The writing side
 * (Text, Zahl, Farbe, Kodieren) produces what the reading side (ReferenzenAufloesen, Dezimalwert
 * and the readers built on it, Dekodieren) undoes. Escapes become numeric references "&#N;", and
 * Kodieren looks characters up in a Windows-1252 table derived from AusWindows1252, the decoder
 * Dekodieren falls back to. The table is built on the first call to Codetabelle and is only read
 * afterwards.
 */
#include "files/Dateiformat.h"

#include "core/Textcodec.h"
#include "core/Zahlen.h"

#include <QLocale>
#include <QStringDecoder>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <memory>
#include <string>

namespace Dateiformat {

namespace {

// Always the decimal form: a blank becomes "&#32;" and a line feed "&#10;".
void Referenz(QString& ziel, char32_t zeichen)
{
    ziel += QStringLiteral("&#%1;").arg(static_cast<uint32_t>(zeichen));
}


// Byte of each UTF-16 unit in Windows-1252, plus one; 0 where the code page
// has no byte for it. Built from the program's own decoder, so that writing
// and reading can never disagree.
const std::array<uint8_t, 0x10000>& Codetabelle()
{
    // The 64 KiB table lives on the heap and is filled by the lambda; a function-local static runs
    // it on the first call only.
    static const std::unique_ptr<std::array<uint8_t, 0x10000>> tabelle = [] {
        auto t = std::make_unique<std::array<uint8_t, 0x10000>>();
        t->fill(0);
        // One string holding the bytes 0 to 255 in order, decoded in one go; the loop below reads
        // zeichen[b] as the character of byte b.
        std::string alle(256, '\0');
        for (int b = 0; b < 256; ++b)
            alle[static_cast<size_t>(b)] = static_cast<char>(b);
        const QString zeichen = AusWindows1252(std::string_view(alle));
        // Going downwards, a lower byte overwrites a higher one that decodes to the same unit, so
        // the lowest byte wins. The stored b + 1 keeps byte 0 apart from the 0 that means no byte.
        for (int b = 255; b >= 0; --b)
            (*t)[zeichen[b].unicode()] = static_cast<uint8_t>(b + 1);
        return t;
    }();
    return *tabelle;
}

}

// For example "  a;b" as Feld gives "&#32;&#32;a&#59;b", and "x<y" gives "x<<y". A text made only
// of blanks is written wholly as references by the first loop.
QString Text(const QString& text, Textart art)
{
    const qsizetype n = text.size();
    // Blanks and line breaks at either end would be trimmed by the reader.
    qsizetype anfang = 0;
    while (anfang < n && IstLeerraum(text[anfang]))
        ++anfang;
    qsizetype ende = n;
    while (ende > anfang && IstLeerraum(text[ende - 1]))
        --ende;

    QString aus;
    aus.reserve(n + 8);
    for (qsizetype i = 0; i < anfang; ++i)
        Referenz(aus, text[i].unicode());
    // Einzeilig and Feld both count as one-line; only Roh keeps its line breaks as they are.
    const bool einzeilig = art != Textart::Roh;
    for (qsizetype i = anfang; i < ende; ++i) {
        const QChar c = text[i];
        if (c == u'<') {
            aus += QLatin1String("<<");
        } else if (c == u'&' && i + 1 < n && text[i + 1] == u'#') {
            // Only the "&" is replaced; the "#" is copied in the next round, giving "&#38;#",
            // which ReferenzenAufloesen turns back into "&#".
            aus += QLatin1String("&#38;");
        } else if (einzeilig && c == u'\r' && i + 1 < ende && text[i + 1] == u'\n') {
            aus += QLatin1String("<BR/>");
            // The LF of the pair is consumed together with its CR.
            ++i;
        } else if (einzeilig && (c == u'\r' || c == u'\n')) {
            // A CR without a following LF, or an LF on its own.
            Referenz(aus, c.unicode());
        } else if (art == Textart::Feld && c == u';') {
            Referenz(aus, c.unicode());
        } else {
            aus += c;
        }
    }
    for (qsizetype i = ende; i < n; ++i)
        Referenz(aus, text[i].unicode());
    return aus;
}

QString Zahl(double wert)
{
    // NaN and both infinities are written as "0".
    if (!std::isfinite(wert))
        return QStringLiteral("0");
    // Adding 0.0 turns -0 into 0.
    return QString::number(wert + 0.0, 'f', QLocale::FloatingPointShortest);
}

QString Hex(uint32_t farbe)
{
    // No padding: 255 gives "FF" and 0 gives "0".
    return QString::number(farbe, 16).toUpper();
}

QString Farbe(uint32_t farbe)
{
    return QLatin1Char('#') + Hex(farbe);
}

QString Schalter(bool an)
{
    return an ? QStringLiteral("1") : QStringLiteral("0");
}

// Builds a plain ASCII copy of the number for std::from_chars: "  -1,5e3x" becomes "-1.5e3" and
// reads as -1500.
std::optional<double> Dezimalwert(QStringView text)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && IstLeerraum(text[i]))
        ++i;
    std::string zahl;
    // A "+" is dropped because std::from_chars does not accept a leading plus sign.
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            zahl.push_back('-');
        ++i;
    }
    bool trenner = false;
    bool ziffern = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            // Very long digit runs add nothing to a double but memory: more
            // than 400 whole digits overflow anyway, further decimals are dropped.
            if (zahl.size() < 400)
                zahl.push_back(static_cast<char>(c.unicode()));
            else if (!trenner)
                return std::nullopt;
            ziffern = true;
        } else if ((c == u'.' || c == u',') && !trenner) {
            // Both separators become ".", the only one std::from_chars reads; a second separator
            // ends the number, so "1.2.3" reads 1.2.
            zahl.push_back('.');
            trenner = true;
        } else {
            break;
        }
    }
    // A sign or separator alone is no number.
    if (!ziffern)
        return std::nullopt;
    // The exponent counts only with digits: "2e" and "2e-" both read 2.
    if (i < n && (text[i] == u'E' || text[i] == u'e')) {
        std::string exponent = "e";
        qsizetype j = i + 1;
        if (j < n && (text[j] == u'+' || text[j] == u'-'))
            exponent.push_back(static_cast<char>(text[j++].unicode()));
        bool expZiffern = false;
        // At most eight characters including "e" and the sign; an exponent that is still too large
        // fails in std::from_chars.
        while (j < n && text[j] >= u'0' && text[j] <= u'9' && exponent.size() < 8) {
            exponent.push_back(static_cast<char>(text[j++].unicode()));
            expZiffern = true;
        }
        if (expZiffern)
            zahl += exponent;
    }
    double wert = 0;
    const auto [ende, fehler] = std::from_chars(zahl.data(), zahl.data() + zahl.size(), wert);
    // Out-of-range results give an error from std::from_chars and thus none.
    if (fehler != std::errc() || !std::isfinite(wert))
        return std::nullopt;
    (void)ende;
    return wert;
}

int64_t Ganzzahl(QStringView text, int64_t min, int64_t max, int64_t vorgabe)
{
    const std::optional<double> w = Dezimalwert(text);
    if (!w)
        return vorgabe;
    // Rounded before the limits are applied: "7,5" with [0, 5] gives 5. Only text without a number
    // gives the default.
    const double r = Runden(*w);
    if (r <= static_cast<double>(min))
        return min;
    if (r >= static_cast<double>(max))
        return max;
    return static_cast<int64_t>(r);
}

bool Schalterwert(QStringView text)
{
    const QStringView t = text.trimmed();
    // Besides these words, any leading non-zero number is true: "-1" is true, "0,0" and "ja" are
    // false.
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
        || t.compare(QLatin1String("wahr"), Qt::CaseInsensitive) == 0)
        return true;
    const std::optional<double> w = Dezimalwert(t);
    return w && *w != 0;
}

std::optional<uint32_t> Hexwert(QStringView text)
{
    QStringView t = text.trimmed();
    if (t.startsWith(u'#'))
        t = t.mid(1);
    // A 64-bit sum saturating at 0xFFFFFFFF cannot overflow however long the digit run.
    uint64_t wert = 0;
    qsizetype i = 0;
    for (; i < t.size(); ++i) {
        const int z = HexZiffer(t[i]);
        if (z < 0)
            break;
        // Beyond eight digits the value only grows; keep it bounded.
        wert = std::min<uint64_t>(wert * 16 + static_cast<uint64_t>(z), 0xFFFFFFFFull);
    }
    if (i == 0)
        return std::nullopt;
    // Only the lower 24 bits survive: "1FF00FF" gives 0xFF00FF, and nine or more digits saturate
    // to 0xFFFFFF.
    return static_cast<uint32_t>(wert & 0xFFFFFFu);
}

std::optional<uint32_t> Farbwert(QStringView text)
{
    const QStringView t = text.trimmed();
    if (t.startsWith(u'#'))
        return Hexwert(t);
    const std::optional<double> w = Dezimalwert(t);
    if (!w)
        return std::nullopt;
    // Decimal colours are rounded and limited: "-5" gives 0 and "20000000" gives 16777215.
    return static_cast<uint32_t>(std::clamp(Runden(*w), 0.0, 16777215.0));
}

QString ReferenzenAufloesen(const QString& text)
{
    // Without any "&#" the text is returned as it is.
    qsizetype start = text.indexOf(QLatin1String("&#"));
    if (start < 0)
        return text;
    QString aus;
    aus.reserve(text.size());
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (start >= 0) {
        aus += QStringView(text).mid(i, start - i);
        qsizetype j = start + 2;
        const bool hex = j < n && (text[j] == u'x' || text[j] == u'X');
        if (hex)
            ++j;
        uint32_t wert = 0;
        const qsizetype ziffernAnfang = j;
        // At most eight digits, so the value fits in 32 bits before the range check.
        while (j < n && j - ziffernAnfang < 8) {
            const int z = HexZiffer(text[j]);
            if (z < 0 || (!hex && z > 9))
                break;
            wert = wert * (hex ? 16 : 10) + static_cast<uint32_t>(z);
            ++j;
        }
        // Needs at least one digit, a closing ";", and a code point from 1 to 0x10FFFF outside the
        // surrogate range.
        const bool gueltig = j > ziffernAnfang && j < n && text[j] == u';' && wert > 0 && wert <= 0x10FFFF
                             && !(wert >= 0xD800 && wert <= 0xDFFF);
        if (gueltig) {
            const char32_t zeichen = wert;
            aus += QString::fromUcs4(&zeichen, 1);
            i = j + 1;
        } else {
            // Otherwise the "&#" is kept literally and the scan resumes after it, so "&#x;" or
            // "&#12" stay as they are.
            aus += QLatin1String("&#");
            i = start + 2;
        }
        // The search runs in the input, so resolved characters are never scanned again:
        // "&#38;#51;" gives "&#51;".
        start = text.indexOf(QLatin1String("&#"), i);
    }
    aus += QStringView(text).mid(i);
    return aus;
}

QByteArray Kodieren(const QString& text)
{
    const auto& tabelle = Codetabelle();
    QByteArray aus;
    aus.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        // Characters in the code page become their single byte.
        if (const uint8_t b = tabelle[u]; b != 0) {
            aus.append(static_cast<char>(b - 1));
            continue;
        }
        char32_t zeichen = u;
        // A surrogate pair becomes one reference to the whole code point, so U+1F600 is written as
        // "&#128512;".
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            zeichen = QChar::surrogateToUcs4(u, text[i + 1].unicode());
            ++i;
        } else if (QChar::isSurrogate(u)) {
            zeichen = 0xFFFD; // half a pair carries no character
        }
        aus.append("&#").append(QByteArray::number(static_cast<uint32_t>(zeichen))).append(';');
    }
    return aus;
}

QString Dekodieren(const QByteArray& bytes)
{
    // With the UTF-8 byte-order mark, the rest is UTF-8 whatever it contains.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    // Pure ASCII reads the same in UTF-8 and Windows-1252 and goes straight to the fallback.
    const bool nurAscii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
    if (!nurAscii) {
        // Decoding the whole array in one call lets hasError report any invalid sequence.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8.decode(bytes);
        if (!utf8.hasError())
            return text;
    }
    // Windows-1252 for ASCII-only bytes and for anything that is not valid UTF-8.
    return AusWindows1252(bytes);
}

}
