/*
 * Keeps a local copy of a shared plan (m_stand) in step with the store through Planablage. Own
 * edits go through Senden and Uebertragen, which take holds, send the edit with its old values as
 * m_stand knows them and record the store's number. Edits from others arrive through Abholen,
 * AlleEinspielen and Einspielen. These skip the program's own numbers and anything a later number
 * already wrote, tracked per entry key and per postal code. Without a connection, edits are
 * applied locally and queued, and Wiederverbinden later resends them or returns them as a variant.
 * Undo and redo send the inverse of the part of an edit that still stands.
 */
#include "store/Planabgleich.h"

#include "core/Textcodec.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// Upper bound on the undo history; Senden drops the oldest entries beyond it.
constexpr size_t kEigeneSchritte = 1000;

// The unit named in a line "<Zuordnung>gebiet;einheit</Zuordnung>" (0: none).
int ZugeordneteEinheit(const std::optional<QByteArray>& zeile)
{
    // "<Zuordnung>17;4</Zuordnung>" yields 4: the digits between the ';' and the next '<'. No
    // line, no ';' or no following '<' yields 0.
    if (!zeile)
        return 0;
    const qsizetype s = zeile->indexOf(';');
    const qsizetype e = zeile->indexOf('<', s);
    return s < 0 || e < 0 ? 0 : zeile->mid(s + 1, e - s - 1).toInt();
}

// The holds an edit needs: every territory it touches, every unit of a
// level whose record changed, and for a territory given to another unit
// the territory and both units.
std::vector<int> Halteschluessel(const Planaenderung& a)
{
    // A set, so keys needed twice are asked for once and in sorted order.
    std::set<int> s;
    for (const int nr : a.Gebiete())
        s.insert(HalteSchluessel(1, nr));
    for (const Planaenderung::Eintrag& e : a.Eintraege) {
        const QList<QByteArray> teile = e.Schluessel.split('/');
        // "einheit/L/N" holds unit N of level L. "zuordnung/G" holds territory G together with the
        // level-2 units it was taken from and given to, and a 0 unit adds no hold.
        if (teile.size() == 3 && teile[0] == "einheit") {
            s.insert(HalteSchluessel(teile[1].toInt(), teile[2].toInt()));
        } else if (teile.size() == 2 && teile[0] == "zuordnung") {
            s.insert(HalteSchluessel(1, teile[1].toInt()));
            for (const int u : {ZugeordneteEinheit(e.Alt), ZugeordneteEinheit(e.Neu)}) {
                if (u != 0)
                    s.insert(HalteSchluessel(2, u));
            }
        }
    }
    return {s.begin(), s.end()};
}

// What an entry holds, for a message: "die Fahnen", "das Gebiet "Nord"".
QString Eintragsname(const Planstand& stand, const QByteArray& schluessel)
{
    static const std::pair<const char*, const char*> kTeile[] = {
        {"teil/Kopf", QT_TRANSLATE_NOOP("Planabgleich", "die Seite")},
        {"teil/Orte", QT_TRANSLATE_NOOP("Planabgleich", "die Ortsnamen")},
        {"teil/Fahnen", QT_TRANSLATE_NOOP("Planabgleich", "die Fahnen")},
        {"teil/Datenanzeige", QT_TRANSLATE_NOOP("Planabgleich", "die Datenanzeige")},
        {"teil/Karten", QT_TRANSLATE_NOOP("Planabgleich", "die Kartenansichten")},
        {"teil/Layer", QT_TRANSLATE_NOOP("Planabgleich", "die Layer")},
        {"teil/Texte", QT_TRANSLATE_NOOP("Planabgleich", "die Texte")},
        {"teil/Quellen", QT_TRANSLATE_NOOP("Planabgleich", "die Datenquellen")},
        {"teil/Werte", QT_TRANSLATE_NOOP("Planabgleich", "die Daten")},
        {"varianten", QT_TRANSLATE_NOOP("Planabgleich", "die Varianten")},
    };
    // Keys from the fixed table get their fixed wording. "gebiet/12" is read from its seventh
    // character on as territory 12. Every other key falls through to the levels.
    for (const auto& [s, text] : kTeile) {
        if (schluessel == s)
            return QCoreApplication::translate("Planabgleich", text);
    }
    if (schluessel.startsWith("gebiet/")) {
        const int nr = schluessel.mid(7).toInt();
        const QString name = PlanGebietName(stand, nr);
        return QCoreApplication::translate("Planabgleich", "das Gebiet \"%1\"")
            .arg(name.isEmpty() ? QString::number(nr) : name);
    }
    return QCoreApplication::translate("Planabgleich", "die Ebenen");
}

