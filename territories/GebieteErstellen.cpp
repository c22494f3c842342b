/*
 * Builds automatic territories for the chosen countries. Each country gets either one territory,
 * or one per leading n digits of the postal codes present on the base map, and each becomes a
 * range group plus a territory entry in clsGebiete. Numbers come in consecutive blocks per chosen
 * country via AutoGebietsnummer. When subdividing, the old and new assignments are turned into
 * text, merged by GebieteVerbinden into one territory per (old, new) pair found on the map, and
 * read back through EintraegeUebernehmen. The document wrapper suspends edit reports, recomputes
 * derived data and reports one edit; the three choice setters report an edit only when the stored
 * value changes.
 */
#include "territories/GebieteErstellen.h"
#include "document/Modellzugang.h"

#include "core/Zahlen.h"
#include "document/clsDokument.h"
#include "map/Grundkarte.h"
#include "map/PLZSchreibweise.h"
#include "map/clsKartenDef.h"
#include "territories/Bereichseingabe.h"
#include "territories/clsGebiete.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <map>
#include <set>

namespace {

// Multiplies 1 by 10 n times, so 3 gives 1000 and any n of 0 or less gives 1.
int Zehnerpotenz(int n)
{
    int p = 1;
    for (int k = 0; k < n; ++k)
        p *= 10;
    return p;
}

// Pads with leading zeros to at least `stellen` digits: Stellig(7, 2) is "07", and wider values
// are not cut.
QString Stellig(int wert, int stellen)
{
    return QStringLiteral("%1").arg(wert, stellen, 10, QLatin1Char('0'));
}


struct Gebietsangabe
{
    QString Text;
    QString Farbe;
};

// Territory number -> text and colour text of a Gebietsliste.
QHash<int, Gebietsangabe> GebieteLesen(const QString& liste)
{
    // Field 2 is the number, 3 the text and 4 the colour; a later line with the same number
    // replaces the earlier one, and missing fields read as empty strings.
    QHash<int, Gebietsangabe> ergebnis;
    for (const QString& zeile : Listenzeilen(liste)) {
        const QStringList f = zeile.split(u';');
        const int nr = RundenInt(NumWert(f.value(2).trimmed()));
        ergebnis.insert(nr, {f.value(3).trimmed(), f.value(4).trimmed()});
    }
    return ergebnis;
}

// Country x PLZ table of a Bereichsliste, later lines overwriting earlier ones.
std::vector<int16_t> BereicheLesen(const QString& liste, const clsKartenDef* laender, int zeilen)
{
    // One row of 100000 slots per country, indexed as country * 100000 + code; 0 means no
    // territory.
    std::vector<int16_t> tabelle(static_cast<size_t>(zeilen) * 100000, 0);
    for (const QString& zeile : Listenzeilen(liste)) {
        const QStringList f = zeile.split(u';');
        // The number is capped at 99999 before rounding; zero, negative or above-int16 numbers are
        // skipped because they cannot be stored.
        const int nr = RundenInt(std::min(NumWert(f.value(0).trimmed()), 99999.0));
        if (nr <= 0 || nr > INT16_MAX)
            continue;
        // Without a country list, or when the name yields an index below 1, the line counts for
        // row 1.
        const int land = std::max(laender ? laender->index(f.value(3).trimmed()) : 0, 1);
        if (land >= zeilen)
            continue;
        const int32_t von = std::clamp(RundenInt(NumWert(f.value(1).trimmed())), 0, 99999);
        const int32_t bis = std::clamp(RundenInt(NumWert(f.value(2).trimmed())), von, 99999);
        std::fill_n(tabelle.begin() + static_cast<std::ptrdiff_t>(land) * 100000 + von, bis - von + 1,
                    static_cast<int16_t>(nr));
    }
    return tabelle;
}

} // namespace

int AutoGebietsnummer(int block, int stellen, int praefix)
{
    // Blocks are 10^stellen wide, so block 0 uses 1..b and block 1 uses b+1..2b. With stellen 2,
    // block 1 gives prefix 5 the number 105 and prefix 0 the number 200, so blocks never collide.
    const int b = stellen <= 0 ? 1 : Zehnerpotenz(stellen);
    const int basis = block * b;
    return praefix >= 1 ? basis + praefix : basis + b;
}

