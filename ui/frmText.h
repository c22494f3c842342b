#pragma once
// "Text bearbeiten": text, font, colour and background of one free text of
// the page layout, with a character table of the text's font.

#include "document/clsDokument.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;
class clsText;
class clsTexte;
class Hauptfenster;

// The changes show on the page at once; the document counts them only on
// "OK", as one step. "Abbrechen", Escape and closing the window put the text
// back as it was, without a step.
class frmText : public QDialog
{
    Q_OBJECT
public:
    // neu: the text was just placed; the caller adds or drops it by the
    // dialog's result.
    frmText(Hauptfenster& fenster, const clsText& text, bool neu = false);

    // Takes over a changed text (also done when the text box is left).
    void TextUebernehmen();
    // Takes over an edited colour text (also done when the colour box is left).
    void FarbeUebernehmen();
    // Appends a character of the table (code 0..255, Windows-1252).
    void ZeichenAnhaengen(int code);
    void TextLoeschen();


protected:
    bool eventFilter(QObject* objekt, QEvent* e) override;
    void accept() override;
    void reject() override;

private:
    // Applies a change of the text through the document's operations and redraws.
    void Aendern(const std::function<void(clsDokument&, const clsText&)>& aenderung);
    void FarbeAnzeigen();

    void Zuruecksetzen();

    Hauptfenster& m_fenster;
    const clsText& m_text;
    bool m_neu = false;
    bool m_farbeBearbeitet = false;
    bool m_geloescht = false;
    bool m_beendet = false; // closed: the fields losing their focus change nothing
    // The text as it was when the dialog opened.
    QString m_vorherText;
    clsFont m_vorherSchrift;
    bool m_vorherTransparent = false;
    // While the dialog is open the document reports no edits.
    std::optional<clsDokument::AenderungenAussetzen> m_still;

private:
    // Tests find the controls by their names (ui/Reglername.h).
    QPlainTextEdit* txtText = nullptr;
    QLineEdit* txtFarbe = nullptr;
    QCheckBox* chkTransparent = nullptr;
    QWidget* Zeichentabelle = nullptr;
};
