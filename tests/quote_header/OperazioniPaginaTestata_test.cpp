// The header's work before and after each operation of its page controller, on a stand-in window: the requests and
// refusals before, what each operation shows and clears after, the commands of a page state, the focus after a
// quote is shown and the personal insert order.
#include "OperazioniPaginaTestata.h"

#include <QLineEdit>
#include <QMap>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

#include "ControlliTestata.h"
#include "GestPaginaScheda.h"
#include "ImpostazioniTestata.h"
#include "SalvataggioDiProva.h"

namespace {

namespace CampoTestata = quote_header::CampoTestata;
using quote_header::ComandiPagina;
using quote_header::FuocoDopoSpostamento;
using quote_header::OperazioniPaginaTestata;
using quote_header::StatoComandi;

// The header window as the call-backs reach it: its boxes by index, its page state, and every step it is asked for,
// in order.
class FinestraFinta : public quote_header::FinestraOperazioniPagina {
public:
    int StatoPagina() override { return stato; }
    QString Testo(int campo) const override { return testi.value(campo); }
    void ScriviCasella(int campo, const QString& testo) override {
        testi[campo] = testo;
        eventi << QStringLiteral("scrive %1 '%2'").arg(campo).arg(testo);
    }
    bool CampoAbilitato(int indice) const override { return indice != CampoTestata::Listino || listinoAbilitato; }
    const quote_header::ImpostazioniTestata& impostazioni() const override { return imp; }
    QWidget* CampoTxt(int indice, bool appo) override { return appo ? nullptr : caselle.value(indice); }
    int AbilitazioneTestata() const override { return 1; }
    int AnnoMag() const override { return 2024; }
    void ChiediInserimento() override { eventi << QStringLiteral("nuovo"); }
    void ModoScrittura(bool scrivibile) override { eventi << QStringLiteral("scrittura %1").arg(scrivibile); }
    bool InMovimento() override { return inMovimento; }
    void FuocoSulNumero() override { eventi << QStringLiteral("fuoco numero"); }
    bool PrimaDiCancellare() override {
        eventi << QStringLiteral("prima di cancellare");
        return cancellabile;
    }
    void DopoCancellazione(bool cancellato) override { eventi << QStringLiteral("cancellato %1").arg(cancellato); }
    void IniziaSecondaFaseDuplicazione() override { eventi << QStringLiteral("seconda fase"); }
    void DopoDuplicazione(const QVariant&, const QVariantList& a) override {
        eventi << QStringLiteral("duplicato %1").arg(a.value(1).toInt());
    }
    void TogliMessaggioStato() override { eventi << QStringLiteral("via il messaggio"); }
    void ComandoConcluso() override { eventi << QStringLiteral("comando concluso"); }
    void MostraTipoOperazione(const QString& testo) override { eventi << testo; }
    void AbilitaComando(const QString& parola, bool abilitato) override { comandi[parola] = abilitato; }
    void AbilitaMoneta(bool abilitata) override { comandi[QStringLiteral("moneta")] = abilitata; }
    void AbilitaGrigliaRighe(bool abilitata) override { comandi[QStringLiteral("griglia")] = abilitata; }
    int PaginaMostrata() const override { return pagina; }
    void MostraPagina(int p) override { eventi << QStringLiteral("pagina %1").arg(p); }
    void FuocoSullePagine() override { eventi << QStringLiteral("fuoco pagine"); }
    void MettiFuocoSu(int campo) override { eventi << QStringLiteral("fuoco %1").arg(campo); }
    QString NomeControlloAttivo() const override { return attivo; }
    QWidget* FinestraDelFuoco() override { return &finestra; }
    void MostraTutto() override { eventi << QStringLiteral("mostra tutto"); }
    void MostraNuovo() override { eventi << QStringLiteral("mostra nuovo"); }
    void MostraCodificatiEColori() override { eventi << QStringLiteral("codificati"); }
    void MostraEtichetteDelloStato(int s) override { eventi << QStringLiteral("etichette %1").arg(s); }
    void AbilDisabVariaz(bool vuoto, bool) override { eventi << QStringLiteral("abilita %1").arg(vuoto); }
    void MostraRighe(bool documenti) override { eventi << QStringLiteral("righe %1").arg(documenti); }
    void SvuotaCopie() override { eventi << QStringLiteral("svuota"); }
    void DecodDefault() override { eventi << QStringLiteral("predefiniti"); }
    void MostraPiedeMemorizzato() override { eventi << QStringLiteral("piede memorizzato"); }

