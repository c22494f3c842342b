#include "data/clsDaten.h"

#include "core/Zahlen.h"
#include "map/Grundkarte.h"
#include "map/PLZSchreibweise.h"
#include "territories/clsGebiete.h"

#include <QFileInfo>
#include <algorithm>
#include <functional>

int32_t PLZNummerAusText(const QString& plz)
{
    const double v = NumWert(plz);
    if (!(v >= 0 && v < clsDaten::kPLZSpalten))
        return -1;
    return static_cast<int32_t>(Ganzzahl(v));
}

clsDaten::clsDaten(int laender)
    : m_laenderZeilen(std::max(laender, 0) + 1)
    , m_tabelle(static_cast<size_t>(m_laenderZeilen) * kPLZSpalten)
{
}

DatenEintrag clsDaten::Daten(int index) const
{
    DatenEintrag e;
    if (index < 1 || index > Count())
        return e;
    e.PLZ = m_listePLZ[static_cast<size_t>(index - 1)];
    e.karteidx = m_listeLand[static_cast<size_t>(index - 1)];
    const Datenzelle z = Zelle(e.karteidx, e.PLZ);
    e.Wert = z.Wert;
    e.Anzahl = z.Anzahl;
    return e;
}

DatenEintrag clsDaten::Daten(const QString& plz, int karteidx) const
{
    DatenEintrag e;
    e.PLZ = PLZNummerAusText(plz);
    e.karteidx = static_cast<int16_t>(std::clamp(karteidx, -32768, 32767));
    const Datenzelle z = Zelle(karteidx, e.PLZ);
    e.Wert = z.Wert;
    e.Anzahl = z.Anzahl;
    return e;
}

Datenzelle clsDaten::Zelle(int karteidx, int32_t plz) const
{
    if (!GueltigeZelle(karteidx, plz))
        return {};
    return ZelleRef(karteidx, plz);
}

void clsDaten::SetzeDaten(int index, double wert, int32_t anzahl)
{
    if (anzahl < 0 || index < 1 || index > Count())
        return;
    SetzeZelle(m_listeLand[static_cast<size_t>(index - 1)], m_listePLZ[static_cast<size_t>(index - 1)], wert, anzahl);
}

void clsDaten::SetzeDaten(const QString& plz, int karteidx, double wert, int32_t anzahl)
{
    SetzeZelle(karteidx, PLZNummerAusText(plz), wert, anzahl);
}

void clsDaten::SetzeZelle(int karteidx, int32_t plz, double wert, int32_t anzahl)
{
    // Callers are meant to reject bad addresses; a write outside the table
    // would corrupt memory, so it is dropped here as well.
    if (anzahl < 0 || !GueltigeZelle(karteidx, plz))
        return;
    Datenzelle& z = ZelleRef(karteidx, plz);
    const bool hatteDaten = z.Anzahl > 0;
    if (anzahl == 0) {
        // An empty cell always reads as 0, so clearing needs no full sweep.
        z = {};
        if (hatteDaten) {
            const int pos = FindeInListe(karteidx, plz, SIZE_MAX);
            if (pos >= 0)
                ListeEntfernen(static_cast<size_t>(pos));
        }
        return;
    }
    z.Wert = wert;
    z.Anzahl = anzahl;
    if (!hatteDaten) {
        m_listePLZ.push_back(plz);
        m_listeLand.push_back(static_cast<int16_t>(karteidx));
    }
}

bool clsDaten::PLZWertAendern(int karteidx, int32_t plz, double delta)
{
    if (!GueltigeZelle(karteidx, plz))
        return false;
    const bool warLeer = Count() == 0;
    SetzeZelle(karteidx, plz, ZelleRef(karteidx, plz).Wert + delta, 1);
    return warLeer;
}

int32_t clsDaten::ListePLZ(int index) const
{
    if (index < 1 || index > Count())
        return 0;
    return m_listePLZ[static_cast<size_t>(index - 1)];
}

