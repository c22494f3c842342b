// The delimited text exports, read back through the imports.

#include "import/Importumgebung.h"
#include "document/Modellzugang.h"

#include "core/clsOptions.h"
#include "flags/clsFahnen.h"
#include "import/Feldregeln.h"
#include "import/Textquelle.h"
#include "output/Textexport.h"

#include <cmath>

namespace {

// Reads an exported file back as lines: the bytes go through AusWindows1252 and are split at CRLF.
// A file that cannot be opened gives an empty list, so the size checks that follow fail instead of
// the test crashing.
QStringList ExportZeilen(const QString& datei)
{
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString text = AusWindows1252(f.readAll());
    // Every export ends its last line with CRLF. Splitting therefore leaves one empty element at
    // the end, which the next lines remove; an empty file gives an empty list after that removal.
    EXPECT_TRUE(text.endsWith(QStringLiteral("\r\n")));
    QStringList zeilen = text.split(QStringLiteral("\r\n"));
    zeilen.removeLast();
    return zeilen;
}

// The territory text and colour of every code of the test map.
QStringList Zuordnung(const clsDokument& dok)
{
    // A fingerprint of the territory assignment, compared before and after an import. Each entry
    // reads like "1-1067:Nord:<colour>", and a code that belongs to no territory reads "-" with
    // colour 0.
    QStringList ergebnis;
    const struct
    {
        int land;
        // Seven codes across countries 1 and 2, including 41516 in both countries, so a mix-up
        // between countries shows.
        int32_t plz;
    } codes[] = {{1, 1067}, {1, 41515}, {1, 41516}, {1, 41517}, {1, 42000}, {2, 1010}, {2, 41516}};
    for (const auto& c : codes) {
        // Gebgruppe gives the territory number of a code; ItemNr returns null when there is none,
        // which the "-" branch covers.
        const clsGebiet* g = dok.Gebiete().ItemNr(dok.Gebiete().Gebgruppe(c.plz, c.land));
        ergebnis << QStringLiteral("%1-%2:%3:%4")
                        .arg(c.land)
                        .arg(c.plz)
                        .arg(g ? g->Text() : QStringLiteral("-"))
                        .arg(g ? g->Color() : 0u);
    }
    return ergebnis;
}

} // namespace

TEST(Textexport, ZahlenUndPostleitzahlenInDerSchreibweiseDerListen)
{
    Importumgebung u;
    // The base map writes the hundred 41500 of Austria with letters.
    u.App->Grundkarte().SetzePLZText(2, 41500, QStringLiteral("W-415XX"));
    // Country 1 pads to five digits. Country 2 takes its spelling from the base-map text set just
    // above, so 41516 reads "W-41516".
    EXPECT_EQ(PLZNotation(*u.Dok, 1, 1067), QStringLiteral("01067"));
    EXPECT_EQ(PLZNotation(*u.Dok, 1, 41516), QStringLiteral("41516"));
    EXPECT_EQ(PLZNotation(*u.Dok, 2, 41516), QStringLiteral("W-41516"));

    // The separator decides the decimal mark: with ";" or tab a comma is used. With "," a point is
    // used, and 1.234 is expected as "1.2340" while 12.5 stays "12.5". Very small values such as
    // 1e-7 are written in exponent form.
    const struct
    {
        double wert;
        const char* trenn;
        const char* text;
    } faelle[] = {
        {1234.5, ";", "1234,5"}, {45000, ";", "45000"}, {1.234, ";", "1,234"},
        {0.75, ";", "0,75"},     {-2.5, "\t", "-2,5"},  {1.234, ",", "1.2340"},
        {12.5, ",", "12.5"},     {0, ";", "0"},         {1e-7, ";", "1e-07"},
    };
    for (const auto& f : faelle) {
        const QString text = ExportZahl(f.wert, QString::fromLatin1(f.trenn));
        EXPECT_EQ(text, QString::fromLatin1(f.text)) << f.wert;
        // The import reads every one back as the same number.
        double gelesen = -99;
        EXPECT_TRUE(ImportZahl(text, gelesen)) << text.toStdString();
        EXPECT_DOUBLE_EQ(gelesen, f.wert) << text.toStdString();
    }
}

