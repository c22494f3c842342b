// Values per postal code from text files and spreadsheets.

#include "core/Meldungen.h"
#include "document/Modellzugang.h"
#include "map/clsKartenDef.h"
#include "document/Programmumgebung.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "import/Bytefelder.h"
#include "import/Feldregeln.h"
#include "import/Import.h"
#include "import/Importquelle.h"
#include "import/Importtexte.h"
#include "map/Grundkarte.h"
#include "territories/clsGebiete.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Rows between two progress reports of the value readers.
constexpr int kStatusZeilen = 1000;

// Asks the processor to fetch the memory of a table entry that is needed
// soon (a hint; nothing happens where the compiler has no such request).
// Always inlined, as are its callers: g++ drops the call of a function
// whose only effect is such a hint.
Q_ALWAYS_INLINE void Vorholen(const void* adresse)
{
#if defined(__GNUC__)
    __builtin_prefetch(adresse);
#else
    Q_UNUSED(adresse);
#endif
}

// Country numbers of the country codes in front of postal codes, asked once
// per code from the territories' own rule.
class Laendercodes
{
public:
    explicit Laendercodes(const clsGebiete& gebiete)
        : m_gebiete(gebiete)
    {
        QString plz;
        m_gebiete.BildePLZ(QStringLiteral("1"), plz, m_ohne);
        m_letztesLand = m_ohne;
    }

    Q_ALWAYS_INLINE int Land(uint32_t code)
    {
        // Files mostly hold one country, or long runs of one.
        if (code == m_letzterCode)
            return m_letztesLand;
        int land = m_ohne;
        if (code != 0) {
            const auto bekannt = std::find_if(m_bekannt.begin(), m_bekannt.end(),
                                              [code](const std::pair<uint32_t, int>& b) { return b.first == code; });
            land = bekannt != m_bekannt.end() ? bekannt->second : Fragen(code);
        }
        m_letzterCode = code;
        m_letztesLand = land;
        return land;
    }

private:
    // A code met for the first time.
    Q_NEVER_INLINE int Fragen(uint32_t code)
    {
        QString text;
        for (int shift = 24; shift >= 0; shift -= 8) {
            const auto b = static_cast<char>((code >> shift) & 0xFF);
            if (b != 0)
                text += QLatin1Char(b);
        }
        QString plz;
        int land = 0;
        m_gebiete.BildePLZ(text + QStringLiteral("-1"), plz, land);
        m_bekannt.emplace_back(code, land);
        return land;
    }

    const clsGebiete& m_gebiete;
    int m_ohne = 0;
    uint32_t m_letzterCode = 0; // 0: no country code, the default country
    int m_letztesLand = 0;
    std::vector<std::pair<uint32_t, int>> m_bekannt;
};

// ASCII text as bytes in a small buffer; false for longer text or other characters.
bool AlsBytes(const QString& text, char* puffer, size_t groesse, std::string_view& bytes)
{
    if (static_cast<size_t>(text.size()) > groesse)
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c >= 0x80)
            return false;
        puffer[i] = static_cast<char>(c);
    }
    bytes = std::string_view(puffer, static_cast<size_t>(text.size()));
    return true;
}

// What the value field of a row held.
enum class Wertart : uint8_t {
    Ohne,     // no value column, or the line ends before it: the row counts 1
    Leer,     // an empty field: 0
    Zahl,     // a number
    KeineZahl // anything else: 0, and reported
};

// The value of a value field by the rules on text.
Wertart WertLesen(const QString& feld, double& wert)
{
    double w = 0;
    if (ImportWert(feld, w)) {
        wert = w;
        return Wertart::Zahl;
    }
    wert = 0;
    return feld.trimmed().isEmpty() ? Wertart::Leer : Wertart::KeineZahl;
}

