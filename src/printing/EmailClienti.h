#pragma once

#include <QString>

class QLabel;
class QLineEdit;
class QWidget;
class RisultatoRicerca;

// The e-mail addresses of the accounts, looked up into a recipient field, and the focus colour of the print
// choice window's fields.
namespace printing {

// F2 to F5 (113-116) open the account lookup with the four e-mail columns in front ("x1" and the like is the
// account kind, handed on); the chosen address becomes the field's text and the answer. Nothing chosen (or
// another key): an empty answer and the field as it was. Errors of the lookup reach the caller.
QString CercaEmailCliente(QLineEdit* casella, QLabel* etichetta, int codiceTasto, const QString& tipoConto);

// The address of a lookup's choice: the e-mail cell the user chose, else the preferred column "EmailPredef"
// (a number 1-4 or a word: "Principale"/"Pri", "Amministrativo"/"Amm", "Commerciale"/"Comm",
// "Spedizione"/"Sped"; anything else column 1), falling back to "Email" when that column is blank.
QString IndirizzoEmailScelto(const RisultatoRicerca& risultato, const QString& emailPredef);

// Gives a text box the focus colour.
void ColoreCampoAttivo(QWidget* casella);

} // namespace printing
