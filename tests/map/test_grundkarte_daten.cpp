// Checks of the shipped base map in share/, read through the program's own
// reader: the countries and their areas, known postal codes, label points,
// shared borders (territory outlines are built by cancelling shared edges),
// no overlap between the countries, Austria's areas from its municipalities,
// the roads, the inhabitants, and the places and phone-region files that
// refer to the areas.

#include "core/Meldungen.h"
#include "core/Textcodec.h"
#include "map/Grundkarte.h"
#include "map/KartenDateien.h"
#include "map/clsKartenDef.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <tuple>
#include <string>
#include <vector>

namespace {

constexpr double kEinheitenProKm = 17.8;

class GrundkarteDaten : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_karte = new clsGrundkarte;
        s_laender = new clsKartenDef;
        GeskriptetMeldungen meldungen;
        s_geladen = KarteLaden(QStringLiteral(MAPORA_SHARE_DIR), *s_karte, *s_laender, meldungen);
        s_meldungen = meldungen.Texte;
    }
    static void TearDownTestSuite()
    {
        delete s_karte;
        delete s_laender;
        s_karte = nullptr;
        s_laender = nullptr;
    }

    static const clsGrundkarte& Karte() { return *s_karte; }

    // The areas of one country (1-based slot numbers).
    static std::vector<int> FlaechenVon(int land)
    {
        std::vector<int> f;
        for (int i = 1; i <= Karte().AnzahlFlaechen(); ++i) {
            if (Karte().Flaechen[static_cast<size_t>(i)].Landindex == land)
                f.push_back(i);
        }
        return f;
    }

    static QByteArray DateiInhalt(const QString& name)
    {
        QFile f(QDir(QStringLiteral(MAPORA_SHARE_DIR)).filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll();
    }

    static inline clsGrundkarte* s_karte = nullptr;
    static inline clsKartenDef* s_laender = nullptr;
    static inline bool s_geladen = false;
    static inline QStringList s_meldungen;
};

// Even-odd rule over the record's one outline (bridges cancel out);
// points on an edge are reported separately.
bool AufKante(const Flaeche& f, double x, double y)
{
    for (int i = 0, j = f.AnzPunkte - 1; i < f.AnzPunkte; j = i++) {
        const KartenPunkt& a = f.Punkte[static_cast<size_t>(j)];
        const KartenPunkt& b = f.Punkte[static_cast<size_t>(i)];
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double kreuz = (x - a.x) * dy - (y - a.y) * dx;
        if (kreuz == 0 && x >= std::min(a.x, b.x) && x <= std::max(a.x, b.x) && y >= std::min(a.y, b.y)
            && y <= std::max(a.y, b.y))
            return true;
    }
    return false;
}

bool ImInnern(const Flaeche& f, double x, double y)
{
    if (AufKante(f, x, y))
        return false;
    bool innen = false;
    for (int i = 0, j = f.AnzPunkte - 1; i < f.AnzPunkte; j = i++) {
        const KartenPunkt& a = f.Punkte[static_cast<size_t>(j)];
        const KartenPunkt& b = f.Punkte[static_cast<size_t>(i)];
        if ((b.y > y) != (a.y > y)) {
            const double xs = b.x + (y - b.y) * (a.x - b.x) / static_cast<double>(a.y - b.y);
            if (x < xs)
                innen = !innen;
        }
    }
    return innen;
}

double AbstandZumUmriss(const Flaeche& f, double x, double y)
{
    double d = INFINITY;
    for (int i = 0, j = f.AnzPunkte - 1; i < f.AnzPunkte; j = i++) {
        const KartenPunkt& a = f.Punkte[static_cast<size_t>(j)];
        const KartenPunkt& b = f.Punkte[static_cast<size_t>(i)];
        const double dx = b.x - a.x;
        const double dy = b.y - a.y;
        const double l2 = dx * dx + dy * dy;
        const double t = l2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
        d = std::min(d, std::hypot(a.x + t * dx - x, a.y + t * dy - y));
    }
    return d;
}

