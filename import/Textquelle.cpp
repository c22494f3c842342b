/*
 * Reads delimited text files for the import. It checks the path and size, maps or reads the whole
 * file, detects the encoding, and refuses binary content. It then hands out lines and records cut
 * into fields. Textleser::Oeffnen must run first; it resets all reading state, so one reader may
 * open several files in turn. UTF-16 files are decoded whole and walked with m_pos16, while other
 * files stay as bytes walked with m_pos and are decoded one line at a time. Datensatz builds on
 * Zeile and FelderTeilen: for an open quote it reads up to kFortsetzungszeilen lines ahead and
 * hands them back through m_zurueck when no closing quote comes.
 */
#include "import/Textquelle.h"

#include "core/Dateipruefung.h"
#include "core/Textcodec.h"
#include "import/Importtexte.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <cstring>

namespace {

// Lines a quoted field may run over before its quote counts as a typo.
constexpr int kFortsetzungszeilen = 20;

// A tab that is itself the separator is not a blank, so a tab-separated file keeps its empty
// fields instead of skipping tabs as padding.
bool IstLeerzeichen(QChar c, QChar trennzeichen)
{
    return (c == u' ' || c == u'\t') && c != trennzeichen;
}

// Binary content: a NUL byte, or many control characters, in the first 64 KB.
bool SiehtBinaerAus(std::string_view bytes)
{
    const size_t n = std::min<size_t>(bytes.size(), 65536);
    size_t steuer = 0;
    for (size_t i = 0; i < n; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == 0)
            return true;
        if (b < 0x20 && b != '\t' && b != '\r' && b != '\n' && b != '\f')
            ++steuer;
    }
    // Binary means more than one control character in twenty bytes. With 1000 bytes, 51 control
    // characters give 1020 > 1000 (binary), while 50 give 1000 (text). Empty input never counts as
    // binary.
    return n > 0 && steuer * 20 > n;
}

} // namespace

QString ImportPfad(const QString& datei)
{
    return QDir::toNativeSeparators(datei);
}

QString ImportDateifehler(const QString& datei)
{
    const QFileInfo info(datei);
    // The checks run from the most basic reason to the least; the last message covers a file that
    // exists and is readable yet still failed to open.
    if (datei.isEmpty())
        return QCoreApplication::translate("Import", "Es wurde keine Datei angegeben.");
    if (!info.exists())
        return QCoreApplication::translate("Import", "Die Datei \"%1\" wurde nicht gefunden.").arg(ImportPfad(datei));
    if (info.isDir())
        return QCoreApplication::translate("Import", "\"%1\" ist ein Ordner und keine Datei.").arg(ImportPfad(datei));
    if (!info.isReadable())
        return QCoreApplication::translate("Import", "Sie haben keine Berechtigung, die Datei \"%1\" zu lesen.")
            .arg(ImportPfad(datei));
    return QCoreApplication::translate("Import", "Die Datei \"%1\" kann nicht gelesen werden.").arg(ImportPfad(datei));
}

bool ImportdateiOeffnen(QFile& datei, qint64 groesste, QString& fehler)
{
    const QString name = datei.fileName();
    // Only an ordinary file passes; missing paths and folders get the message from
    // ImportDateifehler.
    switch (PfadartVon(name)) {
    case Pfadart::Fehlt:
    case Pfadart::Ordner:
        fehler = ImportDateifehler(name);
        return false;
    case Pfadart::Sonderdatei:
        fehler = QCoreApplication::translate(
                     "Import", "\"%1\" ist keine gewöhnliche Datei (sondern ein Gerät oder eine Pipe) und kann nicht "
                               "eingelesen werden.")
                     .arg(ImportPfad(name));
        return false;
    case Pfadart::Datei:
        break;
    }
    const qint64 groesse = QFileInfo(name).size();
    // The size is checked before opening. The MB figures use integer division, so a file one byte
    // over a 512 MB limit is reported as 512 MB.
    if (groesse > groesste) {
        fehler = QCoreApplication::translate(
                     "Import", "Die Datei \"%1\" ist mit %2 MB zu groß; es können höchstens %3 MB eingelesen werden.")
                     .arg(ImportPfad(name))
                     .arg(groesse / (1024 * 1024))
                     .arg(groesste / (1024 * 1024));
        return false;
    }
    if (!DateiOhneWartenOeffnen(datei, groesste)) {
        fehler = ImportDateifehler(name);
        return false;
    }
    return true;
}

