// Balancing over two countries: a measure with no data in one of them, and
// territories that must not reach across the border.

#include "Gebietskarte.h"
#include "document/Modellzugang.h"

#include "application/clsApp.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "files/Dokumentdatei.h"
#include "flags/clsFahnen.h"
#include "map/KartenDateien.h"
#include "territories/Ausgleich.h"
#include "territories/Gebietsbilanz.h"
#include "territories/clsGebiete.h"

#include <map>
#include <set>

namespace {

// A grid of 8 x 4 squares: the first `deutscheSpalten` columns are German
// (codes 10000 + 8 * row + column), the rest Austrian (20000 + 8 * row +
// column). Every German code has 100 inhabitants, the Austrian ones
// `oesterreich` each, or none at all when it is negative (as in the shipped
// base map). Territories as one digit per cell, row by row ('.' for none).
struct Zweilaenderkarte : Ausgleichsgrundlage
{
    static constexpr int kSpalten = 8;
    static constexpr int kZeilen = 4;


    Zweilaenderkarte(int deutscheSpalten, const QString& gebiete, int oesterreich = -1)
    {
        Datei.Laender.push_back({QStringLiteral("A"), QStringLiteral("Österreich")});
        QByteArray ew = "Land\tPLZ\tEinwohner\n";
        for (int r = 0; r < kZeilen; ++r) {
            for (int c = 0; c < kSpalten; ++c) {
                const bool d = c < deutscheSpalten;
                const int32_t plz = Code(deutscheSpalten, r * kSpalten + c);
                Datei.QuadratHinzufuegen(QString::number(plz), static_cast<int16_t>(d ? 1 : 2),
                                         static_cast<int16_t>(c * 10), static_cast<int16_t>(r * 10));
                if (d || oesterreich >= 0)
                    ew += QByteArray(d ? "D" : "A") + "\t" + QByteArray::number(plz) + "\t"
                          + QByteArray::number(d ? 100 : oesterreich) + "\n";
            }
        }
        clsGebiete& g = Oeffnen(ew, [&](int nr) { return gebiete.contains(QChar(u'0' + nr)); });
        for (int i = 0; i < gebiete.size(); ++i) {
            if (gebiete[i].isDigit()) {
                const int32_t plz = Code(deutscheSpalten, i);
                g.AddGebietsGruppe({plz, plz, static_cast<int16_t>(gebiete[i].digitValue()),
                                    static_cast<int16_t>(i % kSpalten < deutscheSpalten ? 1 : 2)});
            }
        }
        Modellzugang(*Dok).ZuordnungNeuBerechnen();
    }

    static int32_t Code(int deutscheSpalten, int zelle)
    {
        return (zelle % kSpalten < deutscheSpalten ? 10000 : 20000) + zelle;
    }
};

// Every row alike: "11112233" gives 4 x "11112233".
QString Zeilen(const char* zeile)
{
    return QString::fromLatin1(zeile).repeated(Zweilaenderkarte::kZeilen);
}

Ausgleichseinstellungen Laendervorgaben(bool ueberGrenzen = false)
{
    Ausgleichseinstellungen e;
    e.Toleranz = 5;
    e.Kompaktheit = 0;
    e.UeberLaendergrenzen = ueberGrenzen;
    return e;
}

// The countries of the codes each territory holds after the result.
std::map<int, std::set<int>> LaenderJeGebiet(const Ausgleichsergebnis& r)
{
    std::map<int, std::set<int>> laender;
    for (const Ausgleichswechsel& w : r.Wechsel)
        laender[w.Nach].insert(w.Land);
    return laender;
}

} // namespace

