/*
 * Builds the dialog for one warehouse row and keeps its dependent fields in step with the codes
 * typed into it. The controls are bound to the data source handed to the constructor, while the
 * handlers read and write through MainTable, so both must lead to the same dataset. Leaving the
 * postal code or the unit runs an exit step that looks the value up and fills or clears fields.
 * The search buttons put the chosen value into the same field and then call that same step, so
 * typing and picking end alike.
 */
#include "entities/kinds/supplier/U_Entidade2_FornecedorArmazemDetalhe.h"

#include "entities/core/GradeEntidade.h"
#include "entities/core/U_CEP.h"
#include "entities/core/U_Unidade_Medida.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal.h"
#include "frame/forms/C_PesquisaGlobal2.h"

#include <QRegularExpression>

using namespace ui;

TF_Entidade2_FornecedorArmazemDetalhe *F_Entidade2_FornecedorArmazemDetalhe = nullptr;

// Creates the controls first and wires the events last, because the handlers use the control
// pointers set in between. The data source is only borrowed: each bound control points at it, so
// it has to outlive the dialog.
TF_Entidade2_FornecedorArmazemDetalhe::TF_Entidade2_FornecedorArmazemDetalhe(TComponent *AOwner,
                                                                             data::TDataSource *ds)
    : TF_DialogoFornecedor(AOwner, QStringLiteral("grava_armazem")) {
    SetName(QStringLiteral("F_Entidade2_FornecedorArmazemDetalhe"));
    SetCaption(QStringLiteral("Armazém Detalhe"));
    SetBounds(0, 0, 600, 440);
    auto rotulo = [this](const QString &t, int x, int y) {
        // The component name is the caption without its spaces, so "Nome Armazém" gives
        // lblNomeArmazém. Two labels with the same caption would get the same name.
        auto *l = Make<TLabel>(this, QStringLiteral("lbl") + QString(t).remove(QLatin1Char(' ')), this);
        l->SetCaption(t);
        l->SetBounds(x, y, 180, 15);
    };
    // Upper case is the default because codes, names and addresses are kept that way; the phone
    // and the capacity pass false.
    auto edit = [&](const QString &nome, const QString &campo, int x, int y, int w, bool maiusculas = true) {
        auto *e = Make<TDBEdit>(this, nome, this);
        e->SetDataSource(ds);
        e->SetDataField(campo);
        e->SetBounds(x, y, w, 21);
        if (maiusculas) e->SetCharCase(ecUpperCase);
        return e;
    };
    auto botao = [this](const QString &nome, const QString &dica, int x, int y) {
        auto *b = Make<TSpeedButton>(this, nome, this);
        b->SetHint(dica);
        b->SetBounds(x, y, 23, 22);
        return b;
    };
    rotulo(QStringLiteral("Código Fornecedor"), 8, 44);
    dbeFornecedor = edit(QStringLiteral("dbeFornecedor"), QStringLiteral("CODIGO_FORNECEDOR"), 8, 60, 80);
    // The supplier belongs to the row already when the dialog opens, so its code, button and name
    // are shown but cannot be changed here.
    dbeFornecedor->SetEnabled(false);
    sbFornecedor = botao(QStringLiteral("sbFornecedor"), QStringLiteral("Fornecedor"), 90, 60);
    sbFornecedor->SetEnabled(false);
    edtNomeFornecedor = Make<TEdit>(this, QStringLiteral("edtNomeFornecedor"), this);
    edtNomeFornecedor->SetBounds(118, 60, 380, 21);
    edtNomeFornecedor->SetEnabled(false);
    rotulo(QStringLiteral("Nome Armazém"), 8, 86);
    dbeNome = edit(QStringLiteral("dbeNome"), QStringLiteral("NOME"), 8, 102, 490);
    rotulo(QStringLiteral("CEP"), 8, 128);
    dbeCEP = edit(QStringLiteral("dbeCEP"), QStringLiteral("CEP"), 8, 144, 80);
    sbPesquisaCEP = botao(QStringLiteral("sbPesquisaCEP"), QStringLiteral("Pesquisa CEP"), 90, 144);
    sbCadastroCep = botao(QStringLiteral("sbCadastroCep"), QStringLiteral("Cadastrar Cep"), 114, 144);
    rotulo(QStringLiteral("Endereço"), 8, 170);
    dbeEndereco = edit(QStringLiteral("dbeEndereco"), QStringLiteral("ENDERECO"), 8, 186, 490);
    rotulo(QStringLiteral("Bairro"), 8, 212);
    dbeBairro = edit(QStringLiteral("dbeBairro"), QStringLiteral("BAIRRO"), 8, 228, 240);
    rotulo(QStringLiteral("Cidade"), 256, 212);
    dbeCidade = edit(QStringLiteral("dbeCidade"), QStringLiteral("CIDADE"), 256, 228, 200);
    // City and state come only from the postal code, through dbeCEPExit, so they are read-only and
    // skipped by Tab. Street and neighbourhood stay open to typing.
    dbeCidade->SetReadOnly(true);
    dbeCidade->SetTabStop(false);
    rotulo(QStringLiteral("UF"), 462, 212);
    dbeUF = edit(QStringLiteral("dbeUF"), QStringLiteral("ESTADO"), 462, 228, 36);
    dbeUF->SetReadOnly(true);
    dbeUF->SetTabStop(false);
    rotulo(QStringLiteral("Fone"), 8, 254);
    dbeFone = edit(QStringLiteral("dbeFone"), QStringLiteral("FONE"), 8, 270, 140, false);
    rotulo(QStringLiteral("Unidade Medida"), 160, 254);
    dbeUnidade = edit(QStringLiteral("dbeUnidade"), QStringLiteral("UNIDADE_MEDIDA"), 160, 270, 60);
    sbPesquisaUnidade =
        botao(QStringLiteral("sbPesquisaUnidade"), QStringLiteral("Pesquisa Unidade"), 222, 270);
    sbCadastroUnidade =
        botao(QStringLiteral("sbCadastroUnidade"), QStringLiteral("Cadastro de Unidade de Medida"), 246, 270);
    rotulo(QStringLiteral("Capacidade de Armazenamento"), 290, 254);
    dbeCapacidade = edit(QStringLiteral("dbeCapacidade"), QStringLiteral("CAPACIDADE_ARMAZENAMENTO"), 290,
                         270, 140, false);
    rotulo(QStringLiteral("Observação"), 8, 296);
    dbmObservacao = Make<TDBMemo>(this, QStringLiteral("dbmObservacao"), this);
    dbmObservacao->SetDataSource(ds);
    dbmObservacao->SetDataField(QStringLiteral("OBSERVACAO"));
    dbmObservacao->SetMaxLength(1000);
    dbmObservacao->SetBounds(8, 312, 490, 90);
    FirstTabField = dbeNome;

    dbeCEP->OnExit = [this](TObject *s) { dbeCEPExit(s); };
    dbeUnidade->OnExit = [this](TObject *s) { dbeUnidadeExit(s); };
    sbPesquisaCEP->OnClick = [this](TObject *s) { sbPesquisaCEPClick(s); };
    sbCadastroCep->OnClick = [this](TObject *s) { sbCadastroCepClick(s); };
    sbPesquisaUnidade->OnClick = [this](TObject *s) { sbPesquisaUnidadeClick(s); };
    sbCadastroUnidade->OnClick = [this](TObject *s) { sbCadastroUnidadeClick(s); };
    // F3 goes through the button's click, so key and mouse share one path.
    dbeCEP->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
        if (Key == VK_F3) sbPesquisaCEP->Click();
    };
    dbeUnidade->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
        if (Key == VK_F3) sbPesquisaUnidade->Click();
    };
}

