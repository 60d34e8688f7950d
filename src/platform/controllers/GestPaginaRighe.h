#pragma once

#include <QObject>
#include <QPointer>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "BarraRighe.h"
#include "CampiPaginaRighe.h"
#include "CampoRiga.h"
#include "ChiaviGrigliaRighe.h"
#include "DestinazioniRighe.h"
#include "FinestraRighe.h"
#include "GrigliaControllerRighe.h"
#include "RecordsetRighe.h"
#include "Varianti.h"

class GestConnessioni;
class GestRecordset;
class ModelloRighe;
class QLineEdit;
class QSqlRecord;
class QTableView;
class QToolBar;
class QWidget;

// The rows controller of the rows windows: it shows the rows of one working table in the window's grid,
// edits the current row in the registered controls, writes, inserts and deletes rows on the window's
// connection (inside the window's own transaction when one is open) and calls the window back by the
// members of FinestraRighe. Hook codes (OperRighe) it raises, when enabled with AbilitaPulsante:
//   Comando before every command on the row (a refusal stops it and keeps the row);
//   RigaMostrata after a stored row was shown;
//   new row: NuovaRiga before, the fields take their new-row values, NuovaRiga after, CambioStato (state
//   entered), NuovaRigaPronta;
//   save: ControlloRiga, [insert only: InserimentoRiga before], Salvataggio before, the write, InserimentoRiga
//   after, Salvataggio after (after hooks get the outcome: "" when written, else the message; they run also when
//   the write failed);
//   delete: Cancellazione before, CancellazioneRiga for each row with the rows' record-set on that row, the
//   deletes, Cancellazione after;
//   CambioStato after every change of state (element 0 of pvArray: 1 browsing, 2 inserting, 0 no row).
// Read-only mode (ModoRighe 0) refuses every write here, whatever the window does.
class GestPaginaRighe : public QObject {
    Q_OBJECT
public:
    // States of StatoRighe.
    static constexpr int NessunaRiga = 0;
    static constexpr int Consultazione = 1;
    static constexpr int Inserimento = 2;

    explicit GestPaginaRighe(QObject* parent = nullptr);
    ~GestPaginaRighe() override;

    // ---- set-up, kept for the window's life -----------------------------------------------------------
    void ImpostaFinestraRighe(FinestraRighe* finestra);
    void ImpostaBarraRighe(QToolBar* barra);
    void ImpostaGestConnessioni(GestConnessioni* gestore);
    void ImpostaConnessione(const QString& nomeConnessione);
    void ImpostaContatore(QLineEdit* contatore);
    void ImpostaGriglia(QTableView* griglia);
    // All of the above at once, as every rows window hands them over when it loads.
    void CollegaFinestraRighe(FinestraRighe* finestra, QToolBar* barra, GestConnessioni* gestore,
                              const QString& nomeConnessione, QLineEdit* contatore, QTableView* griglia);
    // The data control has no stand-in: the grid binds to the controller's model.
    void ImpostaDatiRighe(QObject* dati) { (void)dati; }
    void ImpostaTabellaRighe(const QString& tabella);
    void ImpostaFormatoData(const QString& formato);
    // The suite context; kept for the callers that read it back.
    void ImpostaContestoRighe(QObject* contesto) { m_contesto = contesto; }
    QObject* ContestoRighe() const { return m_contesto; }
    void ImpostaPrimoCampo(QWidget* campo) { m_campi.ImpostaPrimoCampo(campo); }
    void ImpostaCampoQuantita(QWidget* campo) { m_campoQuantita = campo; }
    void ImpostaColoreTestoRighe(long bgr) { m_coloreTesto = bgr; }
    void ImpostaColoreDisabilitatoRighe(long bgr) { m_coloreDisabilitato = bgr; }
    void ImpostaColoreErroreRighe(long bgr) { m_campi.ImpostaColoreErrore(bgr); }
    void ImpostaColoreSfondoRighe(long bgr) { m_coloreSfondo = bgr; }
    // Switches the window's hooks on (or off) for one operation code.
    void AbilitaPulsante(int codice, bool abilita = true);
    void ImpostaOpzioneRighe(int opzione) { m_opzione = opzione; }
    // Icon size of the toolbar ("16", "24", "32" pixels; anything else leaves it).
    void ImpostaBarraImmagini(const QString& dimensione, const QVariant& immagini = {},
                              const QVariant& immaginiDisabilitate = {});
    // Workspace of the window's transactions on the connection (0 the program's); multi-row writes use it.
    void ImpostaAreaLavoro(int area) { m_areaLavoro = area; }

