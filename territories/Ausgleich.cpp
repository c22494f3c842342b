/*
 * Evens out territories, which are groups of postal codes on the map, so that each territory
 * taking part carries about the same amount of a chosen measure, optionally mixed with a second
 * one. The settings are cleaned first. Participation is then read from the assignment table over
 * the nodes of the area graph, one measure value is built per node, and countries or territories
 * without data are found and either kept out or included. The search task gets the mean of the
 * participants as its target. Its outcome becomes rows and a list of code changes, which
 * AusgleichAnwenden writes back into the territory table as one tracked change. A caller-supplied
 * graph is refreshed from the base map on every call and reused.
 */
#include "territories/Ausgleich.h"
#include "document/Modellzugang.h"
#include "core/Sprache.h"

#include "data/clsDaten.h"
#include "document/Programmumgebung.h"
#include "document/clsDokument.h"
#include "flags/clsFahnen.h"
#include "map/Grundkarte.h"
#include "map/PLZSchreibweise.h"
#include "map/clsKartenDef.h"
#include "territories/Ausgleichsintern.h"
#include "territories/Ausgleichsverfahren.h"
#include "territories/Flaechengraph.h"
#include "territories/Gebietsbilanz.h"
#include "territories/clsGebiete.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

// Parallel arrays: the entry at index i of kMasse is the column whose text key is at index i of
// kMassSchluessel, so a new measure must be added to both at the same position.
constexpr int kMasse[] = {kSpalteEinwohner, kSpalteWert, kSpalteAnzahl, kSpalteFlaeche, kSpaltePLZ, kSpalteFahnen};
const char* const kMassSchluessel[] = {"Einwohner", "Wertsumme", "AnzahlWerte", "Flaeche", "PLZ", "Fahnen"};

// Shows whole values, and any value of magnitude 1000 or more, without decimals, and everything
// else with one: 1234.7 gives "1235", 2.0000001 gives "2", 12.34 gives "12.3" in the locale's
// notation.
QString Zahl(double wert)
{
    const QLocale& de = Gebietsschema();
    const bool ganz = std::abs(wert - std::round(wert)) < 1e-6 || std::abs(wert) >= 1000;
    return de.toString(wert, 'f', ganz ? 0 : 1);
}

QString Prozent(double wert, bool vorzeichen)
{
    const QLocale& de = Gebietsschema();
    // The plus sign appears only above 0.05, so a small positive value such as 0.04, which prints
    // as 0.0, gets no "+". Negative values carry the locale's own minus.
    return (vorzeichen && wert > 0.05 ? QStringLiteral("+") : QString()) + de.toString(wert, 'f', 1);
}

// One measure per node of the graph. `vorhanden`, when given, tells per
// node whether it has data for the measure at all (a known number of
// inhabitants, a row of the value file, a flag); area and postal codes
// always do.
std::vector<double> EinMass(const clsDokument& dok, const clsFlaechengraph& graph, int spalte,
                            std::vector<uint8_t>* vorhanden = nullptr)
{
    // Both vectors start at zero, so a node that a case never touches has measure 0 and counts as
    // having no data.
    const size_t k = static_cast<size_t>(graph.Knoten());
    std::vector<double> m(k, 0);
    std::vector<uint8_t> da(k, 0);
    switch (spalte) {
    case kSpalteEinwohner: {
        const clsGrundkarte& karte = dok.App().Grundkarte();
        for (size_t v = 0; v < k; ++v) {
            // A negative inhabitant count means unknown: the node contributes 0 and is flagged as
            // having no data.
            const int32_t einwohner = karte.Einwohner(graph.Land()[v], graph.PLZ()[v]);
            m[v] = std::max<int32_t>(einwohner, 0);
            da[v] = einwohner >= 0;
        }
        break;
    }
    case kSpalteWert:
    case kSpalteAnzahl: {
        const clsDaten& d = dok.Daten();
        // The value list is 1-based. Rows whose code is not a node of the graph are skipped. A
        // later row for the same node overwrites an earlier one rather than adding to it.
        for (int i = 1; i <= d.Count(); ++i) {
            const int v = graph.KnotenVon(d.ListeLand(i), d.ListePLZ(i));
            if (v < 0)
                continue;
            const Datenzelle c = d.Zelle(d.ListeLand(i), d.ListePLZ(i));
            m[static_cast<size_t>(v)] = spalte == kSpalteWert ? c.Wert : static_cast<double>(c.Anzahl);
            da[static_cast<size_t>(v)] = 1;
        }
        break;
    }
    case kSpalteFlaeche:
        // Area is taken from the graph's own per-node square kilometres.
        m = graph.Km2();
        std::fill(da.begin(), da.end(), uint8_t{1});
        break;
    case kSpaltePLZ:
        // Each code weighs 1, so evening out by postal codes balances the number of codes per
        // territory.
        std::fill(m.begin(), m.end(), 1.0);
        std::fill(da.begin(), da.end(), uint8_t{1});
        break;
    case kSpalteFahnen: {
        const clsFahnen& f = dok.Fahnen();
        for (int i = 1; i <= f.Count(); ++i) {
            const int v = graph.KnotenVon(f.Item(i).karteidx, f.Item(i).PLZ);
            if (v < 0)
                continue;
            // Flags add up: a node with three flags gets 3.
            m[static_cast<size_t>(v)] += 1;
            da[static_cast<size_t>(v)] = 1;
        }
        break;
    }
    default:
        // A column that is not a measure gives all zeros, yet every node counts as having data.
        std::fill(da.begin(), da.end(), uint8_t{1});
        break;
    }
    if (vorhanden)
        *vorhanden = std::move(da);
    return m;
}

