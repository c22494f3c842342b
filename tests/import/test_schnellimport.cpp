// The fast pass of the value import over the bytes of a text file: it must
// give exactly what cutting every line into fields as text gives.

#include "Importumgebung.h"
#include "document/Modellzugang.h"

#include "import/Bytefelder.h"
#include "import/Feldregeln.h"
#include "import/Importfortschritt.h"

#include <cmath>

TEST(Bytefelder, WerteWieDieFeldregeln)
{
    struct Fall
    {
        const char* feld;
        bool schnell; // decided on the bytes
        double wert;
    };
    const Fall faelle[] = {
        {"12", true, 12},
        {"-7", true, -7},
        {"12,5", true, 12.5},
        {"0,1", true, 0.1},
        {"12.5", true, 12.5},
        {"45.000", true, 45000}, // "." before three digits separates thousands
        {"1.234,56", true, 1234.56},
        {"12.345.678,9", true, 12345678.9},
        {"1234.567", true, 1234.567}, // four digits before: a decimal point
        {"1.2345", true, 1.2345},
        {"007", true, 7},
        {"", true, 0},
        // Left to the rules on text:
        {"12%", false, 12},
        {"1,234.5", false, 1234.5},
        {"1,5E3", false, 1500},
        {",5", false, 0.5},
        {"+3", false, 3},
        {"1.234,", false, 1234},
        {"1.23.456", false, 0},
        {"12.", false, 12},
        {"abc", false, 0},
        {"1234567890123456", false, 1234567890123456.0},
        {"CHF 5", false, 5},
        {"-EUR 1.234,5", false, -1234.5},
        {"1'234.50", false, 1234.5},
    };
    for (const Fall& f : faelle) {
        double schnell = -1;
        EXPECT_EQ(ByteWert(f.feld, schnell), f.schnell) << f.feld;
        double text = 0;
        const bool zahl = ImportWert(QString::fromLatin1(f.feld), text);
        if (!zahl)
            text = 0;
        EXPECT_DOUBLE_EQ(text, f.wert) << f.feld;
        // Where the bytes decide, they agree with the text rules to the last bit.
        if (f.schnell) {
            EXPECT_EQ(schnell, text) << f.feld;
            EXPECT_EQ(std::signbit(schnell), std::signbit(text)) << f.feld;
        }
    }
}

TEST(Bytefelder, PostleitzahlenUndRaender)
{
    struct Fall
    {
        const char* feld;
        bool einfach;
        uint32_t code;
        int32_t nummer;
    };
    const Fall faelle[] = {
        {"41516", true, 0, 41516},
        {"1067", true, 0, 1067},
        {"D-01067", true, 'D', 1067},
        {"ch-8001", true, ('C' << 8) | 'H', 8001},
        {"ABC-1", true, ('A' << 16) | ('B' << 8) | 'C', 1},
        {"ABCD-1", false, 0, 0},
        {"D-", false, 0, 0},
        {"D- 01067", false, 0, 0},
        {"123456", false, 0, 0},
        // Found by the fuzzer: a run of digits beyond int once overflowed.
        {"40284501234567890123", false, 0, 0},
        {"D-4028450123456", false, 0, 0},
        {"", false, 0, 0},
        {"W1A", false, 0, 0},
    };
    for (const Fall& f : faelle) {
        uint32_t code = 0;
        int32_t nummer = -1;
        ASSERT_EQ(BytePLZ(f.feld, code, nummer), f.einfach) << f.feld;
        if (f.einfach) {
            EXPECT_EQ(code, f.code) << f.feld;
            EXPECT_EQ(nummer, f.nummer) << f.feld;
        }
    }
    EXPECT_EQ(ByteTrimmen(" \t41516 \r"), std::string_view("41516"));
    // Bytes beyond ASCII (a no-break space) are left to the text rules.
    uint32_t code = 0;
    int32_t nummer = 0;
    EXPECT_FALSE(BytePLZ("41516\xA0", code, nummer));
    double wert = 0;
    EXPECT_FALSE(ByteWert("7\xA0", wert));
}

