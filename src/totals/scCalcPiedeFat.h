#pragma once

#include "Importo.h"
#include "TabellaImporti.h"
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
    // Apportions the line "~§~Ç" over the real lines (by incidence, or whole to the first one when all are exempt).
    void ripartisci(const QString& primaReale);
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

    // One article row of the document (a level row in its place when it has one), as the rows' step adds it.
    struct RigaPiede {
        QString iva;       // the row's VAT code as stored
        QString chiaveIva; // the VAT line's key: the code, and the used-goods mark under the margin scheme
        QString conto;
        QString centro;
        QString competenza; // kind and dates of the accrual period; blank without one
        QString sconto;     // compound discount text
        Importo importo;    // total value rounded to the currency's decimals
        double unitario = 0;
        double quantita = 0;
        char omaggio = 0; // 'I', 'S', 'N' (any letter case in the table), 0 for anything else
        bool soggRitAcc = false;
        bool scontoPag = false; // FlScontoPag
        bool cauzione = false;  // an article on deposit, when containers are managed
    };
    // The VAT code's texts and rate, as the first row of a new VAT line needs them.
    struct DatiIva {
        Importo aliquota;
        QString tipoIva, descrizione, descrLunga, descrMemo, applBolloEse;
    };

    void SqlTestata(QString& testoSql);
    // The rows' statement; `ordinato` adds the ORDER BY the step walks them in.
    void SqlDettagli(QString& testoSql, bool gestVuotiCauz, bool ordinato) const;

    // The VAT line, account and item the row before went to: rows come sorted by VAT code and account, so these
    // are looked up again only when a key changes (an exact match of the texts finds what the collections would).
    struct UltimaVoce {
        QString chiaveIva, conto, centro, competenza;
        scIva* riga = nullptr;
        scControP* cp = nullptr;
        scControPCDCComp* voce = nullptr;
        // Every account and item met so far, by the exact texts of line, account, cost centre and period: the
        // rows of an account often take turns among a few cost centres.
        struct Chiave {
            const scIva* riga;
            QString conto, centro, competenza;
            bool operator==(const Chiave&) const = default;
        };
        struct Voce {
            scControP* cp;
            scControPCDCComp* voce;
        };
        struct HashChiave {
            std::size_t operator()(const Chiave& k) const noexcept {
                return qHashMulti(0, k.riga, k.conto, k.centro, k.competenza);
            }
        };
        std::unordered_map<Chiave, Voce, HashChiave> voci;
    };
    void aggiungiRiga(const RigaPiede& r, UltimaVoce& ultima);
    // Runs the rows' statement m_stato.TestoSql (sorted or not, as `ordinato` says) and adds the rows in the
    // sorted order, keeping in m_righe those subject to withholding tax; false when it gave no record at all.
    bool leggiRighe(UltimaVoce& ultima, bool ordinato);
    class DecodificaRighe; // a record of the rows' statement as a RigaPiede
    class RigheDaOrdinare; // the unsorted statement's rows, put in the sorted order by their keys
    // Runs a sorted statement and adds its rows; false when it gave no record at all.
    bool leggiOrdinate(const QSqlDatabase& db, const QString& testoSql, DecodificaRighe& decodifica,
                       UltimaVoce& ultima);
    // Runs the unsorted statement and adds its rows in the sorted order; false when it gave no record at all.
    bool leggiPerChiavi(const QSqlDatabase& db, DecodificaRighe& decodifica, UltimaVoce& ultima);
    // Adds a row just read, keeping in m_righe one the nested withholding-tax run walks again.
    void aggiungiLetta(RigaPiede& r, UltimaVoce& ultima);
    // Read once per code and run; a nested run takes those its main run has read.
    const DatiIva& datiIva(const QString& iva);
    void SqlSpese(QString& testoSql) const;
    void AggErrore(long numero, const QString& descrizione);

    // A header column: empty (0 with a numeric kind) when the header query did not select it.
    QVariant campoTestata(const QString& colonna, int tipo = -1) const;
    // Rounded to the document currency's decimals ("A"), as an amount.
    Importo arrotondato(double valore) const;
    // Adds the amount to one member of the line, of its account and of the account's item.
    static void prenota(scIva& riga, ImportiRiepilogo::Membro membro, const QString& conto, const QString& centro,
                        const QString& competenza, const Importo& importo);
    static void assicuraConto(scIva& riga, const QString& conto, const QString& centro, const QString& competenza);
    void livelliSconto(scIva& riga, double unitario, double quantita, const QString& sconto);
    // The equivalent percentage of each discount level of a compound discount text (level 2 first, then one for
    // every level past the last term), worked out once per text and run.
    const std::vector<double>& percentualiSconto(const QString& sconto);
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
    QHash<QString, std::vector<double>> m_percentualiSconto;
    // The discount levels' values of a row by its price, quantity and discount text, worked out once per run for
    // the rows that repeat them (an article quoted in several sizes, a quantity repeated).
    struct ValoriSconto {
        std::vector<double> perPercentuale; // by the index of percentualiSconto
        double livello1 = 0;
    };
    struct ChiaveSconto {
        quint64 unitario, quantita; // the doubles' bits
        QString sconto;
        bool operator==(const ChiaveSconto&) const = default;
    };
    struct HashChiaveSconto {
        std::size_t operator()(const ChiaveSconto& k) const noexcept {
            return qHashMulti(0, k.unitario, k.quantita, k.sconto);
        }
    };
    std::unordered_map<ChiaveSconto, ValoriSconto, HashChiaveSconto> m_valoriSconto;
    QHash<QString, DatiIva> m_datiIva; // by the VAT code as the rows store it
    // The run that started this nested withholding run: its rows, already read with the same statement and
    // settings, are walked again instead of being read from the database.
    scCalcPiedeFat* m_principale = nullptr;
    std::vector<RigaPiede> m_righe; // the last run's article rows subject to withholding tax, in the statement's order
    bool m_righeLette = false;      // the statement gave at least one record
    QString m_firmaRighe;           // the statement and settings m_righe were read with
};

} // namespace totals
