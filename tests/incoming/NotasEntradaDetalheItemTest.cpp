// The incoming item editor on real rows: what its show enables and hides,
// the stock unit cost over a chain of complements, the material, warehouse,
// unit and remittance exits with their messages, and the save from the
// invoice editor's "Modifica".
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal5.h"
#include "incoming/IncomingFixture.h"
#include "incoming/U_NotasEntrada.h"
#include "incoming/U_NotasEntradaDetalhe.h"
#include "incoming/U_NotasEntradaDetalheItem.h"
#include "incoming/U_NotasEntradaDetalheItemObjetoCustoDetalhe.h"
#include "platform/ui/UiTesting.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <functional>

using namespace ui;
using incomingtest::R;
using incomingtest::Sql;

namespace {

// The rows build on those of SemeiaCadastro, such as suppliers 501 and 504, and use keys from 7601
// and 9601 upwards to stay clear of them. An item's key extends that of its invoice: 76011 and
// 76012 belong to 7601, and 76211 to 76214 belong to 7621.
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
        // batches: a family with document and reference, two products of the casings, one of 9605 in pairs
        "INSERT INTO vorna_mat.familia (codigo_familia, nome, lote_validade_compra) VALUES (9601, 'Envoltórios', 1)",
        "INSERT INTO vorna_mat.material (codigo_material, nome, unidade, codigo_unidade_medida, utiliza_lote_validade,"
        " codigo_familia) VALUES (9605, 'Tripa suína', 'KG', 'KG', 'S', NULL)",
        "UPDATE vorna_mat.material SET codigo_familia = 9601 WHERE codigo_material = 9602",
        "INSERT INTO vorna_ven.produto (codigo_produto, descricao, codigo_material, codigo_unidade_medida,"
        " fator_conversao_estoque) VALUES (9611, 'Tripa 38/40', 9602, 'KG', 1), (9612, 'Tripa 40/43', 9602, 'KG', 1),"
        " (9613, 'Tripa suína (par de meadas)', 9605, 'PC', 2)",
        "INSERT INTO vorna_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada,"
        " especie, serie, id_categoria_nota_entrada, origem, situacao, data_livro, codigo_indice,"
        " id_modelo_documento_efd) VALUES (7621, 1, 501, 76021, 'NFE', '1', 60, 'M', 'F', DATE '2026-11-20', 1, 9601)",
        // cost split: the demo user's cost objects, commitments and unified-chart accounts with 0, 1 and 2 objects
        "INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, username) VALUES (9601, 'Operador', 'OPERADOR')",
        "INSERT INTO vorna_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (9601, 'Abate', 1),"
        " (9602, 'Desossa', 1), (9603, 'Frota', 1), (9604, 'Manutenção antiga', 0)",
        "INSERT INTO vorna_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario) VALUES (9601, 9601),"
        " (9602, 9601), (9604, 9601)",
        "INSERT INTO vorna_ger.grupo_empenho (id_grupo_empenho, descricao, tipo) VALUES (9601, 'Despesas', 'D'),"
        " (9602, 'Receitas', 'R')",
        "INSERT INTO vorna_ger.empenho (codigo_empenho, descricao, id_grupo_empenho, ativo, tipo_empenho_financeiro)"
        " VALUES (960001, 'Manutenção industrial', 9601, 1, 1), (960002, 'Obras paradas', 9601, 0, 1),"
        " (960003, 'Provisões', 9601, 1, 0), (960004, 'Energia do abate', 9601, 1, 1),"
        " (960005, 'Materiais gerais', 9601, 1, 1), (960006, 'Impostos', 9601, 1, 1), (960007, 'Vendas', 9602, 1, 1)",
        "INSERT INTO vorna_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo) VALUES"
        " (960001, 1, 9601), (960001, 1, 9602), (960001, 1, 9603), (960002, 1, 9601), (960003, 1, 9601)",
        "INSERT INTO vorna_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao,"
        " possui_centro_custo) VALUES (96001, 1, '960001', 'Manutenção', 1), (96004, 1, '960004', 'Energia', 1),"
        " (96005, 1, '960005', 'Gerais', 1), (96006, 1, '960006', 'Impostos', 0), (96007, 1, '960007', 'Vendas', 1)",
        "INSERT INTO vorna_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES"
        " (96001, 9601), (96001, 9602), (96004, 9601)",
        "INSERT INTO vorna_mat.grupo (codigo_familia, codigo_grupo, nome) VALUES (9601, 96, 'Combustíveis')",
        "INSERT INTO vorna_mat.material (codigo_material, nome, unidade, codigo_unidade_medida, codigo_grupo,"
        " codigo_familia) VALUES (9606, 'Óleo diesel S10', 'L', 'L', 96, 9601)",
        "INSERT INTO vorna_fro.parametro_empresa (codigo_empresa, codigo_grupo_combustivel,"
        " codigo_familia_combustivel) VALUES (1, 96, 9601)",
        "INSERT INTO vorna_mat.item_entrada (id_item_entrada, sequencial_nota_entrada, codigo_material,"
        " codigo_almoxarifado, quantidade_conversao, quantidade_und, valor_mercadoria) VALUES"
        " (76211, 7621, 9602, 9601, 25, 25, 250), (76212, 7621, 9602, 9601, 4, 4, 40), (76213, 7621, 9605, 9601, 6, 6,"
        " 60), (76214, 7621, 9606, 9601, 100, 100, 589)",
        "INSERT INTO vorna_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, quantidade,"
        " data_validade, numero_lote_fabrica) VALUES (96021, 76021, 9611, 5, DATE '2030-01-31', 'R-1'),"
        " (96211, 76211, 9611, 25, DATE '2030-03-31', 'A-1')",
        "INSERT INTO vorna_mat.lote_validade_transferencia (id_lote_validade_transferencia, id_lote_validade,"
        " sequencial_item_entrada, quantidade) VALUES (96211, 96211, 76212, 4)",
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
        // the PIS/COFINS bases the rates' values come from; the bags' code leaves PIS and COFINS out of the
        // stock cost (a code of type 1 ticks both credit boxes)
        "UPDATE vorna_mat.item_entrada SET base_calculo_pis = valor_mercadoria, base_calculo_cofins = valor_mercadoria"
        " WHERE id_item_entrada IN (76011, 76012)",
        "UPDATE vorna_mat.item_entrada SET situacao_tributaria_pis = '99' WHERE id_item_entrada = 76011",
    };
    // Order matters here too. The closing updates set the PIS and COFINS bases of items that an
    // earlier statement inserted, and change the PIS code of item 76011 from '50' to '99', so run
    // earlier they would match no row.
    for (const char *s : sql) Sql(s);
}

class Item : public incomingtest::EditorItem {
protected:
    // Entrada::SetUp comes first because the item rows refer to its suppliers and company. The
    // editor is opened last, when the rows its queries read are there. This fixture has its own
    // flag, so the items are seeded once per process, separately from the shared register.
    void SetUp() override {
        static bool semeado = false;
        Entrada::SetUp();
        if (!semeado) {
            SemeiaItens();
            semeado = true;
        }
        AbreEditor();
    }
};

