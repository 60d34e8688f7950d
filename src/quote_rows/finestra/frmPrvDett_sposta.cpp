// The rows' moves on the window's quote.
#include "SpostamentoRighe.h"
#include "frmPrvDett.h"

namespace quote_rows {

QVariant frmPrvDett::SpostaRighe(const QString& psCampo, const QString& psFile, qint32 piNumRecIni, qint32 piNumMuovi,
                                 qint32 plSpostatmp, const QVariant& pvCopiaTaglia) {
    return SpostamentoRighe(Anno(), NumRif())
        .Sposta(psCampo, psFile, piNumRecIni, piNumMuovi, plSpostatmp, pvCopiaTaglia);
}

} // namespace quote_rows
