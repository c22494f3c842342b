/*
 * Builds the settings dialog, fills it from the application's options, and writes the edited
 * values back. The constructor first creates the three tabs, whose builders create every field,
 * and only then loads the current option values into those fields. ShowOptionen is the usual entry
 * point: it builds the dialog, connects the colour fields' tip hook to the window, and runs the
 * dialog. Only after "OK" does it call Uebernehmen, which stores all fields in one pass and saves
 * them, and then it refreshes the window. The "Standard wiederherstellen" button is the exception:
 * it writes and saves the default colours at once.
 */
#include "ui/frmOptionen.h"
#include "ui/Reglername.h"

#include "core/Meldungen.h"
#include "core/Sprache.h"
#include "core/Zahlformat.h"
#include "core/Vorlagenkopie.h"
#include "application/clsApp.h"
#include "ui/Farbfeld.h"
#include "ui/Hauptfenster.h"

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The yellow explanation at the foot of each tab.
QPlainTextEdit* Erklaerung(const QString& text, QWidget* eltern)
{
    auto* e = new QPlainTextEdit(text, eltern);
    e->setReadOnly(true);
    // Without focus, stepping through the tab with the Tab key skips this read-only text.
    e->setFocusPolicy(Qt::NoFocus);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xE1));
    p.setColor(QPalette::Text, Qt::black);
    e->setPalette(p);
    // Three text lines plus 14 pixels for frame and margins; with a line spacing of 16 the box is
    // 3 * 16 + 14 = 62 pixels high.
    e->setFixedHeight(e->fontMetrics().lineSpacing() * 3 + 14);
    return e;
}

} // namespace

// When a dialog function is supplied, it replaces the Qt folder dialog; otherwise the standard
// dialog opens at the folder already in the field.
bool VerzeichnisWaehlen(QLineEdit* feld, const Verzeichnisdialog& wahl)
{
    const QString titel = QObject::tr("Wählen Sie das Verzeichnis:");
    const QString ordner = wahl ? wahl(titel, feld->text())
                                : QFileDialog::getExistingDirectory(feld->window(), titel, feld->text(),
                                                                    QFileDialog::ShowDirsOnly);
    // An empty answer means the choice was cancelled: the field keeps its text and false tells the
    // caller nothing changed.
    if (ordner.isEmpty())
        return false;
    // Shown with native separators; Uebernehmen converts the text back with fromNativeSeparators
    // before storing it.
    feld->setText(QDir::toNativeSeparators(ordner));
    return true;
}

// The order must match the addTab calls in the constructor, because a name's position in this list
// is used as the tab index. The names are untranslated, so callers can pick a tab by a fixed name
// whatever the interface language.
QStringList frmOptionen::Registernamen()
{
    return {QStringLiteral("Allgemein"), QStringLiteral("Dateiablage"), QStringLiteral("Farben")};
}

