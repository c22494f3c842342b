// The stored results of formula cells in legacy workbooks (.xls). libfreexl
// skips FORMULA records, so a cell that holds a formula reads as empty; a
// spreadsheet program keeps each formula's last result in the record (and a
// text result in the STRING record after it). This reads the workbook stream
// of the compound file on its own and collects those results.
//
// Everything here is outside input: every read is checked against the
// bounds of the file, every sector chain against loops.

#include "import/TabellenmappeIntern.h"

#include <cstring>
#include <set>

namespace {

uint32_t XlsLe16(const QByteArray& d, qsizetype pos)
{
    return static_cast<uint8_t>(d[pos]) | (static_cast<uint32_t>(static_cast<uint8_t>(d[pos + 1])) << 8);
}

uint32_t XlsLe32(const QByteArray& d, qsizetype pos)
{
    return XlsLe16(d, pos) | (XlsLe16(d, pos + 2) << 16);
}

// ---------------------------------------------------------------- compound file

constexpr uint32_t kKettenende = 0xFFFFFFFEu;
constexpr uint32_t kKeinEintrag = 0xFFFFFFFFu;

class Verbunddatei
{
public:
    explicit Verbunddatei(const QByteArray& d)
        : m_d(d)
    {
    }

    // The stream of that name (any case) among the root's children; false
    // when the file is no compound file, lacks it or its chains are broken.
    bool Strom(const QString& name, QByteArray& inhalt)
    {
        if (!m_kopf)
            m_kopf = KopfLesen() ? 1 : -1;
        if (m_kopf < 0)
            return false;
        QByteArray verzeichnis;
        if (!Kette(m_verzeichnisStart, m_sektor, m_fat, Sektoren(), verzeichnis, -1))
            return false;
        const qsizetype eintraege = verzeichnis.size() / 128;
        if (eintraege < 1 || XlsLe16(verzeichnis, 66) % 256 != 5)
            return false;
        // The root's children form a tree through the sibling links.
        std::vector<uint32_t> offen{XlsLe32(verzeichnis, 76)};
        std::set<uint32_t> gesehen;
        while (!offen.empty()) {
            const uint32_t nr = offen.back();
            offen.pop_back();
            if (nr >= static_cast<uint32_t>(eintraege) || !gesehen.insert(nr).second)
                continue;
            const qsizetype e = static_cast<qsizetype>(nr) * 128;
            offen.push_back(XlsLe32(verzeichnis, e + 68));
            offen.push_back(XlsLe32(verzeichnis, e + 72));
            const uint32_t laenge = XlsLe16(verzeichnis, e + 64);
            if (static_cast<uint8_t>(verzeichnis[e + 66]) != 2 || laenge < 2 || laenge > 64 || laenge % 2)
                continue;
            const QString eintrag = QString::fromUtf16(reinterpret_cast<const char16_t*>(verzeichnis.constData() + e),
                                                       laenge / 2 - 1);
            if (eintrag.compare(name, Qt::CaseInsensitive) != 0)
                continue;
            const uint32_t start = XlsLe32(verzeichnis, e + 116);
            const qint64 groesse = static_cast<qint64>(XlsLe32(verzeichnis, e + 120))
                                   | (m_sektor == 512 ? 0 : static_cast<qint64>(XlsLe32(verzeichnis, e + 124)) << 32);
            if (groesse < 0 || groesse > m_d.size())
                return false;
            if (groesse < m_miniGrenze)
                return MiniStrom(verzeichnis, start, groesse, inhalt);
            return Kette(start, m_sektor, m_fat, Sektoren(), inhalt, groesse);
        }
        return false;
    }

private:
    qsizetype Sektoren() const { return m_d.size() / m_sektor - 1; }

