#pragma once
// The dialogs "Seite einrichten" and "Drucken": printer, paper and
// orientation of the page; for printing also poster sheets, copies and the
// choice of a PDF file instead of a printer.

#include <QDialog>
#include <functional>

class QButtonGroup;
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
    // neuzeichnen runs after every change of paper or orientation (the
    // window redraws and fits a single page map to the new page).
    frmSeiteEinrichten(clsDokument& dok, Meldungen& meldungen, std::function<void()> neuzeichnen,
                       QWidget* eltern = nullptr, bool druckdialog = false);


protected:
    void PapierlisteFuellen();
    clsDokument& m_dok;
    Meldungen& m_meldungen;
    std::function<void()> m_neuzeichnen;
    bool m_fuellen = true;

protected:
    // Tests find the controls by their names (ui/Reglername.h).
    QComboBox* cboDrucker = nullptr;
    QComboBox* cboPapier = nullptr;
    QRadioButton* optHochformat = nullptr;
    QRadioButton* optQuerformat = nullptr;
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
    QCheckBox* chkPdf = nullptr;
    QPushButton* cmdDrucken = nullptr;
    QPushButton* cmdAbbrechen = nullptr;
};