namespace {

struct Gelesen
{
    ImportErgebnis Ergebnis;
    std::vector<std::tuple<int, int32_t, double, int32_t>> Zellen; // in list order
    double Gebietswerte[3] = {};
};

Gelesen Einlesen(const QByteArray& inhalt, bool schnell, bool ueberschrift, int spPLZ, int spWert,
                 const QString& trenn = QStringLiteral(";"))
{
    Importumgebung u;
    {
        clsDaten::Datenverknuepfung link = u.Dok->Daten().Verknuepfung();
        link.Spaltenueberschriften = ueberschrift;
        Modellzugang(*u.Dok).Daten().VerknuepfungSetzen(link);
    }
    const QString datei = u.Datei(QStringLiteral("werte.txt"), inhalt);
    Gelesen g;
    g.Ergebnis = schnell ? DatenEinlesenText(*u.Dok, datei, trenn, spPLZ, spWert, u.Meldung)
                         : DatenEinlesenTextFeldweise(*u.Dok, datei, trenn, spPLZ, spWert, u.Meldung);
    const clsDaten& d = u.Dok->Daten();
    for (int i = 1; i <= d.Count(); ++i) {
        const DatenEintrag e = d.Daten(i);
        g.Zellen.emplace_back(e.karteidx, e.PLZ, e.Wert, e.Anzahl);
    }
    for (int k = 0; k < 3; ++k)
        g.Gebietswerte[k] = u.Dok->Gebiete().ItemNr(k)->Wert();
    return g;
}

} // namespace

TEST(Schnellimport, GleichesErgebnisWieFeldweise)
{
    // Every kind of line the fast pass meets: its own forms, and lines it
    // hands to the text rules (non-ASCII bytes, units, alphanumeric or
    // spaced codes, short lines), with every kind of line end.
    const QByteArray windows1252 = "PLZ;Umsatz;Name\r\n"
                                   "41516;10;a\r\n"
                                   "41516;2,5;b\n"
                                   "D-41517;1.234,5;c\r"
                                   "A-41516; 45.000 ;d\r\n"
                                   "41514;3;unbekannt, wird 41515\r\n"
                                   "41999;4;unbekannt\r\n"
                                   "99999;5;hinter der letzten\r\n"
                                   "42000;12%;Einheit\r\n"
                                   "42000;7\xA0;gesch\xFCtztes Leerzeichen\r\n"
                                   "41515;1,5;M\xFCller\r\n"
                                   " D - 1067 ;2;Leerzeichen\r\n"
                                   "01067\r\n"
                                   "\r\n"
                                   ";9\r\n"
                                   "XX-41516;9\r\n"
                                   "123456;1\r\n"
                                   "CH-8001;abc\r\n"
                                   "41516;-0,25";
    const QByteArray utf8 = QString::fromLatin1(windows1252).toUtf8();
    const QByteArray tab = QByteArray(windows1252).replace(';', '\t');
    struct Fall
    {
        const char* name;
        QByteArray inhalt;
        bool ueberschrift;
        int spPLZ;
        int spWert;
        QString trenn;
    };
    const Fall faelle[] = {
        {"Windows-1252", windows1252, true, 1, 2, QStringLiteral(";")},
        {"UTF-8", utf8, true, 1, 2, QStringLiteral(";")},
        {"Tabulator", tab, true, 1, 2, QStringLiteral("\t")},
        {"ohne Wertespalte", windows1252, false, 1, 0, QStringLiteral(";")},
        {"Wert vor der PLZ", windows1252, true, 2, 1, QStringLiteral(";")},
        {"Wertespalte hinter dem Zeilenende", windows1252, true, 1, 4, QStringLiteral(";")},
    };
    for (const Fall& f : faelle) {
        const Gelesen schnell = Einlesen(f.inhalt, true, f.ueberschrift, f.spPLZ, f.spWert, f.trenn);
        const Gelesen feldweise = Einlesen(f.inhalt, false, f.ueberschrift, f.spPLZ, f.spWert, f.trenn);
        EXPECT_EQ(schnell.Ergebnis.Erfolg, feldweise.Ergebnis.Erfolg) << f.name;
        EXPECT_EQ(schnell.Ergebnis.Zeilen, feldweise.Ergebnis.Zeilen) << f.name;
        EXPECT_EQ(schnell.Ergebnis.Uebernommen, feldweise.Ergebnis.Uebernommen) << f.name;
        EXPECT_EQ(schnell.Ergebnis.Uebersprungen, feldweise.Ergebnis.Uebersprungen) << f.name;
        EXPECT_EQ(schnell.Ergebnis.Korrigiert, feldweise.Ergebnis.Korrigiert) << f.name;
        EXPECT_EQ(schnell.Zellen, feldweise.Zellen) << f.name;
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(schnell.Gebietswerte[k], feldweise.Gebietswerte[k]) << f.name << " Gebiet " << k;
    }

    // The first case in figures, so that both passes cannot be wrong alike.
    const Gelesen g = Einlesen(windows1252, true, true, 1, 2);
    ASSERT_TRUE(g.Ergebnis.Erfolg);
    EXPECT_EQ(g.Ergebnis.Zeilen, 18);
    EXPECT_EQ(g.Ergebnis.Korrigiert, 3); // 41514 to 41515, 41999 to 41517, 99999 to 42000
    const auto zelle = [&g](int land, int32_t plz) {
        for (const auto& [l, p, w, a] : g.Zellen) {
            if (l == land && p == plz)
                return std::make_pair(w, a);
        }
        return std::make_pair(-1.0, -1);
    };
    EXPECT_EQ(zelle(1, 41516), std::make_pair(12.25, 3));
    EXPECT_EQ(zelle(1, 41517), std::make_pair(1238.5, 2));
    EXPECT_EQ(zelle(2, 41516), std::make_pair(45000.0, 1));
    EXPECT_EQ(zelle(1, 41515), std::make_pair(4.5, 2));
    EXPECT_EQ(zelle(1, 42000), std::make_pair(24.0, 3));
    EXPECT_EQ(zelle(1, 1067), std::make_pair(3.0, 2));
    EXPECT_EQ(zelle(3, 8001), std::make_pair(0.0, 1));
}

