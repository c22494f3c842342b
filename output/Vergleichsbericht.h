#pragma once
// The realignment report of two territory plans as a PDF file: a first page
// with the summary and the territories (units) that change, then one page
// per territory with changes and one per unit of every level with changes:
// the postal codes it gains (from which territory) and loses (to which),
// with their values, and a small map of the territory before and after.
// It reads the comparison (territories/Variantenvergleich.h) and draws the
// areas of the base map coloured by the two plans; nothing of the document
// changes. The window's "Bericht speichern..." and the command line's "/V"
// write it.

#include <QString>

class Meldungen;
class clsDokument;
struct Planbezug;
struct Variantenvergleich;

// False with a German message when the file cannot be written.
bool VergleichsberichtPdfSchreiben(const clsDokument& dok, const Planbezug& a, const Planbezug& b, const QString& nameA,
                                   const QString& nameB, const Variantenvergleich& vergleich, const QString& ziel,
                                   Meldungen& meldungen);
