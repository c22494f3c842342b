#pragma once
// Recovery copies of documents with unsaved changes, in a folder of the
// user's own data location (never beside or over the user's file).
//
// A copy is two files named after the writing program's process and a
// number per document: "<prozess>-<n>.vkr", the document text exactly as
// saving writes it (so the ordinary reader opens it), and "<prozess>-<n>.info",
// a few "Schluessel=Wert" lines with the document's real file name (empty
// when it has none), its name, the time and the program's process. Keeping
// the description beside the copy leaves the document format untouched.
//
// The running program marks its session with "<prozess>.sitzung" (user,
// machine, process, start). Ending normally removes the program's copies and
// then the marker; copies of a program whose marker is gone or whose process
// no longer runs were left by a program that did not end normally.

#include "files/Dokumentdatei.h"

#include <QDateTime>
#include <QString>
#include <QThreadPool>
#include <map>
#include <mutex>
#include <vector>

class Meldungen;
class clsApp;
class clsDokument;

struct Wiederherstellungskopie
{
    QString Kopie;        // the copy's document text
    QString Beschreibung; // its description beside it
    QString Datei;        // the document's real file name; empty when it had none
    QString Name;         // the document's name
    QDateTime Zeit;       // when the copy was written (UTC)
    qint64 Prozess = 0;   // the program that wrote it
    // The description was not written (the program ended between the text
    // and it) or cannot be read: the file name and name are not known, the
    // time is that of the copy's file.
    bool OhneBeschreibung = false;
};

class Wiederherstellung
{
public:
    // ordner: the recovery folder (StandardOrdner() for the program).
    explicit Wiederherstellung(const QString& ordner);
    // Waits for writes under way; the session stays marked (see SitzungBeenden).
    ~Wiederherstellung();
    Wiederherstellung(const Wiederherstellung&) = delete;
    Wiederherstellung& operator=(const Wiederherstellung&) = delete;

    // "Wiederherstellung" in the user's data location.
    static QString StandardOrdner();
    const QString& Ordner() const { return m_ordner; }

    // Creates the folder and the session marker; false when they cannot be
    // written. Markers of ended programs whose copies are all gone are removed.
    bool SitzungBeginnen();
    // The normal end: waits for writes, removes this program's copies and the marker.
    void SitzungBeenden();

    // Produces the document's text on the calling thread (parts unchanged
    // since the last copy are reused) and writes the copy on a worker
    // thread, with the same safe replace as saving.
    void KopieSchreiben(const clsDokument& dok);
    // After saving or closing: removes the document's copy (after any write still queued).
    void KopieEntfernen(const clsDokument& dok);
    // Blocks until every queued write and removal is done.
    void Warten();
    // The reason the last write failed; empty when it succeeded.
    QString Fehler() const;

    // The copies left by programs that did not end normally, oldest first.
    // A copy whose text is a whole document is offered even when its
    // description is missing or unreadable (OhneBeschreibung). One whose text
    // is missing, unreadable or no whole document is moved with its
    // description into the subfolder "Beiseite" and reported through
    // meldungen; nothing is deleted.
    std::vector<Wiederherstellungskopie> Verwaiste(Meldungen& meldungen) const;
    // Deletes a copy and its description ("Verwerfen", or after restoring).
    static bool Verwerfen(const Wiederherstellungskopie& kopie);
    // Opens a copy as a further document of the application (not yet
    // active), under the document's real name and file, marked changed: saving
    // writes to the user's file (or asks for a name when it had none). Null
    // with a message when the copy cannot be read; the copy itself stays.
    static clsDokument* Wiederherstellen(clsApp& app, const Wiederherstellungskopie& kopie, Meldungen& meldungen);

private:
    struct Eintrag
    {
        int Nummer = 0;
        Textteilspeicher Speicher;
    };
    QString Basis(int nummer) const;
    void FehlerSetzen(const QString& fehler);

    QString m_ordner;
    std::map<const clsDokument*, Eintrag> m_dokumente;
    int m_naechste = 1;
    QThreadPool m_schreiber; // one thread: writes and removals keep their order
    mutable std::mutex m_mutex;
    QString m_fehler;
};
