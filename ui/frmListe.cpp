/*
 * Shows a modal list picker. The entries are shown sorted, OK stays disabled until an item is
 * selected, and OK or a double-click accepts. Auswaehlen builds the dialog, runs it and returns
 * the selected text, or an empty string when cancelled.
 */
#include "ui/frmListe.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmListe::frmListe(QWidget* eltern, const QString& titel, const QStringList& eintraege)
    : QDialog(eltern)
{
    setWindowTitle(titel);
    auto* layout = new QVBoxLayout(this);
    m_liste = new QListWidget(this);
    m_liste->addItems(eintraege);
    // Sorting makes the displayed order independent of the order the caller passed in.
    m_liste->sortItems();
    layout->addWidget(m_liste);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    m_ok = new QPushButton(tr("OK"), this);
    // OK stays disabled until the selection handler below sees at least one selected item.
    m_ok->setEnabled(false);
    auto* abbrechen = new QPushButton(tr("Abbrechen"), this);
    knoepfe->addWidget(m_ok);
    knoepfe->addWidget(abbrechen);
    knoepfe->addStretch();
    layout->addLayout(knoepfe);
    connect(m_liste, &QListWidget::itemSelectionChanged, this,
            [this] { m_ok->setEnabled(!m_liste->selectedItems().isEmpty()); });
    // A double-click selects the item and accepts in one step.
    connect(m_liste, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    resize(360, 280);
}

QString frmListe::Auswahl() const
{
    const auto gewaehlt = m_liste->selectedItems();
    // Returns the first selected item, and an empty string when nothing is selected.
    return gewaehlt.isEmpty() ? QString() : gewaehlt.first()->text();
}

QString frmListe::Auswaehlen(QWidget* eltern, const QString& titel, const QStringList& eintraege)
{
    frmListe dialog(eltern, titel, eintraege);
    // A cancelled dialog returns an empty string, the same as an accepted dialog whose chosen
    // entry is empty.
    return dialog.exec() == QDialog::Accepted ? dialog.Auswahl() : QString();
}
