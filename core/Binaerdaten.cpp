#include "core/Binaerdaten.h"

#include "core/Dateipruefung.h"
#include "core/Textcodec.h"

#include <QCoreApplication>
#include <QDir>
#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

BinaerLeser::BinaerLeser(const QByteArray& daten)
    : m_p(reinterpret_cast<const unsigned char*>(daten.constData()))
    , m_n(static_cast<size_t>(daten.size()))
{
}

bool BinaerLeser::Int16(int16_t& v)
{
    if (Rest() < 2)
        return false;
    v = Int16An(m_pos);
    m_pos += 2;
    return true;
}

bool BinaerLeser::Int32(int32_t& v)
{
    if (Rest() < 4)
        return false;
    const uint32_t u = static_cast<uint32_t>(m_p[m_pos]) | (static_cast<uint32_t>(m_p[m_pos + 1]) << 8)
                       | (static_cast<uint32_t>(m_p[m_pos + 2]) << 16) | (static_cast<uint32_t>(m_p[m_pos + 3]) << 24);
    v = static_cast<int32_t>(u);
    m_pos += 4;
    return true;
}

bool BinaerLeser::Double(double& v)
{
    if (Rest() < 8)
        return false;
    uint64_t u = 0;
    for (int k = 7; k >= 0; --k)
        u = (u << 8) | m_p[m_pos + static_cast<size_t>(k)];
    std::memcpy(&v, &u, sizeof v);
    m_pos += 8;
    return true;
}

bool BinaerLeser::Text(size_t laenge, QString& text)
{
    if (Rest() < laenge)
        return false;
    text = AusWindows1252(std::string_view(reinterpret_cast<const char*>(m_p + m_pos), laenge));
    m_pos += laenge;
    return true;
}

bool BinaerLeser::VariablerText(QString& text)
{
    int16_t laenge = 0;
    return Int16(laenge) && laenge >= 0 && Text(static_cast<size_t>(laenge), text);
}

void BinaerSchreiber::Int16(int16_t v)
{
    const auto u = static_cast<uint16_t>(v);
    m_daten.append(static_cast<char>(u & 0xFF));
    m_daten.append(static_cast<char>(u >> 8));
}

void BinaerSchreiber::Int32(int32_t v)
{
    const auto u = static_cast<uint32_t>(v);
    for (int s = 0; s < 32; s += 8)
        m_daten.append(static_cast<char>((u >> s) & 0xFF));
}

void BinaerSchreiber::Double(double v)
{
    uint64_t u = 0;
    std::memcpy(&u, &v, sizeof u);
    for (int s = 0; s < 64; s += 8)
        m_daten.append(static_cast<char>((u >> s) & 0xFF));
}

void BinaerSchreiber::VariablerText(const QString& text)
{
    const QByteArray b = NachWindows1252(text.left(32767));
    Int16(static_cast<int16_t>(b.size()));
    m_daten.append(b);
}

bool DateiSicherErsetzen(const QString& datei, const QByteArray& inhalt, QString* fehler, int* fehlernummer)
{
    return DateiSicherSchreiben(
        datei, [&inhalt](QIODevice& d) { return d.write(inhalt) == inhalt.size(); }, fehler, fehlernummer);
}

namespace {

// Passes every write on to the file and keeps whether each one arrived
// whole, and the system's reason when one did not. The file is unbuffered,
// so that a write cut short (a full disk, a file-size limit) shows at once,
// even when it is the last one: the kernel then takes part of the bytes
// without reporting an error.
class GepruefteDatei : public QIODevice
{
public:
    explicit GepruefteDatei(QFileDevice& ziel)
        : m_ziel(ziel)
    {
        open(QIODevice::WriteOnly);
    }
    bool Vollstaendig() const { return m_ok; }
    int Fehlernummer() const { return m_fehlernummer; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* daten, qint64 laenge) override
    {
        qint64 geschrieben = 0;
        while (m_ok && geschrieben < laenge) {
            errno = 0;
            const qint64 n = m_ziel.write(daten + geschrieben, laenge - geschrieben);
            if (n <= 0) {
                m_fehlernummer = errno;
                m_ok = false;
            } else {
                geschrieben += n;
            }
        }
        return m_ok ? laenge : -1;
    }

private:
    QFileDevice& m_ziel;
    bool m_ok = true;
    int m_fehlernummer = 0;
};

} // namespace

