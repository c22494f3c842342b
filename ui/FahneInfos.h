#pragma once
// "Weitere Infos" of "Fahnen bearbeiten": the memo of the flag.

#include "ui/Fahnenseite.h"

class QPlainTextEdit;

class FahneInfos : public Fahnenseite
{
    Q_OBJECT
public:
    explicit FahneInfos(Fahnendialog& d);

    // Shows the flag's memo.
    void Fuellen();
    // The memo can be read only (viewing, or a control file writes it).
    void NurLesen();

private:
    QPlainTextEdit* txtMemo = nullptr;
};
