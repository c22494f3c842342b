#pragma once
// The dialogs "Seite einrichten" and "Drucken": printer, paper and
// orientation of the page; for printing also poster sheets, their overlap,
// copies and the choice of a PDF file instead of a printer.
//
// "Seite einrichten" works on a copy of the page and adds the margins: "OK"
// hands it to the document as one edit (asking whether the page layout is
// to be scaled to the new page), "Abbrechen" and Escape leave the document
// as it was. "Drucken" changes paper and orientation of the document at
// once, as it always did.

#include "document/clsPageSetup.h"

#include <QDialog>
#include <array>
#include <functional>

class QButtonGroup;
class QDoubleSpinBox;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class clsDokument;
class Meldungen;

class frmSeiteEinrichten : public QDialog
{
    Q_OBJECT
public:
    // neuzeichnen runs after every change of paper or orientation in the
    // print dialog (the window redraws and fits a single page map to the
    // new page), and after "OK" of "Seite einrichten".
    frmSeiteEinrichten(clsDokument& dok, Meldungen& meldungen, std::function<void()> neuzeichnen,
                       QWidget* eltern = nullptr, bool druckdialog = false);


protected:
    void PapierlisteFuellen();
    // The dialog's page: a working copy, taken over on "OK" or, in the
    // printing dialog, with each change (DruckseiteUebernehmen).
    clsPageSetup& Seite();
    void DruckseiteUebernehmen();
    void RaenderZeigen();
    void Uebernehmen();
    clsDokument& m_dok;
    bool m_druckdialog;
    clsPageSetup m_seite;
    Meldungen& m_meldungen;
    std::function<void()> m_neuzeichnen;
    bool m_fuellen = true;

protected:
    // Tests find the controls by their names (ui/Reglername.h).
    QComboBox* cboDrucker = nullptr;
    QComboBox* cboPapier = nullptr;
    QRadioButton* optHochformat = nullptr;
    QRadioButton* optQuerformat = nullptr;
    // "Seite einrichten" only: left, top, right, bottom.
    std::array<QDoubleSpinBox*, 4> spnRand{};
    QPushButton* cmdStandardraender = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdSeiteAbbrechen = nullptr;
};

class frmDrucken : public frmSeiteEinrichten
{
    Q_OBJECT
public:
    frmDrucken(clsDokument& dok, Meldungen& meldungen, std::function<void()> neuzeichnen, QWidget* eltern = nullptr);

    // After the dialog: 0 copies when cancelled.
    int PaperNum() const;
    int Kopien() const { return m_kopien; }
    // The PDF file chosen instead of a printer, empty for the printer.
    QString PdfDatei() const { return m_pdfDatei; }


private:
    int m_kopien = 0;
    QString m_pdfDatei;

private:
    // Tests find the controls by their names (ui/Reglername.h).
    QButtonGroup* grpPapierauswahl = nullptr;
    QLineEdit* txtKopien = nullptr;
    QDoubleSpinBox* spnUeberlappung = nullptr;
    QCheckBox* chkPdf = nullptr;
    QPushButton* cmdDrucken = nullptr;
    QPushButton* cmdAbbrechen = nullptr;
};
