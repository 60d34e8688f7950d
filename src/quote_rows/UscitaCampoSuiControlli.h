#pragma once

#include <QMap>
#include <QString>
#include <optional>

#include "AspettoRighe.h"
#include "LegameRigaCampi.h"
#include "UscitaCampoRiga.h"

namespace quote_rows {

class ArticoloNellaFinestra;
class PrezziNeiCampi;

// What leaving a field needs of the rows window beyond its controls and the row's article and pricing: the
// controller, the status bar, the commands, the level display and the window's own marks.
class FinestraUscitaSuiControlli {
public:
    virtual ~FinestraUscitaSuiControlli() = default;
    virtual GestPaginaRighe* ControllerRighe() const = 0;
    virtual bool InInserimento() const = 0;
    virtual bool ArticoloInErrore() const = 0;
    virtual const ContestoDettaglio& Contesto() const = 0;
    virtual QString Messaggio() const = 0;
    virtual void Messaggio(const QString& testo) = 0;
    virtual void Comando(const QString& chiave) = 0;
    virtual bool FinestraAbilitata() const = 0;
    virtual bool AiutoArticoloAperto() const = 0;
    // The level display of a row whose article changed, with the focus.
    virtual void MostraLivelliArticolo() = 0;
    // The level row's default quantity, once a changed level repriced the row.
    virtual void QuantitaLivelloPredefinita() = 0;
    virtual bool CodiceABarreSalvato() const = 0;
    virtual void SegnaCodiceABarreSalvato() = 0;
    // Where a note prints by the company's default.
    virtual QString DoveStampoPredefinito(int nota) const = 0;
};

// Leaving a row field, on the rows window's controls: the boxes and labels by design index, the focus, and the
// row's work a changed value sets off, done by the article's display and the row's pricing.
class UscitaCampoSuiControlli final : public FinestraUscitaCampo {
public:
    UscitaCampoSuiControlli(const AspettoRighe& ui, const QMap<int, QString>& nomiCampi,
                            QMap<int, QString>& valoriPrecedenti, LegameRigaCampi& legame,
                            const ArticoloRicordato& ricordato, ArticoloNellaFinestra& articolo, PrezziNeiCampi& prezzi,
                            FinestraUscitaSuiControlli& finestra)
        : m_ui(ui), m_nomiCampi(nomiCampi), m_valoriPrecedenti(valoriPrecedenti), m_legame(legame),
          m_ricordato(ricordato), m_articolo(articolo), m_prezzi(prezzi), m_f(finestra) {}

    bool HaCampo(int indice) const override { return m_ui.txt.value(indice) != nullptr; }
    QString TestoCampo(int indice) const override;
    void ScriviCampo(int indice, const QString& testo) override;
    bool CampoAbilitato(int indice) const override;
    QString TestoDato(int indice) const override;
    QString ValorePrecedente(int indice) const override { return m_valoriPrecedenti.value(indice); }
    void ImpostaValorePrecedente(int indice, const QString& testo) override { m_valoriPrecedenti[indice] = testo; }
    void TogliEvidenza(int indice) override;
    QString Messaggio() const override { return m_f.Messaggio(); }
    void Messaggio(const QString& testo) override { m_f.Messaggio(testo); }

    GestPaginaRighe* ControllerRighe() const override { return m_f.ControllerRighe(); }
    bool InInserimento() const override { return m_f.InInserimento(); }
    QString MascheraCampo(int indice) const override;
    std::optional<bool> FormattaCampo(int indice) override;

    RigaPreventivo RigaDaiCampi() const override { return m_legame.Leggi(); }
    ValiditaRiga ValiditaDaiCampi() const override { return m_legame.Validita(); }
    void MostraValidita(const ValiditaRiga& validita, CampoRigaPreventivo campo) override {
        m_legame.MostraValidita(validita, campo);
    }
    void RegistraValidita(CampoRigaPreventivo campo, bool valido, const QString& motivo = QString()) override {
        m_legame.RegistraValidita(campo, valido, motivo);
    }
    bool ArticoloInErrore() const override { return m_f.ArticoloInErrore(); }
    const ContestoDettaglio& Contesto() const override { return m_f.Contesto(); }

    bool FinestraAbilitata() const override { return m_f.FinestraAbilitata(); }
    bool ArticoloGiaMostrato() const override;
    bool AiutoArticoloAperto() const override { return m_f.AiutoArticoloAperto(); }
    void CaricaArticolo(bool dallAiuto, bool cambiato) override;
    void MostraLivelliArticolo() override { m_f.MostraLivelliArticolo(); }
    QString DescrizioneDecodificata() const override { return m_ricordato.descrizione; }
    UnitaArticolo UnitaDellArticolo() const override;
    void BloccaDescrizioneArticolo() override;
    void MostraSegnoDescrizione(bool visibile) override;

    bool FuocoSuCampo(int indice) const override;
    void PortaFuoco(int indice) override;
    bool PannelloLivelliVisibile() const override;
    bool CodiceABarreSalvato() const override { return m_f.CodiceABarreSalvato(); }
    void SegnaCodiceABarreSalvato() override { m_f.SegnaCodiceABarreSalvato(); }
    void Comando(const QString& chiave) override { m_f.Comando(chiave); }

    void RipreziaPerLivello() override;
    void CalcolaImporti(int base) override;
    void ApplicaScontoQuantita() override;
    void RicalcolaScontoTotale() override;
    void MostraScontoTotale() override;
    // The decoding step of the box's code (UscitaCampoSuiControlli_decodifiche.cpp); nothing for another box.
    void DecodificaCampo(int indice) override;
    bool DataValida(int indice, QString& messaggio) override;
    QString DoveStampoPredefinito(int nota) const override { return m_f.DoveStampoPredefinito(nota); }
    void ScegliDoveStampo(int stampa, const QString& codice) override { m_legame.MostraDoveStampa(stampa, codice); }

private:
    const AspettoRighe& m_ui;
    const QMap<int, QString>& m_nomiCampi;
    QMap<int, QString>& m_valoriPrecedenti;
    LegameRigaCampi& m_legame;
    const ArticoloRicordato& m_ricordato;
    ArticoloNellaFinestra& m_articolo;
    PrezziNeiCampi& m_prezzi;
    FinestraUscitaSuiControlli& m_f;
};

} // namespace quote_rows
