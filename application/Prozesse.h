#pragma once
// Who is running: this program's process, user and machine, and whether a
// process of this machine still runs. Recovery copies and document locks
// record them, so that a later program can tell a live owner from one that
// ended without cleaning up.

#include <QString>
#include <QList>
#include <QPair>
#include <QtGlobal>

// The running program's process id.
qint64 EigenerProzess();
// The user's login name: from USER or LOGNAME, else from the system's user
// database; "unbekannt" only when neither knows it.
QString Benutzername();
// The machine's name as the system reports it.
QString Rechnername();
// True while a process with this id runs on this machine (one of another
// user counts as running). Ids below 1 never run.
bool ProzessLaeuft(qint64 prozess);

// A small text file of "Schluessel=Wert" lines (UTF-8), as the lock file and
// the recovery copy's description are written: unknown keys are ignored by
// the reader, so later programs may add keys. Empty when the file cannot be
// read.
struct Schluesseldatei
{
    QList<QPair<QString, QString>> Werte;
    QString Wert(const QString& schluessel) const;
    void Setzen(const QString& schluessel, const QString& wert);
    QByteArray Text() const;
    static Schluesseldatei Lesen(const QString& datei, bool* ok = nullptr);
};
