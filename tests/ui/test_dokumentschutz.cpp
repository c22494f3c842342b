// The window keeps the user's work safe: the lock beside an open document,
// the question when another program holds it or wrote the file meanwhile,
// and the recovery copies with their dialog.

#include "Fensterumgebung.h"
#include "application/Prozesshilfen.h"
#include "application/Dokumentsperre.h"
#include "application/Prozesse.h"
#include "application/Wiederherstellung.h"
#include "core/clsOptions.h"
#include "files/Dokumentdatei.h"
#include "ui/frmWiederherstellung.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// The test window with real reading and writing of documents, its
// protection on, and a plan saved beside the map.
struct Schutzumgebung : Fensterumgebung
{
    QTemporaryDir Daten;
    QString Ordner = Daten.filePath(QStringLiteral("Wiederherstellung"));
    QString Plan;
    QStringList Fragen;
    Sperrantwort Antwort = Sperrantwort::Abbrechen;

    explicit Schutzumgebung(bool mitWiederherstellung = true, Fensteroptionen optionen = {})
        : Fensterumgebung(optionen)
    {
        F->Dateidienste.Speichern = [this](clsDokument& d, const QString& f) {
            return DokumentSpeichern(d, f, Meldung);
        };
        F->Dateidienste.Oeffnen = [this](clsApp& a, const QString& f) { return DokumentOeffnen(a, f, Meldung); };
        F->Dialoge.Sperrfrage = [this](const QString& text) {
            Fragen << text;
            return Antwort;
        };
        Plan = Datei.Pfad(QStringLiteral("Plan Nord.vkr"));
        EXPECT_TRUE(DokumentSpeichern(Dok(), Plan, Meldung));
        EXPECT_TRUE(F->DokumentErsetzen(true, QString(), false));
        F->SchutzEinschalten(mitWiederherstellung ? Ordner : QString());
    }

    void Aendern() { F->Befehl(QStringLiteral("Knopf:Autobahnen"))->trigger(); }
    bool Aktiv(const char* befehl) { return F->Befehl(QString::fromLatin1(befehl))->isEnabled(); }
    QStringList Kopien() const { return QDir(Ordner).entryList({QStringLiteral("*-*")}, QDir::Files, QDir::Name); }
};

// The recovery copy a crashed program (process `abgestuerzt`) left of the
// plan it had open and changed: its text, and its description when
// mitBeschreibung.
void KopieEinesAbgestuerztenProgramms(const Schutzumgebung& u, qint64 abgestuerzt, bool mitBeschreibung)
{
    Schutzumgebung vorher;
    ASSERT_TRUE(vorher.F->DokumentErsetzen(false, u.Plan));
    vorher.Aendern();
    Wiederherstellung w(u.Ordner);
    w.KopieSchreiben(vorher.Dok());
    w.Warten();
    ASSERT_TRUE(w.Fehler().isEmpty());
    for (const QString& d : QDir(u.Ordner).entryList({QStringLiteral("*-*")}, QDir::Files)) {
        if (!mitBeschreibung && d.endsWith(QStringLiteral(".info"))) {
            ASSERT_TRUE(QFile::remove(QDir(u.Ordner).filePath(d)));
            continue;
        }
        QString neu = d;
        neu.replace(0, d.indexOf(u'-'), QString::number(abgestuerzt));
        ASSERT_TRUE(QFile::rename(QDir(u.Ordner).filePath(d), QDir(u.Ordner).filePath(neu)));
    }
}

} // namespace

