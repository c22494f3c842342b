#pragma once
// The local search both balancing commands end with: postal codes move one
// at a time across territory borders while that brings the territories
// closer to the tolerance band, never splitting a territory; then, as far
// as the compactness slider asks, codes move to the territory they share
// the most border with, as long as no territory leaves the band.
//
// Every move lowers the squared distance of the territories from the band,
// or (second phase) keeps it and shortens the border between territories,
// so the search ends; it stops early when cancelled.

#include "territories/Ausgleich.h"

#include <cstdint>
#include <vector>

class clsFlaechengraph;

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
};

// Runs the search on aufgabe.Teil; false when cancelled (Teil is then
// partly done and must not be used).
bool AusgleichSuchen(Ausgleichsaufgabe& aufgabe);

// Border km between nodes of different territories (both inside the task).
double Schnittlaenge(const Nachbarschaft& n, const std::vector<int32_t>& teil);
