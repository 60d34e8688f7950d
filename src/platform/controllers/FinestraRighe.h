#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>

// Operation codes of the rows controller's hooks (PersLPaPri before, PersLPaDop after); the controller raises
// a code only when the window enabled it with AbilitaPulsante.
namespace OperRighe {
enum Codice : int {
    Comando = 0,            // before every command on the row shown: a refusal stops it and keeps the row
    ControlloRiga = 3,      // before a row is written: the checks of the row
    NuovaRigaPronta = 4,    // after a new row was set up and its state entered
    SenzaUso = 6,           // enabled by the windows, raised by no operation
    CambioStato = 7,        // after the page state changed; pvArray[0] the state entered
    NuovaRiga = 8,          // a new empty row: before, the row is cleared; after, it takes its defaults
    InserimentoRiga = 10,   // a new row is written: before, it is numbered; after, the outcome of the insert
    Salvataggio = 13,       // a row is written (insert or update): before, the last checks; after, the outcome
    RigaMostrata = 16,      // after a stored row was shown
    Cancellazione = 17,     // the selected rows are deleted: before, pvArray[0] how many; after, the outcome
    CancellazioneRiga = 19, // before each row is deleted, the rows' record-set standing on it
    ControlloLivelli = 20,  // pvArray[0] "S": the article's level groups are looked at
    RigheCancellate = 21,   // after the rows were deleted, in the same transaction: the window's work that goes with
                            // the deletion (its rows renumbered); a refusal, its reason in pvRit, undoes the whole
};
} // namespace OperRighe

// The members of a rows window that its rows controller (GestPaginaRighe) calls back, under the names the
// windows give them. The hooks answer 0 to go on, 1 (or "1") to refuse; before an operation `pvRit` carries
// back the name of the field to point at (or a message), after it the outcome ("" when it went through).
// The optional members have defaults that do nothing.
class FinestraRighe {
public:
    virtual ~FinestraRighe() = default;

    // Before an enabled operation: 0 go on, 1 refuse.
    virtual QVariant PersLPaPri(int piOper, QVariant& pvRit, QVariantList& pvArray) = 0;
    // After an enabled operation; the answer is not read.
    virtual QVariant PersLPaDop(int piOper, QVariant& pvRit, QVariantList& pvArray) = 0;
    // After every reading of the rows.
    virtual void DatRefresh() {}
    // The controller closes the window ("Chiudi"); it calls the window no more afterwards.
    virtual void ChiudiFrm() {}
    // The word "Menu".
    virtual void MenuFrm() {}
    // An attribute of the field under a grid column ("type", "name", "size", "fieldsize", ...).
    virtual QVariant ovField(int piColIndex, const QVariant& psProprieta) {
        (void)piColIndex;
        (void)psProprieta;
        return QVariant();
    }
    // The bookmark the controller keeps for "Punta" / "VaiA".
    virtual void ovfrmBookmark(const QString& psBookmark) { (void)psBookmark; }
    virtual QString ovfrmBookmark() const { return QString(); }
    // True when the bookmark is the grid's current row.
    virtual bool VerBookmark(const QVariant& pvBook) {
        (void)pvBook;
        return false;
    }
    // Captions, widths and visibility of the grid columns.
    virtual void PersColonne() {}
    // The select-list piece of a standard column not in the user's list.
    virtual QVariant AggCampoNonPers(const QString& psNomeCampo, const QString& psCampoAs) {
        (void)psNomeCampo;
        (void)psCampoAs;
        return QString();
    }
    // Numbers a new row; "" when it got its numbers, else the refusal text.
    virtual QVariant RicUltNum() { return QString(); }
    // True when the row shown was changed in controls that are not registered fields (the level codes of a
    // quote row): the controller then treats the row as changed, saving it or asking before leaving it.
    virtual bool ModificheFuoriCampi() const { return false; }
    // Asked for each registered field of the row being written, by the field's name, right before the write: the
    // value the window holds for it beside its control (the row under edit of a window whose model owns the row),
    // written in place of the control's text; for a field of several columns, a list of one value per column. A
    // text goes through the field's reading as a typed text does; a null value is a blank. Nothing (the default)
    // writes the control's text. A stored row's field whose text is as shown is not written either way.
    virtual std::optional<QVariant> ValoreDaScrivere(const QString& psNomeCampo) {
        (void)psNomeCampo;
        return std::nullopt;
    }
};
