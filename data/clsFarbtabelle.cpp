/*
 * Colours the map from a document's data. ColorIndexNeu takes the value range from clsDaten and
 * blends a colour for each class 1..n between m_farbe1 and m_farbe2. It then sets each class bound
 * from the user's "bis" text, the chosen method or the equal width e, and writes a fill colour and
 * a class for each area's (country, PLZ) cell into m_colorIndex, which ColorIndex reads back. A
 * text equal to AutoText() means the computed colour, legend or bound is used. The legend table is
 * a separate list filled from position 1.
 */
#include "data/clsFarbtabelle.h"

#include "core/Zahlen.h"
#include "data/Farben.h"
#include "data/clsDaten.h"
#include "map/Grundkarte.h"
#include "territories/clsGebiete.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

// The width of one country row of the colour index; the same addressing as the data table, so a
// cell is country * 100000 + PLZ.
constexpr int32_t kSpalten = clsDaten::kPLZSpalten;

bool IstAuto(const QString& text)
{
    return text == AutoText();
}

// Whole within the noise of binary fractions (0.07 / 0.01 is 7.000000000000001).
bool IstGanz(double q)
{
    // The tolerance is relative for large quotients and absolute (1e-9) for quotients up to 1, so
    // 7.000000000000001 counts as 7 but 7.001 does not.
    return std::abs(q - std::round(q)) <= 1e-9 * std::max(1.0, std::abs(q));
}

// Channels as doubles so that blending between two colours is not truncated before Runden.
struct Kanaele
{
    double Rot = 0;
    double Gruen = 0;
    double Blau = 0;
};

// Red sits in the lowest byte, then green, then blue: 3 * 65536 + 2 * 256 + 1 splits into red 1,
// green 2, blue 3.
Kanaele Zerlegen(uint32_t farbe)
{
    const uint32_t blau = farbe / 65536;
    const uint32_t gruen = (farbe - 65536 * blau) / 256;
    const uint32_t rot = farbe - 65536 * blau - 256 * gruen;
    return {static_cast<double>(rot), static_cast<double>(gruen), static_cast<double>(blau)};
}

// Up to 15 significant digits, so 2.5 shows as "2,5" and 0.1 as "0,1".
QString ZahlAlsText(double zahl)
{
    // As the German user reads and types it in the class table.
    QString t = QString::number(zahl, 'g', 15);
    t.replace(u'.', u',');
    return t;
}

} // namespace

// Takes a comma or a point as the decimal separator ("1,5" gives 1.5). False for empty,
// unparsable, infinite or NaN text, and zahl is left untouched then.
bool ZahlAusText(const QString& text, double& zahl)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    t.replace(u',', u'.');
    bool ok = false;
    const double z = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(z))
        return false;
    zahl = z;
    return true;
}

// Entry 0 plus one entry per class.
clsFarbtabelle::clsFarbtabelle()
    : m_stufen(static_cast<size_t>(m_abstufungen) + 1)
{
}

// Only stores the scale; the table is resized and recoloured by the next ColorIndexNeu.
void clsFarbtabelle::Skala(int16_t abstufung, uint32_t farbe1, uint32_t farbe2)
{
    m_abstufungen = abstufung;
    m_farbe1 = farbe1;
    m_farbe2 = farbe2;
}

// An index outside 0..ColortableMax reads a shared empty entry instead of failing.
const Farbstufe& clsFarbtabelle::Stufe(int i) const
{
    static const Farbstufe leer;
    if (i < 0 || i > ColortableMax())
        return leer;
    return m_stufen[static_cast<size_t>(i)];
}

// Parallel arrays with one entry per class, class 0 first.
void clsFarbtabelle::ColortableGet(std::vector<uint32_t>& farben, std::vector<QString>& farbe,
                                   std::vector<QString>& legende, std::vector<QString>& wertBis) const
{
    farben.clear();
    farbe.clear();
    legende.clear();
    wertBis.clear();
    for (const Farbstufe& s : m_stufen) {
        farben.push_back(s.FarbeBerechnet);
        farbe.push_back(s.Farbe);
        legende.push_back(s.Legende);
        wertBis.push_back(s.WertBis);
    }
}

