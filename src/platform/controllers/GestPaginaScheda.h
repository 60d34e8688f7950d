#pragma once

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

#include "CampiScheda.h"
#include "GestRecordset.h"
#include "OperazioniScheda.h"
#include "TabellaScheda.h"

class FinestraScheda;
class FinestraListaScheda;
class GestConnessioni;
class GuardiaTransazione;
class QToolBar;
class QWidget;

// The record-page controller: shows one row of one table in registered controls, searches, browses,
// inserts, writes and deletes it, runs toolbar words, and calls its window back before and after each
// operation (see FinestraScheda). Search values reach SQL only as bound values; table and column names are
// checked against the table. Every write it makes on its own sits in a GuardiaTransazione; a save holds the
// write and its post-save hook's work in one, committed only when the hook let it through. Told
// TransInterna(false) it writes inside the window's transaction and ends that one itself only when the
// window failed to (an error in the hook that should have ended it).
class GestPaginaScheda {
public:
    GestPaginaScheda();
    ~GestPaginaScheda();
    GestPaginaScheda(const GestPaginaScheda&) = delete;
    GestPaginaScheda& operator=(const GestPaginaScheda&) = delete;

    // ---- set-up, in the order a window makes it --------------------------------------------------------
    void ImpostaFinestra(FinestraScheda* finestra);
    // The database the page works on; ImpostaFinestraLista sets it too. Workspace `areaLavoro` must be bound
    // to the same connection (AreaLavoro::Imposta).
    void ImpostaConnessione(GestConnessioni* gestore, const QString& connessione, int areaLavoro = 0);
    void ImpostaTabella(const QString& tabella);
    void ImpostaOpzioneIniziale(int valore) { m_opzioneIniziale = valore; }
    void ImpostaNumeroOpzione(int valore) { m_numeroOpzione = valore; }
    // A hint added to the tooltip of the key fields.
    void ImpostaSuggerimentoChiave(const QString& testo) { m_suggerimentoChiave = testo; }
    void AbilitaAggancio(int operazione, bool abilita);
    // Database errors after which a write may be repeated ("3022,3146,").
    void ImpostaErroriRipetibili(const QString& elenco);
    // Binds a column (or a compound name) to a text box or label; the caption is a text or, with the
    // second form, a label whose text names the field.
    bool RegistraCampo(const QString& nome, QWidget* controllo, const QString& didascalia = QString(), int chiave = 0,
                       const QVariant& predefinito = QVariant(), const QVariant& dimensione = QVariant(),
                       const QVariant& flag = QVariant(), const QString& maschera = QString(),
                       const QString& ricerca = QStringLiteral("="));
    bool RegistraCampo(const QString& nome, QWidget* controllo, QWidget* etichetta, int chiave = 0,
                       const QVariant& predefinito = QVariant(), const QVariant& dimensione = QVariant(),
                       const QVariant& flag = QVariant(), const QString& maschera = QString(),
                       const QString& ricerca = QStringLiteral("="));
    void ImpostaControlloNumero(QWidget* controllo) { m_controlloNumero = controllo; }
    void ImpostaControlloData(QWidget* controllo) { m_controlloData = controllo; }
    void ImpostaAreaTestata(QWidget* area) { m_areaTestata = area; }
    void ImpostaAreaDettaglio(QWidget* area) { m_areaDettaglio = area; }
    void ImpostaColoreTesto(long bgr) { m_coloreTesto = bgr; }
    void ImpostaColoreDisabilitato(long bgr) { m_coloreDisabilitato = bgr; }
    void ImpostaColoreErrore(long bgr) { m_coloreErrore = bgr; }
    void ImpostaColoreSfondo(long bgr) { m_coloreSfondo = bgr; }
    void ImpostaOpzioneUno(int valore) { m_opzioneUno = valore; }
    // The window's search list; the window keeps the list it gives (the argument is left as it came).
    void ImpostaFinestraLista(FinestraScheda* finestra, GestConnessioni* gestore, const QString& connessione,
                              FinestraListaScheda*& lista);
    void ImpostaOpzioneCampi(int valore) { m_opzioneCampi = valore; }
    // The toolbar whose actions (objectName = command word) follow the page state.
    void ImpostaBarraComandi(const QString& dimIcone, QToolBar* barra);
    // Starts the page: reads the columns' kinds, sets the text lengths, empties the page (search state).
    void AvviaPagina(int modo = 0);

