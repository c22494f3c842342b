// An import task: the readers take everything from the task, the document's
// link changes only when the source could be read and then equals the task.

#include "Importumgebung.h"

#include "document/clsDokument.h"
#include "files/clsVerlauf.h"
#include "flags/clsFahnen.h"
#include "import/Importfortschritt.h"

#include <QCoreApplication>
#include <functional>

namespace {

struct Fall
{
    const char* Name;
    std::function<Importauftrag(const clsDokument&)> Von;
    std::function<ImportErgebnis(clsDokument&, const Importauftrag&, Meldungen&)> Importieren;
    std::function<void(Importauftrag&, const QString& datei)> Quelle; // a readable source of this kind
};

void Gleich(const Importauftrag& a, const Importauftrag& b)
{
    EXPECT_EQ(a.Dateiname, b.Dateiname);
    EXPECT_EQ(a.Trennzeichen, b.Trennzeichen);
    EXPECT_EQ(a.Tabelle, b.Tabelle);
    EXPECT_EQ(a.Ueberschriften, b.Ueberschriften);
    EXPECT_EQ(a.Spalten, b.Spalten);
    EXPECT_EQ(a.LandSpalte, b.LandSpalte);
    EXPECT_EQ(a.Korrektur, b.Korrektur);
    EXPECT_EQ(a.PLZAusGebiet, b.PLZAusGebiet);
    EXPECT_EQ(a.Farbe, b.Farbe);
    EXPECT_EQ(a.Symbol, b.Symbol);
    EXPECT_EQ(a.Ausrichtung, b.Ausrichtung);
    EXPECT_EQ(a.Aktualisieren, b.Aktualisieren);
    EXPECT_EQ(a.Autostart, b.Autostart);
    EXPECT_EQ(a.Intervall, b.Intervall);
}

const Fall kFaelle[] = {
    {"Daten", DatenauftragVon,
     [](clsDokument& d, const Importauftrag& a, Meldungen& m) { return DatenImportieren(d, a, m); },
     [](Importauftrag& a, const QString&) {
         a.Spalten = {1, 2, 0, 0, 0};
         a.Korrektur = false;
     }},
    {"Fahnen", FahnenauftragVon, FahnenImportieren,
     [](Importauftrag& a, const QString&) {
         a.Spalten = {1, 3, 0, 0, 0};
         a.LandSpalte = 0;
         a.Farbe = 0x123456;
         a.Symbol = QStringLiteral("Kreis");
         a.Ausrichtung = 2;
     }},
    {"Gebiete", GebieteauftragVon, GebieteImportieren,
     [](Importauftrag& a, const QString&) {
         a.Spalten = {3, 1, 0, 0, 0};
     }},
};

} // namespace

TEST(Importauftrag, DieVerknuepfungAendertSichNurNachDemEinlesen)
{
    for (const Fall& f : kFaelle) {
        SCOPED_TRACE(f.Name);
        Importumgebung u;
        const QString datei = u.Textdatei(
            QStringLiteral("quelle.csv"),
            {QStringLiteral("PLZ|Wert|Name"), QStringLiteral("41516|5|Ost"), QStringLiteral("42000|7|West")});
        const Importauftrag vorher = f.Von(*u.Dok);

        // Unreadable: a missing file, then columns that give no postal code.
        Importauftrag a = vorher;
        a.Dateiname = u.Pfad(QStringLiteral("fehlt.csv"));
        a.Format = QStringLiteral("Text");
        a.Trennzeichen = QStringLiteral("|");
        a.Ueberschriften = true;
        a.Aktualisieren = true;
        a.Autostart = true;
        a.Intervall = 7;
        f.Quelle(a, datei);
        EXPECT_FALSE(f.Importieren(*u.Dok, a, u.Meldung).Erfolg);
        Gleich(f.Von(*u.Dok), vorher);
        EXPECT_FALSE(u.Dok->Geaendert());

        // Readable: the link is the task.
        a.Dateiname = datei;
        u.Meldung.Texte.clear();
        ASSERT_TRUE(f.Importieren(*u.Dok, a, u.Meldung).Erfolg) << u.Meldung.Texte.join(u'\n').toStdString();
        Gleich(f.Von(*u.Dok), a);
        EXPECT_TRUE(u.Dok->Geaendert());
    }
}

