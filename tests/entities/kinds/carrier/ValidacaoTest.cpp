// The validation pass of the carrier row: each refusal in its order, with its
// message, kind, focus, and what the accepted row receives.
#include "TransportadoraFixture.h"

using namespace transportadora;
using transportadorateste::TransportadoraFixture;

namespace {

using Prepara = std::function<void(data::TDataSet &)>;

// One line of a validation table. The cases are written as positional lists, so the order of the
// fields here is part of every table: a new field belongs at the end, with a default.
struct Caso {
    const char *nome;
    Prepara prepara;
    const char *mensagem; // nullptr: accepted; "": a silent stop
    // This and the focus are compared only for a refusal, so accepted cases leave them out.
    TipoMensagem tipo = TipoMensagem::Aviso;
    Foco foco = Foco::Nenhum;
    ContextoValidacao contexto = {};
};

// The fixture has a protected Poe of its own, which the free functions below can't reach. Inside a
// TEST_F body the name finds the fixture's one first.
void Poe(data::TDataSet &q, const char *c, const QVariant &v) {
    q.FieldByName(QLatin1String(c)).SetValue(v);
}
// Turns a list of columns and values into a step that can be run later on any row. The pairs are
// copied into a vector because the array behind an initializer_list passed as a literal is gone
// once the calling expression ends, long before the step runs.
Prepara Com(std::initializer_list<std::pair<const char *, QVariant>> campos) {
    std::vector<std::pair<const char *, QVariant>> v(campos);
    return [v](data::TDataSet &q) {
        for (const auto &[c, x] : v)
            Poe(q, c, x);
    };
}
// CT-e on with a series and an exit situation.
const std::initializer_list<std::pair<const char *, QVariant>> kCte = {
    {"GERAR_CONHECIMENTO_TRANSPORTE", 1},
    {"SERIE_TRANSPORTE", "1"},
    {"SITUACAO_TRIBUTARIA_PIS_COFINS", "01"}};
// Runs a and then b on the same row, so b overrides what a has set. Mais(kCartaFrete,
// Com({{"EMPRESA_LOCAL_PAGAR", QVariant()}})) first writes company 1 and then clears it, which
// leaves a row with exactly one thing missing.
Prepara Mais(Prepara a, Prepara b) {
    return [a, b](data::TDataSet &q) {
        a(q);
        b(q);
    };
}
// A complete set that the validation accepts, built from the seeded company 1, kind CF and
// commitment 2101. The refusal cases start from it and spoil one value, so a change here or in the
// seed affects all of them.
const Prepara kCartaFrete = Com({{"TIPO_SUBCONTRATACAO", "CF"},
                                 {"EMPRESA_LOCAL_PAGAR", 1},
                                 {"CODIGO_ESPECIE", "CF"},
                                 {"CODIGO_EMPENHO_PAGAR", 2101}});
// Completes only the carrier row. The MDF-e series lives in transportadora_cte, so the same step
// is refused in the first test and accepted in the second, depending on the rows each test inserts
// there.
const Prepara kMdfe =
    Com({{"MDFE_GERAR", 1}, {"TIPO_EMITENTE", 1}, {"RNTRC", "123"}, {"SEQUENCIAL_CATEGORIA_PEDIDO", 5}});

} // namespace

namespace transportadorateste {
// Each case on a fresh carrier row: its refusal, or none.
class Validacao : public TransportadoraFixture {
protected:
    // Takes the array by reference so that its length is deduced and a table can grow without a
    // count to maintain.
    template <size_t N> void Confere(const Caso (&casos)[N]) {
        for (const Caso &c : casos) {
            SCOPED_TRACE(c.nome);
            // Reopening the row for each case discards the previous case's changes, which were
            // never posted. One shared row would carry values, and keys filled in by the
            // validation, into the next case.
            auto q = Linha();
            c.prepara(*q);
            const Resultado r = ValidaTransportadora(*q, Db(), c.contexto);
            if (!c.mensagem) {
                // The streamed text is evaluated only when the expectation fails, that is, when r
                // does hold a value, so reading the message here doesn't touch an empty result.
                EXPECT_FALSE(r.has_value()) << r->mensagem.toStdString();
                continue;
            }
            // Protects the reads of r below. A failure leaves Confere at once and skips the
            // remaining cases, but the calling test goes on with its next statement.
            ASSERT_TRUE(r.has_value());
            // A silent stop still holds a result, only with an empty message, so it passes through
            // here and not through the accepted branch above.
            EXPECT_EQ(r->mensagem, QString::fromUtf8(c.mensagem));
            EXPECT_EQ(r->tipo, c.tipo);
            EXPECT_EQ(r->foco, c.foco);
        }
    }
};
} // namespace transportadorateste
using transportadorateste::Validacao;

