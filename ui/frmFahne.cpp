#include "ui/frmFahne.h"

#include "core/Meldungen.h"
#include "core/Zahlen.h"
#include "application/clsApp.h"
#include "core/clsOptions.h"
#include "data/Farben.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "document/clsView.h"
#include "flags/Symbole.h"
#include "flags/Fahnenbearbeitung.h"
#include "flags/clsFahnen.h"
#include "map/Grundkarte.h"
#include "planning/Umkreise.h"
#include "render/Zeichenflaeche.h"
#include "territories/clsGebiete.h"
#include "ui/Reglername.h"
#include "ui/Hauptfenster.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QFontDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kSteuerfelder = 7;

QString MitCRLF(const QString& text)
{
    return QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\n', QLatin1String("\r\n"));
}

QString OhneCR(const QString& text)
{
    return QString(text).remove(u'\r');
}

bool GueltigeFarbe(const QString& text)
{
    static const QRegularExpression muster(QStringLiteral("^[0-9A-Fa-f]{6}$"));
    return muster.match(text).hasMatch();
}

// A colour as six hexadecimal digits RRGGBB whose background shows the
// colour; letters become capitals, focus selects the whole text.
void FarbfeldEinrichten(QLineEdit* feld, QObject* filter)
{
    feld->setMaxLength(6);
    feld->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9A-Fa-f]{0,6}")), feld));
    feld->setFixedWidth(feld->fontMetrics().horizontalAdvance(QStringLiteral("MMMMMMM")) + 8);
    feld->installEventFilter(filter);
    QObject::connect(feld, &QLineEdit::textEdited, feld, [feld](const QString& t) {
        if (t != t.toUpper()) {
            const int pos = feld->cursorPosition();
            feld->setText(t.toUpper());
            feld->setCursorPosition(pos);
        }
    });
    QObject::connect(feld, &QLineEdit::textChanged, feld, [feld](const QString& t) {
        if (!GueltigeFarbe(t))
            return;
        const QColor c = QColor::fromRgb(QRgbAusFarbe(TextZuFarbe(t)));
        QPalette p = feld->palette();
        p.setColor(QPalette::Base, c);
        p.setColor(QPalette::Text, c.lightness() < 128 ? Qt::white : Qt::black);
        feld->setPalette(p);
    });
}

// The colour dialog for a colour field; false when cancelled.
bool FarbeWaehlen(QWidget* eltern, QLineEdit* feld)
{
    const QColor c = QColorDialog::getColor(QColor::fromRgb(QRgbAusFarbe(TextZuFarbe(feld->text()))), eltern);
    if (!c.isValid())
        return false;
    feld->setText(FarbeZuText(FarbeAusQColor(c.rgb())));
    return true;
}

QString Symbolname(const QString& eintrag)
{
    return eintrag == QLatin1String(clsFahnen::kKeinSymbol) ? QString() : eintrag;
}

} // namespace

frmFahne::frmFahne(Hauptfenster& fenster, int fahne, bool neueFahne, bool nurAnzeige)
    : QDialog(fenster.Widget())
    , m_fenster(fenster)
    , m_dok(*fenster.Anw.ActiveDokument())
    , m_fahne(fahne)
    , m_neu(neueFahne)
    , m_nurAnzeige(nurAnzeige)
    , m_symbole(std::make_unique<Symbolspeicher>(fenster.Anw.Options().Symbolverzeichnis()))
{
    setWindowTitle(tr("Fahnen bearbeiten"));
    m_alt = m_dok.Fahnen().AngabenVon(m_fahne);
    m_dok.Gebiete().GebietezuText(m_gebiete, m_bereiche);
    Aufbauen();
    Fuellen();
    m_laden = false;

    adjustSize();
    if (const QScreen* schirm = fenster.Widget()->screen() ? fenster.Widget()->screen()
                                                           : QGuiApplication::primaryScreen()) {
        const QRect r = schirm->availableGeometry();
        const int x = std::min(r.left() + r.width() * 2 / 3 - width() / 2, r.right() - width());
        move(std::max(x, r.left()), r.top() + (r.height() - height()) / 2);
    }
}

frmFahne::~frmFahne() = default;

void frmFahne::Bearbeiten(Hauptfenster& fenster, int fahne, bool neueFahne, bool nurAnzeige)
{
    clsDokument* dok = fenster.Anw.ActiveDokument();
    if (!dok || fahne < 1 || fahne > dok->Fahnen().Count())
        return;
    frmFahne dialog(fenster, fahne, neueFahne, nurAnzeige);
    dialog.exec();
}

const Fahne& frmFahne::F() const
{
    return std::as_const(m_dok).Fahnen().Item(m_fahne);
}

