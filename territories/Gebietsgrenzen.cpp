// Territory outlines: every polygon edge of an assigned area becomes a key
// (both end points, smaller point first, and the territory number); after
// sorting, an edge met twice within one territory is shared by two of its
// areas and cancels. What stays is the outline.

#include "map/Grundkarte.h"
#include "territories/clsGebiete.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("clsGebiete", text);
}

// One edge: the four coordinates packed so that the integer order is the
// order of (x1, y1, x2, y2) as signed numbers, then the territory.
struct Kante
{
    uint64_t punkte;
    int32_t gebiet;

    friend bool operator==(const Kante&, const Kante&) = default;
    friend bool operator<(const Kante& a, const Kante& b)
    {
        return a.punkte != b.punkte ? a.punkte < b.punkte : a.gebiet < b.gebiet;
    }
};

uint64_t Teil(int16_t v)
{
    return static_cast<uint16_t>(static_cast<int32_t>(v) + 32768);
}

int16_t Koordinate(uint64_t teil)
{
    return static_cast<int16_t>(static_cast<int32_t>(teil & 0xFFFF) - 32768);
}

Kante KanteBilden(KartenPunkt a, KartenPunkt b, int gebiet)
{
    // The smaller point first makes the key independent of the direction
    // in which the polygon runs.
    if (b.x < a.x || (b.x == a.x && b.y < a.y))
        std::swap(a, b);
    return {Teil(a.x) << 48 | Teil(a.y) << 32 | Teil(b.x) << 16 | Teil(b.y), gebiet};
}

Grenzsegment Segment(const Kante& k)
{
    return {Koordinate(k.punkte >> 48), Koordinate(k.punkte >> 32), Koordinate(k.punkte >> 16), Koordinate(k.punkte)};
}

} // namespace

void clsGebiete::GrenzenBilden()
{
    GrenzenBerechnen(-1, Gebietsgrenzen, true);
}

void clsGebiete::GrenzenBildenGebiet(int position)
{
    // Only an existing real territory has an outline; number 0 never
    // contributes edges.
    const int nr = position >= 1 && position <= Count() ? Item(position)->Nr : 0;
    if (nr <= 0) {
        Gebietsumriss.assign(1, Grenzsegment{});
        return;
    }
    GrenzenBerechnen(nr, Gebietsumriss, false);
}

void clsGebiete::GrenzenBerechnen(int nr, std::vector<Grenzsegment>& ziel, bool fortschritt) const
{
    auto melden = [&](const QString& text, double prozent) {
        if (fortschritt && m_umgebung.GrenzenFortschritt)
            m_umgebung.GrenzenFortschritt(text, prozent);
    };

    double prozent = 0;
    melden(tr("Grenzen neu berechnen..."), 0);

    std::vector<Kante> kanten;
    const clsGrundkarte* karte = m_umgebung.Karte;
    const int anzahl = karte ? karte->AnzahlFlaechen() : 0;
    if (anzahl > 0)
        kanten.reserve(static_cast<size_t>(anzahl) * 16);
    for (int i = 1; i <= anzahl; ++i) {
        const Flaeche& f = karte->Flaechen[static_cast<size_t>(i)];
        const int gebiet = Gebgruppe(f.PLZNummer(), f.Landindex);
        if (gebiet > 0 && (nr < 0 || gebiet == nr)) {
            // The outline is closed implicitly: the last point joins the first.
            const size_t n = std::min(static_cast<size_t>(std::max<int16_t>(f.AnzPunkte, 0)), f.Punkte.size());
            for (size_t k = 0; k < n; ++k)
                kanten.push_back(KanteBilden(f.Punkte[k], f.Punkte[k + 1 < n ? k + 1 : 0], gebiet));
        }
        if (static_cast<double>(i) / anzahl * 100 > prozent) {
            prozent += 5;
            melden(tr("Grenzen einlesen..."), prozent);
        }
    }

    melden(tr("Grenzen berechnen..."), prozent);
    std::sort(kanten.begin(), kanten.end());

    melden(tr("Grenzen schreiben..."), 0);
    ziel.assign(1, Grenzsegment{});
    prozent = 0;
    const size_t n = kanten.size();
    size_t i = 0;
    while (i < n) {
        // A pair of equal keys is an edge between two areas of one territory.
        if (i + 1 < n && kanten[i] == kanten[i + 1]) {
            i += 2;
            continue;
        }
        ziel.push_back(Segment(kanten[i]));
        ++i;
        if (static_cast<double>(i) / n * 100 > prozent) {
            prozent += 5;
            melden(tr("Grenzen schreiben..."), prozent);
        }
    }
}
