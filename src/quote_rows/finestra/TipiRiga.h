#pragma once

#include <QString>
#include <QStringList>

class GestPaginaRighe;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace quote_rows {

// The panels of the row types, by the index each has among them.
namespace PannelloTipo {
enum : int {
    Nessuno = -1,    // an unknown type
    Articolo = 0,    // an article or manual row
    Descrittiva = 1, //
    Comando = 2,     //
};
} // namespace PannelloTipo

// What the row types and the coded fields shown as lists need of the rows window: its boxes, labels, lists and
// check boxes by design index (Campo, Dato, Etichetta), the rows controller, the type panels it shows, and the
// codes its print and command lists stand for.
class FinestraTipiRiga {
public:
    virtual ~FinestraTipiRiga() = default;

    // The row's controls (nullptr when none): any box (a note may be a text area), a one-line box, a data label,
    // a caption, a list, a check box.
    virtual QWidget* Casella(int indice) const = 0;
    virtual QLineEdit* CasellaTesto(int indice) const = 0;
    virtual QLabel* EtichettaDato(int indice) const = 0;
    virtual QLabel* Didascalia(int indice) const = 0;
    virtual QComboBox* Lista(int indice) const = 0;
    virtual QCheckBox* Spunta(int indice) const = 0;
    // The rows controller, made on first use (nullptr once the closing released it).
    virtual GestPaginaRighe* Controller() = 0;

    // Shows the panel of a row type (PannelloTipo) in place of the others; a descriptive or command panel takes the
    // place of the tab strip and the pages.
    virtual void MostraPannelloTipo(int pannello) = 0;
    // Whether the panel of a type is in sight.
    virtual bool PannelloTipoVisibile(int pannello) const = 0;
    virtual void MettiFuoco(QWidget* controllo) = 0;
    // The revenue account decoded again for an article row (its cost-centre rule with it).
    virtual void DecodificaContoRicavi() = 0;
    // Where a descriptive row prints by the company's default.
    virtual QString DoveStampoRigaDescrittiva() const = 0;
    // The codes the print-position lists and the command list stand for, entry by entry.
    virtual const QStringList& CodiciStampa() const = 0;
    virtual const QStringList& CodiciComando() const = 0;
    // The commission reductions looked up again by the next discount step.
    virtual void DimenticaRiduzioniProvvigioni() = 0;
    // Set while the lists and check boxes follow a row being shown: their own steps must not rewrite the row.
    virtual void SegnaRigaInMostra(bool inMostra) = 0;
    virtual bool RigaInMostra() const = 0;
};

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
    explicit TipiRiga(FinestraTipiRiga& finestra) : m_f(finestra) {}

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

private:
    void richiedi(const char* nome, bool obbligatorio);
    void svuotaPerTipoSenzaArticolo(bool descrittiva);

    FinestraTipiRiga& m_f;
};

} // namespace quote_rows
