#pragma once
// Write access to the parts of a document. The document hands out its
// parts read-only; whoever changes them holds this key: the model's own
// operations (document/, territories/, flags/, data/, planning/, import/),
// the file reader and the undo history. Each of them reports what it
// changed through clsDokument::Bearbeitet.
//
// The window classes are compiled without it (MAPORA_FENSTER): a window
// reads through the const getters and changes the model only by calling
// an operation, so the compiler names every window that writes a part.

#ifdef MAPORA_FENSTER
#error "Windows change the model only through its operations; document/Modellzugang.h is not for ui/."
#endif

#include "document/clsDokument.h"
#include "territories/Ebenen.h"
#include "territories/Varianten.h"

class Modellzugang
{
public:
    explicit Modellzugang(clsDokument& dokument)
        : m_dokument(dokument)
    {
    }

    clsDokument& Dokument() const { return m_dokument; }
    clsKarten& Karten() const { return m_dokument.m_karten; }
    clsFahnen& Fahnen() const { return *m_dokument.m_fahnen; }
    clsGebiete& Gebiete() const { return *m_dokument.m_gebiete; }
    clsPageSetup& PageSetup() const { return m_dokument.m_pageSetup; }
    clsOrte& Orte() const { return *m_dokument.m_orte; }
    clsOrte2& Orte2() const { return *m_dokument.m_orte2; }
    clsView& View() const { return m_dokument.m_view; }
    clsDaten& Daten() const { return *m_dokument.m_daten; }
    clsFarbtabelle& Farben() const { return *m_dokument.m_farben; }
    clsTexte& Texte() const { return m_dokument.m_texte; }
    clsLayern& Layern() const { return *m_dokument.m_layern; }
    clsEbenen& Ebenen() const { return *m_dokument.m_ebenen; }
    clsVarianten& Varianten() const { return *m_dokument.m_varianten; }

    // A map view or text the document owns, for changing it: the windows
    // name it by its const reference.
    clsKarte& Karte(const clsKarte& karte) const { return const_cast<clsKarte&>(karte); }
    clsText& Text(const clsText& text) const { return const_cast<clsText&>(text); }

    // The document's plain setters of saved data and the refreshers of its
    // derived data (see clsDokument): no report, the caller reports.
    void PLZFahnenErgaenzen() const { m_dokument.PLZFahnenErgaenzen(); }
    void GrenzenBilden() const { m_dokument.GrenzenBilden(); }
    void KartengroesseGebieteErmitteln() const { m_dokument.KartengroesseGebieteErmitteln(); }
    void GebieteNeuBerechnen() const { m_dokument.GebieteNeuBerechnen(); }
    void ColorIndexNeu() const { m_dokument.ColorIndexNeu(); }
    void GebietsbezeichnungenAusrichten() const { m_dokument.GebietsbezeichnungenAusrichten(); }
    void ZuordnungNeuBerechnen() const { m_dokument.ZuordnungNeuBerechnen(); }
    void DatenNeuBerechnen() const { m_dokument.DatenNeuBerechnen(); }
    bool StandardGebietAnlegen() const { return m_dokument.StandardGebietAnlegen(); }
    void LegendenueberschriftenVorschlagen(const QString& klassen, const QString& eigene) const
    {
        m_dokument.LegendenueberschriftenVorschlagen(klassen, eigene);
    }
    void LayoutSkalieren(double faktor, double dx, double dy) const { m_dokument.LayoutSkalieren(faktor, dx, dy); }
    void AusdehnungSetzen(int16_t x1, int16_t y1, int16_t x2, int16_t y2) const
    {
        m_dokument.AusdehnungSetzen(x1, y1, x2, y2);
    }
    void KartengroesseSetzen(int32_t dX, int32_t dY) const { m_dokument.KartengroesseSetzen(dX, dY); }
    void AnsichtstypSetzen(int32_t typ) const { m_dokument.AnsichtstypSetzen(typ); }
    void KarteEntfernen(int nr) const { m_dokument.KarteEntfernen(nr); }
    void TextEntfernen(int nr) const { m_dokument.TextEntfernen(nr); }
    void SetDatenAnzeigen(int16_t modus) const { m_dokument.SetDatenAnzeigen(modus); }
    void SetGebietsweise(bool an) const { m_dokument.SetGebietsweise(an); }
    void SetNullwerteAnzeigen(bool an) const { m_dokument.SetNullwerteAnzeigen(an); }
    void SetDatenPunktGroesse(double groesse) const { m_dokument.SetDatenPunktGroesse(groesse); }
    void SetDatenPunktGroesseBis(double groesse) const { m_dokument.SetDatenPunktGroesseBis(groesse); }
    void SetFaerbeebene(int ebene) const { m_dokument.SetFaerbeebene(ebene); }
    void SetWebkarte(const clsDokument::Webkarteneinstellungen& e) const { m_dokument.SetWebkarte(e); }
    void FahnenAktSetzen(const clsDokument::Fahnenverknuepfung& link) const { m_dokument.FahnenAktSetzen(link); }
    void GebieteAktSetzen(const clsDokument::Gebieteverknuepfung& link) const { m_dokument.GebieteAktSetzen(link); }
    void SetGebgruppe(int land, int32_t plz, int16_t gebiet) const { m_dokument.SetGebgruppe(land, plz, gebiet); }
    void GebgruppeLeeren() const { m_dokument.GebgruppeLeeren(); }

private:
    clsDokument& m_dokument;
};
