/*
 * Builds the dialog for one commission payment criterion and keeps its row consistent while codes
 * are typed or picked. The constructor places three code fields, each with a search button and a
 * read-only description beside it. A typed code goes through the field's exit handler. A picked
 * one goes through Escolhe, which stores it and then calls that same handler, so both routes fill
 * the row alike. The handlers look the code up and write the description, and for title kind and
 * entity the internal key too, into MainTable, but act only while it is being edited.
 */
#include "entities/kinds/representative/U_CriterioPagamentoComissao.h"

#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal5.h"

using namespace ui;

TF_CriterioPagamentoComissao *F_CriterioPagamentoComissao = nullptr;

TF_CriterioPagamentoComissao::TF_CriterioPagamentoComissao(TComponent *AOwner, data::TDataSource *ds)
    : TDialogoListaRepresentante5(AOwner, ds, QStringLiteral("grava_criterio_comissao")) {
    SetName(QStringLiteral("F_CriterioPagamentoComissao"));
    SetCaption(QStringLiteral("Critério Pagamento Comissão"));
    SetBounds(0, 0, 540, 250);
    const representante::Controles k{this, ds};
    // Description boxes show what the exit handlers look up, so they are read-only and skipped by
    // the Tab key.
    auto fixo = [&](const QString &nome, const QString &campo, int x, int y, int w) {
        TDBEdit *e = k.Edit(nome, campo, x, y, w);
        e->SetReadOnly(true);
        e->SetTabStop(false);
        return e;
    };
    k.Rotulo(QStringLiteral("Espécie Título"), 8, 44, 120);
    dbeEspecie = k.Edit(QStringLiteral("dbeEspecie"), QStringLiteral("CODIGO_ESPECIE"), 8, 60, 80);
    // The last argument hands the exit handler to Escolhe, because a value set by code still needs
    // its key and description resolved.
    sbEspecie = k.Pesquisa(QStringLiteral("sbEspecie"), dbeEspecie, 90, 60, [this] {
        Escolhe(dbeEspecie, QStringLiteral("CODIGO_ESPECIE"),
                QStringLiteral("SELECT CODIGO_ESPECIE AS \"Código Espécie\", DESCRICAO AS \"Descrição\" FROM "
                               "VORNA_FIN.ESPECIE_TITULO ORDER BY 1"),
                [this](TObject *s) { dbeEspecieExit(s); });
    });
    dbeDescricaoEspecie = fixo(QStringLiteral("dbeDescricaoEspecie"), QStringLiteral("DESCRICAO"), 116, 60, 410);
    k.Rotulo(QStringLiteral("% Pagamento"), 8, 88, 120);
    dbePercentual = k.Edit(QStringLiteral("dbePercentual"), QStringLiteral("PERCENTUAL_PAGAMENTO"), 8, 104, 80);
    k.Rotulo(QStringLiteral("Entidade"), 8, 132, 120);
    dbeEntidade = k.Edit(QStringLiteral("dbeEntidade"), QStringLiteral("CODIGO_ENTIDADE"), 8, 148, 80);
    sbEntidade = k.Pesquisa(QStringLiteral("sbEntidade"), dbeEntidade, 90, 148, [this] {
        Escolhe(dbeEntidade, QStringLiteral("CODIGO_ENTIDADE"),
                QStringLiteral("SELECT CODIGO_ENTIDADE AS \"Código Entidade\", NOME AS \"Razão Social\" FROM "
                               "VORNA_VEN.ENTIDADE ORDER BY 2"),
                [this](TObject *s) { dbeEntidadeExit(s); });
    });
    dbeNomeEntidade = fixo(QStringLiteral("dbeNomeEntidade"), QStringLiteral("NOME"), 116, 148, 410);
    k.Rotulo(QStringLiteral("Empresa"), 8, 176, 120);
    dbeEmpresa = k.Edit(QStringLiteral("dbeEmpresa"), QStringLiteral("CODIGO_EMPRESA"), 8, 192, 80);
    sbEmpresa = k.Pesquisa(QStringLiteral("sbEmpresa"), dbeEmpresa, 90, 192, [this] {
        Escolhe(dbeEmpresa, QStringLiteral("CODIGO_EMPRESA"),
                QStringLiteral("SELECT CODIGO_EMPRESA AS \"Código Empresa\", RAZAO_SOCIAL AS \"Razão Social\" FROM "
                               "VORNA_FIS.EMPRESA ORDER BY 1"),
                [this](TObject *s) { dbeEmpresaExit(s); });
    });
    dbeNomeEmpresa = fixo(QStringLiteral("dbeNomeEmpresa"), QStringLiteral("EMPRESA"), 116, 192, 410);
    dbeEspecie->OnExit = [this](TObject *s) { dbeEspecieExit(s); };
    dbeEntidade->OnExit = [this](TObject *s) { dbeEntidadeExit(s); };
    dbeEmpresa->OnExit = [this](TObject *s) { dbeEmpresaExit(s); };
}

