#include "Scadenze.h"

#include "ContestoProgramma.h"
#include "Confronti.h"

#include "ValoriCampo.h"
#include "ElencoErrori.h"
#include "ErroreEsecuzione.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "UtilGenerali.h"

#include <cmath>
#include <exception>

namespace totals {

namespace {

const QString kFase = QStringLiteral("Calcolo scadenze");
const QDate kOrigineOle(1899, 12, 30);

// Error number of an instalment past the end of the caller's charges.
constexpr long kIndiceFuoriIntervallo = 9;

// One computation: the payment and customer values, the running date and the results being written.
class Calcolo {
public:
    Calcolo(int numDec, const Importo& percSpesa, const Importo& passoArrot, const QString& modoArrot, double spesaMin,
            double spesaMax)
        : m_numDec(numDec), m_percSpesa(percSpesa.inDouble()), m_passoArrot(passoArrot.inDouble()),
          m_modoArrot(modoArrot), m_spesaMin(spesaMin), m_spesaMax(spesaMax) {}

    QString decorrenza, periodicita, trattamIva;
    int giornoFisso = 0, numGGMM = 0;
    int meseNoEf1 = 0, meseNoEf2 = 0, gioMesSucc1 = 0, gioMesSucc2 = 0;
    QList<int> periodi;
    QList<double> percentuali;
    QDate corrente; // the running date

    double arrotonda(double x) const { return ggUtil().Arrotonda(x, QStringLiteral("A"), 1, -m_numDec); }

    double spesaDi(double x) const {
        return LimitaImporto(m_spesaMin, m_spesaMax,
                             ggUtil().Arrotonda(m_percSpesa * x / 100, m_modoArrot, m_passoArrot));
    }

    // The start of the schedule from the document date.
    QDate decorrenzaDa(const QDate& dataDoc) const {
        const auto& u = ggUtil();
        QDate d;
        if (util::UgualeA(decorrenza, "F") || util::UgualeA(decorrenza, "S")) {
            d = u.FineMese(util::UgualeA(decorrenza, "S") ? dataDoc.addMonths(1) : dataDoc);
            if (giornoFisso > 0)
                d = d.addDays(giornoFisso);
        } else if (util::UgualeA(decorrenza, "D") && giornoFisso > 0) {
            // The fixed day of the document's month; one month on when the document's day is already past it.
            d = u.ComponiData(giornoFisso, dataDoc.month(), dataDoc.year());
            if (giornoFisso < dataDoc.day())
                d = d.addMonths(1);
        } else {
            d = dataDoc;
        }
        return d;
    }

    // The due date of the instalment that uses column k, moving the running date on.
    QDate prossimaScadenza(int k) {
        const auto& u = ggUtil();
        if (m_ripristina) {
            m_ripristina = false;
            corrente = m_dataSalvata;
        }
        const bool fineMese = (util::UgualeA(decorrenza, "F") || util::UgualeA(decorrenza, "S")) && giornoFisso == 0;
        if (util::UgualeA(periodicita, "M") || util::UgualeA(periodicita, "T")) {
            corrente = corrente.addMonths(util::UgualeA(periodicita, "M") ? numGGMM : periodo(k));
            if (fineMese)
                corrente = u.FineMese(corrente);
        } else if (util::UgualeA(periodicita, "G")) {
            corrente = corrente.addDays(numGGMM);
        } else if (util::UgualeA(periodicita, "A")) {
            corrente = corrente.addDays(periodo(k));
        }

        QDate data = corrente;
        const int mese = corrente.isValid() ? corrente.month() : 0;
        int quale = 0;
        if (mese != 0 && mese == meseNoEf1)
            quale = 1;
        else if (mese != 0 && mese == meseNoEf2)
            quale = 2;
        if (quale != 0) {
            data = corrente.addMonths(1);
            const int gioMesSucc = quale == 1 ? gioMesSucc1 : gioMesSucc2;
            int giorno = gioMesSucc;
            if (giornoFisso > 0 && gioMesSucc <= 0)
                giorno = giornoFisso;
            if (gioMesSucc > 0) {
                // The next instalment counts from the date before the move to the customer's day.
                m_dataSalvata = corrente;
                m_ripristina = true;
            }
            if (giorno != 0)
                data = u.ComponiData(giorno, data.month(), data.year());
            corrente = data;
        }
        return data;
    }

private:
    int periodo(int k) const { return k >= 0 && k < periodi.size() ? periodi[k] : 0; }

