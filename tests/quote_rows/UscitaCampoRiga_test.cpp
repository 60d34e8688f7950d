// Leaving a row field, without a window: which text it hands to the row under edit and in which form, what it
// flags in the row's validity, which hint it shows and which of the window's steps it sets off, in order.
#include "UscitaCampoRiga.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>
#include <set>

#include "AiutiDecodifiche.h"
#include "Confronti.h"
#include "ControlliRighe.h"
#include "Globali.h"
#include "UtilGenerali.h"
#include "ValidazioneRiga.h"
#include "ValiditaRigaSuiCampi.h"

using namespace quote_rows;

namespace {

const QString kNumerico = QStringLiteral("Campo numerico: valore non valido");

// The rows window as leaving a field sees it: boxes as texts, validity as the set of fields shown in error
// (their reasons are not kept, as the colour keeps none), and a log of the steps of the row's work. The row under
// edit answers a text typed as told, else it refuses a figure that is no number and a code the decodings do not
// know, as the row does; the fields it refuses show in error, the field typed valid otherwise.
class RigheDiProva : public FinestraUscitaCampo {
public:
    QMap<int, QString> campi, dati, precedenti;
    QSet<int> disabilitati;
    std::set<CampoRigaPreventivo> errori;
    QString messaggio;
    QStringList passi;
    RigaPreventivo base; // what the boxes do not hold: the processed quantity
    ContestoDettaglio contesto;
    util::ControllerSuRichiesta ctrl;
    bool inserimento = false, abilitata = true, articoloMostrato = true, pannelloLivelli = false;
    bool codiceABarreSalvato = false, segnoDescrizione = false;
    int fuoco = -1;
    QString descrizioneDecodificata;
    // the codes each decoding finds (a code missing decodes as not existing)
    QMap<int, QStringList> codiciEsistenti;
    QString motivoData;           // the date's check: blank when the date is valid
    QString messaggioCaricamento; // the hint the article's loading leaves
    QMap<int, QString> dovePredefinito;
    // what the row under edit answers a text typed into a box, and the boxes its binding then rewrites
    QMap<int, EsitoPasso> esiti;
    QMap<int, QMap<int, QString>> scritture;

    // Leaving a field on this window: no rows controller, the status-bar panel and the commands logged.
    UscitaCampoRiga Uscita() {
        return UscitaCampoRiga(*this, ctrl, contesto, codiceABarreSalvato,
                               {.messaggio = [this] { return messaggio; },
                                .mostraMessaggio = [this](const QString& testo) { messaggio = testo; },
                                .comando = [this](const QString& chiave) { passi << chiave; }});
    }
    // Types `testo` into a box that held `prima` when it got the focus, and leaves it.
    void Digita(UscitaCampoRiga& uscita, int indice, const QString& prima, const QString& testo) {
        precedenti[indice] = prima;
        campi[indice] = testo;
        uscita.Lascia(indice);
    }
    bool InErrore(CampoRigaPreventivo campo) const { return errori.count(campo) != 0; }

