// Entering and leaving a header box without a window: the quote date and its stock year, the customer's account,
// discounts, the quote's number, the change of a code found against the text on entry, the visible copies, and the
// lookup lists of the code boxes. The window's part is a recording stand-in.
#include "UscitaCampoTestata.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>
#include <QWidget>

#include "ControlliTestata.h"
#include "GestPaginaScheda.h"

#include "ProgrammaDiProva.h"

namespace {

namespace CampoTestata = quote_header::CampoTestata;
namespace EtichettaTestata = quote_header::EtichettaTestata;
using quote_header::CampoTestataPreventivo;
using quote_header::RicercaCampoTestata;
using quote_header::TestataPreventivo;
using quote_header::UscitaCampoTestata;
using quote_header::ValiditaTestata;

// The boxes of the header the stand-in models, with their field on the header model.
const QMap<CampoTestataPreventivo, int> kIndici = {
    {CampoTestataPreventivo::DataRif, CampoTestata::DataRif},
    {CampoTestataPreventivo::Intestatario, CampoTestata::Intestatario},
    {CampoTestataPreventivo::ScontoCli, CampoTestata::ScontoCli},
    {CampoTestataPreventivo::ScontoPag, CampoTestata::ScontoPag},
};

// The header window as the field handling sees it: texts, errors and enabled state by index, and a log of what
// the handling asked the window to do, in order.
class FinestraFinta : public quote_header::FinestraUscitaCampoTestata {
public:
    QMap<int, QString> testi;
    QSet<int> errati;
    QSet<int> bloccati;
    QMap<int, int> gemelli;
    int stato = StatoScheda::Inserimento; // -1: no page controller
    QDate dataMemorizzata;
    QString messaggio;           // the panel "Messaggio"
    int causaMessaggio = -1;     // the box it is about
    QStringList avvisi;          // message boxes
    QStringList passi;           // what the window did
    QMap<int, bool> decodifiche; // box -> changed, for each code decoded

    bool HaCampo(int indice) const override { return testi.contains(indice); }
    QString TestoCampo(int indice) const override { return testi.value(indice); }
    void ScriviCampo(int indice, const QString& testo) override { testi[indice] = testo; }
    bool CampoAbilitato(int indice) const override { return !bloccati.contains(indice); }
    bool CampoInErrore(int indice) const override { return errati.contains(indice); }
    bool CampoVuoto(int indice) const override { return testi.value(indice).trimmed().isEmpty(); }
    int GemelloNascosto(int indice) const override { return gemelli.value(indice); }

    TestataPreventivo TestataDaiCampi() const override {
        TestataPreventivo t;
        t.anno = testi.value(CampoTestata::Anno).toInt();
        t.data = QDate::fromString(testi.value(CampoTestata::DataRif), QStringLiteral("dd/MM/yyyy"));
        t.intestatario = testi.value(CampoTestata::Intestatario);
        t.scontoCli = testi.value(CampoTestata::ScontoCli);
        t.scontoPag = testi.value(CampoTestata::ScontoPag);
        for (auto it = kIndici.begin(); it != kIndici.end(); ++it)
            t.validita.Imposta(it.key(), errati.contains(it.value()));
        return t;
    }
    void CampiDaTestata(const TestataPreventivo& t, const TestataPreventivo& prima) override {
        if (t.anno != prima.anno)
            testi[CampoTestata::Anno] = QString::number(t.anno);
    }
    void MostraValidita(const ValiditaTestata& v, CampoTestataPreventivo campo) override {
        if (v.InErrore(campo))
            errati.insert(kIndici.value(campo));
        else
            errati.remove(kIndici.value(campo));
    }

    void MessaggioCampo(const QString& testo, int indice) override {
        messaggio = testo;
        causaMessaggio = indice;
    }
    void MessaggioSuperato(int) override { passi << QStringLiteral("superato"); }
    void MostraSuggerimento(int indice) override { passi << QStringLiteral("suggerimento %1").arg(indice); }
    void Avviso(const QString& testo) override { avvisi << testo; }
    void SelezionaCampo(int indice, bool evidenzia) override {
        passi << QStringLiteral("seleziona %1 %2").arg(indice).arg(evidenzia);
    }
    void TogliEvidenza(int indice) override { passi << QStringLiteral("togli %1").arg(indice); }

