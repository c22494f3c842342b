/*
 * A settings page for what the map view shows: PLZ areas, labels, towns, roads, flags, scale bar,
 * frame and the link to the normal view, plus their fonts. Fuellen copies the clsKarte values into
 * the widgets. Each handler writes back through Anzeige into a clsKarte::Anzeige member and then
 * calls Geaendert, and every handler that checks m_e.Fuellen skips changes made during a refill.
 * Sperren enables the widgets for the current mode. The auto-settings box is handled apart,
 * because switching it on asks the user and may hand control back to the dialog through a signal.
 */
#include "ui/KarteneinstellungenLayout.h"

#include "core/Einstellungen.h"
#include "core/Meldungen.h"
#include "core/Zahlen.h"
#include "application/clsApp.h"
#include "document/clsDokument.h"
#include "ui/Hauptfenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

KarteneinstellungenLayout::KarteneinstellungenLayout(Karteneinstellungen& e, QWidget* eltern)
    : KarteneinstellungenSeite(e, eltern)
{
    auto* seite = this;
    auto* raster = new QGridLayout(seite);

    auto* plz = new QGroupBox(tr("Postleitzahlengebiete anzeigen"), seite);
    {
        auto* l = new QGridLayout(plz);
        chkPLZGebiete = Benannt(new QCheckBox(tr("Grenzen der PLZ-Gebiete"), plz), "chkPLZGebiete");
        chkPostleitzahlen = Benannt(new QCheckBox(tr("Postleitzahlen"), plz), "chkPostleitzahlen");
        chkOrtsbezeichnungen = Benannt(new QCheckBox(tr("Orte"), plz), "chkOrtsbezeichnungen");
        cmdPLZFont = Benannt(new QPushButton(tr("Schrift..."), plz), "cmdPLZFont");
        txtPLZFontMin = Benannt(new QLineEdit(plz), "txtPLZFontMin");
        // One character allows a single digit; the handler clamps the value to 0..8.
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
        chkGebieteAnzeigen = Benannt(new QCheckBox(tr("Bezeichnungen der PLZ-Bereiche"), schrift),
                                     "chkGebieteAnzeigen");
        cmdGebieteFont = Benannt(new QPushButton(tr("Schrift..."), schrift), "cmdGebieteFont");
        chkUeberschneidung = Benannt(new QCheckBox(tr("Beschriftungen ohne Überschneidung"), schrift),
                                     "chkUeberschneidung");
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
        chkOrte = Benannt(new QCheckBox(tr("Städte ab"), staedte), "chkOrte");
        txtStaedteAb = Benannt(new QLineEdit(staedte), "txtStaedteAb");
        txtStaedteAb->setMaximumWidth(90);
        chkStaedtepunkte = Benannt(new QCheckBox(tr("mit Markierungspunkt"), staedte), "chkStaedtepunkte");
        cmdOrteFont = Benannt(new QPushButton(tr("Schrift..."), staedte), "cmdOrteFont");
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
        chkAutobahnen = Benannt(new QCheckBox(tr("Autobahnen und Bundesstraßen"), strassen), "chkAutobahnen");
        l->addWidget(chkAutobahnen);
        l->addStretch();
    }
    auto* fahnen = new QGroupBox(tr("Fahnen anzeigen"), seite);
    {
        auto* l = new QGridLayout(fahnen);
        chkFahnen = Benannt(new QCheckBox(tr("Fahnen"), fahnen), "chkFahnen");
        cboFZeilen = Benannt(new QComboBox(fahnen), "cboFZeilen");
        // Ten entries, 0 to 9, each with its number as item data, so the combo index equals the
        // line count.
        for (int i = 0; i <= 9; ++i)
            cboFZeilen->addItem(QString::number(i), i);
        chkFahneTextfeld = Benannt(new QCheckBox(tr("mit farbigem Textfeld"), fahnen), "chkFahneTextfeld");
        cmdFahneFont = Benannt(new QPushButton(tr("Schrift..."), fahnen), "cmdFahneFont");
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
        chkMassstab = Benannt(new QCheckBox(tr("Entfernungsmaßstab"), massstab), "chkMassstab");
        cmdMassstabschrift = Benannt(new QPushButton(tr("Schrift..."), massstab), "cmdMassstabschrift");
        l->addWidget(chkMassstab);
        l->addStretch();
        l->addWidget(cmdMassstabschrift);
    }
    auto* weitere = new QGroupBox(tr("Weitere Optionen (Layout-Ansicht)"), seite);
    {
        auto* l = new QVBoxLayout(weitere);
        chkRahmen = Benannt(new QCheckBox(tr("Rahmen um Karte zeichnen"), weitere), "chkRahmen");
        chkAutoEinstellungen = Benannt(new QCheckBox(tr("Layout aus der Normal-Ansicht übernehmen"), weitere),
                                       "chkAutoEinstellungen");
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
    // A stretch on row 4 keeps the groups packed at the top of the page.
    raster->setRowStretch(4, 1);
    Verbinden();
}

void KarteneinstellungenLayout::Fuellen()
{
    const clsKarte& k = m_e.Karte;
    chkPLZGebiete->setChecked(k.PLZGebieteAnzeigen());
    chkPostleitzahlen->setChecked(k.PostleitzahlenAnzeigen());
    chkOrtsbezeichnungen->setChecked(k.OrtsbezeichnungenAnzeigen());
    Setzen(txtPLZFontMin, QString::number(k.PLZFontMin()));
    chkGebieteAnzeigen->setChecked(k.GebieteAnzeigen());
    chkUeberschneidung->setChecked(k.BeschriftungenOhneUeberschneidung());
    chkOrte->setChecked(k.OrteAnzeigen());
    Setzen(txtStaedteAb, QString::number(k.StaedteAb()));
    chkStaedtepunkte->setChecked(k.StaedtePunkte());
    chkAutobahnen->setChecked(k.StrassenAnzeigen());
    chkFahnen->setChecked(k.FahnenAnzeigen());
    // The clamp keeps the index valid. For example, a stored 12 shows as 9.
    cboFZeilen->setCurrentIndex(std::clamp<int>(k.FahneZeilen(), 0, 9));
    chkFahneTextfeld->setChecked(k.FahneTextFeld());
    chkMassstab->setChecked(k.MassstabAnzeigen());
    chkRahmen->setChecked(k.Rahmen());
    chkAutoEinstellungen->setChecked(k.AutoEinstellungen());
    // The town threshold is editable only while towns are shown.
    txtStaedteAb->setEnabled(k.OrteAnzeigen());
}

void KarteneinstellungenLayout::Sperren(bool seitenlayout, bool frei)
{
    // The frame and auto-settings options exist only in the page layout. Every other option
    // follows frei.
    chkRahmen->setEnabled(seitenlayout);
    chkAutoEinstellungen->setEnabled(seitenlayout);
    for (QWidget* w : std::initializer_list<QWidget*>{
             chkPLZGebiete, chkPostleitzahlen, chkOrtsbezeichnungen, cmdPLZFont, txtPLZFontMin, chkGebieteAnzeigen,
             cmdGebieteFont, chkUeberschneidung, chkOrte, chkStaedtepunkte, cmdOrteFont, chkAutobahnen, chkFahnen,
             cboFZeilen, chkFahneTextfeld, cmdFahneFont, chkMassstab, cmdMassstabschrift})
        w->setEnabled(frei);
    // The threshold field needs both frei and OrteAnzeigen, matching the rule in Fuellen.
    txtStaedteAb->setEnabled(frei && m_e.Karte.OrteAnzeigen());
}

// A pointer to a bool member of clsKarte::Anzeige lets one helper bind each checkbox to its own
// flag.
void KarteneinstellungenLayout::Schalter(QCheckBox* box, bool clsKarte::Anzeige::*schalter)
{
    connect(box, &QCheckBox::toggled, this, [this, schalter](bool an) {
        // Returns during a refill, because setChecked in Fuellen also emits toggled.
        if (m_e.Fuellen)
            return;
        // The flag is written through Anzeige, and the member pointer picks which flag.
        Anzeige([schalter, an](clsKarte::Anzeige& a) { a.*schalter = an; });
        Geaendert();
    });
}

void KarteneinstellungenLayout::Verbinden()
{
    using A = clsKarte::Anzeige;
    Schalter(chkPLZGebiete, &A::PLZGebieteAnzeigen);
    Schalter(chkPostleitzahlen, &A::PostleitzahlenAnzeigen);
    Schalter(chkOrtsbezeichnungen, &A::OrtsbezeichnungenAnzeigen);
    Schalter(chkGebieteAnzeigen, &A::GebieteAnzeigen);
    Schalter(chkUeberschneidung, &A::BeschriftungenOhneUeberschneidung);
    Schalter(chkStaedtepunkte, &A::StaedtePunkte);
    Schalter(chkAutobahnen, &A::StrassenAnzeigen);
    Schalter(chkFahnen, &A::FahnenAnzeigen);
    Schalter(chkFahneTextfeld, &A::FahneTextFeld);
    Schalter(chkMassstab, &A::MassstabAnzeigen);
    Schalter(chkRahmen, &A::Rahmen);
    Schalter(chkOrte, &A::OrteAnzeigen);
    // chkOrte has two connections: through Schalter it stores OrteAnzeigen, and here it directly
    // enables or disables the threshold field.
    connect(chkOrte, &QCheckBox::toggled, txtStaedteAb, &QWidget::setEnabled);

    // Each font button passes a pointer to its clsKarte::Anzeige font member to SchriftWaehlen.
    connect(cmdPLZFont, &QPushButton::clicked, this, [this] { SchriftWaehlen(&A::PLZFont); });
    connect(cmdGebieteFont, &QPushButton::clicked, this, [this] { SchriftWaehlen(&A::GebieteFont); });
    connect(cmdOrteFont, &QPushButton::clicked, this, [this] { SchriftWaehlen(&A::OrteFont); });
    connect(cmdFahneFont, &QPushButton::clicked, this, [this] { SchriftWaehlen(&A::FahnenFont); });
    connect(cmdMassstabschrift, &QPushButton::clicked, this, [this] { SchriftWaehlen(&A::MassstabFont); });

    connect(txtPLZFontMin, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (m_e.Fuellen)
            return;
        // The parsed number is clamped to 0..8, so typing "9" stores 8.
        const int16_t kleinste = static_cast<int16_t>(std::clamp(NumWertInt(t), 0, 8));
        Anzeige([kleinste](clsKarte::Anzeige& a) { a.PLZFontMin = kleinste; });
        // The stored value is read back, and if it differs from the typed text the field is
        // overwritten. With "9" typed, the field becomes "8".
        const QString gespeichert = QString::number(m_e.Karte.PLZFontMin());
        if (t != gespeichert)
            txtPLZFontMin->setText(gespeichert);
        Geaendert();
    });
    ZahlFeld(txtStaedteAb, [this](double n) {
        // The number is rounded with RundenInt before it is stored as the town threshold.
        Anzeige([n](A& a) { a.StaedteAb = RundenInt(n); });
        Geaendert();
    });
    connect(cboFZeilen, &QComboBox::currentIndexChanged, this, [this](int i) {
        // An index below 0 occurs when the combo has no current item; it is ignored.
        if (m_e.Fuellen || i < 0)
            return;
        Anzeige([i](A& a) { a.FahneZeilen = static_cast<int16_t>(i); });
        Geaendert();
    });
    connect(chkAutoEinstellungen, &QCheckBox::toggled, this, [this](bool an) {
        // During a refill the box only mirrors the stored value, so nothing is switched or asked.
        if (!m_e.Fuellen)
            AutoEinstellungenUmschalten(an);
    });
}

