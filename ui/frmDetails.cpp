/*
 * Builds the four-tab map settings dialog for the active map view and ties its pages together. The
 * constructor opens a Karteneinstellungssitzung on the active document and map and gives all pages
 * one shared Karteneinstellungen record, then wires the pages so class changes reload the legend
 * and legend switches mirror between the data and legend pages. m_e->Fuellen is set false only
 * after every page has filled itself, and set true again on reject and in the destructor. accept
 * commits the session, reject discards it; m_beendet lets only the first of them act, and the
 * destructor commits when neither ran.
 */
#include "ui/frmDetails.h"

#include "application/clsApp.h"
#include "document/Karteneinstellungssitzung.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "document/clsView.h"
#include "ui/KarteneinstellungenDaten.h"
#include "ui/KarteneinstellungenLayer.h"
#include "ui/KarteneinstellungenLayout.h"
#include "ui/KarteneinstellungenLegende.h"
#include "ui/Schriftwahl.h"
#include "ui/Hauptfenster.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

// The order must match the addTab calls in the constructor, since RegisterWaehlen and
// AktuellesRegister map names to tab indices.
QStringList frmDetails::Registernamen()
{
    return {QStringLiteral("Kartenlayout"), QStringLiteral("PLZ-Daten"), QStringLiteral("Legende"),
            QStringLiteral("Kartenlayer")};
}

// Repeatedly replaces everything before the first separator at index 4 or later with "...".
// Example with limit 20: "C:\Daten\Karten\plz.kml" (23 characters) finds the separator at 8 and
// becomes "...\Karten\plz.kml" (18), which fits. Starting at 4 skips the "...\" written by the
// previous pass, so each pass drops one more folder.
QString frmDetails::DateinameKuerzen(const QString& pfad, int limit)
{
    QString name = pfad;
    // Both separators count: documents may come from either kind of system.
    auto trenner = [](const QString& s) {
        for (qsizetype i = 4; i < s.size(); ++i) {
            if (s[i] == u'\\' || s[i] == u'/')
                return i;
        }
        return qsizetype(-1);
    };
    while (name.size() > limit) {
        const qsizetype i = trenner(name);
        if (i < 0)
            break;
        name = QStringLiteral("...") + name[i] + name.mid(i + 1);
    }
    // With no separator left, the end is cut so that limit - 3 characters plus "..." make exactly
    // limit characters.
    if (name.size() > limit)
        name = name.left(limit - 3) + QStringLiteral("...");
    return name;
}

