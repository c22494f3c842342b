// Values per postal code from delimited text files.

#include "Importumgebung.h"
#include "document/Modellzugang.h"

#include "data/clsDaten.h"

#include "import/Textquelle.h"

#include <QLocale>
#include <QStringEncoder>

namespace {

// Sets the data link as the import wizard does, then reads it.
ImportErgebnis Lesen(Importumgebung& u, const QString& datei, int spPLZ, int spWert, const QString& trenn = ";",
                     bool ersetzen = false)
{
    // The argument order differs from Lesen's: the separator comes before the columns. Columns
    // count from 1, and a value column of 0 means none. With ersetzen false the values add to the
    // cells already in the document.
    return DatenEinlesenText(*u.Dok, datei, trenn, spPLZ, spWert, u.Meldung, ersetzen);
}

} // namespace

TEST(DatenImport, FeldregelnFuerPostleitzahlUndWert)
{
    Importumgebung u;
    {
        // The link is copied, changed and written back through Modellzugang; with
        // Spaltenueberschriften the first line is a header and is not counted.
        clsDaten::Datenverknuepfung link = u.Dok->Daten().Verknuepfung();
        link.Spaltenueberschriften = true;
        Modellzugang(*u.Dok).Daten().VerknuepfungSetzen(link);
    }
    const QString datei = u.Textdatei(QStringLiteral("werte.csv"), {
                                                                       "PLZ;Umsatz;Name",
                                                                       "41516;10;a",
                                                                       "41516;2,5;b",
                                                                       "41517;12%;c",
                                                                       "42000;abc;d",
                                                                       "D-1067;3",
                                                                       "A-41516;7",
                                                                       "41515",
                                                                       "123456;9",
                                                                       "XX-41516;9",
                                                                       ";5",
                                                                       "CH-08001;4",
                                                                   });
    // Postal codes in column 1, values in column 2.
    const ImportErgebnis e = Lesen(u, datei, 1, 2);
    ASSERT_TRUE(e.Erfolg) << u.Meldung.Texte.join(u'\n').toStdString();
    // Skipped rows raise no error message, so Texte stays empty.
    EXPECT_TRUE(u.Meldung.Texte.isEmpty());
    // 11 lines after the header.
    EXPECT_EQ(e.Zeilen, 11);
    // Taken: the two 41516 lines, 41517, 42000, D-1067, A-41516, 41515 and CH-08001, which makes
    // 8. Skipped: 123456 (six digits), XX-41516 (unknown prefix) and ;5 (no code), which makes 3.
    EXPECT_EQ(e.Uebernommen, 8);
    EXPECT_EQ(e.Uebersprungen, 3);

    struct Zelle
    {
        int land;
        int32_t plz;
        double wert;
        int32_t anzahl;
    };
    const Zelle erwartet[] = {
        {1, 41516, 12.5, 2}, // two lines summed, decimal comma
        {1, 41517, 12, 1},   // trailing "%"
        {1, 42000, 0, 1},    // letters count 0 but the record counts
        {1, 1067, 3, 1},     // country prefix, four digits
        {2, 41516, 7, 1},    // other country, same number
        {1, 41515, 1, 1},    // no value field: counts 1
        {3, 8001, 4, 1},     // off the document's map, kept
    };
    for (const Zelle& z : erwartet) {
        EXPECT_DOUBLE_EQ(u.Wert(z.land, z.plz), z.wert) << z.land << "-" << z.plz;
        EXPECT_EQ(u.Anzahl(z.land, z.plz), z.anzahl) << z.land << "-" << z.plz;
    }
    // Seven distinct cells, because the two D-41516 lines share one cell and A-41516 has its own.
    EXPECT_EQ(u.Dok->Daten().Count(), 7);

    // Territory sums: codes off the map go to the no-territory entry.
    const clsGebiete& g = u.Dok->Gebiete();
    // Nord covers D up to 41515: 1067 (3) and 41515 (1) give 4 in 2 records.
    EXPECT_DOUBLE_EQ(g.ItemNr(1)->Wert(), 4);
    EXPECT_EQ(g.ItemNr(1)->Anzahl(), 2);
    // Süd covers D from 41516 and all of A: 12.5 + 12 + 0 + 7 = 31.5 in 2 + 1 + 1 + 1 = 5 records.
    EXPECT_DOUBLE_EQ(g.ItemNr(2)->Wert(), 31.5);
    EXPECT_EQ(g.ItemNr(2)->Anzahl(), 5);
    // Entry 0 takes CH-08001, because CH is not on the document's map.
    EXPECT_DOUBLE_EQ(g.ItemNr(0)->Wert(), 4);

    EXPECT_DOUBLE_EQ(u.Dok->Daten().DMax(), 31.5); // colours recomputed per territory
    // A successful read marks the document changed and records the file as its data source.
    EXPECT_TRUE(u.Dok->Geaendert());
    EXPECT_EQ(u.Dok->Daten().Dateiname(), datei);
    // The Wait signal first shows the progress text and ends with an empty string.
    EXPECT_EQ(u.Status.value(0), QStringLiteral("Daten übertragen..."));
    EXPECT_EQ(u.Status.last(), QString());
}

