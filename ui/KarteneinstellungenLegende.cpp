/*
 * A legend settings page with three parts: display toggles and headings, an editor for the colour
 * classes of PLZ data, and an editor for the user's own legend entries. The class editor shows
 * five rows: row 0 is fixed to class 0, and rows 1 to 4 scroll with vScrPLZ. The entry editor
 * shows rows 1 to 4, which scroll with vScrI. Each editor edits working vectors read from the
 * document (m_ct* via ColortableGet, m_lt* via LegTableGet), and its handlers set a dirty flag.
 * KlasseUebernehmen or EintraegeUebernehmen writes the vectors back when editing finishes, and the
 * page reloads them afterwards. While widgets are refilled, m_e.Fuellen is raised so the handlers
 * that check it ignore those changes.
 */
#include "ui/KarteneinstellungenLegende.h"

#include "core/Einstellungen.h"
#include "core/Meldungen.h"
#include "core/Zahlen.h"
#include "application/clsApp.h"
#include "data/Farben.h"
#include "data/clsDaten.h"
#include "data/clsFarbtabelle.h"
#include "document/clsDokument.h"
#include "flags/Symbole.h"
#include "territories/clsGebiete.h"
#include "ui/Farbfeld.h"
#include "ui/Hauptfenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// kAuto marks a class value that is computed rather than set. Blank class inputs are turned into
// it before saving.
const QString kAuto = AutoText();

}

