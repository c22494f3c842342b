/*
 * Binds a document to a plan of the shared store for editing together. Each step of the document's
 * history is turned into a store edit as the difference of the plan states before and after it,
 * without the planner's view parts. Edits of others arrive by socket notification or by the
 * two-second timer and are applied on top of the current text. Undo and redo go through
 * Planabgleich. m_online gates all traffic. While offline the document stays marked changed, and
 * each tick tries to reconnect; a reconnection with conflicts keeps the own work as a variant.
 * Oeffnen and Hochladen make the Planabgleich, and Anbinden then hands the session to the
 * document's history, which owns it.
 */
#include "store/Plansitzung.h"

#include "core/Meldungen.h"
#include "document/Aenderung.h"
#include "document/Programmumgebung.h"
#include "document/clsDokument.h"
#include "map/clsKartenDef.h"
#include "store/Grundkartenflaechen.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSocketNotifier>
#include <algorithm>

namespace {

// The countries' short names in the base map's order.
QStringList Laender(const Programmumgebung& app)
{
    QStringList l;
    const clsKartenDef& def = app.KartenDef();
    // The base map counts its countries from 1, so the loop runs up to Count() inclusive, and
    // country i lands at position i-1.
    for (int i = 1; i <= def.Count(); ++i)
        l << def.Kurzname(i);
    return l;
}

bool BetrifftGebiete(const Planaenderung& a)
{
    // An edit touches territories when it has any Laeufe or any entry outside the "teil/" keys.
    // MitAenderungen uses this to decide whether the territory part of the text must be rebuilt.
    if (!a.Laeufe.empty())
        return true;
    return std::any_of(a.Eintraege.begin(), a.Eintraege.end(),
                       [](const Planaenderung::Eintrag& e) { return !e.Schluessel.startsWith("teil/"); });
}

// Parts of the text that are the planner's own view (the page zoom in the
// head, the map views' sections) go to the store only with an edit that
// is about them.
void AnsichtWeglassen(Planaenderung& a, const std::vector<Aenderungsart>& arten)
{
    // A kind counts as present when it is listed itself or when Alles is listed, so an edit of
    // kind Alles keeps both view parts.
    const auto hat = [&](Aenderungsart art) {
        return std::find(arten.begin(), arten.end(), art) != arten.end()
               || std::find(arten.begin(), arten.end(), Aenderungsart::Alles) != arten.end();
    };
    const bool kopf = hat(Aenderungsart::Seite);
    const bool karten = hat(Aenderungsart::Kartenansicht) || hat(Aenderungsart::Darstellung);
    // For arten = {Seite}, kopf is true and karten is false: "teil/Kopf" stays in the edit and
    // "teil/Karten" is dropped.
    a.Eintraege.erase(std::remove_if(a.Eintraege.begin(), a.Eintraege.end(),
                                     [&](const Planaenderung::Eintrag& e) {
                                         return (!kopf && e.Schluessel == "teil/Kopf")
                                                || (!karten && e.Schluessel == "teil/Karten");
                                     }),
                      a.Eintraege.end());
}

QString ArtToken(const std::vector<Aenderungsart>& arten)
{
    // No kinds or several kinds are stored as Alles; exactly one kind keeps its own token.
    if (arten.size() != 1)
        return AenderungsartToken(Aenderungsart::Alles);
    return AenderungsartToken(arten.front());
}

qint64 Jetzt()
{
    // Milliseconds, the unit of m_haltZuletzt and of the comparison with m_haltedauer.
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

Plansitzung::Plansitzung(clsDokument& dok, std::unique_ptr<Planabgleich> abgleich)
    : m_dok(dok)
    , m_abgleich(std::move(abgleich))
{
    const int socket = m_abgleich->Socket();
    // Without a socket there is no notifier, and other programs' edits then come in only through
    // the timer's Empfangen.
    if (socket >= 0) {
        m_notifier = new QSocketNotifier(socket, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] { Empfangen(); });
    }
    // Every two seconds: holds of programs that ended without a word, idle
    // own holds, and while offline a new connection.
    m_takt.setInterval(2000);
    connect(&m_takt, &QTimer::timeout, this, [this] {
        // While offline a tick only tries to reconnect; receiving and the hold checks wait until
        // the connection is back.
        if (!m_online) {
            Wiederverbinden();
            return;
        }
        Empfangen();
        HalteAbfragen();
        HalteAufraeumen();
    });
    m_takt.start();
    // Queries other programs' holds at once, so they are known before the first tick.
    HalteAbfragen();
}

Plansitzung::~Plansitzung()
{
    // All own holds of this program are given up when the session ends.
    if (m_abgleich)
        m_abgleich->AlleFreigeben();
}

Plansitzung* Plansitzung::Anbinden(clsDokument& dok, std::unique_ptr<Planabgleich> abgleich)
{
    // The title is read before abgleich is moved into the session.
    const QString titel = abgleich->Adresse().Text();
    auto sitzung = std::unique_ptr<Plansitzung>(new Plansitzung(dok, std::move(abgleich)));
    Plansitzung* s = sitzung.get();
    // The history takes ownership of the session; the returned pointer stays valid only as long as
    // the history keeps it.
    clsVerlauf::Von(dok).AbgleichSetzen(std::move(sitzung));
    dok.FilenameSetzen(titel);
    dok.SetGeaendert(false);
    return s;
}

Plansitzung* Plansitzung::Von(clsDokument& dok)
{
    // nullptr when the document's history is no clsVerlauf or carries no Plansitzung.
    auto* v = dynamic_cast<clsVerlauf*>(dok.Verlauf());
    return v ? dynamic_cast<Plansitzung*>(v->Abgleich()) : nullptr;
}

clsDokument* Plansitzung::Oeffnen(Programmumgebung& app, const QString& adresse, const QString& wer,
                                  Meldungen& meldungen)
{
    QString fehler;
    const std::optional<Planadresse> a = Planadresse::Lesen(adresse, &fehler);
    // A bad address and a failed connection both end up as the one message in fehler.
    std::unique_ptr<Planabgleich> abgleich = a ? Planabgleich::Verbinden(*a, wer, &fehler) : nullptr;
    if (!abgleich) {
        meldungen.Dateifehler(fehler);
        return nullptr;
    }
    clsDokument* dok = app.DokumentAnlegen(true, QString());
    if (!dok)
        return nullptr;
    // The document's text is the plan state that Verbinden loaded from the store.
    if (!DokumentTextLesen(*dok, abgleich->Text().Ganz(), meldungen)) {
        app.DokumentEntfernen(dok->Name());
        return nullptr;
    }
    Anbinden(*dok, std::move(abgleich));
    return dok;
}

Plansitzung* Plansitzung::Hochladen(clsDokument& dok, const QString& adresse, const QString& wer, Meldungen& meldungen)
{
    QString fehler;
    const std::optional<Planadresse> a = Planadresse::Lesen(adresse, &fehler);
    std::optional<Planstand> stand;
    if (a)
        stand = Planstand::AusText(DokumentTextInTeilen(dok), &fehler);
    std::unique_ptr<Planabgleich> abgleich = stand ? Planabgleich::Anlegen(*a, wer, *stand, Laender(dok.App()), &fehler)
                                                   : nullptr;
    if (!abgleich) {
        meldungen.Dateifehler(fehler);
        return nullptr;
    }
    // The base map's areas for the views of GIS programs, once per database.
    // The plan is stored either way; a failure here is only told.
    if (!GrundkarteEintragen(abgleich->Ablage().Verbindung(), dok.App(), &fehler))
        meldungen.Dateifehler(fehler);
    clsVerlauf& verlauf = clsVerlauf::Von(dok);
    // The territories in the store's own form, so that every program on the
    // plan holds the same text.
    DokumentTextteile text = verlauf.AktuelleTeile();
    // Only the territory part is taken from the store's text; the other parts stay as the document
    // has them.
    text.Teile[static_cast<size_t>(Textteil::Gebiete)] = abgleich->Text().Teile[static_cast<size_t>(Textteil::Gebiete)];
    verlauf.Uebernehmen(text, QCoreApplication::translate("Plansitzung", "In Datenbank speichern"));
    return Anbinden(dok, std::move(abgleich));
}

DokumentTextteile Plansitzung::MitAenderungen(const DokumentTextteile& jetzt,
                                              const std::vector<const Planaenderung*>& aenderungen) const
{
    std::optional<Planstand> stand = Planstand::AusText(jetzt);
    // When the current text gives no plan state, the store's text from the session is used
    // instead.
    if (!stand)
        return m_abgleich->Text();
    bool gebiete = false;
    for (const Planaenderung* a : aenderungen) {
        // Edits are applied in list order, each one to the result of the one before.
        PlanAnwenden(*stand, *a);
        gebiete = gebiete || BetrifftGebiete(*a);
    }
    DokumentTextteile text = stand->Text(m_abgleich->Laender());
    // When no edit touches territories, the territory part is kept word for word from jetzt
    // instead of being rebuilt.
    if (!gebiete)
        text.Teile[static_cast<size_t>(Textteil::Gebiete)] = jetzt.Teile[static_cast<size_t>(Textteil::Gebiete)];
    return text;
}

bool Plansitzung::Schritt(const QString& name, const std::vector<Aenderungsart>& arten, const DokumentTextteile& alt,
                          const DokumentTextteile& neu)
{
    QString fehler;
    const std::optional<Planstand> vorher = Planstand::AusText(alt, &fehler);
    // The new text is only read when the old one could be, so fehler holds the message of
    // whichever read failed.
    const std::optional<Planstand> nachher = vorher ? Planstand::AusText(neu, &fehler) : std::nullopt;
    if (!nachher) {
        m_dok.App().Meldung().Dateifehler(fehler);
        return false;
    }
    Planaenderung a = PlanUnterschied(*vorher, *nachher);
    AnsichtWeglassen(a, arten);
    // An edit that is empty once the view parts are dropped (such as a zoom change alone) sends
    // nothing and counts as done.
    if (a.Leer())
        return true;
    QString meldung;
    switch (m_abgleich->Senden(a, ArtToken(arten), name, &meldung)) {
    case Planabgleich::Ergebnis::Gesendet:
        // Each territory in the sent edit gets a fresh last-use time, so HalteAufraeumen keeps its
        // hold for another m_haltedauer.
        for (const int nr : a.Gebiete())
            m_haltZuletzt[HalteSchluessel(1, nr)] = Jetzt();
        GespeichertMelden();
        NachrichtenPruefen();
        return true;
    case Planabgleich::Ergebnis::Offline:
        // The step stays in the document; the session goes offline, and the document stays marked
        // changed.
        Offline();
        return true;
    case Planabgleich::Ergebnis::Besetzt:
        m_dok.App().Meldung().Zeigen(meldung, QCoreApplication::translate("Plansitzung", "Gebiet wird bearbeitet"),
                                     MeldungKnoepfe::Ok, MeldungSymbol::Information);
        // The step is refused; holds are queried again, so the view shows who holds the territory.
        HalteAbfragen();
        return false;
    case Planabgleich::Ergebnis::Veraltet:
        m_dok.App().Meldung().Zeigen(meldung, QCoreApplication::translate("Plansitzung", "Plan wurde geändert"),
                                     MeldungKnoepfe::Ok, MeldungSymbol::Information);
        // The step is refused; the other programs' edits that made it out of date are fetched.
        NachrichtenPruefen();
        return false;
    case Planabgleich::Ergebnis::Fehler:
        // Falls through to the general error message after the switch.
        break;
    }
    m_dok.App().Meldung().Dateifehler(
        QCoreApplication::translate("Plansitzung",
                                    "Die Änderung konnte nicht in der Plan-Datenbank gespeichert werden:\n%1")
            .arg(meldung));
    return false;
}

QStringList Plansitzung::RueckgaengigNamen() const
{
    return m_abgleich->RueckgaengigNamen();
}

QStringList Plansitzung::WiederholenNamen() const
{
    return m_abgleich->WiederholenNamen();
}

std::optional<std::pair<DokumentTextteile, QString>> Plansitzung::Zurueck(bool rueckgaengig,
                                                                          const DokumentTextteile& jetzt)
{
    const QStringList namen = rueckgaengig ? RueckgaengigNamen() : WiederholenNamen();
    if (namen.isEmpty())
        return std::nullopt;
    // The name is read before the call, so it names the step being undone (the last undo name) or
    // redone (the first redo name).
    const QString name = rueckgaengig ? namen.last() : namen.first();
    QString meldung;
    const std::optional<Planaenderung> a = rueckgaengig ? m_abgleich->Rueckgaengig(&meldung)
                                                        : m_abgleich->Wiederholen(&meldung);
    if (!a) {
        // No edit and an empty message means there is nothing to tell the planner.
        if (!meldung.isEmpty())
            m_dok.App().Meldung().Zeigen(meldung, QCoreApplication::translate("Plansitzung", "Gebiet wird bearbeitet"),
                                         MeldungKnoepfe::Ok, MeldungSymbol::Information);
        return std::nullopt;
    }
    // Edits still pending while disconnected mean the session is offline; otherwise the document
    // may be marked saved.
    if (m_abgleich->Ausstehend() > 0 && !m_abgleich->Verbunden())
        Offline();
    else
        GespeichertMelden();
    NachrichtenPruefen();
    // The undone or redone edit is applied to the current text like an edit from another program.
    return std::make_pair(MitAenderungen(jetzt, {&*a}), name);
}

std::optional<std::pair<DokumentTextteile, QString>> Plansitzung::Rueckgaengig(const DokumentTextteile& jetzt)
{
    return Zurueck(true, jetzt);
}

std::optional<std::pair<DokumentTextteile, QString>> Plansitzung::Wiederholen(const DokumentTextteile& jetzt)
{
    return Zurueck(false, jetzt);
}

void Plansitzung::Anwenden(const std::vector<Planabgleich::Empfangen>& liste)
{
    if (liste.empty())
        return;
    clsVerlauf& verlauf = clsVerlauf::Von(m_dok);
    std::vector<const Planaenderung*> aenderungen;
    for (const Planabgleich::Empfangen& e : liste)
        aenderungen.push_back(&e.Aenderung);
    const Planabgleich::Empfangen& letzte = liste.back();
    // The history step takes the last edit's name, with its planner in parentheses when known:
    // name "X" from planner "Y" gives "X (Y)".
    const QString name = letzte.Wer.isEmpty()
                             ? letzte.Name
                             : QCoreApplication::translate("Plansitzung", "%1 (%2)").arg(letzte.Name, letzte.Wer);
    const bool warGeaendert = m_dok.Geaendert();
    verlauf.Uebernehmen(MitAenderungen(verlauf.AktuelleTeile(), aenderungen), name);
    // This parses as (warGeaendert && !m_online) ? true : pending. An offline document that was
    // changed stays changed; otherwise it is marked changed exactly when own edits are pending.
    m_dok.SetGeaendert(warGeaendert && !m_online ? true : m_abgleich->Ausstehend() > 0);
    // One signal per received edit, in order, after all of them are applied.
    for (const Planabgleich::Empfangen& e : liste)
        emit FremdeAenderung(e.Wer, e.Name);
}

void Plansitzung::Empfangen()
{
    // Nothing is fetched while offline; Wiederverbinden delivers what came in meanwhile.
    if (!m_online)
        return;
    QString fehler;
    const auto liste = m_abgleich->Abholen(&fehler);
    // A failed fetch is taken as a lost connection.
    if (!liste) {
        Offline();
        return;
    }
    Anwenden(*liste);
    // Holds are queried again only when the session reports that they changed.
    if (m_abgleich->HalteGeaendert())
        HalteAbfragen();
}

void Plansitzung::HalteAbfragen()
{
    if (!m_online)
        return;
    std::map<int, QString> halte = m_abgleich->FremdeHalte();
    // Listeners hear of a change only when the map of other programs' holds differs from the last
    // one.
    if (halte != m_fremdeHalte) {
        m_fremdeHalte = std::move(halte);
        emit HalteGeaendert();
    }
}

void Plansitzung::HalteAufraeumen()
{
    std::vector<int> frei;
    const qint64 jetzt = Jetzt();
    for (const int s : m_abgleich->EigeneHalte()) {
        const auto it = m_haltZuletzt.find(s);
        // A hold with no recorded use, or one idle for m_haltedauer or longer, is freed. With
        // m_haltedauer at 60000 and a last use at 1000, the tick at 61000 frees it.
        if (it == m_haltZuletzt.end() || jetzt - it->second >= m_haltedauer)
            frei.push_back(s);
    }
    if (frei.empty())
        return;
    // Freed in the store directly, and then forgotten here, so a later edit starts a new
    // timestamp.
    m_abgleich->Ablage().Freigeben(m_abgleich->Plan(), frei);
    for (const int s : frei)
        m_haltZuletzt.erase(s);
}

void Plansitzung::Freigeben()
{
    m_abgleich->AlleFreigeben();
    m_haltZuletzt.clear();
}

void Plansitzung::NachrichtenPruefen()
{
    // Notifications that arrived while the program waited for its own
    // statement's answer are already read from the socket: its notifier
    // stays quiet, so they are looked at once control is back.
    QTimer::singleShot(0, this, [this] { Empfangen(); });
}

void Plansitzung::GespeichertMelden()
{
    // After the step's own report has marked the document changed.
    QTimer::singleShot(0, this, [this] {
        // Pending edits or a lost connection leave the document marked changed.
        if (m_online && m_abgleich->Ausstehend() == 0)
            m_dok.SetGeaendert(false);
    });
}

void Plansitzung::Offline()
{
    // The document is marked changed on every call, also when already offline, so later steps keep
    // the mark.
    m_dok.SetGeaendert(true);
    if (!m_online)
        return;
    m_online = false;
    // Other programs' holds cannot be known offline; they are cleared and the change is told.
    if (m_notifier)
        m_notifier->setEnabled(false);
    m_fremdeHalte.clear();
    emit HalteGeaendert();
    emit VerbindungGeaendert(
        false, QCoreApplication::translate("Plansitzung",
                                           "Die Verbindung zur Plan-Datenbank ist unterbrochen. Sie können "
                                           "weiterarbeiten; Ihre Änderungen werden gesendet, sobald die Verbindung "
                                           "wieder besteht."));
}

void Plansitzung::Wiederverbinden()
{
    if (m_online)
        return;
    std::vector<Planabgleich::Empfangen> empfangen;
    Planaenderung eigene;
    QString fehler;
    // Fehlgeschlagen leaves the session offline, and the next tick tries again.
    const Planabgleich::Wiederverbindung w = m_abgleich->Wiederverbinden(&empfangen, &eigene, &fehler);
    if (w == Planabgleich::Wiederverbindung::Fehlgeschlagen)
        return;
    m_online = true;
    // The old notifier watched the previous connection's socket; a new one is made for whatever
    // Socket() gives now.
    delete m_notifier;
    m_notifier = nullptr;
    if (m_abgleich->Socket() >= 0) {
        m_notifier = new QSocketNotifier(m_abgleich->Socket(), QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, [this] { Empfangen(); });
    }
    QString hinweis = QCoreApplication::translate(
        "Plansitzung", "Die Verbindung zur Plan-Datenbank besteht wieder; Ihre Änderungen wurden gesendet.");
    if (w == Planabgleich::Wiederverbindung::Konflikt) {
        // The own edits as a variant, then the store's plan.
        const QString name = QCoreApplication::translate("Plansitzung", "Offline-Änderungen %1")
                                 .arg(QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")));
        // The variant is made before the received edits are applied, so it holds the planner's own
        // offline state.
        m_dok.VarianteAnlegen(name);
        hinweis = QCoreApplication::translate(
                      "Plansitzung",
                      "Die Verbindung zur Plan-Datenbank besteht wieder. Andere Planer haben inzwischen dieselben "
                      "Gebiete geändert: Ihre Änderungen sind als Variante \"%1\" erhalten und können verglichen "
                      "werden.")
                      .arg(name);
    }
    // An empty list changes nothing; Anwenden returns at once.
    Anwenden(empfangen);
    GespeichertMelden();
    HalteAbfragen();
    // The message says the connection is back and either that the own edits were sent or that they
    // were kept as the variant.
    emit VerbindungGeaendert(true, hinweis);
}