// Each case writes its settings to the database, opens the item afresh and compares what the show
// made visible, enabled and first in tab order. The cases run on the same form, so a page or panel
// left over from the previous case would be caught as well.
TEST_F(Item, TheShowSetsTabsPanelsAndPlacesByInvoiceCategoryAndSettings) {
    // The integers are settings, stored in tables or set on the editors, while the booleans and
    // the control name are what the show should make of them. The invoice matters as much as the
    // settings: its origin, situation and transfer row decide about the batch tab.
    struct Caso {
        const char *nome;
        qint64 nota, item;
        int caixas, objetoCusto, direta, compraGrade;
        const char *pais;
        bool abaRateio, abaLote, caixasVisivel, entradaHabilitada, iva;
        const char *primeiro;
        // These three default to 0, so just the last case has to name them. Their values are still
        // written in each round, which switches them off explicitly for the others.
        int unificado = 0, remessa = 0, boletim = 0;   // the settings of the split, the material's panels, the list-price boxes
    } casos[] = {
        {"compra comum", 7601, 76011, 0, 0, 0, 0, "55", false, false, false, true, false, "DBEdit13"},
        {"caixas e rateio da categoria", 7601, 76011, 1, 1, 0, 0, "55", true, false, true, true, false, "DBEdit19"},
        {"aplicação direta", 7601, 76011, 0, 0, 1, 0, "55", true, false, false, true, false, "DBEdit13"},
        {"rateio da categoria depois de um item direto", 7601, 76011, 0, 1, 0, 0, "55", true, false, false, true, false,
         "DBEdit13"},
        {"grade de compra", 7601, 76011, 0, 0, 0, 1, "55", false, false, false, true, false, "DBEdit11"},
        {"material com lote", 7601, 76012, 0, 0, 0, 0, "55", false, true, false, true, false, "DBEdit13"},
        {"lote numa nota de origem R", 7602, 76021, 0, 0, 0, 0, "55", false, true, false, false, false, "DBEdit13"},
        {"lote numa nota cancelada", 7603, 76031, 0, 0, 0, 0, "55", false, false, false, true, false, "DBEdit13"},
        {"lote numa transferência", 7604, 76041, 0, 0, 0, 0, "55", false, false, false, true, false, "DBEdit13"},
        {"empresa do Paraguai", 7601, 76011, 0, 0, 0, 0, "5860", false, false, false, true, true, "DBEdit13"},
        {"plano unificado, retorno de remessa e boletim de ocorrência", 7601, 76011, 0, 1, 0, 0, "55", true, false,
         false, true, false, "DBEdit13", 1, 1, 1},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        testdb::Exec(QStringLiteral("UPDATE vorna_mat.categoria_nota_entrada SET utiliza_quantidade_caixa = %1,"
                                    " objeto_custo_item_nota_entrada = %2 WHERE id_categoria_nota_entrada = 60")
                         .arg(c.caixas)
                         .arg(c.objetoCusto));
        // No WHERE clause is used, so the settings change for the whole table, and for later tests
        // too until they are put back at the end.
        testdb::Exec(QStringLiteral("UPDATE vorna.config_vorna SET compra_grade = %1, codigo_pais_empresa = '%2',"
                                    " plano_contas_unificado = %3")
                         .arg(c.compraGrade)
                         .arg(QString::fromLatin1(c.pais))
                         .arg(c.unificado));
        testdb::Exec(QStringLiteral("UPDATE vorna_mat.categoria_nota_entrada SET solicitar_boletim_ocorrencia = %1"
                                    " WHERE id_categoria_nota_entrada = 60")
                         .arg(c.boletim));
        // The settings query may still hold the row of the previous case. Once it is closed, the
        // next use has to read what was just written.
        lista->Q_ConfigVorna->Close();
        nota->vRealizaApontamentoRetornoNotaRemessa = c.remessa;
        Abre(c.nota, c.item);
        // The flag is set in the row between opening and showing, which is why this test calls
        // Abre and FormShow separately instead of using Mostra.
        I("APLICACAO_DIRETA").SetValue(c.direta);
        // each case is an opening of the invoice, which reads its category and the settings afresh
        editor->EsqueceNota();
        editor->FormShow(nullptr);
        // Either setting is enough for the cost split tab: the category's flag or the item's
        // direct application. With both at 0, as in the first case, the tab stays hidden.
        EXPECT_EQ(editor->TabSheet2->TabVisible(), c.abaRateio);
        // The batch tab needs a material kept in batches, such as 9602, on an invoice that is
        // neither cancelled nor a transfer. Item 76012 shows it, 76031 (situation 'C') and 76041
        // (invoice with a transfer row) do not, and origin 'R' alone does not hide it.
        EXPECT_EQ(editor->TabLoteValidade->TabVisible(), c.abaLote);
        EXPECT_EQ(editor->DBEdit19->Visible(), c.caixasVisivel);
        EXPECT_EQ(editor->TabSheet1->Enabled(), c.entradaHabilitada);
        EXPECT_EQ(editor->Panel1->Enabled(), c.entradaHabilitada);
        EXPECT_EQ(editor->CheckBox1->Checked(), c.direta == 1);
        ASSERT_NE(editor->FirstTabField, nullptr);
        // The first field depends on the settings: the box quantity DBEdit19 when the category
        // uses boxes, the warehouse DBEdit11 with the purchase grid, and the quantity DBEdit13
        // otherwise.
        EXPECT_EQ(editor->FirstTabField->Name(), QString::fromLatin1(c.primeiro));
        // the item's identity and quantities are locked whatever the setting
        EXPECT_TRUE(editor->DBEdit1->ReadOnly());
        EXPECT_TRUE(editor->DBEdit13->ReadOnly());
        EXPECT_FALSE(editor->b_fornecedor->Enabled());
        EXPECT_FALSE(editor->DBLookupComboBox1->Enabled());
        // the country's tax pages and the stock group's layout
        EXPECT_EQ(editor->TabIVA->TabVisible(), c.iva);
        // The two tax pages exclude each other: country code 5860 gives the IVA page and 55 the
        // other one. The active page must follow, since a hidden page cannot stay in front. The
        // heights and positions below change with the same choice.
        EXPECT_EQ(editor->TabSheet3->TabVisible(), !c.iva);
        EXPECT_EQ(editor->PageControl2->ActivePage(), c.iva ? editor->TabIVA : editor->TabSheet3);
        EXPECT_EQ(editor->cbIcms->Visible(), !c.iva);
        EXPECT_EQ(editor->GroupBox2->Height(), c.iva ? 45 : 166);
        EXPECT_EQ(editor->DBEdit10->Top(), c.iva ? 15 : 113);
        EXPECT_EQ(editor->PageControl1->ActivePage(), editor->TabSheet1);
        // origin "R" writes a batch's expiry date alone, and its "Modifica" is off
        EXPECT_EQ(editor->Upd_LoteValidade->ModifySQL.join(QLatin1Char(' ')).contains(QLatin1String("NUMERO_LOTE_FABRICA")),
                  c.entradaHabilitada);
        EXPECT_EQ(editor->b_ModificaLote->Enabled(), c.entradaHabilitada);
        // the split's account column, the material's panels side by side, the list-price boxes
        EXPECT_EQ(editor->DBGrid1->Columns()->Items(2)->Title()->Caption(),
                  c.unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
        EXPECT_EQ(editor->pnlNotaSaida->Visible(), c.remessa == 1);
        // The panels are packed from left to right with a gap of 2. The expected position is
        // worked out from the material panel's real width, so a change to that panel's size does
        // not break the test.
        const int aposMaterial = editor->pnlCodigoMaterial->Left() + editor->pnlCodigoMaterial->Width() + 2;
        if (c.remessa == 1) EXPECT_EQ(editor->pnlNotaSaida->Left(), aposMaterial);
        // With the remittance panel visible, the manufacturer's panel moves right by that panel's
        // width plus another gap of 2. Without it, the manufacturer's panel closes up directly
        // behind the material.
        EXPECT_EQ(editor->pnlFabricante->Left(),
                  c.remessa == 1 ? aposMaterial + editor->pnlNotaSaida->Width() + 2 : aposMaterial);
        EXPECT_EQ(editor->chkBaseIcmsPauta->Visible(), c.boletim == 1);
        EXPECT_EQ(editor->chkBaseIcmsStPauta->Visible(), c.boletim == 1);
        // Drops the direct-application value set in the row, so that the next case opens the
        // stored item and not the edited one.
        nota->Q_Item_Entrada->Cancel();
    }
    // The category and configuration rows are shared by the whole run and seeded once. Without
    // this reset the tests that follow would start with the settings of the last case.
    nota->vRealizaApontamentoRetornoNotaRemessa = 0;
    testdb::Exec(QStringLiteral("UPDATE vorna_mat.categoria_nota_entrada SET solicitar_boletim_ocorrencia = 0"
                                " WHERE id_categoria_nota_entrada = 60"));
    testdb::Exec(QStringLiteral("UPDATE vorna.config_vorna SET compra_grade = 0, codigo_pais_empresa = '55',"
                                " plano_contas_unificado = 0"));
    testdb::Exec(QStringLiteral("UPDATE vorna_mat.categoria_nota_entrada SET utiliza_quantidade_caixa = 0,"
                                " objeto_custo_item_nota_entrada = 0 WHERE id_categoria_nota_entrada = 60"));
    lista->Q_ConfigVorna->Close();
}

// The same editor object serves one item after another, so state of the first could leak into the
// second. The test fills the editor's fields with values that do not belong to item 76012 and
// expects the next show to replace them all.
TEST_F(Item, ASecondItemStartsFromItsOwnValues) {
    Mostra(7601, 76011);
    // The remembered total is the goods value of 1,000 and not the item's total of 1,050, which
    // includes 50 of IPI.
    EXPECT_EQ(editor->valor_total_Old, R("1000"));
    EXPECT_EQ(editor->Qtde_Old, 10.0);
    editor->ValorAntigo = R("12");
    editor->ClickAdiciona = true;
    editor->LoteValidadeCompra = 1;
    editor->valor_total_New = R("1");
    nota->Q_Item_Entrada->Cancel();
    Mostra(7601, 76012);
    EXPECT_EQ(editor->valor_total_Old, R("3000"));
    // This was set to 1 by hand above, so 3,000 proves that the show assigns it from the new item
    // instead of keeping it.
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

// Item 76011 has goods of 1,000 in an invoice of 4,000, so it carries a quarter of the header: 25
// of the discount of 100, 10 of the expenses of 40 and 20 of the freight of 80. With 50 of IPI the
// cost is 1,055, or 105.5 for each of the 10 units.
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
        // The item is shown again for each case, because the calculation writes its result into
        // the row and the next case must begin from the stored values.
        Mostra(7601, 76011);
        I("CREDITA_ICMS").SetValue(c.creditaIcms);
        I("REDUCAO_ICMS").SetValue(QString::fromLatin1(c.reducao));
        // A credited ICMS lowers the cost: 12% of 975 is 117, and 1,055 less 117 is 938, so 93.8 a
        // unit. With the base reduced by 100% there is no tax to credit and the cost returns to
        // 105.5.
        editor->Valor_Unitario(nullptr);
        // The value is compared as text, so its scale counts too: 105.5 passes where 105.50 would
        // not.
        EXPECT_EQ(I("VALOR_UNITARIO").Value().toString(), QString::fromLatin1(c.custo));
        EXPECT_EQ(I("TOTAL_PRODUTOS_NOTA").AsCurrency(), R("4000"));
        EXPECT_EQ(I("FRETE_NOTA").AsCurrency(), R("80"));
        nota->Q_Item_Entrada->Cancel();
    }
}

// A complement names the invoice it completes by number and series, so the cost has to be gathered
// along the chain in both directions. Starting at 7611, 7612 or 7613 must give the same (100 + 20
// + 5) / 10.
TEST_F(Item, APriceComplementChainGivesOneUnitCostFromEachInvoiceAndACycleEnds) {
    // 100 for 10 units, then complements of 20 and 5 with no quantity: 12,5 a unit
    for (auto [n, i] : {std::pair<qint64, qint64>{7611, 76111}, {7612, 76121}, {7613, 76131}}) {
        SCOPED_TRACE(n);
        // The two complements have a stock quantity of 0, so a cost taken from their own row would
        // divide by zero. The quantity has to come from invoice 7611 at the start of the chain.
        Mostra(n, i);
        editor->Valor_Unitario(nullptr);
        EXPECT_EQ(I("VALOR_UNITARIO").Value().toString(), QStringLiteral("12.5"));
        nota->Q_Item_Entrada->Cancel();
    }
    // two invoices that complement each other: each counted once
    Mostra(7614, 76141);
    // Invoice 7614 complements 76015 and 7615 complements 76014, so a walk that did not remember
    // where it had been would not end. Both together are 60 for 6 units, which gives 10.
    editor->Valor_Unitario(nullptr);
    EXPECT_EQ(I("VALOR_UNITARIO").Value().toString(), QStringLiteral("10"));
}

