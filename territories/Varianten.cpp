/*
 * Keeps a document's plan variants as a vector of named entries, numbered from 1, with m_aktuell
 * naming the current one. The current entry's plan slot stays empty because its plan is the
 * document's live plan. Wechseln moves the caller's live plan into the old current slot and hands
 * back the target's stored plan, so the caller must take the live plan out first and make the
 * returned one live afterwards. Names are compared through VariantenSchluessel, which makes
 * Finden, NameFrei and every setter agree on what counts as a duplicate. Gebietsplan copies a live
 * plan out of clsGebiete and clsEbenen, or builds an empty assignment table.
 */
#include "territories/Varianten.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

namespace {

// The comparison key for names: " Nord" and "nord" give the same key, and a name of blanks only
// gives an empty key.
QString VariantenSchluessel(const QString& name)
{
    return name.trimmed().toCaseFolded();
}

} // namespace

Gebietsplan Gebietsplan::Aus(const clsGebiete& gebiete, const clsEbenen& ebenen)
{
    Gebietsplan plan;
    plan.Gebiete = gebiete.GebieteKopie();
    plan.Bereiche = gebiete.BereicheKopie();
    plan.Tabelle = gebiete.Zuordnungstabelle();
    plan.Zeilen = gebiete.LaenderZeilen();
    plan.Ebenen = ebenen;
    return plan;
}

Gebietsplan Gebietsplan::Leer(int zeilen)
{
    Gebietsplan plan;
    plan.Zeilen = std::max(zeilen, 0);
    // Negative row counts are clamped to 0. Every code starts at 0, meaning no territory. For
    // example, 3 rows give 300000 entries, and Gebiet(2, 5) reads entry 200005.
    plan.Tabelle.assign(static_cast<size_t>(plan.Zeilen) * 100000, 0);
    return plan;
}

const clsGebiet* Gebietsplan::GebietNr(int nr) const
{
    for (const clsGebiet& g : Gebiete) {
        if (g.Nr() == nr)
            return &g;
    }
    return nullptr;
}

bool operator==(const clsGebiet& a, const clsGebiet& b)
{
    return a.Nr() == b.Nr() && a.Text() == b.Text() && a.Color() == b.Color() && a.X() == b.X() && a.Y() == b.Y()
           && a.URL() == b.URL();
}

bool operator==(const clsGebGruppe& a, const clsGebGruppe& b)
{
    return a.Von == b.Von && a.Bis == b.Bis && a.Gruppe == b.Gruppe && a.karteidx == b.karteidx;
}

bool operator==(const Gebietsplan& a, const Gebietsplan& b)
{
    // Grenzen is not compared, so two plans are equal whether or not outlines are kept with them.
    return a.Zeilen == b.Zeilen && a.Gebiete == b.Gebiete && a.Bereiche == b.Bereiche && a.Tabelle == b.Tabelle
           && a.Ebenen == b.Ebenen;
}

QString clsVarianten::StandardName()
{
    return QCoreApplication::translate("Varianten", "Aktuell");
}

QString clsVarianten::Name(int nr) const
{
    if (nr < 1 || nr > Anzahl())
        return {};
    return m_varianten[static_cast<size_t>(nr - 1)].Name;
}

