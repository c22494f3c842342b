#include "import/Textquelle.h"

#include "core/Textcodec.h"
#include "import/Importtexte.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <cstring>

namespace {

// Lines a quoted field may run over before its quote counts as a typo.
constexpr int kFortsetzungszeilen = 20;

// Length of the valid UTF-8 sequence at p (1..4), 0 when invalid.
int Utf8Folge(const unsigned char* p, size_t rest)
{
    const unsigned char b = p[0];
    if (b < 0x80)
        return 1;
    int n = 0;
    uint32_t cp = 0;
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
        cp = b & 0x1Fu;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        cp = b & 0x0Fu;
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        cp = b & 0x07u;
    } else {
        return 0;
    }
    if (rest < static_cast<size_t>(n))
        return 0;
    for (int i = 1; i < n; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (p[i] & 0x3Fu);
    }
    // Overlong forms, surrogates and code points beyond Unicode are invalid.
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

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
    if (datei.isEmpty())
        return ImportTr("Es wurde keine Datei angegeben.");
    if (!info.exists())
        return ImportTr("Die Datei \"%1\" wurde nicht gefunden.").arg(ImportPfad(datei));
    if (info.isDir())
        return ImportTr("\"%1\" ist ein Ordner und keine Datei.").arg(ImportPfad(datei));
    if (!info.isReadable())
        return ImportTr("Sie haben keine Berechtigung, die Datei \"%1\" zu lesen.").arg(ImportPfad(datei));
    return ImportTr("Die Datei \"%1\" kann nicht gelesen werden.").arg(ImportPfad(datei));
}

Textkodierung KodierungErkennen(std::string_view bytes, int& bomLaenge)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    bomLaenge = 0;
    if (n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) {
        bomLaenge = 3;
        return Textkodierung::Utf8;
    }
    if (n >= 2 && p[0] == 0xFF && p[1] == 0xFE) {
        bomLaenge = 2;
        return Textkodierung::Utf16LE;
    }
    if (n >= 2 && p[0] == 0xFE && p[1] == 0xFF) {
        bomLaenge = 2;
        return Textkodierung::Utf16BE;
    }
    bool nichtAscii = false;
    size_t i = 0;
    while (i < n) {
        // Eight ASCII bytes at a time.
        if (i + 8 <= n) {
            uint64_t acht = 0;
            std::memcpy(&acht, p + i, 8);
            if ((acht & 0x8080808080808080ull) == 0) {
                i += 8;
                continue;
            }
        }
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        const int f = Utf8Folge(p + i, n - i);
        if (f == 0)
            return Textkodierung::Windows1252;
        nichtAscii = true;
        i += static_cast<size_t>(f);
    }
    return nichtAscii ? Textkodierung::Utf8 : Textkodierung::Windows1252;
}

QStringList FelderEinfachTeilen(const QString& zeile, QChar trennzeichen)
{
    QStringList felder = zeile.split(trennzeichen);
    for (QString& f : felder) {
        f = f.trimmed();
        if (f.size() >= 2 && f.startsWith(u'"') && f.endsWith(u'"'))
            f = f.mid(1, f.size() - 2);
    }
    return felder;
}

QStringList FelderTeilen(const QString& zeile, QChar trennzeichen, bool* offen)
{
    if (offen)
        *offen = false;
    if (!zeile.contains(u'"')) {
        QStringList felder = zeile.split(trennzeichen);
        for (QString& f : felder)
            f = f.trimmed();
        return felder;
    }

    QStringList felder;
    const qsizetype n = zeile.size();
    qsizetype i = 0;
    while (true) {
        qsizetype j = i;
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
                    k = m;
                    break;
                }
                inhalt += u'"';
                ++k;
            }
            if (!geschlossen) {
                if (offen)
                    *offen = true;
                return FelderEinfachTeilen(zeile, trennzeichen);
            }
            felder << inhalt;
            if (k >= n)
                break;
            i = k + 1;
            continue;
        }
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
    m_zurueck.clear();

    const QFileInfo info(datei);
    if (datei.isEmpty() || !info.exists() || info.isDir() || !m_datei->open(QIODevice::ReadOnly)) {
        fehler = ImportDateifehler(datei);
        return false;
    }
    const qint64 groesse = m_datei->size();
    if (groesse > kHoechstgroesse) {
        fehler = ImportTr("Die Datei \"%1\" ist mit %2 MB zu groß; es können höchstens %3 MB eingelesen werden.")
                     .arg(ImportPfad(datei))
                     .arg(groesse / (1024 * 1024))
                     .arg(kHoechstgroesse / (1024 * 1024));
        return false;
    }
    std::string_view bytes;
    if (groesse > 0) {
        // Mapping keeps large files out of the heap; reading is the fallback.
        if (uchar* p = m_datei->map(0, groesse)) {
            bytes = std::string_view(reinterpret_cast<const char*>(p), static_cast<size_t>(groesse));
        } else {
            m_puffer = m_datei->readAll();
            if (m_puffer.size() != groesse) {
                fehler = ImportDateifehler(datei);
                return false;
            }
            bytes = std::string_view(m_puffer.constData(), static_cast<size_t>(m_puffer.size()));
        }
    }

    int bom = 0;
    m_kodierung = KodierungErkennen(bytes, bom);
    bytes.remove_prefix(static_cast<size_t>(bom));
    if (m_kodierung == Textkodierung::Utf16LE || m_kodierung == Textkodierung::Utf16BE) {
        QStringDecoder dekoder(m_kodierung == Textkodierung::Utf16LE ? QStringConverter::Utf16LE
                                                                     : QStringConverter::Utf16BE);
        m_utf16 = dekoder(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
        if (dekoder.hasError() || m_utf16.contains(QChar(u'\0'))) {
            fehler = ImportTr("Die Datei \"%1\" ist keine Textdatei.").arg(ImportPfad(datei));
            return false;
        }
        return true;
    }
    if (SiehtBinaerAus(bytes)) {
        fehler = ImportTr("Die Datei \"%1\" ist keine Textdatei.").arg(ImportPfad(datei));
        return false;
    }
    m_daten = bytes;
    return true;
}

bool Textleser::Leer() const
{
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
    if (m_kodierung == Textkodierung::Utf8)
        return QString::fromUtf8(zeile.data(), static_cast<qsizetype>(zeile.size()));
    return AusWindows1252(zeile);
}

bool Textleser::Zeile(QString& zeile)
{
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
    ++m_datensaetze;
    bool offen = false;
    felder = FelderTeilen(zeile, trennzeichen, &offen);
    if (!offen)
        return true;

    QStringList gelesen;
    QString gesamt = zeile;
    for (int i = 0; i < kFortsetzungszeilen && offen; ++i) {
        QString weiter;
        if (!Zeile(weiter))
            break;
        gelesen << weiter;
        gesamt += QLatin1String("\r\n") + weiter;
        felder = FelderTeilen(gesamt, trennzeichen, &offen);
    }
    if (offen) {
        // No closing quote near: the quote was a typo, the line stands alone.
        m_zurueck = gelesen + m_zurueck;
        felder = FelderEinfachTeilen(zeile, trennzeichen);
    }
    return true;
}
