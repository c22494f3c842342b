/*
 * Builds the page for a flag driven by a control file: a colour list, a symbol list and up to
 * seven text fields, whose names, choices and text pattern come from the document's clsFahnen.
 * Initial values come from the flag's memo lines "Name: Wert". For a new flag, the PLZ and Ort
 * fields instead take the flag's postal code and the name of its map area. Every field change runs
 * Uebernehmen, which rebuilds the whole memo from all fields, stores it in the edit session and
 * emits the flag text built from the pattern.
 */
#include "ui/FahneSteuerdatei.h"
#include "flags/Fahnenbearbeitung.h"

#include "application/clsApp.h"
#include "core/Zahlen.h"
#include "document/clsDokument.h"
#include "map/Grundkarte.h"
#include "ui/Reglername.h"
#include "ui/Hauptfenster.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>

namespace {

// Upper limit on the text fields shown, even when the file defines more.
constexpr int kSteuerfelder = 7;

} // namespace

FahneSteuerdatei::FahneSteuerdatei(Fahnendialog& d)
    : Fahnenseite(d, "tabSteuerdatei")
{
    const clsFahnen& fahnen = m_d.Dok.Fahnen();
    const Fahne& f = F();
    auto* gitter = new QGridLayout(this);
    auto* lblBeFarbe = Benannt(new QLabel(fahnen.BeFarben() + tr(" (Farbe)"), this), "lblBeFarbe");
    cboBeFarbe = Benannt(new QComboBox(this), "cboBeFarbe");
    // Entries are numbered from 1, so combo index i stands for entry number i+1. The first
    // argument of BEFarbe or BESymbol selects what is returned for an entry: 1 gives the list text
    // here, and 2 gives the value passed on later.
    for (int j = 1; j <= fahnen.BEFarbeCount(); ++j)
        cboBeFarbe->addItem(fahnen.BEFarbe(1, QString::number(j)));
    auto* lblBeSymbol = Benannt(new QLabel(fahnen.BeSymbole() + tr(" (Symbol)"), this), "lblBeSymbol");
    cboBeSymbol = Benannt(new QComboBox(this), "cboBeSymbol");
    for (int j = 1; j <= fahnen.BESymbolCount(); ++j)
        cboBeSymbol->addItem(fahnen.BESymbol(1, QString::number(j)));
    picBeSymbol = Benannt(new QLabel(this), "picBeSymbol");
    picBeSymbol->setFixedSize(48, 48);
    picBeSymbol->setAlignment(Qt::AlignCenter);
    gitter->addWidget(lblBeFarbe, 0, 0);
    gitter->addWidget(cboBeFarbe, 0, 1);
    gitter->addWidget(lblBeSymbol, 1, 0);
    gitter->addWidget(cboBeSymbol, 1, 1);
    gitter->addWidget(picBeSymbol, 0, 2, 2, 1);

    // Values of the memo lines "Name: Wert".
    QHash<QString, QString> werte;
    // Only lines with a colon after at least one character count. "PLZ: 12345" maps "PLZ" to
    // "12345", while ":x" and lines without a colon are skipped. If a name appears twice, the
    // later line wins.
    for (const QString& zeile : OhneCR(f.MEMO).split(u'\n')) {
        const qsizetype doppelpunkt = zeile.indexOf(u':');
        if (doppelpunkt > 0)
            werte.insert(zeile.left(doppelpunkt).trimmed(), zeile.mid(doppelpunkt + 1).trimmed());
    }
    const Flaeche* flaeche = nullptr;
    const clsGrundkarte& karte = m_d.Fenster.Anw.Grundkarte();
    // Areas are numbered from 1 to AnzahlFlaechen. The first area on the flag's map with the
    // flag's postal code supplies the place name. If no area matches, flaeche stays null and Ort
    // keeps its memo value.
    for (int i = 1; i <= karte.AnzahlFlaechen(); ++i) {
        const Flaeche& a = karte.Flaechen[static_cast<size_t>(i)];
        if (a.Landindex == f.karteidx && a.PLZNummer() == f.PLZ) {
            flaeche = &a;
            break;
        }
    }

    // BeText(0, n) is the name of field n and BeText(100, n) its number of choices. A count above
    // 0 gives a combo box filled with BeText(1..count, n); otherwise the field is a free text
    // line.
    const int felder = std::min(fahnen.BeTextCount(), kSteuerfelder);
    for (int n = 1; n <= felder; ++n) {
        const QString name = fahnen.BeText(0, n);
        auto* beschriftung = new QLabel(name, this);
        const int anzahl = NumWertInt(fahnen.BeText(100, n));
        QString wert = werte.value(name);
        // The names PLZ and Ort are compared ignoring case, and they override the memo value only
        // for a new flag.
        if (m_d.Neu && name.compare(QLatin1String("PLZ"), Qt::CaseInsensitive) == 0)
            wert = QString::number(f.PLZ);
        else if (m_d.Neu && name.compare(QLatin1String("Ort"), Qt::CaseInsensitive) == 0 && flaeche)
            wert = flaeche->Name.trimmed();
        QWidget* feld = nullptr;
        if (anzahl > 0) {
            auto* cbo = new QComboBox(this);
            for (int k = 1; k <= anzahl; ++k)
                cbo->addItem(fahnen.BeText(k, n));
            const int index = cbo->findText(wert);
            // A value that is not among the choices falls back to the first choice, so a combo
            // field never stays without a selection.
            cbo->setCurrentIndex(index >= 0 ? index : 0);
            connect(cbo, &QComboBox::currentIndexChanged, this, [this] { Uebernehmen(); });
            feld = cbo;
        } else {
            auto* txt = new QLineEdit(wert, this);
            connect(txt, &QLineEdit::textChanged, this, [this] { Uebernehmen(); });
            feld = txt;
        }
        beschriftung->setBuddy(feld);
        Benannt(beschriftung, "lblBeText", n - 1);
        // Fields are appended in order, so the position in txtBeText is always n-1. Wert and
        // Uebernehmen rely on position n-1 belonging to field name BeText(0, n).
        Benannt(feld, "txtBeText", static_cast<int>(txtBeText.size()));
        txtBeText.push_back(feld);
        gitter->addWidget(beschriftung, n + 1, 0);
        gitter->addWidget(feld, n + 1, 1, 1, 2);
    }
    // Rows 0 and 1 hold colour and symbol and the fields start at row 2, so the row after the last
    // field takes the spare height.
    gitter->setRowStretch(felder + 2, 1);
    gitter->setColumnStretch(1, 1);

    // Only an existing flag restores colour and symbol from its memo. A new flag keeps the first
    // entry of each list, which is also the fallback when a memo value is not listed.
    if (!m_d.Neu) {
        const int farbe = cboBeFarbe->findText(werte.value(fahnen.BeFarben()));
        cboBeFarbe->setCurrentIndex(farbe >= 0 ? farbe : 0);
        const int symbol = cboBeSymbol->findText(werte.value(fahnen.BeSymbole()));
        cboBeSymbol->setCurrentIndex(symbol >= 0 ? symbol : 0);
    }
    // These connections are made after the restore above, so setting the initial colour and symbol
    // emits nothing and writes no memo.
    connect(cboBeFarbe, &QComboBox::currentIndexChanged, this, [this] {
        // Index 0 emits BEFarbe(2, "1"), and index 2 emits BEFarbe(2, "3").
        emit FarbeGewaehlt(m_d.Dok.Fahnen().BEFarbe(2, QString::number(cboBeFarbe->currentIndex() + 1)));
        Uebernehmen();
    });
    connect(cboBeSymbol, &QComboBox::currentIndexChanged, this, [this] { Uebernehmen(); });
    // The preview is set once here from the selected entry. Later updates come through Vorschau,
    // which reads the flag's SYMBOL.
    SymbolVorschau(picBeSymbol, m_d.Dok.Fahnen().BESymbol(2, QString::number(cboBeSymbol->currentIndex() + 1)));
}

