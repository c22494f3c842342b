/*
 * Evens out territories by one or two measures, or cuts chosen countries or territories into a
 * number of new ones. It is a non-modal dialog whose choices are saved with the document's
 * balancing settings. Berechnen runs the computation on a worker thread behind an
 * application-modal progress window, then shows the result as a before/after table and as a map
 * overlay drawn through the window's preview hook. Übernehmen applies the preview as one undoable
 * edit. A document-change listener throws away a preview that no longer matches the territories;
 * m_eigen keeps the dialog's own writes from triggering it. Beenden undoes every hook when the
 * dialog closes.
 */
#include "ui/frmGebieteAusgleichen.h"
#include "core/Sprache.h"
#include "ui/Statusfenster.h"

#include "application/clsApp.h"
#include "core/Meldungen.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "document/clsView.h"
#include "flags/clsFahnen.h"
#include "map/Grundkarte.h"
#include "map/clsKartenDef.h"
#include "render/Ausgleichsvorschau.h"
#include "render/KartenZeichnen.h"
#include "render/Skalierung.h"
#include "render/Zeichenbereich.h"
#include "territories/Ebenen.h"
#include "territories/Ebenenausgleich.h"
#include "territories/Flaechengraph.h"
#include "territories/Gebietsbilanz.h"
#include "territories/clsGebiete.h"
#include "ui/Hauptfenster.h"
#include "ui/Hilfe.h"
#include "ui/Reglername.h"
#include "ui/frmGebieteBearbeiten.h"
#include "ui/frmGebietsbilanz.h"

#include <QAction>
#include <QButtonGroup>
#include <QColor>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPixmap>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSlider>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

QString Zahl(double wert)
{
    // Shows one decimal only for non-whole values below 100 in magnitude: 12.34 → "12.3", 12.0 →
    // "12", 250.7 → "251".
    return Gebietsschema().toString(wert, 'f', std::abs(wert) < 100 && wert != std::round(wert) ? 1 : 0);
}

QString Prozent(double wert)
{
    // Only positive values get a sign: 3.4 → "+3.4 %", −2 → "-2.0 %", 0 → "0.0 %".
    return (wert > 0 ? QStringLiteral("+") : QString()) + Gebietsschema().toString(wert, 'f', 1) + QStringLiteral(" %");
}

int64_t Code(const FestePLZ& p)
{
    return Ausgleichsvorschau::Code(p.Land, p.PLZ);
}

// Column indices of the preview table; kVorschauspalten is the column count.
enum Vorschauspalte { kNr, kName, kVorher, kNachher, kAbweichung, kPLZ, kVorschauspalten };

} // namespace

// The dialog's map tool toggles the fixed state of the clicked area's postal code.
frmGebieteAusgleichen::frmGebieteAusgleichen(Hauptfenster& fenster, Art art)
    : QDialog(fenster.Widget())
    , m_fenster(fenster)
    , m_art(art)
    , m_werkzeug(fenster, [this](const Flaeche& fl) { FestUmschalten(fl.Landindex, fl.PLZNummer()); })
    , m_vorschau(std::make_unique<Ausgleichsvorschau>())
    , m_graph(std::make_unique<clsFlaechengraph>())
{
    setWindowTitle(art == Art::Ausgleichen ? tr("Gebiete ausgleichen") : tr("Gebiete neu aufteilen"));
    setModal(false);
    Aufbauen();

    m_dok = Dok();
    if (m_dok) {
        // Reactions to changes are deferred to the event loop, so the comparison in
        // DokumentGeaendert sees the finished edit. Changes made while m_eigen is above zero, or
        // after Beenden, are ignored.
        m_hoerer = m_dok->BeiAenderung([this](const Aenderung&) {
            if (m_eigen == 0 && !m_beendet)
                QTimer::singleShot(0, this, [this] { DokumentGeaendert(); });
        });
    }
    // The preview and the pins are drawn over the territory borders.
    Ausgleichsvorschau* vorschau = m_vorschau.get();
    // The hook captures the raw preview pointer; Beenden and the destructor reset the hook before
    // that object goes away.
    m_fenster.Zeichenhaken().Vorschau = [vorschau](Zeichenflaeche& z, const Skalierung& s, const QRect& clip,
                                                   const clsDokument&, const clsKarte&,
                                                   double) { vorschau->Zeichnen(z, s, clip); };
    // Another document ends the dialog: its preview belongs to the old one.
    m_fenster.BeiDokumentwechsel(this, [this] { close(); });
    // The selection of the balance table is the choice of territories.
    if (auto* bilanz = m_fenster.Widget()->findChild<frmGebietsbilanz*>())
        connect(bilanz->Tabelle()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this] { AuswahlZeigen(); });
    // Laden fills the controls from the saved settings. StandMerken then takes the snapshot
    // against which later document changes are compared.
    Laden();
    StandMerken();
    // The pins of the codes fixed before.
    std::vector<int64_t> fest;
    for (const FestePLZ& p : m_fest)
        fest.push_back(Code(p));
    KarteAuffrischen(fest);
}

frmGebieteAusgleichen::~frmGebieteAusgleichen()
{
    // Closed dialogs have ended themselves; otherwise the main window is
    // going away, and only what points here must go.
    if (!m_beendet) {
        // Same unhooking as Beenden, without repainting: the window may already be tearing down.
        m_beendet = true;
        if (m_dok && m_hoerer >= 0)
            m_dok->AenderungAbmelden(m_hoerer);
        m_fenster.WerkzeugAbmelden(m_werkzeug);
        m_fenster.Zeichenhaken().Vorschau = nullptr;
    }
}

clsDokument* frmGebieteAusgleichen::Dok() const
{
    return m_fenster.Anw.ActiveDokument();
}

// ---------------------------------------------------------------- building