// Every territory number once, in collection order, with its position.
std::vector<int> Gebietsnummern(const clsGebiete& g)
{
    std::vector<int> nummern;
    // Indexed directly by territory number across the whole int16 range. Numbers of zero or below
    // are skipped, and a repeated number keeps its first position.
    std::vector<bool> gesehen(static_cast<size_t>(INT16_MAX) + 1, false);
    for (int p = 1; p <= g.Count(); ++p) {
        const int nr = g.Item(p)->Nr();
        if (nr > 0 && !gesehen[static_cast<size_t>(nr)]) {
            gesehen[static_cast<size_t>(nr)] = true;
            nummern.push_back(nr);
        }
    }
    return nummern;
}

// Only valid for a vector sorted ascending; callers sort before asking.
bool Enthaelt(const std::vector<int>& sortiert, int wert)
{
    return std::binary_search(sortiert.begin(), sortiert.end(), wert);
}

} // namespace

// ---- settings ---------------------------------------------------------

bool IstAusgleichsmass(int spalte)
{
    return std::find(std::begin(kMasse), std::end(kMasse), spalte) != std::end(kMasse);
}

QString AusgleichsmassSchluessel(int spalte)
{
    // Returns an empty string for a column that is not a measure.
    for (size_t i = 0; i < std::size(kMasse); ++i) {
        if (kMasse[i] == spalte)
            return QLatin1String(kMassSchluessel[i]);
    }
    return {};
}

int AusgleichsmassAusSchluessel(const QString& schluessel)
{
    // Matching ignores surrounding spaces and letter case, so " fahnen " gives kSpalteFahnen.
    // Unknown keys give -1.
    for (size_t i = 0; i < std::size(kMasse); ++i) {
        if (schluessel.trimmed().compare(QLatin1String(kMassSchluessel[i]), Qt::CaseInsensitive) == 0)
            return kMasse[i];
    }
    return -1;
}

// Order matters: Kriterium is fixed first so that Kriterium2 is compared against its final value
// and dropped when it repeats it. Gewicht2 becomes 0 without a second measure or when not finite,
// otherwise it is clamped to 0..100. A tolerance of 150 becomes 100 and a NaN becomes 5. Fest and
// Gesperrt end up sorted and free of duplicates, and Gesperrt keeps only 1..INT16_MAX, so that
// Enthaelt can binary-search it.
void Ausgleichseinstellungen::Bereinigen()
{
    if (!IstAusgleichsmass(Kriterium))
        Kriterium = kSpalteEinwohner;
    if (!IstAusgleichsmass(Kriterium2) || Kriterium2 == Kriterium)
        Kriterium2 = -1;
    Gewicht2 = Kriterium2 < 0 || !std::isfinite(Gewicht2) ? 0 : std::clamp(Gewicht2, 0.0, 100.0);
    Toleranz = std::isfinite(Toleranz) ? std::clamp(Toleranz, 0.0, 100.0) : 5.0;
    Kompaktheit = std::clamp(Kompaktheit, 0, 100);
    std::sort(Fest.begin(), Fest.end());
    Fest.erase(std::unique(Fest.begin(), Fest.end()), Fest.end());
    Gesperrt.erase(std::remove_if(Gesperrt.begin(), Gesperrt.end(), [](int nr) { return nr <= 0 || nr > INT16_MAX; }),
                   Gesperrt.end());
    std::sort(Gesperrt.begin(), Gesperrt.end());
    Gesperrt.erase(std::unique(Gesperrt.begin(), Gesperrt.end()), Gesperrt.end());
}

void AusgleichseinstellungenSetzen(clsDokument& dok, Ausgleichseinstellungen einstellungen)
{
    // Cleaning before the comparison means settings that differ only in values cleaning removes do
    // not count as an edit.
    einstellungen.Bereinigen();
    if (dok.Gebiete().Ausgleich() == einstellungen)
        return;
    Modellzugang(dok).Gebiete().SetAusgleich(einstellungen);
    // Reached only when something changed, so an unchanged setting adds no edit entry.
    dok.Bearbeitet(QCoreApplication::translate("Ausgleich", "Ausgleichseinstellungen"));
}

// ---- shared by both commands ------------------------------------------

QString Ausgleichsmassname(const Ausgleichseinstellungen& e)
{
    // With a second measure at weight 30 the name reads "70 % <first>, 30 % <second>". A weight of
    // 0 leaves the plain first heading.
    QString name = BilanzUeberschrift(e.Kriterium);
    if (e.Kriterium2 >= 0 && e.Gewicht2 > 0) {
        const QLocale& de = Gebietsschema();
        name = QStringLiteral("%1 % %2, %3 % %4")
                   .arg(de.toString(100 - e.Gewicht2, 'f', 0), name, de.toString(e.Gewicht2, 'f', 0),
                        BilanzUeberschrift(e.Kriterium2));
    }
    return name;
}

