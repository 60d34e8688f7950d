// Step "Lettura Dettagli Normali": the document's rows (and level rows) added into the VAT summary.
#include "scCalcPiedeFat.h"

#include "ArrotondamentoVeloce.h"
#include "OrdineChiavi.h"
#include "Confronti.h"
#include "RegoleIva.h"

#include "AritmeticaImporti.h"
#include "Dialetto.h"
#include "DialettoSql.h"
#include "ErroriDatabase.h"
#include "GestConnessioni.h"
#include "GestRecordsetLettura.h"
#include "Globali.h"
#include "SqlPiedeFat.h"
#include "TipiCampo.h"
#include "UtilGenerali.h"

#include <QDate>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace totals {

namespace {

const QString kOrigine = QStringLiteral("scCalcPiedeFat");

// The columns of a row, in the order the statement selects them (the used-goods code only under the margin
// scheme); the account follows as one text, then the level row's columns, then the deposit flag.
enum ColonnaRiga {
    cTipoRiga,
    cSoggRitAcc,
    cOmaggio,
    cCentro,
    cCompGiornMens,
    cDataCompDa,
    cDataCompA,
    cIva,
    cValTotale,
    cFlScontoPag,
    cValUnitario,
    cScontoTot,
    cQta,
    kColonneFisse
};
const QStringList kColonneRiga = {
    QStringLiteral("TipoRiga"),      QStringLiteral("SoggRitAcc"),    QStringLiteral("Omaggio"),
    QStringLiteral("CentroDiCosto"), QStringLiteral("CompGiornMens"), QStringLiteral("DataCompDa"),
    QStringLiteral("DataCompA"),     QStringLiteral("Iva"),           QStringLiteral("ValTotale"),
    QStringLiteral("FlScontoPag"),   QStringLiteral("ValUnitario"),   QStringLiteral("ScontoTot"),
    QStringLiteral("Qta"),
};
// Of a level row, from its first column.
enum ColonnaLivello { lLivello1, lValTotale, lValUnitario, lScontoTot, lQta };
const QStringList kColonneLivello = {QStringLiteral("Livello1"), QStringLiteral("ValTotale"),
                                     QStringLiteral("ValUnitario"), QStringLiteral("ScontoTot"), QStringLiteral("Qta")};

// A stored value read as the record-set component reads it by kind: a text (Null blank), a double (Null 0, a
// text its number or 0), a date (Null none, an ISO text its date).
QString testo(const QVariant& v) {
    return !v.isValid() || v.isNull() ? QString() : v.toString();
}

double doppio(const QVariant& v) {
    return LetturaRecord::NumeroDi(v);
}

QDate data(const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return QDate();
    if (v.metaType().id() == QMetaType::QString) {
        const QVariant letta = DialettoSql::DataDaTesto(v.toString());
        return ggUtil().ValoreData(letta.isValid() ? letta : v);
    }
    return ggUtil().ValoreData(v);
}

// util::UgualeA of a column and a one-letter flag, without building the column's text when it is plain ASCII.
bool uguale(const LetturaRecord& l, int colonna, char lettera) {
    if (const auto ascii = l.Ascii(colonna))
        return ascii->trimmed().compare(QLatin1StringView(&lettera, 1), Qt::CaseInsensitive) == 0;
    return util::UgualeA(l.Testo(colonna), QString(QLatin1Char(lettera)));
}

// True when the column's text, blanks trimmed, is empty.
bool vuoto(const LetturaRecord& l, int colonna) {
    if (const auto ascii = l.Ascii(colonna))
        return ascii->trimmed().isEmpty();
    return l.Testo(colonna).trimmed().isEmpty();
}

// The texts of columns whose few values recur from row to row (codes, accounts, discounts), each built once: the
// rows then share it instead of building and freeing a text of their own.
class TestiRicorrenti {
public:
    // LetturaRecord::Testo of the column.
    QString Testo(const LetturaRecord& l, int colonna) {
        if (l.Nullo(colonna))
            return QString();
        const auto ascii = l.Ascii(colonna);
        if (!ascii)
            return l.Testo(colonna);
        const auto it = m_testi.constFind(QByteArray::fromRawData(ascii->data(), ascii->size()));
        if (it != m_testi.constEnd())
            return it.value();
        QString testo(*ascii);
        // Values that hardly recur are not worth keeping.
        if (m_testi.size() < kMassimoTesti)
            m_testi.insert(QByteArray(ascii->data(), ascii->size()), testo);
        return testo;
    }

private:
    static constexpr qsizetype kMassimoTesti = 1000;
    QHash<QByteArray, QString> m_testi;
};

char tipoOmaggio(const LetturaRecord& l, int colonna) {
    for (const char tipo : {'I', 'S', 'N'})
        if (uguale(l, colonna, tipo))
            return tipo;
    return 0;
}

// The sort keys of the rows, in the statement's ORDER BY: VAT code and account, then (the row number between
// them) the two level codes. All but the account sort by their lower case.
constexpr int kChiaviOrdine = 4;
// The most price, quantity and discount combinations whose level values a run keeps at once.
constexpr std::size_t kMassimoValoriSconto = 4096;
constexpr std::array<bool, kChiaviOrdine> kChiaviMinuscole = {true, false, true, true};

} // namespace

