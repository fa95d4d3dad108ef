/*
 * Builds the dialog that ties a client's order category to a ledger account, with an optional
 * company and history, and saves or deletes that row. Each code edit has an exit step that fills
 * the description beside it; a lookup writes the chosen code into MainTable and then runs the same
 * step. Confere makes the full checks and turns the typed account and history into the keys that
 * are stored, while Grava runs the exit steps and then writes the row. A refusal shows its
 * message, moves the focus and ends in data::Abort, so the code after it does not run.
 */
#include "entities/kinds/client/U_Entidade2ClienteContaCategoria.h"

#include "entities/core/ConstrutorTela.h"
#include "entities/core/GravacaoTipo.h"
#include "entities/kinds/supplier/GravacaoDialogo.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal5.h"

using namespace ui;

namespace {
constexpr int kIniciado = 1, kContendo = 2;

// A company the user may use that has a chart of accounts.
const char *kEmpresaComPlano =
    "VORNA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1 AND EXISTS (SELECT 1 FROM VORNA_FIS.CONTA_CONTABIL P WHERE "
    "P.CODIGO_EMPRESA = E.CODIGO_EMPRESA)";

// Does nothing for a null control, one that already has the focus or one that cannot take it, so
// refusals may call it without testing first.
void Foca(TWinControl *c) {
    if (c && !c->Focused() && c->CanFocus()) c->SetFocus();
}
} // namespace

namespace cliente {

// Finds the account by its number in the company itself or in a company that FILIAL ties to it,
// and only among those listed in CONTA_CONTABIL_CLIENTE. Inactive accounts and accounts with
// children are returned too, with their state in the result, which lets Confere give each its own
// message. With no match the result goes back unfilled, and Confere tells that by its codigo. When
// several accounts share the number, the lowest code wins.
ContaCliente ContaDoGrupo(const QString &conta, const QVariant &empresa) {
    ContaCliente r;
    data::TQuery q;
    // The one-row G holds the company, so :EMPRESA is bound once though the WHERE uses it twice,
    // and the cast gives the parameter a type. In SQL, JOIN binds tighter than the comma, so the
    // ON clause below can refer to C and X but not to G.
    q.SQL() << QStringLiteral("WITH G AS (SELECT :EMPRESA::numeric AS EMPRESA)")
            << QStringLiteral("SELECT C.CODIGO_CONTA_CONTABIL, C.DESCRICAO, C.ATIVA,")
            << QStringLiteral("       PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) AS FILHOS")
            << QStringLiteral("  FROM G, VORNA_FIS.CONTA_CONTABIL C")
            << QStringLiteral("  JOIN VORNA_FIS.CONTA_CONTABIL_CLIENTE X ON X.CODIGO_CONTA_CONTABIL = "
                              "C.CODIGO_CONTA_CONTABIL")
            << QStringLiteral(" WHERE C.CONTA = :CONTA AND (C.CODIGO_EMPRESA = G.EMPRESA OR C.CODIGO_EMPRESA IN")
            << QStringLiteral("       (SELECT F.CODIGO_EMPRESA FROM VORNA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL "
                              "= G.EMPRESA))")
            << QStringLiteral(" ORDER BY C.CODIGO_CONTA_CONTABIL LIMIT 1");
    q.ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
    q.ParamByName(QStringLiteral("CONTA")).SetAsString(conta.trimmed());
    q.Open();
    if (q.IsEmpty()) return r;
    r.codigo = q.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value();
    r.descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    r.ativa = q.FieldByName(QStringLiteral("ATIVA")).AsInteger() == 1;
    r.sintetica = q.FieldByName(QStringLiteral("FILHOS")).AsInteger() != 0;
    return r;
}

} // namespace cliente

