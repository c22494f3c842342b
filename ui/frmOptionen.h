#pragma once
// "Einstellungen": the program-wide options on three tabs ("Allgemein",
// "Dateiablage", "Farben"). The dialog shows the settings; ShowOptionen
// writes them back, and into the settings store, only after "OK".
// "Standard wiederherstellen..." is the exception: it resets the ten
// colours of the settings at once.

#include <QDialog>
#include <array>
#include <functional>

class Farbfeld;
class QCheckBox;
class QSpinBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class clsApp;
class Hauptfenster;

// The platform's folder dialog (title "Wählen Sie das Verzeichnis:", folders
// only); a chosen folder becomes the text of the field. wahl replaces the
// dialog (tests): it gets the title and the start folder and returns the
// chosen folder or "" when cancelled. False when nothing was chosen.
using Verzeichnisdialog = std::function<QString(const QString& titel, const QString& start)>;
bool VerzeichnisWaehlen(QLineEdit* feld, const Verzeichnisdialog& wahl = {});

class frmOptionen : public QDialog
{
    Q_OBJECT
public:
    // Filled from the settings of the application; opens on the tab of
    // that name ("Allgemein", "Dateiablage", "Farben").
    frmOptionen(clsApp& anw, const QString& tab, QWidget* eltern = nullptr);

    static QStringList Registernamen();
    bool RegisterWaehlen(const QString& name);
    QString AktuellesRegister() const;

    // Writes the dialog's content into the settings and the store (what
    // "OK" does): copies the templates when their folder moved.
    void Uebernehmen();

    // The folder dialog behind "Verzeichnis..."; tests replace it.
    Verzeichnisdialog Verzeichniswahl;

    // Documents, layers, templates, data.
    std::array<QLineEdit*, 4> txtVerzeichnis{};
    std::array<QPushButton*, 4> cmdVerzeichnis{};
    std::array<Farbfeld*, 10> txtFarbe{};
    std::array<QPushButton*, 10> cmdFarbe{};

private:
    QWidget* AllgemeinAnlegen();
    QWidget* DateiablageAnlegen();
    QWidget* FarbenAnlegen();
    void FarbenZeigen();

    clsApp& m_anw;

private:
    // Tests find the controls by their names (ui/Reglername.h).
    QTabWidget* TabStrip1 = nullptr;
    QComboBox* cboLand = nullptr;
    QCheckBox* chkISO = nullptr;
    QLineEdit* txtTrennzeichen = nullptr;
    QCheckBox* chkTempFile = nullptr;
    QCheckBox* chkRadVergroessert = nullptr;
    QCheckBox* chkKantenglaettung = nullptr;
    QCheckBox* chkOfficeTasten = nullptr;
    // The language from the next start: "Systemsprache" (data ""), "Deutsch"
    // ("de") and each other language with a catalogue (its language name).
    QComboBox* cboSprache = nullptr;
    // Limits of the undo history: steps and megabytes.
    QSpinBox* txtVerlaufSchritte = nullptr;
    QSpinBox* txtVerlaufMB = nullptr;
    QSpinBox* txtWiederherstellung = nullptr;
    QPushButton* cmdStandard = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdAbbrechen = nullptr;
};

// Opens the options dialog on a tab and applies the result after "OK".
// Other dialogs open it on "Farben" for the territory colours.
void ShowOptionen(Hauptfenster& fenster, const QString& tab);
