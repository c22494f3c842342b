/*
 * Tests the evening-out of territories by inhabitants or other measures. Computing a result must
 * leave the document untouched, and applying it moves codes or whole territories as one undo step.
 * Each case builds an Ausgleichskarte (a row-wise grid of squares with an inhabitants file and
 * territories written as digit strings) and runs a computation. It then checks the moved codes,
 * means and tolerance summary, applies the result and checks that territories stay in one piece.
 * Settings are stored in the document and read back, and the last case runs on the shipped base
 * map.
 */
#include "Gebietskarte.h"
#include "document/Modellzugang.h"

#include "application/clsApp.h"
#include "document/clsDokument.h"
#include "files/Dokumentdatei.h"
#include "files/clsVerlauf.h"
#include "flags/clsFahnen.h"
#include "map/KartenDateien.h"
#include "territories/Ausgleich.h"
#include "territories/Ebenen.h"
#include "territories/Ebenenausgleich.h"
#include "territories/Flaechengraph.h"
#include "territories/GebieteErstellen.h"
#include "territories/Gebietsbilanz.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <random>

namespace {

// A grid of square areas (codes 10000, 10001, ... row by row, `spalten`
// wide) with inhabitants per code, optionally an island far out in the sea
// (20000), and territories given as one letter per cell ('1'..'9'; '.' for
// none), rows from the first code on.
struct Ausgleichskarte : Ausgleichsgrundlage
{
    // Width of the grid as given to the constructor.
    int Spalten = 0;

    Ausgleichskarte(int spalten, const std::vector<int>& einwohner, const QString& gebiete, int insel = 0,
                    int inselEinwohner = 0)
        : Spalten(spalten)
    {
        // Only whole rows get squares: 16 inhabitants at width 4 give 4 rows. A remainder gets
        // inhabitants in the file but no square.
        const int zeilen = static_cast<int>(einwohner.size()) / spalten;
        Datei.GitterHinzufuegen(spalten, zeilen, 10000);
        // The island lies at (500, 500), far from any grid square, so it borders nothing.
        if (insel > 0)
            Datei.QuadratHinzufuegen(QStringLiteral("20000"), 1, 500, 500);
        // Tab-separated inhabitants per code with a header row. Code 10000 + i gets einwohner[i],
        // and the island gets its own count.
        QByteArray ew = "Land\tPLZ\tEinwohner\n";
        for (size_t i = 0; i < einwohner.size(); ++i)
            ew += "D\t" + QByteArray::number(10000 + static_cast<int>(i)) + "\t" + QByteArray::number(einwohner[i])
                  + "\n";
        if (insel > 0)
            ew += "D\t20000\t" + QByteArray::number(inselEinwohner) + "\n";
        const QString zellen = QString(gebiete).remove(u'\n');
        // Newlines only lay out rows in the test text. Territory nr is created when its digit
        // occurs or when it is the island's territory. Cells with '.' or other non-digits get no
        // range.
        clsGebiete& g = Oeffnen(ew, [&](int nr) { return zellen.contains(QChar(u'0' + nr)) || nr == insel; });
        for (int i = 0; i < zellen.size(); ++i) {
            if (zellen[i].isDigit())
                g.AddGebietsGruppe({10000 + i, 10000 + i, static_cast<int16_t>(zellen[i].digitValue()), 1});
        }
        if (insel > 0)
            g.AddGebietsGruppe({20000, 20000, static_cast<int16_t>(insel), 1});
        // Recomputes the assignment after adding ranges, so that Gebiet and the balance see them.
        Modellzugang(*Dok).ZuordnungNeuBerechnen();
    }

    // Territory of the code under country index 1.
    int Gebiet(int32_t plz) const { return Dok->Gebiete().Gebgruppe(plz, 1); }

    // Number of parts per territory nr, taken from the balance; used to check that no territory
    // splits.
    std::map<int, int> Teile() const
    {
        clsGebietsbilanz rechner;
        std::map<int, int> teile;
        for (const Gebietszeile& z : rechner.Berechnen(*Dok).Zeilen)
            teile[z.Nr] = z.Teile;
        return teile;
    }

    // The whole document text, compared byte for byte to show that computing alone leaves the
    // document unchanged.
    QByteArray Text() const { return DokumentTextInTeilen(*Dok).Ganz(); }
};

// Tolerance in percent and the compactness slider; the measure stays the settings' default.
Ausgleichseinstellungen Vorgaben(double toleranz = 5, int kompaktheit = 0)
{
    Ausgleichseinstellungen e;
    e.Toleranz = toleranz;
    e.Kompaktheit = kompaktheit;
    return e;
}

// Sorted so that cases compare the set of moved codes regardless of the order of steps.
std::vector<int32_t> Verschoben(const Ausgleichsergebnis& r)
{
    std::vector<int32_t> plz;
    for (const Ausgleichswechsel& w : r.Wechsel)
        plz.push_back(w.PLZ);
    std::sort(plz.begin(), plz.end());
    return plz;
}

} // namespace

