/*
 * Provides a generic read-only grid window over one query, and the functions that open it for a
 * single record. Four of the lookups first offer the key to an opener registered at run time, and
 * fall back to the plain grid if there is none or it answers false. Payable titles and sales
 * orders go straight to the grid. Componentes is a separate helper that owns the queries and data
 * sources of larger screens.
 */
#include "payables/approval/U_Aprovacao_Consultas.h"

using namespace ui;

// Prepares the window without opening the query, so the caller can set parameters first. The
// public pointers are aliases of the objects held by the unique_ptr members and must not be
// deleted.
TF_Aprovacao_Consulta::TF_Aprovacao_Consulta(TComponent *AOwner, const QString &Caption, const QString &SQL)
    : TF_Single_Form(AOwner) {
    SetName("F_Aprovacao_Consulta");
    SetCaption(Caption);
    SetWidth(900);
    SetHeight(360);
    query_ = std::make_unique<data::TQuery>();
    Q_Registro = query_.get();
    Q_Registro->Name = "Q_Registro";
    Q_Registro->SetSQLText(SQL);
    source_ = std::make_unique<data::TDataSource>();
    DS_Registro = source_.get();
    DS_Registro->SetDataSet(Q_Registro);
    DBGrid1 = Make<TDBGrid>(this, "DBGrid1", this);
    DBGrid1->SetAlign(alClient);
    DBGrid1->SetDataSource(DS_Registro);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetOptions(DBGrid1->Options() & ~unsigned(dgEditing));
}

TF_Aprovacao_Consulta::~TF_Aprovacao_Consulta() {
    // Unlinks the source while the query still exists; the members are destroyed after this body,
    // and the grid that uses the source belongs to the form.
    DS_Registro->SetDataSet(nullptr);
}

