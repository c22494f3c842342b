/*
 * Builds and runs the modeless place editor. The list on the left mirrors the active document's
 * places, the fields on the right edit one place, and the map tool passes area clicks to
 * OrtAusKarte, which fills the fields without saving anything. Changes reach the document only
 * through Uebernehmen, NeueStadt, Loeschen, AllesLoeschen and Zuruecksetzen, and each of these
 * redraws the main window afterwards. m_fuellen is set whenever the code changes widgets itself,
 * so the signal handlers neither enable "Übernehmen" nor write the display settings back into the
 * map.
 */
#include "ui/frmOrte.h"
#include "ui/Reglername.h"

#include "core/Einstellungen.h"
#include "core/Meldungen.h"
#include "core/Zahlen.h"
#include "application/clsApp.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "map/Grundkarte.h"
#include "map/clsKartenDef.h"
#include "map/clsOrte.h"
#include "ui/Hauptfenster.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmOrte::frmOrte(Hauptfenster& fenster)
    : QDialog(fenster.Widget())
    , m_fenster(fenster)
    , m_werkzeug(fenster, QStringLiteral("Orte"),
                 [this](const Flaeche& fl, const QString& plz, const QString& land, const QString& text) {
                     // The name is the tooltip text after its first blank: "12345 Musterstadt"
                     // gives "Musterstadt", and a text without a blank gives an empty name. The
                     // label anchor is lowered by 4 map units, the same offset Uebernehmen uses.
                     const qsizetype blank = text.indexOf(u' ');
                     OrtAusKarte(fl.BezX, fl.BezY - 4, plz, land, blank < 0 ? QString() : text.mid(blank + 1));
                 })
{
    setWindowTitle(tr("Städtenamen bearbeiten..."));
    setModal(false);
    auto* haupt = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    links->addWidget(new QLabel(tr("Städte:"), this));
    lstStaedte = Benannt(new QListWidget(this), "lstStaedte");
    lstStaedte->setSortingEnabled(true);
    links->addWidget(lstStaedte);
    haupt->addLayout(links, 1);

    auto* rechts = new QVBoxLayout;
    auto* felder = new QFormLayout;
    txtName = Benannt(new QLineEdit(this), "txtName");
    txtName->setMaxLength(30);
    txtEinwohner = Benannt(new QLineEdit(this), "txtEinwohner");
    txtEinwohner->setMaxLength(7);
    txtPLZ = Benannt(new QLineEdit(this), "txtPLZ");
    txtPLZ->setMaxLength(5);
    cboLand = Benannt(new QComboBox(this), "cboLand");
    const clsKartenDef& laender = fenster.Anw.KartenDef();
    // Countries are counted from 1 in clsKartenDef, so combo row k-1 is country k; OrtAnzeigen,
    // Uebernehmen and AllesLoeschen rely on this offset.
    for (int k = 1; k <= laender.Count(); ++k)
        cboLand->addItem(laender.BezeichnungKurz(k));
    felder->addRow(tr("Bezeichnung:"), txtName);
    felder->addRow(tr("Einwohner:"), txtEinwohner);
    felder->addRow(tr("PLZ:"), txtPLZ);
    felder->addRow(tr("Land:"), cboLand);
    rechts->addLayout(felder);
    cmdUebernehmen = new QPushButton(tr("Übernehmen"), this);
    cmdUebernehmen->setEnabled(false);
    auto* neu = new QPushButton(tr("Neue Stadt"), this);
    auto* loeschen = new QPushButton(tr("Löschen"), this);
    auto* alle = new QPushButton(tr("Alles löschen"), this);
    auto* zurueck = new QPushButton(tr("Zurücksetzen"), this);
    auto* knoepfe = new QGridLayout;
    knoepfe->addWidget(cmdUebernehmen, 0, 0);
    knoepfe->addWidget(neu, 0, 1);
    knoepfe->addWidget(loeschen, 1, 0);
    knoepfe->addWidget(alle, 1, 1);
    knoepfe->addWidget(zurueck, 2, 0);
    rechts->addLayout(knoepfe);
    auto* anzeige = new QHBoxLayout;
    chkStaedteAb = new QCheckBox(tr("Städte ab"), this);
    txtStaedteAb = new QLineEdit(this);
    txtStaedteAb->setMaximumWidth(90);
    // The validator accepts only positive whole numbers, but the editingFinished handler below
    // still checks the parsed value itself.
    txtStaedteAb->setValidator(new QIntValidator(1, 99999999, txtStaedteAb));
    anzeige->addWidget(chkStaedteAb);
    anzeige->addWidget(txtStaedteAb);
    rechts->addLayout(anzeige);
    chkPunkte = new QCheckBox(tr("mit Markierungspunkt"), this);
    rechts->addWidget(chkPunkte);
    auto* weitere = new QPushButton(tr("Weitere Karteneinstellungen..."), this);
    // Stays disabled when the main window offers no map settings dialog; the click handler checks
    // this again.
    weitere->setEnabled(static_cast<bool>(fenster.Dialoge.Karteneinstellungen));
    rechts->addWidget(weitere);
    rechts->addStretch();
    auto* schliessen = new QPushButton(tr("Schließen"), this);
    rechts->addWidget(schliessen);
    haupt->addLayout(rechts);

    // Only user edits (textEdited, activated) reach this, and only outside m_fuellen, so loading a
    // place never marks the fields as changed.
    auto bearbeitet = [this] {
        if (!m_fuellen)
            cmdUebernehmen->setEnabled(true);
    };
    connect(txtName, &QLineEdit::textEdited, this, bearbeitet);
    connect(txtEinwohner, &QLineEdit::textEdited, this, bearbeitet);
    connect(txtPLZ, &QLineEdit::textEdited, this, bearbeitet);
    connect(cboLand, &QComboBox::activated, this, bearbeitet);
    // eintrag is null when the list loses its current item, for example while it is cleared.
    connect(lstStaedte, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* eintrag) {
        if (!m_fuellen && eintrag)
            OrtAnzeigen(OrtsnameDesEintrags(eintrag));
    });
    connect(cmdUebernehmen, &QPushButton::clicked, this, [this] { Uebernehmen(); });
    connect(neu, &QPushButton::clicked, this, [this] { NeueStadt(); });
    connect(loeschen, &QPushButton::clicked, this, [this] { Loeschen(); });
    connect(alle, &QPushButton::clicked, this, [this] { AllesLoeschen(); });
    connect(zurueck, &QPushButton::clicked, this, [this] { Zuruecksetzen(); });
    // The three display controls take effect at once without "Übernehmen": each passes its own new
    // value and the map's other two current settings to StaedteEinstellen, then redraws.
    connect(chkStaedteAb, &QCheckBox::toggled, this, [this](bool an) {
        const clsKarte* k = m_fenster.Anw.ActiveKarte();
        if (m_fuellen || !k)
            return;
        m_fenster.Anw.ActiveDokument()->StaedteEinstellen(*k, an, k->StaedteAb(), k->StaedtePunkte());
        m_fenster.Neuzeichnen();
    });
    connect(txtStaedteAb, &QLineEdit::editingFinished, this, [this] {
        const clsKarte* k = m_fenster.Anw.ActiveKarte();
        const double n = NumWert(txtStaedteAb->text());
        // Values of zero or less, and values that round to the current threshold, are ignored. For
        // example, leaving "5000" unchanged causes no document change and no redraw.
        if (m_fuellen || !k || n <= 0 || RundenInt(n) == k->StaedteAb())
            return;
        m_fenster.Anw.ActiveDokument()->StaedteEinstellen(*k, k->OrteAnzeigen(), RundenInt(n), k->StaedtePunkte());
        m_fenster.Neuzeichnen();
    });
    connect(chkPunkte, &QCheckBox::toggled, this, [this](bool an) {
        const clsKarte* k = m_fenster.Anw.ActiveKarte();
        if (m_fuellen || !k)
            return;
        m_fenster.Anw.ActiveDokument()->StaedteEinstellen(*k, k->OrteAnzeigen(), k->StaedteAb(), an);
        m_fenster.Neuzeichnen();
    });
    connect(weitere, &QPushButton::clicked, this, [this] {
        if (!m_fenster.Dialoge.Karteneinstellungen)
            return;
        // The dialog is hidden while the settings dialog runs and refreshed afterwards, because
        // that dialog may have changed the map's place settings.
        hide();
        m_fenster.Dialoge.Karteneinstellungen(QString());
        AnzeigeAktualisieren();
        show();
    });
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);

    // Selecting row 0 after filling, with m_fuellen already false, loads the first place into the
    // fields.
    ListeFuellen();
    AnzeigeAktualisieren();
    if (lstStaedte->count() > 0)
        lstStaedte->setCurrentRow(0);
    resize(560, 400);
}

