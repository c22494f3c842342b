#include "ui/frmDetails.h"

#include "core/Zahlformat.h"
#include "core/Einstellungen.h"
#include "core/Meldungen.h"
#include "core/Zahlen.h"
#include "application/clsApp.h"
#include "data/Farben.h"
#include "data/clsDaten.h"
#include "data/clsFarbtabelle.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "document/clsView.h"
#include "flags/Symbole.h"
#include "map/clsLayern.h"
#include "render/QtZeichenflaeche.h"
#include "territories/clsGebiete.h"
#include "ui/Farbfeld.h"
#include "ui/Schriftwahl.h"
#include "ui/frmMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

const QString kAuto = AutoText();

// Which of the filled line edits the user has typed into since they were filled.
const char* const kBearbeitet = "bearbeitet";

void Bearbeitbar(QLineEdit* feld)
{
    QObject::connect(feld, &QLineEdit::textEdited, feld, [feld] { feld->setProperty(kBearbeitet, true); });
}

// True once after the user typed into the field.
bool Abholen(QLineEdit* feld)
{
    const bool ja = feld->property(kBearbeitet).toBool();
    feld->setProperty(kBearbeitet, false);
    return ja;
}

void Setzen(QLineEdit* feld, const QString& text)
{
    feld->setText(text);
    feld->setProperty(kBearbeitet, false);
}


} // namespace

// What the dialog found, to put back on "Abbrechen".
struct frmDetails::Sicherung
{
    clsKarte Karte;
    clsFarbtabelle Farben;
    std::vector<clsLayer> Layer;
    int16_t DatenAnzeigen;
    bool Gebietsweise;
    bool NullwerteAnzeigen;
    double DatenPunktGroesse;
    double DatenPunktGroesseBis;
    // Edits are reported once, on "OK": none while the dialog previews them.
    clsDokument::AenderungenAussetzen Aussetzen;

    Sicherung(clsDokument& dok, const clsKarte& karte)
        : Karte(karte)
        , Farben(dok.Farben())
        , Layer(dok.Layern().Kopie())
        , DatenAnzeigen(dok.DatenAnzeigen)
        , Gebietsweise(dok.Gebietsweise)
        , NullwerteAnzeigen(dok.NullwerteAnzeigen)
        , DatenPunktGroesse(dok.DatenPunktGroesse)
        , DatenPunktGroesseBis(dok.DatenPunktGroesseBis)
        , Aussetzen(dok)
    {
    }

    void Zurueck(clsDokument& dok, clsKarte& karte) const
    {
        karte = Karte;
        dok.Farben() = Farben;
        dok.Layern().Wiederherstellen(Layer);
        dok.DatenAnzeigen = DatenAnzeigen;
        dok.Gebietsweise = Gebietsweise;
        dok.NullwerteAnzeigen = NullwerteAnzeigen;
        dok.DatenPunktGroesse = DatenPunktGroesse;
        dok.DatenPunktGroesseBis = DatenPunktGroesseBis;
    }
};

QStringList frmDetails::Registernamen()
{
    return {QStringLiteral("Kartenlayout"), QStringLiteral("PLZ-Daten"), QStringLiteral("Legende"),
            QStringLiteral("Kartenlayer")};
}

QString frmDetails::DateinameKuerzen(const QString& pfad, int limit)
{
    QString name = pfad;
    // Both separators count: documents may come from either kind of system.
    auto trenner = [](const QString& s) {
        for (qsizetype i = 4; i < s.size(); ++i) {
            if (s[i] == u'\\' || s[i] == u'/')
                return i;
        }
        return qsizetype(-1);
    };
    while (name.size() > limit) {
        const qsizetype i = trenner(name);
        if (i < 0)
            break;
        name = QStringLiteral("...") + name[i] + name.mid(i + 1);
    }
    if (name.size() > limit)
        name = name.left(limit - 3) + QStringLiteral("...");
    return name;
}

frmDetails::frmDetails(frmMain& fenster, const QString& strTab)
    : QDialog(&fenster)
    , m_fenster(fenster)
    , m_dok(*fenster.Anw.ActiveDokument())
    , m_karte(*fenster.Anw.ActiveKarte())
{
    m_sicherung = std::make_unique<Sicherung>(m_dok, m_karte);
    setWindowTitle(tr("Karteneinstellungen"));
    Schriftwahl = ::SchriftWaehlen;

    auto* haupt = new QVBoxLayout(this);
    TabStrip1 = new QTabWidget(this);
    TabStrip1->addTab(KartenlayoutAnlegen(), tr("Kartenlayout"));
    TabStrip1->addTab(DatenAnlegen(), tr("PLZ-Daten"));
    TabStrip1->addTab(LegendeAnlegen(), tr("Legende"));
    TabStrip1->addTab(LayerAnlegen(), tr("Kartenlayer"));
    haupt->addWidget(TabStrip1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    cmdOK = new QPushButton(tr("OK"), this);
    cmdAbbrechen = new QPushButton(tr("Abbrechen"), this);
    cmdOK->setAutoDefault(false);
    cmdAbbrechen->setAutoDefault(false);
    knoepfe->addWidget(cmdOK);
    knoepfe->addWidget(cmdAbbrechen);
    haupt->addLayout(knoepfe);
    connect(cmdOK, &QPushButton::clicked, this, &frmDetails::accept);
    connect(cmdAbbrechen, &QPushButton::clicked, this, &frmDetails::reject);

    const std::function<void()> tipp = [this] {
        if (m_fenster.Dialoge.Tipp)
            m_fenster.Dialoge.Tipp(QStringLiteral("Farben verwenden"));
    };
    for (Farbfeld* f : {txtFarbeVon, txtFarbeBis, txtLayerFarbe})
        f->Tipp = tipp;
    for (int r = 0; r < 5; ++r) {
        txtFarbePLZ[r]->Tipp = tipp;
        if (r > 0)
            txtFarbeI[r]->Tipp = tipp;
    }

    Fuellen();
    Verbinden();
    m_fuellen = false;
    RegisterWaehlen(strTab);

    // Two thirds across the screen, centred vertically.
    adjustSize();
    if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
        const QRect s = schirm->availableGeometry();
        const int x = std::min(s.x() + s.width() * 2 / 3 - width() / 2, s.right() - width());
        move(std::max(x, s.x()), s.y() + std::max(0, (s.height() - height()) / 2));
    }
}

frmDetails::~frmDetails()
{
    // Gone without OK or Abbrechen (its window closed): what was set stays,
    // as with OK, but nothing is drawn any more.
    if (!m_beendet) {
        m_sicherung.reset();
        if (m_geaendert)
            m_dok.Bearbeitet(tr("Karteneinstellungen"));
    }
}

bool frmDetails::RegisterWaehlen(const QString& name)
{
    const int i = Registernamen().indexOf(name);
    if (i < 0)
        return false;
    TabStrip1->setCurrentIndex(i);
    return true;
}

QString frmDetails::AktuellesRegister() const
{
    return Registernamen().value(TabStrip1->currentIndex());
}

// ---------------------------------------------------------------- building