    bool HaCampo(int indice) const override { return indice >= 0; }
    QString TestoCampo(int indice) const override { return campi.value(indice); }
    void ScriviCampo(int indice, const QString& testo) override { campi[indice] = testo; }
    bool CampoAbilitato(int indice) const override { return !disabilitati.contains(indice); }
    QString TestoDato(int indice) const override { return dati.value(indice); }
    QString ValorePrecedente(int indice) const override { return precedenti.value(indice); }
    void ImpostaValorePrecedente(int indice, const QString& testo) override { precedenti[indice] = testo; }
    void TogliEvidenza(int) override {}
    bool InInserimento() const override { return inserimento; }
    // a figure's display format judges only whether it is a number
    std::optional<bool> FormattaCampo(int indice) override {
        passi << QStringLiteral("formato %1").arg(indice);
        return !NumeroNonValido(campi.value(indice));
    }
    RigaPreventivo RigaDaiCampi() const override {
        RigaPreventivo riga = base;
        riga.quantita = UtilGenerali::LeggiNumero(campi.value(Campo::Quantita)).value_or(0);
        riga.livello1 = campi.value(Campo::Livello1);
        riga.livello2 = campi.value(Campo::Livello2);
        riga.unitaMisura = campi.value(Campo::Um);
        riga.codiceIva = campi.value(Campo::Iva);
        riga.contoRicavi = campi.value(Campo::ContoRicavo);
        riga.centroDiCosto = campi.value(Campo::CentroDiCosto);
        riga.beneUsato = campi.value(Campo::BeneUsato);
        riga.validita = ValiditaDaiCampi();
        return riga;
    }
    ValiditaRiga ValiditaDaiCampi() const override {
        ValiditaRiga validita;
        for (CampoRigaPreventivo campo : errori)
            validita.Segna(campo, QString());
        return validita;
    }
    void MostraValidita(const ValiditaRiga& validita, CampoRigaPreventivo campo) override {
        if (validita.InErrore(campo))
            errori.insert(campo);
        else
            errori.erase(campo);
    }
    void RegistraValidita(CampoRigaPreventivo campo, bool valido, const QString& motivo) override {
        ValiditaRiga validita;
        if (!valido)
            validita.Segna(campo, motivo);
        MostraValidita(validita, campo);
    }
    bool ArticoloInErrore() const override { return InErrore(CampoRigaPreventivo::Articolo); }
    bool FinestraAbilitata() const override { return abilitata; }
    bool ArticoloGiaMostrato() const override { return articoloMostrato; }
    // the article loaded: in error when its code does not exist
    EsitoPasso DigitaArticolo(const QString& testo, const QString& prima) {
        passi << QStringLiteral("articolo cambiato=%1").arg(!util::StessoNome(testo, prima));
        if (!codiciEsistenti.value(Campo::Articolo).contains(testo))
            errori.insert(CampoRigaPreventivo::Articolo);
        if (!messaggioCaricamento.isEmpty())
            messaggio = messaggioCaricamento;
        return EsitoPasso();
    }
    void MostraLivelliArticolo() override { passi << QStringLiteral("livelli articolo"); }
    QString DescrizioneDecodificata() const override { return descrizioneDecodificata; }
    void BloccaDescrizioneArticolo() override { passi << QStringLiteral("blocca descrizione"); }
    void MostraSegnoDescrizione(bool visibile) override { segnoDescrizione = visibile; }
    bool FuocoSuCampo(int indice) const override { return fuoco == indice; }
    void PortaFuoco(int indice) override { fuoco = indice; }
    bool PannelloLivelliVisibile() const override { return pannelloLivelli; }
    void RipreziaPerLivello() override { passi << QStringLiteral("riprezza"); }
    EsitoPasso DigitaNellaRiga(int indice, const QString& testo, const QString& prima) override {
        if (indice == Campo::Articolo)
            return DigitaArticolo(testo, prima);
        passi << QStringLiteral("digita %1 %2").arg(indice).arg(testo);
        const CampoRigaPreventivo campo = ValiditaRigaSuiCampi::CampoDelBox(indice);
        EsitoPasso esito = esiti.value(indice);
        if (!esiti.contains(indice)) {
            const bool cifra = indice == Campo::Quantita || indice == Campo::PrezzoUnitario ||
                               indice == Campo::TotaleRiga || indice == Campo::Colli;
            if (cifra && NumeroNonValido(testo))
                esito.rifiuti.insert(campo, MessaggioCampoNumerico());
            if (codiciEsistenti.contains(indice) && !testo.isEmpty() && !codiciEsistenti[indice].contains(testo))
                esito.rifiuti.insert(campo, MotivoCodiceInesistente(campo));
            if (indice == Campo::ContoRicavo && testo.contains(QLatin1Char('-')))
                esito.rifiuti.insert(campo, QStringLiteral("Non usare - nel campo conto"));
        }
        const QMap<int, QString> scritte = scritture.value(indice);
        for (auto it = scritte.cbegin(); it != scritte.cend(); ++it)
            campi[it.key()] = it.value();
        errori.erase(campo);
        for (CampoRigaPreventivo rifiutato : esito.rifiuti.keys())
            errori.insert(rifiutato);
        return esito;
    }
    void DecodificaCampo(int indice) override {
        passi << QStringLiteral("decodifica %1").arg(indice);
        const int etichetta = EtichettaDi(indice);
        dati[etichetta] = codiciEsistenti.value(indice).contains(campi.value(indice)) ? QStringLiteral("Trovato")
                                                                                      : TestoInesistente();
    }
    bool DataValida(int, QString& motivo) override {
        motivo = motivoData;
        return motivoData.isEmpty();
    }
    QString DoveStampoPredefinito(int nota) const override { return dovePredefinito.value(nota); }
    void ScegliDoveStampo(int stampa, const QString& codice) override {
        campi[stampa] = codice;
        passi << QStringLiteral("stampa %1").arg(codice);
    }

