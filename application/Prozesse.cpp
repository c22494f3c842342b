#include "application/Prozesse.h"

#include "core/Dateipruefung.h"

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <pwd.h>
#include <vector>
#include <sys/types.h>
#include <unistd.h>

qint64 EigenerProzess()
{
    return static_cast<qint64>(::getpid());
}

QString Benutzername()
{
    for (const char* variable : {"USER", "LOGNAME", "USERNAME"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return name;
    }
    // Services, cron jobs and "env -i" start without those variables: the
    // system's user database still knows who runs the program.
    std::vector<char> puffer(16384);
    passwd eintrag{};
    passwd* gefunden = nullptr;
    if (::getpwuid_r(::geteuid(), &eintrag, puffer.data(), puffer.size(), &gefunden) == 0 && gefunden
        && gefunden->pw_name && *gefunden->pw_name)
        return QString::fromLocal8Bit(gefunden->pw_name);
    return QStringLiteral("unbekannt");
}

QString Rechnername()
{
    return QSysInfo::machineHostName();
}

bool ProzessLaeuft(qint64 prozess)
{
    if (prozess < 1 || prozess > static_cast<qint64>(INT32_MAX))
        return false;
    // Signal 0 only checks: EPERM means the process exists but is another user's.
    if (::kill(static_cast<pid_t>(prozess), 0) == 0)
        return true;
    return errno == EPERM;
}

QString Schluesseldatei::Wert(const QString& schluessel) const
{
    for (const auto& [k, w] : Werte) {
        if (k == schluessel)
            return w;
    }
    return QString();
}

void Schluesseldatei::Setzen(const QString& schluessel, const QString& wert)
{
    // A value is one line: line breaks would start a new key.
    QString einzeilig = wert;
    einzeilig.replace(u'\r', u' ').replace(u'\n', u' ');
    for (auto& [k, w] : Werte) {
        if (k == schluessel) {
            w = einzeilig;
            return;
        }
    }
    Werte.append({schluessel, einzeilig});
}

QByteArray Schluesseldatei::Text() const
{
    QByteArray text;
    for (const auto& [k, w] : Werte)
        text += k.toUtf8() + '=' + w.toUtf8() + '\n';
    return text;
}

Schluesseldatei Schluesseldatei::Lesen(const QString& datei, bool* ok)
{
    Schluesseldatei ergebnis;
    QFile f(datei);
    // Lock files and descriptions are a few lines; anything large is not one.
    constexpr qint64 kGroesste = 64 * 1024;
    // A pipe or a device in its place (anyone who can write to a shared
    // folder can put one there) is not read: it would hold the program.
    const bool offen = DateiOhneWartenOeffnen(f, kGroesste);
    if (ok)
        *ok = offen;
    if (!offen)
        return ergebnis;
    const QList<QByteArray> zeilen = f.read(kGroesste).split('\n');
    for (const QByteArray& zeile : zeilen) {
        const qsizetype gleich = zeile.indexOf('=');
        if (gleich <= 0)
            continue;
        ergebnis.Werte.append(
            {QString::fromUtf8(zeile.left(gleich)).trimmed(), QString::fromUtf8(zeile.mid(gleich + 1)).trimmed()});
    }
    return ergebnis;
}