    // Registers one row field (see CampoRiga for the positions); the field name may be compound.
    // Answers the field's item. A second registration of a name replaces the first.
    CampoRiga& RegistraCampoRiga(const QString& nome, QWidget* controllo, const QVariant& titolo = {},
                                 const QVariant& colonna = {}, const QVariant& descrizione = {}, int chiave = 0,
                                 int tipo = -1, int padre = 0, int stato = -1, int riservato = 0,
                                 const QString& predefinito = QString(), double dimensione = 0,
                                 const QVariant& obbligatorio = {}, const QString& maschera = QString(),
                                 const QVariant& formato = {}, int riservato2 = 2, int nascosto = 0);

    // Size of a text column of a table, 0 when unknown. Until the schema description answers it, the
    // driver's field length is used.
    using FonteDimensioni = std::function<int(const QString& tabella, const QString& colonna)>;
    static void ImpostaFonteDimensioni(FonteDimensioni fonte);

    // Opens the rows of `sql` in the grid and shows the first one (a new row when there is none and the
    // rows may be written). Throws ErroreEsecuzione on a database error.
    void ApriRighe(const QString& sql, const QVariant& riservato = {}, int opzione = -1, int modo = 3);

    // ---- state and data ------------------------------------------------------------------------------
    int StatoRighe() const { return m_stato; }
    GestRecordset* AccessoDatiRighe() const;
    // Handle of the record-set of every row of the working table that the window shows, in key order,
    // positioned on the current row. With RecordsetRigaCorrente, the record-set of the current stored row
    // alone (the row being deleted, the row just saved), read from the table when that row is shown; blank
    // while no stored row has been shown since the rows were read.
    QString HandleRighe() const;
    // A window of many rows: the record-set holds the current row alone, the grid's rows are read once, and
    // after a save or a delete only the rows from the one written on are read again (the rows before it stay
    // as they were read: a window whose hooks move rows before the written one reads them with Riposiziona).
    // Needs one key column besides the shared ones, a column of the grid in whose order the grid shows.
    void ImpostaRecordsetRigaCorrente(bool soloRigaCorrente) { m_soloRigaCorrente = soloRigaCorrente; }
    // The grid's query, as ApriRighe got it.
    const QString& SqlRighe() const { return m_sql; }
    // The stored row shown (0-based, in the grid's order); -1 when none is (a new row, no rows).
    int RigaCorrente() const { return m_rigaCorrente; }
    // The registered fields by name (letter case ignored); nullptr for a name never registered.
    CampoRiga* Campo(const QString& nome) const;
    // The registered fields, keyed by name as CampiRighe()(name) in the windows.
    struct Campi {
        const GestPaginaRighe* c;
        CampoRiga& operator()(const QString& nome) const;
        int Conta() const;
    };
    Campi CampiRighe() const { return Campi{this}; }

