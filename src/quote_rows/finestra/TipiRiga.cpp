#include "TipiRiga.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>
#include <optional>

#include "Confronti.h"
#include "ControlliCampo.h"
#include "ControlliRighe.h"
#include "GestPaginaRighe.h"
#include "UtilFinestre.h"
#include "UtilGenerali.h"
#include "ValoriTestata.h"
#include "frmMsgCom.h"
#include "TestoVuoto.h"

namespace quote_rows {

namespace {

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
    if (util::UgualeA(tipo, "A") || util::UgualeA(tipo, "M"))
        return PannelloTipo::Articolo;
    if (util::UgualeA(tipo, "D"))
        return PannelloTipo::Descrittiva;
    if (util::UgualeA(tipo, "C"))
        return PannelloTipo::Comando;
    return PannelloTipo::Nessuno;
}

QString TipiRiga::TipoDelPulsante(int indice) {
    if (indice == 1 || indice == 4)
        return QStringLiteral("A");
    if (indice == 2 || indice == 5)
        return QStringLiteral("C");
    return QStringLiteral("D");
}

CampiObbligatori TipiRiga::Obbligatori(bool articolo, bool codiceArticolo) {
    CampiObbligatori campi;
    campi.quantita = campi.iva = articolo;
    campi.unita = campi.fattore = articolo && codiceArticolo;
    return campi;
}

ParametroComando TipiRiga::Parametro(const QString& comando) {
    ParametroComando parametro;
    parametro.sottosezione = util::UgualeA(comando, "SS");
    parametro.abilitato = !parametro.sottosezione && !SenzaParametro(comando);
    return parametro;
}

QString TipiRiga::TestoStato(const QString& stato) {
    return util::UgualeA(stato, "E")   ? QStringLiteral("Evaso")
           : util::UgualeA(stato, "P") ? QStringLiteral("Parz.Evaso")
                                       : QString();
}

void TipiRiga::MostraTipo(bool fuoco) {
    const int pannello = Pannello(m_f.CasellaTesto(Campo::TipoRiga)->text());
    if (pannello != PannelloTipo::Nessuno) {
        m_f.MostraPannelloTipo(pannello);
        // a descriptive or command row has no article
        const bool articolo = pannello == PannelloTipo::Articolo;
        for (int i : {Campo::Articolo, Campo::Descrizione})
            m_f.CasellaTesto(i)->setEnabled(articolo);
        ImpostaObbligatori(articolo);
    }
    if (!fuoco)
        return;
    if (m_f.PannelloTipoVisibile(PannelloTipo::Articolo))
        m_f.MettiFuoco(m_f.CasellaTesto(Campo::Articolo));
    else if (m_f.PannelloTipoVisibile(PannelloTipo::Descrittiva))
        m_f.MettiFuoco(m_f.Casella(Campo::DescrizioneRigaDes));
    else
        m_f.MettiFuoco(m_f.Lista(Campo::Comando));
}

void TipiRiga::ImpostaObbligatori(bool obbligatori) {
    if (!m_f.Controller())
        return;
    const CampiObbligatori campi = Obbligatori(obbligatori, false);
    richiedi("Qta", campi.quantita);
    richiedi("Iva", campi.iva);
    ObbligatoriConArticolo(obbligatori);
}

void TipiRiga::ObbligatoriConArticolo(bool obbligatori) {
    if (!m_f.Controller())
        return;
    const CampiObbligatori campi = Obbligatori(obbligatori, !TestoVuoto(m_f.CasellaTesto(Campo::Articolo)->text()));
    richiedi("UM", campi.unita);
    richiedi("FatCon", campi.fattore);
}

void TipiRiga::richiedi(const char* nome, bool obbligatorio) {
    if (GestPaginaRighe* ctrl = m_f.Controller())
        if (CampoRiga* campo = ctrl->Campo(QString::fromLatin1(nome)))
            campo->oiObblig = obbligatorio;
}

void TipiRiga::CambiaTipo(int indice) {
    QLabel* rigLiv = m_f.EtichettaDato(Dato::RigLiv);
    if (!m_f.CasellaTesto(Campo::StatoRiga)->text().isEmpty()) {
        shell::frmMsgCom::msgCom(
            QStringLiteral("Riga ") + rigLiv->text() + QStringLiteral("\r\nImpossibile cambiare il tipo riga"),
            QStringLiteral("&Ok"), QVariant(), QVariant(), QVariant(), 80, false, 600, QVariant(), 1);
        return;
    }
    const QString numero = rigLiv->text();
    // the kind of a new row nothing was typed in is no change of it
    std::optional<GestPaginaRighe::PassoSenzaModifiche> senzaModifiche;
    if (GestPaginaRighe* ctrl = m_f.Controller()) {
        ctrl->CambioTipoRiga(0);
        if (ctrl->StatoRighe() == GestPaginaRighe::Inserimento)
            senzaModifiche.emplace(ctrl);
    }
    const QString tipo = TipoDelPulsante(indice);
    m_f.CasellaTesto(Campo::TipoRiga)->setText(tipo);
    if (tipo == QLatin1String("A")) {
        m_f.CasellaTesto(Campo::Quantita)->setText(quote_header::valoriTestata().gsQtaDef);
        m_f.DecodificaContoRicavi();
    } else {
        svuotaPerTipoSenzaArticolo(tipo == QLatin1String("D"));
    }
    rigLiv->setText(numero);
    MostraCodificati();
    MostraTipo(true);
}

// A descriptive or command row has no customer discount, revenue account, quantity nor cost centre; a descriptive
// row prints where the company's default says.
void TipiRiga::svuotaPerTipoSenzaArticolo(bool descrittiva) {
    m_f.CasellaTesto(Campo::ScontoCli)->clear();
    m_f.CasellaTesto(Campo::ContoRicavo)->clear();
    if (descrittiva)
        m_f.CasellaTesto(Campo::NotaSopraStamp)->setText(m_f.DoveStampoRigaDescrittiva());
    m_f.CasellaTesto(Campo::Quantita)->clear();
    richiedi("CentroDiCosto", false);
}

void TipiRiga::ImpostaParametro(bool nuovo) {
    if (m_f.RigaInMostra())
        return;
    if (nuovo) {
        m_f.CasellaTesto(Campo::ParametroComando)->clear();
        UtilGenerali::ImpostaTestoControllo(m_f.Casella(Campo::NotaSopra), QString());
    }
    const ParametroComando parametro = Parametro(m_f.CasellaTesto(Campo::Comando)->text());
    m_f.CasellaTesto(Campo::ParametroComando)->setVisible(!parametro.sottosezione);
    m_f.Didascalia(Etichetta::ParametroComando)->setVisible(!parametro.sottosezione);
    m_f.Lista(Campo::TipoSottosezione)->setVisible(parametro.sottosezione);
    m_f.Didascalia(Etichetta::TipoSottosezione)->setVisible(parametro.sottosezione);
    if (!parametro.sottosezione) {
        m_f.CasellaTesto(Campo::ParametroComando)->setEnabled(parametro.abilitato);
    } else if (nuovo) {
        // "Tutti": its choice writes the parameter, also when the list already stood on it
        if (m_f.Lista(Campo::TipoSottosezione)->currentIndex() == 0)
            SceltaLista(Campo::TipoSottosezione);
        else
            m_f.Lista(Campo::TipoSottosezione)->setCurrentIndex(0);
    }
}

// A choice (the user's or the code's) writes the code into the hidden field; a copy that fails leaves the
// field empty rather than with the code of another entry.
void TipiRiga::SceltaLista(int indice) {
    try {
        switch (indice) {
        case Campo::Omaggio:
            m_f.CasellaTesto(Campo::Omaggio)->setText(ggFinestre().CodiceComboUno(m_f.Lista(Campo::Omaggio)));
            break;
        case Campo::DoveStampoDesLung:
            m_f.CasellaTesto(Campo::DoveStampoDesLung)
                ->setText(ggFinestre().CodiceComboDue(m_f.Lista(Campo::DoveStampoDesLung)));
            break;
        case Campo::NotaSopraStamp:
        case Campo::StampaRigaDes:
            m_f.CasellaTesto(Campo::NotaSopraStamp)
                ->setText(shell::ValoreDaCombo(*m_f.Lista(indice), Varianti(m_f.CodiciStampa())).toString());
            break;
        case Campo::NotaSottoStamp:
            m_f.CasellaTesto(Campo::NotaSottoStamp)
                ->setText(
                    shell::ValoreDaCombo(*m_f.Lista(Campo::NotaSottoStamp), Varianti(m_f.CodiciStampa())).toString());
            break;
        case Campo::Comando:
            m_f.CasellaTesto(Campo::Comando)
                ->setText(shell::ValoreDaCombo(*m_f.Lista(Campo::Comando), Varianti(m_f.CodiciComando())).toString());
            ImpostaParametro(true);
            break;
        case Campo::TipoSottosezione:
            if (util::UgualeA(m_f.CasellaTesto(Campo::Comando)->text(), "SS"))
                UtilGenerali::ImpostaTestoControllo(m_f.Casella(Campo::NotaSopra),
                                                    ggFinestre().CodiceComboDue(m_f.Lista(Campo::TipoSottosezione)));
            break;
        default:
            break;
        }
    } catch (const std::exception&) {
        if (QLineEdit* campo = m_f.CasellaTesto(indice); campo && indice != Campo::TipoSottosezione)
            campo->clear();
    }
}

void TipiRiga::MostraCodificati() {
    m_f.EtichettaDato(Dato::StatoRiga)->setText(TestoStato(m_f.CasellaTesto(Campo::StatoRiga)->text()));
    const QString notaSopra = UtilGenerali::TestoControllo(m_f.Casella(Campo::NotaSopra));
    UtilGenerali::ImpostaTestoControllo(m_f.Casella(Campo::DescrizioneRigaDes), notaSopra);
    ggFinestre().SelezionaComboDaCodice(m_f.Lista(Campo::Omaggio), m_f.CasellaTesto(Campo::Omaggio)->text());
    ggFinestre().SelezionaComboDaTesto(m_f.Lista(Campo::DoveStampoDesLung), m_f.CasellaTesto(Campo::DoveStampoDesLung),
                                       true, true);
    const QVariantList stampa = Varianti(m_f.CodiciStampa());
    const QString sopra = m_f.CasellaTesto(Campo::NotaSopraStamp)->text();
    shell::PosizionaCombo(*m_f.Lista(Campo::NotaSopraStamp), sopra, stampa, true, true);
    shell::PosizionaCombo(*m_f.Lista(Campo::NotaSottoStamp), m_f.CasellaTesto(Campo::NotaSottoStamp)->text(), stampa,
                          true, true);
    shell::PosizionaCombo(*m_f.Lista(Campo::StampaRigaDes), m_f.CasellaTesto(Campo::NotaSopraStamp)->text(), stampa,
                          true, true);
    // the command's own choice would clear the stored parameter: not while a row is being shown
    m_f.SegnaRigaInMostra(true);
    const QString comando = m_f.CasellaTesto(Campo::Comando)->text();
    shell::PosizionaCombo(*m_f.Lista(Campo::Comando), comando, Varianti(m_f.CodiciComando()), true, true);
    if (!util::UgualeA(m_f.CasellaTesto(Campo::Comando)->text(), "SS"))
        m_f.CasellaTesto(Campo::ParametroComando)->setText(notaSopra);
    else
        ggFinestre().SelezionaComboDaTesto(m_f.Lista(Campo::TipoSottosezione), notaSopra, true, true);
    m_f.SegnaRigaInMostra(false);
    ImpostaParametro(false);
    // the boxes follow the row's stored flags: their own step must not rewrite the row while it is shown
    m_f.SegnaRigaInMostra(true);
    for (int flag : {Campo::SoggScontoPag, Campo::Promozione, Campo::SoggRitAcc})
        m_f.Spunta(flag)->setChecked(util::UgualeA(m_f.CasellaTesto(flag)->text(), "S"));
    m_f.SegnaRigaInMostra(false);
    // the commission reductions of the new row are looked up again by the next discount step
    m_f.DimenticaRiduzioniProvvigioni();
}

} // namespace quote_rows
