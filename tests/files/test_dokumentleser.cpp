/*
 * Tests the reader of document files with files written by hand or damaged on purpose. It covers
 * older element spellings and out-of-range values, values of unknown countries, over-long names,
 * and base-map labels of two open documents. It also covers reading single sections into another
 * document, the link-refresh readers, and files that are broken, foreign or only partly readable.
 * Oeffnen turns a QString into Windows-1252 bytes and opens that file, and Hand wraps a body in
 * the header and the Dokument element. Each test then checks the resulting model, the document
 * list of u.App, and the messages collected in u.Meldung.
 */
#include "files/Dateiumgebung.h"
#include "document/Modellzugang.h"
#include "support/Dateihilfen.h"

#include "core/Textcodec.h"
#include "data/clsDaten.h"
#include "data/clsFarbtabelle.h"
#include "document/clsKarte.h"
#include "files/Dokumentdatei.h"
#include "files/clsXML.h"
#include "flags/clsFahnen.h"
#include "map/Grundkarte.h"
#include "map/clsLayern.h"
#include "map/clsOrte.h"
#include "territories/clsGebiete.h"

#include <QFile>
#include <gtest/gtest.h>
#include <random>

namespace {

// Opens a document text written by hand (UTF-8 here, Windows-1252 in the file).
clsDokument* Oeffnen(Dateiumgebung& u, const QString& text, const QString& name = QStringLiteral("hand.vkr"))
{
    const QString pfad = u.Pfad(name);
    // Encoding to Windows-1252 makes names such as Punktgröße reach the reader as the single
    // code-page bytes a saved file holds.
    DateiSchreiben(pfad, NachWindows1252(text));
    return DokumentOeffnen(*u.App, pfad, u.Meldung);
}

QString Hand(const char* koerper)
{
    // The body is inserted verbatim between the header and the closing tag, so it must bring its
    // own CR LF line ends.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Dokument>\r\n")
           + QString::fromUtf8(koerper) + QStringLiteral("</Dokument>\r\n");
}

}

