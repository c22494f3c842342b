/*
 * Builds the data script of a web map and writes the map folder. Postal-code areas are grouped by
 * code, then WebBoegen::Bilden cuts their rings into arcs at corners where borders branch, so
 * neighbouring codes share one line. Vereinfachen must run next, once per arc, before any corner
 * is projected. WebGeo projects corners to degrees on a 1e-4 grid, caching each corner so shared
 * corners always round alike. WebkartenDaten writes one JavaScript object holding delta-coded
 * arcs, codes as rings of arc numbers, and territories, levels, classes, places and flags.
 * WebkarteSchreiben builds the folder beside the target and swaps it in by rename.
 */
#include "output/Webkarte.h"
#include "output/JsonText.h"

#include "data/clsDaten.h"
#include "data/clsFarbtabelle.h"
#include "document/Programmumgebung.h"
#include "flags/clsFahnen.h"
#include "map/Grundkarte.h"
#include "map/Kartenprojektion.h"
#include "map/clsKartenDef.h"
#include "map/clsOrte.h"
#include "output/GeoJsonExport.h"
#include "output/Textexport.h"
#include "territories/Ebenen.h"
#include "territories/clsGebiete.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <unordered_map>
#include <vector>

namespace {

// Coordinates in the file: 1e-4 degrees (about 11 m, a fifth of the base
// map's grid of 56 m), so that no two corners of the map fall together.
constexpr double kWebRaster = 1e4;
// Corners closer than this to the simplified line of their arc are left
// out (map units of 56 m): the grid of the base map itself.
constexpr double kWebToleranz = 0.75;

using Punktschluessel = uint32_t;

Punktschluessel WebPunkt(KartenPunkt p)
{
    // x goes in the high 16 bits and y in the low 16 bits, each shifted by 32768, so the range
    // −32768..32767 maps to 0..65535; for example, (0, 0) becomes 0x80008000.
    return static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int32_t>(p.x) + 32768)) << 16
           | static_cast<uint16_t>(static_cast<int32_t>(p.y) + 32768);
}

KartenPunkt WebPunktZurueck(Punktschluessel s)
{
    // Undoes WebPunkt's packing for coordinates in the int16 range.
    KartenPunkt p;
    p.x = static_cast<int16_t>(static_cast<int32_t>(s >> 16) - 32768);
    p.y = static_cast<int16_t>(static_cast<int32_t>(s & 0xFFFF) - 32768);
    return p;
}

uint64_t WebKante(Punktschluessel a, Punktschluessel b)
{
    // The start corner is the high half, so sorting directed edges groups them by start corner.
    return static_cast<uint64_t>(a) << 32 | b;
}