frmOptionen::frmOptionen(clsApp& anw, const QString& tab, QWidget* eltern)
    : QDialog(eltern)
    , m_anw(anw)
{
    setWindowTitle(tr("Einstellungen"));
    auto* haupt = new QVBoxLayout(this);
    // The three builders run before the option values are loaded below, because the loading steps
    // use the widgets they create.
    TabStrip1 = new QTabWidget(this);
    TabStrip1->addTab(AllgemeinAnlegen(), tr("Allgemein"));
    TabStrip1->addTab(DateiablageAnlegen(), tr("Dateiablage"));
    TabStrip1->addTab(FarbenAnlegen(), tr("Farben"));
    haupt->addWidget(TabStrip1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    cmdOK = Benannt(new QPushButton(tr("OK"), this), "cmdOK");
    cmdAbbrechen = Benannt(new QPushButton(tr("Abbrechen"), this), "cmdAbbrechen");
    cmdOK->setDefault(true);
    knoepfe->addWidget(cmdOK);
    knoepfe->addWidget(cmdAbbrechen);
    haupt->addLayout(knoepfe);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdAbbrechen, &QPushButton::clicked, this, &QDialog::reject);

    const clsOptions& o = anw.Options();
    const clsKartenDef& laender = anw.KartenDef();
    // The country list in KartenDef counts from 1, so entry i lands at combo index i - 1.
    for (int i = 1; i <= laender.Count(); ++i)
        cboLand->addItem(laender.BezeichnungKurz(i) + QLatin1Char('-') + laender.BezeichnungLang(i));
    const int land = laender.index(o.LandDefault);
    // If the stored country is unknown, the index is below 1 and the first entry is selected. For
    // example, country 3 selects combo row 2.
    cboLand->setCurrentIndex(land >= 1 ? land - 1 : 0);
    chkISO->setChecked(o.LandISO);
    txtTrennzeichen->setText(o.Trennzeichen);
    chkTempFile->setChecked(o.TempFileSpeichern);
    chkKantenglaettung->setChecked(o.Kantenglaettung);
    chkRadVergroessert->setChecked(o.RadVorwaertsVergroessert);
    chkOfficeTasten->setChecked(o.OfficeTastenkuerzel);
    // findData gives -1 for a language that is not in the list; max turns that into 0, the
    // "Systemsprache" entry.
    cboSprache->setCurrentIndex(std::max(0, cboSprache->findData(o.Sprache)));
    txtVerlaufSchritte->setValue(o.VerlaufSchritte);
    txtVerlaufMB->setValue(o.VerlaufMB);
    txtWiederherstellung->setValue(o.WiederherstellungMinuten);
    txtVerzeichnis[0]->setText(QDir::toNativeSeparators(o.Dokumentverzeichnis()));
    txtVerzeichnis[1]->setText(QDir::toNativeSeparators(o.Layerverzeichnis()));
    txtVerzeichnis[2]->setText(QDir::toNativeSeparators(o.Vorlagenverzeichnis()));
    txtVerzeichnis[3]->setText(QDir::toNativeSeparators(o.Datenverzeichnis()));
    FarbenZeigen();
    // An unknown tab name falls back to the general tab.
    if (!RegisterWaehlen(tab))
        RegisterWaehlen(QStringLiteral("Allgemein"));
}

