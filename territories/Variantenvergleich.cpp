/*
 * Compares two plans in two stages. CodesLesen merges map areas, values and flags into m_codes,
 * one entry per (country, postal code) in ascending order, each carrying its area, inhabitants,
 * value, count and flags. Rechnen looks up each code's territory in plans A and B. On every level
 * it adds the code's figures to A's row as "before" and to B's row as "after", and records a move
 * when the two rows differ. Vergleichsebene builds and caches those rows per level, and
 * ToleranzBestimmen then marks the balancing band on the territory level. Berechnen runs both
 * stages; Nachfuehren reruns only Rechnen on the codes already read.
 */
#include "territories/Variantenvergleich.h"

#include "data/clsDaten.h"
#include "document/Programmumgebung.h"
#include "document/clsDokument.h"
#include "flags/clsFahnen.h"
#include "map/Grundkarte.h"
#include "map/Kartenprojektion.h"
#include "territories/Gebietsbilanz.h"
#include "territories/Kantenschluessel.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The per-plan row cache has one slot for each non-negative int16_t territory number.
constexpr int kVergleichNummern = INT16_MAX + 1;

int64_t VergleichsSchluessel(int land, int32_t plz)
{
    // Orders codes by country and then by postal code. For example, country 3 with code 1234 gives
    // 301234, and CodesLesen recovers the pair by dividing by and taking the remainder of 100000.
    return static_cast<int64_t>(land) * 100000 + plz;
}

// Codes that are not on the map add only value, count and flags. Inhabitants start at -1 (unknown)
// and the first known figure replaces that: -1, then 500, gives 500, and a further 200 gives 700.
// A negative figure leaves the sum as it is.
void KennzahlenAddieren(Plankennzahlen& z, bool aufKarte, double km2, int64_t einwohner, double wert, int64_t anzahl,
                        int fahnen)
{
    if (aufKarte) {
        ++z.PLZ;
        z.FlaecheKm2 += km2;
        if (einwohner >= 0)
            z.Einwohner = std::max<int64_t>(z.Einwohner, 0) + einwohner;
    }
    z.Wert += wert;
    z.Anzahl += anzahl;
    z.Fahnen += fahnen;
}

// The rows of one level and, per territory number, the row its codes count
// in, for one plan (filled as the codes ask).
class Vergleichsebene
{
public:
    // An entry of -1 in either cache means that territory number has not been looked up yet.
    Vergleichsebene(Ebenenvergleich& ebene, const Planbezug& a, const Planbezug& b)
        : m_ebene(ebene)
        , m_a(a)
        , m_b(b)
        , m_zeileA(static_cast<size_t>(kVergleichNummern), -1)
        , m_zeileB(static_cast<size_t>(kVergleichNummern), -1)
    {
    }

    // Rows for every territory or unit of both plans, with names.
    void ZeilenAnlegen()
    {
        const int k = m_ebene.Ebene;
        if (k == clsEbenen::kGebietsebene) {
            // Plan B is entered before plan A, so Eintragen keeps B's name and colour. A then
            // fills NameVorher, and also Name and Farbe only for numbers that B lacks. The mask
            // keeps the low 24 colour bits.
            for (const clsGebiet* g : m_b.Gebiete)
                Eintragen(g->Nr(), g->Bezeichnung().simplified(), g->Color() & 0xFFFFFFu, false);
            for (const clsGebiet* g : m_a.Gebiete)
                Eintragen(g->Nr(), g->Bezeichnung().simplified(), g->Color() & 0xFFFFFFu, true);
            return;
        }
        // A level that one plan lacks adds no rows from that plan.
        if (const Ebene* e = m_b.Ebenen->EbeneVon(k)) {
            for (const Ebeneneinheit& u : e->Einheiten)
                Eintragen(u.Nr, u.Name, u.Farbe, false);
        }
        if (const Ebene* e = m_a.Ebenen->EbeneVon(k)) {
            for (const Ebeneneinheit& u : e->Einheiten)
                Eintragen(u.Nr, u.Name, u.Farbe, true);
        }
    }

    // The row of a code of territory gebiet in plan A (inA) or B.
    size_t Zeile(int gebiet, bool inA)
    {
        std::vector<int32_t>& zwischen = inA ? m_zeileA : m_zeileB;
        int32_t& r = zwischen[static_cast<size_t>(std::clamp(gebiet, 0, kVergleichNummern - 1))];
        if (r < 0) {
            const Planbezug& plan = inA ? m_a : m_b;
            // Above level 1, the territory is mapped to its unit in that same plan. One territory
            // can therefore fall into different units in A and B, which is why each plan has its
            // own cache.
            const int nr = m_ebene.Ebene == clsEbenen::kGebietsebene
                               ? gebiet
                               : plan.Ebenen->EinheitVonGebiet(gebiet, m_ebene.Ebene);
            // A number that has no row yet, such as 0 or a territory missing from the plan's list,
            // gets a new row with no name.
            r = static_cast<int32_t>(ZeileVon(nr));
        }
        return static_cast<size_t>(r);
    }

