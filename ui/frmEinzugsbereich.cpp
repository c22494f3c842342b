/*
 * Sets the two catchment-zone widths around the flags, shows their sum as it is typed, and sets
 * whether overlapping zones add up. The constructor reads the active document's zone settings.
 * "Jetzt berechnen..." writes the edited values back through UmkreiseSetzen, then lets
 * EinzugsbereicheBerechnen replace the postal-code data. When data are present, it asks for
 * confirmation only before the first computation of each dialog. A note says beforehand when the
 * zones need per-area colouring, and again after a computation has switched the summing by postal
 * regions off.
 */
#include "ui/frmEinzugsbereich.h"
#include "core/Sprache.h"
#include "ui/Reglername.h"

#include "core/Meldungen.h"
#include "core/Zahlen.h"
#include "application/clsApp.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "flags/clsFahnen.h"
#include "planning/Umkreise.h"
#include "ui/Hauptfenster.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

frmEinzugsbereich::frmEinzugsbereich(Hauptfenster& fenster)
    : QDialog(fenster.Widget())
    , m_fenster(fenster)
{
    setWindowTitle(tr("Einzugsgebiete einzeichnen"));
    // The active document is dereferenced without a check, so the dialog may only be opened while
    // a document is active.
    clsDokument& dok = *fenster.Anw.ActiveDokument();

    auto* haupt = new QVBoxLayout(this);
    txtKommentar = new QPlainTextEdit(this);
    txtKommentar->setReadOnly(true);
    txtKommentar->setFocusPolicy(Qt::NoFocus);
    txtKommentar->setPlainText(tr("Bitte stecken Sie zunächst die Fahnen für Ihre einzelnen Standorte")
                               + tr(" und beachten Sie auch, dass bei der Berechnung der Einzugsgebiete")
                               + tr(" evt. vorhanden PLZ-Daten überschrieben werden."));
    // The height fits four text lines plus 12 px, so the three sentences stay readable in a
    // read-only box that never takes focus.
    txtKommentar->setFixedHeight(txtKommentar->fontMetrics().lineSpacing() * 4 + 12);
    haupt->addWidget(txtKommentar);

    auto* gitter = new QGridLayout;
    auto zahlfeld = [this](int wert) {
        auto* feld = new QLineEdit(QString::number(wert), this);
        // Accepts up to four digits, then an optional decimal point or comma with any digits after
        // it; for example "12,5" and "1500." pass, but "12345" does not.
        feld->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}([.,][0-9]*)?")), feld));
        // Wide enough for six digits plus 10 px, so the largest accepted entry fits.
        feld->setFixedWidth(feld->fontMetrics().horizontalAdvance(QStringLiteral("999999")) + 10);
        feld->setAlignment(Qt::AlignRight);
        // The dialog's eventFilter sees this field's focus events and selects the whole text on
        // entry.
        feld->installEventFilter(this);
        return feld;
    };
    txtZone1 = Benannt(zahlfeld(dok.Umkreise().EZone1), "txtZone1");
    txtZone2 = Benannt(zahlfeld(dok.Umkreise().EZone2), "txtZone2");
    txtGesamt = Benannt(new QLineEdit(this), "txtGesamt");
    txtGesamt->setReadOnly(true);
    txtGesamt->setFocusPolicy(Qt::NoFocus);
    // txtZone1 already has a fixed width here, so the sum field lines up with both zone fields.
    txtGesamt->setFixedWidth(txtZone1->width());
    txtGesamt->setAlignment(Qt::AlignRight);
    gitter->addWidget(new QLabel(tr("Zone 1 (einfarbig dargestellt):"), this), 0, 0);
    gitter->addWidget(txtZone1, 0, 1);
    gitter->addWidget(new QLabel(tr("km"), this), 0, 2);
    gitter->addWidget(new QLabel(tr("Zone 2 (abgestuft dargestellt):"), this), 1, 0);
    gitter->addWidget(txtZone2, 1, 1);
    gitter->addWidget(new QLabel(tr("km"), this), 1, 2);
    gitter->addWidget(new QLabel(tr("Gesamt:"), this), 2, 0);
    gitter->addWidget(txtGesamt, 2, 1);
    gitter->addWidget(new QLabel(tr("km"), this), 2, 2);
    gitter->setColumnStretch(3, 1);
    haupt->addLayout(gitter);

    chkUeberschneidung = Benannt(new QCheckBox(tr("bei Überschneidung von Gebieten die Werte aufaddieren"), this),
                                 "chkUeberschneidung");
    chkUeberschneidung->setChecked(dok.Umkreise().EMitUeberschneidung);
    haupt->addWidget(chkUeberschneidung);

    // The zones are values of single postal codes: said before they switch the display.
    lblHinweis = Benannt(new QLabel(this), "lblHinweis");
    lblHinweis->setWordWrap(true);
    // The note appears before any computation, because computing will change the document's
    // display settings.
    if (EinzugsbereicheBrauchenFlaechen(dok))
        lblHinweis->setText(tr("Hinweis: Die Einzugsgebiete werden je PLZ-Gebiet eingefärbt. Beim Berechnen wird "
                               "die Summierung der PLZ-Daten nach PLZ-Bereichen dafür ausgeschaltet."));
    lblHinweis->setVisible(!lblHinweis->text().isEmpty());
    haupt->addWidget(lblHinweis);

    auto* knoepfe = new QHBoxLayout;
    cmdBerechnen = Benannt(new QPushButton(tr("Jetzt berechnen..."), this), "cmdBerechnen");
    cmdFarben = new QPushButton(tr("Farben..."), this);
    cmdSchliessen = new QPushButton(tr("Schließen"), this);
    // The colour button works only when the window provides a map-settings callback; the click
    // handler checks again before calling it.
    cmdFarben->setEnabled(static_cast<bool>(fenster.Dialoge.Karteneinstellungen));
    knoepfe->addWidget(cmdBerechnen);
    knoepfe->addWidget(cmdFarben);
    knoepfe->addStretch();
    knoepfe->addWidget(cmdSchliessen);
    haupt->addLayout(knoepfe);

    connect(txtZone1, &QLineEdit::textChanged, this, &frmEinzugsbereich::GesamtAnzeigen);
    connect(txtZone2, &QLineEdit::textChanged, this, &frmEinzugsbereich::GesamtAnzeigen);
    connect(cmdBerechnen, &QPushButton::clicked, this, &frmEinzugsbereich::Berechnen);
    connect(cmdFarben, &QPushButton::clicked, this, [this] {
        if (m_fenster.Dialoge.Karteneinstellungen)
            m_fenster.Dialoge.Karteneinstellungen(QStringLiteral("PLZ-Daten"));
    });
    connect(cmdSchliessen, &QPushButton::clicked, this, &QDialog::reject);
    // The initial values never fire textChanged, so the sum is filled once by hand.
    GesamtAnzeigen();

    adjustSize();
    // The dialog is centred at two thirds of the screen width, kept inside the screen, and centred
    // vertically. Example: a 1920-wide screen at x 0 and a dialog 400 wide give min(1280 − 200,
    // 1919 − 400) = 1080.
    if (const QScreen* schirm = fenster.Widget()->screen() ? fenster.Widget()->screen()
                                                           : QGuiApplication::primaryScreen()) {
        const QRect r = schirm->availableGeometry();
        const int x = std::min(r.left() + r.width() * 2 / 3 - width() / 2, r.right() - width());
        move(std::max(x, r.left()), r.top() + (r.height() - height()) / 2);
    }
}

