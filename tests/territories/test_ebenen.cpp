/*
 * Tests the hierarchy of levels that the document keeps above its territories. The fixture writes
 * the map files, opens an app on their folder, adds and activates one document and gives it five
 * territories; EbenenAnlegen then adds three levels and their units through the document's own
 * operations, so it must run after the constructor. The tests cover the membership queries, the
 * outlines and balance rows per level, the single change message of each edit, the rejection of
 * invalid edits, undo and redo, building a level from postal zones or countries, deleting
 * territories, saving and reopening, damaged files, reading territories from another document, and
 * the territory balance staying untouched after level edits.
 */
#include "Gebietskarte.h"
#include "document/Modellzugang.h"

#include "application/clsApp.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "files/Dokumentdatei.h"
#include "files/clsVerlauf.h"
#include "map/KartenDateien.h"
#include "map/clsKartenDef.h"
#include "territories/Ebenen.h"
#include "territories/Ebenenauswertung.h"
#include "territories/Ebenenbildung.h"
#include "territories/GebieteBearbeiten.h"
#include "territories/Gebietsbilanz.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <set>
#include <tuple>

namespace {

// A grid of 4 x 3 squares of side 10 (codes 10000..10011, row by row) and
// an island far out (20000). Territory 1..4 is grid column 0..3, territory
// 5 the island; territory c + 1 has the value 10 * (c + 1) on its top code,
// the island 50.
//
// Levels: "Bezirk" (2): B1 = {T1, T2}, B2 = {T3, T5}, B3 = {} ; T4 has no
// Bezirk. "Region" (3): R1 = {B1, B2}, R2 = {B3}. "Land" (4): L1 = {R1, R2}.
struct Ebenenkarte
{
    // Holds the map files; its folder is handed to the app, and tests save and overwrite their
    // documents there through Pfad and Ueberschreiben.
    Testkarte Datei;
    // Collects the messages shown to the user; tests expect it empty after clean runs and exactly
    // one text for each damaged file.
    GeskriptetMeldungen Meldung;
    std::unique_ptr<clsApp> App;
    // Taken from App's document list, so it is used only while App is alive.
    clsDokument* Dok = nullptr;

    Ebenenkarte()
    {
        // The map files have to exist before clsApp is constructed on their folder.
        SpaltenkarteSchreiben(Datei);
        App = std::make_unique<clsApp>(Datei.Ordner(), Meldung);
        Dok = App->Dokumente().Add(true, QString());
        App->SetActiveDokument(Dok);
        // Creates territories 1..5 as described above, each column of the grid plus the island.
        SpaltengebieteAnlegen(*Dok);
    }

    // The three levels, built through the document's operations.
    void EbenenAnlegen()
    {
        clsDokument& d = *Dok;
        // Level numbers start at 2 because level 1 stands for the territories themselves.
        ASSERT_EQ(d.EbeneHinzufuegen(QStringLiteral("Bezirk")), 2);
        ASSERT_EQ(d.EbeneHinzufuegen(QStringLiteral("Region")), 3);
        ASSERT_EQ(d.EbeneHinzufuegen(QStringLiteral("Land")), 4);
        // A unit of the top level gets no parent; units of the lower levels name their parent unit
        // in the last argument.
        ASSERT_EQ(d.EinheitHinzufuegen(4, QStringLiteral("Deutschland"), 0x00FF00), 1);
        // Unit numbers count from 1 within each level: West and Ost are 1 and 2 on level 3, B1..B3
        // are 1..3 on level 2.
        ASSERT_EQ(d.EinheitHinzufuegen(3, QStringLiteral("West"), 0xFF0000, QStringLiteral("Frau Weber"), 1), 1);
        ASSERT_EQ(d.EinheitHinzufuegen(3, QStringLiteral("Ost"), 0x00FF00, QString(), 1), 2);
        ASSERT_EQ(d.EinheitHinzufuegen(2, QStringLiteral("B1"), 0x111111, QString(), 1), 1);
        ASSERT_EQ(d.EinheitHinzufuegen(2, QStringLiteral("B2"), 0x222222, QString(), 1), 2);
        // B3 sits under Region 2 and never gets a territory, so Region 2 stays empty all the way
        // down.
        ASSERT_EQ(d.EinheitHinzufuegen(2, QStringLiteral("B3"), 0x333333, QString(), 2), 3);
        ASSERT_TRUE(d.GebieteVerschieben({1, 2}, 1));
        // Territory 4 is left out, so it has no Bezirk and falls into the unassigned row (unit 0)
        // on every level.
        ASSERT_TRUE(d.GebieteVerschieben({3, 5}, 2));
    }
};

// Segments as a set of (x1, y1, x2, y2), for order-free comparisons.
std::set<std::tuple<int, int, int, int>> EbenenSegmentmenge(const std::vector<Grenzsegment>& segmente)
{
    // A set drops duplicates, so comparing its size with the vector's size exposes a segment that
    // appears twice.
    std::set<std::tuple<int, int, int, int>> menge;
    for (const Grenzsegment& s : segmente)
        menge.insert({s.x1, s.y1, s.x2, s.y2});
    return menge;
}

// Looks up the row of one unit; a missing row is recorded as a failure and a static empty row is
// returned, so the caller still gets a valid reference and can go on.
const Gebietszeile& EbenenZeile(const Ebenenbilanz& b, int nr)
{
    for (const Gebietszeile& z : b.Zeilen) {
        if (z.Nr == nr)
            return z;
    }
    static const Gebietszeile keine;
    ADD_FAILURE() << "keine Zeile " << nr << " in Ebene " << b.Ebene;
    return keine;
}

} // namespace