KarteneinstellungenLegende::KarteneinstellungenLegende(Karteneinstellungen& e, QWidget* eltern)
    : KarteneinstellungenSeite(e, eltern)
{
    auto* seite = this;
    auto* haupt = new QVBoxLayout(seite);

    auto* anzeigen = new QGroupBox(tr("Legende anzeigen"), seite);
    {
        auto* l = new QGridLayout(anzeigen);
        chkLegende2 = Benannt(new QCheckBox(tr("für PLZ-Daten"), anzeigen), "chkLegende2");
        chkLegendeI2 = Benannt(new QCheckBox(tr("für eigene Einträge"), anzeigen), "chkLegendeI2");
        txtLegende = Benannt(new QLineEdit(anzeigen), "txtLegende");
        txtLegendeIndividuell = Benannt(new QLineEdit(anzeigen), "txtLegendeIndividuell");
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
    // Five class rows. Grid row 0 holds the headers, so class row r sits in grid row r + 1.
    for (int r = 0; r < 5; ++r) {
        lblKlasse[r] = Benannt(new QLabel(bearbeiten), "lblKlasse", r);
        lblKlasse[r]->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000")));
        cmdLoeschenPLZ[r] = Benannt(new QPushButton(tr("L"), bearbeiten), "cmdLoeschenPLZ", r);
        cmdLoeschenPLZ[r]->setToolTip(tr("Löschen"));
        // The delete button is as wide as its own height plus 4, so it stays narrow.
        cmdLoeschenPLZ[r]->setFixedWidth(cmdLoeschenPLZ[r]->sizeHint().height() + 4);
        txtFarbePLZ[r] = Benannt(new Farbfeld(bearbeiten), "txtFarbePLZ", r);
        cmdFarbePLZ[r] = Benannt(txtFarbePLZ[r]->PaletteKnopf(tr("Palette"), bearbeiten), "cmdFarbePLZ", r);
        txtLegendePLZ[r] = Benannt(new QLineEdit(bearbeiten), "txtLegendePLZ", r);
        txtLegendePLZ[r]->setMinimumWidth(180);
        txtWerte[r] = Benannt(new QLineEdit(bearbeiten), "txtWerte", r);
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
    // "bis max." sits under the last value field, in grid row 6.
    klassen->addWidget(new QLabel(tr("bis max."), bearbeiten), 6, 5);
    vScrPLZ = Benannt(new QScrollBar(Qt::Vertical, bearbeiten), "vScrPLZ");
    // The scroll bar spans grid rows 2 to 5, alongside class rows 1 to 4 only, because row 0 never
    // scrolls.
    klassen->addWidget(vScrPLZ, 2, 6, 4, 1);
    klassen->setColumnStretch(4, 1);
    b->addWidget(new QLabel(tr("Farben und Beschriftungen für PLZ-Daten:"), bearbeiten));
    b->addLayout(klassen);

    // Entries of one's own.
    auto* eigene = new QGridLayout;
    eigene->addWidget(new QLabel(tr("Farbe"), bearbeiten), 0, 2);
    eigene->addWidget(new QLabel(tr("Beschriftung"), bearbeiten), 0, 4);
    eigene->addWidget(new QLabel(tr("Symbol"), bearbeiten), 0, 5);
    // Only indices 1 to 4 of the entry arrays are created and used.
    for (int r = 1; r < 5; ++r) {
        lblEintrag[r] = Benannt(new QLabel(bearbeiten), "lblEintrag", r);
        lblEintrag[r]->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000")));
        cmdLoeschenI[r] = Benannt(new QPushButton(tr("L"), bearbeiten), "cmdLoeschenI", r);
        cmdLoeschenI[r]->setFixedWidth(cmdLoeschenI[r]->sizeHint().height() + 4);
        txtFarbeI[r] = Benannt(new Farbfeld(bearbeiten), "txtFarbeI", r);
        cmdFarbeI[r] = Benannt(txtFarbeI[r]->PaletteKnopf(tr("Palette"), bearbeiten), "cmdFarbeI", r);
        txtLegendeIn[r] = Benannt(new QLineEdit(bearbeiten), "txtLegendeIn", r);
        txtLegendeIn[r]->setMinimumWidth(180);
        Bearbeitbar(txtLegendeIn[r]);
        cboFahne[r] = Benannt(new QComboBox(bearbeiten), "cboFahne", r);
        // Combo index 0 means no symbol; the names from the symbol folder follow it.
        cboFahne[r]->addItem(tr("(kein Symbol)"));
        cboFahne[r]->addItems(SymbolNamen(m_e.Fenster.Anw.Options().Symbolverzeichnis()));
        cboFahne[r]->setMaxVisibleItems(16);
        eigene->addWidget(lblEintrag[r], r, 0);
        eigene->addWidget(cmdLoeschenI[r], r, 1);
        eigene->addWidget(txtFarbeI[r], r, 2);
        eigene->addWidget(cmdFarbeI[r], r, 3);
        eigene->addWidget(txtLegendeIn[r], r, 4);
        eigene->addWidget(cboFahne[r], r, 5);
    }
    vScrI = Benannt(new QScrollBar(Qt::Vertical, bearbeiten), "vScrI");
    eigene->addWidget(vScrI, 1, 6, 4, 1);
    eigene->setColumnStretch(4, 1);
    auto* kopf = new QHBoxLayout;
    kopf->addWidget(new QLabel(tr("Eigene Legendeneinträge:"), bearbeiten));
    kopf->addStretch();
    cmdAutoLegende = Benannt(new QPushButton(tr("Autoeinträge..."), bearbeiten), "cmdAutoLegende");
    kopf->addWidget(cmdAutoLegende);
    b->addSpacing(8);
    b->addLayout(kopf);
    b->addLayout(eigene);
    haupt->addWidget(bearbeiten);
    haupt->addStretch();
    // Colour tips go on all five class fields, but only on entry fields 1 to 4, the only ones
    // created.
    for (int r = 0; r < 5; ++r) {
        FarbTipp(txtFarbePLZ[r]);
        if (r > 0)
            FarbTipp(txtFarbeI[r]);
    }
    Verbinden();
}

void KarteneinstellungenLegende::Fuellen()
{
    const clsKarte& k = m_e.Karte;
    chkLegende2->setChecked(k.LegendeAnzeigen());
    chkLegendeI2->setChecked(k.LegendeAnzeigenIndividuell());
    // Headings are converted for display with UeberschriftAnzeigen; UeberschriftSpeichern reverses
    // this on save.
    Setzen(txtLegende, clsKarte::UeberschriftAnzeigen(k.LegendeText()));
    Setzen(txtLegendeIndividuell, clsKarte::UeberschriftAnzeigen(k.LegendeTextIndividuell()));
    KlassenLaden();
    EintraegeLaden();
}

// The mode flag is ignored. Only the display toggles and headings follow frei; the two editors
// stay as they are.
void KarteneinstellungenLegende::Sperren(bool, bool frei)
{
    for (QWidget* w : std::initializer_list<QWidget*>{chkLegende2, chkLegendeI2, txtLegende, txtLegendeIndividuell})
        w->setEnabled(frei);
}

void KarteneinstellungenLegende::Verbinden()
{
    // The helper binds a heading field to a QString member and stores the trimmed text once
    // editing finishes.
    const auto ueberschrift = [this](QLineEdit* feld, QString clsKarte::Anzeige::*text) {
        Bearbeitbar(feld);
        connect(feld, &QLineEdit::editingFinished, this, [this, feld, text] {
            // Returns during a refill or when Abholen(feld) is false.
            if (m_e.Fuellen || !Abholen(feld))
                return;
            const QString neu = clsKarte::UeberschriftSpeichern(feld->text().trimmed());
            Anzeige([text, &neu](clsKarte::Anzeige& a) { a.*text = neu; });
            Geaendert();
        });
    };
    ueberschrift(txtLegende, &clsKarte::Anzeige::LegendeText);
    ueberschrift(txtLegendeIndividuell, &clsKarte::Anzeige::LegendeTextIndividuell);
    LegendeSchalterVerbinden(chkLegende2, false);
    LegendeSchalterVerbinden(chkLegendeI2, true);
    connect(cmdAutoLegende, &QPushButton::clicked, this, [this] { AutoLegende(); });

    for (int r = 0; r < 5; ++r) {
        // Each colour edit updates only the working copy, and the table is written on Uebernommen.
        connect(txtFarbePLZ[r], &Farbfeld::Bearbeitet, this, [this, r](const QString& t) {
            const int k = KlasseDerZeile(r);
            if (m_e.Fuellen || k < 0)
                return;
            // An empty or kAuto text makes the class computed, and its background shows the
            // computed colour m_ctFarben[k]. Any other text is stored as the decimal number of
            // TextZuFarbe.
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
        // Finishing either text field of a row commits the class table when Abholen allows it.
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
        // A row's entry index is value − 1 + r. For example, at scroll value 3, row 2 is entry 4.
        // Since vScrI's range starts at 1, entry 0 is never reached from a row.
        const auto eintrag = [this, r] { return vScrI->value() - 1 + r; };
        connect(txtFarbeI[r], &Farbfeld::Bearbeitet, this, [this, r, eintrag](const QString& t) {
            const int e = eintrag();
            // A row past the last entry has nothing to edit, so the change is dropped.
            if (m_e.Fuellen || e > static_cast<int>(m_ltFarben.size()) - 1)
                return;
            // Text that is not a colour stores white.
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
            if (m_e.Fuellen || e > static_cast<int>(m_ltSymbole.size()) - 1)
                return;
            // Index 0 "(kein Symbol)" and -1 both store an empty symbol. A symbol choice commits
            // at once.
            m_ltSymbole[e] = i <= 0 ? QString() : cboFahne[r]->itemText(i);
            m_ltBearbeitet = true;
            EintraegeUebernehmen();
        });
        // The same button deletes an existing entry or appends a new one; EintraegeZeigen sets its
        // label to "L" or "+".
        connect(cmdLoeschenI[r], &QPushButton::clicked, this, [this, r] { EintragPlusMinus(r); });
    }
    connect(vScrI, &QScrollBar::valueChanged, this, [this] { EintraegeZeigen(); });
}

// ---------------------------------------------------------------- class editor

int KarteneinstellungenLegende::KlasseDerZeile(int zeile) const
{
    // Row 0 is always class 0, and row r shows class value + r. For example, at scroll 2, row 3 is
    // class 5. The result is -1 when that class is beyond m_ctFarbe.
    const int k = zeile == 0 ? 0 : vScrPLZ->value() + zeile;
    return k <= static_cast<int>(m_ctFarbe.size()) - 1 ? k : -1;
}

void KarteneinstellungenLegende::KlassenLaden()
{
    // The four working vectors are filled from the document's table and start clean.
    m_e.Dok.Farben().ColortableGet(m_ctFarben, m_ctFarbe, m_ctLegende, m_ctWertBis);
    m_ctBearbeitet = false;
    const bool fuellen = m_e.Fuellen;
    m_e.Fuellen = true;
    // The range keeps the last class reachable. For example, ColortableMax 10 gives 6, and at
    // value 6 rows 1 to 4 show classes 7 to 10. A max of 4 or less disables the bar.
    const int max = std::max(m_e.Dok.Farben().ColortableMax() - 4, 0);
    vScrPLZ->setRange(0, max);
    vScrPLZ->setValue(0);
    vScrPLZ->setEnabled(max > 0);
    m_e.Fuellen = fuellen;
    KlassenZeigen();
}

void KarteneinstellungenLegende::KlassenZeigen()
{
    const bool fuellen = m_e.Fuellen;
    m_e.Fuellen = true;
    const int max = static_cast<int>(m_ctFarbe.size()) - 1;
    const clsDokument::Datenanzeige anzeige = m_e.Dok.Datendarstellung();
    // Row 0 is editable only in display mode 1, and then only when the data minimum is negative or
    // null values are shown.
    const bool flaechen = anzeige.Modus == 1;
    const bool nullKlasse = flaechen && (m_e.Dok.Daten().DMin() < 0 || anzeige.NullwerteAnzeigen);
    for (int r = 0; r < 5; ++r) {
        const int k = r == 0 ? 0 : vScrPLZ->value() + r;
        lblKlasse[r]->setText(QString::number(k));
        // A row is editable when its class exists and, for row 0, when class 0 is editable.
        const bool offen = k <= max && (r > 0 || nullKlasse);
        for (QWidget* w : std::initializer_list<QWidget*>{cmdLoeschenPLZ[r], txtFarbePLZ[r], cmdFarbePLZ[r],
                                                          txtLegendePLZ[r], txtWerte[r]})
            w->setEnabled(offen);
        if (!offen) {
            // Locked rows show kAuto on white, with the class texts if the class exists and kAuto
            // if it does not.
            txtFarbePLZ[r]->SetAnzeige(kAuto, 0xFFFFFF);
            Setzen(txtLegendePLZ[r], k <= max ? m_ctLegende[k] : kAuto);
            Setzen(txtWerte[r], k <= max ? m_ctWertBis[k] : kAuto);
            continue;
        }
        // Data points without a colour of their own all take the top colour.
        const uint32_t berechnet = anzeige.Modus == 2 ? m_ctFarben[max] : m_ctFarben[k];
        // Computed classes show kAuto over the computed colour. Set classes show their stored
        // number as colour text and fill.
        if (m_ctFarbe[k] == kAuto) {
            txtFarbePLZ[r]->SetAnzeige(kAuto, berechnet);
        } else {
            // A set colour is kept as a decimal string, so it is parsed back with NumWert.
            const uint32_t farbe = static_cast<uint32_t>(NumWert(m_ctFarbe[k]));
            txtFarbePLZ[r]->SetAnzeige(FarbeZuText(farbe), farbe);
        }
        Setzen(txtLegendePLZ[r], m_ctLegende[k]);
        Setzen(txtWerte[r], m_ctWertBis[k]);
    }
    m_e.Fuellen = fuellen;
}

void KarteneinstellungenLegende::KlasseUebernehmen()
{
    if (m_e.Fuellen || !m_ctBearbeitet)
        return;
    // Blank entries in any of the three text vectors become kAuto before the write.
    for (auto* texte : {&m_ctFarbe, &m_ctLegende, &m_ctWertBis}) {
        for (QString& t : *texte) {
            if (t.trimmed().isEmpty())
                t = kAuto;
        }
    }
    // The map is passed along with the three vectors to ColortableSet.
    m_e.Dok.ColortableSet(m_ctFarbe, m_ctLegende, m_ctWertBis, &m_e.Karte);
    // Computed colours and bounds may have moved: show them, keeping the rows.
    const int s = vScrPLZ->value();
    m_e.Dok.Farben().ColortableGet(m_ctFarben, m_ctFarbe, m_ctLegende, m_ctWertBis);
    m_ctBearbeitet = false;
    // The old scroll position is restored, clamped to the bar's maximum.
    vScrPLZ->setValue(std::min(s, vScrPLZ->maximum()));
    KlassenZeigen();
    Geaendert();
}

void KarteneinstellungenLegende::KlasseLoeschen(int zeile)
{
    // Deleting a class resets colour, label and bound to kAuto and commits at once. It does not
    // remove the class from the vectors.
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

void KarteneinstellungenLegende::EintraegeLaden()
{
    m_e.Dok.Farben().LegTableGet(m_ltFarben, m_ltTexte, m_ltSymbole);
    m_ltBearbeitet = false;
    const bool fuellen = m_e.Fuellen;
    m_e.Fuellen = true;
    // The upper bound is LegTableMax − 2, but at least 1. For example, LegTableMax 7 gives the
    // range 1..5, and at 5 the rows show entries 5 to 8.
    const int max = std::max(m_e.Dok.Farben().LegTableMax() - 2, 1);
    const int wert = vScrI->value();
    vScrI->setRange(1, max);
    // The previous scroll value is kept where the new range allows it.
    vScrI->setValue(std::clamp(wert, 1, max));
    vScrI->setEnabled(max > 1);
    m_e.Fuellen = fuellen;
    EintraegeZeigen();
}

void KarteneinstellungenLegende::EintraegeZeigen()
{
    const bool fuellen = m_e.Fuellen;
    m_e.Fuellen = true;
    const int t = vScrI->value() - 1;
    const int letzter = static_cast<int>(m_ltFarben.size()) - 1;
    for (int r = 1; r < 5; ++r) {
        const int e = t + r;
        lblEintrag[r]->setText(QString::number(e));
        const bool da = e <= letzter;
        // Rows past the last entry turn their button into "+" for appending and blank the other
        // fields.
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
        // An empty symbol selects index 0. Otherwise the names are compared with SymbolnameGleich
        // from index 1 until one matches.
        int symbol = m_ltSymbole[e].isEmpty() ? 0 : -1;
        for (int i = 1; i < cboFahne[r]->count() && symbol < 0; ++i) {
            if (SymbolnameGleich(cboFahne[r]->itemText(i), m_ltSymbole[e]))
                symbol = i;
        }
        if (symbol < 0) {
            // A symbol that is not in the folder stays the entry's own.
            cboFahne[r]->addItem(m_ltSymbole[e]);
            cboFahne[r]->setCurrentIndex(cboFahne[r]->count() - 1);
        } else {
            cboFahne[r]->setCurrentIndex(symbol);
        }
    }
    m_e.Fuellen = fuellen;
}

void KarteneinstellungenLegende::EintraegeUebernehmen()
{
    if (m_e.Fuellen || !m_ltBearbeitet)
        return;
    // All three entry vectors go to the document together, and the dirty flag is cleared.
    m_e.Dok.LegTableSet(m_ltFarben, m_ltTexte, m_ltSymbole);
    m_ltBearbeitet = false;
    Geaendert();
}

void KarteneinstellungenLegende::EintragPlusMinus(int zeile)
{
    const int e = vScrI->value() - 1 + zeile;
    const int letzter = static_cast<int>(m_ltFarben.size()) - 1;
    int scroll = vScrI->value();
    // A row past the end appends a white "Neuer Eintrag" with no symbol and scrolls one down. Any
    // other row erases entry e from all three vectors and scrolls one up.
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
    // After the commit the entries are reloaded, so the scroll range follows the new count before
    // the clamped scroll value is set.
    EintraegeLaden();
    vScrI->setValue(std::clamp(scroll, vScrI->minimum(), vScrI->maximum()));
    // The focus goes to a colour field of an entry that is shown.
    for (int r = 4; r >= 1; --r) {
        // The search runs from row 4 upward, so the lowest shown entry gets the focus.
        if (txtFarbeI[r]->isEnabled()) {
            txtFarbeI[r]->setFocus();
            break;
        }
    }
}

void KarteneinstellungenLegende::AutoLegende()
{
    // The third, empty line leaves a blank line before the list of areas.
    QStringList zeilen{tr("Möchten Sie eigene Legendeneinträge für die Unterteilung der PLZ-Bereiche erstellen?"),
                       tr("Die vorhandenen Legendeneinträge werden dabei überschrieben."), QString()};
    const clsGebiete& g = m_e.Dok.Gebiete();
    const auto zeile = [&g](int position) {
        const clsGebiet* gebiet = g.Item(position);
        // Each line shows the area number padded to two digits and the area's name. For example, 7
        // becomes "07".
        return QStringLiteral("%1 %2").arg(gebiet->Nr(), 2, 10, QLatin1Char('0')).arg(gebiet->Bezeichnung());
    };
    // Item 1 is left out. With more than six areas, the list shows items 2 to 5, then "...", then
    // the last item. For example, Count 10 shows items 2, 3, 4, 5, "..." and 10.
    const int anzahl = g.Count() - 1;
    for (int i = 1; i <= std::min(anzahl, 6); ++i) {
        if (anzahl > 6 && i == 5)
            zeilen << QStringLiteral("...");
        else if (anzahl > 6 && i == 6)
            zeilen << zeile(g.Count());
        else
            zeilen << zeile(i + 1);
    }
    if (m_e.Fenster.Anw.Meldung().Zeigen(zeilen.join(QLatin1String("\r\n")), Einstellungen::Anwendungstitel(),
                                         MeldungKnoepfe::JaNein, MeldungSymbol::Frage)
        != MeldungAntwort::Ja)
        return;
    // The document builds the entries. The editor then scrolls to the top and reloads, and showing
    // own entries is switched on.
    m_e.Dok.LegAutoBereiche();
    vScrI->setValue(1);
    EintraegeLaden();
    chkLegendeI2->setChecked(true);
    Geaendert();
}