void frmFahne::Aendern(const std::function<void(clsFahnen::Angaben&)>& aendern)
{
    clsFahnen::Angaben a = m_dok.Fahnen().AngabenVon(m_fahne);
    aendern(a);
    m_dok.Fahnen().SetAngaben(m_fahne, a);
}

void frmFahne::AnzeigeAendern(const std::function<void(clsKarte::Anzeige&)>& aendern, const QString& was)
{
    clsKarte* k = m_fenster.Anw.ActiveKarte();
    if (!k)
        return;
    clsKarte::Anzeige a = k->Anzeigeeinstellungen();
    aendern(a);
    k->SetAnzeigeeinstellungen(a, was);
}

void frmFahne::Neuzeichnen()
{
    if (!m_laden)
        m_fenster.Neuzeichnen();
}

// ---------------------------------------------------------------- layout

void frmFahne::Aufbauen()
{
    auto* haupt = new QVBoxLayout(this);
    Register = Benannt(new QTabWidget(this), "Register");
    haupt->addWidget(Register);
    Register->addTab(TextseiteAnlegen(), tr("Text und Symbol"));
    Register->addTab(UmkreisseiteAnlegen(), tr("Gebiet im Umkreis"));
    Register->addTab(InfoseiteAnlegen(), tr("Weitere Infos"));
    haupt->addLayout(KnoepfeAnlegen());
    FahneVerbinden();
    UmkreisVerbinden();
}

QWidget* frmFahne::TextseiteAnlegen()
{
    tabText = Benannt(new QWidget, "tabText");
    auto* text = new QGridLayout(tabText);
    fraText = Benannt(new QGroupBox(tr("Text"), tabText), "fraText");
    auto* fraTextL = new QVBoxLayout(fraText);
    txtText = Benannt(new QPlainTextEdit(fraText), "txtText");
    txtText->setTabChangesFocus(true);
    txtText->setMinimumSize(260, 80);
    fraTextL->addWidget(txtText);
    text->addWidget(fraText, 0, 0);

    auto* fraFarbe = new QGroupBox(tr("Fahne einfärben"), tabText);
    auto* farbeL = new QHBoxLayout(fraFarbe);
    txtFarbe = Benannt(new QLineEdit(fraFarbe), "txtFarbe");
    FarbfeldEinrichten(txtFarbe, this);
    cmdFarbe = Benannt(new QPushButton(tr("Palette..."), fraFarbe), "cmdFarbe");
    farbeL->addWidget(txtFarbe);
    farbeL->addWidget(cmdFarbe);
    farbeL->addStretch();
    text->addWidget(fraFarbe, 1, 0);

    fraSymbol = Benannt(new QGroupBox(tr("Anderes Symbol (Bilddatei)"), tabText), "fraSymbol");
    auto* symbolL = new QHBoxLayout(fraSymbol);
    lstSymbol = Benannt(new QListWidget(fraSymbol), "lstSymbol");
    lstSymbol->addItem(QString::fromLatin1(clsFahnen::kKeinSymbol));
    lstSymbol->addItems(SymbolNamen(m_fenster.Anw.Options().Symbolverzeichnis()));
    lstSymbol->setMinimumWidth(160);
    picSymbol = Benannt(new QLabel(fraSymbol), "picSymbol");
    picSymbol->setFixedSize(64, 64);
    picSymbol->setAlignment(Qt::AlignCenter);
    picSymbol->setFrameShape(QFrame::StyledPanel);
    symbolL->addWidget(lstSymbol);
    symbolL->addWidget(picSymbol, 0, Qt::AlignTop);
    text->addWidget(fraSymbol, 0, 1, 2, 1);

    auto* fraAusrichtung = new QGroupBox(tr("Text ausrichten"), tabText);
    auto* ausL = new QHBoxLayout(fraAusrichtung);
    m_ausrichtungen = new QButtonGroup(this);
    const QString ausTexte[3] = {tr("links"), tr("zentriert"), tr("rechts")};
    for (int i = 0; i < 3; ++i) {
        optAusrichtung[i] = Benannt(new QRadioButton(ausTexte[i], fraAusrichtung), "optAusrichtung", i);
        m_ausrichtungen->addButton(optAusrichtung[i], i);
        ausL->addWidget(optAusrichtung[i]);
    }
    text->addWidget(fraAusrichtung, 2, 0);

    fraURL = Benannt(new QGroupBox(tr("URL (für Verlinkung ins Internet)"), tabText), "fraURL");
    auto* urlL = new QHBoxLayout(fraURL);
    txtURL = Benannt(new QLineEdit(fraURL), "txtURL");
    urlL->addWidget(txtURL);
    text->addWidget(fraURL, 2, 1);

    fraAnzeige = Benannt(new QGroupBox(tr("Anzeigeoptionen (Karte)"), tabText), "fraAnzeige");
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
    return tabText;
}

