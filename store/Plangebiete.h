#pragma once
// The territory records a plan's lines give, for the store's territory table
// (mapora.gebiet) that GIS programs read beside the areas: number, the name
// as the map shows it and the colour.

#include <QByteArray>
#include <QString>
#include <optional>

struct Plangebiet
{
    int Nr = 0;
    QString Name;  // the text as shown, up to "#"
    QString Farbe; // "#rrggbb"
    bool operator==(const Plangebiet&) const = default;
};

// Reads one territory line of a plan ("<Gebiet><URL>..</URL>text;Nr;colour;X;Y
// </Gebiet>", Windows-1252) as the document reader does: references and "<<"
// resolved, the text taken from the right so that it may hold ";". nullopt
// when the line is no territory line.
std::optional<Plangebiet> PlangebietLesen(const QByteArray& zeile);
