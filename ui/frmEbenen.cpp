/*
 * Shows the document's levels above the territories as a tree in a dock panel, and lets the user
 * add, rename and delete levels and units. Territories and units can be moved under a unit of the
 * next level up by drag and drop, by a "Verschieben nach..." choice, or by a map tool that assigns
 * clicked areas. Every edit goes to a clsDokument method, and the tree is never patched in place.
 * The document's change report calls Vormerken, which coalesces reports into one Aktualisieren
 * that rebuilds the whole tree. Each item carries its level and number in two data roles, and
 * number 0 marks a level's "ohne Zuordnung" node. The map tool reports back through
 * FlaecheZuordnen, using the target held in m_werkzeugziel, and through WerkzeugBeendet.
 */
#include "ui/frmEbenen.h"

#include "application/clsApp.h"
#include "core/clsOptions.h"
#include "core/Meldungen.h"
#include "core/Sprache.h"
#include "document/clsDokument.h"
#include "map/Grundkarte.h"
#include "territories/Ebenen.h"
#include "territories/Ebenenausgleich.h"
#include "territories/Ebenenbildung.h"
#include "territories/clsGebiete.h"
#include "ui/Farbfeld.h"
#include "ui/Hauptfenster.h"
#include "ui/Kartenwerkzeug.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QFont>
#include <algorithm>
#include <cmath>
#include <array>
#include <memory>
#include <functional>
#include <set>

namespace {

// The name of a level as shown: "Gebiet" for the territories.
QString EbenennameVon(const clsEbenen& ebenen, int ebene)
{
    // The territory level has a fixed translated name, and other levels take the name stored with
    // them. An unknown level number yields an empty string.
    if (ebene == clsEbenen::kGebietsebene)
        return QObject::tr("Gebiet");
    const Ebene* e = ebenen.EbeneVon(ebene);
    return e ? e->Name : QString();
}

// The list position of a territory number; 0 when none.
int EbenenGebietsposition(const clsGebiete& gebiete, int nr)
{
    // Positions are 1-based, and the scan is linear. The first territory with the number wins.
    for (int p = 1; p <= gebiete.Count(); ++p) {
        if (gebiete.Item(p)->Nr() == nr)
            return p;
    }
    return 0;
}

// "Ebene zuordnen": a left click (press and release on one spot) on the
// map hands the area under it to the panel.
class Ebenenzuordnung : public Kartenwerkzeug
{
public:
    Ebenenzuordnung(Hauptfenster& fenster, frmEbenen& panel)
        : Kartenwerkzeug(fenster)
        , m_panel(&panel)
    {
    }
    QString Name() const override { return QStringLiteral("EbeneZuordnen"); }
    bool Gedrueckt(const Mausereignis&) override { return true; }
    bool Losgelassen(const Mausereignis& m) override
    {
        // Only a left-button release within 2 pixels of the press point on both axes, with a map
        // open, counts as a click. For example, a press at (100,50) and a release at (102,53)
        // differ by 3 in y, so nothing is assigned. The event is consumed either way.
        const QPoint d = F.Druckpunkt();
        if (m.Knopf != 1 || std::abs(m.x - d.x()) > 2 || std::abs(m.y - d.y()) > 2 || !F.Anw.ActiveKarte())
            return true;
        QString text;
        // The area is looked up at the press point, not the release point. The text filled in by
        // FlaecheUnter is not used here.
        const int flaeche = F.FlaecheUnter(d.x(), d.y(), text);
        if (flaeche > 0 && m_panel)
            m_panel->FlaecheZuordnen(flaeche);
        return true;
    }
    bool Beenden() override
    {
        // Lets the panel uncheck its tool button and drop its target when the tool is ended from
        // elsewhere.
        if (m_panel)
            m_panel->WerkzeugBeendet();
        return true;
    }

private:
    // Guarded pointer: it turns null when the panel is destroyed, so the tool never calls into a
    // deleted panel.
    QPointer<frmEbenen> m_panel;
};

} // namespace

// ---------------------------------------------------------------- Ebenenbaum

Ebenenbaum::Ebenenbaum(frmEbenen& panel, QWidget* eltern)
    : QTreeWidget(eltern)
    , m_panel(panel)
{
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
}

// Accepts only data in the model's own item format, coming from this tree or from no source
// widget. The dragged entries are then taken from the current selection, not decoded from the
// data.
bool Ebenenbaum::EigenerZug(const QDropEvent* e) const
{
    // Only entries of this tree (its selection) are dropped here.
    return e->mimeData() && e->mimeData()->hasFormat(model()->mimeTypes().value(0))
           && (!e->source() || e->source() == this);
}

void Ebenenbaum::dragEnterEvent(QDragEnterEvent* e)
{
    if (!EigenerZug(e)) {
        e->ignore();
        return;
    }
    // A move action is set on entering, so the cursor shows a move rather than a copy.
    e->setDropAction(Qt::MoveAction);
    e->accept();
}

void Ebenenbaum::dragMoveEvent(QDragMoveEvent* e)
{
    // The item under the cursor is the target. Ablegbar checks it against the whole selection,
    // which is what is being dragged.
    const QTreeWidgetItem* ziel = itemAt(e->position().toPoint());
    // A refused drop shows the "not here" cursor.
    if (ziel && EigenerZug(e) && m_panel.Ablegbar(m_panel.Auswahl(), frmEbenen::EintragVon(ziel))) {
        e->setDropAction(Qt::MoveAction);
        e->accept();
    } else {
        e->ignore();
    }
}

void Ebenenbaum::dropEvent(QDropEvent* e)
{
    // Repeats the checks of dragMoveEvent, because the selection or the document may have changed
    // since the last move event.
    const QTreeWidgetItem* ziel = itemAt(e->position().toPoint());
    const std::vector<Ebeneneintrag> was = m_panel.Auswahl();
    if (!ziel || !EigenerZug(e) || !m_panel.Ablegbar(was, frmEbenen::EintragVon(ziel))) {
        e->ignore();
        return;
    }
    // The model moves them; the tree is built again from its report.
    e->setDropAction(Qt::IgnoreAction);
    e->accept();
    // Accepted before the edit runs. The document's change report then schedules the rebuild
    // through Vormerken.
    m_panel.Verschieben(was, frmEbenen::EintragVon(ziel));
}

// ---------------------------------------------------------------- frmEinheit

