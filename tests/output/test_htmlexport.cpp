// The web page with the picture and its image map.

#include "Enklavenkarte.h"
#include "document/Modellzugang.h"
#include "import/Importumgebung.h"

#include "flags/clsFahnen.h"
#include "document/clsKarte.h"
#include "document/clsKarten.h"
#include "output/HtmlExport.h"
#include "render/Skalierung.h"
#include "support/Testkarte.h"

#include <QPolygonF>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>

TEST(HtmlExport, TexteUndAdressenWerdenEntschaerft)
{
    const struct
    {
        const char* text;
        const char* html;
    } texte[] = {
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"A \"B\" & 'C'", "A &quot;B&quot; &amp; &#39;C&#39;"},
        {"Süd\r\nMitte", "S&#252;d&#13;&#10;Mitte"},
        {"Filiale \U0001F680", "Filiale &#128640;"},
        {"", ""},
        // Control characters are left out: XML refuses even their references.
        {"Nord\x01Ost\x1B[0m\x7F", "NordOst[0m"},
        {"Tab\tStopp\x0C", "Tab&#9;Stopp"},
        {"\xC2\x85Mitte\xC2\x9F", "Mitte"},
    };
    for (const auto& t : texte) {
        const QString html = HtmlText(QString::fromUtf8(t.text));
        EXPECT_EQ(html, QString::fromUtf8(t.html)) << t.text;
        // Every result is well-formed XML text.
        QXmlStreamReader xml(QStringLiteral("<p>") + html + QStringLiteral("</p>"));
        while (!xml.atEnd())
            xml.readNext();
        EXPECT_FALSE(xml.hasError()) << t.text << ": " << xml.errorString().toStdString();
    }
    // Half of a surrogate pair and the non-characters as well.
    const QString halb = QStringLiteral("A") + QChar(0xD83D) + QStringLiteral("B") + QChar(0xFFFE) + QChar(0xFFFF);
    EXPECT_EQ(HtmlText(halb), QStringLiteral("AB"));

    const struct
    {
        const char* adresse;
        const char* link;
    } links[] = {
        {"www.beispiel.de", "http://www.beispiel.de"},
        {"https://beispiel.de/?a=1&b=2", "https://beispiel.de/?a=1&b=2"},
        {"mailto:vertrieb@beispiel.de", "mailto:vertrieb@beispiel.de"},
        {"javascript:alert(1)", ""},
        {"JavaScript://%0Aalert(1)", ""},
        {"file:///etc/passwd", ""},
        {"data://text/html,<script>", ""},
        {"", ""},
        // Outside ASCII as UTF-8 bytes, so that no browser encodes the query in the page's code page.
        {"www.beispiel.de/Österreich?land=Österreich&stadt=Zürich",
         "http://www.beispiel.de/%C3%96sterreich?land=%C3%96sterreich&stadt=Z%C3%BCrich"},
        {"https://beispiel.de/Filiale/\U0001F680", "https://beispiel.de/Filiale/%F0%9F%9A%80"},
    };
    for (const auto& l : links)
        EXPECT_EQ(HtmlLink(QString::fromUtf8(l.adresse)), QString::fromUtf8(l.link)) << l.adresse;

    EXPECT_EQ(HtmlTitel(QStringLiteral("/tmp/x/karte.htm")), QStringLiteral("karte"));
    EXPECT_EQ(HtmlBilddatei(QStringLiteral("/tmp/x/karte.htm")), QStringLiteral("/tmp/x/karte.bmp"));
    EXPECT_EQ(HtmlBilddatei(QStringLiteral("web/Nord Ost.html")), QStringLiteral("web/Nord Ost.bmp"));
    EXPECT_EQ(HtmlTitel(QStringLiteral("plan.v2.final")), QStringLiteral("plan.v2.final"));
}

