/*
 * Decides from a linked file's size and modification time when a refresh may read it, and keeps a
 * failing source from repeating its messages. Bereit compares with the state seen at the tick
 * before; Vorher and Nachher bracket one read, and a successful Nachher records the size read and
 * clears the last failure. Filter passes on only messages that differ from the last ones stored in
 * its watcher.
 */
#include "import/Aktualisierung.h"

#include <QFileInfo>

Aktualisierungswaechter::Stand Aktualisierungswaechter::Lesen(const QString& datei)
{
    const QFileInfo info(datei);
    if (!info.exists() || !info.isFile())
        return {};
    return {info.size(), info.lastModified()};
}

bool Aktualisierungswaechter::Bereit(const QString& datei, const QDateTime& jetzt)
{
    const Stand s = Lesen(datei);
    const bool gleich = s == m_beobachtet;
    m_beobachtet = s;
    // A missing file (size -1) may be read, and so may one whose size and time match the last
    // tick.
    if (s.Groesse < 0 || gleich)
        return true;
    if (m_gelesen >= 0 && s.Groesse < m_gelesen)
        return false;
    // Example: a file modified at 12:00:01 with jetzt at 12:00:02 is later than 12:00:00, so it
    // waits.
    return !(s.Zeit.isValid() && s.Zeit > jetzt.addSecs(-2));
}

void Aktualisierungswaechter::Vorher(const QString& datei)
{
    m_vorher = Lesen(datei);
}

bool Aktualisierungswaechter::Nachher(const QString& datei, bool erfolg)
{
    const Stand s = Lesen(datei);
    if (erfolg) {
        m_gelesen = s.Groesse;
        m_letzterFehler.clear();
    }
    return !(s == m_vorher);
}

MeldungAntwort Aktualisierungswaechter::Filter::MeldungZeigen(const QString& text, const QString& titel,
                                                              MeldungKnoepfe knoepfe, MeldungSymbol symbol)
{
    if (text == m_waechter.m_letzterFehler) {
        ++Unterdrueckt;
        // A suppressed message answers Ok where Ok is offered, otherwise Nein.
        return knoepfe == MeldungKnoepfe::Ok || knoepfe == MeldungKnoepfe::OkAbbrechen ? MeldungAntwort::Ok
                                                                                       : MeldungAntwort::Nein;
    }
    m_waechter.m_letzterFehler = text;
    return m_ziel.Zeigen(text, titel, knoepfe, symbol);
}

QString Aktualisierungswaechter::Filter::TextErfragen(const QString& frage, const QString& titel,
                                                      const QString& vorgabe)
{
    return m_ziel.Eingabe(frage, titel, vorgabe);
}

void Aktualisierungswaechter::Filter::BerichtZeigen(const QString& text, const QString& details, const QString& titel,
                                                    MeldungSymbol symbol)
{
    if (text == m_waechter.m_letzterBericht) {
        ++Unterdrueckt;
        return;
    }
    m_waechter.m_letzterBericht = text;
    m_ziel.Bericht(text, details, titel, symbol);
}
