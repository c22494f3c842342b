#pragma once
// Writing a zip package with stored (uncompressed) parts: enough for the
// import to hand a repaired workbook package to the library that reads it,
// and for tests and benchmarks to build workbooks.

#include <QByteArray>
#include <utility>
#include <vector>

// The package of the given parts (name, content), in that order.
QByteArray ZipGespeichert(const std::vector<std::pair<QByteArray, QByteArray>>& teile);
