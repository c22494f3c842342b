/*
 * Opens a spreadsheet file into memory and returns cell text by sheet, row and column. Oeffnen
 * reads the whole file and sniffs its first bytes for a zip package or a compound file. It checks
 * a zip's directory and the data of every entry before the workbook library is given the bytes,
 * then hands the file to the xlsx, ods or xls reader through one TabellenmappeLeser that fills the
 * new mappe. It turns the resulting Mappenfehler into a translated message. Text renders a raw
 * cell, using the cell's format record (classified once and cached in Formate) and counting dates
 * from an origin day.
 */
#include "import/Tabellenmappe.h"

#include "core/Zahlformat.h"
#include "import/Importtexte.h"
#include "import/TabellenmappeIntern.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <exception>

#include <orcus/format_detection.hpp>
#include <zlib.h>

// ---------------------------------------------------------------- number formats and dates

namespace {

// Category of a number format code: dates, times, percentages and codes made
// of zeros only ("00000" for postal codes) change what a cell shows.
Formatinfo FormatAusCode(const std::string& code)
{
    Formatinfo f;
    QString c = QString::fromUtf8(code);
    // Only the first section decides the category, e.g. "0.00;[Red]-0.00" is judged as "0.00".
    const qsizetype semikolon = c.indexOf(u';');
    if (semikolon >= 0)
        c = c.left(semikolon);
    if (c.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0
        || c.compare(QLatin1String("Standard"), Qt::CaseInsensitive) == 0)
        return f;
    // E.g. "00000" gives Nullen with stellen 5, so Text later shows 1234 as "01234".
    static const QRegularExpression nurNullen(QStringLiteral("^0+$"));
    if (nurNullen.match(c).hasMatch()) {
        f.art = Formatart::Nullen;
        f.stellen = static_cast<int>(c.size());
        return f;
    }
    // Literal text, escaped characters and colour or locale brackets say
    // nothing about the kind; elapsed-time brackets ([h]) do.
    QString rein;
    // Builds `rein`, the lowercased code without quoted text, without the character after \, _ or
    // *, and without bracket contents except a leading h, m or s; e.g. "[h]:mm" becomes "h:mm". An
    // unclosed quote or bracket drops the rest of the code.
    for (qsizetype i = 0; i < c.size(); ++i) {
        const QChar z = c[i];
        if (z == u'"') {
            const qsizetype ende = c.indexOf(u'"', i + 1);
            i = ende < 0 ? c.size() : ende;
        } else if (z == u'\\' || z == u'_' || z == u'*') {
            // Together with the loop's own step this skips the escape sign and the character it
            // guards.
            ++i;
        } else if (z == u'[') {
            const qsizetype ende = c.indexOf(u']', i + 1);
            const QString inhalt = c.mid(i + 1, (ende < 0 ? c.size() : ende) - i - 1).toLower();
            if (!inhalt.isEmpty() && (inhalt[0] == u'h' || inhalt[0] == u'm' || inhalt[0] == u's'))
                rein += inhalt[0];
            i = ende < 0 ? c.size() : ende;
        } else {
            rein += z.toLower();
        }
    }
    // Traced: "dd.mm.yyyy hh:mm" gives DatumZeit, "mm:ss" gives Zeit, and "mmm" gives Datum
    // because an m without h or s is taken as a month.
    const bool datum = rein.contains(u'y') || rein.contains(u'd') || rein.contains(u'j') || rein.contains(u't');
    const bool zeit = rein.contains(u'h') || rein.contains(u's');
    if (datum)
        f.art = zeit ? Formatart::DatumZeit : Formatart::Datum;
    else if (zeit)
        f.art = Formatart::Zeit;
    else if (rein.contains(u'm'))
        f.art = Formatart::Datum;
    else if (rein.contains(u'%'))
        f.art = Formatart::Prozent;
    return f;
}

// Built-in number formats of the workbook formats (no code in the file).
Formatinfo FormatAusNummer(size_t id)
{
    Formatinfo f;
    // Ids not listed here, like a code that names no date, time or percent, keep the default
    // Formatinfo.
    if (id == 9 || id == 10)
        f.art = Formatart::Prozent;
    else if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || (id >= 34 && id <= 36) || (id >= 50 && id <= 58))
        f.art = Formatart::Datum;
    else if (id == 22)
        f.art = Formatart::DatumZeit;
    else if ((id >= 18 && id <= 21) || id == 32 || id == 33 || (id >= 45 && id <= 47))
        f.art = Formatart::Zeit;
    return f;
}

} // namespace

