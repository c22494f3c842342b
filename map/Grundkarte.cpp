/*
 * Keeps the in-memory base map consistent as it changes. It maintains a dense (country, code) to
 * area table, a hash of visible codes, a case-free prefix hash, per-area stacks of name labels and
 * a sorted key list for neighbour searches. Removing an area moves the last area into its slot, so
 * the structures holding area numbers are rewritten and the key list is rebuilt and resorted.
 * Leeren must run before lookups are set, because it sizes the dense table from the country count.
 */
#include "map/Grundkarte.h"

#include "core/Zahlen.h"

#include <utility>

int32_t Flaeche::PLZAusText() const
{
    // Text that is not a number in 0..kPLZMax yields 0 rather than a value outside the lookup
    // table.
    const double v = NumWert(PLZ);
    if (v < 0 || v > clsGrundkarte::kPLZMax)
        return 0;
    return static_cast<int32_t>(Ganzzahl(v));
}

void clsGrundkarte::Leeren(int laender)
{
    Flaechen.assign(1, Flaeche{});
    PLZSchluessel.assign(1, 0);
    Strassenabschnitte.assign(1, Strassenabschnitt{});
    StrassenLabels.assign(1, StrassenLabel{});
    PLZPraefixe.clear();
    m_plzText.clear();
    m_namen.clear();
    m_einwohner.clear();
    // One row per country 0..laender: for laender 3 that is 4 rows of 100000 entries. A negative
    // count leaves no rows, so every (country, code) lookup falls outside.
    m_laenderZeilen = laender < 0 ? 0 : laender + 1;
    m_plzIndex.assign(static_cast<size_t>(m_laenderZeilen) * kPLZSpalten, 0);
}

void clsGrundkarte::NameUeberlagern(int16_t flaeche, const void* eigner, const QString& name)
{
    if (flaeche <= 0 || static_cast<size_t>(flaeche) >= Flaechen.size())
        return;
    auto it = m_namen.find(flaeche);
    // The first label on an area saves the file's name as Grundname, so that name can return when
    // the last label goes.
    if (it == m_namen.end())
        it = m_namen.insert(flaeche, Namensschichten{Flaechen[static_cast<size_t>(flaeche)].Name, {}});
    auto& labels = it->Labels;
    // Dropping the owner's earlier label before appending moves a relabelled area's text to the
    // top.
    std::erase_if(labels, [eigner](const auto& l) { return l.first == eigner; });
    // Cut or padded to 20 characters: "Bonn" becomes Bonn followed by 16 spaces.
    labels.emplace_back(eigner, name.left(20).leftJustified(20, u' '));
    Flaechen[static_cast<size_t>(flaeche)].Name = labels.back().second;
}

void clsGrundkarte::NameFreigeben(int16_t flaeche, const void* eigner)
{
    const auto it = m_namen.find(flaeche);
    // m_namen only gains valid area numbers through NameUeberlagern, so an unknown area or one
    // without labels returns here.
    if (it == m_namen.end() || static_cast<size_t>(flaeche) >= Flaechen.size())
        return;
    std::erase_if(it->Labels, [eigner](const auto& l) { return l.first == eigner; });
    if (it->Labels.empty()) {
        Flaechen[static_cast<size_t>(flaeche)].Name = it->Grundname;
        m_namen.erase(it);
    } else {
        Flaechen[static_cast<size_t>(flaeche)].Name = it->Labels.back().second;
    }
}

QString clsGrundkarte::Grundname(int16_t flaeche) const
{
    if (const auto it = m_namen.constFind(flaeche); it != m_namen.cend())
        return it->Grundname;
    if (flaeche <= 0 || static_cast<size_t>(flaeche) >= Flaechen.size())
        return QString();
    return Flaechen[static_cast<size_t>(flaeche)].Name;
}

void clsGrundkarte::GrundnameSetzen(int16_t flaeche, const QString& name)
{
    if (flaeche <= 0 || static_cast<size_t>(flaeche) >= Flaechen.size())
        return;
    // While labels lie over the area, only the saved name changes and the shown label stays.
    if (const auto it = m_namen.find(flaeche); it != m_namen.end())
        it->Grundname = name;
    else
        Flaechen[static_cast<size_t>(flaeche)].Name = name;
}

void clsGrundkarte::FlaecheEntfernen(int16_t flaeche)
{
    const int n = AnzahlFlaechen();
    if (flaeche <= 0 || flaeche > n)
        return;
    const Flaeche& weg = Flaechen[static_cast<size_t>(flaeche)];
    // The index entry is cleared only if it still points at this area, since another area may hold
    // the same pair.
    if (PLZIndex(weg.Landindex, weg.PLZNummer()) == flaeche)
        SetzePLZIndex(weg.Landindex, weg.PLZNummer(), 0);
    // Dropped before the move so that the last area's layers can take this number below.
    m_namen.remove(flaeche);
    // Example with 5 areas, removing 2: area 5 moves into slot 2, index entries naming 5 become 2,
    // its labels move to key 2, and the table shrinks to 4. Removing the last area only pops it.
    if (flaeche < n) {
        const auto letzte = static_cast<int16_t>(n);
        Flaechen[static_cast<size_t>(flaeche)] = std::move(Flaechen[static_cast<size_t>(n)]);
        const Flaeche& f = Flaechen[static_cast<size_t>(flaeche)];
        if (PLZIndex(f.Landindex, f.PLZNummer()) == letzte)
            SetzePLZIndex(f.Landindex, f.PLZNummer(), flaeche);
        if (const auto it = m_namen.find(letzte); it != m_namen.end()) {
            Namensschichten schichten = std::move(*it);
            m_namen.erase(it);
            m_namen.insert(flaeche, std::move(schichten));
        }
    }
    Flaechen.pop_back();
    SchluesselBilden();
}

