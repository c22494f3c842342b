/*
 * Turns the stored range lists of territories (lines "NNNNN;from;to;country") into display text,
 * reads and checks typed ranges, and reports overlaps. A typed line passes through ZeileZerlegen,
 * which picks the layout by field count, then LandText and Normalisiert, which settle the country
 * and bring each code into canonical form through BildePLZ. BereicheEingabePruefen runs those same
 * steps to collect error messages, and BereicheAusEingabe and BereicheErsetzen use them to write
 * lines. The territory number is always written with five digits, so a prefix match finds one
 * territory's lines. UeberschneidungenPruefen asks before the overlap correction and then lists
 * the ranges that the correction changed.
 */
#include "territories/Bereichseingabe.h"

#include "core/Meldungen.h"
#include "core/Zahlen.h"
#include "map/Grundkarte.h"
#include "map/clsKartenDef.h"
#include "territories/clsGebiete.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

namespace {

// Pads to five digits with leading zeros, so 42 gives "00042". Stored lines begin with this form
// of their territory number, which lets startsWith select one territory's lines.
QString Fuenf(int wert)
{
    return QStringLiteral("%1").arg(wert, 5, 10, QLatin1Char('0'));
}

// Accepts an optional sign, digits, and an optional decimal part with a point or a comma, after
// trimming. "12," passes, while ".5" and "12a" do not. It separates numeric codes from country
// names and alphanumeric codes.
bool IstZahl(const QString& text)
{
    static const QRegularExpression zahl(QStringLiteral("^[+-]?\\d+([.,]\\d*)?$"));
    return zahl.match(text.trimmed()).hasMatch();
}

// One typed line, taken apart.
struct Eingabezeile
{
    // The trimmed typed line; it is quoted in error messages and kept as the range's text for
    // overlap messages.
    QString Roh;
    int Gebiet = 0;
    QString Von;
    QString Bis;
    QString Land;          // short name as typed; empty: none given
    bool OhneLand = false; // "TERRITORY;FROM;TO": no country at all (country 1 when applied)
    // No country was typed, so LandText uses the environment's default country.
    bool Standardland = false;
};

// Picks the layout by field count. Four or more fields are TERRITORY;FROM;TO;COUNTRY, and any
// fields after the fourth are ignored. Two fields are FROM;TO with the default country. One field
// is a single code. When the line names no territory, nr is used.
Eingabezeile ZeileZerlegen(const QString& zeile, int nr)
{
    QStringList f = zeile.split(u';');
    for (QString& s : f)
        s = s.trimmed();
    Eingabezeile e;
    e.Roh = zeile.trimmed();
    e.Gebiet = nr;
    if (f.size() >= 4) {
        // The number is capped at 99999 before rounding, so Fuenf always yields five digits.
        e.Gebiet = RundenInt(std::min(NumWert(f[0]), 99999.0));
        e.Von = f[1];
        e.Bis = f[2];
        e.Land = f[3];
    } else if (f.size() == 3 && !IstZahl(f[2])) {
        e.Von = f[0];
        e.Bis = f[1];
        e.Land = f[2];
    } else if (f.size() == 3) {
        e.Gebiet = RundenInt(std::min(NumWert(f[0]), 99999.0));
        e.Von = f[1];
        e.Bis = f[2];
        e.OhneLand = true;
    } else if (f.size() == 2) {
        e.Von = f[0];
        e.Bis = f[1];
        e.Standardland = true;
    } else {
        // A single field is used for both ends, so the range covers exactly one code.
        e.Von = f.value(0);
        e.Bis = f.value(0);
        e.Standardland = true;
    }
    return e;
}

// Country short name a line is stored with, and its Landindex (0 unknown).
QString LandText(const clsGebiete& g, const Eingabezeile& e, int& land)
{
    // Laender may be null. The default country then has no short name, and any typed country gets
    // index 0, which BereicheEingabePruefen reports as an unknown country.
    const clsKartenDef* laender = g.Umgebung().Laender;
    if (e.OhneLand) {
        land = 1;
        return QString();
    }
    if (e.Standardland) {
        land = g.Umgebung().LandDefault;
        return laender ? laender->BezeichnungKurz(land) : QString();
    }
    land = laender ? laender->index(e.Land) : 0;
    return e.Land;
}

// Gives the canonical text for one end of a range, built by BildePLZ with the line's country
// index.
QString Normalisiert(const clsGebiete& g, const Eingabezeile& e, const QString& plz)
{
    QString ergebnis;
    int land = 0;
    const QString kurz = LandText(g, e, land);
    // A code written with its country ("D-1067") needs no other.
    if (e.OhneLand || kurz.isEmpty() || plz.contains(u'-'))
        g.BildePLZ(plz, ergebnis, land);
    else
        g.BildePLZ(kurz + QLatin1Char('-') + plz, ergebnis, land);
    return ergebnis;
}

// A typed range that passed every per-line check, with both ends as numbers, used only for the
// overlap tests.
struct Bereich
{
    int Gebiet;
    int Land;
    int32_t Von;
    int32_t Bis;
    QString Text;
};

// The lines of a canonical range list (as EintraegeUebernehmen leaves it)
// whose areas on the map do not all belong to their own territory: the
// overlap correction rewrites them. Each is named with what happens to it.
QStringList VonDerKarteGeaenderteBereiche(const clsGebiete& g, const QString& bereichsliste)
{
    QStringList ergebnis;
    const clsGrundkarte* karte = g.Umgebung().Karte;
    const clsKartenDef* laender = g.Umgebung().Laender;
    if (!karte)
        return ergebnis;
    // Every area as (country, code), sorted, so that each range finds its areas at once.
    std::vector<std::pair<int, int32_t>> flaechen;
    // Area indices run from 1 to AnzahlFlaechen, and index 0 is not read.
    for (int i = 1; i <= karte->AnzahlFlaechen(); ++i) {
        const Flaeche& f = karte->Flaechen[static_cast<size_t>(i)];
        flaechen.emplace_back(f.Landindex, f.PLZNummer());
    }
    std::sort(flaechen.begin(), flaechen.end());
    // Several areas can share a country and code; keeping one pair means alle and fremde count
    // codes, not areas.
    flaechen.erase(std::unique(flaechen.begin(), flaechen.end()), flaechen.end());
    auto name = [&g](int nr) {
        return QCoreApplication::translate("Bereichseingabe", "Nr. %1 \"%2\"")
            .arg(nr)
            .arg(g.ItemNr(nr)->Bezeichnung().replace(QLatin1String("\r\n"), QLatin1String(" ")));
    };
    for (const QString& zeile : Listenzeilen(bereichsliste)) {
        const QStringList f = zeile.split(u';');
        const int gebiet = NumWertInt(f.value(0));
        // Lines with a territory outside 1..INT16_MAX, or with fewer than three fields, are not
        // reported.
        if (gebiet <= 0 || gebiet > INT16_MAX || f.size() < 3)
            continue;
        // A missing or unknown country counts as country 1, just as for a line typed without one.
        const int land = std::max(laender ? laender->index(f.value(3).trimmed()) : 0, 1);
        const int32_t von = NumWertInt(f.value(1));
        const int32_t bis = NumWertInt(f.value(2));
        int alle = 0;
        int fremde = 0;
        QList<int> andere;
        // Starts at the first pair not below (land, von) and walks on while the country matches
        // and the code is at most bis. For 10000–10999 it visits each mapped code of that country
        // in that span.
        for (auto it = std::lower_bound(flaechen.begin(), flaechen.end(), std::make_pair(land, von));
             it != flaechen.end() && it->first == land && it->second <= bis; ++it) {
            ++alle;
            // Gebgruppe gives the territory a code belongs to now. Values of 0 or less count as
            // foreign but are never named.
            const int jetzt = g.Gebgruppe(it->second, land);
            if (jetzt == gebiet)
                continue;
            ++fremde;
            if (jetzt > 0 && !andere.contains(jetzt))
                andere << jetzt;
        }
        // A range whose codes all belong to its own territory stays as it is and is left out. A
        // range with no mapped code at all is still listed, as one that is dropped.
        if (fremde == 0 && alle > 0)
            continue;
        std::sort(andere.begin(), andere.end());
        QStringList ziele;
        for (int a : andere)
            ziele << name(a);
        // The range without its territory field, i.e. from;to;country.
        const QString bereich = f.mid(1).join(u';');
        QString was;
        if (alle == 0)
            was = QCoreApplication::translate("Bereichseingabe", "entfällt, er enthält kein PLZ-Gebiet der Karte");
        else if (fremde == alle)
            was = ziele.isEmpty()
                      ? QCoreApplication::translate("Bereichseingabe",
                                                    "entfällt, seine PLZ-Gebiete gehören zu keinem Gebiet")
                      : QCoreApplication::translate("Bereichseingabe", "entfällt, seine PLZ-Gebiete gehören zu %1")
                            .arg(ziele.join(QStringLiteral(", ")));
        else
            was = QCoreApplication::translate("Bereichseingabe", "%1 von %2 PLZ-Gebieten gehören zu %3")
                      .arg(fremde)
                      .arg(alle)
                      .arg(ziele.isEmpty() ? QCoreApplication::translate("Bereichseingabe", "keinem Gebiet")
                                           : ziele.join(QStringLiteral(", ")));
        ergebnis << QStringLiteral("%1: %2 – %3").arg(name(gebiet), bereich, was);
    }
    return ergebnis;
}

} // namespace

