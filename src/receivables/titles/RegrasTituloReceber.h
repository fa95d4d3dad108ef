// The rules of receivable titles that need no screen: the late charge and
// fine a collection kind gives, the checks of a title before it is saved
// (issue-date window, supplier-advance refund), instalment numbers, the
// search of the receivables list and its CSV export. Amounts are exact
// (data::Currency).
#pragma once

#include "platform/data/Currency.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace receber {

using data::Currency;

// ---------------------------------------------------------------- late charge and fine

// What typing the amount of a manual title of a collection kind does to its
// daily late charge and fine. `mora` and `multa` are the kind's percentages
// (0 when the kind is not a bank collection). With a percentage set the
// column is computed and its field locked; with 0 the column keeps its value
// and the field is free. Under the method "METODO_C" the late charge is kept
// as the percentage and the fine as an amount of the title; under any other
// method the other way round. Amounts round at the cent, half away from zero.
struct Encargos {
    Currency moraDiaria, multa;
    bool moraBloqueada = false, multaBloqueada = false;
};
Encargos EncargosCobranca(Currency valor, Currency mora, Currency multa, const QString &calculoMora,
                          const QString &calculoMulta, Currency moraAtual, Currency multaAtual);

// ---------------------------------------------------------------- save checks

// The window a manual title's issue date must lie in: `dias` days before
// `hoje` up to `hoje`, both included.
bool EmissaoNaJanela(const QDate &emissao, const QDate &hoje, int dias);
// "Data de Emissão não permitida!" + line break + " Informe uma data entre
// dd/mm/aaaa e dd/mm/aaaa".
QString MensagemJanelaEmissao(const QDate &hoje, int dias);

// A refund title of a supplier advance may not charge back more than the
// advance: its amount, the payments already made on the advance's payable
// title and the other refunds, rounded at the cent half to even, against the
// advance rounded the same way.
bool ExcedeAdiantamento(Currency valor, Currency pagamentos, Currency outrosRessarcimentos, Currency adiantamento);
QString MensagemAdiantamento(const QDate &dataAdiantamento, Currency valor, Currency pagamentos,
                             Currency outrosRessarcimentos, Currency adiantamento);

// ---------------------------------------------------------------- approval

// The text of an approval situation: "Pendente" (P), "Aguardando Aprovação"
// (N), "Reprovado" (R), "Aprovado" otherwise, also when there is none.
QString DescricaoSituacaoAprovacao(const QString &situacao);

// ---------------------------------------------------------------- instalments

// A title number split where the instalment counter of its copies starts:
// the text before the first separator, and the counter of the first copy
// (the instalment part plus one; 1 when that part is not a whole number).
// "/" and "-" both count as the company's separator; without one the whole
// number is the instalment part (digits N: counter N + 1).
struct NumeroParcela {
    QString prefixo;
    qint64 contador = 1;
};
NumeroParcela DivideNumeroParcela(const QString &numero, const QString &separador);

// ---------------------------------------------------------------- list search

// The search fields of the list, in the order of its field box.
extern const QStringList CamposPesquisa;
enum class TipoCampo { Texto, Numero, NumeroOuZero, Data, Periodo };
TipoCampo TipoCampoPesquisa(int indice);
// The parameter each field binds (the period binds DATA_INICIAL and DATA_FINAL).
QString ParametroCampo(int indice);
// "Contendo", "Iniciado", "Finalizado" and the comparisons for text fields;
// the comparisons alone for the key, numbers and dates; "Entre" for the period.
QStringList OperadoresCampo(int indice);
// "sim" in any case reads "Sim", "não" or "nao" reads "Não"; other texts stay.
QString NormalizaSimNao(const QString &texto);

enum class Caixa { Maiusculas, Minusculas, Identico };

