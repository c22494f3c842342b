/*
 * Keeps recovery copies of open documents in one folder and finds the copies left behind by
 * programs that did not end normally. SitzungBeginnen writes this process's marker. KopieSchreiben
 * and KopieEntfernen queue their file work on the one-thread pool m_schreiber, so a removal never
 * overtakes an earlier write. SitzungBeenden drains that queue before it deletes the process's
 * files and then the marker. A document gets a number on its first copy, kept in m_dokumente with
 * its text-part cache, and Basis turns the number into "<prozess>-<n>". Verwaiste scans the folder
 * for Wiederherstellen and Verwerfen, and the worker reports failures through m_fehler under
 * m_mutex.
 */
#include "application/Wiederherstellung.h"

#include "application/Dokumentsperre.h"
#include "application/Prozesse.h"
#include "core/Binaerdaten.h"
#include "core/Dateipruefung.h"
#include "core/Meldungen.h"
#include "application/clsApp.h"
#include "document/clsDokument.h"
#include "store/Planablage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>

namespace {

// Each suffix is appended to a base "<prozess>-<n>"; Verwaiste gets the base back with
// completeBaseName, which strips only the last suffix.
const QString kKopie = QStringLiteral(".vkr");
const QString kBeschreibung = QStringLiteral(".info");
const QString kSitzung = QStringLiteral(".sitzung");

QString Sitzungsdatei(const QString& ordner, qint64 prozess)
{
    // Example: ordner "/r" and prozess 4711 give "/r/4711.sitzung".
    return ordner + u'/' + QString::number(prozess) + kSitzung;
}

// The process in a copy's file name "<prozess>-<n>"; 0 when the name is not one.
qint64 ProzessImNamen(const QString& basis)
{
    const qsizetype strich = basis.indexOf(u'-');
    bool ok = false;
    // strich > 0 rejects a name that starts with '-'. "4711-3" gives 4711, while "abc-3" fails
    // toLongLong and yields 0.
    const qint64 prozess = strich > 0 ? basis.left(strich).toLongLong(&ok) : 0;
    return ok ? prozess : 0;
}

// Whether the program that wrote copies as process `prozess` still works on them.
bool SitzungLaeuft(const QString& ordner, qint64 prozess)
{
    // The own process counts as running without reading its marker, so this program's copies are
    // never offered or set aside.
    if (prozess == EigenerProzess())
        return true;
    Sperrinhaber sitzung;
    // A marker that cannot be read, that names another process or that fails SperreGilt means the
    // session is over.
    return SperreLesen(Sitzungsdatei(ordner, prozess), sitzung) && sitzung.Prozess == prozess && SperreGilt(sitzung);
}

// Moves a file into the folder "Beiseite", under a free name.
QString BeiseiteLegen(const QString& ordner, const QString& datei)
{
    // A missing file yields an empty result, so Verwaiste lists only files that were really moved.
    if (!QFileInfo::exists(datei))
        return QString();
    const QString beiseite = ordner + QStringLiteral("/Beiseite");
    QDir().mkpath(beiseite);
    const QFileInfo info(datei);
    QString ziel = beiseite + u'/' + info.fileName();
    // If "4711-3.vkr" is taken, the loop tries "4711-3_2.vkr", then "4711-3_3.vkr", and so on.
    for (int n = 2; QFileInfo::exists(ziel); ++n)
        ziel = beiseite + u'/' + info.completeBaseName() + u'_' + QString::number(n) + u'.' + info.suffix();
    // On a failed rename the file stays where it was and the result is empty.
    return QFile::rename(datei, ziel) ? ziel : QString();
}

} // namespace

Wiederherstellung::Wiederherstellung(const QString& ordner)
    : m_ordner(QDir::cleanPath(ordner))
{
    // With one thread, jobs run in the order they were started. A KopieEntfernen queued after a
    // KopieSchreiben therefore deletes the finished copy instead of racing it.
    m_schreiber.setMaxThreadCount(1);
}

Wiederherstellung::~Wiederherstellung()
{
    // The queued jobs capture this for FehlerSetzen, so they must finish before the members are
    // destroyed.
    Warten();
}

