#pragma once

#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

#include "AiutiDecodificheOggetti.h"
#include "ContestoSuite.h"
#include "DecodificaCodici.h"
#include "DefinizioniRicerca.h"
#include "FinestraRicerca.h"
#include "TestoInesistente.h"

class GestConnessioni;
class MenuClient;
class QWidget;

// The suite's lookup component: decodes typed codes of the named lookups (DefinizioniRicerca) into their
// descriptions and further columns, and runs the shared lookup window in which the user picks a code.
// Decoding answers -1 when the code exists. Lookups answer 0 when a row was chosen, 1 otherwise.
// An unknown lookup name or table, and a failing query, throw ErroreEsecuzione.
class AiutiDecodifiche : public QObject {
    Q_OBJECT
public:
    explicit AiutiDecodifiche(QObject* parent = nullptr);
    ~AiutiDecodifiche() override;

    // Start-up: the program's objects, by reference as the component may hand back others (it keeps them).
    // The database is the connection `connPrimaria` of `gestConn`; the colours are Windows colour numbers.
    void InizializzaAiuti(QWidget*& formPrincipale, MenuClient*& menuClient, QObject*& contesto,
                          GestConnessioni*& gestConn, QString& connPrimaria, QSqlDatabase& dbDao, long& coloreSfondo,
                          long& coloreErrore, QString& dimIcone, QString& formatoData);
    // The suite context handed over at start-up (it is handed back unchanged); nullptr before.
    ContestoSuite* Contesto() const { return m_contesto.data(); }
    // The database the component reads (tests, or a program without a connection manager).
    void ImpostaDatabase(const QSqlDatabase& db);

    // The maker of the shared lookup window, before its first use (the shell makes one that it can drive).
    void ImpostaFabbricaFinestra(std::function<::FinestraRicerca*()> fabbrica);
    // The shared lookup window, made on first use.
    ::FinestraRicerca* FinestraRicerca();

    // Decodes the code in `casella` into `etichetta` (its description, TestoInesistente() when the code does
    // not exist, empty for a blank code). `colonne`: a column name or a list of them, replaced by their values.
    // `filtro`: an SQL condition the program built, added to the query. Answers -1 when decoded, else 0.
    // "ArticoloCod" with a context other than 0 (the barcode search mode) looks the code up among the
    // articles' barcodes before their codes.
    int DecodificaControllo(const QString& campo, QWidget* casella, QWidget* etichetta, const QVariant& contesto,
                            int diretto, const QString& testoPassante, int interoPassante, QVariant& colonne,
                            const QString& filtro);
    // Decodes a code value: `valore` receives column `colonna` (the description when blank), Empty when the
    // code does not exist; "ArticoloCod" in the barcode search mode as DecodificaControllo. Answers -1 when
    // decoded, else 0.
    QVariant DecodificaValore(const QString& campo, const QVariant& codice, QVariant& valore, const QVariant& contesto,
                              int riservato, int intero1, int intero2, const QString& colonna, int intero3,
                              QVariant& colonne, const QString& filtro);
    // Decodes the code of the box by field `campo` of table `tabella` (any table of the database; the names
    // must be plain identifiers), the description from column `colonnaDescrizione`. Answers -1 when decoded.
    QVariant DecodificaInRecord(const QString& tabella, const QString& campo, QWidget* casella, QWidget* etichetta,
                                int intero1, int intero2, int intero3, const QString& colonnaDescrizione,
                                QVariant& colonne, const QVariant& riservato, const QString& filtro);
    // Decodes `codice` by field `campo` of table `tabella` into `descrizione` ("Descrizione" column). Answers
    // -1 when decoded, else 0 (and `descrizione` TestoInesistente()).
    QVariant DecodificaSpesa(const QString& tabella, const QString& campo, const QString& codice, QString& descrizione,
                             int intero1, int intero2, const QString& testo, int intero3, QVariant& colonne);

