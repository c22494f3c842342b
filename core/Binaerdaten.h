#pragma once
// Little-endian binary data without padding, read with bounds checks: a
// read past the end fails instead of touching memory it does not own.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class QIODevice;

class BinaerLeser
{
public:
    explicit BinaerLeser(const QByteArray& daten);

    bool Int16(int16_t& v);
    bool Int32(int32_t& v);
    bool Double(double& v);
    // A fixed field of n Windows-1252 bytes.
    bool Text(size_t laenge, QString& text);
    // A 16-bit length followed by that many Windows-1252 bytes.
    bool VariablerText(QString& text);
    // anzahl pairs of int16 (x then y).
    template <typename Punkt>
    bool Punkte(size_t anzahl, std::vector<Punkt>& punkte)
    {
        if (anzahl > Rest() / 4)
            return false;
        punkte.resize(anzahl);
        for (size_t k = 0; k < anzahl; ++k) {
            punkte[k].x = Int16An(m_pos + 4 * k);
            punkte[k].y = Int16An(m_pos + 4 * k + 2);
        }
        m_pos += 4 * anzahl;
        return true;
    }

    size_t Rest() const { return m_n - m_pos; }

private:
    int16_t Int16An(size_t pos) const
    {
        return static_cast<int16_t>(static_cast<uint16_t>(m_p[pos] | (m_p[pos + 1] << 8)));
    }

    const unsigned char* m_p;
    size_t m_n;
    size_t m_pos = 0;
};

class BinaerSchreiber
{
public:
    void Int16(int16_t v);
    void Int32(int32_t v);
    void Double(double v);
    void Bytes(const QByteArray& b) { m_daten.append(b); }
    // 16-bit length and Windows-1252 bytes (cut to 32767 characters).
    void VariablerText(const QString& text);
    QByteArray& Daten() { return m_daten; }

private:
    QByteArray m_daten;
};

// Writes the content beside the target and then replaces it, so that a
// failure never destroys the previous file. False with a message on failure
// (in German, the system's reason in brackets) and the system's error number
// (errno, 0 when the failure was not the system's). A target that exists and
// is not a plain file (a device, a pipe, a folder) is never replaced.
bool DateiSicherErsetzen(const QString& datei, const QByteArray& inhalt, QString* fehler, int* fehlernummer = nullptr);

// The same for content written piece by piece: schreiben writes into the
// new file beside the target and returns false when it could not finish.
// Every write is checked (a full disk or a file-size limit part way fails
// the whole file); only a file written completely replaces the target, and
// a failed one is removed, so the previous file stays as it was. The new
// file is ".<name>.XXXXXX.speichern" in the target's folder; one left by a
// save that was killed part way is removed by the next save of the target.
bool DateiSicherSchreiben(const QString& datei, const std::function<bool(QIODevice&)>& schreiben, QString* fehler,
                          int* fehlernummer = nullptr);