bool InBox(const Flaeche& f, int16_t x, int16_t y)
{
    return x >= f.Gx1 && x <= f.Gx2 && y >= f.Gy1 && y <= f.Gy2;
}

// Undirected edge as one sortable key.
uint64_t Kantenschluessel(KartenPunkt a, KartenPunkt b)
{
    auto wert = [](KartenPunkt p) {
        return (static_cast<uint64_t>(static_cast<uint16_t>(p.x)) << 16) | static_cast<uint16_t>(p.y);
    };
    const uint64_t u = wert(a);
    const uint64_t v = wert(b);
    return u < v ? (u << 32) | v : (v << 32) | u;
}

double KantenLaengeKm(uint64_t k)
{
    const auto x1 = static_cast<int16_t>((k >> 48) & 0xFFFF);
    const auto y1 = static_cast<int16_t>((k >> 32) & 0xFFFF);
    const auto x2 = static_cast<int16_t>((k >> 16) & 0xFFFF);
    const auto y2 = static_cast<int16_t>(k & 0xFFFF);
    return std::hypot(x2 - x1, y2 - y1) / kEinheitenProKm;
}

std::vector<uint64_t> Kanten(const Flaeche& f)
{
    std::vector<uint64_t> k;
    for (int i = 0; i < f.AnzPunkte; ++i) {
        const KartenPunkt a = f.Punkte[static_cast<size_t>(i)];
        const KartenPunkt b = f.Punkte[static_cast<size_t>((i + 1) % f.AnzPunkte)];
        if (!(a == b))
            k.push_back(Kantenschluessel(a, b));
    }
    return k;
}

