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
