// The supplier screen's ledger tab: the supplier's own account and history
// code, its account per company (typed into the grid) and per company and
// incoming-invoice category (through the category dialog), and the analytic
// account the database creates for it where the accounting parameters ask.
#include "entities/core/GradeEntidade.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/kinds/supplier/DialogoFornecimento.h"
#include "entities/kinds/supplier/U_Entidade2_Fornecedor.h"
#include "entities/kinds/supplier/U_Entidade2_Fornecedor_Conta_Categoria.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal.h"
#include "frame/forms/C_PesquisaGlobal2.h"

#include <QScopeGuard>

using namespace ui;
using fornecedor::Banco;
using fornecedor::Foca;

namespace fornecedor {

QString ContaAceitavel(const QString &alias) {
    return alias + QStringLiteral(".ATIVA = 1 AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(") + alias +
           QStringLiteral(
               ".CODIGO_CONTA_CONTABIL) = 0 AND EXISTS (SELECT 1 FROM VORNA_FIS.CONTA_CONTABIL_FORNECEDOR "
               "X WHERE X.CODIGO_CONTA_CONTABIL = ") +
           alias + QStringLiteral(".CODIGO_CONTA_CONTABIL)");
}

QString GrupoDeEmpresas(const QString &parametro) {
    return QStringLiteral("(SELECT ") + parametro +
           QStringLiteral(
               "::numeric UNION SELECT CODIGO_EMPRESA FROM VORNA_FIS.FILIAL WHERE CODIGO_EMPRESA_FILIAL = ") +
           parametro + QStringLiteral(" OR CODIGO_EMPRESA = ") + parametro +
           QStringLiteral(
               " UNION SELECT CODIGO_EMPRESA_FILIAL FROM VORNA_FIS.FILIAL WHERE CODIGO_EMPRESA_FILIAL = ") +
           parametro + QStringLiteral(" OR CODIGO_EMPRESA = ") + parametro + QLatin1Char(')');
}

} // namespace fornecedor

namespace {

const char *PalavraClassificacao(const QString &tipo) {
    static const std::pair<const char *, const char *> palavras[] = {
        {"D", "Despesas"}, {"R", "Receitas"}, {"C", "Custo"}, {"A", "Ativo"}, {"P", "Passivo"}};
    for (const auto &[k, p] : palavras)
        if (tipo == QLatin1String(k)) return p;
    return "";
}

} // namespace

