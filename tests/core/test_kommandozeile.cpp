#include "core/Kommandozeile.h"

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
