#include "CopiaLavoro.h"

#include <QVariant>

#include "BloccoDocumenti.h"
#include "ValoriCampo.h"
#include "DialettoSql.h"
#include "ErroreEsecuzione.h"
#include "GestConnessioni.h"
#include "Globali.h"
#include "GuardiaTransazione.h"
#include "StatiBlocco.h"
#include "TabelleDocumento.h"
#include "TrasferimentoInBlocco.h"
#include "TrasferimentoRighe.h"
#include "UtilGenerali.h"

namespace documents {

namespace {

// The hourglass for the length of a routine.
class Clessidra {
public:
    Clessidra() { shell::Clessidra(true); }
    ~Clessidra() { shell::Clessidra(false); }
    Clessidra(const Clessidra&) = delete;
    Clessidra& operator=(const Clessidra&) = delete;
};

// A copy this large changes what the working table holds enough for the planner's old statistics to mislead it.
constexpr int kRigheStatistiche = 1000;

// Fresh statistics of a working table a large copy has just filled, so that the rows window's statements on it
// are planned for those rows; statistics that already count the document's rows stand. Only a speed matter: when
// it fails the copy stands as it is.
void statisticheAggiornate(const QString& tabella, qint16 anno, qint32 numero, bool chiaveNumRif, int righe) {
    const QString colonnaNumero = chiaveNumRif ? QStringLiteral("NumRif") : QStringLiteral("NumReg");
    const QString documento = QStringLiteral("Anno = %1 AND %2 = %3").arg(anno).arg(colonnaNumero).arg(numero);
    try {
        DialettoSql::AggiornaStatistiche(Gestore().DatabaseConnessione(shell::globali().gsConnPrimaria), tabella,
                                         {QStringLiteral("Anno"), colonnaNumero}, documento, righe);
    } catch (const ErroreEsecuzione&) {
        // the planner keeps the statistics it had, as autovacuum would leave them until its next pass
    }
}

// Rewrites the state of the lock held under `alias`; answers the lock service's answer.
int scriviStato(const QString& stato, QString& alias) {
    QString utente, gestione = QStringLiteral("M"), varie, statoTrovato;
    return shell::BloccaDocumento(stato, QString(), 0, 0, 0, -1, alias, QStringLiteral("Il movimento"), utente,
                                  gestione, varie, 0, QString(), 0, 0, 0, statoTrovato);
}

// The slot (C, D or E of SvuotaAppoggio) that empties one optional working table only.
bool svuotaAppoggioOpzionale(qint16 anno, qint32 numero, std::size_t coppia, const QString& appoggio,
                             util::MessaggiServizio& messaggi) {
    const QVariant t(appoggio);
    switch (coppia) {
    case 0:
        return SvuotaAppoggio(anno, numero, {}, {}, {}, true, messaggi, t);
    case 1:
        return SvuotaAppoggio(anno, numero, {}, {}, {}, true, messaggi, {}, t);
    default:
        return SvuotaAppoggio(anno, numero, {}, {}, {}, true, messaggi, {}, {}, t);
    }
}

bool numRif(const CoppiaTabelle& c) {
    return c.colonnaNumero.compare(QStringLiteral("NumRif"), Qt::CaseInsensitive) == 0;
}

} // namespace

bool ApriCopiaLavoro(const QString& tipo, const QString& descrizione, qint16 anno, qint32 numero,
                     const QString& gestione, int modo, QString& alias, bool giaBloccato,
                     util::MessaggiServizio& messaggi) {
    Clessidra clessidra;
    const DefinizioneDocumento d = DefinizioneCorrente();
    const bool conversione = modo > 1;

    if (conversione && giaBloccato) {
        // The held lock may record an interrupted write-back: its working copy must survive.
        if (RiscritturaInterrotta(anno, numero, tipo)) {
            messaggi.append(AvvisoRiscritturaInterrotta(anno, numero));
            return false;
        }
        if (scriviStato(StatoBlocco::AperturaConversione, alias) > 0)
            return false;
    } else {
        QString utente, sezione = gestione, varie, statoTrovato;
        const QString stato = conversione ? StatoBlocco::AperturaConversione : StatoBlocco::AperturaCreata;
        if (shell::BloccaDocumento(stato, tipo, anno, numero, -1, -1, alias, descrizione, utente, sezione, varie, 0,
                                   QString(), 0, 0, 0, statoTrovato) > 0)
            return false;
    }

    {
        GuardiaTransazione transazione;
        if (!SvuotaAppoggio(anno, numero, d.tabDettApp, d.tabLivApp, QVariant(), true, messaggi,
                            d.opzionali[0].appoggio, d.opzionali[1].appoggio, d.opzionali[2].appoggio))
            return false;
        transazione.Conferma();
    }
    // Each table is copied in a transaction of its own: a failed copy leaves its working table empty, the ones
    // copied before stay, and the user is told only after the roll back.
    const auto copia = [&](const QString& da, const QString& a, bool chiaveNumRif) {
        GuardiaTransazione transazione;
        const EsitoTrasferimento esito = TrasferisciInBlocco(anno, numero, da, a, chiaveNumRif);
        if (esito.risultato == 0) {
            transazione.Conferma();
            if (esito.righe >= kRigheStatistiche)
                statisticheAggiornate(a, anno, numero, chiaveNumRif, esito.righe);
            return true;
        }
        transazione.Annulla();
        messaggi += MessaggiTrasferimento(esito);
        return false;
    };
    if (!copia(d.tabDett, d.tabDettApp, true))
        return false;
    for (const CoppiaTabelle& c : d.opzionali) {
        if (c.archivio.trimmed().isEmpty())
            continue;
        if (!copia(c.archivio, c.appoggio, numRif(c)))
            return false;
    }
    if (!copia(d.tabLiv, d.tabLivApp, true))
        return false;
    return scriviStato(conversione ? StatoBlocco::CopiaProntaConversione : StatoBlocco::CopiaPronta, alias) == 0;
}

bool ChiudiCopiaLavoro(qint16 anno, qint32 numero, bool storno, bool cancella, QString& alias, bool aggiornaMovimenti,
                       util::MessaggiServizio& messaggi, const QString& seguito) {
    Clessidra clessidra;
    try {
        const DefinizioneDocumento d = DefinizioneCorrente();
        // The starting letter is committed on its own: it stays on the lock row if anything below fails.
        if (storno) {
            if (scriviStato(StatoBlocco::Storno, alias) > 0)
                return false;
        } else if (cancella) {
            if (scriviStato(StatoBlocco::Riscrittura, alias) > 0)
                return false;
        }

        EsitoTrasferimento fallito;
        fallito.risultato = 0;
        GuardiaTransazione transazione;
        const bool completato = [&] {
            if (storno) {
                for (const char* parte : {"L", "D"})
                    if (shell::StornaNoMov(anno, numero, nullptr, QString(), QString::fromLatin1(parte), -1, QString(),
                                           -1, QStringLiteral("I"), 0)
                            .toInt() != 0)
                        return false;
            } else if (cancella) {
                SvuotaAppoggio(anno, numero, d.tabDett, d.tabLiv, QVariant(), false, messaggi);
            }
            const UtilGenerali& u = ggUtil();
            for (const CoppiaTabelle& c : d.opzionali) {
                if (c.archivio.trimmed().isEmpty())
                    continue;
                Gestore().EseguiSql(shell::globali().gsConnPrimaria,
                                    QStringLiteral("Delete from ") + TabellaAmmessa(c.archivio) +
                                        QStringLiteral(" Where anno = ") + u.LetteraleSql(anno, TipoLetterale::Intero) +
                                        QStringLiteral(" And ") + c.colonnaNumero + QStringLiteral(" = ") +
                                        u.LetteraleSql(numero, TipoLetterale::Lungo));
            }
            if (scriviStato(StatoBlocco::RigheRiscritte, alias) > 0)
                return false;
            if (aggiornaMovimenti) {
                for (const char* parte : {"L", "D"})
                    if (shell::AggiornaNoMov(anno, numero, nullptr, QString::fromLatin1(parte), -1, QString(),
                                             QString(), -1, QStringLiteral("0"), 0, -1)
                            .toInt() != 0)
                        return false;
            } else {
                for (const auto& [da, a] : {std::pair{d.tabDettApp, d.tabDett}, std::pair{d.tabLivApp, d.tabLiv}}) {
                    fallito = TrasferisciInBlocco(anno, numero, da, a, true);
                    if (fallito.risultato != 0)
                        return false;
                }
            }
            // A failed copy of an optional pair would lose its stored rows, deleted above: it fails the
            // write-back like the rows do.
            for (std::size_t i = 0; i < d.opzionali.size(); ++i) {
                const CoppiaTabelle& c = d.opzionali[i];
                if (c.archivio.trimmed().isEmpty())
                    continue;
                fallito = TrasferisciInBlocco(anno, numero, c.appoggio, c.archivio, numRif(c));
                if (fallito.risultato != 0)
                    return false;
                if (!svuotaAppoggioOpzionale(anno, numero, i, c.appoggio, messaggi))
                    return false;
            }
            return true;
        }();
        if (!completato) {
            transazione.Annulla();
            messaggi += MessaggiTrasferimento(fallito, seguito);
            return false;
        }
        transazione.Conferma();
        return true;
    } catch (...) {
        messaggi.append(MessaggioErrore(CatturaErrore(), seguito));
        return false;
    }
}

} // namespace documents
