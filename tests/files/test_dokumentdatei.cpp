/*
 * Tests that document files round-trip. A document with every part filled is saved with
 * DokumentSpeichern and reopened with DokumentOeffnen. The saved bytes, the re-encoded text and
 * the reopened model are then compared with the source. Other tests pin exact lines of the
 * Windows-1252 file text, show that empty parts write no elements, and show that a territory set
 * only through the lookup table survives. They also check that territory-calculation choices and
 * page margins come back, and how files lacking those elements are read. Each test builds its own
 * Dateiumgebung, which gives the App, the open document, file paths and the message sink
 * u.Meldung.
 */
#include "files/Dateiumgebung.h"
#include "document/Modellzugang.h"

#include "core/Textcodec.h"
#include "data/clsDaten.h"
#include "data/clsFarbtabelle.h"
#include "document/clsKarte.h"
#include "document/clsPageSetup.h"
#include "files/Dokumentdatei.h"
#include "flags/clsFahnen.h"
#include "map/clsLayern.h"
#include "map/clsOrte.h"
#include "territories/GebieteErstellen.h"
#include "territories/clsGebiete.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Writes a layer file with one border segment and one label and returns its path. A failed write
// is only reported through EXPECT_TRUE, so the test goes on. The single segment is what the
// reopened layer 2 later reports through AnzGrenzen.
QString Layerdatei(Dateiumgebung& u)
{
    const QString pfad = u.Pfad(QStringLiteral("Grenzen.vkl"));
    EXPECT_TRUE(LayerDateiSchreiben(pfad, {Grenzsegment{1, 2, 3, 4}}, {LayerBezeichnung{5, 6, QStringLiteral("Nord")}},
                                    clsFont{}));
    return pfad;
}

clsDokument* Speichern(Dateiumgebung& u, clsDokument& dok, const QString& name)
{
    const QString pfad = u.Pfad(name);
    // The collected messages are joined with '|' into the failure output, so a failed save shows
    // why.
    EXPECT_TRUE(DokumentSpeichern(dok, pfad, u.Meldung)) << u.Meldung.Texte.join(u'|').toStdString();
    // Returns whatever DokumentOeffnen gives, which may be null; callers check with ASSERT_NE
    // before using it.
    return DokumentOeffnen(*u.App, pfad, u.Meldung);
}

QByteArray Datei(const QString& pfad)
{
    // Reads the file as raw bytes with no decoding, so the saved file can be compared byte for
    // byte with DokumentText.
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

}

