#pragma once
// The command line: switches first (each "/" and up to two characters),
// then the file name.

#include <QString>
#include <QStringList>

class Meldungen;

enum class KommandozeilenTeil {
    Modus = 1,           // last of /D, /N, /P, /B, /E, /A, /V, /W; /D when none but a file name is given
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

// ---------------------------------------------------------------- help, version, unknown switches
// Read before any application object exists, so that they answer without a
// display.

enum class Aufrufart {
    Programm,            // start as the switches say
    Hilfe,               // "--help" or "-h": the usage on standard output, status 0
    Version,             // "--version": name and version on standard output, status 0
    Unbekannt,           // a switch the program does not know: the usage on standard error, status 2
    DatenbankEinrichten, // "--datenbank-einrichten ADRESSE": set up the plan database
    InDatenbank,         // "--in-datenbank DATEI ADRESSE": upload a document as a plan
};

struct Aufrufpruefung
{
    Aufrufart Art = Aufrufart::Programm;
    QString Schalter;      // the unknown switch as given
    QStringList Argumente; // for the database modes: the arguments after the option
};

// Looks at the leading switch arguments (those before the first file
// argument): "--help", "-h", "--version", "--datenbank-einrichten" and
// "--in-datenbank" (first, with the arguments after them), the switches of the program
// ("/D", "/F4", ... in any case, also written together as "/D/F4") and
// anything else starting with "-" or being a switch such as "/X". The first
// that is help, version or unknown decides.
Aufrufpruefung AufrufPruefen(const QStringList& argumente);

// Whether one switch ("/F4", "/d") is one of the program's.
bool SchalterBekannt(const QString& schalter);

// The usage in German: switches, targets of /E and the exit status of the
// modes without a window. Ends with a line break.
QString Aufrufhilfe();

// "Mapora " and the version, without a line break.
QString Versionstext();
