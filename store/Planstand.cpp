/*
 * Turns a plan's document text into a keyed Planstand and back, computes the difference between
 * two states as a Planaenderung, applies it in either direction, and serialises edits for the
 * store. AusText reads the territories part line by line. Territory lines become "gebiet/<Nr>"
 * entries, "<Eintrag>" lines fill a dense table per country, and the levels and variants blocks
 * are collected verbatim. The levels block is then split further by EbenenZerlegen. Text reverses
 * this, rebuilding the levels with EbenenBlock when they were split. PlanUnterschied and
 * PlanAnwenden work on the entry map and the tables; Kodieren and Dekodieren give an edit a
 * QDataStream form.
 */
#include "store/Planstand.h"

#include "store/Plangebiete.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QIODevice>
#include <algorithm>
#include <set>

namespace {

// Indexed by text part number, so entry i names part i; the Gebiete name is never turned into a
// key because that part is split instead.
const char* const kTeilnamen[kTextteile] = {"Kopf",  "Orte",  "Fahnen",  "Datenanzeige", "Karten",
                                            "Layer", "Texte", "Gebiete", "Quellen",      "Werte"};

// Part 0 gives "teil/Kopf"; teil must lie in 0..kTextteile-1.
QByteArray TeilSchluessel(int teil)
{
    return QByteArray("teil/") + kTeilnamen[teil];
}

const QByteArray kZeilenende("\r\n");
const QByteArray kGebietAnfang("  <Gebiet>");
const QByteArray kEintragAnfang("  <Eintrag>");
const QByteArray kEintragEnde("</Eintrag>");
const QByteArray kEbenen("ebenen");
const QByteArray kVarianten("varianten");
const QByteArray kGebietPraefix("gebiet/");

QString Fehlertext(int zeile)
{
    return QCoreApplication::translate("Planstand", "Die Gebiete des Plans sind in Zeile %1 nicht lesbar.").arg(zeile);
}

// The number of a territory line: "<Gebiet><URL>..</URL>text;Nr;colour;X;Y</Gebiet>".
std::optional<int> GebietNr(const QByteArray& zeile)
{
    if (!zeile.endsWith("</Gebiet>"))
        return std::nullopt;
    // 9 is the length of "</Gebiet>". Four semicolons back from there sits the one before Nr: in
    // "..Nord;7;rot;10;20</Gebiet>" they are found before 20, 10, rot and 7, and the text up to
    // the next ';' is "7".
    const qsizetype ende = zeile.size() - 9;
    qsizetype pos = ende;
    for (int i = 0; i < 4; ++i) {
        pos = zeile.lastIndexOf(';', pos - 1);
        if (pos < 0)
            return std::nullopt;
    }
    const qsizetype nach = zeile.indexOf(';', pos + 1);
    bool ok = false;
    const int nr = zeile.mid(pos + 1, nach - pos - 1).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return nr;
}

// Parses "von;bis;gebiet;land" into the tables (later lines win, as in the reader).
bool EintragLesen(const QByteArray& inhalt, std::map<QByteArray, std::vector<int32_t>>& zuordnung)
{
    // For example "00000;09999;3;DE" sets codes 0..9999 of DE to territory 3. The country's table
    // is created all zero on first use, and an overlapping later line overwrites the codes it
    // covers.
    const QList<QByteArray> felder = inhalt.split(';');
    if (felder.size() != 4)
        return false;
    bool ok1 = false, ok2 = false, ok3 = false;
    const int von = felder[0].toInt(&ok1);
    const int bis = felder[1].toInt(&ok2);
    const int gebiet = felder[2].toInt(&ok3);
    if (!ok1 || !ok2 || !ok3 || felder[3].isEmpty() || von < 0 || von >= kPlanPLZ || bis < von || bis >= kPlanPLZ)
        return false;
    std::vector<int32_t>& tabelle = zuordnung[felder[3]];
    if (tabelle.empty())
        tabelle.assign(kPlanPLZ, 0);
    std::fill(tabelle.begin() + von, tabelle.begin() + bis + 1, gebiet);
    return true;
}

QByteArray Nummer5(int32_t n)
{
    // 42 gives "00042"; longer numbers are left as they are.
    return QByteArray::number(n).rightJustified(5, '0');
}

// The levels' block in entries of their own, so that two planners'
// edits of different units meet as edits of different entries:
// "ebene/<k>" (the level's name line), "einheit/<k>/<Nr>" (a unit),
// "zuordnung/<Gebiet>" (a territory's unit). False when the block holds
// anything else; it then stays one entry.
bool EbenenZerlegen(const QByteArray& block, std::map<QByteArray, QByteArray>& eintraege)
{
    // Collected locally first, so a false return leaves eintraege untouched and the caller can
    // keep the block as one entry.
    std::map<QByteArray, QByteArray> teile;
    const QList<QByteArray> zeilen = block.split('\n');
    // The counter starts at 1 and rises on each opening tag, so the first level gets the key
    // "ebene/2"; EbenenBlock only needs the keys to sort the same way.
    int ebene = 1;
    bool inEbene = false;
    for (QByteArray zeile : zeilen) {
        if (zeile.endsWith('\r'))
            zeile.chop(1);
        if (zeile.isEmpty() || zeile == "  <Ebenen>" || zeile == "  </Ebenen>")
            continue;
        if (zeile == "    <Ebene>" && !inEbene) {
            inEbene = true;
            ++ebene;
        } else if (zeile == "    </Ebene>" && inEbene) {
            inEbene = false;
        } else if (inEbene && zeile.startsWith("      <Name>") && zeile.endsWith("</Name>")) {
            teile["ebene/" + QByteArray::number(ebene)] = zeile;
        } else if (inEbene && zeile.startsWith("      <Einheit><Nr>") && zeile.endsWith("</Einheit>")) {
            bool ok = false;
            // 19 is the length of "      <Einheit><Nr>", so the unit number is the text up to
            // "</Nr>".
            const int nr = zeile.mid(19, zeile.indexOf("</Nr>") - 19).toInt(&ok);
            if (!ok)
                return false;
            teile["einheit/" + QByteArray::number(ebene) + '/' + QByteArray::number(nr)] = zeile;
        } else if (!inEbene && zeile.startsWith("    <Zuordnung>") && zeile.endsWith("</Zuordnung>")) {
            bool ok = false;
            // 15 is the length of "    <Zuordnung>"; the territory number is the first field, up
            // to the first ';'.
            const int gebiet = zeile.mid(15, zeile.indexOf(';') - 15).toInt(&ok);
            if (!ok)
                return false;
            teile["zuordnung/" + QByteArray::number(gebiet)] = zeile;
        } else {
            return false;
        }
    }
    // Every level keeps its place even without a name line.
    for (int k = 2; k <= ebene; ++k)
        teile.emplace("ebene/" + QByteArray::number(k), QByteArray());
    // These prefixes never clash with the "teil/", "gebiet/" and "varianten" keys already present,
    // so insert adds every entry.
    eintraege.insert(teile.begin(), teile.end());
    return true;
}

// The numbers in a key "a/1/2" after its first part.
std::vector<int> Schluesselzahlen(const QByteArray& schluessel)
{
    // "einheit/3/12" gives {3, 12}; a part that is not a number counts as 0.
    std::vector<int> zahlen;
    const QList<QByteArray> teile = schluessel.split('/');
    for (qsizetype i = 1; i < teile.size(); ++i)
        zahlen.push_back(teile[i].toInt());
    return zahlen;
}

// The levels' block from the entries of EbenenZerlegen.
QByteArray EbenenBlock(const std::map<QByteArray, QByteArray>& eintraege)
{
    // Grouping by the parsed numbers gives numeric order. The byte order of the keys would put
    // "ebene/10" before "ebene/2".
    std::map<int, std::map<int, const QByteArray*>> einheiten;
    std::map<int, const QByteArray*> namen;
    std::map<int, const QByteArray*> zuordnungen;
    for (const auto& [schluessel, zeile] : eintraege) {
        const std::vector<int> z = Schluesselzahlen(schluessel);
        if (schluessel.startsWith("ebene/") && z.size() == 1)
            namen[z[0]] = &zeile;
        else if (schluessel.startsWith("einheit/") && z.size() == 2)
            einheiten[z[0]][z[1]] = &zeile;
        else if (schluessel.startsWith("zuordnung/") && z.size() == 1)
            zuordnungen[z[0]] = &zeile;
    }
    // Without any "ebene/" entry no levels block is written.
    if (namen.empty())
        return {};
    QByteArray b("  <Ebenen>\r\n");
    for (const auto& [k, name] : namen) {
        b.append("    <Ebene>\r\n");
        // The empty placeholder from EbenenZerlegen still yields an <Ebene> pair, so a level
        // without a name line keeps its place.
        if (!name->isEmpty())
            b.append(*name).append(kZeilenende);
        for (const auto& [nr, zeile] : einheiten[k])
            b.append(*zeile).append(kZeilenende);
        b.append("    </Ebene>\r\n");
    }
    // The assignments follow all levels, in ascending territory number.
    for (const auto& [g, zeile] : zuordnungen)
        b.append(*zeile).append(kZeilenende);
    b.append("  </Ebenen>\r\n");
    return b;
}

} // namespace

