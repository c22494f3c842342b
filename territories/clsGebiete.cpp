/*
 * Keeps a document's territories as a 1-based list of owned records, a list of postal-code ranges,
 * and a dense table with one int16 territory number per postal code, 100000 slots per country row.
 * Position 1 holds the Nr 0 no-territory entry, which PlanSetzen, EchteEntfernen and GebieteKopie
 * leave out of the real territories. Lookups by position, number or key fall back to that entry
 * and then to m_ersatz, so they return non-null. AddGebietsGruppe records a range in the list and
 * stamps it into the table, and Gebgruppe reads the table back.
 */
#include "territories/clsGebiete.h"

#include "core/Zahlen.h"
#include "map/Grundkarte.h"
#include "map/clsKartenDef.h"

#include <QCoreApplication>
#include <algorithm>

const QString clsGebiet::kNeuerPLZBereich = QStringLiteral("Neuer PLZ-Bereich");

QString clsGebiet::TextAnzeigen(const QString& gespeichert)
{
    return gespeichert == kNeuerPLZBereich ? QCoreApplication::translate("clsGebiet", "Neuer PLZ-Bereich")
                                           : gespeichert;
}

QString clsGebiet::TextSpeichern(const QString& angezeigt)
{
    // The reverse of TextAnzeigen: the translated default name is stored as the German constant,
    // so documents hold the same text whatever the program's language.
    return angezeigt == QCoreApplication::translate("clsGebiet", "Neuer PLZ-Bereich") ? kNeuerPLZBereich : angezeigt;
}

QString clsGebiet::Bezeichnung() const
{
    // "Nord#N1" gives "Nord"; a text without "#" is used whole.
    const qsizetype raute = m_text.indexOf(u'#');
    return TextAnzeigen(raute < 0 ? m_text : m_text.left(raute));
}

// A negative country count still gives one row; laender 3 gives rows 0..3, so 400000 zeroed slots.
clsGebiete::clsGebiete(const GebietsUmgebung& umgebung, int laender)
    : m_umgebung(umgebung)
    , m_laenderZeilen(std::max(laender, 0) + 1)
    , m_tabelle(static_cast<size_t>(m_laenderZeilen) * 100000, 0)
{
    BerechnungsvorgabenSetzen();
    // Runs after the settings, so a new collection starts with the no-territory entry at position
    // 1.
    NullEintragSicherstellen();
}

void clsGebiete::BerechnungsvorgabenSetzen()
{
    m_details = 0;
    m_farbig = false;
    m_laenderAuswahl.assign(static_cast<size_t>(m_laenderZeilen), 0);
    // With laender 0 the selection has only slot 0, so this call is ignored and no country is
    // chosen.
    SetLandGewaehlt(1, true);
}

void clsGebiete::SetDetails(int details)
{
    // Out-of-range input is pulled in: 5 becomes 3, -1 becomes 0.
    m_details = static_cast<int16_t>(std::clamp(details, 0, 3));
}

void clsGebiete::SetLandGewaehlt(int land, bool gewaehlt)
{
    if (land >= 1 && land < static_cast<int>(m_laenderAuswahl.size()))
        m_laenderAuswahl[static_cast<size_t>(land)] = gewaehlt ? -1 : 0;
}

void clsGebiete::LaenderAuswahlLeeren()
{
    std::fill(m_laenderAuswahl.begin(), m_laenderAuswahl.end(), int16_t{0});
}

clsGebiete::~clsGebiete() = default;

void clsGebiete::NullEintragSicherstellen()
{
    if (m_gebiete.empty())
        Add(0, 0, 0, QString(), 16777215, QString());
}

clsGebiet* clsGebiete::Add(int16_t x, int16_t y, int16_t nr, const QString& text, uint32_t color, const QString& url)
{
    const int alt = Position(nr);
    // Position is 1-based, hence the -1; the replaced territory's old slot closes up.
    if (alt > 0)
        m_gebiete.erase(m_gebiete.begin() + (alt - 1));
    auto g = std::make_unique<clsGebiet>();
    g->SetX(x);
    g->SetY(y);
    g->SetNr(nr);
    // Copied first because replace changes the string in place.
    g->SetText(QString(text).replace(QLatin1String("<BR/>"), QLatin1String("\r\n")));
    g->SetColor(color);
    g->SetURL(url);
    m_gebiete.push_back(std::move(g));
    return m_gebiete.back().get();
}