TEST(Ebenen, TeileUndGebieteUnterEinerEinheitFolgenDenObereinheiten)
{
    Ebenenkarte k;
    k.EbenenAnlegen();
    const clsEbenen& e = k.Dok->Ebenen();
    EXPECT_EQ(e.Anzahl(), 3);
    EXPECT_EQ(e.EbeneVon(3)->Name, QStringLiteral("Region"));
    EXPECT_EQ(e.EbeneVon(1), nullptr) << "level 1 are the territories themselves";
    EXPECT_EQ(e.Einheit(3, 1)->Leiter, QStringLiteral("Frau Weber"));

    // On level 2 the parts are territories; on levels 3 and 4 they are unit numbers of the level
    // below (R1 holds B1 and B2, L1 holds R1 and R2).
    EXPECT_EQ(e.Teile(2, 1), (std::vector<int>{1, 2}));
    EXPECT_EQ(e.Teile(2, 2), (std::vector<int>{3, 5}));
    EXPECT_EQ(e.Teile(2, 3), (std::vector<int>{}));
    EXPECT_EQ(e.Teile(3, 1), (std::vector<int>{1, 2}));
    EXPECT_EQ(e.Teile(4, 1), (std::vector<int>{1, 2}));
    EXPECT_EQ(e.TeileOhneZuordnung(2, k.Dok->Gebiete()), (std::vector<int>{4}));

    EXPECT_EQ(e.GebieteUnter(2, 2), (std::vector<int>{3, 5}));
    // GebieteUnter descends to the territories: R1 holds B1 (1, 2) and B2 (3, 5), giving 1, 2, 3,
    // 5, while R2 holds only the empty B3.
    EXPECT_EQ(e.GebieteUnter(3, 1), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(e.GebieteUnter(3, 2), (std::vector<int>{}));
    EXPECT_EQ(e.GebieteUnter(4, 1), (std::vector<int>{1, 2, 3, 5}));

    // Territory 5 reaches unit 1 on level 3 through B2 and R1; territory 4 has unit 0 on every
    // level, and so does any territory on the nonexistent level 5.
    const std::tuple<int, int, int> einheiten[] = {
        // territory, level, unit
        {1, 1, 1}, {3, 2, 2}, {5, 3, 1}, {5, 4, 1}, {4, 2, 0}, {4, 4, 0}, {2, 5, 0},
    };
    for (const auto& [gebiet, ebene, einheit] : einheiten)
        EXPECT_EQ(e.EinheitVonGebiet(gebiet, ebene), einheit) << gebiet << " auf Ebene " << ebene;
}

TEST(Ebenen, UmrisseUndStueckeJeEbeneAufDemGitter)
{
    Ebenenkarte k;
    k.EbenenAnlegen();
    // The result is indexed by level number, so levels 1..4 use entries 1..4; each entry maps a
    // unit number to its outline, with unit 0 for the territories that have no unit.
    const std::vector<Ebenenumriss> u = EbenenUmrisse(k.App->Grundkarte(), k.Dok->Gebiete(), k.Dok->Ebenen());
    ASSERT_EQ(u.size(), 5u);

    // Level 1 is exactly the territory outlines.
    const std::map<int, std::vector<Grenzsegment>> gebiete = k.Dok->Gebiete().Gebietsumrisse();
    ASSERT_EQ(u[1].size(), gebiete.size());
    for (const auto& [nr, segmente] : gebiete) {
        ASSERT_TRUE(u[1].count(nr)) << nr;
        EXPECT_EQ(EbenenSegmentmenge(u[1].at(nr).Segmente), EbenenSegmentmenge(segmente)) << nr;
        EXPECT_EQ(u[1].at(nr).Stuecke, 1) << nr;
    }

    // level, unit, segments of side 10, pieces
    const std::tuple<int, int, size_t, int> faelle[] = {
        {2, 1, 10, 1}, // columns 0-1: a 2 x 3 block
        {2, 2, 12, 2}, // column 2 and the island
        {2, 0, 8, 1},  // column 3 has no Bezirk
        {3, 1, 16, 2}, // columns 0-2 and the island
        {3, 0, 8, 1},  {4, 1, 16, 2}, {4, 0, 8, 1},
    };
    for (const auto& [ebene, einheit, segmente, stuecke] : faelle) {
        SCOPED_TRACE(testing::Message() << "Ebene " << ebene << " Einheit " << einheit);
        ASSERT_TRUE(u[static_cast<size_t>(ebene)].count(einheit));
        const Einheitsumriss& r = u[static_cast<size_t>(ebene)].at(einheit);
        EXPECT_EQ(r.Segmente.size(), segmente);
        EXPECT_EQ(EbenenSegmentmenge(r.Segmente).size(), segmente) << "no segment twice";
        EXPECT_EQ(r.Stuecke, stuecke);
    }
    EXPECT_FALSE(u[2].count(3)) << "a unit without areas has no outline";
    EXPECT_FALSE(u[3].count(2));
    // The border between columns 1 and 2 is one on level 2, none on level 3.
    const auto innen = std::make_tuple(20, 0, 20, 10);
    EXPECT_TRUE(EbenenSegmentmenge(u[2].at(1).Segmente).count(innen));
    EXPECT_FALSE(EbenenSegmentmenge(u[3].at(1).Segmente).count(innen));
}

TEST(Ebenen, BilanzSummiertJedeEbeneMitOhneZuordnung)
{
    Ebenenkarte k;
    k.EbenenAnlegen();
    clsGebietsbilanz rechner;
    const Gebietsbilanz gebiete = rechner.Berechnen(*k.Dok);
    // Territories 1..5 hold 10, 20, 30, 40 and 50, so the whole map sums to 150.
    ASSERT_DOUBLE_EQ(gebiete.Summe.Wert, 150);
    const std::vector<Ebenenbilanz> b = EbenenBilanz(gebiete, k.Dok->Ebenen());
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].Ebene, 2);
    EXPECT_EQ(b[0].Name, QStringLiteral("Bezirk"));

    // level, unit, value, postal codes, parts
    const std::tuple<int, int, double, int, int> faelle[] = {
        {2, 1, 30, 6, 2}, {2, 2, 80, 4, 2}, {2, 3, 0, 0, 0},    {2, 0, 40, 3, 1}, {3, 1, 110, 10, 2},
        {3, 2, 0, 0, 1},  {3, 0, 40, 3, 0}, {4, 1, 110, 10, 2}, {4, 0, 40, 3, 0},
    };
    for (const auto& [ebene, einheit, wert, plz, teile] : faelle) {
        SCOPED_TRACE(testing::Message() << "Ebene " << ebene << " Einheit " << einheit);
        const Gebietszeile& z = EbenenZeile(b[static_cast<size_t>(ebene - 2)], einheit);
        EXPECT_DOUBLE_EQ(z.Wert, wert);
        EXPECT_EQ(z.PLZ, plz);
        EXPECT_EQ(z.Teile, teile);
        // The share is taken against the total of 150, e.g. B2 with 80 gets 53.3 percent.
        EXPECT_DOUBLE_EQ(z.Anteil, wert / 150 * 100);
    }
    for (const Ebenenbilanz& e : b) {
        EXPECT_DOUBLE_EQ(e.Summe.Wert, 150) << e.Ebene;
        // Every level keeps the full total, because the unassigned row closes the table; that row
        // never gets a deviation.
        EXPECT_EQ(e.Zeilen.back().Nr, 0) << "the row without a unit comes last";
        EXPECT_EQ(e.Zeilen.back().Name, clsEbenen::OhneZuordnung());
        EXPECT_EQ(e.Zeilen.back().Abweichung, 0);
    }
    // Deviation from the mean of the units (30, 80, 0: mean 36.67).
    EXPECT_NEAR(EbenenZeile(b[0], 1).Abweichung, (30 - 110.0 / 3) / (110.0 / 3) * 100, 1e-9);
    EXPECT_NEAR(EbenenZeile(b[1], 1).Abweichung, 100, 1e-9);
    EXPECT_NEAR(EbenenZeile(b[1], 2).Abweichung, -100, 1e-9);
    EXPECT_EQ(EbenenZeile(b[0], 1).Name, QStringLiteral("B1"));
    EXPECT_EQ(EbenenZeile(b[0], 1).Farbe, 0x111111u);

    // Nothing unassigned: no such row.
    ASSERT_TRUE(k.Dok->GebietVerschieben(4, 3));
    const std::vector<Ebenenbilanz> voll = EbenenBilanz(rechner.Berechnen(*k.Dok), k.Dok->Ebenen());
    for (const Ebenenbilanz& e : voll)
        EXPECT_NE(e.Zeilen.back().Nr, 0) << e.Ebene;
    EXPECT_DOUBLE_EQ(EbenenZeile(voll[1], 2).Wert, 40);
}

