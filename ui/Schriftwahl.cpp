/*
 * Carries a document font through the system font dialog: its fields go into a QFont, and the
 * dialog's result is written back over a copy, so fields the dialog does not touch stay as before.
 */
#include "ui/Schriftwahl.h"

#include "render/QtZeichenflaeche.h"

#include <QFontDialog>
#include <QObject>

std::optional<clsFont> SchriftWaehlen(const clsFont& vorher, QWidget* eltern)
{
    Schriftangabe s;
    s.Name = vorher.Name;
    s.Groesse = vorher.Size;
    s.Fett = vorher.Bold;
    s.Kursiv = vorher.Italic;
    QFont start = SchriftAusAngabe(s);
    start.setStrikeOut(vorher.StrikeThru);
    start.setUnderline(vorher.Underline);
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, start, eltern, QObject::tr("Schrift"));
    if (!ok)
        return std::nullopt;
    clsFont neu = vorher;
    neu.Name = f.family();
    // A font sized in pixels reports a point size of -1; the old size is kept then.
    if (f.pointSizeF() > 0)
        neu.Size = f.pointSizeF();
    neu.Bold = f.bold();
    neu.Italic = f.italic();
    neu.StrikeThru = f.strikeOut();
    neu.Underline = f.underline();
    return neu;
}
