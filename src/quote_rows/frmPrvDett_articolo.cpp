// The row's article brought into the window: typed, it fills the row (type, unit, factor, VAT code, revenue
// account, discounts, price, commissions, long-description note) and prices it; shown, it only refreshes what
// the other row routines read of the article and the displays beside the row.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "CampoRiga.h"
#include "Confronti.h"
#include "ControlliCampo.h"
#include "CrvCodBar.h"
#include "Decodifica.h"
#include "ErroreEsecuzione.h"
#include "GestPaginaRighe.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "RitenuteProvvigioni.h"
#include "UtilGenerali.h"
#include "ValiditaCampi.h"
#include "frmPrvDett.h"

namespace quote_rows {

namespace {

bool Vuoto(const QVariant& valore) {
    return ggUtil().EVuoto(valore);
}

// A value of the article as the row's boxes show it: numbers with the decimal comma, Null as "".
QString Testo(const QVariant& valore) {
    if (valore.isNull())
        return QString();
    if (valore.typeId() == QMetaType::Double || valore.typeId() == QMetaType::Float)
        return QString::number(valore.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    return valore.toString();
}

// Positions of the article's columns in the list handed to the decoder.
enum ColonnaArticolo {
    cArtUM,
    cArtUMAcq,
    cFatConAcq,
    cArtUMVen,
    cFatConVen,
    cLivGruppo1,
    cLivGruppo2,
    cIva,
    cArticolo,
    cFlagLivLis,
    cSconto,
    cProvvigione,
    cPezziPerConf,
    cGruppoConto,
    cMastroConto,
    cContoConto,
    cArtGruppo,
    cArtSottoGru,
    cDesLunga,
    cSegnalazione,
    cSettore,
    cTempoConsegna,
    cArtClasseAttr1,
    cArtClasseAttr2,
    cArtClasseAttr4,
    cArtRAEE,
    cCauzione,
    cGruppoMerVen,
    cMastroMerVen,
    cContoMerVen,
    cNumeroColonne
};

// The column names, with the VAT and revenue-account columns of the quote's addressee.
QStringList ColonneArticolo(const QString& colonnaIva, const QStringList& colonneConto) {
    QStringList c{QStringLiteral("ArtUM"),       QStringLiteral("ArtUMAcq"),
                  QStringLiteral("FatConAcq"),   QStringLiteral("ArtUMVen"),
                  QStringLiteral("FatConVen"),   QStringLiteral("LivGruppo1"),
                  QStringLiteral("LivGruppo2"),  colonnaIva,
                  QStringLiteral("Articolo"),    QStringLiteral("FlagLivLis"),
                  QStringLiteral("Sconto"),      QStringLiteral("Provvigione"),
                  QStringLiteral("PezziPerConf")};
    c << colonneConto;
    c << QStringList{
        QStringLiteral("ArtGruppo"),      QStringLiteral("ArtSottoGru"),    QStringLiteral("DesLunga"),
        QStringLiteral("Segnalazione"),   QStringLiteral("Settore"),        QStringLiteral("TempoConsegna"),
        QStringLiteral("ArtClasseAttr1"), QStringLiteral("ArtClasseAttr2"), QStringLiteral("ArtClasseAttr4"),
        QStringLiteral("ArtRAEE"),        QStringLiteral("Cauzione"),       QStringLiteral("GruppoMerVen"),
        QStringLiteral("MastroMerVen"),   QStringLiteral("ContoMerVen")};
    return c;
}

// The decoder's answer as a list of exactly the asked length.
QVariantList Valori(const QVariant& risposta) {
    QVariantList valori = risposta.toList();
    while (valori.size() < cNumeroColonne)
        valori << QVariant();
    return valori;
}

// The three parts of an account joined into its display form; "" when the group is blank.
QString ContoFormattato(const QString& gruppo, const QString& mastro, const QString& conto) {
    if (Vuoto(gruppo))
        return QString();
    return ggUtil().FormattaValore(QVariant(gruppo + mastro + conto), QStringLiteral("Conto"));
}

// The article's long description in the document's language, its own when that language has none.
QVariant DescrizioneLunga(const QString& articolo, const QString& lingua, const QVariant& propria) {
    if (Vuoto(lingua))
        return propria;
    const auto& g = shell::globali();
    const UtilGenerali& u = ggUtil();
    GestRecordset rs;
    const QString handle =
        rs.ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(),
                         QStringLiteral("Select deslunga from ArtLingue") + QStringLiteral(" Where Articolo = ") +
                             u.LetteraleSql(QVariant(articolo), TipoLetterale::Testo) +
                             QStringLiteral(" And Lingua = ") + u.LetteraleSql(QVariant(lingua), TipoLetterale::Testo),
                         false, 4);
    QVariant esito = propria;
    try {
        if (!rs.RecordsetVuoto(handle))
            esito = rs.ValoreCampo(handle, QStringLiteral("DesLunga"), 8);
    } catch (...) {
        rs.ChiudiRecordset(handle);
        throw;
    }
    rs.ChiudiRecordset(handle);
    return esito;
}

// The article field coloured by the outcome of its decoding: the normal background when the article exists.
void ColoraArticolo(QLineEdit* articolo, bool esiste) {
    const auto& g = shell::globali();
    UtilGenerali::ImpostaColoreSfondo(articolo, esiste ? g.glColoreSfondo : g.glColoreErrore);
}

// Runs a step whose failure must not stop the ones after it.
template <typename Passo> void Ignora(Passo passo) {
    try {
        passo();
    } catch (const ErroreEsecuzione&) {
        // the step's fault leaves its part undone; the next steps still run
    }
}

} // namespace

void frmPrvDett::AbilDescArt(bool pbAbil) {
    NoObblManuale(!pbAbil);
}

void frmPrvDett::MostraArticolo(bool pbRicArt, bool pbHelp, bool pbMostraLiv) {
    const auto& g = shell::globali();
    const UtilGenerali& u = ggUtil();
    const ContestoDettaglio& c = m_c;
    GestPaginaRighe* ctrl = Controller();
    const int stato = ctrl ? ctrl->StatoRighe() : GestPaginaRighe::NessunaRiga;
    auto pulsante = [this](const char* chiave, bool abilitato) {
        if (QAction* a = Pulsante(QString::fromLatin1(chiave)))
            a->setEnabled(abilitato);
    };

    // Descriptive and command rows have no article.
    m_miArtMostrato = 1;
    if (!util::UgualeA(txt(18)->text(), "A") && !util::UgualeA(txt(18)->text(), "M"))
        return;
    AzzMemSconti();

    // Levels decoded from a composite barcode, filled in at the end.
    bool codiceLivelli = false;
    QString livello1, desLivello1, livello2, desLivello2;

    if (u.EVuoto(txt(20))) {
        // A manual article.
        UtilGenerali::ImpostaColoreSfondo(txt(20), g.glColoreSfondo);
        msDescArtDecod.clear();
        label1(26)->show();
        label1(23)->hide();
        AbilDescArt(true);
        osFlagLivLis = QStringLiteral("0");
        osLivGruppo1.clear();
        osLivGruppo2.clear();
        msFatConAcq = QStringLiteral("1");
        msFatConVen = QStringLiteral("1");
        mvDesLunga = QString();
        msArtRAEE.clear();
        label1(24)->hide();
        txt(26)->setText(txt(23)->text());
        txt(150)->setText(QStringLiteral("1"));
        lab(50)->clear();
        osArtGruppo.clear();
        osArtSottoGru.clear();
        osArtLisModSconto = QStringLiteral("0");
        osModScontoQta = QStringLiteral("T");
        osModScontoTab = QStringLiteral("T");
        if (pbRicArt) {
            txt(18)->setText(QStringLiteral("M"));
            che(175)->setChecked(false);
            txt(175)->setText(QStringLiteral("N"));
            msArtUM = txt(140)->text();
            msArtUMAcq = msArtUM;
            msArtUMVen = msArtUM;
            if (!Vuoto(c.osIvaTest))
                txt(130)->setText(c.osIvaTest);
            osIva.clear();
            MostraIva();
            MostraUM();
            msArtCauzione.clear();
            if (!Vuoto(c.osGruppoMer))
                txt(160)->setText(ContoFormattato(c.osGruppoMer, c.osMastroMer, c.osContoMer));
            else
                txt(160)->setText(util::UgualeA(c.osIntTipo, "2") ? m_msContoAcqDef : m_msContoVenDef);
            txt(100)->setText(c.osScontoClie);
            for (int i : {110, 90, 120})
                txt(i)->clear();
            CalcScontoTot(true);
            txt(60)->clear();
            txt(70)->clear();
        }
        lab(200)->clear();
        lab(210)->clear();
        label1(210)->hide();
        if (stato == GestPaginaRighe::Consultazione) {
            pulsante("LivelliCrea", false);
            pulsante("Livelli", false);
        }
    } else {
        // The columns of the quote's addressee: a supplier's purchase VAT and accounts, else the sales ones
        // (the members' accounts for a member customer when the company keeps them apart).
        label1(26)->hide();
        AbilDescArt(false);
        const bool fornitore = util::UgualeA(c.osIntTipo, "2");
        const bool soci = util::UgualeA(c.osConaseSocio, "S") && util::UgualeA(m_msRicavoSoci, "S");
        const QString colonnaIva = fornitore ? QStringLiteral("IvaAcquisti") : QStringLiteral("IvaVendite");
        const QStringList colonneConto =
            fornitore ? QStringList{QStringLiteral("GruppoMerAcq"), QStringLiteral("MastroMerAcq"),
                                    QStringLiteral("ContoMerAcq")}
            : soci    ? QStringList{QStringLiteral("GruppoMerVenSoci"), QStringLiteral("MastroMerVenSoci"),
                                 QStringLiteral("ContoMerVenSoci")}
                      : QStringList{QStringLiteral("GruppoMerVen"), QStringLiteral("MastroMerVen"),
                                 QStringLiteral("ContoMerVen")};
        const QStringList nomi = ColonneArticolo(colonnaIva, colonneConto);
        QVariant colonne = nomi;

        // Typed code or barcode; a composite barcode of a level article while inserting.
        bool trovato = false;
        if (pbRicArt && !pbHelp) {
            trovato = util::DecodCodice(QStringLiteral("ArticoloCod"), txt(20), txt(26), QVariant(g.giRicCodBar), 0, 0,
                                        QString(), &colonne)
                          .toInt() == -1;
            ColoraArticolo(txt(20), trovato);
            if (trovato) {
                txt(20)->setText(Testo(Valori(colonne).at(cArticolo)));
            } else {
                const bool inInserimento = stato == GestPaginaRighe::Inserimento || !m_picLivelli->isHidden();
                if (!util::UgualeA(g.gsGesTaglie, "S") || g.giRicCodBar != 1 || !inInserimento)
                    return;
                QString codice = txt(20)->text();
                QString descrizione;
                if (!DecodCodBarLiv(c.oiCodBarLunArt, codice, descrizione, livello1, desLivello1, livello2,
                                    desLivello2))
                    return;
                ColoraArticolo(txt(20), true);
                txt(20)->setText(codice);
                txt(26)->setText(descrizione);
                colonne = nomi;
                codiceLivelli = true;
            }
        }
        // Plain decoding: fills the columns (empty for a code that does not exist).
        if (!trovato) {
            const QVariant esito =
                util::DecodCodice(QStringLiteral("Articolo"), txt(20), txt(26), QVariant(), 0, 0, QString(), &colonne);
            ColoraArticolo(txt(20), esito.toInt() == -1);
        }
        const QVariantList v = Valori(colonne);
        auto t = [&v](ColonnaArticolo i) { return Testo(v.at(i)); };

        // The class attributes' suffix of the description.
        if (util::UgualeA(g.gsPartitaEnse, "S")) {
            QVariant classe;
            util::DecodCodiceValore(QStringLiteral("ArtClasseAttr"), v.at(cArtClasseAttr1), classe);
            txt(26)->setText(txt(26)->text() + QStringLiteral("-") + Testo(classe).left(5) + QStringLiteral("-") +
                             t(cArtClasseAttr4).left(3));
        }
        // The row's own description, when it has one, is what a shown row displays.
        msDescArtDecod = txt(26)->text();
        if (pbRicArt)
            txt(23)->clear();
        else if (!u.EVuoto(txt(23)))
            txt(26)->setText(txt(23)->text());
        label1(23)->setVisible(!u.EVuoto(txt(23)));
        // What the other row routines read of the article.
        msArtSettore = t(cSettore);
        msArtUM = t(cArtUM);
        msArtUMAcq = t(cArtUMAcq);
        msFatConAcq = t(cFatConAcq);
        msArtUMVen = t(cArtUMVen);
        msFatConVen = t(cFatConVen);
        osLivGruppo1 = t(cLivGruppo1);
        osLivGruppo2 = t(cLivGruppo2);
        osIva = t(cIva);
        osFlagLivLis = t(cFlagLivLis);
        osArtSconto = t(cSconto);
        osArtGruppo = t(cArtGruppo);
        osArtSottoGru = t(cArtSottoGru);
        {
            // A divisor of 0 would show no figure at all: the pieces stay as the article gives them.
            const double pezzi = u.ValoreLong(QVariant(t(cPezziPerConf)));
            const double divisore = mdDivPezziConf();
            lab(50)->setText(Testo(QVariant(divisore == 0 ? pezzi : pezzi / divisore)));
        }
        mvDesLunga = DescrizioneLunga(txt(20)->text(), c.osLingua, v.at(cDesLunga));
        msArtRAEE = t(cArtRAEE);
        label1(24)->setVisible(!Vuoto(msArtRAEE));
        // Without a price list a shown row has no list discount mode; a level article's is by level.
        if (!pbRicArt && Vuoto(c.osListino))
            osArtLisModSconto = QStringLiteral("0");
        const bool haLivelli = !Vuoto(osLivGruppo1) || !Vuoto(osLivGruppo2);
        const bool articoloLivelli = util::UgualeA(g.gsGesTaglie, "S") && haLivelli;
        if (articoloLivelli) {
            osArtLisModSconto = QStringLiteral("L");
            osArtLisSconto.clear();
        }
        // The base commissions of the agents paid by article.
        if (util::UgualeA(c.osEstrProv, "A"))
            msProvvBase1 = t(cProvvigione);
        if (util::UgualeA(c.osEstrProv2, "A"))
            msProvvBase2 = t(cProvvigione);
        msArtCauzione = t(cCauzione);

        // The row filled from the article and priced.
        if (pbRicArt) {
            if (util::UgualeA(c.osCauzAttNoSconti, "S"))
                che(75)->setChecked(!util::UgualeA(msArtCauzione, "S"));
            txt(18)->setText(QStringLiteral("A"));
            txt(130)->setText(Vuoto(c.osIvaTest) ? osIva : c.osIvaTest);
            MostraIva();
            if (articoloLivelli)
                for (int i : {30, 40, 60, 70})
                    txt(i)->clear();
            const bool cliente = util::UgualeA(c.osIntTipo, "3");
            txt(140)->setText(cliente ? msArtUMVen : msArtUMAcq);
            txt(150)->setText(cliente ? msFatConVen : msFatConAcq);
            UtilGenerali::ImpostaColoreSfondo(txt(140), g.glColoreSfondo);
            UtilGenerali::ImpostaColoreSfondo(txt(150), g.glColoreSfondo);
            MostraUM();
            if (articoloLivelli) {
                VerificaPromozione();
                ElaboraSconti(false, true, true, true);
            } else {
                CercaListino();
                txt(70)->clear();
                ElaboraSconti(true, true, false, true);
                CalcPrezzo(1);
            }
            const std::pair<const QString*, int> agenti[] = {{&c.osEstrProv, 180}, {&c.osEstrProv2, 190}};
            for (const auto& [tipo, campo] : agenti)
                if (util::UgualeA(*tipo, "A"))
                    txt(campo)->setText(
                        Testo(util::RiduzioneProvvigione(txt(80)->text(), v.at(cProvvigione), c.oiRidPercAgenti,
                                                         mdPercRidProvv(), mdPercRidProvvQta(), osModScontoQta)));
            QString gruppo = t(cGruppoConto), mastro = t(cMastroConto), conto = t(cContoConto);
            if (util::UgualeA(m_msRicavoSoci, "S") && util::UgualeA(c.osConaseSocio, "S") && Vuoto(gruppo)) {
                gruppo = t(cGruppoMerVen);
                mastro = t(cMastroMerVen);
                conto = t(cContoMerVen);
            }
            if (!Vuoto(c.osGruppoMer))
                txt(160)->setText(ContoFormattato(c.osGruppoMer, c.osMastroMer, c.osContoMer));
            else if (!Vuoto(gruppo))
                txt(160)->setText(ContoFormattato(gruppo, mastro, conto));
            else
                txt(160)->setText(fornitore ? m_msContoAcqDef : m_msContoVenDef);
            UtilGenerali::ImpostaTestoControllo(CampoTxt(440), QString());
            const QVariantList codiciStampa(m_masCodStampa.cbegin(), m_masCodStampa.cend());
            const std::pair<const char*, std::pair<int, int>> dove[] = {{"3", {420, 410}}, {"4", {440, 430}}};
            for (const auto& [codice, campi] : dove) {
                if (!util::UgualeA(c.osDoveStampoDesLung, codice))
                    continue;
                UtilGenerali::ImpostaTestoControllo(CampoTxt(campi.first), Testo(mvDesLunga));
                txt(campi.second)->setText(QStringLiteral("S"));
                shell::PosizionaCombo(*cob(campi.second), QStringLiteral("S"), codiciStampa, true, true);
            }
            if (util::UgualeA(g.gsPartitaEnse, "S")) {
                txt(250)->setText(t(cTempoConsegna));
                txt(260)->setText(t(cArtClasseAttr2));
            }
        }

        // An article with level groups has its quantity on the level rows.
        CampoRiga* qta = ctrl ? ctrl->Campo(masNomeCampo(30)) : nullptr;
        if (haLivelli) {
            if (qta)
                qta->oiObblig = false;
            pulsante("Livelli", true);
            AbilLivelliCrea();
        } else {
            if (qta)
                qta->oiObblig = true;
            if (stato == GestPaginaRighe::Consultazione) {
                pulsante("LivelliCrea", false);
                pulsante("Livelli", false);
            }
        }
        DisabSeLivelli(false, pbMostraLiv);
        // Stock only for an article that exists.
        osSegnalGiac = t(cSegnalazione);
        if (!ValiditaCampi::InErrore(txt(20)))
            MostraDispGiac();
    }

    // The agents' commissions of a typed row: none, the header's, or the article's (set above).
    const std::tuple<const QString*, int, double, QString*> agenti[] = {
        {&c.osEstrProv, 180, c.odPercProvv1, &msProvvBase1}, {&c.osEstrProv2, 190, c.odPercProvv2, &msProvvBase2}};
    if (pbRicArt) {
        MostraCRicavi(true);
        for (const auto& [tipo, campo, percentuale, base] : agenti) {
            if (util::UgualeA(*tipo, "N"))
                txt(campo)->clear();
            else if (!util::UgualeA(*tipo, "A"))
                txt(campo)->setText(
                    Testo(util::RiduzioneProvvigione(txt(80)->text(), QVariant(percentuale), c.oiRidPercAgenti,
                                                     mdPercRidProvv(), mdPercRidProvvQta(), osModScontoQta)));
        }
    }
    // The base commissions of the agents not paid by article.
    for (const auto& [tipo, campo, percentuale, base] : agenti) {
        (void)campo;
        if (util::UgualeA(*tipo, "N"))
            base->clear();
        else if (!util::UgualeA(*tipo, "A"))
            *base = Testo(QVariant(percentuale));
    }
    // A double click on another row waited for this row to be shown before opening its levels.
    if (miStatoTimer == 4)
        AvviaTimer(2);
    // From here a failure stops nothing: the shown row's number, then the levels of a composite barcode.
    // the active box's text becomes its text at focus, so that leaving it unchanged loads nothing again
    Ignora([&] {
        const int attivo = util::IndiceTxt(QApplication::focusWidget());
        if (attivo >= 0 && attivo <= 920 && CampoTxt(attivo))
            msValPrec[attivo] = UtilGenerali::TestoControllo(CampoTxt(attivo));
    });
    Ignora([&] { miRigaArticolo = u.ValoreLong(txt(10), false, true); });
    if (codiceLivelli) {
        Ignora([&] {
            txt(21)->setText(livello1);
            txt(22)->setText(livello2);
            UtilGenerali::ImpostaColoreSfondo(txt(21), g.glColoreSfondo);
            UtilGenerali::ImpostaColoreSfondo(txt(22), g.glColoreSfondo);
            lab(21)->setText(desLivello1);
            lab(22)->setText(desLivello2);
        });
        Ignora([&] { MostraDispGiac(); });
        Ignora([&] { CercaListino(); });
        Ignora([&] { ElaboraSconti(true, true, false, true); });
        Ignora([&] { LivQtaDef(); });
        Ignora([&] { CalcPrezzo(1); });
    }
}

} // namespace quote_rows
