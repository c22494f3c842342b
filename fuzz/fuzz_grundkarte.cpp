// The base map as the program loads it from its folder: the first byte
// picks which of its files the rest replaces (areas, display prefixes,
// roads, inhabitants); the other files are those of the small grid map.
#include "fuzzhilfe.h"

#include "map/KartenDateien.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    fuzzhilfe::Umgebung& u = fuzzhilfe::Start();
    static const char* const kDateien[] = {kKartenDatei, kPraefixDatei, kStrassenDatei, kEinwohnerDatei};
    static const QString ordner = [&u] {
        const QString o = u.Ordner.filePath(QStringLiteral("grundkarte"));
        QDir().mkpath(o);
        for (const char* d : kDateien)
            QFile::copy(u.Karte.Pfad(QLatin1String(d)), o + QLatin1Char('/') + QLatin1String(d));
        return o;
    }();
    fuzzhilfe::Optionen o(daten, groesse, 1);
    const QString datei = ordner + QLatin1Char('/') + QLatin1String(kDateien[o.Byte() % 4]);
    QFile f(datei);
    const QByteArray vorher = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    f.close();
    const auto schreiben = [&f](const char* inhalt, qint64 laenge) {
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            f.write(inhalt, laenge);
            f.close();
        }
    };
    schreiben(reinterpret_cast<const char*>(daten), static_cast<qint64>(groesse));
    clsGrundkarte karte;
    clsKartenDef laender;
    KarteLaden(ordner, karte, laender, u.Meldung);
    schreiben(vorher.constData(), vorher.size());
    return 0;
}
