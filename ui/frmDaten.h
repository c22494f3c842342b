#pragma once
// The import wizard: source file, worksheet or separator, headings, field
// assignment, flag defaults and link options, with a preview in a
// fixed-width font. The caller starts it from a task (the document's link,
// AuftragSetzen) and takes the user's choices as a task (Auftrag) when OK
// tells that the user pressed "Fertigstellen".

#include "import/Importassistent.h"
#include "import/Importauftrag.h"

#include <QDialog>
#include <array>
#include <functional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QVBoxLayout;
class Farbfeld;
class Meldungen;

class frmDaten : public QDialog
{
    Q_OBJECT
public:
    // was: "Daten", "Fahnen" or "Gebiete"; symbolordner: the folder of the
    // flag symbol pictures.
    frmDaten(const QString& was, Meldungen& meldungen, const QString& symbolordner, QWidget* eltern = nullptr);
    ~frmDaten() override;

    // ---- the wizard's properties
    QString EinlesenWas;
    QString Dateiname;
    QString DateiFormat = QStringLiteral("Text");
    QString Trennzeichen = QStringLiteral(";");
    int Tabelle = 1;
    std::array<int, 5> Spalte = {1, 0, 0, 0, 0};
    // Flags: the column of the country (0 = none; codes without it are in the default country).
    int LandSpalte = 0;
    // Flags: the columns whose fields follow the text column (Spalte[1]) as
    // further lines of the flag text, in this order, and the columns that go
    // into the flag's memo ("Weitere Infos").
    std::vector<int> Textzeilen;
    std::vector<int> Infospalten;
    // Territories: the level columns, in order from the level right above
    // the territories upwards (each names the unit of the one before).
    std::vector<int> Ebenenspalten;
    bool Ueberschriften = false;
    bool Korrektur = true;
    bool PLZAusGebiet = false;
    bool Autostart = false;
    bool AutoAktualisieren = false;
    int AutoMinuten = 10;
    bool Hinzufuegen = false;
    uint32_t FahneFarbe = 0xFFFFFF;
    QString Symbol;
    int FahneAusrichtung = 0;
    // Values: how the classes are bounded after the import.
    Klasseneinteilung Klassen = Klasseneinteilung::GleicheBreite;
    bool OK = false;

    // The properties from a task of this wizard's kind (a document's link).
    void AuftragSetzen(const Importauftrag& auftrag);
    // The user's choices as a task.
    Importauftrag Auftrag() const;

    // Fills the pages from the properties (after the caller set them). The
    // columns Spalte of an existing link are kept; a new file's columns are
    // assigned by their headings.
    void Vorbelegen();
    // The heading of the column assigned to field k (0..4) as the source
    // names it; empty without headings or without a column.
    QString Spaltenname(int feld) const;

    // The file dialog and the colour dialog; tests replace them.
    std::function<QString(const QString& titel, const QString& filter)> DateiWaehlen;
    std::function<bool(uint32_t& farbe)> FarbeWaehlen;

    // Sets the source (as the "Datei..." button does after its dialog).
    void DateiSetzen(const QString& pfad);
    int Seite() const;
    void Weiter();
    void Zurueck();
    void Fertigstellen();
    // "Abbrechen" (and closing the window).
    void reject() override;