    static int EtichettaDi(int indice) {
        switch (indice) {
        case Campo::Iva:
            return Dato::DescIva;
        case Campo::Um:
            return Dato::DescUm;
        case Campo::ContoRicavo:
            return Dato::DescContoRicavo;
        case Campo::CentroDiCosto:
            return Dato::DescCentroDiCosto;
        case Campo::BeneUsato:
            return Dato::DescBeneUsato;
        default:
            return indice; // a level's description sits at its own index
        }
    }
};

class UscitaCampoRigaTest : public ::testing::Test {
protected:
    RigheDiProva f;
    UscitaCampoRiga uscita = f.Uscita();
};

// The figures: a text that is no number goes to the row under edit as typed, which refuses it, and its reason is the
// hint; a changed figure is written in its box's form first and the row works from what the box then keeps; one
// left as it was is only written again in its form.
TEST_F(UscitaCampoRigaTest, UnaCifraNonNumericaSiSegnalaUnaCambiataRicalcola) {
    struct Caso {
        int campo;
        CampoRigaPreventivo modello;
        const char *prima, *testo;
        bool inErrore;
        const char* passi;
    } const casi[] = {
        {Campo::Quantita, CampoRigaPreventivo::Quantita, "3", "12x", true, "digita %1 12x"},
        {Campo::Quantita, CampoRigaPreventivo::Quantita, "3", "5", false, "formato %1|digita %1 5|formato %1"},
        {Campo::Quantita, CampoRigaPreventivo::Quantita, "5", "5", false, "formato %1"},
        {Campo::PrezzoUnitario, CampoRigaPreventivo::PrezzoUnitario, "1", "abc", true, "digita %1 abc"},
        {Campo::PrezzoUnitario, CampoRigaPreventivo::PrezzoUnitario, "1", "2,50", false,
         "formato %1|digita %1 2,50|formato %1"},
        {Campo::TotaleRiga, CampoRigaPreventivo::Importo, "10", "20", false, "formato %1|digita %1 20|formato %1"},
        {Campo::PercProvv1, CampoRigaPreventivo::Provvigione1, "", "3x", true, ""},
        {Campo::PercProvv2, CampoRigaPreventivo::Provvigione2, "", "2,5", false, "formato %1"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.testo);
        RigheDiProva w;
        UscitaCampoRiga u = w.Uscita();
        w.campi[Campo::PrezzoUnitario] = QStringLiteral("1");
        w.Digita(u, k.campo, QString::fromLatin1(k.prima), QString::fromLatin1(k.testo));
        EXPECT_EQ(w.InErrore(k.modello), k.inErrore);
        EXPECT_EQ(w.messaggio, k.inErrore ? kNumerico : QString());
        const QString passi = QString::fromLatin1(k.passi);
        EXPECT_EQ(w.passi.join(QLatin1Char('|')), passi.contains(QLatin1Char('%')) ? passi.arg(k.campo) : passi);
    }
}

// A stored row's quantity may not fall to what was processed of it: an article or manual row's is flagged at once
// with its reason and goes to the row under edit no more; a new row and a row with nothing processed are not judged
// so; a descriptive or command row's is judged by the row under edit, whose reason shows.
TEST_F(UscitaCampoRigaTest, LaQuantitaDiUnaRigaEvasaNonScendeAllEvaso) {
    const QString subito = QString::fromUtf8("Quantità preventivo inferiore o uguale a quella evasa");
    const QString dopo = QString::fromUtf8("Quantità in preventivo inferiore o uguale a quella evasa");
    struct Caso {
        const char* tipo;
        bool inserimento;
        double evasa;
        const char* qta;
        int rifiutata; // 0 no, 1 at once, 2 by the row under edit
    } const casi[] = {
        {"A", false, 5, "4", 1}, {"A", false, 5, "5", 1}, {"A", false, 5, "6", 0}, {"A", false, 0, "0", 0},
        {"A", true, 5, "4", 0},  {"M", false, 5, "4", 1}, {"C", false, 5, "4", 2}, {"D", false, 5, "4", 2},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(k.tipo).arg(k.evasa).arg(k.qta).toStdString());
        RigheDiProva w;
        UscitaCampoRiga u = w.Uscita();
        w.campi[Campo::TipoRiga] = QString::fromLatin1(k.tipo);
        w.inserimento = k.inserimento;
        w.base.quantitaEvasa = k.evasa;
        if (k.rifiutata == 2)
            w.esiti[Campo::Quantita].rifiuti.insert(CampoRigaPreventivo::Quantita, dopo);
        w.Digita(u, Campo::Quantita, QStringLiteral("10"), QString::fromLatin1(k.qta));
        EXPECT_EQ(w.InErrore(CampoRigaPreventivo::Quantita), k.rifiutata != 0);
        EXPECT_EQ(w.messaggio, k.rifiutata == 1 ? subito : k.rifiutata == 2 ? dopo : QString());
        EXPECT_EQ(w.passi.contains(QStringLiteral("digita %1 %2").arg(Campo::Quantita).arg(k.qta)), k.rifiutata != 1);
    }
}

