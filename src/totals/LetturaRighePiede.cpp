// The document's rows (and level rows) as the footer reads them: the statement, its records and their order.
#include "LetturaRighePiede.h"

#include "ArrotondamentoVeloce.h"
#include "OrdineChiavi.h"

#include "DialettoSql.h"
#include "GestRecordsetLettura.h"
#include "SqlPiedeFat.h"
#include "TipiCampo.h"
#include "UtilGenerali.h"

#include <QDate>
#include <QHash>

#include <algorithm>
#include <array>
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

// A stored date read as the record-set component reads one: Null none, an ISO text its date.
QDate data(const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return QDate();
    if (v.metaType().id() == QMetaType::QString) {
        const QVariant letta = DialettoSql::DataDaTesto(v.toString());
        return ggUtil().ValoreData(letta.isValid() ? letta : v);
    }
    return ggUtil().ValoreData(v);
}

char maiuscola(char c) {
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// The one letter of a flag or kind column in upper case, as util::UgualeA compares it (blanks trimmed, letter
// case aside: a letter that folds to an ASCII one counts as that one); 0 for a text of any other length. Read
// once, it answers every letter the column is tested for.
char lettera(const LetturaRecord& l, int colonna) {
    if (const auto ascii = l.Ascii(colonna)) {
        const QLatin1StringView t = ascii->trimmed();
        return t.size() == 1 ? maiuscola(t.front().toLatin1()) : 0;
    }
    const QString t = l.Testo(colonna).trimmed();
    if (t.size() != 1)
        return 0;
    const char16_t piegata = t.front().toCaseFolded().unicode();
    return piegata < 0x80 ? maiuscola(char(piegata)) : 0;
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
        const auto byte = l.Byte(colonna);
        if (!byte)
            return l.Testo(colonna);
        const auto it = m_testi.constFind(QByteArray::fromRawData(byte->data(), byte->size()));
        if (it != m_testi.constEnd())
            return it.value();
        QString testo = l.Testo(colonna);
        // Values that hardly recur are not worth keeping.
        if (m_testi.size() < kMassimoTesti)
            m_testi.insert(byte->toByteArray(), testo);
        return testo;
    }

private:
    static constexpr qsizetype kMassimoTesti = 1000;
    QHash<QByteArray, QString> m_testi;
};

char tipoOmaggio(const LetturaRecord& l, int colonna) {
    const char tipo = lettera(l, colonna);
    return tipo == 'I' || tipo == 'S' || tipo == 'N' ? tipo : 0;
}

// The sort keys of the rows, in the statement's ORDER BY: VAT code and account, then (the row number between
// them) the two level codes. All but the account sort by their lower case.
constexpr int kChiaviOrdine = 4;
constexpr std::array<bool, kChiaviOrdine> kChiaviMinuscole = {true, false, true, true};

} // namespace

QString LetturaRighePiede::Sql(bool ordinato) const {
    const QString& d = m_imp.tabDett;
    const QString& l = m_imp.tabLiv;
    const bool livelli = m_imp.Livelli();
    const QString conto =
        sql::ContoUnito(d, QStringLiteral("GruppoVen"), QStringLiteral("MastroVen"), QStringLiteral("ContoVen"));
    // Only what the step reads: the VAT code's texts come once per code (datiIva), not once per row.
    // Read by position: no column needs a name of its own.
    QString testoSql = QStringLiteral("SELECT ") + sql::ColonneSenzaNome(d, kColonneRiga);
    if (m_imp.margine)
        testoSql += QStringLiteral(", ") + d + QStringLiteral(".BeneUsato");
    testoSql += QStringLiteral(", ") + conto + QStringLiteral(" AS Conto");
    if (livelli)
        testoSql += QStringLiteral(", ") + sql::ColonneSenzaNome(l, kColonneLivello);
    if (m_imp.gestVuotiCauz)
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
    if (m_imp.gestVuotiCauz)
        testoSql += QStringLiteral(" LEFT JOIN Articoli ON ") + d + QStringLiteral(".Articolo = Articoli.Articolo");
    testoSql += QStringLiteral(" WHERE ") + d + QStringLiteral(".NumRif = ") +
                ggUtil().LetteraleSql(qint64(m_imp.numRif), TipoLetterale::Lungo) + QStringLiteral(" AND ") + d +
                QStringLiteral(".Anno = ") + ggUtil().LetteraleSql(m_imp.anno, TipoLetterale::Intero);
    if (livelli)
        testoSql += QStringLiteral(" AND ") + sql::UnaDelleLettere(d, QStringLiteral("TipoRiga"), QStringLiteral("MA"));
    if (!ordinato)
        return testoSql;
    testoSql += QStringLiteral(" ORDER BY ") + sql::ChiaveCodice(d, QStringLiteral("Iva")) + QStringLiteral(", ") +
                conto + QStringLiteral(", ") + d + QStringLiteral(".RigDet");
    if (livelli)
        testoSql += QStringLiteral(", ") + sql::ChiaveCodice(l, QStringLiteral("Livello1")) + QStringLiteral(", ") +
                    sql::ChiaveCodice(l, QStringLiteral("Livello2"));
    return testoSql;
}

