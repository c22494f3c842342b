/*
 * Tests the flag list clsFahnen on a small map built for the purpose: four German squares and one
 * Austrian square are written to a folder and loaded into the base map and country list that each
 * clsFahnen is built on. The tests cover where several flags at one postal code are placed and how
 * they are numbered, ordering by Y, finding mail and web addresses in a flag's texts, and control
 * files that derive text, colour and symbol from the memo. The last test checks how an unknown
 * postal code is moved to a known neighbour.
 */
#include "core/Meldungen.h"
#include "flags/clsFahnen.h"
#include "map/KartenDateien.h"
#include "support/Testkarte.h"

#include <QFile>
#include <cmath>
#include <gtest/gtest.h>

namespace {
// Datei is declared before Karte and Laender, so the map files exist before the constructor body
// loads them with KarteLaden. Its messages go to Meldung.
struct FahnenKarte
{
    Testkarte Datei;
    clsGrundkarte Karte;
    clsKartenDef Laender;
    GeskriptetMeldungen Meldung;

    FahnenKarte()
    {
        Datei.Laender.push_back({QStringLiteral("A"), QStringLiteral("Österreich")});
        // The label point of the square at (0, 0) with side 80 is its middle (40, 40), as the
        // first test checks.
        Datei.QuadratHinzufuegen(QStringLiteral("01067"), 1, 0, 0, 80);
        Datei.QuadratHinzufuegen(QStringLiteral("01099"), 1, 80, 0, 80);
        Datei.QuadratHinzufuegen(QStringLiteral("41000"), 1, 0, 80, 80);
        Datei.QuadratHinzufuegen(QStringLiteral("41999"), 1, 80, 80, 80);
        // The Austrian code has a trailing space and country 2.
        Datei.QuadratHinzufuegen(QStringLiteral("1010 "), 2, 200, 0, 80);
        Datei.Schreiben();
        KarteLaden(Datei.Ordner(), Karte, Laender, Meldung);
    }
};
}

// The first flag at a code sits on the label point. The n-th one is placed on a circle around that
// point, at angle 2.2848·n with radius 10·(n-1): 10 for the second flag and 20 for the third.
TEST(Fahnen, MehrereFahnenAnEinerPLZVerteilenSichUmDenBeschriftungspunkt)
{
    FahnenKarte k;
    clsFahnen f(k.Karte, k.Laender);
    const int a = f.Add(1067, 1, 0, 0, QStringLiteral("A"), 255, 0, false, {}, {}, {});
    const int b = f.Add(1067, 1, 0, 0, QStringLiteral("B"), 255, 0, false, {}, {}, {});
    const int c = f.Add(1067, 1, 0, 0, QStringLiteral("C<br/>D"), 255, 0, false, {}, {}, {});
    EXPECT_EQ(f.Item(a).X, 40);
    EXPECT_EQ(f.Item(a).Y, 40);
    EXPECT_EQ(f.Item(b).X, std::lround(40 + 10 * std::sin(2.2848 * 2)));
    EXPECT_EQ(f.Item(b).Y, static_cast<int>(std::nearbyint(40 + 10 * std::cos(2.2848 * 2))));
    EXPECT_EQ(f.Item(c).X, static_cast<int>(std::nearbyint(40 + 20 * std::sin(2.2848 * 3))));
    EXPECT_EQ(f.Item(c).Y, static_cast<int>(std::nearbyint(40 + 20 * std::cos(2.2848 * 3))));
    // The key is the country letter, the code, and a two-digit running number for that code.
    EXPECT_EQ(f.Item(a).Kennung, QStringLiteral("D-1067-01"));
    EXPECT_EQ(f.Item(c).Kennung, QStringLiteral("D-1067-03"));
    // "<br/>" in the text is stored as CRLF.
    EXPECT_EQ(f.Item(c).Bezeichnung, QStringLiteral("C\r\nD"));

    // Removing the last flag keeps the running number going.
    f.Remove(c);
    // Given coordinates (5, 5) are kept. The number 04 shows that the removed 03 is not reused.
    const int d = f.Add(1067, 1, 5, 5, QStringLiteral("E"), 255, 0, false, {}, {}, {});
    EXPECT_EQ(f.Item(d).Kennung, QStringLiteral("D-1067-04"));
    EXPECT_EQ(f.Item(d).X, 5);
    EXPECT_EQ(f.Count(), 3);
    f.Clear();
    EXPECT_EQ(f.Count(), 0);
    // After Clear, no flags are counted for code 1067 in country 1.
    EXPECT_EQ(f.FahnenProPLZ(1, 1067), 0);
}

