#include "flags/FahnenZeichnen.h"
#include "document/Modellzugang.h"
#include "document/Suche.h"

#include "core/Zahlen.h"
#include "document/Programmumgebung.h"
#include "core/clsOptions.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "flags/Symbole.h"
#include "flags/clsFahnen.h"
#include "map/Grundkarte.h"
#include "render/Beschriftung.h"
#include "render/QtZeichenflaeche.h"
#include "render/Zeichenflaeche.h"
#include "territories/clsGebiete.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <vector>
#include <QCoreApplication>

namespace {

constexpr uint32_t kSchwarz = 0;
constexpr uint32_t kWeiss = 16777215;
constexpr uint32_t kNadelgrau = 8421504;        // 808080
constexpr uint32_t kMemograu = 10066329;        // 999999
constexpr double kAbstand = 0.2285714285714286; // gap between pin and box, in "X" heights
constexpr int kGedraengt = 80; // raster entries around a flag beyond which only the near places are tried

bool GleicheSchrift(const Schriftangabe& a, const Schriftangabe& b)
{
    return a.Groesse == b.Groesse && a.Fett == b.Fett && a.Kursiv == b.Kursiv && a.Unterstrichen == b.Unterstrichen
           && a.Durchgestrichen == b.Durchgestrichen && a.Name == b.Name;
}

void FahnenschriftSetzen(Zeichenflaeche& z, const Skalierung& s, const clsKarte& karte, double zoom)
{
    const clsFont& font = karte.FahnenFont();
    Schriftangabe neu;
    neu.Name = font.Name;
    neu.Fett = font.Bold;
    neu.Kursiv = font.Italic;
    neu.Unterstrichen = font.Underline;
    neu.Durchgestrichen = font.StrikeThru;
    const double co = s.co > 0 ? s.co : 1.0;
    neu.Groesse = std::max(zoom * font.Size * std::min(20 * s.f / co, 1.5), 0.001);
    // Every flag of a pass has the same font: set it once, not per flag.
    if (!GleicheSchrift(z.Schrift(), neu))
        z.SetzeSchrift(neu);
}

QPoint P(double x, double y)
{
    return {RundenInt(x), RundenInt(y)};
}

// An ellipse half as high as wide, filled and outlined with the current
// fill and pen, as a polygon: the drawing surface knows circles only.
void FlacheEllipse(Zeichenflaeche& z, double cx, double cy, double rx)
{
    // Four discs per pin and thousands of pins: the unit circles of every
    // point count are worked out once instead of per disc.
    struct Einheitskreis
    {
        std::array<double, 96> c{};
        std::array<double, 96> s{};
    };
    static const std::array<Einheitskreis, 97> kreise = [] {
        std::array<Einheitskreis, 97> k{};
        for (int n = 12; n <= 96; ++n) {
            for (int i = 0; i < n; ++i) {
                const double w = 2 * std::numbers::pi * i / n;
                k[static_cast<size_t>(n)].c[static_cast<size_t>(i)] = std::cos(w);
                k[static_cast<size_t>(n)].s[static_cast<size_t>(i)] = std::sin(w);
            }
        }
        return k;
    }();
    const double ry = rx / 2;
    const int n = std::clamp(static_cast<int>(std::ceil(rx * 1.5)), 12, 96);
    const Einheitskreis& e = kreise[static_cast<size_t>(n)];
    std::array<QPoint, 96> punkte;
    for (size_t k = 0; k < static_cast<size_t>(n); ++k)
        punkte[k] = P(cx + rx * e.c[k], cy + ry * e.s[k]);
    z.Polygon(punkte.data(), n);
}

bool HatSymbol(const Fahne& fa)
{
    const QStringView s = QStringView(fa.SYMBOL).trimmed();
    return !s.isEmpty() && s != QLatin1String(clsFahnen::kKeinSymbol);
}

int32_t Begrenzt(double wert)
{
    return RundenInt(std::clamp(wert, -2.0e9, 2.0e9));
}

// The hit rectangle in map units: the pin (or symbol picture) and the box.
Fahnenrechteck TrefferrechteckMessen(const Fahne& fa, const FahnenLage& l, double f, double symbolVerhaeltnis)
{
    const double h = l.h;
    double links = fa.X - 1.25 * h / f;
    double rechts = fa.X + 1.25 * h / f;
    double oben = fa.Y + (l.NadelHoehe() + 1.46 * h) / f;
    double unten = fa.Y;
    if (!l.Text.isEmpty()) {
        // The box where it was placed, which may be beside, above or below the pin.
        const QRectF k = l.Kasten();
        links = std::min(links, fa.X + (k.left() - l.px) / f);
        rechts = std::max(rechts, fa.X + (k.right() - l.px) / f);
        oben = std::max(oben, fa.Y + (l.py - k.top()) / f);
        unten = std::min(unten, fa.Y - (k.bottom() + 1 - l.py) / f);
    }
    // A symbol picture stands 2.5 "X" high and may be wider than the pin; a
    // click on any part of it has to reach the pixel test.
    if (symbolVerhaeltnis > 0) {
        const double halb = 1.25 * symbolVerhaeltnis * h / f;
        links = std::min(links, fa.X - halb);
        rechts = std::max(rechts, fa.X + halb);
        oben = std::max(oben, fa.Y + 2.5 * h / f);
    }
    return {Begrenzt(links), Begrenzt(oben), Begrenzt(rechts), Begrenzt(std::floor(unten))};
}

bool NieGezeichnet(const Fahne& fa)
{
    return Trefferrechteck(fa) == Fahnenrechteck{};
}

// The point lies in the hit rectangle on the surface, with a margin for the
// rounding to whole map units and for outlines; the pixel test decides.
bool ImTrefferrechteck(const Skalierung& s, const Fahnenrechteck& r, double x, double y)
{
    const double rand = 2 + s.f;
    return x >= s.X(r.x1) - rand && x <= s.X(r.x2) + rand && y >= s.Y(r.y1) - rand && y <= s.Y(r.y2) + rand;
}

// Whether drawing changes the pixel: it starts white, then black, so that a
// part painted in either colour still shows.
bool Bemalt(Zeichenflaeche& z, int x, int y, const std::function<void()>& malen)
{
    for (const uint32_t grund : {kWeiss, kSchwarz}) {
        z.SetzeClipping(QRect(x, y, 1, 1));
        z.RechteckFuellen(x, y, x, y, grund);
        const uint32_t vorher = z.Pixel(x, y);
        malen();
        if (z.Pixel(x, y) != vorher)
            return true;
    }
    return false;
}

void SymbolordnerSetzen(Symbolspeicher& symbole, const clsDokument& dok)
{
    symbole.SetOrdner(dok.App().Options().Symbolverzeichnis());
}

// The scratch record as this pass leaves it: marks are drawn through it one
// after the other, each starting from what the one before left.
Fahne& Hilfsfahne(const clsDokument& dok, Zeichenergebnis& ergebnis)
{
    if (!ergebnis.Hilfsfahne)
        ergebnis.Hilfsfahne = dok.Fahnen().Item(0);
    return *ergebnis.Hilfsfahne;
}

// Draws a mark through the scratch record, which keeps its hit rectangle
// as every drawn flag does.
void HilfsfahneZeichnen(Zeichenflaeche& z, const Skalierung& s, const QRect& clip, const clsKarte& karte, double zoom,
                        Fahne& fa, Symbolspeicher& symbole)
{
    std::optional<Fahnenrechteck> r;
    FahneZeichnen(z, s, clip, karte, zoom, fa, symbole, &r);
    if (r)
        TrefferrechteckSetzen(fa, *r);
}

} // namespace

