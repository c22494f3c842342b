/*
 * Builds and runs the search dialog: the search word, whether to search postal codes and places or
 * flag texts, the symbol that marks the hits, and whether the map goes to the first hit and at
 * what zoom. The choices are read from the "Suchen" settings section on construction and written
 * back in done(), so OK and Abbrechen both store them. Typing restarts a 120 ms single-shot timer
 * that runs TrefferZeigen, while toggling the search kind or whole-word option searches at once.
 * After exec the caller takes the result through InsDokument, ZumTreffer and Vergroesserung, and
 * SuchbefehlAnbinden wires all this to two commands.
 */
#include "ui/frmSuchen.h"
#include "ui/Reglername.h"

#include "core/Einstellungen.h"
#include "application/clsApp.h"
#include "core/clsOptions.h"
#include "document/Suche.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "flags/Symbole.h"
#include "flags/clsFahnen.h"
#include "map/PLZSchreibweise.h"
#include "ui/Hilfe.h"
#include "ui/Hauptfenster.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Settings section that holds every key this dialog reads and writes.
const QString kSuchAbschnitt = QStringLiteral("Suchen");
// Entries of the zoom list and their magnification (0: unchanged).
const int kVergroesserung[] = {0, 8, 16, 24, 1};
// The list shows this many hits; the marks on the map show all.
constexpr int kListeHoechstens = 200;

// Reads an on/off key: with default true anything but "0" counts as on, with default false only
// "1" does; a value such as "ja" therefore gives true for a default of true and false for a
// default of false.
bool Schalter(const Einstellungen& e, const char* schluessel, bool vorgabe)
{
    const QString wert = e.Lesen(kSuchAbschnitt, QString::fromUtf8(schluessel));
    return vorgabe ? wert != QLatin1String("0") : wert == QLatin1String("1");
}

} // namespace

