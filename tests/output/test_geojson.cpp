// The territories as GeoJSON: projection back to degrees, valid polygons
// from outline segments, the features and their properties.

#include "Enklavenkarte.h"
#include "document/Modellzugang.h"
#include "import/Importumgebung.h"
#include "support/Programmlauf.h"

#include "import/Importfortschritt.h"
#include "map/KartenDateien.h"
#include "map/Kartenprojektion.h"
#include "output/GeoJsonExport.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Distance in metres between two points in degrees (sphere, enough for metres).
double Abstand(double lon1, double lat1, double lon2, double lat2)
{
    constexpr double kGrad = M_PI / 180;
    const double dLat = (lat2 - lat1) * kGrad;
    const double dLon = (lon2 - lon1) * kGrad;
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2)
                     + std::cos(lat1 * kGrad) * std::cos(lat2 * kGrad) * std::sin(dLon / 2) * std::sin(dLon / 2);
    return 2 * 6371008.8 * std::asin(std::sqrt(a));
}

// Lambert azimuthal equal-area on GRS80 centred at 50.5 N 11.5 E, in map
// units of 17.8 per km (the ellipsoidal formulas of the oblique aspect).
std::pair<double, double> LaeaKarte(double lonGrad, double latGrad)
{
    constexpr double kGrad = M_PI / 180;
    const double a = 6378137.0;
    const double f = 1 / 298.257222101;
    const double e2 = f * (2 - f);
    const double e = std::sqrt(e2);
    auto q = [&](double phi) {
        const double s = std::sin(phi);
        return (1 - e2) * (s / (1 - e2 * s * s) - 1 / (2 * e) * std::log((1 - e * s) / (1 + e * s)));
    };
    const double phi1 = 50.5 * kGrad;
    const double lam0 = 11.5 * kGrad;
    const double phi = latGrad * kGrad;
    const double lam = lonGrad * kGrad;
    const double qp = q(M_PI / 2);
    const double rq = a * std::sqrt(qp / 2);
    const double beta = std::asin(q(phi) / qp);
    const double beta1 = std::asin(q(phi1) / qp);
    const double m1 = std::cos(phi1) / std::sqrt(1 - e2 * std::sin(phi1) * std::sin(phi1));
    const double d = a * m1 / (rq * std::cos(beta1));
    const double b = rq
                     * std::sqrt(2
                                 / (1 + std::sin(beta1) * std::sin(beta)
                                    + std::cos(beta1) * std::cos(beta) * std::cos(lam - lam0)));
    const double x = b * d * std::cos(beta) * std::sin(lam - lam0);
    const double y = b / d
                     * (std::cos(beta1) * std::sin(beta) - std::sin(beta1) * std::cos(beta) * std::cos(lam - lam0));
    return {x * 17.8 / 1000, y * 17.8 / 1000};
}

// The segments of closed polygons given by their corners.
std::vector<Grenzsegment> RingSegmente(std::initializer_list<std::initializer_list<std::pair<int, int>>> ringe)
{
    std::vector<Grenzsegment> s;
    for (const auto& ecken : ringe) {
        const std::vector<std::pair<int, int>> e(ecken);
        for (size_t i = 0; i < e.size(); ++i) {
            const auto& a = e[i];
            const auto& b = e[(i + 1) % e.size()];
            s.push_back({static_cast<int16_t>(a.first), static_cast<int16_t>(a.second), static_cast<int16_t>(b.first),
                         static_cast<int16_t>(b.second)});
        }
    }
    return s;
}

double Flaeche2(const GeoRing& r)
{
    double f = 0;
    for (size_t i = 0; i + 1 < r.size(); ++i)
        f += r[i][0] * r[i + 1][1] - r[i + 1][0] * r[i][1];
    return f;
}

