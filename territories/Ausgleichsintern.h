#pragma once
// What the two balancing commands share inside territories/: the measure
// per postal code and the result built from the assignment before and
// after.

#include "territories/Ausgleichseinstellungen.h"
#include "territories/Ausgleichsergebnis.h"
#include "territories/Ausgleichsverfahren.h"

#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

class clsDokument;
class clsFlaechengraph;

// The caption of the settings' measure ("Einwohner", or a mix "70 %
// Wertsumme, 30 % Fläche km²").
QString Ausgleichsmassname(const Ausgleichseinstellungen& e);

// The settings' measure per node of the graph, the second measure mixed in
// by its weight (scaled to the first one's total over the nodes taking
// part). Empty, with a German message in fehler, when a measure has no
// data on those nodes.
std::vector<double> Ausgleichsmass(const clsDokument& dok, const clsFlaechengraph& graph,
                                   const Ausgleichseinstellungen& e, const std::vector<uint8_t>& beteiligt,
                                   QString& fehler);

// The neighbourhood without the links between codes of two countries
// (`land` per node), so that no territory forms or grows across a border.
Nachbarschaft NachbarschaftImLand(const Nachbarschaft& n, const std::vector<int16_t>& land);

// The countries (of the nodes taking part) and the territories (`gebiet`
// per node, 0 for none or not to check) in which no node has data for a
// measure of the settings.
Kennzahlluecken KennzahllueckenFinden(const clsDokument& dok, const clsFlaechengraph& graph,
                                      const Ausgleichseinstellungen& e, const std::vector<uint8_t>& beteiligt,
                                      const std::vector<int>& gebiet);
// The summary line: the message and whether they were left out or included.
QString KennzahllueckenHinweis(const Kennzahlluecken& luecken, bool einbezogen);

struct Ergebnisgrundlage
{
    const clsFlaechengraph* Graph = nullptr;
    std::vector<double> Wert;   // per node
    std::vector<int> Vorher;    // territory number per node before (0: none)
    std::vector<int> Nachher;   // and after
    std::vector<int> Beteiligt; // numbers of the territories taking part (after), ascending
    std::vector<NeuesGebiet> NeueGebiete;
    std::vector<int> EntfernteGebiete; // ascending
    double Mittel = 0;
    double Toleranz = 5; // percent
    QString Kriterium;
    bool Aufteilung = false;
    double GrenzeVorher = 0;
    double GrenzeNachher = 0;
    std::vector<std::pair<int, QString>> Gruende; // territory number, why it stays outside
};

struct Ausgleichsaufgabe;
// Why the territories of a finished search stay outside the band, by the
// numbers of its territories (index of the search -> number).
std::vector<std::pair<int, QString>> Aussengruende(const clsDokument& dok, const Ausgleichsaufgabe& aufgabe,
                                                   const std::vector<int>& nummern);

Ausgleichsergebnis ErgebnisBilden(const clsDokument& dok, const Ergebnisgrundlage& grundlage);
