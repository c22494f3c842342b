#pragma once
// The edits of the flag editor ("Fahnen bearbeiten") that end in a report:
// it shows its changes of one flag at once and reports them as one edit
// when the user keeps them.

#include "flags/clsFahnen.h"

#include <QString>
#include <cstdint>

class clsDokument;

// "OK": the flag's colour and the chosen symbol become those of the next
// new flag, and the edit is reported ("Neue Fahne" or "Fahne bearbeiten").
// With gebieteGeaendert the edit also changed territories (a radius
// territory): it is reported as one that may have changed anything.
void FahneUebernehmen(clsDokument& dok, int fahne, const QString& symbol, bool neu, bool gebieteGeaendert = false);
// "Fahne löschen": removes the flag; one edit.
void FahneEntfernen(clsDokument& dok, int fahne);

// One open edit of a flag in the flag editor. Its changes show on the map
// at once but are no edit yet; the session ends by keeping them (one edit),
// dropping them (the flag exactly as it was, a new flag gone, no edit) or
// deleting the flag (one edit). A new flag is placed by the session itself
// and belongs to the document only once the session keeps it.
class Fahnensitzung
{
public:
    // Flag `fahne` (1..Count). With neu it is a flag placed for this
    // session that is no edit yet (clsDokument::FahneStecken unconfirmed):
    // dropping removes it, keeping reports "Neue Fahne".
    Fahnensitzung(clsDokument& dok, int fahne, bool neu = false);
    // A new flag of the postal code at the map point in the default colour
    // and symbol, right aligned (as clsDokument::FahneStecken places it).
    Fahnensitzung(clsDokument& dok, int32_t plz, int land, int x, int y, const QString& text);
    // A session nobody closed keeps a new flag as "Neue Fahne" (it stands
    // on the map) and an existing one as it is, without an edit.
    ~Fahnensitzung();

    Fahnensitzung(const Fahnensitzung&) = delete;
    Fahnensitzung& operator=(const Fahnensitzung&) = delete;

    clsDokument& Dokument() const { return m_dok; }
    int Fahne() const { return m_fahne; }
    bool Neu() const { return m_neu; }
    bool Offen() const { return m_offen; }

    // ---- changes shown at once (nothing once closed)
    void AngabenSetzen(const clsFahnen::Angaben& angaben);
    // The memo; a loaded control file derives text, colour and symbol from it.
    void MemoSetzen(const QString& memo);

    // ---- ends
    // "OK": as FahneUebernehmen.
    void Uebernehmen(const QString& symbol, bool gebieteGeaendert = false);
    // "Abbrechen": a new flag is removed, an existing one gets back the
    // values it had (not as a control file would derive them); no edit.
    void Verwerfen();
    // "Fahne löschen": as FahneEntfernen.
    void Loeschen();

private:
    clsDokument& m_dok;
    int m_fahne = 0;
    bool m_neu = false;
    bool m_offen = true;
    clsFahnen::Angaben m_alt;
};