TEST_F(Validacao, ValidationPassRefusesInOrder) {
    // Company 99 is not in the seed, so series 7 belongs to no known company and must not satisfy
    // the MDF-e case near the end of the table.
    testdb::Exec(
        "INSERT INTO vorna_ven.transportadora_cte (sequencial_transportadora_cte, sequencial_transportadora,"
        " codigo_empresa, serie_transporte, serie_mdfe) VALUES (1, 9001, 99, '1', '7')");
    // The count is taken before the cases and compared with the one after them, as earlier writes
    // to the carrier table may already have been logged.
    const int logAntes =
        Conta("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = 'VORNA_VEN.TRANSPORTADORA'");
    const auto info = TipoMensagem::Informacao;
    const auto aviso = TipoMensagem::Aviso;
    // Most refusals take a complete set and spoil one value, so the expected message can come from
    // one rule only. Series "0" and "000" count as missing, just like null. An unknown account is
    // accepted, while a parent account is refused. Manager 424242 appears twice: with the default
    // context it gives a message, and with true as the first context value it gives the silent
    // stop.
    const Caso casos[] = {
        {"nada a conferir", Com({}), nullptr},
        {"conta sintética", Com({{"NUMERO_CONTA", "1101"}}), "A conta contábil não é do último nível !",
         TipoMensagem::Erro, Foco::ContaContabil},
        {"conta desconhecida", Com({{"NUMERO_CONTA", "9999"}, {"CODIGO_CONTA_CONTABIL", 100}}), nullptr},
        {"CT-e sem série", Com({{"GERAR_CONHECIMENTO_TRANSPORTE", 1}}),
         "ATENÇÃO: É necessário informar o campo \"Série\" na aba Conhecimento de Transporte!", info,
         Foco::Serie},
        {"CT-e série 0", Com({{"GERAR_CONHECIMENTO_TRANSPORTE", 1}, {"SERIE_TRANSPORTE", "0"}}),
         "ATENÇÃO: É necessário informar o campo \"Série\" na aba Conhecimento de Transporte!", info,
         Foco::Serie},
        {"série fora do estado vazia", Mais(Com(kCte), Com({{"UTILIZA_SERIE_TRAN_FORA_ESTADO", 1}})),
         "ATENÇÃO: É necessário informar o campo \"Série Fora do Estado\" na aba Conhecimento de Transporte!",
         info, Foco::SerieForaEstado},
        {"série fora do estado 0",
         Mais(Com(kCte),
              Com({{"UTILIZA_SERIE_TRAN_FORA_ESTADO", 1}, {"SERIE_TRANSPORTE_FORA_ESTADO", "000"}})),
         "ATENÇÃO: É necessário informar o campo \"Série Fora do Estado\" na aba Conhecimento de Transporte!",
         info, Foco::SerieForaEstado},
        {"fora do estado sem a caixa", Mais(Com(kCte), Com({{"UTILIZA_SERIE_TRAN_FORA_ESTADO", 0}})),
         nullptr},
        {"PIS/COFINS vazio", Mais(Com(kCte), Com({{"SITUACAO_TRIBUTARIA_PIS_COFINS", QVariant()}})),
         "ATENÇÃO: É necessário informar o campo \"Situação Tributária\" na aba Conhecimento de Transporte!",
         info, Foco::SituacaoPisCofins},
        {"PIS/COFINS de entrada", Mais(Com(kCte), Com({{"SITUACAO_TRIBUTARIA_PIS_COFINS", "50"}})),
         "ATENÇÃO: Situação Tributária inválida! Selecione uma Situação Tributária de Saída!", info,
         Foco::SituacaoPisCofins},
        {"PIS/COFINS desconhecido", Mais(Com(kCte), Com({{"SITUACAO_TRIBUTARIA_PIS_COFINS", "99"}})),
         "ATENÇÃO: Situação Tributária não cadastrada!", info, Foco::SituacaoPisCofins},
        {"CT-e completo", Com(kCte), nullptr},
        {"carta frete sem empresa", Mais(kCartaFrete, Com({{"EMPRESA_LOCAL_PAGAR", QVariant()}})),
         "ATENÇÃO! É necessário informar a \"Empresa Local\" na aba Frete Venda, por favor verifique.", aviso,
         Foco::EmpresaLocal},
        {"CIOT manual, empresa desconhecida",
         Mais(kCartaFrete, Com({{"TIPO_SUBCONTRATACAO", "CI"}, {"EMPRESA_LOCAL_PAGAR", 77}})),
         "ATENÇÃO! Empresa Local não localizado, por favor verifique!", aviso, Foco::EmpresaLocal},
        {"CIOT automático sem espécie",
         Mais(kCartaFrete, Com({{"TIPO_SUBCONTRATACAO", "CA"}, {"CODIGO_ESPECIE", QVariant()}})),
         "ATENÇÃO! É necessário informar a \"Espécie Título\" na aba Frete Venda, por favor verifique.",
         aviso, Foco::EspecieTitulo},
        {"espécie desconhecida", Mais(kCartaFrete, Com({{"CODIGO_ESPECIE", "XYZ"}})),
         "ATENÇÃO! Espécie do Título não localizada, por favor verifique!", aviso, Foco::EspecieTitulo},
        {"sem empenho", Mais(kCartaFrete, Com({{"CODIGO_EMPENHO_PAGAR", QVariant()}})),
         "ATENÇÃO! É necessário informar a \"Conta Contábil\" na aba Frete Venda, por favor verifique.",
         aviso, Foco::Empenho},
        {"empenho inativo", Mais(kCartaFrete, Com({{"CODIGO_EMPENHO_PAGAR", 2103}})),
         "ATENÇÃO! Conta Contábil não localizada, por favor verifique!", aviso, Foco::Empenho},
        {"empenho de conta sintética", Mais(kCartaFrete, Com({{"CODIGO_EMPENHO_PAGAR", 2104}})),
         "ATENÇÃO! Conta Contábil não localizada, por favor verifique!", aviso, Foco::Empenho},
        {"empenho sem conta", Mais(kCartaFrete, Com({{"CODIGO_EMPENHO_PAGAR", 2105}})),
         "ATENÇÃO! Conta Contábil não localizada, por favor verifique!", aviso, Foco::Empenho},
        {"empenho de grupo que não paga", Mais(kCartaFrete, Com({{"CODIGO_EMPENHO_PAGAR", 1101}})),
         "ATENÇÃO! Conta Contábil não localizada, por favor verifique!", aviso, Foco::Empenho},
        {"carta frete completa", kCartaFrete, nullptr},
        {"CIOT de grupo de investimento",
         Mais(kCartaFrete, Com({{"TIPO_SUBCONTRATACAO", "CI"}, {"CODIGO_EMPENHO_PAGAR", 2102}})), nullptr},
        {"gerente desconhecido", Com({{"CODIGO_GERENTE", 424242}}),
         "ATENÇÃO! Gerente não localizado, por favor verifique!", aviso, Foco::Gerente},
        {"gerente pessoa jurídica", Com({{"CODIGO_GERENTE", 9001}}),
         "ATENÇÃO! Gerente não localizado, por favor verifique!", aviso, Foco::Gerente},
        {"gerente desconhecido com o foco nele", Com({{"CODIGO_GERENTE", 424242}}), "", aviso, Foco::Nenhum,
         ContextoValidacao{true, 0, 0, 0, {}}},
        {"gerente pessoa física", Com({{"CODIGO_GERENTE", 9003}}), nullptr},
        {"MDF-e só com série de empresa inexistente", kMdfe,
         "ATENÇÃO! É necessário informar o Número de Série na aba Manifesto de Documentos Fiscais!", aviso,
         Foco::GradeSerieMdfe},
        {"subcontratado sem tipo", Com({{"SUBCONTRATADO", 1}}),
         "ATENÇÃO: É necessário informar o Tipo de Subcontratação.", info, Foco::TipoSubcontratacao},
    };
    // The log is compared after the whole table has run, so one carrier update made by any of the
    // cases would show up there.
    Confere(casos);
    // the pass writes nothing
    EXPECT_EQ(
        Conta("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = 'VORNA_VEN.TRANSPORTADORA'"),
        logAntes);
}

