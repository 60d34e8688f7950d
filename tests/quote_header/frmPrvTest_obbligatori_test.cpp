// What a quote cannot be stored without, driven as the user types it on the header window of the demo company: its
// date and its document type, and a date not before the company's smallest one. The refused save names the box,
// puts the user on it and stores nothing.
#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <vector>

#include "Dialoghi.h"
#include "TestataDiProva.h"

using quote_header::frmPrvTest;

namespace {

class ObbligatoriTestata : public TestataDiProva {
protected:
    // The header as stored: the values the refused saves must leave as they are.
    QString Memorizzata() {
        QSqlQuery q(dbProva->db());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT Anno, NumRif, DataRif, FattDocumento, Descrizione FROM QuotixTest "
                                          "ORDER BY Anno, NumRif")));
        QStringList righe;
        while (q.next())
            righe << QStringLiteral("%1/%2 %3 %4 %5")
                         .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                              q.value(3).toString(), q.value(4).toString());
        return righe.join(QLatin1Char('|'));
    }
};

TEST_P(ObbligatoriTestata, UnaTestataSenzaDataOTipoDocumentoOConDataTroppoPiccolaNonSiSalva) {
    const QString vuoto = QStringLiteral("Il campo \"%1\" è obbligatorio: compilarlo prima di salvare");
    const QString minima =
        QStringLiteral("La data nel campo \"Data Rif.\" è anteriore al 01/01/1900, la più piccola accettata");
    struct Caso {
        const char* nome;
        int numero; // 0: a new quote
        std::vector<std::pair<int, const char*>> digitati;
        bool conF10; // the command: F10 (its save of the pending changes) instead of "Salva"
        QString messaggio;
        int casella; // the box named, which gets the focus
    };
    const std::vector<Caso> casi = {
        {"data cancellata", 5, {{CampoTestata::DataRif, ""}}, false, vuoto.arg("Data Rif."), CampoTestata::DataRif},
        {"tipo documento cancellato",
         5,
         {{CampoTestata::FattDocumento, ""}},
         false,
         vuoto.arg("Tipo Doc."),
         CampoTestata::FattDocumento},
        {"nuovo senza tipo documento",
         0,
         {{CampoTestata::RagSocCliVista, "Bar Centrale"}, {CampoTestata::FattDocumento, ""}},
         false,
         vuoto.arg("Tipo Doc."),
         CampoTestata::FattDocumento},
        {"data prima della minima", 5, {{CampoTestata::DataRif, "31/12/1899"}}, false, minima, CampoTestata::DataRif},
        {"data cancellata e F10",
         5,
         {{CampoTestata::DataRif, ""}},
         true,
         vuoto.arg("Data Rif."),
         CampoTestata::DataRif},
    };
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    const QString prima = Memorizzata();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        if (c.numero == 0)
            Nuovo(*f);
        else
            Mostra(*f, c.numero);
        for (const auto& [casella, testo] : c.digitati)
            pilota->Scrivi(QStringLiteral("txt_%1").arg(casella), QString::fromUtf8(testo));
        // a date below the smallest one is red as soon as it is left: the save keeps to what the red says
        if (c.casella == CampoTestata::DataRif && !c.messaggio.contains(QLatin1String("obbligatorio"))) {
            EXPECT_TRUE(InErrore(f->txt(CampoTestata::DataRif)));
        }
        pilota->Dialoghi().Azzera();
        pilota->Dialoghi().Rispondi(Msg::Ok);
        if (c.conF10) {
            pilota->Tasto(Qt::Key_F10);
            PilotaFinestra::AttendiTimer(f, 10);
            EXPECT_EQ(f->FinestraDettaglio(), nullptr);
        } else {
            pilota->Premi(QStringLiteral("Salva"));
            PilotaFinestra::AttendiTimer(f, 10);
        }
        EXPECT_EQ(pilota->Dialoghi().testi(), QStringList{c.messaggio});
        EXPECT_EQ(f->Pannello(QStringLiteral("Messaggio"))->text(), c.messaggio);
        EXPECT_EQ(QApplication::focusWidget(), f->txt(c.casella));
        EXPECT_EQ(Stato(*f), c.numero == 0 ? StatoScheda::Inserimento : StatoScheda::Memorizzato);
        EXPECT_EQ(Memorizzata(), prima);
        if (c.casella == CampoTestata::FattDocumento && c.numero == 0)
            FotografaAlleMisure(*f, QStringLiteral("frmPrvTest_tipo_documento_obbligatorio"), NomeMotore(GetParam()),
                                {QSize(1280, 800), QSize(1600, 1000)});
        pilota->Dialoghi().Rispondi(Msg::Si); // "Annulla" asks before dropping the changes
        pilota->Premi(QStringLiteral("Annulla"));
    }
}

// The date typed again and the document type typed over, the quote is stored; a new quote with the company's
// document type too: the checks refuse only what is missing.
TEST_P(ObbligatoriTestata, DataETipoDocumentoRiscrittiSiSalva) {
    frmPrvTest* f = Apri();
    ASSERT_NE(f, nullptr);
    Mostra(*f, 6);
    pilota->Scrivi(QStringLiteral("txt_%1").arg(CampoTestata::DataRif), QString());
    pilota->Scrivi(QStringLiteral("txt_%1").arg(CampoTestata::DataRif), QStringLiteral("10/05/2024"));
    pilota->Scrivi(QStringLiteral("txt_%1").arg(CampoTestata::FattDocumento), QStringLiteral("PRE"));
    pilota->Scrivi(QStringLiteral("txt_%1").arg(CampoTestata::Descrizione), QStringLiteral("Scrivanie nuove"));
    pilota->Dialoghi().Azzera();
    pilota->Premi(QStringLiteral("Salva"));
    PilotaFinestra::AttendiTimer(f, 10);
    EXPECT_TRUE(pilota->Dialoghi().testi().isEmpty()) << pilota->Dialoghi().testi().join('|').toStdString();
    EXPECT_EQ(Valore("SELECT Descrizione FROM QuotixTest WHERE Anno = 2024 AND NumRif = 6").toString(),
              QStringLiteral("Scrivanie nuove"));
    EXPECT_EQ(Valore("SELECT FattDocumento FROM QuotixTest WHERE Anno = 2024 AND NumRif = 6").toString(),
              QStringLiteral("PRE"));

    pilota->Dialoghi().Rispondi(Msg::Si); // none expected: a change left behind is dropped
    Nuovo(*f);
    pilota->Dialoghi().Azzera();
    pilota->Scrivi(QStringLiteral("txt_%1").arg(CampoTestata::RagSocCliVista), QStringLiteral("Bar Centrale"));
    pilota->Premi(QStringLiteral("Salva"));
    PilotaFinestra::AttendiTimer(f, 10);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM QuotixTest WHERE RagSocCli = 'Bar Centrale' AND FattDocumento = 'PRE' AND "
                    "DataRif IS NOT NULL"),
              1);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(ObbligatoriTestata);

} // namespace