QString BereicheAnzeigen(const clsGebiete& g, int nr, const QString& bereichsliste)
{
    const QString kopf = Fuenf(nr);
    const clsGrundkarte* karte = g.Umgebung().Karte;
    const clsKartenDef* laender = g.Umgebung().Laender;
    // Alphanumeric codes are shown in their own spelling: the text of the
    // code at the full hundred with the last two digits of the number.
    auto anzeige = [&](const QString& feld, int land) {
        const int32_t plz = NumWertInt(feld);
        // Without a map, or for a field that is not a number in 0..99999, the stored field is
        // shown unchanged.
        if (!karte || plz < 0 || plz > 99999)
            return feld;
        // For 12345 this looks up the text stored at 12300. If that text is not a number, it is
        // shown without its last two characters and followed by "45".
        const QString text = karte->PLZText(land, plz / 100 * 100).trimmed();
        if (text.isEmpty() || IstZahl(text))
            return feld;
        return text.left(text.size() - 2) + QStringLiteral("%1").arg(plz % 100, 2, 10, QLatin1Char('0'));
    };
    QStringList ergebnis;
    for (const QString& zeile : Listenzeilen(bereichsliste)) {
        if (!zeile.startsWith(kopf))
            continue;
        // mid(6) drops the "NNNNN;" prefix, leaving from;to;country.
        QStringList f = zeile.mid(6).split(u';');
        const int land = std::max(laender ? laender->index(f.value(2).trimmed()) : 0, 1);
        // A line with fewer than two fields is shown as stored.
        if (f.size() >= 2) {
            f[0] = anzeige(f[0].trimmed(), land);
            f[1] = anzeige(f[1].trimmed(), land);
        }
        ergebnis << f.join(u';');
    }
    return ergebnis.join(QLatin1String("\r\n"));
}