QWidget* frmOptionen::AllgemeinAnlegen()
{
    auto* seite = new QWidget(this);
    auto* l = new QGridLayout(seite);
    cboLand = Benannt(new QComboBox(seite), "cboLand");
    chkISO = Benannt(new QCheckBox(tr("ISO-Bezeichnungen als Länderkürzel verwenden"), seite), "chkISO");
    txtTrennzeichen = Benannt(new QLineEdit(seite), "txtTrennzeichen");
    // One character at most; Uebernehmen keeps the old separator when the field is left empty.
    txtTrennzeichen->setMaxLength(1);
    txtTrennzeichen->setMaximumWidth(40);
    chkTempFile = Benannt(new QCheckBox(tr("Grenzen der PLZ-Bereiche in separater Datei (*.vkx) speichern\n"
                                           "(beschleunigt das Öffnen von gespeicherten Diagrammen)"),
                                        seite),
                          "chkTempFile");
    l->addWidget(new QLabel(tr("Bevorzugtes Land:"), seite), 0, 0);
    l->addWidget(cboLand, 0, 1);
    l->addWidget(chkISO, 1, 0, 1, 3);
    l->addWidget(new QLabel(tr("Trennzeichen für den Datenexport:"), seite), 2, 0);
    l->addWidget(txtTrennzeichen, 2, 1, Qt::AlignLeft);
    l->addWidget(chkTempFile, 3, 0, 1, 3);
    chkKantenglaettung = Benannt(
        new QCheckBox(tr("Kantenglättung: Flächen, Linien und Kreise geglättet zeichnen\n"
                         "(Bildschirm, Bitmaps und Zwischenablage; der Druck bleibt unverändert)"),
                      seite),
        "chkKantenglaettung");
    // Row 4 is left free here and filled later by the undo limits.
    l->addWidget(chkKantenglaettung, 5, 0, 1, 3);
    chkRadVergroessert = Benannt(new QCheckBox(tr("Mausrad nach vorn drehen vergrößert die Karte\n"
                                                  "(sonst verkleinert es sie)"),
                                               seite),
                                 "chkRadVergroessert");
    l->addWidget(chkRadVergroessert, 6, 0, 1, 3);
    chkOfficeTasten = Benannt(
        new QCheckBox(tr("Tastenkürzel wie in Office-Programmen\n"
                         "(Strg+S speichert, Strg+P druckt, Strg+N neues Diagramm, Strg+O öffnet;\n"
                         "Ansicht Normal: Strg+Umschalt+N, Seiten-Layout: Strg+Umschalt+L)"),
                      seite),
        "chkOfficeTasten");
    chkOfficeTasten->setToolTip(tr("Ohne Häkchen: F2 speichert, F5 druckt, Strg+N zeigt die Ansicht Normal und "
                                   "Strg+S das Seiten-Layout."));
    l->addWidget(chkOfficeTasten, 7, 0, 1, 3);
    // The undo history keeps at most so many steps and so much memory; the oldest go first.
    txtVerlaufSchritte = Benannt(new QSpinBox(seite), "txtVerlaufSchritte");
    txtVerlaufSchritte->setRange(1, 100000);
    txtVerlaufSchritte->setSuffix(tr(" Schritte"));
    txtVerlaufMB = Benannt(new QSpinBox(seite), "txtVerlaufMB");
    txtVerlaufMB->setRange(1, 16384);
    txtVerlaufMB->setSuffix(tr(" MB"));
    auto* verlauf = new QHBoxLayout;
    verlauf->addWidget(txtVerlaufSchritte);
    verlauf->addWidget(new QLabel(tr("und höchstens"), seite));
    verlauf->addWidget(txtVerlaufMB);
    verlauf->addStretch(1);
    l->addWidget(new QLabel(tr("Rückgängig: höchstens"), seite), 4, 0);
    l->addLayout(verlauf, 4, 1, 1, 2);
    // The language of texts, numbers and dates: it is chosen at the start.
    cboSprache = Benannt(new QComboBox(seite), "cboSprache");
    // Empty data stands for the system language, and Uebernehmen stores it as an empty Sprache.
    cboSprache->addItem(tr("Systemsprache"), QString());
    // Each language by its own name ("Deutsch"), so that its speakers find it.
    for (const QString& sprache : VerfuegbareSprachen(Katalogordner(m_anw.Options().Programmordner)))
        cboSprache->addItem(QLocale(sprache).nativeLanguageName(), sprache);
    l->addWidget(new QLabel(tr("Sprache:"), seite), 8, 0);
    l->addWidget(cboSprache, 8, 1);
    l->addWidget(new QLabel(tr("(gilt ab dem nächsten Programmstart)"), seite), 8, 2);
    // Stretching row 9 pushes the explanation in row 10 to the foot of the tab.
    l->setRowStretch(9, 1);
    l->setColumnStretch(2, 1);
    l->addWidget(Erklaerung(tr("Alle Postleitzahlen ohne Länderkennung (z. B. 41516 statt D-41516) werden beim "
                               "Einlesen von Daten automatisch dem hier ausgewählten Land zugeordnet."),
                            seite),
                 10, 0, 1, 3);
    return seite;
}

