/*
 * Edits the one cooperative member row of the entity that F_Entidade2_Detalhe holds open. The
 * constructor builds the query and its commands from one column list, creates the controls and
 * opens the row by the entity's key; FormShow then fills the entity's own data and locks or
 * enables the screen. A new row gets its defaults in NovaLinha. The ledger account is typed as a
 * number and turned into its key only in AntesDeGravar, on each post. The payment form decides
 * whether the bank controls are visible, and both the save button and the close question save
 * through GravaCooperado.
 */
#include "entities/kinds/producer/U_Entidade2_Cooperado.h"

#include "entities/core/GradeEntidade.h"
#include "entities/core/ComandosTabela.h"
#include "entities/core/GravacaoTipo.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/core/U_Entidade2_Tipos.h"
#include "entities/kinds/producer/RegrasPecuarista.h"
#include "entities/core/ConstrutorTela.h"
#include "entities/kinds/producer/TelaTipo.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Interface.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal2.h"

#include <QScopeGuard>

using namespace ui;

// Set by the opener at the end of the file and reset to null when the form is destroyed; it does
// not own the form.
TF_Entidade2_Cooperado *F_Entidade2_Cooperado = nullptr;

namespace {
// The one list of columns both read and written: the constructor uses it for the SELECT and for
// the update commands, so a column added here takes part in both. The key ID_COOPERADO is left out
// and named separately in each place.
const QStringList &Colunas() {
    static const QStringList c = {"CODIGO_COOPERADO", "ID_ENTIDADE", "DATA_ADMISSAO", "DATA_DESLIGAMENTO",
                                  "SEQUENCIAL_TRANSPORTADORA", "TIPO_CARRETO", "CODIGO_ANTIGO",
                                  "FORNECEDOR_NAO_COOPERADO", "FORMA_PAGAMENTO", "CODIGO_BANCO",
                                  "CODIGO_AGENCIA", "AGENCIA", "CONTA_CORRENTE", "CODIGO_CONTA_CONTABIL",
                                  "FAVORECIDO", "NUMERO_MATRICULA", "NUMERO_LIVRO", "NUMERO_FOLHA",
                                  "VALOR_COTA_CAPITAL_SOCIAL", "OBSERVACAO", "TIPO_PESSOA"};
    return c;
}

// The entity row belongs to the entity screen and is only borrowed here. Null when that screen is
// not open, so each caller tests the result before using it.
data::TQuery *Entidade() {
    return F_Entidade2_Detalhe ? F_Entidade2_Detalhe->qryEntidade : nullptr;
}
} // namespace

