#pragma once
// "Karteneinstellungen": what the active map view shows and how the values
// are coloured, on four tabs ("Kartenlayout", "PLZ-Daten", "Legende",
// "Kartenlayer").
//
// Every change is written into the document at once and the main window
// redraws, so the user sees its effect while the dialog is open. "OK" keeps
// the changes as one edit of the document; "Abbrechen" (and Escape) puts
// back exactly what the dialog found: map view, colour scale and classes,
// individual legend, layers and the document's changed flag.

#include "map/clsFont.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Farbfeld;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTabWidget;
class clsDokument;
class clsKarte;
class frmMain;

class frmDetails : public QDialog
{
    Q_OBJECT
public:
    // Fills the controls from the active map view and its document; opens
    // on the tab of that name, the first one when it is empty or unknown.
    // There must be an active map view.
    explicit frmDetails(frmMain& fenster, const QString& strTab = QString());
    ~frmDetails() override;

    // Names of the tabs in their order.
    static QStringList Registernamen();
    // Selects a tab by name; false for an unknown name.
    bool RegisterWaehlen(const QString& name);
    QString AktuellesRegister() const;

    // True once a control changed the document.
    bool Geaendert() const { return m_geaendert; }

    // The font chooser (the system's font dialog); tests replace it.
    std::function<std::optional<clsFont>(const clsFont& vorher, QWidget* eltern)> Schriftwahl;

    // The file name as the layer list shows it: shortened to limit characters.
    static QString DateinameKuerzen(const QString& pfad, int limit = 50);

    QTabWidget* TabStrip1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdAbbrechen = nullptr;

    // ---- "Kartenlayout"
    QCheckBox* chkPLZGebiete = nullptr;
    QCheckBox* chkPostleitzahlen = nullptr;
    QCheckBox* chkOrtsbezeichnungen = nullptr;
    QPushButton* cmdPLZFont = nullptr;
    QLineEdit* txtPLZFontMin = nullptr;
    QCheckBox* chkGebieteAnzeigen = nullptr;
    QPushButton* cmdGebieteFont = nullptr;
    QCheckBox* chkOrte = nullptr;
    QLineEdit* txtStaedteAb = nullptr;
    QCheckBox* chkStaedtepunkte = nullptr;
    QCheckBox* chkUeberschneidung = nullptr;
    QPushButton* cmdOrteFont = nullptr;
    QCheckBox* chkAutobahnen = nullptr;
    QCheckBox* chkFahnen = nullptr;
    QComboBox* cboFZeilen = nullptr;
    QCheckBox* chkFahneTextfeld = nullptr;
    QPushButton* cmdFahneFont = nullptr;
    QCheckBox* chkMassstab = nullptr;
    QPushButton* cmdMassstabschrift = nullptr;
    QCheckBox* chkRahmen = nullptr;
    QCheckBox* chkAutoEinstellungen = nullptr;

    // ---- "PLZ-Daten"
    std::array<QRadioButton*, 3> optDatenAnzeigen{};
    QCheckBox* chkGebietsweise = nullptr;
    QCheckBox* chkNullwerteAnzeigen = nullptr;
    QLineEdit* txtPunktgroesse = nullptr;
    QLineEdit* txtPunktgroesseBis = nullptr;
    QCheckBox* chkDaten = nullptr;
    QComboBox* txtDezimal = nullptr;
    QGroupBox* fraFarben = nullptr;
    QGroupBox* fraWertebereich = nullptr;
    Farbfeld* txtFarbeVon = nullptr;
    Farbfeld* txtFarbeBis = nullptr;
    QPushButton* cmdFarbe1 = nullptr;
    QPushButton* cmdFarbe2 = nullptr;
    QLineEdit* txtAbstufungen = nullptr;
    QPushButton* cmdFarbenUndLegende = nullptr;
    QPushButton* cmdWerteundLegende = nullptr;
    QCheckBox* chkLegende = nullptr;
    QCheckBox* chkLegendeI = nullptr;
    QPushButton* cmdLegendeSchrift = nullptr;
    QPushButton* cmdLegende = nullptr;

