/*
 * Holds the open documents in insertion order, addressed by 1-based position or by name without
 * regard to case. Position's linear search serves both lookups and both removals.
 */
#include "application/clsDokumente.h"

#include "application/clsApp.h"
#include "document/clsDokument.h"
#include "files/Dokumentdatei.h"

#include <QCoreApplication>

clsDokumente::clsDokumente(clsApp& app)
    : m_app(app)
{
}

clsDokumente::~clsDokumente() = default;

int clsDokumente::Position(const QString& name) const
{
    for (size_t i = 0; i < m_dokumente.size(); ++i) {
        if (m_dokumente[i]->Name().compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

clsDokument* clsDokumente::Add(bool neu, const QString& dateiname, bool* ganz)
{
    // The name of a new document, in the program's language ("Dokument1").
    QString name = QCoreApplication::translate("clsDokumente", "Dokument%1").arg(m_zaehler++);
    // The counter only rises. If "Dokument3" is already taken, for example by a renamed document,
    // "Dokument3 (2)", "(3)" and so on are tried.
    if (Position(name) != 0) {
        int nr = 2;
        while (Position(QStringLiteral("%1 (%2)").arg(name).arg(nr)) != 0)
            ++nr;
        name = QStringLiteral("%1 (%2)").arg(name).arg(nr);
    }
    auto dok = std::make_unique<clsDokument>(m_app);
    dok->NameSetzen(name);
    // A new document carries its name as file name.
    dok->FilenameSetzen(neu ? name : dateiname);
    clsDokument* roh = dok.get();
    m_dokumente.push_back(std::move(dok));
    // The first document becomes active before its content is loaded.
    if (!m_app.ActiveDokument())
        roh->Activate();
    // The document is kept even when reading fails; only ganz reports it.
    const bool gelesen = VorlageAnwenden(*roh, dateiname, m_app.Meldung());
    if (ganz)
        *ganz = gelesen;
    return roh;
}

clsDokument* clsDokumente::Item(int index) const
{
    if (index < 1 || index > Count())
        return nullptr;
    return m_dokumente[static_cast<size_t>(index - 1)].get();
}

clsDokument* clsDokumente::Item(const QString& name) const
{
    const int pos = Position(name);
    return pos == 0 ? nullptr : m_dokumente[static_cast<size_t>(pos - 1)].get();
}

void clsDokumente::Remove(int index)
{
    if (index < 1 || index > Count())
        return;
    const auto it = m_dokumente.begin() + (index - 1);
    // Clearing the active document before erasing keeps the app from pointing at a destroyed
    // document.
    if (m_app.ActiveDokument() == it->get())
        m_app.SetActiveDokument(nullptr);
    m_dokumente.erase(it);
}

void clsDokumente::Remove(const QString& name)
{
    // An unknown name gives Position 0, which Remove ignores.
    Remove(Position(name));
}
