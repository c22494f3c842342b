#pragma once
// Generated base maps for the benchmarks that also run without the shipped
// map: the area table is written with the program's own writer into a
// temporary program folder, next to an empty prefix file.

#include "map/KartenDateien.h"
#include "map/clsKartenDef.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

// laender: short names; the long name repeats the short one except for the
// three shipped countries.
inline QString BenchkarteSchreiben(QTemporaryDir& dir, std::vector<Flaeche>& flaechen,
                                   const QStringList& laender = {QStringLiteral("D")})
{
    clsKartenDef def;
    for (const QString& kurz : laender) {
        const QString lang = kurz == QLatin1String("D")    ? QStringLiteral("Deutschland")
                             : kurz == QLatin1String("A")  ? QStringLiteral("Österreich")
                             : kurz == QLatin1String("CH") ? QStringLiteral("Schweiz")
                                                           : kurz;
        def.Add(kurz, lang);
    }
    KarteSchreiben(dir.filePath(QLatin1String(kKartenDatei)), flaechen, def);
    QFile praefix(dir.filePath(QLatin1String(kPraefixDatei)));
    if (praefix.open(QIODevice::WriteOnly))
        praefix.close();
    return dir.path();
}
