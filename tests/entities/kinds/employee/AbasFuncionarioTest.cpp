// The pages of the employee record other than "Geral" are built the first
// time they show: what the screen saves, and what a page shows when it comes
// up, are the same whether it was shown before, after the row changed, or
// never.
#include "entities/kinds/employee/FuncionarioFixture.h"
#include "entities/kinds/employee/PermissoesFuncionario.h"

#include <QBuffer>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

using namespace ui;
using entidadeteste::Clica;
using funcionarioteste::Funcionario;

namespace {

// 9001's open row in company 1 with rights of every kind set, and his row
// dismissed from company 2 with others; each with its allowed company.
class Abas : public Funcionario {
protected:
    void SetUp() override {
        Funcionario::SetUp();
        Semeia();
    }
    static void Semeia() {
        for (const char *sql : {
                 "DELETE FROM vorna_rh.funcionario_empresa",
                 "DELETE FROM vorna_rh.funcionario WHERE id_entidade = 9001",
                 // open: approval with its mode, a dependent box ticked with the one it follows,
                 // a dependent box ticked with the one it follows clear (cleared on show), the
                 // budget payment with its mode, the documents seen before printing
                 "INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, id_entidade, tipo, "
                 "codigo_empresa, codigo_re, situacao, referencia_numerica, sexo, aprovacao_pagamento, "
                 "aprovacao_modo, liberacao_modo, permite_excluir_distrib_fin, alterar_distribuicao, "
                 "permite_liberar_preco_venda, permite_prec_fora_fx_liberacao, aprovacao_orcamento, "
                 "modo_emissao_documento_edoc, permite_visualizar_comissao, modo_alteracao_comissao, cnh) "
                 "VALUES (9001, 'FRIGORIFICO ALFA LTDA', 9001, 'PR', 1, 1, 'A', 9, 'M', 1, 'A', 'N', 1, 1, "
                 "0, "
                 "1, 'A', 'V', 1, '0', 'ANTES')",
                 "INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, id_entidade, tipo, "
                 "codigo_empresa, codigo_re, situacao, referencia_numerica, sexo, data_demissao, "
                 "aprovacao_pagamento, aprovacao_modo, liberacao_modo, visualizar_titulo_pagar, "
                 "aprovacao_orcamento) VALUES (9101, 'FRIGORIFICO ALFA LTDA', 9001, 'PR', 2, 5, 'D', 9, 'M', "
                 "DATE '2025-03-31', 0, 'N', 'N', 1, 'N')",
                 "INSERT INTO vorna_rh.funcionario_empresa (sequencial_funcionario_empresa, "
                 "codigo_funcionario, codigo_empresa) VALUES (801, 9001, 1), (802, 9101, 2)",
                 "DELETE FROM vorna.parametro_log",
             })
            testdb::Exec(QString::fromUtf8(sql));
    }
    // The stored open row, every column.
    static QString Linha() {
        return Valor("SELECT to_jsonb(f)::text FROM vorna_rh.funcionario f WHERE codigo_funcionario = 9001")
            .toString();
    }
    // What the permissions page shows: each box's state, whether it can be
    // clicked and shows, and the same of the radios and the budget box.
    static QStringList Permissoes(TF_Entidade2_Funcionario *f) {
        QStringList l;
        auto estado = [&l](const QString &nome, TControl *c) {
            l << QStringLiteral("%1 %2%3")
                     .arg(nome)
                     .arg(c->Enabled() ? 'E' : '-')
                     .arg(c->Visible() ? 'V' : '-');
        };
        for (const auto &[coluna, cb] : f->Flags) {
            if (!cb) continue;
            estado(coluna + (cb->Checked() ? QStringLiteral(" [x] ") : QStringLiteral(" [ ] ")) +
                       cb->Caption(),
                   cb);
        }
        for (TDBRadioGroup *r : {f->rgAprovacaoModo, f->rgLiberacaoModo, f->rgAprovacaoOrcamento,
                                 f->rgModoComissao, f->rgAprovacaoPedido, f->rgAprovacaoPedidoAgri})
            estado(r->Name() + QStringLiteral(" %1").arg(r->ItemIndex()), r);
        estado(QStringLiteral("cbPagamentoOrcamento ") + (f->cbPagamentoOrcamento->Checked() ? "[x]" : "[ ]"),
               f->cbPagamentoOrcamento);
        estado(QStringLiteral("gbFormaEntrada"), f->gbFormaEntrada);
        return l;
    }
};

// Open, change one field on "Geral"'s neighbour and save: the row stored is
// the same whichever pages were shown first, and a page never shown changes
// nothing of what it holds (the one dependent box whose box is clear is
// cleared on opening, as it always was).
TEST_F(Abas, WhatIsSavedDoesNotDependOnThePagesShown) {
    struct Caso {
        const char *nome;
        TTabSheet *TF_Entidade2_Funcionario::*abas[3];
    };
    const Caso casos[] = {
        {"nenhuma", {}},
        {"permissões", {&TF_Entidade2_Funcionario::tsPermissoes}},
        {"empresas, subordinados e objetos",
         {&TF_Entidade2_Funcionario::tsEmpresas, &TF_Entidade2_Funcionario::tsSubordinados,
          &TF_Entidade2_Funcionario::tsObjetosCusto}},
        {"folha, dependentes e demissão",
         {&TF_Entidade2_Funcionario::tsFolha, &TF_Entidade2_Funcionario::tsDependentes,
          &TF_Entidade2_Funcionario::tsDemissao}},
    };
    QString referencia;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Semeia();
        Abre([&](TF_Entidade2_Funcionario *f) {
            for (TTabSheet *TF_Entidade2_Funcionario::*aba : c.abas)
                if (aba) {
                    if ((f->*aba)->PageControl() != f->PageControl1) MostraAba(f->tsFolha);
                    MostraAba(f->*aba);
                }
            MostraAba(f->tsDocumentos);
            ASSERT_TRUE(basecomum_EmEdicao(f));
            Poe(f, "CNH", "DEPOIS");
            EXPECT_TRUE(Clica(f->B_Grava)) << dlg.Texts().join(" | ").toStdString();
        });
        QJsonObject linha = QJsonDocument::fromJson(Linha().toUtf8()).object();
        EXPECT_EQ(linha.value("cnh").toString(), "DEPOIS");
        EXPECT_EQ(linha.value("aprovacao_modo").toString(), "A");
        EXPECT_EQ(linha.value("alterar_distribuicao").toInt(), 1);
        EXPECT_EQ(linha.value("permite_prec_fora_fx_liberacao").toInt(), 0) << "its box follows a clear one";
        EXPECT_EQ(linha.value("aprovacao_orcamento").toString(), "A");
        EXPECT_EQ(linha.value("modo_emissao_documento_edoc").toString(), "V");
        EXPECT_EQ(linha.value("modo_alteracao_comissao").toVariant().toString(), "0");
        const QString texto = QString::fromUtf8(QJsonDocument(linha).toJson(QJsonDocument::Compact));
        if (referencia.isEmpty())
            referencia = texto;
        else
            EXPECT_EQ(texto, referencia);
    }
}

