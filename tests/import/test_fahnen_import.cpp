// Flags from delimited text files, by the document's flag link.

#include "Importumgebung.h"
#include "document/Modellzugang.h"

#include "flags/clsFahnen.h"

namespace {

// Copies the document's current flag link, points it at the file with columns 1 to 5 for code,
// name, colour, symbol and alignment, and writes it back through Modellzugang. Fields not set
// here, such as Korrektur and LandFeld, keep the document's values. The colour 16711680
// (0xFF0000), "Kreis" and alignment 1 are the defaults that empty cells fall back to in the tests
// below.
void FahnenLinkSetzen(clsDokument& dok, const QString& datei)
{
    {
        clsDokument::Fahnenverknuepfung fahnenlink = dok.FahnenAkt();
        fahnenlink.Dateiname = datei;
        fahnenlink.Ueberschriften = true;
        fahnenlink.PLZFeld = 1;
        fahnenlink.BezeichnungFeld = 2;
        fahnenlink.FarbeFeld = 3;
        fahnenlink.SymbolFeld = 4;
        fahnenlink.AusrichtungFeld = 5;
        fahnenlink.Farbe = 16711680;
        fahnenlink.Symbol = QStringLiteral("Kreis");
        fahnenlink.Ausrichtung = 1;
        Modellzugang(dok).FahnenAktSetzen(fahnenlink);
    }
}

// Linear search over the 1-based items for the first flag with this map index and code. It returns
// a pointer into the collection, or nullptr when none matches.
const Fahne* FahneBei(const clsFahnen& f, int land, int32_t plz)
{
    for (int i = 1; i <= f.Count(); ++i) {
        if (f.Item(i).karteidx == land && f.Item(i).PLZ == plz)
            return &f.Item(i);
    }
    return nullptr;
}

// A heading plus five data rows. Row 1 carries the <BR/> and <MEMO/> markers, and one row has a
// "D-" prefix. The CH row and 99999999 are expected to be skipped. Column 6 is not mapped by the
// link; only the control-file template reads it.
const QStringList kFahnen = {
    "PLZ;Name;Farbe;Symbol;Ausrichtung;Kunde",
    "41516;Müller GmbH<BR/>Neuss<MEMO/>Status: aktiv;FFFF00;Stern;rechts;A",
    "41517;Schmidt;;;;B",
    "D-1067;Dresden;FF0000;;links;C",
    "CH-08001;Zürich;;;;D",
    "99999999;Unsinn;;;;E",
};

} // namespace

TEST(FahnenImport, FelderAusDerTextdatei)
{
    Importumgebung u;
    FahnenLinkSetzen(*u.Dok, u.Textdatei(QStringLiteral("fahnen.csv"), kFahnen));
    const ImportErgebnis e = FahnenEinlesenText(*u.Dok, u.Meldung);
    ASSERT_TRUE(e.Erfolg) << u.Meldung.Texte.join(u'\n').toStdString();
    const clsFahnen& f = u.Dok->Fahnen();
    // Three flags come from the five data rows: 41516, 41517 and D-1067.
    ASSERT_EQ(f.Count(), 3);
    EXPECT_EQ(e.Zeilen, 5);
    EXPECT_EQ(e.Uebersprungen, 2); // off the document's map, no valid code

    const Fahne* m = FahneBei(f, 1, 41516);
    ASSERT_TRUE(m);
    // <BR/> becomes CRLF, and everything from <MEMO/> on is cut from the name.
    EXPECT_EQ(m->Bezeichnung, QStringLiteral("Müller GmbH\r\nNeuss"));
    EXPECT_EQ(m->MEMO, QString());  // without a control file the remark is dropped
    EXPECT_EQ(m->Farbe, 0x00FFFFu); // RRGGBB FFFF00: red and green
    EXPECT_EQ(m->SYMBOL, QStringLiteral("Stern"));
    // The expectations give "rechts" → 2 and "links" → 0; an empty cell keeps the link's 1.
    EXPECT_EQ(m->Ausrichtung, 2);
    EXPECT_EQ(m->Kennung, QStringLiteral("D-41516-01"));
    EXPECT_EQ(m->X, 45); // placed on the area's label point
    EXPECT_EQ(m->Y, 5);

    const Fahne* s = FahneBei(f, 1, 41517);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Farbe, 16711680u); // empty fields keep the link's defaults
    EXPECT_EQ(s->SYMBOL, QStringLiteral("Kreis"));
    EXPECT_EQ(s->Ausrichtung, 1);

    const Fahne* d = FahneBei(f, 1, 1067);
    ASSERT_TRUE(d);
    // FF0000 is stored byte-swapped, as 0x0000FF = 255.
    EXPECT_EQ(d->Farbe, 255u);
    EXPECT_EQ(d->Ausrichtung, 0);
    // A successful import marks the document changed; the failure test below checks the opposite.
    EXPECT_TRUE(u.Dok->Geaendert());
    // The status goes from the first progress text through "Sortieren..." to an empty string that
    // clears it.
    EXPECT_EQ(u.Status.value(0), QStringLiteral("Fahnen einlesen..."));
    EXPECT_TRUE(u.Status.contains(QStringLiteral("Sortieren...")));
    EXPECT_EQ(u.Status.last(), QString());
}