    // The boxes of a personal insert order, in a window of their own.
    void Caselle(std::initializer_list<int> indici) {
        for (int i : indici) {
            auto* box = new QLineEdit(&finestra);
            box->setObjectName(QStringLiteral("txt_%1").arg(i));
            caselle.insert(i, box);
        }
    }

    int stato = StatoScheda::Ricerca;
    QMap<int, QString> testi;
    quote_header::ImpostazioniTestata imp;
    bool listinoAbilitato = true, inMovimento = false, cancellabile = true;
    int pagina = 0;
    QString attivo;
    QStringList eventi;
    QMap<QString, bool> comandi;
    QWidget finestra;
    QMap<int, QWidget*> caselle;
};

class OperazioniPagina : public ::testing::Test {
protected:
    QVariant Prima(int op, QVariantList a = {}) { return operazioni.PersPagPri(op, rit, a); }
    QVariant Dopo(int op, QVariantList a = {}) { return operazioni.PersPagDop(op, rit, a); }

    FinestraFinta f;
    SalvataggioFinto s;
    quote_header::SalvataggioTestata salvataggio{s, s.propagazione};
    OperazioniPaginaTestata operazioni{f, salvataggio};
    QVariant rit;
};

// Before a search, without a year the stock year is searched and number 0 asks for a new quote; in any other state
// the boxes are the quote's own. A deletion refused answers 1; the second phase of a duplication is the window's;
// an operation without a step lets the controller go on.
TEST_F(OperazioniPagina, PrimaDiOgniOperazione) {
    const struct {
        const char* nome;
        int op, stato;
        QMap<int, QString> testi;
        QVariantList array;
        bool cancellabile;
        QStringList eventi;
        int risposta;
    } casi[] = {
        {"ricerca senza anno", OperScheda::RicercaChiave, StatoScheda::Ricerca, {}, {}, true, {"scrive 20 '2024'"}, 0},
        {"ricerca del numero 0",
         OperScheda::RicercaChiave,
         StatoScheda::Ricerca,
         {{CampoTestata::Anno, "2023"}, {CampoTestata::NumRif, " 0 "}},
         {},
         true,
         {"nuovo"},
         0},
        {"ricerca da un preventivo mostrato",
         OperScheda::RicercaChiave,
         StatoScheda::Memorizzato,
         {{CampoTestata::NumRif, "0"}},
         {},
         true,
         {},
         0},
        {"senza controller si cerca", OperScheda::RicercaChiave, -1, {}, {}, true, {"scrive 20 '2024'"}, 0},
        {"cancellazione rifiutata",
         OperScheda::Cancellazione,
         StatoScheda::Memorizzato,
         {},
         {},
         false,
         {"prima di cancellare"},
         1},
        {"cancellazione ammessa",
         OperScheda::Cancellazione,
         StatoScheda::Memorizzato,
         {},
         {},
         true,
         {"prima di cancellare"},
         0},
        {"prima fase della duplicazione", OperScheda::Duplicazione, StatoScheda::Memorizzato, {}, {0, 1}, true, {}, 0},
        {"seconda fase della duplicazione",
         OperScheda::Duplicazione,
         StatoScheda::Duplicazione,
         {},
         {0, 2},
         true,
         {"seconda fase"},
         0},
        {"numero in ricerca", OperScheda::ControlloNumero, StatoScheda::Ricerca, {}, {}, true, {}, 0},
        {"aggancio senza uso", quote_header::kAggancioSenzaUso, StatoScheda::Memorizzato, {}, {}, true, {}, 0},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        f.stato = k.stato;
        f.testi = k.testi;
        f.cancellabile = k.cancellabile;
        f.eventi.clear();
        rit = QVariant();
        EXPECT_EQ(Prima(k.op, k.array).toInt(), k.risposta);
        EXPECT_EQ(f.eventi, k.eventi);
    }
    // a write starts its count of attempts
    Prima(OperScheda::Scrittura);
    EXPECT_EQ(salvataggio.Tentativi(), 1);
}

// Without a page controller nothing follows any operation.
TEST_F(OperazioniPagina, SenzaControllerNienteDopo) {
    f.stato = -1;
    for (int op : {OperScheda::CambioStato, OperScheda::Spostamento, OperScheda::Pulizia, OperScheda::Salvataggio,
                   OperScheda::Cancellazione, OperScheda::Duplicazione, OperScheda::Scrittura})
        EXPECT_EQ(Dopo(op, {true, true, 0}).toInt(), 0) << op;
    EXPECT_TRUE(f.eventi.isEmpty()) << f.eventi.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(f.comandi.isEmpty());
}

// A stored quote shown is decoded whole and gets its rows (and the documents made from it on their page); a new
// one its instalments and VAT; both lose the last quote's message and are snapshotted.
TEST_F(OperazioniPagina, UnPreventivoMostrato) {
    s.testata.testata.iva = QStringLiteral("22");
    f.stato = StatoScheda::Memorizzato;
    f.testi[CampoTestata::Stato] = QStringLiteral("P");
    f.pagina = 5;
    Dopo(OperScheda::Spostamento);
    EXPECT_EQ(f.eventi, QStringList({"via il messaggio", "mostra tutto", "codificati", "etichette 1", "abilita 0",
                                     "scrittura 1", "righe 1"}));
    EXPECT_EQ(salvataggio.Base().iva, QStringLiteral("22"));

    f.eventi.clear();
    s.testata.testata.iva = QStringLiteral("10");
    f.stato = StatoScheda::Inserimento;
    f.testi.clear();
    f.pagina = 0;
    Dopo(OperScheda::Spostamento);
    EXPECT_EQ(f.eventi, QStringList({"via il messaggio", "mostra nuovo", "codificati", "etichette 2", "abilita 1",
                                     "scrittura 1"}));
    EXPECT_EQ(salvataggio.Base().iva, QStringLiteral("10"));
}

// A page cleared: the number and year as a search wants them unless the page is moving between quotes; the
// window's copies kept through a duplication; a new quote's defaults decoded.
TEST_F(OperazioniPagina, LaPaginaSvuotata) {
    const struct {
        const char* nome;
        int stato;
        bool inMovimento, perNuovo;
        QStringList eventi;
    } casi[] = {
        {"ricerca",
         StatoScheda::Ricerca,
         false,
         false,
         {"via il messaggio", "scrive 10 ''", "scrive 20 '2024'", "abilita 1", "svuota"}},
        {"nuovo",
         StatoScheda::Inserimento,
         false,
         true,
         {"via il messaggio", "scrive 20 '2024'", "abilita 1", "svuota", "predefiniti"}},
        {"in movimento", StatoScheda::Ricerca, true, false, {"via il messaggio", "abilita 1", "svuota"}},
        {"duplicazione",
         StatoScheda::Duplicazione,
         false,
         false,
         {"via il messaggio", "scrive 20 '2024'", "abilita 1"}},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.nome);
        f.eventi.clear();
        f.stato = k.stato;
        f.inMovimento = k.inMovimento;
        Dopo(OperScheda::Pulizia, {QVariant(), k.perNuovo});
        EXPECT_EQ(f.eventi, k.eventi);
    }
}

