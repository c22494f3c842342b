/*
 * Settings page for how PLZ values are shown on the map: display mode, value labels, colour scale,
 * value classes and legend switches. Fuellen copies the document's Datenanzeige and the map's
 * display values into the controls. Verbinden wires every control so that a change writes straight
 * back, either to the document (through Darstellung, SkalaSetzen or KlasseneinteilungSetzen) or to
 * the map display through Anzeige. Each writing handler then calls Geaendert, most also emit
 * KlassenGeaendert, and those guarded by m_e.Fuellen skip all of this while filling. ModusAnzeigen
 * derives which controls are enabled from the checked mode button.
 */
#include "ui/KarteneinstellungenDaten.h"

#include "core/Zahlen.h"
#include "core/Zahlformat.h"
#include "data/Klassengrenzen.h"
#include "document/clsDokument.h"
#include "ui/Farbfeld.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

KarteneinstellungenDaten::KarteneinstellungenDaten(Karteneinstellungen& e, QWidget* eltern)
    : KarteneinstellungenSeite(e, eltern)
{
    auto* seite = this;
    auto* raster = new QGridLayout(seite);

    auto* anzeigen = new QGroupBox(tr("Daten anzeigen"), seite);
    {
        auto* l = new QGridLayout(anzeigen);
        // The array index equals Datenanzeige::Modus: 0 no data, 1 coloured areas, 2 data points.
        // The three buttons share one group box, so Qt keeps them mutually exclusive.
        optDatenAnzeigen[0] = Benannt(new QRadioButton(tr("Daten nicht anzeigen"), anzeigen), "optDatenAnzeigen", 0);
        optDatenAnzeigen[1] = Benannt(new QRadioButton(tr("als farbige Flächen"), anzeigen), "optDatenAnzeigen", 1);
        optDatenAnzeigen[2] = Benannt(new QRadioButton(tr("als Datenpunkte"), anzeigen), "optDatenAnzeigen", 2);
        chkGebietsweise = Benannt(new QCheckBox(tr("Daten bereichsweise zusammenfassen"), anzeigen), "chkGebietsweise");
        chkNullwerteAnzeigen = Benannt(new QCheckBox(tr("Nullwerte einbeziehen"), anzeigen), "chkNullwerteAnzeigen");
        txtPunktgroesse = Benannt(new QLineEdit(anzeigen), "txtPunktgroesse");
        txtPunktgroesseBis = Benannt(new QLineEdit(anzeigen), "txtPunktgroesseBis");
        // Two characters allow point sizes up to 99 to be typed.
        for (QLineEdit* e : {txtPunktgroesse, txtPunktgroesseBis}) {
            e->setMaxLength(2);
            e->setMaximumWidth(40);
        }
        // Column 0 is only an indent of at least 16 pixels, so the sub-options sit under their
        // mode button.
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
        chkDaten = Benannt(new QCheckBox(tr("Werte pro PLZ-Gebiet anzeigen"), werte), "chkDaten");
        txtDezimal = Benannt(new QComboBox(werte), "txtDezimal");
        txtDezimal->setEditable(true);
        txtDezimal->setInsertPolicy(QComboBox::NoInsert);
        // The list covers -9 to 9. Editable with NoInsert, so typed text is not added as an item,
        // and the handler checks the same range.
        for (int i = -9; i <= 9; ++i)
            txtDezimal->addItem(QString::number(i));
        l->addWidget(chkDaten, 0, 0, 1, 3);
        l->addWidget(new QLabel(tr("Dezimalstellen:"), werte), 1, 0);
        l->addWidget(txtDezimal, 1, 1);
        l->setColumnStretch(2, 1);
    }
    fraFarben = Benannt(new QGroupBox(tr("Farben auswählen"), seite), "fraFarben");
    {
        auto* l = new QGridLayout(fraFarben);
        txtFarbeVon = Benannt(new Farbfeld(fraFarben), "txtFarbeVon");
        txtFarbeBis = Benannt(new Farbfeld(fraFarben), "txtFarbeBis");
        cmdFarbe1 = Benannt(txtFarbeVon->PaletteKnopf(tr("Farbe1"), fraFarben), "cmdFarbe1");
        cmdFarbe2 = Benannt(txtFarbeBis->PaletteKnopf(tr("Farbe2"), fraFarben), "cmdFarbe2");
        cmdFarbenUndLegende = Benannt(new QPushButton(tr("Bearbeiten"), fraFarben), "cmdFarbenUndLegende");
        l->addWidget(new QLabel(tr("von"), fraFarben), 0, 0);
        l->addWidget(txtFarbeVon, 0, 1);
        l->addWidget(cmdFarbe1, 0, 2);
        l->addWidget(new QLabel(tr("bis"), fraFarben), 1, 0);
        l->addWidget(txtFarbeBis, 1, 1);
        l->addWidget(cmdFarbe2, 1, 2);
        l->addWidget(cmdFarbenUndLegende, 2, 2);
    }
    fraWertebereich = Benannt(new QGroupBox(tr("Wertebereich festlegen"), seite), "fraWertebereich");
    {
        auto* l = new QGridLayout(fraWertebereich);
        txtAbstufungen = Benannt(new QLineEdit(fraWertebereich), "txtAbstufungen");
        txtAbstufungen->setMaxLength(2);
        txtAbstufungen->setMaximumWidth(40);
        cmdWerteundLegende = Benannt(new QPushButton(tr("Bearbeiten"), fraWertebereich), "cmdWerteundLegende");
        // How the classes are bounded, beside their number.
        cboKlassen = Benannt(new QComboBox(fraWertebereich), "cboKlassen");
        // The combo index is cast to and from Klasseneinteilung, so the order of
        // KlasseneinteilungNamen must match the enum values.
        cboKlassen->addItems(KlasseneinteilungNamen());
        auto* klassen = new QLabel(tr("Klassengrenzen"), fraWertebereich);
        klassen->setBuddy(cboKlassen);
        l->addWidget(new QLabel(tr("Abstufungen"), fraWertebereich), 0, 0);
        l->addWidget(txtAbstufungen, 0, 1);
        l->addWidget(cmdWerteundLegende, 0, 2, Qt::AlignRight);
        l->addWidget(klassen, 1, 0);
        l->addWidget(cboKlassen, 1, 1, 1, 2);
    }
    auto* legende = new QGroupBox(tr("Legende anzeigen"), seite);
    {
        auto* l = new QGridLayout(legende);
        chkLegende = Benannt(new QCheckBox(tr("für PLZ-Daten"), legende), "chkLegende");
        chkLegendeI = Benannt(new QCheckBox(tr("für eigene Einträge"), legende), "chkLegendeI");
        cmdLegendeSchrift = Benannt(new QPushButton(tr("Schrift..."), legende), "cmdLegendeSchrift");
        cmdLegende = Benannt(new QPushButton(tr("Bearbeiten"), legende), "cmdLegende");
        l->addWidget(chkLegende, 0, 0);
        l->addWidget(chkLegendeI, 1, 0);
        l->addWidget(cmdLegendeSchrift, 0, 1);
        l->addWidget(cmdLegende, 1, 1);
    }
    // The display group spans two rows on the left. Row 3 stretches so the groups stay at the top.
    raster->addWidget(anzeigen, 0, 0, 2, 1);
    raster->addWidget(werte, 2, 0);
    raster->addWidget(fraFarben, 0, 1);
    raster->addWidget(fraWertebereich, 1, 1);
    raster->addWidget(legende, 2, 1);
    raster->setRowStretch(3, 1);
    FarbTipp(txtFarbeVon);
    FarbTipp(txtFarbeBis);
    Verbinden();
}

