/*
 * Derives, and keeps for reuse, what the map needs to draw the levels above the territories: for
 * each level, the deduplicated border segments of its units, one label point per unit and the mean
 * unit size. EbenenbildVon builds a key from the base map state, the postal-code-to-territory
 * table, the levels and the territory label points. It looks that key up among at most four cached
 * pictures under a mutex and builds a new picture only on a miss. The width, colour and font-scale
 * functions are plain arithmetic on the level number.
 */
#include "render/Ebenenzeichnung.h"

#include "document/Programmumgebung.h"
#include "document/clsDokument.h"
#include "map/Grundkarte.h"
#include "territories/Ebenen.h"
#include "territories/Ebenenauswertung.h"
#include "territories/Kantenschluessel.h"
#include "territories/Kartenstand.h"
#include "territories/clsGebiete.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

namespace {

// What a picture of the levels was built from.
struct Ebenenschluessel
{
    Kartenstand Karte;
    std::vector<int16_t> Tabelle;
    clsEbenen Ebenen;
    std::vector<std::tuple<int, int16_t, int16_t>> Bezeichnungen; // territory number, label point

    bool operator==(const Ebenenschluessel& b) const
    {
        // The map state counts as equal when its map, area and point parts match; equal keys share
        // one picture.
        return Karte.Karte == b.Karte.Karte && Karte.Flaechen == b.Karte.Flaechen && Karte.Punkte == b.Karte.Punkte
               && Tabelle == b.Tabelle && Ebenen == b.Ebenen && Bezeichnungen == b.Bezeichnungen;
    }
};

Ebenenschluessel EbenenschluesselVon(const clsDokument& dok)
{
    Ebenenschluessel s;
    s.Karte.Uebernehmen(dok.App().Grundkarte());
    s.Tabelle = dok.Gebiete().Zuordnungstabelle();
    s.Ebenen = dok.Ebenen();
    const clsGebiete& gebiete = dok.Gebiete();
    s.Bezeichnungen.reserve(static_cast<size_t>(gebiete.Count()));
    for (int i = 1; i <= gebiete.Count(); ++i) {
        const clsGebiet* g = gebiete.Item(i);
        s.Bezeichnungen.emplace_back(g->Nr(), g->X(), g->Y());
    }
    return s;
}

std::shared_ptr<const Ebenenbild> EbenenbildBauen(const clsDokument& dok)
{
    const clsGrundkarte& karte = dok.App().Grundkarte();
    const clsGebiete& gebiete = dok.Gebiete();
    const clsEbenen& ebenen = dok.Ebenen();
    // Levels run from 2 to Anzahl+1, level 1 being the territories; each vector gets one slot more
    // so that index oben is valid.
    const int oben = ebenen.Anzahl() + 1;
    auto bild = std::make_shared<Ebenenbild>();
    bild->Grenzen.resize(static_cast<size_t>(oben) + 1);
    bild->Punkte.resize(static_cast<size_t>(oben) + 1);
    bild->Einheitsgroesse.assign(static_cast<size_t>(oben) + 1, 0.0);

    // Borders: the segments of every unit, each edge once.
    const std::vector<Ebenenumriss> umrisse = EbenenUmrisse(karte, gebiete, ebenen, false);
    // Also bounded by umrisse, so when there are fewer outlines than levels, the upper levels stay
    // empty.
    for (int k = 2; k <= oben && static_cast<size_t>(k) < umrisse.size(); ++k) {
        std::vector<Grenzsegment>& ziel = bild->Grenzen[static_cast<size_t>(k)];
        // Not the outline of what has no unit there: its edges towards a
        // unit are that unit's; the rest is the edge of the map.
        for (const auto& [nr, umriss] : umrisse[static_cast<size_t>(k)])
            if (nr != 0)
                ziel.insert(ziel.end(), umriss.Segmente.begin(), umriss.Segmente.end());
        const auto reihe = [](const Grenzsegment& s) { return std::tuple(s.x1, s.y1, s.x2, s.y2); };
        std::sort(ziel.begin(), ziel.end(),
                  [&reihe](const Grenzsegment& a, const Grenzsegment& b) { return reihe(a) < reihe(b); });
        // std::unique removes only adjacent duplicates, hence the sort by coordinates first; an
        // edge listed by both neighbouring units is kept once.
        ziel.erase(std::unique(ziel.begin(), ziel.end()), ziel.end());
    }

    // The area of every territory (shoelace over its areas).
    std::map<int, double> inhalt;
    double gesamt = 0;
    for (int i = 1; i <= karte.AnzahlFlaechen(); ++i) {
        const Flaeche& f = karte.Flaechen[static_cast<size_t>(i)];
        const int g = gebiete.Gebgruppe(f.PLZNummer(), f.Landindex);
        // Areas without a territory (group 0 or below) count neither for a territory nor for the
        // total.
        if (g <= 0)
            continue;
        const size_t n = Eckenzahl(f);
        double a = 0;
        for (size_t e = 0; e < n; ++e) {
            const KartenPunkt p = f.Punkte[e];
            // The last vertex closes back to the first. The shoelace sum is twice the signed area,
            // so abs/2 gives the area whatever the winding; for example, the square
            // (0,0),(2,0),(2,2),(0,2) sums to 8, which is area 4.
            const KartenPunkt q = f.Punkte[e + 1 < n ? e + 1 : 0];
            a += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
        }
        inhalt[g] += std::abs(a) / 2;
        gesamt += std::abs(a) / 2;
    }

    // Label points: per unit the territory label point nearest the
    // area-weighted centre of its territories' label points.
    for (int k = 2; k <= oben; ++k) {
        struct Sammlung
        {
            double Gewicht = 0;
            double X = 0;
            double Y = 0;
            std::vector<const clsGebiet*> Gebiete;
        };
        std::map<int, Sammlung> einheiten;
        for (int i = 1; i <= gebiete.Count(); ++i) {
            const clsGebiet* g = gebiete.Item(i);
            const auto it = inhalt.find(g->Nr());
            // Territories without a positive number, without any area, or with an unset label
            // point (0 on either axis) take no part.
            if (g->Nr() <= 0 || it == inhalt.end() || g->X() == 0 || g->Y() == 0)
                continue;
            const int u = ebenen.EinheitVonGebiet(g->Nr(), k);
            if (u <= 0)
                continue;
            Sammlung& s = einheiten[u];
            // The weight is at least 1, so a territory of zero area still counts.
            const double w = std::max(it->second, 1.0);
            s.Gewicht += w;
            s.X += w * g->X();
            s.Y += w * g->Y();
            s.Gebiete.push_back(g);
        }
        for (const auto& [nr, s] : einheiten) {
            const double cx = s.X / s.Gewicht;
            const double cy = s.Y / s.Gewicht;
            const clsGebiet* bester = nullptr;
            double abstand = 0;
            for (const clsGebiet* g : s.Gebiete) {
                const double d = (g->X() - cx) * (g->X() - cx) + (g->Y() - cy) * (g->Y() - cy);
                // On a tie the first territory wins, as later ones must be strictly nearer; every
                // unit in the map holds at least one territory, so bester is always set.
                if (!bester || d < abstand) {
                    bester = g;
                    abstand = d;
                }
            }
            bild->Punkte[static_cast<size_t>(k)].push_back({nr, bester->X(), bester->Y()});
        }
        if (!einheiten.empty())
            bild->Einheitsgroesse[static_cast<size_t>(k)] = std::sqrt(gesamt / static_cast<double>(einheiten.size()));
    }
    return bild;
}

struct Ebenenspeicher
{
    std::mutex Sperre;
    // The last few pictures (several documents may be drawn in turn).
    std::vector<std::pair<Ebenenschluessel, std::shared_ptr<const Ebenenbild>>> Eintraege;
};

Ebenenspeicher& EbenenSpeicher()
{
    // A function-local static is initialised once, thread-safely, on the first call.
    static Ebenenspeicher speicher;
    return speicher;
}

} // namespace

