/*
 * Tests the map loader from end to end. Each case builds map files in a folder with Testkarte, or
 * overwrites them with handmade bytes. It then loads them with KarteLaden into a base map, a
 * country table and a scripted message sink, and checks what came back. Cases cover a full round
 * trip, progress reporting, the prefix file, dropping placeholder areas, how the writer normalizes
 * outlines, missing and damaged files, random corruption, the inhabitants file and how codes are
 * spelled per country. Damage ends reading early with one message while the load still reports
 * success, except when the map file itself is missing or empty.
 */
#include "core/Meldungen.h"
#include "core/clsOptions.h"
#include "map/KartenDateien.h"
#include "map/PLZSchreibweise.h"
#include "map/clsKartenDef.h"
#include "support/Testkarte.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>
#include <random>

namespace {

// Collects everything one load produces, so a test can check the map, the countries, the messages
// and the progress values from one object.
struct Ladevorgang
{
    clsGrundkarte Karte;
    clsKartenDef Laender;
    GeskriptetMeldungen Meldung;
    // Every value passed to the progress callback, in the order it was reported.
    std::vector<double> Fortschritt;
    bool Ok = false;
};

// Loads the folder written by t and records its progress. The object lives on the heap, so the
// pointer captured by the callback still names the same object after it is returned.
std::unique_ptr<Ladevorgang> MitFortschrittLaden(const Testkarte& t)
{
    auto g = std::make_unique<Ladevorgang>();
    g->Ok = KarteLaden(t.Ordner(), g->Karte, g->Laender, g->Meldung,
                       [p = g.get()](double v) { p->Fortschritt.push_back(v); });
    return g;
}

} // namespace

TEST(KartenDateien, SchreibenUndLesenErgebenDieselbeKarte)
{
    Testkarte t;
    t.Laender.push_back({QStringLiteral("A"), QStringLiteral("Österreich")});
    // Six grid areas with consecutive codes from 41510 in country 1, as the keys at the end show;
    // with the Vienna square that makes seven areas.
    t.GitterHinzufuegen(3, 2, 41510);
    t.QuadratHinzufuegen(QStringLiteral("1010 "), 2, 100, 100, 10, QStringLiteral("Wien Innere Stadt XYZ"));
    t.Abschnitte.push_back({1, 2, 3, 4, QStringLiteral("41510"), 1, 1});
    t.Labels.push_back({5, 6, QStringLiteral("41511"), 1, 1, QStringLiteral("A61")});
    t.Schreiben();

    auto g = MitFortschrittLaden(t);
    ASSERT_TRUE(g->Ok);
    EXPECT_TRUE(g->Meldung.Texte.isEmpty());
    // Two countries: the D record that Testkarte writes by default at 1 (the writer test reads it
    // back), and Austria, pushed above, at 2.
    ASSERT_EQ(g->Laender.Count(), 2);
    EXPECT_EQ(g->Laender.BezeichnungLang(2), QStringLiteral("Österreich"));
    ASSERT_EQ(g->Karte.AnzahlFlaechen(), 7);
    for (int i = 1; i <= 7; ++i) {
        const Flaeche& gelesen = g->Karte.Flaechen[static_cast<size_t>(i)];
        const Flaeche& geschrieben = t.Flaechen[static_cast<size_t>(i)];
        EXPECT_EQ(gelesen.Punkte, geschrieben.Punkte);
        EXPECT_EQ(gelesen.AnzPunkte, 4);
        EXPECT_EQ(gelesen.PLZ, geschrieben.PLZ);
        // Each area must be found again by its country and number at the slot it was read into.
        EXPECT_EQ(g->Karte.PLZIndex(gelesen.Landindex, gelesen.PLZNummer()), i);
    }
    const Flaeche& wien = g->Karte.Flaechen[7];
    EXPECT_EQ(wien.Name, QStringLiteral("Wien Innere Stadt XY")); // cut to 20 characters
    EXPECT_EQ(wien.Gx1, 100);
    EXPECT_EQ(wien.Gy2, 110);
    EXPECT_EQ(g->Karte.PLZText(2, 1010), QStringLiteral("1010 ")); // padding blank kept
    EXPECT_EQ(g->Karte.PLZText(1, 41512), QStringLiteral("41512"));
    // No area has 41599, so there is no text, and the lookup gives 0, the slot that means not
    // found.
    EXPECT_EQ(g->Karte.PLZText(1, 41599), QString());
    EXPECT_EQ(g->Karte.PLZIndex(1, 41599), 0);
    // Lookups outside the table also give 0: country 3 is past the two countries, -1 is negative,
    // and 100000 has more than five digits.
    EXPECT_EQ(g->Karte.PLZIndex(3, 41510), 0);
    EXPECT_EQ(g->Karte.PLZIndex(-1, 41510), 0);
    EXPECT_EQ(g->Karte.PLZIndex(1, 100000), 0);

    ASSERT_EQ(g->Karte.AnzahlStrassenabschnitte(), 1);
    EXPECT_EQ(g->Karte.Strassenabschnitte[1].y2, 4);
    EXPECT_EQ(g->Karte.Strassenabschnitte[1].Klasse, 1);
    ASSERT_EQ(g->Karte.AnzahlStrassenLabels(), 1);
    EXPECT_EQ(g->Karte.StrassenLabels[1].Text, QStringLiteral("A61"));

    // The keys are sorted by country, then postal code.
    const std::vector<int32_t> erwartet = {0, 141510, 141511, 141512, 141513, 141514, 141515, 201010};
    // The expected keys fit country × 100000 + code, e.g. 1 × 100000 + 41510 = 141510 and 2 ×
    // 100000 + 1010 = 201010. Slot 0 holds 0, so slot i matches area i.
    EXPECT_EQ(g->Karte.PLZSchluessel, erwartet);
}

