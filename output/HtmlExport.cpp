#include "output/HtmlExport.h"

#include "document/Programmumgebung.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "document/clsKarten.h"
#include "document/clsView.h"
#include "flags/clsFahnen.h"
#include "output/Exportdatei.h"
#include "render/QtZeichenflaeche.h"
#include "render/Skalierung.h"
#include "territories/clsGebiete.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// The name without an extension of up to four letters (".htm", ".html").
QString OhneEndung(const QString& name)
{
    const qsizetype punkt = name.lastIndexOf(QLatin1Char('.'));
    return punkt >= 0 && punkt >= name.size() - 5 ? name.left(punkt) : name;
}

struct Bildeintrag
{
    // Area of the ring's pixel box; 0 when the ring yields no usable area.
    // Sorted as a number: boxes of eight digits and more (zoomed in) must
    // still come after the small ones.
    qlonglong Flaeche = 0;
    QString Text;
    QString Url;
    QString Punkte;
    friend bool operator<(const Bildeintrag& a, const Bildeintrag& b)
    {
        return std::tie(a.Flaeche, a.Text, a.Url, a.Punkte) < std::tie(b.Flaeche, b.Text, b.Url, b.Punkte);
    }
};

// The rings of one territory's outline segments, in pixels.
std::vector<std::vector<QPoint>> Ringe(std::vector<Grenzsegment> segmente, const Skalierung& s)
{
    std::vector<std::vector<QPoint>> ringe;
    while (!segmente.empty()) {
        std::vector<QPoint> ring;
        const Grenzsegment erstes = segmente.front();
        segmente.front() = segmente.back();
        segmente.pop_back();
        QPoint anfang(erstes.x1, erstes.y1);
        QPoint letzter(erstes.x2, erstes.y2);
        std::vector<QPoint> punkte{anfang, letzter};
        while (letzter != anfang) {
            bool gefunden = false;
            for (size_t i = 0; i < segmente.size(); ++i) {
                const Grenzsegment& g = segmente[i];
                if (QPoint(g.x1, g.y1) == letzter)
                    letzter = QPoint(g.x2, g.y2);
                else if (QPoint(g.x2, g.y2) == letzter)
                    letzter = QPoint(g.x1, g.y1);
                else
                    continue;
                punkte.push_back(letzter);
                segmente[i] = segmente.back();
                segmente.pop_back();
                gefunden = true;
                break;
            }
            // An open chain ends the ring.
            if (!gefunden)
                break;
        }
        for (const QPoint& p : punkte)
            ring.push_back(s.Punkt(p.x(), p.y()));
        ringe.push_back(std::move(ring));
    }
    return ringe;
}

// Whether a browser can hit the polygon: at least three distinct corners
// and, as twice its area over its perimeter, at least a pixel thick. A
// polygon on a line has no area and is invalid; a sliver one pixel wide
// cannot be clicked.
bool KlickbaresVieleck(const std::vector<QPoint>& punkte)
{
    std::vector<QPoint> verschieden = punkte;
    std::sort(verschieden.begin(), verschieden.end(),
              [](const QPoint& a, const QPoint& b) { return std::pair(a.x(), a.y()) < std::pair(b.x(), b.y()); });
    if (std::unique(verschieden.begin(), verschieden.end()) - verschieden.begin() < 3)
        return false;
    double flaeche = 0;
    double umfang = 0;
    for (size_t i = 0; i < punkte.size(); ++i) {
        const QPoint& a = punkte[i];
        const QPoint& b = punkte[(i + 1) % punkte.size()];
        flaeche += static_cast<double>(a.x()) * b.y() - static_cast<double>(b.x()) * a.y();
        umfang += std::hypot(b.x() - a.x(), b.y() - a.y());
    }
    flaeche = std::abs(flaeche) / 2;
    return umfang > 0 && 2 * flaeche / umfang >= 1.0;
}

