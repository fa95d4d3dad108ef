/*
 * Shows and edits one employee row of an entity, with its permissions, payroll data, linked
 * companies, subordinates, dependents, cost objects and files. The constructor assembles the SQL
 * and the controls and ends by opening the row through AbreQuery. Edits collect in a cached-update
 * query; GravaFuncionario posts them, which runs the checks of AntesDeGravar, then applies them in
 * a transaction. Grids, lists and permission boxes wait until their page shows, so
 * gradesPendentes_ and habilitacoesPendentes_ hold the work put off. Buttons that write linked
 * rows first store the employee row, because the links refer to its code.
 */
#include "entities/kinds/employee/U_Entidade2_Funcionario.h"

#include "entities/core/GradeEntidade.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/core/U_Entidade2_Tipos.h"
#include "entities/kinds/employee/ArquivosPessoa.h"
#include "entities/kinds/employee/CodigosFuncionario.h"
#include "entities/kinds/employee/FolhaFuncionario.h"
#include "entities/kinds/employee/PermissoesFuncionario.h"
#include "entities/kinds/employee/U_Entidade2_Funcionario_Dependente.h"
#include "entities/kinds/employee/U_Entidade2_Funcionario_Empresa.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Interface.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal.h"
#include "platform/os/ErroSistema.h"
#include "platform/os/Shell.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <vector>

using namespace ui;

// Set by the opener registered at the end of the file and cleared by the destructor, so it is null
// while no such screen exists.
TF_Entidade2_Funcionario *F_Entidade2_Funcionario = nullptr;

namespace {

// The columns of the row the screen writes (the key apart); the modes and
// flags come from the permissions table.
QStringList Colunas() {
    // The names go unchanged into the generated UPDATE and INSERT, both as columns and as
    // parameters, so a name added here must be a column of the table and also a field of the
    // SELECT. Fields that are just shown, such as DESCRICAO_FUNCAO or NUMERO_CONTA, stay out: the
    // save writes their stored counterparts CODIGO_FUNCAO and CONTA_CONTABIL.
    QStringList c = {"ID_ENTIDADE",
                     "TIPO",
                     "CODIGO_EMPRESA",
                     "CODIGO_RE",
                     "NOME",
                     "SITUACAO",
                     "USERNAME",
                     "CODIGO_OBJETO_CUSTO",
                     "CONTA_CONTABIL",
                     "CODIGO_FUNCAO",
                     "REFERENCIA_NUMERICA",
                     "DATA_ADMISSAO",
                     "ORGAO_EMISSOR_RG",
                     "DATA_EMISSAO_RG",
                     "UF_EMISSAO_RG",
                     "CNH",
                     "DATA_VALIDADE_CNH",
                     "ID_SEGURADORA",
                     "CODIGO_SEGURO",
                     "DATA_VIGENCIA_SEGURO",
                     "NUMERO_PIS",
                     "CUSTO_HORA_NORMAL",
                     "CUSTO_HORA_EXTRA",
                     "CUSTO_HORA_TERCEIRO",
                     "SEXO",
                     "ID_OCORRENCIA_SEFIP",
                     "ID_FPAS",
                     "ID_ESTADO_CIVIL",
                     "ID_NACIONALIDADE",
                     "ID_NACIONALIDADE_PAI",
                     "ID_NACIONALIDADE_MAE",
                     "ID_COR_RACA",
                     "ID_VINCULO_EMPREGATICIO",
                     "ID_GRAU_INSTRUCAO",
                     "DATA_ULTIMO_EXAME",
                     "DEFICIENTE_FISICO",
                     "TIPO_DEFICIENCIA",
                     "DIAS_PRIMEIRO_PERIODO",
                     "PERIODICIDADE_EXAME",
                     "TIPO_CONTA",
                     "SALARIO_CONTRATUAL",
                     "PERCENTUAL_INSALUBRIDADE",
                     "DATA_INICIO_EXPERIENCIA",
                     "DATA_FINAL_EXPERIENCIA",
                     "DIAS_PRORROGACAO",
                     "DATA_INICIO_PRORROGACAO",
                     "DATA_FINAL_PRORROGACAO",
                     "APRENDIZ",
                     "ESTAGIARIO",
                     "CONTRIBUICAO_SINDICAL_ADMISSAO",
                     "CODIGO_BANCO",
                     "CODIGO_AGENCIA",
                     "DIGITO_AGENCIA",
                     "CONTA_BANCARIA",
                     "DIGITO_CONTA_BANCARIA"};
    // The payroll flags and lookups join from their own tables. A column named both above and in
    // one of these tables would be assigned twice in the same UPDATE, which PostgreSQL refuses.
    for (const funcionario::FlagFolha &f : funcionario::FlagsCalculo())
        c << QLatin1String(f.coluna);
    for (const funcionario::CampoFolha &f : funcionario::CamposFolha())
        c << QLatin1String(f.campo);
    // Modes and flags are written on each save, even if the permissions page was never built:
    // their values come from the row and not from the boxes, so untouched ones go back as they
    // were read. Flags without a sub-tab are included too.
    for (const funcionario::Modo &m : funcionario::ModosPermissao())
        c << QLatin1String(m.coluna);
    for (const funcionario::Permissao &p : funcionario::Permissoes())
        c << QLatin1String(p.coluna);
    return c;
}

// A coded column's description read by its key: the row's lookups as one
// short read each, where as joins the server spends longer choosing their
// order than reading the row (every key is its table's primary key, so each
// read finds one row or none, as the outer join did).
QString Busca(const QString &expressao, const char *tabela, const char *chave, const char *coluna,
              const char *nome) {
    // For the job title this gives "(SELECT X.DESCRICAO FROM VORNA_RH.FUNCAO X WHERE
    // X.CODIGO_FUNCAO = F.CODIGO_FUNCAO) AS DESCRICAO_FUNCAO". The surrounding query must call the
    // employee table F. The key has to be unique in its table, since a scalar subquery that finds
    // two rows fails the whole read.
    return QStringLiteral("(SELECT %1 FROM %2 X WHERE X.%3 = F.%4) AS %5")
        .arg(expressao, QLatin1String(tabela), QLatin1String(chave), QLatin1String(coluna),
             QLatin1String(nome));
}

// The descriptions and codes of the row's coded columns, the dismissal texts
// and the payroll lookups' descriptions.
QString CamposLidos() {
    // One value to read: an SQL expression over the lookup table, which Busca aliases as X, and
    // the name the result field gets.
    struct Lido {
        const char *expressao, *nome;
    };
    // One lookup table may give several values; each becomes a subquery of its own. The same table
    // appears again when another column of the row points to it, as the three nationality columns
    // do.
    struct Leitura {
        const char *tabela, *chave, *coluna; // the lookup table, its key and the row's column
        std::vector<Lido> lidos;
    };
    // The result names are a contract with the rest of the screen: the edits bind to them and the
    // exit handlers fill them by name. Renaming one here means renaming it there as well.
    static const Leitura leituras[] = {
        {"VORNA_FIS.CONTA_CONTABIL",
         "CODIGO_CONTA_CONTABIL",
         "CONTA_CONTABIL",
         {{"X.CONTA", "NUMERO_CONTA"}, {"X.DESCRICAO", "DESCRICAO_CONTA"}}},
        {"VORNA_RH.FUNCAO", "CODIGO_FUNCAO", "CODIGO_FUNCAO", {{"X.DESCRICAO", "DESCRICAO_FUNCAO"}}},
        {"VORNA_GER.OBJETO_CUSTO",
         "CODIGO_OBJETO_CUSTO",
         "CODIGO_OBJETO_CUSTO",
         {{"X.DESCRICAO", "DESCRICAO_OBJETO_CUSTO"}}},
        {"VORNA_FIS.SEGURADORA", "ID_SEGURADORA", "ID_SEGURADORA", {{"X.NOME", "NOME_SEGURADORA"}}},
        {"VORNA_RH.FPAS",
         "ID_FPAS",
         "ID_FPAS",
         {{"X.CODIGO_FPAS", "CODIGO_FPAS"}, {"X.DESCRICAO", "DESCRICAO_FPAS"}}},
        {"VORNA_RH.OCORRENCIA_SEFIP",
         "ID_OCORRENCIA_SEFIP",
         "ID_OCORRENCIA_SEFIP",
         {{"X.CODIGO_OCORRENCIA_SEFIP", "CODIGO_OCORRENCIA_SEFIP"},
          {"X.DESCRICAO", "DESCRICAO_OCORRENCIA_SEFIP"}}},
        {"VORNA_RH.NACIONALIDADE",
         "ID_NACIONALIDADE",
         "ID_NACIONALIDADE",
         {{"X.CODIGO_NACIONALIDADE", "CODIGO_NACIONALIDADE"}}},
        {"VORNA_RH.NACIONALIDADE",
         "ID_NACIONALIDADE",
         "ID_NACIONALIDADE_PAI",
         {{"X.CODIGO_NACIONALIDADE", "CODIGO_NACIONALIDADE_PAI"}}},
        {"VORNA_RH.NACIONALIDADE",
         "ID_NACIONALIDADE",
         "ID_NACIONALIDADE_MAE",
         {{"X.CODIGO_NACIONALIDADE", "CODIGO_NACIONALIDADE_MAE"}}},
        {"VORNA_RH.ESTADO_CIVIL",
         "ID_ESTADO_CIVIL",
         "ID_ESTADO_CIVIL",
         {{"X.CODIGO_ESTADO_CIVIL", "CODIGO_ESTADO_CIVIL"}}},
        {"VORNA_RH.COR_RACA", "ID_COR_RACA", "ID_COR_RACA", {{"X.CODIGO_COR_RACA", "CODIGO_COR_RACA"}}},
        {"VORNA_RH.VINCULO_EMPREGATICIO",
         "ID_VINCULO_EMPREGATICIO",
         "ID_VINCULO_EMPREGATICIO",
         {{"X.CODIGO_VINCULO_EMPREGATICIO", "CODIGO_VINCULO_EMPREGATICIO"},
          {"X.DESCRICAO", "DESCRICAO_VINCULO_EMPREGATICIO"}}},
        {"VORNA_RH.GRAU_INSTRUCAO",
         "ID_GRAU_INSTRUCAO",
         "ID_GRAU_INSTRUCAO",
         {{"X.CODIGO_GRAU_INSTRUCAO", "CODIGO_GRAU_INSTRUCAO"}, {"X.DESCRICAO", "DESCRICAO_GRAU_INSTRUCAO"}}},
        {"VORNA_RH.CARGO", "ID_CARGO", "ID_CARGO", {{"X.NUMERO_CBO", "NUMERO_CBO"}}},
        {"VORNA_RH.CAUSA_DEMISSAO",
         "ID_CAUSA_DEMISSAO",
         "ID_CAUSA_DEMISSAO",
         {{"X.CODIGO || ' - ' || X.DESCRICAO", "CAUSA_DEMISSAO"}}},
        {"VORNA_RH.TIPO_AVISO",
         "ID_TIPO_AVISO",
         "ID_TIPO_AVISO",
         {{"X.ID_TIPO_AVISO || ' - ' || X.DESCRICAO", "TIPO_AVISO"}}},
        {"VORNA_RH.CAGED",
         "ID_CAGED",
         "ID_CAGED_DEMISSAO",
         {{"X.CODIGO_CAGED || ' - ' || X.DESCRICAO", "CAGED_DEMISSAO"}}},
    };
    // Each piece starts with a comma, so the text continues a select list that already has a
    // column before it and must itself be followed by FROM. The query in the constructor puts it
    // right after CANCELAR_OC_GADO.
    QString c;
    for (const Leitura &l : leituras)
        for (const Lido &d : l.lidos)
            c += QStringLiteral(",\n       ") +
                 Busca(QLatin1String(d.expressao), l.tabela, l.chave, l.coluna, d.nome);
    // The payroll lookups build their subqueries from the same table that lays out their edits, so
    // an entry added there gets its description read here without further change.
    for (const funcionario::CampoFolha &f : funcionario::CamposFolha())
        c += QStringLiteral(",\n       ") + Busca(QStringLiteral("X.") + QLatin1String(f.colunaDescricao),
                                                  f.tabela, f.chave, f.campo, f.descricao);
    return c;
}

// This permission stores letters, "V" ticked and "I" clear, where the other boxes store "1" when
// ticked. ValorMarcado and the box built in MontaCaixasPermissao both test for it and have to
// agree on the letters.
constexpr const char *kModoEdoc = "MODO_EMISSAO_DOCUMENTO_EDOC";

// The value a permission's box stores when ticked; null for a column without a box.
const QString *ValorMarcado(const QString &coluna) {
    // Built on the first call and not changed afterwards, which is what lets the function return a
    // pointer into the map that stays valid for the rest of the run.
    static const std::map<QString, QString> valores = [] {
        std::map<QString, QString> m;
        // A flag without a sub-tab has no box and gets no entry, so Marcado answers false for it
        // whatever the row holds.
        for (const funcionario::Permissao &p : funcionario::Permissoes())
            if (*p.aba)
                m[QLatin1String(p.coluna)] = QLatin1String(p.coluna) == QLatin1String(kModoEdoc)
                                                 ? QStringLiteral("V")
                                                 : QStringLiteral("1");
        return m;
    }();
    auto it = valores.find(coluna);
    return it == valores.end() ? nullptr : &it->second;
}

// Trimmed, so a field of blanks counts as empty in the tests that use it.
QString Texto(data::TDataSet *d, const char *campo) {
    return d->FieldByName(QLatin1String(campo)).AsString().trimmed();
}

// A mode stored empty counts as none ("N"), as the save writes it.
bool SemModo(const QString &modo) {
    // Dependencias asks this before it fills in a first mode, so a mode already chosen survives
    // when its box is ticked again.
    return modo.isEmpty() || modo == QLatin1String("N");
}

// Accepts null, which Recusa passes when a message has no field to go to. Errors are swallowed
// because focus is a courtesy: a control that cannot take it must not replace the message or the
// abort the caller is about to raise.
void Foca(TWinControl *c) {
    try {
        if (c && c->CanFocus()) c->SetFocus();
    } catch (...) {
    }
}

} // namespace

namespace funcionario {
// The closing question shared by employee screens: the caller supplies how to store and how to
// discard. CanClose comes in with the caller's own answer and is changed just where the user's
// choice requires it.
void PerguntaAoFechar(bool &CanClose, const std::function<bool()> &grava,
                      const std::function<void()> &descarta) {
    switch (Application->MessageBox(QStringLiteral("Deseja gravar os dados?"), QStringLiteral("Mensagem"),
                                    MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
        // Set to false before the call, since the save reports a refusal by throwing: if grava()
        // does not return, the window stays open with the typed data.
        CanClose = false;
        CanClose = grava();
        break;
    // Discards and leaves CanClose as the caller set it, which is true when FormCloseQuery asks.
    case IDNO:
        descarta();
        break;
    // Cancel, or closing the question itself, keeps the window open with nothing stored and
    // nothing discarded.
    default:
        CanClose = false;
        break;
    }
}

QString MensagemSemPermissao(const QString &erro) {
    // The refusal is recognised by the text FUNCIONARIO_PERMISSAO in the database error, in upper
    // or lower case. An empty result tells the caller that the error is of another kind and needs
    // its own message.
    if (!erro.contains(QStringLiteral("FUNCIONARIO_PERMISSAO"), Qt::CaseInsensitive)) return {};
    return QStringLiteral("Usuário sem permissão para alterar o usuário ou as permissões do funcionário!");
}
} // namespace funcionario

// Everything is wired before the last statement opens the row: queries have their SQL, controls
// their source and events their handlers, so AbreQuery already runs with the row's open, scroll
// and state handlers in place. An addition that reads the row belongs after that call, and one
// that reacts to it before.
TF_Entidade2_Funcionario::TF_Entidade2_Funcionario(TComponent *AOwner)
    : TF_DetailGrid2(AOwner), qryFuncionario(std::make_unique<data::TQuery>()),
      usqlFuncionario(std::make_unique<data::TUpdateSQL>()),
      dsFuncionario(std::make_unique<data::TDataSource>()), qryEmpresas(std::make_unique<data::TQuery>()),
      qrySubordinados(std::make_unique<data::TQuery>()),
      Q_RegistroDemissoes(std::make_unique<data::TQuery>()),
      qryFuncDependente(std::make_unique<data::TQuery>()), dsEmpresas(std::make_unique<data::TDataSource>()),
      dsSubordinados(std::make_unique<data::TDataSource>()),
      dsRegistroDemissoes(std::make_unique<data::TDataSource>()),
      dsFuncDependente(std::make_unique<data::TDataSource>()) {
    qryFuncObjCusto = std::make_unique<data::TQuery>();
    dsFuncObjCusto = std::make_unique<data::TDataSource>();
    Q_Arquivo = std::make_unique<data::TQuery>();
    dsArquivo = std::make_unique<data::TDataSource>();
    Q_Arquivo->SQL() << funcionario::SqlArquivosPessoa(false);
    dsArquivo->SetDataSet(Q_Arquivo.get());
    SetName(QStringLiteral("F_Entidade2_Funcionario"));
    SetCaption(QStringLiteral("Funcionário"));
    SetBounds(0, 0, 1000, 640);
    SetBorderStyle(bsSingle);
    // A row is started here by GaranteLinha or by the save, not by the inherited New button, so
    // the button and its menu item are taken away.
    B_Novo->SetVisible(false);
    B_Novo->SetWidth(0);
    Novo1->SetVisible(false);
    // True for a holder of the administrator role or for the login VORNA itself, in any letter
    // case. It decides who sees the permissions page, who may tie a login to the row and whether
    // dependent permission boxes can be enabled.
    administrador_ = UsuarioPossuiRole(QStringLiteral("VORNA_ADMIN")) ||
                     UsuarioBanco().compare(QLatin1String("VORNA"), Qt::CaseInsensitive) == 0;

    qryFuncionario->Name = QStringLiteral("qryFuncionario");
    // Post keeps a change in memory; the UPDATE or INSERT runs at ApplyUpdates. GravaFuncionario
    // therefore needs both steps, and leaving without saving may need CancelUpdates as well as
    // Cancel.
    qryFuncionario->CachedUpdates = true;
    // A register or company of 0 switches that filter off. The ordering puts an open employment
    // first, as its dismissal date is null, then the latest dismissal, then the highest code: with
    // code 10 dismissed and code 20 open, 20 is the first row. A row whose company is missing is
    // not returned, while one without an entity still is.
    qryFuncionario->SQL()
        << QStringLiteral(
               "SELECT F.*, E.CEP, E.ENDERECO, E.NUMERO, E.BAIRRO, E.CIDADE, E.E_MAIL, E.FONE, E.UF,")
        << QStringLiteral("       E.RG_INSCRICAO, E.CPF_CNPJ, E.DATA_NASCIMENTO AS NASCIMENTO_ENTIDADE,")
        << QStringLiteral("       EM.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA,")
        << QStringLiteral("       COALESCE(F.CANCELAR_ORDEM_COMPRA_GADO, 0) AS CANCELAR_OC_GADO")
        << CamposLidos() << QStringLiteral("  FROM VORNA_RH.FUNCIONARIO F")
        << QStringLiteral("  JOIN VORNA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = F.CODIGO_EMPRESA")
        << QStringLiteral("  LEFT JOIN VORNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE")
        << QStringLiteral(" WHERE F.ID_ENTIDADE = :ID_ENTIDADE AND F.TIPO = 'PR'")
        << QStringLiteral("   AND (:CODIGO_RE = 0 OR F.CODIGO_RE = :CODIGO_RE)")
        << QStringLiteral("   AND (:CODIGO_EMPRESA = 0 OR F.CODIGO_EMPRESA = :CODIGO_EMPRESA)")
        << QStringLiteral(" ORDER BY F.DATA_DEMISSAO DESC NULLS FIRST, F.CODIGO_FUNCIONARIO DESC");
    {
        // One pass builds both lists, so columns and values keep the same order in the INSERT. For
        // NOME it adds "NOME = :NOME" to the first list and ":NOME" to the second; the update
        // object fills the parameters from the row's fields of those names.
        const QStringList cols = Colunas();
        QStringList sets, valores;
        for (const QString &c : cols) {
            sets << c + QStringLiteral(" = :") + c;
            valores << QLatin1Char(':') + c;
        }
        // The birth date is written from the entity's, read under the name NASCIMENTO_ENTIDADE
        // because F.* already brings the employee's own DATA_NASCIMENTO. The OLD_ prefix means the
        // key as it was read, so the right row is found whatever the field holds now.
        usqlFuncionario->ModifySQL << QStringLiteral("UPDATE VORNA_RH.FUNCIONARIO SET ") +
                                          sets.join(QStringLiteral(", ")) +
                                          QStringLiteral(", DATA_NASCIMENTO = :NASCIMENTO_ENTIDADE")
                                   << QStringLiteral(" WHERE CODIGO_FUNCIONARIO = :OLD_CODIGO_FUNCIONARIO");
        // Two columns differ from the UPDATE: the key is given, since NovaLinha has already
        // assigned it, and ALTERAR_FINANCEIRO_MATRICULA starts as 0 and is not touched by later
        // saves.
        usqlFuncionario->InsertSQL
            << QStringLiteral("INSERT INTO VORNA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, DATA_NASCIMENTO, "
                              "ALTERAR_FINANCEIRO_MATRICULA, ") +
                   cols.join(QStringLiteral(", ")) + QLatin1Char(')')
            << QStringLiteral("VALUES (:CODIGO_FUNCIONARIO, :NASCIMENTO_ENTIDADE, 0, ") +
                   valores.join(QStringLiteral(", ")) + QLatin1Char(')');
        usqlFuncionario->DeleteSQL << QStringLiteral(
            "DELETE FROM VORNA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = :OLD_CODIGO_FUNCIONARIO");
    }
    qryFuncionario->UpdateObject = usqlFuncionario.get();
    // The display formats are set after the open, when the result's fields are there to receive
    // them.
    qryFuncionario->AfterOpen = [](data::TDataSet *d) {
        for (const char *c : {"CUSTO_HORA_NORMAL", "CUSTO_HORA_EXTRA", "CUSTO_HORA_TERCEIRO", "SALARIO",
                              "SALARIO_CONTRATUAL"})
            d->FieldByName(QLatin1String(c)).DisplayFormat = QStringLiteral("#,##0.00");
        d->FieldByName(QStringLiteral("PERCENTUAL_INSALUBRIDADE")).DisplayFormat = QStringLiteral("0.00");
    };
    dsFuncionario->SetDataSet(qryFuncionario.get());
    MainTable = qryFuncionario.get();

    // The sequence number is read although the grid has no column for it: AtualizaGridEmpresa
    // finds a row again by it.
    qryEmpresas->SQL() << QStringLiteral(
        "SELECT FE.SEQUENCIAL_FUNCIONARIO_EMPRESA, FE.CODIGO_FUNCIONARIO, FE.CODIGO_EMPRESA, E.RAZAO_SOCIAL, "
        "E.CNPJ FROM VORNA_RH.FUNCIONARIO_EMPRESA FE JOIN VORNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = "
        "FE.CODIGO_EMPRESA WHERE FE.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO ORDER BY FE.CODIGO_EMPRESA");
    dsEmpresas->SetDataSet(qryEmpresas.get());
    // A subordinate is another employee row, so its name and login come from a second read of the
    // employee table. S.CODIGO_FUNCIONARIO is the superior and S.CODIGO_SUBORDINADO the one
    // listed.
    qrySubordinados->SQL() << QStringLiteral(
        "SELECT S.SEQUENCIAL_SUBORDINADO, S.CODIGO_FUNCIONARIO, S.CODIGO_SUBORDINADO, F.NOME, F.USERNAME, "
        "S.APROVACAO_TITULO FROM VORNA_RH.FUNCIONARIO_SUBORDINADO S JOIN VORNA_RH.FUNCIONARIO F ON "
        "F.CODIGO_FUNCIONARIO = S.CODIGO_SUBORDINADO WHERE S.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO ORDER "
        "BY "
        "F.NOME");
    dsSubordinados->SetDataSet(qrySubordinados.get());
    // Lists the entity's other dismissed employments. IS DISTINCT FROM treats null as an ordinary
    // value: while the open row has no dismissal date every dismissed row qualifies, and when a
    // dismissed row is shown, rows with its date drop out. The cast gives the parameter a type
    // even when it is null.
    Q_RegistroDemissoes->SQL() << QStringLiteral(
        "SELECT CODIGO_FUNCIONARIO, CODIGO_RE, CODIGO_EMPRESA, DATA_ADMISSAO, DATA_DEMISSAO FROM "
        "VORNA_RH.FUNCIONARIO WHERE ID_ENTIDADE = :ID_ENTIDADE AND TIPO = 'PR' AND DATA_DEMISSAO IS NOT NULL "
        "AND DATA_DEMISSAO IS DISTINCT FROM CAST(:DATA_DEMISSAO AS DATE) ORDER BY DATA_DEMISSAO DESC");
    dsRegistroDemissoes->SetDataSet(Q_RegistroDemissoes.get());
    // The outer joins keep a dependent in the list when nationality or marital status is not
    // filled in.
    qryFuncDependente->SQL() << QStringLiteral(
        "SELECT D.ID_DEPENDENTE, D.CODIGO_FUNCIONARIO, D.NOME, D.CPF, D.GRAU_PARENTESCO, N.DESCRICAO AS "
        "DESCRICAO_NACIONALIDADE, C.DESCRICAO AS DESCRICAO_ESTADO_CIVIL FROM VORNA_RH.DEPENDENTE D LEFT JOIN "
        "VORNA_RH.NACIONALIDADE N ON N.ID_NACIONALIDADE = D.ID_NACIONALIDADE LEFT JOIN VORNA_RH.ESTADO_CIVIL "
        "C ON "
        "C.ID_ESTADO_CIVIL = D.ID_ESTADO_CIVIL WHERE D.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO ORDER BY "
        "D.ID_DEPENDENTE");
    // The CPF mask is a setting, read again at each open of the list.
    qryFuncDependente->AfterOpen = [](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("CPF")).EditMask =
            LeConfiguracao(QStringLiteral("mascara_cpf")).toString();
    };
    dsFuncDependente->SetDataSet(qryFuncDependente.get());
    // the active cost objects in the tree's order, each described at its
    // level's indentation (cut to 120 characters), and whether it is linked:
    // one probe of the employee's link index per object, so the read grows
    // with the rows read whatever the statistics say of the employee's links
    // (a join planned for a few links went quadratic over 20,000 of them);
    // the grid reads its first block and on as it scrolls
    qryFuncObjCusto->SQL() << QStringLiteral(
        "SELECT CASE WHEN L.CODIGO_OBJETO_CUSTO IS NULL THEN 0 ELSE 1 END AS PERMITIDO, "
        "CASE WHEN L.CODIGO_OBJETO_CUSTO IS NULL THEN 'Não' ELSE 'Sim' END AS PERMITIDO_TEXTO, "
        "O.CODIGO_OBJETO_CUSTO, O.CLASSIFICACAO, SUBSTR(REPEAT(' ', 4 * "
        "PKG_OBJETO_CUSTO_FUNCIONARIO.NIVEL(O.CLASSIFICACAO)) || O.DESCRICAO, 1, 120) AS DESCRICAO FROM "
        "VORNA_GER.OBJETO_CUSTO O LEFT JOIN LATERAL (SELECT F.CODIGO_OBJETO_CUSTO FROM "
        "VORNA_GER.OBJETO_CUSTO_FUNCIONARIO F WHERE F.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO AND "
        "F.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO LIMIT 1) L ON TRUE "
        "WHERE O.ATIVO = 1 ORDER BY O.CLASSIFICACAO, O.CODIGO_OBJETO_CUSTO");
    qryFuncObjCusto->FetchOnDemand = true;
    dsFuncObjCusto->SetDataSet(qryFuncObjCusto.get());