TEST(KartenDateien, FortschrittSteigtInZehnerschrittenUndEndetBei100)
{
    // Progress starts at 0, adds 10 for each area up to 90 and then jumps to 100. Three areas give
    // 0, 10, 20, 30, 100, while 10 and 25 areas both stop at 90 before the final 100.
    const struct
    {
        int flaechen;
        std::vector<double> erwartet;
    } faelle[] = {
        {0, {0, 100}},
        {3, {0, 10, 20, 30, 100}},
        {10, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
        {25, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}},
    };
    for (const auto& f : faelle) {
        Testkarte t;
        // A grid of f.flaechen by 1 areas, so the area count is the only thing that varies between
        // cases.
        t.GitterHinzufuegen(f.flaechen, 1, 10000);
        t.Schreiben();
        auto g = MitFortschrittLaden(t);
        EXPECT_EQ(g->Fortschritt, f.erwartet) << f.flaechen;
    }
}

TEST(KartenDateien, PraefixeBestimmenDieSichtbarePostleitzahl)
{
    Testkarte t;
    t.Laender = {{QStringLiteral("D"), QStringLiteral("Deutschland")}, {QStringLiteral("GB"), QStringLiteral("UK")}};
    t.QuadratHinzufuegen(QStringLiteral("12345"), 2, 0, 0);
    t.QuadratHinzufuegen(QStringLiteral("12399"), 1, 20, 0); // same number, other country: no prefix
    // LF-only line end, a duplicate key, an unknown country and a number out of range.
    t.Praefixe = "GB;123;AB1\r\nGB;124;AB1\nXX;5;Q\r\nGB;1000;ZZ\r\n\r\n";
    t.Schreiben();
    auto g = MitFortschrittLaden(t);
    ASSERT_TRUE(g->Ok);
    // The line GB;123;AB1 swaps the leading digits 123 for AB1, so 12345 in GB shows as AB1
    // followed by 45.
    EXPECT_EQ(g->Karte.PLZText(2, 12345), QStringLiteral("AB145"));
    EXPECT_EQ(g->Karte.PLZText(2, 12300), QStringLiteral("AB100")); // even without an area
    EXPECT_EQ(g->Karte.PLZText(1, 12399), QStringLiteral("12399"));
    // The lookup by letters ignores case and takes the country before the dash.
    EXPECT_EQ(g->Karte.PLZPraefix(QStringLiteral("gb-ab1")), QStringLiteral("123")); // first line wins
    EXPECT_EQ(g->Karte.PLZText(0, 500), QStringLiteral("Q00"));                      // unknown country: row 0
    // The line GB;1000;ZZ is not stored, so its letters resolve to nothing.
    EXPECT_EQ(g->Karte.PLZPraefix(QStringLiteral("GB-ZZ")), QString());
}