    // ---- commands -------------------------------------------------------------------------------------
    // Runs a command word; "" when done, else the message (also in TestoComando).
    QString EseguiComandoRighe(const QString& parola);
    QString EseguiComandoRighe(const QString& parola, QString& risultato);
    QString TestoComando() const { return m_testoComando; }
    // Keeps an untouched row untouched across a step of the window that fills in values by itself (leaving a
    // box whose text the user did not change: a blank article's defaults, a number's display form). A row
    // already changed, or another row shown by the step, is left to the usual comparison.
    class PassoSenzaModifiche {
    public:
        explicit PassoSenzaModifiche(GestPaginaRighe* controller);
        ~PassoSenzaModifiche();
        PassoSenzaModifiche(const PassoSenzaModifiche&) = delete;
        PassoSenzaModifiche& operator=(const PassoSenzaModifiche&) = delete;

    private:
        QPointer<GestPaginaRighe> m_controller;
        int m_stato = NessunaRiga;
        int m_riga = -1;
    };
    // "" when the current row has no unsaved change. Otherwise, with `chiedi`, asks whether to save:
    // "-1" the changes were dropped, "1" they were saved or the save failed or the user cancelled
    // (TestoComando "" only when saved). Without `chiedi`, or in read-only mode, "-2" after dropping them
    // silently in read-only mode, else "1" with the message.
    QString ModifichePendenti(bool chiedi);
    // 1 once any row was written, inserted or deleted since the rows were opened.
    void StatoModifica(int& stato) const { stato = m_modificato ? 1 : 0; }
    int StatoModifica() const { return m_modificato ? 1 : 0; }
    // False when the window must stay open (unsaved changes kept by the user).
    void PuoChiudereRighe(bool& puo);
    bool PuoChiudereRighe();
    // "" when the required and key fields of the current row are filled and numbers are numbers; else the
    // message (shown when `mostra`, with the focus on the field).
    QString ControllaChiaveRighe(bool mostra, QString& messaggio);
    // Read-write mode: 1 read-write, 0 read-only.
    void ModoRighe(int modo);
    int ModoRighe() const { return m_modo; }
    void ImpostaAbilRW(int modo) { ModoRighe(modo); }

    // Named parameter: "MsgAnn" ("N": "Annulla" without asking), "RisVid", "RisVidFatta".
    // What a grid column's attribute ("type", "name", "sourcefield", "sourcetable", "dataupdatable", "size",
    // "fieldsize"; lower case) answers when the column cannot be read; invalid for any other attribute.
    static QVariant AttributoColonnaPredefinito(const QString& attributo);
    QVariant ovLeggiPar(const QString& nome) const;
    void ovScriviPar(const QString& nome, const QVariant& valore);
    // The command word of a key code (Alt + letter of a toolbar caption); "" when none.
    QString TastoPremuto(int codiceTasto) const { return m_barra.ParolaDelTasto(codiceTasto); }

    // ---- fields ---------------------------------------------------------------------------------------
    QString MascheraCampo(const QString& campo) const;
    // Got focus: the field's editing form.
    void CampoPresoFuoco(const QString& campo);
    // Lost focus: the display form of `maschera`; a text that is no number leaves the error colour.
    // True when the text is acceptable.
    bool CampoPersoFuoco(const QString& campo, const QString& maschera = QString());
    // As CampoPersoFuoco, without painting: the verdict for a window that shows validity itself. Nothing when
    // the field is not one of the rows'.
    std::optional<bool> FormattaCampo(const QString& campo, const QString& maschera = QString());
    void CambioTipoRiga(int tipo = 0) { m_tipoRiga = tipo; }
    QWidget* PrimoCampo() { return m_campi.PrimoCampo(); }
    QWidget* ControlloFuoco() const { return m_campi.ControlloFuoco(); }