TEST(DatenImport, ZahlenWieEinDeutscherSieSchreibt)
{
    // A German spreadsheet's CSV export writes thousands with "."; a lone
    // "." before other than three digits stays a decimal point.
    struct Fall
    {
        const char* feld;
        double wert;
    };
    // For example 45.000 → 45000, 1.234,5 → 1234.5 with the comma as decimal, 12.5 → 12.5 and 0.75
    // → 0.75; currency, percent and sign around the number are handled.
    const Fall faelle[] = {
        {"45.000", 45000}, {"1.234 €", 1234}, {"\"1.234.567\"", 1234567}, {"-1.500,25 €", -1500.25}, {"12.5", 12.5},
        {"0.75", 0.75},    {"0.750", 0.75},   {"1.234,5", 1234.5},        {"+2.000%", 2000},         {"1,5", 1.5},
        {"7", 7},
    };
    Importumgebung u;
    // The codes 41600 to 41610 are not on the map; with correction on they would be moved onto
    // neighbouring codes, and the values could not be read back per code.
    Modellzugang(*u.Dok).Daten().KorrekturSetzen(false);
    QStringList zeilen;
    int32_t plz = 41600;
    for (const Fall& f : faelle)
        zeilen << QStringLiteral("%1;%2").arg(plz++).arg(QString::fromUtf8(f.feld));
    const ImportErgebnis e = Lesen(u, u.Textdatei(QStringLiteral("deutsch.csv"), zeilen), 1, 2);
    ASSERT_TRUE(e.Erfolg) << u.Meldung.Texte.join(u'\n').toStdString();
    plz = 41600;
    // Read back in the same order as written.
    for (const Fall& f : faelle)
        EXPECT_DOUBLE_EQ(u.Wert(1, plz++), f.wert) << f.feld;
}

TEST(DatenImport, OhneWertespalteZaehltJedeZeileUndHinzufuegenSummiert)
{
    Importumgebung u;
    // No value column is read, so the names in column 2 are ignored.
    const QString datei = u.Textdatei(QStringLiteral("kunden.txt"), {"41516;Meier", "41516;Schulz", "41517;Wolf"});
    // With value column 0 each row counts 1, so 41516 gets 2 from its two lines.
    ASSERT_TRUE(Lesen(u, datei, 1, 0).Erfolg);
    EXPECT_DOUBLE_EQ(u.Wert(1, 41516), 2);
    EXPECT_EQ(u.Anzahl(1, 41516), 2);

    // A second import adds to the cells; replacing drops the old values first.
    ASSERT_TRUE(Lesen(u, datei, 1, 0).Erfolg);
    EXPECT_DOUBLE_EQ(u.Wert(1, 41516), 4);
    EXPECT_EQ(u.Anzahl(1, 41517), 2);
    // Replacing drops the old cells first, leaving 41516 at 2 and 41517 at 1, two cells in all.
    ASSERT_TRUE(Lesen(u, datei, 1, 0, ";", true).Erfolg);
    EXPECT_DOUBLE_EQ(u.Wert(1, 41516), 2);
    EXPECT_EQ(u.Dok->Daten().Count(), 2);
    // Süd sums 2 + 1 = 3 after the replacement.
    EXPECT_DOUBLE_EQ(u.Dok->Gebiete().ItemNr(2)->Wert(), 3);
}

