// The delimited text import with the wizard's choices: the first bytes pick
// the kind (values, flags, territories), separator, columns, heading and
// switches; the rest is the file.
#include "fuzzhilfe.h"

#include "import/Import.h"

namespace {
const char kTrennzeichen[] = {';', ',', '\t', ' ', '|', '"', 'a', '1'};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    fuzzhilfe::Umgebung& u = fuzzhilfe::Start();
    fuzzhilfe::Optionen o(daten, groesse, 10);
    Importauftrag a;
    const int art = o.Byte() % 3;
    a.Format = QStringLiteral("Text");
    a.Trennzeichen = QString(QLatin1Char(kTrennzeichen[o.Byte() % sizeof(kTrennzeichen)]));
    for (int& spalte : a.Spalten)
        spalte = o.Byte() % 8; // 0 = none, beyond the fields too
    a.LandSpalte = o.Byte() % 6;
    const uint8_t schalter = o.Byte();
    a.Ueberschriften = (schalter & 1) != 0;
    a.Korrektur = (schalter & 2) != 0;
    a.PLZAusGebiet = (schalter & 4) != 0;
    a.Ersetzen = (schalter & 8) != 0;
    a.Ausrichtung = (schalter >> 4) % 10;
    a.Dateiname = fuzzhilfe::AlsDatei(daten, groesse, QStringLiteral("txt"));
    if (art == 0)
        DatenImportieren(*u.Dok, a, u.Meldung);
    else if (art == 1)
        FahnenImportieren(*u.Dok, a, u.Meldung);
    else
        GebieteImportieren(*u.Dok, a, u.Meldung);
    return 0;
}
