/*
 * Builds the common frame of the three-step assistants: a read-only explanation, a grid with one
 * label and button per step, the note beside step 3, and a close button. The constructor only
 * creates and names the controls; derived dialogs connect Command1 to Command3, set
 * m_befehlSchritt1 and call DatenEinlesen and Konvertiert from their steps. Each time the dialog
 * is shown, showEvent enables steps 1 and 2 from the state of the main window's commands and
 * centres the dialog on the main window.
 */
#include "ui/Dreischrittdialog.h"
#include "ui/Reglername.h"

#include "application/clsApp.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "ui/Hauptfenster.h"

#include <QAction>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

Dreischrittdialog::Dreischrittdialog(Hauptfenster& fenster, const QString& titel, const QString& kommentar,
                                     const QString& schritt1, const QString& schritt2, const QString& schritt3)
    : QDialog(fenster.Widget())
    , m_fenster(fenster)
{
    setWindowTitle(titel);
    setModal(false);

    auto* haupt = new QVBoxLayout(this);
    txtKommentar = Benannt(new QPlainTextEdit(this), "txtKommentar");
    txtKommentar->setReadOnly(true);
    txtKommentar->setPlainText(kommentar);
    txtKommentar->setMinimumSize(560, 110);
    txtKommentar->setMaximumHeight(130);
    haupt->addWidget(txtKommentar, 1);

    auto* schritte = new QGridLayout;
    // Pointers to the three members let one loop create every button; labels are named with
    // indexes 0 to 2 and buttons with 1 to 3.
    QPushButton** knoepfe[3] = {&Command1, &Command2, &Command3};
    const QString texte[3] = {schritt1, schritt2, schritt3};
    for (int i = 0; i < 3; ++i) {
        lblSchritt[i] = Benannt(new QLabel(tr("Schritt %1:").arg(i + 1), this), "lblSchritt", i);
        *knoepfe[i] = Benannt(new QPushButton(texte[i], this), "Command", i + 1);
        (*knoepfe[i])->setMinimumWidth(220);
        lblSchritt[i]->setBuddy(*knoepfe[i]);
        schritte->addWidget(lblSchritt[i], i, 0);
        schritte->addWidget(*knoepfe[i], i, 1);
    }
    // The converted values replace the imported ones for good: no refresh
    // may bring the file's codes back.
    lblHinweis3 = Benannt(new QLabel(tr("Die Verknüpfung mit der eingelesenen Datei wird dabei aufgehoben."), this),
                          "lblHinweis3");
    lblHinweis3->setWordWrap(true);
    // The note sits in row 2, column 2, beside step 3, and that column takes the spare width.
    schritte->addWidget(lblHinweis3, 2, 2);
    schritte->setColumnStretch(2, 1);
    haupt->addLayout(schritte);

    auto* unten = new QHBoxLayout;
    unten->addStretch();
    cmdSchliessen = Benannt(new QPushButton(tr("Schließen"), this), "cmdSchliessen");
    unten->addWidget(cmdSchliessen);
    haupt->addLayout(unten);

    // Enter on a focused step presses that step only, never another one.
    for (QPushButton* knopf : findChildren<QPushButton*>())
        knopf->setAutoDefault(false);
    connect(cmdSchliessen, &QPushButton::clicked, this, &QWidget::close);
}

void Dreischrittdialog::DatenEinlesen()
{
    const QAction* einlesen = m_fenster.Befehl(QStringLiteral("DatenEinlesen"));
    // Does nothing without a document, when the DatenEinlesen command is missing or disabled, or
    // when no import handler is installed.
    if (!m_fenster.Anw.ActiveDokument() || !einlesen || !einlesen->isEnabled() || !m_fenster.Dialoge.Datenimport)
        return;
    m_fenster.Dialoge.Datenimport(false);
}

void Dreischrittdialog::Konvertiert()
{
    m_fenster.AktualisierungenSetzen();
    m_fenster.MenuesAktualisieren();
    m_fenster.Neuzeichnen();
}

void Dreischrittdialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    const auto frei = [this](const QString& befehl) {
        const QAction* a = m_fenster.Befehl(befehl);
        return a && a->isEnabled();
    };
    // Step 1 stays enabled when it runs no command; step 3 is left as the derived dialog set it.
    Command1->setEnabled(m_befehlSchritt1.isEmpty() || frei(m_befehlSchritt1));
    Command2->setEnabled(frei(QStringLiteral("DatenEinlesen")));
    // Centring comes after the base showEvent, so the dialog's frame size is already known.
    const QRect haupt = m_fenster.Widget()->frameGeometry();
    QRect r = frameGeometry();
    r.moveCenter(haupt.center());
    move(r.topLeft());
}
