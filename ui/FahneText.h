#pragma once
// "Text und Symbol" of "Fahnen bearbeiten": text, colour, symbol, alignment
// and link of the flag, and the flag display of the active map view.

#include "document/clsKarte.h"
#include "ui/Fahnenseite.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

class FahneText : public Fahnenseite
{
    Q_OBJECT
public:
    explicit FahneText(Fahnendialog& d);

    void Fuellen();
    // A colour chosen elsewhere, taken as if typed.
    void FarbeSetzen(const QString& farbe);
    // Text, colour and symbol as a control file derived them (while filling).
    void Uebernehmen(const QString& text);
    // The symbol preview after the flag changed.
    void Vorschau();
    // A control file gives text, symbol and link.
    void Steuerdatei();
    // The chosen list entry as the flag stores it.
    QString Symbol() const;

signals:
    // The user changed the flag's colour.
    void FarbeGeaendert(const QString& farbe);

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void Verbinden();
    void AnzeigeVerbinden();
    // Changes the flag display of the active map view; one edit.
    void AnzeigeAendern(const std::function<void(clsKarte::Anzeige&)>& aendern, const QString& was);
    // The list row of the flag's symbol; 0 is "no symbol".
    int SymbolZeile(bool ersteTreffer) const;

    QGroupBox* fraText = nullptr;
    QPlainTextEdit* txtText = nullptr;
    QLineEdit* txtFarbe = nullptr;
    QPushButton* cmdFarbe = nullptr;
    QGroupBox* fraSymbol = nullptr;
    QListWidget* lstSymbol = nullptr;
    QLabel* picSymbol = nullptr;
    QButtonGroup* m_ausrichtungen = nullptr;
    QGroupBox* fraURL = nullptr;
    QLineEdit* txtURL = nullptr;
    QGroupBox* fraAnzeige = nullptr;
    QCheckBox* chkFahnenAnzeigen = nullptr;
    QSpinBox* txtZeilen = nullptr;
    QCheckBox* chkTextfeld = nullptr;
    QPushButton* cmdSchrift = nullptr;
};