// Decodes the records of the rows' statement, whose columns follow the run's settings (levels, margin scheme,
// deposit containers); the texts that recur from row to row are built once.
class LetturaRighePiede::DecodificaRighe {
public:
    explicit DecodificaRighe(const ImpostazioniRighePiede& imp)
        : m_imp(imp), m_livelli(imp.Livelli()), m_margine(imp.margine) {
        m_beneUsato = m_margine ? kColonneFisse : -1;
        m_conto = kColonneFisse + (m_margine ? 1 : 0);
        m_inizioLivello = m_livelli ? m_conto + 1 : -1;
        const int dopoLivello = m_conto + 1 + (m_livelli ? int(kColonneLivello.size()) : 0);
        m_cauzione = m_imp.gestVuotiCauz ? dopoLivello : -1;
        m_inizioChiavi = dopoLivello + (m_cauzione >= 0 ? 1 : 0);
    }

    bool Livelli() const { return m_livelli; }
    // The columns of the sort keys: VAT code, account, then the level codes (the unsorted statement only).
    std::array<int, kChiaviOrdine> ColonneChiavi() const {
        return {cIva, m_conto, m_inizioLivello + lLivello1, m_inizioChiavi + 1};
    }
    // The row number's column (the unsorted statement only).
    int ColonnaRigDet() const { return m_inizioChiavi; }

    // The sort keys of the VAT code and the account: their texts then come from the keys' own, one look-up
    // giving both the text and the key.
    void UsaChiavi(ChiaviOrdine* iva, ChiaviOrdine* conto) {
        m_chiaviIva = iva;
        m_chiaviConto = conto;
    }
    // The ids of the last record's VAT code and account among the keys given to UsaChiavi.
    int IdIva() const { return m_idIva; }
    int IdConto() const { return m_idConto; }

    // The current record as the step adds it; false for a record the run passes over.
    bool Decodifica(const LetturaRecord& l, RigaPiede& r) {
        const char tipoRiga = lettera(l, cTipoRiga);
        if (tipoRiga != 'A' && tipoRiga != 'M')
            return false;
        r.soggRitAcc = lettera(l, cSoggRitAcc) == 'S';
        // A run on the withholding-tax base alone has no use for the other rows.
        if (m_imp.calcRitAcc && !r.soggRitAcc)
            return false;
        r.omaggio = tipoOmaggio(l, cOmaggio);
        r.conto = testoChiave(l, m_conto, m_chiaviConto, m_idConto, m_conti);
        if (r.conto.isEmpty())
            r.conto = m_imp.contoVendite;
        r.centro = m_centri.Testo(l, cCentro);
        r.competenza = competenza(l);

        r.iva = testoChiave(l, cIva, m_chiaviIva, m_idIva, m_codiciIva);
        r.chiaveIva = r.iva;
        if (m_margine && !vuoto(l, m_beneUsato))
            r.chiaveIva += QStringLiteral("~§") + l.Testo(m_beneUsato);
        importi(l, r);
        return true;
    }

private:
    static QString testoChiave(const LetturaRecord& l, int colonna, ChiaviOrdine* chiavi, int& id,
                               TestiRicorrenti& testi) {
        if (!chiavi)
            return testi.Testo(l, colonna);
        id = chiavi->Id(l, colonna);
        return chiavi->Testo(id);
    }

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
        r.importo = ImportoArrotondato(l.Numero(colonna(cValTotale, lValTotale)), m_imp.numDecMoneta);
        r.scontoPag = lettera(l, cFlScontoPag) == 'S';
        r.cauzione = m_cauzione >= 0 && lettera(l, m_cauzione) == 'S';
        if (r.omaggio == 'N' && !r.cauzione) {
            r.unitario = Importo::daDouble(l.Numero(colonna(cValUnitario, lValUnitario))).inDouble();
            r.quantita = l.Numero(colonna(cQta, lQta));
            r.sconto = m_sconti.Testo(l, colonna(cScontoTot, lScontoTot));
        }
    }

    const ImpostazioniRighePiede& m_imp;
    const bool m_livelli;
    const bool m_margine;
    int m_beneUsato = -1;     // under the margin scheme only
    int m_conto = 0;          // the account, as one text
    int m_inizioLivello = -1; // the level row's first column, when levels are read
    int m_cauzione = -1;      // the deposit flag, when containers are managed
    int m_inizioChiavi = 0;   // what the unsorted statement adds for the sort
    TestiRicorrenti m_conti, m_centri, m_codiciIva, m_sconti;
    ChiaviOrdine* m_chiaviIva = nullptr;
    ChiaviOrdine* m_chiaviConto = nullptr;
    int m_idIva = -1;
    int m_idConto = -1;
};