// Equal codes: the excess of the big territory moves across the one border,
// one code per step, and not a code more than needed.
TEST(Ausgleich, DieWenigstenZuegeBisZumGleichgewicht)
{
    const struct
    {
        int spalten;
        int zellen;
        const char* gebiete;
        std::vector<int32_t> erwartet;
    } faelle[] = {
        {8, 8, "11111122", {10004, 10005}},
        // Column 3 alone against the rest: mean 8, so column 2 goes over.
        {4, 16, "1112111211121112", {10002, 10006, 10010, 10014}},
    };
    // "11111122": 600 against 200 around 400, so the two codes next to the border, 10004 and
    // 10005, go to territory 2 to give 400 each. In the second case, column 3 holds 4 codes and
    // the rest 12: 1200 against 400 around 800, so the four codes of column 2 move.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.gebiete);
        Ausgleichskarte k(f.spalten, std::vector<int>(static_cast<size_t>(f.zellen), 100),
                          QString::fromLatin1(f.gebiete));
        const QByteArray vorher = k.Text();
        const Ausgleichsergebnis r = GebieteAusgleichenBerechnen(*k.Dok, Vorgaben(5, 0));
        ASSERT_TRUE(r.Gueltig()) << r.Fehler.toStdString();
        EXPECT_EQ(Verschoben(r), f.erwartet);
        EXPECT_TRUE(r.AlleInToleranz());
        EXPECT_EQ(r.Beteiligte, 2);
        // Mean of the two territories: 16 codes × 100 / 2 = 800, or 8 × 100 / 2 = 400.
        EXPECT_DOUBLE_EQ(r.Mittel, f.zellen * 100 / 2.0);
        for (const Ausgleichswechsel& w : r.Wechsel)
            EXPECT_EQ(w.Nach, 2);
        // Computing changes nothing; applying does.
        EXPECT_EQ(k.Text(), vorher);
        EXPECT_FALSE(k.Dok->Geaendert());
        AusgleichAnwenden(*k.Dok, r);
        for (int32_t plz : f.erwartet)
            EXPECT_EQ(k.Gebiet(plz), 2);
        // Both territories are still one part after applying.
        EXPECT_EQ(k.Teile(), (std::map<int, int>{{1, 1}, {2, 1}}));
    }
}

// Within the units of a level, territories are evened out among their
// siblings only: to the unit's own mean, and no code crosses from one unit
// into another, so no territory changes its parent. A unit with a single
// territory stays as it is.
TEST(Ausgleich, InnerhalbDerEinheitenNurUnterGeschwistern)
{
    // A strip of ten equal codes: 1111 22 3 444 | 5.
    // Bezirk A = {1, 2}: mean 300; Bezirk B = {3, 4}: mean 200; C = {5}.
    Ausgleichskarte k(11, std::vector<int>(11, 100), QStringLiteral("11112234445"));
    clsDokument& d = *k.Dok;
    ASSERT_EQ(d.EbeneHinzufuegen(QStringLiteral("Bezirk")), 2);
    ASSERT_EQ(d.EinheitHinzufuegen(2, QStringLiteral("A"), 0xFF0000), 1);
    ASSERT_EQ(d.EinheitHinzufuegen(2, QStringLiteral("B"), 0x00FF00), 2);
    ASSERT_EQ(d.EinheitHinzufuegen(2, QStringLiteral("C"), 0x0000FF), 3);
    ASSERT_TRUE(d.GebieteVerschieben({1, 2}, 1));
    ASSERT_TRUE(d.GebieteVerschieben({3, 4}, 2));
    ASSERT_TRUE(d.GebieteVerschieben({5}, 3));
    // The parents of all territories before balancing; they must be the same afterwards.
    const std::map<int, int> eltern = d.Ebenen().Gebietszuordnung();

    // Level 2 is the new "Bezirk". In A, 400 against 200 around 300, so 10003, the last code of 1,
    // goes to 2. In B, 100 against 300 around 200, so 10007, the first code of 4, goes to 3.
    const Ausgleichsergebnis r = GebieteInEinheitenAusgleichenBerechnen(d, Vorgaben(5, 0), 2);
    ASSERT_TRUE(r.Gueltig()) << r.Fehler.toStdString();
    EXPECT_EQ(Verschoben(r), (std::vector<int32_t>{10003, 10007}));
    for (const Ausgleichswechsel& w : r.Wechsel)
        EXPECT_EQ(d.Ebenen().EinheitVonGebiet(w.Von, 2), d.Ebenen().EinheitVonGebiet(w.Nach, 2)) << w.PLZ;
    EXPECT_EQ(r.Beteiligte, 4);
    EXPECT_TRUE(r.AlleInToleranz());
    for (const Ausgleichszeile& z : r.Zeilen) {
        if (z.Nr >= 1 && z.Nr <= 4) {
            EXPECT_TRUE(z.Beteiligt) << z.Nr;
            EXPECT_DOUBLE_EQ(z.Mittel, z.Nr <= 2 ? 300 : 200) << z.Nr;
        }
    }
    // The overall mean counts the four involved territories only: (400 + 200 + 100 + 300) / 4 =
    // 250. C, with territory 5, takes no part.
    EXPECT_DOUBLE_EQ(r.Mittel, 250);
    EXPECT_TRUE(r.Zusammenfassung().join(u'\n').contains(QStringLiteral("\"C\" bleibt, wie es ist")));

    AusgleichAnwenden(d, r);
    EXPECT_EQ(k.Gebiet(10003), 2);
    EXPECT_EQ(k.Gebiet(10007), 3);
    EXPECT_EQ(d.Ebenen().Gebietszuordnung(), eltern);

    // Chosen territories only: unit B alone.
    const Ausgleichsergebnis nurB = GebieteInEinheitenAusgleichenBerechnen(d, Vorgaben(5, 0), 2, {3, 4});
    // After applying, B is already at 200 and 200, so the result is valid with no moves.
    ASSERT_TRUE(nurB.Gueltig());
    EXPECT_EQ(nurB.Beteiligte, 2);
    EXPECT_TRUE(nurB.Wechsel.empty());

    // No unit with two territories to even out.
    const Ausgleichsergebnis keine = GebieteInEinheitenAusgleichenBerechnen(d, Vorgaben(5, 0), 2, {1, 3, 5});
    // 1, 3 and 5 lie in three different units, so no unit has two chosen territories.
    EXPECT_FALSE(keine.Gueltig());
    EXPECT_TRUE(keine.Fehler.startsWith(QStringLiteral("Keine Einheit von \"Bezirk\" hat zwei Gebiete")))
        << keine.Fehler.toStdString();
}