void scCalcPiedeFat::SqlDettagli(QString& testoSql, bool gestVuotiCauz, bool ordinato) const {
    const QString& d = osTabDett;
    const QString& l = osTabLiv;
    const bool livelli = mbGesTaglie && !l.trimmed().isEmpty();
    const bool margine = util::UgualeA(msRegimeMargine, QStringLiteral("S"));
    const QString conto =
        sql::ContoUnito(d, QStringLiteral("GruppoVen"), QStringLiteral("MastroVen"), QStringLiteral("ContoVen"));
    // Only what the step reads: the VAT code's texts come once per code (datiIva), not once per row.
    testoSql = QStringLiteral("SELECT ") + sql::Colonne(d, kColonneRiga);
    if (margine)
        testoSql += QStringLiteral(", ") + sql::Colonna(d, QStringLiteral("BeneUsato"));
    testoSql += QStringLiteral(", ") + conto + QStringLiteral(" AS Conto");
    if (livelli)
        testoSql += QStringLiteral(", ") + sql::Colonne(l, kColonneLivello);
    if (gestVuotiCauz)
        testoSql += QStringLiteral(", Articoli.Cauzione AS ArtCauzione");
    // Unsorted, what else the sort needs: the VAT code and first level code are already there, and their lower
    // case is worked out once per distinct code when the keys are ranked (OrdinaChiavi).
    if (!ordinato) {
        testoSql += QStringLiteral(", ") + d + QStringLiteral(".RigDet");
        if (livelli)
            testoSql += QStringLiteral(", ") + l + QStringLiteral(".Livello2");
    }
    testoSql += QStringLiteral(" FROM ") + d;
    if (livelli)
        testoSql += QStringLiteral(" LEFT JOIN ") + l + QStringLiteral(" ON ") + d + QStringLiteral(".RigLiv = ") + l +
                    QStringLiteral(".RigLiv AND ") + d + QStringLiteral(".NumRif = ") + l +
                    QStringLiteral(".NumRif AND ") + d + QStringLiteral(".Anno = ") + l + QStringLiteral(".Anno");
    if (gestVuotiCauz)
        testoSql += QStringLiteral(" LEFT JOIN Articoli ON ") + d + QStringLiteral(".Articolo = Articoli.Articolo");
    testoSql += QStringLiteral(" WHERE ") + d + QStringLiteral(".NumRif = ") +
                ggUtil().LetteraleSql(qint64(mlNumRif), TipoLetterale::Lungo) + QStringLiteral(" AND ") + d +
                QStringLiteral(".Anno = ") + ggUtil().LetteraleSql(miAnno, TipoLetterale::Intero);
    if (livelli)
        testoSql += QStringLiteral(" AND ") + sql::UnaDelleLettere(d, QStringLiteral("TipoRiga"), QStringLiteral("MA"));
    if (!ordinato)
        return;
    testoSql += QStringLiteral(" ORDER BY ") + sql::ChiaveCodice(d, QStringLiteral("Iva")) + QStringLiteral(", ") +
                conto + QStringLiteral(", ") + d + QStringLiteral(".RigDet");
    if (livelli)
        testoSql += QStringLiteral(", ") + sql::ChiaveCodice(l, QStringLiteral("Livello1")) + QStringLiteral(", ") +
                    sql::ChiaveCodice(l, QStringLiteral("Livello2"));
}

