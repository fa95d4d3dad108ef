// The freight letter ("Carta Frete") of the manager: the report of three
// copies a page and its named items, which the print flow fills per letter.
#pragma once

#include "platform/report/Report.h"

#include <array>

struct TCartaFreteRelatorio {
    TCartaFreteRelatorio();

    report::TReport ppCartaFrete;
    report::TRBand *ppDetailBand7 = nullptr;
    // One of each per copy (1, 2, 3 from the top).
    std::array<report::TRImage *, 3> ppLogoEmpresa{};
    std::array<report::TRMemo *, 3> ppMemo{};
    std::array<report::TRLabel *, 3> pplblSemValor{};
    std::array<report::TRLabel *, 3> pplblcontrato{}, ppLabel278{};
    // The emitter header of each copy: name, CNPJ, state registration,
    // address and CEP with their captions, and the copy's destination label.
    std::array<std::vector<report::TRItem *>, 3> cabecalho;

    // The item of that name (nullptr when none).
    report::TRItem *Item(const QString &nome) const { return ppCartaFrete.FindItem(nome); }
};
