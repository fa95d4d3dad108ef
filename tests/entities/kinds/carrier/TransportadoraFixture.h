// The carrier record on a database of its own: the entity register's rows,
// two companies, ledger accounts and commitments, title kinds, PIS/COFINS
// situations, freight methods, a manager and the carrier 9001 itself.
#pragma once

#include "entities/core/EntidadeFixture.h"
#include "entities/kinds/carrier/RegrasTransportadora.h"

#include <memory>

namespace transportadorateste {

// Empties the tables below, then fills them with fixed codes that the tests name directly. It
// inserts the carrier of entity 9001 but not that entity, nor does it delete earlier carrier or
// entity rows, so EntidadeFixture::SetUp has to run first.
inline void SemeiaTransportadora() {
    // Rows that carry another table's code go before the rows they name: empenho before
    // grupo_empenho, conta_contabil before empresa. Keep that order when adding a table, or a
    // foreign key between them would refuse the delete.
    for (const char *sql : {
             "DELETE FROM vorna_mat.integracao_log",
             "DELETE FROM vorna_mat.integracao_recurso",
             "DELETE FROM vorna_mat.integracao_api",
             "DELETE FROM vorna_ven.transportadora_cte",
             "DELETE FROM vorna_ven.transportadora_seguro",
             "DELETE FROM vorna_ven.transportadora_cnd",
             "DELETE FROM vorna_ven.rateio_valor_frete_compra",
             "DELETE FROM vorna_ven.transportadora_frete_venda",
             "DELETE FROM vorna_ven.calculo_frete",
             "DELETE FROM vorna_fin.conta_corrente_agente",
             "DELETE FROM vorna_fin.especie_comissao",
             "DELETE FROM vorna_fis.situacao_tributaria_pis_cofins",
             "DELETE FROM vorna_ger.empenho",
             "DELETE FROM vorna_ger.grupo_empenho",
             "DELETE FROM vorna_fis.conta_contabil",
             "DELETE FROM vorna_fin.especie_titulo",
             "DELETE FROM vorna_ven.categoria_pedido",
             "DELETE FROM vorna.auto_texto",
             "DELETE FROM vorna_fis.empresa",
             "DELETE FROM vorna_fis.seguradora",
             "DELETE FROM vorna.parametro_log",
         })
        testdb::Exec(QString::fromUtf8(sql));
    // Codes 1 and 3 are the only companies here, so 77 and 99 in the tests are unknown ones. The
    // second CNPJ has letters in it on purpose of coverage: nothing may treat the column as a
    // number.
    testdb::Exec("INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, cnpj) VALUES"
                 " (1, 'FRIGORIFICO MATRIZ', '02457836000107'), (3, 'FRIGORIFICO FILIAL', '12ABC836000160')");
    // The parent key decides the level: 1101 is the parent of 110101 and 2104 of 210401, so
    // neither is a last-level account, while 2101, 2102 and 2103 have no children.
    testdb::Exec(
        "INSERT INTO vorna_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao,"
        " codigo_conta_pai) VALUES (100, 1, '1101', 'FRETES', NULL), (101, 1, '110101', 'FRETES A PAGAR', "
        "100),"
        " (200, 1, '2101', 'CARTA FRETE', NULL), (201, 1, '2102', 'CIOT', NULL),"
        " (202, 1, '2103', 'INATIVA', NULL), (300, 1, '2104', 'SINTETICA', NULL),"
        " (301, 1, '210401', 'FILHA', 300)");
    testdb::Exec("INSERT INTO vorna_ger.grupo_empenho (id_grupo_empenho, descricao, tipo) VALUES"
                 " (1, 'DESPESAS', 'R'), (2, 'INVESTIMENTOS', 'I'), (3, 'RECEITAS', 'X')");
    // Commitments 2101 and 2102 are the usable ones. 2103 has a last-level account but is
    // inactive, 2104 matches an account with a child, and no account is numbered 2105. Giving any
    // of these an extra defect would blur which rule refuses it.
    testdb::Exec(
        "INSERT INTO vorna_ger.empenho (codigo_empenho, descricao, id_grupo_empenho, ativo,"
        " tipo_empenho_financeiro) VALUES (2101, 'FRETE CARTA', 1, 1, 1), (2102, 'FRETE CIOT', 2, 1, 1),"
        " (2103, 'FRETE INATIVO', 1, 0, 1), (2104, 'FRETE SINTETICO', 1, 1, 1), (2105, 'SEM CONTA', 1, 1, 1),"
        " (1101, 'GRUPO ERRADO', 3, 1, 1)");
    // The row key and the code differ: a carrier row names the kind by code, such as CF, and
    // receives key 2 from it.
    testdb::Exec(
        "INSERT INTO vorna_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES"
        " (1, 'DUP', 'DUPLICATA'), (2, 'CF', 'CARTA FRETE'), (3, 'CIOT', 'CIOT')");
    // The last column separates exit (S) from entry (E), which gives the validation one situation
    // to accept and one to refuse.
    testdb::Exec("INSERT INTO vorna_fis.situacao_tributaria_pis_cofins VALUES ('01', 'TRIBUTÁVEL', 'S'),"
                 " ('50', 'CRÉDITO', 'E')");
    testdb::Exec("INSERT INTO vorna_fin.especie_comissao (id_especie_comissao, descricao, operacao, "
                 "gerar_titulo) VALUES (1, 'DEBITO COM TITULO', 'D', 1),"
                 " (2, 'DEBITO SEM TITULO', 'D', 0), (3, 'CREDITO', 'C', 1)");
    // There is no column list, so the values follow the table's column order and a column added in
    // between would shift them. Row 13 has a description of spaces only, which is neither null nor
    // an empty string.
    testdb::Exec("INSERT INTO vorna_ven.calculo_frete VALUES (10, 'POR KG', 1), (11, 'POR VIAGEM', 2),"
                 " (12, 'POR CABECA', 3), (13, '   ', 1)");
    testdb::Exec("INSERT INTO vorna_ven.categoria_pedido (sequencial_categoria_pedido, descricao, "
                 "manifesto_eletronico)"
                 " VALUES (5, 'VENDA COM MDFE', 1), (6, 'VENDA BALCAO', 0)");
    testdb::Exec("INSERT INTO vorna.auto_texto (id_auto_texto, id_processo_notificacao, nome, assunto) VALUES"
                 " (31, 3, 'AVISO TRANSPORTADORA', 'Carga liberada'), (32, 1, 'OUTRO PROCESSO', 'x')");
    testdb::Exec("INSERT INTO vorna_fis.seguradora VALUES (7, 'SEGURADORA CARGA'), (8, 'OUTRA SEGURADORA')");
    // Entity 9003 is a natural person (F), which is what makes it acceptable as a manager.
    testdb::Exec(
        "INSERT INTO vorna_ven.entidade (id_entidade, codigo_entidade, tipo_entidade, cpf_cnpj, nome, ativa,"
        " numero_rg, data_nascimento, endereco, numero, complemento_endereco, bairro, cidade, uf, cep, "
        "id_pais,"
        " fone, celular) VALUES"
        " (9003, 9003, 'F', '390.533.447-05', 'GERENTE PESSOA', 1, '12.345.678-9', DATE '1980-05-17',"
        "  'RUA DAS FLORES', '12A', 'CASA 2', 'CENTRO', 'Cuiabá', 'MT', '78005-100', 1,"
        "  '(65) 3321-1000', NULL)");
    // The carrier key and the entity key are both 9001, which lets Linha and Lista share a default
    // although they filter by different columns.
    testdb::Exec(
        "INSERT INTO vorna_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, cgc)"
        " VALUES (9001, 9001, 'FRIGORIFICO ALFA LTDA', '11.222.333/0001-81')");
    // With no WHERE this changes every configuration row and creates none, so a row must already
    // exist. The two groups of settings differ in each value: 2101, company 1 and kind 2 against
    // 2102, company 3 and kind 3.
    testdb::Exec(
        "UPDATE vorna.config_vorna SET cte_valida_cad_subcontratado = 1, cte_codigo_empenho_cf = 2101,"
        " cte_codigo_empenho_ciot = 2102, cte_empresa_titulo_cf = 1, cte_especie_titulo_cf = 2,"
        " cte_empresa_titulo_ciot = 3, cte_especie_titulo_ciot = 3");
}

class TransportadoraFixture : public entidadeteste::EntidadeFixture {
protected:
    void SetUp() override {
        EntidadeFixture::SetUp();
        SemeiaTransportadora();
    }
    // The carrier row of the entity, open and in editing.
    std::unique_ptr<data::TQuery> Linha(qint64 entidade = 9001) {
        auto q = std::make_unique<data::TQuery>();
        q->SQL() << transportadora::SqlTransportadora();
        q->ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(entidade);
        q->Open();
        // An entity without a carrier row gets a new one, and 9001 gets its stored row. Nothing is
        // posted here, so changes stay in the query until the caller posts them.
        if (q->IsEmpty())
            q->Insert();
        else
            q->Edit();
        return q;
    }
    // A list of the carrier, open.
    static std::unique_ptr<data::TQuery> Lista(const QString &sql, qint64 transportadora = 9001) {
        // Binds the carrier key, not the entity key, so the SQL given must have that parameter.
        // The query is left in browsing, not in editing as with Linha.
        auto q = std::make_unique<data::TQuery>();
        q->SQL() << sql;
        q->ParamByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).SetValue(transportadora);
        q->Open();
        return q;
    }
    // An empty QVariant() is how the tests clear a column.
    static void Poe(data::TDataSet &q, const char *campo, const QVariant &v) {
        q.FieldByName(QLatin1String(campo)).SetValue(v);
    }
    // Returns text, so numeric keys are compared as "101". Tests that care about null ask the
    // field itself with IsNull.
    static QString Le(data::TDataSet &q, const char *campo) {
        return q.FieldByName(QLatin1String(campo)).AsString();
    }
    data::TDatabase &Db() { return *dm->Database1; }
};

} // namespace transportadorateste
