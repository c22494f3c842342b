/*
 * Implements a modeless editor for the in-memory base map. Form fields mirror the selected area in
 * a clsKartenbearbeitung working copy, and the main window's map tool calls back into this dialog
 * to select, drag, insert and create areas, road segments and labels. Most edits follow the same
 * pattern: push the change into m_bearbeitung, repaint through the main window, then Laden refills
 * the working copy and the fields. KartenbearbeitungAnbinden opens the dialog, switches the
 * document into edit mode and points the shared drawing hook at it. Beenden reverses all of that
 * exactly once, whether it is reached from done or from closeEvent.
 */
#include "ui/frmKarteBearbeiten.h"
#include "ui/Reglername.h"

#include "core/Binaerdaten.h"
#include "core/Einstellungen.h"
#include "core/Meldungen.h"
#include "core/Textcodec.h"
#include "core/Zahlen.h"
#include "application/clsApp.h"
#include "core/clsOptions.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "map/KartenDateien.h"
#include "map/clsKartenDef.h"
#include "map/clsOrte.h"
#include "render/Bearbeitungsansicht.h"
#include "render/KartenZeichnen.h"
#include "render/Skalierung.h"
#include "territories/GebietsAnsichtKarte.h"
#include "territories/clsGebiete.h"
#include "ui/Hauptfenster.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The settings section where each background image's offset and factor are stored, under keys such
// as "BildX" followed by the file name.
const QString kEditierAbschnitt = QStringLiteral("Editieren");
const QString kKartenordner = QStringLiteral("karten");
// The lower-case name is only read as a fallback; XYSchreiben always writes the capitalised name,
// and XYLesen tries that one first.
const QString kKoordLesen = QStringLiteral("koord.txt");
const QString kKoordSchreiben = QStringLiteral("Koord.txt");

// The buddy lets the label's mnemonic move the focus to its field.
QLabel* FeldBeschriftung(const QString& text, QWidget* feld)
{
    auto* l = new QLabel(text);
    l->setBuddy(feld);
    return l;
}

// Clamps before narrowing, so values outside the 16-bit range saturate instead of wrapping: 40000
// becomes 32767 rather than -25536.
int16_t Kurz(int32_t v)
{
    return static_cast<int16_t>(std::clamp<int32_t>(v, -32768, 32767));
}

} // namespace