// Flags added with sorting on are kept in descending Y: the inserts 50, 80, 10, 80, 60 end as 80,
// 80, 60, 50, 10. A new flag at Y 55 lands at index 4, between 60 and 50.
TEST(Fahnen, SortiertesEinfuegenHaeltDieReihenfolgeNachY)
{
    FahnenKarte k;
    clsFahnen f(k.Karte, k.Laender);
    for (int y : {50, 80, 10, 80, 60})
        f.Add(1067, 1, 1, static_cast<int16_t>(y), QString::number(y), 0, 0, true, {}, {}, {});
    QStringList texte;
    for (int i = 1; i <= f.Count(); ++i)
        texte << f.Item(i).Bezeichnung;
    EXPECT_EQ(texte.join(u','), QStringLiteral("80,80,60,50,10"));
    EXPECT_EQ(f.Add(1067, 1, 1, 55, QStringLiteral("55"), 0, 0, true, {}, {}, {}), 4);
}

// Item(0) serves as a scratch flag without any Add. Mail(0, n) gives the n-th mail address, taken
// from Bezeichnung and then from MEMO. An address past the end is an empty string. The "@" in the
// URL does not make it a mail address.
TEST(Fahnen, MailUndWebFindenAdressenImText)
{
    FahnenKarte k;
    clsFahnen f(k.Karte, k.Laender);
    Fahne& s = f.Item(0);
    s.Bezeichnung = QStringLiteral("Kontakt:anna@example.de; http://example.de/@team");
    s.MEMO = QStringLiteral("Web: www.example.com,mail=bernd@example.org");
    EXPECT_EQ(f.Mail(0, 1), QStringLiteral("anna@example.de"));
    EXPECT_EQ(f.Mail(0, 2), QStringLiteral("bernd@example.org"));
    EXPECT_EQ(f.Mail(0, 3), QString());
    EXPECT_EQ(f.Web(0, 1), QStringLiteral("http://example.de/@team"));
    EXPECT_EQ(f.Web(0, 2), QStringLiteral("www.example.com"));
    // A URL field takes place 1 and pushes the addresses found in the text back by one.
    s.URL = QStringLiteral("https://firma.example");
    EXPECT_EQ(f.Web(0, 1), QStringLiteral("https://firma.example"));
    EXPECT_EQ(f.Web(0, 2), QStringLiteral("http://example.de/@team"));
}

// The addresses of a text that belongs to no document (the remembered text
// of "Weitere Mailadressen..."): all of one kind in the order they stand.
TEST(Fahnen, AdressenEinerFahneOhneDokument)
{
    const struct
    {
        const char* Text;
        const char* Url;
        bool Mail;
        QStringList Erwartet;
    } faelle[] = {
        {"Kontakt:anna@example.de; http://example.de/@team\r\nbernd@example.org",
         "",
         true,
         {QStringLiteral("anna@example.de"), QStringLiteral("bernd@example.org")}},
        {"Kontakt:anna@example.de; http://example.de/@team\r\nwww.example.com",
         "",
         false,
         {QStringLiteral("http://example.de/@team"), QStringLiteral("www.example.com")}},
        {"www.example.com",
         "https://firma.example",
         false,
         {QStringLiteral("https://firma.example"), QStringLiteral("www.example.com")}},
        {"keine Adresse", "", true, {}},
        {"", "", false, {}},
    };
    // Each case is checked twice: with FahnenAdressen on a flag outside any document, and with
    // Mail or Web on a document flag with the same text and URL. The loop goes one index past the
    // end, where value() gives an empty string.
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.Text);
        Fahne f;
        f.Bezeichnung = QString::fromUtf8(fall.Text);
        f.URL = QString::fromUtf8(fall.Url);
        EXPECT_EQ(FahnenAdressen(f, fall.Mail), fall.Erwartet);
        // The same as a document's flag gives them one by one.
        FahnenKarte k;
        clsFahnen fahnen(k.Karte, k.Laender);
        const int nr = fahnen.Add(1067, 1, 1, 1, f.Bezeichnung, 0, 0, false, f.URL, {}, {});
        for (int i = 1; i <= static_cast<int>(fall.Erwartet.size()) + 1; ++i)
            EXPECT_EQ(fall.Mail ? fahnen.Mail(nr, i) : fahnen.Web(nr, i), fall.Erwartet.value(i - 1)) << i;
    }
}

