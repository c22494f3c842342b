/*
 * Builds the about dialog and binds the commands that show it or open the web and mail addresses.
 * The constructor lays out a title, the version, a description, a legal line, two links and an OK
 * button. A click on a link leaves the dialog only as the VerweisGewaehlt signal, and InfoAnbinden
 * connects that signal to the main window's opener. StartbildZeigen uses the same dialog as a
 * start screen that accepts itself after a delay.
 */
#include "ui/frmInfo.h"
#include "ui/Reglername.h"

#include "core/Einstellungen.h"
#include "ui/Adressen.h"
#include "ui/Hauptfenster.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

QString Homepage()
{
    return QStringLiteral("https://www.mapora.de");
}

QString Supportadresse()
{
    return QStringLiteral("support@mapora.de");
}

namespace {

// A link in dark blue that turns blue while pressed.
QLabel* Verweis(const QString& text, const QString& ziel, QWidget* eltern)
{
    // Both target and text are HTML-escaped, so characters such as & or quotes cannot break the
    // anchor markup.
    auto* l = new QLabel(
        QStringLiteral("<a href=\"%1\" style=\"color:#00008B\">%2</a>").arg(ziel.toHtmlEscaped(), text.toHtmlEscaped()),
        eltern);
    l->setTextFormat(Qt::RichText);
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    // The label never opens links itself; a click only emits linkActivated, which the constructor
    // forwards as VerweisGewaehlt.
    l->setOpenExternalLinks(false);
    // The palette gives both link roles the same colour, so a visited link keeps the dark blue.
    QPalette p = l->palette();
    p.setColor(QPalette::Link, QColor(0x00, 0x00, 0x8B));
    p.setColor(QPalette::LinkVisited, QColor(0x00, 0x00, 0x8B));
    l->setPalette(p);
    return l;
}

} // namespace

frmInfo::frmInfo(QWidget* eltern)
    : QDialog(eltern)
{
    const QString titel = QStringLiteral("Mapora");
    setWindowTitle(tr("Info über ") + Einstellungen::Anwendungstitel());
    const QStringList version = QStringLiteral(MAPORA_VERSION).split(QLatin1Char('.'));

    auto* lblTitel = new QLabel(titel, this);
    QFont gross = lblTitel->font();
    gross.setPointSizeF(gross.pointSizeF() * 2);
    gross.setBold(true);
    lblTitel->setFont(gross);
    // Only the first separator becomes a dot, so a version 2.1.3 shows as "Version 2.13"; parts
    // that are absent come back empty from value().
    lblVersion = Benannt(
        new QLabel(tr("Version ") + version.value(0) + QLatin1Char('.') + version.value(1) + version.value(2), this),
        "lblVersion");
    auto* lblBeschreibung = new QLabel(
        tr("Vertriebsplanung auf Postleitzahlenkarten von Deutschland, Österreich und der Schweiz: Daten je "
           "Postleitzahl, Vertriebsgebiete, Fahnen mit Umkreisen, Druck und Export."),
        this);
    lblBeschreibung->setWordWrap(true);
    auto* lblRecht = new QLabel(tr("© 2026 Die Mapora-Entwickler. Kartendaten: siehe \"Quellen und Lizenzen.txt\" "
                                   "im Programmordner."),
                                this);
    lblRecht->setWordWrap(true);
    lblMail = Verweis(Supportadresse(), QStringLiteral("mailto:") + Supportadresse(), this);
    lblWeb = Benannt(Verweis(Homepage(), Homepage(), this), "lblWeb");
    connect(lblMail, &QLabel::linkActivated, this, &frmInfo::VerweisGewaehlt);
    connect(lblWeb, &QLabel::linkActivated, this, &frmInfo::VerweisGewaehlt);

    auto* knoepfe = new QDialogButtonBox(this);
    knoepfe->addButton(tr("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* l = new QVBoxLayout(this);
    l->addWidget(lblTitel);
    l->addWidget(lblVersion);
    l->addSpacing(8);
    l->addWidget(lblBeschreibung);
    l->addWidget(lblRecht);
    l->addSpacing(8);
    l->addWidget(lblMail);
    l->addWidget(lblWeb);
    l->addWidget(knoepfe);
    setMinimumWidth(420);
}

void frmInfo::SchliessenNach(int ms)
{
    // The dialog is the timer's context, so the timer is dropped if the dialog is destroyed first.
    QTimer::singleShot(ms, this, &QDialog::accept);
}

void InfoAnbinden(Hauptfenster& f)
{
    // Shared by all three commands; an invalid address is ignored instead of passed on. It holds f
    // by reference, so the window must outlive the bound commands.
    auto oeffnen = [&f](const QUrl& url) {
        if (url.isValid())
            f.AdresseOeffnen(url);
    };
    f.BefehlAnbinden(
        QStringLiteral("Info"),
        [&f, oeffnen] {
            // A modal dialog on the stack: exec() blocks until OK, and the connection ends with
            // the dialog.
            frmInfo d(f.Widget());
            QObject::connect(&d, &frmInfo::VerweisGewaehlt, &d, [oeffnen](const QString& z) { oeffnen(QUrl(z)); });
            d.exec();
        },
        &Hauptfenster::Befehlslage::MitDokument);
    // Homepage and mail are enabled only while the state's NurAnzeige is false.
    f.BefehlAnbinden(
        QStringLiteral("Homepage"), [oeffnen] { oeffnen(WebAdresse(Homepage())); },
        [](const Hauptfenster::Befehlslage& l) { return !l.NurAnzeige; });
    f.BefehlAnbinden(
        QStringLiteral("MailSchreiben"), [oeffnen] { oeffnen(MailAdresse(Supportadresse())); },
        [](const Hauptfenster::Befehlslage& l) { return !l.NurAnzeige; });
}

void StartbildZeigen(Hauptfenster& f)
{
    // Created on the heap and shown with show() instead of exec(), so the start goes on;
    // WA_DeleteOnClose lets it free itself once closed.
    auto* d = new frmInfo(f.Widget());
    d->setAttribute(Qt::WA_DeleteOnClose);
    d->setWindowModality(Qt::ApplicationModal);
    d->show();
    d->SchliessenNach(2000);
}