TEST(Ebenen, JedeOperationMeldetIhreAenderungUndUngueltigesAendertNichts)
{
    Ebenenkarte k;
    clsDokument& d = *k.Dok;
    k.EbenenAnlegen();
    std::vector<QString> gemeldet;
    d.BeiAenderung([&gemeldet](const Aenderung& a) { gemeldet.push_back(a.Name + u'|' + AenderungAlsText(a)); });
    // Builds the expected message text: the operation's name, then the change as text with the
    // territories, levels and units it touched.
    const auto z = [](const char* name, const char* listen) {
        return QString::fromUtf8(name) + QStringLiteral("|art=ebenen;alles=0;gebiete=") + QString::fromUtf8(listen);
    };
    struct Fall
    {
        const char* Name;
        std::function<bool(clsDokument&)> Tun;
        QString Meldung;
    };
    // The cases run in order on the same document, so each starts from the state the previous ones
    // left behind.
    const Fall faelle[] = {
        {"Gebiet", [](clsDokument& dok) { return dok.GebietVerschieben(1, 2); },
         z("Gebiet verschieben", "1;fahnen=;karten=;texte=;karte=;ebenen=2;einheiten=1,2")},
        {"Gebiete",
         [](clsDokument& dok) {
             // The territories are passed unsorted; the message lists them sorted, and its units
             // are the old ones (1, 2, none) plus the target 3.
             return dok.GebieteVerschieben({4, 2, 1}, 3);
         },
         z("Gebiete verschieben", "1,2,4;fahnen=;karten=;texte=;karte=;ebenen=2;einheiten=1,2,3")},
        {"Einheit", [](clsDokument& dok) { return dok.EinheitVerschieben(2, 3, 0); },
         z("Einheit verschieben", ";fahnen=;karten=;texte=;karte=;ebenen=2;einheiten=3")},
        {"Setzen",
         [](clsDokument& dok) {
             return dok.EinheitSetzen(3, 2, QStringLiteral("Nordost"), 1, QStringLiteral("Herr A"));
         },
         z("Einheit ändern", ";fahnen=;karten=;texte=;karte=;ebenen=3;einheiten=2")},
        {"Umbenennen", [](clsDokument& dok) { return dok.EbeneUmbenennen(4, QStringLiteral("Staat")); },
         z("Ebene umbenennen", ";fahnen=;karten=;texte=;karte=;ebenen=4;einheiten=")},
        {"Einheit löschen", [](clsDokument& dok) { return dok.EinheitLoeschen(3, 1); },
         z("Einheit löschen", ";fahnen=;karten=;texte=;karte=;ebenen=3,2;einheiten=1")},
        {"Bezirk löschen", [](clsDokument& dok) { return dok.EinheitLoeschen(2, 2); },
         z("Einheit löschen", "3,5;fahnen=;karten=;texte=;karte=;ebenen=2;einheiten=2")},
        {"Ebene löschen", [](clsDokument& dok) { return dok.EbeneLoeschen(3); },
         z("Ebene löschen", ";fahnen=;karten=;texte=;karte=;ebenen=2,3,4;einheiten=")},
        {"Neue Einheit", [](clsDokument& dok) { return dok.EinheitHinzufuegen(2, QStringLiteral("B4"), 7) == 4; },
         z("Einheit hinzufügen", ";fahnen=;karten=;texte=;karte=;ebenen=2;einheiten=4")},
        {"Neue Ebene", [](clsDokument& dok) { return dok.EbeneHinzufuegen(QStringLiteral("Welt")) == 4; },
         z("Ebene hinzufügen", ";fahnen=;karten=;texte=;karte=;ebenen=4;einheiten=")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        gemeldet.clear();
        EXPECT_TRUE(f.Tun(d));
        // Each successful edit sends exactly one change message.
        ASSERT_EQ(gemeldet.size(), 1u);
        EXPECT_EQ(gemeldet[0].toStdString(), f.Meldung.toStdString());
    }
    // After the edits: level 3 ("Region") is gone, B3 lost its parent
    // first, B2 was deleted so 3 and 5 have none; B4 and "Welt" are new.
    const clsEbenen& e = d.Ebenen();
    EXPECT_EQ(e.Anzahl(), 3);
    // The former level 4, renamed "Staat", moved down to number 3 when Region was deleted.
    EXPECT_EQ(e.EbeneVon(3)->Name, QStringLiteral("Staat"));
    EXPECT_EQ(e.ObereinheitVonGebiet(1), 3);
    // Territory 3 belonged to B2, which was deleted, so it now has no unit.
    EXPECT_EQ(e.ObereinheitVonGebiet(3), 0);
    EXPECT_EQ(e.Einheit(2, 1)->Obereinheit, 0) << "Region 1 was deleted before its level";

    // Snapshot of the whole document text; none of the invalid edits below may change a single
    // byte of it.
    const QByteArray vorher = DokumentText(d);
    const Fall ungueltig[] = {
        {"leere Ebene", [](clsDokument& dok) { return dok.EbeneHinzufuegen(QStringLiteral("  ")) != 0; }, {}},
        {"Ebene 1", [](clsDokument& dok) { return dok.EbeneUmbenennen(1, QStringLiteral("x")); }, {}},
        {"Ebene 9", [](clsDokument& dok) { return dok.EbeneLoeschen(9); }, {}},
        {"leere Einheit", [](clsDokument& dok) { return dok.EinheitHinzufuegen(2, QString(), 0) != 0; }, {}},
        {"Obereinheit fehlt",
         [](clsDokument& dok) { return dok.EinheitHinzufuegen(2, QStringLiteral("x"), 0, {}, 9) != 0; },
         {}},
        {"oberste Ebene",
         [](clsDokument& dok) { return dok.EinheitHinzufuegen(4, QStringLiteral("x"), 0, {}, 1) != 0; },
         {}},
        {"Einheit fehlt", [](clsDokument& dok) { return dok.EinheitSetzen(2, 9, QStringLiteral("x"), 0, {}); }, {}},
        {"ohne Name", [](clsDokument& dok) { return dok.EinheitSetzen(2, 1, QString(), 0, {}); }, {}},
        {"Verschieben ins Leere", [](clsDokument& dok) { return dok.EinheitVerschieben(2, 1, 9); }, {}},
        {"Gebiet fehlt",
         [](clsDokument& dok) {
             // Territory 99 does not exist, so the whole call fails and territory 1 stays where it
             // is as well.
             return dok.GebieteVerschieben({1, 99}, 1);
         },
         {}},
        {"Bezirk fehlt", [](clsDokument& dok) { return dok.GebietVerschieben(1, 9); }, {}},
        {"schon dort", [](clsDokument& dok) { return dok.GebietVerschieben(1, 3); }, {}},
        {"Einheit löschen", [](clsDokument& dok) { return dok.EinheitLoeschen(3, 7); }, {}},
    };
    gemeldet.clear();
    for (const Fall& f : ungueltig) {
        SCOPED_TRACE(f.Name);
        EXPECT_FALSE(f.Tun(d));
    }
    // A rejected edit sends no change message at all.
    EXPECT_TRUE(gemeldet.empty());
    EXPECT_EQ(DokumentText(d), vorher);
}

TEST(Ebenen, VerschiebenUndRueckgaengigGibtDenDokumenttextGenauZurueck)
{
    Ebenenkarte k;
    clsDokument& d = *k.Dok;
    // The document's history; Abschliessen closes the current undo step, so the level setup and
    // the move become separate steps.
    clsVerlauf& v = clsVerlauf::Von(d);
    const QByteArray ohneEbenen = DokumentText(d);
    k.EbenenAnlegen();
    v.Abschliessen();
    const QByteArray vorher = DokumentText(d);
    ASSERT_TRUE(d.GebietVerschieben(2, 2));
    v.Abschliessen();
    const QByteArray nachher = DokumentText(d);
    ASSERT_NE(vorher, nachher);
    // The undo step carries the name of the operation.
    EXPECT_EQ(v.RueckgaengigNamen().last(), QStringLiteral("Gebiet verschieben"));

    ASSERT_TRUE(v.Rueckgaengig());
    EXPECT_EQ(DokumentText(d), vorher);
    EXPECT_EQ(d.Ebenen().ObereinheitVonGebiet(2), 1);
    ASSERT_TRUE(v.Wiederholen());
    EXPECT_EQ(DokumentText(d), nachher);
    EXPECT_EQ(d.Ebenen().ObereinheitVonGebiet(2), 2);

    // Back to the start: no level is left.
    ASSERT_TRUE(v.GeheZu(0));
    EXPECT_EQ(DokumentText(d), ohneEbenen);
    EXPECT_TRUE(d.Ebenen().Leer());
    EXPECT_TRUE(k.Meldung.Texte.isEmpty()) << k.Meldung.Texte.join(u'|').toStdString();
}

// The postal zones or two-digit regions become a new top level: every
// territory (or unit of the top level) under the region holding most of its
// areas, in one undo step.
TEST(Ebenen, EbeneAusPLZBereichen)
{
    // Units are coloured from this list in order; the second unit gets the second colour,
    // 0x00FF00.
    const std::array<uint32_t, 10> palette = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF,
                                              0xFFFF00, 0x808080, 0x000080, 0x008000, 0x800000};
    const struct
    {
        int Stellen;
        QString Erste, Zweite;
    } faelle[] = {{1, QStringLiteral("1"), QStringLiteral("2")},
                  {2, QStringLiteral("10"), QStringLiteral("20")},
                  {3, QStringLiteral("100"), QStringLiteral("200")}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Stellen);
        Ebenenkarte k;
        clsDokument& d = *k.Dok;
        clsVerlauf& v = clsVerlauf::Von(d);
        // Closing the step first lets a single Rueckgaengig remove exactly the new level.
        v.Abschliessen();
        const QByteArray vorher = DokumentText(d);
        std::vector<Aenderung> gemeldet;
        d.BeiAenderung([&gemeldet](const Aenderung& was) { gemeldet.push_back(was); });
        // Without any levels the new level gets number 2, and territories 1..4 go to the first
        // zone, the island to the second.
        ASSERT_EQ(EbeneAusPLZBereichenAnlegen(d, f.Stellen, QStringLiteral("Zone"), palette), 2);
        const Ebene* zone = d.Ebenen().EbeneVon(2);
        ASSERT_NE(zone, nullptr);
        EXPECT_EQ(zone->Name, QStringLiteral("Zone"));
        ASSERT_EQ(zone->Einheiten.size(), 2u);
        EXPECT_EQ(zone->Einheiten[0].Name, f.Erste);
        EXPECT_EQ(zone->Einheiten[1].Name, f.Zweite);
        EXPECT_EQ(zone->Einheiten[1].Farbe, 0x00FF00u);
        EXPECT_EQ(d.Ebenen().Teile(2, 1), (std::vector<int>{1, 2, 3, 4}));
        EXPECT_EQ(d.Ebenen().Teile(2, 2), std::vector<int>{5});
        // The whole build is reported as one change covering all five territories and both new
        // units.
        ASSERT_EQ(gemeldet.size(), 1u);
        EXPECT_EQ(AenderungAlsText(gemeldet[0]),
                  QStringLiteral("art=ebenen;alles=0;gebiete=1,2,3,4,5;fahnen=;karten=;texte=;karte=;ebenen=2;"
                                 "einheiten=1,2"));
        v.Abschliessen();
        ASSERT_TRUE(v.Rueckgaengig());
        EXPECT_EQ(DokumentText(d), vorher);
    }

    // Above existing levels: the unit of the top level goes under its region.
    Ebenenkarte k;
    k.EbenenAnlegen();
    clsDokument& d = *k.Dok;
    // With levels 2..4 in place the new level is 5, and it groups the units of level 4 rather than
    // territories.
    ASSERT_EQ(EbeneAusPLZBereichenAnlegen(d, 1, QStringLiteral("Zone"), palette), 5);
    EXPECT_EQ(d.Ebenen().EinheitVonGebiet(1, 5), 1);
    EXPECT_EQ(d.Ebenen().EinheitVonGebiet(5, 5), 1) << "the island goes with its country";
    // Only L1 is placed, so only its zone becomes a unit.
    EXPECT_EQ(d.Ebenen().EbeneVon(5)->Einheiten.size(), 1u);

    // Nothing to build from.
    EXPECT_EQ(EbeneAusPLZBereichenAnlegen(d, 4, QStringLiteral("Zone"), palette), 0);
    EXPECT_EQ(EbeneAusPLZBereichenAnlegen(d, 1, QStringLiteral(" "), palette), 0);
    // Neither failed call added a level; the four from before remain.
    EXPECT_EQ(d.Ebenen().Anzahl(), 4);
}

