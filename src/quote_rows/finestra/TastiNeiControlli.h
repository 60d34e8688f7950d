#pragma once

#include <QString>
#include <functional>

#include "TastiRighe.h"

struct ContestoDettaglio;
class QWidget;

namespace util {
class ControllerSuRichiesta;
} // namespace util

namespace quote_rows {

struct AspettoRighe;
class PagineRighe;

// What the keys ask of the rows window's other concerns.
struct PassiTasti {
    // A new article row without article and description dropped without a question.
    std::function<void()> annullaIns;
    // The quote's language note to print ("" when none), and its question.
    std::function<QString()> notaLinguaStampa;
    std::function<void()> chiediNotaLingua;
};

// The rows window's keys on its controls: the toolbar's words a key may press, the note holding the focus, the
// level panel's moves, the search mode's button, and the article caption's colour that shows whether leaving a
// scanned code saves the row.
class TastiNeiControlli : public FinestraTastiRighe {
public:
    // `ctrl` is the window's rows controller, made on first use.
    TastiNeiControlli(util::ControllerSuRichiesta& ctrl, PassiTasti passi, QWidget& widget, const AspettoRighe& ui,
                      ContestoDettaglio& contesto, PagineRighe& pagine)
        : m_ctrl(ctrl), m_f(std::move(passi)), m_widget(widget), m_ui(ui), m_c(contesto), m_pagine(pagine) {}

    // The article caption's own colour, taken at the load before it marks anything.
    void RicordaColoreArticolo();
    // The level panel's design place, where Ctrl+End and Ctrl+PgDn bring it back.
    void RicordaPostoLivelli();
    // The article caption in the error colour while codes are scanned with the save on leaving, else its own.
    void ColBackAutoSalva();

    // FinestraTastiRighe
    GestPaginaRighe* Controller() override;
    QLineEdit* CasellaTesto(int indice) const override;
    void AnnullaIns() override { m_f.annullaIns(); }
    // The next search mode on its button; the focus goes back to the article.
    void ComTipoRic_Click() override;
    bool ConNotaLingua() const override;
    void ChiediNotaLingua() override { m_f.chiediNotaLingua(); }
    void CambiaSalvaInUscita() override;
    void SpostaPannelloLivelli(ComandoTasto dove) override;
    int TastiDellaFinestra(int& tasto, int& shift) override;
    bool PagineInVista() const override;
    void MostraScheda(int pagina) override;
    bool ParolaAmmessa(const QString& parola) const override;
    int NotaConFuoco() const override;
    void Naviga(int& tasto, int shift, QString& parola) override;

private:
    util::ControllerSuRichiesta& m_ctrl;
    PassiTasti m_f;
    QWidget& m_widget;
    const AspettoRighe& m_ui;
    ContestoDettaglio& m_c;
    PagineRighe& m_pagine;
    long m_coloreArticolo = 0;
    int m_altoLivelli = 0;
    int m_sinistraLivelli = 0;
};

} // namespace quote_rows