std::optional<Planstand> Planstand::AusText(const DokumentTextteile& text, QString* fehler)
{
    Planstand stand;
    // Every other part is stored verbatim, even when empty, so Text always finds its key.
    for (int i = 0; i < kTextteile; ++i) {
        if (i != static_cast<int>(Textteil::Gebiete))
            stand.Eintraege.emplace(TeilSchluessel(i), text.Teile[static_cast<size_t>(i)]);
    }
    const QByteArray& gebiete = text.Teile[static_cast<size_t>(Textteil::Gebiete)];
    const QList<QByteArray> zeilen = gebiete.split('\n');
    // While a block is open, each line is copied with its CRLF restored until the closing tag, so
    // lines inside are not parsed.
    QByteArray* block = nullptr; // the levels or the variants while inside them
    QByteArray blockEnde;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        QByteArray zeile = zeilen[i];
        if (zeile.endsWith('\r'))
            zeile.chop(1);
        // Reports the 1-based number of the current line.
        const auto fehlschlag = [&] {
            if (fehler)
                *fehler = Fehlertext(static_cast<int>(i) + 1);
            return std::nullopt;
        };
        if (block) {
            block->append(zeile).append(kZeilenende);
            if (zeile == blockEnde)
                block = nullptr;
            continue;
        }
        // Blank lines outside blocks carry no content; Text writes its own blank lines.
        if (zeile.isEmpty())
            continue;
        if (zeile.startsWith(kGebietAnfang)) {
            const std::optional<int> nr = GebietNr(zeile);
            if (!nr)
                return fehlschlag();
            // A second line with the same number replaces the first.
            stand.Eintraege[kGebietPraefix + QByteArray::number(*nr)] = zeile;
        } else if (zeile.startsWith(kEintragAnfang) && zeile.endsWith(kEintragEnde)) {
            const QByteArray inhalt = zeile.mid(kEintragAnfang.size(),
                                                zeile.size() - kEintragAnfang.size() - kEintragEnde.size());
            if (!EintragLesen(inhalt, stand.Zuordnung))
                return fehlschlag();
        } else if (zeile == "  <Ebenen>" || zeile == "  <Varianten>") {
            const bool ebenen = zeile == "  <Ebenen>";
            // operator[] creates the entry; a second block of the same kind is appended to it.
            block = &stand.Eintraege[ebenen ? kEbenen : kVarianten];
            block->append(zeile).append(kZeilenende);
            blockEnde = ebenen ? QByteArray("  </Ebenen>") : QByteArray("  </Varianten>");
        } else {
            return fehlschlag();
        }
    }
    // A block that never closed is reported at the last line.
    if (block) {
        if (fehler)
            *fehler = Fehlertext(static_cast<int>(zeilen.size()));
        return std::nullopt;
    }
    // The block is removed before splitting. If splitting fails it is put back whole under
    // "ebenen", and Text then prefers it over EbenenBlock.
    if (const auto it = stand.Eintraege.find(kEbenen); it != stand.Eintraege.end()) {
        const QByteArray ebenen = it->second;
        stand.Eintraege.erase(it);
        if (!EbenenZerlegen(ebenen, stand.Eintraege))
            stand.Eintraege[kEbenen] = ebenen;
    }
    return stand;
}

