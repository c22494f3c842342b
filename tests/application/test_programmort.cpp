#include "application/Programmort.h"
#include "core/Einstellungen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void DateiAnlegen(const QString& pfad, const QByteArray& inhalt = "x")
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << pfad.toStdString();
    f.write(inhalt);
}

// An installed layout: prefix/bin for the executable, prefix/share/mapora
// with the base map and some shipped folders.
struct Installation
{
    QTemporaryDir Wurzel;
    QString Bin() const { return Wurzel.filePath(QStringLiteral("usr/bin")); }
    QString Share() const { return Wurzel.filePath(QStringLiteral("usr/share/mapora")); }

    Installation()
    {
        QDir().mkpath(Bin());
        DateiAnlegen(Share() + QStringLiteral("/nkarte.dat"));
        DateiAnlegen(Share() + QStringLiteral("/Vorlagen/Standard.vkg"), "Vorlage");
        DateiAnlegen(Share() + QStringLiteral("/Layer/Bundeslaender.vkl"), "Layer");
        DateiAnlegen(Share() + QStringLiteral("/Symbole/Auto.svg"), "Symbol");
    }
};

} // namespace

TEST(Programmort, NebenDerProgrammdateiOderImInstalliertenDatenordner)
{
    // The build tree: the base map beside the executable, even when a
    // shared folder exists as well.
    Installation i;
    DateiAnlegen(i.Bin() + QStringLiteral("/nkarte.dat"));
    Programmort ort = ProgrammortFinden(i.Bin());
    EXPECT_EQ(ort.Ordner, QDir::cleanPath(i.Bin()));
    EXPECT_FALSE(ort.Installiert);

    // Installed: nothing beside /usr/bin/mapora, the map in /usr/share/mapora.
    QFile::remove(i.Bin() + QStringLiteral("/nkarte.dat"));
    ort = ProgrammortFinden(i.Bin());
    EXPECT_EQ(ort.Ordner, QDir::cleanPath(i.Share()));
    EXPECT_TRUE(ort.Installiert);
    ort = ProgrammortFinden(i.Bin() + QStringLiteral("/"));
    EXPECT_EQ(ort.Ordner, QDir::cleanPath(i.Share()));

    // Neither: the executable's folder, so that the message about the
    // missing base map names it.
    QFile::remove(i.Share() + QStringLiteral("/nkarte.dat"));
    ort = ProgrammortFinden(i.Bin());
    EXPECT_EQ(ort.Ordner, QDir::cleanPath(i.Bin()));
    EXPECT_FALSE(ort.Installiert);
}

TEST(Programmort, InstalliertLiegenDieEigenenOrdnerBeimBenutzer)
{
    Installation i;
    QTemporaryDir benutzer;
    QTemporaryDir eigeneVorlagen;
    Einstellungen e(benutzer.filePath(QStringLiteral("einstellungen.ini")));
    // A template folder the user chose stays.
    e.Schreiben(QStringLiteral("Benutzer"), QStringLiteral("Vorlagenverzeichnis"), eigeneVorlagen.path());
    const QString daten = benutzer.filePath(QStringLiteral("Mapora"));

    BenutzerordnerEinrichten(ProgrammortFinden(i.Bin()), daten, e);

    auto lesen = [&e](const char* schluessel) {
        return e.Lesen(QStringLiteral("Benutzer"), QString::fromLatin1(schluessel));
    };
    EXPECT_EQ(lesen("Vorlagenverzeichnis"), eigeneVorlagen.path());
    EXPECT_FALSE(QFileInfo::exists(daten + QStringLiteral("/Vorlagen")));
    EXPECT_EQ(lesen("Layerverzeichnis"), daten + QStringLiteral("/Layer"));
    EXPECT_EQ(lesen("Symbolverzeichnis"), daten + QStringLiteral("/Symbole"));
    EXPECT_EQ(lesen("Datenverzeichnis"), daten + QStringLiteral("/Daten"));
    EXPECT_TRUE(QFileInfo(daten + QStringLiteral("/Daten")).isDir());
    // The shipped files come along, so that the user sees them and can add own ones.
    EXPECT_TRUE(QFileInfo::exists(daten + QStringLiteral("/Layer/Bundeslaender.vkl")));
    EXPECT_TRUE(QFileInfo::exists(daten + QStringLiteral("/Symbole/Auto.svg")));

    // A file the user removed from the own folder is not brought back.
    ASSERT_TRUE(QFile::remove(daten + QStringLiteral("/Symbole/Auto.svg")));
    BenutzerordnerEinrichten(ProgrammortFinden(i.Bin()), daten, e);
    EXPECT_FALSE(QFileInfo::exists(daten + QStringLiteral("/Symbole/Auto.svg")));

    // Nothing was written into the program folder.
    EXPECT_EQ(QDir(i.Share() + QStringLiteral("/Symbole")).entryList(QDir::Files), QStringList{"Auto.svg"});
}

TEST(Programmort, ImBuildBaumBleibtAllesBeimProgrammordner)
{
    Installation i;
    DateiAnlegen(i.Bin() + QStringLiteral("/nkarte.dat"));
    QTemporaryDir benutzer;
    Einstellungen e(benutzer.filePath(QStringLiteral("einstellungen.ini")));
    const QString daten = benutzer.filePath(QStringLiteral("Mapora"));
    BenutzerordnerEinrichten(ProgrammortFinden(i.Bin()), daten, e);
    EXPECT_FALSE(QFileInfo::exists(daten));
    EXPECT_TRUE(e.Lesen(QStringLiteral("Benutzer"), QStringLiteral("Layerverzeichnis")).isEmpty());
}
