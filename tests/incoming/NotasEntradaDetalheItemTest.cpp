// The incoming item editor on real rows: what its show enables and hides,
// the stock unit cost over a chain of complements, the material, warehouse,
// unit and remittance exits with their messages, and the save from the
// invoice editor's "Modifica".
#include "incoming/IncomingFixture.h"
#include "incoming/U_NotasEntrada.h"
#include "incoming/U_NotasEntradaDetalhe.h"
#include "incoming/U_NotasEntradaDetalheItem.h"

#include <gtest/gtest.h>

using namespace ui;
using incomingtest::R;
using incomingtest::Sql;

namespace {

void SemeiaItens() {
    const char *sql[] = {
        "INSERT INTO vorna_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('UN', 'Unidade'),"
        " ('CX', 'Caixa'), ('KG', 'Quilo'), ('PC', 'Peça') ON CONFLICT DO NOTHING",
        "INSERT INTO vorna_mat.material (codigo_material, nome, unidade, codigo_unidade_medida, tipo_material,"
        " bloqueado, utiliza_lote_validade) VALUES (9601, 'Saco 60x90', 'UN', 'UN', 'M', 0, 'N'),"
        " (9602, 'Tripa natural', 'KG', 'KG', 'M', 0, 'S'), (9603, 'Manutenção de balança', 'UN', 'UN', 'S', 0, 'N'),"
        " (9604, 'Solvente vetado', 'UN', 'UN', 'M', 1, 'N')",
        "INSERT INTO vorna_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator) VALUES"
        " (9601, 'CX', 1000)",
        "INSERT INTO vorna_mat.unidade_equivalente (codigo_material, codigo_unidade_medida) VALUES (9601, 'UN')",
        "INSERT INTO vorna_mat.material_fornecedor (sequencial_material_fornecedor, codigo_fornecedor, codigo_material,"
        " codigo_unidade_medida, codigo_material_fornecedor) VALUES (9601, 501, 9601, 'CX', 'SC-6090')",
        "INSERT INTO vorna_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, ativo) VALUES"
        " (9601, 1, 'Almoxarifado central', 1), (9602, 1, 'Depósito desativado', 0)",
        "INSERT INTO vorna_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao, possui_chave_acesso)"
        " VALUES (9601, '1B', 'Nota Fiscal Avulsa', 0)",
        "INSERT INTO vorna_mat.categoria_nota_entrada (id_categoria_nota_entrada, numero, descricao,"
        " id_modelo_documento_efd) VALUES (60, 60, 'Compras de insumos do item', 9601)",
        // key, supplier, number, series, origin, situation, totals; the complements name what they complement
        "INSERT INTO vorna_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada,"
        " especie, serie, id_categoria_nota_entrada, origem, situacao, data_livro, codigo_indice, total_produtos,"
        " descontos, despesas_acessorias, frete, nota_complemento, serie_complemento, id_modelo_documento_efd) VALUES"
        " (7601, 1, 501, 76001, 'NFE', '1', 60, 'M', 'F', DATE '2026-11-20', 1, 4000, 100, 40, 80, NULL, NULL, 9601),"
        " (7602, 1, 501, 76002, 'NFE', '1', 60, 'R', 'F', DATE '2026-11-20', 1, 0, 0, 0, 0, NULL, NULL, 9601),"
        " (7603, 1, 501, 76003, 'NFE', '1', 60, 'M', 'C', DATE '2026-11-20', 1, 0, 0, 0, 0, NULL, NULL, 9601),"
        " (7604, 1, 501, 76004, 'NFE', '1', 60, 'M', 'F', DATE '2026-11-20', 1, 0, 0, 0, 0, NULL, NULL, 9601),"
        " (7611, 1, 501, 76011, 'NFE', '1', 60, 'M', 'F', DATE '2026-11-20', 1, 100, 0, 0, 0, NULL, NULL, 9601),"
        " (7612, 1, 501, 76012, 'NFE', '1', 60, 'M', 'F', DATE '2026-11-20', 1, 20, 0, 0, 0, 76011, '1', 9601),"
        " (7613, 1, 501, 76013, 'NFE', '1', 60, 'M', 'F', DATE '2026-11-20', 1, 5, 0, 0, 0, 76012, '1', 9601),"
        " (7614, 1, 501, 76014, 'NFE', '1', 60, 'M', 'F', DATE '2026-11-20', 1, 30, 0, 0, 0, 76015, '1', 9601),"
        " (7615, 1, 501, 76015, 'NFE', '1', 60, 'M', 'F', DATE '2026-11-20', 1, 30, 0, 0, 0, 76014, '1', 9601)",
        "INSERT INTO vorna_mat.entrada_transferencia (id_entrada_transferencia, sequencial_nota_entrada) VALUES"
        " (7604, 7604)",
        // item, invoice, material, warehouse, quantities, unit price, goods, IPI value, fiscal codes
        "INSERT INTO vorna_mat.item_entrada (id_item_entrada, sequencial_nota_entrada, codigo_material,"
        " codigo_almoxarifado, quantidade_conversao, codigo_unidade_medida, quantidade_und, unidade_entrada, quantidade,"
        " valor_unitario_item, valor_mercadoria, valor_ipi, valor_total, percentual_desconto_item, quantidade_caixa,"
        " codigo_natureza_operacao, codigo_tipo_credito, codigo_base_credito, codigo_situacao_tributaria,"
        " situacao_tributaria_ipi, situacao_tributaria_pis, icms, base_calculo_icms, valor_icms_nfe,"
        " aliquota_percentual_pis, valor_pis_nfe, aliquota_percentual_cofins, valor_cofins_nfe) VALUES"
        " (76011, 7601, 9601, 9601, 10, 'CX', 10, 'UN', 10, 100, 1000, 50, 1050, 0, 2, 1.101, 1, 2, '000', '49',"
        "  '50', 12, 1000, 120, 1.65, 16.50, 7.6, 76),"
        " (76012, 7601, 9602, 9601, 25, 'KG', 25, 'KG', 25, 120, 3000, 0, 3000, 5, 7, 1.101, 1, 2, '000', '49', '50',"
        "  12, 3000, 360, 1.65, 49.50, 7.6, 228),"
        " (76021, 7602, 9602, 9601, 5, 'KG', 5, 'KG', 5, 10, 50, 0, 50, 0, 0, 1.101, 1, 2, '000', '49', '50', 0, 0, 0,"
        "  0, 0, 0, 0),"
        " (76031, 7603, 9602, 9601, 5, 'KG', 5, 'KG', 5, 10, 50, 0, 50, 0, 0, 1.101, 1, 2, '000', '49', '50', 0, 0, 0,"
        "  0, 0, 0, 0),"
        " (76041, 7604, 9602, 9601, 5, 'KG', 5, 'KG', 5, 10, 50, 0, 50, 0, 0, 1.101, 1, 2, '000', '49', '50', 0, 0, 0,"
        "  0, 0, 0, 0),"
        " (76111, 7611, 9601, 9601, 10, 'UN', 10, 'UN', 10, 10, 100, 0, 100, 0, 0, 1.101, 1, 2, '000', '49', '50', 0,"
        "  0, 0, 0, 0, 0, 0),"
        " (76121, 7612, 9601, 9601, 0, 'UN', 0, 'UN', 0, 0, 20, 0, 20, 0, 0, 1.101, 1, 2, '000', '49', '50', 0, 0, 0,"
        "  0, 0, 0, 0),"
        " (76131, 7613, 9601, 9601, 0, 'UN', 0, 'UN', 0, 0, 5, 0, 5, 0, 0, 1.101, 1, 2, '000', '49', '50', 0, 0, 0, 0,"
        "  0, 0, 0),"
        " (76141, 7614, 9601, 9601, 3, 'UN', 3, 'UN', 3, 10, 30, 0, 30, 0, 0, 1.101, 1, 2, '000', '49', '50', 0, 0, 0,"
        "  0, 0, 0, 0),"
        " (76151, 7615, 9601, 9601, 3, 'UN', 3, 'UN', 3, 10, 30, 0, 30, 0, 0, 1.101, 1, 2, '000', '49', '50', 0, 0, 0,"
        "  0, 0, 0, 0)",
    };
    for (const char *s : sql) Sql(s);
}

class Item : public incomingtest::Entrada {
protected:
    void SetUp() override {
        static bool semeado = false;
        Entrada::SetUp();
        if (!semeado) {
            SemeiaItens();
            semeado = true;
        }
        lista = CreateForm<TF_NotasEntrada>(nullptr);
        lista->Q_Empresa->Open();
        // November: the list tests of December see none of these invoices
        lista->AdrockDateTimeEdit1->SetDate(QDate(2026, 11, 1));
        lista->AdrockDateTimeEdit2->SetDate(QDate(2026, 11, 30));
        nota = lista->F_NotasEntradaDetalhe;
        editor = nota->F_NotasEntradaDetalheItem;
    }
    void TearDown() override {
        if (nota->Q_Item_Entrada->Active()) nota->Q_Item_Entrada->CancelUpdates();
        if (lista->Q_Nota_Entrada->Active()) lista->Q_Nota_Entrada->CancelUpdates();
        lista->Free();
        Entrada::TearDown();
    }
    // The list on the invoice and the invoice editor on its item, in edit.
    void Abre(qint64 notaEntrada, qint64 item) {
        data::TQuery *q = lista->Q_Nota_Entrada;
        q->Close();
        lista->Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), 1);
        q->ParamByName(QStringLiteral("CHAVE")).SetValue(notaEntrada);
        q->Open();
        ASSERT_FALSE(q->IsEmpty());
        nota->MainTable = q;
        data::TQuery *i = nota->Q_Item_Entrada;
        i->Close();
        i->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(notaEntrada);
        i->Open();
        ASSERT_TRUE(i->Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), item));
        editor->MainTable = i;
        i->Edit();
    }
    void Mostra(qint64 notaEntrada, qint64 item) {
        Abre(notaEntrada, item);
        editor->FormShow(nullptr);
    }
    data::TField &I(const char *c) { return nota->Q_Item_Entrada->FieldByName(QString::fromLatin1(c)); }
    TF_NotasEntrada *lista = nullptr;
    TF_NotasEntradaDetalhe *nota = nullptr;
    TF_NotasEntradaDetalheItem *editor = nullptr;
};