    PageControl1 = Make<TPageControl>(this, QStringLiteral("PageControl1"), this);
    PageControl1->SetBounds(0, 40, 1000, 590);
    // No parent is given to Make here, since SetPageControl is what attaches the sheet. The order
    // of the calls is the order of the tabs.
    auto aba = [this](TPageControl *pc, const QString &nome, const QString &caption) {
        auto *t = Make<TTabSheet>(this, nome);
        t->SetPageControl(pc);
        t->SetCaption(caption);
        return t;
    };
    tsGeral = aba(PageControl1, QStringLiteral("tsGeral"), QStringLiteral("Geral"));
    tsDocumentos = aba(PageControl1, QStringLiteral("tsDocumentos"), QStringLiteral("Documentos"));
    tsEmpresas = aba(PageControl1, QStringLiteral("tsEmpresas"), QStringLiteral("Empresas Permitidas"));
    tsSubordinados = aba(PageControl1, QStringLiteral("tsSubordinados"), QStringLiteral("Subordinados"));
    tsObjetosCusto = aba(PageControl1, QStringLiteral("tsObjetosCusto"), QStringLiteral("Objetos de Custo"));
    tsPermissoes = aba(PageControl1, QStringLiteral("tsPermissoes"), QStringLiteral("Permissões"));
    tsFolha = aba(PageControl1, QStringLiteral("tsFolha"), QStringLiteral("Folha Pagamento"));
    tsManutencao = aba(PageControl1, QStringLiteral("tsManutencao"), QStringLiteral("Manutenção Industrial"));

    // The component's name is the caption without its blanks: "UF RG" becomes lblUFRG. Captions
    // that repeat would give equal names, so the account fields below, where "Dígito" occurs
    // twice, name their labels by column instead.
    auto rotulo = [this](TWinControl *pai, const QString &t, int x, int y) {
        auto *l = Make<TLabel>(this, QStringLiteral("lbl") + QString(t).remove(QLatin1Char(' ')), pai);
        l->SetCaption(t);
        l->SetBounds(x, y, 160, 15);
    };
    // Binds an edit to the employee row. The field name given here is also what Pesquisa reads
    // back through DataField to know where a chosen value goes.
    auto edit = [this](TWinControl *pai, const QString &nome, const QString &campo, int x, int y, int w) {
        auto *e = Make<TDBEdit>(this, nome, pai);
        e->SetDataSource(dsFuncionario.get());
        e->SetDataField(campo);
        e->SetBounds(x, y, w, 21);
        return e;
    };
    // Shows a value looked up from a code: grey, read-only and out of the tab order. The exit
    // handlers fill the field behind it. HabilitaComponente leaves the colour of read-only edits
    // alone, so the grey remains when the screen is enabled.
    auto descricao = [&](TWinControl *pai, const QString &nome, const QString &campo, int x, int y, int w) {
        TDBEdit *e = edit(pai, nome, campo, x, y, w);
        e->SetReadOnly(true);
        e->SetTabStop(false);
        e->SetColor(clBtnFace);
        return e;
    };
    // F3 in the edit acts as a click on its button, so a lookup is written once, in the button's
    // OnClick. This takes the edit's OnKeyDown; another handler assigned to it later would
    // disconnect F3.
    auto botaoPesquisa = [this](TWinControl *pai, const QString &nome, TDBEdit *e, int x, int y) {
        auto *b = Make<TSpeedButton>(this, nome, pai);
        b->SetBounds(x, y, 23, 22);
        e->OnKeyDown = [b](TObject *, Word &Key, TShiftState) {
            if (Key == VK_F3) b->Click();
        };
        return b;
    };
    rotulo(tsGeral, QStringLiteral("Empresa"), 8, 8);
    dbeEmpresa = edit(tsGeral, QStringLiteral("dbeEmpresa"), QStringLiteral("CODIGO_EMPRESA"), 8, 24, 60);
    sbEmpresa = botaoPesquisa(tsGeral, QStringLiteral("sbEmpresa"), dbeEmpresa, 70, 24);
    dbeRazaoEmpresa = descricao(tsGeral, QStringLiteral("dbeRazaoEmpresa"),
                                QStringLiteral("RAZAO_SOCIAL_EMPRESA"), 96, 24, 400);
    rotulo(tsGeral, QStringLiteral("Objeto de Custo"), 8, 52);
    dbeObjCusto =
        edit(tsGeral, QStringLiteral("dbeObjCusto"), QStringLiteral("CODIGO_OBJETO_CUSTO"), 8, 68, 80);
    sbObjCusto = botaoPesquisa(tsGeral, QStringLiteral("sbObjCusto"), dbeObjCusto, 90, 68);
    dbeDescricaoObjCusto = descricao(tsGeral, QStringLiteral("dbeDescricaoObjCusto"),
                                     QStringLiteral("DESCRICAO_OBJETO_CUSTO"), 116, 68, 380);
    rotulo(tsGeral, QStringLiteral("Usuário"), 8, 96);
    dbeUserName = edit(tsGeral, QStringLiteral("dbeUserName"), QStringLiteral("USERNAME"), 8, 112, 160);
    // Logins are typed in upper case and limited to 30 characters. The duplicate check at save
    // compares in upper case too, so rows stored otherwise are still found.
    dbeUserName->SetCharCase(ecUpperCase);
    dbeUserName->SetMaxLength(30);
    sbUserName = botaoPesquisa(tsGeral, QStringLiteral("sbUserName"), dbeUserName, 170, 112);
    rotulo(tsGeral, QStringLiteral("Conta Contábil"), 8, 140);
    // Edits the account number, a field read from the lookup table. The row itself stores
    // CONTA_CONTABIL, the account's code, which AntesDeGravar finds from this number.
    DBEdit2 = edit(tsGeral, QStringLiteral("DBEdit2"), QStringLiteral("NUMERO_CONTA"), 8, 156, 120);
    sbConta = botaoPesquisa(tsGeral, QStringLiteral("sbConta"), DBEdit2, 130, 156);
    dbeDescricaoConta = descricao(tsGeral, QStringLiteral("dbeDescricaoConta"),
                                  QStringLiteral("DESCRICAO_CONTA"), 156, 156, 340);
    rotulo(tsGeral, QStringLiteral("Função"), 8, 184);
    DBECodigoFuncao =
        edit(tsGeral, QStringLiteral("DBECodigoFuncao"), QStringLiteral("CODIGO_FUNCAO"), 8, 200, 60);
    sbFuncao = botaoPesquisa(tsGeral, QStringLiteral("sbFuncao"), DBECodigoFuncao, 70, 200);
    dbeDescricaoFuncao = descricao(tsGeral, QStringLiteral("dbeDescricaoFuncao"),
                                   QStringLiteral("DESCRICAO_FUNCAO"), 96, 200, 400);
    rotulo(tsGeral, QStringLiteral("Referência Numérica"), 8, 228);
    dbeReferencia =
        edit(tsGeral, QStringLiteral("dbeReferencia"), QStringLiteral("REFERENCIA_NUMERICA"), 8, 244, 80);
    dbeReferencia->SetMaxLength(6);
    // Made without botaoPesquisa because it generates the next number and searches nothing, so F3
    // in the reference edit does not trigger it.
    sbReferencia = Make<TSpeedButton>(this, QStringLiteral("sbReferencia"), tsGeral);
    sbReferencia->SetBounds(90, 244, 23, 22);
    sbReferencia->SetHint(QStringLiteral("Gerar próximo código  Referência Numérica"));

    rotulo(tsDocumentos, QStringLiteral("Órgão Emissor RG"), 8, 8);
    dbeOrgaoEmissor =
        edit(tsDocumentos, QStringLiteral("dbeOrgaoEmissor"), QStringLiteral("ORGAO_EMISSOR_RG"), 8, 24, 100);
    rotulo(tsDocumentos, QStringLiteral("Emissão RG"), 120, 8);
    dbeDataEmissaoRG = edit(tsDocumentos, QStringLiteral("dbeDataEmissaoRG"),
                            QStringLiteral("DATA_EMISSAO_RG"), 120, 24, 100);
    rotulo(tsDocumentos, QStringLiteral("UF RG"), 232, 8);
    DBEdit18 = edit(tsDocumentos, QStringLiteral("DBEdit18"), QStringLiteral("UF_EMISSAO_RG"), 232, 24, 40);
    DBEdit18->SetCharCase(ecUpperCase);
    sbUF = botaoPesquisa(tsDocumentos, QStringLiteral("sbUF"), DBEdit18, 274, 24);
    rotulo(tsDocumentos, QStringLiteral("CNH"), 8, 52);
    dbeCNH = edit(tsDocumentos, QStringLiteral("dbeCNH"), QStringLiteral("CNH"), 8, 68, 140);
    rotulo(tsDocumentos, QStringLiteral("Validade CNH"), 160, 52);
    dbeValidadeCNH = edit(tsDocumentos, QStringLiteral("dbeValidadeCNH"), QStringLiteral("DATA_VALIDADE_CNH"),
                          160, 68, 100);
    rotulo(tsDocumentos, QStringLiteral("PIS/PASEP"), 280, 52);
    dbePisPasep =
        edit(tsDocumentos, QStringLiteral("dbePisPasep"), QStringLiteral("NUMERO_PIS"), 280, 68, 140);
    rotulo(tsDocumentos, QStringLiteral("Seguradora"), 8, 96);
    edtSeguradora =
        edit(tsDocumentos, QStringLiteral("edtSeguradora"), QStringLiteral("ID_SEGURADORA"), 8, 112, 80);
    sbSeguradora = botaoPesquisa(tsDocumentos, QStringLiteral("sbSeguradora"), edtSeguradora, 90, 112);
    dbeNomeSeguradora = descricao(tsDocumentos, QStringLiteral("dbeNomeSeguradora"),
                                  QStringLiteral("NOME_SEGURADORA"), 116, 112, 300);
    {
        auto *gbFoto = Make<TGroupBox>(this, QStringLiteral("gbFoto"), tsDocumentos);
        gbFoto->SetCaption(QStringLiteral("Foto"));
        gbFoto->SetBounds(600, 8, 180, 210);
        // Filled by CarregaFoto when the documents page shows, as the photo takes a read of its
        // own. Stretching in proportion fits a picture of another size into the box without
        // distorting it.
        imgFoto = Make<TImage>(this, QStringLiteral("imgFoto"), gbFoto);
        imgFoto->SetBounds(8, 18, 164, 184);
        imgFoto->Stretch = true;
        imgFoto->Proportional = true;
        imgFoto->SetHint(QStringLiteral("Duplo click para selecionar a foto"));
        imgFoto->ShowHint = true;
        // The signature sits on the first page and comes with the employee row, so AbreQuery loads
        // it at once where the photo waits for its page.
        auto *gbAssinatura = Make<TGroupBox>(this, QStringLiteral("gbAssinatura"), tsGeral);
        gbAssinatura->SetCaption(QStringLiteral("Assinatura"));
        gbAssinatura->SetBounds(8, 280, 400, 110);
        imgAssinatura = Make<TImage>(this, QStringLiteral("imgAssinatura"), gbAssinatura);
        imgAssinatura->SetBounds(8, 18, 384, 84);
        imgAssinatura->Stretch = true;
        imgAssinatura->Proportional = true;
    }
    rotulo(tsDocumentos, QStringLiteral("Código Seguro"), 8, 140);
    dbeCodigoSeguro =
        edit(tsDocumentos, QStringLiteral("dbeCodigoSeguro"), QStringLiteral("CODIGO_SEGURO"), 8, 156, 140);
    rotulo(tsDocumentos, QStringLiteral("Vigência"), 160, 140);
    dbeVigenciaSeguro = edit(tsDocumentos, QStringLiteral("dbeVigenciaSeguro"),
                             QStringLiteral("DATA_VIGENCIA_SEGURO"), 160, 156, 100);

