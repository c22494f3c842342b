/*
 * Shows the given lines as check items with a fixed explanation beside them; OK is enabled only
 * while at least one line is ticked, and after the dialog Gewaehlt returns the ticked lines.
 */
#include "ui/frmAuswahl.h"
#include "ui/Reglername.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmAuswahl::frmAuswahl(const QStringList& zeilen, int gewaehlt, QWidget* eltern)
    : QDialog(eltern)
{
    setWindowTitle(tr("PLZ-Bereiche auswählen"));
    auto* haupt = new QHBoxLayout(this);
    lstGebiete = Benannt(new QListWidget(this), "lstGebiete");
    for (int i = 0; i < zeilen.size(); ++i) {
        auto* eintrag = new QListWidgetItem(zeilen[i], lstGebiete);
        eintrag->setFlags(eintrag->flags() | Qt::ItemIsUserCheckable);
        // Only the line at index gewaehlt starts ticked; an index outside the list ticks none, and
        // OK then starts disabled.
        eintrag->setCheckState(i == gewaehlt ? Qt::Checked : Qt::Unchecked);
    }
    lstGebiete->setMinimumWidth(260);
    haupt->addWidget(lstGebiete, 1);

    auto* rechts = new QVBoxLayout;
    auto* hinweis = new QPlainTextEdit(this);
    hinweis->setReadOnly(true);
    hinweis->setPlainText(QStringList{tr("Möchten Sie Ihre Karte auf der "), tr("Grundlage einzelner PLZ-"),
                                      tr("Bereiche erstellen?"), QString(), tr("Wählen Sie die PLZ-Bereiche "),
                                      tr("aus, die Sie in Ihre Karte "), tr("übernehmen möchten."), QString(),
                                      tr("Alle anderen PLZ-Bereiche "), tr("werden gelöscht.")}
                              .join(u'\n'));
    hinweis->setMinimumSize(220, 200);
    rechts->addWidget(hinweis);
    cmdOK = Benannt(new QPushButton(tr("OK"), this), "cmdOK");
    cmdOK->setDefault(true);
    cmdAbbrechen = new QPushButton(tr("Abbrechen"), this);
    rechts->addWidget(cmdOK);
    rechts->addWidget(cmdAbbrechen);
    haupt->addLayout(rechts);

    // itemChanged also fires when a tick changes, so every tick re-evaluates OK.
    connect(lstGebiete, &QListWidget::itemChanged, this, [this] { KnoepfeAktualisieren(); });
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    KnoepfeAktualisieren();
}

// Scans all rows in order and collects the texts of the ticked ones; two ticked lines with the
// same text appear twice.
QStringList frmAuswahl::Gewaehlt() const
{
    QStringList l;
    for (int i = 0; i < lstGebiete->count(); ++i) {
        if (lstGebiete->item(i)->checkState() == Qt::Checked)
            l << lstGebiete->item(i)->text();
    }
    return l;
}

void frmAuswahl::KnoepfeAktualisieren()
{
    // OK needs at least one ticked line.
    cmdOK->setEnabled(!Gewaehlt().isEmpty());
}