// Evening out a level: whole territories move to the neighbouring unit, the
// border one first, until both units are at their mean; the territories
// keep their codes, and applying is one undo step.
TEST(Ausgleich, EineEbeneVerschiebtGanzeGebiete)
{
    // Eight territories of one code each: A holds six (600), B two (200).
    Ausgleichskarte k(8, std::vector<int>(8, 100), QStringLiteral("12345678"));
    clsDokument& d = *k.Dok;
    ASSERT_EQ(d.EbeneHinzufuegen(QStringLiteral("Bezirk")), 2);
    ASSERT_EQ(d.EinheitHinzufuegen(2, QStringLiteral("A"), 0xFF0000), 1);
    ASSERT_EQ(d.EinheitHinzufuegen(2, QStringLiteral("B"), 0x00FF00), 2);
    ASSERT_TRUE(d.GebieteVerschieben({1, 2, 3, 4, 5, 6}, 1));
    ASSERT_TRUE(d.GebieteVerschieben({7, 8}, 2));
    clsVerlauf& v = clsVerlauf::Von(d);
    // Closes the steps that set up the level, so the undo below reverts the balancing only.
    v.Abschliessen();
    const QByteArray vorher = k.Text();

    // Mean 400 over the two units, so A must give 200, i.e. two whole territories. Territory 6,
    // which touches 7 in B, goes first, then 5.
    const Einheitenausgleich r = EinheitenAusgleichenBerechnen(d, 2, kSpalteEinwohner, 5);
    ASSERT_TRUE(r.Gueltig()) << r.Fehler.toStdString();
    EXPECT_DOUBLE_EQ(r.Mittel, 400);
    EXPECT_EQ(r.Wechsel, (std::vector<Einheitenwechsel>{{6, 1, 2}, {5, 1, 2}}));
    ASSERT_EQ(r.Zeilen.size(), 2u);
    EXPECT_DOUBLE_EQ(r.Zeilen[0].Vorher, 600);
    EXPECT_DOUBLE_EQ(r.Zeilen[0].Nachher, 400);
    // After the moves both units sit at 400, so both are inside 5 %.
    EXPECT_EQ(r.InnerhalbToleranz(), 2);
    EXPECT_EQ(k.Text(), vorher) << "computing changes nothing";

    std::vector<Aenderung> gemeldet;
    // The listener collects change reports; applying must give exactly one, naming territories 5
    // and 6.
    d.BeiAenderung([&gemeldet](const Aenderung& was) { gemeldet.push_back(was); });
    ASSERT_TRUE(EinheitenAusgleichAnwenden(d, r));
    ASSERT_EQ(gemeldet.size(), 1u);
    EXPECT_EQ(gemeldet[0].Gebiete, (std::vector<int>{5, 6}));
    EXPECT_EQ(d.Ebenen().Teile(2, 2), (std::vector<int>{5, 6, 7, 8}));
    for (int32_t plz = 10000; plz < 10008; ++plz)
        EXPECT_EQ(k.Gebiet(plz), plz - 10000 + 1) << "territories keep their codes";
    v.Abschliessen();
    ASSERT_TRUE(v.Rueckgaengig());
    EXPECT_EQ(k.Text(), vorher);

    // Errors: no such level, a measure that does not sum, one unit only.
    EXPECT_FALSE(EinheitenAusgleichenBerechnen(d, 3, kSpalteEinwohner, 5).Gueltig());
    // The share column is rejected as a measure.
    EXPECT_FALSE(EinheitenAusgleichenBerechnen(d, 2, kSpalteAnteil, 5).Gueltig());
    // With 7 and 8 in A, unit B is empty, leaving only one unit with territories.
    ASSERT_TRUE(d.GebieteVerschieben({7, 8}, 1));
    const Einheitenausgleich eine = EinheitenAusgleichenBerechnen(d, 2, kSpalteEinwohner, 5);
    EXPECT_EQ(
        eine.Fehler,
        QStringLiteral("Zum Ausgleichen werden mindestens zwei Einheiten von \"Bezirk\" mit Gebieten gebraucht."));
}

