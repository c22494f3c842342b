/*
 * Builds and runs the modeless dialog that computes territories from the chosen countries and a
 * number of leading postal-code digits. The constructor lays out the country list, the subdivision
 * and colour radio groups and the buttons. It then follows the active document: a change listener
 * on the document redraws the ticks through AuswahlZeigen, and a document switch registers the
 * listener again. The user's ticks and radio clicks go straight to the document through
 * LandWaehlen, UnterteilungWaehlen and FarbigWaehlen with m_laden set, so the listener does not
 * reload the dialog from its own edit. "Jetzt neu berechnen..." gathers the controls into a
 * GebieteErstellenWahl and either replaces the territories or, with chkEbene ticked, builds a new
 * level through EbeneErstellen.
 */
#include "ui/frmGebieteBerechnen.h"
#include "ui/Reglername.h"
#include "ui/frmOptionen.h"

#include "core/Meldungen.h"
#include "application/clsApp.h"
#include "application/clsDokumente.h"
#include "core/clsOptions.h"
#include "document/clsDokument.h"
#include "map/clsKartenDef.h"
#include "territories/Ebenenbildung.h"
#include "territories/GebieteErstellen.h"
#include "territories/clsGebiete.h"
#include "ui/Hauptfenster.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Splits a colour stored with red in the lowest byte, green in the next and blue in the third, and
// ignores the top byte; 0x336699 gives red 0x99 (153), green 0x66 (102) and blue 0x33 (51).
QColor Farbe(uint32_t f)
{
    return QColor(static_cast<int>(f & 0xFF), static_cast<int>((f >> 8) & 0xFF), static_cast<int>((f >> 16) & 0xFF));
}

} // namespace

