#include "entities/kinds/client/U_Entidade2_Cliente_Agente.h"

#include "entities/core/ConstrutorTela.h"
#include "entities/kinds/client/AgenteCliente.h"
#include "entities/kinds/client/U_Entidade2_Cliente.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Interface.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal2.h"

using namespace ui;

TF_Entidade2_Cliente_Agente::TF_Entidade2_Cliente_Agente(TComponent *AOwner, data::TDataSource *ds,
                                                         TF_Entidade2_Cliente *cliente)
    : TF_DialogoFornecedor(AOwner, QStringLiteral("grava_agente_cliente")), cliente_(cliente) {
    SetName(QStringLiteral("F_Entidade2_Cliente_Agente"));
    SetCaption(QStringLiteral("Detalhes Agente"));
    SetBounds(0, 0, 560, 300);
    const entidade::Construtor k{this, ds};
    auto campo = [&](const QString &nome, const QString &texto, const QString &field, int x, int y, int w) {
        k.Rotulo(this, texto, x, y, w);
        return k.Edit(this, QStringLiteral("dbe") + nome, field, x, y + 16, w);
    };
    dbeAgente = campo(QStringLiteral("Agente"), QStringLiteral("Agente"), QStringLiteral("CODIGO_REPRESENTANTE"), 8,
                      48, 80);
    sbAgente = k.Pesquisa(this, QStringLiteral("sbAgente"), dbeAgente, 90, 64, [this] { sbAgenteClick(sbAgente); },
                          true);
    sbAgente->SetCaption(QStringLiteral("..."));
    dbeFantasia = k.Edit(this, QStringLiteral("dbeFantasia"), QStringLiteral("FANTASIA"), 118, 64, 420);
    dbeFantasia->SetReadOnly(true);
    dbeFantasia->SetTabStop(false);
    dbeFantasia->SetColor(clBtnFace);
    dbeRota = campo(QStringLiteral("Rota"), QStringLiteral("Rota"), QStringLiteral("ROTA_VISITA"), 8, 92, 130);
    dbeSequencia = campo(QStringLiteral("Sequencia"), QStringLiteral("Sequencia Visita"),
                         QStringLiteral("SEQUENCIA_VISITA"), 146, 92, 90);
    dbeMediaCompra = campo(QStringLiteral("MediaCompra"), QStringLiteral("Média Compra"),
                           QStringLiteral("MEDIA_COMPRA"), 244, 92, 120);
    dbeLimitePedido = campo(QStringLiteral("LimitePedido"), QStringLiteral("Limite Pedido"),
                            QStringLiteral("LIMITE_PEDIDO"), 372, 92, 120);
    rgPeriodicidade = k.Radios(this, QStringLiteral("rgPeriodicidade"), QStringLiteral("Periodicidade"),
                               QStringLiteral("PERIODICIDADE_VISITA"),
                               {QStringLiteral("Semanal"), QStringLiteral("Bi-Semanal"), QStringLiteral("Quinzenal"),
                                QStringLiteral("Mensal"), QStringLiteral("Diário")},
                               {QStringLiteral("S"), QStringLiteral("B"), QStringLiteral("Q"), QStringLiteral("M"),
                                QStringLiteral("D")},
                               8, 140, 530, 44, 5);
    lblDiaSemana = k.Rotulo(this, QStringLiteral("Dia Semana"), 8, 195);
    auto escolha = [&](const QString &nome, const QString &field, int x, int y, int w) {
        auto *c = Make<TDBComboBox>(this, nome, this);
        c->SetDataSource(ds);
        c->SetDataField(field);
        c->SetBounds(x, y, w, 21);
        c->SetStyle(csDropDownList);
        return c;
    };
    cbDiaSemana = escolha(QStringLiteral("cbDiaSemana"), QStringLiteral("DESC_DIA_VISITA"), 8, 210, 120);
    cbDiaSemana2 = escolha(QStringLiteral("cbDiaSemana2"), QStringLiteral("DESC_DIA_VISITA2"), 136, 210, 120);
    for (int d = 1; d <= 7; ++d)
        for (TDBComboBox *c : {cbDiaSemana, cbDiaSemana2})
            c->Items()->Add(cliente::NomeDiaSemana(d));
    lblDiaMes = k.Rotulo(this, QStringLiteral("Dia do Mês"), 264, 245);
    cbDiaMes = escolha(QStringLiteral("cbDiaMes"), QStringLiteral("DIA_MES_VISITA"), 264, 260, 70);
    for (int d = 1; d <= 31; ++d)
        cbDiaMes->Items()->Add(QString::number(d));

    for (TDBEdit *e : {dbeAgente, dbeRota, dbeSequencia, dbeMediaCompra, dbeLimitePedido}) {
        e->OnExit = [this](TObject *s) { AgenteExit(s); };
        if (e != dbeAgente)
            e->OnKeyDown = [this](TObject *s, Word &key, TShiftState) {
                if (key == VK_F3 && sbAgente->Enabled()) sbAgenteClick(s);
            };
    }
    rgPeriodicidade->OnClick = [this](TObject *) { AplicaPeriodicidade(); };
    FirstTabField = dbeAgente;
}

