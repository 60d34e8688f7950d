#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <utility>

#include "ArticoloRiga.h"
#include "AspettoRighe.h"
#include "CaricamentoArticolo.h"
#include "CodiciInesistenti.h"
#include "DecodificheRiga.h"
#include "FinestraDettaglioPreventivo.h"
#include "LegameRigaCampi.h"
#include "MessaggiServizio.h"
#include "RigaInModifica.h"
#include "RigaPreventivo.h"

class CampoRiga;
class GestPaginaRighe;
class QAction;

namespace util {
class ControllerSuRichiesta;
}

namespace quote_rows {

struct ImpostazioniRighe;
class LivelliRiga;
class PrezziNeiCampi;
class TimerPassi;

// The row's collaborators the article's display sets to work: the rows controller (made on first use), the deferred
// step a double click left waiting, the row's pricing and its level display.
struct CollaboratoriArticolo {
    util::ControllerSuRichiesta& ctrl;
    TimerPassi& timer;
    PrezziNeiCampi& prezzi;
    LivelliRiga& livelli;
};

// What the article's display asks of the window's other parts: the level-creation button enabled when the quote
// allows it, and the unit and conversion factor required as for a row with an article (true), or not.
struct RichiamiArticolo {
    std::function<void()> abilitaCreaLivelli;
    std::function<void(bool obbligatori)> obbligatoriConArticolo;
};

// The row values the window keeps beside its controls and that the article's display writes; the level windows,
// the accrual and the row's work read them on the window by name.
struct ValoriRigaNellaFinestra {
    QString& iva;
    double& percIva;
    QString& cdcObbligatorio;
    QString& tipoCompetenzaConto;
    // The number of the row whose article was shown last.
    int& rigaArticolo;
    // Each box's text when it got the focus.
    QMap<int, QString>& valoriPrecedenti;
    const double& divisorePezziConfezione;
};

// The row's article in the rows window: typed, it fills the row (type, unit, factor, VAT code, revenue account,
// discounts, price, commissions, long-description note) and prices it; shown, it only refreshes what the other row
// routines read of the article and the displays beside the row. Also the decodings of the row's codes, on the row
// model, their questions answered with the window's dialogs.
class ArticoloNellaFinestra {
public:
    ArticoloNellaFinestra(const AspettoRighe& ui, const ContestoDettaglio& contesto,
                          const QMap<int, QString>& nomiCampi, LegameRigaCampi& legame, ArticoloRicordato& ricordato,
                          CollaboratoriArticolo con, ValoriRigaNellaFinestra valori, RichiamiArticolo richiami)
        : m_ui(ui), m_c(contesto), m_nomiCampi(nomiCampi), m_legame(legame), m_ricordato(ricordato), m_ctrl(con.ctrl),
          m_timer(con.timer), m_prezzi(con.prezzi), m_livelli(con.livelli), m_valori(valori),
          m_richiami(std::move(richiami)) {}

    // The accounts the article's loading proposes, read with the user's settings.
    void Imposta(const ImpostazioniRighe& impostazioni);
    // No article shown yet (a load, a new row), and no code of the row left that did not decode.
    void Dimentica() {
        m_miArtMostrato = -1;
        m_inesistenti = util::CodiciInesistenti();
    }
    bool GiaMostrato() const { return m_miArtMostrato == 1; }

    // Brings the row's article into the window. Typed mode (pbRicArt true: the code was just typed, scanned or
    // chosen; pbHelp true when it was chosen in the lookup) is DigitaArticolo on the box's code; shown mode
    // refreshes only the window variables and the displays of a stored row. pbMostraLiv tells the level locks that
    // the article changed. Descriptive and command rows are left alone. Errors reach the caller.
    void MostraArticolo(bool pbRicArt, bool pbHelp, bool pbMostraLiv);
    // The article's code `testo` typed, scanned or chosen (`dallAiuto`: in the lookup, so no barcode) worked on the
    // row under edit, which loads and prices the article, and the window's displays of it: the description and its
    // mark, the pieces per pack, the RAEE mark, the level panel and buttons (`livelliCambiati`: the article
    // changed), the stock, the levels a composite barcode named. A code that names no article changes nothing
    // else and shows as one that does not exist. `memorizzata`: the row is already stored. The row under edit holds
    // the window's row as it stood before the code (LegameRigaCampi::Leggi): the step's changes are shown over it.
    EsitoPasso DigitaArticolo(const QString& testo, bool dallAiuto, bool livelliCambiati, bool memorizzata);
    // Unit and conversion factor are required for a row with an article (pbAbil false), not for a manual one.
    void AbilDescArt(bool pbAbil);
    // The article's loading on the row model, with the header values it reads.
    ArticoloRiga ArticoloDellaRiga() const;
    // The question whether the row's level article takes the promotion its levels run on the quote's list.
    void VerificaPromozione();

