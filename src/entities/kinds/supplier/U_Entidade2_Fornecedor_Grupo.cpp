#include "entities/kinds/supplier/U_Entidade2_Fornecedor_Grupo.h"

#include "entities/kinds/supplier/U_Entidade2_Fornecedor.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_PesquisaGlobal.h"

using namespace ui;

TF_Entidade2_Fornecedor_Grupo *F_Entidade2_Fornecedor_Grupo = nullptr;

TF_Entidade2_Fornecedor_Grupo::TF_Entidade2_Fornecedor_Grupo(TComponent *AOwner)
    : TF_DialogoFornecimento(AOwner, QStringLiteral("MAT0148_0005"),
                             QStringLiteral("Esta família e este grupo de materiais já estão cadastrados."),
                             {}) {
    SetName(QStringLiteral("F_Entidade2_Fornecedor_Grupo"));
    SetCaption(QStringLiteral("Família/Grupo"));
    SetBounds(0, 0, 480, 160);
    qry->SQL() << QStringLiteral(
        "SELECT CODIGO_FORNECEDOR, CODIGO_FAMILIA, CODIGO_GRUPO FROM VORNA_MAT.GRUPO_FORNECEDOR WHERE "
        "CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND CODIGO_FAMILIA = :CODIGO_FAMILIA AND CODIGO_GRUPO = "
        ":CODIGO_GRUPO");
    const QString porAntigos = QStringLiteral(
        " WHERE CODIGO_FORNECEDOR = :OLD_CODIGO_FORNECEDOR AND CODIGO_FAMILIA = :OLD_CODIGO_FAMILIA AND "
        "CODIGO_GRUPO = :OLD_CODIGO_GRUPO");
    upd->InsertSQL << QStringLiteral(
        "INSERT INTO VORNA_MAT.GRUPO_FORNECEDOR (CODIGO_FORNECEDOR, CODIGO_FAMILIA, CODIGO_GRUPO) VALUES "
        "(:CODIGO_FORNECEDOR, :CODIGO_FAMILIA, :CODIGO_GRUPO)");
    upd->ModifySQL << QStringLiteral(
                          "UPDATE VORNA_MAT.GRUPO_FORNECEDOR SET CODIGO_FAMILIA = :CODIGO_FAMILIA, "
                          "CODIGO_GRUPO = :CODIGO_GRUPO") +
                          porAntigos;
    upd->DeleteSQL << QStringLiteral("DELETE FROM VORNA_MAT.GRUPO_FORNECEDOR") + porAntigos;
    qry->OnNewRecord = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(fornecedor_);
    };
    auto linha = [this](const QString &rotulo, const QString &campo, int y, TDBEdit *&e, TSpeedButton *&b,
                        TLabel *&nome) {
        auto *l = Make<TLabel>(this, QStringLiteral("lbl") + campo, this);
        l->SetCaption(rotulo);
        l->SetBounds(8, y + 3, 60, 15);
        e = Make<TDBEdit>(this, QStringLiteral("dbe") + campo, this);
        e->SetDataSource(ds.get());
        e->SetDataField(campo);
        e->SetBounds(70, y, 70, 21);
        b = Make<TSpeedButton>(this, QStringLiteral("sb") + campo, this);
        b->SetBounds(142, y, 23, 22);
        nome = Make<TLabel>(this, QStringLiteral("lblNome") + campo, this);
        nome->SetBounds(170, y + 3, 300, 15);
        TSpeedButton *botao = b;
        e->OnKeyDown = [botao](TObject *, Word &Key, TShiftState) {
            if (Key == VK_F3) botao->Click();
        };
        e->OnExit = [this](TObject *) { MostraNomes(); };
    };
    linha(QStringLiteral("Família"), QStringLiteral("CODIGO_FAMILIA"), 50, dbeFamilia, sbFamilia,
          lblNomeFamilia);
    linha(QStringLiteral("Grupo"), QStringLiteral("CODIGO_GRUPO"), 80, dbeGrupo, sbGrupo, lblNomeGrupo);
    sbFamilia->OnClick = [this](TObject *s) { sbFamiliaClick(s); };
    sbGrupo->OnClick = [this](TObject *s) { sbGrupoClick(s); };
    FirstTabField = dbeFamilia;
}

