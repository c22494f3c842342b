#pragma once
// A dialog that shows its changes of a map view's settings at once and
// keeps or drops them together ("Karteneinstellungen"). While the session
// is open, the edits of the document are not reported one by one; closing
// it either reports them as one edit or puts back exactly what it found:
// map view, data display, colour scale and classes, individual legend,
// layers and the document's changed flag.

#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "map/clsLayern.h"

#include <memory>
#include <optional>
#include <vector>

class Meldungen;
class clsFarbtabelle;

class Karteneinstellungssitzung
{
public:
    Karteneinstellungssitzung(clsDokument& dok, const clsKarte& karte);
    ~Karteneinstellungssitzung();

    Karteneinstellungssitzung(const Karteneinstellungssitzung&) = delete;
    Karteneinstellungssitzung& operator=(const Karteneinstellungssitzung&) = delete;

    bool Offen() const { return m_aussetzen.has_value(); }
    // Keeps what was set: one edit when geaendert. Nothing once closed.
    void Uebernehmen(bool geaendert);
    // Puts back the state the session found and recolours the areas (values a
    // linked source brought in meanwhile get the old colours). Nothing once closed.
    void Verwerfen();

    // The layers of the document ("Kartenlayer"), changed within the
    // session: reported with its other changes when it is kept, put back
    // when it is dropped. Adding reads the file (false, after the message,
    // when it cannot be read); removing refuses the document's own
    // territory borders; moving goes one place up (-1) or down (+1).
    bool LayerHinzufuegen(const QString& datei, Meldungen& meldungen);
    bool LayerEntfernen(int index);
    bool LayerVerschieben(int index, int richtung);
    void LayerSchriftSetzen(int index, const clsFont& schrift);

private:
    clsDokument& m_dok;
    clsKarte& m_karte;
    clsKarte m_altKarte;
    std::unique_ptr<clsFarbtabelle> m_altFarben;
    std::vector<clsLayer> m_altLayer;
    clsDokument::Datenanzeige m_altDaten;
    std::optional<clsDokument::AenderungenAussetzen> m_aussetzen;
};
