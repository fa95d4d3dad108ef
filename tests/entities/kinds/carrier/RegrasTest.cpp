// The carrier record's rules besides the validation pass: new-row defaults,
// plate mask, subcontracting by type and person kind, the CT-e and MDF-e
// boxes, the per-company series, the freight lists, insurance and
// certificates.
#include "TransportadoraFixture.h"

using namespace transportadora;
using transportadorateste::TransportadoraFixture;

// The copied values land in columns with other names: rg_inscricao goes to INSCRICAO_ESTADUAL and
// fone to TELEFONE. The carrier takes the entity's id as its own key. Flags start at 0 and not at
// null, except ACEITA_OBS_SUBCONTRATO, which starts at 1.
TEST_F(TransportadoraFixture, NewRowCopiesTheEntityAndTakesTheDefaults) {
    testdb::Exec("UPDATE vorna_ven.entidade SET fone = '(65) 3321-0000', fax = '(65) 3321-0001',"
                 " rg_inscricao = '13.123.456-7' WHERE id_entidade = 9001");
    // With no carrier row stored, Linha gives a row in insert state. The assertion below makes
    // sure of that, because the defaults are meant for a new row.
    testdb::Exec("DELETE FROM vorna_ven.transportadora");
    data::TQuery e;
    e.SQL() << QStringLiteral("SELECT * FROM VORNA_VEN.ENTIDADE WHERE ID_ENTIDADE = 9001");
    e.Open();
    auto q = Linha();
    ASSERT_EQ(q->State(), data::TDataSetState::dsInsert);
    PreencheNovaTransportadora(*q, e);
    const std::pair<const char *, const char *> esperado[] = {
        {"ID_ENTIDADE", "9001"},
        {"SEQUENCIAL_TRANSPORTADORA", "9001"},
        {"RAZAO_SOCIAL", "FRIGORIFICO ALFA LTDA"},
        {"ENDERECO", "RUA BARÃO DE MELGAÇO"},
        {"NUMERO", "10"},
        {"BAIRRO", "CENTRO"},
        {"CIDADE", "Cuiabá"},
        {"CEP", "78005-100"},
        {"UF", "MT"},
        {"CGC", "11.222.333/0001-81"},
        {"INSCRICAO_ESTADUAL", "13.123.456-7"},
        {"TELEFONE", "(65) 3321-0000"},
        {"FAX", "(65) 3321-0001"},
        {"CAPACIDADE_CARGA", "0"},
        {"CAPACIDADE_M3", "0"},
        {"GERA_CTRC", "0"},
        {"ACEITA_OBS_SUBCONTRATO", "1"},
        {"DESCONTAR_TAXA_MONITORAMENTO", "0"},
        {"TAXA_MONITORAMENTO", "0"},
        {"FORMA_DESCONTO", "R"},
        {"TIPO_COMESTIVEL", "0"},
        {"TIPO_NAO_COMESTIVEL", "0"},
        {"GERAR_CONHECIMENTO_TRANSPORTE", "0"},
        {"SUBCONTRATADO", "0"},
        {"MDFE_GERAR", "0"},
        {"GERA_MDFE_AUTOMATICO", "0"},
        {"ENVIAR_EMAIL_TRANSPORTADORA", "0"},
        {"UTILIZA_SERIE_TRAN_FORA_ESTADO", "0"},
        {"UTILIZA_SISTEMA_MONITORAMENTO", "0"},
        {"TIPO_TRANSPORTADOR", "NS"},
    };
    // Values are compared as text, so a flag left null would read as empty and fail against "0".
    for (const auto &[campo, valor] : esperado) {
        SCOPED_TRACE(campo);
        EXPECT_EQ(Le(*q, campo), QString::fromUtf8(valor));
    }
    // In an edit mask L takes a letter, 0 a digit and A either of them, so the first mask accepts
    // both ABC 1234 and ABC 1D23. The other codes tried, zero included, get three letters and
    // three digits.
    EXPECT_EQ(MascaraPlaca(55), "LLL 0A00");
    EXPECT_EQ(MascaraPlaca(5860), "LLL 000");
    EXPECT_EQ(MascaraPlaca(0), "LLL 000");
}

