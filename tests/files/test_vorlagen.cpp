/*
 * Tests how document files, their outline caches and templates behave across saving, opening and
 * creating new documents. Dateiumgebung supplies the app, a document and a message collector. Two
 * helpers support the cache tests: one builds the byte image a cache starts with, and one pushes a
 * file's modification time forward so its cache goes stale. The cache tests save a full document
 * with TempFileSpeichern on, then overwrite or damage the cache and reopen the document to see
 * whether the cache is taken or rebuilt. The template tests point the options at a fresh folder
 * and check what new documents receive, including sources read through autostart links, and the
 * shipped templates are checked against the base map.
 */
#include "files/Dateiumgebung.h"
#include "document/Modellzugang.h"
#include "support/MitgelieferteKarte.h"
#include "support/Dateihilfen.h"

#include "core/Binaerdaten.h"
#include "core/Textcodec.h"
#include "core/Meldungen.h"
#include "application/clsApp.h"
#include "map/Grundkarte.h"
#include "map/clsKartenDef.h"
#include "data/clsFarbtabelle.h"
#include "core/clsOptions.h"
#include "data/clsDaten.h"
#include "document/clsKarte.h"
#include "files/Cachedatei.h"
#include "files/Dokumentdatei.h"
#include "import/Import.h"
#include "flags/clsFahnen.h"
#include "territories/clsGebiete.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Moves the file's modification time forward by the given seconds, so the time stamp stored in an
// existing cache no longer matches the document. The file is opened ReadWrite because setFileTime
// needs an open device. A failing ASSERT here only leaves the helper, and the calling test goes
// on.
void Beruehren(const QString& pfad, int sekunden)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QFileInfo(pfad).lastModified().addSecs(sekunden), QFileDevice::FileModificationTime));
}

// A cache file for the document file with the given outlines.
QByteArray Cache(const QString& dokument, const std::vector<Grenzsegment>& segmente, int gebiete)
{
    // The layout follows the start of a cache file: the document's time stamp as a double, the
    // segment count as int32, four int16 per segment, then the territory count as int32. The
    // territory records that follow in a real cache are not written. One segment gives 8 + 4 + 8 +
    // 4 = 24 bytes.
    BinaerSchreiber s;
    // Zeitstempel is dereferenced without a check, so the document file must already exist when
    // Cache is called.
    s.Double(*Zeitstempel(dokument));
    s.Int32(static_cast<int32_t>(segmente.size()));
    for (const Grenzsegment& g : segmente) {
        s.Int16(g.x1);
        s.Int16(g.y1);
        s.Int16(g.x2);
        s.Int16(g.y2);
    }
    s.Int32(gebiete);
    return s.Daten();
}

// Adds a "Vorlagen" folder beside the map and makes it the template directory in the options, so
// each test starts with an empty template folder.
struct Vorlagenordner : Dateiumgebung
{
    QString Ordner;
    Vorlagenordner()
    {
        QDir(Karte.Ordner()).mkdir(QStringLiteral("Vorlagen"));
        Ordner = Pfad(QStringLiteral("Vorlagen"));
        EXPECT_TRUE(App->Options().SetVorlagenverzeichnis(Ordner));
    }
    // Only builds the path of a file in the template folder; the file need not exist.
    QString Vorlage(const QString& name) const { return QDir(Ordner).filePath(name); }
};

}