// What a hold covers, for a message: "Das Gebiet "Nord"", "Die Einheit "Ost"".
QString HalteName(const Planstand& stand, int schluessel)
{
    // Keys below 100000 are territories. Any other key splits into a level and a number: 200017 is
    // unit 17 of level 2.
    if (schluessel < 100000) {
        const QString name = PlanGebietName(stand, schluessel);
        return QCoreApplication::translate("Planabgleich", "Das Gebiet \"%1\"")
            .arg(name.isEmpty() ? QString::number(schluessel) : name);
    }
    const int ebene = schluessel / 100000;
    const int nr = schluessel % 100000;
    const auto it = stand.Eintraege.find("einheit/" + QByteArray::number(ebene) + '/' + QByteArray::number(nr));
    QString name = QString::number(nr);
    if (it != stand.Eintraege.end()) {
        // The name is cut from between "<Name>" (6 characters) and "</Name>" and decoded from
        // Windows-1252. The number stands in when the record or the tag is missing.
        const qsizetype a = it->second.indexOf("<Name>");
        const qsizetype b = it->second.indexOf("</Name>");
        if (a >= 0 && b > a)
            name = AusWindows1252(it->second.mid(a + 6, b - a - 6));
    }
    return QCoreApplication::translate("Planabgleich", "Die Einheit \"%1\"").arg(name);
}

} // namespace

Planabgleich::~Planabgleich() = default;

std::unique_ptr<Planabgleich> Planabgleich::Verbinden(const Planadresse& adresse, const QString& wer, QString* fehler)
{
    // Einrichten loads the plan and joins it; any failure there yields null.
    std::unique_ptr<Planabgleich> p(new Planabgleich);
    p->m_adresse = adresse;
    p->m_wer = wer;
    p->m_ablage = Planablage::Oeffnen(adresse.Verbindung, wer, fehler);
    if (!p->m_ablage || !p->Einrichten(fehler))
        return nullptr;
    return p;
}

std::unique_ptr<Planabgleich> Planabgleich::Anlegen(const Planadresse& adresse, const QString& wer,
                                                    const Planstand& stand, const QStringList& laender, QString* fehler)
{
    std::unique_ptr<Planablage> ablage = Planablage::Oeffnen(adresse.Verbindung, wer, fehler);
    int plan = 0;
    qint64 nr = 0;
    // Creating the plan returns the store's number for it, so fetching starts after the program's
    // own creation.
    if (!ablage || !ablage->Anlegen(adresse.Plan, stand, laender, &plan, &nr, fehler))
        return nullptr;
    std::unique_ptr<Planabgleich> p(new Planabgleich);
    p->m_adresse = adresse;
    p->m_wer = wer;
    p->m_ablage = std::move(ablage);
    // The store holds what was sent: no need to read it back.
    p->m_plan = plan;
    p->m_stand = stand;
    p->m_laender = laender;
    p->m_abgeholt = nr;
    // Joining and one fetch pick up anything stored between creating the plan and listening.
    if (!p->m_ablage->Teilnehmen(plan, fehler) || !p->Abholen(fehler))
        return nullptr;
    return p;
}

bool Planabgleich::Einrichten(QString* fehler)
{
    qint64 nr = 0;
    // Loading replaces m_stand and the country list, so the per-entry and per-code numbers are
    // cleared below.
    if (!m_ablage->Laden(m_adresse.Plan, m_stand, m_laender, &m_plan, &nr, fehler)
        || !m_ablage->Teilnehmen(m_plan, fehler))
        return false;
    m_abgeholt = nr;
    m_eintragStand.clear();
    m_plzStand.clear();
    // Edits between loading and listening are fetched now.
    return Abholen(fehler).has_value();
}

bool Planabgleich::Verbunden() const
{
    return m_ablage && m_ablage->Verbindung().Verbunden();
}

int Planabgleich::Socket() const
{
    return Verbunden() ? m_ablage->Verbindung().Socket() : -1;
}

bool Planabgleich::HalteGeaendert()
{
    // Reads and clears the flag, so each hold notice is reported once.
    return std::exchange(m_halteGeaendert, false);
}

