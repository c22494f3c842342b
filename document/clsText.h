#pragma once
// A free text placed on the page layout, and the ordered collection of them
// (the order is the drawing order: later ones lie on top).

#include "map/clsFont.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>


class clsText
{
public:
    const QString& Name() const { return m_name; }
    // The name is the key in the collection: it can be set only once.
    void SetName(const QString& name);

    const QString& Text() const { return m_text; }
    // A text as the page and the text dialog show it: the default text of a
    // new text stays German in the document and shows in the program's
    // language; TextSpeichern turns a shown default back.
    static QString TextAnzeigen(const QString& gespeichert);
    static QString TextSpeichern(const QString& angezeigt);
    const clsFont& Font() const { return m_font; }
    bool Transparent() const { return m_transparent; }
    // Frame on the page in screen pixels at zoom 100 %.
    int32_t x1() const { return m_x1; }
    int32_t y1() const { return m_y1; }
    int32_t x2() const { return m_x2; }
    int32_t y2() const { return m_y2; }

    // Plain setters for reading a file and for the document's operations;
    // the user's edits go through clsDokument, which reports them.
    void SetText(const QString& text) { m_text = text; }
    void SetFont(const clsFont& font) { m_font = font; }
    void SetTransparent(bool transparent) { m_transparent = transparent; }
    void SetRahmen(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

private:
    friend class clsTexte;

    QString m_name;
    QString m_text = QStringLiteral("Neuer Text");
    clsFont m_font;
    bool m_transparent = false;
    int32_t m_x1 = 0;
    int32_t m_y1 = 0;
    int32_t m_x2 = 10;
    int32_t m_y2 = 10;
};

class clsTexte
{
public:
    // Nothing here reports an edit: the document's operations do.

    // Appends a new text named "Text" and the counter (Text1, Text2, ...).
    clsText* Add();
    int Count() const { return static_cast<int>(m_texte.size()); }
    // By 1-based position or by name (without regard to case); null when none.
    const clsText* Item(int index) const;
    const clsText* Item(const QString& name) const;
    clsText* Item(int index);
    clsText* Item(const QString& name);
    // Removing a missing text is ignored (the document clears its active text first).
    void Remove(int index);
    void Remove(const QString& name);
    // Moves the text to position pos (1..Count); other positions change nothing.
    void Replace(const QString& name, int pos);

    // The text dialog's changes of one text.
    void TextSetzen(clsText& text, const QString& inhalt);
    // Name, size, bold and italic of the font (its colour stays).
    void SchriftSetzen(clsText& text, const clsFont& schrift);
    void FarbeSetzen(clsText& text, uint32_t farbe);
    void TransparentSetzen(clsText& text, bool transparent);

    // 1-based position of the text of that name (without regard to case); 0 when none.
    int Position(const QString& name) const;

private:
    std::vector<std::unique_ptr<clsText>> m_texte;
    int m_zaehler = 1;
};
