// The autocorrection of unknown postal codes on the shipped base map.

#include "core/Meldungen.h"
#include "document/Modellzugang.h"
#include "core/Textcodec.h"
#include "application/clsApp.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "flags/clsFahnen.h"
#include "import/Import.h"
#include "map/KartenDateien.h"
#include "territories/clsGebiete.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

QString Fuenf(int32_t n)
{
    return QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0'));
}

class ImportGrundkarte : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString ordner = QStringLiteral(MAPORA_SHARE_DIR);
        ASSERT_TRUE(QFile::exists(QDir(ordner).filePath(QLatin1String(kKartenDatei)))) << "keine mitgelieferte Karte";
        m_app = std::make_unique<clsApp>(ordner, m_meldung);
        m_dok = m_app->Dokumente().Add(true, QString());
        ASSERT_TRUE(m_dok);
        ImportLeserRegistrieren(*m_dok);
        m_land = m_app->KartenDef().index(QStringLiteral("D"));
        ASSERT_GT(m_land, 0);

        // Every country wholly on the map, so that only the areas decide.
        clsGebiete& g = Modellzugang(*m_dok).Gebiete();
        g.AddGebietsGruppe(clsGebGruppe{});
        g.EchteEntfernen();
        g.Add(0, 0, 1, QStringLiteral("Alles"), 0xFFFFFF, QString());
        for (int land = 1; land <= m_app->KartenDef().Count(); ++land) {
            clsGebGruppe b;
            b.Von = 0;
            b.Bis = 99999;
            b.Gruppe = 1;
            b.karteidx = static_cast<int16_t>(land);
            g.AddGebietsGruppe(b);
        }

        // Neighbouring keys of the country: a gap inside one two-digit region
        // whose first four digits stay those of the lower code, and the start
        // of a region that has no code of its own at its round number.
        const std::vector<int32_t>& s = m_app->Grundkarte().PLZSchluessel;
        for (size_t i = 1; i + 1 < s.size(); ++i) {
            if (s[i] / 100000 != m_land || s[i + 1] / 100000 != m_land)
                continue;
            const int32_t a = s[i] % 100000;
            const int32_t b = s[i + 1] % 100000;
            if (!m_innen && b - a >= 2 && a / 1000 == b / 1000 && a % 10 != 9 && b / 10 != (a + 1) / 10)
                m_innen = {a, b};
            if (!m_regionsanfang && a / 1000 != b / 1000 && b / 1000 * 1000 > a && b % 1000 != 0)
                m_regionsanfang = {a, b};
            m_letzte = b;
        }
        ASSERT_TRUE(m_innen && m_regionsanfang);
    }

    bool AufKarte(int32_t plz) const { return m_app->Grundkarte().PLZIndex(m_land, plz) > 0; }

    struct Paar
    {
        int32_t a = 0;
        int32_t b = 0;
        explicit operator bool() const { return b > 0; }
    };

    GeskriptetMeldungen m_meldung;
    std::unique_ptr<clsApp> m_app;
    clsDokument* m_dok = nullptr;
    QTemporaryDir m_ordner;
    int m_land = 0;
    Paar m_innen;
    Paar m_regionsanfang;
    int32_t m_letzte = 0;
};

} // namespace

