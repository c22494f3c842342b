// Spreadsheet import from real workbook files (tests/fixtures, written by
// tabellen_erzeugen.py): the same workbook as .xlsx, .xlsm, .ods and .xls.

#include "Importumgebung.h"
#include "document/Modellzugang.h"

#include "flags/clsFahnen.h"
#include "import/Tabellenmappe.h"

#include <QDir>
#include <QTemporaryDir>
#include <random>

namespace {

QString Vorlage(const QString& name)
{
    return QDir(QStringLiteral(MAPORA_TEST_FIXTURES)).filePath(name);
}

QByteArray Inhalt(const QString& datei)
{
    QFile f(datei);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << datei.toStdString();
    return f.readAll();
}

// Every format under test, copied into the test's folder (".xlsm" is the
// workbook of today's format with macros allowed; its cells are read alike).
QStringList AlleFormate(const Importumgebung& u)
{
    return {u.Datei(QStringLiteral("mappe.xlsx"), Inhalt(Vorlage(QStringLiteral("import_beispiel.xlsx")))),
            u.Datei(QStringLiteral("mappe.xlsm"), Inhalt(Vorlage(QStringLiteral("import_beispiel.xlsx")))),
            u.Datei(QStringLiteral("mappe.ods"), Inhalt(Vorlage(QStringLiteral("import_beispiel.ods")))),
            u.Datei(QStringLiteral("mappe.xls"), Inhalt(Vorlage(QStringLiteral("import_beispiel.xls"))))};
}

} // namespace

TEST(Tabellenmappe, ZellenWieDieTabelleSieZeigt)
{
    Importumgebung u;
    for (const QString& datei : AlleFormate(u)) {
        SCOPED_TRACE(datei.toStdString());
        QString fehler;
        const auto m = Tabellenmappe::Oeffnen(datei, fehler);
        ASSERT_TRUE(m) << fehler.toStdString();
        EXPECT_EQ(m->Blattnamen(), QStringList({"Werte", "Fahnen", "Gebiete", "Zahlen"}));
        EXPECT_EQ(m->Zeilenanzahl(1), 8);
        EXPECT_EQ(m->Zelle(1, 1, 1), QStringLiteral("PLZ"));
        EXPECT_EQ(m->Zelle(1, 2, 2), QStringLiteral("100"));        // an amount in euros
        EXPECT_EQ(m->Zelle(1, 2, 3), QStringLiteral("31.01.2024")); // a date
        EXPECT_EQ(m->Zelle(1, 3, 2), QStringLiteral("12,5"));       // text that looks like a number
        EXPECT_EQ(m->Zelle(1, 3, 3), QStringLiteral("01.02.2024")); // a formula giving a date
        EXPECT_EQ(m->Zelle(1, 4, 2), QStringLiteral("7,5"));        // a formula's result
        EXPECT_EQ(m->Zelle(1, 5, 1), QString());                    // an empty row
        EXPECT_EQ(m->Zelle(1, 8, 1), QStringLiteral("99999999"));   // no thousands separators
        EXPECT_EQ(m->Zelle(2, 3, 2), QStringLiteral("Zeile 1\nZeile 2"));
        EXPECT_EQ(m->Zelle(2, 2, 2), QStringLiteral("Müller GmbH<MEMO/>Stammkunde"));
        EXPECT_EQ(m->Zelle(3, 4, 4), QStringLiteral("A"));
        EXPECT_EQ(m->Zelle(9, 1, 1), QString());
        if (!datei.endsWith(QLatin1String(".xls"))) {
            // The legacy reader knows no number formats: these show as plain numbers there.
            EXPECT_EQ(m->Zelle(1, 6, 1), QStringLiteral("01067"));
            EXPECT_EQ(m->Zelle(1, 6, 3), QStringLiteral("25%"));
        }
    }
}

