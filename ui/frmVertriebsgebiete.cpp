/*
 * Builds the dialog that computes sales territories around the active document's flags and lets
 * the user take every computation back. The constructor fills the fields from the document's
 * radius settings and from the first option colour. The colour field and the palette button both
 * set m_farbe through the field's textChanged handler. Berechnen saves the territories as text
 * into m_gebiete and m_bereiche before the first computation, then runs a first or a repeated
 * computation with a progress callback and a cancel flag set by the input lock. Zuruecknehmen
 * restores the territories from those texts.
 */
#include "ui/frmVertriebsgebiete.h"
#include "ui/Reglername.h"

#include "core/Meldungen.h"
#include "core/Zahlen.h"
#include "application/clsApp.h"
#include "core/clsOptions.h"
#include "data/Farben.h"
#include "document/clsDokument.h"
#include "flags/clsFahnen.h"
#include "planning/Umkreise.h"
#include "render/Zeichenflaeche.h"
#include "territories/clsGebiete.h"
#include "ui/Hauptfenster.h"
#include "ui/Statusfenster.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Accepts exactly six hex digits: "FF8000" passes, while the partial "FF80" and the empty text
// fail. The static pattern is compiled once.
bool GueltigeFarbe(const QString& text)
{
    static const QRegularExpression muster(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    return muster.match(text).hasMatch();
}

} // namespace

