#include "Deutschland.h"

#include "Quellen.h"
#include "core/Zahlen.h"

#include <QRegularExpression>
#include <algorithm>

namespace basemap {

void GebietAbschliessen(Gebiet& g)
{
    g.Umriss = RingeVerbinden(g.Ringe);
    g.Bezug = g.Ringe.empty() ? GPunkt{} : Bezugspunkt(g.Ringe, g.Umriss);
}

std::vector<Ring> DeutscheKarte::Ringe(const Eintrag& e) const
{
    std::vector<Ring> ringe;
    for (const auto& teil : e.Teile) {
        for (const auto& bogenListe : teil) {
            Ring r;
            for (int b : bogenListe) {
                const bool rueckwaerts = b < 0;
                const std::vector<GPunkt>& bogen = Boegen[static_cast<size_t>(rueckwaerts ? ~b : b)];
                const size_t n = bogen.size();
                for (size_t k = 0; k < n; ++k)
                    r.push_back(bogen[rueckwaerts ? n - 1 - k : k]);
            }
            DoppelteEntfernen(r);
            if (r.size() >= 3)
                ringe.push_back(std::move(r));
        }
    }
    return ringe;
}

std::vector<int> DeutscheKarte::Aussenboegen() const
{
    std::vector<int> aussen;
    for (size_t i = 0; i < Boegen.size(); ++i) {
        if (BogenNutzung[i] == 1 && Boegen[i].size() >= 2)
            aussen.push_back(static_cast<int>(i));
    }
    return aussen;
}

QString NameAusNotiz(const QString& notiz)
{
    QString rest = notiz.trimmed();
    static const QRegularExpression plzVorne(QStringLiteral("^\\d{5}\\s+"));
    rest.remove(plzVorne);
    rest.remove(QStringLiteral(" u.a."));
    rest = rest.trimmed();
    if (rest.size() <= 20)
        return rest;
    const QStringList teile = rest.split(QStringLiteral(", "));
    QString name = teile.front();
    for (qsizetype i = 1; i < teile.size(); ++i) {
        const QString laenger = name + QStringLiteral(", ") + teile[i];
        if (laenger.size() > 20)
            break;
        name = laenger;
    }
    return name.left(20).trimmed();
}

bool DeutschlandLesen(const QString& datei, const Projektion& projektion,
                      const std::map<QString, QString>& ersatzNamen, DeutscheKarte& karte, QString& fehler)
{
    TopoJson topo;
    if (!TopoJsonLesen(datei, topo, fehler))
        return false;
    if (topo.Objekte.size() != 1) {
        fehler = datei + QStringLiteral(": genau ein Objekt erwartet");
        return false;
    }

    karte.Boegen.clear();
    karte.Boegen.reserve(topo.Boegen.size());
    for (const LonLatRing& bogen : topo.Boegen) {
        std::vector<GPunkt> b;
        b.reserve(bogen.size());
        for (const auto& [lon, lat] : bogen) {
            const Punkt p = projektion.Karte(lon, lat);
            const GPunkt g{RundenInt(p.x), RundenInt(p.y)};
            if (!b.empty() && b.back() == g)
                continue;
            // A spike that rounding squeezed to zero width (a, b, a) is dropped;
            // both areas along the arc lose it alike.
            if (b.size() >= 2 && b[b.size() - 2] == g) {
                b.pop_back();
                continue;
            }
            b.push_back(g);
        }
        karte.Boegen.push_back(std::move(b));
    }
    karte.BogenNutzung.assign(karte.Boegen.size(), 0);

    karte.Eintraege.clear();
    for (const TopoGeometrie& g : topo.Objekte.begin()->second) {
        DeutscheKarte::Eintrag e;
        e.PLZ = g.Eigenschaften.value(QLatin1String("plz")).toString().trimmed();
        const QString notiz = g.Eigenschaften.value(QLatin1String("note")).toString();
        e.Name = notiz.isEmpty() ? QString() : NameAusNotiz(notiz);
        if (e.Name.isEmpty()) {
            const auto it = ersatzNamen.find(e.PLZ);
            if (it != ersatzNamen.end())
                e.Name = it->second.left(20);
        }
        e.Teile = g.Teile;
        for (const auto& teil : e.Teile) {
            for (const auto& ring : teil) {
                for (int b : ring)
                    ++karte.BogenNutzung[static_cast<size_t>(b < 0 ? ~b : b)];
            }
        }
        if (e.PLZ.size() != 5 || e.Teile.empty()) {
            fehler = datei + QStringLiteral(": ungültige Fläche \"%1\"").arg(e.PLZ);
            return false;
        }
        karte.Eintraege.push_back(std::move(e));
    }
    std::stable_sort(karte.Eintraege.begin(), karte.Eintraege.end(),
                     [](const auto& a, const auto& b) { return a.PLZ < b.PLZ; });
    return true;
}

std::vector<Gebiet> DeutscheGebiete(const DeutscheKarte& karte)
{
    std::vector<Gebiet> gebiete;
    gebiete.reserve(karte.Eintraege.size());
    for (const DeutscheKarte::Eintrag& e : karte.Eintraege) {
        Gebiet g;
        g.PLZ = e.PLZ;
        g.Name = e.Name;
        g.Land = kDeutschland;
        g.Ringe = karte.Ringe(e);
        GebietAbschliessen(g);
        gebiete.push_back(std::move(g));
    }
    return gebiete;
}

} // namespace basemap