// The exits are called one after another on a single item in edit, so each step starts from the
// row the previous one left. New steps have to be placed with that in mind, and the messages
// cleared in between.
TEST_F(Item, MaterialWarehouseAndUnitExitsWithTheirMessages) {
    Mostra(7601, 76011);
    // the supplier's code: unknown, then known
    editor->Edit1->SetText(QStringLiteral("XYZ-1"));
    editor->Edit1Exit(nullptr);
    // The whole list is compared, not just its last entry, so a second message from the same exit
    // would fail the test.
    ASSERT_EQ(dlg->Texts(), QStringList{QStringLiteral("Código Material Fornecedor não Cadastrado !")});
    EXPECT_EQ(dlg->Last().type, mtError);
    // The refused code stays in the row as typed, while the material keeps its former value. An
    // unknown supplier code therefore does not detach the item from its material.
    EXPECT_EQ(I("CODIGO_MATERIAL_FORNECEDOR").AsString(), QStringLiteral("XYZ-1"));
    EXPECT_EQ(I("CODIGO_MATERIAL").AsInteger(), 9601);
    dlg->ClearMessages();
    editor->Edit1->SetText(QStringLiteral("SC-6090"));
    editor->Edit1Exit(nullptr);
    EXPECT_TRUE(dlg->Texts().isEmpty());
    // The supplier's link row for 'SC-6090' buys in boxes, so the conversion unit is CX, while the
    // entry unit remains the material's own UN.
    EXPECT_EQ(I("CODIGO_UNIDADE_MEDIDA").AsString(), QStringLiteral("CX"));
    EXPECT_EQ(I("UNIDADE_ENTRADA").AsString(), QStringLiteral("UN"));
    // a purchase order of the same supplier buys it in the same unit; another supplier in the stock unit
    EXPECT_EQ(testdb::Scalar("SELECT vorna_mat.f_unidade_conversao_compra(9601, 501, 0, 0)").toString(), QStringLiteral("CX"));
    // Supplier 504 has no link to material 9601, so there is no purchase unit to take and the
    // function falls back to the stock unit.
    EXPECT_EQ(testdb::Scalar("SELECT vorna_mat.f_unidade_conversao_compra(9601, 504, 0, 0)").toString(), QStringLiteral("UN"));
    // an inactive warehouse is refused and cleared, an active one named
    I("CODIGO_ALMOXARIFADO").SetValue(9602);
    // EAbort is the silent exception of the VCL: it stops the exit without a message of its own.
    // The text the user sees comes from the dialog checked next, so both have to be tested.
    EXPECT_THROW(editor->DBEdit11Exit(nullptr), data::EAbort);
    ASSERT_EQ(dlg->Texts(), QStringList{QStringLiteral("Almoxarifado não cadastrado ou inativo no Sistema !")});
    EXPECT_TRUE(I("CODIGO_ALMOXARIFADO").IsNull());
    dlg->ClearMessages();
    I("CODIGO_ALMOXARIFADO").SetValue(9601);
    editor->DBEdit11Exit(nullptr);
    EXPECT_EQ(I("ALMOXARIFADO").AsString(), QStringLiteral("Almoxarifado central"));
    // 12 boxes of 1,000 bags: 12,000 in stock, the goods value from the unit price
    I("QUANTIDADE_CONVERSAO").SetValue(12);
    editor->DBEdit13Exit(nullptr);
    // The factor for 9601 in CX is 1,000, so 12 boxes make 12,000 in stock. The goods value is
    // taken from the quantity as bought, 12 x 100 = 1,200, and not from the converted one.
    EXPECT_EQ(I("QUANTIDADE_UND").AsCurrency(), R("12000"));
    EXPECT_EQ(I("VALOR_MERCADORIA").AsCurrency(), R("1200"));
    // back to the shown quantity: nothing but the values
    I("QUANTIDADE_CONVERSAO").SetValue(10);
    // The stock quantity is set back by hand because the exit is not expected to convert here. The
    // quantity typed equals the 10 the editor was shown with, so the stored 10 stays, where a
    // fresh conversion would give 10,000.
    I("QUANTIDADE_UND").SetValue(10);
    editor->DBEdit13Exit(nullptr);
    EXPECT_EQ(I("QUANTIDADE_UND").AsCurrency(), R("10"));
    EXPECT_EQ(I("VALOR_MERCADORIA").AsCurrency(), R("1000"));
    // the entry unit converts the stock quantity
    I("QUANTIDADE_UND").SetValue(2);
    I("UNIDADE_ENTRADA").SetValue(QStringLiteral("CX"));
    editor->DBLookupComboBox2Exit(nullptr);
    // 2 in CX times the factor of 1,000 gives 2,000 in the material's unit. This column follows
    // the entry unit, whereas the box conversion above filled QUANTIDADE_UND.
    EXPECT_EQ(I("QUANTIDADE").AsCurrency(), R("2000"));
    // a stock quantity of 0 is refused, except for a service
    I("QUANTIDADE_UND").SetValue(0);
    // The call is not wrapped in an expected abort as the warehouse exit is: called directly, this
    // exit reports through its message and returns.
    editor->DBEdit2Exit(nullptr);
    ASSERT_EQ(dlg->Texts(), QStringList{QStringLiteral("Quantidade de estoque deve ser maior que ZERO !")});
    dlg->ClearMessages();
    // Material 9603 is of type 'S'. The quantity is still 0 at this point, so the silence that
    // follows comes from the material and not from a corrected value.
    I("CODIGO_MATERIAL").SetValue(9603);
    editor->DBEdit2Exit(nullptr);
    EXPECT_TRUE(dlg->Texts().isEmpty());
}

// The exits are reached here by really moving the focus, once by the tab order and once by a
// click. This covers what a direct call cannot: that the message does not appear twice when the
// focus is sent back, and where the focus ends up.
TEST_F(Item, LeavingAFieldThatFailsItsCheckShowsTheMessageOnceAndHoldsTheFocusOnTheFieldToFix) {
    struct Caso {
        const char *nome;
        // The function sets the wrong value and returns the control to be left. The cases that
        // write to the item's row capture the fixture for its I() helper, which is why the table
        // holds std::function objects.
        std::function<TWinControl *(TF_NotasEntradaDetalheItem *)> prepara;   // the field left, its value set
        const char *mensagem;
        TMsgDlgType tipo;
        // The control that receives the focus need not be the one that was left. An unknown
        // supplier code leads to the material code DBEdit1, and a stock quantity of 0 to the
        // quantity DBEdit13 from which it is converted.
        std::function<TWinControl *(TF_NotasEntradaDetalheItem *)> foco;
        // A null pointer here means that the refusal leaves the value in place, and the check for
        // a cleared column is skipped.
        const char *campoLimpo;   // the column the refusal cleared
    } casos[] = {
        {"código do fornecedor desconhecido",
         [](TF_NotasEntradaDetalheItem *e) {
             e->Edit1->SetText(QStringLiteral("XYZ-1"));
             return e->Edit1;
         },
         "Código Material Fornecedor não Cadastrado !", mtError, [](TF_NotasEntradaDetalheItem *e) { return e->DBEdit1; },
         nullptr},
        {"almoxarifado inativo",
         [this](TF_NotasEntradaDetalheItem *e) {
             // The show locks the warehouse of an existing item, and a disabled control cannot
             // take the focus, so its exit could not be reached without this.
             e->DBEdit11->SetEnabled(true);   // as on a new row
             I("CODIGO_ALMOXARIFADO").SetValue(9602);
             return e->DBEdit11;
         },
         "Almoxarifado não cadastrado ou inativo no Sistema !", mtError,
         [](TF_NotasEntradaDetalheItem *e) { return e->DBEdit11; }, "CODIGO_ALMOXARIFADO"},
        {"estoque zero",
         [this](TF_NotasEntradaDetalheItem *e) {
             I("QUANTIDADE_UND").SetValue(0);
             return e->DBEdit2;
         },
         "Quantidade de estoque deve ser maior que ZERO !", mtError,
         [](TF_NotasEntradaDetalheItem *e) { return e->DBEdit13; }, nullptr},
        {"nota de remessa desconhecida",
         [this](TF_NotasEntradaDetalheItem *e) {
             // Some key must be in the row beforehand. Otherwise an empty column afterwards would
             // not show that the refusal cleared it.
             I("SEQUENCIAL_NOTA_SAIDA").SetValue(1);
             e->edtNotaRemessa->SetText(QStringLiteral("999"));
             return e->edtNotaRemessa;
         },
         "Atenção! Nota Remessa não localizada. Por favor verifique.", mtInformation,
         [](TF_NotasEntradaDetalheItem *e) { return e->edtNotaRemessa; }, "SEQUENCIAL_NOTA_SAIDA"},
    };
    // The remittance field sits on a panel that the show makes visible only with this setting, so
    // it has to be on before Mostra is called in the loop.
    nota->vRealizaApontamentoRetornoNotaRemessa = 1;
    for (const Caso &c : casos) {
        // The two ways differ in who sees the abort. SelectNext is called by the test and lets the
        // exception through, while the simulated click is not expected to throw. The message and
        // the final focus must be the same in both.
        for (const bool tab : {true, false}) {
            SCOPED_TRACE(c.nome);
            SCOPED_TRACE(tab ? "tab" : "clique");
            Mostra(7601, 76011);
            TWinControl *campo = c.prepara(editor);
            editor->FocusControl(campo);
            // Messages from the preparation or from taking the focus are dropped, so that the list
            // checked below holds just what leaving the field produced.
            dlg->ClearMessages();
            // the move to the next field runs the exit, which refuses
            if (tab)
                EXPECT_THROW(editor->SelectNext(campo, true, true), data::EAbort);
            else
                ui::user::Focus(editor->DBEdit3);
            ASSERT_EQ(dlg->Texts(), QStringList{QString::fromUtf8(c.mensagem)});
            EXPECT_EQ(dlg->Last().type, c.tipo);
            ASSERT_NE(editor->ActiveControl(), nullptr);
            EXPECT_EQ(editor->ActiveControl()->Name(), c.foco(editor)->Name());
            if (c.campoLimpo) EXPECT_TRUE(I(c.campoLimpo).IsNull());
            EXPECT_TRUE(basecomum::EmEdicao(nota->Q_Item_Entrada));
            // the shown values back, and the field left
            nota->Q_Item_Entrada->Cancel();
            // The wrong texts are emptied before the focus is taken away, since leaving the field
            // with them would run the refusal again. Cancelling the row does not help here,
            // because these two edits are filled by hand and not from the item's row.
            editor->Edit1->SetText(QString());
            editor->edtNotaRemessa->SetText(QString());
            editor->FocusControl(nullptr);
            // Leaving the field can run an exit that puts the row back in edit, so the state is
            // looked at again and a new edit is cancelled before the next round.
            if (basecomum::EmEdicao(nota->Q_Item_Entrada)) nota->Q_Item_Entrada->Cancel();
        }
    }
    nota->vRealizaApontamentoRetornoNotaRemessa = 0;
}