TEST(FahnenImport, MitSteuerdateiWirdJedeSpalteEineMemozeile)
{
    Importumgebung u;
    const QString steuer = u.Textdatei(QStringLiteral("kunden.vks"), {
                                                                         "Überschrift=Kunden",
                                                                         "Textfelder=Kunde <Kunde>",
                                                                         "Text1=Kunde",
                                                                         "Farben=Status",
                                                                         "Farbe01=aktiv;00FF00",
                                                                         "Farbe02=ruhend;808080",
                                                                     });
    // The control file is set on the flag collection before the import, so that the import can
    // pick it up.
    Modellzugang(*u.Dok).Fahnen().SetSteuerdatei(steuer);
    ASSERT_EQ(u.Dok->Fahnen().Steuerdatei(), steuer);
    FahnenLinkSetzen(*u.Dok, u.Textdatei(QStringLiteral("fahnen.csv"), kFahnen));
    ASSERT_TRUE(FahnenEinlesenText(*u.Dok, u.Meldung).Erfolg);

    // The column named in the heading fills the box template; the remark
    // after the memo marker reaches the control file's colour choice.
    const Fahne* m = FahneBei(u.Dok->Fahnen(), 1, 41516);
    ASSERT_TRUE(m);
    // The template "Kunde <Kunde>" is filled from the column headed Kunde, which holds A in this
    // row.
    EXPECT_EQ(m->Bezeichnung, QStringLiteral("Kunde A"));
    EXPECT_EQ(m->Farbe, 0x00FF00u); // "aktiv" of the control file, not the colour column
    EXPECT_TRUE(m->MEMO.contains(QStringLiteral("Status: aktiv"))) << m->MEMO.toStdString();
    const Fahne* s = FahneBei(u.Dok->Fahnen(), 1, 41517);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Bezeichnung, QStringLiteral("Kunde B"));
}

TEST(FahnenImport, KorrekturNachDerGemeinsamenZiffernfolge)
{
    Importumgebung u;
    // No colour, symbol or alignment cells. Korrektur is on by default, so the unknown codes 41519
    // and 40000 are moved.
    FahnenLinkSetzen(*u.Dok, u.Textdatei(QStringLiteral("k.csv"), {"PLZ;Name", "41519;a", "40000;b", "41516;c"}));
    ImportErgebnis e = FahnenEinlesenText(*u.Dok, u.Meldung);
    ASSERT_TRUE(e.Erfolg);
    // 41519 shares "4151" with 41517; 40000 shares "4" with 41515 and
    // nothing with 01067 (the values would go to 01067 instead).
    EXPECT_TRUE(FahneBei(u.Dok->Fahnen(), 1, 41517));
    EXPECT_TRUE(FahneBei(u.Dok->Fahnen(), 1, 41515));
    EXPECT_EQ(e.Korrigiert, 2);
    // 41517, 41515 and the unchanged 41516: the two corrected rows do not collide with 41516.
    EXPECT_EQ(u.Dok->Fahnen().Count(), 3);

    // Without correction codes without an area get no flag; replacing
    // drops the flags read before.
    {
        clsDokument::Fahnenverknuepfung fahnenlink = u.Dok->FahnenAkt();
        fahnenlink.Korrektur = false;
        Modellzugang(*u.Dok).FahnenAktSetzen(fahnenlink);
    }
    // The third argument replaces the existing flags instead of adding to them.
    e = FahnenEinlesenText(*u.Dok, u.Meldung, true);
    ASSERT_TRUE(e.Erfolg);
    // Only 41516 has an area; the other two rows are skipped.
    EXPECT_EQ(u.Dok->Fahnen().Count(), 1);
    EXPECT_EQ(e.Uebersprungen, 2);
}