bool scCalcPiedeFat::LetturaDettagli() {
    msPasso = QStringLiteral("Lettura Dettagli Normali");
    // SQLite sorts the rows itself sooner than it hands over their sort keys; a server is better left to sort
    // only the distinct keys (leggiRighe).
    const auto& g = shell::globali();
    const bool ordinato = DialettoDi(g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria)) == Dialetto::SQLite;
    SqlDettagli(m_stato.TestoSql, m_stato.GestVuotiCauz, ordinato);
    // A nested withholding run walks the rows its main run has just read with the same statement and settings.
    const QString firma = m_stato.TestoSql + QLatin1Char('|') + QString::number(m_stato.NumDecMoneta) +
                          QLatin1Char('|') + m_stato.ContoVendite;
    const scCalcPiedeFat* principale = m_principale;
    const bool condivise = principale && !principale->m_firmaRighe.isEmpty() && principale->m_firmaRighe == firma &&
                           !principale->m_stato.CalcRitAcc;
    m_percentualiSconto.clear();
    m_valoriSconto.clear();
    oiNumSconti = 0;
    if (!ogIve)
        ogIve = std::make_shared<scIve>();
    UltimaVoce ultima;
    bool lette = false;
    if (condivise) {
        lette = principale->m_righeLette;
        for (const RigaPiede& r : principale->m_righe)
            aggiungiRiga(r, ultima);
    } else {
        lette = leggiRighe(ultima, ordinato);
        m_firmaRighe = firma;
    }
    if (!lette) {
        if (obErrNoDett) {
            AggErrore(0, QStringLiteral("Documento senza dettagli: ") + QString::number(mlNumRif) + QLatin1Char(' ') +
                             QString::number(miAnno));
            return false;
        }
        // Where a document without rows is no error, its expenses still make its footer: the run goes on with
        // no goods, as for a document of description rows only.
    }
    calcolaTotMerceImpon();
    return true;
}

// Decodes the records of the rows' statement, whose columns follow the run's settings (levels, margin scheme,
// deposit containers); the texts that recur from row to row are built once.
class scCalcPiedeFat::DecodificaRighe {
public:
    explicit DecodificaRighe(const scCalcPiedeFat& motore)
        : m_stato(motore.m_stato), m_livelli(motore.mbGesTaglie && !motore.osTabLiv.trimmed().isEmpty()),
          m_margine(util::UgualeA(motore.msRegimeMargine, QStringLiteral("S"))) {
        m_beneUsato = m_margine ? kColonneFisse : -1;
        m_conto = kColonneFisse + (m_margine ? 1 : 0);
        m_inizioLivello = m_livelli ? m_conto + 1 : -1;
        const int dopoLivello = m_conto + 1 + (m_livelli ? int(kColonneLivello.size()) : 0);
        m_cauzione = m_stato.GestVuotiCauz ? dopoLivello : -1;
        m_inizioChiavi = dopoLivello + (m_cauzione >= 0 ? 1 : 0);
    }

    bool Livelli() const { return m_livelli; }
    // The columns of the sort keys: VAT code, account, then the level codes (the unsorted statement only).
    std::array<int, kChiaviOrdine> ColonneChiavi() const {
        return {cIva, m_conto, m_inizioLivello + lLivello1, m_inizioChiavi + 1};
    }
    // The row number's column (the unsorted statement only).
    int ColonnaRigDet() const { return m_inizioChiavi; }