// The cases show the rule: a short suffix (.vkr, .VKG, .b) is replaced by ".vkx", whatever its
// case. A dot in a folder name does not count, a name without a dot gets ".vkx" appended, and
// ".sicher" stays in the name.
TEST(Cachedatei, NameNebenDemDokument)
{
    const struct
    {
        const char* dokument;
        const char* cache;
    } faelle[] = {
        {"/daten/karte.vkr", "/daten/karte.vkx"},
        {"C:\\Daten\\Karte.VKG", "C:\\Daten\\Karte.vkx"},
        {"/daten/karte", "/daten/karte.vkx"},
        {"/da.ten/karte", "/da.ten/karte.vkx"},
        {"/daten/karte.sicher", "/daten/karte.sicher.vkx"},
        {"/daten/a.b", "/daten/a.vkx"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(CachePfad(QString::fromLatin1(f.dokument)), QString::fromLatin1(f.cache)) << f.dokument;
}

TEST(Cachedatei, NurDerCacheZurUnveraendertenDateiWirdGenommen)
{
    Dateiumgebung u;
    // TempFileSpeichern must be on before saving, or no cache is written (see
    // OhneEinstellungKeinCache).
    u.App->Options().TempFileSpeichern = true;
    clsDokument& d = *u.Dok;
    VollesDokumentAnlegen(d, QString());
    const QString pfad = u.Pfad(QStringLiteral("mit cache.vkr"));
    const QString cache = u.Pfad(QStringLiteral("mit cache.vkx"));
    ASSERT_TRUE(DokumentSpeichern(d, pfad, u.Meldung));
    ASSERT_TRUE(QFileInfo::exists(cache));
    const std::vector<Grenzsegment> berechnet = d.Gebiete().Gebietsgrenzen();
    // More than ten segments, so a result equal to berechnet cannot come from the one-segment
    // cache written below.
    ASSERT_GT(berechnet.size(), 10u);
    // Time stamp, outlines, number of territories, then the territories.
    const QByteArray anfang = Cache(pfad, {berechnet.begin() + 1, berechnet.end()}, 3);
    // Element 0 of berechnet is left out: the outline list counts from 1, as the [1] below shows.
    // The document stores 3 as its territory count.
    EXPECT_TRUE(DateiLesen(cache).startsWith(anfang));
    // The cache ends with the last territory's record. The length 17 is given explicitly because
    // the bytes contain zeros.
    EXPECT_TRUE(DateiLesen(cache).endsWith(QByteArray("\x0C\x00\x00\x00\x00\x00\xFF\x00Ost; West", 17)));

    // A current cache is taken as it is: here one with a single segment.
    const Grenzsegment einzeln{1, 2, 3, 4};
    // A current time stamp and the right territory count, but only one segment. If the outlines
    // were recomputed, the count would be berechnet.size() - 1 instead of 1.
    DateiSchreiben(cache, Cache(pfad, {einzeln}, 3));
    clsDokument* mitCache = DokumentOeffnen(*u.App, pfad, u.Meldung);
    ASSERT_NE(mitCache, nullptr);
    // A count of 1 together with [1] == einzeln shows that the count leaves out slot 0.
    ASSERT_EQ(mitCache->Gebiete().GebietsgrenzenCount(), 1);
    EXPECT_EQ(mitCache->Gebiete().Gebietsgrenzen()[1], einzeln);

    // Once the document file changed, the outlines are computed and the
    // cache is written anew.
    Beruehren(pfad, 10);
    // The cache's time stamp is now 10 seconds older than the file's, so the cache is rejected.
    clsDokument* neu = DokumentOeffnen(*u.App, pfad, u.Meldung);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->Gebiete().Gebietsgrenzen(), berechnet);
    // Only the first 8 bytes (the time stamp) are compared. Cache is called after the touch, so
    // its stamp is the file's new time, and the rewritten cache must carry it.
    EXPECT_EQ(DateiLesen(cache).left(8), Cache(pfad, {}, 0).left(8));

    // A cache for another set of territories is not taken either.
    DateiSchreiben(cache, Cache(pfad, {einzeln}, 7));
    // The stamp is current, but the count 7 does not match the document's territories, so the
    // outlines are computed again.
    clsDokument* andere = DokumentOeffnen(*u.App, pfad, u.Meldung);
    ASSERT_NE(andere, nullptr);
    EXPECT_EQ(andere->Gebiete().Gebietsgrenzen(), berechnet);
    // None of the rejected caches gives the user a message.
    EXPECT_TRUE(u.Meldung.Texte.isEmpty()) << u.Meldung.Texte.join(u'|').toStdString();
}

// The good cache is kept as the reference. After each damaged version, opening must recompute the
// outlines and write exactly the good bytes back.
TEST(Cachedatei, BeschaedigterCacheWirdNeuGebildet)
{
    Dateiumgebung u;
    u.App->Options().TempFileSpeichern = true;
    clsDokument& d = *u.Dok;
    VollesDokumentAnlegen(d, QString());
    const QString pfad = u.Pfad(QStringLiteral("karte.vkr"));
    const QString cache = u.Pfad(QStringLiteral("karte.vkx"));
    ASSERT_TRUE(DokumentSpeichern(d, pfad, u.Meldung));
    const QByteArray gut = DateiLesen(cache);
    const std::vector<Grenzsegment> berechnet = d.Gebiete().Gebietsgrenzen();

    // riesig keeps the valid time stamp but announces far more segments than the file holds. The
    // test expects the count not to be trusted and the outlines to be computed.
    QByteArray riesig = gut.left(8);
    riesig.append("\xFF\xFF\xFF\x7F", 4); // 2^31 - 1 segments announced
    // The same with -1 as the segment count.
    QByteArray negativ = gut.left(8);
    negativ.append("\xFF\xFF\xFF\xFF", 4);
    // The cases are: cut inside the stamp (3 bytes), cut inside the count (10), half the file, the
    // two bad counts, 4096 bytes with no valid stamp, and an empty file.
    const QByteArray faelle[] = {
        gut.left(3), gut.left(10), gut.left(gut.size() / 2), riesig, negativ, QByteArray(4096, '\x7F'), QByteArray()};
    for (const QByteArray& kaputt : faelle) {
        DateiSchreiben(cache, kaputt);
        clsDokument* neu = DokumentOeffnen(*u.App, pfad, u.Meldung);
        ASSERT_NE(neu, nullptr);
        EXPECT_EQ(neu->Gebiete().Gebietsgrenzen(), berechnet) << kaputt.size();
        EXPECT_EQ(DateiLesen(cache), gut) << kaputt.size(); // rebuilt
        // The opened document leaves the app's list, so every round opens the same path afresh.
        u.App->Dokumente().Remove(neu->Name());
    }
    EXPECT_TRUE(u.Meldung.Texte.isEmpty()) << u.Meldung.Texte.join(u'|').toStdString();
}

// TempFileSpeichern is off in a fresh environment; then neither saving nor opening creates a
// ".vkx" file.
TEST(Cachedatei, OhneEinstellungKeinCache)
{
    Dateiumgebung u;
    ASSERT_FALSE(u.App->Options().TempFileSpeichern);
    const QString pfad = u.Pfad(QStringLiteral("ohne.vkr"));
    ASSERT_TRUE(DokumentSpeichern(*u.Dok, pfad, u.Meldung));
    ASSERT_NE(DokumentOeffnen(*u.App, pfad, u.Meldung), nullptr);
    EXPECT_FALSE(QFileInfo::exists(u.Pfad(QStringLiteral("ohne.vkx"))));
}

// A save into a missing folder fails with one message and leaves the document changed and its file
// name untouched. A save over an existing file then writes exactly the document text.
TEST(Speichern, FehlerLassenDokumentUndDateiStehen)
{
    Dateiumgebung u;
    clsDokument& d = *u.Dok;
    // Setting a cell and calling Bearbeitet marks the document changed, so Geaendert can be
    // checked after the failed save.
    Modellzugang(d).Daten().SetzeZelle(1, 40210, 5, 1);
    d.Bearbeitet();
    const QString name = d.Filename();
    EXPECT_FALSE(DokumentSpeichern(d, u.Pfad(QStringLiteral("fehlt/karte.vkr")), u.Meldung));
    ASSERT_EQ(u.Meldung.Texte.size(), 1);
    EXPECT_TRUE(u.Meldung.Texte.first().startsWith(
        QStringLiteral("Fehler beim Anlegen der Datei. Die Datei wurde nicht gespeichert.")));
    EXPECT_TRUE(d.Geaendert());
    EXPECT_EQ(d.Filename(), name);

    // Saving over a file replaces it completely.
    const QString pfad = u.Pfad(QStringLiteral("karte.vkr"));
    // 100000 bytes is more than the document text, so any leftover tail would show if the file
    // were not cut to the new length.
    DateiSchreiben(pfad, QByteArray(100000, 'x'));
    ASSERT_TRUE(DokumentSpeichern(d, pfad, u.Meldung));
    EXPECT_EQ(DateiLesen(pfad), DokumentText(d));
    EXPECT_FALSE(d.Geaendert());
    EXPECT_EQ(d.Filename(), pfad);
}

// If Standard.vkg is missing, creating a new document makes it as an empty file and builds the
// document from it, without any message.
TEST(Vorlagen, FehlendeStandardvorlageWirdLeerAngelegt)
{
    Vorlagenordner u;
    const QString standard = u.Vorlage(QStringLiteral("Standard.vkg"));
    ASSERT_FALSE(QFileInfo::exists(standard));
    clsDokument& d = u.NeuesDokument();
    EXPECT_TRUE(QFileInfo::exists(standard));
    EXPECT_EQ(QFileInfo(standard).size(), 0);
    EXPECT_TRUE(u.Meldung.Texte.isEmpty());
    // An empty template: the default country as the one territory, and the
    // page view beside map view 1.
    EXPECT_EQ(d.Gebiete().Count(), 2);
    EXPECT_EQ(d.Gebgruppe(1, 40210), 1);
    EXPECT_EQ(d.Karten().Count(), 2);
    EXPECT_FALSE(d.Geaendert());
    // A new document takes no path from its template: its file name is just its name.
    EXPECT_EQ(d.Filename(), d.Name());

    // A name found neither as given nor in the template folder is made there.
    clsDokument& e = *u.App->Dokumente().Add(true, QStringLiteral("/nirgends/Vertrieb.vkg"));
    EXPECT_TRUE(QFileInfo::exists(u.Vorlage(QStringLiteral("Vertrieb.vkg"))));
    EXPECT_EQ(e.Gebiete().Count(), 2);
}

// The full document is saved as both Standard and Vertrieb. A new document from either template
// must give the same file text.
TEST(Vorlagen, VorlageFuelltNeueDokumente)
{
    Vorlagenordner u;
    VollesDokumentAnlegen(*u.Dok, QString());
    ASSERT_TRUE(DokumentSpeichern(*u.Dok, u.Vorlage(QStringLiteral("Standard.vkg")), u.Meldung));
    ASSERT_TRUE(DokumentSpeichern(*u.Dok, u.Vorlage(QStringLiteral("Vertrieb.vkg")), u.Meldung));
    // The reference text is taken after both saves, in the state the templates were written in.
    const QString erwartet = Dateitext(*u.Dok);

    EXPECT_EQ(Dateitext(u.NeuesDokument()), erwartet);
    // By its bare name, with or without the extension.
    EXPECT_EQ(Dateitext(*u.App->Dokumente().Add(true, QStringLiteral("Vertrieb.vkg"))), erwartet);
    // Without the extension, ".vkg" is found anyway.
    EXPECT_EQ(Dateitext(*u.App->Dokumente().Add(true, QStringLiteral("Vertrieb"))), erwartet);
    EXPECT_TRUE(u.Meldung.Texte.isEmpty()) << u.Meldung.Texte.join(u'|').toStdString();
}

// When a new document is made from a template, its autostart links are followed: values, flags and
// territories are read from the source file in place of the template's own.
TEST(Vorlagen, VerknuepfungenMitAutostartWerdenNeuGelesen)
{
    Vorlagenordner u;
    // The sources: values, flags and territories in a document file.
    clsDokument& quelle = *u.Dok;
    VollesDokumentAnlegen(quelle, QString());
    const QString quellpfad = u.Pfad(QStringLiteral("quelle.vkr"));
    ASSERT_TRUE(DokumentSpeichern(quelle, quellpfad, u.Meldung));

    // The template holds other values and links to the source with autostart.
    clsDokument& vorlage = u.NeuesDokument();
    // This value must be gone once the linked data are read (Anzahl 0 below).
    Modellzugang(vorlage).Daten().SetzeZelle(1, 40212, 99, 1);
    Modellzugang(vorlage).Daten().SchreibQuelle(quellpfad, QStringLiteral(";"), 1, 1, 0);
    {
        // Verknuepfung gives a copy. It is changed and set back, because changing the local alone
        // would not reach the document.
        clsDaten::Datenverknuepfung link = vorlage.Daten().Verknuepfung();
        link.Autostart = true;
        Modellzugang(vorlage).Daten().VerknuepfungSetzen(link);
    }
    {
        clsDokument::Fahnenverknuepfung fahnenlink = vorlage.FahnenAkt();
        fahnenlink.Dateiname = quellpfad;
        fahnenlink.Autostart = true;
        Modellzugang(vorlage).FahnenAktSetzen(fahnenlink);
    }
    {
        clsDokument::Gebieteverknuepfung gebietelink = vorlage.GebieteAkt();
        gebietelink.Dateiname = quellpfad;
        gebietelink.Autostart = true;
        Modellzugang(vorlage).GebieteAktSetzen(gebietelink);
    }
    ASSERT_TRUE(DokumentSpeichern(vorlage, u.Vorlage(QStringLiteral("Standard.vkg")), u.Meldung));

    clsDokument& neu = u.NeuesDokument();
    // These figures come from the full document that was saved as the source.
    EXPECT_EQ(neu.Daten().Count(), 5);
    EXPECT_EQ(neu.Daten().Zelle(1, 40212).Anzahl, 0);
    EXPECT_EQ(neu.Daten().Zelle(1, 40230).Wert, 1.0 / 3.0);
    EXPECT_EQ(neu.Fahnen().Count(), 3);
    EXPECT_EQ(neu.Gebiete().Count(), 4);
    EXPECT_EQ(neu.Gebgruppe(1, 40225), 12);
    // Territory 12's value is the sum over the areas it received from the source's territories.
    EXPECT_EQ(neu.Gebiete().ItemNr(12)->Wert(), 1.0 / 3.0 + 98765432.25); // sums over the new territories
    // Reading the linked sources while the document is created does not mark it changed.
    EXPECT_FALSE(neu.Geaendert());
    EXPECT_TRUE(u.Meldung.Texte.isEmpty()) << u.Meldung.Texte.join(u'|').toStdString();

    // Without the source the template's own values stay, and the user is told.
    ASSERT_TRUE(QFile::remove(quellpfad));
    // With the source file gone, the template's own value stays and there are no flags. Three
    // messages are collected, the first saying the file was not found.
    clsDokument& ohne = u.NeuesDokument();
    EXPECT_EQ(ohne.Daten().Count(), 1);
    EXPECT_EQ(ohne.Daten().Zelle(1, 40212).Wert, 99);
    EXPECT_EQ(ohne.Fahnen().Count(), 0);
    EXPECT_EQ(u.Meldung.Texte.size(), 3);
    EXPECT_TRUE(u.Meldung.Texte.first().contains(QLatin1String("wurde nicht gefunden")));
}

// Hooks registered with DokumentvorbereitungAnmelden are applied to each new document. Here they
// are the import layer's readers plus a flag reader that counts its calls and always fails.
TEST(Vorlagen, TextquellenLiestDieImportschichtBeimAnlegen)
{
    Vorlagenordner u;
    // At program start: the import layer's readers for every new document,
    // and here a flag reader that counts its calls and reads nothing.
    int fahnenGelesen = 0;
    // Registration comes before any NeuesDokument below, so every document made here gets the
    // readers.
    DokumentvorbereitungAnmelden(*u.App, ImportLeserRegistrieren);
    DokumentvorbereitungAnmelden(*u.App, [&fahnenGelesen](clsDokument& d) {
        d.SetFahnenLeser([&fahnenGelesen](clsDokument&) {
            ++fahnenGelesen;
            return false;
        });
    });
    const QString csv = u.Pfad(QStringLiteral("werte.csv"));
    // Two "code;value" rows with CRLF endings: 5 for 40210 and 7 for 40211.
    DateiSchreiben(csv, "40210;5\r\n40211;7\r\n");
    DateiSchreiben(u.Pfad(QStringLiteral("fahnen.csv")), "40213;Filiale\r\n");

    clsDokument& vorlage = u.NeuesDokument();
    Modellzugang(vorlage).Daten().SetzeZelle(1, 40212, 99, 1);
    Modellzugang(vorlage).Daten().SchreibQuelle(csv, QStringLiteral(";"), 1, 1, 2);
    {
        clsDaten::Datenverknuepfung link = vorlage.Daten().Verknuepfung();
        link.Autostart = true;
        Modellzugang(vorlage).Daten().VerknuepfungSetzen(link);
    }
    // The template's own flag, which must stay when the flag reader fails.
    Modellzugang(vorlage).Fahnen().Add(40215, 1, 0, 0, QStringLiteral("eigene"), 0, 0, true, QString(), QString(),
                                       QString());
    {
        clsDokument::Fahnenverknuepfung fahnenlink = vorlage.FahnenAkt();
        fahnenlink.Dateiname = u.Pfad(QStringLiteral("fahnen.csv"));
        fahnenlink.Autostart = true;
        Modellzugang(vorlage).FahnenAktSetzen(fahnenlink);
    }
    ASSERT_TRUE(DokumentSpeichern(vorlage, u.Vorlage(QStringLiteral("Standard.vkg")), u.Meldung));

    clsDokument& neu = u.NeuesDokument();
    // The CSV's two values replace the template's value 99 at 40212.
    EXPECT_EQ(neu.Daten().Count(), 2);
    EXPECT_EQ(neu.Daten().Zelle(1, 40210).Wert, 5);
    EXPECT_EQ(neu.Daten().Zelle(1, 40211).Wert, 7);
    EXPECT_EQ(neu.Daten().Zelle(1, 40212).Anzahl, 0);
    // When the template document was created it had no flag link yet, so the one call belongs to
    // neu.
    EXPECT_EQ(fahnenGelesen, 1);
    ASSERT_EQ(neu.Fahnen().Count(), 1); // the reader failed: the template's flag stays
    EXPECT_EQ(neu.Fahnen().Item(1).Bezeichnung, QStringLiteral("eigene"));
    EXPECT_FALSE(neu.Geaendert());
}

// Each shipped template, loaded and written out again, gives the same Windows-1252 text as its
// file, apart from the printer element.
TEST(Vorlagen, MitgelieferteVorlagenLesenSichUnveraendert)
{
    MitgelieferteKarte m;
    ASSERT_TRUE(m.App->KarteGeladen());
    for (const char* name : {"Standard.vkg", "Vorwahlgebiete.vkg"}) {
        clsDokument dok(*m.App);
        ASSERT_TRUE(DokumentLaden(dok, m.Vorlage(name), m.Meldung)) << name;
        // The template names no printer; the document keeps the machine's.
        const QRegularExpression drucker(QStringLiteral("<Printer>[^<]*</Printer>"));
        // The regular expression removes the whole <Printer> element on both sides before the
        // texts are compared.
        EXPECT_EQ(AusWindows1252(DokumentText(dok)).replace(drucker, QString()),
                  AusWindows1252(DateiLesen(m.Vorlage(name))).replace(drucker, QString()))
            << name;
        EXPECT_EQ(dok.Karten().Count(), 2) << name;
        EXPECT_GT(dok.Gebiete().GebietsgrenzenCount(), 0) << name;
    }
    EXPECT_TRUE(m.Meldung.Texte.isEmpty()) << m.Meldung.Texte.join(u'|').toStdString();
}

// Each area of country D lies in territory PLZ/1000, so 44135 goes to 44. Its colour is the
// options' colour number gebiet/10, so 44 takes Farben(4). Areas of other countries lie in no
// territory (0).
TEST(Vorlagen, StandardvorlageZeigtDeutschlandInPostleitregionen)
{
    MitgelieferteKarte m;
    clsDokument dok(*m.App);
    ASSERT_TRUE(DokumentLaden(dok, m.Vorlage("Standard.vkg"), m.Meldung));
    const clsGrundkarte& karte = m.App->Grundkarte();
    const int d = m.App->KartenDef().index(QStringLiteral("D"));
    int deutsche = 0;
    // The base map's areas are numbered from 1 to AnzahlFlaechen.
    for (int i = 1; i <= karte.AnzahlFlaechen(); ++i) {
        const Flaeche& f = karte.Flaechen[static_cast<size_t>(i)];
        const int16_t gebiet = dok.Gebgruppe(f.Landindex, f.PLZNummer());
        if (f.Landindex != d) {
            EXPECT_EQ(gebiet, 0) << f.PLZ.toStdString(); // only Germany is on the map
            continue;
        }
        ++deutsche;
        ASSERT_EQ(gebiet, f.PLZNummer() / 1000) << f.PLZ.toStdString();
        EXPECT_EQ(dok.Gebiete().ItemNr(gebiet)->Color(), m.App->Options().Farben(gebiet / 10));
    }
    // More than 8000 German areas show that the loop covered the real map.
    EXPECT_GT(deutsche, 8000);
    EXPECT_TRUE(dok.Karten().Item(1)->LegendeAnzeigenIndividuell());
    EXPECT_TRUE(dok.Karten().Item(1)->MassstabAnzeigen());
    EXPECT_EQ(dok.Farben().LegTableMax(), 10);
    EXPECT_TRUE(dok.Karten().Item(2)->AutoEinstellungen());
    // Either the page setup names no printer device, or it is set to a printer.
    EXPECT_TRUE(dok.PageSetup().PrinterDevice().isEmpty() || dok.PageSetup().AufDrucker());
}

TEST(Vorlagen, VorwahlvorlageFolgtDerZuordnungDerGrundkarte)
{
    MitgelieferteKarte m;
    clsDokument dok(*m.App);
    ASSERT_TRUE(DokumentLaden(dok, m.Vorlage("Vorwahlgebiete.vkg"), m.Meldung));
    QFile csv(QStringLiteral(MAPORA_SHARE_DIR "/../tools/basemap/vorwahlbereiche.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const int d = m.App->KartenDef().index(QStringLiteral("D"));
    int zeilen = 0;
    // The lines are trimmed, so CRLF endings work. A line whose first field is not a number (a
    // header or the empty last line), or that has fewer than two fields, is skipped.
    for (const QByteArray& zeile : csv.readAll().split('\n')) {
        const QList<QByteArray> f = zeile.trimmed().split(';');
        bool ok = false;
        const int plz = f.value(0).toInt(&ok);
        if (!ok || f.size() < 2)
            continue;
        ++zeilen;
        ASSERT_EQ(dok.Gebgruppe(d, plz), f[1].toInt()) << plz;
    }
    EXPECT_GT(zeilen, 8000);
    // The territory name keeps three digits with a leading zero.
    EXPECT_EQ(dok.Gebiete().ItemNr(21)->Bezeichnung(), QStringLiteral("021"));
}
