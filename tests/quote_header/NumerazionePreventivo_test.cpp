#include "NumerazionePreventivo.h"

#include <QDate>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include "DialoghiScriptati.h"
#include "ErroreEsecuzione.h"
#include "ProgrammaDiProva.h"
#include "frmMsgCom.h"

namespace {

using quote_header::CampiNumerazione;

class NumerazionePreventivo : public ProvaProgramma {
protected:
    void SetUp() override {
        ProvaProgramma::SetUp();
        campi = {&numRif, &anno, &numDoc, &dataDoc};
    }
    void preventivo(int a, int n, const QVariant& nDoc = QVariant(), const QVariant& dDoc = QVariant()) {
        Inserisci("QuotixTest", {{"Anno", a}, {"NumRif", n}, {"NumDoc", nDoc}, {"DataDoc", dDoc}});
    }
    void numeratore(int a, int numero, const QDate& data) {
        Inserisci("NumerPrev", {{"Anno", a}, {"Numero", numero}, {"Data", data}});
    }
    // The next message is answered with button `premi`.
    void rispondi(int premi) {
        dialoghi->RispondiCon([premi](QDialog& d) {
            dynamic_cast<shell::frmMsgCom&>(d).ComEsegui[premi - 1]->click();
            return d.result();
        });
    }
    bool verifica(const QString& nRif, const QString& a, const QString& nDoc, const QString& dDoc) {
        numRif.setText(nRif);
        anno.setText(a);
        numDoc.setText(nDoc);
        dataDoc.setText(dDoc);
        return quote_header::NonValeNumDoc(campi).toBool();
    }

    QLineEdit numRif, anno, numDoc, dataDoc;
    CampiNumerazione campi;
    DialoghiDiProva dialoghi;
};

TEST_P(NumerazionePreventivo, ProssimoNumeroDellAnnoNelCampo) {
    preventivo(2024, 3);
    preventivo(2024, 57);
    preventivo(2025, 9);
    const struct {
        const char* anno;
        qint32 atteso;
    } casi[] = {{"2024", 58}, {"2025", 10}, {"2026", 1}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.anno);
        anno.setText(c.anno);
        numRif.setText("0");
        EXPECT_EQ(quote_header::RicUltNum(campi, true).toInt(), c.atteso);
        EXPECT_EQ(numRif.text(), QString::number(c.atteso));
    }
    anno.setText("2025");
    numRif.setText("0");
    EXPECT_EQ(quote_header::RicUltNum(campi, false).toInt(), 10);
    EXPECT_EQ(numRif.text(), "0");
}

TEST_P(NumerazionePreventivo, NumeroStampatoControllatoSulNumeratoreESugliAltriPreventivi) {
    numeratore(2024, 115, QDate(2024, 6, 30));
    preventivo(2024, 1, 100, QDate(2024, 3, 1));
    preventivo(2024, 2, 101, QDate(2023, 12, 30)); // the same number in another year of the document date
    // both blank: nothing read, nothing asked
    EXPECT_FALSE(verifica("5", "2024", "", ""));
    // no numbering row for the document's year: a warning, the write goes on
    rispondi(1);
    EXPECT_FALSE(verifica("5", "2024", "3", "01/02/2022"));
    // beyond the numbering row's number or date: a warning with its values, no duplicate test
    rispondi(1);
    EXPECT_FALSE(verifica("5", "2024", "120", "01/03/2024"));
    EXPECT_EQ(dialoghi->testi().last(),
              "Attenzione: Dati successivi a quelli contenuti nel numeratore:\r\nNumero: 115\r\nData: 30/06/2024");
    rispondi(1);
    EXPECT_FALSE(verifica("5", "2024", "100", "01/07/2024"));
    // the number of another quote of the same year: confirmed or refused
    rispondi(1);
    EXPECT_FALSE(verifica("5", "2024", "100", "02/03/2024"));
    EXPECT_EQ(dialoghi->testi().last(),
              "Attenzione: Esiste un altro documento con stesso prefisso, numero e anno documento");
    rispondi(2);
    EXPECT_TRUE(verifica("5", "2024", "100", "02/03/2024"));
    // the quote's own row and another year's document are no duplicates
    EXPECT_FALSE(verifica("1", "2024", "100", "01/03/2024"));
    EXPECT_FALSE(verifica("5", "2024", "101", "01/03/2024"));
    EXPECT_EQ(dialoghi->senzaRisposta(), 0);
}

TEST_P(NumerazionePreventivo, ErroriDelControlloMostratiSenzaBloccareIlSalvataggio) {
    numeratore(2024, 115, QDate(2024, 6, 30));
    dbProva->Esegui("DROP TABLE QuotixTest");
    rispondi(1);
    EXPECT_FALSE(verifica("5", "2024", "100", "02/03/2024"));
    EXPECT_TRUE(dialoghi->testi().last().contains("Errore("));
    // the numbering lets its errors reach the caller
    anno.setText("2024");
    EXPECT_THROW(quote_header::RicUltNum(campi, true), ErroreEsecuzione);
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(NumerazionePreventivo);

} // namespace