TEST(Textexport, WerteZurueckGelesenGleich)
{
    // A fresh Importumgebung for each separator, so nothing carries over from the previous pass.
    for (const QString& trenn : {QStringLiteral(";"), QStringLiteral(","), QStringLiteral("\t")}) {
        Importumgebung u;
        u.App->Options().Trennzeichen = trenn;
        const QString datei = u.Pfad(QStringLiteral("werte.txt"));
        // An empty data set: the heading alone.
        ASSERT_TRUE(ExportDaten(*u.Dok, datei));
        // Only the heading, joined by the separator from the options.
        EXPECT_EQ(ExportZeilen(datei), QStringList{QStringLiteral("PLZ") + trenn + QStringLiteral("Wert")});

        const struct
        {
            int land;
            int32_t plz;
            double wert;
        } werte[] = {{1, 1067, 1.234}, {1, 41515, 45000}, {1, 41516, -0.5}, {2, 1010, 1234567.25}, {2, 41516, 3}};
        for (const auto& w : werte)
            Modellzugang(*u.Dok).Daten().SetzeZelle(w.land, w.plz, w.wert, 1);
        ASSERT_TRUE(ExportDaten(*u.Dok, datei));
        const QStringList zeilen = ExportZeilen(datei);
        // The heading plus one line per value.
        ASSERT_EQ(zeilen.size(), 6);
        // Country 1 gets the prefix "D-" and country 2 "A-", and codes are padded to five digits.
        // 1.234 follows the separator rule from the test above.
        EXPECT_TRUE(zeilen.contains(QStringLiteral("D-01067") + trenn + (trenn == "," ? "1.2340" : "1,234")))
            << zeilen.join(u'|').toStdString();
        EXPECT_TRUE(zeilen.contains(QStringLiteral("A-01010") + trenn + (trenn == "," ? "1234567.25" : "1234567,25")));
        // The first status text names the export, and the last one clears the status line.
        EXPECT_EQ(u.Status.value(0), QStringLiteral("Daten exportieren..."));
        EXPECT_EQ(u.Status.last(), QString());

        // The data is cleared first, so the five values counted afterwards can only come from the
        // file. The file is read with the code in field 1 and the value in field 2.
        Modellzugang(*u.Dok).Daten().Clear(&Modellzugang(*u.Dok).Gebiete());
        const ImportErgebnis e = DatenEinlesenText(*u.Dok, datei, trenn, 1, 2, u.Meldung, true);
        ASSERT_TRUE(e.Erfolg) << u.Meldung.Texte.join(u'\n').toStdString();
        EXPECT_EQ(u.Dok->Daten().Count(), 5);
        for (const auto& w : werte)
            EXPECT_DOUBLE_EQ(u.Wert(w.land, w.plz), w.wert) << trenn.toStdString() << " " << w.plz;
    }
}

