/*
 * Shows the territory balance in a dock, as a table and, when the document has levels above its
 * territories, as a tree of units that open to their parts. GebietsbilanzModell holds one
 * Gebietsbilanz and adds a final total row to its rows; Sortierung sorts the table while keeping
 * the total row last, and Abweichungsbalken paints each deviation as a bar. A listener on the
 * active document tells m_rechner what became stale and schedules Nachfuehren for the next
 * event-loop turn, but only while the dock is visible. Level changes also schedule EbenenAufbauen.
 * Clicks highlight territories on the map and select them in an open territory editor, and the
 * table can be copied or saved as CSV.
 */
#include "ui/frmGebietsbilanz.h"
#include "ui/Farbfeld.h"

#include "core/Binaerdaten.h"
#include "core/Meldungen.h"
#include "application/clsApp.h"
#include "document/clsDokument.h"
#include "territories/Ebenenauswertung.h"
#include "territories/clsGebiete.h"
#include "ui/frmGebieteBearbeiten.h"
#include "ui/Hauptfenster.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QColor>
#include <QFile>
#include <QHBoxLayout>
#include <QFont>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

namespace {

// The total row stays last whatever the order.
class Sortierung : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex& links, const QModelIndex& rechts) const override
    {
        const bool sl = links.data(GebietsbilanzModell::kSummeRolle).toBool();
        const bool sr = rechts.data(GebietsbilanzModell::kSummeRolle).toBool();
        // In ascending order the left row comes first only when the right row is the total.
        // Descending order reverses the result, so returning true for a left-hand total also puts
        // the total last.
        if (sl || sr)
            return sortOrder() == Qt::AscendingOrder ? sr && !sl : sl && !sr;
        const QVariant a = links.data(GebietsbilanzModell::kSortRolle);
        const QVariant b = rechts.data(GebietsbilanzModell::kSortRolle);
        // Names compare by locale; every other column compares as a number, and a value that is no
        // number converts to 0.
        if (a.typeId() == QMetaType::QString)
            return QString::localeAwareCompare(a.toString(), b.toString()) < 0;
        return a.toDouble() < b.toDouble();
    }
};

// Colour of the deviation bar: green at the mean, red from 50 % away on.
QColor Balkenfarbe(double abweichung)
{
    // The hue runs from 120° (green) at 0 % down to 0° (red) at 50 % or more; at 25 %, t is 0.5
    // and the hue is 60°, which is yellow. Saturation and value stay fixed.
    const double t = std::clamp(std::abs(abweichung) / 50.0, 0.0, 1.0);
    return QColor::fromHsvF(static_cast<float>((1.0 - t) * 120.0 / 360.0), 0.55f, 0.95f);
}

// The deviation cell: a bar from the middle, to the right above the mean,
// to the left below it (full half width at 100 %), the figure over it.
class Abweichungsbalken : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* maler, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QVariant wert = index.data(GebietsbilanzModell::kAbweichungRolle);
        if (wert.isValid()) {
            const double a = wert.toDouble();
            const QRect r = option.rect.adjusted(2, 3, -2, -3);
            const int mitte = r.center().x();
            // Half the inner width stands for 100 %, and larger deviations are capped; in a
            // 200-pixel inner rectangle, -30 gives a 30-pixel bar to the left of the middle.
            const int breite = static_cast<int>(std::round(std::min(std::abs(a), 100.0) / 100.0 * r.width() / 2.0));
            const QRect balken = a >= 0 ? QRect(mitte, r.top(), breite, r.height())
                                        : QRect(mitte - breite, r.top(), breite, r.height());
            // save/restore keeps the grey pen from reaching the base painting that follows.
            maler->save();
            maler->fillRect(balken, Balkenfarbe(a));
            maler->setPen(QColor(160, 160, 160));
            maler->drawLine(mitte, r.top(), mitte, r.bottom());
            maler->restore();
        }
        // Runs after the bar so the figure is drawn on top of it; cells without a deviation value
        // get only this.
        QStyledItemDelegate::paint(maler, option, index);
    }
};

} // namespace

void GebietsbilanzModell::Setzen(Gebietsbilanz bilanz)
{
    // Uses a full reset rather than row signals, because a new balance can change the number of
    // rows.
    beginResetModel();
    m_bilanz = std::move(bilanz);
    endResetModel();
}