// Members are built in declaration order, so m_werkzeug can already use m_fenster, and
// m_bearbeitung works on the application's base map.
frmKarteBearbeiten::frmKarteBearbeiten(Hauptfenster& fenster)
    : QDialog(fenster.Widget())
    , m_fenster(fenster)
    , m_werkzeug(fenster, *this)
    , m_haken(&fenster.Zeichenhaken())
    , m_bearbeitung(fenster.Anw.Grundkarte())
{
    setWindowTitle(tr("Karte bearbeiten"));
    setModal(false);

    // The selected area.
    auto* gebiet = new QGroupBox(tr("Gebiet"));
    auto* g = new QGridLayout(gebiet);
    txtPLZ = Benannt(new QLineEdit, "txtPLZ");
    // Accepts up to five characters, but NameSuchen only looks up codes that are exactly four
    // characters long.
    txtPLZ->setMaxLength(5);
    cboLand = new QComboBox;
    txtBezeichnung = Benannt(new QLineEdit, "txtBezeichnung");
    txtBezeichnung->setMaxLength(20);
    // Read-only because code alone sets the current point number, either through field refreshes
    // or through mouse picks.
    txtPunkt = Benannt(new QLineEdit(QStringLiteral("0")), "txtPunkt");
    txtPunkt->setReadOnly(true);
    txtPunkt->setMaximumWidth(50);
    txtX = Benannt(new QLineEdit, "txtX");
    txtY = Benannt(new QLineEdit, "txtY");
    g->addWidget(FeldBeschriftung(tr("PLZ:"), txtPLZ), 0, 0);
    g->addWidget(txtPLZ, 0, 1);
    g->addWidget(FeldBeschriftung(tr("Land:"), cboLand), 0, 2);
    g->addWidget(cboLand, 0, 3, 1, 3);
    g->addWidget(FeldBeschriftung(tr("Bezeichnung:"), txtBezeichnung), 1, 0);
    g->addWidget(txtBezeichnung, 1, 1, 1, 5);
    g->addWidget(FeldBeschriftung(tr("Punkt:"), txtPunkt), 2, 0);
    g->addWidget(txtPunkt, 2, 1);
    g->addWidget(FeldBeschriftung(tr("X:"), txtX), 2, 2);
    g->addWidget(txtX, 2, 3);
    g->addWidget(FeldBeschriftung(tr("Y:"), txtY), 2, 4);
    g->addWidget(txtY, 2, 5);
    // As the default button, Enter in any field applies the fields.
    cmdUebernehmen = Benannt(new QPushButton(tr("Übernehmen")), "cmdUebernehmen");
    cmdUebernehmen->setDefault(true);
    cmdPunktEinfuegen = Benannt(new QPushButton(tr("Punkt einfügen")), "cmdPunktEinfuegen");
    cmdPunktLoeschen = Benannt(new QPushButton(tr("PunktLöschen")), "cmdPunktLoeschen");
    cmdGebietLoeschen = Benannt(new QPushButton(tr("Gebiet löschen")), "cmdGebietLoeschen");
    auto* punktKnoepfe = new QHBoxLayout;
    for (QPushButton* k : {cmdUebernehmen, cmdPunktEinfuegen, cmdPunktLoeschen, cmdGebietLoeschen})
        punktKnoepfe->addWidget(k);
    g->addLayout(punktKnoepfe, 3, 0, 1, 6);

    // What the mouse edits.
    chkStrassen = Benannt(new QCheckBox(tr("Straßen bearbeiten")), "chkStrassen");
    chkLabel = Benannt(new QCheckBox(tr("Label bearbeiten")), "chkLabel");
    txtKategorie = Benannt(new QLineEdit(QStringLiteral("1")), "txtKategorie");
    txtKategorie->setMaxLength(1);
    txtKategorie->setMaximumWidth(30);
    auto* maus = new QHBoxLayout;
    maus->addWidget(chkStrassen);
    maus->addWidget(chkLabel);
    maus->addStretch();
    maus->addWidget(FeldBeschriftung(tr("Kategorie:"), txtKategorie));
    maus->addWidget(txtKategorie);

    // Files.
    cmdKarteSchreiben = Benannt(new QPushButton(tr("Karte schreiben")), "cmdKarteSchreiben");
    cmdStrassenSchreiben = Benannt(new QPushButton(tr("Straßen schreiben")), "cmdStrassenSchreiben");
    cmdGrenzenNeu = new QPushButton(tr("Grenzen neu"));
    cmdExportieren = Benannt(new QPushButton(tr("Exportieren")), "cmdExportieren");
    auto* dateien = new QHBoxLayout;
    for (QPushButton* k : {cmdKarteSchreiben, cmdStrassenSchreiben, cmdGrenzenNeu, cmdExportieren})
        dateien->addWidget(k);

    // Background map.
    auto* hintergrund = new QGroupBox(tr("Hintergrundkarte"));
    auto* h = new QGridLayout(hintergrund);
    cboBild = Benannt(new QComboBox, "cboBild");
    txtBildX = Benannt(new QLineEdit(QStringLiteral("0")), "txtBildX");
    txtBildY = Benannt(new QLineEdit(QStringLiteral("0")), "txtBildY");
    txtBildF = Benannt(new QLineEdit(QStringLiteral("1")), "txtBildF");
    cmdKarteAnzeigen = Benannt(new QPushButton(tr("Karte anzeigen")), "cmdKarteAnzeigen");
    chkTransparent = Benannt(new QCheckBox(tr("transparente Karte")), "chkTransparent");
    h->addWidget(FeldBeschriftung(tr("Bild:"), cboBild), 0, 0);
    h->addWidget(cboBild, 0, 1, 1, 5);
    h->addWidget(FeldBeschriftung(tr("X:"), txtBildX), 1, 0);
    h->addWidget(txtBildX, 1, 1);
    h->addWidget(FeldBeschriftung(tr("Y:"), txtBildY), 1, 2);
    h->addWidget(txtBildY, 1, 3);
    h->addWidget(FeldBeschriftung(tr("Faktor:"), txtBildF), 1, 4);
    h->addWidget(txtBildF, 1, 5);
    h->addWidget(chkTransparent, 2, 0, 1, 4);
    h->addWidget(cmdKarteAnzeigen, 2, 4, 1, 2);

    // Control points of the warp.
    auto* passpunkte = new QGroupBox(tr("Passpunkte (je Zeile x;y;x';y')"));
    auto* p = new QGridLayout(passpunkte);
    txtPasspunkte = Benannt(new QPlainTextEdit, "txtPasspunkte");
    txtPasspunkte->setTabChangesFocus(true);
    txtPasspunkte->setMinimumHeight(70);
    cmdXYLesen = Benannt(new QPushButton(tr("XY lesen")), "cmdXYLesen");
    cmdXYSchreiben = Benannt(new QPushButton(tr("XY schreiben")), "cmdXYSchreiben");
    cmdTransform = Benannt(new QPushButton(tr("Transform")), "cmdTransform");
    p->addWidget(txtPasspunkte, 0, 0, 3, 1);
    p->addWidget(cmdXYLesen, 0, 1);
    p->addWidget(cmdXYSchreiben, 1, 1);
    p->addWidget(cmdTransform, 2, 1);

    cmdSchliessen = Benannt(new QPushButton(tr("Schließen")), "cmdSchliessen");
    // With auto-default off, Enter can never close the dialog by accident.
    cmdSchliessen->setAutoDefault(false);
    auto* gesamt = new QVBoxLayout(this);
    gesamt->addWidget(gebiet);
    gesamt->addLayout(maus);
    gesamt->addLayout(dateien);
    gesamt->addWidget(hintergrund);
    gesamt->addWidget(passpunkte);
    gesamt->addWidget(cmdSchliessen, 0, Qt::AlignRight);

    const clsApp& anw = m_fenster.Anw;
    // Map definitions are numbered from 1, so combo index i-1 holds definition i; FelderFuellen
    // subtracts 1 and Uebernehmen adds it back.
    for (int i = 1; i <= anw.KartenDef().Count(); ++i)
        cboLand->addItem(anw.KartenDef().Kurzname(i));
    BilderAuflisten();

    connect(cmdUebernehmen, &QPushButton::clicked, this, [this] { Uebernehmen(); });
    connect(cmdPunktEinfuegen, &QPushButton::clicked, this, [this] { PunktEinfuegen(); });
    connect(cmdPunktLoeschen, &QPushButton::clicked, this, [this] { PunktLoeschen(); });
    connect(cmdGebietLoeschen, &QPushButton::clicked, this, [this] { GebietLoeschen(); });
    connect(cmdKarteSchreiben, &QPushButton::clicked, this, [this] { KarteSchreiben(); });
    connect(cmdStrassenSchreiben, &QPushButton::clicked, this, [this] { StrassenSchreiben(); });
    connect(cmdGrenzenNeu, &QPushButton::clicked, this, [this] { GrenzenNeu(); });
    connect(cmdExportieren, &QPushButton::clicked, this, [this] { Exportieren(); });
    // activated fires only on a user choice, so refilling the list in BilderAuflisten never loads
    // an image.
    connect(cboBild, &QComboBox::activated, this, [this] { BildWaehlen(cboBild->currentText()); });
    connect(cmdKarteAnzeigen, &QPushButton::clicked, this, [this] { KarteAnzeigen(); });
    // Toggling transparency only re-applies an image that is already shown; with no image loaded,
    // the toggle just waits for the next display.
    connect(chkTransparent, &QCheckBox::toggled, this, [this] {
        if (const clsDokument* dok = m_fenster.Anw.ActiveDokument(); dok && !dok->Hintergrundbild().isNull())
            KarteAnzeigen();
    });
    connect(cmdXYLesen, &QPushButton::clicked, this, [this] { XYLesen(); });
    connect(cmdXYSchreiben, &QPushButton::clicked, this, [this] { XYSchreiben(); });
    connect(cmdTransform, &QPushButton::clicked, this, [this] { Transform(); });
    connect(cmdSchliessen, &QPushButton::clicked, this, &QWidget::close);
    // textEdited ignores programmatic setText, so FelderFuellen loading a postcode does not
    // overwrite the stored name with a lookup.
    connect(txtPLZ, &QLineEdit::textEdited, this, [this] { NameSuchen(); });
    // Switching object kind ends any mouse gesture still in progress and repaints, so the markers
    // match the new kind.
    connect(chkStrassen, &QCheckBox::toggled, this, [this](bool an) {
        m_bearbeitung.StrassenBearbeiten = an;
        m_fenster.WerkzeugBeenden();
        Neuzeichnen();
    });
    connect(chkLabel, &QCheckBox::toggled, this, [this](bool an) {
        m_bearbeitung.LabelBearbeiten = an;
        m_fenster.WerkzeugBeenden();
        Neuzeichnen();
    });
    // Non-numeric text gives 0 and is clamped to 1; "5" is clamped to 2.
    connect(txtKategorie, &QLineEdit::textChanged, this,
            [this](const QString& t) { m_bearbeitung.Klasse = std::clamp(t.toInt(), 1, 2); });
    // Another document ends the tool: its edit mode belongs to the old one.
    m_fenster.BeiDokumentwechsel(this, [this] { close(); });

    // Must run last, because FelderFuellen sets the country index and so needs the combo already
    // filled.
    Laden();
}