// feld counts from 0. An index outside txtBeText gives a null widget from QVector::value, and so
// an empty text.
QString FahneSteuerdatei::Wert(int feld) const
{
    QWidget* w = txtBeText.value(feld);
    if (auto* cbo = qobject_cast<QComboBox*>(w))
        return cbo->currentText();
    if (auto* txt = qobject_cast<QLineEdit*>(w))
        return txt->text();
    return {};
}

void FahneSteuerdatei::Uebernehmen()
{
    // Skipped while loading, so that filling the page does not rewrite the memo.
    if (m_d.Laden)
        return;
    const clsFahnen& fahnen = m_d.Dok.Fahnen();
    const QString farbe = cboBeFarbe->currentText();
    const QString symbol = cboBeSymbol->currentText();
    // The memo always starts with the colour and symbol lines, followed by one line per field,
    // each ended by CR LF. With BeFarben() "Farbe" and BeSymbole() "Symbol", it begins "Farbe:
    // rot\r\nSymbol: Stern\r\n".
    QString memo = fahnen.BeFarben() + QStringLiteral(": ") + farbe + QStringLiteral("\r\n") + fahnen.BeSymbole()
                   + QStringLiteral(": ") + symbol + QStringLiteral("\r\n");
    // Each <br/> in the pattern, in any case, becomes CR LF. Then each placeholder <Name> is
    // replaced by its value, matched case-sensitively. The pattern "<Ort><br/><PLZ>" with values
    // Bonn and 53111 gives "Bonn\r\n53111".
    QString text =
        QString(fahnen.BeTextfelder()).replace(QLatin1String("<br/>"), QLatin1String("\r\n"), Qt::CaseInsensitive);
    text.replace(QLatin1Char('<') + fahnen.BeFarben() + QLatin1Char('>'), farbe);
    text.replace(QLatin1Char('<') + fahnen.BeSymbole() + QLatin1Char('>'), symbol);
    for (int n = 0; n < txtBeText.size(); ++n) {
        const QString name = fahnen.BeText(0, n + 1);
        const QString wert = Wert(n);
        memo += name + QStringLiteral(": ") + wert + QStringLiteral("\r\n");
        text.replace(QLatin1Char('<') + name + QLatin1Char('>'), wert);
    }
    m_d.Sitzung.MemoSetzen(memo);
    emit Uebernommen(text);
}

void FahneSteuerdatei::Vorschau()
{
    SymbolVorschau(picBeSymbol, F().SYMBOL);
}
