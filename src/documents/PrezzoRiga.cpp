/*
 * Looks up the unit price of one document row in one source after another and then moves it in or
 * out of VAT. CercaPrezzoRiga copies the request into a Ricerca object, whose methods leave price,
 * discount, mode and messages in its fields. The date literal and the level filter must be ready
 * before those methods run, because their queries embed them. The price travels between the steps
 * as rounded text and becomes a number at the end. An exception on the way is turned into a failed
 * result that keeps the messages gathered so far.
 */
#include "PrezzoRiga.h"

#include <optional>

#include "AritmeticaImporti.h"
#include "Confronti.h"
#include "ErroreCorrente.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "RoutineArticolo.h"
#include "TabelleDocumento.h"
#include "UtilGenerali.h"
#include "Valute.h"

namespace documents {

namespace {

// The price rounded to the price decimals, as the text the VAT step and the caller read back.
QString Formatta(double valore, int decimali) {
    return ggUtil().MascheraNumero(valore, decimali, QString(), false, QStringLiteral("#,###"), 0, QString(),
                                   QStringLiteral("^"));
}

// One search: the row's arguments, the record-sets it opens (closed with it) and what it found.
class Ricerca {
public:
    const UtilGenerali& u = ggUtil();
    GestRecordset rs;
    QString articolo, listino, moneta, um, tipoImporto;
    QString dataLit, filtroLivelli;
    qint16 annoMag = 0;
    int decimali = 0;
    double fattore = 1;
    bool lire = false; // the document is in the Lira code: amounts from the "...Lire" columns

    QString prezzo;                     // the found price as text, empty when none
    QString sconto;                     // the list discount
    QString modo = QStringLiteral("M"); // the discount mode
    QString ivatoEffettivo = QStringLiteral("N");
    util::MessaggiServizio messaggi;

    // The handle returned belongs to `rs`, so Campo and Testo can read it for as long as this
    // search object lives.
    QString Apri(const QString& sql) {
        return rs.ApriRecordset(Gestore(), shell::globali().gsConnPrimaria, QString(), sql, false, 4);
    }
    QString Lit(const QString& testo) const { return u.LetteraleSql(testo, TipoLetterale::Testo); }
    double Campo(const QString& h, const QString& nome) const {
        return rs.ValoreCampo(h, nome, TipoValore::Doppio).toDouble();
    }
    QString Testo(const QString& h, const QString& nome) const {
        return rs.ValoreCampo(h, nome, TipoValore::Testo).toString();
    }

    // The supplier's own price. Nothing when it does not apply (search goes on); a value (possibly empty) when
    // the supplier row applies, which ends the search.
    std::optional<QString> PrezzoFornitore(const QString& conto) {
        QString gruppo, mastro, cnt;
        DividiConto(conto, gruppo, mastro, cnt);
        const QString h =
            Apri(QStringLiteral("SELECT * FROM ArticoliFor WHERE Articolo = ") + Lit(articolo) + filtroLivelli +
                 QStringLiteral(" AND GruppoFor = ") + Lit(gruppo) + QStringLiteral(" AND MastroFor = ") + Lit(mastro) +
                 QStringLiteral(" AND ContoFor = ") + Lit(cnt));
        // A supplier row priced in another unit of measure counts as no row at all: the caller
        // then falls back to the article's cost.
        if (rs.RecordsetVuoto(h) || !util::StessoCodice(Testo(h, QStringLiteral("UltUM")), um))
            return std::nullopt;
        const auto& g = shell::globali();
        const QString monetaFor = Testo(h, QStringLiteral("Moneta"));
        const double costo = Campo(h, QStringLiteral("CostoUltimo"));
        // Same currency: the last cost is taken as it is. The two cases below convert between Lira
        // and Euro, the one pair handled here.
        if (util::StessoCodice(monetaFor, moneta))
            return Formatta(costo, decimali);
        if (util::StessoCodice(monetaFor, g.gsCodEuro) && lire)
            return Formatta(util::ImportoInLire(costo, false, true), decimali);
        if (util::StessoCodice(monetaFor, g.gsCodLira) && util::StessoCodice(moneta, g.gsCodEuro))
            return Formatta(util::ImportoInEuro(costo, false, true), decimali);
        return QString(); // a third currency: no price, and no other source either
    }