TEST(HtmlExport, SeiteMitFahnenUndGebietenIstGueltigesXhtml)
{
    Importumgebung u;
    clsGebiete& g = Modellzugang(*u.Dok).Gebiete();
    g.ItemNr(1)->SetText(QStringLiteral("<script>alert(\"x\")</script> & Co"));
    g.ItemNr(1)->SetURL(QStringLiteral("javascript:alert(1)"));
    g.ItemNr(2)->SetURL(QStringLiteral("www.sued.de"));
    Modellzugang(*u.Dok).GrenzenBilden();
    Modellzugang(*u.Dok).KartengroesseGebieteErmitteln();
    Modellzugang(*u.Dok).Fahnen().Add(41516, 1, 0, 0, QStringLiteral("Kunde \"A\" <b>"), 0xFF, 0, false,
                                      QStringLiteral("https://kunde.de/?x=1&y=2"), QString(), QString());
    Modellzugang(*u.Dok).Fahnen().Add(1067, 1, 0, 0, QStringLiteral("Ohne"), 0xFF, 0, false, QString(), QString(),
                                      QString());

    const QString datei = u.Pfad(QStringLiteral("karte.htm"));
    ASSERT_TRUE(SaveHTML(*u.Dok, QSize(800, 600), datei, 1.0)) << u.Meldung.Texte.join(u'\n').toStdString();
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    EXPECT_FALSE(inhalt.contains("<script")) << inhalt.toStdString();
    EXPECT_FALSE(inhalt.contains("javascript"));
    EXPECT_TRUE(inhalt.contains("\r\n  <title>karte</title>\r\n"));
    EXPECT_TRUE(
        inhalt.contains("<div>\r\n\r\n    <img src=\"karte.bmp\" width=\"800\" height=\"600\" usemap=\"#PLZKarte\""));

    // Read as XML: every area with its attributes as written.
    QXmlStreamReader xml(inhalt);
    struct Flaeche
    {
        QString href, titel, coords;
        bool mitHref;
    };
    std::vector<Flaeche> flaechen;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("area")) {
            const auto a = xml.attributes();
            flaechen.push_back({a.value("href").toString(), a.value("title").toString(), a.value("coords").toString(),
                                a.hasAttribute("href")});
            EXPECT_EQ(a.value("alt"), a.value("title"));
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    ASSERT_GE(flaechen.size(), 4u);
    // Flags first, in flag order, five corners each.
    EXPECT_EQ(flaechen[0].titel, QStringLiteral("Kunde \"A\" <b>"));
    EXPECT_EQ(flaechen[0].href, QStringLiteral("https://kunde.de/?x=1&y=2"));
    EXPECT_EQ(flaechen[0].coords.split(u',').size(), 10);
    EXPECT_EQ(flaechen[1].titel, QStringLiteral("Ohne"));
    EXPECT_FALSE(flaechen[1].mitHref);
    // Then the territories: the unsafe link is left out, the bare one gets its scheme.
    int nord = 0, sued = 0;
    for (size_t i = 2; i < flaechen.size(); ++i) {
        if (flaechen[i].titel == g.ItemNr(1)->Text()) {
            ++nord;
            EXPECT_FALSE(flaechen[i].mitHref);
        } else if (flaechen[i].titel == QStringLiteral("Süd")) {
            ++sued;
            EXPECT_EQ(flaechen[i].href, QStringLiteral("http://www.sued.de"));
        }
        // Every polygon has at least two points inside the surface's box.
        const QStringList zahlen = flaechen[i].coords.split(u',');
        EXPECT_GE(zahlen.size(), 4) << flaechen[i].coords.toStdString();
        EXPECT_EQ(zahlen.size() % 2, 0);
    }
    EXPECT_GE(nord, 1);
    EXPECT_GE(sued, 2); // Germany and Austria are two rings
    EXPECT_EQ(u.Status.value(0), QStringLiteral("Karte als HTML-Dokument speichern..."));
    EXPECT_EQ(u.Status.last(), QString());
}

TEST(HtmlExport, DateiNichtAnlegbar)
{
    Importumgebung u;
    EXPECT_FALSE(SaveHTML(*u.Dok, QSize(100, 100), u.Ordner.path(), 1.0));
    ASSERT_EQ(u.Meldung.Texte.size(), 1);
    EXPECT_EQ(u.Meldung.Texte[0],
              QStringLiteral("Fehler beim Anlegen der Datei. Die Datei wurde nicht gespeichert.\r\n\r\n\"%1\" ist ein "
                             "Ordner und wird nicht ersetzt.")
                  .arg(u.Ordner.path()));
}

namespace {

struct Seitenflaeche
{
    QString Titel;
    std::vector<QPoint> Punkte;
};

// The area lines of an exported page, in order.
std::vector<Seitenflaeche> SeitenFlaechen(const QString& datei)
{
    QFile f(datei);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(f.readAll());
    std::vector<Seitenflaeche> flaechen;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("area"))
            continue;
        Seitenflaeche b{xml.attributes().value("title").toString(), {}};
        const QStringList zahlen = xml.attributes().value("coords").toString().split(u',');
        for (qsizetype i = 0; i + 1 < zahlen.size(); i += 2)
            b.Punkte.emplace_back(zahlen[i].toInt(), zahlen[i + 1].toInt());
        flaechen.push_back(std::move(b));
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return flaechen;
}