    auto botao = [this](TWinControl *pai, const QString &nome, const QString &caption, int x, int y = 6) {
        auto *b = Make<TButton>(this, nome, pai);
        b->SetCaption(caption);
        b->SetBounds(x, y, 90, 28);
        return b;
    };
    // The deferred builders below capture this lambda by copy: they run when a page shows, long
    // after the constructor's locals are gone. The grids are read-only, since rows are added and
    // removed through the buttons.
    auto grade = [this](TWinControl *pai, const QString &nome, data::TDataSource *ds, int y, int h) {
        auto *g = Make<TDBGrid>(this, nome, pai);
        g->SetBounds(0, y, 790, h);
        g->SetReadOnly(true);
        g->SetDataSource(ds);
        return g;
    };
    B_AdicionaEmpresa =
        botao(tsEmpresas, QStringLiteral("B_AdicionaEmpresa"), QStringLiteral("&Adiciona"), 4);
    B_ExcluiEmpresa = botao(tsEmpresas, QStringLiteral("B_ExcluiEmpresa"), QStringLiteral("&Exclui"), 98);
    // each page's grid is built the first time the page shows
    gradesPendentes_[tsEmpresas] = [this, grade] {
        grdEmpresas = grade(tsEmpresas, QStringLiteral("grdEmpresas"), dsEmpresas.get(), 40, 520);
        entidade::Coluna(grdEmpresas, QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Código"), 70);
        entidade::Coluna(grdEmpresas, QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"), 400);
        entidade::Coluna(grdEmpresas, QStringLiteral("CNPJ"), QStringLiteral("CNPJ"), 150);
    };
    B_MarcaObjetoCusto =
        botao(tsObjetosCusto, QStringLiteral("B_MarcaObjetoCusto"), QStringLiteral("&Marcar/Desmarcar"), 4);
    B_MarcaObjetoCusto->SetWidth(120);
    B_SelecionarTodos =
        botao(tsObjetosCusto, QStringLiteral("B_SelecionarTodos"), QStringLiteral("Selecionar Todos"), 130);
    B_SelecionarTodos->SetWidth(120);
    B_DesmarcarTodos =
        botao(tsObjetosCusto, QStringLiteral("B_DesmarcarTodos"), QStringLiteral("Desmarcar Todos"), 256);
    B_DesmarcarTodos->SetWidth(120);
    B_InverterSelecao =
        botao(tsObjetosCusto, QStringLiteral("B_InverterSelecao"), QStringLiteral("Inverter Seleção"), 382);
    B_InverterSelecao->SetWidth(120);
    gradesPendentes_[tsObjetosCusto] = [this, grade] {
        grdObjetosCusto =
            grade(tsObjetosCusto, QStringLiteral("grdObjetosCusto"), dsFuncObjCusto.get(), 40, 520);
        entidade::Coluna(grdObjetosCusto, QStringLiteral("PERMITIDO_TEXTO"), QStringLiteral("Permitido"), 70);
        entidade::Coluna(grdObjetosCusto, QStringLiteral("CODIGO_OBJETO_CUSTO"), QStringLiteral("Código"),
                         80);
        entidade::Coluna(grdObjetosCusto, QStringLiteral("CLASSIFICACAO"), QStringLiteral("Classificação"),
                         120);
        entidade::Coluna(grdObjetosCusto, QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 600);
        // A double click on a line toggles its link like the button does; the handler itself
        // checks whether that is allowed at the moment.
        grdObjetosCusto->OnDblClick = [this](TObject *s) { MarcaObjetoCustoClick(s); };
    };
    B_AdicionaSubordinado =
        botao(tsSubordinados, QStringLiteral("B_AdicionaSubordinado"), QStringLiteral("&Adiciona"), 4);
    B_ExcluiSubordinado =
        botao(tsSubordinados, QStringLiteral("B_ExcluiSubordinado"), QStringLiteral("&Exclui"), 98);
    gradesPendentes_[tsSubordinados] = [this, grade] {
        grdSubordinados =
            grade(tsSubordinados, QStringLiteral("grdSubordinados"), dsSubordinados.get(), 40, 520);
        entidade::Coluna(grdSubordinados, QStringLiteral("CODIGO_SUBORDINADO"), QStringLiteral("Código"), 80);
        entidade::Coluna(grdSubordinados, QStringLiteral("NOME"), QStringLiteral("Nome"), 400);
        entidade::Coluna(grdSubordinados, QStringLiteral("USERNAME"), QStringLiteral("Usuário"), 150);
    };

    // payroll: the registration number and the dismissals
    PageControl3 = Make<TPageControl>(this, QStringLiteral("PageControl3"), tsFolha);
    PageControl3->SetBounds(0, 0, 790, 560);
    tsIdentificacao = aba(PageControl3, QStringLiteral("tsIdentificacao"), QStringLiteral("Identificação"));
    tsAdmissao = aba(PageControl3, QStringLiteral("tsAdmissao"), QStringLiteral("Admissão"));
    tsDependentes = aba(PageControl3, QStringLiteral("tsDependentes"), QStringLiteral("Dependentes"));
    tsCalculo = aba(PageControl3, QStringLiteral("tsCalculo"), QStringLiteral("Cálculo"));
    tsDemissao = aba(PageControl3, QStringLiteral("tsDemissao"), QStringLiteral("Demissão"));
    tsArquivos = aba(PageControl3, QStringLiteral("tsArquivos"), QStringLiteral("Arquivos Digitais"));
    // Shortened to end above the copy panel, which starts at 474.
    PageControl3->SetHeight(470);
    B_AdicionaDependente =
        botao(tsDependentes, QStringLiteral("B_AdicionaDependente"), QStringLiteral("&Adiciona"), 4);
    B_ModificaDependente =
        botao(tsDependentes, QStringLiteral("B_ModificaDependente"), QStringLiteral("&Modifica"), 98);
    B_ExcluiDependente =
        botao(tsDependentes, QStringLiteral("B_ExcluiDependente"), QStringLiteral("&Exclui"), 192);
    B_AdicionaArquivo =
        botao(tsArquivos, QStringLiteral("B_AdicionaArquivo"), QStringLiteral("&Adiciona"), 4);
    B_AdicionaArquivo->SetHint(QStringLiteral("Adiciona Arquivo"));
    B_ExcluiArquivo = botao(tsArquivos, QStringLiteral("B_ExcluiArquivo"), QStringLiteral("&Exclui"), 98);
    B_ExcluiArquivo->SetHint(QStringLiteral("Exclui Arquivo"));
    gradesPendentes_[tsArquivos] = [this, grade] {
        grdArquivos = grade(tsArquivos, QStringLiteral("grdArquivos"), dsArquivo.get(), 40, 400);
        entidade::Coluna(grdArquivos, QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 500);
        entidade::Coluna(grdArquivos, QStringLiteral("TAMANHO"), QStringLiteral("Tamanho"), 120);
        // A single click on a cell is enough to open the file of that line.
        grdArquivos->OnCellClick = [this](TColumn *) { AbreArquivoDigital(); };
    };
    gradesPendentes_[tsDependentes] = [this, grade] {
        grdDependentes =
            grade(tsDependentes, QStringLiteral("grdDependentes"), dsFuncDependente.get(), 40, 400);
        entidade::Coluna(grdDependentes, QStringLiteral("ID_DEPENDENTE"), QStringLiteral("Código"), 70);
        entidade::Coluna(grdDependentes, QStringLiteral("NOME"), QStringLiteral("Nome"), 400);
        entidade::Coluna(grdDependentes, QStringLiteral("CPF"), QStringLiteral("CPF"), 130);
        // Disabling the button does not stop the grid's own events, so the double click asks for
        // the button's state itself.
        grdDependentes->OnDblClick = [this](TObject *) {
            if (B_ModificaDependente->Enabled()) DependenteClick(false);
        };
    };
    auto *pnlCopia = Make<TGroupBox>(this, QStringLiteral("pnlCopia"), tsFolha);
    pnlCopia->SetCaption(QStringLiteral("Copiar os dados do Funcionário"));
    pnlCopia->SetBounds(0, 474, 790, 56);
    // A plain edit, not bound to the row, so typing the code to copy from does not start an edit
    // of the employee.
    edtCopiaOrigem = Make<TEdit>(this, QStringLiteral("edtCopiaOrigem"), pnlCopia);
    edtCopiaOrigem->SetBounds(8, 22, 100, 21);
    lblCopiaOrigem = Make<TLabel>(this, QStringLiteral("lblCopiaOrigem"), pnlCopia);
    lblCopiaOrigem->SetBounds(116, 25, 400, 15);
    B_Copiar = botao(pnlCopia, QStringLiteral("B_Copiar"), QStringLiteral("Executar"), 600, 18);
    rotulo(tsIdentificacao, QStringLiteral("Número Registro"), 8, 8);
    dbeCodigoRE =
        edit(tsIdentificacao, QStringLiteral("dbeCodigoRE"), QStringLiteral("CODIGO_RE"), 8, 24, 100);
    rotulo(tsIdentificacao, QStringLiteral("FPAS"), 120, 8);
    dbeCodigoFPAS =
        edit(tsIdentificacao, QStringLiteral("dbeCodigoFPAS"), QStringLiteral("CODIGO_FPAS"), 120, 24, 60);
    dbeDescricaoFPAS = descricao(tsIdentificacao, QStringLiteral("dbeDescricaoFPAS"),
                                 QStringLiteral("DESCRICAO_FPAS"), 184, 24, 300);
    // industrial maintenance: the hour costs
    {
        const std::pair<const char *, const char *> custos[] = {
            {"CUSTO_HORA_NORMAL", "Custo Hora Normal"},
            {"CUSTO_HORA_EXTRA", "Custo Hora Extra"},
            {"CUSTO_HORA_TERCEIRO", "Custo Hora Terceiro"}};
        // The three costs stand side by side, 170 apart: at 8, 178 and 348.
        int x = 8;
        for (const auto &[campo, legenda] : custos) {
            rotulo(tsManutencao, QString::fromUtf8(legenda), x, 8);
            edit(tsManutencao, QStringLiteral("dbe") + QLatin1String(campo), QLatin1String(campo), x, 24,
                 120);
            x += 170;
        }
    }
    // the payroll lookups: code, lookup button and description, two columns
    {
        int i = 0;
        for (const funcionario::CampoFolha &fl : funcionario::CamposFolha()) {
            const bool admissao = QLatin1String(fl.campo) == QLatin1String("ID_CAGED_ADMISSAO");
            TWinControl *pai = admissao ? static_cast<TWinControl *>(tsAdmissao) : tsIdentificacao;
            const int x = admissao ? 380 : (i % 2) * 390 + 8, y = admissao ? 8 : (i / 2) * 44 + 56;
            const QString nome = QString::fromLatin1(fl.campo);
            rotulo(pai, QString::fromUtf8(fl.legenda), x, y);
            TDBEdit *e = edit(pai, QStringLiteral("dbe") + nome, nome, x, y + 16, 60);
            TSpeedButton *b = botaoPesquisa(pai, QStringLiteral("sb") + nome, e, x + 62, y + 16);
            descricao(pai, QStringLiteral("dbe") + QLatin1String(fl.descricao), QLatin1String(fl.descricao),
                      x + 88, y + 16, 280);
            // The handlers keep this pointer for as long as the form lives, so the entries handed
            // out by CamposFolha() must stay where they are for at least that long.
            const funcionario::CampoFolha *campo = &fl;
            e->OnExit = [this, campo](TObject *) { CampoFolhaExit(*campo); };
            // The lookup returns its second column, the key, and then runs the same step as
            // leaving the edit, so a chosen key and a typed one get their description in the same
            // way.
            b->OnClick = [this, e, campo](TObject *) {
                Pesquisa(e,
                         QStringLiteral("SELECT %1 AS \"Descrição\", %2 AS \"Código\" FROM %3 WHERE %1 LIKE "
                                        ":WordSearch ORDER BY %1")
                             .arg(QLatin1String(campo->colunaDescricao), QLatin1String(campo->chave),
                                  QLatin1String(campo->tabela)),
                         2, [this, campo](TObject *) { CampoFolhaExit(*campo); });
            };
            // The admission lookup has a fixed place on another page and takes no cell here;
            // counting it would leave a gap.
            if (!admissao) ++i;
        }
        // First free line under the two columns, an odd count rounding up: five lookups give (6 /
        // 2) * 44 + 56 = 188.
        const int y = ((i + 1) / 2) * 44 + 56;
        rotulo(tsIdentificacao, QStringLiteral("Número CBO"), 8, y);
        descricao(tsIdentificacao, QStringLiteral("dbeNumeroCBO"), QStringLiteral("NUMERO_CBO"), 8, y + 16,
                  100);
        rotulo(tsIdentificacao, QStringLiteral("Salário"), 120, y);
        descricao(tsIdentificacao, QStringLiteral("dbeSalario"), QStringLiteral("SALARIO"), 120, y + 16, 120);
        rgTipoConta = Make<TDBRadioGroup>(this, QStringLiteral("rgTipoConta"), tsIdentificacao);
        rgTipoConta->SetCaption(QStringLiteral("Tipo Conta"));
        // Items and Values go by position, so each caption has to be added together with the
        // letter it stores.
        for (const auto &[valor, texto] : {std::pair{"C", "Conta Corrente"}, std::pair{"P", "Conta Poupança"},
                                           std::pair{"S", "Conta Salário"}}) {
            rgTipoConta->Items()->Add(QString::fromUtf8(texto));
            rgTipoConta->Values()->Add(QLatin1String(valor));
        }
        rgTipoConta->SetColumns(3);
        rgTipoConta->SetDataSource(dsFuncionario.get());
        rgTipoConta->SetDataField(QStringLiteral("TIPO_CONTA"));
        rgTipoConta->SetBounds(260, y, 420, 40);
        // the salary account and the codes of the coded lookups (ids at save);
        // a lookup returns the code and its exit reads the description
        const struct {
            // An entry without a lista is a plain edit; one with it also gets a button and a
            // description. The coluna is the place of the code in the list's SELECT: 2 by default,
            // 1 for the SEFIP occurrence, whose query names the code first.
            const char *campo, *legenda;
            int largura;
            const char *lista = nullptr, *descricao = nullptr, *tabela = nullptr;
            int coluna = 2;
        } codigos[] = {
            {"CODIGO_BANCO", "Banco", 50},
            {"CODIGO_AGENCIA", "Agência", 70},
            {"DIGITO_AGENCIA", "Dígito", 30},
            {"CONTA_BANCARIA", "Conta Corrente", 110},
            {"DIGITO_CONTA_BANCARIA", "Dígito", 30},
            {"CODIGO_GRAU_INSTRUCAO", "Grau Instrução", 60,
             "SELECT DESCRICAO AS \"Descrição\", CODIGO_GRAU_INSTRUCAO AS \"Código\" FROM "
             "VORNA_RH.GRAU_INSTRUCAO "
             "WHERE DESCRICAO LIKE :WordSearch ORDER BY DESCRICAO",
             "DESCRICAO_GRAU_INSTRUCAO", "VORNA_RH.GRAU_INSTRUCAO"},
            {"CODIGO_VINCULO_EMPREGATICIO", "Vínculo", 60,
             "SELECT DESCRICAO AS \"Nome\", CODIGO_VINCULO_EMPREGATICIO AS \"Código\" FROM "
             "VORNA_RH.VINCULO_EMPREGATICIO WHERE DESCRICAO LIKE :WordSearch ORDER BY DESCRICAO",
             "DESCRICAO_VINCULO_EMPREGATICIO", "VORNA_RH.VINCULO_EMPREGATICIO"},
            {"CODIGO_OCORRENCIA_SEFIP", "Ocorrência SEFIP", 60,
             "SELECT CODIGO_OCORRENCIA_SEFIP AS \"Código\", DESCRICAO AS \"Descrição\" FROM "
             "VORNA_RH.OCORRENCIA_SEFIP WHERE DESCRICAO LIKE :WordSearch ORDER BY CODIGO_OCORRENCIA_SEFIP",
             "DESCRICAO_OCORRENCIA_SEFIP", "VORNA_RH.OCORRENCIA_SEFIP", 1},
        };
        int x = 8;
        for (const auto &c : codigos) {
            const QString legenda = QString::fromUtf8(c.legenda);
            // A field with a lookup needs 25 more for its button.
            const int largura = c.largura + (c.lista ? 25 : 0);
            // The step to the next field is the wider of the field and its caption, counted at 8
            // per letter, plus 12. "Banco" gives max(50, 40) + 12 = 62; "Grau Instrução" with its
            // button gives max(85, 112) + 12 = 124.
            const int passo = std::max(largura, int(legenda.size()) * 8) + 12;
            auto *l = Make<TLabel>(this, QStringLiteral("lbl") + QLatin1String(c.campo), tsIdentificacao);
            l->SetCaption(legenda);
            l->SetBounds(x, y + 48, passo - 8, 15);
            TDBEdit *e = edit(tsIdentificacao, QStringLiteral("dbe") + QLatin1String(c.campo),
                              QLatin1String(c.campo), x, y + 64, c.largura);
            if (c.lista) {
                const QString campo = QLatin1String(c.campo), descricao = QLatin1String(c.descricao),
                              tabela = QLatin1String(c.tabela);
                // Reads the description for the code in the field and clears it when the code is
                // emptied. It captures copies of the names, because the loop's variables are gone
                // by the time the edit is left. The edit and its lookup button share this step.
                auto saida = [this, campo, descricao, tabela](TObject *) {
                    data::TQuery *q = qryFuncionario.get();
                    if (!basecomum::EmEdicao(q)) return;
                    const QString valor = q->FieldByName(campo).AsString().trimmed();
                    q->FieldByName(descricao).SetValue(
                        valor.isEmpty()
                            ? QVariant()
                            : BuscaCampo(tabela, QStringLiteral("DESCRICAO"), campo, QString(), valor));
                };
                e->OnExit = saida;
                TSpeedButton *b = botaoPesquisa(tsIdentificacao, QStringLiteral("sb") + campo, e,
                                                x + c.largura + 2, y + 64);
                const QString lista = QString::fromUtf8(c.lista);
                const int coluna = c.coluna;
                // Choosing from the list goes on with the edit's own exit step, so the description
                // is refreshed even though the code was not typed.
                b->OnClick = [this, e, lista, coluna, saida](TObject *) {
                    Pesquisa(e, lista, coluna, saida);
                };
            }
            x += passo;
        }
        // the dismissal, as the payroll side wrote it
        const std::pair<const char *, const char *> demissao[] = {{"DATA_DEMISSAO", "Data"},
                                                                  {"CAUSA_DEMISSAO", "Causa"},
                                                                  {"DATA_AVISO_PREVIO", "Data Aviso Prévio"},
                                                                  {"TIPO_AVISO", "Tipo Aviso"},
                                                                  {"CAGED_DEMISSAO", "Caged"}};
        // Three fields per line: the fifth, k = 4, is in column 1 of the second line, at x = 258
        // and y = 394. They are read-only, as the dismissal is not edited on this screen.
        int k = 0;
        for (const auto &[campo, legenda] : demissao) {
            const int dx = 8 + (k % 3) * 250, dy = 350 + (k / 3) * 44;
            rotulo(tsDemissao, QString::fromUtf8(legenda), dx, dy);
            descricao(tsDemissao, QStringLiteral("dbe") + QLatin1String(campo), QLatin1String(campo), dx,
                      dy + 16, 240);
            ++k;
        }
    }
    // admission, experience contract and medical exam
    rotulo(tsAdmissao, QStringLiteral("Data Admissão"), 8, 8);
    dbeDataAdmissao =
        edit(tsAdmissao, QStringLiteral("dbeDataAdmissao"), QStringLiteral("DATA_ADMISSAO"), 8, 24, 100);
    rotulo(tsAdmissao, QStringLiteral("Salário Contratual"), 120, 8);
    dbeSalarioContratual = edit(tsAdmissao, QStringLiteral("dbeSalarioContratual"),
                                QStringLiteral("SALARIO_CONTRATUAL"), 120, 24, 120);
    auto *gbExperiencia = Make<TGroupBox>(this, QStringLiteral("gbExperiencia"), tsAdmissao);
    gbExperiencia->SetCaption(QStringLiteral("Contrato Experiência"));
    gbExperiencia->SetBounds(8, 56, 760, 100);
    rotulo(gbExperiencia, QStringLiteral("Início"), 8, 20);
    // The four contract dates are read-only because AplicaExperiencia derives them from the
    // admission date and the two day counts, which are the parts the user enters.
    dbeInicioExperiencia = descricao(gbExperiencia, QStringLiteral("dbeInicioExperiencia"),
                                     QStringLiteral("DATA_INICIO_EXPERIENCIA"), 8, 36, 100);
    rotulo(gbExperiencia, QStringLiteral("Final"), 116, 20);
    dbeFinalExperiencia = descricao(gbExperiencia, QStringLiteral("dbeFinalExperiencia"),
                                    QStringLiteral("DATA_FINAL_EXPERIENCIA"), 116, 36, 100);
    rotulo(gbExperiencia, QStringLiteral("Primeiro Período"), 224, 20);
    dbeDiasPrimeiroPeriodo = Make<TDBComboBox>(this, QStringLiteral("dbeDiasPrimeiroPeriodo"), gbExperiencia);
    // The usual first-period lengths offered in the box; AplicaExperiencia reads the chosen one
    // back as a number.
    for (const char *d : {"30", "45", "60", "90"})
        dbeDiasPrimeiroPeriodo->Items()->Add(QLatin1String(d));
    dbeDiasPrimeiroPeriodo->SetDataSource(dsFuncionario.get());
    dbeDiasPrimeiroPeriodo->SetDataField(QStringLiteral("DIAS_PRIMEIRO_PERIODO"));
    dbeDiasPrimeiroPeriodo->SetBounds(224, 36, 70, 21);
    rotulo(gbExperiencia, QStringLiteral("Prorrogação"), 310, 20);
    dbeDiasProrrogacao = edit(gbExperiencia, QStringLiteral("dbeDiasProrrogacao"),
                              QStringLiteral("DIAS_PRORROGACAO"), 310, 36, 60);
    rotulo(gbExperiencia, QStringLiteral("Início Prorrogação"), 390, 20);
    dbeInicioProrrogacao = descricao(gbExperiencia, QStringLiteral("dbeInicioProrrogacao"),
                                     QStringLiteral("DATA_INICIO_PRORROGACAO"), 390, 36, 100);
    rotulo(gbExperiencia, QStringLiteral("Final Prorrogação"), 560, 20);
    dbeFinalProrrogacao = descricao(gbExperiencia, QStringLiteral("dbeFinalProrrogacao"),
                                    QStringLiteral("DATA_FINAL_PRORROGACAO"), 560, 36, 100);
    rgPeriodicidadeExame = Make<TDBRadioGroup>(this, QStringLiteral("rgPeriodicidadeExame"), tsAdmissao);
    rgPeriodicidadeExame->SetCaption(QStringLiteral("Periodicidade"));
    rgPeriodicidadeExame->Items()->Add(QStringLiteral("6 meses"));
    rgPeriodicidadeExame->Items()->Add(QStringLiteral("12 meses"));
    rgPeriodicidadeExame->Values()->Add(QStringLiteral("6"));
    rgPeriodicidadeExame->Values()->Add(QStringLiteral("12"));
    rgPeriodicidadeExame->SetColumns(2);
    rgPeriodicidadeExame->SetDataSource(dsFuncionario.get());
    rgPeriodicidadeExame->SetDataField(QStringLiteral("PERIODICIDADE_EXAME"));
    rgPeriodicidadeExame->SetBounds(8, 164, 240, 40);
    rotulo(tsAdmissao, QStringLiteral("Realizado em"), 260, 164);
    dbeDataUltimoExame = edit(tsAdmissao, QStringLiteral("dbeDataUltimoExame"),
                              QStringLiteral("DATA_ULTIMO_EXAME"), 260, 180, 100);
    {
        // The first two boxes go on the admission page at x = 8 and 208; the third, ESTAGIARIO,
        // goes on the identification page at x = 500.
        int i = 0;
        for (const char *campo : {"APRENDIZ", "CONTRIBUICAO_SINDICAL_ADMISSAO", "ESTAGIARIO"}) {
            auto *cb = Make<TDBCheckBox>(this, QStringLiteral("chk") + QLatin1String(campo),
                                         i < 2 ? static_cast<TWinControl *>(tsAdmissao) : tsIdentificacao);
            cb->SetCaption(i == 0   ? QStringLiteral("Aprendiz")
                           : i == 1 ? QStringLiteral("Contribuiu Sindical Ano Admissão")
                                    : QStringLiteral("Estagiário"));
            cb->SetDataSource(dsFuncionario.get());
            cb->SetDataField(QLatin1String(campo));
            cb->SetBounds(i < 2 ? 8 + i * 200 : 500, i < 2 ? 212 : 24, i == 1 ? 280 : 180, 20);
            FlagsFolha[QLatin1String(campo)] = cb;
            ++i;
        }
    }
    // calculation flags, two columns
    {
        int i = 0;
        for (const funcionario::FlagFolha &fl : funcionario::FlagsCalculo()) {
            auto *cb = Make<TDBCheckBox>(this, QStringLiteral("chk") + QLatin1String(fl.coluna), tsCalculo);
            cb->SetCaption(QString::fromUtf8(fl.legenda));
            cb->SetDataSource(dsFuncionario.get());
            cb->SetDataField(QLatin1String(fl.coluna));
            cb->SetBounds((i % 2) * 390 + 8, (i / 2) * 24 + 8, 300, 20);
            FlagsFolha[QLatin1String(fl.coluna)] = cb;
            ++i;
        }
        // The percentage edit takes its height from this flag's box, so
        // POSSUI_ADICIONAL_INSALUBRIDADE has to be among the calculation flags built just above.
        TDBCheckBox *insalubridade = FlagsFolha[QStringLiteral("POSSUI_ADICIONAL_INSALUBRIDADE")];
        dbePercentualInsalubridade =
            edit(tsCalculo, QStringLiteral("dbePercentualInsalubridade"),
                 QStringLiteral("PERCENTUAL_INSALUBRIDADE"), 698, insalubridade->Top(), 60);
        lblPercentualInsalubridade =
            Make<TLabel>(this, QStringLiteral("lblPercentualInsalubridade"), tsCalculo);
        lblPercentualInsalubridade->SetCaption(QStringLiteral("%"));
        lblPercentualInsalubridade->SetBounds(762, insalubridade->Top() + 3, 15, 15);
        // A click re-runs the page's show step, so the percentage appears or disappears with the
        // flag.
        insalubridade->OnClick = [this](TObject *) { tsCalculoShow(); };
    }
    B_Readmitir =
        botao(tsDemissao, QStringLiteral("B_Readmitir"), QStringLiteral("Readmitir Funcionário"), 4);
    B_Readmitir->SetWidth(160);
    B_ExibirDetalhes =
        botao(tsDemissao, QStringLiteral("B_ExibirDetalhes"), QStringLiteral("Exibir Detalhes"), 170);
    B_ExibirDetalhes->SetWidth(120);
    // Besides taking the user back, this button marks the state: while it is visible, the screen
    // shows a past employment opened by B_ExibirDetalhesClick. The save button's handlers and
    // FormCloseQuery read its visibility to keep such a row from being saved.
    B_Retornar = basecomum::BotaoBarra(this, Panel_ToolBar, QStringLiteral("B_Retornar"),
                                       QStringLiteral("Retornar ao funcionário principal"),
                                       QStringLiteral("Retornar ao funcionário principal"), 188);
    B_Retornar->SetWidth(200);
    B_Retornar->SetVisible(false);
    auto *gbDemissoes = Make<TGroupBox>(this, QStringLiteral("gbRegistroDemissoes"), tsDemissao);
    gbDemissoes->SetCaption(QStringLiteral("Registro Demissões"));
    gbDemissoes->SetBounds(0, 40, 600, 300);
    // This grid sits in a group box and has another size, so it is built without the grade helper.
    // Its rows are already read by AbreQuery.
    gradesPendentes_[tsDemissao] = [this, gbDemissoes] {
        grdRegistroDemissoes = Make<TDBGrid>(this, QStringLiteral("grdRegistroDemissoes"), gbDemissoes);
        grdRegistroDemissoes->SetBounds(4, 18, 590, 276);
        grdRegistroDemissoes->SetReadOnly(true);
        grdRegistroDemissoes->SetDataSource(dsRegistroDemissoes.get());
        entidade::Coluna(grdRegistroDemissoes, QStringLiteral("CODIGO_RE"), QStringLiteral("Número Registro"),
                         120);
        entidade::Coluna(grdRegistroDemissoes, QStringLiteral("DATA_ADMISSAO"),
                         QStringLiteral("Data Admissão"), 120);
        entidade::Coluna(grdRegistroDemissoes, QStringLiteral("DATA_DEMISSAO"),
                         QStringLiteral("Data Demissão"), 120);
    };

    // Creates just the sub-tabs; the boxes and radios inside them wait for the page's first show.
    // Code that runs earlier must not touch those controls without testing permissoesMontadas_.
    MontaPermissoes();

    dbeEmpresa->OnExit = [this](TObject *s) { dbeEmpresaExit(s); };
    dbeObjCusto->OnExit = [this](TObject *s) { dbeObjCustoExit(s); };
    dbeUserName->OnExit = [this](TObject *s) { dbeUserNameExit(s); };
    DBEdit2->OnExit = [this](TObject *s) { DBEdit2Exit(s); };
    DBECodigoFuncao->OnExit = [this](TObject *s) { DBECodigoFuncaoExit(s); };
    edtSeguradora->OnExit = [this](TObject *s) { edtSeguradoraExit(s); };
    dbePisPasep->OnExit = [this](TObject *s) { dbePisPasepExit(s); };
    sbReferencia->OnClick = [this](TObject *s) { sbReferenciaClick(s); };
    B_AdicionaEmpresa->OnClick = [this](TObject *s) { B_AdicionaEmpresaClick(s); };
    B_ExcluiEmpresa->OnClick = [this](TObject *s) { B_ExcluiEmpresaClick(s); };
    B_AdicionaSubordinado->OnClick = [this](TObject *s) { B_AdicionaSubordinadoClick(s); };
    B_ExcluiSubordinado->OnClick = [this](TObject *s) { B_ExcluiSubordinadoClick(s); };
    B_Readmitir->OnClick = [this](TObject *s) { B_ReadmitirClick(s); };
    B_ExibirDetalhes->OnClick = [this](TObject *s) { B_ExibirDetalhesClick(s); };
    B_Retornar->OnClick = [this](TObject *s) { B_RetornarClick(s); };
    B_AdicionaDependente->OnClick = [this](TObject *) { DependenteClick(true); };
    B_ModificaDependente->OnClick = [this](TObject *) { DependenteClick(false); };
    B_ExcluiDependente->OnClick = [this](TObject *s) { B_ExcluiDependenteClick(s); };
    edtCopiaOrigem->OnExit = [this](TObject *s) { edtCopiaOrigemExit(s); };
    B_Copiar->OnClick = [this](TObject *s) { B_CopiarClick(s); };
    B_MarcaObjetoCusto->OnClick = [this](TObject *s) { MarcaObjetoCustoClick(s); };
    // The argument picks the action on the active cost objects: 1 links them, 0 unlinks them and
    // -1 swaps the two states.
    B_SelecionarTodos->OnClick = [this](TObject *) { MarcaTodosObjetosCusto(1); };
    B_DesmarcarTodos->OnClick = [this](TObject *) { MarcaTodosObjetosCusto(0); };
    B_InverterSelecao->OnClick = [this](TObject *) { MarcaTodosObjetosCusto(-1); };
    // The grid is made before the query is read, so it is there to show the rows. This list is
    // re-read at each show, unlike those opened through AbreLista, which are read again only after
    // being closed.
    tsObjetosCusto->OnShow = [this](TObject *) {
        MontaGrade(tsObjetosCusto);
        AbreObjetosCusto();
    };
    tsDocumentos->OnShow = [this](TObject *) { CarregaFoto(); };
    tsArquivos->OnShow = [this](TObject *) {
        MontaGrade(tsArquivos);
        AbreArquivos();
    };
    // Three pages with the same pattern: build the grid on the first show, then open the list
    // unless it is open already. AbreQuery closes these lists whenever another row is opened, so a
    // page shown later does not present the previous employee's data.
    for (auto [aba, lista] :
         {std::pair{tsEmpresas, qryEmpresas.get()}, std::pair{tsSubordinados, qrySubordinados.get()},
          std::pair{tsDependentes, qryFuncDependente.get()}})
        aba->OnShow = [this, aba, lista](TObject *) {
            MontaGrade(aba);
            AbreLista(lista);
        };
    // Builds the grid and nothing more; the dismissals were read along with the row.
    tsDemissao->OnShow = [this](TObject *) { MontaGrade(tsDemissao); };
    B_AdicionaArquivo->OnClick = [this](TObject *s) { B_AdicionaArquivoClick(s); };
    B_ExcluiArquivo->OnClick = [this](TObject *s) { B_ExcluiArquivoClick(s); };
    imgFoto->OnDblClick = [this](TObject *s) { imgFotoDblClick(s); };
    imgAssinatura->OnDblClick = [this](TObject *s) { imgAssinaturaDblClick(s); };
    tsFolha->OnShow = [this](TObject *) { tsFolhaShow(); };
    // the permission boxes are built when their page is first shown
    tsPermissoes->OnShow = [this](TObject *) { MontaCaixasPermissao(); };
    tsAdmissao->OnShow = [this](TObject *) { tsAdmissaoShow(); };
    tsCalculo->OnShow = [this](TObject *) { tsCalculoShow(); };
    dbeDataAdmissao->OnExit = [this](TObject *s) { dbeDataAdmissaoExit(s); };
    dbeDiasPrimeiroPeriodo->OnExit = [this](TObject *) { AplicaExperiencia(); };
    dbeDiasProrrogacao->OnExit = [this](TObject *) { AplicaExperiencia(); };
    // Keeps the description in step with the typed FPAS code, and empties it when the code is
    // emptied. Outside an edit there is no row to write to.
    dbeCodigoFPAS->OnExit = [this](TObject *) {
        if (!Editando()) return;
        const QString codigo = Texto(qryFuncionario.get(), "CODIGO_FPAS");
        qryFuncionario->FieldByName(QStringLiteral("DESCRICAO_FPAS"))
            .SetValue(codigo.isEmpty()
                          ? QVariant()
                          : BuscaCampo(QStringLiteral("VORNA_RH.FPAS"), QStringLiteral("DESCRICAO"),
                                       QStringLiteral("CODIGO_FPAS"), QString(), codigo));
    };
    // The button tests the edit's state itself, since the company is chosen just while the row is
    // new. The query has no :WordSearch, so Pesquisa opens the list without a word filter.
    sbEmpresa->OnClick = [this](TObject *) {
        if (!dbeEmpresa->Enabled()) return;
        Pesquisa(dbeEmpresa,
                 QStringLiteral("SELECT RAZAO_SOCIAL AS \"Razão Social\", CODIGO_EMPRESA AS \"Código\" FROM "
                                "VORNA_FIS.EMPRESA ORDER BY RAZAO_SOCIAL"),
                 2, [this](TObject *s) { dbeEmpresaExit(s); });
    };
    // Lists logins of the database itself. The name is returned and not the code, as the row
    // stores the login by name; the search word is raised to upper case to match.
    sbUserName->OnClick = [this](TObject *) {
        Pesquisa(
            dbeUserName,
            QStringLiteral("SELECT USERNAME AS \"Usuário\", CODIGO_USUARIO AS \"Código\" FROM "
                           "VORNA_RH.USUARIOS_BANCO() WHERE USERNAME LIKE UPPER(:WordSearch) ORDER BY 1"),
            1, [this](TObject *s) { dbeUserNameExit(s); });
    };
    sbFuncao->OnClick = [this](TObject *) {
        Pesquisa(DBECodigoFuncao,
                 QStringLiteral("SELECT DESCRICAO AS \"Descrição\", CODIGO_FUNCAO AS \"Código\" FROM "
                                "VORNA_RH.FUNCAO WHERE DESCRICAO LIKE :WordSearch ORDER BY DESCRICAO"),
                 2, [this](TObject *s) { DBECodigoFuncaoExit(s); });
    };
    sbSeguradora->OnClick = [this](TObject *) {
        Pesquisa(
            edtSeguradora,
            QStringLiteral("SELECT ID_SEGURADORA AS \"Código\", NOME AS \"Nome\" FROM VORNA_FIS.SEGURADORA "
                           "WHERE NOME LIKE :WordSearch ORDER BY NOME"),
            1, [this](TObject *s) { edtSeguradoraExit(s); });
    };
    // Nothing is described next to the state code, so the step after the choice is empty.
    sbUF->OnClick = [this](TObject *) {
        Pesquisa(DBEdit18,
                 QStringLiteral("SELECT UF AS \"UF\", NOME AS \"Nome\" FROM VORNA_MAT.ESTADO WHERE NOME LIKE "
                                ":WordSearch ORDER BY NOME"),
                 1, [](TObject *) {});
    };
    // Offers active cost objects that are not yet linked to this employee. The SQL is put together
    // at the click, so it carries the code of the row then on screen; the code enters as a number
    // turned into digits, which cannot break the statement.
    sbObjCusto->OnClick = [this](TObject *) {
        Pesquisa(
            dbeObjCusto,
            QStringLiteral("SELECT O.DESCRICAO AS \"Descrição\", O.CODIGO_OBJETO_CUSTO AS \"Código\" FROM "
                           "VORNA_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1 AND NOT EXISTS (SELECT 1 FROM "
                           "VORNA_GER.OBJETO_CUSTO_FUNCIONARIO L WHERE L.CODIGO_OBJETO_CUSTO = "
                           "O.CODIGO_OBJETO_CUSTO AND L.CODIGO_FUNCIONARIO = ") +
                QString::number(
                    qryFuncionario->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).AsLargeInt()) +
                QStringLiteral(") AND O.DESCRICAO LIKE :WordSearch ORDER BY O.DESCRICAO"),
            2, [this](TObject *s) { dbeObjCustoExit(s); });
    };
    // Offers active accounts without child accounts, the same two conditions AntesDeGravar checks,
    // so an account picked here is not refused later on those grounds.
    sbConta->OnClick = [this](TObject *) {
        Pesquisa(
            DBEdit2,
            QStringLiteral("SELECT C.CONTA AS \"Conta\", C.DESCRICAO AS \"Descrição\" FROM "
                           "VORNA_FIS.CONTA_CONTABIL C WHERE C.DESCRICAO LIKE :WordSearch AND C.ATIVA = 1 "
                           "AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0 ORDER BY "
                           "C.CONTA"),
            1, [this](TObject *s) { DBEdit2Exit(s); });
    };
    OnCloseQuery = [this](TObject *s, bool &c) { FormCloseQuery(s, c); };
    // Hooked to the post, so the checks run on whatever path posts the row, and an abort in them
    // leaves the row in edit with what was typed.
    qryFuncionario->BeforePost = [this](data::TDataSet *d) { AntesDeGravar(d); };
    qryFuncionario->OnNewRecord = [this](data::TDataSet *d) { NovaLinha(d); };
    // Remembers the admission date the row came with. dbeDataAdmissaoExit and AntesDeGravar
    // compare with it to tell whether the user changed the date.
    qryFuncionario->AfterScroll = [this](data::TDataSet *d) {
        oldDataAdmissao = d->FieldByName(QStringLiteral("DATA_ADMISSAO")).AsDateTime().date();
    };
    // data changes enable saving an open employment only
    dsFuncionario->OnDataChange = [this](data::TDataSource *) {
        if (Editando() && !Demitido() && !B_Retornar->Visible() && ativaEntidade_) B_Grava->SetEnabled(true);
    };
    // A state change sets the save button both ways, on and off, while a data change above can
    // just switch it on. The menu item then copies the button, so the two agree.
    dsFuncionario->OnStateChange = [this](data::TDataSource *) {
        B_Grava->SetEnabled(Editando() && !Demitido() && !B_Retornar->Visible() && ativaEntidade_);
        Grava1->SetEnabled(B_Grava->Enabled());
    };
    // Coming to the permissions page starts at its first sub-tab and brings the boxes in line with
    // the row. The false says that no box was clicked.
    PageControl1->OnChange = [this](TObject *) {
        if (PageControl1->ActivePage() == tsPermissoes) {
            PageControl2->SetActivePageIndex(0);
            AplicaDependencias(false);
        }
    };

    // Opens the employee of the entity shown in the detail screen, with no filter by register or
    // company. Without that screen the entity id is 0.
    AbreQuery(F_Entidade2_Detalhe
                  ? F_Entidade2_Detalhe->qryEntidade->FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat()
                  : 0,
              0, 0);
}

TF_Entidade2_Funcionario::~TF_Entidade2_Funcionario() {
    // The global may already point to a newer instance; clearing it without the test would lose
    // that one.
    if (F_Entidade2_Funcionario == this) F_Entidade2_Funcionario = nullptr;
}

void TF_Entidade2_Funcionario::MontaPermissoes() {
    // One sub-tab per name of AbasPermissao(), kept in abasPermissao_ under its caption, which is
    // how MontaCaixasPermissao finds the sheet a flag belongs to. A flag's aba therefore has to
    // match one of these names letter for letter.
    PageControl2 = Make<TPageControl>(this, QStringLiteral("PageControl2"), tsPermissoes);
    PageControl2->SetBounds(0, 0, 990, 560);
    int n = 0;
    for (const QString &a : funcionario::AbasPermissao()) {
        auto *t = Make<TTabSheet>(this, QStringLiteral("tsPermissao%1").arg(++n));
        t->SetPageControl(PageControl2);
        t->SetCaption(a);
        abasPermissao_[a] = t;
    }
    // The sheet exists but its tab is hidden: flags assigned to it get a box and take part in the
    // dependencies without being offered to the user. AbasPermissao() must contain this name, or
    // there is no sheet to hide.
    abasPermissao_[QStringLiteral("Folha Pagamento")]->SetTabVisible(false);
}

// Builds the boxes and radios once, then makes them look as if they had existed from the start: it
// takes over the budget state, the captions that depend on the company, and the enabling steps
// recorded by Habilitou. The order of these parts matters, as the notes inside tell.
void TF_Entidade2_Funcionario::MontaCaixasPermissao() {
    if (permissoesMontadas_) return;
    // Components from this index on are the ones made here. The replay at the end touches just
    // those, as the older ones received their state when the steps first ran.
    const int primeiro = ComponentCount();
    std::map<QString, TTabSheet *> &abas = abasPermissao_;
    std::map<QString, int> linhas;
    TTabSheet *producao = abas[QStringLiteral("Produção")];
    gbFormaEntrada = Make<TGroupBox>(this, QStringLiteral("gbFormaEntrada"), producao);
    gbFormaEntrada->SetCaption(QStringLiteral("Forma de Entrada"));
    // two columns of boxes per sub-tab, the dependent ones indented
    for (const funcionario::Permissao &p : funcionario::Permissoes()) {
        // Flags without a sub-tab live in the row alone: they get a default and are saved, but
        // have no box.
        if (!*p.aba) continue;
        const QString aba = QString::fromUtf8(p.aba);
        TTabSheet *t = abas[aba];
        // two columns; a long caption takes a whole line
        const bool longa = QString::fromUtf8(p.legenda).size() > 80;
        // A long caption begins on an even cell and uses up two. With 3 cells taken it skips to
        // cell 4, at x = 8 and y = 2 * 22 + 8 = 52, and the count ends at 6, the start of the next
        // line.
        if (longa && linhas[aba] % 2) ++linhas[aba];
        const int i = linhas[aba]++;
        if (longa) ++linhas[aba];
        TWinControl *pai = t;
        int x = (i % 2) * 490 + 8, y = (i / 2) * 22 + 8;
        int largura = longa ? 960 : 470;
        // Flags that appear with their box go into the group box, in two fixed rows, and give
        // their cell back below. Dependencias shows or hides the group as a whole, so they need no
        // visibility of their own.
        if (p.dependencia == funcionario::Dependencia::Mostra) {
            pai = gbFormaEntrada;
            x = 8;
            y = QLatin1String(p.coluna) == QLatin1String("PESAGEM_DESOSSA_MANUAL") ? 40 : 18;
            largura = 280;
        } else if (p.dependencia == funcionario::Dependencia::Habilita) {
            // The indent is taken from the width too, so the right edge of the column stays where
            // it was.
            x += 16;
            largura -= 16;
        }
        auto *cb = Make<TDBCheckBox>(this, QStringLiteral("chk") + QLatin1String(p.coluna), pai);
        cb->SetCaption(QString::fromUtf8(p.legenda));
        if (*p.dica) {
            cb->SetHint(QString::fromUtf8(p.dica));
            cb->ShowHint = true;
        }
        if (QLatin1String(p.coluna) == QLatin1String(kModoEdoc)) {
            cb->ValueChecked = QStringLiteral("V");
            cb->ValueUnchecked = QStringLiteral("I");
        }
        cb->SetDataSource(dsFuncionario.get());
        cb->SetDataField(QLatin1String(p.coluna));
        cb->SetBounds(x, y, largura, 20);
        const QString coluna = QLatin1String(p.coluna);
        // The click hands over the column of the box, which is how Dependencias knows which
        // dependents to clear and which default mode to fill in.
        cb->OnClick = [this, coluna](TObject *) { AplicaDependencias(true, coluna); };
        Flags[coluna] = cb;
        // Undoes the cell counted above, so the following box of the sheet does not leave a gap.
        if (pai == gbFormaEntrada) linhas[aba]--;
    }
    {
        const int i = linhas[QStringLiteral("Produção")] + 1;
        gbFormaEntrada->SetBounds(24, (i / 2) * 22 + 8, 300, 64);
    }
    // Makes a radio group bound to a column. Captions and stored values are paired by position, so
    // both lists must have the same length and order; the items stand in a single line.
    auto radios = [this](TWinControl *pai, const QString &nome, const QString &caption, const QString &campo,
                         const QStringList &itens, const QStringList &valores, int y) {
        auto *r = Make<TDBRadioGroup>(this, nome, pai);
        r->SetCaption(caption);
        for (const QString &i : itens)
            r->Items()->Add(i);
        for (const QString &v : valores)
            r->Values()->Add(v);
        r->SetColumns(int(itens.size()));
        r->SetDataSource(dsFuncionario.get());
        r->SetDataField(campo);
        r->SetBounds(8, y, 500, 40);
        return r;
    };
    TTabSheet *vendas = abas[QStringLiteral("Vendas")], *financeiro = abas[QStringLiteral("Financeiro")],
              *outros = abas[QStringLiteral("Outros")];
    // First free height below the boxes of the sheet: with 5 cells used, 3 lines * 22 + 12 = 78.
    // The radio groups go there, 44 apart.
    const int fimVendas = (linhas[QStringLiteral("Vendas")] + 1) / 2 * 22 + 12;
    rgModoComissao =
        radios(vendas, QStringLiteral("rgModoComissao"), QStringLiteral("Alterar Comissão"),
               QStringLiteral("MODO_ALTERACAO_COMISSAO"),
               {QStringLiteral("Para Cima"), QStringLiteral("Para Baixo"), QStringLiteral("Ambos")},
               {"0", "1", "2"}, fimVendas);
    // Two radio groups share the field APROVACAO_PEDIDO and the same place. They store the same
    // four values under different captions, and MostraAprovacaoPedido shows the one that fits the
    // company.
    rgAprovacaoPedido =
        radios(vendas, QStringLiteral("rgAprovacaoPedido"), QStringLiteral("Permitir Aprovar Pedidos"),
               QStringLiteral("APROVACAO_PEDIDO"), funcionario::ItensAprovacaoPedido(false),
               {"0", "1", "2", "3"}, fimVendas + 44);
    rgAprovacaoPedidoAgri =
        radios(vendas, QStringLiteral("rgAprovacaoPedidoAgri"), QStringLiteral("Permitir Aprovar Pedidos"),
               QStringLiteral("APROVACAO_PEDIDO"), funcionario::ItensAprovacaoPedido(true),
               {"0", "1", "2", "3"}, fimVendas + 44);
    rgAprovacaoPedidoAgri->SetVisible(false);
    const int fimFinanceiro = (linhas[QStringLiteral("Financeiro")] + 1) / 2 * 22 + 12;
    rgAprovacaoModo =
        radios(financeiro, QStringLiteral("rgAprovacaoModo"), QStringLiteral("Modo"),
               QStringLiteral("APROVACAO_MODO"), {QStringLiteral("Visto"), QStringLiteral("Aprovação")},
               {"V", "A"}, fimFinanceiro);
    rgLiberacaoModo = radios(financeiro, QStringLiteral("rgLiberacaoModo"), QStringLiteral("Modo"),
                             QStringLiteral("LIBERACAO_MODO"),
                             {QStringLiteral("Contábil"), QStringLiteral("Estoque"),
                              QStringLiteral("Financeiro"), QStringLiteral("Fiscal")},
                             {"C", "E", "F", "I"}, fimFinanceiro + 44);
    const int fimOutros = (linhas[QStringLiteral("Outros")] + 1) / 2 * 22 + 12;
    // Not bound to the row, because the table has no such flag on this screen: ticked means that
    // APROVACAO_ORCAMENTO holds a mode. The state lives in pagamentoOrcamento_, which is valid
    // even before this box exists.
    cbPagamentoOrcamento = Make<TCheckBox>(this, QStringLiteral("cbPagamentoOrcamento"), outros);
    cbPagamentoOrcamento->SetCaption(QStringLiteral("Pagamento Orçamento"));
    cbPagamentoOrcamento->SetBounds(8, fimOutros, 300, 20);
    rgAprovacaoOrcamento =
        radios(outros, QStringLiteral("rgAprovacaoOrcamento"), QStringLiteral("Modo"),
               QStringLiteral("APROVACAO_ORCAMENTO"), {QStringLiteral("Visto"), QStringLiteral("Aprovação")},
               {"V", "A"}, fimOutros + 24);
    // Set before the steps below, since Dependencias touches the controls, and Habilitou stops
    // recording, once this is true. The pointers it relies on have all been assigned by now.
    permissoesMontadas_ = true;
    // the page shows what the row and the screen held while it was not built
    cbPagamentoOrcamento->SetChecked(pagamentoOrcamento_);
    // Assigned after the SetChecked above, so that restoring the state does not count as a click
    // of the user and start an edit.
    cbPagamentoOrcamento->OnClick = [this](TObject *) {
        pagamentoOrcamento_ = cbPagamentoOrcamento->Checked();
        PagamentoOrcamentoClick();
    };
    MostraAprovacaoPedido();
    // the integrated load-manifest caption follows the company's route planner
    if (TDBCheckBox *cb = Flags[QStringLiteral("PERMITE_ALTERAR_ROM_INTEGRADO")]) {
        // Null when the company has no parameter row; the caption function is told so by its first
        // argument and gets a null layout.
        auto p =
            BuscaRegistro(QStringLiteral("VORNA_VEN.PARAMETROS"), QStringLiteral("LAYOUT_EXPORTACAO_DADOS"),
                          QStringLiteral("CODIGO_EMPRESA"), QString(), EmpresaAtual());
        cb->SetCaption(funcionario::LegendaRomaneioIntegrado(
            p != nullptr,
            p ? p->ParamByName(QStringLiteral("LAYOUT_EXPORTACAO_DADOS")).AsString() : QVariant()));
    }
    // what enabled or disabled the screen's controls meanwhile, in its order
    for (const auto &[passo, ativa] : habilitacoesPendentes_) {
        // A step over the form's components is repeated for the new ones alone. Applying it to
        // older controls again could undo what was enabled or disabled one by one since.
        if (passo == Habilitacao::Componentes) {
            for (int i = primeiro; i < ComponentCount(); ++i)
                HabilitaComponente(Components(i), ativa);
        } else if (passo == Habilitacao::Controles) {
            // This step covered the whole form; here it is repeated sheet by sheet, which reaches
            // the new controls and leaves the other pages alone.
            for (const auto &[nome, aba] : abas)
                HabilitaControles(aba, ativa);
        } else {
            // Only the controls are adjusted. The changes to the row's fields were made when the
            // step first ran, and repeating them here could alter data merely because a page was
            // opened.
            Dependencias(false, QString(), true);
        }
    }
    habilitacoesPendentes_.clear();
}

bool TF_Entidade2_Funcionario::Visivel(TTabSheet *aba) const {
    // Climbs from the sheet to the sheet that holds its page control, and so on; one inactive
    // sheet on the way hides what is inside. For tsDependentes it checks PageControl3 and then
    // tsFolha in PageControl1, where the cast gives null and the loop ends.
    for (TTabSheet *a = aba; a; a = dynamic_cast<TTabSheet *>(a->PageControl()->Parent()))
        if (a->PageControl()->ActivePage() != a) return false;
    return true;
}

void TF_Entidade2_Funcionario::AbreLista(data::TQuery *lista) {
    // The parameters were set by AbreQuery or by a handler, so opening is all that is left. An
    // open list is not read again, which keeps its current line.
    if (!lista->Active()) lista->Open();
}

void TF_Entidade2_Funcionario::MontaGrade(TTabSheet *aba) {
    auto it = gradesPendentes_.find(aba);
    if (it == gradesPendentes_.end()) return;
    // The builder is taken out and erased before it runs, so showing the page again, even during
    // the build, does not create a second grid.
    const std::function<void()> monta = std::move(it->second);
    gradesPendentes_.erase(it);
    monta();
}

// Goes by the company the user is working in, not the row's company. It uses radios that exist
// once MontaCaixasPermissao has made them, so AtualizaParametros tests permissoesMontadas_ before
// the call.
void TF_Entidade2_Funcionario::MostraAprovacaoPedido() {
    // the order-approval radio of the current company's business line
    const bool agri =
        RamoAtividadeEmpresa(EmpresaAtual().toDouble()).trimmed().toUpper() == QLatin1String("AGRI");
    rgAprovacaoPedidoAgri->SetVisible(agri);
    rgAprovacaoPedido->SetVisible(!agri);
}

void TF_Entidade2_Funcionario::PagamentoOrcamentoClick() {
    if (!qryFuncionario->Active()) return;
    // The box is not bound to a field, so the edit has to be started by hand. Without a row
    // nothing is inserted: Dependencias then finds the row not in edit and changes no field.
    if (!Editando() && !qryFuncionario->IsEmpty()) qryFuncionario->Edit();
    // The name stands for the box and is not a column of the row; Dependencias compares it and
    // does not look it up as a field.
    AplicaDependencias(true, QStringLiteral("PAGAMENTO_ORCAMENTO"));
}

// Sets the budget state from the row, with or without the box on screen. Once the page is built
// the box itself carries the change; before that, the member is set and the click step is run
// directly.
void TF_Entidade2_Funcionario::DefinePagamentoOrcamento(bool marcado) {
    if (permissoesMontadas_) {
        cbPagamentoOrcamento->SetChecked(marcado);
        return;
    }
    // as the box does: a change is a click
    if (marcado == pagamentoOrcamento_) return;
    pagamentoOrcamento_ = marcado;
    PagamentoOrcamentoClick();
}

// Records an enabling step for permission controls that do not exist yet; once they do, it has
// nothing to record. Componentes(true), Dependencias, Dependencias, Controles(false), Dependencias
// leaves Controles(false), Dependencias.
void TF_Entidade2_Funcionario::Habilitou(Habilitacao passo, bool ativa) {
    if (permissoesMontadas_) return;
    auto &l = habilitacoesPendentes_;
    // enabling or disabling every control makes what came before moot; a
    // step repeated over the same controls replaces the one before
    if (passo == Habilitacao::Controles) l.clear();
    // Just a direct repetition is replaced. The same step further back stays, because a different
    // step in between may have changed controls that both of them reach.
    if (!l.empty() && l.back().first == passo && passo != Habilitacao::Controles) l.pop_back();
    l.emplace_back(passo, ativa);
}

bool TF_Entidade2_Funcionario::Marcado(const char *coluna) const {
    // Reads the row and not the box, so it answers equally before the page is built. The ticked
    // value differs by column, "V" for one and "1" for the rest; a column without a box has none
    // and counts as clear.
    const QString *valor = ValorMarcado(QLatin1String(coluna));
    return valor && TDBCheckBox::Holds(qryFuncionario->FindField(QLatin1String(coluna)), *valor);
}

bool TF_Entidade2_Funcionario::Editando() const {
    // Also true for a row being inserted; AtualizaParametros tests the state further where that
    // difference matters.
    return basecomum::EmEdicao(qryFuncionario.get());
}

bool TF_Entidade2_Funcionario::Demitido() const {
    // Refers to the current row. A closed or empty query counts as not dismissed, so a new
    // employee can be entered.
    return qryFuncionario->Active() && !qryFuncionario->IsEmpty() &&
           !qryFuncionario->FieldByName(QStringLiteral("DATA_DEMISSAO")).IsNull();
}

// With limpa true, coluna names the box just clicked; with false, the row is being shown and no
// box is named.
void TF_Entidade2_Funcionario::AplicaDependencias(bool limpa, const QString &coluna) {
    Dependencias(limpa, coluna, false);
}

// Brings the dependent permissions in line with the boxes they follow, in the row and, once built,
// in the controls. It may run before the page exists, so each use of a control is guarded by
// mostra and each change of a field by muda; keep that split when adding a rule.
void TF_Entidade2_Funcionario::Dependencias(bool limpa, const QString &coluna, bool soControles) {
    if (!qryFuncionario->Active()) return;
    const bool mostra = permissoesMontadas_;
    // Remembered for the time the page is built; the boolean has no meaning for this step.
    if (!mostra) Habilitou(Habilitacao::Dependencias, false);
    const bool muda = !soControles;
    for (const funcionario::Permissao &p : funcionario::Permissoes()) {
        if (!*p.depende || !*p.aba) continue;
        // Asked anew for each flag, so one cleared earlier in this pass already counts as clear
        // for a flag that follows it further down the table.
        const bool ligado = Marcado(p.depende);
        if (p.dependencia == funcionario::Dependencia::Habilita) {
            // Two conditions at once: the box it follows is ticked and the user is an
            // administrator.
            if (mostra) Flags[QLatin1String(p.coluna)]->SetEnabled(ligado && administrador_);
            // a click on the box it follows clears it; on show only a clear one does
            const bool limpaEsta = limpa ? coluna == QLatin1String(p.depende) : !ligado && !p.zeraNaGravacao;
            // A click on the followed box clears its dependents whether it ends ticked or not, so
            // they start clear again. On show, flags marked zeraNaGravacao are left alone, as
            // ForcaDependentes sets those to 0 at the save. A flag already clear is not written,
            // which avoids a needless change of the row.
            if (muda && limpaEsta && Editando() && Marcado(p.coluna))
                qryFuncionario->FieldByName(QLatin1String(p.coluna)).SetAsInteger(0);
        }
    }
    // The group holding the manual-weighing flags follows this one permission.
    if (mostra) gbFormaEntrada->SetVisible(Marcado("PERMITE_PESAGEM_DESOSSA_MANUAL"));
    const bool aprova = Marcado("APROVACAO_PAGAMENTO");
    if (mostra) rgAprovacaoModo->SetVisible(aprova);
    // Ticking payment approval gives a row without a mode the first choice, "V", so the box is not
    // left ticked with no mode. It happens on the click on that box and not when a row is shown.
    if (muda && aprova && coluna == QLatin1String("APROVACAO_PAGAMENTO") && Editando() &&
        SemModo(Texto(qryFuncionario.get(), "APROVACAO_MODO")))
        qryFuncionario->FieldByName(QStringLiteral("APROVACAO_MODO")).SetAsString(QStringLiteral("V"));
    const bool libera = Marcado("LIBERAR_BLOQUEIOS");
    if (mostra) rgLiberacaoModo->SetVisible(libera);
    // Same rule for the release box, whose first choice is "C".
    if (muda && libera && coluna == QLatin1String("LIBERAR_BLOQUEIOS") && Editando() &&
        SemModo(Texto(qryFuncionario.get(), "LIBERACAO_MODO")))
        qryFuncionario->FieldByName(QStringLiteral("LIBERACAO_MODO")).SetAsString(QStringLiteral("C"));
    if (mostra) rgAprovacaoOrcamento->SetVisible(pagamentoOrcamento_);
    const bool comissao = Marcado("PERMITE_VISUALIZAR_COMISSAO");
    // Without the right to see commissions the mode is put back to 2, "Ambos". This runs on show
    // as well as on a click, so the value is compared first and a row that already holds 2 is not
    // changed.
    if (muda && !comissao && Editando() &&
        Texto(qryFuncionario.get(), "MODO_ALTERACAO_COMISSAO") != QLatin1String("2"))
        qryFuncionario->FieldByName(QStringLiteral("MODO_ALTERACAO_COMISSAO")).SetAsInteger(2);
    if (mostra) rgModoComissao->SetVisible(comissao);
    if (muda && coluna == QLatin1String("PAGAMENTO_ORCAMENTO")) {
        // The budget box is not a field of the row, so its click would not reach the save button
        // through a data change by itself; it is enabled here. A ticked box without a mode then
        // gets "V".
        B_Grava->SetEnabled(Editando() && !Demitido());
        if (pagamentoOrcamento_ && Editando() && SemModo(Texto(qryFuncionario.get(), "APROVACAO_ORCAMENTO")))
            qryFuncionario->FieldByName(QStringLiteral("APROVACAO_ORCAMENTO"))
                .SetAsString(QStringLiteral("V"));
    }
}

void TF_Entidade2_Funcionario::AbreQuery(double id_entidade, double codigo_re, double codigo_empresa) {
    // Kept so that B_CopiarClick can reopen the same selection and the readmission and detail
    // buttons can stay on the same entity.
    idEntidade_ = id_entidade;
    codigoRe_ = codigo_re;
    codigoEmpresa_ = codigo_empresa;
    // Closed before its parameters change, so the values below take effect with the next open.
    qryFuncionario->Close();
    qryFuncionario->ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(qint64(id_entidade));
    qryFuncionario->ParamByName(QStringLiteral("CODIGO_RE")).SetValue(qint64(codigo_re));
    qryFuncionario->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(qint64(codigo_empresa));
    qryFuncionario->Open();
    // Null when the entity has no employee row yet; the lists then get code 0 below in place of a
    // null parameter.
    const QVariant codigo = qryFuncionario->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).Value();
    // the lists of the other pages are read when their page shows (or a
    // button of the page needs them), for the row opened here
    for (data::TQuery *q : {qryEmpresas.get(), qrySubordinados.get(), qryFuncDependente.get()}) {
        // Closing drops the rows of the previous employee; the new code waits in the parameter for
        // AbreLista.
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_FUNCIONARIO"))
            .SetValue(codigo.isNull() ? QVariant(qint64(0)) : codigo);
    }
    // A page already in view gets no new show event, so its list is read now. The rest stay closed
    // until shown.
    if (Visivel(tsEmpresas)) AbreLista(qryEmpresas.get());
    if (Visivel(tsSubordinados)) AbreLista(qrySubordinados.get());
    if (Visivel(tsDependentes)) AbreLista(qryFuncDependente.get());
    if (Visivel(tsObjetosCusto))
        AbreObjetosCusto();
    else
        qryFuncObjCusto->Close();
    if (Visivel(tsArquivos))
        AbreArquivos();
    else
        Q_Arquivo->Close();
    // Cleared here because CarregaFoto leaves the image as it is when the employee has no photo,
    // and the previous one would remain.
    imgFoto->Clear();
    if (Visivel(tsDocumentos)) CarregaFoto();
    CarregaAssinatura();
    Q_RegistroDemissoes->Close();
    Q_RegistroDemissoes->ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(qint64(id_entidade));
    // Depends on the row opened above: the query leaves out the employment on screen by its
    // dismissal date.
    Q_RegistroDemissoes->ParamByName(QStringLiteral("DATA_DEMISSAO"))
        .SetValue(qryFuncionario->FieldByName(QStringLiteral("DATA_DEMISSAO")).Value());
    Q_RegistroDemissoes->Open();
    // The budget box counts as ticked when the row has a mode other than "N": "V" or "A" tick it,
    // empty or "N" clear it. A change acts like a click on the box and so can put the row in edit.
    DefinePagamentoOrcamento(!qryFuncionario->IsEmpty() &&
                             !QStringList{QString(), QStringLiteral("N")}.contains(
                                 Texto(qryFuncionario.get(), "APROVACAO_ORCAMENTO")));
}