    std::vector<Vergleichszeile>& Zeilen() { return m_zeilen; }
    std::vector<PLZWechsel>& Wechsel() { return m_ebene.Wechsel; }

    // The rows sorted by number into the level; row 0 only when a move
    // touches it.
    void Abschliessen()
    {
        bool nullBewegt = false;
        for (const PLZWechsel& w : m_ebene.Wechsel)
            nullBewegt = nullBewegt || w.Von == 0 || w.Nach == 0;
        // The rows are moved out of m_zeilen, so Abschliessen may run only once. Rows with a
        // number other than 0 stay even when they are empty.
        m_ebene.Zeilen.clear();
        m_ebene.Zeilen.reserve(m_zeilen.size());
        for (Vergleichszeile& z : m_zeilen) {
            if (z.Nr != 0 || nullBewegt)
                m_ebene.Zeilen.push_back(std::move(z));
        }
        // Ebenenvergleich::Zeile relies on this order for its binary search.
        std::sort(m_ebene.Zeilen.begin(), m_ebene.Zeilen.end(),
                  [](const Vergleichszeile& x, const Vergleichszeile& y) { return x.Nr < y.Nr; });
    }

private:
    size_t ZeileVon(int nr)
    {
        // m_nummern maps a number to its row index. Rows are only ever appended, so stored indices
        // stay valid.
        const auto it = m_nummern.find(nr);
        if (it != m_nummern.end())
            return it->second;
        Vergleichszeile z;
        z.Nr = nr;
        if (nr == 0) {
            // Row 0 gets a fixed name with NameVorher equal to it, so it never counts as renamed.
            z.Name = m_ebene.Ebene == clsEbenen::kGebietsebene
                         ? QCoreApplication::translate("Variantenvergleich", "ohne Gebiet")
                         : clsEbenen::OhneZuordnung();
            z.NameVorher = z.Name;
        }
        m_zeilen.push_back(std::move(z));
        m_nummern.emplace(nr, m_zeilen.size() - 1);
        return m_zeilen.size() - 1;
    }

    void Eintragen(int nr, const QString& name, uint32_t farbe, bool inA)
    {
        Vergleichszeile& z = m_zeilen[ZeileVon(nr)];
        if (inA) {
            z.InA = true;
            z.NameVorher = name;
            if (!z.InB) {
                z.Name = name;
                z.Farbe = farbe;
            }
        } else {
            z.InB = true;
            z.Name = name;
            z.Farbe = farbe;
        }
    }

    Ebenenvergleich& m_ebene;
    const Planbezug& m_a;
    const Planbezug& m_b;
    std::vector<int32_t> m_zeileA;
    std::vector<int32_t> m_zeileB;
    std::vector<Vergleichszeile> m_zeilen;
    std::map<int, size_t> m_nummern;
};

// Taking part, the band around the mean and who lies within it, for one side.
void ToleranzBestimmen(std::vector<Vergleichszeile>& zeilen, const Ausgleichseinstellungen& e, bool vorher,
                       int& beteiligt, int& innerhalb)
{
    beteiligt = 0;
    innerhalb = 0;
    double summe = 0;
    for (Vergleichszeile& z : zeilen) {
        const Plankennzahlen& k = vorher ? z.Vorher : z.Nachher;
        // A territory takes part only if its number is above 0, it exists in that plan, it holds
        // at least one code on the map, and it is not locked. The binary search requires Gesperrt
        // to be sorted in ascending order.
        const bool teil = z.Nr > 0 && (vorher ? z.InA : z.InB) && k.PLZ > 0
                          && !std::binary_search(e.Gesperrt.begin(), e.Gesperrt.end(), z.Nr);
        (vorher ? z.BeteiligtVorher : z.BeteiligtNachher) = teil;
        (vorher ? z.InToleranzVorher : z.InToleranzNachher) = false;
        if (teil) {
            ++beteiligt;
            summe += k.Mass(e.Kriterium);
        }
    }
    // With no territory taking part, every tolerance flag stays false.
    if (beteiligt == 0)
        return;
    const double mittel = summe / beteiligt;
    // For example, a mean of 1000 with a tolerance of 5 gives a band of 50, so measures from 950
    // to 1050 lie within it. Using abs keeps the band from being negative.
    const double band = std::abs(mittel) * e.Toleranz / 100;
    for (Vergleichszeile& z : zeilen) {
        if (!(vorher ? z.BeteiligtVorher : z.BeteiligtNachher))
            continue;
        const double x = (vorher ? z.Vorher : z.Nachher).Mass(e.Kriterium);
        // The tiny relative and absolute slack keeps a value that lies exactly on the edge from
        // falling outside through rounding.
        const bool drin = std::abs(x - mittel) <= band * (1 + 1e-9) + 1e-9;
        (vorher ? z.InToleranzVorher : z.InToleranzNachher) = drin;
        innerhalb += drin ? 1 : 0;
    }
}

} // namespace

