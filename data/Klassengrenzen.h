#pragma once
// How the values above class 0 are split into the colour classes. Equal
// widths spread the classes evenly over the value range; on skewed data (a
// few large customers, many small ones) nearly every area then lands in the
// lowest class. Quantiles give every class about the same number of values,
// natural breaks put the bounds where the values are furthest apart (the
// split with the least spread within the classes), and rounded bounds are
// equal widths on round numbers. The user's own upper bounds ("bis max.")
// override any of them class by class.
//
// Pure functions: sorted values (ascending) and a class count in, the upper
// bounds of the classes out; a value v belongs to the first class whose upper
// bound is at least v.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

enum class Klasseneinteilung : int16_t {
    GleicheBreite = 0,
    Quantile = 1,
    NatuerlicheUnterbrechungen = 2,
    GerundeteGrenzen = 3,
};

// The choices as the user reads them, in the order of the enumeration.
QStringList KlasseneinteilungNamen();

// The word the document file keeps for a choice, and back (nothing for a
// word this program does not know).
QString KlasseneinteilungKennung(Klasseneinteilung einteilung);
std::optional<Klasseneinteilung> KlasseneinteilungAusKennung(QStringView kennung);

// Equal counts: the upper bound of class i is the value below which i/k of
// the values lie. Equal values always share a class, so a class may hold
// more than its share, and there are fewer bounds than classes when there
// are fewer distinct values. The bounds are values of the list, strictly
// increasing, the last one its maximum; none for an empty list.
std::vector<double> QuantilGrenzen(std::span<const double> sortiert, int klassen);

// Natural breaks: the split into at most `klassen` classes of consecutive
// values with the least sum of squared deviations from the class means
// (the optimal one-dimensional k-means), computed exactly. Equal values
// share a class; with fewer distinct values than classes each distinct
// value is a class of its own. Bounds as for QuantilGrenzen.
std::vector<double> NatuerlicheGrenzen(std::span<const double> sortiert, int klassen);

// The sum of squared deviations from the class means when the sorted values
// are split at the given upper bounds (values above the last bound count to
// a class of their own). What NatuerlicheGrenzen minimises.
double Klassenstreuung(std::span<const double> sortiert, std::span<const double> obergrenzen);

// The round class width for a width: the largest of 1, 2, 2.5 and 5 times a
// power of ten that is not above it and is a whole multiple of einheit (the
// unit the values are shown in; 0 for none). einheit itself when the width
// is smaller (or not positive: 1 without a unit).
double RundeBreite(double breite, double einheit = 0);

// Rounded bounds: equal widths from `von` to `bis`, every upper bound on a
// multiple of the round width (RundeBreite of the equal width), strictly
// increasing, the last one the first multiple at or above `bis`. Always
// `klassen` bounds (at least one).
std::vector<double> GerundeteGrenzen(double von, double bis, int klassen, double einheit = 0);
