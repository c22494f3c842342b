// Plans of the shared store in the main window, as a user meets them: the
// two dialogs (the connection typed, "Verbinden", a plan chosen, OK; what
// goes wrong; Escape), "Speichern" and "Speichern unter..." of a plan, two
// windows on one plan that see each other's edits and held territories,
// the connection dropping, and the lock file and recovery copy of a
// document whose name is an address.

#include "Fensterumgebung.h"
#include "store/Plankarte.h"

#include "application/Dokumentsperre.h"
#include "application/Prozesse.h"
#include "application/Wiederherstellung.h"
#include "core/Dateiliste.h"
#include "core/Dateipruefung.h"
#include "core/Einstellungen.h"
#include "files/clsVerlauf.h"
#include "render/Zeichenflaeche.h"
#include "store/Planablage.h"
#include "store/Plansitzung.h"
#include "support/Testserver.h"
#include "territories/GebieteBearbeiten.h"
#include "territories/clsGebiete.h"
#include "ui/Datenbankbefehle.h"
#include "ui/Datenbankverbindung.h"
#include "ui/Verlaufsbefehle.h"
#include "ui/frmDatenbankOeffnen.h"
#include "ui/frmDatenbankSpeichern.h"

#include <QTest>
#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Territory colours (red + 256 green + 65536 blue).
constexpr uint32_t kWest = 0x00C000;
constexpr uint32_t kMitte = 0xC00000;
constexpr uint32_t kOst = 0x0000C0;

// The main window with the store's commands on the tests' grid map (20 x 10
// squares, code 10000 + 20 * row + column). With territories: 2 "West"
// (columns 0..6), 3 "Mitte" (7..13), 4 "Ost" (14..19).
struct Planfenster
{
    Fensterumgebung U;

    explicit Planfenster(bool gebiete = true)
    {
        VerlaufsbefehleAnbinden(*U.F);
        DatenbankbefehleAnbinden(*U.F);
        if (gebiete) {
            clsGebiete& g = Modellzugang(U.Dok()).Gebiete();
            g.Add(0, 0, 2, QStringLiteral("West"), kWest, {});
            g.Add(0, 0, 3, QStringLiteral("Mitte"), kMitte, {});
            g.Add(0, 0, 4, QStringLiteral("Ost"), kOst, {});
            for (int r = 0; r < 10; ++r) {
                const int z = 10000 + 20 * r;
                g.AddGebietsGruppe({z, z + 6, 2, 1});
                g.AddGebietsGruppe({z + 7, z + 13, 3, 1});
                g.AddGebietsGruppe({z + 14, z + 19, 4, 1});
            }
            Modellzugang(U.Dok()).ZuordnungNeuBerechnen();
            U.Dok().Bearbeitet(QStringLiteral("Gebiete"));
        }
        QApplication::processEvents();
        U.F->Neuzeichnen();
    }

    clsDokument& D() { return U.Dok(); }
    QAction* Befehl(const char* k) { return U.F->Befehl(QString::fromUtf8(k)); }
    int Gebiet(int32_t plz) { return D().Gebiete().Gebgruppe(plz, 1); }
    // Gives one code another territory, as the territory tools do; the
    // step closes (and goes to the store) when the event loop runs.
    void Verschieben(int32_t plz, int16_t nr)
    {
        const Zuordnungsstand vorher = ZuordnungsstandNehmen(D());
        Modellzugang(D()).Gebiete().AddGebietsGruppe({plz, plz, nr, 1});
        ZuordnungNachfuehren(D(), vorher, QStringLiteral("PLZ verschieben"));
        U.F->Neuzeichnen();
        QApplication::processEvents();
    }
    QLabel* Notiz() { return U.F->findChild<QLabel*>(QStringLiteral("lblPlanhinweis")); }
    QLabel* Verbindungsmarke() { return U.F->findChild<QLabel*>(QStringLiteral("lblPlanverbindung")); }
    // How many pixels of the shown picture inside the square of a code have this colour.
    int Pixel(int32_t plz, QRgb farbe)
    {
        const int n = plz - 10000;
        const int r = n / 20;
        const int c = n % 20;
        const QPoint a = U.Pixel(c * 100 + 8, r * 100 + 8);
        const QPoint b = U.Pixel(c * 100 + 92, r * 100 + 92);
        const QImage bild = U.F->picAnsicht->grab().toImage().convertToFormat(QImage::Format_RGB32);
        int zahl = 0;
        const QRect feld = QRect(a, b).normalized().intersected(bild.rect());
        for (int y = feld.top(); y <= feld.bottom(); ++y)
            for (int x = feld.left(); x <= feld.right(); ++x)
                zahl += (bild.pixel(x, y) & 0xFFFFFF) == (farbe & 0xFFFFFF);
        return zahl;
    }
};