void TF_Entidade2_Fornecedor::MontaContabilidade() {
    auto rotulo = [this](const QString &t, int x, int y) {
        auto *l =
            Make<TLabel>(this, QStringLiteral("lbl") + QString(t).remove(QLatin1Char(' ')), tsContabilidade);
        l->SetCaption(t);
        l->SetBounds(x, y, 200, 15);
        return l;
    };
    auto edit = [this](const QString &nome, const QString &campo, int x, int y, int w, bool le) {
        auto *e = Make<TDBEdit>(this, nome, tsContabilidade);
        e->SetDataSource(dsFornecedor.get());
        e->SetDataField(campo);
        e->SetBounds(x, y, w, 21);
        e->SetCharCase(ecUpperCase);
        if (le) {
            e->SetReadOnly(true);
            e->SetTabStop(false);
            e->SetColor(clBtnFace);
        }
        return e;
    };
    auto botao = [this](const QString &nome, int x, int y) {
        auto *b = Make<TSpeedButton>(this, nome, tsContabilidade);
        b->SetBounds(x, y, 23, 22);
        return b;
    };
    rotulo(QStringLiteral("Conta Contábil"), 8, 6);
    dbeContaContabil = edit(QStringLiteral("dbeContaContabil"), QStringLiteral("CONTA"), 8, 22, 140, false);
    sbContaContabil = botao(QStringLiteral("sbContaContabil"), 150, 22);
    dbeDescricaoConta =
        edit(QStringLiteral("dbeDescricaoConta"), QStringLiteral("DESCRICAO_CONTA"), 176, 22, 300, true);
    rotulo(QStringLiteral("Histórico"), 8, 48);
    dbeHistorico = edit(QStringLiteral("dbeHistorico"), QStringLiteral("CODIGO_HISTORICO"), 8, 64, 80, false);
    sbHistorico = botao(QStringLiteral("sbHistorico"), 90, 64);
    dbeDescricaoHistorico = edit(QStringLiteral("dbeDescricaoHistorico"),
                                 QStringLiteral("DESCRICAO_HISTORICO"), 116, 64, 360, true);

    pnlContaAnalitica = Make<TPanel>(this, QStringLiteral("pnlContaAnalitica"), tsContabilidade);
    pnlContaAnalitica->SetCaption(QString());
    pnlContaAnalitica->SetBounds(486, 6, 290, 84);
    {
        auto *t = Make<TLabel>(this, QStringLiteral("lblCriarContaAnalitica"), pnlContaAnalitica);
        t->SetCaption(QStringLiteral("Criar Conta Analítica Automaticamente"));
        t->SetBounds(4, 2, 280, 15);
        auto *l = Make<TLabel>(this, QStringLiteral("lblContaSintetica"), pnlContaAnalitica);
        l->SetCaption(QStringLiteral("Conta Sintética"));
        l->SetBounds(4, 20, 100, 15);
    }
    edtContaSintetica = Make<TEdit>(this, QStringLiteral("edtContaSintetica"), pnlContaAnalitica);
    edtContaSintetica->SetCharCase(ecUpperCase);
    edtContaSintetica->SetBounds(4, 36, 120, 21);
    sbContaSintetica = Make<TSpeedButton>(this, QStringLiteral("sbContaSintetica"), pnlContaAnalitica);
    sbContaSintetica->SetBounds(126, 36, 23, 22);
    B_Confirma = Make<TButton>(this, QStringLiteral("B_Confirma"), pnlContaAnalitica);
    B_Confirma->SetCaption(QStringLiteral("Confirma"));
    B_Confirma->SetHint(QStringLiteral("Criar Conta Analítica de Fornecedor automaticamente."));
    B_Confirma->SetBounds(156, 34, 90, 25);
    lblContaAnalitica = Make<TLabel>(this, QStringLiteral("lblContaAnalitica"), pnlContaAnalitica);
    lblContaAnalitica->SetBounds(4, 62, 280, 15);

    rotulo(QStringLiteral("Por Empresa"), 8, 96);
    grdParametroFornecedor = Make<TDBGrid>(this, QStringLiteral("grdParametroFornecedor"), tsContabilidade);
    grdParametroFornecedor->SetBounds(0, 112, 660, 200);
    grdParametroFornecedor->SetDataSource(dsParametroFornecedor.get());
    entidade::Coluna(grdParametroFornecedor, QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa"), 70);
    entidade::Coluna(grdParametroFornecedor, QStringLiteral("RAZAO_SOCIAL_EMPRESA"),
                     QStringLiteral("Razão Social"), 230)
        ->SetReadOnly(true);
    entidade::Coluna(grdParametroFornecedor, QStringLiteral("CONTA"), QStringLiteral("Conta"), 120);
    entidade::Coluna(grdParametroFornecedor, QStringLiteral("DESCRICAO_CONTA"), QStringLiteral("Descrição"),
                     220);
    auto lateral = [this](const QString &nome, const QString &caption, int y) {
        auto *b = Make<TButton>(this, nome, tsContabilidade);
        b->SetCaption(caption);
        b->SetBounds(668, y, 108, 28);
        return b;
    };
    B_AdicionaEmpresa = lateral(QStringLiteral("B_AdicionaEmpresa"), QStringLiteral("Adiciona"), 112);
    B_ExcluiEmpresa = lateral(QStringLiteral("B_ExcluiEmpresa"), QStringLiteral("Exclui"), 144);

    rotulo(QStringLiteral("Por Categoria de Entrada"), 8, 318);
    grdContaCategoria = Make<TDBGrid>(this, QStringLiteral("grdContaCategoria"), tsContabilidade);
    grdContaCategoria->SetBounds(0, 334, 660, 246);
    grdContaCategoria->SetReadOnly(true);
    grdContaCategoria->SetOptions(grdContaCategoria->Options() | dgRowSelect);
    grdContaCategoria->SetDataSource(dsContaCategoria.get());
    {
        const std::pair<const char *, const char *> colunas[] = {
            {"CODIGO_EMPRESA", "Empresa"},        {"SEQUENCIAL_CATEGORIA_ENTRADA", "Categoria Entrada"},
            {"DESCRICAO_CATEGORIA", "Descrição"}, {"NUMERO_CONTA", "Conta Contábil"},
            {"DESCRICAO_CONTA", "Descrição"},     {"DESCRICAO_HISTORICO", "Histórico"}};
        for (const auto &[campo, titulo] : colunas)
            entidade::Coluna(grdContaCategoria, QLatin1String(campo), QString::fromUtf8(titulo), 105);
    }
    B_AdicionaCategoria = lateral(QStringLiteral("B_AdicionaCategoria"), QStringLiteral("Adiciona"), 334);
    B_ModificaCategoria = lateral(QStringLiteral("B_ModificaCategoria"), QStringLiteral("Modifica"), 366);
    B_ExcluiCategoria = lateral(QStringLiteral("B_ExcluiCategoria"), QStringLiteral("Exclui"), 398);

    // queries: per company, written at once; per category, through its dialog
    qryParametroFornecedor->Name = QStringLiteral("qryParametroFornecedor");
    qryParametroFornecedor->CachedUpdates = true;
    qryParametroFornecedor->SQL()
        << QStringLiteral(
               "SELECT P.ID_PARAMETRO_FORNECEDOR, P.CODIGO_FORNECEDOR, P.CODIGO_EMPRESA, E.RAZAO_SOCIAL AS "
               "RAZAO_SOCIAL_EMPRESA, P.CODIGO_CONTA_CONTABIL, C.CONTA, C.DESCRICAO AS DESCRICAO_CONTA")
        << QStringLiteral("  FROM VORNA_FIS.PARAMETRO_FORNECEDOR P")
        << QStringLiteral("  JOIN VORNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA")
        << QStringLiteral(
               "  JOIN VORNA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = P.CODIGO_CONTA_CONTABIL")
        << QStringLiteral(" WHERE P.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR ORDER BY P.CODIGO_EMPRESA");
    updParametroFornecedor->InsertSQL << QStringLiteral(
        "INSERT INTO VORNA_FIS.PARAMETRO_FORNECEDOR (ID_PARAMETRO_FORNECEDOR, CODIGO_FORNECEDOR, "
        "CODIGO_EMPRESA, "
        "CODIGO_CONTA_CONTABIL) VALUES (:ID_PARAMETRO_FORNECEDOR, :CODIGO_FORNECEDOR, :CODIGO_EMPRESA, "
        ":CODIGO_CONTA_CONTABIL)");
    updParametroFornecedor->ModifySQL << QStringLiteral(
        "UPDATE VORNA_FIS.PARAMETRO_FORNECEDOR SET CODIGO_EMPRESA = :CODIGO_EMPRESA, CODIGO_CONTA_CONTABIL = "
        ":CODIGO_CONTA_CONTABIL WHERE ID_PARAMETRO_FORNECEDOR = :OLD_ID_PARAMETRO_FORNECEDOR");
    updParametroFornecedor->DeleteSQL
        << QStringLiteral("DELETE FROM VORNA_FIS.PARAMETRO_FORNECEDOR WHERE ID_PARAMETRO_FORNECEDOR = "
                          ":OLD_ID_PARAMETRO_FORNECEDOR");
    qryParametroFornecedor->UpdateObject = updParametroFornecedor.get();
    dsParametroFornecedor->SetDataSet(qryParametroFornecedor.get());
    qryParametroFornecedor->BeforeInsert = [this](data::TDataSet *d) {
        // only "Adiciona" appends a row, after the last one
        if (!permiteInserirEmpresa_) data::Abort();
        permiteInserirEmpresa_ = false;
        if (!d->IsEmpty()) d->Last();
    };
    qryParametroFornecedor->AfterInsert = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ID_PARAMETRO_FORNECEDOR"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_FIS.SQ_PARAMETRO_FORNECEDOR"))));
        d->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(CodigoFornecedor());
    };
    qryParametroFornecedor->BeforePost = [this](data::TDataSet *d) { ParametroFornecedorAntesDeGravar(d); };
    auto gravaJa = [](data::TDataSet *d) {
        entidade::AplicaEmSavepoint(static_cast<data::TQuery *>(d), QStringLiteral("conta_empresa"));
    };
    qryParametroFornecedor->AfterPost = gravaJa;
    qryParametroFornecedor->AfterDelete = gravaJa;

    qryContaCategoria->Name = QStringLiteral("qryContaCategoria");
    qryContaCategoria->SQL()
        << QStringLiteral(
               "SELECT CC.SEQUENCIAL_CONTA_CATEGORIA, CC.SEQUENCIAL_CATEGORIA_ENTRADA, CC.CODIGO_FORNECEDOR, "
               "CC.CODIGO_EMPRESA, CN.DESCRICAO AS DESCRICAO_CATEGORIA, C.CONTA AS NUMERO_CONTA, "
               "C.DESCRICAO AS DESCRICAO_CONTA, SUBSTR(H.DESCRICAO, 1, 40) AS DESCRICAO_HISTORICO")
        << QStringLiteral("  FROM VORNA_MAT.CONTA_CATEGORIA CC")
        << QStringLiteral("  JOIN VORNA_MAT.CATEGORIA_NOTA_ENTRADA CN ON CN.ID_CATEGORIA_NOTA_ENTRADA = "
                          "CC.SEQUENCIAL_CATEGORIA_ENTRADA")
        << QStringLiteral(
               "  LEFT JOIN VORNA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL")
        << QStringLiteral("  LEFT JOIN VORNA_FIS.HISTORICO H ON H.ID_HISTORICO = CC.ID_HISTORICO")
        << QStringLiteral(
               " WHERE CC.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR ORDER BY CC.SEQUENCIAL_CONTA_CATEGORIA");
    dsContaCategoria->SetDataSet(qryContaCategoria.get());

    dbeContaContabil->OnExit = [this](TObject *s) { dbeContaContabilExit(s); };
    dbeHistorico->OnExit = [this](TObject *s) { dbeHistoricoExit(s); };
    sbContaContabil->OnClick = [this](TObject *s) { sbContaContabilClick(s); };
    sbHistorico->OnClick = [this](TObject *s) { sbHistoricoClick(s); };
    dbeContaContabil->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
        if (Key == VK_F3) sbContaContabil->Click();
    };
    dbeHistorico->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
        if (Key == VK_F3) sbHistorico->Click();
    };
    B_AdicionaEmpresa->OnClick = [this](TObject *s) { B_AdicionaEmpresaClick(s); };
    B_ExcluiEmpresa->OnClick = [this](TObject *s) { B_ExcluiEmpresaClick(s); };
    grdParametroFornecedor->OnColExit = [this](TObject *s) { grdParametroFornecedorColExit(s); };
    grdParametroFornecedor->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
        if (Key == VK_F3) grdParametroFornecedorF3();
    };
    grdParametroFornecedor->OnColEnter = [this](TObject *) {
        colunaEmpresa_ = grdParametroFornecedor->SelectedIndex();
    };
    grdParametroFornecedor->OnExit = [this](TObject *) {
        if (basecomum::EmEdicao(qryParametroFornecedor.get())) qryParametroFornecedor->Post();
    };
    B_AdicionaCategoria->OnClick = [this](TObject *) { CategoriaClick(0); };
    B_ModificaCategoria->OnClick = [this](TObject *) { CategoriaClick(1); };
    grdContaCategoria->OnDblClick = [this](TObject *) { CategoriaClick(1); };
    B_ExcluiCategoria->OnClick = [this](TObject *s) { B_ExcluiCategoriaClick(s); };
    edtContaSintetica->OnExit = [this](TObject *s) { edtContaSinteticaExit(s); };
    sbContaSintetica->OnClick = [this](TObject *s) { sbContaSinteticaClick(s); };
    edtContaSintetica->OnKeyDown = [this](TObject *, Word &Key, TShiftState) {
        if (Key == VK_F3) sbContaSintetica->Click();
    };
    B_Confirma->OnClick = [this](TObject *s) { B_ConfirmaClick(s); };
    tsContabilidade->OnShow = [this](TObject *) {
        pnlContaAnalitica->SetVisible(UsaContaAnaliticaAutomatica());
        if (pnlContaAnalitica->Visible()) PreparaContaAnalitica();
    };
}