frmKarteBearbeiten::~frmKarteBearbeiten()
{
    // Closed tools have ended themselves; otherwise the main window is
    // going away, and only the drawing step that points here must go.
    if (!m_beendet)
        m_haken->Bearbeitung = nullptr;
}

// ---------------------------------------------------------------- fields

void frmKarteBearbeiten::Laden()
{
    // The working copy is refreshed first, because FelderFuellen reads Arbeitskopie.
    m_bearbeitung.Laden();
    FelderFuellen();
}

void frmKarteBearbeiten::FelderFuellen()
{
    const Flaeche& f = m_bearbeitung.Arbeitskopie;
    txtPLZ->setText(f.PLZ.trimmed());
    txtBezeichnung->setText(clsKartenbearbeitung::NameAnzeigen(f.Name.trimmed()));
    // Clamps the 1-based Landindex into the combo's range. A Landindex of 0 gives -1, which is
    // clamped to 0. With an empty combo both bounds are -1, so nothing is selected.
    cboLand->setCurrentIndex(std::clamp<int>(f.Landindex - 1, cboLand->count() > 0 ? 0 : -1, cboLand->count() - 1));
    // Uses the smaller of the declared count and the stored vector size, so no point index can run
    // past the vector.
    const int n = std::min<int>(f.AnzPunkte, static_cast<int>(f.Punkte.size()));
    // Keeps the current point valid after the area shrank, but leaves the label anchor alone. For
    // example, point 7 of an area now holding 5 points becomes 4, and an area with no points gives
    // 0.
    if (m_punkt != clsKartenbearbeitung::kBezeichnungspunkt && m_punkt >= n)
        m_punkt = std::max(n - 1, 0);
    PunktAnzeigen();
}