QString Verbindung()
{
    return Testserver::Instanz().Adresse();
}

// Runs the command and, inside its modal dialog, `schritt`; the dialog
// must be closed by `schritt` (or its last button).
template <typename T>
void ImDialog(QAction* befehl, std::function<void(T*)> schritt)
{
    ASSERT_TRUE(befehl->isEnabled()) << befehl->text().toStdString();
    bool gelaufen = false;
    Beantworten<T>([&](T* d) {
        gelaufen = true;
        schritt(d);
        if (d->isVisible())
            d->reject();
    });
    befehl->trigger();
    EXPECT_TRUE(gelaufen);
    QApplication::processEvents();
}

void Eintippen(QLineEdit* feld, const QString& text)
{
    feld->setFocus();
    feld->selectAll();
    QTest::keyClick(feld, Qt::Key_Backspace);
    QTest::keyClicks(feld, text);
}

// Uploads the window's document as plan `name` through the dialog.
void Hochladen(Planfenster& p, const QString& name)
{
    ImDialog<frmDatenbankSpeichern>(p.Befehl("DatenbankSpeichern"), [&](frmDatenbankSpeichern* d) {
        Eintippen(d->Verbindungsfeld(), Verbindung());
        Eintippen(d->Namensfeld(), name);
        Druecken(d->SpeichernKnopf());
        EXPECT_FALSE(d->isVisible()) << d->Fehler()->text().toStdString();
    });
}

// Opens plan `name` in the window through the dialog.
void Oeffnen(Planfenster& p, const QString& name)
{
    ImDialog<frmDatenbankOeffnen>(p.Befehl("DatenbankOeffnen"), [&](frmDatenbankOeffnen* d) {
        Eintippen(d->Verbindungsfeld(), Verbindung());
        Druecken(d->VerbindenKnopf());
        const QList<QTreeWidgetItem*> treffer = d->Planliste()->findItems(name, Qt::MatchExactly, 0);
        ASSERT_EQ(treffer.size(), 1) << d->Fehler()->text().toStdString();
        d->Planliste()->setCurrentItem(treffer.front());
        Druecken(d->OeffnenKnopf());
        EXPECT_FALSE(d->isVisible()) << d->Fehler()->text().toStdString();
    });
}

} // namespace