TEST(Dokumentdatei, VollesDokumentKommtGleichZurueck)
{
    Dateiumgebung u;
    clsDokument& d = *u.Dok;
    VollesDokumentAnlegen(d, Layerdatei(u));
    // The flag is set first so the checks below can show two things: a successful save clears it
    // on the source, and the reopened document starts unchanged.
    d.SetGeaendert(true);
    // Captured before saving; the saved file must equal these bytes exactly. The reopened document
    // must write the same text once both are decoded from Windows-1252.
    const QByteArray vorher = DokumentText(d);

    clsDokument* neu = Speichern(u, d, QStringLiteral("voll.vkr"));
    ASSERT_NE(neu, nullptr);
    EXPECT_TRUE(u.Meldung.Texte.isEmpty()) << u.Meldung.Texte.join(u'|').toStdString();
    // Saving moves the source document onto the new path.
    EXPECT_EQ(d.Filename(), u.Pfad(QStringLiteral("voll.vkr")));
    EXPECT_FALSE(d.Geaendert());
    EXPECT_FALSE(neu->Geaendert());
    EXPECT_EQ(Datei(u.Pfad(QStringLiteral("voll.vkr"))), vorher);
    EXPECT_EQ(AusWindows1252(DokumentText(*neu)), AusWindows1252(vorher));

    // The file text covers every part; check the model itself as well.
    const clsFahnen& f = neu->Fahnen();
    // Flag lists are 1-based, so Item(1) through Item(3) are all three flags.
    ASSERT_EQ(f.Count(), 3);
    // Leading and trailing blanks survive; the file writes them as &#32;.
    EXPECT_EQ(f.Item(1).Bezeichnung, QStringLiteral("  eingerückt  "));
    EXPECT_EQ(f.Item(1).MEMO, QStringLiteral("€ ✓ 😀"));
    EXPECT_EQ(f.Item(3).Bezeichnung, QStringLiteral("Filiale <1>\r\nDüsseldorf"));
    EXPECT_EQ(f.Item(3).MEMO, QStringLiteral("Memo Zeile 1\r\nZeile 2 mit <Tag> & \"Zitat\"\r\n"));
    EXPECT_EQ(f.Item(3).URL, QStringLiteral("https://example.com/x"));
    EXPECT_EQ(f.Item(3).SYMBOL, QStringLiteral("Stern"));
    EXPECT_EQ(f.Item(3).Umkreis, 25);
    EXPECT_EQ(f.Item(3).Ausrichtung, 2);
    EXPECT_EQ(f.Item(3).Farbe, 0x00FF00u);
    EXPECT_EQ(f.Item(2).karteidx, 2);
    EXPECT_EQ(f.Item(2).X, 105);

    const clsGebiete& g = neu->Gebiete();
    ASSERT_EQ(g.Count(), 4);
    EXPECT_EQ(g.ItemNr(1)->Text(), QStringLiteral("Nord#Team 1"));
    EXPECT_EQ(g.ItemNr(1)->URL(), QStringLiteral("https://example.com/a?b=1&c=<2>"));
    EXPECT_EQ(g.ItemNr(2)->Text(), QStringLiteral("Süd\r\nA<B"));
    EXPECT_EQ(g.ItemNr(12)->Text(), QStringLiteral("Ost; West"));
    EXPECT_EQ(g.ItemNr(12)->Color(), 0xFF0000u);
    // On clsGebiete the postal code comes first and the country index second, the reverse of
    // clsDokument::Gebgruppe. For example, 40225 in country 1 falls in the range 40225–40226 of
    // territory 12. Code 8001 in country 3 belongs to no territory and gives 0.
    EXPECT_EQ(g.Gebgruppe(40225, 1), 12);
    EXPECT_EQ(g.Gebgruppe(40227, 1), 2);
    EXPECT_EQ(g.Gebgruppe(1010, 2), 2);
    EXPECT_EQ(g.Gebgruppe(8001, 3), 0);
    // Outlines are not in the checked text, so they are compared with the source document's, which
    // the reopened document must rebuild identically.
    EXPECT_EQ(g.Gebietsgrenzen(), d.Gebiete().Gebietsgrenzen());

    EXPECT_EQ(neu->Daten().Count(), 5);
    EXPECT_EQ(neu->Daten().Zelle(1, 40230).Wert, 1.0 / 3.0); // exactly
    // Compared with ==, so 1e-7 must come back bit for bit although the file writes it in fixed
    // notation as 0.0000001.
    EXPECT_EQ(neu->Daten().Zelle(2, 1010).Wert, 1e-7);
    EXPECT_EQ(neu->Daten().Zelle(1, 40239).Anzahl, 7);
    EXPECT_EQ(neu->Farben().Stufe(2).Legende, QStringLiteral("Mittel <50%>"));
    EXPECT_EQ(neu->Farben().StufeFarbe(0), 255u);
    EXPECT_EQ(neu->Farben().LegEintrag(2).Text, QStringLiteral("Händler & Co"));

    ASSERT_EQ(neu->Karten().Count(), 3);
    // The zoom is written as 2.345678 and must parse back to the identical double.
    EXPECT_EQ(neu->Karten().Item(1)->F(), 2.345678);
    // The file stores the offset negated (<X0>12.5</X0>), so the sign flips once on write and
    // again on read.
    EXPECT_EQ(neu->Karten().Item(1)->x0(), -12.5);
    EXPECT_EQ(neu->Karten().Item(3)->x2(), 301);
    // Fonts are compared with the source document's own values rather than with literals.
    EXPECT_EQ(neu->Karten().Item(3)->MassstabFont(), d.Karten().Item(3)->MassstabFont());
    EXPECT_EQ(neu->View().Typ(), clsView::kSeitenlayout);
    EXPECT_EQ(neu->View().Zoom(), QStringLiteral("75%"));
    EXPECT_EQ(neu->PageSetup().PaperSize(), clsPageSetup::kA3);

    ASSERT_EQ(neu->Layern().Count(), 2);
    EXPECT_TRUE(neu->Layern().Item(1)->IstAktuellesDiagramm());
    EXPECT_EQ(neu->Layern().Item(1)->Font.Color, 0x0000FFu);
    EXPECT_EQ(neu->Layern().Item(2)->Font.Color, 0x00FFFFu);
    // Layer 2 is the one linked to the file from Layerdatei, which holds one border segment.
    EXPECT_EQ(neu->Layern().Item(2)->AnzGrenzen(), 1);

    ASSERT_EQ(neu->Texte().Count(), 2);
    EXPECT_EQ(neu->Texte().Item(1)->Text(), QStringLiteral("Überschrift <Karte>\r\n2. Zeile"));
    EXPECT_EQ(neu->Texte().Item(2)->Text(), QStringLiteral("  Preis: 5 € ✓ &#65; <BR/>\n"));
    EXPECT_EQ(neu->Texte().Item(1)->Font(), d.Texte().Item(1)->Font());

    ASSERT_EQ(neu->Orte().Count(), 3);
    // Town lists are 1-based; the name is streamed so a mismatch says which town failed.
    for (int i = 1; i <= 3; ++i) {
        const Ort& a = *d.Orte().Item(i);
        const Ort& b = *neu->Orte().Item(i);
        // std::tie compares six fields in one expectation.
        EXPECT_EQ(std::tie(a.Name, a.X, a.Y, a.Einwohner, a.Land, a.PLZ),
                  std::tie(b.Name, b.X, b.Y, b.Einwohner, b.Land, b.PLZ))
            << a.Name.toStdString();
    }
    ASSERT_EQ(neu->Orte2().Count(), 1);
    EXPECT_EQ(neu->Orte2().Item(1)->Bezeichnung, QStringLiteral("Altstadt <Nord>; West"));

    // A tab separator is written as the word TAB and a space as &#32;; both must decode back to
    // the character.
    EXPECT_EQ(neu->Daten().Trennzeichen(), QStringLiteral("\t"));
    EXPECT_EQ(neu->FahnenAkt().Trennzeichen, QStringLiteral("\t"));
    EXPECT_EQ(neu->Gebiete().Trennzeichen(), QStringLiteral(" "));
    // A false Korrektur is written as <KorrekturAus>1</KorrekturAus> and must read back as false.
    EXPECT_FALSE(neu->Daten().Korrektur());
    EXPECT_FALSE(neu->FahnenAkt().Korrektur);
    EXPECT_EQ(neu->FahnenAkt().LandFeld, 8);
}