int GebietsbilanzModell::rowCount(const QModelIndex& eltern) const
{
    // One row per territory plus the total row; the table has no children, so any valid parent
    // gets 0 rows.
    return eltern.isValid() ? 0 : static_cast<int>(m_bilanz.Zeilen.size()) + 1;
}

int GebietsbilanzModell::columnCount(const QModelIndex& eltern) const
{
    return eltern.isValid() ? 0 : kBilanzspalten;
}

QVariant GebietsbilanzModell::data(const QModelIndex& index, int rolle) const
{
    // Valid rows are 0..size, and the last of them is the total row.
    if (!index.isValid() || index.row() < 0 || index.row() > static_cast<int>(m_bilanz.Zeilen.size()))
        return {};
    const bool summe = index.row() == static_cast<int>(m_bilanz.Zeilen.size());
    const Gebietszeile& z = summe ? m_bilanz.Summe : m_bilanz.Zeilen[static_cast<size_t>(index.row())];
    const int spalte = index.column();
    switch (rolle) {
    case Qt::DisplayRole:
        return BilanzFeld(z, spalte, summe);
    case Qt::ToolTipRole:
        // Only a territory that falls into more than one part gets this tooltip and, further down,
        // the red text colour.
        if (spalte == kSpalteTeile && !summe && z.Teile > 1)
            return tr("Das Gebiet zerfällt in %1 getrennte Teile.").arg(z.Teile);
        if (spalte == kSpalteAbweichung || spalte == kSpalteAnteil)
            return m_bilanz.Bezug == Bilanzbezug::Werte ? tr("Bezogen auf die Wertsumme")
                                                        : tr("Bezogen auf die Einwohner");
        return {};
    case Qt::TextAlignmentRole:
        return (spalte == kSpalteGebiet ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter).toInt();
    case Qt::DecorationRole:
        if (spalte == kSpalteGebiet && !summe)
            return Farbsymbol(z.Farbe);
        return {};
    case Qt::FontRole:
        if (summe) {
            QFont f;
            f.setBold(true);
            return f;
        }
        return {};
    case Qt::ForegroundRole:
        if (spalte == kSpalteTeile && !summe && z.Teile > 1)
            return QColor(200, 0, 0);
        return {};
    // Sortierung compares these values, not the display text: the name in the territory column,
    // and BilanzSortwert in every other column.
    case kSortRolle:
        if (spalte == kSpalteGebiet)
            return z.Name;
        return BilanzSortwert(z, spalte);
    case kSummeRolle:
        return summe;
    // Position 0 marks the total row; the click handlers and the reselection after a refresh treat
    // a position of 0 or less as no territory.
    case kPositionRolle:
        return summe ? 0 : z.Position;
    // Only territory rows in the deviation column carry a value, so the total row gets no bar.
    case kAbweichungRolle:
        if (spalte == kSpalteAbweichung && !summe)
            return z.Abweichung;
        return {};
    default:
        return {};
    }
}

QVariant GebietsbilanzModell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (richtung == Qt::Horizontal && rolle == Qt::DisplayRole)
        return BilanzUeberschrift(abschnitt);
    return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
}