QWidget* frmOptionen::DateiablageAnlegen()
{
    auto* seite = new QWidget(this);
    auto* l = new QGridLayout(seite);
    // Index order 0 documents, 1 layers, 2 templates, 3 data must match the constructor's loading
    // and Uebernehmen.
    const QString namen[4] = {tr("Dokumente (*.vkr):"), tr("Karten-Layer (*.vkl):"), tr("Gebietsvorlagen (*.vkg):"),
                              tr("Datendateien (*.txt, *.csv, *.xls):")};
    for (int i = 0; i < 4; ++i) {
        txtVerzeichnis[i] = new QLineEdit(seite);
        // Read-only, so a path can change only through the folder button.
        txtVerzeichnis[i]->setReadOnly(true);
        txtVerzeichnis[i]->setMinimumWidth(320);
        cmdVerzeichnis[i] = new QPushButton(tr("Verzeichnis..."), seite);
        // Label at row 2i and field at row 2i + 1; for i = 3 that is rows 6 and 7, which leaves
        // row 8 for the recovery interval.
        l->addWidget(new QLabel(namen[i], seite), i * 2, 0, 1, 2);
        l->addWidget(txtVerzeichnis[i], i * 2 + 1, 0);
        l->addWidget(cmdVerzeichnis[i], i * 2 + 1, 1);
        // Each lambda captures its own field pointer, so each button fills only the field beside
        // it.
        QLineEdit* feld = txtVerzeichnis[i];
        connect(cmdVerzeichnis[i], &QPushButton::clicked, this,
                [this, feld] { VerzeichnisWaehlen(feld, Verzeichniswahl); });
    }
    // Recovery copies of documents with unsaved changes, every so many minutes.
    txtWiederherstellung = Benannt(new QSpinBox(seite), "txtWiederherstellung");
    // 0 is allowed and the label beside it marks it as off.
    txtWiederherstellung->setRange(0, clsOptions::kWiederherstellungMinutenMax);
    txtWiederherstellung->setSuffix(tr(" Minuten"));
    // "1 Minute", "5 Minuten".
    connect(txtWiederherstellung, &QSpinBox::valueChanged, this, [this](int minuten) {
        // The suffix follows each change of value, including the setValue in the constructor. A
        // stored 0 causes no change and keeps the " Minuten" set above.
        txtWiederherstellung->setSuffix(QLatin1Char(' ') + Zahlwort(minuten, tr("Minute"), tr("Minuten")));
    });
    auto* wiederherstellung = new QHBoxLayout;
    wiederherstellung->addWidget(new QLabel(tr("Wiederherstellungsdaten speichern alle"), seite));
    wiederherstellung->addWidget(txtWiederherstellung);
    wiederherstellung->addWidget(new QLabel(tr("(0 = aus)"), seite));
    wiederherstellung->addStretch(1);
    l->addLayout(wiederherstellung, 8, 0, 1, 2);
    l->setRowStretch(9, 1);
    l->addWidget(Erklaerung(tr("Wenn Sie Dateien öffnen oder speichern, werden die hier ausgewählten "
                               "Verzeichnisse voreingestellt."),
                            seite),
                 9, 0, 1, 2);
    return seite;
}

QWidget* frmOptionen::FarbenAnlegen()
{
    auto* seite = new QWidget(this);
    auto* l = new QGridLayout(seite);
    for (int i = 0; i < 10; ++i) {
        // Ten fields in two columns of five. For example, i = 7 gives zeile 2 and spalte 4, so the
        // field uses grid row 4, columns 4 to 6.
        const int zeile = i % 5;
        const int spalte = (i / 5) * 4;
        txtFarbe[i] = new Farbfeld(seite);
        // An empty placeholder; ShowOptionen replaces it with a hook to the window.
        txtFarbe[i]->Tipp = [] {};
        cmdFarbe[i] = txtFarbe[i]->PaletteKnopf(tr("Palette..."), seite);
        QString name = tr("Farbe %1:").arg(i + 1);
        l->addWidget(new QLabel(name, seite), zeile * 2, spalte);
        l->addWidget(txtFarbe[i], zeile * 2, spalte + 1);
        l->addWidget(cmdFarbe[i], zeile * 2, spalte + 2);
        if (i == 0)
            l->addWidget(new QLabel(tr("(= Standardfarbe)"), seite), 1, spalte + 1, 1, 2);
    }
    // Column 3 is only a 24-pixel gap between the two colour columns.
    l->setColumnMinimumWidth(3, 24);
    cmdStandard = Benannt(new QPushButton(tr("Standard wiederherstellen..."), seite), "cmdStandard");
    l->addWidget(cmdStandard, 10, 4, 1, 3, Qt::AlignRight);
    connect(cmdStandard, &QPushButton::clicked, this, [this] {
        // At once, not only on "OK".
        m_anw.Options().SetzeStandardfarben();
        m_anw.Options().Speichern();
        FarbenZeigen();
    });
    l->setRowStretch(11, 1);
    l->addWidget(Erklaerung(tr("Hier können Sie festlegen, welche Farben bei der automatischen Berechnung von "
                               "Ländern und PLZ-Bereichen (Menü VERTRIEB) verwendet werden sollen."),
                            seite),
                 12, 0, 1, 7);
    return seite;
}

void frmOptionen::FarbenZeigen()
{
    for (int i = 0; i < 10; ++i)
        txtFarbe[i]->SetFarbe(m_anw.Options().Farben(i));
}

