// The level rows of a quote row seen from the row, without a window, on both engines: the single level row
// shown with its codes' descriptions (never another row's), several level rows left to the level windows, the
// level row written in place or added, a failed read or write said once, handed to the window (the service shows
// no dialog itself); the display and the locks in order.
#include "LivelliRiga.h"

#include <QSqlError>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <memory>

#include "Globali.h"
#include "ProvaProgramma.h"

namespace {

using quote_rows::ChiaveLivelliRiga;
using quote_rows::DatiLivelloUnico;
using quote_rows::LivelliRiga;
using quote_rows::LivelloRiga;

// The rows window as the level work sees it: the row it shows (quote 2024/1, RigLiv 90) and each step asked
// of it written down.
class FinestraLivelliDiProva : public quote_rows::FinestraLivelliRiga, public quote_rows::VistaLivelliRiga {
public:
    bool ArticoloInErrore() const override { return inErrore; }
    bool ArticoloConLivelli() const override { return conLivelli; }
    bool ArticoloMemorizzato() const override { return memorizzato; }
    bool RigaDaSalvare() const override { return daSalvare; }
    bool ConPannelloLivelli() const override { return pannello; }
    ChiaveLivelliRiga ChiaveLivelli() const override { return dati.chiave; }
    DatiLivelloUnico DatiLivello() const override { return dati; }
    void MostraLivelli(const LivelloRiga& l) override {
        mostrati = l;
        passi << QStringLiteral("livelli ") + l.livello1 + QLatin1Char('/') + l.livello2;
    }
    bool MostraGruppiLivelli() override { return secondoGruppo; }
    void MostraSecondoLivello(bool visibile) override {
        passi << QStringLiteral("secondo %1").arg(visibile);
        if (!visibile)
            mostrati.livello2 = LivelliRiga::kNessunSecondoLivello;
    }
    void RicordaLivelliMostrati() override { ricordati = mostrati.livello1 + QLatin1Char('/') + mostrati.livello2; }
    void DimenticaLivelliMostrati() override { ricordati = QStringLiteral("-"); }
    void MostraMessaggi(const util::MessaggiServizio& m) override { messaggi += m; }
    void MostraPannelloLivelli() override { passi << QStringLiteral("pannello"); }
    void NascondiPicLiv() override { passi << QStringLiteral("nascondi"); }
    void MostraSegnoLivelli(bool visibile) override { passi << QStringLiteral("segno %1").arg(visibile); }
    void DisCampiLiv(bool abilita, bool fuoco) override {
        abilitati = abilita;
        passi << QStringLiteral("campi %1%2").arg(abilita).arg(fuoco);
    }
    bool CampiLivelliAbilitati() const override { return abilitati; }
    void FuocoSuQuantita() override { passi << QStringLiteral("fuoco"); }

    bool inErrore = false, conLivelli = true, memorizzato = true, daSalvare = false, pannello = true;
    bool secondoGruppo = true, abilitati = true;
    DatiLivelloUnico dati;
    LivelloRiga mostrati;
    QString ricordati;
    QStringList passi;
    util::MessaggiServizio messaggi;
};

class LivelliDellaRiga : public ProvaProgramma {
protected:
    void SetUp() override {
        ProvaProgramma::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        for (const auto& [livello, descrizione] :
             {std::pair{"38", "Taglia 38"}, std::pair{"40", "Taglia 40"}, std::pair{"NER", "Nero"}})
            Inserisci(QStringLiteral("Livelli"), {{"Livello", livello}, {"Descrizione", descrizione}});
        finestra.dati.chiave = {2024, 1, 90};
    }
    // The texts handed to the window, each with its kind.
    QStringList Messaggi() {
        QStringList r;
        for (const util::MessaggioServizio& m : finestra.messaggi)
            r << QString::number(int(m.tipo)) + QLatin1Char(':') + m.testo;
        return r;
    }