// Closed rings of at least four points, outer counter-clockwise, holes
// clockwise, no point twice in a row, and valid as a whole.
void RegelnPruefen(const GeoUmrisse& u, const std::vector<GeoPolygon>& polygone)
{
    for (const GeoPolygon& p : polygone) {
        ASSERT_FALSE(p.empty());
        for (size_t r = 0; r < p.size(); ++r) {
            const GeoRing& ring = p[r];
            ASSERT_GE(ring.size(), 4u);
            EXPECT_EQ(ring.front(), ring.back());
            for (size_t i = 1; i < ring.size(); ++i)
                EXPECT_NE(ring[i - 1], ring[i]);
            EXPECT_EQ(Flaeche2(ring) > 0, r == 0) << "ring " << r;
        }
    }
    EXPECT_TRUE(u.IstGueltig(polygone));
}

} // namespace

TEST(GeoJson, ProjektionZurueckAufDieQuellkoordinaten)
{
    const Kartenprojektion p;
    ASSERT_TRUE(p.Gueltig());
    double lon = 0, lat = 0;
    ASSERT_TRUE(p.Geografisch(0, 0, lon, lat));
    EXPECT_NEAR(lon, 11.5, 1e-9);
    EXPECT_NEAR(lat, 50.5, 1e-9);
    // Points over the three countries, projected by the ellipsoidal formulas
    // of the Lambert azimuthal equal-area projection written out here, come
    // back to within a metre (50 m are asked for).
    const struct
    {
        double lon, lat;
    } punkte[] = {{5.87, 51.05}, {15.04, 51.27}, {8.41, 55.06},  {10.18, 47.27}, {6.02, 46.2},
                  {17.16, 48.0}, {9.5, 47.05},   {13.38, 52.52}, {11.5, 50.5},   {16.37, 48.21}};
    for (const auto& q : punkte) {
        const auto [x, y] = LaeaKarte(q.lon, q.lat);
        ASSERT_TRUE(p.Geografisch(x, y, lon, lat));
        EXPECT_LT(Abstand(lon, lat, q.lon, q.lat), 1.0) << q.lon << " " << q.lat << " -> " << lon << " " << lat;
        double xx = 0, yy = 0;
        ASSERT_TRUE(p.Karte(lon, lat, xx, yy));
        EXPECT_NEAR(xx, x, 1e-4);
        EXPECT_NEAR(yy, y, 1e-4);
    }
}

