#pragma once

#include <optional>
#include <QList>
#include <QString>
#include <QStringList>

#include "CodiciInesistenti.h"
#include "MessaggiServizio.h"

namespace quote_rows {

// The row shown as the checks before a row operation read it: the boxes' texts and what the window shows of them.
struct RigaInOperazione {
    QString tipoRiga;
    QString articolo;
    QString descrizione;
    QString descrizioneModificata;
    QString omaggio;
    QString beneUsato;
    QString livello1, livello2;
    QString livello1Mostrato, livello2Mostrato; // the level codes the row had when it was shown
    bool livelliInErrore = false;               // either level code is shown as invalid
    bool pannelloLivelli = false;               // the level codes' panel is shown
    double quantita = 0;
    double totaleRiga = 0;
    QString comando, parametroComando;
    QString statoRiga; // the row's state ("" while nothing processed it)
    qint32 rigDet = 0; // its position (0 while it is not numbered)
    qint32 rigLiv = 0; // its permanent number
    qint16 anno = 0;   // the quote's year and number, as the row's boxes hold them
    qint32 numRif = 0;
};

// Where a refused write puts the focus: Casella is the text box the refusal names, shown in error.
enum class FuocoRifiuto { Nessuno, Articolo, BeneUsato, TipoComando, ParametroComando, Casella };

// A refused write of the row: the message, the field named to the rows controller, where the focus goes, and
// whether the text stays in the window's message panel once the box is closed.
struct RifiutoRiga {
    QString testo;
    QString campo;
    FuocoRifiuto fuoco = FuocoRifiuto::Nessuno;
    bool restaNelPannello = true;
    int casella = -1; // the design index of the box, for FuocoRifiuto::Casella
};

// The stored row, as the rows controller's data give it before its update or its delete.
struct RigaMemorizzata {
    QString articolo;
    QString tipoRiga;
    QString omaggio;
    double valTotale = 0;
    double qta = 0;
};

// The goods total and the quantity total the window shows under the grid, as figures.
struct CifreTotali {
    double merce = 0;
    double qta = 0;
};

// What follows the delete of rows: nothing more, the totals computed again (the delete was rolled back), or the
// error box (the positions could not be closed up; the rows are deleted).
// What decides whether the level window follows the save of a level article's row.
struct CasoLivelliDopoSalvataggio {
    bool gestioneLivelli = false; // the company keeps sizes and colours
    bool gruppiLivelli = false;   // the article has level groups
    bool inserimento = false;     // the row saved is a new one
    bool daLivelli = false;       // the save came from the level windows
    bool pannelloLivelli = false; // the level codes' panel is shown
    QString livello1, livello2;   // the level codes typed in the row
    int livelliCrea = 0;          // the level command in progress
};

// The row commands the page's state allows.
struct PulsantiStato {
    bool copia = false;
    bool taglia = false;
    bool inserisci = false;
    bool incolla = false;
    bool livelliCrea = false; // "Crea livelli" may be enabled (its own rule then decides)
};

// The row operations' rules, each on the values the window reads: the checks before a row is written, inserted
// or deleted, what is kept between the check before an operation and the work after it (the stored row's totals,
// the level rows that go, the position to close up), and the work on the quote's working rows after it.
class OperazioniRiga {
public:
    // ---- checks before the write ---------------------------------------------------------------------------
    // The row about to be written: its levels, the used goods of a margin-scheme quote, a print command's
    // parameter. Nothing when it may be written.
    static std::optional<RifiutoRiga> ControlloRiga(const RigaInOperazione& riga, bool regimeMargine);
    // A new article or manual row without article and description is not inserted.
    static std::optional<RifiutoRiga> ArticoloMancante(const RigaInOperazione& riga);
    // A code box still holding a code that did not decode (`codice`, in the box captioned `didascalia`): the row is
    // not written until the code is mended or cleared; the message is the header's, the focus goes to the box.
    static RifiutoRiga CodiceDaCorreggere(const util::CodiceInesistente& codice, const QString& didascalia);
    // An article or manual row that is not free of charge counts in the totals under the grid.
    static bool NeiTotali(const QString& tipoRiga, const QString& omaggio);
    // The second level code of an article with a single level group.
    static const QString& NessunSecondoLivello();

