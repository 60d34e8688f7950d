#pragma once

#include <QColor>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

#include "ContrattiFinestre.h"
#include "Varianti.h"

class QAbstractItemModel;
class QSqlDatabase;
class QSqlQuery;
class QSqlRecord;
class ModelloRecordset;
class QObject;
class QWidget;

// Run-time numbers of errors raised by the suite's components: this base plus the component's own code.
constexpr long BaseErroriComponenti = -2147221504L;

// The suite's general utilities: numbers and dates in Italian texts, rounding, masks, SQL literals,
// switches, INI values, window and control helpers. One program-wide instance: ggUtil().
// The class lives in the widget-free platform_utilita; the members that take a control (QWidget) are defined
// with the widgets, in platform_utilities (UtilGenerali_testi.cpp, UtilGenerali_controlli.cpp).
// Unless a member says otherwise, texts compare without regard to letter case, a "text box" argument
// (QLineEdit, QLabel, QAbstractButton, QComboBox, QTextEdit) stands for its text, Empty and Null stand for blank.
class UtilGenerali {
public:
    // ---- blank test, numbers in texts -------------------------------------------------------------------
    // True when the value is blank: Empty, Null, a text (or a text box's text) that is empty after trimming,
    // an invalid date. Numbers are never blank. The kind, mode and flag the callers pass change nothing.
    bool EVuoto(const QVariant& valore, int tipo = 8, int modo = 1, bool flag = false) const;
    bool EVuoto(const QWidget* controllo, int tipo = 8, int modo = 1, bool flag = false) const;

    // The number held by a value, a text or a text box. Texts are Italian: optional blanks and sign,
    // "." thousands points, "," decimal comma ("-1.234,56"). Blank, Null and an unreadable text give 0.
    // The flags the callers pass change nothing.
    double ValoreDouble(const QVariant& valore, bool flag1 = true, bool flag2 = true) const;
    double ValoreDouble(const QWidget* controllo, bool flag1 = true, bool flag2 = true) const;
    double ValoreNumerico(const QVariant& valore, bool flag1 = true, bool flag2 = true) const;
    float ValoreSingle(const QVariant& valore, bool flag1 = true, bool flag2 = true) const;
    // The value rounded to a whole number (halves away from zero); throws ErroreEsecuzione Overflow (6)
    // when it does not fit the 32-bit (ValoreLong) or 16-bit (ValoreInteger) range.
    qint32 ValoreLong(const QVariant& valore, bool flag1 = true, bool flag2 = true) const;
    qint32 ValoreLong(const QWidget* controllo, bool flag1 = true, bool flag2 = true) const;
    qint16 ValoreInteger(const QVariant& valore, bool flag1 = true, bool flag2 = true) const;
    qint16 ValoreInteger(const QWidget* controllo, bool flag1 = true, bool flag2 = true) const;
    // The number an Italian text stands for; nothing when the text is blank or not a number.
    static std::optional<double> LeggiNumero(const QString& testo);
    // The number as a user types it: decimal comma, no thousands points, no exponent, its 15 significant digits
    // ("-1234,5"); LeggiNumero reads it back. NaN and infinities give "0".
    static QString TestoNumero(double valore);

    // ---- rounding, division, masks ----------------------------------------------------------------------
    // The value rounded to a multiple of passo x 10^esponente. Modes (any letter case): "A" nearest, a half
    // away from zero; "S" up (towards +infinity); "I" down (towards -infinity); "T" truncated (towards zero).
    // It rounds the decimal the double stands for (15 significant digits): 2.675 to 2 decimals is 2.68.
    // A step of 0, an unknown mode (e.g. "N" or "5": no rounding wanted), NaN and infinities give the value
    // unchanged; a negative step counts as positive. `riservato` is left untouched.
    double Arrotonda(double valore, const QString& modo, double passo, int esponente = 0,
                     qint32* riservato = nullptr) const;
    // dividendo / divisore; a divisor of 0 gives 0 (the callers apportion amounts: nothing to share out).
    double Dividi(double dividendo, double divisore) const;