// Sums only over participating nodes, but mixes the values of all nodes. A total that is zero,
// negative or NaN fails the !(s > 0) test and returns an empty vector with the message in fehler,
// which callers check.
std::vector<double> Ausgleichsmass(const clsDokument& dok, const clsFlaechengraph& graph,
                                   const Ausgleichseinstellungen& e, const std::vector<uint8_t>& beteiligt,
                                   QString& fehler)
{
    std::vector<double> m = EinMass(dok, graph, e.Kriterium);
    auto summe = [&beteiligt](const std::vector<double>& werte) {
        double s = 0;
        for (size_t v = 0; v < werte.size(); ++v)
            s += beteiligt[v] ? werte[v] : 0;
        return s;
    };
    const double s1 = summe(m);
    if (!(s1 > 0)) {
        fehler = QCoreApplication::translate("Ausgleich",
                                             "Für \"%1\" liegen in den beteiligten Gebieten keine Kennzahlen vor.")
                     .arg(BilanzUeberschrift(e.Kriterium));
        return {};
    }
    if (e.Kriterium2 >= 0 && e.Gewicht2 > 0) {
        const std::vector<double> m2 = EinMass(dok, graph, e.Kriterium2);
        const double s2 = summe(m2);
        if (!(s2 > 0)) {
            fehler = QCoreApplication::translate("Ausgleich",
                                                 "Für \"%1\" liegen in den beteiligten Gebieten keine Kennzahlen vor.")
                         .arg(BilanzUeberschrift(e.Kriterium2));
            return {};
        }
        // The second measure in the units of the first, so that the mix
        // keeps the first one's scale.
        const double w = e.Gewicht2 / 100;
        // Example: s1 = 1000 inhabitants, s2 = 50 km², weight 20. A node with 100 inhabitants and
        // 10 km² gets 0.8·100 + 0.2·10·20 = 120. Over the participants the mixed values again sum
        // to 1000.
        for (size_t v = 0; v < m.size(); ++v)
            m[v] = (1 - w) * m[v] + w * m2[v] * (s1 / s2);
    }
    return m;
}

// The adjacency is stored in offset form: the edges of node v lie in [Anfang[v], Anfang[v+1]) of
// Nachbar and Grenze. Only edges between nodes of the same country are kept, and the offsets are
// rebuilt to match. An empty input gives a single offset 0 and no edges.
Nachbarschaft NachbarschaftImLand(const Nachbarschaft& n, const std::vector<int16_t>& land)
{
    Nachbarschaft r;
    const size_t k = n.Anfang.empty() ? 0 : n.Anfang.size() - 1;
    r.Anfang.assign(k + 1, 0);
    r.Nachbar.reserve(n.Nachbar.size());
    r.Grenze.reserve(n.Grenze.size());
    for (size_t v = 0; v < k; ++v) {
        for (int32_t e = n.Anfang[v]; e < n.Anfang[v + 1]; ++e) {
            const int32_t w = n.Nachbar[static_cast<size_t>(e)];
            if (land[static_cast<size_t>(w)] != land[v])
                continue;
            r.Nachbar.push_back(w);
            r.Grenze.push_back(n.Grenze[static_cast<size_t>(e)]);
        }
        r.Anfang[v + 1] = static_cast<int32_t>(r.Nachbar.size());
    }
    return r;
}

Kennzahlluecken KennzahllueckenFinden(const clsDokument& dok, const clsFlaechengraph& graph,
                                      const Ausgleichseinstellungen& e, const std::vector<uint8_t>& beteiligt,
                                      const std::vector<int>& gebiet)
{
    Kennzahlluecken l;
    const size_t k = static_cast<size_t>(graph.Knoten());
    std::vector<int> masse{e.Kriterium};
    if (e.Kriterium2 >= 0 && e.Gewicht2 > 0)
        masse.push_back(e.Kriterium2);
    std::vector<int> laender;
    std::vector<int> gebiete;
    for (int spalte : masse) {
        std::vector<uint8_t> da;
        // The values are discarded; only the per-node presence flags are used.
        EinMass(dok, graph, spalte, &da);
        // Per country and territory: 0 no node taking part, 1 none with data, 2 some with data.
        std::vector<uint8_t> land(static_cast<size_t>(INT16_MAX) + 1, 0);
        std::vector<uint8_t> nr(static_cast<size_t>(INT16_MAX) + 1, 0);
        for (size_t v = 0; v < k; ++v) {
            if (!beteiligt[v])
                continue;
            // Taking the maximum means one node with data lifts its country or territory to 2.
            // Only a country or territory whose every participating node lacks data stays at 1 and
            // is reported.
            const auto stand = static_cast<uint8_t>(da[v] ? 2 : 1);
            // Negative country numbers are counted under country 0.
            uint8_t& l1 = land[static_cast<size_t>(std::max<int16_t>(graph.Land()[v], 0))];
            l1 = std::max(l1, stand);
            if (v < gebiet.size() && gebiet[v] > 0 && gebiet[v] <= INT16_MAX) {
                uint8_t& g1 = nr[static_cast<size_t>(gebiet[v])];
                g1 = std::max(g1, stand);
            }
        }
        for (size_t i = 0; i < land.size(); ++i) {
            if (land[i] == 1)
                laender.push_back(static_cast<int>(i));
            if (nr[i] == 1)
                gebiete.push_back(static_cast<int>(i));
        }
    }
    // Gaps from both measures are merged, then sorted and deduplicated so that Enthaelt can search
    // them later.
    for (std::vector<int>* liste : {&laender, &gebiete}) {
        std::sort(liste->begin(), liste->end());
        liste->erase(std::unique(liste->begin(), liste->end()), liste->end());
    }
    l.Laender = laender;
    l.Gebiete = gebiete;
    if (l.Leer())
        return l;

    QStringList teile;
    const clsKartenDef& def = dok.App().KartenDef();
    for (int land : l.Laender) {
        const QString name = def.BezeichnungLang(land).trimmed();
        // Falls back to the short country name when the long one is blank.
        teile << (name.isEmpty() ? def.BezeichnungKurz(land) : name);
    }
    if (!l.Gebiete.empty()) {
        constexpr size_t kHoechstens = 6;
        QStringList namen;
        // At most six territories are named. With nine, six names are followed by "und 3 weitere".
        for (size_t i = 0; i < l.Gebiete.size() && i < kHoechstens; ++i) {
            const clsGebiet* g = dok.Gebiete().ItemNr(l.Gebiete[i]);
            namen << QStringLiteral("%1 \"%2\"").arg(l.Gebiete[i]).arg(g ? g->Bezeichnung().simplified() : QString());
        }
        if (l.Gebiete.size() > kHoechstens)
            namen << QCoreApplication::translate("Ausgleich", "und %1 weitere").arg(l.Gebiete.size() - kHoechstens);
        teile << (l.Gebiete.size() == 1 ? QCoreApplication::translate("Ausgleich", "Gebiet %1")
                                        : QCoreApplication::translate("Ausgleich", "Gebiete %1"))
                     .arg(namen.join(QStringLiteral(", ")));
    }
    l.Meldung = QCoreApplication::translate("Ausgleich", "Für \"%1\" liegen keine Kennzahlen vor: %2.")
                    .arg(Ausgleichsmassname(e), teile.join(QStringLiteral("; ")));
    return l;
}

