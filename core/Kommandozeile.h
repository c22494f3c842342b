#pragma once
// The command line: switches first (each "/" and up to two characters),
// then the file name.

#include <QString>
#include <QStringList>

class Meldungen;

enum class KommandozeilenTeil {
    Modus = 1,           // last of /D, /N, /P, /B, /E, /A; /D when none but a file name is given
    Dateiname = 2,       // the rest after the switches, double quotes removed
    AndererSchalter = 3, // any other switch, e.g. /F3; the last one given
    SchalterY = 4,       // "/Y" when given
    SchalterZ = 5,       // "/Z" when given
};

QString KommandozeileLesen(const QString& befehlszeile, KommandozeilenTeil teil, Meldungen* meldungen = nullptr);

// Whether an argument as the shell passed it holds only switches: "/B",
// "/d/f4", "/F3/Y". A file path such as "/home/anna/plan.vkr" or "/a/b.vkr"
// is no switch once it has a part longer than two characters or follows
// a file argument.
bool IstSchalterArgument(const QString& argument);

// The arguments as the shell passed them, split into the leading switch
// arguments and the file arguments after them (each kept as one piece,
// blanks and leading slashes included).
struct Befehlsargumente
{
    QStringList Schalter;
    QStringList Dateien;

    static Befehlsargumente Teilen(const QStringList& argumente);
    // The one command-line text KommandozeileLesen reads: the switches as
    // given, every file argument in double quotes, so that "/a/b.vkr" stays
    // a file name and a name with blanks stays one.
    QString Befehlszeile() const;
};
