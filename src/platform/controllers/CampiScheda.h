#pragma once

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

// The rules of a registered field; every member but the name is optional.
struct OpzioniCampo {
    QString didascalia;                    // caption (messages name the field by it)
    QWidget* etichetta = nullptr;          // a label whose text is the caption
    int chiave = 0;                        // 1: the field identifies the record
    QVariant predefinito;                  // value of a new record
    QVariant dimensione;                   // digits of a whole number (4), or -digits.decimals of a decimal (-14.3)
    QVariant flag;                         // kept, no meaning here
    QString maschera;                      // display mask of a number ("#,###.^^^")
    QString ricerca = QStringLiteral("="); // search operator: "=" or "like*"
};

// A field as registered: a column (or, for a compound name "|sep|c1|c2", several) bound to a text box's text
// or a label's caption.
struct CampoScheda {
    QString nome;        // the registered name
    QStringList colonne; // the columns, one unless compound
    QString separatore;  // compound fields: shown between the parts
    QPointer<QWidget> controllo;
    OpzioniCampo opzioni;
    int oiKeyFisso = 0;    // 2: keeps its value while moving to the first or last record
    QList<QMetaType> tipi; // the columns' kinds, read from the table when the page starts

    QString didascalia() const;
    bool composto() const { return colonne.size() > 1 || nome.startsWith(QLatin1Char('|')); }
    // The text the control shows, and a new one written into it.
    QString Testo() const;
    void Scrivi(const QString& testo) const;
    // The text of the stored value of column `parte` in the field's form (dates dd/MM/yyyy, numbers with the
    // decimal comma or the mask); and back, the value a text stands for, or Null for a blank text. An invalid
    // text gives an Italian message in `errore`.
    QString TestoDiValore(int parte, const QVariant& valore) const;
    QVariant ValoreDiTesto(int parte, const QString& testo, QString* errore) const;
    // The control's text split into the parts of a compound field (the whole text otherwise).
    QStringList Parti() const;
};

// The record page's registered fields in registration order: which control shows which columns, the texts the
// controls held when last filled, and the exact figures standing behind rounded texts.
class CampiScheda {
public:
    using Elenco = std::vector<std::unique_ptr<CampoScheda>>;

    // Adds a field; throws ErroreEsecuzione for a missing control (91), an invalid name (5) or a name already
    // registered (457).
    void Registra(const QString& nome, QWidget* controllo, const OpzioniCampo& opzioni);

    Elenco::const_iterator begin() const { return m_campi.begin(); }
    Elenco::const_iterator end() const { return m_campi.end(); }
    QList<CampoScheda*> Tutti() const;
    // The field of that name, or holding that column (any case); nullptr when none.
    CampoScheda* Campo(const QString& nome) const;
    CampoScheda* CampoDiColonna(const QString& colonna) const;
    // The registered name of a control; empty when it is not registered.
    QString NomeDiControllo(const QWidget* controllo) const;
    QList<const CampoScheda*> Chiavi() const;

    // Blanks every control (but the key fields' when asked) and, for a new record, writes the defaults into the
    // blank ones. Forgets the exact figures.
    void Svuota(bool tieniChiavi, bool predefiniti);
    // Writes the stored values that `valore` gives by column into the controls. Forgets the exact figures.
    void Riempi(const std::function<QVariant(const QString& colonna)>& valore);
    // Remembers the texts the controls hold now: a change is a text that differs from them.
    void FotografaTesti();
    bool TestoCambiato(const CampoScheda& c) const { return c.Testo() != m_testiBase.value(c.nome); }
    // Locks (read-only) or unlocks the text controls.
    void BloccaTesti(bool bloccati) const;

    // What the controls show at a moment, with the exact figures behind their texts: a page given back as it was.
    struct Istantanea {
        QHash<QString, QString> testi;
        QHash<const QWidget*, QPair<QVariant, QString>> esatti;
    };
    Istantanea Fotografa() const;
    // Writes back the texts that differ from the moment's (only those: a control left alone sends no change).
    void Ripristina(const Istantanea& istantanea);

    // A figure shown rounded: while `controllo` still shows `testo`, it stands for `valore`.
    void ImpostaValoreEsatto(QWidget* controllo, const QVariant& valore, const QString& testo);
    // The value of part `parte` of the field to be written: the exact figure while its text is unchanged,
    // otherwise what the text stands for (`errore` set when it stands for none).
    QVariant ValoreDaScrivere(const CampoScheda& c, int parte, QString* errore) const;

private:
    Elenco m_campi;
    QHash<QString, QString> m_testiBase; // field name -> text as filled (insert and duplicate states)
    QHash<const QWidget*, QPair<QVariant, QString>> m_valoriEsatti; // control -> exact value, text it stands for
};
