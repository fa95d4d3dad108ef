// The whole way: a batch of the database sent by a remittance member, the
// file it wrote answered by the bank, and that answer read back on the host's
// return screen by the matching return export: every item of the batch comes
// back once, through its reference, with the bank's grade.
#include "bankfiles/remittance/RemessaTeste.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Bradesco.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_BradescoCnab240.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Brasil.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Cnab240.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Hsbc.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Itau.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Real.h"
#include "bankfiles/remittance/U_Gera_Pagamento_Eletronico_Santander.h"
#include "bankfiles/returns/U_ProcessarRetornoBradesco.h"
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
    std::optional<retorno::LayoutCnab240> layout;   // none: Bradesco's Pagfor
};

// Bradesco's Pagfor answer: the header marked as a return (106) of payments
// (68 "2"), each detail paid on the date (266-273) with its codes at 279; the
// amount paid (205-219) is the amount the remittance asked.
QStringList RespostaPagfor(const QStringList &remessa, const QDate &efetivado,
                           const std::function<QString(qlonglong)> &codigo) {
    QStringList r = remessa;
    r[0] = Poe(Poe(r[0], 106, "1"), 68, "2");
    for (int i = 1; i + 1 < r.size(); ++i) {
        const std::optional<qint64> item = retorno::NumeroInteiro(r[i].mid(120, 15));
        r[i] = Poe(Poe(r[i], 266, efetivado.toString("yyyyMMdd")), 279,
                   (item ? codigo(*item) : QStringLiteral("??")).leftJustified(10));
    }
    return r;
}

std::map<qlonglong, data::Currency> ValoresPagfor(const QStringList &arquivo) {
    std::map<qlonglong, data::Currency> valores;
    for (int i = 1; i + 1 < arquivo.size(); ++i)
        if (const std::optional<qint64> item = retorno::NumeroInteiro(arquivo[i].mid(120, 15)))
            valores[*item] = data::Currency::FromCents(arquivo[i].mid(204, 15).toLongLong());
    return valores;
}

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
        {"pagfor", teste::kPagfor, &GeraPagamentoEletronicoBradesco, &ex_processar_retorno_bradesco, 237, std::nullopt},
    };
    for (const Membro &m : membros) {
        SCOPED_TRACE(m.nome);
        if (!m.layout)   // the bank sends Pagfor from now on
            testdb::Exec("UPDATE vorna_fin.banco SET leiaute_pagfor = 'CNAB 500', remessa_pagamento_eletronico = "
                         "'bradesco' WHERE codigo_banco = 237");
        ASSERT_TRUE(Gera(m.pagamento, m.gera)) << dialogos.Texts().join("\n").toStdString();
        const QString nome = testdb::Scalar("select nome_arquivo from vorna_fin.pagamento_eletronico "
                                            "where sequencial_pagamento = $1", {m.pagamento}).toString();
        // ".REM", or ".TXT" as Santander names it
        const QStringList escritos = QDir(pasta.path()).entryList({nome + ".*"}, QDir::Files);
        ASSERT_EQ(escritos.size(), 1) << escritos.join(", ").toStdString();
        QFile rem(pasta.filePath(escritos.first()));
        ASSERT_TRUE(rem.open(QIODevice::ReadOnly)) << rem.fileName().toStdString();
        const QStringList remessa = retorno::LinhasDoArquivo(rem.readAll());

        // the batch: item -> (kind, title key or transfer key, modality key);
        // Pagfor answers with the title's own number instead of its key (a
        // transfer, which has none, shows its own key)
        struct Esperado {
            QString tipo, titulo, modalidade, valor;
        };
        std::map<qlonglong, Esperado> itens;
        for (const QVariantList &r : testdb::Rows(
                 "select i.sequencial_item_pagamento::text, case when $2 then t.numero_titulo else "
                 "i.sequencial_titulo_pagar::text end, i.id_titulo_pagar_modalidade::text, i.valor::text "
                 "from vorna_fin.item_pagamento_eletronico i join vorna_fin.titulo_pagar t using (sequencial_titulo_pagar) "
                 "where i.sequencial_pagamento = $1", {m.pagamento, !m.layout}))
            itens[r[0].toLongLong()] = {"D", r[1].toString(), r[2].toString(), r[3].toString()};
        for (const QVariantList &r : testdb::Rows(
                 "select sequencial_item_pagamento::text, valor::text from vorna_fin.item_pagamento_transferencia "
                 "where sequencial_pagamento = $1", {m.pagamento}))
            itens[r[0].toLongLong()] = {"T", r[0].toString(), QString(), r[1].toString()};
        ASSERT_GE(itens.size(), 2u);
        // the bank refuses the first item for its account and pays the others
        const qlonglong recusado = itens.begin()->first;
        const QDate efetivado(2026, 12, 28);
        const QStringList resposta =
            m.layout ? RespostaDoBanco(remessa, efetivado, [&](qlonglong item) {
                           return item == recusado ? QStringLiteral("AG") : QStringLiteral("00");
                       }, *m.layout)
                     : RespostaPagfor(remessa, efetivado, [&](qlonglong item) {
                           return item == recusado ? QStringLiteral("AG") : QStringLiteral("BW");
                       });
        // the amounts as the remittance wrote them (net of a TED's charges, say)
        std::map<qlonglong, data::Currency> valores =
            m.layout ? ValoresDoArquivo(resposta, *m.layout) : ValoresPagfor(resposta);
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
            if (item != recusado) EXPECT_EQ(q->FieldByName("DATA_PAGAMENTO").AsDateTime().date(), efetivado);
        }
        for (const auto &[item, e] : itens)
            EXPECT_EQ(vistos[item], 1) << "item " << item << " (" << e.tipo.toStdString() << ")";
        F_Processar_Retorno->Free();
        F_Processar_Retorno = nullptr;
    }
}
