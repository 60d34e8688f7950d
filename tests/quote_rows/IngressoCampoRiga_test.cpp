// Entering a row field and its keys, without a window: which key does what on which field, which lookup each
// coded field opens, the hints, and the unit price a VAT switch or a list's price gives.
#include "IngressoCampoRiga.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "ControlliRighe.h"

using namespace quote_rows;

namespace {

// These are the Windows virtual-key numbers, running without a gap from F1 = 112 to F8 = 119. They
// are not Qt::Key values, so a code taken from a QKeyEvent's key() would match none of the cases
// below.
constexpr int kF1 = 112, kF2 = 113, kF3 = 114, kF4 = 115, kF5 = 116, kF6 = 117, kF7 = 118, kF8 = 119;

// The rows window as the keys see it: no boxes, a log of the row's work they set off.
class RigheDiProva : public FinestraIngressoCampo {
public:
    // What InChiusura() answers. A test sets it before it sends a key, to play a window that is
    // shutting down.
    bool chiusura = false;
    // One log shared by the overrides below, in call order. The tests compare the whole list, so
    // an extra call fails them just as a missing one does.
    QStringList passi;
    ContestoDettaglio contesto;
    ArticoloRicordato ricordato;

    // The four control accessors and ControllerRighe() answer null, so a test on this double can
    // only follow paths that need neither a form nor a rows controller.
    QWidget* Casella(int) const override { return nullptr; }
    QLineEdit* CasellaTesto(int) const override { return nullptr; }
    QLabel* EtichettaDato(int) const override { return nullptr; }
    QToolButton* PulsanteAiuto(int) const override { return nullptr; }
    bool InChiusura() const override { return chiusura; }
    // Logged like the row's work, so a message nobody expected shows up as an extra step in the
    // comparison.
    void Messaggio(const QString& testo) override { passi << QStringLiteral("Messaggio ") + testo; }
    GestPaginaRighe* ControllerRighe() const override { return nullptr; }
    QString NomeCampoRegistrato(int) const override { return QString(); }
    void ImpostaValorePrecedente(int, const QString&) override {}
    // The key is written down and not passed on to IngressoCampoRiga::Tasto. A test therefore sees
    // the request for a key press without the action that key would set off.
    void PremiTasto(int indice, int tasto) override { passi << QStringLiteral("Tasto %1 %2").arg(indice).arg(tasto); }
    void ScriviTesto(int indice, const QString& testo) override {
        passi << QStringLiteral("Scrivi %1 %2").arg(indice).arg(testo);
    }
    const ContestoDettaglio& Contesto() const override { return contesto; }
    const ArticoloRicordato& Ricordato() const override { return ricordato; }
    // A fixed rate, and below it a zone step that leaves the price as it is, so neither adds a
    // variable of its own to a test.
    double PercentualeIvaRiga() const override { return 22; }
    double PrezzoMenoZona(double prezzo) const override { return prezzo; }
    void RileggiPrezzo() override { passi << QStringLiteral("RileggiPrezzo"); }
    void RileggiSconti() override { passi << QStringLiteral("RileggiSconti"); }
    // The base is logged as its enum number. No list expected below holds this step, so a key that
    // also asked the window for a recalculation would fail its case.
    void CalcolaImporti(util::BaseCalcolo base) override {
        passi << QStringLiteral("CalcolaImporti %1").arg(static_cast<int>(base));
    }
};

// Azione is a static function of field, key and modifier alone, so the whole key map can be
// checked as a table with no window. The Nessuna rows matter as much as the others: they pin the
// keys a field must leave alone, such as F7 on the price once Shift is held.
TEST(IngressoCampoRiga, OgniTastoSuOgniCampoHaLaSuaAzione) {
    struct Caso {
        const char* nome;
        // The modifier is a number: 0 for none, 1 for Shift, 2 for Ctrl. On the article it changes
        // the lookup: F2 with 0 gives RicercaArticolo, F2 with 1 gives RicercaArticoloCliente.
        int campo, tasto, shift;
        AzioneTasto atteso;
    } const casi[] = {
        {"F2 sull'articolo", Campo::Articolo, kF2, 0, AzioneTasto::RicercaArticolo},
        {"F4 sull'articolo", Campo::Articolo, kF4, 0, AzioneTasto::RicercaArticolo},
        {"F5 sull'articolo senza Shift", Campo::Articolo, kF5, 0, AzioneTasto::Nessuna},
        {"Shift+F2 sull'articolo", Campo::Articolo, kF2, 1, AzioneTasto::RicercaArticoloCliente},
        {"Shift+F7 sull'articolo", Campo::Articolo, kF7, 1, AzioneTasto::RicercaArticoloCliente},
        {"Ctrl+F3 sull'articolo", Campo::Articolo, kF3, 2, AzioneTasto::RicercaArticoloCliente},
        {"F1 sull'articolo", Campo::Articolo, kF1, 0, AzioneTasto::Nessuna},
        {"F8 sull'articolo", Campo::Articolo, kF8, 1, AzioneTasto::Nessuna},
        {"F2 sul prezzo", Campo::PrezzoUnitario, kF2, 0, AzioneTasto::RileggiPrezzo},
        {"F3 sul prezzo", Campo::PrezzoUnitario, kF3, 0, AzioneTasto::PrezzoDaListino},
        {"F4 sul prezzo", Campo::PrezzoUnitario, kF4, 0, AzioneTasto::Nessuna},
        {"F7 sul prezzo", Campo::PrezzoUnitario, kF7, 0, AzioneTasto::IvaNelPrezzo},
        {"Shift+F7 sul prezzo", Campo::PrezzoUnitario, kF7, 1, AzioneTasto::Nessuna},
        {"F2 sullo sconto totale", Campo::ScontoTot, kF2, 0, AzioneTasto::RileggiSconti},
        {"F3 sullo sconto totale", Campo::ScontoTot, kF3, 0, AzioneTasto::Nessuna},
        {"F7 nella nota sopra", Campo::NotaSopra, kF7, 0, AzioneTasto::DescrizioneLunga},
        {"F7 nella nota sotto", Campo::NotaSotto, kF7, 0, AzioneTasto::DescrizioneLunga},
        {"F2 nella nota sotto", Campo::NotaSotto, kF2, 0, AzioneTasto::Nessuna},
        {"F7 nella riga descrittiva", Campo::DescrizioneRigaDes, kF7, 0, AzioneTasto::NotaFissa},
        {"F6 nella riga descrittiva", Campo::DescrizioneRigaDes, kF6, 0, AzioneTasto::Nessuna},
        {"F2 sul livello 1", Campo::Livello1, kF2, 0, AzioneTasto::Ricerca},
        {"F7 sul livello 2", Campo::Livello2, kF7, 0, AzioneTasto::Ricerca},
        {"F3 sull'IVA", Campo::Iva, kF3, 0, AzioneTasto::Ricerca},
        {"Shift+F2 sull'IVA", Campo::Iva, kF2, 1, AzioneTasto::Nessuna},
        {"F2 sull'unità", Campo::Um, kF2, 0, AzioneTasto::Ricerca},
        {"F2 sul conto ricavi", Campo::ContoRicavo, kF2, 0, AzioneTasto::Ricerca},
        {"F2 sul centro di costo", Campo::CentroDiCosto, kF2, 0, AzioneTasto::Ricerca},
        {"F4 sul bene usato", Campo::BeneUsato, kF4, 0, AzioneTasto::Ricerca},
        {"F2 sulla quantità", Campo::Quantita, kF2, 0, AzioneTasto::Nessuna},
        {"F2 sulla descrizione", Campo::Descrizione, kF2, 0, AzioneTasto::Nessuna},
    };
    // EXPECT and not ASSERT, so one wrong key does not hide the cases after it; the case name says
    // which one failed.
    for (const Caso& k : casi)
        EXPECT_EQ(IngressoCampoRiga::Azione(k.campo, k.tasto, k.shift), k.atteso) << k.nome;
}

TEST(IngressoCampoRiga, OgniCampoCodificatoApreLaSuaRicercaEScriveLaDescrizioneAccanto) {
    struct Caso {
        int campo;
        const char* ricerca;
        // Index of the label that receives the description found, numbered in Dato and not in
        // Campo.
        int descrizione;
    } const casi[] = {
        {Campo::Livello1, "Livello", Dato::DescLivello1},
        {Campo::Livello2, "Livello", Dato::DescLivello2},
        {Campo::Iva, "Iva", Dato::DescIva},
        {Campo::Um, "ArtUm", Dato::DescUm},
        {Campo::ContoRicavo, "Conto", Dato::DescContoRicavo},
        {Campo::CentroDiCosto, "CentroDiCosto", Dato::DescCentroDiCosto},
        {Campo::BeneUsato, "BeniUsati:BeneUsato", Dato::DescBeneUsato},
    };
    for (const Caso& k : casi) {
        const auto ricerca = IngressoCampoRiga::Ricerca(k.campo);
        // The result can be empty, and the lines below dereference it. ASSERT leaves the whole
        // test here, so an empty one is reported instead of being read.
        ASSERT_TRUE(ricerca) << k.ricerca;
        EXPECT_EQ(ricerca->ricerca, QString::fromLatin1(k.ricerca));
        EXPECT_EQ(ricerca->descrizione, k.descrizione) << k.ricerca;
    }
    // a level's lookup is told which level; the revenue account's looks among the revenue accounts only; a closed
    // used good shows as such
    EXPECT_EQ(IngressoCampoRiga::Ricerca(Campo::Livello1)->livello, 1);
    // Dereferenced without a check because the loop above has already asserted that these fields
    // have a lookup.
    EXPECT_EQ(IngressoCampoRiga::Ricerca(Campo::Livello2)->livello, 2);
    EXPECT_EQ(IngressoCampoRiga::Ricerca(Campo::ContoRicavo)->contesto.toString(), QStringLiteral("1"));
    EXPECT_EQ(IngressoCampoRiga::Ricerca(Campo::BeneUsato)->prefissoCampi, QStringLiteral(",DescLib1 as Chiuso"));
    // the article's lookup is a key of its own, the price's and the quantity's fields have none
    for (int campo : {Campo::Articolo, Campo::PrezzoUnitario, Campo::Quantita, Campo::NotaSopra})
        EXPECT_FALSE(IngressoCampoRiga::Ricerca(campo)) << campo;
}

// Hint and controller notice are separate answers and neither implies the other: the unit price
// has both, the quantity is notified but has no hint, and the note above has a hint but no notice.
TEST(IngressoCampoRiga, SuggerimentiEAvvisiDelControllerEntrandoNelCampo) {
    EXPECT_EQ(IngressoCampoRiga::Suggerimento(Campo::PrezzoUnitario),
              QStringLiteral("F2=rileggi prezzo; F3=cerca listini; F7=Scorpora/iva prezzo unitario"));
    for (int nota : {Campo::NotaSopra, Campo::NotaSotto})
        EXPECT_EQ(IngressoCampoRiga::Suggerimento(nota),
                  QStringLiteral("F7=Inserisce nella nota la descrizione lunga"));
    // A null QString equals an empty one, so a field without a hint may return either.
    for (int campo : {Campo::Articolo, Campo::Quantita, Campo::ScontoTot, Campo::DescrizioneRigaDes})
        EXPECT_EQ(IngressoCampoRiga::Suggerimento(campo), QString()) << campo;
    for (int campo : {Campo::Quantita, Campo::Colli, Campo::PrezzoUnitario, Campo::TotaleRiga, Campo::FatCon,
                      Campo::PercProvv1, Campo::PercProvv2})
        EXPECT_TRUE(IngressoCampoRiga::ControllerAvvisato(campo)) << campo;
    for (int campo : {Campo::Articolo, Campo::ScontoTot, Campo::Iva, Campo::NotaSopra})
        EXPECT_FALSE(IngressoCampoRiga::ControllerAvvisato(campo)) << campo;
}

// Azione is not told about closing, so F2 on the price still maps to RileggiPrezzo then; it is
// Tasto that must hold the action back. The cases with an empty list check that, along with keys
// that have no action on their field.
TEST(IngressoCampoRiga, ITastiDelPrezzoEDegliScontiRielaboranoLaRigaMaiInChiusura) {
    struct Caso {
        int campo, tasto;
        bool chiusura;
        QStringList passi;
    } const casi[] = {
        {Campo::PrezzoUnitario, kF2, false, {"RileggiPrezzo"}},
        {Campo::PrezzoUnitario, kF2, true, {}},
        {Campo::PrezzoUnitario, kF4, false, {}},
        {Campo::ScontoTot, kF2, false, {"RileggiSconti"}},
        {Campo::ScontoTot, kF2, true, {}},
        {Campo::Quantita, kF2, false, {}},
    };
    for (const Caso& k : casi) {
        // A new window for each case starts with an empty log. It is declared before ingresso,
        // which works on it, and so outlives it.
        RigheDiProva finestra;
        finestra.chiusura = k.chiusura;
        IngressoCampoRiga ingresso(finestra);
        ingresso.Tasto(k.campo, k.tasto, 0);
        EXPECT_EQ(finestra.passi, k.passi) << k.campo << " " << k.tasto << " " << k.chiusura;
    }
}

// The button does not open the lookup itself: it asks the window to press F2 on the field, so
// button and key take the same route. For the VAT field the log must hold that single key press,
// code 113, and the article's help must not count as open.
TEST(IngressoCampoRiga, IlPulsanteDelCampoPremeF2) {
    RigheDiProva finestra;
    IngressoCampoRiga ingresso(finestra);
    ingresso.PulsanteAiuto(Campo::Iva);
    EXPECT_EQ(finestra.passi, QStringList{QStringLiteral("Tasto %1 %2").arg(Campo::Iva).arg(kF2)});
    EXPECT_FALSE(ingresso.AiutoArticoloAperto());
}

TEST(IngressoCampoRiga, IvaMessaOToltaDalPrezzoUnitario) {
    struct Caso {
        double prezzo;
        // The state the price is switched to: true puts the VAT in, false takes it out. So 100 at
        // 22% becomes 100 × 1.22 = 122,00, and 122 becomes 122 / 1.22 = 100,00. A zero rate
        // changes nothing, and a negative price keeps its sign.
        bool ivato;
        double iva;
        int decimali;
        // The result is text in Italian form, with a point for thousands and a comma for decimals,
        // padded or rounded to the decimals asked: 1000 gives "1.220,00", and 10 / 1.22 = 8.1967…
        // gives "8,197" with three.
        const char* atteso;
    } const casi[] = {
        {122, false, 22, 2, "100,00"},   {100, true, 22, 2, "122,00"},    {110, false, 10, 2, "100,00"},
        {50, false, 0, 2, "50,00"},      {1000, true, 22, 2, "1.220,00"}, {10, false, 22, 3, "8,197"},
        {-122, false, 22, 2, "-100,00"}, {0, true, 22, 2, "0,00"},
    };
    for (const Caso& k : casi)
        EXPECT_EQ(IngressoCampoRiga::PrezzoIvaInvertita(k.prezzo, k.ivato, k.iva, k.decimali),
                  QString::fromLatin1(k.atteso))
            << k.prezzo << " " << k.ivato;
}

TEST(IngressoCampoRiga, IlPrezzoDiUnListinoPrendeLIvaDelPreventivo) {
    struct Caso {
        double prezzo;
        // VAT is applied or removed only when the two flags differ. When they agree the price is
        // just rounded and formatted, which is how 10.5 becomes "10,50".
        bool listinoIvato, documentoIvato;
        const char* atteso;
    } const casi[] = {
        {122, true, false, "100,00"},   // a list with VAT into a quote without
        {100, false, true, "122,00"},   // and the other way round
        {122, true, true, "122,00"},    // the same treatment: the price as it stands
        {10.5, false, false, "10,50"},  //
        {9.999, false, false, "10,00"}, // rounded to the quote's decimals
        // the VAT goes into the price as the row shows it, rounded first
        {0.004, false, true, "0,00"},
    };
    // The last two arguments, a 22% rate and two decimals, are the same for the whole table, so
    // the cases differ only in price and in the two flags.
    for (const Caso& k : casi)
        EXPECT_EQ(IngressoCampoRiga::PrezzoDelListino(k.prezzo, k.listinoIvato, k.documentoIvato, 22, 2),
                  QString::fromLatin1(k.atteso))
            << k.prezzo;
}

} // namespace
