// Legacy workbooks (.xls, BIFF) through libfreexl. The library tells dates
// from numbers but knows no other number formats, so percentages and codes
// with leading zeros show as plain numbers. It skips formula cells: their
// stored results are read by TabellenXlsFormeln.cpp.

#include "import/Importtexte.h"
#include "import/TabellenmappeIntern.h"

#include <QDateTime>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <limits>

#include <freexl.h>

namespace {

Mappenfehler FreexlFehler(int code)
{
    switch (code) {
    case FREEXL_FILE_NOT_FOUND:
        return Mappenfehler::Datei;
    case FREEXL_INSUFFICIENT_MEMORY:
        return Mappenfehler::Speicher;
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_INVALID_SIGNATURE:
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
        return Mappenfehler::KeineMappe;
    default:
        return Mappenfehler::Beschaedigt;
    }
}

// The cell as read; Leer when the library gives nothing usable.
Tabellenmappe::Rohzelle Zelle(const FreeXL_CellValue& v)
{
    Tabellenmappe::Rohzelle roh;
    const QString text = (v.type == FREEXL_CELL_TEXT || v.type == FREEXL_CELL_SST_TEXT || v.type == FREEXL_CELL_DATE
                          || v.type == FREEXL_CELL_DATETIME || v.type == FREEXL_CELL_TIME)
                                 && v.value.text_value
                             ? QString::fromUtf8(v.value.text_value)
                             : QString();
    switch (v.type) {
    case FREEXL_CELL_INT:
        roh.art = Tabellenmappe::Rohzelle::Zahl;
        roh.zahl = v.value.int_value;
        break;
    case FREEXL_CELL_DOUBLE:
        roh.art = Tabellenmappe::Rohzelle::Zahl;
        roh.zahl = v.value.double_value;
        break;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_TIME:
        roh.art = text.isEmpty() ? Tabellenmappe::Rohzelle::Leer : Tabellenmappe::Rohzelle::Text;
        roh.text = text;
        break;
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME: {
        // The library writes dates as "yyyy-mm-dd" and "yyyy-mm-dd hh:mm:ss".
        const bool mitZeit = v.type == FREEXL_CELL_DATETIME;
        const QDateTime dt = QDateTime::fromString(text, mitZeit ? QStringLiteral("yyyy-MM-dd HH:mm:ss")
                                                                 : QStringLiteral("yyyy-MM-dd"));
        if (dt.isValid()) {
            roh.art = Tabellenmappe::Rohzelle::Datum;
            roh.zahl = TageSeit1899(dt.date().year(), dt.date().month(), dt.date().day(), dt.time().hour(),
                                    dt.time().minute(), dt.time().second());
            roh.mitZeit = mitZeit;
        } else if (!text.isEmpty()) {
            roh.art = Tabellenmappe::Rohzelle::Text;
            roh.text = text;
        }
        break;
    }
    default:
        break;
    }
    return roh;
}

// No number format of the workbook: the number shows as it is.
constexpr size_t kOhneFormat = std::numeric_limits<size_t>::max();

// The formula cells of the library's sheet b: the worksheet of the same
// name, else the one in the same place.
const std::vector<XlsFormelzelle>* FormelnDesBlatts(const XlsFormeln& formeln, const std::vector<QString>& namen,
                                                    unsigned int b)
{
    if (b < namen.size() && !namen[b].isEmpty()) {
        for (const XlsFormeln::Blatt& blatt : formeln.blaetter) {
            if (blatt.name == namen[b])
                return &blatt.zellen;
        }
    }
    return b < formeln.blaetter.size() ? &formeln.blaetter[b].zellen : nullptr;
}

// Fills the cells the library left empty with their formulas' stored results.
void FormelnEintragen(TabellenmappeLeser& leser, int blatt, const std::vector<XlsFormelzelle>* zellen)
{
    if (!zellen)
        return;
    for (const XlsFormelzelle& f : *zellen) {
        if (f.zeile >= 65536 || f.spalte >= 256)
            continue;
        const int zeile = static_cast<int>(f.zeile) + 1;
        const int spalte = static_cast<int>(f.spalte) + 1;
        const Tabellenmappe::Rohzelle* vorhanden = leser.VorhandeneZelle(blatt, zeile, spalte);
        if (vorhanden && vorhanden->art != Tabellenmappe::Rohzelle::Leer)
            continue;
        Tabellenmappe::Rohzelle roh;
        switch (f.art) {
        case XlsFormelzelle::Zahl: {
            if (!std::isfinite(f.zahl)) {
                leser.Unlesbar(blatt, zeile, spalte,
                               QCoreApplication::translate("Import", "Formel ohne gültiges Ergebnis"));
                continue;
            }
            roh.art = Tabellenmappe::Rohzelle::Zahl;
            roh.zahl = f.zahl;
            // Like the library's own cells, only dates and times take the
            // cell's format; other numbers show as they are.
            const Formatart art = leser.Formate().Info(f.xf).art;
            roh.xf = art == Formatart::Datum || art == Formatart::Zeit || art == Formatart::DatumZeit ? f.xf
                                                                                                      : kOhneFormat;
            break;
        }
        case XlsFormelzelle::Text:
            if (f.text.isEmpty())
                continue;
            roh.art = Tabellenmappe::Rohzelle::Text;
            roh.text = f.text;
            break;
        case XlsFormelzelle::Wahrheit:
            roh.art = Tabellenmappe::Rohzelle::Wahrheit;
            roh.zahl = f.zahl;
            break;
        case XlsFormelzelle::Leer:
            continue;
        case XlsFormelzelle::Fehler:
            leser.Unlesbar(blatt, zeile, spalte,
                           QCoreApplication::translate("Import", "Formel mit dem Fehlerwert %1").arg(f.text));
            continue;
        case XlsFormelzelle::Unlesbar:
            leser.Unlesbar(blatt, zeile, spalte,
                           QCoreApplication::translate("Import", "Formel ohne gespeichertes Ergebnis"));
            continue;
        }
        if (Tabellenmappe::Rohzelle* z = leser.Zelle(blatt, zeile, spalte))
            *z = std::move(roh);
    }
}

} // namespace

