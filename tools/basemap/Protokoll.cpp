#include "Protokoll.h"

#include <cstdio>

namespace basemap {
void Protokoll(const QString& text)
{
    // Each call writes one line in the local 8-bit encoding and flushes it at once.
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}
} // namespace basemap
