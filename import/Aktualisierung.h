#pragma once
// What a refresh timer asks before and after it reads a linked source
// again: whether the file is settled (not being written), whether it changed
// while it was read, and which messages of the readers reach the user (one
// per failure, not one per period while the source stays broken; one
// report of rejected rows per change, not one per period).

#include "core/Meldungen.h"

#include <QDateTime>
#include <QString>

class Aktualisierungswaechter
{
public:
    // Whether the source may be read now. A file that is shorter than at
    // the last successful read, or was written in the last two seconds, is
    // left for a later tick unless it looks the same as at the tick before
    // (size and time unchanged). A missing file is "ready": its reader
    // reports it.
    bool Bereit(const QString& datei, const QDateTime& jetzt = QDateTime::currentDateTime());

    // Call before and after reading; Nachher tells whether the file changed
    // meanwhile (then the source should be read again soon).
    void Vorher(const QString& datei);
    bool Nachher(const QString& datei, bool erfolg);

    // Messages of one reading, passed on to the user only when they differ
    // from the failure told last; a successful reading forgets that failure.
    class Filter : public Meldungen
    {
    public:
        Filter(Aktualisierungswaechter& waechter, Meldungen& ziel)
            : m_waechter(waechter)
            , m_ziel(ziel)
        {
        }
        int Unterdrueckt = 0;

    protected:
        MeldungAntwort MeldungZeigen(const QString& text, const QString& titel, MeldungKnoepfe knoepfe,
                                     MeldungSymbol symbol) override;
        QString TextErfragen(const QString& frage, const QString& titel, const QString& vorgabe) override;
        // A report that says the same as the last one of this link is not repeated.
        void BerichtZeigen(const QString& text, const QString& details, const QString& titel,
                           MeldungSymbol symbol) override;

    private:
        Aktualisierungswaechter& m_waechter;
        Meldungen& m_ziel;
    };

private:
    struct Stand
    {
        qint64 Groesse = -1;
        QDateTime Zeit;
        bool operator==(const Stand&) const = default;
    };
    static Stand Lesen(const QString& datei);

    Stand m_beobachtet;
    Stand m_vorher;
    qint64 m_gelesen = -1;
    QString m_letzterFehler;
    QString m_letzterBericht;
};
