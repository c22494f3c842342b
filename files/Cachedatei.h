#pragma once
// The cache file (".vkx") beside a document file: the territory outlines,
// which are slow to compute, together with the modification time of the
// document file they belong to. A cache whose time differs from the
// document file's, or that is damaged, is never used.
//
// Layout, little-endian without padding: double time stamp (days since
// 30 December 1899, the fraction the time of day, UTC); int32 n; n outline
// segments of four int16 (x1, y1, x2, y2); int32 number of territories; per
// territory int32 number, int32 colour and its text as bare Windows-1252
// characters. Readers need only the time stamp and the segments; the
// territory count serves as a further check.

#include <QString>
#include <optional>

class clsDokument;

// The document's path without its extension (a "." among the last four
// characters starts it) followed by ".vkx".
QString CachePfad(const QString& dokument);
// Modification time of a file as the cache stores it; none when it is missing.
std::optional<double> Zeitstempel(const QString& datei);
// Writes the document's outlines for the document file (which must exist).
bool CacheSchreiben(const clsDokument& dok, const QString& dokument);
// Takes the outlines from the cache when it is current for the document
// file and intact; false otherwise (the outlines are then left as they were).
bool CacheLesen(clsDokument& dok, const QString& dokument);
