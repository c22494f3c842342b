#include "core/Polpunkt.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

namespace {

double StreckenAbstand2(double x, double y, const Randkante& k)
{
    double px = k.x1;
    double py = k.y1;
    double dx = k.x2 - px;
    double dy = k.y2 - py;
    if (dx != 0 || dy != 0) {
        const double t = ((x - px) * dx + (y - py) * dy) / (dx * dx + dy * dy);
        if (t > 1) {
            px = k.x2;
            py = k.y2;
        } else if (t > 0) {
            px += dx * t;
            py += dy * t;
        }
    }
    dx = x - px;
    dy = y - py;
    return dx * dx + dy * dy;
}

struct Polzelle
{
    double x = 0; // centre
    double y = 0;
    double h = 0;     // half the side
    double d = 0;     // distance of the centre to the border, signed
    double Beste = 0; // the largest distance a point of the cell can have
};

Polzelle ZelleBilden(const std::vector<Randkante>& rand, double x, double y, double h)
{
    const double d = RandAbstand(rand, x, y);
    return {x, y, h, d, d + h * std::sqrt(2.0)};
}

} // namespace

double RandAbstand(const std::vector<Randkante>& rand, double x, double y)
{
    bool innen = false;
    double min2 = std::numeric_limits<double>::infinity();
    for (const Randkante& k : rand) {
        if ((k.y1 > y) != (k.y2 > y) && x < (k.x2 - k.x1) * (y - k.y1) / (k.y2 - k.y1) + k.x1)
            innen = !innen;
        min2 = std::min(min2, StreckenAbstand2(x, y, k));
    }
    const double d = std::sqrt(min2);
    return innen ? d : -d;
}

Polpunkt UnzugaenglichsterPunkt(const std::vector<Randkante>& rand, double genauigkeit)
{
    Polpunkt p;
    if (rand.empty())
        return p;
    double x1 = rand.front().x1;
    double y1 = rand.front().y1;
    double x2 = x1;
    double y2 = y1;
    for (const Randkante& k : rand) {
        x1 = std::min({x1, k.x1, k.x2});
        y1 = std::min({y1, k.y1, k.y2});
        x2 = std::max({x2, k.x1, k.x2});
        y2 = std::max({y2, k.y1, k.y2});
    }
    const double breite = x2 - x1;
    const double hoehe = y2 - y1;
    const double seite = std::min(breite, hoehe);
    p.Gefunden = true;
    if (!(seite > 0)) {
        // No inside: a line or a point.
        p.x = x1 + breite / 2;
        p.y = y1 + hoehe / 2;
        p.Abstand = RandAbstand(rand, p.x, p.y);
        return p;
    }
    genauigkeit = std::max(genauigkeit, seite * 1e-6);

    const auto kleiner = [](const Polzelle& a, const Polzelle& b) { return a.Beste < b.Beste; };
    std::priority_queue<Polzelle, std::vector<Polzelle>, decltype(kleiner)> offen(kleiner);
    const double h = seite / 2;
    for (double x = x1; x < x2; x += seite) {
        for (double y = y1; y < y2; y += seite)
            offen.push(ZelleBilden(rand, x + h, y + h, h));
    }
    // The centre of the box is the first guess: where it is inside and far
    // enough from the border, the refinement only has to confirm it.
    Polzelle beste = ZelleBilden(rand, x1 + breite / 2, y1 + hoehe / 2, 0);
    // A bound on the work for outlines far from any shape a map holds.
    constexpr int kHoechstens = 200000;
    for (int n = 0; !offen.empty() && n < kHoechstens; ++n) {
        const Polzelle z = offen.top();
        offen.pop();
        if (z.d > beste.d)
            beste = z;
        if (z.Beste - beste.d <= genauigkeit)
            continue;
        const double k = z.h / 2;
        offen.push(ZelleBilden(rand, z.x - k, z.y - k, k));
        offen.push(ZelleBilden(rand, z.x + k, z.y - k, k));
        offen.push(ZelleBilden(rand, z.x - k, z.y + k, k));
        offen.push(ZelleBilden(rand, z.x + k, z.y + k, k));
    }
    p.x = beste.x;
    p.y = beste.y;
    p.Abstand = beste.d;
    return p;
}
