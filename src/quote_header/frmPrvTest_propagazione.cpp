// The steps that bring the stored rows and expense rows of a saved quote into line with its changed header.
// They run inside the save's transaction: a step that answers false has shown its error, and the caller rolls the
// whole save back.
#include <QCheckBox>
#include <QHash>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>

#include "AritmeticaImporti.h"
#include "Dialetto.h"
#include "DialettoSql.h"
#include "ErroreEsecuzione.h"
#include "ErroriDatabase.h"
#include "frmMsgCom.h"
#include "frmPrvTest.h"
#include "GestConnessioni.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "IstruzioneLegata.h"
#include "IstruzioneLegata.h"
#include "MenuClient.h"
#include "ParametriMenu.h"
#include "RicalcoloLivelli.h"
#include "SpeseDocumento.h"
#include "UtilGenerali.h"
#include "ValutaRighe.h"
#include "Varianti.h"

namespace quote_header {

namespace {

const QString kDett = QStringLiteral("QuotixDett");
const QString kLiv = QStringLiteral("QuotixLiv");
const QString kSpese = QStringLiteral("QuotixSpese");

bool Uguali(const QString& a, const QString& b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

bool Vuoto(const QString& testo) {
    return testo.trimmed().isEmpty();
}

// A blank text is stored as Null, never as an empty text or a zero.
QVariant TestoONull(const QString& testo) {
    return Vuoto(testo) ? ValoreNull() : QVariant(testo.trimmed());
}

QSqlDatabase DatabasePrimario() {
    const shell::Globali& g = shell::globali();
    if (!g.ggGestConn)
        ErroriDatabase::Solleva(NumeriErrore::OggettoNonImpostato, QStringLiteral("Connessione non aperta"),
                                QStringLiteral("frmPrvTest"));
    return g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria);
}

// An action statement on the primary connection (inside the save's transaction) with its values bound.
void Esegui(const QString& sql, const QVariantList& valori, const QString& origine) {
    EseguiLegata(DatabasePrimario(), sql, valori, origine);
}

// The first column of the first row of a bound query; an invalid value when it gives no row.
QVariant Leggi(const QString& sql, const QVariantList& valori, const QString& origine) {
    QSqlQuery q = EseguiLegata(DatabasePrimario(), sql, valori, origine);
    return q.next() ? q.value(0) : QVariant();
}

// Shows a failure of an expense service: its own number and text.
void MostraErroreSpese(long numero, const QString& testo) {
    shell::frmMsgCom::MsgErrfrm(testo, static_cast<qlonglong>(numero));
}

} // namespace

// The rows of type A and M and every expense row that carried the old VAT code get the new one; every one of them
// when the old code was blank.
bool frmPrvTest::VerAggCambioIva(bool& pbModifDett, bool& pbAggPiede) {
    if (!mbAggRigheIva)
        return true;
    try {
        const UtilGenerali& u = ggUtil();
        const QVariantList chiave{u.ValoreInteger(txt(CampoTestata::Anno)), u.ValoreLong(txt(CampoTestata::NumRif))};
        const QString nuova = txt(CampoTestata::Iva)->text().trimmed();
        QString condizione;
        QVariantList valori{nuova};
        valori += chiave;
        if (!Vuoto(msIvaBase)) {
            condizione = QStringLiteral(" AND iva = ?");
            valori << msIvaBase.trimmed();
        }
        Esegui(QStringLiteral("UPDATE ") + kDett +
                   QStringLiteral(" SET iva = ? WHERE Anno = ? AND NumRif = ? AND (TipoRiga = 'A' OR TipoRiga = 'M')") +
                   condizione,
               valori, QStringLiteral("VerAggCambioIva"));
        Esegui(QStringLiteral("UPDATE ") + kSpese + QStringLiteral(" SET iva = ? WHERE Anno = ? AND NumRif = ?") +
                   condizione,
               valori, QStringLiteral("VerAggCambioIva"));
    } catch (const ErroreEsecuzione&) {
        shell::frmMsgCom::MsgErrfrm();
        return false;
    }
    pbModifDett = true;
    pbAggPiede = true;
    return true;
}

// Re-prices the A and M rows without a state that carried the old customer discount or take the payment discount:
// new discount chain, new row total at the unchanged unit price, new Lire and Euro values.
bool frmPrvTest::VerAggCambioScoCli(bool& pbModifDett, bool& pbAggPiede) {
    if (!mbAggRigheScoCli && !mbAggRigheScoPag)
        return true;
    GestRecordset rs;
    try {
        const UtilGenerali& u = ggUtil();
        const shell::Globali& g = shell::globali();
        const qint16 anno = u.ValoreInteger(txt(CampoTestata::Anno));
        const qint32 numero = u.ValoreLong(txt(CampoTestata::NumRif));
        const QString nuovoScontoCli = txt(CampoTestata::ScontoCli)->text().trimmed();
        const bool pagamentoSuRighe =
            che(CasellaTestata::ScoPagSuDett) && che(CasellaTestata::ScoPagSuDett)->checkState() == Qt::Checked;
        const QString scontoPag = txt(CampoTestata::ScontoPag)->text().trimmed();
        const QString cambio = txt(CampoTestata::Cambio)->text();
        const QString moneta = txt(CampoTestata::Moneta)->text();
        const bool livelliGestiti = Uguali(g.gsGesTaglie, QStringLiteral("S"));

        // the level articles of the quote's rows, by lower-case article code
        QHash<QString, bool> articoliConLivelli;
        if (livelliGestiti) {
            QSqlDatabase db = DatabasePrimario();
            QSqlQuery q(db);
            q.setForwardOnly(true);
            if (!q.prepare(QStringLiteral("SELECT DISTINCT d.Articolo, a.LivGruppo1 FROM ") + kDett +
                           QStringLiteral(" d INNER JOIN Articoli a ON d.Articolo = a.Articolo"
                                          " WHERE d.Anno = ? AND d.NumRif = ?")))
                ErroriDatabase::Solleva(q.lastError(), QStringLiteral("VerAggCambioScoCli"));
            q.addBindValue(anno);
            q.addBindValue(numero);
            if (!q.exec())
                ErroriDatabase::Solleva(q.lastError(), QStringLiteral("VerAggCambioScoCli"));
            while (q.next())
                if (!Vuoto(q.value(1).toString()))
                    articoliConLivelli.insert(q.value(0).toString().trimmed().toLower(), true);
        }

        // The rows of the quote that may be re-priced; which of them are is decided here, row by row, with the
        // same comparison that decides their new customer discount.
        const QString sql = QStringLiteral("SELECT * FROM ") + kDett + QStringLiteral(" WHERE Anno = ") +
                            u.LetteraleSql(anno, TipoLetterale::Intero) + QStringLiteral(" AND NumRif = ") +
                            u.LetteraleSql(numero, TipoLetterale::Lungo) +
                            QStringLiteral(" AND (TipoRiga = 'A' OR TipoRiga = 'M') AND StatoRiga IS NULL"
                                           " ORDER BY RigDet");
        const QString h = rs.ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(), sql, false, 2);
        for (; !rs.FineRecordset(h); rs.RecordSuccessivo(h)) {
            const bool clienteUguale =
                mbAggRigheScoCli &&
                Uguali(rs.ValoreCampo(h, QStringLiteral("ScontoCli"), 8).toString(), msScontoCliBase);
            const bool soggettaPagamento =
                Uguali(rs.ValoreCampo(h, QStringLiteral("FlScontoPag"), 8).toString(), QStringLiteral("S"));
            if (!clienteUguale && !(mbAggRigheScoPag && soggettaPagamento))
                continue;
            rs.ModificaRecord(h);
            if (clienteUguale)
                rs.ImpostaCampo(h, QStringLiteral("ScontoCli"), TestoONull(nuovoScontoCli));
            QVariantList termini{
                rs.ValoreCampo(h, QStringLiteral("ScontoArt"), 8), rs.ValoreCampo(h, QStringLiteral("ScontoCli"), 8),
                rs.ValoreCampo(h, QStringLiteral("ScontoQuant"), 8), rs.ValoreCampo(h, QStringLiteral("ScontoTab"), 8)};
            if (pagamentoSuRighe && soggettaPagamento)
                termini << scontoPag;
            const QString scontoTot = util::UnisciSconti(termini);
            rs.ImpostaCampo(h, QStringLiteral("ScontoTot"), TestoONull(scontoTot));
            const double percentuale = util::ScontoEquivalente(scontoTot, 0, 6);

            double totale = rs.ValoreCampo(h, QStringLiteral("ValTotale"), 5).toDouble();
            const QString articolo = rs.ValoreCampo(h, QStringLiteral("Articolo"), 8).toString().trimmed().toLower();
            if (livelliGestiti && articoliConLivelli.contains(articolo)) {
                const qint32 rigLiv = rs.ValoreCampo(h, QStringLiteral("RigLiv"), 3).toInt();
                documents::RicalcolaLivelli(kLiv, anno, numero, rigLiv, QStringLiteral("2"), true, QString(), 0,
                                            scontoTot, percentuale, miNumDecMon, cambio, msMonOper, moneta, true);
                // a row whose level rows are all gone is worth nothing
                const QVariant somma = Leggi(QStringLiteral("SELECT SUM(ValTotale) FROM ") + kLiv +
                                                 QStringLiteral(" WHERE Anno = ? AND NumRif = ? AND RigLiv = ?"),
                                             {anno, numero, rigLiv}, QStringLiteral("VerAggCambioScoCli"));
                totale = EUnNull(somma) || !somma.isValid() ? 0 : somma.toDouble();
            } else {
                const double qta = rs.ValoreCampo(h, QStringLiteral("Qta"), 5).toDouble();
                const double unitario = rs.ValoreCampo(h, QStringLiteral("ValUnitario"), 5).toDouble();
                if (qta != 0 && unitario != 0)
                    totale = u.Arrotonda(
                        util::ImportoNettoRiga(unitario, qta, percentuale, g.gbArrUnitIntermedio, miNumDecMonGes),
                        QStringLiteral("A"), 1, -miNumDecMon);
            }
            rs.ImpostaCampo(h, QStringLiteral("ValTotale"), totale);
            const util::ValoriValuta valori = LireEdEuroRiga(totale, cambio, msMonOper, moneta);
            rs.ImpostaCampo(h, QStringLiteral("ValLire"), valori.lire);
            rs.ImpostaCampo(h, QStringLiteral("ValEuro"), valori.euro);
            rs.AggiornaRecord(h);
        }
        rs.ChiudiRecordset(h);
    } catch (const ErroreEsecuzione&) {
        shell::frmMsgCom::MsgErrfrm();
        return false;
    }
    pbModifDett = true;
    pbAggPiede = true;
    return true;
}