TEST(Dokumentschutz, OeffnenSperrtDasDokumentUndSchliessenGibtEsFrei)
{
    Schutzumgebung u;
    const QString sperre = Sperrdatei(u.Plan);
    ASSERT_TRUE(u.F->DokumentErsetzen(false, u.Plan));
    Sperrinhaber inhaber;
    ASSERT_TRUE(SperreLesen(sperre, inhaber));
    EXPECT_EQ(inhaber.Prozess, EigenerProzess());
    // Opening the same file again keeps the lock.
    ASSERT_TRUE(u.F->DokumentErsetzen(false, u.Plan));
    EXPECT_TRUE(QFileInfo::exists(sperre));
    // Saved under another name: the lock moves with the document.
    const QString sued = u.Datei.Pfad(QStringLiteral("Plan Süd.vkr"));
    u.DateiAntwort = sued;
    u.F->Befehl(QStringLiteral("SpeichernUnter"))->trigger();
    EXPECT_FALSE(QFileInfo::exists(sperre));
    EXPECT_TRUE(QFileInfo::exists(Sperrdatei(sued)));
    // A new document holds no file; closing the window leaves no lock behind.
    ASSERT_TRUE(u.F->DokumentErsetzen(true, QString()));
    EXPECT_FALSE(QFileInfo::exists(Sperrdatei(sued)));
    ASSERT_TRUE(u.F->DokumentErsetzen(false, u.Plan));
    u.F->close();
    EXPECT_FALSE(QFileInfo::exists(sperre));
    EXPECT_TRUE(u.Meldung.Texte.isEmpty()) << u.Meldung.Texte.join(u'|').toStdString();
    EXPECT_TRUE(u.Fragen.isEmpty());
}

// Started without file commands (/Y), the window never saves and so holds no lock.
TEST(Dokumentschutz, OhneDateibefehleKeineSperre)
{
    Fensteroptionen y;
    y.DateiGesperrt = true;
    Schutzumgebung u(true, y);
    ASSERT_TRUE(u.F->DokumentErsetzen(false, u.Plan));
    EXPECT_EQ(u.Dok().Filename(), u.Plan);
    EXPECT_FALSE(QFileInfo::exists(Sperrdatei(u.Plan)));
}

// A document another running program holds: the user chooses.
TEST(Dokumentschutz, FremdGesperrtFragtWieGeoeffnetWird)
{
    struct Fall
    {
        Sperrantwort Antwort;
        bool Geoeffnet;
        bool Schreibgeschuetzt;
    };
    for (const Fall& f :
         {Fall{Sperrantwort::Abbrechen, false, false}, Fall{Sperrantwort::Schreibgeschuetzt, true, true},
          Fall{Sperrantwort::Trotzdem, true, false}}) {
        Schutzumgebung u;
        Fremdprozess anderer;
        const Sperrinhaber fremd{QStringLiteral("kollege"), Rechnername(), anderer.Id(),
                                 QDateTime::currentDateTimeUtc().addSecs(-600)};
        DateiSchreiben(Sperrdatei(u.Plan), Sperrtext(fremd));
        clsDokument* vorher = &u.Dok();
        u.Antwort = f.Antwort;
        EXPECT_EQ(u.F->DokumentErsetzen(false, u.Plan), f.Geoeffnet);
        ASSERT_EQ(u.Fragen.size(), 1);
        EXPECT_TRUE(u.Fragen[0].contains(QStringLiteral("kollege auf ") + Rechnername())) << u.Fragen[0].toStdString();
        EXPECT_TRUE(u.Fragen[0].contains(QStringLiteral("bearbeitet")));
        EXPECT_EQ(u.Dok().Filename() == u.Plan, f.Geoeffnet);
        if (!f.Geoeffnet) {
            EXPECT_EQ(&u.Dok(), vorher) << "cancelled: the document shown stays";
        }
        EXPECT_EQ(u.F->Schreibgeschuetzt(), f.Schreibgeschuetzt);
        EXPECT_EQ(u.F->windowTitle().contains(QStringLiteral("(schreibgeschützt)")), f.Schreibgeschuetzt);
        EXPECT_EQ(u.Aktiv("Speichern"), !f.Schreibgeschuetzt);
        EXPECT_EQ(u.Aktiv("SpeichernUnter"), !f.Schreibgeschuetzt);
        EXPECT_TRUE(u.Aktiv("Oeffnen")) << "the user can move on to another document";
        // The other program's lock stays as it was, whatever the answer.
        EXPECT_EQ(DateiLesen(Sperrdatei(u.Plan)), Sperrtext(fremd));
        if (f.Schreibgeschuetzt) {
            // Changes of a read-only document go only when the user agrees.
            u.Aendern();
            u.Meldung.Antworten = {MeldungAntwort::Nein};
            EXPECT_FALSE(u.F->DokumentErsetzen(true, QString()));
            EXPECT_TRUE(u.Meldung.Texte.last().contains(QStringLiteral("schreibgeschützt geöffnet")));
            u.Meldung.Antworten = {MeldungAntwort::Ja};
            EXPECT_TRUE(u.F->DokumentErsetzen(true, QString()));
            EXPECT_FALSE(u.F->Schreibgeschuetzt());
            EXPECT_TRUE(u.Aktiv("Speichern"));
        }
    }
}

