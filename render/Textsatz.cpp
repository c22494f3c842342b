/*
 * Keeps, per thread and per font and device resolution, the width and glyph positions of each text
 * line and the coverage masks of glyphs and whole lines. ZeileSetzen measures a line once,
 * straight from the font's raw glyphs when the text needs no shaping, otherwise with the font
 * metrics, and works out glyphs only when they are asked for. Zeilenmaske then lays the masks from
 * Glyphenmaske into one mask per quarter-pixel start. Glyph masks sit in Glyphensatz objects
 * shared by raw-font key, so several Schrift stores reuse them. Line and byte counters trigger
 * Leeren; the font table itself is cleared only when full, which raises the generation.
 */
#include "render/Textsatz.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPointF>
#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <atomic>
#include <cmath>

namespace {
// Upper bounds before the store starts afresh: enough for every label and
// flag box of a national map in a few fonts.
constexpr size_t kMaxZeilen = 60000;
// 48 MiB of counted mask data.
constexpr size_t kMaxBytes = 48u << 20;
constexpr size_t kMaxSchriften = 1024; // labels sized by their area come in hundreds of sizes
// Glyph origins are kept to a quarter pixel.
constexpr int kViertel = 4;

// Kept with every entry (a hasher that may throw makes the table keep the
// hash), so that a lookup compares texts only on equal hashes.
struct Texthash
{
    size_t operator()(const QString& text) const { return qHash(text); }
};
} // namespace

class Textsatz::Schrift
{
public:
    // Font and metrics are both built for the device, so widths come in that device's pixels.
    Schrift(const QFont& font, const QPaintDevice& geraet)
        : Font(font, &geraet)
        , Metrik(font, &geraet)
        , Nummer(naechsteNummer())
    {
    }

    static uint64_t naechsteNummer()
    {
        // One counter for all threads, since every thread has its own store; numbers start at 1.
        static std::atomic<uint64_t> zaehler{0};
        return ++zaehler;
    }

    QFont Font; // carries the device's resolution
    QFontMetricsF Metrik;
    // Shared pointers let lines taken with ZeileHalten outlive a Leeren.
    std::unordered_map<QString, std::shared_ptr<Zeile>, Texthash> Zeilen;
    const uint64_t Nummer;
    // The font's own glyphs, for lines of plain European text.
    bool RohGeprueft = false;
    QRawFont Roh;
    std::shared_ptr<Glyphensatz> RohGlyphen;
};

uint64_t Textsatz::Nummer(const Schrift& schrift)
{
    return schrift.Nummer;
}

struct Textsatz::Glyphensatz
{
    QRawFont Font;
    // Glyph 37 at quarter 2 has the key 37 * 4 + 2 = 150.
    std::unordered_map<uint64_t, Maske> Masken; // glyph index * 4 + quarter
};

Textsatz& Textsatz::Hier()
{
    // Each thread gets its own store, so the maps need no locking.
    thread_local Textsatz satz;
    return satz;
}

Textsatz::Textsatz() = default;
Textsatz::~Textsatz() = default;

void Textsatz::Leeren()
{
    // Lines held elsewhere keep their glyphs and masks alive.
    for (auto& [schluessel, schrift] : m_schriften) {
        // RohGlyphen is reset too, so the next raw line fetches its glyph set from the emptied
        // table instead of holding one no longer listed there.
        schrift->Zeilen.clear();
        schrift->RohGlyphen.reset();
    }
    m_glyphensaetze.clear();
    m_zeilen = 0;
    m_bytes = 0;
}

Textsatz::Schrift* Textsatz::SchriftFuer(const QFont& font, const QPaintDevice& geraet)
{
    // Both logical resolutions are part of the key, so the same font on screen and on a printer
    // gets separate stores.
    const QString schluessel = font.key() + QLatin1Char('@') + QString::number(geraet.logicalDpiX()) + QLatin1Char('x')
                               + QString::number(geraet.logicalDpiY());
    if (const auto it = m_schriften.find(schluessel); it != m_schriften.end())
        return it->second.get();
    if (m_schriften.size() >= kMaxSchriften) {
        // Fonts are dropped only here, where every holder asks again.
        Leeren();
        // This destroys every Schrift; pointers returned earlier dangle, which the raised
        // generation tells their holders.
        m_schriften.clear();
        ++m_generation;
    }
    auto neu = std::make_unique<Schrift>(font, geraet);
    Schrift* zeiger = neu.get();
    m_schriften.emplace(schluessel, std::move(neu));
    return zeiger;
}

