// What every export writes into its file and how it writes it: the real
// postal codes of the three countries, read back by the program's own
// importers onto the same areas and kept by GIS programs; and the safe
// replace, which leaves an existing file as it was when a write fails part
// way.

#include "import/Importumgebung.h"
#include "document/Modellzugang.h"
#include "support/Dateihilfen.h"

#include "core/Binaerdaten.h"
#include "core/Zahlen.h"
#include "flags/clsFahnen.h"
#include "map/clsKartenDef.h"
#include "output/Druckausgabe.h"
#include "output/GeoJsonExport.h"
#include "output/HtmlExport.h"
#include "output/Textexport.h"
#include "support/Programmlauf.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <csignal>
#include <functional>
#include <map>
#include <set>
#include <sys/resource.h>

namespace {

// ---------------------------------------------------------------- the shipped map

// The shipped base map (its Austrian and Swiss codes are four digits, kept
// in a five-character field with a trailing blank) with a document of three
// territories in all three countries, values and flags on codes whose
// hundred is itself a code (Vienna 1100, Zürich 8000), and a folder.
struct DreiLaender
{
    // Collects the messages that imports and exports report; the tests join its Texte into their
    // failure output.
    GeskriptetMeldungen Meldung;
    std::unique_ptr<clsApp> App;
    clsDokument* Dok = nullptr;
    // Every export file of a test is written into this folder through Pfad, so no test touches a
    // file outside it.
    QTemporaryDir Ordner;
    // D, A and CH stay 0 if the map fails to load, because the constructor returns before it sets
    // them; MIT_KARTE stops the test in that case before any of them is used.
    int D = 0;
    int A = 0;
    int CH = 0;

    // One postal code of the document, with the text every export must write for it: German codes
    // keep their leading zero (1067 becomes "D-01067"), while the four-digit codes of the other
    // two countries are written with no padding ("A-1010").
    struct Code
    {
        int land;
        int32_t plz;
        const char* text; // as every export must write it
    };
    std::vector<Code> Codes;

    // The order of steps matters: the map must be loaded before the country indexes and areas
    // exist, the import readers are registered before any test reads a file back, and the
    // assignment is recomputed only after every range and flag has been added.
    DreiLaender()
    {
        App = std::make_unique<clsApp>(QStringLiteral(MAPORA_SHARE_DIR), Meldung);
        App->KarteLadenWennNoetig();
        // Without a map the fixture stops here with Dok still null and Codes empty; MIT_KARTE
        // turns this into a failed test.
        if (!App->KarteGeladen())
            return;
        const clsKartenDef& laender = App->KartenDef();
        D = laender.index(QStringLiteral("D"));
        A = laender.index(QStringLiteral("A"));
        CH = laender.index(QStringLiteral("CH"));
        // Two codes per country for D and CH, and four for A, so that Vienna (1010, 1100, 1150)
        // and Tirol (6020) land in different territories.
        Codes = {{D, 1067, "D-01067"}, {D, 10117, "D-10117"}, {A, 1010, "A-1010"},   {A, 1100, "A-1100"},
                 {A, 1150, "A-1150"},  {A, 6020, "A-6020"},   {CH, 8001, "CH-8001"}, {CH, 8050, "CH-8050"}};
        Dok = App->Dokumente().Add(true, QString());
        ImportLeserRegistrieren(*Dok);
        clsGebiete& g = Modellzugang(*Dok).Gebiete();
        g.AddGebietsGruppe(clsGebGruppe{});
        g.EchteEntfernen();
        g.Add(0, 0, 1, QStringLiteral("Ost"), 0x0000FF, QString());
        g.Add(0, 0, 2, QStringLiteral("Wien"), 0x00FF00, QString());
        g.Add(0, 0, 3, QStringLiteral("Tirol und Zürich"), 0xFF0000, QString());
        // The ranges overlap in number but not in country: D 1000–1999 holds D-01067 and A
        // 1000–1239 holds A-1010 to A-1150, kept apart only by the country index. CH 8000–8099
        // holds 8001 and 8050 and goes to territory 3, as Tirol does.
        Bereich(1000, 1999, D, 1);
        Bereich(10000, 10999, D, 1);
        Bereich(1000, 1239, A, 2);
        Bereich(6000, 6999, A, 3);
        Bereich(8000, 8099, CH, 3);
        // The value counts up from 1, so the i-th code gets value i; the read-back checks rely on
        // the same numbering.
        double wert = 1;
        for (const Code& c : Codes) {
            Modellzugang(*Dok).Daten().SetzeZelle(c.land, c.plz, wert++, 1);
            // The label of each flag is the code text itself, so after reading the flags back,
            // Gelesen can turn the label into the country and code that the flag must sit on.
            Modellzugang(*Dok).Fahnen().Add(c.plz, static_cast<int16_t>(c.land), 0, 0, QString::fromUtf8(c.text), 0xFF,
                                            0, false, QString(), QString(), QString());
        }
        Modellzugang(*Dok).ZuordnungNeuBerechnen();
        // Marks the freshly built document as unchanged, so the tests start from a saved state.
        Dok->SetGeaendert(false);
    }