TEST(DatenImport, TabulatorAnfuehrungszeichenUndByteOrderMark)
{
    Importumgebung u;
    // UTF-8 with a byte order mark, tab-separated, every field quoted; the semicolon inside the
    // quoted third field must not split it.
    const QString datei = u.Datei(QStringLiteral("tab.txt"),
                                  QByteArray("\xEF\xBB\xBF")
                                      + QStringLiteral("\"41516\"\t\"1.234,5\"\t\"Meier; Söhne\"\n"
                                                       "\"41517\"\t\"Müller\"\t\"x\"\n")
                                            .toUtf8());
    ASSERT_TRUE(Lesen(u, datei, 1, 2, QStringLiteral("\t")).Erfolg);
    // The quotes are stripped and the German number is read: 1.234,5 → 1234.5.
    EXPECT_DOUBLE_EQ(u.Wert(1, 41516), 1234.5);
    // Müller is not a number: the value is 0, but the record counts.
    EXPECT_DOUBLE_EQ(u.Wert(1, 41517), 0);
    EXPECT_EQ(u.Anzahl(1, 41517), 1);
    // The separator used is stored on the data set.
    EXPECT_EQ(u.Dok->Daten().Trennzeichen(), QStringLiteral("\t"));
}

TEST(DatenImport, GebietsnamenInJederKodierung)
{
    Importumgebung u;
    // Territory 1 gets a name of two parts joined by #; the lines below match it both as Nord and
    // as mühle, the latter in lower case.
    Modellzugang(*u.Dok).Gebiete().ItemNr(1)->SetText(QStringLiteral("Nord#Mühle"));
    {
        clsDaten::Datenverknuepfung link = u.Dok->Daten().Verknuepfung();
        // The first column is read as territory names instead of postal codes.
        link.PLZAusGebiet = true;
        Modellzugang(*u.Dok).Daten().VerknuepfungSetzen(link);
    }
    const QString text = QStringLiteral("Süd;5\nmühle;2\nUnbekannt;9\nNord;1");
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    // The same text as Windows-1252 with CR LF, UTF-8 with and without a byte order mark, and
    // UTF-16LE with a byte order mark; each must be decoded alike.
    const QByteArray varianten[] = {
        NachWindows1252(QString(text).replace(u'\n', QStringLiteral("\r\n"))),
        QByteArray("\xEF\xBB\xBF") + text.toUtf8(),
        text.toUtf8(),
        utf16(text),
    };
    int n = 0;
    for (const QByteArray& bytes : varianten) {
        // The cells are cleared before each variant so the sums do not build up.
        Modellzugang(*u.Dok).Daten().Clear(&Modellzugang(*u.Dok).Gebiete());
        const ImportErgebnis e = Lesen(u, u.Datei(QStringLiteral("g%1.csv").arg(n), bytes), 1, 2);
        ASSERT_TRUE(e.Erfolg) << "Variante " << n;
        // A territory's name stands for its first postal code on the map.
        EXPECT_DOUBLE_EQ(u.Wert(1, 41516), 5) << "Variante " << n;
        // Nord's first code is 01067, and both mühle (2) and Nord (1) land there: 3.
        EXPECT_DOUBLE_EQ(u.Wert(1, 1067), 3) << "Variante " << n;
        // Only Unbekannt matches no territory.
        EXPECT_EQ(e.Uebersprungen, 1) << "Variante " << n;
        ++n;
    }
}

