#pragma once
// Generated base maps for the benchmarks that also run without the shipped
// map: the area table is written with the program's own writer into a
// temporary program folder, next to an empty prefix file.

#include "application/clsApp.h"
#include "data/clsDaten.h"
#include "document/Modellzugang.h"
#include "document/clsDokument.h"
#include "map/KartenDateien.h"
#include "territories/clsGebiete.h"
#include "map/clsKartenDef.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <random>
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

// The national test document of the drawing benchmarks: 100 territories by
// two-digit region of Germany, one each for Austria and Switzerland, and
// 8,000 values on random areas; derived data computed.
inline void NationaleTestkarte(clsDokument& dok)
{
    clsGebiete& g = Modellzugang(dok).Gebiete();
    const uint32_t farben[] = {0xCCFFCC, 0xCCCCFF, 0xFFCCCC, 0xCCFFFF, 0xFFFFCC, 0x99FF99, 0x9999FF, 0xFF9999};
    for (int r = 0; r < 100; ++r) {
        g.Add(0, 0, static_cast<int16_t>(r + 1), QStringLiteral("Region %1").arg(r, 2, 10, QLatin1Char('0')),
              farben[r % 8], {});
        g.AddGebietsGruppe({r * 1000, r * 1000 + 999, static_cast<int16_t>(r + 1), 1});
    }
    g.Add(0, 0, 101, QStringLiteral("Österreich"), 0xFFEEDD, {});
    g.AddGebietsGruppe({0, 99999, 101, 2});
    g.Add(0, 0, 102, QStringLiteral("Schweiz"), 0xDDEEFF, {});
    g.AddGebietsGruppe({0, 99999, 102, 3});
    std::mt19937 zufall(1);
    const clsGrundkarte& k = dok.App().Grundkarte();
    for (int i = 0; i < 8000; ++i) {
        const Flaeche& f = k.Flaechen[1 + zufall() % static_cast<unsigned>(k.AnzahlFlaechen())];
        Modellzugang(dok).Daten().SetzeZelle(f.Landindex, f.PLZNummer(), zufall() % 1000, 1);
    }
    Modellzugang(dok).ZuordnungNeuBerechnen();
}
