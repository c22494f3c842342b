/*
 * Edits the postal-code territories of the active document in a modeless dialog beside the map.
 * The list shows each territory as "name (00042)". The fields show the selected one's colour,
 * label, URL and ranges. Colour, label and URL are written at once when a field is left. Typed
 * ranges wait in the box until Enter, leaving the box, another selection or closing takes them;
 * faulty input is asked about first. Every edit is wrapped in Selbst so the document listener
 * reacts only to changes made elsewhere. m_laden marks programmatic filling so signal handlers
 * ignore it. Closing writes what is pending and finishes the ranges once.
 */
#include "ui/frmGebieteBearbeiten.h"
#include "ui/Reglername.h"

#include "core/Meldungen.h"
#include "core/Zahlen.h"
#include "application/clsApp.h"
#include "core/clsOptions.h"
#include "data/Farben.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "document/clsView.h"
#include "render/Zeichenbereich.h"
#include "territories/Bereichseingabe.h"
#include "territories/GebieteBearbeiten.h"
#include "territories/GebietsAnsichtKarte.h"
#include "territories/clsGebiete.h"
#include "ui/Schriftwahl.h"
#include "ui/frmAuswahl.h"
#include "ui/Hauptfenster.h"

#include <QCheckBox>
#include <QApplication>
#include <QColorDialog>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Pads to five digits, e.g. 42 gives "00042"; NummerDerZeile relies on this width.
QString Fuenf(int nr)
{
    return QStringLiteral("%1").arg(nr, 5, 10, QLatin1Char('0'));
}

// Colours are stored with red in the low byte, green in the next and blue in the third, e.g.
// 0x800000 is blue 128.
void Hintergrund(QLineEdit* feld, uint32_t farbe)
{
    const QColor c(static_cast<int>(farbe & 0xFF), static_cast<int>((farbe >> 8) & 0xFF),
                   static_cast<int>((farbe >> 16) & 0xFF));
    // Dark backgrounds get white text: blue 128 has HSL lightness 64, below 110, so white; pure
    // red has 127, so black.
    const QColor schrift = c.lightness() < 110 ? Qt::white : Qt::black;
    feld->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; color: %2; }").arg(c.name(), schrift.name()));
}

// Counts the dialog's own edits of the document while it lives.
class Selbst
{
public:
    explicit Selbst(int& zaehler)
        : m_zaehler(zaehler)
    {
        ++m_zaehler;
    }
    ~Selbst() { --m_zaehler; }
    Selbst(const Selbst&) = delete;
    Selbst& operator=(const Selbst&) = delete;

private:
    int& m_zaehler;
};

} // namespace