void KarteneinstellungenLayout::AutoEinstellungenUmschalten(bool an)
{
    // The flag is stored before the question. A "Nein" answer therefore relies on the untick below
    // to reset it.
    Anzeige([an](clsKarte::Anzeige& a) { a.AutoEinstellungen = an; });
    m_e.Geaendert = true;
    if (an) {
        const MeldungAntwort a = m_e.Fenster.Anw.Meldung().Zeigen(
            tr("Möchten Sie jetzt alle Einstellungen für diese Karte mit der Normal-Ansicht verknüpfen und die "
               "aktuellen Werte aus der Normal-Ansicht übernehmen?"),
            Einstellungen::Anwendungstitel(), MeldungKnoepfe::JaNein, MeldungSymbol::Frage);
        // On "Ja", the normal view's settings are copied into this map, the window is redrawn, and
        // Uebernommen tells the dialog it is done.
        if (a == MeldungAntwort::Ja) {
            m_e.Dok.AutoEinstellungenUebernehmen(m_e.Karte);
            m_e.Fenster.Neuzeichnen();
            emit Uebernommen();
            return;
        }
        // Unticking switches the setting off again.
        chkAutoEinstellungen->setChecked(false);
        return;
    }
    // Switching the link off only stores false and tells listeners through AutoEinstellungenAus.
    emit AutoEinstellungenAus();
}
