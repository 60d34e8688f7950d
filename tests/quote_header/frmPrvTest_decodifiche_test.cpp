#include <QComboBox>
#include <QTabBar>

#include "TestataDiProva.h"
#include "ValiditaCampi.h"

namespace CampoTestata = quote_header::CampoTestata;
namespace EtichettaTestata = quote_header::EtichettaTestata;
namespace SceltaTestata = quote_header::SceltaTestata;

using quote_header::frmPrvTest;

namespace {

class DecodificheTestata : public TestataDiProva {
protected:
    // A new quote for customer 06-01-0001, on the page of the box.
    frmPrvTest* NuovoPerCliente() {
        frmPrvTest* f = Apri();
        if (!f)
            return nullptr;
        Nuovo(*f);
        f->txt(CampoTestata::Intestatario)->setText(QStringLiteral("06-01-0001"));
        return f;
    }
    void Pagina(frmPrvTest& f, int pagina) {
        f.TasPagine()->setCurrentIndex(pagina);
        PilotaFinestra::Attendi();
    }
    void Scrivi(frmPrvTest& f, int indice, const QString& testo) {
        pilota->Scrivi(QStringLiteral("txt_%1").arg(indice), testo);
        PilotaFinestra::Attendi();
        (void)f;
    }
    static QString Descrizione(frmPrvTest& f, const char* controllo, int indice) {
        return QLatin1String(controllo) == QLatin1String("lab") ? f.lab(indice)->text() : f.txt(indice)->text();
    }
};

struct CasoCodice {
    int indice;
    int pagina;
    const char* codice;
    const char* controllo; // where the description goes
    int indiceDescrizione;
    const char* descrizione;
    const char* descrizioneInesistente; // what stays there for a code not found
};

const CasoCodice kCodici[] = {
    {220, 0, "RD", "lab", 220, "Rimessa diretta", "** INESISTENTE **"},
    {250, 0, "BI01", "lab", 250, "Banca Intesa - Filiale di Milano Centro", "** INESISTENTE **"},
    {270, 0, "10", "lab", 270, "Imponibile con aliquota ridotta 10%", "** INESISTENTE **"},
    {290, 0, "01", "lab", 290, "Magazzino centrale di Milano", "** INESISTENTE **"},
    {480, 1, "A01", "lab", 480, "Marco Galli", "** INESISTENTE **"},
    {500, 1, "A02", "lab", 500, "Laura Ferri", "** INESISTENTE **"},
    {560, 1, "EN", "lab", 560, "Inglese", "** INESISTENTE **"},
    {1400, 1, "CQ-2024-01", "lab", 1400, "Convenzione arredi uffici comunali", "** INESISTENTE **"},
    // the delivery name box ends with the address's own name column, empty for a code not found
    {800, 3, "D01", "txt", 810, "Rossi Arredamenti S.r.l. - Deposito", ""},
    {950, 3, "V01", "txt", 960, "Trasporti Lombardi S.r.l.", "** INESISTENTE **"},
    {1120, 3, "FF", "txt", 1130, "Franco fabbrica", "** INESISTENTE **"},
    {1150, 3, "DES", "txt", 1160, "A mezzo destinatario", "** INESISTENTE **"},
};

// Each code box decodes a valid code into its description, marks an unknown one "** INESISTENTE **" in the
// error colour, and shows nothing for a blank one.
TEST_P(DecodificheTestata, OgniCodiceValidoInesistenteEVuoto) {
    frmPrvTest* f = NuovoPerCliente();
    ASSERT_NE(f, nullptr);
    for (const CasoCodice& c : kCodici) {
        SCOPED_TRACE(c.indice);
        Pagina(*f, c.pagina);
        Scrivi(*f, c.indice, QString::fromUtf8(c.codice));
        EXPECT_EQ(Descrizione(*f, c.controllo, c.indiceDescrizione), QString::fromUtf8(c.descrizione));
        EXPECT_FALSE(InErrore(f->txt(c.indice)));

        Scrivi(*f, c.indice, QStringLiteral("ZZ9"));
        EXPECT_EQ(Descrizione(*f, c.controllo, c.indiceDescrizione), QString::fromUtf8(c.descrizioneInesistente));
        EXPECT_TRUE(InErrore(f->txt(c.indice)));

        Scrivi(*f, c.indice, QString());
        if (QLatin1String(c.controllo) == QLatin1String("lab")) {
            EXPECT_EQ(Descrizione(*f, c.controllo, c.indiceDescrizione), QString());
        }
        EXPECT_FALSE(InErrore(f->txt(c.indice)));
    }
    pilota->Fotografa(QStringLiteral("frmPrvTest_decodifiche_%1").arg(NomeMotore(GetParam())));
}

// The colour only shows a box's error: entered again, with the focus colour over it, an unknown code still
// counts as in error, and left unchanged it shows the error colour again.
TEST_P(DecodificheTestata, UnCodiceInesistenteRestaErratoSottoIlColoreDelFuoco) {
    frmPrvTest* f = NuovoPerCliente();
    ASSERT_NE(f, nullptr);
    Pagina(*f, 0);
    Scrivi(*f, 250, QStringLiteral("ZZ9"));
    ASSERT_TRUE(InErrore(f->txt(CampoTestata::Banca)));
    pilota->Fuoco(QStringLiteral("txt_250"));
    PilotaFinestra::Attendi();
    ASSERT_EQ(UtilGenerali::ColoreSfondo(f->txt(CampoTestata::Banca)), shell::globali().glColoreFocus);
    EXPECT_TRUE(ValiditaCampi::InErrore(f->txt(CampoTestata::Banca)));

    pilota->Fuoco(QStringLiteral("txt_270"));
    PilotaFinestra::Attendi();
    EXPECT_TRUE(ValiditaCampi::InErrore(f->txt(CampoTestata::Banca)));
    EXPECT_TRUE(InErrore(f->txt(CampoTestata::Banca)));
    EXPECT_EQ(f->lab(EtichettaTestata::DescBanca)->text(), QStringLiteral("** INESISTENTE **"));
}

// A code not found blocks "Salva" with a message until it is mended; nothing is written meanwhile.
TEST_P(DecodificheTestata, UnCodiceInesistenteBloccaIlSalvataggioFinoAllaCorrezione) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 2);
    ASSERT_EQ(Stato(*f), StatoScheda::Memorizzato);
    Pagina(*f, 0);
    Scrivi(*f, 250, QStringLiteral("XX"));
    ASSERT_TRUE(InErrore(f->txt(CampoTestata::Banca)));
    pilota->Dialoghi().Rispondi(1);
    pilota->Premi(QStringLiteral("Salva"));
    PilotaFinestra::AttendiTimer(f); // the command's deferred focus tick
    ASSERT_FALSE(pilota->Dialoghi().testi().isEmpty());
    EXPECT_EQ(pilota->Dialoghi().testi().last(),
              QStringLiteral("Codice XX inesistente nel campo Banca: correggerlo o cancellarlo prima di salvare"));
    EXPECT_EQ(f->Pannello(QStringLiteral("Messaggio"))->text(), pilota->Dialoghi().testi().last());
    EXPECT_TRUE(Valore("SELECT Banca FROM QuotixTest WHERE Anno = 2024 AND NumRif = 2").toString().isEmpty());
    EXPECT_TRUE(f->InVar());

    // also typed and saved at once, without leaving the box
    pilota->Scrivi(QStringLiteral("txt_250"), QStringLiteral("YY"), false);
    pilota->Dialoghi().Rispondi(1);
    pilota->Premi(QStringLiteral("Salva"));
    PilotaFinestra::AttendiTimer(f);
    EXPECT_TRUE(pilota->Dialoghi().testi().last().startsWith(QStringLiteral("Codice YY inesistente")));
    EXPECT_TRUE(Valore("SELECT Banca FROM QuotixTest WHERE Anno = 2024 AND NumRif = 2").toString().isEmpty());

    Scrivi(*f, 250, QStringLiteral("UC02"));
    pilota->Premi(QStringLiteral("Salva"));
    PilotaFinestra::Attendi();
    EXPECT_EQ(Valore("SELECT Banca FROM QuotixTest WHERE Anno = 2024 AND NumRif = 2").toString(), "UC02");
    EXPECT_FALSE(f->InVar());
}

