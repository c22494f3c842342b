/*
 * Holds the state of one map view: its pixel frame m_x1..m_y2, the section offset m_x0/m_y0 in the
 * units of the map extent, the zoom factor m_f applied on top of the fit scale, the display
 * settings, and the places of the legend and scale bar. Fit() derives the scale at which the
 * extent from m_umfeld fits the frame, and it gives 0 without m_umfeld. Zooming, scrolling and
 * bounding all build on that scale and do nothing or return 0 when it is not positive. Drawing
 * hands in the legend and scale rectangles through PlatzierungUebernehmen, and Ausrichten turns
 * dragged positions back into 0..100 percent places. Legend headings take automatic proposals only
 * while no user text stands in their way.
 */
#include "document/clsKarte.h"

#include "core/Zahlen.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>

namespace {

// Clamps v to min..max and returns false when the clamped value equals the stored one. Example:
// with max 100, setting 150 on a field that holds 100 reports no change.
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
    // Outside r the point is left untouched and false is returned. Inside r it moves to the
    // centre: x1 10 and x2 21 give 15.5 before rounding.
    if (!r.Enthaelt(x, y))
        return false;
    // The centre as the platform computed it: integer halves round to even.
    x = RundenInt((static_cast<double>(r.x1) + r.x2) / 2.0);
    y = RundenInt((static_cast<double>(r.y1) + r.y2) / 2.0);
    return true;
}

}

clsKarte::clsKarte(clsDokument* dokument, const Kartenumfeld* umfeld)
    : m_dokument(dokument)
    , m_umfeld(umfeld)
{
    m_orteFont.Bold = true;
    m_gebieteFont.Name = QStringLiteral("Arial Black");
    m_gebieteFont.Color = 8421504; // grey
    m_fahnenFont.Color = 128;      // dark red
}

void clsKarte::SetPLZFontMin(int v)
{
    // This is the same 0..8 range that SetAnzeigeeinstellungen enforces.
    Setzen(m_plzFontMin, v, 0, 8);
}

clsKarte::Anzeige clsKarte::Anzeigeeinstellungen() const
{
    // SetAnzeigeeinstellungen compares against this copy. A field added to Anzeige has to be
    // copied here and stored there, or changes to it go unnoticed.
    Anzeige a;
    a.FahnenAnzeigen = m_fahnenAnzeigen;
    a.StrassenAnzeigen = m_strassenAnzeigen;
    a.GebieteAnzeigen = m_gebieteAnzeigen;
    a.OrteAnzeigen = m_orteAnzeigen;
    a.PLZGebieteAnzeigen = m_plzGebieteAnzeigen;
    a.OrtsbezeichnungenAnzeigen = m_ortsbezeichnungenAnzeigen;
    a.PostleitzahlenAnzeigen = m_postleitzahlenAnzeigen;
    a.Datenbeschriftung = m_datenbeschriftung;
    a.Rahmen = m_rahmen;
    a.StaedtePunkte = m_staedtePunkte;
    a.LegendeAnzeigen = m_legendeAnzeigen;
    a.LegendeAnzeigenIndividuell = m_legendeAnzeigenIndividuell;
    a.MassstabAnzeigen = m_massstabAnzeigen;
    a.FahneTextFeld = m_fahneTextFeld;
    a.AutoEinstellungen = m_autoEinstellungen;
    a.BeschriftungenOhneUeberschneidung = m_beschriftungenOhneUeberschneidung;
    a.StaedteAb = m_staedteAb;
    a.FahneZeilen = m_fahneZeilen;
    a.Dezimalstellen = m_dezimalstellen;
    a.LegendeText = m_legendeText;
    a.LegendeTextIndividuell = m_legendeTextIndividuell;
    a.PLZFont = m_plzFont;
    a.OrteFont = m_orteFont;
    a.GebieteFont = m_gebieteFont;
    a.FahnenFont = m_fahnenFont;
    a.LegendeFont = m_legendeFont;
    a.MassstabFont = m_massstabFont;
    a.PLZFontMin = m_plzFontMin;
    return a;
}