// Signed area of the record's one outline in km²: bridges cancel, holes run
// against their outer ring.
double FlaecheKm2(const Flaeche& f)
{
    double a = 0;
    for (int i = 0, j = f.AnzPunkte - 1; i < f.AnzPunkte; j = i++) {
        const KartenPunkt& p = f.Punkte[static_cast<size_t>(j)];
        const KartenPunkt& q = f.Punkte[static_cast<size_t>(i)];
        a += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return a / 2 / (kEinheitenProKm * kEinheitenProKm);
}

// The outline edges of a set of areas: edges used an odd number of times.
std::vector<std::pair<KartenPunkt, KartenPunkt>> Aussenkanten(const clsGrundkarte& karte,
                                                              const std::vector<int>& flaechen)
{
    std::map<uint64_t, int> anzahl;
    for (int i : flaechen) {
        for (uint64_t k : Kanten(karte.Flaechen[static_cast<size_t>(i)]))
            ++anzahl[k];
    }
    std::vector<std::pair<KartenPunkt, KartenPunkt>> rand;
    for (const auto& [k, n] : anzahl) {
        if (n % 2 == 1) {
            rand.push_back({{static_cast<int16_t>((k >> 48) & 0xFFFF), static_cast<int16_t>((k >> 32) & 0xFFFF)},
                            {static_cast<int16_t>((k >> 16) & 0xFFFF), static_cast<int16_t>(k & 0xFFFF)}});
        }
    }
    return rand;
}

// Vertices of one outline that lie inside an edge of another (not on its
// ends): there the two borders do not share their points.
int PunkteMittenAufKanten(const std::vector<std::pair<KartenPunkt, KartenPunkt>>& punkteVon,
                          const std::vector<std::pair<KartenPunkt, KartenPunkt>>& kantenVon)
{
    std::vector<KartenPunkt> punkte;
    for (const auto& [a, b] : punkteVon) {
        punkte.push_back(a);
        punkte.push_back(b);
    }
    std::sort(punkte.begin(), punkte.end(),
              [](KartenPunkt p, KartenPunkt q) { return std::tie(p.x, p.y) < std::tie(q.x, q.y); });
    punkte.erase(std::unique(punkte.begin(), punkte.end()), punkte.end());
    int treffer = 0;
    for (const auto& [a, b] : kantenVon) {
        const auto von = std::lower_bound(
            punkte.begin(), punkte.end(), KartenPunkt{std::min(a.x, b.x), INT16_MIN},
            [](KartenPunkt p, KartenPunkt q) { return std::tie(p.x, p.y) < std::tie(q.x, q.y); });
        for (auto it = von; it != punkte.end() && it->x <= std::max(a.x, b.x); ++it) {
            const KartenPunkt p = *it;
            if (p == a || p == b || p.y < std::min(a.y, b.y) || p.y > std::max(a.y, b.y))
                continue;
            const long kreuz = static_cast<long>(p.x - a.x) * (b.y - a.y) - static_cast<long>(p.y - a.y) * (b.x - a.x);
            if (kreuz == 0)
                ++treffer;
        }
    }
    return treffer;
}

TEST_F(GrundkarteDaten, LaenderUndFlaechenanzahlen)
{
    ASSERT_TRUE(s_geladen);
    EXPECT_TRUE(s_meldungen.isEmpty()) << s_meldungen.join(u'\n').toStdString();
    ASSERT_EQ(s_laender->Count(), 3);
    const std::array<std::pair<const char*, const char*>, 3> erwartet = {
        {{"D", "Deutschland"}, {"A", "Österreich"}, {"CH", "Schweiz"}}};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(s_laender->Kurzname(i), QString::fromUtf8(erwartet[static_cast<size_t>(i - 1)].first));
        EXPECT_EQ(s_laender->BezeichnungLang(i), QString::fromUtf8(erwartet[static_cast<size_t>(i - 1)].second));
    }

    // Germany: every area of the source; Austria and Switzerland (with
    // Liechtenstein): one area per code of the postal points.
    EXPECT_EQ(FlaechenVon(1).size(), 8177u);
    EXPECT_EQ(FlaechenVon(2).size(), 2217u);
    EXPECT_EQ(FlaechenVon(3).size(), 3194u);
    EXPECT_EQ(Karte().AnzahlFlaechen(), 8177 + 2217 + 3194);

    // Every (country, code) pair once; every record reachable through the index.
    for (int i = 1; i <= Karte().AnzahlFlaechen(); ++i) {
        const Flaeche& f = Karte().Flaechen[static_cast<size_t>(i)];
        ASSERT_EQ(Karte().PLZIndex(f.Landindex, f.PLZNummer()), i) << f.PLZ.toStdString();
        ASSERT_GE(f.AnzPunkte, 3) << f.PLZ.toStdString();
        const bool deutsch = f.Landindex == 1;
        ASSERT_EQ(f.PLZ.trimmed().size(), deutsch ? 5 : 4) << f.PLZ.toStdString();
        // Map units with room to spare in 16 bits.
        ASSERT_GT(f.Gx1, -12000);
        ASSERT_GT(f.Gy1, -12000);
        ASSERT_LT(f.Gx2, 12000);
        ASSERT_LT(f.Gy2, 12000);
    }

    // Roads without signs (the source has no road numbers); the prefix file exists (empty).
    EXPECT_GT(Karte().AnzahlStrassenabschnitte(), 10000);
    EXPECT_EQ(Karte().AnzahlStrassenLabels(), 0);
    EXPECT_TRUE(QFile::exists(QDir(QStringLiteral(MAPORA_SHARE_DIR)).filePath(QLatin1String(kPraefixDatei))));
}

