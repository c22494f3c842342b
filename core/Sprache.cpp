/*
 * Keeps the chosen locale in one function-local static that Gebietsschema hands out,
 * ProgrammspracheSetzen overwrites and the date formatters read. SpracheWaehlen checks a wish
 * against the catalogue files that VerfuegbareSprachen finds. KatalogeLaden then installs Qt's
 * catalogue and the program's catalogue for the language it is given.
 */
#include "core/Sprache.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// German numbers and dates: the start and the fallback.
QLocale DeutschesGebietsschema()
{
    return QLocale(QLocale::German, QLocale::Germany);
}

QLocale& GewaehlteSprache()
{
    // Initialised on first use, so Gebietsschema returns German (Germany) even before
    // ProgrammspracheSetzen has run.
    static QLocale sprache = DeutschesGebietsschema();
    return sprache;
}

const QString kKatalogname = QStringLiteral("mapora");

// The language part of a locale's name ("de" of "de_AT").
QString Sprachname(const QLocale& l)
{
    // A name without "_" comes back whole.
    return l.name().section(u'_', 0, 0);
}

}

const QLocale& Gebietsschema()
{
    return GewaehlteSprache();
}

QString Datumstext(const QDate& datum)
{
    const QLocale& l = Gebietsschema();
    // German always gets two-digit day and month and a four-digit year; any other language takes
    // its locale's short format.
    return l.toString(datum, l.language() == QLocale::German ? QStringLiteral("dd.MM.yyyy")
                                                             : l.dateFormat(QLocale::ShortFormat));
}

QString Zeitpunkttext(const QDateTime& zeit)
{
    const QLocale& l = Gebietsschema();
    return l.toString(zeit, l.language() == QLocale::German ? QStringLiteral("dd.MM.yyyy HH:mm")
                                                            : l.dateTimeFormat(QLocale::ShortFormat));
}

void ProgrammspracheSetzen(const QLocale& sprache)
{
    GewaehlteSprache() = sprache;
    QLocale::setDefault(sprache);
}

QString Katalogordner(const QString& programmordner)
{
    return QDir(programmordner).filePath(QStringLiteral("Sprachen"));
}

QStringList VerfuegbareSprachen(const QString& katalogordner)
{
    // German needs no file because the sources hold its texts.
    QStringList sprachen{QStringLiteral("de")};
    const QStringList dateien =
        QDir(katalogordner).entryList({kKatalogname + QStringLiteral("_*.qm")}, QDir::Files, QDir::Name);
    for (const QString& datei : dateien) {
        // The prefix plus "_" and the ".qm" ending are cut off: "mapora_en.qm" gives "en". A bare
        // "mapora_.qm" gives an empty name and is skipped.
        const QString name = datei.mid(kKatalogname.size() + 1).chopped(3);
        if (!name.isEmpty() && !sprachen.contains(name))
            sprachen << name;
    }
    sprachen.sort();
    return sprachen;
}

QLocale SpracheWaehlen(const QString& wahl, const QLocale& system, const QString& katalogordner)
{
    const QLocale gewuenscht = wahl.trimmed().isEmpty() ? system : QLocale(wahl.trimmed());
    // Every German variant becomes Germany, so "de_AT" still shows numbers as "1.234,5".
    if (gewuenscht.language() == QLocale::German)
        return DeutschesGebietsschema();
    const QStringList sprachen = VerfuegbareSprachen(katalogordner);
    // Either the full name or its language part may match. For example, "en_GB" with only
    // mapora_en.qm fails the first test but passes on "en", so en_GB is returned.
    if (sprachen.contains(gewuenscht.name()) || sprachen.contains(Sprachname(gewuenscht)))
        return gewuenscht;
    return DeutschesGebietsschema();
}

int KatalogeLaden(QCoreApplication& app, const QLocale& sprache, const QString& katalogordner)
{
    int geladen = 0;
    const auto laden = [&](const QString& name, const QString& ordner) {
        auto* katalog = new QTranslator(&app);
        // A catalogue that cannot be loaded is deleted at once instead of staying a child of app.
        if (!katalog->load(sprache, name, QStringLiteral("_"), ordner)) {
            delete katalog;
            return;
        }
        QCoreApplication::installTranslator(katalog);
        ++geladen;
    };
    laden(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    laden(kKatalogname, katalogordner);
    // 0, 1 or 2.
    return geladen;
}