QString FahnenText(const QString& bezeichnung, int zeilen)
{
    if (zeilen <= 0)
        return {};
    // Most flags carry one line: no splitting then.
    if (!bezeichnung.contains(u'\r') && !bezeichnung.contains(u'\n'))
        return bezeichnung;
    QString text = QString(bezeichnung).replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    while (text.endsWith(u'\n'))
        text.chop(1);
    if (text.isEmpty())
        return {};
    const QStringList alle = text.split(u'\n');
    QStringList genommen = alle.mid(0, zeilen);
    if (alle.size() > genommen.size())
        genommen.last() += QStringLiteral("...");
    return genommen.join(QStringLiteral("\r\n"));
}

QRectF FahnenLage::Grundkasten() const
{
    if (Text.isEmpty())
        return {};
    return QRectF(QPointF(px - off, py - 1.1 * h - H), QPointF(px - off + W, py - 1.1 * h));
}

QRectF FahnenLage::Kasten() const
{
    return Grundkasten().translated(dx, dy);
}

namespace {

bool GleicheQuelle(const QString& a, const QString& b)
{
    return a.size() == b.size() && (a.constData() == b.constData() || a == b);
}

// The box text measured in the surface's current font: kept with the flag,
// so that a redraw in the same font measures nothing again.
std::shared_ptr<const FahnenSatz> SatzSetzen(Zeichenflaeche& z, const Fahne& fahne, int zeilen)
{
    const uint64_t nummer = z.SchriftNummer();
    if (const auto& alt = fahne.Satz; alt && nummer != 0 && alt->Schrift == nummer && alt->Zeilen == zeilen
                                      && GleicheQuelle(alt->Quelle, fahne.Bezeichnung))
        return alt;
    auto neu = std::make_shared<FahnenSatz>();
    neu->Quelle = fahne.Bezeichnung;
    neu->Zeilen = zeilen;
    neu->Schrift = nummer;
    neu->h = z.TextHoehe(QStringLiteral("X"));
    neu->Text = FahnenText(fahne.Bezeichnung, zeilen);
    neu->H = z.TextHoehe(neu->Text);
    // Each line is set once, as drawn after a blank; the widths without
    // and with a second blank follow from it.
    const double blank = z.TextBreite(QStringLiteral(" "));
    double breiteste = 0;
    if (!neu->Text.isEmpty()) {
        for (const QString& zeile : neu->Text.split(QStringLiteral("\r\n"))) {
            neu->Ausgabe.append(QLatin1Char(' ') + zeile);
            neu->Vorlagen.push_back(nummer != 0 ? z.TextVorbereiten(neu->Ausgabe.last()) : nullptr);
            const double breite = z.TextBreite(neu->Ausgabe.last());
            neu->Mitte.push_back(breite + blank);
            breiteste = std::max(breiteste, breite - blank);
        }
    }
    neu->W = z.TextBreite(QStringLiteral("  ")) + breiteste;
    if (nummer != 0)
        fahne.Satz = neu;
    return neu;
}

} // namespace

