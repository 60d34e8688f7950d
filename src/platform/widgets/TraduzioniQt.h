#pragma once

#include <QString>

// Qt's own texts in Italian: the file dialogs, the standard buttons and the context menus of the text boxes.
// Loads Qt's Italian catalogue ("qtbase_it") from `cartella`, Qt's translations folder when empty, and installs
// it on the application. False, with nothing installed, when the catalogue is missing: Qt's texts then stay as
// Qt gives them and the program runs as before.
bool CaricaTraduzioniQt(const QString& cartella = QString());