namespace aprovacao {

// Runs before either vector is destroyed, so no data source still points at a query when the
// objects go away.
Componentes::~Componentes() {
    for (auto &s : sources_)
        s->SetDataSet(nullptr);
}

// The component stays owned here and the caller gets a plain pointer. It remains valid as the
// vector grows, because the vector moves the unique_ptr and not the query itself.
data::TQuery *Componentes::Query(const char *nome, const QString &sql) {
    queries_.push_back(std::make_unique<data::TQuery>());
    data::TQuery *q = queries_.back().get();
    q->Name = nome;
    q->SetSQLText(sql);
    return q;
}

data::TDataSource *Componentes::Fonte(const char *nome, data::TDataSet *ds) {
    sources_.push_back(std::make_unique<data::TDataSource>());
    data::TDataSource *s = sources_.back().get();
    s->Name = nome;
    s->SetDataSet(ds);
    return s;
}

namespace {

// Shared path of the plain record windows. The SQL must name its parameter :CHAVE. The key travels
// as a double, which is exact for whole numbers up to 2^53.
void Consulta(TComponent *Owner, const QString &caption, const QString &sql, qint64 chave) {
    auto *f = CreateForm<TF_Aprovacao_Consulta>(Owner, caption, sql);
    // A local guard whose destructor frees the form on normal return and when Open or ShowModal
    // throws.
    struct Libera {
        TF_Aprovacao_Consulta *f;
        ~Libera() { f->Free(); }
    } libera{f};
    f->Q_Registro->ParamByName("CHAVE").SetAsFloat(double(chave));
    f->Q_Registro->Open();
    f->ShowModal();
}

} // namespace

void ConsultaTituloPagar(TComponent *Owner, qint64 Chave) {
    Consulta(Owner, "Títulos a Pagar",
             "SELECT T.SEQUENCIAL_TITULO_PAGAR AS \"Chave\", T.CODIGO_EMPRESA AS \"Empresa\",\n"
             "       T.NUMERO_TITULO AS \"Número\", T.CODIGO_FORNECEDOR AS \"Fornecedor\",\n"
             "       F.RAZAO_SOCIAL AS \"Razão Social\", T.DATA_EMISSAO AS \"Emissão\",\n"
             "       T.DATA_VENCIMENTO AS \"Vencimento\", T.VALOR AS \"Valor\", T.ORIGEM AS \"Origem\",\n"
             "       T.OBSERVACAO AS \"Observação\"\n"
             "  FROM VORNA_FIN.TITULO_PAGAR T\n"
             "  LEFT JOIN VORNA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
             " WHERE T.SEQUENCIAL_TITULO_PAGAR = CAST(:CHAVE AS NUMERIC)",
             Chave);
}

namespace {
// The opener lives in a function-local static, built on first use. A registration made during
// static initialization of another source file therefore finds it ready, whatever the
// initialization order.
AbreMovimento &TelaMovimento() {
    static AbreMovimento abre;
    return abre;
}
} // namespace

// Replaces any opener registered before; an empty function restores the plain record. The constant
// true lets a caller register through the initializer of a variable.
bool RegistraConsultaMovimento(AbreMovimento abre) {
    TelaMovimento() = std::move(abre);
    return true;
}

void ConsultaMovimentoBancario(TComponent *Owner, qint64 Chave) {
    // The first test is needed because calling an empty std::function throws. An opener that
    // returns true has handled the request, so the plain window is skipped.
    if (TelaMovimento() && TelaMovimento()(Owner, Chave)) return;
    Consulta(
        Owner, "Detalhes Movimento de Contas",
        "SELECT M.SEQUENCIAL_MOVIMENTO_BANCARIO AS \"Chave\", M.SEQUENCIAL_CONTA_CORRENTE AS \"Conta\",\n"
        "       M.DATA AS \"Data\", M.CODIGO_ESPECIE_MOVIMENTO AS \"Espécie\", M.DOCUMENTO AS "
        "\"Documento\",\n"
        "       M.VALOR AS \"Valor\", M.NOMINAL AS \"Nominal\", M.COMPLEMENTO AS \"Complemento\"\n"
        "  FROM VORNA_FIN.MOVIMENTO_BANCARIO M\n"
        " WHERE M.SEQUENCIAL_MOVIMENTO_BANCARIO = CAST(:CHAVE AS NUMERIC)",
        Chave);
}

namespace {
AbreTituloReceber &TelaTituloReceber() {
    static AbreTituloReceber abre;
    return abre;
}
} // namespace

bool RegistraConsultaTituloReceber(AbreTituloReceber abre) {
    TelaTituloReceber() = std::move(abre);
    return true;
}

void ConsultaTituloReceber(TComponent *Owner, qint64 Chave) {
    if (TelaTituloReceber() && TelaTituloReceber()(Owner, Chave)) return;
    Consulta(Owner, "Detalhes do Título a Receber",
             "SELECT R.SEQUENCIAL_TITULO_RECEBER AS \"Chave\", R.CODIGO_EMPRESA AS \"Empresa\",\n"
             "       R.NUMERO_TITULO AS \"Número\", R.CODIGO_CLIENTE AS \"Cliente\", R.DATA_EMISSAO AS "
             "\"Emissão\",\n"
             "       R.DATA_VENCIMENTO AS \"Vencimento\", R.VALOR AS \"Valor\"\n"
             "  FROM VORNA_FIN.TITULO_RECEBER R\n"
             " WHERE R.SEQUENCIAL_TITULO_RECEBER = CAST(:CHAVE AS NUMERIC)",
             Chave);
}

namespace {
AbreNotaEntrada &TelaNotaEntrada() {
    static AbreNotaEntrada abre;
    return abre;
}
} // namespace

bool RegistraConsultaNotaEntrada(AbreNotaEntrada abre) {
    TelaNotaEntrada() = std::move(abre);
    return true;
}

void ConsultaNotaEntrada(TComponent *Owner, qint64 Chave) {
    if (TelaNotaEntrada() && TelaNotaEntrada()(Owner, Chave)) return;
    Consulta(
        Owner, "Detalhes Nota Entrada",
        "SELECT N.SEQUENCIAL_NOTA_ENTRADA AS \"Chave\", N.CODIGO_EMPRESA AS \"Empresa\",\n"
        "       N.NOTA_ENTRADA AS \"Nota\", N.CODIGO_FORNECEDOR AS \"Fornecedor\",\n"
        "       N.DATA_ENTRADA AS \"Entrada\", N.DATA_LIVRO AS \"Livro\", N.VALOR_TOTAL AS \"Valor Total\"\n"
        "  FROM VORNA_MAT.NOTA_ENTRADA N\n"
        " WHERE N.SEQUENCIAL_NOTA_ENTRADA = CAST(:CHAVE AS NUMERIC)",
        Chave);
}

// Unlike the other lookups this can list several rows, one for each item of the order.
void ConsultaPedido(TComponent *Owner, qint64 Chave) {
    Consulta(Owner, "Pedido",
             "SELECT I.SEQUENCIAL_PEDIDO AS \"Pedido\", I.SEQUENCIAL_ITEM_PEDIDO AS \"Item\",\n"
             "       P.DESCRICAO AS \"Produto\", I.QUANTIDADE_DEVOLVIDA AS \"Qtd Devolvida\",\n"
             "       I.DESCONTO AS \"Desconto\"\n"
             "  FROM VORNA_VEN.ITEM_PEDIDO I\n"
             "  LEFT JOIN VORNA_VEN.PRODUTO P ON P.CODIGO_PRODUTO = I.CODIGO_PRODUTO\n"
             " WHERE I.SEQUENCIAL_PEDIDO = CAST(:CHAVE AS NUMERIC)\n"
             " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO",
             Chave);
}

namespace {
AbreFornecedor &TelaFornecedor() {
    static AbreFornecedor abre;
    return abre;
}
} // namespace

bool RegistraConsultaFornecedor(AbreFornecedor abre) {
    TelaFornecedor() = std::move(abre);
    return true;
}

void ConsultaFornecedor(TComponent *Owner, qint64 Chave) {
    // Same fallback as the bank movement: a false answer from the opener leads to the plain
    // supplier row.
    if (TelaFornecedor() && TelaFornecedor()(Owner, Chave)) return;
    Consulta(Owner, "Fornecedor",
             "SELECT F.CODIGO_FORNECEDOR AS \"Chave\", F.RAZAO_SOCIAL AS \"Razão Social\", F.NOME_FANTASIA AS "
             "\"Fantasia\",\n"
             "       F.CGC AS \"CNPJ / CPF\", F.CIDADE AS \"Cidade\", F.UF AS \"UF\"\n"
             "  FROM VORNA_MAT.FORNECEDOR F\n"
             " WHERE F.CODIGO_FORNECEDOR = CAST(:CHAVE AS NUMERIC)",
             Chave);
}

} // namespace aprovacao
