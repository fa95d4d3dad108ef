// The client's ledger accounts per sales-order category, through the
// category dialog: the checks before the row is posted in their order, a
// row without company taken by the current company's group (a branch's
// account too) and saved without company, the second row of a client and
// category named by its constraint; the history rows of what was written.
#include "entities/kinds/client/ClienteFixture.h"

#include "entities/kinds/client/U_Entidade2ClienteContaCategoria.h"

using namespace ui;
using clienteteste::Cliente;
using entidadeteste::Clica;
using entidadeteste::Fecha;

namespace {

class ContabilidadeCliente : public Cliente {
protected:
    void SetUp() override {
        Cliente::SetUp();
        // the current company, a branch of it, another group and a company
        // the user may not use
        const qint64 e = EmpresaAtual().toLongLong();
        testdb::Exec("INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social) VALUES ($1, 'MATRIZ'),"
                     " ($1 + 50, 'FILIAL'), ($1 + 60, 'OUTRO GRUPO'), ($1 + 70, 'SEM PERMISSÃO') ON CONFLICT"
                     " (codigo_empresa) DO UPDATE SET razao_social = EXCLUDED.razao_social",
                     {e});
        testdb::Exec("DELETE FROM vorna_fis.filial");
        testdb::Exec("INSERT INTO vorna_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES ($1 + 50, $1)", {e});
        testdb::Exec("DELETE FROM vorna.usuario_empresa");
        testdb::Exec("INSERT INTO vorna.usuario_empresa (usuario, codigo_empresa) VALUES ('OPERADOR', $1),"
                     " ('OPERADOR', $1 + 50), ('OPERADOR', $1 + 60)",
                     {e});
        testdb::Exec("INSERT INTO vorna_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao,"
                     " codigo_conta_pai, ativa) VALUES (501, $1, '1101', 'CLIENTES VAREJO', NULL, 1),"
                     " (502, $1 + 50, '1102', 'CLIENTES DA FILIAL', NULL, 1),"
                     " (503, $1 + 60, '1103', 'CLIENTES DE OUTRO GRUPO', NULL, 1),"
                     " (504, $1, '1104', 'CLIENTES ANTIGOS', NULL, 0), (505, $1, '1105', 'CLIENTES', NULL, 1),"
                     " (506, $1, '1105.1', 'CLIENTES ATACADO', 505, 1), (507, $1, '1107', 'NÃO LIBERADA', NULL, 1),"
                     " (508, $1 + 70, '1108', 'DA SEM PERMISSÃO', NULL, 1)",
                     {e});
        testdb::Exec("INSERT INTO vorna_fis.conta_contabil_cliente VALUES (501), (502), (503), (504), (505), (506),"
                     " (508)");
        testdb::Exec("DELETE FROM vorna_fis.historico");
        testdb::Exec("INSERT INTO vorna_fis.historico VALUES (1, 10, 'VENDA A PRAZO')");
        testdb::Exec("INSERT INTO vorna_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES"
                     " (901, 'VENDA NORMAL') ON CONFLICT DO NOTHING");
        testdb::Exec("DELETE FROM vorna.parametro_log");
    }
    void TearDown() override {
        testdb::Exec("DELETE FROM vorna.usuario_empresa");
        Cliente::TearDown();
    }
};

TEST_F(ContabilidadeCliente, TheChecksOfACategoryAccountInTheirOrder) {
    const qint64 e = EmpresaAtual().toLongLong();
    struct Caso {
        QString empresa;
        const char *categoria, *conta, *historico, *mensagem;
    };
    const QString outra = QString::number(e + 60), semPermissao = QString::number(e + 70);
    const Caso casos[] = {
        {{}, "", "1101", "", "É necessário informar a categoria do pedido!"},
        {{}, "999", "1101", "", "Categoria do pedido não cadastrada!"},
        {{}, "901", "", "", "A conta contábil deve ser informada!"},
        {{}, "901", "1103", "", "Conta Contábil não cadastrada para empresa informada, ou esta incorreta!!"},
        {{}, "901", "1107", "", "Conta Contábil não cadastrada para empresa informada, ou esta incorreta!!"},
        {{}, "901", "1104", "", "Conta Contábil informada está desativada!!"},
        {{}, "901", "1105", "", "Conta Contábil informada não é de último nível!!"},
        {{}, "901", "1101", "99", "Histórico não cadastrado!!"},
        {semPermissao, "901", "1108", "",
         "A Empresa informada não possui plano de contas cadastrado ou o usuário não tem permissão para usá-la!!"},
        // the current company's branch holds the account; saved without company
        {{}, "901", "1102", "10", nullptr},
        // one row per client, category and company
        {{}, "901", "1101", "", "Esta Categoria de Entrada já está cadastrada."},
        {outra, "901", "1103", "", nullptr},
    };
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        EXPECT_TRUE(f->tsContabilidade->Enabled());
        Preenche(f);
        data::TQuery *q = f->Q_CategoriaSaida.get();
        for (const Caso &c : casos) {
            SCOPED_TRACE(QStringLiteral("%1|%2|%3|%4")
                             .arg(c.empresa, QLatin1String(c.categoria), QLatin1String(c.conta),
                                  QLatin1String(c.historico))
                             .toStdString());
            bool gravou = false;
            dialogo = [&](TCustomForm *form) {
                auto *d = dynamic_cast<TF_Entidade2ClienteContaCategoria *>(form);
                if (!d) return;
                q->FieldByName("CODIGO_EMPRESA").SetAsString(c.empresa);
                q->FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").SetAsString(QLatin1String(c.categoria));
                q->FieldByName("NUMERO_CONTA").SetAsString(QLatin1String(c.conta));
                q->FieldByName("CODIGO_HISTORICO").SetAsString(QLatin1String(c.historico));
                dlg.ClearMessages();
                gravou = Clica(d->B_Grava);
                if (!gravou) {
                    EXPECT_EQ(dlg.Texts(), QStringList{QString::fromUtf8(c.mensagem)});
                    d->Cancela();
                    Fecha(d);
                }
            };
            Clica(f->B_AdicionaCategoria);
            dialogo = nullptr;
            EXPECT_EQ(gravou, c.mensagem == nullptr) << dlg.Texts().join(" | ").toStdString();
        }
        ASSERT_EQ(q->RecordCount(), 2);
        EXPECT_TRUE(f->B_ExcluiCategoria->Enabled());
        EXPECT_EQ(q->FieldByName("DESC_CATEGORIA").AsString(), "VENDA NORMAL");
    });
    Confirma();
    EXPECT_EQ(Valor("SELECT string_agg(sequencial_categoria_pedido || '/' || codigo_conta_contabil || '/' ||"
                    " coalesce(id_historico::text, '-') || '/' || coalesce(codigo_empresa::text, '-'), ' '"
                    " ORDER BY sequencial_conta_categoria) FROM vorna_ven.conta_categoria WHERE codigo_cliente = 9001")
                  .toString(),
              QStringLiteral("901/502/1/- 901/503/-/%1").arg(e + 60));
    // the two inserts; nothing of the refused ones
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = 'VORNA_VEN.CONTA_CATEGORIA'"), 2);
}