// A legal person may only use the freight letter, a natural person the current account or the
// manual CIOT, and "E" may use the automatic CIOT too. The rule applies only to a subcontracted
// carrier and while the settings are valid. A refusal also names the index to put in place of the
// chosen one.
TEST_F(TransportadoraFixture, SubcontractingTypeByPersonKindAndSetting) {
    const ConfigSubcontratacao cfg = LeConfigSubcontratacao(Db());
    ASSERT_TRUE(cfg.valida);
    // A copy that differs in valida alone, so a different result can come only from the rule being
    // switched off.
    ConfigSubcontratacao livre = cfg;
    livre.valida = false;
    const QString juridica = QString::fromUtf8("Para Transportadora do tipo Juridica só é permitido "
                                               "selecionar o Tipo Subcontratação - Carta Frete.");
    const QString fisica =
        QString::fromUtf8("Para Transportadora do tipo Fisica só é permitido selecionar os Tipos "
                          "Subcontratação - Conta Corrente e CIOT Manual.");
    // An index of -1 means that nothing is chosen, a corrigido of -1 that nothing is to be
    // corrected, and a null mensagem that the choice is accepted.
    const struct {
        const char *nome;
        const char *pessoa;
        int indice;
        bool subcontratado;
        bool valida;
        const char *gravado;
        QVariant empenho;
        bool aceito;
        int corrigido;
        const QString *mensagem;
        QVariant empenhoPadrao;
    } casos[] = {
        {"J carta frete", "J", CartaFrete, true, true, "", {}, true, -1, nullptr, 2101},
        {"J carta frete com empenho", "J", CartaFrete, true, true, "", 2102, true, -1, nullptr, {}},
        {"J conta corrente", "J", ContaCorrente, true, true, "", {}, false, CartaFrete, &juridica, {}},
        {"J CIOT manual", "J", CiotManual, true, true, "", {}, false, CartaFrete, &juridica, {}},
        {"J CIOT automático", "J", CiotAutomatico, true, true, "", {}, false, CartaFrete, &juridica, {}},
        {"F conta corrente", "F", ContaCorrente, true, true, "", {}, true, -1, nullptr, {}},
        {"F CIOT manual", "F", CiotManual, true, true, "", {}, true, -1, nullptr, 2102},
        {"F CIOT manual empenho 0", "F", CiotManual, true, true, "", 0, true, -1, nullptr, 2102},
        {"F carta frete", "F", CartaFrete, true, true, "CC", {}, false, ContaCorrente, &fisica, {}},
        {"F CIOT automático, gravado CI",
         "F",
         CiotAutomatico,
         true,
         true,
         "CI",
         {},
         false,
         CiotManual,
         &fisica,
         {}},
        {"F nenhum", "F", -1, true, true, "", {}, false, ContaCorrente, &fisica, {}},
        {"exterior qualquer", "E", CiotAutomatico, true, true, "", {}, true, -1, nullptr, {}},
        {"sem a regra", "J", ContaCorrente, true, false, "", {}, true, -1, nullptr, {}},
        {"sem a regra não sugere empenho", "J", CartaFrete, true, false, "", {}, true, -1, nullptr, {}},
        {"não subcontratado", "F", CartaFrete, false, true, "", {}, true, -1, nullptr, {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // A natural person refused with the freight letter goes to the current account, but with
        // CI stored goes back to the manual CIOT. An empenho is suggested only where none is set,
        // and 0 counts as none: the manual CIOT with 0 still gets 2102, while a freight letter
        // that already has 2102 gets no suggestion.
        const DecisaoTipo d =
            ValidaTipoSubcontratacao(c.indice, c.subcontratado, QString::fromLatin1(c.pessoa),
                                     QString::fromLatin1(c.gravado), c.empenho, c.valida ? cfg : livre);
        EXPECT_EQ(d.aceito, c.aceito);
        EXPECT_EQ(d.indiceCorrigido, c.corrigido);
        EXPECT_EQ(d.mensagem, c.mensagem ? *c.mensagem : QString());
        // Compared as text, so that an invalid variant on both sides matches as empty.
        EXPECT_EQ(d.empenhoPadrao.toString(), c.empenhoPadrao.toString());
    }
    // The default applies only where no type is stored: CF for a legal person, CC for the others.
    // A stored CI or a rule switched off gives an empty text, meaning that there is no default to
    // write.
    EXPECT_EQ(TipoPadraoSubcontratado("J", "", cfg), "CF");
    EXPECT_EQ(TipoPadraoSubcontratado("F", "", cfg), "CC");
    EXPECT_EQ(TipoPadraoSubcontratado("E", "", cfg), "CC");
    EXPECT_EQ(TipoPadraoSubcontratado("J", "CI", cfg), "");
    EXPECT_EQ(TipoPadraoSubcontratado("J", "", livre), "");

    // the defaulted company and title kind of freight letter and manual CIOT
    const TituloPadrao cf = PreencheTituloSubcontratacao(Db(), CartaFrete, {}, "", cfg);
    EXPECT_EQ(cf.empresa.toString(), "1");
    EXPECT_EQ(cf.codigoEspecie, "CF");
    const TituloPadrao ci = PreencheTituloSubcontratacao(Db(), CiotManual, {}, "", cfg);
    EXPECT_EQ(ci.empresa.toString(), "3");
    EXPECT_EQ(ci.codigoEspecie, "CIOT");
    // No company is suggested for the automatic CIOT, nor for a freight letter when a company,
    // here 3, is already given.
    EXPECT_FALSE(PreencheTituloSubcontratacao(Db(), CiotAutomatico, {}, "", cfg).empresa.isValid());
    EXPECT_FALSE(PreencheTituloSubcontratacao(Db(), CartaFrete, 3, "", cfg).empresa.isValid());
    EXPECT_EQ(CodigoSubcontratacao(CiotAutomatico), "CA");
    EXPECT_EQ(IndiceDeSubcontratacao("CI"), CiotManual);
    // The empty code gives -1, the index that stands for no choice in the cases above.
    EXPECT_EQ(IndiceDeSubcontratacao(""), -1);

    // clearing "Subcontratado" empties payable data, card data and the type
    auto q = Linha();
    // The columns are filled first, numbers with 1 and texts with X, so that the null checks after
    // LimpaSubcontratacao cannot pass on a column that was empty from the start.
    for (const char *c : {"EMPRESA_LOCAL_PAGAR", "ESPECIE_TITULO_PAGAR", "CODIGO_EMPENHO_PAGAR",
                          "CODIGO_BANCO", "TIPO_CARTAO", "OPERADORA_CELULAR", "TIPO_PROPRIEDADE"})
        Poe(*q, c, 1);
    for (const char *c : {"NUMERO_CARTAO", "NUMERO_CONTROLE", "STATUS", "PORTADOR_CPF", "PORTADOR_RG",
                          "PORTADOR_NOME", "CODIGO_ESPECIE", "DESCRICAO_EMPENHO"})
        Poe(*q, c, "X");
    Poe(*q, "TIPO_SUBCONTRATACAO", "CA");
    Poe(*q, "RESIDE_DESDE", QDate(2020, 1, 1));
    LimpaSubcontratacao(*q);
    for (const char *c :
         {"EMPRESA_LOCAL_PAGAR", "ESPECIE_TITULO_PAGAR", "CODIGO_EMPENHO_PAGAR", "CODIGO_BANCO",
          "TIPO_CARTAO", "OPERADORA_CELULAR", "TIPO_PROPRIEDADE", "NUMERO_CARTAO", "NUMERO_CONTROLE",
          "STATUS", "PORTADOR_CPF", "PORTADOR_RG", "PORTADOR_NOME", "CODIGO_ESPECIE", "DESCRICAO_EMPENHO",
          "TIPO_SUBCONTRATACAO", "RESIDE_DESDE"}) {
        SCOPED_TRACE(c);
        EXPECT_TRUE(q->FieldByName(QLatin1String(c)).IsNull());
    }
}

// The two boxes share the RNTRC, so clearing one empties it only when the other is off as well.
// With the CT-e cleared and the MDF-e on, "123" stays; with the MDF-e off it goes. The remaining
// columns belong to one box, and clearing the other leaves them alone.
TEST_F(TransportadoraFixture, CteAndMdfeBoxesEmptyTheirColumns) {
    const struct {
        const char *nome;
        bool cte, mdfe;   // the other box as stored
        bool desmarcaCte; // which box is cleared
        bool rntrcFica;
    } casos[] = {
        {"CT-e desmarcado, MDF-e ligado", true, true, true, true},
        {"CT-e desmarcado, MDF-e desligado", true, false, true, false},
        {"MDF-e desmarcado, CT-e ligado", true, true, false, true},
        {"MDF-e desmarcado, CT-e desligado", false, true, false, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        auto q = Linha();
        // The box about to be cleared starts checked in each case, so its flag really has to
        // change.
        Poe(*q, "GERAR_CONHECIMENTO_TRANSPORTE", c.cte ? 1 : 0);
        Poe(*q, "MDFE_GERAR", c.mdfe ? 1 : 0);
        Poe(*q, "RNTRC", "123");
        Poe(*q, "SERIE_TRANSPORTE", "1");
        Poe(*q, "UTILIZA_SERIE_TRAN_FORA_ESTADO", 1);
        Poe(*q, "SERIE_TRANSPORTE_FORA_ESTADO", "2");
        Poe(*q, "SITUACAO_TRIBUTARIA_PIS_COFINS", "01");
        Poe(*q, "ALIQUOTA_PIS", "1.65");
        Poe(*q, "ALIQUOTA_COFINS", "7.6");
        Poe(*q, "MDFE_SERIE", "3");
        Poe(*q, "TIPO_EMITENTE", 1);
        Poe(*q, "SEQUENCIAL_CATEGORIA_PEDIDO", 5);
        Poe(*q, "GERA_MDFE_AUTOMATICO", 1);
        if (c.desmarcaCte) {
            // Clearing sets the flags to 0 and the series, tax situation and rates to null.
            AplicaCaixaCte(*q, false);
            EXPECT_EQ(Le(*q, "GERAR_CONHECIMENTO_TRANSPORTE"), "0");
            EXPECT_EQ(Le(*q, "UTILIZA_SERIE_TRAN_FORA_ESTADO"), "0");
            for (const char *col : {"SERIE_TRANSPORTE", "SERIE_TRANSPORTE_FORA_ESTADO",
                                    "SITUACAO_TRIBUTARIA_PIS_COFINS", "ALIQUOTA_PIS", "ALIQUOTA_COFINS"})
                EXPECT_TRUE(q->FieldByName(QLatin1String(col)).IsNull()) << col;
            // The MDF-e series must survive the clearing of the CT-e box; the other branch checks
            // the reverse with SERIE_TRANSPORTE.
            EXPECT_EQ(Le(*q, "MDFE_SERIE"), "3");
        } else {
            AplicaCaixaMdfe(*q, false);
            EXPECT_EQ(Le(*q, "MDFE_GERAR"), "0");
            EXPECT_EQ(Le(*q, "TIPO_EMITENTE"), "0");
            EXPECT_EQ(Le(*q, "GERA_MDFE_AUTOMATICO"), "0");
            EXPECT_TRUE(q->FieldByName("MDFE_SERIE").IsNull());
            EXPECT_TRUE(q->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").IsNull());
            EXPECT_EQ(Le(*q, "SERIE_TRANSPORTE"), "1");
        }
        EXPECT_EQ(Le(*q, "RNTRC"), c.rntrcFica ? "123" : "");
        // The row is cancelled, so the values written in this round are not carried into the next
        // one.
        q->Cancel();
    }
    // checked: the flag and zero rates for empty ones
    auto q = Linha();
    AplicaCaixaCte(*q, true);
    EXPECT_EQ(Le(*q, "GERAR_CONHECIMENTO_TRANSPORTE"), "1");
    EXPECT_EQ(q->FieldByName("ALIQUOTA_PIS").AsCurrency(), data::Currency());
    // Zero alone would not tell a written rate from an empty one, so the null check is needed too.
    EXPECT_FALSE(q->FieldByName("ALIQUOTA_PIS").IsNull());
    EXPECT_FALSE(q->FieldByName("ALIQUOTA_COFINS").IsNull());
    AplicaCaixaMdfe(*q, true);
    EXPECT_EQ(Le(*q, "MDFE_GERAR"), "1");
    // issuer type 2 forces "Não selecionado" and locks the carrier type
    Poe(*q, "TIPO_TRANSPORTADOR", "TAC");
    Poe(*q, "TIPO_EMITENTE", 1);
    // The result says whether the carrier type is to be locked. Type 1 gives false and leaves TAC
    // alone; type 2 gives true after writing NS over it.
    EXPECT_FALSE(AplicaTipoEmitente(*q));
    EXPECT_EQ(Le(*q, "TIPO_TRANSPORTADOR"), "TAC");
    Poe(*q, "TIPO_EMITENTE", 2);
    EXPECT_TRUE(AplicaTipoEmitente(*q));
    EXPECT_EQ(Le(*q, "TIPO_TRANSPORTADOR"), "NS");
}

// One row per company holds the CT-e series and the MDF-e series, which are edited on different
// tabs. A delete on one tab may drop the row only if the other tab's series are empty; otherwise
// its own series are blanked and the user is told why the row stays.
TEST_F(TransportadoraFixture, PerCompanySeriesDeletesAndTheOneRowPerCompany) {
    const ExclusaoSerie soCte = ExclusaoSerieCte("1", "");
    EXPECT_TRUE(soCte.apagaLinha);
    EXPECT_TRUE(soCte.mensagem.isEmpty());
    // Company 1 still has the MDF-e series 7, so the row has to stay.
    const ExclusaoSerie comMdfe = ExclusaoSerieCte("1", "7");
    EXPECT_FALSE(comMdfe.apagaLinha);
    EXPECT_EQ(comMdfe.mensagem,
              QString::fromUtf8(
                  "Atenção as Séries da empresa 1 serão apenas modificadas para vazia, e não poderão ser "
                  "excluídas,pois existe série MDFe configurada para esta mesma empresa na aba "
                  "\"Manifesto de Documentos Fiscais\""));
    // A series made of blanks counts as empty, so the row may go. In the next call one CT-e
    // series, "2", is enough to keep it even though the other is empty.
    EXPECT_TRUE(ExclusaoSerieMdfe("3", "", " ").apagaLinha);
    const ExclusaoSerie comCte = ExclusaoSerieMdfe("3", "", "2");
    EXPECT_FALSE(comCte.apagaLinha);
    EXPECT_EQ(comCte.mensagem,
              QString::fromUtf8(
                  "Atenção a Série MDFe da empresa 3 será apenas modificada para vazia, e não poderá ser "
                  "excluída pois existe série configurada para esta mesma empresa na aba \"Conhecimento "
                  "de Transporte\""));
    // While the out-of-state box is on, "0" is refused just as an empty series is. With the box
    // off the series is not looked at.
    EXPECT_TRUE(ValidaSerieEmpresa(true, "0").has_value());
    EXPECT_EQ(ValidaSerieEmpresa(true, "")->mensagem,
              QString::fromUtf8("ATENÇÃO: É necessário informar o campo \"Série Fora do Estado\"!"));
    EXPECT_FALSE(ValidaSerieEmpresa(true, "2").has_value());
    EXPECT_FALSE(ValidaSerieEmpresa(false, "").has_value());

    testdb::Exec(
        "INSERT INTO vorna_ven.transportadora_cte (sequencial_transportadora_cte, sequencial_transportadora,"
        " codigo_empresa, serie_transporte) VALUES (1, 9001, 1, '1')");
    // The last argument is the id of the row being edited. Null stands for a new row, so row 1
    // counts as a duplicate; passing 1 leaves that row out, which lets an existing configuration
    // be saved again.
    const Resultado dupla = ValidaEmpresaUnica(Db(), 9001, 1, QVariant());
    ASSERT_TRUE(dupla.has_value());
    EXPECT_EQ(dupla->mensagem, QString::fromUtf8("Empresa já configurada para esta transportadora!"));
    EXPECT_FALSE(ValidaEmpresaUnica(Db(), 9001, 1, 1).has_value()); // the row itself
    EXPECT_FALSE(ValidaEmpresaUnica(Db(), 9001, 3, QVariant()).has_value());
    // and the table refuses it whoever writes
    EXPECT_ANY_THROW(Db().Execute("INSERT INTO vorna_ven.transportadora_cte (sequencial_transportadora_cte,"
                                  " sequencial_transportadora, codigo_empresa) VALUES (2, 9001, 1)"));

    // the lists show only rows of existing companies
    testdb::Exec(
        "INSERT INTO vorna_ven.transportadora_cte (sequencial_transportadora_cte, sequencial_transportadora,"
        " codigo_empresa, serie_mdfe) VALUES (3, 9001, 99, '4')");
    // The refused insert left no row, so rows 1 and 3 are stored. The list shows only row 1, with
    // the name of its company, because company 99 does not exist.
    auto lista = Lista(SqlSerieEmpresa());
    EXPECT_EQ(lista->RecordCount(), 1);
    EXPECT_EQ(Le(*lista, "RAZAO_SOCIAL"), "FRIGORIFICO MATRIZ");
}

// The limit of 100 counts to three decimals: 33.333 and 66.667 add up to exactly 100 and pass,
// while 100.001 is refused. Rounding the sum to two decimals would let that last one through. The
// company is required, but a kind code is looked up only when one is given.
TEST_F(TransportadoraFixture, PurchaseApportionmentChecks) {
    const struct {
        const char *nome;
        QVariant p1, p2, empresa;
        const char *esp1, *esp2;
        // A null message marks a row that must pass. The focus matters for a kind that is not
        // found, since it tells which of the two fields to return to.
        const char *mensagem;
        Foco foco;
    } casos[] = {
        {"100 e 0", 100, 0, 1, "", "", nullptr, Foco::Nenhum},
        {"60 e 40", 60, 40, 1, "DUP", "CF", nullptr, Foco::Nenhum},
        {"60 e 50", 60, 50, 1, "", "", "Atenção! O percentual não pode ultrapassar 100%", Foco::Nenhum},
        {"100,001", 100.001, 0, 1, "", "", "Atenção! O percentual não pode ultrapassar 100%", Foco::Nenhum},
        {"33,333 e 66,667", 33.333, 66.667, 1, "", "", nullptr, Foco::Nenhum},
        {"sem empresa", 100, 0, QVariant(), "", "", "É necessário informar a empresa !", Foco::Empresa},
        {"primeira espécie desconhecida", 60, 40, 1, "XYZ", "", "Espécie não encontrada !",
         Foco::EspecieRateio1},
        {"segunda espécie desconhecida", 60, 40, 1, "DUP", "XYZ", "Espécie não encontrada !",
         Foco::EspecieRateio2},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case inserts into a list of its own and does not post, so no values carry over to
        // the next one.
        auto r = Lista(SqlRateio());
        r->Insert();
        Poe(*r, "ID_RATEIO_VALOR_FRETE_COMPRA", 1);
        Poe(*r, "SEQUENCIAL_TRANSPORTADORA", 9001);
        Poe(*r, "PERCENTUAL1", c.p1);
        Poe(*r, "PERCENTUAL2", c.p2);
        Poe(*r, "CODIGO_EMPRESA", c.empresa);
        // An empty text in the table stands for a null column, which is allowed, unlike a code
        // that does not exist.
        Poe(*r, "CODIGO_ESPECIE1", *c.esp1 ? QVariant(c.esp1) : QVariant());
        Poe(*r, "CODIGO_ESPECIE2", *c.esp2 ? QVariant(c.esp2) : QVariant());
        const Resultado res = ValidaRateio(*r, Db());
        if (!c.mensagem) {
            EXPECT_FALSE(res.has_value()) << res->mensagem.toStdString();
            // A row that passes also has the kind's number written beside its code: DUP gives 1
            // and CF gives 2.
            if (*c.esp1) {
                EXPECT_EQ(Le(*r, "ESPECIE1"), "1");
            }
            if (*c.esp2) {
                EXPECT_EQ(Le(*r, "ESPECIE2"), "2");
            }
        } else {
            ASSERT_TRUE(res.has_value());
            EXPECT_EQ(res->mensagem, QString::fromUtf8(c.mensagem));
            EXPECT_EQ(res->foco, c.foco);
        }
    }
}

// A result with an empty message and no result at all mean different things: the first rejects the
// row without telling the user, the second keeps it. A method that exists but has no description,
// 13, is treated like an unknown one.
TEST_F(TransportadoraFixture, SalesFreightRowsCtrcRuleFeeAndTemplate) {
    const struct {
        const char *nome;
        QVariant empresa, metodo;
        const char *mensagem; // "" silent drop
    } casos[] = {
        {"sem empresa", QVariant(), 10, ""},
        {"sem método", 1, QVariant(), ""},
        {"método desconhecido", 1, 99, "Método Calculo Informado não cadastrado!"},
        {"método sem descrição", 1, 13, "Método Calculo Informado não cadastrado!"},
        {"empresa desconhecida", 77, 10, "Empresa Informada não cadastrada!"},
        {"completa", 3, 10, nullptr},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        auto r = Lista(SqlFreteVenda());
        r->Insert();
        Poe(*r, "CODIGO_EMPRESA", c.empresa);
        Poe(*r, "ID_CALCULO_FRETE", c.metodo);
        const Resultado res = ValidaFreteVenda(*r, Db());
        if (!c.mensagem) {
            EXPECT_FALSE(res.has_value());
            // An accepted row has also been given the company's name and the method's description,
            // which were not set by the test.
            EXPECT_EQ(Le(*r, "NOME_EMPRESA"), "FRIGORIFICO FILIAL");
            EXPECT_EQ(Le(*r, "DESCRICAO_CALCULO_FRETE"), "POR KG");
        } else {
            ASSERT_TRUE(res.has_value());
            EXPECT_EQ(res->mensagem, QString::fromUtf8(c.mensagem));
        }
    }

    const QString configurado =
        QString::fromUtf8("O método de cálculo tem que estar configurado para espécie de "
                          "comissão de operação \"Débito\" e \"Gerar Título\"!");
    // A missing method has a message of its own. An unknown method, 99, gets the same text as one
    // set up the wrong way, and of the methods tried only 10, a debit that generates a title,
    // passes.
    EXPECT_EQ(ValidaGeraCtrc(Db(), QVariant())->mensagem, QString::fromUtf8("Defina um método de cálculo!"));
    EXPECT_EQ(ValidaGeraCtrc(Db(), 11)->mensagem, configurado); // debit without title
    EXPECT_EQ(ValidaGeraCtrc(Db(), 12)->mensagem, configurado); // credit
    EXPECT_EQ(ValidaGeraCtrc(Db(), 99)->mensagem, configurado);
    EXPECT_FALSE(ValidaGeraCtrc(Db(), 10).has_value());

    auto q = Linha();
    Poe(*q, "TAXA_MONITORAMENTO", "15.50");
    Poe(*q, "TIPO_COMESTIVEL", 1);
    Poe(*q, "TIPO_NAO_COMESTIVEL", 1);
    // The fee becomes null while the two flags become 0. A new carrier differs here, as its fee
    // starts at 0.
    DesmarcaTaxaMonitoramento(*q, true);
    EXPECT_TRUE(q->FieldByName("TAXA_MONITORAMENTO").IsNull());
    EXPECT_EQ(Le(*q, "TIPO_COMESTIVEL"), "0");
    EXPECT_EQ(Le(*q, "TIPO_NAO_COMESTIVEL"), "0");

    // An id that belongs to another process gives no name, exactly as an id that does not exist,
    // so the caller cannot tell the two apart.
    EXPECT_EQ(NomeAutoTexto(Db(), 31).value_or("?"), "AVISO TRANSPORTADORA");
    EXPECT_FALSE(NomeAutoTexto(Db(), 32).has_value()); // another process
    EXPECT_FALSE(NomeAutoTexto(Db(), 99).has_value());
}

// Goes from the user's right through the checks on a new policy to changes of a stored one. The
// policy of insurer 7, valid until 2026-12-31, is the one against which the overlap cases are
// measured.
TEST_F(TransportadoraFixture, InsuranceRightChecksAndOverlap) {
    // the fixture's user has a staff row without the right
    EXPECT_FALSE(PermiteAlterarSeguro(Db()));
    testdb::Exec(
        "UPDATE vorna_rh.funcionario SET permite_alterar_dados_seguro = 1 WHERE username = 'OPERADOR'");
    EXPECT_TRUE(PermiteAlterarSeguro(Db()));
    // A user without a staff row simply has no right; the missing row is not an error.
    testdb::Exec("DELETE FROM vorna_rh.funcionario WHERE username = 'OPERADOR'");
    EXPECT_FALSE(PermiteAlterarSeguro(Db()));

    testdb::Exec(
        "INSERT INTO vorna_ven.transportadora_seguro (id_transportadora_seguro, sequencial_transportadora,"
        " id_seguradora, nome_seguradora, numero_apolice, data_contrato, data_validade) VALUES"
        " (1, 9001, 7, 'SEGURADORA CARGA', 'AP-1', DATE '2026-01-01', DATE '2026-12-31')");
    // the policies are logged as the carrier is
    EXPECT_EQ(
        Conta("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = 'VORNA_VEN.TRANSPORTADORA_SEGURO'"
              " AND chave_tabela = '1' AND nome_campo = 'INCLUSAO'"),
        1);
    // This date lies inside the stored policy's period, yet the last case is accepted with it, so
    // the overlap check compares the validity dates and not the start of the contract.
    const QDate contrato(2026, 6, 1);
    struct Caso {
        const char *nome;
        bool permitido;
        QVariant seguradora;
        const char *apolice;
        QDate contrato, validade;
        const char *mensagem;
    };
    // A refused case breaks one rule only, so its message cannot come from another check. Insurer
    // 8 has no stored policy, which keeps the overlap check out of the cases that use it. For
    // insurer 7 the new validity must be later than the stored one: 2026-12-31 is refused as
    // equal, 2027-01-01 passes.
    const Caso casos[] = {
        {"sem o direito", false, 8, "AP-2", contrato, QDate(2027, 1, 1),
         "Atenção! Usuário sem permissão para editar dados do seguro!"},
        {"sem seguradora", true, QVariant(), "AP-2", contrato, QDate(2027, 1, 1),
         "ATENÇÃO! É necessário informar a Seguradora, por favor verifique."},
        {"seguradora 0", true, 0, "AP-2", contrato, QDate(2027, 1, 1),
         "ATENÇÃO! É necessário informar a Seguradora, por favor verifique."},
        {"sem apólice", true, 8, "  ", contrato, QDate(2027, 1, 1),
         "ATENÇÃO! É necessário informar o Número da Apólice, por favor verifique."},
        {"sem contrato", true, 8, "AP-2", QDate(), QDate(2027, 1, 1),
         "ATENÇÃO! É necessário informar a Data do Contrato, por favor verifique."},
        {"sem validade", true, 8, "AP-2", contrato, QDate(),
         "ATENÇÃO! É necessário informar a Data de Validade, por favor verifique."},
        {"validade antes do contrato", true, 8, "AP-2", contrato, contrato.addDays(-1),
         "ATENÇÃO! A Data do Contrato não pode ser maior que a Data de Validade, por favor verifique."},
        {"validade igual ao contrato", true, 8, "AP-2", contrato, contrato, nullptr},
        {"mesma seguradora, validade anterior", true, 7, "AP-2", contrato, QDate(2026, 12, 30),
         "Atenção! Já possui um seguro cadastrado com a data de validade posterior a esta! "},
        {"mesma seguradora, validade igual", true, 7, "AP-2", contrato, QDate(2026, 12, 31),
         "Atenção! Já possui um seguro cadastrado com a data de validade posterior a esta! "},
        {"mesma seguradora, validade posterior", true, 7, "AP-2", contrato, QDate(2027, 1, 1), nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        auto s = Lista(SqlSeguro());
        s->Insert();
        Poe(*s, "ID_TRANSPORTADORA_SEGURO", 2);
        Poe(*s, "SEQUENCIAL_TRANSPORTADORA", 9001);
        Poe(*s, "ID_SEGURADORA", c.seguradora);
        Poe(*s, "NUMERO_APOLICE", QString::fromLatin1(c.apolice));
        // An invalid date is turned into a null, so a missing date reaches the check as an empty
        // column.
        Poe(*s, "DATA_CONTRATO", c.contrato.isValid() ? QVariant(c.contrato) : QVariant());
        Poe(*s, "DATA_VALIDADE", c.validade.isValid() ? QVariant(c.validade) : QVariant());
        // The last argument is false for a new row, as here, and true below where a stored policy
        // is changed.
        const Resultado r = ValidaSeguro(*s, Db(), c.permitido, false);
        if (!c.mensagem) {
            EXPECT_FALSE(r.has_value()) << r->mensagem.toStdString();
            // Accepting a new policy also stamps its creator and creation date on the row, before
            // anything is posted.
            EXPECT_FALSE(Le(*s, "USUARIO_CRIACAO").isEmpty());
            EXPECT_FALSE(s->FieldByName("DATA_CRIACAO").IsNull());
        } else {
            ASSERT_TRUE(r.has_value());
            EXPECT_EQ(r->mensagem, QString::fromUtf8(c.mensagem));
        }
    }

    // the stored policy itself: moving its validity earlier is no overlap with itself
    auto s = Lista(SqlSeguro());
    // The rows inserted in the loop were not posted, so only the stored policy is left.
    ASSERT_EQ(s->RecordCount(), 1);
    s->Edit();
    // 31 October is before the stored validity of 31 December. That would be refused if the policy
    // were compared with its own stored row.
    Poe(*s, "DATA_VALIDADE", QDate(2026, 10, 31));
    EXPECT_FALSE(ValidaSeguro(*s, Db(), true, true).has_value());
    s->Cancel();
    // but not over another policy of the same insurer
    testdb::Exec(
        "INSERT INTO vorna_ven.transportadora_seguro (id_transportadora_seguro, sequencial_transportadora,"
        " id_seguradora, numero_apolice, data_contrato, data_validade) VALUES"
        " (3, 9001, 7, 'AP-3', DATE '2026-01-01', DATE '2026-11-30')");
    // Opened again so that the list holds policy 3 too. Whichever of the two comes first, 31
    // October falls before the other's validity, 30 November or 31 December, so the change is
    // refused in both orders.
    s = Lista(SqlSeguro());
    s->First();
    s->Edit();
    Poe(*s, "DATA_VALIDADE", QDate(2026, 10, 31));
    EXPECT_TRUE(ValidaSeguro(*s, Db(), true, true).has_value());
    s->Cancel();
    // a change of other fields only is not checked
    s->Edit();
    // The insurer and the dates stay as stored, so the two policies that already overlap do not
    // lead to a refusal.
    Poe(*s, "NUMERO_APOLICE", "AP-1B");
    Poe(*s, "VALOR_LIMITE_APOLICE", "150000.00");
    EXPECT_FALSE(ValidaSeguro(*s, Db(), true, true).has_value());
}

// The check works on the row alone and takes no database. A number made of blanks counts as
// missing, and the refused cases lack one value each, so the message shows which check answered.
TEST_F(TransportadoraFixture, CertificateChecks) {
    const struct {
        const char *nome;
        const char *numero, *protocolo;
        QDate validade;
        const char *mensagem;
    } casos[] = {
        {"sem número", " ", "P1", QDate(2027, 1, 1),
         "ATENÇÃO! É necessário informar o Número da CND, por favor verifique."},
        {"sem protocolo", "N1", "", QDate(2027, 1, 1),
         "ATENÇÃO! É necessário informar o Número da Protocolo, por favor verifique."},
        {"sem validade", "N1", "P1", QDate(),
         "ATENÇÃO! É necessário informar a Data de Validade, por favor verifique."},
        {"completa", "N1", "P1", QDate(2027, 1, 1), nullptr},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        auto q = Lista(SqlCnd());
        q->Insert();
        Poe(*q, "NUMERO", QString::fromLatin1(c.numero));
        Poe(*q, "PROTOCOLO", QString::fromLatin1(c.protocolo));
        Poe(*q, "DATA_VALIDADE", c.validade.isValid() ? QVariant(c.validade) : QVariant());
        const Resultado r = ValidaCnd(*q);
        // When a refusal is expected, value_or puts an empty one in place of a missing result, so
        // the comparison fails with a readable text instead of reading an optional that holds
        // nothing.
        if (!c.mensagem)
            EXPECT_FALSE(r.has_value());
        else
            EXPECT_EQ(r.value_or(Recusa{}).mensagem, QString::fromUtf8(c.mensagem));
    }
}
