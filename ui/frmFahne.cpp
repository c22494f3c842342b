/*
 * Frames the flag editor as tabs for text and symbol, radius territory and further info, plus a
 * first tab for a loaded control file's fields. All pages share one Fahnendialog state holding the
 * window, document, flag number, symbol store and edit session. The session is the main window's
 * own when the new flag is the one it has just placed and still open; otherwise the dialog owns
 * one. Pages are filled while the Laden flag is set, which is cleared afterwards. OK applies and
 * commits the radius territory, Abbrechen discards through it, and "Fahne löschen" ends with its
 * own result code.
 */
#include "ui/frmFahne.h"

#include "application/clsApp.h"
#include "core/clsOptions.h"
#include "document/clsDokument.h"
#include "flags/Fahnenbearbeitung.h"
#include "flags/Symbole.h"
#include "flags/clsFahnen.h"
#include "ui/FahneInfos.h"
#include "ui/FahneSteuerdatei.h"
#include "ui/FahneText.h"
#include "ui/FahneUmkreis.h"
#include "ui/Reglername.h"
#include "ui/Hauptfenster.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The dialog's own edit of the flag, unless it is the one the main window
// has just placed (whose edit the window holds).
std::unique_ptr<Fahnensitzung> EigeneSitzung(Hauptfenster& fenster, clsDokument& dok, int fahne, bool neu)
{
    // A null result means the dialog borrows the window's open session instead of starting a
    // second one on the same flag.
    const Fahnensitzung* platziert = fenster.NeueFahne();
    if (neu && platziert && &platziert->Dokument() == &dok && platziert->Fahne() == fahne && platziert->Offen())
        return nullptr;
    return std::make_unique<Fahnensitzung>(dok, fahne, neu);
}

} // namespace

// Members initialise in declaration order: m_dok before m_eigeneSitzung, which comes before
// m_sitzung and m_d. Each initialiser can therefore use the ones before it.
frmFahne::frmFahne(Hauptfenster& fenster, int fahne, bool neueFahne, bool nurAnzeige)
    : QDialog(fenster.Widget())
    , m_fenster(fenster)
    , m_dok(*fenster.Anw.ActiveDokument())
    , m_fahne(fahne)
    , m_neu(neueFahne)
    , m_nurAnzeige(nurAnzeige)
    , m_symbole(std::make_unique<Symbolspeicher>(fenster.Anw.Options().Symbolverzeichnis()))
    , m_eigeneSitzung(EigeneSitzung(fenster, m_dok, fahne, neueFahne))
    , m_sitzung(m_eigeneSitzung ? *m_eigeneSitzung : *fenster.NeueFahne())
    , m_d(std::make_unique<Fahnendialog>(Fahnendialog{fenster, m_dok, fahne, neueFahne, *m_symbole, m_sitzung}))
{
    setWindowTitle(tr("Fahnen bearbeiten"));
    Aufbauen();
    Fuellen();
    // Laden is cleared only after every page is filled, so the pages' own change reactions during
    // filling are told apart from the user's later edits.
    m_d->Laden = false;

    adjustSize();
    // Same placement rule as the other map dialogs: centred at two thirds of the screen width,
    // kept on the screen, and vertically centred.
    if (const QScreen* schirm = fenster.Widget()->screen() ? fenster.Widget()->screen()
                                                           : QGuiApplication::primaryScreen()) {
        const QRect r = schirm->availableGeometry();
        const int x = std::min(r.left() + r.width() * 2 / 3 - width() / 2, r.right() - width());
        move(std::max(x, r.left()), r.top() + (r.height() - height()) / 2);
    }
}

frmFahne::~frmFahne() = default;

void frmFahne::Bearbeiten(Hauptfenster& fenster, int fahne, bool neueFahne, bool nurAnzeige)
{
    clsDokument* dok = fenster.Anw.ActiveDokument();
    // A missing document or a flag number outside 1..Count opens nothing; the dialog's result is
    // not passed back.
    if (!dok || fahne < 1 || fahne > dok->Fahnen().Count())
        return;
    frmFahne dialog(fenster, fahne, neueFahne, nurAnzeige);
    dialog.exec();
}

// ---------------------------------------------------------------- layout

void frmFahne::Aufbauen()
{
    auto* haupt = new QVBoxLayout(this);
    Register = Benannt(new QTabWidget(this), "Register");
    haupt->addWidget(Register);
    m_text = new FahneText(*m_d);
    m_umkreis = new FahneUmkreis(*m_d);
    m_infos = new FahneInfos(*m_d);
    Register->addTab(m_text, tr("Text und Symbol"));
    Register->addTab(m_umkreis, tr("Gebiet im Umkreis"));
    Register->addTab(m_infos, tr("Weitere Infos"));
    haupt->addLayout(KnoepfeAnlegen());
    // The radius territory takes the flag's colour unless the user is setting its own.
    connect(m_text, &FahneText::FarbeGeaendert, this, [this](const QString& farbe) {
        // While the radius page is in front, the user may be choosing its colour there, so only a
        // background page follows the flag's colour.
        if (Register->currentWidget() != m_umkreis)
            m_umkreis->FarbeUebernehmen(farbe);
    });
}

