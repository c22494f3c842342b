#pragma once
// Shared by the readers of the workbook formats (TabellenXlsx.cpp,
// TabellenOds.cpp, TabellenXls.cpp): cells as read, the number formats that
// decide how a number shows, and the reader that fills a Tabellenmappe while
// keeping only the selected sheet, columns and rows.

#include "import/Tabellenmappe.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct Tabellenmappe::Rohzelle
{
    enum Art : uint8_t { Leer, Zahl, Text, GeteilterText, Wahrheit, Datum };
    Art art = Leer;
    bool mitZeit = false; // Datum: the time of day counts
    size_t xf = 0;
    double zahl = 0;     // Zahl, Wahrheit; Datum as days since 30.12.1899
    uint32_t textNr = 0; // GeteilterText
    QString text;        // Text
};

struct Tabellenmappe::Blatt
{
    QString name;
    std::map<int, std::vector<Rohzelle>> spalten; // column (1-based) -> rows from 1
    int zeilen = 0;
    int spaltenMax = 0;
};

enum class Formatart { Allgemein, Datum, Zeit, DatumZeit, Prozent, Nullen };

struct Formatinfo
{
    Formatart art = Formatart::Allgemein;
    int stellen = 0; // Nullen: digits shown
};

struct Tabellenmappe::Formate
{
    QDate ursprung{1899, 12, 30};                  // day 0 of the serial dates
    std::unordered_map<size_t, std::string> codes; // number format id -> code
    std::vector<size_t> xfFormat;                  // cell format -> number format id
    mutable std::unordered_map<size_t, Formatinfo> cache;

    Formatinfo Info(size_t xf) const;
};

// Days since 30.12.1899 (time of day as the fraction) of a calendar date.
double TageSeit1899(int jahr, int monat, int tag, int stunde, int minute, double sekunde);

// Fills a Tabellenmappe, keeping only the selected sheet, columns and rows.
class TabellenmappeLeser
{
public:
    TabellenmappeLeser(Tabellenmappe& mappe, const Tabellenmappe::Auswahl& auswahl,
                       const Tabellenmappe::Fortschritt& fortschritt)
        : m_mappe(mappe)
        , m_auswahl(auswahl)
        , m_spalten(auswahl.Spalten.begin(), auswahl.Spalten.end())
        , m_fortschritt(fortschritt)
    {
    }

    Tabellenmappe::Blatt& NeuesBlatt(const QString& name)
    {
        m_mappe.m_blaetter.push_back(std::make_unique<Tabellenmappe::Blatt>());
        m_mappe.m_blaetter.back()->name = name;
        return *m_mappe.m_blaetter.back();
    }

    // The cell to fill, or null when the selection does not keep it.
    Tabellenmappe::Rohzelle* Zelle(int blatt, int zeile, int spalte)
    {
        if (blatt < 1 || blatt > m_mappe.Blattanzahl() || zeile < 1 || spalte < 1)
            return nullptr;
        if (m_auswahl.Blatt > 0 && blatt != m_auswahl.Blatt)
            return nullptr;
        if (!m_spalten.empty() && !m_spalten.count(spalte))
            return nullptr;
        if (m_auswahl.Zeilen > 0 && zeile > m_auswahl.Zeilen)
            return nullptr;
        Tabellenmappe::Blatt& b = *m_mappe.m_blaetter[static_cast<size_t>(blatt - 1)];
        std::vector<Tabellenmappe::Rohzelle>& s = b.spalten[spalte];
        if (s.size() < static_cast<size_t>(zeile))
            s.resize(static_cast<size_t>(zeile));
        b.zeilen = std::max(b.zeilen, zeile);
        b.spaltenMax = std::max(b.spaltenMax, spalte);
        if (m_fortschritt && zeile >= m_naechsteMeldung) {
            m_naechsteMeldung = (zeile / 2000 + 1) * 2000;
            m_fortschritt(zeile);
        }
        return &s[static_cast<size_t>(zeile - 1)];
    }

