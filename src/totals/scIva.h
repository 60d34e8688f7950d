#pragma once

#include "CollezioneChiavi.h"
#include "ImportiRiepilogo.h"
#include "scControP.h"

#include <QList>
#include <QString>

namespace totals {

// Read and write of one amount of a revenue account (pbConto true) or of one of its cost-centre items.
#define TOTALI_PROPRIETA_CP(nome, membro)                                                                              \
    Importo nome(const QString& psConto, bool pbConto, const QString& psCentroDiCosto, const QString& psCompetenza)    \
        const {                                                                                                        \
        return importoCP(&ImportiRiepilogo::membro, psConto, pbConto, psCentroDiCosto, psCompetenza);                  \
    }                                                                                                                  \
    void nome(const QString& psConto, bool pbConto, const QString& psCentroDiCosto, const QString& psCompetenza,       \
              const Importo& puNewValue) {                                                                             \
        importoCP(&ImportiRiepilogo::membro, psConto, pbConto, psCentroDiCosto, psCompetenza) = puNewValue;            \
    }

// One VAT line of the summary: the VAT code's texts and rate, the line's amounts, its revenue accounts and its
// goods value per discount level (levels 0..oiNumSconti(), level 0 always present).
class scIva : public ImportiRiepilogo {
public:
    QString osIva;         // the VAT code (the key)
    QString osDescrizione; // TabIva.DescrizioneBreve
    QString osDescrMemo;   // TabIva.DescrMemo
    QString osDescrLunga;  // TabIva.Descrizione
    QString osTipoIva;     // TabIva.TipoIva
    bool obIvaEsente = false;
    Importo odAliquota;     // rate in per cent
    bool obForzato = false; // the VAT does not follow from the rate
    Importo odBaseScoPagam;
    Importo odTotScoPagam;
    QString osApplBolloEse; // TabIva.ApplBolloEse
    Importo odIncid;        // share of the document in per cent, for apportioned expenses
    Importo odValIvScorp;
    Importo odSpeseRipart; // expenses apportioned to the line
    CollezioneChiavi<scControP> ocCollControPte;
    Importo odSpeseAccRiga;
    bool obIvaBolli = false; // the stamp duty was charged to this line

    QString osIndex() const { return osIva; }
    void osIndex(const QString& psNewValue) { osIva = psNewValue; }

    // Highest discount level kept (0 = none).
    int oiNumSconti() const { return m_numSconti; }

    // The amount named `membro` (one of the eighteen, any letter case) of an account or item; 5 for an unknown
    // name, an absent account or (pbConto false) an absent item. Nothing is created.
    Importo odCP(const QString& membro, const QString& psConto, bool pbConto, const QString& psCentroDiCosto,
                 const QString& psCompetenza) const;
    void odCP(const QString& membro, const QString& psConto, bool pbConto, const QString& psCentroDiCosto,
              const QString& psCompetenza, const Importo& puNewValue);

    TOTALI_PROPRIETA_CP(odCPImpon, odImpon)
    TOTALI_PROPRIETA_CP(odCPImpos, odImpos)
    TOTALI_PROPRIETA_CP(odCPMerce, odMerce)
    TOTALI_PROPRIETA_CP(odCPTotImpoImpos, odTotImpoImpos)
    TOTALI_PROPRIETA_CP(odCPSIvaOmaggioT, odIvaOmaggioT)
    TOTALI_PROPRIETA_CP(odCPSImpOmaggioT, odImpOmaggioT)
    TOTALI_PROPRIETA_CP(odCPSVal, odSVal)
    TOTALI_PROPRIETA_CP(odCPSValPerSco, odSValPerSco)
    TOTALI_PROPRIETA_CP(odCPScoPagam, odScoPagam)
    TOTALI_PROPRIETA_CP(odCPSValOmaggio, odSValOmaggio)
    TOTALI_PROPRIETA_CP(odCPSValOmaggioPerSco, odSValOmaggioPerSco)
    TOTALI_PROPRIETA_CP(odCPScoPagamOmaggio, odScoPagamOmaggio)
    TOTALI_PROPRIETA_CP(odCPSValOmaggioT, odSValOmaggioT)
    TOTALI_PROPRIETA_CP(odCPSValSpese, odSValSpese)
    TOTALI_PROPRIETA_CP(odCPSValSpesePerSco, odSValSpesePerSco)
    TOTALI_PROPRIETA_CP(odCPScoPagamSpese, odScoPagamSpese)
    TOTALI_PROPRIETA_CP(odCPSValIvSpese, odSValIvSpese)
    TOTALI_PROPRIETA_CP(odCPSValIvSpesePerSco, odSValIvSpesePerSco)

    // True when the line has that account; never fails.
    bool obCPEsiste(const QString& psConto) const { return ocCollControPte.Esiste(psConto); }
    // True when the account has that item; 5 when the account is absent.
    bool obCdcCompEsiste(const QString& psConto, const QString& psCentroDiCosto, const QString& psCompetenza) const;
    // Removes every account.
    void CPClear();
    // Adds the account with its first item; 457 when the account exists (nothing is left behind).
    scControP& AddControP(const QString& psConto, const QString& psCentroDiCosto, const QString& psCompetenza);
    // Adds an item to the existing account; 5 when the account is absent, 457 when the item exists.
    scControPCDCComp& AddCdcComp(const QString& psConto, const QString& psCentroDiCosto, const QString& psCompetenza);
    // Adds the account, or only its item, when the line has none of those keys yet.
    void AssicuraCdcComp(const QString& psConto, const QString& psCentroDiCosto, const QString& psCompetenza);
    // The account, or an item of it; 5 when absent.
    scControP& ogControp(const QString& psControP) const { return ocCollControPte.Elemento(psControP); }
    scControPCDCComp& ogCdcComp(const QString& psControP, const QString& psCentroDiCosto,
                                const QString& psCompetenza) const;

    // Makes room for levels up to piIndSconto: new levels copy the last one (all 0 when there was none).
    void PrepMerceSco(int piIndSconto);
    // Level piIndSconto; odMerce when no level is kept or the index is beyond the last; 9 below 0 while levels exist.
    double odMerceSco(int piIndSconto) const;
    // Writes level piIndSconto; 9 outside 0..oiNumSconti().
    void odMerceSco(int piIndSconto, double pdImpScontato);

private:
    Importo& importoCP(Membro membro, const QString& psConto, bool pbConto, const QString& psCentroDiCosto,
                       const QString& psCompetenza) const;

    int m_numSconti = 0;
    QList<double> m_livelli{0.0};
};

#undef TOTALI_PROPRIETA_CP

} // namespace totals
