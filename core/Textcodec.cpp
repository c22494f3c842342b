#include "core/Textcodec.h"

#include <array>

namespace {
// Unicode code points of the bytes 0x80..0x9F.
constexpr std::array<char16_t, 32> kBereich80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char ZeichenNach1252(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<char>(u);
    for (size_t k = 0; k < kBereich80.size(); ++k) {
        if (kBereich80[k] == u)
            return static_cast<char>(0x80 + k);
    }
    return '?';
}
}

QString AusWindows1252(std::string_view bytes)
{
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
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        bytes[i] = ZeichenNach1252(text[i].unicode());
    return bytes;
}

QByteArray FestesFeld(const QString& text, int n)
{
    QByteArray bytes = NachWindows1252(text.left(n));
    if (bytes.size() < n)
        bytes.append(n - bytes.size(), ' ');
    return bytes;
}
