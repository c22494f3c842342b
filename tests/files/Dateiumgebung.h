#pragma once
// An application on a small map (a grid of German areas 40210..40239, one
// Austrian and one Swiss area, a city list) with its first document, and a
// document that holds every kind of content a document file carries.

#include "core/Meldungen.h"
#include "application/clsApp.h"
#include "document/clsDokument.h"
#include "support/Testkarte.h"

#include <QString>
#include <memory>

struct Dateiumgebung
{
    Testkarte Karte;
    GeskriptetMeldungen Meldung;
    std::unique_ptr<clsApp> App;
    clsDokument* Dok = nullptr;

    Dateiumgebung();

    QString Pfad(const QString& datei) const { return Karte.Pfad(datei); }
    // A further document of the application, filled by the standard template.
    clsDokument& NeuesDokument();
};

// Fills the document with territories and ranges, values, colour overrides
// and an individual legend, flags, places, place-name labels, layers, map
// views with fonts, free texts, links and the page setup; then the derived
// data are computed as after any edit. Without a layer file the layer list
// keeps the document's own outlines only.
void VollesDokumentAnlegen(clsDokument& dok, const QString& layerdatei);

// The document's file text, decoded.
QString Dateitext(const clsDokument& dok);
