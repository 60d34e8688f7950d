// The row model on the rows window's controls, without the window: the texts that go both ways, the controls a
// step leaves alone, the figures read with their decimals, the total's Lire and Euro values, the validity as
// colour, and the flags' check boxes.
#include "LegameRigaCampi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

#include "AspettoRighe.h"
#include "ControlliRighe.h"
#include "Globali.h"
#include "UtilGenerali.h"
#include "ValiditaCampi.h"

using namespace quote_rows;

namespace {

// The boxes the binding reads: every text box of the row, the notes as text areas, the labels of the figures,
// the flags' check boxes and the print-position lists.
const int kBoxes[] = {
    Campo::TipoRiga,   Campo::Articolo,       Campo::Livello1,       Campo::Livello2,       Campo::Quantita,
    Campo::Colli,      Campo::PrezzoUnitario, Campo::TotaleRiga,     Campo::SoggScontoPag,  Campo::ScontoTot,
    Campo::ScontoTab,  Campo::ScontoCli,      Campo::ScontoArt,      Campo::ScontoQuant,    Campo::Iva,
    Campo::Um,         Campo::FatCon,         Campo::ContoRicavo,    Campo::CentroDiCosto,  Campo::Promozione,
    Campo::PercProvv1, Campo::PercProvv2,     Campo::BeneUsato,      Campo::SoggRitAcc,     Campo::DataCons,
    Campo::DescPers1,  Campo::DescPers2,      Campo::NotaSopraStamp, Campo::NotaSottoStamp, Campo::StatoRiga};
const int kDati[] = {Dato::PezziConf, Dato::ScontoTotPerc, Dato::QtaEvasa, Dato::ValLire, Dato::ValEuro};
const QStringList kCodiciStampa{QStringLiteral("N"), QStringLiteral("A"), QStringLiteral("S"), QStringLiteral("E")};

// The rows window's controls, gathered by design index as the binding reads them, and what it asks of the window
// beyond them, with a log of its calls back.
class FinestraDiProva : public QWidget {
public:
    FinestraDiProva() {
        for (int i : kBoxes) {
            auto* box = new QLineEdit(this);
            box->setObjectName(QStringLiteral("txt_%1").arg(i));
            box->setProperty("indice", i);
            boxes.insert(i, box);
        }
        for (int i : {Campo::NotaSopra, Campo::NotaSotto}) {
            auto* nota = new QPlainTextEdit(this);
            nota->setObjectName(QStringLiteral("txt_%1").arg(i));
            note.insert(i, nota);
        }
        for (int i : kDati)
            dati.insert(i, new QLabel(this));
        for (int i : {Campo::SoggScontoPag, Campo::Promozione, Campo::SoggRitAcc})
            spunte.insert(i, new QCheckBox(this));
        for (int i : {Campo::NotaSopraStamp, Campo::NotaSottoStamp}) {
            auto* lista = new QComboBox(this);
            lista->addItems({QStringLiteral("No Stampa"), QStringLiteral("Solo su doc. Attuale"),
                             QStringLiteral("Anche sul doc. di Evasione"),
                             QStringLiteral("Solo sul doc. di Evasione")});
            liste.insert(i, lista);
        }
        for (auto it = boxes.cbegin(); it != boxes.cend(); ++it)
            ui.txt.insert(it.key(), it.value());
        for (auto it = note.cbegin(); it != note.cend(); ++it)
            ui.txt.insert(it.key(), it.value());
        for (auto it = dati.cbegin(); it != dati.cend(); ++it)
            ui.lab.insert(it.key(), it.value());
        for (auto it = spunte.cbegin(); it != spunte.cend(); ++it)
            ui.che.insert(it.key(), it.value());
        for (auto it = liste.cbegin(); it != liste.cend(); ++it)
            ui.cob.insert(it.key(), it.value());
    }

