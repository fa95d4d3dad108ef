// The whole way: a batch of the database sent by a remittance member, the
// file it wrote answered by the bank, and that answer read back on the host's
// return screen by the matching return export: every item of the batch comes
// back once, through its reference, with the bank's grade.
#include "bankfiles/remittance/RemessaTeste.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_BradescoCnab240.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Brasil.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Cnab240.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Hsbc.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Itau.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Real.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Santander.h"
#include "bankfiles/returns/U_ProcessarRetornoBradescoCNAB240.h"
#include "bankfiles/returns/U_ProcessarRetornoBrasil.h"
#include "bankfiles/returns/U_ProcessarRetornoCNAB240.h"
#include "bankfiles/returns/U_ProcessarRetornoHSBC.h"
#include "bankfiles/returns/U_ProcessarRetornoItau.h"
#include "bankfiles/returns/U_ProcessarRetornoREAL.h"
#include "bankfiles/returns/U_ProcessarRetornoSantander.h"
#include "host/U_Processar_Retorno.h"
#include "RetornoTestUtil.h"

using namespace rettest;

namespace {

// One "Data_Base" for both ways, the library's own, as in the host after the
// hand-over: the remittance fixture's database steps aside.
class IdaEVolta : public teste::RemessaBancosTeste {
protected:
    void SetUp() override {
        teste::RemessaBancosTeste::SetUp();
        db->DatabaseName = QStringLiteral("Remessa_Teste");
        AnexaConexao(conexao);
    }
    void TearDown() override {
        DataModule_Library->Database1->Close();   // a lent handle is only detached
        teste::RemessaBancosTeste::TearDown();
    }
};

struct Membro {
    const char *nome;
    int pagamento;
    void (*gera)(TF_Enviar_Pagamento_Banco *&, TF_Enviar_Pagamento_Banco_Senha *);
    void (*le)(TF_Processar_Retorno **);
    int banco;
    retorno::LayoutCnab240 layout;
};

} // namespace

