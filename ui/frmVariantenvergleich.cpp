/*
 * Compares two plans of the active document side by side. Two map views share one view frame
 * (m_ansicht), so dragging or wheel-zooming either one moves both, and a table below lists each
 * territory's measures before → after, with the postal codes it gained and lost. Each side
 * (m_seiten) is either the live document, a copy switched to another variant, or a document loaded
 * from the saved file or another file. PlaeneWaehlen builds the sides, refills the plan boxes and
 * calls Berechnen, which runs the comparison and refills the level box, table, marks and buttons.
 * A listener on the document reacts to edits, and m_fuellen makes the widgets' signal handlers
 * ignore changes that code makes while filling them.
 */
#include "ui/frmVariantenvergleich.h"

#include "core/Meldungen.h"
#include "application/clsApp.h"
#include "application/clsDokumente.h"
#include "document/Aenderung.h"
#include "document/clsDokument.h"
#include "document/clsKarten.h"
#include "files/Dokumentdatei.h"
#include "output/Textexport.h"
#include "output/Vergleichsbericht.h"
#include "render/Bildausgabe.h"
#include "render/QtZeichenflaeche.h"
#include "render/Zeichenbereich.h"
#include "territories/GebieteBearbeiten.h"
#include "territories/Ebenen.h"
#include "territories/Gebietsbilanz.h"
#include "territories/Varianten.h"
#include "ui/Hauptfenster.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <unordered_map>

namespace {

// The measures of the balance table, in its order, with their headers.
struct Vergleichsmass
{
    // Spalte is the measure key given to Mass and Differenz, Titel is translated when the headers
    // are built, and Stellen is the number of decimal places shown.
    int Spalte;
    const char* Titel;
    int Stellen;
};
// The order here fixes the table columns 1 to 6; column 0 is the territory and the column after
// the last measure is the tolerance band.
const Vergleichsmass kVergleichsmasse[] = {
    {kSpaltePLZ, QT_TRANSLATE_NOOP("frmVariantenvergleich", "PLZ"), 0},
    {kSpalteEinwohner, QT_TRANSLATE_NOOP("frmVariantenvergleich", "Einwohner"), 0},
    {kSpalteWert, QT_TRANSLATE_NOOP("frmVariantenvergleich", "Wertsumme"), 2},
    {kSpalteAnzahl, QT_TRANSLATE_NOOP("frmVariantenvergleich", "Anzahl Werte"), 0},
    {kSpalteFlaeche, QT_TRANSLATE_NOOP("frmVariantenvergleich", "Fläche km²"), 1},
    {kSpalteFahnen, QT_TRANSLATE_NOOP("frmVariantenvergleich", "Fahnen"), 0},
};
// Six measures, so the tolerance column is column 7.
constexpr int kVergleichsmassZahl = static_cast<int>(std::size(kVergleichsmasse));

// Sorts the number columns by their value, not by their text.
constexpr int kSortierRolle = Qt::UserRole + 1;
// Column 0 of each top-level row carries the territory or unit number under this role, used to
// find rows by number.
constexpr int kNrRolle = Qt::UserRole + 2;

// Top-level rows are created as this type so that columns with a sort value sort numerically;
// column 0 stores the number, so the territory column sorts by number rather than by name.
class Vergleichseintrag : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem& anderer) const override
    {
        // Without a tree the first column is compared.
        const int spalte = treeWidget() ? treeWidget()->sortColumn() : 0;
        const QVariant a = data(spalte, kSortierRolle);
        const QVariant b = anderer.data(spalte, kSortierRolle);
        // Rows lacking a sort value in the column, such as the tolerance column, fall back to Qt's
        // text comparison.
        if (a.isValid() && b.isValid())
            return a.toDouble() < b.toDouble();
        return QTreeWidgetItem::operator<(anderer);
    }
};

// Formats in the user's locale, e.g. 1234.5 with one place gives "1.234,5" in a German locale.
QString VergleichZahl(double wert, int stellen)
{
    return QLocale().toString(wert, 'f', stellen);
}

// The number is formatted without sign and the sign is added in front, using the typographic
// minus.
QString VergleichDifferenz(double wert, int stellen)
{
    const QString zahl = VergleichZahl(std::abs(wert), stellen);
    // Values that round to zero at the shown places read ±0: with one place the limit is 0.05, so
    // −0.04 gives "±0" and 0.06 gives "+0,1".
    if (std::abs(wert) < 0.5 * std::pow(10.0, -stellen))
        return QStringLiteral("±0");
    return (wert > 0 ? QStringLiteral("+") : QStringLiteral("−")) + zahl;
}

// Number 0 is the unassigned unit: "ohne Gebiet" on level 1, the levels' own unassigned name on
// higher levels.
QString EinheitName(const Ebenenvergleich& e, int nr)
{
    if (nr == 0)
        return e.Ebene == 1 ? QCoreApplication::translate("frmVariantenvergleich", "ohne Gebiet")
                            : clsEbenen::OhneZuordnung();
    const Vergleichszeile* z = e.Zeile(nr);
    // A number without a row falls back to the number as text.
    return z ? z->Name : QString::number(nr);
}

} // namespace

// ---- the map views --------------------------------------------------------

Vergleichsbild::Vergleichsbild(frmVariantenvergleich& fenster, int seite, QWidget* eltern)
    : QWidget(eltern)
    , m_fenster(fenster)
    , m_seite(seite)
{
    // Side 0 is the before map, side 1 the after map.
    setObjectName(seite == 0 ? QStringLiteral("picVorher") : QStringLiteral("picNachher"));
    setMinimumSize(240, 200);
    // paintEvent covers the whole widget with the image, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::OpenHandCursor);
    setToolTip(tr("Ziehen verschiebt, das Mausrad zoomt beide Karten"));
}

