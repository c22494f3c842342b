// Text files as the import reads them: encoding, line ends, fields, quotes,
// and the field rules shared by all readers.

#include "core/Textcodec.h"
#include "support/Dateihilfen.h"
#include "import/Feldregeln.h"
#include "import/Textquelle.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Calls Zeile until it returns false and collects each line, so a whole file can be compared with
// one expected list whatever its line ends.
QStringList AlleZeilen(Textleser& leser)
{
    QStringList zeilen;
    QString z;
    while (leser.Zeile(z))
        zeilen << z;
    return zeilen;
}

} // namespace

TEST(Textquelle, KodierungAusDenBytes)
{
    // One case: the raw bytes, the encoding KodierungErkennen must report, and how many leading
    // mark bytes it must write to its out parameter.
    struct Fall
    {
        QByteArray bytes;
        Textkodierung erwartet;
        int bom;
    };
    // The cases with zero bytes pass an explicit length so QByteArray keeps the bytes after the
    // first zero; the split literals stop a hex escape from taking the following "4" as one more
    // hex digit.
    const Fall faelle[] = {
        {QByteArray("41516;12\r\n"), Textkodierung::Windows1252, 0},
        {QByteArray("M\xFCller;41516"), Textkodierung::Windows1252, 0}, // ü in Windows-1252
        {QByteArray("M\xC3\xBCller;41516"), Textkodierung::Utf8, 0},    // ü in UTF-8
        {QByteArray("\xEF\xBB\xBF"
                    "41516"),
         Textkodierung::Utf8, 3}, // mark, ASCII after it
        {QByteArray("\xFF\xFE"
                    "4\0",
                    4),
         Textkodierung::Utf16LE, 2},
        {QByteArray("\xFE\xFF\0"
                    "4",
                    4),
         Textkodierung::Utf16BE, 2},
        {QByteArray("\xC0\x80"), Textkodierung::Windows1252, 0},                // overlong form
        {QByteArray("abc\xC3"), Textkodierung::Windows1252, 0},                 // sequence cut off
        {QByteArray("\xED\xA0\x80"), Textkodierung::Windows1252, 0},            // surrogate
        {QByteArray("\xE2\x82\xAC 5 und \xFC"), Textkodierung::Windows1252, 0}, // one 1252 byte spoils it
    };
    for (const Fall& f : faelle) {
        // Starts at -1, so the check below also proves that KodierungErkennen writes 0 when the
        // bytes have no mark.
        int bom = -1;
        // The hex dump names the failing case, since its bytes may not print.
        EXPECT_EQ(KodierungErkennen(std::string_view(f.bytes.constData(), f.bytes.size()), bom), f.erwartet)
            << f.bytes.toHex().constData();
        EXPECT_EQ(bom, f.bom) << f.bytes.toHex().constData();
    }
}

