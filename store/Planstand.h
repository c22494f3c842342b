#pragma once
// A plan as the shared plan store keeps it: the document text split into
// keyed entries, so that two planners' edits of different territories,
// flags or page parts meet as edits of different entries.
//
//   - every part of the document text but the territories ("teil/Kopf",
//     "teil/Fahnen", ...) is one entry;
//   - of the territories' part, every territory line is an entry of its own
//     ("gebiet/<Nr>"), the levels and the stored variants one each
//     ("ebenen", "varianten"), and the assignment of every postal code is a
//     dense table per country (short name), 0 for no territory.
//
// Text() puts the plan back together in one canonical form: territories by
// number, the assignment as its maximal ranges in the countries' order of
// the base map. Two plans are the same when their canonical texts are.
//
// An edit is the difference of two states (Planaenderung): the entries with
// their text before and after, and the runs of postal codes whose territory
// changed, with the old and new territory, so that it can be applied and
// taken back on any state.

#include "files/Dokumentdatei.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

inline constexpr int32_t kPlanPLZ = 100000;

struct Planstand
{
    std::map<QByteArray, QByteArray> Eintraege;
    // Per country short name: the territory of each code 0..99999.
    std::map<QByteArray, std::vector<int32_t>> Zuordnung;

    // False (with a German message) when the territories' part is not in
    // the form the document writer gives.
    static std::optional<Planstand> AusText(const DokumentTextteile& text, QString* fehler = nullptr);
    // laender: the countries' short names in the base map's order; a
    // country of the assignment not in the list follows in name order.
    DokumentTextteile Text(const QStringList& laender) const;

    int32_t Gebiet(const QByteArray& land, int32_t plz) const;
    bool operator==(const Planstand& b) const = default;
};

struct Planaenderung
{
    struct Eintrag
    {
        QByteArray Schluessel;
        std::optional<QByteArray> Alt; // nullopt: the entry did not exist
        std::optional<QByteArray> Neu; // nullopt: the entry was removed
        bool operator==(const Eintrag&) const = default;
    };
    struct Lauf
    {
        QByteArray Land;
        int32_t Von = 0;
        int32_t Bis = 0;
        int32_t Alt = 0;
        int32_t Neu = 0;
        bool operator==(const Lauf&) const = default;
    };
    std::vector<Eintrag> Eintraege;
    std::vector<Lauf> Laeufe;

    bool Leer() const { return Eintraege.empty() && Laeufe.empty(); }
    // The territory numbers the edit touches: those of changed territory
    // lines and the old and new territories of every run, ascending.
    std::vector<int> Gebiete() const;
    // The same edit backwards.
    Planaenderung Umgekehrt() const;
    // A compact binary form for the store; nullopt when damaged.
    QByteArray Kodieren() const;
    static std::optional<Planaenderung> Dekodieren(const QByteArray& daten);
    bool operator==(const Planaenderung&) const = default;
};

// What turns alt into neu.
Planaenderung PlanUnterschied(const Planstand& alt, const Planstand& neu);
// Applies the "Neu" side of an edit (or with rueckwaerts the "Alt" side).
void PlanAnwenden(Planstand& stand, const Planaenderung& aenderung, bool rueckwaerts = false);

// The name of territory nr as the map shows it (empty when there is none).
QString PlanGebietName(const Planstand& stand, int nr);