// Draws lazily: a full redraw when marked stale or when the widget size changed, else only the
// pending rectangle is redrawn into m_grund. Marks go onto a copy, so m_grund stays free of them
// and marks can change without redrawing the map; m_ganz and m_teilweise count the two kinds of
// redraw.
const QImage& Vergleichsbild::Bild()
{
    bool neu = false;
    if (m_veraltet || m_grund.size() != size()) {
        m_fenster.SeiteZeichnen(m_seite, m_grund);
        ++m_ganz;
        neu = true;
    } else if (!m_teil.isEmpty()) {
        m_fenster.SeiteZeichnen(m_seite, m_grund, m_teil);
        ++m_teilweise;
        neu = true;
    }
    // A full redraw covers any pending rectangle, so both pending states are cleared either way.
    m_veraltet = false;
    m_teil = QRect();
    // The copy is renewed whenever the base changed or the marks did; otherwise the cached image
    // is shown as it is.
    if (neu || m_markenVeraltet) {
        m_bild = m_grund.copy();
        m_fenster.MarkenZeichnen(m_seite, m_bild);
        m_markenVeraltet = false;
    }
    return m_bild;
}

// Requests a full redraw of this side on the next paint.
void Vergleichsbild::Veraltet()
{
    m_veraltet = true;
    update();
}

// Pending rectangles merge into their bounding box until the next paint, e.g. (0,0,10,10) and
// (50,50,10,10) give (0,0,60,60).
void Vergleichsbild::TeilVeraltet(const QRect& teil)
{
    m_teil = m_teil.united(teil);
    update();
}

// Only the marks are redrawn; the cached map is reused.
void Vergleichsbild::MarkenVeraltet()
{
    m_markenVeraltet = true;
    update();
}

void Vergleichsbild::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, Bild());
}

void Vergleichsbild::resizeEvent(QResizeEvent*)
{
    // Qt repaints after a resize by itself; the flag makes that paint a full redraw at the new
    // size.
    m_veraltet = true;
}

void Vergleichsbild::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) {
        m_ziehen = true;
        m_letzter = e->position().toPoint();
        setCursor(Qt::ClosedHandCursor);
    }
}

// Each move pans by its step since the last event; the window moves the shared view, so both maps
// follow.
void Vergleichsbild::mouseMoveEvent(QMouseEvent* e)
{
    if (!m_ziehen)
        return;
    const QPoint p = e->position().toPoint();
    const QPoint d = p - m_letzter;
    m_letzter = p;
    if (!d.isNull())
        m_fenster.Verschieben(d.x(), d.y());
}

void Vergleichsbild::mouseReleaseEvent(QMouseEvent*)
{
    m_ziehen = false;
    setCursor(Qt::OpenHandCursor);
}

// Each wheel event is one step whatever its size: up zooms in by 1.25 around the cursor, down by
// 0.8, which is 1/1.25, so one step up and one down return to the same scale.
void Vergleichsbild::wheelEvent(QWheelEvent* e)
{
    const int delta = e->angleDelta().y();
    if (delta == 0)
        return;
    const QPointF p = e->position();
    m_fenster.Zoomen(p.x(), p.y(), delta > 0 ? 1.25 : 0.8);
    e->accept();
}

// ---- the window -----------------------------------------------------------

