// Pictures of the shared plan store, on the tests' small grid map and a
// throwaway PostgreSQL server of the tests (without one the group fails
// with the reason), drawn only on request:
//
//   build/tools/bilder/mapora_bilder docs datenbank
//   build/tools/bilder/mapora_bilder share/Hilfe/bilder datenbank
//
// Two programs on one plan side by side: Anna has just given a postal code
// of territory 41 to territory 40; Bernd's window shows the edit with its
// note and both territories hatched as Anna's. And "Verlauf des Plans"
// after a few edits of two planners, one row chosen.

#include "Bildauftrag.h"

#include "application/clsApp.h"
#include "core/Meldungen.h"
#include "document/Modellzugang.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "document/clsView.h"
#include "map/Grundkarte.h"
#include "render/Haltemarken.h"
#include "render/Skalierung.h"
#include "store/Plansitzung.h"
#include "support/Testserver.h"
#include "territories/GebieteBearbeiten.h"
#include "territories/clsGebiete.h"
#include "ui/Datenbankbefehle.h"
#include "ui/Planfenster.h"
#include "ui/Planverlaufsbefehle.h"
#include "ui/frmPlanverlauf.h"
#include "ui/Verlaufsbefehle.h"
#include "ui/frmMain.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <memory>

namespace {

// One planner's program: its own application on the shipped map and its window.
struct Planerprogramm
{
    GeskriptetMeldungen Meldung;
    clsApp App{QStringLiteral(MAPORA_SHARE_DIR), Meldung};
    frmMain F{App};

    Planerprogramm()
    {
        VerlaufsbefehleAnbinden(F);
        DatenbankbefehleAnbinden(F);
        F.resize(800, 620);
        F.show();
    }

    // The map around Düsseldorf in the normal view.
    bool Heranzoomen(Bildauftrag& a)
    {
        F.AnsichtNormal();
        clsDokument& dok = *App.ActiveDokument();
        clsKarte& karte = Modellzugang(dok).Karte(*App.ActiveKarte());
        const int16_t mitte = App.Grundkarte().PLZIndex(1, 41460);
        if (mitte <= 0)
            return a.Fehler(QStringLiteral("41460 fehlt in der Grundkarte"));
        const Flaeche& f = App.Grundkarte().Flaechen[static_cast<size_t>(mitte)];
        for (int i = 0; i < 3; ++i) {
            QTest::mouseMove(F.picAnsicht, Skalieren(Zielgeraet{}, dok, karte, F.Anzeigezoom()).Punkt(f.BezX, f.BezY));
            F.ZoomIN(&karte);
        }
        return true;
    }
};

template <typename F>
bool Abwarten(F&& bedingung, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!bedingung()) {
        if (t.elapsed() > ms)
            return false;
        QTest::qWait(20);
    }
    return true;
}

void ZweiFenster(Bildauftrag& a)
{
    Testserver& server = Testserver::Instanz();
    if (!server.Laeuft()) {
        a.Fehler(QStringLiteral("kein Testserver: %1").arg(server.Grund()));
        return;
    }
    const QString adresse = server.Planadresse(QStringLiteral("Vertrieb West"));

    Planerprogramm anna;
    if (!anna.F.DokumentErsetzen(true, QString(), false)) {
        a.Fehler(QStringLiteral("kein Dokument aus der Vorlage"));
        return;
    }
    clsDokument& plan = *anna.App.ActiveDokument();
    if (!ZweistelligeGebiete(a, anna.App, plan))
        return;
    // The section of the map goes with the plan (zooming edits the map
    // view, which the store shares): Bernd opens it as Anna sees it.
    if (!anna.Heranzoomen(a))
        return;
    QTest::qWait(100);
    if (!Plansitzung::Hochladen(plan, adresse, QStringLiteral("Anna"), anna.Meldung)) {
        a.Fehler(QStringLiteral("Plan nicht hochgeladen: %1").arg(anna.Meldung.Texte.join(QLatin1Char(' '))));
        return;
    }
    anna.F.DokumentZeigen(plan, plan.Filename());

    Planerprogramm bernd;
    clsDokument* gemeinsam = Plansitzung::Oeffnen(bernd.App, adresse, QStringLiteral("Bernd"), bernd.Meldung);
    if (!gemeinsam) {
        a.Fehler(QStringLiteral("Plan nicht geöffnet: %1").arg(bernd.Meldung.Texte.join(QLatin1Char(' '))));
        return;
    }
    bernd.F.DokumentZeigen(*gemeinsam, gemeinsam->Filename());

    // Anna gives Grevenbroich (41515..41517) to the territory of Düsseldorf.
    const int nach = plan.Gebiete().Gebgruppe(40210, 1);
    const Zuordnungsstand vorher = ZuordnungsstandNehmen(plan);
    Modellzugang(plan).Gebiete().AddGebietsGruppe({41515, 41517, static_cast<int16_t>(nach), 1});
    ZuordnungNachfuehren(plan, vorher, QStringLiteral("PLZ verschieben"));
    anna.F.Neuzeichnen();
    if (!Abwarten([&] { return gemeinsam->Gebiete().Gebgruppe(41515, 1) == nach; }, 10000)
        || !Abwarten([&] { return bernd.F.picAnsicht->GezeigteHaltemarken().size() == 2; }, 10000)) {
        a.Fehler(QStringLiteral("Bernd sieht Annas Änderung oder ihre Gebiete nicht"));
        return;
    }
    QTest::qWait(300);

    const QImage links = anna.F.grab().toImage();
    const QImage rechts = bernd.F.grab().toImage();
    const int abstand = 12;
    QImage bild(links.width() + abstand + rechts.width(), std::max(links.height(), rechts.height()),
                QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter maler(&bild);
        maler.drawImage(0, 0, links);
        maler.drawImage(links.width() + abstand, 0, rechts);
    }
    a.Speichern(bild, QStringLiteral("datenbank-zwei-fenster.png"));
}

