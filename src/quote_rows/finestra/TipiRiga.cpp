/*
 * Keeps the window in step with the kind of the row: article, descriptive or command. The type
 * code in the row's hidden box selects the panel, the enabled boxes and the mandatory fields, and
 * a change of type rewrites the fields the new kind cannot have. Lists and hidden code boxes
 * mirror each other: a choice writes its code, and showing a row places the lists from the codes.
 * The flag for a row being shown separates the two directions, so that placing a list does not
 * count as a user's choice. Field rules need the rows controller and are skipped without it.
 */
#include "TipiRiga.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QVariant>
#include <optional>

#include "ArticoloNellaFinestra.h"
#include "AspettoRighe.h"
#include "CaricamentoRighe.h"
#include "Confronti.h"
#include "ControlliCampo.h"
#include "ControlliRighe.h"
#include "ControllerSuRichiesta.h"
#include "GestPaginaRighe.h"
#include "LegameRigaCampi.h"
#include "RigaInModifica.h"
#include "UtilFinestre.h"
#include "UtilGenerali.h"
#include "ValoriTestata.h"
#include "frmMsgCom.h"
#include "TestoVuoto.h"

namespace quote_rows {

namespace {

// The list helpers take their codes as variants; the order of the codes is kept.
QVariantList Varianti(const QStringList& codici) {
    QVariantList v;
    for (const QString& c : codici)
        v.append(c);
    return v;
}

// The commands that take no parameter.
bool SenzaParametro(const QString& comando) {
    for (const char* codice : {"TD", "NS", "PA", "AZ"})
        if (util::UgualeA(comando, codice))
            return true;
    return false;
}

} // namespace

int TipiRiga::Pannello(const QString& tipo) {
    // Article and manual rows share one panel. A code that matches none of the four gives Nessuno,
    // which MostraTipo takes as leaving the panels alone.
    if (util::UgualeA(tipo, "A") || util::UgualeA(tipo, "M"))
        return PannelloTipo::Articolo;
    if (util::UgualeA(tipo, "D"))
        return PannelloTipo::Descrittiva;
    if (util::UgualeA(tipo, "C"))
        return PannelloTipo::Comando;
    return PannelloTipo::Nessuno;
}

// Two sets of three buttons lead to the same types: 0 and 3 give "D", 1 and 4 give "A", 2 and 5
// give "C". Another index also ends in "D".
QString TipiRiga::TipoDelPulsante(int indice) {
    if (indice == 1 || indice == 4)
        return QStringLiteral("A");
    if (indice == 2 || indice == 5)
        return QStringLiteral("C");
    return QStringLiteral("D");
}

// Quantity and VAT depend on the kind of row alone, while unit and factor also need an article
// code. An article row without a code thus requires the first two and not the others.
CampiObbligatori TipiRiga::Obbligatori(bool articolo, bool codiceArticolo) {
    CampiObbligatori campi;
    campi.quantita = campi.iva = articolo;
    campi.unita = campi.fattore = articolo && codiceArticolo;
    return campi;
}

ParametroComando TipiRiga::Parametro(const QString& comando) {
    ParametroComando parametro;
    parametro.sottosezione = util::UgualeA(comando, "SS");
    // "SS" takes its parameter from a list, so the text box is not enabled for it. "TD" gives
    // neither a list nor an enabled box, and a command outside both cases gives an enabled box.
    parametro.abilitato = !parametro.sottosezione && !SenzaParametro(comando);
    return parametro;
}

QString TipiRiga::TestoStato(const QString& stato) {
    return util::UgualeA(stato, "E")   ? QStringLiteral("Evaso")
           : util::UgualeA(stato, "P") ? QStringLiteral("Parz.Evaso")
                                       : QString();
}

// An unknown type leaves panels, boxes and mandatory fields as they were, but the focus is still
// set when asked for.
void TipiRiga::MostraTipo(bool fuoco) {
    const int pannello = Pannello(m_ui.Testo(Campo::TipoRiga)->text());
    if (pannello != PannelloTipo::Nessuno) {
        mostraPannello(pannello);
        // a descriptive or command row has no article
        const bool articolo = pannello == PannelloTipo::Articolo;
        for (int i : {Campo::Articolo, Campo::Descrizione})
            m_ui.Testo(i)->setEnabled(articolo);
        ImpostaObbligatori(articolo);
    }
    if (!fuoco)
        return;
    // The focus follows the panel that is actually shown rather than the type code, so it also
    // fits when the type was unknown and the panel did not change.
    if (pannelloVisibile(PannelloTipo::Articolo))
        ggFinestre().MettiFuoco(m_ui.Testo(Campo::Articolo));
    else if (pannelloVisibile(PannelloTipo::Descrittiva))
        ggFinestre().MettiFuoco(m_ui.txt.value(Campo::DescrizioneRigaDes));
    else
        ggFinestre().MettiFuoco(m_ui.cob.value(Campo::Comando));
}

void TipiRiga::ImpostaObbligatori(bool obbligatori) {
    if (!m_ctrl.Controller())
        return;
    // The article code is passed as absent because only quantity and VAT are read from this
    // result; unit and factor are settled by the call at the end, which looks at the article box.
    const CampiObbligatori campi = Obbligatori(obbligatori, false);
    richiedi("Qta", campi.quantita);
    richiedi("Iva", campi.iva);
    ObbligatoriConArticolo(obbligatori);
}

// Unit and factor depend on whether the article box has text, so they can be refreshed by this
// method alone when the article changes, without touching quantity and VAT.
void TipiRiga::ObbligatoriConArticolo(bool obbligatori) {
    if (!m_ctrl.Controller())
        return;
    const CampiObbligatori campi = Obbligatori(obbligatori, !TestoVuoto(m_ui.Testo(Campo::Articolo)->text()));
    richiedi("UM", campi.unita);
    richiedi("FatCon", campi.fattore);
}

void TipiRiga::richiedi(const char* nome, bool obbligatorio) {
    // A missing controller or a field name the controller does not know is passed over silently.
    if (GestPaginaRighe* ctrl = m_ctrl.Controller())
        if (CampoRiga* campo = ctrl->Campo(QString::fromLatin1(nome)))
            campo->oiObblig = obbligatorio;
}

// Changes the kind of the row under edit. The new code is written first, then the fields that
// depend on it, and the lists, panel and focus are refreshed from the result.
void TipiRiga::CambiaTipo(int indice) {
    QLabel* rigLiv = m_ui.lab.value(Dato::RigLiv);
    // A row with a state, such as "E" or "P", keeps its type: the user gets a message and nothing
    // has been changed yet.
    if (!m_ui.Testo(Campo::StatoRiga)->text().isEmpty()) {
        shell::frmMsgCom::msgCom(
            QStringLiteral("Riga ") + rigLiv->text() + QStringLiteral("\r\nImpossibile cambiare il tipo riga"),
            QStringLiteral("&Ok"), QVariant(), QVariant(), QVariant(), 80, false, 600, QVariant(), 1);
        return;
    }
    // The row's number is saved here and put back after the fields are rewritten, so it stays in
    // the label whatever those steps show there.
    const QString numero = rigLiv->text();
    // the kind of a new row nothing was typed in is no change of it
    std::optional<GestPaginaRighe::PassoSenzaModifiche> senzaModifiche;
    // The guard is created for a row being inserted and lives until the method returns, so it
    // covers the writes and the refresh below. On a stored row it is not created and the change of
    // type counts as a change.
    if (GestPaginaRighe* ctrl = m_ctrl.Controller()) {
        ctrl->CambioTipoRiga(0);
        if (ctrl->StatoRighe() == GestPaginaRighe::Inserimento)
            senzaModifiche.emplace(ctrl);
    }
    const QString tipo = TipoDelPulsante(indice);
    m_legame.ScriviTesto(Campo::TipoRiga, tipo);
    if (tipo == QLatin1String("A")) {
        // An article row starts again from the default quantity, replacing the one it had; the
        // other kinds have their quantity emptied.
        m_legame.ScriviTesto(Campo::Quantita, quote_header::valoriTestata().gsQtaDef);
        m_articolo.MostraCRicavi(false);
    } else {
        svuotaPerTipoSenzaArticolo(tipo == QLatin1String("D"));
    }
    rigLiv->setText(numero);
    // The lists and flags are placed from the codes before the panel is shown, and the focus comes
    // last, because it goes to the panel that MostraTipo has made visible.
    MostraCodificati();
    MostraTipo(true);
}

// A descriptive or command row has no customer discount, revenue account, quantity nor cost centre; a descriptive
// row prints where the company's default says.
void TipiRiga::svuotaPerTipoSenzaArticolo(bool descrittiva) {
    m_legame.ScriviTesto(Campo::ScontoCli, QString());
    m_legame.ScriviTesto(Campo::ContoRicavo, QString());
    if (descrittiva)
        m_legame.ScriviTesto(Campo::NotaSopraStamp, m_caricamento.Impostazioni().doveStampoRigaDesc);
    m_legame.ScriviTesto(Campo::Quantita, QString());
    // The cost centre is released here because ImpostaObbligatori does not handle it. Quantity,
    // VAT, unit and factor are released later, when CambiaTipo calls MostraTipo.
    richiedi("CentroDiCosto", false);
}

// Fits the parameter's controls to the command. With `nuovo` the command has just been chosen and
// its parameter starts afresh; without it the controls are arranged and the stored parameter is
// kept.
void TipiRiga::ImpostaParametro(bool nuovo) {
    if (rigaInMostra())
        return;
    if (nuovo) {
        // The parameter is emptied in two places: the box where it is seen and NotaSopra, the
        // field of the row that stores it.
        m_ui.Testo(Campo::ParametroComando)->clear();
        m_legame.ScriviTesto(Campo::NotaSopra, QString());
    }
    const ParametroComando parametro = Parametro(m_ui.Testo(Campo::Comando)->text());
    m_ui.Testo(Campo::ParametroComando)->setVisible(!parametro.sottosezione);
    m_ui.label1.value(Etichetta::ParametroComando)->setVisible(!parametro.sottosezione);
    m_ui.cob.value(Campo::TipoSottosezione)->setVisible(parametro.sottosezione);
    m_ui.label1.value(Etichetta::TipoSottosezione)->setVisible(parametro.sottosezione);
    if (!parametro.sottosezione) {
        m_ui.Testo(Campo::ParametroComando)->setEnabled(parametro.abilitato);
    } else if (nuovo) {
        // "Tutti": its choice writes the parameter, also when the list already stood on it
        if (m_ui.cob.value(Campo::TipoSottosezione)->currentIndex() == 0)
            SceltaLista(Campo::TipoSottosezione);
        else
            m_ui.cob.value(Campo::TipoSottosezione)->setCurrentIndex(0);
    }
}

// A choice (the user's or the code's) writes the code into the hidden field; a copy that fails leaves the
// field empty rather than with the code of another entry.
void TipiRiga::SceltaLista(int indice) {
    try {
        switch (indice) {
        case Campo::Omaggio:
            m_ui.Testo(Campo::Omaggio)->setText(ggFinestre().CodiceComboUno(m_ui.cob.value(Campo::Omaggio)));
            break;
        case Campo::DoveStampoDesLung:
            m_ui.Testo(Campo::DoveStampoDesLung)
                ->setText(ggFinestre().CodiceComboDue(m_ui.cob.value(Campo::DoveStampoDesLung)));
            break;
        case Campo::NotaSopraStamp:
        // Two lists, one for article rows and one for descriptive rows, write the same field, so
        // the code is read from the list that was used, given by `indice`.
        case Campo::StampaRigaDes:
            m_legame.ScriviTesto(
                Campo::NotaSopraStamp,
                shell::ValoreDaCombo(*m_ui.cob.value(indice), Varianti(m_caricamento.CodiciStampa())).toString());
            break;
        case Campo::NotaSottoStamp:
            m_legame.ScriviTesto(Campo::NotaSottoStamp, shell::ValoreDaCombo(*m_ui.cob.value(Campo::NotaSottoStamp),
                                                                             Varianti(m_caricamento.CodiciStampa()))
                                                            .toString());
            break;
        case Campo::Comando:
            m_ui.Testo(Campo::Comando)
                ->setText(shell::ValoreDaCombo(*m_ui.cob.value(Campo::Comando), Varianti(m_caricamento.CodiciComando()))
                              .toString());
            // This must follow the writing of the code, because ImpostaParametro reads the command
            // from that box to decide which controls to show.
            ImpostaParametro(true);
            break;
        case Campo::TipoSottosezione:
            // With another command NotaSopra holds that command's own parameter, which a move of
            // the subsection list must not overwrite.
            if (util::UgualeA(m_ui.Testo(Campo::Comando)->text(), "SS"))
                m_legame.ScriviTesto(Campo::NotaSopra,
                                     ggFinestre().CodiceComboDue(m_ui.cob.value(Campo::TipoSottosezione)));
            break;
        default:
            break;
        }
    } catch (const std::exception&) {
        // The subsection list is left out because its choice is stored in NotaSopra, not in a
        // field with its own index. An index without a text box has nothing to empty.
        if (m_ui.Testo(indice) && indice != Campo::TipoSottosezione)
            m_legame.ScriviTesto(indice, QString());
    }
}

// Brings the lists, check boxes and derived texts in line with the codes stored in the row's
// boxes. It runs after those boxes are filled, since it reads them and not the model.
void TipiRiga::MostraCodificati() {
    m_ui.lab.value(Dato::StatoRiga)->setText(TestoStato(m_ui.Testo(Campo::StatoRiga)->text()));
    // One field has three uses: the text of a descriptive row, the parameter of a command and the
    // subsection type of "SS". It is read once here, before the lists are placed, and this copy
    // feeds them all.
    const QString notaSopra = UtilGenerali::TestoControllo(m_ui.txt.value(Campo::NotaSopra));
    UtilGenerali::ImpostaTestoControllo(m_ui.txt.value(Campo::DescrizioneRigaDes), notaSopra);
    ggFinestre().SelezionaComboDaCodice(m_ui.cob.value(Campo::Omaggio), m_ui.Testo(Campo::Omaggio)->text());
    ggFinestre().SelezionaComboDaTesto(m_ui.cob.value(Campo::DoveStampoDesLung), m_ui.Testo(Campo::DoveStampoDesLung),
                                       true, true);
    const QVariantList stampa = Varianti(m_caricamento.CodiciStampa());
    const QString sopra = m_ui.Testo(Campo::NotaSopraStamp)->text();
    shell::PosizionaCombo(*m_ui.cob.value(Campo::NotaSopraStamp), sopra, stampa, true, true);
    shell::PosizionaCombo(*m_ui.cob.value(Campo::NotaSottoStamp), m_ui.Testo(Campo::NotaSottoStamp)->text(), stampa,
                          true, true);
    // The list of the descriptive panel shows the same stored code as the NotaSopraStamp list
    // above, so both are placed from it.
    shell::PosizionaCombo(*m_ui.cob.value(Campo::StampaRigaDes), m_ui.Testo(Campo::NotaSopraStamp)->text(), stampa,
                          true, true);
    // the command's own choice would clear the stored parameter: not while a row is being shown
    segnaRigaInMostra(true);
    const QString comando = m_ui.Testo(Campo::Comando)->text();
    shell::PosizionaCombo(*m_ui.cob.value(Campo::Comando), comando, Varianti(m_caricamento.CodiciComando()), true,
                          true);
    // The command decides where the stored text goes: into the parameter box, or for "SS" into the
    // choice of the subsection list.
    if (!util::UgualeA(m_ui.Testo(Campo::Comando)->text(), "SS"))
        m_ui.Testo(Campo::ParametroComando)->setText(notaSopra);
    else
        ggFinestre().SelezionaComboDaTesto(m_ui.cob.value(Campo::TipoSottosezione), notaSopra, true, true);
    segnaRigaInMostra(false);
    // The mark has to be lowered first, because ImpostaParametro returns at once while it is up.
    // The false argument keeps the parameter just shown.
    ImpostaParametro(false);
    // the boxes follow the row's stored flags: their own step must not rewrite the row while it is shown
    segnaRigaInMostra(true);
    for (int flag : {Campo::SoggScontoPag, Campo::Promozione, Campo::SoggRitAcc})
        m_ui.che.value(flag)->setChecked(util::FlagSi(m_ui.Testo(flag)->text()));
    segnaRigaInMostra(false);
    // the commission reductions of the new row are looked up again by the next discount step
    // the commission reductions are looked up again by the next discount step
    m_legame.Riga().MemoriaSconti().ridProvvTab = -2;
    m_legame.Riga().MemoriaSconti().ridProvvQta = -2;
}

void TipiRiga::mostraPannello(int pannello) {
    // The panel with the requested key is shown and the others are hidden in the same pass, so no
    // two stay visible together.
    for (auto it = m_ui.picDett.cbegin(); it != m_ui.picDett.cend(); ++it)
        it.value()->setVisible(it.key() == pannello);
    // a descriptive or command row has no pages: its panel takes the pages' place
    const bool articolo = pannello == 0;
    // The tab strip and the page area may not exist, and then the panels alone are switched.
    if (m_ui.tasPagine && m_ui.areaPagine) {
        m_ui.tasPagine->setVisible(articolo);
        m_ui.areaPagine->setVisible(articolo);
    }
    if (!articolo) {
        // The place is worked out at each showing, so the panel follows the present size of the
        // pages. Raising it puts it above its sibling widgets in the same place.
        SistemaPannelli();
        m_ui.picDett.value(pannello)->raise();
    }
}

bool TipiRiga::pannelloVisibile(int pannello) const {
    // isHidden tells whether the panel itself was hidden. isVisible would also be false while the
    // window is not on screen yet, and the focus would then go to the wrong panel.
    return !m_ui.picDett.value(pannello)->isHidden();
}

void TipiRiga::SistemaPannelli() {
    if (!m_ui.tasPagine || !m_ui.areaPagine)
        return;
    // The place is the smallest rectangle holding the tab strip and the page area. A strip 30 high
    // at y 0 over an area 300 high at y 30, both 400 wide, gives panels of 400 by 330 from y 0.
    // Hidden widgets keep their geometry, so this also works after the pages are hidden.
    const QRect posto = m_ui.tasPagine->geometry().united(m_ui.areaPagine->geometry());
    for (int i : {1, 2})
        m_ui.picDett.value(i)->setGeometry(posto);
}

} // namespace quote_rows
