/*
 * Adds the base map's postal-code areas that mapora.flaeche still lacks. It reads the (land, plz)
 * pairs already stored and takes out of the map's codes those that are present or whose country
 * number lies above the country list's count. Each remaining code's areas become polygons through
 * PLZPolygone. Each code then becomes one line of COPY text with an escaped short country name,
 * the postal code, the name of its first area and a WKT multipolygon. The lines go into a
 * temporary table in one transaction, and the server repairs the polygons on the way to the real
 * table.
 */
#include "store/Grundkartenflaechen.h"

#include "document/Programmumgebung.h"
#include "map/Grundkarte.h"
#include "map/clsKartenDef.h"
#include "output/GeoJsonExport.h"
#include "store/Pgverbindung.h"

#include <QCoreApplication>
#include <cstdio>
#include <map>
#include <set>
#include <utility>

namespace {

// A text field of COPY's text form.
QByteArray KopieFeld(const QString& text)
{
    // Works on the UTF-8 bytes, so bytes of multi-byte characters pass through unchanged. Only
    // backslash, tab, LF and CR are escaped, because these would end a field or a row in COPY's
    // text form: "a<TAB>b" becomes "a\tb" with a literal backslash.
    QByteArray aus;
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '\\':
            aus += "\\\\";
            break;
        case '\t':
            aus += "\\t";
            break;
        case '\n':
            aus += "\\n";
            break;
        case '\r':
            aus += "\\r";
            break;
        default:
            aus += c;
        }
    }
    return aus;
}

void Koordinate(QByteArray& aus, double wert)
{
    // Seven decimals: the grid the polygons are rounded to, so the same
    // number reads back as the GeoJSON export writes it.
    char puffer[32];
    // snprintf returns the number of characters it wrote, so the append takes exactly the digits,
    // for example "8.5000000" for 8.5.
    const int n = std::snprintf(puffer, sizeof puffer, "%.7f", wert);
    aus.append(puffer, n);
}

// The nesting is polygons, then rings, then points, and each point's first value comes before its
// second. One polygon with one three-point ring gives "MULTIPOLYGON(((a b,c d,e f)))". Commas go
// only between siblings, which is why each level checks its index.
QByteArray Wkt(const std::vector<GeoPolygon>& polygone)
{
    QByteArray aus("MULTIPOLYGON(");
    for (size_t p = 0; p < polygone.size(); ++p) {
        aus += p ? ",(" : "(";
        for (size_t r = 0; r < polygone[p].size(); ++r) {
            aus += r ? ",(" : "(";
            const GeoRing& ring = polygone[p][r];
            for (size_t i = 0; i < ring.size(); ++i) {
                if (i)
                    aus += ',';
                Koordinate(aus, ring[i][0]);
                aus += ' ';
                Koordinate(aus, ring[i][1]);
            }
            aus += ')';
        }
        aus += ')';
    }
    return aus + ')';
}

} // namespace

std::optional<int> GrundkarteEintragen(Pgverbindung& db, const Programmumgebung& app, QString* fehler)
{
    // Wraps any reason in the same German sentence and always yields nullopt, so each failure path
    // is a single return.
    const auto falsch = [&](const QString& warum) -> std::optional<int> {
        if (fehler)
            *fehler = QCoreApplication::translate(
                          "Grundkartenflaechen",
                          "Die Flächen der Grundkarte konnten nicht in die Datenbank geschrieben werden:\n%1")
                          .arg(warum);
        return std::nullopt;
    };
    const clsGrundkarte& karte = app.Grundkarte();
    const clsKartenDef& laender = app.KartenDef();

    Pgergebnis r;
    // Every row already stored, keyed by short country name and postal code, so that existing
    // areas are neither converted nor sent.
    if (!db.Ausfuehren("SELECT land, plz FROM mapora.flaeche", {}, &r))
        return falsch(db.Fehler());
    std::set<std::pair<QString, int32_t>> vorhanden;
    for (int i = 0; i < r.Zeilen(); ++i)
        vorhanden.emplace(r.Text(i, 0), static_cast<int32_t>(r.Zahl(i, 1)));

    // The codes not in the table yet, with their areas.
    std::map<int32_t, std::vector<int>> codes = FlaechenJeCode(karte);
    // Codes are land*100000 + plz: code 312345 is country 3, postal code 12345. A code is dropped
    // when its country number is above laender.Count() or its pair is already in the table.
    std::erase_if(codes, [&](const auto& eintrag) {
        const int land = eintrag.first / 100000;
        return land > laender.Count() || vorhanden.count({laender.Kurzname(land), eintrag.first % 100000});
    });
    // Nothing missing: the result is 0 before the coordinate conversion is even checked and before
    // any transaction starts.
    if (codes.empty())
        return 0;

    const GeoUmrisse umrisse;
    if (!umrisse.Gueltig())
        return falsch(QCoreApplication::translate(
            "Grundkartenflaechen", "Die Koordinaten können nicht in Längen- und Breitengrade umgerechnet werden "
                                   "(PROJ oder GEOS fehlt)."));
    QByteArray daten;
    for (const auto& [code, flaechen] : codes) {
        // A code whose areas give no polygon writes no row, so the result can be smaller than the
        // number of missing codes.
        const std::vector<GeoPolygon> polygone = PLZPolygone(karte, flaechen, umrisse);
        if (polygone.empty())
            continue;
        // The postal code is a plain number and needs no escaping. The name is taken from the
        // code's first area only.
        daten += KopieFeld(laender.Kurzname(code / 100000)) + '\t' + QByteArray::number(code % 100000) + '\t'
                 + KopieFeld(karte.Flaechen[static_cast<size_t>(flaechen.front())].Name.trimmed()) + '\t'
                 + Wkt(polygone) + '\n';
    }

    // Through a temporary table, so that the server makes every polygon
    // valid and a row another program wrote meanwhile stays as it is.
    const bool ok = db.Ausfuehren("BEGIN")
                    && db.Ausfuehren("CREATE TEMPORARY TABLE flaeche_neu (land text, plz integer, name text, wkt text)"
                                     " ON COMMIT DROP")
                    && db.Kopieren("COPY flaeche_neu (land, plz, name, wkt) FROM STDIN", daten)
                    && db.Ausfuehren(
                        "WITH neu AS (SELECT land, plz, name,"
                        "  ST_Multi(ST_CollectionExtract(ST_MakeValid(ST_GeomFromText(wkt, 4326)), 3)) AS geom"
                        "  FROM flaeche_neu)"
                        " INSERT INTO mapora.flaeche (land, plz, name, geom)"
                        " SELECT land, plz, name, geom FROM neu WHERE NOT ST_IsEmpty(geom)"
                        " ON CONFLICT (land, plz) DO NOTHING RETURNING plz",
                        {}, &r)
                    && db.Ausfuehren("COMMIT");
    // The message is read before ROLLBACK runs, because a failing ROLLBACK would replace the
    // connection's stored error text.
    if (!ok) {
        const QString warum = db.Fehler();
        db.Ausfuehren("ROLLBACK");
        return falsch(warum);
    }
    // r holds the rows returned by the INSERT, one per area actually written. Rows skipped by the
    // conflict clause or left empty after repair are not counted.
    return r.Zeilen();
}