TEST(Dokumentdatei, DateiformDerElemente)
{
    Dateiumgebung u;
    clsDokument& d = *u.Dok;
    VollesDokumentAnlegen(d, Layerdatei(u));
    const QByteArray bytes = DokumentText(d);
    const QString text = AusWindows1252(bytes);

    // The header declares ISO-8859-1, while the bytes are the Windows-1252 code page, which is why
    // '€' can appear as a single byte.
    EXPECT_TRUE(text.startsWith(QLatin1String("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Dokument>\r\n")));
    EXPECT_TRUE(text.endsWith(QLatin1String("</Dokument>\r\n")));
    // Every line ends with CR LF; a lone LF of a text is written as a reference.
    EXPECT_EQ(bytes.count("\r\n"), bytes.count('\n'));
    // Umlauts are single bytes of the code page; nothing became "?".
    EXPECT_TRUE(bytes.contains("<Punktgr\xF6\xDF"
                               "e>2.5</Punktgr\xF6\xDF"
                               "e>"));

    // Escaping rules these lines fix. A '<' in text doubles to "<<", and a ';' inside a field
    // becomes &#59;. CR LF in a one-line field becomes <BR/>, and edge blanks become &#32;.
    // Characters outside the code page become decimal references, such as &#10003;. An '&' that
    // would start a reference becomes &#38;, while a lone '&' and '€' stay as they are. Colours
    // are hex without leading zeros, postal codes pad to five digits (01010), and WertBis keeps
    // its stored comma.
    const char* erwartet[] = {
        "  <Version>4.0</Version>",
        "  <Ansicht>Layout</Ansicht>",
        "  <Zoom>75%</Zoom>",
        "  <Seitenausrichtung>Querformat</Seitenausrichtung>",
        "  <Seitengroesse>A3</Seitengroesse>",
        "  <Ort>600000;Düsseldorf;40213;D</Ort>",
        "  <Ort>150000;Neuss&#59;Süd;33;17;D;40215</Ort>",
        "  <Ort>1800000;Wien;105;5;A</Ort>",
        "  <Ort2>40220;Altstadt <<Nord>&#59; West;D</Ort2>",
        "    <PLZ>D-40213</PLZ><Bezeichnung>Filiale <<1><BR/>Düsseldorf</Bezeichnung>",
        "    <MEMO>Memo Zeile 1\r\nZeile 2 mit <<Tag> & \"Zitat\"&#13;&#10;</MEMO>",
        "    <X>33</X><Y>44</Y>",
        "    <Farbe>#FF00</Farbe><Ausrichtung>Rechts</Ausrichtung>",
        "    <Farbe>#FF</Farbe><Ausrichtung>Links</Ausrichtung>",
        "<Bezeichnung>&#32;&#32;eingerückt&#32;&#32;</Bezeichnung>",
        "    <MEMO>€ &#10003; &#128512;</MEMO>",
        "    <Umkreis>25</Umkreis>",
        "    <Farbe1>#FFFFFF</Farbe1>",
        "    <Farbe2>#FF</Farbe2>",
        "    <Farbe0>FF</Farbe0>",
        "    <Legende2>Mittel <<50%></Legende2>",
        "    <WertBis3>1000,5</WertBis3>",
        "    <FarbeI2>FF00</FarbeI2>",
        "    <LegendeI2>Händler & Co</LegendeI2>",
        "    <X0>12.5</X0><y0>7.25</y0>",
        "    <Zoom>2.345678</Zoom>",
        "      <Text>Umsatz 2024</Text>",
        "      <TextIndividuell>Eigene <<Einträge></TextIndividuell>",
        "  <Gebiet><URL>https://example.com/a?b=1&c=<<2></URL>Nord#Team 1;1;FF;",
        "  <Gebiet><URL></URL>Süd<BR/>A<<B;2;FF00;",
        "  <Gebiet><URL></URL>Ost; West;12;FF0000;25;35</Gebiet>",
        "  <Eintrag>40210;40219;1;D</Eintrag>",
        "  <Eintrag>01010;01010;2;A</Eintrag>",
        "  <Eintrag>40225;40226;12;D</Eintrag>",
        "    <Trennzeichen>TAB</Trennzeichen>",
        "    <KorrekturAus>1</KorrekturAus>",
        "    <Ausrichtung>rechts</Ausrichtung>",
        "    <Trennzeichen>&#32;</Trennzeichen>",
        "    <Text>&#32;&#32;Preis: 5 € &#10003; &#38;#65; <<BR/>&#10;</Text>",
        "  <Wert>D-40210;3;1234.5</Wert>",
        "  <Wert>D-40211;1;-0.125</Wert>",
        "  <Wert>A-1010;2;0.0000001</Wert>",
        "  <Wert>D-40239;7;98765432.25</Wert>",
    };
    // Each line is only searched as a substring, so order and neighbouring lines are not checked;
    // a missing line is streamed in the failure.
    for (const char* zeile : erwartet)
        EXPECT_TRUE(text.contains(QString::fromUtf8(zeile))) << zeile;

    // Map frames in millimetres (15 units of 1/1440 inch per pixel, 56.7 per mm):
    // 50 pixels are 13.2275... mm.
    EXPECT_TRUE(text.contains(QLatin1String("<X1>13.2275132")));
}

