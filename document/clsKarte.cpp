#include "document/clsKarte.h"
#include "document/Suche.h"

#include "core/Zahlen.h"
#include "core/clsApp.h"
#include "document/clsDokument.h"

#include <algorithm>
#include <cmath>

namespace {

bool Setzen(int16_t& ziel, int v, int min, int max)
{
    const auto neu = static_cast<int16_t>(std::clamp(v, min, max));
    if (neu == ziel)
        return false;
    ziel = neu;
    return true;
}

bool Finden(const Pixelrechteck& r, int32_t& x, int32_t& y)
{
    if (!r.Enthaelt(x, y))
        return false;
    // The centre as the platform computed it: integer halves round to even.
    x = RundenInt((static_cast<double>(r.x1) + r.x2) / 2.0);
    y = RundenInt((static_cast<double>(r.y1) + r.y2) / 2.0);
    return true;
}

}

clsKarte::clsKarte(clsDokument* dokument)
    : m_dokument(dokument)
{
    OrteFont.Bold = true;
    GebieteFont.Name = QStringLiteral("Arial Black");
    GebieteFont.Color = 8421504; // grey
    FahnenFont.Color = 128;      // dark red
}

void clsKarte::Bearbeitet()
{
    if (m_dokument)
        m_dokument->Bearbeitet(QStringLiteral("Karteneinstellungen"));
}

void clsKarte::SetPLZFontMin(int v)
{
    if (Setzen(m_plzFontMin, v, 0, 8))
        Bearbeitet();
}

clsKarte::Anzeige clsKarte::Anzeigeeinstellungen() const
{
    Anzeige a;
    a.FahnenAnzeigen = FahnenAnzeigen;
    a.StrassenAnzeigen = StrassenAnzeigen;
    a.GebieteAnzeigen = GebieteAnzeigen;
    a.OrteAnzeigen = OrteAnzeigen;
    a.PLZGebieteAnzeigen = PLZGebieteAnzeigen;
    a.OrtsbezeichnungenAnzeigen = OrtsbezeichnungenAnzeigen;
    a.PostleitzahlenAnzeigen = PostleitzahlenAnzeigen;
    a.Datenbeschriftung = Datenbeschriftung;
    a.Rahmen = Rahmen;
    a.StaedtePunkte = StaedtePunkte;
    a.LegendeAnzeigen = LegendeAnzeigen;
    a.LegendeAnzeigenIndividuell = LegendeAnzeigenIndividuell;
    a.MassstabAnzeigen = MassstabAnzeigen;
    a.FahneTextFeld = FahneTextFeld;
    a.AutoEinstellungen = AutoEinstellungen;
    a.BeschriftungenOhneUeberschneidung = BeschriftungenOhneUeberschneidung;
    a.StaedteAb = StaedteAb;
    a.FahneZeilen = FahneZeilen;
    a.Dezimalstellen = Dezimalstellen;
    a.LegendeText = LegendeText;
    a.LegendeTextIndividuell = LegendeTextIndividuell;
    a.PLZFont = PLZFont;
    a.OrteFont = OrteFont;
    a.GebieteFont = GebieteFont;
    a.FahnenFont = FahnenFont;
    a.LegendeFont = LegendeFont;
    a.MassstabFont = MassstabFont;
    a.PLZFontMin = m_plzFontMin;
    return a;
}

void clsKarte::SetAnzeigeeinstellungen(const Anzeige& a, const QString& was)
{
    Anzeige neu = a;
    neu.PLZFontMin = static_cast<int16_t>(std::clamp<int>(a.PLZFontMin, 0, 8));
    if (neu == Anzeigeeinstellungen())
        return;
    const bool umfaerben = neu.Dezimalstellen != Dezimalstellen;
    FahnenAnzeigen = neu.FahnenAnzeigen;
    StrassenAnzeigen = neu.StrassenAnzeigen;
    GebieteAnzeigen = neu.GebieteAnzeigen;
    OrteAnzeigen = neu.OrteAnzeigen;
    PLZGebieteAnzeigen = neu.PLZGebieteAnzeigen;
    OrtsbezeichnungenAnzeigen = neu.OrtsbezeichnungenAnzeigen;
    PostleitzahlenAnzeigen = neu.PostleitzahlenAnzeigen;
    Datenbeschriftung = neu.Datenbeschriftung;
    Rahmen = neu.Rahmen;
    StaedtePunkte = neu.StaedtePunkte;
    LegendeAnzeigen = neu.LegendeAnzeigen;
    LegendeAnzeigenIndividuell = neu.LegendeAnzeigenIndividuell;
    MassstabAnzeigen = neu.MassstabAnzeigen;
    FahneTextFeld = neu.FahneTextFeld;
    AutoEinstellungen = neu.AutoEinstellungen;
    BeschriftungenOhneUeberschneidung = neu.BeschriftungenOhneUeberschneidung;
    StaedteAb = neu.StaedteAb;
    FahneZeilen = neu.FahneZeilen;
    Dezimalstellen = neu.Dezimalstellen;
    LegendeText = neu.LegendeText;
    LegendeTextIndividuell = neu.LegendeTextIndividuell;
    PLZFont = neu.PLZFont;
    OrteFont = neu.OrteFont;
    GebieteFont = neu.GebieteFont;
    FahnenFont = neu.FahnenFont;
    LegendeFont = neu.LegendeFont;
    MassstabFont = neu.MassstabFont;
    m_plzFontMin = neu.PLZFontMin;
    // Class widths are rounded to the decimal places.
    if (umfaerben && m_dokument)
        m_dokument->ColorIndexNeu();
    if (was.isEmpty())
        Bearbeitet();
    else if (m_dokument)
        m_dokument->Bearbeitet(was);
}

