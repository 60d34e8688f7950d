#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <vector>

#include "CampoLista.h"

class FinestraPaginaLista;
class GestElenco;
class PaginaSchedaLista;
class QLineEdit;
class QToolBar;

// The search-list engine: the criteria of a search list and their boxes, the WHERE text of a search built
// from the boxes that hold a value (every value bound, never written into the SQL), the words of the search
// ("Ricerca", "AzzSel", "Torna", "Seleziona") and the hand-over of the chosen row's key to the page controller
// of the header window. The rows themselves are shown by the grid list engine (GestElenco).
class GestPaginaLista : public QObject {
    Q_OBJECT
public:
    explicit GestPaginaLista(QObject* parent = nullptr);
    ~GestPaginaLista() override;

    // ---- set-up -------------------------------------------------------------------------------------
    void ImpostaBarraLista(QToolBar* barra);
    void ImpostaElenco(GestElenco* elenco);
    GestElenco* ElencoDellaLista() const { return m_elenco; }
    // The owner window; it must also be a QWidget.
    void ImpostaFinestraPaginaLista(FinestraPaginaLista* finestra);
    // Windows colour numbers of a box holding an invalid value and of a box's normal background.
    void ImpostaColoreErroreLista(long colore) { m_coloreErrore = colore; }
    void ImpostaColoreSfondoLista(long colore) { m_coloreSfondo = colore; }
    // Toolbar pictures: the buttons keep their captions here.
    void ImpostaImmaginiLista(const QString& dimensione, const QVariant& piccole, const QVariant& grandi);
    void ImpostaPaginaScheda(PaginaSchedaLista* scheda) { m_scheda = scheda; }
    PaginaSchedaLista* PaginaScheda() const { return m_scheda; }
    // Registers a criterion (see CampoLista); the unused arguments are kept for the callers.
    void RegistraCriterio(const QString& nome, QLineEdit* casella, const QString& operatore,
                          const QVariant& riservato4 = QVariant(), const QVariant& tipo = QVariant(),
                          const QVariant& riservato6 = QVariant(), const QVariant& suffisso = QVariant(),
                          const QVariant& riservato8 = QVariant());
    // The default value of the criterion known by that name (field name + suffix): written into its box now and
    // again whenever the criteria are cleared.
    void ValoreCriterio(const QString& nomeCriterio, const QVariant& valore);
    // The criteria, in the order registered.
    const std::vector<std::unique_ptr<CampoLista>>& Criteri() const { return m_criteri; }
    // True when no criterion box holds a value.
    bool CriteriVuoti(const QVariant& riservato = QVariant()) const;
    // Starts the list once the window is wired: the toolbar is enabled.
    void AvviaLista();
    // Named parameters ("RisVid", "RisVidFatta").
    void ovScriviPar(const QString& nome, const QVariant& valore);
    QVariant ovLeggiPar(const QString& nome) const;

    // ---- words --------------------------------------------------------------------------------------
    // Runs a word: 0 done, -1 refused, 1 not a word of this engine.
    int EseguiComandoLista(const QString& parola);
    // The toolbar word of an Alt key.
    QString TastoPremuto(int codiceTasto) const;
    // The WHERE text of the current criteria with "?" for each value, the values in `valori`; false (and the
    // box painted in the error colour) when a box holds a value that is not of its kind, that criterion in
    // `errato` when given.
    bool CondizioneRicerca(QString& where, QVariantList& valori, const CampoLista** errato = nullptr);
    // The key of the current row of the list (its key columns); empty when no row is current.
    QVariantList ChiaviLista() const;
    // The next and the previous row of the list, handed to the page controller; false at the ends.
    bool PaginaAvanti();
    bool PaginaIndietro();
    // Pixels from the window's top where the list area begins: under the criteria and the find bar.
    int InfoRidimensiona() const;

private:
    int ricerca();
    void azzera();
    int seleziona();
    bool passa(int passo);

    std::vector<std::unique_ptr<CampoLista>> m_criteri;
    QPointer<QToolBar> m_barra;
    GestElenco* m_elenco = nullptr;
    FinestraPaginaLista* m_finestra = nullptr;
    PaginaSchedaLista* m_scheda = nullptr;
    long m_coloreErrore = 255;
    long m_coloreSfondo = static_cast<long>(0x80000005L);
    QHash<QString, QVariant> m_parametri;
};
