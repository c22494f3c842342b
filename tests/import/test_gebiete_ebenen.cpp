// Territories with their levels from one table: a plan kept as
// "PLZ;Gebiet;Bezirk;Region" arrives whole.

#include "Importumgebung.h"
#include "document/Modellzugang.h"

#include "core/clsOptions.h"
#include "files/Dokumentdatei.h"
#include "files/clsVerlauf.h"
#include "import/Importassistent.h"
#include "territories/Ebenen.h"

#include <map>

namespace {

// The task of a "PLZ;Gebiet;Bezirk;Region" table: territory in column 2,
// code in column 1, level columns 3 and 4.
Importauftrag EbenenAuftrag(const QString& datei, bool ueberschriften = true)
{
    Importauftrag a;
    a.Dateiname = datei;
    a.Format = QStringLiteral("Text");
    a.Trennzeichen = QStringLiteral(";");
    a.Ueberschriften = ueberschriften;
    a.Spalten = {2, 1, 0, 0, 0};
    a.Ebenenspalten = {3, 4};
    return a;
}

// Name of the unit a territory (by name) lies under on level `ebene`; "-" for none.
QString EinheitVon(const clsDokument& dok, const QString& gebiet, int ebene)
{
    const clsGebiete& g = dok.Gebiete();
    for (int nr = 2; nr <= g.Count(); ++nr) {
        if (g.ItemNr(nr) && g.ItemNr(nr)->Text() == gebiet) {
            const int einheit = dok.Ebenen().EinheitVonGebiet(nr, ebene);
            const Ebeneneinheit* e = dok.Ebenen().Einheit(ebene, einheit);
            return e ? e->Name : QStringLiteral("-");
        }
    }
    return QStringLiteral("?");
}

// Name of the parent of unit `name` of level `ebene`; "-" for none.
QString ObereinheitVon(const clsDokument& dok, int ebene, const QString& name)
{
    const Ebene* e = dok.Ebenen().EbeneVon(ebene);
    if (!e)
        return QStringLiteral("?");
    for (const Ebeneneinheit& u : e->Einheiten) {
        if (u.Name == name) {
            const Ebeneneinheit* o = dok.Ebenen().Einheit(ebene + 1, u.Obereinheit);
            return o ? o->Name : QStringLiteral("-");
        }
    }
    return QStringLiteral("?");
}

} // namespace

