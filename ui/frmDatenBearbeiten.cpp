/*
 * Builds the modeless "Daten bearbeiten" dialog: a list of "country-code;value" entries on the
 * left, and on the right the code, country and value fields, buttons that count, set or delete
 * values, and the map display options. Entries are parsed back by taking the text before the first
 * ';' and splitting it at the first '-'. Typing a code, choosing a country or clicking an area
 * through the map tool selects the first matching entry (Suchen), while choosing an entry fills
 * the fields from it (EintragUebernehmen). Each edit goes into the active document, replaces only
 * the affected list row, marks the dialog as changed and redraws the map. m_fuellen keeps the
 * handlers quiet while the code itself sets controls.
 */
#include "ui/frmDatenBearbeiten.h"
#include "ui/Reglername.h"

#include "core/Einstellungen.h"
#include "core/Meldungen.h"
#include "application/clsApp.h"
#include "core/clsOptions.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "import/Datenbearbeitung.h"
#include "import/Feldregeln.h"
#include "map/PLZSchreibweise.h"
#include "map/clsKartenDef.h"
#include "ui/Hauptfenster.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

// The map tool's callback passes only the clicked area's country and postal code on to
// PLZAusKarte; the area itself and the last string are not used.
frmDatenBearbeiten::frmDatenBearbeiten(Hauptfenster& fenster)
    : QDialog(fenster.Widget())
    , m_fenster(fenster)
    , m_werkzeug(
          fenster, QStringLiteral("Daten"),
          [this](const Flaeche&, const QString& plz, const QString& land, const QString&) { PLZAusKarte(land, plz); })
{
    setWindowTitle(tr("Daten bearbeiten"));
    setModal(false);

    auto* links = new QVBoxLayout;
    links->addWidget(new QLabel(tr("Liste aller PLZ-Daten:")));
    lstDaten = Benannt(new QListWidget, "lstDaten");
    lstDaten->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lstDaten->setMinimumWidth(220);
    links->addWidget(lstDaten, 1);

    auto* eingabe = new QGridLayout;
    txtPLZ = Benannt(new QLineEdit, "txtPLZ");
    txtPLZ->setMaxLength(5);
    cboLand = Benannt(new QComboBox, "cboLand");
    txtWert = Benannt(new QLineEdit(QStringLiteral("1")), "txtWert");
    auto* lblPLZ = new QLabel(tr("PLZ:"));
    lblPLZ->setBuddy(txtPLZ);
    auto* lblLand = new QLabel(tr("Land:"));
    lblLand->setBuddy(cboLand);
    auto* lblWert = new QLabel(tr("Wert:"));
    lblWert->setBuddy(txtWert);
    eingabe->addWidget(lblPLZ, 0, 0);
    eingabe->addWidget(txtPLZ, 0, 1);
    eingabe->addWidget(lblLand, 1, 0);
    eingabe->addWidget(cboLand, 1, 1);
    eingabe->addWidget(lblWert, 2, 0);
    eingabe->addWidget(txtWert, 2, 1);
    cmdZaehlen = Benannt(new QPushButton(tr("Zählen (+1)")), "cmdZaehlen");
    // As the default button, "Zählen (+1)" is pressed by Enter, so codes can be typed and counted
    // one after another without the mouse.
    cmdZaehlen->setDefault(true);
    cmdUebernehmen = Benannt(new QPushButton(tr("Wert übernehmen")), "cmdUebernehmen");
    cmdLoeschen = Benannt(new QPushButton(tr("Löschen")), "cmdLoeschen");
    cmdAllesLoeschen = Benannt(new QPushButton(tr("Alles löschen")), "cmdAllesLoeschen");
    auto* knoepfe = new QVBoxLayout;
    for (QPushButton* k : {cmdZaehlen, cmdUebernehmen, cmdLoeschen, cmdAllesLoeschen})
        knoepfe->addWidget(k);
    auto* mitte = new QHBoxLayout;
    mitte->addLayout(eingabe);
    mitte->addLayout(knoepfe);

    chkKorrektur = Benannt(new QCheckBox(tr("Autokorrektur für PLZ ohne Gebietsabbildung")), "chkKorrektur");
    auto* hinweis = new QLabel(tr("(PLZen werden ggf. durch kleinere bzw. größere ersetzt, damit sie auf der Karte "
                                  "abgebildet werden können.)"));
    hinweis->setWordWrap(true);

    auto* anzeige = new QGroupBox(tr("Anzeigeoptionen (Karte)"));
    auto* al = new QGridLayout(anzeige);
    optKeine = Benannt(new QRadioButton(tr("Daten nicht anzeigen")), "optKeine");
    optFlaechen = new QRadioButton(tr("Daten als farbige Flächen anzeigen"));
    chkBereichsweise = new QCheckBox(tr("Daten bereichsweise zusammenfassen"));
    optPunkte = Benannt(new QRadioButton(tr("Daten als Datenpunkte anzeigen")), "optPunkte");
    txtPunktVon = Benannt(new QLineEdit, "txtPunktVon");
    txtPunktBis = new QLineEdit;
    txtPunktVon->setMaxLength(2);
    txtPunktBis->setMaxLength(2);
    txtPunktVon->setMaximumWidth(40);
    txtPunktBis->setMaximumWidth(40);
    chkLegende = new QCheckBox(tr("Legende anzeigen"));
    cmdKarteneinstellungen = new QPushButton(tr("Weitere Karten-\neinstellungen..."));
    al->addWidget(optKeine, 0, 0, 1, 4);
    al->addWidget(optFlaechen, 1, 0, 1, 4);
    al->addWidget(chkBereichsweise, 2, 0, 1, 4, Qt::AlignLeft);
    chkBereichsweise->setContentsMargins(20, 0, 0, 0);
    al->addWidget(optPunkte, 3, 0, 1, 4);
    auto* groesse = new QHBoxLayout;
    groesse->addSpacing(20);
    groesse->addWidget(new QLabel(tr("Punktgröße von")));
    groesse->addWidget(txtPunktVon);
    groesse->addWidget(new QLabel(tr("bis")));
    groesse->addWidget(txtPunktBis);
    groesse->addStretch();
    al->addLayout(groesse, 4, 0, 1, 4);
    al->addWidget(chkLegende, 5, 0, 1, 2);
    al->addWidget(cmdKarteneinstellungen, 5, 2, 1, 2);

    cmdSchliessen = Benannt(new QPushButton(tr("Schließen")), "cmdSchliessen");
    auto* rechts = new QVBoxLayout;
    rechts->addLayout(mitte);
    rechts->addWidget(chkKorrektur);
    rechts->addWidget(hinweis);
    rechts->addWidget(anzeige);
    rechts->addStretch();
    rechts->addWidget(cmdSchliessen, 0, Qt::AlignRight);
    auto* gesamt = new QHBoxLayout(this);
    gesamt->addLayout(links, 1);
    gesamt->addLayout(rechts);

    // Countries and the display options from the document.
    const clsApp& anw = m_fenster.Anw;
    for (int i = 1; i <= anw.KartenDef().Count(); ++i)
        cboLand->addItem(anw.KartenDef().Kurzname(i));
    // The setting may name the country by its ISO code; the list holds short names.
    cboLand->setCurrentIndex(std::clamp(anw.LandDefault() - 1, 0, std::max(cboLand->count() - 1, 0)));
    AnzeigeLesen();
    if (clsDokument* dok = anw.ActiveDokument()) {
        chkKorrektur->setChecked(dok->Daten().Korrektur());
        const clsKarte* karte = m_fenster.Anw.ActiveKarte();
        // When the document proposes a data legend, the box is ticked under m_fuellen so
        // AnzeigeAendern does not write the options back, and m_geaendert makes done report the
        // change.
        if (karte && dok->DatenlegendeVorschlagen(*karte)) {
            m_geaendert = true;
            m_fuellen = true;
            chkLegende->setChecked(true);
            m_fuellen = false;
        }
    }
    ListeFuellen();

    connect(cmdZaehlen, &QPushButton::clicked, this, [this] { Zaehlen(); });
    connect(cmdUebernehmen, &QPushButton::clicked, this, [this] { WertUebernehmen(); });
    connect(cmdLoeschen, &QPushButton::clicked, this, [this] { Loeschen(); });
    connect(cmdAllesLoeschen, &QPushButton::clicked, this, [this] { AllesLoeschen(); });
    connect(cmdSchliessen, &QPushButton::clicked, this, [this] { close(); });
    connect(txtPLZ, &QLineEdit::textEdited, this, [this] { Suchen(); });
    connect(cboLand, &QComboBox::activated, this, [this] { Suchen(); });
    // While the list is being filled the value field is left alone; with no current entry it falls
    // back to "1".
    connect(lstDaten, &QListWidget::currentRowChanged, this, [this] {
        const QListWidgetItem* e = lstDaten->currentItem();
        if (!m_fuellen)
            txtWert->setText(e ? e->text().section(u';', 1) : QStringLiteral("1"));
        // Chosen by mouse or keyboard: the entry names the code the buttons
        // work on. Not while the typed code looks for its entry.
        if (e && !m_fuellen && !m_suchen)
            EintragUebernehmen(*e);
        KnoepfeSetzen();
    });
    // Clicking the entry that is already current changes no row, so this keeps a click from being
    // ignored.
    connect(lstDaten, &QListWidget::itemClicked, this, [this](QListWidgetItem* e) { EintragUebernehmen(*e); });
    // Enter on an entry: "Zählen (+1)" counts that entry's code.
    connect(lstDaten, &QListWidget::itemActivated, this, [this](QListWidgetItem* e) { EintragUebernehmen(*e); });
    connect(chkKorrektur, &QCheckBox::toggled, this, [this](bool an) {
        if (clsDokument* dok = m_fenster.Anw.ActiveDokument())
            KorrekturSetzen(*dok, an);
    });
    // Toggled fires for the button switched off as well; acting only on the one switched on runs
    // AnzeigeAendern once per change.
    for (QRadioButton* o : {optKeine, optFlaechen, optPunkte})
        connect(o, &QRadioButton::toggled, this, [this](bool an) {
            if (an)
                AnzeigeAendern();
        });
    connect(chkBereichsweise, &QCheckBox::toggled, this, [this] { AnzeigeAendern(); });
    connect(chkLegende, &QCheckBox::toggled, this, [this] { AnzeigeAendern(); });
    // The point sizes are applied when editing ends, not on every keystroke.
    connect(txtPunktVon, &QLineEdit::editingFinished, this, [this] { AnzeigeAendern(); });
    connect(txtPunktBis, &QLineEdit::editingFinished, this, [this] { AnzeigeAendern(); });
    // The map settings may change the display, so the controls are read again from the document
    // afterwards.
    connect(cmdKarteneinstellungen, &QPushButton::clicked, this, [this] {
        if (m_fenster.Dialoge.Karteneinstellungen)
            m_fenster.Dialoge.Karteneinstellungen(QStringLiteral("PLZ-Daten"));
        AnzeigeLesen();
    });
    // Without a map settings callback the button stays disabled.
    cmdKarteneinstellungen->setEnabled(static_cast<bool>(m_fenster.Dialoge.Karteneinstellungen));

    // Beside the main window: at two thirds of the screen's width, vertically centred.
    adjustSize();
    if (const QScreen* schirm = m_fenster.Widget()->screen()) {
        const QRect r = schirm->availableGeometry();
        // Example: a screen from 0 to 1919 wide gives x = 1280; a dialog 800 wide would then
        // overflow, so the clamp moves it to 1919 - 800 = 1119. With a height of 1080 and a dialog
        // 600 high, y = 240.
        const int x = std::clamp(r.left() + r.width() * 2 / 3, r.left(), std::max(r.left(), r.right() - width()));
        move(x, r.top() + std::max(0, (r.height() - height()) / 2));
    }
}

