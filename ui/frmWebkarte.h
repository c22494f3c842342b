#pragma once
// "Als Webkarte veröffentlichen...": what the web map shows (title, levels,
// values, record counts, contact texts, flags) and the folder it goes to.
// OK saves the choices with the document (one edit) and writes the folder;
// when writing fails the dialog stays open with the message, and the old
// folder stays as it was. Abbrechen and Escape change nothing.

#include <QDialog>

class Hauptfenster;
class QCheckBox;
class QLineEdit;
class QPushButton;

class frmWebkarte : public QDialog
{
    Q_OBJECT
public:
    explicit frmWebkarte(Hauptfenster& fenster);

    void done(int ergebnis) override;

    // The folder the last OK wrote (empty before).
    const QString& Geschrieben() const { return m_geschrieben; }

private:
    void OrdnerWaehlen();

    Hauptfenster& m_fenster;
    QString m_geschrieben;
    // Tests find the controls by their names (ui/Reglername.h).
    QLineEdit* edtTitel = nullptr;
    QLineEdit* edtOrdner = nullptr;
    QList<QCheckBox*> chkEbenen;
    QCheckBox* chkWerte = nullptr;
    QCheckBox* chkAnzahl = nullptr;
    QCheckBox* chkKontakt = nullptr;
    QCheckBox* chkFahnen = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdAbbrechen = nullptr;
};

// Binds the command "AlsWebkarte" of the file menu.
void WebkarteAnbinden(Hauptfenster& fenster);