// The rows read unsorted, each with the ids of its sort keys: the database sorts only the few distinct keys, and
// the rows follow their order (sorting thousands of rows by code texts is most of a big document's reading).
class LetturaRighePiede::RigheDaOrdinare {
public:
    explicit RigheDaOrdinare(DecodificaRighe& decodifica)
        : m_decodifica(decodifica), m_numChiavi(decodifica.Livelli() ? kChiaviOrdine : 2) {
        for (int k = 0; k < kChiaviOrdine; ++k)
            m_chiavi[std::size_t(k)].minuscole = kChiaviMinuscole[std::size_t(k)];
        m_decodifica.UsaChiavi(&m_chiavi[0], &m_chiavi[1]);
    }
    ~RigheDaOrdinare() { m_decodifica.UsaChiavi(nullptr, nullptr); }
    RigheDaOrdinare(const RigheDaOrdinare&) = delete;
    RigheDaOrdinare& operator=(const RigheDaOrdinare&) = delete;

    // Runs the unsorted statement and keeps the rows the run adds; false when it gave no record at all.
    bool Leggi(const QSqlDatabase& db, const QString& testoSql) {
        const std::array<int, kChiaviOrdine> colonne = m_decodifica.ColonneChiavi();
        // One record at a time: the rows kept are much smaller than the records they come from. No statement runs
        // on the connection before the last record has been read.
        LetturaRecord l(db, testoSql, kOrigine, LetturaRecord::Consegna::Flusso);
        bool lette = false;
        while (l.Successivo()) {
            lette = true;
            Ordinabile o;
            if (!m_decodifica.Decodifica(l, o.riga))
                continue;
            // The VAT code's and the account's were found while decoding.
            o.chiavi[0] = m_decodifica.IdIva();
            o.chiavi[1] = m_decodifica.IdConto();
            for (int k = 2; k < m_numChiavi; ++k)
                o.chiavi[std::size_t(k)] = m_chiavi[std::size_t(k)].Id(l, colonne[std::size_t(k)]);
            o.rigDet = qint64(l.Numero(m_decodifica.ColonnaRigDet()));
            m_righe.push_back(std::move(o));
        }
        return lette;
    }

    bool Vuote() const { return m_righe.empty(); }
    // Drops the rows, and the decoding goes on without the keys.
    void Svuota() {
        m_righe.clear();
        m_decodifica.UsaChiavi(nullptr, nullptr);
    }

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

bool LetturaRighePiede::Leggi(const QSqlDatabase& db, const QString& testoSql, bool ordinato,
                              const std::function<void(RigaPiede&)>& aggiungi) const {
    DecodificaRighe decodifica(m_imp);
    if (ordinato)
        return leggiOrdinate(db, testoSql, decodifica, aggiungi);
    RigheDaOrdinare righe(decodifica);
    const bool lette = righe.Leggi(db, testoSql);
    if (righe.Vuote() || righe.PerOrdine(db, aggiungi))
        return lette;

    // Too many distinct keys to hand to the database: it sorts the rows themselves.
    righe.Svuota();
    leggiOrdinate(db, Sql(true), decodifica, aggiungi);
    return true;
}

bool LetturaRighePiede::leggiOrdinate(const QSqlDatabase& db, const QString& testoSql, DecodificaRighe& decodifica,
                                      const std::function<void(RigaPiede&)>& aggiungi) const {
    LetturaRecord l(db, testoSql, kOrigine);
    bool lette = false;
    while (l.Successivo()) {
        lette = true;
        RigaPiede r;
        if (decodifica.Decodifica(l, r))
            aggiungi(r);
    }
    return lette;
}

} // namespace totals
