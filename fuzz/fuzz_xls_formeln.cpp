// Our own reader of legacy workbooks' formula results (compound file,
// sector chains, mini stream, BIFF records, texts over CONTINUE records),
// on its own: unlike fuzz_xls it runs without libfreexl, whose own faults
// on damaged files (fuzz/funde/README.md) would stop a run before it.
#include "import/TabellenmappeIntern.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    const QByteArray datei = QByteArray::fromRawData(reinterpret_cast<const char*>(daten),
                                                     static_cast<qsizetype>(groesse));
    XlsFormeln formeln;
    XlsFormelnLesen(datei, formeln);
    return 0;
}
