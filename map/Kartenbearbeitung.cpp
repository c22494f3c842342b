/*
 * Edits the base map in memory and saves it: areas, road segments and road labels are picked,
 * dragged, snapped, added and deleted, and an older map file can be warped onto the current one
 * through control points. clsKartenbearbeitung holds a selection for each kind (AuswahlFlaeche,
 * AuswahlAbschnitt, AuswahlLabel), and the flags StrassenBearbeiten and LabelBearbeiten decide
 * which kind an action works on: labels, then segments, then areas. Each change to a stored area
 * goes through FlaecheEinsetzen, which removes the old code lookup, stores the area, adds the new
 * lookup and rebuilds the keys. KarteSichern writes to a side file first and then rotates it in.
 */
#include "map/Kartenbearbeitung.h"

#include "core/Binaerdaten.h"
#include "core/Textcodec.h"
#include "core/Zahlen.h"
#include "map/KartenDateien.h"
#include "map/clsKartenDef.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Rounds to the nearest integer and clamps to the int16 range, so a coordinate far outside the map
// sticks at the edge instead of wrapping: 40000.4 gives 32767.
int16_t KurzGerundet(double v)
{
    return static_cast<int16_t>(std::clamp<int32_t>(RundenInt(v), -32768, 32767));
}

// Square test, strict on both axes: with abstand 5, offsets of 4 and 4 are near, but an offset of
// exactly 5 on either axis is not.
bool Nah(QPoint a, QPoint b, int abstand)
{
    return std::abs(a.x() - b.x()) < abstand && std::abs(a.y() - b.y()) < abstand;
}

// Fixed-width field as the files store it: trimmed, cut to laenge, padded with spaces; "  Bonn "
// at width 5 becomes "Bonn ".
QString Feld(const QString& text, int laenge)
{
    return text.trimmed().left(laenge).leftJustified(laenge, u' ');
}

// The lookups of an area that got another code or country.
void Eintragen(clsGrundkarte& karte, int nummer)
{
    const Flaeche& f = karte.Flaechen[static_cast<size_t>(nummer)];
    // Points the country and code number at this area; an existing code text is left alone, so
    // only a code with no text yet gets this area's text.
    karte.SetzePLZIndex(f.Landindex, f.PLZNummer(), static_cast<int16_t>(nummer));
    if (karte.PLZText(f.Landindex, f.PLZNummer()).isEmpty())
        karte.SetzePLZText(f.Landindex, f.PLZNummer(), f.PLZ);
}

void Austragen(clsGrundkarte& karte, int nummer)
{
    const Flaeche& f = karte.Flaechen[static_cast<size_t>(nummer)];
    // Clears the lookup only while it still names this area, so another area holding the same code
    // keeps its entry.
    if (karte.PLZIndex(f.Landindex, f.PLZNummer()) == nummer)
        karte.SetzePLZIndex(f.Landindex, f.PLZNummer(), 0);
}

} // namespace

// ---------------------------------------------------------------- warp

std::vector<Passpunkt> PasspunkteLesen(const QString& text, std::vector<int>* fehlerhaft)
{
    // Each non-empty line must hold four integers separated by ';' (source x, source y, target x,
    // target y); the numbers reported in fehlerhaft are 1-based and count empty lines too.
    std::vector<Passpunkt> punkte;
    const QStringList zeilen = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(u'\n');
    int nummer = 0;
    for (const QString& roh : zeilen) {
        ++nummer;
        const QString zeile = roh.trimmed();
        if (zeile.isEmpty())
            continue;
        const QStringList teile = zeile.split(u';');
        int32_t w[4] = {};
        // A wrong field count leaves ok false, so the loop is skipped and the line is reported.
        bool ok = teile.size() == 4;
        for (int k = 0; ok && k < 4; ++k)
            w[k] = teile[k].trimmed().toInt(&ok);
        const Passpunkt p{w[0], w[1], w[2], w[3]};
        // Uses the same rounding as Setzen, so each point accepted here lands on a node that
        // Setzen will take.
        const auto imGitter = [](int32_t v) {
            return std::abs(RundenInt(v / static_cast<double>(Verzerrungsgitter::kZelle)))
                   <= Verzerrungsgitter::kKnoten;
        };
        if (ok && imGitter(p.x) && imGitter(p.y))
            punkte.push_back(p);
        else if (fehlerhaft)
            fehlerhaft->push_back(nummer);
    }
    return punkte;
}

