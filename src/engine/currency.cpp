/*
 * Starts each currency's rate at its table default, through the member pointer.
 */
#include "engine/currency.hpp"

namespace zelto {

ProgramValues::ProgramValues() {
    for (const Currency& currency : Currencies) this->*currency.rate = currency.defaultRate;
}

}  // namespace zelto
