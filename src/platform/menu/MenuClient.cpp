/*
 * Passes a local variable by reference through the signal; without a handler that fills it, the
 * answer stays an invalid QVariant.
 */
#include "MenuClient.h"

MenuClient::MenuClient(QObject* parent) : QObject(parent) {}

MenuClient::~MenuClient() = default;

QVariant MenuClient::SollevaComando(const QString& psIdMenu, const QString& psKeySec, const QString& psCom,
                                    const QVariant& pvParam) {
    QVariant risposta;
    emit EseguiComando(psIdMenu, psKeySec, psCom, pvParam, risposta);
    return risposta;
}
