// Opening document files and templates, and the section reads for linked
// sources that are document files.

#include "files/Dokumentdatei.h"
#include "files/Dokumentaufbau.h"

#include "core/Dateipruefung.h"
#include "core/Meldungen.h"
#include "core/Textcodec.h"
#include "document/Programmumgebung.h"
#include "core/clsOptions.h"
#include "data/clsDaten.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "files/Cachedatei.h"
#include "files/Dateiformat.h"
#include "files/clsXML.h"
#include "flags/clsFahnen.h"
#include "map/clsLayern.h"
#include "map/clsOrte.h"
#include "territories/GebieteBearbeiten.h"
#include "territories/Varianten.h"
#include "territories/clsGebiete.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>

namespace {

QString Anzeigename(const QString& datei)
{
    return QDir::toNativeSeparators(datei);
}

// Clears the status text of the application when it goes out of scope.
struct Status
{
    Programmumgebung& App;
    explicit Status(Programmumgebung& app, const QString& text)
        : App(app)
    {
        App.EventWait(text);
    }
    ~Status() { App.EventWait(QString()); }
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;
};

// Reads a file into the node table; messages for a file that cannot be read.
bool DateiLesen(clsXML& xml, const QString& datei, Meldungen& meldungen)
{
    if (xml.LiesXML(datei, meldungen))
        return true;
    if (xml.Zustand() == clsXML::Status::ZuGross)
        meldungen.Dateifehler(
            QCoreApplication::translate(
                "Dokumentdatei", "Die Datei \"%1\" ist zu groß für eine Kartendatei. Sie wurde nicht eingelesen.")
                .arg(Anzeigename(datei)));
    return false;
}

bool IstDokumentdatei(const QString& datei)
{
    const QString endung = QFileInfo(datei).suffix().toUpper();
    return endung == QLatin1String("VKR") || endung == QLatin1String("VKG");
}

// The steps of opening on a node table already read: the document's map
// views, territories, flags and places are replaced by the file's.
bool Oeffnen(clsDokument& dok, const clsXML& xml, const QString& datei, Meldungen& meldungen)
{
    Programmumgebung& app = dok.App();
    clsDokument::AenderungenAussetzen oeffnen(dok);

    // One map view with its defaults; its name stays.
    clsKarten& karten = Dokumentaufbau(dok).Karten();
    while (karten.Count() > 1)
        Dokumentaufbau(dok).KarteEntfernen(karten.Count());
    if (clsKarte* erste = karten.Item(1)) {
        const QString name = erste->Name();
        *erste = clsKarte(&dok, &dok);
        erste->SetName(name);
    } else {
        karten.Add();
    }
    Dokumentaufbau(dok).Fahnen().Clear();
    Dokumentaufbau(dok).Orte().Clear();
    if (app.ActiveDokument() == &dok)
        app.SetActiveKarte(karten.Item(1));
    Dokumentaufbau(dok).AnsichtstypSetzen(clsView::kNormal);

    bool ok = true;
    {
        Status status(app, QCoreApplication::translate("Dokumentdatei", "Datei verarbeiten..."));
        ok = XMLEinlesen(dok, xml, Dateiabschnitt::Alles, meldungen);
    }

    // Derived data. The outlines come from the cache file when it belongs
    // to this very file and the ranges did not change since.
    const int bereiche = dok.Gebiete().GebGruppenCount();
    Dokumentaufbau(dok).PLZFahnenErgaenzen();
    const bool ausCache = dok.Gebiete().GebGruppenCount() == bereiche && CacheLesen(dok, datei);
    if (!ausCache) {
        Dokumentaufbau(dok).GrenzenBilden();
        // Silently: a template in a folder the user may not write to must
        // open without a message every time.
        if (app.Options().TempFileSpeichern && QFileInfo::exists(datei))
            CacheSchreiben(dok, datei);
    }
    Dokumentaufbau(dok).KartengroesseGebieteErmitteln();
    Dokumentaufbau(dok).GebieteNeuBerechnen();
    if (dok.Version().isEmpty() || dok.Version() == QLatin1String("3.5")) {
        // Earlier versions placed the labels differently.
        clsGebiete& gebiete = Dokumentaufbau(dok).Gebiete();
        for (int i = 2; i <= gebiete.Count(); ++i) {
            gebiete.Item(i)->SetX(0);
            gebiete.Item(i)->SetY(0);
        }
    }
    Dokumentaufbau(dok).ColorIndexNeu();
    Dokumentaufbau(dok).GebietsbezeichnungenAusrichten();
    if (karten.Count() == 1)
        karten.Add(); // the map view of the page layout
    dok.SetGeaendert(false);
    return ok;
}

struct Datensicherung
{
    std::vector<DatenEintrag> Zellen;
};

Datensicherung DatenSichern(const clsDaten& daten)
{
    Datensicherung s;
    s.Zellen.reserve(static_cast<size_t>(daten.Count()));
    for (int i = 1; i <= daten.Count(); ++i)
        s.Zellen.push_back(daten.Daten(i));
    return s;
}

void DatenZurueck(clsDokument& dok, const Datensicherung& s)
{
    Dokumentaufbau(dok).Daten().Clear(&Dokumentaufbau(dok).Gebiete());
    for (const DatenEintrag& e : s.Zellen)
        Dokumentaufbau(dok).Daten().SetzeZelle(e.karteidx, e.PLZ, e.Wert, e.Anzahl);
}

void VerknuepfungFehlt(Meldungen& meldungen, const QString& datei)
{
    meldungen.Dateifehler(
        QCoreApplication::translate(
            "Dokumentdatei",
            "Die verknüpfte Datei \"%1\" wurde nicht gefunden. Die gespeicherten Daten bleiben erhalten.")
            .arg(Anzeigename(datei)));
}

// Links with autostart are read again; a source that cannot be read leaves
// what the file brought. Every reader goes through the hooks of the document:
// document files through the section reads of this layer, text files and
// spreadsheets through the readers the import layer registered (they
// replace the content only when the source could be read).
void AutostartLesen(clsDokument& dok, Meldungen& meldungen)
{
    bool fahnen = false;
    bool daten = false;
    if (dok.GebieteAkt().Autostart && !dok.GebieteAkt().Dateiname.isEmpty()) {
        if (!QFileInfo::exists(dok.GebieteAkt().Dateiname))
            VerknuepfungFehlt(meldungen, dok.GebieteAkt().Dateiname);
        else if (dok.GebieteLeser())
            dok.GebieteLeser()(dok); // rebuilds outlines, sums and colours itself
    }
    clsDaten& d = Dokumentaufbau(dok).Daten();
    if (d.Verknuepfung().Autostart && !d.Dateiname().isEmpty()) {
        if (!QFileInfo::exists(d.Dateiname())) {
            VerknuepfungFehlt(meldungen, d.Dateiname());
        } else {
            const Datensicherung sicherung = DatenSichern(d);
            d.Clear(&Dokumentaufbau(dok).Gebiete());
            if (!d.Aktualisieren(&Dokumentaufbau(dok).Gebiete()))
                DatenZurueck(dok, sicherung);
            daten = true;
        }
    }
    if (dok.FahnenAkt().Autostart && !dok.FahnenAkt().Dateiname.isEmpty()) {
        if (!QFileInfo::exists(dok.FahnenAkt().Dateiname))
            VerknuepfungFehlt(meldungen, dok.FahnenAkt().Dateiname);
        else if (dok.FahnenLeser())
            fahnen = dok.FahnenLeser()(dok);
    }
    if (fahnen)
        Dokumentaufbau(dok).ZuordnungNeuBerechnen(); // flagged codes may need a territory
    else if (daten)
        Dokumentaufbau(dok).GebieteNeuBerechnen();
}

bool AbschnittLesen(clsDokument& dok, const QString& datei, Dateiabschnitt abschnitt, Meldungen& meldungen)
{
    clsXML xml;
    if (!DateiLesen(xml, datei, meldungen))
        return false;
    clsDokument::AenderungenAussetzen lesen(dok);
    if (abschnitt == Dateiabschnitt::Daten)
        Dokumentaufbau(dok).Daten().Clear(&Dokumentaufbau(dok).Gebiete());
    else if (abschnitt == Dateiabschnitt::Fahnen)
        Dokumentaufbau(dok).Fahnen().Clear();
    return XMLEinlesen(dok, xml, abschnitt, meldungen);
}

}