void frmGebieteAusgleichen::Aufbauen()
{
    const bool aufteilen = m_art == Art::Aufteilen;
    auto* haupt = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    haupt->addLayout(links, 0);

    // The measure.
    auto* massBox = new QGroupBox(tr("Kennzahl"), this);
    auto* mass = new QGridLayout(massBox);
    cboKriterium = Benannt(new QComboBox(massBox), "cboKriterium");
    cboKriterium2 = Benannt(new QComboBox(massBox), "cboKriterium2");
    // Only columns accepted by IstAusgleichsmass become measures; each item's data is the balance
    // column index that Einstellungen saves.
    for (int s = 0; s < kBilanzspalten; ++s) {
        if (!IstAusgleichsmass(s))
            continue;
        cboKriterium->addItem(BilanzUeberschrift(s), s);
        cboKriterium2->addItem(BilanzUeberschrift(s), s);
    }
    mass->addWidget(new QLabel(tr("Ausgleichen nach:"), massBox), 0, 0);
    mass->addWidget(cboKriterium, 0, 1, 1, 2);
    chkKriterium2 = Benannt(new QCheckBox(tr("dazu:"), massBox), "chkKriterium2");
    mass->addWidget(chkKriterium2, 1, 0);
    mass->addWidget(cboKriterium2, 1, 1);
    spnGewicht2 = Benannt(new QSpinBox(massBox), "spnGewicht2");
    // The second measure's share is 1–99 %, with 30 % by default; 0 is not selectable and means
    // "no second measure" only in the saved settings.
    spnGewicht2->setRange(1, 99);
    spnGewicht2->setSuffix(tr(" % Anteil"));
    spnGewicht2->setValue(30);
    mass->addWidget(spnGewicht2, 1, 2);
    mass->addWidget(new QLabel(tr("Toleranz:"), massBox), 2, 0);
    spnToleranz = Benannt(new QDoubleSpinBox(massBox), "spnToleranz");
    // The tolerance runs from 0.5 to 50 % in half-percent steps.
    spnToleranz->setRange(0.5, 50);
    spnToleranz->setDecimals(1);
    spnToleranz->setSingleStep(0.5);
    spnToleranz->setPrefix(QStringLiteral("± "));
    spnToleranz->setSuffix(QStringLiteral(" %"));
    spnToleranz->setToolTip(tr("Erlaubte Abweichung vom Mittel der beteiligten Gebiete"));
    mass->addWidget(spnToleranz, 2, 1);
    // What has no data for the measure: said before computing, left out
    // unless ticked.
    lblOhneKennzahlen = Benannt(new QLabel(massBox), "lblOhneKennzahlen");
    lblOhneKennzahlen->setWordWrap(true);
    lblOhneKennzahlen->setVisible(false);
    mass->addWidget(lblOhneKennzahlen, 3, 0, 1, 3);
    chkOhneKennzahlen = Benannt(new QCheckBox(tr("Länder und Gebiete ohne Kennzahlen einbeziehen"), massBox),
                                "chkOhneKennzahlen");
    chkOhneKennzahlen->setToolTip(tr("Ohne Haken bleiben sie, wie sie sind, und zählen nicht zum Mittel"));
    chkOhneKennzahlen->setVisible(false);
    mass->addWidget(chkOhneKennzahlen, 4, 0, 1, 3);
    mass->setColumnStretch(1, 1);
    links->addWidget(massBox);

    // Which territories.
    auto* gebietBox = new QGroupBox(aufteilen ? tr("Neue Gebiete") : tr("Beteiligte Gebiete"), this);
    auto* gebiet = new QGridLayout(gebietBox);
    auto* wahl = new QButtonGroup(this);
    int zeile = 0;
    if (aufteilen) {
        gebiet->addWidget(new QLabel(tr("Anzahl:"), gebietBox), zeile, 0);
        spnAnzahl = Benannt(new QSpinBox(gebietBox), "spnAnzahl");
        // At least two new territories; 10 by default.
        spnAnzahl->setRange(2, 999);
        spnAnzahl->setValue(10);
        gebiet->addWidget(spnAnzahl, zeile++, 1);
        chkFahnen = Benannt(new QCheckBox(tr("ein Gebiet um jede Fahne"), gebietBox), "chkFahnen");
        chkFahnen->setToolTip(tr("Die PLZ jeder Fahne wird die Mitte eines neuen Gebiets"));
        gebiet->addWidget(chkFahnen, zeile++, 0, 1, 2);
        optLaender = Benannt(new QRadioButton(tr("in den Ländern:"), gebietBox), "optLaender");
        wahl->addButton(optLaender);
        gebiet->addWidget(optLaender, zeile++, 0, 1, 2);
        lstLaender = Benannt(new QListWidget(gebietBox), "lstLaender");
        const clsKartenDef& laender = m_fenster.Anw.KartenDef();
        for (int k = 1; k <= laender.Count(); ++k) {
            auto* e = new QListWidgetItem(
                laender.BezeichnungKurz(k) + QStringLiteral(" - ") + laender.BezeichnungLang(k), lstLaender);
            e->setFlags(e->flags() | Qt::ItemIsUserCheckable);
            // Only the program's default country starts ticked; the item data is the country index
            // used by Aufteilungsauswahl.
            e->setCheckState(k == m_fenster.Anw.LandDefault() ? Qt::Checked : Qt::Unchecked);
            e->setData(Qt::UserRole, k);
        }
        // Every country in view (up to four rows), each row whole.
        const int hoehe = std::max(lstLaender->sizeHintForRow(0), lstLaender->fontMetrics().height() + 6);
        // The list shows 1 to 4 whole rows, e.g. 7 countries → 4 rows and 1 country → 1 row, plus
        // the frame on both sides.
        lstLaender->setFixedHeight(hoehe * std::clamp(laender.Count(), 1, 4) + 2 * lstLaender->frameWidth() + 2);
        gebiet->addWidget(lstLaender, zeile++, 0, 1, 2);
        optAuswahl = Benannt(new QRadioButton(tr("in den gewählten Gebieten"), gebietBox), "optAuswahl");
    } else {
        optAlle = Benannt(new QRadioButton(tr("alle Gebiete"), gebietBox), "optAlle");
        wahl->addButton(optAlle);
        gebiet->addWidget(optAlle, zeile++, 0, 1, 2);
        optAuswahl = Benannt(new QRadioButton(tr("nur die gewählten Gebiete"), gebietBox), "optAuswahl");
    }
    wahl->addButton(optAuswahl);
    gebiet->addWidget(optAuswahl, zeile++, 0, 1, 2);
    lblAuswahl = Benannt(new QLabel(gebietBox), "lblAuswahl");
    lblAuswahl->setWordWrap(true);
    lblAuswahl->setIndent(22);
    gebiet->addWidget(lblAuswahl, zeile++, 0, 1, 2);
    (optAlle ? optAlle : optLaender)->setChecked(true);
    chkLaendergrenzen = Benannt(new QCheckBox(tr("über Ländergrenzen hinweg"), gebietBox), "chkLaendergrenzen");
    chkLaendergrenzen->setToolTip(tr("Ohne Haken wird kein Gebiet über eine Landesgrenze gebildet oder erweitert"));
    gebiet->addWidget(chkLaendergrenzen, zeile++, 0, 1, 2);
    // With levels above the territories: evened out among siblings only.
    const clsDokument* dok = Dok();
    if (!aufteilen && dok && !dok->Ebenen().Leer()) {
        auto* lblEbene = new QLabel(tr("innerhalb jeder Einheit von:"), gebietBox);
        cboEbene = Benannt(new QComboBox(gebietBox), "cboEbene");
        lblEbene->setBuddy(cboEbene);
        cboEbene->addItem(tr("(alle gemeinsam)"), 0);
        // Item data 0 means all territories together; levels 2..Anzahl+1 follow with their names.
        // Berechnen picks the per-unit variant for any value from 2 up.
        for (int ebene = 2; ebene <= dok->Ebenen().Anzahl() + 1; ++ebene)
            cboEbene->addItem(dok->Ebenen().EbeneVon(ebene)->Name, ebene);
        cboEbene->setToolTip(tr("PLZ wechseln nur zwischen Gebieten derselben Einheit; kein Gebiet wechselt seine "
                                "Einheit"));
        gebiet->addWidget(lblEbene, zeile, 0);
        gebiet->addWidget(cboEbene, zeile++, 1);
    }
    links->addWidget(gebietBox);

    // What must not move.
    auto* festBox = new QGroupBox(tr("Was sich nicht bewegen darf"), this);
    auto* fest = new QGridLayout(festBox);
    auto* festHinweis = new QLabel(tr("Feste PLZ (ein Klick auf die Karte setzt eine PLZ fest oder gibt sie frei):"),
                                   festBox);
    festHinweis->setWordWrap(true);
    fest->addWidget(festHinweis, 0, 0, 1, 3);
    lstFest = Benannt(new QListWidget(festBox), "lstFest");
    lstFest->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstFest->setMaximumHeight(90);
    fest->addWidget(lstFest, 1, 0, 1, 3);
    txtFest = Benannt(new QLineEdit(festBox), "txtFest");
    txtFest->setPlaceholderText(tr("PLZ, z. B. D-10115"));
    fest->addWidget(txtFest, 2, 0);
    cmdFestHinzu = Benannt(new QPushButton(tr("Hinzufügen"), festBox), "cmdFestHinzu");
    fest->addWidget(cmdFestHinzu, 2, 1);
    cmdFestEntfernen = Benannt(new QPushButton(tr("Entfernen"), festBox), "cmdFestEntfernen");
    fest->addWidget(cmdFestEntfernen, 2, 2);
    // A new cut gives every chosen code a territory: fixed codes do not apply.
    for (QWidget* w : std::initializer_list<QWidget*>{festHinweis, lstFest, txtFest, cmdFestHinzu, cmdFestEntfernen})
        w->setVisible(!aufteilen);
    fest->addWidget(new QLabel(tr("Gesperrte Gebiete (bleiben, wie sie sind):"), festBox), 3, 0, 1, 3);
    lstGesperrt = Benannt(new QListWidget(festBox), "lstGesperrt");
    lstGesperrt->setMaximumHeight(110);
    fest->addWidget(lstGesperrt, 4, 0, 1, 3);
    fest->setColumnStretch(0, 1);
    links->addWidget(festBox);

    // The shape.
    auto* formBox = new QGroupBox(tr("Form"), this);
    auto* form = new QGridLayout(formBox);
    sldKompakt = Benannt(new QSlider(Qt::Horizontal, formBox), "sldKompakt");
    sldKompakt->setRange(0, 100);
    sldKompakt->setTickInterval(25);
    sldKompakt->setTickPosition(QSlider::TicksBelow);
    form->addWidget(sldKompakt, 0, 0, 1, 2);
    form->addWidget(new QLabel(tr("wenige Änderungen"), formBox), 1, 0, Qt::AlignLeft);
    form->addWidget(new QLabel(tr("kompakte Gebiete"), formBox), 1, 1, Qt::AlignRight);
    links->addWidget(formBox);
    links->addStretch(1);

    // The preview.
    auto* rechts = new QVBoxLayout;
    haupt->addLayout(rechts, 1);
    auto* knoepfe = new QHBoxLayout;
    cmdBerechnen = Benannt(new QPushButton(tr("Berechnen"), this), "cmdBerechnen");
    cmdUebernehmen = Benannt(new QPushButton(tr("Übernehmen"), this), "cmdUebernehmen");
    cmdUebernehmen->setToolTip(tr("Die Vorschau als ein Schritt übernehmen (rückgängig zu machen)"));
    cmdVerwerfen = Benannt(new QPushButton(tr("Verwerfen"), this), "cmdVerwerfen");
    cmdVerwerfen->setToolTip(tr("Die Vorschau verwerfen; das Dokument bleibt, wie es ist"));
    // The window's Edit menu is locked while the dialog is open: its undo is here.
    cmdRueckgaengig = Benannt(new QPushButton(tr("Rückgängig"), this), "cmdRueckgaengig");
    cmdRueckgaengig->setShortcut(QKeySequence::Undo);
    knoepfe->addWidget(cmdBerechnen);
    knoepfe->addWidget(cmdUebernehmen);
    knoepfe->addWidget(cmdVerwerfen);
    knoepfe->addStretch(1);
    knoepfe->addWidget(cmdRueckgaengig);
    rechts->addLayout(knoepfe);
    auto* vorschauBox = new QGroupBox(tr("Vorschau: vorher → nachher"), this);
    auto* vorschau = new QVBoxLayout(vorschauBox);
    tblVorschau = Benannt(new QTableWidget(0, kVorschauspalten, vorschauBox), "tblVorschau");
    tblVorschau->setHorizontalHeaderLabels(
        {tr("Nr."), tr("Gebiet"), tr("Vorher"), tr("Nachher"), tr("Abweichung"), tr("PLZ")});
    tblVorschau->verticalHeader()->hide();
    tblVorschau->verticalHeader()->setDefaultSectionSize(tblVorschau->fontMetrics().height() + 6);
    tblVorschau->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblVorschau->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblVorschau->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tblVorschau->horizontalHeader()->setSectionResizeMode(kName, QHeaderView::Stretch);
    tblVorschau->setMinimumWidth(500);
    vorschau->addWidget(tblVorschau, 1);
    lblZusammenfassung = Benannt(new QLabel(vorschauBox), "lblZusammenfassung");
    lblZusammenfassung->setWordWrap(true);
    lblZusammenfassung->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblZusammenfassung->setMinimumHeight(3 * lblZusammenfassung->fontMetrics().lineSpacing());
    lblZusammenfassung->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    vorschau->addWidget(lblZusammenfassung);
    rechts->addWidget(vorschauBox, 1);
    auto* unten = new QHBoxLayout;
    cmdHilfe = Benannt(new QPushButton(tr("Hilfe"), this), "cmdHilfe");
    cmdSchliessen = Benannt(new QPushButton(tr("Schließen"), this), "cmdSchliessen");
    unten->addWidget(cmdHilfe);
    unten->addStretch(1);
    unten->addWidget(cmdSchliessen);
    rechts->addLayout(unten);

    // Enter belongs to the postal code field: no button computes or applies by it.
    for (QPushButton* k : findChildren<QPushButton*>())
        k->setAutoDefault(false);

    connect(chkKriterium2, &QCheckBox::toggled, this, [this] {
        SchalterAbgleichen();
        VorpruefungPlanen();
    });
    connect(optAuswahl, &QRadioButton::toggled, this, [this] {
        AuswahlZeigen();
        SchalterAbgleichen();
        VorpruefungPlanen();
    });
    // What lacks data depends on the measures and on who takes part.
    m_vorpruefung = new QTimer(this);
    m_vorpruefung->setSingleShot(true);
    m_vorpruefung->setInterval(0);
    connect(m_vorpruefung, &QTimer::timeout, this, [this] { Vorpruefen(); });
    connect(cboKriterium, &QComboBox::currentIndexChanged, this, [this] { VorpruefungPlanen(); });
    connect(cboKriterium2, &QComboBox::currentIndexChanged, this, [this] { VorpruefungPlanen(); });
    connect(lstGesperrt, &QListWidget::itemChanged, this, [this] { VorpruefungPlanen(); });
    if (lstLaender)
        connect(lstLaender, &QListWidget::itemChanged, this, [this] { VorpruefungPlanen(); });
    connect(cmdRueckgaengig, &QPushButton::clicked, this, [this] { Rueckgaengig(); });
    // The undo button mirrors the window's undo action, so it follows that action's changes.
    if (QAction* zurueck = m_fenster.Befehl(QStringLiteral("Rückgängig")))
        connect(zurueck, &QAction::changed, this, [this] { SchalterAbgleichen(); });
    if (chkFahnen)
        connect(chkFahnen, &QCheckBox::toggled, this, [this] { SchalterAbgleichen(); });
    connect(txtFest, &QLineEdit::textChanged, this, [this] { SchalterAbgleichen(); });
    connect(txtFest, &QLineEdit::returnPressed, this, [this] {
        if (FestHinzufuegen(txtFest->text()))
            txtFest->clear();
    });
    connect(cmdFestHinzu, &QPushButton::clicked, this, [this] {
        if (FestHinzufuegen(txtFest->text()))
            txtFest->clear();
    });
    connect(lstFest, &QListWidget::itemSelectionChanged, this, [this] { SchalterAbgleichen(); });
    // Each selected entry is already fixed, so toggling it removes it. The split reads the code as
    // country × 100000 + postal code.
    connect(cmdFestEntfernen, &QPushButton::clicked, this, [this] {
        for (QListWidgetItem* e : lstFest->selectedItems()) {
            const int64_t code = e->data(Qt::UserRole).toLongLong();
            FestUmschalten(static_cast<int>(code / 100000), static_cast<int32_t>(code % 100000));
        }
    });
    connect(cmdBerechnen, &QPushButton::clicked, this, [this] { Berechnen(); });
    connect(cmdUebernehmen, &QPushButton::clicked, this, [this] { Uebernehmen(); });
    connect(cmdVerwerfen, &QPushButton::clicked, this, [this] {
        Verwerfen();
        lblZusammenfassung->setText(tr("Die Vorschau ist verworfen; das Dokument ist unverändert."));
    });
    connect(cmdHilfe, &QPushButton::clicked, this, [this] { HilfeOeffnen(m_fenster, Hilfethema(this)); });
    connect(cmdSchliessen, &QPushButton::clicked, this, &QDialog::close);
}

