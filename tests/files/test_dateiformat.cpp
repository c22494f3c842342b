/*
 * Tests the helpers of the document file format and its tolerant XML reader. Text escapes a string
 * either raw or as one line; Kodieren writes Windows-1252, with numeric references for other
 * characters, and Dekodieren reads that code page or UTF-8. Other helpers read and write numbers
 * with point or comma, colours and switches. Zurueck runs a written text through encoding,
 * decoding and clsXML, so each case checks the full path from writer to reader. The reader tests
 * cover case-insensitive names, stray and missing closing tags, truncated input, a depth limit, a
 * content length limit, and a failed file read.
 */
#include "core/Textcodec.h"
#include "files/Dateiformat.h"
#include "files/clsXML.h"

#include <gtest/gtest.h>

using namespace Dateiformat;

namespace {
// Reads "<Dokument><T>...</T></Dokument>" and returns the content of T.
QString Zurueck(const QString& inhalt)
{
    // The written text is wrapped in a root element with CRLF breaks, as in a real file.
    clsXML x;
    // Through the bytes of the file, as the reader sees them.
    x.LiesText(
        Dekodieren(Kodieren(QStringLiteral("<Dokument>\r\n  <T>") + inhalt + QStringLiteral("</T>\r\n</Dokument>"))));
    EXPECT_EQ(x.Zustand(), clsXML::Status::Gelesen);
    // Returns the content of the child T of the root; a missing T would give an empty text, which
    // only the empty case expects.
    return x.Inhalt(x.Kind(x.Wurzel(), QStringLiteral("T")));
}
}

TEST(Dateiformat, TexteKommenUnveraendertZurueck)
{
    const QString texte[] = {
        QString(),
        QStringLiteral("Filiale <1>"),
        QStringLiteral("<<"),
        QStringLiteral("a</T>b"),
        QStringLiteral("Zeile 1\r\nZeile 2"),
        QStringLiteral("\r\nbeginnt und endet mit Umbruch\r\n"),
        QStringLiteral("  Blanks  und\tTab\t"),
        QStringLiteral("nur LF\nund CR\r"),
        QStringLiteral("Umlaute äöüß ÄÖÜ € „Zitat“ – …"),
        QStringLiteral("außerhalb: ✓ Ω 😀 \U0001F600"),
        QStringLiteral("&#65; &#x41; &amp; &#"),
        QStringLiteral("<BR/> <br/> <BR> wörtlich"),
        QStringLiteral("a;b;;c"),
        QStringLiteral("#FF0000"),
        QStringLiteral("<?xml?> <!-- kein Kommentar -->"),
        QString(1, QChar(0x81)) + QString(1, QChar(0x9D)) + QStringLiteral("Steuerzeichen\x01"),
    };
    for (const QString& t : texte) {
        // Both kinds must return the text unchanged; the one-line kind must also hold no CR or LF,
        // so breaks are written in another form.
        EXPECT_EQ(Zurueck(Text(t, Textart::Roh)), t) << t.toStdString();
        EXPECT_EQ(Zurueck(Text(t, Textart::Einzeilig)), t) << t.toStdString();
        const QString einzeilig = Text(t, Textart::Einzeilig);
        EXPECT_FALSE(einzeilig.contains(u'\n') || einzeilig.contains(u'\r')) << t.toStdString();
    }
    // A text with a half surrogate pair keeps the rest.
    const QString halb = QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b");
    // A lone high surrogate becomes U+FFFD, and the characters around it are kept.
    EXPECT_EQ(Zurueck(Text(halb, Textart::Roh)), QStringLiteral("a\uFFFDb"));
}

TEST(Dateiformat, ZeichenAusserhalbDerCodeseiteWerdenReferenzen)
{
    const QByteArray b = Kodieren(QStringLiteral("ü€✓😀"));
    // "ü" and "€" fit Windows-1252 as the single bytes 0xFC and 0x80; ✓ (U+2713) and 😀 (U+1F600)
    // become decimal references.
    EXPECT_EQ(b, QByteArray("\xFC\x80&#10003;&#128512;"));
    // Windows-1252 stays Windows-1252; UTF-8 is recognised by its mark or its form.
    EXPECT_EQ(Dekodieren(QByteArray("\xFC\x80")), QStringLiteral("ü€"));
    // A UTF-8 byte-order mark selects UTF-8; without it, bytes that form valid UTF-8 are read as
    // UTF-8 too.
    EXPECT_EQ(Dekodieren(QByteArray("\xEF\xBB\xBF\xC3\xBC")), QStringLiteral("ü"));
    EXPECT_EQ(Dekodieren(QByteArray("Gr\xC3\xB6\xC3\x9F"
                                    "e")),
              QStringLiteral("Größe"));
}

