#pragma once

// The rows window's real form on a plain widget with the row's pricing, the article's display and leaving a
// field on it, and a stand-in for what they ask of the window beyond the form, which records the calls back.
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QObject>
#include <QStringList>
#include <QWidget>

#include "ArticoloNellaFinestra.h"
#include "AspettoRighe.h"
#include "ContrattiFinestre.h"
#include "LegameRigaCampi.h"
#include "PrezziNeiCampi.h"
#include "UscitaCampoSuiControlli.h"

namespace quote_rows {

// The header window as the pricing reads it: the zone discount in Lire and in the quote's currency.
class TestataZonaDiProva : public FinestraTestataRighe {
public:
    long RigaScelta() const override { return -1; }
    double ScontoZona(bool lire) const override { return lire ? scontoLire : sconto; }
    DimensioniFinestra DimensioniRighe() const override { return {}; }
    void ConservaDimensioniRighe(const DimensioniFinestra&) override {}
    void DopoGestDettaglio(bool, bool) override {}

    double sconto = 0, scontoLire = 0;
};

class ControlliRigheDiProva : public QWidget,
                              public FinestraLegameRiga,
                              public FinestraPrezziNeiCampi,
                              public FinestraArticoloNeiCampi,
                              public FinestraUscitaSuiControlli {
public:
    ControlliRigheDiProva() { ui.Costruisci(*this, filtro); }

    // the binding of the row model
    QWidget* Casella(int indice) const override { return ui.txt.value(indice); }
    QLineEdit* CasellaTesto(int indice) const override { return ui.Testo(indice); }
    QLabel* EtichettaDato(int indice) const override { return ui.lab.value(indice); }
    QComboBox* Lista(int indice) const override { return ui.cob.value(indice); }
    QCheckBox* Spunta(int indice) const override { return ui.che.value(indice); }
    const QStringList& CodiciStampa() const override { return codiciStampa; }
    const ContestoDettaglio& Contesto() const override { return contesto; }
    const ArticoloRicordato& Ricordato() const override { return ricordato; }
    ArticoloRicordato& Ricordato() override { return ricordato; }
    double PercentualeIvaRiga() const override { return percIva; }
    void DescrizioniDaRiga(const RigaPreventivo& riga) override { articolo.DescrizioniDaRiga(riga); }
    QString Messaggio() const override { return messaggio; }
    void Messaggio(const QString& testo) override { messaggio = testo; }
    bool RigaInMostra() const override { return false; }
    void RicalcolaScontoTotale() override { passi << QStringLiteral("RicalcolaScontoTotale"); }

    // the pricing
    int AnnoMagazzino() const override { return annoMag; }
    FinestraTestataRighe* TestataRighe() const override { return conTestata ? &testata : nullptr; }

    // the article's display
    GestPaginaRighe* Controller() override { return nullptr; }
    GestPaginaRighe* ControllerRighe() const override { return nullptr; }
    void MostraLivelliDellArticolo(bool, bool) override { passi << QStringLiteral("MostraLivelliDellArticolo"); }
    void AbilitaCreaLivelli() override { passi << QStringLiteral("AbilitaCreaLivelli"); }
    void ObbligatoriConArticolo(bool) override { passi << QStringLiteral("ObbligatoriConArticolo"); }
    int StatoTimer() const override { return 0; }
    void AvviaTimer(int) override { passi << QStringLiteral("AvviaTimer"); }

    // leaving a field
    bool InInserimento() const override { return false; }
    bool ArticoloInErrore() const override { return false; }
    void Comando(const QString& chiave) override { passi << chiave; }
    bool FinestraAbilitata() const override { return true; }
    bool AiutoArticoloAperto() const override { return false; }
    void MostraLivelliArticolo() override { passi << QStringLiteral("MostraLivelliArticolo"); }
    void QuantitaLivelloPredefinita() override { passi << QStringLiteral("QuantitaLivelloPredefinita"); }
    bool CodiceABarreSalvato() const override { return false; }
    void SegnaCodiceABarreSalvato() override {}
    QString DoveStampoPredefinito(int) const override { return QString(); }

    QObject filtro;
    AspettoRighe ui;
    ContestoDettaglio contesto;
    ArticoloRicordato ricordato;
    QStringList codiciStampa;
    QMap<int, QString> nomiCampi, valoriPrecedenti;
    QString messaggio, iva, cdcObbligatorio, tipoCompetenza;
    double percIva = 0, divisorePezzi = 1;
    int annoMag = 0, rigaArticolo = -1;
    bool conTestata = true;
    mutable TestataZonaDiProva testata;
    QStringList passi;

    LegameRigaCampi legame{*this};
    PrezziNeiCampi prezzi{ui, contesto, legame, ricordato, *this};
    ArticoloNellaFinestra articolo{
        ui,
        contesto,
        nomiCampi,
        legame,
        ricordato,
        prezzi,
        {iva, percIva, cdcObbligatorio, tipoCompetenza, rigaArticolo, valoriPrecedenti, divisorePezzi},
        *this};
    UscitaCampoSuiControlli uscita{ui, nomiCampi, valoriPrecedenti, legame, ricordato, articolo, prezzi, *this};
};

} // namespace quote_rows