frmVariantenvergleich::frmVariantenvergleich(Hauptfenster& fenster)
    : QDialog(fenster.Widget(), Qt::Window)
    , m_f(fenster)
    , m_dok(fenster.Anw.ActiveDokument())
    , m_ansicht(*m_dok->Karten().Item(1))
{
    // Qt::Window above makes the dialog a separate top-level window that still has the main window
    // as parent.
    setObjectName(QStringLiteral("frmVariantenvergleich"));
    setWindowTitle(tr("Varianten vergleichen"));
    auto* layout = new QVBoxLayout(this);

    auto* wahl = new QHBoxLayout;
    auto* lblVorher = new QLabel(tr("&Vorher:"), this);
    m_cboVorher = new QComboBox(this);
    m_cboVorher->setObjectName(QStringLiteral("cboVorher"));
    m_cboVorher->setToolTip(tr("Der Plan vor der Neuordnung"));
    lblVorher->setBuddy(m_cboVorher);
    auto* lblNachher = new QLabel(tr("&Nachher:"), this);
    m_cboNachher = new QComboBox(this);
    m_cboNachher->setObjectName(QStringLiteral("cboNachher"));
    m_cboNachher->setToolTip(tr("Der Plan nach der Neuordnung: eine Variante, der zuletzt gespeicherte Stand "
                                "oder der Plan einer anderen Datei"));
    lblNachher->setBuddy(m_cboNachher);
    m_lblEbene = new QLabel(tr("&Ebene:"), this);
    m_cboEbene = new QComboBox(this);
    m_cboEbene->setObjectName(QStringLiteral("cboEbene"));
    m_lblEbene->setBuddy(m_cboEbene);
    auto* lblFilter = new QLabel(tr("&Filter:"), this);
    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("txtFilter"));
    m_filter->setPlaceholderText(tr("Gebiet suchen"));
    m_filter->setClearButtonEnabled(true);
    lblFilter->setBuddy(m_filter);
    wahl->addWidget(m_lblEbene);
    wahl->addWidget(m_cboEbene);
    wahl->addWidget(lblFilter);
    wahl->addWidget(m_filter, 1);

    auto* teiler = new QSplitter(Qt::Vertical, this);
    auto* karten = new QWidget(teiler);
    auto* kartenLayout = new QHBoxLayout(karten);
    kartenLayout->setContentsMargins(0, 0, 0, 0);
    // Each map under the choice of its plan.
    for (int s = 0; s < 2; ++s) {
        auto* spalte = new QVBoxLayout;
        auto* kopf = new QHBoxLayout;
        kopf->addWidget(s == 0 ? lblVorher : lblNachher);
        kopf->addWidget(s == 0 ? m_cboVorher : m_cboNachher, 1);
        m_bilder[s] = new Vergleichsbild(*this, s, karten);
        spalte->addLayout(kopf);
        spalte->addWidget(m_bilder[s], 1);
        kartenLayout->addLayout(spalte, 1);
    }
    // Below the maps: level and filter over the table of changes.
    auto* unten = new QWidget(teiler);
    auto* untenLayout = new QVBoxLayout(unten);
    untenLayout->setContentsMargins(0, 0, 0, 0);
    m_tabelle = new QTreeWidget(unten);
    untenLayout->addLayout(wahl);
    untenLayout->addWidget(m_tabelle, 1);
    m_tabelle->setObjectName(QStringLiteral("tvwAenderungen"));
    QStringList koepfe{tr("Gebiet")};
    for (const Vergleichsmass& m : kVergleichsmasse)
        koepfe << QCoreApplication::translate("frmVariantenvergleich", m.Titel);
    koepfe << tr("Im Toleranzband");
    m_tabelle->setHeaderLabels(koepfe);
    m_tabelle->setRootIsDecorated(true);
    m_tabelle->setUniformRowHeights(true);
    m_tabelle->setSortingEnabled(true);
    m_tabelle->sortByColumn(0, Qt::AscendingOrder);
    m_tabelle->header()->setSectionResizeMode(QHeaderView::Interactive);
    m_tabelle->setToolTip(tr("Je Gebiet vorher → nachher und die Differenz; aufklappen zeigt die gewonnenen "
                             "und verlorenen PLZ"));
    teiler->addWidget(karten);
    teiler->addWidget(unten);
    teiler->setStretchFactor(0, 3);
    teiler->setStretchFactor(1, 2);
    layout->addWidget(teiler, 1);

    m_summe = new QLabel(this);
    m_summe->setObjectName(QStringLiteral("lblZusammenfassung"));
    m_summe->setWordWrap(true);
    layout->addWidget(m_summe);

    auto* knoepfe = new QHBoxLayout;
    m_bericht = new QPushButton(tr("&Bericht speichern..."), this);
    m_bericht->setToolTip(tr("Den Bericht der Neuordnung als PDF- oder CSV-Datei speichern"));
    m_uebernehmen = new QPushButton(tr("Variante ü&bernehmen"), this);
    m_uebernehmen->setToolTip(
        tr("Die aktuelle Variante erhält den Plan der Variante „Nachher“ (rückgängig zu machen)"));
    m_schliessen = new QPushButton(tr("&Schließen"), this);
    knoepfe->addWidget(m_bericht);
    knoepfe->addStretch(1);
    knoepfe->addWidget(m_uebernehmen);
    knoepfe->addWidget(m_schliessen);
    layout->addLayout(knoepfe);
    connect(m_bericht, &QPushButton::clicked, this, &frmVariantenvergleich::BerichtSpeichern);
    connect(m_uebernehmen, &QPushButton::clicked, this, &frmVariantenvergleich::Uebernehmen);
    connect(m_schliessen, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_filter, &QLineEdit::textChanged, this, &frmVariantenvergleich::Filtern);
    connect(m_cboEbene, &QComboBox::activated, this, &frmVariantenvergleich::EbeneWaehlen);
    // Handles the user's choice in either plan box; fills by code are ignored through m_fuellen.
    const auto gewaehlt = [this](int) {
        if (m_fuellen)
            return;
        if (!PlaeneWaehlen(m_cboVorher->currentData().toInt(), m_cboNachher->currentData().toInt()))
            QuellenFuellen(); // back to what is shown
    };
    connect(m_cboVorher, &QComboBox::activated, this, gewaehlt);
    connect(m_cboNachher, &QComboBox::activated, this, gewaehlt);
    // An opened row shows its codes in full.
    connect(m_tabelle, &QTreeWidget::itemExpanded, this, &frmVariantenvergleich::SpaltenAnpassen);
    // Choosing a child code row selects its parent territory; the row's number comes from column
    // 0.
    connect(m_tabelle, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (m_fuellen || !item)
            return;
        while (item->parent())
            item = item->parent();
        GebietWaehlen(item->data(0, kNrRolle).toInt());
    });

    // The frame is set to 600×400 so the overview fits the map before the views have a size;
    // SeiteZeichnen later sets it to each view's real size.
    resize(1200, 850);
    m_ansicht.RahmenSetzen(0, 0, 600, 400);
    m_ansicht.Uebersicht();
    // A listener that outlives the window (its document was replaced before
    // it could sign off) does nothing.
    m_hoerer = m_dok->BeiAenderung([fenster = QPointer<frmVariantenvergleich>(this)](const Aenderung& was) {
        if (fenster && !fenster->m_dokWeg)
            fenster->Geaendert(was);
    });
    // Another document (even a new one where the old one was): the window
    // compared the plans of the one before.
    m_f.BeiDokumentwechsel(this, [this] {
        // m_dokWeg also stops the destructor from signing off a document that is no longer there.
        m_dokWeg = true;
        close();
    });

    // The current variant before, the one after it (or before it) after;
    // with one variant the plan as last saved, when there is a file.
    const clsVarianten& v = m_dok->Varianten();
    // E.g. current 2 of 3 compares with 3; current 3 of 3 with 2; with a single variant the next
    // is 0, so the saved file is used if it exists, else the current plan on both sides.
    const int aktuell = v.Aktuelle();
    int nachher = aktuell < v.Anzahl() ? aktuell + 1 : aktuell - 1;
    if (nachher < 1)
        nachher = QFileInfo::exists(m_dok->Filename()) ? kGespeichert : aktuell;
    PlaeneWaehlen(aktuell, nachher);
}