// As "Länder und PLZ-Bereiche berechnen" builds a level: one unit per
// country named by its long name, in one colour, from the chosen countries
// only.
TEST(Ebenen, EbeneAusLaendernInEinerFarbe)
{
    Ebenenkarte k;
    clsDokument& d = *k.Dok;
    EbenenbildungWahl wahl;
    wahl.Stellen = 0;
    wahl.Name = QStringLiteral("Land");
    wahl.Farbig = false;
    wahl.Einzelfarbe = 0x123456;
    // One flag per country number; all zeros choose no country.
    wahl.Laender = {0, 0};
    EXPECT_EQ(EbeneAusPLZBereichenAnlegen(d, wahl), 0) << "no country chosen";
    EXPECT_TRUE(d.Ebenen().Leer());

    // Choosing only country 1 gives a single unit named by that country's long name and coloured
    // with Einzelfarbe, since Farbig is off.
    wahl.Laender = {0, 1};
    ASSERT_EQ(EbeneAusPLZBereichenAnlegen(d, wahl), 2);
    const Ebene* land = d.Ebenen().EbeneVon(2);
    ASSERT_NE(land, nullptr);
    ASSERT_EQ(land->Einheiten.size(), 1u);
    EXPECT_EQ(land->Einheiten[0].Name, k.App->KartenDef().BezeichnungLang(1));
    EXPECT_EQ(land->Einheiten[0].Farbe, 0x123456u);
    EXPECT_EQ(d.Ebenen().Teile(2, land->Einheiten[0].Nr), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(Ebenen, GeloeschtesGebietVerliertSeineEinheit)
{
    Ebenenkarte k;
    clsDokument& d = *k.Dok;
    k.EbenenAnlegen();
    QString gebietsliste;
    QString bereichsliste;
    // GebietezuText fills the area list that GebietLoeschen receives.
    d.Gebiete().GebietezuText(gebietsliste, bereichsliste);
    GebietLoeschen(d, 2, 0, bereichsliste);
    // Position 0 means the territory no longer exists.
    ASSERT_EQ(d.Gebiete().Position(2), 0);
    EXPECT_EQ(d.Ebenen().Gebietszuordnung().count(2), 0u);
    EXPECT_EQ(d.Ebenen().Teile(2, 1), (std::vector<int>{1}));
    // A new territory under the freed number starts without a unit.
    EXPECT_EQ(d.GebietHinzufuegen(), 2);
    EXPECT_EQ(d.Ebenen().ObereinheitVonGebiet(2), 0);
    EXPECT_FALSE(DokumentText(d).contains("<Zuordnung>2;"));
}

TEST(Ebenen, DateiOhneEbenenBleibtWieSieWar)
{
    Ebenenkarte k;
    clsDokument& d = *k.Dok;
    const QByteArray ohne = DokumentText(d);
    // A document without levels writes nothing about levels, so its file stays as it was.
    EXPECT_FALSE(ohne.contains("Ebene"));
    ASSERT_EQ(d.EbeneHinzufuegen(QStringLiteral("Bezirk")), 2);
    EXPECT_TRUE(DokumentText(d).contains("<Ebenen>"));
    ASSERT_TRUE(d.EbeneLoeschen(2));
    // Deleting the last level has to restore the exact bytes of the file written before.
    EXPECT_EQ(DokumentText(d), ohne) << "no level: byte for byte the file of a document that never had one";
}

TEST(Ebenen, SpeichernUndOeffnenGibtDieEbenenZurueck)
{
    Ebenenkarte k;
    clsDokument& d = *k.Dok;
    k.EbenenAnlegen();
    // Semicolons, angle brackets, an ampersand and a line break in names must survive saving and
    // reopening unchanged.
    ASSERT_TRUE(d.EinheitSetzen(2, 3, QStringLiteral("Süd; <West> & Co"), 0xABCDEF, QStringLiteral("Müller\r\nBüro")));
    ASSERT_TRUE(d.EbeneUmbenennen(3, QStringLiteral("Region <A;B>")));
    const QString pfad = k.Datei.Pfad(QStringLiteral("ebenen.vkr"));
    ASSERT_TRUE(DokumentSpeichern(d, pfad, k.Meldung));
    clsDokument* neu = DokumentOeffnen(*k.App, pfad, k.Meldung);
    ASSERT_NE(neu, nullptr);
    EXPECT_TRUE(neu->Ebenen() == d.Ebenen());
    EXPECT_EQ(neu->Ebenen().Einheit(2, 3)->Name, QStringLiteral("Süd; <West> & Co"));
    // Reopening must reproduce the same document text byte for byte.
    EXPECT_EQ(DokumentText(*neu), DokumentText(d));
    EXPECT_TRUE(k.Meldung.Texte.isEmpty()) << k.Meldung.Texte.join(u'|').toStdString();
}

TEST(Ebenen, BeschaedigteEbenenGebenEineMeldungUndDerRestBleibt)
{
    Ebenenkarte k;
    clsDokument& d = *k.Dok;
    k.EbenenAnlegen();
    const QByteArray gut = DokumentText(d);
    // Colours are written in hex without leading zeros, so 0x00FF00 appears as FF00.
    ASSERT_TRUE(gut.contains("<Einheit><Nr>2</Nr><Name>Ost</Name><Farbe>FF00</Farbe><Obereinheit>1</Obereinheit>"));
    ASSERT_TRUE(gut.contains("<Zuordnung>5;2</Zuordnung>"));
    struct Fall
    {
        const char* Name;
        QByteArray Alt;
        QByteArray Neu;
        // The expected counts after reading: units of level 2, and territory assignments out of
        // the four good ones (territories 1, 2, 3 and 5).
        int Bezirke; // units of level 2 read
        int Zuordnungen;
    };
    // Dropping a unit drops its assignments too: a duplicate number costs B2 and territories 3 and
    // 5, a blank name costs B1 with territories 1 and 2, while a bad assignment costs only itself.
    const Fall faelle[] = {
        {"unbekannte Obereinheit", "<Name>Ost</Name><Farbe>FF00</Farbe><Obereinheit>1<",
         "<Name>Ost</Name><Farbe>FF00</Farbe><Obereinheit>7<", 3, 4},
        {"doppelte Nummer", "<Nr>2</Nr><Name>B2</Name>", "<Nr>1</Nr><Name>B2</Name>", 2, 2},
        {"Einheit ohne Namen", "<Name>B1</Name>", "<Name> </Name>", 2, 2},
        {"unbekanntes Gebiet", "<Zuordnung>5;2</Zuordnung>", "<Zuordnung>77;2</Zuordnung>", 3, 3},
        {"unbekannte Einheit", "<Zuordnung>5;2</Zuordnung>", "<Zuordnung>5;9</Zuordnung>", 3, 3},
        {"Unsinn", "<Zuordnung>5;2</Zuordnung>", "<Zuordnung>fuenf</Zuordnung>", 3, 3},
        {"Ebene ohne Namen", "<Name>Region</Name>", "<Name></Name>", 3, 4},
    };
    int nummer = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.Name);
        QByteArray text = gut;
        ASSERT_TRUE(text.contains(f.Alt));
        text.replace(f.Alt, f.Neu);
        // Each case gets a file of its own, numbered by the counter.
        const QString datei = QStringLiteral("kaputt%1.vkr").arg(++nummer);
        const QString pfad = k.Datei.Pfad(datei);
        k.Datei.Ueberschreiben(datei, text);
        // Cleared before each file so that exactly one message belongs to this case.
        k.Meldung.Texte.clear();
        clsDokument* neu = DokumentOeffnen(*k.App, pfad, k.Meldung);
        ASSERT_NE(neu, nullptr);
        // Damage inside the levels gives one message and does not stop the rest of the document
        // from loading.
        ASSERT_EQ(k.Meldung.Texte.size(), 1);
        EXPECT_TRUE(k.Meldung.Texte[0].contains(QStringLiteral("Ebenen des Dokuments")))
            << k.Meldung.Texte[0].toStdString();
        // The territories, their areas and values are all there.
        EXPECT_EQ(neu->Gebiete().Count(), d.Gebiete().Count());
        EXPECT_EQ(neu->Gebiete().Zuordnungstabelle(), d.Gebiete().Zuordnungstabelle());
        EXPECT_EQ(neu->Daten().Count(), d.Daten().Count());
        EXPECT_EQ(neu->Ebenen().Anzahl(), 3);
        EXPECT_EQ(static_cast<int>(neu->Ebenen().EbeneVon(2)->Einheiten.size()), f.Bezirke);
        EXPECT_EQ(static_cast<int>(neu->Ebenen().Gebietszuordnung().size()), f.Zuordnungen);
    }

    // Cut off inside the levels: the file is read in part, with its message, without a crash.
    const qsizetype mitte = gut.indexOf("<Zuordnung>");
    ASSERT_GT(mitte, 0);
    k.Datei.Ueberschreiben(QStringLiteral("abgeschnitten.vkr"), gut.left(mitte + 5));
    k.Meldung.Texte.clear();
    clsDokument* teil = DokumentOeffnen(*k.App, k.Datei.Pfad(QStringLiteral("abgeschnitten.vkr")), k.Meldung);
    ASSERT_NE(teil, nullptr);
    EXPECT_FALSE(k.Meldung.Texte.isEmpty());
    // The territory table is complete although the file ends early.
    EXPECT_EQ(teil->Gebiete().Zuordnungstabelle(), d.Gebiete().Zuordnungstabelle());
}

