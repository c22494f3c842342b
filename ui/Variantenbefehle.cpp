/*
 * Implements the plan-variant commands of the main window: a dialog that asks for the name of a
 * new variant, handlers that create, rename, delete and switch variants of the active document,
 * and the binding of these handlers to command names with their enabling rules. Each handler looks
 * up the active document afresh, asks the user, then calls one operation of the document and, when
 * that succeeds, redraws the picture and refreshes the menus. The "Variante wechseln" submenu is
 * rebuilt each time it is about to open, so it always lists the variants as they are then. The
 * file also registers the PDF writer of the comparison report.
 */
#include "ui/Variantenbefehle.h"

#include "core/Meldungen.h"
#include "application/Befehlszeilenausgabe.h"
#include "application/clsApp.h"
#include "document/clsDokument.h"
#include "output/Vergleichsbericht.h"
#include "territories/Varianten.h"
#include "ui/Hauptfenster.h"
#include "ui/frmVariantenvergleich.h"

#include <QAction>
#include <QCoreApplication>
#include <QActionGroup>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// m_varianten is a reference, so the variant collection must outlive the dialog; Pruefen reads it
// on every edit of the name.
frmVarianteAnlegen::frmVarianteAnlegen(const clsVarianten& varianten, QWidget* eltern)
    : QDialog(eltern)
    , m_varianten(varianten)
{
    setObjectName(QStringLiteral("frmVarianteAnlegen"));
    setWindowTitle(tr("Variante anlegen"));
    auto* layout = new QVBoxLayout(this);
    auto* beschriftung = new QLabel(tr("&Name der neuen Variante:"), this);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("txtName"));
    beschriftung->setBuddy(m_name);
    // A free name as the proposal: "Variante 2", "Variante 3", ...
    for (int n = varianten.Anzahl() + 1;; ++n) {
        const QString vorschlag = tr("Variante %1").arg(n);
        if (varianten.NameFrei(vorschlag)) {
            m_name->setText(vorschlag);
            break;
        }
    }
    // The proposal is selected, so typing replaces it at once.
    m_name->selectAll();
    m_hinweis = new QLabel(this);
    m_hinweis->setObjectName(QStringLiteral("lblHinweis"));
    m_kopie = new QRadioButton(tr("&Kopie der aktuellen Variante"), this);
    m_kopie->setObjectName(QStringLiteral("optKopie"));
    m_leer = new QRadioButton(tr("&leer (ohne Gebiete)"), this);
    m_leer->setObjectName(QStringLiteral("optLeer"));
    m_kopie->setChecked(true);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = knoepfe->button(QDialogButtonBox::Ok);
    knoepfe->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    layout->addWidget(beschriftung);
    layout->addWidget(m_name);
    layout->addWidget(m_hinweis);
    layout->addWidget(m_kopie);
    layout->addWidget(m_leer);
    layout->addWidget(knoepfe);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Every edit re-checks the name; the direct call below sets the hint and the OK button for the
    // proposal before the dialog is shown.
    connect(m_name, &QLineEdit::textChanged, this, &frmVarianteAnlegen::Pruefen);
    Pruefen();
}

// Trimmed, so "  Nord " is checked and returned as "Nord", and a name of blanks only counts as
// empty.
QString frmVarianteAnlegen::Name() const
{
    return m_name->text().trimmed();
}

bool frmVarianteAnlegen::Leer() const
{
    return m_leer->isChecked();
}

// The empty case is tested first, so NameFrei never sees an empty name; with no hint the label is
// hidden and OK is enabled, otherwise the reverse.
void frmVarianteAnlegen::Pruefen()
{
    const QString name = Name();
    QString hinweis;
    if (name.isEmpty())
        hinweis = tr("Bitte geben Sie einen Namen ein.");
    else if (!m_varianten.NameFrei(name))
        hinweis = tr("Eine Variante dieses Namens gibt es schon.");
    m_hinweis->setText(hinweis);
    m_hinweis->setVisible(!hinweis.isEmpty());
    m_ok->setEnabled(hinweis.isEmpty());
}