// Signs the listener off only if the document is still among the application's documents, checked
// by pointer.
frmVariantenvergleich::~frmVariantenvergleich()
{
    // The document may be gone already (closed or replaced): then so is the listener.
    if (m_dokWeg || !m_hoerer)
        return;
    const clsDokumente& dokumente = m_f.Anw.Dokumente();
    for (int i = 1; i <= dokumente.Count(); ++i) {
        if (dokumente.Item(i) == m_dok)
            m_dok->AenderungAbmelden(m_hoerer);
    }
}

const clsDokument* frmVariantenvergleich::Planquelle(int seite) const
{
    return m_seiten[seite].Dok;
}

Planbezug frmVariantenvergleich::Plan(int seite) const
{
    // A side that was never built gives an empty reference, which Berechnen rejects through
    // Gueltig.
    const clsDokument* d = m_seiten[seite].Dok;
    return d ? AktuellerPlan(*d) : Planbezug{};
}

// Builds the side in a local Seite and stores it only on success, so any failure leaves the shown
// side as it was. The current variant uses the live document; another variant is a copy read from
// the document's text and switched to that variant; the saved state or a file is loaded into a
// copy, which must have the same number of countries as the live document.
bool frmVariantenvergleich::SeiteAufbauen(int seite, int quelle)
{
    Seite neu;
    Meldungen& meldung = m_f.Anw.Meldung();
    const clsVarianten& v = m_dok->Varianten();
    if (quelle == v.Aktuelle()) {
        neu.Dok = m_dok;
        neu.Name = v.Name(quelle);
    } else if (quelle >= 1 && quelle <= v.Anzahl()) {
        // A copy of the document whose current plan is that variant.
        neu.Kopie = std::make_unique<clsDokument>(m_dok->App());
        if (!DokumentTextLesen(*neu.Kopie, DokumentText(*m_dok), meldung) || !neu.Kopie->VarianteWechseln(quelle))
            return false;
        neu.Name = v.Name(quelle);
    } else if (quelle == kGespeichert || quelle == kDatei || quelle == kAndereDatei) {
        QString datei = m_dok->Filename();
        // A new file choice is stored as kDatei, so the box shows the file and offers another
        // choice next.
        if (quelle == kAndereDatei)
            quelle = kDatei;
        if (quelle == kDatei) {
            // Without a file dialog no file can be chosen.
            if (!m_f.Dialoge.Datei)
                return false;
            datei = m_f.Dialoge.Datei(tr("Plan zum Vergleich öffnen"), QFileInfo(m_dok->Filename()).absolutePath(),
                                      tr("Mapora-Dokumente (*.vkr)|*.vkr|Alle Dateien (*.*)|*.*"), false);
            if (datei.isEmpty())
                return false;
        } else if (!QFileInfo::exists(datei)) {
            meldung.Zeigen(tr("Das Dokument wurde noch nicht gespeichert."), windowTitle());
            return false;
        }
        neu.Kopie = std::make_unique<clsDokument>(m_dok->App());
        if (!DokumentLaden(*neu.Kopie, datei, meldung))
            return false;
        if (neu.Kopie->Laenderzahl() != m_dok->Laenderzahl()) {
            meldung.Dateifehler(
                tr("Die Datei „%1“ gehört zu einer anderen Grundkarte.").arg(QFileInfo(datei).fileName()));
            return false;
        }
        // The file name is kept so QuellenFuellen can show it.
        if (quelle == kDatei)
            m_datei = datei;
        neu.Name = quelle == kGespeichert ? tr("zuletzt gespeichert") : QFileInfo(datei).fileName();
    } else {
        return false;
    }
    // Dok points into the copy the side owns; moving the unique_ptr keeps the object's address, so
    // the pointer stays valid after the move.
    if (neu.Kopie)
        neu.Dok = neu.Kopie.get();
    m_seiten[seite] = std::move(neu);
    m_quelle[seite] = quelle;
    return true;
}

// Rebuilds only a side whose source changed or that was never built; if side 0 fails, side 1 is
// left alone. It always refills the plan boxes and recalculates in full, and returns whether the
// requested pair was set.
bool frmVariantenvergleich::PlaeneWaehlen(int vorher, int nachher)
{
    const int alt[2] = {m_quelle[0], m_quelle[1]};
    bool ok = true;
    if (vorher != m_quelle[0] || !m_seiten[0].Dok)
        ok = SeiteAufbauen(0, vorher);
    if (ok && (nachher != m_quelle[1] || !m_seiten[1].Dok))
        ok = SeiteAufbauen(1, nachher);
    // A source of 0 means that side never had a plan, as at the start or after Geaendert reset it;
    // then both sides fall back to the current plan.
    if (!ok && (alt[0] == 0 || alt[1] == 0)) {
        // Nothing to fall back to: the current plan on both sides.
        SeiteAufbauen(0, m_dok->Varianten().Aktuelle());
        SeiteAufbauen(1, m_dok->Varianten().Aktuelle());
    }
    QuellenFuellen();
    Berechnen(true);
    return ok;
}

// Both boxes list the variants, with the current one marked; the saved state and file entries
// appear only in the after box, and "another file" only once a file is shown.
void frmVariantenvergleich::QuellenFuellen()
{
    m_fuellen = true;
    const clsVarianten& v = m_dok->Varianten();
    for (int s = 0; s < 2; ++s) {
        QComboBox* c = s == 0 ? m_cboVorher : m_cboNachher;
        c->clear();
        for (int nr = 1; nr <= v.Anzahl(); ++nr)
            c->addItem(nr == v.Aktuelle() ? tr("%1 (aktuell)").arg(v.Name(nr)) : v.Name(nr), nr);
        if (s == 1) {
            if (QFileInfo::exists(m_dok->Filename()))
                c->addItem(tr("Zuletzt gespeicherter Stand"), kGespeichert);
            if (m_quelle[1] == kDatei) {
                c->addItem(tr("Datei: %1").arg(QFileInfo(m_datei).fileName()), kDatei);
                c->addItem(tr("Anderer Plan aus Datei..."), kAndereDatei);
            } else {
                c->addItem(tr("Plan aus Datei..."), kDatei);
            }
        }
        // A source not in the box (findData gives −1) selects the first entry.
        c->setCurrentIndex(std::max(0, c->findData(m_quelle[s])));
    }
    m_fuellen = false;
}