// Builds three columns (list, fields, map switches and closing buttons), wires the signals, fills
// from the active document and only then registers the change listener.
frmGebieteBearbeiten::frmGebieteBearbeiten(Hauptfenster& fenster)
    : QDialog(fenster.Widget())
    , m_fenster(fenster)
    , m_werkzeug(fenster, *this)
{
    setWindowTitle(tr("PLZ-Bereiche bearbeiten"));
    setModal(false);
    // Replaceable hook for picking a colour; it returns false when the picker is cancelled and
    // leaves farbe unchanged.
    Farbdialog = [this](uint32_t& farbe) {
        const QColor c = QColorDialog::getColor(QColor(static_cast<int>(farbe & 0xFF),
                                                       static_cast<int>((farbe >> 8) & 0xFF),
                                                       static_cast<int>((farbe >> 16) & 0xFF)),
                                                this, tr("Farbe"));
        if (!c.isValid())
            return false;
        // Packs back into the stored order, e.g. red 255, green 0, blue 128 gives 255 + 0 +
        // 8388608.
        farbe = static_cast<uint32_t>(c.red() + 256 * c.green() + 65536 * c.blue());
        return true;
    };
    Schriftwahl = SchriftWaehlen;

    auto* haupt = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    links->addWidget(new QLabel(tr("PLZ-Bereiche:"), this));
    lstGebiete = Benannt(new QListWidget(this), "lstGebiete");
    lstGebiete->setSortingEnabled(true);
    lstGebiete->setMinimumWidth(230);
    links->addWidget(lstGebiete, 1);
    auto* listenKnoepfe = new QHBoxLayout;
    cmdHinzufuegen = Benannt(new QPushButton(tr("Hinzufügen"), this), "cmdHinzufuegen");
    cmdLoeschen = Benannt(new QPushButton(tr("Löschen"), this), "cmdLoeschen");
    cmdAuswahl = Benannt(new QPushButton(tr("Auswahl..."), this), "cmdAuswahl");
    listenKnoepfe->addWidget(cmdHinzufuegen);
    listenKnoepfe->addWidget(cmdLoeschen);
    listenKnoepfe->addWidget(cmdAuswahl);
    links->addLayout(listenKnoepfe);
    cmdUeberschneidungen = Benannt(new QPushButton(tr("Zuordnungen überprüfen..."), this), "cmdUeberschneidungen");
    links->addWidget(cmdUeberschneidungen);
    haupt->addLayout(links);

    auto* mitte = new QVBoxLayout;
    auto* farbzeile = new QHBoxLayout;
    farbzeile->addWidget(new QLabel(tr("Farbe:"), this));
    txtFarbe = Benannt(new QLineEdit(this), "txtFarbe");
    txtFarbe->setMaxLength(6);
    txtFarbe->setMaximumWidth(90);
    txtFarbe->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Fa-f]{0,6}")), txtFarbe));
    farbzeile->addWidget(txtFarbe);
    cmdFarbe = Benannt(new QPushButton(tr("Palette..."), this), "cmdFarbe");
    farbzeile->addWidget(cmdFarbe);
    farbzeile->addStretch();
    // Hidden read-only field that only mirrors the selected number.
    txtNr = new QLineEdit(this);
    txtNr->setReadOnly(true);
    txtNr->hide();
    mitte->addLayout(farbzeile);
    mitte->addWidget(new QLabel(tr("Bezeichnung:"), this));
    txtText = Benannt(new QPlainTextEdit(this), "txtText");
    txtText->setMaximumHeight(60);
    txtText->setTabChangesFocus(true);
    mitte->addWidget(txtText);
    mitte->addWidget(new QLabel(tr("URL (für Verknüpfung ins Internet):"), this));
    txtURL = Benannt(new QLineEdit(this), "txtURL");
    mitte->addWidget(txtURL);
    mitte->addWidget(new QLabel(tr("Zuordnung der PLZ-Gebiete:"), this));
    auto* bereichszeile = new QHBoxLayout;
    txtGebiete = Benannt(new QPlainTextEdit(this), "txtGebiete");
    txtGebiete->setMinimumHeight(170);
    txtGebiete->setTabChangesFocus(true);
    bereichszeile->addWidget(txtGebiete, 1);
    auto* hinweis = new QLabel(QStringList{tr("Eingabeformat:"), QString(), tr("VON;BIS;LAND"), tr("..."),
                                           tr("(oder direkt durch"), tr("Anklicken der ein-"), tr("zelnen PLZ-Gebie-"),
                                           tr("te auf der Karte)")}
                                   .join(u'\n'),
                               this);
    hinweis->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    bereichszeile->addWidget(hinweis);
    mitte->addLayout(bereichszeile);
    haupt->addLayout(mitte, 1);

    auto* rechts = new QVBoxLayout;
    cmdZentrieren = Benannt(new QPushButton(tr("Bezeichnungen der PLZ-Bereiche zentrieren"), this), "cmdZentrieren");
    rechts->addWidget(cmdZentrieren);
    chkPLZGebiete = new QCheckBox(tr("Grenzen der PLZ-Gebiete"), this);
    chkGebieteAnzeigen = new QCheckBox(tr("Bezeichnungen der PLZ-Bereiche"), this);
    rechts->addWidget(chkPLZGebiete);
    rechts->addWidget(chkGebieteAnzeigen);
    cmdGebieteschrift = Benannt(new QPushButton(tr("Schrift..."), this), "cmdGebieteschrift");
    rechts->addWidget(cmdGebieteschrift);
    cmdKarte = new QPushButton(tr("Weitere Karteneinstellungen..."), this);
    // These buttons work only when the main window provides the matching dialog hook.
    cmdKarte->setEnabled(static_cast<bool>(fenster.Dialoge.Karteneinstellungen));
    rechts->addWidget(cmdKarte);
    cmdEbenen = Benannt(new QPushButton(tr("Ebenen..."), this), "cmdEbenen");
    cmdEbenen->setToolTip(tr("Die Gebiete Bezirken, Regionen und weiteren Ebenen zuordnen"));
    cmdEbenen->setEnabled(static_cast<bool>(fenster.Dialoge.Ebenen));
    rechts->addWidget(cmdEbenen);
    rechts->addStretch();
    cmdRueckgaengig = Benannt(new QPushButton(tr("Änderungen zurücknehmen"), this), "cmdRueckgaengig");
    rechts->addWidget(cmdRueckgaengig);
    cmdOK = Benannt(new QPushButton(tr("Schließen"), this), "cmdOK");
    rechts->addWidget(cmdOK);
    haupt->addLayout(rechts);

    // Changing the selection first takes typed ranges for the territory being left; m_laden skips
    // rows set by the dialog itself.
    connect(lstGebiete, &QListWidget::currentRowChanged, this, [this](int zeile) {
        if (m_laden || zeile < 0)
            return;
        const int nr = NummerDerZeile(lstGebiete->item(zeile)->text());
        // Reselecting the shown territory does nothing, so its box is not reloaded.
        if (nr == m_nr)
            return;
        if (m_boxGeaendert && !Anwenden()) {
            // Faulty ranges not confirmed: the current territory stays selected.
            m_laden = true;
            for (int i = 0; i < lstGebiete->count(); ++i) {
                if (NummerDerZeile(lstGebiete->item(i)->text()) == m_nr)
                    lstGebiete->setCurrentRow(i);
            }
            m_laden = false;
            return;
        }
        FelderZeigen(nr);
    });
    connect(txtGebiete, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_laden)
            m_boxGeaendert = true;
    });
    // Keeps the hex text in upper case without moving the cursor, recolours the field as typed,
    // and only marks the colour as changed; it is written on editingFinished.
    connect(txtFarbe, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (text != text.toUpper()) {
            const int pos = txtFarbe->cursorPosition();
            txtFarbe->setText(text.toUpper());
            txtFarbe->setCursorPosition(pos);
        }
        Hintergrund(txtFarbe, TextZuFarbe(txtFarbe->text()));
        m_farbeGeaendert = true;
        if (m_fenster.Dialoge.Tipp)
            m_fenster.Dialoge.Tipp(QStringLiteral("Farben verwenden"));
    });
    // Writes only after an edit, so merely leaving the field creates no document step.
    connect(txtFarbe, &QLineEdit::editingFinished, this, [this] {
        if (m_farbeGeaendert)
            EigenschaftenUebernehmen();
    });
    connect(txtURL, &QLineEdit::textEdited, this, [this] { m_eigenschaftGeaendert = true; });
    connect(txtURL, &QLineEdit::editingFinished, this, [this] {
        if (m_eigenschaftGeaendert)
            EigenschaftenUebernehmen();
    });
    connect(txtText, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_laden)
            m_eigenschaftGeaendert = true;
    });
    connect(cmdFarbe, &QPushButton::clicked, this, [this] {
        uint32_t farbe = TextZuFarbe(txtFarbe->text());
        if (!Farbdialog || !Farbdialog(farbe))
            return;
        txtFarbe->setText(FarbeZuText(farbe));
        Hintergrund(txtFarbe, farbe);
        m_farbeGeaendert = true;
        EigenschaftenUebernehmen();
    });
    connect(cmdHinzufuegen, &QPushButton::clicked, this, [this] { Hinzufuegen(); });
    connect(cmdLoeschen, &QPushButton::clicked, this, [this] { Loeschen(); });
    connect(cmdAuswahl, &QPushButton::clicked, this, [this] { Auswahl(); });
    connect(cmdUeberschneidungen, &QPushButton::clicked, this, [this] { Ueberschneidungen(); });
    connect(cmdZentrieren, &QPushButton::clicked, this, [this] { Zentrieren(); });
    connect(cmdRueckgaengig, &QPushButton::clicked, this, [this] { Rueckgaengig(); });
    connect(cmdOK, &QPushButton::clicked, this, &QWidget::close);
    // Binds a display checkbox to a clsKarte setter through a member pointer. A copy of the active
    // map gets the new flag. Its display settings go to the document as one edit, passing the
    // box's text along.
    auto schalter = [this](QCheckBox* box, void (clsKarte::*setzen)(bool)) {
        connect(box, &QCheckBox::toggled, this, [this, box, setzen](bool an) {
            const clsKarte* karte = m_fenster.Anw.ActiveKarte();
            clsDokument* dok = Dok();
            // Ignored while the dialog fills the boxes or is hidden, so loading never writes to
            // the document.
            if (m_laden || !isVisible() || !karte || !dok)
                return;
            clsKarte neu(*karte);
            (neu.*setzen)(an);
            {
                const Selbst selbst(m_eigen);
                dok->AnzeigeeinstellungenSetzen(*karte, neu.Anzeigeeinstellungen(), box->text());
            }
            Neuzeichnen();
        });
    };
    schalter(chkPLZGebiete, &clsKarte::SetPLZGebieteAnzeigen);
    schalter(chkGebieteAnzeigen, &clsKarte::SetGebieteAnzeigen);
    connect(cmdGebieteschrift, &QPushButton::clicked, this, [this] {
        const clsKarte* karte = m_fenster.Anw.ActiveKarte();
        clsDokument* dok = Dok();
        // Schriftwahl returns no value when the font choice is cancelled, and nothing is written
        // then.
        if (!karte || !dok || !Schriftwahl)
            return;
        const std::optional<clsFont> neu = Schriftwahl(karte->GebieteFont(), this);
        if (!neu)
            return;
        const Selbst selbst(m_eigen);
        // Redraws only when GebieteSchriftSetzen reports a change.
        if (GebieteSchriftSetzen(*dok, *karte, *neu))
            Neuzeichnen();
    });
    connect(cmdEbenen, &QPushButton::clicked, this, [this] {
        if (m_fenster.Dialoge.Ebenen)
            m_fenster.Dialoge.Ebenen(m_nr);
    });
    connect(cmdKarte, &QPushButton::clicked, this, [this] {
        if (!m_fenster.Dialoge.Karteneinstellungen)
            return;
        // That dialog can change the same display settings, so the checkboxes are read again
        // afterwards.
        m_fenster.Dialoge.Karteneinstellungen(QString());
        SchalterLaden();
    });
    // Enter in a field takes that field; it never presses a button.
    for (QPushButton* knopf : findChildren<QPushButton*>())
        knopf->setAutoDefault(false);
    // The filter handles Enter and leaving focus for the ranges and label boxes.
    txtGebiete->installEventFilter(this);
    txtText->installEventFilter(this);

    Fuellen();
    // The document is kept here so the listener can be removed from the same document even if
    // another becomes active later.
    m_dok = Dok();
    if (m_dok) {
        m_hoerer = m_dok->BeiAenderung([this](const Aenderung&) {
            if (m_eigen == 0 && !m_geschlossen)
                DokumentGeaendert();
        });
    }
}