QWidget* frmDetails::KartenlayoutAnlegen()
{
    auto* seite = new QWidget(this);
    auto* raster = new QGridLayout(seite);

    auto* plz = new QGroupBox(tr("Postleitzahlengebiete anzeigen"), seite);
    {
        auto* l = new QGridLayout(plz);
        chkPLZGebiete = new QCheckBox(tr("Grenzen der PLZ-Gebiete"), plz);
        chkPostleitzahlen = new QCheckBox(tr("Postleitzahlen"), plz);
        chkOrtsbezeichnungen = new QCheckBox(tr("Orte"), plz);
        cmdPLZFont = new QPushButton(tr("Schrift..."), plz);
        txtPLZFontMin = new QLineEdit(plz);
        txtPLZFontMin->setMaxLength(1);
        txtPLZFontMin->setMaximumWidth(40);
        l->addWidget(chkPLZGebiete, 0, 0, 1, 2);
        l->addWidget(chkPostleitzahlen, 1, 0);
        l->addWidget(chkOrtsbezeichnungen, 2, 0);
        l->addWidget(cmdPLZFont, 1, 1, Qt::AlignRight);
        auto* min = new QHBoxLayout;
        min->addWidget(new QLabel(tr("Kleinste dargestellte Schriftgröße:"), plz));
        min->addWidget(txtPLZFontMin);
        min->addStretch();
        l->addLayout(min, 3, 0, 1, 2);
    }
    auto* schrift = new QGroupBox(tr("Schriftzüge anzeigen"), seite);
    {
        auto* l = new QGridLayout(schrift);
        chkGebieteAnzeigen = new QCheckBox(tr("Bezeichnungen der PLZ-Bereiche"), schrift);
        cmdGebieteFont = new QPushButton(tr("Schrift..."), schrift);
        chkUeberschneidung = new QCheckBox(tr("Beschriftungen ohne Überschneidung"), schrift);
        chkUeberschneidung->setToolTip(
            tr("Gebietsbezeichnungen, Städte, Postleitzahlen und Straßenschilder werden nach Vorrang gesetzt; "
               "eine Beschriftung, die eine schon gesetzte überdecken würde, entfällt."));
        l->addWidget(chkGebieteAnzeigen, 0, 0);
        l->addWidget(cmdGebieteFont, 0, 1, Qt::AlignRight);
        l->addWidget(chkUeberschneidung, 1, 0, 1, 2);
    }
    auto* staedte = new QGroupBox(tr("Städte anzeigen"), seite);
    {
        auto* l = new QGridLayout(staedte);
        chkOrte = new QCheckBox(tr("Städte ab"), staedte);
        txtStaedteAb = new QLineEdit(staedte);
        txtStaedteAb->setMaximumWidth(90);
        chkStaedtepunkte = new QCheckBox(tr("mit Markierungspunkt"), staedte);
        cmdOrteFont = new QPushButton(tr("Schrift..."), staedte);
        auto* ab = new QHBoxLayout;
        ab->addWidget(chkOrte);
        ab->addWidget(txtStaedteAb);
        ab->addWidget(new QLabel(tr("Einw."), staedte));
        ab->addStretch();
        l->addLayout(ab, 0, 0);
        l->addWidget(cmdOrteFont, 0, 1, Qt::AlignRight);
        l->addWidget(chkStaedtepunkte, 1, 0);
    }
    auto* strassen = new QGroupBox(tr("Straßen anzeigen"), seite);
    {
        auto* l = new QHBoxLayout(strassen);
        chkAutobahnen = new QCheckBox(tr("Autobahnen und Bundesstraßen"), strassen);
        l->addWidget(chkAutobahnen);
        l->addStretch();
    }
    auto* fahnen = new QGroupBox(tr("Fahnen anzeigen"), seite);
    {
        auto* l = new QGridLayout(fahnen);
        chkFahnen = new QCheckBox(tr("Fahnen"), fahnen);
        cboFZeilen = new QComboBox(fahnen);
        for (int i = 0; i <= 9; ++i)
            cboFZeilen->addItem(QString::number(i), i);
        chkFahneTextfeld = new QCheckBox(tr("mit farbigem Textfeld"), fahnen);
        cmdFahneFont = new QPushButton(tr("Schrift..."), fahnen);
        auto* zeilen = new QHBoxLayout;
        zeilen->addWidget(chkFahnen);
        zeilen->addWidget(new QLabel(tr("(max."), fahnen));
        zeilen->addWidget(cboFZeilen);
        zeilen->addWidget(new QLabel(tr("Zeilen)"), fahnen));
        zeilen->addStretch();
        l->addLayout(zeilen, 0, 0);
        l->addWidget(cmdFahneFont, 0, 1, Qt::AlignRight);
        l->addWidget(chkFahneTextfeld, 1, 0);
    }
    auto* massstab = new QGroupBox(tr("Maßstab anzeigen"), seite);
    {
        auto* l = new QHBoxLayout(massstab);
        chkMassstab = new QCheckBox(tr("Entfernungsmaßstab"), massstab);
        cmdMassstabschrift = new QPushButton(tr("Schrift..."), massstab);
        l->addWidget(chkMassstab);
        l->addStretch();
        l->addWidget(cmdMassstabschrift);
    }
    auto* weitere = new QGroupBox(tr("Weitere Optionen (Layout-Ansicht)"), seite);
    {
        auto* l = new QVBoxLayout(weitere);
        chkRahmen = new QCheckBox(tr("Rahmen um Karte zeichnen"), weitere);
        chkAutoEinstellungen = new QCheckBox(tr("Layout aus der Normal-Ansicht übernehmen"), weitere);
        l->addWidget(chkRahmen);
        l->addWidget(chkAutoEinstellungen);
    }
    raster->addWidget(plz, 0, 0);
    raster->addWidget(schrift, 1, 0);
    raster->addWidget(staedte, 2, 0);
    raster->addWidget(strassen, 3, 0);
    raster->addWidget(fahnen, 0, 1);
    raster->addWidget(massstab, 1, 1);
    raster->addWidget(weitere, 2, 1, 2, 1);
    raster->setRowStretch(4, 1);
    return seite;
}