// Does nothing unless both sides have a plan. vollstaendig picks a full calculation, otherwise the
// result is brought up to date by Nachfuehren, falling back to a full one when none exists yet.
void frmVariantenvergleich::Berechnen(bool vollstaendig)
{
    const Planbezug a = Plan(0);
    const Planbezug b = Plan(1);
    if (!a.Gueltig() || !b.Gueltig())
        return;
    if (vollstaendig || m_rechner.VollstaendigBerechnet() == 0)
        m_rechner.Berechnen(*m_dok, a, b);
    else
        m_rechner.Nachfuehren(a, b);
    const Variantenvergleich& v = m_rechner.Ergebnis();
    // The level switch when the plans have levels.
    m_fuellen = true;
    m_cboEbene->clear();
    for (const Ebenenvergleich& e : v.Ebenen)
        m_cboEbene->addItem(e.Name);
    // Keeps the chosen level if it still exists, e.g. level 2 becomes 0 when only one level
    // remains.
    m_ebene = std::clamp(m_ebene, 0, static_cast<int>(v.Ebenen.size()) - 1);
    m_cboEbene->setCurrentIndex(m_ebene);
    m_fuellen = false;
    // With a single level the level choice is hidden.
    m_cboEbene->setVisible(v.Ebenen.size() > 1);
    m_lblEbene->setVisible(v.Ebenen.size() > 1);
    TabelleFuellen(!vollstaendig);
    MarkenSetzen();
    KnoepfeAktualisieren();
    // After an incremental update only the marks are redrawn here; Geaendert redraws the
    // live-document maps itself.
    if (vollstaendig)
        AlleNeuzeichnen();
    else
        for (Vergleichsbild* b : m_bilder)
            b->MarkenVeraltet();
}

void frmVariantenvergleich::EbeneWaehlen(int index)
{
    // Ignores fills by code and indices outside the result's levels.
    if (m_fuellen || index < 0 || index >= static_cast<int>(Ergebnis().Ebenen.size()))
        return;
    m_ebene = index;
    // The selection is dropped because numbers name units of a different level.
    m_gewaehlt = 0;
    m_cboEbene->setCurrentIndex(index);
    TabelleFuellen();
    MarkenSetzen();
    AlleNeuzeichnen();
}

void frmVariantenvergleich::ZeileSchreiben(QTreeWidgetItem* item, const Ebenenvergleich& e, const Vergleichszeile& z)
{
    const clsGrundkarte& karte = m_dok->App().Grundkarte();
    // The name suffix follows this priority: renamed first, then new in the after plan, then
    // dropped from it.
    QString name = z.Nr == 0 ? EinheitName(e, 0) : z.Name;
    if (!z.NameVorher.isEmpty() && z.NameVorher != z.Name)
        name = tr("%1 (vorher %2)").arg(name, z.NameVorher);
    else if (!z.InA)
        name = tr("%1 (neu)").arg(name);
    else if (!z.InB)
        name = tr("%1 (entfällt)").arg(name);
    item->setText(0, name);
    item->setData(0, kNrRolle, z.Nr);
    item->setData(0, kSortierRolle, z.Nr);
    QPixmap farbe(12, 12);
    // The colour is held as 0xBBGGRR: the low byte is red, so 0x0000FF gives pure red.
    farbe.fill(QColor(static_cast<int>(z.Farbe & 0xFF), static_cast<int>((z.Farbe >> 8) & 0xFF),
                      static_cast<int>((z.Farbe >> 16) & 0xFF)));
    item->setIcon(0, farbe);
    for (int i = 0; i < kVergleichsmassZahl; ++i) {
        const Vergleichsmass& m = kVergleichsmasse[i];
        const double d = z.Differenz(m.Spalte);
        item->setText(i + 1,
                      tr("%1 → %2 (%3)")
                          .arg(VergleichZahl(z.Vorher.Mass(m.Spalte), m.Stellen),
                               VergleichZahl(z.Nachher.Mass(m.Spalte), m.Stellen), VergleichDifferenz(d, m.Stellen)));
        // Each measure column sorts by its difference, not by its text.
        item->setData(i + 1, kSortierRolle, d);
        item->setTextAlignment(i + 1, Qt::AlignRight | Qt::AlignVCenter);
    }
    // The tolerance band is only shown for level-1 territories, not for the unassigned row; "–"
    // means the territory took no part in that plan.
    if (e.Ebene == 1 && z.Nr != 0) {
        const auto ja = [this](bool beteiligt, bool drin) {
            return !beteiligt ? tr("–") : drin ? tr("ja") : tr("nein");
        };
        item->setText(kVergleichsmassZahl + 1, tr("%1 → %2").arg(ja(z.BeteiligtVorher, z.InToleranzVorher),
                                                                 ja(z.BeteiligtNachher, z.InToleranzNachher)));
    }
    // The codes gained and lost, one row each.
    qDeleteAll(item->takeChildren());
    const auto codes = [&](const std::vector<PLZWechsel>& liste, bool gewonnen) {
        for (const PLZWechsel& w : liste) {
            auto* kind = new QTreeWidgetItem(item);
            const QString plz = karte.PLZText(w.Land, w.PLZ);
            kind->setText(0, gewonnen ? tr("+ %1 von %2").arg(plz, EinheitName(e, w.Von))
                                      : tr("− %1 an %2").arg(plz, EinheitName(e, w.Nach)));
            // A negative population means none is known, and that cell stays empty; columns 2 to 4
            // match Einwohner, Wertsumme and Anzahl Werte.
            if (w.Einwohner >= 0)
                kind->setText(2, VergleichZahl(static_cast<double>(w.Einwohner), 0));
            kind->setText(3, VergleichZahl(w.Wert, 2));
            kind->setText(4, VergleichZahl(static_cast<double>(w.Anzahl), 0));
            for (int c = 2; c <= 4; ++c)
                kind->setTextAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        }
    };
    codes(e.Gewonnen(z.Nr), true);
    codes(e.Verloren(z.Nr), false);
}