TEST(Dokumentleser, AeltereFormenUndUngenaueWerte)
{
    Dateiumgebung u;
    // The body mixes old spellings (lower-case version, DRUCKER, Karte0), comma decimals,
    // out-of-range numbers, broken lines and an unknown element. All of them must be read without
    // failing.
    clsDokument* d = Oeffnen(u, Hand(R"(
  <version>3.5</version>
  <DRUCKER><Name></Name><Papier>A5</Papier><Ausrichtung>querformat</Ausrichtung></DRUCKER>
  <Orte>Standard</Orte>
  <Ort2>40215;Mitte</Ort2>
  <Fahne><PLZ>40216</PLZ><Bezeichnung>Zeile 1<br/>Zeile 2</Bezeichnung><Farbe>kein</Farbe></Fahne>
  <Fahne><PLZ>XY-40217</PLZ><Umkreis>99999999999</Umkreis><X>1e300</X><Y>-12</Y></Fahne>
  <DatenAnzeigen><Anzeigen>7</Anzeigen><Abstufungen>0</Abstufungen><BereichVon>250</BereichVon>
    <Punktgröße>0</Punktgröße><Farbe1>#FF00</Farbe1></DatenAnzeigen>
  <Karte0><Legende>1</Legende><X1>20</X1><X2>5</X2><FahneZeilen>15</FahneZeilen><Zoom>1,5</Zoom>
    <X0>-3,5</X0><Y0>2.25</Y0></Karte0>
  <Karte><Legende><Anzeigen>True</Anzeigen><X>50%</X><Y>-1</Y></Legende>
    <Staedte><Städtepunkte>-1</Städtepunkte><AbEinwohner>0</AbEinwohner></Staedte>
    <Datenbeschriftung><Anzeigen>2</Anzeigen><Dezimalstellen>-40</Dezimalstellen></Datenbeschriftung>
    <Postleitzahlen><MinGröße>12</MinGröße></Postleitzahlen></Karte>
  <Gebiet><URL></URL>Nord;3;FF;0</Gebiet>
  <Gebiet>kaputt</Gebiet>
  <Gebiet><URL></URL>Null;0;FF;1;1</Gebiet>
  <Eintrag>40210;40219;3</Eintrag>
  <Eintrag>40220;40229;9;D</Eintrag>
  <Wert>40210;2;12,5</Wert>
  <Wert>D-40211;1;7.25</Wert>
  <Wert>D-40212;1;abc</Wert>
  <Wert>D-40213</Wert>
  <Unbekannt>egal</Unbekannt>
  <Datenquelle><Trennzeichen>tab</Trennzeichen><PLZFeld>0</PLZFeld></Datenquelle>
  <Fahnenquelle><Trennzeichen></Trennzeichen><Ausrichtung>irgendwie</Ausrichtung></Fahnenquelle>
)"));
    ASSERT_NE(d, nullptr);
    // Reading never marks the document changed, even when values were adjusted or labels placed.
    EXPECT_FALSE(d->Geaendert());
    EXPECT_EQ(d->Version(), QStringLiteral("3.5"));
    EXPECT_EQ(d->PageSetup().PaperSize(), clsPageSetup::kA5);
    EXPECT_EQ(d->PageSetup().Orientation(), clsPageSetup::kQuerformat);
    EXPECT_EQ(d->Orte().Count(), 2); // the city list of the program folder
    ASSERT_EQ(d->Orte2().Count(), 1);
    // An Ort2 line without a country field is put on map 1.
    EXPECT_EQ(d->Orte2().Item(1)->Karte, 1);

    ASSERT_EQ(d->Fahnen().Count(), 2);
    const Fahne& f1 = d->Fahnen().Item(1); // sorted by height: 40216 lies at y 5
    EXPECT_EQ(f1.karteidx, 1);
    EXPECT_EQ(f1.PLZ, 40216);
    EXPECT_EQ(f1.Bezeichnung, QStringLiteral("Zeile 1\r\nZeile 2"));
    // The colour word "kein" reads as 16777215, which is 0xFFFFFF.
    EXPECT_EQ(f1.Farbe, 16777215u);
    EXPECT_EQ(f1.X, 5); // label point of the area
    EXPECT_EQ(f1.Y, 15);
    const Fahne& f2 = d->Fahnen().Item(2);
    EXPECT_EQ(f2.karteidx, 1); // unknown country: the default one
    EXPECT_EQ(f2.PLZ, 40217);
    // An Umkreis of 99999999999 is clamped to 999.
    EXPECT_EQ(f2.Umkreis, 999);
    // X of 1e300 is clamped to 32767, the int16_t maximum, while a negative Y in range is kept.
    EXPECT_EQ(f2.X, 32767);
    EXPECT_EQ(f2.Y, -12);

    // Display mode 7 reads as 2; zero steps become 1 and a point size of 0 becomes 1.0.
    EXPECT_EQ(d->DatenAnzeigen(), 2);
    EXPECT_EQ(d->Abstufungen(), 1);
    EXPECT_EQ(d->prFarbe1(), 0xFF00u);
    EXPECT_EQ(d->DatenPunktGroesse(), 1.0);
    // BereichVon of the old form becomes the WertBis text of step 1, with no number conversion.
    EXPECT_EQ(d->Farben().Stufe(1).WertBis, QStringLiteral("250"));

    const clsKarte& k1 = *d->Karten().Item(1);
    EXPECT_TRUE(k1.LegendeAnzeigen());
    // Millimetres turn into pixels at 56.7 units per mm and 15 units per pixel: 20 × 56.7 / 15 =
    // 75.6, rounded to 76.
    EXPECT_EQ(k1.x1(), 76); // 20 mm
    EXPECT_EQ(k1.x2(), 76); // 5 mm, but never left of x1
    // FahneZeilen of 15 is clamped to 9.
    EXPECT_EQ(k1.FahneZeilen(), 9);
    // "1,5" with a comma reads as 1.5.
    EXPECT_EQ(k1.F(), 1.5);
    // X0 "-3,5" and Y0 2.25 come back negated, as the writer stores them.
    EXPECT_EQ(k1.x0(), 3.5);
    EXPECT_EQ(k1.y0(), -2.25);
    // The Karte element after Karte0 adds a second map view.
    ASSERT_EQ(d->Karten().Count(), 2);
    const clsKarte& k2 = *d->Karten().Item(2);
    EXPECT_TRUE(k2.LegendeAnzeigen());
    // X "50%" reads as 50 and a negative Y is raised to 0.
    EXPECT_EQ(k2.LegendeX(), 50);
    EXPECT_EQ(k2.LegendeY(), 0);
    // Städtepunkte -1 counts as on; AbEinwohner 0 is raised to 1.
    EXPECT_TRUE(k2.StaedtePunkte());
    EXPECT_EQ(k2.StaedteAb(), 1);
    EXPECT_TRUE(k2.Datenbeschriftung());
    // Dezimalstellen -40 is clamped to -9, and MinGröße 12 comes out as 8.
    EXPECT_EQ(k2.Dezimalstellen(), -9);
    EXPECT_EQ(k2.PLZFontMin(), 8);

    // Territory 3 only; its label was placed anew (a file of version 3.5).
    ASSERT_EQ(d->Gebiete().Count(), 2);
    // Item 1 is the entry without a territory. "kaputt" is skipped, and so is the line with number
    // 0, which adds nothing.
    EXPECT_EQ(d->Gebiete().Item(1)->Nr(), 0);
    const clsGebiet& nord = *d->Gebiete().ItemNr(3);
    EXPECT_EQ(nord.Text(), QStringLiteral("Nord"));
    EXPECT_EQ(nord.Color(), 255u);
    EXPECT_NE(nord.X(), 0);
    // An Eintrag without a country goes to country 1. The range 40220–40229 names territory 9,
    // which does not exist, so its codes stay 0.
    EXPECT_EQ(d->Gebgruppe(1, 40215), 3);
    EXPECT_EQ(d->Gebgruppe(1, 40225), 0);

    // A code without a prefix goes to country 1. "abc" and a line with no value or count are
    // dropped, leaving 2 values.
    EXPECT_EQ(d->Daten().Count(), 2);
    EXPECT_EQ(d->Daten().Zelle(1, 40210).Wert, 12.5);
    EXPECT_EQ(d->Daten().Zelle(1, 40210).Anzahl, 2);
    EXPECT_EQ(d->Daten().Zelle(1, 40211).Wert, 7.25);

    // "tab" in lower case is accepted as a tab, and PLZFeld 0 gives index 1.
    EXPECT_EQ(d->Daten().Trennzeichen(), QStringLiteral("\t"));
    EXPECT_EQ(d->Daten().IdxPLZ(), 1);
    // An empty flag separator falls back to ";", and an unknown Ausrichtung word to 1.
    EXPECT_EQ(d->FahnenAkt().Trennzeichen, QStringLiteral(";"));
    EXPECT_EQ(d->FahnenAkt().Ausrichtung, 1);
}

TEST(Dokumentleser, WerteUnbekannterLaenderWerdenUebersprungenUndGezaehlt)
{
    Dateiumgebung u;
    // Cleared so the single message below is the only one counted.
    u.Meldung.Texte.clear();
    clsDokument* d = Oeffnen(u, Hand(R"(
  <Wert>NL-40210;1;5</Wert>
  <Wert>D-40211;1;6</Wert>
  <Wert>XY-40212;2;7</Wert>
  <Wert>40213;1;8</Wert>
  <Wert>A-1010;1;9</Wert>
)"));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Daten().Count(), 3);
    EXPECT_EQ(d->Daten().Zelle(1, 40210).Anzahl, 0); // not moved onto Germany
    EXPECT_EQ(d->Daten().Zelle(1, 40212).Anzahl, 0);
    EXPECT_EQ(d->Daten().Zelle(1, 40211).Wert, 6);
    // A code without a prefix still lands on country 1, unlike a known-bad prefix.
    EXPECT_EQ(d->Daten().Zelle(1, 40213).Wert, 8);
    EXPECT_EQ(d->Daten().Zelle(2, 1010).Wert, 9);
    // Both skipped values produce one message carrying the count and the first skipped code.
    ASSERT_EQ(u.Meldung.Texte.size(), 1);
    EXPECT_TRUE(u.Meldung.Texte[0].contains(QStringLiteral("2 Werte"))) << u.Meldung.Texte[0].toStdString();
    EXPECT_TRUE(u.Meldung.Texte[0].contains(QStringLiteral("NL-40210"))) << u.Meldung.Texte[0].toStdString();
}

// A name longer than any plan uses (a damaged or hostile file) is cut, and
// the reader says so once; lists of postal codes are no names and stay.
TEST(Dokumentleser, UeberlangeNamenWerdenGekuerzt)
{
    Dateiumgebung u;
    u.Meldung.Texte.clear();
    // 200000 characters, far over the 32767 name limit.
    const QString lang(200000, u'N');
    QString feste;
    // Codes 1067, 1070, … up to 29998 give 9645 entries of 8 characters each, 77160 in all, which
    // is well past 32767.
    for (int plz = 1067; plz < 30000; plz += 3)
        feste += QStringLiteral("D-%1;").arg(plz, 5, 10, QLatin1Char('0'));
    ASSERT_GT(feste.size(), 32767);
    QString text = Hand(
        "  <Gebiet><URL></URL>@;1;FF0000;100;100</Gebiet>\r\n  <Ausgleich><FestePLZ>#</FestePLZ></Ausgleich>\r\n");
    // The placeholders are replaced after Hand so the long strings need not pass through a char
    // literal.
    text.replace(u'@', lang).replace(u'#', feste);
    clsDokument* d = Oeffnen(u, text);
    ASSERT_NE(d, nullptr);
    ASSERT_GE(d->Gebiete().Count(), 2);
    // The territory name is cut to exactly 32767 characters.
    EXPECT_EQ(d->Gebiete().Item(2)->Text().size(), 32767) << u.Meldung.Texte.join(u'\n').toStdString();
    ASSERT_EQ(u.Meldung.Texte.size(), 1) << u.Meldung.Texte.join(u'\n').toStdString();
    // One fixed message names both limits, however many items were cut.
    EXPECT_EQ(u.Meldung.Texte[0],
              QStringLiteral("Einige Namen oder Texte des Dokuments waren zu lang und wurden gekürzt (Namen auf 32767, "
                             "Texte auf 1048576 Zeichen)."));
    // More than 9000 codes show the fixed list was not cut; 32767 characters would hold only 4095
    // entries of 8 characters.
    EXPECT_GT(d->Gebiete().Ausgleich().Fest.size(), 9000u);
}

TEST(Dokumentleser, OrtsbezeichnungenZweierOffenerDokumente)
{
    // Opening a document while another is open, as the window does: the new
    // one is read first, then the old one is closed.
    struct Fall
    {
        const char* alt; // label of the open document, "" for none
        const char* neu; // label in the file opened next, "" for none
    };
    // Covers both labelled, only one side labelled, and the same label on both.
    const Fall faelle[] = {{"Alpha", "Beta"}, {"Alpha", ""}, {"", "Beta"}, {"Gleich", "Gleich"}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.alt) + " / " + fall.neu);
        Dateiumgebung u;
        const clsGrundkarte& karte = u.App->Grundkarte();
        const int16_t f = karte.PLZIndex(1, 40215);
        ASSERT_GT(f, 0);
        const QString grundname = karte.Flaechen[static_cast<size_t>(f)].Name;
        // Reads the live name of the shared base-map area, so it shows whatever label the active
        // document put there.
        auto angezeigt = [&] { return karte.Flaechen[static_cast<size_t>(f)].Name.trimmed(); };
        const QString alt = QString::fromUtf8(fall.alt);
        const QString neu = QString::fromUtf8(fall.neu);

        clsDokument& erstes = *u.Dok;
        if (!alt.isEmpty())
            Modellzugang(erstes).Orte2().Add(40215, 1, alt);
        const QString ort2 = neu.isEmpty() ? QString() : QStringLiteral("  <Ort2>40215;%1;D</Ort2>\r\n").arg(neu);
        // The second file is opened while the first document still holds its label on the same
        // area.
        clsDokument* zweites = Oeffnen(u, Hand(ort2.toUtf8().constData()), QStringLiteral("zweites.vkr"));
        ASSERT_NE(zweites, nullptr);
        if (!neu.isEmpty()) {
            ASSERT_EQ(zweites->Orte2().Count(), 1);
            EXPECT_EQ(zweites->Orte2().Item(1)->BezeichnungAlt, grundname); // not the other document's label
            // While both are open, the base map shows the label of the document read last.
            EXPECT_EQ(angezeigt(), neu);
        }
        // Closing the first document must not restore the base name under the second's label or
        // remove the label the second set.
        erstes.CClose();
        zweites->Activate();
        EXPECT_EQ(angezeigt(), neu.isEmpty() ? grundname.trimmed() : neu);

        // Saved and opened again, the label still sits on the base-map name.
        const QString datei = u.Pfad(QStringLiteral("wieder.vkr"));
        ASSERT_TRUE(DokumentSpeichern(*zweites, datei, u.Meldung));
        // The third document is opened before the second is closed, repeating the two-document
        // order.
        clsDokument* drittes = DokumentOeffnen(*u.App, datei, u.Meldung);
        ASSERT_NE(drittes, nullptr);
        zweites->CClose();
        if (!neu.isEmpty()) {
            EXPECT_EQ(drittes->Orte2().Item(1)->BezeichnungAlt, grundname);
        }
        EXPECT_EQ(angezeigt(), neu.isEmpty() ? grundname.trimmed() : neu);
        drittes->CClose();
        // Once all documents are closed, the base-map name is back exactly, without trimming.
        EXPECT_EQ(karte.Flaechen[static_cast<size_t>(f)].Name, grundname); // nothing sticks
    }
}