// Refreshes what depends on the row now on screen: caption, order-approval radio and what is
// enabled. It does not read the row, so it comes after AbreQuery.
void TF_Entidade2_Funcionario::AtualizaParametros() {
    PageControl1->SetActivePageIndex(0);
    if (!F_Entidade2_Detalhe) return;
    data::TQuery *e = F_Entidade2_Detalhe->qryEntidade;
    // A row being inserted may have no name yet, so the caption takes code and name from the
    // entity; a stored row shows its own.
    if (Editando() && qryFuncionario->State() == data::TDataSetState::dsInsert)
        SetCaption(QStringLiteral("Funcionário: ") +
                   e->FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsString() + QStringLiteral(" - ") +
                   e->FieldByName(QStringLiteral("NOME")).AsString());
    else if (!qryFuncionario->IsEmpty())
        SetCaption(QStringLiteral("Funcionário: ") + Texto(qryFuncionario.get(), "CODIGO_FUNCIONARIO") +
                   QStringLiteral(" - ") + Texto(qryFuncionario.get(), "NOME"));
    if (permissoesMontadas_) MostraAprovacaoPedido();
    const bool demitido = Demitido();
    // The save and readmit buttons are set after this general pass, which works by class and would
    // otherwise have the last word on them.
    AtualizaComponente(!demitido);
    B_Readmitir->SetEnabled(demitido);
    B_Grava->SetEnabled(!demitido && Editando() && !B_Retornar->Visible());
}

