// The operations on the levels above the territories: each checks its
// input, changes clsEbenen and reports one edit of kind Ebenen.

#include "document/clsDokument.h"

#include "territories/Ebenen.h"
#include "territories/clsGebiete.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

// Each operation on the levels above the territories checks its input against clsEbenen and
// returns false or 0, with no change and no report, when the check fails or nothing would change.
// Otherwise it changes clsEbenen and passes one edit of kind Ebenen to Bearbeitet through
// EbenenBerichten. The edit names the affected levels, the units of the first level named, and the
// territories. Levels run from 2 upward, and level 2 lies directly on the territories. Values that
// the change destroys, such as a deleted level's members or a territory's old unit, are read
// before it.
void clsDokument::EbenenBerichten(const QString& was, std::vector<int> ebenen, std::vector<int> einheiten,
                                  std::vector<int> gebiete)
{
    Aenderung a(was, Aenderungsart::Ebenen);
    a.Ebenen = std::move(ebenen);
    a.Einheiten = std::move(einheiten);
    a.Gebiete = std::move(gebiete);
    Bearbeitet(a);
}

int clsDokument::EbeneHinzufuegen(const QString& name)
{
    if (!m_ebenen->EbeneAnhaengen(name))
        return 0;
    // Read after the append, so Anzahl() already counts the new level: with three levels
    // afterwards they run 2 to 4, and the new top one is 4.
    const int nr = m_ebenen->Anzahl() + 1;
    EbenenBerichten(QCoreApplication::translate("Ebenen", "Ebene hinzufügen"), {nr}, {}, {});
    return nr;
}

bool clsDokument::EbeneUmbenennen(int ebene, const QString& name)
{
    const Ebene* e = m_ebenen->EbeneVon(ebene);
    // A name equal to the current one after trimming is no edit: false, nothing reported.
    if (!e || e->Name == name.trimmed() || !m_ebenen->EbeneUmbenennen(ebene, name))
        return false;
    EbenenBerichten(QCoreApplication::translate("Ebenen", "Ebene umbenennen"), {ebene}, {}, {});
    return true;
}

bool clsDokument::EbeneLoeschen(int ebene)
{
    if (!m_ebenen->EbeneVon(ebene))
        return false;
    // The old top level's number, taken before removal; each level from the deleted one up to it
    // is renumbered or gone, so all of them are reported.
    const int oben = m_ebenen->Anzahl() + 1;
    // What moves up: the territories (level 2) or the units of the level below.
    std::vector<int> gebiete;
    std::vector<int> einheiten;
    // Collected before EbeneEntfernen, while the level's members can still be read; of the level
    // below, only units with a non-zero Obereinheit are listed.
    if (ebene == 2) {
        for (const auto& [gebiet, einheit] : m_ebenen->Gebietszuordnung())
            gebiete.push_back(gebiet);
    } else {
        for (const Ebeneneinheit& u : m_ebenen->EbeneVon(ebene - 1)->Einheiten) {
            if (u.Obereinheit != 0)
                einheiten.push_back(u.Nr);
        }
    }
    m_ebenen->EbeneEntfernen(ebene);
    // The areas coloured by the level removed go back to the territories'
    // colours; by a level above it, they keep that level under its new number.
    if (m_faerbeebene == ebene)
        m_faerbeebene = clsEbenen::kGebietsebene;
    else if (m_faerbeebene > ebene)
        --m_faerbeebene;
    std::vector<int> ebenen;
    // The level below first: its units are those named.
    if (ebene > 2)
        ebenen.push_back(ebene - 1);
    // Example: with levels 2 to 5 and level 3 deleted, oben is 5 and the list is 2, 3, 4, 5,
    // naming the units of level 2.
    for (int k = ebene; k <= oben; ++k)
        ebenen.push_back(k);
    EbenenBerichten(QCoreApplication::translate("Ebenen", "Ebene löschen"), std::move(ebenen), std::move(einheiten),
                    std::move(gebiete));
    return true;
}

int clsDokument::EinheitHinzufuegen(int ebene, const QString& name, uint32_t farbe, const QString& leiter,
                                    int obereinheit)
{
    const int nr = m_ebenen->EinheitAnlegen(ebene, name, farbe, leiter, obereinheit);
    // EinheitAnlegen returns 0 when the unit cannot be made; that 0 is passed on and nothing is
    // reported.
    if (nr == 0)
        return 0;
    EbenenBerichten(QCoreApplication::translate("Ebenen", "Einheit hinzufügen"), {ebene}, {nr}, {});
    return nr;
}