frmEinheit::frmEinheit(const clsDokument& dok, int ebene, int nr, int obereinheit, QWidget* eltern)
    : QDialog(eltern)
    , m_dok(dok)
{
    const clsEbenen& ebenen = dok.Ebenen();
    // A positive nr opens an existing unit for editing. 0 (or a number with no unit) means a new
    // unit is added.
    const Ebeneneinheit* einheit = nr > 0 ? ebenen.Einheit(ebene, nr) : nullptr;
    setWindowTitle(einheit ? tr("Einheit bearbeiten") : tr("Einheit hinzufügen"));
    auto* form = new QFormLayout;
    cboEbene = new QComboBox(this);
    // Lists the levels that can hold units, 2 through Anzahl()+1, with the level number as item
    // data. With three levels the entries are 2, 3 and 4.
    for (int k = 2; k <= ebenen.Anzahl() + 1; ++k)
        cboEbene->addItem(EbenennameVon(ebenen, k), k);
    // findData gives -1 for a level not in the list, and max(0) then falls back to the first
    // entry.
    cboEbene->setCurrentIndex(std::max(0, cboEbene->findData(ebene)));
    // An existing unit keeps its level, so the level choice is locked when editing.
    cboEbene->setEnabled(!einheit);
    form->addRow(tr("&Ebene:"), cboEbene);
    txtName = new QLineEdit(this);
    form->addRow(tr("&Name:"), txtName);
    txtFarbe = new Farbfeld(this);
    auto* farbzeile = new QHBoxLayout;
    farbzeile->addWidget(txtFarbe);
    farbzeile->addWidget(txtFarbe->PaletteKnopf(tr("Palette..."), this));
    // A row of two widgets has no buddy of its own: the label names the field.
    auto* lblFarbe = new QLabel(tr("&Farbe:"), this);
    lblFarbe->setBuddy(txtFarbe);
    form->addRow(lblFarbe, farbzeile);
    txtLeiter = new QLineEdit(this);
    form->addRow(tr("&Leiter:"), txtLeiter);
    cboObereinheit = new QComboBox(this);
    form->addRow(tr("&Gehört zu:"), cboObereinheit);
    lblFehler = new QLabel(this);
    lblFehler->setStyleSheet(QStringLiteral("color: #c00000"));
    lblFehler->hide();
    Knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    Knoepfe->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    Knoepfe->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(form);
    spalte->addWidget(lblFehler);
    spalte->addWidget(Knoepfe);
    connect(Knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Changing the level changes which units can be parents, so the list is refilled with "ohne
    // Zuordnung" preset.
    connect(cboEbene, &QComboBox::currentIndexChanged, this, [this] { ObereinheitenFuellen(0); });

    if (einheit) {
        txtName->setText(einheit->Name);
        txtFarbe->SetFarbe(einheit->Farbe);
        txtLeiter->setText(einheit->Leiter);
        ObereinheitenFuellen(einheit->Obereinheit);
        // The parent changes with "Verschieben nach...".
        cboObereinheit->setEnabled(false);
    } else {
        // New units start white.
        txtFarbe->SetFarbe(0xFFFFFF);
        ObereinheitenFuellen(obereinheit);
    }
    setMinimumWidth(360);
}

void frmEinheit::ObereinheitenFuellen(int obereinheit)
{
    const clsEbenen& ebenen = m_dok.Ebenen();
    cboObereinheit->clear();
    // The first choice always means no parent and carries 0 as its data.
    cboObereinheit->addItem(clsEbenen::OhneZuordnung(), 0);
    // Parents come from the level directly above the chosen one. The top level has none, which
    // leaves only the 0 entry.
    if (const ::Ebene* oben = ebenen.EbeneVon(Ebene() + 1)) {
        for (const Ebeneneinheit& e : oben->Einheiten)
            cboObereinheit->addItem(e.Name, e.Nr);
    }
    cboObereinheit->setCurrentIndex(std::max(0, cboObereinheit->findData(obereinheit)));
    // With only "ohne Zuordnung" there is nothing to choose, so the combo is disabled. This also
    // overrides the disabling done by the constructor when the new level has parents.
    cboObereinheit->setEnabled(cboObereinheit->count() > 1);
}

int frmEinheit::Ebene() const
{
    // The level number stored as item data, or 0 when the combo is empty.
    return cboEbene->currentData().toInt();
}

int frmEinheit::Obereinheit() const
{
    return cboObereinheit->currentData().toInt();
}

QString frmEinheit::Name() const
{
    // Trimmed, so a name of blanks only counts as empty in accept.
    return txtName->text().trimmed();
}

uint32_t frmEinheit::Farbe() const
{
    return txtFarbe->Farbe();
}

QString frmEinheit::Leiter() const
{
    return txtLeiter->text().trimmed();
}

void frmEinheit::accept()
{
    // An empty name keeps the dialog open, shows the red hint and puts the focus back on the name
    // field.
    if (Name().isEmpty()) {
        lblFehler->setText(tr("Bitte geben Sie einen Namen ein."));
        lblFehler->show();
        txtName->setFocus();
        return;
    }
    QDialog::accept();
}

// ---------------------------------------------------------------- frmEbenen

frmEbenen::frmEbenen(Hauptfenster& fenster)
    : QDockWidget(tr("Ebenen"), fenster.Widget())
    , m_fenster(fenster)
{
    setObjectName(QStringLiteral("Ebenen"));
    auto* inhalt = new QWidget(this);
    auto* spalte = new QVBoxLayout(inhalt);
    spalte->setContentsMargins(4, 4, 4, 4);

    lblHinweis = new QLabel(inhalt);
    lblHinweis->setWordWrap(true);
    spalte->addWidget(lblHinweis);

    // The tree gets a reference to this panel, so that its drag checks and drops go through
    // Ablegbar and Verschieben.
    m_baum = new Ebenenbaum(*this, inhalt);
    m_baum->setColumnCount(2);
    m_baum->setHeaderLabels({tr("Name"), tr("Leiter")});
    m_baum->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_baum->setContextMenuPolicy(Qt::CustomContextMenu);
    m_baum->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_baum->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    m_baum->header()->setStretchLastSection(false);
    spalte->addWidget(m_baum, 1);

    auto* knoepfe = new QGridLayout;
    // Creates a button in the grid cell (zeile, sp) whose click calls the given member function of
    // this panel.
    auto knopf = [&](const QString& text, int zeile, int sp, void (frmEbenen::*befehl)()) {
        auto* b = new QPushButton(text, inhalt);
        knoepfe->addWidget(b, zeile, sp);
        connect(b, &QPushButton::clicked, this, [this, befehl] { (this->*befehl)(); });
        return b;
    };
    cmdEbeneHinzufuegen = knopf(tr("Ebene hinzufügen..."), 0, 0, &frmEbenen::EbeneHinzufuegen);
    cmdEbeneUmbenennen = knopf(tr("Ebene umbenennen..."), 1, 0, &frmEbenen::EbeneUmbenennen);
    cmdEbeneLoeschen = knopf(tr("Ebene löschen"), 2, 0, &frmEbenen::EbeneLoeschen);
    cmdEinheitHinzufuegen = knopf(tr("Einheit hinzufügen..."), 0, 1, &frmEbenen::EinheitHinzufuegen);
    cmdEinheitBearbeiten = knopf(tr("Einheit bearbeiten..."), 1, 1, &frmEbenen::EinheitBearbeiten);
    cmdEinheitLoeschen = knopf(tr("Einheit löschen"), 2, 1, &frmEbenen::EinheitLoeschen);
    cmdVerschieben = knopf(tr("Verschieben nach..."), 3, 0, &frmEbenen::VerschiebenNach);
    // Checkable: checking it arms the map tool through WerkzeugUmschalten, and unchecking disarms
    // it.
    cmdWerkzeug = new QPushButton(tr("Ebene zuordnen"), inhalt);
    cmdWerkzeug->setCheckable(true);
    cmdWerkzeug->setToolTip(tr("Einen Bezirk wählen, dann Gebiete auf der Karte anklicken: Sie werden ihm zugeordnet"));
    knoepfe->addWidget(cmdWerkzeug, 3, 1);
    cmdPLZBereiche = new QPushButton(tr("Ebene aus PLZ-Bereichen..."), inhalt);
    cmdPLZBereiche->setToolTip(tr("Legt über der obersten Ebene eine Ebene aus PLZ-Zonen oder zweistelligen "
                                  "PLZ-Bereichen an"));
    knoepfe->addWidget(cmdPLZBereiche, 4, 0, 1, 2);
    connect(cmdPLZBereiche, &QPushButton::clicked, this, [this] { EbeneAusPLZBereichen(); });
    cmdEinheitenAusgleichen = new QPushButton(tr("Einheiten ausgleichen..."), inhalt);
    cmdEinheitenAusgleichen->setToolTip(tr("Verschiebt ganze Gebiete zwischen benachbarten Einheiten einer Ebene, "
                                           "nach Maß und Toleranz von „Gebiete ausgleichen“"));
    knoepfe->addWidget(cmdEinheitenAusgleichen, 5, 0, 1, 2);
    connect(cmdEinheitenAusgleichen, &QPushButton::clicked, this, [this] { EinheitenAusgleichen(); });
    connect(cmdWerkzeug, &QPushButton::toggled, this, [this](bool an) { WerkzeugUmschalten(an); });
    spalte->addLayout(knoepfe);
    setWidget(inhalt);

    connect(m_baum, &QTreeWidget::itemSelectionChanged, this, [this] { AuswahlGeaendert(); });
    // Only numbered units (level 2 and up) open the edit dialog. EinheitBearbeiten works on the
    // selection, which the double click has just set to this item.
    connect(m_baum, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (EintragVon(item).Ebene >= 2 && EintragVon(item).Nr > 0)
            EinheitBearbeiten();
    });
    connect(m_baum, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        QMenu menue(this);
        KontextmenueFuellen(menue);
        const QPoint global = m_baum->viewport()->mapToGlobal(p);
        // If the main window supplies its own way to show context menus, it is used. Otherwise the
        // menu runs modally here and is destroyed when this lambda ends.
        if (m_fenster.Dialoge.Kontextmenue)
            m_fenster.Dialoge.Kontextmenue(menue, global);
        else
            menue.exec(global);
    });
    // A new active document needs its own change callback and a fresh tree.
    fenster.BeiDokumentwechsel(this, [this] {
        DokumentAnmelden();
        Aktualisieren();
    });
    DokumentAnmelden();
    Aktualisieren();
}

