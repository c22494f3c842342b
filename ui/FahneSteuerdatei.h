#pragma once
// The page of a loaded flag control file in "Fahnen bearbeiten": colour,
// symbol and text fields chosen from the file's lists. The fields make the
// flag's memo and, through the file's pattern, its text.

#include "ui/Fahnenseite.h"

#include <QVector>

class QComboBox;

class FahneSteuerdatei : public Fahnenseite
{
    Q_OBJECT
public:
    explicit FahneSteuerdatei(Fahnendialog& d);

    // Writes the fields into the flag's memo.
    void Uebernehmen();
    // The symbol preview after the flag changed.
    void Vorschau();

signals:
    // The user chose the colour of the file's list.
    void FarbeGewaehlt(const QString& farbe);
    // The memo was written; text is the flag's text by the file's pattern.
    void Uebernommen(const QString& text);

private:
    QString Wert(int feld) const;

    QComboBox* cboBeFarbe = nullptr;
    QComboBox* cboBeSymbol = nullptr;
    QLabel* picBeSymbol = nullptr;
    QVector<QWidget*> txtBeText; // QComboBox where the file lists values, else QLineEdit
};
