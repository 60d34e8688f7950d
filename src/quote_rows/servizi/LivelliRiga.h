#pragma once

#include <QString>
#include <QVariant>
#include <optional>

#include "FinestraDettaglioPreventivo.h"
#include "ValoriRigheLivelli.h"
#include "MessaggiServizio.h"

namespace quote_rows {

// Where a row's level rows are kept: the quote's year and number and the row's permanent number RigLiv.
struct ChiaveLivelliRiga {
    qint16 anno = 0;
    qint32 numRif = 0;
    qint32 rigLiv = 0;
};

// A level row of a quote row: its two codes and their descriptions (blank when a code is unknown).
struct LivelloRiga {
    QString livello1, descrizione1, livello2, descrizione2;
};

// The level row that a row with a single level row writes: its codes and the row's unit, figures and total
// discount, as the row shows them.
struct DatiLivelloUnico {
    ChiaveLivelliRiga chiave;
    QString livello1, livello2, um, scontoTot;
    double fatCon = 0, qta = 0, valUnitario = 0, valTotale = 0, valLire = 0, valEuro = 0;
};

// The rows window's own values that a level window reads besides the quote's: the launch members, the read-write
// mode and the row's article.
struct ArticoloPerLivelli {
    QString keySec;
    QVariant param;
    int abilRW = 1;
    QString iva, livGruppo1, livGruppo2, flagLivLis, artGruppo, artSottoGru, segnalGiac;
    int livelliCrea = 0;
};

// What the level work of a row needs of the rows window: the row shown, and the level codes it compares with
// when the row is left.
class FinestraLivelliRiga {
public:
    virtual ~FinestraLivelliRiga() = default;
    // The row shown: its article is in the error colour; its article has level groups; it is a stored row still
    // showing the article it was stored with.
    virtual bool ArticoloInErrore() const = 0;
    virtual bool ArticoloConLivelli() const = 0;
    virtual bool ArticoloMemorizzato() const = 0;
    // The row has changes not saved yet.
    virtual bool RigaDaSalvare() const = 0;
    // The window places the level panel: without it no row shows its levels.
    virtual bool ConPannelloLivelli() const = 0;
    // The level codes of the row as shown are taken from its fields, or forgotten (leaving the row then
    // compares with nothing).
    virtual void RicordaLivelliMostrati() = 0;
    virtual void DimenticaLivelliMostrati() = 0;
    // What the user must be told of a level read or write that failed, shown when it happens.
    virtual void MostraMessaggi(const util::MessaggiServizio& messaggi) = 0;
};

// The level display of the rows window as the level work of a row reads and writes it: the row's level codes
// and figures, the level panel, and the locks of the fields that the level rows drive.
class VistaLivelliRiga {
public:
    virtual ~VistaLivelliRiga() = default;
    virtual ChiaveLivelliRiga ChiaveLivelli() const = 0;
    // The row's level codes, unit and figures as its fields hold them.
    virtual DatiLivelloUnico DatiLivello() const = 0;
    // The level codes and their descriptions written into the row's fields.
    virtual void MostraLivelli(const LivelloRiga& livelli) = 0;
    // Shows the captions of the article's level groups; true when the article has a second group.
    virtual bool MostraGruppiLivelli() = 0;
    // The second level's caption, field, description and lookup button shown or hidden; once hidden, the field
    // holds kNessunSecondoLivello.
    virtual void MostraSecondoLivello(bool visibile) = 0;
    // The level panel over the grid shown, or hidden with its codes cleared.
    virtual void MostraPannelloLivelli() = 0;
    virtual void NascondiPicLiv() = 0;
    // The red "Livelli" label beside the article.
    virtual void MostraSegnoLivelli(bool visibile) = 0;
    // The fields that the level rows drive enabled, or locked (the focus moved on when asked).
    virtual void DisCampiLiv(bool pbAbilDisab, bool pbSetFocus) = 0;
    virtual bool CampiLivelliAbilitati() const = 0;
    virtual void FuocoSuQuantita() = 0;
};

// The level rows of a quote row seen from the row: whether it can open the level windows, the row with a
// single level row that shows and writes its level codes in the row itself, and the fields locked while the
// level rows drive them. The level rows live in the working table of levels (gsTabLivApp).
class LivelliRiga {
public:
    LivelliRiga(FinestraLivelliRiga& finestra, VistaLivelliRiga& vista) : m_finestra(finestra), m_vista(vista) {}

    // Why the level window cannot open on the row shown ("" when it can).
    QString MotivoSenzaLivelli() const;
    // The values a level window reads while it is open: the quote's `c` and the row's `a` (a blank price sharing
    // is "0").
    static ValoriRigheLivelli ValoriPerLivelli(const ContestoDettaglio& c, const ArticoloPerLivelli& a);

    // The level display of the row shown: an article with levels shows its single level row in the panel (when
    // `articoloCambiato`) and locks the fields for several; an article without levels frees them. The focus goes
    // to the quantity when asked and the fields were locked before.
    void MostraLivelliRiga(bool fuoco, bool articoloCambiato);
    // Shows the level codes of the row's single level row (none for a new row or a changed article); false for an
    // article in error, a window without the level panel, a row with several level rows, or a read that failed
    // (its error box handed to the window).
    bool LivelloUnico();
    // Writes the row's codes and figures into its level row (a new one when it has none); false when the write
    // failed (its message handed to the window), the row itself stays saved.
    bool SalvaLivelloUnico();

    // The level rows of the row `chiave`: how many there are, and the first with its codes' descriptions.
    // Throws ErroreEsecuzione.
    static int Leggi(const ChiaveLivelliRiga& chiave, LivelloRiga& primo);
    // Changes the row's level row in place, codes included, or adds it when there is none. Throws
    // ErroreEsecuzione.
    static void Scrivi(const DatiLivelloUnico& dati);

    // The quantity proposed once both level codes are known and the quantity is blank: the header's default
    // quantity, or 1.
    static std::optional<QString> QuantitaProposta(const QString& qta, const QString& livello1, const QString& livello2,
                                                   const QString& predefinita);
    // "Crea livelli" is enabled for the matrix set-up, or for a row not processed ("E") while it is being
    // inserted or the quote has no state; it is never disabled here.
    static bool CreaLivelliDaAbilitare(bool matrice, const QString& statoRiga, bool inserimento,
                                       const QString& statoPreventivo);

    // The second level's code of an article with one level group.
    static const QString kNessunSecondoLivello;

private:
    FinestraLivelliRiga& m_finestra;
    VistaLivelliRiga& m_vista;
};

} // namespace quote_rows
