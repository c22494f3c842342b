// A layer file.
#include "fuzzhilfe.h"

#include "map/clsLayern.h"

// Einlesen takes a path, so the fuzzer's bytes are first written to eingabe.lay, the same file for
// every input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    fuzzhilfe::Umgebung& u = fuzzhilfe::Start();
    clsLayer layer;
    layer.Einlesen(fuzzhilfe::AlsDatei(daten, groesse, QStringLiteral("lay")), u.Meldung);
    return 0;
}