TEST(Textexport, FahnenZurueckGelesenGleich)
{
    Importumgebung u;
    clsFahnen& fahnen = Modellzugang(*u.Dok).Fahnen();
    // Colour is stored with red in the low byte and written as #RRGGBB: 0x00FFFF becomes "#FFFF00"
    // and 0x0000FF becomes "#FF0000". Alignment 0 is "Links", 2 is "Rechts" and 7 is "Zentriert".
    fahnen.Add(41516, 1, 0, 0, QStringLiteral("Müller\r\nNeuss"), 0x00FFFF, 2, false, QString(),
               QStringLiteral("Stern"), QString());
    fahnen.Add(1067, 1, 0, 0, QStringLiteral("Dresden"), 0x0000FF, 0, false, QString(), QString(), QString());
    fahnen.Add(1010, 2, 0, 0, QStringLiteral("Wien"), 0xFF0000, 1, false, QString(), QStringLiteral("Kreis"),
               QString());
    // The last argument is written after "<Memo/>" in the same field, and each CRLF in either text
    // becomes "<br/>".
    fahnen.Add(41517, 1, 0, 0, QStringLiteral("A\r\nB"), 0x00FF00, 7, false, QString(), QString(),
               QStringLiteral("C\r\nD"));
    const QString datei = u.Pfad(QStringLiteral("fahnen.csv"));
    ASSERT_TRUE(ExportFahnen(*u.Dok, datei));
    const QStringList zeilen = ExportZeilen(datei);
    // The heading plus the four flags.
    ASSERT_EQ(zeilen.size(), 5);
    EXPECT_EQ(zeilen[0], QStringLiteral("PLZ;Bezeichnung;Farbe;Ausrichtung;Symbol"));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("D-41517;A<br/>B<Memo/>C<br/>D;#00FF00;Zentriert;")))
        << zeilen.join(u'|').toStdString();
    EXPECT_TRUE(zeilen.contains(QStringLiteral("D-41516;Müller<br/>Neuss;#FFFF00;Rechts;Stern")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("D-01067;Dresden;#FF0000;Links;")));

    // A snapshot of the fields the round trip has to keep, compared as a whole.
    struct Stand
    {
        QString text;
        uint32_t farbe;
        int ausrichtung;
        QString symbol;
        bool operator==(const Stand&) const = default;
    };
    // The key is country and code. Alignment 7 is folded into 1 and an empty symbol into "-",
    // matching the default symbol given to the import below.
    auto stand = [&] {
        std::map<QString, Stand> s;
        for (int i = 1; i <= fahnen.Count(); ++i) {
            const Fahne& f = fahnen.Item(i);
            s[QStringLiteral("%1-%2").arg(f.karteidx).arg(f.PLZ)] = {
                f.Bezeichnung, f.Farbe, f.Ausrichtung == 7 ? 1 : f.Ausrichtung,
                f.SYMBOL.isEmpty() ? QStringLiteral("-") : f.SYMBOL};
        }
        return s;
    };
    const auto vorher = stand();

    {
        // The export's column order: code, text, colour, alignment and symbol in fields 1 to 5,
        // with a heading line.
        clsDokument::Fahnenverknuepfung fahnenlink = u.Dok->FahnenAkt();
        fahnenlink.Dateiname = datei;
        fahnenlink.Ueberschriften = true;
        fahnenlink.PLZFeld = 1;
        fahnenlink.BezeichnungFeld = 2;
        fahnenlink.FarbeFeld = 3;
        fahnenlink.AusrichtungFeld = 4;
        fahnenlink.SymbolFeld = 5;
        fahnenlink.Symbol = QStringLiteral("-"); // an empty symbol field keeps the default
        Modellzugang(*u.Dok).FahnenAktSetzen(fahnenlink);
    }
    const ImportErgebnis e = FahnenEinlesenText(*u.Dok, u.Meldung, true);
    ASSERT_TRUE(e.Erfolg) << u.Meldung.Texte.join(u'\n').toStdString();
    // All four flags are taken over, none is skipped.
    EXPECT_EQ(e.Uebernommen, 4);
    EXPECT_TRUE(stand() == vorher);
}