frmGebieteBearbeiten::~frmGebieteBearbeiten()
{
    // After done, m_hoerer is -1 and the listener is not removed a second time.
    if (m_dok && m_hoerer >= 0)
        m_dok->AenderungAbmelden(m_hoerer);
    m_fenster.WerkzeugAbmelden(m_werkzeug);
}

// Reloads the working ranges from the document after an outside change and shows the same
// territory again. FelderZeigen clears m_boxGeaendert, so ranges typed but not taken are dropped.
void frmGebieteBearbeiten::DokumentGeaendert()
{
    clsDokument* dok = Dok();
    if (!dok)
        return;
    // The document is what counts: typed ranges not yet taken go with the old state.
    QString gebiete;
    // Only m_bereiche is kept; the territories text written into gebiete is not used.
    dok->Gebiete().GebietezuText(gebiete, m_bereiche);
    ListeFuellen(m_nr);
}

// Controls whose own handlers take the box (via Anwenden or BoxUebernehmen) before acting. For
// them the focus-out does not ask first, so faulty input is asked about only once.
bool frmGebieteBearbeiten::UebernimmtSelbst(const QWidget* w) const
{
    return w
           && (w == cmdHinzufuegen || w == cmdLoeschen || w == cmdAuswahl || w == cmdUeberschneidungen
               || w == cmdRueckgaengig || w == cmdOK || w == lstGebiete || w == lstGebiete->viewport());
}