namespace {

// Null without an active document; each command checks for that and then does nothing.
clsDokument* VariantenDokument(Hauptfenster& f)
{
    return f.Anw.ActiveDokument();
}

// After an operation that may have replaced the live plan.
void VariantenNeuzeichnen(Hauptfenster& f)
{
    f.Neuzeichnen();
    f.MenuesAktualisieren();
}

void VarianteAnlegenBefehl(Hauptfenster& f)
{
    clsDokument* dok = VariantenDokument(f);
    if (!dok)
        return;
    // Modal: other events, among them a change of the active document, can run while the dialog is
    // open.
    frmVarianteAnlegen dialog(dok->Varianten(), f.Widget());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // If another document became active while the dialog was open, the answer is dropped rather
    // than applied to a document the user no longer sees.
    if (dok != VariantenDokument(f))
        return;
    // A result of 0 is taken as failure and reported to the user; any other result leads to a
    // redraw.
    if (dok->VarianteAnlegen(dialog.Name(), dialog.Leer()) == 0) {
        f.Anw.Meldung().Zeigen(QCoreApplication::translate("Variantenbefehle",
                                                           "Die Variante „%1“ konnte nicht angelegt werden: "
                                                           "Der Name ist leer oder vergeben.")
                                   .arg(dialog.Name()),
                               QCoreApplication::translate("Variantenbefehle", "Variante anlegen"), MeldungKnoepfe::Ok,
                               MeldungSymbol::Warnung);
        return;
    }
    VariantenNeuzeichnen(f);
}

void VarianteUmbenennenBefehl(Hauptfenster& f)
{
    clsDokument* dok = VariantenDokument(f);
    if (!dok)
        return;
    const clsVarianten& v = dok->Varianten();
    const int nr = v.Aktuelle();
    const QString titel = QCoreApplication::translate("Variantenbefehle", "Variante umbenennen");
    const QString alt = v.Name(nr);
    const QString neu =
        f.Anw.Meldung()
            .Eingabe(QCoreApplication::translate("Variantenbefehle", "Neuer Name der Variante „%1“:").arg(alt), titel,
                     alt)
            .trimmed();
    // An empty answer or the unchanged name does nothing, without a message.
    if (neu.isEmpty() || neu == alt)
        return;
    // A taken name is reported and the variant keeps its old name; nr is passed along with the new
    // name.
    if (!v.NameFrei(neu, nr)) {
        f.Anw.Meldung().Zeigen(QCoreApplication::translate(
                                   "Variantenbefehle", "Eine Variante namens „%1“ gibt es schon. Der Name bleibt „%2“.")
                                   .arg(neu, alt),
                               titel, MeldungKnoepfe::Ok, MeldungSymbol::Warnung);
        return;
    }
    dok->VarianteUmbenennen(nr, neu);
    VariantenNeuzeichnen(f);
}

void VarianteLoeschenBefehl(Hauptfenster& f)
{
    clsDokument* dok = VariantenDokument(f);
    // Returns at once unless Mehrere() holds; the command's enabling rule asks for the same.
    if (!dok || !dok->Varianten().Mehrere())
        return;
    const clsVarianten& v = dok->Varianten();
    const int nr = v.Aktuelle();
    const MeldungAntwort antwort = f.Anw.Meldung().Zeigen(
        QCoreApplication::translate("Variantenbefehle",
                                    "Soll die Variante „%1“ mit ihren Gebieten gelöscht werden? Danach wird die "
                                    "Variante „%2“ bearbeitet. Das Löschen lässt sich rückgängig machen.")
            .arg(v.Name(nr), v.Name(nr > 1 ? nr - 1 : 2)),
        QCoreApplication::translate("Variantenbefehle", "Variante löschen"), MeldungKnoepfe::JaNeinVorgabeNein,
        MeldungSymbol::Frage);
    // The default button is No, so Enter does not delete.
    if (antwort != MeldungAntwort::Ja)
        return;
    // Redraws only when the document reports that the variant was deleted.
    if (dok->VarianteLoeschen(nr))
        VariantenNeuzeichnen(f);
}

// Lists the variants in the submenu, the current one ticked.
void VariantenAuflisten(Hauptfenster& f, QMenu& menue)
{
    // Rebuilt on each opening, so renamed, added or deleted variants show up without further
    // bookkeeping.
    menue.clear();
    const clsDokument* dok = VariantenDokument(f);
    if (!dok)
        return;
    // The group makes the entries exclusive, so only one stays ticked.
    auto* gruppe = new QActionGroup(&menue);
    const clsVarianten& v = dok->Varianten();
    // Variants are numbered from 1 to Anzahl().
    for (int nr = 1; nr <= v.Anzahl(); ++nr) {
        QAction* a = menue.addAction(v.Name(nr));
        a->setCheckable(true);
        a->setChecked(nr == v.Aktuelle());
        a->setActionGroup(gruppe);
        // nr is captured by value; the document is looked up again when the entry is chosen, and
        // choosing the current variant or a failed switch changes nothing.
        QObject::connect(a, &QAction::triggered, &menue, [&f, nr] {
            clsDokument* d = VariantenDokument(f);
            if (d && nr != d->Varianten().Aktuelle() && d->VarianteWechseln(nr))
                VariantenNeuzeichnen(f);
        });
    }
}

} // namespace

