/*
 * A function-local static, built on the first call and shared afterwards.
 */
#include "fenetres.h"

namespace core {

Fenetres &fenetres()
{
    static Fenetres f;
    return f;
}

} // namespace core