TEST(Schnellimport, AbbrechenLaesstDieDatenWieSieWaren)
{
    // Text files (both passes) and workbooks: cancelling at the first
    // progress report leaves the values and the link untouched.
    for (int fall = 0; fall < 3; ++fall) {
        SCOPED_TRACE(fall);
        Importumgebung u;
        Modellzugang(*u.Dok).Daten().SetzeZelle(1, 41516, 3, 1);
        QByteArray inhalt;
        for (int i = 0; i < 3000; ++i)
            inhalt += "41517;1\r\n";
        const QString datei = u.Datei(QStringLiteral("gross.txt"), inhalt);
        std::vector<std::pair<qint64, qint64>> fortschritt;
        Importfortschritt lauf;
        lauf.Melden = [&](qint64 n, qint64 gesamt) {
            fortschritt.emplace_back(n, gesamt);
            lauf.Abbruch = true;
        };
        Importauftrag a = DatenauftragVon(*u.Dok);
        a.Dateiname = datei;
        a.Spalten = {1, 2, 0, 0, 0};
        a.Ersetzen = true;
        a.Fortschritt = &lauf;
        ImportErgebnis e;
        if (fall == 0) {
            e = DatenEinlesenText(*u.Dok, a, u.Meldung);
        } else if (fall == 1) {
            e = DatenEinlesenTextFeldweise(*u.Dok, a, u.Meldung);
        } else {
            a.Dateiname = QStringLiteral(MAPORA_TEST_FIXTURES "/import_beispiel.xlsx");
            e = DatenEinlesenExcel(*u.Dok, a, u.Meldung);
        }
        if (fall < 2) {
            EXPECT_FALSE(e.Erfolg);
            ASSERT_EQ(fortschritt.size(), 1u);
            // Bytes of the text as the measure: a third of the file after 1,000 lines.
            if (fall == 0) {
                EXPECT_EQ(fortschritt[0], std::make_pair(qint64(9000), qint64(inhalt.size())));
            }
            EXPECT_EQ(u.Dok->Daten().Count(), 1);
            EXPECT_DOUBLE_EQ(u.Wert(1, 41516), 3);
            EXPECT_TRUE(u.Dok->Daten().Dateiname().isEmpty());
            EXPECT_FALSE(u.Dok->Geaendert());
        }
        EXPECT_TRUE(u.Meldung.Texte.isEmpty());
        EXPECT_FALSE(lauf.Abbruch); // reset for the next import
    }
}

