// "Verlauf des Plans" as a planner uses it, against the throwaway server:
// the command is there only for a document on a plan, the list shows the
// edits of both planners newest first, the filters narrow it, it follows
// new edits, "Als Variante öffnen" brings a past state back as a variant,
// and Escape closes the window.

#include "Planfenster.h"

#include "store/Planverlauf.h"
#include "territories/Varianten.h"
#include "ui/Planverlaufsbefehle.h"
#include "ui/Variantenbefehle.h"
#include "ui/Verlaufsbefehle.h"
#include "ui/frmPlanverlauf.h"

#include <QTest>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

struct Verlaufsplan : Planfenster
{
    explicit Verlaufsplan(const QString& plan)
        : Planfenster(plan)
    {
        VerlaufsbefehleAnbinden(*F);
        VariantenbefehleAnbinden(*F);
        PlanverlaufsbefehleAnbinden(*F);
        F->MenuesAktualisieren();
    }

    QAction* Befehl() { return F->Befehl(QStringLiteral("PlanVerlauf")); }

    // The window as the menu command opens it.
    frmPlanverlauf* Oeffnen()
    {
        Befehl()->trigger();
        QCoreApplication::processEvents();
        for (auto* w : F->findChildren<frmPlanverlauf*>()) {
            if (w->isVisible())
                return w;
        }
        return nullptr;
    }
};

// The rows of the list as "number planner kind: name [territories]".
QStringList VerlaufZeilen(frmPlanverlauf& w)
{
    QStringList z;
    auto* liste = Regler<QTreeWidget>(w, "lstAenderungen");
    for (int i = 0; i < liste->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* e = liste->topLevelItem(i);
        z << QStringLiteral("%1 %2 %3: %4 [%5]").arg(e->text(0), e->text(2), e->text(3), e->text(4), e->text(5));
    }
    return z;
}

void VerlaufWaehlen(QComboBox* c, const QString& text)
{
    const int i = c->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    c->setCurrentIndex(i);
}

} // namespace

TEST(Planverlaufsfenster, BefehlNurFuerEinDokumentAufEinemPlan)
{
    MAPORA_TESTSERVER_ODER_UEBERSPRINGEN();
    {
        Fensterumgebung u;
        PlanverlaufsbefehleAnbinden(*u.F);
        u.F->MenuesAktualisieren();
        QAction* a = u.F->Befehl(QStringLiteral("PlanVerlauf"));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QStringLiteral("Verlauf des &Plans..."));
        EXPECT_FALSE(a->isEnabled()) << "a document from a file has no plan history";
        // It stands right after the undo history in the Bearbeiten menu.
        const QList<QAction*> eintraege = u.F->Menue(QStringLiteral("&Bearbeiten"))->actions();
        const qsizetype verlauf = eintraege.indexOf(u.F->Befehl(QStringLiteral("Verlauf")));
        ASSERT_GE(verlauf, 0);
        EXPECT_EQ(eintraege.value(verlauf + 1), a);
    }
    Verlaufsplan u(QStringLiteral("Befehl"));
    ASSERT_TRUE(u.Fehler.isEmpty()) << u.Fehler.toStdString();
    EXPECT_TRUE(u.Befehl()->isEnabled());
}

