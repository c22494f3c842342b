#pragma once
// Sales territories of a document: the territory records, the PLZ ranges
// that assign areas to them and the dense assignment table that drawing,
// hit tests and sums read.

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class clsGrundkarte;
class clsKartenDef;
class Meldungen;

// One territory. Nr 0 is the no-territory entry at position 1.
class clsGebiet
{
public:
    int16_t Nr = 0;
    QString Text; // line breaks are CR LF; a part after the first "#" is a second name
    uint32_t Color = 16777215;
    int16_t X = 0;
    int16_t Y = 0;
    QString URL;
    double Wert = 0;
    int32_t Anzahl = 0;

    // The text as shown on the map: up to the first "#".
    QString Bezeichnung() const;
};

// One PLZ range of a territory.
class clsGebGruppe
{
public:
    int32_t Von = 0;
    int32_t Bis = 0;
    int16_t Gruppe = 0;
    int16_t karteidx = 0;
};

// What the territories need from the rest of the program.
struct GebietsUmgebung
{
    const clsGrundkarte* Karte = nullptr;
    const clsKartenDef* Laender = nullptr;
    int LandDefault = 1; // Landindex used for postal codes without a country
};

class clsGebiete
{
public:
    // The assignment table is sized for the store's countries 0..laender.
    clsGebiete(const GebietsUmgebung& umgebung, int laender);
    ~clsGebiete();

    const GebietsUmgebung& Umgebung() const { return m_umgebung; }
    void SetzeUmgebung(const GebietsUmgebung& umgebung) { m_umgebung = umgebung; }

    // ---- territory collection (1-based, position 1 is the no-territory entry)
    // Creates or re-creates a territory; "<BR/>" in text becomes CR LF; an
    // existing territory with the same number is removed first, so the new
    // one goes to the end.
    clsGebiet* Add(int16_t x, int16_t y, int16_t nr, const QString& text, uint32_t color, const QString& url);
    int Count() const { return static_cast<int>(m_gebiete.size()); }
    // By position; the no-territory entry when outside 1..Count.
    clsGebiet* Item(int position);
    const clsGebiet* Item(int position) const;
    // By key (the decimal text of Nr, compared without regard to case); the
    // no-territory entry when there is none.
    clsGebiet* Item(const QString& key);
    const clsGebiet* Item(const QString& key) const;
    // By territory number (same as the key lookup, without the text).
    clsGebiet* ItemNr(int nr);
    const clsGebiet* ItemNr(int nr) const;
    // Position of the territory with this number, 0 when none.
    int Position(int nr) const;
    void Remove(int position);
    void Remove(const QString& key);
    // Removes every territory, the no-territory entry included (automatic
    // creation puts a fresh one in afterwards).
    void AlleEntfernen();
    // Removes positions 2..Count.
    void EchteEntfernen();

    // ---- assignment table and ranges
    int LaenderZeilen() const { return m_laenderZeilen; }
    int16_t Gebgruppe(int32_t plz, int karteidx) const
    {
        if (karteidx < 0 || karteidx >= m_laenderZeilen || plz < 0 || plz > 99999)
            return 0;
        return m_tabelle[static_cast<size_t>(karteidx) * 100000 + static_cast<size_t>(plz)];
    }
    // Clears the table; the range list stays.
    void DelGebgruppen();
    // Writes gruppe into the table for von..bis; returns the old territory of
    // the last PLZ that had one, else 0.
    int16_t AddGebgruppen(int32_t von, int32_t bis, int16_t karteidx, int16_t gruppe);
    // Adds a range to list and table (clamping it); the all-zero range
    // resets list and table. Returns the overlapped territory or 0.
    int16_t AddGebietsGruppe(clsGebGruppe bereich);
    int GebGruppenCount() const { return static_cast<int>(m_gruppen.size()); }
    // 1-based; null outside.
    const clsGebGruppe* Gebgruppen(int i) const;

    // ---- settings kept with the document
    bool Farbig = false;
    int16_t Details = 0;
    std::vector<int16_t> LaenderAuswahl; // per Landindex 1..C (slot 0 unused)
    QString Trennzeichen = QStringLiteral(";");
    int16_t Tabelle = 0;
    int16_t PLZFeld = 0;
    int16_t PLZFeld2 = 0;
    int16_t GebietFeld = 0;
    int16_t LandFeld = 0;
    bool Spaltenueberschriften = false;

private:
    void NullEintragSicherstellen();

    GebietsUmgebung m_umgebung;
    std::vector<std::unique_ptr<clsGebiet>> m_gebiete;
    int m_laenderZeilen = 0;
    std::vector<int16_t> m_tabelle;
    std::vector<clsGebGruppe> m_gruppen;
    clsGebiet m_ersatz; // handed out when even the no-territory entry is missing
};
