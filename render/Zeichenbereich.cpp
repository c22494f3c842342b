#include "render/Zeichenbereich.h"

#include "data/clsFarbtabelle.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "document/clsView.h"
#include "render/KartenZeichnen.h"
#include "render/Skalierung.h"
#include "territories/GebieteBearbeiten.h"
#include "territories/clsGebiete.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QStringList>
#include <algorithm>
#include <cmath>

std::optional<QRect> Zeichenbereich(const clsDokument& dok, const clsKarte& karte, double zoom,
                                    const Zuordnungsaenderung& aenderung)
{
    if (aenderung.Alles || dok.View().Typ() != clsView::kNormal)
        return std::nullopt;
    if (aenderung.Gebiete.empty() || aenderung.Karte.isEmpty())
        return QRect();
    const Skalierung s = Skalieren(Zielgeraet{}, dok, karte, zoom);
    const QRect& k = aenderung.Karte;
    QRect bereich = QRect(s.Punkt(k.left(), k.bottom()), s.Punkt(k.right(), k.top())).normalized();
    // The data circles of the changed areas change colour with them and
    // may reach far beyond their areas.
    if (dok.DatenAnzeigen() == 2) {
        const double oberste = std::max<double>(dok.Farben().ColortableMax(), dok.Farben().Abstufungen());
        const int rand = static_cast<int>(std::ceil(DatenkreisRadius(dok, oberste, s.f, s.co))) + 2;
        bereich.adjust(-rand, -rand, rand, rand);
    }
    // The labels of the changed territories, wherever they stand, with room
    // for a text that was longer before.
    if (karte.GebieteAnzeigen()) {
        QFont font(karte.GebieteFont().Name);
        font.setBold(karte.GebieteFont().Bold);
        font.setItalic(karte.GebieteFont().Italic);
        font.setPointSizeF(std::max(zoom * Bezeichnungsgroesse(karte.GebieteFont().Size, s.f, zoom), 0.001));
        static const QImage messbild(1, 1, QImage::Format_ARGB32_Premultiplied);
        const QFontMetricsF fm(font, &messbild);
        const clsGebiete& g = dok.Gebiete();
        for (int nr : aenderung.Gebiete) {
            const int position = g.Position(nr);
            const clsGebiet* gebiet = g.Item(position);
            if (position < 1 || gebiet->X() == 0 || gebiet->Y() == 0)
                continue;
            QString text = GebietsbezeichnungText(dok, karte, position);
            const QStringList zeilen = text.replace(QLatin1String("\r\n"), QLatin1String("\n")).split(u'\n');
            double w = 0;
            for (const QString& z : zeilen)
                w = std::max(w, fm.horizontalAdvance(z.trimmed()));
            const double h = fm.height() * static_cast<double>(zeilen.size());
            const QPoint c = s.Punkt(gebiet->X(), gebiet->Y());
            // A label that gives way to others stands up to half its width
            // or two lines away.
            bereich |= QRectF(c.x() - w * 1.25 - 6, c.y() - h * 2.5 - 6, w * 2.5 + 12, h * 5 + 12).toAlignedRect();
        }
    }
    return bereich.adjusted(-3, -3, 3, 3);
}