    // The current record as the step adds it; false for a record the run passes over.
    bool Decodifica(const LetturaRecord& l, RigaPiede& r) {
        if (!uguale(l, cTipoRiga, 'A') && !uguale(l, cTipoRiga, 'M'))
            return false;
        r.soggRitAcc = uguale(l, cSoggRitAcc, 'S');
        // A run on the withholding-tax base alone has no use for the other rows.
        if (m_stato.CalcRitAcc && !r.soggRitAcc)
            return false;
        r.omaggio = tipoOmaggio(l, cOmaggio);
        r.conto = m_conti.Testo(l, m_conto);
        if (r.conto.isEmpty())
            r.conto = m_stato.ContoVendite;
        r.centro = m_centri.Testo(l, cCentro);
        r.competenza = competenza(l);

        r.iva = m_codiciIva.Testo(l, cIva);
        r.chiaveIva = r.iva;
        if (m_margine && !vuoto(l, m_beneUsato))
            r.chiaveIva += QStringLiteral("~§") + l.Testo(m_beneUsato);
        importi(l, r);
        return true;
    }

private:
    // Accrual key: kind, then the two dates, only when the kind and the start date are given.
    static QString competenza(const LetturaRecord& l) {
        if (vuoto(l, cCompGiornMens))
            return QString();
        const QDate dataDa = data(l.Valore(cDataCompDa));
        if (!dataDa.isValid())
            return QString();
        const QDate dataA = data(l.Valore(cDataCompA));
        return l.Testo(cCompGiornMens) + dataDa.toString(QStringLiteral("dd/MM/yyyy")) +
               (dataA.isValid() ? dataA.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    }

    // The amounts, the flags and what the discount levels need.
    void importi(const LetturaRecord& l, RigaPiede& r) {
        // A record that carries a level row counts with the level row's own values.
        const bool rigaLivello = m_livelli && !vuoto(l, m_inizioLivello + lLivello1);
        const auto colonna = [&](int riga, int livello) { return rigaLivello ? m_inizioLivello + livello : riga; };
        r.importo = ImportoArrotondato(l.Numero(colonna(cValTotale, lValTotale)), m_stato.NumDecMoneta);
        r.scontoPag = uguale(l, cFlScontoPag, 'S');
        r.cauzione = m_cauzione >= 0 && uguale(l, m_cauzione, 'S');
        if (r.omaggio == 'N' && !r.cauzione) {
            r.unitario = Importo::daDouble(l.Numero(colonna(cValUnitario, lValUnitario))).inDouble();
            r.quantita = l.Numero(colonna(cQta, lQta));
            r.sconto = m_sconti.Testo(l, colonna(cScontoTot, lScontoTot));
        }
    }

    const StatoCalcolo& m_stato;
    const bool m_livelli;
    const bool m_margine;
    int m_beneUsato = -1;     // under the margin scheme only
    int m_conto = 0;          // the account, as one text
    int m_inizioLivello = -1; // the level row's first column, when levels are read
    int m_cauzione = -1;      // the deposit flag, when containers are managed
    int m_inizioChiavi = 0;   // what the unsorted statement adds for the sort
    TestiRicorrenti m_conti, m_centri, m_codiciIva, m_sconti;
};

// The rows read unsorted, each with the ids of its sort keys: the database sorts only the few distinct keys, and
// the rows follow their order (sorting thousands of rows by code texts is most of a big document's reading).
class scCalcPiedeFat::RigheDaOrdinare {
public:
    explicit RigheDaOrdinare(DecodificaRighe& decodifica)
        : m_decodifica(decodifica), m_numChiavi(decodifica.Livelli() ? kChiaviOrdine : 2) {
        for (int k = 0; k < kChiaviOrdine; ++k)
            m_chiavi[std::size_t(k)].minuscole = kChiaviMinuscole[std::size_t(k)];
    }

    // Runs the unsorted statement and keeps the rows the run adds; false when it gave no record at all.
    bool Leggi(const QSqlDatabase& db, const QString& testoSql) {
        const std::array<int, kChiaviOrdine> colonne = m_decodifica.ColonneChiavi();
        LetturaRecord l(db, testoSql, kOrigine);
        if (l.NumeroRecord() > 0)
            m_righe.reserve(std::size_t(l.NumeroRecord()));
        bool lette = false;
        while (l.Successivo()) {
            lette = true;
            Ordinabile o;
            if (!m_decodifica.Decodifica(l, o.riga))
                continue;
            for (int k = 0; k < m_numChiavi; ++k)
                o.chiavi[std::size_t(k)] = m_chiavi[std::size_t(k)].Id(l, colonne[std::size_t(k)]);
            o.rigDet = qint64(l.Numero(m_decodifica.ColonnaRigDet()));
            m_righe.push_back(std::move(o));
        }
        return lette;
    }

    bool Vuote() const { return m_righe.empty(); }
    void Svuota() { m_righe.clear(); }

