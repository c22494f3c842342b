#include "render/KartenZeichnen.h"
#include "core/Sprache.h"

#include "core/Polygon.h"
#include "core/Zahlen.h"
#include "core/Zahlformat.h"
#include "document/Programmumgebung.h"
#include "data/clsDaten.h"
#include "data/clsFarbtabelle.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "document/clsText.h"
#include "flags/clsFahnen.h"
#include "map/PLZSchreibweise.h"
#include "map/Grundkarte.h"
#include "map/clsLayern.h"
#include "map/Kartenbearbeitung.h"
#include "map/clsOrte.h"
#include "render/Bearbeitungsansicht.h"
#include "render/Ebenenzeichnung.h"
#include "render/Zeichenflaeche.h"
#include "territories/Ebenen.h"
#include "territories/clsGebiete.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

Schriftangabe SchriftFuer(const clsFont& font, double groesse)
{
    Schriftangabe s;
    s.Name = font.Name;
    s.Groesse = groesse;
    s.Fett = font.Bold;
    s.Kursiv = font.Italic;
    s.Unterstrichen = font.Underline;
    s.Durchgestrichen = font.StrikeThru;
    return s;
}

uint32_t Abgedunkelt(uint32_t farbe)
{
    const int r = std::max(static_cast<int>(farbe & 0xFF) - 0x66, 0);
    const int g = std::max(static_cast<int>((farbe >> 8) & 0xFF) - 0x66, 0);
    const int b = std::max(static_cast<int>((farbe >> 16) & 0xFF) - 0x66, 0);
    return static_cast<uint32_t>(r + 256 * g + 65536 * b);
}

// The colour of the halo around a label: white around dark letters, black
// around light ones, so that the letters stand out from any fill beneath.
uint32_t Hoffarbe(uint32_t farbe)
{
    const double hell = 0.299 * (farbe & 0xFF) + 0.587 * ((farbe >> 8) & 0xFF) + 0.114 * ((farbe >> 16) & 0xFF);
    return hell < 160 ? 0xFFFFFFu : 0u;
}

// Prints every line of a text block centred at x, the block centred at y;
// with a halo of `hof` device pixels when it is more than 0.
void BlockZentriert(Zeichenflaeche& z, const QString& text, double x, double y, uint32_t farbe, bool drucker,
                    double hof = 0)
{
    const QStringList zeilen = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(u'\n');
    z.CurrentY = y - z.TextHoehe(text) / 2;
    for (const QString& roh : zeilen) {
        const QString zeile = roh.trimmed();
        if (drucker && z.CurrentY + z.TextHoehe(QStringLiteral("X")) > z.ScaleHeight())
            break;
        z.CurrentX = x - z.TextBreite(zeile) / 2;
        if (hof > 0)
            z.TextMitLichthofAusgeben(zeile, farbe, Hoffarbe(farbe), hof);
        else
            z.TextAusgeben(zeile, farbe);
    }
}

// Whether every map point (16-bit coordinates) lands on a pixel within
// 32-bit integers, so that PunkteAbbilden may leave out the limits.
bool GanzzahligAbbildbar(const Skalierung& s)
{
    // The largest sum PunkteAbbilden forms, and the largest pixel it gives.
    const double grenze = std::max(std::abs(static_cast<double>(int64_t{s.ox} - s.dokX1)),
                                   std::abs(static_cast<double>(int64_t{s.oy} + s.dokY2)))
                          + 32768;
    return grenze < 2147483647.0 && grenze * std::abs(s.f) < 2.0e9;
}

// The pixels of an outline, as Skalierung::Punkt gives them, leaving out
// points that land on the pixel of their predecessor (they add nothing to
// the picture; the stored outline is not touched). Returns the number of
// pixels written to the start of aus.
int PunkteAbbilden(const Skalierung& s, bool ganzzahlig, const KartenPunkt* q, int anzahl, std::vector<QPoint>& aus)
{
    if (aus.size() < static_cast<size_t>(anzahl) + 1)
        aus.resize(static_cast<size_t>(anzahl) + 1);
    QPoint* const ziel = aus.data();
    int n = 0;
#if defined(__SSE2__)
    if (ganzzahlig && anzahl > 0) {
        // Both coordinates at once: the sums in integers are exact, and the
        // conversion rounds as lrint does (to nearest, halves to even).
        const auto cx = static_cast<int32_t>(s.ox - s.dokX1);
        const auto cy = static_cast<int32_t>(s.oy + s.dokY2);
        const __m128d f = _mm_set1_pd(s.f);
        int64_t letzter = 0;
        for (int k = 0; k < anzahl; ++k) {
            const __m128i summe = _mm_set_epi32(0, 0, cy - q[k].y, q[k].x + cx);
            const __m128i pixel = _mm_cvtpd_epi32(_mm_mul_pd(_mm_cvtepi32_pd(summe), f));
            const int64_t p = _mm_cvtsi128_si64(pixel);
            std::memcpy(static_cast<void*>(ziel + n), &p, sizeof p);
            n += (n == 0 || p != letzter) ? 1 : 0;
            letzter = p;
        }
        return n;
    }
#endif
    (void)ganzzahlig;
    for (int k = 0; k < anzahl; ++k) {
        const QPoint p = s.Punkt(q[k].x, q[k].y);
        if (n == 0 || p != ziel[n - 1])
            ziel[n++] = p;
    }
    return n;
}

class Kartenzeichner
{
public:
    Kartenzeichner(Zeichenflaeche& z, const Zielgeraet& geraet, const clsDokument& dok, const clsKarte& karte,
                   double zoom, int paperx, int papery, double t, const ZeichenHaken& haken, Zeichenergebnis& ergebnis)
        : m_z(z)
        , m_geraet(geraet)
        , m_dok(dok)
        , m_karte(karte)
        , m_grund(dok.App().Grundkarte())
        , m_zoom(zoom)
        , m_haken(haken)
        , m_ergebnis(ergebnis)
    {
        m_s = Skalieren(geraet, dok, karte, zoom, paperx, papery, t);
        m_ebenenbild = EbenenbildVon(dok);
        m_clip = Clipbereich(m_s, geraet);
        m_vollclip = m_clip;
        m_malbereich = m_clip;
        if (!geraet.Teilbereich.isEmpty()) {
            // Painting stays inside the part; objects are chosen with a margin
            // so that lines and labels reaching into it from outside are drawn too.
            m_malbereich = m_clip.intersected(geraet.Teilbereich);
            m_clip = m_clip.intersected(geraet.Teilbereich.adjusted(-kTeilRand, -kTeilRand, kTeilRand, kTeilRand));
        }
    }

    void Zeichnen()
    {
        const double f = m_s.f;
        const double co = m_s.co;
        const double w0 = std::min(std::max(1.5 * f * co, 1.0), std::max(co, 1.0));
        m_z.SetzeKantenglaettung(m_geraet.Kantenglaettung && !m_geraet.Drucker && !m_z.IstDrucker());
        if (m_karte.BeschriftungenOhneUeberschneidung())
            Planen();
        // The label hit test works on the screen picture.
        if (!m_geraet.Drucker)
            m_ergebnis.Platzieren(m_karte).Gebietsbezeichnungen = m_plan.Aktiv ? m_plan.Gebiete : std::vector<int8_t>{};
        m_z.SetzeClipping(m_malbereich);
        m_z.SetzeFuellung(true);
        m_z.SetzeStiftbreite(w0);

        const int r = m_karte.Rahmen() ? -1 : 0;
        m_z.RechteckFuellen(m_s.fx1 + r, m_s.fy1 + r, m_s.fx2 - r - 1, m_s.fy2 - r - 1, 0xFFFFFF);

        if (m_dok.EditModus())
            HintergrundbildZeichnen(m_z, m_s, m_dok);
        Flaechen();
        if (m_karte.StrassenAnzeigen())
            Strassen();

        m_z.SetzeFuellung(false);
        m_z.SetzeStiftbreite(1);
        Umkreise();
        m_z.Auffrischen();
        if (m_dok.DatenAnzeigen() == 2)
            Datenkreise();
        if (m_dok.EditModus() && m_haken.Bearbeitung)
            m_haken.Bearbeitung(m_z, m_s, m_clip, m_dok, m_karte, m_zoom);
        m_z.Auffrischen();
        Layer(w0);
        m_z.Auffrischen();
        if (m_haken.Vorschau) {
            m_haken.Vorschau(m_z, m_s, m_clip, m_dok, m_karte, m_zoom);
            m_z.Auffrischen();
        }
        m_z.SetzeStiftbreite(1);
        Flaechenbeschriftungen();
        m_z.Auffrischen();
        if (m_karte.OrteAnzeigen())
            Orte();
        m_z.Auffrischen();
        m_z.SetzeSchrift(SchriftFuer(m_karte.FahnenFont(), m_karte.FahnenFont().Size));
        if (m_karte.FahnenAnzeigen() && m_haken.Fahnen)
            m_haken.Fahnen(m_z, m_s, m_clip, m_dok, m_karte, m_zoom, m_ergebnis);
        m_ergebnis.FahnenPlatziert = nullptr;
        m_z.Auffrischen();
        if (!m_dok.Suche().Wort.isEmpty() && m_dok.Suche().Fahne != QLatin1String(clsFahnen::kKeinSymbol)
            && m_haken.Suche)
            m_haken.Suche(m_z, m_s, m_clip, m_dok, m_karte, m_zoom, m_ergebnis);
        if (m_dok.EntfAnzeigen() && m_haken.Messpunkt)
            m_haken.Messpunkt(m_z, m_s, m_clip, m_dok, m_karte, m_zoom, m_ergebnis);
        m_z.SetzeStiftbreite(1);
        if (m_karte.MassstabAnzeigen())
            m_ergebnis.Anfuegen(
                MassstabZeichnen(m_z, m_geraet, m_karte, m_s.fx1, m_s.fy1, m_s.fx2, m_s.fy2, m_zoom, f, co));
        if (m_karte.LegendeAnzeigen() || m_karte.LegendeAnzeigenIndividuell())
            m_ergebnis.Anfuegen(LegendeZeichnen(m_z, m_geraet, m_dok, m_karte, m_s.fx1, m_s.fy1, m_s.fx2, m_s.fy2,
                                                m_zoom, m_haken, m_s.f, m_s.co));
        if (m_karte.Rahmen()) {
            m_z.SetzeFuellung(false);
            m_z.SetzeStiftbreite(std::min(std::max(1.5 * f * co, 1.0), std::max(2 * co, 1.0)));
            m_z.SetzeStiftfarbe(0);
            m_z.Rechteck(m_s.fx1, m_s.fy1, m_s.fx2 - 1, m_s.fy2 - 1);
        }
        m_z.KeinClipping();
        m_z.SetzeKantenglaettung(false);
    }

