/*
 * Serves the accounting side of a supplier or client record: it checks typed accounts, offers
 * lookups, fills the grid of accounts per company and has the database create an analytic account.
 * The routines keep no state between calls; a `Tipo` supplies the table, column and function names
 * pasted into shared statements, while text typed by the user is bound as a parameter.
 * ContaAceitavel and ParametrosQueCriam build the conditions several routines reuse, so a change
 * there reaches lookups and checks together. Refusals leave either by an abort or by an empty
 * result after a message, and only CriaContaAnalitica opens and commits a transaction.
 */
#include "entities/core/ContabilidadeEntidade.h"

#include "entities/core/U_Entidade2_Detalhe.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal.h"
#include "frame/forms/C_PesquisaGlobal2.h"
#include "platform/ui/Ui.h"

using namespace ui;

namespace contabil {

// The values are matched to `Tipo` by position and all have the same type, so two swapped entries
// would still compile and only fail, or read the wrong column, when a statement runs. The header's
// extern declaration gives these constants external linkage; a namespace-level const would
// otherwise stay private to this source.
const Tipo Fornecedor{"VORNA_FIS.CONTA_CONTABIL_FORNECEDOR",
                      "CRIAR_CONTA_ANALIT_FORNECEDOR",
                      "TIPO_CLASSIFICACAO_FORNEC",
                      "PKG_PARAMETRO_FORNECEDOR",
                      "EXISTE_CONTA_CONTABIL_FORNEC",
                      "INSERE_CONTA_ANALITICA_FORNEC",
                      "codigo_fornecedor",
                      "VORNA_MAT.FORNECEDOR",
                      "CODIGO_FORNECEDOR",
                      "Fornecedor"};
const Tipo Cliente{"VORNA_FIS.CONTA_CONTABIL_CLIENTE",
                   "CRIAR_CONTA_ANALIT_CLIENTE",
                   "TIPO_CLASSIFICACAO_CLIENTE",
                   "PKG_PARAMETRO_CLIENTE",
                   "EXISTE_CONTA_CONTABIL_CLIENTE",
                   "INSERE_CONTA_ANALITICA_CLIENTE",
                   "codigo_cliente",
                   "VORNA_FIN.CLIENTE",
                   "CODIGO_CLIENTE",
                   "Cliente"};

namespace {

// Names of tables, columns and functions cannot be bound as parameters, so they are concatenated
// through here. Pass only the constants of a `Tipo`, never input. The bytes are read as Latin-1,
// so accented UTF-8 text needs QString::fromUtf8 instead.
QString L(const char *s) {
    return QLatin1String(s);
}

// Codes reach the statements as numbers, whatever the caller holds them as.
QVariant N(const QVariant &v) {
    // Null stays null rather than becoming 0, which would look like a real code. Text such as
    // "0012" becomes 12, and text that is not a number becomes 0.
    return v.isNull() ? QVariant() : QVariant(v.toLongLong());
}

// Gives the word shown to the user for a classification letter. The match is exact, so "D" gives
// "Despesas" but "d" or an unlisted letter gives an empty string, which the message then shows as
// empty quotes.
const char *PalavraClassificacao(const QString &tipo) {
    static const std::pair<const char *, const char *> palavras[] = {
        {"D", "Despesas"}, {"R", "Receitas"}, {"C", "Custo"}, {"A", "Ativo"}, {"P", "Passivo"}};
    for (const auto &[k, p] : palavras)
        if (tipo == QLatin1String(k)) return p;
    return "";
}

// The parameters rows of the company's group that create the account.
QString ParametrosQueCriam(const Tipo &t, const QString &empresa) {
    // The text starts at FROM so that each caller puts its own SELECT list before it and may add
    // ORDER BY or LIMIT after it. `empresa` is a placeholder such as $1 or :EMPRESA, not a value,
    // and the caller must bind it.
    return QStringLiteral("FROM VORNA_FIS.PARAMETROS P WHERE P.") + L(t.criar) +
           QStringLiteral(" = 1 AND P.UTILIZA_CONTAS_ANALITICAS = 1 AND P.CODIGO_EMPRESA IN ") +
           GrupoDeEmpresas(empresa);
}

// Abort leaves by an exception, so the callers' next lines run only when nothing was refused and
// they need no return after the call.
void Recusa(const QString &texto) {
    MessageDlg(texto, mtError, {mbOK});
    data::Abort();
}

} // namespace

// Builds a bare condition without parentheses or parameters: it can be joined with AND to others,
// but an OR beside it would need brackets. `alias` must name a CONTA_CONTABIL row in the
// surrounding query and must differ from X, which the inner query uses.
QString ContaAceitavel(const Tipo &t, const QString &alias) {
    return alias + QStringLiteral(".ATIVA = 1 AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(") + alias +
           QStringLiteral(".CODIGO_CONTA_CONTABIL) = 0 AND EXISTS (SELECT 1 FROM ") + L(t.liberadas) +
           QStringLiteral(" X WHERE X.CODIGO_CONTA_CONTABIL = ") + alias + QStringLiteral(".CODIGO_CONTA_CONTABIL)");
}

QString GrupoDeEmpresas(const QString &parametro) {
    // The placeholder is used five times but stands for one bound value. The first SELECT keeps
    // the company in the set even when it has no FILIAL row. With rows (1, 2) and (1, 3) as
    // company and branch, company 1 gives 1, 2, 3, while company 2 gives 2 and its parent 1 but
    // not its sister 3. The cast gives the bare parameter a type that the UNION can match with the
    // columns.
    return QStringLiteral("(SELECT ") + parametro +
           QStringLiteral("::numeric UNION SELECT CODIGO_EMPRESA FROM VORNA_FIS.FILIAL WHERE CODIGO_EMPRESA_FILIAL = ") +
           parametro + QStringLiteral(" OR CODIGO_EMPRESA = ") + parametro +
           QStringLiteral(" UNION SELECT CODIGO_EMPRESA_FILIAL FROM VORNA_FIS.FILIAL WHERE CODIGO_EMPRESA_FILIAL = ") +
           parametro + QStringLiteral(" OR CODIGO_EMPRESA = ") + parametro + QLatin1Char(')');
}

// No company is given here, and the same number may exist in the charts of several, so the lowest
// CODIGO_CONTA_CONTABIL decides whose description is returned.
std::optional<QString> DescricaoContaPropria(data::TDatabase &db, const Tipo &t, const QString &conta) {
    const QVariant d = db.ExecuteScalar(QStringLiteral("SELECT C.DESCRICAO FROM VORNA_FIS.CONTA_CONTABIL C WHERE "
                                                       "C.CONTA = $1 AND ") +
                                            ContaAceitavel(t, QStringLiteral("C")) +
                                            QStringLiteral(" ORDER BY C.CODIGO_CONTA_CONTABIL LIMIT 1"),
                                        {conta});
    // An invalid result means that no row matched; a row whose description is blank still counts
    // as found.
    if (d.isValid()) return d.toString();
    MessageDlg(QStringLiteral("Conta não parametrizada, ou não existe no Quorvane"), mtWarning, {mbOK});
    return std::nullopt;
}

// It only informs: nothing is returned or aborted, and both lookups go on to open their window
// after the notice.
void AvisaContasLiberadas(data::TDatabase &db, const Tipo &t, const std::optional<qint64> &empresa) {
    // the company is a number read back from the row, never typed text
    const QString sql = QStringLiteral("SELECT count(*) FROM VORNA_FIS.CONTA_CONTABIL C WHERE ") +
                        ContaAceitavel(t, QStringLiteral("C")) +
                        (empresa ? QStringLiteral(" AND C.CODIGO_EMPRESA = ") + QString::number(*empresa) : QString());
    if (db.ExecuteScalar(sql).toInt() == 0)
        MessageDlg(QStringLiteral("Atenção: Usuário sem permissão, Por Favor verifique nos parâmetros contábeis Aba "
                                  "\"Contas de Entidades\"."),
                   mtInformation, {mbOK});
}

QVariant PesquisaContaPropria(data::TDatabase &db, const Tipo &t) {
    AvisaContasLiberadas(db, t, std::nullopt);
    if (!F_PesquisaGlobal) return {};
    // DISTINCT folds the same number, description and classification found in several companies
    // into one line. :WordSearch is left unbound here because the search form fills it from what
    // the user types.
    F_PesquisaGlobal->Query->SetSQLText(
        QStringLiteral("SELECT DISTINCT C.CONTA AS \"Conta\", C.DESCRICAO AS \"Descrição\", C.TIPO_CLASSIFICACAO AS "
                       "\"Classificação\" FROM VORNA_FIS.CONTA_CONTABIL C WHERE ") +
        ContaAceitavel(t, QStringLiteral("C")) + QStringLiteral(" AND C.DESCRICAO LIKE :WordSearch ORDER BY 3, 1"));
    // Result fields count from 1, so this returns the "Conta" column; reordering the SELECT list
    // means changing this number too.
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    return F_PesquisaGlobal->Open();
}

// The company branch fills in the name but leaves the row in edit, since the account is still to
// come; the account branch completes the row and posts it. Other columns are ignored. The account
// is searched within the row's company, so the company has to be filled in first.
void SaidaColunaEmpresa(const Tipo &t, data::TQuery *q, const QString &coluna) {
    data::TDatabase &db = *q->Database();
    if (coluna == QLatin1String("CODIGO_EMPRESA")) {
        // The typed code is compared as text in the query below, so letters simply find no company
        // instead of causing a conversion error. It also means "01" does not match company 1.
        const QString empresa = q->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsString().trimmed();
        if (empresa.isEmpty()) return q->Cancel();
        // a company the user may use, with a chart of accounts
        const QVariant nome = db.ExecuteScalar(
            QStringLiteral("SELECT E.RAZAO_SOCIAL FROM VORNA_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA::text = $1 AND "
                           "VORNA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1 AND EXISTS (SELECT 1 FROM "
                           "VORNA_FIS.CONTA_CONTABIL C WHERE C.CODIGO_EMPRESA = E.CODIGO_EMPRESA)"),
            {empresa});
        if (!nome.isValid()) Recusa(QStringLiteral("Empresa inexistente ou não possui Plano de Contas cadastrado!"));
        q->FieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA")).SetValue(nome);
        return;
    }
    // Leaving the description column runs the same check on CONTA, so the description is always
    // taken from the account found and text typed over it is replaced.
    if (coluna != QLatin1String("CONTA") && coluna != QLatin1String("DESCRICAO_CONTA")) return;
    const QString conta = q->FieldByName(QStringLiteral("CONTA")).AsString().trimmed();
    if (conta.isEmpty()) return q->Cancel();
    data::TQuery c;
    // Asks for the conditions of ContaAceitavel piece by piece: the join covers the release, while
    // FILHOS and ATIVA come back as columns so that each failure gets its own message. A rule
    // added to ContaAceitavel must be added here as well, or the grid would take accounts that the
    // lookup does not offer.
    c.SQL() << QStringLiteral("SELECT C.CODIGO_CONTA_CONTABIL, C.DESCRICAO, C.ATIVA, "
                              "PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) AS FILHOS FROM "
                              "VORNA_FIS.CONTA_CONTABIL C JOIN ") +
                   L(t.liberadas) +
                   QStringLiteral(" X ON X.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL WHERE C.CONTA = :CONTA AND "
                                  "C.CODIGO_EMPRESA = :EMPRESA");
    c.ParamByName(QStringLiteral("CONTA")).SetAsString(conta);
    c.ParamByName(QStringLiteral("EMPRESA")).SetValue(q->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    c.Open();
    if (c.IsEmpty()) Recusa(QStringLiteral("Conta inexistente ou não cadastrada para esta empresa!"));
    // Children are tested before the active flag, so an inactive account that also has children is
    // reported as not being of the last level.
    if (c.FieldByName(QStringLiteral("FILHOS")).AsInteger() != 0) Recusa(QStringLiteral("A conta não é do último nível !"));
    if (c.FieldByName(QStringLiteral("ATIVA")).AsInteger() == 0)
        Recusa(QStringLiteral("Conta Contábil informada está desativada!"));
    q->FieldByName(QStringLiteral("DESCRICAO_CONTA")).SetValue(c.FieldByName(QStringLiteral("DESCRICAO")).Value());
    // The key is stored beside the typed number because the number alone does not identify an
    // account: another company may use the same one.
    q->FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL"))
        .SetValue(c.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value());
    q->Post();
}

void PesquisaColunaEmpresa(const Tipo &t, data::TQuery *q, const QString &coluna) {
    // Outside editing there is no row to write the choice into, so the key does nothing.
    if (!basecomum::EmEdicao(q) || !F_PesquisaGlobal2) return;
    data::TDatabase &db = *q->Database();
    if (coluna == QLatin1String("CODIGO_EMPRESA")) {
        const QVariant v = F_PesquisaGlobal2->Open(
            QStringLiteral("SELECT E.CODIGO_EMPRESA AS \"Código\", E.RAZAO_SOCIAL AS \"Razão Social\" FROM "
                           "VORNA_FIS.EMPRESA E WHERE VORNA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1 AND EXISTS "
                           "(SELECT 1 FROM VORNA_FIS.CONTA_CONTABIL C WHERE C.CODIGO_EMPRESA = E.CODIGO_EMPRESA) "
                           "ORDER BY E.RAZAO_SOCIAL"),
            1, 2, 0, pgWordSearch);
        // A null choice means the window was closed without picking, and the row keeps what it
        // had.
        if (v.isNull()) return;
        q->FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(v);
        q->FieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA"))
            .SetValue(BuscaCampo(QStringLiteral("VORNA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                 QStringLiteral("CODIGO_EMPRESA"), {}, v));
        return;
    }
    if (coluna != QLatin1String("CONTA")) return;
    const qint64 empresa = q->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsLargeInt();
    // The company goes into the text itself because this condition is also handed to a lookup that
    // takes only finished SQL. Reading the field as an integer first guarantees that nothing but
    // digits and a sign can get in.
    const QString aceitaveis = ContaAceitavel(t, QStringLiteral("C")) + QStringLiteral(" AND C.CODIGO_EMPRESA = ") +
                               QString::number(empresa);
    AvisaContasLiberadas(db, t, empresa);
    const QVariant v = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT C.CONTA AS \"Código\", C.TIPO_CLASSIFICACAO AS \"Classificação\", C.DESCRICAO AS "
                       "\"Descrição\" FROM VORNA_FIS.CONTA_CONTABIL C WHERE ") +
            aceitaveis + QStringLiteral(" ORDER BY C.TIPO_CLASSIFICACAO"),
        1, 3, 0, pgWordSearch);
    if (v.isNull()) return;
    data::TQuery c;
    // The lookup returns only the account number, so the key and description are read again under
    // the same conditions, company included, to arrive at the line the user picked.
    c.SQL() << QStringLiteral("SELECT C.CODIGO_CONTA_CONTABIL, C.DESCRICAO FROM VORNA_FIS.CONTA_CONTABIL C WHERE ")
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

bool UsaContaAnaliticaAutomatica(data::TDatabase &db, const Tipo &t, const QVariant &empresa) {
    // The value selected does not matter: a valid result means that at least one parameters row of
    // the group has the flag on. One such row is enough, even if it belongs to another company of
    // the group.
    return db.ExecuteScalar(QStringLiteral("SELECT 1 ") + ParametrosQueCriam(t, QStringLiteral("$1")) +
                                QStringLiteral(" LIMIT 1"),
                            {N(empresa)})
        .isValid();
}

bool ContaJaCriada(data::TDatabase &db, const Tipo &t, const QVariant &empresa, const QVariant &codigo) {
    // The function answers with text, and anything other than "S", null included, counts as not
    // created.
    return db.ExecuteScalar(QStringLiteral("SELECT ") + L(t.pacote) + QLatin1Char('.') + L(t.existeCriada) +
                                QStringLiteral("($1, $2)"),
                            {N(empresa), N(codigo)})
               .toString() == QLatin1String("S");
}

std::optional<QString> ContaSintetica(data::TDatabase &db, const Tipo &t, const QString &conta,
                                      const QVariant &empresa) {
    data::TQuery q;
    // The number may exist in several companies, and the order puts the best candidate first:
    // active before inactive, then with children before without. Given rows (active, no children),
    // (inactive, children) and (active, children), the last one is checked and passes. The
    // warnings below therefore speak for all rows: "não ativa" appears only when no row is active.
    q.SQL() << QStringLiteral("SELECT C.DESCRICAO, C.ATIVA, PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) "
                              "AS FILHOS, C.TIPO_CLASSIFICACAO FROM VORNA_FIS.CONTA_CONTABIL C WHERE C.CONTA = :CONTA "
                              "ORDER BY C.ATIVA DESC, FILHOS DESC, C.CODIGO_CONTA_CONTABIL");
    q.ParamByName(QStringLiteral("CONTA")).SetAsString(conta);
    q.Open();
    auto aviso = [](const QString &texto) -> std::optional<QString> {
        MessageDlg(texto, mtWarning, {mbOK});
        return std::nullopt;
    };
    if (q.IsEmpty()) return aviso(QStringLiteral("Atenção! Conta não cadastrada."));
    if (q.FieldByName(QStringLiteral("ATIVA")).AsInteger() == 0)
        return aviso(QStringLiteral("Atenção! Conta cadastrada e não ativa."));
    if (q.FieldByName(QStringLiteral("FILHOS")).AsInteger() == 0)
        return aviso(QStringLiteral("Atenção! A conta não é Sintética."));
    // the type the parameters ask for: the first row's, none passes
    const QString tipo = q.FieldByName(QStringLiteral("TIPO_CLASSIFICACAO")).AsString();
    // When several companies of the group have parameters, the lowest company code decides. If no
    // row creates accounts there is no type to compare, and the account passes.
    const QVariant parametro =
        db.ExecuteScalar(QStringLiteral("SELECT P.") + L(t.tipoConta) + QLatin1Char(' ') +
                             ParametrosQueCriam(t, QStringLiteral("$1")) +
                             QStringLiteral(" ORDER BY P.CODIGO_EMPRESA LIMIT 1"),
                         {N(empresa)});
    // The raw letters are compared and the words serve only the message: an account of type "P"
    // against a parameter "A" is reported as "Passivo" against "Ativo".
    if (parametro.isValid() && parametro.toString() != tipo)
        return aviso(QStringLiteral("Atenção! O Tipo da Conta Sintética Informada \"") +
                     QString::fromUtf8(PalavraClassificacao(tipo)) +
                     QStringLiteral("\" não é o mesmo tipo de conta parametrizado em Parâmetros Contábil, Aba Contas "
                                    "Contábeis/Conta Analítica Automática/") +
                     L(t.nome) + QStringLiteral(" \"") + QString::fromUtf8(PalavraClassificacao(parametro.toString())) +
                     QStringLiteral("\"."));
    return q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
}

QVariant PesquisaContaSintetica(const Tipo &t, const QVariant &empresa) {
    if (!F_PesquisaGlobal) return {};
    // Offers only active accounts that have children and whose type appears in a parameters row of
    // the group that creates accounts. Without such a row the list is empty.
    F_PesquisaGlobal->Query->SetSQLText(
        QStringLiteral("SELECT C.DESCRICAO AS \"Descrição\", C.CONTA AS \"Conta\", C.TIPO_CLASSIFICACAO AS "
                       "\"Classificação\" FROM VORNA_FIS.CONTA_CONTABIL C WHERE C.ATIVA = 1 AND "
                       "PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) <> 0 AND C.TIPO_CLASSIFICACAO IN "
                       "(SELECT P.") +
        L(t.tipoConta) + QLatin1Char(' ') + ParametrosQueCriam(t, QStringLiteral(":EMPRESA")) +
        QStringLiteral(") AND C.DESCRICAO LIKE :WordSearch ORDER BY 3, 2"));
    // :EMPRESA occurs several times in the text but is set once by name, and it has to be set
    // before the form opens the query.
    F_PesquisaGlobal->Query->ParamByName(QStringLiteral("EMPRESA")).SetValue(N(empresa));
    // The account number is the second column here, unlike in PesquisaContaPropria, where it is
    // the first.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    return F_PesquisaGlobal->Open();
}

bool CriaContaAnalitica(data::TDatabase &db, const Tipo &t, const QVariant &empresa, const QVariant &codigo,
                        const QString &sintetica) {
    // Runs before any question, so the user is not asked to confirm something that cannot be done.
    // It aborts instead of returning false, which is kept for an answer of no.
    if (sintetica.isEmpty()) {
        MessageDlg(QStringLiteral("Conta Sintética não foi informada. Por Favor Verifique."), mtError, {mbOK});
        data::Abort();
    }
    if (MessageDlg(QStringLiteral("Deseja incluir Conta Contábil Automaticamente?"), mtConfirmation, mbYesNo) !=
        mrYes)
        return false;
    // The second question appears only when the database reports a linked account, and both are
    // asked before the transaction starts, so no transaction begun here waits for an answer.
    if (db.ExecuteScalar(QStringLiteral("SELECT ") + L(t.pacote) + QStringLiteral(".EXISTE_CONTA_VINCULADA($1, $2)"),
                         {N(empresa), N(codigo)})
                .toString() == QLatin1String("S") &&
        MessageDlg(QStringLiteral("Já existe Conta Contábil vinculada a este ") + L(t.nome) +
                       QStringLiteral("! Deseja substituir?"),
                   mtConfirmation, mbYesNo) != mrYes)
        return false;
    try {
        entidade::IniciaTransacao(&db);
        // The savepoint confines a failed creation to itself, so earlier writes of the same
        // transaction survive it. The commit that follows a success makes those earlier writes
        // permanent too.
        entidade::EmSavepoint(&db, QStringLiteral("conta_analitica"), [&] {
            // Arguments are passed by name because the name of the second one differs by kind:
            // codigo_fornecedor or codigo_cliente.
            db.Execute(QStringLiteral("SELECT ") + L(t.pacote) + QLatin1Char('.') + L(t.insere) +
                           QStringLiteral("(codigo_empresa => $1, ") + L(t.argumento) +
                           QStringLiteral(" => $2, codigo_conta_sintetica => $3)"),
                       {N(empresa), N(codigo), sintetica});
        });
        db.Commit();
    } catch (const data::EAbort &) {
        // An abort has to pass through unchanged: the handler below would turn a silent stop into
        // an error message.
        throw;
    } catch (const std::exception &e) {
        // The application's own exceptions carry their text as a QString, which is preferred;
        // others offer only what(), read as UTF-8.
        const auto *de = dynamic_cast<const data::Exception *>(&e);
        throw data::Exception(QStringLiteral("Ocorreu erro ao incluir Conta Contábil Automaticamente \r") +
                              (de ? de->Message() : QString::fromUtf8(e.what())));
    }
    MessageDlg(QStringLiteral("Processo realizado com sucesso."), mtInformation, {mbOK});
    return true;
}

std::optional<ContaLigada> ContaDoCadastro(data::TDatabase &db, const Tipo &t, const QVariant &codigo) {
    data::TQuery q;
    // The inner join means a kind's row without a linked account gives no result, exactly like a
    // code that does not exist.
    q.SQL() << QStringLiteral("SELECT K.CODIGO_CONTA_CONTABIL, C.CONTA, C.DESCRICAO FROM ") + L(t.tabela) +
                   QStringLiteral(" K JOIN VORNA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = "
                                  "K.CODIGO_CONTA_CONTABIL WHERE K.") +
                   L(t.chave) + QStringLiteral(" = :C");
    q.ParamByName(QStringLiteral("C")).SetValue(N(codigo));
    q.Open();
    if (q.IsEmpty()) return std::nullopt;
    // Filled by position, so the SELECT list must keep the order key, number, description.
    return ContaLigada{q.Fields(0)->Value(), q.Fields(1)->Value(), q.Fields(2)->Value()};
}

} // namespace contabil
