#include <QCheckBox>
#include <QTabBar>
#include <QToolButton>

#include "Confronti.h"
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

// On a stored quote a list whose flag differs is marked, reported, and blocks "Salva" until the list is mended: the
// quote's own flag is locked, so the message asks for the list only. A flag stored blank reads as "N" and differs
// from a list with VAT-inclusive prices all the same. Nothing is stored while the save is refused.
TEST_P(MonetaTestata, FlagIvatoNonCongruenteBloccaIlSalvataggio) {
    const QString rifiuto =
        QStringLiteral("Listino con flag ivato non congruente con i Prezzi Ivati del preventivo: scegliere un altro "
                       "listino o svuotarlo prima di salvare");
    Inserisci("Listini", {{"Listino", "IVA"},
                          {"Descrizione", "Listino ivato"},
                          {"Moneta", "Euro"},
                          {"Ivato", "S"},
                          {"ScoSomSost", "S"}});
    const struct {
        const char* prezziIvati;  // SQL value stored
        const char* listinoMesso; // the list typed to mend it
    } casi[] = {{"'N'", "01"}, {"NULL", "01"}, {"''", ""}};
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    for (const auto& k : casi) {
        SCOPED_TRACE(k.prezziIvati);
        Esegui(QStringLiteral("UPDATE QuotixTest SET Listino = '01', PrezziIvati = %1 WHERE Anno = 2024 AND NumRif = 6")
                   .arg(QString::fromLatin1(k.prezziIvati)));
        Mostra(*f, 6);
        ASSERT_EQ(Stato(*f), StatoScheda::Memorizzato);
        EXPECT_EQ(f->che(CasellaTestata::PrezziIvati)->checkState(), Qt::Unchecked);
        EXPECT_FALSE(f->che(CasellaTestata::PrezziIvati)->isEnabled());
        Scrivi("txt_200", QStringLiteral("IVA"));
        EXPECT_TRUE(InErrore(f->txt(CampoTestata::Listino)));
        EXPECT_EQ(f->Pannello(QStringLiteral("Messaggio"))->text(), "Listino con flag ivato non congruente");
        EXPECT_EQ(f->che(CasellaTestata::PrezziIvati)->checkState(), Qt::Unchecked);
        pilota->Dialoghi().Azzera();
        pilota->Dialoghi().Rispondi(1);
        Salva();
        EXPECT_EQ(pilota->Dialoghi().testi(), QStringList{rifiuto});
        EXPECT_EQ(Stato(*f), StatoScheda::Memorizzato);
        EXPECT_EQ(Valore("SELECT Listino FROM QuotixTest WHERE Anno = 2024 AND NumRif = 6").toString(), "01");
        // the list mended as the message asks: the save goes through, the flag as the page shows it
        Scrivi("txt_200", QString::fromLatin1(k.listinoMesso));
        EXPECT_FALSE(InErrore(f->txt(CampoTestata::Listino)));
        pilota->Dialoghi().Azzera();
        Salva();
        EXPECT_TRUE(pilota->Dialoghi().testi().filter(QStringLiteral("flag ivato")).isEmpty());
        EXPECT_EQ(Valore("SELECT COALESCE(Listino, '') FROM QuotixTest WHERE Anno = 2024 AND NumRif = 6").toString(),
                  QString::fromLatin1(k.listinoMesso));
        EXPECT_FALSE(util::FlagSi(Valore("SELECT PrezziIvati FROM QuotixTest WHERE Anno = 2024 AND NumRif = 6")));
        EXPECT_EQ(f->che(CasellaTestata::PrezziIvati)->checkState(), Qt::Unchecked);
    }
}

