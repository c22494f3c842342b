#include "document/Suche.h"

#include "document/Programmumgebung.h"
#include "document/clsDokument.h"
#include "document/clsKarte.h"
#include "flags/clsFahnen.h"
#include "map/Grundkarte.h"
#include "map/PLZSchreibweise.h"
#include "map/clsKartenDef.h"
#include "territories/clsGebiete.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>

namespace {

// Appends the folded form of one character.
void FaltenAnhaengen(QString& aus, QChar c, bool umlauteMitE)
{
    const char16_t u = c.unicode();
    if (u < 0x80) {
        aus.append(u >= 'A' && u <= 'Z' ? QChar(u + 32) : c);
        return;
    }
    auto umlaut = [&](char16_t basis) {
        aus.append(QChar(basis));
        if (umlauteMitE)
            aus.append(QLatin1Char('e'));
    };
    switch (u) {
    case u'ä':
    case u'Ä':
        umlaut(u'a');
        return;
    case u'ö':
    case u'Ö':
        umlaut(u'o');
        return;
    case u'ü':
    case u'Ü':
        umlaut(u'u');
        return;
    case u'ß':
    case u'ẞ':
        aus.append(QLatin1String("ss"));
        return;
    default:
        aus.append(c.toLower());
        return;
    }
}

void Falten(const QString& text, bool umlauteMitE, QString& aus)
{
    aus.clear();
    for (const QChar c : text)
        FaltenAnhaengen(aus, c, umlauteMitE);
}

// The query folded both ways; a text matches when either form matches.
struct GefaltetesWort
{
    QString MitE;
    QString OhneE;

    explicit GefaltetesWort(const QString& wort)
    {
        Falten(wort, true, MitE);
        Falten(wort, false, OhneE);
    }
};

// Compares texts with reusable buffers, so that a search over every area
// does not allocate per area.
class Vergleich
{
public:
    explicit Vergleich(const QString& wort)
        : m_wort(wort)
    {
    }

    // Folds the text once for the two questions below.
    void Setzen(const QString& text)
    {
        Falten(text, true, m_mitE);
        Falten(text, false, m_ohneE);
    }
    bool Enthaelt() const { return m_mitE.contains(m_wort.MitE) || m_ohneE.contains(m_wort.OhneE); }
    bool Gleich() const { return m_mitE == m_wort.MitE || m_ohneE == m_wort.OhneE; }

private:
    GefaltetesWort m_wort;
    QString m_mitE;
    QString m_ohneE;
};

QStringList Zeilen(const QString& text)
{
    static const QRegularExpression umbruch(QStringLiteral("[\r\n]+"));
    return text.split(umbruch, Qt::SkipEmptyParts);
}

QString ErsteZeile(const QString& text)
{
    const qsizetype ende = text.indexOf(QLatin1Char('\r'));
    const qsizetype lf = text.indexOf(QLatin1Char('\n'));
    qsizetype n = ende < 0 ? lf : (lf < 0 ? ende : std::min(ende, lf));
    return (n < 0 ? text : text.left(n)).trimmed();
}

} // namespace

// The folded names and visible postal codes of the map's areas, made once
// per application and kept: a search while typing then only compares. An
// area whose name changed since (a place label of a document) is folded
// again.
struct Flaechenindex
{
    struct Eintrag
    {
        QString Name; // trimmed, as folded
        QString MitE;
        QString OhneE;
        QString PLZ;
        int Landindex = -1;
        int32_t Nummer = -1;
        const QChar* Quelle = nullptr; // the area's name as last folded (shared data)
        qsizetype Laenge = -1;
    };
    const clsGrundkarte* Karte = nullptr;
    std::vector<Eintrag> Eintraege;
};

namespace {

const Flaechenindex& FlaechenindexFuer(Programmumgebung& app)
{
    std::shared_ptr<Flaechenindex>& gehalten = app.Suchindex();
    if (!gehalten)
        gehalten = std::make_shared<Flaechenindex>();
    Flaechenindex& index = *gehalten;
    const clsGrundkarte& karte = app.Grundkarte();
    const size_t anzahl = static_cast<size_t>(karte.AnzahlFlaechen()) + 1;
    if (index.Karte != &karte || index.Eintraege.size() != anzahl) {
        index.Karte = &karte;
        index.Eintraege.assign(anzahl, {});
    }
    for (size_t i = 1; i < anzahl; ++i) {
        const Flaeche& f = karte.Flaechen[i];
        Flaechenindex::Eintrag& e = index.Eintraege[i];
        const int32_t nummer = f.PLZNummer();
        // An unchanged name still shares its data with the one folded last.
        if (e.Quelle == f.Name.constData() && e.Laenge == f.Name.size() && e.Nummer == nummer
            && e.Landindex == f.Landindex)
            continue;
        const QString name = f.Name.trimmed();
        e.Quelle = f.Name.constData();
        e.Laenge = f.Name.size();
        e.Name = name;
        e.Nummer = nummer;
        e.Landindex = f.Landindex;
        Falten(name, true, e.MitE);
        Falten(name, false, e.OhneE);
        e.PLZ = PLZSichtbar(karte, f.Landindex, nummer);
    }
    return index;
}

} // namespace

