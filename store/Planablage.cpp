/*
 * Keeps plans in a PostgreSQL database. It sets up and upgrades the schema, opens connections
 * whose application name carries the planner, and creates and loads plans. Each edit is committed
 * under a row lock that hands out the plan's next number. A committed edit rewrites the entries
 * and postal-code ranges it touches, mirrors territory entries into their own table for the GIS
 * views, appends a history record and notifies the plan's channel. Others fetch the history after
 * a number they know, or replay it from the start to reach any state. Holds are session advisory
 * locks keyed by plan and territory, and a shared lock with second key 0 marks a planner taking
 * part in a plan.
 */
#include "store/Planablage.h"

#include "store/Plangebiete.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QTimeZone>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>

namespace {

// Put before the planner's name in the connection's application name. It is eight characters long,
// which is why the lock queries read the name back with substr(application_name, 9).
const char* const kAnwendungspraefix = "Mapora: ";
// Entries whose key is this prefix followed by a number describe a territory and are mirrored into
// the territory table.
const QByteArray kGebietSchluessel("gebiet/");

// The schema steps; step n brings version n-1 to n. A step never changes
// once released: a new need is a new step.
const char* const kSchritte[] = {
    // 1: plans, their entries and assignment, the history, the roles.
    R"SQL(
CREATE TABLE mapora.plan (
    id serial PRIMARY KEY,
    name text NOT NULL UNIQUE,
    angelegt timestamptz NOT NULL DEFAULT now(),
    angelegt_von text NOT NULL,
    laender text NOT NULL,
    stand bigint NOT NULL DEFAULT 0
);
CREATE TABLE mapora.planeintrag (
    plan integer NOT NULL REFERENCES mapora.plan ON DELETE CASCADE,
    schluessel text NOT NULL,
    inhalt bytea NOT NULL,
    stand bigint NOT NULL,
    PRIMARY KEY (plan, schluessel)
);
CREATE TABLE mapora.zuordnung (
    plan integer NOT NULL REFERENCES mapora.plan ON DELETE CASCADE,
    land text NOT NULL,
    von integer NOT NULL CHECK (von BETWEEN 0 AND 99999),
    bis integer NOT NULL CHECK (bis BETWEEN von AND 99999),
    gebiet integer NOT NULL CHECK (gebiet <> 0),
    stand bigint NOT NULL,
    PRIMARY KEY (plan, land, von)
);
CREATE TABLE mapora.aenderung (
    plan integer NOT NULL REFERENCES mapora.plan ON DELETE CASCADE,
    stand bigint NOT NULL,
    wer text NOT NULL,
    wann timestamptz NOT NULL DEFAULT clock_timestamp(),
    art text NOT NULL,
    name text NOT NULL,
    gebiete integer[] NOT NULL,
    inhalt bytea NOT NULL,
    PRIMARY KEY (plan, stand)
);
CREATE INDEX aenderung_wann ON mapora.aenderung (plan, wann);
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'mapora_planer') THEN
        CREATE ROLE mapora_planer NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'mapora_leser') THEN
        CREATE ROLE mapora_leser NOLOGIN;
    END IF;
END $$;
GRANT USAGE ON SCHEMA mapora TO mapora_planer, mapora_leser;
GRANT SELECT ON ALL TABLES IN SCHEMA mapora TO mapora_leser;
GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA mapora TO mapora_planer;
GRANT USAGE ON ALL SEQUENCES IN SCHEMA mapora TO mapora_planer;
)SQL",
    // 2: PostGIS: the base map's areas, the plans' territory records and
    // views of the live plans for GIS programs. Written so that running it
    // again does no harm.
    R"SQL(
CREATE EXTENSION IF NOT EXISTS postgis;
CREATE TABLE IF NOT EXISTS mapora.flaeche (
    land text NOT NULL,
    plz integer NOT NULL CHECK (plz BETWEEN 0 AND 99999),
    name text NOT NULL,
    geom geometry(MultiPolygon, 4326) NOT NULL CHECK (ST_IsValid(geom)),
    PRIMARY KEY (land, plz)
);
CREATE INDEX IF NOT EXISTS flaeche_geom ON mapora.flaeche USING gist (geom);
CREATE TABLE IF NOT EXISTS mapora.gebiet (
    plan integer NOT NULL REFERENCES mapora.plan ON DELETE CASCADE,
    nr integer NOT NULL,
    name text NOT NULL,
    farbe text NOT NULL,
    PRIMARY KEY (plan, nr)
);
CREATE INDEX IF NOT EXISTS zuordnung_gebiet ON mapora.zuordnung (plan, gebiet);
CREATE OR REPLACE VIEW mapora.plan_plz AS
SELECT p.name AS plan, f.land, f.plz, f.name AS ort, z.gebiet, g.name AS gebietsname, g.farbe, f.geom
FROM mapora.plan p
JOIN mapora.flaeche f ON f.land = ANY (string_to_array(p.laender, ','))
LEFT JOIN mapora.zuordnung z ON z.plan = p.id AND z.land = f.land AND f.plz BETWEEN z.von AND z.bis
LEFT JOIN mapora.gebiet g ON g.plan = p.id AND g.nr = z.gebiet;
CREATE OR REPLACE VIEW mapora.plan_gebiete AS
SELECT p.name AS plan, g.nr, g.name, g.farbe,
    (SELECT ST_Multi(ST_CollectionExtract(ST_Union(f.geom), 3))
     FROM mapora.zuordnung z JOIN mapora.flaeche f ON f.land = z.land AND f.plz BETWEEN z.von AND z.bis
     WHERE z.plan = g.plan AND z.gebiet = g.nr)::geometry(MultiPolygon, 4326) AS geom
