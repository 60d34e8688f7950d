#pragma once

#include <QString>
#include <QVariant>

class AiutiDecodifiche;
class QWidget;

// The lookup lists of the coded fields: the lookup component's window prepared with the user's personal field
// lists and options, the account kinds of account lookups and the article images.
namespace util {

// The program's lookup component (shell::globali().ggAiutoDecod); throws ErroreEsecuzione 91 when none.
AiutiDecodifiche& ComponenteRicerca();

// Puts the program's lookup component behind the seam the libraries that show nothing decode values through
// (DecodificatoreValori): each decoding asks ComponenteRicerca() at that moment. The start-up calls it once.
void UsaComponenteRicerca();

// Opens the lookup of `campo` for a text box, for a key code below 0 or F2..F12 (113..123); any other key
// answers Empty and touches nothing. `scelto` becomes non-zero when the user picked a record (the code is then
// in the box). `prefissoCampi` goes before the personal field list. Answers the component's answer
// (0 chosen, 1 nothing chosen).
QVariant PreparaHelpRicerca(const QString& campo, QWidget* casella, QWidget* etichetta, int codiceTasto,
                            const QVariant& contesto, int& scelto, const QString& prefissoCampi = QString(),
                            int interoPassante = 0, const QString& filtro = QString());

// The lookup for a grid cell or a free text, F2..F12 only (else Empty): the twelve arguments go to the
// component's RicercaPerGriglia; `valore` and `testo` come back filled on a choice (answer 0).
QVariant HelpRicercaGriglia(const QString& campo, const QString& campo2, QVariant& valore, QString& testo,
                            int codiceTasto, const QString& colonnaTesto, int intero1, int intero2,
                            const QVariant& passante, const QVariant& opz1 = QVariant(),
                            const QVariant& opz2 = QVariant(), const QString& filtro = QString());

// Works out the account kind of an account lookup from the key context text, the typed text (which may lose
// its leading kind letter g, c or f) and the key. `tipoConto` gets "1", "2", "3" or "0" (none), `flagX` -1, or 0
// when the kind text began with "x" (then `resto` gets what follows its kind letter).
void InterpretaTipoConto(const QVariant& tipoTesto, QString& digitato, const QVariant& codiceTasto, QVariant& tipoConto,
                         int& flagX, QString& resto);

} // namespace util