frmDatenBearbeiten::~frmDatenBearbeiten()
{
    // The tool is unregistered here too, so this also happens when the dialog is destroyed without
    // passing through done.
    m_fenster.WerkzeugAbmelden(m_werkzeug);
}

void frmDatenBearbeiten::AnzeigeLesen()
{
    const clsDokument* dok = m_fenster.Anw.ActiveDokument();
    const clsKarte* karte = m_fenster.Anw.ActiveKarte();
    if (!dok)
        return;
    // m_fuellen stops the setChecked and setText calls below from running AnzeigeAendern, which
    // would write the values straight back.
    m_fuellen = true;
    const clsDokument::Datenanzeige anzeige = dok->Datendarstellung();
    // A negative mode counts as 0; 2 shows data points, and 1 or any other value shows areas.
    const int art = std::max<int>(anzeige.Modus, 0);
    (art == 0 ? optKeine : art == 2 ? optPunkte : optFlaechen)->setChecked(true);
    chkBereichsweise->setChecked(anzeige.Gebietsweise);
    chkBereichsweise->setEnabled(art == 1);
    txtPunktVon->setEnabled(art == 2);
    txtPunktBis->setEnabled(art == 2);
    txtPunktVon->setText(QLocale().toString(anzeige.PunktGroesse));
    txtPunktBis->setText(QLocale().toString(anzeige.PunktGroesseBis));
    chkLegende->setChecked(karte && karte->LegendeAnzeigen());
    // The legend box can be changed only when a map exists and does not set its options
    // automatically.
    chkLegende->setEnabled(karte && !karte->AutoEinstellungen());
    m_fuellen = false;
}

