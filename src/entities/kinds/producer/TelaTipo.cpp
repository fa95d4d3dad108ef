#include "entities/kinds/producer/TelaTipo.h"

#include "entities/core/GravacaoTipo.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "frame/U_Rotinas_Interface.h"
#include "frame/forms/C_BaseComum.h"

using namespace ui;

namespace pecuarista {

bool EntidadeAtiva() {
    return F_Entidade2_Detalhe && F_Entidade2_Detalhe->qryEntidade->Active() &&
           F_Entidade2_Detalhe->qryEntidade->FieldByName(QStringLiteral("ATIVA")).AsInteger() != 0;
}

bool GravaLinhaDoTipo(data::TQuery *q, int codigoTipo, const QString &savepoint) {
    if (!F_Entidade2_Detalhe || !basecomum::EmEdicao(q)) return false;
    if (q->State() == data::TDataSetState::dsInsert) {
        entidade::TEntidade ent;
        F_Entidade2_Detalhe->PegaDadosEntidade(ent);
    }
    const QVariant id = F_Entidade2_Detalhe->qryEntidade->FieldByName(QStringLiteral("ID_ENTIDADE")).Value();
    q->FieldByName(QStringLiteral("ID_ENTIDADE")).SetValue(id);
    data::TDatabase *db = q->Database();
    entidade::IniciaTransacao(db);
    q->Post();
    try {
        entidade::EmSavepoint(db, savepoint, [&] {
            q->ApplyUpdates();
            entidade::GaranteVinculoTipo(db, id, F_Entidade2_Detalhe->IdTipo(codigoTipo));
        });
    } catch (const std::exception &x) {
        q->Edit();
        if (entidade::ErroDeBloqueio(x)) {
            MessageDlg(entidade::MensagemRegistroEmUso(), mtWarning, {mbOK});
            data::Abort();
        }
        throw;
    }
    q->CommitUpdates();
    return true;
}

void TravaTela(TDetailGridBase *tela) {
    HabilitaControles(tela, false);
    for (int i = 0; i < tela->ComponentCount(); ++i)
        if (auto *b = dynamic_cast<TSpeedButton *>(tela->Components(i))) b->SetEnabled(false);
    tela->B_Sair->SetEnabled(true);
}

bool PodeFechar(data::TQuery *q, bool editavel, const std::function<bool()> &grava) {
    if (!basecomum::EmEdicao(q)) return true;
    if (!editavel) {
        q->Cancel();
        return true;
    }
    switch (Application->MessageBox(QStringLiteral("Deseja gravar os dados?"), QStringLiteral("Mensagem"),
                                    MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        return grava();
    case IDNO:
        q->Cancel();
        if (q->UpdatesPending()) q->CancelUpdates();
        return true;
    default:
        return false;
    }
}

TLabel *Construtor::Rotulo(TWinControl *pai, const QString &texto, int x, int y, int w) const {
    auto *l = Make<TLabel>(dono, QStringLiteral("lbl") + QString(texto).remove(QLatin1Char(' ')), pai);
    l->SetCaption(texto);
    l->SetBounds(x, y, w, 15);
    return l;
}

TDBEdit *Construtor::Edit(TWinControl *pai, const QString &nome, const QString &campo, int x, int y, int w,
                          bool maiusculas) const {
    auto *e = Make<TDBEdit>(dono, nome, pai);
    e->SetDataSource(ds);
    e->SetDataField(campo);
    e->SetBounds(x, y, w, 21);
    if (maiusculas) e->SetCharCase(ecUpperCase);
    return e;
}

TDBDateEdit *Construtor::Data(TWinControl *pai, const QString &nome, const QString &campo, int x, int y) const {
    auto *e = Make<TDBDateEdit>(dono, nome, pai);
    e->SetDataSource(ds);
    e->SetDataField(campo);
    e->SetBounds(x, y, 110, 21);
    return e;
}

TDBCheckBox *Construtor::Caixa(TWinControl *pai, const QString &nome, const QString &texto, const QString &campo,
                               int x, int y, int w) const {
    auto *c = Make<TDBCheckBox>(dono, nome, pai);
    c->SetCaption(texto);
    c->SetDataSource(ds);
    c->SetDataField(campo);
    c->SetBounds(x, y, w, 17);
    return c;
}

TDBRadioGroup *Construtor::Radios(TWinControl *pai, const QString &nome, const QString &texto,
                                  const QString &campo, const QStringList &itens, const QStringList &valores,
                                  int x, int y, int w, int h, int colunas) const {
    auto *r = Make<TDBRadioGroup>(dono, nome, pai);
    r->SetCaption(texto);
    for (const QString &i : itens)
        r->Items()->Add(i);
    for (const QString &v : valores)
        r->Values()->Add(v);
    r->SetColumns(colunas);
    r->SetDataSource(ds);
    r->SetDataField(campo);
    r->SetBounds(x, y, w, h);
    return r;
}

TSpeedButton *Construtor::Pesquisa(TWinControl *pai, const QString &nome, TDBEdit *edit, int x, int y,
                                   const std::function<void()> &clique) const {
    auto *b = Make<TSpeedButton>(dono, nome, pai);
    b->SetHint(QStringLiteral("Pesquisa (F3)"));
    b->SetBounds(x, y, 23, 22);
    b->OnClick = [clique](TObject *) { clique(); };
    edit->OnKeyDown = [b](TObject *, Word &Key, TShiftState) {
        if (Key == VK_F3 && b->Enabled()) b->Click();
    };
    return b;
}

} // namespace pecuarista
