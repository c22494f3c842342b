/*
 * Converts between QString and Windows-1252 through one 32-entry table for the bytes 0x80..0x9F.
 * Every other byte maps to the code point of the same number. KodierungErkennen guesses the
 * encoding of foreign text from a byte-order mark or by validating UTF-8, and FremdtextDekodieren
 * decodes with its answer. TextdateiKodieren chooses between Windows-1252 and UTF-8 with a mark
 * for writing.
 */
#include "core/Textcodec.h"

#include <QStringDecoder>

#include <array>
#include <cstdint>
#include <cstring>

namespace {
// Unicode code points of the bytes 0x80..0x9F.
constexpr std::array<char16_t, 32> kBereich80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Length of the valid UTF-8 sequence at p (1..4), 0 when invalid.
int Utf8Folge(const unsigned char* p, size_t rest)
{
    const unsigned char b = p[0];
    if (b < 0x80)
        return 1;
    int n = 0;
    uint32_t cp = 0;
    // The lead bytes 0xC0, 0xC1 and 0xF5 up are rejected here because they could only begin
    // overlong forms or values beyond Unicode.
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
        cp = b & 0x1Fu;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        cp = b & 0x0Fu;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        cp = b & 0x07u;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the data is invalid, for example 0xE2 as the last byte.
    if (rest < static_cast<size_t>(n))
        return 0;
    for (int i = 1; i < n; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: C3 A4 gives 0x03, then (0x03 << 6) | 0x24 = 0xE4.
        cp = (cp << 6) | (p[i] & 0x3Fu);
    }
    // Overlong forms, surrogates and code points beyond Unicode are invalid.
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

// The byte of a character in Windows-1252; -1 when the code page has none.
int Byte1252(char16_t u)
{
    // ASCII and 0xA0..0xFF have the same number in both.
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (size_t k = 0; k < kBereich80.size(); ++k) {
        if (kBereich80[k] == u)
            return static_cast<int>(0x80 + k);
    }
    return -1;
}

char ZeichenNach1252(char16_t u)
{
    const int b = Byte1252(u);
    return b < 0 ? '?' : static_cast<char>(b);
}
}

bool InWindows1252Darstellbar(const QString& text)
{
    for (const QChar c : text) {
        if (Byte1252(c.unicode()) < 0)
            return false;
    }
    return true;
}

QByteArray TextdateiKodieren(const QString& text)
{
    if (InWindows1252Darstellbar(text))
        return NachWindows1252(text);
    // The UTF-8 byte-order mark goes in front of the text.
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

QString AusWindows1252(std::string_view bytes)
{
    // One QChar per byte, so the text is as long as the data and every position is written below.
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* ziel = text.data();
    for (size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        ziel[i] = QChar(b >= 0x80 && b < 0xA0 ? kBereich80[b - 0x80] : static_cast<char16_t>(b));
    }
    return text;
}

QByteArray NachWindows1252(const QString& text)
{
    // One byte per UTF-16 unit, so a character outside the Basic Multilingual Plane becomes two
    // "?".
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        bytes[i] = ZeichenNach1252(text[i].unicode());
    return bytes;
}

QByteArray FestesFeld(const QString& text, int n)
{
    // left counts UTF-16 units and each unit becomes one byte, so the result is at most n bytes
    // long. For example, "Ab" with n = 4 gives "Ab" plus two blanks.
    QByteArray bytes = NachWindows1252(text.left(n));
    if (bytes.size() < n)
        bytes.append(n - bytes.size(), ' ');
    return bytes;
}

Textkodierung KodierungErkennen(std::string_view bytes, int& bomLaenge)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    bomLaenge = 0;
    if (n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) {
        bomLaenge = 3;
        return Textkodierung::Utf8;
    }
    if (n >= 2 && p[0] == 0xFF && p[1] == 0xFE) {
        bomLaenge = 2;
        return Textkodierung::Utf16LE;
    }
    if (n >= 2 && p[0] == 0xFE && p[1] == 0xFF) {
        bomLaenge = 2;
        return Textkodierung::Utf16BE;
    }
    // Pure ASCII leaves this false and is reported as Windows-1252, which encodes ASCII the same
    // way.
    bool nichtAscii = false;
    size_t i = 0;
    while (i < n) {
        // Thirty-two or eight ASCII bytes at a time.
        if (i + 32 <= n) {
            uint64_t teile[4];
            std::memcpy(teile, p + i, sizeof teile);
            // The mask tests the high bit of every byte; when none is set, all 32 bytes are
            // skipped.
            if (((teile[0] | teile[1] | teile[2] | teile[3]) & 0x8080808080808080ull) == 0) {
                i += 32;
                continue;
            }
        }
        if (i + 8 <= n) {
            uint64_t acht = 0;
            std::memcpy(&acht, p + i, 8);
            if ((acht & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        const int f = Utf8Folge(p + i, n - i);
        // The first invalid sequence decides Windows-1252 for the whole text, even after valid
        // UTF-8.
        if (f == 0)
            return Textkodierung::Windows1252;
        nichtAscii = true;
        i += static_cast<size_t>(f);
    }
    return nichtAscii ? Textkodierung::Utf8 : Textkodierung::Windows1252;
}

QString FremdtextDekodieren(const QByteArray& bytes)
{
    int bom = 0;
    const std::string_view roh(bytes.constData(), static_cast<size_t>(bytes.size()));
    const Textkodierung art = KodierungErkennen(roh, bom);
    // With no mark, bom is 0 and all the bytes are kept.
    const QByteArray rest = bytes.mid(bom);
    switch (art) {
    case Textkodierung::Utf8:
        return QString::fromUtf8(rest);
    case Textkodierung::Utf16LE:
        return QStringDecoder(QStringDecoder::Utf16LE).decode(rest);
    case Textkodierung::Utf16BE:
        return QStringDecoder(QStringDecoder::Utf16BE).decode(rest);
    case Textkodierung::Windows1252:
        break;
    }
    // Windows-1252 is the only case that reaches this line.
    return AusWindows1252(rest);
}
