#include "ui/Uebersetzung.h"

#include "core/Sprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QTranslator* QtTexteDeutschLaden(QCoreApplication& app)
{
    // "qtbase" holds the widgets' texts; the translator lives as long as the
    // application, which owns it.
    auto* uebersetzer = new QTranslator(&app);
    if (!uebersetzer->load(Gebietsschema(), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete uebersetzer;
        return nullptr;
    }
    QCoreApplication::installTranslator(uebersetzer);
    return uebersetzer;
}
