/*
 * Writes the comparison of two territory plans as an A4 PDF at 300 dpi: a summary page, then one
 * page for each unit with gained or lost postal codes. VergleichsberichtPdfSchreiben keeps a
 * vertical cursor y that its text and neueSeite lambdas share, and every line is placed by
 * advancing it. BerichtEinheit maps a postal code to its territory, or to its unit on a higher
 * level. BerichtBox gives one map extent for both plans. BerichtKarteZeichnen then draws the base
 * map's areas twice into that extent, once per plan, so the before and after maps line up.
 */
#include "output/Vergleichsbericht.h"

#include "core/Meldungen.h"
#include "document/Programmumgebung.h"
#include "document/clsDokument.h"
#include "map/Grundkarte.h"
#include "territories/Gebietsbilanz.h"
#include "territories/Variantenvergleich.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

namespace {

QString BerichtText(const char* text)
{
    // The text is used as the lookup key in the "Vergleichsbericht" context, so callers pass the
    // untranslated literal.
    return QCoreApplication::translate("Vergleichsbericht", text);
}

QString BerichtZahl(double wert, int stellen)
{
    // Uses the default locale's decimal and group separators; with a German locale, 1234.5 with 2
    // places gives "1.234,50".
    return QLocale().toString(wert, 'f', stellen);
}

QColor BerichtFarbe(uint32_t bgr)
{
    // Red is in the lowest byte and blue in bits 16–23, so 0x0000FF gives pure red and 0xFF0000
    // pure blue.
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

// The unit of a code in a plan on a level (1: its territory).
int BerichtEinheit(const Planbezug& p, int ebene, int land, int32_t plz)
{
    const int g = p.Gebiet(land, plz);
    // Level 1, or a plan with no levels, uses the territory number itself; higher levels go
    // through the territory's unit on that level.
    if (ebene <= 1 || !p.Ebenen)
        return g;
    return p.Ebenen->EinheitVonGebiet(g, ebene);
}

struct Berichtsseite
{
    QPainter& P;
    QRectF Rand;  // the printable area in device units
    double Zeile; // line height
    double Y = 0;
};

// A small map of unit nr in plan p: its areas in its colour, the areas it
// gains or loses (in the other plan) hatched, the rest of the box light grey.
void BerichtKarteZeichnen(QPainter& p, const QRectF& ziel, const clsGrundkarte& karte, const Planbezug& plan,
                          const Planbezug& anderer, int ebene, int nr, uint32_t farbe, const QRectF& box)
{
    // The clip keeps areas reaching past the box inside it; restore drops the clip again before
    // the frame is drawn.
    p.save();
    p.setClipRect(ziel);
    p.fillRect(ziel, Qt::white);
    // A unit with no area in either plan leaves a white box and returns before the frame is drawn.
    if (box.isEmpty()) {
        p.restore();
        return;
    }
    // The smaller ratio makes the whole box fit, and the offsets centre it. For example, a 100×50
    // target and a 200×200 box give f = 0.25, a 50×50 drawing and ox = left + 25.
    const double f = std::min(ziel.width() / box.width(), ziel.height() / box.height());
    const double ox = ziel.left() + (ziel.width() - box.width() * f) / 2;
    const double oy = ziel.top() + (ziel.height() - box.height() * f) / 2;
    // Map y grows upward and page y grows downward, so box.bottom() lands at the top of the
    // target.
    const auto punkt = [&](const KartenPunkt& k) {
        return QPointF(ox + (k.x - box.left()) * f, oy + (box.bottom() - k.y) * f);
    };
    const QColor eigen = BerichtFarbe(farbe);
    QPen linie(QColor(150, 150, 150));
    // Width 0 is a cosmetic pen: one device pixel wide at any scale factor.
    linie.setWidthF(0);
    // Areas are numbered from 1; slot 0 of Flaechen is not drawn.
    for (int i = 1; i <= karte.AnzahlFlaechen(); ++i) {
        const Flaeche& fl = karte.Flaechen[static_cast<size_t>(i)];
        // Skips areas whose bounding rectangle lies wholly outside the box, before any unit
        // lookups are made.
        if (fl.Gx2 < box.left() || fl.Gx1 > box.right() || fl.Gy2 < box.top() || fl.Gy1 > box.bottom())
            continue;
        // Fewer than three corners enclose no area.
        if (fl.AnzPunkte < 3)
            continue;
        const int32_t plz = fl.PLZNummer();
        // hier and dort differ when the area belongs to the unit in only one of the two plans. The
        // second call swaps the plans, so both maps hatch the same areas: coloured in the map
        // where the unit holds them, grey in the other.
        const bool hier = BerichtEinheit(plan, ebene, fl.Landindex, plz) == nr;
        const bool dort = BerichtEinheit(anderer, ebene, fl.Landindex, plz) == nr;
        QPolygonF poly;
        poly.reserve(fl.AnzPunkte);
        for (int k = 0; k < fl.AnzPunkte; ++k)
            poly << punkt(fl.Punkte[static_cast<size_t>(k)]);
        p.setPen(linie);
        p.setBrush(hier ? eigen : QColor(235, 235, 235));
        p.drawPolygon(poly);
        if (hier != dort) {
            // Changes here: hatched in black.
            p.setPen(Qt::NoPen);
            p.setBrush(QBrush(Qt::black, Qt::BDiagPattern));
            p.drawPolygon(poly);
        }
    }
    p.restore();
    // Drawn after restore so the frame is not cut by the clip and uses its own pen and an empty
    // brush.
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(ziel);
}

// The box (map units) of the areas unit nr holds in either plan.
QRectF BerichtBox(const clsGrundkarte& karte, const Planbezug& a, const Planbezug& b, int ebene, int nr)
{
    // Starting at the extremes lets the first matching area set every bound; if none matches, x1 >
    // x2 stays and an empty rectangle is returned.
    int x1 = INT32_MAX, y1 = INT32_MAX, x2 = INT32_MIN, y2 = INT32_MIN;
    for (int i = 1; i <= karte.AnzahlFlaechen(); ++i) {
        const Flaeche& fl = karte.Flaechen[static_cast<size_t>(i)];
        const int32_t plz = fl.PLZNummer();
        // An area counts if the unit holds it in either plan, so gained and lost areas both fit in
        // the extent.
        if (BerichtEinheit(a, ebene, fl.Landindex, plz) != nr && BerichtEinheit(b, ebene, fl.Landindex, plz) != nr)
            continue;
        x1 = std::min<int>(x1, fl.Gx1);
        y1 = std::min<int>(y1, fl.Gy1);
        x2 = std::max<int>(x2, fl.Gx2);
        y2 = std::max<int>(y2, fl.Gy2);
    }
    if (x1 > x2)
        return {};
    // Adds a margin of 8 % of the longer side plus one unit. For an extent of 100×40 the margin is
    // 9 on every side; the +1 keeps a single-point extent non-empty.
    const double rand = std::max(x2 - x1, y2 - y1) * 0.08 + 1;
    return QRectF(QPointF(x1 - rand, y1 - rand), QPointF(x2 + rand, y2 + rand));
}

QString BerichtName(const Ebenenvergleich& e, int nr)
{
    // Number 0 collects the codes without a territory (level 1) or without a unit.
    if (nr == 0)
        return e.Ebene == 1 ? BerichtText("ohne Gebiet") : BerichtText("ohne Zuordnung");
    const Vergleichszeile* z = e.Zeile(nr);
    // Falls back to the plain number when the level has no row for it.
    return z ? z->Name : QString::number(nr);
}

} // namespace

bool VergleichsberichtPdfSchreiben(const clsDokument& dok, const Planbezug& a, const Planbezug& b, const QString& nameA,
                                   const QString& nameB, const Variantenvergleich& vergleich, const QString& ziel,
                                   Meldungen& meldungen)
{
    const clsGrundkarte& karte = dok.App().Grundkarte();
    // The page layout's 15 mm margins make pdf.width() and pdf.height() the printable area in
    // 300-dpi dots; the painter's origin is at the margin, so the area starts at (0, 0).
    QPdfWriter pdf(ziel);
    pdf.setTitle(BerichtText("Bericht der Neuordnung"));
    pdf.setCreator(QStringLiteral("Mapora"));
    pdf.setResolution(300);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                                  QPageLayout::Millimeter));
    QPainter p;
    // begin fails when the target file cannot be opened; nothing is drawn and the error goes to
    // meldungen.
    if (!p.begin(&pdf)) {
        meldungen.Dateifehler(BerichtText("Die Datei „%1“ konnte nicht geschrieben werden.").arg(ziel));
        return false;
    }
    const QRectF rand(QPointF(0, 0), QSizeF(pdf.width(), pdf.height()));
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPointSizeF(9);
    QFont fett = schrift;
    fett.setBold(true);
    QFont titel = fett;
    titel.setPointSizeF(14);
    p.setFont(schrift);
    // Measured on the PDF device, so the line height is in the same dots as the page; the 1.15
    // factor adds line spacing.
    const double zeile = QFontMetricsF(schrift, &pdf).height() * 1.15;
    double y = 0;
    bool ersteSeite = true;
    // The writer starts with one page already open, so the first call only resets the cursor and
    // later calls add a page.
    const auto neueSeite = [&] {
        if (!ersteSeite)
            pdf.newPage();
        ersteSeite = false;
        y = 0;
    };
    // Before a line that would pass the bottom, starts a new page headed by a continuation line.
    // The line's own height comes from its font, so titles take more room than body text.
    const auto text = [&](const QString& t, const QFont& f, double einzug = 0) {
        if (y + zeile > rand.height()) {
            neueSeite();
            p.setFont(schrift);
            p.drawText(QRectF(0, y, rand.width(), zeile), Qt::AlignLeft, BerichtText("(Fortsetzung)"));
            y += zeile;
        }
        p.setFont(f);
        const double h = QFontMetricsF(f, &pdf).height() * 1.15;
        p.drawText(QRectF(einzug, y, rand.width() - einzug, h), Qt::AlignLeft | Qt::TextSingleLine, t);
        y += h;
        // Restores the body font so later direct drawText calls do not inherit a bold or title
        // font.
        p.setFont(schrift);
    };

    // ---- the summary page
    neueSeite();
    const Vergleichszusammenfassung& s = vergleich.Summe;
    text(BerichtText("Bericht der Neuordnung"), titel);
    text(BerichtText("Dokument: %1").arg(QFileInfo(dok.Filename()).fileName()), schrift);
    text(BerichtText("Vorher: %1    Nachher: %2").arg(nameA, nameB), schrift);
    y += zeile / 2;
    text(BerichtText("%1 PLZ wechseln das Gebiet, mit einem Wert von %2 und %3 Einwohnern.")
             .arg(s.VerschobenePLZ)
             .arg(BerichtZahl(s.VerschobenerWert, 2), BerichtZahl(static_cast<double>(s.VerschobeneEinwohner), 0)),
         schrift);
    text(BerichtText("Im Toleranzband (±%1 %): vorher %2 von %3 Gebieten, nachher %4 von %5.")
             .arg(BerichtZahl(s.Toleranz, 1))
             .arg(s.InToleranzVorher)
             .arg(s.BeteiligtVorher)
             .arg(s.InToleranzNachher)
             .arg(s.BeteiligtNachher),
         schrift);
    y += zeile / 2;
    for (const Ebenenvergleich& e : vergleich.Ebenen) {
        text(BerichtText("%1: Änderungen").arg(e.Name), fett);
        for (const Vergleichszeile& z : e.Zeilen) {
            // A unit counts as changed when it gains or loses at least one code; unchanged rows
            // are left off the summary.
            const size_t plus = e.Gewonnen(z.Nr).size();
            const size_t minus = e.Verloren(z.Nr).size();
            if (plus + minus == 0)
                continue;
            text(BerichtText("%1: %2 PLZ gewonnen, %3 PLZ verloren, Wert %4 → %5, Einwohner %6 → %7")
                     .arg(BerichtName(e, z.Nr))
                     .arg(plus)
                     .arg(minus)
                     .arg(BerichtZahl(z.Vorher.Wert, 2), BerichtZahl(z.Nachher.Wert, 2),
                          BerichtZahl(z.Vorher.Mass(kSpalteEinwohner), 0),
                          BerichtZahl(z.Nachher.Mass(kSpalteEinwohner), 0)),
                 schrift, zeile);
        }
        y += zeile / 2;
    }

    // ---- one page per territory (unit) with changes
    for (const Ebenenvergleich& e : vergleich.Ebenen) {
        for (const Vergleichszeile& z : e.Zeilen) {
            const std::vector<PLZWechsel> gewonnen = e.Gewonnen(z.Nr);
            const std::vector<PLZWechsel> verloren = e.Verloren(z.Nr);
            // Unit 0 gets no page of its own, though the summary lists it when codes move into or
            // out of it.
            if (z.Nr == 0 || (gewonnen.empty() && verloren.empty()))
                continue;
            neueSeite();
            text(BerichtText("%1 %2").arg(e.Name, BerichtName(e, z.Nr)), titel);
            text(BerichtText("PLZ: %1 → %2    Wert: %3 → %4    Einwohner: %5 → %6")
                     .arg(z.Vorher.PLZ)
                     .arg(z.Nachher.PLZ)
                     .arg(BerichtZahl(z.Vorher.Wert, 2), BerichtZahl(z.Nachher.Wert, 2),
                          BerichtZahl(z.Vorher.Mass(kSpalteEinwohner), 0),
                          BerichtZahl(z.Nachher.Mass(kSpalteEinwohner), 0)),
                 schrift);
            y += zeile / 2;
            // The maps before and after.
            const QRectF box = BerichtBox(karte, a, b, e.Ebene, z.Nr);
            // Two maps side by side with a gap of one line height; the height is 80 % of the width
            // but at most 35 % of the page.
            const double breite = (rand.width() - zeile) / 2;
            const double hoehe = std::min(breite * 0.8, rand.height() * 0.35);
            text(BerichtText("Vorher (%1)").arg(nameA), fett);
            const double kartenY = y;
            p.setFont(fett);
            // Puts the second heading on the line text() just wrote, by going back one bold line
            // height, so both headings sit level above their maps.
            p.drawText(QRectF(breite + zeile, y - zeile * 1.15, breite, zeile * 1.15), Qt::AlignLeft,
                       BerichtText("Nachher (%1)").arg(nameB));
            p.setFont(schrift);
            BerichtKarteZeichnen(p, QRectF(0, kartenY, breite, hoehe), karte, a, b, e.Ebene, z.Nr, z.Farbe, box);
            BerichtKarteZeichnen(p, QRectF(breite + zeile, kartenY, breite, hoehe), karte, b, a, e.Ebene, z.Nr, z.Farbe,
                                 box);
            // Moves the cursor below the maps plus one line of gap, since drawing the maps does
            // not advance it.
            y = kartenY + hoehe + zeile;
            const auto liste = [&](const std::vector<PLZWechsel>& w, bool plus) {
                text(plus ? BerichtText("Gewonnene PLZ (%1)").arg(w.size())
                          : BerichtText("Verlorene PLZ (%1)").arg(w.size()),
                     fett);
                for (const PLZWechsel& c : w) {
                    const QString plz = karte.PLZText(c.Land, c.PLZ);
                    const QString woher = plus ? BerichtText("von %1").arg(BerichtName(e, c.Von))
                                               : BerichtText("an %1").arg(BerichtName(e, c.Nach));
                    QString zahl = BerichtText("Wert %1").arg(BerichtZahl(c.Wert, 2));
                    // A negative inhabitant count is left out of the line.
                    if (c.Einwohner >= 0)
                        zahl += BerichtText(", %1 Einwohner").arg(BerichtZahl(static_cast<double>(c.Einwohner), 0));
                    text(QStringLiteral("%1  %2  %3").arg(plz, woher, zahl), schrift, zeile);
                }
                y += zeile / 2;
            };
            liste(gewonnen, true);
            liste(verloren, false);
        }
    }
    // end finishes and closes the file; a write failure shows up here and is reported like a
    // failed begin.
    if (!p.end()) {
        meldungen.Dateifehler(BerichtText("Die Datei „%1“ konnte nicht geschrieben werden.").arg(ziel));
        return false;
    }
    return true;
}