TEST(Datenbankfenster, SpeichernUnterLaedtHochUndDerTitelZeigtDenPlan)
{
    MAPORA_TESTSERVER_ODER_UEBERSPRINGEN();
    Planfenster p;

    // A password, a taken name: said in the dialog, which stays open; Escape leaves everything.
    ASSERT_TRUE(Plansitzung::Hochladen(p.D(), Testserver::Instanz().Planadresse(QStringLiteral("Vergeben")),
                                       QStringLiteral("Anna"), p.U.Meldung));
    ASSERT_TRUE(p.U.F->DokumentErsetzen(true, QString(), false));
    Planfenster q;
    struct Fall
    {
        const char* Name;
        QString Verbindung;
        QString Plan;
        QString Meldung;
    } faelle[] = {
        {"Passwort", QStringLiteral("postgresql://anna:geheim@127.0.0.1/mapora"), QStringLiteral("X"),
         QStringLiteral("kein Passwort")},
        {"keine Adresse", QStringLiteral("server/vertrieb"), QStringLiteral("X"), QStringLiteral("postgresql://")},
        {"Name vergeben", Verbindung(), QStringLiteral("Vergeben"), QStringLiteral("schon einen Plan \"Vergeben\"")},
    };
    for (const Fall& f : faelle) {
        ImDialog<frmDatenbankSpeichern>(q.Befehl("DatenbankSpeichern"), [&](frmDatenbankSpeichern* d) {
            Eintippen(d->Verbindungsfeld(), f.Verbindung);
            Eintippen(d->Namensfeld(), f.Plan);
            Druecken(d->SpeichernKnopf());
            EXPECT_TRUE(d->isVisible()) << f.Name;
            EXPECT_TRUE(d->Fehler()->isVisible()) << f.Name;
            EXPECT_TRUE(d->Fehler()->text().contains(f.Meldung)) << f.Name << ": " << d->Fehler()->text().toStdString();
            QTest::keyClick(d, Qt::Key_Escape);
            EXPECT_FALSE(d->isVisible()) << f.Name;
        });
        EXPECT_EQ(Plansitzung::Von(q.D()), nullptr) << f.Name;
    }
    // Nothing with a password reached the settings.
    EXPECT_FALSE(GemerkteVerbindung(q.U.App->Einstellungsspeicher()).contains(QStringLiteral("geheim")));

    // The document's name is offered; the plan goes up and the document stays on it.
    ImDialog<frmDatenbankSpeichern>(q.Befehl("DatenbankSpeichern"), [&](frmDatenbankSpeichern* d) {
        EXPECT_EQ(d->Namensfeld()->text(), q.D().Name());
        Eintippen(d->Verbindungsfeld(), Verbindung());
        Eintippen(d->Namensfeld(), QStringLiteral("Nord Ost"));
        Druecken(d->SpeichernKnopf());
        EXPECT_FALSE(d->isVisible()) << d->Fehler()->text().toStdString();
    });
    ASSERT_NE(Plansitzung::Von(q.D()), nullptr);
    EXPECT_TRUE(q.D().Filename().contains(QStringLiteral("plan=Nord")));
    EXPECT_TRUE(q.U.F->windowTitle().contains(QStringLiteral("plan=Nord"))) << q.U.F->windowTitle().toStdString();
    EXPECT_FALSE(q.D().Geaendert());
    EXPECT_EQ(q.U.F->Dateien()->Pfad(1), q.D().Filename());
    // The connection is remembered for next time.
    EXPECT_EQ(GemerkteVerbindung(q.U.App->Einstellungsspeicher()), Verbindung());
}

TEST(Datenbankfenster, OeffnenListetDiePlaeneUndOeffnetDenGewaehlten)
{
    MAPORA_TESTSERVER_ODER_UEBERSPRINGEN();
    Planfenster anna;
    Hochladen(anna, QStringLiteral("Liste"));
    ASSERT_NE(Plansitzung::Von(anna.D()), nullptr);

    Planfenster p(false);
    clsDokument* vorher = &p.D();
    ImDialog<frmDatenbankOeffnen>(p.Befehl("DatenbankOeffnen"), [&](frmDatenbankOeffnen* d) {
        // Nothing to open before the plans are listed.
        EXPECT_FALSE(d->OeffnenKnopf()->isEnabled());
        Eintippen(d->Verbindungsfeld(), Verbindung());
        // Enter in the connection field connects.
        QTest::keyClick(d->Verbindungsfeld(), Qt::Key_Return);
        EXPECT_TRUE(d->isVisible());
        const QList<QTreeWidgetItem*> treffer = d->Planliste()->findItems(QStringLiteral("Liste"), Qt::MatchExactly, 0);
        ASSERT_EQ(treffer.size(), 1) << d->Fehler()->text().toStdString();
        // Who created it, its edits, and who has it open now.
        EXPECT_TRUE(treffer.front()->text(1).startsWith(Benutzername())) << treffer.front()->text(1).toStdString();
        EXPECT_EQ(treffer.front()->text(2), QStringLiteral("0"));
        EXPECT_TRUE(treffer.front()->text(3).contains(Benutzername()));
        d->Planliste()->setCurrentItem(treffer.front());
        EXPECT_TRUE(d->OeffnenKnopf()->isEnabled());
        // A double click (as the mouse makes it: a click, then the double click) opens it.
        const QPoint zeile = d->Planliste()->visualItemRect(treffer.front()).center();
        QTest::mouseClick(d->Planliste()->viewport(), Qt::LeftButton, {}, zeile);
        QTest::mouseDClick(d->Planliste()->viewport(), Qt::LeftButton, {}, zeile);
        EXPECT_FALSE(d->isVisible()) << d->Fehler()->text().toStdString();
    });
    ASSERT_NE(&p.D(), vorher);
    ASSERT_NE(Plansitzung::Von(p.D()), nullptr);
    EXPECT_TRUE(p.U.F->windowTitle().contains(QStringLiteral("plan=Liste")));
    EXPECT_EQ(p.Gebiet(10000), 2);
    EXPECT_EQ(p.Gebiet(10019), 4);
    // The recent-file list keeps the plan, and its entry opens it again.
    ASSERT_NE(p.U.F->Dateien(), nullptr);
    EXPECT_EQ(p.U.F->Dateien()->Pfad(1), p.D().Filename());
    ASSERT_TRUE(p.U.F->DokumentErsetzen(true, QString(), false));
    ASSERT_EQ(Plansitzung::Von(p.D()), nullptr);
    p.Befehl("Datei1")->trigger();
    ASSERT_NE(Plansitzung::Von(p.D()), nullptr) << p.U.Meldung.Texte.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(p.D().Filename().contains(QStringLiteral("plan=Liste")));
}