FahnenLage FahneVermessen(Zeichenflaeche& z, const Skalierung& s, const clsKarte& karte, double zoom,
                          const Fahne& fahne)
{
    return FahneVermessen(z, s, karte, zoom, fahne, nullptr);
}

FahnenLage FahneVermessen(Zeichenflaeche& z, const Skalierung& s, const clsKarte& karte, double zoom,
                          const Fahne& fahne, std::shared_ptr<const FahnenSatz>* satz)
{
    FahnenschriftSetzen(z, s, karte, zoom);
    const std::shared_ptr<const FahnenSatz> gesetzt = SatzSetzen(z, fahne, karte.FahneZeilen());
    FahnenLage l;
    l.px = Runden(s.X(fahne.X));
    l.py = Runden(s.Y(fahne.Y));
    l.h = gesetzt->h;
    l.Text = gesetzt->Text;
    l.W = gesetzt->W;
    l.H = gesetzt->H;
    l.Zeile = gesetzt->Ausgabe.isEmpty() ? 0.0 : gesetzt->H / static_cast<double>(gesetzt->Ausgabe.size());
    if (!l.Text.isEmpty()) {
        l.dx = Runden(fahne.KastenDx * l.h);
        l.dy = Runden(fahne.KastenDy * l.h);
        l.Abgesetzt = fahne.KastenAbgesetzt;
    }
    switch (fahne.Ausrichtung) {
    case 0: // box left of the flag
        l.off = l.W + kAbstand * l.h;
        break;
    case 1:
        l.off = l.W / 2;
        break;
    default: // box right of the flag
        l.off = -kAbstand * l.h;
        break;
    }
    if (satz)
        *satz = gesetzt;
    return l;
}