frmGebietsbilanz::frmGebietsbilanz(Hauptfenster& fenster)
    : QDockWidget(tr("Gebietsbilanz"), fenster.Widget())
    , m_fenster(fenster)
{
    setObjectName(QStringLiteral("Gebietsbilanz"));
    auto* inhalt = new QWidget(this);
    auto* spalte = new QVBoxLayout(inhalt);
    spalte->setContentsMargins(4, 4, 4, 4);

    // The level switch: only with levels above the territories.
    auto* ebenenzeile = new QHBoxLayout;
    lblEbene = new QLabel(tr("Ebene:"), inhalt);
    cboEbene = new QComboBox(inhalt);
    cboEbene->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lblEbene->setBuddy(cboEbene);
    ebenenzeile->addWidget(lblEbene);
    ebenenzeile->addWidget(cboEbene);
    ebenenzeile->addStretch();
    spalte->addLayout(ebenenzeile);
    // Hidden until EbenenAufbauen finds levels above the territories.
    lblEbene->hide();
    cboEbene->hide();

    m_sortiert = new Sortierung(this);
    m_sortiert->setSourceModel(&m_modell);
    m_tabelle = new QTableView(inhalt);
    m_tabelle->setModel(m_sortiert);
    m_tabelle->setSortingEnabled(true);
    // The table starts sorted by number.
    m_tabelle->sortByColumn(kSpalteNr, Qt::AscendingOrder);
    m_tabelle->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows (Ctrl, Shift) choose the territories to even out.
    m_tabelle->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabelle->verticalHeader()->hide();
    m_tabelle->verticalHeader()->setDefaultSectionSize(m_tabelle->fontMetrics().height() + 6);
    m_tabelle->setItemDelegateForColumn(kSpalteAbweichung, new Abweichungsbalken(m_tabelle));
    // The figures as wide as they need; the name takes what is left.
    m_tabelle->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tabelle->horizontalHeader()->setSectionResizeMode(kSpalteGebiet, QHeaderView::Stretch);
    m_tabelle->horizontalHeader()->setStretchLastSection(false);
    spalte->addWidget(m_tabelle);
    // A higher level: one row per unit, opening to its parts.
    m_ebenenbaum = new QTreeWidget(inhalt);
    m_ebenenbaum->setColumnCount(kBilanzspalten);
    m_ebenenbaum->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_ebenenbaum->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_ebenenbaum->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_ebenenbaum->setItemDelegateForColumn(kSpalteAbweichung, new Abweichungsbalken(m_ebenenbaum));
    m_ebenenbaum->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_ebenenbaum->header()->setStretchLastSection(false);
    m_ebenenbaum->hide();
    spalte->addWidget(m_ebenenbaum);

    auto* unten = new QHBoxLayout;
    lblBezug = new QLabel(inhalt);
    unten->addWidget(lblBezug, 1);
    cmdKopieren = new QPushButton(tr("Kopieren"), inhalt);
    cmdKopieren->setToolTip(tr("Die Tabelle als Text mit Tabulatoren in die Zwischenablage kopieren"));
    unten->addWidget(cmdKopieren);
    cmdCsv = new QPushButton(tr("Als CSV speichern..."), inhalt);
    unten->addWidget(cmdCsv);
    spalte->addLayout(unten);
    setWidget(inhalt);

    connect(cmdKopieren, &QPushButton::clicked, this, [this] { Kopieren(); });
    connect(cmdCsv, &QPushButton::clicked, this, [this] { CsvSpeichern(); });
    connect(m_tabelle, &QTableView::clicked, this, [this](const QModelIndex& i) { Geklickt(i); });
    // i is -1 when the combo is empty; the item data holds the level number, which EbenenAufbauen
    // uses instead of the index.
    connect(cboEbene, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i < 0)
            return;
        m_ebene = cboEbene->itemData(i).toInt();
        EbenenAufbauen();
    });
    connect(m_ebenenbaum, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        // The unit's territories stand out on the map.
        const clsDokument* dok = m_fenster.Anw.ActiveDokument();
        if (!dok || !item)
            return;
        // EbenenAufbauen stores the level in role UserRole+1 and the number in role UserRole+2 of
        // column 0.
        const int ebene = item->data(0, Qt::UserRole + 1).toInt();
        const int nr = item->data(0, Qt::UserRole + 2).toInt();
        std::vector<int> nrn;
        // A territory row highlights itself, and a unit with a number highlights every territory
        // under it; a row with number 0 leaves the list empty.
        if (ebene == clsEbenen::kGebietsebene)
            nrn.push_back(nr);
        else if (nr > 0)
            nrn = dok->Ebenen().GebieteUnter(ebene, nr);
        std::vector<int> positionen;
        // The numbers are turned into map positions through the table's rows; a number with no row
        // is dropped.
        for (const Gebietszeile& z : m_modell.Bilanz().Zeilen) {
            if (std::find(nrn.begin(), nrn.end(), z.Nr) != nrn.end())
                positionen.push_back(z.Position);
        }
        m_fenster.GebieteHervorheben(positionen);
    });
    connect(m_tabelle, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { Doppelklick(i); });
    // Ctrl+C copies the whole table, not only the current cell.
    m_tabelle->installEventFilter(this);
    // On a switch the dock registers on the new document and marks everything stale, because the
    // changes of a document not shown were not followed.
    fenster.BeiDokumentwechsel(this, [this] {
        DokumentAnmelden();
        m_rechner.AllesVormerken();
        Vormerken();
    });
    DokumentAnmelden();
}