void frmGebieteAusgleichen::Laden()
{
    const clsDokument* dok = Dok();
    const Ausgleichseinstellungen e = dok ? dok->Gebiete().Ausgleich() : Ausgleichseinstellungen{};
    // An id that is not among the offered measures falls back to the first entry.
    cboKriterium->setCurrentIndex(std::max(cboKriterium->findData(e.Kriterium), 0));
    // A second measure counts only with a valid column and a positive weight. Otherwise its combo
    // starts on the area column, ready for ticking.
    const bool zweite = e.Kriterium2 >= 0 && e.Gewicht2 > 0;
    chkKriterium2->setChecked(zweite);
    if (zweite) {
        cboKriterium2->setCurrentIndex(std::max(cboKriterium2->findData(e.Kriterium2), 0));
        spnGewicht2->setValue(static_cast<int>(std::lround(e.Gewicht2)));
    } else {
        cboKriterium2->setCurrentIndex(std::max(cboKriterium2->findData(static_cast<int>(kSpalteFlaeche)), 0));
    }
    spnToleranz->setValue(e.Toleranz);
    sldKompakt->setValue(e.Kompaktheit);
    chkLaendergrenzen->setChecked(e.UeberLaendergrenzen);
    // GebieteFuellen runs before the ticks are set. The binary search relies on the saved Gesperrt
    // list being sorted.
    m_fest = e.Fest;
    GebieteFuellen();
    for (int i = 0; i < lstGesperrt->count(); ++i) {
        QListWidgetItem* eintrag = lstGesperrt->item(i);
        const bool gesperrt = std::binary_search(e.Gesperrt.begin(), e.Gesperrt.end(),
                                                 eintrag->data(Qt::UserRole).toInt());
        eintrag->setCheckState(gesperrt ? Qt::Checked : Qt::Unchecked);
    }
    FestFuellen();
    PinsSetzen();
    if (chkFahnen)
        chkFahnen->setEnabled(dok && dok->Fahnen().Count() > 0);
    AuswahlZeigen();
    SchalterAbgleichen();
    VorpruefungPlanen();
}