TEST(Planverlaufsfenster, ListeFilterNachfolgenVarianteUndEscape)
{
    MAPORA_TESTSERVER_ODER_UEBERSPRINGEN();
    Verlaufsplan u(QStringLiteral("Fenster"));
    ASSERT_TRUE(u.Fehler.isEmpty()) << u.Fehler.toStdString();
    // Anna gives a code of Nordwest to Nordost; Bernd one of Südost to Südwest.
    Planfenster::Verschieben(u.Dok(), 10000, 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return u.DokBernd->Gebiete().Gebgruppe(10000, 1) == 2; }));
    Planfenster::Verschieben(*u.DokBernd, 10199, 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return u.Dok().Gebiete().Gebgruppe(10199, 1) == 3; }));

    QPointer<frmPlanverlauf> w = u.Oeffnen();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Verlauf des Plans"));
    EXPECT_EQ(w->parentWidget(), u.F.get());
    // Newest first; the kinds in words, the territories by name.
    const QStringList zeilen = VerlaufZeilen(*w);
    ASSERT_EQ(zeilen.size(), 3) << zeilen.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(zeilen[0].startsWith(QStringLiteral("3 Bernd Zuordnung: "))) << zeilen[0].toStdString();
    EXPECT_TRUE(zeilen[0].endsWith(QStringLiteral("[Südwest, Südost]"))) << zeilen[0].toStdString();
    EXPECT_TRUE(zeilen[1].startsWith(QStringLiteral("2 Anna Zuordnung: "))) << zeilen[1].toStdString();
    EXPECT_TRUE(zeilen[1].endsWith(QStringLiteral("[Nordwest, Nordost]"))) << zeilen[1].toStdString();
    EXPECT_EQ(zeilen[2], QStringLiteral("1 Anna Plan angelegt: Plan angelegt [Nordwest, Nordost, Südwest, Südost]"));
    auto* liste = Regler<QTreeWidget>(*w, "lstAenderungen");
    const QString zeit = liste->topLevelItem(0)->text(1);
    EXPECT_EQ(QDateTime::fromString(zeit, QStringLiteral("dd.MM.yyyy HH:mm")).date(), QDate::currentDate())
        << "the local time of the edit: " << zeit.toStdString();
    auto* status = Regler<QLabel>(*w, "lblStatus");
    EXPECT_EQ(status->text(), QStringLiteral("3 Änderungen."));

    // Filters: a planner, a territory, a time span; each narrows what the others left.
    auto* planer = Regler<QComboBox>(*w, "cboPlaner");
    auto* gebiet = Regler<QComboBox>(*w, "cboGebiet");
    EXPECT_EQ(planer->count(), 3) << "all, Anna, Bernd";
    VerlaufWaehlen(planer, QStringLiteral("Bernd"));
    EXPECT_EQ(VerlaufZeilen(*w).size(), 1);
    EXPECT_EQ(status->text(), QStringLiteral("1 von 3 Änderungen."));
    VerlaufWaehlen(planer, QStringLiteral("(alle Planer)"));
    VerlaufWaehlen(gebiet, QStringLiteral("Nordost"));
    ASSERT_EQ(VerlaufZeilen(*w).size(), 2);
    EXPECT_TRUE(VerlaufZeilen(*w)[0].startsWith(QStringLiteral("2 Anna")));
    VerlaufWaehlen(planer, QStringLiteral("Bernd"));
    EXPECT_TRUE(VerlaufZeilen(*w).isEmpty());
    VerlaufWaehlen(planer, QStringLiteral("(alle Planer)"));
    VerlaufWaehlen(gebiet, QStringLiteral("(alle Gebiete)"));
    auto* von = Regler<QCheckBox>(*w, "chkVon");
    auto* vonZeit = Regler<QDateTimeEdit>(*w, "dtpVon");
    EXPECT_FALSE(vonZeit->isEnabled());
    von->click();
    EXPECT_TRUE(vonZeit->isEnabled());
    EXPECT_EQ(VerlaufZeilen(*w).size(), 3) << "from the first edit's minute on";
    vonZeit->setDateTime(QDateTime::currentDateTime().addSecs(3600));
    EXPECT_TRUE(VerlaufZeilen(*w).isEmpty());
    auto* bis = Regler<QCheckBox>(*w, "chkBis");
    bis->click();
    Regler<QDateTimeEdit>(*w, "dtpBis")->setDateTime(QDateTime::currentDateTime().addSecs(-3600));
    von->click();
    EXPECT_TRUE(VerlaufZeilen(*w).isEmpty()) << "all edits came after the bound";
    bis->click();
    EXPECT_EQ(VerlaufZeilen(*w).size(), 3);

    // The list follows: Bernd's next edit comes in while the window is open.
    Planfenster::Verschieben(*u.DokBernd, 10198, 3);
    ASSERT_TRUE(QTest::qWaitFor([&] { return VerlaufZeilen(*w).size() == 4; }))
        << VerlaufZeilen(*w).join('\n').toStdString();
    EXPECT_TRUE(VerlaufZeilen(*w)[0].startsWith(QStringLiteral("4 Bernd")));

    // The state after Anna's first edit as a variant: the row chosen, the button pressed.
    auto* knopf = Regler<QPushButton>(*w, "cmdAlsVariante");
    liste->setCurrentItem(liste->topLevelItem(2));
    ASSERT_EQ(w->GewaehlterStand(), 2);
    Druecken(knopf);
    ASSERT_EQ(u.Dok().Varianten().Anzahl(), 2) << u.Meldung.Texte.join(QLatin1Char('\n')).toStdString();
    const QString name = u.Dok().Varianten().Name(2);
    EXPECT_TRUE(name.startsWith(QStringLiteral("Stand 2 vom "))) << name.toStdString();
    const Gebietsplan* plan = u.Dok().Varianten().Plan(2);
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->Gebiet(1, 10000), 2);
    EXPECT_EQ(plan->Gebiet(1, 10199), 4) << "Bernd's edits came later";
    EXPECT_EQ(u.Dok().Gebiete().Gebgruppe(10199, 1), 3) << "the plan being edited stays";
    auto* hinweis = Regler<QLabel>(*w, "lblHinweis");
    EXPECT_TRUE(hinweis->isVisible());
    EXPECT_TRUE(hinweis->text().contains(name)) << hinweis->text().toStdString();
    // The new variant is Anna's own edit: it shows at the top, and the
    // comparison window can be opened on it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return VerlaufZeilen(*w).size() == 5; }));
    EXPECT_TRUE(VerlaufZeilen(*w)[0].startsWith(QStringLiteral("5 Anna Varianten: Variante anlegen")))
        << VerlaufZeilen(*w)[0].toStdString();
    EXPECT_TRUE(u.F->Befehl(QStringLiteral("VarianteWechseln"))->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return u.DokBernd->Varianten().Anzahl() == 2; }));

    // Escape closes the window; the main window was never locked.
    EXPECT_TRUE(u.F->Befehl(QStringLiteral("VarianteAnlegen"))->isEnabled());
    w->activateWindow();
    QTest::keyClick(w, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(!w || !w->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w) << "deleted on close";
}

// Another document replaces the one on the plan: the window showed that
// one's history and closes.
TEST(Planverlaufsfenster, FensterSchliesstMitSeinemDokument)
{
    MAPORA_TESTSERVER_ODER_UEBERSPRINGEN();
    Verlaufsplan u(QStringLiteral("Wechsel"));
    ASSERT_TRUE(u.Fehler.isEmpty()) << u.Fehler.toStdString();
    QPointer<frmPlanverlauf> w = u.Oeffnen();
    ASSERT_TRUE(w);
    EXPECT_EQ(u.Oeffnen(), w.data()) << "one window, brought to the front";
    u.F->DokumentErsetzen(true, QString(), false);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(w);
    EXPECT_FALSE(u.Befehl()->isEnabled());
}