Planbezug Planbezug::Von(const Gebietsplan& plan)
{
    Planbezug p;
    // The pointers point into plan.Gebiete, so that vector must neither change nor go away while
    // this reference is in use.
    for (const clsGebiet& g : plan.Gebiete)
        p.Gebiete.push_back(&g);
    p.Tabelle = &plan.Tabelle;
    p.Zeilen = plan.Zeilen;
    p.Ebenen = &plan.Ebenen;
    return p;
}

Planbezug Planbezug::Von(const clsGebiete& gebiete, const clsEbenen& ebenen)
{
    Planbezug p;
    // Item 1 is left out; the items from 2 onward are taken.
    for (int i = 2; i <= gebiete.Count(); ++i)
        p.Gebiete.push_back(gebiete.Item(i));
    p.Tabelle = &gebiete.Zuordnungstabelle();
    p.Zeilen = gebiete.LaenderZeilen();
    p.Ebenen = &ebenen;
    return p;
}

Planbezug AktuellerPlan(const clsDokument& dok)
{
    return Planbezug::Von(dok.Gebiete(), dok.Ebenen());
}

Planbezug VariantenPlan(const clsDokument& dok, int nr)
{
    // The current variant has no stored plan, so its live plan is used instead.
    if (nr == dok.Varianten().Aktuelle())
        return AktuellerPlan(dok);
    if (const Gebietsplan* plan = dok.Varianten().Plan(nr))
        return Planbezug::Von(*plan);
    // Both pointers stay null, so Gueltig() is false and Rechnen returns a result with only an
    // empty territory level.
    return {};
}

double Plankennzahlen::Mass(int spalte) const
{
    switch (spalte) {
    case kSpaltePLZ:
        return PLZ;
    case kSpalteFlaeche:
        return FlaecheKm2;
    case kSpalteEinwohner:
        return static_cast<double>(std::max<int64_t>(Einwohner, 0));
    case kSpalteWert:
        return Wert;
    case kSpalteAnzahl:
        return static_cast<double>(Anzahl);
    case kSpalteFahnen:
        return Fahnen;
    default:
        return 0;
    }
}

const Vergleichszeile* Ebenenvergleich::Zeile(int nr) const
{
    // Zeilen is sorted by number, so lower_bound finds nr or reports that it is absent.
    const auto it = std::lower_bound(Zeilen.begin(), Zeilen.end(), nr,
                                     [](const Vergleichszeile& z, int n) { return z.Nr < n; });
    return it != Zeilen.end() && it->Nr == nr ? &*it : nullptr;
}

std::vector<PLZWechsel> Ebenenvergleich::Gewonnen(int nr) const
{
    std::vector<PLZWechsel> liste;
    // A plain scan that keeps the order of Wechsel, which is ascending by country and code.
    for (const PLZWechsel& w : Wechsel) {
        if (w.Nach == nr)
            liste.push_back(w);
    }
    return liste;
}

std::vector<PLZWechsel> Ebenenvergleich::Verloren(int nr) const
{
    std::vector<PLZWechsel> liste;
    for (const PLZWechsel& w : Wechsel) {
        if (w.Von == nr)
            liste.push_back(w);
    }
    return liste;
}

bool Variantenvergleich::Gleich() const
{
    for (const Ebenenvergleich& e : Ebenen) {
        if (!e.Wechsel.empty() || e.Name != e.NameVorher)
            return false;
        for (const Vergleichszeile& z : e.Zeilen) {
            // Row 0 stands for codes without a territory and belongs to neither plan, so it is
            // skipped.
            if (z.Nr != 0 && (z.InA != z.InB || z.Name != z.NameVorher))
                return false;
        }
    }
    return true;
}

