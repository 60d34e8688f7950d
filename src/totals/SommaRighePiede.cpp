// The document's rows added into the VAT summary.
#include "SommaRighePiede.h"

#include "ArrotondamentoVeloce.h"
#include "RegoleIva.h"
#include "scIve.h"

#include "AritmeticaImporti.h"
#include "ErroriDatabase.h"
#include "GestRecordsetLettura.h"
#include "UtilGenerali.h"

#include <QSqlError>
#include <QSqlQuery>

#include <bit>

namespace totals {

namespace {

// The origin passed along with the database error when the VAT code query fails.
const QString kOrigine = QStringLiteral("scCalcPiedeFat");

// The most price, quantity and discount combinations whose level values a run keeps at once.
constexpr std::size_t kMassimoValoriSconto = 4096;

// A stored text as the record-set component reads it: Null is blank.
QString testo(const QVariant& v) {
    return !v.isValid() || v.isNull() ? QString() : v.toString();
}

} // namespace

// Looks in this run's cache, then in the main run's, and queries TabIva only when neither has the
// code. Whatever comes out is stored in m_dati, the empty data of a missing code too, so that code
// is not queried again. The reference points into a QHash, where a later insertion may move the
// values: copy what is needed before asking for another code, as voceDellaRiga does.
const DatiIva& CodiciIvaPiede::Dati(const QSqlDatabase& db, const QString& iva) {
    if (const auto it = m_dati.constFind(iva); it != m_dati.constEnd())
        return it.value();
    // The main run's cache is only read: its entry is copied into this one, and codes first met by
    // a nested run are not added to the main run's.
    if (m_principale)
        if (const auto it = m_principale->m_dati.constFind(iva); it != m_principale->m_dati.constEnd())
            return m_dati.insert(iva, it.value()).value();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT Aliquota, TipoIva, DescrizioneBreve, Descrizione, DescrMemo, ApplBolloEse "
                             "FROM TabIva WHERE Iva = ?"));
    q.addBindValue(iva);
    if (!q.exec())
        ErroriDatabase::Solleva(q.lastError(), kOrigine);
    DatiIva dati;
    if (q.next()) {
        dati.aliquota = Importo::daDouble(LetturaRecord::NumeroDi(q.value(0)));
        dati.tipoIva = testo(q.value(1));
        dati.descrizione = testo(q.value(2));
        dati.descrLunga = testo(q.value(3));
        dati.descrMemo = testo(q.value(4));
        dati.applBolloEse = testo(q.value(5));
    }
    return m_dati.insert(iva, dati).value();
}

// The VAT line enters the key by its address, the other parts by their exact text, so the hash
// agrees with the defaulted equality.
std::size_t SommaRighePiede::HashChiave::operator()(const Chiave& k) const noexcept {
    return qHashMulti(0, k.riga, k.conto, k.centro, k.competenza);
}

std::size_t SommaRighePiede::HashChiaveSconto::operator()(const ChiaveSconto& k) const noexcept {
    return qHashMulti(0, k.unitario, k.quantita, k.sconto);
}

// The summary and the code cache are held by reference and must outlive this object. The rules are
// fixed for its whole life, which the caches of discount values rely on.
SommaRighePiede::SommaRighePiede(scIve& ive, CodiciIvaPiede& codiciIva, const QSqlDatabase& db, RegoleSommaRighe regole)
    : m_ive(ive), m_codiciIva(codiciIva), m_db(db), m_regole(regole) {}

SommaRighePiede::~SommaRighePiede() = default;

void SommaRighePiede::Aggiungi(const RigaPiede& r) {
    if (r.omaggio == 'I')
        m_omaggiSenzaIva = true;
    if (r.omaggio == 'S')
        m_omaggiTotali = true;
    // Must come before the amounts: it leaves m_riga, m_cp and m_voce pointing at the row's line,
    // account and item, which the lambda below dereferences.
    voceDellaRiga(r);

    // The amount goes to the line, its account and the account's item.
    scIva& riga = *m_riga;
    // A pointer to member selects the same total on all three levels, so line, account and item
    // grow by the same amount.
    const auto aggiungi = [&](ImportiRiepilogo::Membro membro) {
        riga.*membro += r.importo;
        (*m_cp).*membro += r.importo;
        (*m_voce).*membro += r.importo;
    };
    // The row's own flag counts only when the run applies the payment discount to rows. Rows with
    // 'S' have one total, whatever this flag says.
    const bool scontoPag = m_regole.scontoPagSuRighe && r.scontoPag;
    ImportiRiepilogo::Membro membro = nullptr;
    if (r.omaggio == 'I')
        membro = scontoPag ? &ImportiRiepilogo::odSValOmaggioPerSco : &ImportiRiepilogo::odSValOmaggio;
    else if (r.omaggio == 'S')
        membro = &ImportiRiepilogo::odSValOmaggioT;
    else
        membro = scontoPag ? &ImportiRiepilogo::odSValPerSco : &ImportiRiepilogo::odSVal;
    aggiungi(membro);

    // Goods and discount levels take only plain rows. A plain row of 100 adds 100 to odSVal (or
    // odSValPerSco) and to odMerce; an 'I' row of 100 adds it to its gift total alone.
    if (r.omaggio == 'N' && !r.cauzione) {
        aggiungi(&ImportiRiepilogo::odMerce);
        livelliSconto(riga, r.unitario, r.quantita, r.sconto);
    }
}