void clsKarte::SetLegendeX(int v)
{
    if (Setzen(m_legendeX, v, 0, 100))
        Bearbeitet();
}

void clsKarte::SetLegendeY(int v)
{
    if (Setzen(m_legendeY, v, 0, 100))
        Bearbeitet();
}

void clsKarte::SetMassstabX(int v)
{
    if (Setzen(m_massstabX, v, 0, 100))
        Bearbeitet();
}

void clsKarte::SetMassstabY(int v)
{
    if (Setzen(m_massstabY, v, 0, 100))
        Bearbeitet();
}

void clsKarte::GetLegendenKoord(int32_t& ax1, int32_t& ay1, int32_t& ax2, int32_t& ay2) const
{
    ax1 = m_legende.x1;
    ay1 = m_legende.y1;
    ax2 = m_legende.x2;
    ay2 = m_legende.y2;
}

void clsKarte::GetMassstabKoord(int32_t& ax1, int32_t& ay1, int32_t& ax2, int32_t& ay2) const
{
    ax1 = m_massstab.x1;
    ay1 = m_massstab.y1;
    ax2 = m_massstab.x2;
    ay2 = m_massstab.y2;
}

bool clsKarte::LegendeFinden(int32_t& x, int32_t& y) const
{
    return Finden(m_legende, x, y);
}

bool clsKarte::MassstabFinden(int32_t& x, int32_t& y) const
{
    return Finden(m_massstab, x, y);
}

bool clsKarte::Ausrichten(const Pixelrechteck& r, double x, double y, double zoom, int16_t& px, int16_t& py)
{
    const double w = r.x2 - r.x1;
    const double h = r.y2 - r.y1;
    bool geaendert = false;
    // Free space in the frame; where there is none, the position has no meaning.
    const double freiX = (x2 - x1) * zoom - w;
    if (freiX > 0 && std::isfinite(x))
        geaendert |= Setzen(px, RundenInt((x - w / 2 - x1 * zoom) / freiX * 100), 0, 100);
    const double freiY = (y2 - y1) * zoom - h;
    if (freiY > 0 && std::isfinite(y))
        geaendert |= Setzen(py, RundenInt((y - h / 2 - y1 * zoom) / freiY * 100), 0, 100);
    return geaendert;
}

void clsKarte::LegendeAusrichten(double x, double y, double zoom)
{
    if (Ausrichten(m_legende, x, y, zoom, m_legendeX, m_legendeY))
        Bearbeitet();
}

void clsKarte::MassstabAusrichten(double x, double y, double zoom)
{
    if (Ausrichten(m_massstab, x, y, zoom, m_massstabX, m_massstabY))
        Bearbeitet();
}

double clsKarte::Massstab() const
{
    if (!m_dokument)
        return 0.0;
    const clsApp& app = m_dokument->App();
    if (app.dX <= 0 || app.dY <= 0)
        return 0.0;
    const double k = std::min(double(x2 - x1) / app.dX, double(y2 - y1) / app.dY) * F;
    return (std::isfinite(k) && k > 0) ? k : 0.0;
}

void clsKarte::Zentrieren(double fx, double fy)
{
    const double k = Massstab();
    if (!m_dokument || k <= 0)
        return;
    x0 = std::min((x2 - x1) / k / 2 - fx + m_dokument->x1, 0.0);
    y0 = std::min(fy - m_dokument->y2 + (y2 - y1) / k / 2, 0.0);
}

bool clsKarte::GeheZu(const QString& text)
{
    if (!m_dokument || text.isEmpty())
        return false;
    clsDokument& dok = *m_dokument;
    Suchanfrage anfrage = AktiveSuche(dok);
    anfrage.Wort = text;
    const std::vector<Suchtreffer> treffer = SuchtrefferFinden(dok, anfrage, 1);
    if (treffer.empty())
        return false;
    const double fx = treffer.front().X;
    const double fy = treffer.front().Y;
    Zentrieren(fx, fy);
    if (dok.SuchenEntfernung) {
        dok.EntfPx = static_cast<int16_t>(fx);
        dok.EntfPy = static_cast<int16_t>(fy);
    }
    return true;
}
