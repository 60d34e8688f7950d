// The checks of a quote header's fields on the header model, without a window: discount chains, the customer's
// account, the quote date against the stock periods, the exchange rate of a currency, the number left, the
// change of a code; and the model's own rules (no customer, the payment by the document type's rule).
#include "ValidazioneTestata.h"

#include <gtest/gtest.h>

#include "DittaDemoServizi.h"

namespace {

using quote_header::CampoTestataPreventivo;
using quote_header::EsitoAnnoMagazzino;
using quote_header::EsitoNumero;
using quote_header::TestataPreventivo;
using quote_header::ValidazioneTestata;
using quote_header::ValiditaTestata;

using Campo = CampoTestataPreventivo;

// Marks are kept per field, each with an optional reason, and the header counts as valid only
// while no field is marked.
TEST(ValiditaTestata, UnCampoSegnatoTieneIlMotivoFinoAQuandoTornaValido) {
    ValiditaTestata v;
    EXPECT_TRUE(v.Valida());
    v.Segna(Campo::ScontoCli, QStringLiteral("Sconto non valido"));
    v.Segna(Campo::Intestatario);
    EXPECT_TRUE(v.InErrore(Campo::ScontoCli));
    EXPECT_EQ(v.Motivo(Campo::ScontoCli), QStringLiteral("Sconto non valido"));
    EXPECT_TRUE(v.InErrore(Campo::Intestatario));
    // A field marked without a reason is still in error, so an empty reason does not mean the
    // field is valid; InErrore must be asked for that.
    EXPECT_TRUE(v.Motivo(Campo::Intestatario).isEmpty());
    EXPECT_FALSE(v.InErrore(Campo::ScontoPag));
    // The fields come back in a fixed order, not the order of marking: ScontoCli was marked first,
    // yet Intestatario is listed before it.
    EXPECT_EQ(v.Errati(), (std::vector<Campo>{Campo::Intestatario, Campo::ScontoCli}));
    // marked again without a reason, the old reason does not linger
    v.Segna(Campo::ScontoCli);
    EXPECT_TRUE(v.Motivo(Campo::ScontoCli).isEmpty());
    // Setting a field's error to false and clearing it have the same effect; the header is valid
    // again only once both marks are gone.
    v.Imposta(Campo::ScontoCli, false);
    v.Pulisci(Campo::Intestatario);
    EXPECT_TRUE(v.Valida());
}

TEST(ValidazioneTestata, UnoScontoCheNonSiLeggeESegnatoEDetto) {
    // An empty discount is accepted. A chain may join its parts with plus or minus and use a
    // decimal comma, as in "12,5-2", but an empty part as in "10++5" is refused, and so is "1O",
    // which ends with the letter O and not a zero.
    struct Caso {
        Campo campo;
        const char* testo;
        bool valido;
    } const casi[] = {
        {Campo::ScontoCli, "10++5", false}, {Campo::ScontoCli, "10+5", true},  {Campo::ScontoPag, "10++5", false},
        {Campo::ScontoPag, "", true},       {Campo::ScontoCli, "1O", false},   {Campo::ScontoPag, "12,5-2", true},
        {Campo::ScontoCli, "abc", false},   {Campo::ScontoPag, "50+50", true},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.testo);
        TestataPreventivo t;
        // the other discount box is in error beforehand: the check touches only its own field
        const Campo altro = k.campo == Campo::ScontoCli ? Campo::ScontoPag : Campo::ScontoCli;
        t.validita.Segna(altro);
        // The checked field starts in error with an old reason, so a readable discount has to
        // clear both mark and reason, and an unreadable one has to replace "vecchio" with the new
        // message.
        t.validita.Segna(k.campo, QStringLiteral("vecchio"));
        (k.campo == Campo::ScontoCli ? t.scontoCli : t.scontoPag) = QString::fromUtf8(k.testo);
        // The validator is a temporary that is gone after this line, so its outcome has to be
        // written into the header it was given; the message returned is the same text kept as the
        // field's reason.
        const QString messaggio = ValidazioneTestata(t).ControllaSconto(k.campo);
        EXPECT_EQ(messaggio, k.valido ? QString() : QStringLiteral("Sconto non valido"));
        EXPECT_EQ(t.validita.InErrore(k.campo), !k.valido);
        EXPECT_EQ(t.validita.Motivo(k.campo), messaggio);
        EXPECT_TRUE(t.validita.InErrore(altro));
    }
}

