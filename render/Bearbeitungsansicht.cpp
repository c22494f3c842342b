/*
 * Draws the two edit-mode layers: the document's background picture, scaled from map units to
 * surface pixels, and red dot markers with small labels on the selected area's outline points and
 * label anchor, on the selected road segment's ends and on the selected road sign. The marker
 * function saves the surface font and sets its own pen, fill and 8-point font. At the end it
 * restores only the font and switches fill off; pen colour and width stay as it set them.
 */
#include "render/Bearbeitungsansicht.h"

#include "document/clsDokument.h"
#include "map/Kartenbearbeitung.h"
#include "render/Skalierung.h"
#include "render/Zeichenflaeche.h"

#include <QImage>
#include <algorithm>

namespace {

constexpr uint32_t kRot = 0x0000FF; // red in the low byte
constexpr double kPunktradius = 2;

void Marke(Zeichenflaeche& z, QPoint p, const QString& text)
{
    z.Kreis(p.x(), p.y(), kPunktradius);
    if (text.isEmpty())
        return;
    // The label starts 3 pixels right of the dot, and its bottom ends 1 pixel above the dot's
    // centre line.
    z.CurrentX = p.x() + 3;
    z.CurrentY = p.y() - z.TextHoehe(text) - 1;
    z.TextAusgeben(text, kRot);
}

} // namespace

void HintergrundbildZeichnen(Zeichenflaeche& z, const Skalierung& s, const clsDokument& dok)
{
    const QImage& bild = dok.Hintergrundbild();
    if (bild.isNull())
        return;
    // Picture pixels to surface pixels: 20 map units per picture pixel, times the document's own
    // factor and the view's pixels per map unit. For example, factor 0.5 and s.f 0.1 give 1
    // surface pixel per picture pixel.
    const double faktor = dok.HintergrundF() * s.f * 20;
    const QRectF ziel((s.ox + dok.HintergrundX()) * s.f, (s.oy + dok.HintergrundY()) * s.f, bild.width() * faktor,
                      bild.height() * faktor);
    // A zero or negative factor gives an empty target, which is skipped.
    if (ziel.width() > 0 && ziel.height() > 0)
        z.Bild(bild, ziel);
}

void BearbeitungsmarkenZeichnen(Zeichenflaeche& z, const Skalierung& s, const clsKartenbearbeitung& b)
{
    const clsGrundkarte& karte = b.Karte;
    const Schriftangabe vorher = z.Schrift();
    Schriftangabe schrift;
    schrift.Groesse = 8;
    z.SetzeSchrift(schrift);
    z.SetzeStiftfarbe(kRot);
    z.SetzeFuellfarbe(kRot);
    z.SetzeStiftbreite(1);
    z.SetzeFuellung(true);
    // Index 0 is not an area, and a selection outside 1..count draws nothing; the same holds for
    // segments and signs below.
    if (b.AuswahlFlaeche >= 1 && b.AuswahlFlaeche <= karte.AnzahlFlaechen()) {
        const Flaeche& f = karte.Flaechen[static_cast<size_t>(b.AuswahlFlaeche)];
        // AnzPunkte may exceed the stored points; the smaller bound keeps the loop inside the
        // vector.
        const int n = std::min<int>(f.AnzPunkte, static_cast<int>(f.Punkte.size()));
        for (int k = 0; k < n; ++k) {
            const KartenPunkt& p = f.Punkte[static_cast<size_t>(k)];
            Marke(z, s.Punkt(p.x, p.y), QString::number(k));
        }
        Marke(z, s.Punkt(f.BezX, f.BezY), QString());
    }
    if (b.AuswahlAbschnitt >= 1 && b.AuswahlAbschnitt <= karte.AnzahlStrassenabschnitte()) {
        const Strassenabschnitt& a = karte.Strassenabschnitte[static_cast<size_t>(b.AuswahlAbschnitt)];
        Marke(z, s.Punkt(a.x1, a.y1), QStringLiteral("a"));
        Marke(z, s.Punkt(a.x2, a.y2), QStringLiteral("e"));
    }
    if (b.AuswahlLabel >= 1 && b.AuswahlLabel <= karte.AnzahlStrassenLabels()) {
        const StrassenLabel& l = karte.StrassenLabels[static_cast<size_t>(b.AuswahlLabel)];
        Marke(z, s.Punkt(l.x, l.y), QString());
    }
    z.SetzeFuellung(false);
    z.SetzeSchrift(vorher);
}
