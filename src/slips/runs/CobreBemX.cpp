/*
 * Holds one component factory in a function-local static, created on first use and empty until one
 * is registered.
 */
#include "slips/runs/CobreBemX.h"

#include <utility>

namespace {
TFabricaCobreBemX &Fabrica() {
    static TFabricaCobreBemX f;
    return f;
}
} // namespace

TFabricaCobreBemX DefineFabricaCobreBemX(TFabricaCobreBemX Fabrica_) { return std::exchange(Fabrica(), std::move(Fabrica_)); }

const TFabricaCobreBemX &FabricaCobreBemX() { return Fabrica(); }