void DokumentvorbereitungAnmelden(Programmumgebung& app, Dokumentvorbereitung vorbereitung)
{
    app.DokumentvorbereitungAnmelden(std::move(vorbereitung));
}

void DateiLeserRegistrieren(clsDokument& dok)
{
    clsDokument* d = &dok;
    Dokumentaufbau(dok).Daten().SetDokumentLeser(
        [d](clsDaten&, const QString& datei) { return DatenAusDokumentLesen(*d, datei, d->App().Meldung()); });
    // Flag and territory links that are document files are read here; any
    // other source goes on to the reader registered before (the import layer's).
    dok.SetFahnenLeser([weiter = dok.FahnenLeser()](clsDokument& x) {
        if (!IstDokumentdatei(x.FahnenAkt().Dateiname))
            return weiter ? weiter(x) : false;
        if (!FahnenAusDokumentLesen(x, x.FahnenAkt().Dateiname, x.App().Meldung()))
            return false;
        x.Bearbeitet(QCoreApplication::translate("Dokumentdatei", "Fahnen einlesen"));
        return true;
    });
    dok.SetGebieteLeser([weiter = dok.GebieteLeser()](clsDokument& x) {
        if (!IstDokumentdatei(x.GebieteAkt().Dateiname))
            return weiter ? weiter(x) : false;
        if (!GebieteAusDokumentLesen(x, x.GebieteAkt().Dateiname, x.App().Meldung()))
            return false;
        Dokumentaufbau(x).ZuordnungNeuBerechnen();
        x.Bearbeitet(QCoreApplication::translate("Dokumentdatei", "PLZ-Bereiche einlesen"));
        return true;
    });
}

