#pragma once
// Small output helpers of the builder: text files and the notice file with
// the sources and their licence terms.

#include "Gebiet.h"

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>
#include <vector>

namespace basemap {

inline constexpr const char* kHinweisDatei = "Quellen und Lizenzen.txt";

// Writes beside the target, then replaces it.
bool TextDateiSchreiben(const QString& datei, const QByteArray& inhalt, QString& fehler);

// Lines in Windows-1252, each ended by CR LF.
QByteArray Windows1252Zeilen(const QStringList& zeilen);

// The inhabitants file: the census 2011 inhabitants of every German area
// from the postal-code attributes, a comment line naming the source, a
// heading line and "D<TAB>PLZ<TAB>inhabitants" per area (Windows-1252, CR LF).
bool EinwohnerSchreiben(const QDir& geodaten, const std::vector<Gebiet>& gebiete, const QString& datei,
                        qint64& summe, QString& fehler);

// The notice file (UTF-8 with byte-order mark, CR LF).
bool HinweiseSchreiben(const QDir& geodaten, const QString& datei, QString& fehler);

} // namespace basemap
