/*
 * Turns the name of an amount into a pointer to member, so that a caller can choose the amount at
 * run time and apply the pointer to any ImportiRiepilogo object. The table is built on the first
 * call and only read afterwards.
 */
#include "ImportiRiepilogo.h"

#include <QHash>

namespace totals {

ImportiRiepilogo::Membro ImportiRiepilogo::MembroDaNome(const QString& nome) {
    static const QHash<QString, Membro> membri = [] {
        // Kept by hand in step with the struct: a field left out here still compiles, but its name
        // answers nullptr.
        const std::pair<const char*, Membro> elenco[] = {
            {"odImpon", &ImportiRiepilogo::odImpon},
            {"odImpos", &ImportiRiepilogo::odImpos},
            {"odMerce", &ImportiRiepilogo::odMerce},
            {"odTotImpoImpos", &ImportiRiepilogo::odTotImpoImpos},
            {"odIvaOmaggioT", &ImportiRiepilogo::odIvaOmaggioT},
            {"odImpOmaggioT", &ImportiRiepilogo::odImpOmaggioT},
            {"odSVal", &ImportiRiepilogo::odSVal},
            {"odSValPerSco", &ImportiRiepilogo::odSValPerSco},
            {"odScoPagam", &ImportiRiepilogo::odScoPagam},
            {"odSValOmaggio", &ImportiRiepilogo::odSValOmaggio},
            {"odSValOmaggioPerSco", &ImportiRiepilogo::odSValOmaggioPerSco},
            {"odScoPagamOmaggio", &ImportiRiepilogo::odScoPagamOmaggio},
            {"odSValOmaggioT", &ImportiRiepilogo::odSValOmaggioT},
            {"odSValSpese", &ImportiRiepilogo::odSValSpese},
            {"odSValSpesePerSco", &ImportiRiepilogo::odSValSpesePerSco},
            {"odScoPagamSpese", &ImportiRiepilogo::odScoPagamSpese},
            {"odSValIvSpese", &ImportiRiepilogo::odSValIvSpese},
            {"odSValIvSpesePerSco", &ImportiRiepilogo::odSValIvSpesePerSco},
        };
        QHash<QString, Membro> h;
        // Keys are folded just as the look-up folds its argument: "odImpon" is stored as
        // "odimpon", so "ODIMPON" finds it.
        for (const auto& [n, m] : elenco)
            h.insert(QString::fromLatin1(n).toCaseFolded(), m);
        return h;
    }();
    return membri.value(nome.toCaseFolded(), nullptr);
}

} // namespace totals