frmEbenen::~frmEbenen() = default;

clsDokument* frmEbenen::Dok() const
{
    // May be null when no document is open, and every command checks for that.
    return m_fenster.Anw.ActiveDokument();
}

void frmEbenen::DokumentAnmelden()
{
    clsDokument* dok = Dok();
    if (!dok)
        return;
    // Levels, territories (names, colours, new or removed ones) and a
    // restored state all show in the tree; the rest leaves it as it is.
    dok->BeiAenderung([panel = QPointer<frmEbenen>(this), dok](const Aenderung& was) {
        if (!panel || panel->m_fenster.Anw.ActiveDokument() != dok)
            return;
        switch (was.Art) {
        case Aenderungsart::Fahne:
        case Aenderungsart::Kartenansicht:
        case Aenderungsart::Text:
        case Aenderungsart::Seite:
        case Aenderungsart::Daten:
        case Aenderungsart::Darstellung:
        case Aenderungsart::Orte:
        case Aenderungsart::Layer:
        case Aenderungsart::Gebietszuordnung:
            if (!was.Alles)
                return;
            break;
        default:
            break;
        }
        panel->Vormerken();
    });
}

void frmEbenen::Vormerken()
{
    // Several reports in one pass of the event loop lead to a single rebuild.
    if (m_vorgemerkt)
        return;
    m_vorgemerkt = true;
    // A zero-delay timer runs after the current edit has finished. Because it is bound to this
    // panel, it is dropped if the panel is destroyed first. The flag is cleared before rebuilding,
    // so a report raised during the rebuild schedules another one.
    QTimer::singleShot(0, this, [this] {
        m_vorgemerkt = false;
        Aktualisieren();
    });
}

Ebeneneintrag frmEbenen::EintragVon(const QTreeWidgetItem* item)
{
    if (!item)
        return {};
    // Level and number come from the item's two data roles. A null item gives a default entry.
    return {item->data(0, kEbeneRolle).toInt(), item->data(0, kNrRolle).toInt()};
}

QTreeWidgetItem* frmEbenen::Eintrag(const Ebeneneintrag& e) const
{
    // Walks every item, nested ones too, and returns the first with the same level and number, or
    // null.
    for (QTreeWidgetItemIterator it(m_baum); *it; ++it) {
        if (EintragVon(*it) == e)
            return *it;
    }
    return nullptr;
}

std::vector<Ebeneneintrag> frmEbenen::Auswahl() const
{
    std::vector<Ebeneneintrag> auswahl;
    for (const QTreeWidgetItem* item : m_baum->selectedItems())
        auswahl.push_back(EintragVon(item));
    // Sorted, so the result does not depend on the order of clicking, and front() is the smallest
    // entry by the type's ordering.
    std::sort(auswahl.begin(), auswahl.end());
    return auswahl;
}

