/*
 * Reads the builder's input files. JSON is parsed with Qt into either a TopoJson, whose arcs are
 * decoded to longitude/latitude and whose geometries stay lists of arc indices until RingPunkte
 * joins them, or a list of GeoJSON features. Text is decoded as UTF-8, or as Windows-1252 when
 * that fails, and CSV text is split into a header and rows padded to the header's width. Every
 * reader returns false and sets fehler on a failure.
 */
#include "Quellen.h"

#include "core/Textcodec.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringDecoder>

namespace basemap {

namespace {

bool JsonLesen(const QString& pfad, QJsonDocument& dok, QString& fehler)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        fehler = QStringLiteral("%1: %2").arg(pfad, f.errorString());
        return false;
    }
    QJsonParseError e;
    dok = QJsonDocument::fromJson(f.readAll(), &e);
    if (e.error != QJsonParseError::NoError) {
        // The message names the file, the parser's error and the character offset where parsing
        // stopped.
        fehler = QStringLiteral("%1: %2 (Stelle %3)").arg(pfad, e.errorString()).arg(e.offset);
        return false;
    }
    return true;
}

// Keeps every point, unlike RingAusJson; a missing coordinate reads as 0.
LonLatRing LinieAusJson(const QJsonArray& a)
{
    LonLatRing r;
    r.reserve(static_cast<size_t>(a.size()));
    for (const QJsonValue& v : a) {
        const QJsonArray p = v.toArray();
        r.emplace_back(p.at(0).toDouble(), p.at(1).toDouble());
    }
    return r;
}

LonLatRing RingAusJson(const QJsonArray& a)
{
    LonLatRing r;
    r.reserve(static_cast<size_t>(a.size()));
    for (const QJsonValue& v : a) {
        const QJsonArray p = v.toArray();
        r.emplace_back(p.at(0).toDouble(), p.at(1).toDouble());
    }
    // A closed ring's repeated end point is dropped, so rings are stored implicitly closed; a
    // one-point ring stays as it is.
    if (r.size() > 1 && r.front() == r.back())
        r.pop_back();
    return r;
}

std::vector<int> BogenListe(const QJsonArray& a)
{
    std::vector<int> r;
    r.reserve(static_cast<size_t>(a.size()));
    for (const QJsonValue& v : a)
        r.push_back(v.toInt());
    return r;
}

} // namespace

// Joins arcs into one ring. A negative entry means arc ~b run backwards, for example -1 is arc 0
// reversed. Each arc after the first skips its first point, and the closing duplicate is dropped.
// Every index must be within Boegen.
LonLatRing TopoJson::RingPunkte(const std::vector<int>& boegen) const
{
    LonLatRing r;
    for (int b : boegen) {
        const bool rueckwaerts = b < 0;
        const LonLatRing& bogen = Boegen[static_cast<size_t>(rueckwaerts ? ~b : b)];
        const size_t n = bogen.size();
        for (size_t k = 0; k < n; ++k) {
            const LonLat& p = bogen[rueckwaerts ? n - 1 - k : k];
            if (k == 0 && !r.empty())
                continue; // the joint point is the last point of the previous arc
            r.push_back(p);
        }
    }
    if (r.size() > 1 && r.front() == r.back())
        r.pop_back();
    return r;
}