TEST(Datenbankfenster, FehlerStehenImDialogUndEscapeAendertNichts)
{
    MAPORA_TESTSERVER_ODER_UEBERSPRINGEN();
    Testserver& server = Testserver::Instanz();
    const QString leer = server.NeueDatenbank(QStringLiteral("fenster_ohne_schema"), false);
    ASSERT_FALSE(leer.isEmpty()) << server.Grund().toStdString();
    ASSERT_TRUE(server.Rolle(QStringLiteral("fremder"), QStringLiteral("pg_read_all_settings")));
    Planfenster p(false);
    clsDokument* vorher = &p.D();
    const QString titel = p.U.F->windowTitle();
    struct Fall
    {
        const char* Name;
        QString Verbindung;
        QString Meldung;
    } faelle[] = {
        {"kein Server", QStringLiteral("postgresql://127.0.0.1:1/mapora"),
         QStringLiteral("Keine Verbindung zur Plan-Datenbank")},
        {"nicht eingerichtet", leer, QStringLiteral("nicht für Mapora eingerichtet")},
        {"Rolle ohne Rechte", server.Adresse(QStringLiteral("mapora"), QStringLiteral("fremder")), QString()},
        {"leer", QString(), QStringLiteral("Bitte geben Sie die Verbindung")},
    };
    for (const Fall& f : faelle) {
        ImDialog<frmDatenbankOeffnen>(p.Befehl("DatenbankOeffnen"), [&](frmDatenbankOeffnen* d) {
            Eintippen(d->Verbindungsfeld(), f.Verbindung);
            Druecken(d->VerbindenKnopf());
            EXPECT_TRUE(d->isVisible()) << f.Name;
            EXPECT_TRUE(d->Fehler()->isVisible()) << f.Name;
            EXPECT_FALSE(d->Fehler()->text().isEmpty()) << f.Name;
            EXPECT_TRUE(d->Fehler()->text().contains(f.Meldung)) << f.Name << ": " << d->Fehler()->text().toStdString();
            EXPECT_EQ(d->Planliste()->topLevelItemCount(), 0) << f.Name;
            EXPECT_FALSE(d->OeffnenKnopf()->isEnabled()) << f.Name;
            QTest::keyClick(d, Qt::Key_Escape);
            EXPECT_FALSE(d->isVisible()) << f.Name;
        });
        EXPECT_EQ(&p.D(), vorher) << f.Name;
        EXPECT_EQ(p.U.F->windowTitle(), titel) << f.Name;
    }
    EXPECT_TRUE(p.U.Meldung.Texte.isEmpty()) << p.U.Meldung.Texte.join(QLatin1Char('|')).toStdString();
    // The menus are free again after Escape.
    EXPECT_TRUE(p.Befehl("DatenbankOeffnen")->isEnabled());
}

