/*
 * Gives a new row its position and its permanent number, working on the quote's temporary tables
 * and on the window behind FinestraNumerazione. Numera checks the row, makes room if needed and
 * shows the numbers; DopoInserimento must follow the insert, to keep them or bring the old ones
 * back. RicordaNumeriInUso raises the counter Numera draws from, so it has to run before numbers
 * are given out for a quote that already has rows.
 */
#include "NumerazioneRighe.h"

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

#include "ErroriDatabase.h"
#include "GestConnessioni.h"
#include "Globali.h"
#include "SpostamentoRighe.h"
#include "UtilGenerali.h"

namespace quote_rows {

namespace {

// The first row of `sql`, positioned on it.
QSqlQuery Leggi(const QString& sql, const QString& dove) {
    const auto& g = shell::globali();
    QSqlQuery q(g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria));
    q.setForwardOnly(true);
    if (!q.exec(sql))
        ErroriDatabase::Solleva(q.lastError(), dove);
    q.next();
    return q;
}

} // namespace

QString NumerazioneRighe::filtro() const {
    return QStringLiteral(" where anno = ") +
           ggUtil().LetteraleSql(QVariant(m_finestra.Anno()), TipoLetterale::Intero) +
           QStringLiteral(" AND NumRif = ") +
           ggUtil().LetteraleSql(QVariant(m_finestra.NumRif()), TipoLetterale::Lungo);
}

QString NumerazioneRighe::Numera() {
    const auto& g = shell::globali();
    const QString rigDet = m_finestra.RigDetMostrato();
    const QString rigLiv = m_finestra.RigLivMostrato();
    m_finestra.MostraNumeri(QStringLiteral("1"), QStringLiteral("1"));
    const QString esito = m_finestra.ControllaRiga();
    // The numbers shown come back before the outcome is tested, so a refused row looks untouched.
    m_finestra.MostraNumeri(rigDet, rigLiv);
    if (!esito.isEmpty())
        return esito;

    qint32 posizione = 1;
    const int inserimento = m_finestra.PosizioneInserimento();
    if (inserimento <= 0) {
        QSqlQuery q = Leggi(QStringLiteral("Select RigDet from ") + g.gsTabDettApp + filtro() +
                                QStringLiteral(" order by RigDet DESC LIMIT 1"),
                            QStringLiteral("RicUltNum"));
        if (q.isValid())
            posizione = q.value(0).toInt() + 1;
    } else {
        // Inserting at 2 among rows 1, 2, 3 moves the last two to 3 and 4 and leaves 2 free. The
        // window is told next, so that positions it holds can follow the table.
        SpostamentoRighe(m_finestra.Anno(), m_finestra.NumRif())
            .Sposta(QStringLiteral("RigDet"), g.gsTabDettApp, inserimento, 1, 0);
        m_finestra.PosizioniSpostate(inserimento, 1);
        posizione = inserimento;
    }
    m_numerata = true;
    m_rigDetPrima = rigDet;
    m_rigLivPrima = rigLiv;
    ++m_ultimoRigLiv;
    m_finestra.MostraNumeri(QString::number(posizione), QString::number(m_ultimoRigLiv));
    return QString();
}

void NumerazioneRighe::DopoInserimento(bool riuscita) {
    // Without the flag, a failure before any numbering would show stale or empty numbers.
    if (!riuscita && m_numerata)
        m_finestra.MostraNumeri(m_rigDetPrima, m_rigLivPrima);
    m_numerata = false;
}

// The high mark counts the numbers that level rows and RAEE links still carry, so no number of a deleted row
// is given out again.
void NumerazioneRighe::RicordaNumeriInUso() {
    const auto& g = shell::globali();
    const QString dove = filtro();
    QSqlQuery q = Leggi(QStringLiteral("Select max(RigLiv) as MaxRigLiv, max(RigLivRAEE) as MaxRAEE from ") +
                            g.gsTabDettApp + dove,
                        QStringLiteral("CalcTotDocum"));
    const qint32 righe = ggUtil().ValoreLong(q.value(0), true);
    const qint32 raee = ggUtil().ValoreLong(q.value(1), true);
    QSqlQuery l = Leggi(QStringLiteral("Select max(RigLiv) as MaxRigLiv from ") + g.gsTabLivApp + dove,
                        QStringLiteral("CalcTotDocum"));
    const qint32 livelli = ggUtil().ValoreLong(l.value(0), true);
    // The current mark is among the candidates, so a lower maximum in the tables cannot pull it
    // down: a mark of 7 stays 7 when the rows now reach 5.
    m_ultimoRigLiv = std::max<long>({m_ultimoRigLiv, righe, raee, livelli});
}

} // namespace quote_rows
