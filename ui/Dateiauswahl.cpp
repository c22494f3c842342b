#include "ui/Dateiauswahl.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QRegularExpression>

namespace {

// Completes the typed name at the moment the user accepts, before the
// dialog checks whether the file exists.
class Speicherdialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        if (acceptMode() == QFileDialog::AcceptSave)
            setDefaultSuffix(FilterEndung(selectedNameFilter()));
        QFileDialog::accept();
    }
};

}

QString Dateifilter(const QString& filter)
{
    const QStringList teile = filter.split(u'|');
    QStringList ergebnis;
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
        QString muster = teile[i + 1];
        muster.replace(u';', u' ');
        ergebnis << QStringLiteral("%1 (%2)").arg(teile[i].section(u'(', 0, 0).trimmed(), muster);
    }
    return ergebnis.join(QLatin1String(";;"));
}

QString FilterEndung(const QString& filter)
{
    // The first pattern of the filter: the text in its last parentheses, or
    // the whole filter when it has none.
    const qsizetype auf = filter.lastIndexOf(u'(');
    const qsizetype zu = filter.lastIndexOf(u')');
    const QString muster = (auf >= 0 && zu > auf) ? filter.mid(auf + 1, zu - auf - 1) : filter;
    static const QRegularExpression erstesMuster(QStringLiteral("^\\s*\\*\\.([A-Za-z0-9_]+)(\\s|$)"));
    const QRegularExpressionMatch treffer = erstesMuster.match(muster);
    return treffer.hasMatch() ? treffer.captured(1) : QString();
}

QSize DateidialogGroesse(const QWidget* eltern)
{
    QSize groesse(960, 600);
    const QScreen* schirm = eltern ? eltern->screen() : QGuiApplication::primaryScreen();
    if (schirm)
        groesse = groesse.boundedTo(schirm->availableGeometry().size() * 9 / 10);
    return groesse;
}

QString DateiAuswaehlen(QWidget* eltern, const QString& titel, const QString& ordner, const QString& filter,
                        bool speichern)
{
    return DateiAuswaehlenQt(eltern, titel, ordner, Dateifilter(filter), speichern);
}

QString DateiAuswaehlenQt(QWidget* eltern, const QString& titel, const QString& ordner, const QString& filter,
                          bool speichern)
{
    Speicherdialog dialog(eltern, titel, ordner);
    dialog.setNameFilters(filter.split(QLatin1String(";;")));
    dialog.setViewMode(QFileDialog::Detail);
    dialog.resize(DateidialogGroesse(eltern));
    if (speichern) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // Dialogs of the desktop take the extension from here.
        dialog.setDefaultSuffix(FilterEndung(dialog.selectedNameFilter()));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog](const QString& f) { dialog.setDefaultSuffix(FilterEndung(f)); });
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList dateien = dialog.selectedFiles();
    return dateien.isEmpty() ? QString() : dateien.first();
}
