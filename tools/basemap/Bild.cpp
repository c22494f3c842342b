/*
 * Draws the built areas into a PNG overview picture. It takes the bounding box of all outline
 * points, or the four given section values, and links areas that share an edge. Those links drive
 * a greedy colouring so that neighbours differ. Edges left over after cancelling each country's
 * shared uses are drawn darker on top of the fills, and in detail mode the label points are drawn
 * as red dots.
 */
#include "Bild.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <limits>
#include <map>
#include <set>

namespace basemap {

bool UebersichtZeichnen(const std::vector<Gebiet>& gebiete, const QString& datei, QString& fehler,
                        const std::vector<int>& ausschnitt)
{
    int32_t x1 = std::numeric_limits<int32_t>::max();
    int32_t y1 = x1;
    int32_t x2 = std::numeric_limits<int32_t>::min();
    int32_t y2 = x2;
    for (const Gebiet& g : gebiete) {
        for (const GPunkt& p : g.Umriss) {
            x1 = std::min(x1, p.x);
            y1 = std::min(y1, p.y);
            x2 = std::max(x2, p.x);
            y2 = std::max(y2, p.y);
        }
    }

    // Only exactly four values select detail mode; any other count draws the whole map.
    const bool detail = ausschnitt.size() == 4;
    if (detail) {
        x1 = ausschnitt[0];
        y1 = ausschnitt[1];
        x2 = ausschnitt[2];
        y2 = ausschnitt[3];
    }

    // Neighbours through shared edges, and the edges left over per country.
    std::map<Kante, std::vector<size_t>> kanten;
    for (size_t i = 0; i < gebiete.size(); ++i) {
        const auto& u = gebiete[i].Umriss;
        for (size_t k = 0; k < u.size(); ++k) {
            const GPunkt a = u[k];
            // The modulo closes the ring with the edge from the last point back to the first;
            // zero-length edges are skipped so they link nothing.
            const GPunkt b = u[(k + 1) % u.size()];
            if (!(a == b))
                kanten[Ungerichtet(a, b)].push_back(i);
        }
    }
    std::vector<std::set<size_t>> nachbarn(gebiete.size());
    std::vector<Kante> grenzen;
    // An edge lists an area once per use. Two areas of one country meeting along it give that
    // country an even count, so it is inner. One German and one Austrian area give counts 1 and 1,
    // so the edge is drawn as a border.
    for (const auto& [k, liste] : kanten) {
        std::map<int, int> proLand;
        for (size_t i : liste) {
            ++proLand[gebiete[i].Land];
            for (size_t j : liste) {
                if (i != j)
                    nachbarn[i].insert(j);
            }
        }
        for (const auto& [land, n] : proLand) {
            if (n % 2 == 1) {
                grenzen.push_back(k);
                break;
            }
        }
    }
    // Greedy colouring in file order: the first colour no neighbour has.
    std::vector<int> farbe(gebiete.size(), 0);
    // Only earlier areas already have colours, so only they are checked. With earlier neighbours
    // coloured 0 and 1, the area gets 2.
    for (size_t i = 0; i < gebiete.size(); ++i) {
        std::set<int> belegt;
        for (size_t j : nachbarn[i]) {
            if (j < i)
                belegt.insert(farbe[j]);
        }
        while (belegt.contains(farbe[i]))
            ++farbe[i];
    }
    // One row per country (Land 1 to 3 after clamping) with six shades. Colours from 6 on wrap
    // round, so such neighbours may share a shade.
    static const QColor palette[3][6] = {
        {QColor(0xfb, 0xf3, 0xc8), QColor(0xf5, 0xdf, 0xb0), QColor(0xee, 0xe8, 0xa9), QColor(0xfa, 0xe6, 0xd0),
         QColor(0xe8, 0xdc, 0xc0), QColor(0xf0, 0xd0, 0xa0)},
        {QColor(0xd8, 0xf0, 0xd0), QColor(0xc0, 0xe4, 0xc0), QColor(0xe0, 0xf4, 0xb8), QColor(0xcc, 0xe8, 0xd8),
         QColor(0xb8, 0xdc, 0xb0), QColor(0xa8, 0xd4, 0xa0)},
        {QColor(0xd8, 0xe4, 0xf8), QColor(0xc8, 0xd8, 0xf0), QColor(0xe0, 0xd8, 0xf4), QColor(0xd0, 0xec, 0xf4),
         QColor(0xc0, 0xcc, 0xe8), QColor(0xb0, 0xc0, 0xe0)},
    };

    const int breite = detail ? 1200 : 1100;
    // A 10-pixel margin is kept on each side, with one scale for both axes. A span of 54000 units
    // at width 1100 gives 1080 / 54000 = 0.02 pixels per unit.
    const double massstab = (breite - 20.0) / (x2 - x1);
    const int hoehe = static_cast<int>((y2 - y1) * massstab) + 20;
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing, false);
        // y grows to the north on the map and downwards in the picture.
        auto abbilden = [&](GPunkt q) { return QPointF(10 + (q.x - x1) * massstab, 10 + (y2 - q.y) * massstab); };
        // Width 0 is a cosmetic pen: one pixel at any scale.
        p.setPen(QPen(QColor(0x9a, 0x9a, 0x9a), 0));
        for (size_t i = 0; i < gebiete.size(); ++i) {
            const Gebiet& g = gebiete[i];
            QPainterPath pfad;
            // Where the outline winds over itself, odd-even filling leaves those parts unfilled.
            pfad.setFillRule(Qt::OddEvenFill);
            QPolygonF poly;
            for (const GPunkt& q : g.Umriss)
                poly << abbilden(q);
            pfad.addPolygon(poly);
            pfad.closeSubpath();
            const int land = std::clamp(g.Land, 1, 3) - 1;
            p.setBrush(palette[land][farbe[i] % 6]);
            p.drawPath(pfad);
        }
        // Borders are drawn after all fills so that no fill covers them.
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), detail ? 2 : 1));
        for (const Kante& k : grenzen)
            p.drawLine(abbilden(k.first), abbilden(k.second));
        if (detail) {
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::red);
            for (const Gebiet& g : gebiete)
                p.drawEllipse(abbilden(g.Bezug), 2.5, 2.5);
        }
    }
    // A palette picture keeps the file small; the colours are few.
    const QImage klein = bild.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    // If saving fails, the file name goes into fehler and false is returned.
    if (!klein.save(datei, "PNG", 9)) {
        fehler = QStringLiteral("%1 kann nicht geschrieben werden.").arg(datei);
        return false;
    }
    return true;
}

} // namespace basemap