bool FahneZeichnen(Zeichenflaeche& z, const Skalierung& s, const QRect& clip, const clsKarte& karte, double zoom,
                   const Fahne& fa, Symbolspeicher& symbole, std::optional<Fahnenrechteck>* rechteck)
{
    // Everything a flag paints lies above its point unless its box was
    // placed below it: a flag whose point is above the visible part is
    // skipped before any text is measured.
    if (fa.KastenDy <= 1 && Runden(s.Y(fa.Y)) + 1 < clip.top())
        return false;

    int slot = -1;
    if (HatSymbol(fa))
        slot = symbole.SymbolIndex(fa.SYMBOL, fa.Farbe);
    std::shared_ptr<const FahnenSatz> satz;
    const FahnenLage l = FahneVermessen(z, s, karte, zoom, fa, &satz);
    const Fahnenrechteck treffer = TrefferrechteckMessen(fa, l, s.f, slot >= 0 ? symbole.Seitenverhaeltnis(slot) : 0.0);
    if (rechteck)
        *rechteck = treffer;
    if (!s.Sichtbar(treffer.x1, treffer.y2, treffer.x2, treffer.y1, clip))
        return false;
    if (l.py - 0.5 * l.H > z.ScaleHeight())
        return false;

    QImage bild;
    if (slot >= 0)
        bild = symbole.Bild(slot, std::max(RundenInt(2.5 * l.h), 1), fa.Ausrichtung == 0);
    const bool nadel = bild.isNull();

    const double px = l.px;
    const double py = l.py;
    const double h = l.h;
    const double H = l.NadelHoehe();
    const uint32_t farbe = fa.Farbe & 0xFFFFFFu;
    z.SetzeStiftbreite(1);
    z.SetzeFuellung(true);

    // A box placed away from its pin: a thin line from the point to the
    // nearest point of the box, below everything else of the flag.
    if (l.Abgesetzt && !l.Text.isEmpty()) {
        const QRectF k = l.Kasten();
        const double zx = std::clamp(px, k.left(), k.right());
        const double zy = std::clamp(py, k.top(), k.bottom());
        z.SetzeStiftfarbe(kSchwarz);
        z.Linie(px, py, zx, zy);
    }

    if (!nadel) {
        // In place of the pin and below the box, so that the box text stays
        // readable where the two overlap. Bottom edge on the flag point,
        // centred on it; mirrored (already in the picture) for a box on the left.
        const double links = Runden(px - bild.width() / 2.0);
        z.Bild(bild, QRectF(links, py - bild.height(), bild.width(), bild.height()));
    } else {
        z.SetzeStiftfarbe(kNadelgrau);
        z.SetzeFuellfarbe(kNadelgrau);
        const QPoint stiel[] = {P(px, py), P(px - 0.08 * h, py - 0.5 * h), P(px - 0.08 * h, py - h),
                                P(px + 0.08 * h, py - h), P(px + 0.08 * h, py - 0.5 * h)};
        z.Polygon(stiel, 5);
        z.SetzeStiftfarbe(kSchwarz);
        z.SetzeFuellfarbe(farbe);
        FlacheEllipse(z, px, py - h, 0.4 * h);
        FlacheEllipse(z, px, py - 1.1 * h, 0.26666666666666666 * h);
    }

    if (!l.Text.isEmpty()) {
        const QRectF k = l.Kasten();
        z.SetzeStiftfarbe(kSchwarz);
        z.SetzeFuellfarbe(karte.FahneTextFeld() ? farbe : kWeiss);
        z.Rechteck(k.left(), k.top(), k.right(), k.bottom());
        if (!fa.MEMO.isEmpty()) {
            // A grey corner tells that the flag has more to say.
            const double r = k.right();
            const double t = k.top();
            const double e = z.TextHoehe(QStringLiteral("XX")) / 3;
            z.SetzeStiftfarbe(kMemograu);
            z.SetzeFuellfarbe(kMemograu);
            const QPoint ecke[] = {P(r - 1, t + 1), P(r - 1, t + 1 + e), P(r - 1 - e, t + 1)};
            z.Polygon(ecke, 3);
        }
    }

    // A centred box stands on the pin itself: no cloth then (unless the box was moved).
    if (nadel && !(fa.Ausrichtung == 1 && !l.Text.isEmpty() && l.dx == 0 && l.dy == 0)) {
        z.SetzeStiftfarbe(farbe);
        z.SetzeFuellfarbe(farbe);
        const QPoint tuch[] = {P(px - 0.2 * h, py - 1.1 * h), P(px + 0.2 * h, py - 1.1 * h),
                               P(px + 0.4 * h, py - 1.2 * h - H), P(px - 0.4 * h, py - 1.2 * h - H)};
        z.Polygon(tuch, 4);
        z.SetzeStiftfarbe(kSchwarz);
        z.Linie(tuch[0].x(), tuch[0].y(), tuch[3].x(), tuch[3].y());
        z.Linie(tuch[1].x(), tuch[1].y(), tuch[2].x(), tuch[2].y());
    }

    if (!l.Text.isEmpty()) {
        const uint32_t textfarbe = karte.FahnenFont().Color;
        z.CurrentY = py - 1.1 * h - l.H + l.dy;
        for (qsizetype i = 0; i < satz->Ausgabe.size(); ++i) {
            z.CurrentX = (fa.Ausrichtung == 1 ? px - satz->Mitte[static_cast<size_t>(i)] / 2 : px - l.off) + l.dx;
            z.VorlageAusgeben(satz->Ausgabe[i], satz->Vorlagen[static_cast<size_t>(i)].get(), textfarbe);
        }
    }

    if (nadel) {
        z.SetzeStiftfarbe(kSchwarz);
        z.SetzeFuellfarbe(farbe);
        FlacheEllipse(z, px, py - 1.2 * h - H, 0.5333333333333333 * h);
        FlacheEllipse(z, px, py - 1.3 * h - H, 0.32 * h);
    }
    return true;
}

namespace {

// The part of a flag that stays at its point: the pin, with its cloth one
// line high, or the symbol picture.
QRectF Nadelkasten(const FahnenLage& l, double symbolVerhaeltnis)
{
    const double h = l.h;
    double halb = 0.6 * h;
    double oben = l.py - (1.46 * h + l.Zeile);
    if (symbolVerhaeltnis > 0) {
        halb = std::max(halb, 1.25 * symbolVerhaeltnis * h);
        oben = std::min(oben, l.py - 2.5 * h);
    }
    return QRectF(QPointF(l.px - halb, oben), QPointF(l.px + halb, l.py + 1));
}

double Abstand(const QPointF& p, const QRectF& r)
{
    const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
    const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
    return std::hypot(dx, dy);
}

} // namespace