bool DatenAusDokumentLesen(clsDokument& dok, const QString& datei, Meldungen& meldungen)
{
    return AbschnittLesen(dok, datei, Dateiabschnitt::Daten, meldungen);
}

bool FahnenAusDokumentLesen(clsDokument& dok, const QString& datei, Meldungen& meldungen)
{
    return AbschnittLesen(dok, datei, Dateiabschnitt::Fahnen, meldungen);
}

bool GebieteAusDokumentLesen(clsDokument& dok, const QString& datei, Meldungen& meldungen)
{
    // A source without levels keeps the document's own levels over the
    // territories it still holds; a source with levels brings its own.
    const clsEbenen ebenen = dok.Ebenen();
    // The source gives the plan being edited; the document keeps its other variants.
    const clsVarianten varianten = dok.Varianten();
    const bool ok = AbschnittLesen(dok, datei, Dateiabschnitt::Gebiete, meldungen);
    Modellzugang(dok).Varianten() = varianten;
    if (ok && dok.Ebenen().Leer() && !ebenen.Leer()) {
        clsEbenen& neu = Modellzugang(dok).Ebenen();
        neu = ebenen;
        neu.GebieteAbgleichen(dok.Gebiete());
    }
    return ok;
}

bool PlanAusDatei(Programmumgebung& app, const QString& datei, Meldungen& meldungen, Gebietsplan& plan,
                  const QString& variante)
{
    if (!DokumentdateiPruefen(datei, meldungen))
        return false;
    clsXML xml;
    if (!DateiLesen(xml, datei, meldungen))
        return false;
    clsDokument wegwerf(app);
    if (!XMLEinlesen(wegwerf, xml, Dateiabschnitt::Gebiete, meldungen))
        return false;
    const clsVarianten& varianten = wegwerf.Varianten();
    const int nr = variante.isEmpty() ? varianten.Aktuelle() : varianten.Finden(variante);
    if (nr == 0) {
        meldungen.Dateifehler(
            QCoreApplication::translate("Dokumentdatei", "Die Datei \"%1\" hat keine Variante \"%2\".")
                .arg(Anzeigename(datei), variante));
        return false;
    }
    if (const Gebietsplan* gespeichert = varianten.Plan(nr))
        plan = *gespeichert;
    else
        plan = Gebietsplan::Aus(wegwerf.Gebiete(), wegwerf.Ebenen());
    return true;
}

