/*
 * Keeps the document's map views as an owned list counted from 1 and found by name regardless of
 * case. Position returns 0 for an unknown name, so Item gives null and Remove does nothing, while
 * Replace ignores anything below 2. Add names each new view "Karte" plus a running counter,
 * skipping taken names.
 */
#include "document/clsKarten.h"

#include "document/clsKarte.h"

clsKarten::clsKarten(clsDokument* dokument, const Kartenumfeld* umfeld)
    : m_dokument(dokument)
    , m_umfeld(umfeld)
{
}

clsKarten::~clsKarten() = default;

int clsKarten::Position(const QString& name) const
{
    for (size_t i = 0; i < m_karten.size(); ++i) {
        // "karte1" matches "Karte1"; the first match wins.
        if (m_karten[i]->Name().compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

clsKarte* clsKarten::Add()
{
    QString name;
    do {
        name = QStringLiteral("Karte%1").arg(m_zaehler++);
    } while (Position(name) != 0);
    auto karte = std::make_unique<clsKarte>(m_dokument, m_umfeld);
    karte->SetName(name);
    m_karten.push_back(std::move(karte));
    return m_karten.back().get();
}

const clsKarte* clsKarten::Item(int index) const
{
    if (index < 1 || index > Count())
        return nullptr;
    return m_karten[static_cast<size_t>(index - 1)].get();
}

const clsKarte* clsKarten::Item(const QString& name) const
{
    return Item(Position(name));
}

clsKarte* clsKarten::Item(int index)
{
    if (index < 1 || index > Count())
        return nullptr;
    return m_karten[static_cast<size_t>(index - 1)].get();
}

clsKarte* clsKarten::Item(const QString& name)
{
    return Item(Position(name));
}

void clsKarten::Remove(int index)
{
    if (index < 1 || index > Count())
        return;
    m_karten.erase(m_karten.begin() + (index - 1));
}

void clsKarten::Remove(const QString& name)
{
    Remove(Position(name));
}

void clsKarten::Replace(const QString& name, int pos)
{
    const int alt = Position(name);
    // The first view never moves and no view takes its place, because both positions must be at
    // least 2.
    if (alt < 2 || pos < 2 || pos > Count() || pos == alt)
        return;
    // Taking the view out before inserting it makes pos its final place: with three views, moving
    // the third to 2 puts it before the old second.
    auto karte = std::move(m_karten[static_cast<size_t>(alt - 1)]);
    m_karten.erase(m_karten.begin() + (alt - 1));
    m_karten.insert(m_karten.begin() + (pos - 1), std::move(karte));
}
