#include "entities/kinds/supplier/U_Entidade2_Fornecedor_ContasBancarias.h"

#include "entities/kinds/supplier/GravacaoDialogo.h"
#include "frame/U_Rotinas_Banco.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal5.h"

using namespace ui;

TF_Entidade2_Fornecedor_ContasBancarias *F_Entidade2_Fornecedor_ContasBancarias = nullptr;

TF_Entidade2_Fornecedor_ContasBancarias::TF_Entidade2_Fornecedor_ContasBancarias(TComponent *AOwner,
                                                                                 data::TDataSource *ds)
    : TF_DetailGrid5(AOwner) {
    SetName(QStringLiteral("F_Entidade2_Fornecedor_ContasBancarias"));
    SetCaption(QStringLiteral("Contas Bancárias"));
    SetBounds(0, 0, 560, 330);
    auto rotulo = [this](const QString &nome, const QString &t, int x, int y) {
        auto *l = Make<TLabel>(this, nome, this);
        l->SetCaption(t);
        l->SetBounds(x, y, 120, 15);
        return l;
    };
    auto edit = [&](const QString &nome, const QString &campo, int x, int y, int w) {
        auto *e = Make<TDBEdit>(this, nome, this);
        e->SetDataSource(ds);
        e->SetDataField(campo);
        e->SetBounds(x, y, w, 21);
        e->SetCharCase(ecUpperCase);
        return e;
    };
    auto radios = [&](const QString &nome, const QString &caption, const QString &campo,
                      const QStringList &itens, const QStringList &valores, int x, int y) {
        auto *r = Make<TDBRadioGroup>(this, nome, this);
        r->SetCaption(caption);
        for (const QString &i : itens)
            r->Items()->Add(i);
        for (const QString &v : valores)
            r->Values()->Add(v);
        r->SetColumns(int(itens.size()));
        r->SetDataSource(ds);
        r->SetDataField(campo);
        r->SetBounds(x, y, 260, 40);
        return r;
    };
    chkTerceiro = Make<TDBCheckBox>(this, QStringLiteral("chkTerceiro"), this);
    chkTerceiro->SetCaption(QStringLiteral("Terceiro(Favorecido)"));
    chkTerceiro->SetDataSource(ds);
    chkTerceiro->SetDataField(QStringLiteral("BENEFICIARIO_TERCEIRO"));
    chkTerceiro->SetBounds(8, 44, 160, 17);
    rotulo(QStringLiteral("lblFavorecido"), QStringLiteral("Favorecido"), 180, 44);
    dbeFavorecido = edit(QStringLiteral("dbeFavorecido"), QStringLiteral("CODIGO_FORNECEDOR"), 260, 42, 80);
    rotulo(QStringLiteral("lblRazao"), QStringLiteral("Razão"), 8, 70);
    dbeRazao = edit(QStringLiteral("dbeRazao"), QStringLiteral("NOME"), 8, 86, 330);
    dbrgTipoFavorecido =
        radios(QStringLiteral("dbrgTipoFavorecido"), QStringLiteral("Tipo Favorecido"),
               QStringLiteral("TIPO_PESSOA_FAVORECIDO"),
               {QStringLiteral("Pessoa Jurídica"), QStringLiteral("Pessoa Física")}, {"J", "F"}, 8, 112);
    lblCNPJ = rotulo(QStringLiteral("lblCNPJ"), QStringLiteral("CNPJ"), 280, 112);
    dbeCNPJ = edit(QStringLiteral("dbeCNPJ"), QStringLiteral("CNPJ_CPF_FAVORECIDO"), 280, 128, 160);
    rotulo(QStringLiteral("lblBanco"), QStringLiteral("Banco"), 8, 160);
    dbeBanco = edit(QStringLiteral("dbeBanco"), QStringLiteral("CODIGO_BANCO"), 8, 176, 50);
    dbeNomeBanco = edit(QStringLiteral("dbeNomeBanco"), QStringLiteral("NOME_BANCO"), 64, 176, 250);
    dbeNomeBanco->SetReadOnly(true);
    dbeNomeBanco->SetTabStop(false);
    rotulo(QStringLiteral("lblAgencia"), QStringLiteral("Agência"), 8, 204);
    dbeAgencia = edit(QStringLiteral("dbeAgencia"), QStringLiteral("AGENCIA"), 8, 220, 80);
    dbeDigitoAgencia =
        edit(QStringLiteral("dbeDigitoAgencia"), QStringLiteral("DIGITO_AGENCIA"), 92, 220, 30);
    rotulo(QStringLiteral("lblConta"), QStringLiteral("Conta"), 140, 204);
    dbeConta = edit(QStringLiteral("dbeConta"), QStringLiteral("CONTA"), 140, 220, 120);
    dbeDigitoConta = edit(QStringLiteral("dbeDigitoConta"), QStringLiteral("DIGITO_CONTA"), 264, 220, 30);
    dbrgAtiva = radios(QStringLiteral("dbrgAtiva"), QStringLiteral("Ativa"), QStringLiteral("ATIVA"),
                       {QStringLiteral("Sim"), QStringLiteral("Não")}, {"1", "0"}, 8, 250);
    dbrgTipoConta =
        radios(QStringLiteral("dbrgTipoConta"), QStringLiteral("Tipo"), QStringLiteral("TIPO_CONTA"),
               {QStringLiteral("Conta Corrente"), QStringLiteral("Conta Poupança")}, {"1", "2"}, 280, 250);
    FirstTabField = dbeBanco;
    chkTerceiro->OnClick = [this](TObject *) { RegraFavorecido(); };
    dbrgTipoFavorecido->OnClick = [this](TObject *) { setarMascara(); };
    dbrgTipoConta->OnClick = [this](TObject *) { setarMascara(); };
    dbeFavorecido->OnExit = [this](TObject *s) { dbeFavorecidoExit(s); };
    dbeBanco->OnExit = [this](TObject *s) { dbeBancoExit(s); };
    auto botao = [this](const QString &nome, TDBEdit *e, int x, int y) {
        auto *b = Make<TSpeedButton>(this, nome, this);
        b->SetBounds(x, y, 23, 22);
        e->OnKeyDown = [b](TObject *, Word &Key, TShiftState) {
            if (Key == VK_F3 && b->Enabled()) b->Click();
        };
        return b;
    };
    sbFavorecido = botao(QStringLiteral("sbFavorecido"), dbeFavorecido, 342, 42);
    sbBanco = botao(QStringLiteral("sbBanco"), dbeBanco, 318, 176);
    sbFavorecido->OnClick = [this](TObject *s) { sbFavorecidoClick(s); };
    sbBanco->OnClick = [this](TObject *s) { sbBancoClick(s); };
}

