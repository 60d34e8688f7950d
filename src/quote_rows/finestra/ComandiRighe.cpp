#include "ComandiRighe.h"

#include <exception>
#include <utility>

#include "AperturaLivelliRiga.h"
#include "ArticoloRiga.h"
#include "Confronti.h"
#include "ContrattiFinestre.h"
#include "ControllerSuRichiesta.h"
#include "FinestraLivelli.h"
#include "GestPaginaRighe.h"
#include "PassiDifferitiRighe.h"
#include "RigheRaee.h"
#include "TestoVuoto.h"
#include "TimerPassi.h"
#include "frmMsgCom.h"

namespace quote_rows {

namespace {

const std::pair<const char*, PreparazioneComando> kPreparazioni[] = {
    {"Inserisci", PreparazioneComando::Inserisci},
    {"Copia", PreparazioneComando::Copia},
    {"Taglia", PreparazioneComando::Taglia},
    {"Incolla", PreparazioneComando::Incolla},
    {"Livelli", PreparazioneComando::Livelli},
    {"LivelliCrea", PreparazioneComando::Livelli},
    {"LetturaDaFile", PreparazioneComando::LetturaDaFile},
};

// A level code box the way a box counts as empty: nothing but blanks.
} // namespace

PreparazioneComando ComandiRighe::Preparazione(const QString& parola) {
    for (const auto& [voce, preparazione] : kPreparazioni)
        if (util::UgualeA(parola, voce))
            return preparazione;
    return PreparazioneComando::Nessuna;
}

QString ComandiRighe::ParolaEseguita(const QString& parola, int stato) {
    if (util::UgualeA(parola, "Salva") && stato == GestPaginaRighe::Inserimento)
        return QStringLiteral("Inserisci");
    return parola;
}

bool ComandiRighe::FuocoAllaGriglia(const QString& parola) {
    return util::UgualeA(parola, "Nuovo") || util::UgualeA(parola, "Inserisci");
}

int ComandiRighe::PassoDopoComando(const QString& parola, bool letturaFile, bool raeeDaCreare, bool conLivelli) {
    const bool rigaFinita =
        util::UgualeA(parola, "Nuovo") || util::UgualeA(parola, "Salva") || util::UgualeA(parola, "Annulla");
    if (!rigaFinita || !(letturaFile || raeeDaCreare) || conLivelli)
        return StatoDifferito::Nessuno;
    return raeeDaCreare ? StatoDifferito::RigaRaee : StatoDifferito::RigaDaFile;
}

bool ComandiRighe::AttendeLivelli(bool conLivelli, int livelliCrea, const RigaInOperazione& riga) {
    return conLivelli && (livelliCrea != LavoroLivelli::Nessuno ||
                          (TestoVuoto(riga.livello1) &&
                           (TestoVuoto(riga.livello2) || riga.livello2 == OperazioniRiga::NessunSecondoLivello())));
}

bool ComandiRighe::conLivelli() const {
    return ArticoloConLivelli(m_ricordato);
}

void ComandiRighe::DimenticaPosizione() {
    m_rigaIns = 0;
    m_insPrima = false;
}

QVariant ComandiRighe::Esegui(const QString& parolaData) {
    GestPaginaRighe* ctrl = m_ctrl.Controller();
    if (!ctrl)
        return QString(); // the window is closing
    // "LetturaDaFile" while a file is being read answers nothing
    if (Preparazione(parolaData) == PreparazioneComando::LetturaDaFile && letturaDaFile())
        return QVariant();
    const QString parola = ParolaEseguita(parolaData, ctrl->StatoRighe());
    m_insPrimaCom = false;
    m_marche.livelliCrea = LavoroLivelli::Nessuno;
    const std::optional<int> campo = m_f.controlloAttivo();
    try {
        return esegui(parola, *ctrl, campo);
    } catch (const std::exception&) {
        shell::frmMsgCom::MsgErrfrm();
        return QVariant(QStringLiteral("Errore"));
    }
}

QVariant ComandiRighe::esegui(QString parola, GestPaginaRighe& ctrl, const std::optional<int>& campo) {
    if (util::UgualeA(parola, "Annulla"))
        m_raee.Annulla();
    lasciaCampo(parola, campo);
    // a new row asked for as such goes after the last one
    if (util::UgualeA(parola, "Nuovo"))
        m_rigaIns = 0;
    const bool riportaPrima = m_marche.riportaRighe;
    const bool esciNoSalva = util::UgualeA(parola, "EsciNoSalva");
    if (esciNoSalva) {
        m_marche.riportaRighe = false;
        parola = QStringLiteral("Chiudi");
    }
    // each step may change the word: "Inserisci" becomes "Nuovo", the level words of a new row "Salva"
    switch (Preparazione(parola)) {
    case PreparazioneComando::Inserisci:
        if (const auto fine = preparaInserisci(parola))
            return *fine;
        break;
    case PreparazioneComando::Copia:
        m_f.copiaTaglia(1);
        break;
    case PreparazioneComando::Taglia:
        m_f.copiaTaglia(2);
        break;
    case PreparazioneComando::Incolla:
        m_f.incolla();
        break;
    case PreparazioneComando::Livelli:
        if (const auto fine = preparaLivelli(parola))
            return *fine;
        break;
    case PreparazioneComando::LetturaDaFile:
    case PreparazioneComando::Nessuna:
        break;
    }
    QVariant risultato = QString();
    if (Preparazione(parola) == PreparazioneComando::LetturaDaFile) {
        m_f.leggiRigheDaFile();
    } else {
        risultato = ctrl.EseguiComandoRighe(parola);
        if (m_ctrl.InChiusura())
            return risultato; // the command closed the window
        // an exit without saving that did not happen leaves the rows to go back to the quote as before
        if (esciNoSalva)
            m_marche.riportaRighe = riportaPrima;
        dopoComando(parola, risultato.toString().isEmpty());
    }
    m_insPrima = m_insPrimaCom;
    return risultato;
}

// The field being typed is checked before the command; a new row first takes the focus off the fields.
void ComandiRighe::lasciaCampo(const QString& parola, const std::optional<int>& campo) {
    if (FuocoAllaGriglia(parola))
        m_f.fuocoSullaGriglia();
    else if (campo)
        m_f.lasciaCampo(*campo);
}

// "Inserisci": where the new row goes, the row shown saved first. An answer when the command ends here.
std::optional<QVariant> ComandiRighe::preparaInserisci(QString& parola) {
    GestPaginaRighe* ctrl = m_ctrl.Controller();
    const int stato = ctrl->StatoRighe();
    if (stato == GestPaginaRighe::Consultazione) {
        if (!m_raee.Inserendo()) {
            const QString pendenti = ctrl->ModifichePendenti(true);
            if (!pendenti.isEmpty() && pendenti != QLatin1String("-1") && pendenti != QLatin1String("-2")) {
                const QString testo = ctrl->TestoComando();
                if (!testo.isEmpty())
                    return QVariant(testo);
                if (m_marche.livelliCrea == LavoroLivelli::RigaSalvataSenzaLivelli) {
                    m_marche.livelliCrea = LavoroLivelli::Nessuno;
                    return QVariant(QString());
                }
                ctrl->RileggiRighe();
                if (m_raee.InserisciAlPostoDellaCompagna())
                    return QVariant(QString());
            }
        }
        m_raee.FineInserimento();
        m_insPrima = m_insPrimaCom = true;
        m_rigaIns = m_f.rigaNeiCampi().rigDet;
    } else if (stato == GestPaginaRighe::Inserimento) {
        m_insPrimaCom = m_insPrima;
        const bool attendeLivelli = AttendeLivelli(conLivelli(), m_marche.livelliCrea, m_f.rigaNeiCampi());
        const QString esito = ctrl->EseguiComandoRighe(QStringLiteral("Salva"));
        if (!esito.isEmpty())
            return QVariant(esito);
        m_marche.dopoLivelli = CodiceSeguito::NuovaRiga;
        if (attendeLivelli)
            return QVariant(QString());
        PosizioneDopo(m_f.rigaNeiCampi().rigDet);
    } else {
        m_insPrima = m_insPrimaCom = true;
        m_rigaIns = m_f.rigaNeiCampi().rigDet;
    }
    CompletaInserisci(parola);
    return std::nullopt;
}

// "Livelli" and "LivelliCrea": the level window of a stored row, or the save of a new row that opens it. An answer
// when the command ends here; else `parola` is the word the controller runs.
std::optional<QVariant> ComandiRighe::preparaLivelli(QString& parola) {
    const bool crea = util::UgualeA(parola, "LivelliCrea");
    if (!conLivelli()) {
        shell::frmMsgCom::msgCom(QStringLiteral("Articolo senza gestione livelli"));
        return QVariant(QString());
    }
    if (crea)
        m_marche.livelliCrea = LavoroLivelli::Crea;
    if (m_ctrl.Controller()->StatoRighe() == GestPaginaRighe::Inserimento) {
        if (!crea) {
            if (m_modo.oiAbilRW() == 0) {
                shell::frmMsgCom::msgCom(QStringLiteral("Documento già stampato: Impossibile inserire articoli"));
                return QVariant(QString());
            }
            m_marche.livelliCrea = LavoroLivelli::Livelli;
        }
        parola = QStringLiteral("Salva");
        return std::nullopt;
    }
    m_marche.dopoLivelli = crea ? CodiceSeguito::CreaLivelli : CodiceSeguito::Livelli;
    if (m_f.apriLivelli())
        return QVariant(QString());
    return std::nullopt;
}

// After the controller ran the word: the RAEE companion row and a row read from a file take their next step.
void ComandiRighe::dopoComando(const QString& parola, bool riuscito) {
    // a row the controller refused to write gets no companion row
    if (!riuscito)
        m_raee.ComandoRifiutato(letturaDaFile());
    if (const int passo = PassoDopoComando(parola, letturaDaFile(), m_raee.DaCreare(), conLivelli()))
        m_timer.Avvia(passo);
    m_raee.DopoComando();
}

void ComandiRighe::CompletaInserisci(QString& parola) {
    GestPaginaRighe* ctrl = m_ctrl.Controller();
    if (ctrl && m_insPrimaCom) {
        long posizione = -1;
        long linea = -1;
        m_f.posizioneNellaGriglia(posizione, linea);
        ctrl->ImpostaPosizioneInserimento(posizione > 0 ? posizione : -1);
        // the controller counts the grid's lines from 1
        ctrl->ImpostaRigaVisibile(linea >= 0 ? linea + 1 : -1);
        ctrl->ImpostaRigaRitorno(1);
    }
    parola = QStringLiteral("Nuovo");
}

void ComandiRighe::AnnullaInserimento() {
    const RigaInOperazione riga = m_f.rigaNeiCampi();
    const bool articoloOManuale = util::UgualeA(riga.tipoRiga, "A") || util::UgualeA(riga.tipoRiga, "M");
    if (!articoloOManuale || !TestoVuoto(riga.descrizione) || !TestoVuoto(riga.articolo))
        return;
    GestPaginaRighe* ctrl = m_ctrl.Controller();
    if (!ctrl)
        return;
    const QVariant prima = std::as_const(*ctrl).ovLeggiPar(QStringLiteral("MsgAnn"));
    ctrl->ovScriviPar(QStringLiteral("MsgAnn"), QStringLiteral("N"));
    Esegui(QStringLiteral("Annulla"));
    ctrl->ovScriviPar(QStringLiteral("MsgAnn"), prima);
}

} // namespace quote_rows