    // The text length of a column, 0 when unknown: where the controller takes a text box's maximum length
    // from. Program-wide; the default answers 0.
    using FunzioneDimensione = std::function<int(const QString& tabella, const QString& colonna)>;
    static void ImpostaDimensioneColonna(FunzioneDimensione funzione);

    // ---- commands ---------------------------------------------------------------------------------------
    // Runs a toolbar word (any letter case); false when the word is unknown or the operation did not go
    // through. `esito` receives the outcome: empty when it went through, else the reason.
    bool EseguiComandoPagina(const QString& parola, QVariant* esito = nullptr);
    // "VarKey" under way: the next save of the record shown writes it under the key typed in its fields.
    bool VariazioneChiave() const { return m_varKey; }
    // A command on the stored record shown ("Cancella", "Duplica") acts on its stored key only: while a key field
    // shows another key (typed over, or under "VarKey"), the user is told which and true is answered.
    bool RifiutaChiaveDigitata(const QString& parola);
    // To insert state with the defaults (false in read-only mode).
    bool PassaAInserimento(int modo = 1);
    // Shows the stored record of that key (values in key-field order); the search list calls it.
    bool MostraChiave(const QVariantList& valori);

    // ---- state ------------------------------------------------------------------------------------------
    int StatoPagina() const { return m_stato; }
    int ModoLetturaScrittura() const { return m_modoRW; }
    void ModoLetturaScrittura(int modo);
    // The window framework's read-write mode of the window (1 read-write, 0 read-only).
    void ImpostaAbilRW(int abilRW) { ModoLetturaScrittura(abilRW); }
    void TransInterna(bool interna) { m_transInterna = interna; }
    bool TransInterna() const { return m_transInterna; }
    // Not blank while the row shown has unsaved changes: the captions of the changed fields.
    QString TestoModifiche(int modo = -1) const;
    // A figure the window shows rounded (a footer total): while `controllo` still shows `testo`, the write stores
    // `valore` instead of the number read back from the text. Filling or clearing the page forgets it.
    void ImpostaValoreEsatto(QWidget* controllo, const QVariant& valore, const QString& testo);
    // A control of the page changed (its Change event). The changes are found by comparing the fields with
    // the stored record, so nothing more is needed here.
    void SegnalaModifica(QWidget* controllo = nullptr);
    // The record-set of the stored record and its handle (empty when none is shown).
    GestRecordset& AccessoDati() { return m_dati.Recordset(); }
    QString HandleDati() const { return m_dati.Handle(); }
    QWidget* ControlloNumero() const { return m_controlloNumero; }
    QWidget* AreaTestata() const { return m_areaTestata; }
    // Error number of the last operation: negative for a failure, 0 when it went through.
    long UltimoErrore(int riservato = 0) const;
    // Shows the error of that number (once) and answers 1; answers an empty value for 0.
    QVariant GestisciErrore(long& numero, long riservato = 0);
    bool PuoChiudere(int riservato = 0);
    // Named parameters: "MsgAnn" ("N": "Annulla" drops changes without asking), "InMuovi", "RisVid".
    QVariant ovLeggiPar(const QString& nome);
    void ovScriviPar(const QString& nome, const QVariant& valore);

    // The toolbar word of an Alt key (Windows key code): the action whose tooltip begins with "(" and that
    // key's character, as "(R) Ricerca" or "(-) Precedente nella lista"; empty when none.
    QString TastoPremuto(int codiceTasto) const;