Formatinfo Tabellenmappe::Formate::Info(size_t xf) const
{
    // An xf index past the table yields the default Formatinfo rather than an error.
    if (xf >= xfFormat.size())
        return {};
    // Every cell of a column usually shares one format: work each out once.
    if (const auto c = cache.find(xf); c != cache.end())
        return c->second;
    const size_t id = xfFormat[xf];
    const auto it = codes.find(id);
    // A non-empty code from the file wins over the built-in number; an empty code falls back to
    // the number's category.
    const Formatinfo info = it != codes.end() && !it->second.empty() ? FormatAusCode(it->second) : FormatAusNummer(id);
    // The cache is filled from a const method, so it must be mutable state of Formate.
    cache.emplace(xf, info);
    return info;
}

// Worked example: 1 January 1900 at 12:00 gives 2 + 43200/86400 = 2.5. An invalid date gives 0.
double TageSeit1899(int jahr, int monat, int tag, int stunde, int minute, double sekunde)
{
    const QDate d(jahr, monat, tag);
    if (!d.isValid())
        return 0;
    return static_cast<double>(QDate(1899, 12, 30).daysTo(d)) + (stunde * 3600.0 + minute * 60.0 + sekunde) / 86400.0;
}

namespace {

// A date as days since `ursprung`. Serial numbers of the 1900 date system
// count a 29 February 1900 that never was (serienzahl); calendar dates do not.
QString DatumText(double tage, const QDate& ursprung, bool serienzahl, bool mitZeit, bool mitDatum = true)
{
    // Values beyond about 8000 years either way, and NaN or infinity, are shown as plain numbers
    // instead.
    if (!std::isfinite(tage) || std::abs(tage) > 3.0e6)
        return ZahlText(tage);
    const double ganz = std::floor(tage);
    int sekunden = static_cast<int>(std::lround((tage - ganz) * 86400.0));
    qint64 tag = static_cast<qint64>(ganz);
    // Rounding can reach a whole day (e.g. 0.999999 rounds to 86400 s); the carry moves it to
    // 00:00 of the next day.
    if (sekunden >= 86400) {
        sekunden -= 86400;
        ++tag;
    }
    QString text;
    if (mitDatum) {
        // With serial numbers on the 1899-12-30 origin: serial 59 adds 60 days giving 28.02.1900,
        // serial 60 is the phantom leap day, and serial 61 adds 61 days giving 01.03.1900.
        const bool schaltfehler = serienzahl && ursprung == QDate(1899, 12, 30);
        if (schaltfehler && tag == 60)
            text = QStringLiteral("29.02.1900");
        else
            text = ursprung.addDays(schaltfehler && tag < 60 ? tag + 1 : tag).toString(QStringLiteral("dd.MM.yyyy"));
    }
    // Midnight on a date shows the date alone; seconds appear only when they are not zero.
    if (mitZeit && (sekunden != 0 || !mitDatum)) {
        const QTime zeit = QTime(0, 0).addSecs(sekunden);
        const QString z = zeit.toString(zeit.second() != 0 ? QStringLiteral("hh:mm:ss") : QStringLiteral("hh:mm"));
        text = text.isEmpty() ? z : text + QLatin1Char(' ') + z;
    }
    return text;
}

enum class Dateiart { Unbekannt, Zip, Verbund };

Dateiart ArtErkennen(const QByteArray& kopf)
{
    // A zip starts with a local header, or with an end record when it holds no entries.
    if (kopf.startsWith(QByteArray("PK\x03\x04", 4)) || kopf.startsWith(QByteArray("PK\x05\x06", 4)))
        return Dateiart::Zip;
    if (kopf.startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1")))
        return Dateiart::Verbund;
    return Dateiart::Unbekannt;
}

// Reads 1 to 4 bytes little-endian at pos; callers must keep pos + bytes inside d.
uint32_t Le(const QByteArray& d, qsizetype pos, int bytes)
{
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<uint8_t>(d[pos + i]);
    return v;
}

// Whether an entry's data unpacks whole to the size and checksum the
// directory gives: stored or deflated, with a deflate stream that ends where
// it should. The library that reads workbooks does not check this, and its
// XML parser runs past the end of a part whose data is broken.
bool EintragUnversehrt(const QByteArray& d, qint64 daten, qint64 gepackt, qint64 entpackt, uint32_t methode,
                       uint32_t pruefsumme)
{
    const auto* anfang = reinterpret_cast<const Bytef*>(d.constData() + daten);
    // Method 0 is stored data, method 8 is deflate; any other method counts as broken.
    if (methode == 0)
        return gepackt == entpackt && crc32(0L, anfang, static_cast<uInt>(gepackt)) == pruefsumme;
    if (methode != 8)
        return false;
    z_stream strom{};
    // Negative window bits select a raw deflate stream with no zlib header, as zip entries carry.
    if (inflateInit2(&strom, -MAX_WBITS) != Z_OK)
        return false;
    strom.next_in = const_cast<Bytef*>(anfang);
    strom.avail_in = static_cast<uInt>(gepackt);
    std::array<Bytef, 64 * 1024> puffer;
    uLong crc = crc32(0L, Z_NULL, 0);
    qint64 ausgabe = 0;
    int ergebnis = Z_OK;
    // Inflates in 64 KiB steps; it stops once output exceeds the stated size, or when no output is
    // produced and zlib reports Z_BUF_ERROR because the input ran out before the stream ended.
    while (ergebnis == Z_OK) {
        strom.next_out = puffer.data();
        strom.avail_out = static_cast<uInt>(puffer.size());
        ergebnis = inflate(&strom, Z_NO_FLUSH);
        const qint64 neu = static_cast<qint64>(puffer.size() - strom.avail_out);
        ausgabe += neu;
        if (ausgabe > entpackt || (ergebnis == Z_BUF_ERROR && neu == 0))
            break;
        crc = crc32(crc, puffer.data(), static_cast<uInt>(neu));
    }
    inflateEnd(&strom);
    // Valid only if the stream ended properly, produced exactly entpackt bytes and matched the
    // stored CRC-32.
    return ergebnis == Z_STREAM_END && ausgabe == entpackt && crc == pruefsumme;
}

// A zip package that can be handed to the library: its directory at the end
// (a copy that broke off lacks it) and filled exactly by the entries it
// counts, every entry inside the file, local and central sizes in agreement,
// no entry that would unpack to more than the limit or more than deflate can
// give, and every entry's data whole. Damaged size fields would otherwise
// make the reader reserve and fill gigabytes.
bool ZipPlausibel(const QByteArray& d)
{
    constexpr uint32_t kSignaturEnde = 0x06054b50;
    constexpr uint32_t kSignaturZentral = 0x02014b50;
    constexpr uint32_t kSignaturLokal = 0x04034b50;
    constexpr qint64 kEntpacktMax = qint64(1024) * 1024 * 1024;
    const qsizetype n = d.size();
    qsizetype ende = -1;
    // The end record is 22 bytes and may be followed by a comment of up to 65535 bytes, so the
    // search goes back at most 65557 bytes; a file under 22 bytes never enters the loop.
    for (qsizetype p = n - 22; p >= 0 && p >= n - 65557; --p) {
        if (Le(d, p, 4) == kSignaturEnde) {
            ende = p;
            break;
        }
    }
    if (ende < 0)
        return false;
    // End record fields: entry count at +10, directory size at +12, directory offset at +16.
    const uint32_t eintraege = Le(d, ende + 10, 2);
    const qint64 groesse = Le(d, ende + 12, 4);
    qint64 pos = Le(d, ende + 16, 4);
    const qint64 verzeichnisEnde = pos + groesse;
    if (verzeichnisEnde > ende)
        return false;
    qint64 summe = 0;
    for (uint32_t i = 0; i < eintraege; ++i) {
        // A central header is 46 fixed bytes followed by name, extra field and comment.
        if (pos + 46 > ende || Le(d, pos, 4) != kSignaturZentral)
            return false;
        const uint32_t flags = Le(d, pos + 8, 2);
        const qint64 gepackt = Le(d, pos + 20, 4);
        const qint64 entpackt = Le(d, pos + 24, 4);
        const qint64 name = Le(d, pos + 28, 2);
        const qint64 extra = Le(d, pos + 30, 2);
        const qint64 kommentar = Le(d, pos + 32, 2);
        const qint64 lokal = Le(d, pos + 42, 4);
        // A local header is 30 fixed bytes; name and extra lengths are read from it because they
        // may differ from the central copy.
        if (lokal + 30 > n || Le(d, lokal, 4) != kSignaturLokal)
            return false;
        const qint64 lokalName = Le(d, lokal + 26, 2);
        const qint64 lokalExtra = Le(d, lokal + 28, 2);
        if (lokal + 30 + lokalName + lokalExtra + gepackt > n)
            return false;
        // Without a trailing descriptor the local header repeats the sizes.
        if (!(flags & 0x08) && (Le(d, lokal + 18, 4) != gepackt || Le(d, lokal + 22, 4) != entpackt))
            return false;
        summe += entpackt;
        // Example: 10 KiB packed claiming 20 MiB exceeds max(10240 × 1100, 1 MiB) = 11,264,000
        // bytes and is rejected. The running total caps the whole package at 1 GiB.
        if (entpackt > std::max<qint64>(gepackt * 1100, 1024 * 1024) || summe > kEntpacktMax)
            return false;
        // Method is at +10 and CRC at +16 of the central header; the data starts after the local
        // header's name and extra field.
        if (!EintragUnversehrt(d, lokal + 30 + lokalName + lokalExtra, gepackt, entpackt, Le(d, pos + 10, 2),
                               Le(d, pos + 16, 4)))
            return false;
        pos += 46 + name + extra + kommentar;
    }
    // The entries counted fill the directory exactly: a count too small would
    // leave entries unchecked that the library still reads.
    return pos == verzeichnisEnde;
}

// An encrypted workbook of today's formats is a compound file holding the
// streams "EncryptionInfo" and "EncryptedPackage".
bool IstVerschluesseltesPaket(const QByteArray& daten)
{
    // Compound files store stream names as UTF-16 code units, so the name is searched in that
    // form, anywhere in the file.
    const QString name = QStringLiteral("EncryptedPackage");
    const QByteArray utf16(reinterpret_cast<const char*>(name.utf16()), name.size() * 2);
    return daten.contains(utf16);
}

} // namespace

// ---------------------------------------------------------------- Tabellenmappe

Tabellenmappe::Tabellenmappe()
    : m_formate(std::make_unique<Formate>())
{
}

Tabellenmappe::~Tabellenmappe() = default;

bool IstTabellendatei(const QString& datei)
{
    // Judged by file suffix alone, case-insensitively; the content is not read.
    const QString endung = QFileInfo(datei).suffix().toUpper();
    return endung == QLatin1String("XLS") || endung == QLatin1String("XLSX") || endung == QLatin1String("XLSM")
           || endung == QLatin1String("ODS");
}

std::unique_ptr<Tabellenmappe> Tabellenmappe::Oeffnen(const QString& datei, QString& fehler, const Auswahl& auswahl,
                                                      const Fortschritt& fortschritt)
{
    QFile f(datei);
    constexpr qint64 kHoechstgroesse = qint64(512) * 1024 * 1024;
    // Caps the file at 512 MiB because all of it is read into memory at once.
    if (!ImportdateiOeffnen(f, kHoechstgroesse, fehler))
        return nullptr;
    const QByteArray daten = f.readAll();
    f.close();
    if (daten.isEmpty()) {
        fehler = QCoreApplication::translate("Import", "Die Datei \"%1\" ist leer.").arg(ImportPfad(datei));
        return nullptr;
    }

    // The reader writes into this mappe; it is returned only when reading ends with Keiner.
    std::unique_ptr<Tabellenmappe> mappe(new Tabellenmappe());
    TabellenmappeLeser leser(*mappe, auswahl, fortschritt);
    Mappenfehler ergebnis = Mappenfehler::Keiner;
    switch (ArtErkennen(daten)) {
    case Dateiart::Zip:
        // The zip check must come before orcus::detect so that the library never parses a damaged
        // package.
        if (!ZipPlausibel(daten)) {
            ergebnis = Mappenfehler::Beschaedigt;
            break;
        }
        try {
            const orcus::format_t format = orcus::detect(reinterpret_cast<const unsigned char*>(daten.constData()),
                                                         static_cast<size_t>(daten.size()));
            // XlsxLesen returns no result, so success leaves ergebnis at Keiner and failures can
            // arrive only as exceptions.
            if (format == orcus::format_t::xlsx)
                XlsxLesen(leser, daten);
            else if (format == orcus::format_t::ods)
                ergebnis = OdsLesen(leser, daten);
            else
                ergebnis = Mappenfehler::KeineMappe;
        } catch (const std::exception&) {
            ergebnis = Mappenfehler::Beschaedigt;
        }
        break;
    case Dateiart::Verbund:
        // Encrypted packages are refused before XlsLesen sees them; XlsLesen also gets the path
        // and the selection.
        ergebnis = IstVerschluesseltesPaket(daten) ? Mappenfehler::Geschuetzt : XlsLesen(leser, datei, daten, auswahl);
        break;
    case Dateiart::Unbekannt:
        ergebnis = Mappenfehler::KeineMappe;
        break;
    }

    switch (ergebnis) {
    case Mappenfehler::Keiner:
        return mappe;
    case Mappenfehler::Datei:
        fehler = ImportDateifehler(datei);
        break;
    case Mappenfehler::KeineMappe:
        fehler = QCoreApplication::translate(
                     "Import", "Die Datei \"%1\" ist keine Tabellendatei (Excel- oder OpenDocument-Arbeitsmappe).")
                     .arg(ImportPfad(datei));
        break;
    case Mappenfehler::Beschaedigt:
        fehler = QCoreApplication::translate(
                     "Import", "Die Datei \"%1\" ist beschädigt oder unvollständig und kann nicht gelesen werden.")
                     .arg(ImportPfad(datei));
        break;
    case Mappenfehler::Geschuetzt:
        fehler = QCoreApplication::translate(
                     "Import", "Die Datei \"%1\" ist mit einem Kennwort geschützt und kann nicht gelesen werden."
                               "\r\n\r\nBitte speichern Sie die Arbeitsmappe ohne Kennwort und lesen Sie sie dann "
                               "erneut ein.")
                     .arg(ImportPfad(datei));
        break;
    case Mappenfehler::Speicher:
        fehler = QCoreApplication::translate("Import", "Für die Datei \"%1\" reicht der Arbeitsspeicher nicht aus.")
                     .arg(ImportPfad(datei));
        break;
    }
    // Every error case ends here, and the half-filled mappe is released with its unique_ptr.
    return nullptr;
}

QString Tabellenmappe::Blattname(int blatt) const
{
    // Sheets are numbered from 1; an out-of-range number gives an empty name, and the counts below
    // give 0.
    if (blatt < 1 || blatt > Blattanzahl())
        return {};
    return m_blaetter[static_cast<size_t>(blatt - 1)]->name;
}

QStringList Tabellenmappe::Blattnamen() const
{
    QStringList namen;
    for (const auto& b : m_blaetter)
        namen << b->name;
    return namen;
}

int Tabellenmappe::Zeilenanzahl(int blatt) const
{
    if (blatt < 1 || blatt > Blattanzahl())
        return 0;
    return m_blaetter[static_cast<size_t>(blatt - 1)]->zeilen;
}

int Tabellenmappe::Spaltenanzahl(int blatt) const
{
    if (blatt < 1 || blatt > Blattanzahl())
        return 0;
    return m_blaetter[static_cast<size_t>(blatt - 1)]->spaltenMax;
}

QString Tabellenmappe::Text(const Rohzelle& z) const
{
    switch (z.art) {
    case Rohzelle::Leer:
        return {};
    case Rohzelle::Text:
        return z.text;
    case Rohzelle::GeteilterText:
        // A shared-text index past the table gives an empty cell.
        return z.textNr < m_texte.size() ? m_texte[z.textNr] : QString();
    case Rohzelle::Wahrheit:
        return z.zahl != 0 ? QStringLiteral("WAHR") : QStringLiteral("FALSCH");
    case Rohzelle::Datum:
        // Datum cells use the 1899-12-30 origin with no leap-day shift, unlike serial numbers in
        // Zahl cells below.
        return DatumText(z.zahl, QDate(1899, 12, 30), false, z.mitZeit);
    case Rohzelle::Zahl:
        break;
    }
    // Only Zahl cells reach this point; their format record decides how the number reads.
    const Formatinfo f = m_formate->Info(z.xf);
    switch (f.art) {
    case Formatart::Datum:
        return DatumText(z.zahl, m_formate->ursprung, true, false);
    case Formatart::DatumZeit:
        return DatumText(z.zahl, m_formate->ursprung, true, true);
    case Formatart::Zeit:
        return DatumText(z.zahl, m_formate->ursprung, true, true, false);
    case Formatart::Prozent:
        // E.g. 0.25 becomes ZahlText of 25 followed by "%".
        return ZahlText(z.zahl * 100.0) + QLatin1Char('%');
    case Formatart::Nullen:
        // Only whole numbers from 0 up to 1e15 are padded; negatives and fractions fall through to
        // the plain forms.
        if (z.zahl >= 0 && z.zahl < 1e15 && z.zahl == std::floor(z.zahl))
            return QStringLiteral("%1").arg(static_cast<qint64>(z.zahl), f.stellen, 10, QLatin1Char('0'));
        break;
    case Formatart::Allgemein:
        break;
    }
    // Whole numbers (postal codes, counts) are the common case and need no locale.
    if (std::abs(z.zahl) < 1e15 && z.zahl == std::floor(z.zahl))
        return QString::number(static_cast<qint64>(z.zahl));
    return ZahlText(z.zahl);
}

QString Tabellenmappe::Zelle(int blatt, int zeile, int spalte) const
{
    if (blatt < 1 || blatt > Blattanzahl() || zeile < 1)
        return {};
    const Blatt& b = *m_blaetter[static_cast<size_t>(blatt - 1)];
    const auto it = b.spalten.find(spalte);
    // Each column holds its rows as a vector from row 1; rows beyond its end read as empty.
    if (it == b.spalten.end() || static_cast<size_t>(zeile) > it->second.size())
        return {};
    return Text(it->second[static_cast<size_t>(zeile - 1)]);
}

QStringList Tabellenmappe::Spalte(int blatt, int spalte) const
{
    QStringList zeilen;
    // The list always has Zeilenanzahl entries, empty strings included, so indexes line up with
    // rows.
    const int n = Zeilenanzahl(blatt);
    zeilen.reserve(n);
    for (int r = 1; r <= n; ++r)
        zeilen << Zelle(blatt, r, spalte);
    return zeilen;
}

QString VorschauExcel(const Tabellenmappe& mappe, int dmax, int tabelle, int w1, int w2, int w3, int w4, int w5)
{
    // Each cell is cut or padded to exactly 10 characters and closed with '|', keeping the columns
    // aligned.
    auto zelle = [](const QString& t) { return t.left(10).leftJustified(10, u' ') + QLatin1Char('|'); };
    QStringList zeilen;
    int gezaehlt = 0;
    // Scans 20 rows beyond dmax so that blank rows do not shorten the preview; a w of 0 or less
    // shows an empty column.
    for (int r = 1; r <= dmax + 20; ++r) {
        QString zeile;
        bool leer = true;
        for (const int w : {w1, w2, w3, w4, w5}) {
            // Line breaks inside a cell would break the preview's columns.
            const QString t = w > 0 ? mappe.Zelle(tabelle, r, w).replace(u'\r', u' ').replace(u'\n', u' ') : QString();
            leer = leer && t.isEmpty();
            zeile += zelle(t);
        }
        if (leer)
            continue;
        ++gezaehlt;
        // Rows are kept only while the count stays below dmax, so dmax = 5 gives at most 4 lines.
        if (gezaehlt < dmax)
            zeilen << zeile;
    }
    return zeilen.join(QLatin1String("\r\n"));
}
