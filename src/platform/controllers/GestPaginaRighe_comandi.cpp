// The command words of the rows controller and the writes they make.
#include "GestPaginaRighe.h"

#include <QTableView>
#include <QTimer>

#include "Dialoghi.h"
#include "ErroreEsecuzione.h"
#include "FinestraRighe.h"
#include "GestRecordset.h"
#include "GuardiaTransazione.h"
#include "ModelloRighe.h"
#include "Varianti.h"
#include "VistaGriglia.h"

namespace {

const QString kNonEseguita = QStringLiteral("Operazione non eseguita");
const QString kAnnullata = QStringLiteral("Operazione annullata");

bool parola(const QString& a, const char* b) {
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

} // namespace

QString GestPaginaRighe::EseguiComandoRighe(const QString& p) {
    QString risultato;
    return EseguiComandoRighe(p, risultato);
}

QString GestPaginaRighe::EseguiComandoRighe(const QString& p, QString& risultato) {
    m_testoComando.clear();
    m_nuovaAutomatica = false;
    QString esito;
    try {
        Occupato guardia(m_inOperazione);
        if (parola(p, "Nuovo"))
            esito = nuovo(false);
        else if (parola(p, "Duplica"))
            esito = nuovo(true);
        else if (parola(p, "Salva"))
            esito = salva();
        else if (parola(p, "Annulla"))
            esito = annulla();
        else if (parola(p, "Cancella"))
            esito = cancella();
        else if (parola(p, "VarKey"))
            esito = varKey();
        else if (parola(p, "Punta"))
            esito = punta();
        else if (parola(p, "VaiA"))
            esito = vaiABookmark();
        else if (parola(p, "Posiz"))
            esito = posiz();
        else if (parola(p, "Trova"))
            esito = trova();
        else if (parola(p, "Aggiorna")) {
            if (prima(OperRighe::Comando) && lasciaRiga())
                RileggiRighe();
            else
                esito = m_testoComando.isEmpty() ? kNonEseguita : m_testoComando;
        } else if (parola(p, "Chiudi"))
            esito = chiudi();
        else if (parola(p, "Menu")) {
            if (m_finestra)
                m_finestra->MenuFrm();
        } else if (DestinazioniRighe::ParolaDiSpostamento(p))
            esito = sposta(p);
        // "Copia", "Taglia", "Incolla", "Livelli", "LivelliCrea" and unknown words: the window's own work
    } catch (const ErroreEsecuzione& e) {
        esito = errore(QStringLiteral("Errore nell'operazione sulle righe"), e);
    }
    m_testoComando = esito;
    risultato = esito;
    return esito;
}

QString GestPaginaRighe::messaggio(const QString& testo, bool mostra) {
    m_testoComando = testo;
    if (mostra)
        dialoghi().MsgBox(testo, Msg::OkSolo | Msg::Esclamativo);
    return testo;
}

QString GestPaginaRighe::errore(const QString& prefisso, const std::exception& e) {
    const auto* errore = dynamic_cast<const ErroreEsecuzione*>(&e);
    const QString descrizione = errore ? errore->descrizione() : QString::fromUtf8(e.what());
    return messaggio(prefisso + QStringLiteral(":\n") + descrizione);
}

QString GestPaginaRighe::scritturaNegata() {
    return messaggio(QStringLiteral("Righe in sola lettura: modifica non consentita"));
}

void GestPaginaRighe::rifiutoSuCampo(const QVariant& rit) {
    m_campi.FuocoSu(rit.toString().trimmed());
}

// ---- pending changes ------------------------------------------------------------------------------------

QString GestPaginaRighe::ModifichePendenti(bool chiedi) {
    if (m_stato == NessunaRiga || !rigaCambiata())
        return QString();
    // the save or the drop moves the grid's current line: that is no row change of the user's
    Occupato guardia(m_inOperazione);
    if (m_modo == 0) {
        scartaModifiche();
        return QStringLiteral("-2");
    }
    if (!chiedi) {
        m_testoComando = QStringLiteral("La riga è stata modificata e non salvata");
        return QStringLiteral("1");
    }
    const int risposta = dialoghi().MsgBox(QStringLiteral("La riga è stata modificata.\nSalvare le modifiche?"),
                                           Msg::SiNoAnnulla | Msg::Domanda);
    if (risposta == Msg::Si) {
        m_testoComando = salva();
        return QStringLiteral("1");
    }
    if (risposta == Msg::No) {
        scartaModifiche();
        m_testoComando.clear();
        return QStringLiteral("-1");
    }
    m_testoComando = kAnnullata;
    return QStringLiteral("1");
}

void GestPaginaRighe::scartaModifiche() {
    if (m_stato == Inserimento) {
        m_modello->TogliRigaNuova();
        m_campi.Fotografa(); // what the dropped row left in the boxes is no change still to ask about
    } else {
        mostraRiga(m_rigaCorrente, false); // the stored row again, without its hooks
    }
}

bool GestPaginaRighe::lasciaRiga() {
    const bool eraNuova = m_stato == Inserimento;
    const QString esito = ModifichePendenti(true);
    if (esito == QLatin1String("1"))
        return m_testoComando.isEmpty();
    if (eraNuova && m_stato == Inserimento)
        m_modello->TogliRigaNuova(); // an untouched new row goes without asking
    return true;
}

void GestPaginaRighe::PuoChiudereRighe(bool& puo) {
    puo = PuoChiudereRighe();
}

bool GestPaginaRighe::PuoChiudereRighe() {
    const QString esito = ModifichePendenti(true);
    return esito != QLatin1String("1") || m_testoComando.isEmpty();
}

// ---- checks ---------------------------------------------------------------------------------------------

QString GestPaginaRighe::ControllaChiaveRighe(bool mostra, QString& testo) {
    CampoRiga* errato = nullptr;
    testo = m_campi.Controlla(errato);
    if (errato && mostra) {
        messaggio(testo);
        rifiutoSuCampo(errato->Nome());
    }
    return testo;
}

// ---- new row --------------------------------------------------------------------------------------------

QString GestPaginaRighe::nuovo(bool duplica) {
    if (m_modo == 0)
        return scritturaNegata();
    if (duplica && m_stato != Consultazione)
        return QString();
    if (!prima(OperRighe::Comando))
        return kNonEseguita;
    const QStringList copia = m_campi.Testi();
    if (m_stato != NessunaRiga && !lasciaRiga())
        return m_testoComando.isEmpty() ? kNonEseguita : m_testoComando;
    if (m_stato == Consultazione && m_rigaCorrente >= 0) {
        m_rigaPrimaNuovo = m_rigaCorrente;
        m_rigaRitorno = m_rigaCorrente + 1;
    }
    if (!prima(OperRighe::NuovaRiga))
        return kNonEseguita;
    m_campi.Svuota(true);
    m_rigaCorrente = -1;
    m_modello->MostraRigaNuova(m_posInserimento > 0 ? int(m_posInserimento - 1) : -1);
    selezionaRigaGriglia(m_modello->RigaNuova());
    if (m_griglia.Griglia() && m_rigaVisibile >= 1) // the new row's line shown at that place of the grid
        vista_griglia::MostraLinea(*m_griglia.Griglia(), qMax(0, m_modello->RigaNuova() - int(m_rigaVisibile - 1)),
                                   QAbstractItemView::PositionAtTop);
    dopo(OperRighe::NuovaRiga);
    cambiaStato(Inserimento);
    dopo(OperRighe::NuovaRigaPronta);
    m_campi.Fotografa();
    if (duplica)
        m_campi.RicopiaTranneChiave(copia); // the copy keeps every value but the row's own key
    aggiornaContatore();
    PrimoCampo();
    return QString();
}

QString GestPaginaRighe::salva() {
    if (m_modo == 0)
        return scritturaNegata();
    if (m_stato == NessunaRiga)
        return QString();
    const bool inserimento = m_stato == Inserimento;
    if (!inserimento && !rigaCambiata())
        return QString();
    // the hooks read the stored row on the record-set
    if (!inserimento && !posizionaRecordset(m_rigaCorrente))
        return messaggio(QStringLiteral("Impossibile salvare la riga: non è più presente nell'archivio"));
    QVariant rit = QString();
    if (!prima(OperRighe::Comando, rit) || !prima(OperRighe::ControlloRiga, rit)) {
        rifiutoSuCampo(rit);
        return kNonEseguita;
    }
    bool scritto = false;
    QString esito;
    m_ordineAnnunciato.reset();
    const auto rifiuto = scriviRigaInTransazione(inserimento, scritto, esito);
    if (rifiuto || !esito.isEmpty())
        m_ordineAnnunciato.reset(); // nothing written: the table's order is as the grid holds it
    if (rifiuto)
        return *rifiuto;
    if (!esito.isEmpty()) {
        if (scritto) {
            dopo(OperRighe::InserimentoRiga, esito);
            dopo(OperRighe::Salvataggio, esito);
            // what the record-set holds may be ahead of the rolled-back table
            try {
                m_dati->Scarta();
            } catch (const ErroreEsecuzione&) {
                // the next reading opens it again; the save's own message is the one to show
            }
        }
        return esito;
    }
    m_modificato = true;
    if (inserimento)
        m_dati->Recordset()->PosizionaSuAggiunto(m_dati->Handle());
    const QVariantList chiave = m_dati->Valori(m_chiavi.ColonneChiave());
    // the rows that may have moved: from the new row's place on (the row it went before, the row itself)
    QVariant da = m_chiavi.ValoreOrdine(chiave);
    if (inserimento && m_posInserimento > 0 && m_posInserimento <= m_modello->Righe())
        da = ChiaviGrigliaRighe::MinimoOrdine(da, m_chiavi.ValoreOrdineRiga(int(m_posInserimento - 1)));
    if (inserimento)
        m_dati->RiapriSullaRigaNuova(m_chiavi.ColonneChiave(), chiave);
    dopo(OperRighe::InserimentoRiga, QString());
    dopo(OperRighe::Salvataggio, QString());
    mostraDopoSalvataggio(inserimento, chiave, da);
    return QString();
}

// The hooks before the write, the key check and the write of the row, in the window's transaction. A refusal
// answers its text (nothing written); otherwise `esito` is "" when the row was written, else the failure, and
// `scritto` tells whether the write was tried.
std::optional<QString> GestPaginaRighe::scriviRigaInTransazione(bool inserimento, bool& scritto, QString& esito) {
    QVariant rit = QString();
    GuardiaTransazione guardia(m_areaLavoro);
    try {
        if (inserimento) {
            rit = QString();
            if (!prima(OperRighe::InserimentoRiga, rit)) {
                rifiutoSuCampo(rit);
                const QString testo = rit.toString().trimmed();
                return (!testo.isEmpty() && !Campo(testo)) ? testo : kNonEseguita;
            }
        }
        QString testo;
        if (!ControllaChiaveRighe(true, testo).isEmpty())
            return testo;
        rit = QString();
        if (!prima(OperRighe::Salvataggio, rit)) {
            rifiutoSuCampo(rit);
            return kNonEseguita;
        }
        scritto = true;
        if (!inserimento && !posizionaRecordset(m_rigaCorrente))
            throw ErroreEsecuzione(3197, QStringLiteral("La riga non è più presente nell'archivio"),
                                   QStringLiteral("GestPaginaRighe"));
        // the window's model may hold a field's value beside what its control shows
        m_dati->ScriviCampi(inserimento, m_campi.Fotografia(), [this](const CampoRiga& campo) {
            return m_finestra ? m_finestra->ValoreDaScrivere(campo.Nome()) : std::nullopt;
        });
        guardia.Conferma();
    } catch (const ErroreEsecuzione& e) {
        guardia.Annulla();
        esito = errore(QStringLiteral("Impossibile salvare la riga"), e);
    }
    return std::nullopt;
}

// The grid after a save: the rows from `da` on read again (or all of them) after an insert or with free keys,
// the saved row alone otherwise.
void GestPaginaRighe::mostraDopoSalvataggio(bool inserimento, const QVariantList& chiave, const QVariant& da) {
    // a row put before another with a return row asked for: the row it went before is shown again, so that the
    // next row typed goes after the saved one
    const bool tornaAllaRiga = inserimento && m_posInserimento > 0 && m_rigaRitorno >= 1;
    if (inserimento || m_chiaviLibere) {
        m_posInserimento = -1;
        m_modello->TogliRigaNuova();
        if (inserimento)
            m_stato = NessunaRiga; // the reading shows the saved row and raises the change of state
        // the rows the window moved to make room move in the grid as they did in the table, and the new row is
        // read alone; otherwise the rows from its place on are read again
        const SpostamentoGriglia spostamento =
            inserimento && !m_chiaviLibere ? spostaSenzaRileggere(QList<int>(), chiave) : SpostamentoGriglia::Nessuno;
        m_ordineAnnunciato.reset();
        if (spostamento == SpostamentoGriglia::Fatto ||
            (spostamento == SpostamentoGriglia::Nessuno && inserimento && !m_chiaviLibere && rileggiDa(da)))
            mostraDopoLettura(0, -1, chiave);
        else
            leggiTutto(m_rigaCorrente >= 0 ? m_rigaCorrente : 0, -1, chiave, inserimento);
        if (tornaAllaRiga && m_rigaCorrente >= 0 && m_rigaCorrente + 1 < m_modello->Righe())
            mostraRiga(m_rigaCorrente + 1);
        return;
    }
    const QStringList colonne = m_chiavi.ColonneChiave();
    const QVariantList valori = m_dati->Valori(colonne);
    const int riga = m_rigaCorrente;
    if (m_modello->RileggiRiga(m_dati->Database(), m_sql, riga, colonne, valori)) {
        if (m_finestra)
            m_finestra->DatRefresh();
        mostraRiga(riga);
    } else {
        leggiTutto(riga, -1, chiave);
    }
}

// ---- cancel, delete -------------------------------------------------------------------------------------

QString GestPaginaRighe::annulla() {
    const bool cambiata = rigaCambiata();
    if (m_stato == Inserimento) {
        if (cambiata && m_msgAnn.compare(QLatin1String("N"), Qt::CaseInsensitive) != 0 &&
            dialoghi().MsgBox(QStringLiteral("Annullare l'inserimento della nuova riga?"), Msg::SiNo | Msg::Domanda) !=
                Msg::Si)
            return kAnnullata;
        m_modello->TogliRigaNuova();
        m_posInserimento = -1;
        const int ritorno = m_rigaPrimaNuovo;
        m_rigaPrimaNuovo = -1;
        if (m_modello->Righe() == 0) {
            m_campi.Svuota(false);
            m_campi.Fotografa();
            cambiaStato(NessunaRiga);
            aggiornaContatore();
            return QString();
        }
        mostraRiga(qBound(0, ritorno, m_modello->Righe() - 1));
        return QString();
    }
    if (m_stato != Consultazione || !cambiata)
        return QString();
    if (m_msgAnn.compare(QLatin1String("N"), Qt::CaseInsensitive) != 0 &&
        dialoghi().MsgBox(QStringLiteral("Annullare le modifiche alla riga?"), Msg::SiNo | Msg::Domanda) != Msg::Si)
        return kAnnullata;
    mostraRiga(m_rigaCorrente);
    return QString();
}

QString GestPaginaRighe::cancella() {
    if (m_modo == 0)
        return scritturaNegata();
    if (m_stato == Inserimento)
        return annulla();
    if (m_stato != Consultazione)
        return QString();
    if (!prima(OperRighe::Comando))
        return kNonEseguita;
    QList<int> righe = RigheSelezionate();
    if (righe.isEmpty())
        return QString();
    const QString domanda =
        righe.size() == 1 ? QStringLiteral("Confermi la cancellazione della riga?")
                          : QStringLiteral("Confermi la cancellazione delle %1 righe selezionate?").arg(righe.size());
    if (dialoghi().MsgBox(domanda, Msg::SiNo | Msg::Domanda) != Msg::Si)
        return kAnnullata;
    QVariant rit = QString();
    m_ordineAnnunciato.reset();
    if (!prima(OperRighe::Cancellazione, rit, {righe.size()}))
        return kNonEseguita;
    righe = RigheSelezionate(); // the window may add rows that go with the selected ones
    // the rows that may move: from the first one deleted on
    const QVariant da = m_chiavi.ValoreOrdineRiga(righe.first());
    QString esito;
    {
        GuardiaTransazione guardia(m_areaLavoro);
        try {
            // from the last: the positions of the rows still to delete do not move
            for (int i = int(righe.size()) - 1; i >= 0; --i) {
                if (!posizionaRecordset(righe.at(i)))
                    throw ErroreEsecuzione(3021, QStringLiteral("La riga non è più presente nell'archivio"),
                                           QStringLiteral("GestPaginaRighe"));
                QVariant r19 = QString();
                if (!prima(OperRighe::CancellazioneRiga, r19))
                    throw ErroreEsecuzione(3021, kNonEseguita, QStringLiteral("GestPaginaRighe"));
                m_dati->Recordset()->EliminaRecord(m_dati->Handle());
            }
            // what the window does after the rows go (closing the gap they leave) stays or goes with them
            QVariant motivo = QString();
            if (!prima(OperRighe::RigheCancellate, motivo))
                throw ErroreEsecuzione(NumeriErrore::ChiamataNonValida, motivo.toString(),
                                       QStringLiteral("GestPaginaRighe"));
            guardia.Conferma();
        } catch (const ErroreEsecuzione& e) {
            guardia.Annulla();
            esito = errore(QStringLiteral("Impossibile cancellare le righe"), e);
        }
    }
    if (esito.isEmpty())
        m_modificato = true;
    else
        m_ordineAnnunciato.reset(); // rolled back: the table's order is as the grid holds it
    dopo(OperRighe::Cancellazione, esito);
    const QVariantList chiave = esito.isEmpty() ? QVariantList() : m_chiavi.ChiaveRiga(m_rigaCorrente);
    if (m_soloRigaCorrente)
        m_dati->Scarta(); // it holds the last row deleted
    // the rows the window renumbered move in the grid as they did in the table; otherwise they, or the rows the
    // roll-back brought back, are read again
    const SpostamentoGriglia spostamento =
        esito.isEmpty() ? spostaSenzaRileggere(righe, QVariantList()) : SpostamentoGriglia::Nessuno;
    if (spostamento == SpostamentoGriglia::Fatto || (spostamento == SpostamentoGriglia::Nessuno && rileggiDa(da)))
        mostraDopoLettura(righe.first(), -1, chiave);
    else
        leggiTutto(righe.first(), -1, chiave);
    return esito;
}

// ---- moving ---------------------------------------------------------------------------------------------

QString GestPaginaRighe::vaiA(int rigaDati) {
    if (rigaDati < 0 || rigaDati >= m_modello->Righe())
        return QString();
    if (m_stato == Consultazione && rigaDati == m_rigaCorrente)
        return QString();
    const QVariantList chiave = m_chiavi.ChiaveRiga(rigaDati);
    Occupato guardia(m_inOperazione);
    auto torna = [this] {
        selezionaRigaGriglia(m_stato == Inserimento ? m_modello->RigaNuova() : m_modello->RigaGriglia(m_rigaCorrente));
    };
    try {
        return passaARiga(rigaDati, chiave, torna);
    } catch (const ErroreEsecuzione&) {
        // the boxes still show the row they showed: the grid marks it again, so that the grid's other events of the
        // same move find nothing to do (one failure, one message), and once more when the mouse click that moved it
        // has ended (its release marks the line it pressed)
        torna();
        const int linea = m_stato == Inserimento ? m_modello->RigaNuova() : m_modello->RigaGriglia(m_rigaCorrente);
        QTimer::singleShot(0, this, [this, linea] {
            Occupato guardia(m_inOperazione);
            m_griglia.RimettiLinea(linea, m_colonnaFuoco);
        });
        throw;
    }
}

QString GestPaginaRighe::passaARiga(int rigaDati, const QVariantList& chiave, const std::function<void()>& torna) {
    if (!prima(OperRighe::Comando)) {
        torna();
        return kNonEseguita;
    }
    const bool eraNuova = m_stato == Inserimento;
    if (!lasciaRiga()) {
        torna();
        return m_testoComando.isEmpty() ? kNonEseguita : m_testoComando;
    }
    int destinazione = rigaDati;
    if (eraNuova) { // the new row saved or dropped: the rows may have moved
        m_posInserimento = -1;
        destinazione = m_chiavi.TrovaRiga(chiave);
    }
    if (destinazione < 0)
        destinazione = qBound(0, rigaDati, m_modello->Righe() - 1);
    if (m_modello->Righe() > 0)
        mostraRiga(destinazione);
    return QString();
}

QString GestPaginaRighe::sposta(const QString& p) {
    const int righe = m_modello->Righe();
    if (righe == 0)
        return QString();
    const int da = m_stato == Inserimento ? (m_rigaPrimaNuovo >= 0 ? m_rigaPrimaNuovo : righe - 1) : m_rigaCorrente;
    const int a = m_destinazioni.DiParola(p, da);
    if (m_stato != Inserimento && a == m_rigaCorrente)
        return QString();
    return vaiA(a);
}

QString GestPaginaRighe::posiz() {
    const QString testo = dialoghi().InputBox(QStringLiteral("Numero della riga:"), QStringLiteral("Posiziona"));
    if (testo.trimmed().isEmpty())
        return QString();
    bool ok = false;
    const int numero = testo.trimmed().toInt(&ok);
    if (!ok || numero < 1 || numero > m_modello->Righe())
        return messaggio(QStringLiteral("Numero di riga non valido"));
    return vaiA(numero - 1);
}

QString GestPaginaRighe::trova() {
    const QString cercato = dialoghi().InputBox(QStringLiteral("Testo da cercare:"), QStringLiteral("Trova")).trimmed();
    if (cercato.isEmpty())
        return QString();
    const int riga = m_destinazioni.ConTesto(cercato, m_stato == Consultazione ? m_rigaCorrente + 1 : 0);
    if (riga < 0)
        return messaggio(QStringLiteral("Nessuna riga contiene il testo cercato"));
    return vaiA(riga);
}

QString GestPaginaRighe::varKey() {
    if (m_modo == 0)
        return scritturaNegata();
    if (m_stato != Consultazione)
        return QString();
    if (!prima(OperRighe::Comando))
        return kNonEseguita;
    m_chiaviLibere = true;
    chiaviModificabili(true);
    return QString();
}

QString GestPaginaRighe::punta() {
    if (!m_finestra || m_stato != Consultazione)
        return QString();
    m_finestra->ovfrmBookmark(m_destinazioni.Segno(m_rigaCorrente));
    return QString();
}

QString GestPaginaRighe::vaiABookmark() {
    if (!m_finestra)
        return QString();
    const QString segno = m_finestra->ovfrmBookmark();
    if (segno.isEmpty())
        return QString();
    const int riga = m_destinazioni.DiSegno(segno);
    if (riga < 0)
        return messaggio(QStringLiteral("La riga segnata non è più presente"));
    return vaiA(riga);
}

QString GestPaginaRighe::chiudi() {
    if (!PuoChiudereRighe())
        return m_testoComando.isEmpty() ? kAnnullata : m_testoComando;
    FinestraRighe* finestra = m_finestra;
    m_finestra = nullptr; // the window is gone once it closed: no call goes to it afterwards
    if (finestra)
        finestra->ChiudiFrm();
    return QString();
}
