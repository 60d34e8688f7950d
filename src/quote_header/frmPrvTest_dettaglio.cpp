// The read-only rows grid of the header window: the stored rows of the quote shown, in the standard layout or
// after the user's personal columns.
#include <QHeaderView>
#include <QLineEdit>
#include <QRegularExpression>
#include <QLocale>
#include <QStyledItemDelegate>
#include <QTableView>

#include "Confronti.h"
#include "GestRecordset.h"
#include "GestRecordsetModello.h"
#include "Globali.h"
#include "PaginaSchedaTestata.h"
#include "Transazioni.h"
#include "Twips.h"
#include "UtilGenerali.h"
#include "ValoriTestata.h"
#include "frmPrvTest.h"

namespace quote_header {

namespace {

const QStringList kCalcolate = {QStringLiteral("_Descrizione"), QStringLiteral("ContoRicavo"), QStringLiteral("Liv1"),
                                QStringLiteral("Liv2")};

// The position of a name in a list, letter case ignored; -1 when missing.
int Posizione(const QStringList& elenco, const QString& nome) {
    for (int i = 0; i < elenco.size(); ++i)
        if (util::StessoNome(elenco.at(i), nome))
            return i;
    return -1;
}

bool Calcolata(const QString& nome) {
    return Posizione(kCalcolate, nome) >= 0;
}

// A heading as an SQL alias: always quoted, so that any text stays a name and keeps its letter case. A double
// quote inside is dropped (one engine's driver drops it from the names anyway).
QString Alias(const QString& intestazione) {
    QString testo = intestazione;
    testo.remove(QLatin1Char('"'));
    return QStringLiteral(" AS \"") + testo + QLatin1Char('"');
}

// The columns that show prices: hidden with the totals on a workstation whose prices must not be seen.
bool ColonnaPrezzo(const QString& tabella, const QString& colonna) {
    const auto& g = shell::globali();
    static const QStringList righe = {QStringLiteral("ValUnitario"), QStringLiteral("ValTotale"),
                                      QStringLiteral("ValLire"), QStringLiteral("ValEuro"),
                                      QStringLiteral("ScontoTot")};
    static const QStringList testata = {QStringLiteral("Acconto"),  QStringLiteral("ImponRitAcc"),
                                        QStringLiteral("TotMerce"), QStringLiteral("TotSpese"),
                                        QStringLiteral("TotIva"),   QStringLiteral("TotDocum"),
                                        QStringLiteral("TotImpon")};
    if (util::StessoNome(tabella, g.gsTabDett))
        return righe.contains(colonna, Qt::CaseInsensitive);
    if (util::StessoNome(tabella, g.gsTabTesta))
        return testata.contains(colonna, Qt::CaseInsensitive);
    return false;
}

// Numbers of a grid column shown by a display mask, on the right.
class DelegatoMaschera : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString maschera;

    QString displayText(const QVariant& valore, const QLocale& locale) const override {
        if (!valore.isValid())
            return QStyledItemDelegate::displayText(valore, locale);
        if (maschera.isEmpty()) {
            // the currency not decoded yet: the number as it stands, written the Italian way
            bool numero = false;
            const double d = valore.toDouble(&numero);
            QLocale italiano(QLocale::Italian);
            italiano.setNumberOptions(QLocale::OmitGroupSeparator);
            return numero ? italiano.toString(d, 'f', QLocale::FloatingPointShortest)
                          : QStyledItemDelegate::displayText(valore, locale);
        }
        return ggUtil().FormattaValore(valore, maschera);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* opzione, const QModelIndex& indice) const override {
        QStyledItemDelegate::initStyleOption(opzione, indice);
        opzione->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    }
};

// An amount mask with at least the currency's decimals and at most `massimo` (a unit price keeps the finer
// decimals it was given): "289,00" and "1.199,40", never "289" or "1.199,4".
QString MascheraImporto(int decimali, int massimo) {
    const int minimo = qMax(0, decimali);
    const int fino = qMax(minimo, massimo);
    if (fino == 0)
        return QStringLiteral("#,##0");
    return QStringLiteral("#,##0.") + QString(minimo, QLatin1Char('0')) + QString(fino - minimo, QLatin1Char('^'));
}

int ColonnaDiNome(const QTableView& griglia, const QString& nome) {
    const QAbstractItemModel* modello = griglia.model();
    if (!modello)
        return -1;
    for (int c = 0; c < modello->columnCount(); ++c)
        if (util::StessoNome(modello->headerData(c, Qt::Horizontal).toString(), nome))
            return c;
    return -1;
}

} // namespace

