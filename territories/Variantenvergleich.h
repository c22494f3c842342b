#pragma once
// Comparing two territory plans (territories/Varianten.h) code by code: two
// variants of one document, the current plan and a plan read from another
// document file on the same base map (PlanAusDatei in files/Dokumentdatei.h),
// or the current plan and the plan as last saved.
//
// Plan A is "before", plan B "after". Territories are matched by number,
// the units of a level by level number and unit number. The result lists
//   - per level (the territories are level 1) every postal code whose
//     territory or unit differs, once, with its old and new number and its
//     figures; a code without territory (unit) has number 0 there;
//   - per territory and unit its figures in both plans (the measures of
//     the territory balance, territories/Gebietsbilanz.h: postal codes on
//     the map, area, inhabitants, value sum, number of values, flags),
//     and the codes it gained (from which) and lost (to which);
//   - a summary: codes and value moved, and the territories within the
//     balancing tolerance before and after (measure, tolerance and locked
//     territories from the document's "Gebiete ausgleichen" settings; a
//     territory takes part when it holds a postal code on the map and is
//     not locked; the band is the tolerance around the mean of those that
//     take part, as the balancing measures it).
// The figures of a code are the ones the balance table counts: area and
// inhabitants of the codes on the map, the values and flags of any code.
// The sums of a territory equal the row the balance table shows for it.
//
// Pure computation: nothing of a document changes.

#include "territories/Ausgleichseinstellungen.h"
#include "territories/Varianten.h"

#include <QString>
#include <cstdint>
#include <vector>

class clsDaten;
class clsDokument;
class clsFahnen;
class clsGrundkarte;

// A plan as the comparison reads it: the live plan of a document or a
// stored one. It points into the plan, which must outlive the call.
struct Planbezug
{
    std::vector<const clsGebiet*> Gebiete; // the real territories
    const std::vector<int16_t>* Tabelle = nullptr;
    int Zeilen = 0;
    const clsEbenen* Ebenen = nullptr;

    static Planbezug Von(const Gebietsplan& plan);
    static Planbezug Von(const clsGebiete& gebiete, const clsEbenen& ebenen);
    bool Gueltig() const { return Tabelle && Ebenen; }
    int16_t Gebiet(int land, int32_t plz) const
    {
        if (land < 0 || land >= Zeilen || plz < 0 || plz > 99999)
            return 0;
        return (*Tabelle)[static_cast<size_t>(land) * 100000 + static_cast<size_t>(plz)];
    }
};

// The plan being edited (the document's live plan).
Planbezug AktuellerPlan(const clsDokument& dok);
// The plan of variant nr (the live plan for the current one); not
// Gueltig() for an unknown number.
Planbezug VariantenPlan(const clsDokument& dok, int nr);

// The figures of a territory or unit in one plan.
struct Plankennzahlen
{
    int PLZ = 0; // postal codes on the map
    double FlaecheKm2 = 0;
    int64_t Einwohner = -1; // -1 when no code has a figure
    double Wert = 0;
    int64_t Anzahl = 0; // records summed into the values
    int Fahnen = 0;

    // The figure of a column of the balance table (Bilanzspalte:
    // kSpaltePLZ, kSpalteFlaeche, kSpalteEinwohner, kSpalteWert,
    // kSpalteAnzahl, kSpalteFahnen; unknown inhabitants count 0); 0 for any
    // other column.
    double Mass(int spalte) const;
    friend bool operator==(const Plankennzahlen&, const Plankennzahlen&) = default;
};

// A postal code that changes its territory (or unit).
struct PLZWechsel
{
    int Land = 0;
    int32_t PLZ = 0;
    int Von = 0;  // territory (unit) in plan A; 0 none
    int Nach = 0; // in plan B; 0 none
    double Wert = 0;
    int64_t Anzahl = 0;
    int64_t Einwohner = -1;
    friend bool operator==(const PLZWechsel&, const PLZWechsel&) = default;
};

// One territory or unit in both plans.
struct Vergleichszeile
{
    int Nr = 0;         // 0: the codes without territory (without unit, "ohne Zuordnung")
    QString Name;       // as in plan B, else as in plan A
    QString NameVorher; // as in plan A (empty when A lacks it)
    uint32_t Farbe = 0xFFFFFF;
    bool InA = false; // plan A holds the territory (unit)
    bool InB = false;
    Plankennzahlen Vorher;
    Plankennzahlen Nachher;
    // Territories only: taking part in the balancing, and within its tolerance.
    bool BeteiligtVorher = false;
    bool BeteiligtNachher = false;
    bool InToleranzVorher = false;
    bool InToleranzNachher = false;