frmDetails::frmDetails(Hauptfenster& fenster, const QString& strTab)
    : QDialog(fenster.Widget())
    , m_fenster(fenster)
{
    // Dereferenced without a check: an active document and map are a precondition.
    clsDokument& dok = *fenster.Anw.ActiveDokument();
    const clsKarte& karte = *fenster.Anw.ActiveKarte();
    m_sitzung = std::make_unique<Karteneinstellungssitzung>(dok, karte);
    // The pages get the address of Schriftwahl, so they call whatever function the member holds
    // when they need it; a test may replace it after construction.
    m_e.reset(new Karteneinstellungen{fenster, dok, karte, &Schriftwahl, m_sitzung.get()});
    setWindowTitle(tr("Karteneinstellungen"));
    Schriftwahl = ::SchriftWaehlen;

    auto* haupt = new QVBoxLayout(this);
    m_register = new QTabWidget(this);
    m_register->setObjectName(QStringLiteral("TabStrip1"));
    m_layout = new KarteneinstellungenLayout(*m_e, this);
    m_daten = new KarteneinstellungenDaten(*m_e, this);
    m_legende = new KarteneinstellungenLegende(*m_e, this);
    m_layer = new KarteneinstellungenLayer(*m_e, this);
    m_seiten = {m_layout, m_daten, m_legende, m_layer};
    m_register->addTab(m_layout, tr("Kartenlayout"));
    m_register->addTab(m_daten, tr("PLZ-Daten"));
    m_register->addTab(m_legende, tr("Legende"));
    m_register->addTab(m_layer, tr("Kartenlayer"));
    haupt->addWidget(m_register);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    auto* ok = new QPushButton(tr("OK"), this);
    auto* abbrechen = new QPushButton(tr("Abbrechen"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    abbrechen->setObjectName(QStringLiteral("cmdAbbrechen"));
    // With auto-default off, pressing Return in a page's field presses neither button.
    ok->setAutoDefault(false);
    abbrechen->setAutoDefault(false);
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbrechen);
    haupt->addLayout(knoepfe);
    connect(ok, &QPushButton::clicked, this, &frmDetails::accept);
    connect(abbrechen, &QPushButton::clicked, this, &frmDetails::reject);

    // The pages in step with each other.
    connect(m_layout, &KarteneinstellungenLayout::AutoEinstellungenAus, this, [this] {
        Sperren();
        m_fenster.MenuesAktualisieren();
    });
    connect(m_layout, &KarteneinstellungenLayout::Uebernommen, this, &frmDetails::accept);
    connect(m_daten, &KarteneinstellungenDaten::KlassenGeaendert, m_legende, &KarteneinstellungenLegende::KlassenLaden);
    connect(m_daten, &KarteneinstellungenDaten::ZurLegende, this,
            [this] { RegisterWaehlen(QStringLiteral("Legende")); });
    using Seite = KarteneinstellungenSeite;
    connect(m_daten, &Seite::LegendeGeschaltet, m_legende, &Seite::LegendeSchalten);
    connect(m_legende, &Seite::LegendeGeschaltet, m_daten, &Seite::LegendeSchalten);
    // Legend entries are built only when the legend tab is shown.
    connect(m_register, &QTabWidget::currentChanged, this, [this](int i) {
        if (m_register->widget(i) == m_legende)
            m_legende->EintraegeZeigen();
    });

    // Order matters: every page fills, then the locks apply, and only then is Fuellen cleared, so
    // that the filling's own signals do not edit the document.
    for (KarteneinstellungenSeite* s : m_seiten)
        s->Fuellen();
    Sperren();
    m_e->Fuellen = false;
    RegisterWaehlen(strTab);

    // Two thirds across the screen, centred vertically.
    adjustSize();
    if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
        const QRect s = schirm->availableGeometry();
        // Centres the dialog on the two-thirds line, kept inside the screen. Example: a screen
        // from 0 to 1919 and a 600-wide dialog give min(1280 - 300, 1919 - 600) = 980.
        const int x = std::min(s.x() + s.width() * 2 / 3 - width() / 2, s.right() - width());
        move(std::max(x, s.x()), s.y() + std::max(0, (s.height() - height()) / 2));
    }
}

frmDetails::~frmDetails()
{
    // Gone without OK or Abbrechen (its window closed): what was set stays,
    // as with OK, but nothing is drawn any more.
    if (!m_beendet)
        m_sitzung->Uebernehmen(m_e->Geaendert);
    // The pages go first, while what they work on still exists; nothing
    // they signal on the way changes the document any more.
    m_e->Fuellen = true;
    // Deleting the tab widget deletes the pages now, before m_e and m_sitzung, which are members
    // and so are destroyed only after this body.
    delete m_register;
}

bool frmDetails::Geaendert() const
{
    return m_e->Geaendert;
}

bool frmDetails::RegisterWaehlen(const QString& name)
{
    const int i = Registernamen().indexOf(name);
    if (i < 0)
        return false;
    m_register->setCurrentIndex(i);
    return true;
}

QString frmDetails::AktuellesRegister() const
{
    return Registernamen().value(m_register->currentIndex());
}

void frmDetails::Sperren()
{
    // Locking applies only in the page layout view.
    const bool seite = m_e->Dok.View().Typ() == clsView::kSeitenlayout;
    // A page map that takes its layout from the normal view: what the
    // normal view dictates cannot be set here.
    const bool frei = !(seite && m_e->Karte.AutoEinstellungen());
    for (KarteneinstellungenSeite* s : m_seiten)
        s->Sperren(seite, frei);
}

void frmDetails::accept()
{
    // Ignored once the dialog has been ended, so the session is committed or discarded once.
    if (m_beendet)
        return;
    // A field still being typed in counts, as leaving it would.
    if (QWidget* f = focusWidget())
        f->clearFocus();
    m_beendet = true;
    m_sitzung->Uebernehmen(m_e->Geaendert);
    // Committing happens before redrawing, so the window shows the kept state.
    m_fenster.Neuzeichnen();
    m_fenster.MenuesAktualisieren();
    QDialog::accept();
}

void frmDetails::reject()
{
    if (m_beendet)
        return;
    m_beendet = true;
    // Set before Verwerfen so that page signals raised while the session restores do not write
    // into the document.
    m_e->Fuellen = true;
    m_sitzung->Verwerfen();
    m_fenster.Neuzeichnen();
    m_fenster.MenuesAktualisieren();
    QDialog::reject();
}