    bool KopfLesen()
    {
        if (m_d.size() < 512 || !m_d.startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1")))
            return false;
        const uint32_t verschiebung = XlsLe16(m_d, 30);
        if (verschiebung != 9 && verschiebung != 12)
            return false;
        m_sektor = qsizetype(1) << verschiebung;
        if (m_d.size() < 2 * m_sektor)
            return false;
        const uint32_t fatSektoren = XlsLe32(m_d, 44);
        m_verzeichnisStart = XlsLe32(m_d, 48);
        m_miniGrenze = XlsLe32(m_d, 56);
        m_miniFatStart = XlsLe32(m_d, 60);
        uint32_t difat = XlsLe32(m_d, 68);
        if (fatSektoren > static_cast<uint32_t>(Sektoren()))
            return false;
        // The sectors of the allocation table: 109 in the header, the rest in
        // a chain of DIFAT sectors.
        std::vector<uint32_t> fatListe;
        for (int i = 0; i < 109 && fatListe.size() < fatSektoren; ++i)
            fatListe.push_back(XlsLe32(m_d, 76 + 4 * i));
        const qsizetype proDifat = m_sektor / 4 - 1;
        qsizetype schritte = 0;
        while (fatListe.size() < fatSektoren) {
            if (difat >= static_cast<uint32_t>(Sektoren()) || ++schritte > Sektoren())
                return false;
            const qsizetype pos = (static_cast<qsizetype>(difat) + 1) * m_sektor;
            for (qsizetype i = 0; i < proDifat && fatListe.size() < fatSektoren; ++i)
                fatListe.push_back(XlsLe32(m_d, pos + 4 * i));
            difat = XlsLe32(m_d, pos + 4 * proDifat);
        }
        m_fat.reserve(fatListe.size() * static_cast<size_t>(m_sektor / 4));
        for (const uint32_t s : fatListe) {
            if (s >= static_cast<uint32_t>(Sektoren()))
                return false;
            const qsizetype pos = (static_cast<qsizetype>(s) + 1) * m_sektor;
            for (qsizetype i = 0; i < m_sektor / 4; ++i)
                m_fat.push_back(XlsLe32(m_d, pos + 4 * i));
        }
        return true;
    }

    // The bytes of a chain of sectors (of the file, or of the mini stream when
    // quelle is given); groesse < 0: the whole chain.
    bool Kette(uint32_t start, qsizetype sektor, const std::vector<uint32_t>& tabelle, qsizetype anzahl,
               QByteArray& aus, qint64 groesse, const QByteArray* quelle = nullptr) const
    {
        aus.clear();
        if (groesse == 0)
            return true;
        uint32_t s = start;
        qsizetype schritte = 0;
        while (s != kKettenende) {
            if (s >= static_cast<uint32_t>(anzahl) || s >= tabelle.size() || ++schritte > anzahl)
                return false;
            const qsizetype pos = quelle ? static_cast<qsizetype>(s) * sektor
                                         : (static_cast<qsizetype>(s) + 1) * sektor;
            const QByteArray& d = quelle ? *quelle : m_d;
            if (pos + sektor > d.size())
                return false;
            aus.append(d.constData() + pos, sektor);
            if (groesse > 0 && aus.size() >= groesse)
                break;
            s = tabelle[s];
        }
        if (groesse > 0) {
            if (aus.size() < groesse)
                return false;
            aus.truncate(static_cast<qsizetype>(groesse));
        }
        return true;
    }

    // A small stream lives in the mini stream (the root entry's chain) in
    // sectors of 64 bytes, chained by the mini allocation table.
    bool MiniStrom(const QByteArray& verzeichnis, uint32_t start, qint64 groesse, QByteArray& aus) const
    {
        QByteArray miniFatBytes;
        QByteArray container;
        if (!Kette(m_miniFatStart, m_sektor, m_fat, Sektoren(), miniFatBytes, -1)
            || !Kette(XlsLe32(verzeichnis, 116), m_sektor, m_fat, Sektoren(), container, -1))
            return false;
        std::vector<uint32_t> miniFat(static_cast<size_t>(miniFatBytes.size() / 4));
        for (size_t i = 0; i < miniFat.size(); ++i)
            miniFat[i] = XlsLe32(miniFatBytes, static_cast<qsizetype>(4 * i));
        return Kette(start, 64, miniFat, container.size() / 64, aus, groesse, &container);
    }

    const QByteArray& m_d;
    int m_kopf = 0; // 1: header read, -1: no compound file
    qsizetype m_sektor = 512;
    std::vector<uint32_t> m_fat;
    uint32_t m_verzeichnisStart = kKeinEintrag;
    uint32_t m_miniFatStart = kKettenende;
    qint64 m_miniGrenze = 4096;
};

// ---------------------------------------------------------------- BIFF records

struct BiffSatz
{
    uint32_t typ = 0;
    QByteArray daten;
};

// The records of a substream from `pos`, one after the other.
class BiffLeser
{
public:
    BiffLeser(const QByteArray& strom, qsizetype pos)
        : m_s(strom)
        , m_pos(pos)
    {
    }

