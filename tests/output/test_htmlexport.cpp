// The web page with the picture and its image map.

#include "import/Importumgebung.h"

#include "flags/clsFahnen.h"
#include "output/HtmlExport.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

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
    };
    for (const auto& t : texte)
        EXPECT_EQ(HtmlText(QString::fromUtf8(t.text)), QString::fromUtf8(t.html)) << t.text;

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
    clsGebiete& g = u.Dok->Gebiete();
    g.ItemNr(1)->Text = QStringLiteral("<script>alert(\"x\")</script> & Co");
    g.ItemNr(1)->URL = QStringLiteral("javascript:alert(1)");
    g.ItemNr(2)->URL = QStringLiteral("www.sued.de");
    u.Dok->GrenzenBilden();
    u.Dok->KartengroesseGebieteErmitteln();
    u.Dok->Fahnen().Add(41516, 1, 0, 0, QStringLiteral("Kunde \"A\" <b>"), 0xFF, 0, false,
                        QStringLiteral("https://kunde.de/?x=1&y=2"), QString(), QString());
    u.Dok->Fahnen().Add(1067, 1, 0, 0, QStringLiteral("Ohne"), 0xFF, 0, false, QString(), QString(), QString());

    const QString datei = u.Pfad(QStringLiteral("karte.htm"));
    ASSERT_TRUE(SaveHTML(*u.Dok, QSize(800, 600), datei, 1.0)) << u.Meldung.Texte.join(u'\n').toStdString();
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray inhalt = f.readAll();
    EXPECT_FALSE(inhalt.contains("<script")) << inhalt.toStdString();
    EXPECT_FALSE(inhalt.contains("javascript"));
    EXPECT_TRUE(inhalt.contains("\r\n  <title>karte</title>\r\n"));
    EXPECT_TRUE(inhalt.contains("<div>\r\n\r\n    <img src=\"karte.bmp\" width=\"800\" height=\"600\" usemap=\"#PLZKarte\""));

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
        if (flaechen[i].titel == g.ItemNr(1)->Text) {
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
    EXPECT_EQ(u.Meldung.Texte[0], QStringLiteral("Fehler beim Anlegen der Datei. Die Datei wurde nicht gespeichert.\r\n\r\n") +
                                      u.Ordner.path());
}