void frmGebietsbilanz::DokumentAnmelden()
{
    // A listener lives as long as its document; it only notes the change, so
    // one registered twice costs nothing, and one outliving the table does
    // nothing. The changes of a document not shown wait for the switch to
    // it, which recomputes everything.
    clsDokument* dok = m_fenster.Anw.ActiveDokument();
    if (!dok)
        return;
    dok->BeiAenderung([tafel = QPointer<frmGebietsbilanz>(this), dok](const Aenderung& was) {
        // Reports from a document that is not the active one are ignored.
        if (!tafel || tafel->m_fenster.Anw.ActiveDokument() != dok)
            return;
        // What the change can have moved decides what is done, if anything.
        tafel->m_rechner.Vormerken(was);
        tafel->Vormerken();
        // The units and their parts: only the rolled-up rows.
        if (was.Art == Aenderungsart::Ebenen || was.Alles)
            tafel->EbenenVormerken();
    });
}

// Combines several level reports into one rebuild on the next event-loop turn; a hidden dock skips
// the rebuild, and showEvent rebuilds when the dock appears.
void frmGebietsbilanz::EbenenVormerken()
{
    if (m_ebenenVorgemerkt || !isVisible())
        return;
    m_ebenenVorgemerkt = true;
    QTimer::singleShot(0, this, [this] {
        // The flag is cleared before the rebuild, so a report that arrives during the rebuild can
        // schedule another one.
        m_ebenenVorgemerkt = false;
        if (isVisible())
            EbenenAufbauen();
    });
}

