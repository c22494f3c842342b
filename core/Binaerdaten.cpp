#include "core/Binaerdaten.h"

#include "core/Textcodec.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <cstring>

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

bool DateiSicherErsetzen(const QString& datei, const QByteArray& inhalt, QString* fehler)
{
    return DateiSicherSchreiben(
        datei, [&inhalt](QIODevice& d) { return d.write(inhalt) == inhalt.size(); }, fehler);
}

namespace {

// Passes every write on to the file and keeps whether each one arrived
// whole. The file is unbuffered, so that a write cut short (a full disk, a
// file-size limit) shows at once, even when it is the last one: the kernel
// then takes part of the bytes without reporting an error.
class GepruefteDatei : public QIODevice
{
public:
    explicit GepruefteDatei(QFileDevice& ziel)
        : m_ziel(ziel)
    {
        open(QIODevice::WriteOnly);
    }
    bool Vollstaendig() const { return m_ok; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* daten, qint64 laenge) override
    {
        qint64 geschrieben = 0;
        while (m_ok && geschrieben < laenge) {
            const qint64 n = m_ziel.write(daten + geschrieben, laenge - geschrieben);
            if (n <= 0)
                m_ok = false;
            else
                geschrieben += n;
        }
        return m_ok ? laenge : -1;
    }

private:
    QFileDevice& m_ziel;
    bool m_ok = true;
};

} // namespace

bool DateiSicherSchreiben(const QString& datei, const std::function<bool(QIODevice&)>& schreiben, QString* fehler)
{
    // The file beside the target is removed when it is not committed.
    QSaveFile f(datei);
    bool ok = f.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (ok) {
        GepruefteDatei geprueft(f);
        ok = schreiben(geprueft) && geprueft.Vollstaendig() && f.error() == QFileDevice::NoError && f.commit();
    }
    if (!ok && fehler)
        *fehler = QCoreApplication::translate("Dateien", "Die Datei \"%1\" kann nicht geschrieben werden: %2")
                      .arg(datei, f.errorString());
    return ok;
}