int clsVarianten::Finden(const QString& name) const
{
    const QString schluessel = VariantenSchluessel(name);
    // An empty key never matches, so a blank name is never found.
    if (schluessel.isEmpty())
        return 0;
    for (size_t i = 0; i < m_varianten.size(); ++i) {
        if (VariantenSchluessel(m_varianten[i].Name) == schluessel)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

const Gebietsplan* clsVarianten::Plan(int nr) const
{
    if (nr < 1 || nr > Anzahl() || nr == m_aktuell)
        return nullptr;
    return &m_varianten[static_cast<size_t>(nr - 1)].Plan;
}

bool clsVarianten::NameFrei(const QString& name, int nr) const
{
    if (name.trimmed().isEmpty())
        return false;
    const int vorhanden = Finden(name);
    // Passing nr lets a variant keep its own name or change only its case, because finding itself
    // still counts as free. With nr 0, any match means the name is taken.
    return vorhanden == 0 || vorhanden == nr;
}

void clsVarianten::Leeren()
{
    m_varianten.clear();
    m_varianten.push_back(Variante{StandardName(), {}});
    m_aktuell = 1;
}

int clsVarianten::Anhaengen(const QString& name, Gebietsplan plan)
{
    if (!NameFrei(name))
        return 0;
    // The name is stored trimmed, so it is exactly the form NameFrei checked. An appended variant
    // is never the current one.
    m_varianten.push_back(Variante{name.trimmed(), std::move(plan)});
    return Anzahl();
}

bool clsVarianten::Umbenennen(int nr, const QString& name)
{
    if (nr < 1 || nr > Anzahl() || !NameFrei(name, nr))
        return false;
    m_varianten[static_cast<size_t>(nr - 1)].Name = name.trimmed();
    return true;
}

bool clsVarianten::Entfernen(int nr)
{
    if (nr < 1 || nr > Anzahl() || nr == m_aktuell)
        return false;
    m_varianten.erase(m_varianten.begin() + (nr - 1));
    // Later variants move down by one place, so m_aktuell is shifted to keep naming the same
    // variant. For example, if variant 3 is current and variant 2 is removed, variant 3 becomes
    // number 2.
    if (m_aktuell > nr)
        --m_aktuell;
    // A single plan has no variants to tell apart: it is the document's plan
    // again, saved without them, under the name a first variant gets.
    if (m_varianten.size() == 1)
        m_varianten.front().Name = StandardName();
    return true;
}

Gebietsplan clsVarianten::Wechseln(int nr, Gebietsplan bisher)
{
    if (nr < 1 || nr > Anzahl() || nr == m_aktuell)
        return {};
    // The target's plan is moved out and its slot reset, because a current variant keeps no plan
    // here.
    Gebietsplan neu = std::move(m_varianten[static_cast<size_t>(nr - 1)].Plan);
    m_varianten[static_cast<size_t>(nr - 1)].Plan = Gebietsplan{};
    // The plan that was live is stored with the variant that was current until now.
    m_varianten[static_cast<size_t>(m_aktuell - 1)].Plan = std::move(bisher);
    m_aktuell = nr;
    return neu;
}

bool clsVarianten::Setzen(std::vector<QString> namen, std::vector<Gebietsplan> plaene, int aktuell)
{
    if (namen.size() != plaene.size() || namen.empty() || aktuell < 1 || aktuell > static_cast<int>(namen.size()))
        return false;
    // The list is built in a separate object, and its default variant is dropped. A rejected name
    // therefore returns false while *this stays unchanged.
    clsVarianten neu;
    neu.m_varianten.clear();
    for (size_t i = 0; i < namen.size(); ++i) {
        // Each name is checked only against the names added before it, so a later duplicate
        // (compared without regard to case) rejects the whole list.
        if (!neu.NameFrei(namen[i]))
            return false;
        neu.m_varianten.push_back(Variante{namen[i].trimmed(), std::move(plaene[i])});
    }
    neu.m_aktuell = aktuell;
    // Any plan given for the current variant is dropped, so the current slot stays empty.
    neu.m_varianten[static_cast<size_t>(aktuell - 1)].Plan = Gebietsplan{};
    if (neu.m_varianten.size() == 1)
        neu.m_varianten.front().Name = StandardName();
    *this = std::move(neu);
    return true;
}

void clsVarianten::GrenzenAblegen(int nr, clsGebiete::Grenzstand grenzen)
{
    // Unknown numbers and the current variant are ignored without any report.
    if (nr >= 1 && nr <= Anzahl() && nr != m_aktuell)
        m_varianten[static_cast<size_t>(nr - 1)].Plan.Grenzen = std::move(grenzen);
}

void clsVarianten::GrenzenVerwerfen()
{
    for (Variante& v : m_varianten)
        v.Plan.Grenzen = clsGebiete::Grenzstand{};
}

bool operator==(const clsVarianten& a, const clsVarianten& b)
{
    // Variants are compared in order, so the same variants in a different order are unequal.
    if (a.m_aktuell != b.m_aktuell || a.m_varianten.size() != b.m_varianten.size())
        return false;
    for (size_t i = 0; i < a.m_varianten.size(); ++i) {
        if (a.m_varianten[i].Name != b.m_varianten[i].Name || !(a.m_varianten[i].Plan == b.m_varianten[i].Plan))
            return false;
    }
    return true;
}