Verzerrungsgitter::Verzerrungsgitter(const std::vector<Passpunkt>& passpunkte)
{
    // Points are applied in order; a later point that rounds to the same node overrides an earlier
    // one.
    for (const Passpunkt& p : passpunkte)
        Setzen(p);
}

bool Verzerrungsgitter::Setzen(const Passpunkt& p)
{
    // The source point only chooses the nearest node; the offset is the target minus that node's
    // position, so the node moves exactly onto the target and the source's distance from the node
    // is dropped.
    const int i = RundenInt(p.x / static_cast<double>(kZelle));
    const int j = RundenInt(p.y / static_cast<double>(kZelle));
    if (i < -kKnoten || i > kKnoten || j < -kKnoten || j > kKnoten)
        return false;
    m_dx[i + kKnoten][j + kKnoten] = p.zx - static_cast<double>(i) * kZelle;
    m_dy[i + kKnoten][j + kKnoten] = p.zy - static_cast<double>(j) * kZelle;
    return true;
}

KartenPunkt Verzerrungsgitter::Abbilden(KartenPunkt p) const
{
    // Cell: lower-left node Int(x / 5000); outside the grid the border cell,
    // with u and v held to its edge.
    const auto zelle = [](double v, int& index, double& anteil) {
        // Bilinear blend over the cell. The index is held to at most kKnoten - 1 so that a + 1
        // stays inside the node arrays; beyond the grid, u and v are clamped to 0..1, so the
        // border offset is kept unchanged outward.
        const double k = std::floor(v / kZelle);
        index = static_cast<int>(std::clamp(k, static_cast<double>(-kKnoten), static_cast<double>(kKnoten - 1)));
        anteil = std::clamp((v - index * static_cast<double>(kZelle)) / kZelle, 0.0, 1.0);
    };
    int i = 0;
    int j = 0;
    double u = 0;
    double v = 0;
    zelle(p.x, i, u);
    zelle(p.y, j, v);
    const int a = i + kKnoten;
    const int b = j + kKnoten;
    const auto blend = [&](const double(&d)[2 * kKnoten + 1][2 * kKnoten + 1]) {
        // Weights sum to 1; for u = 0.25 and v = 0 the result is 0.75 * d[a][b] + 0.25 *
        // d[a+1][b].
        return (1 - u) * (1 - v) * d[a][b] + u * (1 - v) * d[a + 1][b] + (1 - u) * v * d[a][b + 1]
               + u * v * d[a + 1][b + 1];
    };
    return {KurzGerundet(p.x + blend(m_dx)), KurzGerundet(p.y + blend(m_dy))};
}

void Verzerrungsgitter::FlaechenVerzerren(std::vector<Flaeche>& flaechen) const
{
    // Slot 0 is skipped because the table is 1-based.
    for (size_t i = 1; i < flaechen.size(); ++i) {
        Flaeche& f = flaechen[i];
        const KartenPunkt anker = Abbilden({f.BezX, f.BezY});
        f.BezX = anker.x;
        f.BezY = anker.y;
        // Only the counted points move: a negative AnzPunkte counts as 0, and the count never goes
        // past the vector's size.
        const size_t n = std::min(static_cast<size_t>(std::max<int16_t>(f.AnzPunkte, 0)), f.Punkte.size());
        for (size_t k = 0; k < n; ++k)
            f.Punkte[k] = Abbilden(f.Punkte[k]);
        RahmenBerechnen(f);
    }
}

void RahmenBerechnen(Flaeche& f)
{
    // Starting values lie outside the stored range, so the first point replaces them; an area with
    // no counted points keeps an inverted box (Gx1 > Gx2).
    f.Gx1 = 32000;
    f.Gy1 = 32000;
    f.Gx2 = -32000;
    f.Gy2 = -32000;
    const size_t n = std::min(static_cast<size_t>(std::max<int16_t>(f.AnzPunkte, 0)), f.Punkte.size());
    for (size_t k = 0; k < n; ++k) {
        f.Gx1 = std::min(f.Gx1, f.Punkte[k].x);
        f.Gy1 = std::min(f.Gy1, f.Punkte[k].y);
        f.Gx2 = std::max(f.Gx2, f.Punkte[k].x);
        f.Gy2 = std::max(f.Gy2, f.Punkte[k].y);
    }
}