namespace {

// The fields of a line at every separator, trimmed, at most
// kHoechstensFelder of them.
QStringList Geteilt(QStringView zeile, QChar trennzeichen)
{
    QStringList felder;
    qsizetype i = 0;
    // Each separator adds a field, so "a;;b" gives "a", "", "b" and a trailing separator gives an
    // empty last field; after kHoechstensFelder fields the rest of the line is dropped.
    while (felder.size() < kHoechstensFelder) {
        const qsizetype k = zeile.indexOf(trennzeichen, i);
        felder << (k < 0 ? zeile.mid(i) : zeile.mid(i, k - i)).trimmed().toString();
        if (k < 0)
            break;
        i = k + 1;
    }
    return felder;
}

// Whether a quote in the line stands where a quoted field may end: before
// the separator or at the end of the line, blanks between.
bool SchliessendesAnfuehrungszeichen(QStringView zeile, QChar trennzeichen)
{
    // Each quote is tried in turn. For example, `x" ;y` qualifies, since only a blank stands
    // between the quote and the separator.
    for (qsizetype k = zeile.indexOf(u'"'); k >= 0; k = zeile.indexOf(u'"', k + 1)) {
        qsizetype m = k + 1;
        while (m < zeile.size() && IstLeerzeichen(zeile[m], trennzeichen))
            ++m;
        if (m == zeile.size() || zeile[m] == trennzeichen)
            return true;
    }
    return false;
}

} // namespace

QStringList FelderEinfachTeilen(const QString& zeile, QChar trennzeichen)
{
    QStringList felder = Geteilt(zeile, trennzeichen);
    for (QString& f : felder) {
        // A field needs at least two characters, so a lone `"` stays as it is.
        if (f.size() >= 2 && f.startsWith(u'"') && f.endsWith(u'"'))
            f = f.mid(1, f.size() - 2);
    }
    return felder;
}

QStringList FelderTeilen(const QString& zeile, QChar trennzeichen, bool* offen)
{
    if (offen)
        *offen = false;
    // Lines without any quote take the plain split, which gives the same fields.
    if (!zeile.contains(u'"'))
        return Geteilt(zeile, trennzeichen);

    QStringList felder;
    const qsizetype n = zeile.size();
    qsizetype i = 0;
    while (felder.size() < kHoechstensFelder) {
        qsizetype j = i;
        // Blanks before a field are skipped only to see whether it opens with a quote; the text
        // inside quotes keeps its blanks and is not trimmed.
        while (j < n && IstLeerzeichen(zeile[j], trennzeichen))
            ++j;
        if (j < n && zeile[j] == u'"') {
            QString inhalt;
            qsizetype k = j + 1;
            bool geschlossen = false;
            while (k < n) {
                const QChar c = zeile[k];
                if (c != u'"') {
                    inhalt += c;
                    ++k;
                    continue;
                }
                // A doubled quote is one literal quote and never closes the field.
                if (k + 1 < n && zeile[k + 1] == u'"') {
                    inhalt += u'"';
                    k += 2;
                    continue;
                }
                // A quote closes the field only where the field ends; any
                // other quote is part of the text.
                qsizetype m = k + 1;
                while (m < n && IstLeerzeichen(zeile[m], trennzeichen))
                    ++m;
                if (m == n || zeile[m] == trennzeichen) {
                    geschlossen = true;
                    // k now stands on the separator or at the end, so `i = k + 1` moves past the
                    // separator.
                    k = m;
                    break;
                }
                inhalt += u'"';
                ++k;
            }
            // The whole line falls back to the plain split; offen tells the caller the record may
            // go on in the next line.
            if (!geschlossen) {
                if (offen)
                    *offen = true;
                return FelderEinfachTeilen(zeile, trennzeichen);
            }
            felder << inhalt;
            // Only a closing quote at the very end of the line stops here. `"a";` goes on with i
            // past the separator and adds an empty last field, just as the plain split does.
            if (k >= n)
                break;
            i = k + 1;
            continue;
        }
        // An unquoted field runs to the next separator and is trimmed; any quotes in it stay.
        const qsizetype k = zeile.indexOf(trennzeichen, i);
        if (k < 0) {
            felder << zeile.mid(i).trimmed();
            break;
        }
        felder << zeile.mid(i, k - i).trimmed();
        i = k + 1;
    }
    return felder;
}

