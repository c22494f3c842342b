// OpenDocument spreadsheets (.ods), read from their content.xml: the
// library's own reader of this format drops currency, percentage, boolean
// and time cells and keeps only the last paragraph of a cell. The package
// is opened with the library's zip reader.

#include "import/TabellenmappeIntern.h"

#include "core/Zahlformat.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>

#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>

namespace {

// Walks content.xml with a stream reader and writes each non-empty cell in the selected rows and
// columns into the TabellenmappeLeser. It opens one sheet for each table element, numbering the
// sheets 1, 2 and so on in document order.
class OdsLeser
{
public:
    explicit OdsLeser(TabellenmappeLeser& leser)
        : m_leser(leser)
    {
    }

    // False when the content is no readable spreadsheet.
    bool Lesen(const QByteArray& inhalt)
    {
        QXmlStreamReader xml(inhalt);
        while (!xml.atEnd()) {
            xml.readNext();
            // Tables nested inside cells are consumed within Tabelle, so this loop sees only the
            // sheets' own tables.
            if (xml.isStartElement() && xml.namespaceUri() == kTabelle && xml.name() == u"table")
                Tabelle(xml);
        }
        // Malformed XML fails here, but content without any table is still a success.
        return !xml.hasError();
    }

private:
    inline static const QString kTabelle = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
    inline static const QString kOffice = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
    inline static const QString kText = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
    static constexpr int kZeilenMax = 1048576;
    static constexpr int kSpaltenMax = 16384;

    // A missing or unparsable count, or any value below 2, counts as 1.
    static int Wiederholung(const QXmlStreamAttributes& a, const QString& name)
    {
        bool ok = false;
        const int n = a.value(kTabelle, name).toInt(&ok);
        return ok && n > 1 ? n : 1;
    }

