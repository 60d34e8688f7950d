/*
 * Turns an account lookup opened by a function key into one e-mail address for a text box.
 * CercaEmailCliente writes column names and captions into the shared search component, blanks the
 * result's two answer fields, runs the lookup and hands the result to IndirizzoEmailScelto, which
 * takes the chosen cell or falls back on the preferred column. The Colonne table serves both
 * steps, so its order fixes what a column number means.
 */
#include "EmailClienti.h"

#include <QLabel>
#include <QLineEdit>

#include "AiutiDecodifiche.h"
#include "AiutiDecodificheOggetti.h"
#include "CodiciTasti.h"
#include "FrameworkFinestre.h"
#include "ListeRicerca.h"
#include "ParametriMenu.h"
#include "UtilGenerali.h"

namespace printing {

namespace {

// Column number n is entry n - 1; the caption arrays in CercaEmailCliente follow the same order
// and length.
const char* const Colonne[] = {"Email", "Email2", "Email3", "Email4"};

int ColonnaDaParola(const QString& parola) {
    const QString p = parola.trimmed();
    auto e = [&p](const char* a, const char* b) {
        return p.compare(QLatin1String(a), Qt::CaseInsensitive) == 0 ||
               p.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
    };
    if (e("Amministrativo", "Amm"))
        return 2;
    if (e("Commerciale", "Comm"))
        return 3;
    if (e("Spedizione", "Sped"))
        return 4;
    return 1; // "Principale", "Pri" and any other text
}

} // namespace

QString IndirizzoEmailScelto(const RisultatoRicerca& risultato, const QString& emailPredef) {
    const QString campo = risultato.ovLeggiPar(QStringLiteral("RetField")).toString();
    const QString testo = risultato.ovLeggiPar(QStringLiteral("Text")).toString();
    // Only a cell from a field starting with "Email" counts as the user's choice; text picked in
    // another column leads to the preferred column below.
    if (!ggUtil().EVuoto(testo) && campo.left(5).compare(QLatin1String("Email"), Qt::CaseInsensitive) == 0)
        return testo;
    // The number is held within 0 to 4, so "7" gives 4 and "-2" gives 0; at 0 the text is read as
    // a word instead.
    int colonna = std::max(0, std::min(int(ggUtil().ValoreInteger(emailPredef, true, true)), 4));
    if (colonna == 0)
        colonna = ColonnaDaParola(emailPredef);
    QString indirizzo;
    // Column 1 is not read here: the address stays blank and the fallback below reads "Email".
    if (colonna >= 2)
        indirizzo = risultato.RetVal(QString::fromLatin1(Colonne[colonna - 1])).toString();
    if (ggUtil().EVuoto(indirizzo))
        indirizzo = risultato.RetVal(QStringLiteral("Email")).toString();
    return indirizzo;
}

QString CercaEmailCliente(QLineEdit* casella, QLabel* etichetta, int codiceTasto, const QString& tipoConto) {
    const char* const chiavi[] = {"DescEmailPri", "DescEmailAmm", "DescEmailComm", "DescEmailSped"};
    const char* const predefinite[] = {"Principale", "Amministrativo", "Commerciale", "Spedizioni"};
    AiutiDecodifiche& ricerca = util::ComponenteRicerca();
    for (int i = 0; i < 4; ++i) {
        const QString didascalia = shell::LeggiParPers(QStringLiteral("Clienti"), QString::fromLatin1(chiavi[i]),
                                                       QString::fromLatin1(predefinite[i]))
                                       .toString();
        ricerca.ParametriRicerca()->ovScriviPar(QStringLiteral("NomeCol%1").arg(i + 1),
                                                QString::fromLatin1(Colonne[i]));
        ricerca.ParametriRicerca()->ovScriviPar(QStringLiteral("DescCol%1").arg(i + 1), didascalia);
    }
    RisultatoRicerca& risultato = *ricerca.OggettoRicerca();
    // The result object outlives this call, so an earlier lookup's answer would otherwise pass for
    // a new choice, even when the key opens no lookup.
    risultato.ovScriviPar(QStringLiteral("RetField"), QString());
    risultato.ovScriviPar(QStringLiteral("Text"), QString());
    int scelto = 0;
    if (codiceTasto >= CodiciTasti::F2 && codiceTasto <= CodiciTasti::F5)
        util::PreparaHelpRicerca(QStringLiteral("Conto"), casella, etichetta, codiceTasto, tipoConto, scelto,
                                 QStringLiteral("§pri§,Email,Email2,Email3,Email4,§dop§"), 0, QString());
    if (risultato.ovLeggiPar(QStringLiteral("RetField")).toString().isEmpty() && scelto == 0)
        return QString();
    const QString predef =
        shell::LeggiParPers(QStringLiteral("StAltro"), QStringLiteral("EmailPredef"), QStringLiteral("1")).toString();
    const QString indirizzo = IndirizzoEmailScelto(risultato, predef);
    // The box may be null; a choice without any address empties its text.
    if (casella)
        casella->setText(indirizzo);
    return indirizzo;
}

void ColoreCampoAttivo(QWidget* casella) {
    util::EvidenziaCampo(casella, false);
}

} // namespace printing