bool clsKarte::SetAnzeigeeinstellungen(const Anzeige& a)
{
    Anzeige neu = a;
    // Clamping happens before the comparison. With 8 stored, a request for 12 therefore counts as
    // no change and nothing is touched.
    neu.PLZFontMin = static_cast<int16_t>(std::clamp<int>(a.PLZFontMin, 0, 8));
    if (neu == Anzeigeeinstellungen())
        return false;
    m_fahnenAnzeigen = neu.FahnenAnzeigen;
    m_strassenAnzeigen = neu.StrassenAnzeigen;
    m_gebieteAnzeigen = neu.GebieteAnzeigen;
    m_orteAnzeigen = neu.OrteAnzeigen;
    m_plzGebieteAnzeigen = neu.PLZGebieteAnzeigen;
    m_ortsbezeichnungenAnzeigen = neu.OrtsbezeichnungenAnzeigen;
    m_postleitzahlenAnzeigen = neu.PostleitzahlenAnzeigen;
    m_datenbeschriftung = neu.Datenbeschriftung;
    m_rahmen = neu.Rahmen;
    m_staedtePunkte = neu.StaedtePunkte;
    m_legendeAnzeigen = neu.LegendeAnzeigen;
    m_legendeAnzeigenIndividuell = neu.LegendeAnzeigenIndividuell;
    m_massstabAnzeigen = neu.MassstabAnzeigen;
    m_fahneTextFeld = neu.FahneTextFeld;
    m_autoEinstellungen = neu.AutoEinstellungen;
    m_beschriftungenOhneUeberschneidung = neu.BeschriftungenOhneUeberschneidung;
    m_staedteAb = neu.StaedteAb;
    m_fahneZeilen = neu.FahneZeilen;
    m_dezimalstellen = neu.Dezimalstellen;
    m_legendeText = neu.LegendeText;
    m_legendeTextIndividuell = neu.LegendeTextIndividuell;
    m_plzFont = neu.PLZFont;
    m_orteFont = neu.OrteFont;
    m_gebieteFont = neu.GebieteFont;
    m_fahnenFont = neu.FahnenFont;
    m_legendeFont = neu.LegendeFont;
    m_massstabFont = neu.MassstabFont;
    m_plzFontMin = neu.PLZFontMin;
    return true;
}

void clsKarte::SetLegendeX(int v)
{
    Setzen(m_legendeX, v, 0, 100);
}

void clsKarte::SetLegendeY(int v)
{
    Setzen(m_legendeY, v, 0, 100);
}

void clsKarte::SetMassstabX(int v)
{
    Setzen(m_massstabX, v, 0, 100);
}

void clsKarte::SetMassstabY(int v)
{
    Setzen(m_massstabY, v, 0, 100);
}

void clsKarte::PlatzierungUebernehmen(const Platzierung& p)
{
    // A missing part leaves that stored placement as it was.
    if (p.Legende)
        m_legende = *p.Legende;
    if (p.Massstab)
        m_massstab = *p.Massstab;
    if (p.Gebietsbezeichnungen)
        m_gezeigteGebietsbezeichnungen = *p.Gebietsbezeichnungen;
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
    // Worked example: frame 0..1000, zoom 1 and a rectangle 200 wide leave 800 free. A centre x of
    // 500 gives (500-100-0)/800*100 = 50 percent.
    const double w = r.x2 - r.x1;
    const double h = r.y2 - r.y1;
    bool geaendert = false;
    // Free space in the frame; where there is none, the position has no meaning.
    const double freiX = (m_x2 - m_x1) * zoom - w;
    // The isfinite check keeps NaN and infinity away from RundenInt.
    if (freiX > 0 && std::isfinite(x))
        geaendert |= Setzen(px, RundenInt((x - w / 2 - m_x1 * zoom) / freiX * 100), 0, 100);
    const double freiY = (m_y2 - m_y1) * zoom - h;
    if (freiY > 0 && std::isfinite(y))
        geaendert |= Setzen(py, RundenInt((y - h / 2 - m_y1 * zoom) / freiY * 100), 0, 100);
    return geaendert;
}

bool clsKarte::LegendeAusrichten(double x, double y, double zoom)
{
    return Ausrichten(m_legende, x, y, zoom, m_legendeX, m_legendeY);
}

