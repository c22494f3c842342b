#pragma once
// "Städtenamen bearbeiten...": the places of the document, modeless. While
// it is open, clicks on the map fill its fields (its map tool "Orte"), and
// the file and editing commands of the main window are locked.

#include "ui/Dialogwerkzeuge.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class Hauptfenster;

class frmOrte : public QDialog
{
    Q_OBJECT
public:
    explicit frmOrte(Hauptfenster& fenster);
    ~frmOrte() override;

    // A click on an area: its label anchor (y already lowered by 4 map
    // units), postal code and country short name as shown, and the part of
    // the area's tooltip after its first blank.
    void OrtAusKarte(int x, int y, const QString& plz, const QString& land, const QString& name);
    // The map tool that hands the clicks to OrtAusKarte.
    Kartenwerkzeug& Werkzeug() { return m_werkzeug; }

    // The buttons' actions.
    bool Uebernehmen();
    void NeueStadt();
    void Loeschen();
    void AllesLoeschen();
    void Zuruecksetzen();
    void ListeFuellen();
    // A list entry shows the place's name in the program's language and
    // keeps the name the document stores.
    QListWidgetItem* OrtseintragAnlegen(const QString& name);
    static QString OrtsnameDesEintrags(const QListWidgetItem* eintrag);


protected:
    // Every way of closing (Escape, the close box, "Schließen") ends here.
    void done(int ergebnis) override;

private:
    void OrtAnzeigen(const QString& name);
    void AnzeigeAktualisieren();
    bool Frage(const QString& text);

    Hauptfenster& m_fenster;
    Flaechenwahl m_werkzeug;
    int m_x = 0;
    int m_y = 0;
    bool m_fuellen = false;

private:
    // Tests find the controls by their names (ui/Reglername.h).
    QListWidget* lstStaedte = nullptr;
    QLineEdit* txtName = nullptr;
    QLineEdit* txtEinwohner = nullptr;
    QLineEdit* txtPLZ = nullptr;
    QComboBox* cboLand = nullptr;
    QPushButton* cmdUebernehmen = nullptr;
    QCheckBox* chkStaedteAb = nullptr;
    QLineEdit* txtStaedteAb = nullptr;
    QCheckBox* chkPunkte = nullptr;
};
