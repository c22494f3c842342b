#pragma once
// Translatable texts of the import and the description of file errors.

#include <QCoreApplication>
#include <QString>

// The path as the user knows it, for messages.
QString ImportPfad(const QString& datei);

// Why a file cannot be read: missing, a folder, no permission, unreadable.
QString ImportDateifehler(const QString& datei);

class QFile;

// Opens a file to import for reading, after checking that it is a plain file
// (a pipe would hold the reader, a device would never end) of at most
// groesste bytes. False with the German reason in fehler.
bool ImportdateiOeffnen(QFile& datei, qint64 groesste, QString& fehler);