// Packs typed go to the row under edit in their box's form; the quantity they moved is written in its box's form,
// unless a stored row's quantity fell to what was processed, which is flagged at once. Packs that are no number
// are refused as typed.
TEST_F(UscitaCampoRigaTest, LaQuantitaMossaDaiColliSiScriveNelSuoFormato) {
    const QString subito = QString::fromUtf8("Quantità preventivo inferiore o uguale a quella evasa");
    struct Caso {
        const char* colli;
        const char* qtaMossa; // nullptr: the packs moved no quantity
        double evasa;
        const char *passi, *messaggio;
        bool colliInErrore, qtaInErrore;
    } const casi[] = {
        {"3", "18", 0, "formato 40|digita 40 3|formato 30", "", false, false},
        {"3", nullptr, 0, "formato 40|digita 40 3", "", false, false},
        {"3", "18", 20, "formato 40|digita 40 3", "subito", false, true},
        {"3x", nullptr, 0, "digita 40 3x", "Campo numerico: valore non valido", true, false},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.colli);
        RigheDiProva w;
        UscitaCampoRiga u = w.Uscita();
        w.campi[Campo::Quantita] = QStringLiteral("12");
        w.base.quantitaEvasa = k.evasa;
        if (k.qtaMossa) {
            w.esiti[Campo::Colli].cambiati << CampoRigaPreventivo::Quantita;
            w.scritture[Campo::Colli][Campo::Quantita] = QString::fromLatin1(k.qtaMossa);
        }
        w.Digita(u, Campo::Colli, QStringLiteral("2"), QString::fromLatin1(k.colli));
        EXPECT_EQ(w.campi.value(Campo::Quantita), QString::fromLatin1(k.qtaMossa ? k.qtaMossa : "12"));
        EXPECT_EQ(w.passi.join(QLatin1Char('|')), QString::fromLatin1(k.passi));
        EXPECT_EQ(w.InErrore(CampoRigaPreventivo::Colli), k.colliInErrore);
        EXPECT_EQ(w.InErrore(CampoRigaPreventivo::Quantita), k.qtaInErrore);
        EXPECT_EQ(w.messaggio, QString::fromLatin1(k.messaggio) == QLatin1String("subito")
                                   ? subito
                                   : QString::fromLatin1(k.messaggio));
    }
}