    int StatoPagina() override { return stato; }
    QDate DataMemorizzata() override { return dataMemorizzata; }
    void FormaDiModifica(int indice) override { passi << QStringLiteral("modifica %1").arg(indice); }
    void FormaDiVisualizzazione(int indice) override { passi << QStringLiteral("visualizza %1").arg(indice); }
    bool DataValida(int indice, QString& m) override {
        if (QDate::fromString(testi.value(indice), QStringLiteral("dd/MM/yyyy")).isValid() || CampoVuoto(indice))
            return true;
        m = QStringLiteral("Data non valida");
        errati.insert(indice);
        return false;
    }
    QString ContoSenzaTrattini(int indice) const override { return QString(testi.value(indice)).remove('-'); }
    void CercaNumeroDigitato() override { passi << QStringLiteral("cerca numero"); }
    void Comando(const QString& chiave) override { passi << QStringLiteral("comando ") + chiave; }

    void DecodificaCodice(int indice, bool cambiato) override { decodifiche.insert(indice, cambiato); }
    void MostraRitAcc() override { passi << QStringLiteral("ritenuta"); }
    void MostraTotMon() override { passi << QStringLiteral("totali moneta"); }

    bool Fatto(const QString& passo) const { return passi.contains(passo); }
};

// The stock periods of the demo company: 2024 from 1 January to 31 December, 2023 and 2025 around it.
class UscitaCampoTestataDemo : public ProvaDittaDemo {
protected:
    void SetUp() override {
        ProvaDittaDemo::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        ImpostaParametriPreventivi();
    }
};

// A quote date changed: a new quote or a search takes the date's stock year; a stored quote keeps the stock year
// of the date it was stored with, and a date out of it, or out of the periods, is refused in a box and on the
// status bar, marked, and not decoded. An unchanged date is decoded without the year's check.
TEST_P(UscitaCampoTestataDemo, LaDataDelPreventivoEIlSuoAnno) {
    const QString fuori = QStringLiteral("La data ordine non è nell'esercizio per il magazzino indicato dalla data "
                                         "precedentemente memorizzata");
    struct Caso {
        const char* nome;
        int stato;
        const char* ingresso;
        const char* data;
        const char* annoDopo;
        bool rifiutata;
        QString inizio;
    } const casi[] = {
        {"nuovo nello stesso anno", StatoScheda::Inserimento, "10/01/2024", "10/06/2024", "2024", false, {}},
        {"nuovo in un altro anno", StatoScheda::Inserimento, "10/01/2024", "10/06/2025", "2025", false, {}},
        {"ricerca", StatoScheda::Ricerca, "10/01/2024", "10/06/2023", "2023", false, {}},
        {"nuovo oltre i periodi", StatoScheda::Inserimento, "10/01/2024", "10/06/2026", "0", true,
         QStringLiteral("La data ordine è oltre un anno successivo")},
        {"memorizzato nel suo anno", StatoScheda::Memorizzato, "10/01/2024", "20/12/2024", "2024", false, {}},
        {"memorizzato in un altro anno", StatoScheda::Memorizzato, "10/01/2024", "10/02/2025", "2024", true, fuori},
        {"invariata", StatoScheda::Memorizzato, "10/02/2025", "10/02/2025", "2024", false, {}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        FinestraFinta f;
        f.stato = k.stato;
        f.dataMemorizzata = QDate(2024, 1, 10);
        f.testi = {{CampoTestata::NumRif, QStringLiteral("7")},
                   {CampoTestata::Anno, QStringLiteral("2024")},
                   {CampoTestata::Stato, QString()},
                   {CampoTestata::DataRif, QString::fromLatin1(k.ingresso)}};
        UscitaCampoTestata uscita(f);
        uscita.Entra(CampoTestata::DataRif, false);
        f.testi[CampoTestata::DataRif] = QString::fromLatin1(k.data);
        uscita.Lascia(CampoTestata::DataRif, QString());
        EXPECT_EQ(f.testi.value(CampoTestata::Anno), QString::fromLatin1(k.annoDopo));
        EXPECT_EQ(f.errati.contains(CampoTestata::DataRif), k.rifiutata);
        EXPECT_EQ(f.avvisi.size(), k.rifiutata ? 1 : 0);
        if (k.rifiutata) {
            EXPECT_TRUE(f.avvisi.value(0).startsWith(k.inizio)) << f.avvisi.value(0).toStdString();
            EXPECT_EQ(f.messaggio, f.avvisi.value(0));
            EXPECT_EQ(f.causaMessaggio, CampoTestata::DataRif);
            EXPECT_FALSE(f.decodifiche.contains(CampoTestata::DataRif)); // a refused date decodes nothing
        } else {
            EXPECT_TRUE(f.messaggio.isEmpty());
            ASSERT_TRUE(f.decodifiche.contains(CampoTestata::DataRif));
        }
    }
}

// The account in its display form; one typed with its dashes is marked, its name cleared, and no warehouse follows.
TEST_P(UscitaCampoTestataDemo, IlContoDelCliente) {
    struct Caso {
        const char* digitato;
        const char* mostrato;
        bool errato;
        const char* magazzino;
    } const casi[] = {
        {"06010001", "06-01-0001", false, "06010001"},
        {"06-01-0001", "06-01-0001", true, "vecchio"},
        {"", "", false, ""},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.digitato);
        FinestraFinta f;
        f.testi = {{CampoTestata::Intestatario, QString()},
                   {CampoTestata::RagSocCliVista, QStringLiteral("Nome")},
                   {CampoTestata::MagazzDest, QStringLiteral("vecchio")},
                   {CampoTestata::Stato, QString()}};
        UscitaCampoTestata uscita(f);
        uscita.Entra(CampoTestata::Intestatario, false);
        f.testi[CampoTestata::Intestatario] = QString::fromLatin1(k.digitato);
        uscita.Lascia(CampoTestata::Intestatario, QString());
        EXPECT_EQ(f.testi.value(CampoTestata::Intestatario), QString::fromLatin1(k.mostrato));
        EXPECT_EQ(f.errati.contains(CampoTestata::Intestatario), k.errato);
        EXPECT_EQ(f.testi.value(CampoTestata::RagSocCliVista), k.errato ? QString() : QStringLiteral("Nome"));
        EXPECT_EQ(f.testi.value(CampoTestata::MagazzDest), QString::fromLatin1(k.magazzino));
        // decoded in every case, as changed unless left blank: a wrong account clears the customer's values
        ASSERT_TRUE(f.decodifiche.contains(CampoTestata::Intestatario));
        EXPECT_EQ(f.decodifiche.value(CampoTestata::Intestatario), *k.digitato != 0);
    }
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(UscitaCampoTestataDemo);

// A discount chain that does not read is marked and told about its box; mended, it is cleared and the panel is
// left to the window (the message goes when the box is left again).
TEST(UscitaCampoTestata, UnoScontoCheNonSiLegge) {
    FinestraFinta f;
    f.testi = {{CampoTestata::ScontoCli, QString()}, {CampoTestata::ScontoPag, QString()}};
    UscitaCampoTestata uscita(f);
    struct Caso {
        int indice;
        const char* testo;
        bool valido;
    } const casi[] = {{CampoTestata::ScontoCli, "10++5", false},
                      {CampoTestata::ScontoCli, "10+5", true},
                      {CampoTestata::ScontoPag, "1O", false},
                      {CampoTestata::ScontoPag, "", true}};
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.testo);
        f.messaggio.clear();
        f.causaMessaggio = -1;
        f.testi[k.indice] = QString::fromLatin1(k.testo);
        uscita.Lascia(k.indice, QString());
        EXPECT_EQ(f.errati.contains(k.indice), !k.valido);
        EXPECT_EQ(f.messaggio, k.valido ? QString() : QStringLiteral("Sconto non valido"));
        EXPECT_EQ(f.causaMessaggio, k.valido ? -1 : k.indice);
    }
    // the other box's error is its own
    EXPECT_FALSE(f.errati.contains(CampoTestata::ScontoCli));
}

