#pragma once

#include <QString>

#include "DecodificheTestata.h"
#include "TestataPreventivo.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace util {
class CodiciInesistenti;
}

namespace quote_header {

struct AspettoTestata;
struct ClienteRicordato;
class AbilitazioniSuiControlli;

// What the header's boxes reach besides their controls.
struct CollaboratoriCampi {
    AbilitazioniSuiControlli& abilitazioni;
    util::CodiciInesistenti& inesistenti; // the codes that did not decode, until mended or cleared
    const ClienteRicordato& cliente;
};

// The header's boxes as the window's collaborators and the decoders reach them: their texts and states, and the
// header model read from them and written back.
class CampiSuiControlli : public FinestraDecodifiche {
public:
    // `finestra` is the window the controls of `ui` stand on.
    CampiSuiControlli(AspettoTestata& ui, QWidget& finestra, const CollaboratoriCampi& collaboratori)
        : m_ui(ui), m_finestra(finestra), m_c(collaboratori) {}

    // ---- the boxes: a box the layout lacks reads empty, locked and valid, and takes no text ----
    QString TestoCampo(int indice) const;
    void ScriviCampo(int indice, const QString& testo);
    bool CampoAbilitato(int indice) const;
    bool CampoInErrore(int indice) const;
    // The header read from the boxes, the boxes written from it, a field's validity shown (LegameTestata.h).
    TestataPreventivo TestataDaiCampi() const;
    void CampiDaTestata(const TestataPreventivo& testata, const TestataPreventivo& prima);
    void MostraValidita(const ValiditaTestata& validita, CampoTestataPreventivo campo);

    // ---- the decoders' needs (FinestraDecodifiche) ----
    QLineEdit* CasellaDecodifica(int indice) const override;
    QLabel* EtichettaDecodifica(int indice) const override;
    util::CodiciInesistenti& Inesistenti() override { return m_c.inesistenti; }
    void ApriGruppo(GruppoTestata gruppo, bool aperto) override;
    void FuocoSu(int indice) override;
    QString ProvvigioneCliente(bool secondo) const override;

private:
    QLineEdit* txt(int indice) const;

    AspettoTestata& m_ui;
    QWidget& m_finestra;
    CollaboratoriCampi m_c;
};

} // namespace quote_header