QWidget* frmFahne::UmkreisseiteAnlegen()
{
    tabUmkreis = Benannt(new QWidget, "tabUmkreis");
    auto* umkreis = new QVBoxLayout(tabUmkreis);
    auto* fraKreis = new QGroupBox(tr("Umkreis einzeichnen"), tabUmkreis);
    auto* kreisL = new QHBoxLayout(fraKreis);
    chkUmkreis = Benannt(new QCheckBox(tr("im Radius von"), fraKreis), "chkUmkreis");
    txtUmkreis = Benannt(new QLineEdit(QStringLiteral("50"), fraKreis), "txtUmkreis");
    txtUmkreis->setMaxLength(3);
    txtUmkreis->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), txtUmkreis));
    txtUmkreis->setFixedWidth(txtUmkreis->fontMetrics().horizontalAdvance(QStringLiteral("99999")) + 8);
    kreisL->addWidget(chkUmkreis);
    kreisL->addWidget(txtUmkreis);
    kreisL->addWidget(new QLabel(tr("km"), fraKreis));
    kreisL->addStretch();
    umkreis->addWidget(fraKreis);

    auto* fraGebiet = new QGroupBox(tr("Umkreis (PLZ-Bereiche)"), tabUmkreis);
    auto* gebietL = new QGridLayout(fraGebiet);
    auto* zeile = new QHBoxLayout;
    chkGebiet = Benannt(new QCheckBox(tr("PLZ-Bereich im Umkreis von"), fraGebiet), "chkGebiet");
    txtGebietKm = Benannt(new QLineEdit(QStringLiteral("100"), fraGebiet), "txtGebietKm");
    txtGebietKm->setMaxLength(4);
    txtGebietKm->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), txtGebietKm));
    txtGebietKm->setFixedWidth(txtUmkreis->width());
    zeile->addWidget(chkGebiet);
    zeile->addWidget(txtGebietKm);
    zeile->addWidget(new QLabel(tr("km einfärben"), fraGebiet));
    zeile->addStretch();
    gebietL->addLayout(zeile, 0, 0, 1, 3);
    chkAbstand = Benannt(new QCheckBox(tr("Abstand zu anderen Fahnen einhalten"), fraGebiet), "chkAbstand");
    chkAbstand->setChecked(true);
    gebietL->addWidget(chkAbstand, 1, 0, 1, 3);
    optErweitern = Benannt(new QRadioButton(tr("Bereich bei der Fahne erweitern"), fraGebiet), "optErweitern");
    optNeu = Benannt(new QRadioButton(tr("Neuen Bereich erstellen"), fraGebiet), "optNeu");
    optNeu->setChecked(true);
    gebietL->addWidget(optErweitern, 2, 0, 1, 3);
    gebietL->addWidget(optNeu, 3, 0, 1, 3);
    gebietL->addWidget(new QLabel(tr("Bezeichnung:"), fraGebiet), 4, 0);
    txtBezeichnung = Benannt(new QLineEdit(tr("Neues Gebiet"), fraGebiet), "txtBezeichnung");
    gebietL->addWidget(txtBezeichnung, 4, 1, 1, 2);
    gebietL->addWidget(new QLabel(tr("Farbe:"), fraGebiet), 5, 0);
    txtGebietFarbe = Benannt(new QLineEdit(fraGebiet), "txtGebietFarbe");
    FarbfeldEinrichten(txtGebietFarbe, this);
    cmdGebietFarbe = Benannt(new QPushButton(tr("Palette..."), fraGebiet), "cmdGebietFarbe");
    auto* farbZeile = new QHBoxLayout;
    farbZeile->addWidget(txtGebietFarbe);
    farbZeile->addWidget(cmdGebietFarbe);
    farbZeile->addStretch();
    gebietL->addLayout(farbZeile, 5, 1, 1, 2);
    cmdExportieren = Benannt(new QPushButton(tr("PLZ im Umkreis exportieren..."), fraGebiet), "cmdExportieren");
    gebietL->addWidget(cmdExportieren, 6, 0, 1, 3, Qt::AlignLeft);
    umkreis->addWidget(fraGebiet);
    umkreis->addStretch();
    return tabUmkreis;
}

QWidget* frmFahne::InfoseiteAnlegen()
{
    tabInfos = Benannt(new QWidget, "tabInfos");
    auto* infos = new QVBoxLayout(tabInfos);
    txtMemo = Benannt(new QPlainTextEdit(tabInfos), "txtMemo");
    txtMemo->setTabChangesFocus(true);
    infos->addWidget(txtMemo);
    return tabInfos;
}

