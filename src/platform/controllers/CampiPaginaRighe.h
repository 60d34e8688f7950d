#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "CampoRiga.h"

class QWidget;

// The rows page's registered fields in registration order: the controls that show the current row, the texts
// they held when the row was shown (a change is a text that differs from them), the row's check before a write,
// and the focus the field entry follows (the box the user typed in last names a figure worked out from it).
class CampiPaginaRighe {
public:
    using Elenco = std::vector<std::unique_ptr<CampoRiga>>;
    // The size of a text column, 0 when unknown.
    using Caratteri = std::function<int(const QString& colonna)>;

    const Elenco& Tutti() const { return m_campi; }
    int Conta() const { return int(m_campi.size()); }
    // Adds a field, or replaces the one of the same name (letter case ignored) in its place. A simple field that is
    // no number takes at most the smaller of its size in characters and `caratteri` of its column (iCaratteri), and
    // so does its box, a line or a text area.
    CampoRiga& Registra(std::unique_ptr<CampoRiga> campo, const Caratteri& caratteri);
    // The field of that name (letter case ignored); nullptr for a name never registered.
    CampoRiga* Campo(const QString& nome) const;

    // Writes a row into the controls: `valore` gives each column's stored value, shown with the field's mask
    // (dates as `formatoData`). The error colour goes.
    void Mostra(const std::function<QVariant(const QString& colonna)>& valore, const QString& formatoData);
    // Blanks the controls, or writes the new-row values; the key every row shares stays.
    void Svuota(bool valoriNuovi);
    QStringList Testi() const;
    // Writes `testi` (as Testi gave them) back into every field but the row's own key and the state.
    void RicopiaTranneChiave(const QStringList& testi);
    // Remembers the texts the controls hold now.
    void Fotografa();
    const QStringList& Fotografia() const { return m_fotografia; }
    bool Cambiati() const;

    // Read-only key boxes (the shared key aside) when `bloccate`.
    void BloccaChiavi(bool bloccate);
    // Read-only mode: every box read-only and every other control but a label disabled; otherwise the key boxes
    // read-only when `chiaviBloccate`.
    void ApplicaModo(bool solaLettura, bool chiaviBloccate);

    // "" when the required and key fields are filled, texts fit their columns and numbers are numbers; else the
    // message, with `errato` the field the user must mend.
    QString Controlla(CampoRiga*& errato) const;

    void ImpostaColoreErrore(long bgr) { m_coloreErrore = bgr; }
    void ImpostaPrimoCampo(QWidget* campo) { m_primoCampo = campo; }
    // Puts the focus on the first field (else the first enabled box that may be typed in) and answers it.
    QWidget* PrimoCampo();
    QWidget* ControlloFuoco() const;
    // The focus on the control of field `nome`, when there is one.
    void FuocoSu(const QString& nome);
    // Got focus: the field's editing form.
    void PresoFuoco(const QString& nome);
    // Lost focus: the display form of `maschera` (else the field's own); false for a text that is no number,
    // nothing when the field is not registered.
    std::optional<bool> Formatta(const QString& nome, const QString& maschera);
    // As Formatta, painting the box in the error colour when the text is wrong.
    bool PersoFuoco(const QString& nome, const QString& maschera);

private:
    Elenco m_campi;
    QStringList m_fotografia;
    long m_coloreErrore = 255;
    QPointer<QWidget> m_primoCampo;
    QPointer<QWidget> m_fuoco;
    QString m_testoPreso;         // the text of m_fuoco when it took the focus
    QPointer<QWidget> m_digitato; // the last box whose text the user changed
};