FROM mapora.gebiet g JOIN mapora.plan p ON p.id = g.plan;
GRANT SELECT ON mapora.flaeche, mapora.gebiet, mapora.plan_plz, mapora.plan_gebiete TO mapora_planer, mapora_leser;
GRANT INSERT ON mapora.flaeche TO mapora_planer;
GRANT INSERT, UPDATE, DELETE ON mapora.gebiet TO mapora_planer;
)SQL",
};
// The version this program writes and expects is the number of steps. Einrichten runs kSchritte[v]
// to go from v to v+1, and Oeffnen accepts only a database at exactly this version.
constexpr int kVersion = static_cast<int>(std::size(kSchritte));

QString Wortlaut(const Pgverbindung& db)
{
    return db.Fehler();
}

// The countries are stored as one comma-joined text. The plan_plz view splits it again with
// string_to_array on commas, and Laden splits it on commas while skipping empty parts.
QByteArray LaenderText(const QStringList& laender)
{
    return laender.join(QLatin1Char(',')).toUtf8();
}

// Reads the schema version; -1 when the database has no Mapora schema.
std::optional<int> VersionLesen(Pgverbindung& db, QString* fehler)
{
    Pgergebnis r;
    if (!db.Ausfuehren("SELECT to_regclass('mapora.schemaversion') IS NOT NULL", {}, &r)) {
        if (fehler)
            *fehler = Wortlaut(db);
        return std::nullopt;
    }
    // to_regclass yields NULL for a missing table, so the boolean's text form is "t" only when the
    // version table exists.
    if (r.Roh(0, 0) != "t")
        return -1;
    if (!db.Ausfuehren("SELECT coalesce(max(version), 0) FROM mapora.schemaversion", {}, &r)) {
        if (fehler)
            *fehler = Wortlaut(db);
        return std::nullopt;
    }
    // An existing but empty version table reads as 0 through coalesce.
    return static_cast<int>(r.Zahl(0, 0));
}

// The assignment of a state as ranges in COPY's text form.
QByteArray ZuordnungKopie(int plan, const Planstand& stand, qint64 nr)
{
    QByteArray daten;
    const QByteArray kopf = QByteArray::number(plan) + '\t';
    const QByteArray fuss = '\t' + QByteArray::number(nr) + '\n';
    for (const auto& [land, tabelle] : stand.Zuordnung) {
        int32_t plz = 0;
        // Walks the table in runs of equal territory: from each start, ende advances while the
        // next code holds the same value, and the next run starts at ende+1.
        while (plz < kPlanPLZ) {
            const int32_t g = tabelle[static_cast<size_t>(plz)];
            int32_t ende = plz;
            while (ende + 1 < kPlanPLZ && tabelle[static_cast<size_t>(ende + 1)] == g)
                ++ende;
            // Runs of territory 0 write no row, matching the CHECK that gebiet is never 0.
            // Example: codes 10 to 19 in territory 4 and all others 0 give the single line plan,
            // land, 10, 19, 4, nr.
            if (g != 0) {
                daten.append(kopf).append(land).append('\t').append(QByteArray::number(plz)).append('\t');
                daten.append(QByteArray::number(ende)).append('\t').append(QByteArray::number(g)).append(fuss);
            }
            plz = ende + 1;
        }
    }
    return daten;
}

std::vector<int> Zahlenliste(const QByteArray& feld)
{
    // An integer[] in text form: {1,2,3}
    std::vector<int> liste;
    QByteArray inhalt = feld;
    // "{}" leaves one empty piece, which fails toInt and is skipped, so it yields an empty list.
    // Any other piece that is not a number is dropped the same way.
    if (inhalt.startsWith('{') && inhalt.endsWith('}'))
        inhalt = inhalt.mid(1, inhalt.size() - 2);
    for (const QByteArray& t : inhalt.split(',')) {
        bool ok = false;
        const int n = t.toInt(&ok);
        if (ok)
            liste.push_back(n);
    }
    return liste;
}

QByteArray ZahlenText(const std::vector<int>& liste)
{
    // Example: {3, 7} becomes "{3,7}" and an empty list becomes "{}", the text form the integer[]
    // column accepts.
    QByteArray t("{");
    for (size_t i = 0; i < liste.size(); ++i) {
        if (i)
            t.append(',');
        t.append(QByteArray::number(liste[i]));
    }
    return t.append('}');
}