TEST(Tabellenmappe, AuswahlBehaeltNurDieGewaehltenSpalten)
{
    TabellenAuswahl auswahl;
    auswahl.Blatt = 2;
    auswahl.Spalten = {2};
    auswahl.Zeilen = 2;
    QString fehler;
    const auto m = Tabellenmappe::Oeffnen(Vorlage(QStringLiteral("import_beispiel.xlsx")), fehler, auswahl);
    ASSERT_TRUE(m) << fehler.toStdString();
    EXPECT_EQ(m->Blattanzahl(), 4);
    EXPECT_EQ(m->Zeilenanzahl(1), 0);
    EXPECT_EQ(m->Zeilenanzahl(2), 2);
    EXPECT_EQ(m->Spalte(2, 2), QStringList({"Bezeichnung", "Müller GmbH<MEMO/>Stammkunde"}));
    EXPECT_EQ(m->Zelle(2, 2, 1), QString());
}

TEST(Tabellenmappe, VorschauFuerDenAssistenten)
{
    QString fehler;
    const auto m = Tabellenmappe::Oeffnen(Vorlage(QStringLiteral("import_beispiel.ods")), fehler);
    ASSERT_TRUE(m) << fehler.toStdString();
    // Four rows wanted: the three first non-empty rows of the chosen columns.
    EXPECT_EQ(VorschauExcel(*m, 4, 1, 1, 3, 0, 0, 0),
              QStringLiteral("PLZ       |Stand     |          |          |          |\r\n"
                             "41515     |31.01.2024|          |          |          |\r\n"
                             "41516     |01.02.2024|          |          |          |"));
    // The empty row is left out; a cell with a line break stays on its line.
    const QStringList zeilen = VorschauExcel(*m, 30, 2, 2, 0, 0, 0, 0).split(QStringLiteral("\r\n"));
    ASSERT_EQ(zeilen.size(), 4);
    EXPECT_EQ(zeilen[2], QStringLiteral("Zeile 1 Ze|          |          |          |          |"));
    EXPECT_EQ(VorschauExcel(*m, 30, 1, 1, 0, 0, 0, 0).split(QStringLiteral("\r\n")).size(), 7);
}

TEST(TabellenImport, WerteAusJedemFormat)
{
    Importumgebung u;
    {
        clsDaten::Datenverknuepfung link = u.Dok->Daten().Verknuepfung();
        link.Spaltenueberschriften = true;
        Modellzugang(*u.Dok).Daten().VerknuepfungSetzen(link);
    }
    for (const QString& datei : AlleFormate(u)) {
        SCOPED_TRACE(datei.toStdString());
        Modellzugang(*u.Dok).Daten().Clear(&Modellzugang(*u.Dok).Gebiete());
        const ImportErgebnis e = DatenEinlesenExcel(*u.Dok, datei, 1, 1, 2, u.Meldung);
        ASSERT_TRUE(e.Erfolg) << u.Meldung.Texte.join(u'\n').toStdString();
        EXPECT_EQ(e.Zeilen, 7);
        EXPECT_EQ(e.Uebernommen, 5);
        EXPECT_DOUBLE_EQ(u.Wert(1, 41515), 100);
        EXPECT_DOUBLE_EQ(u.Wert(1, 41516), 20); // "12,5" as text plus the formula's 7.5
        EXPECT_EQ(u.Anzahl(1, 41516), 2);
        EXPECT_DOUBLE_EQ(u.Wert(1, 1067), 0); // text in the value cell: counted, no value
        EXPECT_EQ(u.Anzahl(1, 1067), 1);
        EXPECT_DOUBLE_EQ(u.Wert(2, 41516), 3);
        QString trenn;
        int16_t tabelle = 0, spPLZ = 0, spWert = 0;
        EXPECT_EQ(u.Dok->Daten().Quelle(trenn, tabelle, spPLZ, spWert), datei);
        EXPECT_EQ(tabelle, 1);
        EXPECT_EQ(spWert, 2);
    }
    EXPECT_TRUE(u.Meldung.Texte.isEmpty());
}