// The agents' commissions of the rows follow the header's, for each agent whose change the user confirmed.
bool frmPrvTest::VerAggCambioProvv(bool& pbModifDett) {
    try {
        if (miAggRigheProvv1 > 0) {
            AggCambioProvv(QStringLiteral("1"), msPercProvv1Base, txt(CampoTestata::PercProvv1)->text(),
                           miAggRigheProvv1);
            pbModifDett = true;
        }
        if (miAggRigheProvv2 > 0) {
            AggCambioProvv(QStringLiteral("2"), msPercProvv2Base, txt(CampoTestata::PercProvv2)->text(),
                           miAggRigheProvv2);
            pbModifDett = true;
        }
    } catch (const ErroreEsecuzione&) {
        shell::frmMsgCom::MsgErrfrm();
        return false;
    }
    return true;
}

// Every row of the quote ("&Tutte", 1) or only those with the old commission gets the new one; a blank commission
// is stored and matched as Null.
void frmPrvTest::AggCambioProvv(const QString& psNumProv, const QString& psOldVal, const QString& psNewVal,
                                int piAggProvAg) {
    const UtilGenerali& u = ggUtil();
    // only the two agents' columns exist: the column name never comes from anything else
    const QString colonna =
        psNumProv.trimmed() == QLatin1String("2") ? QStringLiteral("PercProvv2") : QStringLiteral("PercProvv1");
    auto numero = [&u](const QString& testo) { return Vuoto(testo) ? ValoreNull() : QVariant(u.ValoreDouble(testo)); };
    QVariantList valori{numero(psNewVal), u.ValoreInteger(txt(CampoTestata::Anno)),
                        u.ValoreLong(txt(CampoTestata::NumRif))};
    QString sql = QStringLiteral("UPDATE ") + kDett + QStringLiteral(" SET ") + colonna +
                  QStringLiteral(" = ? WHERE Anno = ? AND NumRif = ?");
    if (piAggProvAg != 1) {
        if (Vuoto(psOldVal)) {
            sql += QStringLiteral(" AND ") + colonna + QStringLiteral(" IS NULL");
        } else {
            sql += QStringLiteral(" AND ") + colonna + QStringLiteral(" = ?");
            valori << u.ValoreDouble(psOldVal);
        }
    }
    Esegui(sql, valori, QStringLiteral("AggCambioProvv"));
}

