// When each command of the menus and the toolbar is enabled: every rule
// bound with a command, in the situations that switch them.

#include "Fensterumgebung.h"

#include "ui/Assistentenbefehle.h"
#include "ui/Ausgabebefehle.h"
#include "ui/Einstellungsbefehle.h"
#include "ui/Exportbefehle.h"
#include "ui/Gebietsbefehle.h"
#include "ui/Hilfe.h"
#include "ui/Importbefehle.h"
#include "ui/Planungsbefehle.h"
#include "ui/Tipps.h"
#include "ui/frmInfo.h"
#include "ui/frmKarteBearbeiten.h"
#include "ui/frmSuchen.h"
#include "ui/frmVertrieb.h"
#include "document/Modellzugang.h"

#include <QAction>
#include <gtest/gtest.h>

namespace {

// The window with every command bound, as the program starts it.
struct Befehlsfenster : Fensterumgebung
{
    // Binds every command group of the program to F and then refreshes the menus once. Each
    // binding call adds that group's commands to F. A name that no call binds makes Pruefen fail
    // on its null check.
    explicit Befehlsfenster(Fensteroptionen o = {})
        : Fensterumgebung(o)
    {
        AusgabebefehleAnbinden(*F);
        ExportbefehleAnbinden(*F);
        ImportbefehleAnbinden(*F);
        GebietsbefehleAnbinden(*F);
        PlanungsbefehleAnbinden(*F);
        AssistentenbefehleAnbinden(*F);
        EinstellungsbefehleAnbinden(*F);
        KartenbearbeitungAnbinden(*F);
        SuchbefehlAnbinden(*F);
        HilfeAnbinden(*F);
        InfoAnbinden(*F);
        VertriebsassistentAnbinden(*F);
        TippsAnbinden(*F);
        // The refresh evaluates every enabling rule against the freshly started document. Without
        // it, the actions keep the states they were created with, and the first Pruefen would test
        // those states instead of the rules.
        F->MenuesAktualisieren();
    }

    // Checks that every name in `an` is enabled and every name in `aus` is disabled. Each failure
    // is labelled with `lage` and the command name. Empty lists check nothing, and a name listed
    // in both lists fails one of the two checks.
    void Pruefen(const QStringList& an, const QStringList& aus, const char* lage)
    {
        for (const QString& k : an) {
            // ASSERT in a void helper returns from this call only, before the dereference on the
            // next line. An unbound name is therefore reported by its text instead of crashing,
            // and the test itself goes on.
            ASSERT_NE(F->Befehl(k), nullptr) << k.toStdString();
            EXPECT_TRUE(F->Befehl(k)->isEnabled()) << lage << ": " << k.toStdString();
        }
        for (const QString& k : aus) {
            ASSERT_NE(F->Befehl(k), nullptr) << k.toStdString();
            EXPECT_FALSE(F->Befehl(k)->isEnabled()) << lage << ": " << k.toStdString();
        }
    }
};

// Commands that need nothing but a document.
const QStringList kMitDokument = {QStringLiteral("Kopieren"),
                                  QStringLiteral("AlsBitmap"),
                                  QStringLiteral("AlsPDF"),
                                  QStringLiteral("AlsGeoJSON"),
                                  QStringLiteral("Drucken"),
                                  QStringLiteral("Normal"),
                                  QStringLiteral("SeitenLayout"),
                                  QStringLiteral("Vertriebsassistent"),
                                  QStringLiteral("GebieteBerechnen"),
                                  QStringLiteral("GebieteBearbeiten"),
                                  QStringLiteral("GebieteEinlesen"),
                                  QStringLiteral("GebieteExportieren"),
                                  QStringLiteral("DatenBearbeiten"),
                                  QStringLiteral("DatenEinlesen"),
                                  QStringLiteral("DatenExportieren"),
                                  QStringLiteral("FahnenEinlesen"),
                                  QStringLiteral("FahnenExportieren"),
                                  QStringLiteral("Einzugsgebiete"),
                                  QStringLiteral("Vertriebsgebiete"),
                                  QStringLiteral("PLZListeExportieren"),
                                  QStringLiteral("Zweistellig"),
                                  QStringLiteral("Telefonnummern"),
                                  QStringLiteral("Einstellungen"),
                                  QStringLiteral("Inhalt"),
                                  QStringLiteral("Info")};

// Takes `a` by value, so kMitDokument stays unchanged for every test that extends it. Appends `b`
// and returns the joined list. Duplicates are kept, and Pruefen then simply checks them twice.
QStringList Und(QStringList a, const QStringList& b)
{
    a << b;
    return a;
}

} // namespace

