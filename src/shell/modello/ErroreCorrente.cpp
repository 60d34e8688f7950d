/*
 * Turns the exception being handled into a number, a message and an origin, and builds the user's
 * error text from them. MostraErrore formats through TestoErrore, which reads the exception
 * through ErroreCorrente, so a call that leaves out the description or the number belongs inside
 * the catch block.
 */
#include "ErroreCorrente.h"

#include <QGuiApplication>
#include <exception>

#include "Dialoghi.h"
#include "ErroreEsecuzione.h"
#include "UtilGenerali.h"

namespace shell {

DatiErrore ErroreCorrente() {
    DatiErrore dati;
    const std::exception_ptr corrente = std::current_exception();
    if (!corrente)
        return dati;
    // Rethrowing is how the type behind an exception_ptr is recovered. ErroreEsecuzione comes
    // before std::exception so that its number and origin are not lost.
    try {
        std::rethrow_exception(corrente);
    } catch (const ErroreEsecuzione& e) {
        dati.numero = e.numero();
        dati.messaggio = e.descrizione();
        dati.origine = e.origine();
    } catch (const std::exception& e) {
        dati.messaggio = QString::fromUtf8(e.what());
    } catch (...) {
        dati.messaggio = QStringLiteral("Errore sconosciuto");
    }
    return dati;
}

QString TestoErrore(const QVariant& pvError, const QVariant& pverr, const QString& psMsgAggPri,
                    const QString& psMsgAggDop) {
    const DatiErrore corrente = ErroreCorrente();
    // the routine that raised the error is no news to the user: the message alone
    const QString descrizione = pvError.isValid() ? pvError.toString() : corrente.messaggio;
    // A number passed in is printed as given, while the current one goes through NumeroErroreSuite
    // first: pverr 5 with description "X" gives "Errore(5): X".
    const QString numero =
        pverr.isValid() ? pverr.toString() : QString::number(ggUtil().NumeroErroreSuite(corrente.numero));
    return psMsgAggPri + QStringLiteral("Errore(") + numero + QStringLiteral("): ") + descrizione + psMsgAggDop;
}

int MostraErrore(const QVariant& pvError, const QVariant& pverr, const QString& psMsgAggPri,
                 const QString& psMsgAggDop) {
    return dialoghi().MsgBox(TestoErrore(pvError, pverr, psMsgAggPri, psMsgAggDop), Msg::OkSolo | Msg::Esclamativo,
                             TitoloApplicazione());
}

QString TitoloApplicazione() {
    return QGuiApplication::applicationDisplayName();
}

} // namespace shell