TEST(Datenbankfenster, ZweiFensterSehenEinandersAenderungenUndHalte)
{
    MAPORA_TESTSERVER_ODER_UEBERSPRINGEN();
    Planfenster a;
    Hochladen(a, QStringLiteral("Gemeinsam"));
    Planfenster b(false);
    Oeffnen(b, QStringLiteral("Gemeinsam"));
    ASSERT_NE(Plansitzung::Von(b.D()), nullptr);
    Plansitzung::Von(a.D())->HaltedauerSetzen(600000);
    ASSERT_GT(b.Pixel(10006, QRgbAusFarbe(kWest)), 0);
    EXPECT_EQ(b.Pixel(10006, kHaltefarbe.rgb()), 0);

    // A gives a code of West to Mitte: B draws it and says who did what.
    a.Verschieben(10006, 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.Gebiet(10006) == 3; })) << "B sieht die Änderung nicht";
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.Pixel(10006, QRgbAusFarbe(kMitte)) > 0; }));
    ASSERT_NE(b.Notiz(), nullptr);
    EXPECT_TRUE(b.Notiz()->isVisible());
    EXPECT_EQ(b.Notiz()->text(), Benutzername() + QStringLiteral(": PLZ verschieben"));
    EXPECT_FALSE(b.D().Geaendert());

    // West and Mitte are A's now: hatched in B with the holder's name, Ost is free.
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.U.F->picAnsicht->GezeigteHaltemarken().size() == 2; }));
    for (const Haltemarke& m : b.U.F->picAnsicht->GezeigteHaltemarken())
        EXPECT_EQ(m.Text, QStringLiteral("in Bearbeitung: ") + Benutzername());
    EXPECT_GT(b.Pixel(10001, kHaltefarbe.rgb()), 0);
    EXPECT_GT(b.Pixel(10010, kHaltefarbe.rgb()), 0);
    EXPECT_EQ(b.Pixel(10017, kHaltefarbe.rgb()), 0);
    // A sees no mark of its own holds.
    EXPECT_TRUE(a.U.F->picAnsicht->GezeigteHaltemarken().empty());

    // "Gebiete freigeben" in A: the marks go in B.
    ASSERT_TRUE(a.Befehl("GebieteFreigeben")->isEnabled());
    a.Befehl("GebieteFreigeben")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return b.U.F->picAnsicht->GezeigteHaltemarken().empty(); }, 8000));
    EXPECT_EQ(b.Pixel(10001, kHaltefarbe.rgb()), 0);
    // A file document has nothing to release.
    Planfenster c(false);
    EXPECT_FALSE(c.Befehl("GebieteFreigeben")->isEnabled());
}