// ---------------------------------------------------------------- working copy

void clsKartenbearbeitung::Laden()
{
    // The previous country is kept so that an empty or countryless working copy inherits the
    // country picked before.
    const int16_t landVorher = Arbeitskopie.Landindex;
    if (FlaecheGueltig()) {
        Arbeitskopie = Karte.Flaechen[static_cast<size_t>(AuswahlFlaeche)];
        // The working copy gets the area's base name, not the document label shown over it.
        Arbeitskopie.Name = Karte.Grundname(static_cast<int16_t>(AuswahlFlaeche));
    } else {
        Arbeitskopie = Flaeche{};
    }
    if (Arbeitskopie.Landindex == 0)
        Arbeitskopie.Landindex = landVorher;
    // Ladekopie keeps the state as loaded, before any edits to the working copy.
    Ladekopie = Arbeitskopie;
}

void clsKartenbearbeitung::FlaecheEinsetzen(int nummer, const Flaeche& f)
{
    // Must run before the overwrite, because the lookup to clear is found through the old country
    // and code.
    Austragen(Karte, nummer);
    Flaeche& ziel = Karte.Flaechen[static_cast<size_t>(nummer)];
    const QString sichtbar = ziel.Name;
    ziel = f;
    ziel.Name = sichtbar;
    // The code number is derived again from the code text, so both agree after every change.
    ziel.PLZNr = ziel.PLZAusText();
    // Document labels over the name stay on top of the new name.
    Karte.GrundnameSetzen(static_cast<int16_t>(nummer), f.Name);
    Eintragen(Karte, nummer);
    Karte.SchluesselBilden();
}

bool clsKartenbearbeitung::Uebernehmen(int punkt, int x, int y, const QString& name, const QString& plz, int land)
{
    if (!FlaecheGueltig())
        return false;
    Flaeche& f = Arbeitskopie;
    if (punkt == kBezeichnungspunkt) {
        f.BezX = KurzGerundet(x);
        f.BezY = KurzGerundet(y);
    } else if (punkt >= 0 && punkt < f.AnzPunkte && static_cast<size_t>(punkt) < f.Punkte.size()) {
        f.Punkte[static_cast<size_t>(punkt)] = {KurzGerundet(x), KurzGerundet(y)};
    }
    f.Name = Feld(name, 20);
    f.PLZ = Feld(plz, 5);
    f.PLZNr = f.PLZAusText();
    // Country 0 or a negative value becomes 1.
    f.Landindex = static_cast<int16_t>(std::clamp(land, 1, 32767));
    RahmenBerechnen(f);
    FlaecheEinsetzen(AuswahlFlaeche, f);
    return true;
}

// Works only on the working copy; the stored map changes when Uebernehmen is called.
int clsKartenbearbeitung::PunktEinfuegen(int punkt)
{
    Flaeche& f = Arbeitskopie;
    const int n = std::min<int>(f.AnzPunkte, static_cast<int>(f.Punkte.size()));
    if (!FlaecheGueltig() || punkt < 0 || punkt >= n)
        return -1;
    const KartenPunkt a = f.Punkte[static_cast<size_t>(punkt)];
    // Wraps to point 0 after the last point: with points (0,0), (10,0), (10,10), inserting after
    // index 2 adds (5,5), between (10,10) and (0,0).
    const KartenPunkt b = f.Punkte[static_cast<size_t>((punkt + 1) % n)];
    const KartenPunkt mitte{KurzGerundet((a.x + b.x) / 2.0), KurzGerundet((a.y + b.y) / 2.0)};
    f.Punkte.insert(f.Punkte.begin() + punkt + 1, mitte);
    f.AnzPunkte = static_cast<int16_t>(n + 1);
    return punkt + 1;
}

bool clsKartenbearbeitung::PunktLoeschen(int punkt)
{
    Flaeche& f = Arbeitskopie;
    const int n = std::min<int>(f.AnzPunkte, static_cast<int>(f.Punkte.size()));
    // At least 4 counted points are needed, so the outline never drops below 3.
    if (!FlaecheGueltig() || n < 4 || punkt < 0 || punkt >= n)
        return false;
    f.Punkte.erase(f.Punkte.begin() + punkt);
    f.AnzPunkte = static_cast<int16_t>(n - 1);
    return true;
}