TF_Entidade2_Fornecedor_Grupo::~TF_Entidade2_Fornecedor_Grupo() {
    if (F_Entidade2_Fornecedor_Grupo == this) F_Entidade2_Fornecedor_Grupo = nullptr;
}

void TF_Entidade2_Fornecedor_Grupo::PreparaDetalhe(double CFornec, double CFamilia, bool Insere,
                                                   double CGrupo) {
    fornecedor_ = CFornec;
    qry->Close();
    qry->ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(CFornec);
    qry->ParamByName(QStringLiteral("CODIGO_FAMILIA")).SetValue(CFamilia);
    qry->ParamByName(QStringLiteral("CODIGO_GRUPO")).SetValue(CGrupo);
    qry->Open();
    MainTable = qry.get();
    if (Insere) qry->Insert();
    MostraNomes();
}

void TF_Entidade2_Fornecedor_Grupo::NovaLinha() {
    PreparaDetalhe(fornecedor_, -1, true, -1);
}

void TF_Entidade2_Fornecedor_Grupo::AtualizaChamador() {
    if (F_Entidade2_Fornecedor)
        F_Entidade2_Fornecedor->AtualizaGridFamiliaGrupo(
            qry->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat(),
            qry->FieldByName(QStringLiteral("CODIGO_FAMILIA")).AsFloat(),
            qry->FieldByName(QStringLiteral("CODIGO_GRUPO")).AsFloat());
}

void TF_Entidade2_Fornecedor_Grupo::DadosMudaram() {
    TF_DialogoFornecimento::DadosMudaram();
    MostraNomes();
}

void TF_Entidade2_Fornecedor_Grupo::MostraNomes() {
    if (!qry->Active() || !lblNomeFamilia) return;
    const QVariant familia = qry->FieldByName(QStringLiteral("CODIGO_FAMILIA")).Value();
    const QVariant grupo = qry->FieldByName(QStringLiteral("CODIGO_GRUPO")).Value();
    lblNomeFamilia->SetCaption(familia.isNull()
                                   ? QString()
                                   : BuscaCampo(QStringLiteral("VORNA_MAT.FAMILIA"), QStringLiteral("NOME"),
                                                QStringLiteral("CODIGO_FAMILIA"), {}, familia)
                                         .toString());
    lblNomeGrupo->SetCaption(fornecedor::NomeGrupo(familia, grupo));
}

void TF_Entidade2_Fornecedor_Grupo::sbFamiliaClick(TObject *) {
    if (!F_PesquisaGlobal) return;
    F_PesquisaGlobal->Query->SetSQLText(QStringLiteral(
        "SELECT NOME AS \"Familia\", CODIGO_FAMILIA AS \"Código\" FROM VORNA_MAT.FAMILIA ORDER BY NOME"));
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant v = F_PesquisaGlobal->Open();
    if (v.isNull()) return;
    if (!Editando()) qry->Edit();
    qry->FieldByName(QStringLiteral("CODIGO_FAMILIA")).SetValue(v);
    MostraNomes();
}

void TF_Entidade2_Fornecedor_Grupo::sbGrupoClick(TObject *) {
    const QVariant familia = qry->FieldByName(QStringLiteral("CODIGO_FAMILIA")).Value();
    if (familia.isNull() || dbeFamilia->Text().trimmed().isEmpty()) {
        Application->MessageBox(QStringLiteral("O código da família não é válido."),
                                QStringLiteral("Mensagem"), MB_OK | MB_ICONINFORMATION);
        if (dbeFamilia->CanFocus()) dbeFamilia->SetFocus();
        return;
    }
    if (!F_PesquisaGlobal) return;
    F_PesquisaGlobal->Query->SetSQLText(
        QStringLiteral("SELECT NOME AS \"Grupo\", CODIGO_GRUPO AS \"Código\" FROM VORNA_MAT.GRUPO WHERE "
                       "CODIGO_FAMILIA = :CODIGO_FAMILIA ORDER BY NOME"));
    F_PesquisaGlobal->Query->ParamByName(QStringLiteral("CODIGO_FAMILIA")).SetValue(familia);
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant v = F_PesquisaGlobal->Open();
    if (v.isNull()) return;
    if (!Editando()) qry->Edit();
    qry->FieldByName(QStringLiteral("CODIGO_GRUPO")).SetValue(v);
    MostraNomes();
}