QString KennzahllueckenHinweis(const Kennzahlluecken& luecken, bool einbezogen)
{
    // Without gaps there is no hint, so callers can append it unconditionally.
    if (luecken.Leer())
        return {};
    return luecken.Meldung + QLatin1Char(' ')
           + (einbezogen ? QCoreApplication::translate("Ausgleich", "Sie sind trotzdem einbezogen.")
                         : QCoreApplication::translate("Ausgleich",
                                                       "Sie bleiben, wie sie sind, und zählen nicht zum Mittel."));
}

Ausgleichsergebnis ErgebnisBilden(const clsDokument& dok, const Ergebnisgrundlage& g)
{
    Ausgleichsergebnis r;
    r.Aufteilung = g.Aufteilung;
    r.Kriterium = g.Kriterium;
    r.Mittel = g.Mittel;
    r.Toleranz = g.Toleranz;
    r.NeueGebiete = g.NeueGebiete;
    r.EntfernteGebiete = g.EntfernteGebiete;
    const clsFlaechengraph& graph = *g.Graph;
    const size_t k = static_cast<size_t>(graph.Knoten());

    const clsGebiete& gebiete = dok.Gebiete();
    // Rows cover every existing territory number in collection order, followed by new numbers not
    // yet present.
    std::vector<int> nummern = Gebietsnummern(gebiete);
    for (const NeuesGebiet& n : g.NeueGebiete) {
        if (std::find(nummern.begin(), nummern.end(), n.Nr) == nummern.end())
            nummern.push_back(n.Nr);
    }
    std::vector<int32_t> zeileVonNr(static_cast<size_t>(INT16_MAX) + 1, -1);
    for (int nr : nummern) {
        Ausgleichszeile z;
        z.Nr = nr;
        const auto neu = std::find_if(g.NeueGebiete.begin(), g.NeueGebiete.end(),
                                      [nr](const NeuesGebiet& n) { return n.Nr == nr; });
        const bool alt = gebiete.Position(nr) > 0;
        // A new territory takes its text and colour from the result, unless its number still
        // belongs to an existing territory that is not being removed; that row keeps the existing
        // name.
        if (neu != g.NeueGebiete.end() && !(alt && !Enthaelt(g.EntfernteGebiete, nr))) {
            z.Name = neu->Text;
            z.Farbe = neu->Farbe;
            z.Neu = true;
        } else {
            z.Name = gebiete.ItemNr(nr)->Bezeichnung().simplified();
            // Only the low 24 bits of the colour are kept, dropping the top byte.
            z.Farbe = gebiete.ItemNr(nr)->Color() & 0xFFFFFFu;
        }
        z.Entfernt = Enthaelt(g.EntfernteGebiete, nr) && !z.Neu;
        z.Beteiligt = Enthaelt(g.Beteiligt, nr);
        zeileVonNr[static_cast<size_t>(nr)] = static_cast<int32_t>(r.Zeilen.size());
        r.Zeilen.push_back(z);
    }
    // Maps a territory number to its row. Numbers outside 1..INT16_MAX or without a row give
    // nullptr, so nodes of unassigned or non-listed territories are not counted.
    auto zeile = [&](int nr) -> Ausgleichszeile* {
        const int32_t i = nr > 0 && nr <= INT16_MAX ? zeileVonNr[static_cast<size_t>(nr)] : -1;
        return i >= 0 ? &r.Zeilen[static_cast<size_t>(i)] : nullptr;
    };
    for (size_t v = 0; v < k; ++v) {
        const int vorher = g.Vorher[v];
        const int nachher = g.Nachher[v];
        if (Ausgleichszeile* z = zeile(vorher)) {
            z->Vorher += g.Wert[v];
            ++z->PLZVorher;
        }
        if (Ausgleichszeile* z = zeile(nachher)) {
            z->Nachher += g.Wert[v];
            ++z->PLZNachher;
        }
        // A node counts as moved only when its territory differs and the new one is real. A node
        // whose new number is 0 is neither listed nor added to BewegterWert.
        if (vorher != nachher && nachher > 0) {
            r.Wechsel.push_back({graph.Land()[v], graph.PLZ()[v], vorher, nachher, g.Wert[v]});
            r.BewegterWert += g.Wert[v];
        }
    }
    const double band = g.Mittel * g.Toleranz / 100;
    for (Ausgleichszeile& z : r.Zeilen) {
        if (g.Mittel != 0) {
            // Deviations are relative to the absolute mean: with mean 1000 and 1080 after,
            // AbweichungNachher is +8. With a mean of 0 both stay at their defaults.
            z.AbweichungVorher = (z.Vorher - g.Mittel) / std::abs(g.Mittel) * 100;
            z.AbweichungNachher = (z.Nachher - g.Mittel) / std::abs(g.Mittel) * 100;
        }
        if (!z.Beteiligt)
            continue;
        ++r.Beteiligte;
        z.Mittel = g.Mittel;
        // A mean of 1000 at tolerance 5 gives a band of 50, so 1050 is inside. The tiny relative
        // and absolute slack keeps values that land on the edge through rounding inside.
        z.InToleranz = std::abs(z.Nachher - g.Mittel) <= band * (1 + 1e-9) + 1e-9;
        if (!z.InToleranz) {
            // Only territories outside the tolerance get a reason; if several entries share a
            // number, the last one wins.
            for (const auto& [nr, grund] : g.Gruende) {
                if (nr == z.Nr)
                    z.Grund = grund;
            }
        }
        if (z.InToleranz)
            ++r.InnerhalbToleranz;
    }
    r.GrenzeVorher = g.GrenzeVorher;
    r.GrenzeNachher = g.GrenzeNachher;
    return r;
}

