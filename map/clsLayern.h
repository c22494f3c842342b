#pragma once
// Outline layers: frozen territory borders and labels of another document,
// laid over the map. The pseudo-layer "(Aktuelles Diagramm)" stands for the
// document's own territories.

#include "map/clsFont.h"
#include "map/Grenzsegment.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class Meldungen;

struct LayerBezeichnung
{
    int16_t x = 0;
    int16_t y = 0;
    QString Text;
};

class clsLayer
{
public:
    static QString AktuellesDiagramm() { return QStringLiteral("(Aktuelles Diagramm)"); }

    QString FName;
    std::vector<Grenzsegment> Grenzen;
    std::vector<LayerBezeichnung> Bezeichnungen;
    clsFont Font;

    bool IstAktuellesDiagramm() const { return FName == AktuellesDiagramm(); }
    int32_t AnzGrenzen() const { return static_cast<int32_t>(Grenzen.size()); }
    int AnzBez() const { return static_cast<int>(Bezeichnungen.size()); }

    // The largest layer file read: eight million border pieces, far more
    // than the whole base map has.
    static constexpr qint64 kMaxDateigroesse = qint64(64) * 1024 * 1024;

    // Reads a layer file (or sets up the pseudo-layer). A file that cannot be
    // opened fails quietly; a damaged one is reported and fails. One that is
    // no plain file or larger than a layer file can be is left out with its
    // reason; gemeldet then says that nothing more needs to be said.
    bool Einlesen(const QString& fname, Meldungen& meldungen, bool* gemeldet = nullptr);
};

class clsLayern
{
public:
    // A new list holds exactly the pseudo-layer.
    clsLayern();

    int Count() const { return static_cast<int>(m_layer.size()); }
    // 1-based; null for an invalid index.
    clsLayer* Item(int index);
    const clsLayer* Item(int index) const;

    // Reads the file into a layer that replaces one with the same file name
    // or is appended. False (and a message) when it cannot be read.
    bool Add(const QString& fname, Meldungen& meldungen, std::optional<uint32_t> farbe = std::nullopt);
    void Remove(int index);
    // Swaps the layer at index with the one at index + richtung (-1 or +1).
    void Move(int index, int richtung);
    void Clear() { m_layer.clear(); }
    // The font (and colour) of the layer at index; nothing for an invalid index.
    void SetSchrift(int index, const clsFont& schrift);
    // A copy of every layer in order, and the list put back from such a
    // copy (a dialog that is cancelled restores the list it started with).
    std::vector<clsLayer> Kopie() const;
    void Wiederherstellen(const std::vector<clsLayer>& kopie);

private:
    std::vector<std::unique_ptr<clsLayer>> m_layer;
};

// Writes a layer file; replaces an existing file only once the new one is
// complete. False and a message text on failure.
bool LayerDateiSchreiben(const QString& fname, const std::vector<Grenzsegment>& grenzen,
                         const std::vector<LayerBezeichnung>& bezeichnungen, const clsFont& schrift,
                         QString* fehler = nullptr);
