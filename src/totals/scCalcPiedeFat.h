#pragma once

#include "Importo.h"
#include "TabellaImporti.h"
#include "SommaRighePiede.h"
#include "scIve.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class GestRecordset;
class QSqlDatabase;

namespace totals {

// What the steps of one run hand to one another. It is set afresh by every run and stays readable afterwards.
struct StatoCalcolo {
    bool AddBolliAssente = true; // the caller passed no pvAddBolli
    QVariant AddBolli;           // its value when passed
    bool CalcRitAcc = false;     // the run computes the withholding-tax base only
    double PercRitAcc = 0;       // the withholding code asked for; negative: the header's own
    QString ContoVendite;        // default revenue account
    bool GestVuotiCauz = false;  // returnable deposit containers are managed
    QString TestoSql;            // the statement last built

    // Header
    int NumDecMoneta = 0;
    QString PrezziIvati = QStringLiteral("N");
    QString MonetaDoc;
    QString TipoEffetto;

    // Stamp duty (the stamp table, or a stamp-per-bill expense)
    bool BolliLetti = false;
    QString RsBolli;
    QString IvaEseBollo;
    QString ContoBolli;
    Importo PercBolloTratte;
    Importo MaxNoBollo;
    Importo BolloEsente;
    Importo ArrotondBollo;
    std::array<Importo, 6> LimiteScaglione{}; // 1..5 used
    std::array<Importo, 6> BolloScaglione{};  // 1..5 used

    // Rows
    Importo TotMerceImpon; // goods total net of VAT

    // Expenses
    bool BolliDaSpesa = false;
    QString ModoArrotBollo;
    double MinBolloScad = 0;
    double MaxBolloScad = 0;

    // Withholding tax and pension fund
    double PercRitenuta = 0;       // the withholding code of the run
    bool CassaPrevTrovata = false; // a pension-fund expense row was met

    // Stamp duty
    QString AddebitoBolli; // "S": the document charges stamp duty
    Importo BaseBolli;     // the amount the bill stamps are worked on
    int NumScadenze = 0;   // number of bills, at least 1
    Importo BolloEffetto;  // stamp of one bill
};

// The totals engine: the footer of one stored document, read from the four tables the caller names.
// Set the table names (and osTipoGest, obErrNoDett), call CalcPiedeFat, read the results. A run never raises:
// its errors are listed in osErrori and counted in oiNumErrori, and the first one ends the run.
class scCalcPiedeFat {
public:
    scCalcPiedeFat();
    ~scCalcPiedeFat();
    scCalcPiedeFat(const scCalcPiedeFat&) = delete;
    scCalcPiedeFat& operator=(const scCalcPiedeFat&) = delete;

    // ---- results ----
    std::shared_ptr<scIve> ogIve; // the VAT summary (created on first use; a caller may keep it)
    Importo odTotMerce;
    Importo odTotEsente;
    Importo odTotEsenteAppBol;
    Importo odTotSpese;
    Importo odTotFattura;
    Importo odTotPagare;
    Importo odTotImponibile;
    Importo odTotIva;
    Importo odTotBolli;
    Importo odTotImpOmaggi;
    Importo odTotOmaggiNoIva;
    Importo odTotOmaggi;
    Importo odTotImpRitAcc;
    Importo odTotImpRitAccEff;
    Importo odRitAcc;
    Importo ouPercCassaPrev;
    Importo ouTotCassaPrev;
    Importo odAbbuono;
    Importo odAcconto;
    bool obFattEsente = false;
    QString osGruppoBol;
    QString osMastroBol;
    QString osContoBol;
    Importo odScontoPag;
    QString osScontoPag;
    bool obApplScontoPag = false;
    std::shared_ptr<TabellaImporti> ogSpese;     // expense amount by print reference
    std::shared_ptr<TabellaImporti> ogSpesePerc; // amount of each percentage, weight or pension-fund row, by row
    bool obOmaSIvaPres = false;
    bool obOmaTotPres = false;

    // ---- inputs ----
    QString osTabTesta;
    QString osTabDett;
    QString osTabLiv;   // may be blank
    QString osTabSpese; // may be blank

    double odTotBolliScad = 0;
    bool obBolliEsenti = false;
    QString osTipoGest;      // "A": a purchase document
    bool obErrNoDett = true; // a document without rows is an error

    QString osErrori;
    int oiNumErrori = 0;
    int oiNumSconti = 0;
    bool obCassaPrevNoImpon = false;
    QString osCassaPrevGruppo;
    QString osCassaPrevMastro;
    QString osCassaPrevConto;

    // One run on the document of that year and number. pbCalcRitAcc true computes the withholding-tax base only;
    // pdPercRitAcc is the withholding code (negative: the header's); pvAddBolli, when passed, decides the stamp
    // duty ("S") in place of the header. Never raises.
    void CalcPiedeFat(int piAnno, long plNumRif, bool pbCalcRitAcc, double pdPercRitAcc,
                      const std::optional<QVariant>& pvAddBolli = std::nullopt);

    // Clears every result that a run computes (the summary, totals, flags, error list, tables).
    void AzzeraVarPiede();

