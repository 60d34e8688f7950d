#include <QCheckBox>
#include <QTabBar>
#include <QToolButton>

#include "TestataDiProva.h"

namespace CampoTestata = quote_header::CampoTestata;
namespace CasellaTestata = quote_header::CasellaTestata;
namespace EtichettaTestata = quote_header::EtichettaTestata;

using quote_header::frmPrvTest;

namespace {

class MonetaTestata : public TestataDiProva {
protected:
    // A new quote for a hand-typed customer, without a price list, on page "(2) Altri Dati".
    frmPrvTest* NuovoSenzaListino() {
        frmPrvTest* f = Apri();
        if (!f)
            return nullptr;
        Nuovo(*f);
        pilota->Scrivi(QStringLiteral("txt_70"), QStringLiteral("Bar Centrale"));
        pilota->Scrivi(QStringLiteral("txt_200"), QString());
        PilotaFinestra::Attendi();
        f->TasPagine()->setCurrentIndex(1);
        PilotaFinestra::Attendi();
        return f;
    }
    void Scrivi(const char* box, const QString& testo) {
        pilota->Scrivi(QString::fromLatin1(box), testo);
        PilotaFinestra::Attendi();
    }
    void Salva() {
        pilota->Premi(QStringLiteral("Salva"));
        PilotaFinestra::AttendiTimer(pilota->finestra());
    }
    QToolButton* Pulsante(frmPrvTest& f, int indice) {
        return f.findChild<QToolButton*>(QStringLiteral("ComHlp_%1").arg(indice));
    }
};

// The rate of a currency at the quote's date, the date of that rate beside it; a currency of the Community
// takes no typed rate.
TEST_P(MonetaTestata, CambioAllaDataDelPreventivo) {
    frmPrvTest* f = NuovoSenzaListino();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->txt(CampoTestata::Cambio)->isEnabled()); // Euro
    Scrivi("txt_400", QStringLiteral("USD"));
    EXPECT_FALSE(InErrore(f->txt(CampoTestata::Moneta)));
    EXPECT_EQ(f->lab(EtichettaTestata::DescMoneta)->text(), "Dollaro statunitense");
    EXPECT_EQ(f->txt(CampoTestata::Cambio)->text(), "1,105");
    EXPECT_EQ(f->lab(EtichettaTestata::DataCambio)->text(), "02/01/2024");
    EXPECT_TRUE(f->txt(CampoTestata::Cambio)->isEnabled());
    EXPECT_TRUE(Pulsante(*f, 410)->isEnabled());
    EXPECT_EQ(f->Moneta().Decodificata().numDec, 2);
    EXPECT_EQ(f->Moneta().Decodificata().numDecGes, 4);
    EXPECT_EQ(f->Moneta().Decodificata().operatore, "*");
    EXPECT_EQ(f->Moneta().Decodificata().numDecTesto, "#,##0.^^");
    EXPECT_EQ(f->Moneta().Decodificata().numDecGesPers, "#,##0.0000");

    struct Caso {
        const char* data;
        bool dataOggi;
        const char* cambio;
        const char* giorno;
    } const casi[] = {
        {"15/07/2024", false, "1,0712", "01/07/2024"},
        {"15/07/2024", true, "1,105", "02/01/2024"}, // the working date, 20 May
        {"", false, "1,105", "02/01/2024"},
        {"15/07/2023", false, "", ""}, // no rate yet
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.data);
        f->txt(CampoTestata::DataRif)->setText(QString::fromLatin1(c.data));
        f->MostraCambioMoneta(c.dataOggi);
        EXPECT_EQ(f->txt(CampoTestata::Cambio)->text(), QString::fromLatin1(c.cambio));
        EXPECT_EQ(f->lab(EtichettaTestata::DataCambio)->text(), QString::fromLatin1(c.giorno));
    }
    pilota->Fotografa(QStringLiteral("frmPrvTest_moneta_%1").arg(NomeMotore(GetParam())));
    Scrivi("txt_400", QStringLiteral("Euro"));
    EXPECT_FALSE(f->txt(CampoTestata::Cambio)->isEnabled());
    EXPECT_FALSE(Pulsante(*f, 410)->isEnabled());
}