// Areas coded 00000 and named Neues Gebiet count as placeholders. Both are dropped from the 101
// written areas and reported once with their count, while the 00000 area with another name stays.
TEST(KartenDateien, PlatzhalterflaechenWerdenMitMeldungEntfernt)
{
    Testkarte t;
    for (int i = 0; i < 100; ++i) {
        const bool platzhalter = i == 10 || i == 57;
        t.QuadratHinzufuegen(platzhalter ? QStringLiteral("00000") : QStringLiteral("%1").arg(20000 + i), 1,
                             static_cast<int16_t>(i * 10), 0, 10,
                             platzhalter ? QStringLiteral("Neues Gebiet") : QStringLiteral("Ort"));
    }
    // A real area with code 00000 but another name stays.
    t.QuadratHinzufuegen(QStringLiteral("00000"), 1, 0, 50, 10, QStringLiteral("Ohne Nummer"));
    t.Schreiben();
    auto g = MitFortschrittLaden(t);
    ASSERT_EQ(g->Karte.AnzahlFlaechen(), 99);
    ASSERT_EQ(g->Meldung.Texte.size(), 1);
    EXPECT_EQ(g->Meldung.Texte[0], QStringLiteral("Es gibt \"2\" mal die PLZ \"0\". Sie werden nun gelöscht."));
    // The records after a dropped one moved up and are indexed at their new slots.
    for (int i = 1; i <= g->Karte.AnzahlFlaechen(); ++i) {
        const Flaeche& f = g->Karte.Flaechen[static_cast<size_t>(i)];
        EXPECT_NE(f.Name.trimmed(), QStringLiteral("Neues Gebiet"));
        EXPECT_EQ(g->Karte.PLZIndex(1, f.PLZNummer()), i);
    }
    // 20011 was written with i = 11. The placeholder at i = 10 was dropped before it, so the area
    // now sits in slot 11 rather than 12.
    EXPECT_EQ(g->Karte.PLZIndex(1, 20011), 11); // record 12 of the file
}

// The writer recomputes what a caller set loosely. The repeated closing point drops out of
// AnzPunkte (5 becomes 4), and the zeroed frame is rebuilt from the points of the 10-unit square
// at -5, -7, giving -5..5 by -7..3.
TEST(KartenDateien, SchreiberNormiertUmrissUndRahmen)
{
    Testkarte t;
    Flaeche& f = t.QuadratHinzufuegen(QStringLiteral("30000"), 1, -5, -7, 10);
    f.Punkte.push_back(f.Punkte[0]); // closing point repeated
    f.Punkte.push_back({999, 999});  // spare point beyond the outline
    f.AnzPunkte = 5;
    f.Gx1 = f.Gx2 = f.Gy1 = f.Gy2 = 0;
    Flaeche& g2 = t.QuadratHinzufuegen(QStringLiteral("30001"), 1, 50, 60, 20);
    g2.AnzPunkte = 4;
    t.Schreiben();
    EXPECT_EQ(t.Flaechen[1].AnzPunkte, 4);
    EXPECT_EQ(t.Flaechen[1].Gx1, -5);
    EXPECT_EQ(t.Flaechen[1].Gy1, -7);
    EXPECT_EQ(t.Flaechen[1].Gx2, 5);
    EXPECT_EQ(t.Flaechen[1].Gy2, 3);

    // The header is six little-endian 16-bit values: the area count, the extent of all areas (-5,
    // -7 up to 70, 80 from the 20-unit square at 50, 60) and the country count. One 60-byte text
    // record per country follows.
    const QByteArray datei = t.Lesen(QLatin1String(kKartenDatei));
    auto wert = [&](int offset) { return qFromLittleEndian<qint16>(datei.constData() + offset); };
    EXPECT_EQ(wert(0), 2);
    EXPECT_EQ(wert(2), -5); // extent of all areas
    EXPECT_EQ(wert(4), -7);
    EXPECT_EQ(wert(6), 70);
    EXPECT_EQ(wert(8), 80);
    EXPECT_EQ(wert(10), 1);
    EXPECT_EQ(datei.mid(12, 60), QByteArray("D    Deutschland").leftJustified(60, ' '));
    // 12 + 60 header, then 53 + 4·M bytes per entry (M = 6 and 4).
    EXPECT_EQ(datei.size(), 12 + 60 + 53 + 4 * 6 + 53 + 4 * 4);

    auto g = MitFortschrittLaden(t);
    ASSERT_EQ(g->Karte.AnzahlFlaechen(), 2);
    EXPECT_EQ(g->Karte.Flaechen[1].AnzPunkte, 4);
    EXPECT_EQ(g->Karte.Flaechen[1].Punkte.size(), 6u); // the spare points are kept
}