void TF_Entidade2_Funcionario::HabilitaComponente(TComponent *c, bool ativa) {
    const QString k = c->className();
    // Picks controls by exact class name, so others, such as the first-period combo box, the plain
    // buttons and the images, are not affected. The speed buttons named below are left out because
    // they follow rules of their own.
    if (k == QLatin1String("TDBEdit") || k == QLatin1String("TDBRadioGroup") ||
        k == QLatin1String("TSpeedButton") || k == QLatin1String("TDBCheckBox")) {
        if (c == B_Grava || c == B_Sair || c == B_Novo || c == B_Retornar) return;
        auto *w = static_cast<TControl *>(c);
        w->SetEnabled(ativa);
        // The colour changes for editable edits alone; the grey description fields are enabled
        // without turning white.
        if (auto *e = dynamic_cast<TDBEdit *>(c); e && !e->ReadOnly())
            e->SetColor(ativa ? clWindow : clBtnFace);
    }
}

void TF_Entidade2_Funcionario::AtualizaComponente(bool ativa) {
    for (int i = 0; i < ComponentCount(); ++i)
        HabilitaComponente(Components(i), ativa);
    // Lets permission boxes built later receive the same state as the components reached by the
    // loop.
    Habilitou(Habilitacao::Componentes, ativa);
    // only an administrator ties a login to the row
    dbeUserName->SetReadOnly(!administrador_);
    // The general pass has just enabled this button along with the others, so the administrator
    // condition must be applied after it.
    sbUserName->SetEnabled(ativa && administrador_);
    B_ExibirDetalhes->SetEnabled(Q_RegistroDemissoes->Active() && !Q_RegistroDemissoes->IsEmpty());
    // These are plain buttons, which the class test above does not cover.
    for (TButton *b : {B_MarcaObjetoCusto, B_SelecionarTodos, B_DesmarcarTodos, B_InverterSelecao})
        b->SetEnabled(ativa);
}

// Decides what the user may do each time the screen appears. General steps come first and
// exceptions after them: HabilitaControles sets the whole form at once, so a rule placed before it
// would be overwritten.
void TF_Entidade2_Funcionario::FormShow(TObject *Sender) {
    tsPermissoes->SetTabVisible(administrador_);
    // The payroll page appears when the setting utiliza_folha_pagamento is 1. AntesDeGravar asks
    // for this tab's visibility to decide whether the driver checks apply.
    tsFolha->SetTabVisible(LeConfiguracao(QStringLiteral("utiliza_folha_pagamento")).toInt() == 1);
    B_Retornar->SetVisible(false);
    AtualizaParametros();
    // The company can be chosen while the row is new or missing; after that it is locked, as links
    // and register numbers are tied to it.
    const bool vazio = qryFuncionario->IsEmpty() || qryFuncionario->State() == data::TDataSetState::dsInsert;
    dbeEmpresa->SetEnabled(vazio);
    sbEmpresa->SetEnabled(vazio);
    dbeEmpresa->SetColor(vazio ? clWhite : clMenu);
    const bool ativa =
        F_Entidade2_Detalhe &&
        F_Entidade2_Detalhe->qryEntidade->FieldByName(QStringLiteral("ATIVA")).AsInteger() != 0;
    // Set before the edit below, because that edit fires the state handler, which reads it to
    // decide about the save button.
    ativaEntidade_ = ativa;
    // An open employment goes straight into edit; a dismissed one stays in browse and can just be
    // looked at.
    if (!vazio && !Demitido() && !Editando()) qryFuncionario->Edit();
    HabilitaControles(this, ativa);
    Habilitou(Habilitacao::Controles, ativa);
    // An inactive entity has the whole form disabled, and without this the user would have no
    // button to leave by.
    if (!ativa) B_Sair->SetEnabled(true);
    B_Readmitir->SetEnabled(ativa && Demitido());
    for (TButton *b : {B_MarcaObjetoCusto, B_SelecionarTodos, B_DesmarcarTodos, B_InverterSelecao})
        b->SetEnabled(ativa && !Demitido());
    // From here on the exceptions are put back after the general pass: each needs an active entity
    // plus its own condition.
    B_ExibirDetalhes->SetEnabled(ativa && !Q_RegistroDemissoes->IsEmpty());
    dbeEmpresa->SetEnabled(vazio && ativa);
    dbeUserName->SetReadOnly(!administrador_ || Demitido());
    // Starting the edit above may have enabled saving; it is switched off until the data changes.
    B_Grava->SetEnabled(false);
    AplicaDependencias(false);
    Foca(vazio ? static_cast<TWinControl *>(dbeEmpresa) : dbeObjCusto);
    TF_DetailGrid2::FormShow(Sender);
}