void frmGebieteAusgleichen::GebieteFuellen()
{
    // The ticks are kept across the refill by territory number; numbers that no longer exist drop
    // out.
    std::vector<int> gesperrt;
    for (int i = 0; i < lstGesperrt->count(); ++i) {
        if (lstGesperrt->item(i)->checkState() == Qt::Checked)
            gesperrt.push_back(lstGesperrt->item(i)->data(Qt::UserRole).toInt());
    }
    lstGesperrt->clear();
    const clsDokument* dok = Dok();
    if (!dok)
        return;
    const clsGebiete& g = dok->Gebiete();
    for (int i = 1; i <= g.Count(); ++i) {
        const clsGebiet* gebiet = g.Item(i);
        // Only territories with a positive number are listed.
        if (gebiet->Nr() <= 0)
            continue;
        auto* e = new QListWidgetItem(
            QStringLiteral("%1  %2").arg(gebiet->Nr()).arg(gebiet->Bezeichnung().simplified()), lstGesperrt);
        e->setFlags(e->flags() | Qt::ItemIsUserCheckable);
        e->setData(Qt::UserRole, static_cast<int>(gebiet->Nr()));
        e->setCheckState(std::find(gesperrt.begin(), gesperrt.end(), gebiet->Nr()) != gesperrt.end() ? Qt::Checked
                                                                                                     : Qt::Unchecked);
    }
}

void frmGebieteAusgleichen::FestFuellen()
{
    const clsGrundkarte& karte = m_fenster.Anw.Grundkarte();
    const clsKartenDef& laender = m_fenster.Anw.KartenDef();
    lstFest->clear();
    for (const FestePLZ& p : m_fest) {
        QString text = laender.BezeichnungKurz(p.Land) + QLatin1Char('-') + karte.PLZText(p.Land, p.PLZ);
        const int16_t flaeche = karte.PLZIndex(p.Land, p.PLZ);
        // An area name is appended only for an index inside 1..AnzahlFlaechen, so stale codes
        // still show as country and code.
        if (flaeche > 0 && flaeche <= karte.AnzahlFlaechen())
            text += QStringLiteral("  ") + karte.Flaechen[static_cast<size_t>(flaeche)].Name.trimmed();
        auto* e = new QListWidgetItem(text, lstFest);
        e->setData(Qt::UserRole, static_cast<qlonglong>(Code(p)));
    }
    SchalterAbgleichen();
}

void frmGebieteAusgleichen::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    AuswahlZeigen();
    // Placement happens on the first show only; later shows keep where the user moved the dialog.
    if (m_platziert)
        return;
    m_platziert = true;
    HoeheAnpassen();
    // Beside the map at the right edge of the main window, where the
    // balance table docks too.
    const QRect haupt = m_fenster.Widget()->geometry();
    QRect ziel = frameGeometry();
    // Top-right corner 16 px inside the main window's right edge and 60 px below its top, then
    // clamped so the frame stays on the available screen area.
    ziel.moveTopRight(QPoint(haupt.right() - 16, haupt.top() + 60));
    if (const QScreen* schirm = m_fenster.Widget()->screen()) {
        const QRect frei = schirm->availableGeometry();
        ziel.moveLeft(std::max(frei.left(), std::min(ziel.left(), frei.right() - ziel.width())));
        ziel.moveTop(std::max(frei.top(), std::min(ziel.top(), frei.bottom() - ziel.height())));
    }
    move(ziel.topLeft());
}

// ---------------------------------------------------------------- choices