bool clsKarte::MassstabAusrichten(double x, double y, double zoom)
{
    return Ausrichten(m_massstab, x, y, zoom, m_massstabX, m_massstabY);
}

double clsKarte::Massstab() const
{
    // Returns 0 whenever the product is not finite or not positive, for instance when Fit() is 0
    // without m_umfeld.
    const double k = Fit() * m_f;
    return (std::isfinite(k) && k > 0) ? k : 0.0;
}

void clsKarte::Zentrieren(double fx, double fy)
{
    const double k = Massstab();
    if (!m_umfeld || k <= 0)
        return;
    const Kartenausdehnung a = m_umfeld->Kartenbezug();
    // Puts map point fx,fy at the frame's centre, capped at 0. Example: frame 800 wide, k 2, fx
    // 500, a.x1 0 gives 200-500 = -300. The y axis measures from the extent's top a.y2 with the
    // sign reversed.
    m_x0 = std::min((m_x2 - m_x1) / k / 2 - fx + a.x1, 0.0);
    m_y0 = std::min(fy - a.y2 + (m_y2 - m_y1) / k / 2, 0.0);
}

void clsKarte::RahmenSetzen(int32_t links, int32_t oben, int32_t rechts, int32_t unten)
{
    m_x1 = links;
    m_y1 = oben;
    m_x2 = rechts;
    m_y2 = unten;
}

void clsKarte::AusschnittSetzen(double x, double y)
{
    m_x0 = x;
    m_y0 = y;
}

// ---------------------------------------------------------------- zoom and map tools

namespace {

// Section offsets stay where the scroll bars can reach them.
double Kappen(double versatz)
{
    // Keeps the offset between -64000 and 0: 10 becomes 0 and -70000 becomes -64000.
    return std::max(std::min(versatz, 0.0), -64000.0);
}

}

double clsKarte::Fit(double breite, double hoehe, double dX, double dY)
{
    return Einpassung(breite, hoehe, dX, dY);
}

double clsKarte::Fit() const
{
    // Without m_umfeld the scale is 0, which every scale user treats as "no map".
    if (!m_umfeld)
        return 0.0;
    const Kartenausdehnung a = m_umfeld->Kartenbezug();
    return Fit(static_cast<double>(m_x2 - m_x1), static_cast<double>(m_y2 - m_y1), a.dX, a.dY);
}

bool clsKarte::Zoomen(double px, double py, double faktor)
{
    const double fit = Fit();
    // The negated test also rejects a NaN faktor.
    if (fit <= 0 || m_f <= 0 || !(faktor > 0))
        return false;
    const Kartenausdehnung dok = m_umfeld->Kartenbezug();
    const double W = m_x2 - m_x1;
    const double H = m_y2 - m_y1;
    if (faktor > 1) {
        // Zooming in is refused when the scaled map would reach 320000 pixels on either axis.
        if (!(dok.dX * m_f * fit * faktor < 320000 && dok.dY * m_f * fit * faktor < 320000))
            return false;
        // The clicked map point moves to the frame's centre. Example: W 1000, scale 1, faktor 2,
        // px 300, x0 0 gives -50, and (300-50)*2 = 500 is the centre.
        m_x0 = Kappen(m_x0 - (px - m_x1) / m_f / fit + (W / 2) / faktor / m_f / fit);
        m_y0 = Kappen(m_y0 - (py - m_y1) / m_f / fit + (H / 2) / faktor / m_f / fit);
        m_f *= faktor;
    } else {
        // Out by the divisor, so that in and out by the same step cancel exactly.
        const double teiler = 1 / faktor;
        // m_f is divided first, so the offsets below use the new factor.
        m_f /= teiler;
        m_x0 = Kappen(m_x0 - (px - m_x1) / m_f / fit + (W / 2) * teiler / m_f / fit);
        m_y0 = Kappen(m_y0 - (py - m_y1) / m_f / fit + (H / 2) * teiler / m_f / fit);
    }
    return true;
}