frmOrte::~frmOrte()
{
    // Unregistering here as well covers a destruction that does not pass through done.
    m_fenster.WerkzeugAbmelden(m_werkzeug);
}

QListWidgetItem* frmOrte::OrtseintragAnlegen(const QString& name)
{
    // Shown in the program's language, kept as the document stores it.
    auto* eintrag = new QListWidgetItem(clsOrte::NameAnzeigen(name));
    // The stored name sits in UserRole, while sorting and display use the translated text, so
    // lookups must go through OrtsnameDesEintrags.
    eintrag->setData(Qt::UserRole, name);
    lstStaedte->addItem(eintrag);
    return eintrag;
}

QString frmOrte::OrtsnameDesEintrags(const QListWidgetItem* eintrag)
{
    return eintrag->data(Qt::UserRole).toString();
}

void frmOrte::ListeFuellen()
{
    clsDokument* dok = m_fenster.Anw.ActiveDokument();
    // This keeps currentItemChanged from loading places while the list is rebuilt. The selection
    // is not restored here, so callers choose the row afterwards.
    m_fuellen = true;
    lstStaedte->clear();
    if (dok) {
        for (int i = 1; i <= dok->Orte().Count(); ++i)
            OrtseintragAnlegen(dok->Orte().Item(i)->Name);
    }
    m_fuellen = false;
}

