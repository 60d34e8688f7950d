// Field entry, read-only mode and named parameters of the rows controller.
#include "GestPaginaRighe.h"

#include <QAction>
#include <QLineEdit>
#include <QToolBar>

#include "ModelloRighe.h"
#include "UtilGenerali.h"

namespace {

// The toolbar words that write rows.
const QStringList& paroleScrittura() {
    static const QStringList parole{QStringLiteral("Nuovo"),   QStringLiteral("Salva"),    QStringLiteral("Cancella"),
                                    QStringLiteral("Duplica"), QStringLiteral("VarKey"),   QStringLiteral("Taglia"),
                                    QStringLiteral("Incolla"), QStringLiteral("Inserisci")};
    return parole;
}

} // namespace

void GestPaginaRighe::ModoRighe(int modo) {
    m_modo = modo == 0 ? 0 : 1;
    Occupato occupato(m_inOperazione);
    if (m_modo == 0 && m_stato == Inserimento) {
        // a new row cannot be kept in read-only mode
        m_modello->TogliRigaNuova();
        m_posInserimento = -1;
        if (m_modello->Righe() > 0) {
            mostraRiga(qBound(0, m_rigaPrimaNuovo, m_modello->Righe() - 1));
        } else {
            svuotaCampi(false);
            fotografa();
            cambiaStato(NessunaRiga);
        }
    }
    applicaModo();
}

void GestPaginaRighe::applicaModo() {
    for (const auto& c : m_campi) {
        QWidget* w = c->Controllo();
        if (!w)
            continue;
        if (auto* box = qobject_cast<QLineEdit*>(w))
            box->setReadOnly(m_modo == 0 ||
                             (c->iChiave == 1 && c->iPadre != 2 && m_stato != Inserimento && !m_chiaviLibere));
        else if (!w->inherits("QLabel"))
            w->setEnabled(m_modo != 0);
    }
    if (m_barra)
        for (QAction* a : m_barra->actions())
            if (paroleScrittura().contains(a->objectName(), Qt::CaseInsensitive))
                a->setEnabled(m_modo != 0);
}

QVariant GestPaginaRighe::ovLeggiPar(const QString& nome) const {
    if (nome.compare(QLatin1String("MsgAnn"), Qt::CaseInsensitive) == 0)
        return m_msgAnn;
    if (nome.compare(QLatin1String("RisVid"), Qt::CaseInsensitive) == 0)
        return m_risVid;
    return QVariant();
}

void GestPaginaRighe::ovScriviPar(const QString& nome, const QVariant& valore) {
    if (nome.compare(QLatin1String("MsgAnn"), Qt::CaseInsensitive) == 0)
        m_msgAnn = valore.toString();
    else if (nome.compare(QLatin1String("RisVid"), Qt::CaseInsensitive) == 0)
        m_risVid = valore;
    else if (nome.compare(QLatin1String("RisVidFatta"), Qt::CaseInsensitive) == 0 && valore.toBool())
        TitoliInteri(); // the zoom gave the captions a font of its own: a column too narrow for one widens
}

QString GestPaginaRighe::TastoPremuto(int codiceTasto) const {
    // Alt + the letter a toolbar button shows in its tip, "(N) Nuovo"
    if (!m_barra || codiceTasto < 'A' || codiceTasto > 'Z')
        return QString();
    const QString segno = QStringLiteral("(") + QChar(codiceTasto) + QStringLiteral(")");
    for (QAction* a : m_barra->actions())
        if (a->isEnabled() && a->isVisible() && a->toolTip().trimmed().startsWith(segno, Qt::CaseInsensitive))
            return a->objectName();
    return QString();
}

QString GestPaginaRighe::MascheraCampo(const QString& campo) const {
    const CampoRiga* c = Campo(campo);
    return c ? c->osMaschera : QString();
}

void GestPaginaRighe::CampoPresoFuoco(const QString& campo) {
    CampoRiga* c = Campo(campo);
    if (!c || !c->Controllo())
        return;
    m_fuoco = c->Controllo();
    const long sfondo = UtilGenerali::ColoreSfondo(c->Controllo());
    // a wrong number stays as typed, in the error colour, until it is mended
    if (c->Numerico() && !c->osMaschera.isEmpty() && sfondo != m_coloreErrore)
        ggUtil().MostraValore(c->Controllo(), 5, c->osMaschera, QVariant(), sfondo);
    m_testoPreso = c->Testo();
}

bool GestPaginaRighe::CampoPersoFuoco(const QString& campo, const QString& maschera) {
    const std::optional<bool> valido = FormattaCampo(campo, maschera);
    if (!valido)
        return true;
    UtilGenerali::ImpostaColoreSfondo(Campo(campo)->Controllo(), *valido ? -1 : m_coloreErrore);
    return *valido;
}

std::optional<bool> GestPaginaRighe::FormattaCampo(const QString& campo, const QString& maschera) {
    CampoRiga* c = Campo(campo);
    if (!c || !c->Controllo())
        return std::nullopt;
    const QString usata = maschera.isEmpty() ? c->osMaschera : maschera;
    if (c->Controllo() == m_fuoco && c->Testo() != m_testoPreso)
        m_digitato = c->Controllo(); // the figures worked out from here on come from this box
    const QString testo = c->Testo().trimmed();
    if (c->Numerico() && !testo.isEmpty() &&
        ggUtil().VerificaCampo(c->Controllo(), c->iTipo == CampoRiga::TipoIntero ? 3 : 5) != 0)
        return false;
    if (!usata.isEmpty() && !testo.isEmpty())
        c->ImpostaTesto(ggUtil().FormattaValore(QVariant(testo), usata));
    return true;
}
