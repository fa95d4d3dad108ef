/*
 * Describes bank 246 wholly by shared rules: the digit and free field of 707, the boxes of 212.
 */
#include "slips/banks/gbArquivos.h"

namespace {
using namespace gbregras;



} // namespace

extern const TgbClasseBanco TgbBanco246 = {[] { return QStringLiteral("ABC do Brasil"); }, gbregras::DigitoDaycoval, gbregras::CampoLivreDaycoval, gbregras::FormatarOriginal,
    gbarquivos::SemRemessa<"246">, gbarquivos::SemRetorno<"246">};
