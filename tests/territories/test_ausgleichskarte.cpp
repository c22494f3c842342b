// Balancing on maps whose areas come in several parts, as the base map
// stores them (parts joined by bridges, or touching at a corner), and on
// sparse measures (most codes without a value).

#include "Gebietskarte.h"
#include "document/Modellzugang.h"

#include "application/clsApp.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "map/KartenDateien.h"
#include "territories/Ausgleich.h"
#include "territories/Flaechenteile.h"
#include "territories/Gebietsbilanz.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// A map of square cells (side 10) in rows, the first row at y = 0. Every
// letter of `zellen` is a postal code (10000 + its place in the alphabet);
// a letter in two cells is one area whose two squares are joined by a
// bridge (there and back along the same edge), as the base map joins the
// parts of an area. `gebiete` gives the territory of every cell ('1'..'9',
// '.' for none), `werte` the inhabitants per letter (0 where missing).
struct Zellenkarte : Ausgleichsgrundlage
{

    Zellenkarte(int spalten, const QString& zellen, const QString& gebiete, const std::map<QChar, int>& werte,
                bool alsWertsumme = false)
    {
        std::map<QChar, std::vector<std::pair<int, int>>> orte;
        for (int i = 0; i < zellen.size(); ++i)
            orte[zellen[i]].emplace_back(i % spalten * 10, i / spalten * 10);
        QByteArray ew = "Land\tPLZ\tEinwohner\n";
        for (const auto& [buchstabe, quadrate] : orte) {
            Flaeche& f = Datei.QuadratHinzufuegen(Plz(buchstabe), 1, static_cast<int16_t>(quadrate[0].first),
                                                  static_cast<int16_t>(quadrate[0].second));
            if (quadrate.size() > 1)
                Anhaengen(f, quadrate[1].first, quadrate[1].second);
            const auto w = werte.find(buchstabe);
            if (!alsWertsumme)
                ew += "D\t" + Plz(buchstabe).toLatin1() + "\t" + QByteArray::number(w != werte.end() ? w->second : 0)
                      + "\n";
        }
        clsGebiete& g = Oeffnen(ew, [&](int nr) { return gebiete.contains(QChar(u'0' + nr)); });
        for (int i = 0; i < zellen.size(); ++i) {
            const int32_t plz = Plz(zellen[i]).toInt();
            if (gebiete[i].isDigit())
                g.AddGebietsGruppe({plz, plz, static_cast<int16_t>(gebiete[i].digitValue()), 1});
        }
        if (alsWertsumme) {
            for (const auto& [buchstabe, wert] : werte)
                Modellzugang(*Dok).Daten().SetzeZelle(1, Plz(buchstabe).toInt(), wert, 1);
        }
        Modellzugang(*Dok).ZuordnungNeuBerechnen();
    }

    static QString Plz(QChar buchstabe) { return QString::number(10000 + (buchstabe.toLatin1() - 'A')); }

    // The square at (x, y) hung on the first corner of f by a bridge.
    static void Anhaengen(Flaeche& f, int x, int y)
    {
        const KartenPunkt a = f.Punkte[0];
        const auto p = [](int px, int py) { return KartenPunkt{static_cast<int16_t>(px), static_cast<int16_t>(py)}; };
        std::vector<KartenPunkt> punkte{a, p(x, y), p(x + 10, y), p(x + 10, y + 10), p(x, y + 10), p(x, y)};
        f.Punkte.insert(f.Punkte.begin() + 1, punkte.begin() + 1, punkte.end());
        f.Punkte.insert(f.Punkte.begin() + 6, a);
        f.AnzPunkte = static_cast<int16_t>(f.Punkte.size());
    }

    int Gebiet(QChar buchstabe) const { return Dok->Gebiete().Gebgruppe(Plz(buchstabe).toInt(), 1); }

