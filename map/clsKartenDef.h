#pragma once
// The country list of the base map: short name, long name and ISO code per
// country. The position (1-based) is the country's Landindex.

#include <QString>
#include <vector>

class clsOptions;

class clsKartenDef
{
public:
    // The options decide whether BezeichnungKurz shows ISO codes; may be null.
    explicit clsKartenDef(const clsOptions* options = nullptr)
        : m_options(options)
    {
    }

    int Add(const QString& bezeichnungKurz, const QString& bezeichnungLang);
    void Clear() { m_laender.clear(); }
    int Count() const { return static_cast<int>(m_laender.size()); }

    // ISO code while the ISO option is on, else the short name; empty outside 1..Count.
    QString BezeichnungKurz(int index) const;
    QString BezeichnungLang(int index) const;
    QString ISO(int index) const;
    // The short name as stored in the base map, regardless of the ISO option.
    QString Kurzname(int index) const;

    // Landindex of a country text or the start of a postal code with country
    // ("D-41516", "DE41516", "SLO-1000"); 0 when no country matches.
    int index(const QString& text) const;

    static QString IsoCode(const QString& kurz);

private:
    struct Land
    {
        QString Kurz;
        QString Lang;
        QString Iso;
    };
    const Land* Eintrag(int index) const;

    const clsOptions* m_options;
    std::vector<Land> m_laender;
};
