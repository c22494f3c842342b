#pragma once
// The window's form of a report (Meldungen::Bericht): the summary with an
// icon, "OK", and "Details..." that unfolds the full list below it.

#include "core/Meldungen.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class Berichtsfenster : public QDialog
{
    Q_OBJECT
public:
    Berichtsfenster(const QString& text, const QString& details, const QString& titel, MeldungSymbol symbol,
                    QWidget* eltern = nullptr);


private:
    // Tests find the controls by their names (ui/Reglername.h).
    QLabel* lblSymbol = nullptr;
    QLabel* lblText = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdDetails = nullptr;
    QPlainTextEdit* txtDetails = nullptr;
};
