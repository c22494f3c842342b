/*
 * Parses one territory line of a plan into a Plangebiet. The XML element's content is split at
 * ";": the last four fields are number, colour and the two coordinates, and everything before them
 * is the text, which is cut at "#" to give the name.
 */
#include "store/Plangebiete.h"

#include "core/Textcodec.h"
#include "files/Dateiformat.h"
#include "files/clsXML.h"
#include "territories/clsGebiete.h"

#include <QStringList>

std::optional<Plangebiet> PlangebietLesen(const QByteArray& zeile)
{
    clsXML xml;
    xml.LiesText(AusWindows1252(zeile));
    const int wurzel = xml.Wurzel();
    if (xml.Zustand() != clsXML::Status::Gelesen || xml.Name(wurzel) != clsXML::Gross(u"Gebiet"))
        return std::nullopt;
    // text;Nr;colour;X;Y: the text may hold ";" itself.
    const QStringList f = xml.Inhalt(wurzel).split(u';');
    if (f.size() < 5)
        return std::nullopt;
    bool ok = false;
    Plangebiet g;
    // Fields are counted from the right. For "A;B;7;FF;10;20", f has 6 items, so Nr is f[2] = 7
    // and the text is "A;B".
    g.Nr = f[f.size() - 4].trimmed().toInt(&ok);
    // A number that does not parse, or is 0 or below, means the line is no territory line.
    if (!ok || g.Nr < 1)
        return std::nullopt;
    const QString text = f.mid(0, f.size() - 4).join(u';');
    const qsizetype raute = text.indexOf(u'#');
    g.Name = clsGebiet::TextAnzeigen(raute < 0 ? text : text.left(raute));
    // As the reader: a colour it cannot read is white.
    const uint32_t farbe = Dateiformat::Hexwert(f[f.size() - 3]).value_or(0xFFFFFFu);
    // The value's low byte is written first as red. For 0x0000FF this gives "#ff0000", and for the
    // default 0xFFFFFF it gives "#ffffff".
    g.Farbe = QStringLiteral("#%1%2%3")
                  .arg(farbe & 0xFF, 2, 16, QLatin1Char('0'))
                  .arg((farbe >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
                  .arg((farbe >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
    return g;
}
