#pragma once
// The main window on a plan of the throwaway test server: the grid map's
// document (20 x 10 codes 10000..10199, code = 10000 + 20 * row + column)
// with four territories, one per quarter of the grid (1 "Nordwest", 2
// "Nordost", 3 "Südwest", 4 "Südost"), uploaded by "Anna"; and "Bernd", a
// second planner with a program of his own on the same base map and plan.
// The picture tool uses it too.

#include "Fensterumgebung.h"

#include "files/clsVerlauf.h"
#include "store/Plansitzung.h"
#include "support/Testserver.h"
#include "territories/Ausgleich.h"
#include "territories/clsGebiete.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <memory>

struct Planfenster : Fensterumgebung
{
    GeskriptetMeldungen MeldungBernd;
    std::unique_ptr<clsApp> AppBernd;
    clsDokument* DokBernd = nullptr;
    // Why the plan could not be set up; empty when it is.
    QString Fehler;

    explicit Planfenster(const QString& plan)
    {
        clsGebiete& g = Modellzugang(Dok()).Gebiete();
        g.EchteEntfernen();
        g.AddGebietsGruppe({});
        const char* namen[] = {"Nordwest", "Nordost", "Südwest", "Südost"};
        const uint32_t farben[] = {0x5B9BD5, 0x70AD47, 0xFFC000, 0xED7D31};
        for (int nr = 1; nr <= 4; ++nr)
            g.Add(0, 0, static_cast<int16_t>(nr), QString::fromUtf8(namen[nr - 1]), farben[nr - 1], {});
        for (int zeile = 0; zeile < 10; ++zeile) {
            for (int haelfte = 0; haelfte < 2; ++haelfte) {
                const int nr = (zeile < 5 ? 1 : 3) + haelfte;
                const int32_t von = 10000 + 20 * zeile + 10 * haelfte;
                g.AddGebietsGruppe({von, von + 9, static_cast<int16_t>(nr), 1});
            }
        }
        Modellzugang(Dok()).ZuordnungNeuBerechnen();
        clsVerlauf::Von(Dok()).Leeren();
        const QString adresse = Testserver::Instanz().Planadresse(plan);
        if (!Plansitzung::Hochladen(Dok(), adresse, QStringLiteral("Anna"), Meldung)) {
            Fehler = Meldung.Texte.join(QLatin1Char('\n'));
            return;
        }
        AppBernd = std::make_unique<clsApp>(Datei.Ordner(), MeldungBernd);
        AppBernd->KarteLadenWennNoetig();
        DokBernd = Plansitzung::Oeffnen(*AppBernd, adresse, QStringLiteral("Bernd"), MeldungBernd);
        if (!DokBernd)
            Fehler = MeldungBernd.Texte.join(QLatin1Char('\n'));
        F->Neuzeichnen();
        F->MenuesAktualisieren();
    }

    // Gives code plz to territory nach, as evening out does: one edit, sent
    // to the store at once.
    static void Verschieben(clsDokument& dok, int32_t plz, int nach)
    {
        Ausgleichsergebnis e;
        e.Wechsel.push_back({1, plz, dok.Gebiete().Gebgruppe(plz, 1), nach, 0});
        AusgleichAnwenden(dok, e);
        clsVerlauf::Von(dok).Abschliessen();
    }
};
