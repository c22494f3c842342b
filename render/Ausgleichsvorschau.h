#pragma once
// The preview of balanced territories on the map, drawn over the territory
// borders while the balancing dialog is open: every area whose postal code
// would change its territory, outlined in the colour of its new territory,
// and a pin on every postal code that must not move. The window draws it
// through its drawing step ZeichenHaken::Vorschau.

#include <QRect>
#include <cstdint>
#include <unordered_map>
#include <vector>

class clsGrundkarte;
class Zeichenflaeche;
struct Skalierung;

class Ausgleichsvorschau
{
public:
    // A postal code of a country (Landindex of the base map).
    static int64_t Code(int land, int32_t plz) { return static_cast<int64_t>(land) * 100000 + plz; }

    // The codes that change, each with the colour (0xBBGGRR) of its new
    // territory; replaces the ones before.
    void WechselSetzen(const clsGrundkarte& karte, const std::unordered_map<int64_t, uint32_t>& farben);
    // The codes that must not move; replaces the ones before.
    void FestSetzen(const clsGrundkarte& karte, const std::vector<int64_t>& codes);
    void WechselLeeren() { m_umrisse.clear(); }
    bool Leer() const { return m_umrisse.empty() && m_fest.empty(); }
    // Outlined areas and marked codes.
    int Umrisse() const { return static_cast<int>(m_umrisse.size()); }
    int Markierungen() const { return static_cast<int>(m_fest.size()); }
    // The outline colour of an area (base-map index); -1 when it is not outlined.
    int64_t Umrissfarbe(int flaeche) const;

    // Draws what lies inside clip (surface pixels). Printers get nothing:
    // the preview belongs to the screen.
    void Zeichnen(Zeichenflaeche& z, const Skalierung& s, const QRect& clip) const;

    // The box in map units of the areas of these postal codes; empty when
    // the map has none of them.
    static QRect Kartenbox(const clsGrundkarte& karte, const std::vector<int64_t>& codes);
    // The surface pixels the outline or pin of a box in map units covers.
    static QRect Bildbereich(const Skalierung& s, const QRect& kartenbox);

private:
    struct Umriss
    {
        int32_t Flaeche = 0;
        uint32_t Farbe = 0;
    };
    const clsGrundkarte* m_karte = nullptr;
    std::vector<Umriss> m_umrisse; // by area index
    std::vector<int32_t> m_fest;   // the area that carries a code's pin
};