QWidget* frmDetails::DatenAnlegen()
{
    auto* seite = new QWidget(this);
    auto* raster = new QGridLayout(seite);

    auto* anzeigen = new QGroupBox(tr("Daten anzeigen"), seite);
    {
        auto* l = new QGridLayout(anzeigen);
        optDatenAnzeigen[0] = new QRadioButton(tr("Daten nicht anzeigen"), anzeigen);
        optDatenAnzeigen[1] = new QRadioButton(tr("als farbige Flächen"), anzeigen);
        optDatenAnzeigen[2] = new QRadioButton(tr("als Datenpunkte"), anzeigen);
        chkGebietsweise = new QCheckBox(tr("Daten bereichsweise zusammenfassen"), anzeigen);
        chkNullwerteAnzeigen = new QCheckBox(tr("Nullwerte einbeziehen"), anzeigen);
        txtPunktgroesse = new QLineEdit(anzeigen);
        txtPunktgroesseBis = new QLineEdit(anzeigen);
        for (QLineEdit* e : {txtPunktgroesse, txtPunktgroesseBis}) {
            e->setMaxLength(2);
            e->setMaximumWidth(40);
        }
        l->addWidget(optDatenAnzeigen[0], 0, 0, 1, 2);
        l->addWidget(optDatenAnzeigen[1], 1, 0, 1, 2);
        l->addWidget(chkGebietsweise, 2, 1);
        l->addWidget(chkNullwerteAnzeigen, 3, 1);
        l->addWidget(optDatenAnzeigen[2], 4, 0, 1, 2);
        auto* punkte = new QHBoxLayout;
        punkte->addWidget(new QLabel(tr("Punktgröße von"), anzeigen));
        punkte->addWidget(txtPunktgroesse);
        punkte->addWidget(new QLabel(tr("bis"), anzeigen));
        punkte->addWidget(txtPunktgroesseBis);
        punkte->addStretch();
        l->addLayout(punkte, 5, 1);
        l->setColumnMinimumWidth(0, 16);
    }
    auto* werte = new QGroupBox(tr("Werte anzeigen"), seite);
    {
        auto* l = new QGridLayout(werte);
        chkDaten = new QCheckBox(tr("Werte pro PLZ-Gebiet anzeigen"), werte);
        txtDezimal = new QComboBox(werte);
        txtDezimal->setEditable(true);
        txtDezimal->setInsertPolicy(QComboBox::NoInsert);
        for (int i = -9; i <= 9; ++i)
            txtDezimal->addItem(QString::number(i));
        l->addWidget(chkDaten, 0, 0, 1, 3);
        l->addWidget(new QLabel(tr("Dezimalstellen:"), werte), 1, 0);
        l->addWidget(txtDezimal, 1, 1);
        l->setColumnStretch(2, 1);
    }
    fraFarben = new QGroupBox(tr("Farben auswählen"), seite);
    {
        auto* l = new QGridLayout(fraFarben);
        txtFarbeVon = new Farbfeld(fraFarben);
        txtFarbeBis = new Farbfeld(fraFarben);
        cmdFarbe1 = txtFarbeVon->PaletteKnopf(tr("Farbe1"), fraFarben);
        cmdFarbe2 = txtFarbeBis->PaletteKnopf(tr("Farbe2"), fraFarben);
        cmdFarbenUndLegende = new QPushButton(tr("Bearbeiten"), fraFarben);
        l->addWidget(new QLabel(tr("von"), fraFarben), 0, 0);
        l->addWidget(txtFarbeVon, 0, 1);
        l->addWidget(cmdFarbe1, 0, 2);
        l->addWidget(new QLabel(tr("bis"), fraFarben), 1, 0);
        l->addWidget(txtFarbeBis, 1, 1);
        l->addWidget(cmdFarbe2, 1, 2);
        l->addWidget(cmdFarbenUndLegende, 2, 2);
    }
    fraWertebereich = new QGroupBox(tr("Wertebereich festlegen"), seite);
    {
        auto* l = new QGridLayout(fraWertebereich);
        txtAbstufungen = new QLineEdit(fraWertebereich);
        txtAbstufungen->setMaxLength(2);
        txtAbstufungen->setMaximumWidth(40);
        cmdWerteundLegende = new QPushButton(tr("Bearbeiten"), fraWertebereich);
        l->addWidget(new QLabel(tr("Abstufungen"), fraWertebereich), 0, 0);
        l->addWidget(txtAbstufungen, 0, 1);
        l->addWidget(cmdWerteundLegende, 0, 2, Qt::AlignRight);
    }
    auto* legende = new QGroupBox(tr("Legende anzeigen"), seite);
    {
        auto* l = new QGridLayout(legende);
        chkLegende = new QCheckBox(tr("für PLZ-Daten"), legende);
        chkLegendeI = new QCheckBox(tr("für eigene Einträge"), legende);
        cmdLegendeSchrift = new QPushButton(tr("Schrift..."), legende);
        cmdLegende = new QPushButton(tr("Bearbeiten"), legende);
        l->addWidget(chkLegende, 0, 0);
        l->addWidget(chkLegendeI, 1, 0);
        l->addWidget(cmdLegendeSchrift, 0, 1);
        l->addWidget(cmdLegende, 1, 1);
    }
    raster->addWidget(anzeigen, 0, 0, 2, 1);
    raster->addWidget(werte, 2, 0);
    raster->addWidget(fraFarben, 0, 1);
    raster->addWidget(fraWertebereich, 1, 1);
    raster->addWidget(legende, 2, 1);
    raster->setRowStretch(3, 1);
    return seite;
}

QWidget* frmDetails::LegendeAnlegen()
{
    auto* seite = new QWidget(this);
    auto* haupt = new QVBoxLayout(seite);

    auto* anzeigen = new QGroupBox(tr("Legende anzeigen"), seite);
    {
        auto* l = new QGridLayout(anzeigen);
        chkLegende2 = new QCheckBox(tr("für PLZ-Daten"), anzeigen);
        chkLegendeI2 = new QCheckBox(tr("für eigene Einträge"), anzeigen);
        txtLegende = new QLineEdit(anzeigen);
        txtLegendeIndividuell = new QLineEdit(anzeigen);
        l->addWidget(chkLegende2, 0, 0);
        l->addWidget(new QLabel(tr("Überschrift:"), anzeigen), 0, 1);
        l->addWidget(txtLegende, 0, 2);
        l->addWidget(chkLegendeI2, 1, 0);
        l->addWidget(new QLabel(tr("Überschrift:"), anzeigen), 1, 1);
        l->addWidget(txtLegendeIndividuell, 1, 2);
        l->setColumnStretch(2, 1);
    }
    haupt->addWidget(anzeigen);

    auto* bearbeiten = new QGroupBox(tr("Legende bearbeiten"), seite);
    auto* b = new QVBoxLayout(bearbeiten);

    // Classes of the values.
    auto* klassen = new QGridLayout;
    klassen->addWidget(new QLabel(tr("Farbe"), bearbeiten), 0, 2);
    klassen->addWidget(new QLabel(tr("Beschriftung"), bearbeiten), 0, 4);
    klassen->addWidget(new QLabel(tr("Wertebereich"), bearbeiten), 0, 5);
    for (int r = 0; r < 5; ++r) {
        lblKlasse[r] = new QLabel(bearbeiten);
        lblKlasse[r]->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000")));
        cmdLoeschenPLZ[r] = new QPushButton(tr("L"), bearbeiten);
        cmdLoeschenPLZ[r]->setToolTip(tr("Löschen"));
        cmdLoeschenPLZ[r]->setFixedWidth(cmdLoeschenPLZ[r]->sizeHint().height() + 4);
        txtFarbePLZ[r] = new Farbfeld(bearbeiten);
        cmdFarbePLZ[r] = txtFarbePLZ[r]->PaletteKnopf(tr("Palette"), bearbeiten);
        txtLegendePLZ[r] = new QLineEdit(bearbeiten);
        txtLegendePLZ[r]->setMinimumWidth(180);
        txtWerte[r] = new QLineEdit(bearbeiten);
        txtWerte[r]->setMaximumWidth(110);
        Bearbeitbar(txtLegendePLZ[r]);
        Bearbeitbar(txtWerte[r]);
        klassen->addWidget(lblKlasse[r], r + 1, 0);
        klassen->addWidget(cmdLoeschenPLZ[r], r + 1, 1);
        klassen->addWidget(txtFarbePLZ[r], r + 1, 2);
        klassen->addWidget(cmdFarbePLZ[r], r + 1, 3);
        klassen->addWidget(txtLegendePLZ[r], r + 1, 4);
        klassen->addWidget(txtWerte[r], r + 1, 5);
    }
    klassen->addWidget(new QLabel(tr("bis max."), bearbeiten), 6, 5);
    vScrPLZ = new QScrollBar(Qt::Vertical, bearbeiten);
    klassen->addWidget(vScrPLZ, 2, 6, 4, 1);
    klassen->setColumnStretch(4, 1);
    b->addWidget(new QLabel(tr("Farben und Beschriftungen für PLZ-Daten:"), bearbeiten));
    b->addLayout(klassen);

    // Entries of one's own.
    auto* eigene = new QGridLayout;
    eigene->addWidget(new QLabel(tr("Farbe"), bearbeiten), 0, 2);
    eigene->addWidget(new QLabel(tr("Beschriftung"), bearbeiten), 0, 4);
    eigene->addWidget(new QLabel(tr("Symbol"), bearbeiten), 0, 5);
    for (int r = 1; r < 5; ++r) {
        lblEintrag[r] = new QLabel(bearbeiten);
        lblEintrag[r]->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000")));
        cmdLoeschenI[r] = new QPushButton(tr("L"), bearbeiten);
        cmdLoeschenI[r]->setFixedWidth(cmdLoeschenI[r]->sizeHint().height() + 4);
        txtFarbeI[r] = new Farbfeld(bearbeiten);
        cmdFarbeI[r] = txtFarbeI[r]->PaletteKnopf(tr("Palette"), bearbeiten);
        txtLegendeIn[r] = new QLineEdit(bearbeiten);
        txtLegendeIn[r]->setMinimumWidth(180);
        Bearbeitbar(txtLegendeIn[r]);
        cboFahne[r] = new QComboBox(bearbeiten);
        cboFahne[r]->addItem(tr("(kein Symbol)"));
        cboFahne[r]->addItems(SymbolNamen(m_fenster.Anw.Options().Symbolverzeichnis()));
        cboFahne[r]->setMaxVisibleItems(16);
        eigene->addWidget(lblEintrag[r], r, 0);
        eigene->addWidget(cmdLoeschenI[r], r, 1);
        eigene->addWidget(txtFarbeI[r], r, 2);
        eigene->addWidget(cmdFarbeI[r], r, 3);
        eigene->addWidget(txtLegendeIn[r], r, 4);
        eigene->addWidget(cboFahne[r], r, 5);
    }
    vScrI = new QScrollBar(Qt::Vertical, bearbeiten);
    eigene->addWidget(vScrI, 1, 6, 4, 1);
    eigene->setColumnStretch(4, 1);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(new QLabel(tr("Eigene Legendeneinträge:"), bearbeiten));
    kopf->addStretch();
    cmdAutoLegende = new QPushButton(tr("Autoeinträge..."), bearbeiten);
    kopf->addWidget(cmdAutoLegende);
    b->addSpacing(8);
    b->addLayout(kopf);
    b->addLayout(eigene);
    haupt->addWidget(bearbeiten);
    haupt->addStretch();
    return seite;
}