void FahnenPlatzieren(Zeichenflaeche& z, const Skalierung& s, const clsKarte& karte, double zoom,
                      const clsFahnen& fahnen, Symbolspeicher& symbole)
{
    const QRectF rahmen(QPointF(s.fx1, s.fy1), QPointF(s.fx2, s.fy2));
    struct Platz
    {
        int Nr;
        FahnenLage L;
        QRectF Kern; // the pin's stem and cloth, which the own box must not cover either
    };
    std::vector<Platz> plaetze;
    // Two screen pixels between two flags, as between labels.
    Kastenraster raster(QRect(s.fx1, s.fy1, std::max(s.fx2 - s.fx1, 1), std::max(s.fy2 - s.fy1, 1)),
                        2 * std::max(s.co, 1.0));
    for (int i = 1; i <= fahnen.Count(); ++i) {
        const Fahne& fa = fahnen.Item(i);
        fa.KastenDx = 0;
        fa.KastenDy = 0;
        fa.KastenAbgesetzt = false;
        const double px = Runden(s.X(fa.X));
        const double py = Runden(s.Y(fa.Y));
        if (!(px >= rahmen.left() && px < rahmen.right() && py >= rahmen.top() && py < rahmen.bottom()))
            continue;
        const int slot = HatSymbol(fa) ? symbole.SymbolIndex(fa.SYMBOL, fa.Farbe) : -1;
        const FahnenLage l = FahneVermessen(z, s, karte, zoom, fa);
        raster.Belegen(Nadelkasten(l, slot >= 0 ? symbole.Seitenverhaeltnis(slot) : 0.0), i);
        const QRectF kern(QPointF(l.px - 0.2 * l.h, l.py - 1.46 * l.h - l.Zeile), QPointF(l.px + 0.2 * l.h, l.py));
        plaetze.push_back({i, l, kern});
    }

    std::vector<QRectF> orte;
    for (const Platz& p : plaetze) {
        const FahnenLage& l = p.L;
        if (l.Text.isEmpty())
            continue;
        const Fahne& fa = fahnen.Item(p.Nr);
        const QRectF k0 = l.Grundkasten();
        const double W = k0.width();
        const double H = k0.height();
        const double g = kAbstand * l.h;
        const double rechts = l.px + g;
        const double links = l.px - W - g;
        const double mitte = l.px - W / 2;
        const double oberhalb = l.py - 1.5 * l.h - l.Zeile - g - H;
        const double unterhalb = l.py + g;
        // Where the box may stand, the place its alignment gives first.
        orte.clear();
        orte.push_back(k0);
        const auto bei = [&](double x, double y) { orte.push_back(QRectF(x, y, W, H)); };
        const bool linksZuerst = fa.Ausrichtung == 0;
        bei(linksZuerst ? rechts : links, k0.top());
        if (fa.Ausrichtung == 1)
            bei(rechts, k0.top());
        bei(linksZuerst ? links : rechts, unterhalb);
        bei(linksZuerst ? rechts : links, unterhalb);
        bei(mitte, oberhalb);
        bei(mitte, unterhalb);
        const double sx = W / 2 + 2 * g;
        const double sy = H + 2 * g;
        const size_t nahe = orte.size();
        for (int schritt = 1; schritt <= 2; ++schritt) {
            for (const auto& [rx, ry] : {std::pair{0, -1}, std::pair{0, 1}, std::pair{1, 0}, std::pair{-1, 0},
                                         std::pair{1, -1}, std::pair{-1, -1}, std::pair{1, 1}, std::pair{-1, 1}})
                orte.push_back(k0.translated(rx * schritt * sx, ry * schritt * sy));
        }
        const auto imRahmen = [&rahmen](const QRectF& r) {
            return r.left() >= rahmen.left() && r.top() >= rahmen.top() && r.right() + 1 <= rahmen.right()
                   && r.bottom() + 1 <= rahmen.bottom();
        };
        const QRectF* gewaehlt = nullptr;
        // Where the map is crowded with flags (thousands at national zoom)
        // the places further away are taken as well: they are not tried.
        const bool gedraengt = raster.Belegung(k0.adjusted(-2 * sx, -2 * sy, 2 * sx, 2 * sy)) > kGedraengt;
        for (size_t k = 0; k < orte.size() && !gewaehlt; ++k) {
            if (k == nahe && gedraengt)
                break;
            const QRectF& r = orte[k];
            if (imRahmen(r) && (k == 0 || !r.intersects(p.Kern)) && raster.Frei(r, p.Nr))
                gewaehlt = &r;
        }
        QRectF r = gewaehlt ? *gewaehlt : k0;
        if (!gewaehlt) {
            // No free place: its own one, moved into the frame.
            r.moveLeft(std::max(std::min(r.left(), rahmen.right() - 1 - W), rahmen.left()));
            r.moveTop(std::max(std::min(r.top(), rahmen.bottom() - 1 - H), rahmen.top()));
        }
        raster.Belegen(r, p.Nr);
        fa.KastenDx = static_cast<float>((r.left() - k0.left()) / l.h);
        fa.KastenDy = static_cast<float>((r.top() - k0.top()) / l.h);
        fa.KastenAbgesetzt = Abstand(QPointF(l.px, l.py), r) > 1.6 * l.h;
    }
}

