#include "application/Programmort.h"

#include "core/Einstellungen.h"
#include "map/KartenDateien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

bool HatGrundkarte(const QString& ordner)
{
    return QFileInfo(QDir(ordner).filePath(QLatin1String(kKartenDatei))).isFile();
}

bool OrdnerVorhanden(const QString& ordner)
{
    return !ordner.isEmpty() && QFileInfo(ordner).isDir();
}

// Creates the folder `nach` with a copy of every file of `von` (when that
// exists). A folder that is there already is left as the user keeps it.
bool OrdnerAnlegen(const QString& von, const QString& nach)
{
    if (OrdnerVorhanden(nach))
        return true;
    if (!QDir().mkpath(nach))
        return false;
    const QDir ziel(nach);
    for (const QFileInfo& datei : QDir(von).entryInfoList(QDir::Files))
        QFile::copy(datei.filePath(), ziel.filePath(datei.fileName()));
    return true;
}

} // namespace

Programmort ProgrammortFinden(const QString& programmdateiordner)
{
    const QString daneben = QDir::cleanPath(programmdateiordner);
    if (HatGrundkarte(daneben))
        return {daneben, false};
    const QString installiert = QDir::cleanPath(daneben + QStringLiteral("/../share/mapora"));
    if (HatGrundkarte(installiert))
        return {installiert, true};
    return {daneben, false};
}

void BenutzerordnerEinrichten(const Programmort& ort, const QString& benutzerordner, Einstellungen& einstellungen)
{
    if (!ort.Installiert || benutzerordner.isEmpty())
        return;
    const QString abschnitt = QStringLiteral("Benutzer");
    const struct
    {
        const char* Schluessel;
        const char* Ordner;
    } ordner[] = {
        {"Vorlagenverzeichnis", "Vorlagen"},
        {"Layerverzeichnis", "Layer"},
        {"Symbolverzeichnis", "Symbole"},
        {"Datenverzeichnis", "Daten"},
    };
    for (const auto& o : ordner) {
        const QString schluessel = QLatin1String(o.Schluessel);
        if (OrdnerVorhanden(einstellungen.Lesen(abschnitt, schluessel)))
            continue;
        const QString eigener = QDir(benutzerordner).filePath(QLatin1String(o.Ordner));
        if (OrdnerAnlegen(QDir(ort.Ordner).filePath(QLatin1String(o.Ordner)), eigener))
            einstellungen.Schreiben(abschnitt, schluessel, eigener);
    }
    // Without a documents folder the program folder would be the start of
    // the open and save dialogs; the home folder is the user's.
    const QString dokumente = QStringLiteral("Dokumentverzeichnis");
    if (!OrdnerVorhanden(einstellungen.Lesen(abschnitt, dokumente))
        && !OrdnerVorhanden(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)))
        einstellungen.Schreiben(abschnitt, dokumente, QDir::homePath());
}
