#include "IncollaRighe.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <utility>

#include "ErroreEsecuzione.h"
#include "ErroriDatabase.h"
#include "GestConnessioni.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "GuardiaTransazione.h"
#include "SpostamentoRighe.h"
#include "TabelleDiLavoro.h"
#include "UtilGenerali.h"

namespace quote_rows {

namespace {

// The sources' marks during a paste: the copy's RigLiv above this base.
constexpr qint32 kBaseMarcaCopia = 100000;
// A mark that meets a write conflict is tried again, a few times only.
constexpr int kTentativiConflitto = 3;

} // namespace

QString IncollaRighe::anno() const {
    return ggUtil().LetteraleSql(QVariant(m_finestra.Anno()), TipoLetterale::Intero);
}

QString IncollaRighe::numero() const {
    return ggUtil().LetteraleSql(QVariant(m_finestra.NumRif()), TipoLetterale::Lungo);
}

QString IncollaRighe::Rifiuto(const QString& salvare) const {
    if (!ggUtil().EVuoto(QVariant(m_finestra.Contesto().osStato)))
        return QStringLiteral("Preventivo stampato: Impossibile copiare/spostare");
    if (m_finestra.ModificheNonSalvate())
        return salvare;
    return QString();
}

// ---- marks ------------------------------------------------------------------------------------------------

bool IncollaRighe::AzzeraMarche() {
    const auto& g = shell::globali();
    try {
        // only the rows not at 0 are written (a row without a mark reads 0 for the moves that follow): a quote of
        // many rows is not rewritten whole for no mark
        EseguiSuPrimario(QStringLiteral("Update ") + g.gsTabDettApp +
                         QStringLiteral(" Set CopiaTaglia = 0 where anno = ") + anno() +
                         QStringLiteral(" AND NumRif = ") + numero() +
                         QStringLiteral(" AND (CopiaTaglia <> 0 OR CopiaTaglia IS NULL)"));
    } catch (const ErroreEsecuzione&) {
        m_finestra.MostraMessaggi({util::RiquadroErroreCorrente()});
        return false;
    }
    m_marca = 0;
    m_finestra.AbilitaIncolla(false);
    return true;
}

void IncollaRighe::CopiaTaglia(int copiaTaglia) {
    if (!m_finestra.ConRighe() || (copiaTaglia != 1 && copiaTaglia != 2))
        return;
    if (const QString rifiuto = Rifiuto(QStringLiteral("Salvare i dati prima di incollare/tagliare"));
        !rifiuto.isEmpty()) {
        m_finestra.MostraMessaggi({util::Comunicazione(rifiuto)});
        return;
    }
    m_finestra.Clessidra(true);
    if (!AzzeraMarche()) {
        m_finestra.Clessidra(false);
        return;
    }
    // the selected rows, or the current one when at most one is selected
    const QList<qint32> posizioni = m_finestra.PosizioniScelte();
    if (posizioni.isEmpty()) {
        m_finestra.Clessidra(false);
        return;
    }
    const bool marcate = ScriviMarche(posizioni, copiaTaglia);
    m_finestra.SvuotaSceltaGriglia();
    m_finestra.RileggiRighe();
    if (marcate) {
        m_marca = copiaTaglia;
        m_finestra.AbilitaIncolla(true);
    }
    m_finestra.Clessidra(false);
}

bool IncollaRighe::ScriviMarche(const QList<qint32>& posizioni, int copiaTaglia) {
    const auto& g = shell::globali();
    const QString quote = QStringLiteral(" where anno = ") + anno() + QStringLiteral(" AND NumRif = ") + numero();
    for (int tentativo = 1;; ++tentativo) {
        try {
            GuardiaTransazione guardia(DbPrimario());
            for (qint32 posizione : posizioni)
                if (EseguiSuPrimario(QStringLiteral("Update ") + g.gsTabDettApp +
                                     QStringLiteral(" Set CopiaTaglia = ") +
                                     ggUtil().LetteraleSql(QVariant(copiaTaglia), TipoLetterale::Intero) + quote +
                                     QStringLiteral(" AND RigDet = ") +
                                     ggUtil().LetteraleSql(QVariant(posizione), TipoLetterale::Lungo)) == 0)
                    throw ErroreEsecuzione(NumeriErrore::ConflittoScrittura,
                                           QStringLiteral("La riga è stata modificata da un'altra operazione"),
                                           QStringLiteral("CopiaTagliaDett"));
            guardia.Conferma();
            return true;
        } catch (const ErroreEsecuzione& e) {
            if (e.numero() == NumeriErrore::ConflittoScrittura && tentativo < kTentativiConflitto)
                continue;
            m_finestra.MostraMessaggi({util::RiquadroErroreCorrente()});
            return false;
        }
    }
}

// ---- paste ------------------------------------------------------------------------------------------------

void IncollaRighe::Incolla() {
    if (!m_finestra.ConRighe() || m_marca == 0)
        return;
    if (const QString rifiuto = Rifiuto(QStringLiteral("Salvare i dati prima di incollare")); !rifiuto.isEmpty()) {
        m_finestra.MostraMessaggi({util::Comunicazione(rifiuto)});
        return;
    }
    const int righe = m_finestra.NumeroRighe();
    if (righe == 0)
        return;
    qint32 bersaglio = m_finestra.PosizioneMostrata();
    if (righe == m_finestra.RigaCorrente() + 1 &&
        m_finestra.Chiedi({QStringLiteral("Ultima riga dei movimenti\r\nVuoi incollare sopra o sotto questa riga"),
                           {QStringLiteral("Sopra"), QStringLiteral("Sotto")},
                           QStringLiteral("Incollare sopra o sotto")}) == 2)
        ++bersaglio;

    m_finestra.Clessidra(true);
    m_finestra.SospendiContatore(true);
    qint32 ritorno = bersaglio - 1; // 0-based
    const int lineaVisibile = m_finestra.LineaVisibile();
    const long ultimoRigLiv = m_finestra.UltimoRigLiv();
    try {
        GuardiaTransazione guardia(DbPrimario());
        if (m_marca == 2)
            ritorno = std::max<qint32>(
                0, ritorno - MarcatePrimaDi(bersaglio, QStringLiteral("RigDet"), shell::globali().gsTabDettApp));
        SpostaMarcate(bersaglio);
        guardia.Conferma();
        m_finestra.RigheScritteFuoriController();
    } catch (const ErroreEsecuzione&) {
        // everything was rolled back: the rows stand as before the paste, and so do the numbers given out
        m_finestra.ImpostaUltimoRigLiv(ultimoRigLiv);
        util::MessaggioServizio errore = util::RiquadroErroreCorrente();
        errore.tipo = util::MessaggioServizio::Tipo::Errore; // the system message box
        m_finestra.MostraMessaggi({errore});
    }
    // the marks end with the paste, whatever became of it
    AzzeraMarche();
    try {
        // the grid's row changes reach the window at once, while its counter is held: nothing waits for the
        // event loop here
        m_finestra.Riposiziona(ritorno + 1);
        m_finestra.SospendiContatore(false);
        m_finestra.RileggiRighe();
        // the row shown stays on the grid line it had
        m_finestra.MostraInAlto(ritorno - lineaVisibile);
    } catch (const ErroreEsecuzione&) {
        // the rows are shown as they stand; the next refresh reads them again
    }
    m_finestra.SospendiContatore(false);
    m_finestra.Clessidra(false);
}

void IncollaRighe::SpostaMarcate(qint32 bersaglio) {
    const QString tabella = shell::globali().gsTabDettApp;
    const SpostamentoRighe spostamento(m_finestra.Anno(), m_finestra.NumRif());
    // Temporary positions, whatever the number of rows: the cut rows go above every row (alto), the
    // unmarked rows from the target on and the copies above those (2 * alto).
    const qint32 alto = spostamento.PosizioneOltreLUltima(QStringLiteral("RigDet"), tabella);
    spostamento.Sposta(QStringLiteral("RigDet"), tabella, bersaglio, 0, 2 * alto, QVariant(0));
    if (m_marca == 2)
        IncollaDaTaglia(QStringLiteral("RigDet"), tabella, alto);
    else
        IncollaDaCopia(QStringLiteral("RigDet"), tabella, 2 * alto);
    // the rows, pasted ones included, in their temporary order, numbered 1..n
    spostamento.Rinumera(QStringLiteral("RigDet"), tabella);
    // only the rows not at 0 are written (a row without a mark reads 0 for the moves that follow): a quote of
    // many rows is not rewritten whole for no mark
    EseguiSuPrimario(QStringLiteral("Update ") + tabella + QStringLiteral(" Set CopiaTaglia = 0 where anno = ") +
                     anno() + QStringLiteral(" AND NumRif = ") + numero() +
                     QStringLiteral(" AND (CopiaTaglia <> 0 OR CopiaTaglia IS NULL)"));
}

qint32 IncollaRighe::MarcatePrimaDi(qint32 prima, const QString& campo, const QString& tabella) const {
    QSqlQuery q(DbPrimario());
    if (!q.exec(QStringLiteral("Select count(*) as NumeroRec From ") + tabella + QStringLiteral(" where Anno = ") +
                anno() + QStringLiteral(" AND NumRif = ") + numero() + QStringLiteral(" AND CopiaTaglia = ") +
                ggUtil().LetteraleSql(QVariant(m_marca), TipoLetterale::Lungo) + QStringLiteral(" AND ") + campo +
                QStringLiteral(" < ") + ggUtil().LetteraleSql(QVariant(prima), TipoLetterale::Lungo)))
        ErroriDatabase::Solleva(q.lastError(), QStringLiteral("FlaggatiPrimaDiPunt"));
    return q.next() ? q.value(0).toInt() : 0;
}

void IncollaRighe::IncollaDaTaglia(const QString& campo, const QString& tabella, qint32 sposta) const {
    EseguiSuPrimario(QStringLiteral("Update ") + tabella + QStringLiteral(" Set ") + campo + QStringLiteral(" = ") +
                     campo + QStringLiteral(" + ") + QString::number(sposta) + QStringLiteral(" where Anno = ") +
                     anno() + QStringLiteral(" AND NumRif = ") + numero() + QStringLiteral(" AND CopiaTaglia = ") +
                     ggUtil().LetteraleSql(QVariant(m_marca), TipoLetterale::Lungo));
}

void IncollaRighe::IncollaDaCopia(const QString& campo, const QString& tabella, qint32 sposta) {
    const auto& g = shell::globali();
    const QString campoRigLiv = m_finestra.CampoRigLiv();
    long ultimoRigLiv = m_finestra.UltimoRigLiv();
    const qint32 primaCopia = qint32(ultimoRigLiv) + 1;
    {
        GestRecordset rs;
        const QString nuove =
            rs.ApriRecordset(*g.ggGestConn, g.gsConnPrimaria, QString(),
                             QStringLiteral("Select * From ") + tabella + QStringLiteral(" Where Anno = -1"), false, 2);
        const QString sorgenti = rs.ApriRecordset(
            *g.ggGestConn, g.gsConnPrimaria, QString(),
            QStringLiteral("Select * From ") + tabella + QStringLiteral(" where Anno = ") + anno() +
                QStringLiteral(" AND NumRif = ") + numero() + QStringLiteral(" AND CopiaTaglia = ") +
                ggUtil().LetteraleSql(QVariant(m_marca), TipoLetterale::Lungo) + QStringLiteral(" Order By ") + campo,
            false, 2);
        while (!rs.FineRecordset(sorgenti)) {
            if (const long esito = rs.CopiaRecordCorrente(sorgenti, nuove, true, false); esito != 0)
                throw ErroreEsecuzione(-esito - 100, QStringLiteral("Copia della riga non riuscita"),
                                       QStringLiteral("IncollaDaCopia"));
            rs.ImpostaCampo(nuove, campo, rs.ValoreCampo(sorgenti, campo, TipoValore::Lungo).toInt() + sposta);
            m_finestra.ImpostaUltimoRigLiv(++ultimoRigLiv);
            rs.ImpostaCampo(nuove, campoRigLiv, qint32(ultimoRigLiv));
            rs.ImpostaCampo(nuove, QStringLiteral("CopiaTaglia"), 0);
            rs.AggiornaRecord(nuove);
            rs.ModificaRecord(sorgenti);
            rs.ImpostaCampo(sorgenti, QStringLiteral("CopiaTaglia"), qint32(ultimoRigLiv) + kBaseMarcaCopia);
            rs.AggiornaRecord(sorgenti);
            rs.RecordSuccessivo(sorgenti);
        }
    }
    // the level rows of every source go under its copy's RigLiv, in one statement
    const QString liv = g.gsTabLivApp;
    // the columns as the engine names them (a catalogue lookup by name would miss PostgreSQL's folded names)
    QSqlQuery struttura(DbPrimario());
    if (!struttura.exec(QStringLiteral("Select * From ") + liv + QStringLiteral(" Where Anno = -1")))
        ErroriDatabase::Solleva(struttura.lastError(), QStringLiteral("IncollaDaCopia"));
    const QSqlRecord campi = struttura.record();
    QStringList colonne, valori;
    for (int i = 0; i < campi.count(); ++i) {
        const QString nome = campi.fieldName(i);
        colonne << nome;
        valori << (nome.compare(QLatin1String("RigLiv"), Qt::CaseInsensitive) == 0
                       ? QStringLiteral("(") + tabella + QStringLiteral(".CopiaTaglia - ") +
                             QString::number(kBaseMarcaCopia) + QStringLiteral(")")
                       : liv + QLatin1Char('.') + nome);
    }
    if (!colonne.isEmpty())
        EseguiSuPrimario(
            QStringLiteral("Insert Into ") + liv + QStringLiteral(" (") + colonne.join(QStringLiteral(", ")) +
            QStringLiteral(") Select ") + valori.join(QStringLiteral(", ")) + QStringLiteral(" From ") + liv +
            QStringLiteral(" INNER JOIN ") + tabella + QStringLiteral(" ON ") + liv + QStringLiteral(".Anno = ") +
            tabella + QStringLiteral(".Anno AND ") + liv + QStringLiteral(".NumRif = ") + tabella +
            QStringLiteral(".NumRif AND ") + liv + QStringLiteral(".RigLiv = ") + tabella +
            QStringLiteral(".RigLiv Where ") + liv + QStringLiteral(".Anno = ") + anno() + QStringLiteral(" AND ") +
            liv + QStringLiteral(".NumRif = ") + numero() + QStringLiteral(" AND ") + tabella +
            QStringLiteral(".CopiaTaglia > ") + QString::number(kBaseMarcaCopia));
    // A copied article row names its companion's copy when that was copied too, else no companion at all:
    // left as it was, it would name the source's companion and change or delete a row not its own.
    EseguiSuPrimario(
        QStringLiteral("Update ") + tabella + QStringLiteral(" Set RigLivRAEE = COALESCE((Select S.CopiaTaglia - ") +
        QString::number(kBaseMarcaCopia) + QStringLiteral(" From ") + tabella + QStringLiteral(" S Where S.Anno = ") +
        tabella + QStringLiteral(".Anno AND S.NumRif = ") + tabella + QStringLiteral(".NumRif AND S.RigLiv = ") +
        tabella + QStringLiteral(".RigLivRAEE AND S.CopiaTaglia > ") + QString::number(kBaseMarcaCopia) +
        QStringLiteral("), 0) where Anno = ") + anno() + QStringLiteral(" AND NumRif = ") + numero() +
        QStringLiteral(" AND RigLivRAEE > 0 AND RigLiv >= ") +
        ggUtil().LetteraleSql(QVariant(primaCopia), TipoLetterale::Lungo));
}

} // namespace quote_rows