TEST(TabellenImport, DeutscheZahlenInTextzellen)
{
    // Values typed as text keep their thousands; numbers with three decimals
    // (delivered with a decimal comma) keep their decimals.
    const std::pair<int32_t, double> erwartet[] = {
        {41515, 45000}, {41516, 1234},     {41517, -1234567.5}, {41518, 12.5},
        {41519, 0.75},  {41520, 1234.567}, {41521, 0.125},
    };
    Importumgebung u;
    {
        clsDaten::Datenverknuepfung link = u.Dok->Daten().Verknuepfung();
        link.Spaltenueberschriften = true;
        link.Korrektur = false;
        Modellzugang(*u.Dok).Daten().VerknuepfungSetzen(link);
    }
    for (const QString& datei : AlleFormate(u)) {
        SCOPED_TRACE(datei.toStdString());
        Modellzugang(*u.Dok).Daten().Clear(&Modellzugang(*u.Dok).Gebiete());
        const ImportErgebnis e = DatenEinlesenExcel(*u.Dok, datei, 4, 1, 2, u.Meldung);
        ASSERT_TRUE(e.Erfolg) << u.Meldung.Texte.join(u'\n').toStdString();
        for (const auto& [plz, wert] : erwartet)
            EXPECT_DOUBLE_EQ(u.Wert(1, plz), wert) << plz;
    }
}

TEST(TabellenImport, FahnenUndGebieteAusDerMappe)
{
    Importumgebung u;
    for (const QString& datei : AlleFormate(u)) {
        SCOPED_TRACE(datei.toStdString());
        clsDokument& d = *u.Dok;
        {
            clsDokument::Fahnenverknuepfung fahnenlink = d.FahnenAkt();
            fahnenlink.Dateiname = datei;
            fahnenlink.Tabelle = 2;
            fahnenlink.Ueberschriften = true;
            fahnenlink.PLZFeld = 1;
            fahnenlink.BezeichnungFeld = 2;
            fahnenlink.FarbeFeld = 3;
            fahnenlink.SymbolFeld = 4;
            fahnenlink.AusrichtungFeld = 5;
            fahnenlink.Korrektur = false;
            Modellzugang(d).FahnenAktSetzen(fahnenlink);
        }
        ASSERT_TRUE(FahnenEinlesenExcel(d, u.Meldung, true).Erfolg) << u.Meldung.Texte.join(u'\n').toStdString();
        const clsFahnen& f = d.Fahnen();
        ASSERT_EQ(f.Count(), 2); // 99999 has no area
        for (int i = 1; i <= 2; ++i) {
            const Fahne& x = f.Item(i);
            if (x.PLZ == 41515) {
                // From a spreadsheet the remark becomes the memo even without a control file.
                EXPECT_EQ(x.Bezeichnung, QStringLiteral("Müller GmbH"));
                EXPECT_EQ(x.MEMO, QStringLiteral("Stammkunde"));
                EXPECT_EQ(x.Farbe, 0x00FF00u);
                EXPECT_EQ(x.SYMBOL, QStringLiteral("Stern"));
                EXPECT_EQ(x.Ausrichtung, 2);
            } else {
                EXPECT_EQ(x.Bezeichnung, QStringLiteral("Zeile 1\r\nZeile 2"));
                EXPECT_EQ(x.Ausrichtung, 1);
            }
        }

        clsGebiete& g = Modellzugang(d).Gebiete();
        {
            clsDokument::Gebieteverknuepfung gebietelink = d.GebieteAkt();
            gebietelink.Dateiname = datei;
            Modellzugang(d).GebieteAktSetzen(gebietelink);
        }
        g.SetTabelle(3);
        g.SetSpaltenueberschriften(true);
        g.SetGebietFeld(1);
        g.SetPLZFeld(2);
        g.SetPLZFeld2(3);
        g.SetLandFeld(4);
        ASSERT_TRUE(GebieteEinlesenExcel(d, u.Meldung).Erfolg);
        ASSERT_EQ(g.Count(), 4);
        EXPECT_EQ(g.ItemNr(2)->Text(), QStringLiteral("Nord"));
        EXPECT_EQ(g.ItemNr(3)->Text(), QStringLiteral("Süd"));
        EXPECT_EQ(g.Gebgruppe(41516, 2), 2);
        EXPECT_EQ(g.Gebgruppe(41517, 1), 3);
        EXPECT_EQ(g.Gebgruppe(1067, 1), 1);
    }
}

