// The progress window of an import closes before the import's messages:
// the result and the question after it are never shown behind it.

#include "Fensterumgebung.h"

#include "data/clsDaten.h"
#include "core/Textcodec.h"
#include "ui/Importbefehle.h"
#include "ui/Statusfenster.h"
#include "ui/frmDaten.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

TEST(Importstatus, FortschrittSchliesstSichVorDemErgebnis)
{
    Fensterumgebung u;
    ImportbefehleAnbinden(*u.F);
    QTemporaryDir ordner;
    // Enough rows for the progress bar, and one the import turns away.
    QByteArray inhalt = "PLZ;Umsatz\r\n";
    for (int i = 0; i < 3000; ++i)
        inhalt += QByteArray::number(10000 + i % 200) + ";" + QByteArray::number(i % 7 + 1) + "\r\n";
    inhalt += "10001;viel\r\n";
    const QString datei = ordner.filePath(QStringLiteral("umsatz.csv"));
    {
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    u.DateiAntwort = datei;

    // What was on the screen when each message came.
    QStringList hinter;
    int meldungen = 0;
    u.Meldung.WaehrendDerMeldung = [&] {
        ++meldungen;
        if (u.F->Status->isVisible())
            hinter << u.F->Status->Text();
    };
    u.Meldung.Antworten = {MeldungAntwort::Nein}; // no data editor afterwards

    bool gesehen = false;
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<frmDaten*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        gesehen = true;
        Druecken(w->cmdDatei);
        Druecken(w->cmdWeiter);
        Druecken(w->cmdWeiter);
        w->cboFeld[1]->setCurrentIndex(w->cboFeld[1]->findText(QStringLiteral("Umsatz")));
        Druecken(w->cmdFertig);
        if (w->isVisible())
            w->reject();
    });
    u.F->Befehl(QStringLiteral("DatenEinlesen"))->trigger();
    ASSERT_TRUE(gesehen);
    EXPECT_GT(u.Dok().Daten().Zelle(1, 10001).Wert, 0) << "the data were read";
    ASSERT_FALSE(u.Meldung.Berichte.isEmpty()) << "the result of the import";
    EXPECT_GE(meldungen, 2) << "the result and the question after it";
    EXPECT_EQ(hinter, QStringList()) << "no progress window behind a message";
    EXPECT_FALSE(u.F->Status->isVisible());
}