TEST(Dokumentleser, OhneGebieteDasGanzeStandardland)
{
    Dateiumgebung u;
    // The file holds only a flag in Austria and no territory elements.
    clsDokument* d = Oeffnen(u, Hand("  <Fahne><PLZ>A-1010</PLZ></Fahne>\r\n"));
    ASSERT_NE(d, nullptr);
    // The entry without a territory plus territory 1 covering the default country.
    ASSERT_EQ(d->Gebiete().Count(), 2);
    EXPECT_EQ(d->Gebiete().Item(2)->Nr(), 1);
    EXPECT_EQ(d->Gebgruppe(1, 12345), 1);
    // The flag's area gets the territory as well.
    EXPECT_EQ(d->Gebgruppe(2, 1010), 1);
    // The document's frame gets a positive width.
    EXPECT_GT(d->x2(), d->x1());
}

TEST(Dokumentleser, AbschnitteLesenNurIhrenTeil)
{
    Dateiumgebung u;
    clsDokument& quelle = *u.Dok;
    // An empty layer path, so no layer file is linked.
    VollesDokumentAnlegen(quelle, QString());
    const QString pfad = u.Pfad(QStringLiteral("quelle.vkr"));
    ASSERT_TRUE(DokumentSpeichern(quelle, pfad, u.Meldung));

    clsDokument& ziel = u.NeuesDokument();
    // The target holds one value of its own before any section is read.
    Modellzugang(ziel).Daten().SetzeZelle(1, 40230, 5, 1);
    // Reading the flags section changes only the flags: the territories and the target's one value
    // stay.
    ASSERT_TRUE(FahnenAusDokumentLesen(ziel, pfad, u.Meldung));
    EXPECT_EQ(ziel.Fahnen().Count(), 3);
    EXPECT_EQ(ziel.Gebiete().Count(), 2); // still the default territory only
    EXPECT_EQ(ziel.Daten().Count(), 1);

    // The data section replaces the target's value instead of adding to it (5, not 6), and brings
    // the display mode and legend table along.
    ASSERT_TRUE(DatenAusDokumentLesen(ziel, pfad, u.Meldung));
    EXPECT_EQ(ziel.Daten().Count(), 5);
    EXPECT_EQ(ziel.Daten().Zelle(1, 40230).Wert, 1.0 / 3.0);
    EXPECT_EQ(ziel.DatenAnzeigen(), 2);
    EXPECT_EQ(ziel.Farben().LegTableMax(), 2);
    EXPECT_EQ(ziel.Gebiete().Count(), 2);

    // The territory section brings the territories and their table, so 40225 of country 1 is in
    // territory 12.
    ASSERT_TRUE(GebieteAusDokumentLesen(ziel, pfad, u.Meldung));
    EXPECT_EQ(ziel.Gebiete().Count(), 4);
    EXPECT_EQ(ziel.Gebgruppe(1, 40225), 12);
    EXPECT_EQ(ziel.Karten().Count(), 2); // map views are not part of it
    EXPECT_EQ(ziel.Texte().Count(), 0);

    // A section read is an edit of the caller's: the changed flag is his.
    ziel.SetGeaendert(true);
    ASSERT_TRUE(FahnenAusDokumentLesen(ziel, pfad, u.Meldung));
    EXPECT_TRUE(ziel.Geaendert());

    // An unreadable source changes nothing.
    EXPECT_FALSE(FahnenAusDokumentLesen(ziel, u.Pfad(QStringLiteral("fehlt.vkr")), u.Meldung));
    EXPECT_EQ(ziel.Fahnen().Count(), 3);
    EXPECT_EQ(u.Meldung.Texte.last(), QStringLiteral("Fehler beim Einlesen der XML-Datei"));
}