// A lock whose program has ended is taken over, with a note.
TEST(Dokumentschutz, VerwaisteSperreWirdMitHinweisUebernommen)
{
    const QDateTime jetzt = QDateTime::currentDateTimeUtc();
    const Sperrinhaber verwaist[] = {
        {QStringLiteral("kollege"), Rechnername(), BeendeterProzess(), jetzt.addSecs(-60)},
        {QStringLiteral("kollege"), QStringLiteral("anderer-rechner"), 4242, jetzt.addDays(-2)},
        // Dated ahead of this clock by more than clocks differ: it would
        // stand until that day.
        {QStringLiteral("kollege"), QStringLiteral("anderer-rechner"), 4242, jetzt.addDays(30)},
    };
    for (const Sperrinhaber& alt : verwaist) {
        Schutzumgebung u;
        DateiSchreiben(Sperrdatei(u.Plan), Sperrtext(alt));
        ASSERT_TRUE(u.F->DokumentErsetzen(false, u.Plan));
        EXPECT_TRUE(u.Fragen.isEmpty());
        ASSERT_EQ(u.Meldung.Texte.size(), 1);
        EXPECT_TRUE(u.Meldung.Texte[0].contains(QStringLiteral("verwaist"))) << u.Meldung.Texte[0].toStdString();
        Sperrinhaber jetzt;
        ASSERT_TRUE(SperreLesen(Sperrdatei(u.Plan), jetzt));
        EXPECT_EQ(jetzt.Prozess, EigenerProzess());
        EXPECT_FALSE(u.F->Schreibgeschuetzt());
    }
}

TEST(Dokumentschutz, SpeichernUeberEineVonAussenGeaenderteDateiFragtErst)
{
    Schutzumgebung u;
    ASSERT_TRUE(u.F->DokumentErsetzen(false, u.Plan));
    u.Aendern();
    // Another program writes the file meanwhile.
    const QByteArray fremd = DateiLesen(u.Plan) + "\n<!-- anderswo gespeichert -->\n";
    DateiSchreiben(u.Plan, fremd);

    u.Meldung.Antworten = {MeldungAntwort::Nein};
    u.F->Befehl(QStringLiteral("Speichern"))->trigger();
    ASSERT_EQ(u.Meldung.Texte.size(), 1);
    EXPECT_TRUE(u.Meldung.Texte[0].contains(QStringLiteral("von einem anderen Programm geändert")));
    EXPECT_EQ(u.Meldung.Knoepfe.back(), MeldungKnoepfe::JaNeinVorgabeNein);
    EXPECT_EQ(DateiLesen(u.Plan), fremd) << "No keeps the other program's file";
    EXPECT_TRUE(u.Dok().Geaendert());

    u.Meldung.Antworten = {MeldungAntwort::Ja};
    u.F->Befehl(QStringLiteral("Speichern"))->trigger();
    EXPECT_NE(DateiLesen(u.Plan), fremd);
    EXPECT_FALSE(u.Dok().Geaendert());
    // Saved by this window, the file is its own again: no question next time.
    u.Aendern();
    u.F->Befehl(QStringLiteral("Speichern"))->trigger();
    EXPECT_EQ(u.Meldung.Texte.size(), 2);
    EXPECT_FALSE(u.Dok().Geaendert());
}