// The rows of one source, summed per postal code in the order the codes
// first appear, so that taking them over gives the list of codes the same
// order as adding row by row. A flat table by country and number tells
// where the rows of a code go; the autocorrection runs once per unknown
// code, from a table of the neighbours of every number of its country.
class DatenSammler
{
public:
    // schnell: fields in the common forms are read by the byte rules (the
    // same result, without building strings). trenn: the separator of a
    // text source, null for a worksheet.
    DatenSammler(clsDokument& dok, const Importauftrag& auftrag, QChar trenn, bool schnell = true)
        : m_dok(dok)
        , m_plzAusGebiet(auftrag.PLZAusGebiet)
        , m_korrektur(auftrag.Korrektur)
        , m_laendercodes(dok.Gebiete())
        , m_schnell(schnell && !auftrag.PLZAusGebiet)
        , m_karte(dok.App().Grundkarte())
        , m_spPLZ(auftrag.Spalten[0])
        , m_spWert(auftrag.Spalten[1])
        , m_trenn(trenn)
        , m_laender(dok.Laenderzahl())
        , m_platz(static_cast<size_t>(m_laender + 1) * clsDaten::kPLZSpalten, 0)
        , m_ziele(static_cast<size_t>(m_laender + 1))
        , m_kurznamen(static_cast<size_t>(m_laender + 1))
    {
    }

    bool PLZAusGebiet() const { return m_plzAusGebiet; }
    int SpaltePLZ() const { return m_spPLZ; }
    int SpalteWert() const { return m_spWert; }

    // The heading line: it counts as a line of the source, and names the value column.
    void Kopf(const QStringList& felder)
    {
        m_kopf = 1;
        m_wertName = ImportOhneAnfuehrungszeichen(ImportFeld(felder, m_spWert).trimmed());
    }

    // Value fields that held a number.
    int Zahlen() const { return m_zahlen; }

    // The value column as the user knows it: its heading and number.
    QString WertSpalte() const
    {
        const QString nummer = QCoreApplication::translate("Import", "Spalte %1").arg(m_spWert);
        return m_wertName.isEmpty() ? nummer : QStringLiteral("\"%1\" (%2)").arg(m_wertName, nummer);
    }

    // One row cut into fields (the rules on text).
    void Zeile(const QStringList& felder)
    {
        if (m_schnell && SchnellZeile(felder))
            return;
        const clsGebiete& gebiete = m_dok.Gebiete();
        const QString eingabe = ImportFeld(felder, m_spPLZ);
        QString plz;
        int land = 0;
        if (m_plzAusGebiet)
            gebiete.PLZAusGebiet(eingabe, plz, land);
        else
            gebiete.BildePLZ(eingabe, plz, land);
        const int32_t nr = PLZNummerAusText(plz);

        // Without a value column, or when the line ends before it, the row counts 1.
        double wert = 1;
        Wertart art = Wertart::Ohne;
        if (m_spWert > 0 && m_spWert <= felder.size())
            art = WertLesen(felder[m_spWert - 1], wert);
        Aufnehmen(land, nr, wert, art, [&] { return Zeilentext(felder); });
    }

    // One row by country, PLZ number and value; text() gives the line for
    // the report, asked only when the report keeps the row.
    template <class Text>
    void Aufnehmen(int land, int32_t nr, double wert, Wertart art, const Text& text)
    {
        ++Ergebnis.Zeilen;
        const int zeile = Ergebnis.Zeilen + m_kopf;
        if (art == Wertart::Zahl)
            ++m_zahlen;
        else if (art == Wertart::KeineZahl)
            Ergebnis.Bericht.Melden(Importabweisung::KeineZahl, zeile, text);
        if (nr < 1 || nr >= clsDaten::kPLZSpalten || land < 1 || land > m_laender) {
            ++Ergebnis.Uebersprungen;
            const QString t = text();
            if (ImportOhneInhalt(t, m_trenn))
                ++Ergebnis.Bericht.Leerzeilen;
            else
                Ergebnis.Bericht.Melden(Importabweisung::KeinePLZ, zeile, t);
            return;
        }
        const size_t schluessel = static_cast<size_t>(land) * clsDaten::kPLZSpalten + static_cast<size_t>(nr);
        uint32_t platz = m_platz[schluessel];
        if (platz == 0)
            platz = Einordnen(land, nr, schluessel);
        Summe& s = m_summen[(platz & kSumme) - 1];
        if (platz & kOhneFlaeche)
            Ergebnis.Bericht.Melden(Importabweisung::NichtAufKarte, zeile, text);
        if (platz & kKorrigiert) {
            // Moved by the correction: the code it moves to is on the map and
            // thus never moved itself.
            ++Ergebnis.Korrigiert;
            Ergebnis.Bericht.Melden(Importabweisung::Korrigiert, zeile, [&] {
                return text() + QStringLiteral(" → ")
                       + PLZMitLand(land, static_cast<int32_t>(s.schluessel % clsDaten::kPLZSpalten));
            });
        }
        s.wert += wert;
        s.anzahl += 1;
        ++Ergebnis.Uebernommen;
    }

