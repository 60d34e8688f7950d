/*
 * Builds a small window with a toolbar, a grid and edit boxes, then hands itself to the rows
 * controller and logs what the controller calls. The hooks append to one list, chiamate, so a test
 * can check the order of calls across hooks and plain window methods. Through azione, rifiuti and
 * daScrivere a test steers what the window does or answers during a call.
 */
#include "FinestraRigheDiProva.h"

#include <QAction>
#include <QFormLayout>
#include <QLineEdit>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include "GestPaginaRighe.h"

namespace {

// The parent owns the box. The object name is passed apart from the member's name and may differ
// from it, as with txtArticolo, named "txt_20".
QLineEdit* casella(QWidget* padre, const QString& nome) {
    auto* box = new QLineEdit(padre);
    box->setObjectName(nome);
    return box;
}

// A hook as the calls record it: the operation's name, or its number when it has none.
QString NomeOperazione(int codice) {
    switch (codice) {
    case OperRighe::Comando:
        return QStringLiteral("Comando");
    case OperRighe::ControlloRiga:
        return QStringLiteral("ControlloRiga");
    case OperRighe::NuovaRigaPronta:
        return QStringLiteral("NuovaRigaPronta");
    case OperRighe::SenzaUso:
        return QStringLiteral("SenzaUso");
    case OperRighe::CambioStato:
        return QStringLiteral("CambioStato");
    case OperRighe::NuovaRiga:
        return QStringLiteral("NuovaRiga");
    case OperRighe::InserimentoRiga:
        return QStringLiteral("InserimentoRiga");
    case OperRighe::Salvataggio:
        return QStringLiteral("Salvataggio");
    case OperRighe::RigaMostrata:
        return QStringLiteral("RigaMostrata");
    case OperRighe::Cancellazione:
        return QStringLiteral("Cancellazione");
    case OperRighe::CancellazioneRiga:
        return QStringLiteral("CancellazioneRiga");
    case OperRighe::ControlloLivelli:
        return QStringLiteral("ControlloLivelli");
    default:
        return QString::number(codice);
    }
}

} // namespace

// The widgets are made and named first and the controller is told last, so it receives a complete
// window.
FinestraRigheDiProva::FinestraRigheDiProva(GestPaginaRighe& c) {
    setObjectName(QStringLiteral("frmRigheProva"));
    setWindowTitle(QStringLiteral("Righe di prova"));
    resize(720, 480);
    auto* layout = new QVBoxLayout(this);
    tolCtrlRig = new QToolBar(this);
    tolCtrlRig->setObjectName(QStringLiteral("tolCtrlRig"));
    // The first text of a pair becomes both the caption and the object name of the action, the
    // second its tooltip.
    const QList<QPair<QString, QString>> pulsanti{
        {"Nuovo", "(N) Nuovo"},        {"Salva", "(S) Salva"},       {"Cancella", "(C) Cancella"},
        {"Annulla", "(A) Annulla"},    {"Duplica", "(D) Duplica"},   {"VarKey", "(R) Varia campi chiave"},
        {"Punta", "(P) Puntatore"},    {"VaiA", "(V) Vai a"},        {"Inizio", "(I) Inizio Archivio"},
        {"Fine", "(F) Fine Archivio"}, {"Aggiorna", "(G) Aggiorna"}, {"Trova", "(T) Trova"},
        {"Chiudi", "(H) Chiudi"},      {"Menu", "(M) Menu"}};
    for (const auto& [chiave, suggerimento] : pulsanti) {
        QAction* a = tolCtrlRig->addAction(chiave);
        a->setObjectName(chiave);
        a->setToolTip(suggerimento);
    }
    layout->addWidget(tolCtrlRig);
    dbgRiga = new QTableView(this);
    dbgRiga->setObjectName(QStringLiteral("dbgRiga"));
    layout->addWidget(dbgRiga, 1);
    auto* campi = new QFormLayout;
    txtRiga = casella(this, QStringLiteral("txtRiga"));
    txtAnno = casella(this, QStringLiteral("txt_600"));
    txtNumRif = casella(this, QStringLiteral("txt_610"));
    txtRigDet = casella(this, QStringLiteral("txt_10"));
    txtArticolo = casella(this, QStringLiteral("txt_20"));
    txtQta = casella(this, QStringLiteral("txt_30"));
    txtConto = casella(this, QStringLiteral("txt_160"));
    txtNota = casella(this, QStringLiteral("txt_420"));
    txtDataCons = casella(this, QStringLiteral("txt_230"));
    // These two boxes hold fixed values and get no row in the form. As children outside the layout
    // they would be drawn over the other widgets if they were left visible.
    txtAnno->setVisible(false);
    txtNumRif->setVisible(false);
    txtAnno->setText(QStringLiteral("2024"));
    txtNumRif->setText(QStringLiteral("7"));
    campi->addRow(QStringLiteral("Riga:"), txtRiga);
    campi->addRow(QStringLiteral("Posizione:"), txtRigDet);
    campi->addRow(QStringLiteral("Articolo:"), txtArticolo);
    campi->addRow(QStringLiteral("Quantità:"), txtQta);
    campi->addRow(QStringLiteral("Conto Ricavo:"), txtConto);
    campi->addRow(QStringLiteral("Nota:"), txtNota);
    campi->addRow(QStringLiteral("Data Consegna:"), txtDataCons);
    layout->addLayout(campi);

    c.ImpostaFinestraRighe(this);
    c.ImpostaBarraRighe(tolCtrlRig);
}