bool frmOptionen::RegisterWaehlen(const QString& name)
{
    // indexOf gives -1 for an unknown name, which is reported as false.
    const int i = Registernamen().indexOf(name);
    if (i < 0)
        return false;
    TabStrip1->setCurrentIndex(i);
    return true;
}

QString frmOptionen::AktuellesRegister() const
{
    // value() gives an empty string when the index is out of range, such as -1 with no current
    // tab.
    return Registernamen().value(TabStrip1->currentIndex());
}

void frmOptionen::Uebernehmen()
{
    clsOptions& o = m_anw.Options();
    // The old folder is read from the options before the new one is stored, because the copy needs
    // both.
    const QString vorlagen = QDir::fromNativeSeparators(txtVerzeichnis[2]->text());
    const QString alteVorlagen = o.Vorlagenverzeichnis();
    // Templates are copied only when the new path is an existing folder that resolves to a
    // different place than the old one. A failed copy is reported, but the folder is still
    // switched below.
    if (QFileInfo(vorlagen).isDir()
        && QFileInfo(vorlagen).canonicalFilePath() != QFileInfo(alteVorlagen).canonicalFilePath()
        && !VorlagenKopieren(alteVorlagen, vorlagen)) {
        m_anw.Meldung().Zeigen(tr("Beim Kopieren der Gebietsvorlagen (%1) ist ein Fehler aufgetreten. Die Vorlagen "
                                  "wurden nicht vollständig in das neue Verzeichnis kopiert.")
                                   .arg(QDir::toNativeSeparators(alteVorlagen)),
                               tr("Achtung:"), MeldungKnoepfe::Ok, MeldungSymbol::Fehler);
    }
    o.SetDokumentverzeichnis(QDir::fromNativeSeparators(txtVerzeichnis[0]->text()));
    o.SetLayerverzeichnis(QDir::fromNativeSeparators(txtVerzeichnis[1]->text()));
    o.SetVorlagenverzeichnis(vorlagen);
    o.SetDatenverzeichnis(QDir::fromNativeSeparators(txtVerzeichnis[3]->text()));
    o.TempFileSpeichern = chkTempFile->isChecked();
    o.Kantenglaettung = chkKantenglaettung->isChecked();
    o.RadVorwaertsVergroessert = chkRadVergroessert->isChecked();
    o.OfficeTastenkuerzel = chkOfficeTasten->isChecked();
    o.Sprache = cboSprache->currentData().toString();
    o.VerlaufSchritte = txtVerlaufSchritte->value();
    o.VerlaufMB = txtVerlaufMB->value();
    o.WiederherstellungMinuten = txtWiederherstellung->value();
    if (!txtTrennzeichen->text().isEmpty())
        o.Trennzeichen = txtTrennzeichen->text();
    for (int i = 0; i < 10; ++i)
        o.SetFarben(i, txtFarbe[i]->Farbe());
    // The country as the list names it, up to its first "-".
    const int land = m_anw.KartenDef().index(cboLand->currentText().section(u'-', 0, 0));
    // An unknown country leaves LandDefault as it was.
    if (land >= 1)
        o.LandDefault = m_anw.KartenDef().BezeichnungKurz(land);
    o.LandISO = chkISO->isChecked();
    // All fields are written first and saved once at the end.
    o.Speichern();
}

void ShowOptionen(Hauptfenster& fenster, const QString& tab)
{
    frmOptionen dialog(fenster.Anw, tab, fenster.Widget());
    for (Farbfeld* f : dialog.txtFarbe) {
        // Captures the window by reference; this is valid because the dialog lives only within
        // this function.
        f->Tipp = [&fenster] {
            if (fenster.Dialoge.Tipp)
                fenster.Dialoge.Tipp(QStringLiteral("Farben verwenden"));
        };
    }
    // A cancelled dialog writes nothing (only the default colours may already have been saved).
    if (dialog.exec() != QDialog::Accepted)
        return;
    dialog.Uebernehmen();
    // The data folder counts from now on, whatever folder the last data file lay in.
    fenster.DatenordnerSetzen(fenster.Anw.Options().Datenverzeichnis());
    // Runs after the options are saved, so the window sees the new values when it updates its
    // menus and redraws.
    fenster.OptionenUebernommen();
    fenster.MenuesAktualisieren();
    fenster.Neuzeichnen();
}
