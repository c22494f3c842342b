#pragma once
// "Städtenamen bearbeiten...": the places of the document, modeless. While
// it is open, clicks on the map fill its fields, and the file and editing
// commands of the main window are locked.

#include "ui/Werkzeugdialog.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class frmMain;

class frmOrte : public QDialog, public Werkzeugdialog
{
    Q_OBJECT
public:
    explicit frmOrte(frmMain& fenster);
    ~frmOrte() override;

    void OrtAusKarte(int x, int y, const QString& plz, const QString& land, const QString& name) override;

    // The buttons' actions.
    bool Uebernehmen();
    void NeueStadt();
    void Loeschen();
    void AllesLoeschen();
    void Zuruecksetzen();
    void ListeFuellen();

    QListWidget* lstStaedte = nullptr;
    QLineEdit* txtName = nullptr;
    QLineEdit* txtEinwohner = nullptr;
    QLineEdit* txtPLZ = nullptr;
    QComboBox* cboLand = nullptr;
    QPushButton* cmdUebernehmen = nullptr;
    QCheckBox* chkStaedteAb = nullptr;
    QLineEdit* txtStaedteAb = nullptr;
    QCheckBox* chkPunkte = nullptr;

protected:
    // Every way of closing (Escape, the close box, "Schließen") ends here.
    void done(int ergebnis) override;

private:
    void OrtAnzeigen(const QString& name);
    void AnzeigeAktualisieren();
    void Bearbeitet(bool neuzeichnen);
    bool Frage(const QString& text);

    frmMain& m_fenster;
    int m_x = 0;
    int m_y = 0;
    bool m_fuellen = false;
};