    // Works out which labels are drawn and where: fixed boxes (flags, free
    // texts) first, then the labels by priority, each only where it keeps
    // its distance from every box before it. The whole view is planned even
    // when only a part of it is drawn again, so that the part fits.
    const Beschriftungsplan& Planen()
    {
        m_plan = Beschriftungsplan{};
        m_plan.Aktiv = true;
        m_flaechenlagen.clear();
        Kastenraster raster(m_vollclip, kAbstand);
        const auto fest = [&](const QRectF& r, Beschriftungsart art, int nummer) {
            raster.Belegen(r);
            m_plan.Gesetzt.push_back({r, art, nummer, 0, 0, QString()});
        };
        const auto setzen = [&](const QRectF& r, Beschriftungsart art, int nummer, int ebene, int lage,
                                const QString& text) {
            Beschriftungskasten k{r, art, nummer, ebene, lage, text};
            if (!raster.Frei(r)) {
                m_plan.Ausgelassen.push_back(std::move(k));
                return false;
            }
            raster.Belegen(r);
            m_plan.Gesetzt.push_back(std::move(k));
            return true;
        };
        const auto sichtbar = [&](const QRectF& r) { return r.intersects(QRectF(m_vollclip)); };

        // Flags and free texts are always drawn.
        if (m_karte.FahnenAnzeigen() && m_haken.FahnenKaesten) {
            std::vector<QRectF> kaesten;
            m_haken.FahnenKaesten(m_z, m_s, m_vollclip, m_dok, m_karte, m_zoom, kaesten);
            m_ergebnis.FahnenPlatziert = &m_karte;
            for (size_t i = 0; i < kaesten.size(); ++i)
                fest(kaesten[i], Beschriftungsart::Fahne, static_cast<int>(i) + 1);
        }
        if (m_dok.View().Typ() != 0) {
            const double b = m_geraet.Drucker ? m_geraet.Druckerfaktor : m_zoom;
            for (int i = 1; i <= m_dok.Texte().Count(); ++i) {
                const clsText* t = m_dok.Texte().Item(i);
                const QRectF r(QPointF(t->x1() * b, t->y1() * b), QPointF(t->x2() * b, t->y2() * b));
                if (sichtbar(r))
                    fest(r, Beschriftungsart::Text, i);
            }
        }

        // The legend and the scale bar are drawn over the map: nothing may
        // hide under them.
        if (m_karte.LegendeAnzeigen() || m_karte.LegendeAnzeigenIndividuell())
            fest(LegendenKasten(m_z, m_dok, m_karte, m_s.fx1, m_s.fy1, m_s.fx2, m_s.fy2, m_zoom, m_s.f, m_s.co),
                 Beschriftungsart::Legende, 1);
        if (m_karte.MassstabAnzeigen())
            fest(MassstabKasten(m_z, m_karte, m_s.fx1, m_s.fy1, m_s.fx2, m_s.fy2, m_zoom, m_s.f),
                 Beschriftungsart::Legende, 2);

        // Places first, the largest first: a name belongs to its point,
        // while a territory label may move within its territory and a code
        // within its area. The code of a place's own area goes with it.
        // The units of the levels above the territories before them, the
        // highest level first: a unit's name is the one label that tells
        // its whole region, so it takes precedence over places and
        // territories beneath it.
        m_einheitslabels.clear();
        bool gebietsschicht = false;
        for (int j = 1; j <= m_dok.Layern().Count(); ++j)
            gebietsschicht = gebietsschicht || m_dok.Layern().Item(j)->IstAktuellesDiagramm();
        if (m_karte.GebieteAnzeigen() && gebietsschicht) {
            EinheitenSammeln();
            for (Einheitslabel& e : m_einheitslabels) {
                m_z.SetzeSchrift(EinheitenSchrift(e.Ebene));
                const QRectF r = BlockKasten(e.Text, e.x, e.y);
                e.Gezeigt = sichtbar(r) && setzen(r, Beschriftungsart::Einheit, e.Nr, e.Ebene, 0, e.Text);
            }
        }

        m_plan.Flaechen.assign(static_cast<size_t>(m_grund.AnzahlFlaechen()) + 1, -1);
        const bool flaechen = FlaechenbeschriftungVorbereiten();
        if (m_karte.OrteAnzeigen())
            OrtePlanen(raster, flaechen);

        // Territory labels, then the labels of the other layers.
        const clsLayern& layern = m_dok.Layern();
        m_plan.Layer.resize(static_cast<size_t>(layern.Count()) + 1);
        for (int j = 1; j <= layern.Count(); ++j) {
            const clsLayer* layer = layern.Item(j);
            if (!layer->IstAktuellesDiagramm() || !m_karte.GebieteAnzeigen())
                continue;
            const clsGebiete& gebiete = m_dok.Gebiete();
            m_plan.Gebiete.assign(static_cast<size_t>(gebiete.Count()) + 1, -1);
            m_gebietsversatz.assign(static_cast<size_t>(gebiete.Count()) + 1, QPointF());
            m_z.SetzeSchrift(SchriftFuer(m_karte.GebieteFont(), BeschriftungsGroesse(m_karte.GebieteFont().Size)));
            for (int i = 1; i <= gebiete.Count(); ++i) {
                const clsGebiet* g = gebiete.Item(i);
                if (g->X() == 0 || g->Y() == 0)
                    continue;
                const QString text = GebietsbezeichnungText(m_dok, m_karte, i);
                if (text.isEmpty())
                    continue;
                const double x = m_s.X(g->X());
                const double y = m_s.Y(g->Y());
                const QRectF r0 = BlockKasten(text, x, y);
                if (!sichtbar(r0))
                    continue;
                // Where the label stands, or nearby while its middle stays
                // on its own territory.
                int gewaehlt = -1;
                QPointF v;
                for (int lage = 0; lage < kVersaetze && gewaehlt < 0; ++lage) {
                    v = Versatz(lage, r0.width() / 2, r0.height());
                    const QRectF r = r0.translated(v);
                    if (sichtbar(r) && raster.Frei(r) && (lage == 0 || ImGebiet(g->Nr(), x + v.x(), y + v.y())))
                        gewaehlt = lage;
                }
                if (gewaehlt < 0) {
                    m_plan.Ausgelassen.push_back({r0, Beschriftungsart::Gebiet, i, j, 0, text});
                    continue;
                }
                const QRectF r = r0.translated(v);
                raster.Belegen(r);
                m_plan.Gesetzt.push_back({r, Beschriftungsart::Gebiet, i, j, gewaehlt, text});
                m_plan.Gebiete[static_cast<size_t>(i)] = static_cast<int8_t>(gewaehlt);
                m_gebietsversatz[static_cast<size_t>(i)] = v;
            }
        }
        for (int j = 1; j <= layern.Count(); ++j) {
            const clsLayer* layer = layern.Item(j);
            if (layer->IstAktuellesDiagramm())
                continue;
            std::vector<int8_t>& plan = m_plan.Layer[static_cast<size_t>(j)];
            plan.assign(layer->Bezeichnungen.size(), -1);
            m_z.SetzeSchrift(SchriftFuer(layer->Font, BeschriftungsGroesse(layer->Font.Size)));
            for (size_t i = 0; i < layer->Bezeichnungen.size(); ++i) {
                const LayerBezeichnung& b = layer->Bezeichnungen[i];
                if (b.x == 0 || b.y == 0)
                    continue;
                const QRectF r = BlockKasten(b.Text, m_s.X(b.x), m_s.Y(b.y));
                if (sichtbar(r) && setzen(r, Beschriftungsart::Layer, static_cast<int>(i), j, 0, b.Text))
                    plan[i] = 0;
            }
        }

        // Postal codes, names and values of the areas, the largest labels
        // first, each where it stands or moved within its area.
        if (flaechen) {
            m_fgesetzt = -1;
            std::vector<std::pair<double, int>> folge;
            for (int i = 1; i <= m_grund.AnzahlFlaechen(); ++i) {
                if (m_plan.Flaechen[static_cast<size_t>(i)] >= 0)
                    continue; // placed with its place
                const double g = FlaechenSchriftgroesse(i, m_vollclip);
                if (g > 0)
                    folge.emplace_back(g, i);
            }
            std::stable_sort(folge.begin(), folge.end(),
                             [](const auto& a, const auto& b) { return a.first > b.first; });
            Flaechenlage l;
            for (const auto& [groesse, i] : folge) {
                Flaechenlage l0;
                FlaecheVermessen(i, groesse, l0);
                if (l0.Kasten.isEmpty() || !sichtbar(l0.Kasten))
                    continue;
                int gewaehlt = -1;
                for (int lage = 0; lage < kVersaetze && gewaehlt < 0; ++lage) {
                    if (FlaechenlageVersetzt(i, l0, lage, l) && raster.Frei(l.Kasten))
                        gewaehlt = lage;
                }
                if (gewaehlt < 0) {
                    m_plan.Ausgelassen.push_back(
                        {l0.Kasten, Beschriftungsart::PLZ, i, 0, 0, l0.Code, groesse * m_zoom});
                    continue;
                }
                raster.Belegen(l.Kasten);
                m_plan.Gesetzt.push_back({l.Kasten, Beschriftungsart::PLZ, i, 0, gewaehlt, l.Code, groesse * m_zoom});
                m_plan.Flaechen[static_cast<size_t>(i)] = static_cast<int8_t>(gewaehlt);
                m_flaechenlagen.push_back({i, groesse, l});
            }
        }

        // Road signs last.
        if (m_karte.StrassenAnzeigen()) {
            m_plan.Schilder.assign(static_cast<size_t>(m_grund.AnzahlStrassenLabels()) + 1, -1);
            SchildSchriftSetzen();
            for (int i = 1; i <= m_grund.AnzahlStrassenLabels(); ++i) {
                QRectF r;
                if (!SchildVermessen(i, m_vollclip, r))
                    continue;
                if (setzen(r, Beschriftungsart::Schild, i, 0, 0, m_grund.StrassenLabels[static_cast<size_t>(i)].Text))
                    m_plan.Schilder[static_cast<size_t>(i)] = 0;
            }
        }
        return m_plan;
    }

private:
    static constexpr double kAbstand = 2; // pixels between two labels
    // The fill of an area whose territory has no unit on the level the map is coloured by.
    static constexpr uint32_t kOhneEinheitFarbe = 0xFFFFFF;

