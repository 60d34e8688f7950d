/*
 * Proposes the next reference number and checks the printed number and date, reading the values
 * straight from the boxes it is given. The check goes in stages: nothing filled in, no numbering
 * row for the year, values beyond that row, then the same number on another quote. Each of the
 * first three ends it with false, so only the last stage can refuse the write, and only through
 * the user's answer.
 */
#include "NumerazionePreventivo.h"

#include <QDate>
#include <QLineEdit>

#include "ErroreEsecuzione.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "Numerazione.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"

namespace quote_header {

namespace {

// Gives back the dialog's answer, which the duplicate check compares with 1, the first button.
// With the defaults there is a single button and callers ignore the result.
int Messaggio(const QString& testo, const QString& primo = QStringLiteral("&Ok"),
              const QVariant& secondo = QVariant()) {
    return shell::frmMsgCom::msgCom(testo, primo, secondo, QVariant(), QVariant(), 80, false, 600, QVariant(), 1,
                                    QVariant(), false);
}

} // namespace

QVariant RicUltNum(const CampiNumerazione& campi, bool pbImpTxt) {
    const int anno = ggUtil().ValoreInteger(campi.anno->text());
    const qint32 numero = shell::ProssimoNumero(anno, shell::globali().gsTabTesta, QStringLiteral("numrif"), 0);
    // The number is returned either way; without pbImpTxt the box keeps its text.
    if (pbImpTxt)
        campi.numRif->setText(QString::number(numero));
    return numero;
}

QVariant NonValeNumDoc(const CampiNumerazione& campi) {
    bool rifiuta = false;
    try {
        UtilGenerali& u = ggUtil();
        // Only both boxes blank skip the check; one filled in is enough to go on.
        if (u.EVuoto(campi.numDoc) && u.EVuoto(campi.dataDoc))
            return false;
        const auto& g = shell::globali();
        const QDate dataDoc = u.ValoreData(campi.dataDoc);
        const int annoDoc = dataDoc.year();
        GestRecordset rs; // its record-sets close with it
        const QString numeratore =
            rs.ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(),
                             QStringLiteral("SELECT Numero, Data FROM %1 WHERE Anno = %2")
                                 .arg(g.gsTabNumer, u.LetteraleSql(annoDoc, TipoLetterale::Intero)),
                             false, 4);
        // Without a row there is nothing to compare with: the user is told and the duplicate
        // search is not reached.
        if (rs.RecordsetVuoto(numeratore)) {
            Messaggio(QStringLiteral("Attenzione: Numeratore non ancora creato nell'anno di stampa richiesto"));
            return false;
        }
        const qint32 ultimo = u.ValoreLong(rs.ValoreCampo(numeratore, QStringLiteral("Numero")));
        const QDate dataUltimo = u.ValoreData(rs.ValoreCampo(numeratore, QStringLiteral("Data")));
        // Either excess is enough. With a last number of 120 dated 10 March, number 121 warns, and
        // so does 120 dated 11 March, while 120 dated 10 March goes on to the duplicate search. An
        // invalid date on either side leaves the decision to the number alone.
        if (u.ValoreLong(campi.numDoc) > ultimo ||
            (dataDoc.isValid() && dataUltimo.isValid() && dataDoc > dataUltimo)) {
            Messaggio(QStringLiteral("Attenzione: Dati successivi a quelli contenuti nel numeratore:\r\nNumero: ") +
                      QString::number(ultimo).trimmed() + QStringLiteral("\r\nData: ") +
                      dataUltimo.toString(QStringLiteral("dd/MM/yyyy")));
            return false;
        }
        // numbers and dates only reach the statement, as literals of their kind
        const QString uguali =
            rs.ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(),
                             QStringLiteral("SELECT COUNT(*) AS DocUguale FROM %1 WHERE NumDoc = %2 AND DataDoc >= %3 "
                                            "AND DataDoc <= %4 AND (Anno <> %5 OR NumRif <> %6)")
                                 .arg(g.gsTabTesta, u.LetteraleSql(campi.numDoc, TipoLetterale::Lungo),
                                      u.LetteraleSql(QDate(annoDoc, 1, 1), TipoLetterale::Data),
                                      u.LetteraleSql(QDate(annoDoc, 12, 31), TipoLetterale::Data),
                                      u.LetteraleSql(campi.anno, TipoLetterale::Intero),
                                      u.LetteraleSql(campi.numRif, TipoLetterale::Lungo)),
                             false, 4);
        // The count spans the document date's calendar year and leaves out the row with this Anno
        // and NumRif, so a stored quote does not clash with itself. Any answer but the first
        // button, "Conferma", refuses.
        if (u.ValoreLong(rs.ValoreCampo(uguali, QStringLiteral("DocUguale"))) > 0)
            rifiuta =
                Messaggio(QStringLiteral("Attenzione: Esiste un altro documento con stesso prefisso, numero e anno "
                                         "documento"),
                          QStringLiteral("Conferma"), QStringLiteral("Annulla")) != 1;
    } catch (const ErroreEsecuzione&) {
        // a failing check does not block the write: the error is shown and the answer stands
        shell::frmMsgCom::MsgErrfrm();
    }
    // Only the question about the duplicate assigns this, as the last step of the try block, so a
    // check cut short by an ErroreEsecuzione answers false.
    return rifiuta;
}

} // namespace quote_header