// A changed payment proposes its own discount; decoding it again unchanged leaves the discount alone.
TEST_P(DecodificheTestata, IlPagamentoCambiatoProponeIlSuoSconto) {
    Inserisci("Pagamenti", {{"Pagamento", "RD2"},
                            {"Descrizione", "Rimessa diretta sconto 2%"},
                            {"PagTipo", "RD"},
                            {"Sconto", "2+1"},
                            {"NumScad", 1}});
    frmPrvTest* f = NuovoPerCliente();
    ASSERT_NE(f, nullptr);
    Pagina(*f, 0);
    Scrivi(*f, 220, QStringLiteral("RD2"));
    EXPECT_EQ(f->txt(CampoTestata::ScontoPag)->text(), "2+1");
    f->txt(CampoTestata::ScontoPag)->setText(QStringLiteral("5"));
    f->Decodifiche().Decodifica(CampoTestata::Pagamento, false);
    EXPECT_EQ(f->txt(CampoTestata::ScontoPag)->text(), "5");
    Scrivi(*f, 220, QStringLiteral("RD"));
    EXPECT_EQ(f->txt(CampoTestata::ScontoPag)->text(), "");
}

struct CasoAgente {
    const char* tipo;
    const char* codice;
    const char* atteso; // commission box afterwards
};