// Areas with country 7 or -3 lie outside the one-country table. They are still loaded and counted,
// but they cannot be found by lookup and cause no message.
TEST(KartenDateien, LandindexAusserhalbDerTabelleBleibtOhneNachschlag)
{
    Testkarte t;
    t.QuadratHinzufuegen(QStringLiteral("11111"), 7, 0, 0);
    t.QuadratHinzufuegen(QStringLiteral("22222"), -3, 0, 0);
    t.QuadratHinzufuegen(QStringLiteral("33333"), 1, 0, 0);
    t.Schreiben();
    auto g = MitFortschrittLaden(t);
    ASSERT_EQ(g->Karte.AnzahlFlaechen(), 3);
    EXPECT_EQ(g->Karte.PLZIndex(1, 11111), 0);
    EXPECT_EQ(g->Karte.PLZIndex(1, 33333), 3);
    EXPECT_TRUE(g->Meldung.Texte.isEmpty());
}

TEST(KartenDateien, FehlendeDateien)
{
    {
        Testkarte t; // no files at all
        auto g = MitFortschrittLaden(t);
        EXPECT_FALSE(g->Ok);
        ASSERT_EQ(g->Meldung.Texte.size(), 1);
        // With nothing in the folder the load fails, and its one message names nplz.txt.
        EXPECT_TRUE(g->Meldung.Texte[0].contains(QStringLiteral("nplz.txt")));
    }
    // Without the map file, or with an empty one, there is no map: the
    // message names the file and the load fails.
    for (const bool leer : {false, true}) {
        SCOPED_TRACE(leer ? "leere Kartendatei" : "keine Kartendatei");
        Testkarte t;
        // The prefix file is written empty, so the map file is what decides each case.
        t.Ueberschreiben(QLatin1String(kPraefixDatei), QByteArray());
        if (leer)
            t.Ueberschreiben(QLatin1String(kKartenDatei), QByteArray());
        auto g = MitFortschrittLaden(t);
        EXPECT_FALSE(g->Ok);
        EXPECT_EQ(g->Laender.Count(), 0);
        ASSERT_EQ(g->Meldung.Texte.size(), 1);
        // The message carries the full path of the map file in the platform's native separator
        // form.
        EXPECT_TRUE(g->Meldung.Texte[0].contains(QDir::toNativeSeparators(t.Pfad(QLatin1String(kKartenDatei)))))
            << g->Meldung.Texte[0].toStdString();
    }
    {
        Testkarte t; // a map without areas, an empty road file: zero records, quietly
        t.Schreiben();
        t.Ueberschreiben(QLatin1String(kStrassenDatei), QByteArray());
        auto g = MitFortschrittLaden(t);
        EXPECT_TRUE(g->Ok);
        EXPECT_EQ(g->Laender.Count(), 1);
        EXPECT_EQ(g->Karte.AnzahlFlaechen(), 0);
        EXPECT_EQ(g->Karte.AnzahlStrassenabschnitte(), 0);
        EXPECT_TRUE(g->Meldung.Texte.isEmpty());
        // No areas means progress goes straight from 0 to 100.
        EXPECT_EQ(g->Fortschritt, (std::vector<double>{0, 100}));
    }
}