void frmDatenBearbeiten::AnzeigeAendern()
{
    clsDokument* dok = m_fenster.Anw.ActiveDokument();
    if (m_fuellen || !dok)
        return;
    clsDokument::Datenanzeige anzeige;
    // The radio buttons give mode 0 (none), 2 (points) or otherwise 1 (areas), matching what
    // AnzeigeLesen reads.
    anzeige.Modus = optKeine->isChecked() ? 0 : optPunkte->isChecked() ? 2 : 1;
    anzeige.Gebietsweise = chkBereichsweise->isChecked();
    chkBereichsweise->setEnabled(anzeige.Modus == 1);
    txtPunktVon->setEnabled(anzeige.Modus == 2);
    txtPunktBis->setEnabled(anzeige.Modus == 2);
    // A size that is no positive number keeps the one before.
    bool ok = false;
    const double von = QLocale().toDouble(txtPunktVon->text(), &ok);
    // Text that does not parse, such as "abc", is passed on as 0.
    anzeige.PunktGroesse = ok ? von : 0;
    const double bis = QLocale().toDouble(txtPunktBis->text(), &ok);
    anzeige.PunktGroesseBis = ok ? bis : 0;
    dok->DatenanzeigeSetzen(anzeige, m_fenster.Anw.ActiveKarte(), chkLegende->isChecked());
    m_fenster.Neuzeichnen();
}

