#include "entities/kinds/client/U_Entidade2_ClienteLinha.h"

#include "entities/core/ConstrutorTela.h"
#include "entities/core/GradeEntidade.h"
#include "entities/core/GravacaoTipo.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal5.h"

#include <QScopedValueRollback>

using namespace ui;

namespace {
// the key list the line lookup reads the client's code from
constexpr int kListaClienteLinha = 73;
const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");
} // namespace

TF_Entidade2_ClienteLinha::TF_Entidade2_ClienteLinha(TComponent *AOwner, data::TDataSource *dsLinha,
                                                     data::TDataSource *dsRestricao)
    : TF_DetailGrid5(AOwner), dsLinha_(dsLinha), dsRestricao_(dsRestricao) {
    SetName(QStringLiteral("F_Entidade2_ClienteLinha"));
    SetCaption(QStringLiteral("Preferências por Linha de Produto"));
    SetBounds(0, 0, 540, 360);
    SetBorderStyle(bsSingle);
    B_Novo->SetVisible(false);
    B_Novo->SetWidth(0);
    const entidade::Construtor k{this, dsLinha};
    k.Rotulo(this, QStringLiteral("Linha"), 8, 48, 80);
    dbeLinha = k.Edit(this, QStringLiteral("dbeLinha"), QStringLiteral("CODIGO_LINHA"), 8, 64, 80, true);
    sbLinha = k.Pesquisa(this, QStringLiteral("sbLinha"), dbeLinha, 90, 64, [this] { sbLinhaClick(sbLinha); }, true);
    dbeDescricao = k.Edit(this, QStringLiteral("dbeDescricao"), QStringLiteral("DESCRICAO"), 116, 64, 404);
    dbeDescricao->SetReadOnly(true);
    dbeDescricao->SetTabStop(false);
    dbeDescricao->SetColor(clBtnFace);
    k.Rotulo(this, QStringLiteral("Dias máximo produção aceito"), 8, 96, 180);
    dbeLimiteProducao =
        k.Edit(this, QStringLiteral("dbeLimiteProducao"), QStringLiteral("LIMITE_DATA_PRODUCAO"), 8, 112, 80);
    // F3 in the days edit looks up the line too
    dbeLimiteProducao->OnKeyDown = dbeLinha->OnKeyDown;
    for (TDBEdit *e : {dbeLinha, dbeLimiteProducao})
        e->OnExit = [this](TObject *s) { dbeLinhaExit(s); };

    gbRestricaoSIF = k.Grupo(this, QStringLiteral("gbRestricaoSIF"), QStringLiteral("Restrição SIF"), 8, 144, 512, 200);
    grdRestricaoSIF = Make<TDBGrid>(this, QStringLiteral("grdRestricaoSIF"), gbRestricaoSIF);
    grdRestricaoSIF->SetBounds(8, 20, 390, 170);
    grdRestricaoSIF->SetDataSource(dsRestricao);
    entidade::Coluna(grdRestricaoSIF, QStringLiteral("CODIGO_SIF"), QStringLiteral("SIF não Permitido (Lista Negra)"),
                     220);
    auto botao = [this](const QString &nome, const QString &caption, int y, std::function<void()> clique) {
        auto *b = Make<TButton>(this, nome, gbRestricaoSIF);
        b->SetCaption(caption);
        b->SetBounds(408, y, 90, 26);
        b->OnClick = [clique = std::move(clique)](TObject *) { clique(); };
        return b;
    };
    B_AdicionaSIF = botao(QStringLiteral("B_AdicionaSIF"), QStringLiteral("&Adiciona"), 20,
                          [this] { B_AdicionaSIFClick(B_AdicionaSIF); });
    B_ExcluiSIF = botao(QStringLiteral("B_ExcluiSIF"), QStringLiteral("&Exclui"), 50,
                        [this] { B_ExcluiSIFClick(B_ExcluiSIF); });
    // the base's list pop-up, without "Modifica"
    Modifica1->SetVisible(false);
    Adiciona1->OnClick = [this](TObject *) {
        if (B_AdicionaSIF->Enabled()) B_AdicionaSIF->Click();
    };
    Exclui1->OnClick = [this](TObject *) {
        if (B_ExcluiSIF->Enabled()) B_ExcluiSIF->Click();
    };
    grdRestricaoSIF->PopupMenu = PopupMenu2;
    FirstTabField = dbeLinha;
}

data::TQuery *TF_Entidade2_ClienteLinha::Linha() const {
    return static_cast<data::TQuery *>(dsLinha_->DataSet());
}
data::TQuery *TF_Entidade2_ClienteLinha::Restricao() const {
    return static_cast<data::TQuery *>(dsRestricao_->DataSet());
}