    QMap<int, QLineEdit*> boxes;
    QMap<int, QPlainTextEdit*> note;
    QMap<int, QLabel*> dati;
    QMap<int, QCheckBox*> spunte;
    QMap<int, QComboBox*> liste;
    ContestoDettaglio contesto;
    RigaInModifica riga;
    ArticoloRicordato& ricordato = riga.Ricordato();
    QStringList messaggi;
    int descrizioni = 0, scontiRicalcolati = 0;
    // 1 while a row is being shown into the lists and check boxes
    int inMostra = 0;
    const double percIva = 22;
    AspettoRighe ui;
    LegameRigaCampi legame{ui,
                           riga,
                           {kCodiciStampa, contesto, percIva, inMostra},
                           {.descrizioniDaRiga = [this](const RigaPreventivo&) { ++descrizioni; },
                            .mostraMessaggio = [this](const QString& testo) { messaggi << testo; },
                            .ricalcolaScontoTotale = [this] { ++scontiRicalcolati; }}};
};

// A text of the row model and the control that shows it.
struct TestoLegato {
    int box;
    std::function<QString&(RigaPreventivo&)> campo;
    const char* nome;
};

const TestoLegato kLegati[] = {
    {Campo::TipoRiga, [](RigaPreventivo& r) -> QString& { return r.tipoRiga; }, "tipoRiga"},
    {Campo::Livello1, [](RigaPreventivo& r) -> QString& { return r.livello1; }, "livello1"},
    {Campo::Livello2, [](RigaPreventivo& r) -> QString& { return r.livello2; }, "livello2"},
    {Campo::Iva, [](RigaPreventivo& r) -> QString& { return r.codiceIva; }, "codiceIva"},
    {Campo::Um, [](RigaPreventivo& r) -> QString& { return r.unitaMisura; }, "unitaMisura"},
    {Campo::ContoRicavo, [](RigaPreventivo& r) -> QString& { return r.contoRicavi; }, "contoRicavi"},
    {Campo::CentroDiCosto, [](RigaPreventivo& r) -> QString& { return r.centroDiCosto; }, "centroDiCosto"},
    {Campo::ScontoCli, [](RigaPreventivo& r) -> QString& { return r.sconti.cliente; }, "sconti.cliente"},
    {Campo::ScontoArt, [](RigaPreventivo& r) -> QString& { return r.sconti.articolo; }, "sconti.articolo"},
    {Campo::ScontoQuant, [](RigaPreventivo& r) -> QString& { return r.sconti.quantita; }, "sconti.quantita"},
    {Campo::ScontoTab, [](RigaPreventivo& r) -> QString& { return r.sconti.tabella; }, "sconti.tabella"},
    {Campo::ScontoTot, [](RigaPreventivo& r) -> QString& { return r.sconti.totale; }, "sconti.totale"},
    {Campo::DescPers1, [](RigaPreventivo& r) -> QString& { return r.descPers1; }, "descPers1"},
    {Campo::DescPers2, [](RigaPreventivo& r) -> QString& { return r.descPers2; }, "descPers2"},
    {Campo::NotaSopra, [](RigaPreventivo& r) -> QString& { return r.notaSopra; }, "notaSopra"},
    {Campo::NotaSotto, [](RigaPreventivo& r) -> QString& { return r.notaSotto; }, "notaSotto"},
    {Campo::NotaSopraStamp, [](RigaPreventivo& r) -> QString& { return r.stampaNotaSopra; }, "stampaNotaSopra"},
    {Campo::NotaSottoStamp, [](RigaPreventivo& r) -> QString& { return r.stampaNotaSotto; }, "stampaNotaSotto"},
};

// The texts the binding reads and never writes back.
const TestoLegato kSoloLetti[] = {
    {Campo::Articolo, [](RigaPreventivo& r) -> QString& { return r.articolo; }, "articolo"},
    {Campo::BeneUsato, [](RigaPreventivo& r) -> QString& { return r.beneUsato; }, "beneUsato"},
    {Campo::StatoRiga, [](RigaPreventivo& r) -> QString& { return r.statoRiga; }, "statoRiga"},
};

QString TestoDi(const FinestraDiProva& f, int box) {
    return UtilGenerali::TestoControllo(f.ui.txt.value(box));
}

class LegameRigaCampiTest : public ::testing::Test {
protected:
    FinestraDiProva f;
    LegameRigaCampi& legame = f.legame;
};

TEST_F(LegameRigaCampiTest, OgniTestoSiLeggeDalSuoBoxESiRiscriveQuandoCambia) {
    for (const TestoLegato& t : kLegati)
        UtilGenerali::ImpostaTestoControllo(f.ui.txt.value(t.box), QStringLiteral("letto %1").arg(t.box));
    const RigaPreventivo prima = legame.Leggi();
    for (const TestoLegato& t : kLegati) {
        SCOPED_TRACE(t.nome);
        RigaPreventivo letta = prima;
        EXPECT_EQ(t.campo(letta), QStringLiteral("letto %1").arg(t.box));
        RigaPreventivo riga = prima;
        t.campo(riga) = QStringLiteral("scritto %1").arg(t.box);
        legame.Scrivi(riga, prima);
        EXPECT_EQ(TestoDi(f, t.box), QStringLiteral("scritto %1").arg(t.box));
        RigaPreventivo riletta = legame.Leggi();
        EXPECT_EQ(t.campo(riletta), QStringLiteral("scritto %1").arg(t.box));
        UtilGenerali::ImpostaTestoControllo(f.ui.txt.value(t.box), QStringLiteral("letto %1").arg(t.box));
    }
}

TEST_F(LegameRigaCampiTest, UnBoxCheLaRigaNonCambiaTieneCioCheUnPassoViHaScritto) {
    const RigaPreventivo prima = legame.Leggi();
    // a step in between (a lookup, a decoding) rewrote the boxes and ticked the payment discount
    for (const TestoLegato& t : kLegati)
        UtilGenerali::ImpostaTestoControllo(f.ui.txt.value(t.box), QStringLiteral("passo"));
    f.spunte[Campo::SoggScontoPag]->setChecked(true);
    legame.Scrivi(prima, prima);
    for (const TestoLegato& t : kLegati)
        EXPECT_EQ(TestoDi(f, t.box), QStringLiteral("passo")) << t.nome;
    EXPECT_TRUE(f.spunte[Campo::SoggScontoPag]->isChecked());
}

TEST_F(LegameRigaCampiTest, ArticoloBeneUsatoEConsegnaSiLeggonoMaNonSiRiscrivono) {
    for (const TestoLegato& t : kSoloLetti)
        f.boxes[t.box]->setText(QStringLiteral("nel box"));
    const RigaPreventivo prima = legame.Leggi();
    RigaPreventivo riga = prima;
    for (const TestoLegato& t : kSoloLetti) {
        EXPECT_EQ(t.campo(riga), QStringLiteral("nel box")) << t.nome;
        t.campo(riga) = QStringLiteral("cambiato");
    }
    legame.Scrivi(riga, prima);
    for (const TestoLegato& t : kSoloLetti)
        EXPECT_EQ(f.boxes[t.box]->text(), QStringLiteral("nel box")) << t.nome;
}

// The delivery date is read as a date: a blank box, or one whose text is no date (its box in error), is no date, and
// the box keeps what was typed; the row's work never writes it back, a date entered from outside shows as the box
// writes dates.
TEST_F(LegameRigaCampiTest, LaDataDiConsegnaSiLeggeComeData) {
    struct Caso {
        const char* testo;
        QDate data;
    } const casi[] = {
        {"28/02/2024", QDate(2024, 2, 28)},
        {"1/3/24", QDate(2024, 3, 1)},
        {"", QDate()},
        {"31/02/2024", QDate()},
        {"domani", QDate()},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.testo);
        f.boxes[Campo::DataCons]->setText(QString::fromLatin1(k.testo));
        const RigaPreventivo prima = legame.Leggi();
        EXPECT_EQ(prima.dataConsegna, k.data);
        RigaPreventivo riga = prima;
        riga.dataConsegna = QDate(2030, 1, 1);
        legame.Scrivi(riga, prima);
        EXPECT_EQ(f.boxes[Campo::DataCons]->text(), QString::fromLatin1(k.testo));
    }
    RigaPreventivo riga = legame.Leggi();
    riga.dataConsegna = QDate(2024, 3, 5);
    EXPECT_TRUE(legame.MostraCampo(Campo::DataCons, riga));
    EXPECT_EQ(f.boxes[Campo::DataCons]->text(), QStringLiteral("05/03/2024"));
    riga.dataConsegna = QDate();
    EXPECT_TRUE(legame.MostraCampo(Campo::DataCons, riga));
    EXPECT_EQ(f.boxes[Campo::DataCons]->text(), QString());
}