// The permissions page shown for the first time after the screen moved to
// the dismissed row (read-only), or to it and back, shows what it shows when
// it was built before the move; the allowed companies are those of the row
// on screen.
TEST_F(Abas, APageBuiltLateShowsTheRowOnScreenAsOneBuiltEarly) {
    std::map<QString, QStringList> vistas;
    std::map<QString, QString> empresas;
    for (const bool cedo : {true, false}) {
        Abre([&](TF_Entidade2_Funcionario *f) {
            const QString quando = cedo ? QStringLiteral("cedo ") : QStringLiteral("tarde ");
            if (cedo) {
                MostraAba(f->tsPermissoes);
                vistas[quando + "aberta"] = Permissoes(f);
                MostraAba(f->tsEmpresas);
            }
            ASSERT_EQ(f->Q_RegistroDemissoes->RecordCount(), 1);
            Clica(f->B_ExibirDetalhes);
            ASSERT_EQ(f->qryFuncionario->FieldByName("CODIGO_FUNCIONARIO").AsString(), "9101");
            MostraAba(f->tsPermissoes);
            vistas[quando + "demitida"] = Permissoes(f);
            MostraAba(f->tsEmpresas);
            empresas[quando] = f->qryEmpresas->FieldByName("CODIGO_EMPRESA").AsString() + "/" +
                               QString::number(f->qryEmpresas->RecordCount());
            Clica(f->B_Retornar);
            MostraAba(f->tsPermissoes);
            vistas[quando + "de volta"] = Permissoes(f);
        });
    }
    for (const char *momento : {"demitida", "de volta"}) {
        SCOPED_TRACE(momento);
        EXPECT_EQ(vistas[QStringLiteral("tarde ") + momento], vistas[QStringLiteral("cedo ") + momento]);
    }
    EXPECT_EQ(empresas["tarde "], "2/1");
    EXPECT_EQ(empresas["cedo "], "2/1");
    // what the rows hold, and the dismissed row read-only
    auto tem = [&](const QString &vista, const QString &linha) {
        return vistas[vista].filter(linha).size() == 1 ? vistas[vista].filter(linha).first() : QString();
    };
    for (const char *vista : {"cedo aberta", "tarde de volta"}) {
        SCOPED_TRACE(vista);
        EXPECT_TRUE(tem(vista, "APROVACAO_PAGAMENTO [x]").endsWith(" EV"));
        EXPECT_TRUE(tem(vista, "rgAprovacaoModo 1").endsWith(" EV"));
        EXPECT_TRUE(tem(vista, "ALTERAR_DISTRIBUICAO [x]").endsWith(" EV")) << "the box it follows is ticked";
        EXPECT_TRUE(tem(vista, "PERMITE_PREC_FORA_FX_LIBERACAO [ ]").endsWith(" -V"))
            << "it follows a clear box";
        EXPECT_TRUE(tem(vista, "cbPagamentoOrcamento [x]").endsWith(" EV"));
        EXPECT_TRUE(tem(vista, "MODO_EMISSAO_DOCUMENTO_EDOC [x]").endsWith(" EV"));
    }
    EXPECT_TRUE(tem("tarde demitida", "VISUALIZAR_TITULO_PAGAR [x]").endsWith(" -V"));
    EXPECT_TRUE(tem("tarde demitida", "APROVACAO_PAGAMENTO [ ]").endsWith(" -V"));
    EXPECT_TRUE(tem("tarde demitida", "cbPagamentoOrcamento [ ]").endsWith("V"));
    EXPECT_TRUE(tem("tarde demitida", "rgAprovacaoModo").endsWith("-")) << "hidden with its box clear";
}