// The call is logged first, then azione runs, and only then is rifiuti looked up, so azione can
// still set the answer to the very call it is in. With rifiuti[code] = {1, "x"} the hook returns 1
// and sets pvRit to "x"; without an entry it returns 0 and leaves pvRit alone.
QVariant FinestraRigheDiProva::PersLPaPri(int piOper, QVariant& pvRit, QVariantList& pvArray) {
    (void)pvArray;
    chiamate << QStringLiteral("Pri ") + NomeOperazione(piOper);
    if (azione)
        azione(piOper, true);
    if (rifiuti.contains(piOper)) {
        pvRit = rifiuti.value(piOper).second;
        return rifiuti.value(piOper).first;
    }
    return 0;
}

// The entry grows with what the hook receives: the first element of pvArray in brackets, then " !"
// when pvRit holds a non-empty text. It is logged before azione runs, so calls that azione sets
// off come after it in the list.
QVariant FinestraRigheDiProva::PersLPaDop(int piOper, QVariant& pvRit, QVariantList& pvArray) {
    QString voce = QStringLiteral("Dop ") + NomeOperazione(piOper);
    if (!pvArray.isEmpty())
        voce += QStringLiteral(" [%1]").arg(pvArray.first().toString());
    if (!pvRit.toString().isEmpty())
        voce += QStringLiteral(" !");
    chiamate << voce;
    if (azione)
        azione(piOper, false);
    return 0;
}

// The name is recorded even when daScrivere is unset and the base class answers. A nullopt from
// daScrivere is passed on as it is, without falling back to the base.
std::optional<QVariant> FinestraRigheDiProva::ValoreDaScrivere(const QString& psNomeCampo) {
    chiestiDaScrivere << psNomeCampo;
    return daScrivere ? daScrivere(psNomeCampo) : FinestraRighe::ValoreDaScrivere(psNomeCampo);
}

// Hook entries are told apart by their "Pri" or "Dop" prefix, which drops entries such as
// "DatRefresh" and keeps the order.
QStringList FinestraRigheDiProva::hook() const {
    QStringList h;
    for (const QString& c : chiamate)
        if (c.startsWith(QLatin1String("Pri")) || c.startsWith(QLatin1String("Dop")))
            h << c;
    return h;
}