DokumentTextteile Planstand::Text(const QStringList& laender) const
{
    DokumentTextteile text;
    for (int i = 0; i < kTextteile; ++i) {
        if (i == static_cast<int>(Textteil::Gebiete))
            continue;
        const auto it = Eintraege.find(TeilSchluessel(i));
        if (it != Eintraege.end())
            text.Teile[static_cast<size_t>(i)] = it->second;
    }
    QByteArray& g = text.Teile[static_cast<size_t>(Textteil::Gebiete)];
    std::vector<std::pair<int, const QByteArray*>> gebiete;
    // The "gebiet/" keys are contiguous in the sorted map, starting at lower_bound of the prefix.
    // They are sorted again numerically because byte order puts "gebiet/10" before "gebiet/2".
    for (auto it = Eintraege.lower_bound(kGebietPraefix); it != Eintraege.end() && it->first.startsWith(kGebietPraefix);
         ++it)
        gebiete.emplace_back(it->first.mid(kGebietPraefix.size()).toInt(), &it->second);
    std::sort(gebiete.begin(), gebiete.end());
    for (const auto& [nr, zeile] : gebiete)
        g.append(*zeile).append(kZeilenende);
    // Blank line between the territory lines and the assignment.
    g.append(kZeilenende);

    // Countries listed in laender that have a table come first in that order; the remaining tables
    // follow in map order.
    std::vector<QByteArray> reihenfolge;
    for (const QString& l : laender) {
        const QByteArray kurz = l.toLatin1();
        if (Zuordnung.count(kurz))
            reihenfolge.push_back(kurz);
    }
    for (const auto& [land, tabelle] : Zuordnung) {
        if (std::find(reihenfolge.begin(), reihenfolge.end(), land) == reihenfolge.end())
            reihenfolge.push_back(land);
    }
    for (const QByteArray& land : reihenfolge) {
        const std::vector<int32_t>& t = Zuordnung.at(land);
        int32_t plz = 0;
        // Each maximal run of equal codes becomes one line, and runs of 0 are skipped. If DE has
        // codes 5..9 set to 3 and all others 0, the only line is "
        // <Eintrag>00005;00009;3;DE</Eintrag>", so equal tables always give equal text.
        while (plz < kPlanPLZ) {
            int32_t ende = plz;
            while (ende + 1 < kPlanPLZ && t[static_cast<size_t>(ende + 1)] == t[static_cast<size_t>(plz)])
                ++ende;
            if (t[static_cast<size_t>(plz)] != 0) {
                g.append(kEintragAnfang)
                    .append(Nummer5(plz))
                    .append(';')
                    .append(Nummer5(ende))
                    .append(';')
                    .append(QByteArray::number(t[static_cast<size_t>(plz)]))
                    .append(';')
                    .append(land)
                    .append(kEintragEnde)
                    .append(kZeilenende);
            }
            plz = ende + 1;
        }
    }
    // The writer puts an empty line before the levels.
    if (const auto it = Eintraege.find(kEbenen); it != Eintraege.end())
        g.append(kZeilenende).append(it->second);
    else if (const QByteArray ebenen = EbenenBlock(Eintraege); !ebenen.isEmpty())
        g.append(kZeilenende).append(ebenen);
    // The variants block is appended verbatim after a blank line.
    if (const auto it = Eintraege.find(kVarianten); it != Eintraege.end())
        g.append(kZeilenende).append(it->second);
    g.append(kZeilenende);
    return text;
}