// Only positions present in both the table and the given array are overwritten; the rest keep
// their texts and surplus array entries are dropped.
void clsFarbtabelle::ColortableTexteSetzen(const std::vector<QString>& farbe, const std::vector<QString>& legende,
                                           const std::vector<QString>& wertBis)
{
    for (size_t i = 0; i < m_stufen.size(); ++i) {
        if (i < farbe.size())
            m_stufen[i].Farbe = farbe[i];
        if (i < legende.size())
            m_stufen[i].Legende = legende[i];
        if (i < wertBis.size())
            m_stufen[i].WertBis = wertBis[i];
    }
}

void clsFarbtabelle::ColortableSet(const std::vector<QString>& farbe, const std::vector<QString>& legende,
                                   const std::vector<QString>& wertBis, const FarbEinstellungen& einstellungen,
                                   clsDaten& daten, const clsGebiete& gebiete, const clsGrundkarte& karte,
                                   std::optional<int> dezimalstellen)
{
    ColortableTexteSetzen(farbe, legende, wertBis);
    ColorIndexNeu(einstellungen, daten, gebiete, karte, dezimalstellen);
}

// The size is max classes plus class 0; a negative max leaves only class 0.
void clsFarbtabelle::ColortableGroesse(int max)
{
    m_stufen.resize(static_cast<size_t>(std::max(max, 0)) + 1);
}

void clsFarbtabelle::SetzeLegendeAuto(int i, const QString& text)
{
    if (i >= 0 && i <= ColortableMax())
        m_stufen[static_cast<size_t>(i)].LegendeAuto = text;
}

uint32_t clsFarbtabelle::StufeFarbe(int i) const
{
    const Farbstufe& s = Stufe(i);
    if (IstAuto(s.Farbe))
        return s.FarbeBerechnet;
    const double v = NumWert(s.Farbe);
    // A user colour text is read as a number and clamped into 24 bits; an auto text gives the
    // computed colour.
    return static_cast<uint32_t>(RundenInt(std::clamp(v, 0.0, 16777215.0)));
}

QString clsFarbtabelle::StufeText(int i) const
{
    return StufeText(i, Stufe(i).LegendeAuto);
}

QString clsFarbtabelle::StufeText(int i, const QString& automatisch) const
{
    const Farbstufe& s = Stufe(i);
    return IstAuto(s.Legende) ? automatisch : s.Legende;
}

QString clsFarbtabelle::StufeBisText(int i) const
{
    const Farbstufe& s = Stufe(i);
    // An auto bound shows the computed upper bound in German notation.
    return IstAuto(s.WertBis) ? ZahlAlsText(s.Obergrenze) : s.WertBis;
}

