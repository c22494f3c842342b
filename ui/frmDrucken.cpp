/*
 * Builds two dialogs on one base: frmSeiteEinrichten edits a copy of the document's page setup,
 * and frmDrucken reuses it in print mode with poster sheets, their overlap, copies and a PDF
 * choice added. Every control handler returns early while m_fuellen is set, which it is during
 * construction and while the paper list or the margins are refilled, so that filling controls
 * never writes back. In print mode DruckseiteUebernehmen hands each change to the document at
 * once; in page setup mode only Uebernehmen on OK does, perhaps asking whether the layout should
 * be scaled. After the print dialog closes, the caller reads PaperNum, Kopien and PdfDatei.
 */
#include "ui/frmDrucken.h"
#include "ui/Reglername.h"
#include "ui/Dateiauswahl.h"

#include "core/Meldungen.h"
#include "core/Zahlen.h"
#include "document/clsDokument.h"
#include "document/clsPageSetup.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

// m_seite is a value member initialised from the document's page setup, so every edit lands on it
// until it is handed over.
frmSeiteEinrichten::frmSeiteEinrichten(clsDokument& dok, Meldungen& meldungen, std::function<void()> neuzeichnen,
                                       QWidget* eltern, bool druckdialog)
    : QDialog(eltern)
    , m_dok(dok)
    , m_druckdialog(druckdialog)
    , m_seite(dok.PageSetup())
    , m_meldungen(meldungen)
    , m_neuzeichnen(std::move(neuzeichnen))
{
    // The working copy reports nothing: the document hears of it on "OK".
    m_seite.SetBearbeitet(nullptr);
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

    clsPageSetup& seite = Seite();
    // A negative number means the stored printer is not in the list, and the combo box keeps its
    // first entry.
    const int drucker = clsPageSetup::getPrDevNum(seite.PrinterDevice());
    if (drucker >= 0)
        cboDrucker->setCurrentIndex(drucker);
    // With no printers installed the printer list stays disabled.
    cboDrucker->setEnabled(cboDrucker->count() > 0);
    PapierlisteFuellen();
    (seite.Orientation() == clsPageSetup::kQuerformat ? optQuerformat : optHochformat)->setChecked(true);

    // Order: the new printer is set and handed over first, because the paper list and the margins
    // shown next depend on it.
    connect(cboDrucker, &QComboBox::currentTextChanged, this, [this](const QString& name) {
        if (m_fuellen)
            return;
        Seite().SetPrinterDevice(name);
        DruckseiteUebernehmen();
        PapierlisteFuellen();
        RaenderZeigen();
        if (m_druckdialog && m_neuzeichnen)
            m_neuzeichnen();
    });
    connect(cboPapier, &QComboBox::currentIndexChanged, this, [this](int index) {
        // An index of -1 occurs while the combo box is cleared and is ignored.
        if (m_fuellen || index < 0)
            return;
        const bool geaendert = Seite().SetPaperSize(cboPapier->itemData(index).toInt());
        DruckseiteUebernehmen();
        RaenderZeigen();
        // The window redraws only when SetPaperSize reports that the size really changed.
        if (geaendert && m_druckdialog && m_neuzeichnen)
            m_neuzeichnen();
    });
    connect(optQuerformat, &QRadioButton::toggled, this, [this](bool quer) {
        if (m_fuellen)
            return;
        const bool geaendert = Seite().SetOrientation(quer ? clsPageSetup::kQuerformat : clsPageSetup::kHochformat);
        DruckseiteUebernehmen();
        RaenderZeigen();
        if (geaendert && m_druckdialog && m_neuzeichnen)
            m_neuzeichnen();
    });

    if (!druckdialog) {
        // Margins in millimetres: frames and texts stay inside them, so
        // that no printer cuts them off.
        auto* raender = new QGroupBox(tr("Ränder"), this);
        auto* r = new QGridLayout(raender);
        const char* namen[] = {"spnRandLinks", "spnRandOben", "spnRandRechts", "spnRandUnten"};
        const QString texte[] = {tr("Links:"), tr("Oben:"), tr("Rechts:"), tr("Unten:")};
        // Fills a 2 by 2 grid: row i / 2, label column (i % 2) * 2, so Links and Oben share the
        // first row and Rechts and Unten the second.
        for (int i = 0; i < 4; ++i) {
            auto* feld = Benannt(new QDoubleSpinBox(raender), namen[i]);
            feld->setDecimals(1);
            feld->setRange(0, 100);
            feld->setSingleStep(1);
            feld->setSuffix(tr(" mm"));
            spnRand[static_cast<size_t>(i)] = feld;
            auto* text = new QLabel(texte[i], raender);
            text->setBuddy(feld);
            r->addWidget(text, i / 2, (i % 2) * 2);
            r->addWidget(feld, i / 2, (i % 2) * 2 + 1);
            connect(feld, &QDoubleSpinBox::valueChanged, this, [this] {
                if (m_fuellen)
                    return;
                // All four fields are read together in QMarginsF's order of left, top, right,
                // bottom.
                Seite().SetRaender(
                    QMarginsF(spnRand[0]->value(), spnRand[1]->value(), spnRand[2]->value(), spnRand[3]->value()));
            });
        }
        cmdStandardraender = Benannt(new QPushButton(tr("Ränder des Druckers"), raender), "cmdStandardraender");
        cmdStandardraender->setToolTip(tr("Die Ränder, die der Drucker nicht bedrucken kann"));
        r->addWidget(cmdStandardraender, 2, 0, 1, 4, Qt::AlignLeft);
        connect(cmdStandardraender, &QPushButton::clicked, this, [this] {
            // The printer's own margins are set on the page, then read back into the fields.
            Seite().StandardraenderSetzen();
            RaenderZeigen();
        });
        haupt->addWidget(raender);
        RaenderZeigen();

        auto* knoepfe = new QDialogButtonBox(this);
        cmdOk = Benannt(knoepfe->addButton(tr("OK"), QDialogButtonBox::AcceptRole), "cmdOk");
        cmdSeiteAbbrechen = Benannt(knoepfe->addButton(tr("Abbrechen"), QDialogButtonBox::RejectRole), "cmdAbbrechen");
        cmdOk->setDefault(true);
        // Uebernehmen runs before accept, so the document already has the page when the dialog
        // reports success.
        connect(cmdOk, &QPushButton::clicked, this, [this] {
            Uebernehmen();
            accept();
        });
        connect(cmdSeiteAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
        haupt->addWidget(knoepfe);
        // Only the page setup dialog clears the flag here; in print mode it stays set until the
        // end of the frmDrucken constructor.
        m_fuellen = false;
    }
}

clsPageSetup& frmSeiteEinrichten::Seite()
{
    return m_seite;
}

void frmSeiteEinrichten::DruckseiteUebernehmen()
{
    // The printing dialog keeps each change with the document at once.
    if (m_druckdialog)
        m_dok.SeiteEinrichten(m_seite, false);
}

void frmSeiteEinrichten::RaenderZeigen()
{
    // The print dialog has no margin fields.
    if (!spnRand[0])
        return;
    // The earlier flag value is restored, so a call made during another fill keeps that fill
    // protected.
    const bool vorher = m_fuellen;
    m_fuellen = true;
    const QMarginsF r = Seite().RaenderMm();
    const double werte[] = {r.left(), r.top(), r.right(), r.bottom()};
    for (size_t i = 0; i < 4; ++i)
        spnRand[i]->setValue(std::round(werte[i] * 10) / 10);
    m_fuellen = vorher;
}

void frmSeiteEinrichten::Uebernehmen()
{
    const clsPageSetup& alt = m_dok.PageSetup();
    const double altB = alt.DruckbreiteBildschirm();
    const double altH = alt.DruckhoeheBildschirm();
    // The size counts as changed only when width or height differs by 1 screen unit or more.
    const bool anders = std::abs(m_seite.DruckbreiteBildschirm() - altB) >= 1
                        || std::abs(m_seite.DruckhoeheBildschirm() - altH) >= 1;
    // Only a page with more than one map or with any text has a layout worth scaling, so only then
    // is the user asked.
    const bool layout = m_dok.Karten().Count() > 1 || m_dok.Texte().Count() > 0;
    bool anpassen = false;
    if (anders && layout) {
        anpassen = m_meldungen.Zeigen(tr("Die Seite hat jetzt eine andere Größe.\n\n"
                                         "Sollen Karten, Texte, Legenden und Maßstäbe im gleichen Verhältnis an die "
                                         "neue Seite angepasst werden?"),
                                      tr("Seite einrichten"), MeldungKnoepfe::JaNein, MeldungSymbol::Frage)
                   == MeldungAntwort::Ja;
    }
    // The window redraws only when SeiteEinrichten reports a change.
    if (m_dok.SeiteEinrichten(m_seite, anpassen) && m_neuzeichnen)
        m_neuzeichnen();
}

void frmSeiteEinrichten::PapierlisteFuellen()
{
    const bool vorher = m_fuellen;
    m_fuellen = true;
    cboPapier->clear();
    const int gewaehlt = Seite().PaperSize();
    for (const Papier& p : Seite().Papierliste(m_meldungen)) {
        cboPapier->addItem(p.Name, static_cast<int>(p.Nummer));
        // The entry with the page's paper number becomes current; without a match the first added
        // entry stays current, while the page's own paper size is left as it was because the flag
        // blocks the handler.
        if (p.Nummer == gewaehlt)
            cboPapier->setCurrentIndex(cboPapier->count() - 1);
    }
    m_fuellen = vorher;
}

frmDrucken::frmDrucken(clsDokument& dok, Meldungen& meldungen, std::function<void()> neuzeichnen, QWidget* eltern)
    : frmSeiteEinrichten(dok, meldungen, std::move(neuzeichnen), eltern, true)
{
    // The base constructor set a QVBoxLayout on the dialog, which this cast relies on.
    auto* haupt = static_cast<QVBoxLayout*>(layout());
    auto* auswahl = new QGroupBox(tr("Papierauswahl"), this);
    auto* a = new QVBoxLayout(auswahl);
    grpPapierauswahl = Benannt(new QButtonGroup(this), "grpPapierauswahl");
    const QStringList texte = {tr("Einzelblatt"), tr("2 × 2 Blätter"), tr("3 × 3 Blätter"), tr("4 × 4 Blätter")};
    for (int i = 0; i < texte.size(); ++i) {
        auto* r = new QRadioButton(texte[i], auswahl);
        // Button ids start at 1 for a single sheet, which PaperNum returns.
        grpPapierauswahl->addButton(r, i + 1);
        a->addWidget(r);
    }
    grpPapierauswahl->button(1)->setChecked(true);
    // The sheets of a poster overlap by a strip for gluing.
    auto* streifen = new QHBoxLayout;
    auto* streifenText = new QLabel(tr("Überlappung zum Kleben:"), auswahl);
    spnUeberlappung = Benannt(new QDoubleSpinBox(auswahl), "spnUeberlappung");
    spnUeberlappung->setDecimals(0);
    spnUeberlappung->setRange(0, 50);
    spnUeberlappung->setSuffix(tr(" mm"));
    spnUeberlappung->setValue(m_dok.PageSetup().Ueberlappung());
    streifenText->setBuddy(spnUeberlappung);
    streifen->addWidget(streifenText);
    streifen->addWidget(spnUeberlappung);
    streifen->addStretch();
    a->addLayout(streifen);
    // Kept with the page at once, as paper and orientation are.
    connect(spnUeberlappung, &QDoubleSpinBox::valueChanged, this, [this](double mm) {
        if (m_fuellen)
            return;
        m_seite.SetUeberlappung(mm);
        m_dok.UeberlappungSetzen(mm);
    });
    // Overlap matters only for posters, whose buttons have ids above 1.
    auto blaetter = [this] { spnUeberlappung->setEnabled(grpPapierauswahl->checkedId() > 1); };
    connect(grpPapierauswahl, &QButtonGroup::idToggled, this, blaetter);
    blaetter();
    haupt->addWidget(auswahl);

    auto* kopien = new QFormLayout;
    txtKopien = Benannt(new QLineEdit(QStringLiteral("1"), this), "txtKopien");
    txtKopien->selectAll();
    kopien->addRow(tr("Anzahl Kopien:"), txtKopien);
    haupt->addLayout(kopien);
    // Many users have no printer: a PDF file takes the same pages.
    chkPdf = Benannt(new QCheckBox(tr("In eine PDF-Datei drucken"), this), "chkPdf");
    // Without printers, PDF is forced on and cannot be switched off.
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
            // ".pdf" is appended unless the name already ends with it in any case.
            m_pdfDatei = datei.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ? datei
                                                                                    : datei + QStringLiteral(".pdf");
        }
        // The copy count is limited to 0 to 999.
        m_kopien = std::clamp(RundenInt(NumWert(txtKopien->text())), 0, 999);
        accept();
    });
    connect(cmdAbbrechen, &QPushButton::clicked, this, [this] {
        // 0 copies tells the caller that nothing is to be printed.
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
    connect(spnUeberlappung, &QDoubleSpinBox::valueChanged, this, umbenennen);
    m_fuellen = false;
}

int frmDrucken::PaperNum() const
{
    // checkedId is -1 when no button is checked, which counts as a single sheet.
    return std::max(grpPapierauswahl->checkedId(), 1);
}
