#pragma once
// What a drawing placed: where the legend and the scale bar of each map view
// went and which territory labels it showed, the frames of the free texts
// fitted to their text, the legend's class texts, the flags' hit rectangles
// and the mark drawn last through the scratch flag. The drawing reads a const
// document and returns this; whoever drew hands it to the document with
// ZeichnungUebernehmen, for the hit tests that look at the picture
// afterwards. None of it is saved, and taking it is no edit.

#include "document/clsKarte.h"
#include "flags/clsFahnen.h"

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class clsDokument;
class clsText;

// A flag's hit rectangle in map units (as Fahne::BoxX1 .. BoxY2).
struct Fahnenrechteck
{
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
    friend bool operator==(const Fahnenrechteck&, const Fahnenrechteck&) = default;
};

// The hit rectangle a flag keeps from its last drawing (all 0 until then),
// and setting it.
Fahnenrechteck Trefferrechteck(const Fahne& fahne);
void TrefferrechteckSetzen(Fahne& fahne, const Fahnenrechteck& r);

struct Zeichenergebnis
{
    struct Ansicht
    {
        const clsKarte* Karte = nullptr;
        clsKarte::Platzierung Platzierung;
    };
    struct Textrahmen
    {
        const clsText* Text = nullptr;
        Pixelrechteck Rahmen; // screen pixels at zoom 100 %
    };
    struct Fahnenkasten
    {
        int Fahne = 0; // position in the flag list (from 1)
        Fahnenrechteck Rechteck;
    };

    std::vector<Ansicht> Ansichten; // one per map view drawn
    std::vector<Textrahmen> Texte;
    // The automatic legend text of each colour class from 0, as the legend
    // worked it out (range of the class in the view's decimal places).
    std::vector<QString> Klassentexte;
    // In the order drawn: a flag drawn twice keeps the later rectangle.
    std::vector<Fahnenkasten> Fahnen;
    // The scratch record (flag 0) as the last mark drawn through it (the
    // distance marker, a search hit) left it.
    std::optional<Fahne> Hilfsfahne;
    // The view whose flags this drawing pass has placed already (the label
    // plan places them before the labels), so that drawing them does not
    // place them again.
    const clsKarte* FahnenPlatziert = nullptr;

    // The entry of a view for the drawing to fill, made on first use.
    clsKarte::Platzierung& Platzieren(const clsKarte& karte);
    // Null when the view was not drawn.
    const clsKarte::Platzierung* Platzierung(const clsKarte& karte) const;
    // The frame a text got; null when it was not drawn.
    const Pixelrechteck* Rahmen(const clsText& text) const;

    // Adds what a later drawing placed: where both placed the same thing,
    // the later one wins.
    void Anfuegen(Zeichenergebnis&& spaeter);
};

// Hands what a drawing of dok placed to the document's map views, texts,
// colour classes and flags. Views and texts no longer in the document are
// left out. Reports no edit.
void ZeichnungUebernehmen(clsDokument& dok, const Zeichenergebnis& ergebnis);