TEST(FahnenImport, FehlerLassenDieFahnenStehen)
{
    Importumgebung u;
    // A flag added directly, so the tests can see that failed imports leave it in place.
    Modellzugang(*u.Dok).Fahnen().Add(41515, 1, 0, 0, QStringLiteral("alt"), 0, 0, false, QString(), QString(),
                                      QString());
    // A missing file is one failure.
    FahnenLinkSetzen(*u.Dok, u.Pfad(QStringLiteral("fehlt.csv")));
    EXPECT_FALSE(FahnenEinlesenText(*u.Dok, u.Meldung, true).Erfolg);
    // A non-numeric code in the code column fails the whole import rather than skipping the row.
    FahnenLinkSetzen(*u.Dok, u.Textdatei(QStringLiteral("falsch.csv"), {"PLZ;Name", "Meier;41516"}));
    EXPECT_FALSE(FahnenEinlesenText(*u.Dok, u.Meldung, true).Erfolg);
    // One message per failed call, each in the fixed "Fehler: " … frame.
    ASSERT_EQ(u.Meldung.Texte.size(), 2);
    for (const QString& t : u.Meldung.Texte) {
        EXPECT_TRUE(t.startsWith(QStringLiteral("Fehler: "))) << t.toStdString();
        EXPECT_TRUE(t.endsWith(QStringLiteral("\r\n\r\nDie Fahnen konnten nicht eingelesen werden.")))
            << t.toStdString();
    }
    // Even with replacing requested, a failed read keeps the old flag and leaves the document
    // unchanged.
    ASSERT_EQ(u.Dok->Fahnen().Count(), 1);
    EXPECT_EQ(u.Dok->Fahnen().Item(1).Bezeichnung, QStringLiteral("alt"));
    EXPECT_FALSE(u.Dok->Geaendert());
}

TEST(FahnenImport, VerknuepfungNeuLesenUeberDasDokument)
{
    Importumgebung u;
    const QString datei = u.Textdatei(QStringLiteral("fahnen.csv"), kFahnen);
    FahnenLinkSetzen(*u.Dok, datei);
    // The environment registers a reader on the document; the check confirms it is set before
    // calling it.
    ASSERT_TRUE(u.Dok->FahnenLeser());
    ASSERT_TRUE(u.Dok->FahnenLeser()(*u.Dok));
    ASSERT_TRUE(u.Dok->FahnenLeser()(*u.Dok));
    EXPECT_EQ(u.Dok->Fahnen().Count(), 3); // re-reading replaces, it does not add

    QStringList viele = {"PLZ;Name"};
    // 1200 rows with the same code: duplicates are kept, not merged.
    for (int i = 0; i < 1200; ++i)
        viele << QStringLiteral("41516;Kunde %1").arg(i);
    u.Textdatei(QStringLiteral("fahnen.csv"), viele);
    // Cleared so that only this read's progress texts are compared.
    u.Status.clear();
    ASSERT_TRUE(u.Dok->FahnenLeser()(*u.Dok));
    EXPECT_EQ(u.Dok->Fahnen().Count(), 1200);
    // Progress is reported at 500 and 1000 rows, with no entry for the final 1200, followed by the
    // sort and the clearing text.
    EXPECT_EQ(u.Status, QStringList({"Fahnen einlesen...", "500 Fahnen einlesen...", "1000 Fahnen einlesen...",
                                     "Sortieren...", ""}));
}