// The pixel box of a ring of map points.
QRect Pixelbox(const Skalierung& s, const std::vector<KartenPunkt>& punkte)
{
    QRect box;
    for (const KartenPunkt& p : punkte)
        box |= QRect(s.Punkt(p.x, p.y), QSize(1, 1));
    return box.adjusted(0, 0, -1, -1);
}

} // namespace

// Zoomed in so far that the box of the territory around an enclave has nine
// digits while the enclave's has seven: the enclave still comes first, so a
// browser (which takes the first area that matches) finds its link. Long
// rings are thinned, and rings outside the picture are left out.
TEST(HtmlExport, EnklaveVorDemGebietDarumAuchBeiGrossemZoom)
{
    Enklavenkarte k;
    const clsKarte& karte = *k.Dok->Karten().Item(1);
    const double zoom = 200 / Skalieren(Zielgeraet{}, *k.Dok, karte, 1.0).f;
    const Skalierung s = Skalieren(Zielgeraet{}, *k.Dok, karte, zoom);
    auto punkt = [&](int x, int y) { return s.Punkt(x, y); };
    const qlonglong enklave = qlonglong{punkt(30, 0).x() - punkt(20, 0).x()} * (punkt(0, 20).y() - punkt(0, 30).y());
    const qlonglong umland = qlonglong{punkt(70, 0).x() - punkt(0, 0).x()} * (punkt(0, 10).y() - punkt(0, 50).y());
    // As text with leading zeros the larger box would sort first.
    ASSERT_GE(umland, 100'000'000);
    ASSERT_LT(enklave, 10'000'000);
    ASSERT_GT(QStringLiteral("%1").arg(enklave, 7, 10, QLatin1Char('0')), QString::number(umland));

    // The picture holds the grid and the round area, not the far square.
    const QSize bild(punkt(400, 0).x(), punkt(0, -10).y());
    ASSERT_LT(bild.width(), punkt(3000, 0).x());
    const QString datei = QDir(k.Datei.Ordner()).filePath(QStringLiteral("karte.htm"));
    ASSERT_TRUE(SaveHTML(*k.Dok, bild, datei, zoom)) << k.Meldung.Texte.join(u'\n').toStdString();
    const std::vector<Seitenflaeche> flaechen = SeitenFlaechen(datei);

    QStringList titel;
    for (const Seitenflaeche& f : flaechen)
        titel << f.Titel;
    const qsizetype ersteEnklave = titel.indexOf(QStringLiteral("Enklave"));
    const qsizetype ersteUmland = titel.indexOf(QStringLiteral("Umland"));
    ASSERT_GE(ersteEnklave, 0);
    ASSERT_GE(ersteUmland, 0);
    EXPECT_LT(ersteEnklave, ersteUmland) << titel.join(u' ').toStdString();
    EXPECT_EQ(titel.count(QStringLiteral("Umland")), 3); // outer ring, ring around the enclave, around the island
    EXPECT_LT(titel.indexOf(QStringLiteral("Insel")), ersteUmland);
    EXPECT_EQ(titel.count(QStringLiteral("Fern")), 0);
    // The round area's box is by far the largest.
    EXPECT_EQ(titel.last(), QStringLiteral("Rund")) << titel.join(u' ').toStdString();

    // The round area's 180 corners: a point only where it moved more than a
    // fortieth of the ring's box (at least 4 pixels) from the last one written.
    const auto rund = std::find_if(flaechen.begin(), flaechen.end(),
                                   [](const Seitenflaeche& f) { return f.Titel == QStringLiteral("Rund"); });
    ASSERT_NE(rund, flaechen.end());
    const std::vector<Flaeche>& karteFlaechen = k.App->Grundkarte().Flaechen;
    const auto kreis = std::find_if(karteFlaechen.begin() + 1, karteFlaechen.end(),
                                    [](const Flaeche& f) { return f.PLZNummer() == 30000; });
    ASSERT_NE(kreis, karteFlaechen.end());
    const QRect box = Pixelbox(
        s, std::vector<KartenPunkt>(kreis->Punkte.begin(), kreis->Punkte.begin() + kreis->AnzPunkte));
    const double schrittX = std::max(box.width() / 40.0, 4.0);
    const double schrittY = std::max(box.height() / 40.0, 4.0);
    EXPECT_LT(rund->Punkte.size(), 180u);
    EXPECT_GE(rund->Punkte.size(), 40u);
    for (size_t i = 1; i < rund->Punkte.size(); ++i) {
        const QPoint d = rund->Punkte[i] - rund->Punkte[i - 1];
        EXPECT_TRUE(std::abs(d.x()) > schrittX || std::abs(d.y()) > schrittY) << i;
    }

    // With the far square in the picture, it has its area.
    ASSERT_TRUE(SaveHTML(*k.Dok, QSize(punkt(3020, 0).x(), bild.height()), datei, zoom));
    const std::vector<Seitenflaeche> alle = SeitenFlaechen(datei);
    EXPECT_EQ(std::count_if(alle.begin(), alle.end(),
                            [](const Seitenflaeche& f) { return f.Titel == QStringLiteral("Fern"); }),
              1);
}

