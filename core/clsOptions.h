#pragma once
// User settings of the program: folders, default country, separator and the
// colours offered for new territories. Read from the settings store (section
// "Benutzer") when created; written back by Speichern() at program end.

#include <QString>
#include <array>
#include <cstdint>

class Einstellungen;

class clsOptions
{
public:
    static constexpr int kAnzahlFarben = 10;
    static constexpr int kWiederherstellungMinutenMax = 120;

    // Without a store the object holds the defaults only and Speichern()
    // does nothing. The store must outlive the object.
    explicit clsOptions(const QString& programmordner = QString(), Einstellungen* speicher = nullptr);

    QString Programmordner;

    // Folder settings: a new value is taken only when it names an existing
    // folder; otherwise the previous value stays and the setter returns false.
    const QString& Dokumentverzeichnis() const { return m_dokumentverzeichnis; }
    bool SetDokumentverzeichnis(const QString& ordner);
    const QString& Vorlagenverzeichnis() const { return m_vorlagenverzeichnis; }
    bool SetVorlagenverzeichnis(const QString& ordner);
    const QString& Datenverzeichnis() const { return m_datenverzeichnis; }
    bool SetDatenverzeichnis(const QString& ordner);
    const QString& Layerverzeichnis() const { return m_layerverzeichnis; }
    bool SetLayerverzeichnis(const QString& ordner);
    const QString& Symbolverzeichnis() const { return m_symbolverzeichnis; }
    bool SetSymbolverzeichnis(const QString& ordner);

    QString LandDefault = QStringLiteral("D");
    bool LandISO = false;
    QString Trennzeichen = QStringLiteral(";");
    bool TempFileSpeichern = false;
    // Minutes between recovery copies of a document with unsaved changes (0: none).
    int WiederherstellungMinuten = 5;
    // Undo history: at most this many steps and megabytes (oldest dropped first).
    int VerlaufSchritte = 200;
    int VerlaufMB = 64;
    // Smooth edges of areas, lines and circles in the window, bitmaps and
    // the clipboard (printing and PDF stay vector drawings).
    bool Kantenglaettung = true;
    // Turning the mouse wheel forward zooms in (off: it zooms out).
    bool RadVorwaertsVergroessert = false;
    // The keys of office programs: Ctrl+S saves, Ctrl+P prints, Ctrl+N
    // starts a new document (off: F2 saves, F5 prints, Ctrl+N and Ctrl+S
    // switch between the normal and the page-layout view).
    bool OfficeTastenkuerzel = false;
    // The language of the program's texts from the next start: empty
    // follows the system, else a language name ("de"); see core/Sprache.h.
    QString Sprache;

    // Colour k (0..9) as red + 256 green + 65536 blue; 0 outside 0..9.
    uint32_t Farben(int index) const;
    // Ignored outside 0..9; the value is cut to 24 bits.
    void SetFarben(int index, uint32_t farbe);
    void SetzeStandardfarben();

    // Writes every setting into the store (section "Benutzer") and saves it.
    void Speichern() const;

    // Key "Edit" of section "Editieren" is "1": the map maintenance command is shown.
    bool KartenpflegeFreigeschaltet() const;

    // Colour as stored: upper-case hexadecimal without leading zeros.
    static QString FarbeAlsHex(uint32_t farbe);
    // Stored colour text back to a value; false unless it is made of
    // hexadecimal digits only (blanks around them allowed) worth at most FFFFFF.
    static bool HexAlsFarbe(const QString& text, uint32_t& farbe);

private:
    void Lesen();

    Einstellungen* m_speicher;
    QString m_dokumentverzeichnis;
    QString m_vorlagenverzeichnis;
    QString m_datenverzeichnis;
    QString m_layerverzeichnis;
    QString m_symbolverzeichnis;
    std::array<uint32_t, kAnzahlFarben> m_farben{};
};