    double Differenz(int spalte) const { return Nachher.Mass(spalte) - Vorher.Mass(spalte); }
    friend bool operator==(const Vergleichszeile&, const Vergleichszeile&) = default;
};

// The comparison on one level.
struct Ebenenvergleich
{
    int Ebene = 1;                       // 1 the territories, 2.. the levels above them
    QString Name;                        // "Gebiet" for level 1, else the level's name in B (else in A)
    QString NameVorher;                  // the level's name in A (empty when A lacks the level)
    std::vector<PLZWechsel> Wechsel;     // ascending by country and code
    std::vector<Vergleichszeile> Zeilen; // ascending by number; row 0 only when codes moved from or to none

    const Vergleichszeile* Zeile(int nr) const;
    // The codes unit nr gained (Von says from where) and lost (Nach says
    // where to), ascending by country and code.
    std::vector<PLZWechsel> Gewonnen(int nr) const;
    std::vector<PLZWechsel> Verloren(int nr) const;
    friend bool operator==(const Ebenenvergleich&, const Ebenenvergleich&) = default;
};

struct Vergleichszusammenfassung
{
    int VerschobenePLZ = 0; // codes that change territory
    double VerschobenerWert = 0;
    int64_t VerschobeneEinwohner = 0;
    int Mass = 4;        // balancing measure (Bilanzspalte)
    double Toleranz = 5; // percent
    int BeteiligtVorher = 0;
    int InToleranzVorher = 0;
    int BeteiligtNachher = 0;
    int InToleranzNachher = 0;
    friend bool operator==(const Vergleichszusammenfassung&, const Vergleichszusammenfassung&) = default;
};

struct Variantenvergleich
{
    // [0] the territories (level 1), then level 2 up to the top level of
    // the plan with more levels.
    std::vector<Ebenenvergleich> Ebenen;
    Vergleichszusammenfassung Summe;

    const Ebenenvergleich& Gebiete() const { return Ebenen.front(); }
    // Nothing differs: no code changes its territory or unit, and both
    // plans have the same territories, levels and units under the same names.
    bool Gleich() const;
    friend bool operator==(const Variantenvergleich&, const Variantenvergleich&) = default;
};

// Computes comparisons and keeps what they share: the postal codes of the
// base map with their area and inhabitants, and the values and flags per
// code. Berechnen reads them; Nachfuehren reuses them and reads only the
// two plans again, for a comparison window that follows the edits of the
// current variant (an assignment changed: a Gebietszuordnung edit, or any
// edit of territories and levels). After values, flags or the base map
// changed, Berechnen again.
class clsVariantenvergleich
{
public:
    const Variantenvergleich& Berechnen(const clsGrundkarte& karte, const clsDaten& daten, const clsFahnen& fahnen,
                                        const Planbezug& a, const Planbezug& b,
                                        const Ausgleichseinstellungen& einstellungen);
    // With the document's base map, values, flags and balancing settings.
    const Variantenvergleich& Berechnen(const clsDokument& dok, const Planbezug& a, const Planbezug& b);
    // The comparison of these plans with the codes and figures of the last
    // Berechnen (none before it): the very result Berechnen would give
    // while values, flags and base map stayed.
    const Variantenvergleich& Nachfuehren(const Planbezug& a, const Planbezug& b);
    const Variantenvergleich& Ergebnis() const { return m_ergebnis; }
    // How often the codes were read whole and how often only the plans.
    int VollstaendigBerechnet() const { return m_vollstaendig; }
    int TeilweiseBerechnet() const { return m_teilweise; }

private:
    struct Code
    {
        int16_t Land = 0;
        int32_t PLZ = 0;
        bool AufKarte = false;
        double Km2 = 0;
        int64_t Einwohner = -1;
        double Wert = 0;
        int64_t Anzahl = 0;
        int Fahnen = 0;
    };
    void CodesLesen(const clsGrundkarte& karte, const clsDaten& daten, const clsFahnen& fahnen);
    void Rechnen(const Planbezug& a, const Planbezug& b);

    std::vector<Code> m_codes; // ascending by country and code
    Ausgleichseinstellungen m_einstellungen;
    bool m_gelesen = false;
    Variantenvergleich m_ergebnis;
    int m_vollstaendig = 0;
    int m_teilweise = 0;
};