TEST(TabellenImport, DefekteUndFremdeDateien)
{
    Importumgebung u;
    const QByteArray xlsx = Inhalt(Vorlage(QStringLiteral("import_beispiel.xlsx")));
    QByteArray ohneTypen = xlsx;
    ohneTypen.replace("[Content_Types].xml", "[Content_Typex].xml");
    QByteArray verdorben = xlsx;
    for (qsizetype i = 300; i < 1500; i += 7)
        verdorben[i] = static_cast<char>(verdorben[i] ^ 0x5A);
    // A sheet that claims to unpack to 2 GB, in its local and its central header alike.
    QByteArray aufgeblaeht = xlsx;
    const QByteArray blatt("xl/worksheets/sheet1.xml");
    for (const qsizetype feld : {aufgeblaeht.indexOf(blatt) - 30 + 22, aufgeblaeht.lastIndexOf(blatt) - 46 + 24})
        aufgeblaeht.replace(feld, 4, QByteArray::fromHex("FFFFFF7F"));

    struct Fall
    {
        QString datei;
        int tabelle;
        const char* meldung;
    };
    const Fall faelle[] = {
        {Vorlage(QStringLiteral("verschluesselt.xlsx")), 1, "Kennwort"},
        {Vorlage(QStringLiteral("geschuetzt.xls")), 1, "Kennwort"},
        {u.Datei(QStringLiteral("halb.xlsx"), xlsx.left(xlsx.size() / 2)), 1, "beschädigt oder unvollständig"},
        {u.Datei(QStringLiteral("verdorben.xlsx"), verdorben), 1, "beschädigt oder unvollständig"},
        {u.Datei(QStringLiteral("aufgeblaeht.xlsx"), aufgeblaeht), 1, "beschädigt oder unvollständig"},
        {u.Datei(QStringLiteral("typen.xlsx"), ohneTypen), 1, "keine Tabellendatei"},
        {u.Datei(QStringLiteral("text.xlsx"), QByteArray("41516;12\r\n")), 1, "keine Tabellendatei"},
        {u.Datei(QStringLiteral("text.xls"), QByteArray("<html><table></table></html>")), 1, "keine Tabellendatei"},
        {u.Datei(QStringLiteral("leer.ods"), QByteArray()), 1, "leer"},
        {u.Pfad(QStringLiteral("fehlt.xlsx")), 1, "nicht gefunden"},
        {Vorlage(QStringLiteral("import_beispiel.xlsx")), 7, "keine Tabelle Nr. 7"},
        {Vorlage(QStringLiteral("import_beispiel.xls")), 5, "keine Tabelle Nr. 5"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datei.toStdString());
        u.Meldung.Texte.clear();
        Modellzugang(*u.Dok).Daten().Clear(&Modellzugang(*u.Dok).Gebiete());
        Modellzugang(*u.Dok).Daten().SetzeZelle(1, 41515, 99, 3);
        const ImportErgebnis e = DatenEinlesenExcel(*u.Dok, f.datei, f.tabelle, 1, 2, u.Meldung, true);
        EXPECT_FALSE(e.Erfolg);
        ASSERT_EQ(u.Meldung.Texte.size(), 1);
        EXPECT_TRUE(u.Meldung.Texte[0].contains(QString::fromUtf8(f.meldung))) << u.Meldung.Texte[0].toStdString();
        EXPECT_TRUE(u.Meldung.Texte[0].endsWith(QStringLiteral("Die Daten konnten nicht eingelesen werden.")));
        EXPECT_DOUBLE_EQ(u.Wert(1, 41515), 99);
        EXPECT_EQ(u.Dok->Daten().Count(), 1);
    }
    EXPECT_FALSE(u.Dok->Geaendert());
}

