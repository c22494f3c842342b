#include "Nachbarlaender.h"

#include "Geos.h"
#include "Protokoll.h"
#include "Quellen.h"

#include <QDir>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

namespace basemap {

namespace {

// A piece of a code below this share of the code's area joins a neighbour.
constexpr double kBruchstueckAnteil = 0.05;

std::vector<std::vector<Punkt>> Projiziert(const Projektion& pr, const LonLatPolygon& polygon)
{
    std::vector<std::vector<Punkt>> ringe;
    for (const LonLatRing& r : polygon) {
        std::vector<Punkt> q;
        q.reserve(r.size());
        for (const auto& [lon, lat] : r)
            q.push_back(pr.Karte(lon, lat));
        ringe.push_back(std::move(q));
    }
    return ringe;
}

// Drops parts of a polygonal region smaller than mindestens that hold none
// of the given points (slivers from the border snapping).
Geo KleineTeileEntfernen(const Geo& region, double mindestens, const std::vector<Punkt>& punkte)
{
    std::vector<Geo> behalten;
    for (const GEOSGeometry* t : Teile(region.get())) {
        Geo teil(GEOSGeom_clone_r(K(), t));
        bool halten = GeoFlaeche(teil) >= mindestens;
        if (!halten) {
            const GEOSPreparedGeometry* vor = GEOSPrepare_r(K(), teil.get());
            for (const Punkt& p : punkte) {
                Geo pt(GEOSGeom_createPointFromXY_r(K(), p.x, p.y));
                if (GEOSPreparedContains_r(K(), vor, pt.get()) == 1) {
                    halten = true;
                    break;
                }
            }
            GEOSPreparedGeom_destroy_r(K(), vor);
        }
        if (halten)
            behalten.push_back(std::move(teil));
    }
    return Vereinigung(behalten);
}

// The undirected graph of the noded, rounded linework.
struct Netz
{
    std::map<GPunkt, std::vector<GPunkt>> Nachbarn;
    bool Kante(GPunkt a, GPunkt b) const
    {
        const auto it = Nachbarn.find(a);
        return it != Nachbarn.end() && std::find(it->second.begin(), it->second.end(), b) != it->second.end();
    }
};

// Path from a to b in the net over points close to the segment a-b,
// advancing along it; empty when there is none.
bool KetteSuchen(const Netz& netz, GPunkt a, GPunkt b, GPunkt aktuell, double tAktuell, int tiefe,
                 std::vector<GPunkt>& kette)
{
    if (tiefe > 64)
        return false;
    const auto it = netz.Nachbarn.find(aktuell);
    if (it == netz.Nachbarn.end())
        return false;
    const double dx = static_cast<double>(b.x) - a.x;
    const double dy = static_cast<double>(b.y) - a.y;
    const double l2 = dx * dx + dy * dy;
    std::vector<std::pair<double, GPunkt>> kandidaten;
    for (const GPunkt& w : it->second) {
        if (w == b) {
            return true;
        }
        const double t = ((w.x - a.x) * dx + (w.y - a.y) * dy) / l2;
        if (t <= tAktuell || t >= 1)
            continue;
        if (AbstandZuStrecke(AlsPunkt(w), a, b) > 1.0)
            continue;
        kandidaten.emplace_back(t, w);
    }
    std::sort(kandidaten.begin(), kandidaten.end(), [](const auto& x, const auto& y) {
        return x.first < y.first || (x.first == y.first && x.second < y.second);
    });
    for (const auto& [t, w] : kandidaten) {
        kette.push_back(w);
        if (KetteSuchen(netz, a, b, w, t, tiefe + 1, kette))
            return true;
        kette.pop_back();
    }
    return false;
}

struct Standort
{
    Punkt p;
    size_t code; // index into the country's point list
};

// Codes that share one point get their own points on a circle around it,
// so that each keeps a cell. With mitteBehalten the first code of the group
// (the lowest) keeps the point itself: in a town whose codes all share the
// town's point, that is the code of the centre.
void Auseinanderruecken(std::vector<Standort>& s, int& verschoben, double radius = 10, bool mitteBehalten = false)
{
    std::vector<bool> erledigt(s.size(), false);
    for (size_t i = 0; i < s.size(); ++i) {
        if (erledigt[i])
            continue;
        std::vector<size_t> gruppe{i};
        for (size_t j = i + 1; j < s.size(); ++j) {
            if (!erledigt[j] && std::hypot(s[j].p.x - s[i].p.x, s[j].p.y - s[i].p.y) < 1.0)
                gruppe.push_back(j);
        }
        if (gruppe.size() < 2)
            continue;
        const Punkt mitte = s[i].p;
        const size_t erster = mitteBehalten ? 1 : 0;
        erledigt[i] = true;
        for (size_t m = erster; m < gruppe.size(); ++m) {
            const double w = 2 * std::numbers::pi * static_cast<double>(m - erster)
                             / static_cast<double>(gruppe.size() - erster);
            s[gruppe[m]].p = {mitte.x + radius * std::cos(w), mitte.y + radius * std::sin(w)};
            erledigt[gruppe[m]] = true;
            ++verschoben;
        }
    }
}

std::vector<Standort> Standorte(const Projektion& pr, const std::vector<PostPunkt>& punkte, int& verschoben)
{
    std::vector<Standort> s;
    for (size_t i = 0; i < punkte.size(); ++i)
        s.push_back({pr.Karte(punkte[i].Lon, punkte[i].Lat), i});
    Auseinanderruecken(s, verschoben);
    return s;
}

Geo Voronoikanten(const std::vector<Standort>& standorte, const Geo& region)
{
    std::vector<Geo> pts;
    for (const Standort& s : standorte)
        pts.emplace_back(GEOSGeom_createPointFromXY_r(K(), s.p.x, s.p.y));
    Geo mp = Sammlung(pts, GEOS_MULTIPOINT);
    Geo rahmen = Huellrechteck(Puffer(Huellrechteck(region), 500));
    Geo kanten(GEOSVoronoiDiagram_r(K(), mp.get(), rahmen.get(), 0.0, 1));
    return Schnitt(kanten, region);
}

// A face of the noded net and the code it goes to.
struct Teilflaeche
{
    int Land = 0;
    size_t Code = 0; // index into the country's point list
    std::vector<Ring> Ringe;
    double Flaeche = 0;
};

// A code's pieces (faces of one code connected through shared edges) other
// than its largest that hold less than the given share of the code's area
// go to the neighbouring code they share the longest border with. Returns
// the number of pieces moved.
int BruchstueckeZusammenlegen(std::vector<Teilflaeche>& teile, int land, double anteil)
{
    std::vector<size_t> nr;
    for (size_t i = 0; i < teile.size(); ++i) {
        if (teile[i].Land == land)
            nr.push_back(i);
    }
    std::map<Kante, std::vector<size_t>> seiten;
    for (size_t i : nr) {
        for (const Ring& r : teile[i].Ringe) {
            for (size_t k = 0; k < r.size(); ++k)
                seiten[Ungerichtet(r[k], r[(k + 1) % r.size()])].push_back(i);
        }
    }
    std::vector<std::map<size_t, double>> grenze(teile.size());
    for (const auto& [k, f] : seiten) {
        if (f.size() != 2 || f[0] == f[1])
            continue;
        const double l = std::hypot(static_cast<double>(k.second.x) - k.first.x,
                                    static_cast<double>(k.second.y) - k.first.y);
        grenze[f[0]][f[1]] += l;
        grenze[f[1]][f[0]] += l;
    }
    int verschoben = 0;
    for (int runde = 0; runde < 10; ++runde) {
        std::vector<size_t> wurzel(teile.size());
        for (size_t i = 0; i < wurzel.size(); ++i)
            wurzel[i] = i;
        auto finden = [&](size_t i) {
            while (wurzel[i] != i) {
                wurzel[i] = wurzel[wurzel[i]];
                i = wurzel[i];
            }
            return i;
        };
        for (size_t i : nr) {
            for (const auto& [j, l] : grenze[i]) {
                if (teile[j].Code == teile[i].Code) {
                    const size_t a = finden(i);
                    const size_t b = finden(j);
                    if (a != b)
                        wurzel[std::max(a, b)] = std::min(a, b);
                }
            }
        }
        std::map<size_t, double> stueckFlaeche;
        std::map<size_t, double> codeFlaeche;
        std::map<size_t, std::vector<size_t>> glieder;
        for (size_t i : nr) {
            const size_t w = finden(i);
            stueckFlaeche[w] += teile[i].Flaeche;
            codeFlaeche[teile[i].Code] += teile[i].Flaeche;
            glieder[w].push_back(i);
        }
        std::map<size_t, size_t> groesstes; // code -> root of its largest piece
        for (const auto& [w, fl] : stueckFlaeche) {
            const size_t c = teile[w].Code;
            const auto it = groesstes.find(c);
            if (it == groesstes.end() || fl > stueckFlaeche[it->second])
                groesstes[c] = w;
        }
        bool geaendert = false;
        for (const auto& [w, fl] : stueckFlaeche) {
            const size_t c = teile[w].Code;
            if (groesstes[c] == w || fl >= anteil * codeFlaeche[c])
                continue;
            std::map<size_t, double> laenge;
            for (size_t i : glieder[w]) {
                for (const auto& [j, l] : grenze[i]) {
                    if (teile[j].Code != c)
                        laenge[teile[j].Code] += l;
                }
            }
            if (laenge.empty())
                continue;
            size_t neu = laenge.begin()->first;
            for (const auto& [code, l] : laenge) {
                if (l > laenge[neu])
                    neu = code;
            }
            for (size_t i : glieder[w])
                teile[i].Code = neu;
            ++verschoben;
            geaendert = true;
        }
        if (!geaendert)
            break;
    }
    return verschoben;
}

// A code's point outside its municipality (the postal points are rough) is
// moved inside: from the nearest point of the municipality towards a point
// well inside it, until it lies at least 15 units (850 m) from the border,
// so that its cell keeps a share of the municipality.
Punkt InDieFlaeche(const Geo& flaeche, Punkt p, int& gerueckt)
{
    Geo punkt(GEOSGeom_createPointFromXY_r(K(), p.x, p.y));
    if (GEOSContains_r(K(), flaeche.get(), punkt.get()) == 1)
        return p;
    ++gerueckt;
    Geo innen(GEOSPointOnSurface_r(K(), flaeche.get()));
    Punkt ziel;
    GEOSGeomGetX_r(K(), innen.get(), &ziel.x);
    GEOSGeomGetY_r(K(), innen.get(), &ziel.y);
    Punkt rand = ziel;
    if (GEOSCoordSequence* paar = GEOSNearestPoints_r(K(), flaeche.get(), punkt.get())) {
        GEOSCoordSeq_getXY_r(K(), paar, 0, &rand.x, &rand.y);
        GEOSCoordSeq_destroy_r(K(), paar);
    }
    Geo grenze(GEOSBoundary_r(K(), flaeche.get()));
    for (double t : {0.05, 0.1, 0.2, 0.35, 0.5, 0.75}) {
        const Punkt q{rand.x + t * (ziel.x - rand.x), rand.y + t * (ziel.y - rand.y)};
        Geo qp(GEOSGeom_createPointFromXY_r(K(), q.x, q.y));
        double abstand = 0;
        if (GEOSContains_r(K(), flaeche.get(), qp.get()) == 1
            && GEOSDistance_r(K(), grenze.get(), qp.get(), &abstand) == 1 && abstand >= 15)
            return q;
    }
    return ziel;
}

} // namespace

bool NachbarlaenderBauen(const QString& geodaten, const Projektion& projektion, DeutscheKarte& deutschland,
                         const std::vector<PostPunkt>& oesterreich, const std::vector<PostPunkt>& schweiz,
                         std::vector<Gebiet>& gebiete, NachbarStatistik& statistik, QString& fehler)
{
    const QDir ordner(geodaten);

    // Germany as one polygon: the outside arcs, noded and turned into faces;
    // faces inside a German area are Germany, the rest are gaps in the cover.
    std::vector<Ring> deRinge;
    std::vector<std::array<int32_t, 4>> deBoxen;
    std::vector<std::vector<Ring>> deFlaechen;
    double deOrientierung = 0;
    for (const auto& e : deutschland.Eintraege) {
        std::vector<Ring> ringe = deutschland.Ringe(e);
        std::array<int32_t, 4> box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        double groesste = 0;
        double vorzeichen = 0;
        for (const Ring& r : ringe) {
            for (const GPunkt& p : r) {
                box[0] = std::min(box[0], p.x);
                box[1] = std::min(box[1], p.y);
                box[2] = std::max(box[2], p.x);
                box[3] = std::max(box[3], p.y);
            }
            const double f = DoppelteFlaeche(r);
            if (std::abs(f) > groesste) {
                groesste = std::abs(f);
                vorzeichen = f > 0 ? 1 : -1;
            }
        }
        deOrientierung += vorzeichen;
        deBoxen.push_back(box);
        deFlaechen.push_back(std::move(ringe));
    }
    // The direction German outer rings run in; the cells follow it so that
    // a border shared with Germany appears in opposite directions.
    const bool gegenUhrzeiger = deOrientierung > 0;
    auto inDeutschland = [&](Punkt p) {
        for (size_t i = 0; i < deFlaechen.size(); ++i) {
            const auto& b = deBoxen[i];
            if (p.x < b[0] || p.x > b[2] || p.y < b[1] || p.y > b[3])
                continue;
            if (ImInnern(deFlaechen[i], p))
                return true;
        }
        return false;
    };

    const std::vector<int> aussen = deutschland.Aussenboegen();
    Geo deGrenze;
    {
        std::vector<Geo> linien;
        for (int b : aussen) {
            std::vector<Punkt> p;
            for (const GPunkt& g : deutschland.Boegen[static_cast<size_t>(b)])
                p.push_back(AlsPunkt(g));
            linien.push_back(Linie(p));
        }
        Geo alle = Sammlung(linien, GEOS_MULTILINESTRING);
        deGrenze = Geo(GEOSUnaryUnion_r(K(), alle.get()));
    }
    Geo de;
    {
        const GEOSGeometry* eingabe[] = {deGrenze.get()};
        Geo flaechen(GEOSPolygonize_r(K(), eingabe, 1));
        std::vector<Geo> deutsch;
        for (const GEOSGeometry* f : Teile(flaechen.get())) {
            Geo innen(GEOSPointOnSurface_r(K(), f));
            double x = 0;
            double y = 0;
            GEOSGeomGetX_r(K(), innen.get(), &x);
            GEOSGeomGetY_r(K(), innen.get(), &y);
            if (inDeutschland({x, y}))
                deutsch.emplace_back(GEOSGeom_clone_r(K(), f));
        }
        de = Vereinigung(deutsch);
    }
    Protokoll(QStringLiteral("Deutschland als Fläche: %1 Teile, %2 km²")
                  .arg(GEOSGetNumGeometries_r(K(), de.get()))
                  .arg(GeoFlaeche(de) / (kEinheitenProKm * kEinheitenProKm), 0, 'f', 0));

    // Source outlines: Switzerland with Liechtenstein from Natural Earth,
    // Austria as the union of its municipalities.
    std::vector<GeoJsonObjekt> grenzen;
    if (!GeoJsonLesen(ordner.filePath(QStringLiteral("borders/ne_10m_dach.geojson")), grenzen, fehler))
        return false;
    Geo ch0;
    {
        std::vector<Geo> teile;
        for (const GeoJsonObjekt& o : grenzen) {
            const QString iso = o.Eigenschaften.value(QLatin1String("iso")).toString();
            if (iso != QLatin1String("CH") && iso != QLatin1String("LI"))
                continue;
            for (const LonLatPolygon& p : o.Teile)
                teile.push_back(Gueltig(Polygon(Projiziert(projektion, p))));
        }
        if (teile.empty()) {
            fehler = QStringLiteral("Die Schweiz fehlt in ne_10m_dach.geojson");
            return false;
        }
        ch0 = Vereinigung(teile);
    }

    TopoJson atTopo;
    if (!TopoJsonLesen(ordner.filePath(QStringLiteral("at-admin/gemeinden_2021_95_topo.json")), atTopo, fehler))
        return false;
    struct Gemeinde
    {
        QString Gkz;
        Geo Flaeche;
        std::array<double, 4> Box{};
        std::vector<Standort> Orte;
    };
    std::vector<Gemeinde> gemeinden;
    std::map<QString, size_t> gemeindeNr;
    std::map<QString, QString> gemeindeName; // official names of 2021, Vienna as a whole too
    for (const TopoGeometrie& g : atTopo.Objekte[QStringLiteral("gemeinden")]) {
        const QString gkz = g.Eigenschaften.value(QLatin1String("iso")).toString();
        const QString name = g.Eigenschaften.value(QLatin1String("name")).toString().trimmed();
        if (!name.isEmpty())
            gemeindeName[gkz] = name;
        if (gkz == QLatin1String(kWienGkz))
            continue; // Vienna as a whole; its districts are used instead
        std::vector<Geo> teile;
        for (const auto& teil : g.Teile) {
            LonLatPolygon poly;
            for (const auto& ring : teil)
                poly.push_back(atTopo.RingPunkte(ring));
            teile.push_back(Gueltig(Polygon(Projiziert(projektion, poly))));
        }
        Gemeinde gem;
        gem.Gkz = gkz;
        gem.Flaeche = Vereinigung(teile);
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        GEOSGeom_getXMin_r(K(), gem.Flaeche.get(), &x1);
        GEOSGeom_getYMin_r(K(), gem.Flaeche.get(), &y1);
        GEOSGeom_getXMax_r(K(), gem.Flaeche.get(), &x2);
        GEOSGeom_getYMax_r(K(), gem.Flaeche.get(), &y2);
        gem.Box = {x1, y1, x2, y2};
        gemeindeNr[gkz] = gemeinden.size();
        gemeinden.push_back(std::move(gem));
    }
    if (gemeinden.empty()) {
        fehler = QStringLiteral("gemeinden_2021_95_topo.json enthält keine Gemeinden");
        return false;
    }
    Geo at0;
    {
        std::vector<Geo> teile;
        for (const Gemeinde& g : gemeinden)
            teile.emplace_back(GEOSGeom_clone_r(K(), g.Flaeche.get()));
        at0 = Vereinigung(teile);
    }
    statistik.Gemeinden = static_cast<int>(gemeinden.size());
    statistik.OesterreichKm2 = GeoFlaeche(at0) / (kEinheitenProKm * kEinheitenProKm);

    // Lake Constance has no agreed borders and lies outside every German
    // area; the neighbours' shares of it are left out as well.
    std::vector<GeoJsonObjekt> staat;
    if (!GeoJsonLesen(ordner.filePath(QStringLiteral("de-admin/Ebene_Staat.geojson")), staat, fehler))
        return false;
    Geo bodensee;
    {
        std::vector<Geo> teile;
        for (const GeoJsonObjekt& o : staat) {
            if (!o.Eigenschaften.value(QLatin1String("GEN")).toString().endsWith(QStringLiteral("(Bodensee)")))
                continue;
            for (const LonLatPolygon& p : o.Teile)
                teile.push_back(Gueltig(Polygon(Projiziert(projektion, p))));
        }
        bodensee = Vereinigung(teile);
    }

    // Sites. Austria: each code's point per municipality it serves; codes
    // sharing a point within one municipality are set apart.
    int verschoben = 0;
    std::vector<Punkt> atPunkte;
    for (size_t i = 0; i < oesterreich.size(); ++i) {
        for (const GemeindeOrt& o : oesterreich[i].Orte) {
            const auto it = gemeindeNr.find(o.Gemeinde);
            if (it == gemeindeNr.end()) {
                Protokoll(QStringLiteral("Warnung: A-%1 nennt die unbekannte Gemeinde %2.")
                              .arg(oesterreich[i].PLZ, o.Gemeinde));
                continue;
            }
            Gemeinde& g = gemeinden[it->second];
            g.Orte.push_back(
                {InDieFlaeche(g.Flaeche, projektion.Karte(o.Lon, o.Lat), statistik.InGemeindeGerueckt), i});
        }
    }
    std::vector<Standort> alleAtOrte; // for a municipality without a code of its own
    for (Gemeinde& g : gemeinden) {
        // Set apart by a fifth of the municipality's size, and moved inside
        // again where that put a point outside.
        Auseinanderruecken(g.Orte, verschoben, std::max(10.0, 0.2 * std::sqrt(GeoFlaeche(g.Flaeche))), true);
        for (Standort& s : g.Orte)
            s.p = InDieFlaeche(g.Flaeche, s.p, statistik.InGemeindeGerueckt);
        for (const Standort& s : g.Orte) {
            atPunkte.push_back(s.p);
            alleAtOrte.push_back(s);
        }
        if (g.Orte.size() > 1)
            ++statistik.GeteilteGemeinden;
    }
    if (alleAtOrte.empty()) {
        fehler = QStringLiteral("Keine österreichische Postleitzahl liegt in einer bekannten Gemeinde.");
        return false;
    }
    std::vector<Standort> chOrte = Standorte(projektion, schweiz, verschoben);
    statistik.VerschobenePunkte = verschoben;
    std::vector<Punkt> chPunkte;
    for (const Standort& s : chOrte)
        chPunkte.push_back(s.p);

    // The regions: the country outline, widened towards its neighbours by a
    // seam band so that outlines from different sources leave no gap, minus
    // Germany. Austria's municipalities are the better source, so Austria is
    // cut first and Switzerland takes what is left.
    const double saumAT = 3.0 * kEinheitenProKm;
    const double saumCH = 4.0 * kEinheitenProKm;
    Geo atRegion;
    {
        Geo umgebung = Huellrechteck(Puffer(at0, 3 * saumAT));
        Geo deNah = Schnitt(de, umgebung);
        Geo saum = Schnitt(Puffer(at0, saumAT), Puffer(deNah, saumAT));
        atRegion = Differenz(Differenz(Vereinigung(at0, saum), de), bodensee);
        atRegion = KleineTeileEntfernen(atRegion, kEinheitenProKm * kEinheitenProKm, atPunkte);
    }
    Geo chRegion;
    {
        Geo umgebung = Huellrechteck(Puffer(ch0, 3 * saumCH));
        Geo nachbarn = Vereinigung(Puffer(Schnitt(de, umgebung), saumCH), Puffer(Schnitt(atRegion, umgebung), saumCH));
        Geo saum = Schnitt(Puffer(ch0, saumCH), nachbarn);
        chRegion = Differenz(Differenz(Differenz(Vereinigung(ch0, saum), de), atRegion), bodensee);
        chRegion = KleineTeileEntfernen(chRegion, kEinheitenProKm * kEinheitenProKm, chPunkte);
    }
    // A Swiss point outside the coarse border (Veyrier at Geneva) is moved
    // inside, so that its code keeps a cell.
    for (Standort& s : chOrte)
        s.p = InDieFlaeche(chRegion, s.p, statistik.InGemeindeGerueckt);
    Protokoll(QStringLiteral("Regionen: Österreich %1 km² (Gemeinden %2 km²), Schweiz %3 km²")
                  .arg(GeoFlaeche(atRegion) / (kEinheitenProKm * kEinheitenProKm), 0, 'f', 0)
                  .arg(statistik.OesterreichKm2, 0, 'f', 0)
                  .arg(GeoFlaeche(chRegion) / (kEinheitenProKm * kEinheitenProKm), 0, 'f', 0));

    // All borders together, noded and snap-rounded to whole map units at once.
    Geo netzLinien;
    {
        std::vector<Geo> teile;
        teile.emplace_back(GEOSBoundary_r(K(), atRegion.get()));
        teile.emplace_back(GEOSBoundary_r(K(), chRegion.get()));
        {
            // Austria inside: the borders of the municipalities (also their
            // outer borders, which the seam band may leave inside the region)
            // and the Voronoi edges inside the shared municipalities.
            std::vector<Geo> innen;
            for (const LonLatRing& bogen : atTopo.Boegen) {
                std::vector<Punkt> p;
                for (const auto& [lon, lat] : bogen)
                    p.push_back(projektion.Karte(lon, lat));
                if (p.size() >= 2)
                    innen.push_back(Linie(p));
            }
            for (const Gemeinde& g : gemeinden) {
                if (g.Orte.size() > 1)
                    innen.push_back(Voronoikanten(g.Orte, g.Flaeche));
            }
            Geo alle = Vereinigung(innen);
            teile.push_back(Schnitt(alle, atRegion));
        }
        teile.push_back(Voronoikanten(chOrte, chRegion));
        // The German border near the two countries, so that its points and
        // the neighbours' points are rounded as one.
        Geo nah = Huellrechteck(Puffer(Vereinigung(atRegion, chRegion), 50));
        const GEOSPreparedGeometry* vor = GEOSPrepare_r(K(), nah.get());
        for (int b : aussen) {
            std::vector<Punkt> p;
            for (const GPunkt& g : deutschland.Boegen[static_cast<size_t>(b)])
                p.push_back(AlsPunkt(g));
            Geo l = Linie(p);
            if (GEOSPreparedIntersects_r(K(), vor, l.get()) == 1)
                teile.push_back(std::move(l));
        }
        GEOSPreparedGeom_destroy_r(K(), vor);
        Geo alle = Sammlung(teile);
        netzLinien = Geo(GEOSUnaryUnionPrec_r(K(), alle.get(), 1.0));
    }
    if (!netzLinien) {
        fehler = QStringLiteral("Das Knoten der Grenzlinien ist fehlgeschlagen.");
        return false;
    }

    Netz netz;
    for (const GEOSGeometry* l : Teile(netzLinien.get())) {
        const std::vector<Punkt> p = Punkte(l);
        for (size_t i = 0; i + 1 < p.size(); ++i) {
            const GPunkt a = AufsRaster(p[i]);
            const GPunkt b = AufsRaster(p[i + 1]);
            if (a == b)
                continue;
            netz.Nachbarn[a].push_back(b);
            netz.Nachbarn[b].push_back(a);
        }
    }

    // Faces of the net. A Swiss face goes to the nearest Swiss site; an
    // Austrian face to the nearest site of its municipality (a face in the
    // seam band to the nearest municipality).
    std::vector<const GEOSPreparedGeometry*> gemeindeVor;
    for (const Gemeinde& g : gemeinden)
        gemeindeVor.push_back(GEOSPrepare_r(K(), g.Flaeche.get()));
    auto gemeindeVon = [&](const GEOSGeometry* punkt, double x, double y) {
        for (size_t i = 0; i < gemeinden.size(); ++i) {
            const auto& b = gemeinden[i].Box;
            if (x >= b[0] && x <= b[2] && y >= b[1] && y <= b[3]
                && GEOSPreparedContains_r(K(), gemeindeVor[i], punkt) == 1)
                return i;
        }
        size_t beste = 0;
        double bestD = INFINITY;
        for (size_t i = 0; i < gemeinden.size(); ++i) {
            const auto& b = gemeinden[i].Box;
            const double dx = std::max({b[0] - x, 0.0, x - b[2]});
            const double dy = std::max({b[1] - y, 0.0, y - b[3]});
            if (std::hypot(dx, dy) >= bestD)
                continue;
            double d = INFINITY;
            GEOSDistance_r(K(), gemeinden[i].Flaeche.get(), punkt, &d);
            if (d < bestD) {
                bestD = d;
                beste = i;
            }
        }
        return beste;
    };
    auto naechster = [](const std::vector<Standort>& orte, double x, double y) {
        size_t bester = 0;
        double bestD = INFINITY;
        for (size_t i = 0; i < orte.size(); ++i) {
            const double d = (orte[i].p.x - x) * (orte[i].p.x - x) + (orte[i].p.y - y) * (orte[i].p.y - y);
            if (d < bestD) {
                bestD = d;
                bester = i;
            }
        }
        return orte[bester].code;
    };

    std::vector<Teilflaeche> teilflaechen;
    const GEOSGeometry* eingabe[] = {netzLinien.get()};
    Geo flaechen(GEOSPolygonize_r(K(), eingabe, 1));
    const GEOSPreparedGeometry* atVor = GEOSPrepare_r(K(), atRegion.get());
    const GEOSPreparedGeometry* chVor = GEOSPrepare_r(K(), chRegion.get());
    for (const GEOSGeometry* f : Teile(flaechen.get())) {
        Geo innen(GEOSPointOnSurface_r(K(), f));
        const bool inCH = GEOSPreparedContains_r(K(), chVor, innen.get()) == 1;
        const bool inAT = !inCH && GEOSPreparedContains_r(K(), atVor, innen.get()) == 1;
        if (!inCH && !inAT)
            continue;
        double x = 0;
        double y = 0;
        GEOSGeomGetX_r(K(), innen.get(), &x);
        GEOSGeomGetY_r(K(), innen.get(), &y);
        Teilflaeche t;
        t.Land = inCH ? kSchweiz : kOesterreich;
        if (inCH) {
            t.Code = naechster(chOrte, x, y);
        } else {
            const std::vector<Standort>& orte = gemeinden[gemeindeVon(innen.get(), x, y)].Orte;
            t.Code = naechster(orte.empty() ? alleAtOrte : orte, x, y);
        }
        auto ringAus = [&](const GEOSGeometry* ringGeo, bool aussenRing) {
            Ring r;
            for (const Punkt& p : Punkte(ringGeo))
                r.push_back(AufsRaster(p));
            DoppelteEntfernen(r);
            if (r.size() < 3)
                return;
            const bool ccw = DoppelteFlaeche(r) > 0;
            if (ccw != (aussenRing == gegenUhrzeiger))
                std::reverse(r.begin(), r.end());
            t.Flaeche += (aussenRing ? 0.5 : -0.5) * std::abs(DoppelteFlaeche(r));
            t.Ringe.push_back(std::move(r));
        };
        ringAus(GEOSGetExteriorRing_r(K(), f), true);
        for (int i = 0; i < GEOSGetNumInteriorRings_r(K(), f); ++i)
            ringAus(GEOSGetInteriorRingN_r(K(), f, i), false);
        if (!t.Ringe.empty())
            teilflaechen.push_back(std::move(t));
    }
    GEOSPreparedGeom_destroy_r(K(), atVor);
    GEOSPreparedGeom_destroy_r(K(), chVor);
    for (const GEOSPreparedGeometry* v : gemeindeVor)
        GEOSPreparedGeom_destroy_r(K(), v);
    Protokoll(QStringLiteral("Zellen: %1 Teilflächen").arg(teilflaechen.size()));

    statistik.Bruchstuecke = BruchstueckeZusammenlegen(teilflaechen, kOesterreich, kBruchstueckAnteil);

    // A code whose cells all went to others (its point lay too close to
    // another's) takes the face nearest its point from a code that has
    // more than one.
    {
        std::map<size_t, int> anzahl;
        for (const Teilflaeche& t : teilflaechen) {
            if (t.Land == kOesterreich)
                ++anzahl[t.Code];
        }
        for (const Gemeinde& g : gemeinden) {
            for (const Standort& o : g.Orte) {
                if (anzahl[o.code] > 0)
                    continue;
                Teilflaeche* beste = nullptr;
                double bestD = INFINITY;
                for (Teilflaeche& t : teilflaechen) {
                    if (t.Land != kOesterreich || anzahl[t.Code] < 2)
                        continue;
                    const double d = ImInnern(t.Ringe, o.p) ? 0.0 : AbstandZuRingen(t.Ringe, o.p);
                    if (d < bestD) {
                        bestD = d;
                        beste = &t;
                    }
                }
                if (beste) {
                    --anzahl[beste->Code];
                    beste->Code = o.code;
                    ++anzahl[o.code];
                }
            }
        }
    }

    std::vector<std::vector<Ring>> atTeile(oesterreich.size());
    std::vector<std::vector<Ring>> chTeile(schweiz.size());
    for (Teilflaeche& t : teilflaechen) {
        std::vector<Ring>& ziel = (t.Land == kSchweiz ? chTeile : atTeile)[t.Code];
        for (Ring& r : t.Ringe)
            ziel.push_back(std::move(r));
    }

    auto gebieteBilden = [&](const std::vector<PostPunkt>& punkte, std::vector<std::vector<Ring>>& teile, int land) {
        for (size_t i = 0; i < punkte.size(); ++i) {
            Gebiet g;
            g.PLZ = punkte[i].PLZ;
            g.Name = punkte[i].Name;
            // An Austrian code takes the official name of its municipality:
            // the source's names are partly of merged or renamed ones.
            if (land == kOesterreich) {
                const auto amtlich = gemeindeName.find(punkte[i].NamensGemeinde);
                if (amtlich != gemeindeName.end())
                    g.Name = amtlich->second;
                else
                    Protokoll(QStringLiteral("Warnung: A-%1 ist nach der unbekannten Gemeinde %2 benannt (\"%3\").")
                                  .arg(g.PLZ, punkte[i].NamensGemeinde, g.Name));
            }
            g.Land = land;
            g.Ringe = KantenZuRingen(teile[i]);
            if (g.Ringe.empty()) {
                ++statistik.CodesOhneFlaeche;
                statistik.OhneFlaeche << (land == kOesterreich ? QStringLiteral("A-") : QStringLiteral("CH-")) + g.PLZ;
                continue;
            }
            GebietAbschliessen(g);
            gebiete.push_back(std::move(g));
        }
    };
    gebieteBilden(oesterreich, atTeile, kOesterreich);
    gebieteBilden(schweiz, chTeile, kSchweiz);

    // The German border arcs take the points the rounding put on them.
    for (int b : aussen) {
        std::vector<GPunkt>& bogen = deutschland.Boegen[static_cast<size_t>(b)];
        std::vector<GPunkt> neu;
        neu.reserve(bogen.size());
        for (size_t i = 0; i + 1 < bogen.size(); ++i) {
            neu.push_back(bogen[i]);
            const GPunkt a = bogen[i];
            const GPunkt z = bogen[i + 1];
            if (!netz.Nachbarn.contains(a) || !netz.Nachbarn.contains(z) || netz.Kante(a, z))
                continue;
            std::vector<GPunkt> kette;
            if (KetteSuchen(netz, a, z, a, 0.0, 0, kette)) {
                neu.insert(neu.end(), kette.begin(), kette.end());
                statistik.EingefuegtePunkte += static_cast<int>(kette.size());
            }
        }
        neu.push_back(bogen.back());
        bogen = std::move(neu);
    }
    return true;
}

} // namespace basemap
