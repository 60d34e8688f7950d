// The codes of a row that do not exist, typed in the rows window: a row is not saved while one of its code boxes
// holds one, with the header's message naming the code and the box, and the focus on the box; mended or cleared,
// the row saves.
#include <QApplication>
#include <QLabel>
#include <QSqlQuery>

#include "Dialoghi.h"
#include "FinestraRigheDiProva.h"
#include "Schermate.h"
#include "UtilGenerali.h"
#include "frmPrvDett.h"

using quote_rows::frmPrvDett;

namespace {

class CodiciRiga : public ProvaFinestraRighe {
protected:
    void SetUp() override {
        ProvaFinestraRighe::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        shell::globali().gsDecodHelpAbil = QStringLiteral("N"); // a code that does not exist opens no list
        // quote 1 without a VAT code of its own, so that the row's VAT box takes input; its document under the
        // margin scheme, so that the used-goods box is there too, with VAT codes that fit the scheme
        Esegui("UPDATE QuotixTest SET Iva = NULL WHERE Anno = 2024 AND NumRif = 1");
        Esegui("UPDATE FattDocumenti SET RegimeMargine = 'S' WHERE FattDocumento = 'PRE'");
        Esegui("UPDATE TabIva SET IvaMargine = 22 WHERE Iva = '22'");
        Esegui("UPDATE TabIva SET IvaMargine = 10 WHERE Iva = '10'");
        Esegui("INSERT INTO BeniUsati (BeneUsato, Descrizione, DescLib1) VALUES ('PROVA-BU1', 'Furgone usato', '')");
    }
    // A new row of one monitor sold as a used good, every box of it valid.
    void NuovaRiga() {
        if (Ctrl().StatoRighe() != GestPaginaRighe::Inserimento)
            Premi("Nuovo");
        Digita(Campo::Articolo, QStringLiteral("MON-27"));
        Digita(Campo::Quantita, QStringLiteral("1"));
        Digita(Campo::BeneUsato, QStringLiteral("PROVA-BU1"));
    }
    // The quote's rows in the working copy, and `espressione` of the last of them.
    int RigheMemorizzate() { return int(Righe(QStringLiteral("QuotixDettApp")).size()); }
    QString UltimaRiga(const char* espressione) {
        QSqlQuery q(Db());
        q.exec(QStringLiteral("SELECT %1 FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = 1 ORDER BY RigDet DESC")
                   .arg(QLatin1String(espressione)));
        return q.next() ? q.value(0).toString() : QStringLiteral("(nessuna riga)");
    }
    bool InErrore(int indice) {
        return UtilGenerali::ColoreSfondo(righe->txt(indice)) == shell::globali().glColoreErrore;
    }
};

// Every decoded code box of a row: the code that does not exist is refused at "Salva" (left with Tab, or still
// being typed), the row is not stored and the focus is on the box; mended, or cleared, the row is stored with it.
TEST_P(CodiciRiga, UnCodiceInesistenteBloccaIlSalvataggioDellaRiga) {
    struct Caso {
        int casella;
        const char* didascalia; // the box's caption without its colon
        const char* inesistente;
        bool esce;               // left with Tab before "Salva"
        const char* correzione;  // "" clears the box
        const char* colonna;     // what the row stores of the box ...
        const char* memorizzato; // ... once mended or cleared
    } const casi[] = {
        {Campo::ContoRicavo, "Conto Ricavo", "99", true, "40010001", "GruppoVen || '-' || MastroVen || '-' || ContoVen",
         "40-01-0001"},
        {Campo::Um, "U.M.", "XX", true, "PZ", "UM", "PZ"},
        {Campo::CentroDiCosto, "Centro di Costo", "ZZZ", false, "", "COALESCE(CentroDiCosto, '')", ""},
        {Campo::CentroDiCosto, "Centro di Costo", "ZZZ", true, "LOG", "CentroDiCosto", "LOG"},
        {Campo::Iva, "Codice Iva", "QQ", true, "10", "Iva", "10"},
        {Campo::BeneUsato, "Bene Usato", "ZZBU", false, "PROVA-BU1", "BeneUsato", "PROVA-BU1"},
        {Campo::Articolo, "Articolo", "ZZARTXX", true, "MON-27", "Articolo", "MON-27"},
    };
    frmPrvDett* f = ApriConF10(1);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->txt(Campo::Iva)->isEnabled());
    ASSERT_FALSE(f->PicBeneUsato()->isHidden());
    bool fotografata = false;
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.casella);
        NuovaRiga();
        const int prima = RigheMemorizzate();
        Digita(k.casella, QString::fromLatin1(k.inesistente), k.esce);
        pilota->Dialoghi().Azzera();
        pilota->Dialoghi().Rispondi(Msg::Ok);
        Premi("Salva");
        const QString atteso = QStringLiteral("Codice %1 inesistente nel campo %2: correggerlo o cancellarlo prima di "
                                              "salvare")
                                   .arg(QLatin1String(k.inesistente), QString::fromUtf8(k.didascalia));
        EXPECT_EQ(pilota->Dialoghi().testi(), QStringList{atteso});
        EXPECT_EQ(f->Messaggio(), atteso);
        EXPECT_EQ(QApplication::focusWidget(), f->txt(k.casella));
        EXPECT_TRUE(InErrore(k.casella));
        EXPECT_EQ(RigheMemorizzate(), prima);
        EXPECT_EQ(Ctrl().StatoRighe(), GestPaginaRighe::Inserimento);
        if (!fotografata)
            fotografata = SalvaSchermata(*f, QStringLiteral("frmPrvDett_codice_inesistente_") + NomeMotore(GetParam()));

        pilota->Dialoghi().Azzera();
        Digita(k.casella, QString::fromLatin1(k.correzione));
        Premi("Salva");
        EXPECT_EQ(pilota->Dialoghi().testi(), QStringList());
        ASSERT_EQ(RigheMemorizzate(), prima + 1);
        EXPECT_EQ(UltimaRiga(k.colonna), QString::fromLatin1(k.memorizzato));
    }
    EXPECT_TRUE(fotografata);
}

