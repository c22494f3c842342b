/*
 * Builds a report dialog. The top row holds an icon and a selectable summary, the middle row a
 * checkable "Details..." button and a default "OK", and below them sits a read-only, fixed-width
 * details box that starts hidden. Toggling "Details..." shows or hides the box and resizes the
 * dialog to fit; "OK" accepts it.
 */
#include "ui/Berichtsfenster.h"
#include "ui/Reglername.h"

#include "core/Einstellungen.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

Berichtsfenster::Berichtsfenster(const QString& text, const QString& details, const QString& titel,
                                 MeldungSymbol symbol, QWidget* eltern)
    : QDialog(eltern)
{
    // An empty title falls back to the application title.
    setWindowTitle(titel.isEmpty() ? Einstellungen::Anwendungstitel() : titel);
    lblSymbol = new QLabel;
    // Information is the default picture. MeldungSymbol::Keins still leaves the label without any
    // pixmap.
    QStyle::StandardPixmap bild = QStyle::SP_MessageBoxInformation;
    if (symbol == MeldungSymbol::Warnung)
        bild = QStyle::SP_MessageBoxWarning;
    else if (symbol == MeldungSymbol::Fehler)
        bild = QStyle::SP_MessageBoxCritical;
    else if (symbol == MeldungSymbol::Frage)
        bild = QStyle::SP_MessageBoxQuestion;
    const int groesse = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    if (symbol != MeldungSymbol::Keins)
        lblSymbol->setPixmap(style()->standardIcon(bild, nullptr, this).pixmap(groesse, groesse));
    lblSymbol->setAlignment(Qt::AlignTop);

    QString anzeige = text;
    // "\r\n" becomes a single "\n", so every line break counts once.
    anzeige.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lblText = Benannt(new QLabel(anzeige), "lblText");
    // Plain text, so markup-like characters in a report show literally.
    lblText->setTextFormat(Qt::PlainText);
    lblText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblText->setWordWrap(true);
    lblText->setMinimumWidth(420);

    QString liste = details;
    liste.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    txtDetails = Benannt(new QPlainTextEdit(liste), "txtDetails");
    txtDetails->setReadOnly(true);
    // Each detail line stays on one row; longer lines scroll sideways.
    txtDetails->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtDetails->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    txtDetails->setMinimumHeight(220);
    txtDetails->setVisible(false);

    cmdDetails = Benannt(new QPushButton(tr("Details...")), "cmdDetails");
    cmdDetails->setCheckable(true);
    // Without details the button stays disabled, so the box can never be unfolded.
    cmdDetails->setEnabled(!details.isEmpty());
    cmdOK = new QPushButton(tr("OK"));
    cmdOK->setDefault(true);

    auto* oben = new QHBoxLayout;
    oben->addWidget(lblSymbol);
    oben->addWidget(lblText, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(cmdDetails);
    knoepfe->addStretch();
    knoepfe->addWidget(cmdOK);
    auto* gesamt = new QVBoxLayout(this);
    gesamt->addLayout(oben);
    gesamt->addLayout(knoepfe);
    // Added after the buttons with stretch 1, the box unfolds below them and takes the extra
    // height.
    gesamt->addWidget(txtDetails, 1);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdDetails, &QPushButton::toggled, this, [this](bool an) {
        txtDetails->setVisible(an);
        // Resizes the dialog to fit, growing when the box appears and shrinking when it hides.
        adjustSize();
    });
}