void frmGebietsbilanz::EbenenAufbauen()
{
    const clsDokument* dok = m_fenster.Anw.ActiveDokument();
    const clsEbenen* ebenen = dok ? &dok->Ebenen() : nullptr;
    const bool mitEbenen = ebenen && !ebenen->Leer();
    {
        // Signals stay blocked so that clearing and refilling the combo does not run its
        // currentIndexChanged handler and re-enter this method.
        const QSignalBlocker sperre(cboEbene);
        cboEbene->clear();
        cboEbene->addItem(tr("Gebiet"), clsEbenen::kGebietsebene);
        if (mitEbenen) {
            // Level k sits at combo index k-1 with k as its data, which matches
            // setCurrentIndex(m_ebene - 1) below.
            for (int k = 2; k <= ebenen->Anzahl() + 1; ++k)
                cboEbene->addItem(ebenen->EbeneVon(k)->Name, k);
        }
        // A chosen level that no longer exists, for example after levels were removed, falls back
        // to the territory table.
        if (m_ebene > cboEbene->count())
            m_ebene = clsEbenen::kGebietsebene;
        cboEbene->setCurrentIndex(m_ebene - 1);
    }
    lblEbene->setVisible(mitEbenen);
    cboEbene->setVisible(mitEbenen);
    m_tabelle->setVisible(m_ebene == clsEbenen::kGebietsebene);
    m_ebenenbaum->setVisible(m_ebene > clsEbenen::kGebietsebene);
    // At territory level the table is shown and the tree is emptied.
    if (m_ebene == clsEbenen::kGebietsebene) {
        m_ebenenbaum->clear();
        return;
    }

    constexpr int kEbeneRolle = Qt::UserRole + 1;
    constexpr int kNrRolle = Qt::UserRole + 2;
    // What was open stays open.
    std::set<std::pair<int, int>> offen;
    for (QTreeWidgetItemIterator it(m_ebenenbaum); *it; ++it) {
        if ((*it)->isExpanded())
            offen.insert({(*it)->data(0, kEbeneRolle).toInt(), (*it)->data(0, kNrRolle).toInt()});
    }
    m_ebenenbaum->clear();
    const Gebietsbilanz& gebiete = m_modell.Bilanz();
    const std::vector<Ebenenbilanz> bilanzen = EbenenBilanz(gebiete, *ebenen);
    // With no computed balance for the chosen level, the tree stays empty.
    if (m_ebene - 2 >= static_cast<int>(bilanzen.size()))
        return;
    QStringList kopf;
    for (int s = 0; s < kBilanzspalten; ++s)
        kopf << (s == kSpalteGebiet ? ebenen->EbeneVon(m_ebene)->Name : BilanzUeberschrift(s));
    m_ebenenbaum->setHeaderLabels(kopf);

    // Finds a row by number with a linear search; levels above the territories are offset by 2 in
    // bilanzen, as for m_ebene.
    auto zeileVon = [&](int ebene, int nr) -> const Gebietszeile* {
        const std::vector<Gebietszeile>& zeilen = ebene == clsEbenen::kGebietsebene
                                                      ? gebiete.Zeilen
                                                      : bilanzen[static_cast<size_t>(ebene - 2)].Zeilen;
        for (const Gebietszeile& z : zeilen) {
            if (z.Nr == nr)
                return &z;
        }
        return nullptr;
    };
    auto fuellen = [&](QTreeWidgetItem* item, int ebene, const Gebietszeile& z, bool summe) {
        for (int s = 0; s < kBilanzspalten; ++s) {
            item->setText(s, BilanzFeld(z, s, summe));
            item->setTextAlignment(s, s == kSpalteGebiet ? Qt::AlignLeft | Qt::AlignVCenter
                                                         : Qt::AlignRight | Qt::AlignVCenter);
        }
        item->setData(0, kEbeneRolle, ebene);
        item->setData(0, kNrRolle, z.Nr);
        if (summe) {
            QFont f = item->font(0);
            f.setBold(true);
            for (int s = 0; s < kBilanzspalten; ++s)
                item->setFont(s, f);
            return;
        }
        item->setIcon(kSpalteGebiet, Farbsymbol(z.Farbe));
        // The unit with number 0 collects the parts that have no assignment.
        if (ebene > clsEbenen::kGebietsebene && z.Nr == 0) {
            // "ohne Zuordnung": no number, no deviation.
            item->setText(kSpalteNr, QString());
            item->setText(kSpalteAbweichung, QString());
            QFont f = item->font(kSpalteGebiet);
            f.setItalic(true);
            item->setFont(kSpalteGebiet, f);
        } else {
            item->setData(kSpalteAbweichung, GebietsbilanzModell::kAbweichungRolle, z.Abweichung);
        }
        if (ebene > clsEbenen::kGebietsebene)
            item->setToolTip(kSpalteTeile, tr("Anzahl der Teile der Einheit auf der Ebene darunter"));
    };
    // Recursive: each unit adds its parts one level down until territory level, and parts with no
    // row are skipped. The unit with number 0 takes its parts from TeileOhneZuordnung instead of
    // Teile.
    std::function<void(QTreeWidgetItem*, int, const Gebietszeile&)> neu = [&](QTreeWidgetItem* eltern, int ebene,
                                                                              const Gebietszeile& z) {
        auto* item = eltern ? new QTreeWidgetItem(eltern) : new QTreeWidgetItem(m_ebenenbaum);
        fuellen(item, ebene, z, false);
        if (ebene <= clsEbenen::kGebietsebene)
            return;
        const std::vector<int> teile = z.Nr == 0 && dok ? ebenen->TeileOhneZuordnung(ebene, dok->Gebiete())
                                                        : ebenen->Teile(ebene, z.Nr);
        for (int t : teile) {
            if (const Gebietszeile* unten = zeileVon(ebene - 1, t))
                neu(item, ebene - 1, *unten);
        }
        // Expansion is set once the children exist, restoring the state recorded before the tree
        // was cleared.
        if (offen.count({ebene, z.Nr}))
            item->setExpanded(true);
    };
    const Ebenenbilanz& b = bilanzen[static_cast<size_t>(m_ebene - 2)];
    for (const Gebietszeile& z : b.Zeilen)
        neu(nullptr, m_ebene, z);
    // The total row goes last, with level 0 and bold text, and without an icon or a bar.
    fuellen(new QTreeWidgetItem(m_ebenenbaum), 0, b.Summe, true);
    // The name column takes the spare width; the other columns keep their content width.
    m_ebenenbaum->header()->setSectionResizeMode(kSpalteGebiet, QHeaderView::Stretch);
}