bool TopoJsonLesen(const QString& pfad, TopoJson& topo, QString& fehler)
{
    QJsonDocument dok;
    if (!JsonLesen(pfad, dok, fehler))
        return false;
    const QJsonObject wurzel = dok.object();
    if (wurzel.value(QLatin1String("type")).toString() != QLatin1String("Topology")) {
        fehler = pfad + QStringLiteral(": keine TopoJSON-Topologie");
        return false;
    }
    const QJsonObject transform = wurzel.value(QLatin1String("transform")).toObject();
    // A non-empty transform marks quantised arcs. A missing scale reads as 1 and a missing
    // translate as 0.
    const bool quantisiert = !transform.isEmpty();
    const QJsonArray skala = transform.value(QLatin1String("scale")).toArray();
    const QJsonArray verschiebung = transform.value(QLatin1String("translate")).toArray();
    const double sx = skala.at(0).toDouble(1);
    const double sy = skala.at(1).toDouble(1);
    const double tx = verschiebung.at(0).toDouble();
    const double ty = verschiebung.at(1).toDouble();

    const QJsonArray boegen = wurzel.value(QLatin1String("arcs")).toArray();
    topo.Boegen.clear();
    topo.Boegen.reserve(static_cast<size_t>(boegen.size()));
    for (const QJsonValue& b : boegen) {
        LonLatRing bogen;
        const QJsonArray punkte = b.toArray();
        bogen.reserve(static_cast<size_t>(punkte.size()));
        // Quantised arcs are delta-encoded integers.
        double x = 0;
        double y = 0;
        for (const QJsonValue& p : punkte) {
            const QJsonArray xy = p.toArray();
            if (quantisiert) {
                x += xy.at(0).toDouble();
                y += xy.at(1).toDouble();
                bogen.emplace_back(x * sx + tx, y * sy + ty);
            } else {
                bogen.emplace_back(xy.at(0).toDouble(), xy.at(1).toDouble());
            }
        }
        topo.Boegen.push_back(std::move(bogen));
    }

    const QJsonObject objekte = wurzel.value(QLatin1String("objects")).toObject();
    for (auto it = objekte.begin(); it != objekte.end(); ++it) {
        std::vector<TopoGeometrie>& liste = topo.Objekte[it.key()];
        const QJsonObject obj = it.value().toObject();
        QJsonArray geometrien = obj.value(QLatin1String("geometries")).toArray();
        // An object that is not a GeometryCollection is taken as a single geometry.
        if (obj.value(QLatin1String("type")).toString() != QLatin1String("GeometryCollection"))
            geometrien = QJsonArray{obj};
        for (const QJsonValue& gv : geometrien) {
            const QJsonObject g = gv.toObject();
            TopoGeometrie geo;
            geo.Typ = g.value(QLatin1String("type")).toString();
            geo.Eigenschaften = g.value(QLatin1String("properties")).toObject();
            const QJsonArray a = g.value(QLatin1String("arcs")).toArray();
            // Types other than Polygon and MultiPolygon keep empty Teile but are still listed, so
            // positions match the source.
            if (geo.Typ == QLatin1String("Polygon")) {
                std::vector<std::vector<int>> teil;
                for (const QJsonValue& r : a)
                    teil.push_back(BogenListe(r.toArray()));
                geo.Teile.push_back(std::move(teil));
            } else if (geo.Typ == QLatin1String("MultiPolygon")) {
                for (const QJsonValue& t : a) {
                    std::vector<std::vector<int>> teil;
                    for (const QJsonValue& r : t.toArray())
                        teil.push_back(BogenListe(r.toArray()));
                    geo.Teile.push_back(std::move(teil));
                }
            }
            liste.push_back(std::move(geo));
        }
    }
    return true;
}