TEST(GebieteImportEbenen, TabelleBautDenBaum)
{
    struct Fall
    {
        const char* name;
        QStringList zeilen;
        // territory -> Bezirk, Region ("-" none)
        std::map<QString, std::pair<QString, QString>> erwartet;
        int widersprueche;
        const char* bericht; // part of the summary; empty: no rejection
    };
    const Fall faelle[] = {
        {"ganzer Baum, leere Zellen ohne Obereinheit",
         {"PLZ;Gebiet;Bezirk;Region", "41515;Nord;B1;R1", "41516;Süd;B1;R1", "41517;West;B2;R2", "42000;Ost;;",
          "01067;Mitte;B3;"},
         {{"Nord", {"B1", "R1"}},
          {"Süd", {"B1", "R1"}},
          {"West", {"B2", "R2"}},
          {"Ost", {"-", "-"}},
          {"Mitte", {"B3", "-"}}},
         0,
         ""},
        {"Gebiet in zwei Bezirken, Bezirk in zwei Regionen: die erste Zuordnung gilt",
         {"PLZ;Gebiet;Bezirk;Region", "41515;Nord;B1;R1", "41516;Nord;B2;R2", "41517;West;B1;R2"},
         {{"Nord", {"B1", "R1"}}, {"West", {"B1", "R1"}}},
         2,
         "Zeile 3: \"Nord\" unter Bezirk \"B2\" statt \"B1\""},
        {"eine leere Zelle widerspricht nicht, eine spätere Zeile ergänzt",
         {"PLZ;Gebiet;Bezirk;Region", "41515;Nord;;", "41516;Nord;B1;", "41517;Nord;b1;R1"},
         {{"Nord", {"B1", "R1"}}},
         0,
         ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Importumgebung u;
        const Importauftrag a = EbenenAuftrag(u.Textdatei(QStringLiteral("plan.csv"), f.zeilen));
        const ImportErgebnis e = GebieteImportieren(*u.Dok, a, u.Meldung);
        ASSERT_TRUE(e.Erfolg) << u.Meldung.Texte.join(u'\n').toStdString();
        const clsEbenen& eb = u.Dok->Ebenen();
        ASSERT_EQ(eb.Anzahl(), 2);
        EXPECT_EQ(eb.EbeneVon(2)->Name, QStringLiteral("Bezirk"));
        EXPECT_EQ(eb.EbeneVon(3)->Name, QStringLiteral("Region"));
        for (const auto& [gebiet, einheiten] : f.erwartet) {
            EXPECT_EQ(EinheitVon(*u.Dok, gebiet, 2), einheiten.first) << gebiet.toStdString();
            EXPECT_EQ(EinheitVon(*u.Dok, gebiet, 3), einheiten.second) << gebiet.toStdString();
        }
        EXPECT_EQ(e.Bericht[Importabweisung::EbeneWiderspruch].Anzahl, f.widersprueche);
        ASSERT_EQ(u.Meldung.Berichte.size(), 1);
        if (*f.bericht) {
            EXPECT_TRUE(u.Meldung.Berichte[0].contains(QString::fromUtf8(f.bericht)))
                << u.Meldung.Berichte[0].toStdString();
            EXPECT_TRUE(u.Meldung.Berichte[0].contains(QStringLiteral("die erste Zuordnung gilt")));
        } else {
            EXPECT_TRUE(u.Meldung.Berichte[0].contains(QStringLiteral("Alle Zeilen wurden so übernommen")))
                << u.Meldung.Berichte[0].toStdString();
        }
    }
}

TEST(GebieteImportEbenen, EinheitenNeueFarbenUndObereinheiten)
{
    Importumgebung u;
    const Importauftrag a = EbenenAuftrag(
        u.Textdatei(QStringLiteral("plan.csv"),
                    {"PLZ;Gebiet;Bezirk;Region", "41515;Nord;B1;R1", "41516;Süd;B2;R1", "41517;West;B3;R2"}));
    ASSERT_TRUE(GebieteImportieren(*u.Dok, a, u.Meldung).Erfolg);
    const Ebene* bezirk = u.Dok->Ebenen().EbeneVon(2);
    ASSERT_EQ(bezirk->Einheiten.size(), 3u);
    // Each unit a colour of its own from the palette.
    EXPECT_NE(bezirk->Einheiten[0].Farbe, bezirk->Einheiten[1].Farbe);
    EXPECT_NE(bezirk->Einheiten[1].Farbe, bezirk->Einheiten[2].Farbe);
    EXPECT_EQ(ObereinheitVon(*u.Dok, 2, QStringLiteral("B1")), QStringLiteral("R1"));
    EXPECT_EQ(ObereinheitVon(*u.Dok, 2, QStringLiteral("B2")), QStringLiteral("R1"));
    EXPECT_EQ(ObereinheitVon(*u.Dok, 2, QStringLiteral("B3")), QStringLiteral("R2"));
    EXPECT_EQ(ObereinheitVon(*u.Dok, 3, QStringLiteral("R1")), QStringLiteral("-"));
}

// Levels and units of the same name are the ones the document has: their
// numbers, colours and leaders stay; only what the file says changes.
TEST(GebieteImportEbenen, VorhandeneEbenenUndEinheitenWerdenWiederverwendet)
{
    Importumgebung u;
    int b1 = 0;
    {
        clsEbenen& eb = Modellzugang(*u.Dok).Ebenen();
        ASSERT_TRUE(eb.EbeneAnhaengen(QStringLiteral("Bezirk")));
        ASSERT_NE(eb.EinheitAnlegen(2, QStringLiteral("Alt"), 0x123456, QStringLiteral("Bea"), 0), 0);
        b1 = eb.EinheitAnlegen(2, QStringLiteral("B1"), 0xABCDEF, QStringLiteral("Anna"), 0);
        ASSERT_NE(b1, 0);
    }
    const Importauftrag a = EbenenAuftrag(
        u.Textdatei(QStringLiteral("plan.csv"), {"PLZ;Gebiet;Bezirk;Region", "41515;Nord;b1;R1", "41516;Süd;B2;R1"}));
    ASSERT_TRUE(GebieteImportieren(*u.Dok, a, u.Meldung).Erfolg);
    const clsEbenen& eb = u.Dok->Ebenen();
    ASSERT_EQ(eb.Anzahl(), 2);
    const Ebene* bezirk = eb.EbeneVon(2);
    ASSERT_EQ(bezirk->Einheiten.size(), 3u);
    EXPECT_EQ(bezirk->Einheiten[1].Nr, b1);
    EXPECT_EQ(bezirk->Einheiten[1].Name, QStringLiteral("B1"));
    EXPECT_EQ(bezirk->Einheiten[1].Farbe, 0xABCDEFu);
    EXPECT_EQ(bezirk->Einheiten[1].Leiter, QStringLiteral("Anna"));
    EXPECT_EQ(bezirk->Einheiten[0].Leiter, QStringLiteral("Bea"));
    EXPECT_EQ(EinheitVon(*u.Dok, QStringLiteral("Nord"), 2), QStringLiteral("B1"));
    EXPECT_EQ(EinheitVon(*u.Dok, QStringLiteral("Süd"), 2), QStringLiteral("B2"));
    EXPECT_EQ(ObereinheitVon(*u.Dok, 2, QStringLiteral("B1")), QStringLiteral("R1"));
    EXPECT_EQ(ObereinheitVon(*u.Dok, 2, QStringLiteral("Alt")), QStringLiteral("-"));
}

// The link keeps the level columns: saved with the document, read back, and
// re-reading the source repeats them.
TEST(GebieteImportEbenen, VerknuepfungLiestDieEbenenErneut)
{
    Importumgebung u;
    const QString datei = u.Textdatei(QStringLiteral("plan.csv"),
                                      {"PLZ;Gebiet;Bezirk;Region", "41515;Nord;B1;R1", "41516;Süd;B2;R1"});
    ASSERT_TRUE(GebieteImportieren(*u.Dok, EbenenAuftrag(datei), u.Meldung).Erfolg);
    EXPECT_EQ(u.Dok->GebieteAkt().Ebenenfelder, (std::vector<int>{3, 4}));
    EXPECT_EQ(GebieteauftragVon(*u.Dok).Ebenenspalten, (std::vector<int>{3, 4}));
    const QByteArray text = DokumentText(*u.Dok);
    EXPECT_TRUE(text.contains("<EbenenFelder>3;4</EbenenFelder>")) << text.toStdString();

    // Another document from the saved text: the link has its columns.
    clsDokument* zweites = u.App->Dokumente().Add(true, QString());
    ImportLeserRegistrieren(*zweites);
    ASSERT_TRUE(DokumentTextLesen(*zweites, text, u.Meldung));
    EXPECT_EQ(zweites->GebieteAkt().Ebenenfelder, (std::vector<int>{3, 4}));

    // The file changes; re-reading the link moves Süd to B1 and B2 to R2.
    u.Textdatei(QStringLiteral("plan.csv"),
                {"PLZ;Gebiet;Bezirk;Region", "41515;Nord;B1;R1", "41516;Süd;B1;R1", "41517;West;B2;R2"});
    ASSERT_TRUE(u.Dok->GebieteLeser()(*u.Dok));
    EXPECT_EQ(EinheitVon(*u.Dok, QStringLiteral("Süd"), 2), QStringLiteral("B1"));
    EXPECT_EQ(EinheitVon(*u.Dok, QStringLiteral("West"), 3), QStringLiteral("R2"));
    EXPECT_EQ(ObereinheitVon(*u.Dok, 2, QStringLiteral("B2")), QStringLiteral("R2"));
    EXPECT_EQ(u.Dok->Ebenen().EbeneVon(2)->Einheiten.size(), 2u);

    // A link without level columns is written as before.
    Importumgebung ohne;
    EXPECT_FALSE(DokumentText(*ohne.Dok).contains("EbenenFelder"));
}

// Without headings the levels keep the names they have, or are called "Ebene n".
TEST(GebieteImportEbenen, OhneUeberschriftenNamenDerEbenen)
{
    Importumgebung u;
    ASSERT_TRUE(Modellzugang(*u.Dok).Ebenen().EbeneAnhaengen(QStringLiteral("Bezirk")));
    const Importauftrag a = EbenenAuftrag(
        u.Textdatei(QStringLiteral("plan.csv"), {"41515;Nord;B1;R1", "41516;Süd;B2;R1"}), false);
    ASSERT_TRUE(GebieteImportieren(*u.Dok, a, u.Meldung).Erfolg);
    EXPECT_EQ(u.Dok->Ebenen().EbeneVon(2)->Name, QStringLiteral("Bezirk"));
    EXPECT_EQ(u.Dok->Ebenen().EbeneVon(3)->Name, QStringLiteral("Ebene 3"));
    EXPECT_EQ(EinheitVon(*u.Dok, QStringLiteral("Süd"), 3), QStringLiteral("R1"));
}

// The import with its levels is one step of the history; undoing it gives
// back the document text exactly.
TEST(GebieteImportEbenen, RueckgaengigGibtDenDokumenttextGenauZurueck)
{
    Importumgebung u;
    // The document as a file gives it (the fixture's territories carry no sums).
    ASSERT_TRUE(DokumentTextLesen(*u.Dok, DokumentText(*u.Dok), u.Meldung));
    QCoreApplication::processEvents();
    clsVerlauf& verlauf = clsVerlauf::Von(*u.Dok);
    verlauf.Abschliessen();
    verlauf.Leeren();
    const QByteArray vorher = DokumentText(*u.Dok);
    const Importauftrag a = EbenenAuftrag(
        u.Textdatei(QStringLiteral("plan.csv"), {"PLZ;Gebiet;Bezirk;Region", "41515;Nord;B1;R1", "41516;Süd;B2;R2"}));
    ASSERT_TRUE(GebieteImportieren(*u.Dok, a, u.Meldung).Erfolg);
    QCoreApplication::processEvents();
    verlauf.Abschliessen();
    const QByteArray nachher = DokumentText(*u.Dok);
    ASSERT_TRUE(nachher.contains("Bezirk"));
    EXPECT_EQ(verlauf.RueckgaengigNamen(), QStringList{QStringLiteral("PLZ-Bereiche einlesen")});
    ASSERT_TRUE(verlauf.Rueckgaengig());
    EXPECT_EQ(DokumentText(*u.Dok).toStdString(), vorher.toStdString());
    EXPECT_TRUE(u.Dok->Ebenen().Leer());
    ASSERT_TRUE(verlauf.Wiederholen());
    EXPECT_EQ(DokumentText(*u.Dok), nachher);
}

// The wizard's guess of the level columns from the headings.
TEST(GebieteImportEbenen, EbenenspaltenNachDenUeberschriften)
{
    struct Fall
    {
        const char* kopf;
        std::vector<int> erwartet;
    };
    const Fall faelle[] = {
        {"PLZ;Gebiet;Bezirk;Region", {3, 4}},
        {"Gebiet;Von;Bis;Land", {}},            // every column after it holds a field
        {"Gebiet;Bezirk;Von;Bis", {2}},         // up to the first field
        {"PLZ;Gebiet;Bezirk;Land;Region", {3}}, // "Land" is the country
        {"PLZ;Gebiet;;Region", {}},             // a column without heading ends it
        {"Bezirk;PLZ;Gebiet", {}},              // before the territory column: none
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.kopf);
        const QStringList namen = QString::fromUtf8(f.kopf).split(u';');
        const std::array<int, 5> spalten = SpaltenZuordnen(QStringLiteral("Gebiete"), namen);
        EXPECT_EQ(EbenenspaltenZuordnen(namen, spalten), f.erwartet);
    }
    // "PLZ" is the from code of a territory file.
    EXPECT_EQ(SpaltenZuordnen(QStringLiteral("Gebiete"), {QStringLiteral("PLZ"), QStringLiteral("Gebiet")}),
              (std::array<int, 5>{2, 1, 0, 0, 0}));
}

