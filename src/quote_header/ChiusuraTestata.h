#pragma once

class FinestraLanciabile;
class QWidget;

namespace quote_header {

class ApriRigheSpese;
class CaricamentoTestata;
class ComandiNeiControlli;
class PaginaSuRichiesta;

// The header window's closing: the rows window closed first, the box being typed in left, the page controller
// asked for its unsaved changes, then the windows the header made let go with it; and the menu's switch to it.
class ChiusuraTestata {
public:
    struct Collaboratori {
        ApriRigheSpese& righe;
        CaricamentoTestata& caricamento;
        ComandiNeiControlli& comandi;
        PaginaSuRichiesta& pagina; // let go here; the window makes no other controller once closing
    };

    ChiusuraTestata(QWidget& finestra, const FinestraLanciabile& lancio, const Collaboratori& collaboratori)
        : m_finestra(finestra), m_lancio(lancio), m_c(collaboratori) {}

    // The window's unload; `annulla` set when it must stay open (the rows window stayed, the user kept the
    // changes to save them).
    void Scarica(bool& annulla);
    // The page controller's "Chiudi": the window unloaded through the registry when it is there.
    void ChiudiFrm();
    // The menu switches to this window: its caption, its name and its key.
    void PassaA() const;
    // True once the unload went through: no page controller is made again.
    bool InChiusura() const;
    // Nothing closing (the load starts from here).
    void Azzera();

private:
    QWidget& m_finestra;
    const FinestraLanciabile& m_lancio;
    Collaboratori m_c;
    int m_miChiudiDaCtrl = 0; // 1 while the page controller's "Chiudi" runs: its box was left already
};

} // namespace quote_header
