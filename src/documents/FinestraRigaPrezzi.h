#pragma once

namespace documents {

// What the row discount step asks of the window whose row it prices (the quote rows window; tests use a double).
class FinestraRigaPrezzi {
public:
    virtual ~FinestraRigaPrezzi() = default;
    // Runs the window's price search for its current row (CercaPrezzoRiga) and stores the list discount and its
    // mode into the window's osArtLisSconto and osArtLisModSconto: the same variables the window hands the
    // discount step by reference, so the step reads them after the call. Errors other than the search's own reach
    // the caller.
    virtual void CercaPrezzo() = 0;
};

} // namespace documents
