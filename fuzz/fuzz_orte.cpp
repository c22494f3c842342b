// The places file "Orte.txt" of a program folder, read over the real base map.
#include "fuzzhilfe.h"

#include "map/clsOrte.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    fuzzhilfe::Umgebung& u = fuzzhilfe::Start();
    const QString ordner = u.Ordner.filePath(QStringLiteral("orte"));
    QDir().mkpath(ordner);
    QFile datei(ordner + QStringLiteral("/Orte.txt"));
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    datei.write(reinterpret_cast<const char*>(daten), static_cast<qint64>(groesse));
    datei.close();
    clsOrte orte;
    orte.OrteEinlesen(ordner, QString(), u.App->Grundkarte(), u.App->KartenDef());
    return 0;
}
