/*
 * Reads the base map from the program folder and writes map and road files back. KarteLaden reads
 * the prefix file first but parses it only after the map file's header and country records,
 * because each prefix line names its country and the prefix table is sized by the country count.
 * It then reads the areas, drops placeholders, rebuilds the key list and loads the optional road
 * and inhabitants files. Damaged files leave what was read in place and are reported through
 * Meldungen. KartendateiLesen, KarteSchreiben and StrassenSchreiben work on plain tables and share
 * the record layout with the loader.
 */
#include "map/KartenDateien.h"

#include "core/Binaerdaten.h"
#include "core/Meldungen.h"
#include "core/Textcodec.h"
#include "core/Zahlen.h"
#include "map/clsKartenDef.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// Fails only when the file cannot be opened; an empty file succeeds with empty content, which
// callers test themselves.
bool GanzeDateiLesen(const QString& pfad, QByteArray& inhalt)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    inhalt = f.readAll();
    return true;
}

// One line of nplz.txt: country; number; prefix text.
void PraefixZeileVerarbeiten(const QString& zeile, clsGrundkarte& karte, const clsKartenDef& laender,
                             std::vector<QString>& praefixTabelle, int laenderZeilen)
{
    // Splits at the first two semicolons; the prefix keeps everything after the second one,
    // further semicolons included. Example: "D; 123;AB" gives land D, number 123 and prefix AB.
    const qsizetype s1 = zeile.indexOf(u';');
    const QString land = (s1 < 0 ? zeile : zeile.left(s1)).trimmed();
    const QString rest1 = s1 < 0 ? QString() : zeile.mid(s1 + 1);
    const qsizetype s2 = rest1.indexOf(u';');
    const QString nummer = (s2 < 0 ? rest1 : rest1.left(s2)).trimmed();
    const QString praefix = s2 < 0 ? QString() : rest1.mid(s2 + 1);

    const double wert = NumWert(nummer);
    if (wert < 0 || wert > 999)
        return; // a prefix number outside 0..999 names no postal code
    const int nr = static_cast<int>(Ganzzahl(wert));
    const int k = laender.index(land);
    // The table holds 1000 slots per country row, which lets the area reader swap a code's first
    // three digits for the prefix text.
    if (k < laenderZeilen)
        praefixTabelle[static_cast<size_t>(k) * 1000 + static_cast<size_t>(nr)] = praefix;
    const QString schluessel = land + QLatin1Char('-') + praefix;
    if (karte.PLZPraefix(schluessel).isEmpty())
        karte.SetzePLZPraefix(schluessel, nummer); // the first line of a key wins
    // The prefix also names the code made of its number and two zeros: number 123 with prefix AB
    // shows 12300 as AB00. SetzePLZText ignores a country outside the rows.
    karte.SetzePLZText(k, NumWertInt(nummer + QStringLiteral("00")), praefix + QStringLiteral("00"));
}

// One area entry: lead count and Flaeche record.
bool FlaecheLesen(BinaerLeser& leser, Flaeche& f)
{
    // Record layout: an unused lead count, the outline count, an array header of dimension count,
    // stored point count and lower bound, then the points and the fixed fields.
    int16_t vorzahl = 0;
    int16_t dimensionen = 0;
    int32_t m = 0;
    int32_t untergrenze = 0;
    if (!leser.Int16(vorzahl) || !leser.Int16(f.AnzPunkte) || !leser.Int16(dimensionen) || !leser.Int32(m)
        || !leser.Int32(untergrenze))
        return false;
    // Only one-dimensional, zero-based point arrays are accepted, and the outline must fit inside
    // the stored points.
    if (dimensionen != 1 || untergrenze != 0 || m < 0 || f.AnzPunkte < 0 || f.AnzPunkte > m)
        return false;
    if (!leser.Punkte(static_cast<size_t>(m), f.Punkte))
        return false;
    if (!leser.Int16(f.BezX) || !leser.Int16(f.BezY) || !leser.Int16(f.Gx1) || !leser.Int16(f.Gy1)
        || !leser.Int16(f.Gx2) || !leser.Int16(f.Gy2) || !leser.Text(20, f.Name) || !leser.Text(5, f.PLZ)
        || !leser.Int16(f.Landindex))
        return false;
    // Caches the numeric code once so that drawing and lookups need not parse the text.
    f.PLZNr = f.PLZAusText();
    return true;
}

