// The plan store's PostGIS side: the territory records the store keeps
// beside every plan, the base map's areas in longitude/latitude, and the
// views of the live plans that GIS programs open.

#include "store/Grundkartenflaechen.h"
#include "store/Plangebiete.h"
#include "store/Plankarte.h"
#include "store/Planablage.h"
#include "store/Plansitzung.h"
#include "support/Testserver.h"
#include "territories/clsGebiete.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<Pgverbindung> Verbinden(const QString& adresse)
{
    QString fehler;
    std::unique_ptr<Pgverbindung> db = Pgverbindung::Verbinden(adresse, QStringLiteral("Test"), &fehler);
    EXPECT_TRUE(db) << fehler.toStdString();
    return db;
}

// The rows of a query, each as its fields joined by "|".
QStringList Zeilen(Pgverbindung& db, const char* sql, const std::vector<Pgwert>& werte = {})
{
    Pgergebnis r;
    EXPECT_TRUE(db.Ausfuehren(sql, werte, &r)) << db.Fehler().toStdString();
    QStringList zeilen;
    for (int i = 0; i < r.Zeilen(); ++i) {
        QStringList felder;
        for (int k = 0; k < 8; ++k) {
            if (r.Roh(i, k).isNull() && k > 0)
                break;
            felder << r.Text(i, k);
        }
        zeilen << felder.join(u'|');
    }
    return zeilen;
}

} // namespace