// Each control is named through Benannt so tests can find it; the search timer, signal wiring and
// stored settings must all be set up before the first list is filled.
frmSuchen::frmSuchen(clsDokument& dok, Einstellungen& einstellungen, const QString& symbolordner, QWidget* eltern)
    : QDialog(eltern)
    , m_dok(dok)
    , m_einstellungen(einstellungen)
{
    setWindowTitle(tr("Suchen..."));
    HilfethemaSetzen(this, QStringLiteral("suchen"));

    txtSuchen = Benannt(new QLineEdit(this), "txtSuchen");
    auto* zeile = new QFormLayout;
    zeile->addRow(tr("Suchen nach:"), txtSuchen);

    auto* fraSuchenIn = new QGroupBox(tr("Suchen in"), this);
    optPLZOrt = Benannt(new QRadioButton(tr("PLZ/Ort"), fraSuchenIn), "optPLZOrt");
    optFaehnchentext = Benannt(new QRadioButton(tr("Fahnentext"), fraSuchenIn), "optFaehnchentext");
    chkGanzesWort = Benannt(new QCheckBox(tr("Nur ganzes Wort suchen"), fraSuchenIn), "chkGanzesWort");
    auto* inL = new QVBoxLayout(fraSuchenIn);
    auto* artL = new QHBoxLayout;
    artL->addWidget(optPLZOrt);
    artL->addWidget(optFaehnchentext);
    artL->addStretch();
    inL->addLayout(artL);
    inL->addWidget(chkGanzesWort);

    auto* fraTreffer = new QGroupBox(tr("Treffer anzeigen"), this);
    cboSymbol = Benannt(new QComboBox(fraTreffer), "cboSymbol");
    // Each entry's data is the symbol's name as flags and settings keep it;
    // "(kein Symbol)" shows in the program's language.
    cboSymbol->addItem(tr("(kein Symbol)"), QString::fromLatin1(clsFahnen::kKeinSymbol));
    // Symbol files whose names start with a dot are left out of the list.
    for (const QString& name : SymbolNamen(symbolordner)) {
        if (!name.startsWith(QLatin1Char('.')))
            cboSymbol->addItem(name, name);
    }
    chkTextanzeige = Benannt(new QCheckBox(tr("mit Angabe von PLZ/Ort"), fraTreffer), "chkTextanzeige");
    auto* trefferL = new QFormLayout(fraTreffer);
    trefferL->addRow(tr("Symbol:"), cboSymbol);
    trefferL->addRow(QString(), chkTextanzeige);

    auto* fraFinden = new QGroupBox(tr("Treffer auf der Karte finden"), this);
    chkFokus = Benannt(new QCheckBox(tr("Fokus auf 1. Treffer setzen"), fraFinden), "chkFokus");
    cboZoom = Benannt(new QComboBox(fraFinden), "cboZoom");
    // The order of these entries is the index used by kVergroesserung and stored under
    // "Vergrößerung", so entries must not be reordered without changing both.
    cboZoom->addItems(
        {tr("unverändert"), tr("8x (klein)"), tr("16x (mittel)"), tr("24x (groß)"), tr("1x (Übersicht)")});
    chkEntfernung = Benannt(new QCheckBox(tr("Position markieren      (für Entfernungsanzeige)"), fraFinden),
                            "chkEntfernung");
    auto* findenL = new QFormLayout(fraFinden);
    findenL->addRow(chkFokus);
    findenL->addRow(tr("Zoom:"), cboZoom);
    findenL->addRow(chkEntfernung);

    lblTreffer = Benannt(new QLabel(this), "lblTreffer");
    lstTreffer = Benannt(new QListWidget(this), "lstTreffer");
    lstTreffer->setMinimumHeight(140);

    auto* knoepfe = new QDialogButtonBox(this);
    knoepfe->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    knoepfe->addButton(tr("Abbrechen"), QDialogButtonBox::RejectRole);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* links = new QVBoxLayout;
    links->addLayout(zeile);
    links->addWidget(fraSuchenIn);
    links->addWidget(fraTreffer);
    links->addWidget(fraFinden);
    links->addWidget(lblTreffer);
    links->addWidget(lstTreffer, 1);
    links->addWidget(knoepfe);
    setLayout(links);

    // The list follows the typing with a short pause, so that fast typing
    // does not search after every key.
    m_tippen = new QTimer(this);
    m_tippen->setSingleShot(true);
    m_tippen->setInterval(120);
    connect(m_tippen, &QTimer::timeout, this, &frmSuchen::TrefferZeigen);
    // Every change restarts the timer, so the search runs only once typing pauses for 120 ms.
    connect(txtSuchen, &QLineEdit::textChanged, m_tippen, qOverload<>(&QTimer::start));
    // The search kind and whole-word option change the hits at once and also the enabled state,
    // because chkTextanzeige depends on optPLZOrt.
    for (QAbstractButton* b :
         {static_cast<QAbstractButton*>(optPLZOrt), static_cast<QAbstractButton*>(optFaehnchentext),
          static_cast<QAbstractButton*>(chkGanzesWort)})
        connect(b, &QAbstractButton::toggled, this, [this] {
            Freigeben();
            TrefferZeigen();
        });
    connect(cboSymbol, &QComboBox::currentIndexChanged, this, &frmSuchen::Freigeben);
    connect(chkFokus, &QCheckBox::toggled, this, &frmSuchen::Freigeben);
    // A hit chosen from the list becomes the search word.
    connect(lstTreffer, &QListWidget::itemActivated, this, [this](QListWidgetItem* eintrag) {
        // The item's UserRole data is the word that finds the hit again (set in TrefferZeigen),
        // not the shown text; whole-word search is forced so that only that hit is found.
        txtSuchen->setText(eintrag->data(Qt::UserRole).toString());
        chkGanzesWort->setChecked(true);
        accept();
    });

    // The setChecked calls in EinstellungenLesen can already fire the toggled handlers; the
    // explicit Freigeben and TrefferZeigen afterwards make the final state hold however they
    // fired.
    EinstellungenLesen();
    Freigeben();
    TrefferZeigen();
    // The dialog gets at least 460 pixels of width, with the height it needs.
    resize(sizeHint().expandedTo(QSize(460, 0)));
}

frmSuchen::~frmSuchen() = default;

