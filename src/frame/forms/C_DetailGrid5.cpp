#include "frame/forms/C_DetailGrid5.h"

#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_OrdenacaoTitulo.h"

using namespace ui;

void OrdenaQueryPorMarcas(data::TQuery *q, const QString &campo, int marca, const QString &direcao) {
    basecomum::Ampulheta a;
    basecomum::ReabreCom(q,
                         ordenacao::OrdenaPorMarcas(q->SQL(), campo, ordenacao::MarcaFiltro(marca), direcao));
}

void OrdenaColunaPorMarcas(TColumn *Column, int marca, const QString &direcao) {
    if (!Column || !Column->Field()) return;
    auto *q = dynamic_cast<data::TQuery *>(Column->Field()->DataSet());
    if (!q) return;
    OrdenaQueryPorMarcas(q, Column->Field()->FieldName(), marca, direcao);
}

TF_DetailGrid5::TF_DetailGrid5(TComponent *AOwner) : TDetailGridBase(AOwner, true) {
    SetName(QStringLiteral("F_DetailGrid5"));
    siLang_DetailGrid5 = Make<TsiLang>(this, QStringLiteral("siLang_DetailGrid5"));
    siLang_DetailGrid5->AddString(QStringLiteral("IDS_0"), QStringLiteral("Deseja excluir registro?"),
                                  QStringLiteral("Desea borrar el registro?"),
                                  QStringLiteral("Do you delete record?"));
    siLang_DetailGrid5->AddString(
        QStringLiteral("IDS_1"), QStringLiteral("Dados alterados. Deseja gravar o registro?"),
        QStringLiteral("Desea gravar el registro?"), QStringLiteral("Do you save record?"));
    siLang_DetailGrid5->SetDispatcher(&lang::MainDispatcher());
}

QString TF_DetailGrid5::TextoExcluir() const {
    return siLang_DetailGrid5->GetText(QStringLiteral("IDS_0"));
}
QString TF_DetailGrid5::TextoGravar() const {
    return siLang_DetailGrid5->GetText(QStringLiteral("IDS_1"));
}

void TF_DetailGrid5::FormCreate(TObject *Sender) {
    TDetailGridBase::FormCreate(Sender);
    // starts as the designed active control, unless the screen chose one
    if (!FirstTabField) FirstTabField = ActiveControl();
}

void TF_DetailGrid5::ExcluiRegistro(data::TQuery *Query, bool Pergunta, int Retorno) {
    if (!Pergunta && Retorno != mrYes) return;
    VerificaDireitoExcluir();
    if (Pergunta) Retorno = MessageDlg(TextoExcluir(), mtConfirmation, mbYesNo);
    if (Retorno != mrYes) return;
    DoExclui(Query);
}

void TF_DetailGrid5::ConsultaRegistro(data::TQuery *Query) {
    MostraSemGravar(Query, Grava1->Enabled(), Novo1->Enabled());
}

void TF_DetailGrid5::Novo() {
    MainTable->Insert();
}

void TF_DetailGrid5::Grava() {
    DoGrava();
}

void TF_DetailGrid5::ExecutaOnExit() {
    // what was typed into a grid's row is posted with everything else
    basecomum::GravaLinhasPendentes(this, MainTable);
    TWinControl *c = ActiveControl();
    if (!c) return;
    auto *e = dynamic_cast<TDBEdit *>(c);
    TNotifyEvent saida;
    if (e) {
        saida = e->OnExit;
        e->OnExit = nullptr;
    }
    auto devolve = [&] {
        if (e) e->OnExit = saida;
        if (c->CanFocus()) c->SetFocus();
    };
    try {
        SetActiveControl(nullptr);
        if (e && saida) saida(e);
    } catch (...) {
        devolve();
        throw;
    }
    devolve();
}

void TF_DetailGrid5::CliqueTitulo(TColumn *Column) {
    OrdenaColunaPorMarcas(Column, int(ordenacao::MarcaFiltro::SemOrderBy));
}

void TF_DetailGrid5::FormShow(TObject *) {
    if (FirstTabField && FirstTabField->CanFocus()) FirstTabField->SetFocus();
}

void TF_DetailGrid5::B_NovoClick(TObject *) {
    ExecutaOnExit();
    Grava();
    Novo();
    if (OnShow) OnShow(this);
}

void TF_DetailGrid5::B_GravaClick(TObject *) {
    ExecutaOnExit();
    Grava();
    Close();
}

void TF_DetailGrid5::FormClose(TObject *Sender, TCloseAction &Action) {
    if (basecomum::EmEdicao(MainTable)) ExecutaOnExit();
    TDetailGridBase::FormClose(Sender, Action);
}
