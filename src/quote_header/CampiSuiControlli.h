#pragma once

#include <QPointer>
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

// The header's boxes as the window's collaborators and the decoders reach them: their texts and states, the
// header model read from them and written back, and the status bar's message. The message keeps the box it is
// about, so leaving another box does not take it away.
class CampiSuiControlli : public FinestraDecodifiche {
public:
    // `finestra` is the window the controls of `ui` stand on.
    CampiSuiControlli(AspettoTestata& ui, QWidget& finestra, const CollaboratoriCampi& collaboratori)
        : m_ui(ui), m_finestra(finestra), m_c(collaboratori) {}

    // Shows `testo` in the panel "Messaggio". `causa` is the box it is about (nullptr: the quote as a whole): the
    // message goes when that box is left again (its check shows it anew if it still applies), when a box is left
    // while a message about the quote or about a box no longer in error is shown, and when another quote is shown.
    void MessaggioStato(const QString& testo, QWidget* causa = nullptr);
    void TogliMessaggioStato();
    // The box the panel's message is about: the window for the quote as a whole, nullptr when none is shown.
    const QWidget* CausaMessaggio() const { return m_causaMessaggio.data(); }

    // A message about box `indice`.
    void MessaggioCampo(const QString& testo, int indice);
    // Leaving box `indice`: the panel's message goes unless it is about another box still in error.
    void MessaggioSuperato(int indice);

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
    QLabel* pannello(const QString& chiave) const;

    AspettoTestata& m_ui;
    QWidget& m_finestra;
    CollaboratoriCampi m_c;
    QPointer<QWidget> m_causaMessaggio; // the box the panel's message is about; the window itself for the quote
};

} // namespace quote_header
