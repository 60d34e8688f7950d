#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// The program's state in one place. Each module keeps its program-wide state as a part of the context,
// made on first use; the program's main makes the context, and so do the tests' main and the tools.
// Azzera puts every part back as a fresh start finds it, each in its place, so references taken before
// stay good. A part is a type of its own (a struct per module), never a bare int or string.
class ContestoProgramma {
public:
    ContestoProgramma();
    ~ContestoProgramma();
    ContestoProgramma(const ContestoProgramma&) = delete;
    ContestoProgramma& operator=(const ContestoProgramma&) = delete;

    // The program's part of type T, made (value-initialised) on first use.
    template <class T> T& Parte() {
        static const std::size_t indice = NuovoIndice();
        if (indice < m_parti.size() && m_parti[indice])
            return static_cast<Contenitore<T>&>(*m_parti[indice]).valore;
        auto nuova = std::make_unique<Contenitore<T>>();
        T& valore = nuova->valore;
        Aggiungi(indice, std::move(nuova));
        return valore;
    }

    // Every part back to its start, the last made first.
    void Azzera();

    // The context the program's main made; a tool that makes none gets one on first use.
    static ContestoProgramma& Corrente();

private:
    struct Parte_ {
        virtual ~Parte_() = default;
        virtual void Azzera() = 0;
    };
    template <class T> struct Contenitore final : Parte_ {
        T valore{};
        void Azzera() override { valore = T{}; }
    };

    // Each part's type gets its slot once, the same in every context.
    static std::size_t NuovoIndice();
    void Aggiungi(std::size_t indice, std::unique_ptr<Parte_> parte);

    std::vector<std::unique_ptr<Parte_>> m_parti; // by slot
    std::vector<std::size_t> m_ordine;            // slots in the order the parts were made
    ContestoProgramma* m_precedente = nullptr;
};

// The current context's part of type T.
template <class T> T& StatoProgramma() {
    return ContestoProgramma::Corrente().Parte<T>();
}
