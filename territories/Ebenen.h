#pragma once
// Levels above the sales territories: territories belong to areas, areas to
// regions, regions to a country, as the planner names them ("Bezirk",
// "Region", "Land" ...). The territories (clsGebiete) stay the lowest level
// exactly as they are; the document owns one clsEbenen that holds the
// levels above them and which unit every territory belongs to.
//
// Level numbers: 1 is the territories, 2 the first level above them, up to
// Anzahl() + 1 for the top level. A unit of level k >= 2 has a number unique
// within its level (1, 2, ...), and its parent (Obereinheit) is a unit of
// level k + 1 or 0 (none; always 0 on the top level). A territory has at
// most one parent, a unit of level 2; the mapping is kept here, keyed by the
// territory number, so that clsGebiet stays unchanged. Cycles cannot arise:
// a parent is always one level up.
//
// Windows read this through clsDokument::Ebenen() and change it only
// through the document's operations (EbeneHinzufuegen, GebietVerschieben,
// ... in document/clsDokument.h), which report an edit of kind
// Aenderungsart::Ebenen. The plain setters below are for those operations,
// the file reader and tests (through Modellzugang); each refuses invalid
// input with false and leaves everything as it was.
//
// A territory or unit without a parent is shown under "ohne Zuordnung"
// (OhneZuordnung()). Outlines and the balance of the levels are derived in
// territories/Ebenenauswertung.h.

#include <QString>
#include <cstdint>
#include <map>
#include <vector>

class clsGebiete;

struct Ebeneneinheit
{
    int Nr = 0; // unique within its level, >= 1
    QString Name;
    uint32_t Farbe = 0xFFFFFF; // as territory colours
    QString Leiter;            // the leader; may be empty
    int Obereinheit = 0;       // unit of the next level up, 0 = none
    friend bool operator==(const Ebeneneinheit&, const Ebeneneinheit&) = default;
};

struct Ebene
{
    QString Name;                         // "Bezirk", "Region", ...
    std::vector<Ebeneneinheit> Einheiten; // in the order they were added
    friend bool operator==(const Ebene&, const Ebene&) = default;
};

class clsEbenen
{
public:
    // Level number of the territories.
    static constexpr int kGebietsebene = 1;

    // "ohne Zuordnung", translated: the heading of what has no parent.
    static QString OhneZuordnung();

    // ---- reading
    // No level above the territories (the document is saved as without levels).
    bool Leer() const { return m_ebenen.empty(); }
    // Number of levels above the territories; the top level is Anzahl() + 1.
    int Anzahl() const { return static_cast<int>(m_ebenen.size()); }
    // Level 2..Anzahl()+1; null for any other number (the territories too).
    const Ebene* EbeneVon(int ebene) const;
    // Unit nr of level ebene; null when there is none.
    const Ebeneneinheit* Einheit(int ebene, int nr) const;
    // Parent of a territory (a unit of level 2), 0 when it has none.
    int ObereinheitVonGebiet(int gebietNr) const;
    // Every territory with a parent: territory number -> unit of level 2.
    const std::map<int, int>& Gebietszuordnung() const { return m_gebietZu; }

    // ---- derived
    // The unit of level ebene a territory lies under (following the
    // parents upwards); the territory's own number for level 1; 0 when the
    // chain breaks below that level ("ohne Zuordnung") or the level does not exist.
    int EinheitVonGebiet(int gebietNr, int ebene) const;
    // The unit of level ziel (> ebene) that unit nr of level ebene lies
    // under; nr itself for ziel == ebene; 0 when the chain breaks.
    int EinheitUeber(int ebene, int nr, int ziel) const;
    // The parts of a unit: for a unit of level 2 the territory numbers
    // whose parent it is, for a higher level the unit numbers of the level
    // below; ascending. For nr 0 the parts without a parent ("ohne
    // Zuordnung"; for level 2 only the territories listed in `gebiete`, since
    // a territory without an entry has no record here).
    std::vector<int> Teile(int ebene, int nr) const;
    std::vector<int> TeileOhneZuordnung(int ebene, const clsGebiete& gebiete) const;
    // The territories that lie under unit nr of level ebene, transitively;
    // ascending.
    std::vector<int> GebieteUnter(int ebene, int nr) const;

    // ---- plain setters (no report; see the top of this file)
    // Appends a level at the top; its units start empty. An empty name is refused.
    bool EbeneAnhaengen(const QString& name);
    bool EbeneUmbenennen(int ebene, const QString& name);
    // Removes a level with its units; the parts of its units move up to the
    // units' parents (or to none when the level was the top one).
    bool EbeneEntfernen(int ebene);
    // A new unit with the lowest number above every number of its level;
    // returns it, 0 when refused (unknown level or parent, empty name).
    int EinheitAnlegen(int ebene, const QString& name, uint32_t farbe, const QString& leiter, int obereinheit);
    // The unit with a given number (the file reader); false when taken or invalid.
    bool EinheitEinfuegen(int ebene, const Ebeneneinheit& einheit);
    bool EinheitSetzen(int ebene, int nr, const QString& name, uint32_t farbe, const QString& leiter);
    // Removes a unit; its parts lose their parent.
    bool EinheitEntfernen(int ebene, int nr);
    // The parent of a unit (0 = none); false for unknown numbers.
    bool EinheitVerschieben(int ebene, int nr, int obereinheit);
    // The parent of a territory (0 = none); false when the unit is unknown
    // or the number no territory number (< 1).
    bool GebietVerschieben(int gebietNr, int einheitNr);
    // Drops the parent of every territory the collection does not hold any more.
    // Returns the territory numbers dropped.
    std::vector<int> GebieteAbgleichen(const clsGebiete& gebiete);
    void Leeren();

    friend bool operator==(const clsEbenen&, const clsEbenen&) = default;

private:
    Ebene* EbeneZeiger(int ebene);
    Ebeneneinheit* EinheitZeiger(int ebene, int nr);

    std::vector<Ebene> m_ebenen; // [0] is level 2
    std::map<int, int> m_gebietZu;
};
