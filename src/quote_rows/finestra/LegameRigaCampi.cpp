/*
 * Carries the row's values between the window's controls and the row under edit, in both
 * directions. The tables pair each box's index with the member that holds its value, so reading,
 * taking one typed text and writing back mostly walk the same pairs. A step of the row's work
 * begins from RigaDelPasso or PrimaDelDigitato, and its outcome comes back through MostraPasso and
 * Scrivi, which compare two copies of the row and touch mainly the controls whose value differs.
 * The error colour of the boxes is itself read back as validity, so colour and recorded verdict
 * are changed together in MostraValidita.
 */
#include "LegameRigaCampi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <tuple>
#include <utility>

#include "CampiDeiBox.h"
#include "CifreNeiCampi.h"
#include "Confronti.h"
#include "ControlliCampo.h"
#include "ControlliRighe.h"
#include "RigaDaScrivere.h"
#include "UtilGenerali.h"
#include "ValiditaCampi.h"
#include "ValiditaRigaSuiCampi.h"
#include "Valute.h"

namespace quote_rows {

namespace {

using TestoDellaRiga = std::pair<int, QString RigaPreventivo::*>;

// The row's texts read from their boxes and written back when the row's work changed them, in this order.
const TestoDellaRiga kTesti[] = {
    {Campo::TipoRiga, &RigaPreventivo::tipoRiga},
    {Campo::Livello1, &RigaPreventivo::livello1},
    {Campo::Livello2, &RigaPreventivo::livello2},
    {Campo::Iva, &RigaPreventivo::codiceIva},
    {Campo::Um, &RigaPreventivo::unitaMisura},
    {Campo::ContoRicavo, &RigaPreventivo::contoRicavi},
    {Campo::CentroDiCosto, &RigaPreventivo::centroDiCosto},
};

// The row's figures: their boxes show them in the quote's decimals, and are written back when the row's work changed
// them; a blank box is a blank figure.
const std::tuple<int, std::optional<double> RigaPreventivo::*, CampoRigaPreventivo> kCifre[] = {
    {Campo::Quantita, &RigaPreventivo::quantita, CampoRigaPreventivo::Quantita},
    {Campo::PrezzoUnitario, &RigaPreventivo::prezzoUnitario, CampoRigaPreventivo::PrezzoUnitario},
    {Campo::TotaleRiga, &RigaPreventivo::importo, CampoRigaPreventivo::Importo},
    {Campo::Colli, &RigaPreventivo::colli, CampoRigaPreventivo::Colli},
    {Campo::FatCon, &RigaPreventivo::fattoreConv, CampoRigaPreventivo::FattoreConv},
    {Campo::PercProvv1, &RigaPreventivo::provvigione1, CampoRigaPreventivo::Provvigione1},
    {Campo::PercProvv2, &RigaPreventivo::provvigione2, CampoRigaPreventivo::Provvigione2},
};

// Discounts are kept as texts, not figures. They need a table of their own because their members
// belong to the row's `sconti` part, so callers pass `riga.sconti` with it instead of the row.
const std::pair<int, QString ScontiRigaPreventivo::*> kSconti[] = {
    {Campo::ScontoCli, &ScontiRigaPreventivo::cliente},    {Campo::ScontoArt, &ScontiRigaPreventivo::articolo},
    {Campo::ScontoQuant, &ScontiRigaPreventivo::quantita}, {Campo::ScontoTab, &ScontiRigaPreventivo::tabella},
    {Campo::ScontoTot, &ScontiRigaPreventivo::totale},
};

// Written back after the notes.
const TestoDellaRiga kDescrizioniPersonali[] = {
    {Campo::DescPers1, &RigaPreventivo::descPers1},
    {Campo::DescPers2, &RigaPreventivo::descPers2},
};

// Read only: the row's work never writes them back.
const TestoDellaRiga kSoloLetti[] = {
    {Campo::Articolo, &RigaPreventivo::articolo},
    {Campo::StatoRiga, &RigaPreventivo::statoRiga},
    {Campo::BeneUsato, &RigaPreventivo::beneUsato},
    {Campo::NotaSopraStamp, &RigaPreventivo::stampaNotaSopra},
    {Campo::NotaSottoStamp, &RigaPreventivo::stampaNotaSotto},
};

// Each note (a text area), with the box and list of where it prints.
const std::tuple<int, QString RigaPreventivo::*, int, QString RigaPreventivo::*> kNote[] = {
    {Campo::NotaSotto, &RigaPreventivo::notaSotto, Campo::NotaSottoStamp, &RigaPreventivo::stampaNotaSotto},
    {Campo::NotaSopra, &RigaPreventivo::notaSopra, Campo::NotaSopraStamp, &RigaPreventivo::stampaNotaSopra},
};

// A control with no readable number counts as zero. This suits the data labels; the row's figures
// go through CifraDelTesto instead, where blank stays distinct from 0.
double Numero(const QWidget* controllo) {
    return UtilGenerali::LeggiNumero(UtilGenerali::TestoControllo(controllo)).value_or(0.0);
}

// How the delivery date's box writes it.
const QString kFormaData = QStringLiteral("dd/MM/yyyy");

// A figure as its box holds it: none for a blank box, nor for a text that is no number (its field is in error).
std::optional<double> CifraDelTesto(const QString& testo) {
    return testo.trimmed().isEmpty() ? std::nullopt : UtilGenerali::LeggiNumero(testo);
}

// Calls `f` with the design index of every box whose text the row holds.
template <typename F> void PerOgniBox(F f) {
    // std::get<0> reads the index from pairs and tuples alike, so tables of either shape can be
    // passed as long as the box index stays their first element.
    const auto ogni = [&](const auto& tabella) {
        for (const auto& voce : tabella)
            f(std::get<0>(voce));
    };
    ogni(kTesti);
    ogni(kDescrizioniPersonali);
    ogni(kSoloLetti);
    ogni(kSconti);
    ogni(kCifre);
    // Only the note's own box comes from this table; the boxes of where the notes print are
    // already reached through kSoloLetti.
    ogni(kNote);
    f(Campo::DataCons);
    f(Campo::Promozione);
}

// Box `indice`'s text taken into `riga` as the row holds it: a figure from a blank box or a text that is no number
// is a blank figure, a text that is no date a null date. False for a box the row holds no value of.
bool PrendiTesto(RigaPreventivo& riga, int indice, const QString& testo) {
    // `valori` is the object the table's members belong to: the row itself, or its discounts for
    // kSconti.
    const auto prendi = [&](const auto& tabella, auto& valori) {
        for (const auto& [campo, membro] : tabella)
            if (campo == indice) {
                valori.*membro = testo;
                return true;
            }
        return false;
    };
    for (const auto& [campo, membro, cifra] : kCifre)
        if (campo == indice) {
            riga.*membro = CifraDelTesto(testo);
            return true;
        }
    for (const auto& [nota, membro, stampa, dove] : kNote)
        if (nota == indice) {
            riga.*membro = testo;
            return true;
        }
    if (indice == Campo::DataCons) {
        // a text that is no date is the box's, in error there
        riga.dataConsegna = ggUtil().ValoreData(QVariant(testo));
        return true;
    }
    // Only "S" sets the promotion; a blank box or another text clears it.
    if (indice == Campo::Promozione) {
        riga.promozione = util::UgualeA(testo, QStringLiteral("S"));
        return true;
    }
    // The tables are tried in turn until one knows the box. The payment-discount and withholding
    // flags are in none of them, so their boxes end here with false, and Spuntata has to handle
    // them itself.
    return prendi(kTesti, riga) || prendi(kDescrizioniPersonali, riga) || prendi(kSoloLetti, riga) ||
           prendi(kSconti, riga.sconti);
}

} // namespace

// Starts from an empty row and fills it from the controls, so a value edited on the window must be
// read here or it is lost from the local row. Although const, the method changes the row under
// edit, which it holds by reference.
RigaPreventivo LegameRigaCampi::Leggi() const {
    RigaPreventivo riga;
    PerOgniBox([&](int indice) { PrendiTesto(riga, indice, UtilGenerali::TestoControllo(m_ui.txt.value(indice))); });
    // These values live in labels and a check box, which PerOgniBox does not visit. The VAT rate
    // has no control here and comes from the window's own value.
    riga.sconti.percentuale = Numero(m_ui.lab.value(Dato::ScontoTotPerc));
    riga.sconti.conScontoPagamento = m_ui.che.value(Campo::SoggScontoPag)->isChecked();
    riga.quantitaEvasa = Numero(m_ui.lab.value(Dato::QtaEvasa));
    riga.pezziConfezione = Numero(m_ui.lab.value(Dato::PezziConf));
    riga.aliquotaIva = m_valori.percIva;
    riga.validita = ValiditaRigaSuiCampi([this](int indice) { return m_ui.txt.value(indice); }).Leggi();
    // The row is handed over and then fetched again because the local one has nothing of what
    // earlier steps remembered. `cauzione` depends on that remembered part, so it can be worked
    // out only afterwards, and it is set on the returned copy alone.
    m_riga.Prendi(riga);
    riga = m_riga.Riga();
    riga.cauzione = util::UgualeA(riga.ricordato.cauzione, QStringLiteral("S"));
    return riga;
}

// Works on a copy of the row under edit and hands it back whole, so the other fields keep their
// values. An index the row does not hold leaves before anything is stored.
void LegameRigaCampi::Digitato(int indice, const QString& testo) const {
    RigaPreventivo riga = m_riga.Riga();
    if (!PrendiTesto(riga, indice, testo))
        return;
    // the box's colour says whether its field is in error, as Leggi reads it for every box
    for (const auto& [campo, box] : BoxDeiCampi())
        if (box == indice) {
            // The colour tells that a field is in error but not why. A field already recorded in
            // error therefore keeps its reason, and one newly in error is marked with an empty
            // reason.
            if (!ValiditaCampi::InErrore(m_ui.txt.value(indice)))
                riga.validita.Pulisci(campo);
            else if (!riga.validita.InErrore(campo))
                riga.validita.Segna(campo, QString());
        }
    m_riga.Prendi(riga);
}

// The value comes from `testo`, but Digitato looks at the box for the error colour, so the box
// must exist and is written first.
void LegameRigaCampi::ScriviTesto(int indice, const QString& testo) const {
    UtilGenerali::ImpostaTestoControllo(m_ui.txt.value(indice), testo);
    Digitato(indice, testo);
}

void LegameRigaCampi::ScriviDato(int indice, const QString& testo) const {
    QLabel* etichetta = m_ui.lab.value(indice);
    etichetta->setText(testo);
    if (indice != Dato::PezziConf)
        return;
    // the label read as Leggi reads it
    RigaPreventivo riga = m_riga.Riga();
    // The figure is read from the label just written, so a text that is no number gives 0 pieces,
    // exactly as a full Leggi would.
    riga.pezziConfezione = Numero(etichetta);
    m_riga.Prendi(riga);
}

// Returns a changed copy and leaves the row under edit alone. Decoded descriptions and the account
// read are emptied so that a step cannot mistake an earlier result for its own; `cauzione` is
// derived again from the remembered article.
RigaPreventivo LegameRigaCampi::RigaDelPasso() const {
    RigaPreventivo riga = m_riga.Riga();
    riga.descrizioni = DescrizioniRiga();
    riga.contoLetto.reset();
    riga.cauzione = util::UgualeA(riga.ricordato.cauzione, QStringLiteral("S"));
    return riga;
}

// If the quantity box went from "3" to "5", the row under edit is given 3 while the returned row
// says 5. The step then sees a change from 3 to 5, and the returned row serves as the `prima` to
// show its result against. Only the value goes back: the validity stays as recorded.
RigaPreventivo LegameRigaCampi::PrimaDelDigitato(int indice, const QString& testoPrima) const {
    const RigaPreventivo mostrata = RigaDelPasso();
    RigaPreventivo primaDelTesto = mostrata;
    PrendiTesto(primaDelTesto, indice, testoPrima);
    m_riga.Prendi(primaDelTesto);
    return mostrata;
}

void LegameRigaCampi::MostraPasso(const EsitoPasso& esito, const RigaPreventivo& prima) {
    // a figure in error that the step left as it was keeps in its box the text the user typed
    RigaPreventivo mostrata = prima;
    // Scrivi rewrites a figure only where its two rows differ. Copying the row's figure into
    // `mostrata` removes that difference, so a text such as "12x" stays in its box for the user to
    // correct instead of being replaced by the formatted figure.
    const RigaPreventivo& riga = m_riga.Riga();
    for (const auto& [campo, membro, cifra] : kCifre)
        if (riga.validita.InErrore(cifra) && !esito.Cambiato(cifra))
            mostrata.*membro = riga.*membro;
    Scrivi(riga, mostrata, esito.ricalcolati);
    // Taken after Scrivi, which may itself have recorded verdicts through MostraValidita.
    const ValiditaRiga validita = m_riga.Validita();
    // Fields outside these three lists were valid before and after and need no repaint. A field
    // may appear more than once, which only shows the same verdict again. A refused field is shown
    // even if it was already in error, since its validity alone would not reveal a change.
    QList<CampoRigaPreventivo> campi = esito.rifiuti.keys();
    campi << validita.Campi() << prima.validita.Campi();
    for (CampoRigaPreventivo campo : campi)
        if (esito.rifiuti.contains(campo) || validita.InErrore(campo) != prima.validita.InErrore(campo))
            MostraValidita(validita, campo);
}

// Differences are judged between `riga` and `prima`, not against the controls, so a wrong `prima`
// leaves stale text in a box or overwrites a good one. The row under edit takes `riga` last, once
// the controls and verdicts are done.
void LegameRigaCampi::Scrivi(const RigaPreventivo& riga, const RigaPreventivo& prima,
                             const RicalcolatiRiga& ricalcolati) {
    if (riga.sconti.conScontoPagamento != prima.sconti.conScontoPagamento)
        m_ui.che.value(Campo::SoggScontoPag)->setChecked(riga.sconti.conScontoPagamento);
    ScriviTesti(riga, prima);
    ScriviNote(riga, prima);
    for (const auto& [campo, membro] : kDescrizioniPersonali)
        if (riga.*membro != prima.*membro)
            m_ui.Testo(campo)->setText(riga.*membro);
    // The check box and its text box are set together, because PrendiTesto reads the promotion
    // from the text alone.
    if (ricalcolati.promozione) {
        m_ui.che.value(Campo::Promozione)->setChecked(riga.promozione);
        m_ui.Testo(Campo::Promozione)->setText(riga.promozione ? QStringLiteral("S") : QStringLiteral("N"));
    }
    ScriviValidita(riga, prima, ricalcolati);
    m_richiami.descrizioniDaRiga(riga);
    // a total that is no number stays flagged in its box: there is nothing to convert
    const std::optional<double>& totale = ricalcolati.totaleConvertito;
    // A total that is merely blank, with no error, still goes through and is converted as a blank.
    // Only a missing total whose field is in error leaves the currency labels as they were.
    if (ricalcolati.importi && (totale || !riga.validita.InErrore(CampoRigaPreventivo::Importo)))
        MostraValoriValuta(totale);
    m_riga.Aggiorna(riga);
}

// Writes the box only: neither the row under edit nor the colour changes. Notes and the promotion
// are not covered and answer false, and for a print position the text is set without moving its
// list.
bool LegameRigaCampi::MostraCampo(int indice, const RigaPreventivo& riga) const {
    const auto mostra = [&](const auto& tabella, const auto& valori) {
        for (const auto& [campo, membro] : tabella)
            if (campo == indice) {
                m_ui.Testo(campo)->setText(valori.*membro);
                return true;
            }
        return false;
    };
    for (const auto& [campo, membro, cifra] : kCifre)
        if (campo == indice) {
            m_ui.Testo(campo)->setText(TestoCifra(cifra, riga.*membro, DecimaliDellaQuota(m_valori.contesto)));
            return true;
        }
    if (indice == Campo::DataCons) {
        // A null date empties the box.
        m_ui.Testo(indice)->setText(riga.dataConsegna.isValid() ? riga.dataConsegna.toString(kFormaData) : QString());
        return true;
    }
    return mostra(kTesti, riga) || mostra(kSoloLetti, riga) || mostra(kDescrizioniPersonali, riga) ||
           mostra(kSconti, riga.sconti);
}

void LegameRigaCampi::ScriviTesti(const RigaPreventivo& riga, const RigaPreventivo& prima) const {
    for (const auto& [campo, membro] : kTesti)
        if (riga.*membro != prima.*membro)
            m_ui.Testo(campo)->setText(riga.*membro);
    const DecimaliCifre decimali = DecimaliDellaQuota(m_valori.contesto);
    // The stored figures are compared, not their texts: blank and 0 count as different, two blanks
    // as equal. A change smaller than the shown decimals still rewrites the box.
    for (const auto& [campo, membro, cifra] : kCifre)
        if (riga.*membro != prima.*membro)
            m_ui.Testo(campo)->setText(TestoCifra(cifra, riga.*membro, decimali));
    for (const auto& [campo, membro] : kSconti)
        if (riga.sconti.*membro != prima.sconti.*membro)
            m_ui.Testo(campo)->setText(riga.sconti.*membro);
}

// The note and its print position are compared separately, so changing one leaves the other's
// controls alone. The note is written through the generic setter because its box may be a text
// area, which m_ui.Testo, made for one-line boxes, does not serve.
void LegameRigaCampi::ScriviNote(const RigaPreventivo& riga, const RigaPreventivo& prima) const {
    for (const auto& [campo, nota, stampa, dove] : kNote) {
        if (riga.*nota != prima.*nota)
            UtilGenerali::ImpostaTestoControllo(m_ui.txt.value(campo), riga.*nota);
        if (riga.*dove != prima.*dove)
            MostraDoveStampa(stampa, riga.*dove);
    }
}

// The list entry is found by the code's place in `codiciStampa`, so those codes must stay in the
// same order as the list's entries. Both the box and the list for `stampa` must exist, as they are
// used without a check.
void LegameRigaCampi::MostraDoveStampa(int stampa, const QString& codice) const {
    m_ui.Testo(stampa)->setText(codice);
    const QStringList& codici = m_valori.codiciStampa;
    shell::PosizionaCombo(*m_ui.cob.value(stampa), codice, QVariantList(codici.cbegin(), codici.cend()), true, true);
}

void LegameRigaCampi::ScriviValidita(const RigaPreventivo& riga, const RigaPreventivo& prima,
                                     const RicalcolatiRiga& ricalcolati) const {
    // A VAT code that does not fit the margin scheme shows its reason.
    if (ricalcolati.iva && riga.validita.InErrore(CampoRigaPreventivo::CodiceIva)) {
        // With the VAT code and the total discount both in error, the discount's reason is sent to
        // the panel last.
        m_richiami.mostraMessaggio(riga.validita.Motivo(CampoRigaPreventivo::CodiceIva));
        MostraValidita(riga.validita, CampoRigaPreventivo::CodiceIva);
    }
    // The total discount worked out shows its percentage, and its reason when it is no discount.
    if (ricalcolati.scontoTotale) {
        m_ui.lab.value(Dato::ScontoTotPerc)->setText(UtilGenerali::TestoNumero(riga.sconti.percentuale));
        if (riga.validita.InErrore(CampoRigaPreventivo::ScontoTotale))
            m_richiami.mostraMessaggio(riga.validita.Motivo(CampoRigaPreventivo::ScontoTotale));
        MostraValidita(riga.validita, CampoRigaPreventivo::ScontoTotale);
    }
    // These fields are recoloured only when their validity differs from `prima`, so an unchanged
    // error is not painted again.
    for (CampoRigaPreventivo campo : {CampoRigaPreventivo::Livello1, CampoRigaPreventivo::Livello2,
                                      CampoRigaPreventivo::UnitaMisura, CampoRigaPreventivo::FattoreConv})
        if (riga.validita.InErrore(campo) != prima.validita.InErrore(campo))
            MostraValidita(riga.validita, campo);
}

// A missing total is passed as an empty text, not as 0, so the conversion can tell the two apart.
void LegameRigaCampi::MostraValoriValuta(const std::optional<double>& totale) const {
    const ContestoDettaglio& c = m_valori.contesto;
    util::ValoriValuta valori;
    util::ConvertiValuta(totale ? QVariant(*totale) : QVariant(QString()), QVariant(c.osCambio), c.osMonOper,
                         QVariant(c.osMoneta), valori, true, true, true, QVariant(), QVariant(), QVariant(), false,
                         false, QStringLiteral("E"), QStringLiteral("E"));
    m_ui.lab.value(Dato::ValLire)->setText(UtilGenerali::TestoNumero(valori.lire));
    m_ui.lab.value(Dato::ValEuro)->setText(UtilGenerali::TestoNumero(valori.euro));
}

std::optional<QVariant> LegameRigaCampi::ValoreDaScrivere(const QString& nomeCampo) const {
    const DecimaliCifre decimali = DecimaliDellaQuota(m_valori.contesto);
    // The namespace is needed: inside this method the bare name would find the member and hide the
    // free function. Figures are formatted with the same decimals used to fill the boxes, so that
    // a box's text and the row's value can be compared like for like.
    return quote_rows::ValoreDaScrivere(
        m_riga.Riga(), nomeCampo,
        [this](int indice) {
            // An index without a one-line box counts as an empty text.
            const QLineEdit* box = m_ui.Testo(indice);
            return box ? box->text() : QString();
        },
        [&decimali](CampoRigaPreventivo campo, double cifra) { return TestoCifra(campo, cifra, decimali); });
}

// The boxes decide which fields are in error and the row under edit only supplies reasons. An
// error recorded there whose box no longer shows the colour is left out, and a coloured box with
// no recorded error keeps what the reading gave it.
ValiditaRiga LegameRigaCampi::Validita() const {
    ValiditaRiga validita = ValiditaRigaSuiCampi([this](int indice) { return m_ui.txt.value(indice); }).Leggi();
    for (CampoRigaPreventivo campo : validita.Campi())
        if (m_riga.Validita().InErrore(campo))
            validita.Segna(campo, m_riga.Validita().Motivo(campo));
    return validita;
}

void LegameRigaCampi::MostraValidita(const ValiditaRiga& validita, CampoRigaPreventivo campo) const {
    // Recording and painting belong together: Leggi, Digitato and Validita read the colour back as
    // the field's state, so changing one without the other would make them disagree.
    m_riga.RegistraValidita(campo, !validita.InErrore(campo), validita.Motivo(campo));
    ValiditaRigaSuiCampi([this](int indice) { return m_ui.txt.value(indice); }).Mostra(validita, campo);
}

void LegameRigaCampi::RegistraValidita(CampoRigaPreventivo campo, bool valido, const QString& motivo) const {
    // Starts from the validity of the whole row as the boxes show it, changes the one verdict, and
    // leaves recording and colour to MostraValidita.
    ValiditaRiga validita = Validita();
    if (valido)
        validita.Pulisci(campo);
    else
        validita.Segna(campo, motivo);
    MostraValidita(validita, campo);
}

void LegameRigaCampi::Spuntata(int indice) {
    // While a row is being shown the check boxes move by program, and treating that as a user's
    // change would rewrite the row and start a recalculation.
    if ((indice != Campo::SoggScontoPag && indice != Campo::SoggRitAcc) || RigaInMostra())
        return;
    const bool spuntata = m_ui.che.value(indice)->isChecked();
    m_ui.Testo(indice)->setText(spuntata ? QStringLiteral("S") : QStringLiteral("N"));
    if (indice == Campo::SoggScontoPag) {
        // PrendiTesto does not know this box, so the flag is put into the row directly. The
        // withholding flag goes no further than its hidden box here.
        RigaPreventivo riga = m_riga.Riga();
        riga.sconti.conScontoPagamento = spuntata;
        m_riga.Prendi(riga);
    }
    // Comes after the row has taken the new flag, so that the total discount is worked out with
    // it.
    if (indice == Campo::SoggScontoPag && m_valori.contesto.obScontoPagInDet)
        m_richiami.ricalcolaScontoTotale();
}

} // namespace quote_rows
