// A text typed into a field of the row under edit, and the row's work it sets off, on the row model alone.
#include "CifreNeiCampi.h"
#include "Confronti.h"
#include "ErroreEsecuzione.h"
#include "RigaInModifica.h"
#include "UtilGenerali.h"
#include "ValidazioneRiga.h"
#include "TestoVuoto.h"

namespace quote_rows {

namespace {

using Campo = CampoRigaPreventivo;

// The loading's messages gathered for the answer; its questions passed on to the caller.
class DomandeRaccolte final : public DomandeArticoloRiga {
public:
    DomandeRaccolte(DomandeRiga& domande, util::MessaggiServizio& messaggi)
        : m_domande(domande), m_messaggi(messaggi) {}

    void MostraMessaggi(const util::MessaggiServizio& messaggi) override { m_messaggi << messaggi; }
    bool AccettaPromozione(const QString& domanda) override { return m_domande.AccettaPromozione(domanda); }
    std::optional<QString> CodiceScelto(CampoRigaPreventivo campo, const QString& codice) override {
        return m_domande.CodiceScelto(campo, codice);
    }

private:
    DomandeRiga& m_domande;
    util::MessaggiServizio& m_messaggi;
};

// One step's work on the row: the row, the quote, the answer it builds and the questions it may ask.
struct Passo {
    RigaPreventivo& riga;
    const LavoroRiga& lavoro;
    EsitoPasso& esito;
    DomandeRaccolte& domande;

