#include "files/Cachedatei.h"
#include "files/Dokumentaufbau.h"

#include "core/Binaerdaten.h"
#include "core/Dateipruefung.h"
#include "core/Textcodec.h"
#include "document/clsDokument.h"
#include "territories/clsGebiete.h"

#include <QFile>
#include <QFileInfo>

namespace {
// A cache is a fraction of the document's size; anything far larger is no cache.
constexpr qint64 kMaxCachegroesse = 256ll * 1024 * 1024;
}

QString CachePfad(const QString& dokument)
{
    const qsizetype punkt = dokument.lastIndexOf(u'.');
    const qsizetype trenner = std::max(dokument.lastIndexOf(u'/'), dokument.lastIndexOf(u'\\'));
    if (punkt >= 0 && punkt >= dokument.size() - 4 && punkt > trenner)
        return dokument.left(punkt) + QStringLiteral(".vkx");
    return dokument + QStringLiteral(".vkx");
}

std::optional<double> Zeitstempel(const QString& datei)
{
    const QFileInfo info(datei);
    if (!info.exists())
        return std::nullopt;
    return static_cast<double>(info.lastModified().toMSecsSinceEpoch()) / 86400000.0 + 25569.0;
}

bool CacheSchreiben(const clsDokument& dok, const QString& dokument)
{
    const std::optional<double> zeit = Zeitstempel(dokument);
    if (!zeit)
        return false;
    const clsGebiete& gebiete = dok.Gebiete();
    BinaerSchreiber s;
    s.Double(*zeit);
    s.Int32(gebiete.GebietsgrenzenCount());
    for (int i = 1; i <= gebiete.GebietsgrenzenCount(); ++i) {
        const Grenzsegment& g = gebiete.Gebietsgrenzen()[static_cast<size_t>(i)];
        s.Int16(g.x1);
        s.Int16(g.y1);
        s.Int16(g.x2);
        s.Int16(g.y2);
    }
    s.Int32(gebiete.Count() - 1);
    for (int i = 2; i <= gebiete.Count(); ++i) {
        const clsGebiet& g = *gebiete.Item(i);
        s.Int32(g.Nr());
        s.Int32(static_cast<int32_t>(g.Color()));
        s.Bytes(NachWindows1252(g.Text()));
    }
    return DateiSicherErsetzen(CachePfad(dokument), s.Daten(), nullptr);
}

bool CacheLesen(clsDokument& dok, const QString& dokument)
{
    const std::optional<double> zeit = Zeitstempel(dokument);
    if (!zeit)
        return false;
    // Anything but a plain file of a cache's size counts as no cache: a pipe
    // would hold the reader, a device would never end.
    QFile datei(CachePfad(dokument));
    if (!DateiOhneWartenOeffnen(datei, kMaxCachegroesse))
        return false;
    const QByteArray bytes = datei.readAll();
    BinaerLeser leser(bytes);
    double gespeichert = 0;
    int32_t n = 0;
    if (!leser.Double(gespeichert) || gespeichert != *zeit || !leser.Int32(n) || n < 0
        || static_cast<size_t>(n) > leser.Rest() / 8)
        return false;
    std::vector<Grenzsegment> grenzen(static_cast<size_t>(n) + 1);
    for (size_t i = 1; i < grenzen.size(); ++i) {
        Grenzsegment& g = grenzen[i];
        leser.Int16(g.x1);
        leser.Int16(g.y1);
        leser.Int16(g.x2);
        leser.Int16(g.y2);
    }
    // Written by this program, the cache also knows how many territories it
    // was built for; older caches end after the segments.
    int32_t gebiete = 0;
    if (leser.Int32(gebiete) && gebiete != dok.Gebiete().Count() - 1)
        return false;
    Dokumentaufbau(dok).Gebiete().SetGebietsgrenzen(std::move(grenzen));
    return true;
}
