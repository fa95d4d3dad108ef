// Supplier credits: titles paid with a credit until it is identified.
#include "PagamentoTeste.h"

#include "payments/CalculoLinhaPagamento.h"
#include "payments/IdentificacaoCredito.h"
#include "payments/U_IdentificacaoCreditoPagar.h"

using namespace teste;
using namespace pagamentos;
using data::Currency;

namespace {

// A credit of 1.000,00 of supplier 501 and three more of its titles.
const char *kCredito = R"SQL(
INSERT INTO vorna_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
       numero_titulo, sequencial_especie_titulo, origem, data_vencimento_original, data_vencimento, valor,
       codigo_indice, situacao_aprovacao) VALUES
  (7008, 1, 1, 501, 'NF-8', 1, 'M', DATE '2027-01-10', DATE '2027-01-10', 600.00, 1, 'A'),
  (7009, 1, 1, 501, 'NF-9', 1, 'M', DATE '2027-01-20', DATE '2027-01-20', 400.00, 1, 'A'),
  (7010, 1, 1, 501, 'NF-10', 1, 'M', DATE '2027-01-25', DATE '2027-01-25', 100.00, 1, 'A'),
  (7011, 1, 1, 501, 'INV-11', 1, 'M', DATE '2027-01-25', DATE '2027-01-25', 100.00, 2, 'A');
INSERT INTO vorna_fin.credito_pagar (id_credito_pagar, codigo_fornecedor, codigo_tipo_baixa, data, valor,
       codigo_empresa, codigo_indice, documento) VALUES
  (1, 501, 1, DATE '2026-12-22', 1000.00, 1, 1, 'NFD-123');
)SQL";

// The fixture holds one credit of 1000.00 and lets the tests spend it on titles. Identifica pays a
// title with it and turns a refusal into text, Marca reads the mark that the credit gets once its
// whole value is used, and LeSituacaoCredito tells how much is left. The last test goes the same
// way through the list and its detail form.
class IdentificacaoCredito : public PagamentoTeste {
public:
    void SetUp() override {
        // The date is fixed before the base SetUp, so whatever that builds already sees
        // 26/12/2026. TearDown goes in the opposite order and drops the fixed date last.
        DefineHoje([] { return QDate(2026, 12, 26); });
        PagamentoTeste::SetUp();
        Semeia(QString::fromUtf8(kCredito));
    }
    void TearDown() override {
        PagamentoTeste::TearDown();
        DefineHoje({});
    }
    // The refusal's message, or empty when the title was paid.
    QString Identifica(CriterioCredito criterio, const QString &texto) {
        dialogos.ClearMessages();
        try {
            IdentificaTitulo(1, criterio, texto);
        } catch (const data::EAbort &) {
            // An abort without a message gives "(silêncio)", so it cannot pass for success, which
            // is the empty text. Exceptions other than EAbort go through to the test.
            return dialogos.Messages().empty() ? QStringLiteral("(silêncio)") : dialogos.Last().text;
        }
        return {};
    }
    static QString Marca() {
        // In SQL the joined text is NULL when either the date or the user is missing, so
        // "pendente" covers a half-written mark as well.
        return testdb::Scalar("SELECT coalesce(to_char(data_identificacao, 'DD/MM/YYYY') || ' ' || "
                              "usuario_identificacao, 'pendente') FROM vorna_fin.credito_pagar WHERE id_credito_pagar = 1")
            .toString();
    }
};

} // namespace

// 600.00 leaves 400.00 of the 1000.00 pending and the credit unmarked; 400.00 more brings it to
// zero and marks it. A third title of 100.00 would exceed the credit and must change nothing.
TEST_F(IdentificacaoCredito, MilIgualASeiscentosMaisQuatrocentosETerceiroRecusado) {
    EXPECT_EQ(Identifica(ccChave, "7008"), QString());
    EXPECT_EQ(Marca(), "pendente");
    EXPECT_EQ(LeSituacaoCredito(1).pendente, Currency::Parse("400"));
    // Searched by number this time, with blanks around it, which must be ignored.
    EXPECT_EQ(Identifica(ccNumeroTitulo, " NF-9 "), QString());
    // The mark is compared with the database's date and not with the fixed 26/12/2026.
    const QString hoje = testdb::Scalar("SELECT to_char(vorna.data_servidor(), 'DD/MM/YYYY')").toString();
    EXPECT_EQ(Marca(), hoje + " OPERADOR");
    EXPECT_EQ(LeSituacaoCredito(1).pendente, Currency());
    // Both titles are settled on 22/12, the date of the credit, whatever the day on which it is
    // identified.
    EXPECT_EQ(Titulo(7008), "600.00 22/12/2026");
    EXPECT_EQ(Titulo(7009), "400.00 22/12/2026");
    // A third title would take the credit past its value: refused, nothing written.
    EXPECT_EQ(Identifica(ccChave, "7010").toStdString(), "ATENÇÃO: O Total líquido dos títulos, ultrapassa o valor do crédito !");
    EXPECT_EQ(Titulo(7010), "- aberto");
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.credito_pagar_identificado"), QVariant(qint64(2)));
    EXPECT_EQ(Marca(), hoje + " OPERADOR");
}