// The entry of one ring, with the area 0 when it yields no usable area.
Bildeintrag Ringeintrag(const std::vector<QPoint>& ring, QSize flaeche, const clsGebiet& gebiet)
{
    Bildeintrag e;
    if (ring.empty())
        return e;
    int minX = ring[0].x(), maxX = minX, minY = ring[0].y(), maxY = minY;
    for (const QPoint& p : ring) {
        minX = std::min(minX, p.x());
        maxX = std::max(maxX, p.x());
        minY = std::min(minY, p.y());
        maxY = std::max(maxY, p.y());
    }
    if (!(maxX > 0 && minX < flaeche.width() && maxY > 0 && minY < flaeche.height()))
        return e;
    const int bw = maxX - minX;
    const int bh = maxY - minY;
    const double schrittX = std::max(bw / 40.0, 4.0);
    const double schrittY = std::max(bh / 40.0, 4.0);
    QPoint zuletzt(-1000, -1000);
    std::vector<QPoint> geschrieben;
    for (size_t i = 0; i + 1 < ring.size(); ++i) {
        const QPoint& p = ring[i];
        if (std::abs(p.x() - zuletzt.x()) > schrittX || std::abs(p.y() - zuletzt.y()) > schrittY) {
            geschrieben.push_back(p);
            zuletzt = p;
        }
    }
    if (!KlickbaresVieleck(geschrieben))
        return e;
    QString punkte;
    for (const QPoint& p : geschrieben)
        punkte += QStringLiteral("%1,%2,").arg(p.x()).arg(p.y());
    punkte.chop(1);
    e.Flaeche = static_cast<qlonglong>(bw) * bh;
    e.Text = gebiet.Text();
    e.Url = gebiet.URL();
    e.Punkte = punkte;
    return e;
}

QString Flaechenzeile(const QString& punkte, const QString& adresse, const QString& text)
{
    const QString link = HtmlLink(adresse);
    const QString t = HtmlText(text);
    return QStringLiteral("      <area shape=\"poly\" coords=\"") + punkte + QLatin1Char('"')
           + (link.isEmpty() ? QString() : QStringLiteral(" href=\"") + HtmlText(link) + QLatin1Char('"'))
           + QStringLiteral(" alt=\"") + t + QStringLiteral("\" title=\"") + t + QStringLiteral("\"/>");
}

} // namespace

QString HtmlTitel(const QString& dateiname)
{
    return OhneEndung(QFileInfo(dateiname).fileName());
}

QString HtmlBilddatei(const QString& dateiname)
{
    const QFileInfo info(dateiname);
    return info.dir().filePath(OhneEndung(info.fileName()) + QStringLiteral(".bmp"));
}

QString HtmlText(const QString& text)
{
    QString aus;
    aus.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character beyond the first plane (an emoji) is one reference, not two halves.
        char32_t u = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            u = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        switch (u) {
        case '&':
            aus += QStringLiteral("&amp;");
            break;
        case '<':
            aus += QStringLiteral("&lt;");
            break;
        case '>':
            aus += QStringLiteral("&gt;");
            break;
        case '"':
            aus += QStringLiteral("&quot;");
            break;
        case '\'':
            aus += QStringLiteral("&#39;");
            break;
        default:
            // Control characters (and halves of a pair, and the two
            // non-characters) have no place in a name or title, and XML
            // refuses even their references: left out. Tab and line breaks stay.
            if ((u < 32 && u != '\t' && u != '\n' && u != '\r') || (u >= 0x7F && u <= 0x9F)
                || (u >= 0xD800 && u <= 0xDFFF) || u == 0xFFFE || u == 0xFFFF)
                break;
            if (u < 32 || u > 126)
                aus += QStringLiteral("&#%1;").arg(static_cast<uint>(u));
            else
                aus += QChar(static_cast<char16_t>(u));
        }
    }
    return aus;
}

QString HtmlLink(const QString& adresse)
{
    QString a = adresse.trimmed();
    if (a.isEmpty())
        return {};
    if (!a.contains(QStringLiteral("://")) && !a.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive))
        a = QStringLiteral("http://") + a;
    const QUrl url(a, QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    if (!url.isValid()
        || (schema != QLatin1String("http") && schema != QLatin1String("https") && schema != QLatin1String("mailto")))
        return {};
    // Characters outside ASCII as their UTF-8 bytes, percent-encoded: a
    // browser would otherwise encode a query in the page's code page
    // ("%D6sterreich"), which servers read as broken UTF-8.
    QString link;
    link.reserve(a.size());
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].unicode() < 128) {
            link += a[i];
            continue;
        }
        // A character beyond the first plane is two halves: encode the pair as one.
        const qsizetype n = a[i].isHighSurrogate() && i + 1 < a.size() && a[i + 1].isLowSurrogate() ? 2 : 1;
        for (const char b : a.mid(i, n).toUtf8())
            link += QLatin1Char('%')
                    + QStringLiteral("%1").arg(static_cast<uint8_t>(b), 2, 16, QLatin1Char('0')).toUpper();
        i += n - 1;
    }
    return link;
}

