/*
 * Connects the shared pricing code of PrezziLivelli to a level row edited in text boxes, and adds
 * the steps that run when a level, a number or a saved price changes. A lookup goes through
 * CercaListino, which fills the unit-price box and notes in miPrezzoDaAltri whether a sibling row
 * supplied the price; that flag then decides whether the discounts are sought again. LeggiPrezzo
 * is the override that finds a sibling's price, in memory or in the table. After a save
 * AggPrezziAltri rewrites the siblings; it reads mdPrezzoAgg, msLivello1Agg and mbScontoVariato,
 * which must be set before it runs.
 */
#include "PrezziLivelliElenco.h"

#include "Confronti.h"
#include "ControlliCampo.h"
#include "ControlliLivelli.h"
#include "ErroreEsecuzione.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "RicalcoloLivelli.h"
#include "RigaLivello.h"
#include "TabelleDocumento.h"
#include "Transazioni.h"
#include "UtilGenerali.h"
#include "Valute.h"
#include "Varianti.h"
#include "frmMsgCom.h"

namespace levels {

PrezziLivelliElenco::PrezziLivelliElenco(FinestraRigheLivelli& righe, MembriLivelli& membri,
                                         ControlliLivelli& controlli, RigheElencoLivelli& righeElenco)
    : PrezziLivelli(righe, membri, controlli), m_righeElenco(righeElenco) {}

void PrezziLivelliElenco::AzzMemSconti() {
    AzzMemSconti(m_righeElenco.RecordsetVuoto());
}

// ---- where the level row lives ----------------------------------------------------------------------------

QString PrezziLivelliElenco::TestoQta(Cella) {
    return Testo(CampoLivelli::Quantita);
}
QString PrezziLivelliElenco::TestoPrezzo(Cella) {
    return Testo(CampoLivelli::PrezzoUnitario);
}
void PrezziLivelliElenco::ImpostaPrezzo(Cella, const QString& testo) {
    Scrivi(CampoLivelli::PrezzoUnitario, testo);
}
QString PrezziLivelliElenco::TestoImporto(Cella) {
    return Testo(CampoLivelli::Importo);
}
void PrezziLivelliElenco::ImpostaImporto(Cella, const QString& testo) {
    Scrivi(CampoLivelli::Importo, testo);
}

void PrezziLivelliElenco::ImpostaQtaCalcolata(Cella, double qta, bool daTotale) {
    const int decimali = shell::globali().giNumDecQta;
    Scrivi(CampoLivelli::Quantita,
           ggUtil().MascheraNumero(qta, decimali, QString(), false,
                                   daTotale ? QStringLiteral("#,###") : QStringLiteral("#,##0"), 0, QString(),
                                   daTotale ? QStringLiteral("^") : QStringLiteral("0")));
}

// The total label already counts the stored quantity of the row being edited, so that quantity is
// taken out before the typed one is added. With 50 in the label, 10 stored and 12 typed the answer
// is 50 - 10 + 12 = 52. For a new row (state 2) nothing is taken out, and the same 12 gives 62.
double PrezziLivelliElenco::SommaQta() {
    const UtilGenerali& u = ggUtil();
    double memorizzata = 0;
    if (m_righeElenco.StatoRighe() == 1) {
        // A quote row whose level rows are all gone has no current row: its stored quantity is simply 0.
        try {
            const QVariant qta = m_righeElenco.ValoreCampoCorrente(TabellaLivelliApp + QStringLiteral(".Qta"));
            memorizzata = u.ValoreDouble(qta);
        } catch (const ErroreEsecuzione& e) {
            // Only a missing current row may count as 0. Any other error goes on to the caller,
            // because a stored quantity wrongly taken as 0 would leave the row counted twice.
            if (e.numero() != NumeriErrore::NessunRecordCorrente)
                throw;
        }
    }
    return u.ValoreDouble(Controlli().lab(DatoLivelli::QtaTotale)) - memorizzata +
           u.ValoreDouble(Controlli().txt(CampoLivelli::Quantita));
}

void PrezziLivelliElenco::LivelliCella(Cella, QString& livello1, QString& livello2) {
    livello1 = Testo(CampoLivelli::Livello1);
    livello2 = Testo(CampoLivelli::Livello2);
}

double PrezziLivelliElenco::FattoreConversione() {
    return ggUtil().ValoreDouble(Controlli().txt(CampoLivelli::FatCon));
}

QString PrezziLivelliElenco::UnitaMisura() {
    return Testo(CampoLivelli::Um);
}

bool PrezziLivelliElenco::LivelliIncompleti() {
    const UtilGenerali& u = ggUtil();
    return u.EVuoto(Controlli().txt(CampoLivelli::Livello1)) || u.EVuoto(Controlli().txt(CampoLivelli::Livello2));
}

// The amount is read back from its box, so this must run after the new amount has been written
// there; DopoCalcPrezzo gives it that place.
void PrezziLivelliElenco::CalcLiraEuro() {
    const auto& r = Righe();
    util::ValoriValuta valori;
    util::ConvertiValuta(Testo(CampoLivelli::Importo), r.osCambio, r.osMonOper, r.osMoneta, valori, true, true, true);
    UtilGenerali::ImpostaTestoControllo(Controlli().lab(DatoLivelli::ValLire), TestoNumero(valori.lire));
    UtilGenerali::ImpostaTestoControllo(Controlli().lab(DatoLivelli::ValEuro), TestoNumero(valori.euro));
}

// ---- price lookup -----------------------------------------------------------------------------------------

int PrezziLivelliElenco::CercaPrezzo(bool pbSoloSconti) {
    QVariant prezzo;
    const int daAltri = PrezziLivelli::CercaPrezzo(Cella{}, prezzo, pbSoloSconti);
    // A discounts-only call stops here and leaves msPrezzoTrovato as the last real price lookup
    // set it.
    if (pbSoloSconti)
        return daAltri;
    // The price as the windows show it; an empty answer (a blank level, a failed search) stays empty.
    msPrezzoTrovato = EUnNull(prezzo) || prezzo.toString().trimmed().isEmpty()
                          ? QString()
                          : FormattaPrezzo(ggUtil().ValoreDouble(prezzo));
    return daAltri;
}

void PrezziLivelliElenco::PrezzaDaListino() {
    CercaListino();
    // CercaListino has to come first, because it sets miPrezzoDaAltri. With a sibling's price (1)
    // the row keeps the discounts it has.
    if (miPrezzoDaAltri == 0)
        ElaboraSconti(true, true);
}

void PrezziLivelliElenco::LivelloCambiato() {
    MostraDispGiac();
    PrezzaDaListino();
    // Needed whichever way the price was found: with a sibling's price ElaboraSconti is skipped,
    // and without this call the amount would still belong to the former price.
    CalcPrezzo(util::BaseCalcolo::PrezzoUnitario);
}

void PrezziLivelliElenco::NumeroCambiato(int indice) {
    const UtilGenerali& u = ggUtil();
    // A changed price or amount needs no new quantity discount, so it goes straight to the
    // repricing. An index that is neither Quantita nor PrezzoUnitario is taken as the amount.
    if (indice != CampoLivelli::Quantita) {
        CalcPrezzo(indice == CampoLivelli::PrezzoUnitario ? util::BaseCalcolo::PrezzoUnitario
                                                          : util::BaseCalcolo::Totale);
        return;
    }
    // Both flags are false so that the discounts are joined without repricing; the CalcPrezzo
    // below then does it once, with the new discount already in place.
    if (!util::UgualeA(Membri().osPromozione, QStringLiteral("S")) &&
        !u.EVuoto(Controlli().txt(CampoLivelli::Articolo)))
        RiprendiScontoQuantita(false, false);
    if (!u.EVuoto(Controlli().txt(CampoLivelli::Quantita)))
        CalcPrezzo(util::BaseCalcolo::PrezzoSeDato);
}

QVariant PrezziLivelliElenco::CercaListino() {
    try {
        // CercaPrezzo leaves the price text in msPrezzoTrovato, so it must run before the box is
        // written. An empty text clears the box instead of showing a zero price.
        miPrezzoDaAltri = CercaPrezzo(false);
        const UtilGenerali& u = ggUtil();
        Scrivi(CampoLivelli::PrezzoUnitario,
               msPrezzoTrovato.isEmpty() ? QString() : FormattaPrezzo(u.ValoreDouble(msPrezzoTrovato)));
        // The price is read back from the box, so the one remembered is the one shown. Zero is
        // left out because LeggiPrezzo answers a filled mvPrezzoUnico without looking further, and
        // 0 would then pass for a known price.
        const double prezzo = u.ValoreDouble(Controlli().txt(CampoLivelli::PrezzoUnitario));
        if (shell::ConfrontaValori(prezzo, 0, -8) != 0 && Regola() == RegolaPrezzo::Unico)
            mvPrezzoUnico = prezzo;
        return msPrezzoTrovato;
    } catch (...) {
        shell::frmMsgCom::MsgErrfrm();
        return QVariant();
    }
}

// Memory is tried before the table. Under rule Unico the table is queried until a non-zero price
// turns up; from then on mvPrezzoUnico answers alone.
bool PrezziLivelliElenco::LeggiPrezzo(Cella, double& pdPrezzo) {
    const int regola = Regola();
    if (mvPrezzoUnico && regola == RegolaPrezzo::Unico) {
        pdPrezzo = *mvPrezzoUnico;
        return true;
    }
    bool trovato = false;
    GestRecordset rs;
    QString handle;
    try {
        const UtilGenerali& u = ggUtil();
        QString sql =
            QStringLiteral("Select ValUnitario FROM ") + TabellaLivelliApp +
            FiltroRigaPreventivo(Testo(CampoLivelli::Anno), Testo(CampoLivelli::NumRif), Testo(CampoLivelli::RigLiv));
        // For a row A/2 the sibling A/1 can answer, while B/1 cannot.
        if (regola == RegolaPrezzo::PerLivello1)
            sql += QStringLiteral(" AND Livello1 = ") +
                   u.LetteraleSql(QVariant(Testo(CampoLivelli::Livello1)), TipoLetterale::Testo);
        // A stored row being edited is itself in the table and could answer with its own old
        // price, so rows with the level 2 shown are left out. The test looks at level 2 alone:
        // while A/2 is edited, B/2 is passed over too. A row being inserted is not stored yet and
        // needs no such filter.
        if (m_righeElenco.StatoRighe() == 1)
            sql += QStringLiteral(" AND Livello2 <> ") +
                   u.LetteraleSql(QVariant(Testo(CampoLivelli::Livello2)), TipoLetterale::Testo);
        // Any one of the matching rows answers.
        sql += QStringLiteral(" LIMIT 1");
        handle = rs.ApriRecordset(documents::Gestore(), shell::globali().gsConnPrimaria, QString(), sql, false, 4);
        if (!rs.RecordsetVuoto(handle)) {
            const double prezzo = rs.ValoreCampo(handle, QStringLiteral("Valunitario"), TipoValore::Doppio).toDouble();
            // A stored zero leaves trovato false and is not remembered, so the caller sees no
            // shared price.
            if (prezzo != 0) {
                pdPrezzo = prezzo;
                if (regola == RegolaPrezzo::Unico)
                    mvPrezzoUnico = prezzo;
                trovato = true;
            }
        }
        rs.ChiudiRecordset(handle);
    } catch (...) {
        shell::frmMsgCom::MsgErrfrm();
    }
    return trovato;
}

// ---- sibling update ---------------------------------------------------------------------------------------

void PrezziLivelliElenco::AggPrezziAltri() {
    const int regola = Regola();
    // With a price per combination a new price concerns the saved row alone, so only a changed
    // discount is a reason to touch the siblings.
    if (!mbFormCaricata || (regola == RegolaPrezzo::PerCombinazione && !mbScontoVariato))
        return;
    const UtilGenerali& u = ggUtil();
    // A single price remembered inside the transaction must not outlive its rollback.
    const std::optional<double> prezzoUnicoPrima = mvPrezzoUnico;
    // Raised once IniziaTrans has succeeded and lowered right after the commit, so the catch block
    // undoes only an open transaction. If Riposiziona fails after the commit, the error is shown
    // but the rewritten rows and mvPrezzoUnico stay.
    bool inTransazione = false;
    try {
        shell::Clessidra(true);
        shell::IniziaTrans(0, true, nullptr, true, QString());
        inTransazione = true;
        if (regola == RegolaPrezzo::Unico)
            mvPrezzoUnico = mdPrezzoAgg;
        // Stays false until Riposiziona has finished. The normal path and the catch block both set
        // it back to true; a path that forgot to would leave the controller refusing operations.
        mbOperAbil = false;
        const auto& r = Righe();
        documents::RicalcolaLivelli(TabellaLivelliApp, u.ValoreInteger(Controlli().txt(CampoLivelli::Anno)),
                                    u.ValoreLong(Controlli().txt(CampoLivelli::NumRif)),
                                    u.ValoreLong(Controlli().txt(CampoLivelli::RigLiv)), r.osFlagLivLis,
                                    mbScontoVariato, msLivello1Agg, mdPrezzoAgg, Testo(CampoLivelli::ScontoTot),
                                    u.ValoreDouble(Controlli().lab(DatoLivelli::ScontoEquivalente)), r.oiNumDecMon,
                                    r.osCambio, r.osMonOper, r.osMoneta, true);
        shell::ConfermaTrans(0, true, nullptr, true, QString());
        inTransazione = false;
        // Set after the commit, so a rollback leaves the former discount text in place.
        Membri().osDetScontoTot = Testo(CampoLivelli::ScontoTot);
        m_righeElenco.Riposiziona();
        mbOperAbil = true;
        shell::Clessidra(false);
    } catch (...) {
        if (inTransazione) {
            // If 10 was remembered and the saved price was 12, the memory goes back to 10, in step
            // with the rows that the rollback restores.
            mvPrezzoUnico = prezzoUnicoPrima;
            try {
                shell::AnnullaTrans(0, true, nullptr, true, QString());
            } catch (const ErroreEsecuzione&) {
                // The rollback's own failure must not hide the error that caused it.
            }
        }
        shell::Clessidra(false);
        mbOperAbil = true;
        shell::frmMsgCom::MsgErrfrm();
    }
}

} // namespace levels