TEST_F(IdaEVolta, EveryItemOfTheSentBatchComesBackThroughItsReference) {
    const Membro membros[] = {
        {"generico", teste::kGenerico, &GeraPagamentoEletronicoCnab240, &ex_processar_retorno_cnab240, 104,
         retorno::LayoutCnab240Generico()},
        {"bradesco", teste::kBradesco, &GeraPagamentoEletronicoBradescoCnab240, &ex_processar_retorno_bradescocnab240, 237,
         retorno::LayoutBradescoCnab240()},
        {"real", teste::kReal, &GeraPagamentoEletronicoReal, &ex_processar_retorno_real, 356, retorno::LayoutReal()},
        {"itau", teste::kItau, &GeraPagamentoEletronicoItau, &ex_processar_retorno_itau, 341, retorno::LayoutItau()},
        {"brasil", teste::kBrasil, &GeraPagamentoEletronicoBrasil, &ex_processar_retorno_brasil, 1, retorno::LayoutBrasil()},
        {"hsbc", teste::kHsbc, &GeraPagamentoEletronicoHsbc, &ex_processar_retorno_hsbc, 399, retorno::LayoutHsbc()},
        {"santander", teste::kSantander, &GeraPagamentoEletronicoSantander, &ex_processar_retorno_santander, 33,
         retorno::LayoutSantander()},
    };
    for (const Membro &m : membros) {
        SCOPED_TRACE(m.nome);
        ASSERT_TRUE(Gera(m.pagamento, m.gera)) << dialogos.Texts().join("\n").toStdString();
        const QString nome = testdb::Scalar("select nome_arquivo from vorna_fin.pagamento_eletronico "
                                            "where sequencial_pagamento = $1", {m.pagamento}).toString();
        // ".REM", or ".TXT" as Santander names it
        const QStringList escritos = QDir(pasta.path()).entryList({nome + ".*"}, QDir::Files);
        ASSERT_EQ(escritos.size(), 1) << escritos.join(", ").toStdString();
        QFile rem(pasta.filePath(escritos.first()));
        ASSERT_TRUE(rem.open(QIODevice::ReadOnly)) << rem.fileName().toStdString();
        const QStringList remessa = retorno::LinhasDoArquivo(rem.readAll());

        // the batch: item -> (kind, title key or transfer key, modality key)
        struct Esperado {
            QString tipo, titulo, modalidade, valor;
        };
        std::map<qlonglong, Esperado> itens;
        for (const QVariantList &r : testdb::Rows(
                 "select sequencial_item_pagamento::text, sequencial_titulo_pagar::text, id_titulo_pagar_modalidade::text, "
                 "valor::text from vorna_fin.item_pagamento_eletronico where sequencial_pagamento = $1", {m.pagamento}))
            itens[r[0].toLongLong()] = {"D", r[1].toString(), r[2].toString(), r[3].toString()};
        for (const QVariantList &r : testdb::Rows(
                 "select sequencial_item_pagamento::text, valor::text from vorna_fin.item_pagamento_transferencia "
                 "where sequencial_pagamento = $1", {m.pagamento}))
            itens[r[0].toLongLong()] = {"T", r[0].toString(), QString(), r[1].toString()};
        ASSERT_GE(itens.size(), 2u);
        // the bank refuses the first item for its account and pays the others
        const qlonglong recusado = itens.begin()->first;
        const QStringList resposta = RespostaDoBanco(remessa, QDate(2026, 12, 28), [&](qlonglong item) {
            return item == recusado ? QStringLiteral("AG") : QStringLiteral("00");
        }, m.layout);
        // the amounts as the remittance wrote them (net of a TED's charges, say)
        std::map<qlonglong, data::Currency> valores = ValoresDoArquivo(resposta, m.layout);
        QFile ret(pasta.filePath(nome + ".RET"));
        ASSERT_TRUE(ret.open(QIODevice::WriteOnly));
        for (const QString &l : resposta)
            ret.write(l.toLatin1() + "\r\n");
        ret.close();

        F_Processar_Retorno = new TF_Processar_Retorno(nullptr);
        F_Processar_Retorno->Edit2->SetText(ret.fileName());
        dialogos.ClearMessages();
        m.le(&F_Processar_Retorno);
        EXPECT_TRUE(dialogos.Messages().empty()) << dialogos.Texts().join("\n").toStdString();
        EXPECT_TRUE(F_Processar_Retorno->b_processa->Enabled());

        data::TQuery *q = F_Processar_Retorno->Q_Retorno;
        std::map<qlonglong, int> vistos;
        for (q->First(); !q->Eof(); q->Next()) {
            const qlonglong item = q->FieldByName("NUMERO_PAGAMENTO").AsString().toLongLong();
            SCOPED_TRACE(item);
            ++vistos[item];
            ASSERT_TRUE(itens.count(item)) << "a row for an item outside the batch";
            const Esperado &e = itens[item];
            EXPECT_EQ(q->FieldByName("TIPO").AsString(), e.tipo);
            EXPECT_EQ(q->FieldByName("NUMERO_TITULO").AsString(), e.titulo);
            EXPECT_EQ(q->FieldByName("ID_TITULO_PAGAR_MODALIDADE").IsNull() ? QString()
                                                                             : QString::number(q->FieldByName("ID_TITULO_PAGAR_MODALIDADE").AsLargeInt()),
                      e.modalidade);
            EXPECT_EQ(q->FieldByName("CODIGO_BANCO").AsInteger(), m.banco);
            EXPECT_EQ(q->FieldByName("VALOR_PAGAMENTO").AsCurrency().ToText(), valores[item].ToText());
            EXPECT_EQ(q->FieldByName("SITUACAO").AsString(), item == recusado ? "REJEITADO" : "OK");
        }
        for (const auto &[item, e] : itens)
            EXPECT_EQ(vistos[item], 1) << "item " << item << " (" << e.tipo.toStdString() << ")";
        F_Processar_Retorno->Free();
        F_Processar_Retorno = nullptr;
    }
}
