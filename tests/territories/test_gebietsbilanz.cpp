#include "Gebietskarte.h"
#include "document/Modellzugang.h"

#include "application/clsApp.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "document/clsText.h"
#include "flags/clsFahnen.h"
#include "map/KartenDateien.h"
#include "territories/GebieteBearbeiten.h"
#include "territories/Gebietsbilanz.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <functional>

namespace {

// A grid of 4 x 3 squares (codes 10000..10011, row by row) and two squares
// far out in the sea (20000, 20001). Territory 1 holds the grid but column 1,
// which territory 2 holds from top to bottom, cutting territory 1 in two;
// territory 2 also holds the island 20000; territory 3 holds only the island
// 20001; territory 4 holds no area at all.
struct Bilanzkarte
{
    Testkarte Datei;
    GeskriptetMeldungen Meldung;
    std::unique_ptr<clsApp> App;
    clsDokument* Dok = nullptr;

    Bilanzkarte()
    {
        Datei.GitterHinzufuegen(4, 3, 10000);
        Datei.QuadratHinzufuegen(QStringLiteral("20000"), 1, 200, 200);
        Datei.QuadratHinzufuegen(QStringLiteral("20001"), 1, 300, 300, 20);
        Datei.Schreiben();
        // Inhabitants for three codes only; 10011 of territory 1, both of
        // territory 2's grid codes 10001 and 10005.
        Datei.Ueberschreiben(QLatin1String(kEinwohnerDatei),
                             "Land\tPLZ\tEinwohner\nD\t10011\t500\nD\t10001\t100\nD\t10005\t300\n");
        App = std::make_unique<clsApp>(Datei.Ordner(), Meldung);
        Dok = App->Dokumente().Add(true, QString());
        App->SetActiveDokument(Dok);
        clsGebiete& g = Modellzugang(*Dok).Gebiete();
        g.EchteEntfernen();     // the new document's default territory
        g.AddGebietsGruppe({}); // and its range
        g.Add(0, 0, 1, QStringLiteral("Eins"), 0xCCFFCC, {});
        g.AddGebietsGruppe({10000, 10011, 1, 1});
        g.Add(0, 0, 2, QStringLiteral("Zwei#Nord"), 0x3333CC, {});
        for (int plz : {10001, 10005, 10009, 20000})
            g.AddGebietsGruppe({plz, plz, 2, 1});
        g.Add(0, 0, 3, QStringLiteral("Drei"), 0xFF0000, {});
        g.AddGebietsGruppe({20001, 20001, 3, 1});
        g.Add(0, 0, 4, QStringLiteral("Vier"), 0x00FF00, {});
        g.AddGebietsGruppe({90000, 90000, 4, 1});
        Modellzugang(*Dok).ZuordnungNeuBerechnen();
    }
};

const Gebietszeile& ZeileNr(const Gebietsbilanz& b, int nr)
{
    for (const Gebietszeile& z : b.Zeilen) {
        if (z.Nr == nr)
            return z;
    }
    static const Gebietszeile keine;
    ADD_FAILURE() << "keine Zeile für Gebiet " << nr;
    return keine;
}

} // namespace

