/*
 * Shows the undo history of a `clsVerlauf` as a list and jumps to the chosen state. Row 0 is the
 * opened state, followed by the undo steps and then the redo steps, so a row index is the number
 * of steps applied. The list is rebuilt from the history on every `Geaendert` signal and after
 * each jump, and the `nachSprung` callback runs between the jump and the rebuild.
 */
#include "ui/frmVerlauf.h"
#include "ui/Reglername.h"

#include "files/clsVerlauf.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmVerlauf::frmVerlauf(clsVerlauf& verlauf, std::function<void()> nachSprung, QWidget* eltern)
    : QDialog(eltern)
    , m_verlauf(verlauf)
    , m_nachSprung(std::move(nachSprung))
{
    setWindowTitle(tr("Verlauf"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Wählen Sie den Zustand, zu dem das Diagramm zurückkehren soll:"), this));
    lstSchritte = Benannt(new QListWidget(this), "lstSchritte");
    lstSchritte->setMinimumSize(360, 300);
    layout->addWidget(lstSchritte);
    auto* knoepfe = new QDialogButtonBox(this);
    cmdWiederherstellen = Benannt(knoepfe->addButton(tr("&Wiederherstellen"), QDialogButtonBox::ActionRole),
                                  "cmdWiederherstellen");
    cmdSchliessen = Benannt(knoepfe->addButton(tr("&Schließen"), QDialogButtonBox::RejectRole), "cmdSchliessen");
    layout->addWidget(knoepfe);
    connect(cmdWiederherstellen, &QPushButton::clicked, this, &frmVerlauf::Springen);
    connect(cmdSchliessen, &QPushButton::clicked, this, &QDialog::reject);
    connect(lstSchritte, &QListWidget::itemDoubleClicked, this, &frmVerlauf::Springen);
    // Restoring needs a selected row; a cleared list reports row -1 and disables the button.
    connect(lstSchritte, &QListWidget::currentRowChanged, this,
            [this](int zeile) { cmdWiederherstellen->setEnabled(zeile >= 0); });
    // Keeps the list current when the history changes from outside the dialog, e.g. through undo
    // in the main window.
    connect(&m_verlauf, &clsVerlauf::Geaendert, this, &frmVerlauf::Aktualisieren);
    Aktualisieren();
}

void frmVerlauf::Aktualisieren()
{
    const QStringList zurueck = m_verlauf.RueckgaengigNamen();
    const QStringList vor = m_verlauf.WiederholenNamen();
    lstSchritte->clear();
    lstSchritte->addItem(tr("Ausgangszustand"));
    for (const QString& name : zurueck)
        lstSchritte->addItem(name);
    for (const QString& name : vor) {
        auto* eintrag = new QListWidgetItem(name, lstSchritte);
        eintrag->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
    }
    // The current state is the row after the last undo step. With two undo names it is row 2,
    // counting the opened state at row 0.
    const int jetzt = static_cast<int>(zurueck.size());
    if (QListWidgetItem* e = lstSchritte->item(jetzt)) {
        QFont schrift = e->font();
        schrift.setBold(true);
        e->setFont(schrift);
        e->setText(e->text() + tr("  (aktuell)"));
    }
    lstSchritte->setCurrentRow(jetzt);
}

void frmVerlauf::Springen()
{
    const int zeile = lstSchritte->currentRow();
    if (zeile < 0)
        return;
    // The row index is passed as the target state: 0 returns to the opened state, and n applies
    // the first n steps.
    m_verlauf.GeheZu(zeile);
    if (m_nachSprung)
        m_nachSprung();
    Aktualisieren();
}