frmGebieteBerechnen::frmGebieteBerechnen(Hauptfenster& fenster)
    : QDialog(fenster.Widget())
    , m_fenster(fenster)
{
    setWindowTitle(tr("Länder und PLZ-Bereiche berechnen"));
    setModal(false);
    // Country k of the map definition (counted from 1) becomes list row k-1; the code below maps
    // rows back to countries with +1.
    const clsKartenDef& laender = fenster.Anw.KartenDef();

    auto* haupt = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    auto* laenderBox = new QGroupBox(tr("Länder"), this);
    auto* laenderLayout = new QVBoxLayout(laenderBox);
    lstLaender = Benannt(new QListWidget(laenderBox), "lstLaender");
    // One checkable row per country, shown as short name, dash, long name, all unticked here;
    // DokumentVerfolgen below sets the ticks from the document.
    for (int k = 1; k <= laender.Count(); ++k) {
        auto* eintrag = new QListWidgetItem(laender.BezeichnungKurz(k) + QLatin1Char('-') + laender.BezeichnungLang(k),
                                            lstLaender);
        eintrag->setFlags(eintrag->flags() | Qt::ItemIsUserCheckable);
        eintrag->setCheckState(Qt::Unchecked);
    }
    lstLaender->setMinimumWidth(220);
    laenderLayout->addWidget(lstLaender);
    cmdAnmerkung = Benannt(new QPushButton(tr("Anmerkung"), laenderBox), "cmdAnmerkung");
    laenderLayout->addWidget(cmdAnmerkung);
    oben->addWidget(laenderBox, 1);

    auto* rechts = new QVBoxLayout;
    auto* detailBox = new QGroupBox(tr("Unterteilung"), this);
    auto* detailLayout = new QVBoxLayout(detailBox);
    const char* details[] = {QT_TR_NOOP("nicht unterteilen"), QT_TR_NOOP("Postleit-Zonen (1xxxx)"),
                             QT_TR_NOOP("Postleit-Regionen (12xxx)"), QT_TR_NOOP("Postleit-Gebiete (123xx)")};
    auto* detailGruppe = new QButtonGroup(this);
    // The button ids 0..3 equal the number of leading digits that GebieteErstellen and
    // UnterteilungWaehlen receive.
    for (int i = 0; i < 4; ++i) {
        optDetails[i] = new QRadioButton(tr(details[i]), detailBox);
        detailGruppe->addButton(optDetails[i], i);
        detailLayout->addWidget(optDetails[i]);
    }
    chkVerknuepfen = new QCheckBox(tr("bereits vorhandene PLZ-Bereiche untergliedern"), detailBox);
    detailLayout->addWidget(chkVerknuepfen);
    chkEbene = Benannt(new QCheckBox(tr("als neue Ebene über den Gebieten anlegen"), detailBox), "chkEbene");
    chkEbene->setToolTip(tr("Die Gebiete bleiben, wie sie sind; die Länder oder PLZ-Bereiche werden zu Einheiten "
                            "einer neuen obersten Ebene."));
    detailLayout->addWidget(chkEbene);
    rechts->addWidget(detailBox);

    auto* farbBox = new QGroupBox(tr("Farben"), this);
    auto* farbLayout = new QHBoxLayout(farbBox);
    auto* farbGruppe = new QButtonGroup(this);
    optFarbig[0] = new QRadioButton(tr("einfarbig"), farbBox);
    optFarbig[1] = new QRadioButton(tr("mehrfarbig"), farbBox);
    farbGruppe->addButton(optFarbig[0], 0);
    farbGruppe->addButton(optFarbig[1], 1);
    shpFarbe = Benannt(new QFrame(farbBox), "shpFarbe");
    shpFarbe->setFrameShape(QFrame::Box);
    shpFarbe->setFixedSize(40, 20);
    shpFarbe->setAutoFillBackground(true);
    cmdFarbe = Benannt(new QPushButton(tr("Palette..."), farbBox), "cmdFarbe");
    farbLayout->addWidget(optFarbig[0]);
    farbLayout->addWidget(shpFarbe);
    farbLayout->addWidget(optFarbig[1]);
    farbLayout->addStretch();
    farbLayout->addWidget(cmdFarbe);
    rechts->addWidget(farbBox);
    oben->addLayout(rechts);
    haupt->addLayout(oben);

    auto* unten = new QHBoxLayout;
    cmdBerechnen = Benannt(new QPushButton(tr("Jetzt neu berechnen..."), this), "cmdBerechnen");
    unten->addWidget(cmdBerechnen);
    txtKommentar = new QPlainTextEdit(this);
    txtKommentar->setReadOnly(true);
    txtKommentar->setPlainText(tr("Klicken Sie links auf die Schaltfläche \"Jetzt neu berechnen...\", ")
                               + tr("nachdem Sie im oberen Bereich ihre Auswahl getroffen haben.")
                               + QStringLiteral("\r\n"));
    txtKommentar->setMaximumHeight(60);
    unten->addWidget(txtKommentar, 1);
    cmdSchliessen = Benannt(new QPushButton(tr("Schließen"), this), "cmdSchliessen");
    unten->addWidget(cmdSchliessen);
    haupt->addLayout(unten);

    // Registers with the active document and shows its choice before any handler is connected, so
    // setting the ticks here triggers no user action.
    DokumentVerfolgen();
    FarbeZeigen();

    // Enter in a field takes that field; it never presses a button.
    for (QPushButton* knopf : findChildren<QPushButton*>())
        knopf->setAutoDefault(false);
    // itemChanged also fires when AuswahlZeigen sets ticks; m_laden is true then, and the change
    // is not sent back. While the user's tick is passed on, m_laden stays set, so the document's
    // change report does not refill the list in the middle of the edit.
    connect(lstLaender, &QListWidget::itemChanged, this, [this](QListWidgetItem* eintrag) {
        clsDokument* d = m_fenster.Anw.ActiveDokument();
        if (m_laden || !d)
            return;
        const QScopedValueRollback<bool> eigen(m_laden, true);
        LandWaehlen(*d, lstLaender->row(eintrag) + 1, eintrag->checkState() == Qt::Checked);
    });
    // The button id (0..3) goes to the document as the subdivision.
    connect(detailGruppe, &QButtonGroup::idClicked, this, [this](int i) {
        if (clsDokument* d = m_fenster.Anw.ActiveDokument()) {
            const QScopedValueRollback<bool> eigen(m_laden, true);
            UnterteilungWaehlen(*d, i);
        }
    });
    // Id 1 is "mehrfarbig", so FarbigWaehlen gets true only for that button.
    connect(farbGruppe, &QButtonGroup::idClicked, this, [this](int i) {
        if (clsDokument* d = m_fenster.Anw.ActiveDokument()) {
            const QScopedValueRollback<bool> eigen(m_laden, true);
            FarbigWaehlen(*d, i == 1);
        }
    });
    // Another document: its choice is shown and followed.
    m_fenster.BeiDokumentwechsel(this, [this] { DokumentVerfolgen(); });
    connect(cmdFarbe, &QPushButton::clicked, this, [this] {
        // The palette lives in the options; its first colour is the one colour of "einfarbig".
        ShowOptionen(m_fenster, QStringLiteral("Farben"));
        // After the options dialog the swatch shows the first palette colour again, because it may
        // have been changed there.
        FarbeZeigen();
    });
    // While chkEbene is ticked the existing territories stay as they are, so subdividing them is
    // greyed out.
    connect(chkEbene, &QCheckBox::toggled, chkVerknuepfen, &QWidget::setDisabled);
    connect(cmdBerechnen, &QPushButton::clicked, this, [this] {
        // With no subdivision button checked, n stays 0, which means "nicht unterteilen".
        int n = 0;
        for (int i = 0; i < 4; ++i) {
            if (optDetails[i]->isChecked())
                n = i;
        }
        GebieteErstellen(n);
    });
    connect(cmdAnmerkung, &QPushButton::clicked, this, [this] {
        m_fenster.Anw.Meldung().Zeigen(
            tr("Für Ahnenforscher sind hier unter den 'Ländern' die sogenannten w-Nummern aufgeführt. Sie ermöglichen "
               "im "
               "Kontext der genealogischen Forschung die Lokalisierung von Ortsbezügen in den ehemaligen deutschen "
               "Ostgebieten."),
            tr("Anmerkung:"));
    });
    connect(cmdSchliessen, &QPushButton::clicked, this, &QWidget::close);
}

