/*
 * Measures and draws the scale bar and the legend of one map view inside the field fx1..fx2,
 * fy1..fy2 in device pixels. Each public function first runs a measuring helper (MassstabVermessen
 * or LegendeVermessen) that sets the surface's font and works out size and place, so a Kasten
 * function and the matching drawing function give the same box for the same arguments. Drawing
 * sets fill and pen, draws a black frame filled white, then the contents line by line. On screens
 * the frame's box goes into the returned Zeichenergebnis. Sizes are counted in widths of an "X"
 * (w) and line heights (h).
 */
#include "core/Zahlen.h"
#include "core/Zahlformat.h"
#include "data/clsFarbtabelle.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "render/KartenZeichnen.h"
#include "render/Zeichenflaeche.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Stored font sizes are unscaled; the surface gets them multiplied by zoom, with all other
// attributes taken over as they are.
Schriftangabe SchriftMal(const clsFont& font, double zoom)
{
    Schriftangabe s;
    s.Name = font.Name;
    s.Groesse = font.Size * zoom;
    s.Fett = font.Bold;
    s.Kursiv = font.Italic;
    s.Unterstrichen = font.Underline;
    s.Durchgestrichen = font.StrikeThru;
    return s;
}

// Prints the text at (x, y) when a line of "X" still fits on the surface.
void WennPlatz(Zeichenflaeche& z, double x, double y, const QString& text, uint32_t farbe)
{
    // A text is skipped whole when one line of "X" below y would pass the surface's height. Only
    // the bottom is checked, and always against a single line.
    if (y + z.TextHoehe(QStringLiteral("X")) > z.ScaleHeight())
        return;
    z.CurrentX = x;
    z.CurrentY = y;
    z.TextAusgeben(text, farbe);
}

} // namespace

namespace {

// Where the scale bar goes and how long it is, in the scale bar's font.
struct Massstabmass
{
    // Top-left corner of the frame in device pixels.
    double x = 0;
    double y = 0;
    double w = 0;   // width of an "X"
    double h = 0;   // height of a line
    double len = 0; // of the bar in pixels
    double L = 0;   // of the bar in kilometres
};

// The bar covers 17.8·f pixels per kilometre. L starts at 20000 km and steps down while the bar is
// both wider than half the field and wider than 17.8 "X"s, stopping at 1 km.
Massstabmass MassstabVermessen(Zeichenflaeche& z, const clsKarte& karte, int32_t fx1, int32_t fy1, int32_t fx2,
                               int32_t fy2, double zoom, double f)
{
    z.SetzeSchrift(SchriftMal(karte.MassstabFont(), zoom));
    Massstabmass m;
    m.w = std::round(z.TextBreite(QStringLiteral("X")));
    m.h = std::round(z.TextHoehe(QStringLiteral("X")));
    double L = 20000;
    // A value starting with 5 becomes two fifths of itself, any other is halved, giving 20000,
    // 10000, 5000, 2000, 1000, 500 and so on. Example: f = 0.01 on a 1000-pixel field gives 3560,
    // 1780 and 890 pixels, all above 500; 2000 km gives 356, so L = 2000 and len = 356, provided
    // 356 exceeds 17.8·w.
    while (L * 17.8 * f > (fx2 - fx1) / 2.0 && L * 17.8 * f > 17.8 * m.w && L > 1) {
        if (QString::number(static_cast<qint64>(L)).startsWith(u'5'))
            L = Runden(L / 5 * 2);
        else
            L = Runden(L / 2);
    }
    m.L = L;
    m.len = 17.8 * L * f;
    const double w = m.w;
    const double h = m.h;
    // MassstabX and MassstabY place the frame as a percentage of the free room: 0 at the left or
    // top, 100 against the right or bottom. The frame is len + 6 X wide (one X before the bar,
    // five after it for the last number and " km") and two lines high.
    double x = Runden(fx1 + (fx2 - 6 * w - m.len - fx1) * karte.MassstabX() / 100.0);
    double y = Runden(fy1 + (fy2 - 2 * h - fy1) * karte.MassstabY() / 100.0);
    // Keeps one X of margin at the sides and half a line above and below. When the field is too
    // small for both limits, std::min is applied last, so the right and bottom limits win.
    m.x = std::min(std::max(x, fx1 + w), fx2 - 7 * w - m.len);
    m.y = std::min(std::max(y, fy1 + 0.5 * h), fy2 - 2.5 * h);
    return m;
}

} // namespace