namespace {
// Two-byte little-endian form of v, the integer layout the map and road files use; Int32 does the
// same in four bytes.
QByteArray Int16(int v)
{
    QByteArray b(2, '\0');
    qToLittleEndian<qint16>(static_cast<qint16>(v), b.data());
    return b;
}
QByteArray Int32(int v)
{
    QByteArray b(4, '\0');
    qToLittleEndian<qint32>(v, b.data());
    return b;
}
// Builds a map file header: n areas, an extent of 0, 0 to 10, 10, c countries, then c padded
// 60-byte country records. A negative c writes no records, so the stated count and the data
// disagree.
QByteArray Kopf(int n, int c)
{
    QByteArray k = Int16(n) + Int16(0) + Int16(0) + Int16(10) + Int16(10) + Int16(c);
    for (int i = 0; i < std::max(c, 0); ++i)
        k += QByteArray("D    Deutschland").leftJustified(60, ' ');
    return k;
}
// Builds one area record of 53 + 4 · punkteImFile bytes. m is the point count the record states
// and punkteImFile the number of points actually written, so a case can make them disagree; anz is
// written twice.
QByteArray Eintrag(int anz, int dim, int m, int lbound, int punkteImFile, const char* plz = "12345")
{
    QByteArray e = Int16(anz) + Int16(anz) + Int16(dim) + Int32(m) + Int32(lbound);
    for (int i = 0; i < punkteImFile; ++i)
        e += Int16(i) + Int16(i);
    e += Int16(1) + Int16(1) + Int16(0) + Int16(0) + Int16(4) + Int16(4);
    e += QByteArray("Name").leftJustified(20, ' ') + QByteArray(plz) + Int16(1);
    return e;
}
} // namespace

