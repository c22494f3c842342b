#pragma once
// "Suchen...": postal codes, places, territories or flag texts, the symbol
// that marks the hits on the map, and whether the map view goes to the
// first hit. While the user types, the list below shows what will be found.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTimer;
class Einstellungen;
class clsDokument;
class Hauptfenster;

class frmSuchen : public QDialog
{
    Q_OBJECT
public:
    // The symbol list holds "(kein Symbol)" and the symbols of the folder.
    frmSuchen(clsDokument& dok, Einstellungen& einstellungen, const QString& symbolordner, QWidget* eltern = nullptr);
    ~frmSuchen() override;


    // The list of hits for the text as typed (otherwise updated shortly
    // after the last key).
    void TrefferZeigen();
    // The magnification of the zoom list: 0 unchanged, else 8, 16, 24 or 1.
    int Vergroesserung() const;
    // "Fokus auf 1. Treffer setzen".
    bool ZumTreffer() const;

    // Writes the choices into the document's search (empty word after
    // "Abbrechen").
    void InsDokument(bool ok) const;

protected:
    void done(int ergebnis) override;

private:
    void Freigeben();
    void EinstellungenLesen();
    void EinstellungenSchreiben() const;

    clsDokument& m_dok;
    Einstellungen& m_einstellungen;
    QTimer* m_tippen = nullptr;

private:
    // Tests find the controls by their names (ui/Reglername.h).
    QLineEdit* txtSuchen = nullptr;
    QRadioButton* optPLZOrt = nullptr;
    QRadioButton* optFaehnchentext = nullptr;
    QCheckBox* chkGanzesWort = nullptr;
    QComboBox* cboSymbol = nullptr;
    QCheckBox* chkTextanzeige = nullptr;
    QCheckBox* chkFokus = nullptr;
    QComboBox* cboZoom = nullptr;
    QCheckBox* chkEntfernung = nullptr;
    QListWidget* lstTreffer = nullptr;
    QLabel* lblTreffer = nullptr;
};

// Binds "Suchen..." (F3, toolbar "Fernglass"): toggles the search; when
// none is active, asks in the dialog, stores the search in the document and
// goes to the first hit.
void SuchbefehlAnbinden(Hauptfenster& fenster);
