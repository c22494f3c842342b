#pragma once
// Automatic territories: one per selected country, or one per leading
// one, two or three digits of the postal codes (of each country's own codes:
// A-1 holds Austria's 1000..1999, 1 Germany's 10000..19999), coloured from
// the palette or in one colour; optionally subdividing the territories there
// were.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class clsDokument;
class clsGebiete;

struct GebieteErstellenWahl
{
    int Stellen = 0;     // leading digits per territory, 0..3 (0: one per country)
    bool Farbig = false; // palette colours instead of one colour
    uint32_t Einzelfarbe = 0;
    std::array<uint32_t, 10> Palette{}; // the options' colours 0..9
    bool Untergliedern = false;         // subdivide the territories there were
    std::vector<int16_t> Laender;       // per Landindex 1..C, non-zero = chosen (slot 0 unused)
    int LandDefault = 1;                // its territories are named without country prefix
};

// Number of the territory of prefix j in the block-th chosen country
// (0-based): blocks of 10^n numbers (1 for n = 0) follow each other; prefix
// 0 takes the last number of its block.
int AutoGebietsnummer(int block, int stellen, int praefix);

// Replaces all territories and ranges of g by automatic ones (subdividing
// the old ones when asked). Only the table, ranges and territories change;
// derived data are the caller's. False, with nothing changed, when no
// country is chosen.
bool GebieteErstellen(clsGebiete& g, const GebieteErstellenWahl& wahl);

// The dialog's choices kept with the document; each reports an edit when
// it changes anything.
void LandWaehlen(clsDokument& dok, int land, bool gewaehlt);
void UnterteilungWaehlen(clsDokument& dok, int details);
void FarbigWaehlen(clsDokument& dok, bool farbig);

// The whole command on a document: the territories, data summed per
// territory when there are several for the first time, every derived
// datum, one edit reported. False when no country is chosen.
bool GebieteErstellen(clsDokument& dok, const GebieteErstellenWahl& wahl);