void TF_Entidade2_Cliente_Agente::FormShow(TObject *Sender) {
    TF_DialogoFornecedor::FormShow(Sender);
    const bool editavel = cliente_->Editavel();
    HabilitaControles(this, editavel);
    B_Sair->SetEnabled(true);
    dbeFantasia->SetReadOnly(true);
    if (editavel) {
        const bool nova = MainTable->State() == data::TDataSetState::dsInsert;
        dbeAgente->SetEnabled(nova);
        sbAgente->SetEnabled(nova);
        dbeAgente->SetColor(nova ? clWindow : clBtnFace);
    } else {
        B_Grava->SetEnabled(false);
        B_Novo->SetEnabled(false);
        Grava1->SetEnabled(false);
        Novo1->SetEnabled(false);
    }
    AplicaPeriodicidade();
}

void TF_Entidade2_Cliente_Agente::AplicaPeriodicidade() {
    if (!MainTable || !MainTable->Active()) return;
    const QString p = MainTable->FieldByName(QStringLiteral("PERIODICIDADE_VISITA")).AsString();
    const cliente::DiasVisita d = cliente::DiasDaPeriodicidade(p);
    lblDiaSemana->SetVisible(d.diaSemana);
    cbDiaSemana->SetVisible(d.diaSemana);
    cbDiaSemana2->SetVisible(d.diaSemana2);
    lblDiaMes->SetVisible(d.diaMes);
    cbDiaMes->SetVisible(d.diaMes);
    // the month day takes the week day's row
    cbDiaMes->SetTop(210);
    lblDiaMes->SetTop(195);
    cbDiaMes->SetLeft(8);
    lblDiaMes->SetLeft(8);
    if (basecomum::EmEdicao(MainTable) &&
        MainTable->FieldByName(QStringLiteral("DESCRICAO_PERIODICIDADE")).AsString() !=
            cliente::DescricaoPeriodicidade(p))
        MainTable->FieldByName(QStringLiteral("DESCRICAO_PERIODICIDADE")).SetAsString(cliente::DescricaoPeriodicidade(p));
}

void TF_Entidade2_Cliente_Agente::sbAgenteClick(TObject *) {
    const QVariant regiao = cliente_->qryCliente->FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).Value();
    if (regiao.isNull() || regiao.toString().trimmed().isEmpty() || regiao.toString() == QLatin1String("0")) {
        MessageDlg(cliente::MensagemAgente(cliente::SituacaoAgente::SemRegiao), mtError, {mbOK});
        return;
    }
    if (dbeAgente->CanFocus()) dbeAgente->SetFocus();
    if (!F_PesquisaGlobal2) return;
    // the region reaches the lookup's fixed text through the session's key list
    constexpr int kListaRegiao = 61;
    LimpaClausulaIn(kListaRegiao);
    InsereClausulaIn(kListaRegiao, regiao.toLongLong());
    const QVariant v = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT R.CODIGO_REPRESENTANTE AS \"Código\", R.NOME_FANTASIA AS \"Fantasia\", R.CGC_CPF AS "
                       "\"CPF/CNPJ\" FROM VORNA_FIN.REPRESENTANTE R JOIN VORNA_FIN.REGIAO_REPRESENTANTE RR ON "
                       "RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE AND RR.SEQUENCIAL_REGIAO_REPRESENTANT > 0 "
                       "JOIN VORNA_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA "
                       "WHERE RV.SEQUENCIAL_REGIAO_VENDA = (SELECT K.NUMERO FROM VORNA.CLAUSULA_IN K WHERE "
                       "K.CHAVE = 61) ORDER BY R.NOME_FANTASIA"),
        1, 2, 1, pgWordSearch);
    if (!v.isValid() || v.isNull()) return;
    if (!basecomum::EmEdicao(MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetValue(v);
    AgenteExit(dbeAgente);
    if (dbeRota->CanFocus()) dbeRota->SetFocus();
}

void TF_Entidade2_Cliente_Agente::AgenteExit(TObject *) {
    if (!MainTable || !basecomum::EmEdicao(MainTable)) return;
    const QVariant agente = MainTable->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value();
    auto volta = [this] {
        if (dbeAgente->CanFocus() && !dbeAgente->Focused()) dbeAgente->SetFocus();
    };
    if (agente.isNull() || agente.toString().trimmed().isEmpty()) return volta();
    const cliente::AgenteNaRegiao a = cliente::ConfereAgente(
        agente, cliente_->qryCliente->FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).Value());
    if (a.situacao == cliente::SituacaoAgente::Livre || a.situacao == cliente::SituacaoAgente::Bloqueado)
        MainTable->FieldByName(QStringLiteral("FANTASIA")).SetAsString(a.fantasia);
    else
        MainTable->FieldByName(QStringLiteral("FANTASIA")).Clear();
    if (a.situacao != cliente::SituacaoAgente::Livre) {
        MessageDlg(cliente::MensagemAgente(a.situacao), mtError, {mbOK});
        volta();
    }
}

bool TF_Entidade2_Cliente_Agente::Reativa() {
    ExecutaOnExit();
    if (MainTable->State() != data::TDataSetState::dsInsert) return false;
    return cliente_->AtualizaDataExclusaoAgente(
        MainTable->FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value(),
        MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
}

void TF_Entidade2_Cliente_Agente::B_GravaClick(TObject *) {
    if (!B_Grava->Enabled()) return;
    if (Reativa()) {
        SetModalResult(mrOk);
        return;
    }
    Grava();
    Close();
}

void TF_Entidade2_Cliente_Agente::B_NovoClick(TObject *Sender) {
    if (!B_Novo->Enabled()) return;
    if (Reativa()) {
        MainTable->Insert();
        if (OnShow) OnShow(this);
        return;
    }
    TF_DialogoFornecedor::B_NovoClick(Sender);
}