    // Hands each row to `aggiungi` in the sorted statement's order; false, handing none, when the keys are too
    // many to be ranked by the database.
    template <class Aggiungi> bool PerOrdine(const QSqlDatabase& db, Aggiungi&& aggiungi) {
        if (!OrdinaChiavi(db, m_chiavi.data(), m_numChiavi))
            return false;
        std::vector<Posizione> ordine = posizioni();
        std::sort(ordine.begin(), ordine.end(),
                  [](const Posizione& a, const Posizione& b) { return a.chiave < b.chiave; });
        for (const Posizione& p : ordine)
            aggiungi(m_righe[p.indice].riga);
        return true;
    }

private:
    struct Ordinabile {
        RigaPiede riga;
        qint64 rigDet = 0;
        std::array<int, kChiaviOrdine> chiavi{};
    };
    // The rows stay where they are: only their keys, packed into three numbers in the order they compare in
    // (ranks, row number, ranks), are sorted.
    struct Posizione {
        std::array<std::uint64_t, 3> chiave;
        std::uint32_t indice;
    };

    std::vector<Posizione> posizioni() const {
        const auto rango = [&](const Ordinabile& o, int k) {
            return k < m_numChiavi
                       ? std::uint64_t(m_chiavi[std::size_t(k)].rango[std::size_t(o.chiavi[std::size_t(k)])])
                       : std::uint64_t(0);
        };
        std::vector<Posizione> ordine;
        ordine.reserve(m_righe.size());
        for (std::size_t i = 0; i < m_righe.size(); ++i) {
            const Ordinabile& o = m_righe[i];
            // The sign bit flipped, a row number compares as an unsigned number in its signed order.
            ordine.push_back({{rango(o, 0) << 32 | rango(o, 1), std::uint64_t(o.rigDet) ^ (std::uint64_t(1) << 63),
                               rango(o, 2) << 32 | rango(o, 3)},
                              std::uint32_t(i)});
        }
        return ordine;
    }

    DecodificaRighe& m_decodifica;
    const int m_numChiavi;
    std::array<ChiaviOrdine, kChiaviOrdine> m_chiavi;
    std::vector<Ordinabile> m_righe;
};

bool scCalcPiedeFat::leggiRighe(UltimaVoce& ultima, bool ordinato) {
    const auto& g = shell::globali();
    const QSqlDatabase db = g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria);
    DecodificaRighe decodifica(*this);
    m_righe.clear();
    if (ordinato) {
        m_righeLette = leggiOrdinate(db, m_stato.TestoSql, decodifica, ultima);
        return m_righeLette;
    }
    return leggiPerChiavi(db, decodifica, ultima);
}

bool scCalcPiedeFat::leggiOrdinate(const QSqlDatabase& db, const QString& testoSql, DecodificaRighe& decodifica,
                                   UltimaVoce& ultima) {
    LetturaRecord l(db, testoSql, kOrigine);
    bool lette = false;
    while (l.Successivo()) {
        lette = true;
        RigaPiede r;
        if (decodifica.Decodifica(l, r))
            aggiungiLetta(r, ultima);
    }
    return lette;
}

bool scCalcPiedeFat::leggiPerChiavi(const QSqlDatabase& db, DecodificaRighe& decodifica, UltimaVoce& ultima) {
    RigheDaOrdinare righe(decodifica);
    m_righeLette = righe.Leggi(db, m_stato.TestoSql);
    if (righe.Vuote())
        return m_righeLette;
    if (righe.PerOrdine(db, [&](RigaPiede& r) { aggiungiLetta(r, ultima); }))
        return true;

    // Too many distinct keys to hand to the database: it sorts the rows themselves.
    righe.Svuota();
    QString testoOrdinato;
    SqlDettagli(testoOrdinato, m_stato.GestVuotiCauz, true);
    leggiOrdinate(db, testoOrdinato, decodifica, ultima);
    return true;
}

void scCalcPiedeFat::aggiungiLetta(RigaPiede& r, UltimaVoce& ultima) {
    aggiungiRiga(r, ultima);
    // The nested withholding-tax run walks these again.
    if (r.soggRitAcc && !m_stato.CalcRitAcc)
        m_righe.push_back(std::move(r));
}

