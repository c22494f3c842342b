#include "core/Dateipruefung.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

Pfadart ArtAusStat(const struct stat& st)
{
    if (S_ISREG(st.st_mode))
        return Pfadart::Datei;
    if (S_ISDIR(st.st_mode))
        return Pfadart::Ordner;
    return Pfadart::Sonderdatei;
}

QString Anzeigename(const QString& pfad)
{
    return QDir::toNativeSeparators(pfad);
}

QString ZuGross(const QString& pfad, qint64 groesse, qint64 groesste)
{
    constexpr qint64 kMB = qint64(1024) * 1024;
    if (groesste >= kMB)
        return QCoreApplication::translate(
                   "Dateipruefung", "Die Datei \"%1\" ist mit %2 MB zu groß; es können höchstens %3 MB gelesen werden.")
            .arg(Anzeigename(pfad))
            .arg((groesse + kMB - 1) / kMB)
            .arg(groesste / kMB);
    return QCoreApplication::translate("Dateipruefung",
                                       "Die Datei \"%1\" ist mit %2 Bytes zu groß; sie kann höchstens %3 Bytes haben.")
        .arg(Anzeigename(pfad))
        .arg(groesse)
        .arg(groesste);
}

QString KeineDatei(const QString& pfad)
{
    return QCoreApplication::translate(
               "Dateipruefung", "\"%1\" ist keine gewöhnliche Datei (sondern ein Gerät, eine Pipe oder ein Ordner) "
                                "und wird nicht gelesen.")
        .arg(Anzeigename(pfad));
}

} // namespace

Pfadart PfadartVon(const QString& pfad)
{
    if (pfad.isEmpty())
        return Pfadart::Fehlt;
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(pfad).constData(), &st) != 0)
        return Pfadart::Fehlt;
    return ArtAusStat(st);
}

QString ZielErsetzbar(const QString& ziel)
{
    switch (PfadartVon(ziel)) {
    case Pfadart::Fehlt:
    case Pfadart::Datei:
        return QString();
    case Pfadart::Ordner:
        return QCoreApplication::translate("Dateipruefung", "\"%1\" ist ein Ordner und wird nicht ersetzt.")
            .arg(Anzeigename(ziel));
    case Pfadart::Sonderdatei:
        break;
    }
    return QCoreApplication::translate("Dateipruefung",
                                       "\"%1\" ist keine gewöhnliche Datei (sondern ein Gerät oder eine Pipe) "
                                       "und wird nicht ersetzt.")
        .arg(Anzeigename(ziel));
}

QString DateiLesbar(const QString& pfad, qint64 groesste)
{
    struct stat st
    {
    };
    if (pfad.isEmpty() || ::stat(QFile::encodeName(pfad).constData(), &st) != 0)
        return QCoreApplication::translate("Dateipruefung", "Die Datei \"%1\" wurde nicht gefunden.")
            .arg(Anzeigename(pfad));
    if (ArtAusStat(st) != Pfadart::Datei)
        return KeineDatei(pfad);
    if (st.st_size > groesste)
        return ZuGross(pfad, st.st_size, groesste);
    return QString();
}

bool DateiOhneWartenOeffnen(QFile& datei, qint64 groesste)
{
    const QByteArray name = QFile::encodeName(datei.fileName());
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st
    {
    };
    const bool gewoehnlich = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= groesste;
    const int flags = gewoehnlich ? ::fcntl(fd, F_GETFL) : -1;
    if (!gewoehnlich || flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0
        || !datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

QString Systemgrund(int fehlernummer)
{
    switch (fehlernummer) {
    case 0:
        return QString();
    case ENOSPC:
        return QCoreApplication::translate("Dateipruefung", "kein Speicherplatz mehr auf dem Datenträger");
    case EDQUOT:
        return QCoreApplication::translate("Dateipruefung", "Speicherkontingent des Benutzers erschöpft");
    case EFBIG:
        return QCoreApplication::translate("Dateipruefung", "die Datei überschreitet die erlaubte Dateigröße");
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("Dateipruefung", "keine Berechtigung");
    case EROFS:
        return QCoreApplication::translate("Dateipruefung", "der Datenträger ist schreibgeschützt");
    case ENOENT:
        return QCoreApplication::translate("Dateipruefung", "Datei oder Ordner nicht vorhanden");
    case ENOTDIR:
        return QCoreApplication::translate("Dateipruefung", "ein Teil des Pfades ist kein Ordner");
    case EISDIR:
        return QCoreApplication::translate("Dateipruefung", "das Ziel ist ein Ordner");
    case ENAMETOOLONG:
        return QCoreApplication::translate("Dateipruefung", "der Dateiname ist zu lang");
    case EIO:
        return QCoreApplication::translate("Dateipruefung", "Ein-/Ausgabefehler des Datenträgers");
    case EMFILE:
    case ENFILE:
        return QCoreApplication::translate("Dateipruefung", "zu viele geöffnete Dateien");
    case ENOMEM:
        return QCoreApplication::translate("Dateipruefung", "nicht genügend Arbeitsspeicher");
    default:
        break;
    }
    return QCoreApplication::translate("Dateipruefung", "Systemfehler %1").arg(fehlernummer);
}

QString MitSystemgrund(const QString& text, int fehlernummer)
{
    if (fehlernummer == 0)
        return text;
    return text + QStringLiteral(" (") + Systemgrund(fehlernummer) + QLatin1Char(')');
}

void SchreibgrenzeAlsFehlerMelden()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

bool IstAdresse(const QString& name)
{
    static const QRegularExpression kSchema(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+://"));
    return kSchema.match(name).hasMatch();
}