QHBoxLayout* frmFahne::KnoepfeAnlegen()
{
    auto* knoepfe = new QHBoxLayout;
    cmdLoeschen = Benannt(new QPushButton(tr("Fahne löschen"), this), "cmdLoeschen");
    knoepfe->addWidget(cmdLoeschen);
    knoepfe->addStretch();
    cmdOK = Benannt(new QPushButton(tr("OK"), this), "cmdOK");
    cmdOK->setDefault(true);
    cmdAbbrechen = Benannt(new QPushButton(tr("Abbrechen"), this), "cmdAbbrechen");
    knoepfe->addWidget(cmdOK);
    knoepfe->addWidget(cmdAbbrechen);
    connect(cmdOK, &QPushButton::clicked, this, &frmFahne::accept);
    connect(cmdAbbrechen, &QPushButton::clicked, this, &frmFahne::reject);
    connect(cmdLoeschen, &QPushButton::clicked, this, &frmFahne::FahneLoeschen);
    return knoepfe;
}

// The flag and its display change at once, shown on the map.
void frmFahne::FahneVerbinden()
{
    connect(txtText, &QPlainTextEdit::textChanged, this, [this] {
        if (m_laden)
            return;
        const QString text = MitCRLF(txtText->toPlainText());
        Aendern([&text](clsFahnen::Angaben& a) { a.Bezeichnung = text; });
        m_textGeaendert = true;
    });
    txtText->installEventFilter(this);
    connect(txtFarbe, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (m_laden || !GueltigeFarbe(t))
            return;
        Aendern([&t](clsFahnen::Angaben& a) { a.Farbe = TextZuFarbe(t); });
        if (Register->currentWidget() != tabUmkreis) {
            const bool laden = m_laden;
            m_laden = true;
            txtGebietFarbe->setText(t);
            m_laden = laden;
        }
        SymbolVorschau(picSymbol, Symbolname(lstSymbol->currentItem() ? lstSymbol->currentItem()->text() : QString()));
        Neuzeichnen();
    });
    connect(cmdFarbe, &QPushButton::clicked, this, [this] {
        if (m_fenster.Dialoge.Tipp)
            m_fenster.Dialoge.Tipp(QStringLiteral("Farben verwenden"));
        FarbeWaehlen(this, txtFarbe);
    });
    connect(lstSymbol, &QListWidget::currentRowChanged, this, [this](int) {
        const QString name = Symbolname(lstSymbol->currentItem() ? lstSymbol->currentItem()->text() : QString());
        SymbolVorschau(picSymbol, name);
        if (m_laden)
            return;
        Aendern([&name](clsFahnen::Angaben& a) { a.SYMBOL = name; });
        Neuzeichnen();
    });
    connect(m_ausrichtungen, &QButtonGroup::idClicked, this, [this](int id) {
        Aendern([id](clsFahnen::Angaben& a) { a.Ausrichtung = static_cast<int16_t>(id); });
        SymbolVorschau(picSymbol, F().SYMBOL);
        Neuzeichnen();
    });
    connect(txtURL, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!m_laden)
            Aendern([&t](clsFahnen::Angaben& a) { a.URL = t; });
    });
    connect(txtMemo, &QPlainTextEdit::textChanged, this, [this] {
        if (m_laden || txtMemo->isReadOnly())
            return;
        m_dok.Fahnen().LetMemo(m_fahne, MitCRLF(txtMemo->toPlainText()));
    });
    auto radius = [this] {
        if (m_laden)
            return;
        const int km = std::clamp(std::max(NumWertInt(txtUmkreis->text()), 1), 1, 999);
        const auto umkreis = static_cast<int16_t>(chkUmkreis->isChecked() ? km : 0);
        Aendern([umkreis](clsFahnen::Angaben& a) { a.Umkreis = umkreis; });
        Neuzeichnen();
    };
    connect(chkUmkreis, &QCheckBox::toggled, this, radius);
    connect(txtUmkreis, &QLineEdit::textChanged, this, radius);

    auto anzeige = [this](auto setzen) {
        return [this, setzen](auto wert) {
            if (m_laden || !m_fenster.Anw.ActiveKarte())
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
        clsKarte* k = m_fenster.Anw.ActiveKarte();
        if (!k)
            return;
        QFont alt(k->FahnenFont.Name);
        alt.setPointSizeF(std::max(k->FahnenFont.Size, 1.0));
        alt.setBold(k->FahnenFont.Bold);
        alt.setItalic(k->FahnenFont.Italic);
        alt.setStrikeOut(k->FahnenFont.StrikeThru);
        alt.setUnderline(k->FahnenFont.Underline);
        bool ok = false;
        const QFont f = QFontDialog::getFont(&ok, alt, this, tr("Schrift"));
        if (!ok)
            return;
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
        txtText->setStyleSheet(QStringLiteral("color: #%1").arg(FarbeZuText(k->FahnenFont.Color)));
        Neuzeichnen();
    });
}