// A territory that the picture's scale turns into a line or a sliver one
// pixel wide gives no area: a polygon without area is invalid and one a
// pixel wide cannot be clicked. Every area written has three distinct
// corners and is, as twice its area over its perimeter, a pixel thick.
TEST(HtmlExport, FlaechenOhneInhaltUndSplitterFehlen)
{
    Testkarte datei;
    datei.GitterHinzufuegen(4, 4, 10000);
    // A strip 200 units long and one high; a needle, and a triangle whose
    // corners lie on one line.
    for (const auto& [plz, punkte] : std::vector<std::pair<QString, std::vector<KartenPunkt>>>{
             {QStringLiteral("20000"), {{0, 60}, {200, 60}, {200, 61}, {0, 61}}},
             {QStringLiteral("30000"), {{0, 80}, {150, 80}, {0, 82}}},
             {QStringLiteral("40000"), {{0, 100}, {100, 100}, {200, 100}}},
         }) {
        Flaeche& f = datei.QuadratHinzufuegen(plz, 1, 0, 0);
        f.Punkte = punkte;
        f.AnzPunkte = static_cast<int16_t>(punkte.size());
        f.BezX = punkte[0].x;
        f.BezY = punkte[0].y;
    }
    datei.Schreiben();
    GeskriptetMeldungen meldung;
    clsApp app(datei.Ordner(), meldung);
    clsDokument* dok = app.Dokumente().Add(true, QString());
    app.SetActiveDokument(dok);
    clsGebiete& g = Modellzugang(*dok).Gebiete();
    g.EchteEntfernen();
    g.AddGebietsGruppe({});
    const char* namen[] = {"Gitter", "Streifen", "Nadel", "Linie"};
    for (int16_t n = 1; n <= 4; ++n)
        g.Add(0, 0, n, QString::fromLatin1(namen[n - 1]), 0x00FF00, QStringLiteral("gebiet.de"));
    g.AddGebietsGruppe({10000, 10015, 1, 1});
    g.AddGebietsGruppe({20000, 20000, 2, 1});
    g.AddGebietsGruppe({30000, 30000, 3, 1});
    g.AddGebietsGruppe({40000, 40000, 4, 1});
    Modellzugang(*dok).ZuordnungNeuBerechnen();
    Modellzugang(*dok).KartengroesseGebieteErmitteln();

    // One pixel per map unit.
    const clsKarte& karte = *dok->Karten().Item(1);
    const double zoom = 1.0 / Skalieren(Zielgeraet{}, *dok, karte, 1.0).f;
    const Skalierung s = Skalieren(Zielgeraet{}, *dok, karte, zoom);
    ASSERT_NEAR(s.Punkt(200, 0).x() - s.Punkt(0, 0).x(), 200, 1);
    const QPoint ecke = s.Punkt(220, -20);
    const QString seite = QDir(datei.Ordner()).filePath(QStringLiteral("karte.htm"));
    ASSERT_TRUE(SaveHTML(*dok, QSize(ecke.x(), ecke.y()), seite, zoom)) << meldung.Texte.join(u'\n').toStdString();

    QStringList titel;
    for (const Seitenflaeche& f : SeitenFlaechen(seite)) {
        titel << f.Titel;
        std::vector<QPoint> verschieden = f.Punkte;
        std::sort(verschieden.begin(), verschieden.end(),
                  [](const QPoint& a, const QPoint& b) { return std::pair(a.x(), a.y()) < std::pair(b.x(), b.y()); });
        EXPECT_GE(std::unique(verschieden.begin(), verschieden.end()) - verschieden.begin(), 3)
            << f.Titel.toStdString();
        QPolygonF vieleck;
        for (const QPoint& p : f.Punkte)
            vieleck << QPointF(p);
        double flaeche = 0, umfang = 0;
        for (qsizetype i = 0; i < vieleck.size(); ++i) {
            const QPointF a = vieleck[i], b = vieleck[(i + 1) % vieleck.size()];
            flaeche += a.x() * b.y() - b.x() * a.y();
            umfang += std::hypot(b.x() - a.x(), b.y() - a.y());
        }
        EXPECT_GE(std::abs(flaeche) / umfang, 1.0) << f.Titel.toStdString();
    }
    EXPECT_EQ(titel, QStringList{QStringLiteral("Gitter")});
}