clsDokument* frmGebieteBearbeiten::Dok() const
{
    return m_fenster.Anw.ActiveDokument();
}

// The list row: the display label with line breaks made spaces so it stays one row, then the
// padded number, e.g. "Nord (00042)".
QString frmGebieteBearbeiten::Zeile(int nr) const
{
    const clsDokument* dok = Dok();
    QString text = dok ? clsGebiet::TextAnzeigen(dok->Gebiete().ItemNr(nr)->Text()) : QString();
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    return text + QStringLiteral(" (") + Fuenf(nr) + QLatin1Char(')');
}

// Reads the five digits before the closing bracket: in "Nord (00042)" (12 characters) mid(6, 5) is
// "00042", so 42. Text shorter than 7 characters gives 0.
int frmGebieteBearbeiten::NummerDerZeile(const QString& zeile)
{
    return zeile.size() < 7 ? 0 : zeile.mid(zeile.size() - 6, 5).toInt();
}

// Starts a session: -99 means no territory is shown. It snapshots the document's territories and
// ranges for "Änderungen zurücknehmen" and makes m_bereiche the working copy.
void frmGebieteBearbeiten::Fuellen()
{
    clsDokument* dok = Dok();
    if (!dok)
        return;
    m_nr = -99;
    m_bereicheGeaendert = false;
    m_boxGeaendert = false;
    dok->Gebiete().GebietezuText(m_alteGebiete, m_alteBereiche);
    m_bereiche = m_alteBereiche;
    ListeFuellen(-1);
    SchalterLaden();
}