// The decoded codes: a code that does not exist is flagged, with a hint only where the field has one (a VAT code,
// revenue account or cost centre shows its lookup list instead); a code that exists, or a blank one, is valid. The
// levels and the used goods are decoded by the window, the others by the row under edit.
TEST_F(UscitaCampoRigaTest, UnCodiceInesistenteSiSegnalaConIlSuoMotivo) {
    struct Caso {
        int campo;
        CampoRigaPreventivo modello;
        const char* codice;
        bool inErrore;
        const char *messaggio, *passo;
    } const casi[] = {
        {Campo::Livello1, CampoRigaPreventivo::Livello1, "ZZ", true, "", "decodifica %1"},
        {Campo::Livello2, CampoRigaPreventivo::Livello2, "ZZ", true, "Codice Livello non valido", "decodifica %1"},
        {Campo::Livello2, CampoRigaPreventivo::Livello2, "OK", false, "", "decodifica %1"},
        {Campo::Um, CampoRigaPreventivo::UnitaMisura, "ZZ", true, "Codice Unità di Misura non valido", "digita %1 ZZ"},
        {Campo::Um, CampoRigaPreventivo::UnitaMisura, "", false, "", "digita %1 "},
        {Campo::Iva, CampoRigaPreventivo::CodiceIva, "ZZ", true, "", "digita %1 ZZ"},
        {Campo::Iva, CampoRigaPreventivo::CodiceIva, "OK", false, "", "digita %1 OK"},
        {Campo::CentroDiCosto, CampoRigaPreventivo::CentroDiCosto, "ZZ", true, "", "digita %1 ZZ"},
        {Campo::BeneUsato, CampoRigaPreventivo::BeneUsato, "ZZ", true, "", "decodifica %1"},
        {Campo::BeneUsato, CampoRigaPreventivo::BeneUsato, "OK", false, "", "decodifica %1"},
        {Campo::ContoRicavo, CampoRigaPreventivo::ContoRicavi, "ZZ", true, "", "digita %1 ZZ"},
        {Campo::ContoRicavo, CampoRigaPreventivo::ContoRicavi, "04-01", true, "Non usare - nel campo conto",
         "digita %1 04-01"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(k.campo).arg(k.codice).toStdString());
        RigheDiProva w;
        UscitaCampoRiga u = w.Uscita();
        w.codiciEsistenti[k.campo] = QStringList{QStringLiteral("OK")};
        w.Digita(u, k.campo, QStringLiteral("AA"), QString::fromLatin1(k.codice));
        EXPECT_EQ(w.InErrore(k.modello), k.inErrore);
        EXPECT_EQ(w.messaggio, QString::fromUtf8(k.messaggio));
        EXPECT_TRUE(w.passi.contains(QString::fromLatin1(k.passo).arg(k.campo))) << w.passi.join('|').toStdString();
    }
}

// A changed level reprices the row before its code is decoded; an unchanged one is only decoded.
TEST_F(UscitaCampoRigaTest, UnLivelloCambiatoRiprezzaLaRiga) {
    f.codiciEsistenti[Campo::Livello1] = QStringList{QStringLiteral("L1")};
    f.Digita(uscita, Campo::Livello1, QStringLiteral("L0"), QStringLiteral("L1"));
    const QString decodifica = QStringLiteral("decodifica %1").arg(Campo::Livello1);
    EXPECT_EQ(f.passi, (QStringList{QStringLiteral("riprezza"), decodifica}));
    // an unchanged level is decoded again only while the article is in error
    f.passi.clear();
    f.errori.insert(CampoRigaPreventivo::Articolo);
    f.Digita(uscita, Campo::Livello1, QStringLiteral("L1"), QStringLiteral("L1"));
    EXPECT_EQ(f.passi, QStringList{decodifica});
}