    void Esegui(const QString& sql) {
        QSqlQuery q(dbProva->db());
        ASSERT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
    }
    void Livello(int numRif, int rigLiv, const char* l1, const char* l2, double qta = 1) {
        Inserisci(QStringLiteral("QuotixLivApp"), {{"Anno", 2024},
                                                   {"NumRif", numRif},
                                                   {"RigLiv", rigLiv},
                                                   {"Livello1", l1},
                                                   {"Livello2", l2},
                                                   {"UM", "PZ"},
                                                   {"FatCon", 1.0},
                                                   {"Qta", qta}});
    }
    // "NumRif:RigLiv Livello1/Livello2 UM FatCon Qta ValUnitario ValTotale ScontoTot ValEuro" of every level row.
    QStringList Livelli() {
        QSqlQuery q(dbProva->db());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT NumRif, RigLiv, Livello1, Livello2, UM, FatCon, Qta, ValUnitario, "
                                          "ValTotale, ScontoTot, ValEuro FROM QuotixLivApp ORDER BY NumRif, RigLiv, "
                                          "Livello1")))
            << q.lastError().text().toStdString();
        QStringList r;
        while (q.next())
            r << QStringLiteral("%1:%2 %3/%4 %5 %6 %7 %8 %9 %10 %11")
                     .arg(q.value(0).toInt())
                     .arg(q.value(1).toInt())
                     .arg(q.value(2).toString(), q.value(3).toString(), q.value(4).toString())
                     .arg(q.value(5).toDouble())
                     .arg(q.value(6).toDouble())
                     .arg(q.value(7).toDouble())
                     .arg(q.value(8).toDouble())
                     .arg(q.value(9).toString())
                     .arg(q.value(10).toDouble());
        return r;
    }
    // A trigger that refuses every new level row.
    void GuastaInserimento() {
        if (GetParam() == Motore::SQLite) {
            Esegui(QStringLiteral("CREATE TRIGGER guasto BEFORE INSERT ON QuotixLivApp BEGIN SELECT RAISE(ABORT, "
                                  "'guasto di prova'); END"));
        } else {
            Esegui(QStringLiteral("CREATE OR REPLACE FUNCTION guasto() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                                  "RAISE EXCEPTION 'guasto di prova'; END $$"));
            Esegui(QStringLiteral("CREATE TRIGGER guasto BEFORE INSERT ON QuotixLivApp FOR EACH ROW EXECUTE "
                                  "FUNCTION guasto()"));
        }
    }

    FinestraLivelliDiProva finestra;
    LivelliRiga livelli{finestra, finestra};

private:
};

// Only the row's own level rows count: another row's or another quote's never show, and an unknown code shows
// without a description. The codes shown are those the row remembers as shown, except when several level rows
// leave it to the level windows.
TEST_P(LivelliDellaRiga, LaRigaConUnSoloLivelloMostraIlSuo) {
    struct Caso {
        const char* nome;
        std::vector<std::pair<const char*, const char*>> livelli; // level rows of RigLiv 90
        bool inErrore, pannello, memorizzato, secondoGruppo;
        bool esito;
        LivelloRiga atteso;
        const char* ricordati; // "" none remembered
    } const casi[] = {
        {"un livello", {{"40", "NER"}}, false, true, true, true, true, {"40", "Taglia 40", "NER", "Nero"}, "40/NER"},
        {"codice sconosciuto", {{"99", "NER"}}, false, true, true, true, true, {"99", "", "NER", "Nero"}, "99/NER"},
        {"due livelli", {{"40", "NER"}, {"38", "NER"}}, false, true, true, true, false, {}, ""},
        {"nessun livello ancora", {}, false, true, true, true, true, {}, "/"},
        {"riga nuova o articolo cambiato", {{"40", "NER"}}, false, true, false, true, true, {}, "/"},
        {"un solo gruppo", {{"38", "~ç~"}}, false, true, true, false, true, {"38", "Taglia 38", "~ç~", ""}, "38/~ç~"},
        {"articolo in errore", {{"40", "NER"}}, true, true, true, true, false, {}, "/"},
        {"senza pannello", {{"40", "NER"}}, false, false, true, true, false, {}, "/"},
    };
    // the neighbours: the next row and the same row of another quote
    Livello(1, 91, "38", "NER");
    Livello(2, 90, "38", "NER");
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        Esegui(QStringLiteral("DELETE FROM QuotixLivApp WHERE NumRif = 1 AND RigLiv = 90"));
        for (const auto& [l1, l2] : k.livelli)
            Livello(1, 90, l1, l2);
        finestra.inErrore = k.inErrore;
        finestra.pannello = k.pannello;
        finestra.memorizzato = k.memorizzato;
        finestra.secondoGruppo = k.secondoGruppo;
        finestra.mostrati = {"vecchio", "vecchio", "vecchio", "vecchio"};
        finestra.ricordati.clear();
        EXPECT_EQ(livelli.LivelloUnico(), k.esito);
        EXPECT_EQ(finestra.mostrati.livello1, k.atteso.livello1);
        EXPECT_EQ(finestra.mostrati.descrizione1, k.atteso.descrizione1);
        EXPECT_EQ(finestra.mostrati.livello2, k.atteso.livello2);
        EXPECT_EQ(finestra.mostrati.descrizione2, k.atteso.descrizione2);
        EXPECT_EQ(finestra.ricordati, QString::fromUtf8(k.ricordati));
    }
    EXPECT_TRUE(Messaggi().isEmpty()) << Messaggi().join(" | ").toStdString();
}

