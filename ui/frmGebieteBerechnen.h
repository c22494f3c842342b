#pragma once
// "Länder und PLZ-Bereiche berechnen...": replaces the territories of the
// document by one per chosen country or per leading digits of the postal
// codes, coloured from the palette or in one colour, or subdivides the
// territories there are, or puts the same regions as a new level above them. Modeless; the file and editing commands of
// the main window stay locked while it is open. The ticks follow the document: an undo or redo while it is open shows
// the choice as it is then.

#include <QDialog>

class QCheckBox;
class QFrame;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class Hauptfenster;
class clsDokument;
struct GebieteErstellenWahl;

class frmGebieteBerechnen : public QDialog
{
    Q_OBJECT
public:
    explicit frmGebieteBerechnen(Hauptfenster& fenster);
    ~frmGebieteBerechnen() override;

    // "Jetzt neu berechnen...": n leading digits (0..3).
    void GebieteErstellen(int n);

    QRadioButton* optDetails[4] = {};
    QRadioButton* optFarbig[2] = {};

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FarbeZeigen();
    void EbeneErstellen(clsDokument& dok, const GebieteErstellenWahl& gebiete);
    // The countries, the subdivision and the colours as the document has them.
    void AuswahlZeigen();
    // Listens to the active document (again after it was replaced).
    void DokumentVerfolgen();
    void DokumentLoslassen();

    Hauptfenster& m_fenster;
    // Set while the dialog shows the document's choice or makes an edit of its own.
    bool m_laden = false;
    clsDokument* m_dok = nullptr;
    int m_hoerer = -1;

private:
    // Tests find the controls by their names (ui/Reglername.h).
    QListWidget* lstLaender = nullptr;
    QCheckBox* chkVerknuepfen = nullptr;
    // Builds a level above the territories instead of replacing them.
    QCheckBox* chkEbene = nullptr;
    QFrame* shpFarbe = nullptr;
    QPushButton* cmdFarbe = nullptr;
    QPushButton* cmdBerechnen = nullptr;
    QPushButton* cmdAnmerkung = nullptr;
    QPlainTextEdit* txtKommentar = nullptr;
    QPushButton* cmdSchliessen = nullptr;
};