    // ---- fields -----------------------------------------------------------------------------------------
    QList<CampoScheda*> CampiPagina() const;
    // The registered field of that name (any case); throws ErroreEsecuzione 3265 when there is none.
    CampoScheda& CampiPagina(const QString& nome) const;
    // The registered name of a control; empty when it is not registered.
    QString NomeCampoControllo(const QWidget* controllo) const;
    // Focus moves of the window's fields: the editing form on entry, the mask's display form on exit.
    void CampoPresoFuocoScheda(const QString& campo);
    void CampoPersoFuocoScheda(const QString& campo);
    // The user leaves a key field: on a stored record whose key was typed over, the page goes back to
    // search with the typed key kept (unless "VarKey" is under way). Other pending changes are dropped only
    // when the user agrees; otherwise the fields show the record's key again. Without "VarKey" a save never
    // writes a record under a key typed over it.
    void VerificaUscitaCampo(int campo = 0, int modo = 0);
    // Writes again, over the record just written, what the fields show now: from the post-save hook, inside the
    // save's transaction (totals worked out from what the save changed). False when the write failed; the
    // error is then the last one (UltimoErrore), not yet shown.
    bool ScriviDiNuovo();

private:
    // commands
    bool ricerca();
    bool salva();
    bool salvaNuovo(bool duplicazione);
    bool salvaMemorizzato();
    bool cancella();
    bool annulla();
    bool duplica();
    bool varKey();
    bool naviga(const QString& parola);
    bool lista(const QString& parola);
    bool aggiorna();
    // The user's leave to drop the pending changes (the key fields' left out when asked); true when none.
    bool confermaAbbandono(bool conChiavi = true);
    bool rifiutaInSolaLettura();
    // Refuses, naming the key fields typed over and adding `indicazione`, when the key shown is not the stored one.
    bool rifiutaChiaveDigitata(const QString& indicazione);
    bool scriviConTentativi(bool nuovo, const QVariantList& chiaveVecchia, QString& esito);
    // Ends a save's unit of work: committed when the save and its hooks went through, else rolled back. False
    // when nothing of it stays (a failed commit is reported).
    bool concludiSalvataggio(GuardiaTransazione& guardia, bool riuscito);
    // The captions of the key fields whose text stands for another key than the stored record's (or for none).
    QStringList chiaviCambiate() const;
    // The captions of the fields changed since the record was shown, the key fields' left out when asked.
    QStringList modifiche(bool conChiavi) const;
    bool esegui(const std::function<bool()>& operazione, QVariant* esito);

    // hooks
    bool pri(int op, QVariant& rit, QVariantList& arr);
    bool pri(int op, QVariantList arr = {});
    void dop(int op, QVariant& rit, QVariantList& arr);
    void dop(int op, const QVariant& esito = {}, QVariantList arr = {});
    void segnalaErrore(long numero, const QString& descrizione);
    void chiudiTransazioneFinestra();

    // states and fields
    void impostaStato(int stato);
    // Sets the state without telling the window yet (its hooks read the new state); answers the old one.
    int statoSilenzioso(int stato);
    void notificaStato(int statoPrecedente);
    // Empties the page (pre and post 8) into the given state.
    void svuota(bool perNuovo, bool tieniChiavi, int stato);
    void pulisci(bool perNuovo, bool tieniChiavi = false);
    bool mostraRecord(const QVariantList& chiave);
    void riempiCampi();
    void aggiornaControlli();
    void aggiornaBarra();

    // database
    void leggiStruttura();
    QVariantList chiaveDaiCampi(QString* errore) const;
    bool condizioniRicerca(QString& sql, QVariantList& valori, QString* errore) const;
    bool leggiValoriDaScrivere(QStringList& colonne, QVariantList& valori, QString& campoErrore) const;

    FinestraScheda* m_finestra = nullptr;
    FinestraListaScheda* m_lista = nullptr;
    int m_area = 0;
    CampiScheda m_campi;
    TabellaScheda m_dati{m_campi};
    QHash<int, bool> m_agganci;
    QList<long> m_erroriRipetibili;
    QString m_suggerimentoChiave;
    QPointer<QWidget> m_controlloNumero, m_controlloData, m_areaTestata, m_areaDettaglio;
    QPointer<QToolBar> m_barra;
    long m_coloreTesto = 0, m_coloreDisabilitato = 0, m_coloreErrore = 255, m_coloreSfondo = 0xFFFFFF;
    int m_opzioneIniziale = 0, m_numeroOpzione = 0, m_opzioneUno = 0, m_opzioneCampi = 0;
    bool m_avviata = false;
    int m_profondita = 0; // commands under way, one inside another's hook

    int m_stato = StatoScheda::Ricerca;
    int m_modoRW = 1;
    bool m_transInterna = true;
    bool m_varKey = false;
    bool m_verificaChiave = false; // a key field's leaving is being checked (its question may be open)
    QVariantList m_chiaveSorgente; // the duplicated record's key (state 3)
    long m_ultimoErrore = 0;
    QString m_descrizioneErrore;
    bool m_erroreMostrato = false;
    QHash<QString, QVariant> m_parametri;
};
