/*
 * A six-page import wizard for data, flags or territories read from a file: page 0 the file, 1 the
 * worksheet or separator, 2 the headings, 3 the field columns, 4 the flag defaults, 5 the options,
 * all above one shared preview and row of buttons. The public fields (Dateiname, Spalte,
 * Trennzeichen, ...) hold the state: Vorbelegen copies them into the controls, and the controls'
 * signals write changes back, except while m_fuellen is set during programmatic filling. Loading
 * the source (QuelleLaden) leads to SpaltenNeu, which refills the column lists from the file's
 * headings and re-reads the fields, then to the preview and the button state. AuftragSetzen fills
 * the fields from an import job and Auftrag packs them into one.
 */
#include "ui/Dateiauswahl.h"
#include "ui/frmDaten.h"

#include "core/Meldungen.h"
#include "core/Zahlformat.h"
#include "data/Farben.h"
#include "flags/Symbole.h"
#include "ui/Farbfeld.h"
#include "import/Textquelle.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>
#include <utility>

namespace {

QLabel* Kommentar(const QString& text)
{
    auto* l = new QLabel(text);
    l->setWordWrap(true);
    return l;
}

} // namespace

// was chooses the mode: "Daten", "Fahnen", and any other value is treated as territories. The
// controls exist only after all pages are built, so Namen runs after them and Vorbelegen last.
frmDaten::frmDaten(const QString& was, Meldungen& meldungen, const QString& symbolordner, QWidget* eltern)
    : QDialog(eltern)
    , EinlesenWas(was)
    , m_meldungen(meldungen)
    , m_symbolordner(symbolordner)
{
    // Any value of was other than "Daten" and "Fahnen" gets the territory title.
    setWindowTitle(was == QLatin1String("Daten")    ? tr("Daten aus einer Datei einlesen...")
                   : was == QLatin1String("Fahnen") ? tr("Fahnen aus einer Datei einlesen...")
                                                    : tr("PLZ-Bereiche aus einer Datei einlesen..."));

    Seiten = new QStackedWidget;
    const QString titel[6] = {tr("Datei auswählen"),  tr("Trennzeichen bestimmen"),   tr("Spaltenüberschriften"),
                              tr("Felder festlegen"), tr("Standardwerte für Fahnen"), tr("Weitere Optionen")};
    QVBoxLayout* inhalt[6] = {};
    // The pages are added in order, so the index in Seiten equals the page number used by
    // SeiteZeigen, Weiter and Zurueck.
    for (int i = 0; i < 6; ++i) {
        fraSeite[i] = new QGroupBox(titel[i]);
        fraSeite[i]->setObjectName(QStringLiteral("fraSeite%1").arg(i));
        inhalt[i] = new QVBoxLayout(fraSeite[i]);
        Seiten->addWidget(fraSeite[i]);
    }
    DateiseiteBauen(*inhalt[0]);
    QuellseiteBauen(*inhalt[1]);
    UeberschriftenseiteBauen(*inhalt[2]);
    FelderseiteBauen(*inhalt[3]);
    StandardseiteBauen(*inhalt[4]);
    OptionsseiteBauen(*inhalt[5]);
    RahmenBauen();

    // The file and colour choosers are function members; the buttons call whatever these hold, and
    // nothing happens when one is empty.
    DateiWaehlen = [this](const QString& t, const QString& filter) {
        return DateiAuswaehlenQt(this, t, QString(), filter, false);
    };
    // The colour is stored with red in the lowest byte, then green, then blue: red 255, green 128,
    // blue 0 gives 0x0080FF. A cancelled dialog leaves the colour unchanged and returns false.
    FarbeWaehlen = [this](uint32_t& farbe) {
        const QColor c = QColorDialog::getColor(QColor(farbe & 0xFF, (farbe >> 8) & 0xFF, (farbe >> 16) & 0xFF), this);
        if (!c.isValid())
            return false;
        farbe = static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8)
                | (static_cast<uint32_t>(c.blue()) << 16);
        return true;
    };
    Namen();
    Vorbelegen();
}

// Page 0: the file.
void frmDaten::DateiseiteBauen(QVBoxLayout& inhalt)
{
    lblKommentar[0] = Kommentar(tr("Wählen Sie im ersten Schritt die Datei, aus der Sie Ihre Daten verwenden möchten.")
                                + QStringLiteral("\n")
                                + tr("Sie können Daten aus einer Textdatei, einer Exceldatei, einer CSV-Datei oder "
                                     "einer Diagrammdatei einlesen."));
    inhalt.addWidget(lblKommentar[0]);
    auto* dateiZeile = new QHBoxLayout;
    cmdDatei = new QPushButton(tr("Datei..."));
    lblDatei = new QLabel;
    lblDatei->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblDatei->setWordWrap(true);
    dateiZeile->addWidget(cmdDatei);
    dateiZeile->addWidget(lblDatei, 1);
    inhalt.addLayout(dateiZeile);
    inhalt.addStretch();

    connect(cmdDatei, &QPushButton::clicked, this, [this] { DateiKnopf(); });
}

// Page 1: worksheet or separator.
void frmDaten::QuellseiteBauen(QVBoxLayout& inhalt)
{
    fraTabelle = new QGroupBox(tr("Tabelle auswählen"));
    auto* tl = new QVBoxLayout(fraTabelle);
    tl->addWidget(Kommentar(tr("Wählen Sie hier die Tabelle, aus der Sie Ihre Daten einlesen möchten.")));
    lstTabellen = new QListWidget;
    tl->addWidget(lstTabellen);
    fraTrennzeichen = new QGroupBox(tr("Trennzeichen bestimmen"));
    auto* trl = new QGridLayout(fraTrennzeichen);
    trl->addWidget(Kommentar(tr("Geben Sie hier an, durch welches Zeichen die Daten in einer Zeile voneinander "
                                "getrennt werden.")),
                   0, 0, 1, 2);
    optSemikolon = new QRadioButton(tr("Semikolon"));
    optTabulator = new QRadioButton(tr("Tabulator"));
    optLeerzeichen = new QRadioButton(tr("Leerzeichen"));
    optAnderes = new QRadioButton(tr("Anderes:"));
    txtAnderes = new QLineEdit;
    // Only one character is allowed as a separator of its own.
    txtAnderes->setMaxLength(1);
    txtAnderes->setMaximumWidth(40);
    trl->addWidget(optSemikolon, 1, 0);
    trl->addWidget(optTabulator, 2, 0);
    trl->addWidget(optLeerzeichen, 3, 0);
    trl->addWidget(optAnderes, 4, 0);
    trl->addWidget(txtAnderes, 4, 1, Qt::AlignLeft);
    // Page 1 shows the two inner group boxes with their own titles, so the page's frame loses its
    // title and its margins.
    fraSeite[1]->setTitle(QString());
    inhalt.setContentsMargins(0, 0, 0, 0);
    inhalt.addWidget(fraTabelle);
    inhalt.addWidget(fraTrennzeichen);

    // toggled fires for the button switched off as well; only the one switched on re-reads the
    // separator, and not while the controls are being filled.
    for (QRadioButton* o : {optSemikolon, optTabulator, optLeerzeichen, optAnderes})
        connect(o, &QRadioButton::toggled, this, [this](bool an) {
            if (an && !m_fuellen)
                TrennzeichenLesen();
        });
    // textEdited fires only on user edits, not on setText, so Vorbelegen's fill does not select
    // "Anderes" by itself.
    connect(txtAnderes, &QLineEdit::textEdited, this, [this] {
        if (!m_fuellen) {
            optAnderes->setChecked(true);
            TrennzeichenLesen();
        }
    });
    // Sheets are numbered from 1 in Tabelle; -1 comes when the list is cleared and is ignored.
    connect(lstTabellen, &QListWidget::currentRowChanged, this, [this](int zeile) {
        if (m_fuellen || zeile < 0)
            return;
        Tabelle = zeile + 1;
        SpaltenNeu();
    });
}