QHBoxLayout* frmFahne::KnoepfeAnlegen()
{
    auto* knoepfe = new QHBoxLayout;
    cmdLoeschen = Benannt(new QPushButton(tr("Fahne löschen"), this), "cmdLoeschen");
    knoepfe->addWidget(cmdLoeschen);
    knoepfe->addStretch();
    cmdOK = Benannt(new QPushButton(tr("OK"), this), "cmdOK");
    cmdOK->setDefault(true);
    cmdAbbrechen = Benannt(new QPushButton(tr("Abbrechen"), this), "cmdAbbrechen");
    knoepfe->addWidget(cmdOK);
    knoepfe->addWidget(cmdAbbrechen);
    connect(cmdOK, &QPushButton::clicked, this, &frmFahne::accept);
    connect(cmdAbbrechen, &QPushButton::clicked, this, &frmFahne::reject);
    connect(cmdLoeschen, &QPushButton::clicked, this, &frmFahne::FahneLoeschen);
    return knoepfe;
}

// ---------------------------------------------------------------- filling

void frmFahne::Fuellen()
{
    m_text->Fuellen();
    m_umkreis->Fuellen();
    m_infos->Fuellen();
    // With a control file, its page opens first. Otherwise the info page opens when the flag has a
    // memo, and the text page when it does not.
    if (!m_dok.Fahnen().Steuerdatei().isEmpty()) {
        SteuerdateiAnlegen();
    } else {
        const bool memo = !std::as_const(m_dok).Fahnen().Item(m_fahne).MEMO.isEmpty();
        Register->setCurrentWidget(memo ? static_cast<QWidget*>(m_infos) : m_text);
    }

    // Viewing leaves only the info page, read-only, and the OK button. The pages are removed after
    // filling, so the remaining pages were filled as usual.
    if (m_nurAnzeige) {
        Register->removeTab(Register->indexOf(m_text));
        Register->removeTab(Register->indexOf(m_umkreis));
        m_infos->NurLesen();
        cmdAbbrechen->hide();
        cmdLoeschen->hide();
        if (m_steuer)
            m_steuer->setEnabled(false);
    }
}

void frmFahne::SteuerdateiAnlegen()
{
    m_steuer = new FahneSteuerdatei(*m_d);
    connect(m_steuer, &FahneSteuerdatei::FarbeGewaehlt, m_text, &FahneText::FarbeSetzen);
    connect(m_steuer, &FahneSteuerdatei::Uebernommen, this, &frmFahne::SteuerfelderUebernommen);
    Register->insertTab(0, m_steuer, m_dok.Fahnen().BeUeberschrift());
    Register->setCurrentWidget(m_steuer);
    // Text, colour, symbol and memo now come from the fields.
    m_text->Steuerdatei();
    m_infos->NurLesen();
    if (m_neu) {
        // For a new flag, the control file's fields are applied at once with Laden cleared, so
        // they count as an edit. The previous value is put back afterwards, because this runs
        // during filling.
        const bool laden = m_d->Laden;
        m_d->Laden = false;
        m_steuer->Uebernehmen();
        m_d->Laden = laden;
    }
}

void frmFahne::SteuerfelderUebernommen(const QString& text)
{
    // Laden stays set while the text and info pages take the new memo, so their change handlers do
    // not treat it as typing. The previews and the TextGeaendert mark follow afterwards.
    m_d->Laden = true;
    m_text->Uebernehmen(text);
    m_infos->Fuellen();
    m_d->Laden = false;
    m_text->Vorschau();
    m_steuer->Vorschau();
    m_d->TextGeaendert = true;
    m_fenster.Neuzeichnen();
}

// ---------------------------------------------------------------- radius territory

void frmFahne::UmkreisGebietAnwenden()
{
    m_umkreis->GebietAnwenden();
}

bool frmFahne::UmkreisAngewendet() const
{
    return m_umkreis->Angewendet();
}

// ---------------------------------------------------------------- buttons

void frmFahne::accept()
{
    // Viewing changes nothing.
    if (m_nurAnzeige) {
        QDialog::accept();
        return;
    }
    // A territory chosen but not yet applied is applied now, and the "Umkreis löschen" tip is
    // offered if the window has a tip callback.
    if (m_umkreis->GebietGewaehlt()) {
        m_umkreis->GebietAnwenden();
        if (m_fenster.Dialoge.Tipp)
            m_fenster.Dialoge.Tipp(QStringLiteral("Umkreis löschen"));
    }
    hide();
    m_d->Laden = false;
    // The radius territory is taken over together with the text page's current symbol before the
    // dialog accepts.
    m_umkreis->Gebiet().Uebernehmen(m_text->Symbol());
    m_fenster.Neuzeichnen();
    QDialog::accept();
}

void frmFahne::reject()
{
    if (m_nurAnzeige) {
        QDialog::reject();
        return;
    }
    // The territories and a new flag go; an existing flag is exactly as it
    // was: text, colour and symbol as saved, not as a control file would
    // derive them from the memo.
    m_umkreis->Gebiet().Verwerfen();
    m_fenster.Neuzeichnen();
    QDialog::reject();
}

void frmFahne::FahneLoeschen()
{
    m_umkreis->Gebiet().Loeschen();
    m_fenster.Neuzeichnen();
    // The result is Accepted + 1, i.e. 2, so callers can tell a deletion from OK (1) and cancel
    // (0).
    done(QDialog::Accepted + 1);
}