bool DokumentTextParsen(clsXML& xml, const QByteArray& text, Meldungen& meldungen)
{
    // The writer's own encoding; never taken for UTF-8.
    xml.LiesText(AusWindows1252(text));
    if (xml.Zustand() != clsXML::Status::Gelesen) {
        meldungen.Dateifehler(
            QCoreApplication::translate("Dokumentdatei", "Fehler beim Einlesen der Datei. Vorgang wurde abgebrochen."));
        return false;
    }
    return true;
}

bool DokumentTextLesen(clsDokument& dok, const QByteArray& text, Meldungen& meldungen)
{
    clsXML xml;
    if (!DokumentTextParsen(xml, text, meldungen))
        return false;
    clsDokument::AenderungenAussetzen lesen(dok);
    // Everything the reader adds to starts empty; the rest it replaces.
    // The data link's settings as in a new document: the values come before
    // the link in the text, and how they are read depends on them.
    clsDaten& daten = Dokumentaufbau(dok).Daten();
    daten.Clear(&Dokumentaufbau(dok).Gebiete());
    {
        clsDaten::Datenverknuepfung link = daten.Verknuepfung();
        link.Spaltenueberschriften = false;
        link.Korrektur = true;
        link.PLZAusGebiet = false;
        link.Autostart = false;
        link.AutoAktualisieren = false;
        link.AktIntervall = 60;
        daten.VerknuepfungSetzen(link);
    }
    while (dok.Texte().Count() > 0)
        Dokumentaufbau(dok).TextEntfernen(dok.Texte().Count());
    Dokumentaufbau(dok).Layern().Clear();
    Dokumentaufbau(dok).Orte2().Clear();
    const QString name = dok.Name();
    const QString datei = dok.Filename();
    // Without a file name the outlines are built, never taken from a cache file.
    const bool ok = Oeffnen(dok, xml, QString(), meldungen);
    dok.NameSetzen(name);
    dok.FilenameSetzen(datei);
    return ok;
}

namespace {

// What a territory shows apart from its areas.
struct Vorlagengebiet
{
    int16_t Nr;
    QString Text;
    uint32_t Farbe;
    QString URL;
    int16_t X;
    int16_t Y;
};

std::vector<Vorlagengebiet> Gebietsangaben(const clsGebiete& g)
{
    std::vector<Vorlagengebiet> liste;
    for (int i = 1; i <= g.Count(); ++i) {
        const clsGebiet& x = *g.Item(i);
        liste.push_back({x.Nr(), x.Text(), x.Color(), x.URL(), x.X(), x.Y()});
    }
    return liste;
}

// The same territories, names, colours and links; the label position
// counts only for territories whose areas stayed (`gebiete`, sorted).
bool GleicheAngaben(const std::vector<Vorlagengebiet>& a, const std::vector<Vorlagengebiet>& b,
                    const std::vector<int>& gebiete)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const Vorlagengebiet& x = a[i];
        const Vorlagengebiet& y = b[i];
        if (x.Nr != y.Nr || x.Text != y.Text || x.Farbe != y.Farbe || x.URL != y.URL)
            return false;
        const bool lageZaehlt = !std::binary_search(gebiete.begin(), gebiete.end(), static_cast<int>(x.Nr));
        if (lageZaehlt && (x.X != y.X || x.Y != y.Y))
            return false;
    }
    return true;
}

}