Ausgleichseinstellungen frmGebieteAusgleichen::Einstellungen() const
{
    const clsDokument* dok = Dok();
    // Starting from the saved settings keeps every field the dialog does not edit. Bereinigen then
    // tidies the result.
    Ausgleichseinstellungen e = dok ? dok->Gebiete().Ausgleich() : Ausgleichseinstellungen{};
    e.Kriterium = cboKriterium->currentData().toInt();
    // Without the tick, the second measure is saved as column −1 with weight 0, which Laden reads
    // as "off".
    e.Kriterium2 = chkKriterium2->isChecked() ? cboKriterium2->currentData().toInt() : -1;
    e.Gewicht2 = chkKriterium2->isChecked() ? spnGewicht2->value() : 0;
    e.Toleranz = spnToleranz->value();
    e.Kompaktheit = sldKompakt->value();
    e.UeberLaendergrenzen = chkLaendergrenzen->isChecked();
    e.Fest = m_fest;
    e.Gesperrt.clear();
    for (int i = 0; i < lstGesperrt->count(); ++i) {
        if (lstGesperrt->item(i)->checkState() == Qt::Checked)
            e.Gesperrt.push_back(lstGesperrt->item(i)->data(Qt::UserRole).toInt());
    }
    e.Bereinigen();
    return e;
}

std::vector<int> frmGebieteAusgleichen::GewaehlteGebiete() const
{
    std::vector<int> nummern;
    const clsDokument* dok = Dok();
    if (!dok)
        return nummern;
    // Balance rows carry a 1-based position in the document's territory list, mapped here to
    // territory numbers; out-of-range positions are skipped.
    if (auto* bilanz = m_fenster.Widget()->findChild<frmGebietsbilanz*>(); bilanz && bilanz->isVisible()) {
        for (const QModelIndex& i : bilanz->Tabelle()->selectionModel()->selectedRows()) {
            const int position = i.data(GebietsbilanzModell::kPositionRolle).toInt();
            if (position > 0 && position <= dok->Gebiete().Count())
                nummern.push_back(dok->Gebiete().Item(position)->Nr());
        }
    }
    for (const frmGebieteBearbeiten* d :
         m_fenster.Widget()->findChildren<frmGebieteBearbeiten*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (d->isVisible() && d->AktuelleNummer() > 0)
            nummern.push_back(d->AktuelleNummer());
    }
    // Both sources are merged sorted and without duplicates, and non-positive numbers are dropped:
    // {5, 3, 5, 0} → {3, 5}.
    std::sort(nummern.begin(), nummern.end());
    nummern.erase(std::unique(nummern.begin(), nummern.end()), nummern.end());
    nummern.erase(std::remove_if(nummern.begin(), nummern.end(), [](int nr) { return nr <= 0; }), nummern.end());
    return nummern;
}

void frmGebieteAusgleichen::AuswahlZeigen()
{
    if (optAuswahl->isChecked())
        VorpruefungPlanen();
    const std::vector<int> gewaehlt = GewaehlteGebiete();
    if (gewaehlt.empty()) {
        lblAuswahl->setText(tr("Keine gewählt: markieren Sie Gebiete in der Gebietsbilanz (Strg+Klick) oder im "
                               "Gebietseditor."));
        return;
    }
    QStringList nummern;
    // At most 12 numbers are listed; with 15 chosen, the first 12 and "…" show.
    for (size_t i = 0; i < gewaehlt.size() && i < 12; ++i)
        nummern << QString::number(gewaehlt[i]);
    if (gewaehlt.size() > 12)
        nummern << QStringLiteral("…");
    lblAuswahl->setText(
        gewaehlt.size() == 1
            ? tr("Gewählt: Gebiet %1").arg(nummern.join(QString()))
            : tr("Gewählt: %1 Gebiete (%2)").arg(gewaehlt.size()).arg(nummern.join(QStringLiteral(", "))));
}

void frmGebieteAusgleichen::SchalterAbgleichen()
{
    cboKriterium2->setEnabled(chkKriterium2->isChecked());
    spnGewicht2->setEnabled(chkKriterium2->isChecked());
    lblAuswahl->setEnabled(optAuswahl->isChecked());
    if (lstLaender)
        lstLaender->setEnabled(optLaender->isChecked());
    if (spnAnzahl)
        spnAnzahl->setEnabled(!chkFahnen->isChecked());
    cmdFestHinzu->setEnabled(!txtFest->text().trimmed().isEmpty());
    cmdFestEntfernen->setEnabled(!lstFest->selectedItems().isEmpty());
    // Every action that changes or ends something is disabled while m_rechnet is set.
    cmdBerechnen->setEnabled(!m_rechnet && Dok());
    cmdUebernehmen->setEnabled(!m_rechnet && VorschauAktiv());
    cmdVerwerfen->setEnabled(!m_rechnet && VorschauAktiv());
    const QAction* zurueck = m_fenster.Befehl(QStringLiteral("Rückgängig"));
    cmdRueckgaengig->setEnabled(!m_rechnet && zurueck && zurueck->isEnabled());
    cmdRueckgaengig->setToolTip(zurueck ? zurueck->text().remove(QLatin1Char('&')) : QString());
    cmdSchliessen->setEnabled(!m_rechnet);
    chkOhneKennzahlen->setVisible(!m_luecken.Leer());
}

// ---------------------------------------------------------------- fixed codes

void frmGebieteAusgleichen::FestUmschalten(int land, int32_t plz)
{
    const FestePLZ p{static_cast<int16_t>(land), plz};
    // m_fest stays sorted: lower_bound finds both an existing entry to remove and the insertion
    // point that keeps the order.
    const auto stelle = std::lower_bound(m_fest.begin(), m_fest.end(), p);
    const bool frei = stelle != m_fest.end() && *stelle == p;
    if (frei)
        m_fest.erase(stelle);
    else
        m_fest.insert(stelle, p);
    // A preview that moves a code now fixed is no longer valid.
    if (!frei && VorschauAktiv()
        && std::any_of(m_ergebnis.Wechsel.begin(), m_ergebnis.Wechsel.end(),
                       [&p](const Ausgleichswechsel& w) { return w.Land == p.Land && w.PLZ == p.PLZ; })) {
        Verwerfen();
        lblZusammenfassung->setText(tr("Die Vorschau bewegte die jetzt feste PLZ: bitte neu berechnen."));
    }
    FestFuellen();
    PinsSetzen();
    // Only the surroundings of the toggled code are repainted.
    KarteAuffrischen({Code(p)});
}

bool frmGebieteAusgleichen::FestHinzufuegen(const QString& text)
{
    const QString eingabe = text.trimmed();
    if (eingabe.isEmpty())
        return false;
    const clsKartenDef& laender = m_fenster.Anw.KartenDef();
    const clsGrundkarte& karte = m_fenster.Anw.Grundkarte();
    // "10115", "D-10115", "D 10115"
    static const QRegularExpression muster(QStringLiteral("^(?:([A-Za-z]+)\\s*[-\\s]\\s*)?(\\d{1,5})$"));
    const QRegularExpressionMatch m = muster.match(eingabe);
    // Without a country prefix, the default country applies. A prefix is compared
    // case-insensitively with each short country name, and no match leaves country 0, which is
    // refused below.
    int land = m.hasMatch() && m.captured(1).isEmpty() ? m_fenster.Anw.LandDefault() : 0;
    if (m.hasMatch() && !m.captured(1).isEmpty()) {
        for (int k = 1; k <= laender.Count() && land == 0; ++k) {
            if (laender.BezeichnungKurz(k).compare(m.captured(1), Qt::CaseInsensitive) == 0)
                land = k;
        }
    }
    const int32_t plz = m.hasMatch() ? m.captured(2).toInt() : -1;
    // Rejects unknown countries, unparsable input and codes the base map has no area for.
    if (land <= 0 || plz < 0 || karte.PLZIndex(land, plz) <= 0) {
        m_fenster.Anw.Meldung().Zeigen(tr("Die PLZ \"%1\" gibt es auf der Karte nicht.").arg(eingabe), windowTitle(),
                                       MeldungKnoepfe::Ok, MeldungSymbol::Fehler);
        return false;
    }
    const FestePLZ p{static_cast<int16_t>(land), plz};
    // An already fixed code is left alone and still counts as success, so adding it again never
    // frees it.
    if (!std::binary_search(m_fest.begin(), m_fest.end(), p))
        FestUmschalten(land, plz);
    return true;
}