void clsGebiete::GebieteVerbinden(QString& gebiete1, QString& bereiche1, const QString& gebiete2,
                                  const QString& bereiche2) const
{
    const QHash<int, Gebietsangabe> alt = GebieteLesen(gebiete1);
    const QHash<int, Gebietsangabe> neu = GebieteLesen(gebiete2);
    const std::vector<int16_t> tabelle1 = BereicheLesen(bereiche1, m_umgebung.Laender, m_laenderZeilen);
    const std::vector<int16_t> tabelle2 = BereicheLesen(bereiche2, m_umgebung.Laender, m_laenderZeilen);

    const clsGrundkarte* karte = m_umgebung.Karte;
    const int anzahl = karte ? karte->AnzahlFlaechen() : 0;
    auto stelle = [](const Flaeche& f) {
        return static_cast<size_t>(f.Landindex) * 100000 + static_cast<size_t>(f.PLZNummer());
    };
    // Guards the table index: areas with a row outside the table or a code outside 0..99999 are
    // ignored in both passes.
    auto gueltig = [this](const Flaeche& f) {
        return f.Landindex >= 0 && f.Landindex < m_laenderZeilen && f.PLZNummer() >= 0 && f.PLZNummer() <= 99999;
    };

    // Every pair (old, new) met on an area, numbered in ascending order.
    std::set<std::pair<int, int>> paare;
    for (int i = 1; i <= anzahl; ++i) {
        const Flaeche& f = karte->Flaechen[static_cast<size_t>(i)];
        if (!gueltig(f))
            continue;
        const std::pair<int, int> p{tabelle1[stelle(f)], tabelle2[stelle(f)]};
        // An area in neither old nor new territory forms no pair.
        if (p.first != 0 || p.second != 0)
            paare.insert(p);
    }
    std::map<std::pair<int, int>, int> nummern;
    QString liste;
    int nummer = 0;
    for (const auto& p : paare) {
        // Pairs whose old territory is 0 still use up a number but produce no territory line, and
        // their areas stay unassigned below.
        nummern[p] = ++nummer;
        if (p.first == 0)
            continue;
        const Gebietsangabe a = alt.value(p.first);
        // Old "Nord" with new "12" becomes "Nord-12"; the colour is always the old territory's.
        const QString text = p.second == 0 ? a.Text : a.Text + QLatin1Char('-') + neu.value(p.second).Text;
        liste += QStringLiteral("0;0;%1;%2;%3;\r\n").arg(nummer).arg(text, a.Farbe);
    }

    // The new assignment: the pair's number where there was an old territory.
    std::vector<int16_t> zuordnung(static_cast<size_t>(m_laenderZeilen) * 100000, 0);
    for (int i = 1; i <= anzahl; ++i) {
        const Flaeche& f = karte->Flaechen[static_cast<size_t>(i)];
        if (!gueltig(f))
            continue;
        const size_t k = stelle(f);
        if (tabelle1[k] != 0)
            zuordnung[k] = static_cast<int16_t>(std::min(nummern[{tabelle1[k], tabelle2[k]}], int{INT16_MAX}));
    }
    gebiete1 = liste;
    // The recomputed range list writes territory numbers with four digits and replaces the
    // caller's old range list.
    bereiche1 = PLZGebieteNeuBerechnen(
        [&zuordnung](int land, int32_t plz) {
            return int{zuordnung[static_cast<size_t>(land) * 100000 + static_cast<size_t>(plz)]};
        },
        4);
}