int32_t Planstand::Gebiet(const QByteArray& land, int32_t plz) const
{
    const auto it = Zuordnung.find(land);
    // An unknown country or an out-of-range code gives 0, the same as no territory.
    if (it == Zuordnung.end() || plz < 0 || plz >= kPlanPLZ)
        return 0;
    return it->second[static_cast<size_t>(plz)];
}

std::vector<int> Planaenderung::Gebiete() const
{
    // The set removes duplicates and sorts ascending. Entries under other keys are ignored, and 0
    // is left out because it means no territory.
    std::set<int> nrn;
    for (const Eintrag& e : Eintraege) {
        if (e.Schluessel.startsWith(kGebietPraefix))
            nrn.insert(e.Schluessel.mid(kGebietPraefix.size()).toInt());
    }
    for (const Lauf& l : Laeufe) {
        if (l.Alt != 0)
            nrn.insert(l.Alt);
        if (l.Neu != 0)
            nrn.insert(l.Neu);
    }
    return {nrn.begin(), nrn.end()};
}

Planaenderung Planaenderung::Umgekehrt() const
{
    // Alt and Neu are swapped in every entry and run, so applying the result forwards equals
    // applying the original with rueckwaerts.
    Planaenderung r;
    for (const Eintrag& e : Eintraege)
        r.Eintraege.push_back({e.Schluessel, e.Neu, e.Alt});
    for (const Lauf& l : Laeufe)
        r.Laeufe.push_back({l.Land, l.Von, l.Bis, l.Neu, l.Alt});
    return r;
}

