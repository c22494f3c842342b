/*
 * Evens out measures across the levels above the territories, in two ways.
 * GebieteInEinheitenAusgleichenBerechnen runs the territory evening once per unit of a level, only
 * on the chosen territories under that unit, and merges the partial results through Hinzunehmen
 * and LueckenVereinen. EinheitenAusgleichenBerechnen sums a balance measure per part (territories,
 * or units of the level below), finds through the area graph which parts border each other, then
 * greedily moves single parts between neighbouring units while any unit lies outside the tolerance
 * band. EinheitenAusgleichAnwenden writes such moves into the document's levels and reports them
 * as one edit of kind Ebenen.
 */
#include "territories/Ebenenausgleich.h"

#include "document/clsDokument.h"
#include "territories/Ausgleich.h"
#include "territories/Ebenen.h"
#include "territories/Flaechengraph.h"
#include "territories/Gebietsbilanz.h"
#include "territories/clsGebiete.h"
#include "document/Modellzugang.h"
#include "document/Programmumgebung.h"
#include "map/Grundkarte.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace {

// Territory and country lists become sorted unions without duplicates; a message is appended only
// when it is not already part of the text.
void LueckenVereinen(Kennzahlluecken& ziel, const Kennzahlluecken& dazu)
{
    auto vereinen = [](std::vector<int>& a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        std::sort(a.begin(), a.end());
        a.erase(std::unique(a.begin(), a.end()), a.end());
    };
    vereinen(ziel.Laender, dazu.Laender);
    vereinen(ziel.Gebiete, dazu.Gebiete);
    if (ziel.Meldung.isEmpty())
        ziel.Meldung = dazu.Meldung;
    else if (!dazu.Meldung.isEmpty() && !ziel.Meldung.contains(dazu.Meldung))
        ziel.Meldung += QLatin1Char(' ') + dazu.Meldung;
}

// Takes the rows of the territories that took part in `teil`, its codes
// and counts into `r`.
void Hinzunehmen(Ausgleichsergebnis& r, const Ausgleichsergebnis& teil, bool erstes)
{
    // The first result supplies every row, taking part or not; later ones only replace or add the
    // rows of territories that took part, matched by number.
    if (erstes) {
        r.Zeilen = teil.Zeilen;
    } else {
        for (const Ausgleichszeile& z : teil.Zeilen) {
            if (!z.Beteiligt)
                continue;
            const auto it = std::find_if(r.Zeilen.begin(), r.Zeilen.end(),
                                         [&](const Ausgleichszeile& bisher) { return bisher.Nr == z.Nr; });
            if (it != r.Zeilen.end())
                *it = z;
            else
                r.Zeilen.push_back(z);
        }
    }
    r.Wechsel.insert(r.Wechsel.end(), teil.Wechsel.begin(), teil.Wechsel.end());
    r.Beteiligte += teil.Beteiligte;
    r.InnerhalbToleranz += teil.InnerhalbToleranz;
    r.BewegterWert += teil.BewegterWert;
    r.GrenzeVorher += teil.GrenzeVorher;
    r.GrenzeNachher += teil.GrenzeNachher;
    LueckenVereinen(r.OhneKennzahlen, teil.OhneKennzahlen);
    r.Hinweise << teil.Hinweise;
}

} // namespace