TEST(DatenImport, AutokorrekturUnbekannterPostleitzahlen)
{
    Importumgebung u;
    const QString datei = u.Textdatei(QStringLiteral("k.csv"), {"41519;1", "41999;2", "42005;4", "41516;8"});
    // Correction is on by default.
    ASSERT_TRUE(u.Dok->Daten().Korrektur());
    ImportErgebnis e = Lesen(u, datei, 1, 2);
    ASSERT_TRUE(e.Erfolg);
    // 41519 and 41999 lie between 41517 and 42000 of region 41: the smaller
    // neighbour; 42005 lies above the last code of its country.
    EXPECT_DOUBLE_EQ(u.Wert(1, 41517), 3);
    // 42005 lies past 42000, the last D code, and goes there.
    EXPECT_DOUBLE_EQ(u.Wert(1, 42000), 4);
    // Nothing stays at a corrected code.
    EXPECT_EQ(u.Anzahl(1, 41519), 0);
    // Three rows moved; 41516 exists on the map and is not counted.
    EXPECT_EQ(e.Korrigiert, 3);

    Modellzugang(*u.Dok).Daten().Clear(&Modellzugang(*u.Dok).Gebiete());
    // Cleared and with correction off, the same file now keeps each value at its own code, even
    // off the map.
    Modellzugang(*u.Dok).Daten().KorrekturSetzen(false);
    e = Lesen(u, datei, 1, 2);
    ASSERT_TRUE(e.Erfolg);
    EXPECT_DOUBLE_EQ(u.Wert(1, 41519), 1);
    EXPECT_DOUBLE_EQ(u.Wert(1, 42005), 4);
    EXPECT_EQ(e.Korrigiert, 0);
}

TEST(DatenImport, UnbrauchbareQuellenLassenDieDatenUnveraendert)
{
    struct Fall
    {
        const char* name;
        QByteArray inhalt; // empty name: no file at all
        int spPLZ;
        QString trenn;
        bool ueberschriften;
        const char* meldung;
    };
    QByteArray muell;
    // Filler bytes for the case that expects the not-a-text-file message.
    for (int i = 0; i < 3000; ++i)
        muell += static_cast<char>((i * 7919) % 256);
    // Each case must fail with one message that starts with "Fehler: ", contains its own phrase
    // and ends with the fixed closing sentence. spalte.csv asks for column 5 of two; tab.csv is
    // split by ; so the whole line is one field; keine.csv gives postal column 0.
    const Fall faelle[] = {
        {"", {}, 1, ";", false, "nicht gefunden"},
        {"leer.csv", {}, 1, ";", false, "enthält keine Daten"},
        {"kopf.csv", "PLZ;Wert\r\n", 1, ";", true, "enthält keine Daten"},
        {"muell.csv", muell, 1, ";", false, "keine Textdatei"},
        {"spalte.csv", "41516;12\r\n41517;3\r\n", 5, ";", false, "keine gültige Postleitzahl"},
        {"tab.csv", "41516\t12\r\n41517\t3\r\n", 1, ";", false, "keine gültige Postleitzahl"},
        {"keine.csv", "41516;12\r\n", 0, ";", false, "keine Spalte"},
        // A value column without a single number: the wrong column, named.
        {"text.csv", "PLZ;Umsatz\r\n41516;abc\r\n41517;n/a\r\n", 1, ";", true,
         "In der Wertespalte \"Umsatz\" (Spalte 2) der Datei"},
        {"ohnekopf.csv", "41516;abc\r\n41517;\r\n", 1, ";", false, "In der Wertespalte Spalte 2 der Datei"},
    };
    for (const Fall& f : faelle) {
        // A fresh environment per case, so the messages and cells of one case do not reach the
        // next.
        Importumgebung u;
        // A known cell (99 in 3 records) that a successful replace would drop; it must survive
        // every failure.
        Modellzugang(*u.Dok).Daten().SetzeZelle(1, 41515, 99, 3);
        {
            clsDaten::Datenverknuepfung link = u.Dok->Daten().Verknuepfung();
            link.Spaltenueberschriften = f.ueberschriften;
            Modellzugang(*u.Dok).Daten().VerknuepfungSetzen(link);
        }
        // An empty name stands for a path in the folder that is never written.
        const QString datei = *f.name ? u.Datei(QString::fromLatin1(f.name), f.inhalt)
                                      : u.Pfad(QStringLiteral("fehlt.csv"));
        // Read with replace on, so any partial success would wipe the preset cell.
        const ImportErgebnis e = Lesen(u, datei, f.spPLZ, 2, f.trenn, true);
        EXPECT_FALSE(e.Erfolg) << f.name;
        ASSERT_EQ(u.Meldung.Texte.size(), 1) << f.name;
        const QString text = u.Meldung.Texte[0];
        EXPECT_TRUE(text.startsWith(QStringLiteral("Fehler: "))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(f.meldung))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral("Die Daten konnten nicht eingelesen werden."))) << text.toStdString();
        EXPECT_DOUBLE_EQ(u.Wert(1, 41515), 99) << f.name;
        EXPECT_EQ(u.Dok->Daten().Count(), 1) << f.name;
        // The document is neither marked changed nor linked to the failed file.
        EXPECT_FALSE(u.Dok->Geaendert()) << f.name;
        EXPECT_EQ(u.Dok->Daten().Dateiname(), QString()) << f.name;
    }
}

