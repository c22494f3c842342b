/*
 * A settings page that lists the layer files of the document and lets the user add, remove and
 * reorder them and set the colour and font of each. LayerFuellen rebuilds the list from
 * m_e.Dok.Layern() while m_e.Fuellen is raised, selects a row and calls LayerAuswahl, which
 * enables the buttons and shows that layer's colour. An edit to a layer goes through m_e.Sitzung.
 * For the layer that is the current diagram, the edit goes through Anzeige into the map's
 * GebieteFont instead. Each successful change ends with Geaendert. List rows count from 0 and
 * Layern items count from 1, so every lookup adds 1 to currentRow.
 */
#include "ui/KarteneinstellungenLayer.h"

#include "document/Karteneinstellungssitzung.h"

#include "application/clsApp.h"
#include "core/clsOptions.h"
#include "document/clsDokument.h"
#include "map/clsLayern.h"
#include "ui/Farbfeld.h"
#include "ui/frmDetails.h"
#include "ui/Hauptfenster.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

KarteneinstellungenLayer::KarteneinstellungenLayer(Karteneinstellungen& e, QWidget* eltern)
    : KarteneinstellungenSeite(e, eltern)
{
    auto* seite = this;
    auto* haupt = new QVBoxLayout(seite);
    auto* rahmen = new QGroupBox(tr("Layer-Dateien"), seite);
    auto* l = new QGridLayout(rahmen);
    l->addWidget(new QLabel(tr("Zugeordnete Layer-Dateien"), rahmen), 0, 0);
    lstLayer = Benannt(new QListWidget(rahmen), "lstLayer");
    // The minimum width is two thirds of the width of 52 'W' characters. For example, at 12 px per
    // W this gives 52 × 12 × 2 / 3 = 416 px.
    lstLayer->setMinimumWidth(fontMetrics().horizontalAdvance(QString(52, u'W')) * 2 / 3);
    l->addWidget(lstLayer, 1, 0, 6, 1);
    cmdLayerHinzufuegen = Benannt(new QPushButton(tr("Layer hinzufügen"), rahmen), "cmdLayerHinzufuegen");
    cmdLayerEntfernen = Benannt(new QPushButton(tr("Layer entfernen"), rahmen), "cmdLayerEntfernen");
    cmdLayerNachVorne = Benannt(new QPushButton(tr("Ebene nach vorne"), rahmen), "cmdLayerNachVorne");
    cmdLayerNachHinten = Benannt(new QPushButton(tr("Ebene nach hinten"), rahmen), "cmdLayerNachHinten");
    txtLayerFarbe = Benannt(new Farbfeld(rahmen), "txtLayerFarbe");
    cmdLayerFarbe = Benannt(txtLayerFarbe->PaletteKnopf(tr("Palette..."), rahmen), "cmdLayerFarbe");
    cmdLayerSchrift = Benannt(new QPushButton(tr("Schrift..."), rahmen), "cmdLayerSchrift");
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
    txtKommentar = Benannt(new QPlainTextEdit(rahmen), "txtKommentar");
    txtKommentar->setReadOnly(true);
    txtKommentar->setPlainText(
        tr("Layer-Dateien enthalten die Umrisse und Bezeichnungen von zusammengestellten PLZ-Bereichen\n"
           "(z. B. die Grenzen der Bundesländer oder der Nielsengebiete).\n"
           "Um eigene Layer-Dateien zu erstellen, müssen Sie zunächst Ihre PLZ-Bereiche wie gewünscht "
           "zusammenstellen (Menü VERTRIEB) und diese dann als Layer-Datei abspeichern (Menü DATEI)."));
    // The read-only note is capped at six text lines, so it cannot push the layer list out of
    // view.
    txtKommentar->setMaximumHeight(fontMetrics().lineSpacing() * 6);
    l->addWidget(txtKommentar, 7, 0, 1, 3);
    haupt->addWidget(rahmen);
    haupt->addStretch();
    FarbTipp(txtLayerFarbe);
    // Verbinden runs last because the connections need every widget pointer above to be set.
    Verbinden();
}

void KarteneinstellungenLayer::Fuellen()
{
    // Each refill of the page selects the first layer.
    LayerFuellen(1);
}

void KarteneinstellungenLayer::Verbinden()
{
    connect(lstLayer, &QListWidget::currentRowChanged, this, [this] { LayerAuswahl(); });
    connect(cmdLayerHinzufuegen, &QPushButton::clicked, this, [this] { LayerHinzufuegen(); });
    connect(cmdLayerEntfernen, &QPushButton::clicked, this, [this] {
        // With no row selected, currentRow is -1, so i becomes 0 and is passed on as it stands.
        const int i = lstLayer->currentRow() + 1;
        if (!m_e.Sitzung || !m_e.Sitzung->LayerEntfernen(i))
            return;
        // After a removal, the list is rebuilt and the first layer is selected.
        LayerFuellen(1);
        Geaendert();
    });
    const auto verschieben = [this](int richtung) {
        const int i = lstLayer->currentRow() + 1;
        if (!m_e.Sitzung || !m_e.Sitzung->LayerVerschieben(i, richtung))
            return;
        // The moved layer stays selected. For example, moving layer 3 with richtung -1 reselects
        // layer 2.
        LayerFuellen(i + richtung);
        Geaendert();
    };
    // "Nach vorne" moves toward index 1, so it uses -1; "nach hinten" uses +1.
    connect(cmdLayerNachVorne, &QPushButton::clicked, this, [verschieben] { verschieben(-1); });
    connect(cmdLayerNachHinten, &QPushButton::clicked, this, [verschieben] { verschieben(+1); });
    connect(txtLayerFarbe, &Farbfeld::Uebernommen, this, [this] {
        const clsFont* f = LayerSchrift();
        // Returns during refills, without a selected layer, when the field holds no colour text,
        // or when the colour is unchanged, so no false Geaendert is raised.
        if (m_e.Fuellen || !f || !txtLayerFarbe->IstFarbtext() || f->Color == txtLayerFarbe->Farbe())
            return;
        // The font is copied, so only its Color differs from the stored one.
        clsFont neu = *f;
        neu.Color = txtLayerFarbe->Farbe();
        LayerSchriftSetzen(neu);
        Geaendert();
    });
    connect(cmdLayerSchrift, &QPushButton::clicked, this, [this] {
        const clsFont* f = LayerSchrift();
        if (!f)
            return;
        const std::optional<clsFont> neu = SchriftFragen(*f);
        if (neu && *neu != *f) {
            LayerSchriftSetzen(*neu);
            Geaendert();
        }
        // The colour field is refreshed from the stored font whether or not the dialog changed
        // anything.
        txtLayerFarbe->SetFarbe(LayerSchrift()->Color);
    });
}