void frmDatenBearbeiten::ListeFuellen()
{
    // Filling under m_fuellen keeps the row-change handler from overwriting the value field or
    // taking entries into the inputs.
    m_fuellen = true;
    lstDaten->clear();
    if (const clsDokument* dok = m_fenster.Anw.ActiveDokument())
        lstDaten->addItems(DatenListe(*dok));
    m_fuellen = false;
    KnoepfeSetzen();
}

void frmDatenBearbeiten::KnoepfeSetzen()
{
    cmdLoeschen->setEnabled(lstDaten->currentItem() != nullptr);
    cmdAllesLoeschen->setEnabled(lstDaten->count() > 0);
}

void frmDatenBearbeiten::PLZAusKarte(const QString& land, const QString& plz)
{
    // The map names countries by short name or ISO code; the list by short name.
    const clsKartenDef& laender = m_fenster.Anw.KartenDef();
    // The country is looked up by its name with a dash appended; when that gives no short name,
    // the name itself is searched in the list, and a country not found falls back to the first
    // entry.
    const QString kurz = laender.Kurzname(laender.index(land + QLatin1Char('-')));
    cboLand->setCurrentIndex(std::max(cboLand->findText(kurz.isEmpty() ? land : kurz), 0));
    txtPLZ->setText(plz);
    Suchen();
    // The dialog is modeless, so a click on the map brings it forward.
    raise();
}

