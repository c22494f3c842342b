#pragma once
// Where the program folder is (base map, places, templates, symbols, layers,
// help) and where the user's own files go. In the build tree the program
// folder sits next to the executable; an installed program (/usr/bin/mapora)
// reads it from the shared data folder (/usr/share/mapora), which the user
// cannot write: there the user's templates, symbols and layers live in a
// folder of the user's own.

#include <QString>

class Einstellungen;

struct Programmort
{
    QString Ordner;           // the program folder
    bool Installiert = false; // the shared data folder of an installed program
};

// The program folder for an executable in `programmdateiordner`: that folder
// when it holds the base map, else "../share/mapora" beside it when that
// does; else that folder all the same (so that the message about the
// missing base map names it).
Programmort ProgrammortFinden(const QString& programmdateiordner);

// For an installed program: the folders "Vorlagen", "Layer", "Symbole" and
// "Daten" under `benutzerordner` become the defaults of the settings, in
// place of the program folder's. Each is created when missing, filled with
// the shipped files of the program folder's folder of that name. A folder the
// user has chosen (a stored setting naming an existing folder) stays. In
// the build tree nothing changes.
void BenutzerordnerEinrichten(const Programmort& ort, const QString& benutzerordner, Einstellungen& einstellungen);