// The radius territory follows every change of its settings.
void frmFahne::UmkreisVerbinden()
{
    auto gebiet = [this] {
        if (!m_laden)
            UmkreisGebietAnwenden();
    };
    connect(chkGebiet, &QCheckBox::toggled, this, gebiet);
    connect(chkGebiet, &QCheckBox::toggled, this, [this](bool an) {
        if (an && !m_laden && m_fenster.Dialoge.Tipp)
            m_fenster.Dialoge.Tipp(QStringLiteral("Umkreis zeichnen"));
    });
    connect(txtGebietKm, &QLineEdit::editingFinished, this, gebiet);
    connect(chkAbstand, &QCheckBox::toggled, this, gebiet);
    connect(txtBezeichnung, &QLineEdit::editingFinished, this, gebiet);
    connect(txtGebietFarbe, &QLineEdit::editingFinished, this, gebiet);
    connect(optNeu, &QRadioButton::toggled, this, [this](bool) {
        if (m_laden)
            return;
        GebietsartGewaehlt();
        UmkreisGebietAnwenden();
    });
    connect(cmdGebietFarbe, &QPushButton::clicked, this, [this] {
        if (m_fenster.Dialoge.Tipp)
            m_fenster.Dialoge.Tipp(QStringLiteral("Farben verwenden"));
        if (FarbeWaehlen(this, txtGebietFarbe))
            UmkreisGebietAnwenden();
    });
    connect(cmdExportieren, &QPushButton::clicked, this, &frmFahne::PLZExportieren);
}

// ---------------------------------------------------------------- filling

void frmFahne::Fuellen()
{
    const Fahne& f = F();
    const clsFahnen& fahnen = m_dok.Fahnen();
    clsKarte* karte = m_fenster.Anw.ActiveKarte();

    if (karte) {
        chkFahnenAnzeigen->setChecked(karte->FahnenAnzeigen);
        chkTextfeld->setChecked(karte->FahneTextFeld);
        txtZeilen->setValue(karte->FahneZeilen);
        txtText->setStyleSheet(QStringLiteral("color: #%1").arg(FarbeZuText(karte->FahnenFont.Color)));
        // A page map that takes its layout from the normal view has no settings of its own.
        fraAnzeige->setEnabled(!(m_dok.View().Typ() == clsView::kSeitenlayout && karte->AutoEinstellungen));
    } else {
        fraAnzeige->setEnabled(false);
    }

    txtText->setPlainText(OhneCR(f.Bezeichnung));
    txtMemo->setPlainText(OhneCR(f.MEMO));
    txtURL->setText(f.URL);
    txtFarbe->setText(FarbeZuText(f.Farbe));
    txtBezeichnung->setText(OhneCR(f.Bezeichnung));
    txtGebietFarbe->setText(FarbeZuText(f.Farbe));
    if (f.Umkreis > 0) {
        txtUmkreis->setText(QString::number(f.Umkreis));
        chkUmkreis->setChecked(true);
    }
    optAusrichtung[std::clamp<int>(f.Ausrichtung, 0, 2)]->setChecked(true);
    int zeile = 0;
    for (int i = 1; i < lstSymbol->count(); ++i) {
        if (lstSymbol->item(i)->text().compare(f.SYMBOL, Qt::CaseInsensitive) == 0) {
            zeile = i;
            break;
        }
    }
    lstSymbol->setCurrentRow(zeile);
    SymbolVorschau(picSymbol, Symbolname(lstSymbol->item(zeile)->text()));
    const clsGebiet* eigenes = m_dok.Gebiete().ItemNr(m_dok.Gebiete().Gebgruppe(f.PLZ, f.karteidx));
    if (eigenes && eigenes->Nr >= 1 && eigenes->Text == f.Bezeichnung)
        optErweitern->setChecked(true);
    cmdExportieren->setEnabled(optNeu->isChecked());

    if (!fahnen.Steuerdatei().isEmpty()) {
        SteuerdateiFuellen();
    } else {
        Register->setCurrentWidget(f.MEMO.isEmpty() ? tabText : tabInfos);
    }

    if (m_nurAnzeige) {
        Register->removeTab(Register->indexOf(tabText));
        Register->removeTab(Register->indexOf(tabUmkreis));
        txtMemo->setReadOnly(true);
        cmdAbbrechen->hide();
        cmdLoeschen->hide();
        if (tabSteuerdatei)
            tabSteuerdatei->setEnabled(false);
    }
}

