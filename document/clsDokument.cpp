#include "document/clsDokument.h"

#include "core/clsApp.h"
#include "document/clsKarte.h"

#include <algorithm>

clsDokument::clsDokument(clsApp& app)
    : m_app(app)
    , m_laender(std::max(app.KartenDef().Count(), 0))
    , m_karten(this)
    , m_pageSetup(app.Programmordner())
    , m_view(this)
    , m_texte(this)
    , m_gebgruppe(Tabellenzellen(), 0)
{
    AenderungenAussetzen bauen(*this);
    m_karten.Add();
    m_pageSetup.Bearbeitet = [this] { Bearbeitet(QStringLiteral("Seite einrichten")); };
}

clsDokument::~clsDokument() = default;

void clsDokument::SetGeaendert(bool geaendert)
{
    if (geaendert)
        Bearbeitet();
    else
        m_geaendert = false;
}

void clsDokument::Bearbeitet(const QString& was)
{
    if (m_ausgesetzt > 0)
        return;
    m_geaendert = true;
    // A listener may register or unregister others: work on a copy.
    const auto meldungen = m_meldungen;
    for (const auto& [nummer, meldung] : meldungen) {
        if (meldung)
            meldung(was);
    }
}

int clsDokument::BeiAenderung(Aenderungsmeldung meldung)
{
    const int nummer = m_naechsteMeldung++;
    m_meldungen.emplace_back(nummer, std::move(meldung));
    return nummer;
}

void clsDokument::AenderungAbmelden(int nummer)
{
    std::erase_if(m_meldungen, [nummer](const auto& m) { return m.first == nummer; });
}

void clsDokument::Activate()
{
    m_app.SetActiveDokument(this);
}

void clsDokument::AddTemplate(const QString&)
{
    // Document files and templates are read by the file layer (files/) once it exists.
}

void clsDokument::CClose()
{
    AenderungenAussetzen schliessen(*this);
    while (m_karten.Count() > 0)
        m_karten.Remove(1);
    // Places (Orte) are removed here once they exist.
    while (m_texte.Count() > 0)
        m_texte.Remove(1);
    // Place-name labels (Orte2) are removed here once they exist; removing
    // them must restore the base-map names they replaced, which are shared
    // with every other document.
    // Territories (Gebiete) are removed and the data set (Daten) cleared here
    // once they exist.
    if (m_app.ActiveDokument() == this)
        m_app.SetActiveDokument(nullptr);
    m_app.Dokumente().Remove(Name); // destroys this object; nothing may follow
}

void clsDokument::AutoEinstellungenUebernehmen(clsKarte& karte)
{
    const clsKarte* erste = m_karten.Item(1);
    if (!erste || erste == &karte)
        return;
    karte.Datenbeschriftung = erste->Datenbeschriftung;
    karte.Dezimalstellen = erste->Dezimalstellen;
    karte.FahnenAnzeigen = erste->FahnenAnzeigen;
    karte.FahnenFont = erste->FahnenFont;
    karte.FahneTextFeld = erste->FahneTextFeld;
    karte.FahneZeilen = erste->FahneZeilen;
    karte.GebieteAnzeigen = erste->GebieteAnzeigen;
    karte.GebieteFont = erste->GebieteFont;
    karte.LegendeAnzeigen = erste->LegendeAnzeigen;
    karte.LegendeAnzeigenIndividuell = erste->LegendeAnzeigenIndividuell;
    karte.LegendeFont = erste->LegendeFont;
    karte.LegendeText = erste->LegendeText;
    karte.LegendeTextIndividuell = erste->LegendeTextIndividuell;
    karte.MassstabAnzeigen = erste->MassstabAnzeigen;
    karte.MassstabFont = erste->MassstabFont;
    karte.OrteAnzeigen = erste->OrteAnzeigen;
    karte.OrteFont = erste->OrteFont;
    karte.OrtsbezeichnungenAnzeigen = erste->OrtsbezeichnungenAnzeigen;
    karte.PLZFont = erste->PLZFont;
    {
        // Taking over settings is no edit of the view.
        AenderungenAussetzen uebernehmen(*this);
        karte.SetPLZFontMin(erste->PLZFontMin());
    }
    karte.PLZGebieteAnzeigen = erste->PLZGebieteAnzeigen;
    karte.PostleitzahlenAnzeigen = erste->PostleitzahlenAnzeigen;
    karte.StaedteAb = erste->StaedteAb;
    karte.StaedtePunkte = erste->StaedtePunkte;
    karte.StrassenAnzeigen = erste->StrassenAnzeigen;
}

void clsDokument::Skala(int abstufung, uint32_t farbe1, uint32_t farbe2)
{
    m_abstufungen = static_cast<int16_t>(std::clamp(abstufung, 0, 32767));
    m_prFarbe1 = farbe1 & 0xFFFFFFu;
    m_prFarbe2 = farbe2 & 0xFFFFFFu;
    Bearbeitet(QStringLiteral("Farbskala"));
}

void clsDokument::SetHintergrundbild(const QImage& bild, double x, double y, double f, bool transparent)
{
    m_hintergrundbild = bild;
    m_hintergrundX = x;
    m_hintergrundY = y;
    m_hintergrundF = f;
    m_hintergrundTransparent = transparent;
}

void clsDokument::SetGebgruppe(int land, int32_t plz, int16_t gebiet)
{
    if (Im(land, plz))
        m_gebgruppe[Zelle(land, plz)] = gebiet;
}

void clsDokument::GebgruppeLeeren()
{
    std::fill(m_gebgruppe.begin(), m_gebgruppe.end(), int16_t(0));
}

std::span<int16_t> clsDokument::GebgruppeZeile(int land)
{
    if (land < 0 || land > m_laender)
        return {};
    return std::span<int16_t>(m_gebgruppe).subspan(Zelle(land, 0), kPLZSpalten);
}

std::span<const int16_t> clsDokument::GebgruppeZeile(int land) const
{
    if (land < 0 || land > m_laender)
        return {};
    return std::span<const int16_t>(m_gebgruppe).subspan(Zelle(land, 0), kPLZSpalten);
}

int32_t clsDokument::ColorIndex(int art, int land, int32_t plz) const
{
    if (m_colorIndex.empty() || (art != 1 && art != 2) || !Im(land, plz))
        return 0;
    return m_colorIndex[static_cast<size_t>(art - 1) * Tabellenzellen() + Zelle(land, plz)];
}

void clsDokument::SetColorIndex(int art, int land, int32_t plz, int32_t wert)
{
    if ((art != 1 && art != 2) || !Im(land, plz))
        return;
    if (m_colorIndex.empty())
        ColorIndexNeuAnlegen();
    m_colorIndex[static_cast<size_t>(art - 1) * Tabellenzellen() + Zelle(land, plz)] = wert;
}

void clsDokument::ColorIndexNeuAnlegen()
{
    m_colorIndex.assign(2 * Tabellenzellen(), 0);
}

size_t clsDokument::Tabellenspeicher() const
{
    return m_gebgruppe.size() * sizeof(int16_t) + m_colorIndex.size() * sizeof(int32_t);
}
