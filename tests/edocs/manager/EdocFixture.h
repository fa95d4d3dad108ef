// The manager on a database of its own and a fake middleware on 127.0.0.1:
// company 1's middleware settings point at the fake, a second connection to
// the test database stands for the host's point-of-sale connection, every
// message and every exchange the HTTP hook sees is kept.
#pragma once

#include "edocs/manager/U_eDoc.h"
#include "frame/FrameFixture.h"
#include "edocs/PdvTeste.h"
#include "platform/net/Http.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/FakeEdocMiddleware.h"

#include <QMutex>
#include <gtest/gtest.h>

namespace edocteste {

// The middleware password of the fixture: nothing may show it.
inline const QString kSenha = QStringLiteral("s3nh@#Forte");

class EdocFixture : public frametest::DataBaseFixture {
protected:
    void SetUp() override {
        DataBaseFixture::SetUp();
        middleware.LoadFixtures(fake::EdocFixtures());
        middleware.Start();
        for (const char *sql : {"DELETE FROM vorna.log_vorna", "DELETE FROM vorna_pdv.pdv_log_tipo_emissao",
                                "DELETE FROM vorna_pdv.pdv", "DELETE FROM vorna_nfe.item_nota",
                                "DELETE FROM vorna_nfe.nota_fiscal", "DELETE FROM vorna_nfe.parametros",
                                "DELETE FROM vorna_ven.parametros", "DELETE FROM vorna_fis.mdfe",
                                "DELETE FROM vorna_pdv.vigencia_nota_tecnica", "DELETE FROM vorna.clausula_in_row"})
            testdb::Exec(QString::fromLatin1(sql));
        testdb::Exec("INSERT INTO vorna_fis.empresa (codigo_empresa, razao_social, cnpj) VALUES (1, 'EMPRESA', "
                     "'12457836000107') ON CONFLICT (codigo_empresa) DO UPDATE SET cnpj = EXCLUDED.cnpj,"
                     " razao_social = EXCLUDED.razao_social");
        testdb::Exec("INSERT INTO vorna_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario,"
                     " edoc_senha, edoc_delimitador, edoc_motivos_contingencia, cidade) VALUES (1, '127.0.0.1', $1,"
                     " 'GRUPO 1', 'edoc', $2, '|', 'Falta de energia; SEFAZ fora do ar;;  Internet  ', 'Cuiabá')",
                     {middleware.port(), kSenha});
        conexao = std::make_unique<edocteste::ConexaoPdvTeste>();
        pdv = &conexao->pdv;
        net::SetHttpHook([this](const net::HttpExchange &x) {
            QMutexLocker l(&mutexTroca);
            trocas << x;
        });
        f = ui::CreateForm<TF_eDoc>(nullptr);
    }
    void TearDown() override {
        f->Free();
        net::SetHttpHook({});
        conexao.reset();
        qunsetenv("ERP_EDOC_PRAZO");
        DataBaseFixture::TearDown();
    }
    // Everything the hook saw, as one text.
    QString Trocas() {
        QMutexLocker l(&mutexTroca);
        QString t;
        for (const net::HttpExchange &x : trocas) {
            t += x.url + QString::fromUtf8(x.requestBody) + QString::fromUtf8(x.responseBody) + x.error;
            for (const auto &h : x.requestHeaders) t += QString::fromUtf8(h.first + ": " + h.second);
        }
        return t;
    }
    QString Mensagens() const { return dlg.Texts().join(QLatin1Char('\n')); }
    static int Conta(const QString &sql, const QVariantList &v = {}) { return testdb::Scalar(sql, v).toInt(); }

    fake::FakeEdocMiddleware middleware;
    ui::ScriptedDialogs dlg;
    std::unique_ptr<edocteste::ConexaoPdvTeste> conexao;
    data::TDatabase *pdv = nullptr;
    TF_eDoc *f = nullptr;
    QMutex mutexTroca;
    QList<net::HttpExchange> trocas;
};

} // namespace edocteste