Ausgleichsergebnis GebieteInEinheitenAusgleichenBerechnen(const clsDokument& dok,
                                                          const Ausgleichseinstellungen& einstellungen, int ebene,
                                                          const std::vector<int>& gebiete,
                                                          const Ausgleichsfortschritt& fortschritt,
                                                          clsFlaechengraph* graph, bool ohneKennzahlenEinbeziehen)
{
    const clsEbenen& ebenen = dok.Ebenen();
    const Ebene* stufe = ebenen.EbeneVon(ebene);
    // Without that level, the chosen territories are evened out as one group.
    if (!stufe)
        return GebieteAusgleichenBerechnen(dok, einstellungen, gebiete, fortschritt, graph, ohneKennzahlenEinbeziehen);

    // The territories of every unit, as far as chosen.
    std::vector<std::pair<const Ebeneneinheit*, std::vector<int>>> gruppen;
    for (const Ebeneneinheit& einheit : stufe->Einheiten) {
        std::vector<int> unter = ebenen.GebieteUnter(ebene, einheit.Nr);
        // An empty choice takes every territory under the unit; otherwise only the chosen ones
        // count, and units left with none are skipped.
        if (!gebiete.empty())
            std::erase_if(unter,
                          [&](int nr) { return std::find(gebiete.begin(), gebiete.end(), nr) == gebiete.end(); });
        if (!unter.empty())
            gruppen.emplace_back(&einheit, std::move(unter));
    }

    clsFlaechengraph eigener;
    // One graph object is handed to every per-unit call: the caller's when given, else a local
    // one.
    clsFlaechengraph& gr = graph ? *graph : eigener;
    Ausgleichsergebnis r;
    r.Toleranz = einstellungen.Toleranz;
    r.OhneKennzahlenEinbezogen = ohneKennzahlenEinbeziehen;
    QStringList stehenGeblieben;
    bool erstes = true;
    for (size_t i = 0; i < gruppen.size(); ++i) {
        const auto& [einheit, unter] = gruppen[i];
        Ausgleichsfortschritt teil;
        teil.Abbrechen = fortschritt.Abbrechen;
        if (fortschritt.Melden) {
            const size_t anzahl = gruppen.size();
            // Maps a unit's progress into the whole run: with 4 units, unit index 1 at 500 per
            // mille reports (1000 + 500) / 4 = 375.
            teil.Melden = [&fortschritt, i, anzahl](int promille) {
                fortschritt.Melden(static_cast<int>((i * 1000 + static_cast<size_t>(promille)) / anzahl));
            };
        }
        const Ausgleichsergebnis t = GebieteAusgleichenBerechnen(dok, einstellungen, unter, teil, &gr,
                                                                 ohneKennzahlenEinbeziehen);
        r.Kriterium = t.Kriterium;
        // A cancel in any unit drops every change gathered so far and returns at once.
        if (t.Abgebrochen) {
            r.Abgebrochen = true;
            r.Wechsel.clear();
            return r;
        }
        // A unit whose evening fails keeps its territories as they are and adds a note; the other
        // units go on.
        if (!t.Fehler.isEmpty()) {
            stehenGeblieben << QCoreApplication::translate("Ausgleich", "%1 \"%2\" bleibt, wie es ist: %3")
                                   .arg(stufe->Name, einheit->Name, t.Fehler);
            continue;
        }
        Hinzunehmen(r, t, erstes);
        erstes = false;
    }
    // No unit succeeded: the error names the level and adds the first unit's reason, if there is
    // one.
    if (erstes) {
        r.Fehler = QCoreApplication::translate("Ausgleich",
                                               "Keine Einheit von \"%1\" hat zwei Gebiete zum Ausgleichen.")
                       .arg(stufe->Name);
        if (!stehenGeblieben.isEmpty())
            r.Fehler += QLatin1Char(' ') + stehenGeblieben.first();
        return r;
    }
    // The changes of all units are merged in order of country, then postal code.
    std::sort(r.Wechsel.begin(), r.Wechsel.end(), [](const Ausgleichswechsel& a, const Ausgleichswechsel& b) {
        return std::tie(a.Land, a.PLZ) < std::tie(b.Land, b.PLZ);
    });
    double summe = 0;
    // The mean is taken over the rows that took part, by their values before: with two such rows
    // of 100 and 140 it is 120.
    for (const Ausgleichszeile& z : r.Zeilen) {
        if (z.Beteiligt)
            summe += z.Vorher;
    }
    r.Mittel = r.Beteiligte > 0 ? summe / r.Beteiligte : 0;
    r.Hinweise.prepend(
        QCoreApplication::translate("Ausgleich", "Ausgeglichen innerhalb jeder Einheit von: %1").arg(stufe->Name));
    r.Hinweise << stehenGeblieben;
    return r;
}

