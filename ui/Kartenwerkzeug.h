#pragma once
// A map tool: what the mouse does on the main window's map. The window
// holds the active tool (a toolbar tool such as the magnifier, or a drag
// that a press started) and, beside it, the tool of an open dialog that
// takes map clicks (city names, PLZ data, territory editor, map
// maintenance). The window hands each press, move, release and key to them
// in a fixed order (ui/frmMainMaus.cpp); a tool changes the document only
// through its operations.

#include <QString>

class Hauptfenster;

// One mouse event on the drawing surface: button (left 1, right 2),
// modifiers (Shift 1, Ctrl 2), position in surface pixels.
struct Mausereignis
{
    int Knopf = 0;
    int Umschalt = 0;
    double x = 0;
    double y = 0;
};

class Kartenwerkzeug
{
public:
    explicit Kartenwerkzeug(Hauptfenster& fenster)
        : F(fenster)
    {
    }
    virtual ~Kartenwerkzeug() = default;
    Kartenwerkzeug(const Kartenwerkzeug&) = delete;
    Kartenwerkzeug& operator=(const Kartenwerkzeug&) = delete;

    // The tool's state as the window names it ("Lupe", "LupeAn", "Gebiete", ...).
    virtual QString Name() const = 0;
    // Each returns true when the tool took the event; the window then
    // passes it on to no one else.
    virtual bool Gedrueckt(const Mausereignis& m)
    {
        (void)m;
        return false;
    }
    virtual bool Bewegt(const Mausereignis& m)
    {
        (void)m;
        return false;
    }
    virtual bool Losgelassen(const Mausereignis& m)
    {
        (void)m;
        return false;
    }
    virtual bool Taste(int taste)
    {
        (void)taste;
        return false;
    }
    // Starting from the toolbar or a menu.
    virtual void Aktivieren() {}
    // The window ends the tool (Esc, another tool, "Mauszeiger"). False
    // when the tool only steps back and stays active (a magnifier
    // rectangle that is cut short leaves the magnifier armed).
    virtual bool Beenden() { return true; }
    // A right click may open the context menu while this tool is active.
    virtual bool MitKontextmenue() const { return false; }
    // A click (press and release in one place) on a territory label while
    // this dialog tool is open.
    virtual void GebietsbezeichnungGeklickt(int position) { (void)position; }

protected:
    Hauptfenster& F;
};
