/*
 * Gives the screens their common database routines: lookups, settings, server clock and user,
 * business checks, key lists, audit rows and stored preferences. Most build a query on "Data_Base"
 * with NovaConsulta and bind their values by name; table and column names cannot be bound, so the
 * lookups check them against patterns before putting them into the SQL. While a LeiturasDaRodada
 * lives, some readings come from the one shared Rodada instead of the server. Routines that
 * swallow or replace a database error run their statement through EmSavepoint, which keeps an open
 * transaction usable. The last routines rewrite query text, detect changed records and load
 * pictures into blob fields.
 */
#include "frame/U_Rotinas_Banco.h"

#include "frame/LeiturasDaRodada.h"

#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QHash>
#include <QRegularExpression>

#include <libpq-fe.h>

#include <cmath>

// While this is false, RegistraLogAuditoria writes no audit row.
bool EntryGridCriado = false;

const QStringList NomesDosMeses = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                   "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

namespace {

// The query comes back closed, so the caller can still bind its parameters before opening it.
std::unique_ptr<data::TQuery> NovaConsulta(const QStringList &linhas) {
    auto q = std::make_unique<data::TQuery>();
    q->DatabaseName = "Data_Base";
    q->SQL() = linhas;
    return q;
}

data::TDatabase *BancoDados() {
    data::TDatabase *db = data::TDatabase::FindDatabase("Data_Base");
    if (!db) throw data::EDatabaseError("Banco de dados \"Data_Base\" não encontrado");
    return db;
}

// Runs a statement whose failure the routine swallows or replaces. Inside an
// open transaction (ours or the host's) a failed statement would spoil the
// whole transaction on this server, so the statement runs in a savepoint
// that is rolled back on failure; outside one it commits by itself.
template <typename F> void EmSavepoint(F &&f) {
    data::TDatabase *db = BancoDados();
    PGconn *c = db->EnsureConnected();
    // Only a healthy open transaction takes the savepoint. With none open, or with one that has
    // already failed, where the server would refuse a SAVEPOINT, f runs directly.
    const bool emTransacao = PQtransactionStatus(c) == PQTRANS_INTRANS;
    if (!emTransacao) {
        f();
        return;
    }
    // One fixed name is enough even for nested calls: PostgreSQL lets a newer savepoint hide an
    // older one of the same name until the newer is released.
    db->Execute("SAVEPOINT vorna_rotina");
    try {
        f();
    } catch (...) {
        // An error while rolling back is dropped, so that the caller receives the error of f and
        // not this later one.
        try {
            db->Execute("ROLLBACK TO SAVEPOINT vorna_rotina");
            // Rolling back to a savepoint leaves it defined; without the release it would stay on
            // until the transaction ends.
            db->Execute("RELEASE SAVEPOINT vorna_rotina");
        } catch (...) {
        }
        throw;
    }
    // Releasing keeps the work of f as part of the caller's transaction, which still decides
    // whether to commit it.
    db->Execute("RELEASE SAVEPOINT vorna_rotina");
}

// Unquoted names in plain ASCII letters, digits, _, $ and #, not starting with a digit. Quotes,
// brackets and semicolons never match, and the name checks below are built on that.
const QString kIdent = QStringLiteral("[A-Za-z_][A-Za-z0-9_$#]*");

// The text a key is bound as: whole numbers without decimals, '.' decimals.
QString TextoDaChave(const QVariant &v) {
    if (!v.isValid() || v.isNull()) return {};
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        // The size test must come first, because casting a double too large for qint64 is
        // undefined. So 1234.0 is bound as "1234" and 12.5 goes on to the next line and is bound
        // as "12.5".
        const double d = v.toDouble();
        // qint64 holds every whole number below 2^53 exactly.
        if (std::fabs(d) < 9007199254740992.0 && d == double(qint64(d))) return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
    }
    case QMetaType::QDateTime:
        return v.toDateTime().toString("yyyy-MM-dd HH:mm:ss");
    case QMetaType::QDate:
        return v.toDate().toString("yyyy-MM-dd");
    case QMetaType::Bool:
        return v.toBool() ? "1" : "0";
    default:
        return v.toString();
    }
}

// Has to run before TextoBusca, which joins these three texts into the statement as they stand.
void ValidaNomes(const QString &Tabela, const QString &Campos, const QString &CampoChave) {
    if (!NomeDeTabelaValido(Tabela))
        throw data::Exception(QString("Nome de tabela inválido: \"%1\"").arg(Tabela));
    if (!ListaDeCamposValida(Campos))
        throw data::Exception(QString("Lista de campos inválida: \"%1\"").arg(Campos));
    if (!NomeDeColunaValido(CampoChave))
        throw data::Exception(QString("Nome de campo inválido: \"%1\"").arg(CampoChave));
}

QStringList TextoBusca(const QString &Tabela, const QString &Campos, const QString &CampoChave,
                       const QString &Condicao) {
    QStringList sql{"SELECT " + Campos + " FROM " + Tabela + " WHERE " + CampoChave + " = :CHAVE"};
    // The brackets keep an OR inside the condition from loosening the key test: A = 1 OR B = 2
    // becomes AND (A = 1 OR B = 2).
    if (!Condicao.isEmpty()) sql << "AND (" + Condicao + ")";
    return sql;
}

// First column of the first row, null without a row.
QVariant PrimeiroValor(data::TQuery &q) {
    // No row, no column and a null value all give the same invalid variant, so a caller cannot
    // tell a missing record from an empty field.
    q.Open();
    QVariant v;
    if (!q.IsEmpty() && q.FieldCount() > 0 && !q.Fields(0)->IsNull()) v = q.Fields(0)->Value();
    q.Close();
    return v;
}

} // namespace