frmGebieteBerechnen::~frmGebieteBerechnen()
{
    // Removes the change listener from the document, provided that document is still open.
    DokumentLoslassen();
}

void frmGebieteBerechnen::DokumentLoslassen()
{
    // The document may have been closed meanwhile: only one still open is told.
    if (m_dok && m_hoerer >= 0) {
        const clsDokumente& offen = m_fenster.Anw.Dokumente();
        // Documents are numbered from 1; comparing pointers finds the tracked document among the
        // open ones.
        for (int i = 1; i <= offen.Count(); ++i) {
            if (offen.Item(i) == m_dok)
                m_dok->AenderungAbmelden(m_hoerer);
        }
    }
    // Cleared in every case, so the next DokumentVerfolgen starts with no registration.
    m_dok = nullptr;
    m_hoerer = -1;
}

void frmGebieteBerechnen::DokumentVerfolgen()
{
    // Drops the listener on the previous document first; with no active document, m_dok stays null
    // and the list is shown unticked.
    DokumentLoslassen();
    m_dok = m_fenster.Anw.ActiveDokument();
    if (m_dok) {
        // Undo, redo and any other edit of the document; the dialog's own
        // edits already show.
        m_hoerer = m_dok->BeiAenderung([dialog = QPointer<frmGebieteBerechnen>(this)](const Aenderung&) {
            // The QPointer makes a report that arrives after the dialog is gone do nothing;
            // m_laden skips reports caused by the dialog's own edits.
            if (dialog && !dialog->m_laden)
                dialog->AuswahlZeigen();
        });
    }
    AuswahlZeigen();
}

void frmGebieteBerechnen::AuswahlZeigen()
{
    const clsDokument* dok = m_fenster.Anw.ActiveDokument();
    // Setting check states fires itemChanged; m_laden makes that handler return without editing
    // the document.
    const QScopedValueRollback<bool> laden(m_laden, true);
    const std::vector<int16_t> leer;
    // The document's country choice is indexed by country number, with index 0 unused; a vector
    // shorter than the list leaves the rest unticked, so a size of 5 can tick at most countries
    // 1..4.
    const std::vector<int16_t>& wahl = dok ? dok->Gebiete().LaenderAuswahl() : leer;
    for (int i = 0; i < lstLaender->count(); ++i) {
        const size_t k = static_cast<size_t>(i) + 1;
        const bool an = k < wahl.size() && wahl[k] != 0;
        lstLaender->item(i)->setCheckState(an ? Qt::Checked : Qt::Unchecked);
    }
    // Subdivision values outside 0..3 are clamped onto the four buttons; without a document,
    // "nicht unterteilen" and "einfarbig" are selected.
    const int detail = dok ? std::clamp<int>(dok->Gebiete().Details(), 0, 3) : 0;
    optDetails[detail]->setChecked(true);
    optFarbig[dok && dok->Gebiete().Farbig() ? 1 : 0]->setChecked(true);
}