// Austria has no inhabitants: its territory 3 counted as empty would draw
// German codes in. It is left out and named unless included; a territory
// grows across the border only when the settings allow it.
TEST(AusgleichUeberLaender, GebietOhneKennzahlenBleibtAussenVorUndDieGrenzeHaelt)
{
    const struct
    {
        const char* fall;
        int oesterreich; // inhabitants per Austrian code, -1 none
        bool einbeziehen;
        bool ueberGrenzen;
        int beteiligte;
        bool insGebiet3; // German codes go to territory 3
        bool alleInToleranz;
    } faelle[] = {
        {"ohne Daten, ausgelassen", -1, false, false, 2, false, true},
        {"ohne Daten, einbezogen", -1, true, false, 3, false, false},
        {"ohne Daten, einbezogen, über die Grenze", -1, true, true, 3, true, false},
        {"mit Daten, an der Grenze", 100, false, false, 3, false, false},
        {"mit Daten, über die Grenze", 100, false, true, 3, true, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        // 1: 16 German codes, 2: 8 German codes, 3: the 8 Austrian codes.
        Zweilaenderkarte k(6, Zeilen("11112233"), f.oesterreich);
        // ±7 %: the three territories of 3,200 inhabitants in all can reach it.
        Ausgleichseinstellungen e = Laendervorgaben(f.ueberGrenzen);
        e.Toleranz = 7;
        const Kennzahlluecken vorher = AusgleichenOhneKennzahlen(*k.Dok, e);
        const Ausgleichsergebnis r = GebieteAusgleichenBerechnen(*k.Dok, e, {}, {}, nullptr, f.einbeziehen);
        ASSERT_TRUE(r.Gueltig()) << r.Fehler.toStdString();
        EXPECT_EQ(r.Beteiligte, f.beteiligte);
        EXPECT_EQ(r.AlleInToleranz(), f.alleInToleranz) << r.Zusammenfassung().join(u'\n').toStdString();
        const bool insGebiet3 = LaenderJeGebiet(r).count(3) > 0;
        EXPECT_EQ(insGebiet3, f.insGebiet3);
        for (const Ausgleichswechsel& w : r.Wechsel)
            EXPECT_EQ(w.Land, 1) << "Austrian codes stay: " << w.PLZ;

        if (f.oesterreich >= 0) {
            EXPECT_TRUE(vorher.Leer());
            EXPECT_TRUE(r.OhneKennzahlen.Leer());
            continue;
        }
        // Said before computing, and again in the summary.
        EXPECT_EQ(vorher.Laender, std::vector<int>{2});
        EXPECT_EQ(vorher.Gebiete, std::vector<int>{3});
        EXPECT_EQ(vorher.Meldung,
                  QStringLiteral("Für \"Einwohner\" liegen keine Kennzahlen vor: Österreich; Gebiet 3 \"Gebiet 3\"."));
        EXPECT_EQ(r.OhneKennzahlen.Meldung, vorher.Meldung);
        const QString text = r.Zusammenfassung().join(u'\n');
        EXPECT_TRUE(text.contains(vorher.Meldung)) << text.toStdString();
        EXPECT_TRUE(text.contains(f.einbeziehen ? QStringLiteral("trotzdem einbezogen")
                                                : QStringLiteral("zählen nicht zum Mittel")))
            << text.toStdString();
        if (!f.einbeziehen) {
            EXPECT_DOUBLE_EQ(r.Mittel, 1200);
            EXPECT_EQ(r.Wechsel.size(), 4u) << "four codes from 1 to 2";
        }
    }
}

// The pre-check names territories and countries by the measure in use: on
// the value sum a German territory without a single value lacks data too,
// while area and postal codes never lack.
TEST(AusgleichUeberLaender, VorpruefungNenntLaenderUndGebieteJeKennzahl)
{
    Zweilaenderkarte k(6, Zeilen("11112233"));
    clsDaten& daten = Modellzugang(*k.Dok).Daten();
    daten.SetzeZelle(1, 10000, 500, 1);
    daten.SetzeZelle(1, 10001, 0, 1); // a value of 0 is data
    const struct
    {
        int mass;
        std::vector<int> laender;
        std::vector<int> gebiete;
    } faelle[] = {
        {kSpalteEinwohner, {2}, {3}}, {kSpalteWert, {2}, {2, 3}}, {kSpalteAnzahl, {2}, {2, 3}},
        {kSpalteFlaeche, {}, {}},     {kSpaltePLZ, {}, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.mass);
        Ausgleichseinstellungen e = Laendervorgaben();
        e.Kriterium = f.mass;
        const Kennzahlluecken l = AusgleichenOhneKennzahlen(*k.Dok, e);
        EXPECT_EQ(l.Laender, f.laender);
        EXPECT_EQ(l.Gebiete, f.gebiete);
        EXPECT_EQ(l.Meldung.isEmpty(), l.Leer());
    }
    // Only the chosen and unlocked territories are looked at.
    Ausgleichseinstellungen e = Laendervorgaben();
    e.Kriterium = kSpalteWert;
    EXPECT_EQ(AusgleichenOhneKennzahlen(*k.Dok, e, {1, 2}).Gebiete, std::vector<int>{2});
    EXPECT_TRUE(AusgleichenOhneKennzahlen(*k.Dok, e, {1, 2}).Laender.empty());
    e.Gesperrt = {2};
    EXPECT_TRUE(AusgleichenOhneKennzahlen(*k.Dok, e, {1, 2}).Leer());

    // Left out, too few remain: the error says why.
    Ausgleichseinstellungen werte = Laendervorgaben();
    werte.Kriterium = kSpalteWert;
    const Ausgleichsergebnis r = GebieteAusgleichenBerechnen(*k.Dok, werte);
    EXPECT_TRUE(r.Fehler.startsWith(QStringLiteral("Zum Ausgleichen werden mindestens zwei Gebiete gebraucht.")))
        << r.Fehler.toStdString();
    EXPECT_TRUE(r.Fehler.contains(QStringLiteral("Österreich"))) << r.Fehler.toStdString();
}

// A new cut over both countries: a country without data keeps its codes as
// they are; with data every country is cut on its own, the number shared
// out by the measure, unless the settings allow territories across the
// border.
TEST(AusgleichUeberLaender, NeuAufteilenJeLand)
{
    Aufteilungswahl wahl;
    wahl.Anzahl = 4;
    wahl.Laender = {1, 2};
    {
        SCOPED_TRACE("Österreich ohne Einwohner");
        Zweilaenderkarte k(6, QString(32, u'.'));
        EXPECT_EQ(AufteilenOhneKennzahlen(*k.Dok, Laendervorgaben(), wahl).Laender, std::vector<int>{2});
        const Ausgleichsergebnis r = GebieteAufteilenBerechnen(*k.Dok, Laendervorgaben(), wahl);
        ASSERT_TRUE(r.Gueltig()) << r.Fehler.toStdString();
        EXPECT_EQ(r.NeueGebiete.size(), 4u);
        EXPECT_TRUE(r.AlleInToleranz()) << r.Zusammenfassung().join(u'\n').toStdString();
        EXPECT_DOUBLE_EQ(r.Mittel, 600);
        EXPECT_EQ(r.Wechsel.size(), 24u) << "the German codes only";
        for (const Ausgleichswechsel& w : r.Wechsel)
            EXPECT_EQ(w.Land, 1) << w.PLZ;
        EXPECT_TRUE(r.Zusammenfassung().join(u'\n').contains(QStringLiteral("Österreich")));

        Aufteilungswahl mit = wahl;
        mit.OhneKennzahlenEinbeziehen = true;
        const Ausgleichsergebnis m = GebieteAufteilenBerechnen(*k.Dok, Laendervorgaben(), mit);
        ASSERT_TRUE(m.Gueltig()) << m.Fehler.toStdString();
        EXPECT_EQ(m.Wechsel.size(), 32u) << "included, Austria gets a territory of its own";
        for (const auto& [nr, laender] : LaenderJeGebiet(m))
            EXPECT_EQ(laender.size(), 1u) << "Gebiet " << nr;
    }
    {
        // 20 German codes and 12 Austrian ones, 100 inhabitants each: four
        // territories of 800 cannot keep to the border.
        Zweilaenderkarte k(5, QString(32, u'.'), 100);
        const Ausgleichsergebnis r = GebieteAufteilenBerechnen(*k.Dok, Laendervorgaben(), wahl);
        ASSERT_TRUE(r.Gueltig()) << r.Fehler.toStdString();
        EXPECT_EQ(r.Wechsel.size(), 32u);
        const std::map<int, std::set<int>> laender = LaenderJeGebiet(r);
        EXPECT_EQ(laender.size(), 4u);
        int oesterreichisch = 0;
        for (const auto& [nr, l] : laender) {
            EXPECT_EQ(l.size(), 1u) << "Gebiet " << nr << " reaches across the border";
            oesterreichisch += l.count(2) ? 1 : 0;
        }
        EXPECT_EQ(oesterreichisch, 1) << "Austria's share: 1.5 of 4, Germany's 2.5 rounded up first";

        const Ausgleichsergebnis ueber = GebieteAufteilenBerechnen(*k.Dok, Laendervorgaben(true), wahl);
        ASSERT_TRUE(ueber.Gueltig()) << ueber.Fehler.toStdString();
        EXPECT_TRUE(ueber.AlleInToleranz()) << ueber.Zusammenfassung().join(u'\n').toStdString();
        bool quer = false;
        for (const auto& [nr, l] : LaenderJeGebiet(ueber))
            quer = quer || l.size() > 1;
        EXPECT_TRUE(quer) << "allowed, a territory takes codes of both countries";

        // Fewer territories than countries: one each all the same.
        Aufteilungswahl eins = wahl;
        eins.Anzahl = 1;
        const Ausgleichsergebnis zwei = GebieteAufteilenBerechnen(*k.Dok, Laendervorgaben(), eins);
        ASSERT_TRUE(zwei.Gueltig()) << zwei.Fehler.toStdString();
        EXPECT_EQ(zwei.NeueGebiete.size(), 2u);
        EXPECT_TRUE(zwei.Hinweise.join(u'\n').contains(QStringLiteral("2 statt 1 Gebiete")))
            << zwei.Hinweise.join(u'\n').toStdString();

        // Flags only in Germany: Austria has nothing to grow from.
        Modellzugang(*k.Dok).Fahnen().Add(10000, 1, 0, 0, QStringLiteral("West"), 255, 0, false, {}, {}, {});
        Modellzugang(*k.Dok).Fahnen().Add(10028, 1, 0, 0, QStringLiteral("Ost"), 255, 0, false, {}, {}, {});
        Aufteilungswahl fahnen = wahl;
        fahnen.Fahnen = true;
        const Ausgleichsergebnis f = GebieteAufteilenBerechnen(*k.Dok, Laendervorgaben(), fahnen);
        ASSERT_TRUE(f.Gueltig()) << f.Fehler.toStdString();
        EXPECT_EQ(f.NeueGebiete.size(), 2u);
        for (const Ausgleichswechsel& w : f.Wechsel)
            EXPECT_EQ(w.Land, 1) << w.PLZ;
        EXPECT_EQ(f.Hinweise, QStringList{QStringLiteral("Ohne Fahne, nicht aufgeteilt: Österreich.")});
    }
}

// Chosen territories without data are not cut and stay.
TEST(AusgleichUeberLaender, NeuAufteilenInGewaehltenGebietenOhneKennzahlen)
{
    Zweilaenderkarte k(6, Zeilen("11111133"));
    Aufteilungswahl wahl;
    wahl.Anzahl = 2;
    wahl.Gebiete = {1, 3};
    const Ausgleichsergebnis r = GebieteAufteilenBerechnen(*k.Dok, Laendervorgaben(), wahl);
    ASSERT_TRUE(r.Gueltig()) << r.Fehler.toStdString();
    EXPECT_EQ(r.OhneKennzahlen.Gebiete, std::vector<int>{3});
    EXPECT_EQ(r.EntfernteGebiete, std::vector<int>{1}) << "3 keeps its codes";
    for (const Ausgleichswechsel& w : r.Wechsel)
        EXPECT_EQ(w.Von, 1) << w.PLZ;
    AusgleichAnwenden(*k.Dok, r);
    EXPECT_EQ(k.Dok->Gebiete().Gebgruppe(20006, 2), 3);
}

// The choice is kept with the document's balancing settings; files without
// it read as before (within the border).
TEST(AusgleichUeberLaender, EinstellungImDokument)
{
    Zweilaenderkarte k(6, Zeilen("11112233"));
    Ausgleichseinstellungen e;
    e.UeberLaendergrenzen = true;
    AusgleichseinstellungenSetzen(*k.Dok, e);
    const QByteArray text = DokumentTextInTeilen(*k.Dok).Ganz();
    EXPECT_TRUE(text.contains("  <Ausgleich>\r\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("    <UeberLaendergrenzen>1</UeberLaendergrenzen>\r\n  </Ausgleich>\r\n"))
        << text.toStdString();

    clsDokument* zweites = k.App->Dokumente().Add(true, QString());
    ASSERT_TRUE(DokumentTextLesen(*zweites, text, k.Meldung));
    EXPECT_TRUE(zweites->Gebiete().Ausgleich().UeberLaendergrenzen);
    EXPECT_EQ(zweites->Gebiete().Ausgleich(), e);

    QByteArray ohne = text;
    ohne.replace("    <UeberLaendergrenzen>1</UeberLaendergrenzen>\r\n", "");
    ASSERT_TRUE(DokumentTextLesen(*zweites, ohne, k.Meldung));
    EXPECT_FALSE(zweites->Gebiete().Ausgleich().UeberLaendergrenzen);

    // The default writes nothing of it.
    AusgleichseinstellungenSetzen(*k.Dok, Ausgleichseinstellungen{});
    EXPECT_FALSE(DokumentTextInTeilen(*k.Dok).Ganz().contains("UeberLaendergrenzen"));
}
