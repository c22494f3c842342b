#pragma once
// Texts and numbers as JSON writes them, shared by the GeoJSON export and
// the web map.

#include <QByteArray>
#include <QString>

// A JSON string in UTF-8. With ohneTags, "<" and ">" are written as
// \u003c and \u003e as well, so that the text never closes a script of
// a web page that holds it.
void JsonText(QByteArray& aus, const QString& text, bool ohneTags = false);
// The shortest text that reads back as exactly this number (7360163.43,
// 8.5412345); null for what JSON cannot hold.
void JsonZahl(QByteArray& aus, double wert);