// More rows of a kind than the report keeps: both passes count every one,
// keep the same first rows with the same texts, and sum the same values.
TEST(Schnellimport, VieleKorrigierteUndUnbekanntePostleitzahlen)
{
    QByteArray inhalt = "PLZ;Umsatz\r\n";
    const int zeilen = 2 * ImportBericht::kBeispieleHoechstens + 2500;
    for (int i = 0; i < zeilen; ++i) {
        // Moved (41519 to 41517, A-41600 to A-41516), on the map, and an
        // Austrian code below the first one (no neighbour: kept, not shown).
        const char* codes[] = {"41519", "A-41600", "41516", "A-00500"};
        inhalt += QByteArray(codes[i % 4]) + ';' + QByteArray::number(i % 7) + ",5\r\n";
    }
    const Gelesen schnell = Einlesen(inhalt, true, true, 1, 2);
    const Gelesen feldweise = Einlesen(inhalt, false, true, 1, 2);
    ASSERT_TRUE(schnell.Ergebnis.Erfolg);
    EXPECT_EQ(schnell.Zellen, feldweise.Zellen);
    EXPECT_EQ(schnell.Ergebnis.Korrigiert, zeilen / 2);
    EXPECT_EQ(feldweise.Ergebnis.Korrigiert, zeilen / 2);
    for (const Importabweisung art : {Importabweisung::Korrigiert, Importabweisung::NichtAufKarte}) {
        const ImportBericht::Art& a = schnell.Ergebnis.Bericht[art];
        const ImportBericht::Art& b = feldweise.Ergebnis.Bericht[art];
        EXPECT_EQ(a.Anzahl, art == Importabweisung::Korrigiert ? zeilen / 2 : zeilen / 4);
        EXPECT_EQ(b.Anzahl, a.Anzahl);
        ASSERT_EQ(a.Beispiele.size(), std::min<size_t>(a.Anzahl, ImportBericht::kBeispieleHoechstens));
        ASSERT_EQ(b.Beispiele.size(), a.Beispiele.size());
        for (size_t k = 0; k < a.Beispiele.size(); ++k) {
            ASSERT_EQ(a.Beispiele[k].Zeile, b.Beispiele[k].Zeile) << k;
            ASSERT_EQ(a.Beispiele[k].Text, b.Beispiele[k].Text) << k;
        }
    }
    const ImportBericht::Art& verschoben = schnell.Ergebnis.Bericht[Importabweisung::Korrigiert];
    EXPECT_EQ(verschoben.Beispiele[0].Zeile, 2);
    EXPECT_EQ(verschoben.Beispiele[0].Text, QStringLiteral("41519;0,5 → D-41517"));
    EXPECT_EQ(verschoben.Beispiele[1].Text, QStringLiteral("A-41600;1,5 → A-41516"));
    // The last row kept: the k-th moved row is row (k / 2) * 4 + k % 2,
    // in the line two further down (the heading is line 1).
    const int k = ImportBericht::kBeispieleHoechstens - 1;
    EXPECT_EQ(verschoben.Beispiele.back().Zeile, (k / 2) * 4 + k % 2 + 2);
    const ImportBericht::Art& ohne = schnell.Ergebnis.Bericht[Importabweisung::NichtAufKarte];
    EXPECT_EQ(ohne.Beispiele[0].Text, QStringLiteral("A-00500;3,5"));
}