    // The exchange rate of currency `codice` valid at `data`: the latest stored at or before that date. The box
    // gets the rate formatted by `maschera` ("#,###.^^^^^^"), `dataCambio` the rate's date; answers -1. With no
    // rate (or a blank code, or no valid date) answers 0, leaves the box alone and `dataCambio` is 01/01/100.
    // `flag` and `numero` change nothing.
    QVariant DescrizioneCodice(const QString& codice, const QVariant& data, QWidget* casella, QVariant& dataCambio,
                               const QString& maschera, int flag, int numero);

    // Shows the lookup list of `campo` for the box: F3 (114) searches by description, any other key by code;
    // the search box starts with the box's text. `listaCampi`: further columns, comma-separated (only columns of
    // the lookup's table are taken). On a choice the code goes into the box, the description into the label,
    // `scelto` becomes -1 and OggettoRicerca() holds the record; answers 0. Otherwise `scelto` 0, answer 1.
    QVariant ApriRicerca(const QString& campo, QWidget* casella, QWidget* etichetta, int codiceTasto,
                         QWidget* finestraAttiva, const QVariant& contesto, int& scelto, int interoPassante,
                         const QString& listaCampi, const QString& filtro);
    // The lookup for a grid cell: starts from `valore`; on a choice `valore` gets the code, `testo` the
    // description (or column `colonnaTesto` when given); answers 0. Otherwise 1.
    QVariant RicercaPerGriglia(const QString& campo, const QString& campo2, QVariant& valore, QString& testo,
                               int codiceTasto, const QString& colonnaTesto, int intero1, int intero2,
                               const QVariant& passante, const QVariant& opz1, const QVariant& opz2,
                               const QString& filtro);

    RisultatoRicerca* OggettoRicerca() { return &m_risultato; }
    ::ParametriRicerca* ParametriRicerca() { return &m_parametri; }
    // An option of the next lookup ("MostraImg", "DoveMostraImg", "NomeColImg", "DirImgArt", ...).
    void ImpostaOpzioneAiuto(const QString& nome, const QVariant& valore);

signals:
    // The user asked for the menu program from the lookup window.
    void ClsMainMenuFrm();
    // Before each decoding: a receiver may set `pvRitorno` to a value other than -1 to stop it.
    void ClsPrepDecod(const QString& psId, const QString& psKeyBase, const QString& psCampo, QVariant& pvValore,
                      QVariant& pvSoloDecod, QVariant& pvSqlNoFiltro, QVariant& pvRitorno);
    // Launch keys of the master-data program for the chosen code.
    void LanciaKeyPrim(const QString& psLanciaKeyPrim);
    void LanciaKeySec(const QString& psLanciaKeySec);

private:
    // Asks the program (ClsPrepDecod) whether the decoding may go ahead.
    bool DecodificaAmmessa(const QString& campo, const QString& codice);
    // Decodes the box's code into the label and the columns; -1 when decoded, else 0.
    int DecodificaInEtichetta(const DefinizioneRicerca& def, QWidget* casella, QWidget* etichetta,
                              const QVariant& contesto, QVariant& colonne, const QString& filtro);
    // The look of the next lookup window from the colour, the list engine's margins and the image options.
    ::FinestraRicerca::Aspetto AspettoRicerca() const;
    bool Scegli(const DefinizioneRicerca& def, int codiceTasto, QWidget* servita, const QString& testo,
                const QVariant& contesto, const QString& listaCampi, const QString& filtro);

    DecodificaCodici m_codici; // the decoding on the database, shared with the libraries that show nothing
    std::function<::FinestraRicerca*()> m_fabbrica;
    std::unique_ptr<::FinestraRicerca> m_finestra;
    RisultatoRicerca m_risultato;
    ::ParametriRicerca m_parametri;
    ParametriNominati m_opzioni;
    QPointer<ContestoSuite> m_contesto;
};
