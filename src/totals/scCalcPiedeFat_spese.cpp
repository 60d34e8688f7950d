// Step "Lettura Spese": the document's expense rows added into the VAT summary and the expense tables.
#include "scCalcPiedeFat.h"

#include "Confronti.h"
#include "RegoleBolliSpese.h"
#include "RegoleIva.h"
#include "RipartizioneSpese.h"

#include "AritmeticaImporti.h"
#include "ValoriCampo.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "SqlPiedeFat.h"
#include "UtilGenerali.h"
#include "Varianti.h"

namespace totals {

namespace {

const QStringList kColonneRiga = {
    QStringLiteral("Riga"),    QStringLiteral("SoggRitAcc"), QStringLiteral("Iva"),       QStringLiteral("Percentuale"),
    QStringLiteral("Importo"), QStringLiteral("ImportoMax"), QStringLiteral("ImportoMin")};
const QStringList kColonneMaster = {
    QStringLiteral("CassaPrev"),  QStringLiteral("TipoAddebito"),    QStringLiteral("Gruppo"),
    QStringLiteral("Mastro"),     QStringLiteral("Conto"),           QStringLiteral("AddebitoIva"),
    QStringLiteral("RifStampa"),  QStringLiteral("SoggScontoPagam"), QStringLiteral("ImportoLire"),
    QStringLiteral("ImportoMin"), QStringLiteral("ImportoMax"),      QStringLiteral("Percentuale")};
const QStringList kColonneIva = {QStringLiteral("Aliquota"),    QStringLiteral("DescrizioneBreve"),
                                 QStringLiteral("Descrizione"), QStringLiteral("DescrMemo"),
                                 QStringLiteral("TipoIva"),     QStringLiteral("ApplBolloEse")};

} // namespace

void scCalcPiedeFat::SqlSpese(QString& testoSql) const {
    const QString& s = osTabSpese;
    testoSql = QStringLiteral("SELECT ") + sql::Colonne(s, kColonneRiga) + QStringLiteral(", ") +
               sql::Colonne(QStringLiteral("Spese"), kColonneMaster) + QStringLiteral(", ") +
               sql::Colonne(QStringLiteral("TabIva"), kColonneIva) + QStringLiteral(" FROM ") + s +
               QStringLiteral(" LEFT JOIN TabIva ON ") + s + QStringLiteral(".Iva = TabIva.Iva") +
               QStringLiteral(" LEFT JOIN Spese ON ") + s + QStringLiteral(".Spesa = Spese.Spesa") +
               QStringLiteral(" WHERE ") + s + QStringLiteral(".Anno = ") +
               ggUtil().LetteraleSql(miAnno, TipoLetterale::Intero) + QStringLiteral(" AND ") + s +
               QStringLiteral(".NumRif = ") + ggUtil().LetteraleSql(qint64(mlNumRif), TipoLetterale::Lungo) +
               QStringLiteral(" ORDER BY ") + s + QStringLiteral(".Iva, ") +
               sql::ContoUnito(QStringLiteral("Spese"), QStringLiteral("Gruppo"), QStringLiteral("Mastro"),
                               QStringLiteral("Conto")) +
               QStringLiteral(", ") + s + QStringLiteral(".Riga");
}

void scCalcPiedeFat::LetturaSpese() {
    msPasso = QStringLiteral("Lettura Spese");
    m_stato.BolliDaSpesa = false;
    const auto& g = shell::globali();
    if (!ggUtil().EVuoto(osTabSpese)) {
        SqlSpese(m_stato.TestoSql);
        msRsSpese = mgRecordset->ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(), m_stato.TestoSql, false, 4);
        const QString& rs = msRsSpese;
        const QString& s = osTabSpese;
        const auto campo = [&](const QString& c, int tipo = -1) { return mgRecordset->ValoreCampo(rs, c, tipo); };
        const auto testo = [&](const QString& c) { return campo(c, 8).toString(); };
        const auto nullo = [&](const QString& c) { return EUnNull(mgRecordset->ValoreCampoGrezzo(rs, c)); };

        for (; !mgRecordset->FineRecordset(rs); mgRecordset->RecordSuccessivo(rs)) {
            // Pension-fund expenses belong to the withholding step; a withholding run takes only those subject to it.
            if (nullo(QStringLiteral("Spese.CassaPrev")) ||
                util::UgualeA(campo(QStringLiteral("Spese.CassaPrev")), QStringLiteral("S")))
                continue;
            if (m_stato.CalcRitAcc && (nullo(s + QStringLiteral(".SoggRitAcc")) ||
                                       !util::UgualeA(campo(s + QStringLiteral(".SoggRitAcc")), QStringLiteral("S"))))
                continue;

            const QString tipoAddebito = testo(QStringLiteral("Spese.TipoAddebito")).trimmed();
            if (util::UgualeA(tipoAddebito, QStringLiteral("T"))) {
                if (util::UgualeA(m_stato.TipoEffetto, QStringLiteral("3")))
                    impostazioniBolloDaSpesa();
                continue;
            }

            const QString conto = contoSpesa();
            Importo importo = importoSpesa(tipoAddebito);
            scIva& riga = rigaIvaSpesa();
            // Expenses carry no cost centre and no accrual period: their item is always the blank one.
            riga.AssicuraCdcComp(conto, QString(), QString());

            const bool soggetta = util::UgualeA(campo(QStringLiteral("Spese.SoggScontoPagam")), QStringLiteral("S")) &&
                                  !odScontoPag.eZero();
            ImportiRiepilogo::Membro membro = &ImportiRiepilogo::odSValSpese;
            if (soggetta && mbScoPagSuDett)
                importo = Importo::daDouble(
                    util::ApplicaSconto(importo.inDouble(), odScontoPag.inDouble(), m_stato.NumDecMoneta, true));
            else if (soggetta)
                membro = &ImportiRiepilogo::odSValSpesePerSco;
            prenota(riga, membro, conto, QString(), QString(), importo);

            aggiungiSpesa(importo);
        }
        mgRecordset->ChiudiRecordset(rs);
        msRsSpese.clear();
    }
    if (!ogIve)
        ogIve = std::make_shared<scIve>();
}