TF_Entidade2_Cooperado::TF_Entidade2_Cooperado(TComponent *AOwner)
    : TF_DetailGrid2(AOwner), QryCooperado(std::make_unique<data::TQuery>()),
      UpdCooperado(std::make_unique<data::TUpdateSQL>()), DsCooperado(std::make_unique<data::TDataSource>()) {
    SetName(QStringLiteral("F_Entidade2_Cooperado"));
    SetCaption(QStringLiteral("Detalhes Cooperado"));
    SetBounds(0, 0, 640, 560);
    SetBorderStyle(bsSingle);
    B_Novo->SetVisible(false);
    B_Novo->SetWidth(0);

    // Each column gets the prefix of the member table, as in C.CODIGO_BANCO. Without it, names
    // that also exist in the joined tables, such as CODIGO_BANCO or CODIGO_CONTA_CONTABIL, would
    // be ambiguous.
    QStringList lidas;
    for (const QString &c : Colunas())
        lidas << QStringLiteral("C.") + c;
    QryCooperado->Name = QStringLiteral("QryCooperado");
    QryCooperado->CachedUpdates = true;
    // The member's bank code is text and may carry leading zeros, so the join strips them and
    // compares with the bank's code as text: "001" becomes "1" and finds bank 1. The LEFT JOINs
    // keep the member row when the carrier, bank or account is missing.
    QryCooperado->SQL()
        << QStringLiteral("SELECT C.ID_COOPERADO, ") + lidas.join(QStringLiteral(", ")) +
               QStringLiteral(", T.RAZAO_SOCIAL, B.NOME AS NOME_BANCO, CC.CONTA AS NUMERO_CONTA, "
                              "CC.DESCRICAO AS DESCRICAO_CONTA_CONTABIL")
        << QStringLiteral("  FROM VORNA_COOP.COOPERADO C")
        << QStringLiteral("  LEFT JOIN VORNA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = "
                          "C.SEQUENCIAL_TRANSPORTADORA")
        << QStringLiteral("  LEFT JOIN VORNA_FIN.BANCO B ON B.CODIGO_BANCO::TEXT = LTRIM(C.CODIGO_BANCO, '0')")
        << QStringLiteral("  LEFT JOIN VORNA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = "
                          "C.CODIGO_CONTA_CONTABIL")
        << QStringLiteral(" WHERE C.ID_ENTIDADE = :ID_ENTIDADE");
    entidade::ComandosPorChave(UpdCooperado.get(), QStringLiteral("VORNA_COOP.COOPERADO"),
                             QStringLiteral("ID_COOPERADO"), Colunas());
    // Has to follow ComandosPorChave, so that no delete command is left for the member row.
    UpdCooperado->DeleteSQL.clear();
    QryCooperado->UpdateObject = UpdCooperado.get();
    // NovaLinha runs inside Insert. AntesDeGravar runs inside every post, so the account check
    // also covers a save made from the close question.
    QryCooperado->AfterInsert = [this](data::TDataSet *d) { NovaLinha(d); };
    QryCooperado->BeforePost = [this](data::TDataSet *d) { AntesDeGravar(d); };
    // Set after opening, when the query's fields are there to be formatted. It changes only how
    // the amount is shown, with grouped thousands and two decimals, not the stored value.
    QryCooperado->AfterOpen = [](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("VALOR_COTA_CAPITAL_SOCIAL")).DisplayFormat = QStringLiteral("#,##0.00");
    };
    DsCooperado->SetDataSet(QryCooperado.get());
    // Uses the same two conditions as the end of FormShow; the flag starts as true and gets its
    // real value only there.
    DsCooperado->OnStateChange = [this](data::TDataSource *) { B_Grava->SetEnabled(editavel_ && Editando()); };

    const entidade::Construtor k{this, DsCooperado.get()};
    // Makes a plain edit that is not bound to the member query, because these values come from the
    // entity row. FormShow fills them in, and they are skipped by Tab.
    auto fixo = [this](const QString &nome, int x, int y, int w) {
        auto *e = Make<TEdit>(this, nome, this);
        e->SetBounds(x, y, w, 21);
        e->SetReadOnly(true);
        e->SetTabStop(false);
        e->SetColor(clMenu);
        return e;
    };
    k.Rotulo(this, QStringLiteral("Nome"), 8, 44);
    edtNome = fixo(QStringLiteral("edtNome"), 8, 60, 330);
    k.Rotulo(this, QStringLiteral("Código"), 346, 44, 60);
    edtCodigo = fixo(QStringLiteral("edtCodigo"), 346, 60, 70);
    k.Rotulo(this, QStringLiteral("CPF"), 424, 44, 60);
    edtCPF = fixo(QStringLiteral("edtCPF"), 424, 60, 100);
    k.Rotulo(this, QStringLiteral("Insc. Estadual"), 530, 44, 100);
    edtInscricao = fixo(QStringLiteral("edtInscricao"), 530, 60, 100);

    k.Rotulo(this, QStringLiteral("Data Admissão"), 8, 88);
    dbeDataAdmissao = k.Data(this, QStringLiteral("dbeDataAdmissao"), QStringLiteral("DATA_ADMISSAO"), 8, 104);
    k.Rotulo(this, QStringLiteral("Data Desligamento"), 126, 88);
    dbeDataDesligamento =
        k.Data(this, QStringLiteral("dbeDataDesligamento"), QStringLiteral("DATA_DESLIGAMENTO"), 126, 104);
    k.Rotulo(this, QStringLiteral("Código Antigo"), 244, 88);
    dbeCodigoAntigo =
        k.Edit(this, QStringLiteral("dbeCodigoAntigo"), QStringLiteral("CODIGO_ANTIGO"), 244, 104, 110, true);
    chkFornecedorNaoCooperado =
        k.Caixa(this, QStringLiteral("chkFornecedorNaoCooperado"), QStringLiteral("Fornecedor não Cooperado"),
                QStringLiteral("FORNECEDOR_NAO_COOPERADO"), 366, 106, 220);

    k.Rotulo(this, QStringLiteral("Matrícula"), 8, 132);
    dbeMatricula = k.Edit(this, QStringLiteral("dbeMatricula"), QStringLiteral("NUMERO_MATRICULA"), 8, 148, 110);
    k.Rotulo(this, QStringLiteral("Livro"), 126, 132);
    dbeLivro = k.Edit(this, QStringLiteral("dbeLivro"), QStringLiteral("NUMERO_LIVRO"), 126, 148, 110);
    k.Rotulo(this, QStringLiteral("Número Folha"), 244, 132);
    dbeFolha = k.Edit(this, QStringLiteral("dbeFolha"), QStringLiteral("NUMERO_FOLHA"), 244, 148, 110);
    k.Rotulo(this, QStringLiteral("Cota Capital Social"), 366, 132);
    dbeCotaCapital = k.Edit(this, QStringLiteral("dbeCotaCapital"), QStringLiteral("VALOR_COTA_CAPITAL_SOCIAL"),
                            366, 148, 130);

    // Captions and stored codes are paired by position, so both lists must keep the same order:
    // the third caption, "Pessoa Física", stores "F".
    dbrgTipoPessoa = k.Radios(this, QStringLiteral("dbrgTipoPessoa"), QStringLiteral("Tipo Pessoa"),
                              QStringLiteral("TIPO_PESSOA"),
                              {QStringLiteral("Pessoa Jurídica Agropecuária"),
                               QStringLiteral("Pessoa Jurídica Cooperativa"), QStringLiteral("Pessoa Física"),
                               QStringLiteral("Pessoa Jurídica em Geral")},
                              {"A", "C", "F", "J"}, 8, 178, 620, 60, 2);
    // Paired by position as well. The letters mean something only within their own column: "C" is
    // Cheque here but Cooperativa in TIPO_PESSOA.
    dbrgFormaPagamento = k.Radios(this, QStringLiteral("dbrgFormaPagamento"), QStringLiteral("Forma Pagamento"),
                                  QStringLiteral("FORMA_PAGAMENTO"),
                                  {QStringLiteral("Depósito Bancário"), QStringLiteral("Cheque"),
                                   QStringLiteral("Dinheiro"), QStringLiteral("NPR")},
                                  {"B", "C", "D", "N"}, 8, 244, 620, 42, 4);

    // These labels are kept in members, unlike most others on the screen, because
    // AplicaFormaPagamento hides them together with their fields.
    lblBanco = k.Rotulo(this, QStringLiteral("Banco"), 8, 292, 60);
    dbeBanco = k.Edit(this, QStringLiteral("dbeBanco"), QStringLiteral("CODIGO_BANCO"), 8, 308, 50);
    sbBanco = k.Pesquisa(this, QStringLiteral("sbBanco"), dbeBanco, 60, 308, [this] { sbBancoClick(); });
    dbeNomeBanco = k.Edit(this, QStringLiteral("dbeNomeBanco"), QStringLiteral("NOME_BANCO"), 86, 308, 240);
    dbeNomeBanco->SetReadOnly(true);
    dbeNomeBanco->SetTabStop(false);
    lblCodigoAgencia = k.Rotulo(this, QStringLiteral("Código"), 334, 292, 60);
    dbeCodigoAgencia =
        k.Edit(this, QStringLiteral("dbeCodigoAgencia"), QStringLiteral("CODIGO_AGENCIA"), 334, 308, 70);
    lblAgencia = k.Rotulo(this, QStringLiteral("Agência"), 412, 292, 80);
    dbeAgencia = k.Edit(this, QStringLiteral("dbeAgencia"), QStringLiteral("AGENCIA"), 412, 308, 100, true);
    lblContaCorrente = k.Rotulo(this, QStringLiteral("Conta Corrente"), 520, 292, 108);
    dbeContaCorrente =
        k.Edit(this, QStringLiteral("dbeContaCorrente"), QStringLiteral("CONTA_CORRENTE"), 520, 308, 108);

    k.Rotulo(this, QStringLiteral("Conta Contábil"), 8, 336);
    // Bound to the joined account number, not to the stored key CODIGO_CONTA_CONTABIL.
    // NUMERO_CONTA is not among the written columns, so what is typed here reaches the table only
    // through the key found in AntesDeGravar.
    dbeContaContabil =
        k.Edit(this, QStringLiteral("dbeContaContabil"), QStringLiteral("NUMERO_CONTA"), 8, 352, 130);
    sbContaContabil = k.Pesquisa(this, QStringLiteral("sbContaContabil"), dbeContaContabil, 140, 352,
                                 [this] { sbContaContabilClick(); });
    dbeDescricaoConta = k.Edit(this, QStringLiteral("dbeDescricaoConta"),
                               QStringLiteral("DESCRICAO_CONTA_CONTABIL"), 166, 352, 462);
    dbeDescricaoConta->SetReadOnly(true);
    dbeDescricaoConta->SetTabStop(false);
    k.Rotulo(this, QStringLiteral("Favorecido"), 8, 380);
    dbeFavorecido = k.Edit(this, QStringLiteral("dbeFavorecido"), QStringLiteral("FAVORECIDO"), 8, 396, 620, true);
    k.Rotulo(this, QStringLiteral("Observação"), 8, 424);
    dbmObservacao = Make<TDBMemo>(this, QStringLiteral("dbmObservacao"), this);
    dbmObservacao->SetDataSource(DsCooperado.get());
    dbmObservacao->SetDataField(QStringLiteral("OBSERVACAO"));
    dbmObservacao->SetBounds(8, 440, 620, 80);
    FirstTabField = dbeDataAdmissao;

    // Hooked to both events, so the bank fields follow a click at once and are settled again on
    // leaving the group. Running it twice in a row gives the same result.
    dbrgFormaPagamento->OnClick = [this](TObject *) { AplicaFormaPagamento(); };
    dbrgFormaPagamento->OnExit = [this](TObject *) { AplicaFormaPagamento(); };
    dbeBanco->OnExit = [this](TObject *s) { dbeBancoExit(s); };
    dbeContaContabil->OnExit = [this](TObject *s) { dbeContaContabilExit(s); };
    OnCloseQuery = [this](TObject *s, bool &c) { FormCloseQuery(s, c); };
    OnDestroy = [](TObject *) { F_Entidade2_Cooperado = nullptr; };

    // The parameter must have its value before Open; without an entity screen the query stays
    // closed.
    if (data::TQuery *e = Entidade()) {
        QryCooperado->ParamByName(QStringLiteral("ID_ENTIDADE"))
            .SetValue(e->FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
        QryCooperado->Open();
    }
}