// Title 7011 has index 2 where the credit has 1, and 7003 belongs to another supplier. A settled
// title gets the same message as one that does not exist.
TEST_F(IdentificacaoCredito, TitulosRecusados) {
    struct Caso {
        CriterioCredito criterio;
        const char *texto;
        const char *mensagem;
    } casos[] = {
        {ccChave, "9999", "Título pagar inexistente nesta empresa!"},
        {ccNumeroTitulo, "NF-6", "Título pagar inexistente nesta empresa!"},   // the settled advance
        {ccChave, "7011", "Título pagar de moeda diferente do crédito !"},
        {ccChave, "7003", "Este título não pertence ao fornecedor do crédito !"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(Identifica(c.criterio, QString::fromUtf8(c.texto)), QString::fromUtf8(c.mensagem));
    }
    // Title 7008 is accepted in the other tests, so the deleted parameters are the one thing that
    // can stop it here.
    testdb::Exec("DELETE FROM vorna_fin.parametros");
    EXPECT_EQ(Identifica(ccChave, "7008"), "Parâmetros Financeiros inexistente nesta empresa!");
    // A key that is not a number is an error of its own, not a silent stop.
    EXPECT_THROW(IdentificaTitulo(1, ccChave, "7a"), data::Exception);
    // Only keys from 1000 on are counted, which keeps the seeded bill payments out.
    EXPECT_EQ(testdb::Scalar("SELECT count(*) FROM vorna_fin.pagamento_fatura WHERE id_pagamento_fatura >= 1000"),
              QVariant(qint64(0)));
}

TEST_F(IdentificacaoCredito, ExcluirLinhaReabreTituloEDesmarcaCredito) {
    ASSERT_EQ(Identifica(ccChave, "7008"), QString());
    // The key is read while one title is identified. The query has no filter, so after 7009 is
    // added it could return either row.
    const qint64 fatura = [] {
        return testdb::Scalar("SELECT id_pagamento_fatura FROM vorna_fin.credito_pagar_identificado").toLongLong();
    }();
    ASSERT_EQ(Identifica(ccChave, "7009"), QString());
    ASSERT_NE(Marca(), "pendente");
    // Takes back the 600.00 and leaves the 400.00 of 7009: the credit is pending again by 600.00
    // and loses its mark, though one title is still identified.
    ExcluiIdentificacao(1, fatura);
    EXPECT_EQ(Marca(), "pendente");
    EXPECT_EQ(Titulo(7008), "- aberto");
    EXPECT_EQ(LeSituacaoCredito(1).pendente, Currency::Parse("600"));
}

TEST_F(IdentificacaoCredito, TelaDaListaEDoDetalhe) {
    auto *lista = ui::CreateForm<TF_IdentificacaoCreditoPagar>(nullptr);
    F_IdentificacaoCreditoPagar = lista;
    lista->Show();
    lista->DataInicial->SetDate(QDate(2026, 12, 1));
    lista->DataFinal->SetDate(QDate(2026, 12, 31));
    lista->B_ExecutaClick(lista->B_Executa);
    ASSERT_EQ(lista->Q_Credito.RecordCount(), 1);
    EXPECT_EQ(lista->Q_Credito.FieldByName("SITUACAO").AsString(), "Pendente");
    // Runs inside B_DetalhesClick, while the detail form is open. Forms of another type are passed
    // over, so a different dialog would not be filled by mistake.
    dialogos.OnModal = [&](ui::TCustomForm *f) {
        auto *d = dynamic_cast<TF_IdentificacaoCreditoPagarDetalhe *>(f);
        if (!d) return;
        // 600.00 and 400.00 use up the credit, which is what turns the row in the list to
        // "Identificado" afterwards.
        for (const char *chave : {"7008", "7009"}) {
            d->Edt_Pesquisa->SetText(chave);
            d->B_Baixar->Click();
        }
        EXPECT_EQ(d->Q_Titulo.RecordCount(), 2);
        EXPECT_EQ(d->LblTotal->Caption(), "Total: 1.000,00");
        d->B_Sair->Click();
    };
    lista->B_DetalhesClick(lista->B_Detalhes);
    // The row shown again from the database.
    EXPECT_EQ(lista->Q_Credito.FieldByName("SITUACAO").AsString().toStdString(), "Identificado") << Mensagens().toStdString();
    // Only the identified ones, then only the pending ones (none).
    lista->CheckPendentes->SetChecked(false);
    // Changing the box from code is followed by its handler called by hand, so that the list is
    // filtered again.
    lista->CheckPendentes->OnClick(lista->CheckPendentes);
    EXPECT_EQ(lista->Q_Credito.RecordCount(), 1);
    lista->CheckIdentificados->SetChecked(false);
    lista->CheckIdentificados->OnClick(lista->CheckIdentificados);
    // Unticking the second box ticks the first one back, so at least one filter stays on. The only
    // credit is identified, hence the empty list of pending ones.
    EXPECT_TRUE(lista->CheckPendentes->Checked());
    EXPECT_EQ(lista->Q_Credito.RecordCount(), 0);
    lista->Free();
}
