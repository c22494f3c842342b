// The program's command line on the plan database: setting it up, uploading
// a document, the modes that take a plan instead of a file, and the view of
// the plan's territories as a GIS program opens it (GDAL's ogrinfo) against
// the GeoJSON export of the same document. Real program, shipped base map,
// throwaway server.

#include "store/Pgverbindung.h"
#include "support/Programmlauf.h"
#include "support/Testserver.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QString kDatenbank = QStringLiteral("gis_programm");

QString Vorlage(const char* name)
{
    return QDir(Programmordner()).filePath(QStringLiteral("Vorlagen/") + QLatin1String(name));
}

QString AdresseDesPlans(const QString& plan)
{
    return Testserver::Instanz().Adresse(kDatenbank) + QStringLiteral("?plan=") + plan;
}

// GDAL's connection to the test database.
QString OgrQuelle()
{
    return QStringLiteral("PG:host=127.0.0.1 port=%1 dbname=%2 user=mapora_admin")
        .arg(Testserver::Instanz().Port())
        .arg(kDatenbank);
}

QString Meldung(const Prozesslauf& lauf)
{
    return lauf.Ausgabe + QStringLiteral("\n") + lauf.Fehlerausgabe;
}

// One database for the tests of this file: set up by the program, with the
// standard template as plan "Nord" and the phone-prefix template as "Vorwahl".
class PostGisProgramm : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (!Testserver::Instanz().Laeuft())
            return;
        s_ordner = new QTemporaryDir;
        s_nord = s_ordner->filePath(QStringLiteral("Nord.vkg"));
        QFile::copy(Vorlage("Standard.vkg"), s_nord);
        if (Testserver::Instanz().NeueDatenbank(kDatenbank, false).isEmpty())
            return;
        s_einrichten = new Prozesslauf(
            ProgrammStarten({QStringLiteral("--datenbank-einrichten"), Testserver::Instanz().Adresse(kDatenbank)}));
        s_hochladen = new Prozesslauf(
            ProgrammStarten({QStringLiteral("--in-datenbank"), s_nord, AdresseDesPlans(QStringLiteral("Nord"))}));
        s_vorwahl = new Prozesslauf(ProgrammStarten({QStringLiteral("--in-datenbank"), Vorlage("Vorwahlgebiete.vkg"),
                                                     AdresseDesPlans(QStringLiteral("Vorwahl"))}));
    }
    static void TearDownTestSuite()
    {
        delete s_einrichten;
        delete s_hochladen;
        delete s_vorwahl;
        delete s_ordner;
    }
    void SetUp() override
    {
        MAPORA_TESTSERVER_ODER_UEBERSPRINGEN();
        ASSERT_TRUE(s_einrichten && s_hochladen && s_vorwahl);
        ASSERT_EQ(s_einrichten->Status, 0) << Meldung(*s_einrichten).toStdString();
        ASSERT_EQ(s_hochladen->Status, 0) << Meldung(*s_hochladen).toStdString();
        ASSERT_EQ(s_vorwahl->Status, 0) << Meldung(*s_vorwahl).toStdString();
    }
    QString Datei(const QString& name) const { return s_ordner->filePath(name); }

    static inline QTemporaryDir* s_ordner = nullptr;
    static inline QString s_nord;
    static inline Prozesslauf* s_einrichten = nullptr;
    static inline Prozesslauf* s_hochladen = nullptr;
    static inline Prozesslauf* s_vorwahl = nullptr;
};

} // namespace

TEST_F(PostGisProgramm, EinrichtenUndHochladenMelden)
{
    EXPECT_TRUE(s_einrichten->Ausgabe.contains(QStringLiteral("Schema-Version 2")))
        << Meldung(*s_einrichten).toStdString();
    EXPECT_TRUE(s_einrichten->Ausgabe.contains(QStringLiteral("Postleitzahlgebiete der Grundkarte eingetragen")));
    EXPECT_TRUE(s_hochladen->Ausgabe.contains(QStringLiteral("plan=Nord"))) << Meldung(*s_hochladen).toStdString();
    // No message (Qt's note about the runtime folder aside).
    const QStringList meldungen = s_hochladen->Fehlerausgabe.split(u'\n', Qt::SkipEmptyParts)
                                      .filter(QRegularExpression(QStringLiteral("^(?!QStandardPaths)")));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'\n').toStdString();

    // Again: nothing to do, the same version; the same plan name again is refused.
    const Prozesslauf nochmal = ProgrammStarten(
        {QStringLiteral("--datenbank-einrichten"), Testserver::Instanz().Adresse(kDatenbank)});
    EXPECT_EQ(nochmal.Status, 0) << Meldung(nochmal).toStdString();
    EXPECT_FALSE(nochmal.Ausgabe.contains(QStringLiteral("eingetragen")));
    const Prozesslauf doppelt = ProgrammStarten(
        {QStringLiteral("--in-datenbank"), s_nord, AdresseDesPlans(QStringLiteral("Nord"))});
    EXPECT_EQ(doppelt.Status, 1);
    EXPECT_TRUE(doppelt.Fehlerausgabe.contains(QStringLiteral("schon einen Plan \"Nord\"")))
        << Meldung(doppelt).toStdString();
}

