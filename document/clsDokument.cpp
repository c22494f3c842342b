/*
 * Holds the state of one open document and keeps the data derived from its territories consistent.
 * The constructor builds the map views, flags, place labels, data, colour table, territories,
 * levels and variants. It gives the territories the application's base map, country list and
 * progress events. Each edit passes through Bearbeitet, which sets the changed flag and calls the
 * registered listeners unless reporting is suspended. Recalculation always runs in one order: flag
 * codes, outlines, map size, territory sums, colour classes, then label placement. Removing map
 * views, texts or the whole document first clears the application's matching active object, so it
 * never points at something gone.
 */
#include "document/clsDokument.h"

#include "core/Meldungen.h"
#include "document/Programmumgebung.h"
#include "data/Farben.h"
#include "data/clsDaten.h"
#include "data/clsFarbtabelle.h"
#include "document/clsKarte.h"
#include "flags/clsFahnen.h"
#include "map/clsLayern.h"
#include "map/clsOrte.h"
#include "territories/Ebenen.h"
#include "territories/Varianten.h"
#include "territories/clsGebiete.h"

#include <algorithm>
#include <QCoreApplication>

clsDokument::clsDokument(Programmumgebung& app)
    : m_app(app)
    , m_laender(std::max(app.KartenDef().Count(), 0))
    , m_karten(this, this)
    , m_fahnen(std::make_unique<clsFahnen>(app.Grundkarte(), app.KartenDef()))
    , m_pageSetup(app.Programmordner())
    , m_orte(std::make_unique<clsOrte>())
    , m_orte2(std::make_unique<clsOrte2>(app.Grundkarte()))
    , m_daten(std::make_unique<clsDaten>(m_laender))
    , m_farben(std::make_unique<clsFarbtabelle>())
    , m_layern(std::make_unique<clsLayern>())
    , m_ebenen(std::make_unique<clsEbenen>())
    , m_varianten(std::make_unique<clsVarianten>())
{
    // The territories reach the base map, the country list, the default country, the progress
    // event and the message interface only through this environment.
    GebietsUmgebung umgebung;
    umgebung.Karte = &app.Grundkarte();
    umgebung.Laender = &app.KartenDef();
    umgebung.LandDefault = app.LandDefault();
    umgebung.GrenzenFortschritt = [&app](const QString& meldung, double fortschritt) {
        app.EventGrenzenbilden(meldung, fortschritt);
    };
    umgebung.Meldung = &app.Meldung();
    // The lambda reads m_daten each time it is called, so the territories always see the current
    // data cells; it captures this, so it must not be called after the document is gone.
    umgebung.DatenWert = [this](int land, int32_t plz) { return m_daten->Zelle(land, plz).Wert; };
    m_gebiete = std::make_unique<clsGebiete>(umgebung, m_laender);
    // Adding the first map view while the document is being built reports no edit to anyone.
    AenderungenAussetzen bauen(*this);
    // This view is item 1, which ColorIndexNeu, AutoEinstellungenUebernehmen and LegAutoErstellen
    // use as the normal view's map.
    m_karten.Add();
    // A page-setup change is reported as an ordinary edit named "Seite einrichten", so it marks
    // the document changed and reaches every listener.
    m_pageSetup.SetBearbeitet([this] { Bearbeitet(QCoreApplication::translate("clsVerlauf", "Seite einrichten")); });
}

clsDokument::~clsDokument() = default;

void clsDokument::SetGeaendert(bool geaendert)
{
    // Setting the flag goes through Bearbeitet, so listeners hear of it and suspension applies;
    // clearing it notifies no one.
    if (geaendert)
        Bearbeitet();
    else
        m_geaendert = false;
}

void clsDokument::Bearbeitet(const Aenderung& was)
{
    // While suspended, neither the changed flag is set nor any listener called.
    if (m_ausgesetzt > 0)
        return;
    m_geaendert = true;
    // A listener may register or unregister others: work on a copy.
    const auto meldungen = m_meldungen;
    for (const auto& [nummer, meldung] : meldungen) {
        // An empty function registered as a listener is skipped.
        if (meldung)
            meldung(was);
    }
}

int clsDokument::BeiAenderung(Aenderungsmeldung meldung)
{
    // Numbers only grow, so a number handed out once is not given again by this document;
    // registering the same function twice gives two entries, and both are called.
    const int nummer = m_naechsteMeldung++;
    m_meldungen.emplace_back(nummer, std::move(meldung));
    return nummer;
}