TEST(Datenbankfenster, SpeichernEinesPlansSchreibtKeineDatei)
{
    MAPORA_TESTSERVER_ODER_UEBERSPRINGEN();
    QTemporaryDir ordner;
    Planfenster p;
    p.U.F->SchutzEinschalten(ordner.filePath(QStringLiteral("Wiederherstellung")));
    Hochladen(p, QStringLiteral("Ohne Datei"));
    const QString adresse = p.D().Filename();
    ASSERT_TRUE(Planadresse::Ist(adresse));

    // "Speichern": nothing written; a note says where the plan is.
    p.Befehl("Speichern")->trigger();
    EXPECT_EQ(p.U.Gespeichert, 0);
    EXPECT_TRUE(p.Notiz()->isVisible());
    EXPECT_TRUE(p.Notiz()->text().contains(QStringLiteral("in der Datenbank gespeichert")))
        << p.Notiz()->text().toStdString();
    EXPECT_EQ(p.D().Filename(), adresse);

    // "Speichern unter...": a copy as a file; the document stays on its plan.
    p.U.DateiAntwort = ordner.filePath(QStringLiteral("Kopie.vkr"));
    p.Befehl("SpeichernUnter")->trigger();
    EXPECT_EQ(p.U.Gespeichert, 1);
    EXPECT_EQ(p.D().Filename(), adresse);
    EXPECT_NE(Plansitzung::Von(p.D()), nullptr);
    EXPECT_TRUE(p.U.F->windowTitle().contains(QStringLiteral("plan=Ohne")));
    // Edits still go to the plan.
    p.Verschieben(10006, 3);
    EXPECT_EQ(p.Gebiet(10006), 3);
    EXPECT_TRUE(p.U.Meldung.Texte.isEmpty()) << p.U.Meldung.Texte.join(QLatin1Char('|')).toStdString();
    // No lock file at a path made of the address.
    EXPECT_FALSE(QDir(QStringLiteral("postgresql:")).exists());
    EXPECT_TRUE(QDir(ordner.path()).entryList({QStringLiteral("*.sperre")}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST(Datenbankfenster, OfflineZeigtDieMarkeUndDieKopieBleibt)
{
    MAPORA_TESTSERVER_ODER_UEBERSPRINGEN();
    QTemporaryDir ordner;
    const QString kopien = ordner.filePath(QStringLiteral("Wiederherstellung"));
    Planfenster p;
    p.U.F->SchutzEinschalten(kopien);
    Hochladen(p, QStringLiteral("Fenster offline"));
    Plansitzung* s = Plansitzung::Von(p.D());
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(p.Verbindungsmarke()->isVisible());

    // The server ends the connection, as a dropped network would.
    {
        QString fehler;
        auto admin = Pgverbindung::Verbinden(Testserver::Instanz().Adresse(), QStringLiteral("Test"), &fehler);
        ASSERT_TRUE(admin) << fehler.toStdString();
        Pgergebnis r;
        ASSERT_TRUE(admin->Ausfuehren("SELECT pg_terminate_backend($1::integer)",
                                      {Pgwert::Zahl(s->Abgleich().Ablage().Verbindung().ServerPid())}, &r));
    }
    p.Verschieben(10006, 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !s->Online(); }));
    // The toolbar lays itself out when the event loop runs.
    EXPECT_TRUE(QTest::qWaitFor([&] { return p.Verbindungsmarke()->isVisible(); }, 1000));
    EXPECT_TRUE(p.Notiz()->isVisible());
    EXPECT_TRUE(p.Notiz()->text().contains(QStringLiteral("unterbrochen")));
    EXPECT_TRUE(p.D().Geaendert());

    // The recovery copy is written while the edit is not in the store, and
    // it comes back as a document of its own.
    p.U.F->WiederherstellungsTick();
    p.U.F->Wiederherstellungsdaten()->Warten();
    const QStringList dateien = QDir(kopien).entryList({QStringLiteral("*.vkr")}, QDir::Files);
    ASSERT_EQ(dateien.size(), 1);
    Wiederherstellungskopie kopie;
    kopie.Kopie = QDir(kopien).filePath(dateien.front());
    kopie.Datei = p.D().Filename();
    GeskriptetMeldungen meldungen;
    clsDokument* zurueck = Wiederherstellung::Wiederherstellen(*p.U.App, kopie, meldungen);
    ASSERT_NE(zurueck, nullptr);
    EXPECT_EQ(zurueck->Name(), QStringLiteral("Fenster offline"));
    EXPECT_EQ(zurueck->Filename(), zurueck->Name()); // no file: saving asks for one
    EXPECT_TRUE(zurueck->Geaendert());
    EXPECT_EQ(zurueck->Gebiete().Gebgruppe(10006, 1), 3);
    ASSERT_EQ(meldungen.Texte.size(), 1);
    EXPECT_TRUE(meldungen.Texte.front().contains(QStringLiteral("Plan „Fenster offline“")));

    // Back: the mark goes, the edit is in the store, the copy is dropped.
    s->Wiederverbinden();
    ASSERT_TRUE(QTest::qWaitFor([&] { return s->Online() && !p.D().Geaendert(); }));
    EXPECT_FALSE(p.Verbindungsmarke()->isVisible());
    p.U.F->Wiederherstellungsdaten()->Warten();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return QDir(kopien).entryList({QStringLiteral("*.vkr")}, QDir::Files).isEmpty(); }, 2000));
}