void frmGebieteBerechnen::FarbeZeigen()
{
    QPalette p = shpFarbe->palette();
    // The swatch shows the first palette colour of the options, the colour that "einfarbig" uses.
    p.setColor(QPalette::Window, Farbe(m_fenster.Anw.Options().Farben(0)));
    shpFarbe->setPalette(p);
}

void frmGebieteBerechnen::GebieteErstellen(int n)
{
    clsDokument* dok = m_fenster.Anw.ActiveDokument();
    // Without an active document the button does nothing.
    if (!dok)
        return;
    const clsOptions& o = m_fenster.Anw.Options();
    GebieteErstellenWahl wahl;
    wahl.Stellen = n;
    wahl.Farbig = optFarbig[1]->isChecked();
    wahl.Einzelfarbe = o.Farben(0);
    // All ten palette colours are copied; colour 0 also serves as Einzelfarbe.
    for (int k = 0; k < 10; ++k)
        wahl.Palette[static_cast<size_t>(k)] = o.Farben(k);
    wahl.Untergliedern = chkVerknuepfen->isChecked();
    // Index 0 stays 0, and country k is -1 when ticked; three countries with only the second
    // ticked give {0, 0, -1, 0}.
    wahl.Laender.assign(static_cast<size_t>(lstLaender->count()) + 1, 0);
    for (int i = 0; i < lstLaender->count(); ++i)
        wahl.Laender[static_cast<size_t>(i) + 1] = lstLaender->item(i)->checkState() == Qt::Checked ? -1 : 0;
    wahl.LandDefault = m_fenster.Anw.LandDefault();
    // The level path returns here because EbeneErstellen redraws on its own.
    if (chkEbene->isChecked()) {
        EbeneErstellen(*dok, wahl);
        return;
    }
    // Redraws only when the computation reports that it changed something.
    if (::GebieteErstellen(*dok, wahl))
        m_fenster.Neuzeichnen();
}

void frmGebieteBerechnen::EbeneErstellen(clsDokument& dok, const GebieteErstellenWahl& gebiete)
{
    // As for territories, no country chosen changes nothing, without a message.
    if (std::none_of(gebiete.Laender.begin(), gebiete.Laender.end(), [](int16_t l) { return l != 0; }))
        return;
    // The unit name depends on the digit count 0..3, so Stellen is clamped before it indexes this
    // array.
    const char* namen[] = {QT_TR_NOOP("Land"), QT_TR_NOOP("PLZ-Zone"), QT_TR_NOOP("PLZ-Region"),
                           QT_TR_NOOP("PLZ-Gebiet")};
    EbenenbildungWahl wahl;
    wahl.Stellen = std::clamp(gebiete.Stellen, 0, 3);
    wahl.Name = tr(namen[wahl.Stellen]);
    wahl.Palette = gebiete.Palette;
    wahl.Farbig = gebiete.Farbig;
    wahl.Einzelfarbe = gebiete.Einzelfarbe;
    wahl.Laender = gebiete.Laender;
    wahl.LandDefault = gebiete.LandDefault;
    // A result of 0 means no territory had postal codes in the chosen countries; the user is told,
    // and nothing is redrawn.
    if (EbeneAusPLZBereichenAnlegen(dok, wahl) == 0) {
        m_fenster.Anw.Meldung().Zeigen(tr("Kein Gebiet hat Postleitzahlen in den gewählten Ländern."), windowTitle(),
                                       MeldungKnoepfe::Ok, MeldungSymbol::Information);
        return;
    }
    m_fenster.Neuzeichnen();
}

void frmGebieteBerechnen::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Runs on every show, placing the dialog at two thirds of the screen width and centring it
    // vertically.
    if (const QScreen* schirm = screen()) {
        const QRect r = schirm->availableGeometry();
        // Centred at two thirds of the width, but never past the right edge: a 1920-pixel screen
        // and a 600-pixel dialog give min(1280-300, 1920-600) = 980.
        const int x = std::min(r.width() * 2 / 3 - width() / 2, r.width() - width());
        // Negative offsets, which occur when the dialog is larger than the screen, are clamped to
        // the screen's top-left corner.
        move(r.x() + std::max(x, 0), r.y() + std::max((r.height() - height()) / 2, 0));
    }
}
