#pragma once
// Opening e-mail and web addresses found in flag texts. Only "mailto:",
// "http:" and "https:" are ever handed to the system: a flag text comes from
// imported files and must not be able to start programs or open local files.

#include <QString>
#include <QUrl>
#include <functional>

// The address as it will be opened, or an invalid URL when it is refused.
// A web address without scheme ("www.beispiel.de") gets "http://".
QUrl WebAdresse(const QString& text);
// "mailto:" and the address; invalid unless it is a plain address.
QUrl MailAdresse(const QString& adresse);
// An entry of the combined list: e-mail when it has "@" and no "://".
QUrl AdresseAusEintrag(const QString& text);

// Who opens URLs: the system's handler; tests put a recorder here.
using AdressOeffner = std::function<bool(const QUrl&)>;
AdressOeffner SystemOeffner();
