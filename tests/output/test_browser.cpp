// The web page of "/E file.html" in a real browser (headless Chromium): the
// picture loads and is shown as exported, the image map's areas lie on
// their territories in the picture, and texts of the document that look like
// script never run.

#include "support/Programmlauf.h"
#include "document/Modellzugang.h"

#include "core/Meldungen.h"
#include "application/clsApp.h"
#include "document/clsDokument.h"
#include "files/Dokumentdatei.h"
#include "territories/clsGebiete.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPolygon>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Territory names shaped like script and markup: if the export wrote them unescaped, the browser
// would set the title to X or Z or build an extra img element, and the browser checks below read
// exactly these effects back.
const QString kSkriptName = QStringLiteral("<script>document.title='X'</script>");
const QString kMarkupName = QStringLiteral(
    "M\u00fcnchen \"S\u00fcd\" & <b>Co</b> <img src=x onerror=\"document.title='Z'\">");

// A link with umlauts in path and query: the browser must reach it as UTF-8.
const QString kUmlautLink = QStringLiteral("https://example.org/gebiet/\u00d6sterreich?name=\u00d6sterreich");

// One area element of the exported image map: its title, whether it carries an href, and its
// corners as read from coords.
struct Bildflaeche
{
    QString Titel;
    bool MitHref = false;
    QPolygon Punkte;
};

// Reads the export as XML and collects every area element, turning coords into x,y pairs; a
// trailing odd number is dropped, so "1,2,3,4,5" gives (1,2) and (3,4). A parse error fails the
// test, so the page must be well-formed XML.
std::vector<Bildflaeche> Flaechen(const QByteArray& html)
{
    std::vector<Bildflaeche> aus;
    QXmlStreamReader xml(html);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("area"))
            continue;
        const auto a = xml.attributes();
        Bildflaeche f;
        f.Titel = a.value("title").toString();
        f.MitHref = a.hasAttribute("href");
        const QStringList z = a.value("coords").toString().split(u',');
        for (qsizetype i = 0; i + 1 < z.size(); i += 2)
            f.Punkte << QPoint(z[i].toInt(), z[i + 1].toInt());
        aus.push_back(f);
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return aus;
}

// Runs the browser without a window, with a profile of its own.
Prozesslauf Browser(const QString& chromium, const QStringList& argumente)
{
    // Each call gets a fresh profile folder, removed when this function returns. A scale factor of
    // 1 keeps page pixels equal to picture pixels, so screen coordinates match the exported
    // bitmap.
    QTemporaryDir profil;
    return ProzessStarten(
        chromium,
        QStringList{QStringLiteral("--headless"), QStringLiteral("--disable-gpu"), QStringLiteral("--no-sandbox"),
                    QStringLiteral("--no-first-run"), QStringLiteral("--disable-dev-shm-usage"),
                    QStringLiteral("--user-data-dir=") + profil.path(),
                    QStringLiteral("--allow-file-access-from-files"), QStringLiteral("--hide-scrollbars"),
                    QStringLiteral("--force-device-scale-factor=1"), QStringLiteral("--virtual-time-budget=5000")}
            + argumente,
        180);
}

// True when every channel differs by at most toleranz. It is called with 8 so that small colour
// shifts in the screenshot still pass.
bool Aehnlich(QRgb a, QRgb b, int toleranz)
{
    return std::abs(qRed(a) - qRed(b)) <= toleranz && std::abs(qGreen(a) - qGreen(b)) <= toleranz
           && std::abs(qBlue(a) - qBlue(b)) <= toleranz;
}

} // namespace