// Each typed line becomes one stored line "NNNNN;from;to;country" with both ends canonical. The
// territory is the one written on the line, else nr. For a line without a country, the country
// field stays empty.
QString BereicheAusEingabe(const clsGebiete& g, int nr, const QString& eingabe)
{
    QString ergebnis;
    for (const QString& zeile : Listenzeilen(eingabe)) {
        const Eingabezeile e = ZeileZerlegen(zeile, nr);
        int land = 0;
        const QString kurz = LandText(g, e, land);
        ergebnis += Fuenf(e.Gebiet) + QLatin1Char(';') + Normalisiert(g, e, e.Von) + QLatin1Char(';')
                    + Normalisiert(g, e, e.Bis) + QLatin1Char(';') + kurz + QStringLiteral("\r\n");
    }
    return ergebnis;
}

// Drops every stored line of territory nr and appends the typed lines. A typed line naming another
// territory is added next to that territory's existing lines, which remain.
QString BereicheErsetzen(const clsGebiete& g, int nr, const QString& bereichsliste, const QString& eingabe)
{
    const QString kopf = Fuenf(nr);
    QString ergebnis;
    for (const QString& zeile : Listenzeilen(bereichsliste)) {
        if (!zeile.startsWith(kopf))
            ergebnis += zeile + QStringLiteral("\r\n");
    }
    return ergebnis + BereicheAusEingabe(g, nr, eingabe);
}