// A box left hands the row under edit its own text and nothing else: the other fields keep the row shown, whatever
// their boxes hold by then; a text the window writes outside the row's work shows in its box and reaches the row.
TEST_F(LegameRigaCampiTest, UnBoxLasciatoDaAllaRigaSoloIlSuoTesto) {
    std::vector<TestoLegato> testi(std::begin(kLegati), std::end(kLegati));
    testi.insert(testi.end(), std::begin(kSoloLetti), std::end(kSoloLetti));
    const auto scrivi = [&](const QString& testo) {
        for (const TestoLegato& u : testi)
            UtilGenerali::ImpostaTestoControllo(f.ui.txt.value(u.box), testo);
    };
    for (const TestoLegato& t : testi) {
        SCOPED_TRACE(t.nome);
        scrivi(QStringLiteral("mostrato"));
        legame.RigaMostrata();
        scrivi(QStringLiteral("non lasciato"));
        legame.Digitato(t.box, QStringLiteral("digitato"));
        RigaPreventivo riga = f.riga.Riga();
        for (const TestoLegato& u : testi)
            EXPECT_EQ(u.campo(riga), u.box == t.box ? QStringLiteral("digitato") : QStringLiteral("mostrato"))
                << u.nome;
        legame.ScriviTesto(t.box, QStringLiteral("scritto"));
        riga = f.riga.Riga();
        EXPECT_EQ(t.campo(riga), QStringLiteral("scritto"));
        EXPECT_EQ(TestoDi(f, t.box), QStringLiteral("scritto"));
    }
}

// One box's text becomes its typed value as the whole row's reading makes it: a figure from a blank box or a text
// that is no number is blank, a text that is no date no date, the promotion's box "S" a promotion; a box the row
// holds no value of changes nothing.
TEST_F(LegameRigaCampiTest, IlTestoDiUnBoxDiventaIlSuoValoreComeNellaLetturaDellaRiga) {
    const int cifre[] = {Campo::Quantita, Campo::PrezzoUnitario, Campo::TotaleRiga, Campo::Colli,
                         Campo::FatCon,   Campo::PercProvv1,     Campo::PercProvv2};
    struct Caso {
        const char* testo;
        std::optional<double> cifra;
        QDate data;
        bool promozione;
    } const casi[] = {
        {"1.234,56", 1234.56, QDate(), false},        {"", std::nullopt, QDate(), false},
        {"abc", std::nullopt, QDate(), false},        {"28/02/2024", std::nullopt, QDate(2024, 2, 28), false},
        {"31/02/2024", std::nullopt, QDate(), false}, {"S", std::nullopt, QDate(), true},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.testo);
        const QString testo = QString::fromLatin1(k.testo);
        for (int i : cifre)
            f.boxes[i]->setText(testo);
        f.boxes[Campo::DataCons]->setText(testo);
        f.boxes[Campo::Promozione]->setText(testo);
        const RigaPreventivo letta = legame.Leggi();
        for (int i : cifre)
            f.boxes[i]->setText(QStringLiteral("9"));
        f.boxes[Campo::DataCons]->setText(QStringLiteral("01/01/2030"));
        f.boxes[Campo::Promozione]->setText(QStringLiteral("N"));
        legame.RigaMostrata();
        for (int i : cifre)
            legame.Digitato(i, testo);
        legame.Digitato(Campo::DataCons, testo);
        legame.Digitato(Campo::Promozione, testo);
        const RigaPreventivo& riga = f.riga.Riga();
        for (const auto& [cifra, nome] :
             {std::pair{&RigaPreventivo::quantita, "quantita"},
              std::pair{&RigaPreventivo::prezzoUnitario, "prezzoUnitario"},
              std::pair{&RigaPreventivo::importo, "importo"}, std::pair{&RigaPreventivo::colli, "colli"},
              std::pair{&RigaPreventivo::fattoreConv, "fattoreConv"},
              std::pair{&RigaPreventivo::provvigione1, "provvigione1"},
              std::pair{&RigaPreventivo::provvigione2, "provvigione2"}}) {
            EXPECT_EQ(riga.*cifra, k.cifra) << nome;
            EXPECT_EQ(riga.*cifra, letta.*cifra) << nome;
        }
        EXPECT_EQ(riga.dataConsegna, k.data);
        EXPECT_EQ(riga.promozione, k.promozione);
        EXPECT_EQ(letta.dataConsegna, k.data);
        EXPECT_EQ(letta.promozione, k.promozione);
    }
    legame.Digitato(Campo::Quantita, QStringLiteral("7"));
    legame.Digitato(Campo::SoggRitAcc, QStringLiteral("8"));
    legame.Digitato(-1, QStringLiteral("8"));
    EXPECT_EQ(f.riga.Riga().quantita, 7.0);
}