// Territory texts with everything the document file protects: the record
// gives the name as the map shows it.
TEST(Plangebiete, NameUndFarbeWieImDokument)
{
    Plankarte karte;
    Programm a(karte);
    const struct
    {
        const char* Text;
        uint32_t Farbe;
    } faelle[] = {
        {"Süd-Ost; neu", 0x00FF00}, {"A<B & C", 0x123456}, {"Nord#intern, nur für die Zentrale", 0xFF},
        {"Ω-Gebiet ☂", 0xABCDEF},   {"  Rand  ", 0},       {"&#59;wörtlich", 0xFFFFFF},
    };
    for (const auto& f : faelle) {
        const QString text = QString::fromUtf8(f.Text);
        SCOPED_TRACE(f.Text);
        a.Dok->GebietEigenschaftenSetzen(4, text, f.Farbe, QStringLiteral("http://x/?a=1;b=<2>"));
        const std::optional<Planstand> stand = Planstand::AusText(DokumentTextInTeilen(*a.Dok));
        ASSERT_TRUE(stand);
        const std::optional<Plangebiet> g = PlangebietLesen(stand->Eintraege.at("gebiet/4"));
        ASSERT_TRUE(g);
        EXPECT_EQ(g->Nr, 4);
        EXPECT_EQ(g->Name, a.Dok->Gebiete().ItemNr(4)->Bezeichnung());
        EXPECT_EQ(g->Farbe, QStringLiteral("#%1%2%3")
                                .arg(f.Farbe & 0xFF, 2, 16, QLatin1Char('0'))
                                .arg((f.Farbe >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
                                .arg((f.Farbe >> 16) & 0xFF, 2, 16, QLatin1Char('0')));
    }
    for (const char* kaputt : {"", "  <Eintrag>1;2;3;D</Eintrag>", "  <Gebiet><URL></URL>x;y;FF;0;0</Gebiet>",
                               "  <Gebiet><URL></URL>nur;1</Gebiet>"})
        EXPECT_FALSE(PlangebietLesen(QByteArray(kaputt))) << kaputt;
}

// Uploading fills the areas and the territory records; every edit keeps the
// records current in its own transaction; the views join them; an upgrade
// from the first schema version gives the plans stored before their records.
TEST(PostGis, GebieteUndFlaechenFolgenDemPlan)
{
    MAPORA_TESTSERVER_ODER_UEBERSPRINGEN();
    Testserver& server = Testserver::Instanz();
    const QString adresse = server.NeueDatenbank(QStringLiteral("gis_klein"));
    ASSERT_FALSE(adresse.isEmpty()) << server.Grund().toStdString();
    Plankarte karte;
    Programm a(karte);
    a.Dok->GebietEigenschaftenSetzen(2, QStringLiteral("Mitte#2"), 0x0080FF, QString());
    clsVerlauf::Von(*a.Dok).Abschliessen();
    Plansitzung* s = Plansitzung::Hochladen(*a.Dok, adresse + QStringLiteral("?plan=Klein"), QStringLiteral("Anna"),
                                            a.Meldung);
    ASSERT_TRUE(s) << a.Meldung.Texte.join(u'\n').toStdString();
    EXPECT_TRUE(a.Meldung.Texte.isEmpty()) << a.Meldung.Texte.join(u'\n').toStdString();

    std::unique_ptr<Pgverbindung> db = Verbinden(adresse);
    ASSERT_TRUE(db);
    EXPECT_EQ(Zeilen(*db, "SELECT count(*), sum(CASE WHEN ST_IsValid(geom) THEN 1 ELSE 0 END),"
                          " min(ST_SRID(geom)) FROM mapora.flaeche"),
              QStringList{QStringLiteral("13|13|4326")});
    const QStringList gebiete = {QStringLiteral("1|Spalte 1|#101010"), QStringLiteral("2|Mitte|#ff8000"),
                                 QStringLiteral("3|Spalte 3|#303030"), QStringLiteral("4|Spalte 4|#404040"),
                                 QStringLiteral("5|Insel|#ff0000")};
    const char* gebieteSql = "SELECT nr, name, farbe FROM mapora.plan_gebiete WHERE plan = 'Klein' ORDER BY nr";
    EXPECT_EQ(Zeilen(*db, gebieteSql), gebiete);

    // A territory's polygon is the union of its codes' areas: equal in area,
    // one piece for a column of the grid.
    EXPECT_EQ(Zeilen(*db, "SELECT g.nr, ST_NumGeometries(g.geom),"
                          " abs(ST_Area(g.geom) - (SELECT sum(ST_Area(p.geom)) FROM mapora.plan_plz p"
                          "  WHERE p.plan = g.plan AND p.gebiet = g.nr)) < 1e-12 * ST_Area(g.geom)"
                          " FROM mapora.plan_gebiete g WHERE g.plan = 'Klein' ORDER BY g.nr"),
              (QStringList{QStringLiteral("1|1|t"), QStringLiteral("2|1|t"), QStringLiteral("3|1|t"),
                           QStringLiteral("4|1|t"), QStringLiteral("5|1|t")}));

    // Edits reach the records and the views at once.
    a.Verschieben(10000, 2);
    a.Dok->GebietEigenschaftenSetzen(5, QStringLiteral("Insel Süd"), 0x00FF00, QString());
    clsVerlauf::Von(*a.Dok).Abschliessen();
    EXPECT_EQ(Zeilen(*db, "SELECT gebiet, gebietsname, farbe FROM mapora.plan_plz"
                          " WHERE plan = 'Klein' AND plz IN (10000, 20000) ORDER BY plz"),
              (QStringList{QStringLiteral("2|Mitte|#ff8000"), QStringLiteral("5|Insel Süd|#00ff00")}));
    EXPECT_EQ(Zeilen(*db, "SELECT count(*) FROM mapora.plan_plz WHERE plan = 'Klein' AND gebiet IS NULL"),
              QStringList{QStringLiteral("0")});

    // A territory line removed takes its record with it.
    Planablage& ablage = s->Abgleich().Ablage();
    Planaenderung weg;
    weg.Eintraege.push_back({"gebiet/4", s->Abgleich().Stand().Eintraege.at("gebiet/4"), std::nullopt});
    QString fehler;
    ASSERT_TRUE(ablage.Uebertragen(s->Abgleich().Plan(), weg, QStringLiteral("gebiet"), QStringLiteral("weg"), &fehler))
        << fehler.toStdString();
    EXPECT_EQ(Zeilen(*db, "SELECT nr FROM mapora.gebiet ORDER BY nr"),
              (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("5")}));

    // Both roles read the views; only the store's own statements write.
    ASSERT_TRUE(server.Rolle(QStringLiteral("lea"), QStringLiteral("mapora_leser")));
    std::unique_ptr<Pgverbindung> leser = Verbinden(server.Adresse(QStringLiteral("gis_klein"), QStringLiteral("lea")));
    ASSERT_TRUE(leser);
    EXPECT_EQ(Zeilen(*leser, "SELECT count(*) FROM mapora.plan_gebiete WHERE geom IS NOT NULL"),
              QStringList{QStringLiteral("4")});
    EXPECT_FALSE(leser->Ausfuehren("DELETE FROM mapora.flaeche"));

    // Nothing is written twice: the areas are all there.
    EXPECT_EQ(GrundkarteEintragen(*db, *a.App, &fehler), std::optional<int>(0)) << fehler.toStdString();

    // A database of the first version: the upgrade gives its plans their records.
    ASSERT_TRUE(db->Skript("DELETE FROM mapora.gebiet; DELETE FROM mapora.schemaversion WHERE version >= 2"));
    int version = 0;
    ASSERT_TRUE(Planablage::Einrichten(adresse, &fehler, &version)) << fehler.toStdString();
    EXPECT_EQ(version, Planablage::SchemaVersion());
    EXPECT_EQ(Zeilen(*db, "SELECT nr, name FROM mapora.gebiet ORDER BY nr"),
              (QStringList{QStringLiteral("1|Spalte 1"), QStringLiteral("2|Mitte"), QStringLiteral("3|Spalte 3"),
                           QStringLiteral("5|Insel Süd")}));
}
