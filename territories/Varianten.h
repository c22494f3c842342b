#pragma once
// Variants of a document's territory plan: the planner keeps today's plan
// and one or more proposals side by side in one document and compares them
// (territories/Variantenvergleich.h).
//
// A plan is the assignment of every area (the range list and the dense
// assignment table), the territories (number, name, colour, link, label
// point) and the levels above them (clsEbenen). Values, flags, texts, map
// views, page setup and the document's settings (balancing, territory
// import, "Länder und PLZ-Bereiche berechnen") are shared by all variants.
//
// Exactly one variant is the current one: its plan is the document's live
// plan (clsDokument::Gebiete() and Ebenen()), which every feature reads and
// edits as always. The other variants keep their plan here as a value
// (Gebietsplan) and stay unchanged until they become the current one.
//
// A document starts with one variant; its name does not matter then and is
// not saved. When a document gets its first extra variant, the first one is
// called "Aktuell" (StandardName()). Names are unique (compared without
// regard to case, blanks at both ends removed) and not empty.
//
// Windows read this through clsDokument::Varianten() and change it only
// through the document's operations (VarianteAnlegen, VarianteWechseln, ...
// in document/clsDokument.h). The plain setters below are for those
// operations, the file reader and tests (through Modellzugang).

#include "territories/Ebenen.h"
#include "territories/clsGebiete.h"

#include <QString>
#include <cstdint>
#include <vector>

// One territory plan as a value.
struct Gebietsplan
{
    std::vector<clsGebiet> Gebiete;     // the real territories in collection order (no Nr 0)
    std::vector<clsGebGruppe> Bereiche; // the range list
    std::vector<int16_t> Tabelle;       // the assignment table: Zeilen rows of 100000 codes
    int Zeilen = 0;                     // countries 0..C of the base map
    clsEbenen Ebenen;
    // Derived: the outlines of this assignment when the plan was live
    // before (empty otherwise); not part of the plan's value.
    clsGebiete::Grenzstand Grenzen;

    // The live plan of these territories and levels, copied.
    static Gebietsplan Aus(const clsGebiete& gebiete, const clsEbenen& ebenen);
    // A plan without territories, areas or levels for a table of `zeilen` rows.
    static Gebietsplan Leer(int zeilen);

    // Territory of (country, postal-code number); 0 for none and outside the table.
    int16_t Gebiet(int land, int32_t plz) const
    {
        if (land < 0 || land >= Zeilen || plz < 0 || plz > 99999)
            return 0;
        return Tabelle[static_cast<size_t>(land) * 100000 + static_cast<size_t>(plz)];
    }
    // The territory with this number; null when the plan has none.
    const clsGebiet* GebietNr(int nr) const;
};

class clsVarianten
{
public:
    // "Aktuell", translated: the name of the first variant.
    static QString StandardName();

    // ---- reading
    // Number of variants, at least 1; they are numbered 1..Anzahl().
    int Anzahl() const { return static_cast<int>(m_varianten.size()); }
    // More than one: the document writes its variants.
    bool Mehrere() const { return m_varianten.size() > 1; }
    // The number of the current variant.
    int Aktuelle() const { return m_aktuell; }
    // The name of variant nr; empty for an unknown number.
    QString Name(int nr) const;
    // The number of the variant of that name (compared as names are), 0 when none.
    int Finden(const QString& name) const;
    // The stored plan of variant nr; null for the current one (its plan is
    // the document's live plan) and for an unknown number.
    const Gebietsplan* Plan(int nr) const;
    // Whether the name may be given to variant nr (0: to a new one): not
    // empty and no other variant's name.
    bool NameFrei(const QString& name, int nr = 0) const;

    // ---- plain setters (no report; see the top of this file)
    // One variant, the current one, named StandardName(), without a stored plan.
    void Leeren();
    // Appends a variant with a stored plan; its number, 0 when the name is not free.
    int Anhaengen(const QString& name, Gebietsplan plan);
    bool Umbenennen(int nr, const QString& name);
    // Removes a variant that is not the current one; false otherwise.
    bool Entfernen(int nr);
    // Makes nr the current variant: `bisher` (the live plan, taken by the
    // caller) is stored with the variant that was current, and nr's stored
    // plan is returned for the caller to make live. nr must be a
    // non-current variant; otherwise nothing changes and an empty plan is returned.
    Gebietsplan Wechseln(int nr, Gebietsplan bisher);
    // The reader: the variants as the file lists them, the current one
    // without a plan. False (nothing changed) when the list is not valid.
    bool Setzen(std::vector<QString> namen, std::vector<Gebietsplan> plaene, int aktuell);
    // The outlines kept with the stored plan of variant nr (not the current one).
    void GrenzenAblegen(int nr, clsGebiete::Grenzstand grenzen);
    // Forgets every kept outline (the base map was edited).
    void GrenzenVerwerfen();

    friend bool operator==(const clsVarianten& a, const clsVarianten& b);

private:
    struct Variante
    {
        QString Name;
        Gebietsplan Plan; // unused for the current variant
    };
    std::vector<Variante> m_varianten{Variante{StandardName(), {}}};
    int m_aktuell = 1;
};

bool operator==(const clsGebiet& a, const clsGebiet& b);
bool operator==(const clsGebGruppe& a, const clsGebGruppe& b);
bool operator==(const Gebietsplan& a, const Gebietsplan& b);