// Under a file-size limit the save fails like any other write: a message,
// the window goes on, the work stays unsaved and the file as it was.
TEST(Dokumentschutz, SpeichernUeberDieDateigroessengrenzeBehaeltDieArbeit)
{
    Schutzumgebung u;
    ASSERT_TRUE(u.F->DokumentErsetzen(false, u.Plan));
    u.Aendern();
    const QByteArray vorher = DateiLesen(u.Plan);
    rlimit alt{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &alt), 0);
    {
        const rlimit grenze{1024, alt.rlim_max};
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &grenze), 0);
        u.F->Befehl(QStringLiteral("Speichern"))->trigger();
        ::setrlimit(RLIMIT_FSIZE, &alt);
    }
    ASSERT_FALSE(u.Meldung.Texte.isEmpty());
    EXPECT_TRUE(u.Meldung.Texte.last().contains(QStringLiteral("Fehler beim Schreiben der Datei")))
        << u.Meldung.Texte.last().toStdString();
    EXPECT_TRUE(u.Meldung.Texte.last().contains(QStringLiteral("überschreitet die erlaubte Dateigröße")))
        << u.Meldung.Texte.last().toStdString();
    EXPECT_EQ(DateiLesen(u.Plan), vorher);
    EXPECT_TRUE(u.Dok().Geaendert());
    EXPECT_TRUE(u.F->isVisible() || !u.F->isHidden());
    // Without the limit the same command saves.
    u.F->Befehl(QStringLiteral("Speichern"))->trigger();
    EXPECT_FALSE(u.Dok().Geaendert());
}

// A pipe put where the lock goes (anyone who can write to a shared folder
// can) is a lock that cannot be read: opening takes it over instead of
// waiting in it for ever, and "Speichern unter" onto such a name too.
TEST(Dokumentschutz, EineSperreAlsPipeHaeltNichtAuf)
{
    Schutzumgebung u;
    const QByteArray sperre = QFile::encodeName(Sperrdatei(u.Plan));
    ASSERT_EQ(::mkfifo(sperre.constData(), 0600), 0);
    ASSERT_TRUE(u.F->DokumentErsetzen(false, u.Plan));
    Sperrinhaber jetzt;
    ASSERT_TRUE(SperreLesen(Sperrdatei(u.Plan), jetzt));
    EXPECT_EQ(jetzt.Prozess, EigenerProzess());
}

TEST(Dokumentschutz, SpeichernUnterAufEinDokumentEinesAnderenProgrammsFragtErst)
{
    Schutzumgebung u;
    Fremdprozess anderer;
    DateiSchreiben(Sperrdatei(u.Plan), Sperrtext({QStringLiteral("kollege"), Rechnername(), anderer.Id(),
                                                  QDateTime::currentDateTimeUtc()}));
    const QByteArray vorher = DateiLesen(u.Plan);
    u.Aendern();
    u.DateiAntwort = u.Plan;
    u.Meldung.Antworten = {MeldungAntwort::Nein};
    u.F->Befehl(QStringLiteral("SpeichernUnter"))->trigger();
    ASSERT_EQ(u.Meldung.Texte.size(), 1);
    EXPECT_TRUE(u.Meldung.Texte[0].contains(QStringLiteral("wird von kollege auf")));
    EXPECT_EQ(DateiLesen(u.Plan), vorher);
    EXPECT_TRUE(u.Dok().Geaendert());
}

// The interval of the options: a copy only while the document has unsaved
// changes, gone after saving.
TEST(Wiederherstellungsdaten, KopieNurBeiAenderungenUndWegNachDemSpeichern)
{
    Schutzumgebung u;
    EXPECT_TRUE(u.F->timWiederherstellung->isActive());
    EXPECT_EQ(u.F->timWiederherstellung->interval(), 5 * 60 * 1000);
    ASSERT_TRUE(u.F->DokumentErsetzen(false, u.Plan));
    u.F->WiederherstellungsTick();
    u.F->Wiederherstellungsdaten()->Warten();
    EXPECT_TRUE(u.Kopien().isEmpty()) << "unchanged: no copy";

    u.Aendern();
    u.F->WiederherstellungsTick();
    u.F->Wiederherstellungsdaten()->Warten();
    ASSERT_EQ(u.Kopien().size(), 2) << u.Kopien().join(u' ').toStdString();
    const Schluesseldatei info = Schluesseldatei::Lesen(
        QDir(u.Ordner).filePath(u.Kopien().filter(QStringLiteral(".info")).value(0)));
    EXPECT_EQ(info.Wert(QStringLiteral("Datei")), u.Plan);

    u.F->Befehl(QStringLiteral("Speichern"))->trigger();
    u.F->Wiederherstellungsdaten()->Warten();
    EXPECT_TRUE(u.Kopien().isEmpty());

    // Changed again, then replaced by a new document without saving: the copy goes too.
    u.Aendern();
    u.F->WiederherstellungsTick();
    u.Meldung.Antworten = {MeldungAntwort::Nein};
    ASSERT_TRUE(u.F->DokumentErsetzen(true, QString()));
    u.F->Wiederherstellungsdaten()->Warten();
    EXPECT_TRUE(u.Kopien().isEmpty());

    // A new interval counts at once; 0 switches the copies off.
    u.App->Options().WiederherstellungMinuten = 2;
    u.F->OptionenUebernommen();
    EXPECT_EQ(u.F->timWiederherstellung->interval(), 2 * 60 * 1000);
    u.App->Options().WiederherstellungMinuten = 0;
    u.F->OptionenUebernommen();
    EXPECT_FALSE(u.F->timWiederherstellung->isActive());
    // The normal end removes the session's marker.
    u.F->close();
    EXPECT_TRUE(QDir(u.Ordner).entryList({QStringLiteral("*.sitzung")}, QDir::Files).isEmpty());
}