void frmEbenen::Aktualisieren()
{
    const clsDokument* dok = Dok();
    // What was expanded and selected stays so.
    std::set<Ebeneneintrag> offen;
    std::set<Ebeneneintrag> gewaehlt;
    // Expansion and selection are keyed by level and number, because every item is recreated
    // below.
    for (QTreeWidgetItemIterator it(m_baum); *it; ++it) {
        if ((*it)->isExpanded())
            offen.insert(EintragVon(*it));
    }
    for (const Ebeneneintrag& e : Auswahl())
        gewaehlt.insert(e);
    // True whenever the tree was empty, including after a document with nothing to show. The next
    // fill is then treated as a first one.
    const bool erstesMal = m_baum->topLevelItemCount() == 0;

    // While set, selection changes from clear() and re-selecting only update the buttons. They do
    // not move the tool target or the map highlight.
    m_baut = true;
    m_baum->clear();
    if (dok) {
        const clsEbenen& ebenen = dok->Ebenen();
        const clsGebiete& gebiete = dok->Gebiete();
        // The number of the top level. When there are no levels, the comparison below finds it
        // equal to the territory level.
        const int oben = ebenen.Anzahl() + 1;

        auto neu = [&](QTreeWidgetItem* eltern, int ebene, int nr) {
            auto* item = eltern ? new QTreeWidgetItem(eltern) : new QTreeWidgetItem(m_baum);
            item->setData(0, kEbeneRolle, ebene);
            item->setData(0, kNrRolle, nr);
            // Every entry can be dropped onto, but only numbered entries can be dragged. The "ohne
            // Zuordnung" nodes are targets only.
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled;
            if (nr > 0)
                flags |= Qt::ItemIsDragEnabled;
            item->setFlags(flags);
            if (nr == 0) {
                // The node reads "<level name>: <ohne Zuordnung>" in italics.
                item->setText(0,
                              QStringLiteral("%1: %2").arg(EbenennameVon(ebenen, ebene), clsEbenen::OhneZuordnung()));
                QFont f = item->font(0);
                f.setItalic(true);
                item->setFont(0, f);
            } else if (ebene == clsEbenen::kGebietsebene) {
                const clsGebiet* g = gebiete.ItemNr(nr);
                // The number before the name, unless the name is the number.
                const QString name = g ? g->Bezeichnung() : QString();
                // For example, territory 7 named "7" or with no name shows "7", and named "Nord"
                // shows "7 Nord". A missing territory gets a white icon.
                item->setText(0, name == QString::number(nr) || name.isEmpty()
                                     ? QString::number(nr)
                                     : QStringLiteral("%1 %2").arg(nr).arg(name));
                item->setIcon(0, Farbsymbol(g ? g->Color() : 0xFFFFFF));
                item->setToolTip(0, tr("Gebiet %1").arg(nr));
            } else if (const Ebeneneinheit* e = ebenen.Einheit(ebene, nr)) {
                item->setText(0, e->Name);
                item->setText(1, e->Leiter);
                item->setIcon(0, Farbsymbol(e->Farbe));
                item->setToolTip(0, QStringLiteral("%1 %2").arg(EbenennameVon(ebenen, ebene), e->Name));
            }
            return item;
        };
        // The parts of a unit (or of the "ohne Zuordnung" node) of level ebene.
        std::function<void(QTreeWidgetItem*, int, int)> teile = [&](QTreeWidgetItem* item, int ebene, int nr) {
            // Territories have no parts, which ends the recursion.
            if (ebene <= clsEbenen::kGebietsebene)
                return;
            // For the node 0, the parts are those of the level below that have no parent at this
            // level, worked out with the territory list. Otherwise they are the unit's own parts.
            const std::vector<int> nrn = nr == 0 ? ebenen.TeileOhneZuordnung(ebene, gebiete) : ebenen.Teile(ebene, nr);
            for (int t : nrn) {
                // Territory numbers below 1 are not shown.
                if (ebene - 1 == clsEbenen::kGebietsebene && t < 1)
                    continue;
                // Each part is created under item and then filled with its own parts, one level
                // further down.
                teile(neu(item, ebene - 1, t), ebene - 1, t);
            }
        };
        if (oben == clsEbenen::kGebietsebene) {
            // No levels yet: the territories alone.
            for (int p = 1; p <= gebiete.Count(); ++p) {
                if (gebiete.Item(p)->Nr() >= 1)
                    neu(nullptr, clsEbenen::kGebietsebene, gebiete.Item(p)->Nr());
            }
        } else {
            // The roots are the units of the top level, followed by one "ohne Zuordnung" root per
            // level, from the top down to level 2. This puts every unit and territory somewhere in
            // the tree.
            for (const Ebeneneinheit& e : ebenen.EbeneVon(oben)->Einheiten)
                teile(neu(nullptr, oben, e.Nr), oben, e.Nr);
            // Per level what has no parent there (also a place to drop onto).
            for (int k = oben; k >= 2; --k)
                teile(neu(nullptr, k, 0), k, 0);
        }
    }
    // The tool's unit may be gone (undo, deleted).
    if (m_werkzeugziel.Ebene == 2 && m_werkzeugziel.Nr != 0 && (!dok || !dok->Ebenen().Einheit(2, m_werkzeugziel.Nr)))
        m_fenster.WerkzeugBeenden();
    HinweisZeigen();
    for (QTreeWidgetItemIterator it(m_baum); *it; ++it) {
        const Ebeneneintrag e = EintragVon(*it);
        // At first the units are open down to level 2.
        if (offen.count(e) || (erstesMal && e.Ebene > 2))
            (*it)->setExpanded(true);
        // Selecting fires itemSelectionChanged, but m_baut is still set, so only the buttons
        // follow.
        if (gewaehlt.count(e))
            (*it)->setSelected(true);
    }
    m_baut = false;
    // Called once more after the flag is cleared, so the buttons match the restored selection.
    KnoepfeAktualisieren();
}

