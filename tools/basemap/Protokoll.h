#pragma once
// Progress and findings of the builder go to standard error.

#include <QString>

namespace basemap {
void Protokoll(const QString& text);
}