bool clsKartenbearbeitung::Loeschen()
{
    if (StrassenBearbeiten && LabelBearbeiten) {
        const int n = Karte.AnzahlStrassenLabels();
        if (AuswahlLabel < 1 || AuswahlLabel > n)
            return false;
        // The last entry is moved into the gap and the table shrinks by one; this is quick, but
        // the numbers of the entries change.
        Karte.StrassenLabels[static_cast<size_t>(AuswahlLabel)] = Karte.StrassenLabels[static_cast<size_t>(n)];
        Karte.StrassenLabels.pop_back();
        AuswahlLabel = 0;
        return true;
    }
    if (StrassenBearbeiten) {
        const int n = Karte.AnzahlStrassenabschnitte();
        if (AuswahlAbschnitt < 1 || AuswahlAbschnitt > n)
            return false;
        Karte.Strassenabschnitte[static_cast<size_t>(AuswahlAbschnitt)] =
            Karte.Strassenabschnitte[static_cast<size_t>(n)];
        Karte.Strassenabschnitte.pop_back();
        AuswahlAbschnitt = 0;
        return true;
    }
    if (!FlaecheGueltig())
        return false;
    Karte.FlaecheEntfernen(static_cast<int16_t>(AuswahlFlaeche));
    AuswahlFlaeche = 0;
    return true;
}

// ---------------------------------------------------------------- mouse

int clsKartenbearbeitung::PunktFinden(const Pixelabbildung& a, double x, double y) const
{
    const QPoint maus(RundenInt(x), RundenInt(y));
    if (StrassenBearbeiten && LabelBearbeiten) {
        if (AuswahlLabel < 1 || AuswahlLabel > Karte.AnzahlStrassenLabels())
            return -1;
        const StrassenLabel& l = Karte.StrassenLabels[static_cast<size_t>(AuswahlLabel)];
        return Nah(a.ZuPixel(l.x, l.y), maus, kTrefferabstand) ? 0 : -1;
    }
    if (StrassenBearbeiten) {
        if (AuswahlAbschnitt < 1 || AuswahlAbschnitt > Karte.AnzahlStrassenabschnitte())
            return -1;
        const Strassenabschnitt& s = Karte.Strassenabschnitte[static_cast<size_t>(AuswahlAbschnitt)];
        if (Nah(a.ZuPixel(s.x1, s.y1), maus, kTrefferabstand))
            return 1;
        if (Nah(a.ZuPixel(s.x2, s.y2), maus, kTrefferabstand))
            return 2;
        return -1;
    }
    if (!FlaecheGueltig())
        return -1;
    const Flaeche& f = Karte.Flaechen[static_cast<size_t>(AuswahlFlaeche)];
    const int n = std::min<int>(f.AnzPunkte, static_cast<int>(f.Punkte.size()));
    // Point 0 is tested before the anchor, and the anchor before the other vertices, so where they
    // overlap, point 0 wins first and then the anchor.
    if (n > 0 && Nah(a.ZuPixel(f.Punkte[0].x, f.Punkte[0].y), maus, kTrefferabstand))
        return 0;
    if (Nah(a.ZuPixel(f.BezX, f.BezY), maus, kTrefferabstand))
        return kBezeichnungspunkt;
    for (int k = 1; k < n; ++k) {
        if (Nah(a.ZuPixel(f.Punkte[static_cast<size_t>(k)].x, f.Punkte[static_cast<size_t>(k)].y), maus,
                kTrefferabstand))
            return k;
    }
    return -1;
}