TEST_F(ImportGrundkarte, WerteUndFahnenLandenAufVorhandenenGebieten)
{
    const int32_t imGebiet = m_innen.a + 1;
    const int32_t regionsanfang = m_regionsanfang.b / 1000 * 1000;
    const int32_t dahinter = m_letzte + 1;
    ASSERT_FALSE(AufKarte(imGebiet));
    ASSERT_FALSE(AufKarte(regionsanfang));
    ASSERT_LE(dahinter, 99999);

    QFile f(m_ordner.filePath(QStringLiteral("k.csv")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(NachWindows1252(
        QStringLiteral("D-%1;1\r\nD-%2;2\r\nD-%3;4\r\n").arg(Fuenf(imGebiet), Fuenf(regionsanfang), Fuenf(dahinter))));
    f.close();

    // Values: within a region to the smaller neighbour; at the round start
    // of a region to the next code of that region; above the country's last
    // code to that last code.
    ASSERT_TRUE(DatenEinlesenText(*m_dok, f.fileName(), QStringLiteral(";"), 1, 2, m_meldung).Erfolg);
    const clsDaten& d = m_dok->Daten();
    EXPECT_DOUBLE_EQ(d.Zelle(m_land, m_innen.a).Wert, 1) << Fuenf(imGebiet).toStdString();
    EXPECT_DOUBLE_EQ(d.Zelle(m_land, m_regionsanfang.b).Wert, 2) << Fuenf(regionsanfang).toStdString();
    EXPECT_DOUBLE_EQ(d.Zelle(m_land, m_letzte).Wert, 4) << Fuenf(dahinter).toStdString();
    EXPECT_EQ(d.Count(), 3);

    // Flags: the neighbour sharing more leading digits.
    {
        clsDokument::Fahnenverknuepfung fahnenlink = m_dok->FahnenAkt();
        fahnenlink.Dateiname = f.fileName();
        fahnenlink.PLZFeld = 1;
        fahnenlink.BezeichnungFeld = 2;
        Modellzugang(*m_dok).FahnenAktSetzen(fahnenlink);
    }
    ASSERT_TRUE(FahnenEinlesenText(*m_dok, m_meldung).Erfolg);
    const clsFahnen& fahnen = m_dok->Fahnen();
    ASSERT_EQ(fahnen.Count(), 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(AufKarte(fahnen.Item(i).PLZ)) << fahnen.Item(i).PLZ;
        if (fahnen.Item(i).Bezeichnung == QLatin1String("1")) {
            EXPECT_EQ(fahnen.Item(i).PLZ, m_innen.a);
        }
    }

    // Without correction the values stay on the unknown codes and the flags are not set.
    Modellzugang(*m_dok).Daten().Clear(&Modellzugang(*m_dok).Gebiete());
    Modellzugang(*m_dok).Daten().KorrekturSetzen(false);
    {
        clsDokument::Fahnenverknuepfung fahnenlink = m_dok->FahnenAkt();
        fahnenlink.Korrektur = false;
        Modellzugang(*m_dok).FahnenAktSetzen(fahnenlink);
    }
    ASSERT_TRUE(DatenEinlesenText(*m_dok, f.fileName(), QStringLiteral(";"), 1, 2, m_meldung).Erfolg);
    EXPECT_DOUBLE_EQ(d.Zelle(m_land, imGebiet).Wert, 1);
    EXPECT_DOUBLE_EQ(d.Zelle(m_land, regionsanfang).Wert, 2);
    const ImportErgebnis e = FahnenEinlesenText(*m_dok, m_meldung, true);
    ASSERT_TRUE(e.Erfolg);
    EXPECT_EQ(fahnen.Count(), 0);
    EXPECT_EQ(e.Uebersprungen, 3);
    EXPECT_TRUE(m_meldung.Texte.isEmpty()) << m_meldung.Texte.join(u'\n').toStdString();
}

// The neighbours of every number of a country at once (what large imports
// use) are those the correction finds for each number alone, in every
// country of the map and beyond its countries.
TEST_F(ImportGrundkarte, NachbarnAllerNummernWieJedeEinzeln)
{
    const clsGrundkarte& karte = m_app->Grundkarte();
    for (int land = 0; land <= m_app->KartenDef().Count() + 1; ++land) {
        const std::vector<int32_t> alle = clsDaten::NachbarPLZNummern(karte, land);
        ASSERT_EQ(alle.size(), size_t(clsDaten::kPLZSpalten));
        int verschoben = 0;
        for (int32_t n = 0; n < clsDaten::kPLZSpalten; ++n) {
            const int32_t einzeln = clsDaten::NachbarPLZNummer(karte, land, n);
            ASSERT_EQ(alle[static_cast<size_t>(n)], einzeln) << "Land " << land << ", " << Fuenf(n).toStdString();
            verschoben += einzeln != n;
        }
        // Numbers of the countries of the map move; of others none.
        if (land >= 1 && land <= m_app->KartenDef().Count())
            EXPECT_GT(verschoben, 0) << land;
        else
            EXPECT_EQ(verschoben, 0) << land;
    }
}
