// The coupon operations against the fake middleware's coupon documents: a
// coupon of each situation with its key, one item and one receipt (enough for
// its TX2), a tape on a form, the shell's open and print verbs recorded.
#pragma once

#include "CupomFixture.h"

#include "edocs/core/ChaveAcesso.h"

#include "platform/os/Shell.h"
#include "platform/ui/Forms.h"
#include "support/FakeEdocCupons.h"

namespace cupomteste {

// 44 digits: state, year and month, CNPJ, model 65, series 001, number,
// emission type at the 35th place, a code other than the number and the
// check digit.
inline QString Chave(int numero, char tipoEmissao = '1') {
    const QString inicio = QStringLiteral("5126121245783600010765001%1%2%3")
                               .arg(numero, 9, 10, QLatin1Char('0'))
                               .arg(QLatin1Char(tipoEmissao))
                               .arg(numero + 50000000, 8, 10, QLatin1Char('0'));
    return inicio + QString::number(edoc::DigitoChaveAcesso(inicio));
}

class EnvioFixture : public CupomFixture {
protected:
    void SetUp() override {
        CupomFixture::SetUp();
        cupons = std::make_unique<fake::CuponsEdoc>(middleware);
        testdb::Exec("DELETE FROM vorna_pdv.cupom_item");
        testdb::Exec("DELETE FROM vorna_pdv.fechamento");
        testdb::Exec("INSERT INTO vorna_pdv.forma_pagamento (id_forma_pagamento, descricao, codigo_forma_pgto_sefaz)"
                     " VALUES (1, 'Dinheiro', '01')");
        testdb::Exec("UPDATE vorna_pdv.parametros SET forma_impressao = 'L', edoc_motivos_contingencia = 'a;;b;',"
                     " serie_nota = '1'");
        for (int id : {101, 102, 103}) {
            testdb::Exec("UPDATE vorna_pdv.cupom SET chave_acesso = $1, tipo_emissao_nfce = 1, serie = '1',"
                         " criacao_data = vorna.data_servidor() - interval '1 hour', valor_total = 10"
                         " WHERE id_cupom = $2",
                         {Chave(id), id});
            testdb::Exec("INSERT INTO vorna_pdv.cupom_item (id_cupom_item, id_cupom, numero_item, descricao, quantidade,"
                         " valor_unitario, valor_total, codigo_produto, unidade_medida, codigo_natureza, icms_cst)"
                         " VALUES ($1, $1, 1, 'Picanha', 1, 10, 10, '10', 'KG', '5102', '000')",
                         {id});
            testdb::Exec("INSERT INTO vorna_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento,"
                         " valor) VALUES ($1, $1, 1, 10)",
                         {id});
        }
        tela = ui::CreateForm<ui::TForm>(nullptr);
        fita = ui::Make<ui::TRichEdit>(tela, "mmFita", tela);
        os::DefineAcoesShell({[this](const QString &a) {
                                  abertos << QFileInfo(a).fileName();
                                  return true;
                              },
                              [this](const QString &a) {
                                  impressos << QFileInfo(a).fileName();
                                  return true;
                              },
                              nullptr});
        Sessao();
    }
    void TearDown() override {
        os::DefineAcoesShell({});
        tela->Free();
        cupons.reset();
        CupomFixture::TearDown();
    }
    void Sessao(TOrigemEnvio_Log origem = oePDV) { c->setarParametrosEDocNFCe(1, tcDBE, 1, origem); }

    // The requests since the last Limpa: method and path after "/ManagerAPIWeb/".
    QStringList Trocas() const {
        QStringList l;
        for (const fake::EdocRequest &p : middleware.Pedidos())
            l << QString::fromLatin1(p.method) + QLatin1Char(' ') +
                     p.path.mid(p.path.startsWith(QStringLiteral("/ManagerAPIWeb/")) ? 15 : 1);
        return l;
    }
    fake::EdocRequest Pedido(const QString &fim) const {
        for (const fake::EdocRequest &p : middleware.Pedidos())
            if (p.path.endsWith(fim)) return p;
        ADD_FAILURE() << "no request " << fim.toStdString();
        return {};
    }
    QString Situacao(int id) const {
        return Texto("SELECT situacao FROM vorna_pdv.cupom WHERE id_cupom = $1", {id});
    }
    QStringList Fita() const { return fita->PlainText().split(QStringLiteral("\r\n")); }
    // The tape's line holding the text (-1 when none).
    int LinhaFita(const QString &texto) const {
        const QStringList l = Fita();
        for (int i = 0; i < l.size(); ++i)
            if (l[i].contains(texto)) return i;
        return -1;
    }
    void Recomeca() {
        middleware.Limpa();
        fita->Clear();
        abertos.clear();
        impressos.clear();
        dlg.ClearMessages();
    }

    std::unique_ptr<fake::CuponsEdoc> cupons;
    ui::TForm *tela = nullptr;
    ui::TRichEdit *fita = nullptr;
    QStringList abertos, impressos;
};

// A short middleware deadline while it lives (a late reply is a time-out).
struct PrazoCurto {
    PrazoCurto() { qputenv("ERP_EDOC_PRAZO", "400"); }
    ~PrazoCurto() { qunsetenv("ERP_EDOC_PRAZO"); }
};

// A document of the middleware in a situation, with its code and reason.
inline fake::DocumentoEdoc Doc(const char *situacao, const char *cstat, const char *motivo) {
    fake::DocumentoEdoc d;
    d.situacao = QString::fromUtf8(situacao);
    d.cstat = QString::fromUtf8(cstat);
    d.motivo = QString::fromUtf8(motivo);
    d.dataCancelamento = QStringLiteral("27/12/2026 10:00:00");
    return d;
}

inline TFormaEmissao Forma(qint16 codigo, const char *descricao, const char *motivo = "") {
    TFormaEmissao f;
    f.codigo = codigo;
    f.descricao = QString::fromUtf8(descricao);
    f.MotivoContingencia = QString::fromUtf8(motivo);
    return f;
}

} // namespace cupomteste