TEST(GeoJson, UmrisseWerdenGueltigePolygone)
{
    const GeoUmrisse u;
    ASSERT_TRUE(u.Gueltig());
    std::vector<Grenzsegment> doppelt = RingSegmente({{{0, 0}, {100, 0}, {100, 100}, {0, 100}}});
    doppelt.push_back(doppelt.front());
    const struct
    {
        const char* name;
        std::vector<Grenzsegment> segmente;
        size_t polygone;
        size_t ringe; // of all polygons
    } faelle[] = {
        // The outer ring clockwise: the order of the segments says nothing.
        {"Quadrat mit Loch",
         RingSegmente({{{0, 0}, {0, 300}, {300, 300}, {300, 0}}, {{100, 100}, {200, 100}, {200, 200}, {100, 200}}}), 1,
         2},
        {"zwei Quadrate, die sich in einer Ecke berühren",
         RingSegmente({{{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {{100, 100}, {200, 100}, {200, 200}, {100, 200}}}), 2,
         2},
        {"Insel im Loch",
         RingSegmente({{{0, 0}, {500, 0}, {500, 500}, {0, 500}},
                       {{100, 100}, {400, 100}, {400, 400}, {100, 400}},
                       {{200, 200}, {300, 200}, {300, 300}, {200, 300}}}),
         2, 3},
        // An enclave reachable only through a corner: the hole touches the outer ring there.
        {"Loch, das den Außenring in einer Ecke berührt",
         RingSegmente({{{0, 0}, {300, 0}, {300, 300}, {0, 300}}, {{0, 0}, {100, 100}, {200, 100}, {100, 200}}}), 1, 2},
        // A corner of one area on the edge of its neighbour in the same territory.
        {"Ecke auf der Kante des Nachbarn",
         RingSegmente(
             {{{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {{100, 0}, {200, 0}, {200, 100}, {100, 100}, {100, 50}}}),
         1, 1},
        {"Schleife (Fliege) wird repariert", RingSegmente({{{0, 0}, {100, 100}, {100, 0}, {0, 100}}}), 2, 2},
        {"doppelte Kante", doppelt, 1, 1},
        {"keine Segmente", {}, 0, 0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const std::vector<GeoPolygon> p = u.Polygone(fall.segmente);
        EXPECT_EQ(p.size(), fall.polygone);
        size_t ringe = 0;
        for (const GeoPolygon& q : p)
            ringe += q.size();
        EXPECT_EQ(ringe, fall.ringe);
        RegelnPruefen(u, p);
    }
}

TEST(GeoJson, EinfacherRingDirektSonstDerAllgemeineWeg)
{
    const GeoUmrisse u;
    const struct
    {
        const char* name;
        std::vector<KartenPunkt> punkte;
        bool direkt;
    } faelle[] = {
        {"Quadrat im Uhrzeigersinn, geschlossen", {{0, 0}, {0, 100}, {100, 100}, {100, 0}, {0, 0}}, true},
        {"Dreieck mit doppeltem Punkt", {{0, 0}, {100, 0}, {100, 0}, {0, 100}}, true},
        {"Fliege", {{0, 0}, {100, 100}, {100, 0}, {0, 100}}, false},
        // Two squares joined by a bridge of zero width, as the base map joins islands.
        {"Brücke",
         {{0, 0},
          {100, 0},
          {100, 100},
          {200, 100},
          {200, 200},
          {300, 200},
          {300, 100},
          {200, 100},
          {100, 100},
          {0, 100}},
         false},
        {"zu wenige Punkte", {{0, 0}, {100, 0}}, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::vector<GeoPolygon> p = u.EinfachesPolygon(f.punkte);
        EXPECT_EQ(!p.empty(), f.direkt);
        if (p.empty())
            continue;
        ASSERT_EQ(p.size(), 1u);
        ASSERT_EQ(p[0].size(), 1u);
        RegelnPruefen(u, p);
    }
}

TEST(GeoJson, GebieteUndPostleitzahlenMitIhrenEigenschaften)
{
    Importumgebung u;
    Modellzugang(*u.Dok).Daten().SetzeZelle(1, 41516, 2.5, 1);
    Modellzugang(*u.Dok).Daten().SetzeZelle(3, 8001, 7, 1); // data outside every territory
    Modellzugang(*u.Dok).GebieteNeuBerechnen();
    clsGebiete& g = Modellzugang(*u.Dok).Gebiete();
    g.ItemNr(1)->SetText(QStringLiteral("Nord \"1\"\\\r\nzwei#Zweitname"));
    g.ItemNr(1)->SetColor(0x3366FF); // red FF, green 66, blue 33
    g.Add(0, 0, 9, QStringLiteral("Leer"), 0, QString());

    const GeoUmrisse umrisse;
    std::vector<int> fortschritt;
    const QByteArray text = GeoJsonText(*u.Dok, true, umrisse, [&](int p) { fortschritt.push_back(p); });
    QJsonParseError fehler;
    const QJsonDocument json = QJsonDocument::fromJson(text, &fehler);
    ASSERT_EQ(fehler.error, QJsonParseError::NoError) << fehler.errorString().toStdString() << text.toStdString();
    EXPECT_EQ(json.object().value("type").toString(), QStringLiteral("FeatureCollection"));
    const QJsonArray features = json.object().value("features").toArray();
    // Three territories, then the seven postal codes in a territory and the one with data.
    ASSERT_EQ(features.size(), 3 + 8);

    const QJsonObject nord = features[0].toObject().value("properties").toObject();
    EXPECT_EQ(nord.value("Art").toString(), QStringLiteral("Gebiet"));
    EXPECT_EQ(nord.value("Nr").toInt(), 1);
    EXPECT_EQ(nord.value("Name").toString(), QStringLiteral("Nord \"1\"\\\r\nzwei"));
    EXPECT_EQ(nord.value("Text").toString(), g.ItemNr(1)->Text());
    EXPECT_EQ(nord.value("Farbe").toString(), QStringLiteral("#ff6633"));
    EXPECT_EQ(nord.value("PLZ").toString(), QStringLiteral("D-01067,D-41515"));
    const QJsonObject geoNord = features[0].toObject().value("geometry").toObject();
    EXPECT_EQ(geoNord.value("type").toString(), QStringLiteral("MultiPolygon"));
    EXPECT_EQ(geoNord.value("coordinates").toArray().size(), 2); // two squares apart

    const QJsonObject sued = features[1].toObject().value("properties").toObject();
    EXPECT_EQ(sued.value("Name").toString(), QStringLiteral("Süd"));
    EXPECT_EQ(sued.value("Wert").toDouble(), 2.5);
    EXPECT_EQ(sued.value("PLZ").toString(), QStringLiteral("D-41516,D-41517,D-42000,A-01010,A-41516"));
    EXPECT_EQ(features[1].toObject().value("geometry").toObject().value("coordinates").toArray().size(), 5);

    // A territory without areas has no geometry.
    EXPECT_EQ(features[2].toObject().value("properties").toObject().value("Nr").toInt(), 9);
    EXPECT_TRUE(features[2].toObject().value("geometry").isNull());

    QStringList codes;
    for (int i = 3; i < features.size(); ++i) {
        const QJsonObject p = features[i].toObject().value("properties").toObject();
        EXPECT_EQ(p.value("Art").toString(), QStringLiteral("PLZ"));
        codes << p.value("PLZ").toString();
        // Each square: one polygon, one ring of four corners and the closing point.
        const QJsonArray poly = features[i].toObject().value("geometry").toObject().value("coordinates").toArray();
        ASSERT_EQ(poly.size(), 1);
        EXPECT_EQ(poly[0].toArray()[0].toArray().size(), 5);
        if (p.value("PLZ").toString() == QStringLiteral("D-41516")) {
            EXPECT_EQ(p.value("Gebiet").toInt(), 2);
            EXPECT_EQ(p.value("Gebietsname").toString(), QStringLiteral("Süd"));
            EXPECT_EQ(p.value("Wert").toDouble(), 2.5);
            EXPECT_EQ(p.value("Ort").toString(), QStringLiteral("Ort"));
        }
        if (p.value("PLZ").toString() == QStringLiteral("CH-08001")) {
            EXPECT_TRUE(p.value("Gebiet").isNull());
            EXPECT_EQ(p.value("Wert").toDouble(), 7);
        }
    }
    EXPECT_EQ(codes,
              (QStringList{"D-01067", "D-41515", "D-41516", "D-41517", "D-42000", "A-01010", "A-41516", "CH-08001"}));
    ASSERT_FALSE(fortschritt.empty());
    EXPECT_TRUE(std::is_sorted(fortschritt.begin(), fortschritt.end()));
    EXPECT_EQ(fortschritt.back(), 1000);

    // Without the postal codes only the territories; cancelled: nothing.
    EXPECT_EQ(QJsonDocument::fromJson(GeoJsonText(*u.Dok, false, umrisse)).object().value("features").toArray().size(),
              3);
    EXPECT_TRUE(GeoJsonText(*u.Dok, true, umrisse, {}, [] { return true; }).isEmpty());
}

TEST(GeoJson, DateiWirdErsetztOderDerFehlerGemeldet)
{
    Importumgebung u;
    const QString datei = u.Datei(QStringLiteral("gebiete.geojson"), "alt");
    ASSERT_TRUE(GeoJsonExport(*u.Dok, datei, false)) << u.Meldung.Texte.join(u'\n').toStdString();
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().startsWith("{\"type\":\"FeatureCollection\""));
    EXPECT_EQ(u.Status.value(0), QStringLiteral("Als GeoJSON exportieren..."));
    EXPECT_EQ(u.Status.last(), QString());
    EXPECT_TRUE(u.Meldung.Texte.isEmpty());

    const QString falsch = u.Pfad(QStringLiteral("fehlt/gebiete.geojson"));
    EXPECT_FALSE(GeoJsonExport(*u.Dok, falsch, false));
    ASSERT_EQ(u.Meldung.Texte.size(), 1);
    EXPECT_TRUE(u.Meldung.Texte[0].startsWith(QStringLiteral("Fehler beim Anlegen der Datei.")))
        << u.Meldung.Texte[0].toStdString();
    EXPECT_TRUE(u.Meldung.Texte[0].endsWith(falsch));
    EXPECT_EQ(u.Status.last(), QString());

    // Cancelled at the status window's bar: the old file stays, nothing is said.
    const QString alt = u.Datei(QStringLiteral("alt.geojson"), "alt");
    int meldungen = 0;
    Importfortschritt lauf;
    lauf.Melden = [&meldungen, &lauf](qint64 n, qint64 gesamt) {
        ++meldungen;
        EXPECT_EQ(gesamt, 1000);
        EXPECT_LE(n, gesamt);
        lauf.Abbruch = true;
    };
    EXPECT_FALSE(GeoJsonExport(*u.Dok, alt, true, &lauf));
    EXPECT_EQ(meldungen, 1);
    EXPECT_FALSE(lauf.Abbruch);
    QFile a(alt);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), QByteArray("alt"));
    EXPECT_EQ(u.Meldung.Texte.size(), 1);
    EXPECT_EQ(u.Status.last(), QString());
}

namespace {

// Whether the point lies in the MultiPolygon (even-odd over all its rings,
// which for valid polygons is inside an outer ring and outside its holes).
bool Enthaelt(const std::vector<GeoPolygon>& polygone, double lon, double lat)
{
    bool innen = false;
    for (const GeoPolygon& p : polygone) {
        for (const GeoRing& r : p) {
            for (size_t i = 0, j = r.size() - 1; i < r.size(); j = i++) {
                if ((r[i][1] > lat) != (r[j][1] > lat)
                    && lon < (r[j][0] - r[i][0]) * (lat - r[i][1]) / (r[j][1] - r[i][1]) + r[i][0])
                    innen = !innen;
            }
        }
    }
    return innen;
}

std::vector<GeoPolygon> AusJson(const QJsonValue& geometrie)
{
    std::vector<GeoPolygon> polygone;
    for (const QJsonValue& p : geometrie.toObject().value("coordinates").toArray()) {
        GeoPolygon polygon;
        for (const QJsonValue& r : p.toArray()) {
            GeoRing ring;
            for (const QJsonValue& punkt : r.toArray())
                ring.push_back({punkt.toArray()[0].toDouble(), punkt.toArray()[1].toDouble()});
            polygon.push_back(std::move(ring));
        }
        polygone.push_back(std::move(polygon));
    }
    return polygone;
}

} // namespace

// An area that touches the rest of its territory in one corner only, and an
// area inside another territory: both are holes of the territory around
// them, so that no point lies in two territories.
TEST(GeoJson, EnklavenSindLoecherDesGebietsDarum)
{
    Enklavenkarte k;
    const GeoUmrisse umrisse;
    const QByteArray text = GeoJsonText(*k.Dok, false, umrisse);
    const QJsonArray features = QJsonDocument::fromJson(text).object().value("features").toArray();
    ASSERT_EQ(features.size(), 5);
    std::map<int, std::vector<GeoPolygon>> gebiete;
    for (const QJsonValue& f : features) {
        const int nr = f.toObject().value("properties").toObject().value("Nr").toInt();
        gebiete[nr] = AusJson(f.toObject().value("geometry"));
        SCOPED_TRACE(nr);
        RegelnPruefen(umrisse, gebiete[nr]);
    }
    // The surrounding territory: one polygon with the enclave and the island as holes.
    const std::vector<GeoPolygon>& umland = gebiete[Enklavenkarte::kUmland];
    ASSERT_EQ(umland.size(), 1u);
    EXPECT_EQ(umland[0].size(), 3u);
    EXPECT_EQ(gebiete[Enklavenkarte::kEnklave].size(), 2u); // touching in a corner: two polygons
    EXPECT_EQ(gebiete[Enklavenkarte::kInsel].size(), 1u);

    // Probes in every square, also right beside the corner where the
    // enclave touches the rest of its territory: in exactly its own territory.
    const Kartenprojektion projektion;
    for (int zeile = 0; zeile < 5; ++zeile) {
        for (int spalte = 0; spalte < 7; ++spalte) {
            for (const auto& [dx, dy] : {std::pair{5.0, 5.0}, {0.5, 0.5}, {9.5, 9.5}, {0.5, 9.5}, {9.5, 0.5}}) {
                double lon = 0, lat = 0;
                ASSERT_TRUE(projektion.Geografisch(spalte * 10 + dx, zeile * 10 + dy, lon, lat));
                std::vector<int> treffer;
                for (const auto& [nr, polygone] : gebiete) {
                    if (Enthaelt(polygone, lon, lat))
                        treffer.push_back(nr);
                }
                EXPECT_EQ(treffer, std::vector<int>{Enklavenkarte::Gebiet(spalte, zeile)})
                    << "Quadrat " << spalte << "," << zeile << " bei " << dx << "," << dy;
            }
        }
    }

    // An independent reader: shapely finds every geometry valid and no overlap.
    const QString python = PythonMitShapely();
    if (python.isEmpty())
        GTEST_SKIP() << "python3 mit shapely fehlt (Paket python3-shapely, scripts/install-deps.sh installiert es)";
    QTemporaryDir dir;
    QFile datei(dir.filePath(QStringLiteral("enklaven.geojson")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(text);
    datei.close();
    const Prozesslauf lauf = ProzessStarten(
        python, {QStringLiteral(MAPORA_TEST_FIXTURES "/geojson_pruefen.py"), datei.fileName()});
    EXPECT_EQ(lauf.Status, 0) << lauf.Ausgabe.toStdString() << lauf.Fehlerausgabe.toStdString();
    EXPECT_TRUE(lauf.Ausgabe.endsWith(QStringLiteral("ok\n"))) << lauf.Ausgabe.toStdString();
}

// The real case on the shipped map: Jungholz (A-6691) touches the rest of
// Austria in one point only and is otherwise surrounded by the region 87 of
// Germany. Its inside belongs to Austria alone.
TEST(GeoJson, JungholzNurInOesterreich)
{
    const QDir daten(QStringLiteral(MAPORA_SHARE_DIR));
    ASSERT_TRUE(QFile::exists(daten.filePath(QLatin1String(kKartenDatei))))
        << "keine mitgelieferte Karte in " << daten.path().toStdString();
    GeskriptetMeldungen meldung;
    clsApp app(daten.path(), meldung);
    clsDokument* dok = app.Dokumente().Add(true, QString());
    int oesterreich = 0;
    for (int l = 1; l <= app.KartenDef().Count(); ++l) {
        if (app.KartenDef().BezeichnungKurz(l) == QStringLiteral("A"))
            oesterreich = l;
    }
    ASSERT_GT(oesterreich, 0);
    clsGebiete& g = Modellzugang(*dok).Gebiete();
    g.EchteEntfernen();
    g.AddGebietsGruppe({});
    g.Add(0, 0, 1, QStringLiteral("Allgäu"), 0xCCFFCC, {});
    g.AddGebietsGruppe({87000, 87999, 1, 1});
    g.Add(0, 0, 2, QStringLiteral("Österreich"), 0x3333CC, {});
    g.AddGebietsGruppe({0, 99999, 2, static_cast<int16_t>(oesterreich)});
    Modellzugang(*dok).ZuordnungNeuBerechnen();

    const clsGrundkarte& karte = app.Grundkarte();
    const auto jungholz = std::find_if(karte.Flaechen.begin() + 1, karte.Flaechen.end(), [&](const Flaeche& f) {
        return f.Landindex == oesterreich && f.PLZNummer() == 6691;
    });
    ASSERT_NE(jungholz, karte.Flaechen.end());
    double lon = 0, lat = 0;
    ASSERT_TRUE(Kartenprojektion().Geografisch(jungholz->BezX, jungholz->BezY, lon, lat));

    const GeoUmrisse umrisse;
    const QJsonArray features =
        QJsonDocument::fromJson(GeoJsonText(*dok, false, umrisse)).object().value("features").toArray();
    ASSERT_EQ(features.size(), 2);
    const std::vector<GeoPolygon> allgaeu = AusJson(features[0].toObject().value("geometry"));
    const std::vector<GeoPolygon> at = AusJson(features[1].toObject().value("geometry"));
    EXPECT_TRUE(Enthaelt(at, lon, lat)) << lon << " " << lat;
    EXPECT_FALSE(Enthaelt(allgaeu, lon, lat)) << lon << " " << lat;
    EXPECT_TRUE(umrisse.IstGueltig(allgaeu));
    EXPECT_TRUE(umrisse.IstGueltig(at));
}

TEST(GeoJson, ZahlenInDerKuerzestenFormDieGenauZurueckliest)
{
    Importumgebung u;
    // Territory "Süd": five values in cents that add up to 7360163.43 by
    // hand; added one after the other they drift to 7360163.429999999.
    const struct
    {
        int land;
        int32_t plz;
        double wert;
    } werte[] = {{1, 41516, 1480026.25}, {1, 41517, 2926719.78}, {1, 42000, 494315.02}, {2, 1010, 1677455.13},
                 {2, 41516, 781647.25},  {1, 1067, 0.1 + 0.2},   {1, 41515, -2.5e-7}};
    for (const auto& w : werte)
        Modellzugang(*u.Dok).Daten().SetzeZelle(w.land, w.plz, w.wert, 1);
    Modellzugang(*u.Dok).GebieteNeuBerechnen();

    const GeoUmrisse umrisse;
    const QByteArray text = GeoJsonText(*u.Dok, true, umrisse);
    EXPECT_TRUE(text.contains("\"Name\":\"Süd\",\"Text\":\"Süd\",\"Farbe\":\"#00ff00\",\"Wert\":7360163.43,"))
        << text.left(600).toStdString();
    for (const char* zahl : {"\"Wert\":1480026.25", "\"Wert\":0.30000000000000004", "\"Wert\":-2.5e-07"})
        EXPECT_TRUE(text.contains(zahl)) << zahl;

    // Every number reads back as exactly the value written; coordinates keep
    // their seven decimals and no more.
    const QJsonArray features = QJsonDocument::fromJson(text).object().value("features").toArray();
    ASSERT_EQ(features.size(), 2 + 7);
    for (const QJsonValue& f : features) {
        const QJsonObject p = f.toObject().value("properties").toObject();
        if (p.value("Art").toString() != QLatin1String("PLZ"))
            continue;
        const auto [land, plz] = std::pair{u.App->KartenDef().index(p.value("PLZ").toString()),
                                           static_cast<int32_t>(p.value("PLZ").toString().section(u'-', 1).toInt())};
        EXPECT_EQ(p.value("Wert").toDouble(), u.Wert(land, plz)) << p.value("PLZ").toString().toStdString();
    }
    const QRegularExpression koordinate(QStringLiteral("\\[(-?[0-9.]+),(-?[0-9.]+)\\]"));
    int gesehen = 0;
    for (const QRegularExpressionMatch& m : koordinate.globalMatch(QString::fromUtf8(text))) {
        for (int i = 1; i <= 2; ++i) {
            const QString zahl = m.captured(i);
            EXPECT_LE(zahl.size() - zahl.indexOf(u'.') - 1, 7) << zahl.toStdString();
            EXPECT_EQ(zahl.toDouble(), std::nearbyint(zahl.toDouble() * 1e7) / 1e7) << zahl.toStdString();
        }
        ++gesehen;
    }
    EXPECT_GT(gesehen, 40);
}