void Planabgleich::StaendeSetzen(const Planaenderung& a, qint64 nr)
{
    // Marks every entry key and every postal code of the runs (Von to Bis inclusive) with the
    // edit's number. The per-country vectors of kPlanPLZ slots are made on first use.
    for (const Planaenderung::Eintrag& e : a.Eintraege)
        m_eintragStand[e.Schluessel] = nr;
    for (const Planaenderung::Lauf& l : a.Laeufe) {
        std::vector<qint64>& s = m_plzStand[l.Land];
        if (s.empty())
            s.assign(kPlanPLZ, 0);
        std::fill(s.begin() + l.Von, s.begin() + l.Bis + 1, nr);
    }
}

Planaenderung Planabgleich::Einspielen(const Planaenderung& a, qint64 nr)
{
    Planaenderung wirklich;
    for (const Planaenderung::Eintrag& e : a.Eintraege) {
        // An entry already written by a later number is skipped. Otherwise the number is recorded
        // even when the value turns out unchanged.
        qint64& stand = m_eintragStand[e.Schluessel];
        if (stand > nr)
            continue;
        stand = nr;
        const auto it = m_stand.Eintraege.find(e.Schluessel);
        std::optional<QByteArray> alt;
        if (it != m_stand.Eintraege.end())
            alt = it->second;
        // Alt is the local value, so the returned edit describes the real change to m_stand and
        // not what the sender believed.
        if (alt == e.Neu)
            continue;
        wirklich.Eintraege.push_back({e.Schluessel, alt, e.Neu});
    }
    for (const Planaenderung::Lauf& l : a.Laeufe) {
        std::vector<qint64>& s = m_plzStand[l.Land];
        if (s.empty())
            s.assign(kPlanPLZ, 0);
        std::vector<int32_t>& t = m_stand.Zuordnung[l.Land];
        if (t.empty())
            t.assign(kPlanPLZ, 0);
        for (int32_t plz = l.Von; plz <= l.Bis; ++plz) {
            const auto p = static_cast<size_t>(plz);
            // A code that a later number wrote, or that is already in the new territory, is
            // skipped; in the second case its number is still raised.
            if (s[p] > nr || t[p] == l.Neu) {
                if (s[p] <= nr)
                    s[p] = nr;
                continue;
            }
            s[p] = nr;
            const int32_t alt = t[p];
            Planaenderung::Lauf* letzter = wirklich.Laeufe.empty() ? nullptr : &wirklich.Laeufe.back();
            // Consecutive codes with the same old and new territory join one run. A run 100 to 102
            // to territory 5, where 101 is already in 5, gives runs 100 to 100 and 102 to 102.
            if (letzter && letzter->Land == l.Land && letzter->Bis + 1 == plz && letzter->Alt == alt
                && letzter->Neu == l.Neu)
                letzter->Bis = plz;
            else
                wirklich.Laeufe.push_back({l.Land, plz, plz, alt, l.Neu});
        }
    }
    // Only what actually changes is applied and returned.
    PlanAnwenden(m_stand, wirklich);
    return wirklich;
}

std::vector<Planabgleich::Empfangen> Planabgleich::AlleEinspielen(const std::vector<Gespeicherteaenderung>& neu)
{
    std::vector<Empfangen> liste;
    for (const Gespeicherteaenderung& g : neu) {
        // m_abgeholt rises to the highest number seen, own ones included.
        m_abgeholt = std::max(m_abgeholt, g.Stand);
        // Own edits were applied when they were sent. Their numbers are removed here as they come
        // back.
        if (m_eigeneNrn.erase(g.Stand))
            continue;
        Planaenderung wirklich = Einspielen(g.Aenderung, g.Stand);
        // Edits that changed nothing locally are not reported.
        if (!wirklich.Leer())
            liste.push_back({g.Stand, g.Wer, g.Name, std::move(wirklich)});
    }
    return liste;
}

Planaenderung Planabgleich::NochGueltig(const Planaenderung& a) const
{
    Planaenderung g;
    // Keeps the entries whose current value is still what the edit set, and the codes still in the
    // edit's new territory. Whatever others overwrote since is left out.
    for (const Planaenderung::Eintrag& e : a.Eintraege) {
        const auto it = m_stand.Eintraege.find(e.Schluessel);
        const std::optional<QByteArray> jetzt = it == m_stand.Eintraege.end() ? std::nullopt
                                                                              : std::optional<QByteArray>(it->second);
        if (jetzt == e.Neu)
            g.Eintraege.push_back(e);
    }
    for (const Planaenderung::Lauf& l : a.Laeufe) {
        for (int32_t plz = l.Von; plz <= l.Bis; ++plz) {
            if (m_stand.Gebiet(l.Land, plz) != l.Neu)
                continue;
            Planaenderung::Lauf* letzter = g.Laeufe.empty() ? nullptr : &g.Laeufe.back();
            if (letzter && letzter->Land == l.Land && letzter->Bis + 1 == plz && letzter->Alt == l.Alt
                && letzter->Neu == l.Neu)
                letzter->Bis = plz;
            else
                g.Laeufe.push_back({l.Land, plz, plz, l.Alt, l.Neu});
        }
    }
    return g;
}

