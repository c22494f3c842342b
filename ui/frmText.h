#pragma once
// "Text bearbeiten": text, font, colour and background of one free text of
// the page layout, with a character table of the text's font.

#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QWidget;
class clsText;
class clsTexte;
class Hauptfenster;

class frmText : public QDialog
{
    Q_OBJECT
public:
    frmText(Hauptfenster& fenster, clsText& text);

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
    // Applies a change of the text through the document's texts and redraws.
    void Aendern(const std::function<void(clsTexte&, clsText&)>& aenderung);
    void FarbeAnzeigen();

    Hauptfenster& m_fenster;
    clsText& m_text;
    bool m_farbeBearbeitet = false;
    bool m_geloescht = false;

private:
    // Tests find the controls by their names (ui/Reglername.h).
    QPlainTextEdit* txtText = nullptr;
    QLineEdit* txtFarbe = nullptr;
    QCheckBox* chkTransparent = nullptr;
    QWidget* Zeichentabelle = nullptr;
};
