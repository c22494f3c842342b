#pragma once
// What the pages of "Karteneinstellungen" share: the map view and document
// they edit, the dialog's filling state, and the helpers of their controls.
// Each page changes the document only through the model's operations; the
// dialog around them keeps or drops the changes together.

#include "map/clsFont.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "ui/Reglername.h"

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class Farbfeld;
class Karteneinstellungssitzung;
class QCheckBox;
class QLineEdit;
class clsDokument;
class Hauptfenster;

// The state of the dialog every page works on.
struct Karteneinstellungen
{
    Hauptfenster& Fenster;
    clsDokument& Dok;
    const clsKarte& Karte;
    // The font chooser of the dialog.
    const std::function<std::optional<clsFont>(const clsFont& vorher, QWidget* eltern)>* Schriftwahl = nullptr;
    // The session that keeps or drops the dialog's changes together; the
    // pages change what only it changes (the layers) through it.
    Karteneinstellungssitzung* Sitzung = nullptr;
    // While the controls are filled, their signals change nothing.
    bool Fuellen = true;
    // True once a control changed the document.
    bool Geaendert = false;
};

class KarteneinstellungenSeite : public QWidget
{
    Q_OBJECT
public:
    KarteneinstellungenSeite(Karteneinstellungen& e, QWidget* eltern);

    // Shows the settings of the document.
    virtual void Fuellen() = 0;
    // seitenlayout: the document shows its page layout; frei false: the view
    // takes its layout from the normal view, so what that dictates is locked.
    virtual void Sperren(bool seitenlayout, bool frei);

    // The legend switch (of the values, or of the individual entries) of
    // another page changed: this page's switch follows.
    void LegendeSchalten(bool individuell, bool an);

signals:
    void LegendeGeschaltet(bool individuell, bool an);

protected:
    // A setting changed: remember it and redraw.
    void Geaendert();
    // Changes the display settings of the view as one operation.
    void Anzeige(const std::function<void(clsKarte::Anzeige&)>& aendern);
    // Asks for a new font of the view; a different one is set and redrawn.
    void SchriftWaehlen(clsFont clsKarte::Anzeige::*schrift);
    // The font chooser's answer; nothing when the user cancelled.
    std::optional<clsFont> SchriftFragen(const clsFont& vorher);
    // A legend switch that two pages show: the other page follows it, and
    // the user's change sets the view.
    void LegendeSchalterVerbinden(QCheckBox* box, bool individuell);
    // A colour field shows the tip about colours when it gets used.
    void FarbTipp(Farbfeld* feld);

    // Line edits that the user typed into since they were filled.
    static void Bearbeitbar(QLineEdit* feld);
    static bool Abholen(QLineEdit* feld);
    static void Setzen(QLineEdit* feld, const QString& text);
    // A number field: a positive number typed in is handed to setzen when
    // the user leaves the field; anything else leaves the setting as it was.
    void ZahlFeld(QLineEdit* feld, const std::function<void(double)>& setzen);

    Karteneinstellungen& m_e;

private:
    std::array<QCheckBox*, 2> m_legendeSchalter{};
};