int16_t clsDaten::ListeLand(int index) const
{
    if (index < 1 || index > Count())
        return 0;
    return m_listeLand[static_cast<size_t>(index - 1)];
}

int clsDaten::FindeInListe(int karteidx, int32_t plz, size_t ausser) const
{
    for (size_t i = 0; i < m_listePLZ.size(); ++i) {
        if (i != ausser && m_listePLZ[i] == plz && m_listeLand[i] == karteidx)
            return static_cast<int>(i);
    }
    return -1;
}

void clsDaten::ListeEntfernen(size_t position)
{
    m_listePLZ[position] = m_listePLZ.back();
    m_listeLand[position] = m_listeLand.back();
    m_listePLZ.pop_back();
    m_listeLand.pop_back();
}

void clsDaten::Clear(clsGebiete* gebiete)
{
    // Only listed cells can hold anything, so zeroing them empties the table.
    for (size_t i = 0; i < m_listePLZ.size(); ++i) {
        if (GueltigeZelle(m_listeLand[i], m_listePLZ[i]))
            ZelleRef(m_listeLand[i], m_listePLZ[i]) = {};
    }
    m_listePLZ.clear();
    m_listeLand.clear();
    m_dMin = 0;
    m_dMax = 0;
    if (gebiete) {
        for (int i = 1; i <= gebiete->Count(); ++i) {
            clsGebiet* g = gebiete->Item(i);
            g->SetWert(0);
            g->SetAnzahl(0);
        }
    }
}

void clsDaten::MinMaxBerechnen(bool gebietsweise, const clsGebiete& gebiete)
{
    double lo = 0;
    double hi = 0;
    if (gebietsweise) {
        // Position 1 collects what lies on no territory and is left out.
        for (int i = 2; i <= gebiete.Count(); ++i) {
            const double w = gebiete.Item(i)->Wert();
            lo = std::min(lo, w);
            hi = std::max(hi, w);
        }
    } else {
        for (size_t i = 0; i < m_listePLZ.size(); ++i) {
            if (gebiete.Gebgruppe(m_listePLZ[i], m_listeLand[i]) <= 0)
                continue;
            const double w = ZelleRef(m_listeLand[i], m_listePLZ[i]).Wert;
            lo = std::min(lo, w);
            hi = std::max(hi, w);
        }
    }
    m_dMin = lo;
    m_dMax = hi;
}

std::vector<double> clsDaten::Werte(bool gebietsweise, const clsGebiete& gebiete) const
{
    std::vector<double> werte;
    if (gebietsweise) {
        for (int i = 2; i <= gebiete.Count(); ++i)
            werte.push_back(gebiete.Item(i)->Wert());
    } else {
        werte.reserve(m_listePLZ.size());
        for (size_t i = 0; i < m_listePLZ.size(); ++i) {
            if (gebiete.Gebgruppe(m_listePLZ[i], m_listeLand[i]) <= 0)
                continue;
            werte.push_back(ZelleRef(m_listeLand[i], m_listePLZ[i]).Wert);
        }
    }
    return werte;
}

void clsDaten::GebieteNeuBerechnen(clsGebiete& gebiete) const
{
    // Territory numbers are small; a table by number avoids a search per cell.
    std::vector<clsGebiet*> nachNr;
    for (int i = 1; i <= gebiete.Count(); ++i) {
        clsGebiet* g = gebiete.Item(i);
        g->SetWert(0);
        g->SetAnzahl(0);
        if (g->Nr() > 0) {
            if (nachNr.size() <= static_cast<size_t>(g->Nr()))
                nachNr.resize(static_cast<size_t>(g->Nr()) + 1, nullptr);
            nachNr[static_cast<size_t>(g->Nr())] = g;
        }
    }
    std::vector<GenaueSumme> summen(nachNr.size());
    for (size_t i = 0; i < m_listePLZ.size(); ++i) {
        const int16_t nr = gebiete.Gebgruppe(m_listePLZ[i], m_listeLand[i]);
        if (nr <= 0 || static_cast<size_t>(nr) >= nachNr.size())
            continue;
        clsGebiet* g = nachNr[static_cast<size_t>(nr)];
        if (!g)
            continue; // the assignment names a territory that no longer exists
        const Datenzelle& z = ZelleRef(m_listeLand[i], m_listePLZ[i]);
        g->SetAnzahl(g->Anzahl() + z.Anzahl);
        summen[static_cast<size_t>(nr)].Add(z.Wert);
    }
    for (size_t nr = 1; nr < nachNr.size(); ++nr) {
        if (nachNr[nr])
            nachNr[nr]->SetWert(summen[nr].Wert());
    }
}