// Page 2: headings.
void frmDaten::UeberschriftenseiteBauen(QVBoxLayout& inhalt)
{
    lblKommentar[2] = Kommentar(tr("Enthält die erste eingelesene Zeile die Spaltenüberschriften oder sind dort "
                                   "bereits Daten eingetragen?")
                                + QStringLiteral("\n\n") + tr("Bitte wählen Sie entsprechend aus..."));
    inhalt.addWidget(lblKommentar[2]);
    inhalt.addWidget(new QLabel(tr("Erste Zeile enthält")));
    optUeberschriften = new QRadioButton(tr("Spaltenüberschriften"));
    optKeineUeberschriften = new QRadioButton(tr("keine Spaltenüberschriften"));
    inhalt.addWidget(optUeberschriften);
    inhalt.addWidget(optKeineUeberschriften);
    inhalt.addStretch();

    // Both buttons share one parent and exclude each other, so watching one of them sees every
    // change.
    connect(optUeberschriften, &QRadioButton::toggled, this, [this] {
        if (m_fuellen)
            return;
        Ueberschriften = optUeberschriften->isChecked();
        SpaltenNeu();
    });
}

// Page 3: fields.
void frmDaten::FelderseiteBauen(QVBoxLayout& inhalt)
{
    // The names of the fields and the texts on this page depend on the mode.
    const bool daten = EinlesenWas == QLatin1String("Daten");
    const bool fahnen = EinlesenWas == QLatin1String("Fahnen");
    lblKommentar[3] = Kommentar(
        daten ? tr("Wählen Sie das PLZ-Feld aus, um die Postleitzahlen auszuwerten.")
                    + tr(" Sie können zusätzlich ein Wertefeld angeben, z. B. um die Umsätze pro")
                    + tr(" PLZ-Gebiet zu addieren und anzuzeigen.")
        : fahnen ? tr("Wählen Sie zumindest das PLZ-Feld aus, um in diesen Gebieten Fahnen zu zeichnen.")
                       + tr(" Alle anderen Felder sind optional.")
                 : tr("Beim Einlesen von PLZ-Bereichen können die Länderkennungen (D,CH,A,...) wahlweise in einem "
                      "separaten")
                       + tr(" Feld gespeichert sein.")
                       + tr(" Spalten mit dem Namen der übergeordneten Einheit (z. B. Bezirk, Region) haken Sie "
                            "unter \"Ebenen über den Gebieten\" an."));
    inhalt.addWidget(lblKommentar[3]);
    auto* felder = new QGridLayout;
    const QStringList namen = daten    ? QStringList{tr("PLZ-Feld"), tr("Werte-Feld")}
                              : fahnen ? QStringList{tr("PLZ-Feld"), tr("Bezeichnung"), tr("Farbe"), tr("Symbol"),
                                                     tr("Ausrichtung")}
                                       : QStringList{tr("Gebiet"), tr("PLZ von"), tr("PLZ bis"), tr("Land")};
    lstFeld1 = new QListWidget;
    lblFeld[0] = new QLabel(namen[0]);
    lblFeld[0]->setBuddy(lstFeld1);
    felder->addWidget(lblFeld[0], 0, 0);
    felder->addWidget(lstFeld1, 1, 0, 8, 1);
    // Field 0 is always the list lstFeld1; fields 1 to 4 are drop-downs, and cboFeld[0] is not
    // created here.
    for (int k = 1; k < 5; ++k) {
        lblFeld[k] = new QLabel(namen.value(k));
        cboFeld[k] = new QComboBox;
        cboFeld[k]->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        cboFeld[k]->setMinimumContentsLength(16);
        lblFeld[k]->setBuddy(cboFeld[k]);
        // Label and drop-down of field k take rows 2k-2 and 2k-1: field 1 rows 0 and 1, field 4
        // rows 6 and 7, beside the list spanning rows 1 to 8.
        felder->addWidget(lblFeld[k], 2 * k - 2, 1);
        felder->addWidget(cboFeld[k], 2 * k - 1, 1);
        // Fields beyond the mode's names are hidden: data has 2 names, so fields 2 to 4 are
        // hidden. m_felder becomes the number of names (2, 5 or 4) and later limits which
        // drop-downs are read.
        lblFeld[k]->setVisible(k < namen.size());
        m_felder = static_cast<int>(namen.size());
        cboFeld[k]->setVisible(k < namen.size());
    }
    // Flags may name the country of their postal codes in a column of their own.
    lblLand = new QLabel(tr("Land"));
    cboLand = new QComboBox;
    cboLand->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboLand->setMinimumContentsLength(16);
    lblLand->setBuddy(cboLand);
    felder->addWidget(lblLand, 8, 1);
    felder->addWidget(cboLand, 9, 1);
    lblLand->setVisible(fahnen);
    cboLand->setVisible(fahnen);

    // Flags: further columns as lines of the flag text, in the order of the
    // list, and columns for the memo ("Weitere Infos").
    lblTextzeilen = new QLabel(tr("Weitere Textzeilen:"));
    lstTextzeilen = new QListWidget;
    lblTextzeilen->setBuddy(lstTextzeilen);
    lstTextzeilen->setToolTip(tr("Die angehakten Felder folgen der Bezeichnung als weitere Zeilen des "
                                 "Fahnentexts, in der Reihenfolge der Liste."));
    cmdZeileHoch = new QPushButton(tr("Nach oben"));
    cmdZeileRunter = new QPushButton(tr("Nach unten"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(cmdZeileHoch);
    knoepfe->addWidget(cmdZeileRunter);
    lblInfos = new QLabel(tr("Weitere Infos:"));
    lstInfos = new QListWidget;
    lblInfos->setBuddy(lstInfos);
    lstInfos->setToolTip(tr("Die angehakten Felder werden mit ihrem Namen unter \"Weitere Infos\" der Fahne "
                            "eingetragen."));
    // A column of its own, so that the rows of the drop-downs keep their height.
    auto* zusatz = new QVBoxLayout;
    zusatz->setContentsMargins(0, 0, 0, 0);
    zusatz->addWidget(lblTextzeilen);
    zusatz->addWidget(lstTextzeilen, 1);
    zusatz->addLayout(knoepfe);
    zusatz->addWidget(lblInfos);
    zusatz->addWidget(lstInfos, 1);
    // The extra lists span all ten rows of a third column.
    felder->addLayout(zusatz, 0, 2, 10, 1);
    // Territories: columns that name the unit of the level above (the
    // territory's "Bezirk", the Bezirk's "Region", ...), in list order.
    lblEbenen = new QLabel(tr("Ebenen über den Gebieten:"));
    lstEbenen = new QListWidget;
    lblEbenen->setBuddy(lstEbenen);
    lstEbenen->setToolTip(tr("Die angehakten Spalten enthalten den Namen der übergeordneten Einheit: die erste "
                             "die Einheit des Gebiets (z. B. Bezirk), die nächste deren Einheit (z. B. Region), "
                             "in der Reihenfolge der Liste. Die Überschrift der Spalte ist der Name der Ebene."));
    cmdEbeneHoch = new QPushButton(tr("Nach oben"));
    cmdEbeneRunter = new QPushButton(tr("Nach unten"));
    auto* ebenenKnoepfe = new QHBoxLayout;
    ebenenKnoepfe->addWidget(cmdEbeneHoch);
    ebenenKnoepfe->addWidget(cmdEbeneRunter);
    zusatz->addWidget(lblEbenen);
    zusatz->addWidget(lstEbenen, 1);
    zusatz->addLayout(ebenenKnoepfe);
    for (QWidget* w : std::initializer_list<QWidget*>{lblTextzeilen, lstTextzeilen, cmdZeileHoch, cmdZeileRunter,
                                                      lblInfos, lstInfos})
        w->setVisible(fahnen);
    const bool gebiete = !daten && !fahnen;
    for (QWidget* w : std::initializer_list<QWidget*>{lblEbenen, lstEbenen, cmdEbeneHoch, cmdEbeneRunter})
        w->setVisible(gebiete);
    inhalt.addLayout(felder);
    chkPLZAusGebiet = new QCheckBox(tr("PLZ-Feld enthält die Bezeichnung der PLZ-Bereiche"));
    chkPLZAusGebiet->setVisible(daten);
    inhalt.addWidget(chkPLZAusGebiet);

    connect(lstFeld1, &QListWidget::currentRowChanged, this, [this] { SpaltenLesen(); });
    for (int k = 1; k < 5; ++k)
        connect(cboFeld[k], &QComboBox::currentIndexChanged, this, [this] { SpaltenLesen(); });
    connect(cboLand, &QComboBox::currentIndexChanged, this, [this] { SpaltenLesen(); });
    connect(lstTextzeilen, &QListWidget::itemChanged, this, [this] { ZusatzLesen(); });
    connect(lstTextzeilen, &QListWidget::currentRowChanged, this, [this] { ZusatzLesen(); });
    connect(lstInfos, &QListWidget::itemChanged, this, [this] { ZusatzLesen(); });
    connect(cmdZeileHoch, &QPushButton::clicked, this, [this] { ZeileVerschieben(lstTextzeilen, -1); });
    connect(cmdZeileRunter, &QPushButton::clicked, this, [this] { ZeileVerschieben(lstTextzeilen, 1); });
    connect(lstEbenen, &QListWidget::itemChanged, this, [this] { ZusatzLesen(); });
    connect(lstEbenen, &QListWidget::currentRowChanged, this, [this] { ZusatzLesen(); });
    connect(cmdEbeneHoch, &QPushButton::clicked, this, [this] { ZeileVerschieben(lstEbenen, -1); });
    connect(cmdEbeneRunter, &QPushButton::clicked, this, [this] { ZeileVerschieben(lstEbenen, 1); });
    // The check box writes its field directly, without going through SpaltenLesen.
    connect(chkPLZAusGebiet, &QCheckBox::toggled, this, [this](bool an) { PLZAusGebiet = an; });
}

// Page 4: flag defaults.
void frmDaten::StandardseiteBauen(QVBoxLayout& inhalt)
{
    lblKommentar[4] = Kommentar(tr("Legen Sie hier fest, in welcher Farbe und Ausrichtung und ggf. mit welchem "
                                   "Symbol Fahnen abgebildet werden sollen, wenn die Werte in ihren Daten nicht "
                                   "festgelegt sind."));
    inhalt.addWidget(lblKommentar[4]);
    auto* standard = new QGridLayout;
    standard->addWidget(new QLabel(tr("Farbe:")), 0, 0);
    // The field shows the colour it names.
    txtFarbe = new Farbfeld;
    // White reads the same in either byte order.
    txtFarbe->SetFarbe(0xFFFFFF);
    standard->addWidget(txtFarbe, 0, 1);
    cmdPalette = new QPushButton(tr("Palette..."));
    standard->addWidget(cmdPalette, 0, 2);
    standard->addWidget(new QLabel(tr("Symbol:")), 1, 0);
    lstSymbol = new QListWidget;
    lstSymbol->addItem(tr("(kein Symbol)"));
    lstSymbol->addItems(SymbolNamen(m_symbolordner));
    standard->addWidget(lstSymbol, 1, 1, 3, 1);
    picSymbol = new QLabel;
    picSymbol->setFixedSize(48, 48);
    picSymbol->setAlignment(Qt::AlignCenter);
    standard->addWidget(picSymbol, 1, 2);
    auto* ausrichten = new QGroupBox(tr("Text ausrichten"));
    auto* al = new QVBoxLayout(ausrichten);
    optLinks = new QRadioButton(tr("links"));
    optZentriert = new QRadioButton(tr("zentriert"));
    optRechts = new QRadioButton(tr("rechts"));
    al->addWidget(optLinks);
    al->addWidget(optZentriert);
    al->addWidget(optRechts);
    standard->addWidget(ausrichten, 2, 2, 2, 1);
    inhalt.addLayout(standard);

    // Every change of the text sets the colour; the background only follows when the text is a
    // colour, and the symbol preview is recoloured.
    connect(txtFarbe, &QLineEdit::textChanged, this, [this](const QString& t) {
        FahneFarbe = TextZuFarbe(t);
        if (txtFarbe->IstFarbtext())
            txtFarbe->SetHintergrund(FahneFarbe);
        SymbolZeigen();
    });
    connect(cmdPalette, &QPushButton::clicked, this, [this] {
        uint32_t farbe = FahneFarbe;
        if (FarbeWaehlen && FarbeWaehlen(farbe))
            txtFarbe->setText(FarbeZuText(farbe));
    });
    // Row 0 is "(kein Symbol)" and -1 means no row; both give an empty Symbol.
    connect(lstSymbol, &QListWidget::currentRowChanged, this, [this](int zeile) {
        Symbol = zeile <= 0 ? QString() : lstSymbol->item(zeile)->text();
        SymbolZeigen();
    });
    // Only "links" redraws the symbol: it is the one alignment that mirrors it, and its toggled
    // signal fires both when it is switched on and off.
    connect(optLinks, &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            FahneAusrichtung = 0;
        SymbolZeigen();
    });
    connect(optZentriert, &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            FahneAusrichtung = 1;
    });
    connect(optRechts, &QRadioButton::toggled, this, [this](bool an) {
        if (an)
            FahneAusrichtung = 2;
    });
}

