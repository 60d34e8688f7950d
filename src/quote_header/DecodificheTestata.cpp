/*
 * Decodes one code box at a time: the box's index picks one of three table-driven paths, for a
 * plain code, an agent or a coded address. A code that is present goes through DecodificaCampo,
 * which keeps the box's error colour and the list of codes not found in step. Each path then
 * spreads the decoded columns over other boxes or labels, and `modifica` decides whether values
 * already on the form may be replaced. The window is reached only through FinestraDecodifiche.
 */
#include "DecodificheTestata.h"

#include <QLabel>
#include <QLineEdit>

#include "CodiciInesistenti.h"
#include "Confronti.h"
#include "ControlliTestata.h"
#include "Decodifica.h"
#include "Globali.h"
#include "LegameTestata.h"
#include "UtilGenerali.h"
#include "ValidazioneTestata.h"
#include "ValiditaCampi.h"

namespace quote_header {

namespace {

// The columns asked of the decoder: none, one by name, or a list.
QVariant ColonneRichieste(const QStringList& colonne) {
    // The shape asked for decides the shape of the answer: a single name goes as a plain string
    // and comes back as one value, several go as a list. ColonneLette undoes this by the same
    // count.
    if (colonne.isEmpty())
        return QVariant();
    return colonne.size() == 1 ? QVariant(colonne.first()) : QVariant(colonne);
}

// The decoder's answer as one value per column asked.
QVariantList ColonneLette(const QVariant& valori, int quante) {
    // With no columns the invalid variant gives an empty list, which the callers read with
    // value(i) or hand on whole.
    return quante == 1 ? QVariantList{valori} : valori.toList();
}

} // namespace

// The tables are tried in this order and the first match wins. True means a decoder ran, not that
// the code was found.
bool DecodificheTestata::Decodifica(int indice, bool modifica, bool fuoco) {
    if (const DecodificaSemplice* d = DecodificaDelCampo(indice))
        Semplice(*d, modifica);
    else if (const DecodificaAgente* a = AgenteDelCampo(indice))
        Agente(*a, modifica);
    else if (const IndirizzoCodificato* i = IndirizzoDelCampo(indice))
        Indirizzo(*i, modifica, fuoco);
    else
        return false;
    return true;
}

bool DecodificheTestata::DecodificaCampo(int indice, const QString& campo, QWidget* descrizione,
                                         const QVariant& contesto, QVariant* colonne, const QString& filtro) {
    QLineEdit* box = m_f.CasellaDecodifica(indice);
    const QVariant esito = util::DecodCodice(campo, box, descrizione, contesto, 0, 0, QString(), colonne, filtro, 0, 0);
    // A blank box is valid whatever the decoder answered. Otherwise only -1 means found, so an
    // answer that is not a number converts to 0 and counts as not found.
    if (ggUtil().EVuoto(box) || esito.toInt() == -1) {
        m_f.Inesistenti().Dimentica(indice);
        if (ValiditaCampi::InErrore(box))
            ValiditaCampi::TogliErrore(box, shell::globali().glColoreSfondo);
        return true;
    }
    m_f.Inesistenti().Ricorda(indice, box->text());
    ValiditaCampi::SegnaErrore(box);
    return false;
}

void DecodificheTestata::Scrivi(int indice, const QString& testo) {
    if (QLineEdit* box = m_f.CasellaDecodifica(indice))
        box->setText(testo);
}

// Columns and destinations pair by position: column 0 goes to destinazioni[0], and so on. With
// `soloPieni` a blank column leaves its box as it was; without it the blank is written too.
void DecodificheTestata::Semplice(const DecodificaSemplice& d, bool modifica) {
    QVariant colonne = ColonneRichieste(d.colonne);
    DecodificaCampo(d.indice, d.campo, m_f.EtichettaDecodifica(d.etichetta), QVariant(),
                    d.colonne.isEmpty() ? nullptr : &colonne);
    if (!modifica)
        return;
    const QVariantList valori = ColonneLette(colonne, static_cast<int>(d.colonne.size()));
    for (int i = 0; i < d.destinazioni.size(); ++i) {
        const QString valore = TestoColonnaTestata(valori.value(i));
        if (!d.soloPieni || !valore.trimmed().isEmpty())
            Scrivi(d.destinazioni[i], valore);
    }
    if (d.destinazioni.contains(CampoTestata::ScontoPag))
        ScontoProposto();
}

// The payment's own discount is checked as one typed: the colour of the discount it replaced goes with it.
void DecodificheTestata::ScontoProposto() {
    QLineEdit* box = m_f.CasellaDecodifica(CampoTestata::ScontoPag);
    if (!box)
        return;
    // A temporary header holding just the discount is enough, because only that field's verdict is
    // read back.
    TestataPreventivo testata;
    testata.scontoPag = box->text();
    ValidazioneTestata(testata).ControllaSconto(CampoTestataPreventivo::ScontoPag);
    // only a change of verdict repaints the box: one never marked keeps its own look
    const bool inErrore = testata.validita.InErrore(CampoTestataPreventivo::ScontoPag);
    if (inErrore != ValiditaCampi::InErrore(box))
        MostraValiditaCasella(box, inErrore);
}

// The agent's label and commission label are refreshed at every decoding, while the commission box
// is written only when the code was changed, so a commission already on the quote survives a mere
// redisplay.
void DecodificheTestata::Agente(const DecodificaAgente& d, bool modifica) {
    const QString tipo = m_f.CasellaDecodifica(d.tipoProvv)->text();
    QVariant colonne = QStringLiteral("Provv");
    DecodificaCampo(d.indice, QStringLiteral("Agente"), m_f.EtichettaDecodifica(d.indice), QVariant(), &colonne);
    QLabel* provv = m_f.EtichettaDecodifica(d.etichettaProvv);
    if (provv)
        provv->setText(TestoColonnaTestata(colonne));
    if (modifica)
        Scrivi(d.casellaProvv, ProvvigioneAgente(tipo, m_f.CasellaDecodifica(d.indice)->text(),
                                                 m_f.ProvvigioneCliente(d.secondo), provv ? provv->text() : QString()));
}

void DecodificheTestata::Indirizzo(const IndirizzoCodificato& d, bool modifica, bool fuoco) {
    QLineEdit* codice = m_f.CasellaDecodifica(d.indice);
    const bool vuoto = ggUtil().EVuoto(codice);
    QVariant colonne = ColonneRichieste(d.colonne);
    // A blank code does not reach DecodificaCampo, so the remembered code and the error colour are
    // cleared here.
    if (vuoto) {
        m_f.Inesistenti().Dimentica(d.indice);
        ValiditaCampi::TogliErrore(codice, shell::globali().glColoreSfondo);
        m_f.ApriGruppo(d.gruppo, true);
    } else {
        // An address of the customer's is looked up within the account kind and holder now on the
        // form; others need no context.
        const QVariant contesto = d.delCliente
                                      ? ContestoIndirizzo(m_f.CasellaDecodifica(CampoTestata::Tipo)->text(),
                                                          m_f.CasellaDecodifica(CampoTestata::Intestatario)->text())
                                      : QVariant();
        DecodificaCampo(d.indice, d.campo, m_f.CasellaDecodifica(d.visibili.first()), contesto,
                        d.colonne.isEmpty() ? nullptr : &colonne);
    }
    // Read before the loop below writes, so TestoLibero works on the texts as they stood.
    QStringList memorizzati;
    for (int i : d.memorizzati)
        memorizzati << m_f.CasellaDecodifica(i)->text();
    // On a blank code nothing was decoded and `colonne` still holds the column names asked for,
    // not values; `vuoto` goes along to tell the two cases apart.
    const ScrittureIndirizzo scritture =
        TestoLibero(d, vuoto, modifica, memorizzati, ColonneLette(colonne, static_cast<int>(d.colonne.size())));
    for (const auto& [indice, testo] : scritture.testi)
        Scrivi(indice, testo);
    if (vuoto && modifica && fuoco)
        m_f.FuocoSu(d.visibili.first());
    // A code in the box closes the group whether or not it was found.
    if (!vuoto)
        m_f.ApriGruppo(d.gruppo, false);
}

} // namespace quote_header
