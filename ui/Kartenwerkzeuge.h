#pragma once
// The main window's own map tools: those of the toolbar (magnifier, flag,
// text, distance marker, place labels) and the drags a press starts on the
// map (page frame, hand, legend or scale bar, flag, territory label).

#include "ui/Kartenwerkzeug.h"

#include <QPointF>
#include <memory>

class frmMain;

// A toolbar tool by its name: "Lupe", "Fahne", "Text", "Messpunkt",
// "Ortsbezeichnungen"; null for any other name.
std::unique_ptr<Kartenwerkzeug> Werkzeugleiste(frmMain& fenster, const QString& name);
// Shift and press: a magnifier for one rectangle ("LupeTmp").
std::unique_ptr<Kartenwerkzeug> TemporaereLupe(frmMain& fenster);

// Drags; each ends with its release.
// A page object (map frame or text) of the page layout ("Verschieben").
std::unique_ptr<Kartenwerkzeug> Seitenrahmenzug(frmMain& fenster);
// The section of a zoomed map, by hand ("Verschieben2").
std::unique_ptr<Kartenwerkzeug> Handzug(frmMain& fenster);
// The legend or the scale bar ("VerschiebenLegende", "VerschiebenMaßstab").
std::unique_ptr<Kartenwerkzeug> Kastenzug(frmMain& fenster, bool massstab);
// A flag, within its postal-code area; (fx, fy) is its anchor less the
// press point ("FahneVerschieben").
std::unique_ptr<Kartenwerkzeug> Fahnenzug(frmMain& fenster, int fahne, int fx, int fy);
// The label of the territory at this list position ("Gebietsbezeichnungen");
// versatz: where it was drawn when picked up, less its point, in pixels.
std::unique_ptr<Kartenwerkzeug> Beschriftungszug(frmMain& fenster, int label, QPointF versatz = {});