TEST(Textexport, GebieteZurueckGelesenGleich)
{
    Importumgebung u;
    clsGebiete& g = Modellzugang(*u.Dok).Gebiete();
    // A CRLF in the name must come out as "<br/>" in the export's territory line.
    g.ItemNr(2)->SetText(QStringLiteral("Süd\r\nMitte"));
    // Code 1067 of country 1 is moved to territory 2, so the export has a one-code range to write.
    u.Bereich(1067, 1067, 1, 2);
    const QStringList vorher = Zuordnung(*u.Dok);

    const QString datei = u.Pfad(QStringLiteral("gebiete.txt"));
    ASSERT_TRUE(ExportGebiete(*u.Dok, datei));
    const QStringList zeilen = ExportZeilen(datei);
    // The heading, at least the two range lines below, and the two territory lines.
    ASSERT_GE(zeilen.size(), 4);
    EXPECT_EQ(zeilen[0], QStringLiteral("Gebiet;PLZ-von;PLZ-bis;Land"));
    // A range bound is the plain number: 1067, not 01067.
    EXPECT_TRUE(zeilen.contains(QStringLiteral("2;1067;1067;D"))) << zeilen.join(u'|').toStdString();
    // All of country 2 belongs to territory 2 as one range from 0 to 99999.
    EXPECT_TRUE(zeilen.contains(QStringLiteral("2;0;99999;A")));
    // The file ends with one line per territory: name, number, colour and the word "Gebiet".
    EXPECT_EQ(zeilen.mid(zeilen.size() - 2),
              (QStringList{QStringLiteral("Nord;1;#FF0000;Gebiet"), QStringLiteral("Süd<br/>Mitte;2;#00FF00;Gebiet")}));

    // The territory import gives every code the same territory text and colour.
    const ImportErgebnis e = GebietsbereicheEinlesen(*u.Dok, u.Meldung, datei);
    ASSERT_TRUE(e.Erfolg) << u.Meldung.Texte.join(u'\n').toStdString();
    EXPECT_EQ(Zuordnung(*u.Dok), vorher);
}

TEST(Textexport, PostleitzahlenlisteNachGebietUndSpalten)
{
    Importumgebung u;
    Modellzugang(*u.Dok).Daten().SetzeZelle(1, 41516, 2.5, 1);
    const QString datei = u.Pfad(QStringLiteral("liste.txt"));

    // Every territory, all columns: areas of no territory (CH) are left out,
    // sorted by country, then code; an area without value gives 0.
    ASSERT_TRUE(PLZExport(*u.Dok, datei, PLZExportAuswahl{}));
    // Country 1 sorts before country 2 here, and only 41516 in country 1 has a value.
    EXPECT_EQ(ExportZeilen(datei), (QStringList{
                                       "Land;PLZ;Ort;PLZ-Bereich;PLZ-Daten",
                                       "D;01067;Ort;Nord;0",
                                       "D;41515;Ort;Nord;0",
                                       "D;41516;Ort;Süd;2,5",
                                       "D;41517;Ort;Süd;0",
                                       "D;42000;Ort;Süd;0",
                                       "A;01010;Ort;Süd;0",
                                       "A;41516;Ort;Süd;0",
                                   }));
    EXPECT_EQ(u.Status.value(0), QStringLiteral("Postleitzahlenliste exportieren..."));

    // One territory, no extra column, another separator.
    u.App->Options().Trennzeichen = QStringLiteral("\t");
    // GebAuswahl 1 keeps only the codes of territory 1. The three flags drop the place, territory
    // and data columns, which leaves country and code.
    PLZExportAuswahl nord;
    nord.GebAuswahl = 1;
    nord.Bezeichnung = nord.Gebiet = nord.PLZDaten = false;
    ASSERT_TRUE(PLZExport(*u.Dok, datei, nord));
    EXPECT_EQ(ExportZeilen(datei), (QStringList{"Land\tPLZ", "D\t01067", "D\t41515"}));
}

TEST(Textexport, SchreibfehlerWirdGemeldet)
{
    Importumgebung u;
    // A folder cannot be written as a file.
    const QString ordner = u.Ordner.path();
    // Each case pairs one export with the first part of its error message.
    const struct
    {
        std::function<bool()> exportieren;
        const char* text;
    } faelle[] = {
        {[&] { return ExportDaten(*u.Dok, ordner); }, "Fehler beim Exportieren der Daten."},
        {[&] { return ExportFahnen(*u.Dok, ordner); }, "Fehler beim Exportieren der Fahnen."},
        {[&] { return ExportGebiete(*u.Dok, ordner); }, "Fehler beim Exportieren der PLZ-Bereiche."},
        {[&] { return PLZExport(*u.Dok, ordner, {}); }, "Fehler beim Exportieren der Postleitzahlenliste."},
    };
    for (const auto& f : faelle) {
        // Cleared for each case, so the count of one proves that each failure reports exactly
        // once.
        u.Meldung.Texte.clear();
        EXPECT_FALSE(f.exportieren());
        ASSERT_EQ(u.Meldung.Texte.size(), 1);
        // The message, an empty line, and the folder path in quotes.
        EXPECT_EQ(u.Meldung.Texte[0], QString::fromUtf8(f.text) + QStringLiteral("\r\n\r\n\"") + ordner
                                          + QStringLiteral("\" ist ein Ordner und wird nicht ersetzt."));
    }
}