// The box left brings its validity as its colour shows it: in error it keeps the reason the row knew, and valid
// again it loses it; another field's error stays as the row holds it.
TEST_F(LegameRigaCampiTest, UnBoxLasciatoPortaLaSuaValidita) {
    const QString motivo = QStringLiteral("Campo numerico: valore non valido");
    legame.RegistraValidita(CampoRigaPreventivo::Quantita, false, motivo);
    legame.RegistraValidita(CampoRigaPreventivo::Colli, false, motivo);
    legame.Digitato(Campo::Quantita, QStringLiteral("abc"));
    EXPECT_EQ(f.riga.Validita().Motivo(CampoRigaPreventivo::Quantita), motivo);
    ValiditaCampi::TogliErrore(f.boxes[Campo::Quantita], 0xFFFFFF);
    ValiditaCampi::TogliErrore(f.boxes[Campo::Colli], 0xFFFFFF);
    legame.Digitato(Campo::Quantita, QStringLiteral("3"));
    EXPECT_FALSE(f.riga.Validita().InErrore(CampoRigaPreventivo::Quantita));
    EXPECT_EQ(f.riga.Validita().Motivo(CampoRigaPreventivo::Colli), motivo);
    ValiditaCampi::SegnaErrore(f.boxes[Campo::PrezzoUnitario]);
    legame.Digitato(Campo::PrezzoUnitario, QStringLiteral("x"));
    EXPECT_TRUE(f.riga.Validita().InErrore(CampoRigaPreventivo::PrezzoUnitario));
}

TEST_F(LegameRigaCampiTest, UnValoreEntratoDaFuoriSiVedeSoloNelSuoBoxArticoloCompreso) {
    std::vector<TestoLegato> entrabili(std::begin(kLegati), std::end(kLegati));
    entrabili.insert(entrabili.end(), std::begin(kSoloLetti), std::end(kSoloLetti));
    for (const TestoLegato& t : entrabili) {
        SCOPED_TRACE(t.nome);
        for (const TestoLegato& u : entrabili)
            UtilGenerali::ImpostaTestoControllo(f.ui.txt.value(u.box), QStringLiteral("prima"));
        RigaPreventivo riga = legame.Leggi();
        for (const TestoLegato& u : entrabili)
            u.campo(riga) = QStringLiteral("entrato %1").arg(u.box);
        const bool nota = t.box == Campo::NotaSopra || t.box == Campo::NotaSotto;
        // A note is a text area the row's work reads as a whole: nothing enters it this way.
        EXPECT_EQ(legame.MostraCampo(t.box, riga), !nota);
        for (const TestoLegato& u : entrabili)
            EXPECT_EQ(TestoDi(f, u.box),
                      u.box == t.box && !nota ? QStringLiteral("entrato %1").arg(u.box) : QStringLiteral("prima"))
                << u.nome;
    }
    EXPECT_FALSE(legame.MostraCampo(-1, legame.Leggi()));
}

// The figures are read with all their decimals; a blank box, or one that holds no number, is a blank figure, where
// the labels' values are 0.
TEST_F(LegameRigaCampiTest, LeCifreSiLeggonoConTuttiIDecimaliEUnBoxVuotoEVuoto) {
    struct Caso {
        const char* testo;
        double valore;
        bool cifra;
    } const casi[] = {
        {"1.234,56", 1234.56, true},
        {"0,005", 0.005, true},
        {"-2,5", -2.5, true},
        {"12", 12, true},
        {"0", 0, true},
        {"", 0, false},
        {"abc", 0, false},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.testo);
        const QString testo = QString::fromLatin1(k.testo);
        for (int i : {Campo::Quantita, Campo::PrezzoUnitario, Campo::TotaleRiga, Campo::Colli, Campo::FatCon,
                      Campo::PercProvv1, Campo::PercProvv2})
            f.boxes[i]->setText(testo);
        for (int i : {Dato::QtaEvasa, Dato::PezziConf, Dato::ScontoTotPerc})
            f.dati[i]->setText(testo);
        const RigaPreventivo riga = legame.Leggi();
        const std::optional<double> cifra = k.cifra ? std::optional<double>(k.valore) : std::nullopt;
        EXPECT_EQ(riga.quantita, cifra);
        EXPECT_EQ(riga.prezzoUnitario, cifra);
        EXPECT_EQ(riga.importo, cifra);
        EXPECT_EQ(riga.colli, cifra);
        EXPECT_EQ(riga.fattoreConv, cifra);
        EXPECT_EQ(riga.provvigione1, cifra);
        EXPECT_EQ(riga.provvigione2, cifra);
        EXPECT_DOUBLE_EQ(riga.quantitaEvasa, k.valore);
        EXPECT_DOUBLE_EQ(riga.pezziConfezione, k.valore);
        EXPECT_DOUBLE_EQ(riga.sconti.percentuale, k.valore);
        // the boxes keep what was typed
        EXPECT_EQ(f.boxes[Campo::Quantita]->text(), testo);
    }
}