int clsKarte::Rollbereich(bool waagrecht) const
{
    // Returns the scroll range in steps of 10 pixels.
    const double s = Fit() * m_f;
    if (!(s > 0))
        return 0;
    const Kartenausdehnung a = m_umfeld->Kartenbezug();
    const double b = (waagrecht ? a.dX : a.dY) * s - (waagrecht ? m_x2 - m_x1 : m_y2 - m_y1);
    if (Ganzzahl(b) <= 0)
        return 0;
    // The overhang of the scaled map over the frame is divided by 10 and held between 1 and 32000.
    // Example: extent 500 at scale 4 is 2000 px; in an 800 px frame that leaves 1200, giving 120.
    return RundenInt(std::min(std::max(b / 10, 1.0), 32000.0));
}

void clsKarte::AusschnittBegrenzen()
{
    const double s = Fit() * m_f;
    // A map smaller than the normal view stands in its middle; the frames
    // of the page layout keep theirs at the corner, as printed.
    const Kartenausdehnung a = m_umfeld ? m_umfeld->Kartenbezug() : Kartenausdehnung{};
    const bool mittig = m_umfeld && !a.seitenlayout;
    auto achse = [&](bool waagrecht, double& versatz) {
        const int maximum = Rollbereich(waagrecht);
        if (maximum > 0) {
            // Example: a range of 120 allows 1200 px. At scale 4, an offset of -400 (1600 px) is
            // cut to -300.
            if (-versatz * s > maximum * 10.0)
                versatz = -maximum * 10.0 / s;
            return;
        }
        const double ausdehnung = waagrecht ? a.dX : a.dY;
        const double groesse = waagrecht ? m_x2 - m_x1 : m_y2 - m_y1;
        // Without a scroll range the offset is set outright, and it may be positive here. Example:
        // a 1000 px frame at scale 1 with extent 600 centres at 200; in page layout it becomes 0.
        versatz = mittig && s > 0 ? std::max((groesse / s - ausdehnung) / 2, 0.0) : 0;
    };
    achse(true, m_x0);
    achse(false, m_y0);
}

bool clsKarte::Rollen(bool waagrecht, int wert)
{
    const double fit = Fit();
    if (fit <= 0)
        return false;
    (waagrecht ? m_x0 : m_y0) = -wert * 10.0 / m_f / fit;
    return true;
}

bool clsKarte::Verschieben(double dx, double dy, double zoom)
{
    const double altX = m_x0;
    const double altY = m_y0;
    const double fit = Fit();
    if (fit > 0) {
        // The dragged pixels are converted to map units at the display zoom, and neither offset
        // may become positive.
        m_x0 = std::min(m_x0 + dx / (m_f * fit * zoom), 0.0);
        m_y0 = std::min(m_y0 + dy / (m_f * fit * zoom), 0.0);
    }
    // Bounding runs even when there is no scale. The return value compares the final offsets with
    // the old ones.
    AusschnittBegrenzen();
    return m_x0 != altX || m_y0 != altY;
}

void clsKarte::Uebersicht()
{
    // Returns to the whole-map view: factor 1 and no offset.
    m_f = 1;
    m_x0 = 0;
    m_y0 = 0;
}

void clsKarte::RahmenAnpassen(int32_t nx2, int32_t ny2, double breite, double hoehe)
{
    // The right and bottom edges are cut to the given size but stay at least 100 px from the left
    // and top. When the size is smaller, the 100 px minimum wins.
    m_x2 = std::max(std::min(nx2, static_cast<int32_t>(Ganzzahl(breite))), m_x1 + 100);
    m_y2 = std::max(std::min(ny2, static_cast<int32_t>(Ganzzahl(hoehe))), m_y1 + 100);
}

void clsKarte::RahmenVerschieben(int dx, int dy, int griff)
{
    // Handles 1 to 4 move the corners top-left, top-right, bottom-right and bottom-left; 5 moves
    // the whole frame. Any other value only normalises the frame.
    if (griff == 1 || griff == 4 || griff == 5)
        m_x1 += dx;
    if (griff == 2 || griff == 3 || griff == 5)
        m_x2 += dx;
    if (griff == 1 || griff == 2 || griff == 5)
        m_y1 += dy;
    if (griff == 3 || griff == 4 || griff == 5)
        m_y2 += dy;
    // Crossed edges are swapped back, and an empty width or height grows to 1, so x1 < x2 and y1 <
    // y2 always hold afterwards.
    if (m_x2 < m_x1)
        std::swap(m_x1, m_x2);
    if (m_x2 == m_x1)
        m_x2 += 1;
    if (m_y2 < m_y1)
        std::swap(m_y1, m_y2);
    if (m_y2 == m_y1)
        m_y2 += 1;
}

