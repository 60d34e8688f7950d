// The row operations' rules without a window: what refuses a row's write or insert and with which field, what
// keeps a row from being deleted, the totals after a save or a delete, what the page's state allows, and, on
// both engines, the level rows and positions the work after a save or a delete leaves in the working copy.
#include "OperazioniRiga.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

#include "GestPaginaRighe.h"
#include "ProgrammaDiProva.h"

namespace {

using quote_rows::CasoLivelliDopoSalvataggio;
using quote_rows::CifreTotali;
using quote_rows::FuocoRifiuto;
using quote_rows::OperazioniRiga;
using quote_rows::RigaInOperazione;
using quote_rows::RigaMemorizzata;

// A plain article row with a quantity of 1 and no level codes. The tests pass an empty article
// when they want a row that lacks one.
RigaInOperazione Articolo(const QString& articolo = QStringLiteral("ART1"), double quantita = 1) {
    RigaInOperazione r;
    r.tipoRiga = QStringLiteral("A");
    r.articolo = articolo;
    r.quantita = quantita;
    return r;
}

// An article row with its level codes and, unless told otherwise, the panel open. The quantity of
// 1 set by Articolo matters: with 0, filled codes would be refused for lack of a quantity.
RigaInOperazione ConLivelli(const QString& l1, const QString& l2, bool pannello = true) {
    RigaInOperazione r = Articolo();
    r.livello1 = l1;
    r.livello2 = l2;
    r.pannelloLivelli = pannello;
    return r;
}

// A command row. Article and quantity stay at their defaults, since the checks on commands read
// the command and its parameter.
RigaInOperazione Comando(const QString& comando, const QString& parametro = QString()) {
    RigaInOperazione r;
    r.tipoRiga = QStringLiteral("C");
    r.comando = comando;
    r.parametroComando = parametro;
    return r;
}

// One row for each rule of ControlloRiga, with neighbours just on the other side of it. The level
// rules apply to article rows with the panel open, so the same partial codes pass on a manual row
// or with the panel closed. The used-goods rule needs the margin regime and leaves descriptive
// rows alone.
TEST(OperazioniRiga, IlControlloDellaRigaRifiutaConTestoCampoEFuoco) {
    RigaInOperazione livelloErrato = ConLivelli("40", "ROSSO");
    livelloErrato.livelliInErrore = true;
    // The first code was shown as "40" and is now empty while the second is still there. The row
    // is also half filled, so this case fixes which message wins: the one about blanking a level,
    // not the one about partial codes.
    RigaInOperazione sbiancato = ConLivelli("", "ROSSO");
    sbiancato.livello1Mostrato = QStringLiteral("40");
    // Both codes are filled and the quantity is 0, so the quantity rule is the one left to refuse
    // the row.
    RigaInOperazione senzaQta = ConLivelli("40", "ROSSO");
    senzaQta.quantita = 0;
    // A manual row without article and without a used-goods value. ControlloRiga refuses it in the
    // margin regime for the second reason alone; the missing article is the business of
    // ArticoloMancante, at insert time.
    RigaInOperazione manualeMargine = Articolo(QString());
    manualeMargine.tipoRiga = QStringLiteral("M");
    RigaInOperazione manualeConBene = manualeMargine;
    manualeConBene.beneUsato = QStringLiteral("BU1");
    // First code given and second missing, which an article row could not have. On a manual row
    // the level codes are not looked at.
    RigaInOperazione manualeLivelliParziali = ConLivelli("40", "");
    manualeLivelliParziali.tipoRiga = QStringLiteral("M");
    RigaInOperazione descrittiva;
    descrittiva.tipoRiga = QStringLiteral("D");
    struct Caso {
        const char* nome;
        RigaInOperazione riga;
        bool margine;
        QString testo; // empty: the row may be written
        QString campo;
        FuocoRifiuto fuoco;
    } const casi[] = {
        {"riga articolo senza livelli", Articolo(), false, "", "", FuocoRifiuto::Nessuno},
        {"livelli completi con quantità", ConLivelli("40", "ROSSO"), false, "", "", FuocoRifiuto::Nessuno},
        {"codice livello non valido", livelloErrato, false, "Codice livello non valido", "Livelli",
         FuocoRifiuto::Nessuno},
        {"livello sbiancato dopo essere stato dato", sbiancato, false, "Impossibile sbiancare il livello", "Livelli",
         FuocoRifiuto::Nessuno},
        {"solo il primo livello", ConLivelli("40", ""), false, "Campi livello compilati parzialmente", "Livelli",
         FuocoRifiuto::Nessuno},
        {"solo il secondo livello", ConLivelli("", "ROSSO"), false, "Campi livello compilati parzialmente", "Livelli",
         FuocoRifiuto::Nessuno},
        {"secondo livello di un articolo a un solo gruppo", ConLivelli("", OperazioniRiga::NessunSecondoLivello()),
         false, "", "", FuocoRifiuto::Nessuno},
        {"livelli parziali a pannello chiuso", ConLivelli("40", "", false), false, "", "", FuocoRifiuto::Nessuno},
        {"livelli senza quantità", senzaQta, false, "Quantità obbligatoria se convilati i livelli", "Livelli",
         FuocoRifiuto::Nessuno},
        {"livelli di una riga manuale", manualeLivelliParziali, false, "", "", FuocoRifiuto::Nessuno},
        {"bene usato mancante nel regime del margine", manualeMargine, true, "Campo Bene Usato obbligatorio",
         "BeneUsato", FuocoRifiuto::BeneUsato},
        {"bene usato mancante fuori dal regime", manualeMargine, false, "", "", FuocoRifiuto::Nessuno},
        {"bene usato dato nel regime del margine", manualeConBene, true, "", "", FuocoRifiuto::Nessuno},
        {"riga descrittiva nel regime del margine", descrittiva, true, "", "", FuocoRifiuto::Nessuno},
        {"comando non scelto", Comando("  "), false, "Non è stato scelto il tipo di comando", "Comando",
         FuocoRifiuto::TipoComando},
        {"salto righe senza numero", Comando("SR"), false, "Inserire il numero di righe da saltare", "Comando",
         FuocoRifiuto::ParametroComando},
        {"salto righe con un testo", Comando("sr", "due"), false,
         "Il parametro per questo comando deve essere un numero", "Comando", FuocoRifiuto::ParametroComando},
        {"salto righe con la virgola", Comando("SR", " 2,5 "), false, "", "", FuocoRifiuto::Nessuno},
        {"altro comando senza parametro", Comando("SP"), false, "", "", FuocoRifiuto::Nessuno},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto rifiuto = OperazioniRiga::ControlloRiga(c.riga, c.margine);
        // An ASSERT and not an EXPECT, because the lines below read through the optional. It ends
        // the test at the first mismatch, and the trace above names the case that caused it.
        ASSERT_EQ(rifiuto.has_value(), !c.testo.isEmpty());
        if (!rifiuto)
            continue;
        EXPECT_EQ(rifiuto->testo, c.testo);
        EXPECT_EQ(rifiuto->campo, c.campo);
        EXPECT_EQ(rifiuto->fuoco, c.fuoco);
        // Each refusal of the row check asks for its message to stay in the panel. This flag is
        // what makes the page controller log "Messaggio" after "Avviso" for them.
        EXPECT_TRUE(rifiuto->restaNelPannello);
    }
}

// An article or manual row needs an article that is more than spaces, or a description marked as
// changed by hand with "S". Descriptive and command rows pass without either, even a command row
// with no command, which ControlloRiga refuses instead.
TEST(OperazioniRiga, UnaRigaNuovaSenzaArticoloNeDescrizioneNonSiInserisce) {
    RigaInOperazione descritta = Articolo(QString());
    descritta.descrizioneModificata = QStringLiteral("S");
    RigaInOperazione manuale = Articolo(QStringLiteral("   "));
    manuale.tipoRiga = QStringLiteral("M");
    RigaInOperazione descrittiva;
    descrittiva.tipoRiga = QStringLiteral("D");
    struct Caso {
        const char* nome;
        RigaInOperazione riga;
        bool rifiutata;
    } const casi[] = {
        {"articolo dato", Articolo(), false},     {"articolo vuoto", Articolo(QString()), true},
        {"manuale di soli spazi", manuale, true}, {"descrizione scritta a mano", descritta, false},
        {"riga descrittiva", descrittiva, false}, {"riga di comando", Comando(QString()), false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto rifiuto = OperazioniRiga::ArticoloMancante(c.riga);
        ASSERT_EQ(rifiuto.has_value(), c.rifiutata);
        if (!rifiuto)
            continue;
        EXPECT_EQ(rifiuto->testo, "Manca l'articolo o descrizione non compilata");
        EXPECT_EQ(rifiuto->campo, "Articolo");
        EXPECT_EQ(rifiuto->fuoco, FuocoRifiuto::Articolo);
        // The contrast with ControlloRiga: this message is shown once as a warning and is not kept
        // in the panel.
        EXPECT_FALSE(rifiuto->restaNelPannello);
    }
}

// The totals under the grid follow a save: the stored row's figures go out, the saved row's come in.
TEST(OperazioniRiga, ITotaliDopoIlSalvataggioSostituisconoLaRigaMemorizzata) {
    // Goods 100 and quantity 10 before the save. They are passed in by value for each call, so the
    // figures of one case do not feed the next.
    const CifreTotali mostrati{100, 10};
    RigaInOperazione salvata = Articolo();
    // A new row gives 100 + 15 = 115 and 10 + 3 = 13. Over a stored row of 10 and 2 it gives 100 -
    // 10 + 15 = 105 and 10 - 2 + 3 = 11. A stored row that was a gift or descriptive was not in
    // the totals, so nothing is taken out and the result is again 115 and 13.
    salvata.totaleRiga = 15;
    salvata.quantita = 3;
    RigaInOperazione salvataOmaggio = salvata;
    salvataOmaggio.omaggio = QStringLiteral("S");
    struct Caso {
        const char* nome;
        std::optional<RigaMemorizzata> memorizzata; // none: a new row
        RigaInOperazione riga;
        bool riuscita;
        // Goods first, quantity second. No value means the operation gives no new totals and the
        // shown ones are left to stand, as after a failed save.
        std::optional<std::pair<double, double>> attesi;
    } const casi[] = {
        {"riga nuova", std::nullopt, salvata, true, std::pair{115.0, 13.0}},
        {"riga aggiornata", RigaMemorizzata{"ART1", "A", "N", 10, 2}, salvata, true, std::pair{105.0, 11.0}},
        {"riga che era in omaggio", RigaMemorizzata{"ART1", "A", "S", 10, 2}, salvata, true, std::pair{115.0, 13.0}},
        {"riga che era descrittiva", RigaMemorizzata{"", "D", "", 10, 2}, salvata, true, std::pair{115.0, 13.0}},
        {"riga diventata omaggio", RigaMemorizzata{"ART1", "A", "N", 10, 2}, salvataOmaggio, true, std::nullopt},
        {"salvataggio fallito", RigaMemorizzata{"ART1", "A", "N", 10, 2}, salvata, false, std::nullopt},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        OperazioniRiga operazioni;
        operazioni.DimenticaRigaSalvata();
        if (c.memorizzata)
            operazioni.RigaDaAggiornare(*c.memorizzata, QStringLiteral("ART1"), 7);
        const auto totali = operazioni.TotaliDopoSalvataggio(c.riuscita, c.riga, mostrati);
        ASSERT_EQ(totali.has_value(), c.attesi.has_value());
        if (totali) {
            EXPECT_DOUBLE_EQ(totali->merce, c.attesi->first);
            EXPECT_DOUBLE_EQ(totali->qta, c.attesi->second);
        }
        // what one save kept never reaches the next one
        const auto dopo = operazioni.TotaliDopoSalvataggio(true, salvata, mostrati);
        ASSERT_TRUE(dopo.has_value());
        // 100 + 15, the sum for a new row. A result of 105 would mean that the stored row's 10,
        // kept for the save before, was taken out a second time. This also holds after a failed
        // save, which must drop what it kept.
        EXPECT_DOUBLE_EQ(dopo->merce, 115);
    }
}

// The figures taken out are those of the stored row: 100 - 40 = 60 and 10 - 4 = 6. Type and gift
// mark come as separate arguments and decide whether the row counted: a gift ("S") or a
// descriptive row gives no new totals, although the stored figures passed with it are the same.
TEST(OperazioniRiga, LaRigaCancellataEsceDaiTotaliSeVeraContata) {
    const RigaMemorizzata memorizzata{"ART1", "A", "N", 40, 4};
    OperazioniRiga operazioni;
    const auto totali = operazioni.RigaInCancellazione("M", "", memorizzata, 3, CifreTotali{100, 10});
    ASSERT_TRUE(totali.has_value());
    EXPECT_DOUBLE_EQ(totali->merce, 60);
    EXPECT_DOUBLE_EQ(totali->qta, 6);
    EXPECT_FALSE(operazioni.RigaInCancellazione("A", "S", memorizzata, 4, CifreTotali{100, 10}).has_value());
    EXPECT_FALSE(operazioni.RigaInCancellazione("D", "", memorizzata, 5, CifreTotali{100, 10}).has_value());
}

// Once the quote was processed, no row a later document took over may go: the row shown when it alone is
// deleted, every row selected otherwise.
TEST(OperazioniRiga, LeRigheEvaseNonSiCancellano) {
    // With one row selected the state of the row shown decides; with more, the states in the list
    // do. The last case tells the two apart: the row shown is "E", but none of the three selected
    // is, and the delete is allowed. The first case shows that in a quote without a state even an
    // "E" row may go.
    struct Caso {
        const char* nome;
        QString statoDocumento;
        int selezionate;
        QStringList statiSelezionati;
        QString statoRiga;
        bool nonCancellabile;
    } const casi[] = {
        {"preventivo aperto, riga evasa", "", 1, {"E"}, "E", false},
        {"preventivo evaso, riga mostrata aperta", "E", 1, {""}, "", false},
        {"preventivo evaso, riga mostrata evasa", "E", 1, {"E"}, "E", true},
        {"più righe, una evasa", "P", 2, {"", "E"}, "", true},
        {"più righe, nessuna evasa", "P", 3, {"", "", ""}, "E", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        OperazioniRiga operazioni;
        // Comes first in every delete, as it sets up what the later calls rely on. With one row it
        // keeps the position, here 2, so that the gap can be closed after it; with more it keeps
        // 0, and all the rows are numbered again.
        operazioni.PrimaDellaCancellazione(c.selezionate, 2);
        EXPECT_EQ(operazioni.RigDetCancellata(), c.selezionate > 1 ? 0 : 2);
        EXPECT_EQ(operazioni.NonCancellabile(c.statoDocumento, c.statiSelezionati, c.statoRiga), c.nonCancellabile);
    }
}

// Checks when the level window opens after a save. The article must have level groups, in a
// company that manages levels, with the panel open and the save not coming from the level windows.
// Typed codes then close the matter, unless the user asked to create levels: the case with
// livelliCrea at 1 opens the window although both codes are there.
TEST(OperazioniRiga, LaFinestraLivelliSegueIlSalvataggioDiUnArticoloALivelliSenzaCodici) {
    CasoLivelliDopoSalvataggio base;
    base.gestioneLivelli = true;
    base.gruppiLivelli = true;
    base.pannelloLivelli = true;
    // Changes a copy of `base` and returns it, so each case states only its difference from the
    // row for which the window does open, and no case can affect another.
    auto con = [&](auto modifica) {
        CasoLivelliDopoSalvataggio c = base;
        modifica(c);
        return c;
    };
    struct Caso {
        const char* nome;
        CasoLivelliDopoSalvataggio caso;
        bool segue;
    } const casi[] = {
        {"riga memorizzata senza codici", base, true},
        {"riga nuova senza codici", con([](auto& c) { c.inserimento = true; }), true},
        {"azienda senza livelli", con([](auto& c) { c.gestioneLivelli = false; }), false},
        {"articolo senza gruppi", con([](auto& c) { c.gruppiLivelli = false; }), false},
        {"codici dati nella riga", con([](auto& c) {
             c.livello1 = "40";
             c.livello2 = "ROSSO";
         }),
         false},
        {"primo codice dato, un solo gruppo", con([](auto& c) {
             c.inserimento = true;
             c.livello1 = "40";
             c.livello2 = OperazioniRiga::NessunSecondoLivello();
         }),
         false},
        {"codici dati con Crea livelli", con([](auto& c) {
             c.inserimento = true;
             c.livello1 = "40";
             c.livello2 = "ROSSO";
             c.livelliCrea = 1;
         }),
         true},
        {"salvataggio dalle finestre livelli", con([](auto& c) { c.daLivelli = true; }), false},
        {"pannello dei livelli chiuso", con([](auto& c) { c.pannelloLivelli = false; }), false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(OperazioniRiga::LivelliSeguonoIlSalvataggio(c.caso), c.segue);
    }
}

// Copy and cut need a stored row, and insert needs a row of either kind. Paste needs marked rows
// and a stored row: with rows marked, a new row still gets no paste. Creating levels is open to a
// stored row whose article has groups and to a new row even without them. With no row, marks and
// groups count for nothing.
TEST(OperazioniRiga, IComandiDiRigaSeguonoLoStatoDellaPagina) {
    constexpr int consulta = GestPaginaRighe::Consultazione, inserisce = GestPaginaRighe::Inserimento;
    struct Caso {
        const char* nome;
        int stato, statoOra;
        bool marcate, gruppi;
        bool copia, inserisci, incolla, livelliCrea;
    } const casi[] = {
        {"riga memorizzata", consulta, consulta, false, false, true, true, false, false},
        {"riga memorizzata con righe marcate", consulta, consulta, true, false, true, true, true, false},
        {"riga memorizzata a livelli", consulta, consulta, false, true, true, true, false, true},
        {"riga nuova", inserisce, inserisce, true, false, false, true, false, true},
        {"nessuna riga", 0, 0, true, true, false, false, false, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto p = OperazioniRiga::Pulsanti(c.stato, c.statoOra, c.marcate, c.gruppi);
        EXPECT_EQ(p.copia, c.copia);
        // Cut has no column of its own in the table because it must follow copy in every state.
        EXPECT_EQ(p.taglia, c.copia);
        EXPECT_EQ(p.inserisci, c.inserisci);
        EXPECT_EQ(p.incolla, c.incolla);
        EXPECT_EQ(p.livelliCrea, c.livelliCrea);
    }
}

// Articles and manual rows share one layout; descriptive and command rows each have their own. So
// the panels change when the two types differ and at least one of them is D or C, and letter case
// makes no difference: "D" and "d" are the same type.
TEST(OperazioniRiga, IPannelliSiRidispongonoSoloTraTipiDiversiConDescrittiveOComandi) {
    EXPECT_FALSE(OperazioniRiga::CambiaPannelloTipo("A", "a"));
    EXPECT_FALSE(OperazioniRiga::CambiaPannelloTipo("A", "M"));
    EXPECT_TRUE(OperazioniRiga::CambiaPannelloTipo("A", "D"));
    EXPECT_TRUE(OperazioniRiga::CambiaPannelloTipo("C", "M"));
    EXPECT_TRUE(OperazioniRiga::CambiaPannelloTipo("D", "C"));
    EXPECT_FALSE(OperazioniRiga::CambiaPannelloTipo("D", "d"));
}

// ---- on the working copy ------------------------------------------------------------------------------------

class OperazioniSuCopia : public ProvaProgramma {
protected:
    // Working rows of quote 2024/`numero` at positions 1..n (RigLiv = position), two level rows each.
    void Righe(int numero, int quante) {
        // Position and RigLiv start out equal so that the tests can tell them apart later. After a
        // delete the position is renumbered while RigLiv stays with its row: "2:3" is the row born
        // third, now in second place.
        for (int i = 1; i <= quante; ++i) {
            Inserisci(QStringLiteral("QuotixDettApp"), {{"Anno", 2024},
                                                        {"NumRif", numero},
                                                        {"RigDet", i},
                                                        {"RigLiv", i},
                                                        {"TipoRiga", "A"},
                                                        {"Articolo", QStringLiteral("ART-%1").arg(i)}});
            // Two level rows per position, different in Livello1 alone. Removing a row's levels
            // must take both, so Livelli() shows a RigLiv twice or not at all.
            for (const char* livello : {"40", "42"})
                Inserisci(QStringLiteral("QuotixLivApp"), {{"Anno", 2024},
                                                           {"NumRif", numero},
                                                           {"RigLiv", i},
                                                           {"Livello1", livello},
                                                           {"Livello2", "ROSSO"},
                                                           {"Qta", 1}});
        }
    }
    // "RigDet:RigLiv" of the rows of quote 2024/`numero`, in position order.
    QStringList Posizioni(int numero = 1) { return Elenco("RigDet, RigLiv", "QuotixDettApp", "RigDet", numero); }
    // RigLiv of the level rows of quote 2024/`numero`, one per level row.
    QStringList Livelli(int numero = 1) { return Elenco("RigLiv", "QuotixLivApp", "RigLiv, Livello1", numero); }
    // Plays the part of the delete itself, between the calls that prepare it and those that follow
    // it. It removes the row of quote 1 and leaves its level rows behind, as taking those away is
    // the work under test.
    void Cancella(int rigLiv) {
        dbProva->Esegui(
            QStringLiteral("DELETE FROM QuotixDettApp WHERE Anno = 2024 AND NumRif = 1 AND RigLiv = %1").arg(rigLiv));
    }

    // One object for the whole test, so what a call keeps is still there for the next ones.
    // Several tests depend on this to show that it is forgotten in time.
    OperazioniRiga operazioni;

private:
    // Gives one text per record with the columns joined by ":", so that a whole table compares
    // with a short list. It uses EXPECT for the query because a gtest ASSERT can stand only in a
    // function that returns nothing; a failed query is reported and the list comes back empty.
    QStringList Elenco(const char* colonne, const char* tabella, const char* ordine, int numero) {
        QSqlQuery q(dbProva->db());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT %1 FROM %2 WHERE Anno = 2024 AND NumRif = %3 ORDER BY %4")
                               .arg(QLatin1String(colonne), QLatin1String(tabella))
                               .arg(numero)
                               .arg(QLatin1String(ordine))))
            << q.lastError().text().toStdString();
        QStringList r;
        while (q.next()) {
            QStringList valori;
            for (int i = 0; i < q.record().count(); ++i)
                valori << q.value(i).toString();
            r << valori.join(QLatin1Char(':'));
        }
        return r;
    }
};

// A single row deleted: its level rows go and the rows after it close up; the other quote is never touched.
TEST_P(OperazioniSuCopia, UnaRigaCancellataPortaViaISuoiLivelliEChiudeIlBuco) {
    Righe(1, 3);
    // The second quote reuses the same positions and RigLiv values, so a delete or a renumbering
    // that forgot to filter by quote would show up here.
    Righe(2, 2);
    // The calls of a delete in the order they need: announce how many rows and which position,
    // hand over each row while it still exists, delete it, clean up the levels and positions, then
    // close with the outcome. The cleanup gives no value when it met no error.
    operazioni.PrimaDellaCancellazione(1, 2);
    (void)operazioni.RigaInCancellazione("A", "N", RigaMemorizzata{}, 2, CifreTotali{});
    Cancella(2);
    EXPECT_EQ(operazioni.DopoLeRigheCancellate(2024, 1), std::nullopt);
    EXPECT_TRUE(operazioni.DopoCancellazione(true));
    // The third row moves from position 3 to 2 and keeps its RigLiv of 3, which is why its level
    // rows still belong to it and need no change.
    EXPECT_EQ(Posizioni(), (QStringList{"1:1", "2:3"}));
    EXPECT_EQ(Livelli(), (QStringList{"1", "1", "3", "3"}));
    EXPECT_EQ(Posizioni(2), (QStringList{"1:1", "2:2"}));
    EXPECT_EQ(Livelli(2).size(), 4);
    // Back to 0 once the delete is closed, so a later one does not close up a gap that is no
    // longer there.
    EXPECT_EQ(operazioni.RigDetCancellata(), 0);
}

// Several rows deleted: every position is numbered again.
TEST_P(OperazioniSuCopia, PiuRigheCancellateRinumeranoTutto) {
    Righe(1, 4);
    // Two rows announced, so the position given is not kept: there is no single gap to close and
    // the cleanup numbers all the rows from 1.
    operazioni.PrimaDellaCancellazione(2, 1);
    // Each row is handed over before its own delete, and their RigLiv values are collected. One
    // cleanup after the loop then removes the level rows of both; rows 2 and 4 remain and become
    // positions 1 and 2.
    for (int rigLiv : {1, 3}) {
        (void)operazioni.RigaInCancellazione("A", "N", RigaMemorizzata{}, rigLiv, CifreTotali{});
        Cancella(rigLiv);
    }
    EXPECT_EQ(operazioni.DopoLeRigheCancellate(2024, 1), std::nullopt);
    EXPECT_TRUE(operazioni.DopoCancellazione(true));
    EXPECT_EQ(Posizioni(), (QStringList{"1:2", "2:4"}));
    EXPECT_EQ(Livelli(), (QStringList{"2", "2", "4", "4"}));
}

// A delete the controller rolled back leaves every row and level row, and the totals are computed again.
TEST_P(OperazioniSuCopia, UnaCancellazioneAnnullataNonToccaNulla) {
    Righe(1, 3);
    operazioni.PrimaDellaCancellazione(1, 2);
    (void)operazioni.RigaInCancellazione("A", "N", RigaMemorizzata{}, 2, CifreTotali{});
    // Closing with a failure returns false, the sign that the totals have to be computed again.
    // The cleanup is not called, so the three rows and their six level rows remain.
    EXPECT_FALSE(operazioni.DopoCancellazione(false));
    EXPECT_EQ(Posizioni(), (QStringList{"1:1", "2:2", "3:3"}));
    EXPECT_EQ(Livelli().size(), 6);
    // the level rows kept for the failed delete never go with a later one
    operazioni.PrimaDellaCancellazione(1, 3);
    (void)operazioni.RigaInCancellazione("A", "N", RigaMemorizzata{}, 3, CifreTotali{});
    Cancella(3);
    EXPECT_EQ(operazioni.DopoLeRigheCancellate(2024, 1), std::nullopt);
    EXPECT_TRUE(operazioni.DopoCancellazione(true));
    // The levels of row 2 are the point: that row was handed over for the delete that failed. Had
    // its RigLiv been kept, the cleanup after the delete of row 3 would have taken them as well.
    EXPECT_EQ(Livelli(), (QStringList{"1", "1", "2", "2"}));
}

// A stored row whose article changed loses its level rows once it is written, and only then.
TEST_P(OperazioniSuCopia, LArticoloCambiatoPortaViaILivelliDopoIlSalvataggio) {
    // The level rows go when two things are true: the article saved is not the stored "ART-2", and
    // the save succeeded. The second and third cases lack one each and keep all six.
    struct Caso {
        const char* nome;
        QString articolo;
        bool riuscita;
        QStringList livelli;
    } const casi[] = {
        {"articolo cambiato", "ALTRO", true, {"1", "1", "3", "3"}},
        {"articolo uguale", "ART-2", true, {"1", "1", "2", "2", "3", "3"}},
        {"salvataggio fallito", "ALTRO", false, {"1", "1", "2", "2", "3", "3"}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The cases share one database, and each one fills it anew. Without emptying both tables
        // the rows of the case before would be counted along with the new ones.
        dbProva->Esegui(QStringLiteral("DELETE FROM QuotixDettApp"));
        dbProva->Esegui(QStringLiteral("DELETE FROM QuotixLivApp"));
        Righe(1, 3);
        Righe(2, 2);
        // `operazioni` is shared by the cases too, so whatever the save before left in it is
        // dropped before the next stored row is given.
        operazioni.DimenticaRigaSalvata();
        // Gives the row as stored, the article about to be saved and the row's RigLiv. The
        // comparison of the two articles is what marks the levels for removal; the removal itself
        // waits for the outcome of the save.
        operazioni.RigaDaAggiornare(RigaMemorizzata{"ART-2", "A", "N", 0, 0}, c.articolo, 2);
        util::MessaggiServizio messaggi;
        operazioni.TogliLivelliArticoloCambiato(c.riuscita, 2024, 1, messaggi);
        EXPECT_TRUE(messaggi.isEmpty());
        EXPECT_EQ(Livelli(), c.livelli);
        // Quote 2 also has a row with RigLiv 2. Its levels staying at four shows that the removal
        // is bound to the quote.
        EXPECT_EQ(Livelli(2).size(), 4);
        // once done, a later save removes nothing
        operazioni.TogliLivelliArticoloCambiato(true, 2024, 1, messaggi);
        EXPECT_EQ(Livelli(), c.livelli);
    }
}

// Makes the TEST_P cases above run, once on each engine. They are parameterised and gtest does not
// run them without an instantiation, so a new test on the working copy has to be a TEST_P of this
// same fixture.
QUOTIX_SU_ENTRAMBI_I_MOTORI(OperazioniSuCopia);

} // namespace