// With the setting on, the lookup has a third column with the supplier's code and leaves out
// materials linked to other suppliers alone. Materials without any link stay listed, as blocked
// material 9604 shows: it has no link and is expected in red under both settings.
TEST_F(Item, TheMaterialLookupBySettingAndSupplierWithBlockedRowsInRed) {
    struct Caso {
        int setting;
        int colunas;
        bool ligadoAOutro;   // a material linked to another supplier only is listed
    } casos[] = {{1, 3, false}, {0, 2, true}};
    Sql("INSERT INTO vorna_mat.material (codigo_material, nome, unidade) VALUES (9607, 'Saco de outro fornecedor', 'UN')"
        " ON CONFLICT DO NOTHING");
    Sql("INSERT INTO vorna_mat.material_fornecedor (sequencial_material_fornecedor, codigo_fornecedor, codigo_material,"
        " codigo_material_fornecedor) VALUES (9607, 504, 9607, 'OUTRO-1') ON CONFLICT DO NOTHING");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.setting);
        testdb::Exec(QStringLiteral("UPDATE vorna.config_vorna SET utiliza_material_fornecedor = %1").arg(c.setting));
        Mostra(7601, 76011);
        // The start values are chosen to fail: a row that is not met leaves its flag false, and
        // the colour of the blocked or selected row would remain clWindowText, which is not what
        // is expected of them.
        int colunas = 0;
        bool saco = false, outro = false;
        TColor vetado = clWindowText, comum = clWindowText, selecionado = clWindowText;
        // The callback stands in for the user while the lookup is open. It reads the rows and
        // paints single cells, then closes with mrCancel, so that no material is chosen and the
        // item must keep 9601.
        dlg->OnModal = [&](TCustomForm *f) {
            auto *p = dynamic_cast<TF_PesquisaGlobal5 *>(f);
            if (!p) return;
            data::TQuery *q = p->Query.get();
            colunas = q->FieldCount();
            int linha = 0;
            for (q->First(); !q->Eof(); q->Next(), ++linha) {
                const qint64 codigo = q->Fields(1)->AsLargeInt();
                TGridDrawCell cell;
                cell.DataSet = q;
                cell.Row = linha;
                if (codigo == 9601) {
                    // With the setting off it is enough that the row is there. With it on, the
                    // third column must also show the code of this invoice's supplier, 'SC-6090'.
                    saco = c.setting == 0 || q->Fields(2)->AsString() == QLatin1String("SC-6090");
                    // The grid's draw handler is called directly with a cell made by hand, which
                    // tests the colour rule without painting. The handler gives its answer by
                    // changing TextColor in the cell.
                    p->DBGrid1->OnDrawColumnCell(nullptr, cell);
                    comum = cell.TextColor;
                    // The colour is put back before the second call. A value left by the first
                    // call could otherwise be taken for the handler's answer for the selected row.
                    cell.TextColor = clWindowText;
                    cell.Selected = cell.Focused = true;
                    p->DBGrid1->OnDrawColumnCell(nullptr, cell);
                    selecionado = cell.TextColor;
                }
                if (codigo == 9604) {
                    p->DBGrid1->OnDrawColumnCell(nullptr, cell);
                    vetado = cell.TextColor;
                }
                if (codigo == 9607) outro = true;
            }
            f->SetModalResult(mrCancel);
        };
        editor->b_fornecedorClick(nullptr);
        // The lambda refers to locals of this round of the loop, so it must be removed before they
        // go out of scope.
        dlg->OnModal = nullptr;
        EXPECT_EQ(colunas, c.colunas);
        EXPECT_TRUE(saco);
        EXPECT_EQ(outro, c.ligadoAOutro);
        EXPECT_EQ(vetado, clRed);
        EXPECT_EQ(comum, clWindowText);
        EXPECT_EQ(selecionado, clWhite);
        EXPECT_EQ(I("CODIGO_MATERIAL").AsInteger(), 9601);
        nota->Q_Item_Entrada->Cancel();
    }
    testdb::Exec(QStringLiteral("UPDATE vorna.config_vorna SET utiliza_material_fornecedor = 0"));
}

// Four inputs are tried on one item: a number that is found, one that exists but is cancelled, a
// text that is no number, and an empty field. The empty field clears the key in silence, because
// an item need not have a remittance.
TEST_F(Item, TheRemittanceNumberIsFoundClearedOrRefused) {
    Sql("INSERT INTO vorna_ven.categoria_pedido (sequencial_categoria_pedido, descricao, remessa_armazenagem) VALUES"
        " (9601, 'Remessa para armazenagem', 1) ON CONFLICT DO NOTHING");
    // The customer is the same entity, 501, as the supplier of invoice 7601. The goods went out to
    // it as a customer and come back from it as a supplier.
    Sql("INSERT INTO vorna_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, uf) VALUES (9601, 501,"
        " 'Rações Pantanal Ltda', '04252011000110', 'MT') ON CONFLICT DO NOTHING");
    Sql("INSERT INTO vorna_ven.produto (codigo_produto, descricao, codigo_material) VALUES (9601, 'Saco avulso', 9601)"
        " ON CONFLICT DO NOTHING");
    // Both notes belong to the same customer and category. What sets 4456 apart is its situation
    // 'C', and with that it counts as not found.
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
        // The item is shown once for all cases, so the key of the case before would still be
        // there. The value 1 belongs to none of the notes and makes it visible whether the exit
        // replaced or cleared the key.
        I("SEQUENCIAL_NOTA_SAIDA").SetValue(1);
        editor->edtNotaRemessa->SetText(QString::fromLatin1(c.texto));
        if (c.mensagem)
            EXPECT_THROW(editor->edtNotaRemessaExit(nullptr), data::EAbort);
        else
            editor->edtNotaRemessaExit(nullptr);
        if (c.mensagem) {
            ASSERT_EQ(dlg->Texts(), QStringList{QString::fromUtf8(c.mensagem)});
            EXPECT_EQ(dlg->Last().type, mtInformation);
        } else {
            EXPECT_TRUE(dlg->Texts().isEmpty());
        }
        // A cleared column reads as 0 here, so one comparison covers both outcomes: 9601 for the
        // note found and 0 for the refused and empty cases.
        EXPECT_EQ(I("SEQUENCIAL_NOTA_SAIDA").AsLargeInt(), c.chave);
    }
}

// This follows the button from the invoice editor through the modal item editor to the stored row.
// It also checks that what was switched for the duration of the editor, the lock on the material
// code and the change flag, is undone afterwards.
TEST_F(Item, ModificaOpensTheEditorAndItsSaveWritesTheItemAndRebuildsTheTaxes) {
    Abre(7601, 76011);
    // Abre leaves the item in edit, but the button is to start the edit itself, as it does for a
    // user who has just selected the row.
    nota->Q_Item_Entrada->Cancel();
    std::vector<QString> telas;
    dlg->OnModal = [&](TCustomForm *f) {
        // The name is recorded before the type is checked, so that any further modal form also
        // lands in the list and fails the comparison below.
        telas.push_back(f->Name());
        auto *e = dynamic_cast<TF_NotasEntradaDetalheItem *>(f);
        if (!e) return;
        EXPECT_TRUE(e->MainTable->FieldByName(QStringLiteral("CODIGO_MATERIAL")).ReadOnly);
        e->MainTable->FieldByName(QStringLiteral("PERCENTUAL_DESCONTO")).SetValue(10);
        // The save button has to be pressed inside the callback, while the editor is still open,
        // with the discount already in the row.
        e->B_Grava->Click();
    };
    // the direct-application box as an item of direct application shown before left it
    nota->CheckBox1->SetChecked(true);
    lista->Q_Nota_Entrada->Edit();
    EXPECT_NO_THROW(nota->b_modifica_itemClick(nullptr)) << dlg->Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(telas, std::vector<QString>{QStringLiteral("F_NotasEntradaDetalheItem")});
    EXPECT_TRUE(dlg->Texts().isEmpty()) << dlg->Texts().join(QLatin1Char('|')).toStdString();
    // 1,000 less 10% stock discount less 25 of the header's discount, plus 10 + 20 + 50 IPI: 95,5 a unit;
    // this item is no direct application
    EXPECT_EQ(testdb::Scalar("SELECT valor_unitario::text || '/' || percentual_desconto::text || '/' ||"
                             " aplicacao_direta::text FROM vorna_mat.item_entrada WHERE id_item_entrada = 76011")
                  .toString(),
              QStringLiteral("95.5000000000/10.0000/0"));
    // The flag must be down again once the save is through, or it would carry over to the next
    // change of an item.
    EXPECT_FALSE(nota->v_ConfirmaAlteracao);
    EXPECT_GT(testdb::Scalar("SELECT count(*) FROM vorna_fis.tributacao_entrada WHERE sequencial_nota_entrada = 7601")
                  .toInt(),
              0);
    // Inside the editor the same field was read-only. Opening and closing must come in pairs, or
    // the material of a new item could not be entered later.
    EXPECT_FALSE(I("CODIGO_MATERIAL").ReadOnly);
    // The seeding leaves the unit cost empty, so it is emptied again. The tax rows are removed as
    // well, because the next test expects none after the answer No.
    Sql("UPDATE vorna_mat.item_entrada SET valor_unitario = NULL, percentual_desconto = 0 WHERE id_item_entrada = 76011");
    Sql("DELETE FROM vorna_fis.tributacao_entrada WHERE sequencial_nota_entrada = 7601");
}

