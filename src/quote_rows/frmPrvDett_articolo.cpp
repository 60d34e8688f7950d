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
    if (!util::UgualeA(txt(Campo::TipoRiga)->text(), "A") && !util::UgualeA(txt(Campo::TipoRiga)->text(), "M"))
        return;
    AzzMemSconti();

    // Levels decoded from a composite barcode, filled in at the end.
    bool codiceLivelli = false;
    QString livello1, desLivello1, livello2, desLivello2;

    if (u.EVuoto(txt(Campo::Articolo))) {
        // A manual article.
        UtilGenerali::ImpostaColoreSfondo(txt(Campo::Articolo), g.glColoreSfondo);
        msDescArtDecod.clear();
        label1(Etichetta::ArticoloManuale)->show();
        label1(Etichetta::DescrizioneModificata)->hide();
        AbilDescArt(true);
        osFlagLivLis = QStringLiteral("0");
        osLivGruppo1.clear();
        osLivGruppo2.clear();
        msFatConAcq = QStringLiteral("1");
        msFatConVen = QStringLiteral("1");
        mvDesLunga = QString();
        msArtRAEE.clear();
        label1(Etichetta::Raee)->hide();
        txt(Campo::Descrizione)->setText(txt(Campo::DescrizioneModificata)->text());
        txt(Campo::FatCon)->setText(QStringLiteral("1"));
        lab(Dato::PezziConf)->clear();
        osArtGruppo.clear();
        osArtSottoGru.clear();
        osArtLisModSconto = QStringLiteral("0");
        osModScontoQta = QStringLiteral("T");
        osModScontoTab = QStringLiteral("T");
        if (pbRicArt) {
            txt(Campo::TipoRiga)->setText(QStringLiteral("M"));
            che(Campo::Promozione)->setChecked(false);
            txt(Campo::Promozione)->setText(QStringLiteral("N"));
            msArtUM = txt(Campo::Um)->text();
            msArtUMAcq = msArtUM;
            msArtUMVen = msArtUM;
            if (!Vuoto(c.osIvaTest))
                txt(Campo::Iva)->setText(c.osIvaTest);
            osIva.clear();
            MostraIva();
            MostraUM();
            msArtCauzione.clear();
            if (!Vuoto(c.osGruppoMer))
                txt(Campo::ContoRicavo)->setText(ContoFormattato(c.osGruppoMer, c.osMastroMer, c.osContoMer));
            else
                txt(Campo::ContoRicavo)->setText(util::UgualeA(c.osIntTipo, "2") ? m_msContoAcqDef : m_msContoVenDef);
            txt(Campo::ScontoCli)->setText(c.osScontoClie);
            for (int i : {110, 90, 120})
                txt(i)->clear();
            CalcScontoTot(true);
            txt(Campo::PrezzoUnitario)->clear();
            txt(Campo::TotaleRiga)->clear();
        }
        lab(Dato::Disponibilita)->clear();
        lab(Dato::Giacenza)->clear();
        label1(Etichetta::GiacenzaNegativa)->hide();
        if (stato == GestPaginaRighe::Consultazione) {
            pulsante("LivelliCrea", false);
            pulsante("Livelli", false);
        }
    } else {
        // The columns of the quote's addressee: a supplier's purchase VAT and accounts, else the sales ones
        // (the members' accounts for a member customer when the company keeps them apart).
        label1(Etichetta::ArticoloManuale)->hide();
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
            trovato = util::DecodCodice(QStringLiteral("ArticoloCod"), txt(Campo::Articolo), txt(Campo::Descrizione),
                                        QVariant(g.giRicCodBar), 0, 0, QString(), &colonne)
                          .toInt() == -1;
            ColoraArticolo(txt(Campo::Articolo), trovato);
            if (trovato) {
                txt(Campo::Articolo)->setText(Testo(Valori(colonne).at(cArticolo)));
            } else {
                const bool inInserimento = stato == GestPaginaRighe::Inserimento || !m_picLivelli->isHidden();
                if (!util::UgualeA(g.gsGesTaglie, "S") || g.giRicCodBar != 1 || !inInserimento)
                    return;
                QString codice = txt(Campo::Articolo)->text();
                QString descrizione;
                if (!DecodCodBarLiv(c.oiCodBarLunArt, codice, descrizione, livello1, desLivello1, livello2,
                                    desLivello2))
                    return;
                ColoraArticolo(txt(Campo::Articolo), true);
                txt(Campo::Articolo)->setText(codice);
                txt(Campo::Descrizione)->setText(descrizione);
                colonne = nomi;
                codiceLivelli = true;
            }
        }
        // Plain decoding: fills the columns (empty for a code that does not exist).
        if (!trovato) {
            const QVariant esito = util::DecodCodice(QStringLiteral("Articolo"), txt(Campo::Articolo),
                                                     txt(Campo::Descrizione), QVariant(), 0, 0, QString(), &colonne);
            ColoraArticolo(txt(Campo::Articolo), esito.toInt() == -1);
        }
        const QVariantList v = Valori(colonne);
        auto t = [&v](ColonnaArticolo i) { return Testo(v.at(i)); };

        // The class attributes' suffix of the description.
        if (util::UgualeA(g.gsPartitaEnse, "S")) {
            QVariant classe;
            util::DecodCodiceValore(QStringLiteral("ArtClasseAttr"), v.at(cArtClasseAttr1), classe);
            txt(Campo::Descrizione)
                ->setText(txt(Campo::Descrizione)->text() + QStringLiteral("-") + Testo(classe).left(5) +
                          QStringLiteral("-") + t(cArtClasseAttr4).left(3));
        }
        // The row's own description, when it has one, is what a shown row displays.
        msDescArtDecod = txt(Campo::Descrizione)->text();
        if (pbRicArt)
            txt(Campo::DescrizioneModificata)->clear();
        else if (!u.EVuoto(txt(Campo::DescrizioneModificata)))
            txt(Campo::Descrizione)->setText(txt(Campo::DescrizioneModificata)->text());
        label1(Etichetta::DescrizioneModificata)->setVisible(!u.EVuoto(txt(Campo::DescrizioneModificata)));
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
            lab(Dato::PezziConf)->setText(Testo(QVariant(divisore == 0 ? pezzi : pezzi / divisore)));
        }
        mvDesLunga = DescrizioneLunga(txt(Campo::Articolo)->text(), c.osLingua, v.at(cDesLunga));
        msArtRAEE = t(cArtRAEE);
        label1(Etichetta::Raee)->setVisible(!Vuoto(msArtRAEE));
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
                che(Campo::SoggScontoPag)->setChecked(!util::UgualeA(msArtCauzione, "S"));
            txt(Campo::TipoRiga)->setText(QStringLiteral("A"));
            txt(Campo::Iva)->setText(Vuoto(c.osIvaTest) ? osIva : c.osIvaTest);
            MostraIva();
            if (articoloLivelli)
                for (int i : {30, 40, 60, 70})
                    txt(i)->clear();
            const bool cliente = util::UgualeA(c.osIntTipo, "3");
            txt(Campo::Um)->setText(cliente ? msArtUMVen : msArtUMAcq);
            txt(Campo::FatCon)->setText(cliente ? msFatConVen : msFatConAcq);
            UtilGenerali::ImpostaColoreSfondo(txt(Campo::Um), g.glColoreSfondo);
            UtilGenerali::ImpostaColoreSfondo(txt(Campo::FatCon), g.glColoreSfondo);
            MostraUM();
            if (articoloLivelli) {
                VerificaPromozione();
                ElaboraSconti(false, true, true, true);
            } else {
                CercaListino();
                txt(Campo::TotaleRiga)->clear();
                ElaboraSconti(true, true, false, true);
                CalcPrezzo(1);
            }
            const std::pair<const QString*, int> agenti[] = {{&c.osEstrProv, 180}, {&c.osEstrProv2, 190}};
            for (const auto& [tipo, campo] : agenti)
                if (util::UgualeA(*tipo, "A"))
                    txt(campo)->setText(Testo(
                        util::RiduzioneProvvigione(txt(Campo::ScontoTot)->text(), v.at(cProvvigione), c.oiRidPercAgenti,
                                                   mdPercRidProvv(), mdPercRidProvvQta(), osModScontoQta)));
            QString gruppo = t(cGruppoConto), mastro = t(cMastroConto), conto = t(cContoConto);
            if (util::UgualeA(m_msRicavoSoci, "S") && util::UgualeA(c.osConaseSocio, "S") && Vuoto(gruppo)) {
                gruppo = t(cGruppoMerVen);
                mastro = t(cMastroMerVen);
                conto = t(cContoMerVen);
            }
            if (!Vuoto(c.osGruppoMer))
                txt(Campo::ContoRicavo)->setText(ContoFormattato(c.osGruppoMer, c.osMastroMer, c.osContoMer));
            else if (!Vuoto(gruppo))
                txt(Campo::ContoRicavo)->setText(ContoFormattato(gruppo, mastro, conto));
            else
                txt(Campo::ContoRicavo)->setText(fornitore ? m_msContoAcqDef : m_msContoVenDef);
            UtilGenerali::ImpostaTestoControllo(CampoTxt(Campo::NotaSotto), QString());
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
                txt(Campo::DescPers1)->setText(t(cTempoConsegna));
                txt(Campo::DescPers2)->setText(t(cArtClasseAttr2));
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
        if (!ValiditaCampi::InErrore(txt(Campo::Articolo)))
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
                txt(campo)->setText(Testo(
                    util::RiduzioneProvvigione(txt(Campo::ScontoTot)->text(), QVariant(percentuale), c.oiRidPercAgenti,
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
    Ignora([&] { miRigaArticolo = u.ValoreLong(txt(Campo::RigDet), false, true); });
    if (codiceLivelli) {
        Ignora([&] {
            txt(Campo::Livello1)->setText(livello1);
            txt(Campo::Livello2)->setText(livello2);
            UtilGenerali::ImpostaColoreSfondo(txt(Campo::Livello1), g.glColoreSfondo);
            UtilGenerali::ImpostaColoreSfondo(txt(Campo::Livello2), g.glColoreSfondo);
            lab(Dato::DescLivello1)->setText(desLivello1);
            lab(Dato::DescLivello2)->setText(desLivello2);
        });
        Ignora([&] { MostraDispGiac(); });
        Ignora([&] { CercaListino(); });
        Ignora([&] { ElaboraSconti(true, true, false, true); });
        Ignora([&] { LivQtaDef(); });
        Ignora([&] { CalcPrezzo(1); });
    }
}

} // namespace quote_rows
