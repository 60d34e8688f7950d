// The row's four discounts, their total and the agents' commissions it reduces: steps of the row model
// (PrezziScontiRiga) shown in the row's fields.
#include <QLineEdit>

#include "Decodifica.h"
#include "frmPrvDett.h"

namespace quote_rows {

// The four flags fill one options aggregate by position, so their order here must follow that
// type's members.
void frmPrvDett::ElaboraSconti(bool pbAzzSconti, bool pbAggPrezzi, bool pbRicalcSconti, bool pbRicalcLivQta) {
    LavoraRiga([&](RigaPreventivo& riga, const PrezziScontiRiga& prezzi, util::MessaggiServizio& messaggi) {
        prezzi.Sconti(riga, {pbAzzSconti, pbAggPrezzi, pbRicalcSconti, pbRicalcLivQta}, TestataPrezzo(), messaggi);
    });
}

void frmPrvDett::SbiancaSconti() {
    LavoraRiga([](RigaPreventivo& riga, const PrezziScontiRiga& prezzi, util::MessaggiServizio&) {
        prezzi.SbiancaSconti(riga);
    });
}

// Works on a row built from the fields for this call alone and returns the discount as text.
// Unlike the other steps it does not go through LavoraRiga.
QString frmPrvDett::ScontoClienteRiga() const {
    return PrezziRiga().ScontoCliente(RigaDaiCampi());
}

void frmPrvDett::CalcScontoTot(bool pbAggPrezzo) {
    LavoraRiga([&](RigaPreventivo& riga, const PrezziScontiRiga& prezzi, util::MessaggiServizio& messaggi) {
        prezzi.CalcolaScontoTotale(riga, pbAggPrezzo, messaggi);
    });
}

void frmPrvDett::MostraScontoTot(bool pbAggPrezzo, bool pbAggProvvAge) {
    LavoraRiga([&](RigaPreventivo& riga, const PrezziScontiRiga& prezzi, util::MessaggiServizio& messaggi) {
        prezzi.SeguitoScontoTotale(riga, pbAggPrezzo, pbAggProvvAge, messaggi);
    });
}

void frmPrvDett::AzzMemSconti() {
    PrezziScontiRiga::DimenticaSconti(m_legame.MemoriaSconti(), m_ricordato.sconto);
}

// Forgets the remembered discounts, then looks up the Sconto of the article code now in the field.
// The forgetting comes first because AzzMemSconti is also handed m_ricordato.sconto, the member
// the new value is stored in. A lookup that leaves the variant unset stores an empty text.
void frmPrvDett::AzzRicSconto() {
    AzzMemSconti();
    QVariant sconto;
    util::DecodCodiceValore(QStringLiteral("Articolo"), QVariant(txt(Campo::Articolo)->text()), sconto, QVariant(), 0,
                            8, QStringLiteral("Sconto"));
    m_ricordato.sconto = sconto.toString();
}

} // namespace quote_rows