void TF_Entidade2_Fornecedor::AbreContabilidade() {
    for (data::TQuery *q : {qryParametroFornecedor.get(), qryContaCategoria.get()}) {
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(CodigoFornecedor());
        q->Open();
    }
    B_ModificaCategoria->SetEnabled(editavel_ && !qryContaCategoria->IsEmpty());
    B_ExcluiCategoria->SetEnabled(B_ModificaCategoria->Enabled());
}

void TF_Entidade2_Fornecedor::AtualizaGridContabilidade(double) {
    AbreContabilidade();
}

// ---------------------------------------------------------------- the supplier's own account

void TF_Entidade2_Fornecedor::dbeContaContabilExit(TObject *) {
    if (!Editando()) return;
    data::TField &conta = qryFornecedor->FieldByName(QStringLiteral("CONTA"));
    data::TField &descricao = qryFornecedor->FieldByName(QStringLiteral("DESCRICAO_CONTA"));
    if (conta.AsString().trimmed().isEmpty()) {
        descricao.Clear();
        return;
    }
    const QVariant d = Banco()->ExecuteScalar(
        QStringLiteral("SELECT C.DESCRICAO FROM VORNA_FIS.CONTA_CONTABIL C WHERE C.CONTA = $1 AND ") +
            fornecedor::ContaAceitavel(QStringLiteral("C")) +
            QStringLiteral(" ORDER BY C.CODIGO_CONTA_CONTABIL LIMIT 1"),
        {conta.AsString().trimmed()});
    if (!d.isValid()) {
        MessageDlg(QStringLiteral("Conta não parametrizada, ou não existe no Quorvane"), mtWarning, {mbOK});
        Foca(dbeContaContabil);
        data::Abort();
    }
    descricao.SetValue(d);
}