// The data source lets go of the query while the query still exists. The comparison keeps the
// global intact if it points to another instance.
TF_Entidade2_Cooperado::~TF_Entidade2_Cooperado() {
    DsCooperado->SetDataSet(nullptr);
    if (F_Entidade2_Cooperado == this) F_Entidade2_Cooperado = nullptr;
}

bool TF_Entidade2_Cooperado::Editando() const {
    return basecomum::EmEdicao(QryCooperado.get());
}

// Called by the search buttons before they write to a field. It does nothing if the row is already
// in editing or the entity is inactive. With no member row yet, Insert creates one and so triggers
// NovaLinha.
void TF_Entidade2_Cooperado::Edita() {
    if (Editando() || !editavel_) return;
    if (QryCooperado->IsEmpty())
        QryCooperado->Insert();
    else
        QryCooperado->Edit();
}

// Fills a row that has just been inserted. The entity's key, code and person type are copied only
// when the entity screen is open; the fixed defaults below apply either way.
void TF_Entidade2_Cooperado::NovaLinha(data::TDataSet *d) {
    auto c = [d](const char *n) -> data::TField & { return d->FieldByName(QLatin1String(n)); };
    c("ID_COOPERADO").SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_COOP.SQ_COOPERADO"))));
    if (data::TQuery *e = Entidade()) {
        c("ID_ENTIDADE").SetValue(e->FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
        c("CODIGO_COOPERADO").SetValue(e->FieldByName(QStringLiteral("CODIGO_ENTIDADE")).Value());
        c("TIPO_PESSOA").SetAsString(
            pecuarista::TipoPessoaCooperado(e->FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString()));
    }
    c("TIPO_CARRETO").SetAsString(QStringLiteral("C"));
    c("FORNECEDOR_NAO_COOPERADO").SetAsInteger(0);
    // "C" is Cheque in the payment group, a form that goes without bank details, so a new member
    // starts with none to fill in.
    c("FORMA_PAGAMENTO").SetAsString(QStringLiteral("C"));
}

// Turns the typed account number into the stored key before the row is posted. A number that
// matches no account clears the key and lets the post go on; an account that has children stops
// it.
void TF_Entidade2_Cooperado::AntesDeGravar(data::TDataSet *d) {
    // the ledger account by the typed number: one of the last level, or none
    data::TField &conta = d->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL"));
    const QString numero = d->FieldByName(QStringLiteral("NUMERO_CONTA")).AsString().trimmed();
    data::TQuery q;
    // The same number can exist in several companies. True sorts first under DESC, so the current
    // company's account wins, then the lowest key. If the number has key 40 in company 1 and key
    // 12 in company 2, company 1 gets 40, while company 3, which has none, gets 12.
    q.SQL() << QStringLiteral("SELECT C.CODIGO_CONTA_CONTABIL, PKG_CONTA_CONTABIL.POSSUI_FILHOS("
                              "C.CODIGO_CONTA_CONTABIL) FROM VORNA_FIS.CONTA_CONTABIL C WHERE C.CONTA = :CONTA")
            << QStringLiteral(" ORDER BY (C.CODIGO_EMPRESA = :EMPRESA) DESC, C.CODIGO_CONTA_CONTABIL LIMIT 1");
    q.ParamByName(QStringLiteral("CONTA")).SetAsString(numero);
    q.ParamByName(QStringLiteral("EMPRESA")).SetValue(EmpresaAtual());
    q.Open();
    if (q.IsEmpty()) {
        conta.Clear();
        return;
    }
    // Only an account without children may be used. The second column of the query says whether
    // there are any.
    if (q.Fields(1)->AsInteger() > 0) {
        MessageDlg(QStringLiteral("A conta contábil não é do último nível !"), mtError, {mbOK});
        // Moving the focus is only a convenience: an error from it is swallowed so that it cannot
        // take the place of the Abort below.
        try {
            if (dbeContaContabil->CanFocus()) dbeContaContabil->SetFocus();
        } catch (...) {
        }
        // Raises the silent exception that cancels the post. The user has already seen the
        // message, and the row stays in editing to be corrected.
        data::Abort();
    }
    conta.SetValue(q.Fields(0)->Value());
}

// A closed or empty query passes an empty payment form to the rule instead of reading a field of a
// row that is not there.
void TF_Entidade2_Cooperado::AplicaFormaPagamento() {
    const bool mostra = pecuarista::MostraDadosBancarios(
        QryCooperado->Active() && !QryCooperado->IsEmpty()
            ? QryCooperado->FieldByName(QStringLiteral("FORMA_PAGAMENTO")).AsString()
            : QString());
    for (TControl *c : std::initializer_list<TControl *>{lblBanco, dbeBanco, dbeNomeBanco, sbBanco, lblCodigoAgencia,
                                                         dbeCodigoAgencia, lblAgencia, dbeAgencia,
                                                         lblContaCorrente, dbeContaCorrente})
        c->SetVisible(mostra);
    // Outside editing the controls are only hidden and the stored values stay. While editing, a
    // change from "B" to "D" clears the four bank columns, and going back to "B" does not bring
    // them back.
    if (!mostra && Editando())
        for (const char *n : {"CODIGO_BANCO", "AGENCIA", "CONTA_CORRENTE", "CODIGO_AGENCIA"})
            QryCooperado->FieldByName(QLatin1String(n)).Clear();
}

// The editable flag is read first because the lock and the save button depend on it. The entity's
// data is copied on each show, so it reflects the entity row as it is at that moment.
void TF_Entidade2_Cooperado::FormShow(TObject *Sender) {
    TF_DetailGrid2::FormShow(Sender);
    editavel_ = pecuarista::EntidadeAtiva();
    if (data::TQuery *e = Entidade()) {
        edtNome->SetText(e->FieldByName(QStringLiteral("NOME")).AsString());
        edtCodigo->SetText(e->FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsString());
        edtCPF->SetText(e->FieldByName(QStringLiteral("CPF_CNPJ")).AsString());
        edtInscricao->SetText(e->FieldByName(QStringLiteral("RG_INSCRICAO")).AsString());
    }
    AplicaFormaPagamento();
    if (!editavel_)
        pecuarista::TravaTela(this);
    else
        HabilitaControles(this, true);
    // Repeated after the controls were locked or enabled, so that the entity's data cannot be
    // typed over here, whatever that step did to them.
    for (TEdit *e : {edtNome, edtCodigo, edtCPF, edtInscricao})
        e->SetReadOnly(true);
    B_Grava->SetEnabled(editavel_ && Editando());
}

// Refuses an inactive entity before the shared save is reached. Posting inside that save triggers
// AntesDeGravar, so an account refused there ends the save with an exception and not with false.
bool TF_Entidade2_Cooperado::GravaCooperado() {
    if (!editavel_) return false;
    return pecuarista::GravaLinhaDoTipo(QryCooperado.get(), entidade::TipoCooperado,
                                        QStringLiteral("grava_cooperado"));
}

// Exit handling comes first so that the field in focus is settled before the row is posted. The
// screen closes only when something was written.
void TF_Entidade2_Cooperado::B_GravaClick(TObject *) {
    ExecutaOnExit();
    if (GravaCooperado()) SetModalResult(mrOk);
}

// Only asks to close; whether unsaved changes are kept, dropped or hold the screen open is settled
// in FormCloseQuery.
void TF_Entidade2_Cooperado::B_SairClick(TObject *) {
    SetModalResult(mrCancel);
}

// False is set first so that an exception from the save, such as the Abort for a refused account,
// leaves the screen open.
void TF_Entidade2_Cooperado::FormCloseQuery(TObject *, bool &CanClose) {
    CanClose = false;
    CanClose = pecuarista::PodeFechar(QryCooperado.get(), editavel_, [this] { return GravaCooperado(); });
}

// Does nothing while the bank fields are hidden, since a bank chosen then would not fit the
// payment form. The code is stored as text, and the exit handler is called directly to fetch the
// bank's name.
void TF_Entidade2_Cooperado::sbBancoClick() {
    if (!editavel_ || !F_PesquisaGlobal2 || !dbeBanco->Visible()) return;
    const QVariant v = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT CODIGO_BANCO AS \"Código\", NOME AS \"Nome\" FROM VORNA_FIN.BANCO ORDER BY 1"), 1,
        2, 1, pgWordSearch);
    if (!v.isValid() || v.isNull()) return;
    Edita();
    QryCooperado->FieldByName(QStringLiteral("CODIGO_BANCO")).SetAsString(v.toString());
    dbeBancoExit(dbeBanco);
}