// Page 5: options.
void frmDaten::OptionsseiteBauen(QVBoxLayout& inhalt)
{
    const bool gebiete = EinlesenWas == QLatin1String("Gebiete");
    lblKommentar[5] = Kommentar(gebiete ? tr("Für zusätzliche Informationen zum Einlesen von Gebieten schlagen Sie "
                                             "bitte in der Onlinehilfe <F1> nach.")
                                        : tr("Durch die Autokorrektur werden beim Einlesen von Daten Postleitzahlen "
                                             "ggf. durch die nächst")
                                              + tr(" kleinere bzw. größere ersetzt, damit sie auf der Karte abgebildet "
                                                   "werden können."));
    // Plain text, so "<F1>" is shown as it stands rather than read as a tag.
    lblKommentar[5]->setTextFormat(Qt::PlainText);
    inhalt.addWidget(lblKommentar[5]);
    optUeberschreiben = new QRadioButton(tr("Vorhandene Daten überschreiben"));
    optHinzufuegen = new QRadioButton(tr("Zu vorhandenen Daten hinzufügen"));
    optUeberschreiben->setVisible(!gebiete);
    optHinzufuegen->setVisible(!gebiete);
    inhalt.addWidget(optUeberschreiben);
    inhalt.addWidget(optHinzufuegen);
    chkAutostart = new QCheckBox(tr("beim Öffnen der Datei die Daten aktualisieren"));
    inhalt.addWidget(chkAutostart);
    auto* auto_ = new QHBoxLayout;
    chkAuto = new QCheckBox(tr("automatisch aktualisieren:"));
    // Ten minutes until Vorbelegen puts in the stored interval.
    txtMinuten = new QLineEdit(QStringLiteral("10"));
    txtMinuten->setMaximumWidth(50);
    auto_->addWidget(chkAuto);
    auto_->addWidget(txtMinuten);
    lblMinuten = new QLabel(tr("Minuten"));
    auto_->addWidget(lblMinuten);
    auto_->addStretch();
    inhalt.addLayout(auto_);
    chkKorrektur = new QCheckBox(tr("Autokorrektur für PLZ ohne Gebietsabbildung"));
    chkKorrektur->setVisible(!gebiete);
    inhalt.addWidget(chkKorrektur);
    // How the imported values are split into colour classes.
    auto* klassen = new QHBoxLayout;
    lblKlassen = new QLabel(tr("Klassengrenzen:"));
    cboKlassen = new QComboBox;
    cboKlassen->addItems(KlasseneinteilungNamen());
    lblKlassen->setBuddy(cboKlassen);
    klassen->addWidget(lblKlassen);
    klassen->addWidget(cboKlassen);
    klassen->addStretch();
    inhalt.addLayout(klassen);
    const bool daten = EinlesenWas == QLatin1String("Daten");
    lblKlassen->setVisible(daten);
    cboKlassen->setVisible(daten);
    inhalt.addStretch();

    connect(optHinzufuegen, &QRadioButton::toggled, this, [this](bool an) { Hinzufuegen = an; });
    connect(chkAutostart, &QCheckBox::toggled, this, [this](bool an) { Autostart = an; });
    connect(chkAuto, &QCheckBox::toggled, this, [this](bool an) { AutoAktualisieren = an; });
    connect(txtMinuten, &QLineEdit::textChanged, this, [this](const QString& t) {
        // The label follows the number: 1 gives "Minute", any other value "Minuten".
        AutoMinuten = AutoMinutenAus(t);
        lblMinuten->setText(Zahlwort(AutoMinuten, tr("Minute"), tr("Minuten")));
    });
    connect(chkKorrektur, &QCheckBox::toggled, this, [this](bool an) { Korrektur = an; });
    connect(cboKlassen, &QComboBox::currentIndexChanged, this, [this](int i) {
        // The combo box index is cast to the enum, so the order of KlasseneinteilungNamen must
        // match the enum's order.
        if (!m_fuellen && i >= 0)
            Klassen = static_cast<Klasseneinteilung>(i);
    });
}