// Runs f inside a transaction; rolls back when it fails.
template <typename F>
bool InTransaktion(Pgverbindung& db, F&& f, const char* beginn = "BEGIN")
{
    // beginn lets a caller choose the isolation level and access mode. If the BEGIN itself fails,
    // f never runs.
    if (!db.Ausfuehren(beginn))
        return false;
    // Rolling back leaves the connection able to take statements again. On success the result is
    // that of the COMMIT.
    if (!f()) {
        const QString fehler = db.Fehler();
        db.Ausfuehren("ROLLBACK");
        (void)fehler;
        return false;
    }
    return db.Ausfuehren("COMMIT");
}

// The territory record of an entry "gebiet/<Nr>" written or, without a
// line (or with one that is no territory line), removed.
bool GebietSchreiben(Pgverbindung& db, int plan, const QByteArray& schluessel, const QByteArray* zeile)
{
    bool ok = false;
    // Example: "gebiet/12" yields nr 12. Any other key, or one whose tail is not a number, is left
    // alone and reported as success, so callers can pass every entry.
    const int nr = schluessel.mid(kGebietSchluessel.size()).toInt(&ok);
    if (!schluessel.startsWith(kGebietSchluessel) || !ok)
        return true;
    // Without a line, or with one PlangebietLesen rejects, the record is deleted. Otherwise it is
    // inserted, or its name and colour are replaced.
    const std::optional<Plangebiet> g = zeile ? PlangebietLesen(*zeile) : std::nullopt;
    if (!g)
        return db.Ausfuehren("DELETE FROM mapora.gebiet WHERE plan = $1 AND nr = $2",
                             {Pgwert::Zahl(plan), Pgwert::Zahl(nr)});
    return db.Ausfuehren("INSERT INTO mapora.gebiet (plan, nr, name, farbe) VALUES ($1, $2, $3, $4)"
                         " ON CONFLICT (plan, nr) DO UPDATE SET name = EXCLUDED.name, farbe = EXCLUDED.farbe",
                         {Pgwert::Zahl(plan), Pgwert::Zahl(nr), g->Name, g->Farbe});
}

// The territory records of the plans stored before the table existed.
bool GebieteNachtragen(Pgverbindung& db)
{
    Pgergebnis r;
    // Only plans with no territory record at all are picked, so a plan that already has any record
    // is left as it is.
    if (!db.Ausfuehren("SELECT plan, schluessel, inhalt FROM mapora.planeintrag WHERE schluessel LIKE 'gebiet/%'"
                       " AND NOT EXISTS (SELECT 1 FROM mapora.gebiet g WHERE g.plan = planeintrag.plan)",
                       {}, &r))
        return false;
    for (int i = 0; i < r.Zeilen(); ++i) {
        const QByteArray zeile = r.Bytes(i, 2);
        if (!GebietSchreiben(db, static_cast<int>(r.Zahl(i, 0)), r.Roh(i, 1), &zeile))
            return false;
    }
    return true;
}

} // namespace

bool Planadresse::Ist(const QString& text)
{
    // The scheme is compared case-insensitively, and both spellings of the PostgreSQL scheme are
    // accepted.
    return text.startsWith(QLatin1String("postgresql://"), Qt::CaseInsensitive)
           || text.startsWith(QLatin1String("postgres://"), Qt::CaseInsensitive);
}

std::optional<Planadresse> Planadresse::Lesen(const QString& text, QString* fehler)
{
    const auto falsch = [&](const QString& warum) -> std::optional<Planadresse> {
        if (fehler)
            *fehler = warum;
        return std::nullopt;
    };
    if (!Ist(text))
        return falsch(QCoreApplication::translate(
                          "Planablage",
                          "\"%1\" ist keine Adresse einer Plan-Datenbank (postgresql://server/datenbank?plan=Name).")
                          .arg(text));
    // Tolerant: the title bar and the recent-file list show the address
    // decoded ("plan=Nord Ost"), and it has to open again as it is shown.
    QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid())
        return falsch(QCoreApplication::translate("Planablage", "Die Adresse \"%1\" ist ungültig.").arg(text));
    QUrlQuery abfrage(url);
    Planadresse a;
    // The plan name is taken out of the query, and the rest of the URL, fully encoded, becomes the
    // connection string, so the plan parameter never reaches the database connection.
    a.Plan = abfrage.queryItemValue(QStringLiteral("plan"), QUrl::FullyDecoded);
    abfrage.removeAllQueryItems(QStringLiteral("plan"));
    url.setQuery(abfrage);
    a.Verbindung = url.toString(QUrl::FullyEncoded);
    // A name of only spaces counts as missing.
    if (a.Plan.trimmed().isEmpty())
        return falsch(
            QCoreApplication::translate("Planablage", "Die Adresse \"%1\" nennt keinen Plan (…?plan=Name).").arg(text));
    return a;
}