void frmEbenen::AuswahlGeaendert()
{
    // The buttons follow every selection change, including those made while rebuilding.
    KnoepfeAktualisieren();
    if (m_baut)
        return;
    // While the tool is armed, choosing another unit of level 2 makes it the target.
    if (m_werkzeugziel.Ebene == 2 && Bezirkswahl().Ebene == 2) {
        m_werkzeugziel = Bezirkswahl();
        HinweisZeigen();
    }
    const clsDokument* dok = Dok();
    if (!dok)
        return;
    // The territories of the selection stand out on the map as one.
    std::set<int> nrn;
    // Territories count directly, and units count through all the territories beneath them. The
    // set removes duplicates, and "ohne Zuordnung" nodes (number 0) add nothing.
    for (const Ebeneneintrag& e : Auswahl()) {
        if (e.Ebene == clsEbenen::kGebietsebene)
            nrn.insert(e.Nr);
        else if (e.Nr > 0) {
            for (int g : dok->Ebenen().GebieteUnter(e.Ebene, e.Nr))
                nrn.insert(g);
        }
    }
    std::vector<int> positionen;
    // The map highlight takes list positions, not numbers. Numbers with no territory are dropped,
    // and an empty list is passed when nothing with territories is selected.
    for (int nr : nrn) {
        if (const int p = EbenenGebietsposition(dok->Gebiete(), nr))
            positionen.push_back(p);
    }
    m_fenster.GebieteHervorheben(positionen);
}

void frmEbenen::KnoepfeAktualisieren()
{
    const clsDokument* dok = Dok();
    const bool mitEbenen = dok && !dok->Ebenen().Leer();
    const std::vector<Ebeneneintrag> auswahl = Auswahl();
    // Editing and deleting need exactly one numbered unit.
    const bool eineEinheit = auswahl.size() == 1 && auswahl.front().Ebene >= 2 && auswahl.front().Nr > 0;
    bool verschiebbar = mitEbenen && !auswahl.empty();
    // Moving needs a selection of numbered entries that are all on one level, and that level must
    // not be the top one (above Anzahl()), since nothing lies above it. For example, with Anzahl()
    // 2, selecting units of level 3 disables the button.
    for (const Ebeneneintrag& e : auswahl) {
        if (e.Nr == 0 || e.Ebene != auswahl.front().Ebene || e.Ebene > dok->Ebenen().Anzahl())
            verschiebbar = false;
    }
    cmdEbeneHinzufuegen->setEnabled(dok != nullptr);
    cmdPLZBereiche->setEnabled(dok != nullptr);
    cmdEinheitenAusgleichen->setEnabled(mitEbenen);
    cmdEbeneUmbenennen->setEnabled(mitEbenen);
    cmdEbeneLoeschen->setEnabled(mitEbenen);
    cmdEinheitHinzufuegen->setEnabled(mitEbenen);
    cmdEinheitBearbeiten->setEnabled(eineEinheit);
    cmdEinheitLoeschen->setEnabled(eineEinheit);
    cmdVerschieben->setEnabled(verschiebbar);
    // Enabled while checked, so the tool can always be switched off, or when one level-2 entry is
    // selected to aim it at.
    cmdWerkzeug->setEnabled(cmdWerkzeug->isChecked() || Bezirkswahl().Ebene == 2);
}

Ebeneneintrag frmEbenen::Bezirkswahl() const
{
    const clsDokument* dok = Dok();
    const std::vector<Ebeneneintrag> auswahl = Auswahl();
    // Only a single selected level-2 entry can be a target. Anything else gives a default entry
    // whose level is not 2.
    if (!dok || auswahl.size() != 1 || auswahl.front().Ebene != 2)
        return {};
    const Ebeneneintrag e = auswahl.front();
    // Number 0 is the "ohne Zuordnung" node and is always accepted. A numbered unit must still
    // exist.
    if (e.Nr != 0 && !dok->Ebenen().Einheit(2, e.Nr))
        return {};
    return e;
}

QString frmEbenen::Werkzeughinweis() const
{
    const clsDokument* dok = Dok();
    if (!dok || m_werkzeugziel.Ebene != 2)
        return {};
    const QString ebene = EbenennameVon(dok->Ebenen(), 2);
    // Target 0 means a click takes the territory out of its level-2 unit instead of assigning it.
    if (m_werkzeugziel.Nr == 0)
        return tr("Ein Klick auf ein Gebiet der Karte nimmt es aus seiner Einheit der Ebene „%1“ (ohne Zuordnung).")
            .arg(ebene);
    const Ebeneneinheit* e = dok->Ebenen().Einheit(2, m_werkzeugziel.Nr);
    return tr("Ein Klick auf ein Gebiet der Karte ordnet es „%1“ zu (Ebene „%2“).").arg(e ? e->Name : QString(), ebene);
}

void frmEbenen::HinweisZeigen()
{
    const clsDokument* dok = Dok();
    // While the tool is armed, the label explains it, and the general hints wait until it is off.
    if (m_werkzeugziel.Ebene == 2) {
        lblHinweis->setText(Werkzeughinweis());
        return;
    }
    // Without a document, or without levels, the label explains how to add the first level.
    // Otherwise it explains dragging.
    lblHinweis->setText(!dok || dok->Ebenen().Leer()
                            ? tr("Noch keine Ebenen über den Gebieten. Mit „Ebene hinzufügen...“ legen Sie "
                                 "die erste an, z. B. „Bezirk“.")
                            : tr("Ziehen Sie Gebiete oder Einheiten auf eine Einheit der Ebene darüber, um sie "
                                 "ihr zuzuordnen."));
}

void frmEbenen::hideEvent(QHideEvent* e)
{
    QDockWidget::hideEvent(e);
    // Not when the whole window is minimised.
    if (!e->spontaneous() && cmdWerkzeug->isChecked())
        cmdWerkzeug->setChecked(false);
}

void frmEbenen::WerkzeugUmschalten(bool an)
{
    if (an) {
        const Ebeneneintrag ziel = Bezirkswahl();
        // Without a valid level-2 choice, the check is undone with signals blocked, so this method
        // is not entered again with false.
        if (ziel.Ebene != 2 || !Dok()) {
            const QSignalBlocker sperre(cmdWerkzeug);
            cmdWerkzeug->setChecked(false);
            KnoepfeAktualisieren();
            return;
        }
        // Any other map tool is ended before this one is set. The target is assigned only after
        // that.
        m_fenster.WerkzeugBeenden();
        m_werkzeugziel = ziel;
        m_fenster.WerkzeugSetzen(std::make_unique<Ebenenzuordnung>(m_fenster, *this));
        m_fenster.MenuesAktualisieren();
    } else {
        m_werkzeugziel = {};
        const Kartenwerkzeug* w = m_fenster.AktivesWerkzeug();
        // Switching off ends the active tool only if it is this panel's tool, by its name, and
        // leaves any other tool running.
        if (w && w->Name() == QLatin1String("EbeneZuordnen"))
            m_fenster.WerkzeugBeenden();
    }
    HinweisZeigen();
    KnoepfeAktualisieren();
}

