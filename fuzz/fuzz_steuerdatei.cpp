// The import wizard's control file.
#include "fuzzhilfe.h"

#include "import/Steuerdateiimport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    fuzzhilfe::Umgebung& u = fuzzhilfe::Start();
    // The control file is loaded into the one shared document; Start clears its collected messages
    // before each input.
    SteuerdateiLaden(*u.Dok, fuzzhilfe::AlsDatei(daten, groesse, QStringLiteral("txt")), u.Meldung);
    return 0;
}