    // For rows read in batches: the entry of the code in the table of
    // places, and then (once every row of the batch asked for that) its
    // sum or where it goes, fetched ahead of the rows.
    Q_ALWAYS_INLINE void PlatzVorholen(int land, int32_t nr) const
    {
        if (nr >= 1 && nr < clsDaten::kPLZSpalten && land >= 1 && land <= m_laender)
            Vorholen(&m_platz[static_cast<size_t>(land) * clsDaten::kPLZSpalten + static_cast<size_t>(nr)]);
    }
    Q_ALWAYS_INLINE void SummeVorholen(int land, int32_t nr) const
    {
        if (nr < 1 || nr >= clsDaten::kPLZSpalten || land < 1 || land > m_laender)
            return;
        const uint32_t platz = m_platz[static_cast<size_t>(land) * clsDaten::kPLZSpalten + static_cast<size_t>(nr)];
        const std::vector<int32_t>& ziele = m_ziele[static_cast<size_t>(land)];
        if (platz != 0)
            Vorholen(&m_summen[(platz & kSumme) - 1]);
        else if (!ziele.empty())
            Vorholen(&ziele[static_cast<size_t>(nr)]);
    }

    void Uebernehmen(bool ersetzen)
    {
        clsDaten& daten = Modellzugang(m_dok).Daten();
        clsGebiete& gebiete = Modellzugang(m_dok).Gebiete();
        if (ersetzen)
            daten.Clear(&gebiete);
        for (const Summe& s : m_summen) {
            const auto land = static_cast<int>(s.schluessel / clsDaten::kPLZSpalten);
            const auto plz = static_cast<int32_t>(s.schluessel % clsDaten::kPLZSpalten);
            const Datenzelle z = daten.Zelle(land, plz);
            daten.SetzeZelle(land, plz, z.Wert + s.wert, z.Anzahl + s.anzahl);
            // Codes off the map go to the no-territory entry.
            clsGebiet* g = gebiete.ItemNr(gebiete.Gebgruppe(plz, land));
            g->SetAnzahl(g->Anzahl() + s.anzahl);
            g->SetWert(g->Wert() + s.wert);
        }
    }

    ImportErgebnis Ergebnis;

private:
    // The row when its postal code and value are in the forms the byte
    // rules take; false (nothing done) otherwise.
    bool SchnellZeile(const QStringList& felder)
    {
        char puffer[64];
        std::string_view plzFeld;
        uint32_t code = 0;
        int32_t nr = 0;
        if (m_spPLZ < 1 || m_spPLZ > felder.size() || !AlsBytes(felder[m_spPLZ - 1], puffer, sizeof puffer, plzFeld)
            || !BytePLZ(ByteTrimmen(plzFeld), code, nr))
            return false;
        double wert = 1;
        Wertart art = Wertart::Ohne;
        if (m_spWert > 0 && m_spWert <= felder.size()) {
            std::string_view wertFeld;
            const QString& text = felder[m_spWert - 1];
            if (AlsBytes(text, puffer, sizeof puffer, wertFeld) && ByteWert(ByteTrimmen(wertFeld), wert))
                art = ByteTrimmen(wertFeld).empty() ? Wertart::Leer : Wertart::Zahl;
            else
                art = WertLesen(text, wert);
        }
        Aufnehmen(m_laendercodes.Land(code), nr, wert, art, [&] { return Zeilentext(felder); });
        return true;
    }

