/*
 * Builds the file-test fixture and a document filled with every kind of content a document file
 * holds. The constructor writes a test map: a 6 × 5 grid of German areas, one Austrian square and
 * one Swiss square. It then replaces the city list with a Windows-1252 text and starts the
 * application with its first document. VollesDokumentAnlegen edits the document only through
 * Modellzugang and its own setters. Its values are picked to stress writing: markup characters,
 * line breaks, ";", "#", blanks, characters outside Windows-1252, and numbers that are negative,
 * tiny, large or repeating. It ends with the territory assignment being recomputed. Dateitext
 * decodes the document's file bytes back into text.
 */
#include "files/Dateiumgebung.h"

#include "core/Textcodec.h"
#include "data/clsDaten.h"
#include "data/clsFarbtabelle.h"
#include "document/Modellzugang.h"
#include "document/clsKarte.h"
#include "files/Dokumentdatei.h"
#include "flags/clsFahnen.h"
#include "map/clsLayern.h"
#include "map/clsOrte.h"
#include "territories/clsGebiete.h"

#include <gtest/gtest.h>

Dateiumgebung::Dateiumgebung()
{
    // Countries A and CH back the Austrian (2) and Swiss (3) squares below.
    Karte.Laender.push_back({QStringLiteral("A"), QStringLiteral("Österreich")});
    Karte.Laender.push_back({QStringLiteral("CH"), QStringLiteral("Schweiz")});
    Karte.GitterHinzufuegen(6, 5, 40210); // D 40210..40239, squares of 10 from (0, 0)
    // The two squares lie at x 100 and 200, clear of the grid, which spans 0..60 by 0..50.
    Karte.QuadratHinzufuegen(QStringLiteral("1010"), 2, 100, 0, 10, QStringLiteral("Wien"));
    Karte.QuadratHinzufuegen(QStringLiteral("8001"), 3, 200, 0, 10, QStringLiteral("Zürich"));
    Karte.Schreiben();
    // Overwritten after Schreiben with one place per line, as name;inhabitants;code;country. It is
    // encoded as Windows-1252 because "ü" must arrive as that code page's byte.
    Karte.Ueberschreiben(QStringLiteral("Orte.txt"),
                         NachWindows1252(QStringLiteral("Düsseldorf;600000;40213;D\r\nWien;1800000;1010;A\r\n")));
    // The application is created only after every file is on disk, because it reads the folder.
    App = std::make_unique<clsApp>(Karte.Ordner(), Meldung);
    Dok = App->Dokumente().Add(true, QString());
}

clsDokument& Dateiumgebung::NeuesDokument()
{
    // Each call adds another document; the fixture keeps no pointer to it.
    return *App->Dokumente().Add(true, QString());
}

QString Dateitext(const clsDokument& dok)
{
    // DokumentText yields the Windows-1252 bytes of the file, so they are decoded with the same
    // code page.
    return AusWindows1252(DokumentText(dok));
}