// An inactive entity's row: the permissions page, built when first shown,
// shows its boxes (those that follow no other), radios and the budget box
// locked, as the rest of the screen.
TEST_F(Abas, APageBuiltLateOnAnInactiveEntityIsLocked) {
    testdb::Exec(
        "INSERT INTO vorna_rh.funcionario (codigo_funcionario, nome, id_entidade, tipo, codigo_empresa, "
        "codigo_re, situacao, aprovacao_pagamento, aprovacao_modo, aprovacao_orcamento) VALUES (9002, "
        "'JOSE INATIVO', 9002, 'PR', 1, 1, 'A', 1, 'V', 'V')");
    entidade->PreparaDetalhe(9002, false);
    Abre([&](TF_Entidade2_Funcionario *f) {
        EXPECT_FALSE(f->B_AdicionaEmpresa->Enabled());
        MostraAba(f->tsPermissoes);
        int vistas = 0;
        for (const funcionario::Permissao &p : funcionario::Permissoes()) {
            if (!*p.aba || p.dependencia == funcionario::Dependencia::Habilita) continue;
            ASSERT_NE(f->Flags[QLatin1String(p.coluna)], nullptr) << p.coluna;
            EXPECT_FALSE(f->Flags[QLatin1String(p.coluna)]->Enabled()) << p.coluna;
            ++vistas;
        }
        EXPECT_GT(vistas, 0);
        EXPECT_TRUE(f->Flags["APROVACAO_PAGAMENTO"]->Checked());
        EXPECT_TRUE(f->cbPagamentoOrcamento->Checked());
        EXPECT_FALSE(f->cbPagamentoOrcamento->Enabled());
        EXPECT_TRUE(f->rgAprovacaoModo->Visible());
        EXPECT_FALSE(f->rgAprovacaoModo->Enabled());
    });
}

// The stored signature shows with the row on "Geral", the photo on its
// page; another row opened shows its own.
TEST_F(Abas, StoredPicturesShowWithTheirRow) {
    auto bmp = [](Qt::GlobalColor cor, int largura) {
        QImage img(largura, 3, QImage::Format_RGB32);
        img.fill(cor);
        QByteArray b;
        QBuffer buf(&b);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "BMP");
        return QString::fromLatin1(b.toHex());
    };
    testdb::Exec(
        "UPDATE vorna_rh.funcionario SET assinatura = decode($1, 'hex'), foto = decode($2, 'hex') WHERE "
        "codigo_funcionario = 9001",
        {bmp(Qt::darkGreen, 5), bmp(Qt::darkBlue, 7)});
    Abre([&](TF_Entidade2_Funcionario *f) {
        EXPECT_FALSE(f->imgAssinatura->Empty());
        MostraAba(f->tsDocumentos);
        EXPECT_FALSE(f->imgFoto->Empty());
        // the dismissed row has neither
        Clica(f->B_ExibirDetalhes);
        ASSERT_EQ(f->qryFuncionario->FieldByName("CODIGO_FUNCIONARIO").AsString(), "9101");
        EXPECT_TRUE(f->imgAssinatura->Empty());
        MostraAba(f->tsDocumentos);
        EXPECT_TRUE(f->imgFoto->Empty());
        Clica(f->B_Retornar);
        EXPECT_FALSE(f->imgAssinatura->Empty());
        MostraAba(f->tsDocumentos);
        EXPECT_FALSE(f->imgFoto->Empty());
    });
}

} // namespace
