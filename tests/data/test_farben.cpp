#include "data/Farben.h"

#include <gtest/gtest.h>

TEST(Farben, FarbeZuTextSchreibtRotGruenBlau)
{
    const struct
    {
        uint32_t farbe;
        const char* text;
    } faelle[] = {
        {255, "FF0000"},      {16711680, "0000FF"}, {65280, "00FF00"},      {0, "000000"},
        {16777215, "FFFFFF"}, {0x123456, "563412"}, {0xAB123456, "563412"}, // only the lowest six digits count
    };
    for (const auto& f : faelle)
        EXPECT_EQ(FarbeZuText(f.farbe), QString::fromLatin1(f.text)) << f.farbe;
}

TEST(Farben, TextZuFarbeLiestRotGruenBlau)
{
    const struct
    {
        const char* text;
        uint32_t farbe;
    } faelle[] = {
        {"FF0000", 255},
        {"FF", 255}, // padded on the right
        {"0000FF", 16711680},
        {"ff8000", 0x0080FF}, // lower case
        {"Ff80", 0x0080FF},
        {"563412", 0x123456},
        {"FF0000AB", 255}, // only the first six characters
        {"", 0},
        {"xyz", 0},    // no hexadecimal digit where reading starts
        {"12345G", 5}, // read as "5G3412": up to the first non-digit
        {"0000GF", 0},
        {"#0000FF", 16711680}, // "#RRGGBB" as web pages and spreadsheets write it
        {"#00ff00", 0x00FF00},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(TextZuFarbe(QString::fromLatin1(f.text)), f.farbe) << f.text;
}

TEST(Farben, TextUndFarbeSindUmkehrbar)
{
    for (uint32_t farbe : {0u, 1u, 255u, 256u, 65535u, 65536u, 0x7F00FFu, 16777215u})
        EXPECT_EQ(TextZuFarbe(FarbeZuText(farbe)), farbe) << farbe;
}