    PrezziScontiRiga Prezzi() const { return lavoro.prezzi.Prezzi(riga.ricordato); }
    TestataPrezzoRiga Testata() const { return lavoro.prezzi.Testata(riga.ricordato); }
};

double Valore(const QString& testo) {
    return UtilGenerali::LeggiNumero(testo).value_or(0.0);
}

// A text refused: its field in error with the reason, the rest of the row as it was.
void Rifiuta(RigaPreventivo& riga, Campo campo, const QString& motivo) {
    riga.validita.Segna(campo, motivo);
}

// The figure of the row a field holds: quantity, unit price, else total.
std::optional<double> RigaPreventivo::*CifraDelCampo(Campo campo) {
    switch (campo) {
    case Campo::Quantita:
        return &RigaPreventivo::quantita;
    case Campo::PrezzoUnitario:
        return &RigaPreventivo::prezzoUnitario;
    default:
        return &RigaPreventivo::importo;
    }
}

// The quantity bracket's discount of an open row of an article not in promotion, the amounts, and the packs the
// quantity makes.
void QuantitaCambiata(const Passo& p) {
    RigaPreventivo& riga = p.riga;
    const PrezziScontiRiga prezzi = p.Prezzi();
    if (TestoVuoto(riga.statoRiga) && !TestoVuoto(riga.articolo) && !riga.promozione &&
        prezzi.ScontoQuantita(riga, p.esito.messaggi))
        prezzi.Sconti(riga, {true, false, false, false}, p.Testata(), p.esito.messaggi, p.esito.ricalcolati);
    // a quantity of nothing leaves no amount to a row priced by the unit, and shows blank
    if (ValoreCifra(riga.quantita) != 0) {
        prezzi.Importi(riga, util::BaseCalcolo::PrezzoSeDato, p.esito.ricalcolati);
    } else if (ValoreCifra(riga.prezzoUnitario) != 0) {
        riga.quantita.reset();
        riga.importo = 0.0;
        prezzi.Importi(riga, util::BaseCalcolo::PrezzoUnitario, p.esito.ricalcolati);
    }
    // packs in error hold a text the user typed: they stay for the user to mend
    if (!riga.colli && !riga.validita.InErrore(Campo::Colli) && riga.pezziConfezione > 0)
        riga.colli = ggUtil().Arrotonda(ValoreCifra(riga.quantita) / riga.pezziConfezione, QStringLiteral("S"), 1);
}

// A figure entered: rounded to the decimals of its field (a blank stays blank), the row works from what it keeps;
// then the amounts, or what a quantity changed brings.
void CifraEntrata(const Passo& p, Campo campo, const std::optional<double>& cifra) {
    RigaPreventivo& riga = p.riga;
    riga.validita.Pulisci(campo);
    const PrezziScontiRiga prezzi = p.Prezzi();
    riga.*CifraDelCampo(campo) = prezzi.Arrotondata(campo, cifra);
    if (campo != Campo::Quantita) {
        prezzi.Importi(riga,
                       campo == Campo::PrezzoUnitario ? util::BaseCalcolo::PrezzoUnitario : util::BaseCalcolo::Totale,
                       p.esito.ricalcolati);
        return;
    }
    if (p.lavoro.memorizzata &&
        RifiutaQuantitaEvasa(riga, QStringLiteral("Quantità in preventivo inferiore o uguale a quella evasa")))
        return;
    QuantitaCambiata(p);
}

// A figure typed: a text that is no number is refused.
void DigitaCifra(const Passo& p, Campo campo, const QString& testo) {
    if (NumeroNonValido(testo)) {
        Rifiuta(p.riga, campo, MessaggioCampoNumerico());
        return;
    }
    CifraEntrata(p, campo, TestoVuoto(testo) ? std::nullopt : UtilGenerali::LeggiNumero(testo));
}

// Packs typed: the quantity follows them while it is still what the packs before gave, or nothing. A text that is
// no number is refused and the packs stay as they were.
void DigitaColli(const Passo& p, const QString& testo) {
    RigaPreventivo& riga = p.riga;
    if (NumeroNonValido(testo)) {
        Rifiuta(riga, Campo::Colli, MessaggioCampoNumerico());
        return;
    }
    const std::optional<double> prima = riga.colli;
    riga.colli = TestoVuoto(testo) ? std::nullopt : UtilGenerali::LeggiNumero(testo);
    riga.validita.Pulisci(Campo::Colli);
    const PrezziScontiRiga prezzi = p.Prezzi();
    const double pezzi = riga.pezziConfezione;
    const double quantita = ValoreCifra(riga.quantita);
    if (pezzi <= 0 || (quantita != prezzi.ArrotondaQuantita(ValoreCifra(prima) * pezzi) && quantita != 0))
        return;
    // packs of nothing leave the quantity blank
    const double daiColli = prezzi.ArrotondaQuantita(ValoreCifra(riga.colli) * pezzi);
    CifraEntrata(p, Campo::Quantita, daiColli != 0 ? std::optional<double>(daiColli) : std::nullopt);
}

// A code decoded (the lookup list for one that does not exist): in error with `motivo` when it does not exist.
void Decodificato(RigaPreventivo& riga, Campo campo, const std::optional<QString>& descrizione, const QString& motivo) {
    ControllaCodice(riga, campo, descrizione.value_or(QString()), motivo);
}

void DigitaCodice(const Passo& p, Campo campo, const QString& prima) {
    RigaPreventivo& riga = p.riga;
    const DecodificheRiga decodifiche(p.lavoro.caricamento.regimeMargine, p.domande);
    switch (campo) {
    case Campo::UnitaMisura: {
        decodifiche.Um(riga);
        Decodificato(riga, campo, riga.descrizioni.um, MotivoCodiceInesistente(campo));
        // a unit changed brings the article's conversion factor of that unit
        const ArticoloRicordato& a = riga.ricordato;
        if (!riga.validita.InErrore(campo) && riga.unitaMisura.toUpper() != prima.toUpper())
            riga.fattoreConv = CifraDelValore(FattorePerUnita(
                riga.unitaMisura, {a.um, a.umAcquisti, a.fattoreAcquisti, a.umVendite, a.fattoreVendite}));
        return;
    }
    case Campo::CodiceIva:
        riga.validita.Pulisci(campo);
        decodifiche.Iva(riga, p.esito.messaggi, p.esito.ricalcolati);
        // a code that exists keeps what the margin scheme said of it
        if (CodiceInesistente(riga, campo, riga.descrizioni.iva.value_or(QString())))
            Rifiuta(riga, campo, MotivoCodiceInesistente(campo));
        return;
    case Campo::ContoRicavi: {
        const QString digitato = riga.contoRicavi;
        riga.contoRicavi = ggUtil().FormattaValore(QVariant(digitato), QStringLiteral("Conto"));
        decodifiche.ContoRicavi(riga, true);
        Decodificato(riga, campo, riga.descrizioni.contoRicavi, MotivoCodiceInesistente(campo));
        ControllaTrattinoConto(riga.validita, digitato);
        return;
    }
    default:
        decodifiche.CentroDiCosto(riga);
        Decodificato(riga, campo, riga.descrizioni.centroDiCosto, MotivoCodiceInesistente(campo));
        return;
    }
}

// The article typed: an article that exists (by its barcode, its code, the lookup list's choice or a composite
// barcode, whose levels the row then takes and is priced by) is loaded and priced, a blank code makes a manual
// row; a code that names no article changes nothing else.
void DigitaArticolo(const Passo& p) {
    RigaPreventivo& riga = p.riga;
    const CaricamentoArticolo caricamento(p.lavoro.articolo, p.lavoro.prezzi, p.lavoro.caricamento, p.domande);
    if (TestoVuoto(riga.articolo)) {
        riga.validita.Pulisci(Campo::Articolo);
        PrezziScontiRiga::DimenticaSconti(riga.memoriaSconti, riga.ricordato.sconto);
        riga.pezziConfezione = 0;
        caricamento.Manuale(riga, true, p.esito.ricalcolati);
        return;
    }
    const std::optional<ArticoloDelCodice> trovato =
        TrovaArticolo(p.lavoro.articolo, riga.articolo.trimmed(), p.lavoro.ricerca, p.domande);
    if (!trovato) {
        Rifiuta(riga, Campo::Articolo, QStringLiteral("Codice Articolo non valido"));
        return;
    }
    const ArticoloLetto& letto = trovato->letto;
    riga.validita.Pulisci(Campo::Articolo);
    PrezziScontiRiga::DimenticaSconti(riga.memoriaSconti, riga.ricordato.sconto);
    riga.articolo = letto.articolo;
    riga.descrizione = p.lavoro.articolo.DescrizioneConClassi(trovato->descrizione, letto);
    riga.ricordato.descrizione = riga.descrizione;
    p.esito.pezziConfezione = ArticoloRiga::PezziConfezione(letto, p.lavoro.divisorePezziConfezione);
    riga.pezziConfezione = Valore(p.esito.pezziConfezione);
    caricamento.Codificato(riga, letto, true, p.esito.ricalcolati);
    if (const std::optional<LivelliCodiceBarre>& livelli = trovato->livelli) {
        ArticoloRiga::LivelliDelCodice(riga, livelli->livello1, livelli->livello2);
        caricamento.PrezzaDaiLivelli(riga, p.esito.ricalcolati);
    }
    p.esito.articolo = trovato;
    p.esito.articoloALivelli = p.lavoro.articolo.ConLivelli(letto);
    p.esito.rigaRaee = !TestoVuoto(letto.raee);
}

// The row's discount of `campo`, and the discounts' texts of the row.
QString* Sconto(RigaPreventivo& riga, Campo campo) {
    switch (campo) {
    case Campo::ScontoCliente:
        return &riga.sconti.cliente;
    case Campo::ScontoArticolo:
        return &riga.sconti.articolo;
    case Campo::ScontoQuantita:
        return &riga.sconti.quantita;
    case Campo::ScontoTabella:
        return &riga.sconti.tabella;
    case Campo::ScontoTotale:
        return &riga.sconti.totale;
    default:
        return nullptr;
    }
}

// The text of a coded field of the row.
QString* Codice(RigaPreventivo& riga, Campo campo) {
    switch (campo) {
    case Campo::UnitaMisura:
        return &riga.unitaMisura;
    case Campo::CodiceIva:
        return &riga.codiceIva;
    case Campo::ContoRicavi:
        return &riga.contoRicavi;
    case Campo::CentroDiCosto:
        return &riga.centroDiCosto;
    default:
        return nullptr;
    }
}

void Lavora(const Passo& p, Campo campo, const QString& testo) {
    RigaPreventivo& riga = p.riga;
    if (campo == Campo::Articolo) {
        riga.articolo = testo;
        DigitaArticolo(p);
    } else if (campo == Campo::Quantita || campo == Campo::PrezzoUnitario || campo == Campo::Importo) {
        DigitaCifra(p, campo, testo);
    } else if (campo == Campo::Colli) {
        DigitaColli(p, testo);
    } else if (QString* sconto = Sconto(riga, campo)) {
        *sconto = testo;
        if (campo == Campo::ScontoTotale)
            p.Prezzi().SeguitoScontoTotale(riga, true, true, p.esito.messaggi, p.esito.ricalcolati);
        else
            p.Prezzi().CalcolaScontoTotale(riga, true, p.esito.messaggi, p.esito.ricalcolati);
    } else if (QString* codice = Codice(riga, campo)) {
        const QString prima = *codice;
        *codice = testo;
        DigitaCodice(p, campo, prima);
    } else {
        throw ErroreEsecuzione(NumeriErrore::ChiamataNonValida,
                               QStringLiteral("Campo %1 senza passo di digitazione").arg(static_cast<int>(campo)),
                               QStringLiteral("RigaInModifica::Digita"));
    }
}

} // namespace

QString MotivoCodiceInesistente(CampoRigaPreventivo campo) {
    switch (campo) {
    case Campo::UnitaMisura:
        return QStringLiteral("Codice Unità di Misura non valido");
    case Campo::CodiceIva:
        return QStringLiteral("Codice Iva non valido");
    case Campo::ContoRicavi:
        return QStringLiteral("Conto ricavi non valido");
    case Campo::CentroDiCosto:
        return QStringLiteral("Centro di costo non valido");
    default:
        return QString();
    }
}

QList<CampoRigaPreventivo> CampiCambiati(const RigaPreventivo& prima, const RigaPreventivo& dopo) {
    const auto cifra = [](const std::optional<double>& valore) {
        return valore ? QString::number(*valore, 'g', 17) : QString();
    };
    const auto testi = [&cifra](const RigaPreventivo& r, Campo campo) -> QStringList {
        switch (campo) {
        case Campo::Articolo:
            return {r.articolo};
        case Campo::Livello1:
            return {r.livello1};
        case Campo::Livello2:
            return {r.livello2};
        case Campo::Quantita:
            return {cifra(r.quantita)};
        case Campo::Colli:
            return {cifra(r.colli)};
        case Campo::PrezzoUnitario:
            return {cifra(r.prezzoUnitario)};
        case Campo::ScontoCliente:
            return {r.sconti.cliente};
        case Campo::ScontoArticolo:
            return {r.sconti.articolo};
        case Campo::ScontoQuantita:
            return {r.sconti.quantita};
        case Campo::ScontoTabella:
            return {r.sconti.tabella};
        case Campo::ScontoTotale:
            return {r.sconti.totale, QString::number(r.sconti.percentuale)};
        case Campo::Importo:
            return {cifra(r.importo)};
        case Campo::CodiceIva:
            return {r.codiceIva};
        case Campo::UnitaMisura:
            return {r.unitaMisura};
        case Campo::FattoreConv:
            return {cifra(r.fattoreConv)};
        case Campo::ContoRicavi:
            return {r.contoRicavi};
        case Campo::CentroDiCosto:
            return {r.centroDiCosto};
        case Campo::Provvigione1:
            return {cifra(r.provvigione1)};
        case Campo::Provvigione2:
            return {cifra(r.provvigione2)};
        case Campo::BeneUsato:
            return {r.beneUsato};
        case Campo::DataConsegna:
            return {r.dataConsegna.toString(Qt::ISODate)};
        }
        return {};
    };
    QList<CampoRigaPreventivo> cambiati;
    for (int i = static_cast<int>(Campo::Articolo); i <= static_cast<int>(Campo::DataConsegna); ++i) {
        const auto campo = static_cast<Campo>(i);
        if (testi(prima, campo) != testi(dopo, campo))
            cambiati << campo;
    }
    return cambiati;
}

EsitoPasso RigaInModifica::Digita(CampoRigaPreventivo campo, const QString& testo, const LavoroRiga& lavoro,
                                  DomandeRiga& domande) {
    const RigaPreventivo prima = m_riga;
    RigaPreventivo riga = m_riga;
    // what this step decodes and works out, and nothing from the steps before
    riga.descrizioni = DescrizioniRiga();
    riga.contoLetto.reset();
    EsitoPasso esito;
    DomandeRaccolte raccolte(domande, esito.messaggi);
    Lavora({riga, lavoro, esito, raccolte}, campo, testo);
    // the fields this step put in error, the one typed always among them when it is
    for (CampoRigaPreventivo inErrore : riga.validita.Campi())
        if (inErrore == campo || !prima.validita.InErrore(inErrore) ||
            prima.validita.Motivo(inErrore) != riga.validita.Motivo(inErrore))
            esito.rifiuti.insert(inErrore, riga.validita.Motivo(inErrore));
    Aggiorna(riga);
    esito.cambiati = CampiCambiati(prima, riga);
    return esito;
}

} // namespace quote_rows