TEST(Dateiformat, ZahlenMitPunktOderKomma)
{
    // A number is read from the start of the text and the rest is ignored, so "12abc" gives 12 and
    // "1,5,7" gives 1.5. Text without a leading number, or one that overflows like "1e999", is no
    // value.
    const struct
    {
        const char* text;
        bool gueltig;
        double wert;
    } faelle[] = {
        {"1234.5", true, 1234.5}, {"1234,5", true, 1234.5}, {" -0,25", true, -0.25}, {"+7", true, 7},
        {"1e3", true, 1000},      {"1,5E2", true, 150},     {"12abc", true, 12},     {"50%", true, 50},
        {"1.5.7", true, 1.5},     {"1,5,7", true, 1.5},     {"abc", false, 0},       {"", false, 0},
        {"-", false, 0},          {",", false, 0},          {"1e999", false, 0},     {"0.0000001", true, 1e-7},
    };
    for (const auto& f : faelle) {
        const std::optional<double> w = Dezimalwert(QString::fromLatin1(f.text));
        EXPECT_EQ(w.has_value(), f.gueltig) << f.text;
        // The value is compared only when one was expected and found, so a wrong validity is
        // reported once.
        if (w && f.gueltig) {
            EXPECT_DOUBLE_EQ(*w, f.wert) << f.text;
        }
    }
    // Written with ".", without exponent, and exactly back.
    for (double v : {0.1, 1.0 / 3.0, -1234.5, 1e-7, 98765432.25, 1e20, 5e-324, -0.0}) {
        const QString t = Zahl(v);
        EXPECT_FALSE(t.contains(u'e') || t.contains(u'E') || t.contains(u',')) << t.toStdString();
        EXPECT_EQ(Dezimalwert(t).value_or(-99), v + 0.0) << t.toStdString();
    }
    // NaN cannot be written as a number and comes out as "0".
    EXPECT_EQ(Zahl(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("0"));

    // Ganzzahl takes a text, a minimum, a maximum and a default. Too large a number gives 999, a
    // negative one gives 0, non-numeric text gives 5, and "2.5" rounds to 2.
    EXPECT_EQ(Ganzzahl(u"99999999999999999999", 0, 999, 5), 999);
    EXPECT_EQ(Ganzzahl(u"-3", 0, 999, 5), 0);
    EXPECT_EQ(Ganzzahl(u"2.5", 0, 999, 5), 2); // halves to even
    EXPECT_EQ(Ganzzahl(u"x", 0, 999, 5), 5);
}

TEST(Dateiformat, FarbenUndSchalter)
{
    // Colours are written as "#" plus hex without leading zeros, so 255 becomes "#FF" and 0
    // becomes "#0".
    EXPECT_EQ(Farbe(255), QStringLiteral("#FF"));
    EXPECT_EQ(Farbe(16777215), QStringLiteral("#FFFFFF"));
    EXPECT_EQ(Farbe(0), QStringLiteral("#0"));
    EXPECT_EQ(Hex(0xFF0000), QStringLiteral("FF0000"));
    EXPECT_EQ(Farbwert(u"#ff"), 255u);
    // Values above 0xFFFFFF are cut to 0xFFFFFF, in hex and in decimal alike; "#" alone is no
    // colour.
    EXPECT_EQ(Farbwert(u"#FFFFFFFFFF"), 0xFFFFFFu);
    EXPECT_EQ(Farbwert(u"65280"), 65280u);
    EXPECT_EQ(Farbwert(u"99999999"), 0xFFFFFFu);
    EXPECT_FALSE(Farbwert(u"rot").has_value());
    EXPECT_FALSE(Farbwert(u"#").has_value());
    EXPECT_EQ(Hexwert(u"FF00"), 0xFF00u);
    EXPECT_FALSE(Hexwert(u"xyz").has_value());

    // Non-zero numbers, with or without blanks, and the words shown count as on. Zero, empty text
    // and any other word count as off.
    for (const char* wahr : {"1", "-1", "True", "WAHR", " 2 "})
        EXPECT_TRUE(Schalterwert(QString::fromLatin1(wahr))) << wahr;
    for (const char* falsch : {"0", "", "False", "Falsch", "nein"})
        EXPECT_FALSE(Schalterwert(QString::fromLatin1(falsch))) << falsch;
}

TEST(Dateiformat, LeserIstTolerant)
{
    // Names are read upper-cased and closing tags match regardless of case. All spellings of the
    // break tag become CRLF, a stray closing tag is skipped, the unclosed group ends with the
    // root, and text after the root is ignored. The root thus has four children.
    clsXML x;
    x.LiesText(QStringLiteral("<?xml version=\"1.0\"?>\r\n<dokument Art=\"x\">\r\n"
                              "  <Fahne><Bezeichnung>A<br/>B<BR />C<Br>D</Bezeichnung></FAHNE>\r\n"
                              "  <Leer/>\r\n"
                              "  </Fremd>\r\n"
                              "  <Ort>a <<b></Ort>\r\n"
                              "  <Gruppe><Kind>1</Kind>\r\n" // the group is never closed
                              "</Dokument>\r\nNachspann <X>"));
    EXPECT_EQ(x.Zustand(), clsXML::Status::Gelesen);
    const int w = x.Wurzel();
    EXPECT_EQ(x.Name(w), QStringLiteral("DOKUMENT"));
    ASSERT_EQ(x.Kinder(w).size(), 4u);
    const int fahne = x.Kind(w, QStringLiteral("FAHNE"));
    EXPECT_EQ(x.Wert(fahne, QStringLiteral("BEZEICHNUNG")), QStringLiteral("A\r\nB\r\nC\r\nD"));
    EXPECT_NE(x.Kind(w, QStringLiteral("LEER")), 0);
    EXPECT_EQ(x.Wert(w, QStringLiteral("ORT")), QStringLiteral("a <b>"));
    EXPECT_EQ(x.Wert(x.Kind(w, QStringLiteral("GRUPPE")), QStringLiteral("KIND")), QStringLiteral("1"));
    // A missing child gives empty text and node 0 stands for none; an index beyond the table gives
    // no children.
    EXPECT_EQ(x.Wert(w, QStringLiteral("FEHLT")), QString());
    EXPECT_EQ(x.Name(0), QString());
    EXPECT_TRUE(x.Kinder(99999).empty());

    // Ends inside an element or a tag: read as far as it goes.
    for (const char* text : {"<Dokument><Wert>1;2;3", "<Dokument><Wert>1;2;3</We", "<Dokument><Wert", "<", ""}) {
        x.LiesText(QString::fromLatin1(text));
        EXPECT_NE(x.Zustand(), clsXML::Status::Gelesen) << text;
    }
    x.LiesText(QStringLiteral("<Dokument><Wert>1;2;3"));
    EXPECT_EQ(x.Wert(x.Wurzel(), QStringLiteral("WERT")), QStringLiteral("1;2;3"));

    // Nesting beyond any real document stops the reading instead of the stack.
    QString tief = QStringLiteral("<Dokument>");
    // 100000 nested levels: reading stops at kMaxTiefe, leaving at most the root plus kMaxTiefe
    // nodes and the state Unvollstaendig.
    for (int i = 0; i < 100000; ++i)
        tief += QStringLiteral("<a>");
    x.LiesText(tief);
    EXPECT_EQ(x.Zustand(), clsXML::Status::Unvollstaendig);
    EXPECT_LE(x.Anzahl(), clsXML::kMaxTiefe + 1);
}

// Stray closing tags are skipped, one of an element that lies outside the
// current one ends everything up to it; an element's text is kept up to a
// length far beyond any plan's and cut beyond it.
TEST(Dateiformat, FremdeSchlusstagsUndUeberlangeTexte)
{
    clsXML x;
    QString text = QStringLiteral("<Dokument><Gebiet><Name>Nord");
    // The first "</gebiet x>" matches the open Gebiet despite its case and the extra text, so it
    // closes Name and Gebiet. Every later closing tag is stray and skipped.
    for (int i = 0; i < 1000; ++i)
        text += QStringLiteral("</Fremd></gebiet x>");
    text += QStringLiteral("<Neu>1</Neu></Dokument>");
    x.LiesText(text);
    EXPECT_EQ(x.Zustand(), clsXML::Status::Gelesen);
    const int gebiet = x.Kind(x.Wurzel(), QStringLiteral("GEBIET"));
    EXPECT_EQ(x.Wert(gebiet, QStringLiteral("NAME")), QStringLiteral("Nord"));
    // The first "</gebiet x>" ended the territory: the new element lies in the root.
    EXPECT_NE(x.Kind(x.Wurzel(), QStringLiteral("NEU")), 0);
    EXPECT_FALSE(x.Gekuerzt());

    // Content longer than kMaxInhalt is cut to that length, dropping the later "<BR/>y" as well.
    // Gekuerzt reports the cut and is cleared by the next read.
    const QString lang(clsXML::kMaxInhalt + 10, u'x');
    x.LiesText(QStringLiteral("<Dokument><Name>") + lang + QStringLiteral("<BR/>y</Name><Kurz>k</Kurz></Dokument>"));
    EXPECT_EQ(x.Zustand(), clsXML::Status::Gelesen);
    EXPECT_TRUE(x.Gekuerzt());
    EXPECT_EQ(x.Wert(x.Wurzel(), QStringLiteral("NAME")), lang.left(clsXML::kMaxInhalt));
    EXPECT_EQ(x.Wert(x.Wurzel(), QStringLiteral("KURZ")), QStringLiteral("k"));
    x.LiesText(QStringLiteral("<Dokument/>"));
    EXPECT_FALSE(x.Gekuerzt());
}

TEST(Dateiformat, NichtLesbareDateiMeldetSich)
{
    clsXML x;
    // The table holds two nodes, Dokument and A; a file that cannot be read sets NichtLesbar but
    // leaves the table as it was.
    x.LiesText(QStringLiteral("<Dokument><A>1</A></Dokument>"));
    EXPECT_FALSE(x.LiesXML(QStringLiteral("/nicht/vorhanden.vkr")));
    EXPECT_EQ(x.Zustand(), clsXML::Status::NichtLesbar);
    EXPECT_EQ(x.Anzahl(), 2); // the table stays as it was
}
