#pragma once
// "Vertriebsgebiete berechnen": a territory around every flag up to a
// maximum radius, in one colour or the flags' colours. The territories as
// they were before the first computation are kept while the dialog is open,
// so "Änderungen zurücknehmen" takes every computation back.

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class Hauptfenster;

class frmVertriebsgebiete : public QDialog
{
    Q_OBJECT
public:
    explicit frmVertriebsgebiete(Hauptfenster& fenster);

    // "Jetzt berechnen...": false when there are no flags.
    bool Berechnen();
    // "Änderungen zurücknehmen".
    void Zuruecknehmen();

    QRadioButton* optFarben[2] = {};

protected:
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    Hauptfenster& m_fenster;
    bool m_berechnet = false;
    uint32_t m_farbe = 0xFFFFFF; // the colour the field shows
    QString m_gebiete;
    QString m_bereiche;

private:
    // Tests find the controls by their names (ui/Reglername.h).
    QPlainTextEdit* txtKommentar = nullptr;
    QLineEdit* txtZone = nullptr;
    QCheckBox* chkZusammenfassen = nullptr;
    QLineEdit* txtFarbe = nullptr;
    QPushButton* cmdFarbe = nullptr;
    QPushButton* cmdBerechnen = nullptr;
    QPushButton* cmdRueckgaengig = nullptr;
    QPushButton* cmdSchliessen = nullptr;
};