// A figure the row's work changed is written into its box in the quote's decimals (a blank figure blank, a quantity
// of nothing blank); one it left as it was keeps the box's text, however the user typed it.
TEST_F(LegameRigaCampiTest, UnaCifraCambiataSiScriveNeiDecimaliDellaQuota) {
    const int decimaliQuantita = std::exchange(shell::globali().giNumDecQta, 3);
    f.contesto.oiNumDecMonGes = 4;
    f.contesto.oiNumDecMon = 2;
    struct Caso {
        int box;
        std::optional<double> RigaPreventivo::*cifra;
        const char* nelBox;
        std::optional<double> nuova;
        const char* mostrato;
        const char* entrato; // the figure entered from outside
    } const casi[] = {
        {Campo::Quantita, &RigaPreventivo::quantita, "2", 1234.5, "1.234,5", "1.234,5"},
        {Campo::Quantita, &RigaPreventivo::quantita, "2", 0.0, "", ""},
        {Campo::Quantita, &RigaPreventivo::quantita, "2", std::nullopt, "", ""},
        {Campo::Quantita, &RigaPreventivo::quantita, "2,000", 2.0, "2,000", "2"},
        {Campo::PrezzoUnitario, &RigaPreventivo::prezzoUnitario, "", 12.5, "12,5000", "12,5000"},
        {Campo::PrezzoUnitario, &RigaPreventivo::prezzoUnitario, "10", 0.0, "0,0000", "0,0000"},
        {Campo::PrezzoUnitario, &RigaPreventivo::prezzoUnitario, "10,0", 10.0, "10,0", "10,0000"},
        {Campo::TotaleRiga, &RigaPreventivo::importo, "1", 1234567.891, "1.234.567,89", "1.234.567,89"},
        {Campo::TotaleRiga, &RigaPreventivo::importo, "1", std::nullopt, "", ""},
        // packs and commissions are bare numbers, whatever the quote's decimals, with the decimal comma and
        // written out in full, never in exponent form
        {Campo::Colli, &RigaPreventivo::colli, "2", 1.5, "1,5", "1,5"},
        {Campo::Colli, &RigaPreventivo::colli, "2", 1234.0, "1234", "1234"},
        {Campo::Colli, &RigaPreventivo::colli, "2", 1e11, "100000000000", "100000000000"},
        {Campo::Colli, &RigaPreventivo::colli, "3", std::nullopt, "", ""},
        {Campo::FatCon, &RigaPreventivo::fattoreConv, "1", 6.0, "6", "6"},
        {Campo::FatCon, &RigaPreventivo::fattoreConv, "1", 0.125, "0,125", "0,125"},
        {Campo::FatCon, &RigaPreventivo::fattoreConv, "1", std::nullopt, "", ""},
        {Campo::PercProvv1, &RigaPreventivo::provvigione1, "", 12.5, "12,5", "12,5"},
        {Campo::PercProvv2, &RigaPreventivo::provvigione2, "5,0", 5.0, "5,0", "5"},
        {Campo::PercProvv2, &RigaPreventivo::provvigione2, "5", std::nullopt, "", ""},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(testing::Message() << k.box << " " << k.nelBox);
        f.boxes[k.box]->setText(QString::fromLatin1(k.nelBox));
        const RigaPreventivo prima = legame.Leggi();
        RigaPreventivo riga = prima;
        riga.*k.cifra = k.nuova;
        legame.Scrivi(riga, prima);
        EXPECT_EQ(f.boxes[k.box]->text(), QString::fromLatin1(k.mostrato));
        // a value entered from outside shows in the quote's decimals
        f.boxes[k.box]->setText(QStringLiteral("prima"));
        EXPECT_TRUE(legame.MostraCampo(k.box, riga));
        EXPECT_EQ(f.boxes[k.box]->text(), QString::fromLatin1(k.entrato));
    }
    shell::globali().giNumDecQta = decimaliQuantita;
}

