#include "slips/banks/gbRegras.h"

namespace {
using namespace gbregras;



} // namespace

extern const TgbClasseBanco TgbBanco246 = {[] { return QStringLiteral("ABC do Brasil"); }, gbregras::DigitoDaycoval, gbregras::CampoLivreDaycoval, gbregras::FormatarOriginal};
