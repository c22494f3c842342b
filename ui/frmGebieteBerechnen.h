#pragma once
// "Länder und PLZ-Bereiche berechnen...": replaces the territories of the
// document by one per chosen country or per leading digits of the postal
// codes, coloured from the palette or in one colour, or subdivides the
// territories there are. Modeless; the file and editing commands of the
// main window stay locked while it is open.

#include <QDialog>

class QCheckBox;
class QFrame;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class Hauptfenster;

class frmGebieteBerechnen : public QDialog
{
    Q_OBJECT
public:
    explicit frmGebieteBerechnen(Hauptfenster& fenster);

    // "Jetzt neu berechnen...": n leading digits (0..3).
    void GebieteErstellen(int n);

    QRadioButton* optDetails[4] = {};
    QRadioButton* optFarbig[2] = {};

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FarbeZeigen();

    Hauptfenster& m_fenster;
    bool m_laden = false;

private:
    // Tests find the controls by their names (ui/Reglername.h).
    QListWidget* lstLaender = nullptr;
    QCheckBox* chkVerknuepfen = nullptr;
    QFrame* shpFarbe = nullptr;
    QPushButton* cmdFarbe = nullptr;
    QPushButton* cmdBerechnen = nullptr;
    QPushButton* cmdAnmerkung = nullptr;
    QPlainTextEdit* txtKommentar = nullptr;
    QPushButton* cmdSchliessen = nullptr;
};
