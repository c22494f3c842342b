#pragma once
// The window with every command bound, as the program starts it, and a walk
// that triggers every command of its menus and shows each window a command
// opens to a check before closing it the way Escape does.

#include "Fensterumgebung.h"

#include "ui/Assistentenbefehle.h"
#include "ui/Ausgabebefehle.h"
#include "ui/Ausgleichsbefehle.h"
#include "ui/Einstellungsbefehle.h"
#include "ui/Exportbefehle.h"
#include "ui/Gebietsbefehle.h"
#include "ui/Hilfe.h"
#include "ui/Importbefehle.h"
#include "ui/Planungsbefehle.h"
#include "ui/Planverlaufsbefehle.h"
#include "ui/Titelbreite.h"
#include "ui/Datenbankbefehle.h"
#include "ui/Variantenbefehle.h"
#include "ui/Verlaufsbefehle.h"
#include "ui/frmGebietsbilanz.h"
#include "ui/frmInfo.h"
#include "ui/frmKarteBearbeiten.h"
#include "ui/frmSuchen.h"
#include "ui/frmVertrieb.h"
#include "ui/frmWebkarte.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenuBar>
#include <QTimer>
#include <functional>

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
        WebkarteAnbinden(*F);
        VariantenbefehleAnbinden(*F);
        PlanverlaufsbefehleAnbinden(*F);
        DatenbankbefehleAnbinden(*F);
        F->MenuesAktualisieren();
    }
};

inline void MenueSammeln(QMenu* menue, QList<QAction*>& befehle)
{
    for (QAction* a : menue->actions()) {
        if (a->menu())
            MenueSammeln(a->menu(), befehle);
        else if (!a->isSeparator())
            befehle << a;
    }
}

// Triggers every enabled command of the menus but "Beenden"; each window
// with a title bar that a command opens, modal or not, is handed to sehen
// and then closed as Escape closes it.
inline void JedenDialogDerMenues(Alle& u, const std::function<void(QWidget*)>& sehen)
{
    const auto schliessen = [](QWidget* w) {
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
        else
            w->close();
    };
    // Modal dialogs run their own event loop: they are seen and closed from
    // inside it, nested ones first.
    QTimer waechter;
    waechter.setInterval(20);
    QObject::connect(&waechter, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            sehen(modal);
            schliessen(modal);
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
                sehen(w);
                schliessen(w);
            }
        }
        QApplication::processEvents();
    }
    waechter.stop();
}