    // A label of a unit of a level above the territories, in surface pixels.
    struct Einheitslabel
    {
        int Ebene = 2;
        int Nr = 0;
        double x = 0;
        double y = 0;
        QString Text;
        bool Gezeigt = true;
    };
    static constexpr int kVersaetze = kBeschriftungsVersaetze;
    static constexpr double kUmkreisLinie = 3; // widest line of a radius circle, in screen pixels

    static QPointF Versatz(int lage, double halbeBreite, double hoehe)
    {
        return BeschriftungsVersatz(lage, halbeBreite, hoehe, kAbstand);
    }

    bool Gezeigt(const std::vector<int8_t>& plan, int i) const
    {
        return !m_plan.Aktiv || Beschriftungsplan::Wert(plan, static_cast<size_t>(i)) >= 0;
    }

    // The box of a text block centred at (x, y) in the current font, as
    // BlockZentriert prints it with its halo.
    QRectF BlockKasten(const QString& text, double x, double y) const
    {
        const double hof = Lichthof();
        const QStringList zeilen = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(u'\n');
        const double zeile = m_z.TextHoehe(QStringLiteral("X"));
        double oben = y - m_z.TextHoehe(text) / 2;
        QRectF kasten;
        for (const QString& roh : zeilen) {
            const QString z = roh.trimmed();
            // The ink of the line: labels have no background, so only
            // their letters have to keep apart.
            const QRectF r = m_z.TextUmriss(z).translated(x - m_z.TextBreite(z) / 2, oben);
            if (!z.isEmpty())
                kasten = kasten.isNull() ? r : kasten.united(r);
            oben += zeile;
        }
        return kasten.isNull() ? kasten : kasten.adjusted(-hof, -hof, hof, hof);
    }

    bool AufKarte(int land, int32_t plz) const { return m_dok.Gebiete().Gebgruppe(plz, land) >= 1; }

    bool FlaecheSichtbar(const Flaeche& fl) const { return m_s.Sichtbar(fl.Gx1, fl.Gy1, fl.Gx2, fl.Gy2, m_clip); }

    void Flaechen()
    {
        const clsGebiete& gebiete = m_dok.Gebiete();
        const clsDaten& daten = m_dok.Daten();
        const clsFarbtabelle& farben = m_dok.Farben();
        // Territories by number, looked up once per drawing instead of per area.
        std::vector<const clsGebiet*> nachNummer;
        for (int i = 1; i <= gebiete.Count(); ++i) {
            const clsGebiet* gebiet = gebiete.Item(i);
            if (gebiet->Nr() >= 0) {
                if (static_cast<size_t>(gebiet->Nr()) >= nachNummer.size())
                    nachNummer.resize(static_cast<size_t>(gebiet->Nr()) + 1, nullptr);
                nachNummer[static_cast<size_t>(gebiet->Nr())] = gebiet;
            }
        }
        const clsGebiet* keines = gebiete.ItemNr(0);
        // "Färben nach" a level above the territories: the colour of every
        // territory's unit there, by territory number.
        std::vector<uint32_t> faerbung;
        if (const int ebene = m_dok.Faerbeebene(); ebene > clsEbenen::kGebietsebene) {
            const clsEbenen& ebenen = m_dok.Ebenen();
            faerbung.assign(nachNummer.size(), kOhneEinheitFarbe);
            for (size_t nr = 1; nr < nachNummer.size(); ++nr) {
                if (!nachNummer[nr])
                    continue;
                const Ebeneneinheit* e = ebenen.Einheit(ebene, ebenen.EinheitVonGebiet(static_cast<int>(nr), ebene));
                if (e)
                    faerbung[nr] = e->Farbe;
            }
        }
        std::vector<QPoint> punkte;
        const bool schnell = GanzzahligAbbildbar(m_s);
        // Over a background map the areas may be drawn as outlines only.
        if (m_dok.EditModus() && m_dok.HintergrundTransparent() && !m_dok.Hintergrundbild().isNull())
            m_z.SetzeFuellung(false);
        for (int i = 1; i <= m_grund.AnzahlFlaechen(); ++i) {
            const Flaeche& fl = m_grund.Flaechen[static_cast<size_t>(i)];
            const int32_t plz = fl.PLZNummer();
            const int16_t g = gebiete.Gebgruppe(plz, fl.Landindex);
            if (g < 1 || !FlaecheSichtbar(fl))
                continue;
            // Points that land on the pixel of their predecessor add nothing
            // to the picture; the stored outline is not touched.
            const int n = PunkteAbbilden(m_s, schnell, fl.Punkte.data(), fl.AnzPunkte, punkte);
            const clsGebiet* gebiet = static_cast<size_t>(g) < nachNummer.size() && nachNummer[static_cast<size_t>(g)]
                                          ? nachNummer[static_cast<size_t>(g)]
                                          : keines;
            const double v = daten.Zelle(fl.Landindex, plz).Wert;
            uint32_t fuellung = gebiet->Color();
            if (!faerbung.empty() && gebiet->Nr() > 0)
                fuellung = static_cast<size_t>(gebiet->Nr()) < faerbung.size()
                               ? faerbung[static_cast<size_t>(gebiet->Nr())]
                               : kOhneEinheitFarbe;
            if (m_dok.DatenAnzeigen() == 1
                && ((gebiet->Wert() > 0 && m_dok.Gebietsweise()) || m_dok.NullwerteAnzeigen()
                    || (v != 0 && !m_dok.Gebietsweise())))
                fuellung = static_cast<uint32_t>(farben.ColorIndex(1, fl.Landindex, plz));
            m_z.SetzeFuellfarbe(fuellung);
            m_z.SetzeStiftfarbe(m_karte.PLZGebieteAnzeigen() ? Abgedunkelt(fuellung) : fuellung);
            m_z.Polygon(punkte.data(), n);
        }
        m_z.SetzeFuellung(true);
    }