// A read that fails is said once; the levels stay unknown, so leaving the row compares with nothing.
TEST_P(LivelliDellaRiga, UnaLetturaFallitaLoDiceELaRigaNonRicordaLivelli) {
    auto& g = shell::globali();
    const QString tabella = g.gsTabLivApp;
    g.gsTabLivApp = QStringLiteral("TabellaLivelliInesistente");
    finestra.ricordati = QStringLiteral("40/NER");
    const bool esito = livelli.LivelloUnico();
    g.gsTabLivApp = tabella;
    EXPECT_FALSE(esito);
    EXPECT_EQ(finestra.ricordati, QStringLiteral("-"));
    // the program's error box with the fault's own text
    ASSERT_EQ(finestra.messaggi.size(), 1) << Messaggi().join(" | ").toStdString();
    EXPECT_EQ(finestra.messaggi.first().tipo, util::MessaggioServizio::Tipo::RiquadroErrore);
    EXPECT_FALSE(finestra.messaggi.first().testo.trimmed().isEmpty());
}

// The row's one level row takes the row's codes and figures in place, codes included; a row without one gets
// it; the other rows' level rows stay as they are. Once written, the codes are those the row remembers.
TEST_P(LivelliDellaRiga, IlLivelloDellaRigaSiScriveAlSuoPosto) {
    Livello(1, 91, "38", "NER", 7);
    Livello(2, 90, "38", "NER", 7);
    DatiLivelloUnico& d = finestra.dati;
    d.livello1 = QStringLiteral("40");
    d.livello2 = QStringLiteral("NER");
    d.um = QStringLiteral("PZ");
    d.fatCon = 1;
    d.qta = 3;
    d.valUnitario = 10;
    d.valTotale = 28.5;
    d.scontoTot = QStringLiteral("5");
    d.valEuro = 28.5;
    for (const char* livello1 : {"40", "38"}) {
        SCOPED_TRACE(livello1);
        d.livello1 = QString::fromLatin1(livello1);
        finestra.mostrati = {d.livello1, QString(), d.livello2, QString()};
        EXPECT_TRUE(livelli.SalvaLivelloUnico());
        EXPECT_EQ(Livelli(), (QStringList{QStringLiteral("1:90 %1/NER PZ 1 3 10 28.5 5 28.5").arg(d.livello1),
                                          "1:91 38/NER PZ 1 7 0 0  0", "2:90 38/NER PZ 1 7 0 0  0"}));
        EXPECT_EQ(finestra.ricordati, d.livello1 + QStringLiteral("/NER"));
    }
    EXPECT_TRUE(Messaggi().isEmpty()) << Messaggi().join(" | ").toStdString();
}

// A level row the database refuses: said once, nothing written, the codes not taken as the row's; the
// database is usable at once.
TEST_P(LivelliDellaRiga, UnaRigaDiLivelloRifiutataLoDiceENonScriveNulla) {
    GuastaInserimento();
    finestra.dati.livello1 = QStringLiteral("40");
    finestra.dati.livello2 = QStringLiteral("NER");
    finestra.ricordati = QStringLiteral("prima");
    EXPECT_FALSE(livelli.SalvaLivelloUnico());
    ASSERT_EQ(finestra.messaggi.size(), 1);
    // the program's message dialog: the warning, then the error line
    EXPECT_EQ(finestra.messaggi.first().tipo, util::MessaggioServizio::Tipo::Comunicazione);
    EXPECT_TRUE(finestra.messaggi.first().testo.startsWith(
        QStringLiteral("Attenzione livello non creato correttamente\nErrore(")))
        << finestra.messaggi.first().testo.toStdString();
    EXPECT_TRUE(Livelli().isEmpty());
    EXPECT_EQ(finestra.ricordati, QStringLiteral("prima"));
    Esegui(QStringLiteral("DROP TRIGGER guasto") +
           (GetParam() == Motore::SQLite ? QString() : QStringLiteral(" ON QuotixLivApp")));
    EXPECT_TRUE(livelli.SalvaLivelloUnico());
    EXPECT_EQ(Livelli().size(), 1);
}

