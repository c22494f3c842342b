#include "render/Textsatz.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {
// Upper bounds before the store starts afresh: enough for every label and
// flag box of a national map in a few fonts, a few megabytes at most.
constexpr size_t kMaxZeilen = 60000;
constexpr size_t kMaxMasken = 30000;
constexpr size_t kMaxSchriften = 96;
// Glyph origins are kept to a quarter pixel.
constexpr int kViertel = 4;
} // namespace

class Textsatz::Schrift
{
public:
    Schrift(const QFont& font, const QPaintDevice& geraet)
        : Font(font, &geraet)
        , Metrik(font, &geraet)
        , Geraet(&geraet)
    {
    }

    QFont Font;
    QFontMetricsF Metrik;
    const QPaintDevice* Geraet; // only for the layout of new lines
    QHash<QString, Zeile> Zeilen;
};

struct Textsatz::Glyphensatz
{
    QRawFont Font;
    std::unordered_map<uint64_t, Maske> Masken; // glyph index * 4 + quarter
};

Textsatz& Textsatz::Hier()
{
    thread_local Textsatz satz;
    return satz;
}

Textsatz::Textsatz() = default;
Textsatz::~Textsatz() = default;

void Textsatz::Leeren()
{
    for (auto& [schluessel, schrift] : m_schriften)
        schrift->Zeilen.clear();
    m_glyphensaetze.clear();
    m_zeilen = 0;
    m_masken = 0;
}

Textsatz::Schrift* Textsatz::SchriftFuer(const QFont& font, const QPaintDevice& geraet)
{
    const QString schluessel = font.key() + QLatin1Char('@') + QString::number(geraet.logicalDpiX())
                               + QLatin1Char('x') + QString::number(geraet.logicalDpiY());
    if (const auto it = m_schriften.find(schluessel); it != m_schriften.end()) {
        it->second->Geraet = &geraet;
        return it->second.get();
    }
    if (m_schriften.size() >= kMaxSchriften) {
        // Fonts are dropped only here, where every holder asks again.
        Leeren();
        m_schriften.clear();
        ++m_generation;
    }
    auto neu = std::make_unique<Schrift>(font, geraet);
    Schrift* zeiger = neu.get();
    m_schriften.emplace(schluessel, std::move(neu));
    return zeiger;
}

Textsatz::Glyphensatz& Textsatz::GlyphensatzFuer(const QString& schluessel)
{
    auto& eintrag = m_glyphensaetze[schluessel];
    if (!eintrag)
        eintrag = std::make_unique<Glyphensatz>();
    return *eintrag;
}

namespace {

// The glyph drawn by the painter itself, black on white, at the quarter
// offset: what remains is its coverage.
Textsatz::Maske MaskeZeichnen(const QRawFont& font, quint32 glyph, int viertel)
{
    Textsatz::Maske m;
    // Room for a glyph of two ems either way from its origin.
    const int em = static_cast<int>(std::ceil(font.pixelSize())) + 2;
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
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setPen(Qt::black);
        QGlyphRun lauf;
        lauf.setRawFont(font);
        const QPointF null(0, 0);
        lauf.setRawData(&glyph, &null, 1);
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
    if (x2 < 0)
        return m;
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
    return f.familyName() + QLatin1Char('|') + f.styleName() + QLatin1Char('|') + QString::number(f.pixelSize())
           + QLatin1Char('|') + QString::number(f.weight()) + QLatin1Char('|')
           + QString::number(static_cast<int>(f.style()));
}

} // namespace

const Textsatz::Zeile& Textsatz::ZeileFuer(Schrift& schrift, const QString& text, bool glyphen)
{
    auto it = schrift.Zeilen.find(text);
    if (it == schrift.Zeilen.end()) {
        if (m_zeilen >= kMaxZeilen || m_masken >= kMaxMasken)
            Leeren();
        Zeile neu;
        neu.Breite = schrift.Metrik.horizontalAdvance(text);
        it = schrift.Zeilen.insert(text, std::move(neu));
        ++m_zeilen;
    }
    Zeile& z = *it;
    if (!glyphen || z.Gesetzt)
        return z;
    if (m_masken >= kMaxMasken) {
        // Keep this line's width; the masks start afresh.
        const double breite = z.Breite;
        Leeren();
        Zeile neu;
        neu.Breite = breite;
        it = schrift.Zeilen.insert(text, std::move(neu));
        ++m_zeilen;
    }
    Zeile& zeile = *it;
    QTextLayout satz(text, schrift.Font, const_cast<QPaintDevice*>(schrift.Geraet));
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    satz.setTextOption(option);
    satz.beginLayout();
    QTextLine l = satz.createLine();
    double grundlinie = 0;
    if (l.isValid()) {
        l.setLineWidth(1.0e7);
        l.setPosition(QPointF(0, 0));
    }
    satz.endLayout();
    if (l.isValid())
        grundlinie = l.ascent();
    for (const QGlyphRun& lauf : satz.glyphRuns()) {
        const QRawFont font = lauf.rawFont();
        Glyphensatz& gs = GlyphensatzFuer(RohschriftSchluessel(font));
        if (!gs.Font.isValid())
            gs.Font = font;
        const QList<quint32> indizes = lauf.glyphIndexes();
        const QList<QPointF> lagen = lauf.positions();
        for (qsizetype i = 0; i < indizes.size() && i < lagen.size(); ++i) {
            const double x = lagen[i].x();
            const int viertel = std::clamp(static_cast<int>(std::floor((x - std::floor(x)) * kViertel)), 0, kViertel - 1);
            const uint64_t schluessel = static_cast<uint64_t>(indizes[i]) * kViertel + static_cast<uint64_t>(viertel);
            auto m = gs.Masken.find(schluessel);
            if (m == gs.Masken.end()) {
                m = gs.Masken.emplace(schluessel, MaskeZeichnen(gs.Font, indizes[i], viertel)).first;
                ++m_masken;
            }
            if (!m->second.deckung.empty())
                zeile.Glyphen.push_back({&m->second, x, lagen[i].y() - grundlinie});
        }
    }
    zeile.Gesetzt = true;
    return zeile;
}
