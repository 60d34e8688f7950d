#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "Dialoghi.h"
#include "TestataDiProva.h"

namespace CampoTestata = quote_header::CampoTestata;

using quote_header::frmPrvTest;

namespace {

const QString kLavori = QStringLiteral("SELECT COUNT(*) FROM DocDaElab WHERE Utente = 'anna' AND Anno = 2024");

// "Stampa" on the header window, with the menu answering the launch and the start poll.
class StampaPreventivo : public TestataDiProva {
protected:
    frmPrvTest* ApriSu(int numero) {
        frmPrvTest* f = Apri();
        if (!f)
            return nullptr;
        auto& g = shell::globali();
        g.gsNomePrg = QStringLiteral("Quotix");
        g.gsParamPrg = QStringLiteral(" /DPRE");
        g.gsIniTerminale = cartella.filePath(QStringLiteral("terminale.ini"));
        Mostra(*f, numero);
        return f;
    }
    void Attesa(const char* secondi) {
        QFile ini(cartella.filePath(QStringLiteral("terminale.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(QByteArray("[Base]\r\nTempoMaxCarStampa=") + secondi + "\r\n");
    }
    QVariant Condiviso(const char* nome) { return primo.menu.valoriCondivisi.value(QString::fromLatin1(nome)); }

    QTemporaryDir cartella;
};

// The job is queued for the quote shown, the print program's values handed over, and each answer of the wait
// for its start reported; the window keeps serving events while it waits.
TEST_P(StampaPreventivo, AccodaIlLavoroERiferisceOgniEsitoDellAttesa) {
    Attesa("0");
    struct Caso {
        const char* nome;
        int partito;           // the menu's answer to "Partito"
        const char* risultato; // the menu's "RisUltPrgLanc"
        const char* messaggio; // nullptr: started, nothing to say
    };
    const Caso casi[] = {
        {"partito", 3, "", nullptr},
        {"fallito", 2, "", "Il programma di stampa non è partito correttamente"},
        {"scaduto", 1, "", "Il programma di stampa è in debug o ha dei problemi a partire"},
        {"non lanciato", 3, "Errore 53", "Non è stato possibile lanciare in esecuzione il programma di stampa"},
    };
    frmPrvTest* f = ApriSu(5);
    ASSERT_NE(f, nullptr);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        dbProva->Esegui(QStringLiteral("DELETE FROM DocDaElab"));
        primo.menu.RispondiComando(QStringLiteral("Partito"), c.partito);
        primo.menu.valoriCondivisi.insert(QStringLiteral("RisUltPrgLanc"), QString::fromLatin1(c.risultato));
        const qsizetype messaggi = pilota->Dialoghi().testi().size();
        bool servito = false;
        QTimer::singleShot(20, [&servito] { servito = true; });
        QElapsedTimer orologio;
        orologio.start();
        pilota->Premi(QStringLiteral("Stampa"));
        const QStringList nuovi = pilota->Dialoghi().testi().mid(messaggi);
        if (c.messaggio)
            EXPECT_EQ(nuovi, QStringList{QString::fromUtf8(c.messaggio)});
        else
            EXPECT_TRUE(nuovi.isEmpty()) << nuovi.join('|').toStdString();
        if (c.partito == 1) {
            // "TempoMaxCarStampa" 0 counts as one second
            EXPECT_GE(orologio.elapsed(), 900);
            EXPECT_LT(orologio.elapsed(), 5000);
            EXPECT_TRUE(servito);
        }
        QSqlQuery q(dbProva->db());
        ASSERT_TRUE(q.exec("SELECT Utente, Programma, Anno, NumReg, Comando FROM DocDaElab"));
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), QStringLiteral("anna"));
        EXPECT_EQ(q.value(1).toString(), QStringLiteral("Quotix /DPRE"));
        EXPECT_EQ(q.value(2).toInt(), 2024);
        EXPECT_EQ(q.value(3).toInt(), 5);
        EXPECT_EQ(q.value(4).toString(), QStringLiteral("S"));
        EXPECT_FALSE(q.next());
        EXPECT_EQ(Condiviso("PrnDocProgramma").toString(), QStringLiteral("Quotix /DPRE"));
        EXPECT_EQ(Condiviso("PrnDocTipoStampa").toInt(), 1); // no document date
        EXPECT_EQ(f->txt(CampoTestata::NumRif)->text(), QStringLiteral("5"));
        EXPECT_EQ(f->Scheda()->StatoPagina(), StatoScheda::Memorizzato);
    }
    EXPECT_EQ(shell::globali().gsKeyPrgPrim, QStringLiteral("PrnDoc"));
    EXPECT_EQ(shell::globali().gsKeyPrgSec, QStringLiteral("SPre"));
    // the start poll asks about the program launched under PrnDoc
    const auto sondaggi = primo.menu.chiamateDi(QStringLiteral("InviaComandoMenu"));
    ASSERT_FALSE(sondaggi.isEmpty());
    EXPECT_EQ(sondaggi.last().argomenti.value(0).toString(), QStringLiteral("Partito"));
    EXPECT_EQ(sondaggi.last().argomenti.value(2).toString(), QStringLiteral("PrnDoc"));
}

// With a document date the print kind is 2; pending changes are saved before the job goes out.
TEST_P(StampaPreventivo, UnaDataDocumentoChiedeLaStampaDiTipoDueEIlSalvataggioPrecede) {
    dbProva->Esegui(
        QStringLiteral("UPDATE QuotixTest SET NumDoc = 12, DataDoc = '2024-05-10' WHERE Anno = 2024 AND NumRif = 6"));
    primo.menu.RispondiComando(QStringLiteral("Partito"), 3);
    frmPrvTest* f = ApriSu(6);
    ASSERT_NE(f, nullptr);
    pilota->Scrivi(QStringLiteral("txt_95"), QStringLiteral("Armadi archivio e scaffali"));
    pilota->Premi(QStringLiteral("Stampa"));
    EXPECT_EQ(Valore("SELECT Descrizione FROM QuotixTest WHERE Anno = 2024 AND NumRif = 6").toString(),
              QStringLiteral("Armadi archivio e scaffali"));
    EXPECT_EQ(Condiviso("PrnDocTipoStampa").toInt(), 2);
    EXPECT_EQ(Conta(kLavori), 1);
}

// Refusals: the print program already running, a new quote (saved, not printed), and the unfinished jobs of
// this user, program and year, which "&No" keeps and "&Si" replaces.
TEST_P(StampaPreventivo, IRifiutiNonAccodanoNulla) {
    primo.menu.RispondiComando(QStringLiteral("Partito"), 3);
    frmPrvTest* f = ApriSu(5);
    ASSERT_NE(f, nullptr);
    primo.menu.ImpostaValoreMenu(QStringLiteral("menuprginesec|PrnDoc~SPre"), true);
    pilota->Premi(QStringLiteral("Stampa"));
    EXPECT_EQ(pilota->Dialoghi().testi().last(),
              QStringLiteral("Programma di stampa già in esecuzione\r\nChiuderlo e poi rilanciare la stampa"));
    EXPECT_EQ(Conta(kLavori), 0);
    EXPECT_FALSE(Condiviso("PrnDocTipoStampa").isValid());
    primo.menu.ImpostaValoreMenu(QStringLiteral("menuprginesec|PrnDoc~SPre"), false);

    Inserisci(QStringLiteral("DocDaElab"),
              {{"Utente", "anna"}, {"Programma", "Quotix /DPRE"}, {"Anno", 2024}, {"NumReg", 3}, {"Comando", "S"}});
    pilota->Dialoghi().Rispondi(2);
    pilota->Premi(QStringLiteral("Stampa"));
    EXPECT_TRUE(pilota->Dialoghi().testi().last().startsWith(
        QStringLiteral("(DocDaElab) Risultano delle stampe non ancora concluse.")));
    EXPECT_EQ(Conta(kLavori), 1);
    EXPECT_EQ(Conta("SELECT NumReg FROM DocDaElab"), 3);
    pilota->Dialoghi().Rispondi(1);
    pilota->Premi(QStringLiteral("Stampa"));
    EXPECT_EQ(Conta(kLavori), 1);
    EXPECT_EQ(Conta("SELECT NumReg FROM DocDaElab"), 5);

    // a new quote is saved and not printed
    dbProva->Esegui(QStringLiteral("DELETE FROM DocDaElab"));
    pilota->Premi(QStringLiteral("Annulla"));
    f->txt(CampoTestata::Anno)->setText(QStringLiteral("2024"));
    f->txt(CampoTestata::NumRif)->setText(QStringLiteral("0"));
    pilota->Premi(QStringLiteral("Ricerca"));
    ASSERT_EQ(f->Scheda()->StatoPagina(), StatoScheda::Inserimento);
    pilota->Scrivi(QStringLiteral("txt_95"), QStringLiteral("Sale d'attesa"));
    pilota->Scrivi(QStringLiteral("txt_70"), QStringLiteral("Studio Bianchi")); // a quote needs a customer
    f->ButtonComando(QStringLiteral("Stampa"));
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixTest WHERE Anno = 2024 AND NumRif = 7"), 1);
    EXPECT_EQ(Conta(kLavori), 0);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(StampaPreventivo);

} // namespace