TEST(TabellenImport, AktualisierenDesDatensatzesNachDerEndung)
{
    Importumgebung u;
    const QStringList dateien = AlleFormate(u);
    for (const QString& datei : dateien) {
        SCOPED_TRACE(datei.toStdString());
        clsDaten& d = Modellzugang(*u.Dok).Daten();
        d.SchreibQuelle(datei, QStringLiteral(";"), 1, 1, 2);
        {
            clsDaten::Datenverknuepfung link = d.Verknuepfung();
            link.Spaltenueberschriften = true;
            d.VerknuepfungSetzen(link);
        }
        d.Clear(&Modellzugang(*u.Dok).Gebiete());
        // ".ods" reaches the text reader of the data set, which hands it on.
        ASSERT_TRUE(d.Aktualisieren(&Modellzugang(*u.Dok).Gebiete())) << u.Meldung.Texte.join(u'\n').toStdString();
        EXPECT_DOUBLE_EQ(u.Wert(1, 41516), 20);
        ASSERT_TRUE(DatenQuelleLesen(*u.Dok, u.Meldung).Erfolg);
        EXPECT_DOUBLE_EQ(u.Wert(1, 41516), 20); // replaced, not added
    }
}

TEST(Tabellenmappe, VerdorbeneMappenFuehrenZuMeldungenNichtZuAbstuerzen)
{
    // Bytes of each workbook changed at random places, many times over: every
    // read either succeeds or gives a reason, and never reads out of bounds.
    std::mt19937 zufall(41516);
    QTemporaryDir dir;
    for (const char* name : {"import_beispiel.xlsx", "import_beispiel.ods", "import_beispiel.xls"}) {
        const QByteArray original = Inhalt(Vorlage(QString::fromLatin1(name)));
        const QString datei = dir.filePath(QString::fromLatin1(name));
        for (int runde = 0; runde < 150; ++runde) {
            QByteArray b = original;
            std::uniform_int_distribution<qsizetype> stelle(0, b.size() - 1);
            const int aenderungen = 1 + runde % 8;
            for (int k = 0; k < aenderungen; ++k)
                b[stelle(zufall)] = static_cast<char>(zufall());
            QFile f(datei);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(b);
            f.close();
            QString fehler;
            const auto m = Tabellenmappe::Oeffnen(datei, fehler);
            EXPECT_TRUE(m || !fehler.isEmpty()) << name << " Runde " << runde;
            if (m)
                VorschauExcel(*m, 10, 1, 1, 2, 3, 4, 5);
        }
    }
}

// A damaged package the fuzzer found (two parts whose compressed data is
// broken): in the fuzzer's long run the library that reads workbooks stopped
// on one of its own checks while parsing it; read on its own, the package
// is reported as damaged.
// And one whose directory counts two entries but holds ten, one of them
// claiming 3.5 GB unpacked: the library read all ten and reserved the memory.
// And one whose styles part has broken deflate data: the library's XML parser
// read past the part's end (a crash of the program); parts are now unpacked
// and checked against their checksums first.
TEST(Tabellenmappe, ZipMitKaputtenTeilenWirdAlsBeschaedigtGemeldet)
{
    for (const char* name : {"xlsx_xml_kaputt.xlsm", "zip_verzeichnis_zu_kurz.xlsm", "xlsx_teil_kaputt_gepackt.xlsx"}) {
        QString fehler;
        TabellenAuswahl auswahl;
        auswahl.Blatt = 1;
        auswahl.Spalten = {1, 2, 5};
        const auto m = Tabellenmappe::Oeffnen(Vorlage(QString::fromLatin1(name)), fehler, auswahl);
        EXPECT_FALSE(m) << name;
        EXPECT_TRUE(fehler.contains(QStringLiteral("beschädigt"))) << name << ": " << fehler.toStdString();
    }
}