std::vector<std::pair<int, QString>> Aussengruende(const clsDokument& dok, const Ausgleichsaufgabe& a,
                                                   const std::vector<int>& nummern)
{
    std::vector<std::pair<int, QString>> gruende;
    // The task's tolerance is a fraction: target 1000 with 0.05 gives an upper limit of 1050.
    const double oben = a.Ziel * (1 + a.Toleranz);
    // Gruende is indexed by territory index, which matches the position in nummern. Entries beyond
    // either length are ignored.
    for (size_t t = 0; t < a.Gruende.size() && t < nummern.size(); ++t) {
        QString text;
        switch (a.Gruende[t]) {
        // Territories without a reason get no entry at all.
        case Aussengrund::Keiner:
            continue;
        case Aussengrund::KeinNachbar:
            text = QCoreApplication::translate("Ausgleich", "es grenzt an kein anderes beteiligtes Gebiet");
            break;
        case Aussengrund::PLZZuGross: {
            const auto v = static_cast<size_t>(a.GrundKnoten[t]);
            text = QCoreApplication::translate("Ausgleich", "die PLZ %1 allein hat schon %2 (obere Grenze %3)")
                       .arg(PLZMitLand(dok.App().Grundkarte(), dok.App().KartenDef(), a.Graph->Land()[v],
                                       a.Graph->PLZ()[v]),
                            Zahl(a.Wert[v]), Zahl(oben));
            break;
        }
        case Aussengrund::FestZuViel:
            text = QCoreApplication::translate(
                       "Ausgleich", "seine PLZ, die sich nicht bewegen dürfen, haben allein schon mehr als die obere "
                                    "Grenze %1")
                       .arg(Zahl(oben));
            break;
        case Aussengrund::KeinTauschMehr:
            text = QCoreApplication::translate(
                "Ausgleich", "kein zusammenhängender Tausch mit einem Nachbargebiet bringt es näher an das Mittel");
            break;
        }
        gruende.emplace_back(nummern[t], text);
    }
    return gruende;
}

QStringList Ausgleichsergebnis::Zusammenfassung() const
{
    // An error or a cancellation replaces the whole summary with that single line.
    if (!Fehler.isEmpty())
        return {Fehler};
    if (Abgebrochen)
        return {QCoreApplication::translate("Ausgleich", "Die Berechnung wurde abgebrochen.")};
    QStringList zeilen;
    const QLocale& de = Gebietsschema();
    // The tolerance is shown without decimals when whole, so 5 shows as ±5 and 2.5 as ±2.5.
    zeilen << QCoreApplication::translate("Ausgleich", "%1 von %2 Gebieten innerhalb der Toleranz von ±%3 %")
                  .arg(InnerhalbToleranz)
                  .arg(Beteiligte)
                  .arg(de.toString(Toleranz, 'f', Toleranz == std::round(Toleranz) ? 0 : 1));
    zeilen << QCoreApplication::translate("Ausgleich", "%1 PLZ verschoben, bewegt: %2 %3")
                  .arg(Wechsel.size())
                  .arg(Zahl(BewegterWert), Kriterium);
    if (!OhneKennzahlen.Leer())
        zeilen << KennzahllueckenHinweis(OhneKennzahlen, OhneKennzahlenEinbezogen);
    zeilen << Hinweise;
    // One extra line per participating territory left outside the tolerance, with its reason when
    // one was found.
    for (const Ausgleichszeile& z : Zeilen) {
        if (z.Beteiligt && !z.InToleranz)
            zeilen << (z.Grund.isEmpty()
                           ? QCoreApplication::translate("Ausgleich",
                                                         "Gebiet %1 \"%2\" bleibt außerhalb: %3 % (Mittel %4)")
                                 .arg(z.Nr)
                                 .arg(z.Name, Prozent(z.AbweichungNachher, true), Zahl(z.Mittel))
                           : QCoreApplication::translate("Ausgleich",
                                                         "Gebiet %1 \"%2\" bleibt außerhalb: %3 % (Mittel %4), denn %5")
                                 .arg(z.Nr)
                                 .arg(z.Name, Prozent(z.AbweichungNachher, true), Zahl(z.Mittel), z.Grund));
    }
    return zeilen;
}