// What one search asks of the list's query.
struct Pesquisa {
    bool aberto = true, liquidado = false, vencido = false;
    qint64 empresa = 0;
    qint64 chave = 0;
    bool restringeUsuario = false; // the user sees only the titles he created
    int campo = 0;
    QString operador;
    QString texto;
    Caixa caixa = Caixa::Maiusculas;
    QDate dataInicial, dataFinal;
};

// The regions switched on, the comparison that replaces "==" on the chosen
// field's line, and the values bound. A text that does not read as its
// field's kind gives `erro` (the query stays closed).
struct Consulta {
    QStringList regioes;
    QString operadorSql;                 // empty when no field region is on
    QList<QPair<QString, QVariant>> valores;
    QString erro;
};
Consulta MontaPesquisa(const Pesquisa &p);

// The ORDER BY list of the grid's sorted columns ("COL ASC,COL2 DESC"): only
// columns the query shows; an unknown name is left out.
QString OrdenacaoColunas(const QList<QPair<QString, bool>> &colunasAsc, const QStringList &colunasConsulta);
// The query text with its sort marker: a text without "/*ORDENACAO*/" is cut
// at its last "ORDER BY" and gets the marker; a non-empty order replaces the
// marker by " ORDER BY " + the order.
QString AplicaOrdenacao(const QString &sql, const QString &ordenacao);

// ---------------------------------------------------------------- CSV

// A field of the export: quoted (quotes doubled) when it holds a comma, a
// quote or a line break.
QString CampoCsv(const QString &campo);
// The header line of the export, as the list writes it.
QString CabecalhoCsv();
// One line: the fields joined by "," with ", " before the last one.
QString LinhaCsv(const QStringList &campos);
// The chosen file name, with ".csv" appended when it does not end so.
QString NomeArquivoCsv(const QString &nome);
// An amount as the export writes it: two decimals, a point ("1234.50").
QString ValorCsv(Currency v);

} // namespace receber

namespace receber {

// ---------------------------------------------------------------- record locks

// The state of a control of the title record: editable (white), read-only
// (grey) or disabled (menu colour); a lookup button follows its field.
enum class Trava { Editavel, SomenteLeitura, Desabilitado };

// What decides the locks of the record when it is shown.
struct SituacaoTitulo {
    bool inserindo = false;
    bool consulta = false;                  // the list's consultation flag: controls keep their state
    bool consultaParametrosCobranca = false; // everything locked
    QString origem;                         // D, P, F, T, A, M, O
    bool direitoAlterar = false;            // ALTERAR_TITULO of the user
    bool replicacaoDados = false;           // utiliza_replicacao_dados = 1
    bool especieCobrancaZero = false;       // the company's CODIGO_ESPECIE_COBRANCA is 0
    bool faturamentoIntegrado = false;      // origin F with DATA_INTEGRACAO and NUMERO_RECNO_DATAFLEX
    bool adiantamentoDetalhe = false;       // the list's supplier-advance link
    bool romaneio = false;                  // SEQUENCIAL_ROMANEIO not 0
    bool historicoRecebimento = false;      // the title has receipts
    bool instrucaoDesconto = false;         // an instruction that changes field 'T'
    bool instrucaoLocal = false;            // an instruction that changes field 'L'
    bool manual = false;
    QString situacaoAprovacao;
};

// The controls the locks name: "numero", "especie", "cliente", "agente",
// "empenho", "objeto_custo", "especie_cobranca", "banco", "indice", "datas",
// "empresa", "local", "valor", "mora", "multa", "desconto", "despesas",
// "origem". Controls left out keep their state.
QMap<QString, Trava> TravasTitulo(const SituacaoTitulo &s);

// The ledger account whose number is cost account :EMPENHO (text), of company
// :EMPRESA or of the company it is a branch of (its own first): its key,
// ATIVA, TIPO_EMPENHO_FINANCEIRO, POSSUI_CENTRO_CUSTO, FILHOS (children),
// POSSUI_OBJETO_CUSTO (linked cost objects) and OBJETO_CUSTO (the lowest).
QStringList ConsultaContaContabil();

} // namespace receber