// Workbooks: the level column is read from the sheet with its heading (here
// the country column of the example sheet "Gebiete" serves as level column).
TEST(GebieteImportEbenen, EbenenspalteAusArbeitsmappen)
{
    for (const char* name : {"import_beispiel.xlsx", "import_beispiel.ods", "import_beispiel.xls"}) {
        SCOPED_TRACE(name);
        Importumgebung u;
        Importauftrag a;
        a.Dateiname = QStringLiteral(MAPORA_TEST_FIXTURES "/") + QString::fromLatin1(name);
        a.Format = QStringLiteral("Excel");
        a.Tabelle = 3;
        a.Ueberschriften = true;
        a.Spalten = {1, 2, 3, 0, 0};
        a.Ebenenspalten = {4};
        ASSERT_TRUE(GebieteImportieren(*u.Dok, a, u.Meldung).Erfolg) << u.Meldung.Texte.join(u'\n').toStdString();
        const clsEbenen& eb = u.Dok->Ebenen();
        ASSERT_EQ(eb.Anzahl(), 1);
        EXPECT_EQ(eb.EbeneVon(2)->Name.toUpper(), QStringLiteral("LAND"));
        EXPECT_EQ(EinheitVon(*u.Dok, QStringLiteral("Süd"), 2), QStringLiteral("D"));
        EXPECT_EQ(EinheitVon(*u.Dok, QStringLiteral("Nord"), 2), QStringLiteral("D"));
    }
}
