// The decoding a left level or used goods box's code sets off: its description into the label beside it (a used
// goods code that does not exist remembered).
#include <QLabel>
#include <QLineEdit>

#include "AiutiDecodifiche.h"
#include "ArticoloNellaFinestra.h"
#include "ControlliRighe.h"
#include "Decodifica.h"
#include "UscitaCampoRiga.h"

namespace quote_rows {

namespace {

// The level code of the row's article, the first or the second level by the box.
void DecodificaLivello(ArticoloNellaFinestra&, const AspettoRighe& ui, int indice) {
    int aperta = 0;
    util::DecodCodiceForm(QStringLiteral("Livello"), ui.Testo(indice), ui.lab.value(indice),
                          QVariantList{ui.Testo(Campo::Articolo)->text(), indice == Campo::Livello1 ? 1 : 2}, 0, 0,
                          QString(), nullptr, QString(), QString(), 0, QVariant(), -1, -1, QString(), aperta, 0,
                          nullptr, 0);
}

void DecodificaBeneUsato(ArticoloNellaFinestra& articolo, const AspettoRighe& ui, int) {
    QLabel* descrizione = ui.lab.value(Dato::DescBeneUsato);
    util::DecodCodiceRecord(QStringLiteral("BeniUsati"), QStringLiteral("BeneUsato"), ui.Testo(Campo::BeneUsato),
                            descrizione, 0, 0, 8, QStringLiteral("Descrizione"), nullptr, QVariant(), QString());
    articolo.RicordaDecodifica(Campo::BeneUsato, descrizione->text() != TestoInesistente());
}

// The box whose code is decoded on leaving it, and its decoding step.
constexpr struct {
    int campo;
    void (*passo)(ArticoloNellaFinestra& articolo, const AspettoRighe& ui, int indice);
} kDecodifiche[] = {
    {Campo::Livello1, DecodificaLivello},
    {Campo::Livello2, DecodificaLivello},
    {Campo::BeneUsato, DecodificaBeneUsato},
};

} // namespace

void UscitaCampoRiga::DecodificaCampo(int indice) {
    for (const auto& d : kDecodifiche)
        if (d.campo == indice) {
            d.passo(m_con.articolo, m_ui, indice);
            return;
        }
}

} // namespace quote_rows