frmVertriebsgebiete::frmVertriebsgebiete(Hauptfenster& fenster)
    : QDialog(fenster.Widget())
    , m_fenster(fenster)
{
    setWindowTitle(tr("Vertriebsgebiete berechnen"));
    // The active document is dereferenced without a check, so a document must be active when the
    // dialog is built.
    clsDokument& dok = *fenster.Anw.ActiveDokument();

    auto* haupt = new QVBoxLayout(this);
    txtKommentar = new QPlainTextEdit(this);
    txtKommentar->setReadOnly(true);
    txtKommentar->setFocusPolicy(Qt::NoFocus);
    txtKommentar->setPlainText(tr("Bitte stecken Sie zunächst die Fahnen für Ihre einzelnen Standorte")
                               + tr(" und beachten Sie auch, dass ggf. vorhandene PLZ-Bereiche überschrieben werden."));
    // The height fits three lines of text plus 12 pixels for the frame.
    txtKommentar->setFixedHeight(txtKommentar->fontMetrics().lineSpacing() * 3 + 12);
    haupt->addWidget(txtKommentar);

    auto* zone = new QHBoxLayout;
    zone->addWidget(new QLabel(tr("Umkreis"), this));
    txtZone = Benannt(new QLineEdit(QString::number(dok.Umkreise().EZone), this), "txtZone");
    // Up to six digits and also the empty text are allowed. Berechnen converts the text and clamps
    // it, so no range check is needed here.
    txtZone->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), txtZone));
    txtZone->setFixedWidth(txtZone->fontMetrics().horizontalAdvance(QStringLiteral("9999999")) + 10);
    txtZone->setAlignment(Qt::AlignRight);
    // Line edits with this filter select their whole text when they get the focus (see
    // eventFilter).
    txtZone->installEventFilter(this);
    zone->addWidget(txtZone);
    zone->addWidget(new QLabel(tr("km (max. Größe eines PLZ-Bereichs)"), this));
    zone->addStretch();
    haupt->addLayout(zone);

    chkZusammenfassen = new QCheckBox(tr("Fahnen mit gleicher Bezeichnung in einem PLZ-Bereich zusammenfassen"), this);
    chkZusammenfassen->setChecked(dok.Umkreise().FahnenZusammenfassen);
    haupt->addWidget(chkZusammenfassen);

    auto* fraFarben = new QGroupBox(tr("Farben"), this);
    auto* farbenL = new QHBoxLayout(fraFarben);
    auto* gruppe = new QButtonGroup(this);
    optFarben[0] = new QRadioButton(tr("einfarbig"), fraFarben);
    optFarben[1] = new QRadioButton(tr("Farben der Fahnen verwenden"), fraFarben);
    gruppe->addButton(optFarben[0], 0);
    gruppe->addButton(optFarben[1], 1);
    // Index 0 is the single colour and index 1 the flags' colours; the button group keeps exactly
    // one of them checked.
    optFarben[dok.Umkreise().FahnenEinfarbig ? 0 : 1]->setChecked(true);
    txtFarbe = Benannt(new QLineEdit(this), "txtFarbe");
    txtFarbe->setMaxLength(6);
    txtFarbe->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Fa-f]{0,6}")), txtFarbe));
    txtFarbe->setFixedWidth(txtFarbe->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMM")) + 8);
    txtFarbe->installEventFilter(this);
    cmdFarbe = new QPushButton(tr("Palette..."), fraFarben);
    farbenL->addWidget(optFarben[0]);
    farbenL->addWidget(txtFarbe);
    farbenL->addWidget(cmdFarbe);
    farbenL->addSpacing(12);
    farbenL->addWidget(optFarben[1]);
    farbenL->addStretch();
    haupt->addWidget(fraFarben);

    auto* knoepfe = new QHBoxLayout;
    cmdBerechnen = Benannt(new QPushButton(tr("Jetzt berechnen..."), this), "cmdBerechnen");
    cmdRueckgaengig = Benannt(new QPushButton(tr("Änderungen zurücknehmen"), this), "cmdRueckgaengig");
    cmdRueckgaengig->setEnabled(false);
    cmdSchliessen = new QPushButton(tr("Schließen"), this);
    knoepfe->addWidget(cmdBerechnen);
    knoepfe->addWidget(cmdRueckgaengig);
    knoepfe->addStretch();
    knoepfe->addWidget(cmdSchliessen);
    haupt->addLayout(knoepfe);

    // textEdited fires only on typing, not on setText. Lower case is turned to upper case, and the
    // cursor is put back because setText moves it to the end.
    connect(txtFarbe, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper()) {
            const int pos = txtFarbe->cursorPosition();
            txtFarbe->setText(t.toUpper());
            txtFarbe->setCursorPosition(pos);
        }
        if (m_fenster.Dialoge.Tipp)
            m_fenster.Dialoge.Tipp(QStringLiteral("Farben verwenden"));
    });
    // textChanged also fires on setText, so the start colour and the palette choice reach m_farbe
    // here. A dark colour gets white text: "000080" has lightness (128+0)/2 = 64, which is below
    // 128.
    connect(txtFarbe, &QLineEdit::textChanged, this, [this](const QString& t) {
        // An unfinished text leaves the colour as it was.
        if (!GueltigeFarbe(t))
            return;
        m_farbe = TextZuFarbe(t);
        const QColor c = QColor::fromRgb(QRgbAusFarbe(m_farbe));
        QPalette p = txtFarbe->palette();
        p.setColor(QPalette::Base, c);
        p.setColor(QPalette::Text, c.lightness() < 128 ? Qt::white : Qt::black);
        txtFarbe->setPalette(p);
    });
    // This must come after the connect above, so that the handler sets m_farbe and the field's
    // background from the option colour.
    txtFarbe->setText(FarbeZuText(fenster.Anw.Options().Farben(0)));
    connect(cmdFarbe, &QPushButton::clicked, this, [this] {
        if (m_fenster.Dialoge.Tipp)
            m_fenster.Dialoge.Tipp(QStringLiteral("Farben verwenden"));
        // The colour dialog opens at the current colour. An invalid result means it was cancelled,
        // and the colour stays.
        const QColor c = QColorDialog::getColor(QColor::fromRgb(QRgbAusFarbe(m_farbe)), this);
        if (!c.isValid())
            return;
        // This setText goes through the textChanged handler, which updates m_farbe and the field's
        // colours.
        txtFarbe->setText(FarbeZuText(FarbeAusQColor(c.rgb())));
        m_fenster.Neuzeichnen();
    });
    connect(cmdBerechnen, &QPushButton::clicked, this, &frmVertriebsgebiete::Berechnen);
    connect(cmdRueckgaengig, &QPushButton::clicked, this, &frmVertriebsgebiete::Zuruecknehmen);
    connect(cmdSchliessen, &QPushButton::clicked, this, &QDialog::reject);

    adjustSize();
    if (const QScreen* schirm = fenster.Widget()->screen() ? fenster.Widget()->screen()
                                                           : QGuiApplication::primaryScreen()) {
        const QRect r = schirm->availableGeometry();
        // The dialog is centred on two thirds of the screen width, but never past the right or
        // left edge. Example: a screen 1920 wide with a dialog 600 wide gives min(1280-300,
        // 1919-600) = 980.
        const int x = std::min(r.left() + r.width() * 2 / 3 - width() / 2, r.right() - width());
        move(std::max(x, r.left()), r.top() + (r.height() - height()) / 2);
    }
}