// A stored row whose code no longer exists (the master changed since) cannot be saved either until it is mended.
TEST_P(CodiciRiga, UnaRigaMemorizzataConUnCodiceSparitoNonSiSalva) {
    Esegui("UPDATE QuotixDett SET CentroDiCosto = 'VECCHIO', BeneUsato = 'PROVA-BU1' WHERE Anno = 2024 AND NumRif = 1");
    frmPrvDett* f = ApriConF10(1);
    ASSERT_NE(f, nullptr);
    ClickRiga(2);
    ASSERT_EQ(f->txt(Campo::CentroDiCosto)->text(), QStringLiteral("VECCHIO"));
    EXPECT_EQ(f->lab(Dato::DescCentroDiCosto)->text(), TestoInesistente());
    Digita(Campo::Quantita, QStringLiteral("7"));
    pilota->Dialoghi().Rispondi(Msg::Ok);
    Premi("Salva");
    EXPECT_EQ(pilota->Dialoghi().testi().value(0),
              QStringLiteral("Codice VECCHIO inesistente nel campo Centro di Costo: correggerlo o cancellarlo prima "
                             "di salvare"));
    EXPECT_EQ(QApplication::focusWidget(), f->txt(Campo::CentroDiCosto));
    EXPECT_EQ(Righe(QStringLiteral("QuotixDettApp")).value(1), QStringLiteral("2:SED-ERG:6"));
    Digita(Campo::CentroDiCosto, QStringLiteral("COMM"));
    Premi("Salva");
    EXPECT_EQ(Righe(QStringLiteral("QuotixDettApp")).value(1), QStringLiteral("2:SED-ERG:7"));
}

} // namespace

QUOTIX_SU_ENTRAMBI_I_MOTORI(CodiciRiga);
