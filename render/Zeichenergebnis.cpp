/*
 * Collects what a drawing pass measured, placements per map view, text frames, class texts, flag
 * boxes and a Hilfsfahne, and writes it into the document afterwards. Platzieren finds or adds a
 * view's entry by address; Anfuegen merges a later pass into this one, later values winning;
 * ZeichnungUebernehmen hands everything to the document for hit tests. Views and texts are matched
 * by address, so only those still held by the document at takeover receive their values.
 */
#include "render/Zeichenergebnis.h"

#include "data/clsFarbtabelle.h"
#include "document/clsDokument.h"
#include "document/clsText.h"

#include <algorithm>
#include <utility>

namespace {

// Sets in a what is set in b.
void Ueberschreiben(clsKarte::Platzierung& a, clsKarte::Platzierung&& b)
{
    // Only what b has set overwrites; unset parts keep a's earlier values.
    if (b.Legende)
        a.Legende = b.Legende;
    if (b.Massstab)
        a.Massstab = b.Massstab;
    if (b.Gebietsbezeichnungen)
        a.Gebietsbezeichnungen = std::move(b.Gebietsbezeichnungen);
}

} // namespace

Fahnenrechteck Trefferrechteck(const Fahne& fahne)
{
    return {fahne.BoxX1, fahne.BoxY1, fahne.BoxX2, fahne.BoxY2};
}

void TrefferrechteckSetzen(Fahne& fahne, const Fahnenrechteck& r)
{
    fahne.BoxX1 = r.x1;
    fahne.BoxY1 = r.y1;
    fahne.BoxX2 = r.x2;
    fahne.BoxY2 = r.y2;
}

clsKarte::Platzierung& Zeichenergebnis::Platzieren(const clsKarte& karte)
{
    for (Ansicht& a : Ansichten) {
        if (a.Karte == &karte)
            return a.Platzierung;
    }
    // A view not seen yet starts with an empty placement.
    Ansichten.push_back({&karte, {}});
    return Ansichten.back().Platzierung;
}

const clsKarte::Platzierung* Zeichenergebnis::Platzierung(const clsKarte& karte) const
{
    const auto it = std::find_if(Ansichten.begin(), Ansichten.end(),
                                 [&](const Ansicht& a) { return a.Karte == &karte; });
    return it != Ansichten.end() ? &it->Platzierung : nullptr;
}

const Pixelrechteck* Zeichenergebnis::Rahmen(const clsText& text) const
{
    const auto it = std::find_if(Texte.begin(), Texte.end(), [&](const Textrahmen& t) { return t.Text == &text; });
    return it != Texte.end() ? &it->Rahmen : nullptr;
}

void Zeichenergebnis::Anfuegen(Zeichenergebnis&& spaeter)
{
    for (Ansicht& a : spaeter.Ansichten)
        Ueberschreiben(Platzieren(*a.Karte), std::move(a.Platzierung));
    for (const Textrahmen& t : spaeter.Texte) {
        const auto it = std::find_if(Texte.begin(), Texte.end(), [&](const Textrahmen& e) { return e.Text == t.Text; });
        if (it != Texte.end())
            it->Rahmen = t.Rahmen;
        else
            Texte.push_back(t);
    }
    // The later list replaces the first entries: earlier 5 and later 3 replace entries 1 to 3 and
    // keep 4 and 5.
    if (Klassentexte.size() < spaeter.Klassentexte.size())
        Klassentexte.resize(spaeter.Klassentexte.size());
    std::move(spaeter.Klassentexte.begin(), spaeter.Klassentexte.end(), Klassentexte.begin());
    // An empty list takes the later one whole; otherwise the later boxes are copied onto the end.
    if (Fahnen.empty())
        Fahnen = std::move(spaeter.Fahnen);
    else
        Fahnen.insert(Fahnen.end(), spaeter.Fahnen.begin(), spaeter.Fahnen.end());
    if (spaeter.Hilfsfahne)
        Hilfsfahne = std::move(spaeter.Hilfsfahne);
}

void ZeichnungUebernehmen(clsDokument& dok, const Zeichenergebnis& ergebnis)
{
    for (const Zeichenergebnis::Ansicht& a : ergebnis.Ansichten) {
        // Entries without a view are skipped.
        if (a.Karte)
            dok.PlatzierungUebernehmen(*a.Karte, a.Platzierung);
    }
    for (const Zeichenergebnis::Textrahmen& t : ergebnis.Texte) {
        // Texts are counted from 1; a frame whose text is no longer among the document's texts
        // finds no match and is dropped.
        for (int i = 1; i <= dok.Texte().Count(); ++i) {
            if (const clsText* text = dok.Texte().Item(i); text == t.Text)
                dok.TextrahmenGezeichnet(*text, t.Rahmen.x1, t.Rahmen.y1, t.Rahmen.x2, t.Rahmen.y2);
        }
    }
    // What the drawing measured is kept for the hit tests; no edit.
    for (size_t i = 0; i < ergebnis.Klassentexte.size(); ++i)
        dok.KlassentextGezeichnet(static_cast<int>(i), ergebnis.Klassentexte[i]);
    // Each flag box is passed on in the order collected, appended boxes after earlier ones.
    for (const Zeichenergebnis::Fahnenkasten& k : ergebnis.Fahnen)
        dok.FahnenkastenGezeichnet(k.Fahne, k.Rechteck.x1, k.Rechteck.y1, k.Rechteck.x2, k.Rechteck.y2);
    if (ergebnis.Hilfsfahne)
        dok.HilfsfahneGezeichnet(*ergebnis.Hilfsfahne);
}