// m_laden keeps setChecked from reaching the toggled handlers and writing to the document.
void frmGebieteBearbeiten::SchalterLaden()
{
    const clsKarte* karte = m_fenster.Anw.ActiveKarte();
    const clsDokument* dok = Dok();
    m_laden = true;
    chkPLZGebiete->setChecked(karte && karte->PLZGebieteAnzeigen());
    chkGebieteAnzeigen->setChecked(karte && karte->GebieteAnzeigen());
    // A page map that takes its settings from the normal view has none of its own.
    const bool eigene = karte && dok && !(dok->View().Typ() == clsView::kSeitenlayout && karte->AutoEinstellungen());
    chkPLZGebiete->setEnabled(eigene);
    chkGebieteAnzeigen->setEnabled(eigene);
    cmdGebieteschrift->setEnabled(eigene);
    m_laden = false;
}

// Rebuilds the list and selects the row of nr, else the first row in sort order, else none. It
// then shows that territory's fields directly, since the selection signal is suppressed.
void frmGebieteBearbeiten::ListeFuellen(int nr)
{
    const clsDokument* dok = Dok();
    m_laden = true;
    lstGebiete->clear();
    if (dok) {
        const clsGebiete& g = dok->Gebiete();
        // Positions are counted from 1 and position 1 is never listed; GebietAuswaehlen has the
        // same lower bound of 2.
        for (int i = 2; i <= g.Count(); ++i)
            lstGebiete->addItem(Zeile(g.Item(i)->Nr()));
    }
    int zeile = lstGebiete->count() > 0 ? 0 : -1;
    for (int i = 0; i < lstGebiete->count(); ++i) {
        if (NummerDerZeile(lstGebiete->item(i)->text()) == nr)
            zeile = i;
    }
    lstGebiete->setCurrentRow(zeile);
    m_laden = false;
    cmdLoeschen->setEnabled(lstGebiete->count() > 0);
    // With an empty list -99 is passed, which clears all fields.
    FelderZeigen(zeile < 0 ? -99 : NummerDerZeile(lstGebiete->item(zeile)->text()));
}

// Shows territory nr, or clears every field for nr below 1. The text comes with CRLF turned into
// plain line breaks for the editor. All change flags are reset, so the shown values count as
// unedited.
void frmGebieteBearbeiten::FelderZeigen(int nr)
{
    const clsDokument* dok = Dok();
    m_laden = true;
    if (!dok || nr < 1) {
        txtNr->clear();
        txtFarbe->clear();
        txtFarbe->setStyleSheet(QString());
        txtText->clear();
        txtURL->clear();
        txtGebiete->clear();
    } else {
        const clsGebiet& g = *dok->Gebiete().ItemNr(nr);
        txtNr->setText(Fuenf(nr));
        txtFarbe->setText(FarbeZuText(g.Color()));
        Hintergrund(txtFarbe, g.Color());
        txtText->setPlainText(clsGebiet::TextAnzeigen(g.Text()).replace(QLatin1String("\r\n"), QLatin1String("\n")));
        txtURL->setText(g.URL());
        txtGebiete->setPlainText(BereicheAnzeigen(dok->Gebiete(), nr, m_bereiche));
    }
    m_nr = nr;
    m_boxGeaendert = false;
    m_farbeGeaendert = false;
    m_eigenschaftGeaendert = false;
    m_laden = false;
}

// setCurrentRow runs the selection handler, which may refuse to leave the current territory over
// faulty ranges. The return value says whether nr is now the shown territory; false also when nr
// is not in the list.
bool frmGebieteBearbeiten::NummerAuswaehlen(int nr)
{
    for (int i = 0; i < lstGebiete->count(); ++i) {
        if (NummerDerZeile(lstGebiete->item(i)->text()) == nr) {
            lstGebiete->setCurrentRow(i);
            return m_nr == nr;
        }
    }
    return false;
}

// Parses the box into the working ranges m_bereiche, not yet into the document. It returns true
// when there is nothing to take. It returns false when the user declines faulty input or a
// question is already open.
bool frmGebieteBearbeiten::BoxUebernehmen()
{
    clsDokument* dok = Dok();
    if (!m_boxGeaendert || !dok || m_nr < 1)
        return true;
    // Whatever wants the box while the question is open waits for its answer.
    if (m_fragt)
        return false;
    const QString eingabe = txtGebiete->toPlainText();
    const QStringList fehler = BereicheEingabePruefen(dok->Gebiete(), m_nr, m_bereiche, eingabe);
    if (!fehler.isEmpty()) {
        const QString text = tr("Die eingegebenen PLZ-Bereiche sind nicht in Ordnung:") + QStringLiteral("\r\n\r\n")
                             + fehler.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\n")
                             + tr("Möchten Sie die Eingabe trotzdem übernehmen?");
        // Set for the modal question's lifetime, so a focus-out or another caller meanwhile does
        // not ask a second time.
        m_fragt = true;
        const MeldungAntwort antwort = m_fenster.Anw.Meldung().Zeigen(text, tr("Achtung:"), MeldungKnoepfe::JaNein,
                                                                      MeldungSymbol::Warnung);
        m_fragt = false;
        if (antwort != MeldungAntwort::Ja)
            return false;
    }
    // m_bereicheGeaendert records that BereicheAbschliessen must run when the dialog closes.
    m_bereiche = BereicheErsetzen(dok->Gebiete(), m_nr, m_bereiche, eingabe);
    m_boxGeaendert = false;
    m_bereicheGeaendert = true;
    return true;
}