TEST(Dokumentleser, AktualisierenUeberDieLeserDesDokuments)
{
    Dateiumgebung u;
    VollesDokumentAnlegen(*u.Dok, QString());
    const QString pfad = u.Pfad(QStringLiteral("quelle.vkr"));
    ASSERT_TRUE(DokumentSpeichern(*u.Dok, pfad, u.Meldung));

    // As the refresh of the links calls them.
    clsDokument& ziel = u.NeuesDokument();
    {
        // The link is copied, given the source path and set back through Modellzugang, so the
        // document picks the reader matching that file.
        clsDokument::Fahnenverknuepfung fahnenlink = ziel.FahnenAkt();
        fahnenlink.Dateiname = pfad;
        Modellzugang(ziel).FahnenAktSetzen(fahnenlink);
    }
    {
        clsDokument::Gebieteverknuepfung gebietelink = ziel.GebieteAkt();
        gebietelink.Dateiname = pfad;
        Modellzugang(ziel).GebieteAktSetzen(gebietelink);
    }
    // A link to a document file gets both readers.
    ASSERT_TRUE(ziel.FahnenLeser() && ziel.GebieteLeser());
    EXPECT_TRUE(ziel.FahnenLeser()(ziel));
    EXPECT_EQ(ziel.Fahnen().Count(), 3);
    // Refreshing through the link marks the target changed.
    EXPECT_TRUE(ziel.Geaendert());
    EXPECT_TRUE(ziel.GebieteLeser()(ziel));
    EXPECT_EQ(ziel.Gebiete().Count(), 4);
    EXPECT_EQ(ziel.Gebiete().Gebietsgrenzen(), u.Dok->Gebiete().Gebietsgrenzen()); // outlines rebuilt

    // Other sources belong to the import layer's readers; none are registered here.
    {
        clsDokument::Fahnenverknuepfung fahnenlink = ziel.FahnenAkt();
        fahnenlink.Dateiname = u.Pfad(QStringLiteral("fahnen.csv"));
        Modellzugang(ziel).FahnenAktSetzen(fahnenlink);
    }
    // A .csv link gets a reader that fails here, and the flags read before stay untouched.
    EXPECT_FALSE(ziel.FahnenLeser()(ziel));
    EXPECT_EQ(ziel.Fahnen().Count(), 3);
}

