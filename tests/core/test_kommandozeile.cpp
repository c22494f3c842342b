#include "core/Kommandozeile.h"
#include "support/Programmlauf.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TEST(Kommandozeile, TeileWerdenErkannt)
{
    const struct {
        const char* zeile;
        const char* modus;
        const char* datei;
        const char* anderer;
        const char* y;
        const char* z;
    } faelle[] = {
        {"", "", "", "", "", ""},
        {"   ", "", "", "", "", ""},
        {"\"C:\\Karten\\Nord.vkr\"", "/D", "C:\\Karten\\Nord.vkr", "", "", ""},
        {"/N Nord.vkr", "/N", "Nord.vkr", "", "", ""},
        {"/d/f4 Nord.vkr", "/D", "Nord.vkr", "/F4", "", ""},
        {"/D/F4 /home/anna/Nord.vkr", "/D", "/home/anna/Nord.vkr", "/F4", "", ""},
        {"/home/anna/Nord.vkr", "/D", "/home/anna/Nord.vkr", "", "", ""},
        {"/B /tmp/x.vkr /tmp/x.png", "/B", "/tmp/x.vkr /tmp/x.png", "", "", ""},
        {"/P /nicht/da.vkr", "/P", "/nicht/da.vkr", "", "", ""},
        {"/P /B datei.vkr", "/B", "datei.vkr", "", "", ""},
        {"/e /tmp/x.vkr /tmp/x.pdf", "/E", "/tmp/x.vkr /tmp/x.pdf", "", "", ""},
        {"/Z /Y x.vkr", "/D", "x.vkr", "", "/Y", "/Z"},
        {"/F3 /F7", "", "", "/F7", "", ""},
        {"/P \"/home/anna/Meine Karten/Nord.vkr\"", "/P", "/home/anna/Meine Karten/Nord.vkr", "", "", ""},
        {"/X", "", "", "/X", "", ""},
        {"/", "/D", "/", "", "", ""},
    };
    for (const auto& f : faelle) {
        const QString z = QString::fromUtf8(f.zeile);
        SCOPED_TRACE(f.zeile);
        EXPECT_EQ(KommandozeileLesen(z, KommandozeilenTeil::Modus), QString::fromUtf8(f.modus));
        EXPECT_EQ(KommandozeileLesen(z, KommandozeilenTeil::Dateiname), QString::fromUtf8(f.datei));
        EXPECT_EQ(KommandozeileLesen(z, KommandozeilenTeil::AndererSchalter), QString::fromUtf8(f.anderer));
        EXPECT_EQ(KommandozeileLesen(z, KommandozeilenTeil::SchalterY), QString::fromUtf8(f.y));
        EXPECT_EQ(KommandozeileLesen(z, KommandozeilenTeil::SchalterZ), QString::fromUtf8(f.z));
    }
}

TEST(Kommandozeile, ArgumenteWieSieDieShellUebergibt)
{
    const struct {
        QStringList argumente;
        const char* modus;
        const char* datei;
        const char* anderer;
        QStringList dateien;
    } faelle[] = {
        {{}, "", "", "", {}},
        // A path whose first folder has one or two letters is no switch.
        {{"/a/b.vkr"}, "/D", "/a/b.vkr", "", {"/a/b.vkr"}},
        {{"/N", "/ab/Nord.vkr"}, "/N", "/ab/Nord.vkr", "", {"/ab/Nord.vkr"}},
        {{"/D/F4", "/a/b.vkr"}, "/D", "/a/b.vkr", "/F4", {"/a/b.vkr"}},
        {{"/d", "/f4", "Nord.vkr"}, "/D", "Nord.vkr", "/F4", {"Nord.vkr"}},
        {{"/B", "plan", "out.png"}, "/B", "plan out.png", "", {"plan", "out.png"}},
        {{"/B", "/home/anna/Meine Karten/Nord.vkr", "/tmp/nord.png"},
         "/B",
         "/home/anna/Meine Karten/Nord.vkr /tmp/nord.png",
         "",
         {"/home/anna/Meine Karten/Nord.vkr", "/tmp/nord.png"}},
        // Switches count only before the file.
        {{"plan.vkr", "/F4"}, "/D", "plan.vkr /F4", "", {"plan.vkr", "/F4"}},
        {{"/F3"}, "", "", "/F3", {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.argumente.join(u'|').toStdString());
        const Befehlsargumente a = Befehlsargumente::Teilen(f.argumente);
        EXPECT_EQ(a.Dateien, f.dateien);
        const QString zeile = a.Befehlszeile();
        EXPECT_EQ(KommandozeileLesen(zeile, KommandozeilenTeil::Modus), QString::fromUtf8(f.modus));
        EXPECT_EQ(KommandozeileLesen(zeile, KommandozeilenTeil::Dateiname), QString::fromUtf8(f.datei));
        EXPECT_EQ(KommandozeileLesen(zeile, KommandozeilenTeil::AndererSchalter), QString::fromUtf8(f.anderer));
    }
}

// The program run on a document that ends too early: printing, the bitmap
// and the exports would show part of the document as if it were whole, so
// they give nothing and end with an error.
TEST(Kommandozeile, TeilweiseLesbaresDokumentGibtNichtsAus)
{
    QTemporaryDir dir;
    QFile vorlage(QDir(Programmordner()).filePath(QStringLiteral("Vorlagen/Standard.vkg")));
    ASSERT_TRUE(vorlage.open(QIODevice::ReadOnly));
    const QByteArray ganz = vorlage.readAll();
    const qsizetype mitte = ganz.indexOf("<Eintrag>");
    ASSERT_GT(mitte, 0);
    const QString plan = dir.filePath(QStringLiteral("Plan.vkr"));
    QFile teil(plan);
    ASSERT_TRUE(teil.open(QIODevice::WriteOnly));
    teil.write(ganz.left(mitte));
    teil.close();

    const struct
    {
        QStringList argumente;
    } faelle[] = {
        {{QStringLiteral("/B"), plan}},
        {{QStringLiteral("/B"), plan, dir.filePath(QStringLiteral("plan.png"))}},
        {{QStringLiteral("/P"), plan}},
        {{QStringLiteral("/E"), plan, dir.filePath(QStringLiteral("plan.csv"))}},
        {{QStringLiteral("/E"), plan, dir.filePath(QStringLiteral("plan.pdf"))}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.argumente.join(u' ').toStdString());
        const Prozesslauf lauf = ProgrammStarten(f.argumente);
        EXPECT_NE(lauf.Status, 0);
        EXPECT_NE(lauf.Status, -1) << lauf.Fehlerausgabe.toStdString();
        EXPECT_TRUE(lauf.Fehlerausgabe.contains(QStringLiteral("unvollständig"))) << lauf.Fehlerausgabe.toStdString();
        EXPECT_TRUE(lauf.Fehlerausgabe.contains(QStringLiteral("Plan.vkr")));
    }
    // Nothing was written, and the document is as it was.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Plan.vkr")});
    ASSERT_TRUE(teil.open(QIODevice::ReadOnly));
    EXPECT_EQ(teil.readAll(), ganz.left(mitte));
}
