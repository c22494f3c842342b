#pragma once
// "Einzugsgebiete einzeichnen": the two zone widths around every flag and
// whether overlapping zones add up; "Jetzt berechnen..." replaces the
// postal-code data by the zone values.

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class Hauptfenster;

class frmEinzugsbereich : public QDialog
{
    Q_OBJECT
public:
    explicit frmEinzugsbereich(Hauptfenster& fenster);

    // "Jetzt berechnen...": false when there was nothing to compute or the
    // user declined.
    bool Berechnen();


protected:
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    void GesamtAnzeigen();

    Hauptfenster& m_fenster;
    bool m_berechnet = false;

private:
    // Tests find the controls by their names (ui/Reglername.h).
    QPlainTextEdit* txtKommentar = nullptr;
    QLineEdit* txtZone1 = nullptr;
    QLineEdit* txtZone2 = nullptr;
    QLineEdit* txtGesamt = nullptr;
    QCheckBox* chkUeberschneidung = nullptr;
    QLabel* lblHinweis = nullptr;
    QPushButton* cmdBerechnen = nullptr;
    QPushButton* cmdFarben = nullptr;
    QPushButton* cmdSchliessen = nullptr;
};
