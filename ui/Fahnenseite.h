#pragma once
// What the pages of "Fahnen bearbeiten" share: the flag and document they
// edit, the dialog's filling state, and the helpers of their controls. The
// pages change the flag at once (shown on the map); the dialog around them
// reports the whole edit on "OK" or restores the flag on "Abbrechen".

#include "flags/clsFahnen.h"

#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class Fahnensitzung;
class Symbolspeicher;
class clsDokument;
class Hauptfenster;

// The state of the dialog every page works on.
struct Fahnendialog
{
    Hauptfenster& Fenster;
    clsDokument& Dok;
    int Fahne;
    bool Neu;
    Symbolspeicher& Symbole;
    // The open edit of the flag: every change of the pages goes through it.
    Fahnensitzung& Sitzung;
    // While the controls are filled, their signals change nothing.
    bool Laden = true;
    // The text changed: the map redraws when the text field loses focus.
    bool TextGeaendert = false;
};

class Fahnenseite : public QWidget
{
    Q_OBJECT
public:
    Fahnenseite(Fahnendialog& d, const char* name);

protected:
    const Fahne& F() const;
    // Changes the flag (not yet reported: "OK" reports the whole edit).
    void Aendern(const std::function<void(clsFahnen::Angaben&)>& aendern);
    void Neuzeichnen();
    // Shows the tip of the main window with this key.
    void Tipp(const char* schluessel);
    void SymbolVorschau(QLabel* bild, const QString& symbol);
    // A colour as six hexadecimal digits RRGGBB whose background shows the
    // colour; letters become capitals, focus selects the whole text.
    void FarbfeldEinrichten(QLineEdit* feld);
    // The colour dialog for a colour field; false when cancelled.
    bool FarbeWaehlen(QLineEdit* feld);
    bool eventFilter(QObject* objekt, QEvent* e) override;

    static QString MitCRLF(const QString& text);
    static QString OhneCR(const QString& text);
    static bool GueltigeFarbe(const QString& text);
    // The flag's symbol of a list entry; empty for "no symbol".
    static QString Symbolname(const QString& eintrag);

    Fahnendialog& m_d;
};