    void Bereich(int32_t von, int32_t bis, int land, int16_t gebiet)
    {
        // The country is narrowed to int16_t for the range entry; range, territory number and
        // country are stored together, so one number range can belong to different territories in
        // different countries.
        Modellzugang(*Dok).Gebiete().AddGebietsGruppe({von, bis, gebiet, static_cast<int16_t>(land)});
    }

    QString Pfad(const QString& name) const { return Ordner.filePath(name); }

    // Where the importers put a code text ("A-1150"): country and number.
    std::pair<int, int32_t> Gelesen(const QString& code) const
    {
        // The document's own BildePLZ splits the text into the code digits and the country index,
        // and NumWert turns the digits into a number: "A-1150" becomes (A, 1150).
        QString plz;
        int land = 0;
        Dok->Gebiete().BildePLZ(code, plz, land);
        return {land, static_cast<int32_t>(NumWert(plz))};
    }

    // The territory text of every area of the base map ("-" for none); the
    // territory import numbers the territories anew.
    QStringList Zuordnung() const
    {
        const clsGrundkarte& karte = App->Grundkarte();
        QStringList z;
        // Areas are numbered from 1 up to AnzahlFlaechen inclusive; entry 0 of Flaechen is never
        // read.
        for (int f = 1; f <= karte.AnzahlFlaechen(); ++f) {
            const Flaeche& fl = karte.Flaechen[static_cast<size_t>(f)];
            const int nr = Dok->Gebiete().Gebgruppe(fl.PLZNummer(), fl.Landindex);
            // Territories are compared by their text, not by number, because a re-import may
            // renumber them.
            z << (nr > 0 ? Dok->Gebiete().ItemNr(nr)->Text() : QStringLiteral("-"));
        }
        return z;
    }
};

// Returns an empty list if the file cannot be opened. Otherwise it splits on CRLF and drops the
// last piece, which is the empty text after the final line break. An export whose lines end in any
// other way would therefore show up here as one long line, or with its last line missing.
QStringList Zeilen(const QString& datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList zeilen = FremdtextDekodieren(f.readAll()).split(QStringLiteral("\r\n"));
    zeilen.removeLast();
    return zeilen;
}

// ASSERT_TRUE ends the test at once if the map is missing, so no later line reads the null
// document.
#define MIT_KARTE(u)                                                                                                   \
    DreiLaender u;                                                                                                     \
    ASSERT_TRUE(u.App->KarteGeladen()) << "keine mitgelieferte Karte in " MAPORA_SHARE_DIR

} // namespace

