#include "application/Dokumentsperre.h"
#include "core/Sprache.h"

#include "application/Prozesse.h"
#include "core/Dateipruefung.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>


QString Sperrdatei(const QString& dokumentdatei)
{
    const QFileInfo info(dokumentdatei);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".sperre");
}

Sperrinhaber EigenerInhaber()
{
    return {Benutzername(), Rechnername(), EigenerProzess(), QDateTime::currentDateTimeUtc()};
}

QByteArray Sperrtext(const Sperrinhaber& inhaber)
{
    Schluesseldatei text;
    text.Setzen(QStringLiteral("Benutzer"), inhaber.Benutzer);
    text.Setzen(QStringLiteral("Rechner"), inhaber.Rechner);
    text.Setzen(QStringLiteral("Prozess"), QString::number(inhaber.Prozess));
    text.Setzen(QStringLiteral("Zeit"), inhaber.Zeit.toUTC().toString(Qt::ISODate));
    return text.Text();
}

bool SperreLesen(const QString& sperrdatei, Sperrinhaber& inhaber)
{
    bool ok = false;
    const Schluesseldatei d = Schluesseldatei::Lesen(sperrdatei, &ok);
    if (!ok)
        return false;
    inhaber.Benutzer = d.Wert(QStringLiteral("Benutzer"));
    inhaber.Rechner = d.Wert(QStringLiteral("Rechner"));
    inhaber.Prozess = d.Wert(QStringLiteral("Prozess")).toLongLong();
    inhaber.Zeit = QDateTime::fromString(d.Wert(QStringLiteral("Zeit")), Qt::ISODate);
    return true;
}

bool SperreGilt(const Sperrinhaber& inhaber, const QDateTime& jetzt)
{
    if (inhaber.Rechner == Rechnername())
        return inhaber.Prozess != EigenerProzess() && ProzessLaeuft(inhaber.Prozess);
    // An unreadable time counts as old: such a lock says nothing useful. So
    // does a time ahead of this clock by more than clocks of a network
    // differ, which would otherwise hold the document until that day.
    constexpr qint64 kVorlauf = 5 * 60;
    const qint64 alter = inhaber.Zeit.isValid() ? inhaber.Zeit.secsTo(jetzt) : 0;
    return inhaber.Zeit.isValid() && alter >= -kVorlauf && alter < 24 * 60 * 60;
}

Dokumentsperre::~Dokumentsperre()
{
    Freigeben();
}

Sperrergebnis Dokumentsperre::Sperren(const QString& dokumentdatei)
{
    Freigeben();
    m_inhaber = {};
    m_sperrdatei.clear();
    // A plan of the shared store is no file: the store keeps track of who
    // works on it, and a lock file would land at a made-up path.
    if (IstAdresse(dokumentdatei))
        return Sperrergebnis::OhneSperre;
    m_sperrdatei = Sperrdatei(dokumentdatei);

    const QByteArray inhalt = Sperrtext(EigenerInhaber());

    // Created only when missing, so that of two programs opening at once only one gets it.
    const auto anlegen = [&] {
        QFile f(m_sperrdatei);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return false;
        if (f.write(inhalt) != inhalt.size()) {
            f.close();
            f.remove();
            return false;
        }
        return true;
    };
    if (anlegen()) {
        m_haelt = true;
        return Sperrergebnis::Gesperrt;
    }
    if (!QFileInfo::exists(m_sperrdatei))
        return Sperrergebnis::OhneSperre; // the folder takes no new file

    Sperrinhaber alt;
    if (SperreLesen(m_sperrdatei, alt) && SperreGilt(alt)) {
        m_inhaber = alt;
        return Sperrergebnis::FremdGesperrt;
    }
    // A lock nobody can read, or one whose program has ended: take it over.
    if (!QFile::remove(m_sperrdatei))
        return Sperrergebnis::OhneSperre;
    if (anlegen()) {
        m_inhaber = alt;
        m_haelt = true;
        return Sperrergebnis::Uebernommen;
    }
    // Another program was quicker between removing and creating.
    if (SperreLesen(m_sperrdatei, alt)) {
        m_inhaber = alt;
        return Sperrergebnis::FremdGesperrt;
    }
    return Sperrergebnis::OhneSperre;
}

void Dokumentsperre::Freigeben()
{
    if (!m_haelt)
        return;
    m_haelt = false;
    // Only our own lock: another program may have taken over meanwhile.
    Sperrinhaber jetzt;
    if (SperreLesen(m_sperrdatei, jetzt) && jetzt.Prozess == EigenerProzess() && jetzt.Rechner == Rechnername())
        QFile::remove(m_sperrdatei);
}

QString Dokumentsperre::Hinweis(Sperrergebnis ergebnis) const
{
    const QString wer = QCoreApplication::translate("Dokumentsperre", "%1 auf %2")
                            .arg(m_inhaber.Benutzer.isEmpty()
                                     ? QCoreApplication::translate("Dokumentsperre", "unbekannt")
                                     : m_inhaber.Benutzer,
                                 m_inhaber.Rechner.isEmpty()
                                     ? QCoreApplication::translate("Dokumentsperre", "unbekannt")
                                     : m_inhaber.Rechner);
    const QString seit = m_inhaber.Zeit.isValid() ? Zeitpunkttext(m_inhaber.Zeit.toLocalTime())
                                                  : QCoreApplication::translate("Dokumentsperre", "unbekannt");
    switch (ergebnis) {
    case Sperrergebnis::FremdGesperrt:
        return QCoreApplication::translate("Dokumentsperre", "Das Dokument wird von %1 seit %2 bearbeitet.")
            .arg(wer, seit);
    case Sperrergebnis::Uebernommen:
        return QCoreApplication::translate("Dokumentsperre",
                                           "Die Sperre von %1 seit %2 war verwaist und wurde übernommen.")
            .arg(wer, seit);
    case Sperrergebnis::Gesperrt:
    case Sperrergebnis::OhneSperre:
        break;
    }
    return QString();
}

Dateistand Dateistand::Von(const QString& datei)
{
    Dateistand s;
    const QFileInfo info(datei);
    if (!info.isFile())
        return s;
    s.Vorhanden = true;
    s.Groesse = info.size();
    s.Geaendert = info.lastModified().toUTC();
    QFile f(datei);
    if (f.open(QIODevice::ReadOnly)) {
        QCryptographicHash h(QCryptographicHash::Sha1);
        h.addData(&f);
        s.Pruefsumme = h.result();
    }
    return s;
}

bool Dateistand::Abweichend(const QString& datei) const
{
    const QFileInfo info(datei);
    if (!info.isFile())
        return Vorhanden;
    if (!Vorhanden || info.size() != Groesse)
        return true;
    if (info.lastModified().toUTC() == Geaendert)
        return false;
    // Written again: changed only when the content differs.
    return Von(datei).Pruefsumme != Pruefsumme;
}
