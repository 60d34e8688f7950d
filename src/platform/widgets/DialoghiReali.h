#pragma once

#include <QString>
#include <memory>

#include "Dialoghi.h"

class QFileDialog;
class QInputDialog;

// The program's own dialogs behind the seam: Qt's message, input, file and font dialogs, and the modal run of
// its windows. The program's start-up puts them in use; tests answer through scripted dialogs instead.
void UsaDialoghiReali();

// The input box the program shows for InputBox: the prompt's lines shortened in their middle so that the box
// stays within two thirds of the screen's width.
std::unique_ptr<QInputDialog> CreaInputBox(const QString& richiesta, const QString& titolo, const QString& predefinito);

// The file dialog the program shows for ScegliFile, not yet run: the request's title, filter, folder and name, a
// save or an open dialog. Qt's own dialog wherever the desktop offers none of its own (tests included).
std::unique_ptr<QFileDialog> CreaDialogoFile(const RichiestaFile& richiesta);
// What ScegliFile answers once the dialog ended with `risultato`: the chosen path, empty when cancelled; the
// chosen filter entry (1 for the first) goes to the request's filtroScelto.
QString EsitoDialogoFile(const QFileDialog& finestra, int risultato, const RichiestaFile& richiesta);