bool clsKartenbearbeitung::Fangen(const Pixelabbildung& a, int flaeche, QPoint pixel, KartenPunkt& p) const
{
    // Only areas whose box reaches near the pixel can hold a close vertex.
    const KartenPunkt e1 = a.ZuKarte(pixel.x() - kFangabstand, pixel.y() - kFangabstand);
    const KartenPunkt e2 = a.ZuKarte(pixel.x() + kFangabstand, pixel.y() + kFangabstand);
    const int x1 = std::min(e1.x, e2.x) - 1;
    const int x2 = std::max(e1.x, e2.x) + 1;
    const int y1 = std::min(e1.y, e2.y) - 1;
    const int y2 = std::max(e1.y, e2.y) + 1;
    bool gefangen = false;
    for (int i = 1; i <= Karte.AnzahlFlaechen(); ++i) {
        // The area being edited is skipped so that it cannot snap to its own vertices.
        if (i == flaeche)
            continue;
        const Flaeche& g = Karte.Flaechen[static_cast<size_t>(i)];
        if (g.Gx2 < x1 || g.Gx1 > x2 || g.Gy2 < y1 || g.Gy1 > y2)
            continue;
        const int n = std::min<int>(g.AnzPunkte, static_cast<int>(g.Punkte.size()));
        for (int k = 0; k < n; ++k) {
            const KartenPunkt& q = g.Punkte[static_cast<size_t>(k)];
            if (Nah(a.ZuPixel(q.x, q.y), pixel, kFangabstand)) {
                p = q; // a later match overrides an earlier one
                gefangen = true;
            }
        }
    }
    return gefangen;
}

// Returns whether the dragged point snapped onto a neighbour. A label is moved without snapping
// and always gives false.
bool clsKartenbearbeitung::Ziehen(const Pixelabbildung& a, int punkt, QPoint ziel, bool einfuegen)
{
    if (StrassenBearbeiten && LabelBearbeiten) {
        if (AuswahlLabel < 1 || AuswahlLabel > Karte.AnzahlStrassenLabels() || punkt != 0)
            return false;
        StrassenLabel& l = Karte.StrassenLabels[static_cast<size_t>(AuswahlLabel)];
        const KartenPunkt p = a.ZuKarte(ziel.x(), ziel.y());
        l.x = p.x;
        l.y = p.y;
        return false;
    }
    if (StrassenBearbeiten) {
        if (AuswahlAbschnitt < 1 || AuswahlAbschnitt > Karte.AnzahlStrassenabschnitte() || (punkt != 1 && punkt != 2))
            return false;
        KartenPunkt p = a.ZuKarte(ziel.x(), ziel.y());
        bool gefangen = false;
        // A segment end snaps to the end of any other segment within kFangabstand pixels; the last
        // match in table order wins.
        for (int i = 1; i <= Karte.AnzahlStrassenabschnitte(); ++i) {
            if (i == AuswahlAbschnitt)
                continue;
            const Strassenabschnitt& s = Karte.Strassenabschnitte[static_cast<size_t>(i)];
            for (const KartenPunkt q : {KartenPunkt{s.x1, s.y1}, KartenPunkt{s.x2, s.y2}}) {
                if (Nah(a.ZuPixel(q.x, q.y), ziel, kFangabstand)) {
                    p = q;
                    gefangen = true;
                }
            }
        }
        Strassenabschnitt& s = Karte.Strassenabschnitte[static_cast<size_t>(AuswahlAbschnitt)];
        (punkt == 1 ? s.x1 : s.x2) = p.x;
        (punkt == 1 ? s.y1 : s.y2) = p.y;
        return gefangen;
    }
    if (!FlaecheGueltig())
        return false;
    // Works on a copy of the stored area, not on the working copy, and carries its base name so
    // FlaecheEinsetzen keeps the label shown over it.
    Flaeche f = Karte.Flaechen[static_cast<size_t>(AuswahlFlaeche)];
    f.Name = Karte.Grundname(static_cast<int16_t>(AuswahlFlaeche));
    const int n = std::min<int>(f.AnzPunkte, static_cast<int>(f.Punkte.size()));
    bool gefangen = false;
    if (punkt == kBezeichnungspunkt) {
        const KartenPunkt p = a.ZuKarte(ziel.x(), ziel.y());
        f.BezX = p.x;
        f.BezY = p.y;
        // The outline is snapped to its neighbours; vertices without a close
        // neighbour keep their exact position.
        for (int k = 0; k < n; ++k) {
            KartenPunkt& q = f.Punkte[static_cast<size_t>(k)];
            // Each vertex is tested at its own pixel, so moving the anchor also pulls nearby
            // vertices onto neighbouring areas' vertices.
            gefangen = Fangen(a, AuswahlFlaeche, a.ZuPixel(q.x, q.y), q) || gefangen;
        }
    } else {
        if (punkt < 0 || punkt >= n)
            return false;
        int k = punkt;
        // With einfuegen, a new vertex goes in after punkt and it is the one dragged; punkt itself
        // stays where it is.
        if (einfuegen) {
            k = punkt + 1;
            f.Punkte.insert(f.Punkte.begin() + k, KartenPunkt{});
            f.AnzPunkte = static_cast<int16_t>(n + 1);
        }
        KartenPunkt p = a.ZuKarte(ziel.x(), ziel.y());
        gefangen = Fangen(a, AuswahlFlaeche, ziel, p);
        f.Punkte[static_cast<size_t>(k)] = p;
    }
    RahmenBerechnen(f);
    FlaecheEinsetzen(AuswahlFlaeche, f);
    return gefangen;
}

