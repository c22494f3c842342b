/*
 * Reads and writes the binary layer format and keeps the ordered list of layers a document
 * overlays. A file holds a count and four 16-bit coordinates per border segment, then a count and
 * a position plus text per label, then the font name, size, colour and four style flags. Einlesen
 * parses into a scratch layer and moves the result in only on success. clsLayern owns each layer
 * through unique_ptr, and its 1-based indices follow the vector order.
 */
#include "map/clsLayern.h"

#include "core/Binaerdaten.h"
#include "core/Dateipruefung.h"
#include "core/Meldungen.h"

#include <QCoreApplication>
#include <QFile>

namespace {

bool LayerLesen(const QByteArray& inhalt, clsLayer& layer)
{
    BinaerLeser leser(inhalt);
    int32_t s = 0;
    // The segment count is checked against the bytes left, at eight per segment. A damaged count
    // therefore cannot make resize allocate more than the file could hold, and the four Int16
    // reads per segment below always find their bytes.
    if (!leser.Int32(s) || s < 0 || static_cast<size_t>(s) > leser.Rest() / 8)
        return false;
    layer.Grenzen.resize(static_cast<size_t>(s));
    for (Grenzsegment& g : layer.Grenzen) {
        leser.Int16(g.x1);
        leser.Int16(g.y1);
        leser.Int16(g.x2);
        leser.Int16(g.y2);
    }
    int32_t l = 0;
    // Labels get the same bound at six bytes each, which limits the allocation; their fields are
    // still checked as they are read.
    if (!leser.Int32(l) || l < 0 || static_cast<size_t>(l) > leser.Rest() / 6)
        return false;
    layer.Bezeichnungen.resize(static_cast<size_t>(l));
    for (LayerBezeichnung& b : layer.Bezeichnungen) {
        if (!leser.Int16(b.x) || !leser.Int16(b.y) || !leser.VariablerText(b.Text))
            return false;
    }
    clsFont& f = layer.Font;
    int32_t farbe = 0;
    int16_t fett = 0;
    int16_t kursiv = 0;
    int16_t unterstrichen = 0;
    int16_t durchgestrichen = 0;
    if (!leser.VariablerText(f.Name) || !leser.Double(f.Size) || !leser.Int32(farbe) || !leser.Int16(fett)
        || !leser.Int16(kursiv) || !leser.Int16(unterstrichen) || !leser.Int16(durchgestrichen))
        return false;
    // A size outside 0..10000, or NaN, which fails both comparisons, falls back to 8 points.
    if (!(f.Size > 0 && f.Size < 10000))
        f.Size = 8;
    // Only the low 24 bits are kept, matching the red + 256 green + 65536 blue layout.
    f.Color = static_cast<uint32_t>(farbe) & 0xFFFFFFu;
    f.Bold = fett != 0;
    f.Italic = kursiv != 0;
    f.Underline = unterstrichen != 0;
    f.StrikeThru = durchgestrichen != 0;
    return true;
}
}

bool clsLayer::Einlesen(const QString& fname, Meldungen& meldungen, bool* gemeldet)
{
    if (gemeldet)
        *gemeldet = false;
    // The pseudo-layer reads no file; its colour 16777215 sets all three channels to 255.
    if (fname == AktuellesDiagramm()) {
        FName = fname;
        Font.Color = 16777215;
        return true;
    }
    // A device or a pipe named as a layer would never end or never answer.
    if (PfadartVon(fname) != Pfadart::Fehlt) {
        const QString grund = DateiLesbar(fname, kMaxDateigroesse);
        if (!grund.isEmpty()) {
            meldungen.Dateifehler(
                QCoreApplication::translate("Layer", "Die Layerdatei \"%1\" wurde ausgelassen.").arg(fname)
                + QStringLiteral("\n\n") + grund);
            if (gemeldet)
                *gemeldet = true;
            return false;
        }
    }
    QFile datei(fname);
    if (!DateiOhneWartenOeffnen(datei, kMaxDateigroesse))
        return false;
    // Parsing goes into a fresh layer, so a damaged file leaves this layer's borders, labels and
    // font as they were.
    clsLayer neu;
    if (!LayerLesen(datei.readAll(), neu)) {
        meldungen.Dateifehler(
            QCoreApplication::translate("Layer", "Fehler beim Einlesen der Layerdatei \"%1\"").arg(fname));
        return false;
    }
    Grenzen = std::move(neu.Grenzen);
    Bezeichnungen = std::move(neu.Bezeichnungen);
    Font = neu.Font;
    FName = fname;
    return true;
}

