#pragma once

#include <QDate>
#include <utility>

// Two sales orders of 2024 (50 and 51, "OV" 12 and 13) whose rows the tests make from quote rows, on top of the
// fixture `Base` (a ProvaProgramma).
template <class Base> class ConOrdiniDiProva : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        if (this->IsSkipped() || this->HasFailure())
            return;
        for (const auto& [numero, data] : {std::pair{50, QDate(2024, 6, 3)}, std::pair{51, QDate(2024, 6, 10)}})
            this->Inserisci(QStringLiteral("OrdVenTest"), {{"Anno", 2024},
                                                           {"NumRif", numero},
                                                           {"PreDoc", "OV"},
                                                           {"NumDoc", numero - 38},
                                                           {"DataDoc", data},
                                                           {"DataRif", data}});
    }
    // One order row made (as kind `tipo`) from row `rigLiv` of quote 2024/`quote`.
    void RigaOrdine(int ordine, int rigDet, int rigLiv, double qta, const char* tipo = "P", int quote = 1) {
        this->Inserisci(QStringLiteral("OrdVenDett"), {{"Anno", 2024},
                                                       {"NumRif", ordine},
                                                       {"RigDet", rigDet},
                                                       {"RigLiv", rigDet},
                                                       {"Articolo", "SED-ERG"},
                                                       {"TipoRiga", "A"},
                                                       {"Qta", qta},
                                                       {"TipoProv", tipo},
                                                       {"AnnoRifProv", 2024},
                                                       {"NumRifProv", quote},
                                                       {"RigaRifProv", rigLiv}});
    }
};