void frmFahne::SteuerdateiFuellen()
{
    const clsFahnen& fahnen = m_dok.Fahnen();
    const Fahne& f = F();
    tabSteuerdatei = Benannt(new QWidget, "tabSteuerdatei");
    auto* gitter = new QGridLayout(tabSteuerdatei);
    lblBeFarbe = Benannt(new QLabel(fahnen.BeFarben + tr(" (Farbe)"), tabSteuerdatei), "lblBeFarbe");
    cboBeFarbe = Benannt(new QComboBox(tabSteuerdatei), "cboBeFarbe");
    for (int j = 1; j <= fahnen.BEFarbeCount(); ++j)
        cboBeFarbe->addItem(fahnen.BEFarbe(1, QString::number(j)));
    lblBeSymbol = Benannt(new QLabel(fahnen.BeSymbole + tr(" (Symbol)"), tabSteuerdatei), "lblBeSymbol");
    cboBeSymbol = Benannt(new QComboBox(tabSteuerdatei), "cboBeSymbol");
    for (int j = 1; j <= fahnen.BESymbolCount(); ++j)
        cboBeSymbol->addItem(fahnen.BESymbol(1, QString::number(j)));
    picBeSymbol = Benannt(new QLabel(tabSteuerdatei), "picBeSymbol");
    picBeSymbol->setFixedSize(48, 48);
    picBeSymbol->setAlignment(Qt::AlignCenter);
    gitter->addWidget(lblBeFarbe, 0, 0);
    gitter->addWidget(cboBeFarbe, 0, 1);
    gitter->addWidget(lblBeSymbol, 1, 0);
    gitter->addWidget(cboBeSymbol, 1, 1);
    gitter->addWidget(picBeSymbol, 0, 2, 2, 1);

    // Values of the memo lines "Name: Wert".
    QHash<QString, QString> werte;
    for (const QString& zeile : OhneCR(f.MEMO).split(u'\n')) {
        const qsizetype doppelpunkt = zeile.indexOf(u':');
        if (doppelpunkt > 0)
            werte.insert(zeile.left(doppelpunkt).trimmed(), zeile.mid(doppelpunkt + 1).trimmed());
    }
    const Flaeche* flaeche = nullptr;
    const clsGrundkarte& karte = m_fenster.Anw.Grundkarte();
    for (int i = 1; i <= karte.AnzahlFlaechen(); ++i) {
        const Flaeche& a = karte.Flaechen[static_cast<size_t>(i)];
        if (a.Landindex == f.karteidx && a.PLZNummer() == f.PLZ) {
            flaeche = &a;
            break;
        }
    }

    const int felder = std::min(fahnen.BeTextCount(), kSteuerfelder);
    for (int n = 1; n <= felder; ++n) {
        const QString name = fahnen.BeText(0, n);
        auto* beschriftung = new QLabel(name, tabSteuerdatei);
        const int anzahl = NumWertInt(fahnen.BeText(100, n));
        QString wert = werte.value(name);
        if (m_neu && name.compare(QLatin1String("PLZ"), Qt::CaseInsensitive) == 0)
            wert = QString::number(f.PLZ);
        else if (m_neu && name.compare(QLatin1String("Ort"), Qt::CaseInsensitive) == 0 && flaeche)
            wert = flaeche->Name.trimmed();
        QWidget* feld = nullptr;
        if (anzahl > 0) {
            auto* cbo = new QComboBox(tabSteuerdatei);
            for (int k = 1; k <= anzahl; ++k)
                cbo->addItem(fahnen.BeText(k, n));
            const int index = cbo->findText(wert);
            cbo->setCurrentIndex(index >= 0 ? index : 0);
            connect(cbo, &QComboBox::currentIndexChanged, this, [this] { SteuerfelderUebernehmen(); });
            feld = cbo;
        } else {
            auto* txt = new QLineEdit(wert, tabSteuerdatei);
            connect(txt, &QLineEdit::textChanged, this, [this] { SteuerfelderUebernehmen(); });
            feld = txt;
        }
        beschriftung->setBuddy(feld);
        Benannt(beschriftung, "lblBeText", static_cast<int>(lblBeText.size()));
        Benannt(feld, "txtBeText", static_cast<int>(txtBeText.size()));
        lblBeText.push_back(beschriftung);
        txtBeText.push_back(feld);
        gitter->addWidget(beschriftung, n + 1, 0);
        gitter->addWidget(feld, n + 1, 1, 1, 2);
    }
    gitter->setRowStretch(felder + 2, 1);
    gitter->setColumnStretch(1, 1);

    if (!m_neu) {
        const int farbe = cboBeFarbe->findText(werte.value(fahnen.BeFarben));
        cboBeFarbe->setCurrentIndex(farbe >= 0 ? farbe : 0);
        const int symbol = cboBeSymbol->findText(werte.value(fahnen.BeSymbole));
        cboBeSymbol->setCurrentIndex(symbol >= 0 ? symbol : 0);
    }
    connect(cboBeFarbe, &QComboBox::currentIndexChanged, this, [this] {
        txtFarbe->setText(m_dok.Fahnen().BEFarbe(2, QString::number(cboBeFarbe->currentIndex() + 1)));
        SteuerfelderUebernehmen();
    });
    connect(cboBeSymbol, &QComboBox::currentIndexChanged, this, [this] { SteuerfelderUebernehmen(); });

    Register->insertTab(0, tabSteuerdatei, fahnen.BeUeberschrift);
    Register->setCurrentWidget(tabSteuerdatei);
    // Text, colour, symbol and memo now come from the fields.
    fraText->setEnabled(false);
    fraSymbol->setEnabled(false);
    fraURL->setEnabled(false);
    txtMemo->setReadOnly(true);
    SymbolVorschau(picBeSymbol, m_dok.Fahnen().BESymbol(2, QString::number(cboBeSymbol->currentIndex() + 1)));
    if (m_neu) {
        const bool laden = m_laden;
        m_laden = false;
        SteuerfelderUebernehmen();
        m_laden = laden;
    }
}

