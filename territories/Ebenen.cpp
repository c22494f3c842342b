/*
 * Holds the levels above the territories as a vector whose index 0 is level 2, together with the
 * territory-to-unit map for level 2. The reading methods go through EbeneVon and Einheit, which
 * turn a level number into a vector slot and search that level's units linearly; the mutable
 * pointers reuse them through const_cast. Upward lookups climb one Obereinheit per level, so every
 * query that starts from a territory first takes its level-2 unit from the map. The setters check
 * levels and parents before changing anything, and removing a level or unit rewrites the parents
 * of the parts below it.
 */
#include "territories/Ebenen.h"

#include "territories/clsGebiete.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdint>
#include <utility>

QString clsEbenen::OhneZuordnung()
{
    return QCoreApplication::translate("Ebenen", "ohne Zuordnung");
}

const Ebene* clsEbenen::EbeneVon(int ebene) const
{
    // Level k lives at index k - 2; level 1 (the territories) and anything above Anzahl() + 1 give
    // null.
    if (ebene < 2 || ebene > Anzahl() + 1)
        return nullptr;
    return &m_ebenen[static_cast<size_t>(ebene - 2)];
}

Ebene* clsEbenen::EbeneZeiger(int ebene)
{
    return const_cast<Ebene*>(std::as_const(*this).EbeneVon(ebene));
}

const Ebeneneinheit* clsEbenen::Einheit(int ebene, int nr) const
{
    const Ebene* e = EbeneVon(ebene);
    if (!e || nr < 1)
        return nullptr;
    for (const Ebeneneinheit& u : e->Einheiten) {
        if (u.Nr == nr)
            return &u;
    }
    return nullptr;
}

Ebeneneinheit* clsEbenen::EinheitZeiger(int ebene, int nr)
{
    return const_cast<Ebeneneinheit*>(std::as_const(*this).Einheit(ebene, nr));
}

int clsEbenen::ObereinheitVonGebiet(int gebietNr) const
{
    const auto it = m_gebietZu.find(gebietNr);
    return it != m_gebietZu.end() ? it->second : 0;
}

int clsEbenen::EinheitUeber(int ebene, int nr, int ziel) const
{
    // Levels below 2 are refused, so EinheitVonGebiet starts a territory's chain from its level-2
    // unit.
    if (ebene < 2 || ziel < ebene || ziel > Anzahl() + 1)
        return 0;
    // One parent per level: from unit 5 of level 2 with target 4, first unit 5's parent on level
    // 3, then that unit's parent on level 4; the final check makes a parent number with no unit
    // behind it give 0.
    for (int k = ebene; k < ziel && nr != 0; ++k) {
        const Ebeneneinheit* u = Einheit(k, nr);
        nr = u ? u->Obereinheit : 0;
    }
    return Einheit(ziel, nr) ? nr : 0;
}

int clsEbenen::EinheitVonGebiet(int gebietNr, int ebene) const
{
    if (ebene == kGebietsebene)
        return gebietNr;
    const int oben = ObereinheitVonGebiet(gebietNr);
    return oben ? EinheitUeber(2, oben, ebene) : 0;
}

std::vector<int> clsEbenen::Teile(int ebene, int nr) const
{
    std::vector<int> teile;
    if (!EbeneVon(ebene))
        return teile;
    // The map is ordered by territory, so these come out ascending without a sort; for nr 0 the
    // list is empty because the setters erase an entry instead of storing 0, which
    // TeileOhneZuordnung covers.
    if (ebene == 2) {
        for (const auto& [gebiet, einheit] : m_gebietZu) {
            if (einheit == nr)
                teile.push_back(gebiet);
        }
        return teile;
    }
    for (const Ebeneneinheit& u : EbeneVon(ebene - 1)->Einheiten) {
        if (u.Obereinheit == nr)
            teile.push_back(u.Nr);
    }
    std::sort(teile.begin(), teile.end());
    return teile;
}

std::vector<int> clsEbenen::TeileOhneZuordnung(int ebene, const clsGebiete& gebiete) const
{
    if (ebene != 2)
        return Teile(ebene, 0);
    std::vector<int> teile;
    if (!EbeneVon(2))
        return teile;
    // Territories are taken from item 2 up to Count(), and those numbered below 1 are skipped; any
    // without an entry in the map has no parent.
    for (int i = 2; i <= gebiete.Count(); ++i) {
        const int nr = gebiete.Item(i)->Nr();
        if (nr > 0 && ObereinheitVonGebiet(nr) == 0)
            teile.push_back(nr);
    }
    std::sort(teile.begin(), teile.end());
    return teile;
}

std::vector<int> clsEbenen::GebieteUnter(int ebene, int nr) const
{
    std::vector<int> gebiete;
    if (!Einheit(ebene, nr))
        return gebiete;
    // Climbs from each territory's level-2 unit; the map's order keeps the result ascending, and
    // the check above makes nr 0 give an empty list.
    for (const auto& [gebiet, einheit] : m_gebietZu) {
        if (EinheitUeber(2, einheit, ebene) == nr)
            gebiete.push_back(gebiet);
    }
    return gebiete;
}

bool clsEbenen::EbeneAnhaengen(const QString& name)
{
    if (name.trimmed().isEmpty())
        return false;
    m_ebenen.push_back(Ebene{name.trimmed(), {}});
    return true;
}

bool clsEbenen::EbeneUmbenennen(int ebene, const QString& name)
{
    Ebene* e = EbeneZeiger(ebene);
    if (!e || name.trimmed().isEmpty())
        return false;
    e->Name = name.trimmed();
    return true;
}

