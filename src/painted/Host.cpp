/*
 * Supplies the empty default for Changed, so overriding it stays optional.
 */
#include "painted/Host.h"

namespace kelvo::painted {

void Host::Changed(int, Change) {}

}  // namespace kelvo::painted