void KarteneinstellungenDaten::Fuellen()
{
    const clsKarte& k = m_e.Karte;
    const clsDokument::Datenanzeige d = m_e.Dok.Datendarstellung();
    // clamp maps an out-of-range Modus onto a valid button, for example 5 onto data points.
    optDatenAnzeigen[std::clamp<int>(d.Modus, 0, 2)]->setChecked(true);
    chkGebietsweise->setChecked(d.Gebietsweise);
    chkNullwerteAnzeigen->setChecked(d.NullwerteAnzeigen);
    Setzen(txtPunktgroesse, ZahlText(d.PunktGroesse));
    Setzen(txtPunktgroesseBis, ZahlText(d.PunktGroesseBis));
    chkDaten->setChecked(k.Datenbeschriftung());
    txtDezimal->setCurrentText(QString::number(k.Dezimalstellen()));
    txtFarbeVon->SetFarbe(m_e.Dok.prFarbe1());
    txtFarbeBis->SetFarbe(m_e.Dok.prFarbe2());
    Setzen(txtAbstufungen, QString::number(m_e.Dok.Abstufungen()));
    cboKlassen->setCurrentIndex(static_cast<int>(m_e.Dok.Einteilung()));
    chkLegende->setChecked(k.LegendeAnzeigen());
    chkLegendeI->setChecked(k.LegendeAnzeigenIndividuell());
    // Label switch and decimals field are kept in step here because the chkDaten handler does not
    // run if the check state is unchanged.
    txtDezimal->setEnabled(k.Datenbeschriftung());
    // Called explicitly because checking a button that is already checked emits no toggled signal.
    ModusAnzeigen();
}