const std::shared_ptr<Textsatz::Glyphensatz>& Textsatz::GlyphensatzFuer(const QString& schluessel)
{
    // operator[] inserts an empty pointer for a new key; it is filled on the next line.
    auto& eintrag = m_glyphensaetze[schluessel];
    if (!eintrag)
        eintrag = std::make_shared<Glyphensatz>();
    return eintrag;
}

namespace {

// The glyph drawn by the painter itself, black on white, at the quarter
// offset: what remains is its coverage.
Textsatz::Maske MaskeZeichnen(const QRawFont& font, quint32 glyph, int viertel)
{
    Textsatz::Maske m;
    // Room for a glyph of two ems either way from its origin.
    const int em = static_cast<int>(std::ceil(font.pixelSize())) + 2;
    // Beyond this the picture would exceed 1600 pixels a side; the empty mask is then skipped by
    // Zeilenmaske.
    if (em > 400)
        return m;
    const int ox = 2 * em;
    const int oy = 2 * em;
    const int breite = 4 * em;
    const int hoehe = 4 * em;
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing, false);
        // Text antialiasing yields grey edge pixels, which become partial coverage below.
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setPen(Qt::black);
        QGlyphRun lauf;
        lauf.setRawFont(font);
        const QPointF null(0, 0);
        lauf.setRawData(&glyph, &null, 1);
        // The origin moves right by viertel / 4 pixels, e.g. 0.75 for viertel 3.
        p.drawGlyphRun(QPointF(ox + static_cast<double>(viertel) / kViertel, oy), lauf);
    }
    int x1 = breite;
    int y1 = hoehe;
    int x2 = -1;
    int y2 = -1;
    std::vector<uint8_t> deckung(static_cast<size_t>(breite) * static_cast<size_t>(hoehe));
    for (int y = 0; y < hoehe; ++y) {
        const QRgb* zeile = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
        for (int x = 0; x < breite; ++x) {
            const QRgb c = zeile[x];
            // Inverted mean of the channels: white (255, 255, 255) gives 255 - 766 / 3 = 0, black
            // gives 255.
            const int d = 255 - (qRed(c) + qGreen(c) + qBlue(c) + 1) / 3;
            deckung[static_cast<size_t>(y) * static_cast<size_t>(breite) + static_cast<size_t>(x)] =
                static_cast<uint8_t>(std::clamp(d, 0, 255));
            if (d > 0) {
                x1 = std::min(x1, x);
                x2 = std::max(x2, x);
                y1 = std::min(y1, y);
                y2 = std::max(y2, y);
            }
        }
    }
    // No pixel was touched, as for a space: the mask stays empty.
    if (x2 < 0)
        return m;
    // The offset is taken from the origin: ink starting in column 31 with the origin at 30 gives
    // dx 1.
    m.dx = x1 - ox;
    m.dy = y1 - oy;
    m.breite = x2 - x1 + 1;
    m.hoehe = y2 - y1 + 1;
    m.deckung.resize(static_cast<size_t>(m.breite) * static_cast<size_t>(m.hoehe));
    for (int y = 0; y < m.hoehe; ++y)
        std::copy_n(deckung.begin() + (static_cast<ptrdiff_t>(y1 + y) * breite + x1), m.breite,
                    m.deckung.begin() + static_cast<ptrdiff_t>(y) * m.breite);
    return m;
}

QString RohschriftSchluessel(const QRawFont& f)
{
    // Raw fonts with equal family, style name, pixel size, weight and style share one glyph set
    // and its masks.
    return f.familyName() + QLatin1Char('|') + f.styleName() + QLatin1Char('|') + QString::number(f.pixelSize())
           + QLatin1Char('|') + QString::number(f.weight()) + QLatin1Char('|')
           + QString::number(static_cast<int>(f.style()));
}

} // namespace

const Textsatz::Maske& Textsatz::Glyphenmaske(Glyphensatz& satz, uint32_t index, int viertel)
{
    const uint64_t schluessel = static_cast<uint64_t>(index) * kViertel + static_cast<uint64_t>(viertel);
    auto m = satz.Masken.find(schluessel);
    if (m == satz.Masken.end()) {
        m = satz.Masken.emplace(schluessel, MaskeZeichnen(satz.Font, index, viertel)).first;
        // The mask's bytes plus a flat 32 per map entry are counted against kMaxBytes.
        m_bytes += m->second.deckung.size() + sizeof(Maske) + 32;
    }
    return m->second;
}

const Textsatz::Zeile& Textsatz::ZeileFuer(Schrift& schrift, const QString& text, bool glyphen)
{
    return *ZeileSetzen(schrift, text, glyphen);
}