// Branches in Austria and Switzerland: a country column as for territory
// ranges (short name, ISO code or name); a code without country that the
// default country lacks but another country has is reported, never moved
// to a neighbour in the default country.
TEST(FahnenImport, LaenderspalteUndCodesOhneLand)
{
    Importumgebung u;
    // Correction must be on, or row 9 (41518) would be skipped instead of moved.
    ASSERT_TRUE(u.Dok->FahnenAkt().Korrektur);
    clsDokument& d = *u.Dok;
    {
        clsDokument::Fahnenverknuepfung fahnenlink = d.FahnenAkt();
        fahnenlink.Dateiname = u.Textdatei(QStringLiteral("filialen.csv"),
                                           {
                                               "PLZ;Name;Land",
                                               "1010;Wien;A",              // 2
                                               "8001;Zürich;CH",           // 3: CH off the document's map
                                               "41516;Neuss;DE",           // 4
                                               "41516;Braunau;Österreich", // 5
                                               "1010;Wien ohne Land;",     // 6
                                               "8001;Zürich ohne Land;",   // 7
                                               "41519;Tippfehler;D",       // 8: moved to 41517
                                               "41518;ohne Land;",         // 9: no country has it: moved
                                               "5;Mars;XY",                // 10
                                           });
        fahnenlink.Ueberschriften = true;
        fahnenlink.PLZFeld = 1;
        fahnenlink.BezeichnungFeld = 2;
        // The country column is 3. Country 1 is the default; A and Österreich both resolve to
        // index 2.
        fahnenlink.LandFeld = 3;
        Modellzugang(d).FahnenAktSetzen(fahnenlink);
    }
    const ImportErgebnis e = FahnenEinlesenText(d, u.Meldung);
    ASSERT_TRUE(e.Erfolg) << u.Meldung.Texte.join(u'\n').toStdString();

    const clsFahnen& f = d.Fahnen();
    // The five flags are Wien (A), Neuss (DE), Braunau (Österreich), the corrected 41519 and the
    // moved 41518.
    EXPECT_EQ(f.Count(), 5);
    const Fahne* wien = FahneBei(f, 2, 1010);
    ASSERT_TRUE(wien);
    EXPECT_EQ(wien->Bezeichnung, QStringLiteral("Wien"));
    ASSERT_TRUE(FahneBei(f, 1, 41516));
    EXPECT_EQ(FahneBei(f, 1, 41516)->Bezeichnung, QStringLiteral("Neuss"));
    ASSERT_TRUE(FahneBei(f, 2, 41516));
    EXPECT_EQ(FahneBei(f, 2, 41516)->Bezeichnung, QStringLiteral("Braunau"));
    EXPECT_TRUE(FahneBei(f, 1, 41517));
    // Nothing landed on a German code near 01010 or 08001.
    for (int i = 1; i <= f.Count(); ++i)
        EXPECT_FALSE(f.Item(i).karteidx == 1 && f.Item(i).PLZ < 10000) << f.Item(i).PLZ;

    const ImportBericht& b = e.Bericht;
    // Rows 6 and 7 have codes that only A or CH have, so they are reported with the country that
    // has them.
    const ImportBericht::Art& fremd = b[Importabweisung::OhneLandFremd];
    ASSERT_EQ(fremd.Anzahl, 2);
    EXPECT_EQ(fremd.Beispiele[0].Zeile, 6);
    EXPECT_EQ(fremd.Beispiele[0].Text, QStringLiteral("1010;Wien ohne Land; (vorhanden in: A)"));
    EXPECT_EQ(fremd.Beispiele[1].Text, QStringLiteral("8001;Zürich ohne Land; (vorhanden in: CH)"));
    // CH is named but is not on the document's map.
    ASSERT_EQ(b[Importabweisung::NichtAufKarte].Anzahl, 1);
    EXPECT_EQ(b[Importabweisung::NichtAufKarte].Beispiele[0].Zeile, 3);
    ASSERT_EQ(b[Importabweisung::LandUnbekannt].Anzahl, 1);
    EXPECT_EQ(b[Importabweisung::LandUnbekannt].Beispiele[0].Text, QStringLiteral("5;Mars;XY"));
    // Rows 8 and 9 both count as corrected, and both are also among the flags taken.
    ASSERT_EQ(b[Importabweisung::Korrigiert].Anzahl, 2);
    EXPECT_EQ(b[Importabweisung::Korrigiert].Beispiele[0].Text, QStringLiteral("41519;Tippfehler;D → D-41517"));
    ASSERT_EQ(u.Meldung.Berichte.size(), 1);
    // 9 rows read = 5 flags + 2 codes found only in another country + 1 country not on the map + 1
    // unknown country.
    EXPECT_TRUE(u.Meldung.Berichte[0].contains(QStringLiteral("Gelesene Zeilen: 9\r\nÜbernommene Fahnen: 5")))
        << u.Meldung.Berichte[0].toStdString();
}
