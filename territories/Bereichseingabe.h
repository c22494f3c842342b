#pragma once
// The ranges of one territory as the territory editor shows and takes
// them ("VON;BIS;LAND" per line, alphanumeric codes in their own spelling),
// the check of typed ranges before they are applied, and the overlap check
// of a whole range list.

#include <QString>
#include <QStringList>

class clsGebiete;

// The lines of a list, whatever line ends it uses; empty lines dropped.
QStringList Listenzeilen(const QString& text);

// The lines of territory nr in a Bereichsliste, without the number.
QString BereicheAnzeigen(const clsGebiete& g, int nr, const QString& bereichsliste);

// Typed lines of territory nr in Bereichsliste form. Lines may be
// "TERRITORY;FROM;TO;COUNTRY", "FROM;TO;COUNTRY", "TERRITORY;FROM;TO",
// "FROM;TO" or a single postal code; without a country the default
// country applies.
QString BereicheAusEingabe(const clsGebiete& g, int nr, const QString& eingabe);

// The Bereichsliste with the lines of territory nr replaced by the typed ones.
QString BereicheErsetzen(const clsGebiete& g, int nr, const QString& bereichsliste, const QString& eingabe);

// What is wrong with typed lines of territory nr: ranges reversed or
// outside 0..99999, codes that cannot be read, countries or territories
// that do not exist, ranges overlapping each other or ranges of other
// territories in the list. Empty when nothing is.
QStringList BereicheEingabePruefen(const clsGebiete& g, int nr, const QString& bereichsliste, const QString& eingabe);

// The overlap check: applies the list (asking about each overlap while the
// user wants to see them), reports the result and, on request, replaces
// the list by one derived from the map that has no overlaps. Returns the
// number of overlaps found.
int UeberschneidungenPruefen(clsGebiete& g, QString& bereichsliste);