Planabgleich::Ergebnis Planabgleich::Uebertragen(const Planaenderung& aenderung, const QString& art,
                                                 const QString& name, QString* meldung)
{
    // Offline, the edit is applied locally and queued for Wiederverbinden; Senden still records it
    // for undo.
    if (!Verbunden()) {
        PlanAnwenden(m_stand, aenderung);
        m_ausstehend.push_back({aenderung, art, name});
        return Ergebnis::Offline;
    }
    std::vector<int> besetzt;
    const std::vector<int> schluessel = Halteschluessel(aenderung);
    std::vector<int> neuGehalten;
    // Holds this call takes for the first time, so that a failure releases only those and not
    // holds taken earlier.
    for (const int s : schluessel) {
        const std::vector<int> eigene = m_ablage->EigeneHalte(m_plan);
        if (std::find(eigene.begin(), eigene.end(), s) == eigene.end())
            neuGehalten.push_back(s);
    }
    if (!m_ablage->Halten(m_plan, schluessel, &besetzt)) {
        // A dropped connection sends the edit again through this function, which then takes the
        // offline path.
        if (!Verbunden())
            return Uebertragen(aenderung, art, name, meldung);
        const std::map<int, QString> halte = m_ablage->Gehalten(m_plan);
        QStringList wer;
        // One line per busy key, naming the holder the store reports or a generic planner.
        for (const int s : besetzt) {
            const auto it = halte.find(s);
            wer << QCoreApplication::translate("Planabgleich", "%1 wird gerade von %2 bearbeitet.")
                       .arg(HalteName(m_stand, s),
                            it == halte.end() ? QCoreApplication::translate("Planabgleich", "einem anderen Planer")
                                              : it->second);
        }
        if (meldung)
            *meldung = wer.join(QLatin1Char('\n'));
        return Ergebnis::Besetzt;
    }
    // The store compares each entry with what this program last knew of it
    // (its own view of the page or map may differ from that).
    Planaenderung gesendet = aenderung;
    // Runs are sent as given; only the entries' old values are replaced.
    for (Planaenderung::Eintrag& e : gesendet.Eintraege) {
        const auto it = m_stand.Eintraege.find(e.Schluessel);
        e.Alt = it == m_stand.Eintraege.end() ? std::nullopt : std::optional<QByteArray>(it->second);
    }
    QString fehler;
    const std::optional<qint64> nr = m_ablage->Uebertragen(m_plan, gesendet, art, name, &fehler);
    if (!nr) {
        if (!Verbunden())
            return Uebertragen(aenderung, art, name, meldung);
        // A non-empty conflict key means the store's value differed from the old value sent for
        // that entry.
        if (!m_ablage->Konflikt().isEmpty()) {
            m_ablage->Freigeben(m_plan, neuGehalten);
            if (meldung)
                *meldung = QCoreApplication::translate(
                               "Planabgleich", "\"%1\" wurde nicht übernommen: %2 wurde inzwischen von einem "
                                               "anderen Planer geändert. Sie sehen jetzt den neuen Stand; bitte "
                                               "wiederholen Sie die Änderung.")
                               .arg(name, Eintragsname(m_stand, m_ablage->Konflikt()));
            return Ergebnis::Veraltet;
        }
        // What could not be stored holds nothing.
        m_ablage->Freigeben(m_plan, neuGehalten);
        if (meldung)
            *meldung = fehler;
        return Ergebnis::Fehler;
    }
    // The number is recorded so that AlleEinspielen skips this edit when it comes back.
    m_eigeneNrn.insert(*nr);
    PlanAnwenden(m_stand, aenderung);
    StaendeSetzen(aenderung, *nr);
    // Moves m_abgeholt over a gap-free series of own numbers: at 40 with own 41 and 42 it becomes
    // 42. With own 43 and 41 unknown it stays at 40, so another program's 41 is still fetched.
    while (m_eigeneNrn.count(m_abgeholt + 1)) {
        m_eigeneNrn.erase(m_abgeholt + 1);
        ++m_abgeholt;
    }
    return Ergebnis::Gesendet;
}