    void Strassen()
    {
        const double f = m_s.f;
        const double co = m_s.co;
        const bool edit = m_dok.EditModus();
        // Smoothed, the segments go in one call: the surface draws them
        // straight into the picture.
        const bool gesammelt = m_z.Kantenglaettung();
        auto zeichnen = [&](int klasse, double breite, uint32_t farbe) {
            m_z.SetzeStiftbreite(breite);
            m_z.SetzeStiftfarbe(farbe);
            m_linien.clear();
            for (int i = 1; i <= m_grund.AnzahlStrassenabschnitte(); ++i) {
                const Strassenabschnitt& a = m_grund.Strassenabschnitte[static_cast<size_t>(i)];
                if (a.Klasse != klasse || !AufKarte(a.Landindex, static_cast<int32_t>(NumWert(a.PLZ))))
                    continue;
                if (!m_s.Sichtbar(std::min(a.x1, a.x2), std::min(a.y1, a.y2), std::max(a.x1, a.x2),
                                  std::max(a.y1, a.y2), m_clip))
                    continue;
                const QPoint p1 = m_s.Punkt(a.x1, a.y1);
                const QPoint p2 = m_s.Punkt(a.x2, a.y2);
                if (gesammelt)
                    m_linien.emplace_back(p1, p2);
                else
                    m_z.Linie(p1.x(), p1.y(), p2.x(), p2.y());
            }
            if (gesammelt)
                m_z.Linien(m_linien.data(), static_cast<int>(m_linien.size()));
        };
        zeichnen(2, edit ? 3 : std::min(std::max(20 * f, 1.0), std::max(6 * co, 1.0)), 33023);
        zeichnen(1, edit ? 3 : std::min(std::max(30 * f, 1.0), std::max(9 * co, 1.0)), 16748688);
        zeichnen(1, edit ? 1 : std::min(std::max(10 * f, 1.0), std::max(3 * co, 1.0)), 16761024);

        SchildSchriftSetzen();
        m_z.SetzeStiftbreite(std::min(std::max(8 * f, 1.0), std::max(2 * co, 1.0)));
        m_z.SetzeFuellung(true);
        for (int i = 1; i <= m_grund.AnzahlStrassenLabels(); ++i) {
            const StrassenLabel& l = m_grund.StrassenLabels[static_cast<size_t>(i)];
            // Whether a sign is drawn is the whole view's question; a part
            // drawn again takes every sign whose box reaches into it.
            QRectF kasten;
            if (!Gezeigt(m_plan.Schilder, i) || !SchildVermessen(i, m_vollclip, kasten)
                || !kasten.intersects(QRectF(m_clip)))
                continue;
            const QPoint p = m_s.Punkt(l.x, l.y);
            m_z.SetzeStiftfarbe(12582912);
            m_z.SetzeFuellfarbe(16748688);
            const double a = m_z.TextBreite(QStringLiteral("XX") + l.Text) / 2;
            const double b = m_z.TextHoehe(l.Text) / 2;
            const double c = m_z.TextHoehe(l.Text) / 1.5;
            const QPoint ecken[] = {
                {RundenInt(p.x() - a), RundenInt(p.y() - b)},
                {p.x(), RundenInt(p.y() - c)},
                {RundenInt(p.x() + a), RundenInt(p.y() - b)},
                {RundenInt(p.x() + a), RundenInt(p.y() + b)},
                {p.x(), RundenInt(p.y() + c)},
                {RundenInt(p.x() - a), RundenInt(p.y() + b)},
            };
            m_z.Polygon(ecken, 6);
            const double oben = p.y() - b;
            if (oben + 2 * b < m_z.ScaleHeight()) {
                m_z.CurrentX = p.x() - m_z.TextBreite(l.Text) / 2;
                m_z.CurrentY = oben;
                m_z.TextAusgeben(l.Text, 0xFFFFFF);
            }
        }
    }

    void SchildSchriftSetzen()
    {
        Schriftangabe schild;
        schild.Fett = true;
        schild.Groesse = std::max(m_zoom * std::min(30 * m_s.f / m_s.co, 9.0), 0.001);
        m_z.SetzeSchrift(schild);
    }

    // The box of road sign i (its hexagon with the pen) in the sign font;
    // false when the sign is not drawn in this clipping rectangle.
    bool SchildVermessen(int i, const QRect& clip, QRectF& kasten) const
    {
        const StrassenLabel& l = m_grund.StrassenLabels[static_cast<size_t>(i)];
        if (!AufKarte(l.Landindex, static_cast<int32_t>(NumWert(l.PLZ))))
            return false;
        const QPoint p = m_s.Punkt(l.x, l.y);
        if (!(p.x() > clip.left() && p.x() < clip.x() + clip.width() && p.y() > clip.top()
              && p.y() < clip.y() + clip.height()))
            return false;
        const double a = m_z.TextBreite(QStringLiteral("XX") + l.Text) / 2;
        const double c = m_z.TextHoehe(l.Text) / 1.5;
        const double stift = std::min(std::max(8 * m_s.f, 1.0), std::max(2 * m_s.co, 1.0)) / 2;
        kasten = QRectF(QPointF(p.x() - a - stift, p.y() - c - stift), QPointF(p.x() + a + stift, p.y() + c + stift));
        return true;
    }

    void Umkreise()
    {
        const clsFahnen& fahnen = m_dok.Fahnen();
        for (int i = 1; i <= fahnen.Count(); ++i) {
            const Fahne& fa = fahnen.Item(i);
            if (fa.Umkreis <= 0)
                continue;
            const QPoint p = m_s.Punkt(fa.X, fa.Y);
            m_z.SetzeStiftfarbe(fa.Farbe);
            // The line grows with the map, but zoomed in it stays a line.
            m_z.SetzeStiftbreite(std::min(std::max(fa.Umkreis * m_s.f, 1.0), std::max(kUmkreisLinie * m_s.co, 1.0)));
            m_z.Kreis(p.x(), p.y(), 17.8 * fa.Umkreis * m_s.f);
        }
        m_z.SetzeStiftbreite(1);
    }

    void Datenkreise()
    {
        const clsDaten& daten = m_dok.Daten();
        const clsFarbtabelle& farben = m_dok.Farben();
        m_z.SetzeFuellung(true);
        for (int i = 1; i <= daten.Count(); ++i) {
            const int land = daten.ListeLand(i);
            const int32_t plz = daten.ListePLZ(i);
            if (daten.Zelle(land, plz).Wert <= 0 || !AufKarte(land, plz))
                continue;
            const int16_t idx = m_grund.PLZIndex(land, plz);
            if (idx <= 0)
                continue;
            const Flaeche& fl = m_grund.Flaechen[static_cast<size_t>(idx)];
            // The areas of the whole view have circles; a circle may reach
            // far beyond its area into a part drawn again.
            if (!m_s.Sichtbar(fl.Gx1, fl.Gy1, fl.Gx2, fl.Gy2, m_vollclip))
                continue;
            const double radius = DatenkreisRadius(m_dok, farben.ColorIndex(2, land, plz), m_s.f, m_s.co);
            const QPoint p = m_s.Punkt(fl.BezX, fl.BezY);
            if (!QRectF(p.x() - radius - 2, p.y() - radius - 2, 2 * radius + 4, 2 * radius + 4)
                     .intersects(QRectF(m_clip)))
                continue;
            const uint32_t farbe = static_cast<uint32_t>(farben.ColorIndex(1, land, plz));
            m_z.SetzeFuellfarbe(farbe);
            m_z.SetzeStiftfarbe(farbe);
            m_z.Kreis(p.x(), p.y(), radius);
        }
        m_z.SetzeFuellung(false);
    }

    void Segmente(const std::vector<Grenzsegment>& segmente, size_t ab, uint32_t farbe)
    {
        m_z.SetzeStiftfarbe(farbe);
        m_linien.clear();
        const bool glatt = m_z.Kantenglaettung();
        for (size_t i = ab; i < segmente.size(); ++i) {
            const Grenzsegment& g = segmente[i];
            // Segments of layer files from elsewhere need not have the smaller x first.
            if (!m_s.Sichtbar(std::min(g.x1, g.x2), std::min(g.y1, g.y2), std::max(g.x1, g.x2), std::max(g.y1, g.y2),
                              m_clip))
                continue;
            const QPoint a = m_s.Punkt(g.x1, g.y1);
            const QPoint b = m_s.Punkt(g.x2, g.y2);
            // Smoothed, a piece within one pixel would only darken the
            // joint its neighbours draw there already.
            if (a == b && glatt)
                continue;
            m_linien.emplace_back(a, b);
        }
        m_z.Linien(m_linien.data(), static_cast<int>(m_linien.size()));
    }