void TF_Entidade2_Fornecedor_ContasBancarias::FormShow(TObject *Sender) {
    TF_DetailGrid5::FormShow(Sender);
    setarMascara();
    RegraFavorecido();
}

void TF_Entidade2_Fornecedor_ContasBancarias::setarMascara() {
    if (!MainTable) return;
    const bool juridica = MainTable->FieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO")).AsString() != "F";
    lblCNPJ->SetCaption(juridica ? QStringLiteral("CNPJ") : QStringLiteral("CPF"));
    MainTable->FieldByName(QStringLiteral("CNPJ_CPF_FAVORECIDO")).EditMask =
        LeConfiguracao(juridica ? QStringLiteral("MASCARA_CNPJ") : QStringLiteral("MASCARA_CPF")).toString();
}

void TF_Entidade2_Fornecedor_ContasBancarias::RegraFavorecido() {
    if (!MainTable) return;
    const bool terceiro = MainTable->FieldByName(QStringLiteral("BENEFICIARIO_TERCEIRO")).AsInteger() == 1;
    for (TDBEdit *e : {dbeRazao, dbeCNPJ}) {
        e->SetReadOnly(terceiro);
        e->SetColor(terceiro ? clBtnFace : clWindow);
    }
    dbrgTipoFavorecido->SetEnabled(!terceiro);
    dbeFavorecido->SetEnabled(terceiro);
    if (sbFavorecido) sbFavorecido->SetEnabled(terceiro);
    if (!terceiro && basecomum::EmEdicao(MainTable)) {
        for (const char *c : {"ID_ENTIDADE_FAVORECIDO", "RAZAO_FAVORECIDO", "CODIGO_FORNECEDOR"})
            MainTable->FieldByName(QLatin1String(c)).Clear();
    }
}