QChar TrennzeichenAus(const QString& einstellung)
{
    return einstellung.isEmpty() ? QChar(u';') : einstellung.front();
}

Textleser::Textleser() = default;
Textleser::~Textleser() = default;

bool Textleser::Oeffnen(const QString& datei, QString& fehler)
{
    m_datei = std::make_unique<QFile>(datei);
    m_puffer.clear();
    m_utf16.clear();
    m_daten = {};
    m_pos = 0;
    m_pos16 = 0;
    m_datensaetze = 0;
    m_offenesFeldZeile = 0;
    m_offenesFeldText.clear();
    m_zurueck.clear();

    if (!ImportdateiOeffnen(*m_datei, kHoechstgroesse, fehler))
        return false;
    // An empty file leaves the bytes empty and still opens, with its encoding detected from no
    // bytes.
    const qint64 groesse = m_datei->size();
    std::string_view bytes;
    if (groesse > 0) {
        // Mapping keeps large files out of the heap; reading is the fallback.
        if (uchar* p = m_datei->map(0, groesse)) {
            bytes = std::string_view(reinterpret_cast<const char*>(p), static_cast<size_t>(groesse));
        } else {
            m_puffer = m_datei->readAll();
            // A short read counts as a failure to read the file.
            if (m_puffer.size() != groesse) {
                fehler = ImportDateifehler(datei);
                return false;
            }
            bytes = std::string_view(m_puffer.constData(), static_cast<size_t>(m_puffer.size()));
        }
    }

    int bom = 0;
    m_kodierung = KodierungErkennen(bytes, bom);
    // bom is the length of the byte-order mark, which is dropped so it never shows in the first
    // field.
    bytes.remove_prefix(static_cast<size_t>(bom));
    if (m_kodierung == Textkodierung::Utf16LE || m_kodierung == Textkodierung::Utf16BE) {
        QStringDecoder dekoder(m_kodierung == Textkodierung::Utf16LE ? QStringConverter::Utf16LE
                                                                     : QStringConverter::Utf16BE);
        m_utf16 = dekoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
        // A NUL character in decoded UTF-16 marks the file as binary.
        if (dekoder.hasError() || m_utf16.contains(QChar(u'\0'))) {
            fehler =
                QCoreApplication::translate("Import", "Die Datei \"%1\" ist keine Textdatei.").arg(ImportPfad(datei));
            return false;
        }
        // For UTF-16, m_daten stays empty, so Groesse and Bytes report nothing.
        return true;
    }
    if (SiehtBinaerAus(bytes)) {
        fehler = QCoreApplication::translate("Import", "Die Datei \"%1\" ist keine Textdatei.").arg(ImportPfad(datei));
        return false;
    }
    // m_daten points into the mapping or into m_puffer; both live as members until the next
    // Oeffnen.
    m_daten = bytes;
    return true;
}

bool Textleser::Leer() const
{
    // For byte files, only space, tab, CR and LF count as blank.
    if (m_kodierung == Textkodierung::Utf16LE || m_kodierung == Textkodierung::Utf16BE)
        return m_utf16.trimmed().isEmpty();
    for (const char c : m_daten) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            return false;
    }
    return true;
}

