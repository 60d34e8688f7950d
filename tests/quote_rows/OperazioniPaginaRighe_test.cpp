// The rows controller's hooks without the rows window: which step each operation code runs, the refusals before a
// write with their messages and focus, and the work after each outcome, on a window that records what it is asked.
#include "RaeeInerteDiProva.h"
#include "OperazioniPaginaRighe.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QStringList>

#include "ControlliRighe.h"
#include "FinestraRighe.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "NumerazioneRighe.h"
#include "OrdineRighe.h"
#include "RigheRaee.h"

using namespace quote_rows;

namespace {

// A rows window without controls or controller: it answers the row and the totals it is given, and writes every
// message and chore it is asked for into `passi`, in order.
class FinestraDiProva : public FinestraOperazioniRighe, public RaeeInerteDiProva, public FinestraNumerazione {
public:
    // Every call the controller makes on the window lands here as one text, so a comparison of the
    // whole list catches a step that is missing, extra or out of order. The tests clear it between
    // cases, because nothing else empties it.
    QStringList passi;
    RigaInOperazione riga;
    ContestoDettaglio contesto;
    ArticoloRicordato ricordato;
    // MostraCifreTotali only logs the new figures and leaves this pair as it is, so every save in
    // a loop starts again from 100 and 5 and the expected sums do not build up from case to case.
    CifreTotali totali{100, 5};
    bool daLivelli = false;
    int livelliCrea = 0;
    // The answer RicUltNum gives. Empty means the row got its number and the insert goes on; any
    // text, such as "RigDet", is a refusal that goes back to the caller as the name of the field.
    QString esitoNumerazione;
    std::optional<util::CodiceInesistente> codiceInesistente; // a code box holding a code that did not decode
    // The list last handed to OrdinaTab. Clearing `passi` does not clear it, so it says something
    // about a step only when that step also logged "OrdinaTab".
    QList<PostoTab> ordineTab;
    // three text boxes: index → design tab position
    PosizioniTab tab{{20, 5}, {30, 9}, {40, 2}};