    // The first row of a code: where its rows go (its own sum, or that of
    // the code the correction moves it to) and what the report says of it.
    uint32_t Einordnen(int land, int32_t nr, size_t schluessel)
    {
        const int32_t eintrag = Ziele(land)[static_cast<size_t>(nr)];
        const int32_t ziel = eintrag & kZielNummer;
        uint32_t platz = 0;
        if (ziel == nr) {
            platz = NeueSumme(schluessel);
        } else {
            const size_t zielSchluessel = static_cast<size_t>(land) * clsDaten::kPLZSpalten + static_cast<size_t>(ziel);
            uint32_t& zielPlatz = m_platz[zielSchluessel];
            if (zielPlatz == 0)
                zielPlatz = NeueSumme(zielSchluessel);
            platz = (zielPlatz & kSumme) | kKorrigiert;
        }
        if (eintrag & kZielOhneFlaeche)
            platz |= kOhneFlaeche;
        m_platz[schluessel] = platz;
        return platz;
    }

    // Where every number of a country goes: itself, or with the correction
    // a number without area to its neighbour (when there is one); marked
    // when that has no area on the map. Made at the country's first row, in
    // one pass, so that a new code costs one look into it.
    const std::vector<int32_t>& Ziele(int land)
    {
        std::vector<int32_t>& ziele = m_ziele[static_cast<size_t>(land)];
        if (!ziele.empty())
            return ziele;
        std::vector<int32_t> nachbarn;
        if (m_korrektur)
            nachbarn = clsDaten::NachbarPLZNummern(m_karte, land);
        ziele.resize(static_cast<size_t>(clsDaten::kPLZSpalten));
        for (int32_t nr = 0; nr < clsDaten::kPLZSpalten; ++nr) {
            int32_t ziel = nr;
            if (m_korrektur && m_karte.PLZIndex(land, nr) == 0 && nachbarn[static_cast<size_t>(nr)] >= 1)
                ziel = nachbarn[static_cast<size_t>(nr)];
            ziele[static_cast<size_t>(nr)] = ziel | (m_karte.PLZIndex(land, ziel) == 0 ? kZielOhneFlaeche : 0);
        }
        return ziele;
    }

    uint32_t NeueSumme(size_t schluessel)
    {
        m_summen.push_back({0, 0, static_cast<uint32_t>(schluessel)});
        return static_cast<uint32_t>(m_summen.size());
    }

    // A row for the report.
    QString Zeilentext(const QStringList& felder) const
    {
        return ImportZeilentext(felder, m_trenn, {m_spPLZ, m_spWert});
    }

    QString PLZMitLand(int land, int32_t nr)
    {
        QString& kurz = m_kurznamen[static_cast<size_t>(land)];
        if (kurz.isNull())
            kurz = m_dok.App().KartenDef().Kurzname(land) + QLatin1Char('-');
        // Five digits with leading zeros (nr is 0..99999).
        char16_t ziffern[5];
        for (int i = 4; i >= 0; --i, nr /= 10)
            ziffern[i] = static_cast<char16_t>(u'0' + nr % 10);
        QString text = kurz;
        text.append(reinterpret_cast<const QChar*>(ziffern), 5);
        return text;
    }

    // Per code with rows, in the order the codes first appear: the sum of
    // its rows and of the rows moved to it.
    struct Summe
    {
        double wert = 0;
        int32_t anzahl = 0;
        uint32_t schluessel = 0; // country · 100000 + number
    };
    // Where the rows of a code go: 0 before its first row, else the
    // position of its sum + 1 with the marks of what the report says.
    static constexpr uint32_t kSumme = 0x3FFFFFFF;
    static constexpr uint32_t kKorrigiert = 0x40000000;  // moved to a neighbour by the correction
    static constexpr uint32_t kOhneFlaeche = 0x80000000; // where it goes has no area on the map
    // An entry of Ziele: the number a code goes to, and the mark.
    static constexpr int32_t kZielNummer = 0x3FFFFFFF;
    static constexpr int32_t kZielOhneFlaeche = 0x40000000;

    clsDokument& m_dok;
    bool m_plzAusGebiet;
    bool m_korrektur;
    Laendercodes m_laendercodes;
    bool m_schnell;
    const clsGrundkarte& m_karte;
    int m_spPLZ;
    int m_spWert;
    QChar m_trenn;
    int m_kopf = 0;
    int m_zahlen = 0;
    QString m_wertName;
    int m_laender;
    std::vector<uint32_t> m_platz;             // per country and number
    std::vector<Summe> m_summen;               // in the order the codes first appear
    std::vector<std::vector<int32_t>> m_ziele; // per country, made at its first row
    std::vector<QString> m_kurznamen;          // per country, "D-", made for the report
};

