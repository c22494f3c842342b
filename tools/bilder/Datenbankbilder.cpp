// Pictures of a plan in the plan database, on the tests' small grid map and
// a throwaway PostgreSQL server of the tests (started as the tests start
// it; without one the group fails with the reason).

#include "Bildauftrag.h"

#include "ui/Planfenster.h"

#include "ui/Planverlaufsbefehle.h"
#include "ui/frmPlanverlauf.h"

#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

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
    Planfenster::Warten([&] { return bernd.Gebiete().Gebgruppe(10029, 1) == 2; });
    Planfenster::Verschieben(bernd, 10190, 3);
    bernd.GebietEigenschaftenSetzen(3, QStringLiteral("Südwest (Krause)"), 0xFFC000, QString());
    clsVerlauf::Von(bernd).Abschliessen();
    fertig(bernd);
    Planfenster::Warten([&] {
        const clsGebiet* g = anna.Gebiete().ItemNr(3);
        return g && g->Text() == QStringLiteral("Südwest (Krause)");
    });
    Planfenster::Verschieben(anna, 10110, 2);
    Planfenster::Warten([&] { return bernd.Gebiete().Gebgruppe(10110, 1) == 2; });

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
    // Only on request: it starts a server of its own.
    return {{"datenbank", Datenbankverlauf, true}};
}