TEST(Datenbankfenster, AdresseAlsDokumentnameHatKeineDateiBeiSich)
{
    // The lock of an address: none, and nothing on disk.
    QTemporaryDir ordner;
    const QString vorher = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(ordner.path()));
    {
        Dokumentsperre sperre;
        EXPECT_EQ(sperre.Sperren(QStringLiteral("postgresql://server/vertrieb?plan=Nord")), Sperrergebnis::OhneSperre);
        EXPECT_FALSE(sperre.Haelt());
    }
    EXPECT_TRUE(QDir(ordner.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    QDir::setCurrent(vorher);

    // The recent-file list keeps a plan's address though no file has its name.
    auto speicher = Einstellungen::ImSpeicher();
    Dateiliste liste(*speicher);
    liste.DateilisteAktualisieren(QStringLiteral("postgresql://server/vertrieb?plan=Nord"));
    liste.DateilisteAktualisieren(QString());
    ASSERT_EQ(liste.Count(), 1);
    EXPECT_EQ(liste.Pfad(1), QStringLiteral("postgresql://server/vertrieb?plan=Nord"));

    struct Fall
    {
        QString Name;
        bool Adresse;
    } faelle[] = {
        {QStringLiteral("postgresql://server/db?plan=A"), true},
        {QStringLiteral("postgres://server/db"), true},
        {QStringLiteral("C://Pläne/a.vkr"), false},
        {QStringLiteral("/home/anna/a.vkr"), false},
        {QStringLiteral("a://b.vkr"), false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(IstAdresse(f.Name), f.Adresse) << f.Name.toStdString();
}

TEST(Datenbankfenster, VerbindungWirdGeprueft)
{
    struct Fall
    {
        QString Eingabe;
        QString Verbindung; // empty: refused
        QString Plan;
    } faelle[] = {
        {QStringLiteral("  postgresql://server/vertrieb "), QStringLiteral("postgresql://server/vertrieb"), {}},
        {QStringLiteral("postgresql://server/vertrieb?sslmode=require&plan=Nord%20Ost"),
         QStringLiteral("postgresql://server/vertrieb?sslmode=require"), QStringLiteral("Nord Ost")},
        {QStringLiteral("postgresql://anna:geheim@server/vertrieb"), {}, {}},
        {QStringLiteral("postgresql://server/vertrieb?password=geheim"), {}, {}},
        {QStringLiteral("/home/anna/plan.vkr"), {}, {}},
        {QString(), {}, {}},
    };
    for (const Fall& f : faelle) {
        QString fehler;
        QString plan;
        const std::optional<QString> v = VerbindungPruefen(f.Eingabe, &fehler, &plan);
        EXPECT_EQ(v.value_or(QString()), f.Verbindung) << f.Eingabe.toStdString();
        EXPECT_EQ(fehler.isEmpty(), v.has_value()) << f.Eingabe.toStdString();
        EXPECT_EQ(plan, f.Plan) << f.Eingabe.toStdString();
    }
    const QString adresse = PlanadresseVon(QStringLiteral("postgresql://server/vertrieb?sslmode=require"),
                                           QStringLiteral("Süd & Nord"));
    QString fehler;
    const std::optional<Planadresse> a = Planadresse::Lesen(adresse, &fehler);
    ASSERT_TRUE(a) << fehler.toStdString();
    EXPECT_EQ(a->Plan, QStringLiteral("Süd & Nord"));
    // The address as the title and the recent-file list show it opens the same plan.
    const std::optional<Planadresse> gezeigt = Planadresse::Lesen(a->Text(), &fehler);
    ASSERT_TRUE(gezeigt) << a->Text().toStdString() << ": " << fehler.toStdString();
    EXPECT_EQ(gezeigt->Plan, a->Plan);
    EXPECT_EQ(a->Verbindung, QStringLiteral("postgresql://server/vertrieb?sslmode=require"));
}