TEST_F(GrundkarteDaten, BekanntePostleitzahlen)
{
    ASSERT_TRUE(s_geladen);
    struct Fall
    {
        int land;
        int plz;
        const char* text; // visible code as stored
        const char* name;
        bool mehrteilig; // several rings (parts, holes) joined in one outline
    };
    const std::vector<Fall> faelle = {
        {1, 1067, "01067", "Dresden", false},   {1, 10115, "10115", "Berlin Mitte", false},
        {1, 80331, "80331", "München", false},  {1, 20095, "20095", "Hamburg", false},
        {1, 18565, "18565", "Hiddensee", true}, {1, 17440, "17440", nullptr, true}, // islands
        {1, 1099, "01099", "Dresden", true},                                        // an area with a hole
        {2, 1010, "1010 ", "Wien", false},      {2, 6020, "6020 ", "Innsbruck", false},
        {3, 8001, "8001 ", "Zürich", false},    {3, 1010, "1010 ", "Lausanne", false},
        {3, 9490, "9490 ", "Vaduz", false},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.text);
        const int i = Karte().PLZIndex(c.land, c.plz);
        ASSERT_GT(i, 0);
        const Flaeche& f = Karte().Flaechen[static_cast<size_t>(i)];
        EXPECT_EQ(Karte().PLZText(c.land, c.plz).toStdString(), std::string(c.text));
        EXPECT_EQ(f.Name.size(), 20); // fixed field, padded
        if (c.name) {
            EXPECT_EQ(f.Name.trimmed().toStdString(), std::string(c.name));
        }
        // A joined outline visits the bridge point twice.
        std::map<std::pair<int16_t, int16_t>, int> besuche;
        int doppelt = 0;
        for (int k = 0; k < f.AnzPunkte; ++k)
            doppelt += ++besuche[{f.Punkte[static_cast<size_t>(k)].x, f.Punkte[static_cast<size_t>(k)].y}] == 2;
        if (c.mehrteilig) {
            EXPECT_GT(doppelt, 0);
        }
    }
    // Codes that do not exist stay unknown.
    EXPECT_EQ(Karte().PLZIndex(1, 0), 0);
    EXPECT_EQ(Karte().PLZIndex(1, 99999), 0);
    EXPECT_EQ(Karte().PLZIndex(2, 10115), 0);
}

TEST_F(GrundkarteDaten, BezugspunkteLiegenInIhrerFlaeche)
{
    ASSERT_TRUE(s_geladen);
    for (int i = 1; i <= Karte().AnzahlFlaechen(); ++i) {
        const Flaeche& f = Karte().Flaechen[static_cast<size_t>(i)];
        EXPECT_TRUE(ImInnern(f, f.BezX, f.BezY))
            << "Bezugspunkt von " << f.Landindex << "-" << f.PLZ.toStdString() << " liegt nicht in der Fläche";
    }
}

TEST_F(GrundkarteDaten, GebietAusAllenDeutschenFlaechenBehaeltNurDieAussengrenze)
{
    ASSERT_TRUE(s_geladen);
    std::vector<uint64_t> kanten;
    for (int i : FlaechenVon(1)) {
        const std::vector<uint64_t> k = Kanten(Karte().Flaechen[static_cast<size_t>(i)]);
        kanten.insert(kanten.end(), k.begin(), k.end());
    }
    std::sort(kanten.begin(), kanten.end());
    size_t rest = 0;
    double restKm = 0;
    for (size_t a = 0; a < kanten.size();) {
        size_t b = a;
        while (b < kanten.size() && kanten[b] == kanten[a])
            ++b;
        if ((b - a) % 2 == 1) {
            ++rest;
            restKm += KantenLaengeKm(kanten[a]);
        }
        a = b;
    }
    // Shared borders cancel: what stays is the national border (about
    // 3,700 km on land) and the coasts with their islands.
    EXPECT_LT(rest, kanten.size() / 10) << rest << " of " << kanten.size();
    EXPECT_GT(restKm, 4000.0);
    EXPECT_LT(restKm, 9000.0);
    std::cout << "[          ] remaining German outline: " << rest << " of " << kanten.size() << " edges, "
              << static_cast<int>(restKm) << " km\n";
}

