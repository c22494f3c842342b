// The territory text exports of a document with levels: one column per level
// with the unit's name, read back by the territory import.

#include "import/Importumgebung.h"
#include "document/Modellzugang.h"

#include "output/Textexport.h"
#include "territories/Ebenen.h"

namespace {

// Reads an export back as lines. It decodes Windows-1252 and splits on CRLF. Because the file ends
// with CRLF, the split leaves an empty last element, which is removed. A file that cannot be
// opened gives an empty list, so the comparisons below fail instead of crashing.
QStringList EbenenExportZeilen(const QString& datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList zeilen = AusWindows1252(f.readAll()).split(QStringLiteral("\r\n"));
    zeilen.removeLast();
    return zeilen;
}

// Nord (1) under Bezirk "B1" under Region "R1"; Süd (2) under "B2", which
// has no Region.
void EbenenAnlegenFuerExport(clsDokument& dok)
{
    clsEbenen& eb = Modellzugang(dok).Ebenen();
    ASSERT_TRUE(eb.EbeneAnhaengen(QStringLiteral("Bezirk")));
    ASSERT_TRUE(eb.EbeneAnhaengen(QStringLiteral("Region")));
    // Appended levels get the numbers 2 and 3 in order, so 3 is Region and 2 is Bezirk. A parent
    // of 0 means the unit has no parent unit.
    const int r1 = eb.EinheitAnlegen(3, QStringLiteral("R1"), 0xFF0000, QString(), 0);
    const int b1 = eb.EinheitAnlegen(2, QStringLiteral("B1"), 0x00FF00, QString(), r1);
    const int b2 = eb.EinheitAnlegen(2, QStringLiteral("B2"), 0x0000FF, QString(), 0);
    // Territories 1 and 2 are moved into the Bezirke. R1 is reached only through B1's parent.
    ASSERT_TRUE(eb.GebietVerschieben(1, b1));
    ASSERT_TRUE(eb.GebietVerschieben(2, b2));
}

} // namespace

TEST(TextexportEbenen, PostleitzahlenlisteMitEinerSpalteJeEbene)
{
    Importumgebung u;
    EbenenAnlegenFuerExport(*u.Dok);
    const QString datei = u.Pfad(QStringLiteral("liste.txt"));
    // The default selection writes every column. The level columns come between the territory
    // column and the data column, in level order.
    ASSERT_TRUE(PLZExport(*u.Dok, datei, PLZExportAuswahl{}));
    EXPECT_EQ(EbenenExportZeilen(datei), (QStringList{
                                             "Land;PLZ;Ort;PLZ-Bereich;Bezirk;Region;PLZ-Daten",
                                             "D;01067;Ort;Nord;B1;R1;0",
                                             "D;41515;Ort;Nord;B1;R1;0",
                                             "D;41516;Ort;Süd;B2;;0",
                                             "D;41517;Ort;Süd;B2;;0",
                                             "D;42000;Ort;Süd;B2;;0",
                                             "A;01010;Ort;Süd;B2;;0",
                                             "A;41516;Ort;Süd;B2;;0",
                                         }));
    // Without the territory column there are no level columns either.
    PLZExportAuswahl ohne;
    // Restricting the export to territory 1 keeps only Nord's postal codes, 01067 and 41515.
    // Turning off the territory column also drops both level columns.
    ohne.GebAuswahl = 1;
    ohne.Bezeichnung = ohne.Gebiet = ohne.PLZDaten = false;
    ASSERT_TRUE(PLZExport(*u.Dok, datei, ohne));
    EXPECT_EQ(EbenenExportZeilen(datei), (QStringList{"Land;PLZ", "D;01067", "D;41515"}));
}

TEST(TextexportEbenen, BereicheMitEbenenZurueckGelesenGleich)
{
    Importumgebung u;
    EbenenAnlegenFuerExport(*u.Dok);
    const QString datei = u.Pfad(QStringLiteral("gebiete.txt"));
    ASSERT_TRUE(ExportGebiete(*u.Dok, datei));
    const QStringList zeilen = EbenenExportZeilen(datei);
    // The header and at least the two rows checked below.
    ASSERT_GE(zeilen.size(), 3);
    EXPECT_EQ(zeilen[0], QStringLiteral("Gebiet;PLZ-von;PLZ-bis;Land;Bezirk;Region"));
    // Süd covers the whole range for A. Its Region column stays empty because B2 has no parent.
    EXPECT_TRUE(zeilen.contains(QStringLiteral("2;0;99999;A;B2;"))) << zeilen.join(u'|').toStdString();
    EXPECT_TRUE(zeilen.contains(QStringLiteral("1;0;41515;D;B1;R1"))) << zeilen.join(u'|').toStdString();
    // The last two lines hold one line per territory: name, number and colour, with empty level
    // columns.
    EXPECT_EQ(zeilen.mid(zeilen.size() - 2),
              (QStringList{QStringLiteral("Nord;1;#FF0000;Gebiet;;"), QStringLiteral("Süd;2;#00FF00;Gebiet;;")}));

    // Into a document without levels, with the two level columns.
    Importumgebung neu;
    Importauftrag a = GebieteauftragVon(*neu.Dok);
    a.Dateiname = datei;
    a.Format = QStringLiteral("Text");
    a.Trennzeichen = QStringLiteral(";");
    a.Ueberschriften = true;
    // The level columns are 5 and 6, counted from 1 in the header
    // "Gebiet;PLZ-von;PLZ-bis;Land;Bezirk;Region".
    a.Spalten = {1, 2, 3, 4, 0};
    a.Ebenenspalten = {5, 6};
    ASSERT_TRUE(GebieteImportieren(*neu.Dok, a, neu.Meldung).Erfolg) << neu.Meldung.Texte.join(u'\n').toStdString();
    const clsEbenen& eb = neu.Dok->Ebenen();
    // The import creates both levels from the header names of the level columns.
    ASSERT_EQ(eb.Anzahl(), 2);
    EXPECT_EQ(eb.EbeneVon(2)->Name, QStringLiteral("Bezirk"));
    EXPECT_EQ(eb.EbeneVon(3)->Name, QStringLiteral("Region"));
    const clsGebiete& g = neu.Dok->Gebiete();
    // Gives the name of the unit that holds a postal code's territory at one level, or "-" when
    // that territory has no unit there.
    const auto einheit = [&](int32_t plz, int land, int ebene) {
        const Ebeneneinheit* e = eb.Einheit(ebene, eb.EinheitVonGebiet(g.Gebgruppe(plz, land), ebene));
        return e ? e->Name : QStringLiteral("-");
    };
    EXPECT_EQ(g.ItemNr(g.Gebgruppe(41515, 1))->Text(), QStringLiteral("Nord"));
    EXPECT_EQ(einheit(41515, 1, 2), QStringLiteral("B1"));
    EXPECT_EQ(einheit(41515, 1, 3), QStringLiteral("R1"));
    EXPECT_EQ(einheit(41516, 2, 2), QStringLiteral("B2"));
    // B2 was exported without a Region, so after the import it has no unit at level 3 either.
    EXPECT_EQ(einheit(41516, 2, 3), QStringLiteral("-"));
    EXPECT_TRUE(neu.Meldung.Berichte.value(0).contains(QStringLiteral("Alle Zeilen")))
        << neu.Meldung.Berichte.value(0).toStdString();
}