// Leaving the item editor with a change asks whether to save it: No writes
// nothing and leaves the tax rows; Yes saves as the save button does, the
// tax rows rebuilt.
TEST_F(Item, ModificaLeftWithAChangeSavesOnlyOnYesAndThenRebuildsTheTaxes) {
    // The whole row is turned into text, so a change in any column shows, including those this
    // test does not know about.
    auto linha = [] {
        return testdb::Scalar("SELECT row_to_json(i)::text FROM vorna_mat.item_entrada i WHERE id_item_entrada = 76011")
            .toString();
    };
    auto tributos = [] {
        return testdb::Scalar("SELECT count(*) FROM vorna_fis.tributacao_entrada WHERE sequencial_nota_entrada = 7601")
            .toInt();
    };
    // No has to come before Yes: its check for an unchanged item and for no tax rows at all would
    // fail on what the Yes round has written.
    for (int resposta : {mrNo, mrYes}) {
        SCOPED_TRACE(resposta);
        Abre(7601, 76011);
        nota->Q_Item_Entrada->Cancel();
        const QString antes = linha();
        dlg->OnModal = [&](TCustomForm *f) {
            auto *e = dynamic_cast<TF_NotasEntradaDetalheItem *>(f);
            if (!e) return;
            // the stock discount typed and left
            ui::user::Focus(e->DBEdit6);
            // The present value is selected first so that typing replaces it. Otherwise the new
            // digits would be added to the old ones.
            e->DBEdit6->LineEdit()->selectAll();
            ui::user::Type(e->DBEdit6, QStringLiteral("10"));
            // The typed text reaches the row when the field is left. Without this move, closing
            // would find the row unchanged and there would be nothing to ask about.
            ui::user::Focus(e->DBEdit7);
            EXPECT_EQ(e->MainTable->FieldByName(QStringLiteral("PERCENTUAL_DESCONTO")).AsCurrency(), R("10"));
            dlg->ClearMessages();
            // The answer is set before the click because the question is asked and answered inside
            // it. Clearing the messages just before leaves that question as the single entry to be
            // counted.
            dlg->Answer(resposta);
            e->B_Sair->Click();
        };
        lista->Q_Nota_Entrada->Edit();
        EXPECT_NO_THROW(nota->b_modifica_itemClick(nullptr)) << dlg->Texts().join(QLatin1Char('|')).toStdString();
        dlg->OnModal = nullptr;
        // the closing question alone
        EXPECT_EQ(dlg->Texts().size(), 1) << dlg->Texts().join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(nota->v_ConfirmaAlteracao);
        if (resposta == mrNo) {
            EXPECT_EQ(linha(), antes);
            EXPECT_EQ(tributos(), 0);
        } else {
            // 1,000 less 10% stock discount less 25 of the header's discount, plus 10 + 20 + 50 IPI
            EXPECT_EQ(testdb::Scalar("SELECT valor_unitario::text FROM vorna_mat.item_entrada WHERE"
                                     " id_item_entrada = 76011")
                          .toString(),
                      QStringLiteral("95.5000000000"));
            EXPECT_GT(tributos(), 0);
        }
        // Ends the edit of the invoice begun above, so that the next round can open and edit it
        // again.
        lista->Q_Nota_Entrada->Cancel();
    }
    Sql("UPDATE vorna_mat.item_entrada SET valor_unitario = NULL, percentual_desconto = 0 WHERE id_item_entrada = 76011");
    Sql("DELETE FROM vorna_fis.tributacao_entrada WHERE sequencial_nota_entrada = 7601");
}

// The batches are read from the table and not from the editor's query, so the text shows what was
// really saved. A batch is product:quantity:date, for example 9611:25:2030-03-31, with '-' for a
// missing date. Without any batch the aggregate is null and the text empty.
QString Lotes(qint64 item) {
    return testdb::Scalar("SELECT string_agg(sequencial_produto || ':' || quantidade::float8 || ':' ||"
                          " coalesce(to_char(data_validade, 'YYYY-MM-DD'), '-'), ' ' ORDER BY id_lote_validade)"
                          " FROM vorna_mat.lote_validade WHERE sequencial_item_entrada = $1",
                          {QString::number(item)})
        .toString();
}

// Entering the tab prepares a batch for each product of the material, but only when the item has
// none, own or moved. The three items cover an own batch, a moved one and none at all.
TEST_F(Item, EnteringTheBatchTabGeneratesOnceAndTheFamilyShowsDocumentAndReference) {
    Mostra(7621, 76211);
    ASSERT_TRUE(editor->TabLoteValidade->TabVisible());
    // an item with a batch of its own: nothing generated
    editor->PageControl1->SetActivePage(editor->TabLoteValidade);
    // The page is set and then the change handler called by the test itself, so the work of
    // entering the tab is run at a known point.
    editor->PageControl1Change(nullptr);
    EXPECT_EQ(Lotes(76211), QStringLiteral("9611:25:2030-03-31"));
    // Material 9602 belongs to a family with the purchase flag, which brings in the document and
    // reference columns. Material 9605 further down has no family, so the flag is 0 and its
    // columns stay hidden.
    EXPECT_EQ(editor->LoteValidadeCompra, 1);
    EXPECT_TRUE(editor->DBGrid2->Columns()->Items(7)->Visible());
    EXPECT_TRUE(editor->b_ModificaLote->Enabled());
    nota->Q_Item_Entrada->Cancel();
    // an item with only a batch moved to it: nothing generated, the moved quantity counts
    Mostra(7621, 76212);
    editor->PageControl1->SetActivePage(editor->TabLoteValidade);
    editor->PageControl1Change(nullptr);
    // The moved batch still belongs to item 76211, so the table has no batch for this item
    // although the editor's query lists one. Its total takes the 4 that were moved and not the 25
    // of the batch, and 4 is also the item's quantity, so the close accepts it.
    EXPECT_EQ(Lotes(76212), QString());
    EXPECT_EQ(editor->Q_LoteValidade->RecordCount(), 1);
    EXPECT_EQ(editor->TotalLote(), R("4"));
    EXPECT_TRUE(editor->FechaLotes());
    nota->Q_Item_Entrada->Cancel();
    // an item without batches: one of quantity 0 per product, once; a family without the flag
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        Mostra(7621, 76213);
        editor->PageControl1->SetActivePage(editor->TabLoteValidade);
        editor->PageControl1Change(nullptr);
        // Product 9613 is the one product of material 9605. The first pass creates its empty
        // batch, which is stored although the item's edit is cancelled, and the second pass finds
        // it and adds no other.
        EXPECT_EQ(Lotes(76213), QStringLiteral("9613:0:-"));
        EXPECT_EQ(editor->LoteValidadeCompra, 0);
        EXPECT_FALSE(editor->DBGrid2->Columns()->Items(8)->Visible());
        nota->Q_Item_Entrada->Cancel();
    }
    Sql("DELETE FROM vorna_mat.lote_validade WHERE sequencial_item_entrada = 76213");
}

// A batch is validated when it is posted and written straight away, without waiting for the item.
// Its quantity is counted in the product's unit: one pair of product 9613 is 2 kg, so item 76213
// with 6 kg needs 3 pairs.
TEST_F(Item, ABatchIsCheckedInOrderWithItsColumnThenSavedAtOnce) {
    Mostra(7621, 76213);
    editor->PageControl1->SetActivePage(editor->TabLoteValidade);
    editor->PageControl1Change(nullptr);
    data::TQuery *l = editor->Q_LoteValidade;
    // today as the editor's session reads the server's clock: in the workstation's zone
    const QDate hoje =
        testdb::Scalar("SELECT (now() AT TIME ZONE $1)::date", {QString::fromLatin1(QTimeZone::systemTimeZoneId())})
            .toDate();
    // The cases follow the order of the checks: each of the first three corrects what the one
    // before was refused for. The last has everything filled but expires today, which is refused
    // because the date must lie after today. The column number is where the grid's cursor should
    // be put.
    struct Caso {
        const char *quantidade;
        QDate validade;
        const char *lote;
        const char *mensagem;
        int coluna;
    } casos[] = {
        {"0", QDate(), nullptr, "Quantidade do Lote não pode ser zero! ", 4},
        {"3", QDate(), nullptr, "Data de Validade não pode ser nula! ", 5},
        {"3", hoje.addDays(90), nullptr, "Número do Lote não pode ser nulo! ", 6},
        {"3", hoje, "S-7", "Data de Validade tem que ser maior que a Data Atual !", 5},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.mensagem);
        dlg->ClearMessages();
        editor->b_ModificaLoteClick(nullptr);
        l->FieldByName(QStringLiteral("QUANTIDADE")).SetValue(QString::fromLatin1(c.quantidade));
        // A default QDate is invalid and is turned into a null value, so the missing date really
        // is an empty column and not some odd date.
        l->FieldByName(QStringLiteral("DATA_VALIDADE")).SetValue(c.validade.isValid() ? QVariant(c.validade) : QVariant());
        l->FieldByName(QStringLiteral("NUMERO_LOTE_FABRICA")).SetValue(c.lote ? QString::fromLatin1(c.lote) : QString());
        EXPECT_THROW(l->Post(), data::EAbort);
        EXPECT_EQ(dlg->Texts(), QStringList{QString::fromUtf8(c.mensagem)});
        EXPECT_EQ(editor->DBGrid2->SelectedIndex(), c.coluna);
        // The refused change has not reached the table: the generated batch still has quantity 0
        // and no date. Cancel then clears the edit for the next case.
        EXPECT_EQ(Lotes(76213), QStringLiteral("9613:0:-"));
        l->Cancel();
    }
    // 4 pairs are 8 kg: more than the item's 6 is kept, with its message, and the close is refused
    dlg->ClearMessages();
    editor->b_ModificaLoteClick(nullptr);
    l->FieldByName(QStringLiteral("QUANTIDADE")).SetValue(4);
    l->FieldByName(QStringLiteral("DATA_VALIDADE")).SetValue(hoje.addDays(90));
    l->FieldByName(QStringLiteral("NUMERO_LOTE_FABRICA")).SetValue(QStringLiteral("S-7"));
    l->Post();
    EXPECT_EQ(dlg->Texts(), QStringList{QStringLiteral("Quantidade do Lote não pode ser maior que a Quantidade da Nota !")});
    // The stored quantity stays in pairs, while the total below is converted to the material's
    // unit, 4 x 2 = 8. Comparing the 4 directly with the item's 6 would miss the excess.
    EXPECT_EQ(Lotes(76213), QStringLiteral("9613:4:") + hoje.addDays(90).toString(Qt::ISODate));
    EXPECT_EQ(editor->TotalLote(), R("8"));
    dlg->ClearMessages();
    // The action starts as caHide so that caNone can only come from the handler. The excess was
    // allowed at the post, and it is the close that holds the user until both quantities agree.
    TCloseAction a = caHide;
    editor->FormClose(nullptr, a);
    EXPECT_EQ(a, caNone);
    EXPECT_EQ(dlg->Texts(), QStringList{QStringLiteral("Quantidade da Nota divergente da Quantidade do Lote!")});
    // 3 pairs are the 6 kg: the close goes on
    editor->b_ModificaLoteClick(nullptr);
    l->FieldByName(QStringLiteral("QUANTIDADE")).SetValue(3);
    l->Post();
    EXPECT_TRUE(editor->FechaLotes());
    EXPECT_EQ(Lotes(76213), QStringLiteral("9613:3:") + hoje.addDays(90).toString(Qt::ISODate));
    Sql("DELETE FROM vorna_mat.lote_validade WHERE sequencial_item_entrada = 76213");
}

