#pragma once
// The document as a web page: the picture of the drawing surface and an
// XHTML file that shows it with an image map. Every flag and every territory
// outline becomes a polygon whose tooltip is its text and whose link is its
// web address. Flags come first, then territories, smallest outline first,
// so that a browser (which takes the first matching area) prefers flags and
// enclosed territories.
//
// All text that goes into the page is escaped, and only web and mail
// addresses (http, https, mailto) become links.

#include <QSize>
#include <QString>

class clsDokument;

// The page title of an HTML file: its name without folder and extension.
QString HtmlTitel(const QString& dateiname);

// The picture file that belongs to an HTML file: same folder and name, ".bmp".
QString HtmlBilddatei(const QString& dateiname);

// A text made safe for an XHTML attribute or element: markup characters as
// entities, everything outside ASCII as a character reference.
QString HtmlText(const QString& text);

// The link of a web address as the page writes it: an address without
// "://" gets "http://" (a mail address "mailto:..." stays); characters
// outside ASCII become their UTF-8 bytes, percent-encoded; empty when the
// address is empty or uses any scheme but http, https and mailto.
QString HtmlLink(const QString& adresse);

// Writes the HTML file for a drawing surface of the given size at the given
// display zoom (the picture itself is written by the caller). Outline rings
// that a browser could not hit are left out of the image map: fewer than
// three distinct corners, no area, or thinner than a pixel. False, after
// telling the user, when the file cannot be created or written; an
// existing page then stays as it was (see Exportdatei.h).
bool SaveHTML(clsDokument& dok, QSize flaeche, const QString& dateiname, double zoom);