bool Textleser::RohZeile(std::string_view& zeile)
{
    if (m_pos >= m_daten.size())
        return false;
    const char* anfang = m_daten.data() + m_pos;
    const size_t rest = m_daten.size() - m_pos;
    const auto* lf = static_cast<const char*>(std::memchr(anfang, '\n', rest));
    size_t laenge = lf ? static_cast<size_t>(lf - anfang) : rest;
    // A carriage return alone ends a line as well.
    const auto* cr = static_cast<const char*>(std::memchr(anfang, '\r', laenge));
    // A CR before the last byte of the stretch up to LF ends the line there, so "a\rb\n" gives "a"
    // and then "b". A CR right before LF is the CR LF ending and is handled below.
    if (cr && static_cast<size_t>(cr - anfang) + 1 < laenge) {
        laenge = static_cast<size_t>(cr - anfang);
        zeile = std::string_view(anfang, laenge);
        m_pos += laenge + 1;
        return true;
    }
    if (!lf && cr && static_cast<size_t>(cr - anfang) + 1 == laenge) {
        // A lone CR at the very end of the file.
        zeile = std::string_view(anfang, laenge - 1);
        m_pos += laenge;
        return true;
    }
    zeile = std::string_view(anfang, laenge);
    m_pos += laenge + (lf ? 1 : 0);
    if (!zeile.empty() && zeile.back() == '\r')
        zeile.remove_suffix(1);
    return true;
}

QString Textleser::Dekodieren(std::string_view zeile) const
{
    // Any encoding other than UTF-8 that reaches here is decoded as Windows-1252; UTF-16 lines
    // never come through this path.
    if (m_kodierung == Textkodierung::Utf8)
        return QString::fromUtf8(zeile.data(), static_cast<qsizetype>(zeile.size()));
    return AusWindows1252(zeile);
}

bool Textleser::Zeile(QString& zeile)
{
    // Lines handed back by Datensatz are served first, in their original order.
    if (!m_zurueck.isEmpty()) {
        zeile = m_zurueck.takeFirst();
        return true;
    }
    if (m_kodierung == Textkodierung::Utf16LE || m_kodierung == Textkodierung::Utf16BE) {
        const qsizetype n = m_utf16.size();
        if (m_pos16 >= n)
            return false;
        qsizetype e = m_pos16;
        while (e < n && m_utf16[e] != u'\n' && m_utf16[e] != u'\r')
            ++e;
        zeile = m_utf16.mid(m_pos16, e - m_pos16);
        // CR LF is skipped as one line end, so "a\r\nb" continues at "b". A line end at the close
        // of the text yields no empty last line, because m_pos16 then reaches n.
        if (e < n && m_utf16[e] == u'\r' && e + 1 < n && m_utf16[e + 1] == u'\n')
            ++e;
        m_pos16 = e + 1;
        return true;
    }
    std::string_view roh;
    if (!RohZeile(roh))
        return false;
    zeile = Dekodieren(roh);
    return true;
}

bool Textleser::Datensatz(QChar trennzeichen, QStringList& felder)
{
    QString zeile;
    if (!Zeile(zeile))
        return false;
    // Records are counted, not lines. Lines read ahead and handed back later count as records of
    // their own.
    ++m_datensaetze;
    bool offen = false;
    felder = FelderTeilen(zeile, trennzeichen, &offen);
    if (!offen)
        return true;

    QStringList gelesen;
    QString gesamt = zeile;
    bool dateiende = false;
    // Lines are joined with CR LF, so the line ends inside a quoted field become CR LF.
    for (int i = 0; i < kFortsetzungszeilen && offen; ++i) {
        QString weiter;
        if (!Zeile(weiter)) {
            dateiende = true;
            break;
        }
        gelesen << weiter;
        gesamt += QLatin1String("\r\n") + weiter;
        // Cut again only when a quote in the new line could close the
        // field: lines full of stray quotes would otherwise be cut twenty
        // times over each.
        if (SchliessendesAnfuehrungszeichen(weiter, trennzeichen))
            felder = FelderTeilen(gesamt, trennzeichen, &offen);
    }
    if (offen) {
        // Only the first such record is noted, and only when the file ended while its field was
        // open; running out of the twenty lines leaves no note.
        if (dateiende && m_offenesFeldZeile == 0) {
            m_offenesFeldZeile = m_datensaetze;
            m_offenesFeldText = zeile.left(200);
        }
        // No closing quote near: the quote was a typo, the line stands alone.
        m_zurueck = gelesen + m_zurueck;
        felder = FelderEinfachTeilen(zeile, trennzeichen);
    }
    return true;
}