// The first byte from p on that is the separator, CR or LF; ende when
// there is none. Sixteen bytes at a time where the processor has the
// instructions for it.
Q_ALWAYS_INLINE const char* FeldEnde(const char* p, const char* const ende, char trenn)
{
#if defined(__SSE2__)
    const __m128i t = _mm_set1_epi8(trenn);
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    while (ende - p >= 16) {
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i treffer = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(b, t), _mm_cmpeq_epi8(b, cr)),
                                             _mm_cmpeq_epi8(b, lf));
        const auto maske = static_cast<unsigned>(_mm_movemask_epi8(treffer));
        if (maske != 0)
            return p + std::countr_zero(maske);
        p += 16;
    }
#endif
    while (p < ende && *p != trenn && *p != '\r' && *p != '\n')
        ++p;
    return p;
}

// The fast pass over a Windows-1252 or UTF-8 text without double quotes:
// lines are cut in place, the postal code and value fields are read from
// the bytes, and only lines in other forms are decoded and cut into fields
// as text. Gives the same rows as the reader of records. False (nothing
// read) when the text does not qualify.
//
// The table entries of a row are fetched ahead while the next lines are
// cut, and the rows are taken a few lines later in their order: the
// lookups of many rows overlap instead of waiting one after another.
bool SchnellLesen(const clsDokument& dok, const Textleser& leser, QChar trennzeichen, bool ueberschrift,
                  DatenSammler& sammler, Importstatus& status)
{
    if (!leser.Bytezugriff() || trennzeichen.unicode() >= 0x80 || trennzeichen == u'\r' || trennzeichen == u'\n'
        || trennzeichen == u'"')
        return false;
    const std::string_view daten = leser.Bytes();
    if (std::memchr(daten.data(), '"', daten.size()))
        return false;

    const char trenn = static_cast<char>(trennzeichen.unicode());
    const int spPLZ = sammler.SpaltePLZ();
    const int spWert = sammler.SpalteWert();
    const int letzte = std::max(spPLZ, spWert);
    Laendercodes laender(dok.Gebiete());
    const char* p = daten.data();
    const char* const ende = p + daten.size();
    status.Gesamt(static_cast<qint64>(daten.size()));
    bool kopf = ueberschrift;
    QStringList felder;
    int bisStatus = kStatusZeilen;

    // A line as cut: with the byte rules (einfach) its country, number and
    // value; otherwise it goes to the rules on text.
    struct Gelesen
    {
        std::string_view zeile;
        qint64 weiter = 0; // where the next line begins
        bool einfach = false;
        int land = 0;
        int32_t plz = 0;
        double wert = 1;
        Wertart art = Wertart::Ohne;
    };
    // Three steps a few lines apart: a line is cut and the table entry of
    // its code fetched ahead; eight lines later its sum (or where it goes)
    // is fetched ahead; another eight lines later the row is taken.
    constexpr size_t kRing = 64;
    constexpr size_t kAbstand = 16;
    std::array<Gelesen, kRing> ring;
    size_t geschnitten = 0;
    size_t vorgeholt = 0;
    size_t genommen = 0;
    auto vorholen = [&] {
        const Gelesen& g = ring[vorgeholt++ % kRing];
        if (g.einfach)
            sammler.SummeVorholen(g.land, g.plz);
    };
    // False when the user cancelled.
    auto nehmen = [&] {
        const Gelesen& g = ring[genommen++ % kRing];
        if (g.einfach) {
            sammler.Aufnehmen(g.land, g.plz, g.wert, g.art, [&] { return leser.Dekodieren(g.zeile); });
        } else {
            felder = FelderTeilen(leser.Dekodieren(g.zeile), trennzeichen);
            sammler.Zeile(felder);
        }
        // Every line read is one row more: the status every kStatusZeilen rows.
        if (--bisStatus == 0) {
            bisStatus = kStatusZeilen;
            status.Zeile(sammler.Ergebnis.Zeilen, g.weiter);
            return !status.Abgebrochen();
        }
        return true;
    };
    while (p < ende) {
        // The two fields, found in one walk over the line: every separator
        // ends a field, up to the last field wanted.
        const char* const anfang = p;
        std::string_view plzFeld;
        std::string_view wertFeld;
        bool hatWert = false;
        int nr = 1;
        const char* feld = p;
        while (true) {
            p = FeldEnde(p, ende, trenn);
            const std::string_view f(feld, static_cast<size_t>(p - feld));
            if (nr == spPLZ)
                plzFeld = f;
            if (nr == spWert) {
                wertFeld = f;
                hatWert = true;
            }
            if (p == ende || *p != trenn)
                break;
            if (nr == letzte) {
                // The rest of the line: separators no longer count.
                while (p < ende && *p != '\r' && *p != '\n')
                    p = FeldEnde(p + 1, ende, trenn);
                break;
            }
            ++nr;
            feld = ++p;
        }
        // The line ends at LF or at CR; CR LF counts as one end.
        const std::string_view zeile(anfang, static_cast<size_t>(p - anfang));
        if (p < ende)
            p += (*p == '\r' && p + 1 < ende && p[1] == '\n') ? 2 : 1;
        if (kopf) {
            kopf = false;
            sammler.Kopf(FelderTeilen(leser.Dekodieren(zeile), trennzeichen));
            continue;
        }

        Gelesen& g = ring[geschnitten++ % kRing];
        g.zeile = zeile;
        g.weiter = p - daten.data();
        uint32_t code = 0;
        // Both byte rules take nothing but ASCII letters, digits and marks:
        // other bytes (umlauts, no-break spaces) go to the rules on text.
        g.einfach = BytePLZ(ByteTrimmen(plzFeld), code, g.plz);
        if (g.einfach) {
            g.wert = 1;
            g.art = Wertart::Ohne;
            if (spWert > 0 && hatWert) {
                wertFeld = ByteTrimmen(wertFeld);
                if (ByteWert(wertFeld, g.wert))
                    g.art = wertFeld.empty() ? Wertart::Leer : Wertart::Zahl;
                else
                    g.art = WertLesen(leser.Dekodieren(wertFeld).trimmed(), g.wert);
            }
            g.land = laender.Land(code);
            sammler.PlatzVorholen(g.land, g.plz);
        }
        if (geschnitten - vorgeholt > kAbstand)
            vorholen();
        if (geschnitten - genommen > 2 * kAbstand && !nehmen())
            return true;
    }
    while (vorgeholt < geschnitten)
        vorholen();
    while (genommen < geschnitten) {
        if (!nehmen())
            return true;
    }
    return true;
}

