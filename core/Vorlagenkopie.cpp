/*
 * Copies each file with the suffix vkg (in any case) from one folder into an existing folder,
 * replacing a file of the same name. The first failed copy or rename returns false; otherwise the
 * result is true, also when no file matches.
 */
#include "core/Vorlagenkopie.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool VorlagenKopieren(const QString& von, const QString& nach)
{
    const QDir quelle(von);
    const QDir ziel(nach);
    if (!ziel.exists())
        return false;
    const QFileInfoList dateien = quelle.entryInfoList(QDir::Files);
    for (const QFileInfo& datei : dateien) {
        if (datei.suffix().compare(QLatin1String("vkg"), Qt::CaseInsensitive) != 0)
            continue;
        const QString neu = ziel.filePath(datei.fileName());
        // Skips a target that is the source itself, since removing it below would delete the
        // source.
        if (QFileInfo(neu).canonicalFilePath() == datei.canonicalFilePath())
            continue;
        // Copy beside the target first, so that a failure keeps the old file there.
        const QString teil = neu + QStringLiteral(".teil");
        QFile::remove(teil);
        if (!QFile::copy(datei.filePath(), teil))
            return false;
        // QFile::rename does not overwrite an existing file, so the old one is removed first.
        QFile::remove(neu);
        if (!QFile::rename(teil, neu)) {
            QFile::remove(teil);
            return false;
        }
    }
    return true;
}
