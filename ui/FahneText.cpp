/*
 * Builds the text and symbol page of the flag dialog and connects each widget directly to the flag
 * or to the active map view. Text, colour, symbol, alignment and URL edits go through Aendern into
 * the flag. The display group changes the active view's settings through AnzeigeAendern, as one
 * labelled change each. Fuellen sets the widgets from the flag and the view, and Uebernehmen
 * refreshes them after a control file rewrote the flag. Most handlers check m_d.Laden so that
 * filling writes nothing back. Text edits redraw the map only when the text box loses focus; the
 * other edits redraw at once.
 */
#include "ui/FahneText.h"

#include "application/clsApp.h"
#include "core/clsOptions.h"
#include "data/Farben.h"
#include "document/clsDokument.h"
#include "document/clsView.h"
#include "flags/Symbole.h"
#include "ui/Reglername.h"
#include "ui/Hauptfenster.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The symbol of a row of the list as the flag keeps it: the first row,
// shown as "(kein Symbol)" in the program's language, is the flag's own word.
QString FahnenSymbolDerZeile(const QListWidget* liste, int zeile)
{
    // Row 0 and any row without an item map to clsFahnen::kKeinSymbol, so the translated "(kein
    // Symbol)" label is never stored in the flag.
    if (zeile <= 0 || !liste->item(zeile))
        return QString::fromLatin1(clsFahnen::kKeinSymbol);
    return liste->item(zeile)->text();
}

} // namespace

FahneText::FahneText(Fahnendialog& d)
    : Fahnenseite(d, "tabText")
{
    auto* text = new QGridLayout(this);
    fraText = Benannt(new QGroupBox(tr("Text"), this), "fraText");
    auto* fraTextL = new QVBoxLayout(fraText);
    txtText = Benannt(new QPlainTextEdit(fraText), "txtText");
    txtText->setTabChangesFocus(true);
    txtText->setMinimumSize(260, 80);
    fraTextL->addWidget(txtText);
    text->addWidget(fraText, 0, 0);

    auto* fraFarbe = new QGroupBox(tr("Fahne einfärben"), this);
    auto* farbeL = new QHBoxLayout(fraFarbe);
    txtFarbe = Benannt(new QLineEdit(fraFarbe), "txtFarbe");
    FarbfeldEinrichten(txtFarbe);
    cmdFarbe = Benannt(new QPushButton(tr("Palette..."), fraFarbe), "cmdFarbe");
    farbeL->addWidget(txtFarbe);
    farbeL->addWidget(cmdFarbe);
    farbeL->addStretch();
    text->addWidget(fraFarbe, 1, 0);

    fraSymbol = Benannt(new QGroupBox(tr("Anderes Symbol (Bilddatei)"), this), "fraSymbol");
    auto* symbolL = new QHBoxLayout(fraSymbol);
    lstSymbol = Benannt(new QListWidget(fraSymbol), "lstSymbol");
    lstSymbol->addItem(tr("(kein Symbol)"));
    // Row 0 is the no-symbol entry, so symbol names start at row 1. SymbolZeile and
    // FahnenSymbolDerZeile both depend on this offset.
    lstSymbol->addItems(SymbolNamen(m_d.Fenster.Anw.Options().Symbolverzeichnis()));
    lstSymbol->setMinimumWidth(160);
    picSymbol = Benannt(new QLabel(fraSymbol), "picSymbol");
    picSymbol->setFixedSize(64, 64);
    picSymbol->setAlignment(Qt::AlignCenter);
    picSymbol->setFrameShape(QFrame::StyledPanel);
    symbolL->addWidget(lstSymbol);
    symbolL->addWidget(picSymbol, 0, Qt::AlignTop);
    text->addWidget(fraSymbol, 0, 1, 2, 1);

    auto* fraAusrichtung = new QGroupBox(tr("Text ausrichten"), this);
    auto* ausL = new QHBoxLayout(fraAusrichtung);
    m_ausrichtungen = new QButtonGroup(this);
    // Button ids 0, 1 and 2 are left, centred and right, and these ids are the values stored in
    // the flag's Ausrichtung.
    const QString ausTexte[3] = {tr("links"), tr("zentriert"), tr("rechts")};
    for (int i = 0; i < 3; ++i) {
        auto* opt = Benannt(new QRadioButton(ausTexte[i], fraAusrichtung), "optAusrichtung", i);
        m_ausrichtungen->addButton(opt, i);
        ausL->addWidget(opt);
    }
    text->addWidget(fraAusrichtung, 2, 0);

    fraURL = Benannt(new QGroupBox(tr("URL (für Verlinkung ins Internet)"), this), "fraURL");
    auto* urlL = new QHBoxLayout(fraURL);
    txtURL = Benannt(new QLineEdit(fraURL), "txtURL");
    urlL->addWidget(txtURL);
    text->addWidget(fraURL, 2, 1);

    fraAnzeige = Benannt(new QGroupBox(tr("Anzeigeoptionen (Karte)"), this), "fraAnzeige");
    auto* anzL = new QHBoxLayout(fraAnzeige);
    chkFahnenAnzeigen = Benannt(new QCheckBox(tr("Fahnen anzeigen"), fraAnzeige), "chkFahnenAnzeigen");
    anzL->addWidget(chkFahnenAnzeigen);
    anzL->addWidget(new QLabel(tr("(max."), fraAnzeige));
    txtZeilen = Benannt(new QSpinBox(fraAnzeige), "txtZeilen");
    txtZeilen->setRange(0, 9);
    anzL->addWidget(txtZeilen);
    anzL->addWidget(new QLabel(tr("Textzeilen)"), fraAnzeige));
    chkTextfeld = Benannt(new QCheckBox(tr("mit farbigem Textfeld"), fraAnzeige), "chkTextfeld");
    anzL->addWidget(chkTextfeld);
    cmdSchrift = Benannt(new QPushButton(tr("Schrift..."), fraAnzeige), "cmdSchrift");
    anzL->addWidget(cmdSchrift);
    anzL->addStretch();
    text->addWidget(fraAnzeige, 3, 0, 1, 2);

    Verbinden();
    AnzeigeVerbinden();
}