// After a save refused the command ends; a deletion and a duplication end in the window; a state change shows
// its caption and, in insert, the first page and the number box of the designed order.
TEST_F(OperazioniPagina, DopoSalvataggioCancellazioneDuplicazioneECambioDiStato) {
    f.stato = StatoScheda::Inserimento;
    rit = 1;
    Dopo(OperScheda::Salvataggio, {false});
    EXPECT_EQ(f.eventi, QStringList({"comando concluso"}));
    f.eventi.clear();
    rit = QVariant();
    Dopo(OperScheda::Salvataggio, {false});
    EXPECT_TRUE(f.eventi.isEmpty()); // nothing written, nothing refused

    f.stato = StatoScheda::Ricerca;
    Dopo(OperScheda::Cancellazione, {true});
    Dopo(OperScheda::Duplicazione, {true, 2});
    Dopo(OperScheda::Scrittura, {true, 0, 0});
    EXPECT_EQ(f.eventi, QStringList({"cancellato 1", "duplicato 2"}));
    EXPECT_TRUE(rit.isNull());

    f.eventi.clear();
    f.stato = StatoScheda::Inserimento;
    f.imp.miGestFoldIns = 3;
    Dopo(OperScheda::CambioStato, {StatoScheda::Inserimento});
    EXPECT_EQ(f.eventi, QStringList({"Inserimento", "scrittura 1", "pagina 3", "fuoco numero"}));
    EXPECT_EQ(f.comandi.value(QStringLiteral("Dettaglio")), true);
    EXPECT_EQ(f.comandi.value(QStringLiteral("Stampa")), false);
    EXPECT_EQ(f.comandi.value(QStringLiteral("moneta")), true);
    EXPECT_EQ(f.comandi.value(QStringLiteral("griglia")), false);
    EXPECT_FALSE(f.comandi.contains(QStringLiteral("Salva")));
}

