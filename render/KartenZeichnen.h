#pragma once
// Drawing a document: every map view in a fixed order of layers (areas,
// roads, circles, layers and territory borders, labels, places, flags,
// scale bar, legend, frame) and the free texts of the page layout. The
// drawing only reads the document; what it placed comes back as a
// Zeichenergebnis for the caller to hand over (ZeichnungUebernehmen).

#include "render/Beschriftung.h"
#include "render/Skalierung.h"
#include "render/Zeichenergebnis.h"

#include <QRectF>
#include <functional>
#include <vector>

class Zeichenflaeche;
class clsDokument;
class clsKarte;
class clsText;

// Drawing steps that other parts of the program contribute (flags, search
// marks, the distance marker). Each gets the surface, the transform and the
// clipping rectangle of the pass; the steps that place flags add what they
// placed to the result of the pass.
struct ZeichenHaken
{
    using Schritt = std::function<void(Zeichenflaeche&, const Skalierung&, const QRect& clip, const clsDokument&,
                                       const clsKarte&, double zoom, Zeichenergebnis&)>;
    Schritt Fahnen;    // the flags, when the view shows them
    Schritt Suche;     // marks of the current search
    Schritt Messpunkt; // the distance marker
    // Markers of the map maintenance tool (only while it is open).
    std::function<void(Zeichenflaeche&, const Skalierung&, const QRect& clip, const clsDokument&, const clsKarte&,
                       double zoom)>
        Bearbeitung;
    // The preview of a dialog over the territory borders (only while it is
    // open); it only reads the document.
    std::function<void(Zeichenflaeche&, const Skalierung&, const QRect& clip, const clsDokument&, const clsKarte&,
                       double zoom)>
        Vorschau;
    // A symbol picture in a colour, centred on x, its top at oben, hoehe
    // pixels high with its own aspect ratio (legend entries).
    std::function<void(Zeichenflaeche&, const QString& symbol, uint32_t farbe, double x, double oben, double hoehe)>
        Symbol;
    // The boxes (surface pixels) the flags of the view will cover, for the
    // labels to keep clear of them.
    std::function<void(Zeichenflaeche&, const Skalierung&, const QRect& clip, const clsDokument&, const clsKarte&,
                       double zoom, std::vector<QRectF>& kaesten)>
        FahnenKaesten;
};

// Draws one map view; paperx, papery, t select a poster sheet. Adds what it
// placed to `ergebnis`, which holds what the views before it in the same
// pass placed (marks go on from the scratch flag as those left it): on the
// screen where the legend and the scale bar went and which territory labels
// were shown (printers place nothing the hit tests use); the flags.
void KarteZeichnen(Zeichenflaeche& z, const Zielgeraet& geraet, const clsDokument& dok, const clsKarte& karte,
                   double zoom, Zeichenergebnis& ergebnis, int paperx = 1, int papery = 1, double t = 1,
                   const ZeichenHaken& haken = {});

// Draws the document: map view 1 in the normal view; in the page layout the
// map views from 2 (or, when not everything is redrawn, from `ab` when it
// is one of them: the window passes its active map view) and then the free
// texts.
[[nodiscard]] Zeichenergebnis KartenZeichnen(Zeichenflaeche& z, const Zielgeraet& geraet, const clsDokument& dok,
                                             double zoom, bool alles, const ZeichenHaken& haken = {},
                                             const clsKarte* ab = nullptr);

// One free text of the page layout; the result holds its frame fitted to
// its text.
[[nodiscard]] Zeichenergebnis TextZeichnen(Zeichenflaeche& z, const Zielgeraet& geraet, const clsText& text,
                                           double zoom, int paperx = 1, int papery = 1, double t = 1);

// kreisF, kreisCo: device pixels per map unit and per screen pixel of the
// map below, for data circles as large as the map draws them (without a
// map, 0: their smallest size). The result holds the legend's rectangle
// (on the screen) and the automatic texts of the classes.
[[nodiscard]] Zeichenergebnis LegendeZeichnen(Zeichenflaeche& z, const Zielgeraet& geraet, const clsDokument& dok,
                                              const clsKarte& karte, int32_t fx1, int32_t fy1, int32_t fx2, int32_t fy2,
                                              double zoom, const ZeichenHaken& haken = {}, double kreisF = 0,
                                              double kreisCo = 1);
// The result holds the scale bar's rectangle (on the screen).
[[nodiscard]] Zeichenergebnis MassstabZeichnen(Zeichenflaeche& z, const Zielgeraet& geraet, const clsKarte& karte,
                                               int32_t fx1, int32_t fy1, int32_t fx2, int32_t fy2, double zoom,
                                               double f, double co);
// The boxes the legend and the scale bar will cover, frame included; they
// set the font of the surface.
QRectF LegendenKasten(Zeichenflaeche& z, const clsDokument& dok, const clsKarte& karte, int32_t fx1, int32_t fy1,
                      int32_t fx2, int32_t fy2, double zoom, double kreisF = 0, double kreisCo = 1);
QRectF MassstabKasten(Zeichenflaeche& z, const clsKarte& karte, int32_t fx1, int32_t fy1, int32_t fx2, int32_t fy2,
                      double zoom, double f);

// Where the labels of one map view go when the view places them without
// overlaps (BeschriftungenOhneUeberschneidung; the plan is worked out
// whatever the setting says): the same boxes the drawing uses.
Beschriftungsplan BeschriftungPlanen(Zeichenflaeche& z, const Zielgeraet& geraet, const clsDokument& dok,
                                     const clsKarte& karte, double zoom, const ZeichenHaken& haken = {});

// The radius in device pixels of the data circles of a class (0 to the
// number of classes) at f device pixels per map unit and co per screen
// pixel: it grows with the map as the point sizes say, but never falls below
// a smallest size that grows with the class, so that the classes stay
// visible and apart at every scale. The legend draws the same circles.
double DatenkreisRadius(const clsDokument& dok, double klasse, double f, double co);

// The label of one territory (text up to "#", with its value when shown).
QString GebietsbezeichnungText(const clsDokument& dok, const clsKarte& karte, int position);