// The quote's number left: blank on a new quote is "0" again; "0" on a shown quote looks the quote up and starts a
// new search, unless a command runs (a "Ricerca" only looks it up); without a page controller it is only trimmed.
TEST(UscitaCampoTestata, IlNumeroLasciato) {
    struct Caso {
        int stato;
        const char* testo;
        const char* comando;
        const char* dopo;
        bool cerca, ricerca;
    } const casi[] = {
        {StatoScheda::Inserimento, " ", "", "0", false, false},
        {StatoScheda::Inserimento, "0", "", "0", false, false},
        {StatoScheda::Memorizzato, " 0 ", "", "0", true, true},
        {StatoScheda::Memorizzato, "0", "Salva", "0", false, false},
        {StatoScheda::Memorizzato, "0", "Ricerca", "0", true, false},
        {StatoScheda::Memorizzato, " 12", "", "12", false, false},
        {-1, " 0 ", "", "0", false, false},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.testo) + "|" + k.comando);
        FinestraFinta f;
        f.stato = k.stato;
        f.testi = {{CampoTestata::NumRif, QString::fromLatin1(k.testo)}};
        UscitaCampoTestata(f).Lascia(CampoTestata::NumRif, QString::fromLatin1(k.comando));
        EXPECT_EQ(f.testi.value(CampoTestata::NumRif), QString::fromLatin1(k.dopo));
        EXPECT_EQ(f.Fatto(QStringLiteral("cerca numero")), k.cerca);
        EXPECT_EQ(f.Fatto(QStringLiteral("comando Ricerca")), k.ricerca);
    }
}

