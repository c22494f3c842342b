#pragma once
// The frame of the small three-step assistants ("Zweistellige PLZ-Daten",
// "Vorwahlen"): an explanation, three numbered steps, one button each, and
// "Schließen". Modeless and owned by the main window, centred on it; the
// main window's commands are locked while it is open and refreshed when it
// closes (also by Escape or the window's close box).

#include <QDialog>
#include <QString>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class Hauptfenster;

class Dreischrittdialog : public QDialog
{
    Q_OBJECT
protected:
    Dreischrittdialog(Hauptfenster& fenster, const QString& titel, const QString& kommentar, const QString& schritt1,
                      const QString& schritt2, const QString& schritt3);

    // "PLZ-Daten einlesen...": the main window's data import with the
    // postal-code correction off (codes that are no five-digit postal codes
    // must stay as they are). A cancelled import leaves the correction as it was.
    void DatenEinlesen();
    // After "Daten konvertieren": the data link has ended, so its refresh
    // timer stops and the link commands follow; the map is drawn again.
    void Konvertiert();

    void showEvent(QShowEvent* e) override;

    Hauptfenster& m_fenster;
    // The main window's command that step 1 runs, if any: steps that run a
    // command are enabled only while it is (for example no new document
    // while file commands are off), checked whenever the dialog is shown.
    QString m_befehlSchritt1;

protected:
    // Tests find the controls by their names (ui/Reglername.h).
    QPlainTextEdit* txtKommentar = nullptr;
    QLabel* lblSchritt[3] = {};
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    // Beside step 3: the conversion ends the link of the data.
    QLabel* lblHinweis3 = nullptr;
    QPushButton* cmdSchliessen = nullptr;
};