QWidget* frmDetails::LayerAnlegen()
{
    auto* seite = new QWidget(this);
    auto* haupt = new QVBoxLayout(seite);
    auto* rahmen = new QGroupBox(tr("Layer-Dateien"), seite);
    auto* l = new QGridLayout(rahmen);
    l->addWidget(new QLabel(tr("Zugeordnete Layer-Dateien"), rahmen), 0, 0);
    lstLayer = new QListWidget(rahmen);
    lstLayer->setMinimumWidth(fontMetrics().horizontalAdvance(QString(52, u'W')) * 2 / 3);
    l->addWidget(lstLayer, 1, 0, 6, 1);
    cmdLayerHinzufuegen = new QPushButton(tr("Layer hinzufügen"), rahmen);
    cmdLayerEntfernen = new QPushButton(tr("Layer entfernen"), rahmen);
    cmdLayerNachVorne = new QPushButton(tr("Ebene nach vorne"), rahmen);
    cmdLayerNachHinten = new QPushButton(tr("Ebene nach hinten"), rahmen);
    txtLayerFarbe = new Farbfeld(rahmen);
    cmdLayerFarbe = txtLayerFarbe->PaletteKnopf(tr("Palette..."), rahmen);
    cmdLayerSchrift = new QPushButton(tr("Schrift..."), rahmen);
    l->addWidget(cmdLayerHinzufuegen, 1, 1, 1, 2);
    l->addWidget(cmdLayerEntfernen, 2, 1, 1, 2);
    l->addWidget(cmdLayerNachVorne, 3, 1, 1, 2);
    l->addWidget(cmdLayerNachHinten, 4, 1, 1, 2);
    auto* farbe = new QHBoxLayout;
    farbe->addWidget(new QLabel(tr("Farbe:"), rahmen));
    farbe->addWidget(txtLayerFarbe);
    farbe->addWidget(cmdLayerFarbe);
    l->addLayout(farbe, 5, 1, 1, 2);
    l->addWidget(cmdLayerSchrift, 6, 1, 1, 2);
    txtKommentar = new QPlainTextEdit(rahmen);
    txtKommentar->setReadOnly(true);
    txtKommentar->setPlainText(
        tr("Layer-Dateien enthalten die Umrisse und Bezeichnungen von zusammengestellten PLZ-Bereichen\n"
           "(z. B. die Grenzen der Bundesländer oder der Nielsengebiete).\n"
           "Um eigene Layer-Dateien zu erstellen, müssen Sie zunächst ihre PLZ-Bereiche wie gewünscht "
           "zusammenstellen (Menü VERTRIEB) und diese dann als Layer-Datei abspeichern (Menü DATEI)."));
    txtKommentar->setMaximumHeight(fontMetrics().lineSpacing() * 6);
    l->addWidget(txtKommentar, 7, 0, 1, 3);
    haupt->addWidget(rahmen);
    haupt->addStretch();
    return seite;
}

// ---------------------------------------------------------------- filling

void frmDetails::Fuellen()
{
    const clsKarte& k = m_karte;
    chkPLZGebiete->setChecked(k.PLZGebieteAnzeigen);
    chkPostleitzahlen->setChecked(k.PostleitzahlenAnzeigen);
    chkOrtsbezeichnungen->setChecked(k.OrtsbezeichnungenAnzeigen);
    Setzen(txtPLZFontMin, QString::number(k.PLZFontMin()));
    chkGebieteAnzeigen->setChecked(k.GebieteAnzeigen);
    chkUeberschneidung->setChecked(k.BeschriftungenOhneUeberschneidung);
    chkOrte->setChecked(k.OrteAnzeigen);
    Setzen(txtStaedteAb, QString::number(k.StaedteAb));
    chkStaedtepunkte->setChecked(k.StaedtePunkte);
    chkAutobahnen->setChecked(k.StrassenAnzeigen);
    chkFahnen->setChecked(k.FahnenAnzeigen);
    cboFZeilen->setCurrentIndex(std::clamp<int>(k.FahneZeilen, 0, 9));
    chkFahneTextfeld->setChecked(k.FahneTextFeld);
    chkMassstab->setChecked(k.MassstabAnzeigen);
    chkRahmen->setChecked(k.Rahmen);
    chkAutoEinstellungen->setChecked(k.AutoEinstellungen);

    optDatenAnzeigen[std::clamp<int>(m_dok.DatenAnzeigen, 0, 2)]->setChecked(true);
    chkGebietsweise->setChecked(m_dok.Gebietsweise);
    chkNullwerteAnzeigen->setChecked(m_dok.NullwerteAnzeigen);
    Setzen(txtPunktgroesse, ZahlText(m_dok.DatenPunktGroesse));
    Setzen(txtPunktgroesseBis, ZahlText(m_dok.DatenPunktGroesseBis));
    chkDaten->setChecked(k.Datenbeschriftung);
    txtDezimal->setCurrentText(QString::number(k.Dezimalstellen));
    txtFarbeVon->SetFarbe(m_dok.prFarbe1());
    txtFarbeBis->SetFarbe(m_dok.prFarbe2());
    Setzen(txtAbstufungen, QString::number(m_dok.Abstufungen()));
    chkLegende->setChecked(k.LegendeAnzeigen);
    chkLegendeI->setChecked(k.LegendeAnzeigenIndividuell);
    chkLegende2->setChecked(k.LegendeAnzeigen);
    chkLegendeI2->setChecked(k.LegendeAnzeigenIndividuell);
    Setzen(txtLegende, k.LegendeText);
    Setzen(txtLegendeIndividuell, k.LegendeTextIndividuell);

    txtStaedteAb->setEnabled(k.OrteAnzeigen);
    txtDezimal->setEnabled(k.Datenbeschriftung);
    ModusAnzeigen();
    LayerFuellen(1);
    KlassenLaden();
    EintraegeLaden();
    Sperren();
}

