#pragma once
// Delimited text files as the import reads them: the encoding found from the
// bytes, lines ending in CR LF, LF or CR, and records cut into fields at a
// separator character with double quotes around fields.

#include "core/Textcodec.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <memory>
#include <string_view>

// A record is cut into at most this many fields (as many columns as a
// worksheet has); the rest of an overlong line goes unread, so that a line
// of millions of separators cannot take gigabytes of memory.
inline constexpr qsizetype kHoechstensFelder = 16384;

// Cuts one record into fields: every separator splits, except inside a field
// that starts with a double quote and ends with one before the next
// separator; such a field loses its quotes and "" inside it stands for one
// quote. Every field is trimmed of blanks; quotes in other fields stay.
// offen is set when a quoted field is still open at the end of the text
// (the record may go on in the next line).
QStringList FelderTeilen(const QString& zeile, QChar trennzeichen, bool* offen = nullptr);

// The same without regard to quoted separators: every separator splits, a
// field that begins and ends with a quote loses both.
QStringList FelderEinfachTeilen(const QString& zeile, QChar trennzeichen);

// The separator character of a link setting: the first character; an empty
// setting means ";".
QChar TrennzeichenAus(const QString& einstellung);

// Reads a text file record by record. The whole file is mapped (or read)
// when opened; lines are decoded one at a time.
class Textleser
{
public:
    // Files above this size are refused.
    static constexpr qint64 kHoechstgroesse = qint64(512) * 1024 * 1024;

    Textleser();
    ~Textleser();
    Textleser(const Textleser&) = delete;
    Textleser& operator=(const Textleser&) = delete;

    // Opens the file. False with a German description of the reason in
    // fehler (not found, no access, too large, not a text file).
    bool Oeffnen(const QString& datei, QString& fehler);

    Textkodierung Kodierung() const { return m_kodierung; }
    qint64 Groesse() const { return static_cast<qint64>(m_daten.size()); }
    // Whether the file holds nothing but blanks and line ends.
    bool Leer() const;

    // The next line without its line end; false at the end of the file.
    bool Zeile(QString& zeile);

    // The next record cut into fields. A quoted field may span lines (the
    // line ends inside it become CR LF) as long as its closing quote follows
    // within a few lines; otherwise the line is cut as if it had no quotes.
    bool Datensatz(QChar trennzeichen, QStringList& felder);

    // Records read so far.
    int Datensaetze() const { return m_datensaetze; }

    // The first record whose quoted field ran on to the end of the file (it
    // was cut as if it had no quotes): its number and its line; 0 when none.
    int OffenesFeldZeile() const { return m_offenesFeldZeile; }
    const QString& OffenesFeldText() const { return m_offenesFeldText; }

    // The bytes of a Windows-1252 or UTF-8 file after its byte-order mark,
    // for readers that cut lines themselves; empty for UTF-16 files (see
    // Bytezugriff) and before opening.
    std::string_view Bytes() const { return m_daten; }
    bool Bytezugriff() const { return m_kodierung != Textkodierung::Utf16LE && m_kodierung != Textkodierung::Utf16BE; }
    // One line of those bytes as text, in the file's encoding.
    QString Dekodieren(std::string_view zeile) const;

private:
    bool RohZeile(std::string_view& zeile);

    std::unique_ptr<QFile> m_datei;
    QByteArray m_puffer;      // when the file could not be mapped
    QString m_utf16;          // UTF-16 files are decoded as a whole
    std::string_view m_daten; // the bytes after the byte-order mark
    size_t m_pos = 0;
    qsizetype m_pos16 = 0;
    Textkodierung m_kodierung = Textkodierung::Windows1252;
    int m_datensaetze = 0;
    int m_offenesFeldZeile = 0;
    QString m_offenesFeldText;
    QStringList m_zurueck; // lines read ahead for an open quote, to be read again
};