bool clsDokument::EinheitSetzen(int ebene, int nr, const QString& name, uint32_t farbe, const QString& leiter)
{
    const Ebeneneinheit* u = m_ebenen->Einheit(ebene, nr);
    // Only the low 24 bits of farbe are compared, so 0xFF123456 against a stored 0x123456 counts
    // as unchanged and returns false, like any call that changes nothing.
    if (!u || (u->Name == name.trimmed() && u->Farbe == (farbe & 0xFFFFFFu) && u->Leiter == leiter.trimmed()))
        return false;
    if (!m_ebenen->EinheitSetzen(ebene, nr, name, farbe, leiter))
        return false;
    EbenenBerichten(QCoreApplication::translate("Ebenen", "Einheit ändern"), {ebene}, {nr}, {});
    return true;
}

bool clsDokument::EinheitLoeschen(int ebene, int nr)
{
    if (!m_ebenen->Einheit(ebene, nr))
        return false;
    // Read before the unit is removed; for level 2 these are its territories and are reported, and
    // for a higher level only the level below is named.
    const std::vector<int> teile = m_ebenen->Teile(ebene, nr);
    m_ebenen->EinheitEntfernen(ebene, nr);
    std::vector<int> ebenen{ebene};
    std::vector<int> gebiete;
    if (ebene == 2)
        gebiete = teile;
    else
        ebenen.push_back(ebene - 1);
    // The units named are those of the level named first: the unit itself.
    EbenenBerichten(QCoreApplication::translate("Ebenen", "Einheit löschen"), std::move(ebenen), {nr},
                    std::move(gebiete));
    return true;
}

bool clsDokument::EinheitVerschieben(int ebene, int nr, int obereinheit)
{
    return EinheitenVerschieben(ebene, {nr}, obereinheit);
}

bool clsDokument::EinheitenVerschieben(int ebene, const std::vector<int>& nrn, int obereinheit)
{
    // Parent 0 is accepted without a check; any other parent must exist on level ebene+1.
    if (nrn.empty() || (obereinheit != 0 && !m_ebenen->Einheit(ebene + 1, obereinheit)))
        return false;
    std::vector<int> bewegt;
    for (const int nr : nrn) {
        const Ebeneneinheit* u = m_ebenen->Einheit(ebene, nr);
        // One unknown number refuses the whole call before any unit has moved.
        if (!u)
            return false;
        // Units already under the target and repeated numbers are left out: for nrn 4, 4, 6 with 6
        // already there, only 4 moves.
        if (u->Obereinheit != obereinheit && std::find(bewegt.begin(), bewegt.end(), nr) == bewegt.end())
            bewegt.push_back(nr);
    }
    if (bewegt.empty())
        return false;
    for (const int nr : bewegt)
        m_ebenen->EinheitVerschieben(ebene, nr, obereinheit);
    // Sorted only for the report; the moves above ran in input order.
    std::sort(bewegt.begin(), bewegt.end());
    const QString name = bewegt.size() == 1 ? QCoreApplication::translate("Ebenen", "Einheit verschieben")
                                            : QCoreApplication::translate("Ebenen", "Einheiten verschieben");
    EbenenBerichten(name, {ebene}, std::move(bewegt), {});
    return true;
}

bool clsDokument::GebietVerschieben(int gebietNr, int einheitNr)
{
    return GebieteVerschieben({gebietNr}, einheitNr);
}

bool clsDokument::GebieteVerschieben(const std::vector<int>& gebietNr, int einheitNr)
{
    if (gebietNr.empty() || (einheitNr != 0 && !m_ebenen->Einheit(2, einheitNr)))
        return false;
    std::vector<int> bewegt;
    for (const int nr : gebietNr) {
        // A territory counts only if its number is at least 1 and m_gebiete->Position gives
        // non-zero for it; one failure refuses the whole call before any move.
        if (nr < 1 || m_gebiete->Position(nr) == 0)
            return false;
        if (m_ebenen->ObereinheitVonGebiet(nr) != einheitNr
            && std::find(bewegt.begin(), bewegt.end(), nr) == bewegt.end())
            bewegt.push_back(nr);
    }
    if (bewegt.empty())
        return false;
    // The units that lost or gained a territory.
    std::vector<int> einheiten;
    if (einheitNr != 0)
        einheiten.push_back(einheitNr);
    for (const int nr : bewegt) {
        // The old unit is read before GebietVerschieben overwrites it; 0 means the territory had
        // none, and it is not listed.
        if (const int alt = m_ebenen->ObereinheitVonGebiet(nr))
            einheiten.push_back(alt);
        m_ebenen->GebietVerschieben(nr, einheitNr);
    }
    std::sort(einheiten.begin(), einheiten.end());
    // Example: territories 7 and 5 both leave unit 3 for unit 4: einheiten becomes 3, 4 and bewegt
    // 5, 7, all reported on level 2.
    einheiten.erase(std::unique(einheiten.begin(), einheiten.end()), einheiten.end());
    std::sort(bewegt.begin(), bewegt.end());
    const QString name = bewegt.size() == 1 ? QCoreApplication::translate("Ebenen", "Gebiet verschieben")
                                            : QCoreApplication::translate("Ebenen", "Gebiete verschieben");
    EbenenBerichten(name, {2}, std::move(einheiten), std::move(bewegt));
    return true;
}