bool GebieteErstellen(clsGebiete& g, const GebieteErstellenWahl& wahl)
{
    const int n = std::clamp(wahl.Stellen, 0, 3);
    const GebietsUmgebung& u = g.Umgebung();
    if (!u.Laender)
        return false;
    const int laender = u.Laender->Count();
    std::vector<int> gewaehlt;
    // A country counts as chosen only if it has a slot in wahl.Laender and a row in the table.
    for (int land = 1; land <= laender && land < static_cast<int>(wahl.Laender.size()); ++land) {
        if (wahl.Laender[static_cast<size_t>(land)] != 0 && land < g.LaenderZeilen())
            gewaehlt.push_back(land);
    }
    if (gewaehlt.empty())
        return false;

    // The old assignment is saved as text before the territories are replaced; only the
    // subdividing step below uses it.
    QString alteGebiete;
    QString alteBereiche;
    g.GebietezuText(alteGebiete, alteBereiche);

    g.AddGebietsGruppe(clsGebGruppe{});
    // With n 0, b is 1 and every divisor stays 100000, so each country's only prefix is 0 and its
    // range is 0..99999.
    const int b = n == 0 ? 1 : Zehnerpotenz(n);
    // The leading digits are those of each country's own codes: Austria's
    // and Switzerland's four-digit codes (1010) have their zone in the
    // thousands, Germany's five-digit ones (01067) in the ten thousands.
    std::vector<int> teiler(static_cast<size_t>(laender) + 1, 100000);
    if (n > 0 && u.Karte) {
        for (int land = 1; land <= laender; ++land)
            teiler[static_cast<size_t>(land)] = Zehnerpotenz(std::max(PLZStellen(*u.Karte, land) - n, 0));
    }
    // The prefixes in use per country.
    std::vector<std::vector<bool>> benutzt(static_cast<size_t>(laender) + 1, std::vector<bool>(static_cast<size_t>(b)));
    if (const clsGrundkarte* karte = u.Karte) {
        for (int i = 1; i <= karte->AnzahlFlaechen(); ++i) {
            const Flaeche& f = karte->Flaechen[static_cast<size_t>(i)];
            const int32_t plz = f.PLZNummer();
            if (f.Landindex < 1 || f.Landindex > laender || plz < 0 || plz > 99999)
                continue;
            const int praefix = plz / teiler[static_cast<size_t>(f.Landindex)];
            // A code longer than its country's (a stray five-digit code in a
            // four-digit country) has no prefix among the country's.
            if (praefix < b)
                benutzt[static_cast<size_t>(f.Landindex)][static_cast<size_t>(praefix)] = true;
        }
    }

    // Option k uses palette entry k-1, and option 0 uses entry 9; when Farbig is false every
    // option is the single colour.
    std::array<uint32_t, 10> farben{};
    for (int k = 0; k < 10; ++k)
        farben[static_cast<size_t>(k)] = !wahl.Farbig ? wahl.Einzelfarbe
                                         : k == 0     ? wahl.Palette[9]
                                                      : wahl.Palette[static_cast<size_t>(k - 1)];

    struct Neu
    {
        int Nr;
        QString Text;
        uint32_t Farbe;
    };
    std::vector<Neu> gebiete;
    auto bereich = [&g](int32_t von, int32_t bis, int nr, int land) {
        clsGebGruppe r;
        r.Von = von;
        r.Bis = bis;
        r.Gruppe = static_cast<int16_t>(nr);
        r.karteidx = static_cast<int16_t>(land);
        g.AddGebietsGruppe(r);
    };
    for (size_t block = 0; block < gewaehlt.size(); ++block) {
        const int land = gewaehlt[block];
        const int32_t breite = teiler[static_cast<size_t>(land)];
        const QString kurz = u.Laender->BezeichnungKurz(land);
        // This country gets one territory with the prefix-1 number of its block and a fixed range.
        // The loop breaks on overflow because later blocks only have larger numbers.
        if (kurz == QLatin1String("FL")) {
            const int nr = AutoGebietsnummer(static_cast<int>(block), n, 1);
            if (nr > INT16_MAX)
                break;
            bereich(9480, 9499, nr, land);
            gebiete.push_back({nr, QStringLiteral("FL"), farben[4]});
            continue;
        }
        for (int j = 0; j < b; ++j) {
            if (!benutzt[static_cast<size_t>(land)][static_cast<size_t>(j)])
                continue;
            const int nr = AutoGebietsnummer(static_cast<int>(block), n, j);
            // Territory numbers are 16-bit: blocks beyond that cannot be numbered.
            if (nr > INT16_MAX)
                continue;
            // A five-digit country with n 2 has width 1000, so prefix 41 covers 41000..41999; the
            // end is capped at 99999.
            bereich(j * breite, std::min(j * breite + breite - 1, int32_t{99999}), nr, land);
            QString text;
            if (n == 0)
                text = u.Laender->BezeichnungLang(land);
            else if (land == wahl.LandDefault)
                text = Stellig(j, n);
            else
                text = kurz + QLatin1Char('-') + Stellig(j, n);
            // The colour option cycles with country plus prefix: country 2 with prefix 3 takes
            // option 5.
            gebiete.push_back({nr, text, farben[static_cast<size_t>((land + j) % 10)]});
        }
    }

    // The list is rebuilt with the number-0 entry first, then the new territories in the order
    // they were generated.
    g.AlleEntfernen();
    g.Add(0, 0, 0, QString(), 16777215, QString());
    for (const Neu& neu : gebiete)
        g.Add(0, 0, static_cast<int16_t>(neu.Nr), neu.Text, neu.Farbe, QString());

    // The new state goes to text, is merged with the old by GebieteVerbinden, and is read back
    // with overlap messages switched off; the overlap count is not used.
    if (wahl.Untergliedern) {
        QString neueGebiete;
        QString neueBereiche;
        g.GebietezuText(neueGebiete, neueBereiche);
        g.GebieteVerbinden(alteGebiete, alteBereiche, neueGebiete, neueBereiche);
        bool meldungen = false;
        g.EintraegeUebernehmen(alteBereiche, alteGebiete, meldungen);
    }
    return true;
}

