// The user's own entry order of the row fields and columns of the rows grid (personal "Preventivi" settings).
#include <QLineEdit>
#include <QRegularExpression>

#include "CampiSchema.h"
#include "Globali.h"
#include "UtilGenerali.h"
#include "frmPrvDett.h"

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

} // namespace

// An item that is no number, or names no text box of the window, is skipped.
void frmPrvDett::DettOrdIns() {
    m_mbOrdIns = true;
    m_masOrdIns.clear();
    for (const QString& voce : Voci(m_c.osDettOrdIns)) {
        bool ok = false;
        const int indice = voce.toInt(&ok);
        if (ok && m_txt.contains(indice))
            m_masOrdIns.append(indice);
    }
}

// A tab position that no text box has stays as it is, as an index; it is kept only when it names a text box.
void frmPrvDett::DettOrdInsTab() {
    m_mbOrdIns = true;
    m_masOrdIns.clear();
    for (const QString& voce : Voci(m_c.osDettOrdInsTab)) {
        bool ok = false;
        int elemento = voce.toInt(&ok);
        if (!ok)
            continue;
        for (auto it = m_txt.cbegin(); it != m_txt.cend(); ++it)
            if (util::PosizioneTab(*this, it.value()) == elemento) {
                elemento = it.key();
                break;
            }
        if (m_txt.contains(elemento))
            m_masOrdIns.append(elemento);
    }
}

void frmPrvDett::DettOrdInsRip() {
    m_maiTabOrdIns.clear();
    for (int indice : m_masOrdIns)
        m_maiTabOrdIns.append(util::PosizioneTab(*this, m_txt.value(indice)));
    m_maiPrecOrdIns.clear();
    if (m_masOrdIns.isEmpty())
        return;
    m_maiPrecOrdIns.append(util::OrdinaTestiTab(-1, *this, m_masOrdIns));
    for (int i = 1; i < m_masOrdIns.size(); ++i)
        m_maiPrecOrdIns.append(
            util::OrdinaTestiTab(m_maiTabOrdIns.value(m_maiPrecOrdIns.at(i - 1)), *this, m_masOrdIns));
}

// Each item is field§width^caption. The text reaches the grid's SQL: a field that is neither a computed name
// nor an existing column of the grid's tables is skipped, and a caption that is not a plain name is dropped.
void frmPrvDett::DettOrdCol() {
    const auto& g = shell::globali();
    m_mbOrdCol = true;
    m_masColCampo.clear();
    m_masColAlias.clear();
    m_maiColLargh.clear();
    QString testo = m_c.osDettOrdCol;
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
        m_masColCampo.append(colonna);
        m_masColAlias.append(alias);
        m_maiColLargh.append(larghezza);
    }
}

} // namespace quote_rows