    // With creaMaschera false: the value as display text with `decimali` decimals, rounded to them ("A"):
    // thousands points when the integer pattern holds ","; the pattern ending in "0" always shows an integer
    // digit, ending in "#" or "^" shows nothing for a value that is 0 at those decimals; decimal digit "0"
    // keeps every decimal, "^" (or "#") drops trailing zeros. The prefix goes in front. ValoreDouble reads the
    // text back as the rounded value. With creaMaschera true: the mask text for FormattaValore / MostraValore:
    // the integer pattern, then "." and one decimal digit character per decimal ("#,##0.^^").
    // The third and sixth arguments change nothing.
    QString MascheraNumero(const QVariant& valore, int decimali, const QString& carattereCifra = QString(),
                           bool creaMaschera = false, const QString& schemaIntero = QStringLiteral("#,##0"),
                           int riservato = 0, const QString& prefisso = QString(),
                           const QString& cifraDecimale = QStringLiteral("0")) const;
    // The value (or a text box's text) formatted by a mask: a number mask as MascheraNumero makes them,
    // "Conto" (any case) for the display form of an account code ("01-02-000123"), or a date mask
    // ("dd/mm/yyyy", "hh:nn"). A blank value gives an empty text; a text that is no number is given back.
    QString FormattaValore(const QVariant& valore, const QString& maschera) const;
    QString FormattaValore(const QWidget* controllo, const QString& maschera) const;
    // The editing form of the text box's value: "Conto" gives the account code without dashes
    // ("0102000123"); any other mask formats as FormattaValore does. The box is not changed.
    QString FormattaControllo(const QWidget* controllo, const QString& maschera) const;
    // Puts the box's value into its editing form (number masks: no thousands points, no trailing zeros;
    // kind TipiCampo::Testo or an empty mask: the text as it is) and paints its background `coloreSfondo` (BGR).
    void MostraValore(QWidget* controllo, int tipo, const QString& maschera = QString(), const QVariant& = QVariant(),
                      long coloreSfondo = -1) const;
    // Shows the box's text in the mask's display form; a text that is no valid number leaves the text as it is
    // and paints the box in the error colour. Answers true when the text was valid (a blank one is).
    bool FormattaTestoControllo(QWidget* controllo, int tipo, const QString& maschera,
                                const QVariant& = QVariant()) const;
    // The same forms on a text, for the members above: FormattaControllo's; the text MostraValore writes into
    // the box (nothing: the box stays as it is); the text FormattaTestoControllo writes (nothing: it stays), with
    // `valido` false when it is no valid number or date.
    QString TestoInModifica(const QString& testo, const QString& maschera) const;
    std::optional<QString> TestoDaMostrareInModifica(const QString& testo, int tipo, const QString& maschera) const;
    std::optional<QString> TestoFormattato(const QString& testo, const QString& maschera, bool& valido) const;

    // ---- texts and lists --------------------------------------------------------------------------------
    // The value of switch `lettera` in a command line or launch-parameter text; empty when absent, and the
    // switch as written ("/RO") when present without a value. See ParametroRiga in the README.
    QString ParametroRiga(const QString& testo, const QString& lettera) const;
    // Every occurrence of `cercato` replaced. Argument lists as the callers pass them:
    // (text, searched, replacement) exact case; (start, text, searched, replacement, mode) from position
    // start (1-based), mode 1 ignoring letter case, 0 exact.
    QString SostituisciTesto(const QVariantList& argomenti) const;
    // (start, text, searched, mode): the 1-based position of the last occurrence beginning at or before
    // start; 0 when none. Mode 1 ignores letter case, 0 exact.
    int PosizioneTesto(const QVariantList& argomenti) const;
    // True when the value is one whole entry of the list split at `separatore` (blanks round entries ignored).
    bool ValoreInLista(const QVariant& valore, const QString& lista, const QString& separatore = QStringLiteral(";"),
                       int modo = 1) const;
    // The pieces of the text between separators, in elements 1..n; element 0 is empty. An empty text gives
    // no piece. Answers n.
    int DividiTesto(const QString& testo, const QString& separatore, QStringList& pezzi) const;
    // Largest and smallest element, passing over Empty, Null and blank texts; Empty when none is left.
    // Numbers (and number texts) compare as numbers, dates as dates, other texts without regard to case.
    QVariant MassimoValori(const QVariantList& valori) const;
    QVariant MinimoValori(const QVariantList& valori) const;

    // Maps a run-time error number to the suite's numbering and back (the same call both ways). See
    // NumeroErroreSuite in the README: 1-65535 stay; BaseErroriComponenti + k <-> -(100 + k).
    long NumeroErroreSuite(long numero) const;

    // ---- dates -----------------------------------------------------------------------------------------
    // The date in a value, a text ("dd/mm/yyyy", "d/m/yy", "dd-mm-yyyy", "ddmmyyyy", "yyyy-mm-dd") or a
    // text box; two-digit years 00-29 are 2000-2029, 30-99 are 1930-1999. Invalid QDate when blank or no date.
    QDate ValoreData(const QVariant& valore, bool flag = true) const;
    QDate ValoreData(const QWidget* controllo, bool flag = true) const;
    // The date of that day, month and year; days and months out of range carry over (31/02 is 3 March).
    QDate ComponiData(int giorno, int mese, int anno) const;
    // The last day of the date's month.
    QDate FineMese(const QDate& data) const;
    // 1 when both bounds are given and `da` is above `a` (kind 7 dates, 2/3/5 numbers, 8 texts), else 0.
    int ControllaIntervallo(const QVariant& da, const QVariant& a, int tipo) const;
    int ControllaIntervallo(const QWidget* da, const QWidget* a, int tipo) const;