std::shared_ptr<const Ebenenbild> EbenenbildVon(const clsDokument& dok)
{
    // Without levels no key is built and nothing is cached.
    if (dok.Ebenen().Leer())
        return nullptr;
    Ebenenschluessel schluessel = EbenenschluesselVon(dok);
    Ebenenspeicher& speicher = EbenenSpeicher();
    // Lookup and build both run under the lock, so concurrent callers with the same key build the
    // picture once.
    std::lock_guard<std::mutex> sperre(speicher.Sperre);
    for (auto it = speicher.Eintraege.begin(); it != speicher.Eintraege.end(); ++it) {
        if (it->first == schluessel) {
            // The one used last goes to the front.
            std::rotate(speicher.Eintraege.begin(), it, it + 1);
            return speicher.Eintraege.front().second;
        }
    }
    std::shared_ptr<const Ebenenbild> bild = EbenenbildBauen(dok);
    speicher.Eintraege.insert(speicher.Eintraege.begin(), {std::move(schluessel), bild});
    // The entry used longest ago goes first: at most four pictures are kept.
    if (speicher.Eintraege.size() > 4)
        speicher.Eintraege.pop_back();
    return bild;
}

double EbenenStrichbreite(int ebene, double gebietsbreite, double co)
{
    // For example, territory width 2, level 3 and co 1 give 2 + 1.5 * 2 * 1 = 5 device pixels; co
    // below 1 counts as 1.
    return gebietsbreite + 1.5 * (ebene - 1) * std::max(co, 1.0);
}

uint32_t EbenenFarbe(int ebene, uint32_t gebietsfarbe)
{
    // Each step up takes 30 % off every channel, and from level 5 on the factor is 0 and the
    // colour black. For example, channel 200 at level 3 becomes 200 * 0.4 = 80.
    const double faktor = std::max(0.0, 1.0 - 0.3 * (ebene - 1));
    uint32_t farbe = 0;
    for (int kanal = 0; kanal < 3; ++kanal) {
        const auto wert = static_cast<uint32_t>(std::lround(((gebietsfarbe >> (8 * kanal)) & 0xFF) * faktor));
        farbe |= std::min<uint32_t>(wert, 0xFF) << (8 * kanal);
    }
    return farbe;
}

double EbenenSchriftfaktor(int ebene)
{
    // Level 2 is 1.3 times the territory font size, level 3 is 1.6 times.
    return 1.0 + 0.3 * (ebene - 1);
}
