// The workbook layer: the first byte picks the kind (.xlsx, .xlsm, .ods,
// .xls) and whether one sheet and a few columns or everything is kept.
#include "fuzzhilfe.h"

#include "import/Tabellenmappe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    fuzzhilfe::Start();
    fuzzhilfe::Optionen o(daten, groesse, 1);
    const uint8_t wahl = o.Byte();
    static const QString endungen[] = {QStringLiteral("xlsx"), QStringLiteral("xlsm"), QStringLiteral("ods"),
                                       QStringLiteral("xls")};
    TabellenAuswahl auswahl;
    if (wahl & 4) {
        auswahl.Blatt = 1 + ((wahl >> 3) & 3);
        auswahl.Spalten = {1, 2, 5};
        auswahl.Zeilen = (wahl & 0x20) ? 50 : 0;
    }
    QString fehler;
    auto mappe = Tabellenmappe::Oeffnen(fuzzhilfe::AlsDatei(daten, groesse, endungen[wahl & 3]), fehler, auswahl);
    if (mappe) {
        // Reading every kept cell back goes through the cell store too.
        for (int b = 1; b <= mappe->Blattanzahl(); ++b)
            for (int s = 1; s <= mappe->Spaltenanzahl(b) && s <= 20; ++s)
                mappe->Spalte(b, s);
    }
    return 0;
}