    // ---- controls (also for tests)
    QStackedWidget* Seiten = nullptr;
    QGroupBox* fraSeite[6] = {};
    QLabel* lblKommentar[6] = {};
    QPushButton* cmdDatei = nullptr;
    QLabel* lblDatei = nullptr;
    QGroupBox* fraTabelle = nullptr;
    QListWidget* lstTabellen = nullptr;
    QGroupBox* fraTrennzeichen = nullptr;
    QRadioButton* optSemikolon = nullptr;
    QRadioButton* optTabulator = nullptr;
    QRadioButton* optLeerzeichen = nullptr;
    QRadioButton* optAnderes = nullptr;
    QLineEdit* txtAnderes = nullptr;
    QRadioButton* optUeberschriften = nullptr;
    QRadioButton* optKeineUeberschriften = nullptr;
    QLabel* lblFeld[5] = {};
    QListWidget* lstFeld1 = nullptr;
    QComboBox* cboFeld[5] = {};            // [1]..[4]; [0] unused
    QLabel* lblLand = nullptr;             // flags only
    QComboBox* cboLand = nullptr;          // flags only
    QLabel* lblTextzeilen = nullptr;       // flags only
    QListWidget* lstTextzeilen = nullptr;  // flags only: ticked columns follow as text lines
    QPushButton* cmdZeileHoch = nullptr;   // flags only
    QPushButton* cmdZeileRunter = nullptr; // flags only
    QLabel* lblInfos = nullptr;            // flags only
    QListWidget* lstInfos = nullptr;       // flags only: ticked columns go into the memo
    QLabel* lblEbenen = nullptr;           // territories only
    QListWidget* lstEbenen = nullptr;      // territories only: ticked columns are level columns, in list order
    QPushButton* cmdEbeneHoch = nullptr;   // territories only
    QPushButton* cmdEbeneRunter = nullptr; // territories only
    QCheckBox* chkPLZAusGebiet = nullptr;
    Farbfeld* txtFarbe = nullptr;
    QPushButton* cmdPalette = nullptr;
    QListWidget* lstSymbol = nullptr;
    QLabel* picSymbol = nullptr;
    QRadioButton* optLinks = nullptr;
    QRadioButton* optZentriert = nullptr;
    QRadioButton* optRechts = nullptr;
    QRadioButton* optUeberschreiben = nullptr;
    QRadioButton* optHinzufuegen = nullptr;
    QCheckBox* chkAutostart = nullptr;
    QCheckBox* chkAuto = nullptr;
    QLineEdit* txtMinuten = nullptr;
    QLabel* lblMinuten = nullptr; // "Minute" or "Minuten", after the field
    QCheckBox* chkKorrektur = nullptr;
    QLabel* lblKlassen = nullptr;    // values only
    QComboBox* cboKlassen = nullptr; // values only
    QPlainTextEdit* txtVorschau = nullptr;
    QPushButton* cmdZurueck = nullptr;
    QPushButton* cmdWeiter = nullptr;
    QPushButton* cmdAbbrechen = nullptr;
    QPushButton* cmdFertig = nullptr;

private:
    // The pages, each with its controls and what they change.
    void DateiseiteBauen(QVBoxLayout& inhalt);
    void QuellseiteBauen(QVBoxLayout& inhalt);
    void UeberschriftenseiteBauen(QVBoxLayout& inhalt);
    void FelderseiteBauen(QVBoxLayout& inhalt);
    void StandardseiteBauen(QVBoxLayout& inhalt);
    void OptionsseiteBauen(QVBoxLayout& inhalt);
    // The preview and the buttons below the pages.
    void RahmenBauen();
    void Namen();

    void SeiteZeigen(int seite);
    void KnoepfeSetzen();
    void QuelleLaden();
    void SpaltenNeu();
    void SpaltenLesen();
    void SpaltenWaehlen(const std::array<int, 5>& spalten, int land);
    // Flags: the lists of further text lines and memo columns for the
    // current column names, ticked as Textzeilen and Infospalten say.
    // Territories: the level columns likewise.
    void ZusatzlistenFuellen(const std::vector<int>& zeilen, const std::vector<int>& infos,
                             const std::vector<int>& ebenen);
    void ZusatzLesen();
    void ZeileVerschieben(QListWidget* liste, int richtung);
    void VorschauNeu();
    void TrennzeichenLesen();
    void SymbolZeigen();
    void DateiKnopf();

    Meldungen& m_meldungen;
    QString m_symbolordner;
    Importvorschau m_vorschau;
    QStringList m_namen;
    bool m_fuellen = false;
    int m_felder = 2; // fields of page 3 in use
};