void frmGebietsbilanz::Vormerken()
{
    // Schedules only while something is stale and the dock is visible; the timer checks both again
    // because either can change before it fires.
    if (m_vorgemerkt || !isVisible() || !m_rechner.Veraltet())
        return;
    m_vorgemerkt = true;
    QTimer::singleShot(0, this, [this] {
        m_vorgemerkt = false;
        if (m_rechner.Veraltet() && isVisible())
            Nachfuehren();
    });
}

bool frmGebietsbilanz::eventFilter(QObject* objekt, QEvent* e)
{
    if (objekt == m_tabelle && e->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(e)->matches(QKeySequence::Copy)) {
        Kopieren();
        return true;
    }
    return QDockWidget::eventFilter(objekt, e);
}

void frmGebietsbilanz::showEvent(QShowEvent* e)
{
    QDockWidget::showEvent(e);
    // Changes made while the dock was hidden were only marked, so showing it recomputes them; when
    // nothing is stale, only the level tree is rebuilt.
    if (m_rechner.Veraltet())
        Nachfuehren();
    else
        EbenenAufbauen();
}

void frmGebietsbilanz::Aktualisieren()
{
    // Forces a full recomputation, whatever was marked before.
    m_rechner.AllesVormerken();
    Nachfuehren();
}