void clsGrundkarte::SetzePLZIndex(int land, int32_t plz, int16_t flaeche)
{
    if (land < 0 || land >= m_laenderZeilen || plz < 0 || plz > kPLZMax)
        return;
    m_plzIndex[static_cast<size_t>(land) * kPLZSpalten + static_cast<size_t>(plz)] = flaeche;
}

QString clsGrundkarte::PLZText(int land, int32_t plz) const
{
    if (land < 0 || land >= m_laenderZeilen || plz < 0 || plz > kPLZMax)
        return {};
    return m_plzText.value(Schluessel(land, plz));
}

void clsGrundkarte::SetzePLZText(int land, int32_t plz, const QString& text)
{
    if (land < 0 || land >= m_laenderZeilen || plz < 0 || plz > kPLZMax)
        return;
    if (text.isEmpty())
        m_plzText.remove(Schluessel(land, plz));
    else
        m_plzText.insert(Schluessel(land, plz), text);
}

QString clsGrundkarte::PLZPraefix(const QString& landUndPraefix) const
{
    return PLZPraefixe.value(landUndPraefix.toUpper());
}

void clsGrundkarte::SetzePLZPraefix(const QString& landUndPraefix, const QString& nummer)
{
    PLZPraefixe.insert(landUndPraefix.toUpper(), nummer);
}

void SchluesselSortieren(std::vector<int32_t>& keys, int lo, int hi)
{
    // Recursion only into the smaller half keeps the stack shallow on
    // sorted input; the partition itself is the classic middle-pivot one.
    while (lo < hi) {
        // The pivot is copied by value, so swaps that move its element do not change it while both
        // scans compare against it.
        const int32_t pivot = keys[static_cast<size_t>((lo + hi) / 2)];
        int i = lo;
        int j = hi;
        do {
            while (keys[static_cast<size_t>(i)] < pivot)
                ++i;
            while (pivot < keys[static_cast<size_t>(j)])
                --j;
            // After a swap both ends move on; the loop ends once j has crossed i, leaving [lo, j]
            // not above the pivot and [i, hi] not below it.
            if (j >= i) {
                std::swap(keys[static_cast<size_t>(i)], keys[static_cast<size_t>(j)]);
                ++i;
                --j;
            }
        } while (j >= i);
        if (j - lo < hi - i) {
            if (lo < j)
                SchluesselSortieren(keys, lo, j);
            lo = i;
        } else {
            if (i < hi)
                SchluesselSortieren(keys, i, hi);
            hi = j;
        }
    }
}

bool clsGrundkarte::Nachbarschluessel(int32_t schluessel, int32_t& unten, int32_t& oben) const
{
    const int u = static_cast<int>(PLZSchluessel.size()) - 1;
    // Fewer than two keys leave nothing to lie between; slot 0 is not a key.
    if (u < 2)
        return false;
    auto key = [this](int i) { return PLZSchluessel[static_cast<size_t>(i)]; };
    int low = 1;
    int mid = 1 + (u - 1) / 2;
    int high = u;
    // Example with keys 100, 200, 300 in slots 1 to 3 and key 250: mid starts at 2, 250 is above
    // 200 and below 300, so unten is 200 and oben 300. For key 350, mid stays at 2 until the 100
    // rounds run out.
    for (int runde = 0; runde < 100; ++runde) {
        if (schluessel == key(mid))
            return false;
        if (schluessel < key(mid)) {
            high = mid;
            mid = low + (mid - low) / 2;
        } else if (mid < u && schluessel < key(mid + 1)) {
            unten = key(mid);
            oben = key(mid + 1);
            return true;
        } else {
            low = mid;
            mid = mid + (high - mid) / 2;
        }
    }
    return false;
}

void clsGrundkarte::SchluesselBilden()
{
    const int n = AnzahlFlaechen();
    // Slot 0 stays 0 and is left out of the sort, which covers slots 1..n only.
    PLZSchluessel.assign(static_cast<size_t>(n) + 1, 0);
    for (int i = 1; i <= n; ++i) {
        const Flaeche& f = Flaechen[static_cast<size_t>(i)];
        PLZSchluessel[static_cast<size_t>(i)] = Schluessel(f.Landindex, f.PLZNummer());
    }
    if (n > 1)
        SchluesselSortieren(PLZSchluessel, 1, n);
}

size_t clsGrundkarte::Speicherbedarf() const
{
    // Capacities rather than sizes, so reserved but unused space counts too; hash entries are
    // estimated with a flat 16 bytes of overhead each.
    size_t bytes = m_plzIndex.capacity() * sizeof(int16_t) + PLZSchluessel.capacity() * sizeof(int32_t);
    bytes += Flaechen.capacity() * sizeof(Flaeche);
    for (const Flaeche& f : Flaechen) {
        bytes += f.Punkte.capacity() * sizeof(KartenPunkt);
        bytes += static_cast<size_t>(f.Name.capacity() + f.PLZ.capacity()) * sizeof(QChar);
    }
    bytes += static_cast<size_t>(m_plzText.size()) * (sizeof(int32_t) + sizeof(QString) + 16);
    bytes += Strassenabschnitte.capacity() * sizeof(Strassenabschnitt);
    bytes += StrassenLabels.capacity() * sizeof(StrassenLabel);
    bytes += static_cast<size_t>(m_einwohner.size()) * (2 * sizeof(int32_t) + 16);
    return bytes;
}