void clsDokument::AenderungAbmelden(int nummer)
{
    // A number that is not registered, or was already removed, changes nothing.
    std::erase_if(m_meldungen, [nummer](const auto& m) { return m.first == nummer; });
}

void clsDokument::Activate()
{
    // The application, not the document, picks which of this document's map views becomes active.
    m_app.SetActiveDokument(this);
}

Kartenausdehnung clsDokument::Kartenbezug() const
{
    // Built from the stored extent corner x1, y2 and size dX, dY, plus whether the page layout is
    // shown.
    return {static_cast<double>(m_x1), static_cast<double>(m_y2), static_cast<double>(m_dX), static_cast<double>(m_dY),
            m_view.Typ() == clsView::kSeitenlayout};
}

void clsDokument::AnsichtstypSetzen(int32_t typ)
{
    // The type is compared after SetTyp has stored it, so when the stored type is unchanged
    // nothing else happens.
    const int32_t vorher = m_view.Typ();
    m_view.SetTyp(typ);
    if (m_view.Typ() == vorher)
        return;
    // Only the active document decides the active map view; switching the
    // view of another document (e.g. while reading it) must not touch it.
    const bool aktiv = m_app.ActiveDokument() == this;
    // In the page layout views 2 and up that follow automatic settings copy view 1's settings; in
    // the normal view view 1 becomes active, but only for the active document.
    if (m_view.Typ() == clsView::kSeitenlayout) {
        if (aktiv)
            m_app.SetActiveKarte(nullptr);
        for (int i = 2; i <= m_karten.Count(); ++i) {
            const clsKarte* k = m_karten.Item(i);
            if (k->AutoEinstellungen())
                AutoEinstellungenUebernehmen(*k);
        }
    } else if (aktiv) {
        m_app.SetActiveKarte(m_karten.Item(1));
    }
}

void clsDokument::KarteEntfernen(int nr)
{
    // Numbers outside 1..Count are ignored.
    if (nr < 1 || nr > m_karten.Count())
        return;
    // The active view is cleared for any removal in the active document, even when another view
    // was active, so the application never keeps a pointer to the removed one.
    if (m_app.ActiveDokument() == this)
        m_app.SetActiveKarte(nullptr);
    m_karten.Remove(nr);
}

void clsDokument::TextEntfernen(int nr)
{
    if (nr < 1 || nr > m_texte.Count())
        return;
    // Unlike map views, the active text is cleared only when it is the one being removed.
    if (m_app.ActiveDokument() == this && m_app.ActiveText() == m_texte.Item(nr))
        m_app.SetActiveText(nullptr);
    m_texte.Remove(nr);
}

void clsDokument::CClose()
{
    {
        // Ends before the document goes: it must not outlive it.
        AenderungenAussetzen schliessen(*this);
        // Each view is removed through KarteEntfernen, so the application's active view is cleared
        // before the first removal.
        while (m_karten.Count() > 0)
            KarteEntfernen(1);
        m_orte->Clear();
        while (m_texte.Count() > 0)
            TextEntfernen(1);
        // The base-map names replaced by place-name labels are shared with
        // every other document: they must come back.
        m_orte2->Clear();
        m_gebiete->AlleEntfernen();
        m_ebenen->Leeren();
        m_varianten->Leeren();
        m_daten->Clear(nullptr);
    }
    // Runs after the suspension guard has ended, so that it does not outlive the teardown above.
    if (m_app.ActiveDokument() == this)
        m_app.SetActiveDokument(nullptr);
    m_app.DokumentEntfernen(m_name); // destroys this object; nothing may follow
}

void clsDokument::LegendenueberschriftenVorschlagen(const QString& klassen, const QString& eigene)
{
    // Empty view entries are skipped, and an empty text leaves that legend heading of every view
    // untouched.
    for (int i = 1; i <= m_karten.Count(); ++i) {
        clsKarte* karte = m_karten.Item(i);
        if (!karte)
            continue;
        if (!klassen.isEmpty())
            karte->LegendeTextVorschlagen(klassen);
        if (!eigene.isEmpty())
            karte->LegendeTextIndividuellVorschlagen(eigene);
    }
}

