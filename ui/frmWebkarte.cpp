/*
 * Builds the dialog that publishes the active document as a web map folder. The constructor loads
 * the document's saved web map settings into the title, the level boxes and the content boxes, and
 * it proposes a folder beside the document. done handles OK: it checks the folder, stores the
 * choices in the document, writes the folder with the templates from the program folder, and
 * closes only when the write succeeds, remembering the path it wrote. WebkarteAnbinden opens the
 * dialog with show, hands it to SperrenWaehrend and has it deleted on close.
 */
#include "ui/frmWebkarte.h"

#include "application/clsApp.h"
#include "core/Meldungen.h"
#include "document/clsDokument.h"
#include "flags/clsFahnen.h"
#include "output/Webkarte.h"
#include "territories/Ebenen.h"
#include "ui/Hauptfenster.h"
#include "ui/Reglername.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The folder a document's web map goes to when none was chosen yet: beside
// the document, named after it.
QString WebVorschlag(const clsDokument& dok)
{
    // Example: "C:/Karten/Nord.plz" gives the name "Nord" and the folder "C:/Karten/Nord
    // Webkarte", shown with native separators. A document that was never saved uses its Name and
    // the home folder.
    const QFileInfo datei(dok.Filename());
    const QString name = datei.completeBaseName().isEmpty() ? dok.Name() : datei.completeBaseName();
    const QDir ordner = datei.isAbsolute() ? datei.dir() : QDir::home();
    return QDir::toNativeSeparators(ordner.filePath(name + QStringLiteral(" Webkarte")));
}

} // namespace

frmWebkarte::frmWebkarte(Hauptfenster& fenster)
    : QDialog(fenster.Widget())
    , m_fenster(fenster)
{
    setWindowTitle(tr("Als Webkarte veröffentlichen"));
    // There is no null check here; WebkarteAnbinden opens the dialog only while a document is
    // active.
    const clsDokument& dok = *fenster.Anw.ActiveDokument();
    const clsDokument::Webkarteneinstellungen& w = dok.Webkarte();

    auto* layout = new QVBoxLayout(this);
    auto* erklaerung = new QLabel(tr("Die Webkarte ist ein Ordner, der ohne Internet im Browser läuft: index.html "
                                     "öffnen oder den Ordner auf einen Webserver legen. Ohne weitere Auswahl zeigt "
                                     "sie nur, welche Postleitzahl zu welchem Gebiet gehört."),
                                  this);
    erklaerung->setWordWrap(true);
    layout->addWidget(erklaerung);

    auto* form = new QFormLayout;
    edtTitel = Benannt(new QLineEdit(w.Titel, this), "edtTitel");
    // The placeholder follows the same name rule as the folder proposal and shows while the title
    // is empty.
    edtTitel->setPlaceholderText(QFileInfo(dok.Filename()).completeBaseName().isEmpty()
                                     ? dok.Name()
                                     : QFileInfo(dok.Filename()).completeBaseName());
    form->addRow(tr("&Titel:"), edtTitel);
    auto* ordnerZeile = new QHBoxLayout;
    edtOrdner = Benannt(new QLineEdit(WebVorschlag(dok), this), "edtOrdner");
    edtOrdner->setMinimumWidth(320);
    auto* cmdDurchsuchen = Benannt(new QPushButton(tr("&Durchsuchen..."), this), "cmdDurchsuchen");
    connect(cmdDurchsuchen, &QPushButton::clicked, this, &frmWebkarte::OrdnerWaehlen);
    ordnerZeile->addWidget(edtOrdner, 1);
    ordnerZeile->addWidget(cmdDurchsuchen);
    form->addRow(tr("&Ordner:"), ordnerZeile);
    layout->addLayout(form);

    auto* ebenen = new QGroupBox(tr("Ebenen über den Gebieten"), this);
    auto* ebenenLayout = new QVBoxLayout(ebenen);
    const clsEbenen& alle = dok.Ebenen();
    // The levels above the territories are numbered from 2: with three levels the boxes are 2, 3
    // and 4. The "ebene" property carries each number back to done.
    for (int k = 2; k <= alle.Anzahl() + 1; ++k) {
        auto* c = Benannt(new QCheckBox(alle.EbeneVon(k)->Name, ebenen), "chkEbene", k);
        c->setChecked(std::find(w.Ebenen.begin(), w.Ebenen.end(), k) != w.Ebenen.end());
        c->setProperty("ebene", k);
        chkEbenen << c;
        ebenenLayout->addWidget(c);
    }
    if (chkEbenen.isEmpty())
        ebenenLayout->addWidget(new QLabel(tr("Das Dokument hat keine Ebenen über den Gebieten."), ebenen));
    layout->addWidget(ebenen);

    auto* inhalt = new QGroupBox(tr("Außerdem veröffentlichen"), this);
    auto* inhaltLayout = new QVBoxLayout(inhalt);
    chkWerte = Benannt(new QCheckBox(tr("&Werte je Postleitzahl und Gebiet, mit den Farbklassen"), inhalt), "chkWerte");
    chkAnzahl = Benannt(new QCheckBox(tr("&Anzahl der Datensätze je Postleitzahl und Gebiet"), inhalt), "chkAnzahl");
    chkKontakt = Benannt(
        new QCheckBox(tr("&Kontakt der Gebiete (Notiz nach \"#\" und Link) und Leiter der Einheiten"), inhalt),
        "chkKontakt");
    chkFahnen = Benannt(new QCheckBox(tr("&Fahnen mit ihren Texten"), inhalt), "chkFahnen");
    chkWerte->setChecked(w.Werte);
    chkAnzahl->setChecked(w.Anzahl);
    chkKontakt->setChecked(w.Kontakt);
    chkFahnen->setChecked(w.Fahnen);
    // The flags box stays enabled when the choice was saved as on, even if there are no flags, so
    // it can still be turned off.
    chkFahnen->setEnabled(dok.Fahnen().Count() > 0 || w.Fahnen);
    for (QCheckBox* c : {chkWerte, chkAnzahl, chkKontakt, chkFahnen})
        inhaltLayout->addWidget(c);
    layout->addWidget(inhalt);

    auto* knoepfe = new QDialogButtonBox(this);
    cmdOK = Benannt(knoepfe->addButton(tr("Veröffentlichen"), QDialogButtonBox::AcceptRole), "cmdOK");
    cmdAbbrechen = Benannt(knoepfe->addButton(tr("Abbrechen"), QDialogButtonBox::RejectRole), "cmdAbbrechen");
    cmdOK->setDefault(true);
    // accept goes through the overridden done, which may keep the dialog open.
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(knoepfe);
}