// A VAT code goes to the row under edit again only when it changed or was in error; a code found clears its error.
TEST_F(UscitaCampoRigaTest, LIvaSiDecodificaQuandoCambiaOEraInErrore) {
    f.codiciEsistenti[Campo::Iva] = QStringList{QStringLiteral("N1")};
    f.Digita(uscita, Campo::Iva, QStringLiteral("n1"), QStringLiteral("N1"));
    EXPECT_TRUE(f.passi.isEmpty()) << "letter case makes no change";
    f.errori.insert(CampoRigaPreventivo::CodiceIva);
    f.Digita(uscita, Campo::Iva, QStringLiteral("n1"), QStringLiteral("N1"));
    EXPECT_EQ(f.passi, QStringList{QStringLiteral("digita %1 N1").arg(Campo::Iva)});
    EXPECT_FALSE(f.InErrore(CampoRigaPreventivo::CodiceIva));
    // a code that does not exist stays flagged, without a hint
    f.Digita(uscita, Campo::Iva, QStringLiteral("N1"), QStringLiteral("X9"));
    EXPECT_TRUE(f.InErrore(CampoRigaPreventivo::CodiceIva));
    EXPECT_TRUE(f.messaggio.isEmpty());
}

// The factor a changed unit brought counts as changed from the one the box had; a unit that brought none leaves
// the factor's box as it was.
TEST_F(UscitaCampoRigaTest, IlFattoreDiUnaUnitaCambiataContaComeCambiato) {
    for (const bool portato : {true, false}) {
        SCOPED_TRACE(portato);
        RigheDiProva w;
        UscitaCampoRiga u = w.Uscita();
        w.campi[Campo::FatCon] = QStringLiteral("7");
        w.precedenti[Campo::FatCon] = QStringLiteral("prima");
        if (portato) {
            w.esiti[Campo::Um].cambiati << CampoRigaPreventivo::FattoreConv;
            w.scritture[Campo::Um][Campo::FatCon] = QStringLiteral("6");
        }
        w.Digita(u, Campo::Um, QStringLiteral("PZ"), QStringLiteral("CF"));
        EXPECT_EQ(w.passi, QStringList{QStringLiteral("digita %1 CF").arg(Campo::Um)});
        EXPECT_EQ(w.campi.value(Campo::FatCon), portato ? QStringLiteral("6") : QStringLiteral("7"));
        EXPECT_EQ(w.precedenti.value(Campo::FatCon), portato ? QStringLiteral("7") : QStringLiteral("prima"));
    }
}

// The article: loaded again when it changed, is in error or was never shown, else only its level display; a
// code in error gets its hint unless the loading gave one about the article; leaving a new code for its
// description goes on to the quantity (or the first level when the level panel shows).
TEST_F(UscitaCampoRigaTest, LArticoloSiRicaricaSoloQuandoServe) {
    struct Caso {
        const char *prima, *codice;
        bool mostrato, pannello;
        const char *messaggioCaricamento, *passo, *messaggio;
        int fuoco;
    } const casi[] = {
        {"A0", "A1", true, false, "", "articolo cambiato=1", "", Campo::Quantita},
        {"A0", "A1", true, true, "", "articolo cambiato=1", "", Campo::Livello1},
        {"a1", "A1", true, false, "", "livelli articolo", "", Campo::Descrizione},
        {"A1", "A1", false, false, "", "articolo cambiato=0", "", Campo::Descrizione},
        {"A0", "XX", true, false, "", "articolo cambiato=1", "Codice Articolo non valido", Campo::Quantita},
        {"A0", "XX", true, false, "Articolo bloccato", "articolo cambiato=1", "Articolo bloccato", Campo::Quantita},
        {"A0", "XX", true, false, "Giacenza negativa", "articolo cambiato=1", "Codice Articolo non valido",
         Campo::Quantita},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.codice);
        RigheDiProva w;
        UscitaCampoRiga u = w.Uscita();
        w.codiciEsistenti[Campo::Articolo] = QStringList{QStringLiteral("A1")};
        w.articoloMostrato = k.mostrato;
        w.pannelloLivelli = k.pannello;
        w.messaggioCaricamento = QString::fromLatin1(k.messaggioCaricamento);
        w.fuoco = Campo::Descrizione;
        w.Digita(u, Campo::Articolo, QString::fromLatin1(k.prima), QString::fromLatin1(k.codice));
        EXPECT_EQ(w.passi.join(QLatin1Char('|')), QString::fromLatin1(k.passo));
        EXPECT_EQ(w.fuoco, k.fuoco);
        EXPECT_EQ(w.messaggio, QString::fromLatin1(*k.messaggio ? k.messaggio : k.messaggioCaricamento));
    }
}

