/*
 * Lists the recovery copies found at start and turns the pressed button into a Wahl. Each row
 * shows the document, the local time of the copy and its folder, with fallbacks for copies without
 * a description and for documents that were never saved. The buttons call done with private result
 * codes, and done maps them to the enum. Gewaehlt gives the row index the caller restores.
 */
#include "ui/frmWiederherstellung.h"
#include "core/Sprache.h"

#include "ui/Reglername.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// These codes differ from QDialog::Rejected (0) and Accepted (1), so done can tell the two buttons
// apart from reject and Escape.
constexpr int kWiederherstellen = 2;
constexpr int kVerwerfen = 3;

} // namespace

frmWiederherstellung::frmWiederherstellung(const std::vector<Wiederherstellungskopie>& kopien, QWidget* eltern)
    : QDialog(eltern)
{
    setWindowTitle(tr("Dokumentwiederherstellung"));
    auto* layout = new QVBoxLayout(this);
    auto* text = new QLabel(tr("Mapora wurde nicht ordnungsgemäß beendet. Von diesen Dokumenten gibt es "
                               "Wiederherstellungsdaten mit Änderungen, die nicht gespeichert wurden:"),
                            this);
    text->setWordWrap(true);
    layout->addWidget(text);

    m_liste = Benannt(new QTreeWidget(this), "lstKopien");
    m_liste->setColumnCount(3);
    m_liste->setHeaderLabels({tr("Dokument"), tr("Stand"), tr("Ordner")});
    m_liste->setRootIsDecorated(false);
    m_liste->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const Wiederherstellungskopie& k : kopien) {
        const QFileInfo datei(k.Datei);
        // Without its description the copy still restores; where it belongs is not known.
        const QString unbekannt = tr("unbekannt");
        // Example: Datei "C:/Daten/Sued.plz" shows "Sued.plz" in the folder "C:\Daten". A copy
        // that was never saved shows its Name with "(nie gespeichert)".
        const QString name = k.OhneBeschreibung ? unbekannt : k.Datei.isEmpty() ? k.Name : datei.fileName();
        const QString ordner = k.OhneBeschreibung  ? unbekannt
                               : k.Datei.isEmpty() ? tr("(nie gespeichert)")
                                                   : QDir::toNativeSeparators(datei.path());
        // The stored time is shown in local time.
        auto* zeile = new QTreeWidgetItem(m_liste, {name, Zeitpunkttext(k.Zeit.toLocalTime()), ordner});
        zeile->setToolTip(0, k.OhneBeschreibung  ? unbekannt
                             : k.Datei.isEmpty() ? k.Name
                                                 : QDir::toNativeSeparators(k.Datei));
        zeile->setToolTip(2, ordner);
    }
    // The copies come oldest first: the newest is chosen.
    if (m_liste->topLevelItemCount() > 0)
        m_liste->setCurrentItem(m_liste->topLevelItem(m_liste->topLevelItemCount() - 1));
    // Only the name and time columns are fitted to their contents; the folder column keeps its
    // width.
    for (int s = 0; s < 2; ++s)
        m_liste->resizeColumnToContents(s);
    layout->addWidget(m_liste);

    // The hint appears only when there is more than one copy to choose from.
    if (kopien.size() > 1) {
        auto* hinweis = Benannt(new QLabel(tr("Das Fenster zeigt ein Dokument: Wählen Sie das Dokument, das "
                                              "wiederhergestellt werden soll. Die übrigen Kopien bleiben erhalten "
                                              "und werden beim nächsten Start wieder angeboten."),
                                           this),
                                "lblHinweis");
        hinweis->setWordWrap(true);
        layout->addWidget(hinweis);
    }

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    auto* wiederherstellen = Benannt(new QPushButton(tr("Wiederherstellen"), this), "cmdWiederherstellen");
    auto* verwerfen = Benannt(new QPushButton(tr("Verwerfen"), this), "cmdVerwerfen");
    auto* spaeter = Benannt(new QPushButton(tr("Später"), this), "cmdSpaeter");
    wiederherstellen->setDefault(true);
    wiederherstellen->setToolTip(tr("Öffnet das gewählte Dokument mit seinen Änderungen. Speichern schreibt in "
                                    "seine Datei."));
    verwerfen->setToolTip(tr("Löscht alle aufgeführten Wiederherstellungsdaten."));
    spaeter->setToolTip(tr("Behält die Wiederherstellungsdaten für den nächsten Start."));
    knoepfe->addWidget(wiederherstellen);
    knoepfe->addWidget(verwerfen);
    knoepfe->addWidget(spaeter);
    layout->addLayout(knoepfe);
    connect(wiederherstellen, &QPushButton::clicked, this, [this] { done(kWiederherstellen); });
    connect(verwerfen, &QPushButton::clicked, this, [this] { done(kVerwerfen); });
    connect(spaeter, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_liste, &QTreeWidget::itemDoubleClicked, this, [this] { done(kWiederherstellen); });
    // Restoring is possible only while a row is current.
    connect(m_liste, &QTreeWidget::currentItemChanged, this,
            [wiederherstellen](QTreeWidgetItem* aktuell) { wiederherstellen->setEnabled(aktuell != nullptr); });
    resize(620, 300);
}

int frmWiederherstellung::Gewaehlt() const
{
    QTreeWidgetItem* zeile = m_liste->currentItem();
    // Without a current row the last row is used, and 0 when the list is empty. Example: three
    // rows and none current gives 2.
    return zeile ? m_liste->indexOfTopLevelItem(zeile) : std::max(m_liste->topLevelItemCount() - 1, 0);
}

void frmWiederherstellung::done(int ergebnis)
{
    // Every other way of closing (Escape, the close box, "Später") keeps the copies.
    m_wahl = ergebnis == kWiederherstellen ? Wahl::Wiederherstellen
             : ergebnis == kVerwerfen      ? Wahl::Verwerfen
                                           : Wahl::Spaeter;
    QDialog::done(ergebnis);
}