void KarteneinstellungenLayer::LayerFuellen(int auswahl)
{
    // The outer Fuellen value is kept and restored, so a nested refill does not end an outer one
    // early.
    const bool fuellen = m_e.Fuellen;
    m_e.Fuellen = true;
    lstLayer->clear();
    const clsLayern& layern = m_e.Dok.Layern();
    for (int i = 1; i <= layern.Count(); ++i) {
        const clsLayer* l = layern.Item(i);
        // The current diagram keeps its full name, and every other file is shortened by
        // frmDetails. The tooltip always carries the full FName.
        lstLayer->addItem(l->IstAktuellesDiagramm() ? l->FName : frmDetails::DateinameKuerzen(l->FName));
        lstLayer->item(i - 1)->setToolTip(l->FName);
    }
    m_e.Fuellen = fuellen;
    // The choice is clamped to 1..Count, with an upper bound of at least 1 so an empty list still
    // gives a valid range. For example, auswahl 5 with 3 layers selects row 2.
    lstLayer->setCurrentRow(std::clamp(auswahl, 1, std::max(layern.Count(), 1)) - 1);
    // LayerAuswahl is called directly, so the buttons and colour are right even if setCurrentRow
    // emitted no change.
    LayerAuswahl();
}

const clsFont* KarteneinstellungenLayer::LayerSchrift() const
{
    // std::as_const selects the const overload of Layern, because this method only reads.
    const clsLayer* l = std::as_const(m_e.Dok).Layern().Item(lstLayer->currentRow() + 1);
    if (!l)
        return nullptr;
    // The document's own territory borders take the colour of the territory labels.
    return l->IstAktuellesDiagramm() ? &m_e.Karte.GebieteFont() : &l->Font;
}

void KarteneinstellungenLayer::LayerSchriftSetzen(const clsFont& schrift)
{
    const int i = lstLayer->currentRow() + 1;
    const clsLayer* l = std::as_const(m_e.Dok).Layern().Item(i);
    if (!l)
        return;
    // The current diagram's border font is the map's GebieteFont and is written through Anzeige.
    // Other layers keep their own font in the session.
    if (l->IstAktuellesDiagramm())
        Anzeige([&schrift](clsKarte::Anzeige& a) { a.GebieteFont = schrift; });
    else if (m_e.Sitzung)
        m_e.Sitzung->LayerSchriftSetzen(i, schrift);
}

void KarteneinstellungenLayer::LayerAuswahl()
{
    const int i = lstLayer->currentRow() + 1;
    const clsLayer* l = m_e.Dok.Layern().Item(i);
    const bool gewaehlt = l != nullptr;
    // The current diagram can never be removed. Moving forward needs i > 1, and moving back needs
    // i below the last index.
    cmdLayerEntfernen->setEnabled(gewaehlt && !l->IstAktuellesDiagramm());
    cmdLayerNachVorne->setEnabled(gewaehlt && i > 1);
    cmdLayerNachHinten->setEnabled(gewaehlt && i < m_e.Dok.Layern().Count());
    txtLayerFarbe->setEnabled(gewaehlt);
    cmdLayerFarbe->setEnabled(gewaehlt);
    cmdLayerSchrift->setEnabled(gewaehlt);
    if (const clsFont* f = LayerSchrift())
        txtLayerFarbe->SetFarbe(f->Color);
    else
        txtLayerFarbe->SetAnzeige(QString(), 0xFFFFFF);
}

void KarteneinstellungenLayer::LayerHinzufuegen()
{
    // Without a file dialog hook, adding a layer does nothing.
    if (!m_e.Fenster.Dialoge.Datei)
        return;
    const QString datei = m_e.Fenster.Dialoge.Datei(tr("Layer-Datei öffnen..."),
                                                    m_e.Fenster.Anw.Options().Layerverzeichnis(),
                                                    tr("Layer-Dateien (*.vkl)|*.vkl|Alle Dateien (*.*)|*.*"), false);
    if (datei.isEmpty())
        return;
    if (!m_e.Sitzung || !m_e.Sitzung->LayerHinzufuegen(datei, m_e.Fenster.Anw.Meldung()))
        return;
    // The new layer defaults to the last index. The loop then picks the layer whose FName equals
    // the chosen path, and the last match wins.
    int neu = m_e.Dok.Layern().Count();
    for (int i = 1; i <= m_e.Dok.Layern().Count(); ++i) {
        if (m_e.Dok.Layern().Item(i)->FName == datei)
            neu = i;
    }
    LayerFuellen(neu);
    Geaendert();
}
