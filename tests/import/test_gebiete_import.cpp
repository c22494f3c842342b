// Territories from delimited text files, by the document's territory link.

#include "Importumgebung.h"
#include "document/Modellzugang.h"

#include "core/clsOptions.h"
#include "data/Farben.h"

namespace {

// Points the document's territory link at the given file and sets up the reader for it. The fields
// are separated by ";" and the first line holds headings. Field 1 is the territory name, fields 2
// and 3 the from and to codes, and landFeld the country field. A landFeld of 0 (as in the tab file
// test) reads a file without a country column.
void GebieteLinkSetzen(clsDokument& dok, const QString& datei, int landFeld = 4)
{
    {
        // The inner block copies the current link, changes only the file name and writes it back
        // before the territories object is fetched.
        clsDokument::Gebieteverknuepfung gebietelink = dok.GebieteAkt();
        gebietelink.Dateiname = datei;
        Modellzugang(dok).GebieteAktSetzen(gebietelink);
    }
    clsGebiete& g = Modellzugang(dok).Gebiete();
    g.SetTrennzeichen(QStringLiteral(";"));
    g.SetSpaltenueberschriften(true);
    g.SetGebietFeld(1);
    g.SetPLZFeld(2);
    g.SetPLZFeld2(3);
    g.SetLandFeld(static_cast<int16_t>(landFeld));
}

} // namespace

TEST(GebieteImport, BereicheNamenUndDieKarte)
{
    Importumgebung u;
    // Of the eight data rows, three are skipped: "XX-1" (unknown country prefix), the empty row
    // and 123456 (more than five digits). "Nord" appears twice and still gives one territory.
    GebieteLinkSetzen(*u.Dok, u.Textdatei(QStringLiteral("gebiete.csv"), {
                                                                             "Gebiet;Von;Bis;Land",
                                                                             "Nord;41515;41515;D",
                                                                             "Süd<BR/>Mitte;41516;41517;D",
                                                                             "Nord;41516;41516;A",
                                                                             "West;42000;;",
                                                                             "Ost;XX-1;;",
                                                                             ";;;",
                                                                             "Fern;123456;123456;D",
                                                                         }));
    const ImportErgebnis e = GebieteEinlesenText(*u.Dok, u.Meldung);
    ASSERT_TRUE(e.Erfolg) << u.Meldung.Texte.join(u'\n').toStdString();
    EXPECT_TRUE(u.Meldung.Texte.isEmpty());
    const clsGebiete& g = u.Dok->Gebiete();
    const clsOptions& o = u.App->Options();

    // "Karte" first, then one territory per name in order of appearance with
    // the palette colours; the base entry stays at position 1.
    ASSERT_EQ(g.Count(), 5);
    // Item takes a position and ItemNr a territory number. Position 1 holds the base entry with
    // number 0, so "Karte" is number 1.
    EXPECT_EQ(g.Item(1)->Nr(), 0);
    EXPECT_EQ(g.ItemNr(1)->Text(), QStringLiteral("Karte"));
    EXPECT_EQ(g.ItemNr(1)->Color(), o.Farben(0));
    EXPECT_EQ(g.ItemNr(2)->Text(), QStringLiteral("Nord"));
    EXPECT_EQ(g.ItemNr(2)->Color(), o.Farben(2));
    // The "<BR/>" in the name becomes a CR LF line break in the territory text.
    EXPECT_EQ(g.ItemNr(3)->Text(), QStringLiteral("Süd\r\nMitte"));
    EXPECT_EQ(g.ItemNr(3)->Color(), o.Farben(3));
    EXPECT_EQ(g.ItemNr(4)->Text(), QStringLiteral("West"));

    struct Zuordnung
    {
        int land;
        int32_t plz;
        int16_t gebiet;
    };
    // The rows show that country 1 is D and country 2 is A. The "West" row, with an empty country
    // field, lands in country 1.
    const Zuordnung erwartet[] = {
        {1, 41515, 2}, {1, 41516, 3}, {1, 41517, 3}, {2, 41516, 2}, {1, 42000, 4}, // no to code: the from code alone
        {1, 1067, 1},  {2, 1010, 1}, // the rest of every used country belongs to "Karte"
        {3, 8001, 0},                // a country without ranges stays off the map
    };
    for (const Zuordnung& z : erwartet)
        EXPECT_EQ(g.Gebgruppe(z.plz, z.land), z.gebiet) << z.land << "-" << z.plz;
    EXPECT_EQ(e.Uebersprungen, 3); // unknown country prefix, empty row, code too large

    // Derived data is rebuilt: a gap-free range list, outlines, extent.
    QString gebiete;
    QString bereiche;
    g.GebietezuText(gebiete, bereiche);
    // Territory 3 ("Süd\r\nMitte") starts at 41516 and its range runs on to 41999, just below
    // West's 42000. No code between them is left without a territory.
    EXPECT_TRUE(bereiche.contains(QStringLiteral("00003;41516;41999;D"))) << bereiche.toStdString();
    EXPECT_GT(g.GebietsgrenzenCount(), 0);
    EXPECT_LT(u.Dok->x1(), u.Dok->x2());
    EXPECT_TRUE(u.Dok->Geaendert());
    // The import reports its phases through the status line and ends with an empty text, which
    // clears it.
    EXPECT_EQ(u.Status.value(0), QStringLiteral("PLZ-Bereiche einlesen..."));
    EXPECT_TRUE(u.Status.contains(QStringLiteral("Bereiche berechnen...")));
    EXPECT_EQ(u.Status.last(), QString());
}