// The check sits on the post of the item itself, so it holds even when the item editor's close is
// not involved. Item 76012 is of a batch material and starts with 25 kg but no batch.
TEST_F(Item, TheInvoiceEditorPostsAnItemOnlyWithItsBatchesAddingUpAndItsStockQuantityConverted) {
    Mostra(7601, 76012);
    // A wrong stock quantity is set on purpose. The successful post further down must work it out
    // again from the 25 kg entered, so 25 replaces the 1.
    I("QUANTIDADE").SetValue(1);
    EXPECT_THROW(nota->Q_Item_Entrada->Post(), data::EAbort);
    EXPECT_EQ(dlg->Texts(), QStringList{QStringLiteral("Quantidade da Nota divergente da Quantidade do Lote!")});
    dlg->ClearMessages();
    Sql("INSERT INTO vorna_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, quantidade,"
        " data_validade, numero_lote_fabrica) VALUES (96012, 76012, 9612, 25, DATE '2030-05-31', 'B-1')");
    // The first post was stopped with the row still in edit, so it can simply be repeated now that
    // a batch of 25 covers the item.
    nota->Q_Item_Entrada->Post();
    EXPECT_TRUE(dlg->Texts().isEmpty()) << dlg->Texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(I("QUANTIDADE").AsCurrency(), R("25"));
    // Takes back the posted change, so the seeded item stays as it was for other tests.
    nota->Q_Item_Entrada->CancelUpdates();
    Sql("DELETE FROM vorna_mat.lote_validade WHERE id_lote_validade = 96012");
}

// Moving between the grid's columns does work of its own: a complete batch is posted without a
// save button, and a row without product is thrown away. The test moves the selected column and
// looks at the state of the query after each move.
TEST_F(Item, LeavingTheGridsColumnsPostsACompleteBatchAndDropsARowWithoutProduct) {
    Mostra(7621, 76213);
    editor->PageControl1->SetActivePage(editor->TabLoteValidade);
    editor->PageControl1Change(nullptr);
    data::TQuery *l = editor->Q_LoteValidade;
    TDBGrid *g = editor->DBGrid2;
    // The date is taken from the server and set well ahead, since a batch that does not expire
    // after today would be refused.
    const QDate validade = testdb::Scalar("SELECT vorna.data_servidor()::date + 60").toDate();
    editor->b_ModificaLoteClick(nullptr);
    l->FieldByName(QStringLiteral("QUANTIDADE")).SetValue(3);
    g->SetSelectedIndex(4);   // "Qtde"
    EXPECT_TRUE(basecomum::EmEdicao(l));   // not all filled yet: leaving "Qtde" waits
    g->SetSelectedIndex(5);
    EXPECT_TRUE(basecomum::EmEdicao(l));
    l->FieldByName(QStringLiteral("DATA_VALIDADE")).SetValue(validade);
    l->FieldByName(QStringLiteral("NUMERO_LOTE_FABRICA")).SetValue(QStringLiteral("C-1"));
    g->SetSelectedIndex(6);   // leaving "Validade" with all three filled posts and saves
    EXPECT_FALSE(basecomum::EmEdicao(l));
    EXPECT_EQ(Lotes(76213), QStringLiteral("9613:3:") + validade.toString(Qt::ISODate));
    // leaving the last column goes back to the first
    g->SetSelectedIndex(7);
    EXPECT_EQ(g->SelectedIndex(), 0);
    // a row without product is dropped when its last column is left
    l->Append();
    g->SetSelectedIndex(6);
    g->SetSelectedIndex(7);
    // The appended row is gone and the batch saved before is still there. No message may appear
    // for it, since dropping an empty row is no error.
    EXPECT_EQ(l->RecordCount(), 1);
    EXPECT_TRUE(dlg->Texts().isEmpty()) << dlg->Texts().join(QLatin1Char('|')).toStdString();
    Sql("DELETE FROM vorna_mat.lote_validade WHERE sequencial_item_entrada = 76213");
}

// A batch save commits by itself when no transaction is open, but must leave one begun by the
// caller alone. The second part covers the close, which removes batches left at quantity 0.
TEST_F(Item, ClosingRemovesEmptyBatchesAndASaveJoinsTheCallersTransaction) {
    // The row is inserted before the item is shown, so the tab finds two batches: the seeded one
    // of 25 and this empty one.
    Sql("INSERT INTO vorna_mat.lote_validade (id_lote_validade, sequencial_item_entrada, sequencial_produto, quantidade)"
        " VALUES (96212, 76211, 9612, 0)");
    Mostra(7621, 76211);
    editor->PageControl1->SetActivePage(editor->TabLoteValidade);
    editor->PageControl1Change(nullptr);
    EXPECT_EQ(editor->Q_LoteValidade->RecordCount(), 2);
    // a save inside a transaction of the caller is not committed by the batch
    data::TDatabase *db = data::TDatabase::FindDatabase(QStringLiteral("Data_Base"));
    db->StartTransaction();
    ASSERT_TRUE(editor->Q_LoteValidade->Locate(QStringLiteral("ID_LOTE_VALIDADE"), 96211));
    editor->b_ModificaLoteClick(nullptr);
    editor->Q_LoteValidade->FieldByName(QStringLiteral("NUMERO_LOTE_FABRICA")).SetValue(QStringLiteral("A-2"));
    editor->Q_LoteValidade->Post();
    // Had the save committed, the transaction would be over here. The rollback and the old number
    // 'A-1' in the table then prove that the save was really part of it.
    EXPECT_TRUE(db->InTransaction());
    db->Rollback();
    EXPECT_EQ(testdb::Scalar("SELECT numero_lote_fabrica FROM vorna_mat.lote_validade WHERE id_lote_validade = 96211")
                  .toString(),
              QStringLiteral("A-1"));
    // the close removes the batch of quantity 0
    EXPECT_TRUE(editor->FechaLotes());
    // What remains is the seeded batch, so this test needs no clean-up of its own.
    EXPECT_EQ(Lotes(76211), QStringLiteral("9611:25:2030-03-31"));
}

// Two cases where an edit of a batch must not write all its columns: a moved batch, whose quantity
// belongs to the move, and an invoice of origin 'R', where just the expiry date may change.
TEST_F(Item, AMovedQuantityChangesTheMoveAndOriginRWritesOnlyTheDate) {
    Mostra(7621, 76212);
    editor->PageControl1->SetActivePage(editor->TabLoteValidade);
    editor->PageControl1Change(nullptr);
    data::TQuery *l = editor->Q_LoteValidade;
    editor->b_ModificaLoteClick(nullptr);
    l->FieldByName(QStringLiteral("QUANTIDADE")).SetValue(3);
    l->Post();
    EXPECT_EQ(testdb::Scalar("SELECT quantidade::float8 FROM vorna_mat.lote_validade_transferencia WHERE"
                             " id_lote_validade_transferencia = 96211")
                  .toDouble(),
              3.0);
    // The batch the goods came from keeps its 25. Writing the 3 there would falsify the quantity
    // of item 76211.
    EXPECT_EQ(Lotes(76211), QStringLiteral("9611:25:2030-03-31"));
    // Puts back the 4 that the test of the batch tab expects in this move.
    Sql("UPDATE vorna_mat.lote_validade_transferencia SET quantidade = 4 WHERE id_lote_validade_transferencia = 96211");
    nota->Q_Item_Entrada->Cancel();
    // an invoice of origin "R": the tab opens, "Modifica" stays off, only the date reaches the batch
    Mostra(7602, 76021);
    EXPECT_FALSE(editor->b_ModificaLote->Enabled());
    editor->PageControl1->SetActivePage(editor->TabLoteValidade);
    editor->PageControl1Change(nullptr);
    EXPECT_FALSE(editor->b_ModificaLote->Enabled());
    // The button is off for this origin, so the row is put in edit directly. This shows that the
    // limit also lies in the update statement and does not depend on the button alone.
    l->Edit();
    l->FieldByName(QStringLiteral("QUANTIDADE")).SetValue(2);
    l->FieldByName(QStringLiteral("NUMERO_LOTE_FABRICA")).SetValue(QStringLiteral("R-9"));
    l->FieldByName(QStringLiteral("DATA_VALIDADE")).SetValue(QDate(2030, 2, 28));
    l->Post();
    // Of the three values set, the table takes the date. The quantity stays at 5, and the number
    // is still 'R-1', as checked below.
    EXPECT_EQ(Lotes(76021), QStringLiteral("9611:5:2030-02-28"));
    EXPECT_EQ(testdb::Scalar("SELECT numero_lote_fabrica FROM vorna_mat.lote_validade WHERE id_lote_validade = 96021")
                  .toString(),
              QStringLiteral("R-1"));
}

