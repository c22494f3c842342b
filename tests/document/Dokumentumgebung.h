/*
 * Builds an application on a small test map and opens its first document, for tests to share. The
 * constructor adds two countries and five square areas, writes the map, and only then creates the
 * application on the map's folder with the scripted message sink. Dok points into the
 * application's document list and is usable only while App lives.
 */
#pragma once
// An application object on a small base map of three countries (D, A, CH)
// with named areas, and its first document.

#include "core/Meldungen.h"
#include "application/clsApp.h"
#include "document/clsDokument.h"
#include "support/Testkarte.h"

#include <memory>

struct Dokumentumgebung
{
    Testkarte Karte;
    GeskriptetMeldungen Meldung;
    // Declared after Karte and Meldung, so App is destroyed before the map and message sink it was
    // built with.
    std::unique_ptr<clsApp> App;
    clsDokument* Dok = nullptr;

    Dokumentumgebung()
    {
        Karte.Laender.push_back({QStringLiteral("A"), QStringLiteral("Österreich")});
        Karte.Laender.push_back({QStringLiteral("CH"), QStringLiteral("Schweiz")});
        Karte.QuadratHinzufuegen(QStringLiteral("41515"), 1, 0, 0, 10, QStringLiteral("Mönchengladbach"));
        Karte.QuadratHinzufuegen(QStringLiteral("41516"), 1, 10, 0, 10, QStringLiteral("Grevenbroich"));
        Karte.QuadratHinzufuegen(QStringLiteral("41517"), 1, 20, 0, 10, QStringLiteral("Grevenbroich-Süd"));
        // Code 41516 is used again under country 2, so one postal code exists in two countries.
        Karte.QuadratHinzufuegen(QStringLiteral("41516"), 2, 100, 100, 10, QStringLiteral("Linz"));
        Karte.QuadratHinzufuegen(QStringLiteral("08001"), 3, 200, 200, 10, QStringLiteral("Zürich"));
        Karte.Schreiben();
        App = std::make_unique<clsApp>(Karte.Ordner(), Meldung);
        Dok = App->Dokumente().Add(true, QString());
    }
};