TEST_F(Item, TheShowSetsTabsPanelsAndPlacesByInvoiceCategoryAndSettings) {
    struct Caso {
        const char *nome;
        qint64 nota, item;
        int caixas, objetoCusto, direta, compraGrade;
        const char *pais;
        bool abaRateio, abaLote, caixasVisivel, entradaHabilitada, iva;
        const char *primeiro;
    } casos[] = {
        {"compra comum", 7601, 76011, 0, 0, 0, 0, "55", false, false, false, true, false, "DBEdit13"},
        {"caixas e rateio da categoria", 7601, 76011, 1, 1, 0, 0, "55", true, false, true, true, false, "DBEdit19"},
        {"aplicação direta", 7601, 76011, 0, 0, 1, 0, "55", true, false, false, true, false, "DBEdit13"},
        {"grade de compra", 7601, 76011, 0, 0, 0, 1, "55", false, false, false, true, false, "DBEdit11"},
        {"material com lote", 7601, 76012, 0, 0, 0, 0, "55", false, true, false, true, false, "DBEdit13"},
        {"lote numa nota de origem R", 7602, 76021, 0, 0, 0, 0, "55", false, true, false, false, false, "DBEdit13"},
        {"lote numa nota cancelada", 7603, 76031, 0, 0, 0, 0, "55", false, false, false, true, false, "DBEdit13"},
        {"lote numa transferência", 7604, 76041, 0, 0, 0, 0, "55", false, false, false, true, false, "DBEdit13"},
        {"empresa do Paraguai", 7601, 76011, 0, 0, 0, 0, "5860", false, false, false, true, true, "DBEdit13"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        testdb::Exec(QStringLiteral("UPDATE vorna_mat.categoria_nota_entrada SET utiliza_quantidade_caixa = %1,"
                                    " objeto_custo_item_nota_entrada = %2 WHERE id_categoria_nota_entrada = 60")
                         .arg(c.caixas)
                         .arg(c.objetoCusto));
        testdb::Exec(QStringLiteral("UPDATE vorna.config_vorna SET compra_grade = %1, codigo_pais_empresa = '%2'")
                         .arg(c.compraGrade)
                         .arg(QString::fromLatin1(c.pais)));
        lista->Q_ConfigVorna->Close();
        Abre(c.nota, c.item);
        I("APLICACAO_DIRETA").SetValue(c.direta);
        editor->FormShow(nullptr);
        EXPECT_EQ(editor->TabSheet2->TabVisible(), c.abaRateio);
        EXPECT_EQ(editor->TabLoteValidade->TabVisible(), c.abaLote);
        EXPECT_EQ(editor->DBEdit19->Visible(), c.caixasVisivel);
        EXPECT_EQ(editor->TabSheet1->Enabled(), c.entradaHabilitada);
        EXPECT_EQ(editor->Panel1->Enabled(), c.entradaHabilitada);
        EXPECT_EQ(editor->CheckBox1->Checked(), c.direta == 1);
        ASSERT_NE(editor->FirstTabField, nullptr);
        EXPECT_EQ(editor->FirstTabField->Name(), QString::fromLatin1(c.primeiro));
        // the item's identity and quantities are locked whatever the setting
        EXPECT_TRUE(editor->DBEdit1->ReadOnly());
        EXPECT_TRUE(editor->DBEdit13->ReadOnly());
        EXPECT_FALSE(editor->b_fornecedor->Enabled());
        EXPECT_FALSE(editor->DBLookupComboBox1->Enabled());
        // the country's tax pages and the stock group's layout
        EXPECT_EQ(editor->TabIVA->TabVisible(), c.iva);
        EXPECT_EQ(editor->TabSheet3->TabVisible(), !c.iva);
        EXPECT_EQ(editor->PageControl2->ActivePage(), c.iva ? editor->TabIVA : editor->TabSheet3);
        EXPECT_EQ(editor->cbIcms->Visible(), !c.iva);
        EXPECT_EQ(editor->GroupBox2->Height(), c.iva ? 45 : 166);
        EXPECT_EQ(editor->DBEdit10->Top(), c.iva ? 15 : 113);
        EXPECT_EQ(editor->PageControl1->ActivePage(), editor->TabSheet1);
        nota->Q_Item_Entrada->Cancel();
    }
    testdb::Exec(QStringLiteral("UPDATE vorna.config_vorna SET compra_grade = 0, codigo_pais_empresa = '55'"));
    testdb::Exec(QStringLiteral("UPDATE vorna_mat.categoria_nota_entrada SET utiliza_quantidade_caixa = 0,"
                                " objeto_custo_item_nota_entrada = 0 WHERE id_categoria_nota_entrada = 60"));
    lista->Q_ConfigVorna->Close();
}

TEST_F(Item, ASecondItemStartsFromItsOwnValues) {
    Mostra(7601, 76011);
    EXPECT_EQ(editor->valor_total_Old, R("1000"));
    EXPECT_EQ(editor->Qtde_Old, 10.0);
    editor->ValorAntigo = R("12");
    editor->ClickAdiciona = true;
    editor->LoteValidadeCompra = 1;
    editor->valor_total_New = R("1");
    nota->Q_Item_Entrada->Cancel();
    Mostra(7601, 76012);
    EXPECT_EQ(editor->valor_total_Old, R("3000"));
    EXPECT_EQ(editor->valor_total_New, R("3000"));
    EXPECT_EQ(editor->desconto_Old, R("5"));
    EXPECT_EQ(editor->qtde_caixas_Old, R("7"));
    EXPECT_EQ(editor->Qtde_Old, 25.0);
    EXPECT_EQ(editor->ValorAntigo, R("0"));
    EXPECT_FALSE(editor->ClickAdiciona);
    EXPECT_EQ(editor->LoteValidadeCompra, 0);
    EXPECT_EQ(editor->sit_trib_Old, QStringLiteral("000"));
    EXPECT_EQ(editor->V_CodigoTipoTributacao, 1);
    EXPECT_EQ(I("UTILIZACAO").AsString(), QStringLiteral("C"));
}

TEST_F(Item, TheStockUnitCostWithHeaderSharesAndCredits) {
    struct Caso {
        const char *nome;
        int creditaIcms;
        const char *reducao, *custo;
    } casos[] = {
        {"sem créditos: 50 + 1000 - 25 + 10 + 20", 0, "0", "105.5"},
        {"ICMS creditado de 12% sobre 975", 1, "0", "93.8"},
        {"redução de 100%: nada devido, nada creditado", 1, "100", "105.5"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Mostra(7601, 76011);
        I("CREDITA_ICMS").SetValue(c.creditaIcms);
        I("REDUCAO_ICMS").SetValue(QString::fromLatin1(c.reducao));
        editor->Valor_Unitario(nullptr);
        EXPECT_EQ(I("VALOR_UNITARIO").Value().toString(), QString::fromLatin1(c.custo));
        EXPECT_EQ(I("TOTAL_PRODUTOS_NOTA").AsCurrency(), R("4000"));
        EXPECT_EQ(I("FRETE_NOTA").AsCurrency(), R("80"));
        nota->Q_Item_Entrada->Cancel();
    }
}

TEST_F(Item, APriceComplementChainGivesOneUnitCostFromEachInvoiceAndACycleEnds) {
    // 100 for 10 units, then complements of 20 and 5 with no quantity: 12,5 a unit
    for (auto [n, i] : {std::pair<qint64, qint64>{7611, 76111}, {7612, 76121}, {7613, 76131}}) {
        SCOPED_TRACE(n);
        Mostra(n, i);
        editor->Valor_Unitario(nullptr);
        EXPECT_EQ(I("VALOR_UNITARIO").Value().toString(), QStringLiteral("12.5"));
        nota->Q_Item_Entrada->Cancel();
    }
    // two invoices that complement each other: each counted once
    Mostra(7614, 76141);
    editor->Valor_Unitario(nullptr);
    EXPECT_EQ(I("VALOR_UNITARIO").Value().toString(), QStringLiteral("10"));
}

TEST_F(Item, MaterialWarehouseAndUnitExitsWithTheirMessages) {
    Mostra(7601, 76011);
    // the supplier's code: unknown, then known
    editor->Edit1->SetText(QStringLiteral("XYZ-1"));
    editor->Edit1Exit(nullptr);
    ASSERT_EQ(dlg->Texts(), QStringList{QStringLiteral("Código Material Fornecedor não Cadastrado !")});
    EXPECT_EQ(dlg->Last().type, mtError);
    EXPECT_EQ(I("CODIGO_MATERIAL_FORNECEDOR").AsString(), QStringLiteral("XYZ-1"));
    EXPECT_EQ(I("CODIGO_MATERIAL").AsInteger(), 9601);
    dlg->ClearMessages();
    editor->Edit1->SetText(QStringLiteral("SC-6090"));
    editor->Edit1Exit(nullptr);
    EXPECT_TRUE(dlg->Texts().isEmpty());
    EXPECT_EQ(I("CODIGO_UNIDADE_MEDIDA").AsString(), QStringLiteral("CX"));
    EXPECT_EQ(I("UNIDADE_ENTRADA").AsString(), QStringLiteral("UN"));
    // an inactive warehouse is refused and cleared, an active one named
    I("CODIGO_ALMOXARIFADO").SetValue(9602);
    editor->DBEdit11Exit(nullptr);
    ASSERT_EQ(dlg->Texts(), QStringList{QStringLiteral("Almoxarifado não cadastrado ou inativo no Sistema !")});
    EXPECT_TRUE(I("CODIGO_ALMOXARIFADO").IsNull());
    dlg->ClearMessages();
    I("CODIGO_ALMOXARIFADO").SetValue(9601);
    editor->DBEdit11Exit(nullptr);
    EXPECT_EQ(I("ALMOXARIFADO").AsString(), QStringLiteral("Almoxarifado central"));
    // 12 boxes of 1,000 bags: 12,000 in stock, the goods value from the unit price
    I("QUANTIDADE_CONVERSAO").SetValue(12);
    editor->DBEdit13Exit(nullptr);
    EXPECT_EQ(I("QUANTIDADE_UND").AsCurrency(), R("12000"));
    EXPECT_EQ(I("VALOR_MERCADORIA").AsCurrency(), R("1200"));
    // back to the shown quantity: nothing but the values
    I("QUANTIDADE_CONVERSAO").SetValue(10);
    I("QUANTIDADE_UND").SetValue(10);
    editor->DBEdit13Exit(nullptr);
    EXPECT_EQ(I("QUANTIDADE_UND").AsCurrency(), R("10"));
    EXPECT_EQ(I("VALOR_MERCADORIA").AsCurrency(), R("1000"));
    // the entry unit converts the stock quantity
    I("QUANTIDADE_UND").SetValue(2);
    I("UNIDADE_ENTRADA").SetValue(QStringLiteral("CX"));
    editor->DBLookupComboBox2Exit(nullptr);
    EXPECT_EQ(I("QUANTIDADE").AsCurrency(), R("2000"));
    // a stock quantity of 0 is refused, except for a service
    I("QUANTIDADE_UND").SetValue(0);
    editor->DBEdit2Exit(nullptr);
    ASSERT_EQ(dlg->Texts(), QStringList{QStringLiteral("Quantidade de estoque deve ser maior que ZERO !")});
    dlg->ClearMessages();
    I("CODIGO_MATERIAL").SetValue(9603);
    editor->DBEdit2Exit(nullptr);
    EXPECT_TRUE(dlg->Texts().isEmpty());
}

TEST_F(Item, TheRemittanceNumberIsFoundClearedOrRefused) {
    Sql("INSERT INTO vorna_ven.categoria_pedido (sequencial_categoria_pedido, descricao, remessa_armazenagem) VALUES"
        " (9601, 'Remessa para armazenagem', 1) ON CONFLICT DO NOTHING");
    Sql("INSERT INTO vorna_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, uf) VALUES (9601, 501,"
        " 'Rações Pantanal Ltda', '04252011000110', 'MT') ON CONFLICT DO NOTHING");
    Sql("INSERT INTO vorna_ven.produto (codigo_produto, descricao, codigo_material) VALUES (9601, 'Saco avulso', 9601)"
        " ON CONFLICT DO NOTHING");
    Sql("INSERT INTO vorna_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, data_saida, situacao,"
        " codigo_cliente, sequencial_categoria_pedido) VALUES (9601, 1, 4455, DATE '2026-12-01', 'I', 9601, 9601),"
        " (9602, 1, 4456, DATE '2026-12-02', 'C', 9601, 9601) ON CONFLICT DO NOTHING");
    Sql("INSERT INTO vorna_ven.item_saida_produto (sequencial_item_saida, sequencial_nota_saida, sequencial_produto)"
        " VALUES (9601, 9601, 9601), (9602, 9602, 9601) ON CONFLICT DO NOTHING");
    Mostra(7601, 76011);
    struct Caso {
        const char *texto;
        const char *mensagem;
        qint64 chave;   // 0: cleared
    } casos[] = {{"4455", nullptr, 9601},
                 {"4456", "Atenção! Nota Remessa não localizada. Por favor verifique.", 0},
                 {"abc", "Atenção! Nota Remessa não localizada. Por favor verifique.", 0},
                 {"", nullptr, 0}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        dlg->ClearMessages();
        I("SEQUENCIAL_NOTA_SAIDA").SetValue(1);
        editor->edtNotaRemessa->SetText(QString::fromLatin1(c.texto));
        editor->edtNotaRemessaExit(nullptr);
        if (c.mensagem) {
            ASSERT_EQ(dlg->Texts(), QStringList{QString::fromUtf8(c.mensagem)});
            EXPECT_EQ(dlg->Last().type, mtInformation);
        } else {
            EXPECT_TRUE(dlg->Texts().isEmpty());
        }
        EXPECT_EQ(I("SEQUENCIAL_NOTA_SAIDA").AsLargeInt(), c.chave);
    }
}

TEST_F(Item, ModificaOpensTheEditorAndItsSaveWritesTheItemAndRebuildsTheTaxes) {
    Abre(7601, 76011);
    nota->Q_Item_Entrada->Cancel();
    std::vector<QString> telas;
    dlg->OnModal = [&](TCustomForm *f) {
        telas.push_back(f->Name());
        auto *e = dynamic_cast<TF_NotasEntradaDetalheItem *>(f);
        if (!e) return;
        EXPECT_TRUE(e->MainTable->FieldByName(QStringLiteral("CODIGO_MATERIAL")).ReadOnly);
        e->MainTable->FieldByName(QStringLiteral("PERCENTUAL_DESCONTO")).SetValue(10);
        e->B_Grava->Click();
    };
    lista->Q_Nota_Entrada->Edit();
    EXPECT_NO_THROW(nota->b_modifica_itemClick(nullptr)) << dlg->Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(telas, std::vector<QString>{QStringLiteral("F_NotasEntradaDetalheItem")});
    EXPECT_TRUE(dlg->Texts().isEmpty()) << dlg->Texts().join(QLatin1Char('|')).toStdString();
    // 1,000 less 10% stock discount less 25 of the header's discount, plus 10 + 20 + 50 IPI: 95,5 a unit
    EXPECT_EQ(testdb::Scalar("SELECT valor_unitario::text || '/' || percentual_desconto::text FROM"
                             " vorna_mat.item_entrada WHERE id_item_entrada = 76011")
                  .toString(),
              QStringLiteral("95.5000000000/10.0000"));
    EXPECT_FALSE(nota->v_ConfirmaAlteracao);
    EXPECT_GT(testdb::Scalar("SELECT count(*) FROM vorna_fis.tributacao_entrada WHERE sequencial_nota_entrada = 7601")
                  .toInt(),
              0);
    EXPECT_FALSE(I("CODIGO_MATERIAL").ReadOnly);
    Sql("UPDATE vorna_mat.item_entrada SET valor_unitario = NULL, percentual_desconto = 0 WHERE id_item_entrada = 76011");
    Sql("DELETE FROM vorna_fis.tributacao_entrada WHERE sequencial_nota_entrada = 7601");
}

} // namespace
