/*
 * Builds and runs the dialog that saves the document as a new plan in a database, from a
 * connection field, a plan name field, an error line and Speichern/Abbrechen buttons. Pruefen
 * enables Speichern while both fields hold non-blank text. accept checks the connection with
 * VerbindungPruefen, requires a name, and hands the combined plan address to the Hochlader given
 * to the constructor. Only a successful upload remembers the connection in the settings and closes
 * the dialog; every failure is shown in the error line and the dialog stays open.
 */
#include "ui/frmDatenbankSpeichern.h"

#include "ui/Datenbankverbindung.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmDatenbankSpeichern::frmDatenbankSpeichern(Einstellungen& einstellungen, const QString& name, Hochlader hochladen,
                                             QWidget* eltern)
    : QDialog(eltern)
    , m_einstellungen(einstellungen)
    , m_hochlader(std::move(hochladen))
{
    setObjectName(QStringLiteral("frmDatenbankSpeichern"));
    setWindowTitle(tr("In Datenbank speichern unter"));
    auto* layout = new QVBoxLayout(this);
    // Verbindungsfeld supplies label, field and hint together; only the field is kept as a member,
    // the label and hint are just placed around it.
    const ::Verbindungsfeld feld(this, einstellungen);
    m_verbindung = feld.Feld;
    layout->addWidget(feld.Beschriftung);
    layout->addWidget(m_verbindung);
    layout->addWidget(feld.Hinweis);
    auto* namensText = new QLabel(tr("&Name des Plans:"), this);
    // The suggested name starts trimmed and is limited to 200 characters.
    m_name = new QLineEdit(name.trimmed(), this);
    m_name->setObjectName(QStringLiteral("txtPlan"));
    m_name->setMaxLength(200);
    namensText->setBuddy(m_name);
    layout->addWidget(namensText);
    layout->addWidget(m_name);
    auto* erklaerung = new QLabel(tr("Der Plan wird in der Datenbank angelegt. Danach wird jede Änderung dort "
                                     "gespeichert, sobald Sie sie machen, und andere Planer sehen sie."),
                                  this);
    erklaerung->setWordWrap(true);
    layout->addWidget(erklaerung);
    m_fehler = Fehlerzeile(this);
    layout->addWidget(m_fehler);
    layout->addStretch(1);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_speichern = knoepfe->button(QDialogButtonBox::Ok);
    m_speichern->setText(tr("&Speichern"));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    layout->addWidget(knoepfe);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &frmDatenbankSpeichern::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_verbindung, &QLineEdit::textChanged, this, &frmDatenbankSpeichern::Pruefen);
    connect(m_name, &QLineEdit::textChanged, this, &frmDatenbankSpeichern::Pruefen);
    // Run once by hand so the button already matches the prefilled fields before any text changes.
    Pruefen();
    (m_verbindung->text().isEmpty() ? m_verbindung : m_name)->setFocus();
    // The whole name is selected so that typing replaces the suggestion.
    m_name->selectAll();
    // At least 560 pixels wide; the height comes from the size hint.
    resize(sizeHint().expandedTo(QSize(560, 0)));
}

QString frmDatenbankSpeichern::Adresse() const
{
    // No error text is wanted here, only whether the connection is valid; an invalid one or a
    // blank name gives an empty address.
    const std::optional<QString> verbindung = VerbindungPruefen(m_verbindung->text(), nullptr);
    const QString name = m_name->text().trimmed();
    return verbindung && !name.isEmpty() ? PlanadresseVon(*verbindung, name) : QString();
}

void frmDatenbankSpeichern::Pruefen()
{
    // Only checks for non-blank text; the connection itself is validated in accept, so an enabled
    // button can still lead to an error message.
    m_speichern->setEnabled(!m_verbindung->text().trimmed().isEmpty() && !m_name->text().trimmed().isEmpty());
}

void frmDatenbankSpeichern::accept()
{
    QString fehler;
    const std::optional<QString> verbindung = VerbindungPruefen(m_verbindung->text(), &fehler);
    if (!verbindung) {
        FehlerZeigen(m_fehler, fehler);
        m_verbindung->setFocus();
        return;
    }
    const QString name = m_name->text().trimmed();
    if (name.isEmpty()) {
        FehlerZeigen(m_fehler, tr("Bitte geben Sie einen Namen für den Plan ein."));
        m_name->setFocus();
        return;
    }
    bool gespeichert = false;
    // The upload runs synchronously under a wait cursor, which is restored before any error is
    // shown; a missing Hochlader counts as a failed upload.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    gespeichert = m_hochlader && m_hochlader(PlanadresseVon(*verbindung, name), &fehler);
    QApplication::restoreOverrideCursor();
    if (!gespeichert) {
        // A general message stands in when the Hochlader gave no reason.
        FehlerZeigen(m_fehler, fehler.isEmpty() ? tr("Der Plan konnte nicht gespeichert werden.") : fehler);
        return;
    }
    // The connection is remembered only after a successful upload, so a failing one is never
    // stored.
    VerbindungMerken(m_einstellungen, *verbindung);
    QDialog::accept();
}
