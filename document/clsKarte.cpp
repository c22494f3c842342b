#include "document/clsKarte.h"

#include "core/Zahlen.h"
#include "document/clsDokument.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>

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

void clsKarte::SetPLZFontMin(int v)
{
    Setzen(m_plzFontMin, v, 0, 8);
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

bool clsKarte::SetAnzeigeeinstellungen(const Anzeige& a)
{
    Anzeige neu = a;
    neu.PLZFontMin = static_cast<int16_t>(std::clamp<int>(a.PLZFontMin, 0, 8));
    if (neu == Anzeigeeinstellungen())
        return false;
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
    const double k = Fit() * F;
    return (std::isfinite(k) && k > 0) ? k : 0.0;
}

void clsKarte::Zentrieren(double fx, double fy)
{
    const double k = Massstab();
    if (!m_dokument || k <= 0)
        return;
    x0 = std::min((x2 - x1) / k / 2 - fx + m_dokument->x1(), 0.0);
    y0 = std::min(fy - m_dokument->y2() + (y2 - y1) / k / 2, 0.0);
}

void clsKarte::RahmenSetzen(int32_t links, int32_t oben, int32_t rechts, int32_t unten)
{
    x1 = links;
    y1 = oben;
    x2 = rechts;
    y2 = unten;
}

void clsKarte::AusschnittSetzen(double x, double y)
{
    x0 = x;
    y0 = y;
}

// ---------------------------------------------------------------- zoom and map tools

namespace {

// Section offsets stay where the scroll bars can reach them.
double Kappen(double versatz)
{
    return std::max(std::min(versatz, 0.0), -64000.0);
}

}

double clsKarte::Fit(double breite, double hoehe, double dX, double dY)
{
    return Einpassung(breite, hoehe, dX, dY);
}

double clsKarte::Fit() const
{
    if (!m_dokument)
        return 0.0;
    return Fit(static_cast<double>(x2 - x1), static_cast<double>(y2 - y1), m_dokument->dX(), m_dokument->dY());
}

bool clsKarte::Zoomen(double px, double py, double faktor)
{
    const double fit = Fit();
    if (fit <= 0 || F <= 0 || !(faktor > 0))
        return false;
    const clsDokument& dok = *m_dokument;
    const double W = x2 - x1;
    const double H = y2 - y1;
    if (faktor > 1) {
        if (!(dok.dX() * F * fit * faktor < 320000 && dok.dY() * F * fit * faktor < 320000))
            return false;
        x0 = Kappen(x0 - (px - x1) / F / fit + (W / 2) / faktor / F / fit);
        y0 = Kappen(y0 - (py - y1) / F / fit + (H / 2) / faktor / F / fit);
        F *= faktor;
    } else {
        // Out by the divisor, so that in and out by the same step cancel exactly.
        const double teiler = 1 / faktor;
        F /= teiler;
        x0 = Kappen(x0 - (px - x1) / F / fit + (W / 2) * teiler / F / fit);
        y0 = Kappen(y0 - (py - y1) / F / fit + (H / 2) * teiler / F / fit);
    }
    return true;
}

int clsKarte::Rollbereich(bool waagrecht) const
{
    const double s = Fit() * F;
    if (!(s > 0))
        return 0;
    const double b = (waagrecht ? m_dokument->dX() : m_dokument->dY()) * s - (waagrecht ? x2 - x1 : y2 - y1);
    if (Ganzzahl(b) <= 0)
        return 0;
    return RundenInt(std::min(std::max(b / 10, 1.0), 32000.0));
}

void clsKarte::AusschnittBegrenzen()
{
    const double s = Fit() * F;
    // A map smaller than the normal view stands in its middle; the frames
    // of the page layout keep theirs at the corner, as printed.
    const bool mittig = m_dokument && m_dokument->View().Typ() == clsView::kNormal;
    auto achse = [&](bool waagrecht, double& versatz) {
        const int maximum = Rollbereich(waagrecht);
        if (maximum > 0) {
            if (-versatz * s > maximum * 10.0)
                versatz = -maximum * 10.0 / s;
            return;
        }
        const double ausdehnung = m_dokument ? (waagrecht ? m_dokument->dX() : m_dokument->dY()) : 0;
        const double groesse = waagrecht ? x2 - x1 : y2 - y1;
        versatz = mittig && s > 0 ? std::max((groesse / s - ausdehnung) / 2, 0.0) : 0;
    };
    achse(true, x0);
    achse(false, y0);
}

bool clsKarte::Rollen(bool waagrecht, int wert)
{
    const double fit = Fit();
    if (fit <= 0)
        return false;
    (waagrecht ? x0 : y0) = -wert * 10.0 / F / fit;
    return true;
}

bool clsKarte::Verschieben(double dx, double dy, double zoom)
{
    const double altX = x0;
    const double altY = y0;
    const double fit = Fit();
    if (fit > 0) {
        x0 = std::min(x0 + dx / (F * fit * zoom), 0.0);
        y0 = std::min(y0 + dy / (F * fit * zoom), 0.0);
    }
    AusschnittBegrenzen();
    return x0 != altX || y0 != altY;
}

void clsKarte::Uebersicht()
{
    F = 1;
    x0 = 0;
    y0 = 0;
}

void clsKarte::RahmenAnpassen(int32_t nx2, int32_t ny2, double breite, double hoehe)
{
    x2 = std::max(std::min(nx2, static_cast<int32_t>(Ganzzahl(breite))), x1 + 100);
    y2 = std::max(std::min(ny2, static_cast<int32_t>(Ganzzahl(hoehe))), y1 + 100);
}

void clsKarte::RahmenVerschieben(int dx, int dy, int griff)
{
    if (griff == 1 || griff == 4 || griff == 5)
        x1 += dx;
    if (griff == 2 || griff == 3 || griff == 5)
        x2 += dx;
    if (griff == 1 || griff == 2 || griff == 5)
        y1 += dy;
    if (griff == 3 || griff == 4 || griff == 5)
        y2 += dy;
    if (x2 < x1)
        std::swap(x1, x2);
    if (x2 == x1)
        x2 += 1;
    if (y2 < y1)
        std::swap(y1, y2);
    if (y2 == y1)
        y2 += 1;
}

void clsKarte::LegendeVerschieben(double x, double y, double zoom)
{
    Ausrichten(m_legende, x, y, zoom, m_legendeX, m_legendeY);
}

void clsKarte::MassstabVerschieben(double x, double y, double zoom)
{
    Ausrichten(m_massstab, x, y, zoom, m_massstabX, m_massstabY);
}

bool clsKarte::FahnenEinblenden()
{
    if (FahnenAnzeigen)
        return false;
    FahnenAnzeigen = true;
    return true;
}

bool clsKarte::StaedteEinstellen(bool anzeigen, int ab, bool punkte)
{
    if (OrteAnzeigen == anzeigen && StaedteAb == ab && StaedtePunkte == punkte)
        return false;
    OrteAnzeigen = anzeigen;
    StaedteAb = ab;
    StaedtePunkte = punkte;
    return true;
}

namespace {

bool LegendenUeberschriftFrei(const QString& text, const QString& automatisch, const QString& standard)
{
    const QString t = text.trimmed();
    return t.isEmpty() || t == standard || (!automatisch.isEmpty() && text == automatisch);
}

bool LegendenUeberschriftVorschlagen(QString& text, QString& automatisch, bool frei, const QString& neu)
{
    if (!frei)
        return false;
    const bool geaendert = text != neu;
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
    for (const auto& [wort, quelle] : kUeberschriftStandard) {
        if (gespeichert == QString::fromUtf8(wort))
            return QCoreApplication::translate("clsKarte", quelle);
    }
    return gespeichert;
}

QString clsKarte::UeberschriftSpeichern(const QString& angezeigt)
{
    for (const auto& [wort, quelle] : kUeberschriftStandard) {
        if (angezeigt == QCoreApplication::translate("clsKarte", quelle))
            return QString::fromUtf8(wort);
    }
    return angezeigt;
}

bool clsKarte::LegendeTextFrei() const
{
    return LegendenUeberschriftFrei(LegendeText, LegendeTextAutomatisch, StandardLegendeText());
}

bool clsKarte::LegendeTextIndividuellFrei() const
{
    return LegendenUeberschriftFrei(LegendeTextIndividuell, LegendeTextIndividuellAutomatisch,
                                    StandardLegendeTextIndividuell());
}

bool clsKarte::LegendeTextVorschlagen(const QString& text)
{
    return LegendenUeberschriftVorschlagen(LegendeText, LegendeTextAutomatisch, LegendeTextFrei(), text);
}

bool clsKarte::LegendeTextIndividuellVorschlagen(const QString& text)
{
    return LegendenUeberschriftVorschlagen(LegendeTextIndividuell, LegendeTextIndividuellAutomatisch,
                                           LegendeTextIndividuellFrei(), text);
}
