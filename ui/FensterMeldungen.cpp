/*
 * Qt side of Meldungen. Each call builds a modal box over m_eltern, shows it with the normal
 * pointer even while a waiting pointer is set, and maps Qt's result onto the program's own
 * answers. Message boxes and text questions use the application title when no title is given.
 */
#include "ui/FensterMeldungen.h"

#include "core/Einstellungen.h"
#include "ui/Berichtsfenster.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

MeldungAntwort FensterMeldungen::MeldungZeigen(const QString& text, const QString& titel, MeldungKnoepfe knoepfe,
                                               MeldungSymbol symbol)
{
    // m_eltern is a QPointer, so a destroyed parent gives null and the box opens without an owner.
    QMessageBox box(m_eltern);
    box.setWindowTitle(titel.isEmpty() ? Einstellungen::Anwendungstitel() : titel);
    // Messages carry file names and the contents of outside files (a lock's
    // user name): never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (symbol) {
    case MeldungSymbol::Keins:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MeldungSymbol::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MeldungSymbol::Frage:
        box.setIcon(QMessageBox::Question);
        break;
    case MeldungSymbol::Warnung:
        box.setIcon(QMessageBox::Warning);
        break;
    case MeldungSymbol::Fehler:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    switch (knoepfe) {
    case MeldungKnoepfe::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MeldungKnoepfe::OkAbbrechen:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MeldungKnoepfe::JaNein:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MeldungKnoepfe::JaNeinAbbrechen:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case MeldungKnoepfe::JaNeinVorgabeNein:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        break;
    }
    // box.button returns null for a button this set does not contain, so only the buttons present
    // get their German labels.
    if (QAbstractButton* k = box.button(QMessageBox::Yes))
        k->setText(QObject::tr("&Ja"));
    if (QAbstractButton* k = box.button(QMessageBox::No))
        k->setText(QObject::tr("&Nein"));
    if (QAbstractButton* k = box.button(QMessageBox::Cancel))
        k->setText(QObject::tr("Abbrechen"));
    // A waiting pointer of a long operation must not stay over the question.
    const bool warten = QApplication::overrideCursor() != nullptr;
    // setOverrideCursor stacks on the waiting pointer and restoreOverrideCursor pops it, so the
    // waiting pointer returns once the box closes.
    if (warten)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int antwort = box.exec();
    if (warten)
        QApplication::restoreOverrideCursor();
    // Only Yes, No and Cancel map directly; an OK click returns QMessageBox::Ok and falls through
    // to the checks below.
    switch (antwort) {
    case QMessageBox::Yes:
        return MeldungAntwort::Ja;
    case QMessageBox::No:
        return MeldungAntwort::Nein;
    case QMessageBox::Cancel:
        return MeldungAntwort::Abbrechen;
    default:
        break;
    }
    // Closing the box counts as its escape button.
    if (knoepfe == MeldungKnoepfe::JaNein || knoepfe == MeldungKnoepfe::JaNeinVorgabeNein)
        return MeldungAntwort::Nein;
    if (knoepfe == MeldungKnoepfe::OkAbbrechen || knoepfe == MeldungKnoepfe::JaNeinAbbrechen)
        return antwort == QMessageBox::Ok ? MeldungAntwort::Ok : MeldungAntwort::Abbrechen;
    // A box with only OK answers Ok however it is closed.
    return MeldungAntwort::Ok;
}

QString FensterMeldungen::TextErfragen(const QString& frage, const QString& titel, const QString& vorgabe)
{
    bool ok = false;
    const QString text = QInputDialog::getText(m_eltern, titel.isEmpty() ? Einstellungen::Anwendungstitel() : titel,
                                               frage, QLineEdit::Normal, vorgabe, &ok);
    // A cancelled input gives back the preset text, so the caller cannot tell a cancel from an
    // unchanged answer.
    return ok ? text : vorgabe;
}

void FensterMeldungen::BerichtZeigen(const QString& text, const QString& details, const QString& titel,
                                     MeldungSymbol symbol)
{
    Berichtsfenster fenster(text, details, titel, symbol, m_eltern);
    const bool warten = QApplication::overrideCursor() != nullptr;
    // The same pointer handling as in MeldungZeigen: the normal pointer over the report, the
    // waiting one back afterwards.
    if (warten)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    // exec blocks until the report window is closed.
    fenster.exec();
    if (warten)
        QApplication::restoreOverrideCursor();
}
