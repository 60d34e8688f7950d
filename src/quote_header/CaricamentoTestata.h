#pragma once

#include <QString>
#include <QVector>
#include <memory>

#include "RegistrazioneTestata.h"

class FinestraLanciabile;
class FinestraScheda;
class QWidget;

namespace quote_header {

class ChiusuraTestata;
class ComandiNeiControlli;
class DichiarazioneNellaFinestra;
class GrigliaRigheTestata;
class ListaSchedaTestata;
class OperazioniPaginaTestata;
class PaginaSuRichiesta;
class TestataPerRighe;
struct AspettoTestata;
struct ImpostazioniTestata;

// The collaborators the load sets up besides the window.
struct CollaboratoriCaricamento {
    ImpostazioniTestata& imp; // read here, read by everyone after
    GrigliaRigheTestata& griglia;
    TestataPerRighe& perRighe; // the rows window's kept size and place
    DichiarazioneNellaFinestra& dichiarazione;
    ComandiNeiControlli& comandi;
    OperazioniPaginaTestata& operazioni;
    ChiusuraTestata& chiusura;
    PaginaSuRichiesta& pagina; // the page controller, made on first use
    int& figlioAperto;         // the child window open over the header (FiglioTestata)
};

// The header window's load: the settings and the personal insert order read, the page controller set up with
// every field registered, the quote list made, the first page shown in search. It keeps what the load finds out
// (its outcome, the stock year, the hidden twins of the visible boxes, the state label's colour) and the list
// window, which the closing lets go.
class CaricamentoTestata {
public:
    // `finestra` is the window the controls of `ui` stand on, `scheda` and `lancio` the same window as its page
    // controller and the menu see it.
    CaricamentoTestata(AspettoTestata& ui, QWidget& finestra, FinestraScheda& scheda, const FinestraLanciabile& lancio,
                       const CollaboratoriCaricamento& collaboratori);
    ~CaricamentoTestata();

    // Form_Load: a failure is reported to the menu, which then closes the program.
    void Carica();
    // 1 once the load completed; -1 before it and after a failed one.
    int Esito() const { return m_miLoadOk; }
    // The stock year a new quote is numbered in.
    int AnnoMag() const { return m_miAnnoMag; }
    // The hidden registered twins of the visible boxes.
    const GemelliNascosti& Gemelli() const { return m_gemelli; }
    // The state label's designed background.
    long ColoreStato() const { return m_mlColoreStato; }
    // The quote list window, nullptr when none was made.
    QWidget* FinestraLista() const;
    // The quote list let go with the window: out of the program's values and of the window registry.
    void ScaricaLista();

private:
    // Nothing running or open over the window: no command, no box left by one, no closing, no child window.
    void nienteInCorso();
    void leggiImpostazioni();
    void leggiOrdineInserimento();
    void impostaScheda();

    AspettoTestata& m_ui;
    QWidget& m_finestra;
    FinestraScheda& m_scheda;
    const FinestraLanciabile& m_lancio;
    CollaboratoriCaricamento m_c;

    std::unique_ptr<ListaSchedaTestata> m_lista;
    QString m_msCaptionIniziale;
    int m_miLoadOk = -1;
    long m_mlColoreStato = 0;
    int m_miAnnoMag = 0;
    GemelliNascosti m_gemelli;
};

} // namespace quote_header