void frmGebieteAusgleichen::PinsSetzen()
{
    std::vector<int64_t> codes;
    // A new cut moves every chosen code: no pins there.
    for (const FestePLZ& p : m_fest) {
        // Pins are set only when evening out; when cutting anew the list is empty, which clears
        // old pins.
        if (m_art == Art::Ausgleichen)
            codes.push_back(Code(p));
    }
    m_vorschau->FestSetzen(m_fenster.Anw.Grundkarte(), codes);
}

// ---------------------------------------------------------------- what lacks data

std::vector<int> frmGebieteAusgleichen::Beteiligungsauswahl() const
{
    // An empty list means every territory takes part.
    return optAuswahl->isChecked() ? GewaehlteGebiete() : std::vector<int>{};
}

Aufteilungswahl frmGebieteAusgleichen::Aufteilungsauswahl() const
{
    Aufteilungswahl wahl;
    // When evening out, the default Aufteilungswahl is returned unchanged.
    if (m_art != Art::Aufteilen)
        return wahl;
    wahl.Anzahl = spnAnzahl->value();
    wahl.Fahnen = chkFahnen->isChecked();
    wahl.OhneKennzahlenEinbeziehen = chkOhneKennzahlen->isChecked();
    if (optAuswahl->isChecked()) {
        wahl.Gebiete = GewaehlteGebiete();
    } else {
        for (int i = 0; i < lstLaender->count(); ++i) {
            if (lstLaender->item(i)->checkState() == Qt::Checked)
                wahl.Laender.push_back(lstLaender->item(i)->data(Qt::UserRole).toInt());
        }
    }
    return wahl;
}

void frmGebieteAusgleichen::VorpruefungPlanen()
{
    if (m_vorpruefung && !m_beendet)
        m_vorpruefung->start();
}

const Kennzahlluecken& frmGebieteAusgleichen::Vorpruefen()
{
    // A direct call also stops a pending timer, so the check does not run twice.
    if (m_vorpruefung)
        m_vorpruefung->stop();
    const clsDokument* dok = Dok();
    // While computing or after Beenden, the last result is returned unchanged.
    if (m_rechnet || m_beendet)
        return m_luecken;
    m_luecken = {};
    if (dok) {
        const Ausgleichseinstellungen e = Einstellungen();
        const Aufteilungswahl wahl = Aufteilungsauswahl();
        // When cutting anew with neither territories nor countries chosen, nothing is checked and
        // the gaps stay empty.
        if (m_art == Art::Ausgleichen)
            m_luecken = AusgleichenOhneKennzahlen(*dok, e, Beteiligungsauswahl(), m_graph.get());
        else if (!wahl.Gebiete.empty() || !wahl.Laender.empty())
            m_luecken = AufteilenOhneKennzahlen(*dok, e, wahl, m_graph.get());
    }
    const bool vorher = lblOhneKennzahlen->isVisible();
    lblOhneKennzahlen->setText(m_luecken.Meldung);
    lblOhneKennzahlen->setVisible(!m_luecken.Leer());
    SchalterAbgleichen();
    // The wrapped line makes the choices taller: the dialog grows with them.
    if (lblOhneKennzahlen->isVisible() || vorher)
        HoeheAnpassen();
    return m_luecken;
}

void frmGebieteAusgleichen::HoeheAnpassen()
{
    // Rather than squeezing the lists: the layout's minimum does not see the
    // height a wrapped label needs at this width, and a window opened on a
    // small screen starts at that minimum.
    if (!layout())
        return;
    layout()->activate();
    // Layouts with height-for-width (wrapped labels) give the height needed at the current width;
    // otherwise the size hint is used. The dialog only ever grows here.
    const int noetig = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                                     : layout()->totalSizeHint().height();
    if (noetig > height())
        resize(width(), noetig);
}

void frmGebieteAusgleichen::Rueckgaengig()
{
    QAction* zurueck = m_fenster.Befehl(QStringLiteral("Rückgängig"));
    if (m_rechnet || !zurueck || !zurueck->isEnabled())
        return;
    // The preview was computed on the state that goes.
    if (VorschauAktiv())
        Verwerfen();
    // Triggers the window's own undo action. The change report that follows reaches
    // DokumentGeaendert, which refills the lists.
    zurueck->trigger();
    lblZusammenfassung->setText(tr("Der letzte Schritt ist rückgängig gemacht."));
    SchalterAbgleichen();
}

// ---------------------------------------------------------------- computing

Ausgleichsergebnis frmGebieteAusgleichen::Rechnen(
    const std::function<Ausgleichsergebnis(const Ausgleichsfortschritt&)>& rechnung)
{
    // The computation only reads the document; the progress window is
    // modal to the whole program, so nothing can change the document
    // until the thread is done, while the windows still paint.
    std::atomic<bool> abbrechen{false};
    // Progress is in thousandths, matching the progress window's 0–1000 range.
    std::atomic<int> promille{0};
    Ausgleichsfortschritt fortschritt;
    fortschritt.Melden = [&promille](int p) { promille = p; };
    fortschritt.Abbrechen = [&abbrechen] { return abbrechen.load(); };

    QProgressDialog anzeige(m_art == Art::Ausgleichen ? tr("Die Gebiete werden ausgeglichen...")
                                                      : tr("Die Gebiete werden aufgeteilt..."),
                            tr("Abbrechen"), 0, 1000, this);
    anzeige.setWindowTitle(windowTitle());
    anzeige.setWindowModality(Qt::ApplicationModal);
    anzeige.setMinimumDuration(0);
    anzeige.setAutoClose(false);
    anzeige.setAutoReset(false);
    connect(&anzeige, &QProgressDialog::canceled, this, [&abbrechen] { abbrechen = true; });
    // Escape on the progress window closes it without cancelling: it cancels here.
    connect(&anzeige, &QDialog::rejected, this, [&abbrechen] { abbrechen = true; });
    // reject() reaches the flag through this pointer while the thread runs; it is reset after the
    // thread is joined.
    m_abbrechen = &abbrechen;
    anzeige.setValue(0);
    anzeige.show();

    Ausgleichsergebnis ergebnis;
    QEventLoop warten;
    // The thread writes only ergebnis and reads the locals by reference. faden->wait() joins it
    // before any of them go out of scope.
    std::unique_ptr<QThread> faden(QThread::create([&] { ergebnis = rechnung(fortschritt); }));
    // Queued, so quit reaches the local event loop from the thread's finished signal;
    // warten.exec() returns once the computation has ended.
    connect(faden.get(), &QThread::finished, &warten, &QEventLoop::quit, Qt::QueuedConnection);
    QTimer takt;
    takt.setInterval(50);
    // cancel() of the progress window (Escape) stops without the signal.
    connect(&takt, &QTimer::timeout, &anzeige, [&] {
        if (anzeige.wasCanceled())
            abbrechen = true;
        if (!abbrechen)
            anzeige.setValue(promille);
    });
    emit BerechnungBeginnt();
    faden->start();
    takt.start();
    warten.exec();
    faden->wait();
    takt.stop();
    m_abbrechen = nullptr;
    // Any cancel, however late, discards the moves, so a cancelled run never leaves a preview to
    // apply.
    if (abbrechen || anzeige.wasCanceled()) {
        // Cancelled late, after its last look at the flag: nothing to apply.
        ergebnis.Abgebrochen = true;
        ergebnis.Wechsel.clear();
    }
    return ergebnis;
}