// Copies of a program that ended without cleaning up are offered at start.
TEST(Wiederherstellungsdaten, DialogBietetKopienEinesAbgestuerztenProgrammsAn)
{
    struct Fall
    {
        const char* Knopf;
        bool Wiederhergestellt;
        bool KopieBleibt;
    };
    for (const Fall& f : {Fall{"cmdWiederherstellen", true, false}, Fall{"cmdVerwerfen", false, false},
                          Fall{"cmdSpaeter", false, true}, Fall{nullptr, false, true}}) {
        Schutzumgebung u;
        // The crashed program: it had the plan open, changed, and wrote its copy.
        const qint64 abgestuerzt = BeendeterProzess();
        ASSERT_NO_FATAL_FAILURE(KopieEinesAbgestuerztenProgramms(u, abgestuerzt, true));
        // Its lock stays behind beside the file.
        DateiSchreiben(Sperrdatei(u.Plan),
                       Sperrtext({Benutzername(), Rechnername(), abgestuerzt, QDateTime::currentDateTimeUtc()}));
        const QByteArray gespeichert = DateiLesen(u.Plan);
        ASSERT_EQ(u.Kopien().size(), 2);

        QString liste;
        Beantworten<frmWiederherstellung>([&](frmWiederherstellung* d) {
            auto* zeilen = Regler<QTreeWidget>(*d, "lstKopien");
            liste = zeilen->topLevelItem(0)->text(0) + u'|' + zeilen->topLevelItem(0)->text(2);
            if (f.Knopf)
                Regler<QPushButton>(*d, f.Knopf)->click();
            else
                QTest::keyClick(d, Qt::Key_Escape);
        });
        u.F->WiederherstellungAnbieten();
        EXPECT_EQ(liste, QStringLiteral("Plan Nord.vkr|") + QDir::toNativeSeparators(QFileInfo(u.Plan).path()));
        EXPECT_EQ(u.Dok().Filename() == u.Plan, f.Wiederhergestellt) << f.Knopf;
        u.F->Wiederherstellungsdaten()->Warten();
        const QStringList alte = u.Kopien().filter(QRegularExpression(QStringLiteral("^%1-").arg(abgestuerzt)));
        EXPECT_EQ(alte.size(), f.KopieBleibt ? 2 : 0) << f.Knopf;
        EXPECT_TRUE(u.Meldung.Texte.isEmpty()) << u.Meldung.Texte.join(u'|').toStdString();
        if (!f.Wiederhergestellt)
            continue;
        // Restored: changed, under its real name, with this program's copy and lock.
        EXPECT_TRUE(u.Dok().Geaendert());
        EXPECT_TRUE(u.Karte().StrassenAnzeigen());
        EXPECT_EQ(u.Kopien().size(), 2) << "this program's own copy replaces the old one";
        Sperrinhaber inhaber;
        ASSERT_TRUE(SperreLesen(Sperrdatei(u.Plan), inhaber));
        EXPECT_EQ(inhaber.Prozess, EigenerProzess());
        // Saving writes to the user's file.
        u.F->Befehl(QStringLiteral("Speichern"))->trigger();
        EXPECT_NE(DateiLesen(u.Plan), gespeichert);
        EXPECT_FALSE(u.Dok().Geaendert());
        EXPECT_TRUE(u.Meldung.Texte.isEmpty()) << u.Meldung.Texte.join(u'|').toStdString();
    }
}