TEST(Importauftrag, ZweiImporteTeilenKeinenAbbruch)
{
    // While one import runs, another with its own progress starts and ends
    // (and so clears its own cancel): the first stays cancelled.
    Importumgebung u;
    QByteArray inhalt;
    for (int i = 0; i < 3000; ++i)
        inhalt += "41517;1\r\n";
    const QString gross = u.Datei(QStringLiteral("gross.txt"), inhalt);
    const QString klein = u.Datei(QStringLiteral("klein.txt"), "42000;2\r\n");

    Importfortschritt erster;
    Importfortschritt zweiter;
    Importauftrag b = DatenauftragVon(*u.Dok);
    b.Dateiname = klein;
    b.Spalten = {1, 2, 0, 0, 0};
    b.Fortschritt = &zweiter;
    int gemeldet = 0;
    erster.Melden = [&](qint64, qint64) {
        ++gemeldet;
        erster.Abbruch = true;
        EXPECT_TRUE(DatenEinlesenText(*u.Dok, b, u.Meldung).Erfolg);
    };
    Importauftrag a = b;
    a.Dateiname = gross;
    a.Fortschritt = &erster;
    EXPECT_FALSE(DatenEinlesenText(*u.Dok, a, u.Meldung).Erfolg);
    EXPECT_EQ(gemeldet, 1);
    EXPECT_DOUBLE_EQ(u.Wert(1, 41517), 0);
    EXPECT_DOUBLE_EQ(u.Wert(1, 42000), 2);
    EXPECT_EQ(u.Dok->Daten().Dateiname(), klein);
}

// The report of the rows read comes before the import is over, and its
// window lets the event loop run. Each kind of import is still one step of
// the history, named as the command.
TEST(Importauftrag, EinImportIstEinSchritt)
{
    const char* const namen[] = {"PLZ-Daten einlesen", "Fahnen einlesen", "PLZ-Bereiche einlesen"};
    for (size_t i = 0; i < std::size(kFaelle); ++i) {
        const Fall& f = kFaelle[i];
        SCOPED_TRACE(f.Name);
        Importumgebung u;
        const QString datei = u.Textdatei(
            QStringLiteral("quelle.csv"),
            {QStringLiteral("PLZ|Wert|Name"), QStringLiteral("41516|5|Ost"), QStringLiteral("42000|7|West")});
        QCoreApplication::processEvents();
        clsVerlauf& verlauf = clsVerlauf::Von(*u.Dok);
        verlauf.Abschliessen();
        verlauf.Leeren();
        u.Meldung.WaehrendDerMeldung = [] { QCoreApplication::processEvents(); };

        Importauftrag a = f.Von(*u.Dok);
        a.Dateiname = datei;
        a.Format = QStringLiteral("Text");
        a.Trennzeichen = QStringLiteral("|");
        a.Ueberschriften = true;
        f.Quelle(a, datei);
        ASSERT_TRUE(f.Importieren(*u.Dok, a, u.Meldung).Erfolg) << u.Meldung.Texte.join(u'\n').toStdString();
        EXPECT_EQ(u.Meldung.Berichte.size(), 1);
        QCoreApplication::processEvents();
        verlauf.Abschliessen();
        EXPECT_EQ(verlauf.RueckgaengigNamen(), QStringList{QString::fromUtf8(namen[i])});
        ASSERT_TRUE(verlauf.Rueckgaengig());
        EXPECT_FALSE(verlauf.KannRueckgaengig());
    }
}