// ---- evening out a level above the territories ---------------------------

int Einheitenausgleich::InnerhalbToleranz() const
{
    // Counts the rows whose sum after the moves lies within the band.
    return static_cast<int>(
        std::count_if(Zeilen.begin(), Zeilen.end(), [](const Einheitenzeile& z) { return z.InToleranz; }));
}

namespace {

// The measure of a row; a territory without inhabitant figures counts 0.
double Zeilenmass(const Gebietszeile& z, int spalte)
{
    const double wert = BilanzSortwert(z, spalte);
    // Negative values in the inhabitants column count as 0, so a territory without figures adds
    // nothing to its unit.
    return spalte == kSpalteEinwohner ? std::max(wert, 0.0) : wert;
}

// Pieces of the parts of one unit: parts joined by a common border form one.
int Stuecke(const std::vector<int>& teile, const std::map<int, std::set<int>>& nachbarn)
{
    // Neighbours outside the given parts are not followed; each depth-first walk from an unseen
    // part adds one piece.
    const std::set<int> menge(teile.begin(), teile.end());
    std::set<int> gesehen;
    int stuecke = 0;
    for (int start : teile) {
        if (gesehen.count(start))
            continue;
        ++stuecke;
        std::vector<int> offen{start};
        gesehen.insert(start);
        while (!offen.empty()) {
            const int t = offen.back();
            offen.pop_back();
            const auto it = nachbarn.find(t);
            if (it == nachbarn.end())
                continue;
            for (int n : it->second) {
                if (menge.count(n) && gesehen.insert(n).second)
                    offen.push_back(n);
            }
        }
    }
    return stuecke;
}

} // namespace