    double BeschriftungsGroesse(double schriftgroesse) const
    {
        return std::max(m_zoom * Bezeichnungsgroesse(schriftgroesse, m_s.f, m_s.co), 0.001);
    }

    // The halo of territory and layer labels in the current font, in device
    // pixels: a tenth of the letters' height, one to three screen pixels.
    double Lichthof() const
    {
        const double pixel = m_z.Schrift().Groesse * 96.0 / 72.0;
        return std::clamp(pixel / 10, 1.0, 3.0) * std::max(m_z.Geraetefaktor(), 1.0);
    }

    void Layer(double w0)
    {
        const clsLayern& layern = m_dok.Layern();
        const int m = layern.Count();
        for (int j = m; j >= 1; --j) {
            const clsLayer* layer = layern.Item(j);
            m_z.SetzeStiftbreite(w0 + static_cast<double>(j) / m * m_s.co);
            if (layer->IstAktuellesDiagramm()) {
                Segmente(m_dok.Gebiete().Gebietsgrenzen(), 1, m_karte.GebieteFont().Color);
                const double gebietsbreite = w0 + static_cast<double>(j) / m * m_s.co;
                Ebenengrenzen(gebietsbreite);
                m_z.SetzeStiftbreite(gebietsbreite);
                if (m_karte.GebieteAnzeigen()) {
                    Gebietsbezeichnungen();
                    Einheitsbezeichnungen();
                }
                m_z.Auffrischen();
            } else {
                Segmente(layer->Grenzen, 0, layer->Font.Color);
                m_z.SetzeSchrift(SchriftFuer(layer->Font, BeschriftungsGroesse(layer->Font.Size)));
                const std::vector<int8_t>* plan = m_plan.Aktiv && static_cast<size_t>(j) < m_plan.Layer.size()
                                                      ? &m_plan.Layer[static_cast<size_t>(j)]
                                                      : nullptr;
                for (size_t i = 0; i < layer->Bezeichnungen.size(); ++i) {
                    const LayerBezeichnung& b = layer->Bezeichnungen[i];
                    if (b.x == 0 || b.y == 0 || (m_plan.Aktiv && (!plan || Beschriftungsplan::Wert(*plan, i) < 0)))
                        continue;
                    BlockZentriert(m_z, b.Text, m_s.X(b.x), m_s.Y(b.y), layer->Font.Color, m_geraet.Drucker,
                                   Lichthof());
                }
            }
        }
    }

    // The borders of the levels above the territories, the lowest first,
    // so that a higher level's thicker line lies on top.
    void Ebenengrenzen(double gebietsbreite)
    {
        if (!m_ebenenbild)
            return;
        for (size_t k = 2; k < m_ebenenbild->Grenzen.size(); ++k) {
            const int ebene = static_cast<int>(k);
            m_z.SetzeStiftbreite(EbenenStrichbreite(ebene, gebietsbreite, m_s.co));
            Segmente(m_ebenenbild->Grenzen[k], 0, EbenenFarbe(ebene, m_karte.GebieteFont().Color));
        }
    }

    Schriftangabe EinheitenSchrift(int ebene) const
    {
        Schriftangabe s = SchriftFuer(m_karte.GebieteFont(),
                                      BeschriftungsGroesse(m_karte.GebieteFont().Size * EbenenSchriftfaktor(ebene)));
        s.Fett = true;
        return s;
    }

    // The unit labels of the levels whose units are large enough on this
    // view to be read (kEinheitBeschriftungAb), the highest level first.
    void EinheitenSammeln()
    {
        m_einheitslabels.clear();
        if (!m_ebenenbild)
            return;
        const clsEbenen& ebenen = m_dok.Ebenen();
        for (size_t k = m_ebenenbild->Punkte.size(); k-- > 2;) {
            const int ebene = static_cast<int>(k);
            if (m_ebenenbild->Einheitsgroesse[k] * m_s.f < kEinheitBeschriftungAb * m_s.co)
                continue;
            for (const Einheitspunkt& p : m_ebenenbild->Punkte[k]) {
                const Ebeneneinheit* e = ebenen.Einheit(ebene, p.Nr);
                if (!e || e->Name.trimmed().isEmpty())
                    continue;
                m_einheitslabels.push_back({ebene, p.Nr, m_s.X(p.X), m_s.Y(p.Y), e->Name.trimmed(), true});
            }
        }
    }

    void Einheitsbezeichnungen()
    {
        if (!m_plan.Aktiv)
            EinheitenSammeln();
        int schrift = -1;
        for (const Einheitslabel& e : m_einheitslabels) {
            if (!e.Gezeigt)
                continue;
            if (e.Ebene != schrift) {
                m_z.SetzeSchrift(EinheitenSchrift(e.Ebene));
                schrift = e.Ebene;
            }
            BlockZentriert(m_z, e.Text, e.x, e.y, EbenenFarbe(e.Ebene, m_karte.GebieteFont().Color), m_geraet.Drucker,
                           Lichthof());
        }
    }

    void Gebietsbezeichnungen()
    {
        const clsGebiete& gebiete = m_dok.Gebiete();
        m_z.SetzeSchrift(SchriftFuer(m_karte.GebieteFont(), BeschriftungsGroesse(m_karte.GebieteFont().Size)));
        for (int i = 1; i <= gebiete.Count(); ++i) {
            const clsGebiet* g = gebiete.Item(i);
            if (g->X() == 0 || g->Y() == 0 || !Gezeigt(m_plan.Gebiete, i))
                continue;
            const QString text = GebietsbezeichnungText(m_dok, m_karte, i);
            if (text.isEmpty())
                continue;
            const QPointF v = m_plan.Aktiv && static_cast<size_t>(i) < m_gebietsversatz.size()
                                  ? m_gebietsversatz[static_cast<size_t>(i)]
                                  : QPointF();
            BlockZentriert(m_z, text, m_s.X(g->X()) + v.x(), m_s.Y(g->Y()) + v.y(), m_karte.GebieteFont().Color,
                           m_geraet.Drucker, Lichthof());
        }
    }

    // Where the labels of one area go: up to three lines (postal code,
    // name, value), each printed only when it ends above the surface's bottom.
    struct Flaechenlage
    {
        struct Zeile
        {
            QString Text;
            double x = 0;
            double y = 0;
            bool Drucken = false;
        };
        Zeile Zeilen[3];
        int Anzahl = 0;
        QString Code;
        QRectF Kasten; // of the printed lines
    };

    // A placed area label with its lines, for drawing it as planned.
    struct Flaechenplatz
    {
        int Nummer = 0;
        double Groesse = 0;
        Flaechenlage Lage;
    };

    // Font and sizes of the area labels; false when no area is labelled.
    bool FlaechenbeschriftungVorbereiten()
    {
        if (!m_karte.PostleitzahlenAnzeigen() && !m_karte.OrtsbezeichnungenAnzeigen())
            return false; // neither codes nor names: a value alone is never printed
        const clsFont& font = m_karte.PLZFont();
        m_fs = font.Size;
        m_z.SetzeSchrift(SchriftFuer(font, m_fs));
        m_fw0 = m_z.TextBreite(QStringLiteral("00000")) * m_zoom;
        m_fmin = std::min<double>(m_karte.PLZFontMin(), m_fs);
        m_fgesetzt = -1;
        return m_fw0 > 0;
    }

    // The label size of area i, or -1 when it gets no label in this clip.
    double FlaechenSchriftgroesse(int i, const QRect& clip) const
    {
        const Flaeche& fl = m_grund.Flaechen[static_cast<size_t>(i)];
        if (!AufKarte(fl.Landindex, fl.PLZNummer()) || !m_s.Sichtbar(fl.Gx1, fl.Gy1, fl.Gx2, fl.Gy2, clip))
            return -1;
        const double gx = (fl.Gx2 - fl.Gx1) * m_s.f;
        const double gy = (fl.Gy2 - fl.Gy1) * m_s.f;
        const double groesse = std::min(m_fs * 0.3 * std::sqrt(gx * gx + gy * gy) / m_fw0, m_fs);
        return groesse < m_fmin ? -1 : groesse;
    }