TF_Entidade2ClienteContaCategoria::TF_Entidade2ClienteContaCategoria(TComponent *AOwner, data::TDataSource *ds)
    : TF_DetailGrid5(AOwner) {
    SetName(QStringLiteral("F_Entidade2ClienteContaCategoria"));
    SetCaption(QStringLiteral("Conta Categoria"));
    SetBounds(0, 0, 560, 220);
    const entidade::Construtor k{this, ds};
    // a code with its lookup and the read-only description beside it
    auto linha = [&](const QString &rotulo, const QString &nome, const QString &campo, const QString &descricao,
                     int y, TDBEdit *&e, TSpeedButton *&b, TDBEdit *&d, bool soHabilitado,
                     const std::function<void()> &pesquisa) {
        // The control names are built from `nome`: "Conta" gives dbeConta, sbConta and
        // dbeDescricaoConta. The edit must be made before its button, which receives it, and the
        // reference parameters store all three in the dialog's members.
        k.Rotulo(this, rotulo, 8, y + 3, 110);
        e = k.Edit(this, QStringLiteral("dbe") + nome, campo, 120, y, 100, true);
        b = k.Pesquisa(this, QStringLiteral("sb") + nome, e, 222, y, pesquisa, soHabilitado);
        d = k.Edit(this, QStringLiteral("dbeDescricao") + nome, descricao, 248, y, 300);
        // The description comes from the exit steps, so it can be neither typed nor reached with
        // Tab.
        d->SetReadOnly(true);
        d->SetTabStop(false);
        d->SetColor(clBtnFace);
    };
    linha(QStringLiteral("Empresa"), QStringLiteral("Empresa"), QStringLiteral("CODIGO_EMPRESA"),
          QStringLiteral("RAZAO_SOCIAL_EMPRESA"), 44, dbeEmpresa, sbEmpresa, dbeNomeEmpresa, true, [this] {
              // Runs when the button is pressed, by which time linha has filled dbeEmpresa.
              // Capturing `this` rather than the pointer matters, because the member is not yet
              // set when this lambda is created.
              Pesquisa(dbeEmpresa,
                       QStringLiteral("SELECT E.CODIGO_EMPRESA AS \"Código\", E.RAZAO_SOCIAL AS \"Razão Social\" "
                                      "FROM VORNA_FIS.EMPRESA E WHERE ") +
                           QLatin1String(kEmpresaComPlano) + QStringLiteral(" ORDER BY 2"),
                       QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Razão Social"), kContendo,
                       [this] { dbeEmpresaExit(dbeEmpresa); });
          });
    linha(QStringLiteral("Categoria"), QStringLiteral("Categoria"), QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"),
          QStringLiteral("DESC_CATEGORIA"), 72, dbeCategoria, sbCategoria, dbeDescricaoCategoria, false, [this] {
              Pesquisa(dbeCategoria,
                       QStringLiteral("SELECT SEQUENCIAL_CATEGORIA_PEDIDO AS \"Categoria Pedido\", DESCRICAO AS "
                                      "\"Descrição\" FROM VORNA_VEN.CATEGORIA_PEDIDO ORDER BY 2"),
                       QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QStringLiteral("Descrição"), kContendo,
                       [this] { dbeCategoriaExit(dbeCategoria); });
          });
    linha(QStringLiteral("Conta Contábil"), QStringLiteral("Conta"), QStringLiteral("NUMERO_CONTA"),
          QStringLiteral("DESC_CONTA_CONTABIL"), 100, dbeConta, sbConta, dbeDescricaoConta, false, [this] {
              // the company typed in the dialog, or every company
              const QString empresa = dbeEmpresa->Text().trimmed();
              // Counts the active accounts without children that are open to clients. An empty
              // company makes `$1 = ''` true, so the count covers every company; with "3" typed,
              // only company 3 counts.
              const QVariant liberadas = MainTable->Database()->ExecuteScalar(
                  QStringLiteral("SELECT count(*) FROM VORNA_FIS.CONTA_CONTABIL C JOIN VORNA_FIS.CONTA_CONTABIL_CLIENTE "
                                 "X ON X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL WHERE C.ATIVA = 1 AND "
                                 "PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0 AND ($1 = '' OR "
                                 "C.CODIGO_EMPRESA::text = $1)"),
                  {empresa});
              // The message only informs; the lookup below opens all the same, even if its list is
              // empty.
              if (liberadas.toLongLong() == 0)
                  MessageDlg(QStringLiteral("Atenção: Por favor, parametrizar as contas na tela de \"Parâmetros "
                                            "Contábeis\""),
                             mtInformation, {mbOK});
              // the row's company is a number read back from the row, never typed text
              const QString grupo = QString::number(Empresa().toLongLong());
              // Here the company comes from Empresa(), so an empty one narrows the list to the
              // current company's group, unlike the count above. The account number is selected a
              // second time as the third column, which is what ORDER BY 3 sorts on, and arg fills
              // both %1 markers with the same number.
              Pesquisa(dbeConta,
                       QStringLiteral("SELECT C.CONTA AS \"Conta Contábil\", C.DESCRICAO AS \"Descrição\", C.CONTA AS "
                                      "\"Classificação\" FROM VORNA_FIS.CONTA_CONTABIL C JOIN "
                                      "VORNA_FIS.CONTA_CONTABIL_CLIENTE X ON X.CODIGO_CONTA_CONTABIL = "
                                      "C.CODIGO_CONTA_CONTABIL WHERE C.ATIVA = 1 AND "
                                      "PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0 AND "
                                      "(C.CODIGO_EMPRESA = %1 OR C.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM "
                                      "VORNA_FIS.FILIAL WHERE CODIGO_EMPRESA_FILIAL = %1)) ORDER BY 3")
                           .arg(grupo),
                       QStringLiteral("NUMERO_CONTA"), QStringLiteral("Descrição"), kContendo,
                       [this] { dbeContaExit(dbeConta); });
          });
    linha(QStringLiteral("Histórico"), QStringLiteral("Historico"), QStringLiteral("CODIGO_HISTORICO"),
          QStringLiteral("DESC_HISTORICO"), 128, dbeHistorico, sbHistorico, dbeDescricaoHistorico, false, [this] {
              Pesquisa(dbeHistorico,
                       QStringLiteral("SELECT CODIGO_HISTORICO AS \"Código\", DESCRICAO AS \"Descrição\" FROM "
                                      "VORNA_FIS.HISTORICO ORDER BY 1"),
                       QStringLiteral("CODIGO_HISTORICO"), QStringLiteral("Descrição"), kIniciado,
                       [this] { dbeHistoricoExit(dbeHistorico); });
          });
    // The same steps the lookups call are tied to leaving each edit, so a typed code and a chosen
    // one end with the same description.
    dbeEmpresa->OnExit = [this](TObject *s) { dbeEmpresaExit(s); };
    dbeCategoria->OnExit = [this](TObject *s) { dbeCategoriaExit(s); };
    dbeConta->OnExit = [this](TObject *s) { dbeContaExit(s); };
    dbeHistorico->OnExit = [this](TObject *s) { dbeHistoricoExit(s); };
    FirstTabField = dbeEmpresa;
}

