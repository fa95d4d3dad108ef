// The fiscal rules of one item of an incoming invoice: whether its tax
// situation codes (ICMS, IPI, PIS/COFINS) exist and suit an entry, whether
// its CFOP is an entry CFOP, whether its PIS/COFINS credit type and base are
// allowed for the CFOP, whether a natural-person supplier may take its
// PIS/COFINS code, the ICMS relief split, the DIFAL calculation form and the
// DIFAL base and value.
//
// Each screen routine reads the code's row, asks the plain decision of its
// rule (the Decide* functions, which read nothing and touch no control), shows
// the decision's message and applies its looks to the item editor's controls.
// The item editors call them on leaving a tax field (validation off); the
// invoice editor calls them before an item row is posted (validation on, no
// boxes) and cancels the post at the first False.
#pragma once

#include "platform/data/Currency.h"
#include "platform/data/Data.h"

#include <QDate>
#include <QString>

#include <optional>

namespace ui {
class TDBEdit;
class TDBText;
class TDBCheckBox;
} // namespace ui

namespace regrasfiscais {

using data::Currency;

// How a rule leaves an input control.
enum class Aspecto {
    Inalterado,
    Habilitado,    // enabled, window colour
    Desabilitado,  // disabled, menu colour
};

// What a rule does to a released box ("liberado") and to the value it
// releases: the box is enabled while the release condition holds, else
// disabled and unchecked; the value is highlighted and editable while the box
// is checked and the condition holds, else greyed and read-only.
struct Liberacao {
    bool aplica = false;    // the rule decides the box (a box was given)
    bool condicao = false;  // the release condition
    // The value control is editable for a box in this state.
    bool Editavel(bool marcada) const { return condicao && marcada; }
};

struct Decisao {
    bool resultado = true;
    QString mensagem;             // error dialog shown before returning, when set
    Aspecto aliquota = Aspecto::Inalterado;   // the rate control (PIS/COFINS: all four controls)
    bool zera = false;            // rate and value (PIS/COFINS: both rates and values) set to 0
    Liberacao caixa;              // the (first) released box
};

// A tax situation code's row as the rules read it.
struct LinhaCST {
    QString operacao;           // "E": an entry code
    int tipoTributacao = 0;     // CODIGO_TIPO_TRIBUTACAO
    int aliquotaZero = 0;       // TRIBUTADO_ALIQUOTA_ZERO
    int diferimento = 0;        // DIFERIMENTO (ICMS)
};

// ---------------------------------------------------------------- decisions

// ICMS: `linha` empty when the code is not registered; `transferencia` and
// `regimeEspecial` are the invoice category's flags, `ressarcimento` its
// RESSARCIMENTO_ST; `aliquotaPositiva`, `valorPositivo` whether the rate and
// the value are greater than zero. The rate and value messages do not make the
// rule fail.
Decisao DecideCSTICMS(const std::optional<LinhaCST> &linha, const QString &codigo, bool validacao,
                      bool aliquotaPositiva, bool valorPositivo, double transferencia, int ressarcimento,
                      double regimeEspecial, bool comCaixa);
Decisao DecideCSTIPI(const std::optional<LinhaCST> &linha, bool validacao, bool aliquotaPositiva,
                     bool valorPositivo, bool comCaixa);
// PIS/COFINS: the rates and values of both taxes must be greater than zero
// for a taxed code under validation. A code of a type other than 1 to 3
// fails with its own message.
Decisao DecideCSTPisCofins(const std::optional<LinhaCST> &linha, const QString &codigo, bool validacao,
                           bool aliquotasPositivas, bool valoresPositivos, bool comCaixa);
// CFOP: `operacao` empty when the operation nature is not registered.
Decisao DecideCFOP(const std::optional<QString> &operacao);
// Credit type / base: `descricao` empty when the code is not allowed for the
// CFOP; `base` picks the base's message.
Decisao DecideCreditoCFOP(bool base, const std::optional<QString> &descricao, Currency naturezaOperacao);
// Natural person: `tipoEntidade` and `permite` empty when the supplier or
// the code does not exist.
Decisao DecidePisCofinsPessoaFisica(const std::optional<QString> &tipoEntidade, const QVariant &permite,
                                    const QString &codigo);

// The CFOP in plain decimal notation ("2.556", "1101").
QString TextoNatureza(Currency natureza);

// The statements the screen routines read with (named parameters), one
// each, also for measuring them bare.
namespace sql {
QString Categoria();        // :CATEGORIA
QString CSTICMS();          // :CODIGO
QString CSTIPI();           // :CODIGO
QString CSTPisCofins();     // :CODIGO
QString NaturezaOperacao(); // :NATUREZA
QString Credito(bool base); // :NATUREZA, :CREDITO
QString PessoaFisica();     // :CODIGO, :FORNECEDOR
} // namespace sql

// ---------------------------------------------------------------- screen routines

// Without a box nothing happens; with one, the control is editable and
// highlighted while it is checked, read-only and greyed otherwise. True.
bool HabilitaCampoLiberado(ui::TDBEdit *controle, ui::TDBCheckBox *caixa);
// ISS: the box is enabled while base and rate are above zero; the value is
// editable while the box is checked and both are above zero. True.
bool HabilitaLiberadoPorValores(ui::TDBEdit *base, ui::TDBEdit *aliquota, ui::TDBEdit *valor,
                                ui::TDBCheckBox *caixa);
// `categoria`: the invoice category's key as text (an empty or non-numeric
// text reads as 0). The invoice editor passes its category, so an ICMS
// refund category skips the rate and value messages.
bool VerificaCSTICMSEntrada(const QString &codigo, bool validacao, ui::TDBEdit *aliquota,
                            double notaTransferenciaICMS, ui::TDBEdit *valor, ui::TDBCheckBox *caixa,
                            const QString &categoria, double possuiRegimeEspecial);
bool VerificaCSTIPIEntrada(const QString &codigo, bool validacao, ui::TDBEdit *aliquota, ui::TDBEdit *valor,
                           ui::TDBCheckBox *caixa);
bool VerificaCSTPisCofinsEntrada(const QString &codigo, bool validacao, ui::TDBEdit *aliquotaPis,
                                 ui::TDBEdit *valorPis, ui::TDBEdit *aliquotaCofins, ui::TDBEdit *valorCofins,
                                 ui::TDBCheckBox *caixaPis, ui::TDBCheckBox *caixaCofins);
bool VerificaCFOPEntrada(Currency naturezaOperacao);
bool VerificaTipoCreditoCFOP(ui::TDBText *descricao, Currency naturezaOperacao, qint64 tipoCredito);
bool VerificaBaseCreditoCFOP(ui::TDBText *descricao, Currency naturezaOperacao, qint64 baseCredito);
bool VerificaPisCofinsPessoaFisica(const QString &codigo, qint64 fornecedor);

// ---------------------------------------------------------------- values

// The ICMS of a relieved item: net base = base - base x percentual / 100,
// ICMS = net base x rate / 100, relieved = base x rate / 100 - ICMS; both
// exact until each is rounded once to the cent, half to even.
void CalculaDesoneracaoICMS(Currency &valorICMS, Currency &valorDesonerado, Currency base, Currency aliquota,
                            Currency percentual);

// The DIFAL calculation form of an item: the best-ranked matching rule of
// VORNA_FIS.PARAMETRO_IMP_ENT_ICMS (when the unified entry and its start are
// set), then the material's fiscal-class exception, then the supplier's form;
// ties of rank go to the rule with the lower key. "U" when nothing answers.
QString BuscaFormaCalculoDifal(const QString &cst, const QString &ufOrigem, const QString &ufDestino,
                               qint64 fornecedor, qint64 material, qint64 categoria,
                               qint64 naturezaEstabelecimento, qint64 enquadramento, qint64 classificacaoFiscal,
                               Currency naturezaOperacao, const QDateTime &dataEntrada);

// |internal - origin| (blank rates read as 0).
Currency CalculaDiferencialAliquota(const std::optional<Currency> &aliquotaInterna,
                                    const std::optional<Currency> &aliquotaOrigem);
Currency CalculaBaseDifal(const QString &forma, Currency valorMercadoria, Currency diferencial,
                          Currency aliquotaOrigem, Currency aliquotaInterna, int liberaBase, Currency baseDigitada);
Currency CalculaValorDifal(const QString &forma, Currency valorMercadoria, Currency diferencial,
                           Currency aliquotaOrigem, Currency aliquotaInterna, Currency base);
void CalculaDifal(const QString &forma, Currency &valor, Currency &base, Currency valorMercadoria,
                  Currency diferencial, Currency aliquotaOrigem, Currency aliquotaInterna, int liberaBase,
                  Currency baseDigitada);

} // namespace regrasfiscais
