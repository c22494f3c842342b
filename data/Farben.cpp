#include "data/Farben.h"

QString FarbeZuText(uint32_t farbe)
{
    // Hexadecimal digits are BBGGRR; only the lowest six count.
    const QString h = (QStringLiteral("000000") + QString::number(farbe, 16).toUpper()).right(6);
    return h.mid(4, 2) + h.mid(2, 2) + h.left(2);
}

uint32_t TextZuFarbe(const QString& text)
{
    // "#RRGGBB", as web pages and spreadsheets write colours, names the same colour.
    const QString ziffern = text.startsWith(u'#') ? text.mid(1) : text;
    const QString h = (ziffern + QStringLiteral("000000")).left(6);
    const QString bgr = h.mid(4, 2) + h.mid(2, 2) + h.left(2);
    uint32_t wert = 0;
    for (const QChar c : bgr) {
        const char16_t u = c.unicode();
        int ziffer = -1;
        if (u >= u'0' && u <= u'9')
            ziffer = u - u'0';
        else if (u >= u'a' && u <= u'f')
            ziffer = 10 + (u - u'a');
        else if (u >= u'A' && u <= u'F')
            ziffer = 10 + (u - u'A');
        if (ziffer < 0)
            break;
        wert = wert * 16 + static_cast<uint32_t>(ziffer);
    }
    return wert;
}