// ---- evening out ------------------------------------------------------

namespace {

// Who takes part in evening out: the chosen territories (all when none is
// chosen) that are not locked and hold codes on the map.
struct Ausgleichsteilnahme
{
    std::vector<int> Vorher;    // territory number per node (0: none)
    std::vector<int> Beteiligt; // numbers in collection order
    std::vector<uint8_t> Dabei; // per node: in a territory taking part
};

// A node takes part when its territory is in Beteiligt and the node is not excluded. It is called
// again whenever Beteiligt shrinks, so that Dabei stays consistent with it.
void DabeiSetzen(Ausgleichsteilnahme& t, const std::vector<uint8_t>& ausgenommen)
{
    std::vector<uint8_t> beteiligt(static_cast<size_t>(INT16_MAX) + 1, 0);
    for (int nr : t.Beteiligt)
        beteiligt[static_cast<size_t>(nr)] = 1;
    t.Dabei.assign(t.Vorher.size(), 0);
    for (size_t v = 0; v < t.Vorher.size(); ++v)
        t.Dabei[v] = t.Vorher[v] > 0 && beteiligt[static_cast<size_t>(t.Vorher[v])] && !ausgenommen[v];
}

// Selection numbers are sorted locally for binary search. Gesperrt is searched too and so must
// come from cleaned settings.
Ausgleichsteilnahme AusgleichTeilnahme(const clsDokument& dok, const clsFlaechengraph& gr,
                                       const Ausgleichseinstellungen& e, const std::vector<int>& auswahl)
{
    const clsGebiete& gebiete = dok.Gebiete();
    const size_t k = static_cast<size_t>(gr.Knoten());
    std::vector<int> gewaehlt = auswahl;
    std::sort(gewaehlt.begin(), gewaehlt.end());
    Ausgleichsteilnahme t;
    t.Vorher.assign(k, 0);
    std::vector<int> codes(static_cast<size_t>(INT16_MAX) + 1, 0);
    for (size_t v = 0; v < k; ++v) {
        t.Vorher[v] = gebiete.Gebgruppe(gr.PLZ()[v], gr.Land()[v]);
        // Codes assigned to non-positive numbers or to numbers missing from the collection count
        // as unassigned (0).
        if (t.Vorher[v] <= 0 || gebiete.Position(t.Vorher[v]) == 0)
            t.Vorher[v] = 0;
        // Index 0 collects the unassigned codes; only positive numbers are later checked.
        ++codes[static_cast<size_t>(t.Vorher[v])];
    }
    for (int nr : Gebietsnummern(gebiete)) {
        // An empty selection means every territory. Locked territories and territories with no
        // node on the map never take part.
        if ((gewaehlt.empty() || Enthaelt(gewaehlt, nr)) && !Enthaelt(e.Gesperrt, nr)
            && codes[static_cast<size_t>(nr)] > 0)
            t.Beteiligt.push_back(nr);
    }
    DabeiSetzen(t, std::vector<uint8_t>(k, 0));
    return t;
}

QString ZuWenigeGebiete(size_t beteiligte)
{
    // Zero territories and a single territory get different messages.
    return beteiligte == 0
               ? QCoreApplication::translate("Ausgleich", "Keine Gebiete zum Ausgleichen vorhanden.")
               : QCoreApplication::translate("Ausgleich", "Zum Ausgleichen werden mindestens zwei Gebiete gebraucht.");
}

} // namespace

Kennzahlluecken AusgleichenOhneKennzahlen(const clsDokument& dok, const Ausgleichseinstellungen& einstellungen,
                                          const std::vector<int>& gebiete, clsFlaechengraph* graph)
{
    Ausgleichseinstellungen e = einstellungen;
    e.Bereinigen();
    clsFlaechengraph eigener;
    // Uses the caller's graph when given, so its refreshed state can be reused, otherwise a local
    // one.
    clsFlaechengraph& gr = graph ? *graph : eigener;
    gr.Aktualisieren(dok.App().Grundkarte());
    const Ausgleichsteilnahme t = AusgleichTeilnahme(dok, gr, e, gebiete);
    // With fewer than two participants the search would not run, so no gaps are reported.
    if (t.Beteiligt.size() < 2)
        return {};
    return KennzahllueckenFinden(dok, gr, e, t.Dabei, t.Vorher);
}