// "Verlauf des Plans" after a few edits of two planners, one row chosen.
void Datenbankverlauf(Bildauftrag& a)
{
    if (!Testserver::Instanz().Laeuft()) {
        a.Fehler(QStringLiteral("kein Testserver: %1").arg(Testserver::Instanz().Grund()));
        return;
    }
    const QString kPlan = QStringLiteral("Vertrieb 2027");
    Planfenster u(kPlan);
    if (!u.Fehler.isEmpty()) {
        a.Fehler(u.Fehler);
        return;
    }
    PlanverlaufsbefehleAnbinden(*u.F);
    clsDokument& anna = u.Dok();
    clsDokument& bernd = *u.DokBernd;
    // Each planner lets go of the territories after the step (as the
    // program does after a while), so that the other may change them.
    const auto fertig = [](clsDokument& d) { Plansitzung::Von(d)->Freigeben(); };
    Planfenster::Verschieben(anna, 10009, 2);
    Planfenster::Verschieben(anna, 10029, 2);
    fertig(anna);
    (void)QTest::qWaitFor([&] { return bernd.Gebiete().Gebgruppe(10029, 1) == 2; });
    Planfenster::Verschieben(bernd, 10190, 3);
    bernd.GebietEigenschaftenSetzen(3, QStringLiteral("Südwest (Krause)"), 0xFFC000, QString());
    clsVerlauf::Von(bernd).Abschliessen();
    fertig(bernd);
    (void)QTest::qWaitFor([&] {
        const clsGebiet* g = anna.Gebiete().ItemNr(3);
        return g && g->Text() == QStringLiteral("Südwest (Krause)");
    });
    Planfenster::Verschieben(anna, 10110, 2);
    (void)QTest::qWaitFor([&] { return bernd.Gebiete().Gebgruppe(10110, 1) == 2; });

    // The edits spread over a few days, as a plan's history is.
    {
        QString fehler;
        std::unique_ptr<Pgverbindung> admin = Pgverbindung::Verbinden(Testserver::Instanz().Adresse(),
                                                                      QStringLiteral("Bilder"), &fehler);
        // Working hours of the last days.
        const struct
        {
            int Stand;
            int Tage;
            const char* Uhrzeit;
        } zeiten[] = {{1, 4, "09:12"}, {2, 3, "10:31"}, {3, 3, "10:34"},
                      {4, 2, "14:05"}, {5, 2, "14:07"}, {6, 1, "16:40"}};
        for (const auto& z : zeiten) {
            const QDateTime wann(QDate::currentDate().addDays(-z.Tage), QTime::fromString(QLatin1String(z.Uhrzeit)));
            if (!admin
                || !admin->Ausfuehren("UPDATE mapora.aenderung SET wann = $1 WHERE stand = $2 AND plan = "
                                      "(SELECT id FROM mapora.plan WHERE name = $3)",
                                      {wann.toUTC().toString(Qt::ISODate), Pgwert::Zahl(z.Stand), kPlan})) {
                a.Fehler(QStringLiteral("Zeiten nicht gesetzt: %1").arg(admin ? admin->Fehler() : fehler));
                return;
            }
        }
    }
    frmPlanverlauf* w = PlanverlaufZeigen(*u.F);
    if (!w) {
        a.Fehler(QStringLiteral("\"Verlauf des Plans\" ist nicht offen"));
        return;
    }
    w->resize(900, 480);
    if (!QTest::qWaitForWindowExposed(w)) {
        a.Fehler(QStringLiteral("\"Verlauf des Plans\" erscheint nicht"));
        return;
    }
    auto* liste = w->findChild<QTreeWidget*>(QStringLiteral("lstAenderungen"));
    if (!liste || liste->topLevelItemCount() < 6) {
        a.Fehler(QStringLiteral("\"Verlauf des Plans\" zeigt nicht alle Änderungen:\n%1\n%2")
                     .arg(u.Meldung.Texte.join(QLatin1Char('\n')), u.MeldungBernd.Texte.join(QLatin1Char('\n'))));
        return;
    }
    // The state before Bernd's edits opened as a variant.
    liste->setCurrentItem(liste->topLevelItem(3));
    if (auto* knopf = w->findChild<QPushButton*>(QStringLiteral("cmdAlsVariante")))
        knopf->click();
    QTest::qWait(300);
    a.Speichern(*w, QStringLiteral("datenbank-verlauf.png"));
    w->close();
}

} // namespace

std::vector<Bildgruppe> Datenbankbilder()
{
    // Only on request: they start a server of their own.
    return {{"datenbank", ZweiFenster, true}, {"datenbank", Datenbankverlauf, true}};
}