QString scCalcPiedeFat::contoSpesa() const {
    const auto testo = [&](const QString& c) {
        return mgRecordset->ValoreCampo(msRsSpese, c, TipoValore::Testo).toString();
    };
    return testo(QStringLiteral("Spese.Gruppo")) + testo(QStringLiteral("Spese.Mastro")) +
           testo(QStringLiteral("Spese.Conto"));
}

scIva& scCalcPiedeFat::rigaIvaSpesa() {
    const QString& rs = msRsSpese;
    const auto campo = [&](const QString& c, int tipo = -1) { return mgRecordset->ValoreCampo(rs, c, tipo); };
    const auto testo = [&](const QString& c) { return campo(c, 8).toString(); };
    QString chiaveIva, breve, lunga, memo, tipoIva;
    Importo aliquota;
    bool esente = false;
    if (!util::UgualeA(campo(QStringLiteral("Spese.AddebitoIva")), QStringLiteral("R"))) {
        chiaveIva = testo(osTabSpese + QStringLiteral(".Iva"));
        aliquota = Importo::daDouble(campo(QStringLiteral("TabIva.Aliquota"), 5).toDouble());
        breve = testo(QStringLiteral("TabIva.DescrizioneBreve"));
        lunga = testo(QStringLiteral("TabIva.Descrizione"));
        memo = testo(QStringLiteral("TabIva.DescrMemo"));
        tipoIva = testo(QStringLiteral("TabIva.TipoIva"));
        esente = TipoIvaEsente(tipoIva);
    } else {
        chiaveIva = IvaDaRipartire();
        breve = lunga = QStringLiteral("Da ripartire");
    }
    if (!ogIve)
        ogIve = std::make_shared<scIve>();
    if (!ogIve->obEsiste(chiaveIva)) {
        scIva& nuova = ogIve->AddIva(chiaveIva);
        nuova.osDescrizione = breve;
        nuova.osDescrLunga = lunga;
        nuova.osDescrMemo = memo;
        nuova.osTipoIva = tipoIva;
        nuova.odAliquota = aliquota;
        nuova.obIvaEsente = esente;
        nuova.osApplBolloEse = testo(QStringLiteral("TabIva.ApplBolloEse"));
    }
    return ogIve->ogIva(chiaveIva);
}