void clsVariantenvergleich::CodesLesen(const clsGrundkarte& karte, const clsDaten& daten, const clsFahnen& fahnen)
{
    // Every code of the map, of the values and of the flags, once.
    struct Beitrag
    {
        int64_t Schluessel;
        int32_t Flaeche; // area index, 0 for a value or flag
    };
    std::vector<Beitrag> beitraege;
    const int n = karte.AnzahlFlaechen();
    beitraege.reserve(static_cast<size_t>(n + daten.Count() + fahnen.Count()));
    for (int i = 1; i <= n; ++i) {
        const Flaeche& f = karte.Flaechen[static_cast<size_t>(i)];
        const int32_t plz = f.PLZNummer();
        // Areas with a code outside 0..99999, or with a negative country, contribute nothing.
        if (plz >= 0 && plz <= 99999 && f.Landindex >= 0)
            beitraege.push_back({VergleichsSchluessel(f.Landindex, plz), i});
    }
    for (int i = 1; i <= daten.Count(); ++i)
        beitraege.push_back({VergleichsSchluessel(daten.ListeLand(i), daten.ListePLZ(i)), 0});
    for (int i = 1; i <= fahnen.Count(); ++i)
        beitraege.push_back({VergleichsSchluessel(fahnen.Item(i).karteidx, fahnen.Item(i).PLZ), 0});
    // Within one key, the entries for values and flags (area 0) sort first, followed by the areas
    // in index order.
    std::sort(beitraege.begin(), beitraege.end(), [](const Beitrag& a, const Beitrag& b) {
        return a.Schluessel != b.Schluessel ? a.Schluessel < b.Schluessel : a.Flaeche < b.Flaeche;
    });

    m_codes.clear();
    const double proKm2 = kKartenEinheitenProKm * kKartenEinheitenProKm;
    for (const Beitrag& b : beitraege) {
        // A new key starts a new Code, and its value and count are read once from the data cell.
        if (m_codes.empty() || VergleichsSchluessel(m_codes.back().Land, m_codes.back().PLZ) != b.Schluessel) {
            Code c;
            c.Land = static_cast<int16_t>(b.Schluessel / 100000);
            c.PLZ = static_cast<int32_t>(b.Schluessel % 100000);
            const Datenzelle z = daten.Zelle(c.Land, c.PLZ);
            c.Wert = z.Wert;
            c.Anzahl = z.Anzahl;
            m_codes.push_back(c);
        }
        Code& c = m_codes.back();
        // Value and flag entries only make sure the code exists; flags are counted below.
        if (b.Flaeche == 0)
            continue;
        // Inhabitants are read once per code, even when several areas carry the same code; the
        // areas' sizes are summed.
        if (!c.AufKarte) {
            c.AufKarte = true;
            c.Einwohner = karte.Einwohner(c.Land, c.PLZ);
        }
        const Flaeche& f = karte.Flaechen[static_cast<size_t>(b.Flaeche)];
        const size_t e = Eckenzahl(f);
        // Shoelace sum: the square (0,0), (10,0), (10,10), (0,10) gives 200, which is twice its
        // area of 100 square map units. Taking abs makes the direction of the outline irrelevant,
        // and the last point wraps around to the first.
        double doppelt = 0; // shoelace, as the balance measures an area
        for (size_t k = 0; k < e; ++k) {
            const KartenPunkt p = f.Punkte[k];
            const KartenPunkt q = f.Punkte[k + 1 < e ? k + 1 : 0];
            doppelt += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
        }
        c.Km2 += std::abs(doppelt) / 2 / proKm2;
    }
    for (int i = 1; i <= fahnen.Count(); ++i) {
        // Every flag's key was added to the list above, so lower_bound lands on that flag's own
        // code.
        const Fahne& f = fahnen.Item(i);
        const int64_t s = VergleichsSchluessel(f.karteidx, f.PLZ);
        const auto it = std::lower_bound(m_codes.begin(), m_codes.end(), s, [](const Code& c, int64_t x) {
            return VergleichsSchluessel(c.Land, c.PLZ) < x;
        });
        if (it != m_codes.end())
            ++it->Fahnen;
    }
    m_gelesen = true;
}

