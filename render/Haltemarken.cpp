/*
 * Turns holds (a territory or level-unit key mapped to a holder's name) into screen marks for one
 * map view. Each hold is expanded to its territory numbers, and each territory's outline segments
 * and a note position below its label are collected. One pass over the base map then adds the
 * visible area polygons to the mark that owns each area's territory. A mark without any territory
 * label gets its note at the centre of its areas' bounding box, and marks with no area in view are
 * dropped.
 */
#include "render/Haltemarken.h"

#include "document/Programmumgebung.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "map/Grundkarte.h"
#include "render/KartenZeichnen.h"
#include "render/Skalierung.h"
#include "territories/Ebenen.h"
#include "territories/GebietsAnsicht.h"
#include "territories/clsGebiete.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QRect>
#include <QStringList>
#include <algorithm>

namespace {

// The territory numbers a hold covers: the territory itself, or every
// territory of a level's unit.
std::vector<int> GebieteDerHalte(const clsDokument& dok, int schluessel)
{
    // Keys below 200000 are plain territory numbers; larger ones split into level and unit, so
    // 300017 is unit 17 of level 3.
    if (schluessel < 2 * 100000)
        return {schluessel};
    const int ebene = schluessel / 100000;
    const int einheit = schluessel % 100000;
    std::vector<int> nummern;
    const clsGebiete& g = dok.Gebiete();
    for (int i = 1; i <= g.Count(); ++i) {
        const int nr = g.Item(i)->Nr();
        // Territory 0 and negative numbers are never part of a unit's hold.
        if (nr > 0 && dok.Ebenen().EinheitVonGebiet(nr, ebene) == einheit)
            nummern.push_back(nr);
    }
    return nummern;
}

// Half the height of a territory's label in pixels (0 when labels are off).
double HalbeBezeichnung(const clsDokument& dok, const clsKarte& karte, const Skalierung& s, double zoom, int position)
{
    if (!karte.GebieteAnzeigen())
        return 0;
    QFont font(karte.GebieteFont().Name);
    font.setBold(karte.GebieteFont().Bold);
    font.setPointSizeF(std::max(zoom * Bezeichnungsgroesse(karte.GebieteFont().Size, s.f, zoom), 0.001));
    // A one-pixel image serves only as the paint device for the font metrics; being static, it is
    // made once.
    static const QImage messbild(1, 1, QImage::Format_ARGB32_Premultiplied);
    const QFontMetricsF fm(font, &messbild);
    QString text = GebietsbezeichnungText(dok, karte, position);
    // Line count after normalising CRLF: a two-line label gives twice the line height, halved.
    const qsizetype zeilen = text.replace(QLatin1String("\r\n"), QLatin1String("\n")).split(u'\n').size();
    return fm.height() * static_cast<double>(zeilen) / 2;
}

} // namespace

std::vector<Haltemarke> Haltemarken(const clsDokument& dok, const clsKarte& karte, double zoom,
                                    const std::map<int, QString>& halte)
{
    std::vector<Haltemarke> marken;
    if (halte.empty())
        return marken;
    const clsGebiete& g = dok.Gebiete();
    // The default target, as these marks belong to the window's picture.
    const Skalierung s = Skalieren(Zielgeraet{}, dok, karte, zoom);
    const QRect rahmen(QPoint(s.fx1, s.fy1), QPoint(s.fx2, s.fy2));
    // Territory number -> the mark it belongs to.
    std::map<int, size_t> markeVon;
    for (const auto& [schluessel, wer] : halte) {
        Haltemarke m;
        m.Schluessel = schluessel;
        m.Wer = wer;
        m.Text = QCoreApplication::translate("Haltemarken", "in Bearbeitung: %1").arg(wer);
        bool bekannt = false;
        for (const int nr : GebieteDerHalte(dok, schluessel)) {
            const int position = g.Position(nr);
            // A territory the document lacks, or one already claimed by an earlier hold, is
            // skipped, so each territory is marked under one hold only; a hold with no territory
            // left gives no mark.
            if (position < 1 || markeVon.count(nr))
                continue;
            bekannt = true;
            // marken.size() is the index this mark gets once pushed, and setting an entry here
            // also sets bekannt, so the push follows.
            markeVon[nr] = marken.size();
            for (const Grenzsegment& seg : g.UmrissVon(position))
                m.Umriss.emplace_back(s.Punkt(seg.x1, seg.y1), s.Punkt(seg.x2, seg.y2));
            // The note goes below the label of the first territory that has one.
            const clsGebiet* gebiet = g.Item(position);
            if (m.Anker.isNull() && gebiet->X() != 0 && gebiet->Y() != 0) {
                const QPoint mitte = s.Punkt(gebiet->X(), gebiet->Y());
                // The note's top sits 3 pixels below the bottom of the label block centred on the
                // label point.
                m.Anker = mitte + QPoint(0, static_cast<int>(HalbeBezeichnung(dok, karte, s, zoom, position)) + 3);
            }
        }
        if (bekannt)
            marken.push_back(std::move(m));
    }
    // The areas, in one pass over the base map.
    const clsGrundkarte& grund = dok.App().Grundkarte();
    std::vector<QPoint> punkte;
    for (int i = 1; i <= grund.AnzahlFlaechen(); ++i) {
        const Flaeche& fl = grund.Flaechen[static_cast<size_t>(i)];
        const auto it = markeVon.find(g.Gebgruppe(fl.PLZNummer(), fl.Landindex));
        // An area is taken only when its bounding box lies in the view's frame; that test comes
        // before the polygon is built.
        if (it == markeVon.end() || !s.Sichtbar(fl.Gx1, fl.Gy1, fl.Gx2, fl.Gy2, rahmen))
            continue;
        QPolygon p;
        p.reserve(fl.AnzPunkte);
        // Bounded by both AnzPunkte and the stored points.
        for (int k = 0; k < fl.AnzPunkte && k < static_cast<int>(fl.Punkte.size()); ++k)
            p << s.Punkt(fl.Punkte[static_cast<size_t>(k)].x, fl.Punkte[static_cast<size_t>(k)].y);
        marken[it->second].Flaechen.push_back(std::move(p));
    }
    // A territory without a label: the note goes to the middle of its areas.
    for (Haltemarke& m : marken) {
        if (!m.Anker.isNull())
            continue;
        QRect kasten;
        for (const QPolygon& p : m.Flaechen)
            kasten |= p.boundingRect();
        // With no areas the box stays empty; such a mark is removed just below.
        m.Anker = kasten.center();
    }
    // Outside the view nothing is to be seen.
    marken.erase(std::remove_if(marken.begin(), marken.end(), [](const Haltemarke& m) { return m.Flaechen.empty(); }),
                 marken.end());
    return marken;
}
