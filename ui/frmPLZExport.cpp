/*
 * A modal dialog that asks which extra columns and which territory a postal-code list export
 * should cover. All three columns start checked and the first list row stands for every territory.
 * On "OK", Uebernehmen copies the choices into m_auswahl before the dialog closes, and Auswahl
 * returns them; on "Abbrechen", m_auswahl keeps whatever it was initialised with.
 */
#include "ui/frmPLZExport.h"
#include "ui/Reglername.h"

#include "document/clsDokument.h"
#include "territories/clsGebiete.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmPLZExport::frmPLZExport(const clsDokument& dok, QWidget* eltern)
    : QDialog(eltern)
{
    setWindowTitle(tr("Postleitzahlenliste exportieren"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* frage1 = new QLabel(
        tr("Mit welchen zusätzlichen Merkmalen möchten Sie eine Postleitzahlenliste exportieren?"));
    frage1->setWordWrap(true);
    layout->addWidget(frage1);
    chkOrt = Benannt(new QCheckBox(tr("Ortsbezeichnungen")), "chkOrt");
    chkGebiet = Benannt(new QCheckBox(tr("Bezeichnung der PLZ-Bereiche (zugeordnete Vertriebsgebiete)")), "chkGebiet");
    chkDaten = Benannt(new QCheckBox(tr("PLZ-Daten (hinterlegte PLZ-Datenwerte)")), "chkDaten");
    for (QCheckBox* c : {chkOrt, chkGebiet, chkDaten}) {
        c->setChecked(true);
        layout->addWidget(c);
    }
    auto* frage2 = new QLabel(tr("Für welchen PLZ-Bereich (Vertriebsgebiet) möchten Sie den Datenexport vornehmen?"));
    frage2->setWordWrap(true);
    layout->addWidget(frage2);
    lstGebiete = Benannt(new QListWidget, "lstGebiete");
    lstGebiete->addItem(tr("(alle PLZ-Bereiche)"));
    const clsGebiete& gebiete = dok.Gebiete();
    // Territories are offered from number 2 on. Each row shows the number padded to five digits
    // and the quoted text with line breaks turned into blanks, so number 42 with text "Nord" reads
    // `00042 "Nord"`. The number is kept in UserRole.
    for (int p = 2; p <= gebiete.Count(); ++p) {
        const clsGebiet* g = gebiete.Item(p);
        QString text = clsGebiet::TextAnzeigen(g->Text());
        text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        auto* eintrag = new QListWidgetItem(
            QStringLiteral("%1 \"%2\"").arg(g->Nr(), 5, 10, QLatin1Char('0')).arg(text));
        eintrag->setData(Qt::UserRole, int(g->Nr()));
        lstGebiete->addItem(eintrag);
    }
    lstGebiete->setCurrentRow(0);
    layout->addWidget(lstGebiete);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    knoepfe->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    layout->addWidget(knoepfe);
    connect(knoepfe, &QDialogButtonBox::accepted, this, [this] {
        // Reading the controls before accept means Auswahl already holds the choices when exec
        // returns.
        Uebernehmen();
        accept();
    });
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(520, 420);
}

void frmPLZExport::Uebernehmen()
{
    m_auswahl.Bezeichnung = chkOrt->isChecked();
    m_auswahl.Gebiet = chkGebiet->isChecked();
    m_auswahl.PLZDaten = chkDaten->isChecked();
    const int zeile = lstGebiete->currentRow();
    // Row 0 (all territories) and no selection (-1) both give -1; any other row gives the
    // territory number kept in UserRole.
    m_auswahl.GebAuswahl = zeile <= 0 ? -1 : lstGebiete->item(zeile)->data(Qt::UserRole).toInt();
}