// Measures exactly as MassstabZeichnen does and leaves the same font set, so the box equals the
// frame drawn for the same arguments.
QRectF MassstabKasten(Zeichenflaeche& z, const clsKarte& karte, int32_t fx1, int32_t fy1, int32_t fx2, int32_t fy2,
                      double zoom, double f)
{
    const Massstabmass m = MassstabVermessen(z, karte, fx1, fy1, fx2, fy2, zoom, f);
    // As the frame is drawn: its far corner rounded to the pixel it covers.
    return {QPointF(m.x, m.y), QPointF(RundenInt(m.x + 6 * m.w + m.len) + 1, RundenInt(m.y + 2 * m.h) + 1)};
}

// The bar runs from one X inside the frame at 1.5 lines down and carries eleven ticks at tenths of
// its length. The labels 0, L/2 and L sit above it, each centred on its tick. The bar is 2·co
// pixels thick. Afterwards the pen width is back at 1 and the fill is white and on.
Zeichenergebnis MassstabZeichnen(Zeichenflaeche& z, const Zielgeraet& geraet, const clsKarte& karte, int32_t fx1,
                                 int32_t fy1, int32_t fx2, int32_t fy2, double zoom, double f, double co)
{
    const clsFont& font = karte.MassstabFont();
    z.SetzeFuellfarbe(0xFFFFFF);
    z.SetzeFuellung(true);
    z.SetzeStiftfarbe(font.Color);
    const Massstabmass m = MassstabVermessen(z, karte, fx1, fy1, fx2, fy2, zoom, f);
    const double w = m.w;
    const double h = m.h;
    const double L = m.L;
    const double len = m.len;
    const double x = m.x;
    const double y = m.y;
    // The hit test of dragging it works on the screen picture.
    Zeichenergebnis ergebnis;
    if (!geraet.Drucker)
        ergebnis.Platzieren(karte).Massstab = Pixelrechteck{RundenInt(x), RundenInt(y), RundenInt(x + 6 * w + len),
                                                            RundenInt(y + 2 * h)};

    const uint32_t stift = font.Color;
    // Colour 0 is black, so the frame is black and filled white whatever the font colour.
    z.SetzeStiftfarbe(0);
    z.Rechteck(x, y, x + 6 * w + len, y + 2 * h);
    z.SetzeStiftfarbe(stift);
    // The thickness never falls below one pixel, so a small co still leaves a visible bar.
    z.SetzeStiftbreite(std::max(2 * co, 1.0));
    z.Linie(x + w, y + 1.5 * h, x + w + len, y + 1.5 * h);
    z.SetzeStiftbreite(1);
    // The loop runs i = 0..10 for eleven ticks: with len = 356 they stand 35.6 pixels apart.
    for (int i = 0; i <= 10; ++i)
        z.Linie(x + w + len * i / 10, y + 1.2 * h, x + w + len * i / 10, y + 1.8 * h);

    const double ty = y + 0.2 * h;
    const QString null = QStringLiteral("0");
    WennPlatz(z, x + w - z.TextBreite(null) / 2, ty, null, stift);
    const QString mitte = ZahlText(L / 2);
    WennPlatz(z, x + w + len / 2 - z.TextBreite(mitte) / 2, ty, mitte, stift);
    const QString ende = ZahlText(L);
    // Only the number is centred on the last tick; " km" runs on to the right, into the five X the
    // frame keeps after the bar.
    WennPlatz(z, x + w + len - z.TextBreite(ende) / 2, ty, ende + QStringLiteral(" km"), stift);
    return ergebnis;
}

