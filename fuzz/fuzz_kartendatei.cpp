// The base map's area file (the layout of nkarte.dat, as the previous map
// okarte.dat is read).
#include "fuzzhilfe.h"

#include "map/KartenDateien.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    fuzzhilfe::Start();
    std::vector<Flaeche> flaechen;
    QString fehler;
    KartendateiLesen(fuzzhilfe::AlsDatei(daten, groesse, QStringLiteral("dat")), flaechen, &fehler);
    return 0;
}