    // FinestraOperazioniRighe
    GestPaginaRighe* Controller() override { return nullptr; }
    const ContestoDettaglio& Contesto() const override { return contesto; }
    const ArticoloRicordato& Ricordato() const override { return ricordato; }
    RigaInOperazione RigaNeiCampi() const override { return riga; }
    bool SalvataggioInCorsoDaiLivelli() const override { return daLivelli; }
    CifreTotali TotaliMostrati() const override { return totali; }
    void MostraCifreTotali(const CifreTotali& t) override {
        passi << QStringLiteral("Totali:%1/%2").arg(t.merce).arg(t.qta);
    }
    QVariant RicUltNum() override {
        passi << QStringLiteral("Numera");
        return esitoNumerazione;
    }
    // With no marked rows there is nothing to paste, which is why the last digit of each
    // "Pulsanti:" entry expected below is 0, even on a stored row.
    bool RigheMarcate() const override { return false; }
    void Avvisa(const QString& testo) override { passi << QStringLiteral("Avviso:") + testo; }
    void MostraErrore() override { passi << QStringLiteral("Errore"); }
    void Messaggio(const QString& testo) override { passi << QStringLiteral("Messaggio:") + testo; }
    // Logs the focus value alone. The text of the same refusal reaches the log through Avvisa, and
    // through Messaggio when it has to stay in the panel, so one refusal can leave up to three
    // entries.
    void FuocoSuRifiuto(const RifiutoRiga& rifiuto) override {
        passi << QStringLiteral("Fuoco:%1").arg(int(rifiuto.fuoco));
    }
    std::optional<util::CodiceInesistente> CodiceDaCorreggere() override { return codiceInesistente; }
    QString DidascaliaCampo(int casella) const override { return QStringLiteral("Casella %1:").arg(casella); }
    void SvuotaCampiRiga() override { passi << QStringLiteral("SvuotaCampi"); }
    void NumeroRigaSenzaEvidenza() override { passi << QStringLiteral("NumeroSenzaEvidenza"); }
    void DimenticaPosizioneInserimento() override { passi << QStringLiteral("DimenticaPosizione"); }
    // The log entry carries no positions, to keep the expected lists short; the order itself is
    // kept in `ordineTab` and compared separately.
    void OrdinaTab(const QList<PostoTab>& posti) override {
        ordineTab = posti;
        passi << QStringLiteral("OrdinaTab");
    }
    void FuocoDopoGliEventi(int campo) override { passi << QStringLiteral("FuocoSu:%1").arg(campo); }
    void FuocoSulPrimoCampo() override { passi << QStringLiteral("FuocoPrimo"); }
    // One digit per button, in the order copy, cut, insert, paste: "1110" is everything but paste,
    // "0010" is insert alone.
    void AbilitaPulsanti(const PulsantiStato& p) override {
        passi << QStringLiteral("Pulsanti:%1%2%3%4")
                     .arg(int(p.copia))
                     .arg(int(p.taglia))
                     .arg(int(p.inserisci))
                     .arg(int(p.incolla));
    }
    // An absent print place is written as "-", so that a value left alone can be told from one set
    // to "0".
    void MostraValoriNuovaRiga(const ValoriNuovaRiga& v) override {
        passi << QStringLiteral("ValoriNuova:") + v.tipoRiga + QLatin1Char('/') +
                     v.doveStampoDesLung.value_or(QStringLiteral("-"));
    }
    void SalvaLivelloUnico() override { passi << QStringLiteral("SalvaLivelloUnico"); }
    void RinumeraERimostra() override { passi << QStringLiteral("Rinumera"); }
    void RicalcolaTotali() override { passi << QStringLiteral("RicalcolaTotali"); }
    void RicordaLivelliMostrati() override { passi << QStringLiteral("RicordaLivelli"); }
    void RicordaRitorno(long r, int c) override { passi << QStringLiteral("Ritorno:%1/%2").arg(r).arg(c); }
    int LivelliCrea() const override { return livelliCrea; }
    // Unlike most of the recording methods, this one also keeps the value, and LivelliCrea() then
    // gives it back to the controller. A test that loops over saves has to set it to 0 again
    // before each case.
    void ImpostaLivelliCrea(int valore) override {
        livelliCrea = valore;
        passi << QStringLiteral("LivelliCrea:%1").arg(valore);
    }
    void AvviaTimer(int stato) override { passi << QStringLiteral("Timer:%1").arg(stato); }
    void SvuotaRigaMostrata() override { passi << QStringLiteral("SvuotaMostrata"); }
    void MostraArticoloRiga() override { passi << QStringLiteral("MostraArticolo"); }
    void ImpostaCampoQuantita(int campo) override { passi << QStringLiteral("CampoQuantita:%1").arg(campo); }
    void MostraLivelliEPannello(bool cambia) override { passi << QStringLiteral("Pannello:%1").arg(int(cambia)); }
    void AbilDisabVariaz(bool statoVuoto, bool fuoco) override {
        passi << QStringLiteral("Blocchi:%1%2").arg(int(statoVuoto)).arg(int(fuoco));
    }
    void FuocoRigaMostrata(const QString& tipo) override { passi << QStringLiteral("FuocoRiga:") + tipo; }

    // FinestraNumerazione: the quote and the row, never written here
    qint16 Anno() const override { return 2024; }
    qint32 NumRif() const override { return 1; }
    QString RigDetMostrato() const override { return QString::number(riga.rigDet); }
    QString RigLivMostrato() const override { return QString::number(riga.rigLiv); }
    void MostraNumeri(const QString&, const QString&) override { passi << QStringLiteral("MostraNumeri"); }
    QString ControllaRiga() override { return QString(); }
    int PosizioneInserimento() const override { return 0; }
};

// Builds the controller on the recording window, fresh for each test. The one thing that outlives
// a test is gsGesTaglie, which is global to the process: it is read before the test and put back
// after it, so a test may set it freely without changing the outcome of the next one.
class OperazioniPagina : public ::testing::Test {
protected:
    void SetUp() override { gesTaglie = shell::globali().gsGesTaglie; }
    void TearDown() override { shell::globali().gsGesTaglie = gesTaglie; }