void frmWebkarte::OrdnerWaehlen()
{
    const QString gewaehlt = QFileDialog::getExistingDirectory(
        this, tr("Ordner der Webkarte wählen"), QFileInfo(edtOrdner->text()).absolutePath(), QFileDialog::ShowDirsOnly);
    if (!gewaehlt.isEmpty())
        edtOrdner->setText(QDir::toNativeSeparators(gewaehlt));
}

void frmWebkarte::done(int ergebnis)
{
    clsDokument* dok = m_fenster.Anw.ActiveDokument();
    // Cancel, Escape, or a document that has gone away close the dialog without storing or writing
    // anything.
    if (ergebnis != QDialog::Accepted || !dok) {
        QDialog::done(ergebnis);
        return;
    }
    const QString ordner = QDir::fromNativeSeparators(edtOrdner->text().trimmed());
    // An empty folder keeps the dialog open and puts the focus on the field.
    if (ordner.isEmpty()) {
        m_fenster.Anw.Meldung().Zeigen(tr("Bitte den Ordner angeben, in den die Webkarte geschrieben wird."),
                                       windowTitle(), MeldungKnoepfe::Ok, MeldungSymbol::Information);
        edtOrdner->setFocus();
        return;
    }
    clsDokument::Webkarteneinstellungen w;
    w.Titel = edtTitel->text().trimmed();
    for (QCheckBox* c : chkEbenen) {
        if (c->isChecked())
            w.Ebenen.push_back(c->property("ebene").toInt());
    }
    w.Werte = chkWerte->isChecked();
    w.Anzahl = chkAnzahl->isChecked();
    w.Kontakt = chkKontakt->isChecked();
    w.Fahnen = chkFahnen->isChecked();
    // The choices are stored in the document before the write is attempted.
    dok->WebkarteEinrichten(w);

    QString fehler;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = WebkarteSchreiben(*dok, QFileInfo(ordner).absoluteFilePath(),
                                      WebkartenVorlagen(m_fenster.Anw.Programmordner()), &fehler);
    // The wait cursor is restored before any error message is shown.
    QApplication::restoreOverrideCursor();
    if (!ok) {
        // The dialog stays open with the choices, so that another folder can be tried.
        m_fenster.Anw.Meldung().Dateifehler(fehler);
        return;
    }
    // A relative folder is resolved against the current working directory. This is set only on
    // success, so Geschrieben stays empty after failed tries.
    m_geschrieben = QFileInfo(ordner).absoluteFilePath();
    QDialog::done(ergebnis);
}

void WebkarteAnbinden(Hauptfenster& f)
{
    f.BefehlAnbinden(
        QStringLiteral("AlsWebkarte"),
        [&f] {
            if (!f.Anw.ActiveDokument())
                return;
            auto* d = new frmWebkarte(f);
            d->setAttribute(Qt::WA_DeleteOnClose);
            f.SperrenWaehrend(d);
            d->show();
            d->raise();
        },
        [](const Hauptfenster::Befehlslage& l) { return l.Dok && !l.NurAnzeige; });
}
