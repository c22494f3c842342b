// Files from outside that are no plain files: a pipe (which holds a reader
// that opens it until someone writes), links to the endless devices
// /dev/zero and /dev/urandom, a folder and a huge sparse file, at every
// place the program opens a file it was pointed to. Each place ends within
// seconds with a message or quietly, as it does for a missing file, and no
// place reads gigabytes.

#include "import/Importumgebung.h"
#include "document/Modellzugang.h"

#include "application/Dokumentsperre.h"
#include "files/Cachedatei.h"
#include "files/Dokumentdatei.h"
#include "flags/clsFahnen.h"
#include "map/clsLayern.h"
#include "support/Dateihilfen.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <functional>
#include <mutex>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

enum class Sonderart {
    Pipe,
    Nullgeraet,
    Zufallsgeraet,
    Ordner,
    Duenn,
};

const char* Name(Sonderart art)
{
    switch (art) {
    case Sonderart::Pipe:
        return "Pipe";
    case Sonderart::Nullgeraet:
        return "Verweis auf /dev/zero";
    case Sonderart::Zufallsgeraet:
        return "Verweis auf /dev/urandom";
    case Sonderart::Ordner:
        return "Ordner";
    case Sonderart::Duenn:
        return "2 GB mit Loch";
    }
    return "";
}

// A special file at a path. A pipe gets a watchman: should a reader hang in
// it after all, the watchman opens the other end after a while and closes
// it, so that the reader sees the end and the test fails instead of hanging.
class Sonderdatei
{
public:
    Sonderdatei(const QString& pfad, Sonderart art)
        : m_pfad(QFile::encodeName(pfad))
    {
        switch (art) {
        case Sonderart::Pipe:
            EXPECT_EQ(::mkfifo(m_pfad.constData(), 0600), 0);
            m_waechter = std::thread([this] { Wachen(); });
            break;
        case Sonderart::Nullgeraet:
            EXPECT_EQ(::symlink("/dev/zero", m_pfad.constData()), 0);
            break;
        case Sonderart::Zufallsgeraet:
            EXPECT_EQ(::symlink("/dev/urandom", m_pfad.constData()), 0);
            break;
        case Sonderart::Ordner:
            EXPECT_EQ(::mkdir(m_pfad.constData(), 0700), 0);
            break;
        case Sonderart::Duenn: {
            const int fd = ::open(m_pfad.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            EXPECT_GE(fd, 0);
            EXPECT_EQ(::ftruncate(fd, qint64(2) * 1024 * 1024 * 1024), 0);
            ::close(fd);
            break;
        }
        }
    }
    ~Sonderdatei()
    {
        if (m_waechter.joinable()) {
            {
                std::lock_guard<std::mutex> sperre(m_mutex);
                m_fertig = true;
            }
            m_bescheid.notify_all();
            m_waechter.join();
        }
    }
    Sonderdatei(const Sonderdatei&) = delete;
    Sonderdatei& operator=(const Sonderdatei&) = delete;

    bool Eingegriffen() const { return m_eingegriffen; }

private:
    void Wachen()
    {
        std::unique_lock<std::mutex> sperre(m_mutex);
        if (m_bescheid.wait_for(sperre, std::chrono::seconds(15), [this] { return m_fertig; }))
            return;
        // Opening the writing end without waiting succeeds only while a
        // reader waits in the pipe.
        while (!m_fertig) {
            const int fd = ::open(m_pfad.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                m_eingegriffen = true;
                ::close(fd);
            }
            m_bescheid.wait_for(sperre, std::chrono::milliseconds(100));
        }
    }

    QByteArray m_pfad;
    std::thread m_waechter;
    std::mutex m_mutex;
    std::condition_variable m_bescheid;
    bool m_fertig = false;
    std::atomic<bool> m_eingegriffen{false};
};

long HoechsterSpeicherMB()
{
    rusage r{};
    ::getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss / 1024;
}

struct Ort
{
    const char* name;
    const char* datei; // the special file's name in the test folder
    // Opens the file at that place; true when it ended as wanted (the
    // file left out or refused).
    std::function<bool(Importumgebung&, const QString&)> oeffnen;
    bool meldung; // a message is expected (else the place stays quiet)
};

void VerknuepfungSetzen(Importumgebung& u, Importart art, const QString& datei)
{
    Importauftrag a;
    a.Dateiname = datei;
    a.Trennzeichen = QStringLiteral(";");
    a.Spalten[0] = 1;
    a.Spalten[1] = 2;
    switch (art) {
    case Importart::Daten:
        DatenverknuepfungSetzen(*u.Dok, a);
        break;
    case Importart::Fahnen:
        FahnenverknuepfungSetzen(*u.Dok, a);
        break;
    case Importart::Gebiete:
        GebieteverknuepfungSetzen(*u.Dok, a);
        break;
    }
}

bool VerknuepfungLesenMisslingt(Importumgebung& u, Importart art, const QString& datei)
{
    VerknuepfungSetzen(u, art, datei);
    return !VerknuepfungLesen(*u.Dok, art, u.Meldung);
}

} // namespace