    // Runs the hook called before an operation with an empty data list. The answer is 0 to go on
    // and 1 to stop; `rit` is passed by reference and receives the reason for a stop, usually the
    // name of the field at fault.
    QVariant Prima(int operazione, QVariant& rit) {
        QVariantList dati;
        return operazioni.PersLPaPri(operazione, rit, dati);
    }
    // Runs the hook called after an operation. An empty `esito` means it succeeded and any text
    // means it did not. `dati` is needed by the change of state alone, which reads the new state
    // from it.
    void Dopo(int operazione, const QString& esito = QString(), QVariantList dati = {}) {
        operazioni.PersLPaDop(operazione, QVariant(esito), dati);
    }
    // An article row that passes every check: it has an article, a used-goods value for the margin
    // regime and a position other than 0, so it counts as numbered already. Tests spoil one field
    // at a time. Its total of 30 and quantity of 2 are what a save adds to the window's 100 and 5.
    static RigaInOperazione RigaArticolo() {
        RigaInOperazione r;
        r.tipoRiga = QStringLiteral("A");
        r.articolo = QStringLiteral("SCR-160");
        r.beneUsato = QStringLiteral("N");
        r.quantita = 2;
        r.totaleRiga = 30;
        r.rigDet = 3;
        r.rigLiv = 7;
        return r;
    }

