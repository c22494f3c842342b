// The GeoJSON export of a document with levels: one feature per unit of
// every level, each covering the union of its parts, and the units of every
// postal code.

#include "Enklavenkarte.h"
#include "document/Modellzugang.h"
#include "support/Programmlauf.h"

#include "output/GeoJsonExport.h"
#include "territories/Ebenen.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <map>

namespace {

// The enclave map with two levels:
//   Bezirk (2): "Land" = {Umland, Insel} (the island fills Umland's hole),
//               "See" = {Enklave, Rund}, "Leer" without territories;
//               "Fern" has no Bezirk.
//   Region (3): "Alles" = {Land, See}; "Leer" has no Region.
struct EbenenEnklavenkarte : Enklavenkarte
{
    int Land = 0, See = 0, LeerB = 0, Alles = 0;

    EbenenEnklavenkarte()
    {
        clsEbenen& eb = Modellzugang(*Dok).Ebenen();
        eb.EbeneAnhaengen(QStringLiteral("Bezirk"));
        eb.EbeneAnhaengen(QStringLiteral("Region"));
        Alles = eb.EinheitAnlegen(3, QStringLiteral("Alles"), 0x808080, QString(), 0);
        Land = eb.EinheitAnlegen(2, QStringLiteral("Land"), 0x00FF00, QStringLiteral("Lena"), Alles);
        See = eb.EinheitAnlegen(2, QStringLiteral("See"), 0x0000FF, QString(), Alles);
        LeerB = eb.EinheitAnlegen(2, QStringLiteral("Leer"), 0xFFFFFF, QString(), 0);
        eb.GebietVerschieben(kUmland, Land);
        eb.GebietVerschieben(kInsel, Land);
        eb.GebietVerschieben(kEnklave, See);
        eb.GebietVerschieben(kRund, See);
    }
};

// The features by "Ebene" and "Nr" (territories: level 1), and the postal codes by code.
struct EbenenFeatures
{
    std::map<std::pair<int, int>, QJsonObject> Einheiten;
    std::map<QString, QJsonObject> Postleitzahlen;
};

EbenenFeatures FeaturesLesen(const QByteArray& text)
{
    EbenenFeatures f;
    QJsonParseError fehler;
    const QJsonDocument json = QJsonDocument::fromJson(text, &fehler);
    EXPECT_EQ(fehler.error, QJsonParseError::NoError) << fehler.errorString().toStdString();
    for (const QJsonValue& v : json.object().value("features").toArray()) {
        const QJsonObject eig = v.toObject().value("properties").toObject();
        if (eig.value("Art").toString() == QStringLiteral("PLZ"))
            f.Postleitzahlen[eig.value("PLZ").toString()] = v.toObject();
        else
            f.Einheiten[{eig.value("Ebene").toInt(), eig.value("Nr").toInt()}] = v.toObject();
    }
    return f;
}

} // namespace