// The payment's expenses are not carried into the rows: the step is kept in the chain and changes nothing.
bool frmPrvTest::VerAggCambioSpesePag(bool& pbModifDett, bool& pbAggPiede) {
    (void)pbModifDett;
    (void)pbAggPiede;
    return true;
}

// The customer's charge expense and the pension-fund expense of a stored quote follow its customer and document
// type. The base of the charge expense is renewed by the caller only once the save is committed, so a rolled-back
// save compares against the old expense again.
bool frmPrvTest::AggSpesaClie(bool& pbModifDett, bool& pbAggPiede) {
    bool cambiate = false;
    try {
        const UtilGenerali& u = ggUtil();
        const qint16 anno = u.ValoreInteger(txt(CampoTestata::Anno));
        const qint32 numero = u.ValoreLong(txt(CampoTestata::NumRif));
        const QString moneta = txt(CampoTestata::Moneta)->text();
        const QString iva = txt(CampoTestata::Iva)->text();
        long numErrore = 0;
        QString testoErrore;
        if (!Uguali(msSpesa, msSpesaBase) && m_imp.mbSpesaClieAutom) {
            const long esito = documents::CambiaSpesaCliente(kSpese, anno, numero, msSpesaBase, msSpesa, msSegnoBase,
                                                             msSegno, moneta, iva, numErrore, testoErrore);
            if (esito > 0) {
                MostraErroreSpese(numErrore, testoErrore);
                return false;
            }
            cambiate = esito < 0;
        }
        if (!documents::CassaPrevPresente(kSpese, anno, numero)) {
            const QString cassa = shell::LeggiParMenuSeAttivo(QStringLiteral("CauCon.SpesaCassaPrev")).trimmed();
            if (!cassa.isEmpty()) {
                const long esito =
                    documents::CambiaSpesaCliente(kSpese, anno, numero, cassa, mbCassaPrevCli ? cassa : QString(),
                                                  msSegnoBase, msSegno, moneta, iva, numErrore, testoErrore);
                if (esito > 0) {
                    MostraErroreSpese(numErrore, testoErrore);
                    return false;
                }
                cambiate = cambiate || esito < 0;
            }
        }
    } catch (const ErroreEsecuzione&) {
        shell::frmMsgCom::MsgErrfrm();
        return false;
    }
    if (cambiate) {
        pbModifDett = true;
        pbAggPiede = true;
    }
    return true;
}

