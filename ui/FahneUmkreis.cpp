/*
 * Builds the radius page. It has two parts: a circle radius stored in the flag, and a radius
 * territory of postal-code areas that m_gebiet applies on the dialog's edit session. Each change
 * to the territory settings runs GebietAnwenden, which first calls Zuruecknehmen on m_gebiet and
 * then applies again only if the box is checked. Settings are written only while m_d.Laden is
 * clear; FarbeUebernehmen and GebietsartGewaehlt set that flag themselves to change fields without
 * writing. The export button lists the postal codes of the territory group that holds the flag's
 * postal code.
 */
#include "ui/FahneUmkreis.h"

#include "application/clsApp.h"
#include "core/Meldungen.h"
#include "core/Zahlen.h"
#include "data/Farben.h"
#include "document/clsDokument.h"
#include "planning/Umkreise.h"
#include "territories/clsGebiete.h"
#include "ui/Reglername.h"
#include "ui/Hauptfenster.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

FahneUmkreis::FahneUmkreis(Fahnendialog& d)
    : Fahnenseite(d, "tabUmkreis")
    , m_gebiet(d.Sitzung)
{

    auto* umkreis = new QVBoxLayout(this);
    auto* fraKreis = new QGroupBox(tr("Umkreis einzeichnen"), this);
    auto* kreisL = new QHBoxLayout(fraKreis);
    chkUmkreis = Benannt(new QCheckBox(tr("im Radius von"), fraKreis), "chkUmkreis");
    // Default radius 50 km. The validator allows up to three digits and also accepts an empty
    // field.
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

    auto* fraGebiet = new QGroupBox(tr("Umkreis (PLZ-Bereiche)"), this);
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
    // By default the page keeps distance to other flags and creates a new territory.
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
    FarbfeldEinrichten(txtGebietFarbe);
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

    Verbinden();
}

// The radius circle and the radius territory follow every change of their settings.
void FahneUmkreis::Verbinden()
{
    auto radius = [this] {
        if (m_d.Laden)
            return;
        // Empty or zero text gives 1 km, and values are capped at 999: "" gives 1, "0" gives 1 and
        // "250" gives 250. An unchecked box stores 0, which Fuellen reads as no circle.
        const int km = std::clamp(std::max(NumWertInt(txtUmkreis->text()), 1), 1, 999);
        const auto umkreis = static_cast<int16_t>(chkUmkreis->isChecked() ? km : 0);
        Aendern([umkreis](clsFahnen::Angaben& a) { a.Umkreis = umkreis; });
        Neuzeichnen();
    };
    connect(chkUmkreis, &QCheckBox::toggled, this, radius);
    connect(txtUmkreis, &QLineEdit::textChanged, this, radius);

    auto gebiet = [this] {
        if (!m_d.Laden)
            GebietAnwenden();
    };
    connect(chkGebiet, &QCheckBox::toggled, this, gebiet);
    // Connected after the apply handler, so the tip shows after the territory has been applied.
    connect(chkGebiet, &QCheckBox::toggled, this, [this](bool an) {
        if (an && !m_d.Laden)
            Tipp("Umkreis zeichnen");
    });
    // Text fields reapply only on editingFinished, so typing a number does not take back and
    // rebuild the territory at every digit.
    connect(txtGebietKm, &QLineEdit::editingFinished, this, gebiet);
    connect(chkAbstand, &QCheckBox::toggled, this, gebiet);
    connect(txtBezeichnung, &QLineEdit::editingFinished, this, gebiet);
    connect(txtGebietFarbe, &QLineEdit::editingFinished, this, gebiet);
    // Only optNeu is connected. Its toggled signal still fires whichever button the user picks,
    // because the two auto-exclusive buttons share a parent.
    connect(optNeu, &QRadioButton::toggled, this, [this](bool) {
        if (m_d.Laden)
            return;
        GebietsartGewaehlt();
        GebietAnwenden();
    });
    connect(cmdGebietFarbe, &QPushButton::clicked, this, [this] {
        Tipp("Farben verwenden");
        // Reapplies only when FarbeWaehlen reports that a colour was chosen.
        if (FarbeWaehlen(txtGebietFarbe))
            GebietAnwenden();
    });
    connect(cmdExportieren, &QPushButton::clicked, this, &FahneUmkreis::PLZExportieren);
}

