#pragma once

#include <QMap>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

// The options of one print: destination, printer, file and fixed-length settings, preview settings and the
// named values the print windows exchange with the print engine ("PaginaDa", "PdfAutomAbil", ...).
// Getters keep the bare names, setters the "Imposta" prefix, as their callers use them. Flags that cross to
// callers storing numbers are -1 (true) and 0.
class OpzioniStampa {
public:
    // Destinations of oiStaVid.
    enum Destino { Stampante = 0, Video = 1, File = 2, Fissa = 3 };
    // Formats of FormatoFile.
    enum Formato { CompatibileExcel = 0, Testo = 1, FormatoExcel = 2 };

    OpzioniStampa();

    // ---- destination and printer ----------------------------------------------------------------------
    int oiStaVid = Stampante; // 0 printer, 1 screen, 2 file, 3 fixed-length
    QString osNomeStampante;  // blank: the program's current printer
    QString NomePortaStampa() const { return m_porta; }
    void ImpostaNomePortaStampa(const QString& porta) { m_porta = porta; }
    // The print's code: the INI section of its own saved options.
    QString CodiceStampa() const { return m_codice; }
    void ImpostaCodiceStampa(const QString& codice) { m_codice = codice; }

    // Marks destination `destino` (0-3) forbidden (`vietato` true) or allowed for this print.
    void ImpostaTipoOpzioni(int destino, bool vietato);
    // `risposta` becomes -1 when destination `destino` is forbidden, else 0.
    void DestinoVietato(int destino, int& risposta) const;
    bool DestinoVietato(int destino) const;
    // Double click on "Stampa su: ": -1 forgets every forbidden destination, 0-3 chooses that destination.
    void ImpostaSceltaStampaSu(int valore);

    // The text of the printer line of the print windows: where this print goes, given the program's current
    // printer `stampanteCorrente` (blank when there is none).
    QString DescrizioneStampante(const QString& stampanteCorrente) const;

    int ForzaVerticale() const { return m_forzaVerticale; }
    void ImpostaForzaVerticale(int valore) { m_forzaVerticale = valore == -1 || valore == 1 ? -1 : 0; }

    // ---- file destination -------------------------------------------------------------------------------
    QString NomeFile() const { return m_nomeFile; }
    void ImpostaNomeFile(const QString& nome) { m_nomeFile = nome; }
    int FormatoFile() const { return m_formato; }
    void ImpostaFormatoFile(int formato) { m_formato = formato; }
    // "Compatibile Excel", "Testo", "Formato Excel"; empty for another number.
    QString DescrizioneFormato(int formato) const;
    QString SeparatoreCampi() const { return m_separatore; }
    void ImpostaSeparatoreCampi(const QString& separatore) { m_separatore = separatore.left(1); }
    QString DelimitatoreTesto() const { return m_delimitatore; }
    void ImpostaDelimitatoreTesto(const QString& delimitatore) { m_delimitatore = delimitatore.left(1); }
    // The separators a format implies: ";" and the double quote for the Excel-compatible and Excel formats;
    // the text format keeps the user's.
    void AzzeraSeparatori();
    int NumeriNonFormattati() const { return m_numeriNonFormattati; }
    void ImpostaNumeriNonFormattati(int valore) { m_numeriNonFormattati = valore == 0 ? 0 : -1; }
    QString CartellaPredefinita() const { return m_cartella; }
    void ImpostaCartellaPredefinita(const QString& cartella) { m_cartella = cartella; }

    // ---- screen -----------------------------------------------------------------------------------------
    double FattoreVideo() const { return m_fattoreVideo; }
    void ImpostaFattoreVideo(double fattore) { m_fattoreVideo = fattore; }
    int MemorizzaVideo() const { return m_memorizzaVideo; }
    void ImpostaMemorizzaVideo(int valore) { m_memorizzaVideo = valore == 0 ? 0 : 1; }

