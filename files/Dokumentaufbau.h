#pragma once
// How reading a file (a document, a template, the outline cache) writes a
// document: the parts it fills and the document's plain setters and
// refreshers of derived data, nothing else. It is the only way files/
// changes a document; it reports nothing, since opening a file is no edit
// (the caller holds the reports back while it reads).

#include "document/Modellzugang.h"

class Dokumentaufbau : private Modellzugang
{
public:
    explicit Dokumentaufbau(clsDokument& dokument)
        : Modellzugang(dokument)
    {
    }

    // The parts the file fills.
    using Modellzugang::Daten;
    using Modellzugang::Fahnen;
    using Modellzugang::Farben;
    using Modellzugang::Gebiete;
    using Modellzugang::Karten;
    using Modellzugang::Layern;
    using Modellzugang::Orte;
    using Modellzugang::Orte2;
    using Modellzugang::PageSetup;
    using Modellzugang::Texte;
    using Modellzugang::Varianten;
    using Modellzugang::View;

    // Saved settings of the document itself.
    using Modellzugang::AnsichtstypSetzen;
    using Modellzugang::FahnenAktSetzen;
    using Modellzugang::GebieteAktSetzen;
    using Modellzugang::KarteEntfernen;
    using Modellzugang::SetDatenAnzeigen;
    using Modellzugang::SetDatenPunktGroesse;
    using Modellzugang::SetDatenPunktGroesseBis;
    using Modellzugang::SetFaerbeebene;
    using Modellzugang::SetGebietsweise;
    using Modellzugang::SetNullwerteAnzeigen;
    using Modellzugang::SetWebkarte;
    using Modellzugang::TextEntfernen;

    // Derived data, refreshed once the file is read.
    using Modellzugang::ColorIndexNeu;
    using Modellzugang::DatenNeuBerechnen;
    using Modellzugang::GebieteNeuBerechnen;
    using Modellzugang::GebietsbezeichnungenAusrichten;
    using Modellzugang::GrenzenBilden;
    using Modellzugang::KartengroesseGebieteErmitteln;
    using Modellzugang::PLZFahnenErgaenzen;
    using Modellzugang::StandardGebietAnlegen;
    using Modellzugang::ZuordnungNeuBerechnen;
};