void clsDokument::AutoEinstellungenUebernehmen(const clsKarte& ansicht)
{
    clsKarte* eigene = EigeneKarte(ansicht);
    const clsKarte* erste = static_cast<const clsKarten&>(m_karten).Item(1);
    // Nothing happens when the view has no counterpart here, when there is no first view, or when
    // the view is the first view itself.
    if (!eigene || !erste || erste == eigene)
        return;
    clsKarte& karte = *eigene;
    karte.SetDatenbeschriftung(erste->Datenbeschriftung());
    karte.SetDezimalstellen(erste->Dezimalstellen());
    karte.SetFahnenAnzeigen(erste->FahnenAnzeigen());
    karte.SetFahnenFont(erste->FahnenFont());
    karte.SetFahneTextFeld(erste->FahneTextFeld());
    karte.SetFahneZeilen(erste->FahneZeilen());
    karte.SetGebieteAnzeigen(erste->GebieteAnzeigen());
    karte.SetGebieteFont(erste->GebieteFont());
    karte.SetLegendeAnzeigen(erste->LegendeAnzeigen());
    karte.SetLegendeAnzeigenIndividuell(erste->LegendeAnzeigenIndividuell());
    karte.SetLegendeFont(erste->LegendeFont());
    karte.SetLegendeText(erste->LegendeText());
    karte.SetLegendeTextIndividuell(erste->LegendeTextIndividuell());
    karte.SetLegendeTextAutomatisch(erste->LegendeTextAutomatisch());
    karte.SetLegendeTextIndividuellAutomatisch(erste->LegendeTextIndividuellAutomatisch());
    karte.SetMassstabAnzeigen(erste->MassstabAnzeigen());
    karte.SetMassstabFont(erste->MassstabFont());
    karte.SetOrteAnzeigen(erste->OrteAnzeigen());
    karte.SetOrteFont(erste->OrteFont());
    karte.SetOrtsbezeichnungenAnzeigen(erste->OrtsbezeichnungenAnzeigen());
    karte.SetPLZFont(erste->PLZFont());
    {
        // Taking over settings is no edit of the view.
        AenderungenAussetzen uebernehmen(*this);
        karte.SetPLZFontMin(erste->PLZFontMin());
    }
    karte.SetPLZGebieteAnzeigen(erste->PLZGebieteAnzeigen());
    karte.SetPostleitzahlenAnzeigen(erste->PostleitzahlenAnzeigen());
    karte.SetStaedteAb(erste->StaedteAb());
    karte.SetStaedtePunkte(erste->StaedtePunkte());
    karte.SetStrassenAnzeigen(erste->StrassenAnzeigen());
    karte.SetBeschriftungenOhneUeberschneidung(erste->BeschriftungenOhneUeberschneidung());
}

void clsDokument::PLZFahnenErgaenzen()
{
    // One entry per flag, in flag order: its postal code and map index, which the territories use
    // to complete their codes.
    std::vector<FahnenPLZ> plz;
    plz.reserve(static_cast<size_t>(m_fahnen->Count()));
    for (int i = 1; i <= m_fahnen->Count(); ++i)
        plz.push_back({m_fahnen->Item(i).PLZ, m_fahnen->Item(i).karteidx});
    m_gebiete->PLZFahnenErgaenzen(plz);
}

void clsDokument::GrenzenBilden()
{
    m_gebiete->GrenzenBilden();
}

void clsDokument::KartengroesseGebieteErmitteln()
{
    const GebietsKartengroesse g = m_gebiete->KartengroesseGebieteErmitteln();
    // Extent and size both come from the territories' bounding result, x1, y1, x2, y2 and dX, dY.
    AusdehnungSetzen(g.x1, g.y1, g.x2, g.y2);
    KartengroesseSetzen(g.dX, g.dY);
}

void clsDokument::GebieteNeuBerechnen()
{
    // A territory that is gone loses its place in the levels.
    m_ebenen->GebieteAbgleichen(*m_gebiete);
    // Levels are matched to the territories before the data sums are recalculated from them.
    m_daten->GebieteNeuBerechnen(*m_gebiete);
}

void clsDokument::ColorIndexNeu()
{
    // The class widths are rounded to the decimal places of the document's
    // first map view (the normal view's map, whose settings the page
    // frames take over), never to whichever view happens to be active: a
    // document read before it is activated, shown in the page layout or
    // drawn without a window must get the same classes.
    std::optional<int> dezimalstellen;
    // Without a first view the rounding gets no value.
    if (const clsKarte* erste = m_karten.Item(1))
        dezimalstellen = erste->Dezimalstellen();
    m_farben->ColorIndexNeu(FarbEinstellungen{m_nullwerteAnzeigen, m_datenAnzeigen, Gebietsweise()}, *m_daten,
                            *m_gebiete, m_app.Grundkarte(), dezimalstellen);
}