TEST(Dokumentdatei, LeereTeileSchreibenNichts)
{
    Dateiumgebung u;
    // A document as created: the entry of the areas without territory only.
    clsDokument leer(*u.App);
    // The document is never saved, so Dateitext is taken straight from the model.
    const QString text = Dateitext(leer);
    EXPECT_FALSE(text.contains(QLatin1String("<Gebiet>")));
    EXPECT_FALSE(text.contains(QLatin1String("<Eintrag>")));
    // The custom legend block is written even when empty, unlike the other parts.
    EXPECT_TRUE(text.contains(QLatin1String("  <Individuell>\r\n  </Individuell>\r\n")));
    EXPECT_FALSE(text.contains(QLatin1String("<Wert>")));
    EXPECT_FALSE(text.contains(QLatin1String("<Fahne>")));

    // Read back, it shows the whole default country as one territory.
    const QString pfad = u.Pfad(QStringLiteral("leer.vkr"));
    ASSERT_TRUE(DokumentSpeichern(leer, pfad, u.Meldung));
    clsDokument* neu = DokumentOeffnen(*u.App, pfad, u.Meldung);
    ASSERT_NE(neu, nullptr);
    // Item 1 is the entry without a territory (number 0), and item 2 is the whole default country
    // created on reading.
    ASSERT_EQ(neu->Gebiete().Count(), 2);
    EXPECT_EQ(neu->Gebiete().Item(2)->Text(), QStringLiteral("Deutschland"));
    EXPECT_EQ(neu->Gebiete().Item(2)->Color(), u.App->Options().Farben(0));
    // Country 1 is covered from code 0 to code 99999, while country 2 stays unassigned.
    EXPECT_EQ(neu->Gebgruppe(1, 0), 1);
    EXPECT_EQ(neu->Gebgruppe(1, 99999), 1);
    EXPECT_EQ(neu->Gebgruppe(2, 1010), 0);
    // Once read, the default territory is an explicit range, so the reopened document writes it as
    // one Eintrag over all codes.
    EXPECT_TRUE(Dateitext(*neu).contains(QLatin1String("<Eintrag>00000;99999;1;D</Eintrag>")));
}