Planabgleich::Ergebnis Planabgleich::Senden(const Planaenderung& aenderung, const QString& art, const QString& name,
                                            QString* meldung)
{
    // An empty edit sends nothing and adds no undo step.
    if (aenderung.Leer())
        return Ergebnis::Gesendet;
    const Ergebnis e = Uebertragen(aenderung, art, name, meldung);
    // Only sent or queued edits become undo steps, and a new edit clears the redo list.
    if (e == Ergebnis::Gesendet || e == Ergebnis::Offline) {
        m_rueckgaengig.emplace_back(aenderung, name);
        m_wiederholen.clear();
        // As long a history as a document keeps; the oldest go first.
        while (m_rueckgaengig.size() > kEigeneSchritte)
            m_rueckgaengig.pop_front();
    }
    return e;
}

std::optional<std::vector<Planabgleich::Empfangen>> Planabgleich::Abholen(QString* fehler)
{
    if (!Verbunden()) {
        if (fehler)
            *fehler = QCoreApplication::translate("Planabgleich",
                                                  "Die Verbindung zur Plan-Datenbank ist unterbrochen.");
        return std::nullopt;
    }
    // Notifications with the content "halt" set the hold flag. All others are read and dropped.
    for (const Pgnachricht& n : m_ablage->Verbindung().Nachrichten()) {
        if (n.Inhalt == QLatin1String("halt"))
            m_halteGeaendert = true;
    }
    // Fetches everything numbered after m_abgeholt.
    std::optional<std::vector<Gespeicherteaenderung>> neu = m_ablage->Abholen(m_plan, m_abgeholt, fehler);
    if (!neu)
        return std::nullopt;
    return AlleEinspielen(*neu);
}

QStringList Planabgleich::RueckgaengigNamen() const
{
    // Oldest first, the order of the undo list.
    QStringList n;
    for (const auto& [a, name] : m_rueckgaengig)
        n << name;
    return n;
}

QStringList Planabgleich::WiederholenNamen() const
{
    QStringList n;
    // Reversed, so the step undone last comes first.
    for (auto it = m_wiederholen.rbegin(); it != m_wiederholen.rend(); ++it)
        n << it->second;
    return n;
}

std::optional<Planaenderung> Planabgleich::Zuruecknehmen(std::deque<std::pair<Planaenderung, QString>>& von,
                                                         std::deque<std::pair<Planaenderung, QString>>& nach,
                                                         const QString& praefix, QString* meldung)
{
    if (von.empty())
        return std::nullopt;
    // A copy, because the entry is popped further down.
    const auto [aenderung, name] = von.back();
    // Only the still-valid part is inverted. If an edit moved codes 100 to 104 and 102 was moved
    // again since, the inverse covers 100 to 101 and 103 to 104.
    const Planaenderung zurueck = NochGueltig(aenderung).Umgekehrt();
    // Nothing left to undo: the entry is dropped and nothing is sent.
    if (zurueck.Leer()) {
        von.pop_back();
        if (meldung)
            *meldung = QCoreApplication::translate("Planabgleich",
                                                   "\"%1\" wurde inzwischen von anderen Planern überschrieben.")
                           .arg(name);
        return std::nullopt;
    }
    const Ergebnis e = Uebertragen(zurueck, QStringLiteral("rueckgaengig"), praefix.arg(name), meldung);
    // On any other result the entry stays in place for another try.
    if (e != Ergebnis::Gesendet && e != Ergebnis::Offline)
        return std::nullopt;
    von.pop_back();
    // The other list receives the inverse that was sent. Taking it back later builds its inverse
    // from the state at that time.
    nach.emplace_back(zurueck, name);
    return zurueck;
}

std::optional<Planaenderung> Planabgleich::Rueckgaengig(QString* meldung)
{
    return Zuruecknehmen(m_rueckgaengig, m_wiederholen, QCoreApplication::translate("Planabgleich", "Rückgängig: %1"),
                         meldung);
}

std::optional<Planaenderung> Planabgleich::Wiederholen(QString* meldung)
{
    return Zuruecknehmen(m_wiederholen, m_rueckgaengig, QCoreApplication::translate("Planabgleich", "Wiederholen: %1"),
                         meldung);
}

