/*
 * Decides what a key pressed in the rows window does, asking an abstract window for state and
 * actions so that the decisions hold no widget code. The pure lookups translate a key and its
 * modifiers into a command, a page or a toolbar word. Premuto applies them in a fixed order: Esc
 * on a new row, the window's commands, the keys shared by the windows, the pages, the toolbar
 * words and finally the navigation. An earlier stage can end the handling, so moving a stage
 * changes which meaning of a key wins.
 */
#include "TastiRighe.h"

#include <QLineEdit>
#include <utility>

#include "CodiciTasti.h"
#include "Confronti.h"
#include "ControlliRighe.h"
#include "GestPaginaRighe.h"
#include "TipiRiga.h"
#include "UtilGenerali.h"

namespace quote_rows {

namespace {

// The modifiers are compared for equality, not tested bit by bit, so a key with an extra modifier
// held down does not match its entry.
struct VoceTasto {
    int tasto, shift;
    ComandoTasto comando;
};

const VoceTasto kComandi[] = {
    {CodiciTasti::F9, 0, ComandoTasto::TipoRicerca},
    {CodiciTasti::F8, 0, ComandoTasto::TipoArticolo},
    {CodiciTasti::F6, 0, ComandoTasto::TipoComando},
    {CodiciTasti::F11, 0, ComandoTasto::NotaLingua},
    {'S', TastiRighe::kCtrlAlt, ComandoTasto::SalvaInUscita},
    {CodiciTasti::Inizio, TastiRighe::kCtrl, ComandoTasto::LivelliInizio},
    {CodiciTasti::Fine, TastiRighe::kCtrl, ComandoTasto::LivelliFine},
    {CodiciTasti::PaginaSu, TastiRighe::kCtrl, ComandoTasto::LivelliSu},
    {CodiciTasti::PaginaGiu, TastiRighe::kCtrl, ComandoTasto::LivelliGiu},
};

// These letters count with Alt alone. The words must be the names of toolbar actions, because
// ParolaAmmessa looks the button up by word and refuses one it does not find.
const std::pair<int, const char*> kParole[] = {{'E', "EsciNoSalva"},  {'O', "Copia"},   {'X', "Taglia"},
                                               {'W', "Incolla"},      {'L', "Livelli"}, {'K', "LivelliCrea"},
                                               {'B', "LetturaDaFile"}};

bool TastoDelleRighe(int tasto) {
    using namespace CodiciTasti;
    return tasto == PaginaSu || tasto == PaginaGiu || tasto == Su || tasto == Giu;
}

} // namespace

ComandoTasto TastiRighe::Comando(int tasto, int shift) {
    for (const VoceTasto& voce : kComandi)
        if (voce.tasto == tasto && voce.shift == shift)
            return voce.comando;
    return ComandoTasto::Nessuno;
}

int TastiRighe::Pagina(int tasto, int shift) {
    // The digit's character code gives the page: Alt+2 is '2' - '0' = 2, while Alt+4 gives 0.
    return shift == kAlt && tasto >= '1' && tasto <= '3' ? tasto - '0' : 0;
}

QString TastiRighe::Parola(int tasto, int shift) {
    if (shift == kAlt)
        for (const auto& [codice, parola] : kParole)
            if (tasto == codice)
                return QString::fromLatin1(parola);
    return QString();
}

bool TastiRighe::AllaNavigazione(int tasto, int nota) {
    // Page Up goes on when nota is 0, but not with a note's number or with -1 for no focus. A key
    // outside the four row keys passes in each case.
    return !TastoDelleRighe(tasto) || nota == 0;
}

bool TastiRighe::ScorreLeRighe(int tasto, int shift) {
    return shift == 0 && TastoDelleRighe(tasto);
}

void TastiRighe::Premuto(int& tasto, int& shift) {
    GestPaginaRighe* ctrl = m_f.Controller();
    if (!ctrl)
        return;
    const QString tipo = m_f.CasellaTesto(Campo::TipoRiga)->text();
    // Esc does not return here: after the new row is dropped, the key still goes through the
    // stages below.
    if (tasto == CodiciTasti::Esc && shift == 0 && ctrl->StatoRighe() == GestPaginaRighe::Inserimento)
        m_f.AnnullaIns();
    if (esegui(Comando(tasto, shift), tipo))
        return;
    // The key and modifiers are passed by reference and may come back changed, so F10 is tested
    // after this call and not before.
    if (m_f.TastiDellaFinestra(tasto, shift) > 0)
        return;
    QString parola;
    bool f10 = tasto == CodiciTasti::F10 && shift == 0;
    // F10 on a new article row left empty drops the row and closes the window
    if (f10 && rigaVuotaInInserimento(tipo)) {
        m_f.AnnullaIns();
        parola = QStringLiteral("Chiudi");
        // Without this reset the later F10 step would replace "Chiudi" with "Inserisci".
        f10 = false;
    }
    // a descriptive or command row has no pages
    if (const int pagina = Pagina(tasto, shift); pagina > 0 && m_f.PagineInVista()) {
        m_f.MostraScheda(pagina);
        tasto = 0;
        return;
    }
    if (const QString alt = Parola(tasto, shift); !alt.isEmpty())
        parola = alt;
    if (f10)
        parola = QStringLiteral("Inserisci");
    // a word runs only while its toolbar button may be pressed ("Inserisci" is kept out of sight)
    if (!parola.isEmpty() && !m_f.ParolaAmmessa(parola))
        parola.clear();
    // The navigation gets the word by reference and may change it, so a copy is kept for the last
    // test. A word refused above is empty in the copy too, and then F10 is not stopped.
    const QString comando = parola;
    if (AllaNavigazione(tasto, m_f.NotaConFuoco()))
        m_f.Naviga(tasto, shift, parola);
    // the key of "Inserisci" goes no further
    if (util::UgualeA(comando, "Inserisci"))
        tasto = 0;
}

// True ends the handling in Premuto, false lets the key go on. NotaLingua returns false even after
// asking its question.
bool TastiRighe::esegui(ComandoTasto comando, const QString& tipo) {
    switch (comando) {
    case ComandoTasto::Nessuno:
        return false;
    case ComandoTasto::TipoRicerca:
        m_f.ComTipoRic_Click();
        return true;
    case ComandoTasto::TipoArticolo:
        // The numbers are button indices for TipiRiga: 0 gives "D", 1 gives "A", 2 gives "C".
        // Pressing F8 on an "A" row therefore makes it "D", and pressing it again makes it "A".
        m_tipi.CambiaTipo(util::UgualeA(tipo, "A") ? 0 : 1);
        return true;
    case ComandoTasto::TipoComando:
        m_tipi.CambiaTipo(util::UgualeA(tipo, "C") ? 0 : 2);
        return true;
    case ComandoTasto::NotaLingua:
        if (util::UgualeA(tipo, "A") && m_f.ConNotaLingua())
            m_f.ChiediNotaLingua();
        return false;
    case ComandoTasto::SalvaInUscita:
        m_f.CambiaSalvaInUscita();
        return true;
    case ComandoTasto::LivelliInizio:
    case ComandoTasto::LivelliFine:
    case ComandoTasto::LivelliSu:
    case ComandoTasto::LivelliGiu:
        m_f.SpostaPannelloLivelli(comando);
        return true;
    }
    return false;
}

bool TastiRighe::rigaVuotaInInserimento(const QString& tipo) {
    const GestPaginaRighe* ctrl = m_f.Controller();
    // All the conditions must hold: a controller, a row being inserted, type "A" or "M", and both
    // boxes empty. One typed description is enough to make F10 save the row.
    return ctrl && ctrl->StatoRighe() == GestPaginaRighe::Inserimento &&
           (util::UgualeA(tipo, "A") || util::UgualeA(tipo, "M")) &&
           ggUtil().EVuoto(m_f.CasellaTesto(Campo::Articolo)) && ggUtil().EVuoto(m_f.CasellaTesto(Campo::Descrizione));
}

} // namespace quote_rows
