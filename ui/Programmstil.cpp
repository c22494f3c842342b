#include "ui/Programmstil.h"
#include "ui/Titelbreite.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyleOptionViewItem>
#include <QWidget>
#include <algorithm>

int VolleZeilenhoehe(const QFont& schrift)
{
    // Asked for every row a view lays out: the last font's answer is kept
    // (views ask with one font, row after row).
    static QFont letzteSchrift;
    static int letzteHoehe = -1;
    if (letzteHoehe >= 0 && schrift == letzteSchrift)
        return letzteHoehe;
    const QFontMetrics m(schrift);
    // Accented capitals reach highest, descenders (also of Ç) lowest.
    const QRect tinte = m.boundingRect(QStringLiteral("ÄÖÜÅÉÂÇÑgjpqy|"));
    const int oben = std::max(-tinte.top() - m.ascent(), 0);
    const int unten = std::max(tinte.bottom() + 1 - m.descent(), 0);
    // A view centres the line (ascent + descent) in the row: what sticks out
    // on one side needs its room on both.
    letzteSchrift = schrift;
    letzteHoehe = m.height() + 2 * std::max(oben, unten) + 2;
    return letzteHoehe;
}

QSize Programmstil::sizeFromContents(ContentsType art, const QStyleOption* option, const QSize& inhalt,
                                     const QWidget* widget) const
{
    QSize groesse = QProxyStyle::sizeFromContents(art, option, inhalt, widget);
    if (art == CT_ItemViewItem) {
        if (const auto* eintrag = qstyleoption_cast<const QStyleOptionViewItem*>(option))
            groesse.setHeight(std::max(groesse.height(), VolleZeilenhoehe(eintrag->font)));
    }
    return groesse;
}

int Programmstil::pixelMetric(PixelMetric mass, const QStyleOption* option, const QWidget* widget) const
{
    const int wert = QProxyStyle::pixelMetric(mass, option, widget);
    // The rows of a table: their height comes from the vertical header.
    if (mass == PM_HeaderDefaultSectionSizeVertical)
        return std::max(wert, VolleZeilenhoehe(widget ? widget->font() : QApplication::font()));
    return wert;
}

void ProgrammstilSetzen()
{
    // Every dialog as wide as its title needs.
    TitelwaechterEinsetzen();
    if (dynamic_cast<const Programmstil*>(QApplication::style()))
        return;
    // The application takes ownership; the proxy wraps the style chosen so
    // far (the platform's, or one given with -style).
    QApplication::setStyle(new Programmstil(QApplication::style()->name()));
}