TEST_F(Validacao, ValidationPassOnMdfeNeedsCompanySeriesRntrcIssuerAndCategory) {
    // Company 1 has a series of one space and company 3 has series 5. The complete case passes on
    // company 3 alone, so one known company with a filled series is enough.
    testdb::Exec(
        "INSERT INTO vorna_ven.transportadora_cte (sequencial_transportadora_cte, sequencial_transportadora,"
        " codigo_empresa, serie_transporte, serie_mdfe) VALUES (1, 9001, 1, '1', ' '), (2, 9001, 3, NULL, "
        "'5')");
    const auto info = TipoMensagem::Informacao;
    // RNTRC depends on the issuer: with issuer 1 both null and "0" are refused, while issuer 2 is
    // accepted without it. Issuer 0 counts as not informed and is refused even though the column
    // has a value.
    const Caso casos[] = {
        {"completo", kMdfe, nullptr},
        {"RNTRC vazio, emitente 1", Mais(kMdfe, Com({{"RNTRC", QVariant()}})),
         "ATENÇÃO! É necessário informar o \"RNTRC\" na aba Manifesto de Documentos Fiscais!",
         TipoMensagem::Aviso, Foco::RntrcMdfe},
        {"RNTRC 0, emitente 1", Mais(kMdfe, Com({{"RNTRC", "0"}})),
         "ATENÇÃO! É necessário informar o \"RNTRC\" na aba Manifesto de Documentos Fiscais!",
         TipoMensagem::Aviso, Foco::RntrcMdfe},
        {"RNTRC vazio, emitente 2", Mais(kMdfe, Com({{"RNTRC", QVariant()}, {"TIPO_EMITENTE", 2}})), nullptr},
        {"emitente 0", Mais(kMdfe, Com({{"TIPO_EMITENTE", 0}})),
         "ATENÇÃO: É necessário informar o campo \"Tipo Emitente\" na aba Manifesto de Documentos Fiscais!",
         info, Foco::TipoEmitente},
        {"sem categoria", Mais(kMdfe, Com({{"SEQUENCIAL_CATEGORIA_PEDIDO", QVariant()}})),
         "ATENÇÃO: É necessário informar o campo \"Categoria\" na aba Manifesto de Documentos Fiscais!", info,
         Foco::Categoria},
    };
    Confere(casos);
    // without any MDF-e series at all
    testdb::Exec("UPDATE vorna_ven.transportadora_cte SET serie_mdfe = NULL");
    // A new row is opened because the series was changed in the database after the table ran. The
    // carrier values are those of the complete case, so the missing series alone accounts for the
    // refusal.
    auto q = Linha();
    kMdfe(*q);
    const Resultado r = ValidaTransportadora(*q, Db(), {});
    // Must stay an ASSERT, since the next line reads the result.
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->foco, Foco::GradeSerieMdfe);
}