// Does not check MainTable, so each handler tests it before the first call. The name goes through
// QLatin1String and must match a column of the query.
data::TField &TF_Entidade2_FornecedorArmazemDetalhe::Campo(const char *nome) const {
    return MainTable->FieldByName(QLatin1String(nome));
}

// The supplier's name is no column of the bound row: it is fetched by the row's supplier code into
// a plain edit, after the base class has done its own showing. Without a dataset the name stays
// blank.
void TF_Entidade2_FornecedorArmazemDetalhe::FormShow(TObject *Sender) {
    TF_DetailGrid2::FormShow(Sender);
    if (!MainTable) return;
    edtNomeFornecedor->SetText(BuscaCampo(QStringLiteral("VORNA_MAT.FORNECEDOR"),
                                          QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_FORNECEDOR"),
                                          {}, Campo("CODIGO_FORNECEDOR").Value())
                                   .toString());
}

// Completes the address from the postal code. An unknown code clears city, street and state; a
// known one overwrites all three. The neighbourhood is not touched.
void TF_Entidade2_FornecedorArmazemDetalhe::dbeCEPExit(TObject *) {
    // Tabbing through a row that is only being viewed must change nothing, so the step works in
    // edit or insert state alone.
    if (!MainTable || !basecomum::EmEdicao(MainTable)) return;
    // stored as the postal-code register keeps it: five digits, a dash, three
    QString cep = Campo("CEP").AsString().trimmed();
    static const QRegularExpression oito(QStringLiteral("^\\d{8}$"));
    if (oito.match(cep).hasMatch()) {
        // Eight bare digits such as 01310100 become 01310-100, both in the field and for the query
        // below, which compares the text exactly. Anything else is looked up as typed, less outer
        // spaces.
        cep.insert(5, QLatin1Char('-'));
        Campo("CEP").SetAsString(cep);
    }
    data::TQuery q;
    q.SQL() << QStringLiteral("SELECT D.DESCRICAO, C.LOGRADOURO, D.UF FROM VORNA_FIN.CEP C")
            << QStringLiteral("  JOIN VORNA_FIN.CIDADE D ON D.ID_CIDADE = C.CODIGO_CIDADE")
            << QStringLiteral(" WHERE C.CEP = :CEP");
    q.ParamByName(QStringLiteral("CEP")).SetAsString(cep);
    q.Open();
    if (q.IsEmpty()) {
        // a postal code the register does not know leaves no address of another
        for (const char *c : {"CIDADE", "ENDERECO", "ESTADO"})
            Campo(c).Clear();
        return;
    }
    // The values are read by position, so these three lines depend on the column order of the
    // SELECT: city, street, state.
    Campo("CIDADE").SetValue(q.Fields(0)->Value());
    Campo("ENDERECO").SetValue(q.Fields(1)->Value());
    Campo("ESTADO").SetValue(q.Fields(2)->Value());
}

