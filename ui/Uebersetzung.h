#pragma once
// Qt's own texts (standard buttons, file dialogs, the overwrite question) in
// German, so that they match the rest of the program.

class QCoreApplication;
class QTranslator;

// Loads Qt's German translations into the application and returns the
// installed translator (owned by the application); nullptr when they are not
// installed, the texts then stay English. Call once after the application
// object exists.
QTranslator* QtTexteDeutschLaden(QCoreApplication& app);
