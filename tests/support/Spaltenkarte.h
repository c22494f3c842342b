#pragma once
// The small plan many tests share: a grid of 4 x 3 codes 10000..10011 (code
// 10000 + 4 * row + column) and the island 20000; each column a territory
// 1..4 ("Spalte 1".."Spalte 4"), the island territory 5 ("Insel"); values on
// the first row (10, 20, 30, 40) and on the island (50).

#include "data/clsDaten.h"
#include "document/Modellzugang.h"
#include "document/clsDokument.h"
#include "support/Testkarte.h"
#include "territories/clsGebiete.h"

// The map of the grid and the island.
inline void SpaltenkarteSchreiben(Testkarte& datei)
{
    datei.GitterHinzufuegen(4, 3, 10000);
    datei.QuadratHinzufuegen(QStringLiteral("20000"), 1, 200, 200);
    datei.Schreiben();
}

// The territories and values on a new document of that map.
inline void SpaltengebieteAnlegen(clsDokument& dok)
{
    clsGebiete& g = Modellzugang(dok).Gebiete();
    g.EchteEntfernen();
    g.AddGebietsGruppe({});
    for (int c = 0; c < 4; ++c) {
        const int16_t nr = static_cast<int16_t>(c + 1);
        g.Add(0, 0, nr, QStringLiteral("Spalte %1").arg(nr), 0x101010u * static_cast<uint32_t>(nr), {});
        for (int r = 0; r < 3; ++r)
            g.AddGebietsGruppe({10000 + r * 4 + c, 10000 + r * 4 + c, nr, 1});
        Modellzugang(dok).Daten().SetzeZelle(1, 10000 + c, 10.0 * (c + 1), 1);
    }
    g.Add(0, 0, 5, QStringLiteral("Insel"), 0x0000FF, {});
    g.AddGebietsGruppe({20000, 20000, 5, 1});
    Modellzugang(dok).Daten().SetzeZelle(1, 20000, 50, 1);
    Modellzugang(dok).ZuordnungNeuBerechnen();
}