QString Wiederherstellung::StandardOrdner()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Wiederherstellung");
}

bool Wiederherstellung::SitzungBeginnen()
{
    if (!QDir().mkpath(m_ordner))
        return false;
    // Markers of programs that ended without cleaning up, once none of their copies is left.
    const QDir ordner(m_ordner);
    for (const QString& marker : ordner.entryList({u'*' + kSitzung}, QDir::Files)) {
        bool ok = false;
        // "4711.sitzung" gives "4711"; a file whose base is not a number is left alone.
        const qint64 prozess = QFileInfo(marker).completeBaseName().toLongLong(&ok);
        // A marker stays while any "<prozess>-*" file of its process remains in the folder.
        if (ok && !SitzungLaeuft(m_ordner, prozess)
            && ordner.entryList({QString::number(prozess) + QStringLiteral("-*")}, QDir::Files).isEmpty())
            QFile::remove(ordner.filePath(marker));
    }
    // Without an error pointer the reason is dropped; only success or failure is returned.
    return DateiSicherErsetzen(Sitzungsdatei(m_ordner, EigenerProzess()), Sperrtext(EigenerInhaber()), nullptr);
}

void Wiederherstellung::SitzungBeenden()
{
    // Waiting first keeps a queued write from recreating a copy after the deletion below.
    Warten();
    // Forgets the document numbers; m_naechste is not reset, so later copies get fresh numbers.
    m_dokumente.clear();
    const QString eigene = QString::number(EigenerProzess()) + u'-';
    const QStringList dateien = QDir(m_ordner).entryList({eigene + u'*'}, QDir::Files);
    for (const QString& datei : dateien)
        QFile::remove(m_ordner + u'/' + datei);
    // The marker goes last, so a stop in between leaves at most a marker without copies, which
    // SitzungBeginnen can later remove.
    QFile::remove(Sitzungsdatei(m_ordner, EigenerProzess()));
}

QString Wiederherstellung::Basis(int nummer) const
{
    // Example: ordner "/r", process 4711 and nummer 3 give "/r/4711-3".
    return m_ordner + u'/' + QString::number(EigenerProzess()) + u'-' + QString::number(nummer);
}