Zeichenergebnis FahneZeichnen(Zeichenflaeche& z, const Zielgeraet& geraet, const clsDokument& dok,
                              const clsKarte& karte, double zoom, int fahne, Symbolspeicher& symbole, int paperx,
                              int papery, double t)
{
    Zeichenergebnis ergebnis;
    const clsFahnen& fahnen = dok.Fahnen();
    if (fahne < 0 || fahne > fahnen.Count())
        return ergebnis;
    SymbolordnerSetzen(symbole, dok);
    const Skalierung s = Skalieren(geraet, dok, karte, zoom, paperx, papery, t);
    if (fahne == 0) {
        HilfsfahneZeichnen(z, s, Clipbereich(s, geraet), karte, zoom, Hilfsfahne(dok, ergebnis), symbole);
        return ergebnis;
    }
    std::optional<Fahnenrechteck> r;
    FahneZeichnen(z, s, Clipbereich(s, geraet), karte, zoom, fahnen.Item(fahne), symbole, &r);
    if (r)
        ergebnis.Fahnen.push_back({fahne, *r});
    return ergebnis;
}

int FahneFinden(Zeichenflaeche& schatten, const clsDokument& dok, const clsKarte& karte, double zoom, double x,
                double y, QString& text, Symbolspeicher& symbole, const Zielgeraet& geraet)
{
    const Skalierung s = Skalieren(geraet, dok, karte, zoom);
    if (!(x >= s.fx1 && x < s.fx2 && y >= s.fy1 && y < s.fy2))
        return 0;
    const int px = static_cast<int>(std::floor(x));
    const int py = static_cast<int>(std::floor(y));
    if (px < 0 || py < 0 || px >= schatten.ScaleWidth() || py >= schatten.ScaleHeight())
        return 0;
    SymbolordnerSetzen(symbole, dok);
    const QRect clip = Clipbereich(s, geraet);
    const clsFahnen& fahnen = dok.Fahnen();
    const clsGrundkarte& grund = dok.App().Grundkarte();
    std::vector<QPoint> punkte;

    int treffer = 0;
    // The last flag is painted on top: it is asked first.
    for (int i = fahnen.Count(); i >= 1 && treffer == 0; --i) {
        const Fahne& fa = fahnen.Item(i);
        std::function<void()> malen;
        if (karte.FahnenAnzeigen()) {
            Fahnenrechteck r = Trefferrechteck(fa);
            if (NieGezeichnet(fa)) {
                const int slot = HatSymbol(fa) ? symbole.SymbolIndex(fa.SYMBOL, fa.Farbe) : -1;
                r = TrefferrechteckMessen(fa, FahneVermessen(schatten, s, karte, zoom, fa), s.f,
                                          slot >= 0 ? symbole.Seitenverhaeltnis(slot) : 0.0);
            }
            if (!ImTrefferrechteck(s, r, x, y))
                continue;
            malen = [&] { FahneZeichnen(schatten, s, clip, karte, zoom, fa, symbole); };
        } else {
            // Hidden flags are found by their postal-code area.
            const int16_t idx = grund.PLZIndex(fa.karteidx, fa.PLZ);
            if (idx <= 0 || dok.Gebiete().Gebgruppe(fa.PLZ, fa.karteidx) <= 0)
                continue;
            const Flaeche& fl = grund.Flaechen[static_cast<size_t>(idx)];
            if (!(x >= s.X(fl.Gx1) && x <= s.X(fl.Gx2) && y >= s.Y(fl.Gy2) && y <= s.Y(fl.Gy1)))
                continue;
            const size_t n = std::min(static_cast<size_t>(std::max<int16_t>(fl.AnzPunkte, 0)), fl.Punkte.size());
            punkte.resize(n);
            for (size_t k = 0; k < n; ++k)
                punkte[k] = s.Punkt(fl.Punkte[k].x, fl.Punkte[k].y);
            malen = [&] {
                schatten.SetzeFuellung(true);
                schatten.SetzeFuellfarbe(kSchwarz);
                schatten.SetzeStiftfarbe(kSchwarz);
                schatten.SetzeStiftbreite(1);
                schatten.Polygon(punkte.data(), static_cast<int>(punkte.size()));
            };
        }
        if (Bemalt(schatten, px, py, malen))
            treffer = i;
    }
    schatten.KeinClipping();
    if (treffer > 0)
        text = fahnen.Item(treffer).Bezeichnung;
    return treffer;
}

