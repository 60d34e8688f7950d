#pragma once

#include <QString>

#include "CodiciTasti.h"

class GestPaginaRighe;
class QLineEdit;

namespace quote_rows {

class TipiRiga;

// What the rows window's own keys do before the form's keys and the navigation.
enum class ComandoTasto {
    Nessuno,
    TipoRicerca,   // F9: the article's search mode
    TipoArticolo,  // F8: an article row becomes descriptive, any other an article row
    TipoComando,   // F6: a command row becomes descriptive, any other a command row
    NotaLingua,    // F11: the language note of an article row (the key goes on)
    SalvaInUscita, // Ctrl+Alt+S: the save on leaving a scanned code switched
    LivelliInizio, // Ctrl with Home, End, Page Up, Page Down: the level panel moved to the left, back to its
    LivelliFine,   // place on the right, up under the grid's top, back down
    LivelliSu,     //
    LivelliGiu,    //
};

// What the keys need of the rows window: the rows controller, the row's boxes, the steps the keys start, the
// form's keys, the pages, the toolbar's words and the navigation among the rows.
class FinestraTastiRighe {
public:
    virtual ~FinestraTastiRighe() = default;

    // The rows controller, made on first use (nullptr once the closing released it).
    virtual GestPaginaRighe* Controller() = 0;
    virtual QLineEdit* CasellaTesto(int indice) const = 0;
    // A new article row without article and description dropped without a question.
    virtual void AnnullaIns() = 0;
    virtual void ComTipoRic_Click() = 0;
    // Whether the quote has a language note to print, and its question.
    virtual bool ConNotaLingua() const = 0;
    virtual void ChiediNotaLingua() = 0;
    virtual void CambiaSalvaInUscita() = 0;
    virtual void SpostaPannelloLivelli(ComandoTasto dove) = 0;
    // The keys every window shares (help, the menu's keys, find, Enter): above 0 when one took the key.
    virtual int TastiDellaFinestra(int& tasto, int& shift) = 0;
    // Whether the pages of an article row are in sight, and the page chosen on the tab strip.
    virtual bool PagineInVista() const = 0;
    virtual void MostraScheda(int pagina) = 0;
    // Whether the toolbar's button of a word may be pressed.
    virtual bool ParolaAmmessa(const QString& parola) const = 0;
    // The note that holds the focus (Campo::NotaSopra or NotaSotto), 0 another control, -1 none.
    virtual int NotaConFuoco() const = 0;
    // The navigation among the rows and the toolbar's Alt keys, with the word the window chose.
    virtual void Naviga(int& tasto, int shift, QString& parola) = 0;
};

// The rows window's keys as data: the keys of the row types, the level panel and the search mode; the Alt keys of
// the pages and of the toolbar's words; F10 that saves and inserts (or, on a new article row left empty, drops it
// and closes); the arrows and page keys that move among the rows except inside the notes.
class TastiRighe {
public:
    TastiRighe(FinestraTastiRighe& finestra, TipiRiga& tipi) : m_f(finestra), m_tipi(tipi) {}

    static constexpr int kShift = CodiciTasti::StatoMaiuscole, kCtrl = CodiciTasti::StatoControllo,
                         kAlt = CodiciTasti::StatoAlt, kCtrlAlt = CodiciTasti::StatoControllo | CodiciTasti::StatoAlt;

    // The window's own command of a key with its modifiers (Nessuno when the key has none).
    static ComandoTasto Comando(int tasto, int shift);
    // The page Alt+1 to Alt+3 chooses; 0 for any other key.
    static int Pagina(int tasto, int shift);
    // The toolbar's word of an Alt key (Alt+E, O, X, W, L, K, B); "" when the key has none.
    static QString Parola(int tasto, int shift);
    // Whether a key goes on to the navigation: the arrows and page keys not inside a note nor without a focus.
    static bool AllaNavigazione(int tasto, int nota);
    // A key that moves among the rows rather than among a list's entries.
    static bool ScorreLeRighe(int tasto, int shift);

    // A key pressed in the window; `tasto` becomes 0 when the key goes no further.
    void Premuto(int& tasto, int& shift);

private:
    // Runs the window's own command of a key; true when the key stops there.
    bool esegui(ComandoTasto comando, const QString& tipo);
    // F10 on a new article or manual row with neither article nor description.
    bool rigaVuotaInInserimento(const QString& tipo);

    FinestraTastiRighe& m_f;
    TipiRiga& m_tipi;
};

} // namespace quote_rows
