// Hand-over to the expenses window and back.
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <functional>

#include "AperturaDettaglio.h"
#include "BloccoDocumenti.h"
#include "FinestraSpese.h"
#include "GestElenco.h"
#include "Globali.h"
#include "MenuClient.h"
#include "PaginaSchedaTestata.h"
#include "RegistroFinestre.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"
#include "frmPrvTest.h"

namespace quote_header {

namespace {

// The header's DopoGestSpese as the expenses window reaches it.
class RitornoSpese : public QObject, public TestataSpese {
public:
    explicit RitornoSpese(frmPrvTest* testata) : QObject(testata), m_testata(testata) {}
    void DopoGestSpese() override { m_testata->DopoGestSpese(); }

private:
    frmPrvTest* m_testata;
};

// Until the expenses window is open and has taken over, any way out (a refusal, a failed load, an error) runs
// `rilascio`: the quote's lock back, the header's controls back, the command ended.
class GuardiaSpese {
public:
    explicit GuardiaSpese(std::function<void()> rilascio) : m_rilascio(std::move(rilascio)) {}
    ~GuardiaSpese() {
        if (m_rilascio)
            m_rilascio();
    }
    GuardiaSpese(const GuardiaSpese&) = delete;
    GuardiaSpese& operator=(const GuardiaSpese&) = delete;
    void Conferma() { m_rilascio = nullptr; }
    void Imposta(std::function<void()> rilascio) { m_rilascio = std::move(rilascio); }

private:
    std::function<void()> m_rilascio;
};

bool statoEvaso(const QLineEdit* stato) {
    return stato && stato->text().trimmed().compare(QLatin1String("E"), Qt::CaseInsensitive) == 0;
}

} // namespace

void frmPrvTest::GestSpese() {
    // A "Spese" that opens no window ends as the window's return would end it.
    GuardiaSpese guardia([this] {
        if (!m_mbInChiusura)
            m_timCtrlSch->start();
    });
    // Nothing is saved on the user's behalf.
    if (InVar()) {
        shell::frmMsgCom::msgCom(QStringLiteral("Salvare la testata prima di passare alla gestione Spese"),
                                 QStringLiteral("&Ok"), QVariant(), QVariant(), QVariant(), 80, false, 600, QVariant(),
                                 1, QVariant(), false);
        return;
    }
    // a child window is already open
    if (miInDett > 0)
        return;
    if (!bloccaPerSpese())
        return;
    guardia.Imposta([this] {
        setEnabled(true);
        miInDett = -1;
        shell::SbloccaDocumento(nullptr, true);
        if (!m_mbInChiusura)
            m_timCtrlSch->start();
    });
    QWidget* finestra = shell::finestre().Crea(QStringLiteral("frmSpeseDoc"));
    auto* spese = dynamic_cast<FinestraSpese*>(finestra);
    auto* lancio = dynamic_cast<FinestraLanciabile*>(finestra);
    auto* modo = dynamic_cast<FinestraLetturaScrittura*>(finestra);
    if (!spese || !lancio || !modo) {
        if (finestra)
            finestra->deleteLater(); // made, never shown: nobody else holds it
        return;
    }
    preparaFinestraSpese(*spese, *lancio);
    miInDett = 2;
    setEnabled(false);
    // The window loads and shows here.
    shell::finestre().Registra(finestra);
    spese->TabellaStd(shell::globali().gsTabSpese, QString(), 1, true, false);
    if (lancio->oiLoadOk() != 1) {
        // A window that failed to load calls nobody back: it goes, and the guard gives the header back.
        shell::finestre().Scarica(finestra);
        return;
    }
    spese->ColonnaCorrente(3);
    lancio->osKeySec = osKeySec;
    lancio->osKeyLancia = osKeyLancia;
    lancio->osKeySecLancia = osKeySecLancia;
    lancio->osParamLancia = osParamLancia;
    // The list-print dialog and the progress window come with the print engine when the list is printed.
    // A processed quote, or a page in read-only mode, opens its expenses read-only.
    modo->oiAbilRW(AperturaDettaglio::Abilitazione(txt(CampoTestata::Stato)->text(),
                                                   Scheda() && Scheda()->ModoLetturaScrittura() != 0, oiAbilRW()));
    guardia.Conferma();
}

// The quote locked for its expenses, after the rows of an abandoned lock are dealt with. False when the user gave
// up or another holds it (already told).
bool frmPrvTest::bloccaPerSpese() {
    const ChiavePreventivo chiave{ggUtil().ValoreInteger(txt(CampoTestata::Anno)),
                                  qint32(ggUtil().ValoreDouble(txt(CampoTestata::NumRif)))};
    if (!RecuperaBlocco())
        return false;
    return AperturaDettaglio(chiave, nullptr).BloccaPerSpese();
}

// The quote's values the expenses window works with, and the way back to the header.
void frmPrvTest::preparaFinestraSpese(FinestraSpese& spese, FinestraLanciabile& lancio) {
    const auto& g = shell::globali();
    const UtilGenerali& u = ggUtil();
    if (!m_ritornoSpese)
        m_ritornoSpese = new RitornoSpese(this);
    const ParametriLancioMenu parametri = g.ggMenuClient ? g.ggMenuClient->ParametriLancio() : ParametriLancioMenu();
    lancio.osKeySec = osKeySec;
    spese.ofrmTest = dynamic_cast<TestataSpese*>(m_ritornoSpese);
    spese.osCaption = QStringLiteral(" Preventivo");
    lancio.osParam = parametri.osParam;
    spese.osAnnoRif = txt(CampoTestata::Anno)->text();
    spese.osNumRif = txt(CampoTestata::NumRif)->text();
    spese.osIvaTest = txt(CampoTestata::Iva)->text();
    spese.osMoneta = txt(CampoTestata::Moneta)->text();
    spese.osSpesa = msSpesa;
    spese.oiNumDecMon = miNumDecMon;
    spese.osNumDecMon = msNumDecMon;
    spese.osSoggRitAcc = u.ValoreDouble(txt(CampoTestata::PercRitAcc)) > 0 ? QStringLiteral("S") : QStringLiteral("N");
    spese.osKeyAttivazione = u.ParametroRiga(parametri.osParam, QStringLiteral("F")).trimmed();
}

void frmPrvTest::DopoGestSpese() {
    // the header back in front, no row chosen
    setEnabled(true);
    show();
    olPosDett = -1;
    // The lock goes and the header takes commands again whatever the footer does.
    struct Rilascio {
        frmPrvTest& testata;
        ~Rilascio() {
            shell::SbloccaDocumento(nullptr, true);
            testata.unsetCursor();
            testata.miInDett = -1;
        }
    } rilascio{*this};
    // the footer follows the expenses, unless the quote is processed
    if (!statoEvaso(txt(CampoTestata::Stato)) && AggPiede(false))
        ButtonComando(QStringLiteral("Salva"));
    // the header takes commands again
    if (!m_mbInChiusura)
        m_timCtrlSch->start();
}

} // namespace quote_header
