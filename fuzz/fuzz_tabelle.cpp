// The workbook layer for the zip-based kinds: the first byte picks the kind
// (.xlsx, .xlsm, .ods) and what is kept (see fuzzhilfe::MappeLesen).
// The workbook reader goes by the content, not the name: compound files
// (legacy .xls, encrypted packages) are left to fuzz_xls.
#include "fuzzhilfe.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    fuzzhilfe::Start();
    fuzzhilfe::Optionen o(daten, groesse, 1);
    const uint8_t wahl = o.Byte();
    if (groesse >= 4 && std::memcmp(daten, "\xD0\xCF\x11\xE0", 4) == 0)
        return 0;
    static const QString endungen[] = {QStringLiteral("xlsx"), QStringLiteral("xlsm"), QStringLiteral("ods")};
    fuzzhilfe::MappeLesen(daten, groesse, endungen[(wahl & 3) % 3], wahl);
    return 0;
}