TEST(Exportcodes, WerteUndFahnenMitDenEchtenCodesZurueck)
{
    MIT_KARTE(u);
    for (const DreiLaender::Code& c : u.Codes) {
        // PLZNotation must give the part after the dash, digits and padding included: "D-01067"
        // gives "01067" and "A-1010" gives "1010".
        EXPECT_EQ(PLZNotation(*u.Dok, c.land, c.plz), QString::fromUtf8(c.text).section(u'-', 1)) << c.text;
        // A nonzero index shows that the base map really has an area for the code, so the later
        // checks cannot pass against a code the map lacks.
        ASSERT_NE(u.App->Grundkarte().PLZIndex(c.land, c.plz), 0) << c.text;
    }

    const QString werte = u.Pfad(QStringLiteral("werte.csv"));
    ASSERT_TRUE(ExportDaten(*u.Dok, werte));
    const QStringList datenzeilen = Zeilen(werte);
    const QString fahnen = u.Pfad(QStringLiteral("fahnen.csv"));
    ASSERT_TRUE(ExportFahnen(*u.Dok, fahnen));
    const QStringList fahnenzeilen = Zeilen(fahnen);
    double wert = 1;
    for (const DreiLaender::Code& c : u.Codes) {
        const QString code = QString::fromUtf8(c.text);
        // Each value line is the code text, a semicolon and the value; arg on the double writes 1
        // as "1", so the i-th code is expected with the text of i.
        EXPECT_TRUE(datenzeilen.contains(code + QStringLiteral(";%1").arg(wert++)))
            << datenzeilen.join(u'|').toStdString();
        // A flag line repeats the code as the label and carries the colour and position fields
        // that the export writes for these flags.
        EXPECT_TRUE(fahnenzeilen.contains(code + QLatin1Char(';') + code + QStringLiteral(";#FF0000;Links;")))
            << fahnenzeilen.join(u'|').toStdString();
    }

    // Read back: the same values on the same areas, the flags on the same codes.
    Modellzugang(*u.Dok).Daten().Clear(&Modellzugang(*u.Dok).Gebiete());
    // The file is read back with ";" as separator, the code in field 1 and the value in field 2;
    // the count of cells must then equal the number of codes, so no line is lost or merged.
    ASSERT_TRUE(DatenEinlesenText(*u.Dok, werte, QStringLiteral(";"), 1, 2, u.Meldung, true).Erfolg);
    EXPECT_EQ(u.Dok->Daten().Count(), static_cast<int>(u.Codes.size()));
    wert = 1;
    for (const DreiLaender::Code& c : u.Codes)
        EXPECT_EQ(u.Dok->Daten().Zelle(c.land, c.plz).Wert, wert++) << c.text;

    {
        // The current flag link is copied and pointed at the exported file, with a heading line,
        // the code in field 1 and the label in field 2, before the import uses it.
        clsDokument::Fahnenverknuepfung fahnenlink = u.Dok->FahnenAkt();
        fahnenlink.Dateiname = fahnen;
        fahnenlink.Ueberschriften = true;
        fahnenlink.PLZFeld = 1;
        fahnenlink.BezeichnungFeld = 2;
        Modellzugang(*u.Dok).FahnenAktSetzen(fahnenlink);
    }
    const ImportErgebnis e = FahnenEinlesenText(*u.Dok, u.Meldung, true);
    ASSERT_TRUE(e.Erfolg) << u.Meldung.Texte.join(u'\n').toStdString();
    // No code needed correcting on import, which shows the exported text was already in the form
    // the importer expects.
    EXPECT_EQ(e.Korrigiert, 0);
    ASSERT_EQ(u.Dok->Fahnen().Count(), static_cast<int>(u.Codes.size()));
    for (int i = 1; i <= u.Dok->Fahnen().Count(); ++i) {
        const Fahne& f = u.Dok->Fahnen().Item(i);
        EXPECT_EQ(u.Gelesen(f.Bezeichnung), std::make_pair(static_cast<int>(f.karteidx), f.PLZ))
            << f.Bezeichnung.toStdString();
    }
}

TEST(Exportcodes, GebietsbereicheMitDenEchtenCodesZurueck)
{
    MIT_KARTE(u);
    // Taken before the export, so that the re-import can be checked area by area against the
    // original assignment.
    const QStringList vorher = u.Zuordnung();
    const QString datei = u.Pfad(QStringLiteral("gebiete.txt"));
    ASSERT_TRUE(ExportGebiete(*u.Dok, datei));
    const QStringList zeilen = Zeilen(datei);
    // Plain numbers, the lower bound never above the upper one.
    for (const char* zeile : {"1;1000;1999;D", "1;10000;10999;D", "2;1000;1239;A", "3;6000;6999;A", "3;8000;8099;CH"})
        EXPECT_TRUE(zeilen.contains(QString::fromUtf8(zeile))) << zeile << "\n" << zeilen.join(u'\n').toStdString();

    const ImportErgebnis e = GebietsbereicheEinlesen(*u.Dok, u.Meldung, datei);
    ASSERT_TRUE(e.Erfolg) << u.Meldung.Texte.join(u'\n').toStdString();
    // Every area of the base map in the same territory as before.
    const QStringList nachher = u.Zuordnung();
    // The Vienna range 1000–1239 must cover exactly 23 areas of the base map.
    EXPECT_EQ(nachher.count(QStringLiteral("Wien")), 23); // the districts of Vienna
    EXPECT_TRUE(nachher == vorher);
}