QVariant TF_Entidade2ClienteContaCategoria::Empresa() const {
    const data::TField &e = MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA"));
    // A null or blank company stands for the current one. The substitute is only returned and not
    // written to the row, so the row's own company stays empty.
    return e.IsNull() || e.AsString().trimmed().isEmpty() ? QVariant(EmpresaAtual()) : e.Value();
}

void TF_Entidade2ClienteContaCategoria::Pesquisa(TDBEdit *edit, const QString &sql, const QString &campo,
                                                 const QString &coluna, int operador,
                                                 const std::function<void()> &saida) {
    if (!F_PesquisaGlobal5 || !MainTable) return;
    const QVariant v = F_PesquisaGlobal5->Open(sql, 1, 2, operador, pgWordSearch, coluna);
    // No choice made: the row is neither changed nor put into editing.
    if (!v.isValid() || v.isNull()) return;
    if (!basecomum::EmEdicao(MainTable)) MainTable->Edit();
    // The value goes in first because the exit step reads the field, not the edit. Setting the
    // field does not leave the edit, so without the call to saida the old description would stay.
    // The focus moves before that call, which for the account may end in data::Abort.
    MainTable->FieldByName(campo).SetValue(v);
    Foca(edit);
    saida();
}

void TF_Entidade2ClienteContaCategoria::dbeEmpresaExit(TObject *) {
    // Leaving the edit of a row that is only being viewed must not change it; the other exit steps
    // open with the same test.
    if (!MainTable || !basecomum::EmEdicao(MainTable)) return;
    MainTable->FieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA"))
        .SetValue(BuscaCampo(QStringLiteral("VORNA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                             QStringLiteral("CODIGO_EMPRESA"), {},
                             MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsString().trimmed()));
}

void TF_Entidade2ClienteContaCategoria::dbeCategoriaExit(TObject *) {
    if (!MainTable || !basecomum::EmEdicao(MainTable)) return;
    const QString categoria = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).AsString().trimmed();
    if (categoria.isEmpty()) return;
    MainTable->FieldByName(QStringLiteral("DESC_CATEGORIA"))
        .SetValue(BuscaCampo(QStringLiteral("VORNA_VEN.CATEGORIA_PEDIDO"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), {}, categoria));
}