namespace {

// The new file is written beside the target under a name of its own: a dot
// (hidden), the target's name, six random letters and ".speichern". A save
// cut short (the program killed between writing and renaming) leaves such a
// file; the next save of the target removes it.
constexpr QLatin1String kNeuEndung(".speichern");

QString NeuMuster(const QFileInfo& ziel)
{
    return ziel.absoluteDir().filePath(QLatin1Char('.') + ziel.fileName() + QStringLiteral(".XXXXXX") + kNeuEndung);
}

// Leftovers of earlier saves of the target that were cut short. One younger
// than a minute may belong to a save running right now and stays.
void ResteEntfernen(const QFileInfo& ziel)
{
    const QString praefix = QLatin1Char('.') + ziel.fileName() + QLatin1Char('.');
    const QDateTime grenze = QDateTime::currentDateTimeUtc().addSecs(-60);
    const QDir ordner = ziel.absoluteDir();
    for (const QString& name :
         ordner.entryList({QLatin1Char('*') + kNeuEndung}, QDir::Files | QDir::Hidden | QDir::System)) {
        if (name.size() != praefix.size() + 6 + kNeuEndung.size() || !name.startsWith(praefix))
            continue;
        const QFileInfo rest(ordner.filePath(name));
        if (!rest.isSymLink() && rest.lastModified().toUTC() < grenze)
            QFile::remove(rest.filePath());
    }
}

// The new file, opened unbuffered like the target would be (see above).
class NeueDatei : public QTemporaryFile
{
public:
    using QTemporaryFile::QTemporaryFile;
    bool Oeffnen() { return open(QIODevice::ReadWrite | QIODevice::Unbuffered); }
};

} // namespace

bool DateiSicherSchreiben(const QString& datei, const std::function<bool(QIODevice&)>& schreiben, QString* fehler,
                          int* fehlernummer)
{
    if (fehlernummer)
        *fehlernummer = 0;
    // A device or a pipe in the target's place would be replaced by the
    // renamed file: it is left alone.
    const QString sonder = ZielErsetzbar(datei);
    if (!sonder.isEmpty()) {
        if (fehler)
            *fehler = sonder;
        return false;
    }
    const QFileInfo ziel(datei);
    // The new file is removed when it is not renamed.
    NeueDatei f(NeuMuster(ziel));
    errno = 0;
    bool ok = f.Oeffnen();
    int grund = ok ? 0 : errno;
    if (ok) {
        // The file keeps the permissions of the one it replaces; a new file
        // gets those of any new file.
        const mode_t maske = ::umask(0);
        ::umask(maske);
        struct stat alt
        {
        };
        const mode_t rechte = ::stat(QFile::encodeName(datei).constData(), &alt) == 0 ? (alt.st_mode & 07777)
                                                                                      : (0666 & ~maske);
        ::fchmod(f.handle(), rechte);
        GepruefteDatei geprueft(f);
        ok = schreiben(geprueft) && geprueft.Vollstaendig() && f.error() == QFileDevice::NoError;
        grund = geprueft.Fehlernummer();
        if (ok) {
            // On the disk before the name changes, so that a crash leaves
            // the old file or the new one, never a part.
            errno = 0;
            ok = ::fsync(f.handle()) == 0
                 && ::rename(QFile::encodeName(f.fileName()).constData(), QFile::encodeName(datei).constData()) == 0;
            grund = ok ? 0 : errno;
            if (ok)
                f.setAutoRemove(false);
        }
    }
    if (ok) {
        ResteEntfernen(ziel);
        return true;
    }
    if (fehlernummer)
        *fehlernummer = grund;
    if (fehler)
        *fehler = MitSystemgrund(
                      QCoreApplication::translate("Dateien", "Die Datei \"%1\" konnte nicht geschrieben werden")
                          .arg(QDir::toNativeSeparators(datei)),
                      grund)
                  + QLatin1Char('.');
    return false;
}