TEST(Textquelle, FelderMitTrennzeichenUndAnfuehrungszeichen)
{
    struct Fall
    {
        QString zeile;
        QChar trenn;
        QStringList felder;
    };
    // Spaces around a field are trimmed but kept inside quotes; doubled quotes inside quotes
    // become one; an empty line gives one empty field; with a space as separator each space
    // counts, so two spaces give an empty field.
    const Fall faelle[] = {
        {QStringLiteral("41516;12,5;Neuss"), u';', {"41516", "12,5", "Neuss"}},
        {QStringLiteral("  41516 ;  12 "), u';', {"41516", "12"}},
        {QStringLiteral("a;;c;"), u';', {"a", "", "c", ""}},
        {QString(), u';', {""}},
        {QStringLiteral("\"Meier; Söhne\";41516"), u';', {"Meier; Söhne", "41516"}},
        {QStringLiteral("\"Er sagte \"\"Hallo\"\"\";x"), u';', {"Er sagte \"Hallo\"", "x"}},
        {QStringLiteral("  \" innen \" ;x"), u';', {" innen ", "x"}},
        {QStringLiteral("7\"-Zoll;x"), u';', {"7\"-Zoll", "x"}},         // a quote inside a field stays
        {QStringLiteral("\"Zoll\"-Maß;x"), u';', {"\"Zoll\"-Maß", "x"}}, // no closing quote: cut plainly
        {QStringLiteral("41516\t\"a\tb\"\t3"), u'\t', {"41516", "a\tb", "3"}},
        {QStringLiteral("41516 12  3"), u' ', {"41516", "12", "", "3"}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(FelderTeilen(f.zeile, f.trenn), f.felder) << f.zeile.toStdString();

    // An unclosed quote: the line is cut plainly and says it is open.
    bool offen = false;
    EXPECT_EQ(FelderTeilen(QStringLiteral("\"Anfang;41516;3"), u';', &offen), QStringList({"\"Anfang", "41516", "3"}));
    EXPECT_TRUE(offen);
}

TEST(Textquelle, ZeilenendenUndKodierungenLiefernDenselbenText)
{
    QTemporaryDir dir;
    // ü, ö, €, & and ß are encoded differently in Windows-1252, UTF-8 and UTF-16, so each variant
    // tests the decoding as well as the line ends.
    const QStringList erwartet = {QStringLiteral("PLZ;Name"), QStringLiteral("41516;Müller & Söhne €"),
                                  QStringLiteral("01067;Straße")};
    const QString text = erwartet.join(u'\n');
    QStringEncoder utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    // Six byte forms of the same three lines: CR LF with a final line end, LF only in
    // Windows-1252, plain UTF-8, UTF-8 with mark and CR LF, bare CR, and UTF-16 LE with mark and
    // CR LF; all must read back as erwartet, so a final line end adds no empty line.
    const QByteArray varianten[] = {
        NachWindows1252(erwartet.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")),
        NachWindows1252(text),
        text.toUtf8(),
        QByteArray("\xEF\xBB\xBF") + QString(text).replace(u'\n', QStringLiteral("\r\n")).toUtf8(),
        NachWindows1252(QString(text).replace(u'\n', u'\r')),
        utf16(QString(text).replace(u'\n', QStringLiteral("\r\n"))),
    };
    // Numbers each variant's file name and appears in the failure messages.
    int n = 0;
    for (const QByteArray& bytes : varianten) {
        Textleser leser;
        QString fehler;
        // ASSERT ends the test on a failed open, because the lines of an unopened reader would
        // prove nothing.
        ASSERT_TRUE(leser.Oeffnen(DateiAblegen(dir, QStringLiteral("v%1.txt").arg(n), bytes), fehler)) << n;
        EXPECT_EQ(AlleZeilen(leser), erwartet) << "Variante " << n;
        ++n;
    }
}

TEST(Textquelle, AnfuehrungszeichenUeberMehrereZeilen)
{
    QTemporaryDir dir;
    // A quoted field with a line break inside; then a stray quote with no
    // closing one near: that line stands alone and the next lines are read normally.
    const QString datei = DateiAblegen(dir, QStringLiteral("m.csv"),
                                       NachWindows1252(QStringLiteral("41516;\"Zeile 1\r\nZeile 2\";3\r\n"
                                                                      "41517;\"offen;4\r\n"
                                                                      "42000;fertig;5\r\n")));
    Textleser leser;
    QString fehler;
    ASSERT_TRUE(leser.Oeffnen(datei, fehler));
    QStringList felder;
    // Datensatz joins physical lines while a quote is open, so the first record spans two lines
    // and keeps the CR LF inside its field.
    ASSERT_TRUE(leser.Datensatz(u';', felder));
    EXPECT_EQ(felder, QStringList({"41516", "Zeile 1\r\nZeile 2", "3"}));
    ASSERT_TRUE(leser.Datensatz(u';', felder));
    // The stray quote on this line is kept as written, and the record ends at its own line end.
    EXPECT_EQ(felder, QStringList({"41517", "\"offen", "4"}));
    ASSERT_TRUE(leser.Datensatz(u';', felder));
    EXPECT_EQ(felder, QStringList({"42000", "fertig", "5"}));
    EXPECT_FALSE(leser.Datensatz(u';', felder));
    // Datensaetze counts records, not physical lines: four lines here give three records.
    EXPECT_EQ(leser.Datensaetze(), 3);
}

// A quote that never closes: in the last lines it runs on to the end of the
// file, and the reader names that record; a line of millions of separators
// gives no more fields than a worksheet has columns.
TEST(Textquelle, OffeneAnfuehrungszeichenUndUeberlangeZeilen)
{
    QTemporaryDir dir;
    const QString datei = DateiAblegen(dir, QStringLiteral("o.csv"),
                                       QByteArray("PLZ;Wert\r\n41516;1\r\n41517;\"2\r\n42000;3\r\n"));
    Textleser leser;
    QString fehler;
    ASSERT_TRUE(leser.Oeffnen(datei, fehler));
    QStringList felder;
    // Reads every record; only the reader's state after the last one is checked.
    while (leser.Datensatz(u';', felder)) {
    }
    EXPECT_EQ(leser.Datensaetze(), 4);
    EXPECT_EQ(leser.OffenesFeldZeile(), 3);
    EXPECT_EQ(leser.OffenesFeldText(), QStringLiteral("41517;\"2"));

    // A header, then a quote followed by 100000 copies of "41516;1;" with no line end: one line
    // with an open quote and 200000 separators.
    QByteArray lang = "PLZ;Wert\r\n\"";
    for (int i = 0; i < 100000; ++i)
        lang += "41516;1;";
    const QString langeDatei = DateiAblegen(dir, QStringLiteral("lang.csv"), lang);
    // The same reader is opened again, and the record and open-quote checks below must see only
    // the new file.
    ASSERT_TRUE(leser.Oeffnen(langeDatei, fehler));
    // The first record is the header; the second is the long line, cut to kHoechstensFelder
    // fields, whose first field keeps the stray quote.
    ASSERT_TRUE(leser.Datensatz(u';', felder));
    ASSERT_TRUE(leser.Datensatz(u';', felder));
    EXPECT_EQ(felder.size(), kHoechstensFelder);
    EXPECT_EQ(felder.front(), QStringLiteral("\"41516"));
    EXPECT_EQ(leser.OffenesFeldZeile(), 2);
    // The field limit leaves an ordinary short line whole.
    EXPECT_EQ(FelderTeilen(QStringLiteral("a;b;c"), u';').size(), 3);
}

TEST(Textquelle, UnbrauchbareDateienWerdenAbgewiesen)
{
    QTemporaryDir dir;
    QString fehler;
    Textleser leser;

    // Each rejected file also checks that fehler names the reason: a missing file, a directory, or
    // content that is not text.
    EXPECT_FALSE(leser.Oeffnen(dir.filePath(QStringLiteral("fehlt.csv")), fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("nicht gefunden"))) << fehler.toStdString();

    EXPECT_FALSE(leser.Oeffnen(dir.path(), fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("Ordner"))) << fehler.toStdString();

    // The explicit length 16 keeps the zero bytes in the array.
    QByteArray bild("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    EXPECT_FALSE(leser.Oeffnen(DateiAblegen(dir, QStringLiteral("bild.csv"), bild), fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("keine Textdatei"))) << fehler.toStdString();

    QByteArray steuer;
    // 400 bytes cycling through the control codes 1 to 8, with nothing printable, must be rejected
    // too; the message is not checked.
    for (int i = 0; i < 400; ++i)
        steuer += static_cast<char>(1 + i % 8);
    EXPECT_FALSE(leser.Oeffnen(DateiAblegen(dir, QStringLiteral("steuer.txt"), steuer), fehler));

    // A file of only a blank and line ends opens successfully, as does a file with no bytes, and
    // Leer reports both as empty.
    ASSERT_TRUE(leser.Oeffnen(DateiAblegen(dir, QStringLiteral("leer.csv"), QByteArray(" \r\n\r\n")), fehler));
    EXPECT_TRUE(leser.Leer());
    ASSERT_TRUE(leser.Oeffnen(DateiAblegen(dir, QStringLiteral("nichts.csv"), QByteArray()), fehler));
    EXPECT_TRUE(leser.Leer());
}

TEST(Feldregeln, ZahlenWieSieGeschriebenWerden)
{
    struct Fall
    {
        const char* feld;
        bool zahl;
        double wert;
    };
    // Each case: the field text, whether ImportZahl accepts it, and the value it must give;
    // "1.234,5" and "1,234.5" both give 1234.5, "1.234.567" is accepted, but "1.2.3" and
    // "1.234,5,6" are rejected.
    const Fall faelle[] = {
        {"12", true, 12},
        {"-3", true, -3},
        {"+3", true, 3},
        {"12,5", true, 12.5},
        {"12.5", true, 12.5},
        {" 0,25 ", true, 0.25},
        {",5", true, 0.5},
        {"1.234,5", true, 1234.5},
        {"1,234.5", true, 1234.5},
        {"1.234.567", true, 1234567},
        {"1,5E3", true, 1500},
        {"2e-2", true, 0.02},
        {"", false, 0},
        {"abc", false, 0},
        {"12%", false, 0},
        {"1.2.3", false, 0},
        {"1.234,5,6", false, 0},
        {"12 5", false, 0},
        {".", false, 0},
        {"-", false, 0},
        {"1e", false, 0},
        // A point before exactly three digits groups thousands, as German
        // spreadsheets export them; otherwise it is a decimal point.
        {"45.000", true, 45000},
        {"-45.000", true, -45000},
        {"+1.234", true, 1234},
        {" 999.999 ", true, 999999},
        {"1.5", true, 1.5},
        {"0.75", true, 0.75},
        {"1.2345", true, 1.2345},
        {"0.750", true, 0.75},
        {"1234.567", true, 1234.567},
        {"1.234E2", true, 123.4},
        {"1,234", true, 1.234},
        {".500", true, 0.5},
        // Swiss thousands: an apostrophe, straight or typographic, with "." as decimal mark.
        {"1'234.50", true, 1234.5},
        {"1’234’567", true, 1234567},
        {"-1'234", true, -1234},
        {"12'345.678", true, 12345.678},
        {"1'234,5", true, 1234.5},
        {"1'23", false, 0},
        {"1'234.5.6", false, 0},
        {"1'234,567.8", false, 0},
        {"'", false, 0},
    };
    for (const Fall& f : faelle) {
        // Starts at -99, and the value is checked only for accepted fields, so a rejected field
        // may leave w as it is.
        double w = -99;
        EXPECT_EQ(ImportZahl(QString::fromUtf8(f.feld), w), f.zahl) << f.feld;
        if (f.zahl) {
            EXPECT_DOUBLE_EQ(w, f.wert) << f.feld;
        }
    }
}

TEST(Feldregeln, WertMitEinheitAmEnde)
{
    struct Fall
    {
        const char* feld;
        bool zahl;
        double wert;
    };
    // The cases show that ImportWert takes %, €, EUR in any case, CHF, Fr. and SFr. before or
    // after the amount; "12 kg" and "$ 5" are rejected; one minus sign, ASCII or typographic, may
    // stand before the currency or the number, and "-€ -5" with two is rejected; ".-" or ".–"
    // after a Swiss amount leaves it whole, so "Fr. 1'250.-" gives 1250.
    const Fall faelle[] = {
        {"12%", true, 12},
        {"12 €", true, 12},
        {"1.234,50€", true, 1234.5},
        {"7", true, 7},
        {"1.234 €", true, 1234},
        {"-45.000€", true, -45000},
        {"12.5%", true, 12.5},
        {"0.750 €", true, 0.75},
        {"abc", false, 0},
        {"%", false, 0},
        {"12 kg", false, 0},
        // Currency signs and codes before or after the amount, the sign
        // before the currency or before the number.
        {"€ 12", true, 12},
        {"€12,50", true, 12.5},
        {"-€ 5", true, -5},
        {"€ -5", true, -5},
        {"- € 5", true, -5},
        {"−€ 5", true, -5},
        {"EUR 1.234,50", true, 1234.5},
        {"1.234,50 EUR", true, 1234.5},
        {"eur 45.000", true, 45000},
        {"CHF 1'234.50", true, 1234.5},
        {"1’234.50 CHF", true, 1234.5},
        {"-CHF 1'000", true, -1000},
        {"Fr. 12.50", true, 12.5},
        {"12.50 Fr.", true, 12.5},
        {"SFr. 5.–", true, 5},
        {"Fr. 1'250.-", true, 1250},
        {"-5 €", true, -5},
        {"€ 0.750", true, 0.75},
        {"-€ -5", false, 0},
        {"€", false, 0},
        {"EUR abc", false, 0},
        {"CHF", false, 0},
        {"$ 5", false, 0},
    };
    for (const Fall& f : faelle) {
        double w = -99;
        EXPECT_EQ(ImportWert(QString::fromUtf8(f.feld), w), f.zahl) << f.feld;
        if (f.zahl) {
            EXPECT_DOUBLE_EQ(w, f.wert) << f.feld;
        }
    }
}

TEST(Feldregeln, AusrichtungZeilenumbruecheUndMemo)
{
    // Case and surrounding spaces are ignored: left gives 0, centred 1, right 2, and an unknown
    // word such as "oben" returns the second argument.
    EXPECT_EQ(ImportAusrichtung(QStringLiteral(" rechts "), 0), 2);
    EXPECT_EQ(ImportAusrichtung(QStringLiteral("Zentriert"), 0), 1);
    EXPECT_EQ(ImportAusrichtung(QStringLiteral("LINKS"), 2), 0);
    EXPECT_EQ(ImportAusrichtung(QStringLiteral("oben"), 2), 2);

    // Every break form, <br/>, LF and CR LF, comes out as CR LF.
    EXPECT_EQ(ImportZeilenumbrueche(QStringLiteral("a<br/>b\nc\r\nd")), QStringLiteral("a\r\nb\r\nc\r\nd"));

    // The uppercase <BR/> tags are converted too, and the breaks next to <memo/> belong to neither
    // part: the text before the marker is Text, the text after it is Memo.
    ImportFahnentext t = ImportMemoTrennen(ImportZeilenumbrueche(QStringLiteral("Müller<BR/><memo/><BR/>Stammkunde")));
    EXPECT_TRUE(t.HatMemo);
    EXPECT_EQ(t.Text, QStringLiteral("Müller"));
    EXPECT_EQ(t.Memo, QStringLiteral("Stammkunde"));
    // Without the marker HatMemo is false and Text holds the whole input.
    t = ImportMemoTrennen(QStringLiteral("nur Text"));
    EXPECT_FALSE(t.HatMemo);
    EXPECT_EQ(t.Text, QStringLiteral("nur Text"));
}