TEST(Dokumentleser, DatenverknuepfungAufEineDokumentdatei)
{
    Dateiumgebung u;
    clsDokument& quelle = *u.Dok;
    Modellzugang(quelle).Daten().SetzeZelle(1, 40212, 42, 2);
    const QString pfad = u.Pfad(QStringLiteral("werte.vkr"));
    ASSERT_TRUE(DokumentSpeichern(quelle, pfad, u.Meldung));

    clsDokument& ziel = u.NeuesDokument();
    // Points the data link of the target at the saved document file.
    Modellzugang(ziel).Daten().SchreibQuelle(pfad, QStringLiteral(";"), 1, 1, 0);
    Modellzugang(ziel).Daten().SetzeZelle(1, 40230, 5, 1);
    // The refresh replaces the target's own value: only the source's 42 for 40212 remains.
    ASSERT_TRUE(Modellzugang(ziel).Daten().Aktualisieren(&Modellzugang(ziel).Gebiete()));
    EXPECT_EQ(ziel.Daten().Count(), 1);
    EXPECT_EQ(ziel.Daten().Zelle(1, 40212).Wert, 42);
}

TEST(Dokumentleser, BeschaedigteDateienLassenDasOffeneDokumentInRuhe)
{
    Dateiumgebung u;
    clsDokument& offen = *u.Dok;
    VollesDokumentAnlegen(offen, QString());
    // Cleared so the end of the test can show that no failed open marked it changed.
    offen.SetGeaendert(false);
    const QByteArray gut = DokumentText(offen);
    const QByteArray vorher = gut;
    const QString pfad = u.Pfad(QStringLiteral("kaputt.vkr"));
    // A fixed seed makes the damaged files identical in every run.
    std::mt19937 zufall(20240917);
    // Gives a number from 0 to bis-1; bis must be above 0, which holds for the non-empty text.
    auto zahl = [&](qsizetype bis) { return std::uniform_int_distribution<qsizetype>(0, bis - 1)(zufall); };

    std::vector<QByteArray> faelle;
    for (int i = 0; i < 60; ++i)
        faelle.push_back(gut.left(zahl(gut.size()))); // cut anywhere
    for (int i = 0; i < 60; ++i) {
        QByteArray b = gut;
        for (int k = 0; k < 1 + i % 8; ++k)
            b[zahl(b.size())] ^= static_cast<char>(1 << zahl(8)); // bit flips
        faelle.push_back(b);
    }
    for (int i = 0; i < 20; ++i) {
        QByteArray b = gut;
        const qsizetype pos = zahl(b.size());
        for (qsizetype k = pos; k < std::min(b.size(), pos + 200); ++k)
            b[k] = static_cast<char>(zahl(256)); // garbage in the middle
        faelle.push_back(b);
    }
    QByteArray zufallsbytes(100000, '\0');
    for (char& c : zufallsbytes)
        c = static_cast<char>(zahl(256));
    faelle.push_back(zufallsbytes);
    faelle.push_back("<Dokument>" + zufallsbytes);
    faelle.push_back(QByteArray());
    // Large inputs: 300000 open brackets, 100000 nested elements, an unclosed MEMO and 20000
    // legend entries.
    faelle.push_back(QByteArray("<Dokument>") + QByteArray(300000, '<'));
    faelle.push_back(QByteArray("<Dokument>") + QByteArray("<a>").repeated(100000));
    faelle.push_back(QByteArray("<Dokument><Fahne><PLZ>D-40210</PLZ><MEMO>") + QByteArray(40000, 'x'));
    faelle.push_back(QByteArray("<Dokument><Individuell>")
                     + QByteArray("<FarbeI1>FF</FarbeI1><LegendeI1>x</LegendeI1>").repeated(20000));
    // Numbers far out of range in nearly every element, to be clamped or dropped without failing.
    faelle.push_back("<Dokument><DatenAnzeigen><Abstufungen>1e9</Abstufungen><Punktgröße>1e308</Punktgröße>"
                     "</DatenAnzeigen><Karte0><Zoom>-1</Zoom><X1>1e300</X1><X2>-1e300</X2><X0>1e999</X0></Karte0>"
                     "<Karte><FahneZeilen>-5</FahneZeilen></Karte><Wert>D-99999999;5;1</Wert>"
                     "<Wert>D-40210;-5;1e307</Wert><Eintrag>-5;99999999;1;D</Eintrag>"
                     "<Gebiet>x;99999;FFFFFFFFFFFF;99999;-99999</Gebiet><Ort2>-7;x;ZZ</Ort2>"
                     "<Ort>1e12;Ort;1e9;-1e9;D;</Ort><Textobjekt><x>1e20</x><Schrift><Groesse>1e9</Groesse>"
                     "</Schrift></Textobjekt></Dokument>");

    int geoeffnet = 0;
    for (size_t i = 0; i < faelle.size(); ++i) {
        DateiSchreiben(pfad, faelle[i]);
        const int dokumente = u.App->Dokumente().Count();
        const int meldungen = static_cast<int>(u.Meldung.Texte.size());
        clsDokument* neu = DokumentOeffnen(*u.App, pfad, u.Meldung);
        // A file may open or be refused. An opened one must add exactly one document, be writable
        // again, and is removed before the next case.
        if (neu) {
            ++geoeffnet;
            EXPECT_EQ(u.App->Dokumente().Count(), dokumente + 1);
            DokumentText(*neu); // what was read can be written again
            u.App->Dokumente().Remove(neu->Name());
        } else {
            // Refused: with a message, and no document was made.
            EXPECT_GT(u.Meldung.Texte.size(), meldungen) << i;
            EXPECT_EQ(u.App->Dokumente().Count(), dokumente) << i;
        }
        // Every case leaves the previously open document active.
        ASSERT_EQ(u.App->ActiveDokument(), &offen) << i;
    }
    // At least one damaged file must still open, so this is not a test of refusing everything.
    EXPECT_GT(geoeffnet, 0);
    // The open document's text and changed flag are untouched by all the attempts.
    EXPECT_EQ(DokumentText(offen), vorher);
    EXPECT_FALSE(offen.Geaendert());
}