QString Planadresse::Text() const
{
    // Builds the display form: the password is removed, the plan is added back percent-encoded,
    // and the result is pretty-decoded, which Lesen's tolerant mode reads back.
    QUrl url(Verbindung);
    url.setPassword(QString());
    QUrlQuery abfrage(url);
    abfrage.addQueryItem(QStringLiteral("plan"), QString::fromLatin1(QUrl::toPercentEncoding(Plan)));
    url.setQuery(abfrage);
    return url.toString(QUrl::RemovePassword | QUrl::PrettyDecoded);
}

int HalteSchluessel(int ebene, int nr)
{
    // Level 1 holds use the territory number itself, and higher levels are offset by level times
    // 100000. Example: level 2, number 17 gives 200017. Keys of different levels stay apart as
    // long as numbers stay below 100000.
    return ebene <= 1 ? nr : ebene * 100000 + nr;
}

int Planablage::SchemaVersion()
{
    return kVersion;
}

bool Planablage::Einrichten(const QString& verbindung, QString* fehler, int* version)
{
    std::unique_ptr<Pgverbindung> db = Pgverbindung::Verbinden(verbindung, QStringLiteral("Mapora"), fehler);
    if (!db)
        return false;
    int stand = 0;
    // The whole setup runs in one transaction, so a failing step leaves the database at the
    // version it had.
    const bool ok = InTransaktion(*db, [&] {
        // One program sets up at a time.
        if (!db->Ausfuehren("SELECT pg_advisory_xact_lock(4711, 1)")
            || !db->Skript("CREATE SCHEMA IF NOT EXISTS mapora;"
                           "CREATE TABLE IF NOT EXISTS mapora.schemaversion (version integer NOT NULL)"))
            return false;
        const std::optional<int> v = VersionLesen(*db, fehler);
        if (!v)
            return false;
        // The version table exists at this point, so VersionLesen does not report -1 here; an
        // empty table counts as version 0.
        stand = std::max(*v, 0);
        if (stand > kVersion) {
            if (fehler)
                *fehler = QCoreApplication::translate(
                              "Planablage",
                              "Die Datenbank wurde von einer neueren Programmversion eingerichtet (Version %1, "
                              "dieses Programm kennt %2).")
                              .arg(stand)
                              .arg(kVersion);
            return false;
        }
        // vorher keeps the version found, so the territory backfill runs only when step 2 was
        // applied in this run.
        const int vorher = stand;
        // Each step records its own version. Example: a database at version 1 runs kSchritte[1]
        // and records 2, and a fresh one runs both steps and records 1 and 2.
        for (; stand < kVersion; ++stand) {
            if (!db->Skript(kSchritte[stand])
                || !db->Ausfuehren("INSERT INTO mapora.schemaversion (version) VALUES ($1)", {Pgwert::Zahl(stand + 1)}))
                return false;
        }
        // Plans stored before version 2 get their territory records.
        return vorher >= 2 || GebieteNachtragen(*db);
    });
    if (!ok) {
        if (fehler && fehler->isEmpty())
            *fehler = db->Fehler();
        else if (fehler && !db->Fehler().isEmpty() && stand <= kVersion)
            *fehler = fehler->isEmpty() ? db->Fehler() : *fehler;
        return false;
    }
    // After a successful run, stand equals kVersion.
    if (version)
        *version = stand;
    return true;
}

Planablage::Planablage(std::unique_ptr<Pgverbindung> db, const QString& wer)
    : m_db(std::move(db))
    , m_wer(wer)
{
}

std::unique_ptr<Planablage> Planablage::Oeffnen(const QString& verbindung, const QString& wer, QString* fehler)
{
    QString grund;
    // The application name is the prefix plus the planner, which Plaene and Gehalten read back to
    // name the sessions that hold locks.
    std::unique_ptr<Pgverbindung> db = Pgverbindung::Verbinden(verbindung,
                                                               QString::fromLatin1(kAnwendungspraefix) + wer, &grund);
    if (!db) {
        if (fehler)
            *fehler = QCoreApplication::translate("Planablage", "Keine Verbindung zur Plan-Datenbank:\n%1").arg(grund);
        return nullptr;
    }
    // VersionLesen fills fehler itself when its query fails.
    const std::optional<int> v = VersionLesen(*db, fehler);
    if (!v)
        return nullptr;
    // Only an exact version match opens. Every other case ends with a message, and setting up or
    // upgrading is left to Einrichten.
    if (*v < 1) {
        if (fehler)
            *fehler = QCoreApplication::translate(
                "Planablage", "Die Datenbank ist nicht für Mapora eingerichtet. Ein Administrator richtet sie mit "
                              "\"mapora --datenbank-einrichten ADRESSE\" ein.");
        return nullptr;
    }
    if (*v > kVersion) {
        if (fehler)
            *fehler = QCoreApplication::translate(
                          "Planablage",
                          "Die Datenbank wurde von einer neueren Programmversion eingerichtet (Version %1). Bitte "
                          "aktualisieren Sie Mapora.")
                          .arg(*v);
        return nullptr;
    }
    if (*v < kVersion) {
        if (fehler)
            *fehler = QCoreApplication::translate(
                          "Planablage",
                          "Die Datenbank ist auf einem älteren Stand (Version %1). Ein Administrator bringt sie mit "
                          "\"mapora --datenbank-einrichten ADRESSE\" auf den neuen Stand.")
                          .arg(*v);
        return nullptr;
    }
    return std::unique_ptr<Planablage>(new Planablage(std::move(db), wer));
}

