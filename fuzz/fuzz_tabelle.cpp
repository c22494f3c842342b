// The workbook layer for the zip-based kinds: the first byte picks the kind
// (.xlsx, .xlsm, .ods) and what is kept (see fuzzhilfe::MappeLesen).
#include "fuzzhilfe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    fuzzhilfe::Start();
    fuzzhilfe::Optionen o(daten, groesse, 1);
    const uint8_t wahl = o.Byte();
    static const QString endungen[] = {QStringLiteral("xlsx"), QStringLiteral("xlsm"), QStringLiteral("ods")};
    fuzzhilfe::MappeLesen(daten, groesse, endungen[(wahl & 3) % 3], wahl);
    return 0;
}
