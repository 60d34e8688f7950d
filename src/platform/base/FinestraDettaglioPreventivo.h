#pragma once

#include <QString>

// The quote rows window ("frmPrvDett") as the quote header window opens it. The header makes it through the
// window registry, writes the launch members (osKeySec, osParam) and the values below, loads it (Carica), then
// sets its read-write mode and NoRaeeAutom and shows it. The window hands control back to the header when it
// closes.

// How the header opens the rows window.
namespace ModoDettaglio {
enum : int {
    Normale = 0,
    Duplicazione = 1, // on the rows of a quote just duplicated
};
} // namespace ModoDettaglio

// The header's values the rows window works with, written before the load.
struct ContestoDettaglio {
    int oiAggTest = 0; // header change the rows must follow: 0 none, 2 price list, above 2 currency
    int oiGestDupl = ModoDettaglio::Normale; // ModoDettaglio
    QString osAnno, osNumRif, osDataRif;
    QString osFattDocum, osLabFattDocum, osNumDoc, osDataDoc;
    QString osIntest, osIntTipo, osIntRagSoc, osIntRagSoc2, osRiferimClie;
    QString osCategoria, osGruppoMer, osMastroMer, osContoMer;
    QString osQualeImporto, osTabSconti;
    QString osListino, osListIvato, osListSconto, osListModSconto;
    bool obCercaListBase = false;
    QString osListBase, osListBaseIvato;
    QString osMoneta, osCambio, osScontoClie, osScontoPag;
    bool obScontoPagInDet = false;
    QString osMagazzino, osStato, osDataCons, osLingua;
    int oiRidPercAgenti = 0;
    QString osIvaTest, osPrzIvato;
    int oiNumDecMon = 0;
    QString osNumDecMon, osNumDecMonPers;
    int oiNumDecMonGes = 0;
    QString osNumDecMonGes, osNumDecMonGesPers, osMonOper, osNumDecQta;
    QString osEstrProv, osEstrProv2;
    double odPercProvv1 = 0;
    double odPercProvv2 = 0;
    QString osDoveStampoDesLung, osRegimeMargine, osSoggRitAcc, osCauzAttNoSconti, osConaseSocio, osMagaNoGiac;
    QString osDettOrdIns, osDettOrdInsTab, osDettOrdCol;
    bool obLivGestTab = false;
    bool obLivelliInsGest = false;
    bool obCodBarLostFocusSalva = false;
    int oiPosPicLiv = 0;
    QString osLiv1VertOriz;
    int oiCodBarLunArt = 0;
};

class FinestraDettaglioPreventivo {
public:
    virtual ~FinestraDettaglioPreventivo() = default;
    // The values the opener writes before the load.
    virtual ContestoDettaglio& Contesto() = 0;
    // No automatic RAEE companion row (the opener sets it after the load).
    virtual void ImpostaNoRaeeAutom(bool valore) = 0;
};
