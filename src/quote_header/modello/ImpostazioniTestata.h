#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The company's and the user's settings the header window works by, read once at its load.
namespace quote_header {

struct ValoriTestata;

// The settings read at load (the rows window and the hooks read them).
struct ImpostazioniTestata {
    QString msVarPrvDesc;
    int miPosPicLiv = 4;
    int miCodBarLunArt = 7;
    QString msLiv1VertOriz = QStringLiteral("O");
    QString msCodIvaDef;
    QString msInizioAvvisoCliente;
    int miRidPercAgenti = -1;
    QString msNumDecQta;
    bool mbCercaListBase = false;
    QString msListBase;
    QString msListBaseIvato;
    QString msCauzAttNoSconti;
    QString msClasseRegConf;
    int miGestFoldIns = -1;
    bool mbOrdIns = false;
    QList<int> miOrdInsTxt;
    QList<int> miOrdInsTabOrig;
    QList<int> miOrdInsSeq;
    QString msDettOrdIns;
    QString msDettOrdInsTab;
    QString msDettOrdCol;
    QString msDettOrdColTest;
    QStringList msColStdNome; // positions 1 to 6 at 0 to 5
    QStringList msColStdAs;
    QString msMagaNoGiac;
    QString msOrdineLista;
    bool mbSpesaClieAutom = false;
    bool mbLivGestTab = true;
    bool mbLivelliInsGest = true;
    bool mbCodBarLostFocusSalva = false;
    bool mbPdcDicIntenti = false;
    bool mbDicIntentiValDef = true;
    QString msDicIntentiCalcRes;
};

// The settings from the personal parameters, the menu's and the schema; values out of range take their default.
// The workstation's price flags and the proposed quantity go to `programma`, which the rows window reads. The
// personal insert order names the window's boxes: the window reads it itself (mbOrdIns and the lists stay empty).
ImpostazioniTestata LeggiImpostazioniTestata(ValoriTestata& programma);

} // namespace quote_header
