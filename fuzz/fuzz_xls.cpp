// The workbook layer for compound files: legacy .xls (read by libfreexl)
// and encrypted packages. The first
// byte picks what is kept (see fuzzhilfe::MappeLesen).
#include "fuzzhilfe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    fuzzhilfe::Start();
    fuzzhilfe::Optionen o(daten, groesse, 1);
    fuzzhilfe::MappeLesen(daten, groesse, QStringLiteral("xls"), o.Byte());
    return 0;
}
