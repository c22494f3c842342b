// The first document of the window when the command line names a file that
// cannot be opened.

#include "core/Meldungen.h"
#include "application/clsApp.h"
#include "document/clsDokument.h"
#include "document/clsText.h"
#include "files/Dokumentdatei.h"
#include "support/Testkarte.h"
#include "ui/Start.h"
#include "ui/frmMain.h"
#include "document/Modellzugang.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every file below a folder.
QStringList OrdnerDateien(const QString& ordner)
{
    QStringList dateien;
    QDirIterator it(ordner, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        dateien << it.next();
    // Sorted so that the lists taken before and after the cases compare equal with == no matter in
    // which order QDirIterator visits the files.
    dateien.sort();
    return dateien;
}

} // namespace

TEST(Start, NichtLesbareStartdateiGibtMeldungUndNeuesDokument)
{
    // A small grid base map written into its own folder; that folder is passed to every clsApp
    // below as its program folder.
    Testkarte karte;
    karte.GitterHinzufuegen(4, 4, 10000, 1, 100);
    karte.Schreiben();
    // The template folder has to exist before the standard template can be saved into it; mkdir
    // fails if it already exists, and the assertion stops the test then.
    ASSERT_TRUE(QDir(karte.Ordner()).mkdir(QStringLiteral("Vorlagen")));
    const QString standard = karte.Pfad(QStringLiteral("Vorlagen/Standard.vkg"));
    {
        // A standard template the new document can be recognised by.
        GeskriptetMeldungen m;
        // The app lives only in this block: it saves the template and is gone before each case
        // builds its own app on the same folder.
        clsApp app(karte.Ordner(), m);
        clsDokument* dok = app.Dokumente().Add(true, QString());
        Modellzugang(*dok).Texte().Add()->SetText(QStringLiteral("Aus der Vorlage"));
        ASSERT_TRUE(DokumentSpeichern(*dok, standard, m));
    }
    QTemporaryDir dir;
    // A file that exists but holds no document, for the "keine Kartendatei" cases.
    const QString kaputt = dir.filePath(QStringLiteral("kaputt.vkr"));
    QFile f(kaputt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("kein Dokument");
    f.close();

    const struct
    {
        const char* modus;
        QString datei;
        const char* meldung;
    } faelle[] = {
        {"/N", dir.filePath(QStringLiteral("fehlt.vkr")), "wurde nicht gefunden"},
        {"/D", dir.filePath(QStringLiteral("fehlt.vkr")), "wurde nicht gefunden"},
        {"/N", QStringLiteral("fehlt.vkr"), "wurde nicht gefunden"},
        {"/N", kaputt, "keine Kartendatei"},
        {"/D", kaputt, "keine Kartendatei"},
    };
    // Snapshot of both folders before any start, so the last check can show that no case left a
    // file behind.
    const QStringList vorher = OrdnerDateien(karte.Ordner()) + OrdnerDateien(dir.path());
    for (const auto& fall : faelle) {
        SCOPED_TRACE(std::string(fall.modus) + " " + fall.datei.toStdString());
        // The mode and the file are read as they would come from the command line.
        const Startauftrag a = StartauftragLesen(QStringList{QString::fromLatin1(fall.modus), fall.datei});
        // A fresh message recorder, app and window for each case, so messages and documents do not
        // carry over from one case to the next.
        GeskriptetMeldungen meldung;
        clsApp app(karte.Ordner(), meldung);
        frmMain fenster(app, Fensteroptionen{});
        fenster.resize(600, 400);
        fenster.show();
        DokumentStarten(fenster, a);

        // Exactly one message per case, and it names both the reason and the file.
        ASSERT_EQ(meldung.Texte.size(), 1);
        EXPECT_TRUE(meldung.Texte[0].contains(QString::fromUtf8(fall.meldung))) << meldung.Texte[0].toStdString();
        EXPECT_TRUE(meldung.Texte[0].contains(QFileInfo(fall.datei).fileName()));
        // Then a new document from the standard template, not an empty window.
        clsDokument* dok = app.ActiveDokument();
        ASSERT_NE(dok, nullptr);
        // The file name equals the document's name: it is the new document, not the file of the
        // case.
        EXPECT_EQ(dok->Filename(), dok->Name());
        ASSERT_GE(dok->Texte().Count(), 1);
        EXPECT_EQ(dok->Texte().Item(1)->Text(), QStringLiteral("Aus der Vorlage"));
        // Unchanged, although it holds the template's text: the text came with the template, not
        // from an edit.
        EXPECT_FALSE(dok->Geaendert());
    }
    // Nothing was created for the missing file, in the template folder or elsewhere.
    EXPECT_EQ(OrdnerDateien(karte.Ordner()) + OrdnerDateien(dir.path()), vorher);
}