void clsDokument::GebietsbezeichnungenAusrichten()
{
    m_gebiete->GebietsbezeichnungenAusrichten();
}

void clsDokument::ZuordnungNeuBerechnen()
{
    PLZFahnenErgaenzen();
    GrenzenBilden();
    KartengroesseGebieteErmitteln();
    GebieteNeuBerechnen();
    ColorIndexNeu();
    GebietsbezeichnungenAusrichten();
}

void clsDokument::DatenNeuBerechnen()
{
    GebieteNeuBerechnen();
    ColorIndexNeu();
}

bool clsDokument::StandardGebietAnlegen()
{
    return m_gebiete->StandardGebietAnlegen(m_app.Options().Farben(0));
}

int16_t clsDokument::Abstufungen() const
{
    return m_farben->Abstufungen();
}

uint32_t clsDokument::prFarbe1() const
{
    return m_farben->prFarbe1();
}

uint32_t clsDokument::prFarbe2() const
{
    return m_farben->prFarbe2();
}

clsDokument::Datenanzeige clsDokument::Datendarstellung() const
{
    return {m_datenAnzeigen, m_gebietsweise, m_nullwerteAnzeigen, m_datenPunktGroesse, m_datenPunktGroesseBis};
}

void clsDokument::SetDatendarstellung(const Datenanzeige& anzeige)
{
    // Circles show single codes whatever the sums switch says: it keeps its
    // value for when the areas are coloured again.
    Datenanzeige d = anzeige;
    // In circle mode the incoming sums switch is replaced by the current one, so changing only
    // that switch while circles are shown counts as no change.
    if (d.Modus == 2)
        d.Gebietsweise = m_gebietsweise;
    // An unchanged display neither recolours nor reports an edit.
    if (d == Datendarstellung())
        return;
    m_datenAnzeigen = d.Modus;
    m_gebietsweise = d.Gebietsweise;
    m_nullwerteAnzeigen = d.NullwerteAnzeigen;
    m_datenPunktGroesse = d.PunktGroesse;
    m_datenPunktGroesseBis = d.PunktGroesseBis;
    ColorIndexNeu();
    Bearbeitet(QCoreApplication::translate("clsVerlauf", "Karteneinstellungen"));
}

void clsDokument::Skala(int abstufung, uint32_t farbe1, uint32_t farbe2)
{
    // The number of steps is clamped to 0..32767 (for example 40000 becomes 32767 and -5 becomes
    // 0), and the colours keep only their low 24 bits, so 0xFF123456 becomes 0x123456.
    m_farben->Skala(static_cast<int16_t>(std::clamp(abstufung, 0, 32767)), farbe1 & 0xFFFFFFu, farbe2 & 0xFFFFFFu);
    Bearbeitet(QCoreApplication::translate("clsVerlauf", "Farbskala"));
}

void clsDokument::ColortableSet(const std::vector<QString>& farbe, const std::vector<QString>& legende,
                                const std::vector<QString>& wertBis, const clsKarte* ansicht)
{
    // Here the rounding follows the view the caller passes, not the first view as in
    // ColorIndexNeu; a null view passes no value.
    std::optional<int> dezimalstellen;
    if (ansicht)
        dezimalstellen = ansicht->Dezimalstellen();
    m_farben->ColortableSet(farbe, legende, wertBis,
                            FarbEinstellungen{m_nullwerteAnzeigen, m_datenAnzeigen, Gebietsweise()}, *m_daten,
                            *m_gebiete, m_app.Grundkarte(), dezimalstellen);
    Bearbeitet(QCoreApplication::translate("clsVerlauf", "Farbklassen"));
}

void clsDokument::LegTableSet(const std::vector<uint32_t>& farben, const std::vector<QString>& texte,
                              const std::vector<QString>& symbole)
{
    m_farben->LegTableSet(farben, texte, symbole);
    Bearbeitet(QCoreApplication::translate("clsVerlauf", "Legende"));
}

void clsDokument::LegAutoBereiche()
{
    m_farben->LegAutoBereiche(*m_gebiete);
    Bearbeitet(QCoreApplication::translate("clsVerlauf", "Legende"));
}

void clsDokument::SetHintergrundbild(const QImage& bild, double x, double y, double f, bool transparent)
{
    // No edit is reported for a new background picture.
    m_hintergrundbild = bild;
    m_hintergrundX = x;
    m_hintergrundY = y;
    m_hintergrundF = f;
    m_hintergrundTransparent = transparent;
}