void Wiederherstellung::KopieSchreiben(const clsDokument& dok)
{
    // operator[] inserts an entry with Nummer 0 on the first call. Since m_naechste starts at 1, 0
    // means "no number yet": the first document gets 1, the next 2, and numbers are not reused.
    Eintrag& eintrag = m_dokumente[&dok];
    if (eintrag.Nummer == 0)
        eintrag.Nummer = m_naechste++;
    // The text is built here, before the job is queued, so the worker never touches the document;
    // the lambda holds its own byte arrays.
    const QByteArray text = DokumentTextInTeilen(dok, &eintrag.Speicher).Ganz();

    Schluesseldatei beschreibung;
    // A document never saved carries its name as file name: it has no file.
    const bool ohneDatei = dok.Filename().isEmpty() || dok.Filename() == dok.Name();
    // An empty Datei is what Wiederherstellen reads as "no file".
    beschreibung.Setzen(QStringLiteral("Datei"), ohneDatei ? QString() : dok.Filename());
    beschreibung.Setzen(QStringLiteral("Name"), dok.Name());
    // Verwaiste parses this with the same format and sorts by it.
    beschreibung.Setzen(QStringLiteral("Zeit"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    beschreibung.Setzen(QStringLiteral("Prozess"), QString::number(EigenerProzess()));
    beschreibung.Setzen(QStringLiteral("Rechner"), Rechnername());
    const QByteArray info = beschreibung.Text();

    const QString basis = Basis(eintrag.Nummer);
    // The job captures only values, plus this for FehlerSetzen.
    const QString ordner = m_ordner;
    m_schreiber.start([this, text, info, basis, ordner] {
        QString fehler;
        // The text first: a description always belongs to a whole copy.
        const bool ok = QDir().mkpath(ordner) && DateiSicherErsetzen(basis + kKopie, text, &fehler)
                        && DateiSicherErsetzen(basis + kBeschreibung, info, &fehler);
        // Success clears an earlier error, so Fehler reflects only the latest write. An empty
        // reason is taken as a failed mkpath, which gives none.
        FehlerSetzen(ok ? QString()
                        : (fehler.isEmpty() ? QCoreApplication::translate("Wiederherstellung",
                                                                          "Der Ordner %1 kann nicht angelegt werden.")
                                                  .arg(ordner)
                                            : fehler));
    });
}

void Wiederherstellung::KopieEntfernen(const clsDokument& dok)
{
    // A document that was never copied has no entry and nothing to remove.
    const auto it = m_dokumente.find(&dok);
    if (it == m_dokumente.end())
        return;
    const QString basis = Basis(it->second.Nummer);
    // Erasing before queueing means a later KopieSchreiben gives the document a new number.
    m_dokumente.erase(it);
    m_schreiber.start([basis] {
        // This is the reverse of the write order, so a description never remains without its text.
        QFile::remove(basis + kBeschreibung);
        QFile::remove(basis + kKopie);
    });
}

void Wiederherstellung::Warten()
{
    m_schreiber.waitForDone();
}

QString Wiederherstellung::Fehler() const
{
    // The lock is needed because the worker thread writes m_fehler through FehlerSetzen.
    std::lock_guard<std::mutex> sperre(m_mutex);
    return m_fehler;
}

void Wiederherstellung::FehlerSetzen(const QString& fehler)
{
    std::lock_guard<std::mutex> sperre(m_mutex);
    m_fehler = fehler;
}

std::vector<Wiederherstellungskopie> Wiederherstellung::Verwaiste(Meldungen& meldungen) const
{
    std::vector<Wiederherstellungskopie> kopien;
    QStringList beiseite;
    const QDir ordner(m_ordner);
    QStringList basen;
    // Both suffixes are listed so that a lone ".info" is also found; "4711-3.vkr" and
    // "4711-3.info" give the one base "4711-3".
    for (const QString& datei : ordner.entryList({u'*' + kKopie, u'*' + kBeschreibung}, QDir::Files)) {
        const QString basis = QFileInfo(datei).completeBaseName();
        if (!basen.contains(basis))
            basen << basis;
    }
    for (const QString& basis : basen) {
        const qint64 prozess = ProzessImNamen(basis);
        // A base without a process number (0) is never treated as running, so it is judged like
        // any leftover.
        if (prozess != 0 && SitzungLaeuft(m_ordner, prozess))
            continue;
        Wiederherstellungskopie k;
        k.Kopie = ordner.filePath(basis + kKopie);
        k.Beschreibung = ordner.filePath(basis + kBeschreibung);
        k.Prozess = prozess;
        bool vollstaendig = false;
        GeskriptetMeldungen still; // the reason is not shown: the copy is set aside as a whole
        const bool textLesbar = QFileInfo::exists(k.Kopie) && DokumentdateiPruefen(k.Kopie, still, false, &vollstaendig)
                                && vollstaendig;
        if (textLesbar) {
            // The text alone restores the document; the description only
            // says where it belongs.
            bool beschrieben = false;
            const Schluesseldatei info = Schluesseldatei::Lesen(k.Beschreibung, &beschrieben);
            k.Zeit = QDateTime::fromString(info.Wert(QStringLiteral("Zeit")), Qt::ISODateWithMs);
            // A description without a valid time is treated as absent.
            beschrieben = beschrieben && k.Zeit.isValid();
            if (beschrieben) {
                k.Datei = info.Wert(QStringLiteral("Datei"));
                k.Name = info.Wert(QStringLiteral("Name"));
            } else {
                k.OhneBeschreibung = true;
                // The copy's modification time takes the place of the missing time for sorting.
                k.Zeit = QFileInfo(k.Kopie).lastModified().toUTC();
            }
            kopien.push_back(k);
            continue;
        }
        // Both files are tried; BeiseiteLegen skips the one that does not exist.
        for (const QString& datei : {k.Kopie, k.Beschreibung}) {
            const QString ziel = BeiseiteLegen(m_ordner, datei);
            if (!ziel.isEmpty())
                beiseite << QDir::toNativeSeparators(ziel);
        }
    }
    // One message lists every file that was moved.
    if (!beiseite.isEmpty())
        meldungen.Dateifehler(QCoreApplication::translate(
                                  "Wiederherstellung",
                                  "Eine Wiederherstellungskopie kann nicht gelesen werden. Sie wurde beiseitegelegt:")
                              + QStringLiteral("\n\n") + beiseite.join(u'\n'));
    // std::sort is not stable, so copies with equal times come in no fixed order.
    std::sort(kopien.begin(), kopien.end(),
              [](const Wiederherstellungskopie& a, const Wiederherstellungskopie& b) { return a.Zeit < b.Zeit; });
    return kopien;
}

bool Wiederherstellung::Verwerfen(const Wiederherstellungskopie& kopie)
{
    // A missing file counts as removed. Both removals are always attempted, and the result is
    // false if either fails.
    const bool text = !QFileInfo::exists(kopie.Kopie) || QFile::remove(kopie.Kopie);
    const bool info = !QFileInfo::exists(kopie.Beschreibung) || QFile::remove(kopie.Beschreibung);
    return text && info;
}

clsDokument* Wiederherstellung::Wiederherstellen(clsApp& app, const Wiederherstellungskopie& kopie,
                                                 Meldungen& meldungen)
{
    clsDokument* dok = DokumentOeffnen(app, kopie.Kopie, meldungen, Teilweise::Ablehnen);
    // A failed open returns null and leaves the copy's files in place.
    if (!dok)
        return nullptr;
    // The copy of a plan of the shared store holds edits the store has not
    // had: it comes back as a document of its own, named after the plan,
    // without a file (saving asks for one, or it goes to the store again
    // with "In Datenbank speichern unter...").
    const bool adresse = IstAdresse(kopie.Datei);
    // A Datei that IstAdresse accepts but Planadresse::Lesen rejects leaves plan empty, so the
    // name falls back to kopie.Name or the opened document's name.
    const std::optional<Planadresse> plan = adresse ? Planadresse::Lesen(kopie.Datei, nullptr) : std::nullopt;
    // The name the document had, unless another open document carries it.
    QString name = kopie.Name;
    // Order of choice: the plan's name, then the stored Name, then the base name of a real file
    // ("/x/Plan.abc" gives "Plan"), else the name DokumentOeffnen gave.
    if (plan)
        name = plan->Plan;
    else if (name.isEmpty() && !kopie.Datei.isEmpty() && !adresse)
        name = QFileInfo(kopie.Datei).completeBaseName();
    // Item compares names without regard to case; the opened document itself does not count as a
    // clash.
    const clsDokument* gleichnamig = name.isEmpty() ? nullptr : app.Dokumente().Item(name);
    if (name.isEmpty() || (gleichnamig && gleichnamig != dok))
        name = dok->Name();
    dok->NameSetzen(name);
    // A document without a file carries its name as file name, so that saving asks for one.
    dok->FilenameSetzen(kopie.Datei.isEmpty() || adresse ? name : kopie.Datei);
    // Marking it changed makes the restored edits count as unsaved.
    dok->SetGeaendert(true);
    if (adresse)
        meldungen.Zeigen(QCoreApplication::translate("Wiederherstellung",
                                                     "Die wiederhergestellten Änderungen gehören zum Plan „%1“ der "
                                                     "Plan-Datenbank und waren dort noch nicht gespeichert. Sie "
                                                     "werden als eigenes Dokument geöffnet: Speichern Sie es als "
                                                     "Datei oder mit „Datei › In Datenbank speichern unter...“ als "
                                                     "neuen Plan.")
                             .arg(plan ? plan->Plan : kopie.Datei),
                         QCoreApplication::translate("Wiederherstellung", "Wiederherstellung"), MeldungKnoepfe::Ok,
                         MeldungSymbol::Information);
    return dok;
}