TEST(Exportcodes, ListeUndGeoJsonNennenDieEchtenCodes)
{
    MIT_KARTE(u);
    const clsGrundkarte& karte = u.App->Grundkarte();
    // Every (country, code) of an area in a territory.
    std::set<std::pair<int, int32_t>> zugeordnet;
    for (int f = 1; f <= karte.AnzahlFlaechen(); ++f) {
        const Flaeche& fl = karte.Flaechen[static_cast<size_t>(f)];
        // Only areas with a territory count, as Gebgruppe returns 0 for an area outside every
        // range.
        if (u.Dok->Gebiete().Gebgruppe(fl.PLZNummer(), fl.Landindex) > 0)
            zugeordnet.insert({fl.Landindex, fl.PLZNummer()});
    }

    const QString liste = u.Pfad(QStringLiteral("liste.txt"));
    PLZExportAuswahl auswahl;
    // With label, territory and data switched off, each line holds only the country and the code,
    // which the loop below depends on when it expects exactly two fields.
    auswahl.Bezeichnung = auswahl.Gebiet = auswahl.PLZDaten = false;
    ASSERT_TRUE(PLZExport(*u.Dok, liste, auswahl));
    std::set<std::pair<int, int32_t>> gelistet;
    // mid(1) skips the heading line.
    for (const QString& zeile : Zeilen(liste).mid(1)) {
        const QStringList f = zeile.split(u';');
        ASSERT_EQ(f.size(), 2);
        // Checks the digit field alone: five characters for D (its leading zero kept) and four for
        // the others, which shows that the trailing blank of the map's five-character field is not
        // written.
        EXPECT_EQ(f[1].size(), f[0] == QLatin1String("D") ? 5 : 4) << zeile.toStdString();
        gelistet.insert(u.Gelesen(f[0] + QLatin1Char('-') + f[1]));
    }
    EXPECT_TRUE(gelistet == zugeordnet);
    EXPECT_TRUE(Zeilen(liste).contains(QStringLiteral("A;1150")));

    // GeoJSON: the codes of the postal-code features and of the territories.
    const GeoUmrisse umrisse;
    ASSERT_TRUE(umrisse.Gueltig());
    const QJsonArray features =
        QJsonDocument::fromJson(GeoJsonText(*u.Dok, true, umrisse)).object().value("features").toArray();
    std::set<std::pair<int, int32_t>> flaechen;
    std::set<std::pair<int, int32_t>> inGebieten;
    QStringList texte;
    for (const QJsonValue& feature : features) {
        const QJsonObject p = feature.toObject().value("properties").toObject();
        // Features of Art "PLZ" stand for one postal code each; every other feature stands for a
        // territory and lists its codes in one comma-separated PLZ text, with its territory number
        // in Nr.
        if (p.value("Art").toString() == QLatin1String("PLZ")) {
            texte << p.value("PLZ").toString();
            flaechen.insert(u.Gelesen(p.value("PLZ").toString()));
            continue;
        }
        for (const QString& code : p.value("PLZ").toString().split(u',')) {
            const auto gelesen = u.Gelesen(code);
            // Each code listed in a territory feature must belong to the very territory whose Nr
            // the feature carries.
            EXPECT_EQ(u.Dok->Gebiete().Gebgruppe(gelesen.second, gelesen.first), p.value("Nr").toInt())
                << code.toStdString();
            inGebieten.insert(gelesen);
        }
    }
    EXPECT_TRUE(inGebieten == zugeordnet);
    // Both the single-code features and the territory lists must cover exactly the assigned areas,
    // with none missing and none extra.
    EXPECT_TRUE(flaechen == zugeordnet);
    for (const char* code : {"D-01067", "A-1010", "A-1150", "CH-8050"})
        EXPECT_TRUE(texte.contains(QString::fromUtf8(code))) << code;
}

// ---------------------------------------------------------------- GIS programs