    // ---- grid -----------------------------------------------------------------------------------------
    ModelloRighe* Modello() const { return m_modello.get(); }
    void LarghezzaColonnaRighe(const QVariant& colonna, double twips);
    void ImpostaTitoloColonna(const QVariant& colonna, const QString& titolo);
    // Widens every shown column whose caption would show cut.
    void TitoliInteri();
    // Visibility 0 hides the column.
    void MostraColonna(const QVariant& colonna, int visibile, int flag = 0);
    void ImpostaValoreColonna(const QVariant& colonna, const QString& maschera);
    void ImpostaFormatoRighe(bool ridisegna, const QString& modo, int riservato, const QString& formatoData);
    // The counter texts: current row (1-based; "*" for a new row) and number of rows.
    void RecCorrSuTot(QString& corrente, QString& totale) const;
    // The grid's row change: shows the grid's current row and answers the counter texts.
    void ContatoreRighe(const QVariant& rigaPrima, const QVariant& colonnaPrima, int& lavoro, QString& corrente,
                        QString& totale);
    void CambioSelezione(int& annulla) { annulla = 0; }
    void Ridimensiona();
    // Reads every row again (also rows changed by SQL) and goes to `riga` (1-based; -1 the current row by
    // its key, else the return row) and to grid column `colonna` (-1 keeps it).
    void Riposiziona(const QVariant& flag = false, long riga = -1, int colonna = -1, long riservato1 = -1,
                     long riservato2 = -1);
    void RileggiRighe();
    void AggiornaRighe();
    // Shows the current row again (its hooks run again) from the rows read, without reading them: the refresh
    // that ends a window's load, right after ApriRighe read every row.
    void RimostraRighe();
    void ImpostaPosizioneInserimento(long posizione) { m_posInserimento = posizione; }
    // The window tells what it did to the table's order column while the controller inserts or deletes rows: the
    // rows from order value `da` on moved by `quanto`, or all the rows numbered 1, 2, 3 ... in their order. Once the
    // operation is written, the grid moves the rows it holds the same way instead of reading them again.
    void OrdineSpostato(const QVariant& da, qint64 quanto);
    void OrdineRinumerato();
    // The grid line (1-based, from the top of the grid) where the next new row shows; -1 none.
    void ImpostaRigaVisibile(long riga) { m_rigaVisibile = riga; }
    void ImpostaRigaRitorno(long riga) { m_rigaRitorno = riga; }
    long RigaRitorno() const { return m_rigaRitorno; }
    void ImpostaColonnaRitorno(int colonna) { m_colonnaRitorno = colonna; }
    int ColonnaRitorno() const { return m_colonnaRitorno; }
    void ImpostaColonnaFuoco(int colonna) { m_colonnaFuoco = colonna; }
    // 0-based grid rows selected (the current row when none is).
    QList<int> RigheSelezionate() const;

private:
    // Keeps the controller busy for a scope: the grid's own row changes are then the controller's doing.
    class Occupato {
    public:
        explicit Occupato(bool& flag) : m_flag(flag), m_prima(flag) { m_flag = true; }
        ~Occupato() { m_flag = m_prima; }
        Occupato(const Occupato&) = delete;
        Occupato& operator=(const Occupato&) = delete;

    private:
        bool& m_flag;
        bool m_prima;
    };