void TF_Entidade2_Fornecedor::sbContaContabilClick(TObject *) {
    Foca(dbeContaContabil);
    if (!editavel_) return;
    const int n =
        Banco()
            ->ExecuteScalar(QStringLiteral("SELECT count(*) FROM VORNA_FIS.CONTA_CONTABIL C WHERE ") +
                            fornecedor::ContaAceitavel(QStringLiteral("C")))
            .toInt();
    if (n == 0)
        MessageDlg(
            QStringLiteral("Atenção: Usuário sem permissão, Por Favor verifique nos parâmetros contábeis Aba "
                           "\"Contas de Entidades\"."),
            mtInformation, {mbOK});
    if (!F_PesquisaGlobal) return;
    F_PesquisaGlobal->Query->SetSQLText(
        QStringLiteral(
            "SELECT DISTINCT C.CONTA AS \"Conta\", C.DESCRICAO AS \"Descrição\", C.TIPO_CLASSIFICACAO AS "
            "\"Classificação\" FROM VORNA_FIS.CONTA_CONTABIL C WHERE ") +
        fornecedor::ContaAceitavel(QStringLiteral("C")) +
        QStringLiteral(" AND C.DESCRICAO LIKE :WordSearch ORDER BY 3, 1"));
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant v = F_PesquisaGlobal->Open();
    if (v.isNull()) return;
    if (qryFornecedor->IsEmpty() && !Editando()) qryFornecedor->Insert();
    if (!Editando()) qryFornecedor->Edit();
    qryFornecedor->FieldByName(QStringLiteral("CONTA")).SetValue(v);
    dbeContaContabilExit(dbeContaContabil);
}

void TF_Entidade2_Fornecedor::dbeHistoricoExit(TObject *) {
    if (!Editando()) return;
    data::TField &descricao = qryFornecedor->FieldByName(QStringLiteral("DESCRICAO_HISTORICO"));
    descricao.Clear();
    const QString codigo =
        qryFornecedor->FieldByName(QStringLiteral("CODIGO_HISTORICO")).AsString().trimmed();
    if (codigo.isEmpty()) return;
    descricao.SetValue(BuscaCampo(QStringLiteral("VORNA_FIS.HISTORICO"), QStringLiteral("DESCRICAO"),
                                  QStringLiteral("CODIGO_HISTORICO"), {}, codigo));
}

void TF_Entidade2_Fornecedor::sbHistoricoClick(TObject *) {
    fornecedor::Foca(dbeHistorico);
    if (!editavel_) return;
    const QVariant v = fornecedor::PesquisaHistorico();
    if (v.isNull()) return;
    if (qryFornecedor->IsEmpty() && !Editando()) qryFornecedor->Insert();
    if (!Editando()) qryFornecedor->Edit();
    qryFornecedor->FieldByName(QStringLiteral("CODIGO_HISTORICO")).SetValue(v);
    dbeHistoricoExit(dbeHistorico);
}

void TF_Entidade2_Fornecedor::ResolveContabilidade(data::TDataSet *d) {
    data::TField &conta = d->FieldByName(QStringLiteral("CONTA"));
    data::TField &codigo = d->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL"));
    if (conta.IsNull() || conta.AsString().trimmed().isEmpty()) {
        codigo.Clear();
    } else {
        data::TQuery q;
        q.SQL() << QStringLiteral(
            "SELECT C.CODIGO_CONTA_CONTABIL, C.ATIVA FROM VORNA_FIS.CONTA_CONTABIL C WHERE "
            "C.CONTA = :CONTA AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0 "
            "ORDER BY C.ATIVA DESC, C.CODIGO_CONTA_CONTABIL");
        q.ParamByName(QStringLiteral("CONTA")).SetAsString(conta.AsString().trimmed());
        q.Open();
        if (q.IsEmpty())
            Recusa(QStringLiteral("Conta Contábil não cadastrada!"), tsContabilidade, dbeContaContabil);
        if (q.Fields(1)->AsInteger() == 0)
            Recusa(QStringLiteral("Conta Contábil informada está desativada!"), tsContabilidade,
                   dbeContaContabil);
        codigo.SetValue(q.Fields(0)->Value());
    }
    const QString historico = d->FieldByName(QStringLiteral("CODIGO_HISTORICO")).AsString().trimmed();
    d->FieldByName(QStringLiteral("ID_HISTORICO"))
        .SetValue(historico.isEmpty()
                      ? QVariant()
                      : BuscaCampo(QStringLiteral("VORNA_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"),
                                   QStringLiteral("CODIGO_HISTORICO"), {}, historico));
}