TEST(Gebietsbilanz, ZahlenJeGebietAufDerGitterkarte)
{
    Bilanzkarte k;
    clsDaten& d = Modellzugang(*k.Dok).Daten();
    d.SetzeZelle(1, 10000, 50, 2);  // territory 1
    d.SetzeZelle(1, 10010, 10, 1);  // territory 1
    d.SetzeZelle(1, 10005, 30, 1);  // territory 2
    d.SetzeZelle(1, 20001, 30, 3);  // territory 3
    d.SetzeZelle(1, 55555, 999, 1); // in no territory
    Modellzugang(*k.Dok).Fahnen().Add(10002, 1, 0, 0, QStringLiteral("A"), 255, 0, false, {}, {}, {});
    Modellzugang(*k.Dok).Fahnen().Add(10003, 1, 0, 0, QStringLiteral("B"), 255, 0, false, {}, {}, {});
    Modellzugang(*k.Dok).Fahnen().Add(20000, 1, 0, 0, QStringLiteral("C"), 255, 0, false, {}, {}, {});

    clsGebietsbilanz rechner;
    const Gebietsbilanz b = rechner.Berechnen(*k.Dok);
    ASSERT_EQ(b.Zeilen.size(), 4u);
    EXPECT_EQ(b.Bezug, Bilanzbezug::Werte);
    const double quadratKm2 = 100 / (17.8 * 17.8);

    struct Erwartet
    {
        int Nr;
        const char* Name;
        int PLZ;
        double Quadrate;
        int64_t Einwohner;
        double Wert;
        int64_t Anzahl;
        int Fahnen;
        int Teile;
    };
    // Sum of values 120 over 4 territories: mean 30.
    const Erwartet faelle[] = {
        {1, "Eins", 9, 9, 500, 60, 3, 2, 2}, // cut in two by territory 2's column
        {2, "Zwei", 4, 4, 400, 30, 1, 1, 1}, // column plus an island: the island is no break
        {3, "Drei", 1, 4, -1, 30, 3, 0, 1},  // an island alone is one part; 20 x 20 square
        {4, "Vier", 0, 0, -1, 0, 0, 0, 0},   // no area
    };
    for (const Erwartet& e : faelle) {
        SCOPED_TRACE(e.Nr);
        const Gebietszeile& z = ZeileNr(b, e.Nr);
        EXPECT_EQ(z.Name, QString::fromUtf8(e.Name));
        EXPECT_EQ(z.PLZ, e.PLZ);
        EXPECT_NEAR(z.FlaecheKm2, e.Quadrate * quadratKm2, 1e-9);
        EXPECT_EQ(z.Einwohner, e.Einwohner);
        EXPECT_DOUBLE_EQ(z.Wert, e.Wert);
        EXPECT_EQ(z.Anzahl, e.Anzahl);
        EXPECT_EQ(z.Fahnen, e.Fahnen);
        EXPECT_EQ(z.Teile, e.Teile);
        EXPECT_NEAR(z.Anteil, e.Wert / 120 * 100, 1e-9);
        EXPECT_NEAR(z.Abweichung, (e.Wert - 30) / 30 * 100, 1e-9);
    }
    EXPECT_EQ(b.Summe.PLZ, 14);
    EXPECT_EQ(b.Summe.Einwohner, 900);
    EXPECT_DOUBLE_EQ(b.Summe.Wert, 120);
    EXPECT_EQ(b.Summe.Anzahl, 7);
    EXPECT_EQ(b.Summe.Fahnen, 3);
    EXPECT_EQ(b.Summe.Teile, 4);
    EXPECT_DOUBLE_EQ(b.Summe.Anteil, 100);
}

TEST(Gebietsbilanz, OhneWerteZaehlenDieEinwohnerUndAenderungenWirkenSofort)
{
    Bilanzkarte k;
    clsGebietsbilanz rechner;
    Gebietsbilanz b = rechner.Berechnen(*k.Dok);
    EXPECT_EQ(b.Bezug, Bilanzbezug::Einwohner);
    // 900 inhabitants over 4 territories: mean 225.
    EXPECT_NEAR(ZeileNr(b, 1).Anteil, 500.0 / 9, 1e-9);
    EXPECT_NEAR(ZeileNr(b, 2).Abweichung, (400.0 - 225) / 225 * 100, 1e-9);
    EXPECT_NEAR(ZeileNr(b, 4).Abweichung, -100, 1e-9);

    // Column 1 goes back to territory 1: it is whole again, territory 2 is
    // left with its island only. The same calculator sees the change.
    for (int plz : {10001, 10005, 10009})
        Modellzugang(*k.Dok).Gebiete().AddGebgruppen(plz, plz, 1, 1);
    b = rechner.Berechnen(*k.Dok);
    EXPECT_EQ(ZeileNr(b, 1).Teile, 1);
    EXPECT_EQ(ZeileNr(b, 1).PLZ, 12);
    EXPECT_EQ(ZeileNr(b, 1).Einwohner, 900);
    EXPECT_EQ(ZeileNr(b, 2).Teile, 1);
    EXPECT_EQ(ZeileNr(b, 2).Einwohner, -1);

    // A corner cut off by territory 2 touches territory 1 only at a point:
    // squares meeting at a corner are not joined.
    Modellzugang(*k.Dok).Gebiete().AddGebgruppen(10001, 10001, 1, 2);
    Modellzugang(*k.Dok).Gebiete().AddGebgruppen(10004, 10004, 1, 2);
    b = rechner.Berechnen(*k.Dok);
    EXPECT_EQ(ZeileNr(b, 1).Teile, 2);
    EXPECT_EQ(ZeileNr(b, 2).Teile, 2);
}