int clsDaten::ZweistelligeVerschieben(const clsGrundkarte* karte)
{
    int verschoben = 0;
    std::vector<size_t> doppelt;
    for (size_t i = 0; i < m_listePLZ.size(); ++i) {
        const int32_t plz = m_listePLZ[i];
        const int land = m_listeLand[i];
        // Region 0 would land on itself and be wiped.
        if (plz <= 0 || plz >= 100 || !GueltigeZelle(land, plz))
            continue;
        int32_t faktor = 1;
        for (int k = karte ? PLZStellen(*karte, land) : 5; k > 2; --k)
            faktor *= 10;
        const int32_t ziel = plz * faktor;
        // Codes of two digits are their own region.
        if (ziel == plz)
            continue;
        Datenzelle& quelle = ZelleRef(land, plz);
        Datenzelle& zielzelle = ZelleRef(land, ziel);
        if (zielzelle.Anzahl > 0) {
            // The target already had its own list entry; keeping it would
            // count the moved cell twice.
            const int j = FindeInListe(land, ziel, i);
            if (j >= 0)
                doppelt.push_back(static_cast<size_t>(j));
        }
        zielzelle = quelle;
        quelle = {};
        m_listePLZ[i] = ziel;
        ++verschoben;
    }
    // From the back, so that the entry moved into a gap is never one still to go.
    std::sort(doppelt.begin(), doppelt.end(), std::greater<>());
    for (size_t j : doppelt)
        ListeEntfernen(j);
    return verschoben;
}

void clsDaten::FindePLZ(const clsGrundkarte& grundkarte, int karte, QString& plz) const
{
    const int32_t nummer = PLZNummerAusText(plz);
    if (nummer < 0)
        return;
    const int32_t neu = FindePLZNummer(grundkarte, karte, nummer);
    if (neu != nummer)
        plz = QStringLiteral("%1").arg(neu, 5, 10, QLatin1Char('0'));
}

int32_t clsDaten::FindePLZNummer(const clsGrundkarte& grundkarte, int karte, int32_t nummer) const
{
    return m_link.Korrektur ? NachbarPLZNummer(grundkarte, karte, nummer) : nummer;
}

namespace {

// Where a number without area goes, from the keys of the map just below and
// above it: up into the next area of its two-digit region when the lower
// neighbour belongs to another region of the same country, else down to the
// lower neighbour when that is in the same country, else nowhere.
int32_t NachbarAusSchluesseln(int karte, int32_t nummer, int32_t unten, int32_t oben)
{
    const int landUnten = unten / 100000;
    const int landOben = oben / 100000;
    // The two-digit region: the first two of the five digits.
    const int32_t region = nummer / 1000;
    const int32_t regionUnten = (unten % 100000) / 1000;
    const int32_t regionOben = (oben % 100000) / 1000;
    if (landUnten == landOben && region != regionUnten && region == regionOben)
        return oben % 100000;
    if (landUnten == karte)
        return unten % 100000;
    return nummer;
}

} // namespace

