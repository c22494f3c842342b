#pragma once
// A document on a small grid map whose territories enclose one another, for
// the exports that turn territory outlines into polygons.
//
// Grid of 7 x 5 squares of side 10 (codes 10000 + 7 * row + column, row 0 at
// the bottom), plus a round area and a square far to the east:
//
//   row 4   U U U U U U U
//   row 3   U U U U U I U      U "Umland"  (1): everything not named
//   row 2   U U E U U U U      E "Enklave" (2): row 0, square (1,1) and the
//   row 1   U E U U U U U        square (2,2), which touches (1,1) in the
//   row 0   E E E E E E E        corner (20,20) only and is otherwise in U
//                              I "Insel"   (3): square (5,3), inside U
//   "Rund" (4): code 30000, a polygon of 180 corners around (250,100), radius 100
//   "Fern" (5): code 40000, a square at (3000,0)

#include "core/Meldungen.h"
#include "document/Modellzugang.h"
#include "application/clsApp.h"
#include "document/clsDokument.h"
#include "support/Testkarte.h"
#include "territories/clsGebiete.h"

#include <cmath>
#include <memory>

struct Enklavenkarte
{
    static constexpr int kUmland = 1, kEnklave = 2, kInsel = 3, kRund = 4, kFern = 5;

    Testkarte Datei;
    GeskriptetMeldungen Meldung;
    std::unique_ptr<clsApp> App;
    clsDokument* Dok = nullptr;

    static int32_t Code(int spalte, int zeile) { return 10000 + 7 * zeile + spalte; }

    // The territory that holds the grid square.
    static int Gebiet(int spalte, int zeile)
    {
        if (zeile == 0 || (spalte == 1 && zeile == 1) || (spalte == 2 && zeile == 2))
            return kEnklave;
        return spalte == 5 && zeile == 3 ? kInsel : kUmland;
    }

    Enklavenkarte()
    {
        Datei.GitterHinzufuegen(7, 5, 10000);
        Flaeche& rund = Datei.QuadratHinzufuegen(QStringLiteral("30000"), 1, 0, 0);
        rund.Punkte.clear();
        for (int i = 0; i < 180; ++i) {
            const double w = 2 * M_PI * i / 180;
            rund.Punkte.push_back({static_cast<int16_t>(std::lround(250 + 100 * std::cos(w))),
                                   static_cast<int16_t>(std::lround(100 + 100 * std::sin(w)))});
        }
        rund.AnzPunkte = static_cast<int16_t>(rund.Punkte.size());
        Datei.QuadratHinzufuegen(QStringLiteral("40000"), 1, 3000, 0);
        Datei.Schreiben();
        App = std::make_unique<clsApp>(Datei.Ordner(), Meldung);
        Dok = App->Dokumente().Add(true, QString());
        App->SetActiveDokument(Dok);
        clsGebiete& g = Modellzugang(*Dok).Gebiete();
        g.EchteEntfernen();
        g.AddGebietsGruppe({});
        g.Add(0, 0, kUmland, QStringLiteral("Umland"), 0xCCFFCC, QStringLiteral("umland.de"));
        g.Add(0, 0, kEnklave, QStringLiteral("Enklave"), 0x3333CC, QStringLiteral("enklave.de"));
        g.Add(0, 0, kInsel, QStringLiteral("Insel"), 0xFF0000, {});
        g.Add(0, 0, kRund, QStringLiteral("Rund"), 0x00FF00, {});
        g.Add(0, 0, kFern, QStringLiteral("Fern"), 0x00FFFF, {});
        for (int zeile = 0; zeile < 5; ++zeile) {
            for (int spalte = 0; spalte < 7; ++spalte) {
                const int32_t plz = Code(spalte, zeile);
                g.AddGebietsGruppe({plz, plz, static_cast<int16_t>(Gebiet(spalte, zeile)), 1});
            }
        }
        g.AddGebietsGruppe({30000, 30000, kRund, 1});
        g.AddGebietsGruppe({40000, 40000, kFern, 1});
        Modellzugang(*Dok).ZuordnungNeuBerechnen();
        Modellzugang(*Dok).KartengroesseGebieteErmitteln();
    }
};