Einheitenausgleich EinheitenAusgleichenBerechnen(const clsDokument& dok, int ebene, int spalte, double toleranz)
{
    Einheitenausgleich r;
    r.Ebene = ebene;
    r.Toleranz = toleranz;
    r.Kriterium = BilanzUeberschrift(spalte);
    const clsEbenen& ebenen = dok.Ebenen();
    const Ebene* stufe = ebenen.EbeneVon(ebene);
    if (!stufe) {
        r.Fehler = QCoreApplication::translate("Ausgleich", "Diese Ebene gibt es nicht.");
        return r;
    }
    if (!IstAusgleichsmass(spalte)) {
        r.Fehler =
            QCoreApplication::translate("Ausgleich", "Nach \"%1\" lässt sich nicht ausgleichen.").arg(r.Kriterium);
        return r;
    }
    // Parts are territories when ebene is 2, otherwise units of the level below.
    const int unten = ebene - 1; // the level of the parts that move

    // The measure per part, and its unit.
    clsGebietsbilanz rechner;
    const Gebietsbilanz bilanz = rechner.Berechnen(dok);
    std::map<int, double> wert;
    for (const Gebietszeile& z : bilanz.Zeilen) {
        // Rows are summed per part; a territory with no unit on that level (0) adds to no part.
        const int teil = unten == clsEbenen::kGebietsebene ? z.Nr : ebenen.EinheitVonGebiet(z.Nr, unten);
        if (teil > 0)
            wert[teil] += Zeilenmass(z, spalte);
    }
    std::map<int, int> einheit; // part -> unit of `ebene`
    for (const auto& [teil, w] : wert) {
        // Parts whose chain breaks below ebene get no unit and take part neither in the sums nor
        // in moves.
        const int u = unten == clsEbenen::kGebietsebene ? ebenen.EinheitVonGebiet(teil, ebene)
                                                        : ebenen.EinheitUeber(unten, teil, ebene);
        if (u > 0)
            einheit[teil] = u;
    }

    // Which parts border each other: two neighbouring areas of different parts.
    clsFlaechengraph graph;
    graph.Aktualisieren(dok.App().Grundkarte());
    // Each area node of the graph gets the part its territory falls under, or 0 when it has none.
    std::vector<int> teilVon(static_cast<size_t>(graph.Knoten()), 0);
    for (int v = 0; v < graph.Knoten(); ++v) {
        const int gebiet = dok.Gebiete().Gebgruppe(graph.PLZ()[static_cast<size_t>(v)],
                                                   graph.Land()[static_cast<size_t>(v)]);
        if (gebiet > 0)
            teilVon[static_cast<size_t>(v)] = unten == clsEbenen::kGebietsebene
                                                  ? gebiet
                                                  : ebenen.EinheitVonGebiet(gebiet, unten);
    }
    std::map<int, std::set<int>> nachbarn;
    for (int v = 0; v < graph.Knoten(); ++v) {
        const int a = teilVon[static_cast<size_t>(v)];
        if (a <= 0)
            continue;
        // Anfang[v] up to Anfang[v + 1] bounds v's entries in Nachbar; only a neighbour in a
        // different part makes two parts border each other.
        for (int32_t e = graph.Anfang()[static_cast<size_t>(v)]; e < graph.Anfang()[static_cast<size_t>(v) + 1]; ++e) {
            const int b = teilVon[static_cast<size_t>(graph.Nachbar()[static_cast<size_t>(e)])];
            if (b > 0 && b != a)
                nachbarn[a].insert(b);
        }
    }

    std::map<int, double> summe;
    std::map<int, std::vector<int>> teileVon;
    for (const auto& [teil, u] : einheit) {
        summe[u] += wert[teil];
        teileVon[u].push_back(teil);
    }
    // A single unit, or none, has nothing to trade with.
    if (summe.size() < 2) {
        r.Fehler = QCoreApplication::translate("Ausgleich",
                                               "Zum Ausgleichen werden mindestens zwei Einheiten von \"%1\" "
                                               "mit Gebieten gebraucht.")
                       .arg(stufe->Name);
        return r;
    }
    double gesamt = 0;
    for (const auto& [u, w] : summe)
        gesamt += w;
    // The mean is taken over the units that hold parts: sums 300, 500 and 700 give 500.
    r.Mittel = gesamt / static_cast<double>(summe.size());
    const std::map<int, double> vorher = summe;
    // The tolerance is in percent of the mean: mean 1000 and tolerance 5 give a band of 50; the
    // small factors keep values on the edge inside the band.
    const double band = std::abs(r.Mittel) * toleranz / 100;
    const auto ausserhalb = [&] {
        return std::any_of(summe.begin(), summe.end(),
                           [&](const auto& e) { return std::abs(e.second - r.Mittel) > band * (1 + 1e-9) + 1e-9; });
    };
    const auto quadrat = [&](double w) { return (w - r.Mittel) * (w - r.Mittel); };

    // Caps the number of moves: 10 parts allow at most 48, so the loop ends even when the band is
    // never reached.
    const size_t hoechstens = 4 * einheit.size() + 8;
    while (ausserhalb() && r.Wechsel.size() < hoechstens) {
        // A move must cut the sum of squared deviations by more than this tiny amount, scaled to
        // the mean, so a zero or negative gain is never taken.
        double besteGewinn = 1e-9 * (std::abs(r.Mittel) * std::abs(r.Mittel) + 1);
        Einheitenwechsel beste;
        for (const auto& [teil, von] : einheit) {
            const std::vector<int>& bisher = teileVon[von];
            // Units with a single part give none away, so a unit never loses its last part.
            if (bisher.size() < 2)
                continue;
            const auto nb = nachbarn.find(teil);
            if (nb == nachbarn.end())
                continue;
            std::set<int> ziele;
            for (int n : nb->second) {
                const auto it = einheit.find(n);
                if (it != einheit.end() && it->second != von)
                    ziele.insert(it->second);
            }
            for (int nach : ziele) {
                const double w = wert[teil];
                // Gain of moving w: with mean 100, sums 130 and 70 and w 20, the squares 900 + 900
                // turn into 100 + 100, a gain of 1600.
                const double gewinn = quadrat(summe[von]) + quadrat(summe[nach]) - quadrat(summe[von] - w)
                                      - quadrat(summe[nach] + w);
                if (gewinn <= besteGewinn)
                    continue;
                std::vector<int> ohne = bisher;
                std::erase(ohne, teil);
                // A move that splits the remaining parts of the giving unit into more pieces than
                // before is refused.
                if (Stuecke(ohne, nachbarn) > Stuecke(bisher, nachbarn))
                    continue;
                besteGewinn = gewinn;
                beste = {teil, von, nach};
            }
        }
        // No improving move is left: the loop stops even when units remain outside the band.
        if (beste.Teil == 0)
            break;
        const double w = wert[beste.Teil];
        // Sums, part lists and the part's unit are updated together, so the next round sees the
        // new state.
        summe[beste.Von] -= w;
        summe[beste.Nach] += w;
        std::erase(teileVon[beste.Von], beste.Teil);
        teileVon[beste.Nach].push_back(beste.Teil);
        einheit[beste.Teil] = beste.Nach;
        r.Wechsel.push_back(beste);
    }

    // Rows follow the level's unit order; units without parts get no row.
    for (const Ebeneneinheit& u : stufe->Einheiten) {
        const auto it = summe.find(u.Nr);
        if (it == summe.end())
            continue;
        Einheitenzeile z;
        z.Nr = u.Nr;
        z.Name = u.Name;
        z.Vorher = vorher.at(u.Nr);
        z.Nachher = it->second;
        // Deviation in percent of the mean's magnitude, or 0 when the mean is 0.
        z.AbweichungNachher = r.Mittel != 0 ? (z.Nachher - r.Mittel) / std::abs(r.Mittel) * 100 : 0;
        z.InToleranz = std::abs(z.Nachher - r.Mittel) <= band * (1 + 1e-9) + 1e-9;
        r.Zeilen.push_back(z);
    }
    return r;
}