TEST(Textexport, TrennzeichenUndAnfuehrungszeichenInTextenKommenZurueck)
{
    // Both texts hold all three separators and quotes, so whichever separator is active, the
    // fields must be quoted.
    const QString flagge = QStringLiteral("Meier; Filiale Nord, \"am Markt\"");
    const QString gebiet = QStringLiteral("Süd; Mitte, \"Kern\"");
    for (const QString& trenn : {QStringLiteral(";"), QStringLiteral(","), QStringLiteral("\t")}) {
        SCOPED_TRACE(trenn.toStdString());
        Importumgebung u;
        u.App->Options().Trennzeichen = trenn;
        Modellzugang(*u.Dok).Fahnen().Add(41516, 1, 0, 0, flagge, 0xFF, 0, false, QString(), QString(), QString());
        // A tab and a lone quote, which a reader that does not handle quoting would split or leave
        // open.
        Modellzugang(*u.Dok).Fahnen().Add(1010, 2, 0, 0, QStringLiteral("Tab\tund \"Ende"), 0xFF, 0, false, QString(),
                                          QString(), QString());
        clsGebiete& g = Modellzugang(*u.Dok).Gebiete();
        g.ItemNr(2)->SetText(gebiet);

        // Flags: the texts come back whole through the flag import.
        const QString fahnen = u.Pfad(QStringLiteral("fahnen.csv"));
        ASSERT_TRUE(ExportFahnen(*u.Dok, fahnen));
        {
            // Only code, text and colour are read, with this pass's separator.
            clsDokument::Fahnenverknuepfung fahnenlink = u.Dok->FahnenAkt();
            fahnenlink.Dateiname = fahnen;
            fahnenlink.Trennzeichen = trenn;
            fahnenlink.Ueberschriften = true;
            fahnenlink.PLZFeld = 1;
            fahnenlink.BezeichnungFeld = 2;
            fahnenlink.FarbeFeld = 3;
            Modellzugang(*u.Dok).FahnenAktSetzen(fahnenlink);
        }
        ASSERT_TRUE(FahnenEinlesenText(*u.Dok, u.Meldung, true).Erfolg) << u.Meldung.Texte.join(u'\n').toStdString();
        // After the import the document holds exactly the two exported flags.
        ASSERT_EQ(u.Dok->Fahnen().Count(), 2);
        QStringList texte{u.Dok->Fahnen().Item(1).Bezeichnung, u.Dok->Fahnen().Item(2).Bezeichnung};
        // Sorted because the order of the flags after the import is not relied on.
        texte.sort();
        EXPECT_EQ(texte, (QStringList{flagge, QStringLiteral("Tab\tund \"Ende")}));
        // Both flags have colour 0xFF, so either one may be first.
        EXPECT_EQ(u.Dok->Fahnen().Item(1).Farbe, 0xFFu);

        // The postal-code list: the territory text is one field.
        const QString liste = u.Pfad(QStringLiteral("liste.txt"));
        ASSERT_TRUE(PLZExport(*u.Dok, liste, {}));
        const QStringList zeilen = ExportZeilen(liste);
        ASSERT_GE(zeilen.size(), 4);
        EXPECT_EQ(FelderTeilen(zeilen[3], trenn[0]), (QStringList{QStringLiteral("D"), QStringLiteral("41516"),
                                                                  QStringLiteral("Ort"), gebiet, QStringLiteral("0")}));

        // Territories: the names come back through the territory import.
        const QStringList vorher = Zuordnung(*u.Dok);
        const QString gebiete = u.Pfad(QStringLiteral("gebiete.txt"));
        ASSERT_TRUE(ExportGebiete(*u.Dok, gebiete));
        {
            // The import takes its file name from the link, and its field layout from the
            // territory settings set next.
            clsDokument::Gebieteverknuepfung gebietelink = u.Dok->GebieteAkt();
            gebietelink.Dateiname = gebiete;
            Modellzugang(*u.Dok).GebieteAktSetzen(gebietelink);
        }
        g.SetTrennzeichen(trenn);
        g.SetSpaltenueberschriften(true);
        // Fields 1 to 4 follow the export's heading "Gebiet;PLZ-von;PLZ-bis;Land".
        g.SetGebietFeld(1);
        g.SetPLZFeld(2);
        g.SetPLZFeld2(3);
        g.SetLandFeld(4);
        ASSERT_TRUE(GebieteEinlesenText(*u.Dok, u.Meldung).Erfolg) << u.Meldung.Texte.join(u'\n').toStdString();
        EXPECT_EQ(Zuordnung(*u.Dok), vorher);
    }
}