// Each case damages the map file behind its header or behind one good record. The load still
// succeeds, keeps what came before the damage and gives one message beginning Die Kartendatei.
TEST(KartenDateien, BeschaedigteKartendateiWirdBisZumSchadenGelesen)
{
    // gut is a valid three-point record with code 11111. For example, Kopf(5, 1) + gut promises
    // five areas but holds one, so one is kept. Kopf(1, 1).left(40) ends 28 bytes into the 60-byte
    // country record, so no country survives. A stated count of 100000 points would need 400000
    // bytes the file lacks.
    const QByteArray gut = Eintrag(3, 1, 3, 0, 3, "11111");
    const struct
    {
        const char* fall;
        QByteArray inhalt;
        int laender;
        int flaechen;
        bool meldung;
    } faelle[] = {
        {"heil", Kopf(2, 1) + gut + Eintrag(3, 1, 3, 0, 3, "22222"), 1, 2, false},
        {"mehr Flächen als Daten", Kopf(5, 1) + gut, 1, 1, true},
        {"negative Flächenzahl", Kopf(-4, 1) + gut, 0, 0, true},
        {"negative Länderzahl", Kopf(1, -1) + gut, 0, 0, true},
        {"mehr Länder als Daten", Kopf(1, 1).left(40), 0, 0, true},
        {"kurzer Kopf", Kopf(1, 1).left(5), 0, 0, true},
        {"Punktliste länger als Datei", Kopf(2, 1) + gut + Eintrag(3, 1, 100000, 0, 3), 1, 1, true},
        {"negative Punktzahl", Kopf(2, 1) + gut + Eintrag(3, 1, -2, 0, 0), 1, 1, true},
        {"AnzPunkte größer als Liste", Kopf(2, 1) + gut + Eintrag(9, 1, 3, 0, 3), 1, 1, true},
        {"falsche Dimension", Kopf(2, 1) + gut + Eintrag(3, 2, 3, 0, 3), 1, 1, true},
        {"abgeschnittener Satz", Kopf(2, 1) + gut + Eintrag(3, 1, 3, 0, 3).left(30), 1, 1, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        Testkarte t;
        t.Ueberschreiben(QLatin1String(kPraefixDatei), QByteArray());
        t.Ueberschreiben(QLatin1String(kKartenDatei), f.inhalt);
        auto g = MitFortschrittLaden(t);
        EXPECT_TRUE(g->Ok);
        EXPECT_EQ(g->Laender.Count(), f.laender);
        EXPECT_EQ(g->Karte.AnzahlFlaechen(), f.flaechen);
        EXPECT_EQ(g->Meldung.Texte.size(), f.meldung ? 1 : 0);
        if (f.meldung) {
            EXPECT_TRUE(g->Meldung.Texte[0].startsWith(QStringLiteral("Die Kartendatei")))
                << g->Meldung.Texte[0].toStdString();
        }
        // Progress still ends at 100 when reading stops early.
        EXPECT_EQ(g->Fortschritt.back(), 100);
        // No kept area may claim more outline points than its list holds.
        for (int i = 1; i <= g->Karte.AnzahlFlaechen(); ++i)
            EXPECT_LE(g->Karte.Flaechen[static_cast<size_t>(i)].AnzPunkte,
                      static_cast<int>(g->Karte.Flaechen[static_cast<size_t>(i)].Punkte.size()));
    }
}

// The road file starts with two 16-bit counts, sections then labels. A section is 17 bytes, and a
// label ends with a 16-bit text length followed by that many bytes, here 2 for A7.
TEST(KartenDateien, BeschaedigteStrassendatei)
{
    QByteArray abschnitt = Int16(1) + Int16(2) + Int16(3) + Int16(4) + QByteArray("12345") + Int16(1) + Int16(1);
    // schild.left(13) keeps a label up to just before its text length, so the cases can append a
    // length of 500 with only two bytes behind it, or a negative length.
    QByteArray schild = Int16(1) + Int16(2) + QByteArray("12345") + Int16(1) + Int16(1) + Int16(2) + QByteArray("A7");
    const struct
    {
        const char* fall;
        QByteArray inhalt;
        int abschnitte;
        int schilder;
        bool meldung;
    } faelle[] = {
        {"heil", Int16(2) + Int16(1) + abschnitt + abschnitt + schild, 2, 1, false},
        {"zu viele Abschnitte", Int16(3) + Int16(0) + abschnitt, 1, 0, true},
        {"negative Zahl", Int16(-1) + Int16(1) + abschnitt, 0, 0, true},
        {"Schildtext zu lang", Int16(1) + Int16(1) + abschnitt + schild.left(13) + Int16(500) + "A7", 1, 0, true},
        {"negativer Schildtext", Int16(0) + Int16(1) + schild.left(13) + Int16(-2), 0, 0, true},
        {"nur ein Byte", QByteArray(1, '\x05'), 0, 0, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        Testkarte t;
        t.Schreiben(); // a map without areas
        t.Ueberschreiben(QLatin1String(kStrassenDatei), f.inhalt);
        auto g = MitFortschrittLaden(t);
        EXPECT_EQ(g->Karte.AnzahlStrassenabschnitte(), f.abschnitte);
        EXPECT_EQ(g->Karte.AnzahlStrassenLabels(), f.schilder);
        EXPECT_EQ(g->Meldung.Texte.size(), f.meldung ? 1 : 0);
    }
}

// Corrupts copies of a valid map and road file 300 times. Even rounds truncate both files at
// random lengths; odd rounds flip four random bits in each. The fixed seed makes every run use the
// same damage, and each load must succeed and leave the map consistent.
TEST(KartenDateien, ZufaelligBeschaedigteKopienFuehrenNieZumAbsturz)
{
    Testkarte vorlage;
    vorlage.Laender.push_back({QStringLiteral("A"), QStringLiteral("Österreich")});
    vorlage.GitterHinzufuegen(6, 5, 10000);
    vorlage.GitterHinzufuegen(2, 2, 1000, 2);
    vorlage.Abschnitte.push_back({1, 2, 3, 4, QStringLiteral("10000"), 1, 1});
    vorlage.Labels.push_back({5, 6, QStringLiteral("10001"), 1, 1, QStringLiteral("A1")});
    vorlage.Schreiben();
    const QByteArray karte = vorlage.Lesen(QLatin1String(kKartenDatei));
    const QByteArray strassen = vorlage.Lesen(QLatin1String(kStrassenDatei));

    std::mt19937 zufall(20261213);
    Testkarte t;
    t.Ueberschreiben(QLatin1String(kPraefixDatei), QByteArray());
    for (int runde = 0; runde < 300; ++runde) {
        // Fresh copies each round, so damage never accumulates and the sizes used as moduli are
        // never zero.
        QByteArray k = karte;
        QByteArray s = strassen;
        if (runde % 2 == 0) {
            k.truncate(static_cast<qsizetype>(zufall() % static_cast<unsigned>(k.size())));
            s.truncate(static_cast<qsizetype>(zufall() % static_cast<unsigned>(s.size())));
        } else {
            for (int b = 0; b < 4; ++b) {
                const auto pos = static_cast<qsizetype>(zufall() % static_cast<unsigned>(k.size()));
                k[pos] = static_cast<char>(k[pos] ^ static_cast<char>(1 << (zufall() % 8)));
                const auto ps = static_cast<qsizetype>(zufall() % static_cast<unsigned>(s.size()));
                s[ps] = static_cast<char>(s[ps] ^ static_cast<char>(1 << (zufall() % 8)));
            }
        }
        t.Ueberschreiben(QLatin1String(kKartenDatei), k);
        t.Ueberschreiben(QLatin1String(kStrassenDatei), s);
        auto g = MitFortschrittLaden(t);
        ASSERT_TRUE(g->Ok);
        const clsGrundkarte& m = g->Karte;
        for (int i = 1; i <= m.AnzahlFlaechen(); ++i) {
            const Flaeche& f = m.Flaechen[static_cast<size_t>(i)];
            ASSERT_GE(f.AnzPunkte, 0);
            ASSERT_LE(static_cast<size_t>(f.AnzPunkte), f.Punkte.size());
            // Any area, even one with a flipped country or code, must look up to a slot between 0
            // and the area count.
            const int idx = m.PLZIndex(f.Landindex, f.PLZNummer());
            ASSERT_GE(idx, 0);
            ASSERT_LE(idx, m.AnzahlFlaechen());
        }
        // The key table has one entry per area plus slot 0, and is sorted from slot 1 on.
        ASSERT_EQ(m.PLZSchluessel.size(), static_cast<size_t>(m.AnzahlFlaechen()) + 1);
        ASSERT_TRUE(std::is_sorted(m.PLZSchluessel.begin() + 1, m.PLZSchluessel.end()));
    }
}

// Inhabitants are read with the map from a tab-separated file of country, code and number. The #
// comment, the heading and the empty line are skipped silently, while the five bad lines are
// counted in a single message.
TEST(KartenDateien, EinwohnerWerdenMitDerKarteGelesen)
{
    Testkarte t;
    t.Laender.push_back({QStringLiteral("A"), QStringLiteral("Österreich")});
    t.GitterHinzufuegen(2, 1, 41510);
    t.QuadratHinzufuegen(QStringLiteral("1010 "), 2, 100, 100, 10, QStringLiteral("Wien"));
    t.Schreiben();
    // Comment, heading, good lines, and lines the reader must skip.
    t.Ueberschreiben(QLatin1String(kEinwohnerDatei),
                     QByteArray("# Einwohner (Quelle: Test, \xA9 Beispiel)\r\n"
                                "Land\tPLZ\tEinwohner\r\n"
                                "D\t41510\t12345\r\n"
                                "D\t41511\t0\r\n"
                                "A\t1010\t16000\n"
                                "\r\n"
                                "X\t41510\t5\r\n"  // unknown country
                                "D\t4151x\t5\r\n"  // code not a number
                                "D\t123456\t5\r\n" // code too long
                                "D\t41510\t-3\r\n" // negative
                                "D;41510;5\r\n")); // wrong separator
    auto g = MitFortschrittLaden(t);
    ASSERT_TRUE(g->Ok);
    EXPECT_EQ(g->Karte.Einwohner(1, 41510), 12345);
    // A line giving 0 is kept as a real value, unlike a missing line, which gives -1.
    EXPECT_EQ(g->Karte.Einwohner(1, 41511), 0);
    // The Austrian line ends in LF only and is still read; code 1010 matches the area stored as
    // "1010 ".
    EXPECT_EQ(g->Karte.Einwohner(2, 1010), 16000);
    EXPECT_EQ(g->Karte.Einwohner(2, 41510), -1) << "no line, no inhabitants";
    EXPECT_EQ(g->Karte.AnzahlEinwohnerangaben(), 3);
    ASSERT_EQ(g->Meldung.Texte.size(), 1);
    EXPECT_TRUE(g->Meldung.Texte[0].contains(QStringLiteral("5 unlesbare Zeilen")))
        << g->Meldung.Texte[0].toStdString();

    // Without the file the map loads quietly, with no inhabitants; loading
    // again empties what an earlier load read.
    QFile::remove(t.Pfad(QLatin1String(kEinwohnerDatei)));
    ASSERT_TRUE(KarteLaden(t.Ordner(), g->Karte, g->Laender, g->Meldung));
    EXPECT_EQ(g->Karte.AnzahlEinwohnerangaben(), 0);
    EXPECT_EQ(g->Karte.Einwohner(1, 41510), -1);
    // The list still holds only the earlier message, so a missing inhabitants file is not
    // reported.
    EXPECT_EQ(g->Meldung.Texte.size(), 1);
}

// One spelling of a code everywhere: the digits of its country's own codes
// (the base map's field pads four-digit codes with a blank), lettered
// hundreds as the prefix file writes them, the country in front.
TEST(KartenDateien, PostleitzahlenInDerSchreibweiseIhresLandes)
{
    // Five countries: D and GB use five-digit codes, A and CH store four digits padded with a
    // blank, and L has no areas.
    Testkarte t;
    t.Laender = {{QStringLiteral("D"), QStringLiteral("Deutschland")},
                 {QStringLiteral("A"), QStringLiteral("Österreich")},
                 {QStringLiteral("CH"), QStringLiteral("Schweiz")},
                 {QStringLiteral("GB"), QStringLiteral("UK")},
                 {QStringLiteral("L"), QStringLiteral("ohne Flächen")}};
    t.QuadratHinzufuegen(QStringLiteral("01067"), 1, 0, 0);
    t.QuadratHinzufuegen(QStringLiteral("41516"), 1, 10, 0);
    t.QuadratHinzufuegen(QStringLiteral("1010 "), 2, 20, 0);
    t.QuadratHinzufuegen(QStringLiteral("2392 "), 2, 30, 0);
    t.QuadratHinzufuegen(QStringLiteral("8001 "), 3, 40, 0);
    t.QuadratHinzufuegen(QStringLiteral("12345"), 4, 50, 0);
    t.Praefixe = "GB;123;AB1\r\n";
    t.Schreiben();
    auto g = MitFortschrittLaden(t);
    ASSERT_TRUE(g->Ok);

    const struct
    {
        int land;
        int stellen;
    } stellen[] = {{1, 5}, {2, 4}, {3, 4}, {4, 5}, {5, 5}, {0, 5}, {9, 5}};
    // The digit count comes from a country's own stored codes: 4 for A and CH, otherwise 5. This
    // also holds for L without areas and for 0 and 9 outside the table.
    for (const auto& s : stellen)
        EXPECT_EQ(PLZStellen(g->Karte, s.land), s.stellen) << s.land;

    const struct
    {
        int land;
        int32_t plz;
        const char* sichtbar;
        const char* mitLand;
    } faelle[] = {
        {1, 1067, "01067", "D-01067"},   {1, 41516, "41516", "D-41516"},
        {1, 99, "00099", "D-00099"}, // no area: the country's digits
        {2, 1010, "1010", "A-1010"},     {2, 2392, "2392", "A-2392"},
        {2, 999, "0999", "A-0999"},      {3, 8001, "8001", "CH-8001"},
        {4, 12345, "AB145", "GB-AB145"}, {4, 12399, "AB199", "GB-AB199"},
        {5, 4711, "04711", "L-04711"},
    };
    // PLZSichtbar pads with zeros to the country's digits (99 in D gives 00099, 999 in A gives
    // 0999) and applies GB prefixes (12399 gives AB199). PLZMitLand puts the short name and a dash
    // in front.
    for (const auto& f : faelle) {
        EXPECT_EQ(PLZSichtbar(g->Karte, f.land, f.plz), QString::fromLatin1(f.sichtbar)) << f.land << " " << f.plz;
        EXPECT_EQ(PLZMitLand(g->Karte, g->Laender, f.land, f.plz), QString::fromLatin1(f.mitLand))
            << f.land << " " << f.plz;
    }

    // The country as the options name it.
    clsOptions optionen;
    // With LandISO set, the new table names Austria AT instead of A, and PLZMitLand follows the
    // table it is given.
    optionen.LandISO = true;
    clsKartenDef iso(&optionen);
    for (int k = 1; k <= g->Laender.Count(); ++k)
        iso.Add(g->Laender.Kurzname(k), g->Laender.BezeichnungLang(k));
    EXPECT_EQ(PLZMitLand(g->Karte, iso, 2, 1010), QStringLiteral("AT-1010"));
}
