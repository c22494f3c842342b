#pragma once
// A font description with its colour, used by texts and map views.

#include <QString>
#include <cstdint>

struct clsFont
{
    QString Name = QStringLiteral("Arial");
    double Size = 8.0; // points
    bool Bold = false;
    bool Italic = false;
    bool StrikeThru = false;
    bool Underline = false;
    uint32_t Color = 0; // red + 256 green + 65536 blue

    friend bool operator==(const clsFont&, const clsFont&) = default;
};