TEST(Dokumentdatei, ZuordnungNurInDerTabelleGehtNichtVerloren)
{
    Dateiumgebung u;
    clsDokument& d = *u.Dok;
    // A click in the territory editor changes the table, not the range list.
    Modellzugang(d).Gebiete().Add(0, 0, 2, QStringLiteral("Zwei"), 0xFF, QString());
    Modellzugang(d).SetGebgruppe(1, 40215, 2);
    Modellzugang(d).SetGebgruppe(1, 8001, 0);
    Modellzugang(d).SetGebgruppe(3, 8001, 2);
    clsDokument* neu = Speichern(u, d, QStringLiteral("tabelle.vkr"));
    ASSERT_NE(neu, nullptr);
    // Compares every code 0–99999 in country indices 0 to 3. ASSERT stops at the first mismatch so
    // one broken range does not flood the output.
    for (int land = 0; land <= 3; ++land) {
        for (int32_t plz = 0; plz <= 99999; ++plz)
            ASSERT_EQ(neu->Gebgruppe(land, plz), d.Gebgruppe(land, plz)) << land << " " << plz;
    }
}

TEST(Dokumentdatei, WahlDerGebietsberechnungKommtZurueck)
{
    Dateiumgebung u; // countries D, A, CH
    clsDokument& d = *u.Dok;
    // Unticks country 1 (D) and ticks 2 and 3, which the file lists by code as "A;CH".
    LandWaehlen(d, 1, false);
    LandWaehlen(d, 2, true);
    LandWaehlen(d, 3, true);
    UnterteilungWaehlen(d, 2);
    FarbigWaehlen(d, true);
    const QString text = Dateitext(d);
    EXPECT_TRUE(
        text.contains(QStringLiteral("  <GebieteBerechnen>\r\n    <Details>2</Details>\r\n    <Farbig>1</Farbig>\r\n"
                                     "    <Laender>A;CH</Laender>\r\n  </GebieteBerechnen>\r\n")))
        << text.toStdString();

    clsDokument* neu = Speichern(u, d, QStringLiteral("wahl.vkr"));
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->Gebiete().Details(), 2);
    EXPECT_TRUE(neu->Gebiete().Farbig());
    // One entry per country index, with index 0 first. A ticked country reads back as -1 and an
    // unticked one as 0.
    EXPECT_EQ(neu->Gebiete().LaenderAuswahl(), (std::vector<int16_t>{0, 0, -1, -1}));

    // None ticked stays none ticked; a country this map does not know is left out.
    QString ohne = text;
    ohne.replace(QStringLiteral("<Laender>A;CH</Laender>"), QStringLiteral("<Laender>XY</Laender>"));
    // Reads the edited text into the already open document; the unknown code XY is dropped, so the
    // selection is empty.
    ASSERT_TRUE(DokumentTextLesen(*neu, NachWindows1252(ohne), u.Meldung));
    EXPECT_EQ(neu->Gebiete().LaenderAuswahl(), (std::vector<int16_t>{0, 0, 0, 0}));

    // A file from before the element gets the choices of a new document,
    // whatever the document held.
    QString alt = text;
    // DotMatchesEverythingOption lets ".*" span the CR LF lines inside the element.
    alt.remove(QRegularExpression(QStringLiteral("  <GebieteBerechnen>.*</GebieteBerechnen>\\r\\n"),
                                  QRegularExpression::DotMatchesEverythingOption));
    ASSERT_FALSE(alt.contains(QStringLiteral("GebieteBerechnen")));
    ASSERT_TRUE(DokumentTextLesen(*neu, NachWindows1252(alt), u.Meldung));
    EXPECT_EQ(neu->Gebiete().Details(), 0);
    EXPECT_FALSE(neu->Gebiete().Farbig());
    // Defaults of a new document: details 0, not coloured, only country 1 ticked.
    EXPECT_EQ(neu->Gebiete().LaenderAuswahl(), (std::vector<int16_t>{0, -1, 0, 0}));
    // The same text is written to a file and opened as a document to show that opening applies the
    // same defaults.
    QFile datei(u.Pfad(QStringLiteral("alt.vkr")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(NachWindows1252(alt));
    datei.close();
    clsDokument* altesDokument = DokumentOeffnen(*u.App, u.Pfad(QStringLiteral("alt.vkr")), u.Meldung);
    ASSERT_NE(altesDokument, nullptr);
    EXPECT_EQ(altesDokument->Gebiete().Details(), 0);
    EXPECT_EQ(altesDokument->Gebiete().LaenderAuswahl(), (std::vector<int16_t>{0, -1, 0, 0}));

    // A linked territory source that is a document file leaves the choices alone.
    UnterteilungWaehlen(*altesDokument, 3);
    ASSERT_TRUE(GebieteAusDokumentLesen(*altesDokument, u.Pfad(QStringLiteral("wahl.vkr")), u.Meldung));
    EXPECT_EQ(altesDokument->Gebiete().Details(), 3);
}

TEST(Dokumentdatei, SeitenraenderUndPosterueberlappungKommenZurueck)
{
    Dateiumgebung u;
    clsDokument& d = *u.Dok;
    // A document without margins of its own writes none: older files stay as they were.
    const QString ohne = AusWindows1252(DokumentText(d));
    EXPECT_FALSE(ohne.contains(QStringLiteral("Seitenraender")));
    EXPECT_FALSE(ohne.contains(QStringLiteral("Posterueberlappung")));
    clsDokument* alt = Speichern(u, d, QStringLiteral("ohne.vkr"));
    ASSERT_NE(alt, nullptr);
    EXPECT_FALSE(alt->PageSetup().EigeneRaender());
    EXPECT_EQ(alt->PageSetup().LeftMargin(), d.PageSetup().LeftMargin());
    // Without the element, the overlap is the class default.
    EXPECT_EQ(alt->PageSetup().Ueberlappung(), clsPageSetup::kStandardUeberlappung);

    // QMarginsF takes left, top, right, bottom, the order in which they appear in the file line.
    ASSERT_TRUE(Modellzugang(d).PageSetup().SetRaender(QMarginsF(20, 15, 12.5, 15)));
    ASSERT_TRUE(Modellzugang(d).PageSetup().SetUeberlappung(12));
    const QString text = AusWindows1252(DokumentText(d));
    EXPECT_TRUE(text.contains(QStringLiteral("  <Seitenraender>20;15;12.5;15</Seitenraender>\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("  <Posterueberlappung>12</Posterueberlappung>\r\n")));
    clsDokument* neu = Speichern(u, d, QStringLiteral("raender.vkr"));
    ASSERT_NE(neu, nullptr);
    EXPECT_TRUE(u.Meldung.Texte.isEmpty()) << u.Meldung.Texte.join(u'|').toStdString();
    const clsPageSetup& s = neu->PageSetup();
    EXPECT_TRUE(s.EigeneRaender());
    // The margins come back in millimetres, and the derived page margins match the source.
    EXPECT_EQ(s.EigeneRaenderMm(), QMarginsF(20, 15, 12.5, 15));
    EXPECT_EQ(s.LeftMargin(), d.PageSetup().LeftMargin());
    EXPECT_EQ(s.BottomMargin(), d.PageSetup().BottomMargin());
    EXPECT_EQ(s.Ueberlappung(), 12);
    EXPECT_FALSE(neu->Geaendert());
}