// Items "name[§width][^heading]". Only columns that exist in the joined tables (or the computed names) are
// kept, so the list cannot change what the query does; a bad item is left out and the window still opens.
void frmPrvTest::DettOrdCol() {
    const auto& g = shell::globali();
    const UtilGenerali& u = ggUtil();
    m_colonneDett.clear();
    const QString lista = m_imp.msDettOrdColTest.trimmed();
    m_mbOrdCol = !lista.isEmpty() && lista != QLatin1String("-");
    if (!m_mbOrdCol)
        return;
    QString testo = m_imp.msDettOrdColTest;
    testo.replace(g.gsTabDettApp + QLatin1Char('.'), g.gsTabDett + QLatin1Char('.'), Qt::CaseInsensitive);
    QStringList voci;
    const int n = u.DividiTesto(testo, QStringLiteral(","), voci);
    static const QRegularExpression identificatore(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    const QStringList tabelle = {g.gsTabDett, QStringLiteral("Articoli"), g.gsTabTesta};
    for (int i = 1; i <= n; ++i) {
        QString voce = voci.value(i);
        QString intestazione;
        if (const int c = voce.indexOf(QLatin1Char('^')); c >= 0) {
            intestazione = voce.mid(c + 1).trimmed();
            voce = voce.left(c);
        }
        ColonnaDett colonna{voce.trimmed(), 0, QString(), false, false};
        if (const int s = voce.indexOf(QStringLiteral("§")); s >= 0) {
            colonna.nome = voce.left(s).trimmed();
            colonna.larghezza = qMax(0, int(u.ValoreInteger(voce.mid(s + 1).trimmed())));
        }
        if (const int calcolata = Posizione(kCalcolate, colonna.nome); calcolata >= 0) {
            colonna.nome = kCalcolate.at(calcolata);
            colonna.calcolata = true;
            m_colonneDett << colonna;
            continue;
        }
        QString tabella = g.gsTabDett;
        QString campo = colonna.nome;
        if (const int punto = campo.indexOf(QLatin1Char('.')); punto >= 0) {
            tabella = campo.left(punto).trimmed();
            campo = campo.mid(punto + 1).trimmed();
        }
        const int t = Posizione(tabelle, tabella);
        if (t < 0 || !identificatore.match(campo).hasMatch() || !shell::EsisteCampo(tabelle.at(t), campo))
            continue;
        tabella = tabelle.at(t);
        colonna.nome = tabella + QLatin1Char('.') + campo;
        colonna.prezzo = ColonnaPrezzo(tabella, campo);
        colonna.alias = Alias(intestazione.isEmpty() ? campo : intestazione);
        // the standard columns keep their fixed headings, so that the formatting finds them by name
        for (int f = 0; f < m_imp.msColStdNome.size(); ++f)
            if (util::StessoNome(colonna.nome, m_imp.msColStdNome.at(f))) {
                colonna.alias = Alias(m_imp.msColStdAs.value(f));
                break;
            }
        m_colonneDett << colonna;
    }
}

QString frmPrvTest::SottoQueryLiv(const QString& psQualeLiv) const {
    const auto& g = shell::globali();
    const QString liv = g.gsTabLiv;
    const QString dett = g.gsTabDett;
    const QString livello = psQualeLiv.trimmed() == QLatin1String("2") ? QStringLiteral("2") : QStringLiteral("1");
    auto stessaRiga = [&dett](const QString& tabella) {
        return tabella + QStringLiteral(".Anno = ") + dett + QStringLiteral(".Anno AND ") + tabella +
               QStringLiteral(".NumRif = ") + dett + QStringLiteral(".NumRif AND ") + tabella +
               QStringLiteral(".RigLiv = ") + dett + QStringLiteral(".RigLiv");
    };
    return QStringLiteral("(SELECT ") + liv + QStringLiteral(".Livello") + livello + QStringLiteral(" FROM ") + liv +
           QStringLiteral(" WHERE ") + stessaRiga(liv) + QStringLiteral(" AND (SELECT COUNT(*) FROM ") + liv +
           QStringLiteral(" DL2 WHERE ") + stessaRiga(QStringLiteral("DL2")) + QStringLiteral(") = 1)") +
           Alias(QStringLiteral("Liv") + livello);
}

QString frmPrvTest::NomeColEspr(const QString& psNomeCampo) const {
    const UtilGenerali& u = ggUtil();
    const QString t = shell::globali().gsTabDett + QLatin1Char('.');
    const QString nome = psNomeCampo.trimmed();
    if (util::StessoNome(nome, QStringLiteral("_Descrizione")))
        return QStringLiteral("CASE WHEN ") + t + QStringLiteral("TipoRiga = ") +
               u.LetteraleSql(QStringLiteral("D"), TipoLetterale::Testo) + QStringLiteral(" THEN ") + t +
               QStringLiteral("NotaSopra WHEN ") + t + QStringLiteral("TipoRiga = ") +
               u.LetteraleSql(QStringLiteral("C"), TipoLetterale::Testo) + QStringLiteral(" THEN COALESCE(") + t +
               QStringLiteral("Comando, '') || ' ' || COALESCE(") + t +
               QStringLiteral("NotaSopra, '') ELSE COALESCE(NULLIF(") + t +
               QStringLiteral("Descrizione, ''), Articoli.Descrizione) END") + Alias(QStringLiteral("_Descrizione"));
    if (util::StessoNome(nome, QStringLiteral("ContoRicavo")))
        return QStringLiteral("COALESCE(") + t + QStringLiteral("GruppoVen, '') || '-' || COALESCE(") + t +
               QStringLiteral("MastroVen, '') || '-' || COALESCE(") + t + QStringLiteral("ContoVen, '')") +
               Alias(QStringLiteral("ContoRicavo"));
    if (util::StessoNome(nome, QStringLiteral("Liv1")))
        return SottoQueryLiv(QStringLiteral("1"));
    if (util::StessoNome(nome, QStringLiteral("Liv2")))
        return SottoQueryLiv(QStringLiteral("2"));
    return QString();
}

QString frmPrvTest::AggCampoNonPers(const QString& psNomeCampo, const QString& psCampoAs) const {
    if (m_mbOrdCol)
        for (const ColonnaDett& c : m_colonneDett)
            if (util::StessoNome(c.nome, psNomeCampo))
                return QString();
    if (Calcolata(psNomeCampo))
        return QStringLiteral(", ") + NomeColEspr(psNomeCampo);
    // without a heading the column keeps its own name (quoted, so every engine gives it with its letter case)
    const QString intestazione =
        psCampoAs.trimmed().isEmpty() ? psNomeCampo.mid(psNomeCampo.lastIndexOf('.') + 1) : psCampoAs.trimmed();
    return QStringLiteral(", ") + psNomeCampo + Alias(intestazione);
}

void frmPrvTest::MostraDett() {
    const auto& g = shell::globali();
    const UtilGenerali& u = ggUtil();
    const QString t = g.gsTabDett + QLatin1Char('.');
    QString elenco;
    if (m_mbOrdCol)
        for (const ColonnaDett& c : m_colonneDett)
            elenco += QStringLiteral(", ") + (c.calcolata ? NomeColEspr(c.nome) : c.nome + c.alias);
    const std::pair<QString, QString> standard[] = {
        {t + QStringLiteral("Articolo"), QString()},
        {QStringLiteral("_Descrizione"), QString()},
        {t + QStringLiteral("UM"), QStringLiteral("UM")},
        {t + QStringLiteral("Qta"), QStringLiteral("Quantità")},
        {t + QStringLiteral("QtaEvasa"), QStringLiteral("QtaEvasa")},
        {t + QStringLiteral("ValUnitario"), QStringLiteral("Prz_Unitario")},
        {t + QStringLiteral("ValTotale"), QStringLiteral("Prz_Totale")},
        {t + QStringLiteral("Iva"), QString()},
        {t + QStringLiteral("ScontoTot"), QStringLiteral("Sconto")},
        {QStringLiteral("ContoRicavo"), QString()},
    };
    for (const auto& [nome, as] : standard)
        elenco += AggCampoNonPers(nome, as);
    if (util::StessoNome(g.gsGesTaglie.trimmed(), QStringLiteral("S"))) {
        elenco += AggCampoNonPers(QStringLiteral("Liv1"), QString());
        elenco += AggCampoNonPers(QStringLiteral("Liv2"), QString());
    }
    for (const char* nome : {"Omaggio", "NotaSopra", "NotaSotto"})
        elenco += AggCampoNonPers(t + QString::fromLatin1(nome), QString());

    const QString sql = QStringLiteral("SELECT ") + elenco.mid(2) + QStringLiteral(" FROM ") + g.gsTabDett +
                        QStringLiteral(" INNER JOIN ") + g.gsTabTesta + QStringLiteral(" ON ") + t +
                        QStringLiteral("Anno = ") + g.gsTabTesta + QStringLiteral(".Anno AND ") + t +
                        QStringLiteral("NumRif = ") + g.gsTabTesta + QStringLiteral(".NumRif LEFT JOIN Articoli ON ") +
                        t + QStringLiteral("Articolo = Articoli.Articolo WHERE ") + t + QStringLiteral("Anno = ") +
                        u.LetteraleSql(txt(CampoTestata::Anno), TipoLetterale::Intero) + QStringLiteral(" AND ") + t +
                        QStringLiteral("NumRif = ") + u.LetteraleSql(txt(CampoTestata::NumRif), TipoLetterale::Lungo) +
                        QStringLiteral(" ORDER BY ") + t + QStringLiteral("RigDet");
    apriDett(sql);
    u.PreparaGrigliaDocumenti(this, m_dbgDett, m_mgRsDett.get(), m_msHandleDett, QStringLiteral("M"),
                              QStringLiteral("999/99/9999"), QStringLiteral("dd/mm/yyyy"));
    FormatColDett();
}

// The grid's previous record-set goes just before the next one opens; the grid drops its column formats.
void frmPrvTest::apriDett(const QString& sql) {
    auto& g = shell::globali();
    if (!m_mgRsDett)
        m_mgRsDett = std::make_shared<GestRecordset>();
    for (int c = 0; m_dbgDett->model() && c < m_dbgDett->model()->columnCount(); ++c)
        m_dbgDett->setItemDelegateForColumn(c, nullptr);
    if (!m_msHandleDett.isEmpty())
        m_mgRsDett->ChiudiRecordset(m_msHandleDett); // an unknown handle does nothing
    m_msHandleDett.clear();
    m_msHandleDett = m_mgRsDett->ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(), sql, false, 4);
    // one line of text a row, so that the grid under the pages shows several rows
    m_dbgDett->verticalHeader()->setDefaultSectionSize(m_dbgDett->fontMetrics().height() + 6);
}

