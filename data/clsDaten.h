#pragma once
// The data set of a document: one value and one record count per postal
// code and country, the list of postal codes that hold data, the value range
// and the link to the file the values came from.

#include <QString>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class clsGebiete;
class clsGrundkarte;

struct Datenzelle
{
    double Wert = 0;
    int32_t Anzahl = 0; // source records summed into the cell; > 0 means the cell holds data
};

// One read of the data set: the cell together with its address.
struct DatenEintrag
{
    double Wert = 0;
    int32_t Anzahl = 0;
    int16_t karteidx = 0;
    int32_t PLZ = -1; // -1 when the address names no cell
};

class clsDaten
{
public:
    static constexpr int32_t kPLZSpalten = 100000;

    // The table covers the countries 0..laender.
    explicit clsDaten(int laender);

    int LaenderZeilen() const { return m_laenderZeilen; }

    // ---- reading
    // By position 1..Count in the list of postal codes with data.
    DatenEintrag Daten(int index) const;
    // By postal code text (its numeric value is the PLZ number) and country.
    DatenEintrag Daten(const QString& plz, int karteidx) const;
    // Direct table access; an empty cell outside the table.
    Datenzelle Zelle(int karteidx, int32_t plz) const;

    // ---- writing
    // A negative anzahl is ignored. Writing anzahl 0 empties the cell and
    // takes it off the list; the first anzahl > 0 puts it on. Ranges, sums and
    // colours are left to the caller.
    void SetzeDaten(int index, double wert, int32_t anzahl);
    void SetzeDaten(const QString& plz, int karteidx, double wert, int32_t anzahl);
    void SetzeZelle(int karteidx, int32_t plz, double wert, int32_t anzahl);

    // "PLZ-Wert +1" / "PLZ-Wert -1": the cell gets Wert + delta and Anzahl 1.
    // True when the data set was empty before, so the caller can switch the
    // data legend on. The caller recomputes sums and colours.
    bool PLZWertAendern(int karteidx, int32_t plz, double delta);

    // ---- the list of postal codes with data (1-based)
    int Count() const { return static_cast<int>(m_listePLZ.size()); }
    int32_t ListePLZ(int index) const;
    int16_t ListeLand(int index) const;

    // Empties every cell and the list, resets the range and zeroes the sums
    // of every territory (when given). The link stays.
    void Clear(clsGebiete* gebiete);

    // ---- derived values
    double DMin() const { return m_dMin; }
    double DMax() const { return m_dMax; }
    // Plain setter of the range (MinMaxBerechnen computes it).
    void SetWertebereich(double dMin, double dMax)
    {
        m_dMin = dMin;
        m_dMax = dMax;
    }
    // The range always contains 0. Per territory (positions 2..Count) when
    // gebietsweise, else over the cells whose postal code is on the map.
    void MinMaxBerechnen(bool gebietsweise, const clsGebiete& gebiete);
    // The values that range is taken over, in no particular order: one per
    // territory, or one per cell on the map.
    std::vector<double> Werte(bool gebietsweise, const clsGebiete& gebiete) const;
    // Territory sums from the cells; cells off the map reach no territory.
    void GebieteNeuBerechnen(clsGebiete& gebiete) const;

    // Moves the values of two-digit regions (41) to the first code of the
    // region in the same country, overwriting it: 41000 where the codes have
    // five digits, 4100 in a country of four-digit codes (Austria,
    // Switzerland) as the base map writes them; five digits without a map.
    // Returns how many moved; ranges, sums and colours are left to the caller.
    int ZweistelligeVerschieben(const clsGrundkarte* karte = nullptr);

    // Moves a postal code that the base map does not know to a neighbour of
    // the same two-digit region or the next smaller code of the country. Does
    // nothing when Korrektur is off.
    void FindePLZ(const clsGrundkarte& grundkarte, int karte, QString& plz) const;
    // The same on the PLZ number (0..99999): the number it moves to, or the
    // number itself.
    int32_t FindePLZNummer(const clsGrundkarte& grundkarte, int karte, int32_t nummer) const;
    // The same whatever Korrektur says (for an import that brings its own switch).
    static int32_t NachbarPLZNummer(const clsGrundkarte& grundkarte, int karte, int32_t nummer);
    // NachbarPLZNummer of every number 0..99999 of a country at once, in one
    // pass over the map's sorted keys (for imports that meet many unknown
    // codes); index = number.
    static std::vector<int32_t> NachbarPLZNummern(const clsGrundkarte& grundkarte, int karte);