void TF_CriterioPagamentoComissao::FormShow(TObject *Sender) {
    // Set before the inherited FormShow runs, so that the base class finds the field already
    // chosen.
    FirstTabField = dbeEspecie;
    TF_DetailGrid5::FormShow(Sender);
}

// Opens the search window on sql and stores the picked value in campo. A missing search window, a
// missing table or a closed search with nothing picked leaves the row as it was. The row is put
// into edit mode before the write, and saida runs last because it reads campo back from the row.
void TF_CriterioPagamentoComissao::Escolhe(TDBEdit *edit, const QString &campo, const QString &sql,
                                           const std::function<void(TObject *)> &saida) {
    if (edit->CanFocus()) edit->SetFocus();
    if (!F_PesquisaGlobal5 || !MainTable) return;
    const QVariant v = F_PesquisaGlobal5->Open(sql, 1, 2, 2, pgWordSearch, QString());
    if (!v.isValid() || v.isNull()) return;
    if (!basecomum::EmEdicao(MainTable)) MainTable->Edit();
    MainTable->FieldByName(campo).SetAsString(v.toString());
    saida(edit);
}

// CODIGO_ESPECIE is what the user knows, while SEQUENCIAL_ESPECIE_TITULO is what the criterion
// stores, so both the key and the description are refreshed from the same code. Outside edit mode
// the handler leaves at once, since merely tabbing through must not write to the row.
void TF_CriterioPagamentoComissao::dbeEspecieExit(TObject *) {
    if (!MainTable || !basecomum::EmEdicao(MainTable)) return;
    const QString codigo = Campo("CODIGO_ESPECIE").AsString().trimmed();
    if (codigo.isEmpty()) return;
    Campo("SEQUENCIAL_ESPECIE_TITULO")
        .SetValue(BuscaCampo(QStringLiteral("VORNA_FIN.ESPECIE_TITULO"), QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"),
                             QStringLiteral("CODIGO_ESPECIE"), {}, codigo));
    Campo("DESCRICAO").SetValue(BuscaCampo(QStringLiteral("VORNA_FIN.ESPECIE_TITULO"), QStringLiteral("DESCRICAO"),
                                           QStringLiteral("CODIGO_ESPECIE"), {}, codigo));
}

void TF_CriterioPagamentoComissao::dbeEntidadeExit(TObject *) {
    if (!MainTable || !basecomum::EmEdicao(MainTable)) return;
    const QString codigo = Campo("CODIGO_ENTIDADE").AsString().trimmed();
    bool numero = false;
    const qlonglong c = codigo.toLongLong(&numero);
    // The code must be a whole number: "45" is looked up as 45, while "45a" or an empty box fails
    // the conversion and leaves the row untouched.
    if (!numero) return;
    // ID_ENTIDADE is the link that gets saved; CODIGO_ENTIDADE and NOME are there for the user to
    // read.
    Campo("ID_ENTIDADE").SetValue(BuscaCampo(QStringLiteral("VORNA_VEN.ENTIDADE"), QStringLiteral("ID_ENTIDADE"),
                                             QStringLiteral("CODIGO_ENTIDADE"), {}, c));
    Campo("NOME").SetValue(BuscaCampo(QStringLiteral("VORNA_VEN.ENTIDADE"), QStringLiteral("NOME"),
                                      QStringLiteral("CODIGO_ENTIDADE"), {}, c));
}

void TF_CriterioPagamentoComissao::dbeEmpresaExit(TObject *) {
    if (!MainTable || !basecomum::EmEdicao(MainTable)) return;
    const QString codigo = Campo("CODIGO_EMPRESA").AsString().trimmed();
    bool numero = false;
    const qlonglong c = codigo.toLongLong(&numero);
    if (!numero) return;
    // The company code is itself the stored value, so a single lookup for the name is enough here.
    Campo("EMPRESA").SetValue(BuscaCampo(QStringLiteral("VORNA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                         QStringLiteral("CODIGO_EMPRESA"), {}, c));
}
