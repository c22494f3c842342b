// The GeoJSON export of a real document, the standard template with the
// two-digit territories of Germany on the shipped base map, written by the
// program's "/E" and read by independent readers: GDAL's ogrinfo and
// Python's shapely (tests/fixtures/geojson_pruefen.py).

#include "support/Programmlauf.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Exports a copy of the standard template named "Nord" to `ziel` in dir.
QString Exportieren(const QTemporaryDir& dir, const QString& ziel)
{
    const QString vorlage = QDir(Programmordner()).filePath(QStringLiteral("Vorlagen/Standard.vkg"));
    const QString dokument = dir.filePath(QStringLiteral("Nord.vkg"));
    if (!QFile::exists(dokument) && !QFile::copy(vorlage, dokument)) {
        ADD_FAILURE() << "Vorlage fehlt: " << vorlage.toStdString();
        return {};
    }
    const QString datei = dir.filePath(ziel);
    const Prozesslauf lauf = ProgrammStarten({QStringLiteral("/E"), dokument, datei});
    EXPECT_EQ(lauf.Status, 0) << lauf.Fehlerausgabe.toStdString();
    EXPECT_TRUE(QFile::exists(datei));
    return datei;
}

} // namespace

TEST(GeoJsonLeser, OgrinfoLiestJedesGebietAlsGueltigesMultiPolygon)
{
    const QString ogrinfo = QStandardPaths::findExecutable(QStringLiteral("ogrinfo"));
    if (ogrinfo.isEmpty())
        GTEST_SKIP() << "ogrinfo fehlt (Paket gdal-bin, scripts/install-deps.sh installiert es)";
    QTemporaryDir dir;
    const QString datei = Exportieren(dir, QStringLiteral("gebiete.geojson"));
    ASSERT_FALSE(datei.isEmpty());

    const Prozesslauf uebersicht = ProzessStarten(
        ogrinfo, {QStringLiteral("-ro"), QStringLiteral("-al"), QStringLiteral("-so"), datei});
    ASSERT_EQ(uebersicht.Status, 0) << uebersicht.Fehlerausgabe.toStdString();
    EXPECT_TRUE(uebersicht.Ausgabe.contains(QStringLiteral("Geometry: Multi Polygon")))
        << uebersicht.Ausgabe.toStdString();
    EXPECT_TRUE(uebersicht.Ausgabe.contains(QStringLiteral("Feature Count: 95"))) << uebersicht.Ausgabe.toStdString();
    EXPECT_TRUE(uebersicht.Ausgabe.contains(QStringLiteral("ID[\"EPSG\",4326]"))) << uebersicht.Ausgabe.toStdString();
    for (const char* feld : {"Nr: Integer", "Name: String", "Farbe: String", "Wert: ", "PLZ: String ("})
        EXPECT_TRUE(uebersicht.Ausgabe.contains(QString::fromLatin1(feld))) << feld;

    // GEOS behind GDAL's SQL dialect checks every feature; the extent is Germany's.
    const Prozesslauf pruefung = ProzessStarten(
        ogrinfo, {QStringLiteral("-ro"), QStringLiteral("-dialect"), QStringLiteral("SQLite"), QStringLiteral("-sql"),
                  QStringLiteral("SELECT SUM(ST_IsValid(geometry)) AS gueltig, COUNT(*) AS alle, "
                                 "MIN(ST_MinX(geometry)) AS west, MAX(ST_MaxX(geometry)) AS ost, "
                                 "MIN(ST_MinY(geometry)) AS sued, MAX(ST_MaxY(geometry)) AS nord FROM Nord"),
                  datei});
    ASSERT_EQ(pruefung.Status, 0) << pruefung.Fehlerausgabe.toStdString();
    auto wert = [&](const char* name) {
        const QRegularExpression re(QStringLiteral("%1 \\(\\w+\\) = ([-0-9.]+)").arg(QLatin1String(name)));
        const QRegularExpressionMatch m = re.match(pruefung.Ausgabe);
        EXPECT_TRUE(m.hasMatch()) << name << "\n" << pruefung.Ausgabe.toStdString();
        return m.captured(1).toDouble();
    };
    EXPECT_EQ(wert("gueltig"), 95);
    EXPECT_EQ(wert("alle"), 95);
    // Germany's extreme points (5°52'01" E, 15°02'37" E, 47°16'15" N,
    // 55°03'31" N) to within half a kilometre: the projection is undone.
    EXPECT_NEAR(wert("west"), 5.8669, 0.005);
    EXPECT_NEAR(wert("ost"), 15.0436, 0.005);
    EXPECT_NEAR(wert("sued"), 47.2708, 0.005);
    EXPECT_NEAR(wert("nord"), 55.0586, 0.005);
}

TEST(GeoJsonLeser, ShapelyPrueftRingeFlaechenUndLage)
{
    const QString python = PythonMitShapely();
    if (python.isEmpty())
        GTEST_SKIP() << "python3 mit shapely fehlt (Paket python3-shapely, scripts/install-deps.sh installiert es)";
    QTemporaryDir dir;
    const QString datei = Exportieren(dir, QStringLiteral("gebiete.plz.geojson"));
    ASSERT_FALSE(datei.isEmpty());
    // Points in the middle of well-known postal-code areas (WGS84).
    const QStringList punkte{
        QStringLiteral("13.3777,52.5163,D-10117"), // Brandenburger Tor, Berlin
        QStringLiteral("11.5755,48.1374,D-80331"), // Marienplatz, München
        QStringLiteral("6.9583,50.9413,D-50667"),  // Dom, Köln
        QStringLiteral("9.9927,53.5507,D-20095"),  // Rathaus, Hamburg
        QStringLiteral("13.7383,51.0504,D-01067"), // Altmarkt, Dresden
    };
    const Prozesslauf lauf = ProzessStarten(
        python, QStringList{QStringLiteral(MAPORA_TEST_FIXTURES "/geojson_pruefen.py"), datei} + punkte);
    EXPECT_EQ(lauf.Status, 0) << lauf.Ausgabe.toStdString() << lauf.Fehlerausgabe.toStdString();
    EXPECT_TRUE(lauf.Ausgabe.contains(QStringLiteral("Features: 95 Gebiete, 8177 PLZ"))) << lauf.Ausgabe.toStdString();
    EXPECT_TRUE(lauf.Ausgabe.endsWith(QStringLiteral("ok\n"))) << lauf.Ausgabe.toStdString();
}
