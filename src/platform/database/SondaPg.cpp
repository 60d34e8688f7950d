#include "SondaPg.h"

#include <QByteArray>
#include <libpq-fe.h>
#include <vector>

namespace SondaPg {

namespace {

// The connection's parameters as libpq takes them, each value kept alive by `testi`.
struct Parametri {
    std::vector<QByteArray> testi;
    std::vector<const char*> chiavi;
    std::vector<const char*> valori;

    void aggiungi(const char* chiave, const QString& valore) {
        if (valore.isEmpty())
            return;
        testi.push_back(valore.toUtf8());
        chiavi.push_back(chiave);
    }
    void chiudi() {
        // the pointers are taken once every text is in place
        for (const QByteArray& t : testi)
            valori.push_back(t.constData());
        chiavi.push_back(nullptr);
        valori.push_back(nullptr);
    }
};

Parametri parametri(const Destinazione& d) {
    Parametri p;
    p.aggiungi("host", d.host);
    p.aggiungi("port", d.porta > 0 ? QString::number(d.porta) : QString());
    p.aggiungi("dbname", d.database);
    p.aggiungi("user", d.utente);
    p.aggiungi("connect_timeout", QString::number(d.secondi));
    p.chiudi();
    return p;
}

} // namespace

Esito MotivoRifiuto(const Destinazione& d) {
    const Parametri p = parametri(d);
    const PGPing risposta = PQpingParams(p.chiavi.data(), p.valori.data(), 0);
    if (risposta == PQPING_NO_RESPONSE || risposta == PQPING_REJECT)
        return Esito::Irraggiungibile;
    if (risposta == PQPING_OK && d.password.isEmpty()) {
        // without a password nothing secret is sent: the library stops before authenticating and says so in its state
        PGconn* prova = PQconnectdbParams(p.chiavi.data(), p.valori.data(), 0);
        const bool manca = prova && PQstatus(prova) == CONNECTION_BAD && PQconnectionNeedsPassword(prova);
        PQfinish(prova);
        if (manca)
            return Esito::PasswordMancante;
    }
    return Esito::Risponde;
}

} // namespace SondaPg