    void PrezzoListino(const QString& listinoIvato) {
        if (listino.trimmed().isEmpty())
            return;
        // Set before the queries, so the VAT step sees the list's flag even when no price row is
        // found. With a blank list code the flag stays "N", net prices.
        ivatoEffettivo = listinoIvato;
        // Both end dates are included. When promotions overlap, the one that started last wins:
        // with one from the 1st to the 31st and another from the 10th to the 20th, a row dated the
        // 15th gets the second.
        const QString promo =
            Apri(QStringLiteral("SELECT * FROM ArtLisPromozioni WHERE Articolo = ") + Lit(articolo) +
                 QStringLiteral(" AND Listino = ") + Lit(listino) + filtroLivelli +
                 QStringLiteral(" AND DataInizioProm <= ") + dataLit + QStringLiteral(" AND DataFineProm >= ") +
                 dataLit + QStringLiteral(" ORDER BY DataInizioProm DESC LIMIT 1"));
        if (!rs.RecordsetVuoto(promo)) {
            if (Testo(promo, QStringLiteral("MessProm")).compare(QStringLiteral("S"), Qt::CaseInsensitive) == 0)
                messaggi.append(
                    {util::MessaggioServizio::Tipo::AvvisoPromozione, Testo(promo, QStringLiteral("Descrizione")), 0});
            // The mode tells the discount step what to do with the customer discount: "Q" lets it
            // stay beside the promotion price, "P" drops it.
            modo = UgualeA(Testo(promo, QStringLiteral("ScontoClie")), "S") ? QStringLiteral("Q") : QStringLiteral("P");
            prezzo = Formatta(Campo(promo, lire ? QStringLiteral("PrezzoLireProm") : QStringLiteral("PrezzoProm")),
                              decimali);
            // A promotion carries no list discount. Returning here also keeps the ordinary list
            // row from replacing the promotion price.
            sconto.clear();
            return;
        }
        // Columns of both tables are named "Table.Col" so the record-set answers each by its table.
        const QString h =
            Apri(QStringLiteral(
                     "SELECT ArtListini.Prezzo, ArtListini.PrezzoLire, "
                     "ArtListini.ScoSomSost AS \"ArtListini.ScoSomSost\", ArtListini.Sconto AS \"ArtListini.Sconto\", "
                     "Listini.ScoSomSost AS \"Listini.ScoSomSost\", Listini.Sconto AS \"Listini.Sconto\" "
                     "FROM ArtListini LEFT JOIN Listini ON ArtListini.Listino = Listini.Listino "
                     "WHERE ArtListini.Articolo = ") +
                 Lit(articolo) + QStringLiteral(" AND ArtListini.Listino = ") + Lit(listino) + filtroLivelli +
                 QStringLiteral(" AND ArtListini.DataInizio <= ") + dataLit +
                 QStringLiteral(" ORDER BY ArtListini.DataInizio DESC LIMIT 1"));
        // Without a list row the price stays empty and the mode stays "M" with a blank discount.
        if (rs.RecordsetVuoto(h))
            return;
        prezzo = Formatta(Campo(h, lire ? QStringLiteral("PrezzoLire") : QStringLiteral("Prezzo")), decimali);
        modo = Testo(h, QStringLiteral("ArtListini.ScoSomSost"));
        // "L" on the article's row hands the choice of mode to the list itself, read from Listini
        // through the join.
        if (UgualeA(modo, "L"))
            modo = Testo(h, QStringLiteral("Listini.ScoSomSost"));
        // The discount falls back to the list's own separately from the mode: a row with mode "S"
        // and a blank discount, in a list with discount 10, gives mode "S" with 10.
        sconto = Testo(h, QStringLiteral("ArtListini.Sconto"));
        if (sconto.trimmed().isEmpty())
            sconto = Testo(h, QStringLiteral("Listini.Sconto"));
    }