QString WebFarbe(uint32_t farbe)
{
    // Same byte order as the report colours; Qt writes lowercase hex, so 0x0000FF gives "#ff0000".
    return QStringLiteral("#%1%2%3")
        .arg(farbe & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((farbe >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((farbe >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

// Distance of p from the line through a and b (from a when they coincide).
double WebAbstand(KartenPunkt p, KartenPunkt a, KartenPunkt b)
{
    // The cross product of the two offsets divided by the line length gives the perpendicular
    // distance.
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double px = p.x - a.x, py = p.y - a.y;
    const double l = std::hypot(dx, dy);
    if (l == 0)
        return std::hypot(px, py);
    return std::abs(px * dy - py * dx) / l;
}

// Douglas-Peucker over punkte[von..bis]: marks the corners to keep.
void WebVereinfachen(const std::vector<KartenPunkt>& punkte, size_t von, size_t bis, std::vector<char>& behalten)
{
    // An explicit stack instead of recursion, so long arcs cannot exhaust the call stack. The end
    // corners are not marked here; the caller marks them.
    std::vector<std::pair<size_t, size_t>> stapel{{von, bis}};
    while (!stapel.empty()) {
        const auto [a, b] = stapel.back();
        stapel.pop_back();
        // A stretch with no corner between its ends has nothing to decide.
        if (b <= a + 1)
            continue;
        double weitester = -1;
        size_t bei = a;
        for (size_t i = a + 1; i < b; ++i) {
            const double d = WebAbstand(punkte[i], punkte[a], punkte[b]);
            if (d > weitester) {
                weitester = d;
                bei = i;
            }
        }
        // When even the farthest corner is within tolerance, every corner between a and b stays
        // unmarked and is dropped.
        if (weitester > kWebToleranz) {
            behalten[bei] = 1;
            stapel.push_back({a, bei});
            stapel.push_back({bei, b});
        }
    }
}

// The arcs of the base map's postal-code areas: every stretch of border
// between two corners where more than two borders meet is one arc, walked
// by both areas beside it (in opposite directions).
struct WebBoegen
{
    std::vector<std::vector<KartenPunkt>> Boegen;
    // Per postal code (in the order given), its rings as arc numbers; ~n
    // walks arc n backwards.
    std::vector<std::vector<std::vector<int>>> Ringe;

    // Each ring is stored once as packed corner keys, and all its edges are collected in both
    // directions. Nodes are found from the edges, then each ring is cut at its nodes into pieces.
    // A piece that a neighbour already stored the other way round is reused as ~n; any other piece
    // becomes a new arc.
    void Bilden(const clsGrundkarte& karte, const std::vector<std::vector<int>>& flaechenJeCode)
    {
        std::vector<std::vector<Punktschluessel>> ringe; // per area
        std::vector<size_t> ringeJeCode;
        std::vector<uint64_t> kanten;
        for (const std::vector<int>& flaechen : flaechenJeCode) {
            ringeJeCode.push_back(flaechen.size());
            for (int i : flaechen) {
                const Flaeche& f = karte.Flaechen[static_cast<size_t>(i)];
                // Clamps the stated corner count to 0 and to the corners actually present.
                const size_t n = std::min(static_cast<size_t>(std::max<int16_t>(f.AnzPunkte, 0)), f.Punkte.size());
                std::vector<Punktschluessel> ring;
                ring.reserve(n);
                for (size_t k = 0; k < n; ++k) {
                    const Punktschluessel s = WebPunkt(f.Punkte[k]);
                    // Consecutive equal corners collapse into one, and a closing corner equal to
                    // the first is dropped, so no edge has zero length.
                    if (ring.empty() || ring.back() != s)
                        ring.push_back(s);
                }
                while (ring.size() > 1 && ring.front() == ring.back())
                    ring.pop_back();
                // A ring left with fewer than three corners adds no edges. It is still stored, so
                // ringe stays aligned with ringeJeCode, and is skipped below.
                for (size_t k = 0; k < ring.size() && ring.size() >= 3; ++k) {
                    const Punktschluessel a = ring[k], b = ring[(k + 1) % ring.size()];
                    kanten.push_back(WebKante(a, b));
                    kanten.push_back(WebKante(b, a));
                }
                ringe.push_back(std::move(ring));
            }
        }
        // Corners with other than two neighbours are nodes, where arcs end.
        std::sort(kanten.begin(), kanten.end());
        // Removing duplicates makes an edge shared by two areas count once. A corner on a plain
        // border then has exactly two neighbours, while one where three areas meet has three and
        // becomes a node.
        kanten.erase(std::unique(kanten.begin(), kanten.end()), kanten.end());
        std::vector<Punktschluessel> knoten;
        for (size_t i = 0; i < kanten.size();) {
            size_t j = i;
            while (j < kanten.size() && kanten[j] >> 32 == kanten[i] >> 32)
                ++j;
            if (j - i != 2)
                knoten.push_back(static_cast<Punktschluessel>(kanten[i] >> 32));
            i = j;
        }
        auto istKnoten = [&](Punktschluessel s) { return std::binary_search(knoten.begin(), knoten.end(), s); };

        std::unordered_map<uint64_t, int> bogenVon; // (first corner, second corner) -> arc
        bogenVon.reserve(knoten.size() * 3);
        size_t r = 0;
        for (size_t code = 0; code < ringeJeCode.size(); ++code) {
            std::vector<std::vector<int>> eigene;
            // r walks the flat ring list in the same order in which the rings were pushed above.
            for (size_t z = 0; z < ringeJeCode[code]; ++z, ++r) {
                const std::vector<Punktschluessel>& ring = ringe[r];
                if (ring.size() < 3)
                    continue;
                // Start at a node, or at the smallest corner of a ring without one.
                size_t start = ring.size();
                for (size_t k = 0; k < ring.size() && start == ring.size(); ++k) {
                    if (istKnoten(ring[k]))
                        start = k;
                }
                if (start == ring.size())
                    start = static_cast<size_t>(std::min_element(ring.begin(), ring.end()) - ring.begin());
                std::vector<int> folge;
                std::vector<Punktschluessel> stueck{ring[start]};
                // k runs up to ring.size(), so the last piece returns to the start corner; a piece
                // ends at every node and at the end of the ring.
                for (size_t k = 1; k <= ring.size(); ++k) {
                    const Punktschluessel p = ring[(start + k) % ring.size()];
                    stueck.push_back(p);
                    // A piece is cut only when it reaches a node or closes the ring.
                    if (k < ring.size() && !istKnoten(p))
                        continue;
                    // Arcs are looked up by their first directed edge.
                    const auto gefunden = bogenVon.find(WebKante(stueck[0], stueck[1]));
                    // The arc walked the other way by the neighbour, when it is
                    // this very piece (overlapping areas of the base map can
                    // start two different pieces with the same edge).
                    auto gleich = [&](int nr) {
                        const std::vector<KartenPunkt>& b = Boegen[static_cast<size_t>(nr < 0 ? ~nr : nr)];
                        if (b.size() != stueck.size())
                            return false;
                        for (size_t i = 0; i < b.size(); ++i) {
                            if (WebPunkt(b[nr < 0 ? b.size() - 1 - i : i]) != stueck[i])
                                return false;
                        }
                        return true;
                    };
                    if (gefunden != bogenVon.end() && gleich(gefunden->second)) {
                        folge.push_back(gefunden->second);
                    } else {
                        const int nr = static_cast<int>(Boegen.size());
                        std::vector<KartenPunkt> bogen;
                        bogen.reserve(stueck.size());
                        for (Punktschluessel s : stueck)
                            bogen.push_back(WebPunktZurueck(s));
                        Boegen.push_back(std::move(bogen));
                        // Stores the arc forward under its first edge and backward under its
                        // reversed last edge. The neighbour, walking it the other way, starts at
                        // the other end and finds ~nr.
                        bogenVon.emplace(WebKante(stueck[0], stueck[1]), nr);
                        bogenVon.emplace(WebKante(stueck.back(), stueck[stueck.size() - 2]), ~nr);
                        folge.push_back(nr);
                    }
                    // The next piece starts at the node that ended this one.
                    stueck.assign(1, p);
                }
                eigene.push_back(std::move(folge));
            }
            Ringe.push_back(std::move(eigene));
        }
    }

    // Simplifies every arc once (both areas beside it see the same line).
    // An arc whose ring would lose its area keeps all its corners.
    void Vereinfachen()
    {
        // The end corners of every arc are always kept, since they are the nodes that neighbouring
        // arcs share.
        std::vector<std::vector<char>> behalten(Boegen.size());
        for (size_t b = 0; b < Boegen.size(); ++b) {
            const std::vector<KartenPunkt>& p = Boegen[b];
            std::vector<char>& k = behalten[b];
            k.assign(p.size(), 0);
            k.front() = k.back() = 1;
            // A closed arc is a whole ring without nodes. With equal ends, Douglas-Peucker would
            // only measure distances from one point, so the arc is cut at its farthest corner to
            // keep at least three distinct corners.
            const bool geschlossen = p.size() > 2 && p.front().x == p.back().x && p.front().y == p.back().y;
            if (geschlossen) {
                // A ring on its own: split at its farthest corner.
                size_t weitester = 1;
                double d = -1;
                for (size_t i = 1; i + 1 < p.size(); ++i) {
                    const double e = std::hypot(p[i].x - p[0].x, p[i].y - p[0].y);
                    if (e > d) {
                        d = e;
                        weitester = i;
                    }
                }
                k[weitester] = 1;
                WebVereinfachen(p, 0, weitester, k);
                WebVereinfachen(p, weitester, p.size() - 1, k);
            } else {
                WebVereinfachen(p, 0, p.size() - 1, k);
            }
        }
        auto behaltene = [&](int nr) {
            const std::vector<char>& k = behalten[static_cast<size_t>(nr < 0 ? ~nr : nr)];
            // Kept corners minus one is what the arc adds to its ring, because its last corner is
            // the next arc's first. Two arcs with 3 and 2 kept corners give 2 + 1 = 3 corners.
            return static_cast<size_t>(std::count(k.begin(), k.end(), 1)) - 1;
        };
        for (const auto& ringe : Ringe) {
            for (const std::vector<int>& ring : ringe) {
                size_t ecken = 0;
                for (int nr : ring)
                    ecken += behaltene(nr);
                // A ring left with fewer than four corners gets back every corner of all its arcs.
                // The neighbours of those arcs see the same restored line.
                if (ecken >= 4)
                    continue;
                for (int nr : ring) {
                    std::vector<char>& k = behalten[static_cast<size_t>(nr < 0 ? ~nr : nr)];
                    std::fill(k.begin(), k.end(), 1);
                }
            }
        }
        // Rebuilds each arc from its marked corners; this must come last, since marks change above
        // when rings are checked.
        for (size_t b = 0; b < Boegen.size(); ++b) {
            std::vector<KartenPunkt> neu;
            for (size_t i = 0; i < Boegen[b].size(); ++i) {
                if (behalten[b][i])
                    neu.push_back(Boegen[b][i]);
            }
            Boegen[b] = std::move(neu);
        }
    }
};

struct WebGeo
{
    Kartenprojektion Projektion;
    // Keyed by the packed corner, so a corner shared by arcs, labels or places is projected once
    // and always rounds to the same integers.
    std::unordered_map<Punktschluessel, std::pair<int32_t, int32_t>> Zwischenspeicher;

    std::pair<int32_t, int32_t> Punkt(KartenPunkt p)
    {
        const Punktschluessel s = WebPunkt(p);
        const auto gefunden = Zwischenspeicher.find(s);
        if (gefunden != Zwischenspeicher.end())
            return gefunden->second;
        double laenge = 0, breite = 0;
        Projektion.Geografisch(p.x, p.y, laenge, breite);
        // Rounded to whole units of 1e-4 degree, the same integers that the arcs are delta-coded
        // in.
        const std::pair<int32_t, int32_t> q{static_cast<int32_t>(std::lround(laenge * kWebRaster)),
                                            static_cast<int32_t>(std::lround(breite * kWebRaster))};
        Zwischenspeicher.emplace(s, q);
        return q;
    }

    void Koordinate(QByteArray& aus, KartenPunkt p)
    {
        // Writes [x, y] with four decimals from the rounded integers, so points match the arcs'
        // corners.
        const auto [x, y] = Punkt(p);
        aus += '[';
        aus += QByteArray::number(x / kWebRaster, 'f', 4);
        aus += ',';
        aus += QByteArray::number(y / kWebRaster, 'f', 4);
        aus += ']';
    }
};

QString WebKontakt(const clsGebiet& g)
{
    // The contact text is whatever follows the first '#' in the territory's text, trimmed; it is
    // empty when there is no '#'.
    const qsizetype raute = g.Text().indexOf(u'#');
    return raute < 0 ? QString() : g.Text().mid(raute + 1).trimmed();
}

} // namespace

QByteArray WebkartenDaten(const clsDokument& dok, const clsDokument::Webkarteneinstellungen& wahl)
{
    const clsGrundkarte& karte = dok.App().Grundkarte();
    const clsKartenDef& laender = dok.App().KartenDef();
    const clsGebiete& gebiete = dok.Gebiete();
    const clsDaten& daten = dok.Daten();
    const clsEbenen& ebenen = dok.Ebenen();

    // Codes come in ascending key order. schluessel, flaechenJeCode and boegen.Ringe all share the
    // index c.
    const std::map<int32_t, std::vector<int>> codes = FlaechenJeCode(karte);
    std::vector<int32_t> schluessel;
    std::vector<std::vector<int>> flaechenJeCode;
    for (const auto& [s, flaechen] : codes) {
        schluessel.push_back(s);
        flaechenJeCode.push_back(flaechen);
    }
    WebBoegen boegen;
    boegen.Bilden(karte, flaechenJeCode);
    // Simplification must come before any projection, so that only the corners left over are
    // projected and cached.
    boegen.Vereinfachen();
    WebGeo geo;

    QByteArray aus;
    // Reserves 4 MiB up front, since the whole script is built in memory.
    aus.reserve(4 << 20);
    aus += "// Die Daten dieser Webkarte, geschrieben von Mapora.\nwindow.WEBKARTE = {\n\"titel\":";
    // Title falls back from the chosen title to the document's file base name, then to the
    // document's name.
    const QString titel = !wahl.Titel.trimmed().isEmpty() ? wahl.Titel.trimmed()
                          : !QFileInfo(dok.Filename()).completeBaseName().isEmpty()
                              ? QFileInfo(dok.Filename()).completeBaseName()
                              : dok.Name();
    JsonText(aus, titel, true);
    aus += ",\n\"raster\":" + QByteArray::number(kWebRaster, 'f', 0);
    aus += ",\n\"werte\":";
    aus += wahl.Werte ? "true" : "false";
    aus += ",\"anzahl\":";
    aus += wahl.Anzahl ? "true" : "false";

    // Arcs: the first corner absolute, then steps.
    aus += ",\n\"boegen\":[";
    // Each arc is written as its first corner in absolute grid units, then steps. For example,
    // (100000, 500000) followed by (100012, 499990) gives "100000,500000,12,-10"; the reader
    // divides by the raster.
    for (size_t b = 0; b < boegen.Boegen.size(); ++b) {
        aus += b ? ",\n[" : "\n[";
        int32_t vx = 0, vy = 0;
        for (size_t i = 0; i < boegen.Boegen[b].size(); ++i) {
            const auto [x, y] = geo.Punkt(boegen.Boegen[b][i]);
            if (i)
                aus += ',';
            aus += QByteArray::number(x - vx);
            aus += ',';
            aus += QByteArray::number(y - vy);
            vx = x;
            vy = y;
        }
        aus += ']';
    }
    aus += "]";

    // Postal codes: code, place, territory, rings; values only when chosen.
    aus += ",\n\"plz\":[";
    for (size_t c = 0; c < schluessel.size(); ++c) {
        // The key holds country and code as land·100000 + plz, so 412345 splits into country 4 and
        // code 12345.
        const int land = schluessel[c] / 100000;
        const int32_t plz = schluessel[c] % 100000;
        aus += c ? ",\n{\"c\":" : "\n{\"c\":";
        JsonText(aus, laender.BezeichnungKurz(land) + QLatin1Char('-') + PLZNotation(dok, land, plz), true);
        aus += ",\"o\":";
        JsonText(aus, karte.Flaechen[static_cast<size_t>(flaechenJeCode[c].front())].Name.trimmed(), true);
        const int nr = gebiete.Gebgruppe(plz, land);
        const clsGebiet* g = gebiete.ItemNr(nr);
        // 0 when the code has no territory or the territory number is not positive.
        aus += ",\"g\":" + QByteArray::number(g && nr > 0 ? nr : 0);
        const Datenzelle zelle = daten.Zelle(land, plz);
        // Value, colour class and count are written only when chosen and the code has records.
        if (wahl.Werte && zelle.Anzahl > 0) {
            aus += ",\"w\":";
            JsonZahl(aus, zelle.Wert);
            aus += ",\"k\":" + QByteArray::number(dok.ColorIndex(2, land, plz));
        }
        if (wahl.Anzahl && zelle.Anzahl > 0)
            aus += ",\"n\":" + QByteArray::number(zelle.Anzahl);
        aus += ",\"r\":[";
        // Ring entries index the "boegen" array; a negative entry is ~n, so −4 means arc 3 walked
        // backwards.
        const std::vector<std::vector<int>>& ringe = boegen.Ringe[c];
        for (size_t r = 0; r < ringe.size(); ++r) {
            aus += r ? ",[" : "[";
            for (size_t i = 0; i < ringe[r].size(); ++i) {
                if (i)
                    aus += ',';
                aus += QByteArray::number(ringe[r][i]);
            }
            aus += ']';
        }
        aus += "]}";
    }
    aus += "]";

    // Territories with their label point, units of the published levels and
    // contact texts when chosen.
    std::vector<int> veroeffentlicht;
    // Only levels 2 to Anzahl()+1 are published; other numbers from the settings are dropped.
    for (int k : wahl.Ebenen) {
        if (k >= 2 && k <= ebenen.Anzahl() + 1)
            veroeffentlicht.push_back(k);
    }
    aus += ",\n\"gebiete\":[";
    bool erstes = true;
    for (int p = 2; p <= gebiete.Count(); ++p) {
        const clsGebiet& g = *gebiete.Item(p);
        // Entries without a positive number are skipped, as are items before 2.
        if (g.Nr() <= 0)
            continue;
        aus += erstes ? "\n{\"nr\":" : ",\n{\"nr\":";
        erstes = false;
        aus += QByteArray::number(g.Nr()) + ",\"name\":";
        JsonText(aus, g.Bezeichnung(), true);
        aus += ",\"farbe\":";
        JsonText(aus, WebFarbe(g.Color()), true);
        // A territory with its label point at (0, 0) gets no "punkt" entry.
        if (g.X() != 0 || g.Y() != 0) {
            aus += ",\"punkt\":";
            KartenPunkt bp;
            bp.x = g.X();
            bp.y = g.Y();
            geo.Koordinate(aus, bp);
        }
        if (wahl.Kontakt) {
            aus += ",\"kontakt\":";
            JsonText(aus, WebKontakt(g), true);
            aus += ",\"link\":";
            JsonText(aus, g.URL().trimmed(), true);
        }
        if (wahl.Werte) {
            aus += ",\"w\":";
            JsonZahl(aus, g.Wert());
        }
        if (wahl.Anzahl)
            aus += ",\"n\":" + QByteArray::number(g.Anzahl());
        aus += ",\"einheiten\":[";
        // One unit number per published level, in the same order as the "ebenen" array written
        // below.
        for (size_t i = 0; i < veroeffentlicht.size(); ++i) {
            if (i)
                aus += ',';
            aus += QByteArray::number(ebenen.EinheitVonGebiet(g.Nr(), veroeffentlicht[i]));
        }
        aus += "]}";
    }
    aus += "]";

    aus += ",\n\"ebenen\":[";
    for (size_t i = 0; i < veroeffentlicht.size(); ++i) {
        const Ebene& e = *ebenen.EbeneVon(veroeffentlicht[i]);
        aus += i ? ",\n{\"nr\":" : "\n{\"nr\":";
        aus += QByteArray::number(veroeffentlicht[i]) + ",\"name\":";
        JsonText(aus, e.Name, true);
        aus += ",\"einheiten\":[";
        for (size_t u = 0; u < e.Einheiten.size(); ++u) {
            const Ebeneneinheit& einheit = e.Einheiten[u];
            aus += u ? ",{\"nr\":" : "{\"nr\":";
            aus += QByteArray::number(einheit.Nr) + ",\"name\":";
            JsonText(aus, einheit.Name, true);
            aus += ",\"farbe\":";
            JsonText(aus, WebFarbe(einheit.Farbe), true);
            if (wahl.Kontakt) {
                aus += ",\"leiter\":";
                JsonText(aus, einheit.Leiter, true);
            }
            aus += '}';
        }
        aus += "]}";
    }
    aus += "]";

    // The legend of the value classes, when values are published.
    aus += ",\n\"klassen\":[";
    if (wahl.Werte) {
        const clsFarbtabelle& farben = dok.Farben();
        bool ersteKlasse = true;
        for (int i = 0; i <= farben.ColortableMax(); ++i) {
            const Farbstufe& s = farben.Stufe(i);
            // A legend still equal to the default is replaced by the automatic text.
            const QString text = s.Legende == Farbstufe().Legende ? s.LegendeAuto : s.Legende;
            aus += ersteKlasse ? "{\"nr\":" : ",{\"nr\":";
            ersteKlasse = false;
            aus += QByteArray::number(i) + ",\"farbe\":";
            JsonText(aus, WebFarbe(s.FarbeBerechnet), true);
            aus += ",\"text\":";
            JsonText(aus, text, true);
            aus += '}';
        }
    }
    aus += "]";

    // Places with their inhabitants: labels by size as the map zooms in.
    aus += ",\n\"orte\":[";
    const clsOrte& orte = dok.Orte();
    std::vector<const Ort*> liste;
    for (int i = 1; i <= orte.Count(); ++i) {
        if (const Ort* o = orte.Item(i); o && !o->Name.trimmed().isEmpty())
            liste.push_back(o);
    }
    // A stable sort keeps places with equal inhabitants in list order, so the output does not
    // change from run to run.
    std::stable_sort(liste.begin(), liste.end(),
                     [](const Ort* a, const Ort* b) { return a->Einwohner > b->Einwohner; });
    for (size_t i = 0; i < liste.size(); ++i) {
        aus += i ? ",\n{\"name\":" : "\n{\"name\":";
        JsonText(aus, clsOrte::NameAnzeigen(liste[i]->Name.trimmed()), true);
        aus += ",\"e\":" + QByteArray::number(liste[i]->Einwohner) + ",\"p\":";
        KartenPunkt p;
        p.x = liste[i]->X;
        p.y = liste[i]->Y;
        geo.Koordinate(aus, p);
        aus += '}';
    }
    aus += "]";

    aus += ",\n\"fahnen\":[";
    if (wahl.Fahnen) {
        const clsFahnen& fahnen = dok.Fahnen();
        for (int i = 1; i <= fahnen.Count(); ++i) {
            const Fahne& f = fahnen.Item(i);
            // Flags are numbered from 1, so the separator comes before every flag after the first.
            aus += i > 1 ? ",\n{\"text\":" : "\n{\"text\":";
            // Line breaks become plain "\n" in the text.
            JsonText(aus, QString(f.Bezeichnung).replace(QLatin1String("\r\n"), QLatin1String("\n")), true);
            aus += ",\"farbe\":";
            JsonText(aus, WebFarbe(f.Farbe), true);
            aus += ",\"p\":";
            KartenPunkt p;
            p.x = f.X;
            p.y = f.Y;
            geo.Koordinate(aus, p);
            aus += '}';
        }
    }
    aus += "]\n};\n";
    return aus;
}

QString WebkartenVorlagen(const QString& programmordner)
{
    // The templates sit in the "Webkarte" subfolder of the given folder.
    return QDir(programmordner).filePath(QStringLiteral("Webkarte"));
}

QStringList WebkartenDateien()
{
    // Every listed file must exist in the template folder; all are copied unchanged beside the
    // generated daten.js.
    return {QStringLiteral("index.html"),      QStringLiteral("karte.js"),
            QStringLiteral("karte.css"),       QStringLiteral("maplibre-gl.js"),
            QStringLiteral("maplibre-gl.css"), QStringLiteral("maplibre-gl-LICENSE.txt")};
}

bool WebkarteSchreiben(const clsDokument& dok, const QString& ordner, const QString& vorlagen, QString* fehler)
{
    // Stores the message when the caller asked for one, and always returns false.
    auto scheitern = [&](const QString& text) {
        if (fehler)
            *fehler = text;
        return false;
    };
    const QFileInfo ziel(QDir::cleanPath(QFileInfo(ordner).absoluteFilePath()));
    const QDir vorlagenordner(vorlagen);
    // All templates are checked before the target is touched, so a missing file leaves the target
    // as it was.
    for (const QString& datei : WebkartenDateien()) {
        if (!vorlagenordner.exists(datei))
            return scheitern(QCoreApplication::translate(
                                 "Webkarte", "Die Datei \"%1\" der Webkarte fehlt im Programmordner (%2). Die "
                                             "Installation ist unvollständig; die Webkarte wurde nicht geschrieben.")
                                 .arg(datei, QDir::toNativeSeparators(vorlagen)));
    }
    const QDir eltern = ziel.dir();
    if (!eltern.exists())
        return scheitern(QCoreApplication::translate("Webkarte", "Der Ordner \"%1\" existiert nicht.")
                             .arg(QDir::toNativeSeparators(eltern.path())));
    // An existing target must be a real folder, not a link. It is replaced only when it is empty
    // or already holds index.html and daten.js.
    if (ziel.exists() || ziel.isSymLink()) {
        if (!ziel.isDir() || ziel.isSymLink())
            return scheitern(
                QCoreApplication::translate("Webkarte", "\"%1\" ist kein Ordner. Bitte einen anderen Namen wählen.")
                    .arg(QDir::toNativeSeparators(ziel.filePath())));
        const QDir alt(ziel.filePath());
        const bool leer =
            alt.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).isEmpty();
        if (!leer && !(alt.exists(QStringLiteral("index.html")) && alt.exists(QStringLiteral("daten.js"))))
            return scheitern(QCoreApplication::translate(
                                 "Webkarte", "Der Ordner \"%1\" ist nicht leer und enthält keine Webkarte. Er wird "
                                             "nicht ersetzt; bitte einen leeren oder neuen Ordner wählen.")
                                 .arg(QDir::toNativeSeparators(ziel.filePath())));
    }

    const QString schreibfehler = QCoreApplication::translate(
                                      "Webkarte", "Die Webkarte konnte nicht nach \"%1\" geschrieben werden.")
                                      .arg(QDir::toNativeSeparators(ziel.filePath()));
    // Beside the target, so that the last step is a rename on one disk.
    QTemporaryDir neu(eltern.filePath(QStringLiteral(".%1.neu-XXXXXX").arg(ziel.fileName())));
    if (!neu.isValid())
        return scheitern(schreibfehler + QLatin1Char(' ') + neu.errorString());
    for (const QString& datei : WebkartenDateien()) {
        if (!QFile::copy(vorlagenordner.filePath(datei), QDir(neu.path()).filePath(datei)))
            return scheitern(schreibfehler);
    }
    {
        QFile daten(QDir(neu.path()).filePath(QStringLiteral("daten.js")));
        const QByteArray inhalt = WebkartenDaten(dok, dok.Webkarte());
        // A short write, a failed open or a failed flush aborts; the temporary folder is then
        // removed with everything in it.
        if (!daten.open(QIODevice::WriteOnly) || daten.write(inhalt) != inhalt.size() || !daten.flush())
            return scheitern(schreibfehler + QLatin1Char(' ') + daten.errorString());
        daten.close();
        // close can still report an error while writing out.
        if (daten.error() != QFileDevice::NoError)
            return scheitern(schreibfehler + QLatin1Char(' ') + daten.errorString());
    }
    // The files become readable for everyone and the folder listable. A QTemporaryDir is created
    // for its owner only, which a web server could not read.
    for (const QFileInfo& datei : QDir(neu.path()).entryInfoList(QDir::Files))
        QFile::setPermissions(datei.filePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                    | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    QFile::setPermissions(neu.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                          | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                          | QFileDevice::ExeOther);

    // The old folder steps aside, the new one takes its name, and only then
    // is the old one removed; when the swap fails the old one comes back.
    QString beiseite;
    if (ziel.exists()) {
        // The process id keeps two running instances from using the same aside name.
        beiseite = eltern.filePath(
            QStringLiteral(".%1.alt-%2").arg(ziel.fileName()).arg(QCoreApplication::applicationPid()));
        // Clears an aside folder left over from an earlier failed run, so the rename into that
        // name can succeed.
        QDir(beiseite).removeRecursively();
        if (!QDir().rename(ziel.filePath(), beiseite))
            return scheitern(schreibfehler);
    }
    // If the new folder cannot take the target's name, the old folder is renamed back.
    if (!QDir().rename(neu.path(), ziel.filePath())) {
        if (!beiseite.isEmpty())
            QDir().rename(beiseite, ziel.filePath());
        return scheitern(schreibfehler);
    }
    // The folder now has the target's name and must stay when the temporary handle is destroyed.
    neu.setAutoRemove(false);
    if (!beiseite.isEmpty())
        QDir(beiseite).removeRecursively();
    return true;
}
