// The Lire and Euro values of a stored quote's rows and level rows recomputed after a change of its exchange rate,
// with the progress window on screen.
#include <QLineEdit>

#include "ErroreEsecuzione.h"
#include "GestAvanzamento.h"
#include "GestConnessioni.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "RegistroFinestre.h"
#include "UtilGenerali.h"
#include "ValutaRighe.h"
#include "frmInElab.h"
#include "frmMsgCom.h"
#include "frmPrvTest.h"

namespace quote_header {

namespace {

// The program's progress window: the one loaded, else a new one loaded now (the header window unloads it).
QWidget* FinestraInElab() {
    auto& registro = shell::finestre();
    if (const int i = registro.IndiceForm(QStringLiteral("frmInElab")); i >= 0)
        return registro.Finestra(i);
    auto* finestra = new shell::frmInElab;
    registro.Registra(finestra);
    return finestra;
}

// While the rows are rewritten inside the open transaction the user may not work in any window: the progress
// window holds the input until the run ends, and gives it back on every way out.
class AvanzamentoBloccante {
public:
    AvanzamentoBloccante() : m_finestra(FinestraInElab()) {
        m_modalita = m_finestra->windowModality();
        m_finestra->hide(); // the modality of a window can change only while it is hidden
        m_finestra->setWindowModality(Qt::ApplicationModal);
        m_gest.FinestraAvanzamento(m_finestra);
    }
    ~AvanzamentoBloccante() {
        if (!m_finestra)
            return;
        m_gest.ChiudiAvanzamento(true);
        m_finestra->hide();
        m_finestra->setWindowModality(m_modalita);
    }
    AvanzamentoBloccante(const AvanzamentoBloccante&) = delete;
    AvanzamentoBloccante& operator=(const AvanzamentoBloccante&) = delete;
    GestAvanzamento& gest() { return m_gest; }

private:
    QPointer<QWidget> m_finestra;
    Qt::WindowModality m_modalita = Qt::NonModal;
    GestAvanzamento m_gest;
};

// One pass over the rows of `sql`: each gets the Lire and Euro values of its ValTotale at the new rate.
void Ricalcola(GestAvanzamento& avanzamento, const QString& sql, const QString& titolo, const QString& cambio,
               const QString& operatore, const QString& moneta) {
    const shell::Globali& g = shell::globali();
    GestRecordset rs;
    const QString h = rs.ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(), sql, false, 2);
    avanzamento.AvviaAvanzamento(rs.NumeroRecord(h), titolo, 0, true, true, 24, titolo, 2, true);
    for (; !rs.FineRecordset(h); rs.RecordSuccessivo(h)) {
        avanzamento.AvanzaAvanzamento(rs.PosizioneRecord(h) + 1, QVariant(), true);
        rs.ModificaRecord(h);
        const util::ValoriValuta valori =
            LireEdEuroRiga(rs.ValoreCampo(h, QStringLiteral("ValTotale"), 5).toDouble(), cambio, operatore, moneta);
        rs.ImpostaCampo(h, QStringLiteral("ValLire"), valori.lire);
        rs.ImpostaCampo(h, QStringLiteral("ValEuro"), valori.euro);
        rs.AggiornaRecord(h);
    }
    rs.ChiudiRecordset(h);
    avanzamento.ChiudiAvanzamento(true);
}

} // namespace

// A new exchange rate changes only the Lire and Euro equivalents of the rows: totals in the quote's currency, and
// so the footer, stay as they are.
bool frmPrvTest::AggModCambio(bool& pbModifDett) {
    const UtilGenerali& u = ggUtil();
    if (u.ValoreDouble(txt(CampoTestata::Cambio)->text()) == u.ValoreDouble(DatiBase().cambio))
        return true;
    try {
        const qint16 anno = u.ValoreInteger(txt(CampoTestata::Anno));
        const qint32 numero = u.ValoreLong(txt(CampoTestata::NumRif));
        const QString cambio = txt(CampoTestata::Cambio)->text();
        const QString moneta = txt(CampoTestata::Moneta)->text();
        AvanzamentoBloccante avanzamento;
        Ricalcola(avanzamento.gest(),
                  QStringLiteral("SELECT QuotixDett.* FROM QuotixDett WHERE QuotixDett.Anno = ") +
                      u.LetteraleSql(anno, TipoLetterale::Intero) + QStringLiteral(" AND QuotixDett.NumRif = ") +
                      u.LetteraleSql(numero, TipoLetterale::Lungo) +
                      QStringLiteral(" AND (QuotixDett.TipoRiga = 'A' OR QuotixDett.TipoRiga = 'M')"),
                  QStringLiteral("Calcolo cambio dettagli"), cambio, msMonOper, moneta);
        if (shell::globali().gsGesTaglie.trimmed().compare(QLatin1String("S"), Qt::CaseInsensitive) == 0)
            Ricalcola(avanzamento.gest(),
                      QStringLiteral("SELECT QuotixLiv.* FROM QuotixLiv WHERE QuotixLiv.Anno = ") +
                          u.LetteraleSql(anno, TipoLetterale::Intero) + QStringLiteral(" AND QuotixLiv.NumRif = ") +
                          u.LetteraleSql(numero, TipoLetterale::Lungo),
                      QStringLiteral("Calcolo cambio dettagli-livelli"), cambio, msMonOper, moneta);
    } catch (const ErroreEsecuzione&) {
        shell::frmMsgCom::MsgErrfrm();
        return false;
    }
    pbModifDett = true;
    return true;
}

} // namespace quote_header