    // ---- the save ------------------------------------------------------------------------------------------
    // Forgets what the save kept of the stored row: before a save, and after one that failed.
    void DimenticaRigaSalvata();
    // Before the update of a stored row: whether its article changes (its level rows `rigLiv` go once it is
    // written) and, for a row in the totals, its total and quantity as stored.
    void RigaDaAggiornare(const RigaMemorizzata& memorizzata, const QString& articolo, qint32 rigLiv);
    // After the save: the level rows of a changed article leave the working copy of quote (anno, numRif).
    void TogliLivelliArticoloCambiato(bool riuscita, qint16 anno, qint32 numRif, util::MessaggiServizio& messaggi);
    // After the save: the totals with the row saved in place of the stored row; nothing when they stay.
    std::optional<CifreTotali> TotaliDopoSalvataggio(bool riuscita, const RigaInOperazione& riga,
                                                     const CifreTotali& mostrati);
    // The level window follows the save of a level article's row whose level codes were left to it.
    static bool LivelliSeguonoIlSalvataggio(const CasoLivelliDopoSalvataggio& caso);

    // ---- the delete ----------------------------------------------------------------------------------------
    // Before a delete of `selezionate` rows: the position of the row shown (`rigDet`) is closed up afterwards
    // when it is the only one.
    void PrimaDellaCancellazione(int selezionate, qint32 rigDet);
    // No row a later document took over may go, once the quote was processed: `statiSelezionati` are the states
    // of the rows selected, `statoRiga` the state of the row shown.
    bool NonCancellabile(const QString& statoDocumento, const QStringList& statiSelezionati,
                         const QString& statoRiga) const;
    // One row being deleted (shown type and gift flag, stored values, permanent number `rigLiv`): its level rows
    // go once the delete went through; the totals without it, when it was in them.
    std::optional<CifreTotali> RigaInCancellazione(const QString& tipoRiga, const QString& omaggio,
                                                   const RigaMemorizzata& memorizzata, qint32 rigLiv,
                                                   const CifreTotali& mostrati);
    // The rows just deleted, inside the deletion's transaction: their level rows leave the working copy and the
    // positions close up. The reason, in words, when that fails (the caller then undoes the deletion).
    std::optional<QString> DopoLeRigheCancellate(qint16 anno, qint32 numRif);
    // After the deletion's outcome: false when it was undone, and the totals shown while deleting are to be computed
    // again.
    bool DopoCancellazione(bool riuscita);
    // The position that closes up after the delete (0: every position is numbered again).
    qint32 RigDetCancellata() const { return m_rigDetCancellata; }
    void DimenticaRigDetCancellata() { m_rigDetCancellata = 0; }

    // ---- the page's state ----------------------------------------------------------------------------------
    // The row commands after the page went into `stato`: copy, cut and paste only on a stored row (a paste only
    // while rows are marked), "Inserisci" on a stored or a new row, "Crea livelli" while a row is entered or a
    // stored level article is shown (`statoOra` is the state the controller holds now).
    static PulsantiStato Pulsanti(int stato, int statoOra, bool righeMarcate, bool gruppiLivelli);
    // The descriptive and command panels are laid out again when the row shown changes to or from those types.
    static bool CambiaPannelloTipo(const QString& tipoPrima, const QString& tipoOra);

private:
    qint32 m_rigLivArtCambiato = 0; // the stored row whose article changes: its level rows go after the save
    CifreTotali m_rigaPrima;        // the stored row's total and quantity, when in the totals
    qint32 m_rigDetCancellata = 0;
    QList<qint32> m_rigLivCancellate;
};

} // namespace quote_rows