    void Tabelle(QXmlStreamReader& xml)
    {
        // NeuesBlatt is called once for each table, so the running count blatt matches the
        // reader's sheet order.
        m_leser.NeuesBlatt(xml.attributes().value(kTabelle, QStringLiteral("name")).toString());
        const int blatt = ++m_blaetter;
        int zeile = 0;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement() && xml.namespaceUri() == kTabelle && xml.name() == u"table")
                return;
            if (!xml.isStartElement() || xml.namespaceUri() != kTabelle)
                continue;
            if (xml.name() == u"table-row") {
                const int wiederholt = Wiederholung(xml.attributes(), QStringLiteral("number-rows-repeated"));
                std::vector<std::pair<int, Tabellenmappe::Rohzelle>> zellen;
                Zeile(xml, zellen);
                // Repeated empty rows (to the end of the sheet) cost nothing;
                // repeated rows with content stop where the selection ends.
                const int bis = zellen.empty() ? zeile + wiederholt : std::min(zeile + wiederholt, kZeilenMax);
                // The fill stops at the first row that is not selected. A null from Zelle skips
                // that cell.
                for (int r = zeile + 1; r <= bis && !zellen.empty() && m_leser.ZeileGewaehlt(r); ++r) {
                    for (const auto& [spalte, roh] : zellen) {
                        if (Tabellenmappe::Rohzelle* z = m_leser.Zelle(blatt, r, spalte))
                            *z = roh;
                    }
                }
                zeile = bis;
            } else if (xml.name() == u"table") {
                // Skipping the nested table whole keeps its rows out of this sheet's row count.
                xml.skipCurrentElement(); // a table inside a cell's shapes
            }
        }
    }

    void Zeile(QXmlStreamReader& xml, std::vector<std::pair<int, Tabellenmappe::Rohzelle>>& zellen)
    {
        // spalte is the last column already used. A cell repeated k times covers spalte+1 to
        // spalte+k.
        int spalte = 0;
        while (xml.readNextStartElement()) {
            // Covered cells of a merged area take their column too, so the cells after them stay
            // in their own columns.
            const bool zelle = xml.namespaceUri() == kTabelle
                               && (xml.name() == u"table-cell" || xml.name() == u"covered-table-cell");
            if (!zelle) {
                xml.skipCurrentElement();
                continue;
            }
            const int wiederholt = Wiederholung(xml.attributes(), QStringLiteral("number-columns-repeated"));
            const Tabellenmappe::Rohzelle roh = Zelle(xml);
            // Empty cells only move spalte on. This also lets a run of blank columns repeated to
            // the sheet's edge cost no loop.
            if (roh.art != Tabellenmappe::Rohzelle::Leer) {
                for (int k = 1; k <= wiederholt && spalte + k <= kSpaltenMax; ++k) {
                    if (m_leser.SpalteGewaehlt(spalte + k))
                        zellen.emplace_back(spalte + k, roh);
                }
            }
            // The clamp keeps a huge repeat count from overflowing spalte.
            spalte = std::min(spalte + wiederholt, kSpaltenMax);
        }
    }

    Tabellenmappe::Rohzelle Zelle(QXmlStreamReader& xml)
    {
        const QXmlStreamAttributes a = xml.attributes();
        const QString art = a.value(kOffice, QStringLiteral("value-type")).toString();
        const QString wert = a.value(kOffice, QStringLiteral("value")).toString();
        const QString datum = a.value(kOffice, QStringLiteral("date-value")).toString();
        const QString wahr = a.value(kOffice, QStringLiteral("boolean-value")).toString();
        const QString kette = a.value(kOffice, QStringLiteral("string-value")).toString();
        const bool mitKette = a.hasAttribute(kOffice, QStringLiteral("string-value"));
        // The attributes are read before Absaetze, because Absaetze reads on to the cell's end
        // element.
        const QString text = Absaetze(xml);

        Tabellenmappe::Rohzelle roh;
        bool ok = false;
        const double zahl = wert.toDouble(&ok);
        if ((art == u"float" || art == u"currency") && ok) {
            roh.art = Tabellenmappe::Rohzelle::Zahl;
            roh.zahl = zahl;
            // Codes shown with leading zeros ("01067") keep them, as shown.
            static const QRegularExpression ziffern(QStringLiteral("^0\\d+$"));
            // A displayed text of "01067" with the value 1067 is kept as the text "01067". The
            // value comparison makes sure the shown text is the same number.
            if (ziffern.match(text).hasMatch() && text.toDouble() == zahl) {
                roh.art = Tabellenmappe::Rohzelle::Text;
                roh.text = text;
            }
        } else if (art == u"percentage" && ok) {
            roh.art = Tabellenmappe::Rohzelle::Text;
            // A stored fraction is scaled, so 0.25 becomes the ZahlText of 25 followed by '%'.
            roh.text = ZahlText(zahl * 100.0) + QLatin1Char('%');
        } else if (art == u"date" && !datum.isEmpty()) {
            // The first 19 characters hold date and time without fractions or zone. A date without
            // a time falls back to its first 10 characters at midnight.
            QDateTime dt = QDateTime::fromString(datum.left(19), Qt::ISODate);
            if (!dt.isValid())
                dt = QDateTime(QDate::fromString(datum.left(10), Qt::ISODate), QTime(0, 0));
            if (dt.isValid()) {
                roh.art = Tabellenmappe::Rohzelle::Datum;
                roh.zahl = TageSeit1899(dt.date().year(), dt.date().month(), dt.date().day(), dt.time().hour(),
                                        dt.time().minute(), dt.time().second());
                // A time is marked only when it is not exactly midnight.
                roh.mitZeit = dt.time() != QTime(0, 0);
            } else {
                roh.art = Tabellenmappe::Rohzelle::Text;
                roh.text = text;
            }
        } else if (art == u"boolean") {
            roh.art = Tabellenmappe::Rohzelle::Wahrheit;
            // Only "true" or "1" give 1, and any other value gives 0.
            roh.zahl = (wahr == u"true" || wahr == u"1") ? 1 : 0;
        } else if (mitKette || !text.isEmpty()) {
            roh.art = Tabellenmappe::Rohzelle::Text;
            // A string-value attribute takes precedence over the paragraph text, even when it is
            // empty.
            roh.text = mitKette ? kette : text;
        }
        // An empty text becomes Leer, so Zeile does not store the cell.
        if (roh.art == Tabellenmappe::Rohzelle::Text && roh.text.isEmpty())
            roh.art = Tabellenmappe::Rohzelle::Leer;
        return roh;
    }

    // The paragraphs of a cell, one line each; notes attached to the cell are left out.
    QString Absaetze(QXmlStreamReader& xml)
    {
        QStringList absaetze;
        while (xml.readNextStartElement()) {
            if (xml.namespaceUri() == kText && (xml.name() == u"p" || xml.name() == u"h")) {
                QString absatz;
                Inhalt(xml, absatz);
                absaetze << absatz;
            } else {
                xml.skipCurrentElement();
            }
        }
        return absaetze.join(u'\n');
    }

    // The text of a paragraph with its spans and links; iterative, so that
    // deep nesting in a hostile file cannot exhaust the stack.
    void Inhalt(QXmlStreamReader& xml, QString& text)
    {
        // tiefe counts the open elements, starting with the paragraph itself, whose end element
        // brings it to 0.
        int tiefe = 1;
        while (tiefe > 0 && !xml.atEnd()) {
            xml.readNext();
            if (xml.isCharacters()) {
                text += xml.text();
            } else if (xml.isEndElement()) {
                --tiefe;
            } else if (xml.isStartElement()) {
                if (xml.namespaceUri() == kText && xml.name() == u"s") {
                    bool ok = false;
                    const int c = xml.attributes().value(kText, QStringLiteral("c")).toInt(&ok);
                    // text:s stands for c spaces, 1 when the count is absent or invalid, and at
                    // most 1000.
                    text += QString(ok && c > 0 ? std::min(c, 1000) : 1, u' ');
                    xml.skipCurrentElement();
                } else if (xml.namespaceUri() == kText && xml.name() == u"tab") {
                    text += u'\t';
                    xml.skipCurrentElement();
                } else if (xml.namespaceUri() == kText && xml.name() == u"line-break") {
                    text += u'\n';
                    xml.skipCurrentElement();
                } else if (xml.namespaceUri() == kOffice && xml.name() == u"annotation") {
                    xml.skipCurrentElement();
                } else {
                    // Spans, links and other elements are entered so that their text is kept.
                    ++tiefe;
                }
            }
        }
    }

    TabellenmappeLeser& m_leser;
    int m_blaetter = 0;
};

} // namespace