// Takes the box and writes the working ranges to the document, then shows them as stored and
// redraws what changed. beschriftungNeu passes the shown number, otherwise 0, to BereicheAnwenden.
// It returns false only when typed input was declined.
bool frmGebieteBearbeiten::Anwenden(bool beschriftungNeu)
{
    clsDokument* dok = Dok();
    if (!dok)
        return true;
    const Selbst selbst(m_eigen);
    if (!BoxUebernehmen())
        return false;
    const Zuordnungsaenderung aenderung = BereicheAnwenden(*dok, m_bereiche, beschriftungNeu ? m_nr : 0);
    // The box shows the ranges as they were taken.
    m_laden = true;
    if (m_nr >= 1)
        txtGebiete->setPlainText(BereicheAnzeigen(dok->Gebiete(), m_nr, m_bereiche));
    m_laden = false;
    Zeichnen(aenderung);
    return true;
}

void frmGebieteBearbeiten::EigenschaftenUebernehmen()
{
    clsDokument* dok = Dok();
    // Only existing numbers in the int16 range are written; Position returns 0 for a number not
    // present.
    if (!dok || m_nr < 1 || m_nr > INT16_MAX || dok->Gebiete().Position(m_nr) == 0)
        return;
    const clsGebiet alt = *dok->Gebiete().ItemNr(m_nr);
    // The editor's line breaks become CRLF again, as the stored text uses them.
    const QString text = clsGebiet::TextSpeichern(
        txtText->toPlainText().replace(QLatin1String("\n"), QLatin1String("\r\n")));
    const uint32_t farbe = TextZuFarbe(txtFarbe->text());
    // Nothing is written when the values match, so leaving a field adds no empty step.
    if (alt.Text() == text && alt.Color() == farbe && alt.URL() == txtURL->text())
        return;
    const Selbst selbst(m_eigen);
    // The flags are cleared before writing so a focus-out during the edit cannot write the same
    // values again.
    m_farbeGeaendert = false;
    m_eigenschaftGeaendert = false;
    dok->GebietEigenschaftenSetzen(m_nr, text, farbe, txtURL->text());
    const int nr = m_nr;
    const QString box = txtGebiete->toPlainText();
    const bool boxGeaendert = m_boxGeaendert;
    // The new label can move the row in the sorted list. ListeFuellen reloads the box through
    // FelderZeigen, so ranges still being typed are saved first and put back with their flag.
    ListeFuellen(nr);
    if (boxGeaendert) {
        // Ranges typed but not yet taken stay in the box.
        m_laden = true;
        txtGebiete->setPlainText(box);
        m_laden = false;
        m_boxGeaendert = true;
    }
    Neuzeichnen();
}

void frmGebieteBearbeiten::Hinzufuegen()
{
    clsDokument* dok = Dok();
    if (!dok || !BoxUebernehmen())
        return;
    const Selbst selbst(m_eigen);
    const int nr = dok->GebietHinzufuegen();
    // 0 means no territory was added and the list stays as it is.
    if (nr == 0)
        return;
    ListeFuellen(nr);
}