void VollesDokumentAnlegen(clsDokument& d, const QString& layerdatei)
{
    Programmumgebung& app = d.App();
    const clsGrundkarte& karte = app.Grundkarte();
    // Looks an area up by country and code through its index; every call below uses a code that is
    // on the map.
    auto flaeche = [&](int land, int32_t plz) -> const Flaeche& {
        return karte.Flaechen[static_cast<size_t>(karte.PLZIndex(land, plz))];
    };

    Modellzugang(d).View().SetZoom(QStringLiteral("75"));
    Modellzugang(d).PageSetup().SetOrientation(clsPageSetup::kQuerformat);
    Modellzugang(d).PageSetup().SetPaperSize(clsPageSetup::kA3);

    // Places: one just below its area's label point (written with its code),
    // one elsewhere with a code of its own and a ";" in its name, one on the
    // label point of its area.
    Modellzugang(d).Orte().Clear();
    Modellzugang(d).Orte().Add(QStringLiteral("Düsseldorf"), 600000, flaeche(1, 40213).BezX,
                               static_cast<int16_t>(flaeche(1, 40213).BezY - 4), QStringLiteral("D"),
                               QStringLiteral("40213"));
    Modellzugang(d).Orte().Add(QStringLiteral("Neuss;Süd"), 150000, 33, 17, QStringLiteral("D"),
                               QStringLiteral("40215"));
    Modellzugang(d).Orte().Add(QStringLiteral("Wien"), 1800000, flaeche(2, 1010).BezX, flaeche(2, 1010).BezY,
                               QStringLiteral("A"), QStringLiteral("1010"));
    // Place-name label for area 40220 whose text holds "<", ">" and ";", all of which the file has
    // to escape or keep.
    Modellzugang(d).Orte2().Add(40220, 1, QStringLiteral("Altstadt <Nord>; West"));

    // Territories with ranges, "#" names, a line break, "<" and ";".
    clsGebiete& g = Modellzugang(d).Gebiete();
    // The territory table starts empty, then gets a territory 0 with colour 16777215 and an empty
    // group before the real ones.
    g.AlleEntfernen();
    g.Add(0, 0, 0, QString(), 16777215, QString());
    g.AddGebietsGruppe(clsGebGruppe{});
    // The link text holds "&", "<" and ">" to exercise escaping in element text.
    g.Add(0, 0, 1, QStringLiteral("Nord#Team 1"), 255, QStringLiteral("https://example.com/a?b=1&c=<2>"));
    g.Add(0, 0, 2, QStringLiteral("Süd\r\nA<B"), 0x00FF00, QString());
    // Territory numbers need not be consecutive: 12 follows 2.
    g.Add(25, 35, 12, QStringLiteral("Ost; West"), 0xFF0000, QString());
    // Ranges: 40210..40219 go to territory 1, 40220..40229 to 2 and 40230..40239 to 12, and 1010
    // in country 2 goes to 2. The last group overlaps the second, so 40225 and 40226 end in
    // territory 12.
    g.AddGebietsGruppe(clsGebGruppe{40210, 40219, 1, 1});
    g.AddGebietsGruppe(clsGebGruppe{40220, 40229, 2, 1});
    g.AddGebietsGruppe(clsGebGruppe{40230, 40239, 12, 1});
    g.AddGebietsGruppe(clsGebGruppe{1010, 1010, 2, 2});
    g.AddGebietsGruppe(clsGebGruppe{40225, 40226, 12, 1}); // overrides part of territory 2

    // Values, the colour scale with overrides and an individual legend.
    clsDaten& daten = Modellzugang(d).Daten();
    // Values include 1e-7, a negative fraction, 98765432.25 and 1/3, which test writing numbers
    // without an exponent and reading them back exactly.
    daten.SetzeZelle(1, 40210, 1234.5, 3);
    daten.SetzeZelle(1, 40211, -0.125, 1);
    daten.SetzeZelle(2, 1010, 1e-7, 2);
    daten.SetzeZelle(1, 40239, 98765432.25, 7);
    daten.SetzeZelle(1, 40230, 1.0 / 3.0, 1);
    Modellzugang(d).SetDatenAnzeigen(2);
    Modellzugang(d).SetGebietsweise(false);
    Modellzugang(d).SetNullwerteAnzeigen(true);
    Modellzugang(d).SetDatenPunktGroesse(2.5);
    Modellzugang(d).SetDatenPunktGroesseBis(12);
    d.Skala(4, 0xFFFFFF, 0x0000FF);
    Modellzugang(d).Farben().ColortableGroesse(4);
    // Three lists of five texts each, mostly AutoText, with one override per list: a plain number,
    // a text with "<" and "%", and a number with a comma.
    Modellzugang(d).Farben().ColortableTexteSetzen(
        {QStringLiteral("255"), AutoText(), AutoText(), AutoText(), AutoText()},
        {AutoText(), AutoText(), QStringLiteral("Mittel <50%>"), AutoText(), AutoText()},
        {AutoText(), AutoText(), AutoText(), QStringLiteral("1000,5"), AutoText()});
    // Individual legend of three colours with texts and symbols; one text holds "&" and a
    // non-ASCII letter.
    Modellzugang(d).Farben().LegTableSet({0, 255, 0x00FF00},
                                         {QString(), QStringLiteral("Kunden A"), QStringLiteral("Händler & Co")},
                                         {QString(), QStringLiteral("Kreis"), QString()});

    // Flags, ordered by height as the reader orders them.
    clsFahnen& fahnen = Modellzugang(d).Fahnen();
    // Add returns the flag's index, which is used to set Umkreis, a field Add does not take. The
    // memo has CRLF breaks, a trailing break, "<", "&" and quotes.
    int f = fahnen.Add(40213, 1, 0, 0, QStringLiteral("Filiale <1>\r\nDüsseldorf"), 0x00FF00, 2, true,
                       QStringLiteral("https://example.com/x"), QStringLiteral("Stern"),
                       QStringLiteral("Memo Zeile 1\r\nZeile 2 mit <Tag> & \"Zitat\"\r\n"));
    fahnen.Item(f).Umkreis = 25;
    fahnen.Add(1010, 2, 105, 7, QStringLiteral("Wien"), 255, 0, true, QString(), QStringLiteral("(kein Symbol)"),
               QString());
    // Leading and trailing blanks in the name and characters outside Windows-1252 in the memo,
    // which must survive the file.
    fahnen.Add(40236, 1, 33, 44, QStringLiteral("  eingerückt  "), 0, 1, true, QString(), QString(),
               QStringLiteral("€ ✓ 😀"));

    // Map views: map view 1, the page view of the template and one more.
    clsKarte& k1 = *Modellzugang(d).Karten().Item(1);
    // Scale with many digits and a negative origin, to check that fractional view values are kept.
    k1.SetF(2.345678);
    k1.SetX0(-12.5);
    k1.SetY0(-7.25);
    k1.SetLegendeAnzeigen(true);
    k1.SetLegendeAnzeigenIndividuell(true);
    {
        clsFont schrift = k1.LegendeFont();
        schrift.Bold = true;
        k1.SetLegendeFont(schrift);
    }
    k1.SetLegendeText(QStringLiteral("Umsatz 2024"));
    k1.SetLegendeTextIndividuell(QStringLiteral("Eigene <Einträge>"));
    k1.SetMassstabAnzeigen(true);
    k1.SetLegendeX(20);
    k1.SetMassstabY(80);
    k1.SetFahneTextFeld(true);
    k1.SetFahneZeilen(3);
    k1.SetStrassenAnzeigen(true);
    // A negative number of decimals, kept as given.
    k1.SetDezimalstellen(-2);
    {
        clsFont schrift = k1.PLZFont();
        schrift.Size = 9.5;
        schrift.Italic = true;
        k1.SetPLZFont(schrift);
    }
    {
        clsFont schrift = k1.GebieteFont();
        schrift.Color = 0x123456;
        k1.SetGebieteFont(schrift);
    }
    {
        clsFont schrift = k1.OrteFont();
        schrift.Name = QStringLiteral("Liberation Serif");
        k1.SetOrteFont(schrift);
    }
    k1.SetStaedteAb(50000);
    k1.SetStaedtePunkte(true);
    k1.SetPLZFontMin(6);
    k1.SetOrtsbezeichnungenAnzeigen(false);
    k1.SetDatenbeschriftung(false);
    k1.SetFahnenAnzeigen(false);
    k1.SetPLZGebieteAnzeigen(false);
    k1.SetGebieteAnzeigen(false);
    k1.SetPostleitzahlenAnzeigen(false);
    k1.SetOrteAnzeigen(false);
    // View 2 is the template's page view; AutoEinstellungen makes it take its layout from the
    // normal view.
    clsKarte& k2 = *Modellzugang(d).Karten().Item(2);
    k2.SetRahmen(true);
    k2.SetAutoEinstellungen(true);
    k2.SetX1(50);
    k2.SetY1(60);
    k2.SetX2(700);
    k2.SetY2(900);
    // A third view, added with odd coordinates and a font whose every switch is on, to tell it
    // apart from the template's views.
    clsKarte& k3 = *Modellzugang(d).Karten().Add();
    k3.SetX1(10);
    k3.SetY1(20);
    k3.SetX2(301);
    k3.SetY2(403);
    k3.SetMassstabFont(clsFont{QStringLiteral("Liberation Serif"), 12.25, false, true, true, true, 0xABCDEF});

    // Layers: the document's own outlines first, then a layer file.
    Modellzugang(d).Layern().Item(1)->Font.Color = 0x0000FF;
    Modellzugang(d).Layern().Item(1)->Font.Size = 7;
    // EXPECT_TRUE records a failed layer load without stopping, so the rest of the document is
    // still filled.
    if (!layerdatei.isEmpty()) {
        EXPECT_TRUE(Modellzugang(d).Layern().Add(layerdatei, app.Meldung(), 0x00FFFFu));
    }

    clsText* t1 = Modellzugang(d).Texte().Add();
    t1->SetText(QStringLiteral("Überschrift <Karte>\r\n2. Zeile"));
    // Moves only the first corner and passes the current x2/y2 back, so the frame's far corner
    // stays. The second text gets a negative x.
    t1->SetRahmen(100, 50, t1->x2(), t1->y2());
    t1->SetTransparent(true);
    t1->SetFont(clsFont{QStringLiteral("Arial"), 14, true, false, false, false, 0x123456});
    clsText* t2 = Modellzugang(d).Texte().Add();
    // Text that looks like a character reference and a break tag, plus a lone LF, must come back
    // literally.
    t2->SetText(QStringLiteral("  Preis: 5 € ✓ &#65; <BR/>\n"));
    t2->SetRahmen(-20, 700, t2->x2(), t2->y2());

    // Links (without autostart, so that opening reads nothing else).
    daten.SchreibQuelle(QStringLiteral("C:\\Daten\\umsatz.csv"), QStringLiteral("\t"), 2, 3, 4);
    {
        // The link settings are copied, changed and set back as a whole; changing the copy alone
        // has no effect on the document.
        clsDaten::Datenverknuepfung link = daten.Verknuepfung();
        link.AutoAktualisieren = true;
        link.AktIntervall = 15;
        link.Korrektur = false;
        link.PLZAusGebiet = true;
        link.Spaltenueberschriften = true;
        daten.VerknuepfungSetzen(link);
    }
    {
        // Each column field gets a distinct number from 2 to 8, so a field written to the wrong
        // element shows up when the file is compared.
        clsDokument::Fahnenverknuepfung fahnenlink = d.FahnenAkt();
        fahnenlink.Dateiname = QStringLiteral("/daten/fahnen.xlsx");
        fahnenlink.Trennzeichen = QStringLiteral("\t");
        fahnenlink.Ueberschriften = true;
        fahnenlink.Korrektur = false;
        fahnenlink.Farbe = 0x00FF00;
        fahnenlink.Symbol = QStringLiteral("Kreis");
        fahnenlink.Ausrichtung = 2;
        fahnenlink.Tabelle = 2;
        fahnenlink.PLZFeld = 3;
        fahnenlink.BezeichnungFeld = 4;
        fahnenlink.FarbeFeld = 5;
        fahnenlink.AusrichtungFeld = 6;
        fahnenlink.SymbolFeld = 7;
        fahnenlink.LandFeld = 8;
        fahnenlink.Aktualisieren = true;
        fahnenlink.Intervall = 30;
        Modellzugang(d).FahnenAktSetzen(fahnenlink);
    }
    {
        clsDokument::Gebieteverknuepfung gebietelink = d.GebieteAkt();
        gebietelink.Dateiname = QStringLiteral("gebiete.txt");
        gebietelink.Aktualisieren = true;
        gebietelink.Intervall = 45;
        Modellzugang(d).GebieteAktSetzen(gebietelink);
    }
    // Import settings of the territory link, again with distinct column numbers and a blank as
    // separator.
    g.SetTrennzeichen(QStringLiteral(" "));
    g.SetTabelle(1);
    g.SetPLZFeld(2);
    g.SetPLZFeld2(3);
    g.SetGebietFeld(4);
    g.SetLandFeld(5);
    g.SetSpaltenueberschriften(true);

    Modellzugang(d).AnsichtstypSetzen(clsView::kSeitenlayout);
    // Run last, because the groups above changed after the territories were added; the derived
    // assignment then matches every edit.
    Modellzugang(d).ZuordnungNeuBerechnen();
}
