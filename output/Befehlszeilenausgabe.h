#pragma once
// The command-line modes that print a document or write its bitmap and end,
// without any window: "/P file" and "/B file [target.bmp|target.png]".

#include <QSize>
#include <QString>

class Meldungen;
class clsDokument;

// Splits the file part of "/B" into the document and an optional target
// picture ("Nord.vkr Nord-Karte.png"); the target is empty when none is given.
void BitmapAuftragTrennen(const QString& datei, QString& dokument, QString& ziel);

// The picture size of a document without a window: the printable area of the
// page at 100 % in the page layout, else the given size for the normal view.
QSize BildgroesseOhneFenster(const clsDokument& dok, QSize normal = QSize(1600, 1200));

// Loads the base map and the document, then prints it (drucken) or writes
// its bitmap; returns the process exit status (0 success). Messages go to
// meldungen (standard error in the program).
int BefehlszeilenAusgabe(const QString& programmordner, bool drucken, const QString& datei, Meldungen& meldungen);