void frmDatenBearbeiten::EintragUebernehmen(const QListWidgetItem& e)
{
    // Country and code from the entry.
    const QString eintrag = e.text().section(u';', 0, 0);
    // Example: "D-12345;3" gives the country "D", the code "12345" and the value "3"; a country
    // not in the list selects the first one.
    const qsizetype strich = eintrag.indexOf(u'-');
    cboLand->setCurrentIndex(std::max(cboLand->findText(eintrag.left(strich)), 0));
    txtPLZ->setText(eintrag.mid(strich + 1));
    txtWert->setText(e.text().section(u';', 1));
}

void frmDatenBearbeiten::Suchen()
{
    // Example: country "D" and typed "12" search for the first entry starting with "D-12",
    // ignoring case; an empty code selects the country's first entry.
    const QString anfang = cboLand->currentText() + QLatin1Char('-') + txtPLZ->text().trimmed();
    // m_suchen stops the row-change handler from taking the entry into the fields, which would
    // replace the prefix being typed.
    m_suchen = true;
    int gefunden = -1;
    for (int i = 0; i < lstDaten->count() && gefunden < 0; ++i) {
        if (lstDaten->item(i)->text().startsWith(anfang, Qt::CaseInsensitive))
            gefunden = i;
    }
    lstDaten->setCurrentRow(gefunden);
    // When the current row was already -1, no row-change signal fires, so the value is reset here
    // explicitly.
    if (gefunden < 0) {
        lstDaten->clearSelection();
        txtWert->setText(QStringLiteral("1"));
    }
    m_suchen = false;
}

bool frmDatenBearbeiten::Eingabe(bool korrigieren, int& land, int32_t& plz)
{
    clsDokument* dok = m_fenster.Anw.ActiveDokument();
    if (!dok)
        return false;
    // The typed code is checked against the active document, and corrected if korrigieren is set;
    // a number below 1 is rejected.
    const TippPLZ t = PLZAusEingabe(*dok, cboLand->currentText(), txtPLZ->text(), korrigieren);
    if (t.Nr < 1) {
        m_fenster.Anw.Meldung().Zeigen(tr("Bitte geben Sie eine gültige Postleitzahl ein."),
                                       Einstellungen::Anwendungstitel(), MeldungKnoepfe::Ok, MeldungSymbol::Warnung);
        txtPLZ->setFocus();
        txtPLZ->selectAll();
        return false;
    }
    // land and plz are written only on success; the field then shows the code as the base map
    // displays it.
    land = t.Land;
    plz = t.Nr;
    txtPLZ->setText(PLZSichtbar(m_fenster.Anw.Grundkarte(), land, plz));
    return true;
}

void frmDatenBearbeiten::EintragSetzen(int land, int32_t plz, double wert)
{
    // Callers reach this only after Eingabe has confirmed an active document.
    clsDokument& dok = *m_fenster.Anw.ActiveDokument();
    const QString eintrag = DatenListeneintrag(dok, land, plz, wert);
    // The trailing ';' keeps the prefix exact: "D-1234;" does not remove "D-12345;7".
    const QString anfang = eintrag.section(u';', 0, 0) + QLatin1Char(';');
    m_fuellen = true;
    // The entry of this code only: the one selected may name another code
    // (a typed prefix selects the first entry it starts), whose cell stays.
    for (int i = lstDaten->count() - 1; i >= 0; --i) {
        if (lstDaten->item(i)->text().startsWith(anfang))
            delete lstDaten->takeItem(i);
    }
    // Inserting before the first entry whose text sorts later keeps the list in text order.
    int pos = 0;
    while (pos < lstDaten->count() && lstDaten->item(pos)->text() < eintrag)
        ++pos;
    lstDaten->insertItem(pos, eintrag);
    lstDaten->setCurrentRow(pos);
    m_fuellen = false;
    txtWert->setText(eintrag.section(u';', 1));
    KnoepfeSetzen();
    Neu();
}

