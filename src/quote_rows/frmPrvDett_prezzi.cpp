// The row's unit price: what the price search reads of the quote, and the row's steps of pricing run on the row
// model (PrezziScontiRiga) and shown in the row's fields.
#include <QCheckBox>
#include <QLineEdit>

#include "Confronti.h"
#include "Globali.h"
#include "MessaggiServizio.h"
#include "PrezzoListinoRiga.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"
#include "frmPrvDett.h"

namespace quote_rows {

// The row is built again through RigaDaiCampi at each call, so the answer follows the fields as
// they stand.
bool frmPrvDett::RigaPrezzabile() const {
    return PrezziRiga().Prezzabile(RigaDaiCampi());
}

TestataPrezzoRiga frmPrvDett::TestataPrezzo() const {
    return QuotaPrezzi().Testata(m_ricordato);
}

// The account is read from the Intest box at each call, while the other values come from m_c and
// m_miAnnoMag.
TestataPrezzoRiga frmPrvDett::TestataPrezzoQuota() const {
    TestataPrezzoRiga t;
    t.tipoImporto = m_c.osQualeImporto;
    t.tipoConto = m_c.osIntTipo;
    t.conto = txt(Campo::Intest)->text();
    t.annoMag = static_cast<qint16>(m_miAnnoMag);
    t.listino = m_c.osListino;
    t.listinoIvato = m_c.osListIvato;
    t.listinoBase = m_c.osListBase;
    t.listinoBaseIvato = m_c.osListBaseIvato;
    t.cercaListinoBase = m_c.obCercaListBase;
    t.documentoIvato = m_c.osPrzIvato;
    t.dataRif = m_c.osDataRif;
    t.moneta = m_c.osMoneta;
    t.decimali = m_c.oiNumDecMonGes;
    return t;
}

// The step works on a copy and prima keeps the row as it was, so that Scrivi receives both states.
// Messages are shown before the fields are written; if passo throws, Scrivi is not reached.
void frmPrvDett::LavoraRiga(
    const std::function<void(RigaPreventivo&, const PrezziScontiRiga&, util::MessaggiServizio&)>& passo) {
    const RigaPreventivo prima = RigaDaiCampi();
    RigaPreventivo riga = prima;
    util::MessaggiServizio messaggi;
    passo(riga, PrezziRiga(), messaggi);
    util::MostraMessaggi(messaggi);
    m_legame.Scrivi(riga, prima);
}

// An empty esito adds no message, yet LavoraRiga still hands the row to Scrivi. An exception
// passes on to the caller.
void frmPrvDett::CercaPrezzo() {
    LavoraRiga([this](RigaPreventivo& riga, const PrezziScontiRiga& prezzi, util::MessaggiServizio& messaggi) {
        if (const auto esito = prezzi.CercaPrezzo(riga, TestataPrezzo()))
            messaggi << esito->messaggi;
    });
}

// A row that is not priceable goes through unsearched. Exceptions end in MsgErrfrm, so the caller
// gets no sign of a failure.
void frmPrvDett::CercaListino() {
    try {
        LavoraRiga([this](RigaPreventivo& riga, const PrezziScontiRiga& prezzi, util::MessaggiServizio& messaggi) {
            if (prezzi.Prezzabile(riga))
                prezzi.CercaListino(riga, TestataPrezzo(), messaggi);
        });
    } catch (...) {
        shell::frmMsgCom::MsgErrfrm();
    }
}

} // namespace quote_rows