// The preview and the buttons.
void frmDaten::RahmenBauen()
{
    txtVorschau = new QPlainTextEdit;
    txtVorschau->setReadOnly(true);
    txtVorschau->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont fest = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    txtVorschau->setFont(fest);
    // The preview is wide enough for 56 characters of the fixed font plus 30 pixels, and 10 lines
    // plus 12 pixels high.
    txtVorschau->setMinimumWidth(QFontMetrics(fest).horizontalAdvance(QString(56, u'X')) + 30);
    txtVorschau->setFixedHeight(QFontMetrics(fest).lineSpacing() * 10 + 12);
    cmdZurueck = new QPushButton(tr("< Zurück"));
    cmdWeiter = new QPushButton(tr("Weiter >"));
    cmdAbbrechen = new QPushButton(tr("Abbrechen"));
    cmdFertig = new QPushButton(tr("Fertigstellen"));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(cmdZurueck);
    knoepfe->addWidget(cmdWeiter);
    knoepfe->addWidget(cmdAbbrechen);
    knoepfe->addWidget(cmdFertig);
    auto* gesamt = new QVBoxLayout(this);
    gesamt->addWidget(Seiten);
    gesamt->addWidget(txtVorschau);
    gesamt->addLayout(knoepfe);

    connect(cmdWeiter, &QPushButton::clicked, this, [this] { Weiter(); });
    connect(cmdZurueck, &QPushButton::clicked, this, [this] { Zurueck(); });
    connect(cmdFertig, &QPushButton::clicked, this, [this] { Fertigstellen(); });
    // reject is the override below, which also empties the preview.
    connect(cmdAbbrechen, &QPushButton::clicked, this, [this] { reject(); });
}

