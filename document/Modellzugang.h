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

    // A map view or text the document owns, for changing it: the windows
    // name it by its const reference.
    clsKarte& Karte(const clsKarte& karte) const { return const_cast<clsKarte&>(karte); }
    clsText& Text(const clsText& text) const { return const_cast<clsText&>(text); }

private:
    clsDokument& m_dokument;
};