int16_t clsDokument::Gebgruppe(int land, int32_t plz) const
{
    // The store takes the postal code first and the country second.
    return m_gebiete->Gebgruppe(plz, land);
}

void clsDokument::SetGebgruppe(int land, int32_t plz, int16_t gebiet)
{
    // Codes outside 0..kPLZSpalten-1 are ignored; a valid code is assigned as the one-code range
    // plz..plz.
    if (plz >= 0 && plz < kPLZSpalten)
        m_gebiete->AddGebgruppen(plz, plz, static_cast<int16_t>(land), gebiet);
}

void clsDokument::GebgruppeLeeren()
{
    m_gebiete->DelGebgruppen();
}

int32_t clsDokument::ColorIndex(int art, int land, int32_t plz) const
{
    return m_farben->ColorIndex(art, land, plz);
}

size_t clsDokument::Tabellenspeicher() const
{
    // Assignment table and data cells, both dense over countries 0..C.
    const size_t zellen = static_cast<size_t>(m_laender + 1) * kPLZSpalten;
    return zellen * (sizeof(int16_t) + sizeof(Datenzelle));
}

void clsDokument::LegAutoErstellen()
{
    const clsFahnen& fahnen = *m_fahnen;
    // Without a control file neither the legend nor the first view changes, and no edit is
    // reported.
    if (fahnen.Steuerdatei().isEmpty())
        return;
    if (clsKarte* karte = m_karten.Item(1)) {
        karte->SetLegendeTextIndividuell(fahnen.BeUeberschrift());
        karte->SetLegendeTextIndividuellAutomatisch(fahnen.BeUeberschrift());
        karte->SetLegendeAnzeigenIndividuell(true);
    }
    // Each list starts with one empty entry at position 0, so legend lines begin at position 1.
    std::vector<uint32_t> farben(1);
    std::vector<QString> texte(1);
    std::vector<QString> symbole(1);
    // Entry numbers the file leaves out give no legend line.
    for (int j = 1; j <= fahnen.BEFarbeCount(); ++j) {
        const QString nr = QString::number(j);
        // Entry j is looked up by its number written as text; an entry whose value and colour are
        // both empty is skipped.
        const QString wert = fahnen.BEFarbe(1, nr);
        const QString farbe = fahnen.BEFarbe(2, nr);
        if (wert.isEmpty() && farbe.isEmpty())
            continue;
        farben.push_back(TextZuFarbe(farbe));
        texte.push_back(fahnen.BeFarben() + QStringLiteral(": ") + wert);
        symbole.emplace_back();
    }
    for (int j = 1; j <= fahnen.BESymbolCount(); ++j) {
        const QString nr = QString::number(j);
        const QString wert = fahnen.BESymbol(1, nr);
        const QString symbol = fahnen.BESymbol(2, nr);
        if (wert.isEmpty() && symbol.isEmpty())
            continue;
        // Every symbol line gets the same grey fill, and its symbol is taken from the control
        // file.
        farben.push_back(13421772); // light grey, CCCCCC
        texte.push_back(fahnen.BeSymbole() + QStringLiteral(": ") + wert);
        symbole.push_back(symbol);
    }
    m_farben->LegTableSet(farben, texte, symbole);
    Bearbeitet(QCoreApplication::translate("clsVerlauf", "Legende aus der Steuerdatei"));
}

bool clsDokument::LayerDateiSpeichern(const QString& fname, const clsFont& schrift)
{
    const clsGebiete& gebiete = *m_gebiete;
    // Segments 1..n; position 0 holds nothing.
    std::vector<Grenzsegment> grenzen;
    // With one boundary entry or none, the list written is empty.
    if (gebiete.Gebietsgrenzen().size() > 1)
        grenzen.assign(gebiete.Gebietsgrenzen().begin() + 1, gebiete.Gebietsgrenzen().end());
    // Position 1 is the no-territory entry, which has no label.
    std::vector<LayerBezeichnung> bezeichnungen;
    // Territory labels are written from position 2 on, each with its label position and text.
    for (int i = 2; i <= gebiete.Count(); ++i) {
        const clsGebiet* g = gebiete.Item(i);
        bezeichnungen.push_back({g->X(), g->Y(), g->Text()});
    }
    QString fehler;
    if (LayerDateiSchreiben(fname, grenzen, bezeichnungen, schrift, &fehler))
        return true;
    // On failure the writer's error text goes to the application's message interface, and the
    // caller gets false.
    m_app.Meldung().Dateifehler(fehler);
    return false;
}