// Takes the incremental path only when the same level shows the same territory numbers in the same
// order as the last snapshot m_gezeigt; otherwise it rebuilds the table, keeping open rows and the
// selection by number.
void frmVariantenvergleich::TabelleFuellen(bool nachgefuehrt)
{
    ++m_aufbauten;
    m_fuellen = true;
    const Ebenenvergleich& e = Ergebnis().Ebenen[static_cast<size_t>(m_ebene)];
    m_tabelle->headerItem()->setText(0, e.Name);
    // After an edit with the same rows, only the rows that changed are written again.
    bool gleicheZeilen = nachgefuehrt && m_gezeigt.Ebene == e.Ebene && m_gezeigt.Zeilen.size() == e.Zeilen.size()
                         && m_tabelle->topLevelItemCount() == static_cast<int>(e.Zeilen.size());
    for (size_t i = 0; gleicheZeilen && i < e.Zeilen.size(); ++i)
        gleicheZeilen = m_gezeigt.Zeilen[i].Nr == e.Zeilen[i].Nr;
    m_tabelle->setUpdatesEnabled(false);
    // Sorting is off while rows are written so they don't move during the loop; it is turned back
    // on at the end.
    m_tabelle->setSortingEnabled(false);
    bool offenGeaendert = false; // an open row got other codes
    if (gleicheZeilen) {
        // Rows are found by number because the sorted table order differs from the order of
        // e.Zeilen.
        std::unordered_map<int, QTreeWidgetItem*> nachNr;
        for (int i = 0; i < m_tabelle->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = m_tabelle->topLevelItem(i);
            nachNr[item->data(0, kNrRolle).toInt()] = item;
        }
        for (size_t i = 0; i < e.Zeilen.size(); ++i) {
            const Vergleichszeile& z = e.Zeilen[i];
            // A row is skipped only if its values and its gained and lost codes all equal the
            // snapshot.
            if (z == m_gezeigt.Zeilen[i] && e.Gewonnen(z.Nr) == m_gezeigt.Gewonnen(z.Nr)
                && e.Verloren(z.Nr) == m_gezeigt.Verloren(z.Nr))
                continue;
            QTreeWidgetItem* item = nachNr[z.Nr];
            ZeileSchreiben(item, e, z);
            offenGeaendert = offenGeaendert || item->isExpanded();
        }
    } else {
        // Keep which rows were open.
        std::vector<int> offen;
        for (int i = 0; i < m_tabelle->topLevelItemCount(); ++i) {
            if (m_tabelle->topLevelItem(i)->isExpanded())
                offen.push_back(m_tabelle->topLevelItem(i)->data(0, kNrRolle).toInt());
        }
        m_tabelle->clear();
        QList<QTreeWidgetItem*> zeilen;
        for (const Vergleichszeile& z : e.Zeilen) {
            auto* item = new Vergleichseintrag;
            ZeileSchreiben(item, e, z);
            zeilen << item;
        }
        m_tabelle->addTopLevelItems(zeilen);
        for (QTreeWidgetItem* item : zeilen) {
            const int nr = item->data(0, kNrRolle).toInt();
            if (std::find(offen.begin(), offen.end(), nr) != offen.end())
                item->setExpanded(true);
            // Selecting by code is ignored by the selection handler, as m_fuellen is still set.
            if (nr == m_gewaehlt && m_gewaehlt != 0)
                m_tabelle->setCurrentItem(item);
        }
        SpaltenAnpassen();
    }
    // Column widths are refitted only if an open row's children changed, since closed children
    // don't affect them.
    if (offenGeaendert)
        SpaltenAnpassen();
    m_gezeigt = e;
    m_tabelle->setSortingEnabled(true);
    m_tabelle->setUpdatesEnabled(true);
    m_fuellen = false;
    // The filter is applied again because rebuilt rows start visible.
    Filtern();

    const Vergleichszusammenfassung& s = Ergebnis().Summe;
    // The measure name is the header of the summary's measure column, or of the first measure
    // column if none matches.
    const QString mass = m_tabelle->headerItem()->text(1 + [&] {
        for (int i = 0; i < kVergleichsmassZahl; ++i) {
            if (kVergleichsmasse[i].Spalte == s.Mass)
                return i;
        }
        return 0;
    }());
    m_summe->setText(tr("%1 PLZ wechseln das Gebiet, mit einem Wert von %2 und %3 Einwohnern. Im Toleranzband "
                        "(±%4 % %5): vorher %6 von %7 Gebieten, nachher %8 von %9.")
                         .arg(s.VerschobenePLZ)
                         .arg(VergleichZahl(s.VerschobenerWert, 2),
                              VergleichZahl(static_cast<double>(s.VerschobeneEinwohner), 0),
                              VergleichZahl(s.Toleranz, 1), mass)
                         .arg(s.InToleranzVorher)
                         .arg(s.BeteiligtVorher)
                         .arg(s.InToleranzNachher)
                         .arg(s.BeteiligtNachher));
}