    // Stamp charge of due date piNumScad (1-based); 9 outside the array.
    double odSpeseScad(int piNumScad) const;
    void odSpeseScad(int piNumScad, double mdSpesaScad);
    // Number of due dates carrying a charge; never raises.
    int oiSpeseScadNum() const;
    // Goods total of discount level piIndSco as a double for 1..oiNumSconti, otherwise the integer 0.
    QVariant odTotMerceSco(int piIndSco) const;

    // Withholding tax of the current run's document with withholding code pdPercRitAcc, rounded to piNumDec
    // decimals: a nested engine on the same document gives the base. When the nested run fails its error lines
    // join this engine's list, followed by one line of this step, and the withholding members stay as they were.
    void CalcRitAcc(double pdPercRitAcc, int piNumDec);
    // Gives every VAT line, account and blank cost-centre item the VAT-inclusive values of its expenses.
    void CalcIvSpese(int piNumDec);

    // The run state of the last run.
    const StatoCalcolo& statoCalcolo() const { return m_stato; }

private:
    // Steps of the run; each answers false when it ended the run.
    void leggiImpostazioni();
    bool controllaTabelle();
    bool LetturaTestata();
    void LetturaBolli();
    bool LetturaDettagli();
    void LetturaSpese();
    void CalcoloScontoPagamento(const QString& prezziIvati, int numDec);
    void CalcoloIva(const QString& prezziIvati, int numDec);
    void RipartizioneIvaSpese();
    bool CalcolaRitenutaAcconto();
    void CalcoloTotali();
    void CalcoloBolli();
    void ParteFinale();

    // Passes of the run that follow the expense rows: the expenses' VAT, the payment discount and the VAT.
    void passiDopoSpese();
    // One pension-fund expense row of the open expense record-set; false when the nested run failed.
    bool rigaCassaPrevidenza();
    // The per-due-date stamp charges of the bills of exchange, from the due-date schedule; false when it gave none.
    bool speseScadenzeBolli(QList<double>& spese);
    // Adds a stamp to the invoice's total, its exempt part when stamps are exempt, and the stamps' total.
    void addebitaBollo(const Importo& bollo);
    // The stamps of the bills (bills of exchange, bank receipts) or their per-due-date charges.
    void bolliEffetti();
    // Books the stamps' total on the stamps' VAT line and account.
    void prenotaBolli();
    // A column of the stamp-table record-set; empty (0 for a number) when that record-set was not read.
    QVariant campoBolli(const QString& colonna, int tipo) const;
    bool prezziIvati() const;

    void SqlTestata(QString& testoSql);
    // The rows' statement and how its records are read, from this run's settings.
    ImpostazioniRighePiede impostazioniRighe() const;
    void SqlSpese(QString& testoSql) const;
    void AggErrore(long numero, const QString& descrizione);

    // A header column: empty (0 with a numeric kind) when the header query did not select it.
    QVariant campoTestata(const QString& colonna, int tipo = -1) const;
    // Rounded to the document currency's decimals ("A"), as an amount.
    Importo arrotondato(double valore) const;
    // Adds the amount to one member of the line, of its account and of the account's item.
    static void prenota(scIva& riga, ImportiRiepilogo::Membro membro, const QString& conto, const QString& centro,
                        const QString& competenza, const Importo& importo);
    void calcolaTotMerceImpon();
    Importo importoSpesa(const QString& tipoAddebito);
    // Of the current expense row: the revenue account of its master, and its VAT line (created when absent;
    // "~§~Ç" when its VAT is to be apportioned).
    QString contoSpesa() const;
    scIva& rigaIvaSpesa();
    // Adds the current expense row's amount to the expense total and to its print reference.
    void aggiungiSpesa(const Importo& importo);
    void impostazioniBolloDaSpesa();

    std::unique_ptr<GestRecordset> mgRecordset;
    // The components holding the header and the stamp-table record-sets: this run's own, or its main run's when
    // that one read them with the same statements (a nested run reads the same document in the same moment).
    GestRecordset* m_gestTestata = nullptr;
    GestRecordset* m_gestBolli = nullptr;
    QString m_sqlTestata; // the statements they were read with
    QString m_sqlBolli;
    bool m_scoPagSuDett = false; // the header table has the column ScoPagSuDett
    QString msRsTestata;
    QString msRsSpese;
    int miAnno = 0;
    long mlNumRif = 0;
    bool mbGesTaglie = false;
    QString msPasso;
    QString msRegimeMargine;
    bool mbScoPagSuDett = false;

    QList<double> mdSpeseScadenze; // 0..n; empty when never dimensioned
    QList<double> mdMerceSco{0.0}; // 0..oiNumSconti

    StatoCalcolo m_stato;
    QSet<QString> m_colonneTestata; // folded "Table.Col" names the header query selected
    CodiciIvaPiede m_codiciIva;
    // The run that started this nested withholding run: its rows, already read with the same statement and
    // settings, are walked again instead of being read from the database.
    scCalcPiedeFat* m_principale = nullptr;
    std::vector<RigaPiede> m_righe; // the last run's article rows subject to withholding tax, in the statement's order
    bool m_righeLette = false;      // the statement gave at least one record
    QString m_firmaRighe;           // the statement and settings m_righe were read with
};

} // namespace totals
