#include "ui/Dateiauswahl.h"
#include "core/Sprache.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLocale>
#include <QRegularExpression>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QTreeView>

namespace {

// The file list as a German reads it: sizes with a decimal comma, dates as
// "13.12.2026 16:38" (the file system model writes them in the system's
// locale, which is often the C locale). Order and filters stay the model's own.
class DeutscheDateiliste : public QSortFilterProxyModel
{
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    QVariant data(const QModelIndex& index, int rolle) const override
    {
        const auto* dateien = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (rolle != Qt::DisplayRole || !dateien || (index.column() != 1 && index.column() != 3))
            return QSortFilterProxyModel::data(index, rolle);
        const QModelIndex quelle = mapToSource(index);
        const QFileInfo info = dateien->fileInfo(quelle);
        if (index.column() == 1)
            return info.isDir() ? QString() : DeutscheDateigroesse(info.size());
        const QDateTime zeit = dateien->lastModified(quelle);
        return zeit.isValid() ? Zeitpunkttext(zeit) : QString();
    }

    // The file system model sorts itself (folders first); the list follows it.
    void sort(int spalte, Qt::SortOrder richtung) override
    {
        if (sourceModel())
            sourceModel()->sort(spalte, richtung);
    }
};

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

protected:
    void showEvent(QShowEvent* e) override
    {
        QFileDialog::showEvent(e);
        SpaltenEinrichten();
    }

private:
    // Size, type and date as wide as their longest text, the name takes the
    // rest: no column cuts its text.
    void SpaltenEinrichten()
    {
        auto* liste = findChild<QTreeView*>(QStringLiteral("treeView"));
        if (!liste)
            return;
        QHeaderView* kopf = liste->header();
        kopf->setStretchLastSection(false);
        kopf->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int i = 1; i < kopf->count(); ++i)
            kopf->setSectionResizeMode(i, QHeaderView::ResizeToContents);
    }
};

}

QString DeutscheDateigroesse(qint64 bytes)
{
    return Gebietsschema().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

QString FilterAusQt(const QString& filter)
{
    QStringList teile;
    for (const QString& eintrag : filter.split(QLatin1String(";;"), Qt::SkipEmptyParts)) {
        const qsizetype auf = eintrag.lastIndexOf(u'(');
        const qsizetype zu = eintrag.lastIndexOf(u')');
        const QString muster = auf >= 0 && zu > auf ? eintrag.mid(auf + 1, zu - auf - 1).simplified()
                                                    : eintrag.trimmed();
        teile << eintrag.trimmed() << QString(muster).replace(u' ', u';');
    }
    return teile.join(u'|');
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
    // Qt's own dialog, so that the file list can be shown in German.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new DeutscheDateiliste(&dialog));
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
