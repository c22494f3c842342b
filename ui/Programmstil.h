#pragma once
// The look the program gives every window on top of the platform's style.
//
// Rows of lists, trees and tables are as high as their font's whole glyphs:
// many fonts draw the dots of Ä, Ö and Ü above the ascent they report, and
// a row sized from the ascent alone cut them off ("Österreich" read
// "Osterreich").

#include <QProxyStyle>

class QFont;

// Height of a text line that holds every glyph of the font whole, accents
// above capitals and descenders included, centred as item views centre
// their text, with one pixel to spare above and below.
int VolleZeilenhoehe(const QFont& schrift);

class Programmstil : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    QSize sizeFromContents(ContentsType art, const QStyleOption* option, const QSize& inhalt,
                           const QWidget* widget) const override;
    int pixelMetric(PixelMetric mass, const QStyleOption* option, const QWidget* widget) const override;
};

// Puts the program's style over the application's current one and makes
// every dialog as wide as its title needs (ui/Titelbreite.h). Called once
// at the start, after the application object exists.
void ProgrammstilSetzen();
