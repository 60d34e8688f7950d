#pragma once

#include "FinestraLivelli.h"

namespace levels {

class ControlliLivelli;

// The read-only header both level windows show: the quote from the rows window's values (its boxes, the document
// type's description and the customer's name) and the quote row's article and unit from the launch members.
void MostraTestataLivelli(ControlliLivelli& controlli, const ValoriRigheLivelli& valori, const MembriLivelli& membri);

} // namespace levels