std::shared_ptr<Textsatz::Zeile> Textsatz::ZeileHalten(Schrift& schrift, const QString& text)
{
    return ZeileSetzen(schrift, text, true);
}

namespace {

// Letters, digits and signs of the European scripts written left to right,
// whose glyphs stand one after the other: no shaping needed.
bool EinfacheSchrift(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Code units from U+0300 upwards fail except U+2000 to U+20CF; surrogate halves fail as
        // well, so characters outside the Basic Multilingual Plane take the full layout.
        if (u >= 0x0300 && !(u >= 0x2000 && u < 0x20D0))
            return false;
    }
    return true;
}

} // namespace

bool Textsatz::RohSetzen(Schrift& schrift, const QString& text, Zeile& zeile, bool glyphen)
{
    if (!EinfacheSchrift(text))
        return false;
    // The raw font is made at most once per store, also when it turns out invalid.
    if (!schrift.RohGeprueft) {
        schrift.RohGeprueft = true;
        schrift.Roh = QRawFont::fromFont(schrift.Font);
    }
    if (!schrift.Roh.isValid())
        return false;
    const QList<quint32> indizes = schrift.Roh.glyphIndexesForString(text);
    // Exactly one glyph per UTF-16 unit is required for the raw path.
    if (indizes.size() != text.size())
        return false;
    // A sign the font lacks comes from another font: the full layout finds it.
    if (std::find(indizes.begin(), indizes.end(), 0u) != indizes.end())
        return false;
    const QList<QPointF> vorschuebe = schrift.Roh.advancesForGlyphIndexes(indizes, QRawFont::KernedAdvances);
    if (vorschuebe.size() != indizes.size())
        return false;
    if (glyphen) {
        if (!schrift.RohGlyphen) {
            // The glyph set is looked up once per store; its font is set only when the set is new.
            schrift.RohGlyphen = GlyphensatzFuer(RohschriftSchluessel(schrift.Roh));
            if (!schrift.RohGlyphen->Font.isValid())
                schrift.RohGlyphen->Font = schrift.Roh;
        }
        // A raw line uses just this one glyph set; assign drops any earlier list.
        zeile.Saetze.assign(1, schrift.RohGlyphen);
        zeile.Glyphen.clear();
        zeile.Glyphen.reserve(static_cast<size_t>(indizes.size()));
    }
    double x = 0;
    for (qsizetype i = 0; i < indizes.size(); ++i) {
        if (glyphen)
            zeile.Glyphen.push_back({schrift.RohGlyphen.get(), indizes[i], x, 0.0});
        x += vorschuebe[i].x();
    }
    zeile.Breite = x;
    // A width-only line stays unset, so a later request with glyphs sets it.
    zeile.Gesetzt = glyphen;
    return true;
}