// A barcode read into a new row with its price found saves the row, once; a price of 0 waits for the price.
TEST_F(UscitaCampoRigaTest, UnCodiceABarreConPrezzoSalvaLaRigaUnaVolta) {
    struct Caso {
        bool inserimento;
        int ricerca;
        bool salvaAllUscita;
        const char* prezzo;
        bool salva;
    } const casi[] = {
        {true, 1, true, "5,00", true},   {true, 1, true, "0", false},    {true, 1, true, "", false},
        {false, 1, true, "5,00", false}, {true, 0, true, "5,00", false}, {true, 1, false, "5,00", false},
    };
    const int ricercaPrima = shell::globali().giRicCodBar;
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.prezzo);
        RigheDiProva w;
        UscitaCampoRiga u = w.Uscita();
        shell::globali().giRicCodBar = k.ricerca;
        w.inserimento = k.inserimento;
        w.contesto.obCodBarLostFocusSalva = k.salvaAllUscita;
        w.codiciEsistenti[Campo::Articolo] = QStringList{QStringLiteral("8001")};
        w.campi[Campo::PrezzoUnitario] = QString::fromLatin1(k.prezzo);
        w.Digita(u, Campo::Articolo, QString(), QStringLiteral("8001"));
        EXPECT_EQ(w.passi.contains(QStringLiteral("Salva")), k.salva);
        // leaving the code again saves nothing more
        w.passi.clear();
        w.Digita(u, Campo::Articolo, QString(), QStringLiteral("8001"));
        EXPECT_FALSE(w.passi.contains(QStringLiteral("Salva")));
    }
    shell::globali().giRicCodBar = ricercaPrima;
}

// The description: a row without an article, or one whose description differs from the article's, stores the
// description typed; the mark of a changed description shows only beside an article.
TEST_F(UscitaCampoRigaTest, LaDescrizioneDigitataSiSalvaSoloSeDiversaDaQuellaDellArticolo) {
    struct Caso {
        const char *articolo, *descrizione;
        const char* salvata;
        bool segno;
    } const casi[] = {
        {"", "Viti a mano", "Viti a mano", false},
        {"A1", "Viti speciali", "Viti speciali", true},
        {"A1", "viti da legno", "", false},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.descrizione);
        RigheDiProva w;
        UscitaCampoRiga u = w.Uscita();
        w.descrizioneDecodificata = QStringLiteral("Viti da legno");
        w.campi[Campo::Articolo] = QString::fromLatin1(k.articolo);
        w.campi[Campo::DescrizioneModificata] = QStringLiteral("vecchia");
        w.segnoDescrizione = true;
        w.Digita(u, Campo::Descrizione, QStringLiteral("x"), QString::fromLatin1(k.descrizione));
        EXPECT_EQ(w.campi.value(Campo::DescrizioneModificata), QString::fromLatin1(k.salvata));
        EXPECT_EQ(w.segnoDescrizione, k.segno);
        EXPECT_EQ(u.DescrizioneDaSalvare(), *k.salvata != '\0');
        EXPECT_EQ(w.passi.contains(QStringLiteral("blocca descrizione")), *k.articolo != '\0');
    }
}