Ausgleichsergebnis GebieteAusgleichenBerechnen(const clsDokument& dok, const Ausgleichseinstellungen& einstellungen,
                                               const std::vector<int>& auswahl,
                                               const Ausgleichsfortschritt& fortschritt, clsFlaechengraph* graph,
                                               bool ohneKennzahlenEinbeziehen)
{
    // Works on a cleaned copy; the caller's settings stay unchanged.
    Ausgleichseinstellungen e = einstellungen;
    e.Bereinigen();
    clsFlaechengraph eigener;
    clsFlaechengraph& gr = graph ? *graph : eigener;
    gr.Aktualisieren(dok.App().Grundkarte());
    const size_t k = static_cast<size_t>(gr.Knoten());

    Ausgleichsteilnahme t = AusgleichTeilnahme(dok, gr, e, auswahl);
    Ausgleichsergebnis leer;
    leer.Kriterium = Ausgleichsmassname(e);
    leer.Toleranz = e.Toleranz;
    if (t.Beteiligt.size() < 2) {
        leer.Fehler = ZuWenigeGebiete(t.Beteiligt.size());
        return leer;
    }
    QString fehler;
    // The first measure is built over all participants, because the gaps are found on that
    // participation.
    std::vector<double> wert = Ausgleichsmass(dok, gr, e, t.Dabei, fehler);
    if (!fehler.isEmpty()) {
        leer.Fehler = fehler;
        return leer;
    }
    // Territories and countries without data would count as empty and draw
    // codes in: they stay as they are and out of the mean unless included.
    const Kennzahlluecken luecken = KennzahllueckenFinden(dok, gr, e, t.Dabei, t.Vorher);
    // When excluded, territories without data leave Beteiligt, and nodes of countries without data
    // leave Dabei even if their territory still takes part. The measure is then rebuilt, since its
    // totals and the second measure's scaling depend on the participating nodes.
    if (!luecken.Leer() && !ohneKennzahlenEinbeziehen) {
        std::erase_if(t.Beteiligt, [&luecken](int nr) { return Enthaelt(luecken.Gebiete, nr); });
        std::vector<uint8_t> ausgenommen(k, 0);
        for (size_t v = 0; v < k; ++v)
            ausgenommen[v] = Enthaelt(luecken.Laender, gr.Land()[v]);
        DabeiSetzen(t, ausgenommen);
        if (t.Beteiligt.size() < 2) {
            leer.Fehler = ZuWenigeGebiete(t.Beteiligt.size()) + QLatin1Char(' ')
                          + KennzahllueckenHinweis(luecken, false);
            return leer;
        }
        wert = Ausgleichsmass(dok, gr, e, t.Dabei, fehler);
        if (!fehler.isEmpty()) {
            leer.Fehler = fehler;
            return leer;
        }
        for (size_t v = 0; v < k; ++v) {
            // Zeroing excluded nodes keeps them out of the before and after totals of the rows.
            if (ausgenommen[v])
                wert[v] = 0;
        }
    }
    const std::vector<int>& vorher = t.Vorher;
    const std::vector<int>& beteiligt = t.Beteiligt;
    const std::vector<uint8_t>& dabei = t.Dabei;
    // Maps each participating number to its index 0..K-1 in collection order, the form the search
    // works with. Other numbers stay -1.
    std::vector<int32_t> index(static_cast<size_t>(INT16_MAX) + 1, -1);
    {
        int32_t i = 0;
        for (int nr : beteiligt)
            index[static_cast<size_t>(nr)] = i++;
    }
    // The sorted copy serves the binary searches in ErgebnisBilden; the unsorted order still maps
    // indices back to numbers.
    std::vector<int> beteiligtSortiert = beteiligt;
    std::sort(beteiligtSortiert.begin(), beteiligtSortiert.end());

    // Codes of two countries are no neighbours unless the settings allow it.
    const Nachbarschaft nachbarn = e.UeberLaendergrenzen ? NachbarschaftBilden(gr)
                                                         : NachbarschaftImLand(NachbarschaftBilden(gr), gr.Land());
    Ausgleichsaufgabe a;
    a.Graph = &gr;
    a.Nachbarn = &nachbarn;
    a.Wert = wert;
    a.K = static_cast<int>(beteiligt.size());
    a.Teil.assign(k, -1);
    a.Fest.assign(k, 0);
    double summe = 0;
    // Nodes not taking part keep Teil -1 and add nothing to the total.
    for (size_t v = 0; v < k; ++v) {
        if (!dabei[v])
            continue;
        a.Teil[v] = index[static_cast<size_t>(vorher[v])];
        summe += wert[v];
    }
    // Fixed codes that are not nodes of the graph are ignored.
    for (const FestePLZ& f : e.Fest) {
        const int v = gr.KnotenVon(f.Land, f.PLZ);
        if (v >= 0)
            a.Fest[static_cast<size_t>(v)] = 1;
    }
    // Example: three territories totalling 9000 give a target of 3000. A tolerance setting of 5
    // becomes 0.05.
    a.Ziel = summe / a.K;
    a.Toleranz = e.Toleranz / 100;
    a.Kompaktheit = e.Kompaktheit;
    a.Fortschritt = fortschritt;
    // Measured before the search, because the search works on a.Teil, which is read afterwards as
    // the new assignment.
    const double grenzeVorher = Schnittlaenge(nachbarn, a.Teil);
    if (!AusgleichSuchen(a)) {
        leer.Abgebrochen = true;
        return leer;
    }

    // The territory index back to numbers.
    std::vector<int> nachher = vorher;
    // Nodes not taking part keep their old number.
    for (size_t v = 0; v < k; ++v) {
        if (a.Teil[v] >= 0)
            nachher[v] = beteiligt[static_cast<size_t>(a.Teil[v])];
    }
    Ergebnisgrundlage grundlage;
    grundlage.Graph = &gr;
    grundlage.Wert = wert;
    grundlage.Vorher = vorher;
    grundlage.Nachher = nachher;
    grundlage.Beteiligt = beteiligtSortiert;
    grundlage.Mittel = a.Ziel;
    grundlage.Toleranz = e.Toleranz;
    grundlage.Kriterium = leer.Kriterium;
    grundlage.GrenzeVorher = grenzeVorher;
    grundlage.GrenzeNachher = Schnittlaenge(nachbarn, a.Teil);
    // Reasons are indexed like the search, so the collection-order list is passed, not the sorted
    // one.
    grundlage.Gruende = Aussengruende(dok, a, beteiligt);
    if (fortschritt.Melden)
        fortschritt.Melden(1000);
    Ausgleichsergebnis r = ErgebnisBilden(dok, grundlage);
    r.OhneKennzahlen = luecken;
    r.OhneKennzahlenEinbezogen = ohneKennzahlenEinbeziehen;
    return r;
}

