// The rules of a receivable title's slip actions, as pure functions of the
// title's state: which of the five actions of the "Boleto" tab are enabled,
// and why "Atualizar", "Complementar" or "Substituir" refuse a title.
#pragma once

#include "platform/data/Currency.h"

#include <QString>
#include <optional>

namespace receber {

// What enabling the slip actions reads of the title and the list.
struct EstadoBoletoTitulo {
    bool temEspecieCobranca = false;   // id_especie_cobranca set
    bool temNotaSaida = false;         // sequencial_nota_saida set
    QString calculoFaturamento;        // the setting CALCULO_FATURAMENTO
    QString tipoEspecie;               // TIPO of the collection kind
    QString origem;                    // the title's origin
    bool consultaParametrosCobranca = false;
    bool temCodigoAutorizacao = false; // supplier_codigo_autorizacao set
};

// The five actions of the slip tab.
struct BotoesBoleto {
    bool visualiza = false, envia = false, atualizar = false, complementar = false, substituir = false;
    bool operator==(const BotoesBoleto &) const = default;
};
BotoesBoleto HabilitaBotoesBoleto(const EstadoBoletoTitulo &e);

// A refusal: its text, whether it is an error (else information), and
// whether the action ends silently after it (else it just ends).
struct RecusaBoleto {
    QString texto;
    bool erro = false;
    bool aborta = false;
};

// "Atualizar" of one title: receipt history, then an instruction that changed
// the original value.
std::optional<RecusaBoleto> RecusaAtualizarBoleto(bool temHistorico, bool instrucaoValor);

// What "Complementar" and "Substituir" read of the title.
struct EstadoComplementoBoleto {
    bool temBoleto = false;
    bool originadoDeBoleto = false;    // a conversion of origin 'B' made the title
    bool temHistorico = false;         // receipt history
    bool retiradaBanco = false;        // the instruction that withdraws it from the bank
    data::Currency valorAtualizado;
    QString codigoInstrucaoCancelamento;
};
// 'C' complementary, 'S' substitute; nothing when the dialog may open.
std::optional<RecusaBoleto> RecusaComplementoBoleto(char processo, const EstadoComplementoBoleto &e);

// The batch's inconsistency of an account without certified slips.
QString MensagemContaNaoHomologada(const QString &numeroConta, qint64 especieCobranca);

} // namespace receber
