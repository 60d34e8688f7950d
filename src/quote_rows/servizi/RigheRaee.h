#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include "FinestraDettaglioPreventivo.h"
#include "MessaggiServizio.h"
#include "PrezzoListinoRiga.h"

namespace quote_rows {

// The rows controller as the RAEE companion rows reach it: its stored rows, the current one and the grid's
// selection, its position and its parameters.
class PaginaRigheRaee {
public:
    virtual ~PaginaRigheRaee() = default;
    // How many stored rows the controller holds (0 before its first read).
    virtual int Righe() const = 0;
    // The stored row shown; -1 when none.
    virtual int RigaCorrente() const = 0;
    // The controller's Riposiziona with only its first two arguments.
    virtual void Riposiziona(bool flag, long riga) = 0;
    virtual QVariant ovLeggiPar(const QString& nome) const = 0;
    virtual void ovScriviPar(const QString& nome, const QVariant& valore) = 0;
    // The stored rows chosen in the grid (the current one when the grid has no selection of its own).
    virtual QList<int> RigheSelezionate() const = 0;
    // The value of column `colonna` (by name) of stored row `riga`.
    virtual QVariant Valore(int riga, const QString& colonna) const = 0;
};

// The row the rows window shows, as the RAEE companion rows read it.
struct RigaMostrataRaee {
    qint32 rigDet = 0;         // its position
    qint32 rigLiv = 0;         // its permanent number
    double qta = 0;            // its quantity
    qint32 rigLivCompagna = 0; // RigLivRAEE: its companion row's permanent number (0 none)
    QString artRAEE;           // the RAEE article its article names ("" none)
};

// What the companion row's price search takes of the row shown; the price list and the currency are the companion
// row's own.
struct RigaPrezzoRaee {
    ChiaviPrezzoRiga chiavi; // article, unit, conversion factor, VAT rate
    QString conto;           // the quote's addressee
    qint16 annoMag = 0;      // the stock year
};

// What the RAEE companion rows need of the rows window: the quote, the row it shows, and its own entry and
// save of a row, so that a companion row goes through every check and step of a typed row.
class FinestraRaee {
public:
    virtual ~FinestraRaee() = default;
    // The quote the rows belong to and the header values the companion row's price reads.
    virtual qint16 Anno() const = 0;
    virtual qint32 NumRif() const = 0;
    virtual const ContestoDettaglio& Contesto() const = 0;
    virtual RigaMostrataRaee RigaMostrata() const = 0;
    // Types `testo` into the row's field `campo` and leaves it, as the user does: its check and follow-up run.
    // `svuotaPrima` empties the field before it gets the focus, so that leaving it always counts as a change.
    virtual void DigitaCampo(int campo, const QString& testo, bool svuotaPrima) = 0;
    // A companion row takes no discounts and no commissions.
    virtual void TogliScontiEProvvigioni() = 0;
    // The row shown's values the companion row's price search takes.
    virtual RigaPrezzoRaee PrezzoDaCercare() const = 0;
    // The list discount and its mode that came with the price found.
    virtual void ScontoListinoTrovato(const QString& sconto, const QString& modo) = 0;
    // The row's total and its Lire and Euro values computed again from its price.
    virtual void RicalcolaImporti() = 0;
    // A command of the rows window ("Salva", "Nuovo", "Inserisci", "Annulla") as the toolbar runs it.
    virtual void Comando(const QString& chiave) = 0;
    // The rows controller; nullptr once the window released it.
    virtual PaginaRigheRaee* RigheDelController() = 0;
    // While it is suspended, the record counter is not refreshed.
    virtual void SospendiContatore(bool sospeso) = 0;
    // Reads the rows again and shows position `posizione`.
    virtual void MostraRighe(qint32 posizione) = 0;
    // The row shown no longer names a companion row (RigLivRAEE 0).
    virtual void ScollegaRigaMostrata() = 0;
    // Adds the grid's line of stored row `riga` (of the controller's model) to the grid's selection.
    virtual void SelezionaRiga(int riga) = 0;
    // What the user must be told, shown when it happens (a companion row not made, not linked, not updated): in
    // the program's dialogs unless the owner shows them itself.
    virtual void MostraMessaggi(const util::MessaggiServizio& messaggi) { util::MostraMessaggi(messaggi); }
};

// RAEE companion rows: an article whose master names a RAEE article is followed by a row of that article,
// same quantity, priced from the base price list, without discounts or commissions. The article row names its
// companion by RigLivRAEE; the companion is always found by its own key, RigLiv and article. The object follows
// one companion row from the article row's save to its link, through the steps of the window's commands.
class RigheRaee {
public:
    explicit RigheRaee(FinestraRaee& finestra) : m_finestra(finestra) {}