void TF_Entidade2ClienteContaCategoria::dbeHistoricoExit(TObject *) {
    if (!MainTable || !basecomum::EmEdicao(MainTable)) return;
    const QString historico = MainTable->FieldByName(QStringLiteral("CODIGO_HISTORICO")).AsString().trimmed();
    MainTable->FieldByName(QStringLiteral("DESC_HISTORICO"))
        .SetValue(historico.isEmpty() ? QVariant()
                                      : BuscaCampo(QStringLiteral("VORNA_FIS.HISTORICO"), QStringLiteral("DESCRICAO"),
                                                   QStringLiteral("CODIGO_HISTORICO"), {}, historico));
}

// Fills the account's description and refuses a number that has no active account in the group.
// This search is wider than ContaDoGrupo: it asks neither for the CONTA_CONTABIL_CLIENTE link nor
// for an account without children. A description shown here therefore does not mean that Confere
// will accept the account.
void TF_Entidade2ClienteContaCategoria::dbeContaExit(TObject *) {
    if (!MainTable || !basecomum::EmEdicao(MainTable)) return;
    data::TField &descricao = MainTable->FieldByName(QStringLiteral("DESC_CONTA_CONTABIL"));
    const QString conta = MainTable->FieldByName(QStringLiteral("NUMERO_CONTA")).AsString().trimmed();
    if (conta.isEmpty()) {
        descricao.Clear();
        return;
    }
    // any active account of that number in the row's company's group
    const QVariant d = MainTable->Database()->ExecuteScalar(
        QStringLiteral("SELECT C.DESCRICAO FROM VORNA_FIS.CONTA_CONTABIL C WHERE C.CONTA = $1 AND C.ATIVA = 1 AND "
                       "(C.CODIGO_EMPRESA = $2 OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM VORNA_FIS.FILIAL F "
                       "WHERE F.CODIGO_EMPRESA_FILIAL = $2)) ORDER BY C.CODIGO_CONTA_CONTABIL LIMIT 1"),
        {conta, Empresa()});
    if (!d.isValid()) {
        MessageDlg(QStringLiteral("Não foi localizado conta contábil para empresa, ou não existe no Quorvane!"),
                   mtWarning, {mbOK});
        // The old description is removed before the abort, so it cannot stand beside a number it
        // does not belong to. Abort comes last because nothing after it runs.
        descricao.Clear();
        Foca(dbeConta);
        data::Abort();
    }
    descricao.SetValue(d);
}

