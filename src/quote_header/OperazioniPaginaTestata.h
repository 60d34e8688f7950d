#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <map>
#include <vector>

class QWidget;

namespace quote_header {

class SalvataggioTestata;
struct ImpostazioniTestata;

// The header window as its page controller's call-backs reach it: the quote's boxes, the page controller's state
// and requests, the toolbar, the pages and the focus, and the window's own work around a deletion, a duplication
// and a quote shown or cleared.
class FinestraOperazioniPagina {
public:
    virtual ~FinestraOperazioniPagina() = default;
    // The page state, or -1 once the window has released its page controller.
    virtual int StatoPagina() = 0;
    virtual QString Testo(int campo) const = 0;
    virtual void ScriviCasella(int campo, const QString& testo) = 0;
    virtual bool CampoAbilitato(int indice) const = 0;
    virtual const ImpostazioniTestata& impostazioni() const = 0;
    virtual QWidget* CampoTxt(int indice, bool appo) = 0;
    // The window framework's read-write mode (0 read-only).
    virtual int AbilitazioneTestata() const = 0;
    virtual int AnnoMag() const = 0;

    // The page controller: a new quote asked for, the read-write mode of the quote shown, whether it is moving
    // between stored quotes ("InMuovi"), the focus on its number box.
    virtual void ChiediInserimento() = 0;
    virtual void ModoScrittura(bool scrivibile) = 0;
    virtual bool InMovimento() = 0;
    virtual void FuocoSulNumero() = 0;

    // The deletion and the duplication, the window's own.
    virtual bool PrimaDiCancellare() = 0;
    virtual void DopoCancellazione(bool cancellato) = 0;
    virtual void IniziaSecondaFaseDuplicazione() = 0;
    virtual void DopoDuplicazione(const QVariant& pvRit, const QVariantList& pvArray) = 0;

    // The status bar's message, the command under way ended, the page state's caption.
    virtual void TogliMessaggioStato() = 0;
    virtual void ComandoConcluso() = 0;
    virtual void MostraTipoOperazione(const QString& testo) = 0;
    // A toolbar word enabled or not; the currency with its lookup and VAT-inclusive flag; the rows grid.
    virtual void AbilitaComando(const QString& parola, bool abilitato) = 0;
    virtual void AbilitaMoneta(bool abilitata) = 0;
    virtual void AbilitaGrigliaRighe(bool abilitata) = 0;

    // The pages and the focus: the tab shown, the window's focus chain, the focused control's name.
    virtual int PaginaMostrata() const = 0;
    virtual void MostraPagina(int pagina) = 0;
    virtual void FuocoSullePagine() = 0;
    // The focus on text box `campo`, when it has one.
    virtual void MettiFuocoSu(int campo) = 0;
    virtual QString NomeControlloAttivo() const = 0;
    virtual QWidget* FinestraDelFuoco() = 0;