TEST(Ebenen, GebieteAusVerknuepftemDokumentBehaltenDieEigenenEbenen)
{
    Ebenenkarte k;
    clsDokument& d = *k.Dok;
    // The source: the same territories, without levels and without territory 2.
    QString gebietsliste;
    QString bereichsliste;
    d.Gebiete().GebietezuText(gebietsliste, bereichsliste);
    // The source is saved without levels and without territory 2; GebietHinzufuegen below reuses
    // number 2 before the levels are built.
    GebietLoeschen(d, 2, 0, bereichsliste);
    const QString ohne = k.Datei.Pfad(QStringLiteral("quelle_ohne.vkr"));
    ASSERT_TRUE(DokumentSpeichern(d, ohne, k.Meldung));
    d.GebietHinzufuegen();
    k.EbenenAnlegen();
    const clsEbenen eigene = d.Ebenen();

    // A source without levels keeps the document's own levels, but territory 2 is gone after
    // reading, so its assignment is dropped.
    ASSERT_TRUE(GebieteAusDokumentLesen(d, ohne, k.Meldung));
    ASSERT_EQ(d.Gebiete().Position(2), 0);
    EXPECT_EQ(d.Ebenen().Anzahl(), 3);
    EXPECT_EQ(d.Ebenen().EbeneVon(2)->Einheiten, eigene.EbeneVon(2)->Einheiten);
    EXPECT_EQ(d.Ebenen().ObereinheitVonGebiet(1), 1);
    EXPECT_EQ(d.Ebenen().ObereinheitVonGebiet(2), 0) << "territory 2 is not in the source";

    // A source with levels brings its own.
    ASSERT_TRUE(d.EbeneLoeschen(4));
    const QString mit = k.Datei.Pfad(QStringLiteral("quelle_mit.vkr"));
    ASSERT_TRUE(DokumentSpeichern(d, mit, k.Meldung));
    // The level "Kontinent" exists only in the document, so reading a source that has levels must
    // replace them with the source's two.
    ASSERT_TRUE(d.EbeneHinzufuegen(QStringLiteral("Kontinent")));
    ASSERT_TRUE(GebieteAusDokumentLesen(d, mit, k.Meldung));
    EXPECT_EQ(d.Ebenen().Anzahl(), 2);
    EXPECT_TRUE(k.Meldung.Texte.isEmpty()) << k.Meldung.Texte.join(u'|').toStdString();
}