const std::shared_ptr<Textsatz::Zeile>& Textsatz::ZeileSetzen(Schrift& schrift, const QString& text, bool glyphen)
{
    auto it = schrift.Zeilen.find(text);
    if (it == schrift.Zeilen.end()) {
        // Limits are checked before inserting, so after a clear the new line is the first counted.
        if (m_zeilen >= kMaxZeilen || m_bytes >= kMaxBytes)
            Leeren();
        auto neu = std::make_shared<Zeile>();
        if (!RohSetzen(schrift, text, *neu, glyphen))
            neu->Breite = schrift.Metrik.horizontalAdvance(text);
        it = schrift.Zeilen.emplace(text, std::move(neu)).first;
        ++m_zeilen;
    } else if (glyphen && !it->second->Gesetzt && m_bytes >= kMaxBytes) {
        // Keep this line's width; the masks start afresh.
        auto behalten = it->second;
        // Leeren would drop this entry too; it is held aside and put back, keeping its width, and
        // counts as one line again.
        Leeren();
        it = schrift.Zeilen.emplace(text, std::move(behalten)).first;
        ++m_zeilen;
    }
    Zeile& zeile = *it->second;
    if (!glyphen || zeile.Gesetzt)
        return it->second;
    // RohSetzen overwrites Breite; restoring it keeps a width-only and a glyph request for the
    // same text equal.
    const double breite = zeile.Breite;
    if (RohSetzen(schrift, text, zeile, true)) {
        zeile.Breite = breite; // measured once, kept
        return it->second;
    }
    QTextLayout satz(text, schrift.Font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    satz.setTextOption(option);
    satz.beginLayout();
    QTextLine l = satz.createLine();
    if (l.isValid()) {
        // With NoWrap and this width the whole text stays on the one line.
        l.setLineWidth(1.0e7);
        l.setPosition(QPointF(0, 0));
    }
    satz.endLayout();
    // Run positions lie on the baseline, one ascent below the line's top at 0; subtracting it
    // makes y relative to the baseline.
    const double grundlinie = l.isValid() ? l.ascent() : 0.0;
    for (const QGlyphRun& lauf : satz.glyphRuns()) {
        const QRawFont font = lauf.rawFont();
        // Each run may come from a different (fallback) font; every glyph set is listed once in
        // Saetze so the line keeps it alive.
        const std::shared_ptr<Glyphensatz>& gs = GlyphensatzFuer(RohschriftSchluessel(font));
        if (!gs->Font.isValid())
            gs->Font = font;
        if (std::find(zeile.Saetze.begin(), zeile.Saetze.end(), gs) == zeile.Saetze.end())
            zeile.Saetze.push_back(gs);
        const QList<quint32> indizes = lauf.glyphIndexes();
        const QList<QPointF> lagen = lauf.positions();
        for (qsizetype i = 0; i < indizes.size() && i < lagen.size(); ++i)
            zeile.Glyphen.push_back({gs.get(), indizes[i], lagen[i].x(), lagen[i].y() - grundlinie});
    }
    zeile.Gesetzt = true;
    return it->second;
}

const Textsatz::Maske& Textsatz::Zeilenmaske(Zeile& zeile, int viertel)
{
    // Quarters outside 0 to 3 are clamped.
    viertel = std::clamp(viertel, 0, kViertel - 1);
    // One cached mask per quarter; later calls return it unchanged.
    std::unique_ptr<Maske>& platz = zeile.Masken[static_cast<size_t>(viertel)];
    if (platz)
        return *platz;
    // The glyphs where they fall for this start, then one mask around all.
    struct Teil
    {
        const Maske* maske;
        int x;
        int y;
    };
    std::vector<Teil> teile;
    int x1 = INT32_MAX;
    int y1 = INT32_MAX;
    int x2 = INT32_MIN;
    int y2 = INT32_MIN;
    for (const Glyphe& g : zeile.Glyphen) {
        const double x = static_cast<double>(viertel) / kViertel + g.x;
        const double ganz = std::floor(x);
        // Viertel 1 and g.x 10.6 give x 10.85, whole pixel 10 and quarter 3; viertel 2 gives 11.1,
        // pixel 11 and quarter 0.
        const int q = std::clamp(static_cast<int>(std::floor((x - ganz) * kViertel)), 0, kViertel - 1);
        const Maske& m = Glyphenmaske(*g.satz, g.index, q);
        if (m.deckung.empty())
            continue;
        const int gx = static_cast<int>(ganz) + m.dx;
        // Only full-layout glyphs can have a fractional y; it is rounded to the nearest pixel.
        const int gy = static_cast<int>(std::floor(g.y + 0.5)) + m.dy;
        teile.push_back({&m, gx, gy});
        x1 = std::min(x1, gx);
        y1 = std::min(y1, gy);
        x2 = std::max(x2, gx + m.breite - 1);
        y2 = std::max(y2, gy + m.hoehe - 1);
    }
    auto neu = std::make_unique<Maske>();
    // A line without ink caches an empty mask of size zero.
    if (!teile.empty()) {
        neu->dx = x1;
        neu->dy = y1;
        neu->breite = x2 - x1 + 1;
        neu->hoehe = y2 - y1 + 1;
        neu->deckung.assign(static_cast<size_t>(neu->breite) * static_cast<size_t>(neu->hoehe), 0);
        for (const Teil& t : teile) {
            for (int y = 0; y < t.maske->hoehe; ++y) {
                const uint8_t* von = t.maske->deckung.data() + static_cast<ptrdiff_t>(y) * t.maske->breite;
                uint8_t* nach = neu->deckung.data() + static_cast<ptrdiff_t>(t.y - y1 + y) * neu->breite + (t.x - x1);
                for (int x = 0; x < t.maske->breite; ++x) {
                    // Overlapping glyphs cover as if painted one after the other.
                    const int a = nach[x];
                    // Second coverage over the first: a + b - a * b / 255, rounded; a 128 and b
                    // 128 give 256 - 64 = 192.
                    const int b = von[x];
                    if (a == 0)
                        nach[x] = static_cast<uint8_t>(b);
                    else if (b != 0)
                        nach[x] = static_cast<uint8_t>(a + b - (a * b + 127) / 255);
                }
            }
        }
    }
    // Counted here but checked only on the next new line in ZeileSetzen.
    m_bytes += neu->deckung.size() + sizeof(Maske);
    platz = std::move(neu);
    return *platz;
}