// The control file has a heading, a text pattern with <Kunde> and <Ort> placeholders, choice
// lists, colour and symbol fields, and a line without '=' that is ignored.
TEST(Fahnen, SteuerdateiLeitetTextFarbeUndSymbolAusDemMemoAb)
{
    FahnenKarte k;
    const QString pfad = k.Datei.Pfad(QStringLiteral("kunden.vks"));
    k.Datei.Ueberschreiben(QStringLiteral("kunden.vks"),
                           "\xDC"
                           "berschrift=Kundenstatus\r\n"
                           "Textfelder=<Kunde><br/>Ort: <Ort>\r\n"
                           "Text1=Kunde\r\nText2=Ort\r\nAuswahl101=Meier\r\nAuswahl102=Schulz\r\n"
                           "Farben=Status\r\nFarbe01=aktiv;00FF00\r\nFarbe02=alt;FF0000\r\nFarbe03=alt;0000FF\r\n"
                           "Symbole=Typ\r\nSymbol01=Filiale;Haus\r\nohne Gleichheitszeichen\r\n");
    clsFahnen f(k.Karte, k.Laender);
    f.SetSteuerdatei(pfad);
    ASSERT_EQ(f.Steuerdatei(), pfad);
    EXPECT_EQ(f.BeUeberschrift(), QStringLiteral("Kundenstatus"));
    EXPECT_EQ(f.BeTextCount(), 2);
    EXPECT_EQ(f.BeText(0, 1), QStringLiteral("Kunde"));
    EXPECT_EQ(f.BeText(2, 1), QStringLiteral("Schulz"));
    EXPECT_EQ(f.BeText(100, 1), QStringLiteral("2"));
    EXPECT_EQ(f.BEFarbeCount(), 3);
    // "alt" appears twice; looking it up by name gives the colour of the last entry.
    EXPECT_EQ(f.BEFarbe(2, QStringLiteral("alt")), QStringLiteral("0000FF")); // the last one wins
    // Looking up by number gives the colour's name.
    EXPECT_EQ(f.BEFarbe(1, QStringLiteral("1")), QStringLiteral("aktiv"));
    EXPECT_EQ(f.BESymbol(2, QStringLiteral("Filiale")), QStringLiteral("Haus"));
    EXPECT_EQ(f.BESymbol(2, QStringLiteral("Lager")), QString());

    // Adding a flag with a memo rebuilds the text from Textfelder. <Ort> has no memo line, so it
    // stays empty. The colour comes from Status and the symbol from Typ. The memo is rewritten
    // with only the control file's fields, so the Umsatz line is dropped.
    const int i = f.Add(1067, 1, 0, 0, QStringLiteral("x"), 0, 0, false, {}, {},
                        QStringLiteral("Kunde: Meier\r\nStatus: aktiv\r\nTyp: Filiale\r\nUmsatz: 5"));
    EXPECT_EQ(f.Item(i).Bezeichnung, QStringLiteral("Meier\r\nOrt: "));
    EXPECT_EQ(f.Item(i).Farbe, 0xFF00u); // 00FF00 is green
    EXPECT_EQ(f.Item(i).SYMBOL, QStringLiteral("Haus"));
    EXPECT_EQ(f.Item(i).MEMO, QStringLiteral("Status: aktiv\r\nTyp: Filiale\r\nKunde: Meier\r\n"));

    // An unknown status sets the colour to 0, and the missing fields leave empty lines in the
    // memo.
    f.LetMemo(i, QStringLiteral("Status: unbekannt"));
    EXPECT_EQ(f.Item(i).Farbe, 0u);
    EXPECT_EQ(f.Item(i).MEMO, QStringLiteral("Status: unbekannt\r\n\r\n"));

    // A missing control file clears Steuerdatei and brings back the default heading. From then on
    // the memo is stored as given.
    f.SetSteuerdatei(k.Datei.Pfad(QStringLiteral("fehlt.vks")));
    EXPECT_EQ(f.Steuerdatei(), QString());
    EXPECT_EQ(f.BeUeberschrift(), QStringLiteral("Benutzerdefiniert"));
    f.LetMemo(i, QStringLiteral("frei"));
    EXPECT_EQ(f.Item(i).MEMO, QStringLiteral("frei"));
}

