// The summary of an import in the window: the report dialog with its
// "Details..." button, and the country column of the flag import in the
// wizard.

#include "Fensterumgebung.h"

#include "flags/clsFahnen.h"
#include "ui/Berichtsfenster.h"
#include "ui/FensterMeldungen.h"
#include "ui/Importbefehle.h"
#include "ui/frmDaten.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

} // namespace

// The window's message interface shows a report as a dialog: the summary,
// and "Details..." unfolds the list of every rejected row.
TEST(Importbericht, DetailsZeigenJedeZeile)
{
    Fensterumgebung u;
    FensterMeldungen meldungen(u.F.get());
    QString details = QStringLiteral("Datei: 7 Zeilen gelesen\r\n\r\n5 Zeilen ohne gültige Postleitzahl:");
    for (int i = 1; i <= 5; ++i)
        details += QStringLiteral("\r\n    Zeile %1: x%1;1").arg(i + 1);
    bool gesehen = false;
    Beantworten<Berichtsfenster>([&](Berichtsfenster* w) {
        gesehen = true;
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Ergebnis des Einlesens"));
        EXPECT_TRUE(Regler<QLabel>(*w, "lblText")->text().contains(QStringLiteral("Zeile 2: x1;1")));
        EXPECT_FALSE(Regler<QLabel>(*w, "lblText")->text().contains(QStringLiteral("Zeile 6: x5;1")));
        EXPECT_FALSE(Regler<QPlainTextEdit>(*w, "txtDetails")->isVisible());
        EXPECT_EQ(Regler<QPushButton>(*w, "cmdDetails")->text(), QStringLiteral("Details..."));
        Druecken(Regler<QPushButton>(*w, "cmdDetails"));
        EXPECT_TRUE(Regler<QPlainTextEdit>(*w, "txtDetails")->isVisible());
        const QString alle = Regler<QPlainTextEdit>(*w, "txtDetails")->toPlainText();
        for (int i = 1; i <= 5; ++i)
            EXPECT_TRUE(alle.contains(QStringLiteral("Zeile %1: x%1;1").arg(i + 1))) << i;
        Druecken(Regler<QPushButton>(*w, "cmdDetails"));
        EXPECT_FALSE(Regler<QPlainTextEdit>(*w, "txtDetails")->isVisible());
        // Escape closes it like OK.
        QTest::keyClick(w, Qt::Key_Escape);
    });
    meldungen.Bericht(QStringLiteral("Datei: 7 Zeilen gelesen\r\n\r\n5 Zeilen ohne gültige Postleitzahl:\r\n"
                                     "    Zeile 2: x1;1\r\n    …"),
                      details, QStringLiteral("Ergebnis des Einlesens"), MeldungSymbol::Warnung);
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Flags with a country column: the wizard assigns it by its heading and the
// link keeps it; the import's summary reaches the user once.
TEST(Importbericht, FahnenMitLaenderspalteImAssistenten)
{
    Fensterumgebung u;
    ImportbefehleAnbinden(*u.F);
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("filialen.txt"));
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("PLZ;Bezeichnung;Land\r\n10005;Meier;D\r\n10006;Schulz;XY\r\n10007;Kunz;\r\n");
    }
    u.DateiAntwort = datei;
    u.Meldung.Texte.clear();
    bool gesehen = false;
    Beantworten<frmDaten>([&](frmDaten* w) {
        gesehen = true;
        Druecken(w->cmdDatei);
        Druecken(w->cmdWeiter);
        Druecken(w->cmdWeiter);
        ASSERT_EQ(w->Seite(), 3);
        EXPECT_TRUE(w->cboLand->isVisible());
        EXPECT_EQ(w->lblLand->text(), QStringLiteral("Land"));
        EXPECT_EQ(w->cboLand->currentText(), QStringLiteral("Land"));
        Druecken(w->cmdFertig);
    });
    u.F->Befehl(QStringLiteral("FahnenEinlesen"))->trigger();
    ASSERT_TRUE(gesehen);
    const clsDokument& dok = u.Dok();
    EXPECT_EQ(dok.FahnenAkt().LandFeld, 3);
    EXPECT_EQ(dok.Fahnen().Count(), 2);
    ASSERT_EQ(u.Meldung.Berichte.size(), 1);
    EXPECT_TRUE(u.Meldung.Berichte[0].contains(QStringLiteral("Zeilen mit unbekanntem Land (übersprungen): 1")))
        << u.Meldung.Berichte[0].toStdString();
    EXPECT_TRUE(u.Meldung.Berichte[0].contains(QStringLiteral("Zeile 3: 10006;Schulz;XY")))
        << u.Meldung.Berichte[0].toStdString();

    // Values and territories have no such column.
    frmDaten werte(QStringLiteral("Daten"), u.Meldung, QString());
    EXPECT_TRUE(werte.cboLand->isHidden());
}
