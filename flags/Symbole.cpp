/*
 * Finds, recolours and caches the symbol pictures of flags. A name is resolved to an SVG file in
 * one folder, first by exact file name and then by comparing every listed name case-insensitively,
 * with the renamed symbol folded in. The file is read, its two key colours are rewritten byte for
 * byte, and a QSvgRenderer parses the result. Symbolspeicher keeps 32 such renderers in slots that
 * are refilled in turn, each with a few rasterised sizes. Callers first get a slot from
 * SymbolIndex, then pass it to Bild, Seitenverhaeltnis or Schluessel.
 */
#include "flags/Symbole.h"

#include "core/Dateipruefung.h"
#include "data/Farben.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>

// Built once, on the first call. The header ties index 0..31 to this order, so reordering the
// names changes which picture an index means.
const std::array<QString, 32>& StandardSymbole()
{
    static const std::array<QString, 32> namen = {
        QStringLiteral("Stecknadel"),  QStringLiteral("Haus"),        QStringLiteral("Fabrik"),
        QStringLiteral("Laden"),       QStringLiteral("Büro"),        QStringLiteral("Lager"),
        QStringLiteral("LKW"),         QStringLiteral("Auto"),        QStringLiteral("Person"),
        QStringLiteral("Gruppe"),      QStringLiteral("Stern"),       QStringLiteral("Kreis"),
        QStringLiteral("Quadrat"),     QStringLiteral("Dreieck"),     QStringLiteral("Raute"),
        QStringLiteral("Fahne"),       QStringLiteral("Zielscheibe"), QStringLiteral("Euro"),
        QStringLiteral("Telefon"),     QStringLiteral("Haken"),       QStringLiteral("Kreuz"),
        QStringLiteral("Herz"),        QStringLiteral("Blitz"),       QStringLiteral("Tropfen"),
        QStringLiteral("Baum"),        QStringLiteral("Flugzeug"),    QStringLiteral("Zug"),
        QStringLiteral("Krankenhaus"), QStringLiteral("Schule"),      QStringLiteral("Bank"),
        QStringLiteral("Hotel"),       QStringLiteral("Messpunkt"),
    };
    return namen;
}