// Copies the active view's display settings, lets the caller change the copy and hands it to the
// document under the label was. Without an active view nothing happens.
void FahneText::AnzeigeAendern(const std::function<void(clsKarte::Anzeige&)>& aendern, const QString& was)
{
    const clsKarte* k = m_d.Fenster.Anw.ActiveKarte();
    if (!k)
        return;
    clsKarte::Anzeige a = k->Anzeigeeinstellungen();
    aendern(a);
    m_d.Dok.AnzeigeeinstellungenSetzen(*k, a, was);
}

// The flag changes at once, shown on the map.
void FahneText::Verbinden()
{
    // Each keystroke stores the text with CR LF line ends but only marks it as changed. The redraw
    // waits until focus leaves the box, as handled in eventFilter.
    connect(txtText, &QPlainTextEdit::textChanged, this, [this] {
        if (m_d.Laden)
            return;
        const QString text = MitCRLF(txtText->toPlainText());
        Aendern([&text](clsFahnen::Angaben& a) { a.Bezeichnung = text; });
        m_d.TextGeaendert = true;
    });
    txtText->installEventFilter(this);
    // Text that GueltigeFarbe rejects, such as a half-typed value, is not stored and emits
    // nothing.
    connect(txtFarbe, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (m_d.Laden || !GueltigeFarbe(t))
            return;
        Aendern([&t](clsFahnen::Angaben& a) { a.Farbe = TextZuFarbe(t); });
        emit FarbeGeaendert(t);
        // The preview is redrawn with the symbol of the selected row, or with an empty name when
        // no row is selected.
        SymbolVorschau(picSymbol,
                       Symbolname(lstSymbol->currentItem() ? FahnenSymbolDerZeile(lstSymbol, lstSymbol->currentRow())
                                                           : QString()));
        Neuzeichnen();
    });
    connect(cmdFarbe, &QPushButton::clicked, this, [this] {
        Tipp("Farben verwenden");
        FarbeWaehlen(txtFarbe);
    });
    // The preview follows the row even while loading; only storing the symbol and redrawing are
    // skipped then.
    connect(lstSymbol, &QListWidget::currentRowChanged, this, [this](int) {
        const QString name = Symbolname(
            lstSymbol->currentItem() ? FahnenSymbolDerZeile(lstSymbol, lstSymbol->currentRow()) : QString());
        SymbolVorschau(picSymbol, name);
        if (m_d.Laden)
            return;
        Aendern([&name](clsFahnen::Angaben& a) { a.SYMBOL = name; });
        Neuzeichnen();
    });
    // idClicked fires only on clicks, not on setChecked, so checking a button in Fuellen stores
    // nothing.
    connect(m_ausrichtungen, &QButtonGroup::idClicked, this, [this](int id) {
        Aendern([id](clsFahnen::Angaben& a) { a.Ausrichtung = static_cast<int16_t>(id); });
        SymbolVorschau(picSymbol, F().SYMBOL);
        Neuzeichnen();
    });
    connect(txtURL, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!m_d.Laden)
            Aendern([&t](clsFahnen::Angaben& a) { a.URL = t; });
    });
}

