#pragma once
// "Fahnen bearbeiten": text, colour, symbol, alignment, link, radius circle
// and memo of one flag, the flag display settings of the active map view,
// the fields of a loaded flag control file, and a territory around the flag
// by radius. Every change shows on the map at once; "Abbrechen" restores the
// flag (or removes a new one), "OK" keeps everything as one edit.

#include "document/clsKarte.h"
#include "flags/clsFahnen.h"

#include <QDialog>
#include <QString>
#include <QVector>
#include <cstdint>
#include <functional>
#include <memory>

class QButtonGroup;
class QHBoxLayout;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QWidget;
class Symbolspeicher;
class clsDokument;
class Hauptfenster;

class frmFahne : public QDialog
{
    Q_OBJECT
public:
    frmFahne(Hauptfenster& fenster, int fahne, bool neueFahne, bool nurAnzeige = false);
    ~frmFahne() override;

    // Opens the editor modally for flag `fahne` of the active document.
    static void Bearbeiten(Hauptfenster& fenster, int fahne, bool neueFahne, bool nurAnzeige);

    // "Fahne löschen".
    void FahneLoeschen();
    // The radius territory as the options say, from the saved territories.
    void UmkreisGebietAnwenden();

    bool UmkreisAngewendet() const { return m_angewendet; }

protected:
    void accept() override;
    void reject() override;
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void Aufbauen();
    QWidget* TextseiteAnlegen();
    QWidget* UmkreisseiteAnlegen();
    QWidget* InfoseiteAnlegen();
    QHBoxLayout* KnoepfeAnlegen();
    void FahneVerbinden();
    void UmkreisVerbinden();
    void Fuellen();
    void SteuerdateiFuellen();
    void SteuerfelderUebernehmen();
    QString Steuerwert(int feld) const;
    const Fahne& F() const;
    // Changes the flag (not yet reported: "OK" reports the whole edit).
    void Aendern(const std::function<void(clsFahnen::Angaben&)>& aendern);
    // Changes the flag display of the active map view; one edit.
    void AnzeigeAendern(const std::function<void(clsKarte::Anzeige&)>& aendern, const QString& was);
    void Neuzeichnen();
    void SymbolVorschau(QLabel* bild, const QString& symbol);
    void UmkreisUebernehmen();
    void GebietWiederherstellen();
    void GebietsartGewaehlt();
    void PLZExportieren();

    // The controls; tests find them by their names (ui/Reglername.h).
    QTabWidget* Register = nullptr;
    QWidget* tabText = nullptr;
    QWidget* tabUmkreis = nullptr;
    QWidget* tabInfos = nullptr;
    QWidget* tabSteuerdatei = nullptr;

    // "Text und Symbol"
    QGroupBox* fraText = nullptr;
    QPlainTextEdit* txtText = nullptr;
    QLineEdit* txtFarbe = nullptr;
    QPushButton* cmdFarbe = nullptr;
    QGroupBox* fraSymbol = nullptr;
    QListWidget* lstSymbol = nullptr;
    QLabel* picSymbol = nullptr;
    QRadioButton* optAusrichtung[3] = {};
    QGroupBox* fraURL = nullptr;
    QLineEdit* txtURL = nullptr;
    QGroupBox* fraAnzeige = nullptr;
    QCheckBox* chkFahnenAnzeigen = nullptr;
    QSpinBox* txtZeilen = nullptr;
    QCheckBox* chkTextfeld = nullptr;
    QPushButton* cmdSchrift = nullptr;

    // "Gebiet im Umkreis"
    QCheckBox* chkUmkreis = nullptr;
    QLineEdit* txtUmkreis = nullptr;
    QCheckBox* chkGebiet = nullptr;
    QLineEdit* txtGebietKm = nullptr;
    QCheckBox* chkAbstand = nullptr;
    QRadioButton* optErweitern = nullptr;
    QRadioButton* optNeu = nullptr;
    QLineEdit* txtBezeichnung = nullptr;
    QLineEdit* txtGebietFarbe = nullptr;
    QPushButton* cmdGebietFarbe = nullptr;
    QPushButton* cmdExportieren = nullptr;

    // "Weitere Infos"
    QPlainTextEdit* txtMemo = nullptr;

    // control file
    QLabel* lblBeFarbe = nullptr;
    QComboBox* cboBeFarbe = nullptr;
    QLabel* lblBeSymbol = nullptr;
    QComboBox* cboBeSymbol = nullptr;
    QLabel* picBeSymbol = nullptr;
    QVector<QLabel*> lblBeText;
    QVector<QWidget*> txtBeText; // QComboBox where the file lists values, else QLineEdit

    QPushButton* cmdOK = nullptr;
    QPushButton* cmdAbbrechen = nullptr;
    QPushButton* cmdLoeschen = nullptr;

    Hauptfenster& m_fenster;
    clsDokument& m_dok;
    int m_fahne;
    bool m_neu;
    bool m_nurAnzeige;
    bool m_laden = true;
    QButtonGroup* m_ausrichtungen = nullptr;
    std::unique_ptr<Symbolspeicher> m_symbole;

    // As opened, for "Abbrechen".
    clsFahnen::Angaben m_alt;
    QString m_gebiete, m_bereiche;
    bool m_angewendet = false;
    bool m_textGeaendert = false;
};
