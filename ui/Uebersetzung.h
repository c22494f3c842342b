#pragma once
// Qt's own texts (standard buttons, file dialogs, the overwrite question) in
// the program's language (German unless another was chosen), so that they
// match the rest of the program. The program starts with KatalogeLaden
// (core/Sprache.h), which loads them together with the program's catalogue.

class QCoreApplication;
class QTranslator;

// Loads Qt's translations for Gebietsschema() into the application and returns the
// installed translator (owned by the application); nullptr when they are not
// installed, the texts then stay English. Call once after the application
// object exists.
QTranslator* QtTexteDeutschLaden(QCoreApplication& app);