    // Sets the label font of area i and works out its lines.
    void FlaecheVermessen(int i, double groesse, Flaechenlage& l)
    {
        const bool plz = m_karte.PostleitzahlenAnzeigen();
        const bool namen = m_karte.OrtsbezeichnungenAnzeigen();
        const bool werte = m_karte.Datenbeschriftung();
        const Flaeche& fl = m_grund.Flaechen[static_cast<size_t>(i)];
        const int32_t nummer = fl.PLZNummer();
        if (groesse * m_zoom != m_fgesetzt) {
            m_fgesetzt = groesse * m_zoom;
            m_z.SetzeSchrift(SchriftFuer(m_karte.PLZFont(), m_fgesetzt));
        }
        const int hoehe = m_z.ScaleHeight();
        l.Code = PLZSichtbar(m_grund, fl.Landindex, nummer);
        const double hw = m_z.TextBreite(l.Code) / 2;
        const double th = m_z.TextHoehe(QStringLiteral("00000"));
        const double v = m_dok.Daten().Zelle(fl.Landindex, nummer).Wert;
        const int k = (plz ? 1 : 0) + (namen ? 1 : 0) + (werte && v != 0 ? 1 : 0);
        const double x = m_s.X(fl.BezX);
        double y = m_s.Y(fl.BezY) - th * k / 2;
        l.Anzahl = 0;
        l.Kasten = QRectF();
        const auto zeile = [&](const QString& text, double links, double breite) {
            Flaechenlage::Zeile& z = l.Zeilen[l.Anzahl++];
            z.Text = text;
            z.x = links;
            z.y = y;
            z.Drucken = y + th < hoehe;
            if (z.Drucken) {
                l.Kasten = l.Kasten.isNull() ? QRectF(links, y, breite, th)
                                             : l.Kasten.united(QRectF(links, y, breite, th));
                y += th; // the printed line moves the position down
            }
        };
        if (plz)
            zeile(l.Code, x - hw, 2 * hw);
        if (namen) {
            y -= th / 4;
            const QString name = clsKartenbearbeitung::NameAnzeigen(fl.Name.trimmed());
            const double b = m_z.TextBreite(name);
            zeile(name, x - b / 2, b);
        }
        if (werte && v != 0) {
            y -= th / 4;
            const QString wert = WertFormat(v, m_karte.Dezimalstellen());
            const double b = m_z.TextBreite(wert);
            zeile(wert, x - b / 2, b);
        }
    }

    void Flaechenbeschriftungen()
    {
        if (!FlaechenbeschriftungVorbereiten())
            return;
        const uint32_t farbe = m_karte.PLZFont().Color;
        if (m_plan.Aktiv) {
            // Placed labels keep apart, so their order does not matter: they
            // are drawn as planned, the largest first, with the lines
            // measured then and the font set only when the size changes.
            for (const Flaechenplatz& platz : m_flaechenlagen) {
                // Planned on the whole view; drawn where its lines (names
                // may be wider than their area) reach into the part.
                if (!platz.Lage.Kasten.adjusted(-kTintenrand, -kTintenrand, kTintenrand, kTintenrand)
                         .intersects(QRectF(m_clip)))
                    continue;
                if (platz.Groesse * m_zoom != m_fgesetzt) {
                    m_fgesetzt = platz.Groesse * m_zoom;
                    m_z.SetzeSchrift(SchriftFuer(m_karte.PLZFont(), m_fgesetzt));
                }
                const Flaechenlage& l = platz.Lage;
                for (int z = 0; z < l.Anzahl; ++z) {
                    if (!l.Zeilen[z].Drucken)
                        continue;
                    m_z.CurrentX = l.Zeilen[z].x;
                    m_z.CurrentY = l.Zeilen[z].y;
                    m_z.TextAusgeben(l.Zeilen[z].Text, farbe);
                }
            }
            return;
        }
        Flaechenlage l;
        for (int i = 1; i <= m_grund.AnzahlFlaechen(); ++i) {
            if (!Gezeigt(m_plan.Flaechen, i))
                continue;
            const double groesse = FlaechenSchriftgroesse(i, m_vollclip);
            if (groesse < 0)
                continue;
            FlaecheVermessen(i, groesse, l);
            // An area outside the part may have a name reaching into it.
            if (!FlaecheSichtbar(m_grund.Flaechen[static_cast<size_t>(i)])
                && !l.Kasten.adjusted(-kTintenrand, -kTintenrand, kTintenrand, kTintenrand).intersects(QRectF(m_clip)))
                continue;
            for (int z = 0; z < l.Anzahl; ++z) {
                if (!l.Zeilen[z].Drucken)
                    continue;
                m_z.CurrentX = l.Zeilen[z].x;
                m_z.CurrentY = l.Zeilen[z].y;
                m_z.TextAusgeben(l.Zeilen[z].Text, farbe);
            }
        }
    }

    // Where a place goes: its point, its text size and the four corners
    // around the point its name may take.
    struct Ortslage
    {
        double groesse = 0; // points
        double px = 0;
        double py = 0;
        double d = 0; // from the point to the text corner, each way
        double breite = 0;
        double hoehe = 0;
        double versatz = 0; // of the shadow
        QRectF tinte;       // the ink of the name relative to its top left
        double r1 = 0;      // half the dot
        double r2 = 0;
        bool punkte = false; // the view shows the dots

        // The places a name may take, in the order they are tried: the four
        // corners around the point (0 right below, where it always stood,
        // 1 right above, 2 left below, 3 left above), then right, left,
        // above and below the point; then the same eight one and two steps
        // (half the text height each) further away.
        static constexpr int kLagen = 24;
        // A name a step or two away from its point shows the point, so
        // that it is not read as naming the spot it stands on.
        static constexpr int kMitPunkt = 8;

        bool Punkt(int lage) const { return punkte || lage >= kMitPunkt; }
        double R1(int lage) const { return Punkt(lage) ? r1 : 0; }

        // Top left of the text at place lage.
        QPointF Textstart(int lage) const
        {
            const double e = (lage / 8) * hoehe / 2;
            const double g = d + e;
            switch (lage % 8) {
            case 0:
                return {px + g, py + g};
            case 1:
                return {px + g, py - g - hoehe};
            case 2:
                return {px - g - breite, py + g};
            case 3:
                return {px - g - breite, py - g - hoehe};
            case 4:
                return {px + g + 2 + R1(lage), py - hoehe / 2};
            case 5:
                return {px - g - 2 - R1(lage) - breite, py - hoehe / 2};
            case 6:
                return {px - breite / 2, py - g - 2 - R1(lage) - hoehe};
            default:
                return {px - breite / 2, py + g + 2 + R1(lage) + versatz};
            }
        }
        // Everything drawn for the place, without the ink's measure: the
        // name's lines with their shadow and a margin for letters reaching
        // out of their advance, and the dot.
        QRectF Reichweite(int lage) const
        {
            const QPointF t = Textstart(lage);
            const double rand = hoehe / 2 + 2;
            QRectF r(QPointF(t.x() - versatz - rand, t.y() - versatz - rand),
                     QPointF(t.x() + breite + rand, t.y() + hoehe + rand));
            if (Punkt(lage))
                r = r.united(QRectF(QPointF(px - r1 - 1, py - r1 - 1), QPointF(px + r1 + 2, py + r1 + 2)));
            return r;
        }
        // Name with its shadow, and the dot.
        QRectF Kasten(int lage) const
        {
            const QPointF t = Textstart(lage);
            QRectF r(QPointF(t.x() + tinte.left() - versatz, t.y() + tinte.top() - versatz),
                     QPointF(t.x() + tinte.right(), t.y() + tinte.bottom()));
            if (Punkt(lage))
                r = r.united(QRectF(QPointF(px - r1, py - r1), QPointF(px + r1 + 1, py + r1 + 1)));
            return r;
        }
    };

    // Sets the font of place o and measures it; false when the place is not
    // drawn (too small, not on the map, or, with pruefen, its name at the
    // first corner outside the clip).
    bool OrtVermessen(const Ort* o, const QRect& clip, Ortslage& l, bool pruefen = true)
    {
        if (o->Einwohner < m_karte.StaedteAb())
            return false;
        const int land = m_dok.App().KartenDef().index(o->Land);
        if (!AufKarte(land, static_cast<int32_t>(std::clamp(NumWert(o->PLZ), 0.0, 99999.0))))
            return false;
        const double f = m_s.f;
        const double co = m_s.co;
        const double s = m_karte.OrteFont().Size;
        l.groesse = std::max(
            std::min(m_zoom * std::min(20 * f / co, 1.5) * (std::min(o->Einwohner / 250000.0, 3.0) + 8) * s / 8,
                     1000.0),
            0.001);
        m_z.SetzeSchrift(SchriftFuer(m_karte.OrteFont(), l.groesse));
        l.px = m_s.X(o->X);
        l.py = m_s.Y(o->Y);
        const double zs = l.groesse / m_zoom;
        l.d = m_karte.StaedtePunkte() ? co * zs / 2 : 0;
        l.breite = m_z.TextBreite(clsOrte::NameAnzeigen(o->Name));
        l.hoehe = m_z.TextHoehe(clsOrte::NameAnzeigen(o->Name));
        if (m_plan.Aktiv)
            l.tinte = m_z.TextUmriss(clsOrte::NameAnzeigen(o->Name));
        l.versatz = co * std::max(l.groesse / 18, 1.0) / m_zoom;
        l.r1 = std::max(Ganzzahl(co * zs / 3), 1.0);
        l.r2 = Ganzzahl(co * zs / 6);
        l.punkte = m_karte.StaedtePunkte();
        if (!pruefen)
            return true;
        const double tx = l.px + l.d;
        const double ty = l.py + l.d;
        const int cx2 = clip.x() + clip.width();
        const int cy2 = clip.y() + clip.height();
        return tx < cx2 && tx + l.breite > clip.x() && ty < cy2 - l.hoehe - 10 && ty + l.hoehe > clip.y();
    }

