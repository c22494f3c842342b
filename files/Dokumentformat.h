#pragma once
// Fixed values of the document file format shared by its writer and reader.

#include "document/clsPageSetup.h"

#include <QStringView>

namespace Dokumentformat {

// The format version written into every file. Files of version "3.5" and
// files without a version get their territory labels placed anew.
inline constexpr QStringView kVersion = u"4.0";

// A place stored with its postal code sits this many map units below the
// area's label point (as the place dialog puts it).
inline constexpr int kOrtUnterBezeichnung = 4;

// Map frames are stored in millimetres: pixels times the 1/1440-inch units
// of one screen pixel, divided by 56.7 such units per millimetre.
inline double MillimeterJePixel()
{
    return 1440.0 / clsPageSetup::kBildschirmDpi / 56.7;
}

// Frames are bounded far beyond any page, so that a damaged file cannot
// overflow the pixel arithmetic of the drawing.
inline constexpr double kMaxPixel = 1.0e6;

// Names (of territories, flags, places, legend entries) and texts (text
// boxes, notes) are read up to these many characters: more than any plan
// uses, short enough to draw.
inline constexpr int kMaxNamenlaenge = 32767;
inline constexpr int kMaxTextlaenge = 1048576;

}