void clsVariantenvergleich::Rechnen(const Planbezug& a, const Planbezug& b)
{
    Variantenvergleich v;
    // On an invalid plan the result still holds one empty level, so Gebiete() can call front()
    // safely.
    if (!a.Gueltig() || !b.Gueltig()) {
        v.Ebenen.resize(1);
        m_ergebnis = std::move(v);
        return;
    }
    // The number of levels is the larger level count of the two plans, plus one for the territory
    // level.
    const int oben = std::max(a.Ebenen->Anzahl(), b.Ebenen->Anzahl()) + 1;
    v.Ebenen.resize(static_cast<size_t>(oben));
    // v.Ebenen is sized before each Vergleichsebene takes a reference to its entry, and it must
    // not grow afterwards.
    std::vector<Vergleichsebene> ebenen;
    ebenen.reserve(static_cast<size_t>(oben));
    for (int k = 1; k <= oben; ++k) {
        Ebenenvergleich& e = v.Ebenen[static_cast<size_t>(k - 1)];
        e.Ebene = k;
        if (k == clsEbenen::kGebietsebene) {
            e.Name = QCoreApplication::translate("Variantenvergleich", "Gebiet");
            e.NameVorher = e.Name;
        } else {
            const Ebene* alt = a.Ebenen->EbeneVon(k);
            const Ebene* neu = b.Ebenen->EbeneVon(k);
            e.NameVorher = alt ? alt->Name : QString();
            // When B lacks the level, its name falls back to A's name.
            e.Name = neu ? neu->Name : e.NameVorher;
        }
        ebenen.emplace_back(e, a, b);
        ebenen.back().ZeilenAnlegen();
    }

    // m_codes is in ascending order, so each level's Wechsel list comes out ascending by country
    // and code.
    for (const Code& c : m_codes) {
        const int ga = a.Gebiet(c.Land, c.PLZ);
        const int gb = b.Gebiet(c.Land, c.PLZ);
        for (Vergleichsebene& ebene : ebenen) {
            const size_t ra = ebene.Zeile(ga, true);
            const size_t rb = ebene.Zeile(gb, false);
            Vergleichszeile& za = ebene.Zeilen()[ra];
            // If both plans put the code in the same row, that row receives the figures as both
            // "before" and "after".
            KennzahlenAddieren(za.Vorher, c.AufKarte, c.Km2, c.Einwohner, c.Wert, c.Anzahl, c.Fahnen);
            Vergleichszeile& zb = ebene.Zeilen()[rb];
            KennzahlenAddieren(zb.Nachher, c.AufKarte, c.Km2, c.Einwohner, c.Wert, c.Anzahl, c.Fahnen);
            // A move carries inhabitants only for codes on the map; otherwise it records -1.
            if (za.Nr != zb.Nr)
                ebene.Wechsel().push_back(
                    {c.Land, c.PLZ, za.Nr, zb.Nr, c.Wert, c.Anzahl, c.AufKarte ? c.Einwohner : -1});
        }
    }
    for (Vergleichsebene& ebene : ebenen)
        ebene.Abschliessen();

    Vergleichszusammenfassung& s = v.Summe;
    s.Mass = m_einstellungen.Kriterium;
    s.Toleranz = m_einstellungen.Toleranz;
    // The summary counts only the moves on the territory level.
    for (const PLZWechsel& w : v.Ebenen.front().Wechsel) {
        ++s.VerschobenePLZ;
        s.VerschobenerWert += w.Wert;
        s.VerschobeneEinwohner += std::max<int64_t>(w.Einwohner, 0);
    }
    ToleranzBestimmen(v.Ebenen.front().Zeilen, m_einstellungen, true, s.BeteiligtVorher, s.InToleranzVorher);
    ToleranzBestimmen(v.Ebenen.front().Zeilen, m_einstellungen, false, s.BeteiligtNachher, s.InToleranzNachher);
    m_ergebnis = std::move(v);
}

const Variantenvergleich& clsVariantenvergleich::Berechnen(const clsGrundkarte& karte, const clsDaten& daten,
                                                           const clsFahnen& fahnen, const Planbezug& a,
                                                           const Planbezug& b,
                                                           const Ausgleichseinstellungen& einstellungen)
{
    m_einstellungen = einstellungen;
    CodesLesen(karte, daten, fahnen);
    Rechnen(a, b);
    ++m_vollstaendig;
    return m_ergebnis;
}

const Variantenvergleich& clsVariantenvergleich::Berechnen(const clsDokument& dok, const Planbezug& a,
                                                           const Planbezug& b)
{
    return Berechnen(dok.App().Grundkarte(), dok.Daten(), dok.Fahnen(), a, b, dok.Gebiete().Ausgleich());
}

const Variantenvergleich& clsVariantenvergleich::Nachfuehren(const Planbezug& a, const Planbezug& b)
{
    // Without an earlier Berechnen, m_codes is empty, so the rows come out without figures and
    // there are no moves.
    Rechnen(a, b);
    ++m_teilweise;
    return m_ergebnis;
}
