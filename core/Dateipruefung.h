#pragma once
// Checks before a file from outside is opened or replaced. Only a plain file
// is read or written over: a pipe would block the reader for ever, a device
// such as /dev/zero never ends, and renaming a new file over a device or a
// pipe would destroy it. Symbolic links are followed.

#include <QString>
#include <cstdint>

class QFile;

enum class Pfadart {
    Fehlt,      // nothing there (or a link that points nowhere)
    Datei,      // a plain file
    Ordner,     // a folder
    Sonderdatei // a device, a pipe, a socket
};

Pfadart PfadartVon(const QString& pfad);

// Whether a document's name is the address of a place elsewhere, such as a
// plan of the shared store ("postgresql://server/db?plan=Nord"), rather than
// a file: a scheme of two letters or more before "://" (a drive letter is
// one). Such a name gets no lock file and no file check.
bool IstAdresse(const QString& name);

// Empty when the target may be written: it does not exist yet or is a plain
// file. Otherwise the German message why it is left alone.
QString ZielErsetzbar(const QString& ziel);

// Empty when pfad is a plain file of at most groesste bytes; otherwise the
// German reason ("ist keine gewöhnliche Datei", "ist zu groß", ...).
QString DateiLesbar(const QString& pfad, qint64 groesste);

// Opens a plain file for reading without ever waiting: the file is opened
// non-blocking, so that a pipe put in its place between the check and the
// opening cannot hold the program. False when pfad is not a plain file of at
// most groesste bytes or cannot be opened.
bool DateiOhneWartenOeffnen(QFile& datei, qint64 groesste);

// The system's reason for the last failed file operation (errno) in German,
// for the brackets after a message; empty for no error.
QString Systemgrund(int fehlernummer);

// text, followed by the system's reason in brackets when there is one.
QString MitSystemgrund(const QString& text, int fehlernummer);

// A write beyond the file-size limit (ulimit -f) ends the process with the
// signal SIGXFSZ unless it is ignored; ignored, the write fails with EFBIG
// and is reported like every other write failure. Called at the start.
void SchreibgrenzeAlsFehlerMelden();
