#pragma once
// Drawing flags onto a drawing surface (window picture, off-screen picture,
// printer): the pin or symbol picture, the box with its text and memo
// corner. Also the hit test exact to the painted pixels, the conversion
// between flag positions and surface positions, and the drawing steps that
// the map drawing takes from here (flags, distance marker, legend symbols).

#include "render/KartenZeichnen.h"
#include "render/Skalierung.h"
#include "render/Zeichenflaeche.h"

#include <QPoint>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QImage;
class Symbolspeicher;
class Programmumgebung;
class clsDokument;
class clsFahnen;
class clsKarte;
class clsOptions;
struct Fahne;

// Symbol and colour of the distance marker.
inline constexpr const char* kMesspunktSymbol = "Messpunkt";
inline constexpr uint32_t kMesspunktFarbe = 208;
// Colour of the marks of a search (red).
inline constexpr uint32_t kSuchfarbe = 255;

// The box text of a flag: its lines (CR LF) up to `zeilen` of them, "..."
// after the last one shown when lines are left over. Line breaks at the end
// of the text count as no further line. Empty for `zeilen` 0.
QString FahnenText(const QString& bezeichnung, int zeilen);

// The box text of a flag measured in one font on one device.
struct FahnenSatz
{
    QString Quelle; // the flag text it was made from
    int Zeilen = 0; // lines allowed
    uint64_t Schrift = 0;
    QString Text;              // FahnenText
    double h = 0;              // height of "X"
    double W = 0;              // box width
    double H = 0;              // box height
    QStringList Ausgabe;       // the lines as drawn, each after a blank
    std::vector<double> Mitte; // width of each line with two blanks, for centring
    std::vector<std::shared_ptr<const Zeichenflaeche::Textvorlage>> Vorlagen; // of Ausgabe, where the surface keeps any
};

// Where a flag lands on a surface, in surface pixels.
struct FahnenLage
{
    double px = 0; // flag point, whole pixels
    double py = 0;
    double h = 0;     // height of "X" in the flag font
    double W = 0;     // box width (two blanks more than the text)
    double H = 0;     // box height (all text lines)
    double off = 0;   // the box starts at px - off
    QString Text;     // box text; empty: no box
    double Zeile = 0; // height of one text line
    // The box's shift from where the alignment puts it (the flag's placement).
    double dx = 0;
    double dy = 0;
    bool Abgesetzt = false; // the box stands away from the pin: a line leads to the point

    // The box, left/top to right/bottom (both edges drawn); empty without text.
    QRectF Kasten() const;
    // The box where the alignment puts it, without the placement's shift.
    QRectF Grundkasten() const;
    // The height of the pin's cloth: that of the box beside it, one line
    // when the box was moved up or down.
    double NadelHoehe() const { return dy == 0 ? H : Zeile; }
};

// Places the boxes of all flags whose point lies in the view's frame, in
// list order: each where its alignment puts it when that place is free,
// else at the first free place around its point (the other side, below the
// point, above the pin, then one and two steps further away, these last not
// where the map is crowded with flags), never over
// another flag's pin or box and always wholly inside the frame; a flag
// that finds no free place keeps its own, moved into the frame. Stores the
// result with each flag (KastenDx, KastenDy, KastenAbgesetzt), where the
// drawing and the hit test take it from.
void FahnenPlatzieren(Zeichenflaeche& z, const Skalierung& s, const clsKarte& karte, double zoom,
                      const clsFahnen& fahnen, Symbolspeicher& symbole);

// Sets the flag font of the map view (sized for the transform and zoom) on
// the surface and measures the flag.
FahnenLage FahneVermessen(Zeichenflaeche& z, const Skalierung& s, const clsKarte& karte, double zoom,
                          const Fahne& fahne);
// The same, handing out the measured box text for drawing it.
FahnenLage FahneVermessen(Zeichenflaeche& z, const Skalierung& s, const clsKarte& karte, double zoom,
                          const Fahne& fahne, std::shared_ptr<const FahnenSatz>* satz);

// Draws one flag within a drawing pass with the pass's transform and
// clipping rectangle, and gives its hit rectangle (map units) in `rechteck`
// whenever it was measured (all but flags wholly above the clipping
// rectangle). Flags whose hit rectangle lies outside the clipping rectangle
// are skipped; the result says whether the flag was drawn. The symbol cache
// must already look into the symbol folder.
bool FahneZeichnen(Zeichenflaeche& z, const Skalierung& s, const QRect& clip, const clsKarte& karte, double zoom,
                   const Fahne& fahne, Symbolspeicher& symbole, std::optional<Fahnenrechteck>* rechteck = nullptr);

// Draws flag `fahne` (0: the scratch record) of the document in a map view
// on its own, with the transform of that view; paperx, papery and t select a
// poster sheet on the printer. The result holds its hit rectangle.
[[nodiscard]] Zeichenergebnis FahneZeichnen(Zeichenflaeche& z, const Zielgeraet& geraet, const clsDokument& dok,
                                            const clsKarte& karte, double zoom, int fahne, Symbolspeicher& symbole,
                                            int paperx = 1, int papery = 1, double t = 1);

// The flag under the surface point (x, y) of a map view: the topmost flag
// that paints that very pixel, 0 when none (also outside the view's frame).
// Flags are looked at within the hit rectangle of their last drawing (one
// never drawn is measured here). When the view hides its flags, the last
// flag whose postal-code area (on the document's map) covers the point.
// `text` receives the flag's text. `schatten` is an off-screen surface the
// size of the map picture; its content is not kept.
int FahneFinden(Zeichenflaeche& schatten, const clsDokument& dok, const clsKarte& karte, double zoom, double x,
                double y, QString& text, Symbolspeicher& symbole, const Zielgeraet& geraet = {});
int FahneFinden(QImage& schatten, const clsDokument& dok, const clsKarte& karte, double zoom, double x, double y,
                QString& text, Symbolspeicher& symbole);

// Surface position of a flag in a map view, whole pixels.
QPoint FahnenXY(const clsDokument& dok, const clsKarte& karte, int fahne, double zoom, const Zielgeraet& geraet = {});

// Moves a flag so that it stands at the surface point (x, y) of the map
// view and reports the edit. Flag 0 (the scratch record) and positions
// outside the list are left alone.
void FahneAusrichten(clsDokument& dok, const clsKarte& karte, int fahneNr, double x, double y, double zoom,
                     const Zielgeraet& geraet = {});

// The drawing steps for KartenZeichnen: the flags, the distance marker and
// the legend's symbol pictures. Symbol pictures come from the symbol folder
// of the options and are kept in `symbole`; both must outlive the result.
ZeichenHaken FahnenHaken(const clsOptions& optionen, Symbolspeicher& symbole);
// The same with a symbol cache of its own, kept by the returned steps: for a
// single printout or picture.
ZeichenHaken FahnenHaken(const clsOptions& optionen);
// The drawing steps of the application, made on the first request and kept
// as long as the application object, with the symbol folder of its options.
// Every picture of a document is drawn with these: the window, the bitmap
// and clipboard copies, printing and the command-line modes, so they all
// show the same flags, distance marker and legend symbols. A step set
// here later (the search marks) reaches every output.
ZeichenHaken& FahnenHaken(Programmumgebung& app);