// Every control is named after its member, for tests (findChild).
void frmDaten::Namen()
{
    const std::pair<QObject*, const char*> liste[] = {
        {Seiten, "Seiten"},
        {cmdDatei, "cmdDatei"},
        {lblDatei, "lblDatei"},
        {fraTabelle, "fraTabelle"},
        {lstTabellen, "lstTabellen"},
        {fraTrennzeichen, "fraTrennzeichen"},
        {optSemikolon, "optSemikolon"},
        {optTabulator, "optTabulator"},
        {optLeerzeichen, "optLeerzeichen"},
        {optAnderes, "optAnderes"},
        {txtAnderes, "txtAnderes"},
        {optUeberschriften, "optUeberschriften"},
        {optKeineUeberschriften, "optKeineUeberschriften"},
        {lstFeld1, "lstFeld1"},
        {lblLand, "lblLand"},
        {cboLand, "cboLand"},
        {lblTextzeilen, "lblTextzeilen"},
        {lstTextzeilen, "lstTextzeilen"},
        {cmdZeileHoch, "cmdZeileHoch"},
        {cmdZeileRunter, "cmdZeileRunter"},
        {lblInfos, "lblInfos"},
        {lstInfos, "lstInfos"},
        {lblEbenen, "lblEbenen"},
        {lstEbenen, "lstEbenen"},
        {cmdEbeneHoch, "cmdEbeneHoch"},
        {cmdEbeneRunter, "cmdEbeneRunter"},
        {chkPLZAusGebiet, "chkPLZAusGebiet"},
        {txtFarbe, "txtFarbe"},
        {cmdPalette, "cmdPalette"},
        {lstSymbol, "lstSymbol"},
        {picSymbol, "picSymbol"},
        {optLinks, "optLinks"},
        {optZentriert, "optZentriert"},
        {optRechts, "optRechts"},
        {optUeberschreiben, "optUeberschreiben"},
        {optHinzufuegen, "optHinzufuegen"},
        {chkAutostart, "chkAutostart"},
        {chkAuto, "chkAuto"},
        {txtMinuten, "txtMinuten"},
        {lblMinuten, "lblMinuten"},
        {chkKorrektur, "chkKorrektur"},
        {lblKlassen, "lblKlassen"},
        {cboKlassen, "cboKlassen"},
        {txtVorschau, "txtVorschau"},
        {cmdZurueck, "cmdZurueck"},
        {cmdWeiter, "cmdWeiter"},
        {cmdAbbrechen, "cmdAbbrechen"},
        {cmdFertig, "cmdFertig"},
    };
    for (const auto& [objekt, name] : liste)
        objekt->setObjectName(QLatin1String(name));
    // Page 1 has no comment label of its own, so lblKommentar[1] is skipped when it is null;
    // cboFeld[0] is not created by FelderseiteBauen either.
    for (int k = 0; k < 6; ++k) {
        if (lblKommentar[k])
            lblKommentar[k]->setObjectName(QStringLiteral("lblKommentar%1").arg(k));
    }
    for (int k = 0; k < 5; ++k) {
        lblFeld[k]->setObjectName(QStringLiteral("lblFeld%1").arg(k));
        if (cboFeld[k])
            cboFeld[k]->setObjectName(QStringLiteral("cboFeld%1").arg(k));
    }
}

frmDaten::~frmDaten() = default;

// The link columns are saved first because QuelleLaden ends in SpaltenNeu, which overwrites Spalte
// and the extra lists with a guess from the headings; SpaltenWaehlen and ZusatzlistenFuellen then
// put the saved columns back.
void frmDaten::Vorbelegen()
{
    // The columns of an existing link, as the caller set them: the lists are
    // rebuilt below, which assigns columns by their headings.
    const std::array<int, 5> link = Spalte;
    const int landLink = LandSpalte;
    const std::vector<int> zeilenLink = Textzeilen;
    const std::vector<int> infosLink = Infospalten;
    const std::vector<int> ebenenLink = Ebenenspalten;
    // While m_fuellen is set, the controls' signals write nothing back and load nothing.
    m_fuellen = true;
    lblDatei->setText(Dateiname.isEmpty() ? tr("(keine Datei ausgewählt)") : QDir::toNativeSeparators(Dateiname));
    // ";" or no separator selects the semicolon; any other value, for example "|", selects
    // "Anderes" with its first character.
    if (Trennzeichen == QLatin1String(";") || Trennzeichen.isEmpty())
        optSemikolon->setChecked(true);
    else if (Trennzeichen == QLatin1String("\t"))
        optTabulator->setChecked(true);
    else if (Trennzeichen == QLatin1String(" "))
        optLeerzeichen->setChecked(true);
    else {
        optAnderes->setChecked(true);
        txtAnderes->setText(Trennzeichen.left(1));
    }
    (Ueberschriften ? optUeberschriften : optKeineUeberschriften)->setChecked(true);
    chkPLZAusGebiet->setChecked(PLZAusGebiet);
    txtFarbe->setText(FarbeZuText(FahneFarbe));
    int symbolZeile = 0;
    // The search starts after "(kein Symbol)" and stops at the first name SymbolnameGleich
    // accepts; without a match row 0 stays, which means no symbol.
    for (int i = 1; i < lstSymbol->count() && !Symbol.isEmpty() && symbolZeile == 0; ++i) {
        if (SymbolnameGleich(lstSymbol->item(i)->text(), Symbol))
            symbolZeile = i;
    }
    lstSymbol->setCurrentRow(symbolZeile);
    (FahneAusrichtung == 2 ? optRechts : FahneAusrichtung == 1 ? optZentriert : optLinks)->setChecked(true);
    (Hinzufuegen ? optHinzufuegen : optUeberschreiben)->setChecked(true);
    chkAutostart->setChecked(Autostart);
    chkAuto->setChecked(AutoAktualisieren);
    txtMinuten->setText(QString::number(AutoMinuten));
    chkKorrektur->setChecked(Korrektur);
    cboKlassen->setCurrentIndex(static_cast<int>(Klassen));
    m_fuellen = false;
    // Without a file the format counts as text.
    DateiFormat = Dateiname.isEmpty() ? QStringLiteral("Text") : ImportDateiformat(Dateiname);
    QuelleLaden();
    SpaltenWaehlen(link, landLink);
    ZusatzlistenFuellen(zeilenLink, infosLink, ebenenLink);
    SeiteZeigen(0);
}