TEST(ValidazioneTestata, IlContoDelClienteSiDigitaSenzaTrattini) {
    // A blank account passes, because having no customer is not a typing error here. A single dash
    // is enough to refuse the text, even " - ", which holds no digits at all.
    struct Caso {
        const char* conto;
        bool valido;
    } const casi[] = {{"", true},       {"   ", true},         {"06010001", true},
                      {"06-01", false}, {"06-01-0001", false}, {" - ", false}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.conto);
        TestataPreventivo t;
        t.intestatario = QString::fromUtf8(k.conto);
        EXPECT_EQ(ValidazioneTestata(t).ControllaIntestatario(), k.valido);
        EXPECT_EQ(t.validita.InErrore(Campo::Intestatario), !k.valido);
    }
}

TEST(ValidazioneTestata, SenzaCambioUnaMonetaDaCambiareNonSiSalva) {
    // The rate matters only for a currency other than the company's, compared without letter case
    // or outer blanks, so "eur " needs none. For USD a rate of 1e-10 counts as zero and a negative
    // one is refused too, unless the rate is fixed, when 0 passes.
    struct Caso {
        const char* moneta;
        double cambio;
        bool fisso; // a currency whose rate is not typed
        bool valido;
    } const casi[] = {
        {"", 0, false, true},         {"EUR", 0, false, true},  {"eur ", 0, false, true},     {"USD", 0, true, true},
        {"USD", 1.0856, false, true}, {"USD", 0, false, false}, {"USD", 1e-10, false, false}, {"USD", -1, false, false},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.moneta) + " " + QString::number(k.cambio).toStdString());
        TestataPreventivo t;
        t.moneta = QString::fromUtf8(k.moneta);
        t.cambio = k.cambio;
        // The first argument is the company's own currency; the message names the quote's currency
        // instead.
        const QString messaggio = ValidazioneTestata(t).ControllaCambio(QStringLiteral("EUR"), k.fisso);
        EXPECT_EQ(t.validita.InErrore(Campo::Cambio), !k.valido);
        EXPECT_EQ(messaggio, k.valido ? QString()
                                      : QStringLiteral("Cambio mancante o a zero per la moneta USD: inserirlo prima "
                                                       "di salvare"));
    }
}

TEST(ValidazioneTestata, IlNumeroLasciato) {
    // On a new quote the text is trimmed, a blank becomes "0" and neither flag is raised: " 12 "
    // gives "12". On an existing quote a blank stays blank, and the flags depend on the command
    // under way: with "Salva" both stay false, with the search command in either letter case only
    // uscitaCampo is set.
    struct Caso {
        const char* testo;
        bool inserimento;
        const char* comando;
        const char* resta;
        // The second flag is expected in one case only: "0" left on an existing quote with no
        // command under way.
        bool uscita, ricerca;
    } const casi[] = {
        {"", true, "", "0", false, false},          {"  ", true, "", "0", false, false},
        {"0", true, "", "0", false, false},         {" 12 ", true, "", "12", false, false},
        {"0", false, "", "0", true, true},          {" 0 ", false, "Ricerca", "0", true, false},
        {"0", false, "ricerca", "0", true, false},  {"0", false, "Salva", "0", false, false},
        {"", false, "", "", true, false},           {"5", false, "", "5", true, false},
        {" 5", false, "ricerca", "5", true, false}, {"5", false, "Salva", "5", false, false},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string("'") + k.testo + "' " + k.comando + (k.inserimento ? " nuovo" : ""));
        const EsitoNumero e =
            ValidazioneTestata::NumeroLasciato(QString::fromUtf8(k.testo), k.inserimento, QString::fromUtf8(k.comando));
        EXPECT_EQ(e.testo, QString::fromUtf8(k.resta));
        EXPECT_EQ(e.uscitaCampo, k.uscita);
        EXPECT_EQ(e.nuovaRicerca, k.ricerca);
    }
}

