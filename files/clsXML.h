#pragma once
// The tolerant reader of the markup of document files: reads a whole file
// into a table of element nodes. It is no general XML parser: there are no
// attributes and no entities, "<<" stands for "<" and "<BR/>" for a line
// break. Damaged input never makes it fail or read out of bounds: missing
// closing tags end at the end of the text, stray closing tags are skipped,
// and the nesting depth, the node count and the file size are bounded.

#include <QHash>
#include <QString>
#include <QStringView>
#include <vector>

class Meldungen;

class clsXML
{
public:
    static constexpr qint64 kMaxDateigroesse = 128ll * 1024 * 1024;
    static constexpr int kMaxTiefe = 200;
    static constexpr int kMaxKnoten = 3'000'000;
    // The text of one element is kept up to this many characters (the
    // longest lists of a document are a few hundred thousand).
    static constexpr qsizetype kMaxInhalt = qsizetype(4) * 1024 * 1024;

    enum class Status {
        Leer,           // nothing read yet
        Gelesen,        // the root element was read and closed
        Unvollstaendig, // the text ended inside an element or a limit was reached
        NichtLesbar,    // the file could not be opened or read
        ZuGross,        // the file exceeds kMaxDateigroesse
    };

    // Reads the file and fills the node table. A file that cannot be read
    // gives the message "Fehler beim Einlesen der XML-Datei" and leaves the
    // table as it was; false then.
    bool LiesXML(const QString& datei, Meldungen& meldungen);
    // The same without a file and without messages.
    bool LiesXML(const QString& datei);
    // Reads a text that is already in memory.
    void LiesText(const QString& text);
    void Reset();

    Status Zustand() const { return m_status; }
    // Whether the text of some element was longer than kMaxInhalt and cut.
    bool Gekuerzt() const { return m_gekuerzt; }

    // Nodes 1..Anzahl(); node 1 is the root. Node 0 stands for "none": it
    // has no name, no content and no children.
    int Anzahl() const { return static_cast<int>(m_knoten.size()) - 1; }
    int Wurzel() const { return Anzahl() >= 1 ? 1 : 0; }
    // The tag text in upper case (up to the first blank).
    const QString& Name(int knoten) const { return K(knoten).Name; }
    // The text directly inside the element, outside its children; "<<" and
    // "<BR/>" already turned back, blanks at both ends trimmed, character
    // references resolved.
    const QString& Inhalt(int knoten) const { return K(knoten).Inhalt; }
    // The content before the character references were resolved: for
    // contents split into ";" fields, whose texts protect ";" as a reference.
    const QString& RohInhalt(int knoten) const
    {
        const Knoten& k = K(knoten);
        return k.Roh.isNull() ? k.Inhalt : k.Roh;
    }
    const std::vector<int>& Kinder(int knoten) const { return K(knoten).Kinder; }
    // First child with that name (upper case, see Gross), 0 when none.
    int Kind(int knoten, const QString& name) const;
    // Content of the first child with that name; empty when there is none.
    const QString& Wert(int knoten, const QString& name) const { return Inhalt(Kind(knoten, name)); }

    // How element names are compared: upper case.
    static QString Gross(QStringView name);
    // Name (upper case) of the first element of a text, without reading the
    // rest: the declaration and comments are skipped. Empty when there is none.
    static QString ErstesElement(QStringView text);

private:
    struct Knoten
    {
        QString Name;
        QString Inhalt;
        QString Roh; // null unless it differs from Inhalt
        std::vector<int> Kinder;
    };
    const Knoten& K(int knoten) const
    {
        return knoten >= 1 && knoten < static_cast<int>(m_knoten.size()) ? m_knoten[static_cast<size_t>(knoten)]
                                                                         : m_knoten[0];
    }
    bool Lesen(const QString& datei, Meldungen* meldungen);
    QString NameAusTag(QStringView tag);

    std::vector<Knoten> m_knoten{1};
    QHash<QString, QString> m_namen; // shares the storage of repeated names
    Status m_status = Status::Leer;
    bool m_gekuerzt = false;
};
