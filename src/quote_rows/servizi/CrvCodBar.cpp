/*
 * Decodes a composite barcode, an article part followed by one or two level segments, into the
 * article and its levels. For each barcode kind in turn it rebuilds the article's own barcode from
 * the article part and looks it up among the articles that have levels. When one is found, the
 * remaining characters are cut into segments by the length each level group declares. The first
 * kind for which the article and its levels all match wins.
 */
#include "CrvCodBar.h"

#include "BarCode.h"
#include "GestRecordset.h"
#include "Globali.h"
#include "MessaggiComuni.h"
#include "PrefissiBarCode.h"
#include "UtilGenerali.h"

namespace quote_rows {

namespace {

// A read-only snapshot of `sql` on the primary connection, closed when it goes out of scope.
class Lettura {
public:
    explicit Lettura(const QString& sql) {
        const auto& g = shell::globali();
        m_handle = m_rs.ApriRecordset(g.ggGestConn, g.gsConnPrimaria, QString(), sql, false, 4);
    }
    ~Lettura() { m_rs.ChiudiRecordset(m_handle); }
    // A copy would close the same handle a second time.
    Lettura(const Lettura&) = delete;
    Lettura& operator=(const Lettura&) = delete;

    bool Vuoto() const { return m_rs.RecordsetVuoto(m_handle); }
    QString Testo(const char* campo) const {
        return m_rs.ValoreCampo(m_handle, QLatin1String(campo), TipoValore::Testo).toString();
    }
    int Intero(const char* campo) const {
        return m_rs.ValoreCampo(m_handle, QLatin1String(campo), TipoValore::Intero).toInt();
    }

private:
    GestRecordset m_rs;
    QString m_handle;
};

QString Letterale(const QString& testo) {
    return ggUtil().LetteraleSql(testo, TipoLetterale::Testo);
}

struct TipoCodice {
    const char* tipo;
    int lunghezzaEan; // prefix + article part an EAN kind needs; 0 for a kind taken as it stands
};

// Tried in this order. The 12 and 7 are the EAN-13 and EAN-8 lengths without the check digit.
constexpr TipoCodice Tipi[] = {{"13", 12}, {"E8", 7}, {"12", 0}, {"39", 0}};

} // namespace

// Takes one level segment off the front of psResto. With a length of 3, "01204" gives the segment
// "012" and leaves "04" for the next group. On false, psResto and both outputs are unchanged.
bool DecodSegmentoLiv(QString& psResto, const QString& psGruppo, QString& psLivello, QString& psDesLivello) {
    int lunghezza = 0;
    {
        Lettura gruppo(QStringLiteral("Select * from LivGruppi") + QStringLiteral(" Where LivGruppo = ") +
                       Letterale(psGruppo));
        if (gruppo.Vuoto())
            return false;
        lunghezza = gruppo.Intero("LunCodBarre"); // an empty field reads 0
    }
    if (lunghezza <= 0)
        return false;
    const QString segmento = psResto.left(lunghezza);
    // Nothing left for this group: a level whose code is blank must not match a missing segment.
    if (segmento.isEmpty())
        return false;
    // Without the join, a level of another group with the same barcode segment would match.
    Lettura livello(QStringLiteral("SELECT Livelli.* FROM Livelli INNER JOIN LivComp") +
                    QStringLiteral(" ON Livelli.Livello = LivComp.Livello") +
                    QStringLiteral(" WHERE LivComp.LivGruppo =") + Letterale(psGruppo) +
                    QStringLiteral(" And LivBarCode = ") + Letterale(segmento));
    if (livello.Vuoto())
        return false;
    psResto = psResto.mid(lunghezza);
    psLivello = livello.Testo("Livello");
    psDesLivello = livello.Testo("Descrizione");
    return true;
}

// psCodice comes in as the composite code and becomes the article's code only when everything is
// decoded. The level arguments may hold results of a failed try, so they count only on true.
bool DecodCodBarLiv(int piLunArt, QString& psCodice, QString& psDescrizione, QString& psLivello1,
                    QString& psDesLivello1, QString& psLivello2, QString& psDesLivello2) {
    try {
        if (piLunArt < 1 || psCodice.size() <= piLunArt)
            return false;
        const QString parteArticolo = psCodice.left(piLunArt);
        for (const TipoCodice& t : Tipi) {
            const QString tipo = QLatin1String(t.tipo);
            const QString prefisso = shell::PrefissoBarCode(tipo);
            QString candidato;
            // A prefix of 2 characters with piLunArt 5 makes 7, so kind E8 is tried; kind 13 would
            // need a piLunArt of 10. An EAN kind whose length does not fit leaves candidato empty
            // and is skipped.
            if (t.lunghezzaEan == 0)
                candidato = prefisso + parteArticolo;
            else if (prefisso.size() + piLunArt == t.lunghezzaEan)
                candidato = CodiceBarre(tipo, prefisso + parteArticolo);
            if (ggUtil().EVuoto(candidato))
                continue;

            Lettura articolo(QStringLiteral("Select Articolo, Descrizione, LivGruppo1, LivGruppo2") +
                             QStringLiteral(" From Articoli") + QStringLiteral(" Where BarCode = ") +
                             Letterale(candidato) + QStringLiteral(" And not LivGruppo1 Is Null"));
            if (articolo.Vuoto())
                continue;
            // Cut afresh for each kind, because a failed try may already have consumed the first
            // segment.
            QString resto = psCodice.mid(piLunArt);
            if (!DecodSegmentoLiv(resto, articolo.Testo("LivGruppo1"), psLivello1, psDesLivello1))
                continue;
            const QString gruppo2 = articolo.Testo("LivGruppo2");
            // Without a second group, the first segment alone completes the levels.
            if (ggUtil().EVuoto(gruppo2)) {
                psLivello2 = NessunLivello2;
                psDesLivello2.clear();
            } else if (!DecodSegmentoLiv(resto, gruppo2, psLivello2, psDesLivello2)) {
                continue;
            }
            psCodice = articolo.Testo("Articolo");
            psDescrizione = articolo.Testo("Descrizione");
            return true;
        }
        return false;
    } catch (...) {
        // Every fault of the decoding is shown here and the code counts as not decoded.
        shell::MsgErrfrm(QVariant(), QVariant(), QString(), QString());
        return false;
    }
}

} // namespace quote_rows