QString Planablage::Kanal(int plan)
{
    // Each plan id gets its own channel, used both for LISTEN and for pg_notify. An edit sends its
    // number as payload, and a change of holds sends the text 'halt'.
    return QStringLiteral("mapora_plan_%1").arg(plan);
}

std::optional<std::vector<Planinfo>> Planablage::Plaene(QString* fehler)
{
    Pgergebnis r;
    // The planners of a plan are the sessions holding its shared lock (plan, 0).
    if (!m_db->Ausfuehren(
            "SELECT p.name, p.stand, p.angelegt, p.angelegt_von,"
            " coalesce((SELECT string_agg(DISTINCT substr(a.application_name, 9), E'\\n')"
            "  FROM pg_locks l JOIN pg_stat_activity a ON a.pid = l.pid"
            "  WHERE l.locktype = 'advisory' AND l.database = (SELECT oid FROM pg_database WHERE datname = "
            "current_database())"
            "  AND l.classid = p.id::oid AND l.objid = 0 AND l.objsubid = 2 AND l.granted), '')"
            " FROM mapora.plan p ORDER BY p.name",
            {}, &r)) {
        if (fehler)
            *fehler = m_db->Fehler();
        return std::nullopt;
    }
    std::vector<Planinfo> liste;
    for (int i = 0; i < r.Zeilen(); ++i) {
        Planinfo p;
        p.Name = r.Text(i, 0);
        p.Stand = r.Zahl(i, 1);
        // Only the first 19 characters of the timestamp text are read, so fractional seconds and
        // the zone offset are dropped.
        p.Angelegt = QDateTime::fromString(r.Text(i, 2).left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        p.AngelegtVon = r.Text(i, 3);
        const QString bearbeiter = r.Text(i, 4);
        if (!bearbeiter.isEmpty())
            p.Bearbeiter = bearbeiter.split(QLatin1Char('\n'));
        liste.push_back(p);
    }
    return liste;
}

bool Planablage::Anlegen(const QString& name, const Planstand& stand, const QStringList& laender, int* plan,
                         qint64* planStand, QString* fehler)
{
    int id = 0;
    // The whole plan as one edit from an empty state; it becomes the content of the first history
    // record.
    Planaenderung alles = PlanUnterschied(Planstand{}, stand);
    const bool ok = InTransaktion(*m_db, [&] {
        Pgergebnis r;
        // ON CONFLICT DO NOTHING RETURNING yields no row when the name exists, which turns into
        // the message below and a rollback. The plan's counter starts at 1, the number of this
        // creation.
        if (!m_db->Ausfuehren("INSERT INTO mapora.plan (name, angelegt_von, laender, stand) VALUES ($1, $2, $3, 1)"
                              " ON CONFLICT (name) DO NOTHING RETURNING id",
                              {name, m_wer, LaenderText(laender)}, &r))
            return false;
        if (r.Zeilen() == 0) {
            if (fehler)
                *fehler = QCoreApplication::translate("Planablage", "In der Datenbank gibt es schon einen Plan \"%1\".")
                              .arg(name);
            return false;
        }
        id = static_cast<int>(r.Zahl(0, 0));
        // Every entry and every copied range carries number 1, the creation's number.
        for (const auto& [schluessel, inhalt] : stand.Eintraege) {
            if (!m_db->Ausfuehren(
                    "INSERT INTO mapora.planeintrag (plan, schluessel, inhalt, stand) VALUES ($1, $2, $3, 1)",
                    {Pgwert::Zahl(id), schluessel, Pgwert::Bytes(inhalt)})
                || !GebietSchreiben(*m_db, id, schluessel, &inhalt))
                return false;
        }
        // The ranges go in bulk through COPY, in the text form ZuordnungKopie builds.
        if (!m_db->Kopieren("COPY mapora.zuordnung (plan, land, von, bis, gebiet, stand) FROM STDIN",
                            ZuordnungKopie(id, stand, 1)))
            return false;
        // The first record is the whole plan, so that the history alone
        // replays to every state.
        return m_db->Ausfuehren("INSERT INTO mapora.aenderung (plan, stand, wer, art, name, gebiete, inhalt)"
                                " VALUES ($1, 1, $2, 'angelegt', $3, $4, $5)",
                                {Pgwert::Zahl(id), m_wer, QCoreApplication::translate("Planablage", "Plan angelegt"),
                                 ZahlenText(alles.Gebiete()), Pgwert::Bytes(alles.Kodieren())});
    });
    if (!ok) {
        // fehler may already hold the name-taken message, and then it is kept.
        if (fehler && fehler->isEmpty())
            *fehler = m_db->Fehler();
        return false;
    }
    if (plan)
        *plan = id;
    if (planStand)
        *planStand = 1;
    return true;
}

bool Planablage::Laden(const QString& name, Planstand& stand, QStringList& laender, int* plan, qint64* planStand,
                       QString* fehler)
{
    // stand is cleared first. On failure it may be left partly filled.
    stand = Planstand{};
    int id = 0;
    qint64 nr = 0;
    // gefunden tells a missing plan from a database error once the transaction has been rolled
    // back.
    bool gefunden = true;
    const bool ok = InTransaktion(
        *m_db,
        [&] {
            Pgergebnis r;
            if (!m_db->Ausfuehren("SELECT id, stand, laender FROM mapora.plan WHERE name = $1", {name}, &r))
                return false;
            if (r.Zeilen() == 0) {
                gefunden = false;
                return false;
            }
            id = static_cast<int>(r.Zahl(0, 0));
            nr = r.Zahl(0, 1);
            laender = r.Text(0, 2).split(QLatin1Char(','), Qt::SkipEmptyParts);
            if (!m_db->Ausfuehren("SELECT schluessel, inhalt FROM mapora.planeintrag WHERE plan = $1",
                                  {Pgwert::Zahl(id)}, &r))
                return false;
            for (int i = 0; i < r.Zeilen(); ++i)
                stand.Eintraege[r.Roh(i, 0)] = r.Bytes(i, 1);
            if (!m_db->Ausfuehren("SELECT land, von, bis, gebiet FROM mapora.zuordnung WHERE plan = $1",
                                  {Pgwert::Zahl(id)}, &r))
                return false;
            for (int i = 0; i < r.Zeilen(); ++i) {
                // A country's table is created full of zeros on its first range. Bounds are
                // clamped into the table, so a row 5 to 3 writes code 5 alone.
                std::vector<int32_t>& t = stand.Zuordnung[r.Roh(i, 0)];
                if (t.empty())
                    t.assign(kPlanPLZ, 0);
                const qint64 von = std::clamp<qint64>(r.Zahl(i, 1), 0, kPlanPLZ - 1);
                const qint64 bis = std::clamp<qint64>(r.Zahl(i, 2), von, kPlanPLZ - 1);
                std::fill(t.begin() + von, t.begin() + bis + 1, static_cast<int32_t>(r.Zahl(i, 3)));
            }
            return true;
        },
        "BEGIN ISOLATION LEVEL REPEATABLE READ READ ONLY");
    if (!ok) {
        if (fehler)
            *fehler = gefunden
                          ? m_db->Fehler()
                          : QCoreApplication::translate("Planablage", "In der Datenbank gibt es keinen Plan \"%1\".")
                                .arg(name);
        return false;
    }
    if (plan)
        *plan = id;
    if (planStand)
        *planStand = nr;
    return true;
}

std::optional<qint64> Planablage::Uebertragen(int plan, const Planaenderung& aenderung, const QString& art,
                                              const QString& name, QString* fehler)
{
    qint64 nr = 0;
    // m_konflikt is cleared first and set only by a failed comparison, so after a failure it tells
    // a stale entry from other errors.
    m_konflikt.clear();
    const bool ok = InTransaktion(*m_db, [&] {
        Pgergebnis r;
        // The row lock orders the edits of all planners on the plan.
        if (!m_db->Ausfuehren("UPDATE mapora.plan SET stand = stand + 1 WHERE id = $1 RETURNING stand",
                              {Pgwert::Zahl(plan)}, &r))
            return false;
        if (r.Zeilen() == 0) {
            if (fehler)
                *fehler = QCoreApplication::translate("Planablage", "Der Plan ist nicht mehr in der Datenbank.");
            return false;
        }
        nr = r.Zahl(0, 0);
        const Pgwert p = Pgwert::Zahl(plan);
        const Pgwert n = Pgwert::Zahl(nr);
        // Every entry must still hold what the edit found: an edit made on
        // an older state would silently undo another planner's edit.
        for (const Planaenderung::Eintrag& e : aenderung.Eintraege) {
            // Only an md5 of the stored bytes comes back, and it is compared with the hex md5 of
            // the edit's old value. An edit without an old value requires the entry to be absent.
            if (!m_db->Ausfuehren("SELECT md5(inhalt) FROM mapora.planeintrag WHERE plan = $1 AND schluessel = $2",
                                  {p, e.Schluessel}, &r))
                return false;
            const bool gleich = e.Alt ? r.Zeilen() == 1
                                            && r.Roh(0, 0)
                                                   == QCryptographicHash::hash(*e.Alt, QCryptographicHash::Md5).toHex()
                                      : r.Zeilen() == 0;
            if (!gleich) {
                m_konflikt = e.Schluessel;
                return false;
            }
        }
        // Writes start only after every entry passed the check. Each written entry takes the
        // edit's number, and GebietSchreiben keeps the territory table in step, removing the
        // record when the entry is deleted.
        for (const Planaenderung::Eintrag& e : aenderung.Eintraege) {
            const bool gut =
                e.Neu ? m_db->Ausfuehren(
                    "INSERT INTO mapora.planeintrag (plan, schluessel, inhalt, stand) VALUES ($1, $2, $3, $4)"
                    " ON CONFLICT (plan, schluessel) DO UPDATE SET inhalt = EXCLUDED.inhalt,"
                    " stand = EXCLUDED.stand",
                    {p, e.Schluessel, Pgwert::Bytes(*e.Neu), n})
                      : m_db->Ausfuehren("DELETE FROM mapora.planeintrag WHERE plan = $1 AND schluessel = $2",
                                         {p, e.Schluessel});
            if (!gut || !GebietSchreiben(*m_db, plan, e.Schluessel, e.Neu ? &*e.Neu : nullptr))
                return false;
        }
        // A run cuts the ranges it overlaps and takes their place.
        for (const Planaenderung::Lauf& l : aenderung.Laeufe) {
            // Example: a range 100 to 500 of territory 3 and a run 200 to 300 to territory 5 leave
            // 100 to 199 and 301 to 500 with territory 3 and their old number, plus 200 to 300
            // with territory 5 and the new number. A run to 0 only cuts.
            if (!m_db->Ausfuehren(
                    "WITH alt AS (DELETE FROM mapora.zuordnung WHERE plan = $1 AND land = $2"
                    " AND von <= $4::integer AND bis >= $3::integer RETURNING von, bis, gebiet, stand)"
                    " INSERT INTO mapora.zuordnung (plan, land, von, bis, gebiet, stand)"
                    " SELECT $1, $2, von, $3::integer - 1, gebiet, stand FROM alt WHERE von < $3::integer"
                    " UNION ALL SELECT $1, $2, $4::integer + 1, bis, gebiet, stand FROM alt WHERE bis > $4::integer"
                    " UNION ALL SELECT $1, $2, $3::integer, $4::integer, $5::integer, $6 WHERE $5::integer <> 0",
                    {p, l.Land, Pgwert::Zahl(l.Von), Pgwert::Zahl(l.Bis), Pgwert::Zahl(l.Neu), n}))
                return false;
        }
        // The notification carries the edit's number. PostgreSQL delivers notifications only on
        // commit, so listeners never hear of a rolled-back edit.
        return m_db->Ausfuehren(
                   "INSERT INTO mapora.aenderung (plan, stand, wer, art, name, gebiete, inhalt)"
                   " VALUES ($1, $2, $3, $4, $5, $6, $7)",
                   {p, n, m_wer, art, name, ZahlenText(aenderung.Gebiete()), Pgwert::Bytes(aenderung.Kodieren())})
               && m_db->Ausfuehren("SELECT pg_notify($1, $2)", {Kanal(plan), QByteArray::number(nr)});
    });
    if (!ok) {
        if (fehler && fehler->isEmpty())
            *fehler = m_db->Fehler();
        return std::nullopt;
    }
    return nr;
}

std::optional<std::vector<Gespeicherteaenderung>> Planablage::Abholen(int plan, qint64 seit, QString* fehler,
                                                                      bool mitInhalt)
{
    Pgergebnis r;
    // Times are formatted in UTC with milliseconds and marked UTC after parsing. Without content
    // the last column is NULL, and Aenderung keeps its default.
    const char* sql = mitInhalt ? "SELECT stand, wer, to_char(wann AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS.MS'),"
                                  " art, name, gebiete, inhalt FROM mapora.aenderung"
                                  " WHERE plan = $1 AND stand > $2 ORDER BY stand"
                                : "SELECT stand, wer, to_char(wann AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS.MS'),"
                                  " art, name, gebiete, NULL FROM mapora.aenderung"
                                  " WHERE plan = $1 AND stand > $2 ORDER BY stand";
    if (!m_db->Ausfuehren(sql, {Pgwert::Zahl(plan), Pgwert::Zahl(seit)}, &r)) {
        if (fehler)
            *fehler = m_db->Fehler();
        return std::nullopt;
    }
    std::vector<Gespeicherteaenderung> liste;
    liste.reserve(static_cast<size_t>(r.Zeilen()));
    for (int i = 0; i < r.Zeilen(); ++i) {
        Gespeicherteaenderung a;
        a.Stand = r.Zahl(i, 0);
        a.Wer = r.Text(i, 1);
        a.Wann = QDateTime::fromString(r.Text(i, 2), Qt::ISODateWithMs);
        a.Wann.setTimeSpec(Qt::UTC);
        a.Art = r.Text(i, 3);
        a.Name = r.Text(i, 4);
        a.Gebiete = Zahlenliste(r.Roh(i, 5));
        if (mitInhalt) {
            // A record that does not decode fails the whole fetch, naming its number.
            std::optional<Planaenderung> inhalt = Planaenderung::Dekodieren(r.Bytes(i, 6));
            if (!inhalt) {
                if (fehler)
                    *fehler = QCoreApplication::translate("Planablage", "Die Änderung %1 des Plans ist beschädigt.")
                                  .arg(a.Stand);
                return std::nullopt;
            }
            a.Aenderung = std::move(*inhalt);
        }
        liste.push_back(std::move(a));
    }
    return liste;
}

std::optional<Planstand> Planablage::StandNach(int plan, qint64 bis, QString* fehler)
{
    // Replays the history from the start: the first record is the whole plan.
    const std::optional<std::vector<Gespeicherteaenderung>> liste = Abholen(plan, 0, fehler);
    if (!liste)
        return std::nullopt;
    Planstand stand;
    for (const Gespeicherteaenderung& a : *liste) {
        if (a.Stand > bis)
            break;
        PlanAnwenden(stand, a.Aenderung);
    }
    return stand;
}

bool Planablage::Teilnehmen(int plan, QString* fehler)
{
    // LISTEN takes no bind parameters, so the channel name goes into the statement text through
    // PgBezeichner.
    const QByteArray listen = "LISTEN " + PgBezeichner(Kanal(plan).toUtf8());
    // The shared lock on (plan, 0) is session-level and kept until disconnect, and it is what
    // Plaene counts as a planner. Being shared, any number of sessions can hold it at once.
    if (!m_db->Skript(listen)
        || !m_db->Ausfuehren("SELECT pg_advisory_lock_shared($1::integer, 0)", {Pgwert::Zahl(plan)})) {
        if (fehler)
            *fehler = m_db->Fehler();
        return false;
    }
    return true;
}

bool Planablage::Halten(int plan, const std::vector<int>& schluessel, std::vector<int>* besetzt)
{
    // Keys already held here are skipped, so the same session lock is not taken twice.
    std::vector<int>& eigene = m_halte[plan];
    std::vector<int> neu;
    bool alle = true;
    for (const int s : schluessel) {
        if (std::find(eigene.begin(), eigene.end(), s) != eigene.end())
            continue;
        Pgergebnis r;
        // A failed query counts as busy, the same as a lock held elsewhere.
        if (!m_db->Ausfuehren("SELECT pg_try_advisory_lock($1::integer, $2::integer)",
                              {Pgwert::Zahl(plan), Pgwert::Zahl(s)}, &r)
            || r.Roh(0, 0) != "t") {
            alle = false;
            if (besetzt)
                besetzt->push_back(s);
            continue;
        }
        neu.push_back(s);
    }
    // All or nothing: if any key is busy, the keys taken in this call are released again, and
    // besetzt lists the busy ones. Keys held from before stay held.
    if (!alle) {
        for (const int s : neu)
            m_db->Ausfuehren("SELECT pg_advisory_unlock($1::integer, $2::integer)",
                             {Pgwert::Zahl(plan), Pgwert::Zahl(s)});
        return false;
    }
    eigene.insert(eigene.end(), neu.begin(), neu.end());
    // Others are told through the channel only when something new was taken.
    if (!neu.empty())
        m_db->Ausfuehren("SELECT pg_notify($1, 'halt')", {Kanal(plan)});
    return true;
}

void Planablage::Freigeben(int plan, const std::vector<int>& schluessel)
{
    // Keys not held here are ignored. Each released key is unlocked once, matching the single lock
    // Halten takes.
    std::vector<int>& eigene = m_halte[plan];
    bool frei = false;
    for (const int s : schluessel) {
        const auto it = std::find(eigene.begin(), eigene.end(), s);
        if (it == eigene.end())
            continue;
        eigene.erase(it);
        m_db->Ausfuehren("SELECT pg_advisory_unlock($1::integer, $2::integer)", {Pgwert::Zahl(plan), Pgwert::Zahl(s)});
        frei = true;
    }
    if (frei)
        m_db->Ausfuehren("SELECT pg_notify($1, 'halt')", {Kanal(plan)});
}

std::map<int, QString> Planablage::Gehalten(int plan)
{
    std::map<int, QString> halte;
    Pgergebnis r;
    // Lists exclusive advisory locks on this plan whose second key is not 0, leaving out the
    // planners' shared (plan, 0) locks. This session's own holds are included, as no session is
    // filtered out. A failed query returns an empty map.
    if (!m_db->Ausfuehren("SELECT l.objid::bigint, substr(a.application_name, 9) FROM pg_locks l"
                          " JOIN pg_stat_activity a ON a.pid = l.pid"
                          " WHERE l.locktype = 'advisory' AND l.granted AND l.objsubid = 2 AND l.objid <> 0"
                          " AND l.mode = 'ExclusiveLock'"
                          " AND l.database = (SELECT oid FROM pg_database WHERE datname = current_database())"
                          " AND l.classid = $1::integer::oid",
                          {Pgwert::Zahl(plan)}, &r))
        return halte;
    for (int i = 0; i < r.Zeilen(); ++i)
        halte[static_cast<int>(r.Zahl(i, 0))] = r.Text(i, 1);
    return halte;
}

std::vector<int> Planablage::EigeneHalte(int plan) const
{
    // Answered from the local bookkeeping, without asking the database.
    const auto it = m_halte.find(plan);
    return it == m_halte.end() ? std::vector<int>{} : it->second;
}
