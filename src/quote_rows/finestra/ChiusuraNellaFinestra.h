#pragma once

#include <QString>
#include <functional>

#include "ChiusuraRighe.h"

class FinestraLetturaScrittura;
class QWidget;

namespace util {
class ControllerSuRichiesta;
} // namespace util

namespace quote_rows {

class LetturaFileNellaFinestra;

// The rows window's own marks the closing reads and sets.
struct MarcheChiusura {
    QString& controlloAttivo; // the control active at the last command ("txt" for a text box)
    bool& riportaRighe;       // the rows are carried back to the header
};

// The window's own steps the closing runs.
struct PassiChiusura {
    // Text box `indice` is left (its check and follow-up run), or entered again.
    std::function<void(int)> lasciaCampo;
    std::function<void(int)> entraNelCampo;
    // The timer stops and the rows controller goes.
    std::function<void()> rilasciaController;
};

// The closing of the rows window (ChiusuraRighe) on the window: the focus read, the controller asked, a reader
// file in progress stopped, the questions asked with the program's boxes, and the window's size read for its
// next opening. It also keeps whether rows were written outside the controller's own save, which the closing
// writes back too.
class ChiusuraNellaFinestra final : public FinestraChiusuraRighe {
public:
    // `ctrl` is the window's rows controller, which also keeps whether the window is closing; `modo` its read-write
    // mode.
    ChiusuraNellaFinestra(util::ControllerSuRichiesta& ctrl, const FinestraLetturaScrittura& modo, QWidget& widget,
                          const ContestoDettaglio& contesto, const MarcheChiusura& marche,
                          LetturaFileNellaFinestra& lettura, PassiChiusura passi)
        : m_ctrl(ctrl), m_modo(modo), m_widget(widget), m_c(contesto), m_marche(marche), m_lettura(lettura),
          m_passi(std::move(passi)) {}

    // Rows were written into the working table outside the controller's own save (a file, a paste, the level
    // windows).
    void SegnaRigheScritte() { m_righeScritte = true; }

    // FinestraChiusuraRighe
    bool InChiusura() const override;
    void SegnaInChiusura() override;
    qint16 Anno() const override;
    qint32 NumRif() const override;
    const ContestoDettaglio& Contesto() const override { return m_c; }
    int CampoConFuoco() const override;
    bool CampoTestoAttivo() const override;
    void RegistraCampoTestoAttivo(bool campoTesto) override;
    void LasciaCampo(int indice) override { m_passi.lasciaCampo(indice); }
    void EntraNelCampo(int indice) override { m_passi.entraNelCampo(indice); }
    bool ConController() const override;
    bool ControllerLasciaChiudere() override;
    int StatoModificaRighe() const override;
    bool DocumentoScrivibile() const override;
    bool ConRigheScritteFuori() const override { return m_righeScritte; }
    bool RiportaRighe() const override { return m_marche.riportaRighe; }
    void ImpostaRiportaRighe(bool riporta) override { m_marche.riportaRighe = riporta; }
    void RilasciaController() override { m_passi.rilasciaController(); }
    bool LetturaDaFileInCorso() const override;
    void FermaLetturaFile() override;
    bool ChiediSiNo(const QString& testo) override;
    bool ChiediOkAnnulla(const QString& testo) override;
    void MostraMessaggiServizio(const util::MessaggiServizio& messaggi) override;
    void MostraErrore() override;
    FinestraTestataRighe* TestataRighe() const override;
    DimensioniFinestra DimensioniAttuali() const override;

private:
    util::ControllerSuRichiesta& m_ctrl;
    const FinestraLetturaScrittura& m_modo;
    QWidget& m_widget;
    const ContestoDettaglio& m_c;
    MarcheChiusura m_marche;
    LetturaFileNellaFinestra& m_lettura;
    PassiChiusura m_passi;
    bool m_righeScritte = false;
};

} // namespace quote_rows
