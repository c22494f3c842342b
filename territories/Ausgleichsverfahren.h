#pragma once
// The local search both balancing commands end with: postal codes move one
// at a time across territory borders while that brings the territories
// closer to the tolerance band; where single codes no longer help (codes
// without a value do not change the measure, so a territory whose border
// codes carry none could give nothing away), a chain of codes moves
// together: from the border with a neighbour into the territory as far as
// the codes whose values bring both closer to the band. Then, as far as the
// compactness slider asks, codes move to the territory they share the most
// border with, as long as no territory leaves the band.
//
// No move gives a territory more pieces on the map than it had: both the
// territory a code leaves and the one it joins are checked on the pieces
// of the areas (clsFlaechengraph), where a corner is no connection.
//
// Every move lowers the squared distance of the territories from the band,
// or (last phase) keeps it and shortens the border between territories,
// so the search ends; it stops early when cancelled.

#include "territories/Ausgleichsergebnis.h"

#include <cstdint>
#include <vector>

class clsFlaechengraph;

// Why a territory stays outside the band.
enum class Aussengrund {
    Keiner,
    KeinNachbar,    // it borders no other territory of the task
    PLZZuGross,     // one of its codes alone is above the band (GrundKnoten)
    FestZuViel,     // its codes that cannot move are above the band on their own
    KeinTauschMehr, // no connected exchange with a neighbour brings it closer
};

// Neighbours in compressed rows (as the graph holds them), possibly with
// links added for codes in the sea.
struct Nachbarschaft
{
    std::vector<int32_t> Anfang;
    std::vector<int32_t> Nachbar;
    std::vector<double> Grenze; // km; 0 for an added link
};

// The graph's own neighbourhood, with `verbindungen` (pairs of nodes) added
// as links of length 0.
Nachbarschaft NachbarschaftBilden(const clsFlaechengraph& graph,
                                  const std::vector<std::pair<int32_t, int32_t>>& verbindungen = {});

struct Ausgleichsaufgabe
{
    const clsFlaechengraph* Graph = nullptr;
    const Nachbarschaft* Nachbarn = nullptr;
    std::vector<double> Wert;  // per node
    std::vector<int32_t> Teil; // per node: territory 0..K-1, -1 outside the task
    std::vector<uint8_t> Fest; // per node: never moves
    int K = 0;
    double Ziel = 0;        // the mean every territory should reach
    double Toleranz = 0.05; // fraction of Ziel
    int Kompaktheit = 50;   // 0..100
    Ausgleichsfortschritt Fortschritt;
    int PromilleVon = 0; // the part of the progress this search covers
    int PromilleBis = 1000;

    // Filled by the search: per territory outside the band why it stays
    // there (kein Grund for those inside).
    std::vector<Aussengrund> Gruende;
    std::vector<int32_t> GrundKnoten; // per territory: the code a reason names, -1 for none
};

// Runs the search on aufgabe.Teil; false when cancelled (Teil is then
// partly done and must not be used).
bool AusgleichSuchen(Ausgleichsaufgabe& aufgabe);

// Border km between nodes of different territories (both inside the task).
double Schnittlaenge(const Nachbarschaft& n, const std::vector<int32_t>& teil);