TEST(Dokumentleser, KeineKartendateiWirdNichtGeoeffnet)
{
    Dateiumgebung u;
    const int dokumente = u.App->Dokumente().Count();
    const struct
    {
        const char* inhalt;
        const char* meldung;
    } faelle[] = {
        {"", "keine Kartendatei"},
        {"Name;Wert\r\n40210;5\r\n", "keine Kartendatei"},
        {"<html><body>x</body></html>", "keine Kartendatei"},
        {"<Dokument><Wert>D-40210;1;5</Wert>", "unvollständig"},
    };
    for (const auto& f : faelle) {
        u.Meldung.Texte.clear();
        clsDokument* d = Oeffnen(u, QString::fromUtf8(f.inhalt));
        // Each case gives exactly one message.
        ASSERT_EQ(u.Meldung.Texte.size(), 1) << f.inhalt;
        EXPECT_TRUE(u.Meldung.Texte.first().contains(QString::fromUtf8(f.meldung))) << f.inhalt;
        if (d) {
            EXPECT_EQ(d->Daten().Zelle(1, 40210).Wert, 5); // what could be read
            u.App->Dokumente().Remove(d->Name());
        }
    }
    u.Meldung.Texte.clear();
    // A missing path returns null with a "not found" message and makes no document.
    EXPECT_EQ(DokumentOeffnen(*u.App, u.Pfad(QStringLiteral("fehlt.vkr")), u.Meldung), nullptr);
    EXPECT_TRUE(u.Meldung.Texte.first().contains(QLatin1String("nicht gefunden")));
    EXPECT_EQ(u.App->Dokumente().Count(), dokumente);
}

