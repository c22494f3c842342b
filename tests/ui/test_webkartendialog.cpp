// "Als Webkarte veröffentlichen..." as a user drives it: the dialog locks the
// window until it closes, whichever way; OK saves the choices with the
// document and writes the folder, a folder that cannot be written keeps the
// dialog open with the message, Abbrechen and Escape change nothing.

#include "Fensterumgebung.h"
#include "support/Dialogsuche.h"

#include "output/Webkarte.h"
#include "territories/Ebenen.h"
#include "ui/frmWebkarte.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Webkartenfenster
{
    Fensterumgebung U;
    QTemporaryDir Ziel;

    Webkartenfenster()
    {
        WebkarteAnbinden(*U.F);
        // The page and the map library, as the program folder holds them.
        const QDir vorlagen(WebkartenVorlagen(QFileInfo(QStringLiteral(MAPORA_PROGRAMM)).absolutePath()));
        const QDir eigene(WebkartenVorlagen(U.App->Programmordner()));
        QDir().mkpath(eigene.path());
        for (const QString& datei : WebkartenDateien())
            QFile::copy(vorlagen.filePath(datei), eigene.filePath(datei));
        U.Dok().EbeneHinzufuegen(QStringLiteral("Bezirk"));
        U.Dok().SetGeaendert(false);
        U.F->MenuesAktualisieren();
    }

    frmWebkarte* Oeffnen()
    {
        U.F->Befehl(QStringLiteral("AlsWebkarte"))->trigger();
        QApplication::processEvents();
        return Offen<frmWebkarte>(*U.F);
    }
};

} // namespace

TEST(Webkartendialog, JederWegSchliesstUndEntsperrt)
{
    enum class Weg { OK, Abbrechen, Escape };
    for (const Weg weg : {Weg::OK, Weg::Abbrechen, Weg::Escape}) {
        SCOPED_TRACE(static_cast<int>(weg));
        Webkartenfenster w;
        frmWebkarte* d = w.Oeffnen();
        ASSERT_TRUE(d);
        EXPECT_TRUE(w.U.F->Gesperrt());
        const QString ordner = w.Ziel.filePath(QStringLiteral("karte"));
        Regler<QLineEdit>(*d, "edtTitel")->setText(QStringLiteral("Vertrieb Nord"));
        Regler<QLineEdit>(*d, "edtOrdner")->setText(ordner);
        Regler<QCheckBox>(*d, "chkEbene2")->setChecked(true);
        Regler<QCheckBox>(*d, "chkKontakt")->setChecked(true);
        switch (weg) {
        case Weg::OK:
            Druecken(Regler<QPushButton>(*d, "cmdOK"));
            break;
        case Weg::Abbrechen:
            Druecken(Regler<QPushButton>(*d, "cmdAbbrechen"));
            break;
        case Weg::Escape:
            QTest::keyClick(d, Qt::Key_Escape);
            break;
        }
        QApplication::processEvents();
        EXPECT_FALSE(Offen<frmWebkarte>(*w.U.F));
        EXPECT_FALSE(w.U.F->Gesperrt());
        const clsDokument::Webkarteneinstellungen& e = w.U.Dok().Webkarte();
        if (weg == Weg::OK) {
            EXPECT_EQ(e.Titel, QStringLiteral("Vertrieb Nord"));
            EXPECT_EQ(e.Ebenen, std::vector<int>{2});
            EXPECT_TRUE(e.Kontakt);
            EXPECT_FALSE(e.Werte);
            EXPECT_TRUE(w.U.Dok().Geaendert());
            QFile daten(QDir(ordner).filePath(QStringLiteral("daten.js")));
            ASSERT_TRUE(daten.open(QIODevice::ReadOnly));
            EXPECT_TRUE(daten.readAll().contains("\"titel\":\"Vertrieb Nord\""));
            EXPECT_TRUE(QFileInfo::exists(QDir(ordner).filePath(QStringLiteral("index.html"))));
        } else {
            EXPECT_TRUE(e == clsDokument::Webkarteneinstellungen{});
            EXPECT_FALSE(w.U.Dok().Geaendert());
            EXPECT_FALSE(QFileInfo::exists(ordner));
        }
        EXPECT_TRUE(w.U.Meldung.Texte.isEmpty()) << w.U.Meldung.Texte.join(u'\n').toStdString();
    }
}

// A folder that holds something else is refused: the dialog stays open with
// the message and the choices, the folder keeps its file, and another
// folder then works.
TEST(Webkartendialog, FremderOrdnerBleibtUndDialogOffen)
{
    Webkartenfenster w;
    const QString fremd = w.Ziel.filePath(QStringLiteral("briefe"));
    ASSERT_TRUE(QDir().mkpath(fremd));
    QFile brief(QDir(fremd).filePath(QStringLiteral("brief.txt")));
    ASSERT_TRUE(brief.open(QIODevice::WriteOnly));
    brief.write("wichtig");
    brief.close();
    frmWebkarte* d = w.Oeffnen();
    ASSERT_TRUE(d);
    Regler<QLineEdit>(*d, "edtOrdner")->setText(fremd);
    Druecken(Regler<QPushButton>(*d, "cmdOK"));
    QApplication::processEvents();
    ASSERT_EQ(Offen<frmWebkarte>(*w.U.F), d);
    EXPECT_TRUE(w.U.F->Gesperrt());
    ASSERT_EQ(w.U.Meldung.Texte.size(), 1);
    EXPECT_TRUE(w.U.Meldung.Texte[0].contains(QStringLiteral("enthält keine Webkarte")))
        << w.U.Meldung.Texte[0].toStdString();
    EXPECT_EQ(QDir(fremd).entryList(QDir::Files).size(), 1);

    // An empty folder name asks for one.
    Regler<QLineEdit>(*d, "edtOrdner")->setText(QString());
    Druecken(Regler<QPushButton>(*d, "cmdOK"));
    QApplication::processEvents();
    ASSERT_EQ(w.U.Meldung.Texte.size(), 2);
    EXPECT_TRUE(w.U.Meldung.Texte[1].contains(QStringLiteral("Ordner angeben")));
    EXPECT_TRUE(Offen<frmWebkarte>(*w.U.F));

    Regler<QLineEdit>(*d, "edtOrdner")->setText(w.Ziel.filePath(QStringLiteral("neu")));
    Druecken(Regler<QPushButton>(*d, "cmdOK"));
    QApplication::processEvents();
    EXPECT_FALSE(Offen<frmWebkarte>(*w.U.F));
    EXPECT_FALSE(w.U.F->Gesperrt());
    EXPECT_TRUE(QFileInfo::exists(w.Ziel.filePath(QStringLiteral("neu/daten.js"))));
}
