#pragma once
// Printing the page layout on a printer or into a PDF file, on one sheet or
// as a poster over 2 x 2 to 4 x 4 sheets, through the same drawing code as
// the screen.

#include "render/KartenZeichnen.h"

#include <QMarginsF>
#include <QRectF>
#include <QString>

class QPrinter;
class clsDokument;

struct Druckauftrag
{
    double Zoom = 1;
    int PaperNum = 1; // sheets per side, 1..4
    int Copies = 1;
    // Empty: the page setup's printer. Otherwise a PDF file is written.
    QString PdfDatei;
    // Title of the print job (the printing system shows it).
    QString Titel;
};

// How a page is enlarged over n x n sheets of its own paper: the page is
// scaled by Faktor and cut into sheets that overlap by a strip of
// Ueberlappung device pixels, so that they can be glued. Each sheet draws
// its part into Blatt (device pixels from the corner of the printable
// area): the printable area less what it takes to keep kPosterRandMm free
// at the paper's edge for crop marks and the sheet's position. Sheet
// (zeile, spalte), counted from 1, shows the enlarged page from
// ((spalte - 1) * SchrittX, (zeile - 1) * SchrittY) on.
inline constexpr double kPosterRandMm = 7.0;
struct Posteraufteilung
{
    int N = 1;
    double Faktor = 1;
    double Ueberlappung = 0;
    double SchrittX = 0;
    double SchrittY = 0;
    QRectF Blatt;
};
// breite, hoehe: the printable area; raender: the margins around it and
// mindestrand the free edge wanted, all in device pixels.
Posteraufteilung PosterAufteilen(int n, double breite, double hoehe, double ueberlappung,
                                 const QMarginsF& raender = QMarginsF(), double mindestrand = 0);

// The position of a sheet as printed in its margin:
// "Blatt 2 von 4, Zeile 1, Spalte 2".
QString Blattangabe(int n, int zeile, int spalte);

// Sets the printer or PDF writer up from the document's page setup.
void DruckerEinrichten(const clsDokument& dok, QPrinter& drucker, const Druckauftrag& auftrag);

// Prints the page maps (map views 2..) and free texts, with the drawing
// steps of the application (FahnenHaken), as the window shows them. Reports
// each sheet through the application's PrintKarte event and ends with
// PrintKarte(0, 0). On failure the user is told ("Druckerfehler:") and
// false is returned. A PDF file (PdfDatei) is written as every export file
// is (Exportdatei.h): a failed write leaves an existing file as it was and
// names the file in its message.
bool PrintOut(clsDokument& dok, const Druckauftrag& auftrag);

// The same on a printer the caller has set up (tests, dialogs, the print
// preview, which draws exactly what is printed).
bool PrintOut(clsDokument& dok, QPrinter& drucker, const Druckauftrag& auftrag);