    // hooks
    bool prima(OperRighe::Codice op, QVariant& rit, QVariantList dati = {});
    bool prima(OperRighe::Codice op);
    void dopo(OperRighe::Codice op, const QVariant& esito = QString(), QVariantList dati = {});
    // reading
    void leggiTutto(int rigaDati, int colonna, const QVariantList& chiave = {}, bool recordsetPronto = false);
    // After the rows were read: shows the row of `chiave` (else data row `rigaDati`) or, without rows, a new one.
    void mostraDopoLettura(int rigaDati, int colonna, const QVariantList& chiave);
    bool posizionaRecordset(int rigaDati);
    // The size of a text column of the working table, 0 when unknown.
    int caratteriColonna(const QString& colonna) const;
    // The rows from the first whose key column is `da` or more are read again (RecordsetRigaCorrente); false
    // when they cannot be, and every row must be read.
    bool rileggiDa(const QVariant& da);
    // The grid after an operation the window told the order column's move of (OrdineSpostato, OrdineRinumerato):
    // the rows deleted (`togliere`, stored rows) go, the order moves as told and a row written (`chiave`, when
    // given) is read alone. Nessuno: nothing was told or it cannot apply, the grid is as it was; Fatto; Mancato: the
    // grid changed part of the way and must be read whole.
    enum class SpostamentoGriglia { Nessuno, Fatto, Mancato };
    SpostamentoGriglia spostaSenzaRileggere(const QList<int>& togliere, const QVariantList& chiave);
    void mostraRiga(int rigaDati, bool chiamaHook = true);
    // True when a field's text differs from what the row showed.
    bool rigaCambiata() const;
    void cambiaStato(int stato);
    void aggiornaContatore();
    void selezionaRigaGriglia(int linea);
    void applicaColonneRegistrate();
    void applicaModo();
    void rifiutoSuCampo(const QVariant& rit);
    QString messaggio(const QString& testo, bool mostra = true);
    QString errore(const QString& prefisso, const std::exception& e);
    // commands
    QString nuovo(bool duplica);
    QString salva();
    std::optional<QString> scriviRigaInTransazione(bool inserimento, bool& scritto, QString& esito);
    void mostraDopoSalvataggio(bool inserimento, const QVariantList& chiave, const QVariant& da);
    QString annulla();
    QString cancella();
    QString vaiA(int rigaDati);
    // the steps of vaiA once the move is guarded; `torna` puts the grid back on the row the boxes show
    QString passaARiga(int rigaDati, const QVariantList& chiave, const std::function<void()>& torna);
    QString chiudi();
    QString trova();
    QString posiz();
    QString sposta(const QString& parola);
    QString varKey();
    QString punta();
    QString vaiABookmark();
    QString scritturaNegata();
    bool lasciaRiga(); // unsaved changes dealt with (saved or dropped); false to stay
    // The unsaved changes go: a new row leaves the grid, a stored row shows as stored.
    void scartaModifiche();
    void grigliaCambiata(int linea);
    void chiaviModificabili(bool si);

    QPointer<QObject> m_contesto;
    FinestraRighe* m_finestra = nullptr;
    BarraRighe m_barra;
    QPointer<QLineEdit> m_contatore;
    QString m_formatoData = QStringLiteral("dd/mm/yyyy");
    QPointer<QWidget> m_campoQuantita;
    long m_coloreTesto = 0;
    long m_coloreDisabilitato = 0x808080;
    long m_coloreSfondo = 0xFFFFFF;
    QSet<int> m_abilitati;
    int m_opzione = 0;
    int m_areaLavoro = 0;
    CampiPaginaRighe m_campi;

    std::unique_ptr<ModelloRighe> m_modello;
    // the working table's side: connection, columns, the record-set of the current row
    std::unique_ptr<RecordsetRighe> m_dati;
    ChiaviGrigliaRighe m_chiavi;
    GrigliaControllerRighe m_griglia{*m_modello};
    DestinazioniRighe m_destinazioni{*m_modello, m_griglia, m_chiavi};
    QString m_sql;
    int m_stato = NessunaRiga;
    int m_rigaCorrente = -1; // stored row shown, -1 none
    int m_rigaPrimaNuovo = -1;
    int m_modo = 1;
    bool m_modificato = false;
    bool m_chiaviLibere = false;
    bool m_soloRigaCorrente = false;
    bool m_nuovaAutomatica = false; // the new row was started because there was no row
    bool m_inOperazione = false;
    int m_tipoRiga = 0;
    QString m_testoComando;
    QString m_msgAnn = QStringLiteral("S");
    QVariant m_risVid;
    long m_posInserimento = -1;
    // What the window told of the order column during the operation under way.
    struct OrdineAnnunciato {
        bool rinumerato = false;
        QVariant da;
        qint64 quanto = 0;
    };
    std::optional<OrdineAnnunciato> m_ordineAnnunciato;
    long m_rigaVisibile = -1;
    long m_rigaRitorno = 0;
    int m_colonnaRitorno = -1;
    int m_colonnaFuoco = -1;
};