// Reads the areas of nkarte.dat; returns false at damage (what was read stays).
bool FlaechenLesen(BinaerLeser& leser, int n, clsGrundkarte& karte, const std::vector<QString>& praefixTabelle,
                   const KarteLadenFortschritt& fortschritt, int& gelesen, int& entfernt, int& gemeldet)
{
    const int laenderZeilen = karte.AnzahlLaenderZeilen();
    // Sized for all n records up front; slots left over by dropped placeholders are cut off by the
    // caller using gelesen.
    karte.Flaechen.resize(static_cast<size_t>(n) + 1);
    for (int i = 1; i <= n; ++i) {
        // j runs behind i by the number of dropped records, so the next record overwrites a
        // dropped one. Example: with record 3 a placeholder, records 4 and 5 land in slots 3 and 4
        // and gelesen ends at 4.
        const int j = i - entfernt;
        Flaeche& f = karte.Flaechen[static_cast<size_t>(j)];
        if (!FlaecheLesen(leser, f))
            return false;
        const int32_t plz = f.PLZNr;
        // An area with code 0 named "Neues Gebiet" is a placeholder and is removed. Areas whose
        // country lies outside the table are kept but get no lookup entries.
        if (plz == 0 && f.Name.trimmed() == QLatin1String("Neues Gebiet")) {
            ++entfernt;
            f = Flaeche{};
        } else if (f.Landindex >= 0 && f.Landindex < laenderZeilen) {
            karte.SetzePLZIndex(f.Landindex, plz, static_cast<int16_t>(j));
            // The first three characters pick a prefix. When one exists, the visible code is that
            // prefix plus the last two characters: 12345 with prefix AB at 123 shows as AB45.
            const int praefixNr = static_cast<int>(std::clamp(NumWert(f.PLZ.left(3)), 0.0, 999.0));
            const QString& praefix =
                praefixTabelle[static_cast<size_t>(f.Landindex) * 1000 + static_cast<size_t>(praefixNr)];
            karte.SetzePLZText(f.Landindex, plz, praefix.isEmpty() ? f.PLZ : praefix + f.PLZ.right(2));
        }
        gelesen = i - entfernt;

        const int p = static_cast<int>(Ganzzahl(100.0 * i / n));
        // Progress grows by at most 10 per record, so a map with few records stays below 100 here
        // and KarteLaden sends the final 100.
        if (p > gemeldet) {
            gemeldet += 10;
            if (fortschritt)
                fortschritt(gemeldet);
        }
    }
    return true;
}

void StrassenLaden(const QString& pfad, clsGrundkarte& karte, Meldungen& meldungen)
{
    QByteArray inhalt;
    // The road file is optional: if it is missing or empty, it is skipped without a message.
    if (!GanzeDateiLesen(pfad, inhalt) || inhalt.isEmpty())
        return;
    BinaerLeser leser(inhalt);
    int16_t s = 0;
    int16_t l = 0;
    // Both counts must be non-negative; a negative count or a short header counts as damage.
    bool heil = leser.Int16(s) && leser.Int16(l) && s >= 0 && l >= 0;
    int gelesenS = 0;
    int gelesenL = 0;
    if (heil) {
        karte.Strassenabschnitte.reserve(static_cast<size_t>(s) + 1);
        // Reading stops at the first broken record, and everything read before it stays in the
        // tables. Labels are read only if all segments were intact.
        for (int i = 1; i <= s && heil; ++i) {
            Strassenabschnitt a;
            heil = leser.Int16(a.x1) && leser.Int16(a.y1) && leser.Int16(a.x2) && leser.Int16(a.y2)
                   && leser.Text(5, a.PLZ) && leser.Int16(a.Landindex) && leser.Int16(a.Klasse);
            if (heil) {
                karte.Strassenabschnitte.push_back(std::move(a));
                gelesenS = i;
            }
        }
        karte.StrassenLabels.reserve(static_cast<size_t>(l) + 1);
        for (int i = 1; i <= l && heil; ++i) {
            StrassenLabel b;
            heil = leser.Int16(b.x) && leser.Int16(b.y) && leser.Text(5, b.PLZ) && leser.Int16(b.Landindex)
                   && leser.Int16(b.Art) && leser.VariablerText(b.Text);
            if (heil) {
                karte.StrassenLabels.push_back(std::move(b));
                gelesenL = i;
            }
        }
    }
    if (!heil) {
        // Reports how many of the announced segments and labels were read; negative announced
        // counts show as 0.
        meldungen.Dateifehler(QCoreApplication::translate(
                                  "KartenDateien",
                                  "Die Straßendatei \"%1\" ist beschädigt. Es wurden %2 von %3 Straßenabschnitten "
                                  "und %4 von %5 Straßenschildern gelesen.")
                                  .arg(QDir::toNativeSeparators(pfad))
                                  .arg(gelesenS)
                                  .arg(std::max<int>(s, 0))
                                  .arg(gelesenL)
                                  .arg(std::max<int>(l, 0)));
    }
}

} // namespace

