// The duplication's window side on the header window showing quote 2024/1 of the demo company: the confirmation
// keeps the source key only on "&Si", and the timer between the controller's two phases issues "Duplica" once a
// first phase has numbered the copy.
#include "DuplicazioneNellaFinestra.h"

#include <QTimer>

#include "TestataDiProva.h"

namespace {

using quote_header::DuplicazioneNellaFinestra;
using quote_header::frmPrvTest;

const QString kConferma = QStringLiteral("Confermi duplicazione del Preventivo");

class DuplicazioneNellaFinestraProva : public TestataDiProva {
protected:
    void SetUp() override {
        TestataDiProva::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        f = Apri();
        ASSERT_NE(f, nullptr);
        Mostra(*f, 1);
        ASSERT_EQ(Stato(*f), StatoScheda::Memorizzato);
        timer = f->findChild<QTimer*>(QStringLiteral("TimDupl"));
        ASSERT_NE(timer, nullptr);
        pilota->Dialoghi().Azzera();
    }
    DuplicazioneNellaFinestra& duplicazione() { return f->Duplicazione(); }

    frmPrvTest* f = nullptr;
    QTimer* timer = nullptr;
};

TEST_P(DuplicazioneNellaFinestraProva, LaConfermaTieneLaChiaveSoloSuSi) {
    const struct {
        const char* caso;
        int risposta;
        bool confermata;
        int anno;
        long numero;
    } casi[] = {{"annullata", 2, false, 0, 0}, {"confermata", 1, true, 2024, 1}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        duplicazione().miDuplAnno = 0;
        duplicazione().mlDuplNumRif = 0;
        pilota->Dialoghi().Rispondi(c.risposta);
        EXPECT_EQ(duplicazione().ConfermaDupl(), c.confermata);
        EXPECT_EQ(pilota->Dialoghi().mostrati().last().testo, kConferma);
        EXPECT_EQ(duplicazione().miDuplAnno, c.anno);
        EXPECT_EQ(duplicazione().mlDuplNumRif, c.numero);
    }
}

// The timer's tick issues the second phase only after a first one; either way it does not tick again. Outside a
// duplication the command asks its confirmation first, which shows that it was issued; it is refused.
TEST_P(DuplicazioneNellaFinestraProva, IlTimerDuplicaSoloDopoLaPrimaFase) {
    for (int fase : {0, 1, 2}) {
        SCOPED_TRACE(fase);
        pilota->Dialoghi().Azzera();
        duplicazione().miDuplFase = fase;
        timer->start();
        pilota->Dialoghi().Rispondi(2);
        duplicazione().TimDupl_Timer();
        EXPECT_EQ(pilota->Dialoghi().testi(), fase == 1 ? QStringList{kConferma} : QStringList());
        EXPECT_FALSE(timer->isActive());
        EXPECT_EQ(Stato(*f), StatoScheda::Memorizzato);
    }
    pilota->Fotografa(QStringLiteral("frmPrvTest_timer_duplicazione_%1").arg(NomeMotore(GetParam())));
}

// A duplication the controller did not make (its answer set) numbers nothing, starts no timer and copies no rows.
TEST_P(DuplicazioneNellaFinestraProva, NienteSeIlControllerNonHaDuplicato) {
    for (int fase : {1, 2}) {
        SCOPED_TRACE(fase);
        duplicazione().DopoDuplicazione(QVariant(1), {QVariant(), fase});
        EXPECT_TRUE(pilota->Dialoghi().mostrati().isEmpty());
        EXPECT_EQ(duplicazione().miDuplFase, 0);
        EXPECT_FALSE(timer->isActive());
        EXPECT_EQ(f->txt(CampoTestata::Anno)->text(), QStringLiteral("2024"));
        EXPECT_EQ(f->txt(CampoTestata::NumRif)->text(), QStringLiteral("1"));
        EXPECT_EQ(f->FinestraDettaglio(), nullptr);
    }
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(DuplicazioneNellaFinestraProva);

} // namespace
