// The tax recalculation of one incoming item, with no window: from the
// item's three tax situation codes (their types), the invoice header and the
// goods value it derives the ICMS, ICMS-ST, IPI, PIS, COFINS and ISS bases
// and values and the relieved ICMS, and says which tax controls the item
// editor enables and which credit boxes it ticks. The item editor's
// `verifica_situacao` reads the code types, calls `VerificaSituacao` with its
// eleven flags and applies the looks; every amount is exact and kept at four
// places, only the list-price total is rounded (to the cent, halves away from
// zero) and the relief comes rounded from its own rule.
//
// The invoice's tax rows are the sums, per tax kind, taxation type and rate,
// of the items' bases and taxes, each item's amount taken at the cent (halves
// away from zero) before it is added: `ParcelasDoItem` and `AgrupaTributacao`.
#pragma once

#include "platform/data/Currency.h"
#include "platform/data/Decimal10.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tributacaoitem {

using data::Currency;
using data::Decimal10;

// x % of a base: base x taxa / 100, exact, rounded once at the fourth place
// (halves to even).
Currency Percentual(Currency base, Currency taxa);

// The header amounts the shares are taken from.
struct Cabecalho {
    Currency descontos;
    Currency despesasAcessorias;
    Currency frete;
    Currency totalProdutos;
    Currency valorServico;
    bool liminarExcluiIcmsBasePis = false; // LIMINAR_EXCLUIR_ICMS_BASE_PIS = 1
};

// The item's shares of the header: discount D and addition A (expenses and
// freight), and the net goods value N = V + A - D. A share is 0 when its
// header amount is not above 0 or its divisor is 0 (discount and expenses
// divide by products plus services, freight by the products alone).
struct Participacoes {
    Currency desconto;
    Currency acrescimo;
    Currency liquido;
};
Participacoes CalculaParticipacoes(Currency valorMercadoria, const Cabecalho &cabecalho);

// The list-price total: Redonda(unit list price x quantity, 2), halves away
// from zero; 0 without a list price above 0.
Currency TotalPauta(const std::optional<Decimal10> &valorUnitarioPauta, Currency quantidade);

// The types of the item's three codes (0 for a code that is not registered).
struct TiposCodigos {
    int tipoIcms = 0;        // 1 = taxed
    int substituicao = 0;    // SUBSTITUICAO_TRIBUTARIA: 1 = ST with credit
    int tipoReducao = 0;     // 0 = no reduction
    int diferimento = 0;
    int tipoIpi = 0;         // 1 = taxed
    int tipoPisCofins = 0;   // 1 = taxed with credit, 3 = taxed without the credit boxes
};

// The eleven flags of the recalculation, in the routine's order.
struct Flags {
    bool pergunta = false;
    bool atualizaBase = false;
    bool atualizaValorImposto = false;
    bool atualizaBaseIpi = false;
    bool atualizaValorIpi = false;
    bool atualizaBasePisCofins = false;
    bool atualizaBaseIss = false;
    bool atualizaValorPis = false;
    bool atualizaValorCofins = false;
    bool atualizaValorIss = false;
    bool atualizaValorDesoneracao = false;
};

// The deduction flags of the court order (PIS/COFINS bases without ICMS or
// the poverty fund): the item's when it has its own exception, else the
// company's.
struct Deducoes {
    bool icmsPis = false;
    bool icmsCofins = false;
    bool fecpPis = false;
    bool fecpCofins = false;
};

// The item columns the recalculation reads and writes.
struct Item {
    // read
    Currency valorMercadoria;
    Currency valorTotal;
    Currency valorIpi;
    std::optional<Decimal10> valorUnitarioPauta;
    Currency quantidadeConversao;
    int modalidadeIcms = 0;
    Currency reducaoIcms;
    Currency icmsDiferido;
    Currency aliquotaPis;
    Currency aliquotaCofins;
    Currency aliquotaIss;
    std::optional<int> formatoIcmsStRetido;
    Currency valorIcmsStRetido;
    Currency valorIcmsDestacado;
    Currency valorCombatePobreza; // DIFAL_VALOR_COMBATE_POBREZA
    Currency aliquotaDesoneracao;
    int creditaIcms = 0;
    int creditaIcmsSt = 0;
    int creditaIpi = 0;
    // read and written
    Currency icms;
    Currency ipi;
    std::optional<Currency> baseIcms; // empty: not filled
    Currency valorIcms;               // VALOR_ICMS_NFE
    Currency baseIpi;
    Currency valorIpiNfe;
    Currency baseIcmsSt;
    Currency aliquotaIcmsSt;
    Currency aliquotaReducaoIcmsSt;
    Currency anulacaoProporcional;
    Currency baseIcmsStRetido;
    Currency aliquotaIcmsStRetido;
    Currency aliquotaRedIcmsStRetido;
    Currency valorIcmsSt;
    Currency basePis;
    Currency baseCofins;
    Currency valorPis;
    Currency valorCofins;
    Currency baseIss;
    Currency valorIss;
    Currency valorDesoneracao;
};

