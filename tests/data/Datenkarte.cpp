/*
 * Builds the test maps by writing one square area per postal code through the program's own map
 * writer, then loading the files back with KarteLaden. An empty territory collection is then
 * created over the loaded map and country list.
 */
#include "Datenkarte.h"

#include "map/KartenDateien.h"

#include <gtest/gtest.h>

std::unique_ptr<Datenkarte> KarteMit(const std::vector<std::pair<int, QStringList>>& codes)
{
    auto k = std::make_unique<Datenkarte>();
    k->Dateien.Laender = {{QStringLiteral("D"), QStringLiteral("Deutschland")},
                          {QStringLiteral("A"), QStringLiteral("Österreich")},
                          {QStringLiteral("CH"), QStringLiteral("Schweiz")}};
    // x moves on by 10 for every code, across all countries, so the areas sit side by side.
    int16_t x = 0;
    for (const auto& [land, liste] : codes) {
        for (const QString& plz : liste) {
            k->Dateien.QuadratHinzufuegen(plz, static_cast<int16_t>(land), x, 0);
            x = static_cast<int16_t>(x + 10);
        }
    }
    // The files must exist on disk before KarteLaden reads them from the same folder.
    k->Dateien.Schreiben();
    // gtest's ASSERT cannot be used in a function that returns a value, so a failed load is
    // reported and the map is still returned.
    EXPECT_TRUE(KarteLaden(k->Dateien.Ordner(), k->Karte, k->Laender, k->Meldung));
    // umgebung points into *k; the struct lives on the heap behind the unique_ptr, so those
    // pointers stay valid after the return.
    GebietsUmgebung umgebung;
    umgebung.Karte = &k->Karte;
    umgebung.Laender = &k->Laender;
    k->Gebiete = std::make_unique<clsGebiete>(umgebung, k->Laender.Count());
    return k;
}

std::unique_ptr<Datenkarte> KleineKarte()
{
    return KarteMit({
        {1, {"01067", "01069", "10115", "10117", "41510", "41511", "41512", "42000", "42005", "99998"}},
        {2, {"01010", "01020", "05020", "09999"}},
        {3, {"01000", "08000"}},
    });
}