// An empty result means the typed lines can be stored. Each line is checked for country,
// territory, codes and direction, and it stops at its first fault, so only lines that pass all of
// these reach the overlap checks.
QStringList BereicheEingabePruefen(const clsGebiete& g, int nr, const QString& bereichsliste, const QString& eingabe)
{
    QStringList fehler;
    const clsKartenDef* laender = g.Umgebung().Laender;
    std::vector<Bereich> neu;
    for (const QString& zeile : Listenzeilen(eingabe)) {
        const Eingabezeile e = ZeileZerlegen(zeile, nr);
        const QString zitat = QLatin1Char('"') + e.Roh + QLatin1Char('"');
        int land = 0;
        const QString kurz = LandText(g, e, land);
        if (land == 0) {
            fehler << QCoreApplication::translate("Bereichseingabe", "%1: Das Land \"%2\" gibt es nicht.")
                          .arg(zitat, kurz);
            continue;
        }
        // The code treats Position 0 as a territory number that does not exist.
        if (e.Gebiet <= 0 || e.Gebiet > INT16_MAX || g.Position(e.Gebiet) == 0) {
            fehler << QCoreApplication::translate("Bereichseingabe", "%1: Das Gebiet Nr. %2 gibt es nicht.")
                          .arg(zitat)
                          .arg(e.Gebiet);
            continue;
        }
        bool lesbar = true;
        int32_t werte[2] = {0, 0};
        const QString* texte[2] = {&e.Von, &e.Bis};
        for (int k = 0; k < 2; ++k) {
            const QString& t = *texte[k];
            // Numeric ends are range-checked before normalising, with a comma read as a decimal
            // point, so "99999,5" is rejected as above 99999.
            if (IstZahl(t)) {
                const double v = NumWert(QString(t).replace(u',', u'.'));
                if (v < 0 || v > 99999) {
                    fehler << QCoreApplication::translate("Bereichseingabe",
                                                          "%1: Die PLZ %2 liegt außerhalb von 0 bis 99999.")
                                  .arg(zitat, t);
                    lesbar = false;
                    break;
                }
            }
            const QString plz = Normalisiert(g, e, t);
            if (!IstZahl(t) && plz == QLatin1String("00000")) {
                fehler << QCoreApplication::translate("Bereichseingabe", "%1: Die PLZ \"%2\" ist unbekannt.")
                              .arg(zitat, t);
                lesbar = false;
                break;
            }
            // Both ends are compared as numbers of their canonical codes, so alphanumeric codes
            // compare by their numbers too.
            werte[k] = NumWertInt(plz);
        }
        if (!lesbar)
            continue;
        // Ranges are closed, so a range whose from equals its to covers one code and is allowed.
        if (werte[0] > werte[1]) {
            fehler << QCoreApplication::translate(
                          "Bereichseingabe", "%1: Der Bereich ist umgekehrt, die erste PLZ ist größer als die zweite.")
                          .arg(zitat);
            continue;
        }
        neu.push_back({e.Gebiet, land, werte[0], werte[1], e.Roh});
    }

    // Overlaps among the typed ranges and with the ranges of other territories.
    for (size_t i = 0; i < neu.size(); ++i) {
        for (size_t j = i + 1; j < neu.size(); ++j) {
            // Closed intervals in the same country overlap when each one starts no later than the
            // other ends, so 10000–10999 and 10999–11999 clash at 10999. Typed lines are compared
            // regardless of their territory.
            if (neu[i].Land == neu[j].Land && neu[i].Von <= neu[j].Bis && neu[j].Von <= neu[i].Bis)
                fehler << QCoreApplication::translate("Bereichseingabe", "\"%1\" überschneidet sich mit \"%2\".")
                              .arg(neu[i].Text, neu[j].Text);
        }
    }
    const QString kopf = Fuenf(nr);
    // Stored lines of territory nr are skipped because the typed lines replace them. Other stored
    // lines clash only with typed ranges of a different territory.
    for (const QString& zeile : Listenzeilen(bereichsliste)) {
        if (zeile.startsWith(kopf))
            continue;
        const QStringList f = zeile.split(u';');
        const int gebiet = NumWertInt(f.value(0));
        if (gebiet <= 0)
            continue;
        const int land = std::max(laender ? laender->index(f.value(3).trimmed()) : 0, 1);
        const int32_t von = NumWertInt(f.value(1));
        const int32_t bis = NumWertInt(f.value(2));
        for (const Bereich& b : neu) {
            if (b.Gebiet != gebiet && b.Land == land && b.Von <= bis && von <= b.Bis)
                fehler << QCoreApplication::translate("Bereichseingabe",
                                                      "\"%1\" überschneidet sich mit dem Gebiet \"%2\" (%3 bis %4).")
                              .arg(b.Text, g.ItemNr(gebiet)->Bezeichnung(), Fuenf(von), Fuenf(bis));
        }
    }
    return fehler;
}