// A quote with a description belongs to the login of the company's setting (any letter case); a read-only window
// writes nothing; a processed quote can be neither saved nor deleted; the rows grid works on a stored quote.
TEST(ComandiPagina, LoStatoDecideComandiEScrittura) {
    const int M = StatoScheda::Memorizzato, I = StatoScheda::Inserimento;
    const struct {
        const char* nome;
        StatoComandi stato;
        ComandiPagina attesi;
    } casi[] = {
        {"memorizzato", {M, M, "", 1, "", "anna", ""}, {true, true, true, false, true, true, true}},
        {"inserimento", {I, I, "", 1, "", "anna", ""}, {true, false, false, true, true, true, false}},
        {"del proprietario", {M, M, "", 1, "MARIO", "mario", "Offerta"}, {true, true, true, false, true, true, true}},
        {"di un altro", {M, M, "", 1, "MARIO", "anna", "Offerta"}, {true, true, true, false, false, true, true}},
        {"senza descrizione", {M, M, "", 1, "MARIO", "anna", "  "}, {true, true, true, false, true, true, true}},
        {"finestra in lettura", {M, M, "", 0, "", "anna", ""}, {true, true, true, false, false, true, true}},
        {"evaso", {M, M, " e", 1, "", "anna", ""}, {true, true, true, false, true, false, true}},
        {"parzialmente evaso", {M, M, "P", 1, "", "anna", ""}, {true, true, true, false, true, true, true}},
        {"stato passato mentre la pagina cambia",
         {M, I, "", 1, "", "anna", ""},
         {true, true, true, false, true, true, false}},
    };
    for (const auto& k : casi)
        EXPECT_EQ(OperazioniPaginaTestata::Comandi(k.stato), k.attesi) << k.nome;
}

// After a quote is shown the focus stays where it was unless it was on the rows grid or the tabs: then a quote
// without a state starts at its date, otherwise at the page's first box; a processed quote puts it on the tabs.
TEST(FuocoDopoSpostamento, DoveVaIlFuoco) {
    const struct {
        const char* nome;
        FuocoDopoSpostamento fuoco;
        int campo;
    } casi[] = {
        {"evaso", {true, false, "PicDett", 0, true}, quote_header::kFuocoSullePagine},
        {"dalle righe senza stato", {false, true, "picdett", 2, true}, CampoTestata::DataRif},
        {"dalle righe con stato", {false, false, "PicDett", 0, true}, CampoTestata::Listino},
        {"dalle pagine, listino chiuso", {false, true, "TasPagine", 0, false}, CampoTestata::Pagamento},
        {"dalle pagine, pagina note", {false, true, "TasPagine", 2, true}, CampoTestata::StampoNota},
        {"dalle pagine, pagina dei documenti", {false, true, "TasPagine", 5, true}, -1},
        {"da una casella", {false, true, "txt_30", 0, true}, -1},
    };
    for (const auto& k : casi)
        EXPECT_EQ(OperazioniPaginaTestata::CampoDelFuoco(k.fuoco), k.campo) << k.nome;
}

// In insert a personal order numbers its boxes in its order and ends the command, without the number box of the
// designed order; leaving insert gives each box its designed tab index back.
TEST_F(OperazioniPagina, OrdineDiInserimentoPersonale) {
    f.Caselle({10, 30, 40});
    QWidget* b10 = f.caselle.value(10);
    QWidget* b40 = f.caselle.value(40);
    f.imp.mbOrdIns = true;
    f.imp.miOrdInsTxt = {40, 10};
    f.imp.miOrdInsTabOrig = {7, 3};
    f.imp.miOrdInsSeq = {0, 1};
    f.stato = StatoScheda::Inserimento;
    Dopo(OperScheda::CambioStato, {StatoScheda::Inserimento});
    EXPECT_EQ(b40->property("TabIndex").toInt(), 0);
    EXPECT_EQ(b10->property("TabIndex").toInt(), 1);
    EXPECT_TRUE(f.eventi.contains(QStringLiteral("comando concluso")));
    EXPECT_FALSE(f.eventi.contains(QStringLiteral("fuoco numero")));

    f.stato = StatoScheda::Ricerca;
    Dopo(OperScheda::CambioStato, {StatoScheda::Ricerca});
    EXPECT_EQ(b40->property("TabIndex").toInt(), 7);
    EXPECT_EQ(b10->property("TabIndex").toInt(), 3);
}

} // namespace
