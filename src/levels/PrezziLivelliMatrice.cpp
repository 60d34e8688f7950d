/*
 * Holds the prices and amounts of a two-axis grid of level rows as texts in vectors, and reprices
 * its cells singly, by the group that shares a price, or all together. PreparaCelle must run
 * first: it sets the axes from the orientation flag, sizes the vectors and makes cell (1, 1)
 * current. A cell is reached by its coordinates, which lead to the vectors, or as the default
 * Cella, which leads to the detail boxes; the methods copy between the two where needed. Shared
 * prices sit apart from the cells, in msPrezzoUnico for the whole matrix and in the index-0
 * elements of msPrezzo for each level 1.
 */
#include "PrezziLivelliMatrice.h"

#include <algorithm>

#include "Confronti.h"
#include "ControlliCampo.h"
#include "ControlliLivelli.h"
#include "ErroreEsecuzione.h"
#include "Globali.h"
#include "RigaLivello.h"
#include "UtilGenerali.h"
#include "frmMsgCom.h"

namespace levels {

PrezziLivelliMatrice::PrezziLivelliMatrice(FinestraRigheLivelli& righe, MembriLivelli& membri,
                                           ControlliLivelli& controlli)
    : PrezziLivelli(righe, membri, controlli) {}

// Read from the window's members at each call, while miIndLiv1 and miIndLiv2 are fixed by
// PreparaCelle. Both are used below to choose the axis, so the flag must not change without a new
// PreparaCelle.
bool PrezziLivelliMatrice::Orizzontale() const {
    return Membri().osLiv1VertOriz.trimmed().compare(QStringLiteral("O"), Qt::CaseInsensitive) == 0;
}

// With level 1 across, three level 1 codes and two level 2 codes, miTotLiv becomes {0, 3, 2} and
// msPrezzo gets 4 by 3 elements, because cells count from 1. Each call starts afresh and drops the
// prices, amounts and colours held.
void PrezziLivelliMatrice::PreparaCelle(const QStringList& livelliGruppo1, const QStringList& livelliGruppo2) {
    const bool orizzontale = Orizzontale();
    miIndLiv1 = orizzontale ? 1 : 2;
    miIndLiv2 = orizzontale ? 2 : 1;
    mbLivGruppo2 = !Righe().osLivGruppo2.trimmed().isEmpty();
    miTotLiv = {0, 0, 0};
    miTotLiv[miIndLiv1] = int(livelliGruppo1.size());
    // Without a second group this axis has 0 levels, yet NumTotLiv with pbNoZero still answers 1,
    // so the loops visit one line of cells.
    miTotLiv[miIndLiv2] = mbLivGruppo2 ? int(livelliGruppo2.size()) : 0;

    const int posizioni = std::max(miTotLiv[1], miTotLiv[2]);
    msLivello = QVector<QStringList>(3, QStringList(posizioni + 1));
    for (int p = 0; p < miTotLiv[miIndLiv1]; ++p)
        msLivello[miIndLiv1][p + 1] = livelliGruppo1[p];
    for (int p = 0; p < miTotLiv[miIndLiv2]; ++p)
        msLivello[miIndLiv2][p + 1] = livelliGruppo2[p];

    const int colonne = NumTotLiv(1, true);
    const int righe = NumTotLiv(2, true);
    const long sfondo = shell::globali().glColoreSfondo;
    msPrezzo = QVector<QStringList>(colonne + 1, QStringList(righe + 1));
    msImporto = QVector<QStringList>(colonne + 1, QStringList(righe + 1));
    mlColPrezzo = QVector<QVector<long>>(colonne + 1, QVector<long>(righe + 1, sfondo));
    mlColImporto = QVector<QVector<long>>(colonne + 1, QVector<long>(righe + 1, sfondo));
    // The cells and the slots of the shared prices; the other index-0 elements hold nothing.
    for (int c = 0; c <= colonne; ++c)
        for (int c2 = 0; c2 <= righe; ++c2)
            if (!(orizzontale ? c == 0 : c2 == 0))
                msPrezzo[c][c2] = PrezzoMancante;
    msPrezzoUnico = PrezzoMancante;
    miC = 1;
    miC2 = 1;
}

int PrezziLivelliMatrice::NumTotLiv(int piIndex, bool pbNoZero) const {
    const int totale = miTotLiv.at(piIndex);
    return pbNoZero ? std::max(totale, 1) : totale;
}

// Numbers the quantity boxes row by row from 1: with 4 columns, cell (3, 2) is box 3 + 4 * (2 - 1)
// = 7.
int PrezziLivelliMatrice::IndDaEle(int c, int c2) const {
    return c + NumTotLiv(1, true) * (c2 - 1);
}

// Index 0 passes, because the shared-price slots live there. msImporto and the two colour vectors
// are sized like msPrezzo, so this one test serves them as well.
void PrezziLivelliMatrice::Verifica(int c, int c2) const {
    if (c < 0 || c >= msPrezzo.size() || c2 < 0 || c2 >= msPrezzo[c].size())
        throw ErroreEsecuzione(NumeriErrore::IndiceFuoriIntervallo,
                               QStringLiteral("Indice non compreso nell'intervallo"),
                               QStringLiteral("PrezziLivelliMatrice"));
}

// For cell (3, 2) the slot is msPrezzo[3][0] when level 1 runs across and msPrezzo[0][2] when it
// runs down. The reference points into msPrezzo, so it must not be kept across a PreparaCelle.
QString& PrezziLivelliMatrice::Slot(int c, int c2) {
    Verifica(Orizzontale() ? c : 0, Orizzontale() ? 0 : c2);
    return Orizzontale() ? msPrezzo[c][0] : msPrezzo[0][c2];
}

// ---- where a cell lives -----------------------------------------------------------------------------------

QWidget* PrezziLivelliMatrice::CellaQta(Cella cella) {
    // A quantity lives in its grid box alone, so the default Cella and the pair miC, miC2 lead to
    // the same widget.
    return cella.Corrente() ? Controlli().txtLiv(IndDaEle(miC, miC2)) : Controlli().txtLiv(IndDaEle(cella.c, cella.c2));
}

QString PrezziLivelliMatrice::TestoQta(Cella cella) {
    return UtilGenerali::TestoControllo(CellaQta(cella));
}

// Cella{miC, miC2} and the default Cella differ here: the first reads the vector and the second
// the detail box, and the two texts can differ until one is copied to the other.
QString PrezziLivelliMatrice::TestoPrezzo(Cella cella) {
    if (!cella.Corrente())
        Verifica(cella.c, cella.c2);
    return cella.Corrente() ? Testo(CampoLivelli::PrezzoUnitario) : msPrezzo[cella.c][cella.c2];
}

void PrezziLivelliMatrice::ImpostaPrezzo(Cella cella, const QString& testo) {
    if (!cella.Corrente())
        Verifica(cella.c, cella.c2);
    if (cella.Corrente())
        Scrivi(CampoLivelli::PrezzoUnitario, testo);
    else
        msPrezzo[cella.c][cella.c2] = testo;
}

QString PrezziLivelliMatrice::TestoImporto(Cella cella) {
    if (!cella.Corrente())
        Verifica(cella.c, cella.c2);
    return cella.Corrente() ? Testo(CampoLivelli::Importo) : msImporto[cella.c][cella.c2];
}

void PrezziLivelliMatrice::ImpostaImporto(Cella cella, const QString& testo) {
    if (!cella.Corrente())
        Verifica(cella.c, cella.c2);
    if (cella.Corrente())
        Scrivi(CampoLivelli::Importo, testo);
    else
        msImporto[cella.c][cella.c2] = testo;
}

void PrezziLivelliMatrice::ImpostaQtaCalcolata(Cella cella, double qta, bool) {
    UtilGenerali::ImpostaTestoControllo(CellaQta(cella), ggUtil().FormattaValore(qta, Righe().osNumDecQta));
}

// The current cell is listed too, by its coordinates, so its vector values are repriced along with
// the detail boxes. SommaQta needs this full list to count each quantity box once.
QList<Cella> PrezziLivelliMatrice::AltreCelle() {
    QList<Cella> celle;
    for (int c = 1; c <= NumTotLiv(1, true); ++c)
        for (int c2 = 1; c2 <= NumTotLiv(2, true); ++c2)
            celle.append(Cella{c, c2});
    return celle;
}

double PrezziLivelliMatrice::SommaQta() {
    const UtilGenerali& u = ggUtil();
    double totale = 0;
    for (const Cella& cella : AltreCelle())
        totale += u.ValoreDouble(CellaQta(cella));
    return totale;
}

void PrezziLivelliMatrice::LivelliCella(Cella cella, QString& livello1, QString& livello2) {
    const int c = cella.Corrente() ? miC : cella.c;
    const int c2 = cella.Corrente() ? miC2 : cella.c2;
    // A position outside the lists gives an empty code here, where Verifica would throw.
    const auto livello = [&](int asse, int posizione) {
        return posizione >= 0 && posizione < msLivello.value(asse).size() ? msLivello[asse][posizione] : QString();
    };
    if (Orizzontale()) {
        livello1 = livello(miIndLiv1, c);
        livello2 = livello(miIndLiv2, c2);
    } else {
        // With level 1 running down, cell (2, 3) takes the third level 1 code and the second level
        // 2 code.
        livello1 = livello(miIndLiv1, c2);
        livello2 = livello(miIndLiv2, c);
    }
    if (!mbLivGruppo2)
        livello2 = SenzaLivello2();
}

// ---- shared prices ----------------------------------------------------------------------------------------

bool PrezziLivelliMatrice::LeggiPrezzo(Cella cella, double& pdPrezzo) {
    const int regola = Regola();
    if (regola == RegolaPrezzo::PerCombinazione)
        return false;
    const QString& condiviso = regola == RegolaPrezzo::Unico
                                   ? msPrezzoUnico
                                   : Slot(cella.Corrente() ? miC : cella.c, cella.Corrente() ? miC2 : cella.c2);
    // PrezzoMancante alone means that no price is known; any other text is answered as a price,
    // zero included.
    if (condiviso == PrezzoMancante)
        return false;
    pdPrezzo = ggUtil().ValoreDouble(condiviso);
    return true;
}

// piC is a position of level 1, so it selects a column when level 1 runs across and a row when it
// runs down; -1 fills the whole matrix. Only the cells' price texts change: slots, colours and
// amounts stay as they were.
void PrezziLivelliMatrice::MettiPrezzi(int piC, const QString& psprezzo) {
    if (piC != -1)
        Verifica(Orizzontale() ? piC : 1, Orizzontale() ? 1 : piC);
    const int colonne = NumTotLiv(1, true);
    const int righe = NumTotLiv(2, true);
    if (Orizzontale()) {
        for (int c = piC == -1 ? 1 : piC; c <= (piC == -1 ? colonne : piC); ++c)
            for (int c2 = 1; c2 <= righe; ++c2)
                msPrezzo[c][c2] = psprezzo;
    } else {
        for (int c = 1; c <= colonne; ++c)
            for (int c2 = piC == -1 ? 1 : piC; c2 <= (piC == -1 ? righe : piC); ++c2)
                msPrezzo[c][c2] = psprezzo;
    }
}

// Fills the shared slot, then colours and reprices the cells that share it. For the current cell
// CalcPrezzo starts from the unit-price box, which is not written here, so the box must already
// show the new price; the resulting amount goes to the detail box and not to msImporto.
void PrezziLivelliMatrice::DistribuisciPrezzo(const QString& prezzo, long colore) {
    const auto copia = [&](int c, int c2) {
        msPrezzo[c][c2] = prezzo;
        mlColPrezzo[c][c2] = colore;
        // The current cell lives in the detail boxes.
        if (c == miC && c2 == miC2)
            CalcPrezzo(util::BaseCalcolo::PrezzoUnitario);
        else
            CalcPrezzo(util::BaseCalcolo::PrezzoUnitario, Cella{c, c2});
    };
    const bool orizzontale = miIndLiv1 == 1;
    switch (Regola()) {
    case RegolaPrezzo::Unico:
        msPrezzoUnico = prezzo;
        for (int c = 1; c <= NumTotLiv(1, true); ++c)
            for (int c2 = 1; c2 <= NumTotLiv(2, true); ++c2)
                copia(c, c2);
        break;
    case RegolaPrezzo::PerLivello1:
        if (orizzontale) {
            msPrezzo[miC][0] = prezzo;
            for (int c2 = 1; c2 <= NumTotLiv(2, true); ++c2)
                copia(miC, c2);
        } else {
            msPrezzo[0][miC2] = prezzo;
            for (int c = 1; c <= NumTotLiv(1, true); ++c)
                copia(c, miC2);
        }
        break;
    // With a price per combination nothing is written or repriced, the current cell included.
    default:
        break;
    }
}

// Loads a cell into the detail boxes and prices it. The closing CalcDaUnitario works on the
// default Cella, whose quantity is read at miC, miC2, so these must already equal c and c2 or the
// amount would use another cell's quantity.
void PrezziLivelliMatrice::PrezzaCella(int c, int c2) {
    QWidget* prezzo = Controlli().txt(CampoLivelli::PrezzoUnitario);
    QWidget* importo = Controlli().txt(CampoLivelli::Importo);
    UtilGenerali::ImpostaTestoControllo(importo, msImporto[c][c2]);
    double condiviso = 0;
    if (LeggiPrezzo(Cella{c, c2}, condiviso)) {
        msPrezzo[c][c2] = Regola() == RegolaPrezzo::Unico ? msPrezzoUnico
                          : miIndLiv1 == 1                ? msPrezzo[c][0]
                                                          : msPrezzo[0][c2];
    } else {
        // The price lands in the vector and, unless it is zero, in the shared slot. The amount
        // just shown belonged to the former price, so it is cleared before the new calculation.
        CercaListino(c, c2, false);
        UtilGenerali::ImpostaTestoControllo(importo, QString());
        // The cells that share the price receive its text here, but their amounts are not
        // recalculated.
        if (!ggUtil().EVuoto(QVariant(msPrezzo[c][c2]))) {
            if (Regola() == RegolaPrezzo::Unico)
                MettiPrezzi(-1, msPrezzo[c][c2]);
            else if (Regola() == RegolaPrezzo::PerLivello1)
                MettiPrezzi(miIndLiv1 == 1 ? c : c2, msPrezzo[c][c2]);
        }
    }
    UtilGenerali::ImpostaTestoControllo(prezzo, msPrezzo[c][c2]);
    CalcDaUnitario();
}

// Takes the new price from msPrezzo and not from the box, so it must be stored there before the
// call. Cells are repriced by coordinates, the current one too, which updates its msImporto and
// leaves the detail boxes alone.
void PrezziLivelliMatrice::AggPrzUnici(long plColor) {
    Verifica(miC, miC2);
    const QString prezzo = msPrezzo[miC][miC2];
    const auto spargi = [&](int c, int c2, const QString& valore) {
        msPrezzo[c][c2] = valore;
        mlColPrezzo[c][c2] = plColor;
        CalcPrezzo(util::BaseCalcolo::PrezzoUnitario, Cella{c, c2});
    };
    switch (Regola()) {
    case RegolaPrezzo::Unico:
        // Texts are compared, not numbers. When they match the price is already the shared one,
        // and the cells also keep their colours whatever plColor is.
        if (msPrezzoUnico.compare(prezzo, Qt::CaseInsensitive) == 0)
            return;
        msPrezzoUnico = prezzo;
        for (const Cella& cella : AltreCelle())
            spargi(cella.c, cella.c2, msPrezzoUnico);
        return;
    case RegolaPrezzo::PerLivello1: {
        QString& slot = Slot(miC, miC2);
        if (slot.compare(prezzo, Qt::CaseInsensitive) == 0)
            return;
        slot = prezzo;
        // slot refers into msPrezzo, which spargi rewrites, so the loops work from a separate copy
        // of the text.
        const QString valore = slot;
        if (Orizzontale()) {
            for (int c2 = 1; c2 <= NumTotLiv(2, true); ++c2)
                spargi(miC, c2, valore);
        } else {
            for (int c = 1; c <= NumTotLiv(1, true); ++c)
                spargi(c, miC2, valore);
        }
        return;
    }
    default:
        return;
    }
}

// ---- price lookup -----------------------------------------------------------------------------------------

int PrezziLivelliMatrice::CercaPrezzo(int piC, int piC2, double& pdPrezzo, bool pbSoloSconti, bool pbNoPrz) {
    QVariant prezzo;
    const int daAltri = PrezziLivelli::CercaPrezzo(Cella{piC, piC2}, prezzo, pbSoloSconti, pbNoPrz);
    // A discounts-only call finds no price, so the caller's pdPrezzo keeps its value.
    if (!pbSoloSconti)
        pdPrezzo = ggUtil().ValoreDouble(prezzo);
    return daAltri;
}

QVariant PrezziLivelliMatrice::CercaListino(int piC, int piC2, bool pbNoPrz) {
    try {
        // piC alone decides: at -1 the current cell is taken and piC2 is ignored. Even then the
        // price goes to the vector and not to the unit-price box.
        const int a = piC == -1 ? miC : piC;
        const int b = piC == -1 ? miC2 : piC2;
        Verifica(a, b);
        double prezzo = 0;
        CercaPrezzo(a, b, prezzo, false, pbNoPrz);
        // A price of 0 is kept as an empty text, and the shared slots below then stay as they
        // were.
        msPrezzo[a][b] = prezzo != 0 ? FormattaPrezzo(prezzo) : QString();
        mlColPrezzo[a][b] = shell::globali().glColoreSfondo;
        const double trovato = ggUtil().ValoreDouble(msPrezzo[a][b]);
        if (shell::ConfrontaValori(trovato, 0, -8) != 0) {
            // With pbNoPrz the shared price was not consulted, so a price-list answer replaces it
            // here. The single price is kept as plain text, the level 1 slot with the cell's own
            // formatting.
            if (Regola() == RegolaPrezzo::Unico)
                msPrezzoUnico = TestoNumero(trovato);
            else if (Regola() == RegolaPrezzo::PerLivello1)
                Slot(a, b) = msPrezzo[a][b];
        }
        // The number is returned even when it is 0, so an empty QVariant tells the caller that the
        // lookup failed.
        return prezzo;
    } catch (...) {
        shell::frmMsgCom::MsgErrfrm();
        return QVariant();
    }
}

} // namespace levels