void frmSuchen::EinstellungenLesen()
{
    const Einstellungen& e = m_einstellungen;
    bool zahl = false;
    const int zoom = e.Lesen(kSuchAbschnitt, QStringLiteral("Vergrößerung")).toInt(&zahl);
    // A missing, non-numeric or out-of-range stored index falls back to 0, "unverändert".
    cboZoom->setCurrentIndex(zahl && zoom >= 0 && zoom <= 4 ? zoom : 0);
    const QString fahne = e.Lesen(kSuchAbschnitt, QStringLiteral("Fahnen"));
    // Without a stored symbol "Fragezeichen" is sought; if no entry matches, index 0, "(kein
    // Symbol)", stays chosen.
    const QString gesucht = fahne.isEmpty() ? QStringLiteral("Fragezeichen") : fahne;
    int symbol = 0;
    for (int i = 0; i < cboSymbol->count(); ++i) {
        if (SymbolnameGleich(cboSymbol->itemData(i).toString(), gesucht)) {
            symbol = i;
            break;
        }
    }
    cboSymbol->setCurrentIndex(symbol);
    chkFokus->setChecked(Schalter(e, "Finden", true));
    chkEntfernung->setChecked(Schalter(e, "Entfernung", true));
    chkGanzesWort->setChecked(Schalter(e, "GanzesWort", false));
    (Schalter(e, "Fähnchentext", false) ? optFaehnchentext : optPLZOrt)->setChecked(true);
    chkTextanzeige->setChecked(Schalter(e, "Textanzeige", true));
}

void frmSuchen::EinstellungenSchreiben() const
{
    Einstellungen& e = m_einstellungen;
    // The zoom is stored as the list index, not as the magnification.
    e.Schreiben(kSuchAbschnitt, QStringLiteral("Vergrößerung"), QString::number(cboZoom->currentIndex()));
    // The item data is stored, so "(kein Symbol)" is kept as clsFahnen::kKeinSymbol whatever the
    // program's language.
    e.Schreiben(kSuchAbschnitt, QStringLiteral("Fahnen"), cboSymbol->currentData().toString());
    e.SchreibenSchalter(kSuchAbschnitt, QStringLiteral("Finden"), chkFokus->isChecked());
    e.SchreibenSchalter(kSuchAbschnitt, QStringLiteral("Entfernung"), chkEntfernung->isChecked());
    e.SchreibenSchalter(kSuchAbschnitt, QStringLiteral("GanzesWort"), chkGanzesWort->isChecked());
    e.SchreibenSchalter(kSuchAbschnitt, QStringLiteral("Fähnchentext"), optFaehnchentext->isChecked());
    e.SchreibenSchalter(kSuchAbschnitt, QStringLiteral("Textanzeige"), chkTextanzeige->isChecked());
    e.Sichern();
}

void frmSuchen::Freigeben()
{
    // Zoom and the distance mark only matter when the map goes to the first hit.
    cboZoom->setEnabled(chkFokus->isChecked());
    chkEntfernung->setEnabled(chkFokus->isChecked());
    // The postal code/place text beside a hit applies only with a symbol chosen (index above 0)
    // and a postal code/place search.
    chkTextanzeige->setEnabled(cboSymbol->currentIndex() > 0 && optPLZOrt->isChecked());
}

void frmSuchen::TrefferZeigen()
{
    // Stopping the timer keeps a pending timeout from searching again after a direct call.
    m_tippen->stop();
    Suchanfrage anfrage;
    anfrage.Wort = txtSuchen->text();
    anfrage.GanzesWort = chkGanzesWort->isChecked();
    anfrage.FahnenText = optFaehnchentext->isChecked();
    // One hit more than the list shows is asked for, so that a full list can be told from a longer
    // one: 201 hits fill 200 rows and the label reads "Mehr als 200 Treffer; die ersten:".
    const std::vector<Suchtreffer> treffer = SuchtrefferFinden(m_dok, anfrage, kListeHoechstens + 1);
    lstTreffer->clear();
    for (size_t i = 0; i < treffer.size() && i < static_cast<size_t>(kListeHoechstens); ++i) {
        const Suchtreffer& t = treffer[i];
        QString art;
        QString wort = t.Text;
        QString text = t.Text;
        switch (t.Typ) {
        case Suchtreffer::Art::Flaeche:
            // A place with three areas shows as "Name (3 PLZ)"; its name, not its code, goes back
            // into the search field.
            if (t.Ort) {
                // A place: its name finds all its areas again, as one.
                art = tr("Ort");
                wort = t.Name;
                if (t.Flaechen > 1)
                    text = tr("%1 (%n PLZ)", nullptr, t.Flaechen).arg(t.Name);
                break;
            }
            art = tr("PLZ");
            // The postal code (with its country outside the default country) finds the area again.
            wort = PLZSichtbar(m_dok.App().Grundkarte(), t.Landindex, t.PLZ);
            if (t.Landindex != m_dok.App().LandDefault())
                wort = m_dok.App().KartenDef().BezeichnungKurz(t.Landindex) + QLatin1Char('-') + wort;
            break;
        case Suchtreffer::Art::Gebiet:
            art = tr("Gebiet");
            break;
        case Suchtreffer::Art::Fahne:
            art = tr("Fahne");
            break;
        }
        auto* eintrag = new QListWidgetItem(art + QStringLiteral(":  ") + text, lstTreffer);
        eintrag->setData(Qt::UserRole, wort);
    }
    // An empty or blank search word shows only "Treffer:", whatever the list holds.
    if (txtSuchen->text().trimmed().isEmpty())
        lblTreffer->setText(tr("Treffer:"));
    else if (treffer.empty())
        lblTreffer->setText(tr("Keine Treffer"));
    else if (treffer.size() > static_cast<size_t>(kListeHoechstens))
        lblTreffer->setText(tr("Mehr als %1 Treffer; die ersten:").arg(kListeHoechstens));
    else
        lblTreffer->setText(treffer.size() == 1 ? tr("1 Treffer") : tr("%1 Treffer").arg(treffer.size()));
}

