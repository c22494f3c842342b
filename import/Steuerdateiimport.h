#pragma once
// The flag import with a flag control file (".vks") as its source.

#include <QString>

class Meldungen;
class clsDokument;

// The control file becomes the flag link's file and is loaded; automatic
// refresh and reading at start go off, and the flags present take the texts,
// colours and symbols it derives from their memos. Then the user is asked
// whether the individual legend should be built from the control file
// (clsDokument::LegAutoErstellen on Yes). False, after a message, when the
// file cannot be read: the document is then left as it was.
bool SteuerdateiUebernehmen(clsDokument& dok, const QString& datei, Meldungen& meldungen);

// Asks whether the individual legend should be built from the document's
// control file, and builds it on Yes.
void LegendeAusSteuerdateiAnbieten(clsDokument& dok, Meldungen& meldungen);