TEST_F(PostGisProgramm, FehlerGebenMeldungUndStatusEins)
{
    const QString ohneServer = QStringLiteral("postgresql://mapora_admin@127.0.0.1:1/keine");
    const struct
    {
        QStringList Argumente;
        const char* Meldung;
    } faelle[] = {
        {{"--datenbank-einrichten"}, "genau eine Adresse"},
        {{"--datenbank-einrichten", "plan.vkr"}, "keine Adresse einer Datenbank"},
        {{"--datenbank-einrichten", ohneServer}, "konnte nicht eingerichtet werden"},
        {{"--in-datenbank", s_nord}, "folgen die Diagrammdatei und die Adresse"},
        {{"--in-datenbank", s_nord, Testserver::Instanz().Adresse(kDatenbank)}, "nennt keinen Plan"},
        {{"/E", AdresseDesPlans(QStringLiteral("Fehlt")), Datei(QStringLiteral("x.csv"))}, "keinen Plan \"Fehlt\""},
        {{"/E", ohneServer + QStringLiteral("?plan=A"), Datei(QStringLiteral("x.csv"))}, "Keine Verbindung"},
        {{"/B", AdresseDesPlans(QStringLiteral("Nord"))}, "braucht /B eine Zieldatei"},
        // A password never goes into the address, and a message never shows it.
        {{"/E",
          QStringLiteral("postgresql://anna:geheim99@127.0.0.1:%1/%2?plan=Nord")
              .arg(Testserver::Instanz().Port())
              .arg(kDatenbank),
          Datei(QStringLiteral("x.csv"))},
         "enthält ein Kennwort"},
        {{"--datenbank-einrichten", Testserver::Instanz().Adresse(kDatenbank) + QStringLiteral("?password=geheim99")},
         "enthält ein Kennwort"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Argumente.join(u' ').toStdString());
        const Prozesslauf lauf = ProgrammStarten(f.Argumente);
        EXPECT_EQ(lauf.Status, 1);
        EXPECT_TRUE(lauf.Fehlerausgabe.contains(QString::fromUtf8(f.Meldung))) << Meldung(lauf).toStdString();
        EXPECT_FALSE(Meldung(lauf).contains(QStringLiteral("geheim99")));
    }
    EXPECT_FALSE(QFile::exists(Datei(QStringLiteral("x.csv"))));
}

// The modes read the plan as they read the file it came from.
TEST_F(PostGisProgramm, ModiNehmenEinenPlanStattEinerDatei)
{
    const QString nord = AdresseDesPlans(QStringLiteral("Nord"));
    const Prozesslauf ausDatei = ProgrammStarten({QStringLiteral("/E"), s_nord, Datei(QStringLiteral("datei.csv"))});
    const Prozesslauf ausPlan = ProgrammStarten({QStringLiteral("/E"), nord, Datei(QStringLiteral("plan.csv"))});
    ASSERT_EQ(ausDatei.Status, 0) << Meldung(ausDatei).toStdString();
    ASSERT_EQ(ausPlan.Status, 0) << Meldung(ausPlan).toStdString();
    QFile a(Datei(QStringLiteral("datei.csv")));
    QFile b(Datei(QStringLiteral("plan.csv")));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    const QByteArray text = a.readAll();
    EXPECT_GT(text.count('\n'), 90);
    EXPECT_EQ(b.readAll(), text);

    const Prozesslauf bild = ProgrammStarten({QStringLiteral("/B"), nord, Datei(QStringLiteral("plan.png"))});
    EXPECT_EQ(bild.Status, 0) << Meldung(bild).toStdString();
    EXPECT_GT(QFileInfo(Datei(QStringLiteral("plan.png"))).size(), 10000);

    const Prozesslauf web = ProgrammStarten({QStringLiteral("/W"), nord, Datei(QStringLiteral("web"))});
    EXPECT_EQ(web.Status, 0) << Meldung(web).toStdString();
    EXPECT_TRUE(QFile::exists(Datei(QStringLiteral("web/index.html"))));

    // The comparison: the file with its own plan is equal (4), two different plans are not (0).
    const Prozesslauf gleich = ProgrammStarten({QStringLiteral("/V"), s_nord, nord, Datei(QStringLiteral("v1.csv"))});
    EXPECT_EQ(gleich.Status, 4) << Meldung(gleich).toStdString();
    const Prozesslauf verschieden = ProgrammStarten(
        {QStringLiteral("/V"), nord, AdresseDesPlans(QStringLiteral("Vorwahl")), Datei(QStringLiteral("v2.csv"))});
    EXPECT_EQ(verschieden.Status, 0) << Meldung(verschieden).toStdString();
    EXPECT_GT(QFileInfo(Datei(QStringLiteral("v2.csv"))).size(), 1000);

    // Evening out a plan into a new plan: the new one differs from its source.
    const QString vorwahl = AdresseDesPlans(QStringLiteral("Vorwahl"));
    const QString ausgeglichen = AdresseDesPlans(QStringLiteral("Ausgeglichen"));
    const Prozesslauf ausgleich = ProgrammStarten({QStringLiteral("/A"), vorwahl, ausgeglichen});
    EXPECT_TRUE(ausgleich.Status == 0 || ausgleich.Status == 3) << Meldung(ausgleich).toStdString();
    const Prozesslauf danach = ProgrammStarten(
        {QStringLiteral("/V"), vorwahl, ausgeglichen, Datei(QStringLiteral("v3.csv"))});
    EXPECT_EQ(danach.Status, 0) << Meldung(danach).toStdString();
}

