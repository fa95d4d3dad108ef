// A database with the demo batches (db/demo/40_remessa.sql over two demo
// companies), the host's two screens positioned on a batch, a fixed clock,
// scripted dialogs and a folder of its own for the files.
#pragma once

#include "bankfiles/remittance/ExecucaoRemessa.h"
#include "host/U_Enviar_Pagamento_Banco.h"
#include "host/U_Enviar_Pagamento_Banco_Senha.h"
#include "platform/data/Data.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/TestDb.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <memory>

namespace teste {

inline void ExecutaScript(const QString &sql) {
    PGconn *c = testdb::Connect("vorna");
    PGresult *r = PQexec(c, sql.toUtf8().constData());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    const std::string msg = PQresultErrorMessage(r);
    PQclear(r);
    PQfinish(c);
    if (!ok) throw std::runtime_error("seed: " + msg);
}

inline QString LeArquivoTexto(const QString &caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

inline QByteArray LeBytes(const QString &caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A written file against its golden copy. With ERP_REGRAVA_FIXTURES set the
// copy is rewritten and the test fails: a new golden file proves nothing until
// it has been read back against the record tables.
inline void ConfereComGolden(const QByteArray &bytes, const QString &fixture) {
    if (qEnvironmentVariableIsSet("ERP_REGRAVA_FIXTURES")) {
        QFile f(fixture);
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
        ADD_FAILURE() << "rewrote " << fixture.toStdString();
    }
    EXPECT_EQ(bytes, LeBytes(fixture)) << "differs from " << fixture.toStdString();
}

// Batches of the demo: 1 generic CNAB 240 (Caixa, 104), 2 Banco Real, 3 Bradesco CNAB 240;
// with the banks' own layouts (41_remessa_bancos.sql) 5 Itaú, 6 Banco do Brasil, 7 HSBC, 8 Santander, 9 Citibank,
// 10 Bradesco Pagfor, 11 Safra, 12 Unibanco.
enum Lote { kGenerico = 1, kReal = 2, kBradesco = 3, kItau = 5, kBrasil = 6, kHsbc = 7, kSantander = 8, kCitibank = 9, kPagfor = 10, kSafra = 11, kUnibanco = 12 };

class RemessaTeste : public ::testing::Test {
protected:
    // The demo rows the tests start from (one script: the later files use
    // the item function of the first).
    virtual QString ScriptsDemo() const {
        return LeArquivoTexto(QStringLiteral(ERP_SOURCE_DIR "/db/demo/40_remessa.sql"));
    }

    void SetUp() override {
        testdb::Reset();
        ExecutaScript(
            QStringLiteral("INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, nome, cnpj) VALUES\n"
                           " (1, 'Frigorífico Serra Azul Ltda', 'Serra Azul Matriz', '12457836000107'),\n"
                           " (7, 'Confinamento Boa Vista Agropecuária S.A.', 'Confinamento Boa Vista', "
                           "'45781293000120');\n") +
            ScriptsDemo());
        ASSERT_TRUE(pasta.isValid());
        testdb::Exec("UPDATE vorna_fin.parametro_pagamento_eletronico SET diretorio_arquivo_remessa = $1",
                     {pasta.path() + "/"});
        conexao = testdb::Connect("operador");
        db = std::make_unique<data::TDatabase>();
        db->DatabaseName = "Data_Base";
        db->SetHandle(conexao);
        remessa::DefineRelogio([] { return QDateTime(QDate(2026, 12, 26), QTime(9, 30, 15)); });
        relatorios.clear();
        remessa::VisualizadorRelatorioLog() = [this](remessa::TF_Relatorio_Log_Remessa_Pagfor &r) {
            Relatorio rel;
            rel.cabecalho = {r.QRLabel1->Caption, r.QRLabel2->Caption, r.QRLabel11->Caption,
                             r.QRLabel3->Caption};
            rel.linhas = r.Linhas();
            // The banded report lays its pages out as the preview would show them.
            if (r.Prepare())
                for (int i = 0; i < r.PageCount(); ++i)
                    rel.textos << r.Pages(i).Texts();
            relatorios.push_back(rel);
        };
        form = std::make_unique<TF_Enviar_Pagamento_Banco>(nullptr);
        dialogo = std::make_unique<TF_Enviar_Pagamento_Banco_Senha>(nullptr);
    }

    void TearDown() override {
        dialogo.reset();
        form.reset();
        remessa::DefineRelogio({});
        db->Close();
        db.reset();
        PQfinish(conexao);
    }

    // Positions the host screen on the batch, as the host does before the call.
    void Posiciona(int pagamento) {
        form->AbrePagamentos("A");
        ASSERT_TRUE(form->LocalizaPagamento(pagamento)) << pagamento;
        form->AbreParametro();
    }

    // Runs the member's generator; true when it ended normally (no abort).
    template <class Fn> bool Gera(int pagamento, Fn gera) {
        Posiciona(pagamento);
        TF_Enviar_Pagamento_Banco *f = form.get();
        try {
            gera(f, dialogo.get());
            return true;
        } catch (const data::EAbort &) {
            return false;
        }
    }

    QStringList Arquivos() const { return QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden); }

    QList<QVariantList> Log() const {
        return testdb::Rows("SELECT observacao, sequencial_titulo_pagar::text, codigo_fornecedor::text "
                            "FROM vorna_fin.log_remessa_pagfor ORDER BY id_log_remessa_pagfor");
    }

    QString Situacao(int pagamento) const {
        return testdb::Scalar(
                   "SELECT situacao || COALESCE('/' || nome_arquivo, '') FROM vorna_fin.pagamento_eletronico "
                   "WHERE sequencial_pagamento = $1",
                   {pagamento})
            .toString();
    }
    QString Contadores() const {
        return testdb::Scalar(
                   "SELECT string_agg(sequencial_conta_corrente || ':' || sequencial_paga_eletronico, ',' "
                   "ORDER BY sequencial_conta_corrente) FROM vorna_fin.parametro_pagamento_eletronico")
            .toString();
    }

    struct Relatorio {
        QStringList cabecalho;
        QStringList linhas;
        QStringList textos; // every text printed on the pages
    };
    std::vector<Relatorio> relatorios;
    QTemporaryDir pasta;
    PGconn *conexao = nullptr;
    std::unique_ptr<data::TDatabase> db;
    ui::ScriptedDialogs dialogos;
    std::unique_ptr<TF_Enviar_Pagamento_Banco> form;
    std::unique_ptr<TF_Enviar_Pagamento_Banco_Senha> dialogo;
};

// A rejection case of a bank: statements that spoil its demo batch and the
// log rows expected (message, title key, supplier code).
struct CasoBanco {
    const char *nome;
    QStringList preparo;
    QList<QVariantList> linhas;
};
// A statement that changes columns of one modality row of a demo item.
inline QString Modalidade(int id, const QString &atribuicao) {
    return "UPDATE vorna_fin.titulo_pagar_modalidade SET " + atribuicao +
           " WHERE id_titulo_pagar_modalidade = " + QString::number(id);
}

// Test names from the cases' descriptions.
inline std::string NomeDoCaso(const ::testing::TestParamInfo<CasoBanco> &i) {
    std::string n = i.param.nome;
    for (char &ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
}

// The demo rows with the batches of the banks' own layouts too.
class RemessaBancosTeste : public RemessaTeste {
protected:
    // A spoilt batch: the log rows, the report listing them, "Envio do
    // arquivo cancelado !", no file and the batch still to send.
    template <class Fn> void ConfereRejeicao(int pagamento, Fn gera, const CasoBanco &c) {
        for (const QString &s : c.preparo)
            testdb::Exec(s);
        EXPECT_FALSE(Gera(pagamento, gera));
        EXPECT_EQ(Log(), c.linhas);
        ASSERT_EQ(relatorios.size(), 1u);
        EXPECT_EQ(relatorios[0].linhas.size(), c.linhas.size());
        for (const QVariantList &l : c.linhas)
            EXPECT_TRUE(relatorios[0].textos.contains(l[0].toString())) << l[0].toString().toStdString();
        EXPECT_EQ(dialogos.Texts(), QStringList{"Envio do arquivo cancelado !"});
        EXPECT_TRUE(Arquivos().isEmpty());
        EXPECT_EQ(Situacao(pagamento), "A");
    }
    // The demo batch written by the member: only the message "Arquivo <file>
    // gerado !" (`gerado` is the text after the path), the file byte for byte
    // its golden copy, the batch sent under the file's name.
    template <class Fn>
    void ConfereGolden(int pagamento, Fn gera, const QString &fixture, const QString &arquivo = "PG261200.REM",
                       const QString &gerado = " gerado !") {
        ASSERT_TRUE(Gera(pagamento, gera)) << dialogos.Texts().join("\n").toStdString();
        const QString caminho = pasta.path() + "/" + arquivo;
        ASSERT_EQ(dialogos.Texts(), QStringList{"Arquivo " + caminho + gerado});
        ConfereComGolden(LeBytes(caminho), fixture);
        EXPECT_EQ(Situacao(pagamento), "E/PG261200");
    }
    QString ScriptsDemo() const override {
        return RemessaTeste::ScriptsDemo() +
               LeArquivoTexto(QStringLiteral(ERP_SOURCE_DIR "/db/demo/41_remessa_bancos.sql"));
    }
};

// A bank's rejection cases, one test each.
class RemessaBancoRejeicao : public RemessaBancosTeste, public ::testing::WithParamInterface<CasoBanco> {};

} // namespace teste
