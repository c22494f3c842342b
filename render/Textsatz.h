#pragma once
// Text set once and kept: the width and the glyphs of every line in every
// font, and the coverage mask of every glyph. A map redrawn with thousands
// of labels and flag boxes then shapes and rasterises each text only the
// first time; later drawings copy the masks straight into the picture.
// One store per thread; it empties itself when it grows too large.

#include <QFont>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class QPaintDevice;

class Textsatz
{
public:
    // The coverage of one glyph at one quarter-pixel offset: 0 = untouched,
    // 255 = fully covered; (dx, dy) is the top left relative to the glyph's
    // whole-pixel origin on the baseline.
    struct Maske
    {
        int dx = 0;
        int dy = 0;
        int breite = 0;
        int hoehe = 0;
        std::vector<uint8_t> deckung;
    };

    struct Glyphensatz; // the masks of one rasterised font

    struct Glyphe
    {
        Glyphensatz* satz = nullptr; // kept alive by the line
        uint32_t index = 0;
        double x = 0; // origin relative to the start of the line
        double y = 0; // relative to the baseline
    };

    struct Zeile
    {
        double Breite = 0;
        bool Gesetzt = false; // glyphs worked out
        std::vector<Glyphe> Glyphen;
        std::vector<std::shared_ptr<Glyphensatz>> Saetze;
        // The whole line's coverage by the quarter pixel it starts at.
        std::array<std::unique_ptr<Maske>, 4> Masken;
        // The ink's box (left, top, width, height relative to the start on
        // the baseline), kept by whoever measured it first.
        mutable bool UmrissBekannt = false;
        mutable std::array<double, 4> Umriss{};
    };

    class Schrift;

    static Textsatz& Hier();

    // The store of a font on a device resolution. The pointer stays valid as
    // long as Generation() does not change.
    Schrift* SchriftFuer(const QFont& font, const QPaintDevice& geraet);
    // Never the same for two stores, in any thread.
    static uint64_t Nummer(const Schrift& schrift);
    uint64_t Generation() const { return m_generation; }

    // A line without line breaks: its width, and with glyphen its glyphs.
    const Zeile& ZeileFuer(Schrift& schrift, const QString& text, bool glyphen);
    // The same line with its glyphs, to be held by the caller: it stays
    // usable when the store starts afresh. Text is always drawn from these
    // glyphs, also the first time: a line set once by the painter and then
    // from masks would land a pixel apart, so that a part of the picture
    // drawn again would not fit the rest.
    std::shared_ptr<Zeile> ZeileHalten(Schrift& schrift, const QString& text);
    // The coverage of a line that starts viertel/4 pixels right of a whole
    // pixel, relative to that pixel on the baseline.
    const Maske& Zeilenmaske(Zeile& zeile, int viertel);

    // Forgets every kept line and glyph (fonts stay known).
    void Leeren();

    Textsatz();
    ~Textsatz();
    Textsatz(const Textsatz&) = delete;
    Textsatz& operator=(const Textsatz&) = delete;

private:
    const std::shared_ptr<Zeile>& ZeileSetzen(Schrift& schrift, const QString& text, bool glyphen);
    // Width (and glyphs) of a line straight from the font's glyphs; false
    // when the line needs the full layout.
    bool RohSetzen(Schrift& schrift, const QString& text, Zeile& zeile, bool glyphen);
    const Maske& Glyphenmaske(Glyphensatz& satz, uint32_t index, int viertel);
    const std::shared_ptr<Glyphensatz>& GlyphensatzFuer(const QString& schluessel);

    std::unordered_map<QString, std::unique_ptr<Schrift>> m_schriften;
    std::unordered_map<QString, std::shared_ptr<Glyphensatz>> m_glyphensaetze;
    size_t m_zeilen = 0;
    size_t m_bytes = 0; // of all masks
    uint64_t m_generation = 1;
};