TEST_F(GrundkarteDaten, NachbarlaenderTeilenDieGrenzeMitDeutschland)
{
    ASSERT_TRUE(s_geladen);
    // Edges per country; a border shared exactly appears in both countries.
    std::array<std::vector<uint64_t>, 4> proLand;
    for (int land = 1; land <= 3; ++land) {
        for (int i : FlaechenVon(land)) {
            const std::vector<uint64_t> k = Kanten(Karte().Flaechen[static_cast<size_t>(i)]);
            proLand[static_cast<size_t>(land)].insert(proLand[static_cast<size_t>(land)].end(), k.begin(), k.end());
        }
        std::sort(proLand[static_cast<size_t>(land)].begin(), proLand[static_cast<size_t>(land)].end());
    }
    auto gemeinsamKm = [&](int l1, int l2) {
        std::vector<uint64_t> beide;
        std::set_intersection(proLand[static_cast<size_t>(l1)].begin(), proLand[static_cast<size_t>(l1)].end(),
                              proLand[static_cast<size_t>(l2)].begin(), proLand[static_cast<size_t>(l2)].end(),
                              std::back_inserter(beide));
        beide.erase(std::unique(beide.begin(), beide.end()), beide.end());
        double km = 0;
        for (uint64_t k : beide)
            km += KantenLaengeKm(k);
        return km;
    };
    // Germany-Austria is about 800 km, Germany-Switzerland about 330 km
    // without Lake Constance, Austria-Switzerland with Liechtenstein about 210 km.
    EXPECT_GT(gemeinsamKm(1, 2), 650.0);
    EXPECT_GT(gemeinsamKm(1, 3), 250.0);
    EXPECT_GT(gemeinsamKm(2, 3), 150.0);

    // Shared points: no point of one country's outline lies in the middle of
    // an edge of another's (a point there would leave a sliver or a gap).
    std::array<std::vector<std::pair<KartenPunkt, KartenPunkt>>, 4> rand;
    for (int land = 1; land <= 3; ++land)
        rand[static_cast<size_t>(land)] = Aussenkanten(Karte(), FlaechenVon(land));
    for (const auto& [l1, l2] : {std::pair{1, 2}, {2, 1}, {1, 3}, {3, 1}, {2, 3}, {3, 2}}) {
        EXPECT_EQ(PunkteMittenAufKanten(rand[static_cast<size_t>(l1)], rand[static_cast<size_t>(l2)]), 0)
            << "points of country " << l1 << " inside edges of country " << l2;
    }
}

TEST_F(GrundkarteDaten, OesterreichAusSeinenGemeinden)
{
    ASSERT_TRUE(s_geladen);
    // The areas tile the union of the 2021 municipalities (83,926 km² in the
    // map's equal-area projection): together within 1 % of it, and no edge
    // runs the same way in two areas (no overlap).
    constexpr double kGemeindenKm2 = 83926;
    const std::vector<int> oesterreich = FlaechenVon(2);
    double summe = 0;
    std::map<std::pair<std::pair<int16_t, int16_t>, std::pair<int16_t, int16_t>>, int> gerichtet;
    int doppelt = 0;
    for (int i : oesterreich) {
        const Flaeche& f = Karte().Flaechen[static_cast<size_t>(i)];
        const double a = std::abs(FlaecheKm2(f));
        EXPECT_GT(a, 0.0) << f.PLZ.toStdString();
        summe += a;
        std::set<std::pair<std::pair<int16_t, int16_t>, std::pair<int16_t, int16_t>>> eigene;
        for (int k = 0; k < f.AnzPunkte; ++k) {
            const KartenPunkt p = f.Punkte[static_cast<size_t>(k)];
            const KartenPunkt q = f.Punkte[static_cast<size_t>((k + 1) % f.AnzPunkte)];
            if (!(p == q))
                eigene.insert({{p.x, p.y}, {q.x, q.y}});
        }
        // A bridge runs both ways in its own area and may lie on a
        // neighbour's edge; only one-way edges are borders.
        for (const auto& k : eigene) {
            if (!eigene.contains({k.second, k.first}))
                doppelt += ++gerichtet[k] == 2;
        }
    }
    EXPECT_NEAR(summe, kGemeindenKm2, kGemeindenKm2 / 100);
    EXPECT_EQ(doppelt, 0);
    std::cout << "[          ] Austria: " << oesterreich.size() << " areas, " << static_cast<int>(summe) << " km²\n";

    // Known places lie in their code's area, and the label point near them.
    struct Fall
    {
        int plz;
        const char* ort;
        double x, y;  // the place in map units
        double maxKm; // label point at most this far from it
    };
    const std::vector<Fall> faelle = {
        {1010, "Wien, Stephansdom (Innere Stadt)", 6442.7, -4327.0, 1.5},
        {5020, "Salzburg, Residenzplatz", 2062.5, -5326.1, 6},
        {6020, "Innsbruck, Goldenes Dachl", -143.8, -6395.6, 6},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.ort);
        const int i = Karte().PLZIndex(2, c.plz);
        ASSERT_GT(i, 0);
        const Flaeche& f = Karte().Flaechen[static_cast<size_t>(i)];
        EXPECT_TRUE(ImInnern(f, c.x, c.y));
        EXPECT_LT(std::hypot(f.BezX - c.x, f.BezY - c.y) / kEinheitenProKm, c.maxKm);
    }
    // Innere Stadt is about 3 km² and no other code's area reaches the cathedral.
    EXPECT_LT(std::abs(FlaecheKm2(Karte().Flaechen[static_cast<size_t>(Karte().PLZIndex(2, 1010))])), 4.0);
    for (int i : oesterreich) {
        const Flaeche& f = Karte().Flaechen[static_cast<size_t>(i)];
        if (f.PLZNummer() != 1010) {
            EXPECT_FALSE(InBox(f, 6443, -4327) && ImInnern(f, 6442.7, -4327.0)) << f.PLZ.toStdString();
        }
    }
}