    // The steps of a companion row for a stored article row: none; to start after the article row's save; being
    // entered; saved (the link is written and the next new row dropped).
    enum Passo { Nessuno = 0, DaIniziare = 1, InCorso = 2, Salvata = 3 };

    // Forgets every companion row in progress (a new load of the window).
    void Azzera();

    // ---- the article row's save ----------------------------------------------------------------------------
    // Before a row's save: forgets the companion row of an earlier save. A row saved from the level windows
    // keeps the companion row it waits for and only carries its quantity (true then).
    bool PrimaDelSalvataggio(bool daLivelli, double qta);
    // A new article row with RAEE article `artRAEE` gets its companion row once it is written (a RAEE article
    // naming itself, while its own companion row is being saved, makes none).
    void RigaNuova(const QString& artRAEE, const QString& articolo, double qta, qint32 rigLiv);
    // A stored row whose RAEE article changed (from `artRAEERiga` to `artRAEE`) loses its old companion row
    // and gets a new one after its save; one whose article kept it carries its quantity there. False when that
    // update failed and the save must stop.
    bool RigaMemorizzata(const QString& artRAEE, const QString& artRAEERiga);
    // After a row was inserted with permanent number `rigLiv`: remembered when it is the companion row.
    void DopoInserimento(qint32 rigLiv);
    // True once, after a save that removed or replaced companion rows: the rows are to be numbered again.
    bool PrendiRigheVariate();

    // ---- the window's commands -----------------------------------------------------------------------------
    // "Annulla": no companion row is made for the row dropped.
    void Annulla() { m_daCreare = false; }
    // A command the controller refused: a refused article row gets no companion row (while a file is read the
    // row's companion row is still awaited).
    void ComandoRifiutato(bool letturaFile);
    // After a command: the companion row of a stored row takes its next step.
    void DopoComando();
    // "Inserisci" on a stored row with changes: the save of the row started the companion row instead (true).
    bool InserisciAlPostoDellaCompagna();
    // Once the companion row was started by "Inserisci", the next "Inserisci" inserts as asked.
    void FineInserimento() { m_inserendo = false; }
    bool Inserendo() const { return m_inserendo; }

    // ---- the companion row ---------------------------------------------------------------------------------
    // Fills the new row started after an article row with its RAEE article and saves it.
    void CreaRiga();
    // Starts the companion row of a stored article row right after it.
    void InsVarRiga();
    // Links the stored article row to its companion row just saved and drops the next new row.
    void DopoInsVarRiga();
    // The companion row's price: the base price list's, in the quote's currency; the list's discount and its
    // mode go to the window as for any looked-up price.
    double PrezzoBase();

    // ---- the companion rows in the working table -----------------------------------------------------------
    // Writes the link into the article row once its companion row exists; false when it does not.
    bool Collega(qint32 rigLivArticolo, qint32 rigLivCompagna, const QString& artRAEE);
    // Carries the shown article row's quantity to its companion row; false (message shown) when the update
    // failed and the save must stop. A missing companion row only gets a warning.
    bool AggiornaCompagna(const QString& artRAEE);
    // Deletes the shown row's companion row (article `artRAEE`). Throws ErroreEsecuzione.
    void CancellaCompagna(const QString& artRAEE);
    // Clears the links of the article rows whose companion row (RigLiv `rigLiv`) is being deleted.
    void Sgancia(qint32 rigLiv);
    // The stored rows of `righe` that are the companion rows of the article rows `scelte`: each found by the
    // link and the RAEE article its article names; a row with no such companion brings nothing. Throws
    // ErroreEsecuzione.
    QList<int> Compagne(const PaginaRigheRaee& righe, const QList<int>& scelte) const;
    // Adds the companion rows of the rows being deleted to the grid's selection; false when there are none.
    bool AggiungiCompagneAllaScelta();

    // ---- state read by the window --------------------------------------------------------------------------
    // A companion row is still to be made after the article row's save.
    bool DaCreare() const { return m_daCreare; }
    void ImpostaDaCreare(bool valore) { m_daCreare = valore; }
    int StatoPasso() const { return m_passo; }
    // The companion row itself is being saved.
    bool Creando() const { return m_creando; }
    double Qta() const { return m_qta; }
    qint32 RigLivCompagna() const { return m_rigLivCompagna; }

private:
    FinestraRaee& m_finestra;
    int m_passo = Nessuno;
    bool m_daCreare = false;
    bool m_creando = false;
    bool m_inserendo = false;
    bool m_variate = false;
    double m_qta = 0;
    qint32 m_rigDetArticolo = 0;
    qint32 m_rigLivArticolo = 0;
    qint32 m_rigLivCompagna = 0;
    QString m_articoloNuovo;   // the RAEE article of the companion row still to be made
    QString m_articoloCollega; // the RAEE article of the companion row being made
};

} // namespace quote_rows