void frmDetails::Sperren()
{
    const bool seite = m_dok.View().Typ() == clsView::kSeitenlayout;
    chkRahmen->setEnabled(seite);
    chkAutoEinstellungen->setEnabled(seite);
    // A page map that takes its layout from the normal view: what the
    // normal view dictates cannot be set here.
    const bool frei = !(seite && m_karte.AutoEinstellungen);
    for (QWidget* w : std::initializer_list<QWidget*>{
             chkPLZGebiete, chkPostleitzahlen, chkOrtsbezeichnungen, cmdPLZFont, txtPLZFontMin, chkGebieteAnzeigen,
             cmdGebieteFont, chkUeberschneidung, chkOrte, chkStaedtepunkte, cmdOrteFont, chkAutobahnen, chkFahnen, cboFZeilen,
             chkFahneTextfeld, cmdFahneFont, chkMassstab, cmdMassstabschrift, chkDaten, chkLegende, chkLegendeI,
             cmdLegendeSchrift, chkLegende2, chkLegendeI2, txtLegende, txtLegendeIndividuell})
        w->setEnabled(frei);
    txtStaedteAb->setEnabled(frei && m_karte.OrteAnzeigen);
    txtDezimal->setEnabled(frei && m_karte.Datenbeschriftung);
}

void frmDetails::ModusAnzeigen()
{
    int modus = 0;
    for (int i = 0; i < 3; ++i) {
        if (optDatenAnzeigen[i]->isChecked())
            modus = i;
    }
    txtPunktgroesse->setEnabled(modus == 2);
    txtPunktgroesseBis->setEnabled(modus == 2);
    txtFarbeVon->setEnabled(modus != 2);
    cmdFarbe1->setEnabled(modus != 2);
    chkGebietsweise->setEnabled(modus == 1);
    chkNullwerteAnzeigen->setEnabled(modus == 1);
    fraFarben->setEnabled(modus != 0);
    fraWertebereich->setEnabled(modus != 0);
}

// ---------------------------------------------------------------- handlers

void frmDetails::Geaendert()
{
    m_geaendert = true;
    m_fenster.Neuzeichnen();
}

void frmDetails::FarbenNeu()
{
    m_dok.ColorIndexNeu();
}

void frmDetails::SkalaSetzen()
{
    const int stufen = std::max(0, NumWertInt(txtAbstufungen->text()));
    m_dok.Skala(stufen, txtFarbeVon->Farbe(), txtFarbeBis->Farbe());
    FarbenNeu();
}

void frmDetails::SchriftWaehlen(clsFont& font)
{
    const std::optional<clsFont> neu = Schriftwahl ? Schriftwahl(font, this) : std::nullopt;
    if (!neu || *neu == font)
        return;
    font = *neu;
    Geaendert();
}

void frmDetails::Schalter(QCheckBox* box, bool clsKarte::*schalter)
{
    connect(box, &QCheckBox::toggled, this, [this, schalter](bool an) {
        if (m_fuellen)
            return;
        m_karte.*schalter = an;
        Geaendert();
    });
}

void frmDetails::ZahlFeld(QLineEdit* feld, const std::function<void(double)>& setzen)
{
    Bearbeitbar(feld);
    connect(feld, &QLineEdit::editingFinished, this, [this, feld, setzen] {
        if (m_fuellen || !Abholen(feld))
            return;
        bool zahl = false;
        const double n = ZahlAusText(feld->text(), &zahl);
        // Anything but a positive number leaves the setting as it was.
        if (zahl && n > 0)
            setzen(n);
    });
}

