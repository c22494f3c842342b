/*
 * Checks the number and text helpers with table-driven cases: rounding of halves to the even
 * neighbour and clamping to 32 bits, reading the numeric start of a text, Windows-1252 conversion
 * and fixed-width fields, German digit grouping, and the choice between singular and plural. Each
 * table row carries its input, so a failing row names itself through the streamed message or
 * SCOPED_TRACE. The locale test changes the process-wide LC_NUMERIC setting and puts the
 * remembered one back before it ends.
 */
#include "core/Textcodec.h"
#include "core/Zahlen.h"
#include "core/Zahlformat.h"

#include <clocale>
#include <gtest/gtest.h>
#include <string>

// Exact halves go to the even neighbour for both signs (2.5 gives 2, -1.5 gives -2), while values
// just off the half round normally (2.5001 gives 3); 1e9 + 0.5 checks that this still holds at
// large magnitudes.
TEST(Zahlen, RundenHalbeZurGeradenZahl)
{
    const struct
    {
        double x;
        double erwartet;
    } faelle[] = {
        {0.5, 0},   {1.5, 2},    {2.5, 2},    {3.5, 4},         {-0.5, 0}, {-1.5, -2},
        {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {1e9 + 0.5, 1e9}, {7, 7},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Runden(f.x), f.erwartet) << f.x;
    // Values beyond the 32-bit range are clamped to its limits rather than overflowing.
    EXPECT_EQ(RundenInt(1e300), INT32_MAX);
    EXPECT_EQ(RundenInt(-1e300), INT32_MIN);
    // Ganzzahl floors rather than truncating toward zero: -0.5 gives -1.
    EXPECT_EQ(Ganzzahl(-0.5), -1);
    EXPECT_EQ(Ganzzahl(2.999), 2);
}

// Empty or non-numeric text gives 0, and embedded spaces are skipped (" 1 0 1" is 101). Reading
// stops at the first unusable character ("1,5" is 1, "1.5.3" is 1.5), and an exponent without
// digits is dropped ("2E" is 2). &H and &O prefixes read hexadecimal and octal ("&H1F" is 31,
// "&O17" is 15).
TEST(Zahlen, NumWertLiestWieVal)
{
    const struct
    {
        const char* text;
        double erwartet;
    } faelle[] = {
        {"", 0},         {"abc", 0},     {"41516", 41516}, {"1010 ", 1010}, {"  12abc", 12},
        {" 1 0 1", 101}, {"-3.5", -3.5}, {"+7", 7},        {"1,5", 1},      {"1.5.3", 1.5},
        {"2E3", 2000},   {"2E", 2},      {"1e-2x", 0.01},  {"&H1F", 31},    {"&hff", 255},
        {"&O17", 15},    {"75%", 75},    {"-", 0},         {".5", 0.5},     {"00123", 123},
    };
    for (const auto& f : faelle)
        EXPECT_DOUBLE_EQ(NumWert(QString::fromUtf8(f.text)), f.erwartet) << f.text;
}

TEST(Textcodec, Windows1252HinUndZurueck)
{
    const QString text = QStringLiteral("Österreich – Straße €5 „Zürich“");
    const QByteArray bytes = NachWindows1252(text);
    // Each character becomes exactly one byte, so both lengths match.
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xD6);
    EXPECT_EQ(AusWindows1252(bytes), text);
    // A character the code page cannot hold becomes a single '?'.
    EXPECT_EQ(NachWindows1252(QStringLiteral("漢")), QByteArray("?"));
    // The field is padded with spaces on the right to the width, or cut to it: "Mönchengladbach"
    // at width 5 keeps "Mönch".
    EXPECT_EQ(FestesFeld(QStringLiteral("Köln"), 6), QByteArray("K\xF6ln  "));
    EXPECT_EQ(FestesFeld(QStringLiteral("Mönchengladbach"), 5), QByteArray("M\xF6nch"));
    // Every byte decodes to one character and encodes back to itself.
    QByteArray alle;
    for (int b = 0; b < 256; ++b)
        alle.append(static_cast<char>(b));
    EXPECT_EQ(NachWindows1252(AusWindows1252(alle)), alle);
}

// Under a German locale the C library reads a comma as the decimal sign, so this shows that
// NumWert still reads a point.
TEST(Zahlen, NumWertUnabhaengigVomGebietsschema)
{
    // A null answer from the query falls back to "C", so there is always a name to restore.
    const char* vorher = std::setlocale(LC_NUMERIC, nullptr);
    const std::string gemerkt = vorher ? vorher : "C";
    bool deutsch = false;
    // Installed locale names are spelled differently between systems, so each spelling is tried
    // until one is accepted. A failed setlocale leaves the locale unchanged, so skipping before
    // the restore leaves nothing altered.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
        deutsch = deutsch || std::setlocale(LC_NUMERIC, name) != nullptr;
    if (!deutsch)
        GTEST_SKIP() << "kein deutsches Gebietsschema installiert";
    EXPECT_DOUBLE_EQ(NumWert(QStringLiteral("1234.5")), 1234.5);
    EXPECT_DOUBLE_EQ(NumWert(QStringLiteral("2E3")), 2000);
    std::setlocale(LC_NUMERIC, gemerkt.c_str());
}

// Points group thousands and a comma marks decimals. Large values are written in full with no
// exponent, and binary noise is dropped (0.1 + 0.2 gives "0,3"). Negative zero is written as "0".
TEST(Zahlen, AusgeschriebenWieEinDeutscherSieSchreibt)
{
    const struct
    {
        double wert;
        const char* text;
    } faelle[] = {
        {1e15, "1.000.000.000.000.000"},
        {1e20, "100.000.000.000.000.000.000"},
        {-1234.5, "-1.234,5"},
        {0.1 + 0.2, "0,3"},
        {1e-7, "0,0000001"},
        {-0.0, "0"},
        {45000, "45.000"},
        {123456789012.25, "123.456.789.012,25"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(ZahlAusgeschrieben(f.wert), QString::fromUtf8(f.text));
    }
}

// Only a magnitude of 1 takes the singular, so -1 gives "Minute", while 11, 21 and 101 take the
// plural.
TEST(Zahlen, EinzahlNurFuerEins)
{
    const struct
    {
        qint64 anzahl;
        const char* wort;
    } faelle[] = {{0, "Minuten"},  {1, "Minute"},   {2, "Minuten"},  {-1, "Minute"},
                  {11, "Minuten"}, {21, "Minuten"}, {101, "Minuten"}};
    for (const auto& f : faelle)
        EXPECT_EQ(Zahlwort(f.anzahl, QStringLiteral("Minute"), QStringLiteral("Minuten")), QString::fromUtf8(f.wort))
            << f.anzahl;
}