// A currency whose rate is typed is never saved without a rate, or with a rate of 0: it would be stored as if
// it were the Euro.
TEST_P(MonetaTestata, SenzaCambioNonSiSalva) {
    Inserisci("Monete", {{"Moneta", "GBP"},
                         {"Descrizione", "Sterlina"},
                         {"NumDec", 2},
                         {"NumDecGest", 4},
                         {"Operatore", "*"},
                         {"Cee", "N"}});
    frmPrvTest* f = NuovoSenzaListino();
    ASSERT_NE(f, nullptr);
    Scrivi("txt_400", QStringLiteral("GBP"));
    EXPECT_TRUE(f->txt(CampoTestata::Cambio)->text().isEmpty()); // no rate known
    for (const char* cambio : {"", "0", "0,000000"}) {
        SCOPED_TRACE(cambio);
        f->txt(CampoTestata::Cambio)->setText(QString::fromLatin1(cambio));
        pilota->Dialoghi().Rispondi(1);
        Salva();
        ASSERT_FALSE(pilota->Dialoghi().testi().isEmpty());
        EXPECT_EQ(pilota->Dialoghi().testi().last(),
                  QStringLiteral("Cambio mancante o a zero per la moneta GBP: inserirlo prima di salvare"));
        EXPECT_EQ(f->Pannello(QStringLiteral("Messaggio"))->text(), pilota->Dialoghi().testi().last());
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixTest WHERE Anno = 2024 AND NumRif = 7"), 0);
    }
    Scrivi("txt_410", QStringLiteral("0,85"));
    Salva();
    EXPECT_EQ(Valore("SELECT Moneta FROM QuotixTest WHERE Anno = 2024 AND NumRif = 7").toString(), "GBP");
    EXPECT_DOUBLE_EQ(Valore("SELECT Cambio FROM QuotixTest WHERE Anno = 2024 AND NumRif = 7").toDouble(), 0.85);
}

// The Euro (the company's currency) and the Lira need no rate.
TEST_P(MonetaTestata, LeMoneteSenzaCambioDigitatoSiSalvano) {
    for (const char* moneta : {"Euro", "L."}) {
        SCOPED_TRACE(moneta);
        frmPrvTest* f = NuovoSenzaListino();
        ASSERT_NE(f, nullptr);
        Scrivi("txt_400", QString::fromLatin1(moneta));
        EXPECT_TRUE(f->txt(CampoTestata::Cambio)->text().isEmpty());
        Salva();
        EXPECT_TRUE(pilota->Dialoghi().testi().isEmpty()) << pilota->Dialoghi().testi().join('|').toStdString();
        EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM QuotixTest WHERE Anno = 2024 AND Moneta = '%1'")
                            .arg(QString::fromLatin1(moneta))),
                  QString::fromLatin1(moneta) == "Euro" ? 7 : 1);
    }
}

