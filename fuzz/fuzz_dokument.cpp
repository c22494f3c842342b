// The document reader: a document file's text as the document takes it
// (the same reading as opening a file, without the file).
#include "fuzzhilfe.h"

#include "files/Dokumentdatei.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    fuzzhilfe::Umgebung& u = fuzzhilfe::Start();
    const QByteArray text(reinterpret_cast<const char*>(daten), static_cast<qsizetype>(groesse));
    DokumentTextLesen(*u.Dok, text, u.Meldung);
    return 0;
}