void frmGebieteBearbeiten::Loeschen()
{
    clsDokument* dok = Dok();
    if (!dok || m_nr < 1)
        return;
    const Selbst selbst(m_eigen);
    Meldungen& meldung = m_fenster.Anw.Meldung();
    // At least one territory must remain.
    if (lstGebiete->count() <= 1) {
        meldung.Zeigen(tr("Das letzte bestehende Gebiet kann nicht gelöscht werden."));
        return;
    }
    // Typed ranges are the territory's too: they go with it.
    if (m_boxGeaendert && !Anwenden())
        return;
    const int nr = m_nr;
    // Everything is asked and checked before anything changes.
    const MeldungAntwort antwort = meldung.Zeigen(
        tr("Möchten Sie das gelöschte Gebiet zu einem bereits bestehenden Gebiet hinzufügen?"), QString(),
        MeldungKnoepfe::JaNeinAbbrechen, MeldungSymbol::Frage);
    if (antwort == MeldungAntwort::Abbrechen)
        return;
    int ziel = 0;
    if (antwort == MeldungAntwort::Ja) {
        const int vorschlag = UebernahmeVorschlag(dok->Gebiete(), nr);
        // Proposes a target from UebernahmeVorschlag; an empty answer cancels the whole deletion.
        const QString eingabe = meldung
                                    .Eingabe(tr("PLZ-Bereich Nr.:"), tr("Gelöschte PLZ-Bereiche hinzufügen..."),
                                             vorschlag > 0 ? Fuenf(vorschlag) : QString())
                                    .trimmed();
        if (eingabe.isEmpty())
            return;
        bool zahl = false;
        ziel = eingabe.toInt(&zahl);
        if (zahl && ziel == nr) {
            meldung.Zeigen(tr("Das Gebiet Nr. %1 ist das gelöschte Gebiet; wählen Sie ein anderes.").arg(nr));
            return;
        }
        // The target must be a number in the int16 range that exists in the document; Position
        // returns 0 otherwise.
        if (!zahl || ziel < 1 || ziel > INT16_MAX || dok->Gebiete().Position(ziel) == 0) {
            meldung.Zeigen(tr("Das Gebiet Nr. %1 gibt es nicht.").arg(eingabe));
            return;
        }
    }
    // ziel 0 deletes without giving the areas to another territory. Afterwards the target, if any,
    // is selected, else the first row.
    const Zuordnungsaenderung aenderung = GebietLoeschen(*dok, nr, ziel, m_bereiche);
    m_bereicheGeaendert = true;
    ListeFuellen(ziel != 0 ? ziel : -1);
    Zeichnen(aenderung);
}

void frmGebieteBearbeiten::Auswahl()
{
    clsDokument* dok = Dok();
    if (!dok || !BoxUebernehmen())
        return;
    const Selbst selbst(m_eigen);
    QStringList zeilen;
    for (int i = 0; i < lstGebiete->count(); ++i)
        zeilen << lstGebiete->item(i)->text();
    // The chooser gets the list rows themselves; the chosen rows are turned back into numbers with
    // NummerDerZeile.
    frmAuswahl auswahl(zeilen, lstGebiete->currentRow(), this);
    if (auswahl.exec() != QDialog::Accepted)
        return;
    std::vector<int> bleiben;
    for (const QString& z : auswahl.Gewaehlt())
        bleiben.push_back(NummerDerZeile(z));
    // The territories kept are those chosen; GebieteBehalten gets them along with the working
    // ranges.
    const Zuordnungsaenderung aenderung = GebieteBehalten(*dok, bleiben, m_bereiche);
    m_bereicheGeaendert = true;
    ListeFuellen(-1);
    Zeichnen(aenderung);
}

void frmGebieteBearbeiten::Ueberschneidungen()
{
    clsDokument* dok = Dok();
    if (!dok || !BoxUebernehmen())
        return;
    const Selbst selbst(m_eigen);
    const Zuordnungsaenderung aenderung = UeberschneidungenBereinigen(*dok, m_bereiche);
    m_bereicheGeaendert = true;
    // Reloads the box, since the cleanup can change the shown territory's ranges.
    FelderZeigen(m_nr);
    Zeichnen(aenderung);
}

void frmGebieteBearbeiten::Zentrieren()
{
    clsDokument* dok = Dok();
    if (!dok)
        return;
    const Selbst selbst(m_eigen);
    BezeichnungenZentrieren(*dok);
    Neuzeichnen();
}

// Writes the snapshot from the start of the session back, then Fuellen snapshots that state again
// and selects the first row.
void frmGebieteBearbeiten::Rueckgaengig()
{
    clsDokument* dok = Dok();
    if (!dok)
        return;
    const Selbst selbst(m_eigen);
    dok->GebieteZuruecksetzen(m_alteBereiche, m_alteGebiete);
    Neuzeichnen();
    Fuellen();
}

// Called by the map tool: the clicked areas go to the shown territory. It returns true on every
// path.
bool frmGebieteBearbeiten::GebieteAusKarte(const clsKarte& karte, double zoom, double x, double y, double xd, double yd)
{
    clsDokument* dok = Dok();
    // Nothing to give the areas to: the picture stays as it is.
    if (!dok || m_nr < 1)
        return true;
    const Selbst selbst(m_eigen);
    // Typed ranges are taken before the map changes the list.
    if (m_boxGeaendert && !Anwenden())
        return true;
    // x, y, xd and yd go to FlaechenZuweisen unchanged, together with the view built from map,
    // document and zoom.
    const Zuordnungsaenderung aenderung = FlaechenZuweisen(*dok, GebietsAnsichtAus(karte, *dok, zoom), x, y, xd, yd,
                                                           m_nr, m_bereiche);
    // A click that changed nothing redraws nothing.
    if (aenderung.Gebiete.empty())
        return true;
    m_bereicheGeaendert = true;
    m_laden = true;
    txtGebiete->setPlainText(BereicheAnzeigen(dok->Gebiete(), m_nr, m_bereiche));
    m_laden = false;
    Zeichnen(aenderung);
    return true;
}

