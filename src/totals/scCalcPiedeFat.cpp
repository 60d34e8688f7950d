/*
 * Computes the footer totals of one document and keeps them as members of the object. CalcPiedeFat
 * drives the run: settings and table names, header, stamp table, rows and expenses, then VAT,
 * withholding, totals, stamps and the amount to pay. The steps share ogIve, the VAT summary, and
 * m_stato, the state of the run, and each builds on what the ones before left there, so their
 * order cannot be changed freely. Exceptions raised by the steps become lines of osErrori, while
 * the indexed accessors for the instalment charges raise to their caller.
 */
#include "scCalcPiedeFat.h"

#include "ArrotondamentoVeloce.h"
#include "RipartizioneSpese.h"

#include "ValoriCampo.h"
#include "ElencoErrori.h"
#include "ErroreEsecuzione.h"
#include "ErroriTotali.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "MenuClient.h"
#include "ParametriMenu.h"
#include "UtilGenerali.h"

namespace totals {

namespace {

// The tables of the suite's document kinds that the engine may read; the document-type definition adds its own.
const QStringList kTabelleDocumenti = {
    QStringLiteral("QuotixTest"),  QStringLiteral("QuotixDett"),  QStringLiteral("QuotixLiv"),
    QStringLiteral("QuotixSpese"), QStringLiteral("OrdVenTest"),  QStringLiteral("OrdVenDett"),
    QStringLiteral("OrdVenLiv"),   QStringLiteral("OrdVenSpese"), QStringLiteral("DdtTest"),
    QStringLiteral("DdtDett"),     QStringLiteral("DdtLiv"),      QStringLiteral("DdtSpese"),
    QStringLiteral("FatTest"),     QStringLiteral("FatDett"),     QStringLiteral("FatLiv"),
    QStringLiteral("FatSpese"),    QStringLiteral("OrdAcqTes"),
};

// The allowed spelling of a table name, or nothing when the name is not one of the allowed tables.
std::optional<QString> tabellaAmmessa(const QString& nome) {
    const auto& g = shell::globali();
    QStringList ammesse = kTabelleDocumenti;
    ammesse << g.gsTabTesta << g.gsTabDett << g.gsTabLiv << g.gsTabSpese;
    // Blank entries are passed over, so a blank name cannot match a table that is not configured.
    // The list's own spelling is returned, not the caller's.
    for (const QString& t : ammesse)
        if (!t.isEmpty() && t.compare(nome.trimmed(), Qt::CaseInsensitive) == 0)
            return t;
    return std::nullopt;
}

// Only "S" or "s" counts as yes; a missing or Null parameter reads as an empty text and so as no.
bool eS(const QVariant& valore) {
    return valore.toString().compare(QStringLiteral("S"), Qt::CaseInsensitive) == 0;
}

} // namespace

scCalcPiedeFat::scCalcPiedeFat() = default;
scCalcPiedeFat::~scCalcPiedeFat() = default;

// Brings every result back to its starting value. The shared objects are created once and then
// emptied in place, so whoever holds the same pointer sees the new run's figures.
void scCalcPiedeFat::AzzeraVarPiede() {
    if (!ogIve)
        ogIve = std::make_shared<scIve>();
    ogIve->Clear();
    odTotMerce = odTotEsente = odTotEsenteAppBol = odTotSpese = odTotFattura = odTotIva = odTotBolli = Importo();
    odAbbuono = odAcconto = odTotOmaggi = odTotOmaggiNoIva = Importo();
    obFattEsente = false;
    osErrori.clear();
    oiNumErrori = 0;
    odTotPagare = odTotImponibile = odTotImpOmaggi = odTotImpRitAcc = odTotImpRitAccEff = odRitAcc = Importo();
    osGruppoBol.clear();
    osMastroBol.clear();
    osContoBol.clear();
    obApplScontoPag = false;
    odScontoPag = Importo();
    osScontoPag.clear();
    obOmaSIvaPres = obOmaTotPres = false;
    oiNumSconti = 0;
    // Element 0 is only a filler: discount levels start at 1, as odTotMerceSco expects.
    mdMerceSco = QList<double>{0.0};
    if (!ogSpese)
        ogSpese = std::make_shared<TabellaImporti>();
    ogSpese->SvuotaImporti();
    if (!ogSpesePerc)
        ogSpesePerc = std::make_shared<TabellaImporti>();
    ogSpesePerc->SvuotaImporti();
}

// With pbCalcRitAcc set, the run skips both CalcolaRitenutaAcconto and the stamp calculation. When
// a step fails or returns false the later ones are not run, and the results reached so far stay in
// the members.
void scCalcPiedeFat::CalcPiedeFat(int piAnno, long plNumRif, bool pbCalcRitAcc, double pdPercRitAcc,
                                  const std::optional<QVariant>& pvAddBolli) {
    m_stato = StatoCalcolo{};
    // An argument left out is remembered apart from one passed as Null, since both leave AddBolli
    // blank.
    m_stato.AddBolliAssente = !pvAddBolli.has_value();
    m_stato.AddBolli = pvAddBolli.value_or(QVariant());
    m_stato.CalcRitAcc = pbCalcRitAcc;
    m_stato.PercRitAcc = pdPercRitAcc;
    m_colonneTestata.clear();
    msRsTestata.clear();
    m_gestTestata = m_gestBolli = nullptr;
    m_sqlTestata.clear();
    m_sqlBolli.clear();
    m_codiciIva.Svuota();
    m_righe.clear();
    m_righeLette = false;
    m_firmaRighe.clear();
    msRsSpese.clear();
    try {
        AzzeraVarPiede();
        miAnno = piAnno;
        mlNumRif = plNumRif;
        msPasso = QStringLiteral("Lettura testata");
        leggiImpostazioni();
        if (!mgRecordset)
            mgRecordset = std::make_unique<GestRecordset>();
        // The table check comes first because it also corrects the names that the reading steps
        // put into their SQL.
        if (controllaTabelle() && LetturaTestata()) {
            LetturaBolli();
            if (LetturaDettagli()) {
                LetturaSpese();
                passiDopoSpese();
                RipartizioneIvaSpese();
                // When the withholding step runs and returns false, totals, stamps and amount to
                // pay are all left out.
                if (pbCalcRitAcc || CalcolaRitenutaAcconto()) {
                    CalcoloTotali();
                    if (!pbCalcRitAcc && m_stato.BolliLetti)
                        CalcoloBolli();
                    ParteFinale();
                }
            }
        }
    } catch (const ErroreEsecuzione& e) {
        // The error line quotes msPasso, so the step name must still be there; it is cleared only
        // after the handlers.
        AggErrore(e.numero(), e.descrizione());
    } catch (const std::exception& e) {
        AggErrore(NumeriErrore::TipoNonCorrispondente, QString::fromLocal8Bit(e.what()));
    }
    // End of the run: the record-sets go with their component, whatever happened before.
    msPasso.clear();
    // Cleared before the component is released, so neither pointer is left aimed at a destroyed
    // record-set component.
    m_gestTestata = m_gestBolli = nullptr;
    mgRecordset.reset();
}

void scCalcPiedeFat::leggiImpostazioni() {
    MenuClient* menu = shell::globali().ggMenuClient;
    if (!menu)
        SollevaOggettoNonImpostato(QStringLiteral("scCalcPiedeFat::CalcPiedeFat"));
    mbGesTaglie = eS(menu->LeggiParametro(QStringLiteral("Mag.GesTaglie"), QString()));
    // Group, master and account are joined without a separator, in the same order as
    // sql::ContoUnito joins them in SQL.
    m_stato.ContoVendite = menu->LeggiParametro(QStringLiteral("CauCon.GruppoVen"), QString()).toString() +
                           menu->LeggiParametro(QStringLiteral("CauCon.MastroVen"), QString()).toString() +
                           menu->LeggiParametro(QStringLiteral("CauCon.ContoVen"), QString()).toString();
    m_stato.GestVuotiCauz =
        eS(shell::LeggiParPers(QStringLiteral("Fatture"), QStringLiteral("GestVuotiCauz"), QString()));
    obCassaPrevNoImpon =
        eS(shell::LeggiParPers(QStringLiteral("Tutti"), QStringLiteral("CassaPrevNoImpon"), QString()));
}

// Header and row tables are required; the levels and expenses tables may be blank. Each accepted
// name is written back in the allowed spelling, so " fattest " becomes "FatTest". The first
// refused name records an error and ends the run.
bool scCalcPiedeFat::controllaTabelle() {
    // Table names reach the SQL text as they are, so only the known document tables are accepted.
    struct Voce {
        // Points at the member itself, so the assignment in the loop changes the object's table
        // name.
        QString* nome;
        bool facoltativa;
    };
    for (const Voce& v :
         {Voce{&osTabTesta, false}, Voce{&osTabDett, false}, Voce{&osTabLiv, true}, Voce{&osTabSpese, true}}) {
        if (v.facoltativa && v.nome->trimmed().isEmpty())
            continue;
        const auto ammessa = tabellaAmmessa(*v.nome);
        if (!ammessa) {
            AggErrore(0, QStringLiteral("Tabella non ammessa nel calcolo dei totali: ") + *v.nome);
            return false;
        }
        *v.nome = *ammessa;
    }
    if (!shell::globali().ggGestConn)
        SollevaOggettoNonImpostato(QStringLiteral("scCalcPiedeFat::CalcPiedeFat"));
    return true;
}

// Prices that include VAT have their expenses handled first, then comes the payment discount, and
// VAT last, on amounts already discounted.
void scCalcPiedeFat::passiDopoSpese() {
    const QString& ivati = m_stato.PrezziIvati;
    const int dec = m_stato.NumDecMoneta;
    if (prezziIvati())
        CalcIvSpese(dec);
    // Expenses still to apportion get their payment discount once they sit on their real lines.
    if (!ogIve->obEsiste(IvaDaRipartire()))
        CalcoloScontoPagamento(ivati, dec);
    CalcoloIva(ivati, dec);
}

void scCalcPiedeFat::RipartizioneIvaSpese() {
    msPasso = QStringLiteral("Ripartizione IVA spese");
    // Set before the early return, so the flag is right for documents without expenses to
    // apportion too, and before the apportioning that takes it as an argument.
    obFattEsente = SoloLineeEsenti(*ogIve);
    if (!ogIve->obEsiste(IvaDaRipartire()))
        return;
    RipartisciSpese(*ogIve, obFattEsente, m_stato.NumDecMoneta, prezziIvati());
    // The discount was held back by passiDopoSpese while the line to apportion existed, so it is
    // applied here for the first time. VAT was already worked out there and is done again on the
    // changed lines.
    CalcoloScontoPagamento(m_stato.PrezziIvati, m_stato.NumDecMoneta);
    CalcoloIva(m_stato.PrezziIvati, m_stato.NumDecMoneta);
}

bool scCalcPiedeFat::prezziIvati() const {
    return eS(m_stato.PrezziIvati);
}

void scCalcPiedeFat::ParteFinale() {
    msPasso = QStringLiteral("Parte finale");
    // A total of 1220.00 with 0.50 rounding-off, 200.00 paid on account, no gifts and 200.00
    // withheld leaves 819.50 to pay. With obCassaPrevNoImpon set and ouTotCassaPrev at 40.00, it
    // becomes 779.50.
    odTotPagare = odTotFattura - odAbbuono - odAcconto - odTotOmaggi - odRitAcc;
    if (obCassaPrevNoImpon)
        odTotPagare = odTotPagare - ouTotCassaPrev;
}

void scCalcPiedeFat::AggErrore(long numero, const QString& descrizione) {
    // the user reads the step in words, never the routine's name
    AggiungiErrore(osErrori, oiNumErrori, numero, descrizione,
                   QStringLiteral("fase \"") + msPasso + QStringLiteral("\" del calcolo dei totali"));
}

double scCalcPiedeFat::odSpeseScad(int piNumScad) const {
    if (piNumScad < 0 || piNumScad >= mdSpeseScadenze.size())
        SollevaIndiceFuoriIntervallo(QStringLiteral("scCalcPiedeFat::odSpeseScad"));
    return mdSpeseScadenze[piNumScad];
}

// Replaces an existing element only: the list is not extended, and an index outside it raises.
void scCalcPiedeFat::odSpeseScad(int piNumScad, double mdSpesaScad) {
    if (piNumScad < 0 || piNumScad >= mdSpeseScadenze.size())
        SollevaIndiceFuoriIntervallo(QStringLiteral("scCalcPiedeFat::odSpeseScad"));
    mdSpeseScadenze[piNumScad] = mdSpesaScad;
}

// The number of instalments is the last index, element 0 being unused. A single instalment with a
// zero charge counts as none: {0, 0} gives 0, {0, 1.50} gives 1, but {0, 0, 0} gives 2.
int scCalcPiedeFat::oiSpeseScadNum() const {
    const int limite = int(mdSpeseScadenze.size()) - 1;
    if (limite <= 0)
        return 0;
    if (limite == 1 && shell::ConfrontaValori(mdSpeseScadenze[1], 0.0, -8) == 0)
        return 0;
    return limite;
}

// An index outside the levels gives 0 instead of raising, unlike odSpeseScad.
QVariant scCalcPiedeFat::odTotMerceSco(int piIndSco) const {
    if (piIndSco >= 1 && piIndSco <= oiNumSconti && piIndSco < mdMerceSco.size())
        return mdMerceSco[piIndSco];
    return QVariant(qint16(0));
}

// A column that the header statement did not select is answered here, without asking the
// record-set: 0 for types 5, 3 and 2, a blank value for the others.
QVariant scCalcPiedeFat::campoTestata(const QString& colonna, int tipo) const {
    if (!m_colonneTestata.contains(colonna.toCaseFolded()))
        return tipo == 5 || tipo == 3 || tipo == 2 ? QVariant(0) : QVariant();
    return m_gestTestata->ValoreCampo(msRsTestata, colonna, tipo);
}

Importo scCalcPiedeFat::arrotondato(double valore) const {
    return ImportoArrotondato(valore, m_stato.NumDecMoneta);
}

// Books one amount on the line, its account and the account's item together. Booking on one level
// alone would leave the line's total different from the sum of its accounts.
void scCalcPiedeFat::prenota(scIva& riga, ImportiRiepilogo::Membro membro, const QString& conto, const QString& centro,
                             const QString& competenza, const Importo& importo) {
    riga.*membro += importo;
    scControP& cp = riga.ogControp(conto);
    cp.*membro += importo;
    cp.ogCdcComp(centro, competenza).*membro += importo;
}

} // namespace totals
