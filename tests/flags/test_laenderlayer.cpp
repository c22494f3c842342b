// The shipped layer of the German federal states, read as the program reads
// it, against the shipped base map.

#include "core/Meldungen.h"
#include "map/Grundkarte.h"
#include "map/KartenDateien.h"
#include "map/clsKartenDef.h"
#include "map/clsLayern.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>

namespace {

// Even-odd rule over an area's point list, as the map drawing fills it.
bool InFlaeche(const Flaeche& f, double x, double y)
{
    const size_t n = std::min(f.Punkte.size(), static_cast<size_t>(std::max<int16_t>(f.AnzPunkte, 0)));
    bool innen = false;
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const KartenPunkt& a = f.Punkte[i];
        const KartenPunkt& b = f.Punkte[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / static_cast<double>(b.y - a.y) + a.x)
            innen = !innen;
    }
    return innen;
}

} // namespace

TEST(Laenderlayer, MitgelieferteDateiHatAlleLaenderInDeutschland)
{
    const QString ordner = QStringLiteral(MAPORA_SHARE_DIR);
    const QString datei = QDir(ordner).filePath(QStringLiteral("Layer/Bundeslaender.vkl"));
    ASSERT_TRUE(QFile::exists(datei));
    EXPECT_LT(QFile(datei).size(), 200 * 1024);

    GeskriptetMeldungen meldung;
    clsLayer layer;
    ASSERT_TRUE(layer.Einlesen(datei, meldung));
    EXPECT_TRUE(meldung.Texte.isEmpty());

    clsGrundkarte karte;
    clsKartenDef laender;
    ASSERT_TRUE(KarteLaden(ordner, karte, laender, meldung));
    // Germany's extent on the base map.
    int x1 = 32767, y1 = 32767, x2 = -32768, y2 = -32768;
    for (int i = 1; i <= karte.AnzahlFlaechen(); ++i) {
        const Flaeche& f = karte.Flaechen[static_cast<size_t>(i)];
        if (f.Landindex != 1)
            continue;
        x1 = std::min<int>(x1, f.Gx1);
        y1 = std::min<int>(y1, f.Gy1);
        x2 = std::max<int>(x2, f.Gx2);
        y2 = std::max<int>(y2, f.Gy2);
    }
    ASSERT_LT(x1, x2);

    // Sixteen states, each once, each label on a German postal area.
    ASSERT_EQ(layer.AnzBez(), 16);
    QSet<QString> namen;
    for (const LayerBezeichnung& b : layer.Bezeichnungen) {
        namen.insert(b.Text);
        EXPECT_TRUE(b.x >= x1 && b.x <= x2 && b.y >= y1 && b.y <= y2) << b.Text.toStdString();
        bool aufFlaeche = false;
        for (int i = 1; i <= karte.AnzahlFlaechen() && !aufFlaeche; ++i) {
            const Flaeche& f = karte.Flaechen[static_cast<size_t>(i)];
            aufFlaeche = f.Landindex == 1 && b.x >= f.Gx1 && b.x <= f.Gx2 && b.y >= f.Gy1 && b.y <= f.Gy2
                         && InFlaeche(f, b.x, b.y);
        }
        EXPECT_TRUE(aufFlaeche) << b.Text.toStdString();
    }
    EXPECT_EQ(namen.size(), 16);
    for (const char* land : {"Baden-Württemberg", "Bayern", "Berlin", "Bremen", "Thüringen", "Schleswig-Holstein"})
        EXPECT_TRUE(namen.contains(QString::fromUtf8(land))) << land;

    // Borders: thousands of segments, all within Germany (the borders of the
    // base map were drawn from other data, so allow a margin of 2 km), none of
    // zero length, none twice, and the segments meet end to end: most end
    // points are shared by exactly two segments.
    EXPECT_GT(layer.AnzGrenzen(), 2000);
    EXPECT_LT(layer.AnzGrenzen(), 25000);
    const int rand = 36;
    std::map<std::pair<int, int>, int> enden;
    std::vector<Grenzsegment> sortiert = layer.Grenzen;
    for (const Grenzsegment& g : layer.Grenzen) {
        EXPECT_FALSE(g.x1 == g.x2 && g.y1 == g.y2);
        for (const auto& [x, y] : {std::pair<int, int>{g.x1, g.y1}, std::pair<int, int>{g.x2, g.y2}}) {
            EXPECT_TRUE(x >= x1 - rand && x <= x2 + rand && y >= y1 - rand && y <= y2 + rand) << x << "," << y;
            ++enden[{x, y}];
        }
    }
    auto kleiner = [](const Grenzsegment& a, const Grenzsegment& b) {
        return std::tie(a.x1, a.y1, a.x2, a.y2) < std::tie(b.x1, b.y1, b.x2, b.y2);
    };
    std::sort(sortiert.begin(), sortiert.end(), kleiner);
    EXPECT_EQ(std::adjacent_find(sortiert.begin(), sortiert.end()), sortiert.end());
    const auto lose = std::count_if(enden.begin(), enden.end(), [](const auto& e) { return e.second == 1; });
    EXPECT_EQ(lose, 0) << "Enden ohne Anschluss";
    EXPECT_EQ(layer.Font.Name, QStringLiteral("Arial"));
    EXPECT_EQ(layer.Font.Size, 10.0);
}