    // Costs exist in Lira and Euro columns, so any other currency leaves the price empty. The VAT
    // flag is not touched and stays "N": a cost is treated as a net price.
    void PrezzoCosto() {
        const auto& g = shell::globali();
        if (!lire && !util::StessoCodice(moneta, g.gsCodEuro))
            return;
        const QString h = Apri(QStringLiteral("SELECT * FROM ArticoliCosti WHERE Anno = ") +
                               u.LetteraleSql(int(annoMag), TipoLetterale::Intero) +
                               QStringLiteral(" AND Articolo = ") + Lit(articolo) + filtroLivelli);
        if (rs.RecordsetVuoto(h))
            return;
        const bool ultimo = UgualeA(tipoImporto, "U");
        // The column name is put together from kind and currency: "U" in Lira reads
        // CostoUltimoLire, "M" in Euro reads MedioPonderale.
        const QString colonna = QString(ultimo ? "CostoUltimo" : "MedioPonderale") + (lire ? "Lire" : "");
        // The factor is applied before rounding: a cost of 0.125 with factor 12 gives 1.50, not 12
        // times an already rounded 0.13.
        prezzo = Formatta(Campo(h, colonna) * fattore, decimali);
    }
};

} // namespace

// The search object is declared outside the try block so that the handler can still reach its
// messages, such as a promotion notice added before the error.
EsitoPrezzoRiga CercaPrezzoRiga(const RichiestaPrezzoRiga& q) {
    Ricerca r;
    try {
        const auto& g = shell::globali();
        r.articolo = q.articolo;
        r.listino = q.listino;
        r.moneta = q.moneta;
        r.um = q.um;
        r.tipoImporto = q.tipoImporto;
        r.annoMag = q.annoMag;
        r.decimali = q.decimali;
        r.fattore = q.fattoreConv;
        r.lire = util::StessoCodice(q.moneta, g.gsCodLira);
        r.dataLit = r.u.LetteraleSql(r.u.ValoreData(q.dataRif), TipoLetterale::Data);

        // A missing scheme is read as -1. Both level columns must then hold the placeholder, which
        // picks the rows that do not depend on a level; other schemes get their filter from the
        // two level values.
        const qint16 schema = r.u.EVuoto(q.schemaLivelli) ? qint16(-1) : r.u.ValoreInteger(q.schemaLivelli);
        r.filtroLivelli = schema == -1 ? QStringLiteral(" AND Livello1 = ") + r.Lit(LivelloNessuno) +
                                             QStringLiteral(" AND Livello2 = ") + r.Lit(LivelloNessuno)
                                       : util::FiltroLivelli(schema, q.livello1, q.livello2);

        const bool costo = UgualeA(q.tipoImporto, "U") || UgualeA(q.tipoImporto, "M");
        std::optional<QString> fornitore;
        // The supplier's price needs all three: supplier articles in use, last cost requested and
        // a supplier account. If it does not apply, the search goes on to PrezzoCosto, since "U"
        // is a cost kind.
        if (UgualeA(g.gsGesArtFor, "S") && UgualeA(q.tipoImporto, "U") && UgualeA(q.tipoConto, "2"))
            fornitore = r.PrezzoFornitore(q.conto);
        // This tests whether the supplier row applied, not whether it gave a price: an empty text
        // also stops here and keeps the cost from being used.
        if (fornitore)
            r.prezzo = *fornitore;
        else if (!costo)
            r.PrezzoListino(q.listinoIvato);
        else
            r.PrezzoCosto();

        // a blank flag and "N" both mean net prices
        const bool listaIvata = util::FlagSi(r.ivatoEffettivo);
        const bool docIvato = util::FlagSi(q.documentoIvato);
        // Work is needed just when list and document differ. At 22% a net 100 becomes 122 in a
        // document with VAT included, and 122 from a list with VAT becomes 100 in a net one.
        if (listaIvata != docIvato) {
            // VAT starts from the price already rounded: with 2 decimals 1.234 is first 1.23, and
            // adding 22% gives 1.50, where the unrounded price would give 1.51.
            const double valore = r.u.ValoreDouble(r.prezzo);
            const double nuovo = docIvato ? util::AggiungiIva(valore, q.aliquotaIva, q.decimali, QStringLiteral("A"))
                                          : util::ScorporaIva(valore, q.aliquotaIva, q.decimali);
            r.prezzo = Formatta(nuovo, q.decimali);
        }
        return EsitoPrezzoRiga{true, r.u.ValoreDouble(r.prezzo), r.sconto, r.modo, r.messaggi};
    } catch (...) {
        const shell::DatiErrore errore = shell::ErroreCorrente();
        const QString testo = errore.messaggio; // what the user reads: no routine's name
        // A fresh result is used so that no half-found price or discount reaches the caller. The
        // error goes last, after the messages already collected.
        EsitoPrezzoRiga esito;
        esito.riuscita = false;
        esito.messaggi = r.messaggi;
        esito.messaggi.append({util::MessaggioServizio::Tipo::Errore, testo, errore.numero});
        return esito;
    }
}

} // namespace documents