// Redraws only the region Zeichenbereich computes for the change, or the whole map when there is
// no document, no map or no region.
void frmGebieteBearbeiten::Zeichnen(const Zuordnungsaenderung& aenderung)
{
    clsDokument* dok = Dok();
    const clsKarte* karte = m_fenster.Anw.ActiveKarte();
    if (aenderung.Gebiete.empty())
        return;
    const std::optional<QRect> bereich = dok && karte ? Zeichenbereich(*dok, *karte, m_fenster.Anzeigezoom(), aenderung)
                                                      : std::nullopt;
    if (bereich)
        m_fenster.TeilNeuzeichnen(*bereich);
    else
        Neuzeichnen();
}

// Takes a position in the territory collection, not a number, and selects that territory's row;
// positions outside 2 to Count are ignored.
void frmGebieteBearbeiten::GebietAuswaehlen(int position)
{
    const clsDokument* dok = Dok();
    if (dok && position >= 2 && position <= dok->Gebiete().Count())
        NummerAuswaehlen(dok->Gebiete().Item(position)->Nr());
}

void frmGebieteBearbeiten::Neuzeichnen()
{
    m_fenster.Neuzeichnen();
}

bool frmGebieteBearbeiten::eventFilter(QObject* objekt, QEvent* e)
{
    if (objekt == txtGebiete && e->type() == QEvent::FocusOut && m_boxGeaendert && !m_fragt) {
        // A click on a control that takes the ranges itself asks about faulty
        // input there, once; anywhere else leaving the box takes them.
        const bool klick = static_cast<QFocusEvent*>(e)->reason() == Qt::MouseFocusReason;
        if (!(klick && UebernimmtSelbst(QApplication::focusWidget())))
            Anwenden();
    }
    if (objekt == txtText && e->type() == QEvent::FocusOut && m_eigenschaftGeaendert)
        EigenschaftenUebernehmen();
    // Enter never inserts a line break itself: it is consumed and, once the input is taken, an
    // empty line is appended.
    if (objekt == txtGebiete && e->type() == QEvent::KeyPress) {
        const auto* taste = static_cast<QKeyEvent*>(e);
        if ((taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) && m_nr >= 1) {
            // Enter takes the ranges; the label finds its place among them
            // again, but only once they are taken: declined input changes nothing.
            if (Anwenden(m_boxGeaendert)) {
                // Ready for the next range on a line of its own.
                m_laden = true;
                if (!txtGebiete->toPlainText().isEmpty())
                    txtGebiete->appendPlainText(QString());
                txtGebiete->moveCursor(QTextCursor::End);
                m_laden = false;
            }
            return true;
        }
    }
    return QDialog::eventFilter(objekt, e);
}

// Places the dialog each time it is shown: centred on two thirds of the screen width but kept
// inside it. On a 1920-pixel screen an 800-pixel dialog gets min(1280 - 400, 1120) = 880, and it
// is centred vertically, never left of or above the available area.
void frmGebieteBearbeiten::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (const QScreen* schirm = screen()) {
        const QRect r = schirm->availableGeometry();
        const int x = std::min(r.width() * 2 / 3 - width() / 2, r.width() - width());
        move(r.x() + std::max(x, 0), r.y() + std::max((r.height() - height()) / 2, 0));
    }
}

// Order matters: label, colour and URL first, then the typed ranges, which can stop the closing.
// BereicheAbschliessen runs once if ranges changed, then the listener and map tool go and the map
// is redrawn. m_geschlossen makes later calls only close the window.
void frmGebieteBearbeiten::done(int ergebnis)
{
    if (!m_geschlossen) {
        const Selbst selbst(m_eigen);
        if (clsDokument* dok = Dok()) {
            if (m_eigenschaftGeaendert || m_farbeGeaendert)
                EigenschaftenUebernehmen();
            // Faulty ranges not confirmed: the dialog stays open to mend them.
            if (m_boxGeaendert && !Anwenden())
                return;
            if (m_bereicheGeaendert)
                BereicheAbschliessen(*dok);
        }
        m_geschlossen = true;
        if (m_dok && m_hoerer >= 0)
            m_dok->AenderungAbmelden(m_hoerer);
        m_hoerer = -1;
        m_fenster.WerkzeugAbmelden(m_werkzeug);
        m_fenster.Neuzeichnen();
    }
    QDialog::done(ergebnis);
}