namespace {
constexpr quint32 kKennung = 0x4D504131; // "MPA1"

void Schreiben(QDataStream& s, const std::optional<QByteArray>& wert)
{
    // A one-byte presence flag, followed by the bytes only when a value exists.
    s << static_cast<quint8>(wert.has_value());
    if (wert)
        s << *wert;
}

bool Lesen(QDataStream& s, std::optional<QByteArray>& wert)
{
    quint8 da = 0;
    s >> da;
    // A flag other than 0 or 1 means the data is damaged.
    if (da > 1)
        return false;
    if (da) {
        QByteArray b;
        s >> b;
        wert = std::move(b);
    } else {
        wert.reset();
    }
    // False when the stream ran short while reading the bytes.
    return s.status() == QDataStream::Ok;
}
} // namespace

QByteArray Planaenderung::Kodieren() const
{
    QByteArray daten;
    QDataStream s(&daten, QIODevice::WriteOnly);
    // A fixed stream version keeps writer and reader on the same encoding of byte arrays and
    // integers.
    s.setVersion(QDataStream::Qt_6_4);
    s << kKennung << static_cast<quint32>(Eintraege.size());
    for (const Eintrag& e : Eintraege) {
        s << e.Schluessel;
        Schreiben(s, e.Alt);
        Schreiben(s, e.Neu);
    }
    s << static_cast<quint32>(Laeufe.size());
    for (const Lauf& l : Laeufe)
        s << l.Land << l.Von << l.Bis << l.Alt << l.Neu;
    return daten;
}

std::optional<Planaenderung> Planaenderung::Dekodieren(const QByteArray& daten)
{
    QDataStream s(daten);
    s.setVersion(QDataStream::Qt_6_4);
    quint32 kennung = 0, anzahl = 0;
    s >> kennung >> anzahl;
    // Every entry takes at least 6 bytes, every run 21: a count beyond the
    // data is damage, not a reason to reserve memory.
    if (s.status() != QDataStream::Ok || kennung != kKennung || anzahl > static_cast<quint32>(daten.size()) / 6)
        return std::nullopt;
    Planaenderung a;
    a.Eintraege.resize(anzahl);
    for (Eintrag& e : a.Eintraege) {
        s >> e.Schluessel;
        if (!Lesen(s, e.Alt) || !Lesen(s, e.Neu))
            return std::nullopt;
    }
    s >> anzahl;
    // The bound is 21 bytes per run, as noted above.
    if (s.status() != QDataStream::Ok || anzahl > static_cast<quint32>(daten.size()) / 21)
        return std::nullopt;
    a.Laeufe.resize(anzahl);
    for (Lauf& l : a.Laeufe) {
        s >> l.Land >> l.Von >> l.Bis >> l.Alt >> l.Neu;
        // Because runs must lie within 0..kPlanPLZ-1, PlanAnwenden's fill stays inside the table.
        if (s.status() != QDataStream::Ok || l.Land.isEmpty() || l.Von < 0 || l.Bis < l.Von || l.Bis >= kPlanPLZ)
            return std::nullopt;
    }
    // Trailing bytes after the last run also count as damage.
    if (!s.atEnd())
        return std::nullopt;
    return a;
}