// The flag display of the active map view changes at once, one edit each.
void FahneText::AnzeigeVerbinden()
{
    // anzeige turns a setter for one display field into a slot. The slot ignores changes while
    // loading or when there is no active view; otherwise it applies the value as one change
    // labelled "Fahnen anzeigen" and redraws. wert is the bool or int the signal delivers.
    auto anzeige = [this](auto setzen) {
        return [this, setzen](auto wert) {
            if (m_d.Laden || !m_d.Fenster.Anw.ActiveKarte())
                return;
            AnzeigeAendern([&setzen, wert](clsKarte::Anzeige& a) { setzen(a, wert); }, tr("Fahnen anzeigen"));
            Neuzeichnen();
        };
    };
    connect(chkFahnenAnzeigen, &QCheckBox::toggled, this,
            anzeige([](clsKarte::Anzeige& a, bool an) { a.FahnenAnzeigen = an; }));
    connect(chkTextfeld, &QCheckBox::toggled, this,
            anzeige([](clsKarte::Anzeige& a, bool an) { a.FahneTextFeld = an; }));
    connect(txtZeilen, &QSpinBox::valueChanged, this,
            anzeige([](clsKarte::Anzeige& a, int n) { a.FahneZeilen = static_cast<int16_t>(n); }));
    connect(cmdSchrift, &QPushButton::clicked, this, [this] {
        const clsKarte* k = m_d.Fenster.Anw.ActiveKarte();
        if (!k)
            return;
        // The dialog starts from the view's flag font. A stored size below 1 point is raised to 1,
        // because QFont needs a positive point size.
        QFont alt(k->FahnenFont().Name);
        alt.setPointSizeF(std::max(k->FahnenFont().Size, 1.0));
        alt.setBold(k->FahnenFont().Bold);
        alt.setItalic(k->FahnenFont().Italic);
        alt.setStrikeOut(k->FahnenFont().StrikeThru);
        alt.setUnderline(k->FahnenFont().Underline);
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, alt, window(), tr("Schrift"));
        if (!ok)
            return;
        // The font dialog gives no colour, so FahnenFont.Color keeps its value.
        AnzeigeAendern(
            [&f](clsKarte::Anzeige& a) {
                a.FahnenFont.Name = f.family();
                a.FahnenFont.Size = f.pointSizeF();
                a.FahnenFont.Bold = f.bold();
                a.FahnenFont.Italic = f.italic();
                a.FahnenFont.StrikeThru = f.strikeOut();
                a.FahnenFont.Underline = f.underline();
            },
            tr("Schrift"));
        // After the change the colour is read back from the view, and the text box shows its text
        // in that colour, as Fuellen does.
        txtText->setStyleSheet(QStringLiteral("color: #%1").arg(FarbeZuText(k->FahnenFont().Color)));
        Neuzeichnen();
    });
}