// The first argument is not used. The decimals field needs both frei and the map's label switch.
void KarteneinstellungenDaten::Sperren(bool, bool frei)
{
    for (QWidget* w : std::initializer_list<QWidget*>{chkDaten, chkLegende, chkLegendeI, cmdLegendeSchrift})
        w->setEnabled(frei);
    txtDezimal->setEnabled(frei && m_e.Karte.Datenbeschriftung());
}

// The last checked button wins, and with none checked the mode is 0. In points mode only the start
// colour is disabled, while the end colour stays editable. Colours and value range are disabled in
// mode 0.
void KarteneinstellungenDaten::ModusAnzeigen()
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

// Read-modify-write: the whole Datenanzeige is copied, changed by the callback and written back.
void KarteneinstellungenDaten::Darstellung(const std::function<void(clsDokument::Datenanzeige&)>& aendern)
{
    clsDokument::Datenanzeige d = m_e.Dok.Datendarstellung();
    aendern(d);
    m_e.Dok.SetDatendarstellung(d);
}

void KarteneinstellungenDaten::SkalaSetzen()
{
    // Negative counts become 0 before the scale is rebuilt from the two colours.
    const int stufen = std::max(0, NumWertInt(txtAbstufungen->text()));
    m_e.Dok.SkalaSetzen(stufen, txtFarbeVon->Farbe(), txtFarbeBis->Farbe());
}

