/*
 * Holds one text placed on the page and the owning, ordered list of such texts. The list names new
 * texts Text1, Text2 and so on, skipping names already taken. Items are looked up by 1-based
 * position or, through Position, by name without regard to case. As a friend, clsTexte writes
 * clsText's private fields directly.
 */
#include "document/clsText.h"


#include <QCoreApplication>
#include <utility>

void clsText::SetName(const QString& name)
{
    // Once a name is set, later calls are ignored.
    if (m_name.isEmpty())
        m_name = name;
}

void clsText::SetRahmen(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
}

namespace {
const QString kNeuerText = QStringLiteral("Neuer Text");
}

QString clsText::TextAnzeigen(const QString& gespeichert)
{
    // Only the exact German default is translated; any edited text shows as stored.
    return gespeichert == kNeuerText ? QCoreApplication::translate("clsText", "Neuer Text") : gespeichert;
}

QString clsText::TextSpeichern(const QString& angezeigt)
{
    // A shown text equal to the translated default is saved as the German default.
    return angezeigt == QCoreApplication::translate("clsText", "Neuer Text") ? kNeuerText : angezeigt;
}

void clsTexte::TextSetzen(clsText& text, const QString& inhalt)
{
    text.m_text = inhalt;
}

void clsTexte::SchriftSetzen(clsText& text, const clsFont& schrift)
{
    text.m_font.Name = schrift.Name;
    text.m_font.Size = schrift.Size;
    text.m_font.Bold = schrift.Bold;
    text.m_font.Italic = schrift.Italic;
}

void clsTexte::FarbeSetzen(clsText& text, uint32_t farbe)
{
    text.m_font.Color = farbe;
}

void clsTexte::TransparentSetzen(clsText& text, bool transparent)
{
    text.m_transparent = transparent;
}

int clsTexte::Position(const QString& name) const
{
    for (size_t i = 0; i < m_texte.size(); ++i) {
        if (m_texte[i]->Name().compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

clsText* clsTexte::Add()
{
    QString name;
    do {
        // The counter is never wound back. When "Text1" already exists, for example after reading
        // a file, the first Add gives "Text2".
        name = QStringLiteral("Text%1").arg(m_zaehler++);
    } while (Position(name) != 0);
    auto text = std::make_unique<clsText>();
    text->SetName(name);
    m_texte.push_back(std::move(text));
    return m_texte.back().get();
}

const clsText* clsTexte::Item(int index) const
{
    if (index < 1 || index > Count())
        return nullptr;
    return m_texte[static_cast<size_t>(index - 1)].get();
}

const clsText* clsTexte::Item(const QString& name) const
{
    return Item(Position(name));
}

clsText* clsTexte::Item(int index)
{
    return const_cast<clsText*>(std::as_const(*this).Item(index));
}

clsText* clsTexte::Item(const QString& name)
{
    return Item(Position(name));
}

void clsTexte::Remove(int index)
{
    if (index < 1 || index > Count())
        return;
    const auto it = m_texte.begin() + (index - 1);
    m_texte.erase(it);
}

void clsTexte::Remove(const QString& name)
{
    Remove(Position(name));
}

void clsTexte::Replace(const QString& name, int pos)
{
    const int alt = Position(name);
    // An unknown name, an out-of-range position or the text's own position changes nothing.
    if (alt == 0 || pos < 1 || pos > Count() || pos == alt)
        return;
    auto text = std::move(m_texte[static_cast<size_t>(alt - 1)]);
    m_texte.erase(m_texte.begin() + (alt - 1));
    // The insert goes into the already shortened list, so moving A to 3 in [A, B, C] gives [B, C,
    // A].
    m_texte.insert(m_texte.begin() + (pos - 1), std::move(text));
}