// The agent's commission by its kind: the customer's ("C"), the agent's own ("G"), none otherwise or without
// an agent.
TEST_P(DecodificheTestata, LaProvvigioneDellAgenteSegueIlTipo) {
    frmPrvTest* f = NuovoPerCliente();
    ASSERT_NE(f, nullptr);
    f->Cliente().msProvv1Cli = QStringLiteral("7,5");
    const CasoAgente casi[] = {
        {"C", "A01", "7,5"}, {"G", "A02", "3,5"}, {"A", "A01", ""}, {"N", "A01", ""}, {"G", "", ""},
    };
    for (const CasoAgente& c : casi) {
        SCOPED_TRACE(std::string(c.tipo) + c.codice);
        f->txt(CampoTestata::PercProvv1)->setText(QStringLiteral("99"));
        f->txt(CampoTestata::TipoProvv)->setText(QString::fromUtf8(c.tipo));
        f->txt(CampoTestata::Agente1)->setText(QString::fromUtf8(c.codice));
        f->Decodifiche().Decodifica(480, true);
        EXPECT_EQ(f->txt(CampoTestata::PercProvv1)->text(), QString::fromUtf8(c.atteso));
    }
    // the agent's own commission is shown whatever the kind; a call without a change keeps the box
    f->txt(CampoTestata::Agente1)->setText(QStringLiteral("A02"));
    f->txt(CampoTestata::PercProvv1)->setText(QStringLiteral("9"));
    f->Decodifiche().Decodifica(480, false);
    EXPECT_EQ(f->lab(EtichettaTestata::ProvvAgente1)->text(), "3,5");
    EXPECT_EQ(f->txt(CampoTestata::PercProvv1)->text(), "9");
    // choosing the kind in its combo proposes the commission again
    Pagina(*f, 1);
    f->cob(SceltaTestata::TipoProvv)->setCurrentIndex(3); // "G Agente"
    f->Cob_Click(470);
    EXPECT_EQ(f->txt(CampoTestata::TipoProvv)->text(), "G");
    EXPECT_EQ(f->txt(CampoTestata::PercProvv1)->text(), "3,5");
    pilota->Fotografa(QStringLiteral("frmPrvTest_provvigione_agente_%1").arg(NomeMotore(GetParam())));
}

// A coded delivery address fills and locks the visible boxes and drops the free text; a blank code opens them
// with the free text and takes the focus to the name.
TEST_P(DecodificheTestata, IndirizzoDiSpedizioneCodificatoOLibero) {
    frmPrvTest* f = NuovoPerCliente();
    ASSERT_NE(f, nullptr);
    Pagina(*f, 3);
    f->txt(CampoTestata::RagSocSped)->setText(QStringLiteral("Ditta libera"));
    f->txt(CampoTestata::LocalitaSped)->setText(QStringLiteral("Bergamo"));
    f->txt(CampoTestata::IndSped)->setText(QStringLiteral("D01"));
    f->Decodifiche().Decodifica(CampoTestata::IndSped, true, true);
    EXPECT_EQ(f->txt(CampoTestata::RagSoc2SpedVista)->text(), "c/o Logistica Nord");
    EXPECT_EQ(f->txt(CampoTestata::LocalitaSpedVista)->text(), "Sesto San Giovanni");
    EXPECT_EQ(f->txt(CampoTestata::StatoSpedVista)->text(), "IT");
    EXPECT_TRUE(f->txt(CampoTestata::RagSocSped)->text().isEmpty());
    EXPECT_TRUE(f->txt(CampoTestata::LocalitaSped)->text().isEmpty());
    EXPECT_FALSE(f->txt(CampoTestata::RagSocSpedVista)->isEnabled());

    // decoding again without a change keeps the stored free text (showing a quote changes nothing)
    f->txt(CampoTestata::RagSocSped)->setText(QStringLiteral("Ditta libera"));
    f->Decodifiche().Decodifica(CampoTestata::IndSped, false, false);
    EXPECT_EQ(f->txt(CampoTestata::RagSocSped)->text(), "Ditta libera");

    f->txt(CampoTestata::IndSped)->clear();
    f->Decodifiche().Decodifica(CampoTestata::IndSped, true, true);
    PilotaFinestra::Attendi();
    EXPECT_TRUE(f->txt(CampoTestata::RagSocSpedVista)->isEnabled());
    EXPECT_EQ(f->txt(CampoTestata::RagSocSpedVista)->text(), "Ditta libera");
    EXPECT_TRUE(f->txt(CampoTestata::LocalitaSpedVista)->text().isEmpty());
    EXPECT_EQ(f->focusWidget(), f->txt(CampoTestata::RagSocSpedVista));

    // without the customer's kind the address is looked up by the customer code alone
    f->txt(CampoTestata::Tipo)->clear();
    f->txt(CampoTestata::IndSped)->setText(QStringLiteral("D01"));
    f->Decodifiche().Decodifica(CampoTestata::IndSped, true, false);
    EXPECT_EQ(f->txt(CampoTestata::RagSocSpedVista)->text(), "Rossi Arredamenti S.r.l. - Deposito");
    // another customer has no such address
    f->txt(CampoTestata::Intestatario)->setText(QStringLiteral("06-01-0002"));
    f->Decodifiche().Decodifica(CampoTestata::IndSped, true, false);
    EXPECT_TRUE(InErrore(f->txt(CampoTestata::IndSped)));
}