TEST(DatenImport, GrosseDateien)
{
    Importumgebung u;
    // Preset cell, to check that both refusals keep the data.
    Modellzugang(*u.Dok).Daten().SetzeZelle(1, 41515, 99, 3);

    // 50 MB of binary data given as text: refused from its first bytes.
    QByteArray block(1024 * 1024, '\0');
    for (qsizetype i = 0; i < block.size(); ++i)
        block[i] = static_cast<char>((i * 2654435761u) >> 24);
    QFile muell(u.Pfad(QStringLiteral("muell.csv")));
    ASSERT_TRUE(muell.open(QIODevice::WriteOnly));
    for (int i = 0; i < 50; ++i)
        muell.write(block);
    muell.close();
    // Refused from its first bytes, so the 50 MB are not parsed.
    EXPECT_FALSE(Lesen(u, muell.fileName(), 1, 2, ";", true).Erfolg);
    EXPECT_TRUE(u.Meldung.Texte.value(0).contains(QStringLiteral("keine Textdatei")));

    // Beyond the limit of what is read at all (a sparse file, nothing written).
    QFile riesig(u.Pfad(QStringLiteral("riesig.csv")));
    ASSERT_TRUE(riesig.open(QIODevice::WriteOnly));
    // resize sets the length without writing data: one byte over Textleser::kHoechstgroesse.
    ASSERT_TRUE(riesig.resize(Textleser::kHoechstgroesse + 1));
    riesig.close();
    EXPECT_FALSE(Lesen(u, riesig.fileName(), 1, 2, ";", true).Erfolg);
    // The second message, because the environment still holds the first one from above.
    EXPECT_TRUE(u.Meldung.Texte.value(1).contains(QStringLiteral("zu groß"))) << u.Meldung.Texte.value(1).toStdString();
    EXPECT_DOUBLE_EQ(u.Wert(1, 41515), 99);

    // A file of several megabytes reads whole.
    QByteArray viele;
    // Odd i writes 41516 with 1,5 and even i writes 41517 with 2: 100000 lines each, so 41516 sums
    // to 150000.
    for (int i = 0; i < 200000; ++i)
        viele += i % 2 ? "41516;1,5;Kunde mit einem längeren Namen\r\n" : "41517;2;Kunde\r\n";
    // Replace is on, so the preset 99 at 41515 is dropped here.
    const ImportErgebnis e = Lesen(u, u.Datei(QStringLiteral("viele.csv"), viele), 1, 2, ";", true);
    ASSERT_TRUE(e.Erfolg);
    EXPECT_EQ(e.Zeilen, 200000);
    EXPECT_DOUBLE_EQ(u.Wert(1, 41516), 150000);
    EXPECT_EQ(u.Anzahl(1, 41517), 100000);
}

TEST(DatenImport, FortschrittAlleTausendZeilen)
{
    Importumgebung u;
    QStringList zeilen;
    // 2500 lines, odd i going to 41516, so 1250 each.
    for (int i = 0; i < 2500; ++i)
        zeilen << QStringLiteral("%1;1").arg(i % 2 ? 41516 : 41517);
    ASSERT_TRUE(Lesen(u, u.Textdatei(QStringLiteral("viele.csv"), zeilen), 1, 2).Erfolg);
    // Progress after each full thousand, 1000 and 2000, none for the last 500; the empty text ends
    // it.
    EXPECT_EQ(u.Status,
              QStringList({"Daten übertragen...", "Daten übertragen... 1000", "Daten übertragen... 2000", ""}));
    EXPECT_EQ(u.Anzahl(1, 41516), 1250);
}