QString DatenFolgeText()
{
    return QCoreApplication::translate("Import", "Die Daten konnten nicht eingelesen werden.");
}

// After reading: a source without data or without any usable postal code
// is an error, not an empty import.
bool Pruefen(const DatenSammler& sammler, const QString& datei, QString& fehler)
{
    if (sammler.Ergebnis.Zeilen == 0) {
        fehler = QCoreApplication::translate("Import", "Die Datei \"%1\" enthält keine Daten.").arg(ImportPfad(datei));
        return false;
    }
    if (sammler.Ergebnis.Uebernommen == 0) {
        fehler = sammler.PLZAusGebiet()
                     ? QCoreApplication::translate(
                           "Import", "In der Datei \"%1\" wurde kein Name eines vorhandenen PLZ-Bereichs gefunden.")
                           .arg(ImportPfad(datei))
                     : QCoreApplication::translate("Import",
                                                   "In der Datei \"%1\" wurde keine gültige Postleitzahl gefunden.")
                           .arg(ImportPfad(datei));
        fehler += QStringLiteral("\r\n")
                  + QCoreApplication::translate("Import",
                                                "Bitte überprüfen Sie das Trennzeichen und die gewählten Spalten.");
        return false;
    }
    // A value column without a single number is the wrong column (or a form
    // of numbers not understood): summing zeros would hide that.
    if (sammler.SpalteWert() > 0 && sammler.Zahlen() == 0) {
        fehler = QCoreApplication::translate("Import",
                                             "In der Wertespalte %1 der Datei \"%2\" steht in keiner Zeile eine Zahl.")
                     .arg(sammler.WertSpalte(), ImportPfad(datei))
                 + QStringLiteral("\r\n")
                 + QCoreApplication::translate("Import", "Bitte überprüfen Sie die gewählte Wertespalte.");
        return false;
    }
    return true;
}