void clsFarbtabelle::ColorIndexNeu(const FarbEinstellungen& einstellungen, clsDaten& daten, const clsGebiete& gebiete,
                                   const clsGrundkarte& karte, std::optional<int> dezimalstellen)
{
    // MinMaxBerechnen keeps 0 inside the range, so dMin <= 0 <= dMax below.
    daten.MinMaxBerechnen(einstellungen.Gebietsweise, gebiete);
    const double dMin = daten.DMin();
    const double dMax = daten.DMax();

    const Kanaele k1 = Zerlegen(m_farbe1);
    const Kanaele k2 = Zerlegen(m_farbe2);

    // A negative count would leave no class at all.
    if (m_abstufungen < 1)
        m_abstufungen = 1;
    // Classes 1..n plus class 0 for the lowest values.
    const int n = m_abstufungen;
    m_stufen.resize(static_cast<size_t>(n) + 1);
    for (Farbstufe& s : m_stufen) {
        // Every empty text becomes the auto marker, so each entry holds either a user value or
        // auto.
        if (s.Farbe.isEmpty())
            s.Farbe = AutoText();
        if (s.Legende.isEmpty())
            s.Legende = AutoText();
        if (s.WertBis.isEmpty())
            s.WertBis = AutoText();
    }

    // Class width, rounded up to a multiple of the unit the values are shown in.
    double e = (dMax - dMin) / n;
    // With 0 inside the range, e is 0 only when every value is 0; width 1 then.
    if (e == 0 || !std::isfinite(e))
        e = 1;
    double f = 1;
    // e is rounded up to the next multiple of f, and f is also the least step between two bounds
    // later. With 2 decimals, e = 0.0699 gives q = 6.99 and e = 7 / 100 = 0.07. With -2, e = 250
    // gives q = 2.5 and e = 300.
    if (dezimalstellen) {
        const int d = std::clamp(*dezimalstellen, -9, 9);
        if (d <= 0) {
            f = std::pow(10.0, -d);
            const double q = e / f;
            e = IstGanz(q) ? std::round(q) * f : (Ganzzahl(q) + 1) * f;
        } else {
            // Dividing by 10^d keeps 0.07 exact where 7 * 0.01 would not be.
            const double teiler = std::pow(10.0, d);
            f = 1 / teiler;
            const double q = e * teiler;
            e = IstGanz(q) ? std::round(q) / teiler : (Ganzzahl(q) + 1) / teiler;
        }
    }

    // With a user bound, class 0 spans min(dMin, bis)..max(bis, dMin). Without one, its bound is
    // dMin when negative (only the minimum falls in it), else 0 (the zeros fall in it).
    Farbstufe& null = m_stufen[0];
    null.FarbeBerechnet = m_farbe1;
    null.Untergrenze = dMin;
    double bis = 0;
    if (ZahlAusText(null.WertBis, bis)) {
        null.Untergrenze = std::min(dMin, bis);
        null.Obergrenze = std::max(bis, dMin);
    } else {
        null.Obergrenze = std::min(dMin, 0.0);
    }

    // The bounds of classes 1.. by the chosen method; equal widths step by e
    // in the loop below. Quantiles and natural breaks look at the values
    // above class 0, one per territory when the values are summed by
    // territory, else one per postal code on the map.
    std::vector<double> methode;
    if (m_einteilung == Klasseneinteilung::GerundeteGrenzen) {
        // The unit is passed only when decimals are given; 0 means none.
        methode = GerundeteGrenzen(null.Obergrenze, dMax, n, dezimalstellen ? f : 0.0);
    } else if (m_einteilung != Klasseneinteilung::GleicheBreite) {
        std::vector<double> werte = daten.Werte(einstellungen.Gebietsweise, gebiete);
        const double unten = null.Obergrenze;
        // `!(v > unten)` also drops NaN, so the methods see only finite values above class 0.
        std::erase_if(werte, [unten](double v) { return !(v > unten) || !std::isfinite(v); });
        std::sort(werte.begin(), werte.end());
        methode = m_einteilung == Klasseneinteilung::Quantile ? QuantilGrenzen(werte, n) : NatuerlicheGrenzen(werte, n);
    }

    // g shifts the blend. With g = 0 and n = 4, classes 1..4 take 1/4, 2/4, 3/4 and all of the way
    // to m_farbe2. When zeros are hidden and nothing is negative, g = -1: class 1 takes m_farbe1
    // and the steps are 0, 1/3, 2/3 and 1.
    const int g = (!einstellungen.NullwerteAnzeigen && dMin >= 0) ? -1 : 0;
    auto kanal = [&](double x1, double x2, int i) { return Runden(x1 + (i + g) * (x2 - x1) / (n + g)); };
    for (int i = 1; i <= n; ++i) {
        Farbstufe& s = m_stufen[static_cast<size_t>(i)];
        if (n + g == 0) {
            // A single class without zero values: the scale has no steps,
            // so the class shows the top colour.
            s.FarbeBerechnet = m_farbe2;
        } else {
            const double rot = kanal(k1.Rot, k2.Rot, i);
            const double gruen = kanal(k1.Gruen, k2.Gruen, i);
            const double blau = kanal(k1.Blau, k2.Blau, i);
            // The blended channels are packed back as red + 256 green + 65536 blue.
            s.FarbeBerechnet = static_cast<uint32_t>(rot + 256 * gruen + 65536 * blau);
        }
        const double vorher = m_stufen[static_cast<size_t>(i) - 1].Obergrenze;
        s.Untergrenze = vorher;
        // A user bound counts to 4 decimals and at least f above the previous bound, so bounds
        // stay increasing: with the previous bound 10, f = 1 and bis 10.5, the bound becomes 11.
        if (ZahlAusText(s.WertBis, bis))
            s.Obergrenze = std::max(vorher + f, Runden(bis * 10000) / 10000);
        else if (static_cast<size_t>(i) <= methode.size())
            // Above the user's bound of an earlier class when that one
            // reaches past the method's bound.
            s.Obergrenze = methode[static_cast<size_t>(i) - 1] > vorher ? methode[static_cast<size_t>(i) - 1]
                                                                        : vorher + f;
        else
            // Fewer distinct values than classes: the classes above them
            // go on in equal widths.
            s.Obergrenze = vorher + e;
    }
    // The top class reaches at least dMax, so every value up to the maximum has a class.
    m_stufen[static_cast<size_t>(n)].Obergrenze = std::max(m_stufen[static_cast<size_t>(n)].Obergrenze, dMax);

    // Per class once, not per area.
    std::vector<double> obergrenzen(static_cast<size_t>(n));
    for (int j = 0; j < n; ++j)
        obergrenzen[static_cast<size_t>(j)] = m_stufen[static_cast<size_t>(j)].Obergrenze;
    std::vector<int32_t> fuellfarbe(static_cast<size_t>(n) + 1);
    const uint32_t oben = StufeFarbe(n);
    for (int j = 0; j <= n; ++j) {
        // When DatenAnzeigen is 2, a class whose colour text is auto gets the colour of the top
        // class.
        const bool punktOhneFarbe = einstellungen.DatenAnzeigen == 2 && IstAuto(m_stufen[static_cast<size_t>(j)].Farbe);
        fuellfarbe[static_cast<size_t>(j)] = static_cast<int32_t>(punktOhneFarbe ? oben : StufeFarbe(j));
    }

    // Territory values by number; unknown numbers take the no-territory entry.
    std::vector<double> gebietWert;
    std::vector<char> gebietDa;
    // The territory numbered 0 supplies the value of every area whose number is unknown or missing
    // from the table.
    const double ohneGebiet = gebiete.ItemNr(0)->Wert();
    if (einstellungen.Gebietsweise) {
        for (int i = 1; i <= gebiete.Count(); ++i) {
            const clsGebiet* geb = gebiete.Item(i);
            if (geb->Nr() <= 0)
                continue;
            const auto nr = static_cast<size_t>(geb->Nr());
            if (gebietWert.size() <= nr) {
                gebietWert.resize(nr + 1, 0);
                gebietDa.resize(nr + 1, 0);
            }
            gebietWert[nr] = geb->Wert();
            gebietDa[nr] = 1;
        }
    }

    // The table stays allocated; only the cells of the last run need clearing.
    const int zeilen = karte.AnzahlLaenderZeilen();
    // The table is reallocated only when the number of country rows changes; each cell holds two
    // slots, the fill colour and then the class.
    if (zeilen != m_colorZeilen) {
        m_colorZeilen = zeilen;
        m_colorIndex.assign(static_cast<size_t>(zeilen) * kSpalten * 2, 0);
        m_beschrieben.clear();
    } else {
        for (uint32_t zelle : m_beschrieben) {
            m_colorIndex[2 * static_cast<size_t>(zelle)] = 0;
            m_colorIndex[2 * static_cast<size_t>(zelle) + 1] = 0;
        }
        m_beschrieben.clear();
    }

    // Addresses outside the table are skipped. A NaN value falls in the top class n.
    auto faerben = [&](int c, int32_t p) {
        if (c < 0 || c >= zeilen || p < 0 || p >= kSpalten)
            return;
        double v = 0;
        if (einstellungen.Gebietsweise) {
            const int16_t nr = gebiete.Gebgruppe(p, c);
            const bool bekannt = nr > 0 && static_cast<size_t>(nr) < gebietDa.size()
                                 && gebietDa[static_cast<size_t>(nr)];
            v = bekannt ? gebietWert[static_cast<size_t>(nr)] : ohneGebiet;
        } else {
            v = daten.Zelle(c, p).Wert;
        }
        int klasse = n;
        if (!std::isnan(v))
            klasse = static_cast<int>(std::lower_bound(obergrenzen.begin(), obergrenzen.end(), v)
                                      - obergrenzen.begin());
        // Country 2, PLZ 41000 gives cell 241000, with the fill colour at 482000 and the class at
        // 482001.
        const uint32_t zelle = static_cast<uint32_t>(c) * kSpalten + static_cast<uint32_t>(p);
        m_colorIndex[2 * static_cast<size_t>(zelle)] = fuellfarbe[static_cast<size_t>(klasse)];
        m_colorIndex[2 * static_cast<size_t>(zelle) + 1] = klasse;
        m_beschrieben.push_back(zelle);
    };

    // The sorted key list holds (country, PLZ) of every area without parsing
    // the code texts; it is used whenever it matches the area table.
    if (karte.PLZSchluessel.size() == karte.Flaechen.size()) {
        for (size_t i = 1; i < karte.PLZSchluessel.size(); ++i) {
            const int32_t key = karte.PLZSchluessel[i];
            if (key < 0)
                continue;
            faerben(key / 100000, key % 100000);
        }
    } else {
        for (size_t i = 1; i < karte.Flaechen.size(); ++i)
            faerben(karte.Flaechen[i].Landindex, karte.Flaechen[i].PLZNummer());
    }
}