void frmOrte::AnzeigeAktualisieren()
{
    const clsKarte* k = m_fenster.Anw.ActiveKarte();
    m_fuellen = true;
    if (k) {
        chkStaedteAb->setChecked(k->OrteAnzeigen());
        txtStaedteAb->setText(QString::number(k->StaedteAb()));
        chkPunkte->setChecked(k->StaedtePunkte());
    }
    // A page map that takes its settings from the normal view follows it.
    const bool frei = k && !k->AutoEinstellungen();
    chkStaedteAb->setEnabled(frei);
    txtStaedteAb->setEnabled(frei);
    chkPunkte->setEnabled(frei);
    m_fuellen = false;
}

void frmOrte::OrtAnzeigen(const QString& name)
{
    clsDokument* dok = m_fenster.Anw.ActiveDokument();
    const Ort* ort = dok ? dok->Orte().Item(dok->Orte().Index(name)) : nullptr;
    m_fuellen = true;
    // When no place of that name is found, the fields keep their contents.
    if (ort) {
        txtName->setText(clsOrte::NameAnzeigen(ort->Name));
        txtEinwohner->setText(QString::number(ort->Einwohner));
        txtPLZ->setText(ort->PLZ);
        const int land = m_fenster.Anw.KartenDef().index(ort->Land);
        // KartenDef().index counts from 1; an unknown country (0 or less) falls back to row 0. For
        // example, country 3 selects row 2.
        cboLand->setCurrentIndex(std::max(land, 1) - 1);
        // Uebernehmen recomputes m_x and m_y from the postal-code area, so these values, like
        // those from OrtAusKarte, are overwritten on saving.
        m_x = ort->X;
        m_y = ort->Y;
    }
    m_fuellen = false;
    // Loading a place is not an edit, so "Übernehmen" is turned off.
    cmdUebernehmen->setEnabled(false);
}

