#pragma once
// "Karteneinstellungen": what the active map view shows and how the values
// are coloured, on four tabs ("Kartenlayout", "PLZ-Daten", "Legende",
// "Kartenlayer"), each a page of its own (ui/Karteneinstellungen*.h).
//
// Every change is made in the document at once and the main window
// redraws, so the user sees its effect while the dialog is open. "OK" keeps
// the changes as one edit of the document; "Abbrechen" (and Escape) puts
// back exactly what the dialog found: map view, colour scale and classes,
// individual legend, layers and the document's changed flag.

#include "map/clsFont.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class KarteneinstellungenDaten;
class KarteneinstellungenLayer;
class KarteneinstellungenLayout;
class KarteneinstellungenLegende;
class KarteneinstellungenSeite;
class Karteneinstellungssitzung;
class QPushButton;
class QTabWidget;
class Hauptfenster;
struct Karteneinstellungen;

class frmDetails : public QDialog
{
    Q_OBJECT
public:
    // Fills the controls from the active map view and its document; opens
    // on the tab of that name, the first one when it is empty or unknown.
    // There must be an active map view.
    explicit frmDetails(Hauptfenster& fenster, const QString& strTab = QString());
    ~frmDetails() override;

    // Names of the tabs in their order.
    static QStringList Registernamen();
    // Selects a tab by name; false for an unknown name.
    bool RegisterWaehlen(const QString& name);
    QString AktuellesRegister() const;

    // True once a control changed the document.
    bool Geaendert() const;

    // The font chooser (the system's font dialog); tests replace it.
    std::function<std::optional<clsFont>(const clsFont& vorher, QWidget* eltern)> Schriftwahl;

    // The file name as the layer list shows it: shortened to limit characters.
    static QString DateinameKuerzen(const QString& pfad, int limit = 50);

public slots:
    void accept() override;
    void reject() override;

private:
    void Sperren();

    Hauptfenster& m_fenster;
    std::unique_ptr<Karteneinstellungen> m_e;
    std::unique_ptr<Karteneinstellungssitzung> m_sitzung;
    QTabWidget* m_register = nullptr;
    KarteneinstellungenLayout* m_layout = nullptr;
    KarteneinstellungenDaten* m_daten = nullptr;
    KarteneinstellungenLegende* m_legende = nullptr;
    KarteneinstellungenLayer* m_layer = nullptr;
    std::vector<KarteneinstellungenSeite*> m_seiten;
    bool m_beendet = false;
};
