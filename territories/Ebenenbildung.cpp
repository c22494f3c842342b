/*
 * Adds a new top level whose units are postal code regions and places each part of the current top
 * level under one of them, all as one edit. Areas of the chosen countries are counted per part and
 * per region, where a region is a country plus the first `stellen` digits of the postal code. Each
 * part goes to the region that holds most of its areas, and one unit is created for each region
 * used. The first overload only packs its arguments into an EbenenbildungWahl.
 */
#include "territories/Ebenenbildung.h"

#include "document/Modellzugang.h"
#include "document/Programmumgebung.h"
#include "document/clsDokument.h"
#include "map/Grundkarte.h"
#include "map/clsKartenDef.h"
#include "territories/Ebenen.h"
#include "territories/clsGebiete.h"

#include <QCoreApplication>
#include <map>
#include <set>
#include <utility>
#include <vector>

int EbeneAusPLZBereichenAnlegen(clsDokument& dok, int stellen, const QString& name,
                                const std::array<uint32_t, 10>& palette)
{
    EbenenbildungWahl wahl;
    wahl.Stellen = stellen;
    wahl.Name = name;
    wahl.Palette = palette;
    return EbeneAusPLZBereichenAnlegen(dok, wahl);
}

int EbeneAusPLZBereichenAnlegen(clsDokument& dok, const EbenenbildungWahl& wahl)
{
    const int stellen = wahl.Stellen;
    const QString name = wahl.Name.trimmed();
    // A return of 0 means nothing was created: the digit count is bad, the name is empty, no area
    // could be placed, or the level could not be appended. Nothing is changed before
    // EbeneAnhaengen.
    if (stellen < 0 || stellen > 3 || name.isEmpty())
        return 0;
    // An empty Laender selects every country; otherwise a country index counts only when it is in
    // range and has a non-zero flag.
    const auto gewaehlt = [&wahl](int land) {
        return wahl.Laender.empty()
               || (land > 0 && static_cast<size_t>(land) < wahl.Laender.size()
                   && wahl.Laender[static_cast<size_t>(land)] != 0);
    };
    const clsGrundkarte& karte = dok.App().Grundkarte();
    const clsGebiete& gebiete = dok.Gebiete();
    const clsEbenen& ebenen = dok.Ebenen();
    const int oben = ebenen.Anzahl() + 1; // the level whose parts get a parent

    // Areas per part and region; a region is (country, leading digits).
    using Bereich = std::pair<int, QString>;
    std::map<int, std::map<Bereich, int>> flaechen;
    std::set<int> laender;
    for (const Flaeche& f : karte.Flaechen) {
        if (!gewaehlt(f.Landindex))
            continue;
        const int gebiet = gebiete.Gebgruppe(f.PLZNummer(), f.Landindex);
        if (gebiet <= 0)
            continue;
        const int teil = oben == clsEbenen::kGebietsebene ? gebiet : ebenen.EinheitVonGebiet(gebiet, oben);
        if (teil <= 0)
            continue;
        // With stellen 0 the digits are empty and a region is just the country; an area whose
        // postal code is shorter than stellen is left out.
        const QString ziffern = f.PLZ.trimmed().left(stellen);
        if (ziffern.size() < stellen)
            continue;
        ++flaechen[teil][{f.Landindex, ziffern}];
        laender.insert(f.Landindex);
    }
    if (flaechen.empty())
        return 0;

    // Each part under the region with most of its areas (the lower one on a tie).
    std::map<int, Bereich> zuordnung;
    std::set<Bereich> bereiche;
    for (const auto& [teil, zaehlung] : flaechen) {
        auto beste = zaehlung.begin();
        // Strict > keeps the first of equal counts, and the map runs in (country, digits) order.
        // Example: counts of 3 for (1, "12") and 3 for (1, "13") give "12".
        for (auto it = zaehlung.begin(); it != zaehlung.end(); ++it) {
            if (it->second > beste->second)
                beste = it;
        }
        zuordnung[teil] = beste->first;
        bereiche.insert(beste->first);
    }

    clsEbenen& schreiben = Modellzugang(dok).Ebenen();
    if (!schreiben.EbeneAnhaengen(name))
        return 0;
    // After appending, the new level is Anzahl() + 1, one above the former top level oben.
    const int ebene = schreiben.Anzahl() + 1;
    const clsKartenDef& laenderDef = dok.App().KartenDef();
    std::map<Bereich, int> nummer;
    std::vector<int> einheiten;
    size_t farbe = 0;
    for (const Bereich& b : bereiche) {
        // The short country name is prefixed when LandDefault is set and the region lies in
        // another country, or, when there is no default, when the areas come from more than one
        // country.
        const bool vorsatz = wahl.LandDefault > 0 ? b.first != wahl.LandDefault : laender.size() > 1;
        QString text = b.second;
        if (stellen == 0)
            text = laenderDef.BezeichnungLang(b.first);
        else if (vorsatz)
            text = laenderDef.BezeichnungKurz(b.first) + u'-' + b.second;
        // Palette colours are handed out in turn in region order and wrap around after the last
        // one.
        const uint32_t f = wahl.Farbig ? wahl.Palette[farbe++ % wahl.Palette.size()] : wahl.Einzelfarbe;
        const int nr = schreiben.EinheitAnlegen(ebene, text, f, QString(), 0);
        nummer[b] = nr;
        einheiten.push_back(nr);
    }
    std::vector<int> verschoben;
    for (const auto& [teil, b] : zuordnung) {
        if (oben == clsEbenen::kGebietsebene) {
            schreiben.GebietVerschieben(teil, nummer[b]);
            verschoben.push_back(teil);
        } else {
            schreiben.EinheitVerschieben(oben, teil, nummer[b]);
        }
    }
    Aenderung was(QCoreApplication::translate("Ebenen", "Ebene aus PLZ-Bereichen"), Aenderungsart::Ebenen);
    // The level below first when its units got a parent: they are those named.
    if (oben > clsEbenen::kGebietsebene) {
        was.Ebenen = {oben, ebene};
        for (const auto& [teil, b] : zuordnung)
            was.Einheiten.push_back(teil);
    } else {
        was.Ebenen = {ebene};
        was.Einheiten = einheiten;
        was.Gebiete = verschoben;
    }
    dok.Bearbeitet(was);
    return ebene;
}