void scCalcPiedeFat::aggiungiSpesa(const Importo& importo) {
    const QString rifStampa =
        mgRecordset->ValoreCampo(msRsSpese, QStringLiteral("Spese.RifStampa"), TipoValore::Testo).toString();
    if (!ogSpese->EsisteChiaveImporto(rifStampa))
        ogSpese->ImpostaImportoChiave(rifStampa, true, Importo());
    ogSpese->ImpostaImportoChiave(rifStampa, true, ogSpese->ImportoChiave(rifStampa, true) + importo);
    odTotSpese += importo;
}

Importo scCalcPiedeFat::importoSpesa(const QString& tipoAddebito) {
    const QString& s = osTabSpese;
    const auto numero = [&](const QString& c) {
        return mgRecordset->ValoreCampo(msRsSpese, c, TipoValore::Doppio).toDouble();
    };
    SpesaDaCalcolare spesa;
    spesa.tipoAddebito = tipoAddebito;
    spesa.percentuale = numero(s + QStringLiteral(".Percentuale"));
    spesa.importo = numero(s + QStringLiteral(".Importo"));
    spesa.minimo = numero(s + QStringLiteral(".ImportoMin"));
    spesa.massimo = numero(s + QStringLiteral(".ImportoMax"));
    spesa.merceImpon = m_stato.TotMerceImpon;
    spesa.numDec = m_stato.NumDecMoneta;
    const bool peso = util::UgualeA(tipoAddebito, QStringLiteral("S"));
    if (peso)
        spesa.peso = campoTestata(osTabTesta + QStringLiteral(".Peso"), 5).toDouble();
    const Importo importo = ImportoSpesa(spesa);
    // A percentage or weight charge is kept by its row for the print.
    if (peso || util::UgualeA(tipoAddebito, QStringLiteral("P")))
        ogSpesePerc->ImpostaImportoChiave(
            QString::number(
                mgRecordset->ValoreCampo(msRsSpese, s + QStringLiteral(".Riga"), TipoValore::Lungo).toInt()),
            true, importo);
    return importo;
}

void scCalcPiedeFat::impostazioniBolloDaSpesa() {
    const QString& rs = msRsSpese;
    const auto campo = [&](const QString& c, int tipo = -1) { return mgRecordset->ValoreCampo(rs, c, tipo); };
    m_stato.BolliLetti = true;
    m_stato.BolliDaSpesa = true;
    m_stato.IvaEseBollo = campo(osTabSpese + QStringLiteral(".Iva"), 8).toString();
    osGruppoBol = campo(QStringLiteral("Spese.Gruppo"), 8).toString();
    osMastroBol = campo(QStringLiteral("Spese.Mastro"), 8).toString();
    osContoBol = campo(QStringLiteral("Spese.Conto"), 8).toString();
    m_stato.ContoBolli = osGruppoBol + osMastroBol + osContoBol;
    m_stato.PercBolloTratte = Importo::daDouble(campo(osTabSpese + QStringLiteral(".Percentuale"), 5).toDouble());
    // The rounding step is the master's Lire amount whatever the document's currency.
    m_stato.ArrotondBollo = Importo::daDouble(campo(QStringLiteral("Spese.ImportoLire"), 5).toDouble());
    m_stato.ModoArrotBollo = campo(QStringLiteral("Spese.SoggScontoPagam"), 8).toString();
    if (util::UgualeA(m_stato.ModoArrotBollo, QStringLiteral("N")))
        m_stato.ModoArrotBollo = QStringLiteral("5");
    m_stato.MinBolloScad = campo(QStringLiteral("Spese.ImportoMin"), 5).toDouble();
    m_stato.MaxBolloScad = campo(QStringLiteral("Spese.ImportoMax"), 5).toDouble();
}

} // namespace totals