// Stored in the data in German; NameAnzeigen and NameSpeichern translate between this and the UI
// text, so the file always keeps the untranslated string.
const QString clsKartenbearbeitung::kNeuesGebiet = QStringLiteral("Neues Gebiet");

QString clsKartenbearbeitung::NameAnzeigen(const QString& gespeichert)
{
    // Compared trimmed because stored names are padded to 20 characters.
    return gespeichert.trimmed() == kNeuesGebiet ? QCoreApplication::translate("clsKartenbearbeitung", "Neues Gebiet")
                                                 : gespeichert;
}

QString clsKartenbearbeitung::NameSpeichern(const QString& angezeigt)
{
    return angezeigt.trimmed() == QCoreApplication::translate("clsKartenbearbeitung", "Neues Gebiet") ? kNeuesGebiet
                                                                                                      : angezeigt;
}

int clsKartenbearbeitung::NeueFlaeche(const Pixelabbildung& a, QPoint mitte, int land)
{
    Flaeche f;
    // A square 20 pixels wide around the click, corners taken in turn around it.
    const KartenPunkt ecken[] = {a.ZuKarte(mitte.x() - 10, mitte.y() + 10), a.ZuKarte(mitte.x() + 10, mitte.y() + 10),
                                 a.ZuKarte(mitte.x() + 10, mitte.y() - 10), a.ZuKarte(mitte.x() - 10, mitte.y() - 10)};
    f.Punkte.assign(std::begin(ecken), std::end(ecken));
    f.AnzPunkte = 4;
    const KartenPunkt anker = a.ZuKarte(mitte.x(), mitte.y());
    f.BezX = anker.x;
    f.BezY = anker.y;
    f.Name = Feld(kNeuesGebiet, 20);
    f.PLZ = Feld(QStringLiteral("0"), 5);
    f.PLZNr = 0;
    f.Landindex = static_cast<int16_t>(std::clamp(land, 1, 32767));
    RahmenBerechnen(f);
    Karte.Flaechen.push_back(f);
    // The new area is last, so its number equals the new count; it is registered and selected.
    const int nummer = Karte.AnzahlFlaechen();
    Eintragen(Karte, nummer);
    Karte.SchluesselBilden();
    AuswahlFlaeche = nummer;
    return nummer;
}

int clsKartenbearbeitung::NeuerAbschnitt(KartenPunkt von, KartenPunkt bis, int flaeche)
{
    if (flaeche < 1 || flaeche > Karte.AnzahlFlaechen())
        return 0;
    const Flaeche& f = Karte.Flaechen[static_cast<size_t>(flaeche)];
    Karte.Strassenabschnitte.push_back(
        {von.x, von.y, bis.x, bis.y, f.PLZ, f.Landindex, static_cast<int16_t>(std::clamp(Klasse, 1, 2))});
    AuswahlAbschnitt = Karte.AnzahlStrassenabschnitte();
    return AuswahlAbschnitt;
}

int clsKartenbearbeitung::NeuesLabel(KartenPunkt p, int flaeche, const QString& text)
{
    if (flaeche < 1 || flaeche > Karte.AnzahlFlaechen())
        return 0;
    const Flaeche& f = Karte.Flaechen[static_cast<size_t>(flaeche)];
    // The label likewise takes code and country from the area; an invalid area number returns 0
    // and adds nothing.
    Karte.StrassenLabels.push_back({p.x, p.y, f.PLZ, f.Landindex, 1, text});
    AuswahlLabel = Karte.AnzahlStrassenLabels();
    return AuswahlLabel;
}

