#pragma once
// "Vertriebsassistent": seven main tasks, each explained with a preview
// when the pointer touches it, and started with a click; three of them can
// start with reading a file instead.

#include <QDialog>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;
class Hauptfenster;

class frmVertrieb : public QDialog
{
    Q_OBJECT
public:
    explicit frmVertrieb(const QString& symbolordner, QWidget* eltern = nullptr);

    // The confirmed choice (0..6, -1 none) and whether the file icon chose it.
    int Auswahl() const { return m_auswahl; }
    bool AusDatei() const { return m_ausDatei; }

    // Shows the preview and explanation of a choice (pointer over it).
    void Vorschau(int wahl);
    // Confirms a choice and closes the dialog.
    void Waehlen(int wahl, bool ausDatei);

    std::vector<QRadioButton*> optWahl;
    std::vector<QLabel*> lblBeschreibung;
    std::vector<QToolButton*> cmdDatei; // for choices 2, 3 and 4, else null

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    QString m_symbolordner;
    int m_auswahl = -1;
    bool m_ausDatei = false;

private:
    // Tests find the controls by their names (ui/Reglername.h).
    QLabel* picVorschau = nullptr;
    QPlainTextEdit* txtErklaerung = nullptr;
};

// Binds "&Vertriebsassistent..." and the toolbar's "V": the chosen task's command starts after the dialog.
void VertriebsassistentAnbinden(Hauptfenster& fenster);