void frmDetails::Verbinden()
{
    // ---- "Kartenlayout"
    Schalter(chkPLZGebiete, &clsKarte::PLZGebieteAnzeigen);
    Schalter(chkPostleitzahlen, &clsKarte::PostleitzahlenAnzeigen);
    Schalter(chkOrtsbezeichnungen, &clsKarte::OrtsbezeichnungenAnzeigen);
    Schalter(chkGebieteAnzeigen, &clsKarte::GebieteAnzeigen);
    Schalter(chkUeberschneidung, &clsKarte::BeschriftungenOhneUeberschneidung);
    Schalter(chkStaedtepunkte, &clsKarte::StaedtePunkte);
    Schalter(chkAutobahnen, &clsKarte::StrassenAnzeigen);
    Schalter(chkFahnen, &clsKarte::FahnenAnzeigen);
    Schalter(chkFahneTextfeld, &clsKarte::FahneTextFeld);
    Schalter(chkMassstab, &clsKarte::MassstabAnzeigen);
    Schalter(chkRahmen, &clsKarte::Rahmen);
    Schalter(chkOrte, &clsKarte::OrteAnzeigen);
    connect(chkOrte, &QCheckBox::toggled, txtStaedteAb, &QWidget::setEnabled);
    Schalter(chkDaten, &clsKarte::Datenbeschriftung);
    connect(chkDaten, &QCheckBox::toggled, txtDezimal, &QWidget::setEnabled);

    connect(cmdPLZFont, &QPushButton::clicked, this, [this] { SchriftWaehlen(m_karte.PLZFont); });
    connect(cmdGebieteFont, &QPushButton::clicked, this, [this] { SchriftWaehlen(m_karte.GebieteFont); });
    connect(cmdOrteFont, &QPushButton::clicked, this, [this] { SchriftWaehlen(m_karte.OrteFont); });
    connect(cmdFahneFont, &QPushButton::clicked, this, [this] { SchriftWaehlen(m_karte.FahnenFont); });
    connect(cmdMassstabschrift, &QPushButton::clicked, this, [this] { SchriftWaehlen(m_karte.MassstabFont); });
    connect(cmdLegendeSchrift, &QPushButton::clicked, this, [this] { SchriftWaehlen(m_karte.LegendeFont); });

    connect(txtPLZFontMin, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (m_fuellen)
            return;
        m_karte.SetPLZFontMin(std::max(NumWertInt(t), 0));
        const QString gespeichert = QString::number(m_karte.PLZFontMin());
        if (t != gespeichert)
            txtPLZFontMin->setText(gespeichert);
        Geaendert();
    });
    ZahlFeld(txtStaedteAb, [this](double n) {
        m_karte.StaedteAb = RundenInt(n);
        Geaendert();
    });
    connect(cboFZeilen, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (m_fuellen || i < 0)
            return;
        m_karte.FahneZeilen = static_cast<int16_t>(i);
        Geaendert();
    });
    connect(chkAutoEinstellungen, &QCheckBox::toggled, this, [this](bool an) {
        if (!m_fuellen)
            AutoEinstellungenUmschalten(an);
    });

    // ---- "PLZ-Daten"
    for (int i = 0; i < 3; ++i) {
        connect(optDatenAnzeigen[i], &QRadioButton::toggled, this, [this, i](bool an) {
            if (!an)
                return;
            ModusAnzeigen();
            if (m_fuellen)
                return;
            // Data points are never summed per territory and never show zero values.
            m_dok.Gebietsweise = i == 2 ? false : chkGebietsweise->isChecked();
            m_dok.NullwerteAnzeigen = i == 2 ? false : chkNullwerteAnzeigen->isChecked();
            m_dok.DatenAnzeigen = static_cast<int16_t>(i);
            FarbenNeu();
            KlassenLaden();
            Geaendert();
        });
    }
    connect(chkGebietsweise, &QCheckBox::toggled, this, [this](bool an) {
        if (m_fuellen)
            return;
        m_dok.Gebietsweise = an;
        SkalaSetzen();
        KlassenLaden();
        Geaendert();
    });
    connect(chkNullwerteAnzeigen, &QCheckBox::toggled, this, [this](bool an) {
        if (m_fuellen)
            return;
        m_dok.NullwerteAnzeigen = an;
        FarbenNeu();
        KlassenLaden();
        Geaendert();
    });
    ZahlFeld(txtPunktgroesse, [this](double n) {
        m_dok.DatenPunktGroesse = n;
        FarbenNeu();
        Geaendert();
    });
    ZahlFeld(txtPunktgroesseBis, [this](double n) {
        m_dok.DatenPunktGroesseBis = n;
        FarbenNeu();
        Geaendert();
    });
    connect(txtDezimal, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (m_fuellen || t.isEmpty() || t == QLatin1String("-"))
            return;
        bool zahl = false;
        const int n = t.trimmed().toInt(&zahl);
        if (!zahl || n < -9 || n > 9 || n == m_karte.Dezimalstellen)
            return;
        m_karte.Dezimalstellen = static_cast<int16_t>(n);
        FarbenNeu();
        KlassenLaden();
        Geaendert();
    });
    for (Farbfeld* f : {txtFarbeVon, txtFarbeBis}) {
        connect(f, &Farbfeld::Uebernommen, this, [this, f] {
            if (m_fuellen || !f->IstFarbtext())
                return;
            SkalaSetzen();
            KlassenLaden();
            Geaendert();
        });
    }
    Bearbeitbar(txtAbstufungen);
    connect(txtAbstufungen, &QLineEdit::editingFinished, this, [this] {
        if (m_fuellen || !Abholen(txtAbstufungen))
            return;
        SkalaSetzen();
        KlassenLaden();
        Geaendert();
    });
    const auto zurLegende = [this] { RegisterWaehlen(QStringLiteral("Legende")); };
    connect(cmdFarbenUndLegende, &QPushButton::clicked, this, zurLegende);
    connect(cmdWerteundLegende, &QPushButton::clicked, this, zurLegende);
    connect(cmdLegende, &QPushButton::clicked, this, zurLegende);

    // The two legend switches exist on both tabs and stay in step.
    const auto spiegeln = [this](QCheckBox* a, QCheckBox* b, bool clsKarte::*schalter) {
        for (auto [von, nach] : {std::pair{a, b}, std::pair{b, a}}) {
            connect(von, &QCheckBox::toggled, this, [this, nach, schalter](bool an) {
                if (nach->isChecked() != an)
                    nach->setChecked(an);
                if (m_fuellen || m_karte.*schalter == an)
                    return;
                m_karte.*schalter = an;
                Geaendert();
            });
        }
    };
    spiegeln(chkLegende, chkLegende2, &clsKarte::LegendeAnzeigen);
    spiegeln(chkLegendeI, chkLegendeI2, &clsKarte::LegendeAnzeigenIndividuell);

    // ---- "Legende"
    const auto ueberschrift = [this](QLineEdit* feld, QString clsKarte::*text) {
        Bearbeitbar(feld);
        connect(feld, &QLineEdit::editingFinished, this, [this, feld, text] {
            if (m_fuellen || !Abholen(feld))
                return;
            m_karte.*text = feld->text().trimmed();
            Geaendert();
        });
    };
    ueberschrift(txtLegende, &clsKarte::LegendeText);
    ueberschrift(txtLegendeIndividuell, &clsKarte::LegendeTextIndividuell);
    connect(TabStrip1, &QTabWidget::currentChanged, this, [this](int i) {
        if (Registernamen().value(i) == QLatin1String("Legende"))
            EintraegeZeigen();
    });
    connect(cmdAutoLegende, &QPushButton::clicked, this, [this] { AutoLegende(); });

    for (int r = 0; r < 5; ++r) {
        connect(txtFarbePLZ[r], &Farbfeld::Bearbeitet, this, [this, r](const QString& t) {
            const int k = KlasseDerZeile(r);
            if (m_fuellen || k < 0)
                return;
            if (t.isEmpty() || t == kAuto) {
                m_ctFarbe[k] = kAuto;
                txtFarbePLZ[r]->SetHintergrund(m_ctFarben[k]);
            } else {
                m_ctFarbe[k] = QString::number(TextZuFarbe(t));
            }
            m_ctBearbeitet = true;
        });
        connect(txtFarbePLZ[r], &Farbfeld::Uebernommen, this, [this] { KlasseUebernehmen(); });
        connect(txtLegendePLZ[r], &QLineEdit::textEdited, this, [this, r](const QString& t) {
            if (const int k = KlasseDerZeile(r); k >= 0) {
                m_ctLegende[k] = t;
                m_ctBearbeitet = true;
            }
        });
        connect(txtWerte[r], &QLineEdit::textEdited, this, [this, r](const QString& t) {
            if (const int k = KlasseDerZeile(r); k >= 0) {
                m_ctWertBis[k] = t;
                m_ctBearbeitet = true;
            }
        });
        for (QLineEdit* e : {txtLegendePLZ[r], txtWerte[r]}) {
            connect(e, &QLineEdit::editingFinished, this, [this, e] {
                if (Abholen(e))
                    KlasseUebernehmen();
            });
        }
        connect(cmdLoeschenPLZ[r], &QPushButton::clicked, this, [this, r] { KlasseLoeschen(r); });
    }
    connect(vScrPLZ, &QScrollBar::valueChanged, this, [this] { KlassenZeigen(); });

    for (int r = 1; r < 5; ++r) {
        const auto eintrag = [this, r] { return vScrI->value() - 1 + r; };
        connect(txtFarbeI[r], &Farbfeld::Bearbeitet, this, [this, r, eintrag](const QString& t) {
            const int e = eintrag();
            if (m_fuellen || e > static_cast<int>(m_ltFarben.size()) - 1)
                return;
            m_ltFarben[e] = txtFarbeI[r]->IstFarbtext() ? TextZuFarbe(t) : 0xFFFFFFu;
            m_ltBearbeitet = true;
        });
        connect(txtFarbeI[r], &Farbfeld::Uebernommen, this, [this] { EintraegeUebernehmen(); });
        connect(txtLegendeIn[r], &QLineEdit::textEdited, this, [this, eintrag](const QString& t) {
            const int e = eintrag();
            if (e > static_cast<int>(m_ltTexte.size()) - 1)
                return;
            m_ltTexte[e] = t;
            m_ltBearbeitet = true;
        });
        connect(txtLegendeIn[r], &QLineEdit::editingFinished, this, [this, r] {
            if (Abholen(txtLegendeIn[r]))
                EintraegeUebernehmen();
        });
        connect(cboFahne[r], &QComboBox::activated, this, [this, r, eintrag](int i) {
            const int e = eintrag();
            if (m_fuellen || e > static_cast<int>(m_ltSymbole.size()) - 1)
                return;
            m_ltSymbole[e] = i <= 0 ? QString() : cboFahne[r]->itemText(i);
            m_ltBearbeitet = true;
            EintraegeUebernehmen();
        });
        connect(cmdLoeschenI[r], &QPushButton::clicked, this, [this, r] { EintragPlusMinus(r); });
    }
    connect(vScrI, &QScrollBar::valueChanged, this, [this] { EintraegeZeigen(); });

    // ---- "Kartenlayer"
    connect(lstLayer, &QListWidget::currentRowChanged, this, [this] { LayerAuswahl(); });
    connect(cmdLayerHinzufuegen, &QPushButton::clicked, this, [this] { LayerHinzufuegen(); });
    connect(cmdLayerEntfernen, &QPushButton::clicked, this, [this] {
        const int i = lstLayer->currentRow() + 1;
        const clsLayer* l = m_dok.Layern().Item(i);
        if (!l || l->IstAktuellesDiagramm())
            return;
        m_dok.Layern().Remove(i);
        LayerFuellen(1);
        Geaendert();
    });
    const auto verschieben = [this](int richtung) {
        const int i = lstLayer->currentRow() + 1;
        if (i < 1 || i + richtung < 1 || i + richtung > m_dok.Layern().Count())
            return;
        m_dok.Layern().Move(i, richtung);
        LayerFuellen(i + richtung);
        Geaendert();
    };
    connect(cmdLayerNachVorne, &QPushButton::clicked, this, [verschieben] { verschieben(-1); });
    connect(cmdLayerNachHinten, &QPushButton::clicked, this, [verschieben] { verschieben(+1); });
    connect(txtLayerFarbe, &Farbfeld::Uebernommen, this, [this] {
        clsFont* f = LayerSchrift();
        if (m_fuellen || !f || !txtLayerFarbe->IstFarbtext() || f->Color == txtLayerFarbe->Farbe())
            return;
        f->Color = txtLayerFarbe->Farbe();
        Geaendert();
    });
    connect(cmdLayerSchrift, &QPushButton::clicked, this, [this] {
        if (clsFont* f = LayerSchrift()) {
            SchriftWaehlen(*f);
            txtLayerFarbe->SetFarbe(f->Color);
        }
    });
}