TEST(Ausgleich, FesteFlaechenBleibenUndDasGleichgewichtKommtTrotzdem)
{
    // Territory 2 is column 3 (300) against 900 around 600, so three codes must move. Codes 10002
    // and 10006 of column 2 are fixed, so the moved codes have to be others of territory 1.
    Ausgleichskarte k(4, std::vector<int>(12, 100), QStringLiteral("111211121112"));
    Ausgleichseinstellungen e = Vorgaben(5, 0);
    e.Fest = {{1, 10002}, {1, 10006}};
    const Ausgleichsergebnis r = GebieteAusgleichenBerechnen(*k.Dok, e);
    ASSERT_TRUE(r.Gueltig());
    EXPECT_TRUE(r.AlleInToleranz()) << r.Zusammenfassung().join(u'\n').toStdString();
    EXPECT_EQ(r.Wechsel.size(), 3u);
    for (const Ausgleichswechsel& w : r.Wechsel)
        EXPECT_TRUE(w.PLZ != 10002 && w.PLZ != 10006) << w.PLZ;
    AusgleichAnwenden(*k.Dok, r);
    EXPECT_EQ(k.Gebiet(10002), 1);
    EXPECT_EQ(k.Gebiet(10006), 1);
    // Even with that detour, both territories stay in one piece.
    EXPECT_EQ(k.Teile(), (std::map<int, int>{{1, 1}, {2, 1}}));
}

TEST(Ausgleich, GesperrtesGebietBleibtAufsByteGleich)
{
    // Territory 3 holds far too many inhabitants but is locked; 1 and 2
    // are evened out around their own mean.
    std::vector<int> ew(12, 100);
    // Column 3, territory 3, holds 15000.
    ew[3] = ew[7] = ew[11] = 5000;
    Ausgleichskarte k(4, ew, QStringLiteral("112311231123"));
    // A URL gives territory 3 a distinctive line in the text form, which must come out unchanged.
    Modellzugang(*k.Dok).Gebiete().Item(QStringLiteral("3"))->SetURL(QStringLiteral("https://example.org/3"));
    const std::vector<int16_t> tabelle = k.Dok->Gebiete().Zuordnungstabelle();
    QString gebiete;
    QString bereiche;
    k.Dok->Gebiete().GebietezuText(gebiete, bereiche);
    // Lines of the CRLF-separated text list whose semicolon-separated field `feld` is 3.
    auto zeilenVon3 = [](const QString& liste, int feld) {
        QStringList z;
        for (const QString& zeile : liste.split(QStringLiteral("\r\n"))) {
            if (zeile.split(u';').value(feld).toInt() == 3)
                z << zeile;
        }
        return z;
    };

    // 600 against 300 around 450: one code moves.
    Ausgleichseinstellungen e = Vorgaben(12, 50);
    // Territory 1 has 600 and territory 2 has 300 around 450. The ±12 % band is 396..504, so
    // moving one code gives 500 and 400, both inside.
    e.Gesperrt = {3};
    const Ausgleichsergebnis r = GebieteAusgleichenBerechnen(*k.Dok, e);
    ASSERT_TRUE(r.Gueltig());
    EXPECT_TRUE(r.AlleInToleranz());
    EXPECT_EQ(r.Beteiligte, 2);
    EXPECT_DOUBLE_EQ(r.Mittel, 450);
    EXPECT_EQ(r.Wechsel.size(), 1u);
    AusgleichAnwenden(*k.Dok, r);

    const std::vector<int16_t>& nachher = k.Dok->Gebiete().Zuordnungstabelle();
    ASSERT_EQ(nachher.size(), tabelle.size());
    // Every table entry that was 3 or becomes 3 must be the same before and after.
    for (size_t i = 0; i < tabelle.size(); ++i) {
        if (tabelle[i] == 3 || nachher[i] == 3) {
            ASSERT_EQ(nachher[i], tabelle[i]) << "PLZ " << i % 100000;
        }
    }
    QString gebieteNachher;
    QString bereicheNachher;
    k.Dok->Gebiete().GebietezuText(gebieteNachher, bereicheNachher);
    EXPECT_EQ(zeilenVon3(gebieteNachher, 2), zeilenVon3(gebiete, 2));
}