void frmEbenen::WerkzeugBeendet()
{
    m_werkzeugziel = {};
    {
        // Signals are blocked so that unchecking does not run WerkzeugUmschalten(false), which
        // would try to end the tool a second time.
        const QSignalBlocker sperre(cmdWerkzeug);
        cmdWerkzeug->setChecked(false);
    }
    HinweisZeigen();
    KnoepfeAktualisieren();
}

bool frmEbenen::FlaecheZuordnen(int flaeche)
{
    clsDokument* dok = Dok();
    // A click does nothing unless the tool is aimed at level 2.
    if (!dok || m_werkzeugziel.Ebene != 2)
        return false;
    const clsGrundkarte& karte = m_fenster.Anw.Grundkarte();
    int nr = 0;
    // Area index 0 and indexes past the end of the map's area list both leave nr at 0.
    if (flaeche > 0 && flaeche < static_cast<int>(karte.Flaechen.size())) {
        const Flaeche& fl = karte.Flaechen[static_cast<size_t>(flaeche)];
        // The territory is found from the area's postcode number and country index.
        nr = dok->Gebiete().Gebgruppe(fl.PLZNummer(), fl.Landindex);
    }
    if (nr < 1) {
        // The miss is reported in front of the tool hint, which stays on the label.
        lblHinweis->setText(tr("Diese PLZ gehört zu keinem Gebiet.") + QLatin1Char(' ') + Werkzeughinweis());
        return false;
    }
    // The territory goes under the target unit, or out of its unit when the target is 0. The
    // document's report then rebuilds the tree.
    return dok->GebietVerschieben(nr, m_werkzeugziel.Nr);
}

void frmEbenen::KontextmenueFuellen(QMenu& menue)
{
    // The menu mirrors the command buttons, with separators before the unit group and before
    // moving.
    for (QPushButton* b : {cmdEbeneHinzufuegen, cmdEbeneUmbenennen, cmdEbeneLoeschen, cmdEinheitHinzufuegen,
                           cmdEinheitBearbeiten, cmdEinheitLoeschen, cmdVerschieben}) {
        if (b == cmdEinheitHinzufuegen || b == cmdVerschieben)
            menue.addSeparator();
        QAction* a = menue.addAction(b->text());
        // The enabled state is copied when the menu is built, and an item runs the same slot by
        // clicking its button.
        a->setEnabled(b->isEnabled());
        connect(a, &QAction::triggered, b, &QPushButton::click);
    }
}

int frmEbenen::EbeneWaehlen(const QString& titel)
{
    const clsDokument* dok = Dok();
    // 0 means no level was chosen, and callers then stop.
    if (!dok || dok->Ebenen().Leer())
        return 0;
    const clsEbenen& ebenen = dok->Ebenen();
    const std::vector<Ebeneneintrag> auswahl = Auswahl();
    // A single selected entry at level 2 or higher decides the level without asking.
    if (auswahl.size() == 1 && auswahl.front().Ebene >= 2)
        return auswahl.front().Ebene;
    if (ebenen.Anzahl() == 1)
        return 2;
    QStringList namen;
    for (int k = 2; k <= ebenen.Anzahl() + 1; ++k)
        namen << EbenennameVon(ebenen, k);
    bool ok = false;
    const QString wahl = QInputDialog::getItem(this, titel, tr("Ebene:"), namen, 0, false, &ok);
    if (!ok)
        return 0;
    // The list starts at level 2, so for example the second name, index 1, gives level 3.
    return static_cast<int>(namen.indexOf(wahl)) + 2;
}

void frmEbenen::EbeneHinzufuegen()
{
    clsDokument* dok = Dok();
    if (!dok)
        return;
    static const char* const kVorschlaege[] = {QT_TR_NOOP("Bezirk"), QT_TR_NOOP("Region"), QT_TR_NOOP("Land")};
    // The proposal follows the count of levels: 0 gives "Bezirk", 1 gives "Region", 2 gives
    // "Land", and from 3 on there is no proposal. The prompt names the level that is currently on
    // top.
    const int n = dok->Ebenen().Anzahl();
    const QString vorschlag = n < 3 ? tr(kVorschlaege[n]) : QString();
    bool ok = false;
    const QString name = QInputDialog::getText(
                             this, tr("Ebene hinzufügen"),
                             tr("Name der neuen Ebene über „%1“:").arg(EbenennameVon(dok->Ebenen(), n + 1)),
                             QLineEdit::Normal, vorschlag, &ok)
                             .trimmed();
    // A cancelled dialog or a blank name changes nothing.
    if (!ok || name.isEmpty())
        return;
    dok->EbeneHinzufuegen(name);
}

void frmEbenen::EbeneAusPLZBereichen()
{
    clsDokument* dok = Dok();
    if (!dok)
        return;
    // Index = leading digits (0: countries).
    const QStringList arten = {tr("Länder"), tr("PLZ-Zonen (erste Ziffer)"), tr("Zweistellige PLZ-Bereiche"),
                               tr("Dreistellige PLZ-Bereiche")};
    // Unit names, parallel to arten, so namen[stellen] names the units of the chosen kind.
    const QStringList namen = {tr("Land"), tr("PLZ-Zone"), tr("PLZ-Region"), tr("PLZ-Gebiet")};
    bool ok = false;
    const QString wahl = QInputDialog::getItem(
        this, tr("Ebene aus PLZ-Bereichen"),
        tr("Einheiten der neuen Ebene über „%1“:").arg(EbenennameVon(dok->Ebenen(), dok->Ebenen().Anzahl() + 1)), arten,
        1, false, &ok);
    const int stellen = static_cast<int>(arten.indexOf(wahl));
    // Cancelled, or an entry not in the list, does nothing.
    if (!ok || stellen < 0)
        return;
    std::array<uint32_t, 10> palette{};
    // The first ten colours from the options are passed along as the palette for the new units.
    for (int k = 0; k < 10; ++k)
        palette[static_cast<size_t>(k)] = m_fenster.Anw.Options().Farben(k);
    // A result of 0 means no unit was created, and the user is told why.
    if (EbeneAusPLZBereichenAnlegen(*dok, stellen, namen[stellen], palette) == 0)
        m_fenster.Anw.Meldung().Zeigen(tr("Kein Gebiet der obersten Ebene hat Postleitzahlen auf der Karte."),
                                       windowTitle(), MeldungKnoepfe::Ok, MeldungSymbol::Information);
}

