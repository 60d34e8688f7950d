// The deletion of a stored quote around the page controller's delete of its header row, without a window: quote
// 2024/6 of the demo company (two rows, four level rows, two expense rows) deleted whole or not at all, its lock
// released either way.
#include "CancellazionePreventivo.h"

#include <QSqlQuery>

#include "BloccoDocumenti.h"
#include "MessaggiDiProva.h"
#include "DittaDemoServizi.h"

namespace {

using quote_header::CancellazionePreventivo;
using quote_header::ChiavePreventivo;

const ChiavePreventivo kPreventivo{2024, 6};

// The window as the deletion reaches it: scripted answers, and a record of what it was asked and shown.
class FinestraFinta : public quote_header::FinestraCancellazione {
public:
    bool RecuperaBlocco() override {
        eventi << QStringLiteral("recupero");
        return recupera;
    }
    bool ConfermaCancellazione(const QString& domanda) override {
        eventi << QStringLiteral("domanda: ") + domanda;
        return conferma;
    }
    void Mostra(const util::MessaggiServizio& messaggi) override {
        for (const auto& m : messaggi)
            eventi << QStringLiteral("messaggio: ") + m.testo;
    }
    void Clessidra(bool accesa) override { eventi << (accesa ? QStringLiteral("clessidra") : QStringLiteral("fine")); }
    bool TransazioneDelController() const override { return delController; }
    void TransazioneDelController(bool propria) override { delController = propria; }

    bool recupera = true;
    bool conferma = true;
    bool delController = true;
    QStringList eventi;
};

class CancellazioneDelPreventivo : public ProvaDittaDemoServizi {
protected:
    void SetUp() override {
        ProvaDittaDemoServizi::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        ImpostaParametriPreventivi();
    }
    void TearDown() override {
        shell::SbloccaDocumento(nullptr, true);
        ProvaDittaDemoServizi::TearDown();
    }
    int Conta(const QString& sql) const {
        QSqlQuery q(dbProva->db());
        return q.exec(sql) && q.next() ? q.value(0).toInt() : -1;
    }
    // The quote's header, rows, level rows and expense rows still stored.
    int Righe() const {
        return Conta("SELECT (SELECT COUNT(*) FROM QuotixTest WHERE Anno = 2024 AND NumRif = 6) + (SELECT COUNT(*) "
                     "FROM QuotixDett WHERE Anno = 2024 AND NumRif = 6) + (SELECT COUNT(*) FROM QuotixLiv WHERE "
                     "Anno = 2024 AND NumRif = 6) + (SELECT COUNT(*) FROM QuotixSpese WHERE Anno = 2024 AND "
                     "NumRif = 6)");
    }
    int Blocchi() const { return Conta("SELECT COUNT(*) FROM LockGest"); }
    // The page controller's delete of the header row, in the transaction the deletion left open.
    void CancellaTestata() {
        const auto& g = shell::globali();
        QSqlQuery q(g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria));
        ASSERT_TRUE(q.exec("DELETE FROM QuotixTest WHERE Anno = 2024 AND NumRif = 6"));
    }

    FinestraFinta finestra;
    MessaggiDiProva dialoghi;
};

const char kDomanda[] = "domanda: Confermi cancellazione di questo preventivo\r\nE di tutti i relativi dettagli";

// A quote with a state, a lock the user keeps, the question answered no: nothing asked further, nothing deleted,
// no transaction begun and no hourglass.
TEST_P(CancellazioneDelPreventivo, UnRifiutoNonToccaNulla) {
    ASSERT_EQ(Righe(), 9);
    const struct {
        const char* stato;
        bool recupera, conferma;
        QStringList eventi;
    } casi[] = {
        {"E", true, true, {"messaggio: Impossibile Cancellare Preventivo con stato Evaso"}},
        {" ", false, true, {"recupero"}},
        {"", true, false, {"recupero", kDomanda}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.stato);
        finestra = FinestraFinta();
        finestra.recupera = c.recupera;
        finestra.conferma = c.conferma;
        EXPECT_FALSE(CancellazionePreventivo(finestra).Prima(kPreventivo, QString::fromLatin1(c.stato),
                                                             QStringLiteral("Evaso")));
        EXPECT_EQ(finestra.eventi, c.eventi);
        EXPECT_TRUE(finestra.delController);
        EXPECT_EQ(Righe(), 9);
        EXPECT_EQ(Blocchi(), 0);
    }
}

// Confirmed: the dependent rows go under the quote's lock in the window's transaction; the header row's delete
// commits them all, its failure brings them all back. The lock goes either way.
TEST_P(CancellazioneDelPreventivo, LaTestataDecideLInteraCancellazione) {
    for (const bool testataCancellata : {false, true}) {
        SCOPED_TRACE(testataCancellata);
        finestra = FinestraFinta();
        CancellazionePreventivo cancellazione(finestra);
        ASSERT_TRUE(cancellazione.Prima(kPreventivo, QString(), QString()));
        EXPECT_FALSE(finestra.delController);
        EXPECT_EQ(finestra.eventi, (QStringList{"recupero", kDomanda, "clessidra"}));
        if (testataCancellata)
            CancellaTestata();
        cancellazione.Dopo(testataCancellata);
        EXPECT_TRUE(finestra.delController);
        EXPECT_EQ(finestra.eventi.last(), QStringLiteral("fine"));
        EXPECT_EQ(Righe(), testataCancellata ? 0 : 9);
        EXPECT_EQ(Blocchi(), 0);
    }
}

// The database refuses a row, or another user holds the quote: refused and told, every row stays, the other
// user keeps the lock, and the program's connection goes on working.
TEST_P(CancellazioneDelPreventivo, UnaCancellazioneFallitaLasciaTutto) {
    dbProva->Esegui("INSERT INTO LockGest (Tipo, Anno, NumReg, Utente, Stato, Gestione) VALUES ('P', 2024, 6, "
                    "'bianchi', '7', 'P')");
    dialoghi.Rispondi(1);
    EXPECT_FALSE(CancellazionePreventivo(finestra).Prima(kPreventivo, QString(), QString()));
    EXPECT_TRUE(dialoghi.testi().value(0).contains(QStringLiteral("bianchi"), Qt::CaseInsensitive))
        << dialoghi.testi().join('|').toStdString();
    EXPECT_EQ(Righe(), 9);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM LockGest WHERE Utente = 'bianchi'"), 1);
    EXPECT_TRUE(finestra.delController);
    EXPECT_EQ(finestra.eventi.last(), QStringLiteral("fine"));
    dbProva->Esegui("DELETE FROM LockGest");

    IniettaGuasto(*dbProva, QStringLiteral("QuotixLiv"), QStringLiteral("DELETE"));
    finestra = FinestraFinta();
    EXPECT_FALSE(CancellazionePreventivo(finestra).Prima(kPreventivo, QString(), QString()));
    ASSERT_GE(finestra.eventi.size(), 5) << finestra.eventi.join('|').toStdString();
    EXPECT_TRUE(finestra.eventi.at(3).startsWith(QStringLiteral("messaggio: "))) << finestra.eventi.at(3).toStdString();
    EXPECT_EQ(finestra.eventi.last(), QStringLiteral("fine"));
    EXPECT_TRUE(finestra.delController);
    EXPECT_EQ(Righe(), 9);
    EXPECT_EQ(Blocchi(), 0);
    const auto& g = shell::globali();
    QSqlQuery q(g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria));
    EXPECT_TRUE(q.exec("SELECT COUNT(*) FROM QuotixDett WHERE Anno = 2024 AND NumRif = 6") && q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(CancellazioneDelPreventivo);

} // namespace