int32_t clsDaten::NachbarPLZNummer(const clsGrundkarte& grundkarte, int karte, int32_t nummer)
{
    if (nummer < 0 || nummer >= kPLZSpalten)
        return nummer;
    int32_t unten = 0;
    int32_t oben = 0;
    if (!grundkarte.Nachbarschluessel(clsGrundkarte::Schluessel(karte, nummer), unten, oben))
        return nummer;
    return NachbarAusSchluesseln(karte, nummer, unten, oben);
}

std::vector<int32_t> clsDaten::NachbarPLZNummern(const clsGrundkarte& grundkarte, int karte)
{
    std::vector<int32_t> ziele(static_cast<size_t>(kPLZSpalten));
    for (int32_t n = 0; n < kPLZSpalten; ++n)
        ziele[static_cast<size_t>(n)] = n;
    // Nachbarschluessel finds, for a key between the first and the last key
    // of the sorted list and not in it, the keys just below and above it;
    // for any other key it finds none. Walking the numbers upwards, the key
    // above only moves up.
    const std::vector<int32_t>& schluessel = grundkarte.PLZSchluessel;
    const size_t u = schluessel.size() < 1 ? 0 : schluessel.size() - 1;
    if (u < 2)
        return ziele;
    // The first position 1..u whose key lies above the key of number 0.
    size_t j = static_cast<size_t>(
        std::upper_bound(schluessel.begin() + 1, schluessel.end(), clsGrundkarte::Schluessel(karte, 0))
        - schluessel.begin());
    for (int32_t n = 0; n < kPLZSpalten; ++n) {
        const int32_t s = clsGrundkarte::Schluessel(karte, n);
        while (j <= u && schluessel[j] <= s)
            ++j;
        // Below the first or above the last key, or a key of the map.
        if (j == 1 || j > u || schluessel[j - 1] == s)
            continue;
        ziele[static_cast<size_t>(n)] = NachbarAusSchluesseln(karte, n, schluessel[j - 1], schluessel[j]);
    }
    return ziele;
}

QString clsDaten::Quelle(QString& trennzeichen, int16_t& idxTabelle, int16_t& idxPLZ, int16_t& idxWert) const
{
    trennzeichen = m_link.Trennzeichen;
    idxTabelle = m_link.Tabelle;
    idxPLZ = m_link.PLZSpalte;
    idxWert = m_link.WertSpalte;
    return m_link.Dateiname;
}

void clsDaten::SchreibQuelle(const QString& quelle, const QString& trennzeichen, int16_t idxTabelle, int16_t idxPLZ,
                             int16_t idxWert)
{
    m_link.Dateiname = quelle;
    m_link.Trennzeichen = trennzeichen;
    m_link.Tabelle = idxTabelle;
    m_link.PLZSpalte = idxPLZ;
    m_link.WertSpalte = idxWert;
}

void clsDaten::VerknuepfungAufheben()
{
    m_link.Dateiname.clear();
    m_link.Trennzeichen = QStringLiteral(";");
    m_link.AutoAktualisieren = false;
    m_link.Autostart = false;
}

bool clsDaten::Aktualisieren(clsGebiete* gebiete)
{
    if (m_link.Dateiname.isEmpty())
        return false;
    // Copies: a reader may rewrite the link while it reads.
    const QString datei = m_link.Dateiname;
    const QString endung = QFileInfo(datei).suffix().toUpper();
    if (endung == QLatin1String("VKR") || endung == QLatin1String("VKG")) {
        if (!m_dokumentLeser)
            return false;
        Clear(gebiete);
        return m_dokumentLeser(*this, datei);
    }
    if (endung == QLatin1String("XLS") || endung == QLatin1String("XLSX") || endung == QLatin1String("XLSM")) {
        if (!m_tabellenLeser)
            return false;
        return m_tabellenLeser(*this, datei, m_link.Tabelle, m_link.PLZSpalte, m_link.WertSpalte);
    }
    if (!m_textLeser)
        return false;
    return m_textLeser(*this, datei, QString(m_link.Trennzeichen), m_link.PLZSpalte, m_link.WertSpalte);
}
