/*
 * Opens a level window for the row shown and brings its results back into the rows window. Apri
 * checks that the row may have levels, creates the window by name, hands it the row's values and
 * opens it; ApriDifferita first fixes what is to follow. When the level window saves,
 * AggQtaPrzLivelli writes the results into the row and saves the row. DopoGestLivelli ends the
 * cycle, also after a failed load: it unlocks the rows window, and Riprendi continues the
 * interrupted command from the code held in DopoLivelli, which must be set before then.
 */
#include "AperturaLivelliRiga.h"

#include "ControlliCampo.h"
#include "Globali.h"
#include "RegistroFinestre.h"
#include "UtilGenerali.h"
#include "ValoriTestata.h"
#include "frmMsgCom.h"

namespace quote_rows {

// frmGestLivelli needs both conditions: obLivGestTab set and levels to be created. With
// obLivGestTab set but another value in `livelliCrea`, the result is frmPrvDeLiv.
QString AperturaLivelliRiga::NomeFinestra(const ContestoDettaglio& c, int livelliCrea) {
    return c.obLivGestTab && livelliCrea == LavoroLivelli::Crea ? QStringLiteral("frmGestLivelli")
                                                                : QStringLiteral("frmPrvDeLiv");
}

// Gathers the level window's input from the row, the article, the context and the program's
// globals. The discounts and the commission reductions make a round trip: Ritorno later reads them
// back from the same members.
MembriLivelli AperturaLivelliRiga::Membri(const RigaPerLivelli& riga, const ContestoDettaglio& c,
                                          const ArticoloPerLivelli& a) {
    const auto& g = shell::globali();
    const auto& testata = quote_header::valoriTestata();
    MembriLivelli m;
    m.osKeySec = a.keySec;
    m.osParam = a.param;
    // The year is narrowed to 16 bits, which holds values up to 32767.
    m.oiAnnoMag = static_cast<qint16>(riga.annoMag);
    m.osRigLiv = riga.rigLiv;
    m.osArticolo = riga.articolo;
    m.osDescArt = riga.descrizione;
    m.osUm = riga.um;
    m.osDescUm = riga.descUm;
    m.odPercIva = riga.percIva;
    m.odFatCon = FattoreConversioneLivelli(riga.fatCon);
    m.osDetScontoClie = riga.scontoCli;
    m.osDetScontoTab = riga.scontoTab;
    m.osDetScontoArt = riga.scontoArt;
    m.osDetScontoQta = riga.scontoQta;
    m.osDetScontoTot = riga.scontoTot;
    m.osPromozione = riga.promozione;
    m.odPercRidProvv = riga.percRidProvv;
    m.odPercRidProvvQta = riga.percRidProvvQta;
    // An empty gsTabLivApp falls back to the fixed name, so the member is never empty.
    m.osFileDocLiv = g.gsTabLivApp.isEmpty() ? QStringLiteral("QuotixLivApp") : g.gsTabLivApp;
    m.oiTipoGest = 0;
    m.obDisabTermPrz = testata.gbDisabTermPrz;
    m.obDisabTermVisPrz = testata.gbDisabTermVisPrz;
    m.osLiv1VertOriz = c.osLiv1VertOriz;
    return m;
}

// False means that no level window was opened and the rows window was not locked. `messaggi`
// silences the two refusals only; a failed load is still thrown to the caller.
bool AperturaLivelliRiga::Apri(bool messaggi) {
    const QString motivo = m_livelli.MotivoSenzaLivelli();
    if (!motivo.isEmpty()) {
        if (messaggi)
            shell::frmMsgCom::msgCom(motivo, QStringLiteral("&Ok"), QVariant(), QVariant(), QVariant(), 80, false, 600,
                                     QVariant(), 1);
        return false;
    }
    const ContestoDettaglio& c = m_finestra.Contesto();
    const ArticoloPerLivelli articolo = m_finestra.ArticoloLivelli();
    const QString nome = NomeFinestra(c, articolo.livelliCrea);
    QWidget* finestra = shell::finestre().Crea(nome);
    // The cast gives null both when no window was made and when the one made is not a level
    // window, so a single test covers both cases.
    auto* livelli = dynamic_cast<FinestraLivelli*>(finestra);
    if (!livelli) {
        if (finestra)
            finestra->deleteLater(); // made, never shown: nobody else holds it
        if (messaggi)
            shell::frmMsgCom::msgCom(QStringLiteral("Gestione dei livelli non disponibile"));
        return false;
    }
    // m_chiusa is looked up when the level window closes, not now, so the handler in place at that
    // moment is the one called.
    livelli->AllaChiusura(m_guardia, [this] {
        if (m_chiusa)
            m_chiusa();
    });
    shell::Clessidra(true);
    // The values the level window reads stay as they are now while it is open.
    m_valori = LivelliRiga::ValoriPerLivelli(c, articolo);
    const RigaPerLivelli riga = m_finestra.RigaLivelli();
    const MembriLivelli membri = Membri(riga, c, articolo);
    const int abilRw = AbilRwLivelli(c.osStato, m_finestra.StatoRiga(), articolo.abilRW);
    // 2 stands for frmGestLivelli and 1 for frmPrvDeLiv; DopoGestLivelli puts back 0 for no level
    // window.
    m_inDeLiv = nome == QLatin1String("frmGestLivelli") ? 2 : 1;
    // Kept before the load starts, so that DopoGestLivelli can find and delete the window if the
    // load throws.
    m_aperta = finestra;
    shell::finestre().Registra(finestra);
    // A load that fails must not leave the rows window disabled behind a window that never opened.
    try {
        ApriFinestraLivelli(*livelli, m_finestra.RigheLivelli(), membri, abilRw, [this] { m_finestra.BloccaRighe(); });
    } catch (...) {
        shell::Clessidra(false);
        // A failed load takes the same way back as a normal close: the window is deleted, the rows
        // are unlocked and the pending follow-up is handled. The exception then goes on to the
        // caller.
        DopoGestLivelli();
        throw;
    }
    shell::Clessidra(false);
    return true;
}

// Works out the value for livelliCrea and the follow-up code, in that order. A row saved without
// levels gets Crea if `livelliInsGest` is set, else Nessuno, and no follow-up. Livelli gives
// Nessuno whatever `livelliInsGest` says, followed by NuovaRigaComando. Other values become Crea
// if `livelliInsGest` is set, or stay as they are, also followed by NuovaRigaComando.
AperturaLivelliRiga::Differita AperturaLivelliRiga::PerPassoDifferito(int livelliCrea, bool livelliInsGest) {
    if (livelliCrea == LavoroLivelli::RigaSalvataSenzaLivelli)
        return {livelliInsGest ? LavoroLivelli::Crea : LavoroLivelli::Nessuno, CodiceSeguito::Nessuno};
    if (livelliCrea == LavoroLivelli::Livelli)
        return {LavoroLivelli::Nessuno, CodiceSeguito::NuovaRigaComando};
    if (livelliInsGest)
        livelliCrea = LavoroLivelli::Crea;
    return {livelliCrea, CodiceSeguito::NuovaRigaComando};
}

void AperturaLivelliRiga::ApriDifferita() {
    const Differita d =
        PerPassoDifferito(m_finestra.ArticoloLivelli().livelliCrea, m_finestra.Contesto().obLivelliInsGest);
    // Both values are stored before Apri: it reads livelliCrea again to choose the window, and a
    // load that fails uses the follow-up code at once in DopoGestLivelli.
    m_finestra.ImpostaDopoLivelli(d.dopoLivelli);
    m_finestra.ImpostaLivelliCrea(d.livelliCrea);
    try {
        Apri(true);
    } catch (const std::exception&) {
        shell::frmMsgCom::MsgErrfrm(); // the rows window is enabled again by the failed opening itself
    }
}

// True when `gesTaglie` is "S", ignoring case and outer blanks, and at least one group is filled:
// "s " with only `gruppo2` given is enough, while "S" with both groups empty is not.
bool AperturaLivelliRiga::ApreDopoArticolo(const QString& gesTaglie, const QString& gruppo1, const QString& gruppo2) {
    const UtilGenerali& u = ggUtil();
    return gesTaglie.trimmed().compare(QLatin1String("S"), Qt::CaseInsensitive) == 0 &&
           (!u.EVuoto(QVariant(gruppo1)) || !u.EVuoto(QVariant(gruppo2)));
}

// Quantity and total become display text, the first with the program's quantity decimals, the
// second with the currency's decimals given by the caller. The masks differ as well, so a zero is
// not shown alike in both. Discounts and reductions are passed on as the level window left them.
RitornoLivelli AperturaLivelliRiga::Ritorno(double qta, double importo, const MembriLivelli& m, int decimaliMoneta) {
    const UtilGenerali& u = ggUtil();
    RitornoLivelli r;
    r.quantita = u.MascheraNumero(qta, shell::globali().giNumDecQta, QString(), false, QStringLiteral("#,###"), 0,
                                  QString(), QStringLiteral("^"));
    r.totale = u.MascheraNumero(importo, decimaliMoneta, QString(), false, QStringLiteral("#,##0"), 0, QString(),
                                QStringLiteral("0"));
    r.scontoArt = m.osDetScontoArt;
    r.scontoCli = m.osDetScontoClie;
    r.scontoQta = m.osDetScontoQta;
    r.scontoTab = m.osDetScontoTab;
    r.scontoTot = m.osDetScontoTot;
    r.percRidProvv = m.odPercRidProvv;
    r.percRidProvvQta = m.odPercRidProvvQta;
    return r;
}

QVariant AperturaLivelliRiga::AggQtaPrzLivelli(double qta, double importo, FinestraLivelli& finestra) {
    // The flag goes back down however the save ends.
    struct Bandiera {
        FinestraAperturaLivelli& f;
        explicit Bandiera(FinestraAperturaLivelli& righe) : f(righe) { f.SalvataggioDaLivelli(true); }
        ~Bandiera() { f.SalvataggioDaLivelli(false); }
    } salvaDaLivelli(m_finestra);
    // the level window has written its rows, whatever becomes of the row's save
    m_finestra.RigheScritteFuoriController();
    // The results go into the row before the save below, which would otherwise store the old
    // quantity and total.
    m_finestra.ScriviRitornoLivelli(Ritorno(qta, importo, finestra.Membri(), m_finestra.Contesto().oiNumDecMon));
    // The save runs while the flag is still up, because the guard object is destroyed only after
    // the return value has been computed.
    return m_finestra.SalvaRigaDaLivelli();
}

// A code outside the list becomes Ignoto instead of Nessuno. The difference matters in Riprendi,
// where Nessuno stops the pending steps and Ignoto leaves them alone.
SeguitoLivelli AperturaLivelliRiga::SeguitoDopoLivelli(int dopoLivelli) {
    switch (dopoLivelli) {
    case CodiceSeguito::Nessuno:
        return SeguitoLivelli::Nessuno;
    case CodiceSeguito::NuovaRiga:
        return SeguitoLivelli::NuovaRiga;
    case CodiceSeguito::NuovaRigaComando:
        return SeguitoLivelli::NuovaRigaComando;
    case CodiceSeguito::CreaLivelli:
        return SeguitoLivelli::CreaLivelli;
    case CodiceSeguito::Livelli:
        return SeguitoLivelli::Livelli;
    default:
        return SeguitoLivelli::Ignoto;
    }
}

// The order counts: the rows window is unlocked and the row brought back to its saved state before
// Riprendi issues a command on it. m_aperta may already be null, and then only the deletion is
// skipped.
void AperturaLivelliRiga::DopoGestLivelli() {
    // the level window goes and the rows window is usable again
    m_inDeLiv = 0;
    if (m_aperta) {
        // the closing level window goes once its own close is over
        m_aperta->deleteLater();
        m_aperta = nullptr;
    }
    m_finestra.SbloccaRighe();
    m_finestra.ImpostaLivelliCrea(LavoroLivelli::Nessuno);
    // the level commands and the locks as the row now stands
    AbilitaCreaLivelli();
    m_livelli.MostraLivelliRiga(true, true);
    m_finestra.TornaAllaRigaSalvata();
    // DopoLivelli is read here, before Riprendi, which resets the code in one of its cases.
    Riprendi(SeguitoDopoLivelli(m_finestra.DopoLivelli()));
    m_finestra.ProseguiDopoLivelli();
}

// The command the level window interrupted goes on.
void AperturaLivelliRiga::Riprendi(SeguitoLivelli seguito) {
    switch (seguito) {
    case SeguitoLivelli::Nessuno:
        m_finestra.FermaPassi();
        break;
    case SeguitoLivelli::NuovaRiga:
        // The steps resume only if the move to the next row succeeded.
        if (m_finestra.ComandoRighe(m_finestra.ParolaRigaSeguente()))
            m_finestra.RiprendiPassi();
        break;
    case SeguitoLivelli::NuovaRigaComando:
        m_finestra.Comando(m_finestra.ParolaRigaSeguente());
        // Cleared once the command has been given, so that a later close of a level window does
        // not repeat it.
        m_finestra.ImpostaDopoLivelli(CodiceSeguito::Nessuno);
        break;
    case SeguitoLivelli::CreaLivelli:
    case SeguitoLivelli::Livelli:
        // Both cases differ only in the command word. Unlike the new row above, the steps resume
        // whatever the command returns.
        m_finestra.ComandoRighe(seguito == SeguitoLivelli::CreaLivelli ? QStringLiteral("LivelliCrea")
                                                                       : QStringLiteral("Livelli"));
        m_finestra.RiprendiPassi();
        break;
    case SeguitoLivelli::Ignoto:
        break;
    }
}

// This only switches the button on; when the condition fails, the button is left as it is and not
// disabled.
void AperturaLivelliRiga::AbilitaCreaLivelli() {
    const ContestoDettaglio& c = m_finestra.Contesto();
    if (LivelliRiga::CreaLivelliDaAbilitare(c.obLivGestTab, m_finestra.StatoRiga(), m_finestra.InInserimento(),
                                            c.osStato))
        m_finestra.AbilitaPulsanteCreaLivelli();
}

} // namespace quote_rows
