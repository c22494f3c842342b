// A tip asked for by a modal dialog opens beside that dialog: visible, above
// it, not covering it, on its screen, and its "OK" works while the dialog is
// open. Once the dialog closes, tips show in the main window again.

#include "Fensterumgebung.h"

#include "ui/Einstellungsbefehle.h"
#include "ui/Farbfeld.h"
#include "ui/Tipps.h"
#include "ui/frmOptionen.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <gtest/gtest.h>

TEST(Tippfenster, TippEinesModalenDialogsStehtNebenIhm)
{
    Fensterumgebung u;
    EinstellungsbefehleAnbinden(*u.F);
    Tippfenster* tipp = TippsAnbinden(*u.F);
    tipp->hide();

    bool gesehen = false;
    Beantworten<frmOptionen>([&](frmOptionen* d) {
        gesehen = true;
        // Typing into a colour field asks for the tip "Farben verwenden".
        if (auto* register_ = d->findChild<QTabWidget*>())
            register_->setCurrentIndex(register_->count() - 1);
        Farbfeld* feld = d->txtFarbe[1];
        feld->setFocus();
        QTest::keyClicks(feld, QStringLiteral("F"));
        QCoreApplication::processEvents();

        EXPECT_TRUE(tipp->isVisible());
        EXPECT_EQ(tipp->Titel(), QStringLiteral("Farben verwenden"));
        // Its own window, tied to the dialog: above it and usable while it is open.
        EXPECT_TRUE(tipp->isWindow());
        EXPECT_EQ(tipp->window()->parentWidget(), d) << "transient to the dialog";
        // Beside it, not over it, on the dialog's screen.
        const QRect dialog = d->frameGeometry();
        const QRect panel = tipp->window()->frameGeometry();
        EXPECT_FALSE(panel.intersects(dialog))
            << "panel " << panel.x() << "," << panel.y() << " " << panel.width() << "x" << panel.height() << ", dialog "
            << dialog.x() << "," << dialog.y() << " " << dialog.width() << "x" << dialog.height();
        ASSERT_NE(d->screen(), nullptr);
        EXPECT_TRUE(d->screen()->availableGeometry().contains(panel));

        // "OK" of the panel is usable now: it hides this tip.
        auto* ok = Regler<QPushButton>(*tipp, "cmdOK");
        if (ok)
            QTest::mouseClick(ok, Qt::LeftButton);
        EXPECT_NE(tipp->Titel(), QStringLiteral("Farben verwenden"));
        d->reject();
    });
    u.F->Befehl(QStringLiteral("Einstellungen"))->trigger();
    ASSERT_TRUE(gesehen);

    // The dialog is gone: the panel is part of the main window again.
    EXPECT_FALSE(tipp->isWindow());
    EXPECT_EQ(tipp->parentWidget(), u.F.get());
    u.F->Dialoge.Tipp(QStringLiteral("Lupe verwenden"));
    EXPECT_TRUE(tipp->isVisible());
    EXPECT_EQ(tipp->window(), u.F.get());
}