namespace {

// The legend's size and place in its font, and the texts of the classes,
// which its width depends on.
struct Legendenmass
{
    double x = 0;
    double y = 0;
    double w = 0; // width of an "X"
    double h = 0; // height of a line
    double b = 0; // of the widest text beside the boxes
    // Height of the frame in lines, quarter-line margins included.
    double n = 0; // lines
    // Highest class shown; classes run from 0 to this index.
    int abstufungen = 0;
    // Whether class 0 gets a row.
    bool klasse0 = false;
    // Data circles: the radius of each class and the lines its row takes,
    // and how much wider than usual their column is.
    std::vector<double> radien;
    std::vector<double> zeilen;
    double spalte = 0;
    std::vector<QString> automatisch; // the automatic text of each class
    std::vector<QString> texte;       // the text each class shows
};

// The frame is b + 6 X wide: one X margin, a 3 X colour column, one X gap, b for the texts, one X
// margin. It is n lines high. Placement and clamping follow the scale bar.
Legendenmass LegendeVermessen(Zeichenflaeche& z, const clsDokument& dok, const clsKarte& karte, int32_t fx1,
                              int32_t fy1, int32_t fx2, int32_t fy2, double zoom, double kreisF, double kreisCo)
{
    const clsFarbtabelle& farben = dok.Farben();
    z.SetzeSchrift(SchriftMal(karte.LegendeFont(), zoom));
    Legendenmass m;
    const double w = std::round(z.TextBreite(QStringLiteral("X")));
    const double h = std::round(z.TextHoehe(QStringLiteral("X")));
    const double c = 4 * w;
    // With neither section shown, the frame is only half a line high.
    double n = 0.5;
    double b = 0;
    // Classes beyond ColortableMax are never shown, whatever the number of steps.
    const int abstufungen = std::min<int>(farben.Abstufungen(), farben.ColortableMax());
    const bool klassen = karte.LegendeAnzeigen();
    const bool eigene = karte.LegendeAnzeigenIndividuell();
    bool klasse0 = false;

    if (klassen) {
        const int d = karte.Dezimalstellen();
        // With d ≤ 0 decimals the bounds are divided by 10^-d, at most 10^9: d = -2 gives 100.
        // With d ≥ 1 they stay as they are.
        const double teiler = d < 1 ? std::pow(10.0, -std::max(d, -9)) : 1.0;
        for (int i = 0; i <= abstufungen; ++i) {
            const Farbstufe& st = farben.Stufe(i);
            double lo = st.Untergrenze / teiler;
            const double up = st.Obergrenze / teiler;
            // With whole numbers, a class after 0 whose bounds read differently starts one higher:
            // a class from 10 to 20 shows as "11 - 20".
            if (d == 0 && i > 0 && ZahlText(lo) != ZahlText(up))
                lo += 1;
            const QString loText = WertFormat(lo * teiler, d);
            const QString upText = WertFormat(up * teiler, d);
            // Equal bounds give a single value, such as "5" rather than "5 - 5".
            m.automatisch.push_back(loText != upText ? loText + QStringLiteral(" - ") + upText : loText);
            m.texte.push_back(farben.StufeText(i, m.automatisch.back()));
        }
        // Class 0 gets a row only when zero values are shown or its lower bound is negative. Its
        // texts are built either way, so Klassentexte always starts at class 0.
        klasse0 = dok.NullwerteAnzeigen() || farben.Stufe(0).Untergrenze < 0;
        for (int i = klasse0 ? 0 : 1; i <= abstufungen; ++i)
            b = std::max(b, z.TextBreite(m.texte[static_cast<size_t>(i)]));
        // The heading starts at the frame's left margin, c = 4 X left of the class texts, so it
        // may be up to c wider than b.
        b = std::max(b, z.TextBreite(clsKarte::UeberschriftAnzeigen(karte.LegendeText())) - c);
        // The 0.75 counts a quarter line above, a quarter before the rows and a quarter below.
        // Five classes with a heading and no class 0 give 5 + 0.75 + 1 = 6.75 lines.
        n = abstufungen + 0.75 + (karte.LegendeText().isEmpty() ? 0 : 1) + (klasse0 ? 1 : 0);
        m.radien.assign(static_cast<size_t>(abstufungen) + 1, 0.0);
        m.zeilen.assign(static_cast<size_t>(abstufungen) + 1, 1.0);
        if (dok.DatenAnzeigen() == 2 && h > 0) {
            // The circles as large as the map draws them at this scale:
            // a row grows with its circle, the column with the largest.
            double groesster = 0;
            for (int i = klasse0 ? 0 : 1; i <= abstufungen; ++i) {
                const double r = DatenkreisRadius(dok, i, kreisF, kreisCo);
                m.radien[static_cast<size_t>(i)] = r;
                // A circle plus a fifth of a line takes as many lines as it needs, never fewer
                // than one: r = 1.4 h gives 3 lines.
                m.zeilen[static_cast<size_t>(i)] = std::max(1.0, (2 * r + 0.2 * h) / h);
                n += m.zeilen[static_cast<size_t>(i)] - 1;
                groesster = std::max(groesster, r);
            }
            // spalte is how far the widest circle plus 0.4 X exceeds the 3 X box column: r = 3 X
            // gives 3.4 X, and the texts move right by that much.
            m.spalte = std::max(0.0, 2 * groesster + 0.4 * w - 3 * w);
            b += m.spalte;
        }
    }
    // The own entries take one line each and a second one for an entry with a symbol. On top come
    // a quarter line before the rows, one line for their heading, and, when the classes are shown
    // too, the blank line after them.
    if (eigene) {
        for (int i = 1; i <= farben.LegTableMax(); ++i) {
            const Legendeneintrag& e = farben.LegEintrag(i);
            if (!e.Symbol.isEmpty())
                n += 1;
            b = std::max(b, z.TextBreite(e.Text));
        }
        b = std::max(b, z.TextBreite(clsKarte::UeberschriftAnzeigen(karte.LegendeTextIndividuell())) - c);
        n += farben.LegTableMax() + 0.25 + (karte.LegendeTextIndividuell().isEmpty() ? 0 : 1) + (klassen ? 1 : 0);
    }

    // Percentage placement as for the scale bar, but the clamp is applied the other way round:
    // when the field is too small, the left and top margins win.
    double x = Runden(fx1 + (fx2 - b - 6 * w - fx1) * karte.LegendeX() / 100.0);
    double y = Runden(fy1 + (fy2 - n * h - fy1) * karte.LegendeY() / 100.0);
    m.x = std::max(fx1 + w, std::min(x, fx2 - b - 7 * w));
    m.y = std::max(fy1 + 0.5 * h, std::min(y, fy2 - 0.5 * h - n * h));
    m.w = w;
    m.h = h;
    m.b = b;
    m.n = n;
    m.abstufungen = abstufungen;
    m.klasse0 = klasse0;
    return m;
}

} // namespace