// A code box counts as changed against its text on entry, letter case aside; one entered in error always does. A
// box never entered counts against an empty text.
TEST(UscitaCampoTestata, UnCodiceCambiatoSecondoIlTestoDIngresso) {
    struct Caso {
        const char* ingresso;
        bool erratoEntrando;
        const char* uscita;
        bool cambiato;
    } const casi[] = {
        {"PRE", false, "PRE", false}, {"PRE", false, "pre", false}, {"PRE", false, "ORD", true},
        {"PRE", true, "PRE", true},   {"", false, "PRE", true},     {"PRE", false, "", true},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::string(k.ingresso) + (k.erratoEntrando ? " errato" : "") + " -> " + k.uscita);
        FinestraFinta f;
        f.testi = {{CampoTestata::FattDocumento, QString::fromLatin1(k.ingresso)}, {CampoTestata::Stato, QString()}};
        if (k.erratoEntrando)
            f.errati.insert(CampoTestata::FattDocumento);
        UscitaCampoTestata uscita(f);
        uscita.Entra(CampoTestata::FattDocumento, false);
        f.errati.clear();
        f.testi[CampoTestata::FattDocumento] = QString::fromLatin1(k.uscita);
        uscita.Lascia(CampoTestata::FattDocumento, QString());
        ASSERT_TRUE(f.decodifiche.contains(CampoTestata::FattDocumento));
        EXPECT_EQ(f.decodifiche.value(CampoTestata::FattDocumento), k.cambiato);
    }
    FinestraFinta f;
    f.testi = {{CampoTestata::Moneta, QStringLiteral("EUR")}};
    UscitaCampoTestata(f).VerificaCambiati(CampoTestata::Moneta);
    EXPECT_TRUE(f.decodifiche.value(CampoTestata::Moneta));
}