void frmEinzugsbereich::GesamtAnzeigen()
{
    // Commas become points before parsing, so "2,5" and "3" sum to 5.5, which is shown in the
    // locale's format with up to 10 significant digits.
    const double summe = NumWert(QString(txtZone1->text()).replace(u',', u'.'))
                         + NumWert(QString(txtZone2->text()).replace(u',', u'.'));
    txtGesamt->setText(Gebietsschema().toString(summe, 'g', 10));
}

bool frmEinzugsbereich::Berechnen()
{
    clsDokument* dok = m_fenster.Anw.ActiveDokument();
    if (!dok)
        return false;
    Meldungen& meldung = m_fenster.Anw.Meldung();
    // Zones are drawn around flags, so without a flag nothing is computed and the settings stay
    // unsaved.
    if (dok->Fahnen().Count() == 0) {
        meldung.Zeigen(tr("Bevor Sie Einzugsgebiete berechnen können, müssen Sie zunächst Ihre Standorte mit "
                          "Fahnen markieren."));
        return false;
    }
    // m_berechnet makes the overwrite warning a once-per-dialog question: after one accepted
    // computation, later ones overwrite without asking.
    if (dok->Daten().Count() > 0 && !m_berechnet) {
        const MeldungAntwort a = meldung.Zeigen(
            tr("Beim Berechnen der Einzugsgebiete werden die aktuell vorhandenen PLZ-Daten überschrieben.")
                + QStringLiteral("\r\n\r\n") + tr("Möchten Sie fortfahren?"),
            QString(), MeldungKnoepfe::JaNein, MeldungSymbol::Frage);
        if (a != MeldungAntwort::Ja)
            return false;
    }
    m_berechnet = true;
    // Each field goes through the same comma-to-point conversion, then is rounded and clamped to
    // −32768..32767 before the cast, so the int16 zone width cannot wrap.
    auto zahl = [](const QLineEdit* feld) {
        return static_cast<int16_t>(
            std::clamp(RundenInt(NumWert(QString(feld->text()).replace(u',', u'.'))), -32768, 32767));
    };
    clsDokument::Umkreiseinstellungen e = dok->Umkreise();
    e.EZone1 = zahl(txtZone1);
    e.EZone2 = zahl(txtZone2);
    e.EMitUeberschneidung = chkUeberschneidung->isChecked();
    dok->UmkreiseSetzen(e);
    // The fields are rewritten with the stored whole numbers, so a decimal entry now shows as the
    // value actually saved.
    txtZone1->setText(QString::number(e.EZone1));
    txtZone2->setText(QString::number(e.EZone2));
    // Returns true when the computation had to switch summing by postal regions off, which is what
    // the replacement note reports.
    const bool umgestellt = EinzugsbereicheBerechnen(*dok);
    if (umgestellt) {
        lblHinweis->setText(tr("Die PLZ-Daten werden jetzt je PLZ-Gebiet eingefärbt (die Summierung nach "
                               "PLZ-Bereichen ist ausgeschaltet), damit die Einzugsgebiete auf der Karte "
                               "erscheinen."));
        lblHinweis->show();
    }
    m_fenster.Neuzeichnen();
    return true;
}

bool frmEinzugsbereich::eventFilter(QObject* objekt, QEvent* e)
{
    if (e->type() == QEvent::FocusIn) {
        // Selecting is deferred to the next event-loop pass, so it happens after the focus change,
        // including a click that would place the cursor, has been handled.
        if (auto* feld = qobject_cast<QLineEdit*>(objekt))
            QTimer::singleShot(0, feld, &QLineEdit::selectAll);
    }
    return QDialog::eventFilter(objekt, e);
}