TEST(Gebietsbilanz, TextMitTabulatorenUndCsv)
{
    Bilanzkarte k;
    Modellzugang(*k.Dok).Gebiete().ItemNr(3)->SetText(QStringLiteral("Drei; \"groß\""));
    Modellzugang(*k.Dok).Daten().SetzeZelle(1, 10000, 1234.5, 1);
    clsGebietsbilanz rechner;
    const Gebietsbilanz b = rechner.Berechnen(*k.Dok);
    const QString tab = GebietsbilanzText(b, {2, 0}, u'\t');
    const QStringList zeilen = tab.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 4);
    EXPECT_EQ(zeilen[0], QStringLiteral("Nr.\tGebiet\tPLZ\tFläche km²\tEinwohner\tWertsumme\tAnzahl Werte\tFahnen\t"
                                        "Anteil %\tAbweichung %\tTeile"));
    EXPECT_TRUE(zeilen[1].startsWith(QStringLiteral("3\tDrei; \"groß\"\t1\t")));
    EXPECT_EQ(zeilen[2].section(u'\t', 5, 5), QStringLiteral("1234,50"));
    EXPECT_EQ(zeilen[2].section(u'\t', 8, 9), QStringLiteral("100,0\t+300,0"));
    EXPECT_TRUE(zeilen[3].startsWith(QStringLiteral("\tSumme\t14\t")));
    EXPECT_EQ(zeilen[3].section(u'\t', 9, 9), QString());

    const QString csv = GebietsbilanzText(b, {2}, u';');
    EXPECT_TRUE(csv.contains(QStringLiteral("\r\n3;\"Drei; \"\"groß\"\"\";1;")));
}

TEST(Gebietsbilanz, EinwohnerDerMitgeliefertenKarte)
{
    const QDir daten(QStringLiteral(MAPORA_SHARE_DIR));
    ASSERT_TRUE(QFile::exists(daten.filePath(QLatin1String(kKartenDatei))))
        << "keine mitgelieferte Karte in " << daten.path().toStdString();
    clsGrundkarte karte;
    clsKartenDef laender;
    GeskriptetMeldungen meldung;
    ASSERT_TRUE(KarteLaden(daten.path(), karte, laender, meldung));
    const int d = laender.index(QStringLiteral("D"));
    ASSERT_GT(d, 0);
    GebietsUmgebung u;
    u.Karte = &karte;
    u.Laender = &laender;
    clsGebiete g(u, laender.Count());
    // One territory per country.
    for (int land = 1; land <= laender.Count(); ++land) {
        g.Add(0, 0, static_cast<int16_t>(land), QStringLiteral("Land %1").arg(land), 255, {});
        g.AddGebietsGruppe({0, 99999, static_cast<int16_t>(land), static_cast<int16_t>(land)});
    }
    clsDaten werte(laender.Count());
    clsFahnen fahnen(karte, laender);
    clsGebietsbilanz rechner;
    const Gebietsbilanz b = rechner.Berechnen(karte, g, werte, fahnen);
    EXPECT_EQ(b.Bezug, Bilanzbezug::Einwohner);
    const Gebietszeile& de = ZeileNr(b, d);
    EXPECT_EQ(de.Einwohner, 80322205);
    // Every German code counted once, whatever number of pieces it has.
    QSet<int32_t> codes;
    for (int i = 1; i <= karte.AnzahlFlaechen(); ++i) {
        if (karte.Flaechen[static_cast<size_t>(i)].Landindex == d)
            codes.insert(karte.Flaechen[static_cast<size_t>(i)].PLZNummer());
    }
    EXPECT_EQ(de.PLZ, codes.size());
    // Germany covers about 357,000 km²; the projection keeps it within a few percent.
    EXPECT_NEAR(de.FlaecheKm2, 357000, 357000 * 0.08);
    // Austria and Switzerland have no inhabitants yet.
    for (const Gebietszeile& z : b.Zeilen) {
        if (z.Nr != d) {
            EXPECT_EQ(z.Einwohner, -1) << z.Nr;
        }
    }
}

namespace {

// Every field of every row and of the total, doubles to the last bit: the
// balance followed edit by edit is the one computed afresh.
void BilanzenGleich(const Gebietsbilanz& ist, const Gebietsbilanz& soll)
{
    auto zeilenGleich = [](const Gebietszeile& a, const Gebietszeile& b) {
        SCOPED_TRACE(b.Nr);
        EXPECT_EQ(a.Position, b.Position);
        EXPECT_EQ(a.Nr, b.Nr);
        EXPECT_EQ(a.Name, b.Name);
        EXPECT_EQ(a.Farbe, b.Farbe);
        EXPECT_EQ(a.PLZ, b.PLZ);
        EXPECT_EQ(a.FlaecheKm2, b.FlaecheKm2);
        EXPECT_EQ(a.Einwohner, b.Einwohner);
        EXPECT_EQ(a.Wert, b.Wert);
        EXPECT_EQ(a.Anzahl, b.Anzahl);
        EXPECT_EQ(a.Fahnen, b.Fahnen);
        EXPECT_EQ(a.Anteil, b.Anteil);
        EXPECT_EQ(a.Abweichung, b.Abweichung);
        EXPECT_EQ(a.Teile, b.Teile);
    };
    EXPECT_EQ(ist.Bezug, soll.Bezug);
    ASSERT_EQ(ist.Zeilen.size(), soll.Zeilen.size());
    for (size_t r = 0; r < soll.Zeilen.size(); ++r)
        zeilenGleich(ist.Zeilen[r], soll.Zeilen[r]);
    zeilenGleich(ist.Summe, soll.Summe);
}

// Gives the codes to territory nr and reports it as the territory tool does.
void BilanzZuordnen(clsDokument& dok, std::initializer_list<int32_t> codes, int16_t nr)
{
    const Zuordnungsstand vorher = ZuordnungsstandNehmen(dok);
    for (const int32_t plz : codes)
        Modellzugang(dok).Gebiete().AddGebgruppen(plz, plz, 1, nr);
    ZuordnungNachfuehren(dok, vorher, QStringLiteral("Zuweisen"));
}

} // namespace