QString frmFahne::Steuerwert(int feld) const
{
    QWidget* w = txtBeText.value(feld);
    if (auto* cbo = qobject_cast<QComboBox*>(w))
        return cbo->currentText();
    if (auto* txt = qobject_cast<QLineEdit*>(w))
        return txt->text();
    return {};
}

void frmFahne::SteuerfelderUebernehmen()
{
    if (m_laden || !cboBeFarbe)
        return;
    clsFahnen& fahnen = m_dok.Fahnen();
    const QString farbe = cboBeFarbe->currentText();
    const QString symbol = cboBeSymbol->currentText();
    QString memo = fahnen.BeFarben + QStringLiteral(": ") + farbe + QStringLiteral("\r\n") + fahnen.BeSymbole
                   + QStringLiteral(": ") + symbol + QStringLiteral("\r\n");
    QString text =
        QString(fahnen.BeTextfelder).replace(QLatin1String("<br/>"), QLatin1String("\r\n"), Qt::CaseInsensitive);
    text.replace(QLatin1Char('<') + fahnen.BeFarben + QLatin1Char('>'), farbe);
    text.replace(QLatin1Char('<') + fahnen.BeSymbole + QLatin1Char('>'), symbol);
    for (int n = 0; n < txtBeText.size(); ++n) {
        const QString name = fahnen.BeText(0, n + 1);
        const QString wert = Steuerwert(n);
        memo += name + QStringLiteral(": ") + wert + QStringLiteral("\r\n");
        text.replace(QLatin1Char('<') + name + QLatin1Char('>'), wert);
    }
    fahnen.LetMemo(m_fahne, memo);
    const Fahne& f = F();
    m_laden = true;
    txtText->setPlainText(OhneCR(f.Bezeichnung.isEmpty() ? text : f.Bezeichnung));
    txtMemo->setPlainText(OhneCR(f.MEMO));
    txtFarbe->setText(FarbeZuText(f.Farbe));
    int zeile = 0;
    for (int i = 1; i < lstSymbol->count(); ++i) {
        if (lstSymbol->item(i)->text().compare(f.SYMBOL, Qt::CaseInsensitive) == 0)
            zeile = i;
    }
    lstSymbol->setCurrentRow(zeile);
    m_laden = false;
    SymbolVorschau(picSymbol, f.SYMBOL);
    SymbolVorschau(picBeSymbol, f.SYMBOL);
    m_textGeaendert = true;
    Neuzeichnen();
}

void frmFahne::SymbolVorschau(QLabel* bild, const QString& symbol)
{
    if (!bild)
        return;
    const int slot = symbol.isEmpty() ? -1 : m_symbole->SymbolIndex(symbol, F().Farbe);
    if (slot < 0) {
        bild->setPixmap(QPixmap());
        bild->setText(symbol.isEmpty() ? QString() : tr("(fehlt)"));
        return;
    }
    const QImage b = m_symbole->Bild(slot, bild->height() - 8, F().Ausrichtung == 0);
    bild->setPixmap(QPixmap::fromImage(b));
}

// ---------------------------------------------------------------- radius territory