// Fills a row the query has just started. Without the detail screen there is no entity to take
// values from, and the row stays blank.
void TF_Entidade2_Funcionario::NovaLinha(data::TDataSet *d) {
    if (!F_Entidade2_Detalhe) return;
    data::TQuery *e = F_Entidade2_Detalhe->qryEntidade;
    SetCaption(QStringLiteral("Funcionário: ") +
               e->FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsString() + QStringLiteral(" - ") +
               e->FieldByName(QStringLiteral("NOME")).AsString());
    const QVariant id = e->FieldByName(QStringLiteral("ID_ENTIDADE")).Value();
    auto c = [d](const char *n) -> data::TField & { return d->FieldByName(QLatin1String(n)); };
    c("ID_ENTIDADE").SetValue(id);
    c("SITUACAO").SetAsString(QStringLiteral("A"));
    c("TIPO").SetAsString(QStringLiteral("PR"));
    c("SEXO").SetAsString(QStringLiteral("F"));
    // The starting contract is a 30-day first period and an exam every 6 months; the account type
    // starts as "S", the salary account.
    c("DIAS_PRIMEIRO_PERIODO").SetAsInteger(30);
    c("PERIODICIDADE_EXAME").SetAsInteger(6);
    c("TIPO_CONTA").SetAsString(QStringLiteral("S"));
    c("DEFICIENTE_FISICO").SetAsInteger(0);
    c("TIPO_DEFICIENCIA").Clear();
    funcionario::PadroesNovaLinha(d);
    for (const funcionario::FlagFolha &f : funcionario::FlagsCalculo())
        c(f.coluna).SetAsInteger(f.padrao);
    for (const char *campo :
         {"APRENDIZ", "ESTAGIARIO", "CONTRIBUICAO_SINDICAL_ADMISSAO", "PERCENTUAL_INSALUBRIDADE"})
        c(campo).SetAsInteger(0);
    // Copied from the entity so that the screen can show them and AntesDeGravar can test ENDERECO
    // before the row has ever been read. They are not among the names listed in Colunas().
    for (const char *campo : {"CEP", "ENDERECO", "NUMERO", "BAIRRO", "CIDADE", "UF", "E_MAIL", "FONE"})
        c(campo).SetValue(e->FieldByName(QLatin1String(campo)).Value());
    c("NASCIMENTO_ENTIDADE").SetValue(e->FieldByName(QStringLiteral("DATA_NASCIMENTO")).Value());
    c("RG_INSCRICAO").SetValue(e->FieldByName(QStringLiteral("NUMERO_RG")).Value());
    // The code is assigned as soon as the row starts and not at the save; the INSERT writes this
    // value, and the register number below is worked out against it.
    const QVariant codigo = funcionario::CodigoNovaLinha(qryFuncionario->Database(), id);
    c("CODIGO_FUNCIONARIO").SetValue(codigo);
    // The company is not known yet, so a null one is passed. When numbering goes by company,
    // setting "R", dbeEmpresaExit asks for the number again once the company is filled in.
    c("CODIGO_RE")
        .SetValue(ProximoRegistro(LeConfiguracao(QStringLiteral("CODIGO_RE_FUNCIONARIO")).toString(),
                                  QVariant(), codigo));
}

QVariant TF_Entidade2_Funcionario::ProximoRegistro(const QString &modo, const QVariant &empresa,
                                                   const QVariant &codigo) const {
    return funcionario::ProximoRegistro(qryFuncionario->Database(), modo, empresa, codigo);
}

// Refuses the save: message, then the page and field to correct, then an abort. It does not
// return, so code after a call can count on the check having passed. A null page or field skips
// that part.
void TF_Entidade2_Funcionario::Recusa(const QString &texto, TMsgDlgType tipo, TTabSheet *aba,
                                      TWinControl *foco) {
    MessageDlg(texto, tipo, {mbOK});
    if (aba) {
        // A sheet inside the payroll page needs that page brought forward first, otherwise it
        // would be activated out of sight.
        if (aba->PageControl() != PageControl1) PageControl1->SetActivePage(tsFolha);
        aba->PageControl()->SetActivePage(aba);
    }
    Foca(foco);
    data::Abort();
}

bool TF_Entidade2_Funcionario::LoginDoBanco(const QString &nome) const {
    // Asks the database for logins of that name; a returned row, whatever its value, means the
    // login exists.
    return qryFuncionario->Database()
        ->ExecuteScalar(QStringLiteral("SELECT 1 FROM VORNA_RH.USUARIOS_BANCO($1)"), {nome})
        .isValid();
}

// Checks and completes the row before it is posted. Besides refusing, it writes fields: ids from
// codes, dependent flags, account, exam date and login, so the order matters: the login, for
// instance, is cleared for a dismissed situation before it is checked.
void TF_Entidade2_Funcionario::AntesDeGravar(data::TDataSet *d) {
    data::TDatabase *db = qryFuncionario->Database();
    auto c = [d](const char *n) -> data::TField & { return d->FieldByName(QLatin1String(n)); };
    const QVariant codigo = c("CODIGO_FUNCIONARIO").Value(), empresa = c("CODIGO_EMPRESA").Value();
    const QVariant entidadeId = c("ID_ENTIDADE").Value();
    // One row per entity, company and type, tested for new rows. Dismissed rows count too, so a
    // former employee is taken on again through the readmit button, which inserts by itself and
    // does not pass here.
    if (d->State() == data::TDataSetState::dsInsert &&
        db->ExecuteScalar(QStringLiteral("SELECT 1 FROM VORNA_RH.FUNCIONARIO WHERE ID_ENTIDADE = $1 AND "
                                         "CODIGO_EMPRESA = $2 AND TIPO = $3 AND CODIGO_FUNCIONARIO <> $4"),
                          {entidadeId, empresa, c("TIPO").AsString(), codigo})
            .isValid())
        Recusa(QStringLiteral("O Funcionário: ") + Texto(d, "CODIGO_FUNCIONARIO") + QStringLiteral(" - ") +
                   Texto(d, "NOME") + QStringLiteral(" já cadastrado para empresa ") +
                   Texto(d, "CODIGO_EMPRESA") + QStringLiteral(" - ") + Texto(d, "RAZAO_SOCIAL_EMPRESA") +
                   QLatin1Char('!'),
               mtInformation, tsGeral, dbeEmpresa);
    {
        // an empty reference counts as 0
        const QVariant referencia = c("REFERENCIA_NUMERICA").Value();
        // The entity's own id is passed along, so that the search for the number's owner can tell
        // this employee from another.
        const QVariant outro = funcionario::DonoDaReferencia(db, referencia, entidadeId);
        if (outro.isValid())
            Recusa(funcionario::MensagemReferenciaOcupada(referencia, outro), mtInformation, tsGeral,
                   dbeEmpresa);
    }
    // a driver's address, CNH and PIS, when the company asks for them
    if (tsFolha->TabVisible() && !c("CODIGO_FUNCAO").IsNull() &&
        LeConfiguracao(QStringLiteral("CODIGO_FUNCAO_MOTORISTA")).toString() ==
            c("CODIGO_FUNCAO").AsString() &&
        db->ExecuteScalar(QStringLiteral("SELECT 1 FROM VORNA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = $1 AND "
                                         "OBRIGATORIO_MOTORISTA_CTE = 1"),
                          {EmpresaAtual()})
            .isValid()) {
        // The first missing item stops the save with its own message, so several gaps are reported
        // one at a time. The message leads to no field, as the items lie on different screens and
        // pages.
        const char *faltas[][2] = {
            {"ENDERECO", "Endereço"}, {"CNH", "CNH"}, {"NUMERO_PIS", "O número do PIS"}};
        for (const auto &f : faltas)
            if (Texto(d, f[0]).isEmpty())
                Recusa(
                    QStringLiteral("É obrigatório informar ") + QString::fromUtf8(f[1]) +
                        QStringLiteral(" quando parâmetro Comercial obriga validar os dados do motorista!"),
                    mtInformation, nullptr, nullptr);
    }
    // With the setting "R" the register number must not repeat within a company. The row's own
    // code is left out of the search, or saving an unchanged row would find itself.
    if (LeConfiguracao(QStringLiteral("CODIGO_RE_FUNCIONARIO")).toString().trimmed() == QLatin1String("R")) {
        const QVariant outro = db->ExecuteScalar(
            QStringLiteral(
                "SELECT UPPER(NOME) FROM VORNA_RH.FUNCIONARIO WHERE CODIGO_EMPRESA = $1 AND CODIGO_RE = "
                "$2 AND CODIGO_FUNCIONARIO <> $3 LIMIT 1"),
            {empresa, c("CODIGO_RE").Value(), codigo});
        if (outro.isValid()) {
            // Worked out before the question, as the text names the number that will be stored.
            const QVariant proximo = ProximoRegistro(QStringLiteral("R"), empresa, codigo);
            const QString pergunta =
                QStringLiteral("Número de Registro ") + Texto(d, "CODIGO_RE") +
                QStringLiteral(" já cadastrado para o funcionário \"") + outro.toString() +
                QStringLiteral("\", na empresa ") + Texto(d, "CODIGO_EMPRESA") + QStringLiteral(" - ") +
                Texto(d, "RAZAO_SOCIAL_EMPRESA") + QStringLiteral(", será gravado o número ") +
                proximo.toString() + QStringLiteral(", confirma o novo número?");
            // Yes takes the new number and the save goes on; No leads back to the register field
            // and aborts, so the duplicate is not stored either way.
            if (MessageDlg(pergunta, mtConfirmation, mbYesNo) == mrYes) {
                c("CODIGO_RE").SetValue(proximo);
            } else {
                PageControl1->SetActivePage(tsFolha);
                PageControl3->SetActivePage(tsIdentificacao);
                Foca(dbeCodigoRE);
                data::Abort();
            }
        }
    }
    // codes typed on the screen become the row's ids (empty when unknown)
    funcionario::IdsDosCodigos(d);
    // The budget state is handed over separately because its box has no column in the row.
    funcionario::ForcaDependentes(d, pagamentoOrcamento_);
    // the ledger account of the company or of a company it is a branch of
    if (!Texto(d, "NUMERO_CONTA").isEmpty()) {
        // Returns code, active flag and child flag in one text, such as "812;1;0". The number may
        // belong to the company or to one it is a branch of; sorting by the comparison in
        // descending order puts the company's own account first, and one row is taken.
        const QVariant conta = db->ExecuteScalar(
            QStringLiteral(
                "SELECT C.CODIGO_CONTA_CONTABIL || ';' || COALESCE(C.ATIVA, 0) || ';' || "
                "PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) FROM VORNA_FIS.CONTA_CONTABIL "
                "C WHERE C.CONTA = $1 AND (C.CODIGO_EMPRESA = $2 OR C.CODIGO_EMPRESA IN (SELECT "
                "F.CODIGO_EMPRESA FROM VORNA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = $2)) ORDER BY "
                "C.CODIGO_EMPRESA = $2 DESC LIMIT 1"),
            {Texto(d, "NUMERO_CONTA"), empresa});
        // An unknown number does not stop the save: the row is stored without an account.
        if (!conta.isValid()) {
            c("CONTA_CONTABIL").Clear();
        } else {
            // From "812;1;0" the second part must be 1, active, and the third 0, without child
            // accounts; then 812 is stored. "812;0;0" is refused as inactive and "812;1;1" as not
            // of the last level.
            const QStringList p = conta.toString().split(QLatin1Char(';'));
            if (p.value(1) != QLatin1String("1"))
                Recusa(QStringLiteral("A conta contábil não está ativa !"), mtError, tsGeral, DBEdit2);
            if (p.value(2) != QLatin1String("0"))
                Recusa(QStringLiteral("A conta contábil não é do último nível !"), mtError, tsGeral, DBEdit2);
            c("CONTA_CONTABIL").SetValue(p.value(0).toLongLong());
        }
    } else {
        // An emptied number also has to empty the stored code, or the old account would stay
        // linked.
        c("CONTA_CONTABIL").Clear();
    }
    // A changed admission date fills in a missing last exam. The exit of the date field does the
    // same earlier; this covers a date that reached the row without that exit.
    if (!c("DATA_ADMISSAO").IsNull() && c("DATA_ADMISSAO").AsDateTime().date() != oldDataAdmissao &&
        c("DATA_ULTIMO_EXAME").IsNull())
        c("DATA_ULTIMO_EXAME").SetValue(c("DATA_ADMISSAO").Value());
    // The type of disability goes with the flag: it is cleared when the flag is not 1 and required
    // when it is.
    if (Texto(d, "DEFICIENTE_FISICO") != QLatin1String("1"))
        c("TIPO_DEFICIENCIA").Clear();
    else if (Texto(d, "TIPO_DEFICIENCIA").isEmpty())
        Recusa(QStringLiteral("Informar o Tipo da Deficiência !"), mtInformation, nullptr, nullptr);
    // Replaces a null by the value the query read as COALESCE(..., 0), so the column is stored as
    // 0 and not left null.
    if (c("CANCELAR_ORDEM_COMPRA_GADO").IsNull())
        c("CANCELAR_ORDEM_COMPRA_GADO").SetValue(c("CANCELAR_OC_GADO").Value());
    const QString login = Texto(d, "USERNAME");
    // Written back without surrounding blanks, and just when that changes something.
    if (login != c("USERNAME").AsString()) c("USERNAME").SetAsString(login);
    if (!c("ID_SEGURADORA").IsNull() &&
        BuscaCampo(QStringLiteral("VORNA_FIS.SEGURADORA"), QStringLiteral("ID_SEGURADORA"),
                   QStringLiteral("ID_SEGURADORA"), QString(), c("ID_SEGURADORA").AsString())
            .isNull())
        Recusa(QStringLiteral("ATENÇÃO! Seguradora não localizada. Por favor verifique."), mtError,
               tsDocumentos, edtSeguradora);
    // An employee in situation "D" gives up the login here, before the check below, which then
    // finds it empty and is skipped.
    if (Texto(d, "SITUACAO") == QLatin1String("D")) c("USERNAME").Clear();
    // one open row per login: the readers take "the row of the logged-in user"
    if (!Texto(d, "USERNAME").isEmpty()) {
        if (!LoginDoBanco(Texto(d, "USERNAME")))
            Recusa(QStringLiteral("Este usuário não está criado no banco de dados, verifique!"), mtWarning,
                   tsGeral, dbeUserName);
        // Looks for another open employment with the login, ignoring case and blanks. Dismissed
        // rows and rows in situation "D" do not count, so a login can pass to a new employee.
        const QVariant outro = db->ExecuteScalar(
            QStringLiteral(
                "SELECT CODIGO_FUNCIONARIO || ' - ' || NOME FROM VORNA_RH.FUNCIONARIO WHERE "
                "UPPER(TRIM(USERNAME)) = UPPER($1) AND CODIGO_FUNCIONARIO <> $2 AND DATA_DEMISSAO IS NULL "
                "AND COALESCE(SITUACAO, 'A') <> 'D' ORDER BY CODIGO_FUNCIONARIO LIMIT 1"),
            {Texto(d, "USERNAME"), codigo});
        if (outro.isValid())
            Recusa(QStringLiteral("Usuário já vinculado ao funcionário ") + outro.toString() +
                       QLatin1Char('!'),
                   mtWarning, tsGeral, dbeUserName);
    }
}

// Stores the row and its link to the employee kind. It returns false when there is no detail
// screen; other failures are raised, so after a true result callers can use the stored code for
// linked rows.
bool TF_Entidade2_Funcionario::GravaFuncionario() {
    if (!F_Entidade2_Detalhe) return false;
    data::TQuery *f = qryFuncionario.get();
    // Saving is possible without a prior edit: an empty result becomes a new row, which NovaLinha
    // fills through the query's new-record event.
    if (!Editando()) {
        if (f->IsEmpty())
            f->Insert();
        else
            f->Edit();
    }
    entidade::TEntidade ent;
    // Takes the name and id from the entity screen as they stand now, so the employee row follows
    // a name changed there.
    F_Entidade2_Detalhe->PegaDadosEntidade(ent);
    f->FieldByName(QStringLiteral("ID_ENTIDADE")).SetValue(ent.ID);
    f->FieldByName(QStringLiteral("NOME")).SetAsString(ent.Nome);
    data::TDatabase *db = f->Database();
    // Begun before the post, so that the reads of the checks and the writes that follow belong to
    // the same transaction.
    entidade::IniciaTransacao(db);
    // Outside the try block: a refused check has already shown its message and must pass through
    // without a second one.
    f->Post();
    try {
        // the row and the entity's employee kind link go in together
        entidade::EmSavepoint(db, QStringLiteral("grava_funcionario"), [&] {
            // Here the UPDATE or INSERT really runs. The kind link is added after it just when the
            // entity does not have one, so repeated saves leave a single link.
            f->ApplyUpdates();
            const double tipo = F_Entidade2_Detalhe->IdTipo(entidade::TipoFuncionario);
            if (!db->ExecuteScalar(QStringLiteral("SELECT 1 FROM VORNA_VEN.RELACIONAMENTO_ENTIDADE WHERE "
                                                  "ID_ENTIDADE = $1 AND ID_TIPO_ENTIDADE = $2"),
                                   {ent.ID, tipo})
                     .isValid())
                db->Execute(QStringLiteral(
                                "INSERT INTO VORNA_VEN.RELACIONAMENTO_ENTIDADE (ID_RELACIONAMENTO_ENTIDADE, "
                                "ID_ENTIDADE, ID_TIPO_ENTIDADE) VALUES "
                                "(nextval('vorna_ven.sq_relacionamento_entidade'), $1, $2)"),
                            {ent.ID, tipo});
        });
    } catch (const std::exception &x) {
        // Returns the row to edit, so what was typed stays on screen and the user can correct it
        // and try again.
        f->Edit();
        const auto *de = dynamic_cast<const data::Exception *>(&x);
        const QString texto = de ? de->Message() : QString::fromUtf8(x.what());
        // From the specific to the general: a row locked by another user, then a missing right,
        // then the raw text of the error.
        if (entidade::ErroDeBloqueio(x))
            MessageDlg(entidade::MensagemRegistroEmUso(), mtWarning, {mbOK});
        else if (const QString s = funcionario::MensagemSemPermissao(texto); !s.isEmpty())
            MessageDlg(s, mtError, {mbOK});
        else
            MessageDlg(QStringLiteral("Erro durante a gravação dos dados.\r") + texto, mtError, {mbOK});
        // Ends the save by an exception once the message is shown, so handlers that would go on to
        // write linked rows stop as well.
        data::Abort();
    }
    // The database commits first and the cached changes are marked as done afterwards; if the
    // commit fails, they are still there to be applied.
    db->Commit();
    f->CommitUpdates();
    // The row is not scrolled by a save, so the remembered date is renewed by hand; otherwise the
    // next save would still see the date as changed.
    oldDataAdmissao = f->FieldByName(QStringLiteral("DATA_ADMISSAO")).AsDateTime().date();
    return true;
}

void TF_Entidade2_Funcionario::B_GravaClick(TObject *) {
    ExecutaOnExit();
    // The window closes on a true result. A false one, or an exception from the save, leaves it
    // open.
    if (GravaFuncionario()) {
        SetModalResult(mrOk);
        dbeEmpresa->SetEnabled(false);
    }
}

void TF_Entidade2_Funcionario::B_SairClick(TObject *) {
    SetModalResult(mrCancel);
}

void TF_Entidade2_Funcionario::FormClose(TObject *, TCloseAction &) {
    PageControl1->SetActivePageIndex(0);
}

void TF_Entidade2_Funcionario::FormCloseQuery(TObject *, bool &CanClose) {
    CanClose = true;
    // A past or dismissed employment is not saved from here, so a pending edit is dropped without
    // asking.
    if (!Editando() || B_Retornar->Visible() || Demitido()) {
        if (Editando()) qryFuncionario->Cancel();
        return;
    }
    funcionario::PerguntaAoFechar(
        CanClose, [this] { return GravaFuncionario(); },
        [this] {
            // Cancel drops the edit in progress; CancelUpdates also drops changes that were posted
            // but not applied, such as those of a failed save.
            qryFuncionario->Cancel();
            if (qryFuncionario->UpdatesPending()) qryFuncionario->CancelUpdates();
        });
}

// Runs a lookup for an edit. The SQL chooses the columns, coluna says which one, counted from 1,
// becomes the value, and saida is the step that completes the row afterwards, usually the edit's
// own exit.
void TF_Entidade2_Funcionario::Pesquisa(TDBEdit *edit, const QString &sql, int coluna,
                                        const std::function<void(TObject *)> &saida) {
    Foca(edit);
    // The focus is moved before this test, so a read-only edit is still selected, but its list
    // does not open.
    if (!F_PesquisaGlobal || edit->ReadOnly()) return;
    F_PesquisaGlobal->Query->SetSQLText(sql);
    F_PesquisaGlobal->ResultField = coluna;
    // The word filter is on just when the statement has the parameter for it; the company list has
    // none.
    F_PesquisaGlobal->WordSearch = sql.contains(QLatin1String(":WordSearch"));
    const QVariant v = F_PesquisaGlobal->Open();
    // A cancelled search gives null and returns here, before the row is touched, so looking
    // without choosing does not start an edit.
    if (v.isNull()) return;
    GaranteLinha();
    qryFuncionario->FieldByName(edit->DataField()).SetValue(v);
    saida(edit);
}

void TF_Entidade2_Funcionario::GaranteLinha() {
    // Puts the row in edit, or starts one when the entity has none; an edit already running is
    // kept. Callers that write linked rows use it before GravaFuncionario, so that the row is sure
    // to be stored first.
    if (Editando()) return;
    if (qryFuncionario->IsEmpty())
        qryFuncionario->Insert();
    else
        qryFuncionario->Edit();
}

namespace {
// The exit steps of the coded edits run while the row is edited and the field
// holds a value.
bool ComValor(data::TQuery *q, const QString &campo) {
    return basecomum::EmEdicao(q) && !q->FieldByName(campo).AsString().trimmed().isEmpty();
}
} // namespace