// A GIS program opens the plan's territories as a layer: the view gives the
// same territories, names, colours and outlines as the GeoJSON export of the
// document the plan was uploaded from.
TEST_F(PostGisProgramm, GebietsansichtGleichtDemGeoJsonExport)
{
    const QString ogrinfo = QStandardPaths::findExecutable(QStringLiteral("ogrinfo"));
    const QString ogr2ogr = QStandardPaths::findExecutable(QStringLiteral("ogr2ogr"));
    if (ogrinfo.isEmpty() || ogr2ogr.isEmpty())
        GTEST_SKIP() << "ogrinfo fehlt (Paket gdal-bin, scripts/install-deps.sh installiert es)";
    const QString geojson = Datei(QStringLiteral("nord.geojson"));
    const Prozesslauf export_ = ProgrammStarten({QStringLiteral("/E"), s_nord, geojson});
    ASSERT_EQ(export_.Status, 0) << Meldung(export_).toStdString();

    const Prozesslauf ansicht = ProzessStarten(ogrinfo, {QStringLiteral("-ro"), QStringLiteral("-so"),
                                                         QStringLiteral("-where"), QStringLiteral("plan = 'Nord'"),
                                                         OgrQuelle(), QStringLiteral("mapora.plan_gebiete")});
    ASSERT_EQ(ansicht.Status, 0) << Meldung(ansicht).toStdString();
    for (const char* erwartet : {"Geometry: Multi Polygon", "Feature Count: 95", "ID[\"EPSG\",4326]", "nr: Integer",
                                 "name: String", "farbe: String"})
        EXPECT_TRUE(ansicht.Ausgabe.contains(QString::fromLatin1(erwartet))) << erwartet << "\n"
                                                                             << ansicht.Ausgabe.toStdString();
    const Prozesslauf gueltig = ProzessStarten(
        ogrinfo, {QStringLiteral("-ro"), OgrQuelle(), QStringLiteral("-sql"),
                  QStringLiteral("SELECT count(*) AS gueltig FROM mapora.plan_gebiete WHERE plan = 'Nord' AND "
                                 "ST_IsValid(geom)")});
    EXPECT_TRUE(gueltig.Ausgabe.contains(QStringLiteral("gueltig (Integer64) = 95"))) << Meldung(gueltig).toStdString();

    // The export goes into the database beside the view and is compared there.
    const Prozesslauf laden = ProzessStarten(
        ogr2ogr, {QStringLiteral("-f"), QStringLiteral("PostgreSQL"), OgrQuelle(), geojson, QStringLiteral("-nln"),
                  QStringLiteral("public.export_nord"), QStringLiteral("-nlt"), QStringLiteral("MULTIPOLYGON"),
                  QStringLiteral("-lco"), QStringLiteral("GEOMETRY_NAME=geom"), QStringLiteral("-overwrite")});
    ASSERT_EQ(laden.Status, 0) << Meldung(laden).toStdString();
    QString fehler;
    std::unique_ptr<Pgverbindung> db = Pgverbindung::Verbinden(Testserver::Instanz().Adresse(kDatenbank),
                                                               QStringLiteral("Test"), &fehler);
    ASSERT_TRUE(db) << fehler.toStdString();
    Pgergebnis r;
    ASSERT_TRUE(db->Ausfuehren("SELECT coalesce(v.nr, e.nr), v.name, e.name, v.farbe, e.farbe,"
                               " CASE WHEN v.geom IS NULL AND e.geom IS NULL THEN 0"
                               "  ELSE ST_Area(ST_SymDifference(v.geom, e.geom)) / greatest(ST_Area(e.geom), 1e-12) END"
                               " FROM (SELECT * FROM mapora.plan_gebiete WHERE plan = 'Nord') v"
                               " FULL JOIN public.export_nord e ON e.nr = v.nr ORDER BY 1",
                               {}, &r))
        << db->Fehler().toStdString();
    EXPECT_EQ(r.Zeilen(), 95);
    int mitFlaeche = 0;
    for (int i = 0; i < r.Zeilen(); ++i) {
        SCOPED_TRACE(r.Text(i, 0).toStdString());
        EXPECT_EQ(r.Text(i, 1), r.Text(i, 2));
        EXPECT_EQ(r.Text(i, 3), r.Text(i, 4));
        EXPECT_FALSE(r.Null(i, 5));
        EXPECT_LT(r.Text(i, 5).toDouble(), 1e-6);
        mitFlaeche += r.Null(i, 1) ? 0 : 1;
    }
    EXPECT_EQ(mitFlaeche, 95);
}