// Runs the validation three times on one row that is never reopened, so each pass starts from what
// the earlier ones left. The second and third blocks rely on that and can't be moved ahead of the
// first.
TEST_F(TransportadoraFixture, AcceptedRowReceivesKeysAndDescriptions) {
    auto q = Linha();
    Poe(*q, "NUMERO_CONTA", "110101");
    kCartaFrete(*q);
    Poe(*q, "CODIGO_GERENTE", 9003);
    // Differs from the 2 in the context below, which shows that the context's value replaces the
    // one in the row.
    Poe(*q, "TIPO_CARTAO", 3);
    ContextoValidacao c;
    c.tipoCartao = 2;
    c.operadoraCelular = 0; // 0 leaves the column as it is
    c.tipoPropriedade = 4;
    // An accepted pass also fills the row it was given: account 110101 becomes key 101, kind CF
    // becomes key 2, and the names of the company, kind and commitment are copied in. These values
    // exist only in the open query, as nothing is posted.
    ASSERT_FALSE(ValidaTransportadora(*q, Db(), c).has_value());
    EXPECT_EQ(Le(*q, "CODIGO_CONTA_CONTABIL"), "101");
    EXPECT_EQ(Le(*q, "DESCRICAO_LOCAL_PAGAR"), "FRIGORIFICO MATRIZ");
    EXPECT_EQ(Le(*q, "DESCRICAO_ESPECIE_TITULO"), "CARTA FRETE");
    EXPECT_EQ(Le(*q, "ESPECIE_TITULO_PAGAR"), "2");
    EXPECT_EQ(Le(*q, "DESCRICAO_EMPENHO"), "FRETE CARTA");
    EXPECT_EQ(Le(*q, "ID_ENTIDADE_GERENTE"), "9003");
    EXPECT_EQ(Le(*q, "TIPO_CARTAO"), "2");
    EXPECT_TRUE(q->FieldByName("OPERADORA_CELULAR").IsNull());
    EXPECT_EQ(Le(*q, "TIPO_PROPRIEDADE"), "4");

    // 'CC' keeps no title kind; an empty manager keeps the stored one; an unknown account empties the key
    Poe(*q, "TIPO_SUBCONTRATACAO", "CC");
    // Clears only the code typed for the manager. ID_ENTIDADE_GERENTE still holds 9003 from the
    // first pass and is expected to survive.
    Poe(*q, "CODIGO_GERENTE", QVariant());
    // The key column still holds 101 at this point, so finding it null afterwards proves that the
    // pass emptied it.
    Poe(*q, "NUMERO_CONTA", "9999");
    ASSERT_FALSE(ValidaTransportadora(*q, Db(), {}).has_value());
    EXPECT_TRUE(q->FieldByName("CODIGO_ESPECIE").IsNull());
    EXPECT_EQ(Le(*q, "ID_ENTIDADE_GERENTE"), "9003");
    EXPECT_TRUE(q->FieldByName("CODIGO_CONTA_CONTABIL").IsNull());

    // an entry situation is emptied by its refusal
    Poe(*q, "GERAR_CONHECIMENTO_TRANSPORTE", 1);
    // Without a series the pass would stop at that earlier refusal and never reach the situation
    // being tested.
    Poe(*q, "SERIE_TRANSPORTE", "1");
    Poe(*q, "SITUACAO_TRIBUTARIA_PIS_COFINS", "50");
    // A refusal can change the row too: the caller gets it back with the situation already
    // cleared, not with the 50 that was typed.
    ASSERT_TRUE(ValidaTransportadora(*q, Db(), {}).has_value());
    EXPECT_TRUE(q->FieldByName("SITUACAO_TRIBUTARIA_PIS_COFINS").IsNull());
}