    // ---- the link to the source
    // The file the values are read again from, with the columns and
    // switches of its import and how it is refreshed.
    struct Datenverknuepfung
    {
        QString Dateiname;
        QString Trennzeichen = QStringLiteral(";");
        int16_t Tabelle = 1;
        int16_t PLZSpalte = 1;
        int16_t WertSpalte = 0;
        bool Spaltenueberschriften = false;
        bool Korrektur = true;
        bool PLZAusGebiet = false;
        bool Autostart = false;
        bool AutoAktualisieren = false;
        int16_t AktIntervall = 60;
    };
    const Datenverknuepfung& Verknuepfung() const { return m_link; }
    // Plain setter for reading a file and for the import, which reports
    // the edit it belongs to.
    void VerknuepfungSetzen(const Datenverknuepfung& link) { m_link = link; }

    QString Quelle(QString& trennzeichen, int16_t& idxTabelle, int16_t& idxPLZ, int16_t& idxWert) const;
    void SchreibQuelle(const QString& quelle, const QString& trennzeichen, int16_t idxTabelle, int16_t idxPLZ,
                       int16_t idxWert);
    // Ends the link: no source, no refresh, no autostart (the column
    // settings stay for the next import). The values stay as they are.
    void VerknuepfungAufheben();
    const QString& Dateiname() const { return m_link.Dateiname; }
    const QString& Trennzeichen() const { return m_link.Trennzeichen; }
    int16_t IdxTabelle() const { return m_link.Tabelle; }
    int16_t IdxPLZ() const { return m_link.PLZSpalte; }
    int16_t idxWert() const { return m_link.WertSpalte; }

    bool Korrektur() const { return m_link.Korrektur; }
    // Switches the correction of the next import; not an edit by itself
    // (the import that follows reports).
    void KorrekturSetzen(bool an) { m_link.Korrektur = an; }

    // Readers of the linked source, registered by the layers that can read
    // them. The document reader takes only the data part of the file.
    using Dokumentleser = std::function<bool(clsDaten&, const QString& datei)>;
    using Tabellenleser =
        std::function<bool(clsDaten&, const QString& datei, int16_t tabelle, int16_t spPLZ, int16_t spWert)>;
    using Textleser = std::function<bool(clsDaten&, const QString& datei, const QString& trennzeichen, int16_t spPLZ,
                                         int16_t spWert)>;
    void SetDokumentLeser(Dokumentleser leser) { m_dokumentLeser = std::move(leser); }
    void SetTabellenLeser(Tabellenleser leser) { m_tabellenLeser = std::move(leser); }
    void SetTextLeser(Textleser leser) { m_textLeser = std::move(leser); }

    // Reads the linked source again with the reader its extension asks for
    // (document files empty the data set first; text and spreadsheets add to
    // it). False when there is no link, no reader for it, or the reader
    // failed. The caller recomputes the colours.
    bool Aktualisieren(clsGebiete* gebiete);

private:
    bool GueltigeZelle(int karteidx, int32_t plz) const
    {
        return karteidx >= 0 && karteidx < m_laenderZeilen && plz >= 0 && plz < kPLZSpalten;
    }
    Datenzelle& ZelleRef(int karteidx, int32_t plz)
    {
        return m_tabelle[static_cast<size_t>(karteidx) * kPLZSpalten + static_cast<size_t>(plz)];
    }
    const Datenzelle& ZelleRef(int karteidx, int32_t plz) const
    {
        return m_tabelle[static_cast<size_t>(karteidx) * kPLZSpalten + static_cast<size_t>(plz)];
    }
    void ListeEntfernen(size_t position);
    int FindeInListe(int karteidx, int32_t plz, size_t ausser) const;

    int m_laenderZeilen = 0;
    std::vector<Datenzelle> m_tabelle;
    std::vector<int32_t> m_listePLZ;
    std::vector<int16_t> m_listeLand;

    Datenverknuepfung m_link;
    double m_dMin = 0;
    double m_dMax = 0;
    Dokumentleser m_dokumentLeser;
    Tabellenleser m_tabellenLeser;
    Textleser m_textLeser;
};

// The PLZ number of a postal code text, -1 when it is not 0..99999.
int32_t PLZNummerAusText(const QString& plz);
