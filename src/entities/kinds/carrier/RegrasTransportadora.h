// The carrier record's rules as plain functions over the carrier row (the
// screen's query, in edit or insert) and the database: the validation pass
// run before every post, the subcontracting rule by type, person kind and
// setting, the effects of the CT-e and MDF-e boxes, the per-company series
// deletes, the freight lists' checks, and the freight-payment card's request
// and log texts.
#pragma once

#include "integrations/pamcard/U_ComunicacaoPamCard.h"
#include "platform/data/Data.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

namespace transportadora {

// Where a refusal sends the focus.
enum class Foco {
    Nenhum,
    ContaContabil,
    Serie,
    SerieForaEstado,
    SituacaoPisCofins,
    EmpresaLocal,
    EspecieTitulo,
    Empenho,
    Gerente,
    GradeSerieMdfe,
    RntrcMdfe,
    TipoEmitente,
    Categoria,
    TipoSubcontratacao,
    Empresa,
    EspecieRateio1,
    EspecieRateio2,
    MetodoCalculo,
};
enum class TipoMensagem { Aviso, Informacao, Erro };

// A refused step: its message (empty: a silent stop), the dialog kind, the
// control to focus and whether its text is selected.
struct Recusa {
    QString mensagem;
    TipoMensagem tipo = TipoMensagem::Aviso;
    Foco foco = Foco::Nenhum;
    bool selecionaTexto = false;
    bool mostraFreteVenda = false;
};
using Resultado = std::optional<Recusa>; // empty: accepted

// What the validation pass needs besides the row.
struct ContextoValidacao {
    bool gerenteComFoco = false;
    // the selected keys of the three card lists (0: none)
    qint64 tipoCartao = 0, operadoraCelular = 0, tipoPropriedade = 0;
    // the subcontracting type selected in the radio ("" when none)
    QString tipoSelecionado;
};

// The carrier row as the screen reads it (every column of the carrier and
// the descriptions of its references), by ID_ENTIDADE.
QString SqlTransportadora();
// Its update (by key) and insert statements.
QString SqlAlteraTransportadora();
QString SqlIncluiTransportadora();

// The carrier's lists, by :SEQUENCIAL_TRANSPORTADORA: purchase apportionment,
// sales freight per company, per-company series (only of existing
// companies), insurance policies and certificates.
QString SqlRateio();
QString SqlFreteVenda();
QString SqlSerieEmpresa();
QString SqlSeguro();
QString SqlCnd();

// The manager lookup: natural persons, "Código", "Nome" and "CPF".
QString SqlPesquisaGerente();

// The validation pass, in order; the row receives the ledger account key,
// the descriptions, the payable title kind, the manager and the card lists.
Resultado ValidaTransportadora(data::TDataSet &q, data::TDatabase &db, const ContextoValidacao &c);
// The PIS/COFINS situation: an empty code is a silent refusal; an entry
// situation is refused and emptied; an unknown one is refused.
Resultado ValidaSituacaoTributariaPisCofins(data::TDataSet &q, data::TDatabase &db);
// A payable commitment's description (active, financial, of a group of type
// 'R' or 'I', whose code is a last-level ledger account); empty when none.
std::optional<QString> DescricaoEmpenhoPagar(data::TDatabase &db, const QVariant &codigo);

// The defaults of a new carrier row, from the entity row.
void PreencheNovaTransportadora(data::TDataSet &q, const data::TDataSet &entidade);
// The plate's edit mask by the entity's country.
QString MascaraPlaca(qint64 codigoPais);

// ------------------------------------------------------------ subcontracting

// Radio positions and their codes.
enum IndiceSubcontratacao { ContaCorrente = 0, CartaFrete = 1, CiotManual = 2, CiotAutomatico = 3 };
QString CodigoSubcontratacao(int indice);          // "" for none
int IndiceDeSubcontratacao(const QString &codigo); // -1 for none

struct ConfigSubcontratacao {
    bool valida = false; // CTE_VALIDA_CAD_SUBCONTRATADO = 1
    QVariant empenhoCF, empenhoCIOT;
    QVariant empresaCF, especieCF, empresaCIOT, especieCIOT;
};
ConfigSubcontratacao LeConfigSubcontratacao(data::TDatabase &db);

struct DecisaoTipo {
    bool aceito = true;
    int indiceCorrigido = -1; // the radio's new position when refused
    QString mensagem;         // information shown when refused
    QVariant empenhoPadrao;   // a commitment to default (invalid: none)
};
// The subcontracting type chosen for an entity of that person kind.
DecisaoTipo ValidaTipoSubcontratacao(int indice, bool subcontratado, const QString &tipoEntidade,
                                     const QString &tipoGravado, const QVariant &empenhoAtual,
                                     const ConfigSubcontratacao &cfg);
// The type "Subcontratado" defaults to, when none is set and the setting asks ("" none).
QString TipoPadraoSubcontratado(const QString &tipoEntidade, const QString &tipoAtual,
                                const ConfigSubcontratacao &cfg);
// The payable company and title kind code defaulted for the type (both
// invalid when nothing is defaulted).
struct TituloPadrao {
    QVariant empresa;
    QString codigoEspecie;
};
TituloPadrao PreencheTituloSubcontratacao(data::TDatabase &db, int indice, const QVariant &empresaAtual,
                                          const QString &especieAtual, const ConfigSubcontratacao &cfg);
// The payable data emptied ("Conta Corrente", or "Subcontratado" cleared).
void LimpaDadosPagar(data::TDataSet &q);
// "Subcontratado" cleared: payable data, card data and the type emptied.
void LimpaSubcontratacao(data::TDataSet &q);

// ------------------------------------------------------------ CT-e and MDF-e

// The CT-e box: checked sets the flag and zero rates; unchecked empties the
// CT-e columns, and RNTRC unless MDF-e generation is on.
void AplicaCaixaCte(data::TDataSet &q, bool marcada);
// The out-of-state box.
void AplicaCaixaForaEstado(data::TDataSet &q, bool marcada);
// The MDF-e box: unchecked empties the MDF-e columns, and RNTRC unless CT-e
// generation is on.
void AplicaCaixaMdfe(data::TDataSet &q, bool marcada);
// Issuer type 2 forces carrier type 'NS'; true when the carrier-type list is locked.
bool AplicaTipoEmitente(data::TDataSet &q);

// Deleting a per-company row from one of the two lists: the row goes when
// the other kind of series is empty; otherwise only this list's series are
// emptied and the message says so.
struct ExclusaoSerie {
    bool apagaLinha = true;
    QString mensagem;
};
ExclusaoSerie ExclusaoSerieCte(const QString &codigoEmpresa, const QString &serieMdfe);
ExclusaoSerie ExclusaoSerieMdfe(const QString &codigoEmpresa, const QString &serieCte,
                                const QString &serieCteForaEstado);
// A per-company row before its post: the out-of-state series while the carrier uses one.
Resultado ValidaSerieEmpresa(bool usaSerieForaEstado, const QString &serieForaEstado);
// A company configured once per carrier.
Resultado ValidaEmpresaUnica(data::TDatabase &db, const QVariant &transportadora, const QVariant &empresa,
                             const QVariant &chaveLinha);

// ------------------------------------------------------------ freight

// "Gerar CTRC no Fechamento do Frete" checked: the method must exist and
// produce a debit commission that generates a title.
Resultado ValidaGeraCtrc(data::TDatabase &db, const QVariant &idCalculoFreteCompra);
// An apportionment row before its post; the title kinds typed by code get their keys.
Resultado ValidaRateio(data::TDataSet &r, data::TDatabase &db);
// A sales freight row before its post; a silent refusal (empty message) drops the row.
Resultado ValidaFreteVenda(data::TDataSet &r, data::TDatabase &db);
// "Descontar Taxa de Monitoramento" cleared: the fee emptied, both product types unchecked.
void DesmarcaTaxaMonitoramento(data::TDataSet &q, bool editando);
// The e-mail template of process 3; empty when none.
std::optional<QString> NomeAutoTexto(data::TDatabase &db, const QVariant &id);

// ------------------------------------------------------------ insurance and certificates

// The insurance right of the database user (no staff row: none).
bool PermiteAlterarSeguro(data::TDatabase &db);
// A policy before its post, in order; `alterando` for a stored policy.
Resultado ValidaSeguro(data::TDataSet &s, data::TDatabase &db, bool permitido, bool alterando);
// A certificate before its post.
Resultado ValidaCnd(data::TDataSet &c);

// ------------------------------------------------------------ the freight-payment card

// Area code ('0' and the two area digits) and number, from the digits of a phone.
struct Telefone {
    QString ddd;
    QString numero;
};
Telefone DivideTelefone(const QString &fone);

// The holder's data read for an inclusion.
struct DadosPortador {
    QString tipoEntidade;
    QString nomeEntidade, cpfCnpjEntidade;
    QString cpf, rg, ufRg, sexo, nomePortador;
    QDate emissaoRg, nascimento, resideDesde;
    QString endereco, numero, complemento, bairro, cidade, uf, pais, cep;
    QString tipoPropriedade, operadoraCelular;
    QString fone, celular;
    QString rntrc, numeroCartao;
};
// Reads them from the stored rows of the entity; empty when the carrier has no RNTRC.
std::optional<DadosPortador> LeDadosPortador(data::TDatabase &db, const QVariant &idEntidade);
// The inclusion's fields: 28 for a natural person, 31 otherwise.
pamcard::ARFields CamposInclusao(const DadosPortador &d, const QString &cnpjEmpresa);
// The query's fields: the company's CNPJ and the card number as stored.
pamcard::ARFields CamposConsulta(const QString &cnpjEmpresa, const QString &numeroCartao);
// The request as logged: one line per field sent (key, " = ", value, a
// carriage return), the card number to its last four digits, the holder's
// documents to their last two and the birth date to its year.
QString TextoEnvioLog(const pamcard::ARFields &campos);

// The outcome of a card call for the screen.
struct ResultadoCartao {
    QString mensagem;              // shown as a plain message (or as a warning when refused)
    bool recusado = false;         // nothing was sent, or the call failed: no log
    std::optional<QString> status; // the query's new STATUS
};
// "Consultar" and "Incluir Cartão": the registry's service row and resource,
// the call, the log row. `agora` is the moment of the call.
ResultadoCartao ConsultaCartao(data::TDatabase &db, const QString &cnpjEmpresa, const QString &numeroCartao,
                               const QDateTime &agora);
ResultadoCartao IncluiCartao(data::TDatabase &db, const QVariant &idEntidade, const QString &cnpjEmpresa,
                             const QDateTime &agora);

} // namespace transportadora
