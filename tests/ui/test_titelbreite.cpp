// Every dialog is at least as wide as its title needs, so that the title bar
// shows the whole title: the message and input boxes of the window, and each
// dialog the commands of the menus open.

#include "Fensterumgebung.h"

#include "ui/Assistentenbefehle.h"
#include "ui/Ausgabebefehle.h"
#include "ui/Ausgleichsbefehle.h"
#include "ui/Einstellungsbefehle.h"
#include "ui/Exportbefehle.h"
#include "ui/FensterMeldungen.h"
#include "ui/Gebietsbefehle.h"
#include "ui/Hilfe.h"
#include "ui/Importbefehle.h"
#include "ui/Planungsbefehle.h"
#include "ui/Titelbreite.h"
#include "ui/Verlaufsbefehle.h"
#include "ui/frmGebietsbilanz.h"
#include "ui/frmInfo.h"
#include "ui/frmKarteBearbeiten.h"
#include "ui/frmSuchen.h"
#include "ui/frmVertrieb.h"

#include <QAction>
#include <QDialog>
#include <QInputDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <gtest/gtest.h>
#include <map>

namespace {

// Title and width of each window seen; closes it the way Escape does.
struct Titelpruefer
{
    std::map<QString, int> Breiten; // title -> width when shown
    QList<QPointer<QWidget>> Gesehen;

    void Sehen(QWidget* w)
    {
        if (!w || !HatTitelleiste(*w) || Gesehen.contains(QPointer<QWidget>(w)))
            return;
        Gesehen << w;
        const int breite = w->width();
        auto [eintrag, neu] = Breiten.emplace(w->windowTitle(), breite);
        if (!neu)
            eintrag->second = std::min(eintrag->second, breite);
    }

    static void Schliessen(QWidget* w)
    {
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
        else
            w->close();
    }

    void Pruefen() const
    {
        for (const auto& [titel, breite] : Breiten) {
            if (titel.isEmpty())
                continue;
            EXPECT_GE(breite, Titelbreite(titel)) << "\"" << titel.toStdString() << "\" is " << breite << " px wide";
        }
    }
};

// The window with every command bound, as the program starts it.
struct Alle : Fensterumgebung
{
    Alle()
    {
        AusgabebefehleAnbinden(*F);
        VerlaufsbefehleAnbinden(*F);
        ExportbefehleAnbinden(*F);
        ImportbefehleAnbinden(*F);
        GebietsbefehleAnbinden(*F);
        GebietsbilanzAnbinden(*F);
        AusgleichsbefehleAnbinden(*F);
        PlanungsbefehleAnbinden(*F);
        AssistentenbefehleAnbinden(*F);
        EinstellungsbefehleAnbinden(*F);
        KartenbearbeitungAnbinden(*F);
        SuchbefehlAnbinden(*F);
        HilfeAnbinden(*F);
        InfoAnbinden(*F);
        VertriebsassistentAnbinden(*F);
        F->MenuesAktualisieren();
    }
};

void MenueSammeln(QMenu* menue, QList<QAction*>& befehle)
{
    for (QAction* a : menue->actions()) {
        if (a->menu())
            MenueSammeln(a->menu(), befehle);
        else if (!a->isSeparator())
            befehle << a;
    }
}

} // namespace

TEST(Titelbreite, MeldungUndEingabeZeigenDenGanzenTitel)
{
    Fensterumgebung u;
    FensterMeldungen meldungen(u.F.get());
    const QString titel = QStringLiteral("Gelöschte PLZ-Bereiche hinzufügen...");
    int eingabe = -1;
    Beantworten<QInputDialog>([&](QInputDialog* d) {
        EXPECT_EQ(d->windowTitle(), titel);
        eingabe = d->width();
        d->reject();
    });
    meldungen.Eingabe(QStringLiteral("PLZ-Bereich Nr.:"), titel);
    EXPECT_GE(eingabe, Titelbreite(titel));

    const QString lang = QStringLiteral("Länder und PLZ-Bereiche berechnen – Anmerkung zu den Ländern");
    int meldung = -1;
    Beantworten<QMessageBox>([&](QMessageBox* d) {
        meldung = d->width();
        d->reject();
    });
    meldungen.Zeigen(QStringLiteral("Ok."), lang);
    EXPECT_GE(meldung, Titelbreite(lang));

    // A title that changes while the dialog is open widens it as well.
    QDialog klein(u.F.get());
    klein.resize(80, 40);
    klein.setWindowTitle(QStringLiteral("Kurz"));
    klein.show();
    klein.setWindowTitle(lang);
    EXPECT_GE(klein.width(), Titelbreite(lang));
    klein.close();
}

TEST(Titelbreite, JederDialogDerMenuesZeigtDenGanzenTitel)
{
    Alle u;
    Titelpruefer pruefer;
    // Modal dialogs run their own event loop: they are seen and closed from
    // inside it, nested ones first.
    QTimer waechter;
    waechter.setInterval(20);
    QObject::connect(&waechter, &QTimer::timeout, [&pruefer] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            pruefer.Sehen(modal);
            Titelpruefer::Schliessen(modal);
        }
    });
    waechter.start();

    QList<QAction*> befehle;
    for (QAction* a : u.F->menuBar()->actions()) {
        if (a->menu())
            MenueSammeln(a->menu(), befehle);
    }
    ASSERT_FALSE(befehle.isEmpty());
    const QList<QAction*> auslassen = {u.F->Befehl(QStringLiteral("Beenden"))};
    for (QAction* a : befehle) {
        if (auslassen.contains(a) || !a->isEnabled())
            continue;
        SCOPED_TRACE(a->text().toStdString());
        a->trigger();
        QApplication::processEvents();
        // Modeless dialogs stay open after the command.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w != u.F.get() && w->isVisible() && HatTitelleiste(*w)) {
                pruefer.Sehen(w);
                Titelpruefer::Schliessen(w);
            }
        }
        QApplication::processEvents();
    }
    waechter.stop();
    pruefer.Pruefen();
    // The dialogs whose titles were cut before are among them.
    for (const char* titel : {"Länder und PLZ-Bereiche berechnen", "Gebiete neu aufteilen"})
        EXPECT_TRUE(pruefer.Breiten.count(QString::fromUtf8(titel))) << titel;
}