// The carrier's address comes with its code; transport and port keep their free description when blank.
TEST_P(DecodificheTestata, VettoreTrasportoEResa) {
    frmPrvTest* f = NuovoPerCliente();
    ASSERT_NE(f, nullptr);
    Pagina(*f, 3);
    f->txt(CampoTestata::Vettore)->setText(QStringLiteral("V01"));
    f->txt(CampoTestata::RagSocVett)->setText(QStringLiteral("Corriere"));
    f->Decodifiche().Decodifica(CampoTestata::Vettore, true, false);
    EXPECT_EQ(f->txt(CampoTestata::RagSocVettVista)->text(), "Trasporti Lombardi S.r.l.");
    EXPECT_EQ(f->txt(CampoTestata::IndirizzoVettVista)->text(), "Via dell'Industria 4");
    EXPECT_EQ(f->txt(CampoTestata::PrVettVista)->text(), "MI");
    EXPECT_TRUE(f->txt(CampoTestata::RagSocVett)->text().isEmpty());
    EXPECT_FALSE(f->txt(CampoTestata::RagSocVettVista)->isEnabled());

    for (auto [codice, descrizione, memorizzata] : {std::tuple{1150, 1160, 1170}, std::tuple{1120, 1130, 1140}}) {
        f->txt(codice)->clear();
        f->txt(memorizzata)->setText(QStringLiteral("A cura del cliente"));
        if (codice == 1150)
            f->Decodifiche().Decodifica(CampoTestata::Trasporto, true, false);
        else
            f->Decodifiche().Decodifica(CampoTestata::Resa, true, false);
        EXPECT_TRUE(f->txt(descrizione)->isEnabled()) << codice;
        EXPECT_EQ(f->txt(descrizione)->text(), "A cura del cliente") << codice;
    }
}

// A contract with a CIG and no CUP replaces the CIG and keeps the CUP typed before.
TEST_P(DecodificheTestata, IlContrattoPortaCigECupSoloSePresenti) {
    Inserisci("Contratti", {{"Contratto", "SOLOCIG"}, {"Descrizione", "Solo CIG"}, {"CIG", "Z99"}});
    frmPrvTest* f = NuovoPerCliente();
    ASSERT_NE(f, nullptr);
    f->txt(CampoTestata::CIG)->setText(QStringLiteral("vecchio"));
    f->txt(CampoTestata::CUP)->setText(QStringLiteral("CUP tenuto"));
    f->txt(CampoTestata::Contratto)->setText(QStringLiteral("SOLOCIG"));
    f->Decodifiche().Decodifica(CampoTestata::Contratto, true);
    EXPECT_EQ(f->txt(CampoTestata::CIG)->text(), "Z99");
    EXPECT_EQ(f->txt(CampoTestata::CUP)->text(), "CUP tenuto");
    f->txt(CampoTestata::Contratto)->setText(QStringLiteral("CQ-2024-01"));
    f->Decodifiche().Decodifica(CampoTestata::Contratto, false);
    EXPECT_EQ(f->txt(CampoTestata::CIG)->text(), "Z99");
    f->Decodifiche().Decodifica(CampoTestata::Contratto, true);
    EXPECT_EQ(f->txt(CampoTestata::CUP)->text(), "B41H22000150004");
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(DecodificheTestata);

} // namespace