bool clsEbenen::EbeneEntfernen(int ebene)
{
    if (!EbeneVon(ebene))
        return false;
    const Ebene& weg = m_ebenen[static_cast<size_t>(ebene - 2)];
    // The parent of a unit of the level being removed, or 0 for a number it does not hold.
    auto obere = [&weg](int nr) {
        for (const Ebeneneinheit& u : weg.Einheiten) {
            if (u.Nr == nr)
                return u.Obereinheit;
        }
        return 0;
    };
    // The parts of its units go to the units' parents, which are now one level down.
    if (ebene == 2) {
        // Territories move to the parent of their unit, which becomes a level-2 unit once this
        // level is erased; without a parent the entry is erased, so the map never stores 0.
        for (auto it = m_gebietZu.begin(); it != m_gebietZu.end();) {
            const int neu = obere(it->second);
            if (neu == 0)
                it = m_gebietZu.erase(it);
            else
                (it++)->second = neu;
        }
    } else {
        // Units of the level below (index ebene - 3) skip the removed level: their parent becomes
        // the parent of their former parent.
        for (Ebeneneinheit& u : m_ebenen[static_cast<size_t>(ebene - 3)].Einheiten)
            u.Obereinheit = obere(u.Obereinheit);
    }
    // Erased last, because weg refers into m_ebenen and obere reads from it.
    m_ebenen.erase(m_ebenen.begin() + (ebene - 2));
    return true;
}

int clsEbenen::EinheitAnlegen(int ebene, const QString& name, uint32_t farbe, const QString& leiter, int obereinheit)
{
    Ebene* e = EbeneZeiger(ebene);
    // The parent is looked up on ebene + 1, which does not exist for the top level, so a top-level
    // unit can only get parent 0.
    if (!e || name.trimmed().isEmpty() || (obereinheit != 0 && !Einheit(ebene + 1, obereinheit)))
        return 0;
    // One above the highest number, and at least 1: units 1 and 4 give 5; gaps are not reused.
    int nr = 1;
    for (const Ebeneneinheit& u : e->Einheiten)
        nr = std::max(nr, u.Nr + 1);
    // The colour keeps only its low 24 bits: 0x12345678 becomes 0x345678.
    e->Einheiten.push_back(Ebeneneinheit{nr, name.trimmed(), farbe & 0xFFFFFFu, leiter.trimmed(), obereinheit});
    return nr;
}

bool clsEbenen::EinheitEinfuegen(int ebene, const Ebeneneinheit& einheit)
{
    Ebene* e = EbeneZeiger(ebene);
    // Unlike EinheitAnlegen, name and colour are stored as given, and a number already in use is
    // refused.
    if (!e || einheit.Nr < 1 || einheit.Name.trimmed().isEmpty() || Einheit(ebene, einheit.Nr)
        || (einheit.Obereinheit != 0 && !Einheit(ebene + 1, einheit.Obereinheit)))
        return false;
    e->Einheiten.push_back(einheit);
    return true;
}

bool clsEbenen::EinheitSetzen(int ebene, int nr, const QString& name, uint32_t farbe, const QString& leiter)
{
    Ebeneneinheit* u = EinheitZeiger(ebene, nr);
    if (!u || name.trimmed().isEmpty())
        return false;
    u->Name = name.trimmed();
    u->Farbe = farbe & 0xFFFFFFu;
    u->Leiter = leiter.trimmed();
    return true;
}

bool clsEbenen::EinheitEntfernen(int ebene, int nr)
{
    if (!Einheit(ebene, nr))
        return false;
    // Existence is checked above, so find_if always finds the unit here.
    std::vector<Ebeneneinheit>& einheiten = EbeneZeiger(ebene)->Einheiten;
    einheiten.erase(
        std::find_if(einheiten.begin(), einheiten.end(), [nr](const Ebeneneinheit& u) { return u.Nr == nr; }));
    if (ebene == 2) {
        // The territories of a level-2 unit lose their entry; for higher levels the units below
        // get parent 0.
        std::erase_if(m_gebietZu, [nr](const auto& paar) { return paar.second == nr; });
    } else {
        for (Ebeneneinheit& u : EbeneZeiger(ebene - 1)->Einheiten) {
            if (u.Obereinheit == nr)
                u.Obereinheit = 0;
        }
    }
    return true;
}

bool clsEbenen::EinheitVerschieben(int ebene, int nr, int obereinheit)
{
    Ebeneneinheit* u = EinheitZeiger(ebene, nr);
    if (!u || (obereinheit != 0 && !Einheit(ebene + 1, obereinheit)))
        return false;
    u->Obereinheit = obereinheit;
    return true;
}

bool clsEbenen::GebietVerschieben(int gebietNr, int einheitNr)
{
    // Territory numbers are limited to 1..INT16_MAX; unit 0 erases the entry rather than storing
    // 0.
    if (gebietNr < 1 || gebietNr > INT16_MAX || (einheitNr != 0 && !Einheit(2, einheitNr)))
        return false;
    if (einheitNr == 0)
        m_gebietZu.erase(gebietNr);
    else
        m_gebietZu[gebietNr] = einheitNr;
    return true;
}

std::vector<int> clsEbenen::GebieteAbgleichen(const clsGebiete& gebiete)
{
    std::vector<int> weg;
    for (auto it = m_gebietZu.begin(); it != m_gebietZu.end();) {
        // Position 0 means the collection holds no territory with this number; the dropped numbers
        // come out ascending.
        if (gebiete.Position(it->first) == 0) {
            weg.push_back(it->first);
            it = m_gebietZu.erase(it);
        } else {
            ++it;
        }
    }
    return weg;
}

void clsEbenen::Leeren()
{
    m_ebenen.clear();
    m_gebietZu.clear();
}
