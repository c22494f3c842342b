#pragma once
// Small output helpers of the builder: text files and the notice file with
// the sources and their licence terms.

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>

namespace basemap {

inline constexpr const char* kHinweisDatei = "Quellen und Lizenzen.txt";

// Writes beside the target, then replaces it.
bool TextDateiSchreiben(const QString& datei, const QByteArray& inhalt, QString& fehler);

// Lines in Windows-1252, each ended by CR LF.
QByteArray Windows1252Zeilen(const QStringList& zeilen);

// The notice file (UTF-8 with byte-order mark, CR LF).
bool HinweiseSchreiben(const QDir& geodaten, const QString& datei, QString& fehler);

} // namespace basemap