// The invoice and editor state the recalculation reads.
struct Contexto {
    QString codigoIcms;          // the ICMS code passed in
    bool transferencia = false;  // vnotaTransferenciaICMS = 1
    bool regimeEspecial = false; // V_PossuiRegimeEspecial = 1
    Currency aliquotaDigitada;   // aliq_New: the ICMS rate last typed
    QString tipoNatureza;        // TIPO_NATUREZA of the item's CFOP ("" when none)
    Deducoes deducoes;
    bool emEdicao = true;        // the item row is in edit or insert state
};

// What the editor does with its controls after the recalculation.
struct Aspectos {
    bool aliquotaInterna = false;     // ALIQUOTA_ICMS_INTERNO: only on an entry from another state
    bool reducaoIcms = false;         // DBEdit20
    bool baseEAliquotaIcms = false;   // DBEdit4 / DBEdit18 opened by "090" on a transfer or special regime
    bool stComCredito = false;        // the with-credit ST group and its edits
    bool stSemCredito = false;        // the without-credit group, format list and retained value edit
    bool stRetidoCampos = false;      // the retained base, rate and reduction edits
    // The retained value edit shows VALOR_ICMS_ST_RETIDO (formats 1 and 2),
    // else VALOR_ICMS_ST; decided for every item from its own format.
    bool valorRetidoNoRetido = false;
    bool cbIcms = false;
    bool cbIcmsSt = false;
    bool cbIpi = false;
    bool cbPis = false;
    bool cbCofins = false;
    bool perguntou = false;           // the confirmation was shown
};

// The confirmation text of a filled ICMS base (it ends with a blank).
QString TextoPerguntaReprocessa();

// The recalculation, in the routine's order. `confirma` answers the
// confirmation (Yes = true); it is asked only when the ICMS is taxed, its base
// is filled, no base update is asked and `pergunta` is set. The caller runs the
// rate difference after it (it follows the ICMS base).
Aspectos VerificaSituacao(Item &item, const Cabecalho &cabecalho, const TiposCodigos &tipos, const Flags &flags,
                          const Contexto &contexto, const std::function<bool()> &confirma);

// The court-order bases: with LIMINAR_EXCLUIR_ICMS_BASE_PIS, L = goods + A -
// D + extra, less the highlighted ICMS and the poverty fund by the deduction
// flags; nothing otherwise.
void CalculaBasePisCofinsLiminar(Item &item, const Cabecalho &cabecalho, const Deducoes &deducoes,
                                 Currency valorMercadoria, Currency acrescimo, Currency desconto, Currency extra);

// ---------------------------------------------------------------- tax rows

// Tax kinds of the tax rows.
enum TipoImposto { ImpostoICMS = 1, ImpostoIPI = 2, ImpostoPIS = 3, ImpostoCOFINS = 4, ImpostoISS = 11 };
// Taxation types the rows carry besides the code's own.
enum : int { TributacaoDiferencial = 4, TributacaoST = 5 };

struct Parcela {
    int tipoImposto = 0;
    int tipoTributacao = 0;
    Currency aliquota;
    Currency base;
    Currency imposto;
    bool operator==(const Parcela &) const = default;
};

// The item's amounts per tax row: ICMS, IPI, PIS, COFINS and ISS under their
// codes' taxation types, the ST under 5 and the rate difference under 4 (both
// ICMS); a freight invoice has no ISS. Parts with neither base nor tax are
// left out. `diferencialAliquota`, `baseDifal`, `valorDifal` are the item's
// DIFAL columns.
std::vector<Parcela> ParcelasDoItem(const Item &item, const TiposCodigos &tipos, Currency diferencialAliquota,
                                    Currency baseDifal, Currency valorDifal, bool notaFrete);

// The rows: one per tax kind, taxation type and rate, in that order; base and
// tax are sums of the parts each taken at the cent (halves away from zero),
// never a rounded sum.
std::vector<Parcela> AgrupaTributacao(const std::vector<Parcela> &parcelas);

// Rebuilds the invoice's tax rows on the server
// (PKG_TRIBUTACAO_ENTRADA.GERA_TRIBUTACAO_ITEM, the invoice bound), in the
// caller's transaction.
void GeraTributacaoItem(qint64 sequencialNotaEntrada);

} // namespace tributacaoitem