TEST_F(ContabilidadeCliente, AChangedCategoryAccountAndItsDelete) {
    testdb::Exec("INSERT INTO vorna_ven.conta_categoria VALUES (1, 901, 9001, 501, NULL, NULL)");
    testdb::Exec("DELETE FROM vorna.parametro_log");
    Abre(9001, [&](TF_Entidade2_Cliente *f) {
        Preenche(f);
        data::TQuery *q = f->Q_CategoriaSaida.get();
        ASSERT_EQ(q->RecordCount(), 1);
        EXPECT_EQ(q->FieldByName("NUMERO_CONTA").AsString(), "1101");
        dialogo = [&](TCustomForm *form) {
            auto *d = dynamic_cast<TF_Entidade2ClienteContaCategoria *>(form);
            if (!d) return;
            q->FieldByName("NUMERO_CONTA").SetAsString("1102");
            d->dbeContaExit(d->dbeConta);
            EXPECT_EQ(q->FieldByName("DESC_CONTA_CONTABIL").AsString(), "CLIENTES DA FILIAL");
            EXPECT_TRUE(Clica(d->B_Grava)) << dlg.Texts().join(" | ").toStdString();
        };
        Clica(f->B_ModificaCategoria);
        dialogo = nullptr;
        EXPECT_EQ(q->FieldByName("NUMERO_CONTA").AsString(), "1102");
        dlg.Answer(mrYes);
        Clica(f->B_ExcluiCategoria);
        EXPECT_TRUE(q->IsEmpty());
        EXPECT_FALSE(f->B_ExcluiCategoria->Enabled());
    });
    Confirma();
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna_ven.conta_categoria"), 0);
    // the account's change and the delete
    EXPECT_EQ(Conta("SELECT count(*) FROM vorna.parametro_log WHERE nome_tabela = 'VORNA_VEN.CONTA_CATEGORIA'"), 2);
}

} // namespace