bool DokumentTextteileLesen(clsDokument& dok, const DokumentTextteile& text,
                            const std::array<bool, kTextteile>& geaendert, Meldungen& meldungen,
                            Zuordnungsaenderung* aenderung)
{
    if (aenderung)
        *aenderung = Zuordnungsaenderung{{}, {}, true};
    auto hat = [&geaendert](Textteil t) { return geaendert[static_cast<size_t>(t)]; };
    // Only these parts are read on their own; flags with a control file take
    // their texts from the flag source, which is read after them.
    const bool fahnenAllein = dok.Fahnen().Steuerdatei().isEmpty();
    bool einzeln = true;
    bool irgendeiner = false;
    for (int i = 0; i < kTextteile; ++i) {
        if (!geaendert[static_cast<size_t>(i)])
            continue;
        irgendeiner = true;
        const auto t = static_cast<Textteil>(i);
        if (t != Textteil::Gebiete && t != Textteil::Werte && t != Textteil::Datenanzeige
            && !(t == Textteil::Fahnen && fahnenAllein))
            einzeln = false;
    }
    if (!irgendeiner)
        return true;
    if (!einzeln)
        return DokumentTextLesen(dok, text.Ganz(), meldungen);

    // The changed parts alone, in a document of their own.
    QByteArray teile = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Dokument>\r\n";
    for (int i = 0; i < kTextteile; ++i) {
        if (geaendert[static_cast<size_t>(i)] && static_cast<Textteil>(i) != Textteil::Kopf)
            teile.append(text.Teile[static_cast<size_t>(i)]);
    }
    if (!hat(Textteil::Werte))
        teile.append("</Dokument>\r\n");
    clsXML xml;
    // The writer's own encoding; never taken for UTF-8.
    xml.LiesText(AusWindows1252(teile));
    if (xml.Zustand() != clsXML::Status::Gelesen) {
        meldungen.Dateifehler(
            QCoreApplication::translate("Dokumentdatei", "Fehler beim Einlesen der Datei. Vorgang wurde abgebrochen."));
        return false;
    }
    clsDokument::AenderungenAussetzen lesen(dok);
    bool ok = true;
    // Only the territories changed: what to draw again is told as for an
    // edit in the territory tool.
    const bool nurGebiete = aenderung && hat(Textteil::Gebiete) && !hat(Textteil::Fahnen) && !hat(Textteil::Werte)
                            && !hat(Textteil::Datenanzeige);
    Zuordnungsstand stand;
    if (nurGebiete)
        stand = ZuordnungsstandNehmen(dok);
    else
        stand.Tabelle = dok.Gebiete().Zuordnungsstand();
    const std::vector<int16_t>& vorher = stand.Tabelle;
    const std::vector<Vorlagengebiet> angabenVorher = nurGebiete ? Gebietsangaben(dok.Gebiete())
                                                                 : std::vector<Vorlagengebiet>{};
    const std::array<int16_t, 4> ausdehnung{dok.x1(), dok.y1(), dok.x2(), dok.y2()};
    std::vector<int> gebiete;
    if (hat(Textteil::Gebiete))
        ok = XMLEinlesen(dok, xml, Dateiabschnitt::Gebiete, meldungen) && ok;
    if (hat(Textteil::Fahnen)) {
        Dokumentaufbau(dok).Fahnen().Clear();
        ok = XMLEinlesen(dok, xml, Dateiabschnitt::Fahnen, meldungen) && ok;
    }
    if (hat(Textteil::Werte) || hat(Textteil::Datenanzeige)) {
        if (hat(Textteil::Werte))
            Dokumentaufbau(dok).Daten().Clear(&Dokumentaufbau(dok).Gebiete());
        ok = XMLEinlesen(dok, xml, Dateiabschnitt::Daten, meldungen) && ok;
    }
    // Derived data as after opening; only the outlines of the territories
    // whose areas changed are built again.
    if (hat(Textteil::Gebiete) || hat(Textteil::Fahnen)) {
        Dokumentaufbau(dok).PLZFahnenErgaenzen();
        gebiete = dok.Gebiete().GeaenderteGebiete(vorher);
        Dokumentaufbau(dok).Gebiete().GrenzenBildenGebiete(gebiete);
        Dokumentaufbau(dok).KartengroesseGebieteErmitteln();
        Dokumentaufbau(dok).GebieteNeuBerechnen();
        Dokumentaufbau(dok).ColorIndexNeu();
        Dokumentaufbau(dok).GebietsbezeichnungenAusrichten();
    } else {
        Dokumentaufbau(dok).DatenNeuBerechnen();
    }
    if (nurGebiete && ok && ausdehnung == std::array<int16_t, 4>{dok.x1(), dok.y1(), dok.x2(), dok.y2()}) {
        // Names, colours and labels of the other territories must be as they were.
        if (GleicheAngaben(angabenVorher, Gebietsangaben(dok.Gebiete()), gebiete))
            *aenderung = ZuordnungsaenderungErmitteln(dok, stand, gebiete);
    }
    return ok;
}