TEST(GebieteImport, DefinitionszeilenGebenTextUndFarbe)
{
    Importumgebung u;
    // The row with "Farbe" in the country field defines a territory rather than a range. Its
    // second field "nord" picks the territory named in the range rows. Its first field becomes
    // that territory's text, and its third field its colour.
    GebieteLinkSetzen(*u.Dok, u.Textdatei(QStringLiteral("gebiete.csv"), {
                                                                             "Gebiet;Von;Bis;Land",
                                                                             "Nord;41515;41515;D",
                                                                             "Vertrieb Nord;nord;FF0000;Farbe",
                                                                             "Süd;41516;41517;",
                                                                         }));
    ASSERT_TRUE(GebieteEinlesenText(*u.Dok, u.Meldung).Erfolg);
    const clsGebiete& g = u.Dok->Gebiete();
    // There are four entries: the base entry, "Karte", the renamed "Nord" and "Süd".
    ASSERT_EQ(g.Count(), 4);
    EXPECT_EQ(g.ItemNr(2)->Text(), QStringLiteral("Vertrieb Nord"));
    EXPECT_EQ(g.ItemNr(2)->Color(), TextZuFarbe(QStringLiteral("FF0000")));
    EXPECT_EQ(g.ItemNr(3)->Text(), QStringLiteral("Süd")); // an empty country field is no definition
    EXPECT_EQ(g.Gebgruppe(41516, 1), 3);
    // With definitions "Karte" gets no codes of its own.
    EXPECT_EQ(g.Gebgruppe(1067, 1), 0);
    EXPECT_EQ(g.Gebgruppe(41515, 1), 2);
}

TEST(GebieteImport, FehlerLassenDieGebieteStehen)
{
    // Each case fails in its own way, with a missing file, a non-numeric from code and an empty
    // file. Each must give exactly one message and leave the territories the environment started
    // with unchanged: three entries, "Nord" first, 41516 in territory 2, and the document not
    // marked changed.
    struct Fall
    {
        const char* name;
        QStringList zeilen; // none: the file is missing
        const char* meldung;
    };
    const Fall faelle[] = {
        {"fehlt.csv", {}, "Die PLZ-Bereiche konnten nicht eingelesen werden."},
        {"falsch.csv",
         {"Gebiet;Von;Bis;Land", "41515;Nord;x;y"},
         "Fehler beim Einlesen der PLZ-Bereiche. Bitte überprüfen Sie Ihre Datenquelle."},
        {"leer.csv", {""}, "enthält keine Daten"},
    };
    for (const Fall& f : faelle) {
        Importumgebung u;
        // An empty line list writes no file, so only the path is passed on.
        const QString datei = f.zeilen.isEmpty() ? u.Pfad(QString::fromLatin1(f.name))
                                                 : u.Textdatei(QString::fromLatin1(f.name), f.zeilen);
        GebieteLinkSetzen(*u.Dok, datei);
        EXPECT_FALSE(GebieteEinlesenText(*u.Dok, u.Meldung).Erfolg) << f.name;
        ASSERT_EQ(u.Meldung.Texte.size(), 1) << f.name;
        EXPECT_TRUE(u.Meldung.Texte[0].contains(QString::fromUtf8(f.meldung))) << u.Meldung.Texte[0].toStdString();
        const clsGebiete& g = u.Dok->Gebiete();
        ASSERT_EQ(g.Count(), 3) << f.name;
        EXPECT_EQ(g.ItemNr(1)->Text(), QStringLiteral("Nord"));
        EXPECT_EQ(g.Gebgruppe(41516, 1), 2);
        EXPECT_FALSE(u.Dok->Geaendert());
    }
}

TEST(GebieteImport, VerknuepfungNeuLesenUeberDasDokument)
{
    Importumgebung u;
    const QString datei = u.Textdatei(QStringLiteral("g.txt"),
                                      {"Gebiet\tVon\tBis", "A\t41515\t41516", "B\t41517\t42000"});
    GebieteLinkSetzen(*u.Dok, datei, 0);
    // Replaces the ";" set by the helper, because this file is tab separated.
    Modellzugang(*u.Dok).Gebiete().SetTrennzeichen(QStringLiteral("\t"));
    ASSERT_TRUE(u.Dok->GebieteLeser());
    // Reads the file again through the reader the document holds, not by calling the import
    // directly.
    ASSERT_TRUE(u.Dok->GebieteLeser()(*u.Dok));
    // There are four entries: the base entry, "Karte", "A" and "B".
    EXPECT_EQ(u.Dok->Gebiete().Count(), 4);
    EXPECT_EQ(u.Dok->Gebiete().Gebgruppe(41516, 1), 2);
    EXPECT_EQ(u.Dok->Gebiete().Gebgruppe(42000, 1), 3);
    EXPECT_EQ(u.Dok->Gebiete().Gebgruppe(41516, 2), 0); // Austria has no range now
}