void TF_Entidade2_Fornecedor_ContasBancarias::dbeFavorecidoExit(TObject *) {
    if (!MainTable || !basecomum::EmEdicao(MainTable)) return;
    auto c = [this](const char *n) -> data::TField & { return MainTable->FieldByName(QLatin1String(n)); };
    const QString codigo = c("CODIGO_FORNECEDOR").AsString().trimmed();
    if (codigo.isEmpty() || codigo == QLatin1String("0")) {
        for (const char *n : {"CODIGO_FORNECEDOR", "ID_ENTIDADE_FAVORECIDO", "RAZAO_FAVORECIDO"})
            c(n).Clear();
        return;
    }
    auto r = BuscaRegistro(
        QStringLiteral("VORNA_MAT.FORNECEDOR"),
        QStringLiteral("ID_ENTIDADE, RAZAO_SOCIAL, CGC, TIPO_PESSOA, CODIGO_BANCO, CODIGO_AGENCIA, "
                       "DIGITO_AGENCIA, CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_CORRENTE"),
        QStringLiteral("CODIGO_FORNECEDOR"), QStringLiteral("SITUACAO = 'A'"), codigo.toLongLong());
    if (!r) {
        for (const char *n :
             {"CODIGO_FORNECEDOR", "ID_ENTIDADE_FAVORECIDO", "RAZAO_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO",
              "CODIGO_BANCO", "AGENCIA", "CONTA", "DIGITO_AGENCIA", "DIGITO_CONTA"})
            c(n).Clear();
        MessageDlg(QStringLiteral("Favorecido inválido, ou não ativo no Sistema!"), mtWarning, {mbOK});
        data::Abort();
    }
    auto v = [&r](const char *n) { return r->ParamByName(QLatin1String(n)).AsString(); };
    c("ID_ENTIDADE_FAVORECIDO").SetAsString(v("ID_ENTIDADE"));
    c("RAZAO_FAVORECIDO").SetAsString(v("RAZAO_SOCIAL"));
    c("NOME").SetAsString(v("RAZAO_SOCIAL"));
    c("CNPJ_CPF_FAVORECIDO").SetAsString(v("CGC"));
    c("TIPO_PESSOA_FAVORECIDO").SetAsString(v("TIPO_PESSOA"));
    c("CODIGO_BANCO").SetAsString(v("CODIGO_BANCO"));
    c("AGENCIA").SetAsString(v("CODIGO_AGENCIA"));
    c("DIGITO_AGENCIA").SetAsString(v("DIGITO_AGENCIA"));
    c("CONTA").SetAsString(v("CONTA_CORRENTE_FORNECEDOR"));
    c("DIGITO_CONTA").SetAsString(v("DIGITO_CONTA_CORRENTE"));
    dbeBancoExit(dbeBanco);
}

void TF_Entidade2_Fornecedor_ContasBancarias::dbeBancoExit(TObject *) {
    if (!MainTable) return;
    const QVariant codigo = MainTable->FieldByName(QStringLiteral("CODIGO_BANCO")).Value();
    if (codigo.isNull() || codigo.toString().trimmed().isEmpty()) return;
    const QVariant nome = BuscaCampo(QStringLiteral("VORNA_FIN.BANCO"), QStringLiteral("NOME"),
                                     QStringLiteral("CODIGO_BANCO"), {}, codigo);
    if (!nome.isNull()) {
        MainTable->FieldByName(QStringLiteral("NOME_BANCO")).SetValue(nome);
        return;
    }
    // an unregistered bank keeps no other bank's name and is not saved: the
    // list shows only accounts of registered banks
    if (basecomum::EmEdicao(MainTable)) MainTable->FieldByName(QStringLiteral("NOME_BANCO")).Clear();
    MessageDlg(QStringLiteral("Banco não encontrado. Verifique!"), mtError, {mbOK});
    if (dbeBanco->CanFocus()) dbeBanco->SetFocus();
    data::Abort();
}

void TF_Entidade2_Fornecedor_ContasBancarias::GravaConta() {
    ExecutaOnExit();
    fornecedor::GravaLinha(MainTable, QStringLiteral("grava_conta"));
}

void TF_Entidade2_Fornecedor_ContasBancarias::B_GravaClick(TObject *) {
    GravaConta();
    Close();
}

QVariant fornecedor::PesquisaFavorecido(TF_PesquisaGlobal5 *pesquisa) {
    if (!pesquisa) return {};
    return pesquisa->Open(
        QStringLiteral("SELECT CODIGO_FORNECEDOR AS \"Código\", RAZAO_SOCIAL AS \"Razão Social\" FROM "
                       "VORNA_MAT.FORNECEDOR WHERE SITUACAO = 'A'"),
        1, 2, 0, pgWordSearch, QStringLiteral("Código"));
}

void TF_Entidade2_Fornecedor_ContasBancarias::sbFavorecidoClick(TObject *) {
    if (!MainTable) return;
    const QVariant v = fornecedor::PesquisaFavorecido(F_PesquisaGlobal5);
    if (v.isNull()) return;
    if (!basecomum::EmEdicao(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(v);
    dbeFavorecidoExit(dbeFavorecido);
}

void TF_Entidade2_Fornecedor_ContasBancarias::sbBancoClick(TObject *) {
    if (!MainTable || !F_PesquisaGlobal5) return;
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT CODIGO_BANCO AS \"Código\", NOME AS \"Descrição\" FROM VORNA_FIN.BANCO"), 1, 2,
        0, pgWordSearch, QStringLiteral("Código"));
    if (v.isNull()) return;
    if (!basecomum::EmEdicao(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_BANCO")).SetValue(v);
    dbeBancoExit(dbeBanco);
}