// The name lookup file of the map maintenance tool names every Austrian code
// as the base map does: after the municipality it belongs to, Vienna's
// district codes "Wien". A code is never named after a neighbouring place
// that has a code of its own (1210 Floridsdorf is not "Langenzersdorf").
TEST_F(GrundkarteDaten, NamenslisteOesterreichWieDieKarte)
{
    ASSERT_TRUE(s_geladen);
    const QString text = AusWindows1252(DateiInhalt(QStringLiteral("PLZ A.txt")));
    ASSERT_FALSE(text.isEmpty());
    ASSERT_FALSE(text.contains(QRegularExpression(QStringLiteral("[^\\r]\\n")))); // CR LF line ends
    std::map<int, QString> liste;
    for (const QString& z : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        const QStringList f = z.split(u'\t');
        ASSERT_EQ(f.size(), 2) << z.toStdString();
        ASSERT_EQ(f[0].size(), 4) << z.toStdString();
        EXPECT_TRUE(liste.emplace(f[0].toInt(), f[1]).second) << z.toStdString();
    }
    const std::vector<int> oesterreich = FlaechenVon(2);
    EXPECT_EQ(liste.size(), oesterreich.size());
    for (int i : oesterreich) {
        const Flaeche& f = Karte().Flaechen[static_cast<size_t>(i)];
        const auto it = liste.find(f.PLZNummer());
        ASSERT_NE(it, liste.end()) << f.PLZ.toStdString();
        EXPECT_EQ(it->second.left(20).trimmed().toStdString(), f.Name.trimmed().toStdString()) << f.PLZ.toStdString();
    }

    // Vienna's 23 districts are 1010, 1020, ..., 1230; no other code is Vienna.
    for (const auto& [plz, name] : liste) {
        const bool bezirk = plz >= 1010 && plz <= 1230 && plz % 10 == 0;
        EXPECT_EQ(name == QLatin1String("Wien"), bezirk) << plz << " " << name.toStdString();
    }
    const std::map<int, const char*> bekannt = {
        {2103, "Langenzersdorf"},
        {1300, "Schwechat"},
        {2000, "Stockerau"},
        {2301, "Groß-Enzersdorf"},
        {2700, "Wiener Neustadt"},
        {4020, "Linz"},
        {5020, "Salzburg"},
        {6020, "Innsbruck"},
        {8010, "Graz"},
        {9020, "Klagenfurt am Wörthersee"},
        {4170, "St. Stefan-Afiesl"},   // two municipalities merged in 2018
        {8473, "Straß in Steiermark"}, // Murfeld, merged in 2015
    };
    for (const auto& [plz, name] : bekannt)
        EXPECT_EQ(liste[plz].toStdString(), std::string(name)) << plz;
}

