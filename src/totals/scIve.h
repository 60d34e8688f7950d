#pragma once

#include "CollezioneChiavi.h"
#include "scIva.h"

#include <QString>

namespace totals {

// Read and write of one member of the VAT line filed under psIva (5 when there is none).
#define TOTALI_INOLTRO(Tipo, nome)                                                                                     \
    Tipo nome(const QString& psIva) const {                                                                            \
        return ogIva(psIva).nome;                                                                                      \
    }                                                                                                                  \
    void nome(const QString& psIva, const Tipo& psNewValue) {                                                          \
        ogIva(psIva).nome = psNewValue;                                                                                \
    }

// The VAT summary of one document: VAT lines by code, in the order they were added, keys in any letter case.
class scIve {
public:
    CollezioneChiavi<scIva> ocCollIva;

    TOTALI_INOLTRO(QString, osDescrizione)
    TOTALI_INOLTRO(QString, osDescrMemo)
    TOTALI_INOLTRO(QString, osDescrLunga)
    TOTALI_INOLTRO(QString, osTipoIva)
    TOTALI_INOLTRO(bool, obIvaEsente)
    TOTALI_INOLTRO(Importo, odImpon)
    TOTALI_INOLTRO(Importo, odAliquota)
    TOTALI_INOLTRO(Importo, odImpos)
    TOTALI_INOLTRO(Importo, odMerce)
    TOTALI_INOLTRO(Importo, odTotImpoImpos)
    TOTALI_INOLTRO(Importo, odBaseScoPagam)
    TOTALI_INOLTRO(Importo, odTotScoPagam)
    TOTALI_INOLTRO(Importo, odSVal)
    TOTALI_INOLTRO(Importo, odSValPerSco)
    TOTALI_INOLTRO(Importo, odScoPagam)
    TOTALI_INOLTRO(Importo, odSValOmaggio)
    TOTALI_INOLTRO(Importo, odIvaOmaggioT)
    TOTALI_INOLTRO(Importo, odImpOmaggioT)
    TOTALI_INOLTRO(Importo, odSValOmaggioPerSco)
    TOTALI_INOLTRO(Importo, odScoPagamOmaggio)
    TOTALI_INOLTRO(Importo, odSValOmaggioT)
    TOTALI_INOLTRO(Importo, odSValSpese)
    TOTALI_INOLTRO(Importo, odSValSpesePerSco)
    TOTALI_INOLTRO(Importo, odScoPagamSpese)
    TOTALI_INOLTRO(Importo, odSValIvSpese)
    TOTALI_INOLTRO(Importo, odSValIvSpesePerSco)
    TOTALI_INOLTRO(Importo, odIncid)
    TOTALI_INOLTRO(QString, osApplBolloEse)
    TOTALI_INOLTRO(Importo, odValIvScorp)
    TOTALI_INOLTRO(Importo, odSpeseRipart)

    // True when a line with that code exists; never fails.
    bool obEsiste(const QString& psIva) const { return ocCollIva.Esiste(psIva); }
    // Removes every line.
    void Clear() { ocCollIva.Svuota(); }
    // Adds a new line with osIva = psIva; 457 when the code is in use.
    scIva& AddIva(const QString& psIva);
    // The line of that code; 5 when absent.
    scIva& ogIva(const QString& psIva) const { return ocCollIva.Elemento(psIva); }
    int oiNumSconti(const QString& psIva) const { return ogIva(psIva).oiNumSconti(); }
    double odMerceSco(const QString& psIva, int piIndSconto) const { return ogIva(psIva).odMerceSco(piIndSconto); }
    void odMerceSco(const QString& psIva, int piIndSconto, double pdImpScontato) {
        ogIva(psIva).odMerceSco(piIndSconto, pdImpScontato);
    }
    void PrepMerceSco(const QString& psIva, int piIndSconto) { ogIva(psIva).PrepMerceSco(piIndSconto); }
};

#undef TOTALI_INOLTRO

} // namespace totals