void KarteneinstellungenDaten::Verbinden()
{
    using D = clsDokument::Datenanzeige;
    for (int i = 0; i < 3; ++i) {
        // toggled fires for the button being unchecked as well, and only the newly checked one
        // acts. ModusAnzeigen runs before the Fuellen check, so enabling follows the mode during
        // filling too.
        connect(optDatenAnzeigen[i], &QRadioButton::toggled, this, [this, i](bool an) {
            if (!an)
                return;
            ModusAnzeigen();
            if (m_e.Fuellen)
                return;
            // Data points are never summed per territory and never show zero values.
            Darstellung([this, i](D& d) {
                // For example, choosing points (i == 2) clears both flags regardless of the
                // checkboxes, while area mode takes their current states.
                d.Gebietsweise = i == 2 ? false : chkGebietsweise->isChecked();
                d.NullwerteAnzeigen = i == 2 ? false : chkNullwerteAnzeigen->isChecked();
                d.Modus = static_cast<int16_t>(i);
            });
            emit KlassenGeaendert();
            Geaendert();
        });
    }
    connect(chkGebietsweise, &QCheckBox::toggled, this, [this](bool an) {
        if (m_e.Fuellen)
            return;
        Darstellung([an](D& d) { d.Gebietsweise = an; });
        // Unlike the zero-value switch, this switch also rebuilds the colour scale.
        SkalaSetzen();
        emit KlassenGeaendert();
        Geaendert();
    });
    connect(chkNullwerteAnzeigen, &QCheckBox::toggled, this, [this](bool an) {
        if (m_e.Fuellen)
            return;
        Darstellung([an](D& d) { d.NullwerteAnzeigen = an; });
        emit KlassenGeaendert();
        Geaendert();
    });
    ZahlFeld(txtPunktgroesse, [this](double n) {
        Darstellung([n](D& d) { d.PunktGroesse = n; });
        Geaendert();
    });
    ZahlFeld(txtPunktgroesseBis, [this](double n) {
        Darstellung([n](D& d) { d.PunktGroesseBis = n; });
        Geaendert();
    });
    connect(chkDaten, &QCheckBox::toggled, this, [this](bool an) {
        if (m_e.Fuellen)
            return;
        Anzeige([an](clsKarte::Anzeige& a) { a.Datenbeschriftung = an; });
        Geaendert();
    });
    // Enables the decimals field directly, even while filling.
    connect(chkDaten, &QCheckBox::toggled, txtDezimal, &QWidget::setEnabled);
    connect(txtDezimal, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        // A lone "-" is a negative number still being typed. Unchanged values are ignored, so
        // reselecting the current count records no change.
        if (m_e.Fuellen || t.isEmpty() || t == QLatin1String("-"))
            return;
        bool zahl = false;
        const int n = t.trimmed().toInt(&zahl);
        if (!zahl || n < -9 || n > 9 || n == m_e.Karte.Dezimalstellen())
            return;
        Anzeige([n](clsKarte::Anzeige& a) { a.Dezimalstellen = static_cast<int16_t>(n); });
        emit KlassenGeaendert();
        Geaendert();
    });
    for (Farbfeld* f : {txtFarbeVon, txtFarbeBis}) {
        connect(f, &Farbfeld::Uebernommen, this, [this, f] {
            // Ignored unless the field holds colour text.
            if (m_e.Fuellen || !f->IstFarbtext())
                return;
            SkalaSetzen();
            emit KlassenGeaendert();
            Geaendert();
        });
    }
    Bearbeitbar(txtAbstufungen);
    // editingFinished fires on Enter or when focus leaves the field.
    connect(txtAbstufungen, &QLineEdit::editingFinished, this, [this] {
        if (m_e.Fuellen || !Abholen(txtAbstufungen))
            return;
        SkalaSetzen();
        emit KlassenGeaendert();
        Geaendert();
    });
    connect(cboKlassen, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Index -1 occurs when the combo has no current item.
        if (m_e.Fuellen || i < 0)
            return;
        m_e.Dok.KlasseneinteilungSetzen(static_cast<Klasseneinteilung>(i));
        emit KlassenGeaendert();
        Geaendert();
    });
    // All three "Bearbeiten" buttons lead to the same ZurLegende signal.
    for (QPushButton* b : {cmdFarbenUndLegende, cmdWerteundLegende, cmdLegende})
        connect(b, &QPushButton::clicked, this, &KarteneinstellungenDaten::ZurLegende);
    connect(cmdLegendeSchrift, &QPushButton::clicked, this,
            [this] { SchriftWaehlen(&clsKarte::Anzeige::LegendeFont); });

    // The two legend switches exist on the legend page too and stay in step.
    LegendeSchalterVerbinden(chkLegende, false);
    LegendeSchalterVerbinden(chkLegendeI, true);
}
