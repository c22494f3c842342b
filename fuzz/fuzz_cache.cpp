// The cache file beside a document. Its time stamp is set to the document
// file's, so that the reader goes past that first check to the outlines.
#include "fuzzhilfe.h"

#include "files/Cachedatei.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    fuzzhilfe::Umgebung& u = fuzzhilfe::Start();
    static const QString dokument = [&u] {
        const QString pfad = u.Ordner.filePath(QStringLiteral("cache.vkr"));
        QFile f(pfad);
        if (f.open(QIODevice::WriteOnly))
            f.write("<Dokument></Dokument>\r\n");
        return pfad;
    }();
    QByteArray inhalt(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    const std::optional<double> zeit = Zeitstempel(dokument);
    if (zeit && inhalt.size() >= qsizetype(sizeof(double)))
        std::memcpy(inhalt.data(), &*zeit, sizeof(double));
    QFile cache(CachePfad(dokument));
    if (!cache.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    cache.write(inhalt);
    cache.close();
    CacheLesen(*u.Dok, dokument);
    return 0;
}