bool frmVertriebsgebiete::Berechnen()
{
    clsDokument* dok = m_fenster.Anw.ActiveDokument();
    if (!dok)
        return false;
    // Without any flags nothing is computed and the caller gets false.
    if (dok->Fahnen().Count() == 0) {
        m_fenster.Anw.Meldung().Zeigen(tr("Bevor Sie Vertriebsgebiete berechnen können, müssen Sie zunächst Ihre "
                                          "Standorte mit Fahnen markieren."));
        return false;
    }
    // A repeated computation starts again from the territories before the
    // first; a cancel leaves them as they are now.
    const bool warBerechnet = m_berechnet;
    // Only the first run takes the snapshot, so after several runs the saved texts still hold the
    // territories from before the first one.
    if (!m_berechnet) {
        dok->Gebiete().GebietezuText(m_gebiete, m_bereiche);
        m_berechnet = true;
        cmdRueckgaengig->setEnabled(true);
    }
    Vertriebsgebietsvorgaben v;
    // Example: an empty field or "0" gives 1 km, and "50000" gives 30000; a successful run writes
    // the clamped value back into the field.
    v.Km = std::clamp(NumWertInt(txtZone->text()), 1, 30000);
    v.Zusammenfassen = chkZusammenfassen->isChecked();
    v.Einfarbig = optFarben[0]->isChecked();
    v.Farbe = m_farbe;
    clsApp& anw = m_fenster.Anw;
    bool abgebrochen = false;
    bool fertig = false;
    {
        // Escape cancels; any other input waits for the end (it goes nowhere).
        Eingabesperre sperre([&abgebrochen] { abgebrochen = true; });
        // The flag number is shown in the status line, and processEvents lets the window repaint
        // and the Escape key reach the lock while the computation runs.
        const auto fortschritt = [&anw](int fahne) {
            anw.EventWait(tr("Berechne Fahne: ") + QString::number(fahne));
            QApplication::processEvents();
        };
        const auto abbrechen = [&abgebrochen] { return abgebrochen; };
        // A repeated run gets the saved texts, so it starts again from the territories as they
        // were before the first run.
        fertig = warBerechnet ? VertriebsgebieteNeuBerechnen(*dok, v, m_gebiete, m_bereiche, fortschritt, abbrechen)
                              : VertriebsgebieteBerechnen(*dok, v, fortschritt, abbrechen);
    }
    anw.EventWait(QString());
    // When the first run fails or is cancelled, m_berechnet goes back to false, so the next run
    // takes a fresh snapshot and the undo button is disabled again.
    if (!fertig) {
        // The territories are as they were when "Jetzt berechnen..." was pressed.
        m_berechnet = warBerechnet;
        cmdRueckgaengig->setEnabled(warBerechnet);
        m_fenster.Neuzeichnen();
        return false;
    }
    txtZone->setText(QString::number(v.Km));
    m_fenster.Neuzeichnen();
    return true;
}

// Restores the snapshot and clears the flag, so the next Berechnen takes a new snapshot of the
// territories as they are then.
void frmVertriebsgebiete::Zuruecknehmen()
{
    clsDokument* dok = m_fenster.Anw.ActiveDokument();
    if (!dok || !m_berechnet)
        return;
    BerechnungZuruecknehmen(*dok, m_gebiete, m_bereiche);
    m_berechnet = false;
    cmdRueckgaengig->setEnabled(false);
    m_fenster.Neuzeichnen();
}

// The text is selected on every FocusIn of a line edit that has this filter. The event is always
// passed on and never consumed.
bool frmVertriebsgebiete::eventFilter(QObject* objekt, QEvent* e)
{
    if (e->type() == QEvent::FocusIn) {
        if (auto* feld = qobject_cast<QLineEdit*>(objekt))
            QTimer::singleShot(0, feld, &QLineEdit::selectAll);
    }
    return QDialog::eventFilter(objekt, e);
}