void frmEbenen::EinheitenAusgleichen()
{
    clsDokument* dok = Dok();
    // The level is asked for before the document is checked, and a cancel gives 0, which stops
    // here.
    const int ebene = EbeneWaehlen(tr("Einheiten ausgleichen"));
    if (!dok || ebene < 2)
        return;
    const Ausgleichseinstellungen& e = dok->Gebiete().Ausgleich();
    // Uses the criterion and tolerance from the territories' own balancing settings, and computes
    // the proposal without changing anything.
    const Einheitenausgleich r = EinheitenAusgleichenBerechnen(*dok, ebene, e.Kriterium, e.Toleranz);
    Meldungen& meldung = m_fenster.Anw.Meldung();
    const QString titel = tr("Einheiten ausgleichen");
    if (!r.Gueltig()) {
        meldung.Zeigen(r.Fehler, titel, MeldungKnoepfe::Ok, MeldungSymbol::Information);
        return;
    }
    const QString name = EbenennameVon(dok->Ebenen(), ebene);
    const QLocale& de = Gebietsschema();
    const QString stand = tr("%1 von %2 Einheiten innerhalb der Toleranz von ±%3 % (%4)")
                              .arg(r.InnerhalbToleranz())
                              .arg(r.Zeilen.size())
                              .arg(de.toString(r.Toleranz, 'g', 3), r.Kriterium);
    // A valid result with no swaps is reported together with the current state of the units.
    if (r.Wechsel.empty()) {
        meldung.Zeigen(tr("Kein ganzes Gebiet bringt die Einheiten von „%1“ näher an ihr Mittel.").arg(name) + u'\n'
                           + stand,
                       titel, MeldungKnoepfe::Ok, MeldungSymbol::Information);
        return;
    }
    const clsEbenen& ebenen = dok->Ebenen();
    // Falls back to the number when a unit has no entry.
    const auto einheit = [&](int k, int nr) {
        const Ebeneneinheit* u = ebenen.Einheit(k, nr);
        return u ? u->Name : QString::number(nr);
    };
    QStringList zeilen;
    for (const Einheitenwechsel& w : r.Wechsel) {
        QString teil;
        // On level 2 the parts being moved are territories. Higher up they are units of the level
        // below.
        if (ebene == 2) {
            const clsGebiet* g = dok->Gebiete().ItemNr(w.Teil);
            teil = tr("Gebiet %1 „%2“").arg(w.Teil).arg(g ? g->Text().simplified() : QString());
        } else {
            teil = tr("%1 „%2“").arg(EbenennameVon(ebenen, ebene - 1), einheit(ebene - 1, w.Teil));
        }
        zeilen << tr("%1: %2 → %3").arg(teil, einheit(ebene, w.Von), einheit(ebene, w.Nach));
    }
    // At most 12 swaps are listed, and the rest are counted. For example, 15 swaps show 12 lines
    // and "... und 3 weitere".
    const QString frage = tr("Auf der Ebene „%1“ wechseln %2 Teile die Einheit:").arg(name).arg(r.Wechsel.size())
                          + u'\n' + zeilen.mid(0, 12).join(u'\n')
                          + (zeilen.size() > 12 ? tr("\n... und %1 weitere").arg(zeilen.size() - 12) : QString())
                          + u'\n' + tr("Danach: %1.").arg(stand) + u'\n' + tr("Übernehmen?");
    // Only a "Ja" answer applies the computed swaps.
    if (meldung.Zeigen(frage, titel, MeldungKnoepfe::JaNein, MeldungSymbol::Frage) == MeldungAntwort::Ja)
        EinheitenAusgleichAnwenden(*dok, r);
}

void frmEbenen::EbeneUmbenennen()
{
    clsDokument* dok = Dok();
    const int ebene = EbeneWaehlen(tr("Ebene umbenennen"));
    if (!dok || ebene < 2)
        return;
    bool ok = false;
    // Proposes the current name, and a blank or cancelled answer keeps it.
    const QString name = QInputDialog::getText(this, tr("Ebene umbenennen"), tr("Neuer Name der Ebene:"),
                                               QLineEdit::Normal, EbenennameVon(dok->Ebenen(), ebene), &ok)
                             .trimmed();
    if (!ok || name.isEmpty())
        return;
    dok->EbeneUmbenennen(ebene, name);
}

void frmEbenen::EbeneLoeschen()
{
    clsDokument* dok = Dok();
    const int ebene = EbeneWaehlen(tr("Ebene löschen"));
    if (!dok || ebene < 2)
        return;
    // Deletes the level without asking for confirmation here.
    dok->EbeneLoeschen(ebene);
}