void frmDetails::AutoEinstellungenUmschalten(bool an)
{
    m_karte.AutoEinstellungen = an;
    m_geaendert = true;
    if (an) {
        const MeldungAntwort a = m_fenster.Anw.Meldung().Zeigen(
            tr("Möchten Sie jetzt alle Einstellungen für diese Karte mit der Normal-Ansicht verknüpfen und die "
               "aktuellen Werte aus der Normal-Ansicht übernehmen?"),
            Einstellungen::Anwendungstitel(), MeldungKnoepfe::JaNein, MeldungSymbol::Frage);
        if (a == MeldungAntwort::Ja) {
            m_dok.AutoEinstellungenUebernehmen(m_karte);
            m_fenster.Neuzeichnen();
            accept();
            return;
        }
        // Unticking switches the setting off again.
        chkAutoEinstellungen->setChecked(false);
        return;
    }
    Sperren();
    m_fenster.MenuesAktualisieren();
}

// ---------------------------------------------------------------- class editor

int frmDetails::KlasseDerZeile(int zeile) const
{
    const int k = zeile == 0 ? 0 : vScrPLZ->value() + zeile;
    return k <= static_cast<int>(m_ctFarbe.size()) - 1 ? k : -1;
}

void frmDetails::KlassenLaden()
{
    m_dok.Farben().ColortableGet(m_ctFarben, m_ctFarbe, m_ctLegende, m_ctWertBis);
    m_ctBearbeitet = false;
    const bool fuellen = m_fuellen;
    m_fuellen = true;
    const int max = std::max(m_dok.Farben().ColortableMax() - 4, 0);
    vScrPLZ->setRange(0, max);
    vScrPLZ->setValue(0);
    vScrPLZ->setEnabled(max > 0);
    m_fuellen = fuellen;
    KlassenZeigen();
}

void frmDetails::KlassenZeigen()
{
    const bool fuellen = m_fuellen;
    m_fuellen = true;
    const int max = static_cast<int>(m_ctFarbe.size()) - 1;
    const bool flaechen = m_dok.DatenAnzeigen == 1;
    const bool nullKlasse = flaechen && (m_dok.Daten().DMin < 0 || m_dok.NullwerteAnzeigen);
    for (int r = 0; r < 5; ++r) {
        const int k = r == 0 ? 0 : vScrPLZ->value() + r;
        lblKlasse[r]->setText(QString::number(k));
        const bool offen = k <= max && (r > 0 || nullKlasse);
        for (QWidget* w : std::initializer_list<QWidget*>{cmdLoeschenPLZ[r], txtFarbePLZ[r], cmdFarbePLZ[r],
                                                          txtLegendePLZ[r], txtWerte[r]})
            w->setEnabled(offen);
        if (!offen) {
            txtFarbePLZ[r]->SetAnzeige(kAuto, 0xFFFFFF);
            Setzen(txtLegendePLZ[r], k <= max ? m_ctLegende[k] : kAuto);
            Setzen(txtWerte[r], k <= max ? m_ctWertBis[k] : kAuto);
            continue;
        }
        // Data points without a colour of their own all take the top colour.
        const uint32_t berechnet = m_dok.DatenAnzeigen == 2 ? m_ctFarben[max] : m_ctFarben[k];
        if (m_ctFarbe[k] == kAuto) {
            txtFarbePLZ[r]->SetAnzeige(kAuto, berechnet);
        } else {
            const uint32_t farbe = static_cast<uint32_t>(NumWert(m_ctFarbe[k]));
            txtFarbePLZ[r]->SetAnzeige(FarbeZuText(farbe), farbe);
        }
        Setzen(txtLegendePLZ[r], m_ctLegende[k]);
        Setzen(txtWerte[r], m_ctWertBis[k]);
    }
    m_fuellen = fuellen;
}

void frmDetails::KlasseUebernehmen()
{
    if (m_fuellen || !m_ctBearbeitet)
        return;
    for (auto* texte : {&m_ctFarbe, &m_ctLegende, &m_ctWertBis}) {
        for (QString& t : *texte) {
            if (t.trimmed().isEmpty())
                t = kAuto;
        }
    }
    m_dok.ColortableSet(m_ctFarbe, m_ctLegende, m_ctWertBis);
    // Computed colours and bounds may have moved: show them, keeping the rows.
    const int s = vScrPLZ->value();
    m_dok.Farben().ColortableGet(m_ctFarben, m_ctFarbe, m_ctLegende, m_ctWertBis);
    m_ctBearbeitet = false;
    vScrPLZ->setValue(std::min(s, vScrPLZ->maximum()));
    KlassenZeigen();
    Geaendert();
}

void frmDetails::KlasseLoeschen(int zeile)
{
    const int k = KlasseDerZeile(zeile);
    if (k < 0)
        return;
    m_ctFarbe[k] = kAuto;
    m_ctLegende[k] = kAuto;
    m_ctWertBis[k] = kAuto;
    m_ctBearbeitet = true;
    KlasseUebernehmen();
}

// ---------------------------------------------------------------- legend editor

void frmDetails::EintraegeLaden()
{
    m_dok.Farben().LegTableGet(m_ltFarben, m_ltTexte, m_ltSymbole);
    m_ltBearbeitet = false;
    const bool fuellen = m_fuellen;
    m_fuellen = true;
    const int max = std::max(m_dok.Farben().LegTableMax() - 2, 1);
    const int wert = vScrI->value();
    vScrI->setRange(1, max);
    vScrI->setValue(std::clamp(wert, 1, max));
    vScrI->setEnabled(max > 1);
    m_fuellen = fuellen;
    EintraegeZeigen();
}

