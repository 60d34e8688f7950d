#include "GestPaginaScheda.h"

#include <QLineEdit>
#include <QScopedValueRollback>

#include "ErroreEsecuzione.h"
#include "UtilGenerali.h"
#include "TipiCampo.h"

namespace {

// What the two forms of RegistraCampo share; the caption or the label is added by each.
OpzioniCampo opzioniCampo(int chiave, const QVariant& predefinito, const QVariant& dimensione, const QVariant& flag,
                          const QString& maschera, const QString& ricerca) {
    OpzioniCampo o;
    o.chiave = chiave;
    o.predefinito = predefinito;
    o.dimensione = dimensione;
    o.flag = flag;
    o.maschera = maschera;
    o.ricerca = ricerca;
    return o;
}

} // namespace

bool GestPaginaScheda::RegistraCampo(const QString& nome, QWidget* controllo, const QString& didascalia, int chiave,
                                     const QVariant& predefinito, const QVariant& dimensione, const QVariant& flag,
                                     const QString& maschera, const QString& ricerca) {
    OpzioniCampo o = opzioniCampo(chiave, predefinito, dimensione, flag, maschera, ricerca);
    o.didascalia = didascalia;
    m_campi.Registra(nome, controllo, o);
    return true;
}

bool GestPaginaScheda::RegistraCampo(const QString& nome, QWidget* controllo, QWidget* etichetta, int chiave,
                                     const QVariant& predefinito, const QVariant& dimensione, const QVariant& flag,
                                     const QString& maschera, const QString& ricerca) {
    OpzioniCampo o = opzioniCampo(chiave, predefinito, dimensione, flag, maschera, ricerca);
    o.etichetta = etichetta;
    m_campi.Registra(nome, controllo, o);
    return true;
}

QList<CampoScheda*> GestPaginaScheda::CampiPagina() const {
    return m_campi.Tutti();
}

CampoScheda& GestPaginaScheda::CampiPagina(const QString& nome) const {
    CampoScheda* c = m_campi.Campo(nome);
    if (!c)
        throw ErroreEsecuzione(NumeriErrore::OggettoNonTrovato, QStringLiteral("Campo non registrato: %1").arg(nome),
                               QStringLiteral("CampiPagina"));
    return *c;
}

QString GestPaginaScheda::NomeCampoControllo(const QWidget* controllo) const {
    return m_campi.NomeDiControllo(controllo);
}

// ---- filling and clearing ------------------------------------------------------------------------------

void GestPaginaScheda::pulisci(bool perNuovo, bool tieniChiavi) {
    m_campi.Svuota(tieniChiavi, perNuovo);
    m_dati.Chiudi();
    m_campi.FotografaTesti();
}

void GestPaginaScheda::riempiCampi() {
    m_campi.Riempi([this](const QString& colonna) { return m_dati.Valore(colonna); });
    m_campi.FotografaTesti();
}

void GestPaginaScheda::ImpostaValoreEsatto(QWidget* controllo, const QVariant& valore, const QString& testo) {
    m_campi.ImpostaValoreEsatto(controllo, valore, testo);
}

void GestPaginaScheda::SegnalaModifica(QWidget* controllo) {
    (void)controllo;
}

QString GestPaginaScheda::TestoModifiche(int modo) const {
    (void)modo;
    return modifiche(true).join(QStringLiteral(", "));
}

QStringList GestPaginaScheda::modifiche(bool conChiavi) const {
    if (m_stato == StatoScheda::Ricerca)
        return {};
    QStringList cambiati;
    for (const auto& c : m_campi) {
        if (!conChiavi && c->opzioni.chiave != 0)
            continue;
        bool cambiato = false;
        if (m_stato == StatoScheda::Memorizzato && !m_dati.Handle().isEmpty()) {
            // against the stored values, so a save rolled back by the window still counts as pending
            const QStringList parti = c->Parti();
            for (int i = 0; i < c->colonne.size() && !cambiato; ++i) {
                QString problema;
                const QVariant mostrato =
                    c->ValoreDiTesto(i, c->composto() ? parti.value(i).trimmed() : parti.value(i), &problema);
                const QVariant memorizzato = m_dati.Valore(c->colonne.at(i));
                cambiato = !problema.isEmpty() || c->TestoDiValore(i, mostrato) != c->TestoDiValore(i, memorizzato);
            }
        } else {
            cambiato = m_campi.TestoCambiato(*c);
        }
        if (cambiato)
            cambiati << c->didascalia();
    }
    return cambiati;
}

void GestPaginaScheda::aggiornaControlli() {
    // read-only mode locks the fields of a record; a search page stays open to typing
    m_campi.BloccaTesti(m_modoRW == 0 && m_stato != StatoScheda::Ricerca);
}

void GestPaginaScheda::CampoPresoFuocoScheda(const QString& nome) {
    CampoScheda* c = m_campi.Campo(nome);
    if (!c || c->opzioni.maschera.isEmpty() || c->composto() || !qobject_cast<QLineEdit*>(c->controllo.data()))
        return;
    ggUtil().MostraValore(c->controllo, TipiCampo::Nessuno, c->opzioni.maschera);
}

void GestPaginaScheda::CampoPersoFuocoScheda(const QString& nome) {
    CampoScheda* c = m_campi.Campo(nome);
    if (!c || c->opzioni.maschera.isEmpty() || c->composto() || !qobject_cast<QLineEdit*>(c->controllo.data()))
        return;
    ggUtil().FormattaTestoControllo(c->controllo, TipiCampo::Nessuno, c->opzioni.maschera);
}

QStringList GestPaginaScheda::chiaviCambiate() const {
    QStringList cambiate;
    if (m_dati.Handle().isEmpty())
        return cambiate;
    // the typed key against the stored one, both in the form the field shows
    for (const CampoScheda* c : m_campi.Chiavi()) {
        QString problema;
        const QVariant digitato = c->ValoreDiTesto(0, c->Testo(), &problema);
        const QVariant memorizzato = m_dati.Valore(c->colonne.first());
        if (!problema.isEmpty() || c->TestoDiValore(0, digitato) != c->TestoDiValore(0, memorizzato))
            cambiate << c->didascalia();
    }
    return cambiate;
}

void GestPaginaScheda::VerificaUscitaCampo(int numero, int modo) {
    (void)numero;
    (void)modo;
    // One question per key change: the question's own box takes the focus from the next key field, whose leaving
    // would ask again while the first answer is awaited.
    if (m_verificaChiave || m_stato != StatoScheda::Memorizzato || m_varKey || chiaviCambiate().isEmpty())
        return;
    const QScopedValueRollback<bool> inCorso(m_verificaChiave, true);
    // Another key is another record: the changes of this one are dropped only when the user agrees (a read-only
    // page has none it could save); otherwise the key goes back to the record's own.
    if (m_modoRW != 0 && !confermaAbbandono(false)) {
        for (const CampoScheda* c : m_campi.Chiavi())
            c->Scrivi(c->TestoDiValore(0, m_dati.Valore(c->colonne.first())));
        return;
    }
    // the typed key stays for the search that follows
    pulisci(false, true);
    dop(OperScheda::Pulizia, QVariant(), {0, false});
    impostaStato(StatoScheda::Ricerca);
}