// ---------------------------------------------------------------- per company

void TF_Entidade2_Fornecedor::B_AdicionaEmpresaClick(TObject *) {
    if (!editavel_) return;
    if (!qryFornecedor->IsEmpty() &&
        !qryFornecedor->FieldByName(QStringLiteral("CONTA")).AsString().trimmed().isEmpty()) {
        MessageDlg(
            QStringLiteral("Para adicionar as contas por Empresa o campo \"Conta Contábil\" não pode conter "
                           "informação."),
            mtWarning, {mbOK});
        return;
    }
    if (!GaranteFornecedor()) return;
    if (qryParametroFornecedor->ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).Value.toString() !=
        CodigoFornecedor().toString())
        AbreContabilidade();
    permiteInserirEmpresa_ = true;
    auto volta = qScopeGuard([this] { permiteInserirEmpresa_ = false; });
    qryParametroFornecedor->Append();
    grdParametroFornecedor->SetSelectedIndex(0);
    Foca(grdParametroFornecedor);
}

void TF_Entidade2_Fornecedor::B_ExcluiEmpresaClick(TObject *) {
    if (!editavel_ || qryParametroFornecedor->IsEmpty()) return;
    if (Application->MessageBox(QStringLiteral("Deseja excluir o registro ?"), QStringLiteral("Mensagem"),
                                MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    try {
        qryParametroFornecedor->Delete();
    } catch (...) {
        qryParametroFornecedor->CancelUpdates();
        throw;
    }
}

void TF_Entidade2_Fornecedor::grdParametroFornecedorColExit(TObject *) {
    data::TQuery *q = qryParametroFornecedor.get();
    if (!basecomum::EmEdicao(q)) return;
    TDBGridColumns *colunas = grdParametroFornecedor->Columns();
    if (colunaEmpresa_ < 0 || colunaEmpresa_ >= colunas->Count()) return;
    const QString coluna = colunas->Items(colunaEmpresa_)->FieldName().toUpper();
    data::TField *f = q->FindField(coluna);
    if (!f) return;
    auto recusa = [](const QString &t) {
        MessageDlg(t, mtError, {mbOK});
        data::Abort();
    };
    if (coluna == QLatin1String("CODIGO_EMPRESA")) {
        if (f->AsString().trimmed().isEmpty()) {
            q->Cancel();
            return;
        }
        // a company the user may use, with a chart of accounts
        const QVariant nome = Banco()->ExecuteScalar(
            QStringLiteral("SELECT E.RAZAO_SOCIAL FROM VORNA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = $1 AND "
                           "VORNA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1 AND EXISTS (SELECT 1 FROM "
                           "VORNA_FIS.CONTA_CONTABIL C WHERE C.CODIGO_EMPRESA = E.CODIGO_EMPRESA)"),
            {f->AsString().trimmed()});
        if (!nome.isValid())
            recusa(QStringLiteral("Empresa inexistente ou não possui Plano de Contas cadastrado!"));
        q->FieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA")).SetValue(nome);
        return;
    }
    if (coluna != QLatin1String("CONTA") && coluna != QLatin1String("DESCRICAO_CONTA")) return;
    const QString conta = q->FieldByName(QStringLiteral("CONTA")).AsString().trimmed();
    if (conta.isEmpty()) {
        q->Cancel();
        return;
    }
    data::TQuery c;
    c.SQL() << QStringLiteral("SELECT C.CODIGO_CONTA_CONTABIL, C.DESCRICAO, C.ATIVA, "
                              "PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) AS FILHOS FROM "
                              "VORNA_FIS.CONTA_CONTABIL C JOIN VORNA_FIS.CONTA_CONTABIL_FORNECEDOR X ON "
                              "X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL WHERE C.CONTA = :CONTA AND "
                              "C.CODIGO_EMPRESA = :EMPRESA");
    c.ParamByName(QStringLiteral("CONTA")).SetAsString(conta);
    c.ParamByName(QStringLiteral("EMPRESA"))
        .SetValue(q->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    c.Open();
    if (c.IsEmpty()) recusa(QStringLiteral("Conta inexistente ou não cadastrada para esta empresa!"));
    if (c.FieldByName(QStringLiteral("FILHOS")).AsInteger() != 0)
        recusa(QStringLiteral("A conta não é do último nível !"));
    if (c.FieldByName(QStringLiteral("ATIVA")).AsInteger() == 0)
        recusa(QStringLiteral("Conta Contábil informada está desativada!"));
    q->FieldByName(QStringLiteral("DESCRICAO_CONTA"))
        .SetValue(c.FieldByName(QStringLiteral("DESCRICAO")).Value());
    q->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL"))
        .SetValue(c.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value());
    q->Post();
}

void TF_Entidade2_Fornecedor::grdParametroFornecedorF3() {
    data::TQuery *q = qryParametroFornecedor.get();
    if (!basecomum::EmEdicao(q) || !F_PesquisaGlobal2) return;
    TDBGridColumns *colunas = grdParametroFornecedor->Columns();
    const int i = grdParametroFornecedor->SelectedIndex();
    if (i < 0 || i >= colunas->Count()) return;
    const QString coluna = colunas->Items(i)->FieldName().toUpper();
    if (coluna == QLatin1String("CODIGO_EMPRESA")) {
        const QVariant v = F_PesquisaGlobal2->Open(
            QStringLiteral(
                "SELECT E.CODIGO_EMPRESA AS \"Código\", E.RAZAO_SOCIAL AS \"Razão Social\" FROM "
                "VORNA_FIS.EMPRESA E WHERE VORNA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1 AND EXISTS "
                "(SELECT 1 FROM VORNA_FIS.CONTA_CONTABIL C WHERE C.CODIGO_EMPRESA = E.CODIGO_EMPRESA) "
                "ORDER BY E.RAZAO_SOCIAL"),
            1, 2, 0, pgWordSearch);
        if (v.isNull()) return;
        q->FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(v);
        q->FieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA"))
            .SetValue(BuscaCampo(QStringLiteral("VORNA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                 QStringLiteral("CODIGO_EMPRESA"), {}, v));
        return;
    }
    if (coluna != QLatin1String("CONTA")) return;
    // the row's company is a number read back from the row, never typed text
    const QString empresa = QString::number(q->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsLargeInt());
    const QString aceitaveis = fornecedor::ContaAceitavel(QStringLiteral("C")) +
                               QStringLiteral(" AND C.CODIGO_EMPRESA = ") + empresa;
    if (Banco()
            ->ExecuteScalar(QStringLiteral("SELECT count(*) FROM VORNA_FIS.CONTA_CONTABIL C WHERE ") +
                            aceitaveis)
            .toInt() == 0)
        MessageDlg(
            QStringLiteral("Atenção: Usuário sem permissão, Por Favor verifique nos parâmetros contábeis Aba "
                           "\"Contas de Entidades\"."),
            mtInformation, {mbOK});
    const QVariant v = F_PesquisaGlobal2->Open(
        QStringLiteral(
            "SELECT C.CONTA AS \"Código\", C.TIPO_CLASSIFICACAO AS \"Classificação\", C.DESCRICAO AS "
            "\"Descrição\" FROM VORNA_FIS.CONTA_CONTABIL C WHERE ") +
            aceitaveis + QStringLiteral(" ORDER BY C.TIPO_CLASSIFICACAO"),
        1, 3, 0, pgWordSearch);
    if (v.isNull()) return;
    data::TQuery c;
    c.SQL() << QStringLiteral(
                   "SELECT C.CODIGO_CONTA_CONTABIL, C.DESCRICAO FROM VORNA_FIS.CONTA_CONTABIL C WHERE ")
            << aceitaveis + QStringLiteral(" AND C.CONTA = :CONTA");
    c.ParamByName(QStringLiteral("CONTA")).SetValue(v);
    c.Open();
    q->FieldByName(QStringLiteral("CONTA")).SetValue(v);
    if (!c.IsEmpty()) {
        q->FieldByName(QStringLiteral("DESCRICAO_CONTA")).SetValue(c.Fields(1)->Value());
        q->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).SetValue(c.Fields(0)->Value());
    }
    q->Post();
}

void TF_Entidade2_Fornecedor::ParametroFornecedorAntesDeGravar(data::TDataSet *d) {
    const QString conta = d->FieldByName(QStringLiteral("CONTA")).AsString().trimmed();
    auto selecionaConta = [this] { grdParametroFornecedor->SetSelectedIndex(2); };
    if (conta.isEmpty()) {
        d->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Clear();
        d->FieldByName(QStringLiteral("DESCRICAO_CONTA")).Clear();
        return;
    }
    const QVariant descricao = Banco()->ExecuteScalar(
        QStringLiteral("SELECT C.DESCRICAO FROM VORNA_FIS.CONTA_CONTABIL C WHERE C.CONTA = $1 AND ") +
            fornecedor::ContaAceitavel(QStringLiteral("C")) +
            QStringLiteral(" ORDER BY C.CODIGO_CONTA_CONTABIL LIMIT 1"),
        {conta});
    if (!descricao.isValid()) {
        MessageDlg(QStringLiteral("Conta não parametrizada, ou não existe no Quorvane"), mtWarning, {mbOK});
        selecionaConta();
        data::Abort();
    }
    d->FieldByName(QStringLiteral("DESCRICAO_CONTA")).SetValue(descricao);
    data::TQuery c;
    c.SQL() << QStringLiteral(
        "SELECT C.CODIGO_CONTA_CONTABIL, C.ATIVA, "
        "PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) AS FILHOS FROM "
        "VORNA_FIS.CONTA_CONTABIL C WHERE C.CONTA = :CONTA AND C.CODIGO_EMPRESA = :EMPRESA");
    c.ParamByName(QStringLiteral("CONTA")).SetAsString(conta);
    c.ParamByName(QStringLiteral("EMPRESA"))
        .SetValue(d->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    c.Open();
    if (c.IsEmpty()) return;
    auto recusa = [&](const QString &t) {
        MessageDlg(t, mtError, {mbOK});
        selecionaConta();
        data::Abort();
    };
    if (c.FieldByName(QStringLiteral("FILHOS")).AsInteger() != 0)
        recusa(QStringLiteral("A conta não é do último nível !"));
    if (c.FieldByName(QStringLiteral("ATIVA")).AsInteger() == 0)
        recusa(QStringLiteral("Conta Contábil informada está desativada!"));
    d->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL"))
        .SetValue(c.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value());
}

// ---------------------------------------------------------------- per category

void TF_Entidade2_Fornecedor::CategoriaClick(int acao) {
    if (!GaranteFornecedor()) return;
    if (acao == 1 && qryContaCategoria->IsEmpty()) return;
    const data::TBookmark marca = qryContaCategoria->IsEmpty() ? 0 : qryContaCategoria->GetBookmark();
    F_Entidade2_Fornecedor_Conta_Categoria = CreateForm<TF_Entidade2_Fornecedor_Conta_Categoria>(this);
    auto libera = qScopeGuard([] { FreeAndNil(F_Entidade2_Fornecedor_Conta_Categoria); });
    if (acao == 0)
        F_Entidade2_Fornecedor_Conta_Categoria->PreparaDetalhe(CodigoFornecedor().toDouble(), 0, true);
    else
        F_Entidade2_Fornecedor_Conta_Categoria->PreparaDetalhe(
            qryContaCategoria->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).AsFloat(),
            qryContaCategoria->FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CATEGORIA")).AsFloat(), false);
    F_Entidade2_Fornecedor_Conta_Categoria->ShowModal();
    if (acao == 1) {
        AbreContabilidade();
        if (qryContaCategoria->BookmarkValid(marca)) qryContaCategoria->GotoBookmark(marca);
    }
}

void TF_Entidade2_Fornecedor::B_ExcluiCategoriaClick(TObject *) {
    if (!editavel_ || qryContaCategoria->IsEmpty()) return;
    if (Application->MessageBox(QStringLiteral("Deseja excluir esta linha?"), QStringLiteral("Mensagem"),
                                MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    data::TDatabase *db = Banco();
    entidade::IniciaTransacao(db);
    entidade::EmSavepoint(db, QStringLiteral("exclui_conta_categoria"), [&] {
        db->Execute(
            QStringLiteral("DELETE FROM VORNA_MAT.CONTA_CATEGORIA WHERE SEQUENCIAL_CONTA_CATEGORIA = $1 AND "
                           "SEQUENCIAL_CATEGORIA_ENTRADA = $2 AND CODIGO_FORNECEDOR = $3"),
            {qryContaCategoria->FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CATEGORIA")).Value(),
             qryContaCategoria->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value(),
             qryContaCategoria->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value()});
    });
    AbreContabilidade();
}

// ---------------------------------------------------------------- automatic analytic account

bool TF_Entidade2_Fornecedor::UsaContaAnaliticaAutomatica() {
    return Banco()
        ->ExecuteScalar(
            QStringLiteral("SELECT 1 FROM VORNA_FIS.PARAMETROS P WHERE P.CRIAR_CONTA_ANALIT_FORNECEDOR = 1 "
                           "AND P.UTILIZA_CONTAS_ANALITICAS = 1 AND P.CODIGO_EMPRESA IN ") +
                fornecedor::GrupoDeEmpresas(QStringLiteral("$1")) + QStringLiteral(" LIMIT 1"),
            {EmpresaAtual()})
        .isValid();
}

void TF_Entidade2_Fornecedor::PreparaContaAnalitica() {
    edtContaSintetica->Clear();
    lblContaAnalitica->SetCaption(QString());
    const bool tem =
        Banco()
            ->ExecuteScalar(
                QStringLiteral("SELECT PKG_PARAMETRO_FORNECEDOR.EXISTE_CONTA_CONTABIL_FORNEC($1, $2)"),
                {EmpresaAtual(), CodigoFornecedor()})
            .toString() == QLatin1String("S");
    const bool pode = editavel_ && !tem;
    edtContaSintetica->SetEnabled(pode);
    edtContaSintetica->SetColor(pode ? clWindow : clBtnFace);
    sbContaSintetica->SetEnabled(pode);
    B_Confirma->SetEnabled(pode);
}

bool TF_Entidade2_Fornecedor::ValidaTipoClassificacao(const QString &tipo) {
    const QVariant parametro = Banco()->ExecuteScalar(
        QStringLiteral("SELECT P.TIPO_CLASSIFICACAO_FORNEC FROM VORNA_FIS.PARAMETROS P WHERE "
                       "P.CRIAR_CONTA_ANALIT_FORNECEDOR = 1 AND P.UTILIZA_CONTAS_ANALITICAS = 1 AND "
                       "P.CODIGO_EMPRESA IN ") +
            fornecedor::GrupoDeEmpresas(QStringLiteral("$1")) +
            QStringLiteral(" ORDER BY P.CODIGO_EMPRESA LIMIT 1"),
        {EmpresaAtual()});
    if (!parametro.isValid() || parametro.toString() == tipo) return true;
    MessageDlg(
        QStringLiteral("Atenção! O Tipo da Conta Sintética Informada \"") +
            QString::fromUtf8(PalavraClassificacao(tipo)) +
            QStringLiteral("\" não é o mesmo tipo de conta parametrizado em Parâmetros Contábil, Aba Contas "
                           "Contábeis/Conta Analítica Automática/Fornecedor \"") +
            QString::fromUtf8(PalavraClassificacao(parametro.toString())) + QStringLiteral("\"."),
        mtWarning, {mbOK});
    return false;
}

void TF_Entidade2_Fornecedor::edtContaSinteticaExit(TObject *) {
    const QString conta = edtContaSintetica->Text().trimmed();
    if (conta.isEmpty()) {
        lblContaAnalitica->SetCaption(QString());
        return;
    }
    auto recusa = [this](const QString &t, bool mensagem = true) {
        if (mensagem) MessageDlg(t, mtWarning, {mbOK});
        Foca(edtContaSintetica);
        lblContaAnalitica->SetCaption(QString());
        data::Abort();
    };
    data::TQuery q;
    q.SQL() << QStringLiteral(
        "SELECT C.DESCRICAO, C.ATIVA, PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) AS "
        "FILHOS, C.TIPO_CLASSIFICACAO FROM VORNA_FIS.CONTA_CONTABIL C WHERE C.CONTA = :CONTA "
        "ORDER BY C.ATIVA DESC, FILHOS DESC, C.CODIGO_CONTA_CONTABIL");
    q.ParamByName(QStringLiteral("CONTA")).SetAsString(conta);
    q.Open();
    if (q.IsEmpty()) recusa(QStringLiteral("Atenção! Conta não cadastrada."));
    if (q.FieldByName(QStringLiteral("ATIVA")).AsInteger() == 0)
        recusa(QStringLiteral("Atenção! Conta cadastrada e não ativa."));
    if (q.FieldByName(QStringLiteral("FILHOS")).AsInteger() == 0)
        recusa(QStringLiteral("Atenção! A conta não é Sintética."));
    if (!ValidaTipoClassificacao(q.FieldByName(QStringLiteral("TIPO_CLASSIFICACAO")).AsString()))
        recusa({}, false);
    lblContaAnalitica->SetCaption(q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
}

void TF_Entidade2_Fornecedor::sbContaSinteticaClick(TObject *) {
    if (!sbContaSintetica->Enabled() || !F_PesquisaGlobal) return;
    F_PesquisaGlobal->Query->SetSQLText(
        QStringLiteral(
            "SELECT C.DESCRICAO AS \"Descrição\", C.CONTA AS \"Conta\", C.TIPO_CLASSIFICACAO AS "
            "\"Classificação\" FROM VORNA_FIS.CONTA_CONTABIL C WHERE C.ATIVA = 1 AND "
            "PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) <> 0 AND C.TIPO_CLASSIFICACAO IN "
            "(SELECT P.TIPO_CLASSIFICACAO_FORNEC FROM VORNA_FIS.PARAMETROS P WHERE "
            "P.CRIAR_CONTA_ANALIT_FORNECEDOR = 1 AND P.UTILIZA_CONTAS_ANALITICAS = 1 AND P.CODIGO_EMPRESA "
            "IN ") +
        fornecedor::GrupoDeEmpresas(QStringLiteral(":EMPRESA")) +
        QStringLiteral(") AND C.DESCRICAO LIKE :WordSearch ORDER BY 3, 2"));
    F_PesquisaGlobal->Query->ParamByName(QStringLiteral("EMPRESA")).SetValue(EmpresaAtual());
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant v = F_PesquisaGlobal->Open();
    if (v.isNull()) return;
    edtContaSintetica->SetText(v.toString());
    edtContaSinteticaExit(edtContaSintetica);
}

void TF_Entidade2_Fornecedor::B_ConfirmaClick(TObject *) {
    if (!editavel_) return;
    if (qryFornecedor->IsEmpty() && !Editando()) qryFornecedor->Insert();
    if (!Editando()) qryFornecedor->Edit();
    ChecaChavePix();
    if (!GravaFornecedor()) return;
    const QString sintetica = edtContaSintetica->Text().trimmed();
    if (sintetica.isEmpty()) {
        MessageDlg(QStringLiteral("Conta Sintética não foi informada. Por Favor Verifique."), mtError,
                   {mbOK});
        data::Abort();
    }
    if (MessageDlg(QStringLiteral("Deseja incluir Conta Contábil Automaticamente?"), mtConfirmation,
                   mbYesNo) != mrYes)
        return;
    data::TDatabase *db = Banco();
    if (db->ExecuteScalar(QStringLiteral("SELECT PKG_PARAMETRO_FORNECEDOR.EXISTE_CONTA_VINCULADA($1, $2)"),
                          {EmpresaAtual(), CodigoFornecedor()})
                .toString() == QLatin1String("S") &&
        MessageDlg(QStringLiteral("Já existe Conta Contábil vinculada a este Fornecedor! Deseja substituir?"),
                   mtConfirmation, mbYesNo) != mrYes)
        return;
    try {
        entidade::IniciaTransacao(db);
        entidade::EmSavepoint(db, QStringLiteral("conta_analitica"), [&] {
            db->Execute(
                QStringLiteral("SELECT PKG_PARAMETRO_FORNECEDOR.INSERE_CONTA_ANALITICA_FORNEC(codigo_empresa "
                               "=> $1, codigo_fornecedor => $2, codigo_conta_sintetica => $3)"),
                {EmpresaAtual(), CodigoFornecedor(), sintetica});
        });
        db->Commit();
    } catch (const data::EAbort &) {
        throw;
    } catch (const std::exception &e) {
        const auto *de = dynamic_cast<const data::Exception *>(&e);
        throw data::Exception(QStringLiteral("Ocorreu erro ao incluir Conta Contábil Automaticamente \r") +
                              (de ? de->Message() : QString::fromUtf8(e.what())));
    }
    MessageDlg(QStringLiteral("Processo realizado com sucesso."), mtInformation, {mbOK});
    // the account the database gave the supplier, into its row
    data::TQuery q;
    q.SQL() << QStringLiteral(
        "SELECT F.CODIGO_CONTA_CONTABIL, C.CONTA, C.DESCRICAO FROM VORNA_MAT.FORNECEDOR F JOIN "
        "VORNA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = F.CODIGO_CONTA_CONTABIL WHERE "
        "F.CODIGO_FORNECEDOR = :C");
    q.ParamByName(QStringLiteral("C")).SetValue(CodigoFornecedor());
    q.Open();
    if (!q.IsEmpty()) {
        if (!Editando()) qryFornecedor->Edit();
        qryFornecedor->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).SetValue(q.Fields(0)->Value());
        qryFornecedor->FieldByName(QStringLiteral("CONTA")).SetValue(q.Fields(1)->Value());
        qryFornecedor->FieldByName(QStringLiteral("DESCRICAO_CONTA")).SetValue(q.Fields(2)->Value());
        qryFornecedor->Post();
        data::TDatabase *b = qryFornecedor->Database();
        entidade::IniciaTransacao(b);
        entidade::EmSavepoint(b, QStringLiteral("conta_analitica_fornecedor"),
                              [&] { qryFornecedor->ApplyUpdates(); });
        qryFornecedor->CommitUpdates();
        qryFornecedor->Edit();
    }
    AbreContabilidade();
    PreparaContaAnalitica();
}
