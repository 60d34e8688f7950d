// Step "Calcolo Bolli": the stamp on exempt operations, the stamps or per-due-date charges of the bills, and their
// booking in the VAT summary.
#include "scCalcPiedeFat.h"

#include "Confronti.h"
#include "RegoleBolliSpese.h"

#include "ValoriCampo.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "MenuClient.h"
#include "Scadenze.h"
#include "UtilGenerali.h"

#include <QDate>

namespace totals {

// The fallback matches the kind asked for, 0.0 for kind 5 and an empty text otherwise, so callers
// convert the result without checking whether the table was read.
QVariant scCalcPiedeFat::campoBolli(const QString& colonna, int tipo) const {
    // A stamp-per-bill expense can start the step on a document whose stamp table was never read.
    if (m_stato.RsBolli.isEmpty() || !m_gestBolli || m_gestBolli->RecordsetVuoto(m_stato.RsBolli))
        return tipo == 5 ? QVariant(0.0) : QVariant(QString());
    return m_gestBolli->ValoreCampo(m_stato.RsBolli, colonna, tipo);
}

// The order matters: the exempt-operations stamp goes into odTotFattura first, and bolliEffetti
// then starts from that raised total. Both charges accumulate in odTotBolli, which is booked once
// at the end.
void scCalcPiedeFat::CalcoloBolli() {
    msPasso = QStringLiteral("Calcolo Bolli");
    StatoCalcolo& st = m_stato;
    const QString& t = osTabTesta;
    // A value passed by the caller replaces the header's even when it is blank, and a blank
    // charges no stamp.
    st.AddebitoBolli = st.AddBolliAssente ? campoTestata(t + QStringLiteral(".Bolli"), 8).toString().trimmed()
                                          : st.AddBolli.toString().trimmed();
    const bool addebito = util::UgualeA(st.AddebitoBolli, QStringLiteral("S"));
    const QString segno = campoTestata(QStringLiteral("FattDocumenti.Segno"), 8).toString();

    // Stamp on exempt operations, above the table's threshold; non-profit companies are exempt from it.
    MenuClient* menu = shell::globali().ggMenuClient;
    const bool onlus = util::UgualeA(menu->LeggiParametro(QStringLiteral("Fat.Onlus"), QString()), QStringLiteral("S"));
    // Both comparisons are strict: with a threshold of 100, a total of 100 pays nothing and 100.01
    // pays the stamp. A "-" document books it negative, which lowers the totals.
    if (addebito && odTotEsenteAppBol > Importo() && odTotEsenteAppBol > st.MaxNoBollo && !onlus)
        addebitaBollo(util::UgualeA(segno, QStringLiteral("-")) ? -st.BolloEsente : st.BolloEsente);

    // Bill stamps need an explicit "+", whereas the exempt stamp above treats every sign other
    // than "-" as positive.
    if (util::UgualeA(segno, QStringLiteral("+")) && addebito &&
        util::UgualeA(campoTestata(QStringLiteral("PagTipi.AddBolli"), 8), QStringLiteral("S")))
        bolliEffetti();

    // The test is for a difference from zero, not for a positive total, so the negative stamp of a
    // "-" document is still booked.
    if (shell::ConfrontaValori(odTotBolli.inDouble(), 0.0, -8) == 0)
        return;
    prenotaBolli();
}

void scCalcPiedeFat::addebitaBollo(const Importo& bollo) {
    odTotFattura += bollo;
    if (obBolliEsenti)
        odTotEsente += bollo;
    odTotBolli += bollo;
}

void scCalcPiedeFat::bolliEffetti() {
    StatoCalcolo& st = m_stato;
    // What the bills still have to collect: a total of 1000 with an advance of 200, gifts of 50
    // and withholding of 100 leaves 650.
    st.BaseBolli = odTotFattura - odAbbuono - odAcconto - odTotOmaggi - odRitAcc;
    if (obCassaPrevNoImpon)
        st.BaseBolli -= ouTotCassaPrev;
    st.NumScadenze = ggUtil().ValoreInteger(campoTestata(QStringLiteral("Pagamenti.NumScad"), 5));
    // The stamp of one bill is multiplied by this number, so a zero would cancel the charge.
    if (st.NumScadenze == 0)
        st.NumScadenze = 1;

    if (util::UgualeA(st.TipoEffetto, QStringLiteral("3")) && st.BolliDaSpesa) {
        QList<double> spese;
        // When the schedule gives no charges, nothing is added: there is no fall-back to the
        // BolloTratta stamp, and the per-due-date members keep their earlier values.
        if (speseScadenzeBolli(spese)) {
            odTotBolliScad = 0;
            mdSpeseScadenze = QList<double>(spese.size(), 0.0);
            // Slot 0 is not a due date and stays 0: charges {0, 1.5, 2} give a total of 3.5, with
            // 1.5 on the first due date.
            for (qsizetype i = 1; i < spese.size(); ++i) {
                odTotBolliScad += spese[i];
                mdSpeseScadenze[i] = spese[i];
            }
            addebitaBollo(Importo::daDouble(odTotBolliScad));
        }
    } else if (util::UgualeA(st.TipoEffetto, QStringLiteral("3"))) {
        st.BolloEffetto =
            BolloTratta(st.BaseBolli, st.NumScadenze, st.PercBolloTratte, st.ArrotondBollo, st.BolloScaglione[2]);
        addebitaBollo(st.BolloEffetto * st.NumScadenze);
    } else if (util::UgualeA(st.TipoEffetto, QStringLiteral("1"))) {
        // This branch does not look at BolliDaSpesa: the bracket arrays decide the stamp, and
        // three bills at 1.20 add 3.60.
        st.BolloEffetto = BolloRicevuta(st.BaseBolli, st.NumScadenze, st.LimiteScaglione, st.BolloScaglione);
        addebitaBollo(st.BolloEffetto * st.NumScadenze);
    }
}

void scCalcPiedeFat::prenotaBolli() {
    const QString& codice = m_stato.IvaEseBollo;
    const QString& conto = m_stato.ContoBolli;
    // A line already in the summary keeps its description, rate and exemption; the stamps are only
    // added to it.
    if (!ogIve->obEsiste(codice)) {
        // The stamp table's own VAT code describes the line, even under a stamp-per-bill expense's code.
        scIva& nuova = ogIve->AddIva(codice);
        nuova.osDescrizione = campoBolli(QStringLiteral("TabIva.DescrizioneBreve"), 8).toString();
        nuova.osDescrLunga = campoBolli(QStringLiteral("TabIva.Descrizione"), 8).toString();
        nuova.osDescrMemo = campoBolli(QStringLiteral("TabIva.DescrMemo"), 8).toString();
        nuova.odAliquota = Importo::daDouble(campoBolli(QStringLiteral("TabIva.Aliquota"), 5).toDouble());
        nuova.osTipoIva = campoBolli(QStringLiteral("TabIva.TipoIva"), 8).toString();
        nuova.osApplBolloEse = campoBolli(QStringLiteral("TabIva.ApplBolloEse"), 8).toString();
        nuova.obIvaEsente = obBolliEsenti;
    }
    scIva& riga = ogIve->ogIva(codice);
    riga.AssicuraCdcComp(conto, QString(), QString());
    prenota(riga, &ImportiRiepilogo::odSVal, conto, QString(), QString(), odTotBolli);
    // CalcoloIva derives the taxable amount from the values, but this step does not call it, so
    // the stamps are added to both members here.
    prenota(riga, &ImportiRiepilogo::odImpon, conto, QString(), QString(), odTotBolli);
    riga.obIvaBolli = true;
}

bool scCalcPiedeFat::speseScadenzeBolli(QList<double>& spese) {
    const StatoCalcolo& st = m_stato;
    const QString& t = osTabTesta;
    const auto testo = [&](const QString& c) { return campoTestata(t + QLatin1Char('.') + c, 8).toString(); };
    QList<QDate> date;
    QList<double> rate;
    int numero = 0;
    int errori = 0;
    QString testoErrori;
    QDate decorrenza;
    // The base is handed over split into net and VAT, which add up to it again: 650 with VAT of
    // 180 goes in as 470 and 180. Only the charges are used afterwards; dates and instalments are
    // dropped.
    CalcScadenze(ggUtil().ValoreData(campoTestata(t + QStringLiteral(".DataRif"), 7)),
                 (st.BaseBolli - odTotIva).inDouble(), odTotIva.inDouble(), testo(QStringLiteral("Pagamento")),
                 testo(QStringLiteral("GruppoCli")), testo(QStringLiteral("MastroCli")),
                 testo(QStringLiteral("ContoCli")), st.NumDecMoneta, date, rate, numero, errori, testoErrori,
                 TipoSpeseScad::Calcolate, st.PercBolloTratte, spese, st.ArrotondBollo, st.ModoArrotBollo,
                 st.MinBolloScad, st.MaxBolloScad, decorrenza);
    // A schedule that gives no due date, or fails, charges nothing; its errors are not the footer's.
    return numero > 0 && errori == 0 && spese.size() > 1;
}

} // namespace totals