TEST(Exportcodes, Ogr2ogrBehaeltDieCodesInGeoPackageUndShapefile)
{
    const QString ogr2ogr = QStandardPaths::findExecutable(QStringLiteral("ogr2ogr"));
    const QString ogrinfo = QStandardPaths::findExecutable(QStringLiteral("ogrinfo"));
    // The test is skipped, not failed, when the GDAL tools are not installed.
    if (ogr2ogr.isEmpty() || ogrinfo.isEmpty())
        GTEST_SKIP() << "ogr2ogr/ogrinfo fehlen (Paket gdal-bin, scripts/install-deps.sh installiert es)";
    MIT_KARTE(u);
    // Vienna's 23 codes fit a Shapefile's text field (254 characters).
    clsGebiete& g = Modellzugang(*u.Dok).Gebiete();
    Modellzugang(*u.Dok).Daten().Clear(&g);
    // Values and flags are cleared and only the Vienna territory is rebuilt, so the territory
    // feature lists just the 23 Vienna codes: 23 codes of six characters plus 22 commas make 160
    // characters.
    Modellzugang(*u.Dok).Fahnen().Clear(); // a flag would bring its code into the territory
    g.AddGebietsGruppe(clsGebGruppe{});
    g.EchteEntfernen();
    g.Add(0, 0, 2, QStringLiteral("Wien"), 0x00FF00, QString());
    u.Bereich(1000, 1239, u.A, 2);
    Modellzugang(*u.Dok).ZuordnungNeuBerechnen();
    const QString geojson = u.Pfad(QStringLiteral("wien.plz.geojson"));
    ASSERT_TRUE(GeoJsonExport(*u.Dok, geojson, true)) << u.Meldung.Texte.join(u'\n').toStdString();
    const QString wien = QStringLiteral("A-1010,A-1020,A-1030,A-1040,A-1050,A-1060,A-1070,A-1080,A-1090,A-1100,"
                                        "A-1110,A-1120,A-1130,A-1140,A-1150,A-1160,A-1170,A-1180,A-1190,A-1200,"
                                        "A-1210,A-1220,A-1230");

    for (const QString& ziel : {QStringLiteral("wien.gpkg"), QStringLiteral("wien.shp")}) {
        SCOPED_TRACE(ziel.toStdString());
        const Prozesslauf umwandeln = ProzessStarten(ogr2ogr, {u.Pfad(ziel), geojson});
        ASSERT_EQ(umwandeln.Status, 0) << umwandeln.Fehlerausgabe.toStdString();
        // (A Shapefile shortens the name "Gebietsname" to ten letters, with a warning; no value is cut.)
        EXPECT_FALSE(umwandeln.Fehlerausgabe.contains(QStringLiteral("truncated")))
            << umwandeln.Fehlerausgabe.toStdString();
        const Prozesslauf lesen = ProzessStarten(
            ogrinfo, {QStringLiteral("-ro"), QStringLiteral("-al"), QStringLiteral("-geom=NO"), u.Pfad(ziel)});
        ASSERT_EQ(lesen.Status, 0) << lesen.Fehlerausgabe.toStdString();
        // The territory with all its codes, and every postal-code feature with its own.
        EXPECT_TRUE(lesen.Ausgabe.contains(QStringLiteral("PLZ (String) = ") + wien)) << lesen.Ausgabe.toStdString();
        for (const QString& code : wien.split(u','))
            EXPECT_TRUE(lesen.Ausgabe.contains(QStringLiteral("PLZ (String) = ") + code + QLatin1Char('\n')))
                << code.toStdString();
        // 24 values: one for each of the 23 postal-code features and one for the territory
        // feature.
        EXPECT_EQ(lesen.Ausgabe.count(QStringLiteral("PLZ (String) = ")), 24);
    }
}

// ---------------------------------------------------------------- failed writes