void frmKarteBearbeiten::PunktAnzeigen()
{
    const Flaeche& f = m_bearbeitung.Arbeitskopie;
    const int n = std::min<int>(f.AnzPunkte, static_cast<int>(f.Punkte.size()));
    txtPunkt->setText(QString::number(m_punkt));
    // The label anchor is addressed by its own point number and shows BezX/BezY instead of a
    // vertex.
    if (m_punkt == clsKartenbearbeitung::kBezeichnungspunkt) {
        txtX->setText(QString::number(f.BezX));
        txtY->setText(QString::number(f.BezY));
    } else if (m_punkt >= 0 && m_punkt < n) {
        txtX->setText(QString::number(f.Punkte[static_cast<size_t>(m_punkt)].x));
        txtY->setText(QString::number(f.Punkte[static_cast<size_t>(m_punkt)].y));
    } else {
        txtX->clear();
        txtY->clear();
    }
}

// Always restarts at point 0, since the previous number belongs to another area.
void frmKarteBearbeiten::FlaecheWaehlen(int flaeche)
{
    m_bearbeitung.AuswahlFlaeche = flaeche;
    m_punkt = 0;
    Laden();
    Neuzeichnen();
}

void frmKarteBearbeiten::Neuzeichnen()
{
    m_fenster.Neuzeichnen();
}

void frmKarteBearbeiten::Fehler(const QString& text)
{
    m_fenster.Anw.Meldung().Zeigen(text, Einstellungen::Anwendungstitel(), MeldungKnoepfe::Ok, MeldungSymbol::Fehler);
}

// Accepts a comma as the decimal separator, so "1,5" parses as 1.5. In integer mode toInt rejects
// it and the value must also fit 16 bits. On failure the user is told, the field is focused with
// its text selected, and wert must not be used.
bool frmKarteBearbeiten::Zahl(QLineEdit* feld, double& wert, bool ganz)
{
    bool ok = false;
    QString text = feld->text().trimmed();
    text.replace(u',', u'.');
    wert = ganz ? text.toInt(&ok) : text.toDouble(&ok);
    if (ok && ganz && (wert < -32768 || wert > 32767))
        ok = false;
    if (!ok) {
        Fehler(ganz ? tr("Bitte geben Sie eine ganze Zahl zwischen -32768 und 32767 ein.")
                    : tr("Bitte geben Sie eine Zahl ein."));
        feld->setFocus();
        feld->selectAll();
    }
    return ok;
}

void frmKarteBearbeiten::NameSuchen()
{
    const QString plz = txtPLZ->text().trimmed();
    // Only exactly four trimmed characters trigger a lookup. An empty result leaves the typed name
    // as it is.
    if (plz.size() != 4)
        return;
    const QString name = NameNachschlagen(m_fenster.Anw.Programmordner(), cboLand->currentText(), plz);
    if (!name.isEmpty())
        txtBezeichnung->setText(name);
}

// ---------------------------------------------------------------- buttons

bool frmKarteBearbeiten::Uebernehmen()
{
    // With no area selected, nothing is applied and no message is shown.
    if (m_bearbeitung.AuswahlFlaeche <= 0)
        return false;
    double x = 0;
    double y = 0;
    // The check short-circuits, so Y is only validated once X is accepted.
    if (!Zahl(txtX, x, true) || !Zahl(txtY, y, true))
        return false;
    // Name, postcode and country are applied along with the point. A combo with no selection (-1)
    // passes country 0.
    if (!m_bearbeitung.Uebernehmen(m_punkt, static_cast<int>(x), static_cast<int>(y),
                                   clsKartenbearbeitung::NameSpeichern(txtBezeichnung->text()), txtPLZ->text(),
                                   cboLand->currentIndex() + 1))
        return false;
    // Reloads after the repaint, so the fields show the values as stored rather than as typed.
    Neuzeichnen();
    Laden();
    return true;
}

void frmKarteBearbeiten::PunktEinfuegen()
{
    // A negative result means the insert was refused. Otherwise the new point's coordinates are
    // shown and then applied together with the current name, postcode and country fields.
    const int neu = m_bearbeitung.PunktEinfuegen(m_punkt);
    if (neu < 0)
        return;
    m_punkt = neu;
    PunktAnzeigen();
    Uebernehmen();
}