    int m_numDec;
    double m_percSpesa;
    double m_passoArrot;
    QString m_modoArrot;
    double m_spesaMin;
    double m_spesaMax;
    bool m_ripristina = false;
    QDate m_dataSalvata;
};

void registraErroreCorrente() {
    try {
        throw;
    } catch (const ErroreEsecuzione& e) {
        AggErroreScad(e.numero(), e.descrizione());
    } catch (const std::exception& e) {
        AggErroreScad(0, QString::fromLocal8Bit(e.what()));
    }
}

// The caller's charges of instalment i (mode 2), or the failure of an index past its end.
double spesaData(const QList<double>& spese, int i) {
    if (i < 0 || i >= spese.size())
        throw ErroreEsecuzione(kIndiceFuoriIntervallo, QStringLiteral("Indice non incluso nell'intervallo"),
                               QStringLiteral("CalcScadenze"));
    return spese[i];
}

// How the instalments carry their charges: computed here, or computed or given by the caller and added in.
struct Spese {
    bool calcolate = false;
    bool aggiunte = false;
};

// The schedule being written, indexed from 1.
struct Rate {
    QList<QDate>& date;
    QList<double>& importi;
    QList<double>& spese;
};

// The payment's terms and the customer's months without due dates; `numRate` the payment's instalment count.
void leggiCondizioni(GestRecordset& rs, const QString& pagamento, const QString& cliente, Calcolo& c, int& numRate) {
    c.decorrenza = rs.ValoreCampo(pagamento, QStringLiteral("Decorrenza"), TipoValore::Testo).toString();
    c.periodicita = rs.ValoreCampo(pagamento, QStringLiteral("Periodicita"), TipoValore::Testo).toString();
    numRate = rs.ValoreCampo(pagamento, QStringLiteral("NumScad"), TipoValore::Intero).toInt();
    c.trattamIva = rs.ValoreCampo(pagamento, QStringLiteral("TrattamIva"), TipoValore::Testo).toString();
    c.giornoFisso = rs.ValoreCampo(pagamento, QStringLiteral("GiornoFisso"), TipoValore::Intero).toInt();
    c.numGGMM = rs.ValoreCampo(pagamento, QStringLiteral("NumGGMM"), TipoValore::Intero).toInt();
    c.meseNoEf1 = rs.ValoreCampo(cliente, QStringLiteral("MeseNoEf1"), TipoValore::Intero).toInt();
    c.meseNoEf2 = rs.ValoreCampo(cliente, QStringLiteral("MeseNoEf2"), TipoValore::Intero).toInt();
    c.gioMesSucc1 = rs.ValoreCampo(cliente, QStringLiteral("GioMesSucc1"), TipoValore::Intero).toInt();
    c.gioMesSucc2 = rs.ValoreCampo(cliente, QStringLiteral("GioMesSucc2"), TipoValore::Intero).toInt();
}

// A payment without instalments: one instalment of the whole total on the document date, which is also the
// start of the schedule (answered).
QDate rataUnica(const QDate& dataDoc, double totale, const Spese& spese, const Calcolo& c, Rate& r) {
    r.importi = QList<double>(2, 0.0);
    r.date = QList<QDate>(2);
    r.importi[1] = c.arrotonda(totale);
    r.date[1] = dataDoc;
    if (spese.calcolate) {
        r.spese = QList<double>(2, 0.0);
        r.spese[1] = c.spesaDi(totale);
    }
    if (spese.aggiunte)
        r.importi[1] = spesaData(r.spese, 1) + r.importi[1];
    return dataDoc;
}

// Sizes the schedule for n instalments and reads each one's period and percentage. A single instalment with the
// VAT apart takes the VAT with it.
void leggiRate(GestRecordset& rs, const QString& pagamento, int n, const Spese& spese, Calcolo& c, Rate& r) {
    if (n == 1 && util::UgualeA(c.trattamIva, "U"))
        c.trattamIva = QStringLiteral("P");
    r.importi = QList<double>(n + 1, 0.0);
    r.date = QList<QDate>(n + 1);
    c.periodi = QList<int>(n + 1, 0);
    c.percentuali = QList<double>(n + 1, 0.0);
    if (spese.calcolate)
        r.spese = QList<double>(n + 1, 0.0);
    for (int k = 1; k <= n; ++k) {
        c.periodi[k] = rs.ValoreCampo(pagamento, QStringLiteral("Periodo%1").arg(k), TipoValore::Intero).toInt();
        c.percentuali[k] =
            rs.ValoreCampo(pagamento, QStringLiteral("Percentuale%1").arg(k), TipoValore::Doppio).toDouble();
    }
}

// Splits `base` over instalments primo..n, in equal parts or by the payment's percentages; the last instalment
// takes what the rounding of the others left.
void dividiBase(int n, int primo, double base, const Spese& spese, Calcolo& c, Rate& r) {
    const bool uguali = util::UgualeA(c.periodicita, "M") || util::UgualeA(c.periodicita, "G");
    const bool percentuali = util::UgualeA(c.periodicita, "T") || util::UgualeA(c.periodicita, "A");
    if (!uguali && !percentuali)
        return;
    double resto = base;
    double quota = 0;
    if (uguali) {
        const int quante = n - primo + 1;
        quota = c.arrotonda(base / quante);
        resto = base - quota * quante;
    }
    for (int i = primo; i <= n; ++i) {
        r.date[i] = c.prossimaScadenza(uguali ? 1 : i);
        if (uguali) {
            r.importi[i] = quota;
        } else {
            r.importi[i] = c.percentuali[i] == 0 ? c.arrotonda(base / (n - primo + 1))
                                                 : c.arrotonda(base * c.percentuali[i] / 100);
            resto -= r.importi[i];
        }
        if (spese.calcolate && i < n)
            r.spese[i] = c.spesaDi(r.importi[i]);
    }
    r.importi[n] = c.arrotonda(r.importi[n] + resto);
    if (spese.calcolate)
        r.spese[n] = c.spesaDi(r.importi[n]);
}

// The n instalments of amount and VAT by the payment's VAT treatment: "U" the VAT alone in the first, "P" the VAT
// added to the first, otherwise spread with the amount; then each instalment's charges added when asked.
void ripartisci(int n, double importo, double iva, const Spese& spese, Calcolo& c, Rate& r) {
    const bool ivaUnica = util::UgualeA(c.trattamIva, "U");
    double base = importo + iva;
    int primo = 1;
    if (ivaUnica) {
        r.date[1] = c.prossimaScadenza(1);
        r.importi[1] = c.arrotonda(iva);
        if (spese.calcolate)
            r.spese[1] = c.spesaDi(iva);
        base = importo;
        primo = 2;
    } else if (util::UgualeA(c.trattamIva, "P")) {
        base = importo;
    }
    dividiBase(n, primo, base, spese, c, r);
    if (util::UgualeA(c.trattamIva, "P")) {
        r.importi[1] = c.arrotonda(r.importi[1] + iva);
        if (spese.calcolate)
            r.spese[1] = c.spesaDi(r.importi[1]);
    }
    if (spese.aggiunte)
        for (int i = 1; i <= n; ++i)
            r.importi[i] = spesaData(r.spese, i) + r.importi[i];
}

} // namespace

StatoScadenze& statoScadenze() {
    return StatoProgramma<StatoScadenze>();
}

double LimitaImporto(double pdMinimo, double pdMassimo, double pdValore) {
    if (pdMinimo > 0 && shell::ConfrontaValori(pdValore, pdMinimo, -8) == -1)
        return pdMinimo;
    if (pdMassimo > 0 && shell::ConfrontaValori(pdValore, pdMassimo, -8) == 1)
        return pdMassimo;
    return pdValore;
}

void AggErroreScad(long plNumero, const QString& psDescrizione) {
    StatoScadenze& s = statoScadenze();
    AggiungiErrore(s.msErrori, s.miNumErrori, plNumero, psDescrizione, s.msFase);
}

QDate DataDaOle(double pdData) {
    if (!std::isfinite(pdData))
        return {};
    return kOrigineOle.addDays(static_cast<qint64>(std::trunc(pdData)));
}

double OleDaData(const QDate& pdData) {
    return pdData.isValid() ? static_cast<double>(kOrigineOle.daysTo(pdData)) : 0.0;
}

void CalcScadenze(const QDate& pdDataDoc, double pdImporto, double pdIva, const QString& psPagamento,
                  const QString& psGruppo, const QString& psMastro, const QString& psConto, int piNumDec,
                  QList<QDate>& pdDateScad, QList<double>& pdImportiScad, int& piNumRate, int& piNumErrori,
                  QString& psErrori, int piTipoSpese, const Importo& puPercSpesa, QList<double>& pvSpeseRate,
                  const Importo& puPassoArrot, const QString& psModoArrot, double pdSpesaMin, double pdSpesaMax,
                  QDate& pdDataDecorrenza) {
    const Spese spese{piTipoSpese == TipoSpeseScad::Calcolate,
                      piTipoSpese == TipoSpeseScad::Calcolate || piTipoSpese == TipoSpeseScad::Date};
    // The caller's charges are part of the amount: they come off before the split.
    if (piTipoSpese == TipoSpeseScad::Date)
        for (int i = 1; i < pvSpeseRate.size(); ++i)
            pdImporto -= pvSpeseRate[i];

    StatoScadenze& stato = statoScadenze();
    stato.miNumErrori = 0;
    stato.msErrori.clear();
    stato.msFase = kFase;

    if (psPagamento.isEmpty()) {
        piNumRate = 0;
        pdDateScad = {QDate()};
        pdImportiScad = {0.0};
        return;
    }

    GestRecordset rs; // closes whatever is still open when the routine ends
    QString rsPagamento;
    QString rsCliente;
    Calcolo c(piNumDec, puPercSpesa, puPassoArrot, psModoArrot, pdSpesaMin, pdSpesaMax);
    Rate rate{pdDateScad, pdImportiScad, pvSpeseRate};
    try {
        const auto& u = ggUtil();
        auto& g = shell::globali();
        rsPagamento = rs.ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(),
                                       QStringLiteral("SELECT * FROM Pagamenti WHERE Pagamenti.Pagamento = ") +
                                           u.LetteraleSql(psPagamento, TipoLetterale::Testo),
                                       false, 4);
        if (!rs.RecordsetVuoto(rsPagamento)) {
            rsCliente = rs.ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(),
                                         QStringLiteral("SELECT * FROM PianoConti WHERE Gruppo = %1 AND Mastro = %2 "
                                                        "AND Conto = %3")
                                             .arg(u.LetteraleSql(psGruppo, TipoLetterale::Testo),
                                                  u.LetteraleSql(psMastro, TipoLetterale::Testo),
                                                  u.LetteraleSql(psConto, TipoLetterale::Testo)),
                                         false, 4);
            if (rs.RecordsetVuoto(rsCliente)) {
                AggErroreScad(0, QStringLiteral("Manca il cliente con codice :") + psGruppo + QLatin1Char('-') +
                                     psMastro + QLatin1Char('-') + psConto);
            } else {
                leggiCondizioni(rs, rsPagamento, rsCliente, c, piNumRate);
                if (piNumRate < 0)
                    return;
                if (piNumRate == 0) {
                    piNumRate = 1;
                    pdDataDecorrenza = rataUnica(pdDataDoc, pdImporto + pdIva, spese, c, rate);
                    return;
                }
                leggiRate(rs, rsPagamento, piNumRate, spese, c, rate);
                c.corrente = c.decorrenzaDa(pdDataDoc);
                pdDataDecorrenza = c.corrente;
                ripartisci(piNumRate, pdImporto, pdIva, spese, c, rate);
            }
        }
    } catch (...) {
        registraErroreCorrente();
    }

    // Closing step.
    try {
        rs.ChiudiRecordset(rsCliente);
        rs.ChiudiRecordset(rsPagamento);
    } catch (...) {
        registraErroreCorrente();
    }
    piNumErrori = stato.miNumErrori;
    psErrori = stato.msErrori;
}

} // namespace totals
