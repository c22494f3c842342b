#pragma once
// Programs on one small base map for the plan store's tests: a grid of
// 4 x 3 codes 10000..10011 (code 10000 + 4 * row + column), each column a
// territory 1..4, and the island 20000 as territory 5. Every Programm is an
// application of its own with one document, as a second planner's program
// would be.

#include "application/clsApp.h"
#include "core/Meldungen.h"
#include "data/clsDaten.h"
#include "document/Modellzugang.h"
#include "document/clsDokument.h"
#include "files/Dokumentdatei.h"
#include "files/clsVerlauf.h"
#include "map/clsKartenDef.h"
#include "store/Planstand.h"
#include "support/Spaltenkarte.h"
#include "support/Testkarte.h"
#include "territories/Ausgleich.h"
#include "territories/clsGebiete.h"

#include <QCoreApplication>
#include <QTest>
#include <QStringList>
#include <memory>

struct Plankarte
{
    Testkarte Datei;
    Plankarte() { SpaltenkarteSchreiben(Datei); }
};

struct Programm
{
    GeskriptetMeldungen Meldung;
    std::unique_ptr<clsApp> App;
    clsDokument* Dok = nullptr;

    explicit Programm(const Plankarte& karte, bool gebiete = true)
    {
        App = std::make_unique<clsApp>(karte.Datei.Ordner(), Meldung);
        App->KarteLadenWennNoetig();
        if (!gebiete)
            return;
        Dok = App->Dokumente().Add(true, QString());
        App->SetActiveDokument(Dok);
        SpaltengebieteAnlegen(*Dok);
        clsVerlauf::Von(*Dok).Leeren();
    }

    QStringList Laender() const
    {
        QStringList l;
        for (int i = 1; i <= App->KartenDef().Count(); ++i)
            l << App->KartenDef().Kurzname(i);
        return l;
    }

    // Gives code plz to territory nach, as evening out does: one edit.
    void Verschieben(int32_t plz, int nach)
    {
        Ausgleichsergebnis e;
        e.Wechsel.push_back({1, plz, Dok->Gebiete().Gebgruppe(plz, 1), nach, 0});
        AusgleichAnwenden(*Dok, e);
        // The step closes when control returns to the event loop.
        clsVerlauf::Von(*Dok).Abschliessen();
    }

    int Gebiet(int32_t plz) const { return Dok->Gebiete().Gebgruppe(plz, 1); }

    // The plan in the store's canonical form.
    QByteArray Plantext() const { return Planstand::AusText(DokumentTextInTeilen(*Dok))->Text(Laender()).Ganz(); }
};
