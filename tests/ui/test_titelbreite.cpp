// Every dialog is at least as wide as its title needs, so that the title bar
// shows the whole title: the message and input boxes of the window, and each
// dialog the commands of the menus open.

#include "Alledialoge.h"

#include "ui/FensterMeldungen.h"
#include "ui/Titelbreite.h"

#include <QAction>
#include <QDialog>
#include <QInputDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <gtest/gtest.h>
#include <map>

namespace {

// Title and width of each window seen.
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

    void Pruefen() const
    {
        for (const auto& [titel, breite] : Breiten) {
            if (titel.isEmpty())
                continue;
            EXPECT_GE(breite, Titelbreite(titel)) << "\"" << titel.toStdString() << "\" is " << breite << " px wide";
        }
    }
};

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
    JedenDialogDerMenues(u, [&pruefer](QWidget* w) { pruefer.Sehen(w); });
    pruefer.Pruefen();
    // The dialogs whose titles were cut before are among them.
    for (const char* titel : {"Länder und PLZ-Bereiche berechnen", "Gebiete neu aufteilen"})
        EXPECT_TRUE(pruefer.Breiten.count(QString::fromUtf8(titel))) << titel;
}