// Scans from row 1, so the no-symbol row is never a match. With ersteTreffer the first matching
// row wins; otherwise the last one does. 0 means no row matched.
int FahneText::SymbolZeile(bool ersteTreffer) const
{
    int zeile = 0;
    for (int i = 1; i < lstSymbol->count(); ++i) {
        if (SymbolnameGleich(lstSymbol->item(i)->text(), F().SYMBOL)) {
            zeile = i;
            if (ersteTreffer)
                break;
        }
    }
    return zeile;
}

void FahneText::Fuellen()
{
    const Fahne& f = F();
    const clsKarte* karte = m_d.Fenster.Anw.ActiveKarte();
    if (karte) {
        chkFahnenAnzeigen->setChecked(karte->FahnenAnzeigen());
        chkTextfeld->setChecked(karte->FahneTextFeld());
        txtZeilen->setValue(karte->FahneZeilen());
        txtText->setStyleSheet(QStringLiteral("color: #%1").arg(FarbeZuText(karte->FahnenFont().Color)));
        // A page map that takes its layout from the normal view has no settings of its own.
        fraAnzeige->setEnabled(!(m_d.Dok.View().Typ() == clsView::kSeitenlayout && karte->AutoEinstellungen()));
    } else {
        fraAnzeige->setEnabled(false);
    }

    txtText->setPlainText(OhneCR(f.Bezeichnung));
    txtURL->setText(f.URL);
    txtFarbe->setText(FarbeZuText(f.Farbe));
    // Stored alignments outside 0 to 2 select the nearest button: 5 checks "rechts" and -1 checks
    // "links".
    m_ausrichtungen->button(std::clamp<int>(f.Ausrichtung, 0, 2))->setChecked(true);
    const int zeile = SymbolZeile(true);
    lstSymbol->setCurrentRow(zeile);
    SymbolVorschau(picSymbol, Symbolname(FahnenSymbolDerZeile(lstSymbol, zeile)));
}

void FahneText::FarbeSetzen(const QString& farbe)
{
    txtFarbe->setText(farbe);
}

void FahneText::Uebernehmen(const QString& text)
{
    const Fahne& f = F();
    // The control file's text is shown only when the flag has no text of its own.
    txtText->setPlainText(OhneCR(f.Bezeichnung.isEmpty() ? text : f.Bezeichnung));
    txtFarbe->setText(FarbeZuText(f.Farbe));
    // Unlike Fuellen, the last matching row is selected here.
    lstSymbol->setCurrentRow(SymbolZeile(false));
}

void FahneText::Vorschau()
{
    SymbolVorschau(picSymbol, F().SYMBOL);
}

void FahneText::Steuerdatei()
{
    // Only the text, symbol and URL groups are disabled; colour, alignment and display stay
    // editable.
    fraText->setEnabled(false);
    fraSymbol->setEnabled(false);
    fraURL->setEnabled(false);
}

QString FahneText::Symbol() const
{
    // With no selected row, the flag's no-symbol word is returned.
    return lstSymbol->currentItem() ? FahnenSymbolDerZeile(lstSymbol, lstSymbol->currentRow())
                                    : QString::fromLatin1(clsFahnen::kKeinSymbol);
}

bool FahneText::eventFilter(QObject* objekt, QEvent* e)
{
    // After an edit, leaving the text box redraws the map once and clears the mark. The event is
    // still passed on to the base filter.
    if (e->type() == QEvent::FocusOut && objekt == txtText && m_d.TextGeaendert) {
        m_d.TextGeaendert = false;
        Neuzeichnen();
    }
    return Fahnenseite::eventFilter(objekt, e);
}
