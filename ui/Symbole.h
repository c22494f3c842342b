#pragma once
// Toolbar pictures and mouse pointers of the main window, painted here so
// that the program needs no picture files; the magnifier and hand pointers
// come from "lupe.ico" and "hand.ico" in the program folder when they exist.

#include <QCursor>
#include <QIcon>
#include <QString>

// The picture of a toolbar button by its key ("Neu", "Lupe", ...).
QIcon Knopfbild(const QString& schluessel);

enum class Zeiger { Pfeil, PfeilHoch, Lupe, Hand };
QCursor Mauszeiger(Zeiger zeiger, const QString& programmordner);