TEST_F(LegameRigaCampiTest, IlTotaleRicalcolatoMostraIValoriInLireEInEuro) {
    auto& g = shell::globali();
    const auto salvati = std::make_tuple(g.gsCambioLiraEuro, g.giNumDecLire, g.giNumDecEuro, g.gsOperCambio);
    g.gsCambioLiraEuro = QStringLiteral("1936,27");
    g.giNumDecLire = 0;
    g.giNumDecEuro = 2;
    g.gsOperCambio = QStringLiteral("/");
    struct Caso {
        const char *moneta, *cambio, *operatore;
        std::optional<double> totale;
        bool inErrore;
        const char *lire, *euro;
    } const casi[] = {
        {"Euro", "", "", 1000.5, false, "1937238", "1000,5"},
        {"Euro", "", "", std::nullopt, false, "0", "0"},
        {"L.", "", "", 193627, false, "193627", "100"},
        {"USD", "1,1", "/", 110, false, "193627", "100"},
        {"USD", "2", "*", 50, false, "193627", "100"},
        // a total that is no number stays as it is in its box, in error: the values are left alone
        {"Euro", "", "", std::nullopt, true, "prima", "prima"},
        // one the step worked out is converted, though its box is still in error
        {"Euro", "", "", 50, true, "96814", "50"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(testing::Message() << k.moneta << " " << k.totale.value_or(-1) << " " << k.inErrore);
        f.contesto.osMoneta = QString::fromLatin1(k.moneta);
        f.contesto.osCambio = QString::fromLatin1(k.cambio);
        f.contesto.osMonOper = QString::fromLatin1(k.operatore);
        f.dati[Dato::ValLire]->setText(QStringLiteral("prima"));
        f.dati[Dato::ValEuro]->setText(QStringLiteral("prima"));
        const RigaPreventivo prima = legame.Leggi();
        RigaPreventivo riga = prima;
        RicalcolatiRiga ricalcolati;
        ricalcolati.totaleConvertito = k.totale;
        if (k.inErrore)
            riga.validita.Segna(CampoRigaPreventivo::Importo, QStringLiteral("Campo numerico: valore non valido"));
        legame.Scrivi(riga, prima, ricalcolati);
        // nothing worked the amounts out: the values are not touched
        EXPECT_EQ(f.dati[Dato::ValLire]->text(), QStringLiteral("prima"));
        ricalcolati.importi = true;
        legame.Scrivi(riga, prima, ricalcolati);
        EXPECT_EQ(f.dati[Dato::ValLire]->text(), QString::fromLatin1(k.lire));
        EXPECT_EQ(f.dati[Dato::ValEuro]->text(), QString::fromLatin1(k.euro));
    }
    std::tie(g.gsCambioLiraEuro, g.giNumDecLire, g.giNumDecEuro, g.gsOperCambio) = salvati;
}

TEST_F(LegameRigaCampiTest, LaValiditaDellaRigaSiVedeComeColoreSulSuoBox) {
    const RigaPreventivo prima = legame.Leggi();
    EXPECT_TRUE(prima.validita.Valida());
    // a level code, the unit and the factor show the change of their validity
    RigaPreventivo riga = prima;
    for (CampoRigaPreventivo campo : {CampoRigaPreventivo::Livello1, CampoRigaPreventivo::UnitaMisura})
        riga.validita.Segna(campo, QStringLiteral("motivo"));
    legame.Scrivi(riga, prima);
    EXPECT_TRUE(ValiditaCampi::InErrore(f.boxes[Campo::Livello1]));
    EXPECT_TRUE(ValiditaCampi::InErrore(f.boxes[Campo::Um]));
    EXPECT_FALSE(ValiditaCampi::InErrore(f.boxes[Campo::Livello2]));
    const RigaPreventivo rosso = legame.Leggi();
    EXPECT_TRUE(rosso.validita.InErrore(CampoRigaPreventivo::Livello1));
    EXPECT_TRUE(rosso.validita.InErrore(CampoRigaPreventivo::UnitaMisura));
    EXPECT_TRUE(f.messaggi.isEmpty());
    legame.Scrivi(prima, rosso);
    EXPECT_TRUE(legame.Validita().Valida());

    // one field's verdict, recorded and shown
    legame.RegistraValidita(CampoRigaPreventivo::Quantita, false, QStringLiteral("Quantità non valida"));
    EXPECT_TRUE(ValiditaCampi::InErrore(f.boxes[Campo::Quantita]));
    legame.RegistraValidita(CampoRigaPreventivo::Quantita, true);
    EXPECT_FALSE(ValiditaCampi::InErrore(f.boxes[Campo::Quantita]));
}

// A field in error keeps its reason while its box stays in error: the reason is read back with the row, and goes
// once the box is valid again.
TEST_F(LegameRigaCampiTest, UnCampoInErroreConservaIlSuoMotivo) {
    const QString motivo = QStringLiteral("Quantità in preventivo inferiore o uguale a quella evasa");
    legame.RegistraValidita(CampoRigaPreventivo::Quantita, false, motivo);
    EXPECT_EQ(legame.Validita().Motivo(CampoRigaPreventivo::Quantita), motivo);
    EXPECT_EQ(legame.Leggi().validita.Motivo(CampoRigaPreventivo::Quantita), motivo);
    EXPECT_EQ(f.riga.Validita().Motivo(CampoRigaPreventivo::Quantita), motivo);
    // the box made valid by another step: the row read back has no error, and its reason is gone with it
    ValiditaCampi::TogliErrore(f.boxes[Campo::Quantita], 0xFFFFFF);
    EXPECT_FALSE(legame.Leggi().validita.InErrore(CampoRigaPreventivo::Quantita));
    ValiditaCampi::SegnaErrore(f.boxes[Campo::Quantita]);
    EXPECT_EQ(legame.Validita().Motivo(CampoRigaPreventivo::Quantita), QString());
}

TEST_F(LegameRigaCampiTest, IlCodiceIvaEIlTotaleScontoRicalcolatiMostranoIlLoroMotivo) {
    const RigaPreventivo prima = legame.Leggi();
    RigaPreventivo riga = prima;
    riga.validita.Segna(CampoRigaPreventivo::CodiceIva, QStringLiteral("IVA non ammessa nel regime del margine"));
    riga.validita.Segna(CampoRigaPreventivo::ScontoTotale, QStringLiteral("Sconto non valido"));
    riga.sconti.percentuale = 12.5;
    // not worked out by the step: neither reason nor colour
    legame.Scrivi(riga, prima);
    EXPECT_TRUE(f.messaggi.isEmpty());
    EXPECT_FALSE(ValiditaCampi::InErrore(f.boxes[Campo::Iva]));
    EXPECT_TRUE(f.dati[Dato::ScontoTotPerc]->text().isEmpty());
    RicalcolatiRiga ricalcolati;
    ricalcolati.iva = true;
    ricalcolati.scontoTotale = true;
    legame.Scrivi(riga, prima, ricalcolati);
    EXPECT_EQ(f.messaggi, QStringList({QStringLiteral("IVA non ammessa nel regime del margine"),
                                       QStringLiteral("Sconto non valido")}));
    EXPECT_TRUE(ValiditaCampi::InErrore(f.boxes[Campo::Iva]));
    EXPECT_TRUE(ValiditaCampi::InErrore(f.boxes[Campo::ScontoTot]));
    EXPECT_EQ(f.dati[Dato::ScontoTotPerc]->text(), QStringLiteral("12,5"));
    // a total discount worked out valid loses its colour
    f.messaggi.clear();
    riga.validita.Pulisci(CampoRigaPreventivo::ScontoTotale);
    legame.Scrivi(riga, legame.Leggi(), ricalcolati);
    EXPECT_FALSE(ValiditaCampi::InErrore(f.boxes[Campo::ScontoTot]));
}

TEST_F(LegameRigaCampiTest, LaSpuntaELaListaSeguonoIlModello) {
    const RigaPreventivo prima = legame.Leggi();
    RigaPreventivo riga = prima;
    riga.sconti.conScontoPagamento = true;
    riga.stampaNotaSopra = QStringLiteral("S");
    riga.promozione = true;
    legame.Scrivi(riga, prima);
    EXPECT_TRUE(f.spunte[Campo::SoggScontoPag]->isChecked());
    EXPECT_EQ(f.boxes[Campo::NotaSopraStamp]->text(), QStringLiteral("S"));
    EXPECT_EQ(f.liste[Campo::NotaSopraStamp]->currentIndex(), 2);
    // the promotion is shown only when a step worked it out
    EXPECT_FALSE(f.spunte[Campo::Promozione]->isChecked());
    RicalcolatiRiga ricalcolati;
    ricalcolati.promozione = true;
    legame.Scrivi(riga, prima, ricalcolati);
    EXPECT_TRUE(f.spunte[Campo::Promozione]->isChecked());
    EXPECT_EQ(f.boxes[Campo::Promozione]->text(), QStringLiteral("S"));
    EXPECT_TRUE(legame.Leggi().promozione);
    EXPECT_TRUE(legame.Leggi().sconti.conScontoPagamento);
}

TEST_F(LegameRigaCampiTest, DoveStampaUnaNotaVaNelBoxENellaLista) {
    const std::pair<const char*, int> casi[] = {{"E", 3}, {"N", 0}, {"a", 1}, {"X", -1}};
    for (const auto& [codice, voce] : casi) {
        legame.MostraDoveStampa(Campo::NotaSottoStamp, QString::fromLatin1(codice));
        EXPECT_EQ(f.boxes[Campo::NotaSottoStamp]->text(), QString::fromLatin1(codice));
        EXPECT_EQ(f.liste[Campo::NotaSottoStamp]->currentIndex(), voce) << codice;
    }
    EXPECT_EQ(f.liste[Campo::NotaSopraStamp]->currentIndex(), 0);
}

TEST_F(LegameRigaCampiTest, QuelloCheIlLavoroDellaRigaRicordaPassaDaUnPassoAlSeguente) {
    RigaPreventivo prima = legame.Leggi();
    // a window just opened has empty modes
    EXPECT_EQ(prima.memoriaSconti.modoListino, QString());
    EXPECT_EQ(prima.memoriaSconti.ridProvvTab, -2);
    EXPECT_DOUBLE_EQ(prima.aliquotaIva, 22);
    RigaPreventivo riga = prima;
    riga.memoriaSconti.modoListino = QStringLiteral("P");
    riga.prezzoTrovato = QStringLiteral("12,5");
    riga.ricordato.cauzione = QStringLiteral("s");
    legame.Scrivi(riga, prima);
    EXPECT_EQ(f.descrizioni, 1);
    EXPECT_EQ(f.ricordato.cauzione, QStringLiteral("s"));
    EXPECT_EQ(legame.Riga().PrezzoTrovato(), QStringLiteral("12,5"));
    const RigaPreventivo seguente = legame.Leggi();
    EXPECT_EQ(seguente.memoriaSconti.modoListino, QStringLiteral("P"));
    EXPECT_EQ(seguente.prezzoTrovato, QStringLiteral("12,5"));
    EXPECT_TRUE(seguente.cauzione);
}

// The box `indice` typed with `testo` and left: the row under edit takes it, as the window hands it over.
void DigitatoELasciato(FinestraDiProva& f, int indice, const QString& testo) {
    f.boxes[indice]->setText(testo);
    f.legame.Digitato(indice, testo);
}

// A text typed into a box: the step starts from the row under edit with the box as it was before the typing, the
// controls stay as they are; what the step then left shows, with each field it refused, or made valid, in its
// colour.
TEST_F(LegameRigaCampiTest, UnPassoDigitatoParteDalBoxDiPrimaESiMostraConISuoiRifiuti) {
    legame.ScriviTesto(Campo::Um, QStringLiteral("CF"));
    DigitatoELasciato(f, Campo::Colli, QStringLiteral("3"));
    legame.RegistraValidita(CampoRigaPreventivo::CodiceIva, false, QStringLiteral("motivo"));
    const RigaPreventivo prima = legame.PrimaDelDigitato(Campo::Colli, QStringLiteral("2"));
    EXPECT_EQ(prima.colli, 3.0);
    EXPECT_EQ(prima.unitaMisura, QStringLiteral("CF"));
    EXPECT_TRUE(prima.validita.InErrore(CampoRigaPreventivo::CodiceIva));
    EXPECT_EQ(f.riga.Riga().colli, 2.0);
    EXPECT_EQ(f.riga.Riga().unitaMisura, QStringLiteral("CF"));
    EXPECT_EQ(f.boxes[Campo::Colli]->text(), QStringLiteral("3"));

    RigaPreventivo riga = prima;
    riga.quantita = 18;
    riga.validita.Segna(CampoRigaPreventivo::Colli, QStringLiteral("motivo"));
    riga.validita.Pulisci(CampoRigaPreventivo::CodiceIva);
    f.riga.Aggiorna(riga);
    EsitoPasso esito;
    esito.rifiuti.insert(CampoRigaPreventivo::Colli, QStringLiteral("motivo"));
    legame.MostraPasso(esito, prima);
    EXPECT_EQ(f.boxes[Campo::Quantita]->text(), QStringLiteral("18"));
    EXPECT_TRUE(ValiditaCampi::InErrore(f.boxes[Campo::Colli]));
    EXPECT_FALSE(ValiditaCampi::InErrore(f.boxes[Campo::Iva]));
    EXPECT_FALSE(ValiditaCampi::InErrore(f.boxes[Campo::Quantita]));
    EXPECT_EQ(legame.Validita().Motivo(CampoRigaPreventivo::Colli), QStringLiteral("motivo"));
}

// A step starts from the row under edit, not from the controls: a text or a mark the row was not handed (a box
// written but not left, a label, a check box) does not reach it; the deposit mark comes from the article remembered,
// and what an earlier step decoded is not carried on. A box the row holds no value of leaves the row as it is.
TEST_F(LegameRigaCampiTest, UnPassoDigitatoParteDallaRigaInModificaNonDaiControlli) {
    const struct {
        int indice;
        const char* testoPrima;
        double quantita; // as the step finds it
    } casi[] = {{Campo::Quantita, "3", 3}, {Campo::SoggRitAcc, "N", 4}};
    for (const auto& k : casi) {
        SCOPED_TRACE(k.indice);
        DigitatoELasciato(f, Campo::Quantita, QStringLiteral("4"));
        DigitatoELasciato(f, Campo::PrezzoUnitario, QStringLiteral("10"));
        RigaPreventivo riga = f.riga.Riga();
        riga.ricordato.cauzione = QStringLiteral("S");
        riga.descrizioni.iva = QStringLiteral("Iva 22%");
        f.riga.Aggiorna(riga);
        f.boxes[Campo::PrezzoUnitario]->setText(QStringLiteral("99"));
        f.boxes[Campo::ScontoCli]->setText(QStringLiteral("50"));
        f.dati[Dato::ScontoTotPerc]->setText(QStringLiteral("50"));
        f.spunte[Campo::SoggScontoPag]->setChecked(true);
        ValiditaCampi::SegnaErrore(f.boxes[Campo::Colli]);

        const RigaPreventivo prima = legame.PrimaDelDigitato(k.indice, QString::fromLatin1(k.testoPrima));
        const RigaPreventivo& delPasso = f.riga.Riga();
        for (const RigaPreventivo* r : {&prima, &delPasso}) {
            EXPECT_EQ(r->prezzoUnitario, 10.0);
            EXPECT_EQ(r->sconti.cliente, QString());
            EXPECT_DOUBLE_EQ(r->sconti.percentuale, 0);
            EXPECT_FALSE(r->sconti.conScontoPagamento);
            EXPECT_FALSE(r->validita.InErrore(CampoRigaPreventivo::Colli));
            EXPECT_TRUE(r->cauzione);
            EXPECT_FALSE(r->descrizioni.iva.has_value());
        }
        EXPECT_EQ(prima.quantita, 4.0);
        EXPECT_EQ(delPasso.quantita, k.quantita);
        ValiditaCampi::TogliErrore(f.boxes[Campo::Colli], 0xFFFFFF);
    }
}

// A figure refused keeps in its box the text the user typed, in the error colour, while the row keeps its number; a
// figure in error that the step worked out again shows the new number.
TEST_F(LegameRigaCampiTest, UnaCifraRifiutataTieneNelBoxIlTestoDigitato) {
    DigitatoELasciato(f, Campo::TotaleRiga, QStringLiteral("12a"));
    DigitatoELasciato(f, Campo::Quantita, QStringLiteral("due"));
    const RigaPreventivo prima = legame.PrimaDelDigitato(Campo::Quantita, QStringLiteral("2"));
    EXPECT_EQ(f.riga.Riga().quantita, 2.0);
    RigaPreventivo riga = f.riga.Riga();
    riga.validita.Segna(CampoRigaPreventivo::Quantita, QStringLiteral("Campo numerico: valore non valido"));
    riga.validita.Segna(CampoRigaPreventivo::Importo, QStringLiteral("Campo numerico: valore non valido"));
    riga.importo = 30;
    f.riga.Aggiorna(riga);
    EsitoPasso esito;
    esito.rifiuti.insert(CampoRigaPreventivo::Quantita, QStringLiteral("Campo numerico: valore non valido"));
    esito.cambiati << CampoRigaPreventivo::Importo;
    legame.MostraPasso(esito, prima);
    EXPECT_EQ(f.boxes[Campo::Quantita]->text(), QStringLiteral("due"));
    EXPECT_TRUE(ValiditaCampi::InErrore(f.boxes[Campo::Quantita]));
    EXPECT_EQ(f.riga.Riga().quantita, 2.0);
    EXPECT_EQ(f.boxes[Campo::TotaleRiga]->text(), QStringLiteral("30"));
}

// What a step worked out comes with its answer: shown from there, the row under edit does not carry it on to the
// next step shown.
TEST_F(LegameRigaCampiTest, QuelloCheUnPassoHaRicalcolatoSiMostraDallaSuaRisposta) {
    const RigaPreventivo prima = legame.Leggi();
    RigaPreventivo riga = prima;
    riga.promozione = true;
    f.riga.Aggiorna(riga);
    EsitoPasso esito;
    esito.ricalcolati.promozione = true;
    legame.MostraPasso(esito, prima);
    EXPECT_TRUE(f.spunte[Campo::Promozione]->isChecked());
    EXPECT_EQ(f.boxes[Campo::Promozione]->text(), QStringLiteral("S"));
    // the next step worked nothing out: the flag's box is left as the user may have set it
    f.spunte[Campo::Promozione]->setChecked(false);
    legame.MostraPasso(EsitoPasso(), legame.Leggi());
    EXPECT_FALSE(f.spunte[Campo::Promozione]->isChecked());
}

TEST_F(LegameRigaCampiTest, UnaSpuntaScriveSOoNNelSuoBoxNascosto) {
    struct Caso {
        int indice;
        bool spuntata, inMostra, scontoPagInRiga;
        const char* testo;
        int ricalcoli;
        bool conScontoPagamento; // as the row under edit holds it then
    } const casi[] = {
        {Campo::SoggScontoPag, true, false, true, "S", 1, true},
        {Campo::SoggScontoPag, false, false, true, "N", 1, false},
        {Campo::SoggScontoPag, true, false, false, "S", 0, true},
        {Campo::SoggRitAcc, true, false, true, "S", 0, false},
        {Campo::SoggRitAcc, false, false, true, "N", 0, false},
        // a row being shown: the box already holds the row's value, and the row takes it as a whole
        {Campo::SoggScontoPag, true, true, true, "", 0, false},
        // the promotion's check box follows its box, never the other way
        {Campo::Promozione, true, false, true, "", 0, false},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(testing::Message() << k.indice << " " << k.spuntata << k.inMostra << k.scontoPagInRiga);
        FinestraDiProva finestra;
        LegameRigaCampi& legato = finestra.legame;
        finestra.inMostra = k.inMostra;
        finestra.contesto.obScontoPagInDet = k.scontoPagInRiga;
        finestra.spunte[k.indice]->setChecked(k.spuntata);
        legato.Spuntata(k.indice);
        EXPECT_EQ(finestra.boxes[k.indice]->text(), QString::fromLatin1(k.testo));
        EXPECT_EQ(finestra.scontiRicalcolati, k.ricalcoli);
        EXPECT_EQ(finestra.riga.Riga().sconti.conScontoPagamento, k.conScontoPagamento);
    }
}

} // namespace