bool frmGebieteAusgleichen::Berechnen()
{
    clsDokument* dok = Dok();
    if (!dok || m_rechnet)
        return false;
    // Any earlier preview goes first, even when the checks below refuse to compute.
    Verwerfen();
    const Ausgleichseinstellungen e = Einstellungen();
    const std::vector<int> gewaehlt = Beteiligungsauswahl();
    if (optAuswahl->isChecked() && gewaehlt.empty()) {
        lblZusammenfassung->setText(
            tr("Es sind keine Gebiete gewählt: markieren Sie sie in der Gebietsbilanz oder im Gebietseditor."));
        return false;
    }
    const Aufteilungswahl aufteilung = Aufteilungsauswahl();
    if (m_art == Art::Aufteilen && aufteilung.Gebiete.empty() && aufteilung.Laender.empty()) {
        lblZusammenfassung->setText(tr("Es ist kein Land gewählt."));
        return false;
    }
    // Says what lacks data before the computation starts.
    Vorpruefen();
    // Vorpruefen ran synchronously just before, so the tick box refers to the gaps of exactly
    // these settings.
    const bool einbeziehen = chkOhneKennzahlen->isChecked();
    // The settings are saved to the document with m_eigen raised, so the change listener does not
    // treat this as an outside edit.
    ++m_eigen;
    AusgleichseinstellungenSetzen(*dok, e);
    --m_eigen;

    m_rechnet = true;
    SchalterAbgleichen();
    const clsDokument& lesen = *dok;
    clsFlaechengraph* graph = m_graph.get();
    const Art art = m_art;
    const int ebene = cboEbene ? cboEbene->currentData().toInt() : 0;
    // The lambda captures e, gewaehlt and aufteilung by reference; Rechnen blocks until the thread
    // ends, so they outlive it.
    m_ergebnis = Rechnen(
        [&lesen, &e, &gewaehlt, &aufteilung, graph, art, einbeziehen, ebene](const Ausgleichsfortschritt& f) {
            if (art == Art::Aufteilen)
                return GebieteAufteilenBerechnen(lesen, e, aufteilung, f, graph);
            // A level of 2 or more keeps every postal code within the units of that level; 0
            // balances all chosen territories together.
            return ebene >= 2 ? GebieteInEinheitenAusgleichenBerechnen(lesen, e, ebene, gewaehlt, f, graph, einbeziehen)
                              : GebieteAusgleichenBerechnen(lesen, e, gewaehlt, f, graph, einbeziehen);
        });
    // The snapshot is retaken after the settings were saved, so the next comparison starts from
    // the state the preview was computed on.
    StandMerken();
    VorschauZeigen();
    // The preview takes a while to build after the computation itself; an
    // Escape pressed meanwhile waits until now. It cancels as it would have
    // during the computation, and never reaches the dialog, which would close.
    if (WartendeEingabeVerwerfen() && VorschauAktiv()) {
        Verwerfen();
        m_ergebnis.Abgebrochen = true;
        lblZusammenfassung->setText(m_ergebnis.Zusammenfassung().join(QLatin1Char('\n')));
    }
    m_rechnet = false;
    SchalterAbgleichen();
    // Returns whether a preview is now showing.
    return VorschauAktiv();
}

// ---------------------------------------------------------------- preview

void frmGebieteAusgleichen::VorschauZeigen()
{
    TabelleFuellen();
    QStringList zeilen = m_ergebnis.Zusammenfassung();
    if (m_ergebnis.Gueltig() && m_ergebnis.Wechsel.empty())
        zeilen << tr("Keine PLZ muss das Gebiet wechseln.");
    lblZusammenfassung->setText(zeilen.join(QLatin1Char('\n')));
    std::unordered_map<int64_t, uint32_t> farbe;
    std::vector<int64_t> codes;
    if (m_ergebnis.Gueltig()) {
        std::unordered_map<int, uint32_t> gebietsfarbe;
        for (const Ausgleichszeile& z : m_ergebnis.Zeilen)
            gebietsfarbe[z.Nr] = z.Farbe;
        for (const Ausgleichswechsel& w : m_ergebnis.Wechsel) {
            const int64_t code = Ausgleichsvorschau::Code(w.Land, w.PLZ);
            // Each moving code is painted in the colour of the territory it moves to, or 0 when
            // that territory has no row.
            farbe[code] = gebietsfarbe.count(w.Nach) ? gebietsfarbe[w.Nach] : 0u;
            codes.push_back(code);
        }
    }
    m_vorschau->WechselSetzen(m_fenster.Anw.Grundkarte(), farbe);
    SchalterAbgleichen();
    KarteAuffrischen(codes);
}