void frmKarteBearbeiten::PunktLoeschen()
{
    // The label anchor is never deleted; a refused deletion only beeps.
    if (m_punkt == clsKartenbearbeitung::kBezeichnungspunkt || !m_bearbeitung.PunktLoeschen(m_punkt)) {
        QApplication::beep();
        return;
    }
    // The fields show the point that now has this number, so that applying
    // them does not move it onto the removed one.
    const int n = m_bearbeitung.Arbeitskopie.AnzPunkte;
    // For example, removing point 4 of five leaves four points, and the current point becomes 3.
    m_punkt = std::min(m_punkt, n - 1);
    PunktAnzeigen();
    Uebernehmen();
}

void frmKarteBearbeiten::GebietLoeschen()
{
    const MeldungAntwort a = m_fenster.Anw.Meldung().Zeigen(tr("Wirklich das Gebiet (die Straße) löschen?"),
                                                            Einstellungen::Anwendungstitel(),
                                                            MeldungKnoepfe::JaNeinAbbrechen, MeldungSymbol::Frage);
    // Only Ja deletes; Nein and Abbrechen both leave the area untouched.
    if (a != MeldungAntwort::Ja)
        return;
    m_bearbeitung.Loeschen();
    m_punkt = 0;
    Neuzeichnen();
    Laden();
}

void frmKarteBearbeiten::KarteSchreiben()
{
    clsApp& anw = m_fenster.Anw;
    QString fehler;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = KarteSichern(anw.Programmordner(), anw.Grundkarte(), anw.KartenDef(), &fehler);
    // The cursor is restored before any message box appears, whether saving succeeded or failed.
    QApplication::restoreOverrideCursor();
    if (!ok) {
        Fehler(fehler);
        return;
    }
    anw.Meldung().Zeigen(tr("Die Karte wurde in \"%1\" geschrieben; die bisherige Karte liegt in \"%2\".")
                             .arg(QLatin1String(kKartenDatei), QLatin1String(kAlteKartenDatei)),
                         Einstellungen::Anwendungstitel());
}

void frmKarteBearbeiten::StrassenSchreiben()
{
    clsApp& anw = m_fenster.Anw;
    QString fehler;
    if (!StrassenSichern(anw.Programmordner(), anw.Grundkarte(), &fehler)) {
        Fehler(fehler);
        return;
    }
    anw.Meldung().Zeigen(tr("Die Straßen wurden in \"%1\" geschrieben.").arg(QLatin1String(kStrassenDatei)),
                         Einstellungen::Anwendungstitel());
}

void frmKarteBearbeiten::GrenzenNeu()
{
    // Without an active document this does nothing. Otherwise the document is told through
    // GrundkarteBearbeitet that the base map changed, and the view is repainted.
    if (clsDokument* dok = m_fenster.Anw.ActiveDokument()) {
        dok->GrundkarteBearbeitet();
        Neuzeichnen();
    }
}

void frmKarteBearbeiten::Exportieren()
{
    clsApp& anw = m_fenster.Anw;
    // The export always goes to a fixed file name in the program folder, which the success message
    // shows in native form.
    const QString datei = QDir(anw.Programmordner()).filePath(QLatin1String(kExportDatei));
    QString fehler;
    if (!FlaechenExportieren(datei, anw.Grundkarte(), anw.KartenDef(), &fehler)) {
        Fehler(fehler);
        return;
    }
    anw.Meldung().Zeigen(tr("Die Flächen wurden in \"%1\" exportiert.").arg(QDir::toNativeSeparators(datei)),
                         Einstellungen::Anwendungstitel());
}

void frmKarteBearbeiten::BilderAuflisten()
{
    const QDir ordner(QDir(m_fenster.Anw.Programmordner()).filePath(kKartenordner));
    cboBild->clear();
    // Lists only *.bmp files in the maps subfolder, sorted by name without regard to case.
    cboBild->addItems(ordner.entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name | QDir::IgnoreCase));
    // With no current entry, even the first pick of the first image emits activated.
    cboBild->setCurrentIndex(-1);
    // With no images found, both the picker and the display button are disabled.
    cboBild->setEnabled(cboBild->count() > 0);
    cmdKarteAnzeigen->setEnabled(cboBild->count() > 0);
}

