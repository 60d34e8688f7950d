#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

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
};
