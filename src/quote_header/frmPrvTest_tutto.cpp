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

// One row of the header joined with what its codes decode to, read by table and column.
class RigaMostraTutto {
public:
    RigaMostraTutto(const QSqlQuery& q, bool trovata) : m_q(q), m_trovata(trovata), m_record(q.record()) {}

    // a NULL, as an unmatched join gives, reads as an empty text
    QVariant valore(const char* tabella, const char* colonna) const {
        if (!m_trovata)
            return QVariant();
        const int i = m_record.indexOf(Alias(QString::fromLatin1(tabella), QString::fromLatin1(colonna)));
        return i < 0 || m_q.isNull(i) ? QVariant() : m_q.value(i);
    }

    // numbers as the boxes show them, with the decimal comma
    QString testo(const char* tabella, const char* colonna) const {
        const QVariant v = valore(tabella, colonna);
        if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
            return QString::number(v.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
        return v.toString().trimmed();
    }

private:
    const QSqlQuery& m_q;
    bool m_trovata;
    QSqlRecord m_record;
};

namespace {

void ScriviEtichetta(QLabel* etichetta, const QString& testo) {
    if (etichetta)
        etichetta->setText(testo);
}

void Spunta(QCheckBox* casella, const QString& flag) {
    if (casella)
        casella->setCheckState(util::StessoCodice(flag, QStringLiteral("S")) ? Qt::Checked : Qt::Unchecked);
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
    const bool trovata = q.next();
    const RigaMostraTutto riga(q, trovata);
    // the codes shown decoded: nothing of them is left marked as not found
    for (int i :
         {CampoTestata::FattDocumento, CampoTestata::Intestatario, CampoTestata::Listino, CampoTestata::Pagamento,
          CampoTestata::Banca, CampoTestata::Iva, CampoTestata::MagazzProv, CampoTestata::Moneta, CampoTestata::Agente1,
          CampoTestata::Agente2, CampoTestata::Lingua, CampoTestata::IndSped, CampoTestata::Vettore, CampoTestata::Resa,
          CampoTestata::Trasporto, CampoTestata::Contratto})
        m_codiciInesistenti.remove(i);
    m_mbIvatoNonCongruente = false;

    mostraDocumentoTutto(riga);
    if (ClienteVuoto())
        svuotaClienteTutto();
    else
        mostraClienteTutto(riga, conClasse);
    mostraDecodificheTutto(riga);
    mostraSpedizioneTutto(riga);
    ScriviEtichetta(lab(EtichettaTestata::DescLingua), riga.testo("Lingue", "Descrizione"));
    ScriviEtichetta(lab(EtichettaTestata::DescContratto), riga.testo("Contratti", "Descrizione"));
    q.finish();

    MostraMoneta(true, false, false);
    MostraTotMon();
    MostraPdcDicIntenti(true, true);
}

// The document type's and the price list's description and the attributes the window keeps of them.
void frmPrvTest::mostraDocumentoTutto(const RigaMostraTutto& riga) {
    ScriviEtichetta(lab(EtichettaTestata::DescFattDocumento), riga.testo("FattDocumenti", "Descrizione"));
    msMagCausale = riga.testo("FattDocumenti", "MagCausale");
    msPrezzoDDT = riga.testo("FattDocumenti", "PrezzoDDT");
    msTabSconti = riga.testo("FattDocumenti", "TabSconti");
    msSegno = riga.testo("FattDocumenti", "Segno");
    msListinoDoc = riga.testo("FattDocumenti", "Listino");
    msDoveStampoDesLung = riga.testo("FattDocumenti", "DoveStampoDesLung");
    msRegimeMargine = riga.testo("FattDocumenti", "RegimeMargine");
    ScriviEtichetta(lab(EtichettaTestata::DescListino), riga.testo("Listini", "Descrizione"));
    msListIvato = riga.testo("Listini", "Ivato");
    msMonetaListino = riga.testo("Listini", "Moneta");
    msListSconto = riga.testo("Listini", "Sconto");
    msListModSconto = riga.testo("Listini", "ScoSomSost");
    msQualeImporto = riga.testo("MagCausali", "QualeImporto");
    if (msQualeImporto.isEmpty())
        msQualeImporto = QStringLiteral("L");
    AbilListino(false, ggUtil().EVuoto(txt(CampoTestata::Stato)));
    msPagamentoDoc = riga.testo("FattDocumenti", "Pagamento");
}

// A quote without a customer account: the boxes show the name and address typed on it, and nothing of a
// customer is kept.
void frmPrvTest::svuotaClienteTutto() {
    copiaClienteRegistrato();
    AbilCliente(true);
    dimenticaCliente();
}

// The customer's name, address and figures from its account, and the attributes the window keeps of it.
void frmPrvTest::mostraClienteTutto(const RigaMostraTutto& riga, bool conClasse) {
    const QString ragSoc = riga.testo("PianoConti", "RagSoc");
    impostaTesto(CampoTestata::RagSocCliVista, ragSoc.isEmpty() ? riga.testo("PianoConti", "Descrizione") : ragSoc);
    impostaTesto(CampoTestata::RagSocCli2Vista, riga.testo("PianoConti", "RagSoc2"));
    impostaTesto(CampoTestata::IndirizzoVista, riga.testo("PianoConti", "Indirizzo"));
    impostaTesto(CampoTestata::LocalitaVista, riga.testo("PianoConti", "CAP") + QLatin1Char(' ') +
                                                  riga.testo("PianoConti", "Localita") + QLatin1Char(' ') +
                                                  riga.testo("PianoConti", "Pr") + QLatin1Char(' ') +
                                                  riga.testo("PianoConti", "Stato"));
    const QString partIva = riga.testo("PianoConti", "PartIva");
    impostaTesto(CampoTestata::PartIvaVista, partIva.isEmpty() ? riga.testo("PianoConti", "CodFisc") : partIva);
    impostaTesto(CampoTestata::TelefonoVista, riga.testo("PianoConti", "Telefono"));
    MostraStato(riga.testo("PianoConti", "Stato"), true);
    AbilCliente(false);
    msDicIntentiCli = riga.testo("PianoConti", "DicIntenti");
    Spunta(che(CasellaTestata::RaggrRicevute), riga.testo("PianoConti", "RagRb"));
    Spunta(che(CasellaTestata::AddebitoBolli), riga.testo("PianoConti", "Bolli"));
    Spunta(che(CasellaTestata::AddebitoSpese), riga.testo("PianoConti", "SpeseBan"));
    const QString rischio = ImportoDitta(riga.valore("PianoConti", "Rischio"));
    ScriviEtichetta(lab(EtichettaTestata::ClienteARischio), rischio);
    ScriviEtichetta(lab(EtichettaTestata::Rischio), rischio);
    const QString nota = riga.valore("PianoConti", "NoteCF").toString();
    impostaTesto(CampoTestata::NotaCliente, nota);
    mostraAvvisoCliente(nota);
    msRagOrd = riga.testo("PianoConti", "RagOrd");
    msListinoCli = riga.testo("PianoConti", "Listino");
    msProvv1Cli = riga.testo("PianoConti", "Provv1");
    msProvv2Cli = riga.testo("PianoConti", "Provv2");
    msSpesa = riga.testo("PianoConti", "Spesa");
    msCategoria = riga.testo("PianoConti", "Categoria");
    msGruppoMer = riga.testo("PianoConti", "GruppoContr");
    msMastroMer = riga.testo("PianoConti", "MastroContr");
    msContoMer = riga.testo("PianoConti", "ContoContr");
    if (lab(EtichettaTestata::ContoChiuso))
        lab(EtichettaTestata::ContoChiuso)->setVisible(!ggUtil().EVuoto(riga.valore("PianoConti", "DataChiu"), 7));
    const QString fido = ImportoDitta(riga.valore("PianoConti", "Fido"));
    ScriviEtichetta(lab(EtichettaTestata::FidoCliente), fido);
    ScriviEtichetta(lab(EtichettaTestata::Fido), fido);
    msConaseSocio = conClasse ? riga.testo("PianoConti", "ClasseAttr") : QString();
    msPagamentoCli = riga.testo("PianoConti", "Pagamento");
    msPagamento2Cli = riga.testo("PianoConti", "Pagamento2");
    mbCassaPrevCli = util::StessoCodice(riga.testo("PianoConti", "CassaPrev"), QStringLiteral("S"));
}

// The descriptions of the payment, bank, VAT code, warehouse, currency and agents, with the agents' commissions.
void frmPrvTest::mostraDecodificheTutto(const RigaMostraTutto& riga) {
    ScriviEtichetta(lab(EtichettaTestata::DescPagamento), riga.testo("Pagamenti", "Descrizione"));
    ScriviEtichetta(lab(EtichettaTestata::DescBanca), riga.testo("Banche", "Descrizione"));
    ScriviEtichetta(lab(EtichettaTestata::DescIva), riga.testo("TabIva", "Descrizione"));
    ScriviEtichetta(lab(EtichettaTestata::DescMagazzProv), riga.testo("Magazzini", "Descrizione"));
    ScriviEtichetta(lab(EtichettaTestata::DescMoneta), riga.testo("Monete", "Descrizione"));
    ScriviEtichetta(lab(EtichettaTestata::DescAgente1), riga.testo("Agenti", "RagSoc"));
    ScriviEtichetta(lab(EtichettaTestata::ProvvAgente1), riga.testo("Agenti", "Provv"));
    ScriviEtichetta(lab(EtichettaTestata::DescAgente2), riga.testo("AgentiBis", "RagSoc"));
    ScriviEtichetta(lab(EtichettaTestata::ProvvAgente2), riga.testo("AgentiBis", "Provv"));
}

// The shipping address, the carrier, the delivery terms and the transport: from their codes when set, else as
// registered on the quote, with their boxes open to typing.
void frmPrvTest::mostraSpedizioneTutto(const RigaMostraTutto& riga) {
    auto copia = [this](const QList<int>& da, const QList<int>& a) {
        for (int i = 0; i < da.size(); ++i)
            impostaTesto(a[i], txt(da[i])->text());
    };
    if (ggUtil().EVuoto(txt(CampoTestata::IndSped))) {
        copia({CampoTestata::RagSocSped, CampoTestata::RagSoc2Sped, CampoTestata::IndirizzoSped, CampoTestata::CAPSped,
               CampoTestata::LocalitaSped, CampoTestata::PrSped, CampoTestata::StatoSped},
              {CampoTestata::RagSocSpedVista, CampoTestata::RagSoc2SpedVista, CampoTestata::IndirizzoSpedVista,
               CampoTestata::CAPSpedVista, CampoTestata::LocalitaSpedVista, CampoTestata::PrSpedVista,
               CampoTestata::StatoSpedVista});
        AbilDestin(true);
    } else {
        const char* campi[] = {"RagSoc", "RagSoc2", "Indirizzo", "CAP", "Localita", "Pr", "Stato"};
        const int boxes[] = {CampoTestata::RagSocSpedVista,    CampoTestata::RagSoc2SpedVista,
                             CampoTestata::IndirizzoSpedVista, CampoTestata::CAPSpedVista,
                             CampoTestata::LocalitaSpedVista,  CampoTestata::PrSpedVista,
                             CampoTestata::StatoSpedVista};
        for (int i = 0; i < 7; ++i)
            impostaTesto(boxes[i], riga.testo("IndSped", campi[i]));
        AbilDestin(false);
    }
    if (ggUtil().EVuoto(txt(CampoTestata::Vettore))) {
        copia({CampoTestata::RagSocVett, CampoTestata::IndirizzoVett, CampoTestata::CAPVett, CampoTestata::LocalitaVett,
               CampoTestata::PrVett},
              {CampoTestata::RagSocVettVista, CampoTestata::IndirizzoVettVista, CampoTestata::CAPVettVista,
               CampoTestata::LocalitaVettVista, CampoTestata::PrVettVista});
        AbilVettore(true);
    } else {
        const char* campi[] = {"RagSoc", "Indirizzo", "CAP", "Localita", "Pr"};
        const int boxes[] = {CampoTestata::RagSocVettVista, CampoTestata::IndirizzoVettVista,
                             CampoTestata::CAPVettVista, CampoTestata::LocalitaVettVista, CampoTestata::PrVettVista};
        for (int i = 0; i < 5; ++i)
            impostaTesto(boxes[i], riga.testo("Vettori", campi[i]));
        AbilVettore(false);
    }
    if (ggUtil().EVuoto(txt(CampoTestata::Resa))) {
        copia({CampoTestata::DescResa}, {CampoTestata::DescResaVista});
        AbilResi(true);
    } else {
        impostaTesto(CampoTestata::DescResaVista, riga.testo("Rese", "Descrizione"));
        AbilResi(false);
    }
    if (ggUtil().EVuoto(txt(CampoTestata::Trasporto))) {
        copia({CampoTestata::DescTrasporto}, {CampoTestata::DescTrasportoVista});
        AbilTrasporto(true);
    } else {
        impostaTesto(CampoTestata::DescTrasportoVista, riga.testo("Trasporti", "Descrizione"));
        AbilTrasporto(false);
    }
}

} // namespace quote_header