// A damaged .xls the fuzzer found: libfreexl hands iconv a text length of
// 65535 bytes past a small buffer while opening it. iconv stops at the end
// of what it converts, so the program reads the file without a fault; the
// iconv check of AddressSanitizer counts the whole stated length and stops
// there, inside the library, before our reader sees any data.
TEST(Tabellenmappe, XlsMitKaputtemZeichensatzFuehrtZuKeinemFehlgriff)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer stops inside libfreexl (fuzz/funde/README.md)";
#else
    QString fehler;
    const auto m = Tabellenmappe::Oeffnen(Vorlage(QStringLiteral("xls_zeichensatz_kaputt.xls")), fehler);
    EXPECT_TRUE(m || !fehler.isEmpty());
    if (m)
        VorschauExcel(*m, 10, 1, 1, 2, 3, 4, 5);
#endif
}

// Workbooks of Python's openpyxl (and pandas' to_excel) name their parts by
// paths from the package root; they read like any other.
TEST(TabellenImport, MappeMitAbsolutenZielen)
{
    Importumgebung u;
    const QString datei = u.Datei(QStringLiteral("pandas.xlsx"),
                                  Inhalt(Vorlage(QStringLiteral("absolute_ziele.xlsx"))));
    QString fehler;
    const std::unique_ptr<Tabellenmappe> mappe = Tabellenmappe::Oeffnen(datei, fehler);
    ASSERT_TRUE(mappe) << fehler.toStdString();
    EXPECT_EQ(mappe->Blattnamen(), QStringList{QStringLiteral("Sheet1")});
    EXPECT_EQ(mappe->Zelle(1, 1, 2), QStringLiteral("Umsatz"));
    EXPECT_EQ(mappe->Zelle(1, 4, 3), QStringLiteral("Süd"));

    {
        clsDaten::Datenverknuepfung link = u.Dok->Daten().Verknuepfung();
        link.Spaltenueberschriften = true;
        Modellzugang(*u.Dok).Daten().VerknuepfungSetzen(link);
    }
    const ImportErgebnis e = DatenEinlesenExcel(*u.Dok, datei, 1, 1, 2, u.Meldung);
    ASSERT_TRUE(e.Erfolg) << u.Meldung.Texte.join(u'\n').toStdString();
    EXPECT_EQ(e.Uebernommen, 3);
    EXPECT_DOUBLE_EQ(u.Wert(1, 41515), 100);
    EXPECT_DOUBLE_EQ(u.Wert(1, 41516), 12.5);
    EXPECT_DOUBLE_EQ(u.Wert(1, 41517), 2500);

    // A value column without any number (here the text column) is named and
    // changes nothing.
    const ImportErgebnis falsch = DatenEinlesenExcel(*u.Dok, datei, 1, 1, 3, u.Meldung, true);
    EXPECT_FALSE(falsch.Erfolg);
    ASSERT_EQ(u.Meldung.Texte.size(), 1);
    EXPECT_TRUE(u.Meldung.Texte[0].contains(QStringLiteral("In der Wertespalte \"FILIALE\" (Spalte 3)"))
                || u.Meldung.Texte[0].contains(QStringLiteral("In der Wertespalte \"Filiale\" (Spalte 3)")))
        << u.Meldung.Texte[0].toStdString();
    EXPECT_DOUBLE_EQ(u.Wert(1, 41517), 2500);
}