// A freshly started window with a document in the normal view: the document commands plus the view
// and toolbar commands are on. Page-layout editing, the link commands and custom flags are off.
TEST(Befehlsregeln, NormalansichtMitDokument)
{
    Befehlsfenster u;
    u.Pruefen(Und(kMitDokument, {QStringLiteral("Beenden"),           QStringLiteral("Karteneinstellungen"),
                                 QStringLiteral("Staedtenamen"),      QStringLiteral("Suchen"),
                                 QStringLiteral("Knopf:Fernglass"),   QStringLiteral("Entfernungsmarker"),
                                 QStringLiteral("FahnenBearbeiten"),  QStringLiteral("FahnenLoeschen"),
                                 QStringLiteral("Ortsbezeichnungen"), QStringLiteral("Knopf:Ortsbezeichnung"),
                                 QStringLiteral("Knopf:Vertrieb"),    QStringLiteral("Knopf:Drucken"),
                                 QStringLiteral("Knopf:Lupe"),        QStringLiteral("Knopf:Übersichtskarte"),
                                 QStringLiteral("Knopf:Messpunkt"),   QStringLiteral("Knopf:Autobahnen"),
                                 QStringLiteral("Knopf:Mauszeiger"),  QStringLiteral("AlsHTML"),
                                 QStringLiteral("AlsLayer"),          QStringLiteral("Direkthilfe"),
                                 QStringLiteral("Homepage"),          QStringLiteral("MailSchreiben")}),
              {QStringLiteral("KarteEinfuegen"), QStringLiteral("TextEinfuegen"), QStringLiteral("Knopf:Text"),
               QStringLiteral("Vordergrund"), QStringLiteral("Hintergrund"), QStringLiteral("TextBearbeiten"),
               QStringLiteral("DatenAktualisieren"), QStringLiteral("FahnenAktualisieren"),
               QStringLiteral("GebieteAktualisieren"), QStringLiteral("DatenVerknuepfungLoeschen"),
               QStringLiteral("FahnenVerknuepfungLoeschen"), QStringLiteral("GebieteVerknuepfungLoeschen"),
               QStringLiteral("AlleAktualisieren"), QStringLiteral("FahnenBenutzerdefiniert")},
              "normal view");
    // Page setup follows whether the application has a printer, so the expected value is read from
    // App. It is true on a machine with a printer and false without one.
    EXPECT_EQ(u.F->Befehl(QStringLiteral("SeiteEinrichten"))->isEnabled(), u.App->MitDrucker());
    // Map maintenance is shown (and so enabled) only when the settings unlock it.
    EXPECT_EQ(u.F->Befehl(QStringLiteral("KarteBearbeiten"))->isEnabled(),
              u.App->Options().KartenpflegeFreigeschaltet());
}

// Switching to the page layout enables inserting and arranging, and a page map with its own
// settings can switch its roads.
TEST(Befehlsregeln, SeitenlayoutUndUebernommenesLayout)
{
    Befehlsfenster u;
    // Triggering the command switches the view. The assertion guards the calls to u.Karte() that
    // follow, which need a current map.
    u.F->Befehl(QStringLiteral("SeitenLayout"))->trigger();
    ASSERT_NE(u.App->ActiveKarte(), nullptr);
    // With automatic settings off, the page map keeps its own settings, which is the case in which
    // Knopf:Autobahnen is expected on.
    u.Karte().SetAutoEinstellungen(false);
    // Re-evaluates the rules after the map change; the checks below read the states this call
    // sets.
    u.F->MenuesAktualisieren();
    u.Pruefen({QStringLiteral("KarteEinfuegen"), QStringLiteral("TextEinfuegen"), QStringLiteral("Knopf:Text")}, {},
              "page layout");
    u.Pruefen({QStringLiteral("Vordergrund"), QStringLiteral("Hintergrund"), QStringLiteral("Knopf:Autobahnen")}, {},
              "page map");
    // A page map that takes its layout from the normal view cannot switch its roads.
    u.Karte().SetAutoEinstellungen(true);
    u.F->MenuesAktualisieren();
    // Only the roads button follows the taken-over layout; the magnifier stays on in the same
    // situation.
    u.Pruefen({QStringLiteral("Knopf:Lupe")}, {QStringLiteral("Knopf:Autobahnen")}, "layout taken over");
}

