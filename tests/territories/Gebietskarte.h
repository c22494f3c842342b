#pragma once
// A small base map written by the program's own writers and read back with
// KarteLaden, with a territory collection on top of it.

#include "application/clsApp.h"
#include "document/Modellzugang.h"
#include "core/Meldungen.h"
#include "document/clsDokument.h"
#include "map/Grundkarte.h"
#include "map/KartenDateien.h"
#include "map/clsKartenDef.h"
#include "support/Testkarte.h"
#include "territories/clsGebiete.h"

#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <utility>

inline void PrintTo(const Grenzsegment& s, std::ostream* os)
{
    *os << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ")";
}

struct Gebietskarte
{
    Testkarte Datei;
    clsGrundkarte Karte;
    clsKartenDef Laender;
    GeskriptetMeldungen Meldung;
    std::unique_ptr<clsGebiete> Gebiete;

    // Writes Datei, reads it back and creates an empty territory collection.
    void Laden()
    {
        Datei.Schreiben();
        ASSERT_TRUE(KarteLaden(Datei.Ordner(), Karte, Laender, Meldung));
        GebietsUmgebung u;
        u.Karte = &Karte;
        u.Laender = &Laender;
        u.LandDefault = 1;
        u.Meldung = &Meldung;
        Gebiete = std::make_unique<clsGebiete>(u, Laender.Count());
    }

    // Gives the PLZ von..bis of a country to territory nr (table and range list).
    void Zuweisen(int32_t von, int32_t bis, int16_t nr, int16_t land = 1)
    {
        clsGebGruppe b;
        b.Von = von;
        b.Bis = bis;
        b.Gruppe = nr;
        b.karteidx = land;
        Gebiete->AddGebietsGruppe(b);
    }

    // An area with any outline; the writer computes its bounding box.
    static Flaeche& Polygon(Testkarte& t, const QString& plz, int16_t land,
                            std::initializer_list<std::pair<int, int>> punkte,
                            const QString& name = QStringLiteral("Ort"))
    {
        Flaeche& f = t.QuadratHinzufuegen(plz, land, 0, 0, 1, name);
        f.Punkte.clear();
        for (const auto& [x, y] : punkte)
            f.Punkte.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
        f.AnzPunkte = static_cast<int16_t>(f.Punkte.size());
        return f;
    }
};

// A program on a test map with a document to balance: Datei is filled by
// the fixture, then Oeffnen writes it with `einwohner` as its inhabitants
// file and opens a document whose only territories are "Gebiet 1" to
// "Gebiet 9" as far as `gebiet(nr)` wants them, with no codes yet.
struct Ausgleichsgrundlage
{
    Testkarte Datei;
    GeskriptetMeldungen Meldung;
    std::unique_ptr<clsApp> App;
    clsDokument* Dok = nullptr;

    template <typename Gewuenscht>
    clsGebiete& Oeffnen(const QByteArray& einwohner, Gewuenscht gebiet)
    {
        Datei.Schreiben();
        Datei.Ueberschreiben(QLatin1String(kEinwohnerDatei), einwohner);
        App = std::make_unique<clsApp>(Datei.Ordner(), Meldung);
        Dok = App->Dokumente().Add(true, QString());
        App->SetActiveDokument(Dok);
        clsGebiete& g = Modellzugang(*Dok).Gebiete();
        g.EchteEntfernen();
        g.AddGebietsGruppe({});
        for (int nr = 1; nr <= 9; ++nr) {
            if (gebiet(nr))
                g.Add(0, 0, static_cast<int16_t>(nr), QStringLiteral("Gebiet %1").arg(nr),
                      0x102030u * static_cast<uint32_t>(nr), {});
        }
        return g;
    }
};
