#pragma once
// Printing the page layout on a printer or into a PDF file, on one sheet or
// as a poster over 2 x 2 to 4 x 4 sheets, through the same drawing code as
// the screen.

#include "render/KartenZeichnen.h"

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

// The same on a printer the caller has set up (tests, dialogs).
bool PrintOut(clsDokument& dok, QPrinter& drucker, const Druckauftrag& auftrag);