int clsGebiete::Position(int nr) const
{
    for (size_t i = 0; i < m_gebiete.size(); ++i) {
        if (m_gebiete[i]->Nr() == nr)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

clsGebiet* clsGebiete::Item(int position)
{
    // Shares the const lookup and casts the result back.
    return const_cast<clsGebiet*>(std::as_const(*this).Item(position));
}

const clsGebiet* clsGebiete::Item(int position) const
{
    if (position >= 1 && position <= Count())
        return m_gebiete[static_cast<size_t>(position - 1)].get();
    return ItemNr(0);
}

const clsGebiet* clsGebiete::ItemNr(int nr) const
{
    const int pos = Position(nr);
    if (pos > 0)
        return m_gebiete[static_cast<size_t>(pos - 1)].get();
    // Recurses at most once: a missing number falls back to Nr 0, and a missing Nr 0 gives
    // m_ersatz.
    if (nr != 0)
        return ItemNr(0);
    return &m_ersatz;
}

clsGebiet* clsGebiete::ItemNr(int nr)
{
    return const_cast<clsGebiet*>(std::as_const(*this).ItemNr(nr));
}

const clsGebiet* clsGebiete::Item(const QString& key) const
{
    bool zahl = false;
    // " 07" trims to "07" and parses to 7, but "7" differs from "07", so it falls back to the
    // no-territory entry.
    const int nr = key.trimmed().toInt(&zahl);
    // Keys are the decimal text of Nr, so only a plain decimal number matches.
    if (!zahl || key.trimmed() != QString::number(nr))
        return ItemNr(0);
    return ItemNr(nr);
}

clsGebiet* clsGebiete::Item(const QString& key)
{
    return const_cast<clsGebiet*>(std::as_const(*this).Item(key));
}

void clsGebiete::Remove(int position)
{
    if (position >= 1 && position <= Count())
        m_gebiete.erase(m_gebiete.begin() + (position - 1));
}

void clsGebiete::Remove(const QString& key)
{
    const clsGebiet* g = Item(key);
    // A failed lookup also yields Nr 0, so the no-territory entry is removed only when the key
    // really is "0".
    if (g->Nr() == 0 && key.trimmed() != QLatin1String("0"))
        return;
    Remove(Position(g->Nr()));
}

void clsGebiete::AlleEntfernen()
{
    m_gebiete.clear();
}

void clsGebiete::EchteEntfernen()
{
    // Position 1, the no-territory entry, stays.
    if (m_gebiete.size() > 1)
        m_gebiete.erase(m_gebiete.begin() + 1, m_gebiete.end());
}

std::vector<clsGebiet> clsGebiete::GebieteKopie() const
{
    std::vector<clsGebiet> kopie;
    kopie.reserve(m_gebiete.size());
    // Starts at index 1 to leave out the no-territory entry.
    for (size_t i = 1; i < m_gebiete.size(); ++i)
        kopie.push_back(*m_gebiete[i]);
    return kopie;
}

void clsGebiete::PlanSetzen(std::vector<clsGebiet> gebiete, std::vector<clsGebGruppe> bereiche,
                            std::vector<int16_t> tabelle)
{
    // Ensures the entry first, so EchteEntfernen keeps it and the new territories start at
    // position 2.
    NullEintragSicherstellen();
    EchteEntfernen();
    for (clsGebiet& g : gebiete)
        m_gebiete.push_back(std::make_unique<clsGebiet>(std::move(g)));
    m_gruppen = std::move(bereiche);
    // A wrong-sized table is not copied in part; the table is cleared while the new range list
    // stays.
    if (tabelle.size() == m_tabelle.size())
        m_tabelle = std::move(tabelle);
    else
        DelGebgruppen();
}

void clsGebiete::DelGebgruppen()
{
    std::fill(m_tabelle.begin(), m_tabelle.end(), 0);
}

int16_t clsGebiete::AddGebgruppen(int32_t von, int32_t bis, int16_t karteidx, int16_t gruppe)
{
    if (karteidx < 0 || karteidx >= m_laenderZeilen)
        return 0;
    // Only the postal-code range is clamped; when von ends above bis the loop writes nothing.
    von = std::max(von, 0);
    bis = std::min(bis, 99999);
    int16_t alt = 0;
    int16_t* zeile = m_tabelle.data() + static_cast<size_t>(karteidx) * 100000;
    for (int32_t p = von; p <= bis; ++p) {
        // Old values [3,0,5] over 10..12 return 5, the last assigned one.
        if (zeile[p] > 0)
            alt = zeile[p];
        zeile[p] = gruppe;
    }
    return alt;
}

int16_t clsGebiete::AddGebietsGruppe(clsGebGruppe bereich)
{
    // The all-zero range acts as a reset command and is not stored.
    if (bereich.Von == 0 && bereich.Bis == 0 && bereich.Gruppe == 0 && bereich.karteidx == 0) {
        m_gruppen.clear();
        DelGebgruppen();
        return 0;
    }
    // A negative start would address no postal code; it starts at 0.
    bereich.Von = std::clamp(bereich.Von, 0, 99999);
    // Von 500 and Bis 100 become the single code 500.
    bereich.Bis = std::max(std::min(bereich.Bis, 99999), bereich.Von);
    const int16_t alt = AddGebgruppen(bereich.Von, bereich.Bis, bereich.karteidx, bereich.Gruppe);
    // The clamped range is listed even when its karteidx is outside the rows and nothing was
    // written.
    m_gruppen.push_back(bereich);
    return alt;
}

const clsGebGruppe* clsGebiete::Gebgruppen(int i) const
{
    if (i < 1 || i > GebGruppenCount())
        return nullptr;
    return &m_gruppen[static_cast<size_t>(i - 1)];
}

void clsGebiete::PLZFahnenErgaenzen(const std::vector<FahnenPLZ>& fahnen)
{
    for (const FahnenPLZ& f : fahnen) {
        // Position 2 must exist because its Nr receives the flags.
        if (Count() < 2)
            return;
        // A flag outside the table has no postal code to assign.
        if (f.PLZ < 0 || f.PLZ > 99999 || f.karteidx < 0 || f.karteidx >= m_laenderZeilen)
            continue;
        // Codes already assigned keep their territory; a repeated flag finds the range added for
        // its first copy.
        if (Gebgruppe(f.PLZ, f.karteidx) != 0)
            continue;
        clsGebGruppe bereich;
        bereich.Von = f.PLZ;
        bereich.Bis = f.PLZ;
        bereich.Gruppe = Item(2)->Nr();
        bereich.karteidx = f.karteidx;
        AddGebietsGruppe(bereich);
    }
}

GebietsKartengroesse clsGebiete::KartengroesseGebieteErmitteln() const
{
    // Starts inverted so the first assigned area sets the box; with none, x2 becomes x1 + 100,
    // giving a box near 32000.
    double x1 = 32000;
    double y1 = 32000;
    double x2 = -32000;
    double y2 = -32000;
    if (const clsGrundkarte* karte = m_umgebung.Karte) {
        // Areas are 1-based; slot 0 is skipped.
        for (int i = 1; i <= karte->AnzahlFlaechen(); ++i) {
            const Flaeche& f = karte->Flaechen[static_cast<size_t>(i)];
            if (Gebgruppe(f.PLZNummer(), f.Landindex) <= 0)
                continue;
            x1 = std::min<double>(x1, f.Gx1);
            y1 = std::min<double>(y1, f.Gy1);
            x2 = std::max<double>(x2, f.Gx2);
            y2 = std::max<double>(y2, f.Gy2);
        }
    }
    // Forces a width and height of at least 100.
    x2 = std::max(x1 + 100, x2);
    y2 = std::max(y1 + 100, y2);
    x1 = Runden(x1 - (x2 - x1) / 50);
    y1 = Runden(y1 - (y2 - y1) / 50);
    // Uses the already widened x1, so the right margin is slightly more than 1/50.
    x2 = Runden(x2 + (x2 - x1) / 50);
    y2 = Runden(y2 + (y2 - y1) / 50);
    // Margins around a map that spans almost the whole coordinate range
    // would leave the 16-bit range.
    auto kappen = [](double v) { return static_cast<int16_t>(std::clamp(v, double{INT16_MIN}, double{INT16_MAX})); };
    GebietsKartengroesse g;
    g.x1 = kappen(x1);
    g.y1 = kappen(y1);
    g.x2 = kappen(x2);
    g.y2 = kappen(y2);
    // Differences of two int16 values are held in int32, so they cannot overflow.
    g.dX = g.x2 - g.x1;
    g.dY = g.y2 - g.y1;
    return g;
}

bool clsGebiete::StandardGebietAnlegen(uint32_t farbe)
{
    NullEintragSicherstellen();
    if (Count() > 1)
        return false;
    const int land = m_umgebung.LandDefault;
    // Without country definitions the territory has an empty name.
    const QString name = m_umgebung.Laender ? m_umgebung.Laender->BezeichnungLang(land) : QString();
    Add(0, 0, 1, name, farbe, QString());
    clsGebGruppe bereich;
    bereich.Von = 0;
    bereich.Bis = 99999;
    bereich.Gruppe = 1;
    // If the default country has no table row, the range is listed but no code is assigned.
    bereich.karteidx = static_cast<int16_t>(land);
    AddGebietsGruppe(bereich);
    return true;
}
