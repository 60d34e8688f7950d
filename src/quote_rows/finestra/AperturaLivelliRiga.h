#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <functional>

#include "FinestraDettaglioPreventivo.h"
#include "FinestraLivelli.h"
#include "LivelliRiga.h"

namespace quote_rows {

// The row's values handed to a level window as it opens, as the row's fields show them.
struct RigaPerLivelli {
    QString rigLiv, articolo, descrizione, um, descUm;
    QString scontoCli, scontoTab, scontoArt, scontoQta, scontoTot, promozione;
    double fatCon = 0, percIva = 0, percRidProvv = 0, percRidProvvQta = 0;
    int annoMag = 0;
};

// What the closing level window writes into the row: the level rows' quantity and total as the row shows them,
// and the discounts and commission reductions the level window kept.
struct RitornoLivelli {
    QString quantita, totale, scontoArt, scontoCli, scontoQta, scontoTab, scontoTot;
    double percRidProvv = 0, percRidProvvQta = 0;
};

// The command a level window interrupted, taken up again once it closed.
enum class SeguitoLivelli {
    Nessuno,          // nothing was interrupted
    NuovaRiga,        // the new row that follows the row saved, through the rows controller
    NuovaRigaComando, // the same, as a command of the window (the level window opened after a save)
    CreaLivelli,      // "LivelliCrea" asked again of the rows controller
    Livelli,          // "Livelli" asked again of the rows controller
    Ignoto,           // an unknown code: nothing taken up, the deferred steps left as they are
};

// The codes the rows window keeps for the command a level window interrupted (SeguitoDopoLivelli reads them).
namespace CodiceSeguito {
enum : int {
    Nessuno = 0,
    NuovaRiga = 1,
    CreaLivelli = 2,
    Livelli = 3,
    NuovaRigaComando = 4,
};
} // namespace CodiceSeguito

// What the hand-over of a row to the level windows needs of the rows window.
class FinestraAperturaLivelli {
public:
    virtual ~FinestraAperturaLivelli() = default;
    virtual const ContestoDettaglio& Contesto() const = 0;
    // The rows window as the level window calls it back.
    virtual FinestraRigheLivelli& RigheLivelli() = 0;
    // The window's own values a level window reads, and the row's.
    virtual ArticoloPerLivelli ArticoloLivelli() const = 0;
    virtual RigaPerLivelli RigaLivelli() const = 0;
    // The row's state ("" not processed).
    virtual QString StatoRiga() const = 0;
    // The kind of level work asked for (LavoroLivelli).
    virtual void ImpostaLivelliCrea(int valore) = 0;
    // The command interrupted by the level window (CodiceSeguito).
    virtual int DopoLivelli() const = 0;
    virtual void ImpostaDopoLivelli(int valore) = 0;
    // The rows window locked behind an open level window, and usable again once it closed.
    virtual void BloccaRighe() = 0;
    virtual void SbloccaRighe() = 0;
    // While the row is saved from the level window, the row's checks know it.
    virtual void SalvataggioDaLivelli(bool inCorso) = 0;
    // Rows written into the working table outside the controller's own save.
    virtual void RigheScritteFuoriController() = 0;
    // The level window's totals and discounts written into the row, its unit price following from the total.
    virtual void ScriviRitornoLivelli(const RitornoLivelli& ritorno) = 0;
    // Saves the row; where the next new row goes stays as it was.
    virtual QVariant SalvaRigaDaLivelli() = 0;
    // "Crea livelli" enabled (it is never disabled here); the rows controller is inserting a row.
    virtual void AbilitaPulsanteCreaLivelli() = 0;
    virtual bool InInserimento() const = 0;
    // Back to the row the save left.
    virtual void TornaAllaRigaSalvata() = 0;
    // The command word of the new row that follows the row just saved.
    virtual QString ParolaRigaSeguente() = 0;
    // A command of the rows controller, and a command of the window as the toolbar runs it.
    // False when the window has no rows controller any more.
    virtual bool ComandoRighe(const QString& parola) = 0;
    virtual void Comando(const QString& chiave) = 0;
    // The deferred steps resumed after a command of the rows controller; none left to run.
    virtual void RiprendiPassi() = 0;
    virtual void FermaPassi() = 0;
    // The steps waiting for the level window's closing: a RAEE companion row, rows read from a file.
    virtual void ProseguiDopoLivelli() = 0;
};

// The hand-over of a quote row to the level windows: which window opens and with which values, what its
// closing writes into the row and saves, and the command it interrupted taken up again. The level windows are
// opened by name (the rows window does not know their classes) and registered while open.
class AperturaLivelliRiga {
public:
    AperturaLivelliRiga(FinestraAperturaLivelli& finestra, LivelliRiga& livelli)
        : m_finestra(finestra), m_livelli(livelli) {}

    // Opens the level window of the row shown; false when refused (its reason said when `messaggi`) or when no
    // level window can be made. A load that fails leaves the rows window usable and reaches the caller.
    bool Apri(bool messaggi);
    // Opens it from a deferred step: the kind of level work follows from what asked for it; a failure is shown.
    void ApriDifferita();
    // FinestraRigheLivelli, answered for the rows window.
    const ValoriRigheLivelli& ValoriLivelli() const { return m_valori; }
    QVariant AggQtaPrzLivelli(double qta, double importo, FinestraLivelli& finestra);
    void DopoGestLivelli();
    // "Crea livelli" enabled where the row allows it.
    void AbilitaCreaLivelli();

    // 1 the level list, 2 the matrix, 0 none open.
    int Aperta() const { return m_inDeLiv; }
    QWidget* FinestraAperta() const { return m_aperta; }
    // `chiusa` runs each time a level window opened here is gone (destroyed after its closing or a failed load),
    // from the event loop, while this hand-over lasts.
    void QuandoChiusa(std::function<void()> chiusa) { m_chiusa = std::move(chiusa); }

    // The matrix opens for a creating call when the quote edits its levels in the matrix; else the list.
    static QString NomeFinestra(const ContestoDettaglio& c, int livelliCrea);
    // The members the level window gets: the row's values and the quote's rules.
    static MembriLivelli Membri(const RigaPerLivelli& riga, const ContestoDettaglio& c, const ArticoloPerLivelli& a);
    // The row's quantity and total as the row shows them, and what the level window kept.
    static RitornoLivelli Ritorno(double qta, double importo, const MembriLivelli& membri, int decimaliMoneta);
    // The command to take up again for the code `dopoLivelli`.
    static SeguitoLivelli SeguitoDopoLivelli(int dopoLivelli);
    // The kind of level work and the command to take up (`dopoLivelli`) when a deferred step opens the window:
    // a row saved with none takes none, or the creation when levels are entered at insertion.
    struct Differita {
        int livelliCrea, dopoLivelli;
    };
    static Differita PerPassoDifferito(int livelliCrea, bool livelliInsGest);
    // The level window opens by itself after an article is typed when sizes and colours are managed and the
    // article has a level group.
    static bool ApreDopoArticolo(const QString& gesTaglie, const QString& gruppo1, const QString& gruppo2);

private:
    void Riprendi(SeguitoLivelli seguito);

    FinestraAperturaLivelli& m_finestra;
    LivelliRiga& m_livelli;
    ValoriRigheLivelli m_valori;
    QPointer<QWidget> m_aperta;
    int m_inDeLiv = 0;
    std::function<void()> m_chiusa;
    QObject m_guardia; // the level windows' reports of their closing end with it
};

} // namespace quote_rows