int EinwohnerLesen(const QByteArray& inhalt, clsGrundkarte& karte, const clsKartenDef& laender)
{
    int fehlerhaft = 0;
    bool kopf = true;
    // Decoded as Windows-1252 and split at line feeds; trimming removes a carriage return left at
    // a line end.
    const QStringList zeilen = AusWindows1252(inhalt).split(QLatin1Char('\n'));
    for (QString zeile : zeilen) {
        zeile = zeile.trimmed();
        if (zeile.isEmpty() || zeile.startsWith(u'#'))
            continue;
        const QStringList f = zeile.split(u'\t');
        // Only the first non-blank, non-comment line may be the heading, and only if it has three
        // fields starting with Land.
        if (kopf) {
            kopf = false;
            if (f.size() == 3 && f[0] == QLatin1String("Land"))
                continue; // the heading line
        }
        bool plzOk = false;
        bool anzahlOk = false;
        // A line without exactly three fields gets country 0, which the check below rejects, so it
        // counts as unreadable. Example: "D\t01067\t12000" stores 12000 for code 1067 when
        // laender.index gives D a number above 0.
        const int land = f.size() == 3 ? laender.index(f[0].trimmed()) : 0;
        const QString code = f.size() == 3 ? f[1].trimmed() : QString();
        const int32_t plz = code.toInt(&plzOk);
        const int32_t anzahl = f.size() == 3 ? f[2].trimmed().toInt(&anzahlOk) : -1;
        // Codes longer than five characters and negative counts are rejected even when they parse.
        if (land <= 0 || !plzOk || plz < 0 || plz > clsGrundkarte::kPLZMax || code.size() > 5 || !anzahlOk
            || anzahl < 0) {
            ++fehlerhaft;
            continue;
        }
        karte.SetzeEinwohner(land, plz, anzahl);
    }
    return fehlerhaft;
}

