#include "render/KartenZeichnen.h"

#include "core/Zahlen.h"
#include "core/Zahlformat.h"
#include "core/clsApp.h"
#include "data/clsDaten.h"
#include "data/clsFarbtabelle.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "document/clsText.h"
#include "flags/clsFahnen.h"
#include "map/Grundkarte.h"
#include "map/clsLayern.h"
#include "map/clsOrte.h"
#include "render/Bearbeitungsansicht.h"
#include "render/Zeichenflaeche.h"
#include "territories/clsGebiete.h"

#include <QDate>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

Schriftangabe Schrift(const clsFont& font, double groesse)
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

// Prints every line of a text block centred at x, the block centred at y.
void BlockZentriert(Zeichenflaeche& z, const QString& text, double x, double y, uint32_t farbe, bool drucker)
{
    const QStringList zeilen = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(u'\n');
    z.CurrentY = y - z.TextHoehe(text) / 2;
    for (const QString& roh : zeilen) {
        const QString zeile = roh.trimmed();
        if (drucker && z.CurrentY + z.TextHoehe(QStringLiteral("X")) > z.ScaleHeight())
            break;
        z.CurrentX = x - z.TextBreite(zeile) / 2;
        z.TextAusgeben(zeile, farbe);
    }
}

class Kartenzeichner
{
public:
    Kartenzeichner(Zeichenflaeche& z, const Zielgeraet& geraet, clsDokument& dok, clsKarte& karte, double zoom,
                   int paperx, int papery, double t, const ZeichenHaken& haken)
        : m_z(z)
        , m_geraet(geraet)
        , m_dok(dok)
        , m_karte(karte)
        , m_grund(dok.App().Grundkarte())
        , m_zoom(zoom)
        , m_paperx(paperx)
        , m_papery(papery)
        , m_t(t)
        , m_haken(haken)
    {
        m_s = Skalieren(geraet, dok, karte, zoom, paperx, papery, t);
        m_clip = Clipbereich(m_s, geraet);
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
        m_z.SetzeClipping(m_malbereich);
        m_z.SetzeFuellung(true);
        m_z.SetzeStiftbreite(w0);

        const int r = m_karte.Rahmen ? -1 : 0;
        m_z.RechteckFuellen(m_s.fx1 + r, m_s.fy1 + r, m_s.fx2 - r - 1, m_s.fy2 - r - 1, 0xFFFFFF);

        if (m_dok.EditModus)
            HintergrundbildZeichnen(m_z, m_s, m_dok);
        Flaechen();
        if (m_karte.StrassenAnzeigen)
            Strassen();

        m_z.SetzeFuellung(false);
        m_z.SetzeStiftbreite(1);
        Umkreise();
        m_z.Auffrischen();
        if (m_dok.DatenAnzeigen == 2)
            Datenkreise();
        if (m_dok.EditModus && m_haken.Bearbeitung)
            m_haken.Bearbeitung(m_z, m_s, m_clip, m_dok, m_karte, m_zoom);
        m_z.Auffrischen();
        Layer(w0);
        m_z.Auffrischen();
        m_z.SetzeStiftbreite(1);
        Flaechenbeschriftungen();
        m_z.Auffrischen();
        if (m_karte.OrteAnzeigen)
            Orte();
        m_z.Auffrischen();
        m_z.SetzeSchrift(Schrift(m_karte.FahnenFont, m_karte.FahnenFont.Size));
        if (m_karte.FahnenAnzeigen && m_haken.Fahnen)
            m_haken.Fahnen(m_z, m_s, m_clip, m_dok, m_karte, m_zoom);
        m_z.Auffrischen();
        if (!m_dok.Suchwort.isEmpty() && m_dok.SuchenFahne != QLatin1String(clsFahnen::kKeinSymbol) && m_haken.Suche)
            m_haken.Suche(m_z, m_s, m_clip, m_dok, m_karte, m_zoom);
        if (m_dok.EntfAnzeigen && m_haken.Messpunkt)
            m_haken.Messpunkt(m_z, m_s, m_clip, m_dok, m_karte, m_zoom);
        m_z.SetzeStiftbreite(1);
        if (m_karte.MassstabAnzeigen)
            MassstabZeichnen(m_z, m_geraet, m_karte, m_s.fx1, m_s.fy1, m_s.fx2, m_s.fy2, m_zoom, f, co);
        if (m_karte.LegendeAnzeigen || m_karte.LegendeAnzeigenIndividuell)
            LegendeZeichnen(m_z, m_geraet, m_dok, m_karte, m_s.fx1, m_s.fy1, m_s.fx2, m_s.fy2, m_zoom, m_haken);
        if (m_karte.Rahmen) {
            m_z.SetzeFuellung(false);
            m_z.SetzeStiftbreite(std::min(std::max(1.5 * f * co, 1.0), std::max(2 * co, 1.0)));
            m_z.SetzeStiftfarbe(0);
            m_z.Rechteck(m_s.fx1, m_s.fy1, m_s.fx2 - 1, m_s.fy2 - 1);
        }
        m_z.KeinClipping();
    }

private:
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
            if (gebiet->Nr >= 0) {
                if (static_cast<size_t>(gebiet->Nr) >= nachNummer.size())
                    nachNummer.resize(static_cast<size_t>(gebiet->Nr) + 1, nullptr);
                nachNummer[static_cast<size_t>(gebiet->Nr)] = gebiet;
            }
        }
        const clsGebiet* keines = gebiete.ItemNr(0);
        std::vector<QPoint> punkte;
        // Over a background map the areas may be drawn as outlines only.
        if (m_dok.EditModus && m_dok.HintergrundTransparent() && !m_dok.Hintergrundbild().isNull())
            m_z.SetzeFuellung(false);
        for (int i = 1; i <= m_grund.AnzahlFlaechen(); ++i) {
            const Flaeche& fl = m_grund.Flaechen[static_cast<size_t>(i)];
            const int32_t plz = fl.PLZNummer();
            const int16_t g = gebiete.Gebgruppe(plz, fl.Landindex);
            if (g < 1 || !FlaecheSichtbar(fl))
                continue;
            // Points that land on the pixel of their predecessor add nothing
            // to the picture; the stored outline is not touched.
            punkte.clear();
            for (int k = 0; k < fl.AnzPunkte; ++k) {
                const QPoint p = m_s.Punkt(fl.Punkte[static_cast<size_t>(k)].x, fl.Punkte[static_cast<size_t>(k)].y);
                if (punkte.empty() || p != punkte.back())
                    punkte.push_back(p);
            }
            const clsGebiet* gebiet =
                static_cast<size_t>(g) < nachNummer.size() && nachNummer[static_cast<size_t>(g)]
                    ? nachNummer[static_cast<size_t>(g)]
                    : keines;
            const double v = daten.Zelle(fl.Landindex, plz).Wert;
            uint32_t fuellung = gebiet->Color;
            if (m_dok.DatenAnzeigen == 1
                && ((gebiet->Wert > 0 && m_dok.Gebietsweise) || m_dok.NullwerteAnzeigen
                    || (v != 0 && !m_dok.Gebietsweise)))
                fuellung = static_cast<uint32_t>(farben.ColorIndex(1, fl.Landindex, plz));
            m_z.SetzeFuellfarbe(fuellung);
            m_z.SetzeStiftfarbe(m_karte.PLZGebieteAnzeigen ? Abgedunkelt(fuellung) : fuellung);
            m_z.Polygon(punkte.data(), static_cast<int>(punkte.size()));
        }
        m_z.SetzeFuellung(true);
    }

    void Strassen()
    {
        const double f = m_s.f;
        const double co = m_s.co;
        const bool edit = m_dok.EditModus;
        auto zeichnen = [&](int klasse, double breite, uint32_t farbe) {
            m_z.SetzeStiftbreite(breite);
            m_z.SetzeStiftfarbe(farbe);
            for (int i = 1; i <= m_grund.AnzahlStrassenabschnitte(); ++i) {
                const Strassenabschnitt& a = m_grund.Strassenabschnitte[static_cast<size_t>(i)];
                if (a.Klasse != klasse || !AufKarte(a.Landindex, static_cast<int32_t>(NumWert(a.PLZ))))
                    continue;
                if (!m_s.Sichtbar(std::min(a.x1, a.x2), std::min(a.y1, a.y2), std::max(a.x1, a.x2),
                                  std::max(a.y1, a.y2), m_clip))
                    continue;
                const QPoint p1 = m_s.Punkt(a.x1, a.y1);
                const QPoint p2 = m_s.Punkt(a.x2, a.y2);
                m_z.Linie(p1.x(), p1.y(), p2.x(), p2.y());
            }
        };
        zeichnen(2, edit ? 3 : std::min(std::max(20 * f, 1.0), std::max(6 * co, 1.0)), 33023);
        zeichnen(1, edit ? 3 : std::min(std::max(30 * f, 1.0), std::max(9 * co, 1.0)), 16748688);
        zeichnen(1, edit ? 1 : std::min(std::max(10 * f, 1.0), std::max(3 * co, 1.0)), 16761024);

        Schriftangabe schild;
        schild.Fett = true;
        schild.Groesse = std::max(m_zoom * std::min(30 * f / co, 9.0), 0.001);
        m_z.SetzeSchrift(schild);
        m_z.SetzeStiftbreite(std::min(std::max(8 * f, 1.0), std::max(2 * co, 1.0)));
        m_z.SetzeFuellung(true);
        for (int i = 1; i <= m_grund.AnzahlStrassenLabels(); ++i) {
            const StrassenLabel& l = m_grund.StrassenLabels[static_cast<size_t>(i)];
            if (!AufKarte(l.Landindex, static_cast<int32_t>(NumWert(l.PLZ))))
                continue;
            const QPoint p = m_s.Punkt(l.x, l.y);
            if (!(p.x() > m_clip.left() && p.x() < m_clip.x() + m_clip.width() && p.y() > m_clip.top()
                  && p.y() < m_clip.y() + m_clip.height()))
                continue;
            m_z.SetzeStiftfarbe(12582912);
            m_z.SetzeFuellfarbe(16748688);
            const double a = m_z.TextBreite(QStringLiteral("XX") + l.Text) / 2;
            const double b = m_z.TextHoehe(l.Text) / 2;
            const double c = m_z.TextHoehe(l.Text) / 1.5;
            const QPoint ecken[] = {
                {RundenInt(p.x() - a), RundenInt(p.y() - b)}, {p.x(), RundenInt(p.y() - c)},
                {RundenInt(p.x() + a), RundenInt(p.y() - b)}, {RundenInt(p.x() + a), RundenInt(p.y() + b)},
                {p.x(), RundenInt(p.y() + c)},                {RundenInt(p.x() - a), RundenInt(p.y() + b)},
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

    void Umkreise()
    {
        const clsFahnen& fahnen = m_dok.Fahnen();
        for (int i = 1; i <= fahnen.Count(); ++i) {
            const Fahne& fa = fahnen.Item(i);
            if (fa.Umkreis <= 0)
                continue;
            const QPoint p = m_s.Punkt(fa.X, fa.Y);
            m_z.SetzeStiftfarbe(fa.Farbe);
            m_z.SetzeStiftbreite(std::max(fa.Umkreis * m_s.f, 1.0));
            m_z.Kreis(p.x(), p.y(), 17.8 * fa.Umkreis * m_s.f);
        }
        m_z.SetzeStiftbreite(1);
    }

    void Datenkreise()
    {
        const clsDaten& daten = m_dok.Daten();
        const clsFarbtabelle& farben = m_dok.Farben();
        // The smaller of the two sizes goes to the lowest class and the
        // larger to the top class, whichever of the two fields holds it:
        // the legend's circles grow with the class, so the map's must too
        // (the defaults 1 and 0 would otherwise give the top class a dot).
        const double s1 = std::min(m_dok.DatenPunktGroesse, m_dok.DatenPunktGroesseBis);
        const double s2 = std::max(m_dok.DatenPunktGroesse, m_dok.DatenPunktGroesseBis);
        const double n = std::max<double>(farben.Abstufungen(), 1);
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
            if (!FlaecheSichtbar(fl))
                continue;
            const double k = farben.ColorIndex(2, land, plz);
            const double radius = std::max(10 * (s1 + (s2 - s1) * k / n) * m_s.f, 1.0);
            const uint32_t farbe = static_cast<uint32_t>(farben.ColorIndex(1, land, plz));
            m_z.SetzeFuellfarbe(farbe);
            m_z.SetzeStiftfarbe(farbe);
            const QPoint p = m_s.Punkt(fl.BezX, fl.BezY);
            m_z.Kreis(p.x(), p.y(), radius);
        }
        m_z.SetzeFuellung(false);
    }

    void Segmente(const std::vector<Grenzsegment>& segmente, size_t ab, uint32_t farbe)
    {
        m_z.SetzeStiftfarbe(farbe);
        m_linien.clear();
        for (size_t i = ab; i < segmente.size(); ++i) {
            const Grenzsegment& g = segmente[i];
            // Segments of layer files from elsewhere need not have the smaller x first.
            if (!m_s.Sichtbar(std::min(g.x1, g.x2), std::min(g.y1, g.y2), std::max(g.x1, g.x2),
                              std::max(g.y1, g.y2), m_clip))
                continue;
            m_linien.emplace_back(m_s.Punkt(g.x1, g.y1), m_s.Punkt(g.x2, g.y2));
        }
        m_z.Linien(m_linien.data(), static_cast<int>(m_linien.size()));
    }

    double BeschriftungsGroesse(double schriftgroesse) const
    {
        return std::max(m_zoom * std::min(schriftgroesse * 20 * m_s.f / m_s.co, 36.0), 0.001);
    }

    void Layer(double w0)
    {
        const clsLayern& layern = m_dok.Layern();
        const int m = layern.Count();
        for (int j = m; j >= 1; --j) {
            const clsLayer* layer = layern.Item(j);
            m_z.SetzeStiftbreite(w0 + static_cast<double>(j) / m * m_s.co);
            if (layer->IstAktuellesDiagramm()) {
                Segmente(m_dok.Gebiete().Gebietsgrenzen, 1, m_karte.GebieteFont.Color);
                if (m_karte.GebieteAnzeigen)
                    Gebietsbezeichnungen();
                m_z.Auffrischen();
            } else {
                Segmente(layer->Grenzen, 0, layer->Font.Color);
                m_z.SetzeSchrift(Schrift(layer->Font, BeschriftungsGroesse(layer->Font.Size)));
                for (const LayerBezeichnung& b : layer->Bezeichnungen) {
                    if (b.x == 0 || b.y == 0)
                        continue;
                    BlockZentriert(m_z, b.Text, m_s.X(b.x), m_s.Y(b.y), layer->Font.Color, m_geraet.Drucker);
                }
            }
        }
    }

    void Gebietsbezeichnungen()
    {
        const clsGebiete& gebiete = m_dok.Gebiete();
        m_z.SetzeSchrift(Schrift(m_karte.GebieteFont, BeschriftungsGroesse(m_karte.GebieteFont.Size)));
        for (int i = 1; i <= gebiete.Count(); ++i) {
            const clsGebiet* g = gebiete.Item(i);
            if (g->X == 0 || g->Y == 0)
                continue;
            const QString text = GebietsbezeichnungText(m_dok, m_karte, i);
            if (text.isEmpty())
                continue;
            BlockZentriert(m_z, text, m_s.X(g->X), m_s.Y(g->Y), m_karte.GebieteFont.Color, m_geraet.Drucker);
        }
    }

    void Flaechenbeschriftungen()
    {
        const bool plz = m_karte.PostleitzahlenAnzeigen;
        const bool namen = m_karte.OrtsbezeichnungenAnzeigen;
        const bool werte = m_karte.Datenbeschriftung;
        if (!plz && !namen)
            return; // neither codes nor names: a value alone is never printed
        const clsFont& font = m_karte.PLZFont;
        const double s = font.Size;
        m_z.SetzeSchrift(Schrift(font, s));
        const double w0 = m_z.TextBreite(QStringLiteral("00000")) * m_zoom;
        if (w0 <= 0)
            return;
        const double minimum = std::min<double>(m_karte.PLZFontMin(), s);
        const clsDaten& daten = m_dok.Daten();
        const int hoehe = m_z.ScaleHeight();
        double gesetzt = -1;
        for (int i = 1; i <= m_grund.AnzahlFlaechen(); ++i) {
            const Flaeche& fl = m_grund.Flaechen[static_cast<size_t>(i)];
            const int32_t nummer = fl.PLZNummer();
            if (!AufKarte(fl.Landindex, nummer) || !FlaecheSichtbar(fl))
                continue;
            const double gx = (fl.Gx2 - fl.Gx1) * m_s.f;
            const double gy = (fl.Gy2 - fl.Gy1) * m_s.f;
            const double groesse = std::min(s * 0.3 * std::sqrt(gx * gx + gy * gy) / w0, s);
            if (groesse < minimum)
                continue;
            if (groesse * m_zoom != gesetzt) {
                gesetzt = groesse * m_zoom;
                m_z.SetzeSchrift(Schrift(font, gesetzt));
            }
            const QString code = m_grund.PLZText(fl.Landindex, nummer);
            const double hw = m_z.TextBreite(code) / 2;
            const double th = m_z.TextHoehe(QStringLiteral("00000"));
            const double v = daten.Zelle(fl.Landindex, nummer).Wert;
            const int k = (plz ? 1 : 0) + (namen ? 1 : 0) + (werte && v != 0 ? 1 : 0);
            const double x = m_s.X(fl.BezX);
            m_z.CurrentX = x - hw;
            m_z.CurrentY = m_s.Y(fl.BezY) - th * k / 2;
            if (plz && m_z.CurrentY + th < hoehe)
                m_z.TextAusgeben(code, font.Color);
            if (namen) {
                m_z.CurrentY -= th / 4;
                const QString name = fl.Name.trimmed();
                m_z.CurrentX = x - m_z.TextBreite(name) / 2;
                if (m_z.CurrentY + th < hoehe)
                    m_z.TextAusgeben(name, font.Color);
            }
            if (werte && v != 0) {
                m_z.CurrentY -= th / 4;
                const QString wert = WertFormat(v, m_karte.Dezimalstellen);
                m_z.CurrentX = x - m_z.TextBreite(wert) / 2;
                if (m_z.CurrentY + th < hoehe)
                    m_z.TextAusgeben(wert, font.Color);
            }
        }
    }

    void Orte()
    {
        const clsOrte& orte = m_dok.Orte();
        const clsKartenDef& laender = m_dok.App().KartenDef();
        const clsFont& font = m_karte.OrteFont;
        const double s = font.Size;
        m_z.SetzeStiftfarbe(font.Color);
        m_z.SetzeFuellfarbe(255);
        m_z.SetzeFuellung(true);
        m_z.SetzeStiftbreite(1);
        const double f = m_s.f;
        const double co = m_s.co;
        for (int i = 1; i <= orte.Count(); ++i) {
            const Ort* o = orte.Item(i);
            if (o->Einwohner < m_karte.StaedteAb)
                continue;
            const int land = laender.index(o->Land);
            if (!AufKarte(land, static_cast<int32_t>(std::clamp(NumWert(o->PLZ), 0.0, 99999.0))))
                continue;
            const double groesse =
                std::max(std::min(m_zoom * std::min(20 * f / co, 1.5) * (std::min(o->Einwohner / 250000.0, 3.0) + 8)
                                      * s / 8,
                                  1000.0),
                         0.001);
            m_z.SetzeSchrift(Schrift(font, groesse));
            const double px = m_s.X(o->X);
            const double py = m_s.Y(o->Y);
            const double zs = groesse / m_zoom;
            const double tx = m_karte.StaedtePunkte ? px + co * zs / 2 : px;
            const double ty = m_karte.StaedtePunkte ? py + co * zs / 2 : py;
            const double breite = m_z.TextBreite(o->Name);
            const double hoehe = m_z.TextHoehe(o->Name);
            const int cx2 = m_clip.x() + m_clip.width();
            const int cy2 = m_clip.y() + m_clip.height();
            if (!(tx < cx2 && tx + breite > m_clip.x() && ty < cy2 - hoehe - 10 && ty + hoehe > m_clip.y()))
                continue;
            if (m_karte.StaedtePunkte) {
                const double r1 = std::max(Ganzzahl(co * zs / 3), 1.0);
                m_z.SetzeStiftfarbe(0);
                m_z.SetzeFuellfarbe(255);
                m_z.Rechteck(px - r1, py - r1, px + r1, py + r1);
                const double r2 = Ganzzahl(co * zs / 6);
                if (r2 > 1)
                    m_z.RechteckFuellen(px - r2, py - r2, px + r2, py + r2, 0);
            }
            const double versatz = co * std::max(groesse / 18, 1.0) / m_zoom;
            m_z.CurrentX = tx;
            m_z.CurrentY = ty;
            m_z.TextAusgeben(o->Name, 0xFFFFFF);
            m_z.CurrentX = tx - versatz;
            m_z.CurrentY = ty - versatz;
            m_z.TextAusgeben(o->Name, font.Color);
        }
        m_z.SetzeFuellung(false);
    }

    Zeichenflaeche& m_z;
    const Zielgeraet& m_geraet;
    clsDokument& m_dok;
    clsKarte& m_karte;
    const clsGrundkarte& m_grund;
    double m_zoom;
    int m_paperx;
    int m_papery;
    double m_t;
    const ZeichenHaken& m_haken;
    Skalierung m_s;
    static constexpr int kTeilRand = 8;
    QRect m_clip;
    QRect m_malbereich;
    std::vector<QLine> m_linien;
};

} // namespace

