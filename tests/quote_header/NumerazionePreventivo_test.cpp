// The quote header's numbering on values, without a window: the next reference number of a year, and the check of a
// printed number and date against the numbering row and the other quotes, its warnings, question and errors
// answered as data.
#include "NumerazionePreventivo.h"

#include <QDate>

#include "ErroreEsecuzione.h"
#include "ProvaProgramma.h"

namespace {

using quote_header::EsitoNumeroDocumento;
using quote_header::NumeroDocumento;

// The two helpers write the only rows the checks read: quotes in QuotixTest, told apart by Anno
// and NumRif together, and the numbering row of a year in NumerPrev.
class NumerazionePreventivo : public ProvaProgramma {
protected:
    // Without the last two arguments NumDoc and DataDoc are stored null, as for a quote that has
    // no printed number yet.
    void preventivo(int a, int n, const QVariant& nDoc = QVariant(), const QVariant& dDoc = QVariant()) {
        Inserisci("QuotixTest", {{"Anno", a}, {"NumRif", n}, {"NumDoc", nDoc}, {"DataDoc", dDoc}});
    }
    void numeratore(int a, int numero, const QDate& data) {
        Inserisci("NumerPrev", {{"Anno", a}, {"Numero", numero}, {"Data", data}});
    }
};

TEST_P(NumerazionePreventivo, ProssimoNumeroDellAnno) {
    preventivo(2024, 3);
    preventivo(2024, 57);
    preventivo(2025, 9);
    // The next number is the year's highest plus one, so gaps are not filled: 2024 holds 3 and 57
    // and gives 58, not 4. A year without quotes starts at 1.
    const struct {
        int anno;
        qint32 atteso;
    } casi[] = {{2024, 58}, {2025, 10}, {2026, 1}};
    for (const auto& c : casi)
        EXPECT_EQ(quote_header::RicUltNum(c.anno), c.atteso) << c.anno;
}

TEST_P(NumerazionePreventivo, NumeroStampatoControllatoSulNumeratoreESugliAltriPreventivi) {
    // These rows set the limits for the cases below: a 2024 document passes the numbering check up
    // to number 115 and date 30/06/2024.
    numeratore(2024, 115, QDate(2024, 6, 30));
    preventivo(2024, 1, 100, QDate(2024, 3, 1));
    preventivo(2024, 2, 101, QDate(2023, 12, 30)); // the same number in another year of the document date
    const QString numeratoreMancante =
        QStringLiteral("Attenzione: Numeratore non ancora creato nell'anno di stampa richiesto");
    const QString oltre = QStringLiteral(
        "Attenzione: Dati successivi a quelli contenuti nel numeratore:\r\nNumero: 115\r\nData: 30/06/2024");
    const QString doppio = QStringLiteral(
        "Attenzione: Esiste un altro documento con stesso prefisso, numero e anno documento|Conferma|Annulla");
    // The numbering row is looked up by the year of the document's date, not the quote's: quote
    // 2024/5 dated 2022 finds none. Number and date are each compared with it, and a warning ends
    // the check: 100 dated 01/07/2024 is also quote 2024/1's number, yet no question is expected.
    // A quote is left out of the duplicate search only when both year and reference number match,
    // so 2025/1 still collides with 2024/1.
    const struct {
        const char* nome;
        NumeroDocumento numero;
        QStringList messaggi;
        QString domanda;
    } casi[] = {
        {"both blank: nothing read, nothing asked", {2024, 5, "", QDate()}, {}, {}},
        {"blanks only: nothing read", {2024, 5, "  ", QDate()}, {}, {}},
        {"no numbering row for the document's year", {2024, 5, "3", QDate(2022, 2, 1)}, {numeratoreMancante}, {}},
        {"beyond the numbering row's number", {2024, 5, "120", QDate(2024, 3, 1)}, {oltre}, {}},
        {"beyond the numbering row's date", {2024, 5, "100", QDate(2024, 7, 1)}, {oltre}, {}},
        {"the number of another quote of the same year", {2024, 5, "100", QDate(2024, 3, 2)}, {}, doppio},
        {"a quote of another year with the same number", {2025, 1, "100", QDate(2024, 3, 2)}, {}, doppio},
        {"the quote's own row", {2024, 1, "100", QDate(2024, 3, 1)}, {}, {}},
        {"another year's document", {2024, 5, "101", QDate(2024, 3, 1)}, {}, {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        const EsitoNumeroDocumento esito = quote_header::NonValeNumDoc(c.numero);
        QStringList testi;
        for (const util::MessaggioServizio& m : esito.messaggi) {
            EXPECT_EQ(m.tipo, util::MessaggioServizio::Tipo::Comunicazione);
            testi << m.testo;
        }
        EXPECT_EQ(testi, c.messaggi);
        // No question reads as an empty string, so an unexpected one fails the case too.
        EXPECT_EQ(esito.domanda ? esito.domanda->testo + '|' + esito.domanda->pulsanti.join('|') : QString(),
                  c.domanda);
    }
}

TEST_P(NumerazionePreventivo, ErroriDelControlloRaccontatiSenzaBloccareIlSalvataggio) {
    // The numbering row must cover number 100 and its date, or the check would stop at a warning
    // before reaching the dropped table.
    numeratore(2024, 115, QDate(2024, 6, 30));
    dbProva->Esegui("DROP TABLE QuotixTest");
    const EsitoNumeroDocumento esito = quote_header::NonValeNumDoc({2024, 5, "100", QDate(2024, 3, 2)});
    // An assertion that stops the test, since first() below needs a non-empty list.
    ASSERT_EQ(esito.messaggi.size(), 1);
    EXPECT_EQ(esito.messaggi.first().tipo, util::MessaggioServizio::Tipo::RiquadroErrore);
    EXPECT_FALSE(esito.messaggi.first().testo.isEmpty());
    EXPECT_FALSE(esito.domanda);
    // the next number lets its errors reach the caller
    EXPECT_THROW(quote_header::RicUltNum(2024), ErroreEsecuzione);
}

// Parameterised tests run only once their fixture is instantiated.
QUOTIX_SU_ENTRAMBI_I_MOTORI(NumerazionePreventivo);

} // namespace
