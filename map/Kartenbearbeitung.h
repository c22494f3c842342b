#pragma once
// The map maintenance tool: edits the base map in memory (outline points,
// label anchors, names, postal codes and countries of areas, road segments
// and road signs), warps the whole map by control points, and writes the
// base-map files of the program folder. Nothing reaches the files before
// KarteSichern / StrassenSichern.

#include "map/Grundkarte.h"

#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

class clsKartenDef;

// The device pixels of the current drawing pass of the map: the tool
// finds, drags and snaps points in pixels.
struct Pixelabbildung
{
    std::function<QPoint(int32_t x, int32_t y)> ZuPixel;    // map point to device pixel
    std::function<KartenPunkt(double x, double y)> ZuKarte; // device pixel to map point
};

// A control point of the warp: the grid node nearest to (x, y) moves to (zx, zy).
struct Passpunkt
{
    int32_t x = 0;
    int32_t y = 0;
    int32_t zx = 0;
    int32_t zy = 0;
};

// Reads control points, one per line: four integers x;y;x';y'. Blank lines
// are skipped; the 1-based numbers of lines that are not four integers, or
// whose node lies outside the grid, go to fehlerhaft.
std::vector<Passpunkt> PasspunkteLesen(const QString& text, std::vector<int>* fehlerhaft = nullptr);

// The warp grid: nodes every 5000 map units from -25000 to 25000 in x and
// y; a control point moves its node, every other node stays. A point moves
// by the bilinear blend of the displacements of the four nodes of its cell.
// Points outside the grid take the displacement of the nearest point on the
// grid's border (the border cell's blend with u, v held to 0..1), so the
// warp stays continuous and bounded there.
class Verzerrungsgitter
{
public:
    static constexpr int kZelle = 5000;
    static constexpr int kKnoten = 5; // nodes -5..5

    explicit Verzerrungsgitter(const std::vector<Passpunkt>& passpunkte = {});
    // False when the control point's node lies outside the grid.
    bool Setzen(const Passpunkt& p);
    KartenPunkt Abbilden(KartenPunkt p) const;
    // Warps the label anchors and outline points of a 1-based area table
    // and recomputes the bounding boxes.
    void FlaechenVerzerren(std::vector<Flaeche>& flaechen) const;

private:
    double m_dx[2 * kKnoten + 1][2 * kKnoten + 1] = {};
    double m_dy[2 * kKnoten + 1][2 * kKnoten + 1] = {};
};

// Bounding box over the first AnzPunkte points, from 32000 / -32000.
void RahmenBerechnen(Flaeche& f);

class clsKartenbearbeitung
{
public:
    static constexpr int kBezeichnungspunkt = 999; // point number of the label anchor
    static constexpr int kFangabstand = 3;         // snapping: closer than this in x and y (pixels)
    static constexpr int kTrefferabstand = 4;      // picking a point: closer than this in x and y

    explicit clsKartenbearbeitung(clsGrundkarte& karte)
        : Karte(karte)
    {
    }

    clsGrundkarte& Karte;

    // What is selected (0 = nothing) and what the mouse edits.
    int AuswahlFlaeche = 0;
    int AuswahlAbschnitt = 0;
    int AuswahlLabel = 0;
    bool StrassenBearbeiten = false;
    bool LabelBearbeiten = false;
    int Klasse = 1; // category of new road segments

    // The dialog's copy of the selected area, and the copy as loaded.
    Flaeche Arbeitskopie;
    Flaeche Ladekopie;