TEST(Sonderdateien, JedeStelleEndetSchnellOhneDieDateiAuszulesen)
{
    const Ort orte[] = {
        {"Dokument", "plan.vkr",
         [](Importumgebung& u, const QString& d) { return DokumentOeffnen(*u.App, d, u.Meldung) == nullptr; }, true},
        {"Cachedatei", "plan.vkx",
         [](Importumgebung& u, const QString& d) {
             // The document beside it is an ordinary one.
             const QString dokument = QFileInfo(d).path() + QStringLiteral("/plan.vkr");
             DateiSchreiben(dokument, "<Dokument></Dokument>");
             return !CacheLesen(*u.Dok, dokument);
         },
         false},
        {"Layerdatei", "grenzen.vkl",
         [](Importumgebung& u, const QString& d) {
             clsLayern layer;
             return !layer.Add(d, u.Meldung) && layer.Count() == 1;
         },
         true},
        {"Werte als Text", "werte.csv",
         [](Importumgebung& u, const QString& d) { return VerknuepfungLesenMisslingt(u, Importart::Daten, d); }, true},
        {"Werte als Arbeitsmappe", "werte.xlsx",
         [](Importumgebung& u, const QString& d) { return VerknuepfungLesenMisslingt(u, Importart::Daten, d); }, true},
        {"Fahnen", "fahnen.csv",
         [](Importumgebung& u, const QString& d) { return VerknuepfungLesenMisslingt(u, Importart::Fahnen, d); }, true},
        {"Gebiete", "gebiete.xls",
         [](Importumgebung& u, const QString& d) { return VerknuepfungLesenMisslingt(u, Importart::Gebiete, d); },
         true},
        {"Steuerdatei", "fahnen.ini",
         [](Importumgebung& u, const QString& d) {
             Modellzugang(*u.Dok).Fahnen().SetSteuerdatei(d);
             return u.Dok->Fahnen().BeTextfelder().isEmpty();
         },
         false},
        {"Sperrdatei", ".plan.vkr.sperre",
         [](Importumgebung&, const QString& d) {
             // A lock that is no plain file cannot be read: it is taken over.
             const QString dokument = QFileInfo(d).path() + QStringLiteral("/plan.vkr");
             Dokumentsperre sperre;
             const Sperrergebnis e = sperre.Sperren(dokument);
             return e == Sperrergebnis::Uebernommen || e == Sperrergebnis::OhneSperre;
         },
         false},
    };
    const Sonderart arten[] = {Sonderart::Pipe, Sonderart::Nullgeraet, Sonderart::Zufallsgeraet, Sonderart::Ordner,
                               Sonderart::Duenn};
    for (const Ort& ort : orte) {
        for (const Sonderart art : arten) {
            // A large sparse file is a plain file; where nothing limits the
            // size (a lock is taken over, whatever it holds) it is no case.
            if (art == Sonderart::Duenn && QByteArray(ort.name) == "Sperrdatei")
                continue;
            SCOPED_TRACE(std::string(ort.name) + ", " + Name(art));
            Importumgebung u;
            const QString pfad = u.Pfad(QString::fromLatin1(ort.datei));
            const long speicherVorher = HoechsterSpeicherMB();
            bool ok = false;
            QElapsedTimer uhr;
            {
                Sonderdatei sonder(pfad, art);
                uhr.start();
                ok = ort.oeffnen(u, pfad);
                EXPECT_FALSE(sonder.Eingegriffen()) << "hing in der Pipe";
            }
            EXPECT_TRUE(ok);
            EXPECT_LT(uhr.elapsed(), 5000);
            EXPECT_LT(HoechsterSpeicherMB() - speicherVorher, 500);
            if (ort.meldung) {
                ASSERT_FALSE(u.Meldung.Texte.isEmpty());
                EXPECT_FALSE(u.Meldung.Texte.join(u'\n').contains(QStringLiteral("rror")))
                    << u.Meldung.Texte.join(u'\n').toStdString();
            } else if (art != Sonderart::Ordner || QByteArray(ort.name) != "Sperrdatei") {
                EXPECT_TRUE(u.Meldung.Texte.isEmpty()) << u.Meldung.Texte.join(u'\n').toStdString();
            }
            // The special file is still what it was; a lock that cannot be
            // read is taken over, and so replaced, by design.
            if (QByteArray(ort.name) == "Sperrdatei")
                continue;
            const QFileInfo danach(pfad);
            EXPECT_EQ(danach.isSymLink(), art == Sonderart::Nullgeraet || art == Sonderart::Zufallsgeraet);
            EXPECT_EQ(danach.isDir(), art == Sonderart::Ordner);
        }
    }
}
