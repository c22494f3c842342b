#include "territories/Ebenenausgleich.h"

#include "document/clsDokument.h"
#include "territories/Ausgleich.h"
#include "territories/Ebenen.h"
#include "territories/Flaechengraph.h"

#include <QCoreApplication>
#include <algorithm>
#include <tuple>

namespace {

void LueckenVereinen(Kennzahlluecken& ziel, const Kennzahlluecken& dazu)
{
    auto vereinen = [](std::vector<int>& a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        std::sort(a.begin(), a.end());
        a.erase(std::unique(a.begin(), a.end()), a.end());
    };
    vereinen(ziel.Laender, dazu.Laender);
    vereinen(ziel.Gebiete, dazu.Gebiete);
    if (ziel.Meldung.isEmpty())
        ziel.Meldung = dazu.Meldung;
    else if (!dazu.Meldung.isEmpty() && !ziel.Meldung.contains(dazu.Meldung))
        ziel.Meldung += QLatin1Char(' ') + dazu.Meldung;
}

// Takes the rows of the territories that took part in `teil`, its codes
// and counts into `r`.
void Hinzunehmen(Ausgleichsergebnis& r, const Ausgleichsergebnis& teil, bool erstes)
{
    if (erstes) {
        r.Zeilen = teil.Zeilen;
    } else {
        for (const Ausgleichszeile& z : teil.Zeilen) {
            if (!z.Beteiligt)
                continue;
            const auto it = std::find_if(r.Zeilen.begin(), r.Zeilen.end(),
                                         [&](const Ausgleichszeile& bisher) { return bisher.Nr == z.Nr; });
            if (it != r.Zeilen.end())
                *it = z;
            else
                r.Zeilen.push_back(z);
        }
    }
    r.Wechsel.insert(r.Wechsel.end(), teil.Wechsel.begin(), teil.Wechsel.end());
    r.Beteiligte += teil.Beteiligte;
    r.InnerhalbToleranz += teil.InnerhalbToleranz;
    r.BewegterWert += teil.BewegterWert;
    r.GrenzeVorher += teil.GrenzeVorher;
    r.GrenzeNachher += teil.GrenzeNachher;
    LueckenVereinen(r.OhneKennzahlen, teil.OhneKennzahlen);
    r.Hinweise << teil.Hinweise;
}

} // namespace

Ausgleichsergebnis GebieteInEinheitenAusgleichenBerechnen(const clsDokument& dok,
                                                          const Ausgleichseinstellungen& einstellungen, int ebene,
                                                          const std::vector<int>& gebiete,
                                                          const Ausgleichsfortschritt& fortschritt,
                                                          clsFlaechengraph* graph, bool ohneKennzahlenEinbeziehen)
{
    const clsEbenen& ebenen = dok.Ebenen();
    const Ebene* stufe = ebenen.EbeneVon(ebene);
    if (!stufe)
        return GebieteAusgleichenBerechnen(dok, einstellungen, gebiete, fortschritt, graph, ohneKennzahlenEinbeziehen);

    // The territories of every unit, as far as chosen.
    std::vector<std::pair<const Ebeneneinheit*, std::vector<int>>> gruppen;
    for (const Ebeneneinheit& einheit : stufe->Einheiten) {
        std::vector<int> unter = ebenen.GebieteUnter(ebene, einheit.Nr);
        if (!gebiete.empty())
            std::erase_if(unter,
                          [&](int nr) { return std::find(gebiete.begin(), gebiete.end(), nr) == gebiete.end(); });
        if (!unter.empty())
            gruppen.emplace_back(&einheit, std::move(unter));
    }

    clsFlaechengraph eigener;
    clsFlaechengraph& gr = graph ? *graph : eigener;
    Ausgleichsergebnis r;
    r.Toleranz = einstellungen.Toleranz;
    r.OhneKennzahlenEinbezogen = ohneKennzahlenEinbeziehen;
    QStringList stehenGeblieben;
    bool erstes = true;
    for (size_t i = 0; i < gruppen.size(); ++i) {
        const auto& [einheit, unter] = gruppen[i];
        Ausgleichsfortschritt teil;
        teil.Abbrechen = fortschritt.Abbrechen;
        if (fortschritt.Melden) {
            const size_t anzahl = gruppen.size();
            teil.Melden = [&fortschritt, i, anzahl](int promille) {
                fortschritt.Melden(static_cast<int>((i * 1000 + static_cast<size_t>(promille)) / anzahl));
            };
        }
        const Ausgleichsergebnis t = GebieteAusgleichenBerechnen(dok, einstellungen, unter, teil, &gr,
                                                                 ohneKennzahlenEinbeziehen);
        r.Kriterium = t.Kriterium;
        if (t.Abgebrochen) {
            r.Abgebrochen = true;
            r.Wechsel.clear();
            return r;
        }
        if (!t.Fehler.isEmpty()) {
            stehenGeblieben << QCoreApplication::translate("Ausgleich", "%1 \"%2\" bleibt, wie es ist: %3")
                                   .arg(stufe->Name, einheit->Name, t.Fehler);
            continue;
        }
        Hinzunehmen(r, t, erstes);
        erstes = false;
    }
    if (erstes) {
        r.Fehler = QCoreApplication::translate("Ausgleich",
                                               "Keine Einheit von \"%1\" hat zwei Gebiete zum Ausgleichen.")
                       .arg(stufe->Name);
        if (!stehenGeblieben.isEmpty())
            r.Fehler += QLatin1Char(' ') + stehenGeblieben.first();
        return r;
    }
    std::sort(r.Wechsel.begin(), r.Wechsel.end(), [](const Ausgleichswechsel& a, const Ausgleichswechsel& b) {
        return std::tie(a.Land, a.PLZ) < std::tie(b.Land, b.PLZ);
    });
    double summe = 0;
    for (const Ausgleichszeile& z : r.Zeilen) {
        if (z.Beteiligt)
            summe += z.Vorher;
    }
    r.Mittel = r.Beteiligte > 0 ? summe / r.Beteiligte : 0;
    r.Hinweise.prepend(
        QCoreApplication::translate("Ausgleich", "Ausgeglichen innerhalb jeder Einheit von: %1").arg(stufe->Name));
    r.Hinweise << stehenGeblieben;
    return r;
}
