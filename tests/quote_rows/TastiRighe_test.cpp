// The rows window's keys as data, without a window: the window's own commands by key and modifiers, the pages of
// Alt+1 to Alt+3, the toolbar's Alt words, and the keys that move among the rows.
#include "TastiRighe.h"

#include <gtest/gtest.h>

#include "CodiciTasti.h"

using quote_rows::ComandoTasto;
using quote_rows::TastiRighe;

namespace {

constexpr int kF6 = 117, kF7 = 118, kF8 = 119, kF9 = 120, kF10 = 121, kF11 = 122;
constexpr int kNessuno = 0, kShift = TastiRighe::kShift, kCtrl = TastiRighe::kCtrl, kAlt = TastiRighe::kAlt,
              kCtrlAlt = TastiRighe::kCtrlAlt;

TEST(TastiRighe, IComandiDellaFinestraSecondoTastoEModificatori) {
    using namespace CodiciTasti;
    struct Caso {
        const char* nome;
        int tasto, shift;
        ComandoTasto atteso;
    } const casi[] = {
        {"F9", kF9, kNessuno, ComandoTasto::TipoRicerca},
        {"Shift+F9", kF9, kShift, ComandoTasto::Nessuno},
        {"F8", kF8, kNessuno, ComandoTasto::TipoArticolo},
        {"Ctrl+F8", kF8, kCtrl, ComandoTasto::Nessuno},
        {"F6", kF6, kNessuno, ComandoTasto::TipoComando},
        {"F11", kF11, kNessuno, ComandoTasto::NotaLingua},
        {"Alt+F11", kF11, kAlt, ComandoTasto::Nessuno},
        {"F7", kF7, kNessuno, ComandoTasto::Nessuno},
        {"F10", kF10, kNessuno, ComandoTasto::Nessuno},
        {"Ctrl+Alt+S", 'S', kCtrlAlt, ComandoTasto::SalvaInUscita},
        {"Ctrl+S", 'S', kCtrl, ComandoTasto::Nessuno},
        {"Alt+S", 'S', kAlt, ComandoTasto::Nessuno},
        {"Ctrl+Inizio", Inizio, kCtrl, ComandoTasto::LivelliInizio},
        {"Ctrl+Fine", Fine, kCtrl, ComandoTasto::LivelliFine},
        {"Ctrl+PagSu", PaginaSu, kCtrl, ComandoTasto::LivelliSu},
        {"Ctrl+PagGiù", PaginaGiu, kCtrl, ComandoTasto::LivelliGiu},
        {"PagGiù", PaginaGiu, kNessuno, ComandoTasto::Nessuno},
        {"Ctrl+Alt+Fine", Fine, kCtrlAlt, ComandoTasto::Nessuno},
        {"Ctrl+Su", Su, kCtrl, ComandoTasto::Nessuno},
    };
    for (const Caso& k : casi)
        EXPECT_EQ(TastiRighe::Comando(k.tasto, k.shift), k.atteso) << k.nome;
}

TEST(TastiRighe, AltConUnaCifraSceglieLaPaginaConUnaLetteraLaParola) {
    EXPECT_EQ(TastiRighe::Pagina('1', kAlt), 1);
    EXPECT_EQ(TastiRighe::Pagina('3', kAlt), 3);
    for (int tasto : {'0', '4'})
        EXPECT_EQ(TastiRighe::Pagina(tasto, kAlt), 0) << tasto;
    for (int shift : {kNessuno, kCtrl, kCtrlAlt})
        EXPECT_EQ(TastiRighe::Pagina('2', shift), 0) << shift;
    const std::pair<int, const char*> parole[] = {{'E', "EsciNoSalva"},   {'O', "Copia"},   {'X', "Taglia"},
                                                  {'W', "Incolla"},       {'L', "Livelli"}, {'K', "LivelliCrea"},
                                                  {'B', "LetturaDaFile"}, {'A', ""},        {'1', ""}};
    for (const auto& [tasto, parola] : parole)
        EXPECT_EQ(TastiRighe::Parola(tasto, kAlt), QString::fromLatin1(parola)) << char(tasto);
    // the words need Alt alone
    for (int shift : {kNessuno, kCtrl, kCtrlAlt})
        EXPECT_EQ(TastiRighe::Parola('O', shift), QString()) << shift;
}

TEST(TastiRighe, FrecceEPagineScorronoLeRigheFuoriDalleNote) {
    using namespace CodiciTasti;
    struct Caso {
        int tasto, nota;
        bool atteso;
    } const casi[] = {
        {Su, 0, true},       {Giu, 0, true},    {PaginaSu, 0, true}, {PaginaGiu, 0, true},
        {Su, 420, false},    {Giu, 440, false}, {Su, -1, false}, // in a note, or with no focus at all
        {Inizio, 420, true}, {'A', 420, true},  {'A', -1, true}, // the other keys always go on
    };
    for (const Caso& k : casi)
        EXPECT_EQ(TastiRighe::AllaNavigazione(k.tasto, k.nota), k.atteso) << k.tasto << " " << k.nota;
    // in a list the same keys move among the rows, not among the list's entries; with Shift they stay in the list
    for (int tasto : {Su, Giu, PaginaSu, PaginaGiu}) {
        EXPECT_TRUE(TastiRighe::ScorreLeRighe(tasto, kNessuno)) << tasto;
        EXPECT_FALSE(TastiRighe::ScorreLeRighe(tasto, kShift)) << tasto;
    }
    EXPECT_FALSE(TastiRighe::ScorreLeRighe(Inizio, kNessuno));
}

} // namespace