clsLayern::clsLayern()
{
    auto pseudo = std::make_unique<clsLayer>();
    pseudo->FName = clsLayer::AktuellesDiagramm();
    pseudo->Font.Color = 16777215;
    m_layer.push_back(std::move(pseudo));
}

clsLayer* clsLayern::Item(int index)
{
    return index >= 1 && index <= Count() ? m_layer[static_cast<size_t>(index - 1)].get() : nullptr;
}

const clsLayer* clsLayern::Item(int index) const
{
    return index >= 1 && index <= Count() ? m_layer[static_cast<size_t>(index - 1)].get() : nullptr;
}

bool clsLayern::Add(const QString& fname, Meldungen& meldungen, std::optional<uint32_t> farbe)
{
    auto layer = std::make_unique<clsLayer>();
    bool gemeldet = false;
    // Einlesen sets gemeldet when it has already told the user why. Only otherwise does Add give
    // its own message, so no file is reported twice.
    if (!layer->Einlesen(fname, meldungen, &gemeldet)) {
        if (!gemeldet)
            meldungen.Dateifehler(QCoreApplication::translate(
                                      "Layer",
                                      "Layerdatei \"%1\" konnte nicht eingelesen werden. Bitte stellen Sie sicher, "
                                      "dass sich die Datei an der angegebenen Stelle befindet.")
                                      .arg(fname));
        return false;
    }
    if (farbe)
        layer->Font.Color = *farbe;
    for (auto& vorhanden : m_layer) {
        if (vorhanden->FName == fname) {
            // A layer with the same file name is replaced in place and keeps its position in the
            // order.
            vorhanden = std::move(layer);
            return true;
        }
    }
    m_layer.push_back(std::move(layer));
    return true;
}

void clsLayern::Remove(int index)
{
    if (index >= 1 && index <= Count())
        m_layer.erase(m_layer.begin() + (index - 1));
}

void clsLayern::Move(int index, int richtung)
{
    const int ziel = index + richtung;
    if (index >= 1 && index <= Count() && ziel >= 1 && ziel <= Count())
        std::swap(m_layer[static_cast<size_t>(index - 1)], m_layer[static_cast<size_t>(ziel - 1)]);
}

void clsLayern::SetSchrift(int index, const clsFont& schrift)
{
    if (clsLayer* l = Item(index))
        l->Font = schrift;
}

std::vector<clsLayer> clsLayern::Kopie() const
{
    std::vector<clsLayer> kopie;
    kopie.reserve(m_layer.size());
    for (const auto& l : m_layer)
        kopie.push_back(*l);
    return kopie;
}

void clsLayern::Wiederherstellen(const std::vector<clsLayer>& kopie)
{
    // New objects are built from the copy, so pointers obtained earlier from Item no longer point
    // into the list.
    m_layer.clear();
    for (const clsLayer& l : kopie)
        m_layer.push_back(std::make_unique<clsLayer>(l));
}

bool LayerDateiSchreiben(const QString& fname, const std::vector<Grenzsegment>& grenzen,
                         const std::vector<LayerBezeichnung>& bezeichnungen, const clsFont& schrift, QString* fehler)
{
    BinaerSchreiber w;
    w.Int32(static_cast<int32_t>(grenzen.size()));
    for (const Grenzsegment& g : grenzen) {
        w.Int16(g.x1);
        w.Int16(g.y1);
        w.Int16(g.x2);
        w.Int16(g.y2);
    }
    w.Int32(static_cast<int32_t>(bezeichnungen.size()));
    for (const LayerBezeichnung& b : bezeichnungen) {
        w.Int16(b.x);
        w.Int16(b.y);
        const qsizetype raute = b.Text.indexOf(u'#');
        // Only the text before the first '#' is written.
        w.VariablerText(raute < 0 ? b.Text : b.Text.left(raute));
    }
    w.VariablerText(schrift.Name);
    w.Double(schrift.Size);
    w.Int32(static_cast<int32_t>(schrift.Color));
    // Flags are written as -1 or 0; reading treats any nonzero value as set.
    w.Int16(schrift.Bold ? -1 : 0);
    w.Int16(schrift.Italic ? -1 : 0);
    w.Int16(schrift.Underline ? -1 : 0);
    w.Int16(schrift.StrikeThru ? -1 : 0);
    if (!DateiSicherErsetzen(fname, w.Daten(), fehler)) {
        // This generic text overwrites whatever message the replacement produced.
        if (fehler)
            *fehler = QCoreApplication::translate("Layer", "Layer-Datei konnte nicht erstellt werden.");
        return false;
    }
    return true;
}