TEST_F(TransportadoraFixture, StoredRowKeepsIssuerNoneAsNullAndCnpjAsTyped) {
    auto q = Linha();
    data::TUpdateSQL upd;
    // Carrier 9001 is already stored, so its row is in editing and this is the statement that
    // applies. The insert statement serves a row that Linha had to create.
    upd.ModifySQL << SqlAlteraTransportadora();
    upd.InsertSQL << SqlIncluiTransportadora();
    q->UpdateObject = &upd;
    // With cached updates Post only keeps the change in the query. ApplyUpdates then sends it
    // through the update object, and CommitUpdates clears the cache, so the three calls below need
    // this order.
    q->CachedUpdates = true;
    Poe(*q, "TIPO_EMITENTE", 0);
    // Has letters as well as punctuation, so stripping the mask or keeping only digits on the way
    // to the table would be noticed.
    Poe(*q, "CGC", "12.ABC.345/01DE-35");
    Poe(*q, "TAXA_MONITORAMENTO", "1234567.89");
    q->Post();
    q->ApplyUpdates();
    q->CommitUpdates();
    // Reads the table with a separate query, because the open row could still show the typed 0
    // while the column holds null.
    EXPECT_TRUE(
        Valor("SELECT tipo_emitente FROM vorna_ven.transportadora WHERE sequencial_transportadora = 9001")
            .isNull());
    EXPECT_EQ(
        Valor("SELECT cgc FROM vorna_ven.transportadora WHERE sequencial_transportadora = 9001").toString(),
        "12.ABC.345/01DE-35");
    // The cast to text compares the exact digits stored, with no rounding through a floating-point
    // value in the test.
    EXPECT_EQ(
        Valor("SELECT taxa_monitoramento::text FROM vorna_ven.transportadora WHERE sequencial_transportadora"
              " = 9001")
            .toString(),
        "1234567.89");
    // the log trigger wrote the changed columns
    EXPECT_GE(Conta("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = 'VORNA_VEN.TRANSPORTADORA'"
                    " AND nome_campo = 'CGC' AND id_entidade = 9001"),
              1);
}
