#pragma once

#include "LivelliRiga.h"
#include "RigaPreventivo.h"

class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace quote_rows {

// What the level panel needs of the rows window: its controls by design index (Campo, Dato, Etichetta), the
// panel itself, the article last loaded, and the locks the row's state and the terminal set.
class FinestraPannelloLivelli {
public:
    virtual ~FinestraPannelloLivelli() = default;

    // The row's controls (nullptr when none): any box, a one-line box, a data label, a caption, a ".." button.
    virtual QWidget* Casella(int indice) const = 0;
    virtual QLineEdit* CasellaTesto(int indice) const = 0;
    virtual QLabel* EtichettaDato(int indice) const = 0;
    virtual QLabel* Didascalia(int indice) const = 0;
    virtual QToolButton* PulsanteAiuto(int indice) const = 0;
    // A text written into one-line box `indice` (a level code, the quantity): the box shows it and the row under
    // edit takes it.
    virtual void ScriviCasella(int indice, const QString& testo) = 0;
    // The level panel over the grid.
    virtual QWidget* picLivelli() const = 0;
    virtual const ArticoloRicordato& Ricordato() const = 0;
    // The row's fields enabled as the row's state allows (the focus moved on when asked).
    virtual void AbilitaCampiPerStato(bool fuoco) = 0;
    // The prices locked again, on a terminal that must not change them.
    virtual void BloccaPrezziTerminale() = 0;
};

// The level panel of the rows window: the row's level codes and their descriptions, the captions of the
// article's level groups, the panel shown and hidden, the red "Livelli" label, the fields the level rows drive
// locked or freed, and the row's key, codes and figures read for its level row.
class PannelloLivelliRiga final : public VistaLivelliRiga {
public:
    explicit PannelloLivelliRiga(FinestraPannelloLivelli& finestra) : m_f(finestra) {}

    ChiaveLivelliRiga ChiaveLivelli() const override;
    DatiLivelloUnico DatiLivello() const override;
    void MostraLivelli(const LivelloRiga& livelli) override;
    bool MostraGruppiLivelli() override;
    void MostraSecondoLivello(bool visibile) override;
    void MostraPannelloLivelli() override;
    // Hides the panel and clears its codes and their colour.
    void NascondiPicLiv() override;
    void MostraSegnoLivelli(bool visibile) override;
    // The row's fields as its state allows, then the quantity and packs as asked; locking also locks the prices,
    // discounts, unit and factor with their ".." buttons (enabling them again is the row locks' work). The article
    // stays free, and takes the focus of a box being locked.
    void DisCampiLiv(bool pbAbilDisab, bool pbSetFocus) override;
    bool CampiLivelliAbilitati() const override { return m_campiAbilitati; }
    // The level locks set again once the row's state locks (a row or a page shown) have freed what they lock; the
    // focus stays where it is unless it is on a box being locked. Nothing while the level fields are free.
    void BloccaDiNuovo() {
        if (!m_campiAbilitati)
            DisCampiLiv(false, false);
    }
    void FuocoSuQuantita() override;
    // A window just loaded has its fields free.
    void LiberaCampi() { m_campiAbilitati = true; }
    // Proposes the quantity once both level codes are known and it is blank (LivelliRiga::QuantitaProposta, with
    // the header's default quantity).
    void LivQtaDef();

private:
    // The focus is on a box or ".." button that locking the level-driven fields disables.
    bool FuocoSuUnGuidato() const;

    FinestraPannelloLivelli& m_f;
    bool m_campiAbilitati = true;
};

} // namespace quote_rows