void frmVariantenvergleich::SpaltenAnpassen()
{
    // resizeColumnToContents also measures expanded child rows, so opening a row widens the
    // columns to its codes.
    for (int c = 0; c < m_tabelle->columnCount(); ++c)
        m_tabelle->resizeColumnToContents(c);
}

void frmVariantenvergleich::Filtern()
{
    // Only territory rows are matched, on their shown name including suffixes such as "(neu)";
    // their child rows hide and show with them.
    const QString text = m_filter->text().trimmed();
    for (int i = 0; i < m_tabelle->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = m_tabelle->topLevelItem(i);
        item->setHidden(!text.isEmpty() && !item->text(0).contains(text, Qt::CaseInsensitive));
    }
}

// Each changed code is coloured with the territory it goes to, or grey when it goes to the
// unassigned unit or to a number without a row.
void frmVariantenvergleich::MarkenSetzen()
{
    const Ebenenvergleich& e = Ergebnis().Ebenen[static_cast<size_t>(m_ebene)];
    const clsGrundkarte& karte = m_dok->App().Grundkarte();
    std::unordered_map<int64_t, uint32_t> farben;
    std::unordered_map<int64_t, uint32_t> auswahl;
    for (const PLZWechsel& w : e.Wechsel) {
        const Vergleichszeile* z = e.Zeile(w.Nach);
        farben[Ausgleichsvorschau::Code(w.Land, w.PLZ)] = z && w.Nach != 0 ? z->Farbe : 0x808080;
    }
    if (m_gewaehlt != 0) {
        // The selected territory's areas in either plan, outlined in black.
        const Planbezug a = Plan(0);
        const Planbezug b = Plan(1);
        // Every area is checked in both plans; on higher levels its territory is mapped to that
        // level's unit, and a plan without levels gives 0.
        for (int i = 1; i <= karte.AnzahlFlaechen(); ++i) {
            const Flaeche& f = karte.Flaechen[static_cast<size_t>(i)];
            const int32_t plz = f.PLZNummer();
            int na = a.Gebiet(f.Landindex, plz);
            int nb = b.Gebiet(f.Landindex, plz);
            if (e.Ebene > 1) {
                na = a.Ebenen ? a.Ebenen->EinheitVonGebiet(na, e.Ebene) : 0;
                nb = b.Ebenen ? b.Ebenen->EinheitVonGebiet(nb, e.Ebene) : 0;
            }
            if (na == m_gewaehlt || nb == m_gewaehlt)
                auswahl[Ausgleichsvorschau::Code(f.Landindex, plz)] = 0x000000;
        }
    }
    m_marken.WechselSetzen(karte, farben);
    m_auswahl.WechselSetzen(karte, auswahl);
}

// Selects a territory from the table or from code; the table selection is synced with m_fuellen
// set so the selection handler does not call back in.
void frmVariantenvergleich::GebietWaehlen(int nr)
{
    m_gewaehlt = nr;
    if (!m_fuellen) {
        for (int i = 0; i < m_tabelle->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = m_tabelle->topLevelItem(i);
            if (item->data(0, kNrRolle).toInt() == nr && m_tabelle->currentItem() != item) {
                m_fuellen = true;
                m_tabelle->setCurrentItem(item);
                m_fuellen = false;
            }
        }
    }
    MarkenSetzen();
    // Only the marks change, so the maps are not redrawn.
    for (Vergleichsbild* b : m_bilder)
        b->MarkenVeraltet();
}

void frmVariantenvergleich::KnoepfeAktualisieren()
{
    const clsVarianten& v = m_dok->Varianten();
    // Enabled only when the after side is a variant other than the current one, the comparison has
    // levels, and it is not a comparison of the current plan with an equal plan.
    m_uebernehmen->setEnabled(m_quelle[1] >= 1 && m_quelle[1] != v.Aktuelle() && !Ergebnis().Ebenen.empty()
                              && !(m_quelle[0] == v.Aktuelle() && Ergebnis().Gleich()));
}

// A full redraw starts from a new image of the view's size, at least 1×1; a pending rectangle is
// drawn only into an image that already has that size, clipped to it.
void frmVariantenvergleich::SeiteZeichnen(int seite, QImage& bild, const QRect& teil)
{
    const QSize g = m_bilder[seite]->size();
    if (teil.isEmpty() || bild.size() != g)
        bild = QtZeichenflaeche::NeuesBild(std::max(g.width(), 1), std::max(g.height(), 1));
    const clsDokument* d = m_seiten[seite].Dok;
    // Without a plan the side stays as a blank image.
    if (!d)
        return;
    // The shared frame follows the view's size and the shown part is kept within limits
    // afterwards.
    if (m_ansicht.x2() != g.width() || m_ansicht.y2() != g.height()) {
        m_ansicht.RahmenSetzen(0, 0, g.width(), g.height());
        m_ansicht.AusschnittBegrenzen();
    }
    Zielgeraet geraet = Bildziel(*d);
    if (!teil.isEmpty() && bild.size() == g)
        geraet.Teilbereich = teil.intersected(bild.rect());
    QtZeichenflaeche z(bild, false);
    Zeichenergebnis ergebnis;
    KarteZeichnen(z, geraet, *d, m_ansicht, 1.0, ergebnis);
}

// The marks use the same scaling as the map so they line up with it; the selection is drawn after
// the change marks, so its outline lies on top.
void frmVariantenvergleich::MarkenZeichnen(int seite, QImage& bild)
{
    const clsDokument* d = m_seiten[seite].Dok;
    if (!d || (m_marken.Leer() && m_auswahl.Leer()))
        return;
    QtZeichenflaeche z(bild, false);
    const Zielgeraet geraet = Bildziel(*d);
    const Skalierung s = Skalieren(geraet, *d, m_ansicht, 1.0);
    const QRect clip = bild.rect();
    z.SetzeClipping(clip);
    m_marken.Zeichnen(z, s, clip);
    m_auswahl.Zeichnen(z, s, clip);
}