void SommaRighePiede::voceDellaRiga(const RigaPiede& r) {
    // The null test makes the first row look its line up even when its key is empty, since
    // m_chiaveIva also starts empty.
    if (!m_riga || r.chiaveIva != m_chiaveIva) {
        // The line is found by chiaveIva, but its texts and rate are read by the plain code r.iva.
        // They are written only when the line is created; a line already there keeps its own.
        if (!m_ive.obEsiste(r.chiaveIva)) {
            const DatiIva& dati = m_codiciIva.Dati(m_db, r.iva);
            scIva& nuova = m_ive.AddIva(r.chiaveIva);
            nuova.osDescrizione = dati.descrizione;
            nuova.osDescrLunga = dati.descrLunga;
            nuova.osDescrMemo = dati.descrMemo;
            nuova.osTipoIva = dati.tipoIva;
            nuova.odAliquota = dati.aliquota;
            nuova.obIvaEsente = TipoIvaEsente(dati.tipoIva);
            nuova.osApplBolloEse = dati.applBolloEse;
        }
        m_chiaveIva = r.chiaveIva;
        m_riga = &m_ive.ogIva(r.chiaveIva);
        // Account and item belong to the line just left. Without this reset, a new line whose
        // first row has the same account, cost centre and period would keep adding to the old one.
        m_cp = nullptr;
        m_voce = nullptr;
    }
    if (m_cp && r.conto == m_conto && r.centro == m_centro && r.competenza == m_competenza)
        return;
    // Accounts and items are only added while the rows are read, so one found stays where it is.
    Chiave chiave{m_riga, r.conto, r.centro, r.competenza};
    auto it = m_voci.find(chiave);
    if (it == m_voci.end()) {
        m_riga->AssicuraCdcComp(r.conto, r.centro, r.competenza);
        scControP* cp = &m_riga->ogControp(r.conto);
        // The key is moved into the map here, so the remembered texts below are copied from the
        // row and not from it.
        it = m_voci.emplace(std::move(chiave), Voce{cp, &cp->ogCdcComp(r.centro, r.competenza)}).first;
    }
    m_conto = r.conto;
    m_centro = r.centro;
    m_competenza = r.competenza;
    m_cp = it->second.cp;
    m_voce = it->second.voce;
}

// Entry j of the result serves level j + 2. If "10+5" splits into two terms, the texts evaluated
// are "10", "10+5" and "10+5+", for levels 2, 3 and 4. The reference lasts until another text is
// inserted.
const std::vector<double>& SommaRighePiede::percentualiSconto(const QString& sconto) {
    auto it = m_percentualiSconto.find(sconto);
    if (it != m_percentualiSconto.end())
        return it.value();
    // Level i (from 2) applies the first i - 1 terms; past the last term the text keeps its trailing "+".
    QStringList termini;
    // The terms are read from index 1 to k, not from 0.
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

// Adds one row to every discount level of its line: level 1 takes the value without discount,
// level i from 2 the value after the first i - 1 terms. A row with fewer terms than the line has
// levels repeats its last value on the rest, so each level receives something from the row.
void SommaRighePiede::livelliSconto(scIva& riga, double unitario, double quantita, const QString& sconto) {
    const int dec = m_regole.numDecMoneta;
    const bool arrUnit = m_regole.arrUnitIntermedio;
    const auto aggiungi = [&](int livello, double valore) {
        riga.odMerceSco(livello, riga.odMerceSco(livello) + valore);
    };

    const QString scontoPulito = sconto.trimmed();
    if (!scontoPulito.isEmpty() && scontoPulito != QLatin1String("0")) {
        const std::vector<double>& percentuali = percentualiSconto(scontoPulito);
        // The list has one entry more than the terms, so k is their number: "10+5" gives three
        // entries, k = 2, and level k + 1 = 3 is the last one prepared.
        const int k = int(percentuali.size()) - 1;
        riga.PrepMerceSco(k + 1);
        // Price and quantity are compared by their bits, so only identical doubles share a cached
        // result. Rounding rule and decimals are not in the key because they cannot change within
        // a run.
        ChiaveSconto chiave{std::bit_cast<quint64>(unitario), std::bit_cast<quint64>(quantita), scontoPulito};
        auto it = m_valoriSconto.find(chiave);
        if (it == m_valoriSconto.end()) {
            ValoriSconto valori;
            // Levels past the last term repeat its percentage: the value of the level before serves them.
            double valore = 0;
            for (std::size_t j = 0; j < percentuali.size(); ++j) {
                if (j == 0 || percentuali[j] != percentuali[j - 1]) {
                    valore = util::ImportoNettoRiga(unitario, quantita, percentuali[j], arrUnit, dec);
                    // Rounded here only when the unit price was not rounded first; otherwise the
                    // function's result is taken as it is.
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
        // The index stops at the last entry: with k = 2, levels 2, 3 and 4 read entries 0, 1 and
        // 2, and level 5 and above read entry 2 again.
        for (int i = 2; i <= riga.oiNumSconti(); ++i)
            aggiungi(i, valori.perPercentuale[std::size_t(qMin(i, k + 2) - 2)]);
        aggiungi(1, valori.livello1);
        return;
    }
    if (riga.oiNumSconti() == 0)
        riga.PrepMerceSco(1);
    // Levels opened by discounted rows must include this row too, at its full value, or they would
    // total fewer rows than level 1.
    if (riga.oiNumSconti() >= 2) {
        const double valore = ArrotondaVicino(util::ImportoNettoRiga(unitario, quantita, 0, false, dec), dec);
        for (int i = 2; i <= riga.oiNumSconti(); ++i)
            aggiungi(i, valore);
    }
    aggiungi(1, util::ImportoNettoRiga(unitario, quantita, 0, false, dec));
}

} // namespace totals