// Checks the unit against its register in upper case, so "kg" is found as "KG". The register's own
// code then replaces the typed text, and an unknown unit is cleared. An empty unit is accepted as
// it is.
void TF_Entidade2_FornecedorArmazemDetalhe::dbeUnidadeExit(TObject *) {
    if (!MainTable || !basecomum::EmEdicao(MainTable)) return;
    const QString unidade = Campo("UNIDADE_MEDIDA").AsString().trimmed();
    if (unidade.isEmpty()) return;
    const QVariant codigo =
        BuscaCampo(QStringLiteral("VORNA_MAT.UNIDADE_MEDIDA"), QStringLiteral("CODIGO_UNIDADE_MEDIDA"),
                   QStringLiteral("CODIGO_UNIDADE_MEDIDA"), {}, unidade.toUpper());
    if (codigo.isNull())
        Campo("UNIDADE_MEDIDA").Clear();
    else
        Campo("UNIDADE_MEDIDA").SetValue(codigo);
}

void TF_Entidade2_FornecedorArmazemDetalhe::sbPesquisaCEPClick(TObject *) {
    if (!MainTable || !F_PesquisaGlobal2) return;
    const QVariant v = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT C.CEP AS \"CEP\", C.LOGRADOURO AS \"Logradouro\", D.DESCRICAO AS \"Cidade\", "
                       "D.UF AS \"Estado\" FROM VORNA_FIN.CEP C JOIN VORNA_FIN.CIDADE D ON D.ID_CIDADE = "
                       "C.CODIGO_CIDADE"),
        1, 3, 0, pgWordSearch);
    if (v.isNull()) return;
    // The exit step returns at once outside edit state, so the row has to be put into edit before
    // the value is set and the step called.
    if (!basecomum::EmEdicao(MainTable)) MainTable->Edit();
    Campo("CEP").SetValue(v);
    dbeCEPExit(dbeCEP);
}

void TF_Entidade2_FornecedorArmazemDetalhe::sbCadastroCepClick(TObject *) {
    // the postal-code search only: nothing comes back from it
    auto *f = CreateForm<TF_CEP>(this);
    entidade::MostraELibera(f);
}

void TF_Entidade2_FornecedorArmazemDetalhe::sbPesquisaUnidadeClick(TObject *) {
    if (!MainTable || !F_PesquisaGlobal) return;
    F_PesquisaGlobal->Query->SetSQLText(
        QStringLiteral("SELECT DESCRICAO AS \"Descrição\", CODIGO_UNIDADE_MEDIDA AS \"Código\" FROM "
                       "VORNA_MAT.UNIDADE_MEDIDA ORDER BY DESCRICAO"));
    // The second column, the code, is what goes into the row; the description is there for the
    // user to search by. Word search is off because this SQL has no :WordSearch parameter.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant v = F_PesquisaGlobal->Open();
    if (v.isNull()) return;
    if (!basecomum::EmEdicao(MainTable)) MainTable->Edit();
    Campo("UNIDADE_MEDIDA").SetValue(v);
    dbeUnidadeExit(dbeUnidade);
}

void TF_Entidade2_FornecedorArmazemDetalhe::sbCadastroUnidadeClick(TObject *) {
    if (dbeUnidade->CanFocus()) dbeUnidade->SetFocus();
    F_Unidade_Medida = CreateForm<TF_Unidade_Medida>(this);
    auto *f = F_Unidade_Medida;
    entidade::MostraELibera(f);
    // The global names the register only while it is being shown; afterwards it is null again, so
    // no other code finds a stale pointer.
    F_Unidade_Medida = nullptr;
}