// Each link with a file name enables its own refresh and delete commands plus AlleAktualisieren,
// while the commands of links without a name stay off.
TEST(Befehlsregeln, VerknuepfungenSchaltenIhreBefehle)
{
    Befehlsfenster u;
    {
        // The link is copied, given a file name and written back through Modellzugang. The block
        // scope lets the later blocks reuse the variable name.
        clsDokument::Fahnenverknuepfung fahnenlink = u.Dok().FahnenAkt();
        fahnenlink.Dateiname = QStringLiteral("fahnen.csv");
        Modellzugang(u.Dok()).FahnenAktSetzen(fahnenlink);
    }
    // At this point only the flag link has a file name, so data and territory commands must stay
    // off.
    u.F->MenuesAktualisieren();
    u.Pruefen({QStringLiteral("FahnenAktualisieren"), QStringLiteral("FahnenVerknuepfungLoeschen"),
               QStringLiteral("AlleAktualisieren")},
              {QStringLiteral("DatenAktualisieren"), QStringLiteral("GebieteAktualisieren"),
               QStringLiteral("GebieteVerknuepfungLoeschen")},
              "flag link");
    {
        clsDokument::Fahnenverknuepfung fahnenlink = u.Dok().FahnenAkt();
        // Clearing the name removes the flag link again before the territory link is set. Without
        // this, FahnenAktualisieren would stay enabled and the second check would fail.
        fahnenlink.Dateiname.clear();
        Modellzugang(u.Dok()).FahnenAktSetzen(fahnenlink);
    }
    {
        clsDokument::Gebieteverknuepfung gebietelink = u.Dok().GebieteAkt();
        gebietelink.Dateiname = QStringLiteral("gebiete.csv");
        Modellzugang(u.Dok()).GebieteAktSetzen(gebietelink);
    }
    u.F->MenuesAktualisieren();
    u.Pruefen({QStringLiteral("GebieteAktualisieren"), QStringLiteral("GebieteVerknuepfungLoeschen"),
               QStringLiteral("AlleAktualisieren")},
              {QStringLiteral("FahnenAktualisieren"), QStringLiteral("FahnenVerknuepfungLoeschen")}, "territory link");
}

// Each case starts a new window with one start switch set and checks which commands that switch
// locks.
TEST(Befehlsregeln, StartschalterSperren)
{
    struct Fall
    {
        // Y sets DateiGesperrt and Z sets NurAnzeige; each case sets exactly one of them.
        bool Y;
        bool Z;
        QStringList An;
        QStringList Aus;
    };
    // First case: file lock only, which keeps output and flag editing on but locks HTML, layer,
    // new document and recent files. Second case: display only, which keeps viewing on and locks
    // editing, help links and page setup.
    const Fall faelle[] = {
        {true,
         false,
         {QStringLiteral("AlsPDF"), QStringLiteral("Knopf:Vertrieb"), QStringLiteral("FahnenBearbeiten")},
         {QStringLiteral("AlsHTML"), QStringLiteral("AlsLayer"), QStringLiteral("Neu"), QStringLiteral("Datei1"),
          QStringLiteral("Knopf:Speichern")}},
        {false,
         true,
         {QStringLiteral("Karteneinstellungen"), QStringLiteral("Staedtenamen"), QStringLiteral("Knopf:Lupe"),
          QStringLiteral("AlsPDF"), QStringLiteral("Info")},
         {QStringLiteral("Entfernungsmarker"), QStringLiteral("FahnenBearbeiten"), QStringLiteral("FahnenLoeschen"),
          QStringLiteral("Knopf:Vertrieb"), QStringLiteral("Knopf:Fahne"), QStringLiteral("Knopf:Städtenamen"),
          QStringLiteral("Knopf:Autobahnen"), QStringLiteral("Ortsbezeichnungen"), QStringLiteral("Direkthilfe"),
          QStringLiteral("Homepage"), QStringLiteral("MailSchreiben"), QStringLiteral("SeiteEinrichten"),
          // Display only locks the files too.
          QStringLiteral("AlsHTML"), QStringLiteral("AlsLayer"), QStringLiteral("Neu")}},
    };
    for (const Fall& f : faelle) {
        Fensteroptionen o;
        o.DateiGesperrt = f.Y;
        o.NurAnzeige = f.Z;
        Befehlsfenster u(o);
        // The failure label names the switch of the case: Z false and Y true gives "/Y".
        u.Pruefen(f.An, f.Aus, f.Z ? "/Z" : "/Y");
    }
}