// art 1 reads the fill colour and art 2 the class. The result is 0 outside the table and for cells
// not written by the last ColorIndexNeu.
int32_t clsFarbtabelle::ColorIndex(int art, int karteidx, int32_t plz) const
{
    if (art < 1 || art > 2 || karteidx < 0 || karteidx >= m_colorZeilen || plz < 0 || plz >= kSpalten)
        return 0;
    const size_t zelle = static_cast<size_t>(karteidx) * kSpalten + static_cast<size_t>(plz);
    return m_colorIndex[2 * zelle + static_cast<size_t>(art - 1)];
}

const Legendeneintrag& clsFarbtabelle::LegEintrag(int i) const
{
    static const Legendeneintrag leer;
    // Entry 0 is never handed out; positions start at 1.
    if (i < 1 || i > LegTableMax())
        return leer;
    return m_legende[static_cast<size_t>(i)];
}

void clsFarbtabelle::LegTableGet(std::vector<uint32_t>& farben, std::vector<QString>& texte,
                                 std::vector<QString>& symbole) const
{
    farben.clear();
    texte.clear();
    symbole.clear();
    for (const Legendeneintrag& e : m_legende) {
        farben.push_back(e.Farbe);
        texte.push_back(e.Text);
        symbole.push_back(e.Symbol);
    }
}