void frmGebieteAusgleichen::TabelleFuellen()
{
    tblVorschau->setRowCount(0);
    if (!m_ergebnis.Gueltig())
        return;
    tblVorschau->horizontalHeaderItem(kVorher)->setToolTip(m_ergebnis.Kriterium);
    tblVorschau->horizontalHeaderItem(kNachher)->setToolTip(m_ergebnis.Kriterium);
    tblVorschau->setRowCount(static_cast<int>(m_ergebnis.Zeilen.size()));
    int r = 0;
    for (const Ausgleichszeile& z : m_ergebnis.Zeilen) {
        const auto zelle = [&](int spalte, const QString& text, bool rechts = true) {
            auto* e = new QTableWidgetItem(text);
            e->setTextAlignment((rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            // Rows of territories that do not take part are greyed.
            if (!z.Beteiligt)
                e->setForeground(QColor(128, 128, 128));
            tblVorschau->setItem(r, spalte, e);
            return e;
        };
        zelle(kNr, QString::number(z.Nr));
        QTableWidgetItem* name = zelle(kName, z.Name.simplified(), false);
        QPixmap feld(12, 12);
        // Colours are read with red in the low byte, then green, then blue: 0x0000FF is pure red.
        feld.fill(QColor(static_cast<int>(z.Farbe & 0xFF), static_cast<int>((z.Farbe >> 8) & 0xFF),
                         static_cast<int>((z.Farbe >> 16) & 0xFF)));
        name->setIcon(QIcon(feld));
        if (z.Neu)
            name->setToolTip(tr("neues Gebiet"));
        else if (z.Entfernt)
            name->setToolTip(tr("entfällt"));
        else if (!z.Beteiligt)
            name->setToolTip(tr("nicht beteiligt"));
        zelle(kVorher, z.Neu ? QStringLiteral("–") : Zahl(z.Vorher));
        zelle(kNachher, z.Entfernt ? tr("entfällt") : Zahl(z.Nachher));
        // A new territory has no earlier deviation, and a territory that does not take part shows
        // none; otherwise "before → after", e.g. "+12.0 % → +1.5 %".
        const QString vorher = z.Neu || !z.Beteiligt ? QString() : Prozent(z.AbweichungVorher) + QStringLiteral(" → ");
        QTableWidgetItem* abw = zelle(kAbweichung,
                                      z.Entfernt || !z.Beteiligt ? QString() : vorher + Prozent(z.AbweichungNachher));
        // Deviations outside the tolerance are shown in red.
        if (z.Beteiligt && !z.Entfernt && !z.InToleranz)
            abw->setForeground(QColor(200, 0, 0));
        // The code count shows "before → after" only when it changed, e.g. "120 → 134". New
        // territories show the count after and removed ones the count before.
        zelle(kPLZ, z.PLZVorher == z.PLZNachher || z.Neu || z.Entfernt
                        ? QString::number(z.Entfernt ? z.PLZVorher : z.PLZNachher)
                        : QStringLiteral("%1 → %2").arg(z.PLZVorher).arg(z.PLZNachher));
        ++r;
    }
}

void frmGebieteAusgleichen::KarteAuffrischen(const std::vector<int64_t>& codes)
{
    // Nothing is repainted for an empty code list or after Beenden.
    if (codes.empty() || m_beendet)
        return;
    const clsDokument* dok = Dok();
    const clsKarte* karte = m_fenster.Anw.ActiveKarte();
    // Partial repaint needs the normal view; other views are redrawn whole.
    if (!dok || !karte || dok->View().Typ() != clsView::kNormal) {
        m_fenster.Neuzeichnen();
        return;
    }
    const QRect box = Ausgleichsvorschau::Kartenbox(m_fenster.Anw.Grundkarte(), codes);
    if (box.isEmpty())
        return;
    const Skalierung s = Skalieren(Zielgeraet{}, *dok, *karte, m_fenster.Anzeigezoom());
    m_fenster.TeilNeuzeichnen(Ausgleichsvorschau::Bildbereich(s, box));
}

bool frmGebieteAusgleichen::Uebernehmen()
{
    clsDokument* dok = Dok();
    if (!dok || m_rechnet || !VorschauAktiv())
        return false;
    // The moved codes are collected before the result is cleared, so the repaint can include the
    // outlines the preview drew.
    std::vector<int64_t> codes;
    for (const Ausgleichswechsel& w : m_ergebnis.Wechsel)
        codes.push_back(Ausgleichsvorschau::Code(w.Land, w.PLZ));
    const int anzahl = static_cast<int>(m_ergebnis.Wechsel.size());
    // Settings and moves are written with m_eigen raised; StandMerken then takes the new state as
    // the reference.
    ++m_eigen;
    AusgleichseinstellungenSetzen(*dok, Einstellungen());
    const Zuordnungsaenderung a = AusgleichAnwenden(*dok, m_ergebnis);
    --m_eigen;
    StandMerken();
    m_ergebnis = Ausgleichsergebnis{};
    m_vorschau->WechselLeeren();
    tblVorschau->setRowCount(0);
    lblZusammenfassung->setText(tr("Übernommen: %1 PLZ haben das Gebiet gewechselt. "
                                   "\"Rückgängig\" (Strg+Z) nimmt es zurück.")
                                    .arg(anzahl));
    GebieteFuellen();
    AuswahlZeigen();
    SchalterAbgleichen();
    // What the edit changed, the outlines of the preview included.
    const clsKarte* karte = m_fenster.Anw.ActiveKarte();
    // The repaint covers the union of what the edit changed and the preview's box; without a map
    // or an area, everything is redrawn.
    const std::optional<QRect> bereich = karte ? Zeichenbereich(*dok, *karte, m_fenster.Anzeigezoom(), a)
                                               : std::optional<QRect>{};
    if (bereich) {
        const Skalierung s = Skalieren(Zielgeraet{}, *dok, *karte, m_fenster.Anzeigezoom());
        m_fenster.TeilNeuzeichnen(
            *bereich
            | Ausgleichsvorschau::Bildbereich(s, Ausgleichsvorschau::Kartenbox(m_fenster.Anw.Grundkarte(), codes)));
    } else {
        m_fenster.Neuzeichnen();
    }
    m_fenster.MenuesAktualisieren();
    return true;
}

void frmGebieteAusgleichen::Verwerfen()
{
    // The codes are taken before clearing, so the map is repainted where the overlay was.
    std::vector<int64_t> codes;
    for (const Ausgleichswechsel& w : m_ergebnis.Wechsel)
        codes.push_back(Ausgleichsvorschau::Code(w.Land, w.PLZ));
    m_ergebnis = Ausgleichsergebnis{};
    m_vorschau->WechselLeeren();
    tblVorschau->setRowCount(0);
    lblZusammenfassung->clear();
    SchalterAbgleichen();
    KarteAuffrischen(codes);
}

void frmGebieteAusgleichen::StandMerken()
{
    const clsDokument* dok = Dok();
    m_zuordnung.clear();
    m_gebiete.clear();
    if (!dok)
        return;
    // The snapshot holds the assignment table and the territories as text, together with their
    // ranges.
    m_zuordnung = ZuordnungsstandNehmen(*dok).Tabelle;
    QString bereiche;
    dok->Gebiete().GebietezuText(m_gebiete, bereiche);
    m_gebiete += bereiche;
}

void frmGebieteAusgleichen::DokumentGeaendert()
{
    const clsDokument* dok = Dok();
    if (m_beendet || m_rechnet || !dok)
        return;
    // Undo, redo or another edit of the territories: the preview was
    // computed on what was. Zoom and scrolling change nothing of it.
    const std::vector<int16_t> zuordnung = m_zuordnung;
    const QString gebiete = m_gebiete;
    StandMerken();
    // Zoom or scrolling leave both parts equal, so such reports change nothing.
    if (zuordnung == m_zuordnung && gebiete == m_gebiete)
        return;
    const bool vorschau = VorschauAktiv();
    if (vorschau)
        Verwerfen();
    GebieteFuellen();
    AuswahlZeigen();
    VorpruefungPlanen();
    if (vorschau)
        lblZusammenfassung->setText(tr("Das Dokument wurde geändert: die Vorschau ist verworfen."));
}

// ---------------------------------------------------------------- closing

void frmGebieteAusgleichen::done(int ergebnis)
{
    // Every closing path goes through done, so the hooks are removed before the dialog finishes.
    Beenden();
    QDialog::done(ergebnis);
}

void frmGebieteAusgleichen::reject()
{
    // While computing, Escape cancels the computation rather than closing the dialog.
    if (m_rechnet) {
        // The progress window may already be gone while the thread comes to
        // its next check: Escape cancels, nothing entered is lost.
        if (m_abbrechen)
            *m_abbrechen = true;
        return;
    }
    QDialog::reject();
}

void frmGebieteAusgleichen::Beenden()
{
    // Beenden runs only once, whether from done or ahead of the destructor.
    if (m_beendet)
        return;
    m_beendet = true;
    if (m_dok && m_hoerer >= 0)
        m_dok->AenderungAbmelden(m_hoerer);
    m_hoerer = -1;
    m_fenster.WerkzeugAbmelden(m_werkzeug);
    m_fenster.Zeichenhaken().Vorschau = nullptr;
    // The map is redrawn only if the overlay showed something before it was cleared.
    const bool gezeigt = !m_vorschau->Leer();
    m_ergebnis = Ausgleichsergebnis{};
    m_vorschau->WechselLeeren();
    m_vorschau->FestSetzen(m_fenster.Anw.Grundkarte(), {});
    if (gezeigt)
        m_fenster.Neuzeichnen();
}