// The display of a row: a changed level article shows its single level row in the panel with the fields free,
// or locks them for several; an unchanged one only shows the red label; an article without levels frees the
// fields and clears the codes. The focus goes to the quantity only when asked and the fields were locked.
TEST_P(LivelliDellaRiga, LaRigaMostraIPropriLivelliEBloccaICampiGuidati) {
    struct Caso {
        const char* nome;
        bool conLivelli, inErrore, cambiato, fuoco, abilitatiPrima;
        int livelliMemorizzati;
        const char* passi;
    } const casi[] = {
        {"uno, campi bloccati", true, false, true, true, false, 1,
         "livelli 40/NER|secondo 1|pannello|campi 11|fuoco|segno 1"},
        {"uno, campi liberi", true, false, true, true, true, 1, "livelli 40/NER|secondo 1|pannello|campi 11|segno 1"},
        {"uno, senza fuoco", true, false, true, false, false, 1, "livelli 40/NER|secondo 1|pannello|campi 11|segno 1"},
        {"due", true, false, true, true, false, 2, "livelli /|campi 01|nascondi|segno 1"},
        {"articolo non cambiato", true, false, false, true, false, 1, "segno 1"},
        {"articolo in errore", false, true, true, true, false, 1, "livelli /|campi 01|nascondi|segno 0"},
        {"senza livelli", false, false, true, true, false, 1, "nascondi|livelli /|segno 0|campi 11|fuoco"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        Esegui(QStringLiteral("DELETE FROM QuotixLivApp"));
        Livello(1, 90, "40", "NER");
        if (k.livelliMemorizzati == 2)
            Livello(1, 90, "38", "NER");
        finestra.conLivelli = k.conLivelli;
        finestra.inErrore = k.inErrore;
        finestra.abilitati = k.abilitatiPrima;
        finestra.passi.clear();
        livelli.MostraLivelliRiga(k.fuoco, k.cambiato);
        EXPECT_EQ(finestra.passi.join(QLatin1Char('|')), QString::fromLatin1(k.passi));
    }
    EXPECT_TRUE(Messaggi().isEmpty()) << Messaggi().join(" | ").toStdString();
}

// Why the level window does not open on the row: an article without levels before unsaved changes; none when
// it may open.
TEST(MotivoSenzaLivelli, IlPrimoMotivoCheVale) {
    struct Caso {
        bool conLivelli, daSalvare;
        const char* motivo;
    } const casi[] = {
        {true, false, ""},
        {true, true, "Salvare i dati prima di andare nella gestione livelli"},
        {false, false, "Articolo senza gestione livelli"},
        {false, true, "Articolo senza gestione livelli"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.motivo);
        FinestraLivelliDiProva finestra;
        finestra.conLivelli = k.conLivelli;
        finestra.daSalvare = k.daSalvare;
        EXPECT_EQ(LivelliRiga(finestra, finestra).MotivoSenzaLivelli(), QString::fromUtf8(k.motivo));
        EXPECT_TRUE(finestra.messaggi.isEmpty());
    }
}

// What a level window reads: the quote's values from the quote, the row's from the row (the VAT code is the
// row's, not the quote's), and a blank price sharing as "one price".
TEST(ValoriPerLeFinestreDeiLivelli, OgniValoreDallaSuaFonte) {
    ContestoDettaglio c;
    c.osAnno = QStringLiteral("2024");
    c.osNumRif = QStringLiteral("7");
    c.osIvaTest = QStringLiteral("10");
    c.osStato = QStringLiteral("E");
    c.osListino = QStringLiteral("02");
    c.obLivGestTab = true;
    c.oiNumDecMon = 3;
    c.osMagazzino = QStringLiteral("M1");
    for (const auto& [condivisione, attesa] :
         {std::pair{"", "0"}, std::pair{"  ", "0"}, std::pair{" 2 ", "2"}, std::pair{"1", "1"}}) {
        SCOPED_TRACE(condivisione);
        quote_rows::ArticoloPerLivelli a;
        a.iva = QStringLiteral("22");
        a.abilRW = 0;
        a.keySec = QStringLiteral("K");
        a.livGruppo1 = QStringLiteral("PRTAG");
        a.livGruppo2 = QStringLiteral("PRCOL");
        a.flagLivLis = QString::fromLatin1(condivisione);
        a.livelliCrea = -1;
        a.segnalGiac = QStringLiteral("S");
        const ValoriRigheLivelli v = LivelliRiga::ValoriPerLivelli(c, a);
        EXPECT_EQ(v.osFlagLivLis, QString::fromLatin1(attesa));
        EXPECT_EQ(QStringList({v.osAnno, v.osNumRif, v.osIva, v.osStato, v.osListino, v.osMagazzino}),
                  QStringList({"2024", "7", "22", "E", "02", "M1"}));
        EXPECT_EQ(QStringList({v.osKeySec, v.osLivGruppo1, v.osLivGruppo2, v.osSegnalGiac}),
                  QStringList({"K", "PRTAG", "PRCOL", "S"}));
        EXPECT_EQ(v.oiAbilRW, 0);
        EXPECT_EQ(v.oiLivelliCrea, -1);
        EXPECT_TRUE(v.obLivGestTab);
        EXPECT_EQ(v.oiNumDecMon, 3);
    }
}

QUOTIX_SU_ENTRAMBI_I_MOTORI(LivelliDellaRiga);

} // namespace