bool frmSuchen::ZumTreffer() const
{
    return chkFokus->isChecked();
}

int frmSuchen::Vergroesserung() const
{
    const int i = cboZoom->currentIndex();
    // Index -1 (no entry chosen) or any index outside the five entries gives 0, unchanged.
    return i >= 0 && i < 5 ? kVergroesserung[i] : 0;
}

void frmSuchen::InsDokument(bool ok) const
{
    clsDokument::Suchoptionen suche;
    // After "Abbrechen" the word is empty but the other options still go into the document.
    suche.Wort = ok ? txtSuchen->text() : QString();
    suche.Fahne = cboSymbol->currentData().toString();
    suche.GanzesWort = chkGanzesWort->isChecked();
    suche.Entfernung = chkEntfernung->isChecked();
    suche.FaehnchenText = optFaehnchentext->isChecked();
    suche.Textanzeige = chkTextanzeige->isChecked();
    m_dok.SucheSetzen(suche);
}

// OK, Abbrechen, Escape and a chosen list entry all end here, so the settings are written on every
// close.
void frmSuchen::done(int ergebnis)
{
    EinstellungenSchreiben();
    QDialog::done(ergebnis);
}

void SuchbefehlAnbinden(Hauptfenster& f)
{
    // The lambda keeps a reference to the window, which must outlive both command bindings;
    // without an active document it does nothing.
    auto suchen = [&f] {
        clsDokument* dok = f.Anw.ActiveDokument();
        if (!dok)
            return;
        // A second use of the command while a search is active ends that search instead of opening
        // the dialog.
        if (!dok->Suche().Wort.isEmpty()) {
            dok->SucheBeenden();
            f.MenuesAktualisieren();
            f.Neuzeichnen();
            return;
        }
        if (f.Dialoge.Tipp)
            f.Dialoge.Tipp(QStringLiteral("Auf der Karte suchen"));
        frmSuchen d(*dok, f.Anw.Einstellungsspeicher(), f.Anw.Options().Symbolverzeichnis(), f.Widget());
        const bool ok = d.exec() == QDialog::Accepted;
        // Called even after "Abbrechen", so the document's search gets an empty word.
        d.InsDokument(ok);
        const clsKarte* karte = f.Anw.ActiveKarte();
        // The map goes to the first hit only with a search word, "Fokus auf 1. Treffer setzen"
        // checked and an active map.
        if (!dok->Suche().Wort.isEmpty() && d.ZumTreffer() && karte) {
            dok->SuchtrefferZeigen(*karte, d.Vergroesserung());
            f.MenuesAktualisieren();
            f.Neuzeichnen();
            return;
        }
        f.MenuesAktualisieren();
        // Without going to a hit, the marks appear with the next drawing.
        if (!dok->Suche().Wort.isEmpty())
            f.Neuzeichnen();
    };
    // The menu command and the toolbar button share one action and are enabled only while a map is
    // active.
    f.BefehlAnbinden(QStringLiteral("Suchen"), suchen,
                     [](const Hauptfenster::Befehlslage& l) { return l.Karte != nullptr; });
    f.BefehlAnbinden(QStringLiteral("Knopf:Fernglass"), suchen,
                     [](const Hauptfenster::Befehlslage& l) { return l.Karte != nullptr; });
}