// A file that could be read only in part opens as a new, unnamed document,
// so that saving asks for a name instead of writing the part over the
// whole; output that must show the whole document gets nothing.
TEST(Dokumentleser, TeilweiseGelesenWirdEinNeuesDokument)
{
    Dateiumgebung u;
    const QString kopf = QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Dokument>\r\n"
                                        "<Wert>D-40210;1;5</Wert>\r\n");
    const struct
    {
        const char* fall;
        QString text;
    } faelle[] = {
        {"endet mitten im Element", kopf + QStringLiteral("<Wert>D-40211;1;")},
        {"endet nach einem Element", kopf + QStringLiteral("<Gebiet>Nord;2;FF0000;0;0</Gebiet>\r\n")},
        // Nested deeper than the reader goes: it stops there, although the file ends well.
        {"zu tief verschachtelt",
         kopf + QStringLiteral("<a>").repeated(clsXML::kMaxTiefe + 10) + QStringLiteral("</Dokument>\r\n")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        const QString pfad = u.Pfad(QStringLiteral("teil.vkr"));
        DateiSchreiben(pfad, NachWindows1252(f.text));
        const int dokumente = u.App->Dokumente().Count();
        u.Meldung.Texte.clear();
        // Without a mode, a partly read file still opens, as a new document.
        clsDokument* d = DokumentOeffnen(*u.App, pfad, u.Meldung);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Daten().Zelle(1, 40210).Wert, 5); // what could be read
        // The document gets no path; its file name is the generated name starting with "Dokument".
        EXPECT_EQ(d->Filename(), d->Name());
        EXPECT_TRUE(d->Name().startsWith(QLatin1String("Dokument")));
        EXPECT_FALSE(d->Geaendert());
        ASSERT_EQ(u.Meldung.Texte.size(), 1);
        EXPECT_TRUE(u.Meldung.Texte[0].contains(QStringLiteral("teil.vkr")));
        EXPECT_TRUE(u.Meldung.Texte[0].contains(QStringLiteral("unvollständig")));
        // The one message names the file, says it was incomplete and says an unnamed document was
        // made.
        EXPECT_TRUE(u.Meldung.Texte[0].contains(QStringLiteral("unbenanntes Dokument")));
        u.App->Dokumente().Remove(d->Name());

        u.Meldung.Texte.clear();
        // With Teilweise::Ablehnen the same file yields null, adds no document, and gives a
        // message that nothing was output.
        EXPECT_EQ(DokumentOeffnen(*u.App, pfad, u.Meldung, Teilweise::Ablehnen), nullptr);
        EXPECT_EQ(u.App->Dokumente().Count(), dokumente);
        ASSERT_EQ(u.Meldung.Texte.size(), 1);
        EXPECT_TRUE(u.Meldung.Texte[0].contains(QStringLiteral("nichts ausgegeben")));
    }

    // A whole file keeps its name, in both ways.
    const QString ganz = u.Pfad(QStringLiteral("ganz.vkr"));
    DateiSchreiben(ganz, NachWindows1252(Hand("<Wert>D-40210;1;5</Wert>")));
    u.Meldung.Texte.clear();
    // A complete file opens under its own path in both modes with no message.
    for (const Teilweise t : {Teilweise::AlsNeuesDokument, Teilweise::Ablehnen}) {
        clsDokument* d = DokumentOeffnen(*u.App, ganz, u.Meldung, t);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Filename(), ganz);
        u.App->Dokumente().Remove(d->Name());
    }
    EXPECT_TRUE(u.Meldung.Texte.isEmpty()) << u.Meldung.Texte.join(u'\n').toStdString();
}