    // ---- "Legende"
    QCheckBox* chkLegende2 = nullptr;
    QCheckBox* chkLegendeI2 = nullptr;
    QLineEdit* txtLegende = nullptr;
    QLineEdit* txtLegendeIndividuell = nullptr;
    QPushButton* cmdAutoLegende = nullptr;
    // Class editor: row 0 is class 0, rows 1..4 the classes s+1..s+4.
    std::array<QLabel*, 5> lblKlasse{};
    std::array<QPushButton*, 5> cmdLoeschenPLZ{};
    std::array<Farbfeld*, 5> txtFarbePLZ{};
    std::array<QPushButton*, 5> cmdFarbePLZ{};
    std::array<QLineEdit*, 5> txtLegendePLZ{};
    std::array<QLineEdit*, 5> txtWerte{};
    QScrollBar* vScrPLZ = nullptr;
    // Legend editor: rows 1..4 (index 0 unused) show the entries t+1..t+4.
    std::array<QLabel*, 5> lblEintrag{};
    std::array<QPushButton*, 5> cmdLoeschenI{};
    std::array<Farbfeld*, 5> txtFarbeI{};
    std::array<QPushButton*, 5> cmdFarbeI{};
    std::array<QLineEdit*, 5> txtLegendeIn{};
    std::array<QComboBox*, 5> cboFahne{};
    QScrollBar* vScrI = nullptr;

    // ---- "Kartenlayer"
    QListWidget* lstLayer = nullptr;
    QPushButton* cmdLayerHinzufuegen = nullptr;
    QPushButton* cmdLayerEntfernen = nullptr;
    QPushButton* cmdLayerNachVorne = nullptr;
    QPushButton* cmdLayerNachHinten = nullptr;
    Farbfeld* txtLayerFarbe = nullptr;
    QPushButton* cmdLayerFarbe = nullptr;
    QPushButton* cmdLayerSchrift = nullptr;
    QPlainTextEdit* txtKommentar = nullptr;

public slots:
    void accept() override;
    void reject() override;

private:
    struct Sicherung;

    QWidget* KartenlayoutAnlegen();
    QWidget* DatenAnlegen();
    QWidget* LegendeAnlegen();
    QWidget* LayerAnlegen();
    void Verbinden();
    void Fuellen();
    void Sperren();
    void ModusAnzeigen();

    // A setting changed: remember it and redraw.
    void Geaendert();
    void FarbenNeu();
    void SkalaSetzen();
    void SchriftWaehlen(clsFont& font);
    void Schalter(QCheckBox* box, bool clsKarte::*schalter);
    void ZahlFeld(QLineEdit* feld, const std::function<void(double)>& setzen);

    void KlassenLaden();
    void KlassenZeigen();
    void KlasseUebernehmen();
    void KlasseLoeschen(int zeile);
    int KlasseDerZeile(int zeile) const;
    void EintraegeLaden();
    void EintraegeZeigen();
    void EintraegeUebernehmen();
    void EintragPlusMinus(int zeile);
    void AutoLegende();
    void AutoEinstellungenUmschalten(bool an);

    void LayerFuellen(int auswahl);
    void LayerAuswahl();
    void LayerHinzufuegen();
    clsFont* LayerSchrift();

    frmMain& m_fenster;
    clsDokument& m_dok;
    clsKarte& m_karte;
    std::unique_ptr<Sicherung> m_sicherung;
    bool m_fuellen = true;
    bool m_geaendert = false;
    bool m_beendet = false;

    std::vector<uint32_t> m_ctFarben;
    std::vector<QString> m_ctFarbe;
    std::vector<QString> m_ctLegende;
    std::vector<QString> m_ctWertBis;
    bool m_ctBearbeitet = false;
    std::vector<uint32_t> m_ltFarben;
    std::vector<QString> m_ltTexte;
    std::vector<QString> m_ltSymbole;
    bool m_ltBearbeitet = false;
};