QString GebietsbezeichnungText(const clsDokument& dok, const clsKarte& karte, int position)
{
    const clsGebiet* g = dok.Gebiete().Item(position);
    QString text = g->Bezeichnung();
    if (karte.Datenbeschriftung && g->Wert != 0)
        text += QStringLiteral(" (") + WertFormat(g->Wert, karte.Dezimalstellen) + QLatin1Char(')');
    return text;
}

void KarteZeichnen(Zeichenflaeche& z, const Zielgeraet& geraet, clsDokument& dok, clsKarte& karte, double zoom,
                   int paperx, int papery, double t, const ZeichenHaken& haken)
{
    Kartenzeichner(z, geraet, dok, karte, zoom, paperx, papery, t, haken).Zeichnen();
}

void KartenZeichnen(Zeichenflaeche& z, const Zielgeraet& geraet, clsDokument& dok, double zoom, bool alles,
                    const ZeichenHaken& haken)
{
    if (alles) {
        z.KeinClipping();
        z.RechteckFuellen(0, 0, z.ScaleWidth() - 1, z.ScaleHeight() - 1, 0xFFFFFF);
    }
    if (dok.View().Typ() == 0) {
        if (clsKarte* k = dok.Karten().Item(1))
            KarteZeichnen(z, geraet, dok, *k, zoom, 1, 1, 1, haken);
        return;
    }
    int start = 2;
    if (!alles && dok.App().ActiveKarte()) {
        for (int i = 2; i <= dok.Karten().Count(); ++i) {
            if (dok.Karten().Item(i) == dok.App().ActiveKarte())
                start = i;
        }
    }
    for (int i = start; i <= dok.Karten().Count(); ++i)
        KarteZeichnen(z, geraet, dok, *dok.Karten().Item(i), zoom, 1, 1, 1, haken);
    for (int i = 1; i <= dok.Texte().Count(); ++i)
        TextZeichnen(z, geraet, *dok.Texte().Item(i), zoom);
}

void TextZeichnen(Zeichenflaeche& z, const Zielgeraet& geraet, clsText& text, double zoom, int paperx, int papery,
                  double t)
{
    const double b = geraet.Drucker ? geraet.Druckerfaktor : zoom;
    static const QRegularExpression datum(QStringLiteral("#Datum#"), QRegularExpression::CaseInsensitiveOption);
    const QString inhalt =
        QString(text.Text).replace(datum, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    z.SetzeSchrift(Schrift(text.Font, text.Font.Size * zoom * t));
    const double breite = z.TextBreite(inhalt);
    const double hoehe = z.TextHoehe(inhalt);
    double links = Runden(text.x1 * b);
    double oben = Runden(text.y1 * b);
    double rechts = links + breite / t;
    double unten = oben + hoehe / t;
    text.x2 = RundenInt(text.x1 + breite / b / t);
    text.y2 = RundenInt(text.y1 + hoehe / b / t);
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
        return;
    }
    if (!text.Transparent)
        z.RechteckFuellen(links, oben, rechts - 1, unten - 1, 0xFFFFFF);
    z.CurrentX = links;
    z.CurrentY = oben;
    z.TextAusgeben(inhalt, text.Font.Color);
    z.KeinClipping();
}