Planaenderung PlanUnterschied(const Planstand& alt, const Planstand& neu)
{
    Planaenderung a;
    // Both maps are sorted by key, so one merged pass suffices. A key only in alt becomes a
    // removal, a key only in neu an addition, and a key in both a change when its texts differ.
    auto ia = alt.Eintraege.begin();
    auto in = neu.Eintraege.begin();
    while (ia != alt.Eintraege.end() || in != neu.Eintraege.end()) {
        if (in == neu.Eintraege.end() || (ia != alt.Eintraege.end() && ia->first < in->first)) {
            a.Eintraege.push_back({ia->first, ia->second, std::nullopt});
            ++ia;
        } else if (ia == alt.Eintraege.end() || in->first < ia->first) {
            a.Eintraege.push_back({in->first, std::nullopt, in->second});
            ++in;
        } else {
            if (ia->second != in->second)
                a.Eintraege.push_back({ia->first, ia->second, in->second});
            ++ia;
            ++in;
        }
    }
    std::set<QByteArray> laender;
    for (const auto& [land, t] : alt.Zuordnung)
        laender.insert(land);
    for (const auto& [land, t] : neu.Zuordnung)
        laender.insert(land);
    // A country missing on one side is compared as an all-zero table, so a new country yields runs
    // with Alt 0.
    const std::vector<int32_t> leer(kPlanPLZ, 0);
    for (const QByteArray& land : laender) {
        const auto ta = alt.Zuordnung.find(land);
        const auto tn = neu.Zuordnung.find(land);
        const std::vector<int32_t>& va = ta == alt.Zuordnung.end() ? leer : ta->second;
        const std::vector<int32_t>& vn = tn == neu.Zuordnung.end() ? leer : tn->second;
        if (va == vn)
            continue;
        int32_t plz = 0;
        while (plz < kPlanPLZ) {
            const auto p = static_cast<size_t>(plz);
            if (va[p] == vn[p]) {
                ++plz;
                continue;
            }
            // A run grows while both sides keep their values. With alt codes 5..9 = 3 and new 5..7
            // = 4, 8..9 = 3, code 5 starts a run that stops before 8, giving {5, 7, 3, 4}; codes 8
            // and 9 are equal and skipped.
            int32_t ende = plz;
            while (ende + 1 < kPlanPLZ && va[static_cast<size_t>(ende + 1)] == va[p]
                   && vn[static_cast<size_t>(ende + 1)] == vn[p])
                ++ende;
            a.Laeufe.push_back({land, plz, ende, va[p], vn[p]});
            plz = ende + 1;
        }
    }
    return a;
}

void PlanAnwenden(Planstand& stand, const Planaenderung& aenderung, bool rueckwaerts)
{
    // A missing value on the chosen side erases the key; otherwise the entry is set, whatever it
    // held before.
    for (const Planaenderung::Eintrag& e : aenderung.Eintraege) {
        const std::optional<QByteArray>& wert = rueckwaerts ? e.Alt : e.Neu;
        if (wert)
            stand.Eintraege[e.Schluessel] = *wert;
        else
            stand.Eintraege.erase(e.Schluessel);
    }
    for (const Planaenderung::Lauf& l : aenderung.Laeufe) {
        std::vector<int32_t>& t = stand.Zuordnung[l.Land];
        if (t.empty())
            t.assign(kPlanPLZ, 0);
        // Every code of the run gets the one chosen value, whatever the state held there; a
        // missing country table is created all zero first.
        std::fill(t.begin() + l.Von, t.begin() + l.Bis + 1, rueckwaerts ? l.Alt : l.Neu);
    }
}

QString PlanGebietName(const Planstand& stand, int nr)
{
    const auto it = stand.Eintraege.find(kGebietPraefix + QByteArray::number(nr));
    if (it == stand.Eintraege.end())
        return {};
    // Empty when there is no such territory or its line does not parse.
    const std::optional<Plangebiet> g = PlangebietLesen(it->second);
    return g ? g->Name : QString();
}