    // Takes the working copy from the selected area (its name without
    // document labels); an area without country keeps the country of the
    // previous working copy.
    void Laden();
    // Applies the dialog's fields to the working copy and puts it into the
    // map: point `punkt` (or the label anchor for 999) gets x, y; name and
    // code are trimmed; the country is at least 1. Returns false with no
    // area selected.
    bool Uebernehmen(int punkt, int x, int y, const QString& name, const QString& plz, int land);
    // Inserts a point after `punkt` in the working copy at the midpoint to
    // the following point (the outline is closed); returns the new point's
    // number, or -1 when there is no such point.
    int PunktEinfuegen(int punkt);
    // Removes a point of the working copy; only while at least 4 remain before.
    bool PunktLoeschen(int punkt);
    // Removes the selected sign (roads and labels on), segment (roads on) or
    // area (roads off): the last record of its table takes its place. The
    // selection is cleared. False when nothing of that kind was selected.
    bool Loeschen();

    // The point under a pixel: in areas vertex 0, the label anchor (999),
    // then vertices 1, 2, ...; in roads the segment's start (1) and end (2);
    // in labels the sign (0). -1 when none is close.
    int PunktFinden(const Pixelabbildung& a, double x, double y) const;
    // Moves the point `punkt` to the pixel, or with einfuegen inserts a new
    // vertex after it there. A vertex closer than 3 pixels to a vertex of
    // another area takes that vertex exactly (a road end: another segment's
    // end); moving the label anchor snaps every vertex of the area that has
    // such a neighbour. True when something snapped.
    bool Ziehen(const Pixelabbildung& a, int punkt, QPoint ziel, bool einfuegen);

    // New objects of the mouse: an area "Neues Gebiet" with code 0 as a
    // square of 20 pixels around the pixel, a road segment or a sign
    // belonging to an area's country and postal code. Each becomes the
    // selection; the number of the new record is returned.
    int NeueFlaeche(const Pixelabbildung& a, QPoint mitte, int land);
    // The name of such an area stays German in the map files (reading the
    // map drops an area of code 0 by it); it is shown in the program's
    // language: the shown form of a stored name and the stored form of a
    // name as shown (blanks round it do not count; any other name stays).
    static const QString kNeuesGebiet;
    static QString NameAnzeigen(const QString& gespeichert);
    static QString NameSpeichern(const QString& angezeigt);
    int NeuerAbschnitt(KartenPunkt von, KartenPunkt bis, int flaeche);
    int NeuesLabel(KartenPunkt p, int flaeche, const QString& text);

    // Reads the areas of the unwarped map (okarte.dat), warps them by the
    // control points and makes them the map's areas. False with a German
    // message in fehler when the file cannot be read; fehlerhaft gets the
    // numbers of control-point lines that were not used.
    bool Transformieren(const QString& okarte, const QString& passpunkte, QString* fehler,
                        std::vector<int>* fehlerhaft = nullptr);

private:
    bool FlaecheGueltig() const { return AuswahlFlaeche >= 1 && AuswahlFlaeche <= Karte.AnzahlFlaechen(); }
    void FlaecheEinsetzen(int nummer, const Flaeche& f);
    bool Fangen(const Pixelabbildung& a, int flaeche, QPoint pixel, KartenPunkt& p) const;
};

// The base-map files of the program folder, written beside and then
// renamed. KarteSichern keeps the previous nkarte.dat as okarte.dat; areas
// are written with their own names, not with document labels. On failure
// the previous files stay as they were and fehler holds a German message.
bool KarteSichern(const QString& programmordner, clsGrundkarte& karte, const clsKartenDef& laender, QString* fehler);
bool StrassenSichern(const QString& programmordner, const clsGrundkarte& karte, QString* fehler);

// "Export.txt": one line per area: code;name;BezX;BezY;country short name.
bool FlaechenExportieren(const QString& datei, const clsGrundkarte& karte, const clsKartenDef& laender,
                         QString* fehler);

// The place name of a four-character postal code from the program folder's
// lookup files ("PLZ A.txt" for A, "PLZ Schweiz.txt" for CH,
// "karten/dk.txt" for DK); empty when there is none.
QString NameNachschlagen(const QString& programmordner, const QString& land, const QString& plz);

inline constexpr const char* kAlteKartenDatei = "okarte.dat";
inline constexpr const char* kExportDatei = "Export.txt";