int UeberschneidungenPruefen(clsGebiete& g, QString& bereichsliste)
{
    bool meldungen = true;
    // With messages on, EintraegeUebernehmen returns the count that the prompt reports as
    // overlaps.
    const int anzahl = g.EintraegeUebernehmen(bereichsliste, QString(), meldungen);
    Meldungen* m = g.Umgebung().Meldung;
    // Without a Meldungen object, nothing is shown, asked or corrected, and only the count is
    // returned.
    if (!m)
        return anzahl;
    if (anzahl == 0) {
        m->Zeigen(QCoreApplication::translate(
                      "Bereichseingabe", "Die Zuordnungen sind plausibel, es wurden keine Überschneidungen gefunden."),
                  QString(), MeldungKnoepfe::Ok, MeldungSymbol::Information);
        return 0;
    }
    const QString frage = (anzahl == 1 ? QCoreApplication::translate(
                               "Bereichseingabe", "Es wurde insgesamt 1 Überschneidung von zugewiesenen PLZ-Bereichen "
                                                  "gefunden.\r\n\r\nMöchten Sie diese Überschneidung jetzt automatisch "
                                                  "korrigieren?\r\n\r\n")
                                       : QCoreApplication::translate(
                                             "Bereichseingabe",
                                             "Es wurden insgesamt %1 Überschneidungen von zugewiesenen PLZ-Bereichen "
                                             "gefunden.\r\n\r\nMöchten Sie diese Überschneidungen jetzt automatisch "
                                             "korrigieren?\r\n\r\n")
                                             .arg(anzahl))
                          + QCoreApplication::translate(
                              "Bereichseingabe", "(Die Aufteilung wie auf der Karte zu sehen, bleibt dabei erhalten.)");
    // No is the default: Enter must not rewrite the whole list.
    if (m->Zeigen(frage, QString(), MeldungKnoepfe::JaNeinVorgabeNein, MeldungSymbol::Frage) == MeldungAntwort::Ja) {
        // This must run before the list is rebuilt, since it reads the old lines against the
        // current map assignment.
        const QStringList geaendert = VonDerKarteGeaenderteBereiche(g, bereichsliste);
        // The list is replaced by one rebuilt from the map and then taken in again with messages
        // off.
        bereichsliste = g.PLZGebieteNeuBerechnen();
        bool keine = false;
        g.EintraegeUebernehmen(bereichsliste, QString(), keine);
        if (!geaendert.isEmpty())
            m->Zeigen(QCoreApplication::translate("Bereichseingabe", "Die Korrektur hat diese PLZ-Bereiche geändert:")
                          + QStringLiteral("\r\n\r\n") + geaendert.join(QStringLiteral("\r\n")),
                      QString(), MeldungKnoepfe::Ok, MeldungSymbol::Information);
    }
    // Returns the count found before any correction, also when a correction was made.
    return anzahl;
}

// Accepts CRLF, CR or LF line ends and drops blank lines, but does not trim the lines it keeps.
QStringList Listenzeilen(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(u'\r', u'\n');
    QStringList z = t.split(u'\n');
    z.removeIf([](const QString& s) { return s.trimmed().isEmpty(); });
    return z;
}