TEST(DatenImport, VerknuepfungNeuLesen)
{
    Importumgebung u;
    const QString datei = u.Textdatei(QStringLiteral("quelle.csv"), {"41516;5", "41517;6"});
    // Stores the file, separator and columns as the data source without reading it.
    Modellzugang(*u.Dok).Daten().SchreibQuelle(datei, QStringLiteral(";"), 1, 1, 2);

    // The data set's own refresh goes through the registered text reader.
    ASSERT_TRUE(Modellzugang(*u.Dok).Daten().Aktualisieren(&Modellzugang(*u.Dok).Gebiete()));
    EXPECT_DOUBLE_EQ(u.Wert(1, 41516), 5);

    // Re-reading replaces the values; a source that vanished keeps them.
    u.Textdatei(QStringLiteral("quelle.csv"), {"41516;7"});
    ASSERT_TRUE(DatenQuelleLesen(*u.Dok, u.Meldung).Erfolg);
    EXPECT_DOUBLE_EQ(u.Wert(1, 41516), 7);
    // 41517 is gone, because a re-read replaces rather than adds.
    EXPECT_EQ(u.Anzahl(1, 41517), 0);
    ASSERT_TRUE(QFile::remove(datei));
    // With the file removed the read fails with one message, and the values from the last read
    // stay.
    EXPECT_FALSE(DatenQuelleLesen(*u.Dok, u.Meldung).Erfolg);
    EXPECT_DOUBLE_EQ(u.Wert(1, 41516), 7);
    EXPECT_EQ(u.Meldung.Texte.size(), 1);
}