// Reads every row of a text file or worksheet into the collector; false
// (with the message shown) when nothing usable came of it.
bool ZeilenLesen(clsDokument& dok, const Importauftrag& a, Importquelle& quelle, DatenSammler& sammler,
                 Importstatus& status, Meldungen& meldungen)
{
    if (a.PLZAusGebiet)
        Modellzugang(dok).Gebiete().GebieteIndexErstellen();
    QStringList felder;
    if (a.Ueberschriften && quelle.Zeile(felder))
        sammler.Kopf(felder);
    while (quelle.Zeile(felder)) {
        sammler.Zeile(felder);
        status.Zeile(sammler.Ergebnis.Zeilen);
        // Cancelled: nothing is taken over.
        if (status.Abgebrochen())
            return false;
    }
    QString fehler;
    if (!Pruefen(sammler, a.Dateiname, fehler)) {
        ImportFehlerMelden(meldungen, fehler, DatenFolgeText());
        return false;
    }
    return true;
}

// Read: the values go in, the data set's link becomes `verknuepfung`, and
// the edit is reported.
void Abschliessen(clsDokument& dok, DatenSammler& sammler, const Importauftrag& a, const Importauftrag& verknuepfung,
                  Meldungen& meldungen)
{
    DatenverknuepfungSetzen(dok, verknuepfung);
    sammler.Uebernehmen(a.Ersetzen);
    Modellzugang(dok).ColorIndexNeu();
    dok.Bearbeitet(QCoreApplication::translate("Import", "PLZ-Daten einlesen"));
    sammler.Ergebnis.Erfolg = true;
    ImportBerichtMelden(meldungen, sammler.Ergebnis, QStringLiteral("Daten"), a.Dateiname);
}

ImportErgebnis KeineSpalte(Meldungen& meldungen)
{
    ImportFehlerMelden(meldungen,
                       QCoreApplication::translate("Import", "Es ist keine Spalte für die Postleitzahlen festgelegt."),
                       DatenFolgeText());
    return {};
}

ImportErgebnis TextEinlesen(clsDokument& dok, const Importauftrag& a, const Importauftrag& verknuepfung,
                            Meldungen& meldungen, bool schnell)
{
    Importstatus status(dok.App(), a.Fortschritt, QCoreApplication::translate("Import", "Daten übertragen..."),
                        kStatusZeilen);
    if (a.Spalten[0] < 1)
        return KeineSpalte(meldungen);
    Textleser leser;
    QString fehler;
    if (!TextquelleOeffnen(leser, a.Dateiname, fehler)) {
        ImportFehlerMelden(meldungen, fehler, DatenFolgeText());
        return {};
    }
    const QChar trenn = TrennzeichenAus(a.Trennzeichen);
    DatenSammler sammler(dok, a, trenn, schnell);
    if (!(schnell && !a.PLZAusGebiet && SchnellLesen(dok, leser, trenn, a.Ueberschriften, sammler, status))) {
        TextImportquelle quelle(leser, trenn);
        if (!ZeilenLesen(dok, a, quelle, sammler, status, meldungen))
            return sammler.Ergebnis;
        quelle.BerichtErgaenzen(sammler.Ergebnis.Bericht);
    } else if (status.Abgebrochen()) {
        return sammler.Ergebnis;
    } else if (!Pruefen(sammler, a.Dateiname, fehler)) {
        ImportFehlerMelden(meldungen, fehler, DatenFolgeText());
        return sammler.Ergebnis;
    }
    Abschliessen(dok, sammler, a, verknuepfung, meldungen);
    return sammler.Ergebnis;
}

