#include "ContestoProgramma.h"

#include <atomic>

namespace {

ContestoProgramma*& corrente() {
    static ContestoProgramma* c = nullptr;
    return c;
}

} // namespace

ContestoProgramma::ContestoProgramma() : m_precedente(corrente()) {
    corrente() = this;
}

ContestoProgramma::~ContestoProgramma() {
    if (corrente() == this)
        corrente() = m_precedente;
    // the parts go the last made first, as they came
    for (auto it = m_ordine.rbegin(); it != m_ordine.rend(); ++it)
        m_parti[*it].reset();
}

void ContestoProgramma::Azzera() {
    // A part's reset may reach a part made after it: the list is read anew at each step.
    for (std::size_t i = m_ordine.size(); i-- > 0;)
        m_parti[m_ordine[i]]->Azzera();
}

ContestoProgramma& ContestoProgramma::Corrente() {
    if (!corrente()) {
        // Never destroyed: a tool's state outlives every static that could still read it at exit.
        static ContestoProgramma* diRiserva = new ContestoProgramma;
        (void)diRiserva;
    }
    return *corrente();
}

std::size_t ContestoProgramma::NuovoIndice() {
    static std::atomic<std::size_t> prossimo{0};
    return prossimo++;
}

void ContestoProgramma::Aggiungi(std::size_t indice, std::unique_ptr<Parte_> parte) {
    if (indice >= m_parti.size())
        m_parti.resize(indice + 1);
    m_parti[indice] = std::move(parte);
    m_ordine.push_back(indice);
}