// A split line of item 76011 (material 9601, warehouse 9601, invoice 7601).
void Linha(qint64 chave, qint64 empenho, const char *objeto, const char *valor) {
    // The cost object and the value go into the statement as plain text, so the caller can pass
    // "NULL" for a line without a cost object, or a value with more than two decimals.
    testdb::Exec(QStringLiteral("INSERT INTO vorna_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada,"
                                " codigo_material, codigo_almoxarifado, sequencial_nota_entrada, codigo_empenho,"
                                " codigo_objeto_custo, valor) VALUES (%1, 9601, 9601, 7601, %2, %3, %4)")
                     .arg(chave)
                     .arg(empenho)
                     .arg(QString::fromLatin1(objeto), QString::fromLatin1(valor)));
}

TEST_F(Item, TheSplitTotalsWithAndWithoutTheHeadersDiscount) {
    Linha(96101, 960001, "9601", "600");
    Mostra(7601, 76011);
    editor->AbreRateio();   // as its tab is shown
    data::TQuery *t = editor->Q_Total_Custo;
    ASSERT_EQ(t->RecordCount(), 1);
    // The helper keeps the query and not its values, so it goes on reading correctly after the
    // totals are opened again or another item is shown.
    auto c = [t](const char *n) { return t->FieldByName(QString::fromLatin1(n)).AsCurrency(); };
    // 1.050 of a header of 4.000 with 100 of discount: 26,25 its share; the goods' share 25
    EXPECT_EQ(c("VALOR_DISTRIBUIDO"), R("600"));
    // Two remainders are offered. This one takes the discount's share on the item's total: 1,050 -
    // 26.25 - 600 = 423.75. The other takes the share on the goods: 1,050 - 25 - 600 = 425.
    EXPECT_EQ(c("A_DISTRIBUIR_"), R("423.75"));
    EXPECT_EQ(c("VALOR_TOTAL"), R("1050"));
    EXPECT_EQ(c("VALOR_MERCADORIA"), R("1000"));
    EXPECT_EQ(c("A_DISTRIBUIR"), R("425"));
    EXPECT_EQ(c("VLR_AUX"), R("1023.75"));
    // an item discount anywhere on the invoice: no share of the header's discount
    I("VALOR_DESCONTO_ITEM").SetValue(1);
    // The totals are a query of their own and do not follow a change in the item's row until
    // opened again. Without the header's share the remainder is 1,050 - 600 = 450.
    editor->AbreTotalCusto();
    EXPECT_EQ(c("A_DISTRIBUIR"), R("450"));
    nota->Q_Item_Entrada->Cancel();
    // an invoice without discount
    Mostra(7611, 76111);
    editor->AbreRateio();
    // With no split line at all the sum must read as 0, so that the whole 100 remains to be
    // distributed.
    EXPECT_EQ(c("VALOR_DISTRIBUIDO"), R("0"));
    EXPECT_EQ(c("A_DISTRIBUIR_"), R("100"));
    EXPECT_EQ(c("A_DISTRIBUIR"), R("100"));
    Sql("DELETE FROM vorna_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 7601");
}