// Checks the category, the account, the history and the company in that order, and the first
// failure ends the method. On the way it writes the account's and the history's keys into the row,
// so a refusal at a later step leaves the earlier values already set.
void TF_Entidade2ClienteContaCategoria::Confere(data::TDataSet *d) {
    // Does not return to the checks: data::Abort leaves Confere, so each line after a call may
    // rely on the condition just tested.
    auto recusa = [](const char *texto, TWinControl *foco) {
        MessageDlg(QString::fromUtf8(texto), mtError, {mbOK});
        Foca(foco);
        data::Abort();
    };
    auto texto = [d](const char *campo) { return d->FieldByName(QLatin1String(campo)).AsString().trimmed(); };
    data::TDatabase *db = MainTable->Database();
    const QString categoria = texto("SEQUENCIAL_CATEGORIA_PEDIDO");
    if (categoria.isEmpty()) recusa("É necessário informar a categoria do pedido!", dbeCategoria);
    // The column is compared as text, so a typed code that is no number finds no row instead of
    // failing the query with a conversion error. The history and company checks do the same.
    if (!db->ExecuteScalar(QStringLiteral("SELECT 1 FROM VORNA_VEN.CATEGORIA_PEDIDO WHERE "
                                          "SEQUENCIAL_CATEGORIA_PEDIDO::text = $1"),
                           {categoria})
             .isValid())
        recusa("Categoria do pedido não cadastrada!", dbeCategoria);
    const QString numero = texto("NUMERO_CONTA");
    if (numero.isEmpty()) recusa("A conta contábil deve ser informada!", dbeConta);
    // With no company in the row this searches the current company's group. A company that was
    // typed is used here before its own check at the end of the method.
    const cliente::ContaCliente conta = cliente::ContaDoGrupo(numero, Empresa());
    if (!conta.codigo.isValid() || conta.codigo.isNull())
        recusa("Conta Contábil não cadastrada para empresa informada, ou esta incorreta!!", dbeConta);
    if (!conta.ativa) recusa("Conta Contábil informada está desativada!!", dbeConta);
    if (conta.sintetica) recusa("Conta Contábil informada não é de último nível!!", dbeConta);
    // Key and description are both taken from the account found, so they agree with the number
    // even if the exit step had shown another account's text.
    d->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).SetValue(conta.codigo);
    d->FieldByName(QStringLiteral("DESC_CONTA_CONTABIL")).SetAsString(conta.descricao);
    const QString historico = texto("CODIGO_HISTORICO");
    // Cleared before the test, so a row whose history code was erased does not keep the key of the
    // old one.
    d->FieldByName(QStringLiteral("ID_HISTORICO")).Clear();
    if (!historico.isEmpty()) {
        // If several histories share the code, the one with the lowest key is taken.
        const QVariant id = db->ExecuteScalar(
            QStringLiteral("SELECT ID_HISTORICO FROM VORNA_FIS.HISTORICO WHERE CODIGO_HISTORICO::text = $1 ORDER BY "
                           "ID_HISTORICO LIMIT 1"),
            {historico});
        if (!id.isValid()) recusa("Histórico não cadastrado!!", dbeHistorico);
        d->FieldByName(QStringLiteral("ID_HISTORICO")).SetValue(id);
    }
    const QString empresa = texto("CODIGO_EMPRESA");
    // An empty company is accepted. A typed one must satisfy the same condition as the company
    // lookup, which catches codes typed without using the list.
    if (!empresa.isEmpty() &&
        !db->ExecuteScalar(QStringLiteral("SELECT 1 FROM VORNA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA::text = $1 AND ") +
                               QLatin1String(kEmpresaComPlano),
                           {empresa})
             .isValid())
        recusa("A Empresa informada não possui plano de contas cadastrado ou o usuário não tem permissão para "
               "usá-la!!",
               dbeEmpresa);
}

void TF_Entidade2ClienteContaCategoria::Grava() {
    // Brings the descriptions up to date with the last code typed before the row is written. It
    // stands outside the try, so an exit step that aborts leaves Grava directly.
    ExecutaOnExit();
    try {
        entidade::GravaLinha(MainTable, QStringLiteral("grava_conta_categoria_cliente"));
    } catch (const data::EAbort &) {
        // This clause must stay ahead of the general one: an abort passes on as it is and is not
        // reported again as a failed write.
        throw;
    } catch (const std::exception &e) {
        // the refused write stays in editing, named by its constraint
        Application->MessageBox(fornecedor::MensagemDeGravacao(
                                    e, {{QStringLiteral("VEN1755_0007"),
                                         QStringLiteral("Esta Categoria de Entrada já está cadastrada.")}},
                                    QStringLiteral("Erro durante a gravação dos dados.")),
                                QStringLiteral("Mensagem"), MB_OK | MB_ICONWARNING);
        // Raised after the message so that B_GravaClick does not go on to close the dialog, and
        // the typed values remain for correction.
        data::Abort();
    }
}

void TF_Entidade2ClienteContaCategoria::B_GravaClick(TObject *) {
    // Close is reached only when Grava returns normally; after an abort the dialog stays open.
    Grava();
    Close();
}

void TF_Entidade2ClienteContaCategoria::Exclui(data::TQuery *Query) {
    MainTable = Query;
    VerificaDireitoExcluir();
    // Any answer but Yes, including closing the question, leaves the row in place.
    if (MessageDlg(TextoExcluir(), mtConfirmation, mbYesNo) != mrYes) return;
    entidade::ExcluiLinha(Query, QStringLiteral("exclui_conta_categoria_cliente"));
}
