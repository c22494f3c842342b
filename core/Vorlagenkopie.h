#pragma once
// Moving the template folder: the territory templates of the old folder go
// along into the new one.

#include <QString>

// Copies every "*.vkg" file of the folder von into the folder nach under its
// own name; a file of that name in nach is replaced. Stops at the first file
// that cannot be copied; the files copied so far stay. False when a copy
// failed.
bool VorlagenKopieren(const QString& von, const QString& nach);