void frmDetails::EintraegeZeigen()
{
    const bool fuellen = m_fuellen;
    m_fuellen = true;
    const int t = vScrI->value() - 1;
    const int letzter = static_cast<int>(m_ltFarben.size()) - 1;
    for (int r = 1; r < 5; ++r) {
        const int e = t + r;
        lblEintrag[r]->setText(QString::number(e));
        const bool da = e <= letzter;
        cmdLoeschenI[r]->setText(da ? tr("L") : tr("+"));
        cmdLoeschenI[r]->setToolTip(da ? tr("Löschen") : tr("Hinzufügen"));
        for (QWidget* w : std::initializer_list<QWidget*>{txtFarbeI[r], cmdFarbeI[r], txtLegendeIn[r], cboFahne[r]})
            w->setEnabled(da);
        if (!da) {
            txtFarbeI[r]->SetAnzeige(QString(), 0xFFFFFF);
            Setzen(txtLegendeIn[r], QString());
            cboFahne[r]->setCurrentIndex(0);
            continue;
        }
        txtFarbeI[r]->SetFarbe(m_ltFarben[e]);
        Setzen(txtLegendeIn[r], m_ltTexte[e]);
        const int symbol = m_ltSymbole[e].isEmpty() ? 0 : cboFahne[r]->findText(m_ltSymbole[e], Qt::MatchFixedString);
        if (symbol < 0) {
            // A symbol that is not in the folder stays the entry's own.
            cboFahne[r]->addItem(m_ltSymbole[e]);
            cboFahne[r]->setCurrentIndex(cboFahne[r]->count() - 1);
        } else {
            cboFahne[r]->setCurrentIndex(symbol);
        }
    }
    m_fuellen = fuellen;
}

void frmDetails::EintraegeUebernehmen()
{
    if (m_fuellen || !m_ltBearbeitet)
        return;
    m_dok.LegTableSet(m_ltFarben, m_ltTexte, m_ltSymbole);
    m_ltBearbeitet = false;
    Geaendert();
}

void frmDetails::EintragPlusMinus(int zeile)
{
    const int e = vScrI->value() - 1 + zeile;
    const int letzter = static_cast<int>(m_ltFarben.size()) - 1;
    int scroll = vScrI->value();
    if (e > letzter) {
        m_ltFarben.push_back(0xFFFFFF);
        m_ltTexte.push_back(tr("Neuer Eintrag"));
        m_ltSymbole.push_back(QString());
        ++scroll;
    } else {
        m_ltFarben.erase(m_ltFarben.begin() + e);
        m_ltTexte.erase(m_ltTexte.begin() + e);
        m_ltSymbole.erase(m_ltSymbole.begin() + e);
        --scroll;
    }
    m_ltBearbeitet = true;
    EintraegeUebernehmen();
    EintraegeLaden();
    vScrI->setValue(std::clamp(scroll, vScrI->minimum(), vScrI->maximum()));
    // The focus goes to a colour field of an entry that is shown.
    for (int r = 4; r >= 1; --r) {
        if (txtFarbeI[r]->isEnabled()) {
            txtFarbeI[r]->setFocus();
            break;
        }
    }
}

void frmDetails::AutoLegende()
{
    QStringList zeilen{tr("Möchten Sie eigene Legendeneinträge für die Unterteilung der PLZ-Bereiche erstellen?"),
                       tr("Die vorhandenen Legendeneinträge werden dabei überschrieben."), QString()};
    const clsGebiete& g = m_dok.Gebiete();
    const auto zeile = [&g](int position) {
        const clsGebiet* gebiet = g.Item(position);
        return QStringLiteral("%1 %2").arg(gebiet->Nr, 2, 10, QLatin1Char('0')).arg(gebiet->Bezeichnung());
    };
    const int anzahl = g.Count() - 1;
    for (int i = 1; i <= std::min(anzahl, 6); ++i) {
        if (anzahl > 6 && i == 5)
            zeilen << QStringLiteral("...");
        else if (anzahl > 6 && i == 6)
            zeilen << zeile(g.Count());
        else
            zeilen << zeile(i + 1);
    }
    if (m_fenster.Anw.Meldung().Zeigen(zeilen.join(QLatin1String("\r\n")), Einstellungen::Anwendungstitel(),
                                       MeldungKnoepfe::JaNein, MeldungSymbol::Frage)
        != MeldungAntwort::Ja)
        return;
    m_dok.LegAutoBereiche();
    vScrI->setValue(1);
    EintraegeLaden();
    chkLegendeI->setChecked(true);
    Geaendert();
}

// ---------------------------------------------------------------- layers

void frmDetails::LayerFuellen(int auswahl)
{
    const bool fuellen = m_fuellen;
    m_fuellen = true;
    lstLayer->clear();
    const clsLayern& layern = m_dok.Layern();
    for (int i = 1; i <= layern.Count(); ++i) {
        const clsLayer* l = layern.Item(i);
        lstLayer->addItem(l->IstAktuellesDiagramm() ? l->FName : DateinameKuerzen(l->FName));
        lstLayer->item(i - 1)->setToolTip(l->FName);
    }
    m_fuellen = fuellen;
    lstLayer->setCurrentRow(std::clamp(auswahl, 1, std::max(layern.Count(), 1)) - 1);
    LayerAuswahl();
}

clsFont* frmDetails::LayerSchrift()
{
    clsLayer* l = m_dok.Layern().Item(lstLayer->currentRow() + 1);
    if (!l)
        return nullptr;
    // The document's own territory borders take the colour of the territory labels.
    return l->IstAktuellesDiagramm() ? &m_karte.GebieteFont : &l->Font;
}

void frmDetails::LayerAuswahl()
{
    const int i = lstLayer->currentRow() + 1;
    const clsLayer* l = m_dok.Layern().Item(i);
    const bool gewaehlt = l != nullptr;
    cmdLayerEntfernen->setEnabled(gewaehlt && !l->IstAktuellesDiagramm());
    cmdLayerNachVorne->setEnabled(gewaehlt && i > 1);
    cmdLayerNachHinten->setEnabled(gewaehlt && i < m_dok.Layern().Count());
    txtLayerFarbe->setEnabled(gewaehlt);
    cmdLayerFarbe->setEnabled(gewaehlt);
    cmdLayerSchrift->setEnabled(gewaehlt);
    if (const clsFont* f = LayerSchrift())
        txtLayerFarbe->SetFarbe(f->Color);
    else
        txtLayerFarbe->SetAnzeige(QString(), 0xFFFFFF);
}

void frmDetails::LayerHinzufuegen()
{
    if (!m_fenster.Dialoge.Datei)
        return;
    const QString datei = m_fenster.Dialoge.Datei(tr("Layer-Datei öffnen..."),
                                                  m_fenster.Anw.Options().Layerverzeichnis(),
                                                  tr("Layer-Dateien (*.vkl)|*.vkl|Alle Dateien (*.*)|*.*"), false);
    if (datei.isEmpty())
        return;
    if (!m_dok.Layern().Add(datei, m_fenster.Anw.Meldung()))
        return;
    int neu = m_dok.Layern().Count();
    for (int i = 1; i <= m_dok.Layern().Count(); ++i) {
        if (m_dok.Layern().Item(i)->FName == datei)
            neu = i;
    }
    LayerFuellen(neu);
    Geaendert();
}

// ---------------------------------------------------------------- closing

void frmDetails::accept()
{
    if (m_beendet)
        return;
    // A field still being typed in counts, as leaving it would.
    if (QWidget* f = focusWidget())
        f->clearFocus();
    m_beendet = true;
    m_sicherung.reset();
    if (m_geaendert)
        m_dok.Bearbeitet(tr("Karteneinstellungen"));
    m_fenster.Neuzeichnen();
    m_fenster.MenuesAktualisieren();
    QDialog::accept();
}

void frmDetails::reject()
{
    if (m_beendet)
        return;
    m_beendet = true;
    m_fuellen = true;
    // Nothing was reported while the dialog was open: with the old state
    // back, the document is exactly as it was, its changed flag included.
    m_sicherung->Zurueck(m_dok, m_karte);
    m_sicherung.reset();
    // Values a linked source brought in meanwhile get the old settings' colours.
    m_dok.ColorIndexNeu();
    m_fenster.Neuzeichnen();
    m_fenster.MenuesAktualisieren();
    QDialog::reject();
}