void TF_Entidade2_Funcionario::dbeEmpresaExit(TObject *) {
    data::TQuery *q = qryFuncionario.get();
    if (!ComValor(q, QStringLiteral("CODIGO_EMPRESA"))) return;
    data::TField &empresa = q->FieldByName(QStringLiteral("CODIGO_EMPRESA"));
    // The name is looked up before the payroll steps, so the screen shows the company even when
    // the FPAS or the number below stays the same.
    q->FieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA"))
        .SetValue(BuscaCampo(QStringLiteral("VORNA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                             QStringLiteral("CODIGO_EMPRESA"), QString(), empresa.AsString()));
    // The FPAS belongs to the company, so another company replaces it, though just where the
    // payroll is in use.
    if (LeConfiguracao(QStringLiteral("utiliza_folha_pagamento")).toInt() == 1) FpasDaEmpresa();
    // A new row always counts as changed, as it has no earlier value to compare with. For a stored
    // row, leaving the field with the same company must not use up another register number.
    const bool mudou = q->State() == data::TDataSetState::dsInsert || empresa.Value() != empresa.OldValue();
    if (mudou &&
        LeConfiguracao(QStringLiteral("CODIGO_RE_FUNCIONARIO")).toString().trimmed() == QLatin1String("R"))
        q->FieldByName(QStringLiteral("CODIGO_RE"))
            .SetValue(ProximoRegistro(QStringLiteral("R"), empresa.Value(),
                                      q->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).Value()));
}

// An unknown code empties the description without a message. An inactive object warns, goes back
// to the field and aborts, so what would follow the exit does not run.
void TF_Entidade2_Funcionario::dbeObjCustoExit(TObject *) {
    data::TQuery *q = qryFuncionario.get();
    if (!ComValor(q, QStringLiteral("CODIGO_OBJETO_CUSTO"))) return;
    auto r = BuscaRegistro(QStringLiteral("VORNA_GER.OBJETO_CUSTO"), QStringLiteral("DESCRICAO, ATIVO"),
                           QStringLiteral("CODIGO_OBJETO_CUSTO"), QString(),
                           q->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value());
    q->FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"))
        .SetValue(r ? QVariant(r->ParamByName(QStringLiteral("DESCRICAO")).AsString()) : QVariant());
    if (r && r->ParamByName(QStringLiteral("ATIVO")).AsString() == QLatin1String("0")) {
        MessageDlg(QStringLiteral("Objeto de Custo não esta Ativo!!"), mtWarning, {mbOK});
        Foca(dbeObjCusto);
        data::Abort();
    }
}

// Gives the login check at once on leaving the field; AntesDeGravar repeats it, as a row can be
// saved without this exit.
void TF_Entidade2_Funcionario::dbeUserNameExit(TObject *) {
    const QString nome = qryFuncionario->Active() ? Texto(qryFuncionario.get(), "USERNAME") : QString();
    if (nome.isEmpty() || LoginDoBanco(nome)) return;
    MessageDlg(QStringLiteral("Este usuário não está criado no banco de dados, verifique!"), mtWarning,
               {mbOK});
    Foca(dbeUserName);
    data::Abort();
}

// Finds the description by the number alone. Which company's account is stored is settled in
// AntesDeGravar, which also checks that it is active and of the last level.
void TF_Entidade2_Funcionario::DBEdit2Exit(TObject *) {
    data::TQuery *q = qryFuncionario.get();
    if (!ComValor(q, QStringLiteral("NUMERO_CONTA"))) return;
    q->FieldByName(QStringLiteral("DESCRICAO_CONTA"))
        .SetValue(BuscaCampo(QStringLiteral("VORNA_FIS.CONTA_CONTABIL"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("CONTA"), QString(), Texto(q, "NUMERO_CONTA")));
}

void TF_Entidade2_Funcionario::DBECodigoFuncaoExit(TObject *) {
    data::TQuery *q = qryFuncionario.get();
    if (!ComValor(q, QStringLiteral("CODIGO_FUNCAO"))) return;
    q->FieldByName(QStringLiteral("DESCRICAO_FUNCAO"))
        .SetValue(BuscaCampo(QStringLiteral("VORNA_RH.FUNCAO"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("CODIGO_FUNCAO"), QString(), Texto(q, "CODIGO_FUNCAO")));
}

// Shows the insurer's name and refuses nothing; whether the insurer exists is checked at the save.
void TF_Entidade2_Funcionario::edtSeguradoraExit(TObject *) {
    data::TQuery *q = qryFuncionario.get();
    if (!ComValor(q, QStringLiteral("ID_SEGURADORA"))) return;
    q->FieldByName(QStringLiteral("NOME_SEGURADORA"))
        .SetValue(BuscaCampo(QStringLiteral("VORNA_FIS.SEGURADORA"), QStringLiteral("NOME"),
                             QStringLiteral("ID_SEGURADORA"), QString(), Texto(q, "ID_SEGURADORA")));
}

// The check digit rule lives in the database function, where a result other than 0 means valid. An
// empty number is accepted here; AntesDeGravar requires it of drivers in companies that ask for
// it.
void TF_Entidade2_Funcionario::dbePisPasepExit(TObject *) {
    if (!qryFuncionario->Active()) return;
    const QString pis = Texto(qryFuncionario.get(), "NUMERO_PIS");
    if (pis.isEmpty()) return;
    if (qryFuncionario->Database()
            ->ExecuteScalar(QStringLiteral("SELECT VORNA.VALIDA_PIS($1)"), {pis})
            .toInt() != 0)
        return;
    MessageDlg(QStringLiteral("Número do PIS/PASEP Inválido!"), mtError, {mbOK});
    Foca(dbePisPasep);
    data::Abort();
}

void TF_Entidade2_Funcionario::sbReferenciaClick(TObject *) {
    if (!Editando()) return;
    // Suggests one more than the highest reference in the table: with 412 in use it gives 413, and
    // in an empty table 1. The number is not reserved, so the save checks again whether someone
    // else has taken it.
    qryFuncionario->FieldByName(QStringLiteral("REFERENCIA_NUMERICA"))
        .SetValue(qryFuncionario->Database()->ExecuteScalar(
            QStringLiteral("SELECT COALESCE(MAX(REFERENCIA_NUMERICA), 0) + 1 FROM VORNA_RH.FUNCIONARIO")));
    Foca(dbeReferencia);
}

// Re-reads the list and goes to the row with the given sequence number, or to the last one when it
// is not there.
void TF_Entidade2_Funcionario::AtualizaGridEmpresa(qint64 CSeq) {
    qryEmpresas->Close();
    qryEmpresas->Open();
    if (!qryEmpresas->Locate(QStringLiteral("SEQUENCIAL_FUNCIONARIO_EMPRESA"), CSeq)) qryEmpresas->Last();
}

void TF_Entidade2_Funcionario::AtualizaGridSubordinados(qint64 CSeq) {
    qrySubordinados->Close();
    qrySubordinados->Open();
    if (!qrySubordinados->Locate(QStringLiteral("SEQUENCIAL_SUBORDINADO"), CSeq)) qrySubordinados->Last();
}

namespace {
// The company's payroll parameters: whether a row may take another FPAS, and
// the company's FPAS as "code;description" (empty: none).
struct ParametroFolha {
    // existe separates a company without payroll parameters from one whose parameters name no
    // FPAS: in both the codes are empty, but tsFolhaShow fills the row just in the second case.
    bool existe = false, personaliza = false;
    QString codigo, descricao;
};
ParametroFolha LeParametroFolha(data::TDatabase *db, const QVariant &empresa) {
    ParametroFolha p;
    // Fetches three values in one text, such as "1;123;ABC": may personalise, code 123,
    // description ABC. The COALESCE calls are needed because joining a null makes the whole text
    // null, and a company without an FPAS would look like one without parameters.
    const QVariant v = db->ExecuteScalar(
        QStringLiteral(
            "SELECT COALESCE(P.PERMITE_PERSONALIZAR_FPAS, 0) || ';' || COALESCE(F.CODIGO_FPAS, '') || ';' "
            "|| COALESCE(F.DESCRICAO, '') FROM VORNA_RH.PARAMETRO_FOLHA P LEFT JOIN VORNA_RH.FPAS F ON "
            "F.ID_FPAS = P.ID_FPAS WHERE P.CODIGO_EMPRESA = $1"),
        {empresa});
    // No parameter row: the defaults stand, with no FPAS and no permission to choose one.
    if (!v.isValid()) return p;
    const QStringList c = v.toString().split(QLatin1Char(';'));
    p.existe = true;
    p.personaliza = c.value(0) != QLatin1String("0");
    p.codigo = c.value(1);
    p.descricao = c.value(2);
    return p;
}
} // namespace

QVariant TF_Entidade2_Funcionario::EmpresaDaLinha() const {
    const QVariant e = qryFuncionario->Active()
                           ? qryFuncionario->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()
                           : QVariant();
    // A row without a company falls back on the one the user is working in.
    return e.isNull() ? EmpresaAtual() : e;
}

// Overwrites the FPAS of the row with the company's, and with blanks when it has none. It writes
// fields, so the row has to be in edit already.
void TF_Entidade2_Funcionario::FpasDaEmpresa() {
    const ParametroFolha p = LeParametroFolha(qryFuncionario->Database(), EmpresaDaLinha());
    qryFuncionario->FieldByName(QStringLiteral("CODIGO_FPAS")).SetAsString(p.codigo);
    qryFuncionario->FieldByName(QStringLiteral("DESCRICAO_FPAS")).SetAsString(p.descricao);
}

void TF_Entidade2_Funcionario::tsFolhaShow() {
    PageControl3->SetActivePage(tsIdentificacao);
    if (!qryFuncionario->Active() || Demitido()) return;
    const ParametroFolha p = LeParametroFolha(qryFuncionario->Database(), EmpresaDaLinha());
    // An existing code is kept. A missing one is taken from the company, which puts the row in
    // edit even though the user has merely opened the page.
    if (p.existe && Texto(qryFuncionario.get(), "CODIGO_FPAS").isEmpty()) {
        GaranteLinha();
        FpasDaEmpresa();
    }
    // the FPAS comes from the company unless it lets a row take another
    dbeCodigoFPAS->SetEnabled(p.personaliza);
    dbeCodigoFPAS->SetColor(p.personaliza ? clWindow : clMenu);
}

void TF_Entidade2_Funcionario::tsAdmissaoShow() {
    if (!qryFuncionario->Active() || Demitido()) return;
    // Opening the page starts an edit, because the contract dates are recalculated at once from
    // the admission date.
    GaranteLinha();
    if (!qryFuncionario->FieldByName(QStringLiteral("DATA_ADMISSAO")).IsNull()) AplicaExperiencia();
    // a contractual salary once stored is no longer changed here
    const bool livre =
        qryFuncionario->FieldByName(QStringLiteral("SALARIO_CONTRATUAL")).AsCurrency() == data::Currency();
    // Judged when the page shows, so a salary just typed can still be corrected until the page is
    // shown again.
    dbeSalarioContratual->SetEnabled(livre);
    dbeSalarioContratual->SetColor(livre ? clWindow : clMenu);
}

// Serves both the page's show and the click on the hazard-pay flag. A dismissed row is not put in
// edit, but the percentage still follows its flag.
void TF_Entidade2_Funcionario::tsCalculoShow() {
    if (!qryFuncionario->Active()) return;
    if (!Demitido()) GaranteLinha();
    const bool insalubre =
        Texto(qryFuncionario.get(), "POSSUI_ADICIONAL_INSALUBRIDADE") == QLatin1String("1");
    dbePercentualInsalubridade->SetVisible(insalubre);
    lblPercentualInsalubridade->SetVisible(insalubre);
}

// Recalculates the experience contract from the admission date, the first period and the
// extension. Without an admission date there is no starting point and the fields stay as they are.
void TF_Entidade2_Funcionario::AplicaExperiencia() {
    data::TQuery *q = qryFuncionario.get();
    if (!Editando() || q->FieldByName(QStringLiteral("DATA_ADMISSAO")).IsNull()) return;
    const funcionario::Experiencia e =
        funcionario::CalculaProrrogacao(q->FieldByName(QStringLiteral("DATA_ADMISSAO")).AsDateTime().date(),
                                        q->FieldByName(QStringLiteral("DIAS_PRIMEIRO_PERIODO")).AsInteger(),
                                        q->FieldByName(QStringLiteral("DIAS_PRORROGACAO")).Value());
    // An invalid date means that this part of the contract does not exist, so the field is emptied
    // and not left with an earlier value.
    auto data = [q](const char *campo, const QDate &d) {
        if (d.isValid())
            q->FieldByName(QLatin1String(campo)).SetValue(d);
        else
            q->FieldByName(QLatin1String(campo)).Clear();
    };
    data("DATA_INICIO_EXPERIENCIA", e.inicio);
    data("DATA_FINAL_EXPERIENCIA", e.final);
    // The extension is written back from the result, so the field holds the number of days the
    // dates were worked out with.
    q->FieldByName(QStringLiteral("DIAS_PRORROGACAO")).SetAsInteger(e.diasProrrogacao);
    data("DATA_INICIO_PRORROGACAO", e.inicioProrrogacao);
    data("DATA_FINAL_PRORROGACAO", e.finalProrrogacao);
}

void TF_Entidade2_Funcionario::dbeDataAdmissaoExit(TObject *) {
    data::TQuery *q = qryFuncionario.get();
    if (!Editando()) return;
    const data::TField &admissao = q->FieldByName(QStringLiteral("DATA_ADMISSAO"));
    // Fills the last exam with the admission date when that date has changed and no exam is
    // recorded; an exam already entered is kept.
    if (!admissao.IsNull() && admissao.AsDateTime().date() != oldDataAdmissao &&
        q->FieldByName(QStringLiteral("DATA_ULTIMO_EXAME")).IsNull())
        q->FieldByName(QStringLiteral("DATA_ULTIMO_EXAME")).SetValue(admissao.Value());
    // Runs on each exit during an edit, as the contract dates depend on the admission date even
    // when the exam is already there.
    AplicaExperiencia();
}

using funcionario::GravaEConfirma;
using funcionario::ImagemDaLinha;
using funcionario::LeArquivo;

void TF_Entidade2_Funcionario::CarregaFoto() {
    // A row being inserted is not in the table yet, so there is no photo to read.
    if (!qryFuncionario->Active() || qryFuncionario->IsEmpty() ||
        qryFuncionario->State() == data::TDataSetState::dsInsert)
        return;
    // the picture's own bytes tell its format, whatever its file's name says
    const QByteArray foto =
        ImagemDaLinha(qryFuncionario->Database(), "FOTO",
                      qryFuncionario->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).Value());
    // With no photo stored the image is left untouched, so a caller that changes rows clears it
    // first, as AbreQuery does.
    if (!foto.isEmpty()) imgFoto->LoadFromData(foto);
}

void TF_Entidade2_Funcionario::CarregaAssinatura() {
    // Cleared before the tests, so a new row or one without a signature does not show the previous
    // employee's.
    imgAssinatura->Clear();
    if (!qryFuncionario->Active() || qryFuncionario->IsEmpty() ||
        qryFuncionario->State() == data::TDataSetState::dsInsert)
        return;
    // the row just read holds it
    const QByteArray assinatura = qryFuncionario->FieldByName(QStringLiteral("ASSINATURA")).AsBytes();
    if (!assinatura.isEmpty()) imgAssinatura->LoadFromData(assinatura);
}

void TF_Entidade2_Funcionario::imgFotoDblClick(TObject *) {
    if (!imgFoto->Enabled() || !qryFuncionario->Active() || qryFuncionario->IsEmpty()) return;
    // The photo is stored against the employee's code, so pending changes are saved first; for a
    // new row this is what puts it in the table.
    if (Editando() && !GravaFuncionario()) return;
    if (!funcionario::EscolheFoto(qryFuncionario->Database(),
                                  qryFuncionario->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).Value()))
        return;
    // Read back from the database, so the picture shown is the one that was stored.
    CarregaFoto();
}

void TF_Entidade2_Funcionario::imgAssinaturaDblClick(TObject *) {
    if (!imgAssinatura->Enabled() || !qryFuncionario->Active()) return;
    // Unlike the photo, this works on an entity without an employee row: one is started and saved
    // before the signature is chosen.
    GaranteLinha();
    if (Editando() && !GravaFuncionario()) return;
    const QByteArray conteudo = funcionario::EscolheAssinatura(
        qryFuncionario->Database(),
        qryFuncionario->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).Value());
    if (conteudo.isEmpty()) return;
    // The save above left the row out of edit; it is resumed, so the user can go on typing.
    if (!Demitido() && !Editando()) qryFuncionario->Edit();
    imgAssinatura->LoadFromData(conteudo);
}

// Shared exit step of the payroll lookups: the table entry says which field holds the key, where
// the description is found and which field shows it.
void TF_Entidade2_Funcionario::CampoFolhaExit(const funcionario::CampoFolha &campo) {
    data::TQuery *q = qryFuncionario.get();
    if (!basecomum::EmEdicao(q)) return;
    const QString valor = q->FieldByName(QLatin1String(campo.campo)).AsString().trimmed();
    if (valor.isEmpty()) return;
    q->FieldByName(QLatin1String(campo.descricao))
        .SetValue(BuscaCampo(QLatin1String(campo.tabela), QLatin1String(campo.colunaDescricao),
                             QLatin1String(campo.chave), QString(), valor));
    // The job position also brings its CBO number, shown in a field of its own.
    if (QLatin1String(campo.campo) == QLatin1String("ID_CARGO"))
        q->FieldByName(QStringLiteral("NUMERO_CBO"))
            .SetValue(BuscaCampo(QStringLiteral("VORNA_RH.CARGO"), QStringLiteral("NUMERO_CBO"),
                                 QStringLiteral("ID_CARGO"), QString(), valor));
}

void TF_Entidade2_Funcionario::AbreArquivos() {
    Q_Arquivo->Close();
    // The files are filed under the entity's code, although the parameter is named ID_FUNCIONARIO.
    // B_AdicionaArquivoClick stores them under the same value, so the two must change together.
    Q_Arquivo->ParamByName(QStringLiteral("ID_FUNCIONARIO"))
        .SetValue(
            F_Entidade2_Detalhe
                ? F_Entidade2_Detalhe->qryEntidade->FieldByName(QStringLiteral("CODIGO_ENTIDADE")).Value()
                : QVariant(qint64(0)));
    Q_Arquivo->Open();
}

void TF_Entidade2_Funcionario::B_AdicionaArquivoClick(TObject *) {
    GaranteLinha();
    // Tested before the save, so the user gets a plain message about the company and the file
    // dialog does not open for a row that cannot be stored.
    if (Texto(qryFuncionario.get(), "CODIGO_EMPRESA").isEmpty()) {
        MessageDlg(QStringLiteral("A Empresa deve ser selecionada"), mtWarning, {mbOK});
        data::Abort();
    }
    if (Editando() && !GravaFuncionario()) return;
    TOpenDialog dialogo;
    dialogo.FileMustExist = true;
    // Cancelled, empty or not a regular file: nothing is stored.
    if (!dialogo.Execute() || dialogo.FileName.isEmpty() || !QFileInfo(dialogo.FileName).isFile()) return;
    const QByteArray conteudo = LeArquivo(dialogo.FileName);
    // The bytes travel as base64 text and are decoded in the statement. The file's name without
    // its folder becomes the description, from which AbreArquivoDigital later takes the name to
    // write.
    GravaEConfirma(
        qryFuncionario->Database(), QStringLiteral("inclui_arquivo_funcionario"),
        QStringLiteral(
            "INSERT INTO VORNA_RH.FUNCIONARIO_ARQUIVO (ID_FUNCIONARIO_ARQUIVO, ID_FUNCIONARIO, "
            "DESCRICAO, ARQUIVO, DATA_CRIACAO) VALUES (nextval('vorna_rh.sq_funcionario_arquivo'), "
            "$1, $2, decode($3, 'base64'), vorna.data_servidor())"),
        {F_Entidade2_Detalhe->qryEntidade->FieldByName(QStringLiteral("CODIGO_ENTIDADE")).Value(),
         QFileInfo(dialogo.FileName).fileName(), QString::fromLatin1(conteudo.toBase64())});
    AbreArquivos();
}

void TF_Entidade2_Funcionario::B_ExcluiArquivoClick(TObject *) {
    if (Q_Arquivo->IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja excluir o arquivo?"), mtConfirmation, mbYesNo) == mrYes) {
        data::TDatabase *db = qryFuncionario->Database();
        entidade::IniciaTransacao(db);
        // The key is read inside the savepoint from the list's current line, so the list must not
        // be re-read before the DELETE.
        entidade::EmSavepoint(db, QStringLiteral("exclui_arquivo_funcionario"), [&] {
            db->Execute(
                QStringLiteral("DELETE FROM VORNA_RH.FUNCIONARIO_ARQUIVO WHERE ID_FUNCIONARIO_ARQUIVO = $1"),
                {Q_Arquivo->FieldByName(QStringLiteral("ID_FUNCIONARIO_ARQUIVO")).Value()});
        });
        db->Commit();
    }
    // The list is read again whatever the answer, so it also shows files others have added
    // meanwhile.
    AbreArquivos();
}

// Copies the file of the current line to a temporary path and opens it from there; returns that
// path, or an empty text when the list is empty. Problems with the name or the disk are raised as
// messages for the user.
QString TF_Entidade2_Funcionario::AbreArquivoDigital() {
    if (Q_Arquivo->IsEmpty()) return {};
    // the stored name comes from outside: no folders, nothing a name cannot hold
    const QString nome =
        os::NomeArquivoSeguro(Q_Arquivo->FieldByName(QStringLiteral("DESCRICAO")).AsString());
    if (nome.isEmpty()) throw data::Exception(QStringLiteral("O arquivo não tem um nome válido."));
    const QString caminho = os::CaminhoTemporarioPrivado(nome);
    // The content is read just now, for the one file asked for. It comes as base64 text, which
    // passes through a plain value, and is decoded below.
    const QVariant conteudo = qryFuncionario->Database()->ExecuteScalar(
        QStringLiteral("SELECT encode(ARQUIVO, 'base64') FROM VORNA_RH.FUNCIONARIO_ARQUIVO WHERE "
                       "ID_FUNCIONARIO_ARQUIVO = $1"),
        {Q_Arquivo->FieldByName(QStringLiteral("ID_FUNCIONARIO_ARQUIVO")).Value()});
    QFile f(caminho);
    // Truncating matters when a file of that name is already there: without it a shorter content
    // would keep the tail of the old one.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw data::Exception(QStringLiteral("Não foi possível gravar o arquivo ") + caminho +
                              QStringLiteral(": ") + os::TextoErroArquivo(f));
    f.write(QByteArray::fromBase64(conteudo.toString().toLatin1()));
    // Closed before it is opened for viewing, so that buffered bytes are on disk and the other
    // program finds it complete.
    f.close();
    AbreArquivo(caminho);
    return caminho;
}

