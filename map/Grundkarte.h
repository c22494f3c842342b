#pragma once
// The base map in memory: all postal-code areas, the lookups from (country,
// postal code) to area and to visible code, the sorted key list for neighbour
// searches, the prefix lookup of non-numeric codes, the road tables and the
// inhabitants per area.
// Loaded once per run and shared by all documents.

#include <QHash>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

struct KartenPunkt
{
    int16_t x = 0;
    int16_t y = 0;
    friend bool operator==(const KartenPunkt&, const KartenPunkt&) = default;
};

// One postal-code area. Only the first AnzPunkte points form the outline,
// which is closed implicitly; Punkte may hold more.
struct Flaeche
{
    int16_t AnzPunkte = 0;
    std::vector<KartenPunkt> Punkte;
    int16_t BezX = 0;
    int16_t BezY = 0;
    int16_t Gx1 = 0;
    int16_t Gy1 = 0;
    int16_t Gx2 = 0;
    int16_t Gy2 = 0;
    QString Name; // 20 characters in the file, padding kept
    QString PLZ;  // 5 characters in the file, padding kept
    int16_t Landindex = 0;
    // Numeric value of PLZ, kept by the reader for the drawing and lookup
    // loops; -1 means "not known", and whoever changes PLZ resets it to -1.
    int32_t PLZNr = -1;

    // Numeric value 0..99999 of the PLZ text.
    int32_t PLZNummer() const { return PLZNr >= 0 ? PLZNr : PLZAusText(); }
    int32_t PLZAusText() const;
};

struct Strassenabschnitt
{
    int16_t x1 = 0;
    int16_t y1 = 0;
    int16_t x2 = 0;
    int16_t y2 = 0;
    QString PLZ;
    int16_t Landindex = 0;
    int16_t Klasse = 0; // 1 motorway, 2 other road
};

struct StrassenLabel
{
    int16_t x = 0;
    int16_t y = 0;
    QString PLZ;
    int16_t Landindex = 0;
    int16_t Art = 1;
    QString Text;
};

class clsGrundkarte
{
public:
    static constexpr int32_t kPLZMax = 99999;
    static constexpr int32_t kPLZSpalten = kPLZMax + 1;

    // Slot 0 of the three 1-based tables is unused.
    std::vector<Flaeche> Flaechen{1};
    std::vector<int32_t> PLZSchluessel{0};
    std::vector<Strassenabschnitt> Strassenabschnitte{1};
    std::vector<StrassenLabel> StrassenLabels{1};

    // Key: country text & "-" & prefix text, upper-cased; value: the three-digit number text.
    QHash<QString, QString> PLZPraefixe;

    int AnzahlFlaechen() const { return static_cast<int>(Flaechen.size()) - 1; }
    int AnzahlStrassenabschnitte() const { return static_cast<int>(Strassenabschnitte.size()) - 1; }
    int AnzahlStrassenLabels() const { return static_cast<int>(StrassenLabels.size()) - 1; }
    int AnzahlLaenderZeilen() const { return m_laenderZeilen; }

    // Empties the store and sizes the lookups for countries 0..laender.
    void Leeren(int laender = 0);

    // Area number of (country, PLZ number); 0 when there is none or the pair is outside the tables.
    int16_t PLZIndex(int land, int32_t plz) const
    {
        if (land < 0 || land >= m_laenderZeilen || plz < 0 || plz > kPLZMax)
            return 0;
        return m_plzIndex[static_cast<size_t>(land) * kPLZSpalten + static_cast<size_t>(plz)];
    }
    void SetzePLZIndex(int land, int32_t plz, int16_t flaeche);

    // Visible postal code of (country, PLZ number); empty when unknown.
    QString PLZText(int land, int32_t plz) const;
    void SetzePLZText(int land, int32_t plz, const QString& text);

    // Prefix number text of a non-numeric code, looked up without regard to case.
    QString PLZPraefix(const QString& landUndPraefix) const;
    void SetzePLZPraefix(const QString& landUndPraefix, const QString& nummer);

    // Inhabitants of (country, PLZ number) from the program folder's
    // inhabitants file; -1 when the file gives none (as for areas of
    // countries it does not cover).
    int32_t Einwohner(int land, int32_t plz) const { return m_einwohner.value(Schluessel(land, plz), -1); }
    void SetzeEinwohner(int land, int32_t plz, int32_t anzahl) { m_einwohner.insert(Schluessel(land, plz), anzahl); }
    int AnzahlEinwohnerangaben() const { return static_cast<int>(m_einwohner.size()); }

    // Neighbours of a key that is not on the map: bisection over the sorted
    // keys (at most 100 rounds). True with the keys just below and above;
    // false when the key exists, lies outside all keys or the search ends.
    bool Nachbarschluessel(int32_t schluessel, int32_t& unten, int32_t& oben) const;

    // Rebuilds PLZSchluessel from the area table and sorts it.
    void SchluesselBilden();

    // Place-name labels of the open documents over the area names. Every
    // document puts its labels on with itself as owner (one label per owner
    // and area); an area shows the label put on last that is still there,
    // else the name of the base-map file. Names are 20 characters, padded.
    void NameUeberlagern(int16_t flaeche, const void* eigner, const QString& name);
    void NameFreigeben(int16_t flaeche, const void* eigner);
    // The name the area has in the base-map file, whatever labels lie over it.
    QString Grundname(int16_t flaeche) const;
    // Changes that name; labels lying over it stay on top.
    void GrundnameSetzen(int16_t flaeche, const QString& name);

    // Removes an area as the map maintenance tool does: the last area takes
    // its slot and the table shrinks by one. The lookups and name labels
    // follow; PLZSchluessel is rebuilt.
    void FlaecheEntfernen(int16_t flaeche);

    // Bytes held by the store's tables (for the memory report).
    size_t Speicherbedarf() const;

    // Country index times 100000 plus postal code; a country index far outside
    // any real table (damaged file) is clamped instead of overflowing.
    static int32_t Schluessel(int land, int32_t plz)
    {
        const int64_t k = static_cast<int64_t>(land) * 100000 + plz;
        return static_cast<int32_t>(std::clamp<int64_t>(k, INT32_MIN, INT32_MAX));
    }

private:
    struct Namensschichten
    {
        QString Grundname;
        std::vector<std::pair<const void*, QString>> Labels; // in the order they were put on
    };
    QHash<int16_t, Namensschichten> m_namen; // only areas that carry a label

    int m_laenderZeilen = 0;
    std::vector<int16_t> m_plzIndex;
    QHash<int32_t, QString> m_plzText;
    QHash<int32_t, int32_t> m_einwohner; // key: Schluessel(land, plz)
};

// Quicksort of keys over [lo, hi] with the middle element as pivot.
void SchluesselSortieren(std::vector<int32_t>& keys, int lo, int hi);
