/*
 * Keeps two lists. clsOrte holds places with name, position, inhabitants, country and postal code,
 * one entry per name. clsOrte2 holds a document's area labels keyed by map and postal code, and
 * mirrors each one into the shared base map as an overlay on the matching area. Remove gives the
 * overlay back, so Clear and the destructor release the labels one by one.
 */
#include "map/clsOrte.h"

#include "core/Textcodec.h"
#include "core/Zahlen.h"
#include "map/Grundkarte.h"
#include "map/clsKartenDef.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>

int clsOrte::Index(const QString& index) const
{
    bool zahl = false;
    // Text that parses as a number is taken as a position, and a position out of range gives 0.
    // Only other text is matched against names, exactly and with case.
    const int position = index.trimmed().toInt(&zahl);
    if (zahl)
        return position >= 1 && position <= Count() ? position : 0;
    for (int i = 0; i < Count(); ++i) {
        if (m_orte[static_cast<size_t>(i)].Name == index)
            return i + 1;
    }
    return 0;
}

const Ort* clsOrte::Item(int position) const
{
    return position >= 1 && position <= Count() ? &m_orte[static_cast<size_t>(position - 1)] : nullptr;
}

Ort* clsOrte::Item(int position)
{
    return position >= 1 && position <= Count() ? &m_orte[static_cast<size_t>(position - 1)] : nullptr;
}

const QString clsOrte::kNeuerOrt = QStringLiteral("Neuer Ort");

QString clsOrte::NameAnzeigen(const QString& gespeichert)
{
    // The German name is the stored form and the shown form is its translation; NameSpeichern maps
    // that translation back.
    return gespeichert == kNeuerOrt ? QCoreApplication::translate("clsOrte", "Neuer Ort") : gespeichert;
}

QString clsOrte::NameSpeichern(const QString& angezeigt)
{
    return angezeigt == QCoreApplication::translate("clsOrte", "Neuer Ort") ? kNeuerOrt : angezeigt;
}

void clsOrte::Add(const QString& name, int32_t einwohner, int16_t x, int16_t y, const QString& land, const QString& plz)
{
    // Inhabitants are raised to at least 10, and an entry with the same name is overwritten in
    // place rather than added again.
    Ort ort{name, x, y, std::max(einwohner, 10), land, plz};
    for (Ort& o : m_orte) {
        if (o.Name == name) {
            o = ort;
            return;
        }
    }
    m_orte.push_back(ort);
}

void clsOrte::Remove(int position)
{
    if (position >= 1 && position <= Count())
        m_orte.erase(m_orte.begin() + (position - 1));
}

void clsOrte::Remove(const QString& index)
{
    Remove(Index(index));
}

void clsOrte::OrteEinlesen(const QString& programmordner, const QString& land, const clsGrundkarte& karte,
                           const clsKartenDef& laender)
{
    QFile datei(QDir(programmordner).filePath(QStringLiteral("Orte.txt")));
    if (!datei.open(QIODevice::ReadOnly))
        return;
    const QString inhalt = AusWindows1252(datei.readAll());
    // Windows line ends are reduced to \n before splitting, so no field ends in a carriage return.
    const QStringList zeilen = QString(inhalt).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(u'\n');
    for (const QString& zeile : zeilen) {
        if (zeile.trimmed().isEmpty())
            continue;
        const QStringList felder = zeile.split(u';');
        const QString name = felder.value(0);
        const int32_t einwohner = static_cast<int32_t>(std::clamp(NumWert(felder.value(1)), 0.0, 2.0e9));
        const QString plz = felder.value(2).trimmed();
        // An unknown or empty country becomes country 1. The filter then compares land with that
        // country's text as BezeichnungKurz gives it, which is the ISO code or the short name
        // depending on the option.
        const int k = std::max(laender.index(felder.value(3).trimmed()), 1);
        const QString landText = laender.BezeichnungKurz(k);
        if (!land.isEmpty() && land != landText)
            continue;
        int16_t x = 0;
        int16_t y = 0;
        // The code chooses the area whose label anchor becomes the place's position; when no area
        // has that code, the place stays at 0, 0.
        const int32_t nummer = static_cast<int32_t>(std::clamp(NumWert(plz), 0.0, 99999.0));
        if (const int16_t f = karte.PLZIndex(k, nummer); f > 0) {
            x = karte.Flaechen[static_cast<size_t>(f)].BezX;
            y = karte.Flaechen[static_cast<size_t>(f)].BezY;
        }
        // A name met twice overwrites the first entry, as Add always does.
        Add(name, einwohner, x, y, landText, plz);
    }
}

clsOrte2::~clsOrte2()
{
    Clear();
}

QString clsOrte2::Schluessel(int16_t karte, int32_t plz)
{
    // The key joins map and code with a hyphen: map 3 and code 1010 give "3-1010".
    return QStringLiteral("%1-%2").arg(karte).arg(plz);
}

int clsOrte2::Position(const QString& plz, int16_t karte) const
{
    // The text is read as a number and clamped to 0..99999 before it is compared with the stored
    // codes.
    const int32_t nummer = static_cast<int32_t>(std::clamp(NumWert(plz), 0.0, 99999.0));
    for (size_t i = 0; i < m_labels.size(); ++i) {
        if (m_labels[i].Karte == karte && m_labels[i].PLZ == nummer)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

void clsOrte2::Add(int32_t plz, int16_t karte, const QString& bezeichnung)
{
    clsOrt2* label = nullptr;
    for (clsOrt2& l : m_labels) {
        if (l.Karte == karte && l.PLZ == plz)
            label = &l;
    }
    if (!label) {
        m_labels.push_back(clsOrt2{plz, karte, {}, {}});
        label = &m_labels.back();
    }
    // The map store is shared with every open document: the name before
    // the label is the base map's, never another document's label.
    const int16_t f = m_karte.PLZIndex(karte, plz);
    // The base name is taken only the first time a label is set. Later renames therefore keep the
    // name the area had before this document labelled it.
    if (label->BezeichnungAlt.isEmpty() && f > 0)
        label->BezeichnungAlt = m_karte.Grundname(f);
    label->Bezeichnung = bezeichnung;
    if (f > 0)
        m_karte.NameUeberlagern(f, this, bezeichnung);
}

void clsOrte2::Remove(const QString& plz, int16_t karte)
{
    Remove(Position(plz, karte));
}

void clsOrte2::Remove(int position)
{
    if (position < 1 || position > Count())
        return;
    const clsOrt2& l = m_labels[static_cast<size_t>(position - 1)];
    // Takes this document's label off; another open document's label on
    // the same area stays shown.
    if (const int16_t f = m_karte.PLZIndex(l.Karte, l.PLZ); f > 0)
        m_karte.NameFreigeben(f, this);
    m_labels.erase(m_labels.begin() + (position - 1));
}

const clsOrt2* clsOrte2::Item(const QString& plz, int16_t karte) const
{
    return Item(Position(plz, karte));
}

const clsOrt2* clsOrte2::Item(int position) const
{
    return position >= 1 && position <= Count() ? &m_labels[static_cast<size_t>(position - 1)] : nullptr;
}

void clsOrte2::Clear()
{
    // Removing from the front one entry at a time sends each label through Remove, which frees its
    // overlay in the base map.
    while (!m_labels.empty())
        Remove(1);
}