void frmOrte::OrtAusKarte(int x, int y, const QString& plz, const QString& land, const QString& name)
{
    m_x = x;
    m_y = y;
    txtPLZ->setText(plz.trimmed());
    const int k = cboLand->findText(land);
    // A country name not in the combo leaves the current choice unchanged.
    if (k >= 0)
        cboLand->setCurrentIndex(k);
    // A name the user typed is kept. The area's name is taken only when the field is empty or
    // still shows the placeholder of a new place, and it is cut to the field's 30 characters.
    if (txtName->text().trimmed().isEmpty() || txtName->text() == clsOrte::NameAnzeigen(clsOrte::kNeuerOrt))
        txtName->setText(name.trimmed().left(30));
    // A default of 10 makes a bare map click yield a record that passes the inhabitants check in
    // Uebernehmen.
    if (txtEinwohner->text().trimmed().isEmpty())
        txtEinwohner->setText(QStringLiteral("10"));
    cmdUebernehmen->setEnabled(true);
}

bool frmOrte::Frage(const QString& text)
{
    // True only when the user answers "Ja".
    return m_fenster.Anw.Meldung().Zeigen(text, Einstellungen::Anwendungstitel(), MeldungKnoepfe::JaNein,
                                          MeldungSymbol::Frage)
           == MeldungAntwort::Ja;
}

bool frmOrte::Uebernehmen()
{
    clsApp& anw = m_fenster.Anw;
    clsDokument* dok = anw.ActiveDokument();
    if (!dok)
        return false;
    // The checks run in order: inhabitants 1 to 9,999,999, postal code 1 to 99,999, then an area
    // for that code in the chosen country. The first failure shows a message and returns false,
    // with the document and the list unchanged.
    const double einwohner = NumWert(txtEinwohner->text());
    if (einwohner < 1 || einwohner > 9999999) {
        anw.Meldung().Zeigen(tr("Bitte geben Sie im Feld Einwohner eine Zahl zwischen 1 und 9.999.999 ein."));
        txtEinwohner->setFocus();
        return false;
    }
    const double plz = NumWert(txtPLZ->text());
    if (plz < 1 || plz > 99999) {
        anw.Meldung().Zeigen(tr("Bitte geben Sie im Feld PLZ eine gültige Postleitzahl ein."));
        txtPLZ->setFocus();
        return false;
    }
    const int land = cboLand->currentIndex() + 1;
    // The row is turned back into a 1-based country number for PLZIndex; a result of 0 or less
    // means no area matches.
    const int16_t flaeche = anw.Grundkarte().PLZIndex(land, static_cast<int32_t>(plz));
    if (flaeche <= 0) {
        anw.Meldung().Zeigen(tr("Für das angegebene PLZ-Gebiet gibt es auf der Karte keine Entsprechung.") + u'\n'
                             + tr("Bitte geben Sie eine gültige Postleitzahl ein."));
        return false;
    }
    // The stored position is always the area's label anchor lowered by 4, whatever spot on the map
    // was clicked.
    const Flaeche& f = anw.Grundkarte().Flaechen[static_cast<size_t>(flaeche)];
    m_x = f.BezX;
    m_y = f.BezY - 4;
    const QString name = clsOrte::NameSpeichern(txtName->text().trimmed());
    m_fuellen = true;
    QString ersetzt;
    // The current entry's stored name is the one the document replaces; it stays empty when
    // nothing is selected. Other entries already bearing the new name are removed so the list
    // shows it once. The loop runs backwards so deletions do not shift the rows still to be
    // visited.
    if (QListWidgetItem* alt = lstStaedte->currentItem()) {
        ersetzt = OrtsnameDesEintrags(alt);
        delete alt;
    }
    for (int i = lstStaedte->count() - 1; i >= 0; --i) {
        if (OrtsnameDesEintrags(lstStaedte->item(i)) == name)
            delete lstStaedte->item(i);
    }
    // The postal code is stored as trimmed text, so " 01067 " is kept as "01067", while the number
    // 1067 served only for the area lookup.
    dok->OrtUebernehmen(ersetzt, name, static_cast<int32_t>(einwohner), m_x, m_y, cboLand->currentText(),
                        txtPLZ->text().trimmed());
    // The new entry is selected while m_fuellen is still set, so the fields keep what the user
    // typed.
    lstStaedte->setCurrentItem(OrtseintragAnlegen(name));
    m_fuellen = false;
    cmdUebernehmen->setEnabled(false);
    m_fenster.Neuzeichnen();
    return true;
}