    QString gesTaglie;
    // Must stay declared before the members below: they are built from it, and C++ initialises
    // members in the order of their declaration. The same object serves as the window of all three
    // helpers, so their calls share one log.
    FinestraDiProva f;
    RigheRaee raee{f};
    NumerazioneRighe numerazione{f};
    OrdineRighe ordine;
    // Works on the `ordine` of the fixture and not on a copy of it: the tab test fills `ordine`
    // after this construction and the controller follows the new order.
    OperazioniPaginaRighe operazioni{f, raee, numerazione, ordine};
};

// Both mappings are static, so no window is needed. A code may have a step on one side only: the
// row check and the single row's delete act before, the row shown and the change of state act
// after. Codes outside the known set, here -1 and 99, must give no step on either side rather than
// fall into a neighbour's.
TEST(OperazioniPaginaRighe, OgniCodiceDiOperazioneAvviaIlSuoPassoPrimaEDopo) {
    struct Caso {
        int codice;
        PassoPrima prima;
        PassoDopo dopo;
    } const casi[] = {
        {OperRighe::Comando, PassoPrima::Nessuno, PassoDopo::Nessuno},
        {OperRighe::ControlloRiga, PassoPrima::ControlloRiga, PassoDopo::Nessuno},
        {OperRighe::NuovaRigaPronta, PassoPrima::Nessuno, PassoDopo::NumeroSenzaEvidenza},
        {OperRighe::SenzaUso, PassoPrima::Nessuno, PassoDopo::Nessuno},
        {OperRighe::CambioStato, PassoPrima::Nessuno, PassoDopo::CambioStato},
        {OperRighe::NuovaRiga, PassoPrima::SvuotaRiga, PassoDopo::ValoriNuovaRiga},
        {OperRighe::InserimentoRiga, PassoPrima::Inserimento, PassoDopo::Inserimento},
        {OperRighe::Salvataggio, PassoPrima::Salvataggio, PassoDopo::Salvataggio},
        {OperRighe::RigaMostrata, PassoPrima::Nessuno, PassoDopo::RigaMostrata},
        {OperRighe::Cancellazione, PassoPrima::Cancellazione, PassoDopo::Cancellazione},
        {OperRighe::CancellazioneRiga, PassoPrima::CancellazioneRiga, PassoDopo::Nessuno},
        {OperRighe::ControlloLivelli, PassoPrima::Nessuno, PassoDopo::Nessuno},
        {-1, PassoPrima::Nessuno, PassoDopo::Nessuno},
        {99, PassoPrima::Nessuno, PassoDopo::Nessuno},
    };
    for (const Caso& k : casi) {
        EXPECT_EQ(OperazioniPaginaRighe::Prima(k.codice), k.prima) << k.codice;
        EXPECT_EQ(OperazioniPaginaRighe::Dopo(k.codice), k.dopo) << k.codice;
    }
}

// Goes through the row check as the controller runs it: the row's own rules first, then the code
// box that did not decode. The case with invalid levels has both faults, an error in the levels
// and "ZZ" in box 165, and must report the levels. A descriptive row with the same "ZZ" is
// accepted, while article and manual rows are refused for it.
TEST_F(OperazioniPagina, UnaRigaRifiutataMostraIlMotivoLoLasciaNelPannelloEPortaIlFuoco) {
    struct Caso {
        const char* nome;
        const char* tipo;
        const char* beneUsato;
        const char* comando;
        bool livelliInErrore;
        const char* codice; // in box 165, not decoded ("" none)
        const char* testo;  // "" when the row may be written
        const char* campo;
        FuocoRifiuto fuoco;
    } const casi[] = {
        {"bene usato mancante", "A", "", "", false, "", "Campo Bene Usato obbligatorio", "BeneUsato",
         FuocoRifiuto::BeneUsato},
        {"comando non scelto", "C", "N", "", false, "", "Non è stato scelto il tipo di comando", "Comando",
         FuocoRifiuto::TipoComando},
        {"livelli non validi", "A", "N", "", true, "ZZ", "Codice livello non valido", "Livelli", FuocoRifiuto::Nessuno},
        {"codice inesistente", "A", "N", "", false, "ZZ",
         "Codice ZZ inesistente nel campo Casella 165: correggerlo o cancellarlo prima di salvare", "",
         FuocoRifiuto::Casella},
        {"codice inesistente di una riga manuale", "M", "N", "", false, "ZZ",
         "Codice ZZ inesistente nel campo Casella 165: correggerlo o cancellarlo prima di salvare", "",
         FuocoRifiuto::Casella},
        {"codice nascosto di una riga descrittiva", "D", "N", "", false, "ZZ", "", "", FuocoRifiuto::Nessuno},
        {"riga valida", "A", "N", "", false, "", "", "", FuocoRifiuto::Nessuno},
    };
    // Puts the quote in the margin regime, which makes the used-goods field obligatory. The first
    // case leaves that field empty on purpose; the others carry "N", so that this rule does not
    // hide the one they are about.
    f.contesto.osRegimeMargine = QStringLiteral("S");
    for (const Caso& k : casi) {
        f.passi.clear();
        f.riga = RigaArticolo();
        f.riga.tipoRiga = QString::fromUtf8(k.tipo);
        f.riga.beneUsato = QString::fromUtf8(k.beneUsato);
        f.riga.comando = QString::fromUtf8(k.comando);
        f.riga.livelliInErrore = k.livelliInErrore;
        // The panel is open in every case, so the rules on levels apply. With both level codes
        // blank they have nothing to object to, as the accepted article row shows.
        f.riga.pannelloLivelli = true;
        f.codiceInesistente.reset();
        // An engaged optional means that a box holds a code without a match. For an empty code it
        // has to stay disengaged, as an engaged one with empty text would still be an answer.
        if (*k.codice)
            f.codiceInesistente = util::CodiceInesistente{165, QString::fromLatin1(k.codice)};
        // A recognisable starting value: an accepted row must leave it as it was, which an empty
        // variant could not show.
        QVariant rit = QStringLiteral("prima");
        const QVariant risposta = Prima(OperRighe::ControlloRiga, rit);
        const QString testo = QString::fromUtf8(k.testo);
        if (testo.isEmpty()) {
            EXPECT_EQ(risposta.toInt(), 0) << k.nome;
            EXPECT_EQ(rit.toString(), QStringLiteral("prima")) << k.nome;
            EXPECT_TRUE(f.passi.isEmpty()) << k.nome;
            continue;
        }
        EXPECT_EQ(risposta.toInt(), 1) << k.nome;
        EXPECT_EQ(rit.toString(), QString::fromUtf8(k.campo)) << k.nome;
        // The refusal is shown twice, first as a warning and then in the panel, where it stays
        // after the warning is closed. The order of the two is part of what is checked.
        QStringList attesi{QStringLiteral("Avviso:") + testo, QStringLiteral("Messaggio:") + testo};
        // Without a box to go to, the window is not asked to move the focus at all, so no "Fuoco"
        // entry is expected. The refusal of invalid levels is such a case.
        if (k.fuoco != FuocoRifiuto::Nessuno)
            attesi << QStringLiteral("Fuoco:%1").arg(int(k.fuoco));
        EXPECT_EQ(f.passi, attesi) << k.nome;
    }
}

// The three parts follow the order of the insert: number the row, then look for an article or a
// description, then let it go on. In the first part both would refuse, since the row has no number
// and no article, and the answer of the numbering must win.
TEST_F(OperazioniPagina, UnaRigaNuovaSiNumeraPrimaEPoiDeveAvereArticoloODescrizione) {
    // numbering refused: its answer goes back, the article is not looked at
    f.riga = RigaArticolo();
    // Position 0 is what marks a row as not numbered yet. With the 3 given by RigaArticolo the
    // numbering is skipped, as the last part of the test shows by its empty log.
    f.riga.rigDet = 0;
    f.riga.articolo.clear();
    f.esitoNumerazione = QStringLiteral("RigDet");
    QVariant rit;
    EXPECT_EQ(Prima(OperRighe::InserimentoRiga, rit).toInt(), 1);
    EXPECT_EQ(rit.toString(), QStringLiteral("RigDet"));
    EXPECT_EQ(f.passi, QStringList{QStringLiteral("Numera")});

    // numbered: a row without article nor description is refused, its message not kept in the panel
    f.passi.clear();
    f.esitoNumerazione.clear();
    // `rit` still holds "RigDet" from the call before, so finding "Articolo" in it proves that
    // this refusal wrote its own field.
    EXPECT_EQ(Prima(OperRighe::InserimentoRiga, rit).toInt(), 1);
    EXPECT_EQ(rit.toString(), QStringLiteral("Articolo"));
    EXPECT_EQ(f.passi, (QStringList{QStringLiteral("Numera"),
                                    QStringLiteral("Avviso:Manca l'articolo o descrizione non compilata"),
                                    QStringLiteral("Fuoco:%1").arg(int(FuocoRifiuto::Articolo))}));

    // a row numbered already with its article goes on untouched
    f.passi.clear();
    f.riga = RigaArticolo();
    rit = QVariant();
    EXPECT_EQ(Prima(OperRighe::InserimentoRiga, rit).toInt(), 0);
    EXPECT_TRUE(f.passi.isEmpty());
}

// The refusal needs both conditions: a quote with a state and a row marked "E". Each of the other
// two cases takes one of them away and the delete goes through.
TEST_F(OperazioniPagina, UnaRigaEvasaNonSiCancellaInUnPreventivoGiaElaborato) {
    struct Caso {
        const char* statoDocumento;
        const char* statoRiga;
        bool rifiutata;
    } const casi[] = {
        {"", "E", false},
        {"P", "E", true},
        {"P", "", false},
    };
    for (const Caso& k : casi) {
        f.passi.clear();
        f.contesto.osStato = QString::fromUtf8(k.statoDocumento);
        f.riga = RigaArticolo();
        f.riga.statoRiga = QString::fromUtf8(k.statoRiga);
        QVariant rit;
        const QVariant risposta = Prima(OperRighe::Cancellazione, rit);
        const QString caso = QString::fromUtf8(k.statoDocumento) + QLatin1Char('/') + QString::fromUtf8(k.statoRiga);
        if (k.rifiutata) {
            // A refused delete answers with the text "1", and the same text goes into `rit`. This
            // differs from the row check, which puts a field name there, so a caller cannot read
            // `rit` alike for the two operations.
            EXPECT_EQ(risposta.toString(), QStringLiteral("1")) << caso.toStdString();
            EXPECT_EQ(rit.toString(), QStringLiteral("1")) << caso.toStdString();
            EXPECT_EQ(f.passi, QStringList{QStringLiteral("Avviso:Impossibile cancellare righe di articoli evasi")})
                << caso.toStdString();
        } else {
            EXPECT_EQ(risposta.toInt(), 0) << caso.toStdString();
            EXPECT_TRUE(f.passi.isEmpty()) << caso.toStdString();
            // the row shown alone: its position is the one closed up after the delete
            EXPECT_EQ(operazioni.Regole().RigDetCancellata(), 3) << caso.toStdString();
        }
    }
}

// The fields are emptied before the operation and filled after it. In the second half the panel's
// message is cleared first, then the new row is proposed as an article row, type "A".
TEST_F(OperazioniPagina, UnaNuovaRigaSiSvuotaPrimaEPrendeIValoriDelPreventivoDopo) {
    QVariant rit;
    EXPECT_EQ(Prima(OperRighe::NuovaRiga, rit).toInt(), 0);
    EXPECT_EQ(f.passi, QStringList{QStringLiteral("SvuotaCampi")});

    // Pairs of the quote's setting and the value a new row gets. "3" and "4" both become "0"; "1"
    // and an empty setting give no value, logged as "-", so the field is not written.
    const std::pair<const char*, const char*> casi[] = {{"3", "0"}, {"4", "0"}, {"1", "-"}, {"", "-"}};
    for (const auto& [dove, atteso] : casi) {
        f.passi.clear();
        f.contesto.osDoveStampoDesLung = QString::fromLatin1(dove);
        Dopo(OperRighe::NuovaRiga);
        EXPECT_EQ(f.passi, (QStringList{QStringLiteral("Messaggio:"),
                                        QStringLiteral("ValoriNuova:A/") + QString::fromLatin1(atteso)}))
            << dove;
    }
}

// For an article row the new totals are 100 + 30 = 130 and 5 + 2 = 7. A descriptive row does not
// count, so the message is cleared and the levels are remembered but no totals are shown. After a
// failed save nothing at all happens, not even the clearing of the message. The hook before the
// save is not run here, so no stored row is taken out of the sums.
TEST_F(OperazioniPagina, UnSalvataggioRiuscitoPulisceIlPannelloERifaITotali) {
    struct Caso {
        const char* nome;
        const char* tipo;
        const char* esito;
        QStringList attesi;
    } const casi[] = {
        {"non riuscito", "A", "errore", {}},
        {"riga di articolo",
         "A",
         "",
         {QStringLiteral("Messaggio:"), QStringLiteral("RicordaLivelli"), QStringLiteral("Totali:130/7")}},
        {"riga descrittiva", "D", "", {QStringLiteral("Messaggio:"), QStringLiteral("RicordaLivelli")}},
    };
    // With the management of levels off, no level window can follow the save, and the expected
    // lists hold the panel and totals steps alone.
    shell::globali().gsGesTaglie = QStringLiteral("N");
    for (const Caso& k : casi) {
        f.passi.clear();
        f.riga = RigaArticolo();
        f.riga.tipoRiga = QString::fromLatin1(k.tipo);
        Dopo(OperRighe::Salvataggio, QString::fromLatin1(k.esito));
        EXPECT_EQ(f.passi, k.attesi) << k.nome;
    }
}

// Each refused case differs from the first one in a single field, so each shows that its condition
// is enough by itself to keep the level window closed: the company's setting, the article's
// groups, codes typed in the row, or a save that came from the level windows.
TEST_F(OperazioniPagina, LaFinestraDeiLivelliSegueIlSalvataggioDiUnArticoloALivelliSenzaCodici) {
    struct Caso {
        const char* nome;
        const char* gesTaglie;
        const char* gruppo;
        const char* livello1;
        bool daLivelli;
        bool segue;
    } const casi[] = {
        {"articolo a livelli senza codici", "S", "TG", "", false, true},
        {"ditta senza livelli", "N", "TG", "", false, false},
        {"articolo senza gruppi", "S", "", "", false, false},
        {"codici scritti nella riga", "S", "TG", "ROSSO", false, false},
        {"salvataggio dai livelli", "S", "TG", "", true, false},
    };
    for (const Caso& k : casi) {
        f.passi.clear();
        // The case that opens the window stores -2 here through ImpostaLivelliCrea. Left in place,
        // it would be part of the input of every case after it.
        f.livelliCrea = 0;
        shell::globali().gsGesTaglie = QString::fromLatin1(k.gesTaglie);
        f.ricordato.livGruppo1 = QString::fromLatin1(k.gruppo);
        f.riga = RigaArticolo();
        f.riga.tipoRiga = QStringLiteral("D"); // out of the totals: only the levels' steps follow
        f.riga.pannelloLivelli = true;
        f.riga.livello1 = QString::fromLatin1(k.livello1);
        f.daLivelli = k.daLivelli;
        Dopo(OperRighe::Salvataggio);
        QStringList attesi{QStringLiteral("Messaggio:"), QStringLiteral("RicordaLivelli")};
        // a stored row (no row being inserted) opens its level window as "Livelli" after a save
        if (k.segue)
            attesi << QStringLiteral("LivelliCrea:-2") << QStringLiteral("Timer:1");
        EXPECT_EQ(f.passi, attesi) << k.nome;
    }
}

// Follows one tab order through the page's states. The design places are 5 for box 20, 9 for box
// 30 and 2 for box 40; the user's order is 30, 20, 40. A new row takes the user's order, any
// stored row goes back to the design.
TEST_F(OperazioniPagina, IlCambioDiStatoRiordinaITabSecondoLOrdineDiInserimento) {
    ordine.DaIndici(QStringLiteral("30,20,40"), f.tab);
    // Keeps the places the boxes have in the design, the ones OrdineProgetto sorts by. It has to
    // run again after each DaIndici, as the part with one box does below.
    ordine.RicordaPosizioniProgetto(f.tab);
    EXPECT_EQ(OperazioniPaginaRighe::OrdineInserimento(ordine), (QList<PostoTab>{{30, 0}, {20, 1}, {40, 2}}));
    // back to the design: lowest design place first
    EXPECT_EQ(OperazioniPaginaRighe::OrdineProgetto(ordine), (QList<PostoTab>{{40, 2}, {20, 5}, {30, 9}}));

    // The new state travels as the first element of the data list. On entering an insert the tabs
    // are ordered before the focus moves, and the focus goes to box 30, the first in the user's
    // order and not the first in the design.
    Dopo(OperRighe::CambioStato, QString(), {GestPaginaRighe::Inserimento});
    EXPECT_EQ(f.passi, (QStringList{QStringLiteral("OrdinaTab"), QStringLiteral("FuocoSu:30"),
                                    QStringLiteral("Pulsanti:0010")}));
    EXPECT_EQ(f.ordineTab, OperazioniPaginaRighe::OrdineInserimento(ordine));

    f.passi.clear();
    // Leaving the insert forgets the insert position before anything else and puts the design
    // order back. No focus step is expected, because a stored row takes its focus when it is
    // shown.
    Dopo(OperRighe::CambioStato, QString(), {GestPaginaRighe::Consultazione});
    EXPECT_EQ(f.passi, (QStringList{QStringLiteral("DimenticaPosizione"), QStringLiteral("OrdinaTab"),
                                    QStringLiteral("Pulsanti:1110")}));
    EXPECT_EQ(f.ordineTab, OperazioniPaginaRighe::OrdineProgetto(ordine));

    // one box alone has no order to keep, but takes the focus of a new row
    ordine.DaIndici(QStringLiteral("40"), f.tab);
    ordine.RicordaPosizioniProgetto(f.tab);
    f.passi.clear();
    Dopo(OperRighe::CambioStato, QString(), {GestPaginaRighe::Inserimento});
    EXPECT_EQ(f.passi, (QStringList{QStringLiteral("FuocoSu:40"), QStringLiteral("Pulsanti:0010")}));
    f.passi.clear();
    // With no row on the page the insert position is dropped and all four buttons go off. The
    // single box still set means there is no tab order to restore, hence no "OrdinaTab".
    Dopo(OperRighe::CambioStato, QString(), {GestPaginaRighe::NessunaRiga});
    EXPECT_EQ(f.passi, (QStringList{QStringLiteral("DimenticaPosizione"), QStringLiteral("Pulsanti:0000")}));
}

// The field that stands for the quantity depends on the row's type, read without regard to case:
// "m" gives the same field as "A". The second half checks the steps after a row is shown, in
// order: clear the message and the old row, remember the levels, decode the article if there is
// one, lay out the panels, open or lock the fields, place the focus.
TEST_F(OperazioniPagina, UnaRigaMostrataSiDecodificaSecondoIlTipoERidisponeIPannelli) {
    EXPECT_EQ(OperazioniPaginaRighe::CampoQuantita(QStringLiteral("A")), Campo::Articolo);
    EXPECT_EQ(OperazioniPaginaRighe::CampoQuantita(QStringLiteral("m")), Campo::Articolo);
    EXPECT_EQ(OperazioniPaginaRighe::CampoQuantita(QStringLiteral("D")), Campo::DescrizioneRigaDes);
    EXPECT_EQ(OperazioniPaginaRighe::CampoQuantita(QStringLiteral("C")), Campo::Comando);

    // The order of the cases matters, because `pannello` compares each type with the one shown
    // before it. Starting from an article row: A and M share a layout, D changes it, a second D
    // does not, C changes it and A changes it back. Moving or adding a case alters the values its
    // neighbours expect.
    struct Caso {
        const char* tipo;
        const char* statoRiga;
        bool articolo; // the article's decodings run
        bool pannello; // the panels are laid out again
        bool aperta;   // the row's fields open
    } const casi[] = {
        {"A", "", true, false, true},  {"M", "E", true, false, false}, {"D", "", false, true, true},
        {"D", "", false, false, true}, {"C", "", false, true, true},   {"A", "", true, true, true},
    };
    // Stays the same for all the cases, so a descriptive or command row that gives an empty text
    // proves the value is dropped for those types and not just missing.
    f.ricordato.raee = QStringLiteral("RAEE-1");
    for (const Caso& k : casi) {
        f.passi.clear();
        f.riga = RigaArticolo();
        f.riga.tipoRiga = QString::fromLatin1(k.tipo);
        f.riga.statoRiga = QString::fromLatin1(k.statoRiga);
        Dopo(OperRighe::RigaMostrata);
        QStringList attesi{QStringLiteral("Messaggio:"), QStringLiteral("SvuotaMostrata"),
                           QStringLiteral("RicordaLivelli")};
        if (k.articolo)
            attesi << QStringLiteral("MostraArticolo");
        // The first digit of "Blocchi" is 1 when the row has no state and its fields may open; the
        // manual row in state "E" gives 0. The second digit asks for the focus and is 1 for every
        // row shown.
        attesi << QStringLiteral("Pannello:%1").arg(int(k.pannello))
               << QStringLiteral("Blocchi:%1%2").arg(int(k.aperta)).arg(1)
               << QStringLiteral("FuocoRiga:") + QString::fromLatin1(k.tipo);
        EXPECT_EQ(f.passi, attesi) << k.tipo;
        // the RAEE article the stored row had, as its article named it; none for other rows
        EXPECT_EQ(operazioni.RaeeMostrato(), k.articolo ? QStringLiteral("RAEE-1") : QString()) << k.tipo;
    }
    // a new load starts again from an article row
    operazioni.DimenticaTipoMostrato();
    f.passi.clear();
    f.riga.tipoRiga = QStringLiteral("D");
    Dopo(OperRighe::RigaMostrata);
    EXPECT_TRUE(f.passi.contains(QStringLiteral("Pannello:1")));
}

// The single level is written when three things hold: the insert succeeded, both level codes are
// there, and the insert did not start from the level windows. Each refused case breaks one of
// them.
TEST_F(OperazioniPagina, DopoUnInserimentoLaRigaConICodiciLivelloScriveIlSuoLivello) {
    struct Caso {
        const char* nome;
        const char* esito;
        const char* livello2;
        bool daLivelli;
        bool scrive;
    } const casi[] = {
        {"riuscito con due codici", "", "S", false, true},
        {"non riuscito", "errore", "S", false, false},
        {"un codice solo", "", "", false, false},
        {"dai livelli", "", "S", true, false},
    };
    for (const Caso& k : casi) {
        f.passi.clear();
        f.riga = RigaArticolo();
        f.riga.livello1 = QStringLiteral("ROSSO");
        f.riga.livello2 = QString::fromLatin1(k.livello2);
        f.daLivelli = k.daLivelli;
        Dopo(OperRighe::InserimentoRiga, QString::fromLatin1(k.esito));
        // Looks for the one entry and not for the whole list, since an insert leaves other steps
        // in the log which this test does not fix.
        EXPECT_EQ(f.passi.contains(QStringLiteral("SalvaLivelloUnico")), k.scrive) << k.nome;
    }
}

// A delete that did not succeed leaves the rows as they were, so the totals are simply computed
// again. The log must hold that step alone: an "Errore" entry would mean that a delete called off
// is reported as a failure.
TEST_F(OperazioniPagina, UnaCancellazioneAnnullataRifaITotaliSenzaErrore) {
    Dopo(OperRighe::Cancellazione, QStringLiteral("annullata"));
    EXPECT_EQ(f.passi, QStringList{QStringLiteral("RicalcolaTotali")});
}

} // namespace