bool SaveHTML(clsDokument& dok, QSize flaeche, const QString& dateiname, double zoom)
{
    Programmumgebung& app = dok.App();
    app.EventWait(QCoreApplication::translate("HtmlExport", "Karte als HTML-Dokument speichern..."));

    const int kartenNr = dok.View().Typ() == 1 && dok.Karten().Count() >= 2 ? 2 : 1;
    const clsKarte& karte = *dok.Karten().Item(kartenNr);
    const Skalierung s = Skalieren(Zielgeraet{}, dok, karte, zoom);
    const QString titel = HtmlTitel(dateiname);

    QStringList zeilen{
        QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>"),
        QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
                       "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">"),
        QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"de\" xml:lang=\"de\">"),
        QStringLiteral("<head>"),
        QStringLiteral("  <title>") + HtmlText(titel) + QStringLiteral("</title>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body>"),
        QStringLiteral("<div>"),
        QString(),
        QStringLiteral("    <img src=\"")
            + HtmlText(QString::fromLatin1(QUrl::toPercentEncoding(titel + QStringLiteral(".bmp"))))
            + QStringLiteral(
                  "\" width=\"%1\" height=\"%2\" usemap=\"#PLZKarte\" alt=\"PLZ-Karte\" title=\"PLZ-Karte\"/>")
                  .arg(flaeche.width())
                  .arg(flaeche.height()),
        QStringLiteral("    <map id=\"PLZKarte\">"),
    };

    // Flags: a pentagon over the pin and the box, sized by the flag font.
    {
        QImage messbild(1, 1, QImage::Format_RGB32);
        QtZeichenflaeche z(messbild, false);
        Schriftangabe schrift;
        schrift.Name = karte.FahnenFont().Name;
        schrift.Fett = karte.FahnenFont().Bold;
        schrift.Kursiv = karte.FahnenFont().Italic;
        const double co = s.co > 0 ? s.co : 1.0;
        schrift.Groesse = std::max(zoom * karte.FahnenFont().Size * std::min(20 * s.f / co, 1.5), 0.001);
        z.SetzeSchrift(schrift);
        const double h = z.TextHoehe(QStringLiteral("X"));
        double t0 = z.TextHoehe(QString());
        if (t0 <= 0)
            t0 = h;
        constexpr double k = 0.5333333333333333;
        const clsFahnen& fahnen = dok.Fahnen();
        for (int i = 1; i <= fahnen.Count(); ++i) {
            const Fahne& f = fahnen.Item(i);
            const QPoint p = s.Punkt(f.X, f.Y);
            const double px = p.x();
            const double py = p.y();
            const QPointF ecken[] = {{px, py},
                                     {px - k * h, py - h},
                                     {px - k * h, py - 1.3 * h - t0},
                                     {px + k * h, py - 1.3 * h - t0},
                                     {px + k * h, py - h}};
            QStringList punkte;
            for (const QPointF& e : ecken)
                punkte << QStringLiteral("%1,%2").arg(std::lround(e.x())).arg(std::lround(e.y()));
            zeilen << Flaechenzeile(punkte.join(u','), fahnen.Web(i, 1), f.Bezeichnung);
        }
    }

    // Territories: one entry per closed outline ring.
    const clsGebiete& gebiete = dok.Gebiete();
    std::vector<Bildeintrag> eintraege;
    for (int p = 2; p <= gebiete.Count(); ++p) {
        const clsGebiet& g = *gebiete.Item(p);
        app.EventWait(QCoreApplication::translate("HtmlExport", "Gebiet %1...").arg(g.Text()));
        for (const std::vector<QPoint>& ring : Ringe(gebiete.UmrissVon(p), s))
            eintraege.push_back(Ringeintrag(ring, flaeche, g));
    }
    std::stable_sort(eintraege.begin(), eintraege.end());
    // Equal boxes: an enclosed territory comes before the inner ring of the
    // territory around it, whose outer ring follows later.
    for (size_t j = 1; j < eintraege.size(); ++j) {
        if (eintraege[j - 1].Flaeche != eintraege[j].Flaeche || eintraege[j].Flaeche <= 4)
            continue;
        const QString& a = eintraege[j - 1].Text;
        const QString& b = eintraege[j].Text;
        QString zuletzt;
        for (size_t m = j + 1; m < eintraege.size(); ++m) {
            if (eintraege[m].Text == a || eintraege[m].Text == b)
                zuletzt = eintraege[m].Text;
        }
        if (!zuletzt.isNull() && zuletzt == a)
            std::swap(eintraege[j - 1], eintraege[j]);
    }
    for (const Bildeintrag& e : eintraege) {
        if (e.Flaeche > 4)
            zeilen << Flaechenzeile(e.Punkte, e.Url, e.Text);
    }
    zeilen << QStringLiteral("    </map>") << QString() << QStringLiteral("  </div>") << QStringLiteral("</body>")
           << QStringLiteral("</html>");

    const bool ok = ExportdateiSchreiben(app, dateiname,
                                         (zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    app.EventWait(QString());
    return ok;
}