namespace {

// A file-size limit for this process while it lives: a write beyond it
// fails (EFBIG) instead of raising the signal that would end the process.
class Groessengrenze
{
public:
    explicit Groessengrenze(rlim_t bytes)
    {
        // The signal is ignored before the limit is lowered, so that a write over the limit
        // returns an error to the exporter instead of ending the test process.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_alt);
        rlimit neu = m_alt;
        // The soft limit is capped at the hard limit, since setrlimit rejects a soft limit above
        // it.
        neu.rlim_cur = std::min(bytes, m_alt.rlim_max);
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~Groessengrenze()
    {
        // The destructor restores the limit first and the old signal handler second, undoing the
        // constructor's steps in reverse order.
        setrlimit(RLIMIT_FSIZE, &m_alt);
        std::signal(SIGXFSZ, m_signal);
    }
    // Copying is deleted so the old limit and handler are restored exactly once.
    Groessengrenze(const Groessengrenze&) = delete;
    Groessengrenze& operator=(const Groessengrenze&) = delete;

private:
    rlimit m_alt{};
    void (*m_signal)(int) = SIG_DFL;
};

QStringList OrdnerInhalt(const QString& ordner)
{
    // Hidden entries are listed too, so a hidden temporary file left behind by a failed replace
    // would make the listing differ; sorting by name makes two listings comparable.
    return QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

TEST(Exportdatei, AbgebrochenesSchreibenLaesstDieAlteDateiStehen)
{
    Importumgebung u;
    Modellzugang(*u.Dok).Daten().SetzeZelle(1, 41516, 2.5, 1);
    Modellzugang(*u.Dok).Daten().SetzeZelle(2, 1010, 7, 1);
    Modellzugang(*u.Dok).Fahnen().Add(41516, 1, 0, 0, QStringLiteral("Neuss"), 0xFF, 0, false, QString(), QString(),
                                      QString());
    Modellzugang(*u.Dok).Fahnen().Add(1067, 1, 0, 0, QStringLiteral("Dresden"), 0xFF, 0, false, QString(), QString(),
                                      QString());
    Modellzugang(*u.Dok).GrenzenBilden();
    Modellzugang(*u.Dok).KartengroesseGebieteErmitteln();

    // Each case names the file, the call that writes it, and the text that must open the error
    // message when that write fails.
    const struct
    {
        const char* datei;
        std::function<bool(const QString&)> schreiben;
        const char* meldung;
    } faelle[] = {
        {"werte.csv", [&](const QString& d) { return ExportDaten(*u.Dok, d); }, "Fehler beim Exportieren der Daten."},
        {"fahnen.csv", [&](const QString& d) { return ExportFahnen(*u.Dok, d); },
         "Fehler beim Exportieren der Fahnen."},
        {"gebiete.txt", [&](const QString& d) { return ExportGebiete(*u.Dok, d); },
         "Fehler beim Exportieren der PLZ-Bereiche."},
        {"liste.txt", [&](const QString& d) { return PLZExport(*u.Dok, d, {}); },
         "Fehler beim Exportieren der Postleitzahlenliste."},
        {"karte.htm", [&](const QString& d) { return SaveHTML(*u.Dok, QSize(400, 300), d, 1.0); },
         "Fehler beim Schreiben der Datei. Die Datei wurde nicht gespeichert."},
        {"gebiete.geojson", [&](const QString& d) { return GeoJsonExport(*u.Dok, d, true); },
         "Fehler beim Schreiben der Datei. Die Datei wurde nicht gespeichert."},
        {"seite.pdf",
         [&](const QString& d) {
             Druckauftrag auftrag;
             auftrag.PdfDatei = d;
             return PrintOut(*u.Dok, auftrag);
         },
         "Fehler beim Schreiben der Datei. Die Datei wurde nicht gespeichert."},
    };
    const QByteArray alt = "die Datei vom letzten Mal\r\n";
    // Twelve bytes is under half the size of any whole file (checked below), so the limited write
    // always stops part way.
    constexpr int kGrenze = 12;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.datei);
        const QString datei = u.Pfad(QString::fromLatin1(f.datei));
        // Without a limit the file is written whole.
        ASSERT_TRUE(f.schreiben(datei)) << u.Meldung.Texte.join(u'\n').toStdString();
        const QByteArray ganz = DateiLesen(datei);
        ASSERT_GT(ganz.size(), 2 * kGrenze);
        // The file now holds the old content, which the failed write must leave unchanged.
        u.Datei(QString::fromLatin1(f.datei), alt);
        // Taken after the old file is in place, so any extra file left by the failed write would
        // show as a difference.
        const QStringList vorher = OrdnerInhalt(u.Ordner.path());

        // Messages from earlier cases are cleared, so exactly one message must come from this
        // failed write.
        u.Meldung.Texte.clear();
        bool ok = true;
        {
            // The new file stops growing part way.
            const Groessengrenze grenze(kGrenze);
            ok = f.schreiben(datei);
        }
        EXPECT_FALSE(ok);
        EXPECT_EQ(DateiLesen(datei), alt);
        EXPECT_EQ(OrdnerInhalt(u.Ordner.path()), vorher);
        ASSERT_EQ(u.Meldung.Texte.size(), 1);
        // The system's reason follows the name, in German.
        EXPECT_EQ(u.Meldung.Texte[0], QString::fromUtf8(f.meldung) + QStringLiteral("\r\n\r\n") + datei
                                          + QStringLiteral(" (die Datei überschreitet die erlaubte Dateigröße)"));

        // And once more without the limit: the new file replaces the old one.
        ASSERT_TRUE(f.schreiben(datei));
        // The replacing write must produce a file of the same size as the first unlimited one.
        EXPECT_EQ(DateiLesen(datei).size(), ganz.size());
    }
}

TEST(Exportdatei, PdfInEinenFehlendenOrdnerSagtEs)
{
    Importumgebung u;
    Druckauftrag auftrag;
    auftrag.PdfDatei = u.Pfad(QStringLiteral("fehlt/seite.pdf"));
    EXPECT_FALSE(PrintOut(*u.Dok, auftrag));
    ASSERT_EQ(u.Meldung.Texte.size(), 1);
    // The message names the missing folder first and, after the blank line, the full path of the
    // file.
    EXPECT_EQ(u.Meldung.Texte[0], QStringLiteral("Fehler beim Anlegen der Datei. Der Ordner \"%1\" existiert nicht. "
                                                 "Die Datei wurde nicht gespeichert.\r\n\r\n%2")
                                      .arg(u.Pfad(QStringLiteral("fehlt")), auftrag.PdfDatei));
    // The folder stays empty: the failed export created neither the missing folder nor any
    // temporary file.
    EXPECT_EQ(OrdnerInhalt(u.Ordner.path()), QStringList{});
}

#ifdef MAPORA_PROGRAMM
TEST(Exportdatei, BefehlszeileEndetBeiAbgebrochenemSchreibenMitFehler)
{
    const QString vorlage = QDir(Programmordner()).filePath(QStringLiteral("Vorlagen/Standard.vkg"));
    QTemporaryDir dir;
    const QString dokument = dir.filePath(QStringLiteral("Nord.vkg"));
    // The shipped template is copied into a temporary folder so the program can open it without
    // changing the original.
    ASSERT_TRUE(QFile::copy(vorlage, dokument));
    const QByteArray alt = "die Datei vom letzten Mal\r\n";
    for (const char* name : {"seite.pdf", "gebiete.csv"}) {
        SCOPED_TRACE(name);
        const QString ziel = dir.filePath(QString::fromLatin1(name));
        {
            QFile f(ziel);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(alt);
        }
        const QStringList vorher = OrdnerInhalt(dir.path());
        QProcess p;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        QTemporaryDir konfig;
        // A fresh configuration folder keeps the program from reading or changing the user's own
        // settings.
        umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), konfig.path());
        p.setProcessEnvironment(umgebung);
        // The program's files stop growing at 1024 bytes, as on a full disk.
        p.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("trap '' XFSZ; ulimit -f 2; exec \"$0\" \"$@\""),
                 QStringLiteral(MAPORA_PROGRAMM), QStringLiteral("/E"), dokument, ziel});
        // The run may take up to two minutes before the test fails.
        ASSERT_TRUE(p.waitForFinished(120000));
        const QString fehler = QString::fromLocal8Bit(p.readAllStandardError());
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        // A normal exit with a nonzero code shows that the program reported the failed write
        // itself and was not killed by the signal.
        EXPECT_NE(p.exitCode(), 0);
        EXPECT_TRUE(fehler.contains(ziel)) << fehler.toStdString();
        // The old file must survive unchanged, and the folder must hold no leftover file.
        EXPECT_EQ(DateiLesen(ziel), alt);
        EXPECT_EQ(OrdnerInhalt(dir.path()), vorher);
    }
}
#endif