bool DokumentLaden(clsDokument& dok, const QString& datei, Meldungen& meldungen)
{
    clsXML xml;
    {
        Status status(dok.App(), QCoreApplication::translate("Dokumentdatei", "Datei einlesen..."));
        if (!DateiLesen(xml, datei, meldungen))
            return false;
    }
    return Oeffnen(dok, xml, datei, meldungen);
}

bool VorlageAnwenden(clsDokument& dok, const QString& datei, Meldungen& meldungen)
{
    Programmumgebung& app = dok.App();
    for (const Dokumentvorbereitung& vorbereitung : app.Dokumentvorbereitungen())
        vorbereitung(dok);
    // After the preparations, so that the readers of document files come
    // before theirs.
    DateiLeserRegistrieren(dok);

    const QString pfad = VorlagenPfad(app, datei);
    if (!QFileInfo::exists(pfad)) {
        // An empty template of that name, so that the next time finds it.
        QFile leer(pfad);
        if (leer.open(QIODevice::WriteOnly))
            leer.close();
    }

    Status status(app, QCoreApplication::translate("Dokumentdatei", "Datei öffnen..."));
    clsXML xml;
    // A template that is missing or unreadable gives an empty document.
    const QFileInfo info(pfad);
    const bool leer = !info.isFile() || info.size() == 0;
    if (!leer)
        xml.LiesXML(pfad);
    bool gelesen = true;
    {
        clsDokument::AenderungenAussetzen anwenden(dok);
        gelesen = Oeffnen(dok, xml, pfad, meldungen);
        AutostartLesen(dok, meldungen);
        Dokumentaufbau(dok).ColorIndexNeu();
    }
    dok.SetGeaendert(false);
    // A file that ends inside an element, or whose mapping stopped, was read in part.
    return leer || (gelesen && xml.Zustand() == clsXML::Status::Gelesen);
}