// Offers only accounts without children, the same rule AntesDeGravar enforces. The choice goes
// into the number field, as if typed, and the key is still looked up at the post.
void TF_Entidade2_Cooperado::sbContaContabilClick() {
    if (!editavel_ || !F_PesquisaGlobal2) return;
    const QVariant v = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT C.CONTA AS \"Código\", C.DESCRICAO AS \"Descrição\", C.CODIGO_CONTA_CONTABIL AS "
                       "\"Classificação\" FROM VORNA_FIS.CONTA_CONTABIL C WHERE "
                       "PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0 ORDER BY 1"),
        1, 2, 1, pgWordSearch);
    if (!v.isValid() || v.isNull()) return;
    Edita();
    QryCooperado->FieldByName(QStringLiteral("NUMERO_CONTA")).SetAsString(v.toString());
    dbeContaContabilExit(dbeContaContabil);
}

// The bank is looked up by number, so "001" is read as 1, in line with the leading zeros stripped
// in the query's join. An empty code or one such as "12A" is not a number and clears the name
// without a lookup.
void TF_Entidade2_Cooperado::dbeBancoExit(TObject *) {
    if (!Editando()) return;
    const QString banco = QryCooperado->FieldByName(QStringLiteral("CODIGO_BANCO")).AsString().trimmed();
    bool numero = false;
    const qlonglong codigo = banco.toLongLong(&numero);
    QryCooperado->FieldByName(QStringLiteral("NOME_BANCO"))
        .SetValue(numero ? BuscaCampo(QStringLiteral("VORNA_FIN.BANCO"), QStringLiteral("NOME"),
                                      QStringLiteral("CODIGO_BANCO"), {}, codigo)
                         : QVariant());
}