    bool Naechster(BiffSatz& satz)
    {
        if (m_pos < 0 || m_pos + 4 > m_s.size())
            return false;
        satz.typ = XlsLe16(m_s, m_pos);
        const qsizetype laenge = XlsLe16(m_s, m_pos + 2);
        if (m_pos + 4 + laenge > m_s.size())
            return false;
        satz.daten = m_s.mid(m_pos + 4, laenge);
        m_pos += 4 + laenge;
        return true;
    }

    // The type of the next record without reading it; 0 at the end.
    uint32_t NaechsterTyp() const { return m_pos >= 0 && m_pos + 4 <= m_s.size() ? XlsLe16(m_s, m_pos) : 0; }

private:
    const QByteArray& m_s;
    qsizetype m_pos;
};

constexpr uint32_t kBof = 0x0809, kEof = 0x000A, kBoundsheet = 0x0085, kFormat = 0x041E, kXf = 0x00E0,
                   kDatemode = 0x0022, kFilepass = 0x002F, kFormel = 0x0006, kTextergebnis = 0x0207,
                   kFortsetzung = 0x003C, kGeteilteFormel = 0x04BC, kMatrix = 0x0221, kMehrfachoperation = 0x0236;

// A text of BIFF8 (16-bit count, options, characters compressed to one byte
// or UTF-16) over a record and the CONTINUE records after it; each
// continuation starts with its own option byte. BIFF5: 8-bit characters.
bool TextLesen(const std::vector<QByteArray>& teile, qsizetype pos, bool biff8, int laengenBytes, QString& text)
{
    if (teile.empty())
        return false;
    const QByteArray* t = &teile[0];
    if (pos + laengenBytes > t->size())
        return false;
    const uint32_t zeichen = laengenBytes == 1 ? static_cast<uint8_t>((*t)[pos]) : XlsLe16(*t, pos);
    pos += laengenBytes;
    text.clear();
    if (!biff8) {
        if (pos + zeichen > t->size())
            return false;
        text = QString::fromLatin1(t->constData() + pos, zeichen);
        return true;
    }
    if (pos + 1 > t->size())
        return false;
    const uint8_t optionen = static_cast<uint8_t>((*t)[pos++]);
    bool breit = optionen & 0x01;
    if (optionen & 0x08)
        pos += 2; // number of formatting runs (after the characters)
    if (optionen & 0x04)
        pos += 4; // size of the phonetic block (after the characters)
    size_t teil = 0;
    text.reserve(static_cast<qsizetype>(zeichen));
    while (static_cast<uint32_t>(text.size()) < zeichen) {
        if (pos >= t->size()) {
            // The rest follows in the next CONTINUE record with its own option byte.
            if (++teil >= teile.size())
                return false;
            t = &teile[teil];
            if (t->isEmpty())
                return false;
            breit = static_cast<uint8_t>((*t)[0]) & 0x01;
            pos = 1;
            continue;
        }
        if (breit) {
            if (pos + 2 > t->size())
                return false;
            text += QChar(static_cast<char16_t>(XlsLe16(*t, pos)));
            pos += 2;
        } else {
            text += QChar(static_cast<char16_t>(static_cast<uint8_t>((*t)[pos])));
            ++pos;
        }
    }
    return true;
}

// How a spreadsheet shows an error value.
QString Fehlerwert(uint8_t code)
{
    switch (code) {
    case 0x00:
        return QStringLiteral("#NULL!");
    case 0x07:
        return QStringLiteral("#DIV/0!");
    case 0x0F:
        return QStringLiteral("#WERT!");
    case 0x17:
        return QStringLiteral("#BEZUG!");
    case 0x1D:
        return QStringLiteral("#NAME?");
    case 0x24:
        return QStringLiteral("#ZAHL!");
    case 0x2A:
        return QStringLiteral("#NV");
    default:
        return QStringLiteral("#%1").arg(code);
    }
}

// The formula cells of one worksheet substream.
void BlattLesen(const QByteArray& strom, qsizetype pos, bool biff8, std::vector<XlsFormelzelle>& zellen)
{
    BiffLeser leser(strom, pos);
    BiffSatz satz;
    if (!leser.Naechster(satz) || satz.typ != kBof)
        return;
    int tiefe = 0;
    // A formula whose text result follows in a STRING record.
    constexpr size_t kKeine = static_cast<size_t>(-1);
    size_t wartet = kKeine;
    auto ohneText = [&] {
        if (wartet != kKeine)
            zellen[wartet].art = XlsFormelzelle::Unlesbar;
        wartet = kKeine;
    };
    while (leser.Naechster(satz)) {
        if (satz.typ == kBof) {
            ++tiefe; // an embedded chart: its records are not the sheet's
            continue;
        }
        if (satz.typ == kEof) {
            if (tiefe-- == 0)
                break;
            continue;
        }
        if (tiefe > 0)
            continue;
        const QByteArray& d = satz.daten;
        switch (satz.typ) {
        case kFormel: {
            ohneText();
            if (d.size() < 14)
                continue;
            XlsFormelzelle z;
            z.zeile = XlsLe16(d, 0);
            z.spalte = XlsLe16(d, 2);
            z.xf = XlsLe16(d, 4);
            if (static_cast<uint8_t>(d[12]) == 0xFF && static_cast<uint8_t>(d[13]) == 0xFF) {
                switch (static_cast<uint8_t>(d[6])) {
                case 0:
                    z.art = XlsFormelzelle::Text;
                    wartet = zellen.size();
                    break;
                case 1:
                    z.art = XlsFormelzelle::Wahrheit;
                    z.zahl = d[8] != 0 ? 1 : 0;
                    break;
                case 2:
                    z.art = XlsFormelzelle::Fehler;
                    z.text = Fehlerwert(static_cast<uint8_t>(d[8]));
                    break;
                case 3:
                    z.art = XlsFormelzelle::Leer;
                    break;
                default:
                    z.art = XlsFormelzelle::Unlesbar;
                    break;
                }
            } else {
                double wert = 0;
                std::memcpy(&wert, d.constData() + 6, sizeof wert);
                z.art = XlsFormelzelle::Zahl;
                z.zahl = wert;
            }
            zellen.push_back(std::move(z));
            break;
        }
        case kTextergebnis: {
            if (wartet == kKeine)
                continue;
            std::vector<QByteArray> teile{d};
            while (leser.NaechsterTyp() == kFortsetzung && leser.Naechster(satz))
                teile.push_back(satz.daten);
            XlsFormelzelle& z = zellen[wartet];
            wartet = kKeine;
            if (!TextLesen(teile, 0, biff8, 2, z.text))
                z.art = XlsFormelzelle::Unlesbar;
            break;
        }
        case kGeteilteFormel:
        case kMatrix:
        case kMehrfachoperation:
            break; // may stand between a formula and its text
        default:
            ohneText();
            break;
        }
    }
    ohneText();
}

} // namespace

bool XlsFormelnLesen(const QByteArray& datei, XlsFormeln& formeln)
{
    Verbunddatei verbund(datei);
    QByteArray strom;
    if (!verbund.Strom(QStringLiteral("Workbook"), strom) && !verbund.Strom(QStringLiteral("Book"), strom))
        return false;
    BiffLeser leser(strom, 0);
    BiffSatz satz;
    if (!leser.Naechster(satz) || satz.typ != kBof || satz.daten.size() < 2)
        return false;
    const bool biff8 = XlsLe16(satz.daten, 0) == 0x0600;
    struct Verweis
    {
        QString name;
        uint32_t lage;
    };
    std::vector<Verweis> blaetter;
    while (leser.Naechster(satz) && satz.typ != kEof) {
        const QByteArray& d = satz.daten;
        switch (satz.typ) {
        case kFilepass:
            return false; // what follows is encrypted
        case kDatemode:
            if (d.size() >= 2)
                formeln.datum1904 = XlsLe16(d, 0) != 0;
            break;
        case kXf:
            if (d.size() >= 4)
                formeln.xfFormat.push_back(XlsLe16(d, 2));
            break;
        case kFormat: {
            QString code;
            if (d.size() >= 2 && TextLesen({d}, 2, biff8, biff8 ? 2 : 1, code))
                formeln.formate[XlsLe16(d, 0)] = code.toStdString();
            break;
        }
        case kBoundsheet: {
            QString name;
            // Worksheets only (type 0): charts and macro sheets hold no cells.
            if (d.size() >= 7 && static_cast<uint8_t>(d[5]) == 0 && TextLesen({d}, 6, biff8, 1, name))
                blaetter.push_back({name, XlsLe32(d, 0)});
            break;
        }
        default:
            break;
        }
    }
    for (const Verweis& v : blaetter) {
        XlsFormeln::Blatt b;
        b.name = v.name;
        if (v.lage < static_cast<uint32_t>(strom.size()))
            BlattLesen(strom, static_cast<qsizetype>(v.lage), biff8, b.zellen);
        formeln.blaetter.push_back(std::move(b));
    }
    return true;
}
