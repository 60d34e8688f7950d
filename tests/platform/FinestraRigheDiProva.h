#pragma once

#include <QHash>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <optional>

#include "FinestraRighe.h"

class GestPaginaRighe;
class QLineEdit;
class QTableView;
class QToolBar;

// A small rows window over the test table RigheProva (Anno, NumRif, RigDet, Articolo, Qta, the account in
// GruppoVen/MastroVen/ContoVen, Nota, DataCons) that records every call of its rows controller.
class FinestraRigheDiProva : public QWidget, public FinestraRighe {
public:
    explicit FinestraRigheDiProva(GestPaginaRighe& controller);

    QVariant PersLPaPri(int piOper, QVariant& pvRit, QVariantList& pvArray) override;
    QVariant PersLPaDop(int piOper, QVariant& pvRit, QVariantList& pvArray) override;
    void DatRefresh() override { chiamate << QStringLiteral("DatRefresh"); }
    void ChiudiFrm() override { chiamate << QStringLiteral("ChiudiFrm"); }
    void MenuFrm() override { chiamate << QStringLiteral("MenuFrm"); }
    void ovfrmBookmark(const QString& psBookmark) override { segno = psBookmark; }
    QString ovfrmBookmark() const override { return segno; }
    // The window's values of the row to write, when a test gives them (else the controls are written).
    std::optional<QVariant> ValoreDaScrivere(const QString& psNomeCampo) override;

    // The calls, as "Pri ControlloRiga", "Dop RigaMostrata", "DatRefresh", ...; a hook that gets pvArray records
    // "Dop CambioStato [2]".
    QStringList chiamate;
    // Only the hook calls, in order.
    QStringList hook() const;
    // Answers of PersLPaPri by code: {answer, pvRit}.
    QHash<int, QPair<QVariant, QVariant>> rifiuti;
    // Work a test does inside a hook (op, before).
    std::function<void(int, bool)> azione;
    // The values of the row to write by field name (unset: the window has none); every name asked is recorded.
    std::function<std::optional<QVariant>(const QString&)> daScrivere;
    QStringList chiestiDaScrivere;
    QString segno;

    QToolBar* tolCtrlRig;
    QTableView* dbgRiga;
    QLineEdit* txtRiga;
    QLineEdit* txtAnno;
    QLineEdit* txtNumRif;
    QLineEdit* txtRigDet;
    QLineEdit* txtArticolo;
    QLineEdit* txtQta;
    QLineEdit* txtConto;
    QLineEdit* txtNota;
    QLineEdit* txtDataCons;
};