TEST_F(GrundkarteDaten, StrassenLiegenInDeutschland)
{
    ASSERT_TRUE(s_geladen);
    const int n = Karte().AnzahlStrassenabschnitte();
    ASSERT_GT(n, 10000);
    const std::vector<int> deutsch = FlaechenVon(1);
    std::array<double, 3> km{};
    int ausserhalb = 0;
    for (int i = 1; i <= n; ++i) {
        const Strassenabschnitt& s = Karte().Strassenabschnitte[static_cast<size_t>(i)];
        ASSERT_TRUE(s.Klasse == 1 || s.Klasse == 2) << i;
        ASSERT_EQ(s.Landindex, 1) << i;
        const int f = Karte().PLZIndex(1, static_cast<int32_t>(s.PLZ.toInt()));
        ASSERT_GT(f, 0) << "segment " << i << " belongs to no area: " << s.PLZ.toStdString();
        EXPECT_FALSE(s.x1 == s.x2 && s.y1 == s.y2) << i;
        km[static_cast<size_t>(s.Klasse)] += std::hypot(s.x2 - s.x1, s.y2 - s.y1) / kEinheitenProKm;
        // The segment's middle lies in its own area, or else in another
        // German one; only a handful at the border lie outside every area,
        // and those no more than 2 km from their area.
        const double mx = (s.x1 + s.x2) / 2.0;
        const double my = (s.y1 + s.y2) / 2.0;
        const Flaeche& eigene = Karte().Flaechen[static_cast<size_t>(f)];
        if (ImInnern(eigene, mx, my))
            continue;
        EXPECT_LT(AbstandZumUmriss(eigene, mx, my), 2 * kEinheitenProKm) << "segment " << i;
        bool drin = false;
        for (int j : deutsch) {
            const Flaeche& g = Karte().Flaechen[static_cast<size_t>(j)];
            if (mx >= g.Gx1 && mx <= g.Gx2 && my >= g.Gy1 && my <= g.Gy2 && ImInnern(g, mx, my)) {
                drin = true;
                break;
            }
        }
        ausserhalb += drin ? 0 : 1;
    }
    EXPECT_LT(ausserhalb, n / 100) << ausserhalb << " of " << n << " segments outside Germany";
    // 13,057 km of divided highways and 45,256 km of roads in all in the
    // source; simplifying shortens the lines a little.
    EXPECT_GT(km[1], 12000.0);
    EXPECT_LT(km[1], 13100.0);
    EXPECT_GT(km[1] + km[2], 42000.0);
    EXPECT_LT(km[1] + km[2], 45300.0);
    std::cout << "[          ] roads: " << n << " segments, motorways " << static_cast<int>(km[1]) << " km, other "
              << static_cast<int>(km[2]) << " km, " << ausserhalb << " outside every area\n";
}

TEST_F(GrundkarteDaten, EinwohnerDerDeutschenFlaechen)
{
    ASSERT_TRUE(s_geladen);
    int64_t summe = 0;
    for (int i : FlaechenVon(1)) {
        const Flaeche& f = Karte().Flaechen[static_cast<size_t>(i)];
        const int32_t e = Karte().Einwohner(1, f.PLZNummer());
        ASSERT_GE(e, 0) << f.PLZ.toStdString();
        summe += e;
    }
    EXPECT_EQ(summe, 80322205); // census 2011
    EXPECT_EQ(Karte().Einwohner(1, 1067), 11957);
    // Austria and Switzerland have none.
    for (int land : {2, 3}) {
        for (int i : FlaechenVon(land)) {
            const Flaeche& f = Karte().Flaechen[static_cast<size_t>(i)];
            ASSERT_EQ(Karte().Einwohner(land, f.PLZNummer()), -1) << land << "-" << f.PLZ.toStdString();
        }
    }
    EXPECT_EQ(Karte().AnzahlEinwohnerangaben(), 8177);
    // The file names its source in its first line.
    const QString text = AusWindows1252(DateiInhalt(QLatin1String(kEinwohnerDatei)));
    EXPECT_TRUE(text.startsWith(QStringLiteral("# Einwohner je Postleitzahlgebiet (Zensus 2011)")));
    EXPECT_TRUE(text.section(QStringLiteral("\r\n"), 0, 0).contains(QStringLiteral("OpenStreetMap")));
}

