#include "core/Einstellungen.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <iterator>

namespace {

// QSettings takes "/" and "\" in a key as sub-key separators; a key built
// from a file name must stay one key.
QString Schluessel(const QString& abschnitt, const QString& schluessel)
{
    QString k = schluessel;
    k.replace(QLatin1Char('/'), QLatin1Char('_'));
    k.replace(QLatin1Char('\\'), QLatin1Char('_'));
    return abschnitt + QLatin1Char('/') + k;
}

}

std::unique_ptr<Einstellungen> Einstellungen::Benutzer()
{
    std::unique_ptr<Einstellungen> e(new Einstellungen);
    e->Oeffnen(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Mapora"),
                                           Anwendungstitel()));
    return e;
}

std::unique_ptr<Einstellungen> Einstellungen::ImSpeicher()
{
    return std::unique_ptr<Einstellungen>(new Einstellungen);
}

Einstellungen::Einstellungen(const QString& datei)
{
    Oeffnen(std::make_unique<QSettings>(datei, QSettings::IniFormat));
}

Einstellungen::~Einstellungen() = default;

QString Einstellungen::Anwendungstitel()
{
    // Major and minor version only: a bug-fix release keeps the user's settings.
    const QStringList teile = QStringLiteral(MAPORA_VERSION).split(QLatin1Char('.'));
    QString version = teile.value(0);
    if (teile.size() > 1)
        version += QLatin1Char('.') + teile[1];
    return QStringLiteral("Mapora ") + version;
}

void Einstellungen::Oeffnen(std::unique_ptr<QSettings> settings)
{
    m_settings = std::move(settings);
    const QString datei = m_settings->fileName();
    const QFileInfo info(datei);
    if (info.exists() && (!info.isFile() || !info.isReadable())) {
        m_zustand = Zustand::NichtLesbar;
        return;
    }
    switch (m_settings->status()) {
    case QSettings::NoError:
        break;
    case QSettings::AccessError:
        m_zustand = Zustand::NichtLesbar;
        break;
    case QSettings::FormatError: {
        // Keep the damaged file for the user and start from the defaults.
        const QString kopie = datei + QStringLiteral(".defekt");
        QFile::remove(kopie);
        QFile::copy(datei, kopie);
        m_settings->clear();
        m_zustand = Zustand::Formatfehler;
        break;
    }
    }
}

QString Einstellungen::Datei() const
{
    return m_settings ? m_settings->fileName() : QString();
}

QString Einstellungen::Lesen(const QString& abschnitt, const QString& schluessel) const
{
    const QString k = Schluessel(abschnitt, schluessel);
    if (!m_settings)
        return m_speicher.value(k);
    if (m_zustand == Zustand::NichtLesbar)
        return {};
    const QVariant wert = m_settings->value(k);
    // An unquoted value with commas reads as a list; the user meant the text.
    if (wert.typeId() == QMetaType::QStringList)
        return wert.toStringList().join(QLatin1Char(','));
    return wert.toString();
}

void Einstellungen::Schreiben(const QString& abschnitt, const QString& schluessel, const QString& wert)
{
    const QString k = Schluessel(abschnitt, schluessel);
    if (!m_settings) {
        m_speicher.insert(k, wert);
        return;
    }
    if (m_zustand == Zustand::NichtLesbar)
        return; // never overwrite a file we could not read
    m_settings->setValue(k, wert);
}

void Einstellungen::SchreibenSchalter(const QString& abschnitt, const QString& schluessel, bool an)
{
    Schreiben(abschnitt, schluessel, an ? QStringLiteral("1") : QStringLiteral("0"));
}

void Einstellungen::AbschnittLoeschen(const QString& abschnitt)
{
    if (!m_settings) {
        const QString vorne = abschnitt + QLatin1Char('/');
        for (auto it = m_speicher.begin(); it != m_speicher.end();)
            it = it.key().startsWith(vorne) ? m_speicher.erase(it) : std::next(it);
        return;
    }
    if (m_zustand == Zustand::NichtLesbar)
        return;
    m_settings->remove(abschnitt);
}

bool Einstellungen::Sichern()
{
    if (!m_settings)
        return true;
    if (m_zustand == Zustand::NichtLesbar)
        return false;
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError) {
        m_zustand = Zustand::NichtSchreibbar;
        return false;
    }
    if (m_zustand == Zustand::NichtSchreibbar)
        m_zustand = Zustand::InOrdnung;
    return true;
}