// In insert state the list imposes its VAT-inclusive flag (upper case) and its currency; removing it keeps the
// currency.
TEST_P(MonetaTestata, IlListinoImponeFlagIvatoEMonetaInInserimento) {
    Inserisci("Listini", {{"Listino", "USA"},
                          {"Descrizione", "Listino dollari"},
                          {"Moneta", "USD"},
                          {"Ivato", "s"},
                          {"ScoSomSost", "N"},
                          {"Sconto", "5"}});
    frmPrvTest* f = NuovoSenzaListino();
    ASSERT_NE(f, nullptr);
    f->TasPagine()->setCurrentIndex(0);
    Scrivi("txt_200", QStringLiteral("USA"));
    EXPECT_EQ(f->txt(CampoTestata::PrezziIvati)->text(), "S");
    EXPECT_EQ(f->che(CasellaTestata::PrezziIvati)->checkState(), Qt::Checked);
    EXPECT_EQ(f->txt(CampoTestata::Moneta)->text(), "USD");
    EXPECT_EQ(f->txt(CampoTestata::Cambio)->text(), "1,105");
    EXPECT_EQ(f->msListSconto, "5");
    EXPECT_EQ(f->msListModSconto, "N");
    Scrivi("txt_200", QString());
    EXPECT_EQ(f->txt(CampoTestata::PrezziIvati)->text(), "N");
    EXPECT_EQ(f->txt(CampoTestata::Moneta)->text(), "USD");
    EXPECT_EQ(f->msListModSconto, "S");
    EXPECT_TRUE(f->msMonetaListino.isEmpty());
    // a currency other than the list's is marked; a Lira list takes a Euro quote
    Scrivi("txt_200", QStringLiteral("01"));
    EXPECT_EQ(f->txt(CampoTestata::Moneta)->text(), "Euro");
    Esegui("UPDATE Listini SET Moneta = 'L.' WHERE Listino = '02'");
    Scrivi("txt_200", QStringLiteral("02"));
    EXPECT_EQ(f->txt(CampoTestata::Moneta)->text(), "L.");
    f->txt(CampoTestata::Moneta)->setText(QStringLiteral("Euro"));
    f->MostraMoneta(true, true, false);
    EXPECT_FALSE(InErrore(f->txt(CampoTestata::Moneta)));
    f->txt(CampoTestata::Moneta)->setText(QStringLiteral("USD"));
    f->MostraMoneta(true, true, false);
    EXPECT_TRUE(InErrore(f->txt(CampoTestata::Moneta)));
}

// On a stored quote a list whose flag differs is marked, reported, and blocks "Salva" until the flag or the list
// is mended.
TEST_P(MonetaTestata, FlagIvatoNonCongruenteBloccaIlSalvataggio) {
    Inserisci("Listini", {{"Listino", "IVA"},
                          {"Descrizione", "Listino ivato"},
                          {"Moneta", "Euro"},
                          {"Ivato", "S"},
                          {"ScoSomSost", "S"}});
    Esegui("UPDATE QuotixTest SET Listino = '01', PrezziIvati = 'N' WHERE Anno = 2024 AND NumRif = 6");
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 6);
    ASSERT_EQ(Stato(*f), StatoScheda::Memorizzato);
    Scrivi("txt_200", QStringLiteral("IVA"));
    EXPECT_TRUE(InErrore(f->txt(CampoTestata::Listino)));
    EXPECT_EQ(f->Pannello(QStringLiteral("Messaggio"))->text(), "Listino con flag ivato non congruente");
    EXPECT_EQ(f->txt(CampoTestata::PrezziIvati)->text(), "N");
    pilota->Dialoghi().Rispondi(1);
    Salva();
    ASSERT_FALSE(pilota->Dialoghi().testi().isEmpty());
    EXPECT_TRUE(pilota->Dialoghi().testi().last().startsWith(QStringLiteral("Listino con flag ivato non congruente")));
    EXPECT_EQ(Valore("SELECT Listino FROM QuotixTest WHERE Anno = 2024 AND NumRif = 6").toString(), "01");
    // the flag mended: the save goes through
    f->txt(CampoTestata::PrezziIvati)->setText(QStringLiteral("S"));
    f->Scheda()->SegnalaModifica(f->txt(CampoTestata::PrezziIvati));
    Salva();
    EXPECT_EQ(Valore("SELECT Listino FROM QuotixTest WHERE Anno = 2024 AND NumRif = 6").toString(), "IVA");
    EXPECT_EQ(Valore("SELECT PrezziIvati FROM QuotixTest WHERE Anno = 2024 AND NumRif = 6").toString(), "S");
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(MonetaTestata);

} // namespace
