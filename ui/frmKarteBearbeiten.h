#pragma once
// "Karte bearbeiten": the map maintenance tool, modeless. While it is open
// the document is in edit mode: the map shows the markers of the selected
// object and the background map, and the mouse selects, drags, inserts and
// creates areas, road segments and road signs. Edits stay in the map in
// memory until "Karte schreiben" / "Straßen schreiben".

#include "map/Kartenbearbeitung.h"
#include "ui/Dialogwerkzeuge.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class Hauptfenster;
struct ZeichenHaken;

class frmKarteBearbeiten : public QDialog
{
    Q_OBJECT
public:
    explicit frmKarteBearbeiten(Hauptfenster& fenster);
    ~frmKarteBearbeiten() override;

    // What its map tool "Karte" does (surface pixels). The number of the
    // edited object's point under the pointer, -1 for none; the point
    // becomes the current one.
    int KartenpunktFinden(double x, double y);
    // Moves the current point to the pixel, or inserts a new vertex after it there.
    void KartenpunktZiehen(double x, double y, bool einfuegen);
    // Ctrl-release: a new area at the pointer, or a road piece (sign) from
    // the press point to the release point.
    void KarteNeu(double xd, double yd, double x, double y);
    // Selects the object under the pixel; false when there is none.
    bool KarteAuswaehlen(double x, double y);
    Kartenwerkzeug& Werkzeug() { return m_werkzeug; }

    // The buttons' actions.
    bool Uebernehmen();
    void PunktEinfuegen();
    void PunktLoeschen();
    void GebietLoeschen();
    void KarteSchreiben();
    void StrassenSchreiben();
    void GrenzenNeu();
    void Exportieren();
    void BildWaehlen(const QString& name);
    void KarteAnzeigen();
    void XYLesen();
    void XYSchreiben();
    void Transform();

    // Selects an area by its number (0 none) and loads it into the fields.
    void FlaecheWaehlen(int flaeche);
    clsKartenbearbeitung& Bearbeitung() { return m_bearbeitung; }
    int Punkt() const { return m_punkt; }

    // Esc hides the dialog without a close event: it ends the tool as well.
    void done(int ergebnis) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Laden();
    void FelderFuellen();
    void PunktAnzeigen();
    void Neuzeichnen();
    void NameSuchen();
    void Fehler(const QString& text);
    bool Zahl(QLineEdit* feld, double& wert, bool ganz);
    Pixelabbildung Abbildung() const;
    void BilderAuflisten();
    void Beenden();

    Hauptfenster& m_fenster;
    Kartenpflege m_werkzeug;
    ZeichenHaken* m_haken; // the application's, outlives the window
    clsKartenbearbeitung m_bearbeitung;
    int m_punkt = 0;
    bool m_beendet = false;

private:
    // Tests find the controls by their names (ui/Reglername.h).
    QLineEdit* txtPLZ = nullptr;
    QLineEdit* txtBezeichnung = nullptr;
    QComboBox* cboLand = nullptr;
    QLineEdit* txtPunkt = nullptr;
    QLineEdit* txtX = nullptr;
    QLineEdit* txtY = nullptr;
    QPushButton* cmdUebernehmen = nullptr;
    QPushButton* cmdPunktEinfuegen = nullptr;
    QPushButton* cmdPunktLoeschen = nullptr;
    QPushButton* cmdGebietLoeschen = nullptr;
    QPushButton* cmdKarteSchreiben = nullptr;
    QPushButton* cmdStrassenSchreiben = nullptr;
    QPushButton* cmdGrenzenNeu = nullptr;
    QPushButton* cmdExportieren = nullptr;
    QComboBox* cboBild = nullptr;
    QLineEdit* txtBildX = nullptr;
    QLineEdit* txtBildY = nullptr;
    QLineEdit* txtBildF = nullptr;
    QPushButton* cmdKarteAnzeigen = nullptr;
    QCheckBox* chkTransparent = nullptr;
    QPlainTextEdit* txtPasspunkte = nullptr;
    QPushButton* cmdXYLesen = nullptr;
    QPushButton* cmdXYSchreiben = nullptr;
    QPushButton* cmdTransform = nullptr;
    QCheckBox* chkStrassen = nullptr;
    QCheckBox* chkLabel = nullptr;
    QLineEdit* txtKategorie = nullptr;
    QPushButton* cmdSchliessen = nullptr;
};

// Binds "&Karte bearbeiten" of the Extras menu: sets the document's edit
// mode and opens the tool (one at a time).
void KartenbearbeitungAnbinden(Hauptfenster& fenster);