bool GeoJsonLesen(const QString& pfad, std::vector<GeoJsonObjekt>& objekte, QString& fehler)
{
    QJsonDocument dok;
    if (!JsonLesen(pfad, dok, fehler))
        return false;
    // Every feature is pushed, even one of an unhandled type with no parts, so indices follow the
    // file's feature order.
    objekte.clear();
    const QJsonArray features = dok.object().value(QLatin1String("features")).toArray();
    for (const QJsonValue& fv : features) {
        const QJsonObject f = fv.toObject();
        GeoJsonObjekt o;
        o.Eigenschaften = f.value(QLatin1String("properties")).toObject();
        const QJsonObject g = f.value(QLatin1String("geometry")).toObject();
        const QString typ = g.value(QLatin1String("type")).toString();
        const QJsonArray k = g.value(QLatin1String("coordinates")).toArray();
        if (typ == QLatin1String("Polygon")) {
            LonLatPolygon p;
            for (const QJsonValue& r : k)
                p.push_back(RingAusJson(r.toArray()));
            o.Teile.push_back(std::move(p));
        } else if (typ == QLatin1String("MultiPolygon")) {
            for (const QJsonValue& t : k) {
                LonLatPolygon p;
                for (const QJsonValue& r : t.toArray())
                    p.push_back(RingAusJson(r.toArray()));
                o.Teile.push_back(std::move(p));
            }
        } else if (typ == QLatin1String("LineString")) {
            o.Linien.push_back(LinieAusJson(k));
        } else if (typ == QLatin1String("MultiLineString")) {
            for (const QJsonValue& l : k)
                o.Linien.push_back(LinieAusJson(l.toArray()));
        } else if (typ == QLatin1String("Point")) {
            // A point is stored as a polygon with one one-point ring.
            o.Teile.push_back({LonLatRing{{k.at(0).toDouble(), k.at(1).toDouble()}}});
        }
        objekte.push_back(std::move(o));
    }
    return true;
}

bool TextLesen(const QString& pfad, QString& text, QString& fehler)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        fehler = QStringLiteral("%1: %2").arg(pfad, f.errorString());
        return false;
    }
    QByteArray bytes = f.readAll();
    // A UTF-8 byte-order mark is removed before decoding.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    text = utf8.decode(bytes);
    // On any UTF-8 error the whole byte array is decoded again with AusWindows1252; a readable
    // file never fails here.
    if (utf8.hasError())
        text = AusWindows1252(bytes);
    return true;
}

// Splits text into rows of fields. A double quote opens quoting anywhere in a field; inside
// quotes, separators and line breaks are kept and a doubled quote gives one quote. Either CR or LF
// ends a row.
std::vector<QStringList> CsvZerlegen(const QString& text, QChar trenner)
{
    std::vector<QStringList> zeilen;
    QStringList zeile;
    QString feld;
    bool inAnfuehrung = false;
    bool feldBegonnen = false;
    auto zeileAbschliessen = [&] {
        // A row is kept only if a field was started or a separator was seen. Blank lines are
        // therefore dropped, including the empty line between CR and LF.
        if (feldBegonnen || !zeile.isEmpty()) {
            zeile.push_back(feld);
            zeilen.push_back(zeile);
        }
        zeile.clear();
        feld.clear();
        feldBegonnen = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inAnfuehrung) {
            if (c == u'"') {
                // A doubled quote inside quotes adds one quote and skips the second character.
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    feld += u'"';
                    ++i;
                } else {
                    inAnfuehrung = false;
                }
            } else {
                feld += c;
            }
        } else if (c == u'"') {
            inAnfuehrung = true;
            feldBegonnen = true;
        } else if (c == trenner) {
            zeile.push_back(feld);
            feld.clear();
            feldBegonnen = true;
        } else if (c == u'\r' || c == u'\n') {
            zeileAbschliessen();
        } else {
            feld += c;
            feldBegonnen = true;
        }
    }
    // Finishes a last row that has no line break after it.
    zeileAbschliessen();
    return zeilen;
}

bool CsvLesen(const QString& pfad, QChar trenner, CsvTabelle& tabelle, QString& fehler)
{
    QString text;
    if (!TextLesen(pfad, text, fehler))
        return false;
    std::vector<QStringList> zeilen = CsvZerlegen(text, trenner);
    if (zeilen.empty()) {
        fehler = pfad + QStringLiteral(": leer");
        return false;
    }
    // The first row is the header; all later rows are data.
    tabelle.Kopf = zeilen.front();
    tabelle.Zeilen.assign(std::make_move_iterator(zeilen.begin() + 1), std::make_move_iterator(zeilen.end()));
    for (QStringList& z : tabelle.Zeilen) {
        // Short rows are padded with empty strings, so any header column index is valid in every
        // row; longer rows keep their extra fields.
        while (z.size() < tabelle.Kopf.size())
            z.push_back(QString());
    }
    return true;
}

} // namespace basemap
