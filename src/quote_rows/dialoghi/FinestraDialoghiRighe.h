#pragma once

// The call-backs of the quote rows window that its small modeless dialogs make when they unload. The rows
// window implements them and hands itself to the dialog (its ofrmDett); the dialog is still alive during the
// call, so the window reads the dialog's obOk and result there.
namespace quote_rows {

// Called by frmSelIniCarFile on every unload, confirmed or not.
class FinestraSceIniLetFile {
public:
    virtual ~FinestraSceIniLetFile() = default;
    virtual void DopoSceIniLetFile() = 0;
};

// Called by frmNotaLingua on every unload, confirmed or not.
class FinestraNotaLingua {
public:
    virtual ~FinestraNotaLingua() = default;
    virtual void DopoChiediNotaLingua() = 0;
};

// Called by FrmCompetenza on every unload, confirmed or not.
class FinestraCompetenza {
public:
    virtual ~FinestraCompetenza() = default;
    virtual void DopoCompetenza() = 0;
};

} // namespace quote_rows
