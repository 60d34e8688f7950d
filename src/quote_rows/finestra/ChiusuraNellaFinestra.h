#pragma once

#include <QString>

#include "ChiusuraRighe.h"

class GestPaginaRighe;
class QWidget;

namespace quote_rows {

class LetturaFileNellaFinestra;

// What the closing's window side needs of the rows window beyond its form: the window's own flags, the field
// being typed and its steps, the rows controller it owns and the header it hands control back to.
class FinestraDaChiudere {
public:
    virtual ~FinestraDaChiudere() = default;
    virtual qint16 Anno() const = 0;
    virtual qint32 NumRif() const = 0;
    virtual bool InChiusura() const = 0;
    virtual void SegnaInChiusura() = 0;
    // Text box `indice` is left (its check and follow-up run), or entered again; no text box was left.
    virtual void LasciaCampo(int indice) = 0;
    virtual void EntraNelCampo(int indice) = 0;
    virtual void NessunCampoLasciato() = 0;
    // The rows controller as it stands (nullptr once the closing released it); the timer stops and the
    // controller goes.
    virtual GestPaginaRighe* ControllerRighe() const = 0;
    virtual void RilasciaController() = 0;
    virtual bool DocumentoScrivibile() const = 0;
    virtual bool RiportaRighe() const = 0;
    virtual void ImpostaRiportaRighe(bool riporta) = 0;
    virtual FinestraTestataRighe* TestataRighe() const = 0;
};

// The closing of the rows window (ChiusuraRighe) on the window: the focus read, the controller asked, a reader
// file in progress stopped, the questions asked with the program's boxes, and the window's size read for its
// next opening. It also keeps whether rows were written outside the controller's own save, which the closing
// writes back too.
class ChiusuraNellaFinestra final : public FinestraChiusuraRighe {
public:
    // `controlloAttivo` is the window's record of the control active at the last command ("txt" for a text box).
    ChiusuraNellaFinestra(FinestraDaChiudere& finestra, QWidget& widget, const ContestoDettaglio& contesto,
                          QString& controlloAttivo, LetturaFileNellaFinestra& lettura)
        : m_f(finestra), m_widget(widget), m_c(contesto), m_controlloAttivo(controlloAttivo), m_lettura(lettura) {}

    // Rows were written into the working table outside the controller's own save (a file, a paste, the level
    // windows).
    void SegnaRigheScritte() { m_righeScritte = true; }

    // FinestraChiusuraRighe
    bool InChiusura() const override { return m_f.InChiusura(); }
    void SegnaInChiusura() override { m_f.SegnaInChiusura(); }
    qint16 Anno() const override { return m_f.Anno(); }
    qint32 NumRif() const override { return m_f.NumRif(); }
    const ContestoDettaglio& Contesto() const override { return m_c; }
    int CampoConFuoco() const override;
    bool CampoTestoAttivo() const override;
    void RegistraCampoTestoAttivo(bool campoTesto) override;
    void LasciaCampo(int indice) override { m_f.LasciaCampo(indice); }
    void EntraNelCampo(int indice) override { m_f.EntraNelCampo(indice); }
    void NessunCampoLasciato() override { m_f.NessunCampoLasciato(); }
    bool ConController() const override { return m_f.ControllerRighe() != nullptr; }
    bool ControllerLasciaChiudere() override;
    int StatoModificaRighe() const override;
    bool DocumentoScrivibile() const override { return m_f.DocumentoScrivibile(); }
    bool ConRigheScritteFuori() const override { return m_righeScritte; }
    bool RiportaRighe() const override { return m_f.RiportaRighe(); }
    void ImpostaRiportaRighe(bool riporta) override { m_f.ImpostaRiportaRighe(riporta); }
    void RilasciaController() override { m_f.RilasciaController(); }
    bool LetturaDaFileInCorso() const override;
    void FermaLetturaFile() override;
    bool ChiediSiNo(const QString& testo) override;
    bool ChiediOkAnnulla(const QString& testo) override;
    void MostraMessaggiServizio(const util::MessaggiServizio& messaggi) override;
    void MostraErrore() override;
    FinestraTestataRighe* TestataRighe() const override { return m_f.TestataRighe(); }
    DimensioniFinestra DimensioniAttuali() const override;

private:
    FinestraDaChiudere& m_f;
    QWidget& m_widget;
    const ContestoDettaglio& m_c;
    QString& m_controlloAttivo;
    LetturaFileNellaFinestra& m_lettura;
    bool m_righeScritte = false;
};

} // namespace quote_rows