// Columns count from 1. Field 0 takes 1 to anzahl; the drop-downs take 0 to anzahl, since index 0
// is "(frei)". A value out of range keeps the choice made by heading: with 3 columns a stored 5 is
// ignored.
void frmDaten::SpaltenWaehlen(const std::array<int, 5>& spalten, int land)
{
    const int anzahl = static_cast<int>(m_namen.size());
    if (anzahl == 0)
        return;
    // A column the source no longer has keeps the assignment by heading.
    m_fuellen = true;
    if (spalten[0] >= 1 && spalten[0] <= anzahl)
        lstFeld1->setCurrentRow(spalten[0] - 1);
    // Only fields that the mode shows are set.
    for (int k = 1; k < m_felder; ++k) {
        const int spalte = spalten[static_cast<size_t>(k)];
        if (spalte >= 0 && spalte <= anzahl)
            cboFeld[k]->setCurrentIndex(spalte);
    }
    if (EinlesenWas == QLatin1String("Fahnen") && land >= 0 && land <= anzahl)
        cboLand->setCurrentIndex(land);
    m_fuellen = false;
    // SpaltenLesen writes the final choice back into Spalte and LandSpalte.
    SpaltenLesen();
}

void frmDaten::ZusatzlistenFuellen(const std::vector<int>& zeilen, const std::vector<int>& infos,
                                   const std::vector<int>& ebenen)
{
    const int anzahl = static_cast<int>(m_namen.size());
    // Each item keeps its column number in Qt::UserRole, so moving it in the list does not change
    // the column it stands for.
    const auto eintrag = [this](QListWidget* liste, int spalte, bool an) {
        auto* e = new QListWidgetItem(m_namen.value(spalte - 1), liste);
        e->setData(Qt::UserRole, spalte);
        e->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        e->setCheckState(an ? Qt::Checked : Qt::Unchecked);
    };
    m_fuellen = true;
    lstTextzeilen->clear();
    lstInfos->clear();
    lstEbenen->clear();
    // The chosen columns first, in their order, then the other columns.
    const auto geordnet = [&](QListWidget* liste, const std::vector<int>& gewaehlt) {
        std::vector<int> genommen;
        for (const int s : gewaehlt) {
            if (s >= 1 && s <= anzahl && std::find(genommen.begin(), genommen.end(), s) == genommen.end()) {
                eintrag(liste, s, true);
                genommen.push_back(s);
            }
        }
        for (int s = 1; s <= anzahl; ++s) {
            if (std::find(genommen.begin(), genommen.end(), s) == genommen.end())
                eintrag(liste, s, false);
        }
    };
    geordnet(lstTextzeilen, zeilen);
    geordnet(lstEbenen, ebenen);
    // The info list keeps column order and only ticks the chosen columns.
    for (int s = 1; s <= anzahl; ++s)
        eintrag(lstInfos, s, std::find(infos.begin(), infos.end(), s) != infos.end());
    m_fuellen = false;
    ZusatzLesen();
}

void frmDaten::ZusatzLesen()
{
    if (m_fuellen)
        return;
    // The ticked columns are read in list order, which is the order of the extra text lines and of
    // the levels.
    const auto angehakt = [](const QListWidget* liste) {
        std::vector<int> spalten;
        for (int i = 0; i < liste->count(); ++i) {
            if (liste->item(i)->checkState() == Qt::Checked)
                spalten.push_back(liste->item(i)->data(Qt::UserRole).toInt());
        }
        return spalten;
    };
    Textzeilen = angehakt(lstTextzeilen);
    Infospalten = angehakt(lstInfos);
    Ebenenspalten = angehakt(lstEbenen);
    // "Up" needs a current row below the first; "down" needs a current row above the last.
    for (const auto& [liste, hoch, runter] : {std::tuple{lstTextzeilen, cmdZeileHoch, cmdZeileRunter},
                                              std::tuple{lstEbenen, cmdEbeneHoch, cmdEbeneRunter}}) {
        hoch->setEnabled(liste->currentRow() > 0);
        runter->setEnabled(liste->currentRow() >= 0 && liste->currentRow() < liste->count() - 1);
    }
}

void frmDaten::ZeileVerschieben(QListWidget* liste, int richtung)
{
    const int zeile = liste->currentRow();
    const int ziel = zeile + richtung;
    if (zeile < 0 || ziel < 0 || ziel >= liste->count())
        return;
    // Taking and inserting the item would fire itemChanged and currentRowChanged; m_fuellen
    // silences them, and a single ZusatzLesen follows.
    m_fuellen = true;
    QListWidgetItem* e = liste->takeItem(zeile);
    liste->insertItem(ziel, e);
    liste->setCurrentRow(ziel);
    m_fuellen = false;
    ZusatzLesen();
}

// Empty when the file has no headings, the field is "(frei)" (column 0) or the field number is out
// of range; otherwise the heading of the field's column.
QString frmDaten::Spaltenname(int feld) const
{
    const int spalte = feld >= 0 && feld < static_cast<int>(Spalte.size()) ? Spalte[static_cast<size_t>(feld)] : 0;
    return Ueberschriften && spalte >= 1 ? m_namen.value(spalte - 1) : QString();
}

int frmDaten::Seite() const
{
    return Seiten->currentIndex();
}

void frmDaten::DateiKnopf()
{
    // For flags the control files come first in the filter list; "Alle Dateien" is always last.
    QString filter = tr("Datendateien (*.txt *.xls *.xlsx *.xlsm *.ods *.csv *.vkr *.vkg)");
    if (EinlesenWas == QLatin1String("Fahnen"))
        filter = tr("Steuerdateien (*.vks)") + QStringLiteral(";;") + filter;
    filter += QStringLiteral(";;") + tr("Alle Dateien (*.*)");
    const QString pfad = DateiWaehlen ? DateiWaehlen(tr("Datei auswählen..."), filter) : QString();
    // A cancelled choice or the same file again changes nothing.
    if (!pfad.isEmpty() && pfad != Dateiname)
        DateiSetzen(pfad);
}

void frmDaten::DateiSetzen(const QString& pfad)
{
    Dateiname = pfad;
    DateiFormat = ImportDateiformat(pfad);
    lblDatei->setText(QDir::toNativeSeparators(pfad));
    // Worksheets and text files start with headings on and the first sheet, and then go straight
    // to page 1.
    if (DateiFormat == QLatin1String("Excel") || DateiFormat == QLatin1String("Text")) {
        Ueberschriften = true;
        m_fuellen = true;
        optUeberschriften->setChecked(true);
        m_fuellen = false;
        Tabelle = 1;
    }
    QuelleLaden();
    if (!Dateiname.isEmpty() && (DateiFormat == QLatin1String("Excel") || DateiFormat == QLatin1String("Text")))
        SeiteZeigen(1);
    else
        KnoepfeSetzen();
}