void TF_Entidade2_Funcionario::AbreObjetosCusto() {
    const QVariant codigo = qryFuncionario->Active() && !qryFuncionario->IsEmpty()
                                ? qryFuncionario->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).Value()
                                : QVariant(qint64(0));
    // The current object is noted before the query closes, so that after marking or unmarking the
    // user stays on the same line.
    const QVariant atual = qryFuncObjCusto->Active()
                               ? qryFuncObjCusto->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value()
                               : QVariant();
    qryFuncObjCusto->Close();
    // Without an employee row the code is 0, so the list of objects still opens for the page.
    qryFuncObjCusto->ParamByName(QStringLiteral("CODIGO_FUNCIONARIO"))
        .SetValue(codigo.isNull() ? QVariant(qint64(0)) : codigo);
    qryFuncObjCusto->Open();
    if (!atual.isNull()) qryFuncObjCusto->Locate(QStringLiteral("CODIGO_OBJETO_CUSTO"), atual);
}

// Adds one link. The error is raised again with a heading that names the action, and the commit
// below is reached just when the insert succeeded.
void TF_Entidade2_Funcionario::InsereObjetoCustoFuncionario(qint64 CFunc, qint64 CObjeto) {
    data::TDatabase *db = qryFuncionario->Database();
    entidade::IniciaTransacao(db);
    try {
        entidade::EmSavepoint(db, QStringLiteral("inclui_objeto_custo"), [&] {
            db->Execute(QStringLiteral(
                            "INSERT INTO VORNA_GER.OBJETO_CUSTO_FUNCIONARIO (SEQUENCIAL_OBJETO_FUNCIONARIO, "
                            "CODIGO_OBJETO_CUSTO, CODIGO_FUNCIONARIO) VALUES "
                            "(nextval('vorna_ger.sq_objeto_funcionario'), $1, $2)"),
                        {CObjeto, CFunc});
        });
    } catch (const std::exception &x) {
        const auto *de = dynamic_cast<const data::Exception *>(&x);
        throw data::Exception(QStringLiteral("Erro ao incluir Objeto de Custo !\n") +
                              (de ? de->Message() : QString::fromUtf8(x.what())));
    }
    db->Commit();
}

// Removes the link by employee and object, the two values the list knows; it does not carry the
// link's own sequence number.
void TF_Entidade2_Funcionario::RemoveObjetoCustoFuncionario(qint64 CFunc, qint64 CObjeto) {
    GravaEConfirma(
        qryFuncionario->Database(), QStringLiteral("exclui_objeto_custo"),
        QStringLiteral("DELETE FROM VORNA_GER.OBJETO_CUSTO_FUNCIONARIO WHERE CODIGO_FUNCIONARIO = $1 AND "
                       "CODIGO_OBJETO_CUSTO = $2"),
        {CFunc, CObjeto});
}

void TF_Entidade2_Funcionario::MarcaObjetoCustoClick(TObject *) {
    // The grid's double click comes here too, whatever the state of the button, so the button's
    // state is tested by hand.
    if (!B_MarcaObjetoCusto->Enabled() || qryFuncObjCusto->IsEmpty()) return;
    GaranteLinha();
    // The link needs an employee row in the table, so a new or changed row is stored first.
    if (Editando() && !GravaFuncionario()) return;
    const qint64 codigo = qryFuncionario->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).AsLargeInt();
    const qint64 objeto = qryFuncObjCusto->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).AsLargeInt();
    // The direction comes from the line as it was read: 1 means linked, so the link is removed;
    // otherwise it is added.
    if (qryFuncObjCusto->FieldByName(QStringLiteral("PERMITIDO")).AsInteger() == 1)
        RemoveObjetoCustoFuncionario(codigo, objeto);
    else
        InsereObjetoCustoFuncionario(codigo, objeto);
    AbreObjetosCusto();
}

void TF_Entidade2_Funcionario::MarcaTodosObjetosCusto(int como) {
    if (!B_SelecionarTodos->Enabled()) return;
    GaranteLinha();
    // the row is stored first: a failed save writes no link
    if (Editando() && !GravaFuncionario()) return;
    const qint64 codigo = qryFuncionario->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).AsLargeInt();
    // Adds the links that are missing, for active objects; the NOT EXISTS keeps an existing link
    // from being inserted twice.
    const QString insere = QStringLiteral(
        "INSERT INTO VORNA_GER.OBJETO_CUSTO_FUNCIONARIO (SEQUENCIAL_OBJETO_FUNCIONARIO, CODIGO_OBJETO_CUSTO, "
        "CODIGO_FUNCIONARIO) SELECT nextval('vorna_ger.sq_objeto_funcionario'), O.CODIGO_OBJETO_CUSTO, $1 "
        "FROM "
        "VORNA_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1 AND NOT EXISTS (SELECT 1 FROM "
        "VORNA_GER.OBJETO_CUSTO_FUNCIONARIO L "
        "WHERE L.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO AND L.CODIGO_FUNCIONARIO = $1)");
    // Removes links to active objects alone. Links to inactive ones do not appear in the list, so
    // they are kept and not removed unseen.
    const QString apaga =
        QStringLiteral("DELETE FROM VORNA_GER.OBJETO_CUSTO_FUNCIONARIO L WHERE L.CODIGO_FUNCIONARIO = $1 AND "
                       "L.CODIGO_OBJETO_CUSTO IN "
                       "(SELECT O.CODIGO_OBJETO_CUSTO FROM VORNA_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1)");
    // toggling: one statement, whose parts all see the links as they were
    const QString inverte =
        QStringLiteral("WITH APAGADOS AS (") + apaga + QStringLiteral(" RETURNING 1) ") + insere;
    // With active objects 1, 2 and 3 and links to 1 and 2, marking adds 3, clearing removes 1 and
    // 2, and toggling does both, which leaves just 3.
    GravaEConfirma(qryFuncionario->Database(), QStringLiteral("marca_objetos_custo"),
                   como == 1   ? insere
                   : como == 0 ? apaga
                               : inverte,
                   {codigo});
    AbreObjetosCusto();
}

// Same pattern as the other lists: re-read, then the given dependent or the last line.
void TF_Entidade2_Funcionario::AtualizaGridDependente(qint64 CSeq) {
    qryFuncDependente->Close();
    qryFuncDependente->Open();
    if (!qryFuncDependente->Locate(QStringLiteral("ID_DEPENDENTE"), CSeq)) qryFuncDependente->Last();
}

void TF_Entidade2_Funcionario::DependenteClick(bool novo) {
    // The button may be used before the list was read for this row, and the test for an empty list
    // needs it open.
    AbreLista(qryFuncDependente.get());
    if (!novo && qryFuncDependente->IsEmpty()) return;
    GaranteLinha();
    if (Editando() && !GravaFuncionario()) return;
    const qint64 codigo = qryFuncionario->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).AsLargeInt();
    // After a first save the list still carries the code it was opened with, 0 for an entity
    // without a row. It is read again just when the code differs, so otherwise the line chosen for
    // modification is kept.
    if (qryFuncDependente->ParamByName(QStringLiteral("CODIGO_FUNCIONARIO")).Value.toLongLong() != codigo) {
        qryFuncDependente->Close();
        qryFuncDependente->ParamByName(QStringLiteral("CODIGO_FUNCIONARIO")).SetValue(codigo);
        qryFuncDependente->Open();
    }
    F_Entidade2_Funcionario_Dependente = CreateForm<TF_Entidade2_Funcionario_Dependente>(this);
    // Frees the dialog and clears its global pointer on each way out, including an exception while
    // it is being prepared or shown.
    auto libera = qScopeGuard([] { FreeAndNil(F_Entidade2_Funcionario_Dependente); });
    if (novo)
        F_Entidade2_Funcionario_Dependente->PreparaDetalhe(codigo, -1, true);
    else
        F_Entidade2_Funcionario_Dependente->PreparaDetalheAltera(
            codigo, qryFuncDependente->FieldByName(QStringLiteral("ID_DEPENDENTE")).AsLargeInt(), -1, true);
    F_Entidade2_Funcionario_Dependente->Entidade = QStringLiteral("Funcionario");
    F_Entidade2_Funcionario_Dependente->ShowModal();
}

void TF_Entidade2_Funcionario::B_ExcluiDependenteClick(TObject *) {
    // Opened before the call because the key of the current line is read while the arguments are
    // built, ahead of the test for an empty list inside ExcluiLinha.
    AbreLista(qryFuncDependente.get());
    ExcluiLinha(qryFuncDependente.get(), QStringLiteral("NOME"),
                QStringLiteral(
                    "DELETE FROM VORNA_RH.DEPENDENTE WHERE CODIGO_FUNCIONARIO = $1 AND ID_DEPENDENTE = $2"),
                qryFuncDependente->FieldByName(QStringLiteral("ID_DEPENDENTE")).Value());
}

// Shows whose data will be copied, so the code can be checked before the copy; an empty code
// empties the name.
void TF_Entidade2_Funcionario::edtCopiaOrigemExit(TObject *) {
    const QString codigo = edtCopiaOrigem->Text().trimmed();
    lblCopiaOrigem->SetCaption(
        codigo.isEmpty() ? QString()
                         : BuscaCampo(QStringLiteral("VORNA_RH.FUNCIONARIO"), QStringLiteral("NOME"),
                                      QStringLiteral("CODIGO_FUNCIONARIO"), QString(), codigo)
                               .toString());
}

void TF_Entidade2_Funcionario::B_CopiarClick(TObject *) {
    const QString origem = edtCopiaOrigem->Text().trimmed();
    // Needs a source and a stored destination: a row still being inserted is not in the table for
    // the database routine to fill.
    if (origem.isEmpty() || qryFuncionario->IsEmpty() ||
        qryFuncionario->State() == data::TDataSetState::dsInsert)
        return;
    const QVariant destino = qryFuncionario->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).Value();
    // the copy overwrites the destination's data: the user confirms it first
    if (MessageDlg(QStringLiteral("Deseja copiar os dados do funcionário ") + origem +
                       QStringLiteral(" para ") + destino.toString() + QLatin1Char('?'),
                   mtConfirmation, mbYesNo) != mrYes)
        return;
    // Unsaved edits are dropped before the copy. Kept, they could be saved later over the values
    // just copied.
    if (Editando()) qryFuncionario->Cancel();
    data::TDatabase *db = qryFuncionario->Database();
    entidade::IniciaTransacao(db);
    entidade::EmSavepoint(db, QStringLiteral("copia_funcionario"), [&] {
        db->ExecuteScalar(QStringLiteral("SELECT PKG_FUNCIONARIO.COPIAR_DADOS_FUNCIONARIO($1, $2)"),
                          {origem.toLongLong(), destino});
    });
    db->Commit();
    // The copy happens in the database, so the row on screen is out of date. It is opened again
    // with the same filters, and the Locate below returns to the destination, since the entity may
    // have several rows.
    AbreQuery(idEntidade_, codigoRe_, codigoEmpresa_);
    qryFuncionario->Locate(QStringLiteral("CODIGO_FUNCIONARIO"), destino);
}

void TF_Entidade2_Funcionario::B_AdicionaEmpresaClick(TObject *) {
    GaranteLinha();
    // The company is needed for the row to be saved, and the save comes before the link; the user
    // is led to the field and the action stops.
    if (Texto(qryFuncionario.get(), "CODIGO_EMPRESA").isEmpty()) {
        Application->MessageBox(QStringLiteral("Preencha o campo código da empresa."),
                                QStringLiteral("Campo não preenchido!"), MB_OK | MB_ICONWARNING);
        PageControl1->SetActivePageIndex(0);
        Foca(dbeEmpresa);
        data::Abort();
    }
    if (Editando() && !GravaFuncionario()) return;
    const qint64 codigo = qryFuncionario->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).AsLargeInt();
    // A first save gives the employee a code the lists did not have, so all three receive it and
    // are read again before the dialog opens.
    for (data::TQuery *q : {qryEmpresas.get(), qrySubordinados.get(), qryFuncDependente.get()}) {
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_FUNCIONARIO")).SetValue(codigo);
        q->Open();
    }
    F_Entidade2_Funcionario_Empresa = CreateForm<TF_Entidade2_Funcionario_Empresa>(this);
    // Releases the dialog however this function ends, so the global does not keep pointing to a
    // dead form.
    auto libera = qScopeGuard([] { FreeAndNil(F_Entidade2_Funcionario_Empresa); });
    F_Entidade2_Funcionario_Empresa->PreparaDetalhe(codigo, -1, true);
    F_Entidade2_Funcionario_Empresa->Entidade = QStringLiteral("Funcionario");
    F_Entidade2_Funcionario_Empresa->ShowModal();
}

void TF_Entidade2_Funcionario::B_AdicionaSubordinadoClick(TObject *) {
    GaranteLinha();
    if (Editando() && !GravaFuncionario()) return;
    const qint64 codigo = qryFuncionario->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).AsLargeInt();
    // The list is opened for the code just stored, so that the dialog works next to the current
    // subordinates.
    qrySubordinados->Close();
    qrySubordinados->ParamByName(QStringLiteral("CODIGO_FUNCIONARIO")).SetValue(codigo);
    qrySubordinados->Open();
    F_Entidade2_Funcionario_Subordinado = CreateForm<TF_Entidade2_Funcionario_Subordinado>(this);
    auto libera = qScopeGuard([] { FreeAndNil(F_Entidade2_Funcionario_Subordinado); });
    F_Entidade2_Funcionario_Subordinado->PreparaDetalhe(codigo, true);
    F_Entidade2_Funcionario_Subordinado->ShowModal();
}

// Common delete of the companies, subordinates and dependents lists. The statement must take the
// employee's code as $1 and the line's key as $2; nomeCampo is the field shown in the question.
void TF_Entidade2_Funcionario::ExcluiLinha(data::TQuery *grade, const QString &nomeCampo, const QString &sql,
                                           const QVariant &chave) {
    // An empty list has nothing to delete, and the lists of a dismissed employee are not changed.
    if (grade->IsEmpty() || Demitido()) return;
    const QString nome = grade->FieldByName(nomeCampo).AsString().trimmed();
    if (Application->MessageBox(QStringLiteral("Deseja excluir esta linha (%1)?").arg(nome),
                                QStringLiteral("Mensagem"), MB_YESNO | MB_ICONQUESTION) == IDYES) {
        data::TDatabase *db = grade->Database();
        entidade::IniciaTransacao(db);
        entidade::EmSavepoint(db, QStringLiteral("exclui_linha_funcionario"), [&] {
            db->Execute(sql,
                        {qryFuncionario->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).Value(), chave});
        });
        db->Commit();
    }
    // Read again after either answer, so the list shows what is stored now.
    grade->Close();
    grade->Open();
}

void TF_Entidade2_Funcionario::B_ExcluiEmpresaClick(TObject *) {
    AbreLista(qryEmpresas.get());
    // Deletes by employee and company, so the key passed is the company's code and not the
    // sequence number of the link.
    ExcluiLinha(qryEmpresas.get(), QStringLiteral("RAZAO_SOCIAL"),
                QStringLiteral("DELETE FROM VORNA_RH.FUNCIONARIO_EMPRESA WHERE CODIGO_FUNCIONARIO = $1 AND "
                               "CODIGO_EMPRESA = $2"),
                qryEmpresas->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
}

void TF_Entidade2_Funcionario::B_ExcluiSubordinadoClick(TObject *) {
    AbreLista(qrySubordinados.get());
    // The key is the subordinate's employee code; together with the superior's code it identifies
    // the link.
    ExcluiLinha(
        qrySubordinados.get(), QStringLiteral("NOME"),
        QStringLiteral("DELETE FROM VORNA_RH.FUNCIONARIO_SUBORDINADO WHERE CODIGO_FUNCIONARIO = $1 AND "
                       "CODIGO_SUBORDINADO = $2"),
        qrySubordinados->FieldByName(QStringLiteral("CODIGO_SUBORDINADO")).Value());
}

// Takes a dismissed employee on again by inserting a new row; the old one stays as it is and
// appears among the dismissals. The new row gets a code and register number of its own and carries
// over just entity, company, sex and name, the rest being left to the database and to the user.
void TF_Entidade2_Funcionario::B_ReadmitirClick(TObject *) {
    if (!Demitido()) return;
    data::TQuery *q = qryFuncionario.get();
    const QVariant empresa = q->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    data::TDatabase *db = q->Database();
    bool readmitido = true;
    try {
        const qint64 codigo = qint64(ProximoSequencial(QStringLiteral("VORNA_VEN.SQ_ENTIDADE")));
        const QVariant registro = ProximoRegistro(
            LeConfiguracao(QStringLiteral("CODIGO_RE_FUNCIONARIO")).toString(), empresa, codigo);
        entidade::IniciaTransacao(db);
        entidade::EmSavepoint(db, QStringLiteral("readmite_funcionario"), [&] {
            db->Execute(
                QStringLiteral("INSERT INTO VORNA_RH.FUNCIONARIO (ID_ENTIDADE, CODIGO_EMPRESA, "
                               "CODIGO_FUNCIONARIO, SEXO, NOME, CODIGO_RE, TIPO, SITUACAO) VALUES ($1, $2, "
                               "$3, $4, $5, $6, 'PR', 'A')"),
                {q->FieldByName(QStringLiteral("ID_ENTIDADE")).Value(), empresa, codigo,
                 q->FieldByName(QStringLiteral("SEXO")).Value(),
                 q->FieldByName(QStringLiteral("NOME")).Value(), registro});
        });
        db->Commit();
    } catch (const std::exception &) {
        // A failure is turned into a flag and a message, so the steps below still bring the screen
        // back to a consistent state.
        readmitido = false;
    }
    dbeEmpresa->SetEnabled(readmitido);
    sbEmpresa->SetEnabled(readmitido);
    dbeEmpresa->SetColor(readmitido ? clWhite : clMenu);
    if (!readmitido)
        MessageDlg(QStringLiteral("Não foi possível readimitir o funcionário!"), mtError, {mbOK});
    // Register 0 means no filter, and an open employment sorts first, so a successful readmission
    // shows the new row. After a failure the same call shows the dismissed one again.
    AbreQuery(idEntidade_, 0, empresa.toDouble());
    AtualizaParametros();
    // Comes after AtualizaParametros, which sets the controls by the row's dismissal, and opens
    // them; the two buttons below are then switched off by name.
    AtualizaComponente(true);
    B_Readmitir->SetEnabled(false);
    B_Grava->SetEnabled(false);
}

void TF_Entidade2_Funcionario::B_ExibirDetalhesClick(TObject *) {
    if (Q_RegistroDemissoes->IsEmpty()) return;
    // Pending changes of an open employment are stored first, because opening the past row would
    // lose them.
    if (Editando() && !Demitido() && !GravaFuncionario()) return;
    // Both values are taken before AbreQuery, which closes and re-reads the list they come from.
    const double re = Q_RegistroDemissoes->FieldByName(QStringLiteral("CODIGO_RE")).AsFloat();
    const double empresa = Q_RegistroDemissoes->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    AbreQuery(idEntidade_, re, empresa);
    AtualizaParametros();
    // Disables the fields whatever the row says; the Retornar and Sair buttons are then enabled
    // explicitly, so there is a way out.
    AtualizaComponente(false);
    B_Retornar->SetVisible(true);
    B_Retornar->SetEnabled(true);
    B_Sair->SetEnabled(true);
}

void TF_Entidade2_Funcionario::B_RetornarClick(TObject *) {
    // Nothing typed on a past employment is kept.
    if (Editando()) qryFuncionario->Cancel();
    // Back to the row without a register filter, restricted to the company in EmpresaLista.
    AbreQuery(idEntidade_, 0, EmpresaLista);
    // Hidden before AtualizaParametros, which reads its visibility to decide whether saving may be
    // enabled.
    B_Retornar->SetVisible(false);
    AtualizaParametros();
}

namespace {
// "&Detalhe" on the employee kind: the per-company list when the payroll is
// in use and the entity already has employee rows, else the screen.
const bool registrado = entidade::RegistraTelaTipo(entidade::TipoFuncionario, [] {
    // The handler is registered while the program's globals are set up but runs on a later click,
    // so the detail screen is tested first. The database is asked just when the payroll is in use,
    // and dismissed employments count as rows too.
    if (F_Entidade2_Detalhe && LeConfiguracao(QStringLiteral("utiliza_folha_pagamento")).toInt() == 1 &&
        F_Entidade2_Detalhe->qryEntidade->Database()
            ->ExecuteScalar(
                QStringLiteral("SELECT 1 FROM VORNA_RH.FUNCIONARIO F JOIN VORNA_FIS.EMPRESA E ON "
                               "E.CODIGO_EMPRESA = F.CODIGO_EMPRESA WHERE F.ID_ENTIDADE = $1 AND "
                               "F.TIPO = 'PR' LIMIT 1"),
                {F_Entidade2_Detalhe->qryEntidade->FieldByName(QStringLiteral("ID_ENTIDADE")).Value()})
            .isValid()) {
        funcionario::AbreListaPorEmpresa();
        return;
    }
    // The global is set before the form is shown, so code that reaches the screen through it finds
    // this instance; the destructor clears it again.
    F_Entidade2_Funcionario = CreateForm<TF_Entidade2_Funcionario>(Application);
    entidade::MostraELibera(F_Entidade2_Funcionario);
});
} // namespace