void frmVariantenvergleich::AlleNeuzeichnen()
{
    for (Vergleichsbild* b : m_bilder)
        b->Veraltet();
}

// Both maps are redrawn only if the view reports that it really moved, which it may not do at its
// limits.
void frmVariantenvergleich::Verschieben(double dx, double dy)
{
    if (m_ansicht.Verschieben(dx, dy, 1.0))
        AlleNeuzeichnen();
}

void frmVariantenvergleich::Zoomen(double px, double py, double faktor)
{
    if (m_ansicht.Zoomen(px, py, faktor))
        AlleNeuzeichnen();
}

void frmVariantenvergleich::Geaendert(const Aenderung& was)
{
    // Variant changes clear the variant sides and set their sources to 0, so PlaeneWaehlen
    // rebuilds them and can fall back; an after side from a file keeps its source and is not
    // rebuilt. E.g. if the before variant 3 is removed and two remain, the before side becomes the
    // current variant.
    if (was.Alles || was.Art == Aenderungsart::Varianten || was.Art == Aenderungsart::Alles) {
        // Variants switched, renamed, added or removed, or an undo: the
        // variant sides again by number (a variant that is gone falls back
        // to the current one); a file's plan stays as it was read.
        const clsVarianten& v = m_dok->Varianten();
        const auto gueltig = [&v](int q) { return q >= 1 && q <= v.Anzahl() ? q : v.Aktuelle(); };
        const int vorher = gueltig(m_quelle[0]);
        const int nachher = m_quelle[1] < 1 ? m_quelle[1] : gueltig(m_quelle[1]);
        m_seiten[0] = Seite{};
        m_quelle[0] = 0;
        if (nachher >= 1) {
            m_seiten[1] = Seite{};
            m_quelle[1] = 0;
        }
        PlaeneWaehlen(vorher, nachher);
        return;
    }
    // Territory edits recalculate incrementally and redraw only the sides showing the live
    // document, since copies don't change; data and flag changes recalculate fully; other kinds
    // are ignored.
    switch (was.Art) {
    case Aenderungsart::Gebietszuordnung:
    case Aenderungsart::Gebiet:
    case Aenderungsart::Ebenen: {
        Berechnen(false);
        // The sides drawn from the live document: only what the edit changed
        // when that is known, else their whole map.
        std::optional<QRect> teil;
        if (was.Art == Aenderungsart::Gebietszuordnung)
            teil = Zeichenbereich(*m_dok, m_ansicht, 1.0, Zuordnungsaenderung{was.Gebiete, was.Karte, false});
        for (int s = 0; s < 2; ++s) {
            if (m_seiten[s].Dok != m_dok)
                continue;
            if (teil)
                m_bilder[s]->TeilVeraltet(*teil);
            else
                m_bilder[s]->Veraltet();
        }
        break;
    }
    case Aenderungsart::Daten:
    case Aenderungsart::Fahne:
        Berechnen(true);
        break;
    default:
        break;
    }
}

void frmVariantenvergleich::Uebernehmen()
{
    // Only a variant other than the current one can be taken over.
    const int nr = m_quelle[1];
    if (nr < 1 || nr == m_dok->Varianten().Aktuelle())
        return;
    // The main window is refreshed only when the document took the plan over.
    if (m_dok->VarianteUebernehmen(nr)) {
        m_f.Neuzeichnen();
        m_f.MenuesAktualisieren();
    }
}

// Does nothing without a file dialog or when the user cancels it.
void frmVariantenvergleich::BerichtSpeichern()
{
    if (!m_f.Dialoge.Datei)
        return;
    const QString datei = m_f.Dialoge.Datei(tr("Bericht der Neuordnung speichern"),
                                            QFileInfo(m_dok->Filename()).absolutePath(),
                                            tr("PDF-Datei (*.pdf)|*.pdf|CSV-Datei (*.csv)|*.csv"), true);
    if (!datei.isEmpty())
        BerichtSchreiben(datei);
}

// The file type follows the extension, in any case: CSV goes to the table export with an error
// message on failure, PDF to the report writer, which is given the message object; any other
// extension is refused.
bool frmVariantenvergleich::BerichtSchreiben(const QString& datei)
{
    if (datei.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)) {
        if (ExportVergleich(*m_dok, Ergebnis(), datei))
            return true;
        m_f.Anw.Meldung().Dateifehler(tr("Die Datei „%1“ konnte nicht geschrieben werden.").arg(datei));
        return false;
    }
    if (!datei.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        m_f.Anw.Meldung().Dateifehler(tr("Der Bericht wird als PDF-Datei (.pdf) oder CSV-Datei (.csv) gespeichert."));
        return false;
    }
    return VergleichsberichtPdfSchreiben(*m_dok, Plan(0), Plan(1), m_seiten[0].Name, m_seiten[1].Name, Ergebnis(),
                                         datei, m_f.Anw.Meldung());
}

// Returns null without an active document or without its first map. A visible comparison window
// among the main window's direct children is brought to the front instead of opening a second one;
// a new window deletes itself when closed.
frmVariantenvergleich* VariantenvergleichZeigen(Hauptfenster& f)
{
    if (!f.Anw.ActiveDokument() || !f.Anw.ActiveDokument()->Karten().Item(1))
        return nullptr;
    for (auto* d : f.Widget()->findChildren<frmVariantenvergleich*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (d->isVisible()) {
            d->raise();
            d->activateWindow();
            return d;
        }
    }
    auto* dialog = new frmVariantenvergleich(f);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    return dialog;
}
