/*
 * Fills a quote row with the level combinations its grid lacks, working through the window's own
 * commands. Crea reads the combinations with one query, asks Manca whether the grid already holds
 * each, and lets creaRiga insert, price and save the missing ones. A refused command travels as a
 * private exception, so it ends the loop like an error but without a second message. The loop runs
 * inside one transaction, and failures share a single clean-up after the try block.
 */
#include "CreazioneRigheLivello.h"

#include <QVariant>
#include <optional>

#include "Confronti.h"
#include "ControlliCampo.h"
#include "ErroreEsecuzione.h"
#include "GestAvanzamento.h"
#include "GestConnessioni.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "GuardiaTransazione.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"

namespace levels {

namespace {

// A command the window refused during the creation: it has shown its own message already.
struct CreazioneRifiutata {
    QString messaggio;
};

} // namespace

// With two groups the table is joined to itself without a linking condition, which pairs each
// level of one with each of the other: 3 and 4 levels give 12 rows. Crea reads the results by the
// names Liv1 and Liv2.
QString CreazioneRigheLivello::SqlCombinazioni(const QString& livGruppo1, const QString& livGruppo2) {
    const UtilGenerali& u = ggUtil();
    if (u.EVuoto(QVariant(livGruppo2)))
        return QStringLiteral("Select LivComp.Livello as Liv1 FROM LivComp WHERE LivComp.LivGruppo = ") +
               u.LetteraleSql(QVariant(livGruppo1), TipoLetterale::Testo);
    return QStringLiteral("Select LivComp.Livello as Liv1, LivComp2.Livello as Liv2"
                          " FROM LivComp, LivComp as LivComp2 WHERE LivComp.LivGruppo = ") +
           u.LetteraleSql(QVariant(livGruppo1), TipoLetterale::Testo) + QStringLiteral(" AND LivComp2.LivGruppo = ") +
           u.LetteraleSql(QVariant(livGruppo2), TipoLetterale::Testo);
}

void CreazioneRigheLivello::Crea(const QString& livGruppo1, const QString& livGruppo2) {
    const auto& g = shell::globali();
    const bool dueGruppi = !ggUtil().EVuoto(QVariant(livGruppo2));
    m_inCorso = true;
    GestAvanzamento avanzamento;
    GestRecordset rs;
    QString handle;
    // Optional, so that the transaction opens inside the try block and can still be reached by the
    // clean-up below.
    std::optional<GuardiaTransazione> transazione;
    bool riuscita = false;
    try {
        transazione.emplace(0);
        shell::Clessidra(true);
        handle = rs.ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(), SqlCombinazioni(livGruppo1, livGruppo2),
                                  false, 4);
        // The progress shows on the rows window: the level window is not shown yet.
        avanzamento.AvviaAvanzamentoLivelli(m_finestra.PadreAvanzamento(), rs.NumeroRecord(handle),
                                            QStringLiteral("Creazione Automatica Livelli in corso"), 0, true, true, 24,
                                            QString(), 0, false);
        rs.PrimoRecord(handle);
        while (!rs.FineRecordset(handle)) {
            avanzamento.AvanzaAvanzamento(rs.PosizioneRecord(handle));
            const QString livello1 = rs.ValoreCampo(handle, QStringLiteral("Liv1"), TipoValore::Testo).toString();
            const QString livello2 =
                dueGruppi ? rs.ValoreCampo(handle, QStringLiteral("Liv2"), TipoValore::Testo).toString() : QString();
            // Combinations already in the grid are skipped, so running the creation again adds
            // just what is missing.
            if (Manca(livello1, livello2))
                creaRiga(livello1, livello2, dueGruppi);
            rs.RecordSuccessivo(handle);
        }
        avanzamento.ChiudiAvanzamento();
        rs.ChiudiRecordset(handle);
        transazione->Conferma();
        shell::Clessidra(false);
        riuscita = true;
    } catch (const CreazioneRifiutata&) {
        // the window showed why
    } catch (const std::exception&) {
        shell::frmMsgCom::MsgErrfrm();
    }
    // This also runs when the query never opened, with handle still empty.
    if (!riuscita) {
        avanzamento.ChiudiAvanzamento();
        rs.ChiudiRecordset(handle);
        shell::Clessidra(false);
        try {
            // There is nothing to undo if opening the transaction failed or if it is already
            // closed.
            if (transazione && transazione->Aperta())
                transazione->Annulla();
        } catch (const std::exception&) {
            // The rollback's own failure must not hide the error that caused it.
        }
        // Comes after the rollback, so the grid does not reload rows that are about to vanish.
        m_finestra.TornaARigheMemorizzate();
    }
    m_inCorso = false;
}

// A new level row of these levels, priced as if typed, saved without a quantity.
void CreazioneRigheLivello::creaRiga(const QString& livello1, const QString& livello2, bool dueGruppi) {
    // The order matters: "Nuovo" provides the row whose boxes are typed, pricing needs the levels
    // typed, and "Salva" stores the priced result. A refusal at either command leaves through the
    // exception and undoes the rows created before it too.
    if (const QString esito = m_finestra.EseguiButtonComando(QStringLiteral("Nuovo")); !esito.isEmpty())
        throw CreazioneRifiutata{esito};
    m_finestra.DigitaLivelli(livello1, livello2, dueGruppi);
    m_finestra.PrezzaRigaNuova();
    if (const QString esito = m_finestra.EseguiButtonComando(QStringLiteral("Salva")); !esito.isEmpty())
        throw CreazioneRifiutata{esito};
}

bool CreazioneRigheLivello::Manca(const QString& livello1, const QString& livello2) {
    try {
        return !m_finestra.TrovaRigaLivello([&](const QString& riga1, const QString& riga2) {
            // An empty livello2 leaves the second code unchecked, which is how Crea asks when the
            // article has one group.
            return util::StessoCodice(riga1, livello1) && (livello2.isEmpty() || util::StessoCodice(riga2, livello2));
        });
    } catch (const ErroreEsecuzione& e) {
        // No level row yet: the combination is missing.
        if (e.numero() != NumeriErrore::NessunRecordCorrente)
            shell::frmMsgCom::MsgErrfrm();
    } catch (const std::exception&) {
        shell::frmMsgCom::MsgErrfrm();
    }
    return true;
}

} // namespace levels