TEST(HtmlImBrowser, BildLaedtFlaechenLiegenAufDenGebietenUndKeinSkriptLaeuft)
{
    // An empty name means no browser was found, and the test is skipped instead of failed.
    const QString chromium = Chromium();
    if (chromium.isEmpty())
        GTEST_SKIP() << "chromium fehlt (scripts/install-deps.sh installiert es)";
    QTemporaryDir dir;
    const QString plan = dir.filePath(QStringLiteral("plan.vkr"));

    // The standard template (two-digit territories of Germany) with hostile
    // territory texts and links, saved by the program's own writer.
    std::map<QString, QRgb> farbeVonText;
    {
        GeskriptetMeldungen m;
        clsApp app(Programmordner(), m);
        app.Dokumente();
        ASSERT_TRUE(app.KarteGeladen());
        clsDokument* dok = DokumentOeffnen(app,
                                           QDir(Programmordner()).filePath(QStringLiteral("Vorlagen/Standard.vkg")), m);
        ASSERT_TRUE(dok);
        clsGebiete& g = Modellzugang(*dok).Gebiete();
        // Items 17 and 97 get the hostile texts and links and item 2 the umlaut link, so the
        // template must have these item numbers.
        ASSERT_TRUE(g.ItemNr(17) && g.ItemNr(97));
        g.ItemNr(17)->SetText(kSkriptName);
        g.ItemNr(17)->SetURL(QStringLiteral("javascript:document.title='Y'"));
        g.ItemNr(97)->SetText(kMarkupName);
        g.ItemNr(97)->SetURL(QStringLiteral("https://example.org/?a=1&b=\"2\""));
        g.ItemNr(2)->SetURL(kUmlautLink);
        // Maps every territory text, from item 2 on, to its colour. The stored value holds red in
        // the low byte and is reordered into a QRgb, so 0x3333CC becomes red 0xCC, green 0x33,
        // blue 0x33.
        for (int p = 2; p <= g.Count(); ++p) {
            const uint32_t c = g.Item(p)->Color();
            farbeVonText[g.Item(p)->Text()] = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
        }
        ASSERT_TRUE(DokumentSpeichern(*dok, plan, m)) << m.Texte.join(u'\n').toStdString();
        dok->SetGeaendert(false);
        app.Quit();
    }
    const QString seite = dir.filePath(QStringLiteral("karte.html"));
    // Exports the page with /E; the picture is written next to it as karte.bmp, which is read
    // below.
    const Prozesslauf export_ = ProgrammStarten({QStringLiteral("/E"), plan, seite});
    ASSERT_EQ(export_.Status, 0) << export_.Fehlerausgabe.toStdString();
    QFile f(seite);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray html = f.readAll();
    EXPECT_FALSE(html.contains("<script")) << "the export itself must hold no script element";
    // Converted to RGB32 so that pixel values, masked to 24 bits, compare directly with the
    // territory colours.
    const QImage bild = QImage(dir.filePath(QStringLiteral("karte.bmp"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(bild.isNull());

    // Every territory's areas lie on its colour in the picture: of the sample
    // points inside a polygon that show a territory colour (area borders,
    // labels and roads aside), nearly all show its own.
    QSet<QRgb> gebietsfarben;
    // Only the low 24 bits are kept, the same masking the picture's pixels get below.
    for (const auto& [text, farbe] : farbeVonText)
        gebietsfarben.insert(farbe & 0xFFFFFF);
    const std::vector<Bildflaeche> flaechen = Flaechen(html);
    // The template has at least 95 areas, so fewer means areas were lost in the export.
    ASSERT_GE(flaechen.size(), 95u);
    int treffer = 0, proben = 0, gepruefteFlaechen = 0;
    struct Ziel
    {
        QPoint Punkt;
        QString Titel;
        int Proben;
    };
    std::vector<Ziel> ziele;
    for (const Bildflaeche& fl : flaechen) {
        // Every area title must read back exactly as a document text, which also checks that the
        // escaped hostile titles decode correctly.
        const auto farbe = farbeVonText.find(fl.Titel);
        ASSERT_NE(farbe, farbeVonText.end()) << fl.Titel.toStdString();
        // Every area is a polygon a browser can hit: three distinct corners,
        // at least a pixel thick (twice its area over its perimeter).
        std::vector<std::pair<int, int>> verschieden;
        for (const QPoint& p : fl.Punkte)
            verschieden.emplace_back(p.x(), p.y());
        // Sorting followed by std::unique counts the distinct corners, so repeated points of a
        // degenerate polygon do not count.
        std::sort(verschieden.begin(), verschieden.end());
        EXPECT_GE(std::unique(verschieden.begin(), verschieden.end()) - verschieden.begin(), 3)
            << fl.Titel.toStdString();
        // The shoelace sum gives twice the signed area, and dividing it by the perimeter gives a
        // thickness. A 10 x 2 rectangle gives 40/24 ≈ 1.67, while a 100 x 1 sliver gives 200/202
        // and fails.
        double doppelteFlaeche = 0, umfang = 0;
        for (qsizetype i = 0; i < fl.Punkte.size(); ++i) {
            const QPoint a = fl.Punkte[i], b = fl.Punkte[(i + 1) % fl.Punkte.size()];
            doppelteFlaeche += double(a.x()) * b.y() - double(b.x()) * a.y();
            umfang += std::hypot(b.x() - a.x(), b.y() - a.y());
        }
        EXPECT_GE(std::abs(doppelteFlaeche) / umfang, 1.0) << fl.Titel.toStdString();
        // The bounding box is clipped to the picture so that pixel() is never asked for a point
        // outside it.
        const QRect r = fl.Punkte.boundingRect() & bild.rect();
        int t = 0, n = 0;
        QPoint innen;
        double besteNaehe = 1e18;
        // Samples on a 3-pixel grid inside the polygon. Only pixels in some territory colour count
        // toward n, so borders, labels and roads drop out; t counts the pixels in the area's own
        // colour.
        for (int y = r.top(); y <= r.bottom(); y += 3) {
            for (int x = r.left(); x <= r.right(); x += 3) {
                const QRgb pixel = bild.pixel(x, y) & 0xFFFFFF;
                if (!fl.Punkte.containsPoint(QPoint(x, y), Qt::OddEvenFill) || !gebietsfarben.contains(pixel))
                    continue;
                ++n;
                if (pixel == (farbe->second & 0xFFFFFF)) {
                    ++t;
                    // The own-colour pixel nearest the box centre becomes the point the browser is
                    // asked about later, so that point lies on the territory itself.
                    const double d = std::hypot(x - r.center().x(), y - r.center().y());
                    if (d < besteNaehe) {
                        besteNaehe = d;
                        innen = QPoint(x, y);
                    }
                }
            }
        }
        // Only areas with at least one own-colour pixel can be probed in the browser; areas too
        // small to judge still supply a target.
        if (t > 0)
            ziele.push_back({innen, fl.Titel, n});
        if (n < 30)
            continue; // too small to judge
        ++gepruefteFlaechen;
        treffer += t;
        proben += n;
        // Each judged area needs more than 80 percent own colour; with n = 50, t must exceed 40.
        EXPECT_GT(t, n * 8 / 10) << fl.Titel.toStdString() << ": " << t << " of " << n;
    }
    EXPECT_GE(gepruefteFlaechen, 80);
    // Over all judged areas together the share must exceed 95 percent.
    EXPECT_GT(treffer, proben * 95 / 100) << treffer << " of " << proben;

    // In the browser: a page in the same folder loads the export in a frame
    // and reports what the browser made of it.
    // The twelve largest areas and the largest of each hostile territory.
    std::sort(ziele.begin(), ziele.end(), [](const Ziel& a, const Ziel& b) { return a.Proben > b.Proben; });
    // After sorting by sample count, up to 12 of the largest areas are kept. The two hostile
    // territories' largest areas are then appended, even if they are already among those 12.
    std::vector<Ziel> auswahl(ziele.begin(), ziele.begin() + std::min<size_t>(ziele.size(), 12));
    for (const QString& feind : {kSkriptName, kMarkupName}) {
        const auto z = std::find_if(ziele.begin(), ziele.end(), [&](const Ziel& x) { return x.Titel == feind; });
        ASSERT_NE(z, ziele.end()) << feind.toStdString();
        auswahl.push_back(*z);
    }
    ziele = auswahl;
    // The script-text territory was given a javascript: link, and at least one of its areas must
    // be written with no href.
    bool mitBerlin = false;
    for (const Bildflaeche& fl : flaechen)
        mitBerlin |= fl.Titel == kSkriptName && !fl.MitHref;
    EXPECT_TRUE(mitBerlin) << "the hostile territory is an area without a link";
    // The probe points become a JavaScript array literal; the trailing comma is allowed there and
    // adds no element.
    QString punkte;
    for (const Ziel& z : ziele)
        punkte += QStringLiteral("[%1,%2],").arg(z.Punkt.x()).arg(z.Punkt.y());
    const QString huelle = dir.filePath(QStringLiteral("huelle.html"));
    {
        QFile h(huelle);
        ASSERT_TRUE(h.open(QIODevice::WriteOnly));
        // The frame page lies beside karte.html, so with file access allowed its script can read
        // the frame's document. It writes its findings into the pre element, which the DOM dump
        // returns. The frame is 40 pixels larger than the picture so that nothing is cut off.
        h.write(QStringLiteral(R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Hülle</title></head>
<body style="margin:0">
<iframe id="seite" src="karte.html" width="%1" height="%2" style="border:0"></iframe>
<pre id="ergebnis">nicht geladen</pre>
<script>
window.addEventListener('load', function () {
  var aus = [];
  var d = document.getElementById('seite').contentDocument;
  if (!d) { document.getElementById('ergebnis').textContent = 'kein Zugriff'; return; }
  var img = d.querySelector('img');
  aus.push('titel=' + d.title);
  aus.push('bild=' + (img ? (img.complete + ' ' + img.naturalWidth + 'x' + img.naturalHeight) : 'fehlt'));
  aus.push('bildort=' + (img ? (img.getBoundingClientRect().left + ',' + img.getBoundingClientRect().top) : ''));
  aus.push('skripte=' + d.getElementsByTagName('script').length);
  aus.push('bilder=' + d.getElementsByTagName('img').length);
  aus.push('flaechen=' + d.getElementsByTagName('area').length);
  var alle = d.getElementsByTagName('area');
  for (var k = 0; k < alle.length; ++k) {
    if (alle[k].href.indexOf('sterreich') >= 0) { aus.push('umlautlink=' + alle[k].href); break; }
  }
  var punkte = [%3];
  for (var i = 0; i < punkte.length; ++i) {
    var r = img.getBoundingClientRect();
    var e = d.elementFromPoint(r.left + punkte[i][0], r.top + punkte[i][1]);
    aus.push('treffer' + i + '=' + (e ? e.tagName + ' ' + (e.getAttribute('title') || '') : 'nichts'));
  }
  document.getElementById('ergebnis').textContent = aus.join('\n');
});
</script>
</body></html>
)")
                    .arg(bild.width() + 40)
                    .arg(bild.height() + 40)
                    .arg(punkte)
                    .toUtf8());
    }
    // --dump-dom prints the DOM after the load handler has run, and the window is made larger than
    // the frame.
    const Prozesslauf dom = Browser(
        chromium, {QStringLiteral("--dump-dom"),
                   QStringLiteral("--window-size=%1,%2").arg(bild.width() + 80).arg(bild.height() + 200),
                   QUrl::fromLocalFile(huelle).toString()});
    ASSERT_EQ(dom.Status, 0) << dom.Fehlerausgabe.toStdString();
    // The greedy match, with dot matching newlines, captures the whole multi-line result up to the
    // closing pre tag.
    const QRegularExpression re(QStringLiteral("<pre id=\"ergebnis\">(.*)</pre>"),
                                QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = re.match(dom.Ausgabe);
    ASSERT_TRUE(m.hasMatch()) << dom.Ausgabe.toStdString();
    // The browser's DOM dump escapes the text again.
    QString ergebnis = m.captured(1);
    // &amp; is undone last, so an escaped "&amp;lt;" becomes "&lt;" and not "<".
    ergebnis.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    const QStringList zeilen = ergebnis.split(u'\n');
    std::map<QString, QString> wert;
    // Each line is split at its first '=' only, so later '=' signs, such as those in a URL's
    // query, stay in the value.
    for (const QString& z : zeilen)
        wert[z.section(u'=', 0, 0)] = z.section(u'=', 1);
    SCOPED_TRACE(ergebnis.toStdString());
    // The export's own title is karte; running the script text would have set X, and the img
    // onerror would have set Z.
    EXPECT_EQ(wert["titel"], QStringLiteral("karte")) << "a script from a territory text ran";
    EXPECT_EQ(wert["bild"], QStringLiteral("true %1x%2").arg(bild.width()).arg(bild.height()));
    EXPECT_EQ(wert["skripte"], QStringLiteral("0"));
    // One img is the map picture itself; a second one would have come from markup in a territory
    // text.
    EXPECT_EQ(wert["bilder"], QStringLiteral("1")) << "markup from a territory text became an element";
    EXPECT_EQ(wert["flaechen"], QString::number(flaechen.size()));
    // The link as the browser will request it: umlauts as UTF-8 in path and query.
    EXPECT_EQ(wert["umlautlink"].toStdString(), "https://example.org/gebiet/%C3%96sterreich?name=%C3%96sterreich");
    // The browser finds at each point the area of the territory shown there.
    for (size_t i = 0; i < ziele.size(); ++i)
        EXPECT_EQ(wert[QStringLiteral("treffer%1").arg(i)], QStringLiteral("AREA ") + ziele[i].Titel) << i;

    // The page as the browser draws it shows the exported picture.
    const QStringList ort = wert["bildort"].split(u',');
    ASSERT_EQ(ort.size(), 2);
    // The image's rounded offset inside the frame's document is also its offset in a screenshot of
    // karte.html on its own.
    const QPoint versatz(qRound(ort[0].toDouble()), qRound(ort[1].toDouble()));
    const QString bildschirm = dir.filePath(QStringLiteral("seite.png"));
    const Prozesslauf foto = Browser(
        chromium, {QStringLiteral("--screenshot=") + bildschirm,
                   QStringLiteral("--window-size=%1,%2").arg(bild.width() + 40).arg(bild.height() + 40),
                   QUrl::fromLocalFile(seite).toString()});
    ASSERT_EQ(foto.Status, 0) << foto.Fehlerausgabe.toStdString();
    const QImage gezeigt = QImage(bildschirm).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(gezeigt.isNull());
    int gleich = 0, verglichen = 0;
    // Samples every 7th pixel. At least 90 percent of width*height/49 samples must fall inside the
    // screenshot, so a 700 x 490 picture needs more than 6300, and more than 95 percent of those
    // must match within 8 per channel.
    for (int y = 0; y < bild.height(); y += 7) {
        for (int x = 0; x < bild.width(); x += 7) {
            const QPoint p = QPoint(x, y) + versatz;
            if (!gezeigt.rect().contains(p))
                continue;
            ++verglichen;
            gleich += Aehnlich(gezeigt.pixel(p), bild.pixel(x, y), 8);
        }
    }
    EXPECT_GT(verglichen, bild.width() * bild.height() / 49 * 9 / 10);
    EXPECT_GT(gleich, verglichen * 95 / 100) << gleich << " of " << verglichen;
}
