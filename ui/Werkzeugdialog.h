#pragma once
// How tool dialogs that take clicks on the map (city names, PLZ data,
// territory editor) meet the main window. A dialog registers itself with
// frmMain::WerkzeugdialogAnmelden under its mode ("Orte", "Daten",
// "Gebiete", "Karte" for the map maintenance tool); from then on the window hands it the clicks of that mode until
// it unregisters. Dialogs that lock the file and editing commands while they
// are open are handed to frmMain::SperrenWaehrend when they open; they do
// their closing steps in done(), which every way of closing passes.

#include <QString>

class clsKarte;

class Werkzeugdialog
{
public:
    virtual ~Werkzeugdialog() = default;

    // "Orte": a click on an area: its label anchor (y already lowered by 4
    // map units), postal code and country short name as shown, and the part
    // of the area's tooltip after its first blank.
    virtual void OrtAusKarte(int x, int y, const QString& plz, const QString& land, const QString& name)
    {
        (void)x, (void)y, (void)plz, (void)land, (void)name;
    }
    // "Daten": a click on an area: its country short name and postal code as shown.
    virtual void PLZAusKarte(const QString& land, const QString& plz) { (void)land, (void)plz; }
    // "Gebiete": a rectangle (or a click, press equal to release) on the
    // map view, in surface pixels at the display zoom. True when the dialog
    // has brought the picture up to date itself.
    virtual bool GebieteAusKarte(clsKarte& karte, double zoom, double x, double y, double xd, double yd)
    {
        (void)karte, (void)zoom, (void)x, (void)y, (void)xd, (void)yd;
        return false;
    }
    // "Gebiete": a click on a territory label selects its territory.
    virtual void GebietAuswaehlen(int position) { (void)position; }

    // "Karte" (map maintenance, surface pixels): the number of the edited
    // object's point under the pointer, -1 for none; the point becomes the
    // current one.
    virtual int KartenpunktFinden(double x, double y)
    {
        (void)x, (void)y;
        return -1;
    }
    // Moves the current point to the pixel, or inserts a new vertex after it there.
    virtual void KartenpunktZiehen(double x, double y, bool einfuegen) { (void)x, (void)y, (void)einfuegen; }
    // Ctrl-release: a new area at the pointer, or a road piece (sign) from
    // the press point to the release point.
    virtual void KarteNeu(double xd, double yd, double x, double y) { (void)xd, (void)yd, (void)x, (void)y; }
    // Selects the object under the pixel; false when there is none.
    virtual bool KarteAuswaehlen(double x, double y)
    {
        (void)x, (void)y;
        return false;
    }
};
