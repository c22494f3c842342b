#pragma once
// The lock file beside a document opened for editing (".<name>.sperre" in
// the document's folder): who holds the document (user, machine, process)
// and since when, so that a second program opening it can say so. And the
// document file's state when it was opened or saved, so that saving over a
// file another program has written since can ask first.

#include <QByteArray>
#include <QDateTime>
#include <QString>

struct Sperrinhaber
{
    QString Benutzer;
    QString Rechner;
    qint64 Prozess = 0;
    QDateTime Zeit; // UTC
};

enum class Sperrergebnis {
    Gesperrt,      // the lock file is ours now
    Uebernommen,   // a stale lock (its program has ended) was replaced by ours
    FremdGesperrt, // another running program holds the document: no lock is ours
    OhneSperre,    // no lock file can be written there (read-only medium): opens without one
};

// This program as a holder: user, machine, process, now.
Sperrinhaber EigenerInhaber();
// The file text of a holder ("Schluessel=Wert" lines), as SperreLesen reads it.
QByteArray Sperrtext(const Sperrinhaber& inhaber);

// The lock file of a document file.
QString Sperrdatei(const QString& dokumentdatei);

// The holder recorded in a lock file; false when there is none or it cannot be read.
bool SperreLesen(const QString& sperrdatei, Sperrinhaber& inhaber);

// Whether a recorded lock still stands: on this machine while its process
// runs; from another machine for a day after it was taken (a process there
// cannot be checked). A lock that does not stand may be taken over.
bool SperreGilt(const Sperrinhaber& inhaber, const QDateTime& jetzt = QDateTime::currentDateTimeUtc());

class Dokumentsperre
{
public:
    Dokumentsperre() = default;
    ~Dokumentsperre();
    Dokumentsperre(const Dokumentsperre&) = delete;
    Dokumentsperre& operator=(const Dokumentsperre&) = delete;

    // Locks the document file for this program. With FremdGesperrt or
    // Uebernommen, Inhaber() tells who held it. Releases any lock held before.
    Sperrergebnis Sperren(const QString& dokumentdatei);
    // Removes the lock file when it is ours (closing the document).
    void Freigeben();
    bool Haelt() const { return m_haelt; }
    const Sperrinhaber& Inhaber() const { return m_inhaber; }
    // The German note for Uebernommen and FremdGesperrt: who and since when.
    QString Hinweis(Sperrergebnis ergebnis) const;

private:
    QString m_sperrdatei;
    bool m_haelt = false;
    Sperrinhaber m_inhaber;
};

// The state of a document file on disk as last opened or saved: size, time
// of change and a checksum (a file rewritten with the same content at once
// does not count as changed).
struct Dateistand
{
    bool Vorhanden = false;
    qint64 Groesse = 0;
    QDateTime Geaendert;
    QByteArray Pruefsumme;

    static Dateistand Von(const QString& datei);
    // True when the file on disk differs from this state (written, replaced
    // or removed by someone else).
    bool Abweichend(const QString& datei) const;
};
