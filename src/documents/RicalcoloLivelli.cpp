/*
 * Recomputes price, discount and amounts on the level rows of one quote row, editing them one by
 * one through an updatable record-set. The query narrows the rows by document, level and state;
 * the loop then decides for each one whether its unit price changes, and derives the total and the
 * Lira and Euro values from whatever price the row ends up with. Each row is stored before the
 * next is read.
 */
#include "RicalcoloLivelli.h"

#include "AritmeticaImporti.h"
#include "GestConnessioni.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "TabelleDocumento.h"
#include "UtilGenerali.h"
#include "Valute.h"
#include "Varianti.h"

namespace documents {

void RicalcolaLivelli(const QString& tabella, qint16 anno, qint32 numero, qint32 rigLiv, const QString& regolaPrezzo,
                      bool tuttiLivelli, const QString& livello1, double prezzo, const QString& sconto,
                      const QVariant& percentuale, int decimali, const QString& cambio, const QString& operatore,
                      const QString& moneta, bool soloNonElaborate) {
    const UtilGenerali& u = ggUtil();
    const int regola = u.ValoreInteger(regolaPrezzo, false, true);
    const double percento = u.ValoreDouble(percentuale);

    QString sql = QStringLiteral("Select *") + QStringLiteral(" FROM ") + TabellaAmmessa(tabella) +
                  QStringLiteral(" WHERE Anno = ") + u.LetteraleSql(anno, TipoLetterale::Intero) +
                  QStringLiteral(" AND NumRif = ") + u.LetteraleSql(numero, TipoLetterale::Lungo) +
                  QStringLiteral(" AND RigLiv = ") + u.LetteraleSql(rigLiv, TipoLetterale::Lungo);
    // Other rules select the rows of the remaining levels too, because the new discount reaches
    // them even where their price stays.
    if (regola == 1 && !tuttiLivelli)
        sql += QStringLiteral(" AND Livello1 = ") + u.LetteraleSql(livello1, TipoLetterale::Testo);
    if (soloNonElaborate)
        // An open row's state is blank: Null, or the empty text the rows controller writes for it.
        sql += QStringLiteral(" AND (StatoRiga is null OR StatoRiga = '')");

    GestRecordset rs;
    const QString h = rs.ApriRecordset(Gestore(), shell::globali().gsConnPrimaria, QString(), sql, false, 2);
    for (; !rs.FineRecordset(h); rs.RecordSuccessivo(h)) {
        // The field assignments below belong between this call and AggiornaRecord, which stores
        // the row.
        rs.ModificaRecord(h);
        const QVariant livello = rs.ValoreCampoGrezzo(h, QStringLiteral("Livello1"));
        // A Null turns into an empty text, which would match an empty `livello1`; the Null test
        // rules that out.
        const bool stessoLivello = !EUnNull(livello) && livello.toString().compare(livello1, Qt::CaseInsensitive) == 0;
        if (stessoLivello || regola == 0)
            rs.ImpostaCampo(h, QStringLiteral("Valunitario"), prezzo);
        rs.ImpostaCampo(h, QStringLiteral("ScontoTot"), sconto);
        const double qta = rs.ValoreCampo(h, QStringLiteral("Qta"), TipoValore::Doppio).toDouble();
        if (qta > 0) {
            // The price is read back from the record, so a row whose level did not match is
            // totalled on its own old price.
            const double netto = util::ApplicaSconto(
                rs.ValoreCampo(h, QStringLiteral("Valunitario"), TipoValore::Doppio), percento, 0, false);
            // The amount is stored as a number rounded to the currency's decimals, never as display text.
            const double totale = u.Arrotonda(qta * netto, QStringLiteral("A"), 1, -decimali);
            rs.ImpostaCampo(h, QStringLiteral("ValTotale"), totale);
            util::ValoriValuta valori;
            util::ConvertiValuta(totale, cambio, operatore, moneta, valori, true, true, true, QVariant(), QVariant(),
                                 QVariant(), false, false, QStringLiteral("E"), QStringLiteral("E"), false);
            rs.ImpostaCampo(h, QStringLiteral("ValLire"), valori.lire);
            rs.ImpostaCampo(h, QStringLiteral("ValEuro"), valori.euro);
        }
        rs.AggiornaRecord(h);
    }
    rs.ChiudiRecordset(h);
}

} // namespace documents