// ---------------------------------------------------------------- names

bool NomeDeTabelaValido(const QString &Tabela) {
    // Takes a name, an optional schema and an optional alias: "VORNA.CONFIG_VORNA", "CONFIG_VORNA
    // C" and "CONFIG_VORNA AS C" pass, while "A.B.C" and a list of two tables do not.
    static const QRegularExpression re("^\\s*" + kIdent + "(\\." + kIdent + ")?(\\s+(AS\\s+)?" + kIdent +
                                           ")?\\s*$",
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(Tabela).hasMatch();
}

// Allows one qualifier but no alias. ProximoSequencial uses it for sequences too, since
// schema.sequence has the same shape.
bool NomeDeColunaValido(const QString &Coluna) {
    static const QRegularExpression re("^\\s*" + kIdent + "(\\." + kIdent + ")?\\s*$");
    return re.match(Coluna).hasMatch();
}

bool ListaDeCamposValida(const QString &Campos) {
    // Each piece between commas must be *, a column with or without qualifier and alias, or a
    // qualified star such as T.*. Function calls are refused, and so is "A,,B", because its middle
    // piece is empty.
    static const QRegularExpression item("^\\s*(\\*|" + kIdent + "(\\." + kIdent +
                                             ")?(\\.\\*)?(\\s+(AS\\s+)?" + kIdent + ")?)\\s*$",
                                         QRegularExpression::CaseInsensitiveOption);
    if (Campos.trimmed().isEmpty()) return false;
    const QStringList partes = Campos.split(',');
    for (const QString &p : partes)
        if (!item.match(p).hasMatch()) return false;
    return true;
}

// ---------------------------------------------------------------- lookups and settings

QVariant BuscaCampo(const QString &Tabela, const QString &Campos, const QString &CampoChave,
                    const QString &Condicao, const QVariant &Chave) {
    ValidaNomes(Tabela, Campos, CampoChave);
    auto q = NovaConsulta(TextoBusca(Tabela, Campos, CampoChave, Condicao));
    // The key goes as text here, so 15.0 is sent as "15"; BuscaRegistro binds the variant with its
    // own type instead.
    q->ParamByName("CHAVE").SetAsString(TextoDaChave(Chave));
    return PrimeiroValor(*q);
}

// Copies the first row into a parameter list named after its columns, with the values as text. A
// missing row gives a null pointer, while a null column gives an empty text, so unlike in
// BuscaCampo the two cases can be told apart.
std::unique_ptr<data::TParams> BuscaRegistro(const QString &Tabela, const QString &Campos,
                                             const QString &CampoChave, const QString &Condicao,
                                             const QVariant &Chave) {
    ValidaNomes(Tabela, Campos, CampoChave);
    auto q = NovaConsulta(TextoBusca(Tabela, Campos, CampoChave, Condicao));
    q->ParamByName("CHAVE").SetValue(Chave);
    q->Open();
    if (q->IsEmpty()) return nullptr;
    auto lista = std::make_unique<data::TParams>();
    for (int i = 0; i < q->FieldCount(); ++i) {
        data::TField *f = q->Fields(i);
        lista->Add(f->FieldName()).SetAsString(f->IsNull() ? QString() : f->AsString());
    }
    return lista;
}

// The caller owns the new query and must free it. The pointer passed in is overwritten without
// being freed, so it should not own anything. It is set before Open, so when opening fails the
// variable already holds an object to be freed.
data::TQuery *AbreConsulta(data::TQuery *&Query, const QString &SQL) {
    Query = new data::TQuery();
    Query->DatabaseName = "Data_Base";
    Query->SetSQLText(SQL);
    Query->Open();
    return Query;
}

// ---------------------------------------------------------------- one run's readings

namespace {

// The state shared by all open scopes. It has no lock, so scopes and remembered readings belong to
// one thread.
struct Rodada {
    int escopos = 0;
    QHash<QString, QVariant> valores;
    // the server's clock as first read, and the time passed since
    QDateTime relogio;
    QElapsedTimer desde;
};

// Created on first use, so it exists whatever the order in which the static objects of the library
// are initialised.
Rodada &RodadaAtual() {
    static Rodada r;
    return r;
}

} // namespace

LeiturasDaRodada::LeiturasDaRodada() { ++RodadaAtual().escopos; }

LeiturasDaRodada::~LeiturasDaRodada() {
    Rodada &r = RodadaAtual();
    // With two nested scopes the inner end takes the count from 2 to 1 and keeps everything; the
    // outer end reaches 0 and clears.
    if (--r.escopos > 0) return;
    r.valores.clear();
    r.relogio = QDateTime();
    // Makes isValid() false, so the next run reads the server's clock afresh instead of moving on
    // from an old one.
    r.desde.invalidate();
}

bool LeiturasDaRodada::Ativa() { return RodadaAtual().escopos > 0; }

// All remembered values share one table, so a key needs a prefix of its own, like "config:" or
// "homologacao:" here. Two readings under the same key would get each other's value.
QVariant LembraNaRodada(const QString &Chave, const std::function<QVariant()> &Le) {
    Rodada &r = RodadaAtual();
    if (r.escopos == 0) return Le();
    const auto i = r.valores.constFind(Chave);
    // A kept null counts as found, so an empty configuration column is not read again. The
    // iterator is not used past this line, because Le may add entries itself and move the table.
    if (i != r.valores.constEnd()) return *i;
    // read first: a failed reading keeps nothing
    const QVariant v = Le();
    r.valores.insert(Chave, v);
    return v;
}

// The column name is trimmed and put in upper case for the key, so different spellings of one
// column share one reading. The result is an invalid variant when the column is null or the table
// has no row.
QVariant LeConfiguracao(const QString &Coluna) {
    if (!NomeDeColunaValido(Coluna))
        throw data::Exception(QString("Nome de campo inválido: \"%1\"").arg(Coluna));
    return LembraNaRodada("config:" + Coluna.trimmed().toUpper(), [&] {
        auto q = NovaConsulta({"SELECT " + Coluna.trimmed() + " FROM VORNA.CONFIG_VORNA"});
        return PrimeiroValor(*q);
    });
}

double ProximoSequencial(const QString &NomeSequence) {
    const QString nome = NomeSequence.trimmed();
    const QString erro = "Sequence " + nome + " não existe!";
    // A malformed name gets the same message as a sequence that does not exist, without asking the
    // server.
    if (!NomeDeColunaValido(nome)) throw data::Exception(erro);
    double valor = 0;
    try {
        // Rolling back, here or in the caller's transaction, does not return the number:
        // PostgreSQL sequences never go back, so gaps are normal.
        EmSavepoint([&] {
            // The name goes bound: the server resolves it as a sequence.
            auto q = NovaConsulta({"SELECT nextval(:NOME) AS SEQUENCIAL FROM DUAL"});
            q->ParamByName("NOME").SetAsString(nome);
            q->Open();
            valor = q->FieldByName("SEQUENCIAL").AsFloat();
        });
    } catch (const data::EAbort &) {
        throw;
    } catch (...) {
        // Any other failure, a lost connection included, reaches the caller as the message about
        // the missing sequence.
        throw data::Exception(erro);
    }
    return valor;
}

namespace {

QDateTime LeDataServidor() {
    // vorna.data_servidor is the server's wall clock (SYSDATE) in the
    // session's zone: read as an instant, with that zone's offset.
    auto q = NovaConsulta(
        {"SELECT VORNA.DATA_SERVIDOR() AT TIME ZONE current_setting('TimeZone') AS \"Data\" FROM DUAL"});
    q->Open();
    return q->FieldByName("Data").AsDateTime();
}

} // namespace

QDateTime DataServidor() {
    Rodada &r = RodadaAtual();
    if (r.escopos == 0) return LeDataServidor();
    // within a run the clock read once goes on with the time passed, read
    // again each minute
    constexpr qint64 kReleitura = 60 * 1000;
    // If the server says 10:00:00, a call 25 seconds later gives 10:00:25 without a query, and a
    // call after 60 seconds or more reads again. relogio and desde must be renewed together, or
    // the passed time would be added to the wrong start.
    if (!r.relogio.isValid() || !r.desde.isValid() || r.desde.elapsed() >= kReleitura) {
        r.relogio = LeDataServidor();
        r.desde.start();
        return r.relogio;
    }
    return r.relogio.addMSecs(r.desde.elapsed());
}

// The name comes in upper case, which the comparison with "VORNA" in RegistraLogAuditoria relies
// on.
QString UsuarioBanco() {
    return LembraNaRodada("usuario", [] {
               // The login user: a role set for the session does not change it.
               auto q = NovaConsulta({"SELECT UPPER(SESSION_USER) AS \"USER\" FROM DUAL"});
               q->Open();
               return QVariant(q->FieldByName("USER").AsString());
           })
        .toString();
}

// Asks for SESSION_USER because CURRENT_USER would name the role set by Database1AfterConnect, the
// same for each user. The number is the role's OID, which changes when the role is dropped and
// created again.
int CodigoUsuarioBanco() {
    auto q = NovaConsulta({"SELECT OID::integer AS CODIGO_USER FROM PG_ROLES WHERE ROLNAME = SESSION_USER"});
    q->Open();
    return q->FieldByName("CODIGO_USER").AsInteger();
}

QVariant EmpresaAtual() {
    auto q = NovaConsulta({"SELECT PKG_VORNA.GET_EMPRESA() AS EMPRESA FROM DUAL"});
    q->Open();
    data::TField &f = q->FieldByName("EMPRESA");
    // An invalid variant means that the session has no company, which stays distinct from company
    // 0.
    return f.IsNull() ? QVariant() : QVariant(f.AsInteger());
}

QString NomeEmpresa(double CodigoEmpresa) {
    // Zero and negative codes stand for all companies and need no query; a positive code that is
    // not registered gives an empty text.
    if (CodigoEmpresa <= 0) return "<Todas>";
    auto q = NovaConsulta({"SELECT RAZAO_SOCIAL FROM VORNA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO"});
    q->ParamByName("CODIGO").SetAsFloat(CodigoEmpresa);
    const QVariant v = PrimeiroValor(*q);
    return v.isValid() ? v.toString().toUpper() : QString();
}

// A null pointer covers each case without a picture: no company row, an empty column, bytes that
// cannot be decoded and a failed query. The savepoint keeps such a failure from spoiling the
// caller's transaction.
std::unique_ptr<QImage> LogotipoEmpresa() {
    try {
        std::unique_ptr<QImage> img;
        EmSavepoint([&] {
            auto q = NovaConsulta({"SELECT LOGOTIPO FROM VORNA_FIS.EMPRESA",
                                   " WHERE CODIGO_EMPRESA = PKG_VORNA.GET_EMPRESA()"});
            q->Open();
            if (q->IsEmpty() || q->FieldByName("LOGOTIPO").IsNull()) return;
            auto i = std::make_unique<QImage>();
            if (i->loadFromData(q->FieldByName("LOGOTIPO").AsBytes())) img = std::move(i);
        });
        return img;
    } catch (...) {
        return nullptr;
    }
}

QString RamoAtividadeEmpresa(double CodigoEmpresa) {
    auto q = NovaConsulta({"SELECT RAMO_ATIVIDADE FROM VORNA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO"});
    q->ParamByName("CODIGO").SetAsFloat(CodigoEmpresa);
    return PrimeiroValor(*q).toString();
}

QString NomeInstalacao() {
    // MIN returns one row even from an empty table; its null then becomes an empty text.
    auto q = NovaConsulta({"SELECT UPPER(MIN(NAME)) AS NAME FROM VORNA.PARAMETERS"});
    return PrimeiroValor(*q).toString();
}

// A superuser login passes for any existing role, since PostgreSQL counts it as a member of them
// all.
bool UsuarioPossuiRole(const QString &Role) {
    // The role granted to the login user, directly or through another role.
    // Role names are compared as written, or as the server folds an
    // unquoted name (Oracle's upper-case names are lower case here).
    auto q =
        NovaConsulta({"SELECT 1 FROM PG_ROLES R", " WHERE (R.ROLNAME = :ROLE OR R.ROLNAME = LOWER(:ROLE))",
                      "   AND PG_HAS_ROLE(SESSION_USER, R.OID, 'MEMBER')"});
    q->ParamByName("ROLE").SetAsString(Role);
    q->Open();
    return !q->IsEmpty();
}

// The resource name must match in full and the API name may stand anywhere in the registered one,
// both without regard to case: "frete" finds an API called "Nova Frete 2".
bool RecursoAPIConfigurado(const QString &NomeApi, const QString &NomeRecurso) {
    auto q =
        NovaConsulta({"SELECT 1 FROM VORNA_MAT.INTEGRACAO_API A",
                      "  JOIN VORNA_MAT.INTEGRACAO_RECURSO R ON R.ID_INTEGRACAO_API = A.ID_INTEGRACAO_API",
                      " WHERE UPPER(R.NOME_RECURSO) = UPPER(:RECURSO)",
                      "   AND STRPOS(UPPER(A.NOME), UPPER(:API)) > 0", "   AND A.URL IS NOT NULL"});
    q->ParamByName("RECURSO").SetAsString(NomeRecurso);
    q->ParamByName("API").SetAsString(NomeApi);
    q->Open();
    return !q->IsEmpty();
}

QString TraduzMensagem(const QString &Mensagem) {
    auto q = NovaConsulta({"SELECT PKG_ERRO.MENSAGEM_PKG(:MENSAGEM) AS MENSAGEM FROM DUAL"});
    q->ParamByName("MENSAGEM").SetAsString(Mensagem);
    const QString texto = PrimeiroValor(*q).toString();
    // A blank translation falls back to the original message, so the user is not shown an empty
    // text for an error that has one.
    return texto.trimmed().isEmpty() ? Mensagem : texto;
}

// Turns the host's session rows into "name=value" lines in the order of N_VALUE: a row named
// *BDE*LANGUAGE with the value 2 becomes "LANGUAGE=2". The rows are deleted once read, so a second
// call finds nothing unless the host has written new ones. Sincroniza splits the text at the line
// breaks.
QString LeParametrosSessao() {
    auto q = NovaConsulta(
        {"SELECT NAME, C_VALUE FROM VORNA.VORNA_SESSION", " WHERE NAME LIKE '*BDE*%' ORDER BY N_VALUE"});
    q->Open();
    QStringList linhas;
    for (q->First(); !q->Eof(); q->Next())
        linhas << q->FieldByName("NAME").AsString().remove("*BDE*") + "=" +
                      q->FieldByName("C_VALUE").AsString();
    q->Close();
    if (!linhas.isEmpty()) {
        q->SQL() = QStringList{"DELETE FROM VORNA.VORNA_SESSION WHERE NAME LIKE '*BDE*%'"};
        q->ExecSQL();
    }
    return linhas.join("\n");
}

// ---------------------------------------------------------------- business checks

int VerificaLiberacaoVencimento(const QString &NumeroTitulo, const QString &Usuario, double CodigoEmpresa,
                                double CodigoFornecedor, const QDateTime &DataVencimento) {
    // The casts fix the argument types in the SQL itself, so the server finds the function however
    // the parameters are bound.
    auto q = NovaConsulta(
        {"SELECT PKG_TITULO_PAGAR.LIBERACAOVENCIMENTOPAGAR(CAST(:CODIGO_EMPRESA AS NUMERIC),",
         "         CAST(:CODIGO_FORNECEDOR AS NUMERIC), CAST(:NUMERO_TITULO AS TEXT),",
         "         CAST(:USUARIO_LIBERADO AS TEXT), CAST(:DATA_VENCIMENTO AS DATE)) AS LIBERACAO",
         "  FROM VORNA.DUAL"});
    q->ParamByName("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresa);
    q->ParamByName("CODIGO_FORNECEDOR").SetAsFloat(CodigoFornecedor);
    q->ParamByName("NUMERO_TITULO").SetAsString(NumeroTitulo);
    q->ParamByName("USUARIO_LIBERADO").SetAsString(Usuario);
    // Only the day is sent; the time of day in DataVencimento is dropped.
    q->ParamByName("DATA_VENCIMENTO").SetAsDate(DataVencimento.date());
    q->Open();
    return q->FieldByName("LIBERACAO").AsInteger();
}

QString FormataNumeroTituloReceber(const QString &NumeroTitulo, const QString &Separador,
                                   const QString &Formato, double CodigoEmpresa, double Parcela) {
    // Selecting from CONFIG_VORNA means that an empty configuration table gives an empty text and
    // not an error.
    auto q = NovaConsulta(
        {"SELECT PKG_TITULO_RECEBER.FORMATANUMEROTITULORECEBER(CAST(:P_CODIGO_EMPRESA AS NUMERIC),",
         "         CAST(:P_NUMERO_TITULO AS TEXT), CAST(:P_PARCELA AS NUMERIC),",
         "         CAST(:P_SEPARADOR AS TEXT), CAST(:P_FORMATO AS TEXT)) AS RETORNO",
         "  FROM VORNA.CONFIG_VORNA"});
    q->ParamByName("P_CODIGO_EMPRESA").SetAsFloat(CodigoEmpresa);
    q->ParamByName("P_NUMERO_TITULO").SetAsString(NumeroTitulo);
    q->ParamByName("P_PARCELA").SetAsFloat(Parcela);
    q->ParamByName("P_SEPARADOR").SetAsString(Separador);
    q->ParamByName("P_FORMATO").SetAsString(Formato);
    return PrimeiroValor(*q).toString();
}

// The answer is kept for the run, but the message is shown on each refused call that asks for it.
// The key writes both ids as whole digits without an exponent, so account 1234567 with kind 7 is
// kept as "homologacao:1234567:7" and long ids do not run together.
bool BoletoHomologado(const QString &Conta, bool MostraMensagem, double SequencialContaCorrente,
                      double IdEspecieCobranca) {
    // a run over many titles asks once per account and kind
    const bool homologado =
        LembraNaRodada(QString("homologacao:%1:%2").arg(SequencialContaCorrente, 0, 'f', 0).arg(IdEspecieCobranca, 0, 'f', 0),
                       [&] {
                           auto q = NovaConsulta({"SELECT 1 FROM VORNA_FIN.HOMOLOGACAO_BOLETO",
                                                  " WHERE ID_ESPECIE_COBRANCA = :ESPECIE",
                                                  "   AND SEQUENCIAL_CONTA_CORRENTE = :CONTA"});
                           q->ParamByName("ESPECIE").SetAsFloat(IdEspecieCobranca);
                           q->ParamByName("CONTA").SetAsFloat(SequencialContaCorrente);
                           q->Open();
                           return QVariant(!q->IsEmpty());
                       })
            .toBool();
    if (homologado) return true;
    // The kind is padded to five digits in the message, so 7 is shown as 00007.
    if (MostraMensagem) {
        // The text has room for the system version; none is supplied.
        QString texto =
            "ATENÇÃO: Não está homologada a impressão de boleto para a conta " + Conta +
            ", espécie de cobrança " + QString("%1").arg(qint64(IdEspecieCobranca), 5, 10, QChar('0')) +
            "#VERSAO_SISTEMA" +
            " e não será possível a emissão do boleto, por favor, contacte o administrador do sistema!";
        texto.replace("#VERSAO_SISTEMA", QString());
        ui::Application->MessageBox(texto, ".:: Advertência ::.", ui::MB_OK | ui::MB_ICONWARNING);
    }
    return false;
}

bool CategoriaPedidoAtiva(double SequencialCategoria) {
    // Zero means that the order has no category, which is accepted without a query.
    if (SequencialCategoria == 0) return true;
    auto q = NovaConsulta(
        {"SELECT ATIVA FROM VORNA_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA"});
    q->ParamByName("CATEGORIA").SetAsFloat(SequencialCategoria);
    q->Open();
    if (q->IsEmpty()) {
        ui::Application->MessageBox("Categoria não cadastrada!", "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
        return false;
    }
    // A null ATIVA counts as active; only a stored 0 refuses the category.
    if (!q->FieldByName("ATIVA").IsNull() && q->FieldByName("ATIVA").AsInteger() == 0) {
        ui::Application->MessageBox("Atenção! Esta categoria está desativada!", "Atenção",
                                    ui::MB_OK | ui::MB_ICONERROR);
        return false;
    }
    return true;
}

// An unknown entity and a null ATIVA both give 0, unlike in CategoriaPedidoAtiva, where null
// counts as active.
int EntidadeAtiva(double IdEntidade) {
    auto q = NovaConsulta({"SELECT ATIVA FROM VORNA_VEN.ENTIDADE WHERE ID_ENTIDADE = :ID"});
    q->ParamByName("ID").SetAsFloat(IdEntidade);
    return PrimeiroValor(*q).toInt();
}

// As in EntidadeAtiva, a missing layout and a null column both come back as 0.
double LayoutExportacaoAtivo(double IdLayoutExp) {
    auto q = NovaConsulta({"SELECT ATIVO FROM VORNA_VEN.LAYOUT_EXP WHERE ID_LAYOUT_EXP = :ID"});
    q->ParamByName("ID").SetAsFloat(IdLayoutExp);
    return PrimeiroValor(*q).toDouble();
}

// Returns normally only when the user may go on. A null permission counts as granted through the
// COALESCE, but a user without a staff row is refused like one whose permission is 0.
void VerificaPermissaoCTe() {
    auto q = NovaConsulta({"SELECT COALESCE(CTE_PERMITIR_FATURAR, 1) AS PERMITE FROM VORNA_RH.FUNCIONARIO",
                           " WHERE USERNAME = TRIM(:USUARIO)"});
    q->ParamByName("USUARIO").SetAsString(UsuarioBanco());
    const QVariant v = PrimeiroValor(*q);
    if (!v.isValid() || v.toInt() == 0) {
        ui::MessageDlg("O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba "
                       "\"Permissões\" sub-aba \"CTe\". Por Favor Verifique!",
                       ui::mtWarning, {ui::mbOK});
        // Raises the silent abort, which stops the caller's action without a second message.
        data::Abort();
    }
}

bool PermiteImprimir() {
    return true;
}

// ---------------------------------------------------------------- key lists and audit

void LimpaClausulaIn(int Chave) {
    auto q = NovaConsulta({"DELETE FROM VORNA.CLAUSULA_IN WHERE CHAVE = :CHAVE"});
    q->ParamByName("CHAVE").SetAsInteger(Chave);
    q->ExecSQL();
}

// Adds one value to the list stored under Chave and never clears it, so a caller that reuses a key
// must call LimpaClausulaIn first or the old values stay in the list.
void InsereClausulaIn(int Chave, const QVariant &Valor) {
    QString coluna;
    bool inteiro = false;
    // The variant's type picks the column. Types not listed, such as bool and unsigned int, end in
    // the error, and so does an invalid variant.
    switch (Valor.isValid() ? Valor.typeId() : QMetaType::UnknownType) {
    case QMetaType::Short:
    case QMetaType::Int:
    case QMetaType::UChar:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        inteiro = true;
        [[fallthrough]];
    case QMetaType::Float:
    case QMetaType::Double:
        coluna = "NUMERO";
        break;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        coluna = "DATA";
        break;
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::QChar:
        coluna = "CARACTER";
        break;
    default:
        throw data::Exception("Tipo de dado inválido!");
    }
    auto q =
        NovaConsulta({"INSERT INTO VORNA.CLAUSULA_IN ( CHAVE , " + coluna + " ) VALUES ( :CHAVE , :DADOS )"});
    q->ParamByName("CHAVE").SetAsInteger(Chave);
    data::TParam &dados = q->ParamByName("DADOS");
    // An unsigned 64-bit value keeps its own type, because above 2^63 - 1 it would turn negative
    // as a signed one.
    if (inteiro) {
        // Bound as its own digits: NUMERO is numeric and keeps every 64-bit
        // key, which a double past 2^53 would not.
        dados.SetValue(Valor.typeId() == QMetaType::ULongLong ? Valor : QVariant(Valor.toLongLong()));
        dados.DataType = data::TFieldType::ftLargeint;
    } else if (coluna == "NUMERO")
        dados.SetAsFloat(Valor.toDouble());
    else if (coluna == "DATA")
        dados.SetAsDateTime(Valor.typeId() == QMetaType::QDate ? QDateTime(Valor.toDate(), QTime(0, 0))
                                                               : Valor.toDateTime());
    else
        dados.SetAsString(Valor.toString());
    q->ExecSQL();
}

// Writes a PostgreSQL array literal: the keys 3 and 7 give "{3,7}" and an empty list gives "{}".
QString VetorChaves(const QList<qint64> &Chaves) {
    QStringList t;
    for (const qint64 k : Chaves) t << QString::number(k);
    return "{" + t.join(',') + "}";
}

// Replaces the whole list in one statement, so no caller sees it half filled and one round trip
// serves any number of keys. The DELETE runs although nothing reads from LIMPA, as PostgreSQL
// always completes a writing WITH query. An empty list just clears the key, and duplicate keys are
// stored as given.
void DefineClausulaIn(int Chave, const QList<qint64> &Valores) {
    auto q = NovaConsulta({"WITH LIMPA AS (DELETE FROM VORNA.CLAUSULA_IN WHERE CHAVE = CAST(:CHAVE AS INTEGER))",
                           "INSERT INTO VORNA.CLAUSULA_IN (CHAVE, NUMERO)",
                           "SELECT CAST(:CHAVE AS INTEGER), K FROM UNNEST(CAST(:CHAVES AS NUMERIC[])) K"});
    q->ParamByName("CHAVE").SetAsInteger(Chave);
    q->ParamByName("CHAVES").SetAsString(VetorChaves(Valores));
    q->ExecSQL();
}

void RegistraLogAuditoria(const QString &Log, const QString &Acao, const QString &Formulario) {
    const QVariant ativa = LeConfiguracao("ativa_log_auditoria");
    bool numero = false;
    if (!ativa.isValid() || ativa.toString().trimmed().toDouble(&numero) != 0 || !numero) return;
    if (UsuarioBanco() == "VORNA" || !EntryGridCriado) return;
    // The audit row never reports a failure and never commits the caller's
    // open work: inside a transaction it goes in a savepoint of its own (and
    // is committed with the caller's work), outside one it commits by itself.
    try {
        EmSavepoint([&] {
            auto q =
                NovaConsulta({"INSERT INTO VORNA.LOG_VORNA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)",
                              "VALUES (UPPER(SESSION_USER), VORNA.DATA_SERVIDOR(), :FORM, :ACTION, :LOG)"});
            q->ParamByName("FORM").SetAsString(Formulario);
            q->ParamByName("ACTION").SetAsString(Acao);
            q->ParamByName("LOG").SetAsString(Log);
            q->ExecSQL();
        });
    } catch (...) {
    }
}

// ---------------------------------------------------------------- preferences

namespace {

// Walks the controls depth first and adds the check boxes in that order, including those inside
// nested panels. A null group adds none.
void CaixasDeMarcacao(ui::TWinControl *w, std::vector<ui::TCheckBox *> &out) {
    if (!w) return;
    for (int i = 0; i < w->ControlCount(); ++i) {
        ui::TControl *c = w->Controls(i);
        if (auto *cb = dynamic_cast<ui::TCheckBox *>(c)) out.push_back(cb);
        if (auto *wc = dynamic_cast<ui::TWinControl *>(c)) CaixasDeMarcacao(wc, out);
    }
}

// Section -> key -> value of an ini text (names without regard to case).
using Ini = QHash<QString, QHash<QString, QString>>;

// Section and key names are stored in upper case, so lookups must use upper case too. The trimming
// also removes the \r that TextoPreferencias writes, lines before the first section are skipped,
// and a repeated key keeps its last value.
Ini LeIni(const QByteArray &texto) {
    Ini ini;
    QString secao;
    bool temSecao = false;
    for (QString linha : QString::fromUtf8(texto).split('\n')) {
        linha = linha.trimmed();
        if (linha.isEmpty() || linha.startsWith(';')) continue;
        if (linha.startsWith('[') && linha.endsWith(']')) {
            secao = linha.mid(1, linha.size() - 2).trimmed().toUpper();
            temSecao = true;
            continue;
        }
        const int eq = linha.indexOf('=');
        if (!temSecao || eq <= 0) continue;
        ini[secao][linha.left(eq).trimmed().toUpper()] = linha.mid(eq + 1).trimmed();
    }
    return ini;
}

// A Boolean text as the platform reads one; false in `ok` otherwise.
bool TextoBooleano(const QString &v, bool &ok) {
    ok = true;
    if (v.compare("True", Qt::CaseInsensitive) == 0) return true;
    if (v.compare("False", Qt::CaseInsensitive) == 0) return false;
    // Other texts must be whole numbers: "0" is false, "-1" and "1" are true, and "yes" leaves ok
    // false, so that the caller ignores the value.
    const int n = v.toInt(&ok);
    return n != 0;
}

} // namespace

// Writes one section per check box, named after the control. Renaming a check box therefore makes
// its stored state unreachable, since AplicaPreferencias looks it up by the new name.
QByteArray TextoPreferencias(ui::TWinControl *Grupo) {
    std::vector<ui::TCheckBox *> caixas;
    CaixasDeMarcacao(Grupo, caixas);
    QString texto;
    for (ui::TCheckBox *cb : caixas)
        texto += "[" + cb->Name() + "]\r\nChecked=" + (cb->Checked() ? "True" : "False") + "\r\n\r\n";
    return texto.toUtf8();
}

// A box without a section, without a Checked key or with an unreadable value keeps its present
// state, so boxes added to a screen later start with their own default.
void AplicaPreferencias(const QByteArray &Texto, ui::TWinControl *Grupo) {
    const Ini ini = LeIni(Texto);
    std::vector<ui::TCheckBox *> caixas;
    CaixasDeMarcacao(Grupo, caixas);
    for (ui::TCheckBox *cb : caixas) {
        const auto secao = ini.constFind(cb->Name().toUpper());
        if (secao == ini.constEnd()) continue;
        const auto valor = secao->constFind("CHECKED");
        if (valor == secao->constEnd()) continue;
        bool ok = false;
        const bool marcado = TextoBooleano(*valor, ok);
        // Only a box whose state differs is touched.
        if (ok && marcado != cb->Checked()) cb->SetChecked(marcado);
    }
}

// Updates the user's row for this form and inserts one only when the UPDATE returned nothing, all
// in one statement. FORM and PREFERENCIA appear twice in the text but are bound once, by name.
void SalvaPreferencias(const QString &Formulario, ui::TWinControl *Grupo) {
    auto q = NovaConsulta(
        {"WITH ALTERADA AS (", "  UPDATE VORNA.PREFERENCIA_USUARIO SET PREFERENCIA = :PREFERENCIA",
         "   WHERE USERNAME = UPPER(SESSION_USER) AND FORM = :FORM RETURNING 1)",
         "INSERT INTO VORNA.PREFERENCIA_USUARIO (ID_PREFERENCIA_USUARIO, USERNAME, FORM, PREFERENCIA)",
         "SELECT NEXTVAL('VORNA.SQ_PREFERENCIA_USUARIO'), UPPER(SESSION_USER), :FORM, :PREFERENCIA",
         " WHERE NOT EXISTS (SELECT 1 FROM ALTERADA)"});
    q->ParamByName("FORM").SetAsString(Formulario);
    q->ParamByName("PREFERENCIA").SetAsBlob(TextoPreferencias(Grupo));
    q->ExecSQL();
}

void CarregaPreferencias(const QString &Formulario, ui::TWinControl *Grupo) {
    // Read and applied in memory: no file in a shared temporary folder.
    auto q = NovaConsulta({"SELECT PREFERENCIA FROM VORNA.PREFERENCIA_USUARIO",
                           " WHERE USERNAME = UPPER(SESSION_USER) AND FORM = :FORM"});
    q->ParamByName("FORM").SetAsString(Formulario);
    q->Open();
    // Without a stored row the text is empty, and the check boxes stay as the screen set them.
    const QByteArray texto = q->IsEmpty() ? QByteArray() : q->FieldByName("PREFERENCIA").AsBytes();
    q->Close();
    AplicaPreferencias(texto, Grupo);
}

void HabilitaDiferimento(const QString &CodigoSituacaoTributaria, ui::TDBEdit *Edit, int Diferimento) {
    // -1 asks for the value to be looked up by the tax situation code. With an empty code it stays
    // -1, which the code below treats like any value other than 1: the field is disabled.
    if (Diferimento == -1 && !CodigoSituacaoTributaria.isEmpty()) {
        const QVariant v = BuscaCampo("VORNA_FIS.SITUACAO_TRIBUTARIA", "DIFERIMENTO",
                                      "CODIGO_SITUACAO_TRIBUTARIA", "", CodigoSituacaoTributaria);
        // Both an unknown code and a null DIFERIMENTO end here, because BuscaCampo reports them
        // alike.
        if (!v.isValid())
            throw data::Exception(QString("Não foi possível converter o valor nulo da situação tributária %1 "
                                          "em número.")
                                      .arg(CodigoSituacaoTributaria));
        Diferimento = v.toInt();
    }
    // Comes after the lookup, so a bad code raises its error even when there is no edit to set.
    if (!Edit) return;
    if (Diferimento == 1) {
        Edit->SetEnabled(true);
        Edit->SetColor(ui::clWindow);
        return;
    }
    Edit->SetEnabled(false);
    // A disabled field must not keep an old amount, so null and non-zero values become 0; a field
    // already at 0 is not written again.
    if (data::TField *f = Edit->Field()) {
        const auto estado = f->DataSet() ? f->DataSet()->State() : data::TDataSetState::dsInactive;
        // Only a record being edited can take the zero.
        if ((estado == data::TDataSetState::dsEdit || estado == data::TDataSetState::dsInsert) &&
            (f->IsNull() || f->AsFloat() != 0))
            f->SetAsInteger(0);
    }
    Edit->SetColor(ui::clMenu);
}

// ---------------------------------------------------------------- query text

void TrocaTextoSQL(data::TQuery *Query, const QString &Antigo, const QString &Novo) {
    // An empty search text has to be kept out, because QString would match it at each position and
    // insert Novo between all the characters.
    if (!Query || Antigo.isEmpty()) return;
    QStringList linhas = Query->SQL();
    // Works line by line, so a text that runs over a line break is not found.
    for (QString &l : linhas)
        l.replace(Antigo, Novo, Qt::CaseSensitive);
    Query->SQL() = linhas;
}

QString AtivaTrechoTexto(QString Texto, const QStringList &Trechos, bool Ativa) {
    for (const QString &nome : Trechos) {
        const QString inicioAtivo = "/*" + nome + "(I)*/", fimAtivo = "/*" + nome + "(F)*/";
        const QString inicioInativo = "/*" + nome + "(R)", fimInativo = nome + "(R)*/";
        const QString &inicioProcura = Ativa ? inicioInativo : inicioAtivo;
        const QString &fimProcura = Ativa ? fimInativo : fimAtivo;
        const QString &inicioNovo = Ativa ? inicioAtivo : inicioInativo;
        const QString &fimNovo = Ativa ? fimAtivo : fimInativo;
        // Handles each region of the name in turn. The loop ends because a converted region no
        // longer holds the mark being searched for; a start without an end stops the work for this
        // name and leaves the text as it is.
        for (;;) {
            const int ini = Texto.indexOf(inicioProcura);
            if (ini < 0) break;
            // The search starts behind the opening mark, so the two marks cannot overlap.
            const int fim = Texto.indexOf(fimProcura, ini + inicioProcura.size());
            if (fim < 0) break;
            const int fimRegiao = fim + fimProcura.size();
            QString meio = Texto.mid(ini + inicioProcura.size(), fim - ini - inicioProcura.size());
            // Colons are doubled while a region is commented out and halved when it returns, so a
            // cast survives the trip: "A::TEXT" is stored as "A::::TEXT" and comes back as
            // "A::TEXT".
            if (Ativa)
                meio.replace("::", ":");
            else
                meio.replace(":", "::");
            Texto = Texto.left(ini) + inicioNovo + meio + fimNovo + Texto.mid(fimRegiao);
        }
    }
    return Texto;
}

void AtivaTrechoSQL(data::TQuery *Query, const QStringList &Trechos, bool Ativa) {
    if (!Query) return;
    const QString antes = Query->SQL().join("\n");
    const QString depois = AtivaTrechoTexto(antes, Trechos, Ativa);
    // The query is written only when a region really changed.
    if (depois != antes) Query->SQL() = depois.split("\n");
}

bool RegistroAlterado(data::TQuery *Query) {
    // A record being inserted may belong to a result that is still empty, so the insert state is
    // let through.
    if (!Query || !Query->Active() || (Query->IsEmpty() && Query->State() != data::TDataSetState::dsInsert))
        return false;
    const auto estado = Query->State();
    for (int i = 0; i < Query->FieldCount(); ++i) {
        data::TField *f = Query->Fields(i);
        const bool blob =
            f->DataType() == data::TFieldType::ftBlob || f->DataType() == data::TFieldType::ftMemo;
        // For blobs and memos a set change flag is enough, and the contents need not be compared.
        if (blob && f->Modified()) return true;
        // Compared as text, so a change between null and an empty text does not count as one.
        if (estado == data::TDataSetState::dsEdit && f->Value().toString() != f->OldValue().toString())
            return true;
        // In a new record any filled field counts, including one filled by a default and not by
        // the user.
        if (estado == data::TDataSetState::dsInsert && !f->IsNull()) return true;
    }
    return false;
}

void CarregaImagemBlob(data::TQuery *Query, const QString &Campo, const QString &Arquivo) {
    if (!Query) return;
    const auto estado = Query->State();
    // Outside editing the call does nothing and gives no message, so the caller must put the
    // record in edit or insert first.
    if (estado != data::TDataSetState::dsEdit && estado != data::TDataSetState::dsInsert) return;
    QImage imagem;
    QByteArray jpeg;
    // The extension decides: a bitmap is converted to JPEG with quality 75, and any other file
    // must already be a JPEG.
    if (QFileInfo(Arquivo).suffix().compare("BMP", Qt::CaseInsensitive) == 0) {
        if (!imagem.load(Arquivo, "BMP"))
            throw data::Exception(QString("Não foi possível ler a imagem \"%1\".").arg(Arquivo));
        QBuffer buf(&jpeg);
        buf.open(QIODevice::WriteOnly);
        imagem.save(&buf, "JPG", 75);
    } else {
        QFile f(Arquivo);
        if (!f.open(QIODevice::ReadOnly))
            throw data::Exception(QString("Não foi possível abrir o arquivo \"%1\".").arg(Arquivo));
        jpeg = f.readAll();
        // Decoded only as a test; the bytes stored are those of the file, so the picture loses no
        // quality by being compressed again.
        if (!imagem.loadFromData(jpeg, "JPG"))
            throw data::Exception(QString("O arquivo \"%1\" não é uma imagem JPEG.").arg(Arquivo));
    }
    // Reached only after the picture was read, so a refused file leaves the field as it was.
    Query->FieldByName(Campo).SetAsBytes(jpeg);
}
