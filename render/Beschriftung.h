#pragma once
// Labels without overlaps: the boxes of the labels of one map view, placed
// by priority (territory and layer labels, places by inhabitants, postal
// codes, road signs). Flags and free texts are fixed: they are always drawn,
// and the labels keep clear of them. A label whose box, with a small margin,
// would overlap a box placed before it is left out; a place tries the four
// corners around its point first, then the sides, then a step further away.

#include "territories/GebietsAnsicht.h"

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <vector>

enum class Beschriftungsart : uint8_t {
    Fahne,   // fixed
    Text,    // free text of the page layout, fixed
    Legende, // legend or scale bar, fixed
    Gebiet,  // territory label
    Layer,   // label of an outline layer
    Ort,     // place
    PLZ,     // postal code, area name and value of an area
    Schild,  // road sign
    Einheit  // label of a unit of a level above the territories (Ebene: the level, Nummer: the unit)
};

struct Beschriftungskasten
{
    QRectF Rechteck; // surface pixels
    Beschriftungsart Art = Beschriftungsart::Gebiet;
    int Nummer = 0; // position in its table (territory, place, area, sign, flag, text); layers: label index
    int Ebene = 0;  // layers: the layer's position
    int Lage = 0;   // places: 0 right below the point (where it always stood), 1 right above, 2 left below,
                    // 3 left above, 4..7 right, left, above, below; 8..15 and 16..23 the same one and
                    // two steps further away (with the point shown); territory and area labels: the
                    // place tried (BeschriftungsVersatz)
    QString Text;
    double Groesse = 0; // area labels: the font size in points as drawn
};

// Which labels of a drawing pass are drawn, and where.
struct Beschriftungsplan
{
    bool Aktiv = false; // off: every label is drawn as it always was
    // Fixed boxes first, then the placed labels in the order they were placed.
    std::vector<Beschriftungskasten> Gesetzt;
    std::vector<Beschriftungskasten> Ausgelassen;
    // Per table position (index 0 unused): -1 left out or not a candidate;
    // 0 placed; for places the place taken around the point (Lage).
    std::vector<int8_t> Gebiete;
    std::vector<int8_t> Orte;
    std::vector<int8_t> Flaechen;
    std::vector<int8_t> Schilder;
    std::vector<std::vector<int8_t>> Layer; // by layer position, then label index (from 0)

    static int8_t Wert(const std::vector<int8_t>& v, size_t i) { return i < v.size() ? v[i] : int8_t{-1}; }
};

// Boxes in a uniform grid of cells: whether a new box keeps its distance
// from all boxes taken so far, looking only at the cells it touches.
class Kastenraster
{
public:
    // bereich: where boxes usually lie (boxes outside land in the edge cells);
    // abstand: the smallest gap in pixels between two boxes.
    explicit Kastenraster(const QRect& bereich, double abstand = 2, int zelle = 48);

    // ausser: boxes of this owner do not count (a flag's box beside its own pin).
    bool Frei(const QRectF& r, int ausser = -1) const;
    void Belegen(const QRectF& r, int eigner = -1);
    int Anzahl() const { return static_cast<int>(m_kaesten.size()); }
    // How crowded a region is: the entries of the cells it touches (a box
    // counts once per cell it lies in).
    int Belegung(const QRectF& r) const;

private:
    void Zellen(const QRectF& r, int& x1, int& y1, int& x2, int& y2) const;

    QRect m_bereich;
    double m_rand; // half the gap, added on every side of each box
    int m_zelle;
    int m_spalten;
    int m_zeilen;
    std::vector<QRectF> m_kaesten; // with the margin
    std::vector<int> m_eigner;
    std::vector<std::vector<uint32_t>> m_inhalt;
};