// ---- applying ---------------------------------------------------------

namespace {

// The range list of the assignment table as it is: one line per run of
// equal territory, so that applying it gives the same table again.
QString GenaueBereiche(const clsGebiete& g)
{
    QString liste;
    const clsKartenDef* laender = g.Umgebung().Laender;
    const std::vector<int16_t>& tabelle = g.Zuordnungstabelle();
    for (int land = 1; land < g.LaenderZeilen(); ++land) {
        const QString kurz = laender ? laender->BezeichnungKurz(land) : QString();
        // Each country row holds 100000 entries, one per code 00000..99999. Country rows start at
        // 1.
        const size_t basis = static_cast<size_t>(land) * 100000;
        int32_t plz = 0;
        while (plz < 100000) {
            const int16_t nr = tabelle[basis + static_cast<size_t>(plz)];
            int32_t bis = plz;
            while (bis + 1 < 100000 && tabelle[basis + static_cast<size_t>(bis) + 1] == nr)
                ++bis;
            // Only runs with a positive number are written. For example, codes 01000..01999 all in
            // territory 12 give "12;01000;01999;<short name>".
            if (nr > 0)
                liste += QStringLiteral("%1;%2;%3;%4\r\n")
                             .arg(nr)
                             .arg(plz, 5, 10, QLatin1Char('0'))
                             .arg(bis, 5, 10, QLatin1Char('0'))
                             .arg(kurz);
            plz = bis + 1;
        }
    }
    return liste;
}

} // namespace

Zuordnungsaenderung AusgleichAnwenden(clsDokument& dok, const Ausgleichsergebnis& ergebnis)
{
    // An invalid result, or one that changes nothing, leaves the document alone and returns an
    // empty change.
    if (!ergebnis.Gueltig()
        || (ergebnis.Wechsel.empty() && ergebnis.NeueGebiete.empty() && ergebnis.EntfernteGebiete.empty()))
        return {};
    clsGebiete& g = Modellzugang(dok).Gebiete();
    // Taken before any write so that the change can be tracked against it afterwards.
    const Zuordnungsstand vorher = ZuordnungsstandNehmen(dok);
    // Codes of removed territories that are not on the map go with them
    // (those on the map all have their new territory in the result).
    const clsGrundkarte& karte = dok.App().Grundkarte();
    // Scans every code of every country, but only when territories are removed. The binary search
    // requires EntfernteGebiete to be sorted.
    for (int land = 1; land < g.LaenderZeilen() && !ergebnis.EntfernteGebiete.empty(); ++land) {
        for (int32_t plz = 0; plz < 100000; ++plz) {
            if (karte.PLZIndex(land, plz) == 0
                && std::binary_search(ergebnis.EntfernteGebiete.begin(), ergebnis.EntfernteGebiete.end(),
                                      int{g.Gebgruppe(plz, land)}))
                g.AddGebgruppen(plz, plz, static_cast<int16_t>(land), 0);
        }
    }
    for (int nr : ergebnis.EntfernteGebiete) {
        // The territory at position 1 is never removed.
        if (const int p = g.Position(nr); p > 1)
            g.Remove(p);
    }
    for (const NeuesGebiet& n : ergebnis.NeueGebiete) {
        // New territories are added only with a valid number that is not already in use.
        if (n.Nr > 0 && n.Nr <= INT16_MAX && g.Position(n.Nr) == 0)
            g.Add(0, 0, static_cast<int16_t>(n.Nr), n.Text, n.Farbe, QString());
    }
    for (const Ausgleichswechsel& w : ergebnis.Wechsel) {
        if (w.Nach > 0 && w.Nach <= INT16_MAX)
            g.AddGebgruppen(w.PLZ, w.PLZ, w.Land, static_cast<int16_t>(w.Nach));
    }
    // Rebuilds the range list from the table as it now stands and takes it back in, so that the
    // entries match the table.
    QString liste = GenaueBereiche(g);
    bool keineMeldungen = false;
    g.EintraegeUebernehmen(liste, QString(), keineMeldungen);
    return ZuordnungNachfuehren(dok, vorher,
                                ergebnis.Aufteilung ? QCoreApplication::translate("Ausgleich", "Gebiete neu aufteilen")
                                                    : QCoreApplication::translate("Ausgleich", "Gebiete ausgleichen"),
                                [&ergebnis](Zuordnungsaenderung& a) {
                                    // When territories are newly divided, the change is marked as
                                    // affecting everything, since labels were added and removed.
                                    if (ergebnis.Aufteilung)
                                        a.Alles = true; // new and removed labels
                                });
}