bool EinheitenAusgleichAnwenden(clsDokument& dok, const Einheitenausgleich& ergebnis)
{
    // Refused with false for an invalid result, one without moves, or a level that no longer
    // exists.
    if (!ergebnis.Gueltig() || ergebnis.Wechsel.empty() || !dok.Ebenen().EbeneVon(ergebnis.Ebene))
        return false;
    clsEbenen& ebenen = Modellzugang(dok).Ebenen();
    const int unten = ergebnis.Ebene - 1;
    std::set<int> teile;
    for (const Einheitenwechsel& w : ergebnis.Wechsel) {
        // A territory move sets the territory's level-2 parent; a unit move sets the parent of a
        // unit of the level below.
        if (unten == clsEbenen::kGebietsebene)
            ebenen.GebietVerschieben(w.Teil, w.Nach);
        else
            ebenen.EinheitVerschieben(unten, w.Teil, w.Nach);
        teile.insert(w.Teil);
    }
    Aenderung was(QCoreApplication::translate("Ausgleich", "Einheiten ausgleichen"), Aenderungsart::Ebenen);
    // As moving them one by one reports: the territories and the units
    // that lost or gained one, or the units moved.
    if (unten == clsEbenen::kGebietsebene) {
        std::set<int> einheiten;
        for (const Einheitenwechsel& w : ergebnis.Wechsel)
            einheiten.insert({w.Von, w.Nach});
        was.Ebenen = {ergebnis.Ebene};
        was.Einheiten.assign(einheiten.begin(), einheiten.end());
        was.Gebiete.assign(teile.begin(), teile.end());
    } else {
        was.Ebenen = {unten};
        was.Einheiten.assign(teile.begin(), teile.end());
    }
    // One edit is reported for all moves, after every parent has been set.
    dok.Bearbeitet(was);
    return true;
}