void FahneUmkreis::Fuellen()
{
    const Fahne& f = F();
    txtBezeichnung->setText(OhneCR(f.Bezeichnung));
    txtGebietFarbe->setText(FarbeZuText(f.Farbe));
    // A stored radius of 0 leaves the box unchecked and the default 50 in place.
    if (f.Umkreis > 0) {
        txtUmkreis->setText(QString::number(f.Umkreis));
        chkUmkreis->setChecked(true);
    }
    // Gebgruppe gives the territory number of the flag's postal code on its map. ItemNr may give
    // null, and a number below 1 counts as no territory. If that territory bears the flag's text,
    // the page starts with extending it.
    const clsGebiet* eigenes = m_d.Dok.Gebiete().ItemNr(m_d.Dok.Gebiete().Gebgruppe(f.PLZ, f.karteidx));
    if (eigenes && eigenes->Nr() >= 1 && eigenes->Text() == f.Bezeichnung)
        optErweitern->setChecked(true);
    cmdExportieren->setEnabled(optNeu->isChecked());
}

void FahneUmkreis::FarbeUebernehmen(const QString& farbe)
{
    // The previous Laden value is restored rather than cleared, so a call made during loading
    // leaves it set.
    const bool laden = m_d.Laden;
    m_d.Laden = true;
    txtGebietFarbe->setText(farbe);
    m_d.Laden = laden;
}

bool FahneUmkreis::GebietGewaehlt() const
{
    return chkGebiet->isChecked();
}

void FahneUmkreis::GebietWiederherstellen()
{
    m_gebiet.Zuruecknehmen();
}

void FahneUmkreis::GebietsartGewaehlt()
{
    const Fahne& f = F();
    cmdExportieren->setEnabled(optNeu->isChecked());
    // Laden is set so the field changes below write nothing. Unlike FarbeUebernehmen, it is
    // cleared afterwards instead of being restored.
    m_d.Laden = true;
    if (optNeu->isChecked()) {
        txtBezeichnung->setText(OhneCR(f.Bezeichnung));
        txtGebietFarbe->setText(FarbeZuText(f.Farbe));
    } else {
        // The flag's territory as it was before any radius territory.
        GebietWiederherstellen();
        const clsGebiet* g = m_d.Dok.Gebiete().ItemNr(m_d.Dok.Gebiete().Gebgruppe(f.PLZ, f.karteidx));
        if (g && g->Nr() >= 1) {
            txtBezeichnung->setText(OhneCR(g->Text()));
            txtGebietFarbe->setText(FarbeZuText(g->Color()));
        }
    }
    m_d.Laden = false;
}

void FahneUmkreis::GebietAnwenden()
{
    GebietWiederherstellen();
    if (chkGebiet->isChecked()) {
        const Fahne& f = F();
        const bool neu = optNeu->isChecked();
        uint32_t farbe = TextZuFarbe(txtGebietFarbe->text());
        // Extending keeps the existing territory's colour and ignores the colour field; a new
        // territory uses the field's colour.
        if (!neu) {
            const clsGebiet* g = m_d.Dok.Gebiete().ItemNr(m_d.Dok.Gebiete().Gebgruppe(f.PLZ, f.karteidx));
            if (g && g->Nr() >= 1)
                farbe = g->Color();
        }
        // The km text is read by NumWertInt, and the name gets CR LF line ends.
        m_gebiet.Anwenden(NumWertInt(txtGebietKm->text()), MitCRLF(txtBezeichnung->text()), farbe, neu,
                          chkAbstand->isChecked());
    }
    // Redraws even when the box is unchecked, so a territory that was taken back disappears from
    // the map.
    Neuzeichnen();
}

void FahneUmkreis::PLZExportieren()
{
    // If nothing has been applied yet, GebietAnwenden runs first, and it applies only when the box
    // is checked. The group is looked up after this step, from the flag's postal code and map.
    if (!m_gebiet.Angewendet())
        GebietAnwenden();
    const Fahne& f = F();
    const int gebiet = m_d.Dok.Gebiete().Gebgruppe(f.PLZ, f.karteidx);
    const QString datei = m_d.Fenster.DatendateiWaehlen(
        tr("PLZ-Liste exportieren..."),
        tr("Textdateien (*.txt)|*.txt|CSV-Dateien (*.csv)|*.csv|Alle Dateien (*.*)|*.*"), true);
    if (datei.isEmpty())
        return;
    QString fehler;
    // A failed write is shown as a file error, while a cancelled file dialog writes nothing at
    // all.
    if (!PLZListeSchreiben(m_d.Dok, gebiet, datei, &fehler))
        m_d.Fenster.Anw.Meldung().Dateifehler(fehler);
}
