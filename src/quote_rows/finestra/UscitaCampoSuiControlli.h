#pragma once

#include <QMap>
#include <QString>
#include <optional>

#include "AspettoRighe.h"
#include "ControllerSuRichiesta.h"
#include "ImpostazioniRighe.h"
#include "LegameRigaCampi.h"
#include "UscitaCampoRiga.h"

class QWidget;

namespace quote_rows {

class ArticoloNellaFinestra;
class IngressoCampoRiga;
class LivelliRiga;
class PannelloLivelliRiga;
class PrezziNeiCampi;

// What leaving a field reads and writes of the row beside the controls: the field names the controller
// registered, each box's text on entry, the settings the load read (where a note prints by default).
struct ValoriUscitaCampo {
    const QMap<int, QString>& nomiCampi;
    QMap<int, QString>& valoriPrecedenti;
    const ImpostazioniRighe& impostazioni;
};

// The row's collaborators that a changed value sets to work: the rows controller as it stands, the row model, the
// article's display, the pricing, the level display and panel, and entering a field (whose article lookup may be
// open).
struct CollaboratoriUscita {
    const util::ControllerSuRichiesta& ctrl;
    LegameRigaCampi& legame;
    ArticoloNellaFinestra& articolo;
    PrezziNeiCampi& prezzi;
    LivelliRiga& livelli;
    PannelloLivelliRiga& pannelloLivelli;
    const IngressoCampoRiga& ingresso;
};

// Leaving a row field, on the rows window's controls: the boxes and labels by design index, the focus, and the
// row's work a changed value sets off, done by the article's display, the row's pricing and its levels.
class UscitaCampoSuiControlli final : public FinestraUscitaCampo {
public:
    UscitaCampoSuiControlli(const QWidget& widget, const AspettoRighe& ui, const ArticoloRicordato& ricordato,
                            ValoriUscitaCampo valori, CollaboratoriUscita con)
        : m_widget(widget), m_ui(ui), m_ricordato(ricordato), m_valori(valori), m_con(con) {}

    bool HaCampo(int indice) const override { return m_ui.txt.value(indice) != nullptr; }
    QString TestoCampo(int indice) const override;
    void ScriviCampo(int indice, const QString& testo) override;
    bool CampoAbilitato(int indice) const override;
    QString TestoDato(int indice) const override;
    QString ValorePrecedente(int indice) const override { return m_valori.valoriPrecedenti.value(indice); }
    void ImpostaValorePrecedente(int indice, const QString& testo) override {
        m_valori.valoriPrecedenti[indice] = testo;
    }
    void TogliEvidenza(int indice) override;

    bool InInserimento() const override;
    std::optional<bool> FormattaCampo(int indice) override;

    RigaPreventivo RigaDaiCampi() const override { return m_con.legame.Leggi(); }
    ValiditaRiga ValiditaDaiCampi() const override { return m_con.legame.Validita(); }
    void MostraValidita(const ValiditaRiga& validita, CampoRigaPreventivo campo) override {
        m_con.legame.MostraValidita(validita, campo);
    }
    void RegistraValidita(CampoRigaPreventivo campo, bool valido, const QString& motivo = QString()) override {
        m_con.legame.RegistraValidita(campo, valido, motivo);
    }
    bool ArticoloInErrore() const override;

    bool FinestraAbilitata() const override;
    bool ArticoloGiaMostrato() const override;
    void MostraLivelliArticolo() override;
    QString DescrizioneDecodificata() const override { return m_ricordato.descrizione; }
    void BloccaDescrizioneArticolo() override;
    void MostraSegnoDescrizione(bool visibile) override;

    bool FuocoSuCampo(int indice) const override;
    void PortaFuoco(int indice) override;
    bool PannelloLivelliVisibile() const override;

    void RipreziaPerLivello() override;
    // The article's code loads the article (no barcode for one chosen in its lookup list).
    EsitoPasso DigitaNellaRiga(int indice, const QString& testo, const QString& prima) override;
    // The decoding step of the box's code (UscitaCampoSuiControlli_decodifiche.cpp); nothing for another box.
    void DecodificaCampo(int indice) override;
    bool DataValida(int indice, QString& messaggio) override;
    QString DoveStampoPredefinito(int nota) const override;
    void ScegliDoveStampo(int stampa, const QString& codice) override { m_con.legame.MostraDoveStampa(stampa, codice); }

private:
    const QWidget& m_widget;
    const AspettoRighe& m_ui;
    const ArticoloRicordato& m_ricordato;
    ValoriUscitaCampo m_valori;
    CollaboratoriUscita m_con;
};

} // namespace quote_rows