bool ZipTeil(const QByteArray& daten, std::string_view name, QByteArray& inhalt)
{
    orcus::zip_archive_stream_blob strom(reinterpret_cast<const uint8_t*>(daten.constData()),
                                         static_cast<size_t>(daten.size()));
    orcus::zip_archive archiv(&strom);
    archiv.load();
    std::vector<unsigned char> puffer;
    if (!archiv.read_file_entry(name, puffer))
        return false;
    // The archive's buffer is copied out as the part's bytes.
    inhalt = QByteArray(reinterpret_cast<const char*>(puffer.data()), static_cast<qsizetype>(puffer.size()));
    // The library ends the buffer with a NUL byte of its own.
    while (!inhalt.isEmpty() && inhalt.back() == '\0')
        inhalt.chop(1);
    return true;
}

Mappenfehler OdsLesen(TabellenmappeLeser& leser, const QByteArray& daten)
{
    // A password-protected document keeps its parts encrypted and says so in its manifest.
    QByteArray manifest;
    // Encryption is checked first, because an encrypted content.xml would only read as damaged.
    if (ZipTeil(daten, "META-INF/manifest.xml", manifest) && manifest.contains("encryption-data"))
        return Mappenfehler::Geschuetzt;
    QByteArray inhalt;
    // A package without content.xml counts as damaged.
    if (!ZipTeil(daten, "content.xml", inhalt))
        return Mappenfehler::Beschaedigt;
    OdsLeser ods(leser);
    return ods.Lesen(inhalt) ? Mappenfehler::Keiner : Mappenfehler::Beschaedigt;
}
