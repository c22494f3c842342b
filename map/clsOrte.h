#pragma once
// Places ("Städte") of a document and the place-name labels that replace
// the names of single areas of the base map while the document is open.

#include <QString>
#include <cstdint>
#include <map>
#include <vector>

class clsGrundkarte;
class clsKartenDef;

struct Ort
{
    QString Name;
    int16_t X = 0;
    int16_t Y = 0;
    int32_t Einwohner = 10;
    QString Land; // country as shown (short name or ISO code)
    QString PLZ;
};

class clsOrte
{
public:
    int Count() const { return static_cast<int>(m_orte.size()); }

    // Position of a place: a number is the position (0 when outside), a
    // text the first place with exactly that name (0 when none).
    int Index(const QString& index) const;
    // The place at a 1-based position; null outside.
    const Ort* Item(int position) const;
    Ort* Item(int position);

    // Overwrites the place with that name or appends a new one; inhabitants
    // are raised to at least 10.
    void Add(const QString& name, int32_t einwohner, int16_t x, int16_t y, const QString& land, const QString& plz);
    void Remove(const QString& index);
    void Remove(int position);
    void Clear() { m_orte.clear(); }

    // The name a new place gets ("Neuer Ort") is kept in German in every
    // document and shown in the program's language: the shown form of a
    // stored name, and the stored form of a name as shown (any other name
    // stays as it is).
    static const QString kNeuerOrt;
    static QString NameAnzeigen(const QString& gespeichert);
    static QString NameSpeichern(const QString& angezeigt);

    // Appends the places of the program folder's "Orte.txt"; with a country
    // only that country's places. A missing file changes nothing.
    void OrteEinlesen(const QString& programmordner, const QString& land, const clsGrundkarte& karte,
                      const clsKartenDef& laender);

private:
    std::vector<Ort> m_orte;
};

struct clsOrt2
{
    int32_t PLZ = 0;
    int16_t Karte = 0;
    QString Bezeichnung;
    QString BezeichnungAlt;
};

class clsOrte2
{
public:
    explicit clsOrte2(clsGrundkarte& karte)
        : m_karte(karte)
    {
    }
    ~clsOrte2();
    clsOrte2(const clsOrte2&) = delete;
    clsOrte2& operator=(const clsOrte2&) = delete;

    int Count() const { return static_cast<int>(m_labels.size()); }
    // Creates or updates the label of (karte, plz) and writes its name into the map store.
    void Add(int32_t plz, int16_t karte, const QString& bezeichnung);
    // By postal code text of the given country, or by 1-based position; the
    // area gets back its base-map name.
    void Remove(const QString& plz, int16_t karte);
    void Remove(int position);
    const clsOrt2* Item(const QString& plz, int16_t karte) const;
    const clsOrt2* Item(int position) const;
    // Removes every label, restoring all names (closing a document).
    void Clear();

    static QString Schluessel(int16_t karte, int32_t plz);

private:
    int Position(const QString& plz, int16_t karte) const;

    clsGrundkarte& m_karte;
    std::vector<clsOrt2> m_labels; // in insertion order
};
