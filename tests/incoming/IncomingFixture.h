// A small fiscal register and a company's incoming invoices on the harness'
// database: tax situation codes, CFOPs and their credit codes, suppliers (a
// feed company, a carrier, a cattle producer who is a natural person),
// materials, categories, and the session of the demo user.
#pragma once

#include "frame/FrameFixture.h"
#include "platform/data/Currency.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiTesting.h"
#include "incoming/U_NotasEntrada.h"
#include "incoming/U_NotasEntradaDetalhe.h"
#include "incoming/U_NotasEntradaDetalheItem.h"

#include <memory>

namespace incomingtest {

// Expected amounts are written as decimal text with a point, such as R("105.5"), and parsed
// straight into currency. No double takes part, so a comparison with AsCurrency is exact to the
// last decimal.
inline data::Currency R(const char *t) {
    return data::Currency::Parse(QString::fromLatin1(t));
}

// The statements carry accented names such as 'Frigorífico', so the literal is decoded as UTF-8.
// Latin-1, which the helpers for plain ASCII column names use, would turn each accented letter
// into two characters and spoil later comparisons of names.
inline void Sql(const char *sql) {
    testdb::Exec(QString::fromUtf8(sql));
}

// These are plain inserts with no ON CONFLICT clause, unlike some of the seeding in the tests, so
// the function is meant to run once on a database. Entrada::SetUp guards it with a flag.
inline void SemeiaCadastro() {
    const char *sql[] = {
        "INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, cnpj, uf) VALUES"
        " (1, 'Frigorífico Vale do Teles', '03774688000155', 'MT'), (2, 'Frigorífico Vale - Planta 2',"
        " '03774688000236', 'MT'), (9, 'Empresa Alheia', '11222333000181', 'SP')",
        "INSERT INTO vorna.usuario_empresa (usuario, codigo_empresa) VALUES ('OPERADOR', 1), ('OPERADOR', 2)",
        "INSERT INTO vorna_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$')",
        "INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, nome, cpf_cnpj, simples_nacional)"
        " VALUES (501, 501, 'J', 'Rações Pantanal Ltda', '04252011000110', 1),"
        " (502, 502, 'J', 'Transportes Chapada Ltda', '07526557000100', 0),"
        " (503, 503, 'F', 'João Batista Pecuarista', '52998224725', 0),"
        " (504, 504, 'J', 'Embalagens Paulista S.A.', '61585865000151', 0),"
        " (601, 601, 'J', 'Supermercado Cuiabá', '33000167000101', 0),"
        " (602, 602, 'F', 'Maria Consumidora', '11144477735', 0)",
        "INSERT INTO vorna_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, forma_calculo_difal)"
        " VALUES (501, 501, 'Rações Pantanal Ltda', '04252011000110', 'MT', 'U'),"
        " (502, 502, 'Transportes Chapada Ltda', '07526557000100', 'MT', 'U'),"
        " (503, 503, 'João Batista Pecuarista', '52998224725', 'MT', 'U'),"
        " (504, 504, 'Embalagens Paulista S.A.', '61585865000151', 'SP', NULL)",
        "INSERT INTO vorna_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, uf, consumidor_final) VALUES"
        " (601, 601, 'Supermercado Cuiabá', '33000167000101', 'MT', 0), (602, 602, 'Maria Consumidora',"
        " '11144477735', 'GO', 1)",
        "INSERT INTO vorna_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, descricao,"
        " forma_calculo_difal, possui_excecao_regra_difal) VALUES (1, '23099090', 'Rações', 'U', 0),"
        " (2, '39232190', 'Sacos plásticos', 'D', 1)",
        "INSERT INTO vorna_mat.material (codigo_material, nome, unidade, id_classificacao_fiscal) VALUES"
        " (9001, 'Ração bovina', 'KG', 1), (9002, 'Saco plástico 60x90', 'UN', 2)",
        "INSERT INTO vorna_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, diferimento,"
        " codigo_tipo_tributacao, operacao) VALUES ('000', 'Tributada integralmente', 0, 1, 'E'),"
        " ('020', 'Com redução de base', 0, 1, 'E'), ('040', 'Isenta', 0, 2, 'E'), ('041', 'Não tributada', 0, 3, 'E'),"
        " ('051', 'Diferimento', 1, 1, 'E'), ('060', 'ICMS cobrado por ST', 0, 5, 'E'), ('090', 'Outras', 0, 3, 'E')",
        "INSERT INTO vorna_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao,"
        " codigo_tipo_tributacao, tributado_aliquota_zero) VALUES ('00', 'Entrada com crédito', 'E', 1, 0),"
        " ('01', 'Entrada alíquota zero', 'E', 1, 1), ('02', 'Entrada isenta', 'E', 2, 0),"
        " ('49', 'Outras entradas', 'E', 3, 0), ('50', 'Saída tributada', 'S', 1, 0)",
        "INSERT INTO vorna_fis.situacao_tributaria_pis_cofins (codigo_situacao_pis_cofins, descricao, operacao,"
        " codigo_tipo_tributacao, tributado_aliquota_zero, permite_pessoa_fisica) VALUES"
        " ('50', 'Crédito vinculado a receita tributada', 'E', 1, 0, 0), ('70', 'Aquisição sem crédito', 'E', 2, 0, 1),"
        " ('73', 'Aquisição a alíquota zero', 'E', 1, 1, 1), ('98', 'Outras entradas', 'E', 4, 0, 1),"
        " ('01', 'Saída tributável', 'S', 1, 0, 0), ('99', 'Outras operações', 'E', 3, 0, 1)",
        // natures inside the state ("DE", 1 and 5) and outside it ("FE", 2)
        "INSERT INTO vorna_mat.natureza_operacao (codigo_natureza_operacao, descricao, operacao, tipo_natureza) VALUES"
        " (1.101, 'Compra para industrialização', 'E', 'DE'), (2.556, 'Compra de material para uso e consumo', 'E',"
        " 'FE'), (1.152, 'Transferência para comercialização', 'E', 'DE'), (1.202, 'Devolução de venda', 'E', 'DE'),"
        " (1.353, 'Aquisição de serviço de transporte', 'E', 'DE'), (5.101, 'Venda de produção', 'S', 'DE')",
        "INSERT INTO vorna_fis.tipo_credito_pis_cofins (codigo_credito, descricao) VALUES (1, 'Alíquota básica'),"
        " (3, 'Alíquotas diferenciadas')",
        "INSERT INTO vorna_fis.tipo_credito_cfop (codigo_natureza_operacao, codigo_tipo_credito) VALUES (1.101, 1),"
        " (1.353, 1), (2.556, 3)",
        "INSERT INTO vorna_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES (2, 'Aquisição de bens"
        " utilizados como insumo'), (14, 'Frete na operação de venda')",
        "INSERT INTO vorna_fis.base_credito_cfop (codigo_natureza_operacao, codigo_base_credito) VALUES (1.101, 2),"
        " (1.353, 14)",
        "INSERT INTO vorna_mat.categoria_nota_entrada (id_categoria_nota_entrada, numero, descricao) VALUES"
        " (1, 10, 'Compra de insumos'), (12, 12, 'Ressarcimento ST')",
        "UPDATE vorna_mat.categoria_nota_entrada SET ressarcimento_st = 1 WHERE id_categoria_nota_entrada = 12",
    };
    // The statements run one by one in array order, and that order matters to the rows that name
    // others: entities come before the suppliers and customers built on them, fiscal
    // classifications before materials, and the category before the update that marks it.
    for (const char *s : sql) Sql(s);
}

class Entrada : public frametest::DataBaseFixture {
protected:
    // The shared rows are written before the base SetUp runs and the scripted dialogs are created
    // after it. A test therefore starts with the register in place and with dialogs that hold no
    // message or answer from the test before.
    void SetUp() override {
        // The flag is a static local, so all fixtures derived from Entrada share it within one
        // process. Rows changed by one test are not seeded again for the next, which is why tests
        // put back what they alter. It is set after the seeding returns, so an exception on the
        // way leaves it false.
        static bool semeado = false;
        if (!semeado) {
            SemeiaCadastro();
            semeado = true;
        }
        DataBaseFixture::SetUp();
        dlg = std::make_unique<ui::ScriptedDialogs>();
    }
    void TearDown() override {
        // The dialogs go first and the base afterwards, the reverse of SetUp.
        dlg.reset();
        DataBaseFixture::TearDown();
    }
    std::unique_ptr<ui::ScriptedDialogs> dlg;
};

// The invoice list, its invoice editor and the item editor on a row of the
// harness' database: `Abre` puts the editors on an item in edit, `Mostra`
// shows the item editor on it.
class EditorItem : public Entrada {
protected:
    // After the seeding of the derived fixture's SetUp.
    void AbreEditor() {
        // One form is created here, and the two editors are reached through it further down. The
        // company query is opened at once because Abre calls Locate on it.
        lista = ui::CreateForm<TF_NotasEntrada>(nullptr);
        lista->Q_Empresa->Open();
        // November: the list tests of December see none of these invoices
        lista->AdrockDateTimeEdit1->SetDate(QDate(2026, 11, 1));
        lista->AdrockDateTimeEdit2->SetDate(QDate(2026, 11, 30));
        // Both pointers are borrowed from the form tree of the list. TearDown frees the list
        // alone, and neither pointer may be used after that.
        nota = lista->F_NotasEntradaDetalhe;
        editor = nota->F_NotasEntradaDetalheItem;
    }
    // This relies on AbreEditor having run, since both pointers are followed without a null check.
    // The item's pending changes are dropped before those of its invoice, then the form is freed,
    // and last the base fixture removes the dialogs that the form may still need while it closes.
    void TearDown() override {
        if (nota->Q_Item_Entrada->Active()) nota->Q_Item_Entrada->CancelUpdates();
        if (lista->Q_Nota_Entrada->Active()) lista->Q_Nota_Entrada->CancelUpdates();
        lista->Free();
        Entrada::TearDown();
    }
    // The list on the invoice and the invoice editor on its item, in edit.
    void Abre(qint64 notaEntrada, qint64 item) {
        // The query is closed before its parameter changes, so that Open runs again with the new
        // key instead of keeping the rows of the invoice shown before. The same is done with the
        // item query below.
        data::TQuery *q = lista->Q_Nota_Entrada;
        q->Close();
        lista->Q_Empresa->Locate(QStringLiteral("CODIGO_EMPRESA"), 1);
        q->ParamByName(QStringLiteral("CHAVE")).SetValue(notaEntrada);
        q->Open();
        // The ASSERT macros return from the function they stand in, which is why this helper
        // returns void. A failure here leaves Abre but not the test that called it.
        ASSERT_FALSE(q->IsEmpty());
        // The invoice editor works on the list's own query and, below, the item editor on the
        // invoice editor's query. Nothing is copied, so a value set through I() is what the editor
        // sees at once.
        nota->MainTable = q;
        data::TQuery *i = nota->Q_Item_Entrada;
        i->Close();
        i->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(notaEntrada);
        i->Open();
        ASSERT_TRUE(i->Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), item));
        editor->MainTable = i;
        // The row is left in edit so that a test can set values directly. A test that goes on to
        // another item, or to a button that starts the edit itself, cancels first.
        i->Edit();
    }
    // The show handler is called directly and no window is run modally, so the test keeps control
    // and can call the exits one after another.
    void Mostra(qint64 notaEntrada, qint64 item) {
        Abre(notaEntrada, item);
        editor->FormShow(nullptr);
    }
    // The column is looked up on each call in the item query as it stands now, so the helper needs
    // no refresh after Abre has moved to another item.
    data::TField &I(const char *c) { return nota->Q_Item_Entrada->FieldByName(QString::fromLatin1(c)); }
    TF_NotasEntrada *lista = nullptr;
    TF_NotasEntradaDetalhe *nota = nullptr;
    TF_NotasEntradaDetalheItem *editor = nullptr;
};

} // namespace incomingtest