// Same measuring as LegendeZeichnen. The far corner is rounded and increased by 1 so the box
// covers the frame's last pixel row and column.
QRectF LegendenKasten(Zeichenflaeche& z, const clsDokument& dok, const clsKarte& karte, int32_t fx1, int32_t fy1,
                      int32_t fx2, int32_t fy2, double zoom, double kreisF, double kreisCo)
{
    const Legendenmass m = LegendeVermessen(z, dok, karte, fx1, fy1, fx2, fy2, zoom, kreisF, kreisCo);
    return {QPointF(m.x, m.y), QPointF(RundenInt(m.x + m.b + 6 * m.w) + 1, RundenInt(m.y + m.n * m.h) + 1)};
}

// Draws into the box LegendeVermessen worked out. zeile counts lines from the frame's top: a
// quarter line of margin, then the class section (heading, a quarter line, one or more lines per
// class, a blank line), then the own entries.
Zeichenergebnis LegendeZeichnen(Zeichenflaeche& z, const Zielgeraet& geraet, const clsDokument& dok,
                                const clsKarte& karte, int32_t fx1, int32_t fy1, int32_t fx2, int32_t fy2, double zoom,
                                const ZeichenHaken& haken, double kreisF, double kreisCo)
{
    const clsFarbtabelle& farben = dok.Farben();
    const clsFont& font = karte.LegendeFont();
    z.SetzeFuellfarbe(0xFFFFFF);
    z.SetzeStiftfarbe(font.Color);
    z.SetzeFuellung(true);
    const Legendenmass m = LegendeVermessen(z, dok, karte, fx1, fy1, fx2, fy2, zoom, kreisF, kreisCo);
    const double w = m.w;
    const double h = m.h;
    const double b = m.b;
    const double n = m.n;
    const double x = m.x;
    const double y = m.y;
    const int abstufungen = m.abstufungen;
    const bool klassen = karte.LegendeAnzeigen();
    const bool eigene = karte.LegendeAnzeigenIndividuell();
    const bool klasse0 = m.klasse0;
    Zeichenergebnis ergebnis;
    ergebnis.Klassentexte = m.automatisch;
    // The hit test of dragging it works on the screen picture.
    if (!geraet.Drucker)
        ergebnis.Platzieren(karte).Legende = Pixelrechteck{RundenInt(x), RundenInt(y), RundenInt(x + b + 6 * w),
                                                           RundenInt(y + n * h)};

    z.SetzeStiftfarbe(0);
    z.Rechteck(x, y, x + b + 6 * w, y + n * h);
    const uint32_t textfarbe = font.Color;
    double zeile = 0.25;
    // A colour box in the 3 X column, inset a tenth of a line at the top and bottom with a black
    // outline. It leaves the fill at the box's colour, which the last step resets.
    auto kaestchen = [&](uint32_t farbe) {
        z.SetzeStiftfarbe(0);
        z.SetzeFuellfarbe(farbe);
        z.Rechteck(x + w, y + (zeile + 0.1) * h, x + 4 * w, y + (zeile + 0.9) * h);
    };
    if (klassen) {
        if (!karte.LegendeText().isEmpty()) {
            WennPlatz(z, x + w, y + zeile * h, clsKarte::UeberschriftAnzeigen(karte.LegendeText()), textfarbe);
            zeile += 1;
        }
        zeile += 0.25;
        // Classes with an automatic colour draw their circle in the top class's computed colour.
        const uint32_t oberste = farben.Stufe(abstufungen).FarbeBerechnet;
        for (int i = klasse0 ? 0 : 1; i <= abstufungen; ++i) {
            const double zeilen = m.zeilen[static_cast<size_t>(i)];
            if (dok.DatenAnzeigen() != 2) {
                kaestchen(farben.StufeFarbe(i));
            } else {
                const Farbstufe& st = farben.Stufe(i);
                const uint32_t farbe = st.Farbe != AutoText() ? farben.StufeFarbe(i) : oberste;
                z.SetzeFuellfarbe(farbe);
                z.SetzeStiftfarbe(farbe);
                // The circle is centred in the widened column and on the middle of its rows,
                // raised by a twentieth of a line.
                z.Kreis(x + w + (3 * w + m.spalte) / 2, y + (zeile + zeilen / 2 - 0.05) * h,
                        m.radien[static_cast<size_t>(i)]);
            }
            // The text stands on the middle line of its row: a three-line row puts it on its
            // second line.
            WennPlatz(z, x + 5 * w + m.spalte, y + (zeile + (zeilen - 1) / 2) * h, m.texte[static_cast<size_t>(i)],
                      textfarbe);
            zeile += zeilen;
        }
        zeile += 1;
    }
    if (eigene) {
        if (!karte.LegendeTextIndividuell().isEmpty()) {
            WennPlatz(z, x + w, y + zeile * h, clsKarte::UeberschriftAnzeigen(karte.LegendeTextIndividuell()),
                      textfarbe);
            zeile += 1;
        }
        zeile += 0.25;
        for (int i = 1; i <= farben.LegTableMax(); ++i) {
            const Legendeneintrag& e = farben.LegEintrag(i);
            // An entry with a symbol takes two lines, and its text stands half a line down, level
            // with the symbol's middle. Without the Symbol hook, the entry is drawn as a box in
            // its colour on a single line.
            if (!e.Symbol.isEmpty() && haken.Symbol) {
                // The symbol picture keeps its aspect ratio, 1.8 lines high.
                haken.Symbol(z, e.Symbol, e.Farbe, x + 2.5 * w, y + (zeile + 0.1) * h, 1.8 * h);
                WennPlatz(z, x + 5 * w, y + (zeile + 0.5) * h, e.Text, textfarbe);
                zeile += 1;
            } else {
                kaestchen(e.Farbe);
                WennPlatz(z, x + 5 * w, y + zeile * h, e.Text, textfarbe);
            }
            zeile += 1;
        }
    }
    // The boxes and circles changed the fill, so it goes back to white for the next drawing.
    z.SetzeFuellfarbe(0xFFFFFF);
    return ergebnis;
}