    // The map point under a pixel.
    void Kartenpunkt(double x, double y, double& mx, double& my) const
    {
        mx = x / m_s.f - m_s.ox + m_s.dokX1;
        my = m_s.oy + m_s.dokY2 - y / m_s.f;
    }

    static bool FlaecheEnthaelt(const Flaeche& fl, double mx, double my)
    {
        return mx >= fl.Gx1 && mx <= fl.Gx2 && my >= fl.Gy1 && my <= fl.Gy2
               && ImPolygon(fl.Punkte.data(),
                            std::min(static_cast<size_t>(std::max<int>(fl.AnzPunkte, 0)), fl.Punkte.size()), mx, my);
    }

    // Whether the pixel lies on an area of territory nr.
    bool ImGebiet(int nr, double x, double y)
    {
        if (m_gebietsflaechen.empty()) {
            for (int i = 1; i <= m_grund.AnzahlFlaechen(); ++i) {
                const Flaeche& fl = m_grund.Flaechen[static_cast<size_t>(i)];
                m_gebietsflaechen[m_dok.Gebiete().Gebgruppe(fl.PLZNummer(), fl.Landindex)].push_back(i);
            }
        }
        const auto it = m_gebietsflaechen.find(nr);
        if (it == m_gebietsflaechen.end())
            return false;
        double mx, my;
        Kartenpunkt(x, y, mx, my);
        return std::any_of(it->second.begin(), it->second.end(),
                           [&](int i) { return FlaecheEnthaelt(m_grund.Flaechen[static_cast<size_t>(i)], mx, my); });
    }

    // The label of area i moved to place lage (0: where it always stood);
    // false when the moved label leaves the area (its middle or a corner).
    bool FlaechenlageVersetzt(int i, const Flaechenlage& l0, int lage, Flaechenlage& l) const
    {
        const QPointF v = Versatz(lage, l0.Kasten.width() / 2, l0.Kasten.height());
        l = l0;
        if (lage == 0)
            return true;
        for (int z = 0; z < l.Anzahl; ++z) {
            l.Zeilen[z].x += v.x();
            l.Zeilen[z].y += v.y();
        }
        l.Kasten.translate(v);
        const Flaeche& fl = m_grund.Flaechen[static_cast<size_t>(i)];
        const QRectF& k = l.Kasten;
        for (const QPointF& p : {k.center(), k.topLeft(), k.topRight(), k.bottomLeft(), k.bottomRight()}) {
            double mx, my;
            Kartenpunkt(p.x(), p.y(), mx, my);
            if (!FlaecheEnthaelt(fl, mx, my))
                return false;
        }
        return true;
    }

    // Places, the largest first, each at the first free place around its
    // point; a place whose area's code would find no room beside the name
    // tries the next place, and the code is placed with the name.
    void OrtePlanen(Kastenraster& raster, bool flaechen)
    {
        const clsOrte& orte = m_dok.Orte();
        m_plan.Orte.assign(static_cast<size_t>(orte.Count()) + 1, -1);
        std::vector<std::pair<int32_t, int>> folge;
        folge.reserve(static_cast<size_t>(orte.Count()));
        for (int i = 1; i <= orte.Count(); ++i)
            folge.emplace_back(orte.Item(i)->Einwohner, i);
        std::stable_sort(folge.begin(), folge.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        const QRectF ansicht(m_vollclip);
        // The names placed so far, to see whether a point lies under one.
        Kastenraster namen(m_vollclip, 0);
        std::vector<Flaechenlage> codes;
        for (const auto& [einwohner, i] : folge) {
            const Ort* ort = orte.Item(i);
            Ortslage o;
            if (!OrtVermessen(ort, m_vollclip, o))
                continue;
            // A place whose point lies under the name of a larger one
            // is not named: its name would stand away from it, next to
            // the larger place (Offenbach beside Frankfurt am Main in
            // the national view).
            if (!namen.Frei(QRectF(o.px - 2, o.py - 2, 4, 4))) {
                m_plan.Ausgelassen.push_back(
                    {o.Kasten(0), Beschriftungsart::Ort, i, 0, 0, clsOrte::NameAnzeigen(ort->Name)});
                continue;
            }
            // Where the code of the place's own area may stand.
            codes.clear();
            int flaeche = 0;
            double codegroesse = -1;
            if (flaechen) {
                const int land = m_dok.App().KartenDef().index(ort->Land);
                flaeche = m_grund.PLZIndex(land, static_cast<int32_t>(std::clamp(NumWert(ort->PLZ), 0.0, 99999.0)));
                if (flaeche > 0 && m_plan.Flaechen[static_cast<size_t>(flaeche)] < 0)
                    codegroesse = FlaechenSchriftgroesse(flaeche, m_vollclip);
                if (codegroesse > 0) {
                    m_fgesetzt = -1; // the place's font is set now
                    Flaechenlage l0;
                    FlaecheVermessen(flaeche, codegroesse, l0);
                    Flaechenlage l;
                    for (int lage = 0; lage < kVersaetze && !l0.Kasten.isEmpty(); ++lage) {
                        if (FlaechenlageVersetzt(flaeche, l0, lage, l) && l.Kasten.intersects(ansicht))
                            codes.push_back(l);
                    }
                }
            }
            // The first free place that lies wholly in the view and leaves
            // room for the code; a name at the view's edge may keep its
            // usual place reaching out.
            int gewaehlt = -1;
            int ersteFreie = -1;
            int code = -1;
            for (int lage = 0; lage < Ortslage::kLagen && gewaehlt < 0; ++lage) {
                const QRectF r = o.Kasten(lage);
                if (!ansicht.contains(r) || !raster.Frei(r))
                    continue;
                if (ersteFreie < 0)
                    ersteFreie = lage;
                if (codes.empty())
                    gewaehlt = lage;
                const QRectF name = r.adjusted(-kAbstand, -kAbstand, kAbstand, kAbstand);
                for (size_t c = 0; c < codes.size() && gewaehlt < 0; ++c) {
                    if (!codes[c].Kasten.intersects(name) && raster.Frei(codes[c].Kasten)) {
                        gewaehlt = lage;
                        code = static_cast<int>(c);
                    }
                }
            }
            if (gewaehlt < 0)
                gewaehlt = ersteFreie;
            if (gewaehlt < 0 && !ansicht.contains(o.Kasten(0)) && raster.Frei(o.Kasten(0)))
                gewaehlt = 0;
            if (gewaehlt < 0) {
                m_plan.Ausgelassen.push_back(
                    {o.Kasten(0), Beschriftungsart::Ort, i, 0, 0, clsOrte::NameAnzeigen(ort->Name)});
                continue;
            }
            const QRectF r = o.Kasten(gewaehlt);
            raster.Belegen(r);
            namen.Belegen(r);
            m_plan.Gesetzt.push_back({r, Beschriftungsart::Ort, i, 0, gewaehlt, clsOrte::NameAnzeigen(ort->Name)});
            m_plan.Orte[static_cast<size_t>(i)] = static_cast<int8_t>(gewaehlt);
            if (code >= 0) {
                Flaechenlage& l = codes[static_cast<size_t>(code)];
                raster.Belegen(l.Kasten);
                m_plan.Gesetzt.push_back(
                    {l.Kasten, Beschriftungsart::PLZ, flaeche, 0, code, l.Code, codegroesse * m_zoom});
                m_plan.Flaechen[static_cast<size_t>(flaeche)] = static_cast<int8_t>(code);
                m_flaechenlagen.push_back({flaeche, codegroesse, std::move(l)});
            }
        }
    }

    void Orte()
    {
        const clsOrte& orte = m_dok.Orte();
        const clsFont& font = m_karte.OrteFont();
        m_z.SetzeStiftfarbe(font.Color);
        m_z.SetzeFuellfarbe(255);
        m_z.SetzeFuellung(true);
        m_z.SetzeStiftbreite(1);
        for (int i = 1; i <= orte.Count(); ++i) {
            const Ort* o = orte.Item(i);
            if (!Gezeigt(m_plan.Orte, i))
                continue;
            Ortslage l;
            // Which places are named is the whole view's question; a part
            // drawn again takes every name and dot whose box meets it.
            if (!OrtVermessen(o, m_vollclip, l, !m_plan.Aktiv))
                continue;
            const int lage = m_plan.Aktiv ? Beschriftungsplan::Wert(m_plan.Orte, static_cast<size_t>(i)) : 0;
            if (m_plan.Aktiv && !l.Kasten(lage).intersects(QRectF(m_vollclip)))
                continue;
            if (m_clip != m_vollclip && !l.Reichweite(lage).intersects(QRectF(m_clip)))
                continue;
            if (l.Punkt(lage)) {
                m_z.SetzeStiftfarbe(0);
                m_z.SetzeFuellfarbe(255);
                m_z.Rechteck(l.px - l.r1, l.py - l.r1, l.px + l.r1, l.py + l.r1);
                if (l.r2 > 1)
                    m_z.RechteckFuellen(l.px - l.r2, l.py - l.r2, l.px + l.r2, l.py + l.r2, 0);
            }
            const QPointF t = l.Textstart(lage);
            m_z.CurrentX = t.x();
            m_z.CurrentY = t.y();
            m_z.TextAusgeben(clsOrte::NameAnzeigen(o->Name), 0xFFFFFF);
            m_z.CurrentX = t.x() - l.versatz;
            m_z.CurrentY = t.y() - l.versatz;
            m_z.TextAusgeben(clsOrte::NameAnzeigen(o->Name), font.Color);
        }
        m_z.SetzeFuellung(false);
    }

    Zeichenflaeche& m_z;
    const Zielgeraet& m_geraet;
    const clsDokument& m_dok;
    const clsKarte& m_karte;
    const clsGrundkarte& m_grund;
    double m_zoom;
    const ZeichenHaken& m_haken;
    Zeichenergebnis& m_ergebnis;
    Skalierung m_s;
    static constexpr int kTeilRand = 8;
    // Around the advance boxes of text lines: letters may reach a little out of them.
    static constexpr double kTintenrand = 3;
    QRect m_clip;
    QRect m_vollclip; // of the whole view, also when only a part is drawn
    QRect m_malbereich;
    Beschriftungsplan m_plan;
    // Area labels: base size, width of "00000" and smallest size, the size set last.
    double m_fs = 0;
    double m_fw0 = 0;
    double m_fmin = 0;
    double m_fgesetzt = -1;
    std::vector<Flaechenplatz> m_flaechenlagen;                  // placed area labels, in the order placed
    std::shared_ptr<const Ebenenbild> m_ebenenbild;              // the levels above the territories; null without
    std::vector<Einheitslabel> m_einheitslabels;                 // of the levels labelled in this view
    std::vector<QPointF> m_gebietsversatz;                       // of each placed territory label from its point
    std::unordered_map<int, std::vector<int>> m_gebietsflaechen; // areas by territory number, when asked
    std::vector<QLine> m_linien;
};

} // namespace