TEST(ValidazioneTestata, UnCodiceCambiatoOInErrore) {
    // Letter case is ignored, so "bb30" equals "BB30", while emptying the box is a change. A code
    // that was in error counts as changed even when its text is the same.
    struct Caso {
        const char *testo, *ingresso;
        bool errore, cambiato;
    } const casi[] = {
        {"BB30", "BB30", false, false}, {"bb30", "BB30", false, false}, {"BB30", "BB60", false, true},
        {"", "BB30", false, true},      {"BB30", "BB30", true, true},   {"", "", false, false},
    };
    for (const Caso& k : casi)
        EXPECT_EQ(
            ValidazioneTestata::CodiceCambiato(QString::fromUtf8(k.testo), QString::fromUtf8(k.ingresso), k.errore),
            k.cambiato)
            << k.testo << " / " << k.ingresso << (k.errore ? " in errore" : "");
}

TEST(TestataPreventivo, UnContoDiSoliTrattiniNonEUnCliente) {
    // Dashes and blanks alone mean no customer; "  -  -    " has the shape of "06-01-0001" with
    // blanks for the digits.
    struct Caso {
        const char* conto;
        bool senza;
    } const casi[] = {{"", true}, {"  -  -    ", true}, {"--", true}, {"06-01-0001", false}, {"06010001", false}};
    for (const Caso& k : casi) {
        TestataPreventivo t;
        t.intestatario = QString::fromUtf8(k.conto);
        EXPECT_EQ(t.SenzaCliente(), k.senza) << k.conto;
    }
}

TEST(TestataPreventivo, IlPagamentoSecondoLaRegolaDelDocumento) {
    // An empty rule or "$1" takes the first payment, "$2" the second, falling back to the first
    // when the second is blank. Any other rule is itself the payment code, as "RIM". The fallback
    // is one-way: "$1" with an empty first payment gives an empty result, not "RD60". Rule and
    // codes are trimmed.
    struct Caso {
        const char *regola, *primo, *secondo, *pagamento;
    } const casi[] = {
        {"", "BB30", "RD60", "BB30"}, {"$1", "BB30", "RD60", "BB30"}, {"$2", "BB30", "RD60", "RD60"},
        {"$2", "BB30", "  ", "BB30"}, {"RIM", "BB30", "RD60", "RIM"}, {" $1 ", " BB30 ", "", "BB30"},
        {"$1", "", "RD60", ""},
    };
    for (const Caso& k : casi)
        EXPECT_EQ(quote_header::PagamentoPerRegola(QString::fromUtf8(k.regola), QString::fromUtf8(k.primo),
                                                   QString::fromUtf8(k.secondo)),
                  QString::fromUtf8(k.pagamento))
            << k.regola;
}

// The stock periods of the demo company: 2024 from 1 January to 31 December.
class DataTestataModello : public ProvaDittaDemoServizi {
protected:
    void SetUp() override {
        ProvaDittaDemoServizi::SetUp();
        // A skip or fatal failure inside the base SetUp returns only from that function, so it has
        // to be tested here before the parameters are set.
        if (IsSkipped() || HasFailure())
            return;
        ImpostaParametriPreventivi();
    }
};