// Focus returns to the code field with its text selected, so the next code replaces it.
void frmDatenBearbeiten::Neu()
{
    m_geaendert = true;
    m_fenster.Neuzeichnen();
    txtPLZ->setFocus();
    txtPLZ->selectAll();
}

void frmDatenBearbeiten::WertUebernehmen()
{
    int land = 0;
    int32_t plz = 0;
    // The code is checked before the value, so a bad code is reported first and the value is never
    // parsed for it.
    if (!Eingabe(true, land, plz))
        return;
    // Numbers as the import reads them: "12,5", "1.234,5", "45.000" or "12.5".
    double wert = 0;
    if (!ImportZahl(txtWert->text(), wert)) {
        m_fenster.Anw.Meldung().Zeigen(tr("Bitte geben Sie als Wert eine Zahl ein."), Einstellungen::Anwendungstitel(),
                                       MeldungKnoepfe::Ok, MeldungSymbol::Warnung);
        txtWert->setFocus();
        txtWert->selectAll();
        return;
    }
    // The value that WertSetzen returns is the one the entry shows.
    EintragSetzen(land, plz, WertSetzen(*m_fenster.Anw.ActiveDokument(), land, plz, wert));
}

void frmDatenBearbeiten::Zaehlen()
{
    int land = 0;
    int32_t plz = 0;
    if (!Eingabe(true, land, plz))
        return;
    // The count WertZaehlen returns becomes the entry's value.
    EintragSetzen(land, plz, WertZaehlen(*m_fenster.Anw.ActiveDokument(), land, plz));
}

void frmDatenBearbeiten::Loeschen()
{
    clsDokument* dok = m_fenster.Anw.ActiveDokument();
    QListWidgetItem* e = lstDaten->currentItem();
    if (!dok || !e)
        return;
    // The selected entry names the cell.
    const QString eintrag = e->text().section(u';', 0, 0);
    const qsizetype strich = eintrag.indexOf(u'-');
    const TippPLZ t = PLZAusEingabe(*dok, eintrag.left(strich), eintrag.mid(strich + 1), false);
    // The document cell is deleted only when the code parses to 0 or more; the list entry is
    // removed either way.
    if (t.Nr >= 0)
        WertLoeschen(*dok, t.Land, t.Nr);
    m_fuellen = true;
    delete lstDaten->takeItem(lstDaten->row(e));
    // With no current row, no neighbouring entry is selected; m_fuellen keeps the value field as
    // it is.
    lstDaten->setCurrentRow(-1);
    m_fuellen = false;
    KnoepfeSetzen();
    Neu();
}

void frmDatenBearbeiten::AllesLoeschen()
{
    clsDokument* dok = m_fenster.Anw.ActiveDokument();
    if (!dok)
        return;
    if (m_fenster.Anw.Meldung().Zeigen(tr("Sind Sie sicher, dass Sie alle Daten aus der aktuellen Datei löschen "
                                          "möchten?"),
                                       Einstellungen::Anwendungstitel(), MeldungKnoepfe::JaNein, MeldungSymbol::Frage)
        != MeldungAntwort::Ja)
        return;
    // After every value is deleted, the list is rebuilt from the document, which also disables
    // both delete buttons.
    AlleWerteLoeschen(*dok);
    ListeFuellen();
    Neu();
}

void frmDatenBearbeiten::done(int ergebnis)
{
    if (m_geaendert) {
        // The flag is cleared before the document is told, so a later close with no new edits
        // reports nothing.
        m_geaendert = false;
        if (clsDokument* dok = m_fenster.Anw.ActiveDokument())
            dok->DatenBearbeitet();
    }
    m_fenster.WerkzeugAbmelden(m_werkzeug);
    QDialog::done(ergebnis);
}
