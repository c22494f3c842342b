#include "Prozesshilfen.h"
#include "document/Modellzugang.h"
#include "application/Dokumentsperre.h"
#include "application/Prozesse.h"
#include "application/Wiederherstellung.h"
#include "data/clsDaten.h"
#include "files/Dateiumgebung.h"
#include "files/Dokumentdatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// A document saved under a file name of its own, then changed, and a recovery
// folder apart from it.
struct Kopienumgebung
{
    Dateiumgebung U;
    QTemporaryDir Daten;
    QString Ordner = Daten.filePath(QStringLiteral("Wiederherstellung"));
    QString Datei;
    QByteArray Gespeichert;

    Kopienumgebung()
    {
        Datei = U.Pfad(QStringLiteral("Plan Nord.vkr"));
        EXPECT_TRUE(DokumentSpeichern(*U.Dok, Datei, U.Meldung));
        Gespeichert = DateiLesen(Datei);
        Modellzugang(*U.Dok).Daten().SetzeZelle(1, 40213, 1234.5, 1);
        U.Dok->SetGeaendert(true);
    }

    // Files of the folder, without the session marker and the folder set aside.
    QStringList Dateien() const { return QDir(Ordner).entryList({QStringLiteral("*-*")}, QDir::Files, QDir::Name); }

    // Renames this program's copies as if the program `prozess` had written them.
    void AlsProgramm(qint64 prozess)
    {
        const QString eigene = QString::number(EigenerProzess()) + u'-';
        for (const QString& d : Dateien()) {
            if (!d.startsWith(eigene))
                continue;
            QString neu = d;
            neu.replace(0, d.indexOf(u'-'), QString::number(prozess));
            ASSERT_TRUE(QFile::rename(Ordner + u'/' + d, Ordner + u'/' + neu));
        }
    }
};

} // namespace

TEST(Wiederherstellung, KopieImDatenordnerNieUeberDerDateiDesBenutzers)
{
    Kopienumgebung k;
    Wiederherstellung w(k.Ordner);
    ASSERT_TRUE(w.SitzungBeginnen());
    w.KopieSchreiben(*k.U.Dok);
    w.Warten();
    EXPECT_TRUE(w.Fehler().isEmpty()) << w.Fehler().toStdString();

    const QString basis = k.Ordner + u'/' + QString::number(EigenerProzess()) + QStringLiteral("-1");
    EXPECT_EQ(DateiLesen(basis + QStringLiteral(".vkr")), DokumentText(*k.U.Dok));
    EXPECT_EQ(DateiLesen(k.Datei), k.Gespeichert); // the user's file is untouched
    EXPECT_TRUE(k.U.Dok->Geaendert());
    const Schluesseldatei info = Schluesseldatei::Lesen(basis + QStringLiteral(".info"));
    EXPECT_EQ(info.Wert(QStringLiteral("Datei")), k.Datei);
    EXPECT_EQ(info.Wert(QStringLiteral("Name")), k.U.Dok->Name());
    EXPECT_TRUE(QDateTime::fromString(info.Wert(QStringLiteral("Zeit")), Qt::ISODateWithMs).isValid());

    // A further change is in the next copy: parts kept from the last copy are not stale.
    Modellzugang(*k.U.Dok).Daten().SetzeZelle(1, 40214, 777.0, 1);
    w.KopieSchreiben(*k.U.Dok);
    w.Warten();
    EXPECT_EQ(DateiLesen(basis + QStringLiteral(".vkr")), DokumentText(*k.U.Dok));

    // A document without a file name gets a copy of its own, recording that it had none.
    clsDokument& neu = k.U.NeuesDokument();
    w.KopieSchreiben(neu);
    w.KopieEntfernen(*k.U.Dok); // saved or closed
    w.Warten();
    const QString basis2 = k.Ordner + u'/' + QString::number(EigenerProzess()) + QStringLiteral("-2");
    EXPECT_EQ(Schluesseldatei::Lesen(basis2 + QStringLiteral(".info")).Wert(QStringLiteral("Datei")), QString());
    EXPECT_FALSE(QFileInfo::exists(basis + QStringLiteral(".vkr")));
    EXPECT_FALSE(QFileInfo::exists(basis + QStringLiteral(".info")));
    EXPECT_TRUE(QFileInfo::exists(basis2 + QStringLiteral(".vkr")));

    // A normal end removes every copy and the session marker.
    w.SitzungBeenden();
    EXPECT_TRUE(QDir(k.Ordner).entryList(QDir::Files).isEmpty());
}