// The other fields: the discounts' total, the delivery date's check, where a note prints, the descriptive and
// command rows' text.
TEST_F(UscitaCampoRigaTest, ScontiDataNoteETestiDelleRigheParticolari) {
    f.Digita(uscita, Campo::ScontoTot, QStringLiteral("10"), QStringLiteral("10+5"));
    f.Digita(uscita, Campo::ScontoCli, QStringLiteral(""), QStringLiteral("3"));
    EXPECT_EQ(f.passi, (QStringList{QStringLiteral("digita %1 10+5").arg(Campo::ScontoTot),
                                    QStringLiteral("digita %1 3").arg(Campo::ScontoCli)}));

    f.motivoData = QStringLiteral("Data non valida");
    f.Digita(uscita, Campo::DataCons, QString(), QStringLiteral("31/02/2026"));
    EXPECT_TRUE(f.InErrore(CampoRigaPreventivo::DataConsegna));
    EXPECT_EQ(f.messaggio, QStringLiteral("Data non valida"));
    f.motivoData.clear();
    f.Digita(uscita, Campo::DataCons, QString(), QStringLiteral("28/02/2026"));
    EXPECT_FALSE(f.InErrore(CampoRigaPreventivo::DataConsegna));
    EXPECT_TRUE(f.messaggio.isEmpty());

    struct Caso {
        int nota, stampa;
        const char *dove, *predefinito, *testo, *doveDopo;
    } const casi[] = {
        {Campo::NotaSopra, Campo::NotaSopraStamp, "N", "A", "Consegna al piano", "A"},
        {Campo::NotaSotto, Campo::NotaSottoStamp, "N", "S", "Grazie", "S"},
        {Campo::NotaSopra, Campo::NotaSopraStamp, "E", "A", "Consegna al piano", "E"},
        {Campo::NotaSopra, Campo::NotaSopraStamp, "N", "", "Consegna al piano", "N"},
        {Campo::NotaSopra, Campo::NotaSopraStamp, "N", "A", "  ", "N"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.testo);
        RigheDiProva w;
        UscitaCampoRiga u = w.Uscita();
        w.campi[k.stampa] = QString::fromLatin1(k.dove);
        w.dovePredefinito[k.nota] = QString::fromLatin1(k.predefinito);
        w.Digita(u, k.nota, QString(), QString::fromLatin1(k.testo));
        EXPECT_EQ(w.campi.value(k.stampa), QString::fromLatin1(k.doveDopo));
    }

    for (int campo : {Campo::DescrizioneRigaDes, Campo::ParametroComando}) {
        f.Digita(uscita, campo, QString(), QStringLiteral("Capitolo %1").arg(campo));
        EXPECT_EQ(f.campi.value(Campo::NotaSopra), QStringLiteral("Capitolo %1").arg(campo));
    }
}

// A field left as it was: only a figure or the revenue account is written again in its form, and a box the row
// does not have is no field.
TEST_F(UscitaCampoRigaTest, UnCampoLasciatoComEraSiRiscriveSoltanto) {
    f.Digita(uscita, Campo::ContoRicavo, QStringLiteral("040100001"), QStringLiteral("040100001"));
    EXPECT_EQ(f.campi.value(Campo::ContoRicavo),
              ggUtil().FormattaValore(QVariant(QStringLiteral("040100001")), QStringLiteral("Conto")));
    EXPECT_TRUE(f.passi.isEmpty());
    f.Digita(uscita, Campo::Iva, QStringLiteral("22"), QStringLiteral("22"));
    EXPECT_TRUE(f.passi.isEmpty());
    f.messaggio = QStringLiteral("prima");
    uscita.Lascia(-1);
    EXPECT_EQ(f.messaggio, QStringLiteral("prima"));
}

} // namespace
