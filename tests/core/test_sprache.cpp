// The program's language: the options or the system choose it, a language
// without a catalogue falls back to German, and numbers follow it from the
// one locale every display of a number uses.

#include "core/Sprache.h"
#include "core/Zahlformat.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A catalogue folder with catalogues for these languages (their content
// does not matter for the choice).
struct Sprachordner
{
    QTemporaryDir Ordner;
    explicit Sprachordner(const QStringList& sprachen)
    {
        for (const QString& s : sprachen) {
            QFile f(Ordner.filePath(QStringLiteral("mapora_%1.qm").arg(s)));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }
    QString Pfad() const { return Ordner.path(); }
};

// Restores German numbers after a test that chose another language.
struct SpracheZuruecksetzen
{
    ~SpracheZuruecksetzen() { ProgrammspracheSetzen(QLocale(QStringLiteral("de_DE"))); }
};

} // namespace

TEST(Sprache, WahlFolgtDemSystemUndFaelltAufDeutschZurueck)
{
    const Sprachordner nurDeutsch({QStringLiteral("de")});
    const Sprachordner mitFranzoesisch({QStringLiteral("de"), QStringLiteral("fr")});
    const struct
    {
        const char* wahl;
        const char* system;
        const Sprachordner* ordner;
        const char* erwartet;
    } faelle[] = {
        // The system language without a catalogue: German.
        {"", "en_US", &nurDeutsch, "de_DE"},
        {"", "C", &nurDeutsch, "de_DE"},
        // German of any country is German (Germany): numbers keep one form.
        {"", "de_AT", &nurDeutsch, "de_DE"},
        {"", "de_CH", &mitFranzoesisch, "de_DE"},
        // The system language with a catalogue.
        {"", "fr_FR", &mitFranzoesisch, "fr_FR"},
        {"", "fr_CA", &mitFranzoesisch, "fr_CA"},
        // The options' choice beats the system.
        {"de", "fr_FR", &mitFranzoesisch, "de_DE"},
        {"fr", "en_US", &mitFranzoesisch, "fr_FR"},
        // A chosen language whose catalogue is gone: German.
        {"fr", "en_US", &nurDeutsch, "de_DE"},
        {" it ", "fr_FR", &mitFranzoesisch, "de_DE"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.wahl) + " / " + f.system);
        EXPECT_EQ(
            SpracheWaehlen(QString::fromUtf8(f.wahl), QLocale(QString::fromUtf8(f.system)), f.ordner->Pfad()).name(),
            QString::fromUtf8(f.erwartet));
    }
}

TEST(Sprache, VerfuegbarSindDeutschUndJederKatalogDesOrdners)
{
    const Sprachordner ordner({QStringLiteral("fr"), QStringLiteral("en")});
    QFile fremd(QDir(ordner.Pfad()).filePath(QStringLiteral("qtbase_it.qm")));
    ASSERT_TRUE(fremd.open(QIODevice::WriteOnly));
    EXPECT_EQ(VerfuegbareSprachen(ordner.Pfad()),
              QStringList({QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("fr")}));
    EXPECT_EQ(VerfuegbareSprachen(QStringLiteral("/gibt/es/nicht")), QStringList{QStringLiteral("de")});
    EXPECT_EQ(Katalogordner(QStringLiteral("/opt/mapora")), QStringLiteral("/opt/mapora/Sprachen"));
}

// Every number the program shows takes its form from the one chosen locale;
// German is the start.
TEST(Sprache, ZahlenFolgenDerGewaehltenSprache)
{
    SpracheZuruecksetzen zurueck;
    EXPECT_EQ(Gebietsschema().name(), QStringLiteral("de_DE"));
    EXPECT_EQ(WertFormat(1234.5, 1), QStringLiteral("1.234,5"));
    EXPECT_EQ(ZahlText(2.5), QStringLiteral("2,5"));

    ProgrammspracheSetzen(QLocale(QStringLiteral("en_US")));
    EXPECT_EQ(WertFormat(1234.5, 1), QStringLiteral("1,234.5"));
    EXPECT_EQ(ZahlText(2.5), QStringLiteral("2.5"));
    EXPECT_EQ(ZahlAusgeschrieben(1000000.25), QStringLiteral("1,000,000.25"));
    EXPECT_EQ(QLocale().name(), QStringLiteral("en_US")) << "Qt's own widgets follow too";
}