double DatenkreisRadius(const clsDokument& dok, double klasse, double f, double co)
{
    // The smaller of the two sizes goes to the lowest class and the larger
    // to the top class, whichever of the two fields holds it (the defaults
    // 1 and 0 would otherwise give the top class a dot).
    const double s1 = std::min(dok.DatenPunktGroesse(), dok.DatenPunktGroesseBis());
    const double s2 = std::max(dok.DatenPunktGroesse(), dok.DatenPunktGroesseBis());
    const double n = std::max<double>(dok.Farben().Abstufungen(), 1);
    const double anteil = s1 != s2 ? std::clamp(klasse / n, 0.0, 1.0) : 1.0;
    // Smallest radius in screen pixels: from the lowest class to the top.
    constexpr double kKleinster = 1.5;
    constexpr double kOberster = 5;
    const double mindest = std::max(co, 0.0) * (kKleinster + (kOberster - kKleinster) * anteil);
    return std::max({10 * (s1 + (s2 - s1) * klasse / n) * f, mindest, 1.0});
}

QString GebietsbezeichnungText(const clsDokument& dok, const clsKarte& karte, int position)
{
    const clsGebiet* g = dok.Gebiete().Item(position);
    QString text = g->Bezeichnung();
    if (karte.Datenbeschriftung() && g->Wert() != 0)
        text += QStringLiteral(" (") + WertFormat(g->Wert(), karte.Dezimalstellen()) + QLatin1Char(')');
    return text;
}

void KarteZeichnen(Zeichenflaeche& z, const Zielgeraet& geraet, const clsDokument& dok, const clsKarte& karte,
                   double zoom, Zeichenergebnis& ergebnis, int paperx, int papery, double t, const ZeichenHaken& haken)
{
    Kartenzeichner(z, geraet, dok, karte, zoom, paperx, papery, t, haken, ergebnis).Zeichnen();
}

Beschriftungsplan BeschriftungPlanen(Zeichenflaeche& z, const Zielgeraet& geraet, const clsDokument& dok,
                                     const clsKarte& karte, double zoom, const ZeichenHaken& haken)
{
    Zeichenergebnis ergebnis; // planning places nothing
    return Kartenzeichner(z, geraet, dok, karte, zoom, 1, 1, 1, haken, ergebnis).Planen();
}

Zeichenergebnis KartenZeichnen(Zeichenflaeche& z, const Zielgeraet& geraet, const clsDokument& dok, double zoom,
                               bool alles, const ZeichenHaken& haken, const clsKarte* ab)
{
    if (alles) {
        z.KeinClipping();
        z.RechteckFuellen(0, 0, z.ScaleWidth() - 1, z.ScaleHeight() - 1, 0xFFFFFF);
    }
    Zeichenergebnis ergebnis;
    if (dok.View().Typ() == 0) {
        if (const clsKarte* k = dok.Karten().Item(1))
            KarteZeichnen(z, geraet, dok, *k, zoom, ergebnis, 1, 1, 1, haken);
        return ergebnis;
    }
    int start = 2;
    if (!alles && ab) {
        for (int i = 2; i <= dok.Karten().Count(); ++i) {
            if (dok.Karten().Item(i) == ab)
                start = i;
        }
    }
    for (int i = start; i <= dok.Karten().Count(); ++i)
        KarteZeichnen(z, geraet, dok, *dok.Karten().Item(i), zoom, ergebnis, 1, 1, 1, haken);
    for (int i = 1; i <= dok.Texte().Count(); ++i)
        ergebnis.Anfuegen(TextZeichnen(z, geraet, *dok.Texte().Item(i), zoom));
    return ergebnis;
}

Zeichenergebnis TextZeichnen(Zeichenflaeche& z, const Zielgeraet& geraet, const clsText& text, double zoom, int paperx,
                             int papery, double t)
{
    const double b = geraet.Drucker ? geraet.Druckerfaktor : zoom;
    static const QRegularExpression datum(QStringLiteral("#Datum#"), QRegularExpression::CaseInsensitiveOption);
    const QString inhalt = clsText::TextAnzeigen(text.Text()).replace(datum, Datumstext(QDate::currentDate()));
    z.SetzeSchrift(SchriftFuer(text.Font(), text.Font().Size * zoom * t));
    const double breite = z.TextBreite(inhalt);
    const double hoehe = z.TextHoehe(inhalt);
    double links = Runden(text.x1() * b);
    double oben = Runden(text.y1() * b);
    double rechts = links + breite / t;
    double unten = oben + hoehe / t;
    // The frame follows the text, for the hit tests of the page layout.
    Zeichenergebnis ergebnis;
    ergebnis.Texte.push_back(
        {&text, {text.x1(), text.y1(), RundenInt(text.x1() + breite / b / t), RundenInt(text.y1() + hoehe / b / t)}});
    if (geraet.Drucker) {
        links = Runden(links * t - (paperx - 1) * static_cast<double>(geraet.Seitenbreite));
        rechts = Runden(rechts * t - (paperx - 1) * static_cast<double>(geraet.Seitenbreite));
        oben = Runden(oben * t - (papery - 1) * static_cast<double>(geraet.Seitenhoehe));
        unten = Runden(unten * t - (papery - 1) * static_cast<double>(geraet.Seitenhoehe));
    }
    const double seitenB = geraet.Drucker ? geraet.Seitenbreite : z.ScaleWidth();
    const double seitenH = geraet.Drucker ? geraet.Seitenhoehe : z.ScaleHeight();
    const QRectF clip(QPointF(std::max(links, -10.0), std::max(oben, -10.0)),
                      QPointF(std::min(rechts, seitenB + 10), std::min(unten, seitenH + 10)));
    z.SetzeClipping(clip.toAlignedRect());
    z.SetzeFuellung(true);
    z.SetzeStiftbreite(1);
    if (geraet.Drucker && unten > seitenH && unten - seitenH < 5)
        unten = seitenH;
    const bool ueberlappt = rechts > 0 && links < seitenB && unten > 0 && oben < seitenH;
    if (!ueberlappt || (geraet.Drucker && unten > seitenH)) {
        z.KeinClipping();
        return ergebnis;
    }
    if (!text.Transparent())
        z.RechteckFuellen(links, oben, rechts - 1, unten - 1, 0xFFFFFF);
    z.CurrentX = links;
    z.CurrentY = oben;
    z.TextAusgeben(inhalt, text.Font().Color);
    z.KeinClipping();
    return ergebnis;
}