bool clsKartenbearbeitung::Transformieren(const QString& okarte, const QString& passpunkte, QString* fehler,
                                          std::vector<int>* fehlerhaft)
{
    std::vector<Flaeche> neu;
    // When reading fails, the store is left untouched.
    if (!KartendateiLesen(okarte, neu, fehler))
        return false;
    const Verzerrungsgitter gitter(PasspunkteLesen(passpunkte, fehlerhaft));
    gitter.FlaechenVerzerren(neu);

    // Every lookup is cleared first, because the areas may get other codes or countries and the
    // count may change.
    for (int i = 1; i <= Karte.AnzahlFlaechen(); ++i)
        Austragen(Karte, i);
    const size_t alt = Karte.Flaechen.size();
    // The store takes the file's size, which drops surplus areas or adds empty ones; slots that
    // already existed keep their shown label.
    Karte.Flaechen.resize(neu.size());
    for (size_t i = 1; i < neu.size(); ++i) {
        const QString grund = neu[i].Name;
        if (i < alt)
            neu[i].Name = Karte.Flaechen[i].Name; // document labels stay on top
        Karte.Flaechen[i] = std::move(neu[i]);
        Karte.GrundnameSetzen(static_cast<int16_t>(i), grund);
        Eintragen(Karte, static_cast<int>(i));
    }
    Karte.SchluesselBilden();
    // A selection beyond the new count is cleared.
    if (AuswahlFlaeche > Karte.AnzahlFlaechen())
        AuswahlFlaeche = 0;
    return true;
}

// ---------------------------------------------------------------- files

bool KarteSichern(const QString& programmordner, clsGrundkarte& karte, const clsKartenDef& laender, QString* fehler)
{
    const QDir ordner(programmordner);
    const QString ziel = ordner.filePath(QLatin1String(kKartenDatei));
    const QString neu = ziel + QStringLiteral(".neu");
    const QString alt = ordner.filePath(QLatin1String(kAlteKartenDatei));

    // The file gets the areas' own names, not the document labels over them.
    std::vector<Flaeche> flaechen = karte.Flaechen;
    for (int i = 1; i <= karte.AnzahlFlaechen(); ++i)
        flaechen[static_cast<size_t>(i)].Name = karte.Grundname(static_cast<int16_t>(i));
    QString grund;
    // The new map goes to a side file first; if that fails, the side file is removed and the
    // current map file is untouched.
    if (!KarteSchreiben(neu, flaechen, laender, &grund)) {
        QFile::remove(neu);
        if (fehler)
            *fehler = QCoreApplication::translate(
                          "Kartenbearbeitung",
                          "Die Karte konnte nicht geschrieben werden; die bisherige Kartendatei ist unverändert.")
                      + QStringLiteral("\n\n") + grund;
        return false;
    }
    // The writer normalised point counts and boxes; the map in memory follows.
    for (int i = 1; i <= karte.AnzahlFlaechen(); ++i) {
        Flaeche& f = karte.Flaechen[static_cast<size_t>(i)];
        const Flaeche& g = flaechen[static_cast<size_t>(i)];
        f.AnzPunkte = g.AnzPunkte;
        f.Gx1 = g.Gx1;
        f.Gy1 = g.Gy1;
        f.Gx2 = g.Gx2;
        f.Gy2 = g.Gy2;
    }

    const auto scheitern = [&](const QString& text) {
        QFile::remove(neu);
        if (fehler)
            *fehler = text;
        return false;
    };
    // Rotation: remove the old backup, rename the current map to the backup name, then rename the
    // side file to the map name; each failing step removes the side file.
    if (QFile::exists(ziel)) {
        if (QFile::exists(alt) && !QFile::remove(alt))
            return scheitern(QCoreApplication::translate(
                                 "Kartenbearbeitung",
                                 "Die alte Kartendatei \"%1\" kann nicht ersetzt werden; die Karte wurde nicht "
                                 "geschrieben.")
                                 .arg(QDir::toNativeSeparators(alt)));
        if (!QFile::rename(ziel, alt))
            return scheitern(QCoreApplication::translate(
                                 "Kartenbearbeitung",
                                 "Die Kartendatei \"%1\" kann nicht in \"%2\" umbenannt werden; die Karte wurde "
                                 "nicht geschrieben.")
                                 .arg(QDir::toNativeSeparators(ziel), QLatin1String(kAlteKartenDatei)));
    }
    if (!QFile::rename(neu, ziel)) {
        // Tries to put the backup back under the map name, so a failed final rename does not leave
        // the map missing.
        QFile::rename(alt, ziel); // the previous map comes back
        return scheitern(QCoreApplication::translate(
                             "Kartenbearbeitung",
                             "Die neue Kartendatei kann nicht als \"%1\" gespeichert werden; die bisherige Karte "
                             "ist unverändert.")
                             .arg(QDir::toNativeSeparators(ziel)));
    }
    return true;
}

