/*
 * Collects the header window's settings into one structure returned by value: mostly personal
 * parameters, plus the main price list from a menu parameter, the quantity decimals from the
 * program globals and one flag from the database schema. Personal values arrive as text through
 * one helper, and the callers convert them to numbers or compare them with a letter. The main
 * function runs a few group readers, none of which needs fields filled by another, and also writes
 * three values into the caller's ValoriTestata.
 */
#include "ImpostazioniTestata.h"

#include "Confronti.h"
#include "DecodificaValori.h"
#include "Globali.h"
#include "MenuClient.h"
#include "ParametriMenu.h"
#include "AccessoTerminali.h"
#include "Transazioni.h"
#include "UtilGenerali.h"
#include "ValoriTestata.h"
#include "Varianti.h"

namespace quote_header {

namespace {

// The result is text whatever the type of the default: a qint16 default of -1 comes out as "-1",
// so numeric settings pass through ValoreInteger afterwards.
QString Personale(const char* sezione, const char* chiave, const QVariant& predefinito = QString()) {
    return shell::LeggiParPers(QString::fromLatin1(sezione), QString::fromLatin1(chiave), predefinito).toString();
}

// True when this workstation's terminal name is one of the ";"-list.
bool TerminaleInElenco(const QString& elenco) {
    // A null menu client gives an empty terminal name instead of a crash. The answer is the
    // negation of LoginAbilitato, and the two counters are there only because the call takes them;
    // their values are not used.
    auto* menu = shell::globali().ggMenuClient;
    const QString terminale = menu ? menu->NomeTerminale() : QString();
    int inAmmessi = 0, inNegati = 0;
    return !shell::LoginAbilitato(terminale, QString(), elenco, inAmmessi, inNegati);
}

// A level-window setting read first under "Livelli", then under "Preventivi" with the first value as default.
bool DoppioSN(const char* sezione, const char* chiave, const char* predefinito) {
    // The "Preventivi" value wins when both exist. With GestTab "S" in the first section and "N"
    // in "Preventivi", `primo` is "S" but the second read gives "N", so the result is false.
    const QString primo = Personale(sezione, chiave, QString::fromLatin1(predefinito));
    return util::StessoCodice(Personale("Preventivi", chiave, primo), "S");
}

// The level windows' layout: the picture's place, the barcode's article length, the first level's direction.
void LeggiLivelli(ImpostazioniTestata& s) {
    s.miPosPicLiv = ggUtil().ValoreInteger(Personale("Livelli", "PosPicLiv", QStringLiteral("4")));
    // Positions 0 to 4 are kept, both ends included; a stored 5 or -1 becomes 4.
    if (s.miPosPicLiv < 0 || s.miPosPicLiv > 4)
        s.miPosPicLiv = 4;
    s.miCodBarLunArt = ggUtil().ValoreInteger(Personale("Livelli", "CodBarLunArt", QStringLiteral("7")));
    // A length must be at least 1, so 0 and negative numbers fall back to 7.
    if (s.miCodBarLunArt <= 0)
        s.miCodBarLunArt = 7;
    // Whatever does not match "V" becomes "O", so code reading this field has only two directions
    // to handle.
    s.msLiv1VertOriz = Personale("Livelli", "Liv1VertOriz", QStringLiteral("O"));
    if (!util::StessoCodice(s.msLiv1VertOriz, "V"))
        s.msLiv1VertOriz = QStringLiteral("O");
}

// The base price list searched when the quote's list has no price, and whether its prices include VAT.
void LeggiListinoBase(ImpostazioniTestata& s) {
    s.mbCercaListBase = util::StessoCodice(Personale("Tutti", "CercaListBase", QStringLiteral("N")), "S");
    s.msListBase = shell::LeggiParMenu(QStringLiteral("Mag.ListinoPrincipale")).toString();
    // Cleared first so that a blank list code leaves the flag empty; the decoding runs only when
    // there is a code to look up.
    s.msListBaseIvato.clear();
    if (!s.msListBase.trimmed().isEmpty()) {
        QVariant ivato;
        util::DecodCodiceValore(QStringLiteral("Listino"), s.msListBase, ivato, QVariant(), 0, 8,
                                QStringLiteral("Ivato"));
        s.msListBaseIvato = ivato.toString();
    }
}

// The rows' entry order and the columns of the rows grids, standard and personal.
void LeggiColonneRighe(ImpostazioniTestata& s) {
    s.msDettOrdIns = Personale("Preventivi", "DettOrdIns");
    s.msDettOrdInsTab = Personale("Preventivi", "DettOrdInsTab");
    s.msDettOrdCol = Personale("Preventivi", "DettOrdCol");
    const QString t = shell::globali().gsTabDett;
    // This list and msColStdAs are parallel: the same index gives a column and its caption, as
    // index 3 pairs ValUnitario with "Prz_Unitario". Adding or moving an entry in one needs the
    // same change in the other.
    s.msColStdNome = {t + QStringLiteral(".UM"),        t + QStringLiteral(".Qta"),
                      t + QStringLiteral(".QtaEvasa"),  t + QStringLiteral(".ValUnitario"),
                      t + QStringLiteral(".ValTotale"), t + QStringLiteral(".ScontoTot")};
    s.msColStdAs = {QStringLiteral("UM"),           QStringLiteral("Quantità"),   QStringLiteral("QtaEvasa"),
                    QStringLiteral("Prz_Unitario"), QStringLiteral("Prz_Totale"), QStringLiteral("Sconto")};
    s.msDettOrdColTest = Personale("Preventivi", "DettOrdColTest");
    // The fallback copies msDettOrdCol, which therefore has to be read before this point.
    if (s.msDettOrdColTest.trimmed().isEmpty())
        s.msDettOrdColTest = s.msDettOrdCol;
}

// The declaration of intent: whether the header has its account, its default value and how its residual goes.
void LeggiDicIntenti(ImpostazioniTestata& s) {
    const auto& g = shell::globali();
    try {
        s.mbPdcDicIntenti = shell::EsisteCampo(g.gsTabTesta, QStringLiteral("PdcDicIntenti"), g.gsConnPrimaria);
    } catch (const std::exception&) {
        s.mbPdcDicIntenti = false; // the schema check answers false on any failure
    }
    // Tested against "N" rather than "S", so an unrecognised value counts as yes, unlike the flags
    // that need an explicit "S".
    s.mbDicIntentiValDef = !util::StessoCodice(Personale("Preventivi", "DicIntentiValDef", QStringLiteral("S")), "N");
    // Three steps decide it: the "Preventivi" value, then the "Tutti" value if that is blank, then
    // "O" as the default of the second read.
    s.msDicIntentiCalcRes = Personale("Preventivi", "DicIntentiCalcRes");
    if (s.msDicIntentiCalcRes.trimmed().isEmpty())
        s.msDicIntentiCalcRes = Personale("Tutti", "DicIntentiCalcRes", QStringLiteral("O"));
}

} // namespace

ImpostazioniTestata LeggiImpostazioniTestata(ValoriTestata& programma) {
    ImpostazioniTestata s;
    s.msVarPrvDesc = Personale("AbPrv", "VarPrvDesc");
    LeggiLivelli(s);
    // The proposed quantity and the two price flags go to `programma`, not to the returned
    // structure; its other members are left untouched here.
    programma.gsQtaDef = Personale("Preventivi", "QtaDef");
    programma.gbDisabTermPrz = TerminaleInElenco(Personale("Preventivi", "DisabTermPrz"));
    programma.gbDisabTermVisPrz = TerminaleInElenco(Personale("Preventivi", "DisabTermVisPrz"));
    s.msCodIvaDef = Personale("Preventivi", "CodIvaDef");
    s.msInizioAvvisoCliente = Personale("Note", "InizioAvvisoCliente");
    s.miRidPercAgenti = ggUtil().ValoreInteger(Personale("Tutti", "RidPercAgenti", static_cast<qint16>(-1)));
    s.msNumDecQta = ggUtil().MascheraNumero(0, shell::globali().giNumDecQta, QStringLiteral("0"), true,
                                            QStringLiteral("#,##0"), 0, QString(), QStringLiteral("^"));
    LeggiListinoBase(s);
    s.msCauzAttNoSconti = Personale("Articoli", "CauzAttNoSconti", QStringLiteral("N"));
    s.msClasseRegConf = Personale("Conferim", "ClasseRegConf");
    s.miGestFoldIns = ggUtil().ValoreInteger(Personale("Preventivi", "GestFoldIns", static_cast<qint16>(-1)));
    LeggiColonneRighe(s);
    s.msMagaNoGiac = Personale("Tutti", "MagaNoGiac");
    // Closes a non-empty list with a comma, so the last code ends like the others: "01,02" becomes
    // "01,02,", while "01,02," and an empty text stay as they are.
    if (!s.msMagaNoGiac.isEmpty() && !s.msMagaNoGiac.endsWith(QLatin1Char(',')))
        s.msMagaNoGiac += QLatin1Char(',');
    s.msOrdineLista = Personale("Preventivi", "ListaOrdin");
    s.mbSpesaClieAutom = util::StessoCodice(Personale("Fatture", "SpesaClieAutom", QStringLiteral("N")), "S");
    s.mbLivGestTab = DoppioSN("Livelli", "GestTab", "S");
    s.mbLivelliInsGest = DoppioSN("Livelli", "NuovoGest", "S");
    // The first read is from "CodBar" here, and the default is "N", so this behaviour has to be
    // switched on, while the two flags above start as on.
    s.mbCodBarLostFocusSalva = DoppioSN("CodBar", "CodBarSalva", "N");
    LeggiDicIntenti(s);
    return s;
}

} // namespace quote_header