bool GebieteErstellen(clsDokument& dok, const GebieteErstellenWahl& wahl)
{
    // Territories excluding the entry at position 1.
    const int vorher = dok.Gebiete().Count() - 1;
    {
        // One command, one edit: the steps below report nothing themselves.
        clsDokument::AenderungenAussetzen einEdit(dok);
        if (!GebieteErstellen(Modellzugang(dok).Gebiete(), wahl))
            return false;
        // Going from at most one territory to several switches data to per-territory sums, unless
        // that setting was already made, and rebuilds the scale with the present gradations and
        // colours.
        if (vorher <= 1 && dok.Gebiete().Count() - 1 > 1 && !dok.GebietsweiseEingestellt()) {
            Modellzugang(dok).SetGebietsweise(true);
            dok.Skala(dok.Abstufungen(), dok.prFarbe1(), dok.prFarbe2());
        }
        Modellzugang(dok).ZuordnungNeuBerechnen();
        // The own entries' heading names the new division, unless it is the user's.
        static const char* const kUeberschriften[] = {QT_TRANSLATE_NOOP("GebieteErstellen", "Länder"),
                                                      QT_TRANSLATE_NOOP("GebieteErstellen", "Postleit-Zonen"),
                                                      QT_TRANSLATE_NOOP("GebieteErstellen", "Postleit-Regionen"),
                                                      QT_TRANSLATE_NOOP("GebieteErstellen", "Postleit-Gebiete")};
        Modellzugang(dok).LegendenueberschriftenVorschlagen(
            QString(),
            QCoreApplication::translate("GebieteErstellen", kUeberschriften[std::clamp(wahl.Stellen, 0, 3)]));
    }
    // The single edit is reported after the scope ends and reports resume.
    dok.Bearbeitet(QCoreApplication::translate("GebieteErstellen", "Länder und PLZ-Bereiche berechnen"));
    return true;
}

void LandWaehlen(clsDokument& dok, int land, bool gewaehlt)
{
    const std::vector<int16_t>& wahl = dok.Gebiete().LaenderAuswahl();
    // The stored choice is -1 for chosen and 0 for not; an out-of-range country or an unchanged
    // value reports nothing.
    const int16_t neu = gewaehlt ? -1 : 0;
    if (land < 1 || land >= static_cast<int>(wahl.size()) || wahl[static_cast<size_t>(land)] == neu)
        return;
    Modellzugang(dok).Gebiete().SetLandGewaehlt(land, gewaehlt);
    dok.Bearbeitet(QCoreApplication::translate("GebieteErstellen", "Länderauswahl"));
}

void UnterteilungWaehlen(clsDokument& dok, int details)
{
    // Clamped to 0..3 before comparing, so an out-of-range request equal after clamping reports no
    // edit.
    const auto neu = static_cast<int16_t>(std::clamp(details, 0, 3));
    if (dok.Gebiete().Details() == neu)
        return;
    Modellzugang(dok).Gebiete().SetDetails(neu);
    dok.Bearbeitet(QCoreApplication::translate("GebieteErstellen", "Unterteilung"));
}

void FarbigWaehlen(clsDokument& dok, bool farbig)
{
    if (dok.Gebiete().Farbig() == farbig)
        return;
    Modellzugang(dok).Gebiete().SetFarbig(farbig);
    dok.Bearbeitet(QCoreApplication::translate("GebieteErstellen", "Farben der PLZ-Bereiche"));
}