// A legacy workbook as a spreadsheet program saves it when postal codes and
// values are formulas (tabellen_erzeugen.py, FORMELN): each formula's result
// stored in its record, a text result in the record after it (also behind a
// shared formula's record, and continued in a second record). The results
// are the cells; a formula whose result is an error value or missing is
// named, and reads as empty.
TEST(Tabellenmappe, XlsFormelnMitIhremGespeichertenErgebnis)
{
    QString fehler;
    const auto m = Tabellenmappe::Oeffnen(Vorlage(QStringLiteral("xls_formeln.xls")), fehler);
    ASSERT_TRUE(m) << fehler.toStdString();
    ASSERT_EQ(m->Blattnamen(), QStringList({"Vorblatt", "Formeln"}));
    EXPECT_EQ(m->Spalte(1, 1), QStringList({"Hinweis", "1"})); // nothing of the other sheet
    const QString lang = QStringLiteral("Filiale ") + QStringLiteral("Nord-Süd € ").repeated(30);
    const struct
    {
        int zeile, spalte;
        QString text;
    } zellen[] = {
        {2, 1, "41515"}, {2, 2, "100,5"}, {2, 3, "Nord"},   // number and text results
        {3, 1, "41516"}, {3, 2, ""},      {3, 3, "Süd"},    // an error value; a text behind a shared formula
        {4, 1, "41517"}, {4, 2, "3"},     {4, 3, "WAHR"},   // a postal code as a formula's text
        {5, 1, ""},      {5, 2, "7"},     {5, 3, "FALSCH"}, // a text result whose record is missing
        {6, 1, ""},      {6, 2, "2"},                       // an empty text
        {7, 1, "42000"}, {7, 2, "0,25"},  {7, 3, "01.02.2024"}, {7, 4, lang}, // a date; a continued text
        {8, 1, "1067"},  {8, 2, "12,5"},  {8, 3, ""},                         // numbers show as the library shows them
    };
    for (const auto& z : zellen)
        EXPECT_EQ(m->Zelle(2, z.zeile, z.spalte), z.text) << z.zeile << "/" << z.spalte;

    std::vector<std::tuple<int, int, int, QString>> unlesbar;
    for (const Tabellenmappe::UnlesbareZelle& z : m->UnlesbareZellen())
        unlesbar.emplace_back(z.Blatt, z.Zeile, z.Spalte, z.Grund);
    EXPECT_EQ(unlesbar, (std::vector<std::tuple<int, int, int, QString>>{
                            {2, 3, 2, QStringLiteral("Formel mit dem Fehlerwert #DIV/0!")},
                            {2, 5, 1, QStringLiteral("Formel ohne gespeichertes Ergebnis")},
                            {2, 8, 3, QStringLiteral("Formel mit dem Fehlerwert #NV")},
                        }));
}