bool KarteLaden(const QString& programmordner, clsGrundkarte& karte, clsKartenDef& laender, Meldungen& meldungen,
                const KarteLadenFortschritt& fortschritt, bool* heil)
{
    // Cleared first so that every early return reports the map as not intact.
    if (heil)
        *heil = false;
    const QDir ordner(programmordner);
    if (fortschritt)
        fortschritt(0);
    laender.Clear();
    karte.Leeren(0);

    QByteArray praefixText;
    const QString praefixPfad = ordner.filePath(QLatin1String(kPraefixDatei));
    // A missing prefix file returns false before the map file is read.
    if (!GanzeDateiLesen(praefixPfad, praefixText)) {
        meldungen.Dateifehler(
            QCoreApplication::translate("KartenDateien",
                                        "Die Datei \"%1\" fehlt oder kann nicht gelesen werden. "
                                        "Ohne sie kann die Karte nicht geladen werden; das Programm wird beendet.")
                .arg(QDir::toNativeSeparators(praefixPfad)));
        return false;
    }

    QByteArray kartenInhalt;
    const QString kartenPfad = ordner.filePath(QLatin1String(kKartenDatei));
    if (!GanzeDateiLesen(kartenPfad, kartenInhalt) || kartenInhalt.isEmpty()) {
        // Without areas there is no map to show, print or export.
        meldungen.Dateifehler(
            QCoreApplication::translate("KartenDateien",
                                        "Die Kartendatei \"%1\" fehlt, ist leer oder kann nicht gelesen werden. "
                                        "Ohne sie kann die Karte nicht geladen werden; das Programm wird beendet.")
                .arg(QDir::toNativeSeparators(kartenPfad)));
        return false;
    }
    BinaerLeser leser(kartenInhalt);
    int16_t n = 0;
    int16_t c = 0;
    int16_t ausdehnung[4] = {};
    // Header: area count, four extent values not used here, and the country count. The country
    // records must fit in the remaining bytes at 60 bytes each.
    bool kopfHeil = (leser.Int16(n) && leser.Int16(ausdehnung[0]) && leser.Int16(ausdehnung[1])
                     && leser.Int16(ausdehnung[2]) && leser.Int16(ausdehnung[3]) && leser.Int16(c) && n >= 0 && c >= 0
                     && static_cast<size_t>(c) * 60 <= leser.Rest());
    // A damaged header is treated as an empty map. No countries or areas are read, but the load
    // goes on and the damage is reported below.
    if (!kopfHeil) {
        n = 0;
        c = 0;
    }
    for (int i = 0; i < c; ++i) {
        QString satz;
        leser.Text(60, satz);
        // Each 60-character record holds the short name in its first five characters and the long
        // name after them.
        laender.Add(satz.left(5).trimmed(), satz.mid(5).trimmed());
    }
    // Sized again now that the country count is known, giving c + 1 rows; the prefix lines below
    // need both the rows and the countries.
    karte.Leeren(c);

    // 1000 prefix slots per country row, matching the 0..999 range of prefix numbers.
    std::vector<QString> praefixTabelle((static_cast<size_t>(c) + 1) * 1000);
    const QString praefixe = AusWindows1252(praefixText);
    qsizetype pos = 0;
    // Splits by hand so that CRLF, a lone CR and a lone LF each end a line.
    while (pos < praefixe.size()) {
        qsizetype ende = pos;
        while (ende < praefixe.size() && praefixe[ende] != u'\r' && praefixe[ende] != u'\n')
            ++ende;
        const QString zeile = praefixe.mid(pos, ende - pos).trimmed();
        pos = ende;
        if (pos < praefixe.size() && praefixe[pos] == u'\r')
            ++pos;
        if (pos < praefixe.size() && praefixe[pos] == u'\n')
            ++pos;
        if (!zeile.isEmpty())
            PraefixZeileVerarbeiten(zeile, karte, laender, praefixTabelle, karte.AnzahlLaenderZeilen());
    }

    int gelesen = 0;
    int entfernt = 0;
    int gemeldet = 0;
    const bool flaechenHeil = FlaechenLesen(leser, n, karte, praefixTabelle, fortschritt, gelesen, entfernt, gemeldet);
    // Keep what was read; dropped placeholders and a broken last record go.
    karte.Flaechen.resize(static_cast<size_t>(gelesen) + 1);
    if (heil)
        *heil = kopfHeil && flaechenHeil;
    // Damage still returns true: the areas read so far are kept, and only heil and the message
    // show the loss.
    if (!kopfHeil || !flaechenHeil) {
        meldungen.Dateifehler(
            QCoreApplication::translate("KartenDateien",
                                        "Die Kartendatei \"%1\" ist beschädigt. Es wurden %2 von %3 Flächen gelesen.")
                .arg(QDir::toNativeSeparators(kartenPfad))
                .arg(gelesen)
                .arg(std::max<int>(n, 0)));
    }
    if (entfernt > 0)
        meldungen.Zeigen(
            QCoreApplication::translate("KartenDateien", "Es gibt \"%1\" mal die PLZ \"0\". Sie werden nun gelöscht.")
                .arg(entfernt));

    // Rebuilt only now, after placeholders and the broken tail are gone, so the keys match the
    // final table.
    karte.SchluesselBilden();
    if (gemeldet < 100 && fortschritt)
        fortschritt(100);

    StrassenLaden(ordner.filePath(QLatin1String(kStrassenDatei)), karte, meldungen);

    QByteArray einwohner;
    const QString einwohnerPfad = ordner.filePath(QLatin1String(kEinwohnerDatei));
    // The inhabitants file is optional; without it, every Einwohner lookup yields -1.
    if (GanzeDateiLesen(einwohnerPfad, einwohner)) {
        const int fehlerhaft = EinwohnerLesen(einwohner, karte, laender);
        if (fehlerhaft > 0)
            meldungen.Dateifehler(
                QCoreApplication::translate(
                    "KartenDateien", "Die Einwohnerdatei \"%1\" enthält %2 unlesbare Zeilen; sie wurden übergangen.")
                    .arg(QDir::toNativeSeparators(einwohnerPfad))
                    .arg(fehlerhaft));
    }
    return true;
}

