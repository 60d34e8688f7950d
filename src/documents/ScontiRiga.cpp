#include "ScontiRiga.h"

#include "AritmeticaImporti.h"
#include "FinestraRigaPrezzi.h"
#include "RoutineArticolo.h"
#include "ScontiTabella.h"
#include "UtilGenerali.h"

namespace documents {

namespace {

QString Testo(const QWidget* campo) {
    return UtilGenerali::TestoControllo(campo);
}
void Scrivi(QWidget* campo, const QString& testo) {
    UtilGenerali::ImpostaTestoControllo(campo, testo);
}
bool Vuoto(const QWidget* campo) {
    return Testo(campo).trimmed().isEmpty();
}

// A discount price in the unit price field, with the price decimals.
void ScriviPrezzo(QWidget* campoPrezzo, double prezzo, int decimali) {
    Scrivi(campoPrezzo, ggUtil().MascheraNumero(prezzo, decimali, QString(), false, QStringLiteral("#,##0"), 0,
                                                QString(), QStringLiteral("0")));
}

} // namespace

void ScegliCercaPrezzo(FinestraRigaPrezzi& finestra, QWidget* campoScontoArt, const QString& scontoArticolo,
                       QString& modoListino, QString& scontoListino, const QString& modoListinoTestata,
                       const QString& scontoListinoTestata) {
    if (UgualeA(modoListino, "N"))
        finestra.CercaPrezzo();
    const bool daTestata = UgualeA(modoListino, "L");
    const QString modo = daTestata ? modoListinoTestata : modoListino;
    const QString sconto = daTestata ? scontoListinoTestata : scontoListino;
    if (UgualeA(modo, "0") || UgualeA(modo, "N"))
        Scrivi(campoScontoArt, scontoArticolo);
    else if (UgualeA(modo, "M"))
        Scrivi(campoScontoArt, util::UnisciSconti({scontoArticolo, sconto}));
    else if (UgualeA(modo, "S"))
        Scrivi(campoScontoArt, sconto);
    else
        Scrivi(campoScontoArt, QString());
}

void ElaboraScontiTab(const QString& articolo, const QString& moneta, QWidget* campoScontoCli, QWidget* campoScontoArt,
                      double& prezzoTab, QString& modoTab, QWidget* campoScontoTab, QString& scontoTab,
                      const QString& scontoTabPrec, QWidget* campoPrezzo, qint16 decimali, const QString& conto,
                      const QString& tipoConto, const QString& categoria, const QString& artGruppo,
                      const QString& artSottoGru, const QString& tabSconti, bool applicaPrezzoTab,
                      double& ridProvvTab) {
    if (UgualeA(modoTab, "N"))
        CercaScontiTabella(articolo, moneta, prezzoTab, modoTab, scontoTab, scontoTabPrec, conto, tipoConto, categoria,
                           artGruppo, artSottoGru, tabSconti, ridProvvTab);
    if (UgualeA(modoTab, "T"))
        return;
    Scrivi(campoScontoTab, scontoTab);
    if (prezzoTab > 0 && applicaPrezzoTab)
        ScriviPrezzo(campoPrezzo, prezzoTab, decimali);
    if (UgualeA(modoTab, "S") || UgualeA(modoTab, "A"))
        Scrivi(campoScontoCli, QString());
    if (UgualeA(modoTab, "S") || UgualeA(modoTab, "C"))
        Scrivi(campoScontoArt, QString());
}

void ElaboraScontiRiga(FinestraRigaPrezzi& finestra, QWidget* campoScontoCli, QWidget* campoScontoArt,
                       QWidget* campoScontoQta, QWidget* campoScontoTab, QWidget* campoPrezzo, const QString& articolo,
                       const QVariant& quantita, const QString& moneta, double& prezzoQta, QString& modoQta,
                       QString& scontoQta, double& prezzoTab, QString& modoTab, QString& scontoTab,
                       const QString& scontoArticolo, QString& modoListino, QString& scontoListino,
                       const QString& modoListinoTestata, const QString& scontoListinoTestata,
                       const QString& scontoCliente, qint16 decimali, const QString& conto, const QString& tipoConto,
                       const QString& categoria, const QString& artGruppo, const QString& artSottoGru,
                       const QString& tabSconti, bool forza, bool scegliScontoArt, double& ridProvvTab,
                       double& ridProvvQta) {
    if (scegliScontoArt && (Vuoto(campoScontoArt) || forza))
        ScegliCercaPrezzo(finestra, campoScontoArt, scontoArticolo, modoListino, scontoListino, modoListinoTestata,
                          scontoListinoTestata);

    const QString scontoQtaPrec = Testo(campoScontoQta);
    Scrivi(campoScontoQta, QString());
    const QString scontoTabPrec = Testo(campoScontoTab);
    if (scontoTabPrec.trimmed().isEmpty() || forza)
        Scrivi(campoScontoTab, QString());

    const bool promoQ = UgualeA(modoListino, "Q");
    if (promoQ || UgualeA(modoListino, "P")) {
        // A promotion price takes no quantity and no table discount; the customer discount only when the
        // promotion lets it ("Q"): with "P" it goes, whatever the field held.
        if (!promoQ)
            Scrivi(campoScontoCli, QString());
        else if (Vuoto(campoScontoCli) || forza)
            Scrivi(campoScontoCli, scontoCliente);
        if (ridProvvTab == -2)
            ridProvvTab = 0;
        if (ridProvvQta == -2)
            ridProvvQta = 0;
        return;
    }

    if (Vuoto(campoScontoCli) || forza)
        Scrivi(campoScontoCli, scontoCliente);
    if (UgualeA(modoQta, "N"))
        CercaScontoQta(articolo, quantita, moneta, prezzoQta, modoQta, scontoQta, scontoQtaPrec, tipoConto, conto,
                       categoria, artGruppo, artSottoGru, tabSconti, ridProvvQta);

    bool applicaPrezzoTab = true;
    if (!UgualeA(modoQta, "T")) {
        Scrivi(campoScontoQta, scontoQta);
        if (prezzoQta > 0)
            ScriviPrezzo(campoPrezzo, prezzoQta, decimali);
        Scrivi(campoScontoArt, QString());
        if (UgualeA(modoQta, "1") || UgualeA(modoQta, "3"))
            Scrivi(campoScontoCli, QString());
        if (UgualeA(modoQta, "2") || UgualeA(modoQta, "3")) {
            Scrivi(campoScontoTab, QString());
            return;
        }
        applicaPrezzoTab = false;
    }
    if (Vuoto(campoScontoTab) || forza)
        ElaboraScontiTab(articolo, moneta, campoScontoCli, campoScontoArt, prezzoTab, modoTab, campoScontoTab,
                         scontoTab, scontoTabPrec, campoPrezzo, decimali, conto, tipoConto, categoria, artGruppo,
                         artSottoGru, tabSconti, applicaPrezzoTab, ridProvvTab);
}

} // namespace documents
