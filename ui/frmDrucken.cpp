#include "ui/frmDrucken.h"
#include "ui/Reglername.h"
#include "ui/Dateiauswahl.h"

#include "core/Zahlen.h"
#include "document/clsDokument.h"
#include "document/clsPageSetup.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmSeiteEinrichten::frmSeiteEinrichten(clsDokument& dok, Meldungen& meldungen, std::function<void()> neuzeichnen,
                                       QWidget* eltern, bool druckdialog)
    : QDialog(eltern)
    , m_dok(dok)
    , m_meldungen(meldungen)
    , m_neuzeichnen(std::move(neuzeichnen))
{
    setWindowTitle(druckdialog ? tr("Drucken") : tr("Seite einrichten"));
    auto* form = new QFormLayout;
    cboDrucker = new QComboBox(this);
    cboDrucker->addItems(clsPageSetup::Druckerliste());
    cboPapier = Benannt(new QComboBox(this), "cboPapier");
    form->addRow(tr("Drucker:"), cboDrucker);
    form->addRow(tr("Papiergröße:"), cboPapier);
    auto* ausrichtung = new QGroupBox(tr("Ausrichtung"), this);
    optHochformat = new QRadioButton(tr("Hochformat"), ausrichtung);
    optQuerformat = Benannt(new QRadioButton(tr("Querformat"), ausrichtung), "optQuerformat");
    auto* a = new QHBoxLayout(ausrichtung);
    a->addWidget(optHochformat);
    a->addWidget(optQuerformat);
    auto* haupt = new QVBoxLayout(this);
    haupt->addLayout(form);
    haupt->addWidget(ausrichtung);

    clsPageSetup& seite = m_dok.PageSetup();
    const int drucker = clsPageSetup::getPrDevNum(seite.PrinterDevice());
    if (drucker >= 0)
        cboDrucker->setCurrentIndex(drucker);
    cboDrucker->setEnabled(cboDrucker->count() > 0);
    PapierlisteFuellen();
    (seite.Orientation() == clsPageSetup::kQuerformat ? optQuerformat : optHochformat)->setChecked(true);

    connect(cboDrucker, &QComboBox::currentTextChanged, this, [this](const QString& name) {
        if (m_fuellen)
            return;
        m_dok.PageSetup().SetPrinterDevice(name);
        PapierlisteFuellen();
        if (m_neuzeichnen)
            m_neuzeichnen();
    });
    connect(cboPapier, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_fuellen || index < 0)
            return;
        if (m_dok.PageSetup().SetPaperSize(cboPapier->itemData(index).toInt()) && m_neuzeichnen)
            m_neuzeichnen();
    });
    connect(optQuerformat, &QRadioButton::toggled, this, [this](bool quer) {
        if (m_fuellen)
            return;
        if (m_dok.PageSetup().SetOrientation(quer ? clsPageSetup::kQuerformat : clsPageSetup::kHochformat)
            && m_neuzeichnen)
            m_neuzeichnen();
    });

    if (!druckdialog) {
        auto* knoepfe = new QDialogButtonBox(this);
        knoepfe->addButton(tr("Schließen"), QDialogButtonBox::AcceptRole);
        connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
        haupt->addWidget(knoepfe);
        m_fuellen = false;
    }
}

void frmSeiteEinrichten::PapierlisteFuellen()
{
    const bool vorher = m_fuellen;
    m_fuellen = true;
    cboPapier->clear();
    const int gewaehlt = m_dok.PageSetup().PaperSize();
    for (const Papier& p : m_dok.PageSetup().Papierliste(m_meldungen)) {
        cboPapier->addItem(p.Name, static_cast<int>(p.Nummer));
        if (p.Nummer == gewaehlt)
            cboPapier->setCurrentIndex(cboPapier->count() - 1);
    }
    m_fuellen = vorher;
}

frmDrucken::frmDrucken(clsDokument& dok, Meldungen& meldungen, std::function<void()> neuzeichnen, QWidget* eltern)
    : frmSeiteEinrichten(dok, meldungen, std::move(neuzeichnen), eltern, true)
{
    auto* haupt = static_cast<QVBoxLayout*>(layout());
    auto* auswahl = new QGroupBox(tr("Papierauswahl"), this);
    auto* a = new QVBoxLayout(auswahl);
    grpPapierauswahl = Benannt(new QButtonGroup(this), "grpPapierauswahl");
    const QStringList texte = {tr("Einzelblatt"), tr("2 × 2 Blätter"), tr("3 × 3 Blätter"), tr("4 × 4 Blätter")};
    for (int i = 0; i < texte.size(); ++i) {
        auto* r = new QRadioButton(texte[i], auswahl);
        grpPapierauswahl->addButton(r, i + 1);
        a->addWidget(r);
    }
    grpPapierauswahl->button(1)->setChecked(true);
    haupt->addWidget(auswahl);

    auto* kopien = new QFormLayout;
    txtKopien = Benannt(new QLineEdit(QStringLiteral("1"), this), "txtKopien");
    txtKopien->selectAll();
    kopien->addRow(tr("Anzahl Kopien:"), txtKopien);
    haupt->addLayout(kopien);
    // Many users have no printer: a PDF file takes the same pages.
    chkPdf = Benannt(new QCheckBox(tr("In eine PDF-Datei drucken"), this), "chkPdf");
    chkPdf->setChecked(cboDrucker->count() == 0);
    chkPdf->setEnabled(cboDrucker->count() > 0);
    haupt->addWidget(chkPdf);

    auto* knoepfe = new QDialogButtonBox(this);
    cmdDrucken = Benannt(knoepfe->addButton(tr("Drucken"), QDialogButtonBox::AcceptRole), "cmdDrucken");
    cmdAbbrechen = Benannt(knoepfe->addButton(tr("Abbrechen"), QDialogButtonBox::RejectRole), "cmdAbbrechen");
    haupt->addWidget(knoepfe);
    connect(cmdDrucken, &QPushButton::clicked, this, [this] {
        if (chkPdf->isChecked()) {
            const QString datei = DateiAuswaehlenQt(this, tr("Als PDF-Datei drucken"), QString(),
                                                    tr("PDF-Dateien (*.pdf)"), true);
            if (datei.isEmpty())
                return;
            m_pdfDatei = datei.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? datei
                                                                                    : datei + QStringLiteral(".pdf");
        }
        m_kopien = std::clamp(RundenInt(NumWert(txtKopien->text())), 0, 999);
        accept();
    });
    connect(cmdAbbrechen, &QPushButton::clicked, this, [this] {
        m_kopien = 0;
        reject();
    });
    // A change of paper or orientation stays even when nothing is printed.
    auto umbenennen = [this] {
        if (!m_fuellen)
            cmdAbbrechen->setText(tr("Schließen"));
    };
    connect(cboPapier, &QComboBox::currentIndexChanged, this, umbenennen);
    connect(optQuerformat, &QRadioButton::toggled, this, umbenennen);
    m_fuellen = false;
}

int frmDrucken::PaperNum() const
{
    return std::max(grpPapierauswahl->checkedId(), 1);
}
