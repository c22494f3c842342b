#pragma once
// Balanced territories: "Gebiete ausgleichen" evens out existing
// territories on a measure, "Gebiete neu aufteilen" cuts new ones. Both
// work in three steps, so that a dialog can show what would change before
// anything does:
//
//   1. compute:  GebieteAusgleichenBerechnen / GebieteAufteilenBerechnen
//      read the document, report progress and can be cancelled, and return
//      an Ausgleichsergebnis. The document is not touched.
//   2. preview:  the result lists every postal code that changes its
//      territory (Wechsel, with the new territory's number), the before and
//      after of every territory (Zeilen, for the balance table) and the
//      summary lines (Zusammenfassung()).
//   3. apply:    AusgleichAnwenden makes the result one edit of the
//      document (one undo step) and says what to draw again.
//
// The unit that moves is a postal code (all its pieces). Territories stay
// in one piece on the map: no territory ends with more parts than it had
// (counted on the pieces of the areas, as the map draws them; a corner is
// no connection; an area in the sea keeps its territory), new territories
// are contiguous. A code in several pieces moves only where every piece
// of it stays joined to its new territory and its old one stays whole.

#include "territories/Ausgleichseinstellungen.h"
#include "territories/Ausgleichsergebnis.h"
#include "territories/GebieteBearbeiten.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

class clsDokument;
class clsFlaechengraph;

// Evens out the territories of the document on the settings' measure:
// those listed in `gebiete` (territory numbers; all when empty) take part,
// except the locked ones and those without codes; the rest stay exactly as
// they are, and fixed postal codes never move. The band is the tolerance
// around the mean of the territories taking part. Gets as close to it as
// it can. Errors: "Keine Gebiete zum Ausgleichen vorhanden.", "Zum
// Ausgleichen werden mindestens zwei Gebiete gebraucht.", "Für "…" liegen
// in den beteiligten Gebieten keine Kennzahlen vor."
// Territories and countries without data for the measure
// (AusgleichenOhneKennzahlen) stay as they are and out of the mean unless
// `ohneKennzahlenEinbeziehen`; codes of two countries are no neighbours
// unless the settings' UeberLaendergrenzen is set.
// `graph` is the neighbourhood to use (kept by the caller between runs);
// when null it is built for this call.
Ausgleichsergebnis GebieteAusgleichenBerechnen(const clsDokument& dok, const Ausgleichseinstellungen& einstellungen,
                                               const std::vector<int>& gebiete = {},
                                               const Ausgleichsfortschritt& fortschritt = {},
                                               clsFlaechengraph* graph = nullptr,
                                               bool ohneKennzahlenEinbeziehen = false);

// What GebieteAusgleichenBerechnen would find without data, before it runs
// (the dialog says it and offers to include them).
Kennzahlluecken AusgleichenOhneKennzahlen(const clsDokument& dok, const Ausgleichseinstellungen& einstellungen,
                                          const std::vector<int>& gebiete = {}, clsFlaechengraph* graph = nullptr);

struct Aufteilungswahl
{
    int Anzahl = 10;          // number of new territories (ignored with Fahnen)
    std::vector<int> Laender; // Landindex of the countries to cut (when Gebiete is empty)
    std::vector<int> Gebiete; // cut inside these territories instead (numbers)
    bool Fahnen = false;      // one territory around every flag's postal code
    // Cut countries and chosen territories without data for the measure too
    // (else they are left out and keep their territories).
    bool OhneKennzahlenEinbeziehen = false;
};

// Cuts new territories over the chosen countries (their codes that belong
// to no locked territory) or inside the chosen territories (locked ones
// among them stay): each within the tolerance where the codes allow,
// contiguous and compact. Every chosen code gets a new territory, so fixed
// codes do not apply here; an island goes whole with the code it lies
// nearest to. With Fahnen there is one territory per postal code holding a
// flag, that code its fixed centre. Territories left without codes go; the
// new ones take the lowest free numbers (in the order of their lowest
// postal code), are named by their number ("01") and coloured like
// automatic territories (the options' palette, neighbours differing, when
// the document's automatic territories are coloured, else its single
// colour). Unless the settings' UeberLaendergrenzen is set, every country
// is cut on its own: the number of territories is shared out by the
// countries' measure (at least one each), no territory reaches across a
// border, and with Fahnen a country without a flag is left out. Countries
// and chosen territories without data for the measure are left out unless
// wahl.OhneKennzahlenEinbeziehen. Errors: "Keine PLZ zum Aufteilen
// vorhanden.", "In den gewählten Gebieten steht keine Fahne.", no data for
// the measure.
Ausgleichsergebnis GebieteAufteilenBerechnen(const clsDokument& dok, const Ausgleichseinstellungen& einstellungen,
                                             const Aufteilungswahl& wahl, const Ausgleichsfortschritt& fortschritt = {},
                                             clsFlaechengraph* graph = nullptr);

// What GebieteAufteilenBerechnen would find without data, before it runs.
Kennzahlluecken AufteilenOhneKennzahlen(const clsDokument& dok, const Ausgleichseinstellungen& einstellungen,
                                        const Aufteilungswahl& wahl, clsFlaechengraph* graph = nullptr);

// Applies a valid result as one edit ("Gebiete ausgleichen" or "Gebiete
// neu aufteilen"): the codes change territory, new territories are added
// and replaced ones removed, the range list is derived from the new
// assignment (exactly, without filling gaps, so every other entry of the
// table stays as it was), derived data follow. Nothing happens for a
// result that is not valid or changes nothing. The result must have been
// computed on the document as it is (compute again after any other edit).
// Returns what to draw again.
Zuordnungsaenderung AusgleichAnwenden(clsDokument& dok, const Ausgleichsergebnis& ergebnis);

// The settings kept with the document; reports "Ausgleichseinstellungen"
// when they change (after Bereinigen).
void AusgleichseinstellungenSetzen(clsDokument& dok, Ausgleichseinstellungen einstellungen);
