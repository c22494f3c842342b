// Legacy workbooks (.xls, BIFF) through libfreexl. The library tells dates
// from numbers but knows no other number formats, so percentages and codes
// with leading zeros show as plain numbers.

#include "import/TabellenmappeIntern.h"

#include <QDateTime>
#include <QFile>
#include <algorithm>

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

} // namespace

Mappenfehler XlsLesen(TabellenmappeLeser& leser, const QString& datei, const TabellenAuswahl& auswahl)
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
    for (unsigned int b = 0; b < blaetter; ++b) {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(handle, static_cast<unsigned short>(b), &name) != FREEXL_OK)
            name = nullptr;
        leser.NeuesBlatt(name ? QString::fromUtf8(name) : QStringLiteral("Tabelle%1").arg(b + 1));
    }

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
                if (freexl_get_cell_value(handle, r, s, &v) != FREEXL_OK)
                    continue; // an unreadable cell counts as empty
                Tabellenmappe::Rohzelle roh = Zelle(v);
                if (roh.art == Tabellenmappe::Rohzelle::Leer)
                    continue;
                if (Tabellenmappe::Rohzelle* z = leser.Zelle(nummer, static_cast<int>(r) + 1, s + 1))
                    *z = std::move(roh);
            }
        }
    }
    return Mappenfehler::Keiner;
}