TEST(Wiederherstellung, NurKopienBeendeterProgrammeWerdenAngeboten)
{
    Kopienumgebung k;
    const qint64 beendet = BeendeterProzess();
    {
        Wiederherstellung frueher(k.Ordner);
        frueher.KopieSchreiben(*k.U.Dok);
        frueher.Warten();
        k.AlsProgramm(beendet);
        // The ended program's session marker is still there: it did not end normally.
        DateiSchreiben(k.Ordner + u'/' + QString::number(beendet) + QStringLiteral(".sitzung"),
                       Sperrtext({Benutzername(), Rechnername(), beendet, QDateTime::currentDateTimeUtc()}));
    }
    // Copies of a program that still runs are its own business.
    QProcess laeuft;
    laeuft.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    ASSERT_TRUE(laeuft.waitForStarted());
    {
        Wiederherstellung anderer(k.Ordner);
        anderer.KopieSchreiben(*k.U.Dok);
        anderer.Warten();
        k.AlsProgramm(laeuft.processId());
        DateiSchreiben(k.Ordner + u'/' + QString::number(laeuft.processId()) + QStringLiteral(".sitzung"),
                       Sperrtext({Benutzername(), Rechnername(), laeuft.processId(), QDateTime::currentDateTimeUtc()}));
    }
    // Nor are this program's own.
    Wiederherstellung w(k.Ordner);
    ASSERT_TRUE(w.SitzungBeginnen());
    w.KopieSchreiben(*k.U.Dok);
    w.Warten();

    const std::vector<Wiederherstellungskopie> kopien = w.Verwaiste(k.U.Meldung);
    ASSERT_EQ(kopien.size(), 1u);
    EXPECT_EQ(kopien[0].Prozess, beendet);
    EXPECT_EQ(kopien[0].Datei, k.Datei);
    EXPECT_EQ(kopien[0].Name, k.U.Dok->Name());
    EXPECT_TRUE(k.U.Meldung.Texte.isEmpty()) << k.U.Meldung.Texte.join(u'|').toStdString();

    // The copy opens with the change the saved file lacks.
    clsDokument* wieder = DokumentOeffnen(*k.U.App, kopien[0].Kopie, k.U.Meldung);
    ASSERT_NE(wieder, nullptr);
    EXPECT_EQ(DokumentText(*wieder), DokumentText(*k.U.Dok));
    EXPECT_NE(DokumentText(*wieder), k.Gespeichert);

    const QString marker = k.Ordner + u'/' + QString::number(beendet) + QStringLiteral(".sitzung");
    ASSERT_TRUE(w.SitzungBeginnen());
    EXPECT_TRUE(QFileInfo::exists(marker)); // its copy is still there
    EXPECT_TRUE(Wiederherstellung::Verwerfen(kopien[0]));
    EXPECT_TRUE(w.Verwaiste(k.U.Meldung).empty());
    ASSERT_TRUE(w.SitzungBeginnen());
    EXPECT_FALSE(QFileInfo::exists(marker));
    // Once the other program has gone, its copy is left over too.
    laeuft.kill();
    laeuft.waitForFinished();
    EXPECT_EQ(w.Verwaiste(k.U.Meldung).size(), 1u);
    w.SitzungBeenden();
}