bool KartendateiLesen(const QString& datei, std::vector<Flaeche>& flaechen, QString* fehler)
{
    // Starts from slot 0 alone so that every return leaves a 1-based table.
    flaechen.assign(1, Flaeche{});
    QByteArray inhalt;
    const QString name = QDir::toNativeSeparators(datei);
    if (!GanzeDateiLesen(datei, inhalt) || inhalt.isEmpty()) {
        if (fehler)
            *fehler = QCoreApplication::translate(
                          "KartenDateien", "Die Kartendatei \"%1\" fehlt, ist leer oder kann nicht gelesen werden.")
                          .arg(name);
        return false;
    }
    BinaerLeser leser(inhalt);
    int16_t n = 0;
    int16_t c = 0;
    int16_t ausdehnung[4] = {};
    bool heil = leser.Int16(n) && leser.Int16(ausdehnung[0]) && leser.Int16(ausdehnung[1]) && leser.Int16(ausdehnung[2])
                && leser.Int16(ausdehnung[3]) && leser.Int16(c) && n >= 0 && c >= 0
                && static_cast<size_t>(c) * 60 <= leser.Rest();
    if (heil) {
        QString satz;
        // Country records are skipped; only the areas are returned.
        for (int i = 0; i < c; ++i)
            leser.Text(60, satz);
        flaechen.reserve(static_cast<size_t>(n) + 1);
        // Unlike KarteLaden, no placeholder is removed: the areas are returned as stored.
        for (int i = 1; i <= n && heil; ++i) {
            Flaeche f;
            heil = FlaecheLesen(leser, f);
            if (heil)
                flaechen.push_back(std::move(f));
        }
    }
    // The read count is taken before the table is reset, so the message gives the areas read
    // before the damage; the caller then gets only slot 0.
    if (!heil) {
        if (fehler)
            *fehler = QCoreApplication::translate(
                          "KartenDateien",
                          "Die Kartendatei \"%1\" ist beschädigt. Es wurden %2 von %3 Flächen gelesen.")
                          .arg(name)
                          .arg(flaechen.size() - 1)
                          .arg(std::max<int>(n, 0));
        flaechen.assign(1, Flaeche{});
        return false;
    }
    return true;
}