// Binds each command with a rule deciding when it is enabled: creating needs an editable document;
// renaming, deleting and switching need several variants as well; comparing needs only a document
// that is not display-only, even while it is locked.
void VariantenbefehleAnbinden(Hauptfenster& f)
{
    using B = Hauptfenster::Befehlslage;
    const auto bearbeitbar = [](const B& l) { return l.MitDokument() && !l.Gesperrt && !l.NurAnzeige; };
    const auto mehrere = [bearbeitbar](const B& l) { return bearbeitbar(l) && l.Dok->Varianten().Mehrere(); };
    f.BefehlAnbinden(
        QStringLiteral("VarianteAnlegen"), [&f] { VarianteAnlegenBefehl(f); }, bearbeitbar);
    f.BefehlAnbinden(
        QStringLiteral("VarianteUmbenennen"), [&f] { VarianteUmbenennenBefehl(f); }, mehrere);
    f.BefehlAnbinden(
        QStringLiteral("VarianteLoeschen"), [&f] { VarianteLoeschenBefehl(f); }, mehrere);
    // The submenu has no handler of its own: its entries carry the switch.
    f.BefehlAnbinden(
        QStringLiteral("VarianteWechseln"), [] {}, mehrere);
    // The submenu gets its entries when it is about to be shown, as long as the command exists and
    // carries a menu.
    if (QAction* wechseln = f.Befehl(QStringLiteral("VarianteWechseln"))) {
        if (QMenu* menue = wechseln->menu())
            QObject::connect(menue, &QMenu::aboutToShow, menue, [&f, menue] { VariantenAuflisten(f, *menue); });
    }
    f.BefehlAnbinden(
        QStringLiteral("VariantenVergleichen"), [&f] { VariantenvergleichZeigen(f); },
        [](const B& l) { return l.MitDokument() && !l.NurAnzeige; });
}

void VergleichsberichtAnmelden()
{
    // The registered function only forwards the fields of the job to VergleichsberichtPdfSchreiben
    // and returns its result.
    VergleichsberichtPdfAnmelden([](const Vergleichsauftrag& auftrag, Meldungen& meldungen) {
        return VergleichsberichtPdfSchreiben(auftrag.Dok, auftrag.A, auftrag.B, auftrag.NameA, auftrag.NameB,
                                             auftrag.Vergleich, auftrag.Ziel, meldungen);
    });
}