// Entering a box: the "0" of a new quote is emptied to be typed over; the year of a quote still to be numbered is
// not followed; a processed quote's box is selected without highlight; while a command moves the focus only the
// number and the date are served.
TEST(UscitaCampoTestata, EntrandoInUnaCasella) {
    FinestraFinta f;
    f.testi = {{CampoTestata::NumRif, QStringLiteral("0")},
               {CampoTestata::Anno, QStringLiteral("2024")},
               {CampoTestata::Descrizione, QStringLiteral("Arredo")},
               {CampoTestata::Stato, QString()}};
    UscitaCampoTestata uscita(f);
    uscita.Entra(CampoTestata::NumRif, false);
    EXPECT_EQ(f.testi.value(CampoTestata::NumRif), QString());
    EXPECT_EQ(f.passi, (QStringList{QStringLiteral("suggerimento 10"), QStringLiteral("modifica 10"),
                                    QStringLiteral("seleziona 10 1")}));

    f.passi.clear();
    f.testi[CampoTestata::NumRif] = QStringLiteral("0");
    uscita.Entra(CampoTestata::Anno, false);
    EXPECT_EQ(f.passi, QStringList{QStringLiteral("suggerimento 20")});

    f.passi.clear();
    uscita.Entra(CampoTestata::Descrizione, true);
    EXPECT_TRUE(f.passi.isEmpty());
    uscita.Entra(CampoTestata::DataRif, true); // no such box in this stand-in
    EXPECT_TRUE(f.passi.isEmpty());

    f.testi[CampoTestata::Stato] = QStringLiteral("e");
    uscita.Entra(CampoTestata::Descrizione, false);
    EXPECT_TRUE(f.Fatto(QStringLiteral("seleziona 95 0")));
    EXPECT_EQ(uscita.TestoIngresso(CampoTestata::Descrizione), QStringLiteral("Arredo"));
}

// Leaving a box: its highlight and superseded message go first; a visible copy writes its hidden box unless it is
// locked; another box goes back to its display form; a changed withholding tax recomputes it, an unchanged one
// does not; a rate left recomputes the totals in the quote's currency.
TEST(UscitaCampoTestata, LasciandoUnaCasella) {
    FinestraFinta f;
    f.testi = {
        {CampoTestata::RagSocCliVista, QStringLiteral("Rossi")}, {CampoTestata::RagSocCli, QString()},
        {CampoTestata::Descrizione, QStringLiteral("Arredo")},   {CampoTestata::PercRitAcc, QStringLiteral("20")},
        {CampoTestata::Cambio, QStringLiteral("1,1")},           {CampoTestata::Stato, QString()}};
    f.gemelli = {{CampoTestata::RagSocCliVista, CampoTestata::RagSocCli}};
    UscitaCampoTestata uscita(f);

    uscita.Lascia(CampoTestata::RagSocCliVista, QString());
    EXPECT_EQ(f.passi, (QStringList{QStringLiteral("togli 70"), QStringLiteral("superato")}));
    EXPECT_EQ(f.testi.value(CampoTestata::RagSocCli), QStringLiteral("Rossi"));
    f.bloccati.insert(CampoTestata::RagSocCliVista);
    f.testi[CampoTestata::RagSocCliVista] = QStringLiteral("Bianchi");
    uscita.Lascia(CampoTestata::RagSocCliVista, QString());
    EXPECT_EQ(f.testi.value(CampoTestata::RagSocCli), QStringLiteral("Rossi"));

    f.passi.clear();
    uscita.Lascia(CampoTestata::Descrizione, QString());
    EXPECT_TRUE(f.Fatto(QStringLiteral("visualizza 95")));

    uscita.Entra(CampoTestata::PercRitAcc, false);
    uscita.Lascia(CampoTestata::PercRitAcc, QString());
    EXPECT_FALSE(f.Fatto(QStringLiteral("ritenuta")));
    uscita.Entra(CampoTestata::PercRitAcc, false);
    f.testi[CampoTestata::PercRitAcc] = QStringLiteral("23");
    uscita.Lascia(CampoTestata::PercRitAcc, QString());
    EXPECT_TRUE(f.Fatto(QStringLiteral("ritenuta")));

    uscita.Lascia(CampoTestata::Cambio, QString());
    EXPECT_TRUE(f.Fatto(QStringLiteral("totali moneta")));
    EXPECT_EQ(f.passi.count(QStringLiteral("totali moneta")), 1);

    // a date box that does not read says so about itself and stops there
    f.testi[CampoTestata::DataCons] = QStringLiteral("31/02/2024");
    uscita.Lascia(CampoTestata::DataCons, QString());
    EXPECT_EQ(f.messaggio, QStringLiteral("Data non valida"));
    EXPECT_EQ(f.causaMessaggio, CampoTestata::DataCons);
    EXPECT_FALSE(f.decodifiche.contains(CampoTestata::DataCons));
}