TEST(Gebietsbilanz, NachgefuehrtGleichDerNeuenBerechnungUndNurSovielArbeitWieDieAenderungVerlangt)
{
    Bilanzkarte k;
    clsDokument& dok = *k.Dok;
    clsGebietsbilanz rechner;
    dok.BeiAenderung([&rechner](const Aenderung& was) { rechner.Vormerken(was); });
    const clsKarte* seitenkarte = dok.KarteEinfuegen(nullptr, false);
    ASSERT_NE(seitenkarte, nullptr);
    Gebietsbilanz b = rechner.Nachfuehren(dok, {});
    EXPECT_EQ(rechner.VollstaendigBerechnet(), 1);

    struct Schritt
    {
        const char* Was;
        std::function<void()> Tun;
        int Voll; // whole computations it costs
        int Teil; // computations row by row
    };
    const Schritt schritte[] = {
        {"Text einfügen", [&] { dok.TextEinfuegen(10, 10); }, 0, 0},
        {"Text verschieben", [&] { dok.TextVerschieben(*Modellzugang(dok).Texte().Item(1), 5, 5); }, 0, 0},
        {"Kartenrahmen verschieben", [&] { dok.SeitenobjektVerschieben(seitenkarte, nullptr, 10, 10); }, 0, 0},
        {"Fahne stecken", [&] { dok.FahneStecken(10002, 1, 5, 5, QStringLiteral("F"), true); }, 0, 1},
        {"zweite Fahne", [&] { dok.FahneStecken(20000, 1, 9, 9, QStringLiteral("G"), true); }, 0, 1},
        {"Fahne löschen", [&] { dok.FahneLoeschen(1); }, 0, 1},
        // Column 1 back to territory 1: it is whole again, 2 keeps its island.
        {"Spalte zu Gebiet 1",
         [&] {
             BilanzZuordnen(dok, {10001, 10005, 10009}, 1);
         },
         0, 1},
        // An island to territory 4, which had no area.
        {"Insel zu Gebiet 4", [&] { BilanzZuordnen(dok, {20001}, 4); }, 0, 1},
        // Name and colour: the territory moves to the end of the collection,
        // its figures stay.
        {"Gebiet umbenennen", [&] { dok.GebietEigenschaftenSetzen(2, QStringLiteral("Zwo"), 0x123456, {}); }, 0, 0},
        {"Gebiet hinzufügen", [&] { dok.GebietHinzufuegen(); }, 1, 0},
        {"PLZ-Wert", [&] { dok.PLZWertAendern(1, 10000, 1, Modellzugang(dok).Karten().Item(1)); }, 1, 0},
        {"Ecke zu Gebiet 2", [&] { BilanzZuordnen(dok, {10004}, 2); }, -1, -1},
    };
    for (const Schritt& s : schritte) {
        SCOPED_TRACE(s.Was);
        const int voll = rechner.VollstaendigBerechnet();
        const int teil = rechner.TeilweiseBerechnet();
        s.Tun();
        b = rechner.Nachfuehren(dok, b);
        EXPECT_FALSE(rechner.Veraltet());
        clsGebietsbilanz frisch;
        BilanzenGleich(b, frisch.Berechnen(dok));
        if (s.Voll >= 0) {
            EXPECT_EQ(rechner.VollstaendigBerechnet() - voll, s.Voll);
            EXPECT_EQ(rechner.TeilweiseBerechnet() - teil, s.Teil);
        }
    }
    // The edits did reach the figures.
    EXPECT_EQ(ZeileNr(b, 1).Teile, 1);
    EXPECT_EQ(ZeileNr(b, 2).Name, QStringLiteral("Zwo"));
    EXPECT_EQ(ZeileNr(b, 4).PLZ, 1);
    EXPECT_EQ(b.Summe.Fahnen, 1);
}