// The value import of that sheet: formula codes and values count, and the
// report names each cell it could not read instead of a silent gap or 0.
TEST(TabellenImport, XlsFormelnWerdenWerteUndUnlesbareZellenGemeldet)
{
    Importumgebung u;
    {
        clsDaten::Datenverknuepfung link = u.Dok->Daten().Verknuepfung();
        link.Spaltenueberschriften = true;
        link.Korrektur = false;
        Modellzugang(*u.Dok).Daten().VerknuepfungSetzen(link);
    }
    const ImportErgebnis e = DatenEinlesenExcel(*u.Dok, Vorlage(QStringLiteral("xls_formeln.xls")), 2, 1, 2, u.Meldung);
    ASSERT_TRUE(e.Erfolg) << u.Meldung.Texte.join(u'\n').toStdString();
    EXPECT_EQ(e.Uebernommen, 5);
    EXPECT_DOUBLE_EQ(u.Wert(1, 41515), 100.5);
    EXPECT_DOUBLE_EQ(u.Wert(1, 41517), 3);
    EXPECT_DOUBLE_EQ(u.Wert(1, 42000), 0.25);
    EXPECT_DOUBLE_EQ(u.Wert(1, 1067), 12.5);
    EXPECT_EQ(u.Anzahl(1, 41516), 1);

    const ImportBericht::Art& b = e.Bericht[Importabweisung::ZelleUnlesbar];
    ASSERT_EQ(b.Anzahl, 2); // the third is in a column not read
    EXPECT_EQ(b.Beispiele[0].Zeile, 3);
    EXPECT_EQ(b.Beispiele[0].Text, QStringLiteral("Tabelle \"Formeln\", Spalte B: Formel mit dem Fehlerwert #DIV/0!"));
    EXPECT_EQ(b.Beispiele[1].Zeile, 5);
    EXPECT_EQ(b.Beispiele[1].Text, QStringLiteral("Tabelle \"Formeln\", Spalte A: Formel ohne gespeichertes Ergebnis"));
    const ImportZusammenfassung z = ImportZusammenfassen(e, QStringLiteral("Daten"), QStringLiteral("f.xls"));
    EXPECT_TRUE(
        z.Text.contains(QStringLiteral("Zellen, deren Inhalt nicht gelesen werden konnte (als leer gelesen): 2")))
        << z.Text.toStdString();
    EXPECT_TRUE(z.Text.contains(QStringLiteral("Zeile 3: Tabelle \"Formeln\", Spalte B"))) << z.Text.toStdString();
}

// Several columns of a workbook make up the flag text, one line each in the
// chosen order, and further columns go into the memo with their headings;
// the remark after the memo marker follows them.
TEST(TabellenImport, FahnentextAusMehrerenSpaltenUndInfospalten)
{
    Importumgebung u;
    for (const QString& datei : AlleFormate(u)) {
        SCOPED_TRACE(datei.toStdString());
        clsDokument& d = *u.Dok;
        {
            clsDokument::Fahnenverknuepfung fahnenlink = d.FahnenAkt();
            fahnenlink.Dateiname = datei;
            fahnenlink.Tabelle = 2;
            fahnenlink.Ueberschriften = true;
            fahnenlink.PLZFeld = 1;
            fahnenlink.BezeichnungFeld = 4;
            fahnenlink.BezeichnungFelder = {4, 2};
            fahnenlink.InfoFelder = {3, 5};
            fahnenlink.FarbeFeld = 0;
            fahnenlink.SymbolFeld = 0;
            fahnenlink.AusrichtungFeld = 0;
            fahnenlink.Korrektur = false;
            Modellzugang(d).FahnenAktSetzen(fahnenlink);
        }
        ASSERT_TRUE(FahnenEinlesenExcel(d, u.Meldung, true).Erfolg) << u.Meldung.Texte.join(u'\n').toStdString();
        const clsFahnen& f = d.Fahnen();
        ASSERT_EQ(f.Count(), 2);
        for (int i = 1; i <= 2; ++i) {
            const Fahne& x = f.Item(i);
            if (x.PLZ == 41515) {
                EXPECT_EQ(x.Bezeichnung, QStringLiteral("Stern\r\nMüller GmbH"));
                EXPECT_EQ(x.MEMO, QStringLiteral("Farbe: 00FF00\r\nAusrichtung: rechts\r\nStammkunde"));
            } else {
                EXPECT_EQ(x.Bezeichnung, QStringLiteral("Zeile 1\r\nZeile 2")) << "an empty cell gives no line";
                EXPECT_EQ(x.MEMO, QStringLiteral("Ausrichtung: ZENTRIERT\r\n"));
            }
        }
        // The link keeps the lists.
        EXPECT_EQ(d.FahnenAkt().BezeichnungFelder, (QList<int16_t>{4, 2}));
        EXPECT_EQ(d.FahnenAkt().InfoFelder, (QList<int16_t>{3, 5}));
    }
}