    // The quote shown: a stored one decoded whole, a new one with its instalments and VAT; the state's controls
    // and colours, the labels of the state, the groups enabled by the state; its rows and documents made from it.
    virtual void MostraTutto() = 0;
    virtual void MostraNuovo() = 0;
    virtual void MostraCodificatiEColori() = 0;
    virtual void MostraEtichetteDelloStato(int stato) = 0;
    virtual void AbilDisabVariaz(bool pbStatoEmpty, bool pbStatoNonVuoto) = 0;
    virtual void MostraRighe(bool documenti) = 0;
    // The page cleared: every copy the window keeps of the quote that was shown, and a new quote's defaults.
    virtual void SvuotaCopie() = 0;
    virtual void DecodDefault() = 0;
    // A save rolled back: the footer shows again the totals stored, and what follows from them.
    virtual void MostraPiedeMemorizzato() = 0;
};

// One call-back of the page controller.
struct ChiamataPagina {
    QVariant& pvRit;
    QVariantList& pvArray;
    int stato; // the page state, as the controller reports it
};

// What a page state leaves to the user: the toolbar's words, the currency, the read-write mode and the rows grid.
struct ComandiPagina {
    bool dettaglio = false, spese = false, stampa = false;
    bool moneta = false;
    bool scrivibile = false;    // read-write; a quote with a description is its owner's only
    bool salvaECancella = true; // false for a processed quote ("E")
    bool griglia = false;       // the rows grid works on a stored quote only
    bool operator==(const ComandiPagina&) const = default;
};

// What decides the commands of a page state.
struct StatoComandi {
    int stato = 0;           // the page state the toolbar follows
    int statoPagina = 0;     // the page state now, which the rows grid follows
    QString statoPreventivo; // the quote's state code
    int abilitazione = 1;    // the window framework's read-write mode
    QString proprietario;    // the login the quotes with a description belong to ("VarPrvDesc")
    QString login;           // the user's
    QString descrizione;     // the quote's description
};

// Where the focus goes once a quote is shown.
struct FuocoDopoSpostamento {
    bool evaso = false;     // the quote's state is "E"
    bool senzaStato = true; // the quote has no state
    QString attivo;         // the focused control's name
    int pagina = 0;         // the tab shown
    bool listinoAbilitato = true;
};
// The window's copies of a quote that a cleared page empties: its labels, its visible boxes, and the labels
// hidden until a quote shows them again.
struct CopieTestata {
    std::vector<int> etichette, caselle, nascoste;
};

// The box to focus; -1 none; kFuocoSullePagine the tabs.
inline constexpr int kFuocoSullePagine = -2;

// The header window's work before and after each operation of its page controller, as tables of operation code
// → step: the checks and requests before, and the window kept in step with what the controller did after (the
// toolbar and tab order of a state, a quote shown or cleared, a save, a deletion or a duplication ended).
class OperazioniPaginaTestata {
public:
    OperazioniPaginaTestata(FinestraOperazioniPagina& finestra, SalvataggioTestata& salvataggio)
        : m_f(finestra), m_salvataggio(salvataggio) {}

    // Before operation `piOper`: 0 lets it go on; otherwise the refusal put into pvRit (1, or the field to point at).
    QVariant PersPagPri(int piOper, QVariant& pvRit, QVariantList& pvArray);
    // After operation `piOper`: always 0.
    QVariant PersPagDop(int piOper, QVariant& pvRit, QVariantList& pvArray);

    // The operations each table acts on, in code order.
    static std::vector<int> OperazioniPrima();
    static std::vector<int> OperazioniDopo();
    static ComandiPagina Comandi(const StatoComandi& stato);
    static int CampoDelFuoco(const FuocoDopoSpostamento& fuoco);
    static const CopieTestata& CopieDaSvuotare();

    // The page state's caption ("Ricerca" without a page controller).
    void MostraStatoPagina();
    // The toolbar, the currency, the read-write mode and the rows grid of page state `stato`, for the quote shown.
    void SistemaComandi(int stato);

private:
    using Passo = void (OperazioniPaginaTestata::*)(ChiamataPagina&);
    static const std::map<int, Passo>& passiPrima();
    static const std::map<int, Passo>& passiDopo();

    // before
    void ricercaChiave(ChiamataPagina& c);
    void controllo(ChiamataPagina& c);
    void controlloNumero(ChiamataPagina& c);
    void controlloSalvataggio(ChiamataPagina& c);
    void primaDiCancellare(ChiamataPagina& c);
    void iniziaScrittura(ChiamataPagina& c);
    void primaDiAggiornare(ChiamataPagina& c);
    void secondaFaseDuplicazione(ChiamataPagina& c);
    // after
    void cambioStato(ChiamataPagina& c);
    void spostamento(ChiamataPagina& c);
    void pulizia(ChiamataPagina& c);
    void dopoSalvataggio(ChiamataPagina& c);
    void salvataggioConfermato(ChiamataPagina& c);
    void salvataggioAnnullato(ChiamataPagina& c);
    void dopoCancellazione(ChiamataPagina& c);
    void dopoDuplicazione(ChiamataPagina& c);
    void dopoScrittura(ChiamataPagina& c);

    void ordineDiTabulazione(int stato);
    void ordineProgettato();
    void ordinePersonale();
    void fuocoDopoSpostamento();

    FinestraOperazioniPagina& m_f;
    SalvataggioTestata& m_salvataggio;
    QList<QPointer<QWidget>> m_catenaTab; // the designed focus chain, kept while a personal insert order holds
};

} // namespace quote_header