// Random inhabitants on a larger grid, four territories of very different
// size and one of them also owning an island: whatever the slider, no
// territory ends with more parts, and the island stays where it is.
TEST(Ausgleich, GebieteBleibenZusammenhaengendUndDieInselBleibt)
{
    // The fixed seed 7 makes the random inhabitants, 50..249 per code, the same on every run.
    std::mt19937 zufall(7);
    std::vector<int> ew(100);
    for (int& e : ew)
        e = 50 + static_cast<int>(zufall() % 200);
    const QString gebiete = QStringLiteral("1111111122"
                                           "1111111122"
                                           "1111111122"
                                           "1111111122"
                                           "1111111333"
                                           "1111113333"
                                           "1111113344"
                                           "1114444444"
                                           "1111111111"
                                           "1111111111");
    for (int kompakt : {0, 50, 100}) {
        SCOPED_TRACE(kompakt);
        // A fresh map per slider value, since applying changes the document. Territory 2 also owns
        // the island with 300 inhabitants.
        Ausgleichskarte k(10, ew, gebiete, 2, 300);
        const std::map<int, int> vorher = k.Teile();
        const Ausgleichsergebnis r = GebieteAusgleichenBerechnen(*k.Dok, Vorgaben(5, kompakt));
        ASSERT_TRUE(r.Gueltig());
        EXPECT_TRUE(r.AlleInToleranz()) << r.Zusammenfassung().join(u'\n').toStdString();
        for (const Ausgleichswechsel& w : r.Wechsel)
            EXPECT_NE(w.PLZ, 20000);
        AusgleichAnwenden(*k.Dok, r);
        EXPECT_EQ(k.Gebiet(20000), 2);
        const std::map<int, int> nachher = k.Teile();
        // Parts may fall but never rise.
        for (const auto& [nr, teile] : vorher)
            EXPECT_LE(nachher.at(nr), teile) << "Gebiet " << nr;
    }
}

TEST(Ausgleich, UnerreichbaresWirdGemeldet)
{
    // One code against two: the big one cannot give anything away, and
    // giving it one more only makes it worse.
    Ausgleichskarte k(3, {1000, 100, 100}, QStringLiteral("122"));
    // 1000 against 200 around 600; the ±5 % band is 570..630.
    const Ausgleichsergebnis r = GebieteAusgleichenBerechnen(*k.Dok, Vorgaben());
    ASSERT_TRUE(r.Gueltig());
    EXPECT_TRUE(r.Wechsel.empty());
    EXPECT_EQ(r.InnerhalbToleranz, 0);
    EXPECT_FALSE(r.AlleInToleranz());
    const QStringList text = r.Zusammenfassung();
    ASSERT_EQ(text.size(), 4) << text.join(u'\n').toStdString();
    EXPECT_EQ(text[0], QStringLiteral("0 von 2 Gebieten innerhalb der Toleranz von ±5 %"));
    // +66,7 % is 1000 / 600 − 1, shown with a decimal comma.
    EXPECT_TRUE(text[2].startsWith(QStringLiteral("Gebiet 1 \"Gebiet 1\" bleibt außerhalb: +66,7 %")))
        << text[2].toStdString();
    // Territory 2 holds 200: 200 / 600 − 1 = −66,7 %.
    EXPECT_TRUE(text[3].contains(QStringLiteral("-66,7 %"))) << text[3].toStdString();
    // Why: the big code alone is above the band, so the small ones get too little.
    EXPECT_TRUE(text[2].endsWith(QStringLiteral(", denn die PLZ D-10000 allein hat schon 1.000 (obere Grenze 630)")))
        << text[2].toStdString();
    EXPECT_TRUE(text[3].contains(QStringLiteral(", denn "))) << text[3].toStdString();
    // Two territories that do not touch cannot exchange anything.
    Ausgleichskarte getrennt(3, {100, 100, 300}, QStringLiteral("1.2"));
    // The middle cell '.' belongs to no territory, so 1 and 2 do not touch.
    const QStringList fern = GebieteAusgleichenBerechnen(*getrennt.Dok, Vorgaben()).Zusammenfassung();
    ASSERT_EQ(fern.size(), 4) << fern.join(u'\n').toStdString();
    EXPECT_TRUE(fern[2].endsWith(QStringLiteral(", denn es grenzt an kein anderes beteiligtes Gebiet")))
        << fern[2].toStdString();

    // Nothing to even out, and no data for the measure.
    Ausgleichseinstellungen gesperrt = Vorgaben();
    // Both territories locked leaves nothing to even out.
    gesperrt.Gesperrt = {1, 2};
    EXPECT_EQ(GebieteAusgleichenBerechnen(*k.Dok, gesperrt).Fehler,
              QStringLiteral("Keine Gebiete zum Ausgleichen vorhanden."));
    Ausgleichseinstellungen werte = Vorgaben();
    // This map holds no values, so the value-sum measure has no data.
    werte.Kriterium = kSpalteWert;
    EXPECT_EQ(GebieteAusgleichenBerechnen(*k.Dok, werte).Fehler,
              QStringLiteral("Für \"Wertsumme\" liegen in den beteiligten Gebieten keine Kennzahlen vor."));
}