bool KarteSchreiben(const QString& datei, std::vector<Flaeche>& flaechen, const clsKartenDef& laender, QString* fehler)
{
    // Slot 0 is not written, and an empty vector counts as no areas.
    const size_t n = flaechen.empty() ? 0 : flaechen.size() - 1;
    if (n > static_cast<size_t>(std::numeric_limits<int16_t>::max()) || laender.Count() > 32767) {
        if (fehler)
            *fehler = QCoreApplication::translate("KartenDateien",
                                                  "Zu viele Flächen für die Kartendatei (höchstens 32767).");
        return false;
    }
    BinaerSchreiber s;
    s.Int16(static_cast<int16_t>(n));
    for (int k = 0; k < 4; ++k)
        s.Int16(0); // extent, rewritten at the end
    s.Int16(static_cast<int16_t>(laender.Count()));
    for (int i = 1; i <= laender.Count(); ++i)
        s.Bytes(FestesFeld(FestesFeld(laender.Kurzname(i), 5) + laender.BezeichnungLang(i), 60));

    // These start values are replaced by any real coordinate. An area without outline points keeps
    // them and so leaves the overall extent unchanged.
    int16_t ex1 = 32000;
    int16_t ey1 = 32000;
    int16_t ex2 = -32000;
    int16_t ey2 = -32000;
    for (size_t i = 1; i <= n; ++i) {
        Flaeche& f = flaechen[i];
        // Keeps the point count within a quarter of the 32-bit range, as each point takes four
        // bytes.
        if (f.Punkte.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max() / 4)) {
            if (fehler)
                *fehler = QCoreApplication::translate("KartenDateien", "Die Fläche %1 hat zu viele Punkte.").arg(i);
            return false;
        }
        // Brings the outline count into 0..Punkte.size() and changes the table entry itself, which
        // is why flaechen is not const.
        f.AnzPunkte = static_cast<int16_t>(
            std::clamp<size_t>(f.AnzPunkte < 0 ? 0 : static_cast<size_t>(f.AnzPunkte), 0, f.Punkte.size()));
        // A closing point equal to the first is dropped because outlines close implicitly: a
        // square stored with 5 points, the last repeating the first, is written with 4.
        if (f.AnzPunkte > 1 && f.Punkte[static_cast<size_t>(f.AnzPunkte - 1)] == f.Punkte[0])
            --f.AnzPunkte;
        f.Gx1 = 32000;
        f.Gy1 = 32000;
        f.Gx2 = -32000;
        f.Gy2 = -32000;
        for (int k = 0; k < f.AnzPunkte; ++k) {
            const KartenPunkt& p = f.Punkte[static_cast<size_t>(k)];
            f.Gx1 = std::min(f.Gx1, p.x);
            f.Gy1 = std::min(f.Gy1, p.y);
            f.Gx2 = std::max(f.Gx2, p.x);
            f.Gy2 = std::max(f.Gy2, p.y);
        }
        ex1 = std::min(ex1, f.Gx1);
        ey1 = std::min(ey1, f.Gy1);
        ex2 = std::max(ex2, f.Gx2);
        ey2 = std::max(ey2, f.Gy2);

        // The outline count is written twice, as lead count and outline count. Then come an array
        // header of one dimension, the total point count and lower bound 0: the layout
        // FlaecheLesen checks.
        s.Int16(f.AnzPunkte);
        s.Int16(f.AnzPunkte);
        s.Int16(1);
        s.Int32(static_cast<int32_t>(f.Punkte.size()));
        s.Int32(0);
        // Every stored point is written, including those past the outline.
        for (const KartenPunkt& p : f.Punkte) {
            s.Int16(p.x);
            s.Int16(p.y);
        }
        s.Int16(f.BezX);
        s.Int16(f.BezY);
        s.Int16(f.Gx1);
        s.Int16(f.Gy1);
        s.Int16(f.Gx2);
        s.Int16(f.Gy2);
        s.Bytes(FestesFeld(f.Name, 20));
        s.Bytes(FestesFeld(f.PLZ, 5));
        s.Int16(f.Landindex);
    }

    QByteArray& daten = s.Daten();
    const int16_t ausdehnung[4] = {ex1, ey1, ex2, ey2};
    for (int k = 0; k < 4; ++k) {
        // Bytes 2 to 9 follow the area count; each extent value is patched in low byte first.
        const auto u = static_cast<uint16_t>(ausdehnung[k]);
        daten[2 + 2 * k] = static_cast<char>(u & 0xFF);
        daten[3 + 2 * k] = static_cast<char>(u >> 8);
    }
    return DateiSicherErsetzen(datei, daten, fehler);
}

bool StrassenSchreiben(const QString& datei, const std::vector<Strassenabschnitt>& abschnitte,
                       const std::vector<StrassenLabel>& labels, QString* fehler)
{
    // Slot 0 of each table is not written.
    const size_t s = abschnitte.empty() ? 0 : abschnitte.size() - 1;
    const size_t l = labels.empty() ? 0 : labels.size() - 1;
    // Both counts are written as 16-bit values, hence the limit.
    if (s > 32767 || l > 32767) {
        if (fehler)
            *fehler = QCoreApplication::translate("KartenDateien",
                                                  "Zu viele Straßenabschnitte oder Straßenschilder (höchstens 32767).");
        return false;
    }
    BinaerSchreiber w;
    w.Int16(static_cast<int16_t>(s));
    w.Int16(static_cast<int16_t>(l));
    for (size_t i = 1; i <= s; ++i) {
        const Strassenabschnitt& a = abschnitte[i];
        w.Int16(a.x1);
        w.Int16(a.y1);
        w.Int16(a.x2);
        w.Int16(a.y2);
        w.Bytes(FestesFeld(a.PLZ, 5));
        w.Int16(a.Landindex);
        w.Int16(a.Klasse);
    }
    for (size_t i = 1; i <= l; ++i) {
        const StrassenLabel& b = labels[i];
        w.Int16(b.x);
        w.Int16(b.y);
        w.Bytes(FestesFeld(b.PLZ, 5));
        w.Int16(b.Landindex);
        w.Int16(b.Art);
        // Same record order as StrassenLaden reads: all segments first, then all labels.
        w.VariablerText(b.Text);
    }
    return DateiSicherErsetzen(datei, w.Daten(), fehler);
}