// After every import one summary: lines read, values taken, and each kind
// of row that was rejected or changed, with its line number and text. The
// fast pass over the bytes and the rules on text report alike.
TEST(DatenImport, BerichtNenntJedeAbgewieseneZeile)
{
    const QStringList zeilen = {
        "PLZ;Umsatz",         // line 1
        "41515;1.000 €",      // 2
        "abc;5",              // 3: no postal code
        "41516;CHF 1'234.50", // 4
        "41519;7",            // 5: moved to 41517
        "41517;n/a",          // 6: no number
        ";",                  // 7: empty, not reported
        "x1;1",
        "x2;1",
        "x3;1",
        "x4;1", // 8..11: no postal code
    };
    // Runs twice: false reads through DatenEinlesenText and true through
    // DatenEinlesenTextFeldweise; both must give the same cells and report.
    for (const bool feldweise : {false, true}) {
        SCOPED_TRACE(feldweise);
        Importumgebung u;
        {
            clsDaten::Datenverknuepfung link = u.Dok->Daten().Verknuepfung();
            link.Spaltenueberschriften = true;
            Modellzugang(*u.Dok).Daten().VerknuepfungSetzen(link);
        }
        const QString datei = u.Textdatei(QStringLiteral("bericht.csv"), zeilen);
        const ImportErgebnis e = feldweise
                                     ? DatenEinlesenTextFeldweise(*u.Dok, datei, QStringLiteral(";"), 1, 2, u.Meldung)
                                     : DatenEinlesenText(*u.Dok, datei, QStringLiteral(";"), 1, 2, u.Meldung);
        ASSERT_TRUE(e.Erfolg);
        // 1.000 € reads as 1000, and CHF 1'234.50 as 1234.5.
        EXPECT_DOUBLE_EQ(u.Wert(1, 41515), 1000);
        EXPECT_DOUBLE_EQ(u.Wert(1, 41516), 1234.5);
        EXPECT_DOUBLE_EQ(u.Wert(1, 41517), 7); // the moved 7 and the 0 of "n/a"
        EXPECT_EQ(u.Anzahl(1, 41517), 2);

        const ImportBericht& b = e.Bericht;
        const ImportBericht::Art& keine = b[Importabweisung::KeinePLZ];
        ASSERT_EQ(keine.Anzahl, 5);
        EXPECT_EQ(keine.Beispiele[0].Zeile, 3);
        EXPECT_EQ(keine.Beispiele[0].Text, QStringLiteral("abc;5"));
        EXPECT_EQ(keine.Beispiele[4].Zeile, 11);
        const ImportBericht::Art& verschoben = b[Importabweisung::Korrigiert];
        ASSERT_EQ(verschoben.Anzahl, 1);
        EXPECT_EQ(verschoben.Beispiele[0].Zeile, 5);
        // The example text is the row followed by the code it was moved to.
        EXPECT_EQ(verschoben.Beispiele[0].Text, QStringLiteral("41519;7 → D-41517"));
        const ImportBericht::Art& text = b[Importabweisung::KeineZahl];
        ASSERT_EQ(text.Anzahl, 1);
        EXPECT_EQ(text.Beispiele[0].Zeile, 6);
        EXPECT_EQ(text.Beispiele[0].Text, QStringLiteral("41517;n/a"));
        EXPECT_EQ(b[Importabweisung::NichtAufKarte].Anzahl, 0);
        EXPECT_EQ(b.Leerzeilen, 1);

        // Told once, through the message interface: the first examples in
        // the summary, every one in the details.
        EXPECT_TRUE(u.Meldung.Texte.isEmpty()) << u.Meldung.Texte.join(u'|').toStdString();
        ASSERT_EQ(u.Meldung.Berichte.size(), 1);
        const QString kurz = u.Meldung.Berichte[0];
        const QString alle = u.Meldung.BerichtDetails[0];
        // 10 data lines minus the empty one make 9 read. Taken: 41515, 41516, the moved 41519 and
        // 41517 with n/a, which makes 4.
        EXPECT_TRUE(kurz.contains(QStringLiteral("Gelesene Zeilen: 9\r\nÜbernommene Werte: 4"))) << kurz.toStdString();
        EXPECT_TRUE(kurz.contains(QStringLiteral("Zeilen ohne gültige Postleitzahl (übersprungen): 5")))
            << kurz.toStdString();
        EXPECT_TRUE(kurz.contains(QStringLiteral("Zeile 3: abc;5")));
        EXPECT_TRUE(kurz.contains(QStringLiteral("Zeile 9: x2;1")));
        EXPECT_FALSE(kurz.contains(QStringLiteral("Zeile 10: x3;1")));
        EXPECT_TRUE(kurz.contains(QStringLiteral("Werte, die keine Zahl sind (als 0 gezählt): 1")));
        EXPECT_TRUE(kurz.contains(QStringLiteral("Zeile 6: 41517;n/a")));
        EXPECT_TRUE(kurz.contains(QStringLiteral("auf ein Nachbargebiet verschoben")));
        for (const char* z :
             {"Zeile 3: abc;5", "Zeile 9: x2;1", "Zeile 10: x3;1", "Zeile 11: x4;1", "Zeile 5: 41519;7 → D-41517"})
            EXPECT_TRUE(alle.contains(QString::fromUtf8(z))) << z;
    }
}

// A quoted field that runs on to the end of the file: the line is read as
// it stands, and the report names it with its line.
TEST(DatenImport, OffenesAnfuehrungszeichenBisZumEndeWirdGemeldet)
{
    Importumgebung u;
    const ImportErgebnis e = Lesen(u, u.Textdatei(QStringLiteral("o.csv"), {"41516;1", "41517;\"2", "42000;3"}), 1, 2);
    ASSERT_TRUE(e.Erfolg);
    const ImportBericht::Art& offen = e.Bericht[Importabweisung::FeldOffen];
    ASSERT_EQ(offen.Anzahl, 1);
    EXPECT_EQ(offen.Beispiele[0].Zeile, 2);
    EXPECT_EQ(offen.Beispiele[0].Text, QStringLiteral("41517;\"2"));
    ASSERT_EQ(u.Meldung.Berichte.size(), 1);
    EXPECT_TRUE(u.Meldung.Berichte[0].contains(QStringLiteral("bis zum Ende der Datei nicht geschlossen")))
        << u.Meldung.Berichte[0].toStdString();
    EXPECT_EQ(u.Dok->Daten().Zelle(1, 42000).Wert, 3);
}