TEST(Wiederherstellung, UnlesbareKopieWirdBeiseitegelegtUndGemeldet)
{
    Kopienumgebung k;
    const qint64 beendet = BeendeterProzess();
    QDir().mkpath(k.Ordner);
    const QString p = k.Ordner + u'/' + QString::number(beendet);
    // Not a document; a text cut short; a description without its copy.
    DateiSchreiben(p + QStringLiteral("-1.vkr"), "kein Dokument");
    DateiSchreiben(p + QStringLiteral("-1.info"), "Datei=\nName=Dokument1\nZeit=2026-12-13T10:00:00.000Z\n");
    DateiSchreiben(p + QStringLiteral("-2.vkr"), DokumentText(*k.U.Dok).left(200));
    DateiSchreiben(p + QStringLiteral("-2.info"), "Datei=\nName=Dokument2\nZeit=2026-12-13T10:00:00.000Z\n");
    DateiSchreiben(p + QStringLiteral("-4.info"), "Datei=\nName=Dokument4\nZeit=2026-12-13T10:00:00.000Z\n");

    Wiederherstellung w(k.Ordner);
    EXPECT_TRUE(w.Verwaiste(k.U.Meldung).empty());
    ASSERT_EQ(k.U.Meldung.Texte.size(), 1);
    EXPECT_TRUE(k.U.Meldung.Texte[0].contains(QStringLiteral("beiseitegelegt")));
    EXPECT_TRUE(k.Dateien().isEmpty());
    const QStringList beiseite = QDir(k.Ordner + QStringLiteral("/Beiseite")).entryList(QDir::Files);
    EXPECT_EQ(beiseite.size(), 5) << beiseite.join(u' ').toStdString();
    EXPECT_EQ(DateiLesen(k.Ordner + QStringLiteral("/Beiseite/") + QString::number(beendet) + QStringLiteral("-1.vkr")),
              QByteArray("kein Dokument"));
}

TEST(Wiederherstellung, KopieOhneBeschreibungWirdAngeboten)
{
    // The program ended between writing the text and its description, or
    // the description is damaged: the text alone restores the document.
    Kopienumgebung k;
    const qint64 beendet = BeendeterProzess();
    QDir().mkpath(k.Ordner);
    const QString p = k.Ordner + u'/' + QString::number(beendet);
    DateiSchreiben(p + QStringLiteral("-1.vkr"), DokumentText(*k.U.Dok));
    DateiSchreiben(p + QStringLiteral("-2.vkr"), DokumentText(*k.U.Dok));
    DateiSchreiben(p + QStringLiteral("-2.info"), "Datei=/irgendwo/Plan.vkr\nName=Plan\nZeit=gestern\n");
    const QDateTime geschrieben = QFileInfo(p + QStringLiteral("-1.vkr")).lastModified().toUTC();

    Wiederherstellung w(k.Ordner);
    const std::vector<Wiederherstellungskopie> kopien = w.Verwaiste(k.U.Meldung);
    EXPECT_TRUE(k.U.Meldung.Texte.isEmpty()) << k.U.Meldung.Texte.join(u'|').toStdString();
    EXPECT_FALSE(QFileInfo::exists(k.Ordner + QStringLiteral("/Beiseite")));
    ASSERT_EQ(kopien.size(), 2u);
    for (const Wiederherstellungskopie& kopie : kopien) {
        SCOPED_TRACE(kopie.Kopie.toStdString());
        EXPECT_TRUE(kopie.OhneBeschreibung);
        EXPECT_TRUE(kopie.Datei.isEmpty()) << "where it belongs is not known";
        EXPECT_TRUE(kopie.Name.isEmpty());
        EXPECT_EQ(kopie.Prozess, beendet);
        EXPECT_LE(std::abs(kopie.Zeit.secsTo(geschrieben)), 60) << "the time of the copy's file";
    }

    // Restored, it is a new, unnamed document with the change: saving asks for a name.
    clsDokument* dok = Wiederherstellung::Wiederherstellen(*k.U.App, kopien[0], k.U.Meldung);
    ASSERT_NE(dok, nullptr);
    EXPECT_EQ(DokumentText(*dok), DokumentText(*k.U.Dok));
    EXPECT_EQ(dok->Filename(), dok->Name());
    EXPECT_TRUE(dok->Geaendert());
    EXPECT_TRUE(Wiederherstellung::Verwerfen(kopien[1]));
    EXPECT_FALSE(QFileInfo::exists(p + QStringLiteral("-2.info")));
    EXPECT_FALSE(QFileInfo::exists(p + QStringLiteral("-2.vkr")));
}