QString SuchFaltung(const QString& text, bool umlauteMitE)
{
    QString aus;
    Falten(text, umlauteMitE, aus);
    return aus;
}

Suchanfrage AktiveSuche(const clsDokument& dok)
{
    Suchanfrage a;
    a.Wort = dok.Suche().Wort;
    a.GanzesWort = dok.Suche().GanzesWort;
    a.FahnenText = dok.Suche().FaehnchenText;
    return a;
}

std::vector<Suchtreffer> SuchtrefferFinden(const clsDokument& dok, const Suchanfrage& anfrage, int hoechstens)
{
    std::vector<Suchtreffer> treffer;
    if (anfrage.Wort.trimmed().isEmpty())
        return treffer;
    auto voll = [&] { return hoechstens > 0 && static_cast<int>(treffer.size()) >= hoechstens; };

    if (anfrage.FahnenText) {
        // A flag matches with its trimmed text (whole word) or anywhere in its text.
        const clsFahnen& fahnen = dok.Fahnen();
        Vergleich v(anfrage.GanzesWort ? anfrage.Wort.trimmed() : anfrage.Wort);
        for (int i = 1; i <= fahnen.Count() && !voll(); ++i) {
            const Fahne& f = fahnen.Item(i);
            bool passt = false;
            if (anfrage.GanzesWort) {
                // The whole text, or one whole line of a text of several lines.
                v.Setzen(f.Bezeichnung.trimmed());
                passt = v.Gleich();
                for (const QString& zeile : Zeilen(f.Bezeichnung)) {
                    if (passt)
                        break;
                    v.Setzen(zeile.trimmed());
                    passt = v.Gleich();
                }
            } else {
                v.Setzen(f.Bezeichnung);
                passt = v.Enthaelt();
            }
            if (passt)
                treffer.push_back({Suchtreffer::Art::Fahne, i, f.karteidx, f.PLZ, f.X, f.Y, ErsteZeile(f.Bezeichnung),
                                   false, 1, 0, QString()});
        }
        return treffer;
    }

    // "D-41516": the part before a "-" among the first four characters names
    // the country; without a country the default country counts.
    const Programmumgebung& app = dok.App();
    QString wort = anfrage.Wort;
    int land = 0;
    const qsizetype strich = wort.indexOf(QLatin1Char('-'));
    if (strich >= 0 && strich < 4) {
        land = app.KartenDef().index(wort.left(strich));
        wort = wort.mid(strich + 1);
    }
    if (land == 0)
        land = app.LandDefault();
    if (wort.isEmpty())
        return treffer;

    const clsGrundkarte& karte = app.Grundkarte();
    const Flaechenindex& index = FlaechenindexFuer(dok.App());
    // An area as the list shows it: its code with the country, as the
    // exports write it, and its name.
    auto text = [&app](const Flaechenindex::Eintrag& e) {
        const QString code = app.KartenDef().BezeichnungKurz(e.Landindex) + QLatin1Char('-') + e.PLZ;
        return e.Name.isEmpty() ? code : code + QLatin1Char(' ') + e.Name;
    };
    const GefaltetesWort gesucht(wort);
    // Areas found by their name gather into one hit per place (country and
    // name); areas found by their postal code stay one hit each.
    std::vector<int> rang;
    QHash<QString, size_t> orte;
    for (int i = 1; i <= karte.AnzahlFlaechen(); ++i) {
        const Flaeche& f = karte.Flaechen[static_cast<size_t>(i)];
        const int32_t nummer = f.PLZNummer();
        if (dok.Gebgruppe(f.Landindex, nummer) <= 0)
            continue; // not on this document's map
        const Flaechenindex::Eintrag& e = index.Eintraege[static_cast<size_t>(i)];
        // A name matches in every country, a postal code in the chosen one.
        const bool nameEnthaelt = e.MitE.contains(gesucht.MitE) || e.OhneE.contains(gesucht.OhneE);
        const bool imLand = nameEnthaelt || f.Landindex == land;
        if (!imLand)
            continue;
        const bool nameGleich = e.MitE == gesucht.MitE || e.OhneE == gesucht.OhneE;
        const bool plzGleich = e.PLZ == wort;
        const bool passt = nameGleich || plzGleich || (!anfrage.GanzesWort && (nameEnthaelt || e.PLZ.startsWith(wort)));
        if (!passt)
            continue;
        const int32_t einwohner = std::max(karte.Einwohner(f.Landindex, nummer), 0);
        const bool alsOrt = (nameGleich || nameEnthaelt) && !plzGleich && !e.Name.isEmpty();
        if (alsOrt) {
            const QString schluessel = QString::number(f.Landindex) + QLatin1Char('|') + e.MitE;
            if (const auto ort = orte.constFind(schluessel); ort != orte.cend()) {
                Suchtreffer& t = treffer[ort.value()];
                ++t.Flaechen;
                t.Einwohner += einwohner;
                if (nummer < t.PLZ) {
                    t.Nummer = i;
                    t.PLZ = nummer;
                    t.X = f.BezX;
                    t.Y = f.BezY;
                    t.Text = text(e);
                }
                continue;
            }
            orte.insert(schluessel, treffer.size());
        }
        const bool beginnt = e.MitE.startsWith(gesucht.MitE) || e.OhneE.startsWith(gesucht.OhneE);
        rang.push_back(nameGleich || plzGleich ? 0 : beginnt ? 1 : 2);
        treffer.push_back(
            {Suchtreffer::Art::Flaeche, i, f.Landindex, nummer, f.BezX, f.BezY, text(e), alsOrt, 1, einwohner, e.Name});
    }
    // Best first; a place's own name before names that contain it.
    std::vector<size_t> folge(treffer.size());
    for (size_t i = 0; i < folge.size(); ++i)
        folge[i] = i;
    std::stable_sort(folge.begin(), folge.end(), [&](size_t a, size_t b) {
        if (rang[a] != rang[b])
            return rang[a] < rang[b];
        if (treffer[a].Einwohner != treffer[b].Einwohner)
            return treffer[a].Einwohner > treffer[b].Einwohner;
        return treffer[a].Flaechen > treffer[b].Flaechen;
    });
    std::vector<Suchtreffer> geordnet;
    geordnet.reserve(treffer.size());
    for (const size_t i : folge)
        geordnet.push_back(std::move(treffer[i]));
    treffer = std::move(geordnet);
    if (hoechstens > 0 && static_cast<int>(treffer.size()) > hoechstens)
        treffer.resize(static_cast<size_t>(hoechstens));

    // Territories by their name as shown on the map.
    const clsGebiete& gebiete = dok.Gebiete();
    Vergleich g(anfrage.GanzesWort ? anfrage.Wort.trimmed() : anfrage.Wort);
    for (int i = 1; i <= gebiete.Count() && !voll(); ++i) {
        const clsGebiet* gebiet = gebiete.Item(i);
        if (!gebiet || gebiet->Nr() == 0)
            continue;
        const QString name = ErsteZeile(gebiet->Bezeichnung());
        g.Setzen(name);
        if (anfrage.GanzesWort ? g.Gleich() : g.Enthaelt())
            treffer.push_back(
                {Suchtreffer::Art::Gebiet, i, 0, 0, gebiet->X(), gebiet->Y(), name, false, 1, 0, QString()});
    }
    return treffer;
}

