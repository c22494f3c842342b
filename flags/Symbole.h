#pragma once
// Symbol pictures of flags and legend entries: SVG files in the symbol
// folder, named after the symbol. Two key colours in a picture mark the
// parts that take the flag colour: #ED2589 (red 237, green 37, blue 137)
// becomes the flag colour, #C4106A (196, 16, 106) its shade, 64 darker per
// channel. A small cache keeps the recoloured pictures of the last 32
// (symbol, colour) pairs, so a map with many flags loads each file once.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QSvgRenderer;

// The 32 built-in symbols in their fixed order (index 0..31, the symbol
// pictures of the main window). Every one ships as <name>.svg.
const std::array<QString, 32>& StandardSymbole();

// Names (without ".svg") of every symbol picture in a folder, sorted
// without regard to case.
QStringList SymbolNamen(const QString& ordner);

// Whether two symbol names mean the same picture: without regard to case,
// and a symbol renamed since documents were written ("Buero", now "Büro")
// under either name.
bool SymbolnameGleich(const QString& a, const QString& b);

// Path of the picture of a symbol; a name that differs from the file only in
// case, or the other name of a renamed symbol, is found too (documents that
// say "Buero" show "Büro.svg", a folder that still holds "Buero.svg" shows
// it for "Büro"). Empty when there is none, and for names that would leave
// the folder.
QString SymbolDatei(const QString& ordner, const QString& symbol);

// Replaces the key colours of an SVG text: the main colour by (r, g, b), the
// shade by each part less 64, not below 0. A text without key colours comes
// back unchanged.
QByteArray SymbolfarbenErsetzen(const QByteArray& svg, int r, int g, int b);

// Loads a symbol file recoloured. False (and an empty result) when the file
// cannot be read or is no picture.
bool SvgEinfaerben(const QString& datei, int r, int g, int b, QByteArray& ergebnis);

class Symbolspeicher
{
public:
    static constexpr int kPlaetze = 32;

    explicit Symbolspeicher(const QString& ordner = QString());
    ~Symbolspeicher();
    Symbolspeicher(const Symbolspeicher&) = delete;
    Symbolspeicher& operator=(const Symbolspeicher&) = delete;

    const QString& Ordner() const { return m_ordner; }
    // Another folder empties the cache.
    void SetOrdner(const QString& ordner);

    // Slot (0..31) of the symbol in the colour given as text RRGGBB, loading
    // and recolouring the picture on a miss (into a free slot, else into the
    // slot of the oldest entry). -1 when the picture cannot be loaded; a
    // failure is not cached, so a file added later is found.
    int SymbolIndex(const QString& symbol, const QString& farbtext);
    // The same with the colour as a number (red in the lowest byte).
    int SymbolIndex(const QString& symbol, uint32_t farbe);

    // The picture of a slot rendered hoehe pixels high with its own aspect
    // ratio, mirrored left to right when asked. The rendering is kept, so the
    // same slot, height and mirroring give the same image again. Empty for
    // an unused slot.
    QImage Bild(int slot, int hoehe, bool gespiegelt = false);
    // Width divided by height of the picture of a slot; 1 for an unused slot.
    double Seitenverhaeltnis(int slot) const;

    // Occupied slots and the key of a slot (lower-case symbol name and colour text).
    int Anzahl() const;
    QString Schluessel(int slot) const;
    // Pictures loaded from files since the cache was made (each miss loads one).
    int Ladevorgaenge() const { return m_ladevorgaenge; }

private:
    struct Gerendert
    {
        int Hoehe = 0;
        bool Gespiegelt = false;
        QImage Bild;
    };
    struct Platz
    {
        QString Schluessel;
        QString Name; // lower case, trimmed
        uint32_t Farbe = 0;
        std::unique_ptr<QSvgRenderer> Svg;
        double Verhaeltnis = 1;
        std::vector<Gerendert> Bilder; // a few sizes, the oldest dropped first
    };

    void Leeren();

    QString m_ordner;
    std::array<Platz, kPlaetze> m_plaetze;
    int m_naechster = 0; // slot that a miss fills next: free ones first, then the oldest
    int m_ladevorgaenge = 0;
};