bool StrassenSichern(const QString& programmordner, const clsGrundkarte& karte, QString* fehler)
{
    QString grund;
    // On failure the writer's reason is appended under a translated heading.
    if (StrassenSchreiben(QDir(programmordner).filePath(QLatin1String(kStrassenDatei)), karte.Strassenabschnitte,
                          karte.StrassenLabels, &grund))
        return true;
    if (fehler)
        *fehler = QCoreApplication::translate(
                      "Kartenbearbeitung",
                      "Die Straßen konnten nicht geschrieben werden; die bisherige Straßendatei ist unverändert.")
                  + QStringLiteral("\n\n") + grund;
    return false;
}

bool FlaechenExportieren(const QString& datei, const clsGrundkarte& karte, const clsKartenDef& laender, QString* fehler)
{
    QString text;
    for (int i = 1; i <= karte.AnzahlFlaechen(); ++i) {
        const Flaeche& f = karte.Flaechen[static_cast<size_t>(i)];
        // One line per area: code as stored (padded to 5), trimmed base name, label anchor and
        // country short name, separated by ';' and ended by CRLF.
        text += f.PLZ + u';' + karte.Grundname(static_cast<int16_t>(i)).trimmed() + u';' + QString::number(f.BezX)
                + u';' + QString::number(f.BezY) + u';' + laender.Kurzname(f.Landindex) + QStringLiteral("\r\n");
    }
    QString grund;
    // The text is encoded as Windows-1252 before writing.
    if (DateiSicherErsetzen(datei, NachWindows1252(text), &grund))
        return true;
    if (fehler)
        *fehler = QCoreApplication::translate("Kartenbearbeitung", "Die Datei \"%1\" konnte nicht geschrieben werden.")
                      .arg(QDir::toNativeSeparators(datei))
                  + QStringLiteral("\n\n") + grund;
    return false;
}

QString NameNachschlagen(const QString& programmordner, const QString& land, const QString& plz)
{
    const QString code = plz.trimmed();
    // Only 4-character codes are looked up; any other length gives an empty result.
    if (code.size() != 4)
        return {};
    const QString l = land.trimmed().toUpper();
    QString datei;
    // Column numbers are 1-based; for CH a name longer than 20 characters is replaced by the short
    // name column.
    int spalteCode = 1;
    int spalteName = 2;
    int spalteKurz = 0;
    if (l == QLatin1String("A")) {
        datei = QStringLiteral("PLZ A.txt");
    } else if (l == QLatin1String("DK")) {
        datei = QStringLiteral("karten/dk.txt");
    } else if (l == QLatin1String("CH")) {
        datei = QStringLiteral("PLZ Schweiz.txt");
        spalteCode = 3;
        spalteName = 6;
        spalteKurz = 5;
    } else {
        // Countries other than A, DK and CH give an empty result.
        return {};
    }
    QFile f(QDir(programmordner).filePath(datei));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString inhalt = AusWindows1252(f.readAll());
    // Fields are trimmed, so a trailing carriage return from CRLF lines does not prevent a match.
    for (const QString& zeile : inhalt.split(u'\n')) {
        const QStringList s = zeile.split(u'\t');
        // Lines with too few columns or another code are skipped; the first matching line wins,
        // and a missing file or no match gives an empty string.
        if (s.size() < spalteName || s[spalteCode - 1].trimmed() != code)
            continue;
        QString name = s[spalteName - 1].trimmed();
        if (spalteKurz > 0 && name.size() > 20)
            name = s[spalteKurz - 1].trimmed();
        return name;
    }
    return {};
}