// Entry 0 stays a default entry; the table is as long as the longest array, at least 1.
void clsFarbtabelle::LegTableSet(const std::vector<uint32_t>& farben, const std::vector<QString>& texte,
                                 const std::vector<QString>& symbole)
{
    // Arrays of unequal length lose nothing: missing fields stay empty.
    const size_t groesse = std::max({farben.size(), texte.size(), symbole.size(), size_t{1}});
    m_legende.assign(groesse, Legendeneintrag{});
    for (size_t i = 1; i < groesse; ++i) {
        if (i < farben.size())
            m_legende[i].Farbe = farben[i];
        if (i < texte.size())
            m_legende[i].Text = texte[i];
        if (i < symbole.size())
            m_legende[i].Symbol = symbole[i];
    }
}

// One legend line per territory from position 2, ordered by name and then colour, since each key
// is the name followed by the colour text. The split takes the last six characters as the colour,
// so it relies on FarbeZuText giving six characters. Territories with the same name and colour
// each get their own line.
void clsFarbtabelle::LegAutoBereiche(const clsGebiete& gebiete)
{
    std::vector<QString> schluessel;
    for (int i = 2; i <= gebiete.Count(); ++i) {
        const clsGebiet* g = gebiete.Item(i);
        schluessel.push_back(g->Bezeichnung() + FarbeZuText(g->Color()));
    }
    std::sort(schluessel.begin(), schluessel.end());
    std::vector<uint32_t> farben(1);
    std::vector<QString> texte(1);
    std::vector<QString> symbole(1);
    for (const QString& s : schluessel) {
        farben.push_back(TextZuFarbe(s.right(6)));
        texte.push_back(s.left(s.size() - 6));
        symbole.emplace_back();
    }
    LegTableSet(farben, texte, symbole);
}
