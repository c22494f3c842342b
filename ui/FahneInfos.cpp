/*
 * Shows the flag's memo in a plain text editor and writes each edit back into the edit session.
 * The editor uses LF line ends and the stored memo uses CR LF, so the text is converted in both
 * directions.
 */
#include "ui/FahneInfos.h"

#include "document/clsDokument.h"
#include "flags/Fahnenbearbeitung.h"
#include "ui/Reglername.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

FahneInfos::FahneInfos(Fahnendialog& d)
    : Fahnenseite(d, "tabInfos")
{
    auto* infos = new QVBoxLayout(this);
    txtMemo = Benannt(new QPlainTextEdit(this), "txtMemo");
    txtMemo->setTabChangesFocus(true);
    infos->addWidget(txtMemo);
    connect(txtMemo, &QPlainTextEdit::textChanged, this, [this] {
        // Changes fired while m_d.Laden is set, or after NurLesen, are not written back to the
        // session.
        if (m_d.Laden || txtMemo->isReadOnly())
            return;
        m_d.Sitzung.MemoSetzen(MitCRLF(txtMemo->toPlainText()));
    });
}

void FahneInfos::Fuellen()
{
    txtMemo->setPlainText(OhneCR(F().MEMO));
}

void FahneInfos::NurLesen()
{
    txtMemo->setReadOnly(true);
}