// A demo quote, and one whose flags an earlier version left blank (Null or empty), shows every flag's box cleared,
// not grey; its customer changed, the list the change brings agrees with the blank "Prezzi Ivati", the customer's
// deferred-VAT flag comes as "S" or "N", and the quote is saved with the new customer and the flags as the page
// shows them.
TEST_P(MonetaTestata, UnFlagVuotoSiLeggeNoEIlPreventivoCambiaCliente) {
    const std::pair<int, const char*> flag[] = {
        {CasellaTestata::PrezziIvati, "PrezziIvati"}, {CasellaTestata::PrevAperto, "PrevAperto"},
        {CasellaTestata::IvaSosp, "IvaSosp"},         {CasellaTestata::ScoPagSuDett, "ScoPagSuDett"},
        {CasellaTestata::ConsTotale, "ConsTotale"},   {CasellaTestata::StampoNota, "StampoNota"}};
    const struct {
        int numero;
        const char* valore; // SQL value written into every flag; nullptr: as the demo company stores them
        const char* cliente;
    } casi[] = {{1, nullptr, "0002"}, {5, "NULL", "0002"}, {6, "''", "0003"}};
    // a customer whose own flag was left blank gives the quote "N"
    Esegui("UPDATE PianoConti SET IvaSosp = NULL WHERE Gruppo = '06' AND Mastro = '01' AND Conto = '0003'");
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    for (const auto& k : casi) {
        SCOPED_TRACE(k.numero);
        const QString chiave = QStringLiteral(" FROM QuotixTest WHERE Anno = 2024 AND NumRif = %1").arg(k.numero);
        if (k.valore) {
            QStringList assegnazioni;
            for (const auto& [casella, colonna] : flag)
                assegnazioni << QStringLiteral("%1 = %2").arg(QString::fromLatin1(colonna),
                                                              QString::fromLatin1(k.valore));
            Esegui(QStringLiteral("UPDATE QuotixTest SET %1 WHERE Anno = 2024 AND NumRif = %2")
                       .arg(assegnazioni.join(QStringLiteral(", ")))
                       .arg(k.numero));
        }
        Mostra(*f, k.numero);
        ASSERT_EQ(Stato(*f), StatoScheda::Memorizzato);
        for (const auto& [casella, colonna] : flag)
            EXPECT_EQ(f->che(casella)->checkState(), Qt::Unchecked) << colonna;
        if (k.numero == 1)
            pilota->Fotografa(QStringLiteral("frmPrvTest_flag_%1").arg(NomeMotore(GetParam())));

        Scrivi("txt_69", QStringLiteral("06-01-") + QString::fromLatin1(k.cliente));
        EXPECT_FALSE(f->txt(CampoTestata::Listino)->text().trimmed().isEmpty());
        EXPECT_FALSE(InErrore(f->txt(CampoTestata::Listino)));
        EXPECT_NE(f->Pannello(QStringLiteral("Messaggio"))->text(), "Listino con flag ivato non congruente");
        pilota->Dialoghi().Azzera();
        for (int i = 0; i < 4; ++i)
            pilota->Dialoghi().Rispondi(2); // the rows keep their discounts
        Salva();
        EXPECT_TRUE(pilota->Dialoghi().testi().filter(QStringLiteral("flag ivato")).isEmpty())
            << pilota->Dialoghi().testi().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(Stato(*f), StatoScheda::Memorizzato);
        EXPECT_EQ(Valore("SELECT ContoCli" + chiave).toString(), QString::fromLatin1(k.cliente));
        EXPECT_EQ(Valore("SELECT Listino" + chiave).toString(), f->txt(CampoTestata::Listino)->text().trimmed());
        EXPECT_EQ(Valore("SELECT IvaSosp" + chiave).toString(), "N");
        if (k.numero == 1) {
            f->resize(1440, 900);
            PilotaFinestra::Attendi();
            pilota->Fotografa(
                QStringLiteral("frmPrvTest_flag_cliente_cambiato_1440x900_%1").arg(NomeMotore(GetParam())));
        }
        // what is stored reads as the page shows it
        for (const auto& [casella, colonna] : flag)
            EXPECT_EQ(util::FlagSi(Valore(QStringLiteral("SELECT ") + QString::fromLatin1(colonna) + chiave)),
                      f->che(casella)->checkState() == Qt::Checked)
                << colonna;
    }
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(MonetaTestata);

} // namespace