// After the first save of a new quote: its standard expenses, the pension-fund expense of a customer subject to it
// and the customer's charge expense. A failed call is shown and the others still run.
bool frmPrvTest::AggSpeseStandard(bool& pbAggPiede) {
    bool riuscito = true;
    try {
        const UtilGenerali& u = ggUtil();
        const qint16 anno = u.ValoreInteger(txt(CampoTestata::Anno));
        const qint32 numero = u.ValoreLong(txt(CampoTestata::NumRif));
        const QString moneta = txt(CampoTestata::Moneta)->text();
        const QString iva = txt(CampoTestata::Iva)->text();
        auto aggiungi = [&](const QString& codice) {
            long numErrore = 0;
            QString testoErrore;
            bool aggiunte = false;
            if (documents::AggiungiSpeseStandard(kSpese, anno, numero, msSegno, moneta, iva, aggiunte, numErrore,
                                                 testoErrore, codice) != 0) {
                MostraErroreSpese(numErrore, testoErrore);
                riuscito = false;
            }
            if (aggiunte)
                pbAggPiede = true;
        };
        aggiungi(QString());
        const QString cassa = shell::LeggiParMenuSeAttivo(QStringLiteral("CauCon.SpesaCassaPrev")).trimmed();
        if (!cassa.isEmpty() && mbCassaPrevCli)
            aggiungi(cassa);
        if (m_imp.mbSpesaClieAutom && !Vuoto(msSpesa))
            aggiungi(msSpesa.trimmed());
    } catch (const ErroreEsecuzione&) {
        shell::frmMsgCom::MsgErrfrm();
        return false;
    }
    return riuscito;
}

} // namespace quote_header
