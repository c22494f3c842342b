// Pictures of a plan in the plan database, on the tests' small grid map and
// a throwaway PostgreSQL server of the tests (started as the tests start
// it; without one the group fails with the reason).

#include "Bildauftrag.h"

#include "ui/Planfenster.h"

#include "ui/Planverlaufsbefehle.h"
#include "ui/frmPlanverlauf.h"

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
    Planfenster u(QStringLiteral("Bilder %1").arg(QDateTime::currentMSecsSinceEpoch()));
    if (!u.Fehler.isEmpty()) {
        a.Fehler(u.Fehler);
        return;
    }
    PlanverlaufsbefehleAnbinden(*u.F);
    clsDokument& anna = u.Dok();
    clsDokument& bernd = *u.DokBernd;
    Planfenster::Verschieben(anna, 10009, 2);
    Planfenster::Verschieben(anna, 10029, 2);
    Planfenster::Warten([&] { return bernd.Gebiete().Gebgruppe(10029, 1) == 2; });
    Planfenster::Verschieben(bernd, 10190, 4);
    Planfenster::Warten([&] { return anna.Gebiete().Gebgruppe(10190, 1) == 4; });
    bernd.GebietEigenschaftenSetzen(3, QStringLiteral("Südwest (Krause)"), 0xFFC000, QString());
    clsVerlauf::Von(bernd).Abschliessen();
    Planfenster::Warten([&] { const clsGebiet* g = anna.Gebiete().ItemNr(3);
        return g && g->Text() == QStringLiteral("Südwest (Krause)"); });
    Planfenster::Verschieben(anna, 10110, 1);
    Planfenster::Warten([&] { return bernd.Gebiete().Gebgruppe(10110, 1) == 1; });

    frmPlanverlauf* w = PlanverlaufZeigen(*u.F);
    if (!w) {
        a.Fehler(QStringLiteral("\"Verlauf des Plans\" ist nicht offen"));
        return;
    }
    w->resize(900, 420);
    if (!QTest::qWaitForWindowExposed(w)) {
        a.Fehler(QStringLiteral("\"Verlauf des Plans\" erscheint nicht"));
        return;
    }
    auto* liste = w->findChild<QTreeWidget*>(QStringLiteral("lstAenderungen"));
    if (!liste || liste->topLevelItemCount() < 6) {
        a.Fehler(QStringLiteral("\"Verlauf des Plans\" zeigt nicht alle Änderungen"));
        return;
    }
    liste->setCurrentItem(liste->topLevelItem(2));
    QTest::qWait(200);
    a.Speichern(*w, QStringLiteral("datenbank-verlauf.png"));
    w->close();
}

} // namespace

std::vector<Bildgruppe> Datenbankbilder()
{
    // Only on request: it starts a server of its own.
    return {{"datenbank", Datenbankverlauf, true}};
}