// The control files come in several encodings. Where a file has no colour or no symbol field, Add
// and LetMemo keep the colour and symbol that were passed in.
TEST(Fahnen, SteuerdateiOhneFarbenOderSymboleBehaeltFarbeUndSymbol)
{
    // Control files as people write them: UTF-8 with or without mark, or
    // Windows-1252; some have no colour or no symbol field at all.
    struct Fall
    {
        const char* name;
        QByteArray inhalt;
        bool farbfeld;
        bool symbolfeld;
    };
    const QByteArray utf8 = "\xC3\x9C"
                            "berschrift=K\xC3\xB6ln\r\nTextfelder=<Kunde>\r\nText1=Kunde\r\n";
    const Fall faelle[] = {
        {"ohne-beides-bom.vks", "\xEF\xBB\xBF" + utf8, false, false},
        {"ohne-beides.vks", utf8, false, false},
        {"nur-symbole.vks",
         "\xDC"
         "berschrift=K\xF6ln\nTextfelder=<Kunde>\nText1=Kunde\nSymbole=Typ\nSymbol01=Filiale;Haus\n",
         false, true},
        {"nur-farben.vks", utf8 + "Farben=Status\r\nFarbe01=aktiv;00FF00\r\n", true, false},
    };
    FahnenKarte k;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        k.Datei.Ueberschreiben(QString::fromLatin1(fall.name), fall.inhalt);
        clsFahnen f(k.Karte, k.Laender);
        f.SetSteuerdatei(k.Datei.Pfad(QString::fromLatin1(fall.name)));
        ASSERT_FALSE(f.Steuerdatei().isEmpty());
        EXPECT_EQ(f.BeUeberschrift(), QStringLiteral("Köln"));
        EXPECT_EQ(f.BeText(0, 1), QStringLiteral("Kunde"));

        const uint32_t rot = 0x0000FF;
        const int i = f.Add(1067, 1, 0, 0, QStringLiteral("x"), rot, 0, false, {}, QStringLiteral("Stern"),
                            QStringLiteral("Kunde: Meier\r\nStatus: aktiv\r\nTyp: Filiale"));
        // Twice: the memo written back holds empty lines where a field is missing.
        for (int runde = 0; runde < 2; ++runde) {
            // The memo is copied explicitly, so the argument does not refer to the MEMO field that
            // LetMemo rewrites.
            f.LetMemo(i, QString(f.Item(i).MEMO));
            EXPECT_EQ(f.Item(i).Bezeichnung, QStringLiteral("Meier"));
            EXPECT_EQ(f.Item(i).Farbe, fall.farbfeld ? 0xFF00u : rot);
            EXPECT_EQ(f.Item(i).SYMBOL, fall.symbolfeld ? QStringLiteral("Haus") : QStringLiteral("Stern"));
        }
    }
}

// The small map holds 01067, 01099, 41000 and 41999 in Germany and 1010 in Austria. FindePLZ
// changes the code in place, never leaves the given country, and returns a known code unchanged.
TEST(Fahnen, UnbekanntePLZGehtZumNachbarnMitMehrGemeinsamenZiffern)
{
    FahnenKarte k;
    clsFahnen f(k.Karte, k.Laender);
    const struct
    {
        int land;
        const char* plz;
        const char* erwartet;
    } faelle[] = {
        {1, "01070", "01067"},                        // four leading digits shared with 01067
        {1, "01098", "01099"}, {1, "30000", "01099"}, // nothing shared on either side: the lower one
        {1, "41500", "41000"},                        // "41" shared on both sides: the lower one
        {1, "42000", "41999"},                        // the upper neighbour is Austrian: stay in the country
        {2, "0500", "01010"},                         // the lower neighbour is German: the Austrian one
        {1, "01067", "01067"},                        // exists: unchanged
    };
    for (const auto& c : faelle) {
        QString plz = QString::fromLatin1(c.plz);
        f.FindePLZ(c.land, plz);
        EXPECT_EQ(plz, QString::fromLatin1(c.erwartet)) << c.plz;
    }
}