void frmPrvTest::SvuotaDett() {
    const auto& g = shell::globali();
    apriDett(QStringLiteral("SELECT ") + g.gsTabDett + QStringLiteral(".Articolo") + Alias(QStringLiteral("Articolo")) +
             QStringLiteral(" FROM ") + g.gsTabDett + QStringLiteral(" WHERE Anno = -1234"));
    m_dbgDett->setModel(m_mgRsDett->RecordsetDao(m_msHandleDett));
}

void frmPrvTest::FormatColDett() {
    const auto& g = shell::globali();
    QTableView& griglia = *m_dbgDett;
    if (!griglia.model())
        return;
    // the narrow columns may go below the style's minimum, down to their heading
    griglia.horizontalHeader()->setMinimumSectionSize(Twips::InPixel(150));
    double fattore = 1;
    if (PaginaSchedaTestata* ctrl = Scheda()) {
        const double zoom = ctrl->ovLeggiPar(QStringLiteral("RisVid")).toDouble();
        if (zoom > 0 && zoom != 1)
            fattore = zoom;
    }
    if (m_delegatiDett.isEmpty())
        for (int i = 0; i < 3; ++i)
            m_delegatiDett << new DelegatoMaschera(&griglia);
    auto* quantita = static_cast<DelegatoMaschera*>(m_delegatiDett.at(0));
    auto* unitario = static_cast<DelegatoMaschera*>(m_delegatiDett.at(1));
    auto* importo = static_cast<DelegatoMaschera*>(m_delegatiDett.at(2));
    quantita->maschera = m_imp.msNumDecQta;
    // masks only once the currency is decoded: until then the numbers show as they stand
    const bool monetaNota = !msNumDecMon.isEmpty();
    unitario->maschera = monetaNota ? MascheraImporto(miNumDecMon, miNumDecMonGes) : QString();
    importo->maschera = monetaNota ? MascheraImporto(miNumDecMon, miNumDecMon) : QString();

    auto larghezza = [&griglia](const QString& nome, double twips, QStyledItemDelegate* formato = nullptr) {
        const int c = ColonnaDiNome(griglia, nome);
        if (c < 0)
            return; // a column the query does not have is not formatted
        griglia.setColumnWidth(c, Twips::InPixel(twips));
        if (formato)
            griglia.setItemDelegateForColumn(c, formato);
    };
    larghezza(QStringLiteral("Articolo"), 1300 * fattore);
    larghezza(QStringLiteral("_Descrizione"), 3200 * fattore);
    larghezza(QStringLiteral("UM"), 350 * fattore);
    larghezza(QStringLiteral("Quantità"), 800 * fattore, quantita);
    larghezza(QStringLiteral("QtaEvasa"), 800 * fattore, quantita);
    larghezza(QStringLiteral("Prz_Unitario"), 1000 * fattore, unitario);
    larghezza(QStringLiteral("Prz_Totale"), 1000 * fattore, importo);
    larghezza(QStringLiteral("IVA"), 350 * fattore);
    larghezza(QStringLiteral("Sconto"), 900 * fattore);
    larghezza(QStringLiteral("ContoRicavo"), 1000 * fattore);
    larghezza(QStringLiteral("Omaggio"), 350 * fattore);
    if (util::StessoNome(g.gsGesTaglie.trimmed(), QStringLiteral("S"))) {
        larghezza(QStringLiteral("Liv1"), 1000);
        larghezza(QStringLiteral("Liv2"), 1000);
    }
    // personal columns stand first in the query: position i is personal column i
    if (m_mbOrdCol)
        for (int i = 0; i < m_colonneDett.size(); ++i)
            if (m_colonneDett.at(i).larghezza >= 1)
                griglia.setColumnWidth(i, Twips::InPixel(m_colonneDett.at(i).larghezza * fattore));
    // no heading shows cut: a column is never narrower than its heading
    const QHeaderView* intestazioni = griglia.horizontalHeader();
    for (int c = 0; c < griglia.model()->columnCount(); ++c)
        griglia.setColumnWidth(c, qMax(griglia.columnWidth(c), intestazioni->sectionSizeHint(c)));
    // hidden last, so that no width given above shows a price again
    if (valoriTestata().gbDisabTermVisPrz) {
        for (const char* nome : {"Prz_Unitario", "Prz_Totale", "Sconto"})
            if (const int c = ColonnaDiNome(griglia, QString::fromLatin1(nome)); c >= 0)
                griglia.setColumnHidden(c, true);
        if (m_mbOrdCol)
            for (int i = 0; i < m_colonneDett.size(); ++i)
                if (m_colonneDett.at(i).prezzo)
                    griglia.setColumnHidden(i, true);
    }
}

} // namespace quote_header
