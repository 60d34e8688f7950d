// The header's form as the rows window and its hand-over read it.
#include "TestataPerRighe.h"

#include <QLabel>
#include <QLineEdit>

#include "AspettoTestata.h"
#include "CaricamentoCliente.h"
#include "ControlliTestata.h"
#include "UtilGenerali.h"

namespace quote_header {

ChiavePreventivo TestataPerRighe::ChiaveMostrata() const {
    return {ggUtil().ValoreInteger(m_ui.txt(CampoTestata::Anno), false, true),
            ggUtil().ValoreLong(m_ui.txt(CampoTestata::NumRif), false, true)};
}

// Year first, then number, as 16-bit and 32-bit integers. The conversions run with their default
// arguments here, where ChiaveMostrata passes its own, so the two methods are not interchangeable
// on bad input.
std::pair<qint16, qint32> TestataPerRighe::ChiaveControllata() const {
    return {ggUtil().ValoreInteger(m_ui.txt(CampoTestata::Anno)), ggUtil().ValoreLong(m_ui.txt(CampoTestata::NumRif))};
}

QString TestataPerRighe::Testo(int campo) const {
    return m_ui.Testo(campo);
}

TestiTestataRighe TestataPerRighe::TestiPerRighe() const {
    TestiTestataRighe t;
    t.anno = Testo(CampoTestata::Anno);
    t.numRif = Testo(CampoTestata::NumRif);
    t.dataRif = Testo(CampoTestata::DataRif);
    t.dataDoc = Testo(CampoTestata::DataDoc);
    t.dataCons = Testo(CampoTestata::DataCons);
    t.cambio = Testo(CampoTestata::Cambio);
    t.ragSocVista = Testo(CampoTestata::RagSocCliVista);
    t.ragSoc2Vista = Testo(CampoTestata::RagSocCli2Vista);
    t.rifCli = Testo(CampoTestata::RifCli);
    const QLabel* documento = m_ui.lab.value(EtichettaTestata::DescFattDocumento);
    // A form without this label yields an empty text, the same answer Testo gives for a missing
    // box.
    t.descFattDocumento = documento ? documento->text() : QString();
    return t;
}

// The values go into the customer record held by m_cliente, taken by reference so that the writes
// reach it. ScontoZona reads the same record and returns whatever was stored there last.
void TestataPerRighe::ImpostaScontoZona(const QString& zona, double sconto, double scontoLire) {
    ClienteRicordato& cliente = m_cliente.Ricordato();
    cliente.osZona = zona;
    cliente.odZonaSconto = sconto;
    cliente.odZonaScontoLire = scontoLire;
}

double TestataPerRighe::ScontoZona(bool lire) const {
    const ClienteRicordato& cliente = m_cliente.Ricordato();
    // The flag picks one of two separately stored discounts; nothing is converted between them.
    return lire ? cliente.odZonaScontoLire : cliente.odZonaSconto;
}

} // namespace quote_header