std::vector<Suchtreffer> SuchtrefferZumMarkieren(const clsDokument& dok, const Suchanfrage& anfrage)
{
    std::vector<Suchtreffer> treffer = SuchtrefferFinden(dok, anfrage);
    // North first: map y grows northwards, so the larger y is drawn first.
    std::stable_sort(treffer.begin(), treffer.end(), [](const Suchtreffer& a, const Suchtreffer& b) {
        if (a.Y != b.Y)
            return a.Y > b.Y;
        return a.Nummer > b.Nummer;
    });
    return treffer;
}

bool GeheZu(clsKarte& karte, const QString& text)
{
    if (!karte.Dokument() || text.isEmpty())
        return false;
    clsDokument& dok = *karte.Dokument();
    Suchanfrage anfrage = AktiveSuche(dok);
    anfrage.Wort = text;
    const std::vector<Suchtreffer> treffer = SuchtrefferFinden(dok, anfrage, 1);
    if (treffer.empty())
        return false;
    const double fx = treffer.front().X;
    const double fy = treffer.front().Y;
    karte.Zentrieren(fx, fy);
    if (dok.Suche().Entfernung) {
        dok.EntfernungsmarkerVerlegen(static_cast<int>(fx), static_cast<int>(fy));
    }
    return true;
}