void frmKarteBearbeiten::BildWaehlen(const QString& name)
{
    clsApp& anw = m_fenster.Anw;
    clsDokument* dok = anw.ActiveDokument();
    // Needs both an active document and a name; otherwise it returns silently.
    if (!dok || name.isEmpty())
        return;
    const QString pfad = QDir(anw.Programmordner()).filePath(kKartenordner + QLatin1Char('/') + name);
    const QImage bild(pfad);
    if (bild.isNull()) {
        Fehler(tr("Das Bild \"%1\" kann nicht gelesen werden.").arg(QDir::toNativeSeparators(pfad)));
        return;
    }
    const Einstellungen& e = anw.Einstellungsspeicher();
    // Reads the stored value for this image, for example "BildX" followed by "a.bmp". A missing or
    // empty value falls back to the default.
    const auto wert = [&](const char* schluessel, const QString& vorgabe) {
        const QString w = e.Lesen(kEditierAbschnitt, QLatin1String(schluessel) + name);
        return w.isEmpty() ? vorgabe : w;
    };
    txtBildX->setText(wert("BildX", QStringLiteral("0")));
    txtBildY->setText(wert("BildY", QStringLiteral("0")));
    txtBildF->setText(wert("BildF", QStringLiteral("1")));
    // Parsed leniently, without Zahl's messages: unreadable text becomes 0, and a factor of 0 or
    // less is replaced by 1.
    double x = 0, y = 0, f = 1;
    QString t = txtBildX->text();
    x = t.replace(u',', u'.').toDouble();
    t = txtBildY->text();
    y = t.replace(u',', u'.').toDouble();
    t = txtBildF->text();
    f = t.replace(u',', u'.').toDouble();
    dok->SetHintergrundbild(bild, x, y, f > 0 ? f : 1, chkTransparent->isChecked());
    Neuzeichnen();
}

// Applies the typed offset and factor to the image already shown. If no image is shown yet, the
// picked image is loaded first.
void frmKarteBearbeiten::KarteAnzeigen()
{
    clsApp& anw = m_fenster.Anw;
    clsDokument* dok = anw.ActiveDokument();
    const QString name = cboBild->currentText();
    if (!dok)
        return;
    if (dok->Hintergrundbild().isNull()) {
        // Loading refills X, Y and factor from the settings, so on a first display the stored
        // values replace the typed ones.
        BildWaehlen(name);
        if (dok->Hintergrundbild().isNull())
            return;
    }
    double x = 0, y = 0, f = 1;
    if (!Zahl(txtBildX, x, false) || !Zahl(txtBildY, y, false) || !Zahl(txtBildF, f, false))
        return;
    if (f <= 0) {
        Fehler(tr("Der Faktor muss größer als 0 sein."));
        return;
    }
    dok->SetHintergrundbild(dok->Hintergrundbild(), x, y, f, chkTransparent->isChecked());
    // Values are remembered per image name; with no image picked they are applied but not stored.
    if (!name.isEmpty()) {
        Einstellungen& e = anw.Einstellungsspeicher();
        e.Schreiben(kEditierAbschnitt, QStringLiteral("BildX") + name, QString::number(x));
        e.Schreiben(kEditierAbschnitt, QStringLiteral("BildY") + name, QString::number(y));
        e.Schreiben(kEditierAbschnitt, QStringLiteral("BildF") + name, QString::number(f));
    }
    Neuzeichnen();
}

