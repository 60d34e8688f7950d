// The read-only rows grid of the header window, filled by its own class with the window's formats.
#include <QLineEdit>

#include "GrigliaRigheTestata.h"
#include "PaginaSchedaTestata.h"
#include "UtilGenerali.h"
#include "ValoriTestata.h"
#include "frmPrvTest.h"

namespace quote_header {

void frmPrvTest::MostraDett() {
    const UtilGenerali& u = ggUtil();
    m_grigliaRighe.Mostra(u.LetteraleSql(txt(CampoTestata::Anno), TipoLetterale::Intero),
                          u.LetteraleSql(txt(CampoTestata::NumRif), TipoLetterale::Lungo), formatoGrigliaRighe());
}

void frmPrvTest::SvuotaDett() {
    m_grigliaRighe.Svuota();
}

void frmPrvTest::FormatColDett() {
    m_grigliaRighe.Formatta(formatoGrigliaRighe());
}

// The grid's numbers as the quote's currency and this workstation want them, at the page's zoom.
FormatoGrigliaRighe frmPrvTest::formatoGrigliaRighe() {
    FormatoGrigliaRighe formato;
    if (PaginaSchedaTestata* ctrl = Scheda())
        formato.zoom = ctrl->ovLeggiPar(QStringLiteral("RisVid")).toDouble();
    formato.maschereQta = m_imp.msNumDecQta;
    const MonetaTestata& moneta = m_moneta.Decodificata();
    formato.monetaNota = !moneta.numDecTesto.isEmpty();
    formato.decimaliMoneta = moneta.numDec;
    formato.decimaliPrezzi = moneta.numDecGes;
    formato.prezziNascosti = valoriTestata().gbDisabTermVisPrz;
    return formato;
}

} // namespace quote_header