    // A text typed into box `indice` of the row under edit, worked on it with the window's dialogs answering its
    // questions: the step starts from the row under edit with the box as it was before the typing (`testoPrima`);
    // its messages shown, then what changed and the fields refused shown in the controls. `memorizzata`: the row is
    // already stored. Answers what the step did.
    EsitoPasso DigitaNellaRiga(int indice, const QString& testo, const QString& testoPrima, bool memorizzata);
    // A value the program enters into a field (a file line, a RAEE companion row): the box's text stands for the text
    // before.
    EsitoPasso DigitaNellaRiga(CampoRigaPreventivo campo, const QString& testo, bool memorizzata);
    // What the row's work reads of the quote for one step (`dallAiuto`: an article's code chosen in the lookup).
    LavoroRiga Lavoro(bool memorizzata, bool dallAiuto = false) const;

    // The decodings of the row's VAT code, unit, revenue account (pbModif: the account was changed, its cost
    // centre is proposed) and cost centre.
    void MostraIva();
    void MostraUM();
    void MostraCRicavi(bool pbModif);
    void MostraCentroDiCosto();
    // The decoded codes' descriptions, the VAT rate and the revenue account's rules into the window.
    void DescrizioniDaRiga(const RigaPreventivo& riga);

    // The codes of the row's boxes that did not decode (article, VAT, unit, revenue account, cost centre, used
    // goods): the decoding of box `casella` just done (`trovato` false: its code does not exist), and the first box
    // still holding a code that did not decode (the boxes mended or cleared since are forgotten).
    void RicordaDecodifica(int casella, bool trovato);
    std::optional<util::CodiceInesistente> CodiceDaCorreggere();

private:
    bool RigaConArticolo() const;
    // The article box of a row without article, and the stock beside it, before and after its loading.
    void PrimaDellaRigaManuale();
    void DopoLaRigaManuale();
    // The article's description, VAT code, pieces per pack and RAEE mark beside the row.
    void MostraLetto(const ArticoloLetto& letto, const QString& pezzi);
    // Shown mode: the row's article decoded and shown as stored.
    void MostraArticoloManuale(const ArticoloRiga& articolo);
    void MostraArticoloCodificato(const ArticoloRiga& articolo, bool pbMostraLiv);
    // The article box's decoding: its validity, and its code remembered when it does not exist.
    void ArticoloDecodificato(bool trovato);
    void MostraDescrizioneArticolo(const ArticoloRiga& articolo, const ArticoloLetto& letto);
    void AbilitaLivelliArticolo(bool conGruppiLivelli, bool pbMostraLiv);
    // Once the article is shown: the deferred level step a double click left waiting, the text at focus, the
    // shown row's number, the descriptions of the levels a composite barcode named and their stock.
    void DopoArticoloMostrato(const std::optional<LivelliCodiceBarre>& livelli);
    void PulsantiLivelli(bool abilitati);
    bool InConsultazione() const;
    QuotaCaricamento QuotaArticolo() const;
    // A text typed into field `campo` of the row under edit, its questions answered with the window's dialogs.
    EsitoPasso DigitaSullaRiga(CampoRigaPreventivo campo, const QString& testo, const LavoroRiga& lavoro);
    // How a typed article code is looked up in the window's state.
    RicercaArticolo Ricerca(bool dallAiuto) const;
    // One step of the article's loading, or one decoding, on the row model read from the fields, its questions
    // answered with the window's dialogs, then shown in the fields once.
    void
    CaricaArticolo(const ArticoloRiga& articolo,
                   const std::function<void(RigaPreventivo&, const CaricamentoArticolo&, RicalcolatiRiga&)>& passo);
    void DecodificaSullaRiga(const std::function<void(RigaPreventivo&, const DecodificheRiga&, util::MessaggiServizio&,
                                                      RicalcolatiRiga&)>& passo);
    // The rows controller's field of a control index (nullptr when none).
    CampoRiga* CampoController(int indice) const;

    const AspettoRighe& m_ui;
    const ContestoDettaglio& m_c;
    const QMap<int, QString>& m_nomiCampi;
    LegameRigaCampi& m_legame;
    ArticoloRicordato& m_ricordato;
    util::ControllerSuRichiesta& m_ctrl;
    TimerPassi& m_timer;
    PrezziNeiCampi& m_prezzi;
    LivelliRiga& m_livelli;
    ValoriRigaNellaFinestra m_valori;
    RichiamiArticolo m_richiami;
    int m_miArtMostrato = -1;
    util::CodiciInesistenti m_inesistenti;
    QString m_msContoAcqDef, m_msContoVenDef, m_msRicavoSoci;
};

} // namespace quote_rows