// Each code box opens its list on its field, its description going to its label or box; the document types only
// of quotes, the customers' accounts, the customer's declarations, the customer's addresses (of its kind when
// known); a box without a list opens none.
TEST(UscitaCampoTestata, LeListeDiRicerca) {
    FinestraFinta f;
    f.testi = {{CampoTestata::Intestatario, QStringLiteral("06-01-0001")}, {CampoTestata::Tipo, QString()}};
    UscitaCampoTestata uscita(f);
    const auto documento = uscita.Ricerca(CampoTestata::FattDocumento);
    ASSERT_TRUE(documento);
    EXPECT_EQ(documento->campo, QStringLiteral("FattDocumento"));
    EXPECT_TRUE(documento->suEtichetta);
    EXPECT_EQ(documento->indiceDescrizione, EtichettaTestata::DescFattDocumento);
    EXPECT_EQ(documento->filtro, QStringLiteral(" Interno = 'N' and Tipo = 'P'"));

    const auto cliente = uscita.Ricerca(CampoTestata::Intestatario);
    ASSERT_TRUE(cliente);
    EXPECT_EQ(cliente->campo, QStringLiteral("Conto"));
    EXPECT_FALSE(cliente->suEtichetta);
    EXPECT_EQ(cliente->indiceDescrizione, CampoTestata::RagSocCliVista);
    EXPECT_EQ(cliente->opzione, QVariant(QStringLiteral("3")));

    EXPECT_EQ(uscita.Ricerca(CampoTestata::PdcDicIntenti)->opzione, QVariant(QStringLiteral("06010001")));

    auto indirizzo = uscita.Ricerca(CampoTestata::IndSped);
    ASSERT_TRUE(indirizzo);
    EXPECT_EQ(indirizzo->prefisso, QStringLiteral("RagSoc"));
    EXPECT_EQ(indirizzo->opzione, QVariant(QStringLiteral("06-01-0001")));
    f.testi[CampoTestata::Tipo] = QStringLiteral("C");
    indirizzo = uscita.Ricerca(CampoTestata::IndSped);
    EXPECT_EQ(indirizzo->opzione, QVariant(QVariantList{QStringLiteral("C"), QStringLiteral("06-01-0001")}));

    const auto nota = uscita.Ricerca(CampoTestata::NumNota2);
    ASSERT_TRUE(nota);
    EXPECT_EQ(nota->campo, QStringLiteral("NotaFissa"));
    EXPECT_EQ(nota->indiceDescrizione, EtichettaTestata::DescNumNota2);
    for (int senza : {CampoTestata::Descrizione, CampoTestata::DataRif, CampoTestata::Cambio})
        EXPECT_FALSE(uscita.Ricerca(senza)) << senza;
}

// A hint of several lines goes on the status bar's one line.
TEST(UscitaCampoTestata, IlSuggerimentoSuUnaRiga) {
    const std::pair<const char*, const char*> casi[] = {
        {"Anno del preventivo", "Anno del preventivo"},
        {"Numero\r\nF3 primo  \n  F4 ultimo", "Numero - F3 primo - F4 ultimo"},
        {"\r\n\r\nSolo questa\r\n", "Solo questa"},
        {"", ""},
    };
    for (const auto& [suggerimento, atteso] : casi)
        EXPECT_EQ(quote_header::SuggerimentoSuUnaRiga(QString::fromLatin1(suggerimento)), QString::fromLatin1(atteso))
            << suggerimento;
}

} // namespace