    std::map<int, int> Teile() const
    {
        clsGebietsbilanz rechner;
        std::map<int, int> teile;
        for (const Gebietszeile& z : rechner.Berechnen(*Dok).Zeilen)
            teile[z.Nr] = z.Teile;
        return teile;
    }
};

Flaeche Umriss(std::initializer_list<std::pair<int, int>> punkte)
{
    Flaeche f;
    for (const auto& [x, y] : punkte)
        f.Punkte.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
    f.AnzPunkte = static_cast<int16_t>(f.Punkte.size());
    return f;
}

} // namespace

// The pieces of one outline: bridges cancel, rings that meet at a corner
// are pieces of their own, a hole goes with the ring around it (and an
// island in the hole is a piece again).
TEST(Flaechenteile, TeileWieDieKarteSieZeichnet)
{
    const struct
    {
        const char* name;
        Flaeche umriss;
        int teile;
    } faelle[] = {
        {"Quadrat", Umriss({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), 1},
        {"zwei Quadrate mit Brücke",
         Umriss({{0, 0}, {30, 0}, {40, 0}, {40, 10}, {30, 10}, {30, 0}, {0, 0}, {10, 0}, {10, 10}, {0, 10}}), 2},
        {"zwei Quadrate an einer Ecke",
         Umriss({{0, 0}, {10, 0}, {10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}, {0, 10}}), 2},
        {"Loch", Umriss({{0, 0}, {10, 10}, {10, 20}, {20, 20}, {20, 10}, {10, 10}, {0, 0}, {30, 0}, {30, 30}, {0, 30}}),
         1},
        {"Insel im Loch",
         Umriss({{0, 0},
                 {10, 10},
                 {12, 12},
                 {18, 12},
                 {18, 18},
                 {12, 18},
                 {12, 12},
                 {10, 10},
                 {10, 20},
                 {20, 20},
                 {20, 10},
                 {10, 10},
                 {0, 0},
                 {30, 0},
                 {30, 30},
                 {0, 30}}),
         2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const Flaechenteile t = TeileDerFlaeche(f.umriss);
        EXPECT_EQ(t.Anzahl, f.teile);
        std::set<int32_t> kanten(t.Kante.begin(), t.Kante.end());
        kanten.erase(-1);
        EXPECT_EQ(static_cast<int>(kanten.size()), f.teile);
    }
}

// The balance table counts the parts of a territory as the map draws them:
// the two squares of an area on both sides of another code are two parts,
// and so are two squares that meet at a corner.
TEST(Flaechenteile, BilanzZaehltTeileAufDerKarte)
{
    // A | B | A : A's squares are joined by a bridge across B.
    Zellenkarte bruecke(3, QStringLiteral("ABA"), QStringLiteral("121"), {});
    EXPECT_EQ(bruecke.Teile(), (std::map<int, int>{{1, 2}, {2, 1}}));
    // A's squares meet at a corner only, and so do C and D: A C / D A.
    Zellenkarte ecke(2, QStringLiteral("ACDA"), QStringLiteral("1221"), {});
    EXPECT_EQ(ecke.Teile(), (std::map<int, int>{{1, 2}, {2, 2}}));
}

// Moving a code must not cut its territory on the map where the graph of
// whole codes still sees it connected, nor bring a part that touches its
// new territory at a corner only.
TEST(AusgleichAufDerKarte, KeinGebietZerfaelltInTeile)
{
    const struct
    {
        const char* name;
        int spalten;
        const char* zellen;
        const char* gebiete;
        std::map<QChar, int> werte;
        std::vector<QChar> fest;
    } faelle[] = {
        // Territory 1 is P V W and the second square of W under P; moving V
        // would leave W's first square alone in row one, though W as a
        // whole still touches P.
        {"abgeschnittener Teil",
         4,
         "PVWQ"
         "WRST",
         "1112"
         "1222",
         {{u'P', 100}, {u'V', 100}, {u'W', 100}, {u'Q', 25}, {u'R', 25}, {u'S', 25}, {u'T', 25}},
         {u'W'}},
        // W's first square borders territory 1 (V), its second one meets V
        // at a corner only: W must not go to territory 1.
        {"Teil nur an einer Ecke",
         3,
         "AUB"
         "CVW"
         "WDE",
         "212"
         "212"
         "222",
         {{u'V', 100}, {u'W', 100}, {u'E', 200}},
         {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Zellenkarte k(f.spalten, QString::fromLatin1(f.zellen), QString::fromLatin1(f.gebiete), f.werte);
        const std::map<int, int> vorher = k.Teile();
        ASSERT_EQ(vorher, (std::map<int, int>{{1, 1}, {2, 1}}));
        Ausgleichseinstellungen e;
        e.Toleranz = 5;
        for (QChar c : f.fest)
            e.Fest.push_back({1, Zellenkarte::Plz(c).toInt()});
        const Ausgleichsergebnis r = GebieteAusgleichenBerechnen(*k.Dok, e);
        ASSERT_TRUE(r.Gueltig()) << r.Fehler.toStdString();
        AusgleichAnwenden(*k.Dok, r);
        EXPECT_EQ(k.Teile(), vorher) << r.Zusammenfassung().join(u'\n').toStdString();
        // Nothing can move, and the summary says why.
        EXPECT_TRUE(r.Wechsel.empty());
        const QStringList text = r.Zusammenfassung();
        ASSERT_EQ(text.size(), 4) << text.join(u'\n').toStdString();
        EXPECT_TRUE(text[2].endsWith(
            QStringLiteral("denn kein zusammenhängender Tausch mit einem Nachbargebiet bringt es näher an das Mittel")))
            << text[2].toStdString();
    }
}

// Values on a few codes deep inside the territories, none on their common
// border: single codes change nothing there, so chains of codes without a
// value carry the valued ones over; the territories stay in one piece.
TEST(AusgleichAufDerKarte, DuenneWerteKommenInDieToleranz)
{
    // 8 x 4 codes, territory 1 the left five columns, 2 the right three.
    const QString zellen = QStringLiteral("ABCDEFGH"
                                          "IJKLMNOP"
                                          "QRSTUVWX"
                                          "YZ[\\]^_`");
    const QString gebiete = QStringLiteral("11111222"
                                           "11111222"
                                           "11111222"
                                           "11111222");
    const std::map<QChar, int> werte{{u'A', 300}, {u'I', 250}, {u'Q', 200}, {u'Y', 150},
                                     {u'B', 120}, {u'H', 100}, {u'X', 80}};
    for (bool wertsumme : {false, true}) {
        SCOPED_TRACE(wertsumme ? "Wertsumme" : "Einwohner");
        Zellenkarte k(8, zellen, gebiete, werte, wertsumme);
        Ausgleichseinstellungen e;
        e.Toleranz = 5;
        e.Kriterium = wertsumme ? kSpalteWert : kSpalteEinwohner;
        for (int kompakt : {0, 100}) {
            SCOPED_TRACE(kompakt);
            e.Kompaktheit = kompakt;
            const Ausgleichsergebnis r = GebieteAusgleichenBerechnen(*k.Dok, e);
            ASSERT_TRUE(r.Gueltig()) << r.Fehler.toStdString();
            EXPECT_TRUE(r.AlleInToleranz()) << r.Zusammenfassung().join(u'\n').toStdString();
            EXPECT_DOUBLE_EQ(r.Mittel, 600);
            // Codes without a value moved as connectors.
            EXPECT_TRUE(std::any_of(r.Wechsel.begin(), r.Wechsel.end(),
                                    [](const Ausgleichswechsel& w) { return w.Wert == 0; }));
        }
        AusgleichAnwenden(*k.Dok, GebieteAusgleichenBerechnen(*k.Dok, e));
        EXPECT_EQ(k.Teile(), (std::map<int, int>{{1, 1}, {2, 1}}));
    }
}