QStringList SymbolNamen(const QString& ordner)
{
    QStringList namen;
    // An empty name would make QDir list the current directory, so it yields no names.
    if (ordner.isEmpty())
        return namen;
    const QDir dir(ordner);
    // Both patterns are given so that upper-case extensions are listed where name filters are
    // case-sensitive. The suffix check below keeps only files ending in .svg, in any case;
    // completeBaseName keeps inner dots, so "a.b.svg" gives "a.b".
    const QFileInfoList dateien = dir.entryInfoList({QStringLiteral("*.svg"), QStringLiteral("*.SVG")},
                                                    QDir::Files | QDir::Readable);
    for (const QFileInfo& i : dateien) {
        if (i.suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0)
            namen.append(i.completeBaseName());
    }
    // On a case-sensitive file system, "Haus.svg" and "Haus.SVG" both give "Haus"; only one is
    // kept.
    namen.removeDuplicates();
    std::sort(namen.begin(), namen.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return namen;
}

namespace {

// A symbol name as compared: trimmed, lower case, the current name of a renamed symbol.
QString SymbolnameVerglichen(const QString& name)
{
    // " Buero " and "BÜRO" both compare as "büro".
    QString n = name.trimmed().toLower();
    if (n == QLatin1String("buero"))
        n = QStringLiteral("büro");
    return n;
}

} // namespace

bool SymbolnameGleich(const QString& a, const QString& b)
{
    return SymbolnameVerglichen(a) == SymbolnameVerglichen(b);
}

QString SymbolDatei(const QString& ordner, const QString& symbol)
{
    const QString name = symbol.trimmed();
    // Symbol names come from documents, import and control files: never let
    // one reach outside the symbol folder.
    if (ordner.isEmpty() || name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name == QLatin1String(".")
        || name == QLatin1String(".."))
        return {};
    const QDir dir(ordner);
    // Fast path: the exact file name.
    const QString genau = dir.filePath(name + QStringLiteral(".svg"));
    if (QFileInfo(genau).isFile())
        return genau;
    // Fallback on a miss, which lists the folder again each time. "Buero" finds "Büro.svg", and
    // "haus" finds "Haus.svg" on a case-sensitive file system.
    for (const QString& n : SymbolNamen(ordner)) {
        if (SymbolnameGleich(n, name)) {
            // The matching name is used as a pattern with any extension, and the suffix check
            // picks the .svg file among, for example, a .png of the same name.
            const QStringList treffer = dir.entryList({n + QStringLiteral(".*")}, QDir::Files);
            for (const QString& t : treffer) {
                if (QFileInfo(t).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0)
                    return dir.filePath(t);
            }
        }
    }
    return {};
}

QByteArray SymbolfarbenErsetzen(const QByteArray& svg, int r, int g, int b)
{
    // Each part is clamped to 0..255 and printed as two upper-case hex digits, so the result
    // always has seven bytes. For example, (255, 40, 0) gives "#FF2800".
    auto hex = [](int rot, int gruen, int blau) {
        return QStringLiteral("#%1%2%3")
            .arg(std::clamp(rot, 0, 255), 2, 16, QLatin1Char('0'))
            .arg(std::clamp(gruen, 0, 255), 2, 16, QLatin1Char('0'))
            .arg(std::clamp(blau, 0, 255), 2, 16, QLatin1Char('0'))
            .toUpper()
            .toLatin1();
    };
    const QByteArray haupt = hex(r, g, b);
    // For the same input (255, 40, 0), the shade is "#BF0000".
    const QByteArray schatten = hex(std::max(r - 64, 0), std::max(g - 64, 0), std::max(b - 64, 0));
    QByteArray ergebnis = svg;
    // Both replacements are the same length as the key, so positions stay
    // valid; the case of the hexadecimal digits does not matter.
    static const QByteArray kHaupt("#ed2589");
    static const QByteArray kSchatten("#c4106a");
    // Keys are searched in a lower-case copy but replaced in the original, so the rest of the text
    // keeps its case.
    const QByteArray klein = svg.toLower();
    // Near the end of the text, mid returns fewer than seven bytes, which matches no key.
    for (qsizetype i = klein.indexOf('#'); i >= 0; i = klein.indexOf('#', i + 1)) {
        const QByteArray stueck = klein.mid(i, 7);
        if (stueck == kHaupt)
            ergebnis.replace(i, 7, haupt);
        else if (stueck == kSchatten)
            ergebnis.replace(i, 7, schatten);
    }
    return ergebnis;
}

bool SvgEinfaerben(const QString& datei, int r, int g, int b, QByteArray& ergebnis)
{
    ergebnis.clear();
    // Symbol pictures are small plain files; a huge file, a pipe or a device
    // is no symbol and is not read.
    constexpr qint64 kHoechstens = 4 * 1024 * 1024;
    QFile f(datei);
    if (datei.isEmpty() || !DateiOhneWartenOeffnen(f, kHoechstens))
        return false;
    // Whether the bytes are valid SVG is left to the renderer in SymbolIndex; here only an empty
    // read fails.
    const QByteArray inhalt = f.read(kHoechstens);
    if (inhalt.isEmpty())
        return false;
    ergebnis = SymbolfarbenErsetzen(inhalt, r, g, b);
    return true;
}

Symbolspeicher::Symbolspeicher(const QString& ordner)
    : m_ordner(ordner)
{
}

Symbolspeicher::~Symbolspeicher() = default;

void Symbolspeicher::Leeren()
{
    // m_ladevorgaenge is not reset, so it keeps counting across folder changes.
    for (Platz& p : m_plaetze)
        p = Platz{};
    m_naechster = 0;
}

void Symbolspeicher::SetOrdner(const QString& ordner)
{
    if (ordner == m_ordner)
        return;
    m_ordner = ordner;
    Leeren();
}

int Symbolspeicher::SymbolIndex(const QString& symbol, const QString& farbtext)
{
    return SymbolIndex(symbol, TextZuFarbe(farbtext.trimmed()));
}

int Symbolspeicher::SymbolIndex(const QString& symbol, uint32_t farbe)
{
    // Only the low 24 bits count, so a value with a set top byte finds the same slot.
    farbe &= 0xFFFFFFu;
    // Asked once per flag and drawing: compared in place, nothing built.
    const QStringView name = QStringView(symbol).trimmed();
    // A name is matched case-insensitively against the stored lower-case name. "Buero" and "Büro"
    // therefore take separate slots, although they load the same file.
    for (int i = 0; i < kPlaetze; ++i) {
        const Platz& p = m_plaetze[static_cast<size_t>(i)];
        if (p.Svg && p.Farbe == farbe && name.compare(p.Name, Qt::CaseInsensitive) == 0)
            return i;
    }
    const QString datei = SymbolDatei(m_ordner, symbol);
    if (datei.isEmpty())
        return -1;
    QByteArray svg;
    // Red is the lowest byte: 0x0080FF is red 255, green 128, blue 0.
    if (!SvgEinfaerben(datei, static_cast<int>(farbe & 0xFF), static_cast<int>((farbe >> 8) & 0xFF),
                       static_cast<int>((farbe >> 16) & 0xFF), svg))
        return -1;
    ++m_ladevorgaenge;
    auto renderer = std::make_unique<QSvgRenderer>(svg);
    if (!renderer->isValid())
        return -1;
    // The view box gives the aspect ratio, with the default size as a fallback. A picture with
    // neither, or with no finite ratio, is rejected and nothing is cached.
    QRectF box = renderer->viewBoxF();
    if (box.isEmpty())
        box = QRectF(QPointF(0, 0), renderer->defaultSize());
    if (box.isEmpty() || !std::isfinite(box.width() / box.height()))
        return -1;

    // After Leeren, slots fill as 0, 1, 2 and so on. The 33rd distinct pair overwrites slot 0, so
    // a slot number kept from earlier may then show another picture.
    const int slot = m_naechster;
    m_naechster = (m_naechster + 1) % kPlaetze;
    Platz& p = m_plaetze[static_cast<size_t>(slot)];
    // Resetting the slot first drops the old renderer and its renderings.
    p = Platz{};
    p.Name = name.toString().toLower();
    p.Farbe = farbe;
    p.Schluessel = p.Name + FarbeZuText(farbe);
    p.Svg = std::move(renderer);
    p.Verhaeltnis = box.width() / box.height();
    return slot;
}

QImage Symbolspeicher::Bild(int slot, int hoehe, bool gespiegelt)
{
    if (slot < 0 || slot >= kPlaetze || hoehe < 1)
        return {};
    Platz& p = m_plaetze[static_cast<size_t>(slot)];
    if (!p.Svg)
        return {};
    // The lookup uses the requested height, not the clamped one, so each height above 4000 gets
    // its own entry.
    for (const Gerendert& g : p.Bilder) {
        if (g.Hoehe == hoehe && g.Gespiegelt == gespiegelt)
            return g.Bild;
    }
    // Far larger than any flag or legend entry on a poster sheet; keeps a
    // damaged size from asking for a huge picture.
    constexpr int kGroesste = 4000;
    const int h = std::min(hoehe, kGroesste);
    // The width follows the aspect ratio: a ratio of 0.75 at height 48 gives width 36.
    const int w = std::clamp(static_cast<int>(std::lround(h * p.Verhaeltnis)), 1, kGroesste);
    QImage bild(w, h, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // image is mirrored or returned.
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing, true);
        maler.setRenderHint(QPainter::SmoothPixmapTransform, true);
        p.Svg->render(&maler, QRectF(0, 0, w, h));
    }
    if (gespiegelt)
        bild = bild.mirrored(true, false);
    // A flag pass and a legend use two sizes; a printout adds a third.
    constexpr size_t kGroessen = 4;
    // At most four renderings are kept per slot.
    if (p.Bilder.size() >= kGroessen)
        p.Bilder.erase(p.Bilder.begin());
    p.Bilder.push_back({hoehe, gespiegelt, bild});
    return bild;
}

double Symbolspeicher::Seitenverhaeltnis(int slot) const
{
    if (slot < 0 || slot >= kPlaetze || !m_plaetze[static_cast<size_t>(slot)].Svg)
        return 1;
    return m_plaetze[static_cast<size_t>(slot)].Verhaeltnis;
}

int Symbolspeicher::Anzahl() const
{
    return static_cast<int>(
        std::count_if(m_plaetze.begin(), m_plaetze.end(), [](const Platz& p) { return p.Svg != nullptr; }));
}

QString Symbolspeicher::Schluessel(int slot) const
{
    if (slot < 0 || slot >= kPlaetze || !m_plaetze[static_cast<size_t>(slot)].Svg)
        return {};
    return m_plaetze[static_cast<size_t>(slot)].Schluessel;
}