void clsKarte::LegendeVerschieben(double x, double y, double zoom)
{
    // Works like LegendeAusrichten but drops the change result.
    Ausrichten(m_legende, x, y, zoom, m_legendeX, m_legendeY);
}

void clsKarte::MassstabVerschieben(double x, double y, double zoom)
{
    Ausrichten(m_massstab, x, y, zoom, m_massstabX, m_massstabY);
}

bool clsKarte::FahnenEinblenden()
{
    // Returns true only when the flags were hidden before.
    if (m_fahnenAnzeigen)
        return false;
    m_fahnenAnzeigen = true;
    return true;
}

bool clsKarte::StaedteEinstellen(bool anzeigen, int ab, bool punkte)
{
    // Returns true when any of the three values differs.
    if (m_orteAnzeigen == anzeigen && m_staedteAb == ab && m_staedtePunkte == punkte)
        return false;
    m_orteAnzeigen = anzeigen;
    m_staedteAb = ab;
    m_staedtePunkte = punkte;
    return true;
}

namespace {

bool LegendenUeberschriftFrei(const QString& text, const QString& automatisch, const QString& standard)
{
    const QString t = text.trimmed();
    // A heading is free when it is blank after trimming, equals the standard, or exactly matches
    // the last non-empty automatic proposal; that last test compares the untrimmed text.
    return t.isEmpty() || t == standard || (!automatisch.isEmpty() && text == automatisch);
}

bool LegendenUeberschriftVorschlagen(QString& text, QString& automatisch, bool frei, const QString& neu)
{
    if (!frei)
        return false;
    const bool geaendert = text != neu;
    // Stores the proposal in both fields, so the next proposal still finds the heading free.
    // Example: text and automatic both "A" with proposal "B" gives "B" and returns true.
    text = neu;
    automatisch = neu;
    return geaendert;
}

} // namespace

namespace {
// The shown form of the default headings (QT_TRANSLATE_NOOP: lupdate finds them here).
const char* const kUeberschriftStandard[][2] = {
    {"Legende", QT_TRANSLATE_NOOP("clsKarte", "Legende")},
    {"Weitere Einträge", QT_TRANSLATE_NOOP("clsKarte", "Weitere Einträge")},
};
}

QString clsKarte::UeberschriftAnzeigen(const QString& gespeichert)
{
    // A stored source word is shown translated; any other heading is shown unchanged.
    for (const auto& [wort, quelle] : kUeberschriftStandard) {
        if (gespeichert == QString::fromUtf8(wort))
            return QCoreApplication::translate("clsKarte", quelle);
    }
    return gespeichert;
}

QString clsKarte::UeberschriftSpeichern(const QString& angezeigt)
{
    // A heading equal to a translated default is stored as its source word, so it shows up
    // translated again in any language.
    for (const auto& [wort, quelle] : kUeberschriftStandard) {
        if (angezeigt == QCoreApplication::translate("clsKarte", quelle))
            return QString::fromUtf8(wort);
    }
    return angezeigt;
}

bool clsKarte::LegendeTextFrei() const
{
    return LegendenUeberschriftFrei(m_legendeText, m_legendeTextAutomatisch, StandardLegendeText());
}

bool clsKarte::LegendeTextIndividuellFrei() const
{
    return LegendenUeberschriftFrei(m_legendeTextIndividuell, m_legendeTextIndividuellAutomatisch,
                                    StandardLegendeTextIndividuell());
}

bool clsKarte::LegendeTextVorschlagen(const QString& text)
{
    // The proposal is taken only while the heading is free; a heading the user wrote stays.
    return LegendenUeberschriftVorschlagen(m_legendeText, m_legendeTextAutomatisch, LegendeTextFrei(), text);
}

bool clsKarte::LegendeTextIndividuellVorschlagen(const QString& text)
{
    return LegendenUeberschriftVorschlagen(m_legendeTextIndividuell, m_legendeTextIndividuellAutomatisch,
                                           LegendeTextIndividuellFrei(), text);
}