std::map<int, QString> Planabgleich::FremdeHalte()
{
    if (!Verbunden())
        return {};
    std::map<int, QString> halte = m_ablage->Gehalten(m_plan);
    // All holds in the plan minus the program's own.
    for (const int s : m_ablage->EigeneHalte(m_plan))
        halte.erase(s);
    return halte;
}

std::vector<int> Planabgleich::EigeneHalte() const
{
    // Without a store the list is empty. The store's answer is returned without checking the
    // connection.
    return m_ablage ? m_ablage->EigeneHalte(m_plan) : std::vector<int>{};
}

void Planabgleich::AlleFreigeben()
{
    if (Verbunden())
        m_ablage->Freigeben(m_plan, m_ablage->EigeneHalte(m_plan));
}

Planabgleich::Wiederverbindung Planabgleich::Wiederverbinden(std::vector<Empfangen>* empfangen, Planaenderung* eigene,
                                                             QString* fehler)
{
    std::unique_ptr<Planablage> ablage = Planablage::Oeffnen(m_adresse.Verbindung, m_wer, fehler);
    // The new store replaces the old one only after joining the plan succeeded.
    if (!ablage || !ablage->Teilnehmen(m_plan, fehler))
        return Wiederverbindung::Fehlgeschlagen;
    m_ablage = std::move(ablage);
    const std::optional<std::vector<Gespeicherteaenderung>> neu = m_ablage->Abholen(m_plan, m_abgeholt, fehler);
    if (!neu)
        return Wiederverbindung::Fehlgeschlagen;

    // What the others touched meanwhile, and what the own edits touch.
    std::set<int> fremdeGebiete;
    std::set<QByteArray> fremdeEintraege;
    // Own numbers are skipped here without being removed; AlleEinspielen removes them below.
    for (const Gespeicherteaenderung& g : *neu) {
        if (m_eigeneNrn.count(g.Stand))
            continue;
        for (const int nr : g.Aenderung.Gebiete())
            fremdeGebiete.insert(nr);
        for (const Planaenderung::Eintrag& e : g.Aenderung.Eintraege)
            fremdeEintraege.insert(e.Schluessel);
    }
    bool konflikt = false;
    // A queued edit conflicts when it touches any territory or entry key that others changed
    // meanwhile.
    for (const Offen& o : m_ausstehend) {
        for (const int nr : o.Aenderung.Gebiete())
            konflikt = konflikt || fremdeGebiete.count(nr);
        for (const Planaenderung::Eintrag& e : o.Aenderung.Eintraege)
            konflikt = konflikt || fremdeEintraege.count(e.Schluessel);
    }

    // Back to the state the store knew, then the others' edits.
    const Planstand mitEigenen = m_stand;
    // Queued edits are taken back newest first, so each is undone from the state it left.
    for (auto it = m_ausstehend.rbegin(); it != m_ausstehend.rend(); ++it)
        PlanAnwenden(m_stand, it->Aenderung, true);
    std::vector<Empfangen> liste = AlleEinspielen(*neu);
    // The queue is emptied, so resending below starts from an empty queue.
    std::vector<Offen> ausstehend = std::move(m_ausstehend);
    m_ausstehend.clear();
    if (konflikt) {
        // The own edits stay out of the plan; as one edit on the new state
        // they can become a variant.
        Planstand variante = m_stand;
        for (const Offen& o : ausstehend)
            PlanAnwenden(variante, o.Aenderung);
        if (eigene)
            *eigene = PlanUnterschied(m_stand, variante);
        // The program shows the others' state: from its own (with the own
        // edits) to the store's.
        if (empfangen)
            *empfangen = {{m_abgeholt, QString(), QString(), PlanUnterschied(mitEigenen, m_stand)}};
        // Both histories are cleared, and the own edits are not sent.
        m_rueckgaengig.clear();
        m_wiederholen.clear();
        return Wiederverbindung::Konflikt;
    }
    if (empfangen)
        *empfangen = std::move(liste);
    for (const Offen& o : ausstehend) {
        QString meldung;
        // The first edit not stored ends the loop with its message. If the connection drops,
        // Uebertragen queues that edit anew.
        if (Uebertragen(o.Aenderung, o.Art, o.Name, &meldung) != Ergebnis::Gesendet) {
            if (fehler)
                *fehler = meldung;
            return Wiederverbindung::Fehlgeschlagen;
        }
    }
    return Wiederverbindung::Gesendet;
}