Mappenfehler XlsLesen(TabellenmappeLeser& leser, const QString& datei, const QByteArray& daten,
                      const TabellenAuswahl& auswahl)
{
    const void* handle = nullptr;
    const QByteArray pfad = QFile::encodeName(datei);
    const int ergebnis = freexl_open(pfad.constData(), &handle);
    // The handle is closed on every way out, the failed open included.
    struct Schliessen
    {
        const void*& h;
        ~Schliessen()
        {
            if (h)
                freexl_close(h);
        }
    } schliessen{handle};
    if (ergebnis != FREEXL_OK)
        return FreexlFehler(ergebnis);

    unsigned int wert = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_PASSWORD, &wert) == FREEXL_OK && wert == FREEXL_BIFF_OBFUSCATED)
        return Mappenfehler::Geschuetzt;
    unsigned int blaetter = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &blaetter) != FREEXL_OK)
        return Mappenfehler::Beschaedigt;
    blaetter = std::min(blaetter, 65535u);
    std::vector<QString> namen;
    for (unsigned int b = 0; b < blaetter; ++b) {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(handle, static_cast<unsigned short>(b), &name) != FREEXL_OK)
            name = nullptr;
        namen.push_back(name ? QString::fromUtf8(name) : QString());
        leser.NeuesBlatt(name ? namen.back() : QStringLiteral("Tabelle%1").arg(b + 1));
    }

    // The library skips formula cells; their stored results come from our
    // own reading of the workbook stream, with the formats that make a
    // number a date.
    XlsFormeln formeln;
    const bool mitFormeln = XlsFormelnLesen(daten, formeln);
    Tabellenmappe::Formate& formate = leser.Formate();
    formate.xfFormat.assign(formeln.xfFormat.begin(), formeln.xfFormat.end());
    for (const auto& [id, code] : formeln.formate)
        formate.codes[id] = code;
    if (formeln.datum1904)
        formate.ursprung = QDate(1904, 1, 1);

    for (unsigned int b = 0; b < blaetter; ++b) {
        const int nummer = static_cast<int>(b) + 1;
        if (!leser.BlattGewaehlt(nummer))
            continue;
        unsigned int zeilen = 0;
        unsigned short spalten = 0;
        if (freexl_select_active_worksheet(handle, static_cast<unsigned short>(b)) != FREEXL_OK
            || freexl_worksheet_dimensions(handle, &zeilen, &spalten) != FREEXL_OK)
            return Mappenfehler::Beschaedigt;
        if (auswahl.Zeilen > 0)
            zeilen = std::min(zeilen, static_cast<unsigned int>(auswahl.Zeilen));
        std::vector<unsigned short> gewaehlt;
        for (unsigned short s = 0; s < spalten; ++s) {
            if (auswahl.Spalten.empty()
                || std::find(auswahl.Spalten.begin(), auswahl.Spalten.end(), s + 1) != auswahl.Spalten.end())
                gewaehlt.push_back(s);
        }
        for (unsigned int r = 0; r < zeilen; ++r) {
            for (const unsigned short s : gewaehlt) {
                FreeXL_CellValue v;
                if (freexl_get_cell_value(handle, r, s, &v) != FREEXL_OK) {
                    leser.Unlesbar(nummer, static_cast<int>(r) + 1, s + 1,
                                   QCoreApplication::translate("Import", "Zelle nicht lesbar"));
                    continue;
                }
                Tabellenmappe::Rohzelle roh = Zelle(v);
                if (roh.art == Tabellenmappe::Rohzelle::Leer)
                    continue;
                // The library has turned dates into dates already: no format
                // of the workbook applies to its numbers.
                roh.xf = kOhneFormat;
                if (Tabellenmappe::Rohzelle* z = leser.Zelle(nummer, static_cast<int>(r) + 1, s + 1))
                    *z = std::move(roh);
            }
        }
        if (mitFormeln)
            FormelnEintragen(leser, nummer, FormelnDesBlatts(formeln, namen, b));
    }
    return Mappenfehler::Keiner;
}