void frmFahne::GebietWiederherstellen()
{
    if (!m_angewendet)
        return;
    GebieteWiederherstellen(m_dok, m_gebiete, m_bereiche);
    m_angewendet = false;
}

void frmFahne::GebietsartGewaehlt()
{
    const Fahne& f = F();
    cmdExportieren->setEnabled(optNeu->isChecked());
    m_laden = true;
    if (optNeu->isChecked()) {
        txtBezeichnung->setText(OhneCR(f.Bezeichnung));
        txtGebietFarbe->setText(FarbeZuText(f.Farbe));
    } else {
        // The flag's territory as it was before any radius territory.
        GebietWiederherstellen();
        const clsGebiet* g = m_dok.Gebiete().ItemNr(m_dok.Gebiete().Gebgruppe(f.PLZ, f.karteidx));
        if (g && g->Nr >= 1) {
            txtBezeichnung->setText(OhneCR(g->Text));
            txtGebietFarbe->setText(FarbeZuText(g->Color));
        }
    }
    m_laden = false;
}

void frmFahne::UmkreisGebietAnwenden()
{
    GebietWiederherstellen();
    if (chkGebiet->isChecked()) {
        const Fahne& f = F();
        const bool neu = optNeu->isChecked();
        uint32_t farbe = TextZuFarbe(txtGebietFarbe->text());
        if (!neu) {
            const clsGebiet* g = m_dok.Gebiete().ItemNr(m_dok.Gebiete().Gebgruppe(f.PLZ, f.karteidx));
            if (g && g->Nr >= 1)
                farbe = g->Color;
        }
        UmkreisBerechnen(m_dok, m_fahne, NumWertInt(txtGebietKm->text()), MitCRLF(txtBezeichnung->text()), farbe,
                         QString(), neu, chkAbstand->isChecked());
        m_angewendet = true;
        UmkreisUebernehmen();
    }
    Neuzeichnen();
}

void frmFahne::UmkreisUebernehmen()
{
    ::UmkreisUebernehmen(m_dok);
}

void frmFahne::PLZExportieren()
{
    if (!m_angewendet)
        UmkreisGebietAnwenden();
    const Fahne& f = F();
    const int gebiet = m_dok.Gebiete().Gebgruppe(f.PLZ, f.karteidx);
    const QString datei = m_fenster.DatendateiWaehlen(
        tr("PLZ-Liste exportieren..."),
        tr("Textdateien (*.txt)|*.txt|CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*"), true);
    if (datei.isEmpty())
        return;
    QString fehler;
    if (!PLZListeSchreiben(m_dok, gebiet, datei, &fehler))
        m_fenster.Anw.Meldung().Dateifehler(fehler);
}

// ---------------------------------------------------------------- buttons

void frmFahne::accept()
{
    // Viewing changes nothing.
    if (m_nurAnzeige) {
        QDialog::accept();
        return;
    }
    if (chkGebiet->isChecked()) {
        UmkreisGebietAnwenden();
        if (m_fenster.Dialoge.Tipp)
            m_fenster.Dialoge.Tipp(QStringLiteral("Umkreis löschen"));
    }
    hide();
    m_laden = false;
    FahneUebernehmen(m_dok, m_fahne,
                     lstSymbol->currentItem() ? lstSymbol->currentItem()->text()
                                              : QString::fromLatin1(clsFahnen::kKeinSymbol),
                     m_neu);
    m_fenster.Neuzeichnen();
    QDialog::accept();
}

void frmFahne::reject()
{
    if (m_nurAnzeige) {
        QDialog::reject();
        return;
    }
    GebietWiederherstellen();
    if (m_neu) {
        m_dok.Fahnen().Remove(m_fahne);
    } else {
        // The flag exactly as it was: text, colour and symbol as saved, not
        // as a control file would derive them from the memo.
        m_dok.Fahnen().SetAngaben(m_fahne, m_alt);
    }
    m_fenster.Neuzeichnen();
    QDialog::reject();
}

void frmFahne::FahneLoeschen()
{
    GebietWiederherstellen();
    FahneEntfernen(m_dok, m_fahne);
    m_fenster.Neuzeichnen();
    done(QDialog::Accepted + 1);
}

bool frmFahne::eventFilter(QObject* objekt, QEvent* e)
{
    if (e->type() == QEvent::FocusIn) {
        if (auto* feld = qobject_cast<QLineEdit*>(objekt))
            QTimer::singleShot(0, feld, &QLineEdit::selectAll);
    } else if (e->type() == QEvent::FocusOut && objekt == txtText && m_textGeaendert) {
        m_textGeaendert = false;
        Neuzeichnen();
    }
    return QDialog::eventFilter(objekt, e);
}
