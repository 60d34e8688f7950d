#pragma once

#include <QString>
#include <memory>

#include "Dialoghi.h"

class QInputDialog;

// The program's own dialogs behind the seam: Qt's message, input, file and font dialogs, and the modal run of
// its windows. The program's start-up puts them in use; tests answer through scripted dialogs instead.
void UsaDialoghiReali();

// The input box the program shows for InputBox: the prompt's lines shortened in their middle so that the box
// stays within two thirds of the screen's width.
std::unique_ptr<QInputDialog> CreaInputBox(const QString& richiesta, const QString& titolo, const QString& predefinito);