// The sum of the lines is compared with the item's total less its discount, both rounded to two
// decimals. So 600 + 449.996 passes as 1,050.00, while 600 + 449.99 is a cent short and is refused
// with both amounts in the message.
TEST_F(Item, TheSplitMustAddUpToTheItemAtTheCent) {
    struct Caso {
        const char *nome;
        std::vector<const char *> linhas;
        const char *descontoNota;
        const char *mensagem;
    } casos[] = {
        {"sem linha", {}, "0", "O total do rateio custo ( 0,00 ) não confere com o \nvalor da nota ( 1.050,00 ) !"},
        {"um centavo a menos", {"600", "449.99"}, "0",
         "O total do rateio custo ( 1.049,99 ) não confere com o \nvalor da nota ( 1.050,00 ) !"},
        {"abaixo do centavo confere", {"600", "449.996"}, "0", nullptr},
        {"confere", {"600", "450"}, "0", nullptr},
        {"desconto do cabeçalho sai do item", {"600", "450"}, "25",
         "O total do rateio custo ( 1.050,00 ) não confere com o \nvalor da nota ( 1.025,00 ) !"},
        {"desconto do cabeçalho confere", {"600", "425"}, "25", nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Sql("DELETE FROM vorna_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 7601");
        qint64 chave = 96111;
        for (const char *v : c.linhas) Linha(chave++, 960001, "9601", v);
        Mostra(7601, 76011);
        // The discount is set in the item's row and not in the header. With 25 the amount to reach
        // falls from 1,050 to 1,025, so the split of 1,050 that was right before becomes wrong.
        I("DESCONTO_NOTA").SetValue(QString::fromLatin1(c.descontoNota));
        dlg->ClearMessages();
        // The result and the message have to agree: false comes with one error text, true with
        // none.
        EXPECT_EQ(editor->Verifica_Rateio(), c.mensagem == nullptr);
        if (c.mensagem) {
            EXPECT_EQ(dlg->Texts(), QStringList{QString::fromUtf8(c.mensagem)});
            EXPECT_EQ(dlg->Last().type, mtError);
        } else {
            EXPECT_TRUE(dlg->Texts().isEmpty());
        }
        nota->Q_Item_Entrada->Cancel();
    }
    // the close runs the check for a direct application, and is refused
    Sql("DELETE FROM vorna_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 7601");
    Mostra(7601, 76011);
    // The category does not ask for a split here, so the tick for direct application is what makes
    // the close check it. No line exists, so the check must fail.
    editor->CheckBox1->SetChecked(true);
    dlg->ClearMessages();
    TCloseAction a = caHide;
    editor->FormClose(nullptr, a);
    EXPECT_EQ(a, caNone);
    EXPECT_EQ(dlg->Texts().size(), 1);
    // The refused close must not post or cancel the item, or the user would lose the chance to
    // correct the split.
    EXPECT_TRUE(basecomum::EmEdicao(nota->Q_Item_Entrada));
    editor->CheckBox1->SetChecked(false);
    // an item without goods value is never checked
    I("VALOR_MERCADORIA").SetValue(0);
    EXPECT_TRUE(editor->Verifica_Rateio());
}

// The line editor on a line of item 76011 in the given mode.
class Linhas : public Item {
protected:
    // A null pointer writes SQL NULL and other text is put in quotes, so the default mode stays
    // apart from a named one. The update has no WHERE clause and affects the settings for
    // everyone.
    void Modo(int unificado, const char *calculo) {
        testdb::Exec(QStringLiteral("UPDATE vorna.config_vorna SET plano_contas_unificado = %1, calculo_faturamento = %2")
                         .arg(unificado)
                         .arg(calculo ? QStringLiteral("'%1'").arg(QString::fromLatin1(calculo)) : QStringLiteral("NULL")));
    }
    // The googletest framework also runs this after a failed assertion, so the mode and the lines
    // of invoice 7601 are put back even when a test stops halfway. The form is freed afterwards by
    // the inherited part.
    void TearDown() override {
        Modo(0, nullptr);
        Sql("DELETE FROM vorna_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 7601");
        Item::TearDown();
    }
    // The mode is written before the item is shown, since the show reads the settings. The old
    // lines are deleted so that the split holds one known line, with commitment 960005 and no cost
    // object, and that line is left in edit for the test to change.
    TF_NotasEntradaDetalheItemObjetoCustoDetalhe *AbreLinha(int unificado, const char *calculo) {
        Modo(unificado, calculo);
        Sql("DELETE FROM vorna_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 7601");
        Linha(96201, 960005, "NULL", "100");
        Mostra(7601, 76011);
        editor->AbreRateio();   // as its tab is shown
        TF_NotasEntradaDetalheItemObjetoCustoDetalhe *l = editor->F_NotasEntradaDetalheItemObjetoCustoDetalhe;
        // The line editor normally gets this from the button that opens it. The tests call its
        // checks without opening it, so the value has to be handed over here.
        l->plano_contas_unificado = unificado;
        editor->Q_Objeto_Custo_Empenho->Edit();
        return l;
    }
    data::TField &L(const char *c) { return editor->Q_Objeto_Custo_Empenho->FieldByName(QString::fromLatin1(c)); }
};

// In the unified chart the number of cost objects tied to the account decides. One object is
// imposed, none is allowed when the account has no cost centre, and with several, or with a cost
// centre but no object listed, the user may choose.
TEST_F(Linhas, TheCommitmentsAccountSetsOrFreesTheCostObject) {
    struct Caso {
        const char *nome;
        qint64 empenho;
        QVariant objeto;   // what the line holds after the account is read
        bool livre;
    } casos[] = {
        {"uma conta com um objeto o impõe", 960004, 9601, false},
        {"uma conta sem centro de custo o limpa", 960006, QVariant(), false},
        {"uma conta com dois objetos deixa escolher", 960001, 9602, true},
        {"uma conta sem objetos deixa escolher", 960005, 9602, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TF_NotasEntradaDetalheItemObjetoCustoDetalhe *l = AbreLinha(1, nullptr);
        // The line starts with 9602, an object the user may use. That way an imposed 9601, a
        // cleared column and an untouched choice can all be told apart.
        L("CODIGO_OBJETO_CUSTO").SetValue(9602);
        L("CODIGO_EMPENHO").SetValue(c.empenho);
        l->verifica_conta_contabil(c.empenho);
        EXPECT_EQ(L("CODIGO_OBJETO_CUSTO").IsNull() ? QVariant() : QVariant(L("CODIGO_OBJETO_CUSTO").AsInteger()), c.objeto);
        // The button and the edit must agree: when the account settles the object, the button is
        // off and the edit read-only, and both are opened when there is a choice.
        EXPECT_EQ(l->b_objeto_custo->Enabled(), c.livre);
        EXPECT_EQ(l->DBEdit1->ReadOnly(), !c.livre);
        editor->Q_Objeto_Custo_Empenho->Cancel();
        nota->Q_Item_Entrada->Cancel();
    }
}

// The demo user has cost objects 9601, 9602 and the inactive 9604, but not 9603. In the default
// mode a commitment must be linked to one of them, METODO_C asks only that it exists, and the
// unified chart looks at the account. The cost object must be the user's own in all three.
TEST_F(Linhas, CommitmentAndCostObjectChecksByModeWithTheirTexts) {
    const char *naoPermitidoEmpenho = "Empenho não cadastrado ou não permitido para o usuário!";
    const char *naoPermitidoObjeto = "Objeto Custo não cadastrado ou não permitido para o usuário!";
    struct Caso {
        const char *nome;
        int unificado;
        const char *calculo;
        qint64 empenho;
        // This one field selects both the value to set and the handler to call: DBEdit1Exit checks
        // the cost object, DBEdit2Exit the commitment.
        const char *objeto;   // nullptr: the commitment's exit is checked
        const char *mensagem;
    } casos[] = {
        {"empenho do usuário", 0, nullptr, 960001, nullptr, nullptr},
        {"empenho sem vínculo com o usuário", 0, nullptr, 960005, nullptr, naoPermitidoEmpenho},
        {"empenho desativado", 0, nullptr, 960002, nullptr, "Empenho Desativado!!"},
        {"empenho fora do financeiro", 0, nullptr, 960003, nullptr, "Empenho não ativado para Financeiro!!"},
        {"METODO_C: só a existência do empenho", 0, "METODO_C", 960005, nullptr, nullptr},
        {"METODO_C: empenho inexistente", 0, "METODO_C", 969999, nullptr, naoPermitidoEmpenho},
        {"unificado: conta com dois objetos do usuário", 1, nullptr, 960001, nullptr, nullptr},
        {"unificado: conta sem objetos aceita", 1, nullptr, 960005, nullptr, nullptr},
        {"objeto ligado ao empenho", 0, nullptr, 960001, "9602", nullptr},
        {"objeto de outro usuário", 0, nullptr, 960001, "9603", naoPermitidoObjeto},
        {"objeto inativo do usuário", 1, nullptr, 960005, "9604", "Objeto de Custo não esta Ativo!!"},
        {"objeto inexistente", 1, nullptr, 960005, "9699", naoPermitidoObjeto},
        {"unificado, conta sem objetos: objeto do usuário", 1, nullptr, 960005, "9602", nullptr},
        {"unificado, conta sem objetos: objeto alheio recusado", 1, nullptr, 960005, "9603", naoPermitidoObjeto},
        {"METODO_C: objeto alheio recusado", 0, "METODO_C", 960005, "9603", naoPermitidoObjeto},
        {"METODO_C: objeto do usuário sem vínculo", 0, "METODO_C", 960005, "9601", nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TF_NotasEntradaDetalheItemObjetoCustoDetalhe *l = AbreLinha(c.unificado, c.calculo);
        L("CODIGO_EMPENHO").SetValue(c.empenho);
        if (c.objeto) L("CODIGO_OBJETO_CUSTO").SetValue(QString::fromLatin1(c.objeto));
        dlg->ClearMessages();
        if (c.mensagem) {
            EXPECT_THROW(c.objeto ? l->DBEdit1Exit(nullptr) : l->DBEdit2Exit(nullptr), data::EAbort);
            EXPECT_EQ(dlg->Texts(), QStringList{QString::fromUtf8(c.mensagem)});
            EXPECT_EQ(dlg->Last().type, mtWarning);
        } else {
            EXPECT_NO_THROW(c.objeto ? l->DBEdit1Exit(nullptr) : l->DBEdit2Exit(nullptr));
            EXPECT_TRUE(dlg->Texts().isEmpty()) << dlg->Texts().join(QLatin1Char('|')).toStdString();
            // An accepted code has its description filled in beside it, which shows that the exit
            // found the row and did not merely stay silent.
            EXPECT_FALSE(L(c.objeto ? "DESCRICAO_OBJETO_CUSTO" : "DESCRICAO_EMPENHO").IsNull());
        }
        editor->Q_Objeto_Custo_Empenho->Cancel();
        nota->Q_Item_Entrada->Cancel();
    }
}

// The same rules are checked here where the line is posted, so a code that was put in without
// passing through the exits is caught too. Posting may also correct the cost object, as with
// account 960006, which has no cost centre and loses its 9601.
TEST_F(Linhas, APostedLineIsValidatedByItsAccountAndTheUsersCostObjects) {
    struct Caso {
        const char *nome;
        qint64 empenho;
        const char *objeto;
        const char *mensagem;
        const char *gravado;   // the cost object written
    } casos[] = {
        {"objeto ligado à conta", 960001, "9602", nullptr, "9602"},
        {"objeto fora da tabela de rateio", 960001, "9603",
         "Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ", nullptr},
        {"conta sem centro de custo limpa o objeto", 960006, "9601", nullptr, ""},
        {"conta com um objeto: o da conta", 960004, "9601", nullptr, "9601"},
        {"conta de outro grupo", 960007, nullptr,
         "Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano "
         "de Contas! ",
         nullptr},
        {"conta sem objetos: objeto alheio", 960005, "9603", "Objeto Custo não cadastrado ou não permitido para o usuário!",
         nullptr},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        AbreLinha(1, nullptr);
        L("CODIGO_EMPENHO").SetValue(c.empenho);
        // A missing object is set as an empty text, which also removes what an earlier value left
        // in the line.
        L("CODIGO_OBJETO_CUSTO").SetValue(c.objeto ? QString::fromLatin1(c.objeto) : QString());
        dlg->ClearMessages();
        if (c.mensagem) {
            EXPECT_THROW(editor->Q_Objeto_Custo_Empenho->Post(), data::EAbort);
            EXPECT_EQ(dlg->Texts(), QStringList{QString::fromUtf8(c.mensagem)});
            // A refused post leaves the line in edit, so the edit is cancelled here before the
            // pending updates are dropped below.
            editor->Q_Objeto_Custo_Empenho->Cancel();
        } else {
            editor->Q_Objeto_Custo_Empenho->Post();
            EXPECT_TRUE(dlg->Texts().isEmpty()) << dlg->Texts().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(L("CODIGO_OBJETO_CUSTO").AsString(), QString::fromLatin1(c.gravado));
        }
        editor->Q_Objeto_Custo_Empenho->CancelUpdates();
        nota->Q_Item_Entrada->Cancel();
    }
    // a new line takes its key from the sequence and the item's material, warehouse and invoice
    AbreLinha(0, nullptr);
    // AbreLinha leaves its line in edit. That edit is given up first, so that appending does not
    // post it along the way.
    editor->Q_Objeto_Custo_Empenho->Cancel();
    editor->Q_Objeto_Custo_Empenho->Append();
    L("CODIGO_EMPENHO").SetValue(960001);
    L("CODIGO_OBJETO_CUSTO").SetValue(9601);
    L("VALOR").SetValue(50);
    editor->Q_Objeto_Custo_Empenho->Post();
    // The test sets the commitment, the object and the value. The key and the three columns
    // checked next must have been filled in while the line was inserted and posted.
    EXPECT_GT(L("ID_OBJETO_CUSTO_ITEM_ENTRADA").AsLargeInt(), 0);
    EXPECT_EQ(L("CODIGO_MATERIAL").AsInteger(), 9601);
    EXPECT_EQ(L("CODIGO_ALMOXARIFADO").AsInteger(), 9601);
    EXPECT_EQ(L("SEQUENCIAL_NOTA_ENTRADA").AsInteger(), 7601);
    editor->Q_Objeto_Custo_Empenho->CancelUpdates();
}

// Two openings are compared: an ordinary material in the unified chart, and diesel oil, material
// 9606, without it. The diesel belongs to group 96 and family 9601, the pair named as fuel in the
// fleet parameters of company 1, so the fleet fields appear.
TEST_F(Linhas, ModificaOpensTheLineEditorWithItsCaptionAndTheFleetGroupForFuels) {
    struct Visto {
        QString rotulo;
        bool frotas = false;
        int altura = 0;
    };
    for (auto [unificado, item, rotulo, frotas] :
         {std::tuple<int, qint64, const char *, bool>{1, 76011, "Conta Contábil", false},
          {0, 76214, "Empenho", true}}) {
        SCOPED_TRACE(rotulo);
        Modo(unificado, nullptr);
        Sql("DELETE FROM vorna_mat.objeto_custo_item_entrada WHERE id_objeto_custo_item_entrada = 96301");
        // The material and the invoice are taken from the item itself, so one statement serves
        // both items. The line must match them, as it is tied to the item by material, warehouse
        // and invoice and not by the item's key.
        testdb::Exec(QStringLiteral("INSERT INTO vorna_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada,"
                                    " codigo_material, codigo_almoxarifado, sequencial_nota_entrada, codigo_empenho,"
                                    " codigo_objeto_custo, valor) SELECT 96301, codigo_material, 9601,"
                                    " sequencial_nota_entrada, 960005, 9601, 10 FROM vorna_mat.item_entrada WHERE"
                                    " id_item_entrada = %1")
                         .arg(item));
        Mostra(item == 76011 ? 7601 : 7621, item);
        editor->AbreRateio();   // as its tab is shown
        Visto visto;
        dlg->OnModal = [&](TCustomForm *f) {
            if (auto *l = dynamic_cast<TF_NotasEntradaDetalheItemObjetoCustoDetalhe *>(f)) {
                visto.rotulo = l->Label2->Caption();
                visto.frotas = l->gpbFrotas->Visible();
                visto.altura = l->Height();
            }
            // The form is closed whatever its type, since one that stayed open would leave the
            // test waiting inside the click.
            f->Close();
        };
        EXPECT_TRUE(editor->b_modify_obj_custo_empenho->Enabled());
        editor->b_modify_obj_custo_empenhoClick(editor->b_modify_obj_custo_empenho);
        EXPECT_EQ(visto.rotulo, QString::fromUtf8(rotulo));
        EXPECT_EQ(visto.frotas, frotas);
        // The window grows from 240 to 325 to make room for the fleet group, and must stay at the
        // smaller height when that group is hidden.
        EXPECT_EQ(visto.altura, frotas ? 325 : 240);
        EXPECT_EQ(editor->DBGrid1->Columns()->Items(2)->Title()->Caption(), QString::fromUtf8(rotulo));
        dlg->OnModal = nullptr;
        nota->Q_Item_Entrada->Cancel();
    }
    // The inherited clean-up removes the lines of invoice 7601, but the second round put this one
    // on invoice 7621, so it is deleted by its key.
    Sql("DELETE FROM vorna_mat.objeto_custo_item_entrada WHERE id_objeto_custo_item_entrada = 96301");
}

} // namespace