// A second measure is mixed in by its weight, in the first one's units:
// half inhabitants, half number of codes (600 inhabitants on 4 codes, so a
// code weighs 150 inhabitants).
TEST(Ausgleich, ZweitesKriteriumNachGewicht)
{
    Ausgleichskarte k(4, {300, 100, 100, 100}, QStringLiteral("1122"));
    Ausgleichseinstellungen e = Vorgaben(20, 0);
    e.Kriterium2 = kSpaltePLZ;
    e.Gewicht2 = 50;
    // Territory 1 has 400 inhabitants and territory 2 has 200. Mixed 50/50 with codes at 150 each,
    // territory 1 = (400 + 2×150) / 2 = 350 and territory 2 = (200 + 300) / 2 = 250, around 300.
    const Ausgleichsergebnis r = GebieteAusgleichenBerechnen(*k.Dok, e);
    ASSERT_TRUE(r.Gueltig());
    EXPECT_EQ(r.Kriterium, QStringLiteral("50 % Einwohner, 50 % PLZ"));
    ASSERT_EQ(r.Zeilen.size(), 2u);
    EXPECT_DOUBLE_EQ(r.Zeilen[0].Vorher, 350);
    EXPECT_DOUBLE_EQ(r.Zeilen[1].Vorher, 250);
    EXPECT_DOUBLE_EQ(r.Mittel, 300);
    EXPECT_TRUE(r.Wechsel.empty()); // both within 20 %
    EXPECT_TRUE(r.AlleInToleranz());
    // On inhabitants alone 400 against 200 is outside, and one code moves.
    e.Kriterium2 = -1;
    // With -1 there is no second measure. 400 against 200 around 300 lies outside ±20 %
    // (240..360).
    EXPECT_EQ(GebieteAusgleichenBerechnen(*k.Dok, e).Wechsel.size(), 1u);
}

TEST(Ausgleich, AbbruchUndUebernahmeMitRueckgaengig)
{
    Ausgleichskarte k(8, std::vector<int>(8, 100), QStringLiteral("11111122"));
    clsVerlauf& verlauf = clsVerlauf::Von(*k.Dok);
    const QByteArray vorher = k.Text();

    int gefragt = 0;
    Ausgleichsfortschritt abbrechen;
    // Cancels at the first question, so the computation ends without any move.
    abbrechen.Abbrechen = [&gefragt] { return ++gefragt > 0; };
    const Ausgleichsergebnis abgebrochen = GebieteAusgleichenBerechnen(*k.Dok, Vorgaben(), {}, abbrechen);
    EXPECT_TRUE(abgebrochen.Abgebrochen);
    EXPECT_GT(gefragt, 0);
    EXPECT_TRUE(abgebrochen.Wechsel.empty());
    // Applying a cancelled result changes no territory.
    EXPECT_TRUE(AusgleichAnwenden(*k.Dok, abgebrochen).Gebiete.empty());
    EXPECT_EQ(k.Text(), vorher);
    EXPECT_FALSE(k.Dok->Geaendert());

    std::vector<int> promille;
    Ausgleichsfortschritt fortschritt;
    // Progress arrives in per mille, never decreasing, and ends at 1000.
    fortschritt.Melden = [&promille](int p) { promille.push_back(p); };
    const Ausgleichsergebnis r = GebieteAusgleichenBerechnen(*k.Dok, Vorgaben(), {}, fortschritt);
    ASSERT_EQ(r.Wechsel.size(), 2u);
    ASSERT_FALSE(promille.empty());
    EXPECT_EQ(promille.back(), 1000);
    EXPECT_TRUE(std::is_sorted(promille.begin(), promille.end()));

    QStringList meldungen;
    k.Dok->BeiAenderung([&meldungen](const Aenderung& was) { meldungen << was.Name; });
    const Zuordnungsaenderung a = AusgleichAnwenden(*k.Dok, r);
    EXPECT_EQ(a.Gebiete, (std::vector<int>{1, 2}));
    // One change report carrying the step's name.
    EXPECT_EQ(meldungen, QStringList{QStringLiteral("Gebiete ausgleichen")});
    EXPECT_NE(k.Text(), vorher);
    // Closing the step puts it on the undo list under that name.
    verlauf.Abschliessen();
    EXPECT_EQ(verlauf.RueckgaengigNamen(), QStringList{QStringLiteral("Gebiete ausgleichen")});
    ASSERT_TRUE(verlauf.Rueckgaengig());
    EXPECT_EQ(k.Text(), vorher);
    EXPECT_EQ(k.Gebiet(10004), 1);
}