    // ---- fixed-length destination ------------------------------------------------------------------------
    QString FissoNomeFile() const { return m_fissoNomeFile; }
    void ImpostaFissoNomeFile(const QString& nome) { m_fissoNomeFile = nome; }
    int FissoStampante() const { return m_fissoStampante; }
    void ImpostaFissoStampante(int valore) { m_fissoStampante = valore == 0 ? 0 : -1; }
    int FissoColonne() const { return m_fissoColonne; }
    void ImpostaFissoColonne(int valore) { m_fissoColonne = valore; }
    int FissoRighe() const { return m_fissoRighe; }
    void ImpostaFissoRighe(int valore) { m_fissoRighe = valore; }
    int FissoMargineAlto() const { return m_fissoMargineAlto; }
    void ImpostaFissoMargineAlto(int valore) { m_fissoMargineAlto = valore; }
    int FissoMargineBasso() const { return m_fissoMargineBasso; }
    void ImpostaFissoMargineBasso(int valore) { m_fissoMargineBasso = valore; }
    QString FissoCodiceInizioCompr() const { return m_fissoIniComp; }
    void ImpostaFissoCodiceInizioCompr(const QString& codice) { m_fissoIniComp = codice; }
    QString FissoCodiceFineCompr() const { return m_fissoFinComp; }
    void ImpostaFissoCodiceFineCompr(const QString& codice) { m_fissoFinComp = codice; }
    int FissoUsaCompresso() const { return m_fissoUsaCompresso; }
    void ImpostaFissoUsaCompresso(int valore) { m_fissoUsaCompresso = valore == 0 ? 0 : -1; }

    // ---- changed flag and named values -----------------------------------------------------------------
    bool OpzioniCambiate() const { return m_cambiate; }
    void ImpostaOpzioniCambiate(bool cambiate) { m_cambiate = cambiate; }

    // A named value (names without regard to case; `tipo` 12 is the only kind, a variant). An unknown name
    // answers an invalid QVariant. Writing "PdfAutomImpPar" (the automatic PDF hand-over) also turns
    // "PdfAutomAbil" on.
    QVariant ovLeggiPar(const QString& nome, int tipo = 12) const;
    void ovLeggiPar(const QString& nome, int tipo, const QVariant& valore);
    // A named value read as a truth value: true, -1, non-zero numbers, "S"/"Si"/"True" texts.
    bool ParVero(const QString& nome) const;
    // A named value as a whole number, 0 when absent or not a number.
    int ParIntero(const QString& nome) const;

    // Reads the saved options of this print: first section "Opzioni Stampa", then the print's own section,
    // whose keys win. `leggi(sezione, chiave, valore)` answers true and fills `valore` when the key exists.
    void CaricaOpzioniSalvate(const std::function<bool(const QString&, const QString&, QString&)>& leggi);

private:
    void CaricaSezione(const QString& sezione,
                       const std::function<bool(const QString&, const QString&, QString&)>& leggi);

    QString m_porta;
    QString m_codice;
    int m_vietati = 0; // bit d: destination d forbidden
    int m_forzaVerticale = 0;
    QString m_nomeFile;
    int m_formato = CompatibileExcel;
    QString m_separatore = QStringLiteral(";");
    QString m_delimitatore = QStringLiteral("\"");
    int m_numeriNonFormattati = 0;
    QString m_cartella;
    double m_fattoreVideo = 1;
    int m_memorizzaVideo = 1;
    QString m_fissoNomeFile;
    int m_fissoStampante = 0;
    int m_fissoColonne = 80;
    int m_fissoRighe = 66;
    int m_fissoMargineAlto = 0;
    int m_fissoMargineBasso = 0;
    QString m_fissoIniComp;
    QString m_fissoFinComp;
    int m_fissoUsaCompresso = 0;
    bool m_cambiate = false;
    QMap<QString, QVariant> m_parametri; // by lower-case name
};