void frmDaten::QuelleLaden()
{
    // The preview is emptied first, so a failed load leaves no columns of the previous file.
    m_vorschau.Leeren();
    QString fehler;
    bool ok = true;
    // Only worksheets and text files are loaded here; other formats load nothing.
    if (!Dateiname.isEmpty() && DateiFormat == QLatin1String("Excel")) {
        ok = m_vorschau.MappeLaden(Dateiname, fehler);
        if (!ok)
            m_meldungen.Zeigen(tr("Die Tabellendatei konnte nicht geöffnet werden.") + QStringLiteral("\r\n\r\n")
                                   + fehler,
                               tr("Achtung:"), MeldungKnoepfe::Ok, MeldungSymbol::Warnung);
    } else if (!Dateiname.isEmpty() && DateiFormat == QLatin1String("Text")) {
        ok = m_vorschau.TextLaden(Dateiname, TrennzeichenAus(Trennzeichen), fehler);
        if (!ok)
            m_meldungen.Dateifehler(fehler);
    }
    // A file that failed to load is forgotten and the format reset to text.
    if (!ok) {
        Dateiname.clear();
        DateiFormat = QStringLiteral("Text");
        lblDatei->setText(tr("(keine Datei ausgewählt)"));
    }
    m_fuellen = true;
    lstTabellen->clear();
    lstTabellen->addItems(m_vorschau.Blattnamen());
    // Tabelle is clamped to the sheets: Tabelle 3 with 2 sheets selects row 1; with no sheets row
    // 0 is chosen.
    lstTabellen->setCurrentRow(std::clamp(Tabelle, 1, std::max(lstTabellen->count(), 1)) - 1);
    m_fuellen = false;
    // Worksheets show the sheet list, every other format the separator choice.
    const bool mappe = DateiFormat == QLatin1String("Excel");
    fraTabelle->setVisible(mappe);
    fraTrennzeichen->setVisible(!mappe);
    SpaltenNeu();
}

void frmDaten::TrennzeichenLesen()
{
    if (optSemikolon->isChecked())
        Trennzeichen = QStringLiteral(";");
    else if (optTabulator->isChecked())
        Trennzeichen = QStringLiteral("\t");
    else if (optLeerzeichen->isChecked())
        Trennzeichen = QStringLiteral(" ");
    else
        Trennzeichen = txtAnderes->text().isEmpty() ? QStringLiteral(";") : txtAnderes->text().left(1);
    // The new separator reloads the text file; an error here is not reported.
    if (DateiFormat == QLatin1String("Text") && !Dateiname.isEmpty()) {
        QString fehler;
        m_vorschau.TextLaden(Dateiname, TrennzeichenAus(Trennzeichen), fehler);
    }
    SpaltenNeu();
}

void frmDaten::SpaltenNeu()
{
    const bool spalten = DateiFormat == QLatin1String("Excel") || DateiFormat == QLatin1String("Text");
    // Column names come only from a loaded worksheet or text file; otherwise the lists stay empty.
    m_namen = spalten && !Dateiname.isEmpty() ? m_vorschau.Spaltennamen(Tabelle, Ueberschriften) : QStringList();
    const std::array<int, 5> zuordnung = SpaltenZuordnen(EinlesenWas, m_namen);
    m_fuellen = true;
    lstFeld1->clear();
    lstFeld1->addItems(m_namen);
    // Index 0 of each drop-down is "(frei)", so column n sits at index n, while in lstFeld1 column
    // n is row n-1.
    for (QComboBox* c : {cboFeld[1], cboFeld[2], cboFeld[3], cboFeld[4], cboLand}) {
        c->clear();
        c->addItem(tr("(frei)"));
        c->addItems(m_namen);
    }
    if (!m_namen.isEmpty()) {
        // Field 0 gets at least column 1 even when the guess is 0, since the list has no "free"
        // entry.
        lstFeld1->setCurrentRow(std::clamp(zuordnung[0], 1, static_cast<int>(m_namen.size())) - 1);
        for (int k = 1; k < 5; ++k)
            cboFeld[k]->setCurrentIndex(
                std::clamp(zuordnung[static_cast<size_t>(k)], 0, static_cast<int>(m_namen.size())));
        cboLand->setCurrentIndex(std::clamp(LandSpalteZuordnen(m_namen), 0, static_cast<int>(m_namen.size())));
    }
    m_fuellen = false;
    // Territories: the columns right after the territory column that hold
    // no other field are taken as level columns ("PLZ;Gebiet;Bezirk;Region").
    const bool ebenen = EinlesenWas == QLatin1String("Gebiete") && Ueberschriften && !m_namen.isEmpty();
    // Text lines and info columns start with nothing ticked after every rebuild; only the levels
    // get a guess.
    ZusatzlistenFuellen({}, {}, ebenen ? EbenenspaltenZuordnen(m_namen, zuordnung) : std::vector<int>{});
    SpaltenLesen();
}

void frmDaten::SpaltenLesen()
{
    if (m_fuellen)
        return;
    // No row gives 0, meaning no column.
    Spalte[0] = lstFeld1->currentRow() + 1;
    for (int k = 1; k < 5; ++k)
        Spalte[static_cast<size_t>(k)] = k < m_felder ? std::max(cboFeld[k]->currentIndex(), 0) : 0;
    LandSpalte = EinlesenWas == QLatin1String("Fahnen") ? std::max(cboLand->currentIndex(), 0) : 0;
    KnoepfeSetzen();
    VorschauNeu();
}