TEST(GeoJsonEbenen, EinheitenMitIhrenEigenschaften)
{
    EbenenEnklavenkarte k;
    const GeoUmrisse umrisse;
    ASSERT_TRUE(umrisse.Gueltig());
    const EbenenFeatures f = FeaturesLesen(GeoJsonText(*k.Dok, true, umrisse));
    ASSERT_EQ(f.Einheiten.size(), 5u + 3u + 1u);

    const QJsonObject umland = f.Einheiten.at({1, Enklavenkarte::kUmland}).value("properties").toObject();
    EXPECT_EQ(umland.value("Art").toString(), QStringLiteral("Gebiet"));
    EXPECT_EQ(umland.value("Ebenenname").toString(), QStringLiteral("Gebiet"));
    EXPECT_EQ(umland.value("Obergebiet").toInt(), k.Land);
    const QJsonObject fern = f.Einheiten.at({1, Enklavenkarte::kFern}).value("properties").toObject();
    ASSERT_TRUE(fern.contains("Obergebiet"));
    EXPECT_TRUE(fern.value("Obergebiet").isNull());

    const QJsonObject land = f.Einheiten.at({2, k.Land}).value("properties").toObject();
    EXPECT_EQ(land.value("Art").toString(), QStringLiteral("Einheit"));
    EXPECT_EQ(land.value("Ebenenname").toString(), QStringLiteral("Bezirk"));
    EXPECT_EQ(land.value("Name").toString(), QStringLiteral("Land"));
    EXPECT_EQ(land.value("Farbe").toString(), QStringLiteral("#00ff00"));
    EXPECT_EQ(land.value("Leiter").toString(), QStringLiteral("Lena"));
    EXPECT_EQ(land.value("Obergebiet").toInt(), k.Alles);
    // Umland and Insel together: one polygon, its only hole the enclave square (2,2).
    const QJsonArray landPolygone =
        f.Einheiten.at({2, k.Land}).value("geometry").toObject().value("coordinates").toArray();
    ASSERT_EQ(landPolygone.size(), 1);
    EXPECT_EQ(landPolygone[0].toArray().size(), 2);

    const QJsonObject leer = f.Einheiten.at({2, k.LeerB}).value("properties").toObject();
    EXPECT_TRUE(leer.value("Obergebiet").isNull());
    EXPECT_EQ(leer.value("PLZ").toString(), QString());

    const QJsonObject alles = f.Einheiten.at({3, k.Alles}).value("properties").toObject();
    EXPECT_EQ(alles.value("Ebenenname").toString(), QStringLiteral("Region"));
    EXPECT_FALSE(alles.contains("Obergebiet")); // the top level
    EXPECT_FALSE(alles.value("PLZ").toString().contains(QStringLiteral("40000")));
    EXPECT_TRUE(alles.value("PLZ").toString().contains(QStringLiteral("30000")));

    // Every postal code names its unit of each level.
    const QJsonObject insel =
        f.Postleitzahlen.at(QStringLiteral("D-%1").arg(Enklavenkarte::Code(5, 3))).value("properties").toObject();
    EXPECT_EQ(insel.value("Gebiet").toInt(), Enklavenkarte::kInsel);
    EXPECT_EQ(insel.value("Ebene2").toInt(), k.Land);
    EXPECT_EQ(insel.value("Ebene3").toInt(), k.Alles);
    const QJsonObject fernPlz = f.Postleitzahlen.at(QStringLiteral("D-40000")).value("properties").toObject();
    ASSERT_TRUE(fernPlz.contains("Ebene2"));
    EXPECT_TRUE(fernPlz.value("Ebene2").isNull());
    EXPECT_TRUE(fernPlz.value("Ebene3").isNull());
}

// Without levels nothing of them is written; with them the territories'
// own part of the text stays as it was.
TEST(GeoJsonEbenen, OhneEbenenUnveraendert)
{
    Enklavenkarte k;
    const GeoUmrisse umrisse;
    const QByteArray ohne = GeoJsonText(*k.Dok, true, umrisse);
    for (const char* wort : {"Ebene", "Obergebiet", "Einheit"})
        EXPECT_FALSE(ohne.contains(wort)) << wort;

    // A level added and removed again leaves the same bytes.
    ASSERT_TRUE(Modellzugang(*k.Dok).Ebenen().EbeneAnhaengen(QStringLiteral("Bezirk")));
    EXPECT_NE(GeoJsonText(*k.Dok, true, umrisse), ohne);
    ASSERT_TRUE(Modellzugang(*k.Dok).Ebenen().EbeneEntfernen(2));
    EXPECT_EQ(GeoJsonText(*k.Dok, true, umrisse), ohne);
}

// An independent reader: with shapely every unit is valid, oriented as the
// territories and exactly the union of its parts.
TEST(GeoJsonEbenen, JedeEinheitIstDieVereinigungIhrerTeile)
{
    EbenenEnklavenkarte k;
    const GeoUmrisse umrisse;
    const QByteArray text = GeoJsonText(*k.Dok, false, umrisse);
    const QString python = PythonMitShapely();
    if (python.isEmpty())
        GTEST_SKIP() << "python3 mit shapely fehlt (Paket python3-shapely, scripts/install-deps.sh installiert es)";
    QTemporaryDir dir;
    QFile datei(dir.filePath(QStringLiteral("ebenen.geojson")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(text);
    datei.close();
    const Prozesslauf lauf = ProzessStarten(
        python, {QStringLiteral(MAPORA_TEST_FIXTURES "/geojson_ebenen_pruefen.py"), datei.fileName()});
    EXPECT_EQ(lauf.Status, 0) << lauf.Ausgabe.toStdString() << lauf.Fehlerausgabe.toStdString();
    EXPECT_TRUE(lauf.Ausgabe.endsWith(QStringLiteral("ok\n"))) << lauf.Ausgabe.toStdString();
    EXPECT_TRUE(lauf.Ausgabe.contains(QStringLiteral("Einheiten über den Gebieten: 4"))) << lauf.Ausgabe.toStdString();
}
