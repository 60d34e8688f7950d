#include "OrdineRighe.h"

#include <QRegularExpression>
#include <QVariant>

#include "CampiSchema.h"
#include "Globali.h"
#include "PrecedenteInTab.h"
#include "UtilGenerali.h"
#include "TestoVuoto.h"

namespace quote_rows {

namespace {

const QStringList kCalcolate{QStringLiteral("_Descrizione"), QStringLiteral("ContoRicavo"),
                             QStringLiteral("Val_Mon_Corr")};

bool Calcolata(const QString& colonna) {
    return kCalcolate.contains(colonna, Qt::CaseInsensitive);
}

bool Identificatore(const QString& testo) {
    static const QRegularExpression nome(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return nome.match(testo).hasMatch();
}

// The tables the grid's query reads: only their columns may be asked for.
bool ColonnaDellaGriglia(const QString& tabella, const QString& colonna) {
    const auto& g = shell::globali();
    const QStringList tabelle{g.gsTabDettApp, QStringLiteral("Articoli"), g.gsTabTesta};
    return tabelle.contains(tabella, Qt::CaseInsensitive) && Identificatore(colonna) &&
           CampiSchema::Trova(tabella, colonna) != nullptr;
}

// The items of a list; the empty items of two commas in a row or a trailing comma are dropped.
QStringList Voci(const QString& testo) {
    QStringList pezzi;
    ggUtil().DividiTesto(testo, QStringLiteral(","), pezzi);
    QStringList voci;
    for (const QString& p : pezzi)
        if (!p.trimmed().isEmpty())
            voci.append(p.trimmed());
    return voci;
}

// The position in `campi` of the box with the highest tab position below `limite` (any when `limite` is below 0),
// the earlier on a tie; 0 when none.
int PrecedenteNeiCampi(int limite, const QList<int>& campi, const PosizioniTab& tab) {
    QList<int> posizioni;
    for (const int campo : campi)
        posizioni.append(tab.value(campo, -1));
    return util::PrecedenteInTab(limite, posizioni);
}

} // namespace

void OrdineRighe::Leggi(const QString& ordIns, const QString& ordInsTab, const QString& ordCol,
                        const PosizioniTab& tab) {
    if (!TestoVuoto(ordIns))
        DaIndici(ordIns, tab);
    else if (!TestoVuoto(ordInsTab))
        DaPosizioniTab(ordInsTab, tab);
    if (!TestoVuoto(TestoVuoto(ordIns) ? ordInsTab : ordIns))
        RicordaPosizioniProgetto(tab);
    else
        m_ordIns = false;
    if (!TestoVuoto(ordCol))
        DaColonne(ordCol);
    else
        m_ordCol = false;
}

void OrdineRighe::DaIndici(const QString& testo, const PosizioniTab& tab) {
    m_ordIns = true;
    m_campi.clear();
    const QList<int> campi = tab.keys();
    for (const QString& voce : Voci(testo)) {
        bool ok = false;
        const int indice = voce.toInt(&ok);
        if (ok && campi.contains(indice))
            m_campi.append(indice);
    }
}

// A tab position that no text box has stays as it is, as an index; it is kept only when it names a text box.
void OrdineRighe::DaPosizioniTab(const QString& testo, const PosizioniTab& tab) {
    m_ordIns = true;
    m_campi.clear();
    const QList<int> campi = tab.keys();
    for (const QString& voce : Voci(testo)) {
        bool ok = false;
        int elemento = voce.toInt(&ok);
        if (!ok)
            continue;
        for (int indice : campi)
            if (tab.value(indice) == elemento) {
                elemento = indice;
                break;
            }
        if (campi.contains(elemento))
            m_campi.append(elemento);
    }
}

void OrdineRighe::RicordaPosizioniProgetto(const PosizioniTab& tab) {
    m_tabProgetto.clear();
    for (int indice : std::as_const(m_campi))
        m_tabProgetto.append(tab.value(indice, -1));
    m_precedenti.clear();
    if (m_campi.isEmpty())
        return;
    m_precedenti.append(PrecedenteNeiCampi(-1, m_campi, tab));
    for (int i = 1; i < m_campi.size(); ++i)
        m_precedenti.append(PrecedenteNeiCampi(m_tabProgetto.value(m_precedenti.at(i - 1)), m_campi, tab));
}

void OrdineRighe::DaColonne(const QString& testo) {
    m_ordCol = true;
    m_colonne = Colonne(testo);
}

// The text reaches the grid's SQL: a field that is neither a computed name nor an existing column of the grid's
// tables is skipped, and a caption that is not a plain name is dropped.
ColonneUtente OrdineRighe::Colonne(const QString& testoDato) {
    const auto& g = shell::globali();
    ColonneUtente colonne;
    QString testo = testoDato;
    testo.replace(g.gsTabDett + QLatin1Char('.'), g.gsTabDettApp + QLatin1Char('.'), Qt::CaseInsensitive);
    for (QString voce : Voci(testo)) {
        QString alias;
        if (const int caret = voce.indexOf(QLatin1Char('^')); caret >= 0) {
            const QString didascalia = voce.mid(caret + 1).trimmed();
            if (Identificatore(didascalia))
                alias = QStringLiteral(" as ") + didascalia;
            voce = voce.left(caret).trimmed();
        }
        QString colonna = voce.trimmed();
        int larghezza = 0;
        if (const int par = voce.indexOf(QChar(0x00A7)); par >= 0) {
            colonna = voce.left(par).trimmed();
            larghezza = ggUtil().ValoreInteger(QVariant(voce.mid(par + 1).trimmed()), true, true);
        }
        if (colonna.isEmpty())
            continue;
        if (!Calcolata(colonna)) {
            if (!colonna.contains(QLatin1Char('.')))
                colonna = g.gsTabDettApp + QLatin1Char('.') + colonna;
            const int punto = colonna.indexOf(QLatin1Char('.'));
            if (!ColonnaDellaGriglia(colonna.left(punto), colonna.mid(punto + 1)))
                continue;
        }
        colonne.campi.append(colonna);
        colonne.alias.append(alias);
        colonne.larghezze.append(larghezza);
    }
    return colonne;
}

} // namespace quote_rows