ImportErgebnis ExcelEinlesen(clsDokument& dok, const Importauftrag& a, const Importauftrag& verknuepfung,
                             Meldungen& meldungen)
{
    Importstatus status(dok.App(), a.Fortschritt, QCoreApplication::translate("Import", "Daten übertragen..."),
                        kStatusZeilen);
    if (a.Spalten[0] < 1)
        return KeineSpalte(meldungen);
    QString fehler;
    int blatt = a.Tabelle;
    std::vector<int> spalten{a.Spalten[0]};
    if (a.Spalten[1] > 0)
        spalten.push_back(a.Spalten[1]);
    const std::unique_ptr<Tabellenmappe> mappe = TabellenquelleOeffnen(a.Dateiname, blatt, spalten, status, fehler);
    if (!mappe) {
        ImportFehlerMelden(meldungen, fehler, DatenFolgeText());
        return {};
    }
    TabellenImportquelle quelle(*mappe, blatt, spalten);
    status.Gesamt(mappe->Zeilenanzahl(blatt));
    DatenSammler sammler(dok, a, QChar());
    if (!ZeilenLesen(dok, a, quelle, sammler, status, meldungen))
        return sammler.Ergebnis;
    quelle.BerichtErgaenzen(sammler.Ergebnis.Bericht);
    Importauftrag link = verknuepfung;
    link.Tabelle = blatt;
    Abschliessen(dok, sammler, a, link, meldungen);
    return sammler.Ergebnis;
}

// A read by explicit file and columns (the data set's own readers, tests):
// the link keeps its other settings.
Importauftrag Datenauftrag(const clsDokument& dok, const QString& datei, const QString& trennzeichen, int tabelle,
                           int spPLZ, int spWert, bool ersetzen)
{
    Importauftrag a = DatenauftragVon(dok);
    a.Dateiname = datei;
    a.Trennzeichen = trennzeichen;
    a.Tabelle = tabelle;
    a.Spalten = {spPLZ, spWert, 0, 0, 0};
    a.Ersetzen = ersetzen;
    return a;
}

} // namespace

ImportErgebnis DatenEinlesenText(clsDokument& dok, const Importauftrag& a, Meldungen& meldungen)
{
    return TextEinlesen(dok, a, a, meldungen, true);
}

ImportErgebnis DatenEinlesenTextFeldweise(clsDokument& dok, const Importauftrag& a, Meldungen& meldungen)
{
    return TextEinlesen(dok, a, a, meldungen, false);
}

ImportErgebnis DatenEinlesenExcel(clsDokument& dok, const Importauftrag& a, Meldungen& meldungen)
{
    return ExcelEinlesen(dok, a, a, meldungen);
}

ImportErgebnis DatenEinlesenText(clsDokument& dok, const QString& datei, const QString& trennzeichen, int spPLZ,
                                 int spWert, Meldungen& meldungen, bool ersetzen)
{
    const clsDaten& d = dok.Daten();
    const Importauftrag a = Datenauftrag(dok, datei, trennzeichen, d.IdxTabelle(), spPLZ, spWert, ersetzen);
    // The link takes the file and separator; its columns stay.
    Importauftrag link = Datenauftrag(dok, datei, trennzeichen, d.IdxTabelle(), d.IdxPLZ(), d.idxWert(), ersetzen);
    return TextEinlesen(dok, a, link, meldungen, true);
}

ImportErgebnis DatenEinlesenTextFeldweise(clsDokument& dok, const QString& datei, const QString& trennzeichen,
                                          int spPLZ, int spWert, Meldungen& meldungen, bool ersetzen)
{
    const clsDaten& d = dok.Daten();
    const Importauftrag a = Datenauftrag(dok, datei, trennzeichen, d.IdxTabelle(), spPLZ, spWert, ersetzen);
    Importauftrag link = Datenauftrag(dok, datei, trennzeichen, d.IdxTabelle(), d.IdxPLZ(), d.idxWert(), ersetzen);
    return TextEinlesen(dok, a, link, meldungen, false);
}

ImportErgebnis DatenEinlesenExcel(clsDokument& dok, const QString& datei, int tabelle, int spPLZ, int spWert,
                                  Meldungen& meldungen, bool ersetzen)
{
    const Importauftrag a = Datenauftrag(dok, datei, dok.Daten().Trennzeichen(), tabelle, spPLZ, spWert, ersetzen);
    return ExcelEinlesen(dok, a, a, meldungen);
}
