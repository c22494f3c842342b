/*
 * Tests clsKartenDef on a list of seven countries: finding a country from the start of a postal
 * code text, and choosing short names according to the LandISO option.
 */
#include "core/clsOptions.h"
#include "map/clsKartenDef.h"

#include <gtest/gtest.h>

namespace {
// Each entry gets its short code and the long name "Land " plus that code; o may be nullptr.
clsKartenDef Laenderliste(const clsOptions* o)
{
    clsKartenDef def(o);
    for (const char* kurz : {"D", "A", "CH", "SLO", "UK", "NL", "FL"})
        def.Add(QString::fromLatin1(kurz), QStringLiteral("Land ") + QString::fromLatin1(kurz));
    return def;
}
}

// A match takes the short code or an ISO code in any case, followed by a dash, a space, digits or
// nothing. DE41516 gives 1 and SI-1000 gives 4, while SL-1000, X-1, CHX, a bare number and the
// empty string give 0.
TEST(KartenDef, IndexErkenntLandAmAnfangEinerPostleitzahl)
{
    const clsKartenDef def = Laenderliste(nullptr);
    const struct
    {
        const char* text;
        int erwartet;
    } faelle[] = {
        {"D-41516", 1}, {"d-41516", 1}, {"DE41516", 1}, {"DE", 1},       {"41516", 0},   {"", 0},        {"A-1010", 2},
        {"AT1010", 2},  {"CH-8001", 3}, {"ch", 3},      {"SLO-1000", 4}, {"SI-1000", 4}, {"SL-1000", 0}, {"GB-123", 5},
        {"UK", 5},      {"NL-1011", 6}, {"LI-9490", 7}, {"FL-9490", 7},  {"D 41516", 1}, {"X-1", 0},     {"CHX", 0},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(def.index(QString::fromLatin1(f.text)), f.erwartet) << f.text;
}

// The option is changed after the table was built and the next call follows it, so BezeichnungKurz
// reads the option when it is called.
TEST(KartenDef, KurznameFolgtDerIsoEinstellung)
{
    clsOptions optionen;
    const clsKartenDef def = Laenderliste(&optionen);
    EXPECT_EQ(def.BezeichnungKurz(5), QStringLiteral("UK"));
    optionen.LandISO = true;
    EXPECT_EQ(def.BezeichnungKurz(5), QStringLiteral("GB"));
    EXPECT_EQ(def.BezeichnungKurz(6), QStringLiteral("NL")); // no table entry: its own code
    EXPECT_EQ(def.BezeichnungKurz(0), QString());
    EXPECT_EQ(def.BezeichnungKurz(99), QString());
    EXPECT_EQ(def.BezeichnungLang(2), QStringLiteral("Land A"));
    EXPECT_EQ(def.Count(), 7);
}