bool DokumentdateiPruefen(const QString& datei, Meldungen& meldungen, bool leerErlaubt, bool* vollstaendig)
{
    const QFileInfo info(datei);
    if (PfadartVon(datei) == Pfadart::Sonderdatei) {
        meldungen.Dateifehler(DateiLesbar(datei, clsXML::kMaxDateigroesse));
        return false;
    }
    if (!info.isFile()) {
        meldungen.Dateifehler(QCoreApplication::translate("Dokumentdatei", "Die Datei \"%1\" wurde nicht gefunden.")
                                  .arg(Anzeigename(datei)));
        return false;
    }
    if (info.size() > clsXML::kMaxDateigroesse) {
        meldungen.Dateifehler(
            QCoreApplication::translate(
                "Dokumentdatei", "Die Datei \"%1\" ist zu groß für eine Kartendatei. Sie wurde nicht eingelesen.")
                .arg(Anzeigename(datei)));
        return false;
    }
    // Its start and end tell enough; the whole file is read once, later.
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) {
        meldungen.Dateifehler(QCoreApplication::translate("Dokumentdatei", "Fehler beim Einlesen der XML-Datei")
                              + QStringLiteral("\n\n") + Anzeigename(datei));
        return false;
    }
    if (leerErlaubt && f.size() == 0) {
        if (vollstaendig)
            *vollstaendig = true;
        return true;
    }
    constexpr qint64 kPruefbereich = 64 * 1024;
    const QByteArray anfang = f.read(kPruefbereich);
    if (clsXML::ErstesElement(Dateiformat::Dekodieren(anfang)) != clsXML::Gross(u"Dokument")) {
        meldungen.Dateifehler(QCoreApplication::translate(
                                  "Dokumentdatei",
                                  "Die Datei \"%1\" ist keine Kartendatei oder sie ist beschädigt. Sie wurde nicht "
                                  "geöffnet.")
                                  .arg(Anzeigename(datei)));
        return false;
    }
    f.seek(std::max<qint64>(f.size() - 256, 0));
    const QByteArray ende = f.read(256).trimmed();
    if (vollstaendig)
        *vollstaendig = ende.toLower().endsWith("</dokument>");
    return true;
}

QString VorlagenPfad(const Programmumgebung& app, const QString& datei)
{
    const QDir vorlagen(app.Options().Vorlagenverzeichnis());
    QString pfad = datei.trimmed().isEmpty() ? vorlagen.filePath(QStringLiteral("Standard.vkg")) : datei;
    if (!QFileInfo::exists(pfad)) {
        pfad = vorlagen.filePath(QFileInfo(pfad).fileName());
        if (!QFileInfo::exists(pfad) && QFileInfo(pfad).suffix().isEmpty()
            && QFileInfo::exists(pfad + QStringLiteral(".vkg")))
            pfad += QStringLiteral(".vkg");
    }
    return pfad;
}

clsDokument* DokumentOeffnen(Programmumgebung& app, const QString& datei, Meldungen& meldungen, Teilweise teilweise)
{
    // The file is checked before a document is made for it: what cannot be a
    // document file never becomes one.
    bool vollstaendig = true;
    if (!DokumentdateiPruefen(datei, meldungen, false, &vollstaendig))
        return nullptr;
    const QFileInfo info(datei);
    bool ganz = true;
    clsDokument* dok = app.DokumentAnlegen(false, info.absoluteFilePath(), &ganz);
    if (!dok || (vollstaendig && ganz))
        return dok;
    // Saved under its own name, the part would replace the whole file.
    if (teilweise == Teilweise::Ablehnen) {
        meldungen.Dateifehler(
            QCoreApplication::translate("Dokumentdatei",
                                        "Die Datei \"%1\" ist unvollständig oder beschädigt und konnte nur zum Teil "
                                        "gelesen werden. Es wurde nichts ausgegeben.")
                .arg(Anzeigename(datei)));
        app.DokumentEntfernen(dok->Name());
        return nullptr;
    }
    dok->FilenameSetzen(dok->Name());
    meldungen.Dateifehler(
        QCoreApplication::translate("Dokumentdatei",
                                    "Die Datei \"%1\" ist unvollständig oder beschädigt. Es wurde nur der lesbare Teil "
                                    "eingelesen.")
            .arg(Anzeigename(datei))
        + QStringLiteral("\n\n")
        + QCoreApplication::translate(
            "Dokumentdatei", "Er wurde als neues, unbenanntes Dokument geöffnet, damit die Datei beim Speichern "
                             "nicht überschrieben wird."));
    return dok;
}
