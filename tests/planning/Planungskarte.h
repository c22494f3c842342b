#pragma once
// A document on a small base map whose areas have their label anchors where
// a test wants them: distances from flags are measured to the anchors.

#include "core/Meldungen.h"
#include "document/Modellzugang.h"
#include "application/clsApp.h"
#include "document/clsDokument.h"
#include "flags/clsFahnen.h"
#include "support/Testkarte.h"
#include "territories/clsGebiete.h"

#include <gtest/gtest.h>
#include <memory>

struct Planungskarte
{
    Testkarte Karte;
    GeskriptetMeldungen Meldung;
    std::unique_ptr<clsApp> App;
    clsDokument* Dok = nullptr;

    // A small square area with its anchor at (x, y).
    void Flaeche(int plz, int x, int y, int16_t land = 1)
    {
        ::Flaeche& f = Karte.QuadratHinzufuegen(QStringLiteral("%1").arg(plz, 5, 10, QLatin1Char('0')), land,
                                                static_cast<int16_t>(x - 2), static_cast<int16_t>(y - 2), 4,
                                                QStringLiteral("Ort %1").arg(plz));
        f.BezX = static_cast<int16_t>(x);
        f.BezY = static_cast<int16_t>(y);
    }

    void Laden()
    {
        Karte.Schreiben();
        App = std::make_unique<clsApp>(Karte.Ordner(), Meldung);
        Dok = App->Dokumente().Add(true, QString());
        // No territories and no ranges, whatever the template brought.
        Modellzugang(*Dok).Gebiete().EchteEntfernen();
        Modellzugang(*Dok).Gebiete().AddGebietsGruppe(clsGebGruppe{});
        Dok->SetGeaendert(false);
    }

    clsGebiete& Gebiete() { return Modellzugang(*Dok).Gebiete(); }
    clsFahnen& Fahnen() { return Modellzugang(*Dok).Fahnen(); }

    // Territory nr with its text, holding the postal codes von..bis of country 1.
    void Gebiet(int16_t nr, const QString& text, int32_t von, int32_t bis, uint32_t farbe = 0xCCCCCC)
    {
        Gebiete().Add(0, 0, nr, text, farbe, {});
        Gebiete().AddGebietsGruppe({von, bis, nr, 1});
    }

    // A flag standing on the anchor of postal code plz.
    int Fahne(int32_t plz, const QString& text, uint32_t farbe = 0x0000FF)
    {
        return Fahnen().Add(plz, 1, 0, 0, text, farbe, 2, false, {}, {}, {});
    }

    int16_t Nr(int32_t plz, int land = 1) const { return Dok->Gebgruppe(land, plz); }
};