// Without the correction a code without area keeps its value but is not
// shown: the report says so.
TEST(DatenImport, BerichtOhneKorrekturUndOhneAbweisungen)
{
    Importumgebung u;
    // Without correction 41519, which is not on the map, keeps its value and is reported as
    // NichtAufKarte.
    Modellzugang(*u.Dok).Daten().KorrekturSetzen(false);
    ImportErgebnis e = Lesen(u, u.Textdatei(QStringLiteral("a.csv"), {"41519;1", "41516;2"}), 1, 2);
    ASSERT_TRUE(e.Erfolg);
    ASSERT_EQ(e.Bericht[Importabweisung::NichtAufKarte].Anzahl, 1);
    EXPECT_EQ(e.Bericht[Importabweisung::NichtAufKarte].Beispiele[0].Text, QStringLiteral("41519;1"));
    ASSERT_EQ(u.Meldung.Berichte.size(), 1);
    EXPECT_TRUE(u.Meldung.Berichte[0].contains(QStringLiteral("übernommen, aber nicht dargestellt")));

    e = Lesen(u, u.Textdatei(QStringLiteral("b.csv"), {"41516;2", "41517;3"}), 1, 2);
    ASSERT_TRUE(e.Erfolg);
    // A clean read has no rejections, yet a summary is still sent, as the second report shows.
    EXPECT_TRUE(e.Bericht.Ohne());
    ASSERT_EQ(u.Meldung.Berichte.size(), 2);
    EXPECT_TRUE(u.Meldung.Berichte[1].contains(QStringLiteral("Gelesene Zeilen: 2\r\nÜbernommene Werte: 2")));

    // Without a window (the headless modes) the summary goes to standard error.
    KonsolenMeldungen konsole;
    // KonsolenMeldungen writes to standard error, which googletest captures here.
    testing::internal::CaptureStderr();
    e = DatenEinlesenText(*u.Dok, u.Textdatei(QStringLiteral("c.csv"), {"41516;2", "x;1"}), QStringLiteral(";"), 1, 2,
                          konsole);
    const std::string ausgabe = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(e.Erfolg);
    EXPECT_NE(ausgabe.find("Gelesene Zeilen: 2"), std::string::npos) << ausgabe;
    EXPECT_NE(ausgabe.find("Zeile 2: x;1"), std::string::npos) << ausgabe;
}

// Counts and line numbers of the summary as the German locale writes them,
// from a single digit to the largest count; a row's line breaks become
// blanks, in the summary and in the details.
TEST(DatenImport, BerichtSchreibtZahlenDeutsch)
{
    // The German locale groups thousands with '.', e.g. 1234567 → 1.234.567.
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    // From a single digit up to the largest int.
    for (const int n : {0, 7, 999, 1000, 12345, 999999, 1000000, 1234567, 2147483647}) {
        // The result is built by hand, without reading a file.
        ImportErgebnis e;
        e.Erfolg = true;
        e.Zeilen = n;
        e.Uebernommen = n;
        // Row number n, with a line break inside its text.
        e.Bericht.Melden(Importabweisung::KeineZahl, n, QStringLiteral("41516;a\r\nb"));
        const ImportZusammenfassung z = ImportZusammenfassen(e, QStringLiteral("Daten"), QStringLiteral("w.csv"));
        // The expected string comes from QLocale itself, so the test needs no written-out digits.
        const QString zahl = deutsch.toString(n);
        EXPECT_TRUE(z.Text.contains(QStringLiteral("Gelesene Zeilen: ") + zahl)) << z.Text.toStdString();
        EXPECT_TRUE(z.Text.contains(QStringLiteral("Übernommene Werte: ") + zahl)) << z.Text.toStdString();
        for (const QString& text : {z.Text, z.Details}) {
            // Each example starts on a new CR LF line with four blanks of indent, and the CR LF
            // inside the row has become one blank.
            EXPECT_TRUE(text.contains(QStringLiteral("\r\n    Zeile ") + zahl + QStringLiteral(": 41516;a b")))
                << text.toStdString();
        }
    }
}
