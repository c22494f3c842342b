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

// The wizard's control file: it sets how flags are shown and edited; the
// flags keep their link, which is read again with it (and so keeps its
// refresh and autostart). Loaded, it reports the edit "Steuerdatei laden" and
// offers the legend (LegendeAusSteuerdateiAnbieten); false, after a message,
// when it cannot be read.
struct Importfortschritt;
bool SteuerdateiLaden(clsDokument& dok, const QString& datei, Meldungen& meldungen,
                      Importfortschritt* fortschritt = nullptr);

// Asks whether the individual legend should be built from the document's
// control file, and builds it on Yes.
void LegendeAusSteuerdateiAnbieten(clsDokument& dok, Meldungen& meldungen);
