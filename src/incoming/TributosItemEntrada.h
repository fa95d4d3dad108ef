// The tax rules of an incoming item's tax pages that read no control: the
// CFOP's geography, the DIEF ST operation of the CFOP, the DIFAL split of the
// "DIFAL" tab, the ICMS relief and its reason, and the PIS/COFINS rates a
// code proposes. The item editor reads the rows, calls these and writes the
// results back.
#pragma once

#include "platform/data/Currency.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace tributositem {

using data::Currency;

// valor / (1 - percentual / 100): one exact division, rounded once at the
// fourth place (halves to even); 0 when the percentage is 100 or more.
Currency DivideComplemento(Currency valor, Currency percentual);

// ---------------------------------------------------------------- CFOP

// The nature type an ordinary invoice's CFOP must have: "DE" inside the
// state, "EI" for a foreign party ("EX"), "FE" from another state; nothing
// on a freight invoice (every nature serves).
std::optional<QString> TipoNaturezaExigido(bool notaFrete, const QString &ufEmpresa, const QString &ufParte);
// The refusal of a CFOP whose nature type does not suit the invoice's
// geography ("" when it suits).
QString RecusaGeografiaCFOP(bool notaFrete, const QString &ufEmpresa, const QString &ufParte,
                            const QString &tipoNatureza);

// The DIEF ST operation of a CFOP: its code without ST when the item's ST
// and retained ST are both 0 or less, else its code with ST.
QVariant OperacaoDief(const QVariant &comSt, const QVariant &semSt, Currency valorSt, Currency valorStRetido);

// ---------------------------------------------------------------- DIFAL tab

// The item's DIFAL columns the "Calcular" button reads and writes.
struct Difal {
    QString forma;                    // the calculation form ("U", "D", ...)
    Currency baseIcms;                // BASE_CALCULO_ICMS
    Currency valorMercadoria;
    Currency aliquotaDestino;         // DIFAL_ALIQUOTA_ICMS_DESTINO
    Currency aliquotaInterestadual;   // DIFAL_ALIQUOTA_INTERESTADUAL
    Currency reducaoDestino;          // DIFAL_ALIQUOTA_REDUCAO_DESTINO
    std::optional<Currency> partilha; // DIFAL_PERCENTUAL_PARTILHA (empty: not filled)
    std::optional<Currency> pobreza;  // DIFAL_PERCENTUAL_POBREZA
    Currency baseDestino;             // DIFAL_BASE_ICMS_DESTINO
    Currency valorInicio;             // DIFAL_VALOR_ICMS_INICIO
    Currency valorDestino;            // DIFAL_VALOR_ICMS_DESTINO
    Currency valorPobreza;            // DIFAL_VALOR_COMBATE_POBREZA
};

// The package's base and value of the difference (form, goods value = the
// ICMS base, difference, origin = interstate rate, internal = destination).
using PacoteDifal = std::function<std::pair<Currency, Currency>(const QString &forma, Currency base,
                                                                Currency diferencial, Currency aliquotaOrigem,
                                                                Currency aliquotaInterna)>;

// The split between the origin and the destination state and the poverty
// fund. An empty or zero share becomes 100, an empty or negative fund 0;
// missing rates or share zero the three values; a goods value of 0 or less
// keeps them. Form "U" keeps the package's base and value unless the
// destination base is reduced (then rounded half away from zero, the value
// recomputed); the origin state gets what the destination's share leaves, to
// the cent. Other forms gross the base without the origin ICMS up by the
// destination rate plus the fund (the destination rate alone when both pass
// 100 %; no DIFAL when that rate is 100 % or more) and split what the fund
// leaves. Each amount is worked out exactly and rounded once to the cent,
// halves to even.
void CalculaDifalPartilha(Difal &d, const PacoteDifal &pacote);

// ---------------------------------------------------------------- relief

// The header and setting the relief reads.
struct CabecalhoDesoneracao {
    QString metodo;            // calculo_faturamento: "METODO_M", "METODO_H", "METODO_E", "METODO_O", "METODO_P"
    QString suframa;           // the buyer's free-zone registration
    QDate validadeSuframa;
    QDate dataEntrada;
    bool orgaoPublico = false;
    bool exigeBeneficio = false; // EXIGE_BENEFICIO_FISCAL_ICMS = 1
    bool empresaPossuiBeneficio = false; // the company's benefit for the item's ICMS code
    QString ajusteCategoria;   // the state's and category's adjustment code ("" when none)
};

// The item's relief columns and the ICMS code's types.
struct Desoneracao {
    Currency aliquota;          // ALIQUOTA_DESONERACAO
    Currency baseIcms;
    Currency valorMercadoria;
    Currency reducaoIcms;
    int possuiResolucao = 0;    // POSSUI_RESOLUCAO_ICMS_SEFAZ
    int tipoTributacao = -1;    // the ICMS code's type (-1 without a code)
    int diferimento = 0;        // the code's DIFERIMENTO
    int tipoReducao = 0;        // the code's reduction type
    // read and written
    Currency valor;             // VALOR_DESONERACAO
    std::optional<int> motivo;  // MOTIVO_DESONERACAO_ICMS: 7 free zone, 8 public body, 9 other benefit
    QString codigoAjuste;       // COD_AJUSTE_ICMS_DESONERADO
    int liberaValor = 0;        // LIBERA_VALOR_DESONERACAO
};

// The relieved ICMS and its reason by the billing method: the free zone
// (reason 7) or a public body (reason 8, also with an expired free-zone
// registration), else the company's benefit (reason 9 with the adjustment
// code). Nothing is rounded beyond the fourth place; a relief rate of 100 %
// or more gives no relief where the amount divides by its complement.
void CalculaValorDesoneracao(Desoneracao &d, const CabecalhoDesoneracao &c);

// ---------------------------------------------------------------- PIS/COFINS

// The rates a PIS/COFINS code proposes for the item and the stock-cost boxes:
// the fiscal class's row for the supplier's person kind ("J" legal, else
// natural) and the CFOP when there is one, else the code's defaults by the
// company's regime (1 or empty non-cumulative). Nothing without the code.
struct PropostaPisCofins {
    Currency aliquotaPis, aliquotaCofins;
    bool creditaCusto = false;   // type 1 with INCIDE_CUSTO_MEDIO 1: PIS(-) and COFINS(-) ticked
    bool daClasse = false;       // from the fiscal class's table
    // the code's base-deduction flags (only from the code's defaults)
    int possuiExcecao = 0, deduzIcmsPis = 0, deduzIcmsCofins = 0, deduzFecpPis = 0, deduzFecpCofins = 0;
};
std::optional<PropostaPisCofins> PropoeAliquotasPisCofins(const QString &codigo, const QString &ncm,
                                                          qint64 fornecedor, Currency cfop, qint64 empresa);

// The statements of the rules that read, for measuring them bare.
namespace sql {
QString Dief();            // :P_OPERACAO, :P_TIPO, :P_VALOR
QString BaseCreditoCFOP(); // :codigo_natureza_operacao
} // namespace sql

} // namespace tributositem