void frmGebietsbilanz::Nachfuehren()
{
    const clsDokument* dok = m_fenster.Anw.ActiveDokument();
    if (!dok)
        m_rechner.AllesVormerken();
    // Keep the selected territories selected across the refresh.
    std::vector<int> gewaehlt;
    // The selection is remembered by map position rather than by row, because rows move with
    // sorting and with the new figures.
    for (const QModelIndex& i : m_tabelle->selectionModel()->selectedRows())
        gewaehlt.push_back(i.data(GebietsbilanzModell::kPositionRolle).toInt());
    // m_rechner receives the previous balance together with the document.
    m_modell.Setzen(dok ? m_rechner.Nachfuehren(*dok, m_modell.Bilanz()) : Gebietsbilanz{});
    BreiteAnpassen();
    EbenenAufbauen();
    lblBezug->setText(m_modell.Bilanz().Bezug == Bilanzbezug::Werte
                          ? tr("Anteil und Abweichung bezogen auf die Wertsumme")
                          : tr("Anteil und Abweichung bezogen auf die Einwohner"));
    // Reselects in the sorted view; the total row (position 0) never matches, and the loop does
    // not run when nothing was selected.
    for (int r = 0; r < m_sortiert->rowCount() && !gewaehlt.empty(); ++r) {
        const QModelIndex i = m_sortiert->index(r, 0);
        const int position = i.data(GebietsbilanzModell::kPositionRolle).toInt();
        if (position > 0 && std::find(gewaehlt.begin(), gewaehlt.end(), position) != gewaehlt.end())
            m_tabelle->selectionModel()->select(i, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

void frmGebietsbilanz::BreiteAnpassen()
{
    // The dock never gets narrower than the columns up to the value sum
    // (with a short name): those stay readable, the rest scrolls.
    const QHeaderView* kopf = m_tabelle->horizontalHeader();
    const QAbstractItemView* ansicht = m_tabelle;
    // The frame on both sides plus a vertical scroll bar.
    int breite = 2 * m_tabelle->frameWidth() + m_tabelle->verticalScrollBar()->sizeHint().width();
    for (int s = 0; s <= kSpalteWert; ++s) {
        // Each column up to kSpalteWert counts with its content width or its header width,
        // whichever is wider; the name column counts as kNamensbreite.
        breite += s == kSpalteGebiet ? kNamensbreite
                                     : std::max(ansicht->sizeHintForColumn(s), kopf->sectionSizeHint(s));
    }
    m_tabelle->setMinimumWidth(breite);
}

std::vector<int> frmGebietsbilanz::Reihenfolge() const
{
    // Source rows in display order without the total row, whose source row equals the number of
    // territory rows, so exports follow the user's sort.
    std::vector<int> reihe;
    for (int r = 0; r < m_sortiert->rowCount(); ++r) {
        const QModelIndex quelle = m_sortiert->mapToSource(m_sortiert->index(r, 0));
        if (quelle.row() < static_cast<int>(m_modell.Bilanz().Zeilen.size()))
            reihe.push_back(quelle.row());
    }
    return reihe;
}

QString frmGebietsbilanz::Text(QChar trenner) const
{
    const clsDokument* dok = m_fenster.Anw.ActiveDokument();
    if (m_ebene > clsEbenen::kGebietsebene && dok) {
        // A higher level: its rows (the units, "ohne Zuordnung") as shown.
        const std::vector<Ebenenbilanz> bilanzen = EbenenBilanz(m_modell.Bilanz(), dok->Ebenen());
        if (m_ebene - 2 < static_cast<int>(bilanzen.size())) {
            const Ebenenbilanz& b = bilanzen[static_cast<size_t>(m_ebene - 2)];
            // Wraps the level's rows as a Gebietsbilanz, so the same text builder serves both
            // views; the rows keep the order in which they were computed.
            Gebietsbilanz zeilen{b.Zeilen, b.Summe, b.Bezug};
            std::vector<int> reihe(zeilen.Zeilen.size());
            for (size_t i = 0; i < reihe.size(); ++i)
                reihe[i] = static_cast<int>(i);
            return GebietsbilanzText(zeilen, reihe, trenner);
        }
    }
    // At territory level the rows follow the table's current sort.
    return GebietsbilanzText(m_modell.Bilanz(), Reihenfolge(), trenner);
}

void frmGebietsbilanz::Kopieren()
{
    // Tab-separated text, so it can be pasted into a spreadsheet.
    QApplication::clipboard()->setText(Text(u'\t'));
}

bool frmGebietsbilanz::CsvSpeichern()
{
    const QString datei = m_fenster.DatendateiWaehlen(tr("Gebietsbilanz speichern"),
                                                      tr("CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*"), true);
    // An empty name means the file choice was cancelled; the method returns false then, as it does
    // when writing fails.
    if (datei.isEmpty())
        return false;
    QByteArray inhalt = QByteArrayLiteral("\xEF\xBB\xBF"); // lets spreadsheet programs see UTF-8
    // Semicolons separate the fields in the CSV file.
    inhalt += Text(u';').toUtf8();
    QString fehler;
    // When writing fails, the error text is shown to the user and nothing else happens.
    if (!DateiSicherErsetzen(datei, inhalt, &fehler)) {
        m_fenster.Anw.Meldung().Zeigen(fehler, tr("Gebietsbilanz"), MeldungKnoepfe::Ok, MeldungSymbol::Fehler);
        return false;
    }
    return true;
}

void frmGebietsbilanz::Geklickt(const QModelIndex& index)
{
    // The total row gives position 0.
    const int position = index.data(GebietsbilanzModell::kPositionRolle).toInt();
    // The chosen territory stands out on the map (the total row: none).
    m_fenster.GebietHervorheben(position);
    if (position <= 0)
        return;
    // As a click on a territory label: the open territory editor selects it.
    for (frmGebieteBearbeiten* d :
         m_fenster.Widget()->findChildren<frmGebieteBearbeiten*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (d->isVisible())
            d->GebietAuswaehlen(position);
    }
}

void frmGebietsbilanz::Doppelklick(const QModelIndex& index)
{
    const int position = index.data(GebietsbilanzModell::kPositionRolle).toInt();
    // A double-click on the total row does nothing.
    if (position <= 0)
        return;
    m_fenster.GebietHervorheben(position);
    m_fenster.GebietZentrieren(position);
    // The editor opens through an optional callback; when it is unset, the territory is only
    // highlighted and centred.
    if (m_fenster.Dialoge.Gebietseditor)
        m_fenster.Dialoge.Gebietseditor(position);
}

frmGebietsbilanz* GebietsbilanzAnbinden(Hauptfenster& fenster)
{
    // Creates the dock, docks it hidden, and adds its show/hide action to the "&Ansicht" menu when
    // that menu exists.
    auto* dock = new frmGebietsbilanz(fenster);
    fenster.Andocken(*dock);
    dock->hide();
    QAction* umschalten = dock->toggleViewAction();
    umschalten->setText(QObject::tr("Gebiets&bilanz"));
    if (QMenu* ansicht = fenster.Menue(QStringLiteral("&Ansicht")))
        ansicht->addAction(umschalten);
    return dock;
}