// Refreshes only the description shown on the screen. The stored key keeps its old value until
// AntesDeGravar runs, so it must not be read as the typed account before the post.
void TF_Entidade2_Cooperado::dbeContaContabilExit(TObject *) {
    if (!Editando()) return;
    const QString conta = QryCooperado->FieldByName(QStringLiteral("NUMERO_CONTA")).AsString().trimmed();
    QryCooperado->FieldByName(QStringLiteral("DESCRICAO_CONTA_CONTABIL"))
        .SetValue(conta.isEmpty() ? QVariant()
                                  : BuscaCampo(QStringLiteral("VORNA_FIS.CONTA_CONTABIL"),
                                               QStringLiteral("DESCRICAO"), QStringLiteral("CONTA"), {}, conta));
}

namespace {
// "&Detalhe" on the cooperative member kind opens this screen.
const bool registrado = entidade::RegistraTelaTipo(entidade::TipoCooperado, [] {
    // The registration happens during static initialisation, while this body runs each time the
    // screen is opened. The global is set before the screen is shown, and the guard resets it even
    // if showing it fails.
    F_Entidade2_Cooperado = CreateForm<TF_Entidade2_Cooperado>(Application);
    auto limpa = qScopeGuard([] { F_Entidade2_Cooperado = nullptr; });
    entidade::MostraELibera(F_Entidade2_Cooperado);
});
} // namespace