    // A cell that was filled before; null otherwise (formats alone make no cell).
    Tabellenmappe::Rohzelle* VorhandeneZelle(int blatt, int zeile, int spalte)
    {
        if (blatt < 1 || blatt > m_mappe.Blattanzahl() || zeile < 1)
            return nullptr;
        Tabellenmappe::Blatt& b = *m_mappe.m_blaetter[static_cast<size_t>(blatt - 1)];
        const auto it = b.spalten.find(spalte);
        if (it == b.spalten.end() || static_cast<size_t>(zeile) > it->second.size())
            return nullptr;
        return &it->second[static_cast<size_t>(zeile - 1)];
    }

    // Notes a cell that could not be read, when the selection keeps it; the
    // cell itself stays empty.
    void Unlesbar(int blatt, int zeile, int spalte, const QString& grund)
    {
        if (blatt < 1 || blatt > m_mappe.Blattanzahl() || zeile < 1 || spalte < 1 || !BlattGewaehlt(blatt)
            || !SpalteGewaehlt(spalte) || !ZeileGewaehlt(zeile))
            return;
        m_mappe.m_unlesbar.push_back({blatt, zeile, spalte, grund});
    }

    bool SpalteGewaehlt(int spalte) const { return m_spalten.empty() || m_spalten.count(spalte) > 0; }
    bool ZeileGewaehlt(int zeile) const { return m_auswahl.Zeilen <= 0 || zeile <= m_auswahl.Zeilen; }
    int Blattanzahl() const { return m_mappe.Blattanzahl(); }
    bool BlattGewaehlt(int blatt) const { return m_auswahl.Blatt <= 0 || m_auswahl.Blatt == blatt; }
    Tabellenmappe::Formate& Formate() { return *m_mappe.m_formate; }
    std::vector<QString>& Texte() { return m_mappe.m_texte; }

private:
    Tabellenmappe& m_mappe;
    Tabellenmappe::Auswahl m_auswahl;
    std::set<int> m_spalten;
    Tabellenmappe::Fortschritt m_fortschritt;
    int m_naechsteMeldung = 2000;
};

// Why a workbook could not be read; the messages are made by Tabellenmappe::Oeffnen.
enum class Mappenfehler { Keiner, Datei, KeineMappe, Beschaedigt, Geschuetzt, Speicher };

// Today's workbook (.xlsx, .xlsm) from the bytes of its zip package; throws
// std::exception when the package or its parts are damaged.
void XlsxLesen(TabellenmappeLeser& leser, const QByteArray& daten);
// An OpenDocument spreadsheet (.ods) from the bytes of its zip package.
Mappenfehler OdsLesen(TabellenmappeLeser& leser, const QByteArray& daten);
// A legacy workbook (.xls) read from its file (daten: its bytes).
Mappenfehler XlsLesen(TabellenmappeLeser& leser, const QString& datei, const QByteArray& daten,
                      const TabellenAuswahl& auswahl);

// The stored result of a formula cell of a legacy workbook.
struct XlsFormelzelle
{
    enum Art : uint8_t { Zahl, Text, Wahrheit, Fehler, Leer, Unlesbar };
    Art art = Unlesbar;
    uint32_t zeile = 0; // 0-based
    uint32_t spalte = 0;
    uint32_t xf = 0;
    double zahl = 0;
    QString text; // Text; Fehler: the error value ("#DIV/0!")
};

// The formula results of a legacy workbook, per worksheet in the order of
// the workbook, with what decides whether a number is a date.
struct XlsFormeln
{
    struct Blatt
    {
        QString name;
        std::vector<XlsFormelzelle> zellen;
    };
    std::vector<Blatt> blaetter;
    std::vector<uint32_t> xfFormat;          // cell format -> number format id
    std::map<uint32_t, std::string> formate; // number format id -> code
    bool datum1904 = false;
};

// Reads the formula results from the bytes of a compound file; false when it
// holds no readable workbook stream (what was read until then stays).
bool XlsFormelnLesen(const QByteArray& datei, XlsFormeln& formeln);

// A part of a zip package; false when the package lacks it. Throws
// std::exception when the package cannot be read.
bool ZipTeil(const QByteArray& daten, std::string_view name, QByteArray& inhalt);