const scCalcPiedeFat::DatiIva& scCalcPiedeFat::datiIva(const QString& iva) {
    if (const auto it = m_datiIva.constFind(iva); it != m_datiIva.constEnd())
        return it.value();
    if (m_principale)
        if (const auto it = m_principale->m_datiIva.constFind(iva); it != m_principale->m_datiIva.constEnd())
            return m_datiIva.insert(iva, it.value()).value();
    const auto& g = shell::globali();
    QSqlQuery q(g.ggGestConn->DatabaseConnessione(g.gsConnPrimaria));
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT Aliquota, TipoIva, DescrizioneBreve, Descrizione, DescrMemo, ApplBolloEse "
                             "FROM TabIva WHERE Iva = ?"));
    q.addBindValue(iva);
    if (!q.exec())
        ErroriDatabase::Solleva(q.lastError(), kOrigine);
    DatiIva dati;
    // A code missing from the table leaves the line without rate and texts.
    if (q.next()) {
        dati.aliquota = Importo::daDouble(doppio(q.value(0)));
        dati.tipoIva = testo(q.value(1));
        dati.descrizione = testo(q.value(2));
        dati.descrLunga = testo(q.value(3));
        dati.descrMemo = testo(q.value(4));
        dati.applBolloEse = testo(q.value(5));
    }
    return m_datiIva.insert(iva, dati).value();
}

void scCalcPiedeFat::aggiungiRiga(const RigaPiede& r, UltimaVoce& ultima) {
    if (r.omaggio == 'I')
        obOmaSIvaPres = true;
    if (r.omaggio == 'S')
        obOmaTotPres = true;

    if (!ultima.riga || r.chiaveIva != ultima.chiaveIva) {
        if (!ogIve->obEsiste(r.chiaveIva)) {
            const DatiIva& dati = datiIva(r.iva);
            scIva& nuova = ogIve->AddIva(r.chiaveIva);
            nuova.osDescrizione = dati.descrizione;
            nuova.osDescrLunga = dati.descrLunga;
            nuova.osDescrMemo = dati.descrMemo;
            nuova.osTipoIva = dati.tipoIva;
            nuova.odAliquota = dati.aliquota;
            nuova.obIvaEsente = TipoIvaEsente(dati.tipoIva);
            nuova.osApplBolloEse = dati.applBolloEse;
        }
        ultima.chiaveIva = r.chiaveIva;
        ultima.riga = &ogIve->ogIva(r.chiaveIva);
        ultima.cp = nullptr;
        ultima.voce = nullptr;
    }
    scIva& riga = *ultima.riga;
    if (!ultima.cp || r.conto != ultima.conto || r.centro != ultima.centro || r.competenza != ultima.competenza) {
        // Accounts and items are only added while the rows are read, so one found stays where it is.
        UltimaVoce::Chiave chiave{&riga, r.conto, r.centro, r.competenza};
        auto it = ultima.voci.find(chiave);
        if (it == ultima.voci.end()) {
            assicuraConto(riga, r.conto, r.centro, r.competenza);
            scControP* cp = &riga.ogControp(r.conto);
            it = ultima.voci.emplace(std::move(chiave), UltimaVoce::Voce{cp, &cp->ogCdcComp(r.centro, r.competenza)})
                     .first;
        }
        ultima.conto = r.conto;
        ultima.centro = r.centro;
        ultima.competenza = r.competenza;
        ultima.cp = it->second.cp;
        ultima.voce = it->second.voce;
    }
    // The amount goes to the line, its account and the account's item.
    const auto aggiungi = [&](ImportiRiepilogo::Membro membro) {
        riga.*membro += r.importo;
        (*ultima.cp).*membro += r.importo;
        (*ultima.voce).*membro += r.importo;
    };

    const bool scontoPag = !odScontoPag.eZero() && r.scontoPag && !mbScoPagSuDett;
    ImportiRiepilogo::Membro membro = nullptr;
    if (r.omaggio == 'I')
        membro = scontoPag ? &ImportiRiepilogo::odSValOmaggioPerSco : &ImportiRiepilogo::odSValOmaggio;
    else if (r.omaggio == 'S')
        membro = &ImportiRiepilogo::odSValOmaggioT;
    else
        membro = scontoPag ? &ImportiRiepilogo::odSValPerSco : &ImportiRiepilogo::odSVal;
    aggiungi(membro);

    if (r.omaggio == 'N' && !r.cauzione) {
        aggiungi(&ImportiRiepilogo::odMerce);
        livelliSconto(riga, r.unitario, r.quantita, r.sconto);
    }
}

