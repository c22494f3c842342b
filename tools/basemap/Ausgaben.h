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
// Name lookup files of the map maintenance tool (code -> place name).
inline constexpr const char* kNamenslisteOesterreich = "PLZ A.txt";
inline constexpr const char* kNamenslisteSchweiz = "PLZ Schweiz.txt";

// Writes beside the target, then replaces it.
bool TextDateiSchreiben(const QString& datei, const QByteArray& inhalt, QString& fehler);

// Lines in Windows-1252, each ended by CR LF.
QByteArray Windows1252Zeilen(const QStringList& zeilen);

// The inhabitants file: the census 2011 inhabitants of every German area
// from the postal-code attributes, a comment line naming the source, a
// heading line and "D<TAB>PLZ<TAB>inhabitants" per area (Windows-1252, CR LF).
bool EinwohnerSchreiben(const QDir& geodaten, const std::vector<Gebiet>& gebiete, const QString& datei, qint64& summe,
                        QString& fehler);

// The Austrian name list: "code<TAB>name" per built Austrian area, the name
// in full (nkarte.dat holds 20 characters of it), sorted by code
// (Windows-1252, CR LF).
bool NamenslisteOesterreichSchreiben(const std::vector<Gebiet>& gebiete, const QString& datei, QString& fehler);

// The Swiss name list from the official locality directory, per code the
// locality with the lowest additional digit: "canton<TAB>BFS number<TAB>code
// <TAB>additional digit<TAB>name cut to 18 characters<TAB>name", sorted by
// code (Windows-1252, CR LF).
bool NamenslisteSchweizSchreiben(const QString& verzeichnis, const QString& datei, QString& fehler);

// The notice file (UTF-8 with byte-order mark, CR LF): every source with its
// attribution and licence terms, and the file each one went into.
bool HinweiseSchreiben(const QDir& geodaten, const QString& datei, QString& fehler);

} // namespace basemap