TEST(Textexport, ZeichenAusserhalbDerCodepageMachenDieDateiZuUtf8)
{
    Importumgebung u;
    const QString datei = u.Pfad(QStringLiteral("fahnen.csv"));
    auto lesen = [&] {
        QFile f(datei);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    // Text the code page holds: Windows-1252 without a mark, as before.
    Modellzugang(*u.Dok).Fahnen().Add(41516, 1, 0, 0, QStringLiteral("Müller €"), 0xFF, 0, false, QString(), QString(),
                                      QString());
    ASSERT_TRUE(ExportFahnen(*u.Dok, datei));
    // In Windows-1252, ü is the byte 0xFC and € is 0x80.
    EXPECT_TRUE(lesen().contains("D-41516;M\xFCller \x80;"));

    // An emoji: the whole file as UTF-8 with a byte-order mark, nothing turned into "?".
    const QString rakete = QStringLiteral("Filiale \U0001F680 Nord");
    Modellzugang(*u.Dok).Fahnen().Add(1067, 1, 0, 0, rakete, 0xFF, 0, false, QString(), QString(), QString());
    ASSERT_TRUE(ExportFahnen(*u.Dok, datei));
    const QByteArray bytes = lesen();
    // The byte-order mark comes straight before the heading.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"
                                 "PLZ;Bezeichnung"))
        << bytes.left(20).toHex().toStdString();
    // The flag that fit the code page before is now written as UTF-8 as well.
    EXPECT_TRUE(bytes.contains(QStringLiteral("D-41516;Müller €;").toUtf8()));
    EXPECT_FALSE(bytes.contains('?'));

    {
        // Only code and text are needed to check that the texts come back.
        clsDokument::Fahnenverknuepfung fahnenlink = u.Dok->FahnenAkt();
        fahnenlink.Dateiname = datei;
        fahnenlink.Ueberschriften = true;
        fahnenlink.PLZFeld = 1;
        fahnenlink.BezeichnungFeld = 2;
        Modellzugang(*u.Dok).FahnenAktSetzen(fahnenlink);
    }
    ASSERT_TRUE(FahnenEinlesenText(*u.Dok, u.Meldung, true).Erfolg) << u.Meldung.Texte.join(u'\n').toStdString();
    ASSERT_EQ(u.Dok->Fahnen().Count(), 2);
    QStringList texte{u.Dok->Fahnen().Item(1).Bezeichnung, u.Dok->Fahnen().Item(2).Bezeichnung};
    texte.sort();
    // Both texts come back unchanged, the emoji included.
    EXPECT_EQ(texte, (QStringList{rakete, QStringLiteral("Müller €")}));
}
