// The rules of collection instructions on receivable titles that need no
// screen: rounding of the return amounts, the complement a kind of
// instruction takes, the checks before an instruction row is written or
// deleted, the buttons a row allows, the fine and daily interest a change of
// collection kind gives, and what a return of goods presets.
#pragma once

#include "platform/data/Currency.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace receber {

using data::Currency;

// An amount at the cent, half away from zero (10.125 -> 10.13, 10.124 -> 10.12).
Currency Truncar(Currency valor);

// How the complement edit is prepared for an instruction: `complemento` 1
// when it takes one, `tipo` its kind ('D' a date, 'C' free text, 'V' a value
// handled elsewhere, 'N' a number).
struct PreparoComplemento {
    bool habilitado = false;   // enabled, window colour
    bool somenteLeitura = false;
    QString mascara;           // the edit mask, empty for none
    std::optional<QString> valor; // the value set by the rule (".")
};
PreparoComplemento PreparaComplemento(int complemento, const QString &tipo);

// A refusal: its text, whether it is an error (else information), and the
// caption of a message box (empty for a plain message).
struct RecusaInstrucao {
    QString texto;
    bool erro = true;
    QString titulo;
};

// "Operação não permitida! Usuário: "X", não tem permissão na instrução de
// cobrança: "D".  Por favor, verifique" (without a description the shorter
// text of the delete).
QString MensagemPermissao(const QString &usuario, const QString &descricao);
QString MensagemPermissaoExclusao(const QString &usuario);
QString MensagemBoletim();

// What the record's checks of a new or changed instruction row read.
struct InstrucaoGravar {
    bool temCodigo = false;
    int permissao = 1;
    QString campoModificacao, descricao, usuario;
    bool temBoletim = false;
    bool complementoFocavel = false;   // the instruction takes a complement
    bool complementoVazio = true;
};
std::optional<RecusaInstrucao> AntesGravarInstrucao(const InstrucaoGravar &i);

// What the record's delete of an instruction row reads; the checks of the
// button (rights, the row's state) and of the row itself.
struct InstrucaoExcluir {
    bool permiteExcluir = false;   // the employee's PERMITE_EXCLUIR_INSTRUCOES
    int permissao = 1;
    QString usuario;
    bool consulta = false;
    bool temRetorno = false, temRemessa = false;
    bool atualizaTitulo = false;
    QDateTime criacao, ultimaCriacaoAtualiza;   // the latest of the title's updating instructions
    bool temBoletim = false;
};
std::optional<RecusaInstrucao> AntesExcluirInstrucao(const InstrucaoExcluir &i);

// The buttons the current instruction row allows.
struct BotoesInstrucao {
    bool exclui = false, modifica = false;
};
BotoesInstrucao BotoesLinhaInstrucao(bool temLinha, bool temRetorno, bool temRemessa, bool consulta,
                                     int aprovacaoPagamento, bool necessitaAprovacao,
                                     const QString &situacaoAprovacao);

// The fine and daily interest of a title whose collection kind an
// instruction changes: under "METODO_C" the interest is an amount of the
// title and the fine the kind's figure; otherwise the other way round.
// Amounts at the cent, half away from zero.
struct EncargosEspecie {
    Currency multa, mora;
};
EncargosEspecie EncargosInstrucao(Currency valorTitulo, Currency percentualMora, Currency multa,
                                  const QString &calculoMora, const QString &calculoMulta);

// ---------------------------------------------------------------- returns of goods

// The values of the return being processed that the instruction screen reads.
struct Devolucao {
    int tipo = 0;       // 0 Devolução, 1 Refaturamento, ... 6 Classificação, 8 abatimento outra venda
    int extensao = 0;   // 0 partial, 1 integral
    bool quebraPeso = false;
    int agrupado = 0;   // 1 when the order belongs to a grouped distribution
    qint64 pedido = 0, idDevolucao = 0;
    QString composicao;
    Currency totalDesconto, totalDesconto2, totalIcmsSt, totalGeral, descontoSobrepreco;
};
// The company's return instructions (null columns absent).
struct ParametrosDevolucao {
    std::optional<qint64> parcial, integral, parcialDeposito, integralDeposito, classificacaoSemEnvio,
        classificacaoComEnvio, outraVendaComEnvio, outraVendaSemEnvio;
};
// The instruction a return gives its titles once the collection kind is
// known; absent when the return's kind keeps the instruction chosen.
std::optional<qint64> InstrucaoDevolucao(const Devolucao &d, const ParametrosDevolucao &p, bool cobrancaEletronica);
// The complement preset from the return for a title of `valor`, `abatimento`
// and `valorAberto`.
QString ComplementoDevolucao(const Devolucao &d, Currency valor, Currency abatimento, Currency valorAberto);
// A complement read as an amount ("1.234,56", "1234,5", "1234.5"); absent
// when it is no number.
std::optional<Currency> LeComplementoValor(const QString &texto);
// Whether the close of the returns mode checks the instructions' sum.
bool ConfereSomaDevolucao(const Devolucao &d);
QString MensagemSomaDevolucao(Currency soma, Currency totalDesconto);

// ---------------------------------------------------------------- comments

// A collection comment may be deleted by its author when the company's sales
// parameters allow authors to, and by anyone listed among the company's
// collection users when they allow others to; never without parameters.
bool PodeExcluirComentario(bool temParametros, int permiteUsuario, int permiteOutros, bool listado, bool autor);

} // namespace receber
