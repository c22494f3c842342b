/*
 * Appends JSON string and number tokens to a UTF-8 byte buffer, leaving whatever the buffer
 * already holds in front of them.
 */
#include "output/JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

void JsonText(QByteArray& aus, const QString& text, bool ohneTags)
{
    aus += '"';
    // Works on UTF-8 bytes: the bytes of a multi-byte character are 0x80 or above, so they reach
    // the default case and are copied unchanged.
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '"':
            aus += "\\\"";
            break;
        case '\\':
            aus += "\\\\";
            break;
        case '\n':
            aus += "\\n";
            break;
        case '\r':
            aus += "\\r";
            break;
        case '\t':
            aus += "\\t";
            break;
        case '<':
        case '>':
            if (ohneTags) {
                aus += c == '<' ? "\\u003c" : "\\u003e";
                break;
            }
            aus += c;
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char puffer[8];
                std::snprintf(puffer, sizeof puffer, "\\u%04x", static_cast<unsigned char>(c));
                aus += puffer;
            } else {
                aus += c;
            }
        }
    }
    aus += '"';
}

// The shortest text that reads back as exactly this number (7360163.43,
// 8.5412345); null for what JSON cannot hold.
void JsonZahl(QByteArray& aus, double wert)
{
    if (!std::isfinite(wert)) {
        aus += "null";
        return;
    }
    char puffer[32];
    // Negative zero compares equal to zero, so it is written as "0" rather than "-0".
    const std::to_chars_result r = std::to_chars(puffer, puffer + sizeof puffer, wert == 0 ? 0.0 : wert);
    aus.append(puffer, r.ptr - puffer);
}