TEST(Ausgleich, EinstellungenImDokumentUndAlteDokumente)
{
    Ausgleichskarte k(4, std::vector<int>(4, 100), QStringLiteral("1122"));
    // A new document has the default settings: inhabitants and ±5 %.
    EXPECT_EQ(k.Dok->Gebiete().Ausgleich(), Ausgleichseinstellungen{});
    EXPECT_EQ(k.Dok->Gebiete().Ausgleich().Kriterium, kSpalteEinwohner);
    EXPECT_EQ(k.Dok->Gebiete().Ausgleich().Toleranz, 5);
    // A new document writes no element, so files stay as they were.
    EXPECT_FALSE(k.Text().contains("<Ausgleich>"));

    Ausgleichseinstellungen e;
    e.Kriterium = kSpalteWert;
    e.Kriterium2 = kSpalteFlaeche;
    e.Gewicht2 = 30;
    e.Toleranz = 2.5;
    e.Kompaktheit = 80;
    // Unordered and with a duplicate. Bereinigen on the copy below gives what the document stores,
    // written as "D-10001;D-10003".
    e.Fest = {{1, 10003}, {1, 10001}, {1, 10001}};
    e.Gesperrt = {2, 7};
    AusgleichseinstellungenSetzen(*k.Dok, e);
    EXPECT_TRUE(k.Dok->Geaendert());
    e.Bereinigen();
    EXPECT_EQ(k.Dok->Gebiete().Ausgleich(), e);
    const QByteArray text = k.Text();
    EXPECT_TRUE(text.contains("  <Ausgleich>\r\n    <Kriterium>Wertsumme</Kriterium>\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("<FestePLZ>D-10001;D-10003</FestePLZ>"));
    EXPECT_TRUE(text.contains("<Gesperrt>2;7</Gesperrt>"));

    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("ausgleich.vkr"));
    ASSERT_TRUE(DokumentSpeichern(*k.Dok, datei, k.Meldung));
    clsDokument* zweites = DokumentOeffnen(*k.App, datei, k.Meldung);
    ASSERT_NE(zweites, nullptr);
    EXPECT_EQ(zweites->Gebiete().Ausgleich(), e);

    // Without the element (an older file) the defaults hold again.
    QByteArray alt = text;
    // 14 is the length of "</Ausgleich>\r\n" (12 + 2), so the removal spans the element from its
    // indent to the end of its closing line.
    const qsizetype anfang = alt.indexOf("  <Ausgleich>");
    const qsizetype ende = alt.indexOf("</Ausgleich>\r\n");
    ASSERT_GT(ende, anfang);
    alt.remove(anfang, ende + 14 - anfang);
    // Reading this text into the opened document puts its settings back to the defaults.
    ASSERT_TRUE(DokumentTextLesen(*zweites, alt, k.Meldung));
    EXPECT_EQ(zweites->Gebiete().Ausgleich(), Ausgleichseinstellungen{});
}

TEST(Ausgleich, NeuAufteilenZusammenhaengendUndInDerToleranz)
{
    std::mt19937 zufall(3);
    std::vector<int> ew(144);
    for (int& e : ew)
        e = 50 + static_cast<int>(zufall() % 100);
    // 12 × 12 codes, all in territory 1, plus the island, also in territory 1, with 120
    // inhabitants.
    Ausgleichskarte k(12, ew, QString(144, u'1'), 1, 120);
    Aufteilungswahl wahl;
    wahl.Anzahl = 6;
    wahl.Laender = {1};
    // Six new territories replace territory 1; numbering starts at 1, written "01".
    const Ausgleichsergebnis r = GebieteAufteilenBerechnen(*k.Dok, Vorgaben(5, 50), wahl);
    ASSERT_TRUE(r.Gueltig()) << r.Fehler.toStdString();
    EXPECT_TRUE(r.AlleInToleranz()) << r.Zusammenfassung().join(u'\n').toStdString();
    ASSERT_EQ(r.NeueGebiete.size(), 6u);
    EXPECT_EQ(r.EntfernteGebiete, std::vector<int>{1});
    EXPECT_EQ(r.NeueGebiete.front().Nr, 1);
    EXPECT_EQ(r.NeueGebiete.front().Text, QStringLiteral("01"));
    AusgleichAnwenden(*k.Dok, r);
    EXPECT_EQ(k.Dok->Gebiete().Count(), 7);
    // Each new territory is one part.
    for (const auto& [nr, teile] : k.Teile())
        EXPECT_EQ(teile, 1) << "Gebiet " << nr;

    // Seeded by flags: one territory around each flag's code.
    Modellzugang(*k.Dok).Fahnen().Add(10000, 1, 0, 0, QStringLiteral("A"), 255, 0, false, {}, {}, {});
    Modellzugang(*k.Dok).Fahnen().Add(10143, 1, 0, 0, QStringLiteral("B"), 255, 0, false, {}, {}, {});
    Modellzugang(*k.Dok).Fahnen().Add(10011, 1, 0, 0, QStringLiteral("C"), 255, 0, false, {}, {}, {});
    // 10000, 10143 and 10011 are three corners of the 12-wide grid: first code, last code and end
    // of the first row. With flags chosen, one territory grows around each flag's code.
    wahl.Fahnen = true;
    const Ausgleichsergebnis f = GebieteAufteilenBerechnen(*k.Dok, Vorgaben(5, 50), wahl);
    ASSERT_TRUE(f.Gueltig()) << f.Fehler.toStdString();
    EXPECT_TRUE(f.AlleInToleranz()) << f.Zusammenfassung().join(u'\n').toStdString();
    ASSERT_EQ(f.NeueGebiete.size(), 3u);
    AusgleichAnwenden(*k.Dok, f);
    // Each flag code ends in its own territory, numbered 1 to 3 in some order, hence the sort.
    std::vector<int> saaten{k.Gebiet(10000), k.Gebiet(10143), k.Gebiet(10011)};
    std::sort(saaten.begin(), saaten.end());
    EXPECT_EQ(saaten, (std::vector<int>{1, 2, 3}));
    for (const auto& [nr, teile] : k.Teile())
        EXPECT_EQ(teile, 1) << "Gebiet " << nr;
}

TEST(Ausgleich, NeuAufteilenInnerhalbGewaehlterGebiete)
{
    // Territory 1 is the left three columns and territory 2 the right three, four rows each.
    Ausgleichskarte k(6, std::vector<int>(24, 100), QStringLiteral("111222111222111222111222"));
    const std::vector<int16_t> tabelle = k.Dok->Gebiete().Zuordnungstabelle();
    Aufteilungswahl wahl;
    wahl.Anzahl = 2;
    wahl.Gebiete = {1};
    const Ausgleichsergebnis r = GebieteAufteilenBerechnen(*k.Dok, Vorgaben(5, 50), wahl);
    ASSERT_TRUE(r.Gueltig()) << r.Fehler.toStdString();
    EXPECT_TRUE(r.AlleInToleranz()) << r.Zusammenfassung().join(u'\n').toStdString();
    EXPECT_EQ(r.EntfernteGebiete, std::vector<int>{1});
    // The lowest free numbers: the removed 1, then 3 (2 stays).
    ASSERT_EQ(r.NeueGebiete.size(), 2u);
    EXPECT_EQ(r.NeueGebiete[0].Nr, 1);
    EXPECT_EQ(r.NeueGebiete[1].Nr, 3);
    // Only codes of territory 1 move.
    for (const Ausgleichswechsel& w : r.Wechsel)
        EXPECT_EQ(w.Von, 1) << w.PLZ;
    AusgleichAnwenden(*k.Dok, r);
    const std::vector<int16_t>& nachher = k.Dok->Gebiete().Zuordnungstabelle();
    // Territory 2 keeps every code.
    for (size_t i = 0; i < tabelle.size(); ++i) {
        if (tabelle[i] == 2 || nachher[i] == 2) {
            ASSERT_EQ(nachher[i], tabelle[i]) << "PLZ " << i % 100000;
        }
    }
    EXPECT_EQ(k.Teile(), (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}}));
}