void frmOrte::NeueStadt()
{
    clsDokument* dok = m_fenster.Anw.ActiveDokument();
    if (!dok)
        return;
    // With no combo row selected, the new place gets the first country.
    const QString land = cboLand->currentIndex() >= 0 ? cboLand->currentText() : cboLand->itemText(0);
    dok->OrtNeu(land);
    ListeFuellen();
    // The new place is found by its placeholder name; selecting it loads it into the fields. If
    // several placeholders exist, the first in sorted order wins.
    for (int i = 0; i < lstStaedte->count(); ++i) {
        if (OrtsnameDesEintrags(lstStaedte->item(i)) == clsOrte::kNeuerOrt) {
            lstStaedte->setCurrentItem(lstStaedte->item(i));
            break;
        }
    }
    txtName->setFocus();
}

void frmOrte::Loeschen()
{
    clsDokument* dok = m_fenster.Anw.ActiveDokument();
    QListWidgetItem* eintrag = lstStaedte->currentItem();
    if (!dok || !eintrag)
        return;
    if (!Frage(tr("Sind Sie sicher, dass Sie die ausgewählte Stadtbezeichnung löschen möchten?")))
        return;
    // The row is read before the entry is deleted. The neighbour above is then selected and
    // loaded: deleting row 3 selects row 2, and deleting row 0 selects the new row 0.
    const int zeile = lstStaedte->row(eintrag);
    dok->OrtLoeschen(OrtsnameDesEintrags(eintrag));
    m_fuellen = true;
    delete eintrag;
    m_fuellen = false;
    if (lstStaedte->count() > 0)
        lstStaedte->setCurrentRow(std::max(zeile - 1, 0));
    m_fenster.Neuzeichnen();
}

void frmOrte::AllesLoeschen()
{
    clsDokument* dok = m_fenster.Anw.ActiveDokument();
    if (!dok || !Frage(tr("Sind Sie sicher, dass Sie alle Stadtbezeichnungen löschen möchten?")))
        return;
    dok->OrteLoeschen();
    ListeFuellen();
    m_fuellen = true;
    txtName->clear();
    txtEinwohner->clear();
    txtPLZ->clear();
    // LandDefault counts from 1, like the countries in the combo.
    cboLand->setCurrentIndex(m_fenster.Anw.LandDefault() - 1);
    m_fuellen = false;
    cmdUebernehmen->setEnabled(false);
    m_fenster.Neuzeichnen();
}

void frmOrte::Zuruecksetzen()
{
    clsApp& anw = m_fenster.Anw;
    clsDokument* dok = anw.ActiveDokument();
    if (!dok
        || !Frage(tr("Sind Sie sicher, dass Sie die Städteliste auf ihren ursprünglichen Zustand zurücksetzen")
                  + tr(" möchten? Evt. Änderungen gehen dadurch verloren.")))
        return;
    // After the reset, the list is rebuilt and the first place is shown, since the previous
    // selection may no longer exist.
    dok->OrteZuruecksetzen();
    ListeFuellen();
    if (lstStaedte->count() > 0)
        lstStaedte->setCurrentRow(0);
    m_fenster.Neuzeichnen();
}

void frmOrte::done(int ergebnis)
{
    // The tool is unregistered before the dialog closes, so map clicks stop reaching a closed
    // dialog.
    m_fenster.WerkzeugAbmelden(m_werkzeug);
    QDialog::done(ergebnis);
}
