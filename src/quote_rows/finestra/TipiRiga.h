#pragma once

#include <QString>
#include <QStringList>

namespace util {
class ControllerSuRichiesta;
} // namespace util

namespace quote_rows {

class ArticoloNellaFinestra;
class CaricamentoRighe;
class LegameRigaCampi;
struct AspettoRighe;

// The panels of the row types, by the index each has among them.
namespace PannelloTipo {
enum : int {
    Nessuno = -1,    // an unknown type
    Articolo = 0,    // an article or manual row
    Descrittiva = 1, //
    Comando = 2,     //
};
} // namespace PannelloTipo

// The fields a row type requires.
struct CampiObbligatori {
    bool quantita = false, iva = false, unita = false, fattore = false;
};

// How the parameter of a print-command row is typed.
struct ParametroComando {
    bool sottosezione = false; // "SS": the parameter is a sub-section chosen from its list
    bool abilitato = true;     // a command without a parameter leaves its box disabled
};

// The row types (article "A", manual "M", descriptive "D", print command "C"): the panel each shows, the fields
// each requires, the change of type with what it clears, the print command's parameter, and the coded fields
// shown as lists and check boxes kept in step with their hidden boxes.
class TipiRiga {
public:
    // The row types on the rows window's controls `ui`: `ctrl` is its rows controller, `caricamento` what its load
    // read (the print and command codes, where a descriptive row prints), `articolo` decodes the revenue account,
    // `legame` binds the row under edit to the controls (what the types write in the row's boxes goes through it);
    // `inAggNonText` is the window's mark, set while the lists and check boxes follow a row being shown (their own
    // steps must not rewrite the row).
    TipiRiga(util::ControllerSuRichiesta& ctrl, const AspettoRighe& ui, const CaricamentoRighe& caricamento,
             ArticoloNellaFinestra& articolo, LegameRigaCampi& legame, int& inAggNonText)
        : m_ctrl(ctrl), m_ui(ui), m_caricamento(caricamento), m_articolo(articolo), m_legame(legame),
          m_inAggNonText(inAggNonText) {}

    // The panel of a row type (PannelloTipo).
    static int Pannello(const QString& tipo);
    // The type a row-type button gives: "D" (0 and 3), "A" (1 and 4), "C" (2 and 5).
    static QString TipoDelPulsante(int indice);
    // An article row requires quantity and VAT; its unit and conversion factor only with an article code.
    static CampiObbligatori Obbligatori(bool articolo, bool codiceArticolo);
    static ParametroComando Parametro(const QString& comando);
    // What a row's state shows beside it: "Evaso", "Parz.Evaso" or nothing.
    static QString TestoStato(const QString& stato);

    // The panel of the row shown, its required fields, and the focus on its first field when `fuoco`.
    void MostraTipo(bool fuoco);
    // The required fields of an article row (`obbligatori`), of a descriptive or command row (not).
    void ImpostaObbligatori(bool obbligatori);
    // The unit and the conversion factor, required only when the row has an article code.
    void ObbligatoriConArticolo(bool obbligatori);
    // A row-type button: a new type unless a later document took the row over (then a message).
    void CambiaTipo(int indice);
    // The parameter box of the command chosen; `nuovo` when the command changed (the parameter is cleared).
    void ImpostaParametro(bool nuovo);
    // A list's choice written into its hidden box.
    void SceltaLista(int indice);
    // The lists and check boxes set from the hidden boxes of the row shown.
    void MostraCodificati();
    // The descriptive and command panels laid over the tab strip and the pages.
    void SistemaPannelli();

private:
    void richiedi(const char* nome, bool obbligatorio);
    void svuotaPerTipoSenzaArticolo(bool descrittiva);

    // Shows the panel of a row type (PannelloTipo) in place of the others; a descriptive or command panel takes the
    // place of the tab strip and the pages.
    void mostraPannello(int pannello);
    bool pannelloVisibile(int pannello) const;
    void segnaRigaInMostra(bool inMostra) { m_inAggNonText = inMostra ? 1 : 0; }
    bool rigaInMostra() const { return m_inAggNonText == 1; }

    util::ControllerSuRichiesta& m_ctrl;
    const AspettoRighe& m_ui;
    const CaricamentoRighe& m_caricamento;
    ArticoloNellaFinestra& m_articolo;
    LegameRigaCampi& m_legame;
    int& m_inAggNonText;
};

} // namespace quote_rows