// A date more than a year outside the periods is refused; a quote free to take a year takes its date's (2023 and
// 2025 are the years around the current one); a stored quote keeps the stock year of its stored date.
TEST_P(DataTestataModello, LaDataDelPreventivoEIlSuoAnnoDiMagazzino) {
    const QString oltre = QStringLiteral("La data ordine è oltre un anno ");
    const QString memorizzata = QStringLiteral("La data ordine non è nell'esercizio per il magazzino indicato dalla "
                                               "data precedentemente memorizzata");
    struct Caso {
        QDate data;
        bool libero;
        QDate memorizzata;
        // A free quote whose date is refused ends with year 0, not its former year; a stored quote
        // keeps annoPrima whether or not the date is accepted.
        int annoPrima, annoDopo;
        // Kept apart from the message, since the last case marks the date while its message stays
        // empty.
        bool errore;
        QString inizio;
    } const casi[] = {
        {QDate(2024, 6, 10), true, {}, 0, 2024, false, {}},
        {QDate(2024, 6, 10), true, {}, 2024, 2024, false, {}},
        {QDate(2023, 6, 10), true, {}, 2024, 2023, false, {}},
        {QDate(2025, 6, 10), true, {}, 2024, 2025, false, {}},
        {QDate(2026, 6, 10), true, {}, 2024, 0, true, oltre + QStringLiteral("successivo")},
        {QDate(2022, 6, 10), true, {}, 2024, 0, true, oltre + QStringLiteral("precedente")},
        {QDate(), true, {}, 2024, 0, true, QStringLiteral("La data ordine non è accettabile")},
        {QDate(2024, 6, 10), false, QDate(2024, 1, 5), 2024, 2024, false, {}},
        {QDate(2025, 2, 10), false, QDate(2024, 1, 5), 2024, 2024, true, memorizzata},
        // a stored quote whose year differs from its date's is marked though the date is in its stored year
        {QDate(2024, 6, 10), false, QDate(2024, 1, 5), 2023, 2023, true, {}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.data.toString(Qt::ISODate).toStdString() + (k.libero ? " libero" : " memorizzato"));
        TestataPreventivo t;
        t.data = k.data;
        t.anno = k.annoPrima;
        const EsitoAnnoMagazzino e = ValidazioneTestata(t).ControllaDataCambiata(k.libero, k.memorizzata);
        EXPECT_EQ(t.anno, k.annoDopo);
        EXPECT_EQ(t.validita.InErrore(Campo::DataRif), k.errore);
        EXPECT_TRUE(e.messaggio.startsWith(k.inizio)) << e.messaggio.toStdString();
        // Every text starts with an empty string, so the check above proves nothing for cases
        // without a message; this one catches an unexpected message there.
        EXPECT_EQ(e.messaggio.isEmpty(), k.inizio.isEmpty()) << e.messaggio.toStdString();
        // This includes the invalid date, whose message has the same ending; the stored date's
        // message is left out.
        if (k.libero && !k.inizio.isEmpty()) {
            // the period messages end with the blank that stood before the warehouse's name
            EXPECT_TRUE(e.messaggio.endsWith(QStringLiteral("per il magazzino ")));
        }
        // the stock year alone changes nothing of the header
        TestataPreventivo solo;
        // A second header is needed because the first has already been changed. For 10 June 2025
        // with year 2024, t now holds 2025, while solo must still hold 2024.
        solo.data = k.data;
        solo.anno = k.annoPrima;
        const EsitoAnnoMagazzino anno = ValidazioneTestata(solo).AnnoMagazzino(k.libero, k.memorizzata);
        EXPECT_EQ(anno.messaggio, e.messaggio);
        EXPECT_EQ(solo.anno, k.annoPrima);
        // No mark is set even when the date is refused; the caller learns of it from the result
        // alone.
        EXPECT_TRUE(solo.validita.Valida());
    }
}

// A TEST_P body runs only once its suite is instantiated, which the plain TEST cases above do not
// need.
QUOTIX_SU_ENTRAMBI_I_MOTORI(DataTestataModello);

} // namespace