const std::vector<double>& scCalcPiedeFat::percentualiSconto(const QString& sconto) {
    auto it = m_percentualiSconto.find(sconto);
    if (it != m_percentualiSconto.end())
        return it.value();
    // Level i (from 2) applies the first i - 1 terms; past the last term the text keeps its trailing "+".
    QStringList termini;
    const int k = ggUtil().DividiTesto(sconto, QStringLiteral("+"), termini);
    std::vector<double> percentuali;
    QString parziale;
    for (int i = 2; i <= k + 2; ++i) {
        if (i <= k + 1)
            parziale += termini.value(i - 1);
        percentuali.push_back(util::ScontoEquivalente(parziale, 0, 6));
        if (i <= k + 1)
            parziale += QLatin1Char('+');
    }
    return m_percentualiSconto.insert(sconto, std::move(percentuali)).value();
}

void scCalcPiedeFat::livelliSconto(scIva& riga, double unitario, double quantita, const QString& sconto) {
    const int dec = m_stato.NumDecMoneta;
    const bool arrUnit = shell::globali().gbArrUnitIntermedio;
    const auto aggiungi = [&](int livello, double valore) {
        riga.odMerceSco(livello, riga.odMerceSco(livello) + valore);
    };

    const QString scontoPulito = sconto.trimmed();
    if (!scontoPulito.isEmpty() && scontoPulito != QLatin1String("0")) {
        const std::vector<double>& percentuali = percentualiSconto(scontoPulito);
        const int k = int(percentuali.size()) - 1;
        riga.PrepMerceSco(k + 1);
        ChiaveSconto chiave{std::bit_cast<quint64>(unitario), std::bit_cast<quint64>(quantita), scontoPulito};
        auto it = m_valoriSconto.find(chiave);
        if (it == m_valoriSconto.end()) {
            ValoriSconto valori;
            // Levels past the last term repeat its percentage: the value of the level before serves them.
            double valore = 0;
            for (std::size_t j = 0; j < percentuali.size(); ++j) {
                if (j == 0 || percentuali[j] != percentuali[j - 1]) {
                    valore = util::ImportoNettoRiga(unitario, quantita, percentuali[j], arrUnit, dec);
                    if (!arrUnit)
                        valore = ArrotondaVicino(valore, dec);
                }
                valori.perPercentuale.push_back(valore);
            }
            valori.livello1 = util::ImportoNettoRiga(unitario, quantita, 0, false, dec);
            // Beyond a few thousand combinations the rows hardly repeat them: the last ones are not kept.
            if (m_valoriSconto.size() >= kMassimoValoriSconto)
                m_valoriSconto.clear();
            it = m_valoriSconto.emplace(std::move(chiave), std::move(valori)).first;
        }
        const ValoriSconto& valori = it->second;
        for (int i = 2; i <= riga.oiNumSconti(); ++i)
            aggiungi(i, valori.perPercentuale[std::size_t(qMin(i, k + 2) - 2)]);
        aggiungi(1, valori.livello1);
        return;
    }
    if (riga.oiNumSconti() == 0)
        riga.PrepMerceSco(1);
    if (riga.oiNumSconti() >= 2) {
        const double valore = ArrotondaVicino(util::ImportoNettoRiga(unitario, quantita, 0, false, dec), dec);
        for (int i = 2; i <= riga.oiNumSconti(); ++i)
            aggiungi(i, valore);
    }
    aggiungi(1, util::ImportoNettoRiga(unitario, quantita, 0, false, dec));
}

void scCalcPiedeFat::calcolaTotMerceImpon() {
    if (!ogIve)
        ogIve = std::make_shared<scIve>();
    const bool ivati = m_stato.PrezziIvati.compare(QStringLiteral("S"), Qt::CaseInsensitive) == 0;
    Importo totale;
    for (const scIva& riga : ogIve->ocCollIva)
        totale += ivati ? Importo::daDouble(util::ScorporaIva(riga.odMerce.inDouble(), riga.odAliquota.inDouble(),
                                                              m_stato.NumDecMoneta))
                        : riga.odMerce;
    m_stato.TotMerceImpon = totale;
}

} // namespace totals
