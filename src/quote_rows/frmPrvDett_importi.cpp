// The row's quantity, unit price and total kept in agreement, the total's Lire and Euro values, and the two
// check boxes that say what the row is subject to.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "AritmeticaImporti.h"
#include "Confronti.h"
#include "ControlliCampo.h"
#include "Globali.h"
#include "PrezziScontiRiga.h"
#include "UtilGenerali.h"
#include "ValiditaRigaSuiCampi.h"
#include "Valute.h"
#include "frmPrvDett.h"

namespace quote_rows {

namespace {

QString TestoNumero(double valore) {
    return QString::number(valore, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

} // namespace

ValiditaRiga frmPrvDett::ValiditaDaiCampi() const {
    return ValiditaSuiCampi().Leggi();
}

void frmPrvDett::RegistraValidita(CampoRigaPreventivo campo, bool valido, const QString& motivo) {
    ValiditaRiga validita = ValiditaDaiCampi();
    if (valido)
        validita.Pulisci(campo);
    else
        validita.Segna(campo, motivo);
    MostraValidita(validita, campo);
}

void frmPrvDett::MostraValidita(const ValiditaRiga& validita, CampoRigaPreventivo campo) {
    ValiditaSuiCampi().Mostra(validita, campo);
}

ValiditaRigaSuiCampi frmPrvDett::ValiditaSuiCampi() const {
    return ValiditaRigaSuiCampi([this](int indice) { return CampoTxt(indice); });
}

PrezziScontiRiga frmPrvDett::PrezziRiga() const {
    return QuotaPrezzi().Prezzi(m_ricordato);
}

PrezziQuota frmPrvDett::QuotaPrezzi() const {
    const auto& g = shell::globali();
    RegolePrezziRiga r;
    r.decimaliPrezzo = m_c.oiNumDecMonGes;
    r.decimaliImporto = m_c.oiNumDecMon;
    r.decimaliQuantita = g.giNumDecQta;
    r.arrotondaUnitario = g.gbArrUnitIntermedio;
    r.moneta = m_c.osMoneta;
    r.scontoCliente = m_c.osScontoClie;
    r.modoListinoTestata = m_c.osListModSconto;
    r.scontoListinoTestata = m_c.osListSconto;
    r.scontoPagamento = m_c.osScontoPag;
    r.scontoPagamentoInRiga = m_c.obScontoPagInDet;
    r.cauzioniSenzaSconti = util::UgualeA(m_c.osCauzAttNoSconti, QStringLiteral("S"));
    r.conto = m_c.osIntest;
    r.tipoConto = m_c.osIntTipo;
    r.categoria = m_c.osCategoria;
    r.tabSconti = m_c.osTabSconti;
    r.gestioneLivelli = util::UgualeA(g.gsGesTaglie, QStringLiteral("S"));
    r.ridPercAgenti = m_c.oiRidPercAgenti;
    return PrezziQuota(r, TestataPrezzoQuota(), [this] { return ScontoZona(); });
}

RigaPreventivo frmPrvDett::RigaDaiCampi() const {
    const UtilGenerali& u = ggUtil();
    RigaPreventivo riga;
    riga.articolo = txt(Campo::Articolo)->text();
    riga.livello1 = txt(Campo::Livello1)->text();
    riga.livello2 = txt(Campo::Livello2)->text();
    riga.testoQuantita = txt(Campo::Quantita)->text();
    riga.testoPrezzo = txt(Campo::PrezzoUnitario)->text();
    riga.testoImporto = txt(Campo::TotaleRiga)->text();
    riga.quantita = u.ValoreDouble(txt(Campo::Quantita));
    riga.quantitaEvasa = lab(Dato::QtaEvasa) ? u.ValoreDouble(lab(Dato::QtaEvasa)) : 0;
    riga.colli = txt(Campo::Colli)->text();
    riga.pezziConfezione = lab(Dato::PezziConf) ? u.ValoreDouble(lab(Dato::PezziConf)) : 0;
    riga.prezzoUnitario = u.ValoreDouble(txt(Campo::PrezzoUnitario));
    riga.importo = u.ValoreDouble(txt(Campo::TotaleRiga));
    riga.sconti = {txt(Campo::ScontoCli)->text(),         txt(Campo::ScontoArt)->text(),
                   txt(Campo::ScontoQuant)->text(),       txt(Campo::ScontoTab)->text(),
                   txt(Campo::ScontoTot)->text(),         u.ValoreDouble(lab(Dato::ScontoTotPerc)),
                   che(Campo::SoggScontoPag)->isChecked()};
    riga.memoriaSconti = m_memoriaSconti;
    riga.ricordato = m_ricordato;
    riga.prezzoTrovato = msPrezzoTrovato;
    riga.cauzione = util::UgualeA(m_ricordato.cauzione, QStringLiteral("S"));
    riga.promozione = util::UgualeA(txt(Campo::Promozione)->text(), QStringLiteral("S"));
    riga.aliquotaIva = odPercIva;
    riga.tipoRiga = txt(Campo::TipoRiga)->text();
    riga.codiceIva = txt(Campo::Iva)->text();
    riga.unitaMisura = txt(Campo::Um)->text();
    riga.fattoreConv = txt(Campo::FatCon)->text();
    riga.contoRicavi = txt(Campo::ContoRicavo)->text();
    riga.centroDiCosto = txt(Campo::CentroDiCosto)->text();
    riga.beneUsato = txt(Campo::BeneUsato)->text();
    riga.dataConsegna = txt(Campo::DataCons)->text();
    riga.provvigione1 = txt(Campo::PercProvv1)->text();
    riga.provvigione2 = txt(Campo::PercProvv2)->text();
    riga.notaSopra = UtilGenerali::TestoControllo(CampoTxt(Campo::NotaSopra));
    riga.notaSotto = UtilGenerali::TestoControllo(CampoTxt(Campo::NotaSotto));
    riga.stampaNotaSopra = txt(Campo::NotaSopraStamp)->text();
    riga.stampaNotaSotto = txt(Campo::NotaSottoStamp)->text();
    riga.descPers1 = txt(Campo::DescPers1)->text();
    riga.descPers2 = txt(Campo::DescPers2)->text();
    riga.validita = ValiditaDaiCampi();
    return riga;
}

void frmPrvDett::CampiDaRiga(const RigaPreventivo& riga, const RigaPreventivo& prima) {
    if (riga.sconti.conScontoPagamento != prima.sconti.conScontoPagamento)
        che(Campo::SoggScontoPag)->setChecked(riga.sconti.conScontoPagamento);
    TestiDaRiga(riga, prima);
    NoteDaRiga(riga, prima);
    if (riga.descPers1 != prima.descPers1)
        txt(Campo::DescPers1)->setText(riga.descPers1);
    if (riga.descPers2 != prima.descPers2)
        txt(Campo::DescPers2)->setText(riga.descPers2);
    if (riga.ricalcolati.promozione) {
        che(Campo::Promozione)->setChecked(riga.promozione);
        txt(Campo::Promozione)->setText(riga.promozione ? QStringLiteral("S") : QStringLiteral("N"));
    }
    ValiditaDaRiga(riga, prima);
    DescrizioniDaRiga(riga);
    if (riga.ricalcolati.importi)
        MostraValoriValuta(riga.ricalcolati.totaleConvertito);
    m_ricordato = riga.ricordato;
    m_memoriaSconti = riga.memoriaSconti;
    msPrezzoTrovato = riga.prezzoTrovato;
}

void frmPrvDett::TestiDaRiga(const RigaPreventivo& riga, const RigaPreventivo& prima) {
    const std::pair<int, QString RigaPreventivo::*> testi[] = {{Campo::TipoRiga, &RigaPreventivo::tipoRiga},
                                                               {Campo::Livello1, &RigaPreventivo::livello1},
                                                               {Campo::Livello2, &RigaPreventivo::livello2},
                                                               {Campo::Iva, &RigaPreventivo::codiceIva},
                                                               {Campo::Um, &RigaPreventivo::unitaMisura},
                                                               {Campo::FatCon, &RigaPreventivo::fattoreConv},
                                                               {Campo::ContoRicavo, &RigaPreventivo::contoRicavi},
                                                               {Campo::CentroDiCosto, &RigaPreventivo::centroDiCosto},
                                                               {Campo::Quantita, &RigaPreventivo::testoQuantita},
                                                               {Campo::Colli, &RigaPreventivo::colli},
                                                               {Campo::PrezzoUnitario, &RigaPreventivo::testoPrezzo},
                                                               {Campo::TotaleRiga, &RigaPreventivo::testoImporto}};
    for (const auto& [campo, membro] : testi)
        if (riga.*membro != prima.*membro)
            txt(campo)->setText(riga.*membro);
    const std::pair<int, QString ScontiRigaPreventivo::*> sconti[] = {
        {Campo::ScontoCli, &ScontiRigaPreventivo::cliente},
        {Campo::ScontoArt, &ScontiRigaPreventivo::articolo},
        {Campo::ScontoQuant, &ScontiRigaPreventivo::quantita},
        {Campo::ScontoTab, &ScontiRigaPreventivo::tabella},
        {Campo::ScontoTot, &ScontiRigaPreventivo::totale}};
    for (const auto& [campo, membro] : sconti)
        if (riga.sconti.*membro != prima.sconti.*membro)
            txt(campo)->setText(riga.sconti.*membro);
    const std::pair<int, QString RigaPreventivo::*> provvigioni[] = {
        {Campo::PercProvv1, &RigaPreventivo::provvigione1}, {Campo::PercProvv2, &RigaPreventivo::provvigione2}};
    for (const auto& [campo, membro] : provvigioni)
        if (riga.*membro != prima.*membro)
            txt(campo)->setText(riga.*membro);
}

void frmPrvDett::NoteDaRiga(const RigaPreventivo& riga, const RigaPreventivo& prima) {
    const QVariantList codiciStampa(m_masCodStampa.cbegin(), m_masCodStampa.cend());
    const std::tuple<int, QString RigaPreventivo::*, int, QString RigaPreventivo::*> note[] = {
        {Campo::NotaSotto, &RigaPreventivo::notaSotto, Campo::NotaSottoStamp, &RigaPreventivo::stampaNotaSotto},
        {Campo::NotaSopra, &RigaPreventivo::notaSopra, Campo::NotaSopraStamp, &RigaPreventivo::stampaNotaSopra}};
    for (const auto& [campo, nota, stampa, dove] : note) {
        if (riga.*nota != prima.*nota)
            UtilGenerali::ImpostaTestoControllo(CampoTxt(campo), riga.*nota);
        if (riga.*dove != prima.*dove) {
            txt(stampa)->setText(riga.*dove);
            shell::PosizionaCombo(*cob(stampa), riga.*dove, codiciStampa, true, true);
        }
    }
}

void frmPrvDett::ValiditaDaRiga(const RigaPreventivo& riga, const RigaPreventivo& prima) {
    // A VAT code that does not fit the margin scheme shows its reason.
    if (riga.ricalcolati.iva && riga.validita.InErrore(CampoRigaPreventivo::CodiceIva)) {
        shell::MostraMessaggioStato(*this, riga.validita.Motivo(CampoRigaPreventivo::CodiceIva));
        MostraValidita(riga.validita, CampoRigaPreventivo::CodiceIva);
    }
    // The total discount worked out shows its percentage, and its reason when it is no discount.
    if (riga.ricalcolati.scontoTotale) {
        lab(Dato::ScontoTotPerc)->setText(TestoNumero(riga.sconti.percentuale));
        if (riga.validita.InErrore(CampoRigaPreventivo::ScontoTotale))
            shell::MostraMessaggioStato(*this, riga.validita.Motivo(CampoRigaPreventivo::ScontoTotale));
        MostraValidita(riga.validita, CampoRigaPreventivo::ScontoTotale);
    }
    for (CampoRigaPreventivo campo : {CampoRigaPreventivo::Livello1, CampoRigaPreventivo::Livello2,
                                      CampoRigaPreventivo::UnitaMisura, CampoRigaPreventivo::FattoreConv})
        if (riga.validita.InErrore(campo) != prima.validita.InErrore(campo))
            MostraValidita(riga.validita, campo);
}

void frmPrvDett::CalcPrezzo(int piBaseCalc) {
    LavoraRiga([piBaseCalc](RigaPreventivo& riga, const PrezziScontiRiga& prezzi, util::MessaggiServizio&) {
        prezzi.Importi(riga, piBaseCalc);
    });
}

void frmPrvDett::MostraValoriValuta(const QString& totale) {
    // a total that is no number stays flagged in its box: there is nothing to convert
    if (!totale.trimmed().isEmpty() && !UtilGenerali::LeggiNumero(totale))
        return;
    util::ValoriValuta valori;
    util::ConvertiValuta(QVariant(totale), QVariant(m_c.osCambio), m_c.osMonOper, QVariant(m_c.osMoneta), valori, true,
                         true, true, QVariant(), QVariant(), QVariant(), false, false, QStringLiteral("E"),
                         QStringLiteral("E"));
    lab(Dato::ValLire)->setText(TestoNumero(valori.lire));
    lab(Dato::ValEuro)->setText(TestoNumero(valori.euro));
}

void frmPrvDett::che_Click(int Index) {
    if ((Index != Campo::SoggScontoPag && Index != Campo::SoggRitAcc) || m_miInAggNonText == 1)
        return;
    const bool spuntata = che(Index)->isChecked();
    txt(Index)->setText(spuntata ? QStringLiteral("S") : QStringLiteral("N"));
    if (Index == Campo::SoggScontoPag && m_c.obScontoPagInDet)
        CalcScontoTot(true);
}

} // namespace quote_rows