TEST(Wiederherstellung, KopieOhneBeschreibungWirdMitUnbekanntAngeboten)
{
    Schutzumgebung u;
    // The crashed program had the plan open and changed; it ended after the
    // copy's text and before its description.
    const qint64 abgestuerzt = BeendeterProzess();
    ASSERT_NO_FATAL_FAILURE(KopieEinesAbgestuerztenProgramms(u, abgestuerzt, false));
    ASSERT_EQ(u.Kopien().size(), 1);

    QStringList zeile;
    Beantworten<frmWiederherstellung>([&](frmWiederherstellung* d) {
        auto* zeilen = Regler<QTreeWidget>(*d, "lstKopien");
        for (int s = 0; s < zeilen->columnCount(); ++s)
            zeile << zeilen->topLevelItem(0)->text(s);
        Regler<QPushButton>(*d, "cmdWiederherstellen")->click();
    });
    u.F->WiederherstellungAnbieten();
    EXPECT_TRUE(u.Meldung.Texte.isEmpty()) << u.Meldung.Texte.join(u'|').toStdString();
    ASSERT_EQ(zeile.size(), 3);
    EXPECT_EQ(zeile[0], QStringLiteral("unbekannt"));
    EXPECT_FALSE(zeile[1].isEmpty()) << "the time of the copy's file";
    EXPECT_EQ(zeile[2], QStringLiteral("unbekannt"));
    EXPECT_FALSE(QFileInfo::exists(u.Ordner + QStringLiteral("/Beiseite")));

    // Restored with the change, as a document without a file: it never
    // writes over the plan unasked.
    EXPECT_TRUE(u.Karte().StrassenAnzeigen());
    EXPECT_TRUE(u.Dok().Geaendert());
    EXPECT_EQ(u.Dok().Filename(), u.Dok().Name());
    u.F->Wiederherstellungsdaten()->Warten();
    EXPECT_TRUE(u.Kopien().filter(QRegularExpression(QStringLiteral("^%1-").arg(abgestuerzt))).isEmpty());
}

TEST(Wiederherstellungsdialog, ZeigtDieKopienUndWaehltDieNeueste)
{
    Wiederherstellungskopie alt;
    alt.Name = QStringLiteral("Dokument1");
    alt.Zeit = QDateTime(QDate(2026, 12, 1), QTime(9, 30), Qt::UTC);
    Wiederherstellungskopie neu;
    neu.Datei = QDir::cleanPath(QDir::tempPath() + QStringLiteral("/Gebiete/Plan West.vkr"));
    neu.Name = QStringLiteral("Plan West");
    neu.Zeit = QDateTime(QDate(2026, 12, 2), QTime(14, 5), Qt::UTC);
    frmWiederherstellung d({alt, neu});
    d.show();
    auto* zeilen = Regler<QTreeWidget>(d, "lstKopien");
    ASSERT_EQ(zeilen->topLevelItemCount(), 2);
    EXPECT_EQ(zeilen->topLevelItem(0)->text(0), QStringLiteral("Dokument1"));
    EXPECT_EQ(zeilen->topLevelItem(0)->text(2), QStringLiteral("(nie gespeichert)"));
    EXPECT_EQ(zeilen->topLevelItem(1)->text(0), QStringLiteral("Plan West.vkr"));
    EXPECT_EQ(zeilen->topLevelItem(1)->text(1), neu.Zeit.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    EXPECT_EQ(d.Gewaehlt(), 1);
    EXPECT_TRUE(Regler<QLabel>(d, "lblHinweis")->isVisible()) << "several copies: the others stay for later";
    // The older one chosen by a double click restores it.
    zeilen->setCurrentItem(zeilen->topLevelItem(0));
    emit zeilen->itemDoubleClicked(zeilen->topLevelItem(0), 0);
    EXPECT_EQ(d.Ergebnis(), frmWiederherstellung::Wahl::Wiederherstellen);
    EXPECT_EQ(d.Gewaehlt(), 0);
    EXPECT_FALSE(d.isVisible());
    // The close box keeps the copies.
    frmWiederherstellung z({neu});
    z.show();
    EXPECT_EQ(z.findChild<QLabel*>(QStringLiteral("lblHinweis")), nullptr);
    z.close();
    EXPECT_EQ(z.Ergebnis(), frmWiederherstellung::Wahl::Spaeter);
}
