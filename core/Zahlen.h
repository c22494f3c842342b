#pragma once
// Number helpers shared by the whole program: one rounding rule, one
// "numeric value of a text" parser, one integer-part helper.

#include <QString>
#include <cmath>
#include <cstdint>

// Nearest integer, halves to the even integer (3.5 -> 4, 2.5 -> 2, -2.5 -> -2).
double Runden(double x);
int32_t RundenInt(double x);

// Largest integer not above x (the integer part that rounds down).
double Ganzzahl(double x);

// Pixels per map unit at which a frame of breite x hoehe pixels shows an
// extent of dX x dY map units whole; 0 without an extent.
double Einpassung(double breite, double hoehe, double dX, double dY);

// Numeric value of a text as a BASIC-style Val: leading blanks, tabs and line
// feeds are skipped, blanks inside the number are skipped too, an optional
// sign, digits, one decimal point "." and an exponent (E or D) are taken; the
// first other character ends the number. "12abc" gives 12, "abc" gives 0,
// " 1 0 1" gives 101, "&H1F" gives 31.
double NumWert(const QString& text);

// Value of a hexadecimal digit (0-9, a-f, A-F); -1 for any other character.
int HexZiffer(QChar c);

// Numeric value clamped into the int32 range and rounded (halves to even).
int32_t NumWertInt(const QString& text);

// A sum of many values that keeps the rounding error of each addition and
// adds it back at the end (Neumaier's compensated summation): the sum of
// thousands of values in cents is the number a user adds up by hand
// (7360163.43) instead of one that drifted in its last digits.
class GenaueSumme
{
public:
    void Add(double wert)
    {
        const double t = m_summe + wert;
        m_ausgleich += std::fabs(m_summe) >= std::fabs(wert) ? (m_summe - t) + wert : (wert - t) + m_summe;
        m_summe = t;
    }
    double Wert() const { return m_summe + m_ausgleich; }

private:
    double m_summe = 0;
    double m_ausgleich = 0;
};
