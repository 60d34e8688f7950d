// Field entry, read-only mode and named parameters of the rows controller.
#include "GestPaginaRighe.h"

#include "ModelloRighe.h"

// Switching to 0 drops a new row and its text without asking, while edits to a stored row stay in
// the boxes until ModifichePendenti discards them.
void GestPaginaRighe::ModoRighe(int modo) {
    m_modo = modo == 0 ? 0 : 1;
    Occupato occupato(m_inOperazione);
    if (m_modo == 0 && m_stato == Inserimento) {
        // a new row cannot be kept in read-only mode
        m_modello->TogliRigaNuova();
        // Left set, the dropped row's position would place the next new row there.
        m_posInserimento = -1;
        if (m_modello->Righe() > 0) {
            // The row to return to may be -1 or past the end: with 5 rows, -1 shows row 0 and 7
            // shows row 4.
            mostraRiga(qBound(0, m_rigaPrimaNuovo, m_modello->Righe() - 1));
        } else {
            m_campi.Svuota(false);
            m_campi.Fotografa();
            cambiaStato(NessunaRiga);
        }
    }
    // Comes last because the key lock depends on the state settled above.
    applicaModo();
}

void GestPaginaRighe::applicaModo() {
    // Keys stay open on a new row, or once VarKey has set m_chiaviLibere.
    m_campi.ApplicaModo(m_modo == 0, m_stato != Inserimento && !m_chiaviLibere);
    m_barra.AbilitaScrittura(m_modo != 0);
}

QVariant GestPaginaRighe::ovLeggiPar(const QString& nome) const {
    if (nome.compare(QLatin1String("MsgAnn"), Qt::CaseInsensitive) == 0)
        return m_msgAnn;
    if (nome.compare(QLatin1String("RisVid"), Qt::CaseInsensitive) == 0)
        return m_risVid;
    // Also the answer for RisVidFatta, which triggers work but stores nothing.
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

QString GestPaginaRighe::MascheraCampo(const QString& campo) const {
    const CampoRiga* c = Campo(campo);
    return c ? c->osMaschera : QString();
}

void GestPaginaRighe::CampoPresoFuoco(const QString& campo) {
    m_campi.PresoFuoco(campo);
}

bool GestPaginaRighe::CampoPersoFuoco(const QString& campo, const QString& maschera) {
    return m_campi.PersoFuoco(campo, maschera);
}

std::optional<bool> GestPaginaRighe::FormattaCampo(const QString& campo, const QString& maschera) {
    // Test for a value first: an optional holding false still converts to true.
    return m_campi.Formatta(campo, maschera);
}
