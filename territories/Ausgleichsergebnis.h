#pragma once
// What a balancing computation hands back: its progress and cancelling,
// the postal codes that change their territory, the before and after of
// every territory, the new territories of a cut and the summary. The
// computations and applying a result stand in territories/Ausgleich.h.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

// Progress and cancelling of a computation (on the calling thread).
struct Ausgleichsfortschritt
{
    // Part done in thousandths (0..1000), called every few hundred moves.
    std::function<void(int promille)> Melden;
    // Asked at the same points; true stops the computation, whose result
    // then has Abgebrochen set and nothing to apply.
    std::function<bool()> Abbrechen;
};

// A postal code that changes its territory.
struct Ausgleichswechsel
{
    int16_t Land = 0;
    int32_t PLZ = 0;
    int Von = 0;     // territory number before (0: none)
    int Nach = 0;    // territory number after
    double Wert = 0; // its measure
};

// One territory before and after (the balance table's preview rows).
struct Ausgleichszeile
{
    int Nr = 0;
    QString Name;
    uint32_t Farbe = 0xFFFFFF;
    bool Beteiligt = false; // takes part (else: locked, not chosen, or removed by the new cut)
    bool Neu = false;       // created by "Gebiete neu aufteilen"
    bool Entfernt = false;  // replaced by the new territories
    double Vorher = 0;      // measure
    double Nachher = 0;
    // The mean it is evened out to: that of the territories taking part, or
    // of its siblings when evened out within the units of a level; 0 when
    // it does not take part.
    double Mittel = 0;
    double AbweichungVorher = 0; // percent from Mittel
    double AbweichungNachher = 0;
    int PLZVorher = 0;
    int PLZNachher = 0;
    bool InToleranz = true; // after; always true for territories not taking part
    // Outside the tolerance after: why it stays there, German, to follow
    // "denn" ("es grenzt an kein anderes beteiligtes Gebiet").
    QString Grund;
};

// A territory the new cut creates.
struct NeuesGebiet
{
    int Nr = 0;
    QString Text;
    uint32_t Farbe = 0xFFFFFF;
};

// Countries and territories for which a measure in use has no data at all
// (no inhabitants in the base map, no row in the value file, no flag):
// counted as empty they would draw codes in, or be cut as one piece, so the
// computations leave them out unless asked to include them.
struct Kennzahlluecken
{
    std::vector<int> Laender; // Landindex, ascending
    std::vector<int> Gebiete; // territory numbers, ascending
    // German, naming them ("Für "Einwohner" liegen keine Kennzahlen vor:
    // Österreich, Schweiz; Gebiete 96 "A-0", 97 "CH-0"."); empty when none.
    QString Meldung;

    bool Leer() const { return Laender.empty() && Gebiete.empty(); }
};

struct Ausgleichsergebnis
{
    // Non-empty when nothing could be computed ("Keine Gebiete zum
    // Ausgleichen vorhanden.", "Keine Kennzahlen für ..."): German, for
    // the user; Wechsel is empty then.
    QString Fehler;
    bool Abgebrochen = false;
    bool Aufteilung = false; // from GebieteAufteilenBerechnen

    QString Kriterium;                      // the measure's caption as the balance table shows it
    double Mittel = 0;                      // mean of the territories taking part
    double Toleranz = 5;                    // percent
    std::vector<Ausgleichswechsel> Wechsel; // by country and postal code
    std::vector<Ausgleichszeile> Zeilen;    // territories in collection order, new ones after
    std::vector<NeuesGebiet> NeueGebiete;   // only Aufteilung
    std::vector<int> EntfernteGebiete;      // only Aufteilung: numbers that go

    // What had no data for the measure, and whether it took part anyway.
    Kennzahlluecken OhneKennzahlen;
    bool OhneKennzahlenEinbezogen = false;
    QStringList Hinweise; // further notes for the summary (German)

    int Beteiligte = 0; // territories taking part (after)
    int InnerhalbToleranz = 0;
    double BewegterWert = 0; // measure of the moved codes
    // km of border between two territories (evening out: both taking part;
    // new cut: any two), before and after: the change of shape in one number.
    double GrenzeVorher = 0;
    double GrenzeNachher = 0;

    bool Gueltig() const { return Fehler.isEmpty() && !Abgebrochen; }
    bool AlleInToleranz() const { return Gueltig() && InnerhalbToleranz == Beteiligte; }
    // The summary: territories within tolerance, codes moved, value moved,
    // what had no data and the notes, then one line per territory outside
    // with its deviation and why it stays outside.
    QStringList Zusammenfassung() const;
};
