#pragma once
// What a map view needs to know of the document it shows: the extent of the
// base map and whether the page layout is shown. The document provides it,
// so that a view reads these without depending on the document.

// The base map's extent in map units: its left and top edge, width and
// height; and whether the page layout is shown.
struct Kartenausdehnung
{
    double x1 = 0;
    double y2 = 0;
    double dX = 0;
    double dY = 0;
    bool seitenlayout = false;
};

class Kartenumfeld
{
public:
    virtual Kartenausdehnung Kartenbezug() const = 0;

protected:
    Kartenumfeld() = default;
    Kartenumfeld(const Kartenumfeld&) = default;
    Kartenumfeld& operator=(const Kartenumfeld&) = default;
    ~Kartenumfeld() = default;
};