void TF_Entidade2_ClienteLinha::FormShow(TObject *Sender) {
    TF_DetailGrid5::FormShow(Sender);
    data::TQuery *r = Restricao();
    r->Close();
    r->ParamByName(QStringLiteral("ID_LINHA_CLIENTE")).SetValue(Linha()->FieldByName(QStringLiteral("ID_LINHA_CLIENTE")).Value());
    r->Open();
}

void TF_Entidade2_ClienteLinha::GravaVirtual() {
    ExecutaOnExit();
    entidade::GravaLinha(Linha(), QStringLiteral("grava_linha_cliente"));
}

void TF_Entidade2_ClienteLinha::B_GravaClick(TObject *) {
    GravaVirtual();
    Close();
}

void TF_Entidade2_ClienteLinha::GuardaLinha() {
    data::TQuery *l = Linha();
    if (!basecomum::EmEdicao(l)) return;
    entidade::GravaLinha(l, QStringLiteral("grava_linha_cliente"));
    l->Edit();
}

void TF_Entidade2_ClienteLinha::dbeLinhaExit(TObject *) {
    data::TQuery *l = Linha();
    if (saindo_ || !l || !basecomum::EmEdicao(l)) return;
    const QScopedValueRollback<bool> saindo(saindo_, true);
    data::TField &codigo = l->FieldByName(QStringLiteral("CODIGO_LINHA"));
    data::TField &descricao = l->FieldByName(QStringLiteral("DESCRICAO"));
    data::TField &chave = l->FieldByName(QStringLiteral("SEQUENCIAL_LINHA"));
    if (codigo.AsString().trimmed().isEmpty()) {
        descricao.Clear();
        chave.Clear();
        return;
    }
    data::TQuery q;
    q.SQL() << QStringLiteral("SELECT SEQUENCIAL_LINHA, DESCRICAO FROM VORNA_VEN.LINHA WHERE CODIGO_LINHA = :CODIGO");
    q.ParamByName(QStringLiteral("CODIGO")).SetAsString(codigo.AsString().trimmed());
    q.Open();
    descricao.Clear();
    if (!q.IsEmpty()) {
        chave.SetValue(q.FieldByName(QStringLiteral("SEQUENCIAL_LINHA")).Value());
        descricao.SetValue(q.FieldByName(QStringLiteral("DESCRICAO")).Value());
    }
    if (!descricao.AsString().isEmpty()) return;
    Application->MessageBox(QStringLiteral("Linha não cadastrada!"), kAdvertencia, MB_OK | MB_ICONWARNING);
    if (dbeLinha->CanFocus()) dbeLinha->SetFocus();
}

void TF_Entidade2_ClienteLinha::sbLinhaClick(TObject *) {
    if (dbeLinha->CanFocus()) dbeLinha->SetFocus();
    data::TQuery *l = Linha();
    if (!F_PesquisaGlobal5 || !l) return;
    LimpaClausulaIn(kListaClienteLinha);
    InsereClausulaIn(kListaClienteLinha, l->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT L.CODIGO_LINHA AS \"Linha\", L.DESCRICAO AS \"Descrição\" FROM VORNA_VEN.LINHA L "
                       "WHERE NOT EXISTS (SELECT 1 FROM VORNA_VEN.LINHA_CLIENTE LC WHERE LC.SEQUENCIAL_LINHA = "
                       "L.SEQUENCIAL_LINHA AND LC.CODIGO_CLIENTE = (SELECT K.NUMERO FROM VORNA.CLAUSULA_IN K WHERE "
                       "K.CHAVE = %1)) ORDER BY L.CODIGO_LINHA")
            .arg(kListaClienteLinha),
        1, 2, 3, pgWordSearch, QString());
    if (!v.isValid() || v.isNull()) return;
    if (!basecomum::EmEdicao(l)) l->Edit();
    l->FieldByName(QStringLiteral("CODIGO_LINHA")).SetValue(v);
    dbeLinhaExit(dbeLinha);
}

void TF_Entidade2_ClienteLinha::B_AdicionaSIFClick(TObject *) {
    if (!B_AdicionaSIF->Enabled()) return;
    // the restriction refers to a stored line
    GuardaLinha();
    Restricao()->Append();
    if (grdRestricaoSIF->CanFocus()) grdRestricaoSIF->SetFocus();
}

void TF_Entidade2_ClienteLinha::B_ExcluiSIFClick(TObject *) {
    if (!B_ExcluiSIF->Enabled()) return;
    data::TQuery *r = Restricao();
    if (r->IsEmpty()) {
        Application->MessageBox(QStringLiteral("Não existe nenhum registro para ser excluído!"), kAdvertencia,
                                MB_OK | MB_ICONWARNING);
        return;
    }
    GuardaLinha();
    // a row being typed is only dropped; a stored one is deleted at once
    if (r->State() == data::TDataSetState::dsInsert) return r->Cancel();
    r->Delete();
}