    // ---- SQL -------------------------------------------------------------------------------------------
    // The SQL literal of a value: Testo a quoted text with inner quotes doubled ('O''Brien'); Data an ISO date
    // ('2024-03-01', or '2024-03-01 14:05:00' with a time), NULL when blank or no date; Intero and Lungo an
    // integer, Doppio (and Singolo, Valuta) a number with "." whatever the locale; a blank or unreadable number
    // gives 0; Booleano -1 or 0. Integers out of their kind's range throw Overflow.
    QString LetteraleSql(const QVariant& valore, TipoLetterale tipo) const;
    QString LetteraleSql(const QWidget* controllo, TipoLetterale tipo) const;
    // Records of a query or of a model such as a recordset's (every row fetched first).
    long ContaRecord(QSqlQuery& query) const;
    long ContaRecord(QAbstractItemModel& modello) const;
    // The size of a field (characters of a text column), 0 for other columns or when unknown. A column of a
    // table the schema describes answers its described size; otherwise the driver's length is used.
    int DimensioneCampo(const QSqlRecord& record, const QString& campo) const;
    int DimensioneCampo(const ModelloRecordset& recordset, const QString& campo) const;
    // 0 when the database is sound again: on SQLite (a file path or an open connection's name) an integrity
    // check, then VACUUM when `compatta`; other engines answer 0. A failure answers its error number.
    long RiparaDatabase(const QString& nome, bool compatta = false) const;

    // Begin, commit and roll back a transaction of workspace `areaLavoro` (see AreaLavoro: nesting by
    // savepoints); the second argument the callers pass changes nothing. Failures throw ErroreEsecuzione.
    void AvviaTransDao(int areaLavoro = 0, const QVariant& flag = QVariant()) const;
    void ConfermaTransDao(int areaLavoro = 0, const QVariant& flag = QVariant()) const;
    void AnnullaTransDao(int areaLavoro = 0, const QVariant& flag = QVariant()) const;

    // ---- INI files -------------------------------------------------------------------------------------
    // `valore` receives the key's text from the INI file, or the default (as text) when the file, the
    // section or the key is missing. Answers 1 when found, 0 otherwise.
    long LeggiValoreIni(const QString& sezione, const QString& chiave, const QVariant& predefinito, QString& valore,
                        const QString& fileIni) const;
    // The program INI first, then the second INI: answers 1 when found in the first, 2 in the second, else 0
    // (and `valore` gets the default).
    long LeggiValoreIniDoppio(const QString& sezione, const QString& chiave, const QVariant& predefinito,
                              QString& valore, const QString& iniProgramma, const QString& secondoIni) const;

    // ---- files and folders -----------------------------------------------------------------------------
    // -1 when the file exists, 0 otherwise.
    int EsisteFile(const QString& percorso) const;
    // The folder of the system settings, /etc/quotix, without a trailing separator.
    QString CartellaWindows() const;
    // The decimal separator of numbers in texts: ",".
    QString SeparatoreDecimali() const;
    // An absolute name as it is; a relative one under the root and then the folder ("/srv/db" + "dati" + "a.db").
    QString PercorsoCompleto(const QString& nome, const QString& radice, const QString& cartella = QString()) const;
    // The folder joined with a name or pattern by one separator.
    QString UnisciPercorso(const QString& cartella, const QString& nome) const;
    // The folder without its trailing separators (the root "/" stays).
    QString CartellaSenzaBarra(const QString& cartella) const;

    // ---- controls: field check, colours, texts (windows, focus and lists: UtilFinestre) -------------------
    // -657434 when the box's value is invalid for the kind (-2 and 7 dates, 2/3/5 numbers), else 0;
    // blank is valid. With `mostraMessaggio` the message box shows the reason; `messaggio` receives it.
    long VerificaCampo(QWidget* controllo, int tipo, bool mostraMessaggio = false, QString* messaggio = nullptr) const;
    // Colours as the program gives them: Windows BGR numbers (255 is red).
    static QColor ColoreDaBgr(long bgr);
    static long BgrDaColore(const QColor& colore);
    // A control's background as BGR, and the way to paint it (-1 gives it back its default background).
    static long ColoreSfondo(const QWidget* controllo);
    static void ImpostaColoreSfondo(QWidget* controllo, long bgr);
    // The error colour FormattaTestoControllo paints (default 255, red); the shell sets glColoreErrore here.
    void ImpostaColoreErrore(long bgr) { m_coloreErrore = bgr; }
    long ColoreErrore() const { return m_coloreErrore; }

    // The text a control stands for: a line edit's, label's, button's, combo's current or text edit's text.
    static QString TestoControllo(const QWidget* controllo);
    // The same for a control met as an object (a value that holds a control); any other object has no text.
    static QString TestoOggetto(const QObject* controllo);
    // Writes a control's text (line edit, label, button, editable combo, text edit); others are left alone.
    static void ImpostaTestoControllo(QWidget* controllo, const QString& testo);

private:
    long m_coloreErrore = 255;
};

// The program-wide instance, created on first use.
UtilGenerali& ggUtil();