void frmEbenen::EinheitHinzufuegen()
{
    clsDokument* dok = Dok();
    if (!dok || dok->Ebenen().Leer())
        return;
    // Beside the chosen unit (same level and parent); a territory or
    // "ohne Zuordnung" node of level 2: a unit of level 2; else the top level.
    int ebene = dok->Ebenen().Anzahl() + 1;
    int obereinheit = 0;
    const std::vector<Ebeneneintrag> auswahl = Auswahl();
    if (!auswahl.empty()) {
        const Ebeneneintrag e = auswahl.front();
        // A selected territory makes the new unit a level-2 unit with no parent.
        if (e.Ebene == clsEbenen::kGebietsebene) {
            ebene = 2;
            obereinheit = 0;
        } else if (e.Nr == 0) {
            ebene = e.Ebene;
        } else if (const Ebeneneinheit* u = dok->Ebenen().Einheit(e.Ebene, e.Nr)) {
            ebene = e.Ebene;
            obereinheit = u->Obereinheit;
        }
    }
    frmEinheit dialog(*dok, ebene, 0, obereinheit, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int nr = dok->EinheitHinzufuegen(dialog.Ebene(), dialog.Name(), dialog.Farbe(), dialog.Leiter(),
                                           dialog.Obereinheit());
    if (nr > 0) {
        // Rebuilt at once, not through the timer, so the new unit's item exists and can be
        // selected and scrolled to.
        Aktualisieren();
        if (QTreeWidgetItem* item = Eintrag({dialog.Ebene(), nr})) {
            m_baum->clearSelection();
            item->setSelected(true);
            m_baum->scrollToItem(item);
        }
    }
}

void frmEbenen::EinheitBearbeiten()
{
    clsDokument* dok = Dok();
    const std::vector<Ebeneneintrag> auswahl = Auswahl();
    // Only a single numbered unit can be edited.
    if (!dok || auswahl.size() != 1 || auswahl.front().Ebene < 2 || auswahl.front().Nr <= 0)
        return;
    const Ebeneneintrag e = auswahl.front();
    // The parent is not passed, since the dialog reads it from the unit and locks it. Level and
    // parent stay unchanged.
    frmEinheit dialog(*dok, e.Ebene, e.Nr, 0, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    dok->EinheitSetzen(e.Ebene, e.Nr, dialog.Name(), dialog.Farbe(), dialog.Leiter());
}

void frmEbenen::EinheitLoeschen()
{
    clsDokument* dok = Dok();
    const std::vector<Ebeneneintrag> auswahl = Auswahl();
    // Same rule as editing: one numbered unit.
    if (!dok || auswahl.size() != 1 || auswahl.front().Ebene < 2 || auswahl.front().Nr <= 0)
        return;
    dok->EinheitLoeschen(auswahl.front().Ebene, auswahl.front().Nr);
}

bool frmEbenen::Ablegbar(const std::vector<Ebeneneintrag>& was, const Ebeneneintrag& ziel) const
{
    const clsDokument* dok = Dok();
    if (!dok || was.empty())
        return false;
    const int ebene = was.front().Ebene;
    for (const Ebeneneintrag& e : was) {
        // All entries must be numbered and on one level. "ohne Zuordnung" nodes cannot be moved.
        if (e.Ebene != ebene || e.Nr <= 0)
            return false;
    }
    // Only onto the next level up: a unit of it or its "ohne Zuordnung" node.
    if (ziel.Ebene != ebene + 1)
        return false;
    // Number 0 drops the entries out of their units at that level. For example, territories
    // dropped on the next level's "ohne Zuordnung" node lose their unit.
    return ziel.Nr == 0 || dok->Ebenen().Einheit(ziel.Ebene, ziel.Nr) != nullptr;
}

bool frmEbenen::Verschieben(const std::vector<Ebeneneintrag>& was, const Ebeneneintrag& ziel)
{
    clsDokument* dok = Dok();
    // Checked again here, because callers such as VerschiebenNach do not check themselves.
    if (!Ablegbar(was, ziel))
        return false;
    if (was.front().Ebene == clsEbenen::kGebietsebene) {
        std::vector<int> nrn;
        for (const Ebeneneintrag& e : was)
            nrn.push_back(e.Nr);
        // Several territories are one edit.
        return nrn.size() == 1 ? dok->GebietVerschieben(nrn.front(), ziel.Nr) : dok->GebieteVerschieben(nrn, ziel.Nr);
    }
    std::vector<int> nrn;
    for (const Ebeneneintrag& e : was)
        nrn.push_back(e.Nr);
    // Several units are one edit too.
    return dok->EinheitenVerschieben(was.front().Ebene, nrn, ziel.Nr);
}

void frmEbenen::VerschiebenNach()
{
    const clsDokument* dok = Dok();
    const std::vector<Ebeneneintrag> auswahl = Auswahl();
    if (!dok || auswahl.empty())
        return;
    const int ebene = auswahl.front().Ebene;
    // With no level above, for example at the top level, there is nothing to move to.
    const Ebene* oben = dok->Ebenen().EbeneVon(ebene + 1);
    if (!oben)
        return;
    QStringList namen{clsEbenen::OhneZuordnung()};
    // nrn parallels namen, with 0 first for "ohne Zuordnung".
    std::vector<int> nrn{0};
    for (const Ebeneneinheit& e : oben->Einheiten) {
        namen << e.Name;
        nrn.push_back(e.Nr);
    }
    // Preset: where the first of them stands now.
    int jetzt = 0;
    if (ebene == clsEbenen::kGebietsebene)
        jetzt = dok->Ebenen().ObereinheitVonGebiet(auswahl.front().Nr);
    else if (const Ebeneneinheit* u = dok->Ebenen().Einheit(ebene, auswahl.front().Nr))
        jetzt = u->Obereinheit;
    // A current parent not among the choices presets the first entry.
    const auto vorne = std::find(nrn.begin(), nrn.end(), jetzt);
    bool ok = false;
    const QString wahl = QInputDialog::getItem(
        this, tr("Verschieben nach"),
        auswahl.size() == 1
            ? tr("Unter welche Einheit der Ebene „%1“?").arg(oben->Name)
            : tr("%1 Einträge unter welche Einheit der Ebene „%2“?").arg(auswahl.size()).arg(oben->Name),
        namen, vorne == nrn.end() ? 0 : static_cast<int>(vorne - nrn.begin()), false, &ok);
    if (!ok)
        return;
    // The chosen name is mapped back to its unit number by its position in the list.
    const qsizetype i = namen.indexOf(wahl);
    if (i < 0)
        return;
    // The target level is the one above, and Verschieben re-checks that the move is allowed.
    Verschieben(auswahl, {ebene + 1, nrn[static_cast<size_t>(i)]});
}

frmEbenen* EbenenAnbinden(Hauptfenster& fenster)
{
    // The panel starts hidden, and its dock's toggle action becomes the menu entry.
    auto* dock = new frmEbenen(fenster);
    fenster.Andocken(*dock);
    dock->hide();
    QAction* umschalten = dock->toggleViewAction();
    umschalten->setText(QObject::tr("E&benen"));
    if (QMenu* vertrieb = fenster.Menue(QStringLiteral("&Vertrieb"))) {
        // After "Gebiete neu aufteilen...", before the export of the list.
        QAction* vor = nullptr;
        const QList<QAction*> eintraege = vertrieb->actions();
        const QAction* aufteilen = fenster.Befehl(QStringLiteral("GebieteAufteilen"));
        // Finds the entry after "GebieteAufteilen". If that command is missing or last, vor stays
        // null and insertAction appends to the end.
        for (qsizetype i = 0; i + 1 < eintraege.size(); ++i) {
            if (eintraege[i] == aufteilen)
                vor = eintraege[i + 1];
        }
        vertrieb->insertAction(vor, umschalten);
    }
    // Lets other parts of the window open the panel and, for a positive territory number, select
    // and reveal that territory in the tree.
    fenster.Dialoge.Ebenen = [dock](int gebietNr) {
        dock->show();
        dock->raise();
        if (QTreeWidgetItem* item = gebietNr > 0 ? dock->Eintrag({clsEbenen::kGebietsebene, gebietNr}) : nullptr) {
            dock->Baum()->clearSelection();
            item->setSelected(true);
            dock->Baum()->scrollToItem(item);
        }
    };
    return dock;
}