// The shipped map: Germany's two-digit regions evened out on inhabitants.
TEST(Ausgleich, ZweistelligeGebieteDerMitgeliefertenKarte)
{
    const QDir daten(QStringLiteral(MAPORA_SHARE_DIR));
    ASSERT_TRUE(QFile::exists(daten.filePath(QLatin1String(kKartenDatei))));
    GeskriptetMeldungen meldung;
    clsApp app(daten.path(), meldung);
    clsDokument* dok = app.Dokumente().Add(true, QString());
    GebieteErstellenWahl wahl;
    wahl.Stellen = 2;
    // Country choices are indexed by country index, 1-based, so there is one slot more than
    // Count(); only Germany is selected.
    wahl.Laender.assign(static_cast<size_t>(app.KartenDef().Count()) + 1, 0);
    wahl.Laender[static_cast<size_t>(app.KartenDef().index(QStringLiteral("D")))] = 1;
    ASSERT_TRUE(GebieteErstellen(*dok, wahl));
    clsGebietsbilanz rechner;
    std::map<int, int> vorher;
    for (const Gebietszeile& z : rechner.Berechnen(*dok).Zeilen)
        vorher[z.Nr] = z.Teile;
    EXPECT_EQ(vorher.size(), 95u);

    // Default settings: inhabitants and ±5 %.
    const Ausgleichsergebnis r = GebieteAusgleichenBerechnen(*dok, Ausgleichseinstellungen{});
    ASSERT_TRUE(r.Gueltig()) << r.Fehler.toStdString();
    EXPECT_EQ(r.Beteiligte, 95);
    EXPECT_TRUE(r.AlleInToleranz()) << r.Zusammenfassung().join(u'\n').toStdString();
    AusgleichAnwenden(*dok, r);
    for (const Gebietszeile& z : rechner.Berechnen(*dok).Zeilen) {
        EXPECT_LE(z.Teile, vorher[z.Nr]) << "Gebiet " << z.Nr;
        // The 1e-9 allows for floating-point rounding at exactly 5 %.
        EXPECT_LE(std::abs(z.Abweichung), 5.0 + 1e-9) << "Gebiet " << z.Nr;
    }
}