int FahneFinden(QImage& schatten, const clsDokument& dok, const clsKarte& karte, double zoom, double x, double y,
                QString& text, Symbolspeicher& symbole)
{
    if (schatten.isNull())
        return 0;
    QtZeichenflaeche z(schatten, false);
    return FahneFinden(z, dok, karte, zoom, x, y, text, symbole);
}

QPoint FahnenXY(const clsDokument& dok, const clsKarte& karte, int fahne, double zoom, const Zielgeraet& geraet)
{
    const Fahne& fa = dok.Fahnen().Item(fahne);
    return Skalieren(geraet, dok, karte, zoom).Punkt(fa.X, fa.Y);
}

void FahneAusrichten(clsDokument& dok, const clsKarte& karte, int fahneNr, double x, double y, double zoom,
                     const Zielgeraet& geraet)
{
    clsFahnen& fahnen = Modellzugang(dok).Fahnen();
    if (fahneNr < 1 || fahneNr > fahnen.Count())
        return;
    const QPoint p = Skalieren(geraet, dok, karte, zoom).Kartenpunkt(x, y);
    Fahne& fa = fahnen.Item(fahneNr);
    fa.X = static_cast<int16_t>(std::clamp(p.x(), -32768, 32767));
    fa.Y = static_cast<int16_t>(std::clamp(p.y(), -32768, 32767));
    Aenderung was(QCoreApplication::translate("clsVerlauf", "Fahnen"), Aenderungsart::Fahne);
    was.Fahnen = {fahneNr};
    dok.Bearbeitet(was);
}

ZeichenHaken FahnenHaken(const clsOptions& optionen)
{
    auto eigener = std::make_shared<Symbolspeicher>();
    ZeichenHaken haken = FahnenHaken(optionen, *eigener);
    // Each step holds the cache, so it lives as long as any copy of them.
    auto halten = [eigener](auto schritt) {
        return [eigener, schritt](auto&&... argumente) { schritt(std::forward<decltype(argumente)>(argumente)...); };
    };
    haken.Fahnen = halten(haken.Fahnen);
    haken.FahnenKaesten = halten(haken.FahnenKaesten);
    haken.Messpunkt = halten(haken.Messpunkt);
    haken.Suche = halten(haken.Suche);
    haken.Symbol = halten(haken.Symbol);
    return haken;
}

ZeichenHaken& FahnenHaken(Programmumgebung& app)
{
    std::shared_ptr<ZeichenHaken>& haken = app.Zeichenhaken();
    if (!haken)
        haken = std::make_shared<ZeichenHaken>(FahnenHaken(app.Options()));
    return *haken;
}