void frmDaten::VorschauNeu()
{
    // Documents and control files have no preview.
    if (DateiFormat == QLatin1String("Diagramm") || DateiFormat == QLatin1String("Steuerdatei")) {
        txtVorschau->setPlainText(tr("(keine Vorschau verfügbar)"));
        return;
    }
    if (Dateiname.isEmpty()) {
        txtVorschau->clear();
        return;
    }
    txtVorschau->setPlainText(
        m_vorschau.Text(Seite(), Tabelle, Ueberschriften, Spalte, m_namen, VorschauTitel(EinlesenWas))
            .replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

void frmDaten::SymbolZeigen()
{
    QPixmap bild;
    QByteArray svg;
    const QString datei = Symbol.isEmpty() ? QString() : SymbolDatei(m_symbolordner, Symbol);
    // The stored colour is split into red, green and blue bytes for the colouring; without a
    // symbol or when colouring fails, the picture is emptied.
    if (!datei.isEmpty()
        && SvgEinfaerben(datei, FahneFarbe & 0xFF, (FahneFarbe >> 8) & 0xFF, (FahneFarbe >> 16) & 0xFF, svg)) {
        QSvgRenderer r(svg);
        QImage b(picSymbol->size(), QImage::Format_ARGB32_Premultiplied);
        b.fill(Qt::transparent);
        QPainter p(&b);
        // A 4-pixel margin: in the 48-pixel label the symbol takes 40 × 40 pixels.
        r.render(&p, QRectF(4, 4, b.width() - 8, b.height() - 8));
        p.end();
        // Flags with their box on the left show the symbol mirrored, as on the map.
        if (FahneAusrichtung == 0)
            b = b.mirrored(true, false);
        bild = QPixmap::fromImage(b);
    }
    picSymbol->setPixmap(bild);
}

void frmDaten::SeiteZeigen(int seite)
{
    // Page numbers are clamped to 0–5.
    Seiten->setCurrentIndex(std::clamp(seite, 0, 5));
    KnoepfeSetzen();
    VorschauNeu();
}

void frmDaten::KnoepfeSetzen()
{
    const int s = Seite();
    const bool pfad = !Dateiname.isEmpty();
    const bool dokument = DateiFormat == QLatin1String("Diagramm");
    const bool steuer = DateiFormat == QLatin1String("Steuerdatei");
    const bool fahnen = EinlesenWas == QLatin1String("Fahnen");
    // Only page 3 checks the fields: it needs a column for field 0 and a source with columns.
    const bool feldOk = s != 3 || (Spalte[0] >= 1 && !m_namen.isEmpty());
    // "Weiter" is allowed on pages 0 to 3, and on page 4 only for flags not read from a document;
    // never on page 5, never for control files, and on page 0 only once a file is chosen.
    bool weiter = s < 4 || (s == 4 && fahnen && !dokument);
    if (s == 0 && !pfad)
        weiter = false;
    if (steuer)
        weiter = false;
    cmdWeiter->setEnabled(weiter && feldOk && s < 5);
    cmdZurueck->setEnabled(s > 0);
    // Finishing needs a file and, on page 3, a chosen field 0; the enabled forward button is the
    // default, otherwise "Fertigstellen".
    cmdFertig->setEnabled(pfad && feldOk);
    (cmdWeiter->isEnabled() ? cmdWeiter : cmdFertig)->setDefault(true);
}

void frmDaten::Weiter()
{
    if (!cmdWeiter->isEnabled())
        return;
    const int s = Seite();
    const bool fahnen = EinlesenWas == QLatin1String("Fahnen");
    // A document jumps from page 0 to page 4, and page 4 is for flags only: data on page 3 goes to
    // 5, a document for data goes from 0 to 5.
    int neu = s + 1;
    if (s == 0 && DateiFormat == QLatin1String("Diagramm"))
        neu = 4;
    if (neu == 4 && !fahnen)
        neu = 5;
    SeiteZeigen(neu);
}

void frmDaten::Zurueck()
{
    const int s = Seite();
    if (s == 0)
        return;
    const bool fahnen = EinlesenWas == QLatin1String("Fahnen");
    // Going back skips page 4 for anything but flags (5 → 3), and a document always goes back to
    // page 0.
    int neu = s - 1;
    if (neu == 4 && !fahnen)
        neu = 3;
    if (DateiFormat == QLatin1String("Diagramm"))
        neu = 0;
    SeiteZeigen(neu);
}

void frmDaten::Fertigstellen()
{
    if (!cmdFertig->isEnabled())
        return;
    // The interval is read from the text once more, so the value typed last counts.
    AutoMinuten = AutoMinutenAus(txtMinuten->text());
    OK = true;
    m_vorschau.Leeren();
    accept();
}

// Cancelling through the button and the dialog's own rejection both end here and empty the
// preview.
void frmDaten::reject()
{
    OK = false;
    m_vorschau.Leeren();
    QDialog::reject();
}

void frmDaten::AuftragSetzen(const Importauftrag& a)
{
    const bool daten = EinlesenWas == QLatin1String("Daten");
    Dateiname = a.Dateiname;
    Ueberschriften = a.Ueberschriften;
    Trennzeichen = a.Trennzeichen;
    // Sheets are counted from 1, so 0 or less becomes 1.
    Tabelle = std::max(a.Tabelle, 1);
    Spalte = a.Spalten;
    if (daten) {
        // Data keep only field 0 (at least column 1) and the value column; the missing class split
        // defaults to equal width.
        Spalte = {std::max(a.Spalten[0], 1), a.Spalten[1], 0, 0, 0};
        Korrektur = a.Korrektur;
        PLZAusGebiet = a.PLZAusGebiet;
        Klassen = a.Klassen.value_or(Klasseneinteilung::GleicheBreite);
    } else if (EinlesenWas == QLatin1String("Fahnen")) {
        LandSpalte = a.LandSpalte;
        // The first text column becomes the label field, the rest the further lines: {4, 6, 7}
        // gives Spalte[1] = 4 and Textzeilen {6, 7}; a single column gives no further lines.
        const std::vector<int> text = FahnenTextspalten(a);
        Spalte[1] = text.empty() ? 0 : text.front();
        Textzeilen.assign(text.size() > 1 ? text.begin() + 1 : text.end(), text.end());
        Infospalten = a.Infospalten;
        Korrektur = a.Korrektur;
        FahneFarbe = a.Farbe;
        Symbol = a.Symbol;
        FahneAusrichtung = a.Ausrichtung;
    } else {
        Ebenenspalten = a.Ebenenspalten;
    }
    AutoAktualisieren = a.Aktualisieren;
    // The interval is clamped to 1–60 minutes.
    AutoMinuten = std::clamp(a.Intervall, 1, 60);
    Autostart = a.Autostart;
}

Importauftrag frmDaten::Auftrag() const
{
    Importauftrag a;
    a.Dateiname = Dateiname;
    a.Format = DateiFormat;
    a.Trennzeichen = Trennzeichen;
    a.Tabelle = Tabelle;
    a.Ueberschriften = Ueberschriften;
    a.Spalten = Spalte;
    a.LandSpalte = LandSpalte;
    if (EinlesenWas == QLatin1String("Fahnen")) {
        // The text column first, then the further lines (each column once).
        if (!Textzeilen.empty()) {
            if (Spalte[1] >= 1)
                a.Textspalten.push_back(Spalte[1]);
            for (const int s : Textzeilen) {
                if (std::find(a.Textspalten.begin(), a.Textspalten.end(), s) == a.Textspalten.end())
                    a.Textspalten.push_back(s);
            }
        }
        a.Infospalten = Infospalten;
    }
    if (EinlesenWas == QLatin1String("Gebiete"))
        a.Ebenenspalten = Ebenenspalten;
    a.Korrektur = Korrektur;
    a.PLZAusGebiet = PLZAusGebiet;
    // Replacing is the opposite of adding.
    a.Ersetzen = !Hinzufuegen;
    a.Farbe = FahneFarbe;
    a.Symbol = Symbol;
    a.Ausrichtung = FahneAusrichtung;
    a.Aktualisieren = AutoAktualisieren;
    a.Autostart = Autostart;
    // The interval is capped at 60 minutes here.
    a.Intervall = std::min(AutoMinuten, 60);
    if (EinlesenWas == QLatin1String("Daten"))
        a.Klassen = Klassen;
    return a;
}