TEST_F(GrundkarteDaten, LaenderUeberlappenSichNicht)
{
    ASSERT_TRUE(s_geladen);
    const std::vector<int> deutsch = FlaechenVon(1);
    std::vector<int> nachbarn = FlaechenVon(2);
    const std::vector<int> schweiz = FlaechenVon(3);
    nachbarn.insert(nachbarn.end(), schweiz.begin(), schweiz.end());
    auto pruefen = [&](const std::vector<int>& punkte, const std::vector<int>& flaechen) {
        for (int p : punkte) {
            const Flaeche& a = Karte().Flaechen[static_cast<size_t>(p)];
            for (int q : flaechen) {
                const Flaeche& b = Karte().Flaechen[static_cast<size_t>(q)];
                if (InBox(b, a.BezX, a.BezY)) {
                    EXPECT_FALSE(ImInnern(b, a.BezX, a.BezY))
                        << "Bezugspunkt von " << a.Landindex << "-" << a.PLZ.toStdString() << " liegt in "
                        << b.Landindex << "-" << b.PLZ.toStdString();
                }
            }
        }
    };
    pruefen(nachbarn, deutsch);
    pruefen(deutsch, nachbarn);
}

TEST_F(GrundkarteDaten, OrteUndVorwahlenVerweisenAufVorhandeneFlaechen)
{
    ASSERT_TRUE(s_geladen);
    const QString orte = AusWindows1252(DateiInhalt(QStringLiteral("Orte.txt")));
    ASSERT_FALSE(orte.isEmpty());
    ASSERT_FALSE(orte.contains(QRegularExpression(QStringLiteral("[^\\r]\\n")))); // CR LF line ends
    const QStringList ortZeilen = orte.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    EXPECT_GT(ortZeilen.size(), 1000);
    QStringList namen;
    for (const QString& z : ortZeilen) {
        const QStringList f = z.split(u';');
        ASSERT_EQ(f.size(), 4) << z.toStdString();
        EXPECT_GT(f[1].toInt(), 0) << z.toStdString();
        const int land = s_laender->index(f[3]);
        ASSERT_GT(land, 0) << z.toStdString();
        EXPECT_GT(Karte().PLZIndex(land, f[2].toInt()), 0) << z.toStdString();
        namen << f[0];
    }
    for (const char* name : {"München", "Wien", "Köln", "Zürich", "Berlin"})
        EXPECT_TRUE(namen.contains(QString::fromUtf8(name))) << name;
    EXPECT_FALSE(namen.contains(QStringLiteral("Munich")));
    EXPECT_FALSE(namen.contains(QStringLiteral("Vienna")));
    namen.removeDuplicates();
    EXPECT_EQ(namen.size(), ortZeilen.size()); // places are looked up by name

    const QString vorwahlen = AusWindows1252(DateiInhalt(QStringLiteral("Vorwahlen.txt")));
    const QStringList vZeilen = vorwahlen.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_GT(vZeilen.size(), 1);
    std::map<int, int> plzVon;
    for (qsizetype i = 1; i < vZeilen.size(); ++i) { // line 1 is the heading
        const QStringList f = vZeilen[i].split(u'\t');
        ASSERT_EQ(f.size(), 2) << vZeilen[i].toStdString();
        const int schluessel = f[0].toInt();
        ASSERT_GE(schluessel, 20);
        ASSERT_LE(schluessel, 99);
        EXPECT_GT(Karte().PLZIndex(1, f[1].toInt()), 0) << vZeilen[i].toStdString();
        plzVon[schluessel] = f[1].toInt();
    }
    // Every fixed-line region 02..09 except the unused 031 and 032.
    EXPECT_EQ(plzVon.size(), 78u);
    EXPECT_EQ(plzVon[30] / 1000, 10); // 030 Berlin
    EXPECT_EQ(plzVon[89] / 1000, 80); // 089 München
    EXPECT_EQ(plzVon[40] / 1000, 22); // 040 Hamburg
    EXPECT_EQ(plzVon[22] / 1000, 50); // 0221 Köln
}

} // namespace