TEST(Ebenen, DieGebietsbilanzRechnetNachEinerEbenenaenderungNichts)
{
    Ebenenkarte k;
    clsDokument& d = *k.Dok;
    k.EbenenAnlegen();
    clsGebietsbilanz rechner;
    // Every change is passed on to the balance, which decides from it whether its figures are out
    // of date.
    d.BeiAenderung([&rechner](const Aenderung& was) { rechner.Vormerken(was); });
    const Gebietsbilanz vorher = rechner.Berechnen(d);
    // Counts the full computations so far; it must not grow after edits that touch only the
    // levels.
    const int ganz = rechner.VollstaendigBerechnet();
    ASSERT_FALSE(rechner.Veraltet());
    // Moving a territory between units and renaming a unit change no territory's figures.
    ASSERT_TRUE(d.GebietVerschieben(4, 1));
    ASSERT_TRUE(d.EinheitSetzen(2, 1, QStringLiteral("B1 neu"), 5, QString()));
    EXPECT_FALSE(rechner.Veraltet()) << "the territories' figures did not move";
    // Nachfuehren starts from the old result and, with nothing out of date, returns it without a
    // full computation.
    const Gebietsbilanz nachher = rechner.Nachfuehren(d, vorher);
    EXPECT_EQ(rechner.VollstaendigBerechnet(), ganz);
    EXPECT_DOUBLE_EQ(nachher.Summe.Wert, vorher.Summe.Wert);
    // The levels' balance follows from the same territory rows.
    EXPECT_DOUBLE_EQ(EbenenZeile(EbenenBilanz(nachher, d.Ebenen())[0], 1).Wert, 70);
}