void frmKarteBearbeiten::XYLesen()
{
    const QDir ordner(m_fenster.Anw.Programmordner());
    // The file "XY schreiben" writes comes first; the lower-case name is read too.
    QString pfad = ordner.filePath(kKoordSchreiben);
    if (!QFile::exists(pfad))
        pfad = ordner.filePath(kKoordLesen);
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        Fehler(tr("Die Datei \"%1\" fehlt oder kann nicht gelesen werden.")
                   .arg(QDir::toNativeSeparators(ordner.filePath(kKoordLesen))));
        return;
    }
    // Decodes Windows-1252 and turns CRLF into LF for the editor.
    txtPasspunkte->setPlainText(AusWindows1252(f.readAll()).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

void frmKarteBearbeiten::XYSchreiben()
{
    const QString pfad = QDir(m_fenster.Anw.Programmordner()).filePath(kKoordSchreiben);
    QString text = txtPasspunkte->toPlainText();
    // CRLF is first collapsed to LF so that existing pairs do not become CR CR LF; then every LF
    // becomes CRLF.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\n', QLatin1String("\r\n"));
    QString fehler;
    // On failure the message names the file and adds the error text that DateiSicherErsetzen
    // reported.
    if (!DateiSicherErsetzen(pfad, NachWindows1252(text), &fehler))
        Fehler(tr("Die Datei \"%1\" konnte nicht geschrieben werden.").arg(QDir::toNativeSeparators(pfad))
               + QStringLiteral("\n\n") + fehler);
}

void frmKarteBearbeiten::Transform()
{
    clsApp& anw = m_fenster.Anw;
    // The transform reads its source from the previous-map file that KarteSichern names, not from
    // the map in memory.
    const QString okarte = QDir(anw.Programmordner()).filePath(QLatin1String(kAlteKartenDatei));
    QString fehler;
    std::vector<int> fehlerhaft;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Lines that cannot be used are collected in fehlerhaft instead of stopping the transform.
    const bool ok = m_bearbeitung.Transformieren(okarte, txtPasspunkte->toPlainText(), &fehler, &fehlerhaft);
    QApplication::restoreOverrideCursor();
    if (!ok) {
        Fehler(fehler);
        return;
    }
    // The places follow the moved label anchors.
    if (clsDokument* dok = anw.ActiveDokument()) {
        dok->OrteZuruecksetzen(tr("Karte transformieren"));
    }
    // Reloading after the places are reset makes the fields show the transformed coordinates.
    Laden();
    Neuzeichnen();
    // A partial success is reported only after the redraw, listing the skipped line numbers.
    if (!fehlerhaft.empty()) {
        QStringList zeilen;
        for (int z : fehlerhaft)
            zeilen << QString::number(z);
        Fehler(tr("Diese Zeilen der Passpunkte wurden übergangen: %1. Jede Zeile braucht vier ganze Zahlen "
                  "x;y;x';y', und der Punkt x, y muss zwischen -27500 und 27500 liegen.")
                   .arg(zeilen.join(QStringLiteral(", "))));
    }
}

// ---------------------------------------------------------------- mouse

Pixelabbildung frmKarteBearbeiten::Abbildung() const
{
    // Stays empty when there is no active document or map; callers test ZuPixel before using it.
    Pixelabbildung a;
    const clsDokument* dok = m_fenster.Anw.ActiveDokument();
    const clsKarte* karte = m_fenster.Anw.ActiveKarte();
    if (!dok || !karte)
        return a;
    const Skalierung s = Skalieren(Zielgeraet{}, *dok, *karte, m_fenster.Anzeigezoom());
    // The scaling is captured by value, so both functions stay valid after Abbildung returns.
    a.ZuPixel = [s](int32_t x, int32_t y) { return s.Punkt(x, y); };
    a.ZuKarte = [s](double x, double y) {
        const QPoint p = s.Kartenpunkt(x, y);
        // Map coordinates are 16-bit, so screen positions far outside the map saturate through
        // Kurz.
        return KartenPunkt{Kurz(p.x()), Kurz(p.y())};
    };
    return a;
}

int frmKarteBearbeiten::KartenpunktFinden(double x, double y)
{
    const Pixelabbildung a = Abbildung();
    if (!a.ZuPixel)
        return -1;
    // A hit makes the point current. In road mode only its number is shown; the X/Y fields keep
    // the area values they describe.
    const int punkt = m_bearbeitung.PunktFinden(a, x, y);
    if (punkt >= 0 && !m_bearbeitung.StrassenBearbeiten) {
        m_punkt = punkt;
        PunktAnzeigen();
    } else if (punkt >= 0) {
        m_punkt = punkt;
        txtPunkt->setText(QString::number(punkt));
    }
    return punkt;
}

void frmKarteBearbeiten::KartenpunktZiehen(double x, double y, bool einfuegen)
{
    const Pixelabbildung a = Abbildung();
    if (!a.ZuPixel)
        return;
    // Inserting applies only to area vertices. In road mode or on the label anchor, an insert
    // gesture moves the point instead.
    const bool neuerPunkt = einfuegen && !m_bearbeitung.StrassenBearbeiten
                            && m_punkt != clsKartenbearbeitung::kBezeichnungspunkt;
    if (m_bearbeitung.Ziehen(a, m_punkt, QPoint(RundenInt(x), RundenInt(y)), neuerPunkt))
        QApplication::beep();
    // The inserted vertex follows the current one, so dragging from point 3 with insert makes
    // point 4 current.
    if (neuerPunkt)
        ++m_punkt;
    Neuzeichnen();
    // Road mode skips Laden, which would refill the area fields.
    if (m_bearbeitung.StrassenBearbeiten) {
        txtPunkt->setText(QString::number(m_punkt));
        return;
    }
    Laden();
}

void frmKarteBearbeiten::KarteNeu(double xd, double yd, double x, double y)
{
    clsApp& anw = m_fenster.Anw;
    clsDokument* dok = anw.ActiveDokument();
    const clsKarte* karte = anw.ActiveKarte();
    const Pixelabbildung a = Abbildung();
    if (!dok || !karte || !a.ZuPixel)
        return;
    // xd,yd is where the mouse was pressed and x,y where it was released.
    if (m_bearbeitung.StrassenBearbeiten) {
        QString text;
        // A road piece or sign needs an area under the press point, and stops when there is none.
        const int flaeche = dok->Gebiete().GebietFinden(GebietsAnsichtAus(*karte, *dok, m_fenster.Anzeigezoom()), xd,
                                                        yd, text, true);
        if (flaeche <= 0)
            return;
        if (m_bearbeitung.LabelBearbeiten) {
            const QString nr = anw.Meldung().Eingabe(tr("Nr.:"), Einstellungen::Anwendungstitel(), QStringLiteral("0"));
            // A blank label number cancels the new label.
            if (nr.trimmed().isEmpty())
                return;
            m_bearbeitung.NeuesLabel(a.ZuKarte(x, y), flaeche, nr.trimmed());
        } else {
            // The category is re-read here, so the new segment uses the field's current value even
            // if textChanged has not yet run.
            m_bearbeitung.Klasse = std::clamp(txtKategorie->text().toInt(), 1, 2);
            m_bearbeitung.NeuerAbschnitt(a.ZuKarte(xd, yd), a.ZuKarte(x, y), flaeche);
        }
    } else {
        // A new area takes the chosen country; with no selection, -1+1 is raised to 1.
        m_bearbeitung.NeueFlaeche(a, QPoint(RundenInt(x), RundenInt(y)), std::max(cboLand->currentIndex() + 1, 1));
        m_punkt = 0;
    }
    Neuzeichnen();
    Laden();
}

bool frmKarteBearbeiten::KarteAuswaehlen(double x, double y)
{
    clsDokument* dok = m_fenster.Anw.ActiveDokument();
    const clsKarte* karte = m_fenster.Anw.ActiveKarte();
    if (!dok || !karte)
        return false;
    const GebietsAnsicht ansicht = GebietsAnsichtAus(*karte, *dok, m_fenster.Anzeigezoom());
    bool gefunden = false;
    // In road mode the segment and the label under the pixel are both looked up, and finding
    // either one counts as a hit.
    if (m_bearbeitung.StrassenBearbeiten) {
        m_bearbeitung.AuswahlAbschnitt = dok->Gebiete().StrasseFinden(ansicht, x, y);
        m_bearbeitung.AuswahlLabel = dok->Gebiete().LabelFinden(ansicht, x, y);
        gefunden = m_bearbeitung.AuswahlAbschnitt > 0 || m_bearbeitung.AuswahlLabel > 0;
        m_punkt = 0;
        txtPunkt->setText(QStringLiteral("0"));
    } else {
        QString text;
        // In area mode a miss gives 0 or less, which clears the selection; Laden then refreshes
        // the fields to match.
        m_bearbeitung.AuswahlFlaeche = dok->Gebiete().GebietFinden(ansicht, x, y, text, true);
        gefunden = m_bearbeitung.AuswahlFlaeche > 0;
        m_punkt = 0;
        Laden();
    }
    Neuzeichnen();
    return gefunden;
}

// ---------------------------------------------------------------- closing

void frmKarteBearbeiten::Beenden()
{
    // done and closeEvent can both arrive for one close, so the guard makes every step run at most
    // once.
    if (m_beendet)
        return;
    m_beendet = true;
    // The hook is cleared first, so no later repaint calls into a dialog that is going away.
    m_haken->Bearbeitung = nullptr;
    m_fenster.WerkzeugAbmelden(m_werkzeug);
    m_fenster.WerkzeugBeenden();
    if (clsDokument* dok = m_fenster.Anw.ActiveDokument()) {
        dok->SetEditModus(false);
        // Leaving edit mode also drops the background image from the document.
        dok->SetHintergrundbild(QImage());
    }
    m_fenster.Neuzeichnen();
}

void frmKarteBearbeiten::done(int ergebnis)
{
    // Beenden runs before the base class hides the dialog.
    Beenden();
    QDialog::done(ergebnis);
    // done alone does not delete the dialog, so one marked delete-on-close removes itself here as
    // well.
    if (testAttribute(Qt::WA_DeleteOnClose))
        deleteLater();
}

void frmKarteBearbeiten::closeEvent(QCloseEvent* e)
{
    // Covers the title-bar close button and the Schließen button.
    Beenden();
    QDialog::closeEvent(e);
}

void KartenbearbeitungAnbinden(Hauptfenster& f)
{
    // The settings switch may have been set since the menus were built.
    if (QAction* befehl = f.Befehl(QStringLiteral("KarteBearbeiten")))
        befehl->setVisible(f.Anw.Options().KartenpflegeFreigeschaltet());
    f.BefehlAnbinden(
        QStringLiteral("KarteBearbeiten"),
        [&f] {
            clsDokument* dok = f.Anw.ActiveDokument();
            if (!dok)
                return;
            // The guarded pointer becomes null once the dialog is deleted, which allows a new
            // dialog to open.
            static QPointer<frmKarteBearbeiten> offen;
            // A visible dialog is brought to the front instead of opening a second one.
            if (offen && offen->isVisible()) {
                offen->raise();
                offen->activateWindow();
                return;
            }
            // Any running tool is ended before this one is registered.
            f.WerkzeugBeenden();
            if (f.Anw.ActiveKarte() == nullptr && dok->View().Typ() != clsView::kNormal)
                f.AnsichtNormal(); // the tool edits in the normal view
            auto* dialog = new frmKarteBearbeiten(f);
            offen = dialog;
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            // Beenden undoes this edit mode along with the background image.
            dok->SetEditModus(true);
            // The hook holds a raw pointer to the dialog; Beenden or the destructor clears it
            // before the dialog is destroyed.
            f.Zeichenhaken().Bearbeitung = [dialog](Zeichenflaeche& z, const Skalierung& s, const QRect&,
                                                    const clsDokument&, const clsKarte&, double) {
                BearbeitungsmarkenZeichnen(z, s, dialog->Bearbeitung());
            };
            f.WerkzeugAnmelden(*dialog, dialog->Werkzeug());
            dialog->show();
            f.Neuzeichnen();
        },
        &Hauptfenster::Befehlslage::MitDokument);
}
