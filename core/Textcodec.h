#pragma once
// Windows-1252 is the code page of every text and binary file of the
// program; this is the one place that converts it.

#include <QByteArray>
#include <QString>
#include <string_view>

// Decodes Windows-1252 bytes. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control characters of the same
// number, as the platform's own converter does.
QString AusWindows1252(std::string_view bytes);
inline QString AusWindows1252(const QByteArray& bytes)
{
    return AusWindows1252(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

// Encodes text as Windows-1252; characters outside the code page become "?".
QByteArray NachWindows1252(const QString& text);

// Whether every character of the text has a place in Windows-1252.
bool InWindows1252Darstellbar(const QString& text);

// A text file the program writes for other programs (the text exports):
// Windows-1252 when every character fits, otherwise UTF-8 with a byte-order
// mark, so that no character turns into "?" (the importers and spreadsheet
// programs read both).
QByteArray TextdateiKodieren(const QString& text);

// Encodes text into a fixed field of n bytes: cut to n characters or padded
// with blanks on the right.
QByteArray FestesFeld(const QString& text, int n);

// Text files written by other programs (import files, flag control files):
// a byte-order mark decides; otherwise UTF-8 when the bytes are valid UTF-8
// and hold at least one non-ASCII character, else Windows-1252. bomLaenge
// receives the length of the mark (0 without).
enum class Textkodierung { Windows1252, Utf8, Utf16LE, Utf16BE };
Textkodierung KodierungErkennen(std::string_view bytes, int& bomLaenge);

// The whole content of such a file as text, in the encoding found, without
// its byte-order mark.
QString FremdtextDekodieren(const QByteArray& bytes);
