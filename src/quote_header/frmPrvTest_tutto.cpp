// A stored quote just shown: every code of its header decoded by one read-only query over the header joined to
// every code table. A code whose master row is gone shows an empty description.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

#include "Confronti.h"
#include "ParametriMenu.h"
#include "Globali.h"
#include "LetturaTestata.h"
#include "MenuClient.h"
#include "UtilGenerali.h"
#include "PaginaSchedaTestata.h"
#include "frmPrvTest.h"

namespace quote_header {

namespace {

// "Table.Column" read as "Table_Column": the alias every engine keeps as written (quoted for PostgreSQL).
struct Colonna {
    const char* tabella;
    const char* colonna;
};

const Colonna kColonne[] = {
    {"FattDocumenti", "Descrizione"},
    {"FattDocumenti", "MagCausale"},
    {"FattDocumenti", "DoveStampoDesLung"},
    {"FattDocumenti", "PrezzoDDT"},
    {"FattDocumenti", "Listino"},
    {"FattDocumenti", "TabSconti"},
    {"FattDocumenti", "Segno"},
    {"FattDocumenti", "Pagamento"},
    {"FattDocumenti", "RegimeMargine"},
    {"MagCausali", "QualeImporto"},
    {"PianoConti", "RagSoc"},
    {"PianoConti", "Pagamento"},
    {"PianoConti", "Pagamento2"},
    {"PianoConti", "RagSoc2"},
    {"PianoConti", "Descrizione"},
    {"PianoConti", "Indirizzo"},
    {"PianoConti", "CAP"},
    {"PianoConti", "Localita"},
    {"PianoConti", "Pr"},
    {"PianoConti", "Stato"},
    {"PianoConti", "Telefono"},
    {"PianoConti", "PartIva"},
    {"PianoConti", "CodFisc"},
    {"PianoConti", "Bolli"},
    {"PianoConti", "SpeseBan"},
    {"PianoConti", "Provv1"},
    {"PianoConti", "Provv2"},
    {"PianoConti", "DataChiu"},
    {"PianoConti", "Fido"},
    {"PianoConti", "Spesa"},
    {"PianoConti", "DicIntenti"},
    {"PianoConti", "RagRb"},
    {"PianoConti", "Rischio"},
    {"PianoConti", "NoteCF"},
    {"PianoConti", "RagOrd"},
    {"PianoConti", "Listino"},
    {"PianoConti", "Categoria"},
    {"PianoConti", "GruppoContr"},
    {"PianoConti", "MastroContr"},
    {"PianoConti", "ContoContr"},
    {"PianoConti", "CassaPrev"},
    {"Listini", "Moneta"},
    {"Listini", "Descrizione"},
    {"Listini", "Ivato"},
    {"Listini", "Sconto"},
    {"Listini", "ScoSomSost"},
    {"Pagamenti", "Descrizione"},
    {"Banche", "Descrizione"},
    {"TabIva", "Descrizione"},
    {"Magazzini", "Descrizione"},
    {"Monete", "Descrizione"},
    {"Agenti", "RagSoc"},
    {"Agenti", "Provv"},
    {"AgentiBis", "RagSoc"},
    {"AgentiBis", "Provv"},
    {"IndSped", "RagSoc"},
    {"IndSped", "RagSoc2"},
    {"IndSped", "Indirizzo"},
    {"IndSped", "CAP"},
    {"IndSped", "Localita"},
    {"IndSped", "Pr"},
    {"IndSped", "Stato"},
    {"Vettori", "RagSoc"},
    {"Vettori", "Indirizzo"},
    {"Vettori", "CAP"},
    {"Vettori", "Localita"},
    {"Vettori", "Pr"},
    {"Rese", "Descrizione"},
    {"Trasporti", "Descrizione"},
    {"Lingue", "Descrizione"},
    {"Contratti", "Descrizione"},
};

QString Alias(const QString& tabella, const QString& colonna) {
    return tabella + QLatin1Char('_') + colonna;
}

// The header joined to its code tables, flat LEFT JOINs that every engine reads the same way.
QString ClausolaFrom(const QString& t) {
    auto unisci = [&t](const QString& tabella, const QString& condizione) {
        return QStringLiteral(" LEFT JOIN ") + tabella + QStringLiteral(" ON ") +
               QString(condizione).replace("T.", t + '.');
    };
    return QStringLiteral(" FROM ") + t +
           unisci(QStringLiteral("FattDocumenti"), QStringLiteral("T.FattDocumento = FattDocumenti.FattDocumento")) +
           unisci(QStringLiteral("Pagamenti"), QStringLiteral("T.Pagamento = Pagamenti.Pagamento")) +
           unisci(QStringLiteral("Listini"), QStringLiteral("T.Listino = Listini.Listino")) +
           unisci(QStringLiteral("Banche"), QStringLiteral("T.Banca = Banche.Banca")) +
           unisci(QStringLiteral("TabIva"), QStringLiteral("T.Iva = TabIva.Iva")) +
           unisci(QStringLiteral("Monete"), QStringLiteral("T.Moneta = Monete.Moneta")) +
           unisci(QStringLiteral("Vettori"), QStringLiteral("T.Vettore = Vettori.Vettore")) +
           unisci(QStringLiteral("Trasporti"), QStringLiteral("T.Trasporto = Trasporti.Trasporto")) +
           unisci(QStringLiteral("Rese"), QStringLiteral("T.Resa = Rese.Resa")) +
           unisci(QStringLiteral("MagCausali"), QStringLiteral("FattDocumenti.MagCausale = MagCausali.MagCausale")) +
           unisci(QStringLiteral("PianoConti"),
                  QStringLiteral("T.ContoCli = PianoConti.Conto AND T.MastroCli = "
                                 "PianoConti.Mastro AND T.GruppoCli = PianoConti.Gruppo")) +
           unisci(QStringLiteral("IndSped"),
                  QStringLiteral("T.IndSped = IndSped.IndSped AND T.ContoCli = IndSped.Conto AND T.MastroCli = "
                                 "IndSped.Mastro AND T.GruppoCli = IndSped.Gruppo")) +
           unisci(QStringLiteral("Agenti"), QStringLiteral("T.Agente1 = Agenti.Agente")) +
           unisci(QStringLiteral("Agenti AgentiBis"), QStringLiteral("T.Agente2 = AgentiBis.Agente")) +
           unisci(QStringLiteral("Magazzini"), QStringLiteral("T.MagazzProv = Magazzini.Magazzino")) +
           unisci(QStringLiteral("Contratti"), QStringLiteral("T.Contratto = Contratti.Contratto")) +
           unisci(QStringLiteral("Lingue"), QStringLiteral("T.Lingua = Lingue.Lingua"));
}

} // namespace

void frmPrvTest::MostraTutto() {
    const auto& g = shell::globali();
    const QString t = g.gsTabTesta;
    QStringList colonne;
    for (const Colonna& c : kColonne) {
        const QString tabella = QString::fromLatin1(c.tabella), colonna = QString::fromLatin1(c.colonna);
        colonne << tabella + QLatin1Char('.') + colonna + QStringLiteral(" AS \"") + Alias(tabella, colonna) +
                       QLatin1Char('"');
    }
    // the class attribute column only when the chart of accounts has it: its name comes from a setting
    const QString classe = QStringLiteral("PdcClasseAttr") + m_imp.msClasseRegConf.trimmed();
    const bool conClasse = !m_imp.msClasseRegConf.trimmed().isEmpty() &&
                           !classe.contains(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]"))) &&
                           ColonnaEsistente(QStringLiteral("PianoConti"), classe);
    if (conClasse)
        colonne << QStringLiteral("PianoConti.") + classe + QStringLiteral(" AS \"PianoConti_ClasseAttr\"");
    QSqlQuery q = Interroga(QStringLiteral("SELECT ") + colonne.join(QStringLiteral(", ")) + ClausolaFrom(t) +
                                QStringLiteral(" WHERE ") + t + QStringLiteral(".Anno = ? AND ") + t +
                                QStringLiteral(".NumRif = ?"),
                            {static_cast<int>(ggUtil().ValoreDouble(txt(CampoTestata::Anno), true)),
                             static_cast<qlonglong>(ggUtil().ValoreDouble(txt(CampoTestata::NumRif), true))},
                            QStringLiteral("MostraTutto"));
    const bool riga = q.next();
    const QSqlRecord record = q.record();
    // a NULL, as an unmatched join gives, reads as an empty text
    auto v = [&](const char* tabella, const char* colonna) -> QVariant {
        if (!riga)
            return QVariant();
        const int i = record.indexOf(Alias(QString::fromLatin1(tabella), QString::fromLatin1(colonna)));
        return i < 0 || q.isNull(i) ? QVariant() : q.value(i);
    };
    // numbers as the boxes show them, with the decimal comma
    auto s = [&](const char* tabella, const char* colonna) {
        const QVariant valore = v(tabella, colonna);
        if (valore.typeId() == QMetaType::Double || valore.typeId() == QMetaType::Float)
            return QString::number(valore.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
        return valore.toString().trimmed();
    };
    auto etichetta = [this](int indice, const QString& testo) {
        if (QLabel* l = lab(indice))
            l->setText(testo);
    };
    auto spunta = [this](int indice, const QString& flag) {
        if (QCheckBox* c = che(indice))
            c->setCheckState(util::StessoCodice(flag, QStringLiteral("S")) ? Qt::Checked : Qt::Unchecked);
    };
    // the codes shown decoded: nothing of them is left marked as not found
    for (int i : {40, 69, 200, 220, 250, 270, 290, 400, 480, 500, 560, 800, 950, 1120, 1150, 1400})
        m_codiciInesistenti.remove(i);
    m_mbIvatoNonCongruente = false;

    etichetta(EtichettaTestata::DescFattDocumento, s("FattDocumenti", "Descrizione"));
    msMagCausale = s("FattDocumenti", "MagCausale");
    msPrezzoDDT = s("FattDocumenti", "PrezzoDDT");
    msTabSconti = s("FattDocumenti", "TabSconti");
    msSegno = s("FattDocumenti", "Segno");
    msListinoDoc = s("FattDocumenti", "Listino");
    msDoveStampoDesLung = s("FattDocumenti", "DoveStampoDesLung");
    msRegimeMargine = s("FattDocumenti", "RegimeMargine");
    etichetta(EtichettaTestata::DescListino, s("Listini", "Descrizione"));
    msListIvato = s("Listini", "Ivato");
    msMonetaListino = s("Listini", "Moneta");
    msListSconto = s("Listini", "Sconto");
    msListModSconto = s("Listini", "ScoSomSost");
    msQualeImporto = s("MagCausali", "QualeImporto");
    if (msQualeImporto.isEmpty())
        msQualeImporto = QStringLiteral("L");
    AbilListino(false, ggUtil().EVuoto(txt(CampoTestata::Stato)));
    msPagamentoDoc = s("FattDocumenti", "Pagamento");

    if (ClienteVuoto()) {
        for (int i = 0; i < 6; ++i)
            impostaTesto(70 + i, txt(80 + i)->text());
        AbilCliente(true);
        impostaTesto(CampoTestata::NotaCliente, QString());
        m_labNoteCliente->hide();
        msGruppoMer.clear();
        msMastroMer.clear();
        msContoMer.clear();
        MostraStato(QString(), true);
        for (int i : {260, 430, 460})
            spunta(i, QString());
        msListinoCli = shell::LeggiParMenuSeAttivo(QStringLiteral("Mag.ListinoPrincipale"));
        msSpesa.clear();
        msProvv1Cli.clear();
        msProvv2Cli.clear();
        msConaseSocio.clear();
        msRagOrd = QStringLiteral("N");
        for (int i : {520, 1650, 92, 1655, 91})
            etichetta(i, QString());
        if (lab(EtichettaTestata::ContoChiuso))
            lab(EtichettaTestata::ContoChiuso)->hide();
        msCategoria.clear();
        msPagamentoCli.clear();
        msPagamento2Cli.clear();
        mbCassaPrevCli = false;
        msDicIntentiCli.clear();
    } else {
        const QString ragSoc = s("PianoConti", "RagSoc");
        impostaTesto(CampoTestata::RagSocCliVista, ragSoc.isEmpty() ? s("PianoConti", "Descrizione") : ragSoc);
        impostaTesto(CampoTestata::RagSocCli2Vista, s("PianoConti", "RagSoc2"));
        impostaTesto(CampoTestata::IndirizzoVista, s("PianoConti", "Indirizzo"));
        impostaTesto(CampoTestata::LocalitaVista,
                     s("PianoConti", "CAP") + QLatin1Char(' ') + s("PianoConti", "Localita") + QLatin1Char(' ') +
                         s("PianoConti", "Pr") + QLatin1Char(' ') + s("PianoConti", "Stato"));
        const QString partIva = s("PianoConti", "PartIva");
        impostaTesto(CampoTestata::PartIvaVista, partIva.isEmpty() ? s("PianoConti", "CodFisc") : partIva);
        impostaTesto(CampoTestata::TelefonoVista, s("PianoConti", "Telefono"));
        MostraStato(s("PianoConti", "Stato"), true);
        AbilCliente(false);
        msDicIntentiCli = s("PianoConti", "DicIntenti");
        spunta(CasellaTestata::RaggrRicevute, s("PianoConti", "RagRb"));
        spunta(CasellaTestata::AddebitoBolli, s("PianoConti", "Bolli"));
        spunta(CasellaTestata::AddebitoSpese, s("PianoConti", "SpeseBan"));
        const QString rischio = ImportoDitta(v("PianoConti", "Rischio"));
        etichetta(EtichettaTestata::ClienteARischio, rischio);
        etichetta(EtichettaTestata::Rischio, rischio);
        const QString nota = v("PianoConti", "NoteCF").toString();
        impostaTesto(CampoTestata::NotaCliente, nota);
        const QString inizio = m_imp.msInizioAvvisoCliente;
        if (!inizio.trimmed().isEmpty())
            m_labNoteCliente->setVisible(
                (util::StessoCodice(inizio, QStringLiteral("Tutti")) && !nota.trimmed().isEmpty()) ||
                nota.left(inizio.size()).compare(inizio, Qt::CaseInsensitive) == 0);
        msRagOrd = s("PianoConti", "RagOrd");
        msListinoCli = s("PianoConti", "Listino");
        msProvv1Cli = s("PianoConti", "Provv1");
        msProvv2Cli = s("PianoConti", "Provv2");
        msSpesa = s("PianoConti", "Spesa");
        msCategoria = s("PianoConti", "Categoria");
        msGruppoMer = s("PianoConti", "GruppoContr");
        msMastroMer = s("PianoConti", "MastroContr");
        msContoMer = s("PianoConti", "ContoContr");
        if (lab(EtichettaTestata::ContoChiuso))
            lab(EtichettaTestata::ContoChiuso)->setVisible(!ggUtil().EVuoto(v("PianoConti", "DataChiu"), 7));
        const QString fido = ImportoDitta(v("PianoConti", "Fido"));
        etichetta(EtichettaTestata::FidoCliente, fido);
        etichetta(EtichettaTestata::Fido, fido);
        msConaseSocio = conClasse ? s("PianoConti", "ClasseAttr") : QString();
        msPagamentoCli = s("PianoConti", "Pagamento");
        msPagamento2Cli = s("PianoConti", "Pagamento2");
        mbCassaPrevCli = util::StessoCodice(s("PianoConti", "CassaPrev"), QStringLiteral("S"));
    }

    etichetta(EtichettaTestata::DescPagamento, s("Pagamenti", "Descrizione"));
    etichetta(EtichettaTestata::DescBanca, s("Banche", "Descrizione"));
    etichetta(EtichettaTestata::DescIva, s("TabIva", "Descrizione"));
    etichetta(EtichettaTestata::DescMagazzProv, s("Magazzini", "Descrizione"));
    etichetta(EtichettaTestata::DescMoneta, s("Monete", "Descrizione"));
    etichetta(EtichettaTestata::DescAgente1, s("Agenti", "RagSoc"));
    etichetta(EtichettaTestata::ProvvAgente1, s("Agenti", "Provv"));
    etichetta(EtichettaTestata::DescAgente2, s("AgentiBis", "RagSoc"));
    etichetta(EtichettaTestata::ProvvAgente2, s("AgentiBis", "Provv"));

    auto copia = [this](const QList<int>& da, const QList<int>& a) {
        for (int i = 0; i < da.size(); ++i)
            impostaTesto(a[i], txt(da[i])->text());
    };
    if (ggUtil().EVuoto(txt(CampoTestata::IndSped))) {
        copia({830, 840, 900, 910, 920, 930, 940}, {810, 820, 850, 860, 870, 880, 890});
        AbilDestin(true);
    } else {
        const char* campi[] = {"RagSoc", "RagSoc2", "Indirizzo", "CAP", "Localita", "Pr", "Stato"};
        const int boxes[] = {810, 820, 850, 860, 870, 880, 890};
        for (int i = 0; i < 7; ++i)
            impostaTesto(boxes[i], s("IndSped", campi[i]));
        AbilDestin(false);
    }
    if (ggUtil().EVuoto(txt(CampoTestata::Vettore))) {
        copia({970, 1020, 1030, 1040, 1050}, {960, 980, 990, 1000, 1010});
        AbilVettore(true);
    } else {
        const char* campi[] = {"RagSoc", "Indirizzo", "CAP", "Localita", "Pr"};
        const int boxes[] = {960, 980, 990, 1000, 1010};
        for (int i = 0; i < 5; ++i)
            impostaTesto(boxes[i], s("Vettori", campi[i]));
        AbilVettore(false);
    }
    if (ggUtil().EVuoto(txt(CampoTestata::Resa))) {
        copia({1140}, {1130});
        AbilResi(true);
    } else {
        impostaTesto(CampoTestata::DescResaVista, s("Rese", "Descrizione"));
        AbilResi(false);
    }
    if (ggUtil().EVuoto(txt(CampoTestata::Trasporto))) {
        copia({1170}, {1160});
        AbilTrasporto(true);
    } else {
        impostaTesto(CampoTestata::DescTrasportoVista, s("Trasporti", "Descrizione"));
        AbilTrasporto(false);
    }
    etichetta(EtichettaTestata::DescLingua, s("Lingue", "Descrizione"));
    etichetta(EtichettaTestata::DescContratto, s("Contratti", "Descrizione"));
    q.finish();

    MostraMoneta(true, false, false);
    MostraTotMon();
    MostraPdcDicIntenti(true, true);
}

} // namespace quote_header
