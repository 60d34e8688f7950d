/*
 * Handles the moment a row's box loses the focus: it takes the text into the row under edit,
 * judges it, and runs whatever depends on it. Lascia is the entry; it compares the box with the
 * text recorded on entry, so valoriPrecedenti must be filled before it runs. LasciaCampo then
 * picks the step for the box, and most steps pass through Digita or RiformattaCampo. Verdicts are
 * worked out on copies of the row or its validity and handed back through the binding, which shows
 * them. Reasons go to the message panel, which Lascia empties first.
 */
#include "UscitaCampoRiga.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <optional>

#include "AperturaFinestre.h"
#include "ArticoloNellaFinestra.h"
#include "Confronti.h"
#include "ControlliCampo.h"
#include "ControlliRighe.h"
#include "FrameworkFinestre.h"
#include "GestPaginaRighe.h"
#include "Globali.h"
#include "IngressoCampoRiga.h"
#include "LivelliRiga.h"
#include "PannelloLivelliRiga.h"
#include "PrezziNeiCampi.h"
#include "TestoVuoto.h"
#include "UtilGenerali.h"
#include "ValidazioneRiga.h"
#include "ValiditaRigaSuiCampi.h"

namespace quote_rows {

namespace {

// A box's figure as the window reads it: a text that is no number counts as 0.
double Cifra(const QString& testo) {
    return UtilGenerali::LeggiNumero(testo).value_or(0.0);
}

} // namespace

QString UscitaCampoRiga::TestoCampo(int indice) const {
    return UtilGenerali::TestoControllo(m_ui.txt.value(indice));
}

// Written through the binding rather than on the widget, so the row under edit and its box do not
// drift apart.
void UscitaCampoRiga::ScriviCampo(int indice, const QString& testo) {
    m_con.legame.ScriviTesto(indice, testo);
}

// Without a controller this is false, so callers treat the row as a stored one: the quantity check
// runs and the article steps get `memorizzata` true.
bool UscitaCampoRiga::InInserimento() const {
    const GestPaginaRighe* ctrl = m_con.ctrl.Fatto();
    return ctrl && ctrl->StatoRighe() == GestPaginaRighe::Inserimento;
}

// The order matters: the untouched test comes before the text enters the row, the old message goes
// before new ones can appear, and the processed-quantity check comes before the shortcut for
// unchanged text, so it also runs on a quantity nobody edited.
void UscitaCampoRiga::Lascia(int indice) {
    if (indice < 0 || !m_ui.txt.value(indice))
        return;
    const QMap<int, QString>& precedenti = m_valori.valoriPrecedenti;
    // what leaving a box the user did not change fills in by itself (a blank article's defaults) is no change
    // of a row the user has not touched
    std::optional<GestPaginaRighe::PassoSenzaModifiche> senzaModifiche;
    // Exact comparison, unlike the one for `cambiato` below. The guard lives until this method
    // returns, so it covers the whole follow-up, early returns included.
    if (TestoCampo(indice) == precedenti.value(indice))
        senzaModifiche.emplace(m_con.ctrl.Fatto());
    util::TogliEvidenzaCampo(m_ui.txt.value(indice), false);
    // LasciaArticolo later reads this panel to see whether a reason was already given; a message
    // left from an earlier box would mislead it.
    m_richiami.mostraMessaggio(QString());
    // the row under edit takes the text typed: the steps read it there
    m_con.legame.Digitato(indice, TestoCampo(indice));
    // a stored row's quantity may not fall to what was processed, whatever else changed
    if (indice == Campo::Quantita && QuantitaSubitoRifiutata())
        return;
    const QString testo = TestoCampo(indice);
    const QString prec = precedenti.value(indice);
    // Unchanged text normally ends here. The article and packs boxes go on regardless, and while
    // the article is in error so does every other box: a quantity entered and left as 5 is then
    // worked again by LasciaCifra, with `cambiato` false.
    if (testo == prec && !ArticoloInErrore() && indice != Campo::Articolo && indice != Campo::Colli) {
        RiformattaInvariato(indice);
        return;
    }
    // Letter case does not count: "ab1" retyped as "AB1" gets past the test above, yet reaches the
    // steps as not changed.
    const bool cambiato = !util::StessoNome(testo, prec);
    LasciaCampo(indice, testo, prec, cambiato);
}

void UscitaCampoRiga::LasciaCampo(int indice, const QString& testo, const QString& prec, bool cambiato) {
    switch (indice) {
    case Campo::Articolo:
        LasciaArticolo(testo, prec, cambiato);
        return;
    case Campo::Livello1:
    case Campo::Livello2:
        LasciaLivello(indice, cambiato);
        return;
    case Campo::Descrizione:
        LasciaDescrizione();
        return;
    case Campo::Quantita:
    case Campo::PrezzoUnitario:
    case Campo::TotaleRiga:
        LasciaCifra(indice, testo, prec, cambiato);
        return;
    case Campo::Colli:
        LasciaColli(testo, prec);
        return;
    case Campo::Iva:
        LasciaIva(testo, prec, cambiato);
        return;
    case Campo::Um:
        LasciaUnitaMisura(testo, prec);
        return;
    case Campo::ScontoTot:
    case Campo::ScontoTab:
    case Campo::ScontoCli:
    case Campo::ScontoArt:
    case Campo::ScontoQuant:
    case Campo::ContoRicavo:
    case Campo::CentroDiCosto:
        Digita(indice, testo, prec);
        return;
    case Campo::PercProvv1:
    case Campo::PercProvv2:
        LasciaProvvigione(indice, testo);
        return;
    case Campo::BeneUsato:
        MostraBeneUsato();
        return;
    case Campo::DataCons:
        LasciaDataConsegna();
        return;
    case Campo::NotaSopra:
    case Campo::NotaSotto:
        LasciaNota(indice);
        return;
    // A descriptive row's text and a command's parameter have no place of their own here: both are
    // kept in the upper note's box.
    case Campo::DescrizioneRigaDes:
    case Campo::ParametroComando:
        ScriviCampo(Campo::NotaSopra, testo);
        return;
    // Other boxes need no follow-up; their text already reached the row through Digitato in
    // Lascia.
    default:
        return;
    }
}

EsitoPasso UscitaCampoRiga::DigitaNellaRiga(int indice, const QString& testo, const QString& prec) {
    const bool memorizzata = !InInserimento();
    // an article chosen in its lookup list is no barcode
    if (indice == Campo::Articolo)
        return m_con.articolo.DigitaArticolo(testo, m_con.ingresso.AiutoArticoloAperto(),
                                             !util::StessoNome(testo, prec), memorizzata);
    return m_con.articolo.DigitaNellaRiga(indice, testo, prec, memorizzata);
}

// Only the refusal of the box's own field is told here. Refusals and changes of other fields
// travel in the returned outcome, which LasciaColli and LasciaUnitaMisura inspect.
EsitoPasso UscitaCampoRiga::Digita(int indice, const QString& testo, const QString& prec) {
    const CampoRigaPreventivo campo = ValiditaRigaSuiCampi::CampoDelBox(indice);
    EsitoPasso esito = DigitaNellaRiga(indice, testo, prec);
    const QString motivo = esito.rifiuti.value(campo);
    // A nonexistent code is passed over in silence for fields other than the unit of measure,
    // whose reason is told in the panel.
    if (!motivo.isEmpty() && (campo == CampoRigaPreventivo::UnitaMisura || motivo != MotivoCodiceInesistente(campo)))
        m_richiami.mostraMessaggio(motivo);
    return esito;
}

// The type is tested first, so on a command or descriptive row the check does not run and no error
// is recorded.
bool UscitaCampoRiga::QuantitaSubitoRifiutata() {
    const QString& tipo = Riga().Riga().tipoRiga;
    return !util::UgualeA(tipo, "C") && !util::UgualeA(tipo, "D") &&
           QuantitaRifiutata(QStringLiteral("Quantità preventivo inferiore o uguale a quella evasa"));
}

// Does nothing on a row being inserted. On a stored one the check marks a copy of the row, and
// only the quantity's verdict is carried back from it.
bool UscitaCampoRiga::QuantitaRifiutata(const QString& messaggio) {
    if (InInserimento())
        return false;
    RigaPreventivo riga = Riga().Riga();
    if (!RifiutaQuantitaEvasa(riga, messaggio))
        return false;
    m_con.legame.MostraValidita(riga.validita, CampoRigaPreventivo::Quantita);
    MostraMotivo(riga.validita, CampoRigaPreventivo::Quantita);
    return true;
}

bool UscitaCampoRiga::RiformattaCampo(int indice) {
    const CampoRigaPreventivo campo = ValiditaRigaSuiCampi::CampoDelBox(indice);
    // A copy of the verdicts. If the controller gives no verdict below, the result is simply the
    // error state the field already had.
    ValiditaRiga validita = Riga().Validita();
    // the controller's display format gives no verdict when there is no controller yet, or none for the field
    GestPaginaRighe* ctrl = m_con.ctrl.Fatto();
    const QString nome = m_valori.nomiCampi.value(indice);
    if (const std::optional<bool> valido = ctrl ? ctrl->FormattaCampo(nome, ctrl->MascheraCampo(nome)) : std::nullopt) {
        // the box now shows the figure in its mask's form: the row under edit takes it so
        m_con.legame.Digitato(indice, TestoCampo(indice));
        RegistraFormato(validita, campo, *valido);
        m_con.legame.MostraValidita(validita, campo);
    }
    return validita.InErrore(campo);
}

void UscitaCampoRiga::MostraMotivo(const ValiditaRiga& validita, CampoRigaPreventivo campo) {
    if (validita.InErrore(campo) && !validita.Motivo(campo).isEmpty())
        m_richiami.mostraMessaggio(validita.Motivo(campo));
}

// Decoding must come first, because the code is judged by the text it leaves in the label.
// `descrizione` must be the index of an existing label. With an empty `motivo` the error can be
// recorded without a message.
void UscitaCampoRiga::DecodificaEMostra(int indice, int descrizione, const QString& motivo) {
    DecodificaCampo(indice);
    const CampoRigaPreventivo campo = ValiditaRigaSuiCampi::CampoDelBox(indice);
    RigaPreventivo riga = Riga().Riga();
    ControllaCodice(riga, campo, m_ui.lab.value(descrizione)->text(), motivo);
    m_con.legame.MostraValidita(riga.validita, campo);
    MostraMotivo(riga.validita, campo);
}

void UscitaCampoRiga::MostraBeneUsato() {
    DecodificaEMostra(Campo::BeneUsato, Dato::DescBeneUsato);
}

// The result of RiformattaCampo is ignored on purpose of form only: a bad figure is still marked
// in error, but no message is shown. Boxes not named here stay as they are.
void UscitaCampoRiga::RiformattaInvariato(int indice) {
    if (indice == Campo::Quantita || indice == Campo::PrezzoUnitario || indice == Campo::TotaleRiga ||
        indice == Campo::PercProvv1 || indice == Campo::PercProvv2)
        RiformattaCampo(indice);
    else if (indice == Campo::ContoRicavo)
        ScriviCampo(Campo::ContoRicavo,
                    ggUtil().FormattaValore(QVariant(TestoCampo(Campo::ContoRicavo)), QStringLiteral("Conto")));
}

void UscitaCampoRiga::LasciaArticolo(const QString& testo, const QString& prec, bool cambiato) {
    const auto& g = shell::globali();
    const bool inserisce = InInserimento();
    const QWidget* descrizione = m_ui.txt.value(Campo::Descrizione);
    // The code is worked again when it changed, is in error, or its article is not shown yet, and
    // also when it is blank while the description box is disabled in an enabled window. Otherwise
    // only the levels are shown again.
    if (cambiato || ArticoloInErrore() || !m_con.articolo.GiaMostrato() ||
        (TestoVuoto(testo) && descrizione && !descrizione->isEnabled() && m_finestra.isEnabled()))
        DigitaNellaRiga(Campo::Articolo, testo, prec);
    else
        m_con.livelli.MostraLivelliRiga(true, true);
    // leaving a new code for its description goes on past it
    const QString articolo = TestoCampo(Campo::Articolo);
    // The focus has already moved when this runs, so landing on the description can be detected
    // and redirected: to the first level if the level panel is visible, else to the quantity.
    if (QApplication::focusWidget() == descrizione && !TestoVuoto(articolo) && !util::StessoNome(articolo, prec))
        shell::SetFocusSicuro(m_ui.txt.value(m_ui.picLivelli->isVisible() ? Campo::Livello1 : Campo::Quantita));
    // A reason that already begins with "Articolo" is more precise and is kept; the general text
    // replaces anything else, an empty panel included.
    if (ArticoloInErrore() &&
        m_richiami.messaggio().left(8).compare(QLatin1String("Articolo"), Qt::CaseInsensitive) != 0)
        m_richiami.mostraMessaggio(QStringLiteral("Codice Articolo non valido"));
    // a barcode read into a new row with its price found saves the row once; an article without a price
    // shows 0 there, and its row waits for the price to be typed
    const QString prezzo = TestoCampo(Campo::PrezzoUnitario);
    if (inserisce && g.giRicCodBar == 1 && m_c.obCodBarLostFocusSalva && !m_valori.codiceABarreSalvato &&
        !ArticoloInErrore() && !TestoVuoto(prezzo) && Cifra(prezzo) != 0) {
        // Marked before the command runs, so that leaving the box again during the save cannot
        // start a second one.
        m_valori.codiceABarreSalvato = true;
        m_richiami.comando(QStringLiteral("Salva"));
    }
}

// Repricing needs a changed level, but the code is decoded either way. The same index serves for
// the box and its label.
void UscitaCampoRiga::LasciaLivello(int indice, bool cambiato) {
    if (cambiato)
        RiprezzaPerLivello();
    // only the second level's code says why it is refused
    DecodificaEMostra(indice, indice,
                      indice == Campo::Livello2 ? QStringLiteral("Codice Livello non valido") : QString());
}

// The price calculation stays last, so that it follows the renewed list price, discounts and level
// quantity.
void UscitaCampoRiga::RiprezzaPerLivello() {
    PrezziNeiCampi& prezzi = m_con.prezzi;
    prezzi.MostraDispGiac();
    prezzi.CercaListino();
    prezzi.ElaboraSconti(true, true, true, false);
    m_con.pannelloLivelli.LivQtaDef();
    prezzi.CalcPrezzo(util::BaseCalcolo::PrezzoUnitario);
}

void UscitaCampoRiga::MostraSegnoDescrizione(bool visibile) {
    m_ui.label1.value(Etichetta::DescrizioneModificata)->setVisible(visibile);
}

// The mark is hidden first and returns only for an article whose description differs from the
// remembered one. With "Vite" remembered, "Vite lunga" is stored and marked, while "VITE" empties
// the stored text. A row without an article stores its text unmarked.
void UscitaCampoRiga::LasciaDescrizione() {
    const bool conArticolo = !TestoVuoto(TestoCampo(Campo::Articolo));
    if (conArticolo)
        m_con.articolo.AbilDescArt(false);
    MostraSegnoDescrizione(false);
    if (DescrizioneDaSalvare()) {
        ScriviCampo(Campo::DescrizioneModificata, TestoCampo(Campo::Descrizione));
        if (conArticolo)
            MostraSegnoDescrizione(true);
    } else {
        ScriviCampo(Campo::DescrizioneModificata, QString());
    }
}

void UscitaCampoRiga::LasciaCifra(int indice, const QString& testo, const QString& prec, bool cambiato) {
    const CampoRigaPreventivo campo = ValiditaRigaSuiCampi::CampoDelBox(indice);
    // a text that is no number works nothing out: the row under edit only refuses it
    if (NumeroNonValido(testo)) {
        Digita(indice, testo, prec);
        return;
    }
    // The box is read again after formatting: with two decimals, 12.346 becomes 12.35 and the row
    // works from 12.35, the figure the user sees.
    if (cambiato) {
        // the figure enters in its box's form (rounded to the box's decimals): the row works from what it keeps
        if (RiformattaCampo(indice)) {
            m_richiami.mostraMessaggio(MessaggioCampoNumerico());
            return;
        }
        Digita(indice, TestoCampo(indice), prec);
    }
    // A refusal by the step above ends here, leaving the typed text and its message in place.
    if (Riga().Validita().InErrore(campo))
        return;
    if (RiformattaCampo(indice))
        m_richiami.mostraMessaggio(MessaggioCampoNumerico());
}

// A text that is no number skips the formatting and goes straight to Digita, which refuses it.
void UscitaCampoRiga::LasciaColli(const QString& testo, const QString& prec) {
    if (!NumeroNonValido(testo) && RiformattaCampo(Campo::Colli)) {
        m_richiami.mostraMessaggio(MessaggioCampoNumerico());
        return;
    }
    const EsitoPasso esito = Digita(Campo::Colli, TestoCampo(Campo::Colli), prec);
    // Lascia checks the processed quantity only when the quantity box itself is left, so a
    // quantity moved by the packs is checked here. The order of the tests means that happens only
    // if it really moved.
    if (!esito.Cambiato(CampoRigaPreventivo::Quantita) || QuantitaSubitoRifiutata() ||
        Riga().Validita().InErrore(CampoRigaPreventivo::Quantita))
        return;
    if (RiformattaCampo(Campo::Quantita))
        m_richiami.mostraMessaggio(MessaggioCampoNumerico());
}

void UscitaCampoRiga::LasciaIva(const QString& testo, const QString& prec, bool cambiato) {
    // a code changed only in letter case is decoded again only while it is in error
    if (!cambiato && !Riga().Validita().InErrore(CampoRigaPreventivo::CodiceIva))
        return;
    Digita(Campo::Iva, testo, prec);
}

// The factor is read before Digita can replace it. If a new unit turns 1 into 12, the previous
// value is set to 1, so box and previous text differ.
void UscitaCampoRiga::LasciaUnitaMisura(const QString& testo, const QString& prec) {
    const QString fattore = TestoCampo(Campo::FatCon);
    if (Digita(Campo::Um, testo, prec).Cambiato(CampoRigaPreventivo::FattoreConv))
        m_valori.valoriPrecedenti[Campo::FatCon] = fattore;
}

// The number is checked before formatting, so an invalid text stays as typed with its reason
// shown. Nothing is repriced from here.
void UscitaCampoRiga::LasciaProvvigione(int indice, const QString& testo) {
    const CampoRigaPreventivo campo = ValiditaRigaSuiCampi::CampoDelBox(indice);
    if (ValiditaRiga validita = Riga().Validita(); !ControllaNumero(validita, campo, testo)) {
        m_con.legame.MostraValidita(validita, campo);
        MostraMotivo(validita, campo);
        return;
    }
    if (RiformattaCampo(indice))
        m_richiami.mostraMessaggio(MessaggioCampoNumerico());
}

void UscitaCampoRiga::LasciaDataConsegna() {
    // no colour and no focus: the date's check only judges here, and its verdict is recorded in the row
    constexpr int kSoloGiudizio = 0;
    QString messaggio;
    const long esito = shell::ControllaCampo(*m_ui.Testo(Campo::DataCons), TipoValore::Data, kSoloGiudizio,
                                             std::nullopt, &messaggio, false);
    // Two different results mean an invalid date; any other counts as valid. The message is shown
    // whenever there is one, independently of this verdict.
    const bool valida = esito != shell::CampoNonValido && esito != shell::CampoNonValidoBreve;
    m_con.legame.RegistraValidita(CampoRigaPreventivo::DataConsegna, valida, messaggio);
    if (!messaggio.isEmpty())
        m_richiami.mostraMessaggio(messaggio);
}

// Only "N" gives way to the default, and only for a note with text: a print position already
// chosen is kept, and with an empty default "N" remains.
void UscitaCampoRiga::LasciaNota(int indice) {
    // a note written where none printed prints where the company's default says
    const int stampa = indice == Campo::NotaSopra ? Campo::NotaSopraStamp : Campo::NotaSottoStamp;
    const ImpostazioniRighe& impostazioni = m_valori.impostazioni;
    const QString& predefinita =
        indice == Campo::NotaSopra ? impostazioni.doveStampoSopra : impostazioni.doveStampoSotto;
    if (util::UgualeA(TestoCampo(stampa), "N") && !TestoVuoto(TestoCampo(indice)) &&
        !ggUtil().EVuoto(QVariant(predefinita)))
        m_con.legame.MostraDoveStampa(stampa, predefinita);
}

// Without an article code the answer is yes, even for an empty description. With one, the text is
// compared with the remembered description, ignoring letter case.
bool UscitaCampoRiga::DescrizioneDaSalvare() const {
    return TestoVuoto(TestoCampo(Campo::Articolo)) ||
           !util::StessoNome(TestoCampo(Campo::Descrizione), Riga().Ricordato().descrizione);
}

} // namespace quote_rows
