/*
 * Builds a zip archive in memory in which every part is stored uncompressed. For each part, a
 * local header, the name and the raw content go into the output. A matching central-directory
 * entry, which carries the offset where that local header began, is collected separately. After
 * the last part, the directory is appended and closed by an end record giving the entry count, the
 * directory size and the directory's offset. The helpers append little-endian fields and compute
 * the checksum that both headers repeat.
 */
#include "import/Zippaket.h"

#include <array>
#include <cstdint>

namespace {

uint32_t Crc32(const QByteArray& daten)
{
    // The 256-entry lookup table is built once, on the first call, by a static initialised from a
    // lambda; each entry is its byte value shifted through eight rounds against the polynomial.
    static const std::array<uint32_t, 256> tabelle = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    // Starts with all bits set and inverts again at the end, so an empty part yields 0.
    uint32_t crc = 0xFFFFFFFFu;
    for (const char b : daten)
        crc = tabelle[(crc ^ static_cast<uint8_t>(b)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void Le16(QByteArray& z, uint16_t v)
{
    z.append(static_cast<char>(v & 0xFF)).append(static_cast<char>(v >> 8));
}

void Le32(QByteArray& z, uint32_t v)
{
    Le16(z, static_cast<uint16_t>(v & 0xFFFF));
    Le16(z, static_cast<uint16_t>(v >> 16));
}

} // namespace

QByteArray ZipGespeichert(const std::vector<std::pair<QByteArray, QByteArray>>& teile)
{
    QByteArray zip;
    QByteArray verzeichnis;
    for (const auto& [name, inhalt] : teile) {
        // The offset of this local header is taken before the header is written, because the
        // directory entry needs it to find the part.
        const uint32_t lage = static_cast<uint32_t>(zip.size());
        const uint32_t crc = Crc32(inhalt);
        const auto groesse = static_cast<uint32_t>(inhalt.size());
        Le32(zip, 0x04034b50);
        Le16(zip, 20);
        Le16(zip, 0);
        Le16(zip, 0); // stored
        Le16(zip, 0);
        Le16(zip, 0x21);
        Le32(zip, crc);
        // Compressed and uncompressed size are equal because the content is stored as it is.
        Le32(zip, groesse);
        Le32(zip, groesse);
        Le16(zip, static_cast<uint16_t>(name.size()));
        Le16(zip, 0);
        zip += name;
        zip += inhalt;

        Le32(verzeichnis, 0x02014b50);
        Le16(verzeichnis, 20);
        Le16(verzeichnis, 20);
        Le16(verzeichnis, 0);
        Le16(verzeichnis, 0);
        Le16(verzeichnis, 0);
        Le16(verzeichnis, 0x21);
        Le32(verzeichnis, crc);
        Le32(verzeichnis, groesse);
        Le32(verzeichnis, groesse);
        Le16(verzeichnis, static_cast<uint16_t>(name.size()));
        Le16(verzeichnis, 0);
        Le16(verzeichnis, 0);
        Le16(verzeichnis, 0);
        Le16(verzeichnis, 0);
        Le32(verzeichnis, 0);
        Le32(verzeichnis, lage);
        verzeichnis += name;
    }
    // The directory starts right after the last part's content, and the end record points to this
    // offset.
    const auto verzeichnisLage = static_cast<uint32_t>(zip.size());
    zip += verzeichnis;
    Le32(zip, 0x06054b50);
    Le16(zip, 0);
    Le16(zip, 0);
    Le16(zip, static_cast<uint16_t>(teile.size()));
    Le16(zip, static_cast<uint16_t>(teile.size()));
    Le32(zip, static_cast<uint32_t>(verzeichnis.size()));
    Le32(zip, verzeichnisLage);
    Le16(zip, 0);
    return zip;
}
