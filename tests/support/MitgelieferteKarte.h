#pragma once
// The shipped base map and templates, read as the program reads them.

#include "application/clsApp.h"
#include "core/Meldungen.h"

#include <QDir>
#include <QString>
#include <memory>

struct MitgelieferteKarte
{
    GeskriptetMeldungen Meldung;
    std::unique_ptr<clsApp> App;
    MitgelieferteKarte()
    {
        App = std::make_unique<clsApp>(QStringLiteral(MAPORA_SHARE_DIR), Meldung);
        App->KarteLadenWennNoetig();
    }
    QString Vorlage(const char* name) const
    {
        return QDir(QStringLiteral(MAPORA_SHARE_DIR "/Vorlagen")).filePath(QLatin1String(name));
    }
};