ZeichenHaken FahnenHaken(const clsOptions& optionen, Symbolspeicher& symbole)
{
    ZeichenHaken haken;
    const clsOptions* o = &optionen;
    Symbolspeicher* sp = &symbole;
    haken.Fahnen = [o, sp](Zeichenflaeche& z, const Skalierung& s, const QRect& clip, const clsDokument& dok,
                           const clsKarte& karte, double zoom, Zeichenergebnis& ergebnis) {
        sp->SetOrdner(o->Symbolverzeichnis());
        const clsFahnen& fahnen = dok.Fahnen();
        if (ergebnis.FahnenPlatziert != &karte)
            FahnenPlatzieren(z, s, karte, zoom, fahnen, *sp);
        std::optional<Fahnenrechteck> r;
        for (int i = 1; i <= fahnen.Count(); ++i) {
            r.reset();
            FahneZeichnen(z, s, clip, karte, zoom, fahnen.Item(i), *sp, &r);
            if (r)
                ergebnis.Fahnen.push_back({i, *r});
            if (i % 1000 == 0)
                z.Auffrischen();
        }
    };
    haken.FahnenKaesten = [o, sp](Zeichenflaeche& z, const Skalierung& s, const QRect& clip, const clsDokument& dok,
                                  const clsKarte& karte, double zoom, std::vector<QRectF>& kaesten) {
        sp->SetOrdner(o->Symbolverzeichnis());
        const clsFahnen& fahnen = dok.Fahnen();
        FahnenPlatzieren(z, s, karte, zoom, fahnen, *sp);
        for (int i = 1; i <= fahnen.Count(); ++i) {
            const Fahne& fa = fahnen.Item(i);
            if (fa.KastenDy <= 1 && Runden(s.Y(fa.Y)) + 1 < clip.top())
                continue;
            const int slot = HatSymbol(fa) ? sp->SymbolIndex(fa.SYMBOL, fa.Farbe) : -1;
            const FahnenLage l = FahneVermessen(z, s, karte, zoom, fa);
            // What the flag covers, in pixels: pin or symbol, and the box
            // where it was placed; a box away from its pin counts apart
            // from it, so that labels may stand in between.
            const double h = l.h;
            double links = l.px - 1.25 * h;
            double rechts = l.px + 1.25 * h;
            double oben = l.py - (l.NadelHoehe() + 1.46 * h);
            if (slot >= 0) {
                const double halb = 1.25 * sp->Seitenverhaeltnis(slot) * h;
                links = std::min(links, l.px - halb);
                rechts = std::max(rechts, l.px + halb);
                oben = std::min(oben, l.py - 2.5 * h);
            }
            QRectF r(QPointF(links, oben), QPointF(rechts + 1, l.py + 1));
            const QRectF k = l.Kasten().adjusted(0, 0, 1, 1);
            if (!k.isEmpty()) {
                if (l.Abgesetzt) {
                    if (k.intersects(QRectF(clip)))
                        kaesten.push_back(k);
                } else {
                    r = r.united(k);
                }
            }
            if (r.intersects(QRectF(clip)))
                kaesten.push_back(r);
        }
    };
    haken.Messpunkt = [o, sp](Zeichenflaeche& z, const Skalierung& s, const QRect& clip, const clsDokument& dok,
                              const clsKarte& karte, double zoom, Zeichenergebnis& ergebnis) {
        sp->SetOrdner(o->Symbolverzeichnis());
        // The scratch record carries the marker, as the search marks do.
        Fahne& fa = Hilfsfahne(dok, ergebnis);
        fa.X = dok.EntfPx();
        fa.Y = dok.EntfPy();
        fa.SYMBOL = QLatin1String(kMesspunktSymbol);
        fa.Farbe = kMesspunktFarbe;
        fa.Bezeichnung.clear();
        fa.MEMO.clear();
        fa.Ausrichtung = 2;
        fa.Umkreis = 0;
        HilfsfahneZeichnen(z, s, clip, karte, zoom, fa, *sp);
    };
    haken.Suche = [o, sp](Zeichenflaeche& z, const Skalierung& s, const QRect& clip, const clsDokument& dok,
                          const clsKarte& karte, double zoom, Zeichenergebnis& ergebnis) {
        sp->SetOrdner(o->Symbolverzeichnis());
        // Each hit is drawn as a red flag through the scratch record, from
        // north to south; a hit on the shown distance marker stays hidden
        // under the marker.
        const bool textanzeige = dok.Suche().Textanzeige && !dok.Suche().FaehnchenText;
        for (const Suchtreffer& t : SuchtrefferZumMarkieren(dok, AktiveSuche(dok))) {
            if (dok.EntfAnzeigen() && t.X == dok.EntfPx() && t.Y == dok.EntfPy())
                continue;
            Fahne& fa = Hilfsfahne(dok, ergebnis);
            fa.PLZ = t.PLZ;
            fa.karteidx = static_cast<int16_t>(t.Landindex);
            fa.X = t.X;
            fa.Y = t.Y;
            fa.Ausrichtung = 2;
            fa.SYMBOL = dok.Suche().Fahne;
            fa.Farbe = kSuchfarbe;
            fa.Bezeichnung = textanzeige && t.Typ != Suchtreffer::Art::Fahne ? t.Text : QString();
            fa.MEMO.clear();
            fa.Umkreis = 0;
            HilfsfahneZeichnen(z, s, clip, karte, zoom, fa, *sp);
        }
    };
    haken.Symbol = [o, sp](Zeichenflaeche& z, const QString& symbol, uint32_t farbe, double x, double oben,
                           double hoehe) {
        sp->SetOrdner(o->Symbolverzeichnis());
        const int slot = sp->SymbolIndex(symbol, farbe);
        const QImage bild = slot >= 0 ? sp->Bild(slot, std::max(RundenInt(hoehe), 1)) : QImage();
        if (bild.isNull()) {
            // Without its picture the entry still shows its colour.
            const double a = hoehe / 4;
            z.SetzeFuellung(true);
            z.SetzeStiftfarbe(kSchwarz);
            z.SetzeFuellfarbe(farbe & 0xFFFFFFu);
            z.Rechteck(x - a, oben + hoehe / 2 - a, x + a, oben + hoehe / 2 + a);
            return;
        }
        z.Bild(bild, QRectF(Runden(x - bild.width() / 2.0), Runden(oben), bild.width(), bild.height()));
    };
    return haken;
}