// Label positions come from the file as they were written; only a territory
// without one gets the point of its largest piece farthest from its border
// (for an L of areas the corner, not the middle of its box).
TEST(Dokumentleser, GespeicherteBezeichnungenBleibenNeueStehenImGebiet)
{
    Dateiumgebung u;
    // Row 0 and column 0 of the grid of squares of 10: an L; 40229 alone.
    clsDokument* d = Oeffnen(u, Hand(R"(
  <Version>4.0</Version>
  <Gebiet><URL></URL>Gespeichert;3;FF;57;42</Gebiet>
  <Gebiet><URL></URL>Winkel;4;FF00;0;0</Gebiet>
  <Eintrag>40229;40229;3</Eintrag>
  <Eintrag>40210;40215;4</Eintrag>
  <Eintrag>40216;40216;4</Eintrag>
  <Eintrag>40222;40222;4</Eintrag>
  <Eintrag>40228;40228;4</Eintrag>
  <Eintrag>40234;40234;4</Eintrag>
)"));
    ASSERT_NE(d, nullptr);
    const clsGebiet& gespeichert = *d->Gebiete().ItemNr(3);
    // The stored point is kept exactly.
    EXPECT_EQ(gespeichert.X(), 57);
    EXPECT_EQ(gespeichert.Y(), 42);
    const clsGebiet& winkel = *d->Gebiete().ItemNr(4);
    // The point must lie inside the range 3 to 8 on both axes, which is inside the corner square
    // at the grid origin rather than the middle of the L's bounding box.
    EXPECT_GE(winkel.X(), 3);
    EXPECT_LE(winkel.X(), 8);
    EXPECT_GE(winkel.Y(), 3);
    EXPECT_LE(winkel.Y(), 8);
    // Placing a new label while reading does not mark the document changed.
    EXPECT_FALSE(d->Geaendert());
}
