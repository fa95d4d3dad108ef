/*
 * Keeps the third party record of an entity, a FUNCIONARIO row of type 'TR', together with its
 * dependants, references, companies and pictures. The constructor builds queries and controls,
 * loads the row for the entity open in F_Entidade2_Detalhe, and FormShow then decides what may be
 * changed. Edits stay cached until GravaTerceiro posts them, which runs the checks of
 * AntesDeGravar, and writes them in one savepoint. Dependants, companies and pictures hang on a
 * stored row, so their handlers save the main row before adding to it. References are edited in a
 * second form that shares this screen's query. The last lines register the screen for the third
 * party kind.
 */
#include "entities/kinds/thirdparty/U_Entidade2_Terceiro.h"

#include "entities/core/GradeEntidade.h"
#include "entities/core/GravacaoTipo.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/core/U_Entidade2_Tipos.h"
#include "entities/kinds/employee/ArquivosPessoa.h"
#include "entities/kinds/employee/CodigosFuncionario.h"
#include "entities/kinds/employee/U_Entidade2_Funcionario.h"
#include "entities/kinds/employee/U_Entidade2_Funcionario_Dependente.h"
#include "entities/kinds/employee/U_Entidade2_Funcionario_Empresa.h"
#include "entities/kinds/thirdparty/RegrasTerceiro.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Interface.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal.h"

#include <QFileInfo>
#include <QImage>
#include <QScopeGuard>

using namespace ui;

TF_Entidade2_Terceiro *F_Entidade2_Terceiro = nullptr;
TF_Entidade2_Funcionario_Referencias *F_Entidade2_Funcionario_Referencias = nullptr;

namespace {

// Trims the text, so a field holding only blanks tests as empty in the checks below.
QString Texto(data::TDataSet *d, const char *campo) {
    return d->FieldByName(QLatin1String(campo)).AsString().trimmed();
}

// Moving the focus is a convenience: a null control is accepted and an exception is dropped, so a
// control that cannot take the focus does not break off the caller's work.
void Foca(TWinControl *c) {
    try {
        if (c && c->CanFocus()) c->SetFocus();
    } catch (...) {
    }
}

// The columns the update writes (the key apart): what the tabs edit, the
// keys taken from the codes shown, and the fixed values of a new row.
QStringList Colunas() {
    // The same list feeds the update and the insert, so a column added here is written by both.
    // Columns that come from joined tables, such as DESCRICAO_FUNCAO, have to stay out, because
    // the statements write to FUNCIONARIO alone.
    QStringList c = {
        "ID_ENTIDADE", "TIPO", "CODIGO_EMPRESA", "CODIGO_RE", "NOME", "SITUACAO", "LOCAL_NASCIMENTO",
        "UF_NASCIMENTO", "NATURALIZADO", "DATA_CHEGADA", "NOME_CONJUGE", "NOME_MAE", "NOME_PAI",
        "TIPO_DEFICIENCIA", "GRUPO_SANGUINEO", "REFERENCIA_NUMERICA", "CODIGO_FUNCAO", "NUMERO_PIS",
        "ORGAO_EMISSOR_RG", "DATA_EMISSAO_RG", "UF_EMISSAO_RG", "NUMERO_CARTEIRA_TRABALHO",
        "SERIE_CARTEIRA_TRABALHO", "DATA_EMISSAO_CARTEIRA", "UF_EMISSAO_CARTEIRA", "TITULO_ELEITOR",
        "ZONA_TITULO_ELEITOR", "SECAO_TITULO_ELEITOR", "NUMERO_CARTEIRA_RESERVISTA", "CATEGORIA_RESERVISTA",
        "CNH", "DATA_VALIDADE_CNH", "CODIGO_BANCO_FGTS", "CODIGO_AGENCIA_FGTS", "DIGITO_AGENCIA_FGTS",
        "CONTA_FGTS", "DIGITO_CONTA_FGTS", "ID_SEGURADORA", "CODIGO_SEGURO", "DATA_VIGENCIA_SEGURO",
        "ID_TIPO_PAGAMENTO", "CODIGO_BANCO", "CODIGO_AGENCIA", "DIGITO_AGENCIA", "CONTA_BANCARIA",
        "DIGITO_CONTA_BANCARIA", "ID_CATEGORIA_TRABALHADOR", "ID_OCORRENCIA_SEFIP", "ID_FPAS",
        "ID_ESTADO_CIVIL", "ID_NACIONALIDADE", "ID_NACIONALIDADE_PAI", "ID_NACIONALIDADE_MAE", "ID_COR_RACA",
        "ID_VINCULO_EMPREGATICIO", "ID_GRAU_INSTRUCAO", "DATA_ULTIMO_EXAME"};
    // A fixed column is added only when the list does not hold it yet, since PostgreSQL rejects a
    // statement that names a column twice. LIBERACAO_MODO is skipped for the same reason: both
    // statements already name it themselves.
    for (const terceiro::ValorFixo &v : terceiro::ValoresNovaLinha()) {
        const QString coluna = QLatin1String(v.coluna);
        if (!c.contains(coluna) && coluna != QLatin1String("LIBERACAO_MODO")) c << coluna;
    }
    return c;
}

// Columns only the insert writes: the staff side's, empty for a third party.
const char *const kSoInsercao[] = {"TIPO_FUNCIONARIO", "CODIGO_ESTABELECIMENTO", "CODIGO_SECAO",
                                   "GERENTE_VENDAS", "APONTAMENTO_BIS", "MOTIVO_DEMISSAO"};

// A lookup of the screen: the coded field, the list shown (its columns and
// whether it filters by the typed word), the column returned and the
// description read on exit.
struct Pesquisa {
    const char *campo, *sql;
    // Counted from 1 along the SELECT list: with "Nome" first and "U.F." second, 2 returns the
    // state's code.
    int coluna;
    // descricao is the field of the open row that receives the text, and the other three say where
    // BuscaCampo reads it. The four are null together for the states and the company, and then
    // monta makes no description edit and no exit handler.
    const char *descricao, *tabela, *colunaDescricao, *chave;
    bool tambemVazio;
};

// A control of type Pesquisa needs an entry here under its own field name, because monta uses the
// entry found without testing it for null. The company has no description in its entry: its name
// is placed by hand and filled by dbeEmpresaExit.
const Pesquisa kPesquisas[] = {
    {"UF_NASCIMENTO",
     "SELECT NOME AS \"Nome\", UF AS \"U.F.\" FROM VORNA_MAT.ESTADO WHERE NOME LIKE :WordSearch ORDER BY NOME", 2,
     nullptr, nullptr, nullptr, nullptr, false},
    {"UF_EMISSAO_RG",
     "SELECT NOME AS \"Nome\", UF AS \"U.F.\" FROM VORNA_MAT.ESTADO WHERE NOME LIKE :WordSearch ORDER BY NOME", 2,
     nullptr, nullptr, nullptr, nullptr, false},
    {"UF_EMISSAO_CARTEIRA",
     "SELECT NOME AS \"Nome\", UF AS \"U.F.\" FROM VORNA_MAT.ESTADO WHERE NOME LIKE :WordSearch ORDER BY NOME", 2,
     nullptr, nullptr, nullptr, nullptr, false},
    {"CODIGO_NACIONALIDADE",
     "SELECT DESCRICAO AS \"Descrição\", CODIGO_NACIONALIDADE AS \"Código\" FROM VORNA_RH.NACIONALIDADE WHERE "
     "DESCRICAO LIKE :WordSearch ORDER BY DESCRICAO",
     2, "DESCRICAO_NACIONALIDADE", "VORNA_RH.NACIONALIDADE", "DESCRICAO", "CODIGO_NACIONALIDADE", false},
    {"CODIGO_NACIONALIDADE_MAE",
     "SELECT DESCRICAO AS \"Descrição\", CODIGO_NACIONALIDADE AS \"Código\" FROM VORNA_RH.NACIONALIDADE WHERE "
     "DESCRICAO LIKE :WordSearch ORDER BY DESCRICAO",
     2, "DESCRICAO_NACIONALIDADE_MAE", "VORNA_RH.NACIONALIDADE", "DESCRICAO", "CODIGO_NACIONALIDADE", false},
    {"CODIGO_NACIONALIDADE_PAI",
     "SELECT DESCRICAO AS \"Descrição\", CODIGO_NACIONALIDADE AS \"Código\" FROM VORNA_RH.NACIONALIDADE WHERE "
     "DESCRICAO LIKE :WordSearch ORDER BY DESCRICAO",
     2, "DESCRICAO_NACIONALIDADE_PAI", "VORNA_RH.NACIONALIDADE", "DESCRICAO", "CODIGO_NACIONALIDADE", false},
    {"CODIGO_COR_RACA",
     "SELECT DESCRICAO AS \"Descrição\", CODIGO_COR_RACA AS \"Código\" FROM VORNA_RH.COR_RACA ORDER BY DESCRICAO", 2,
     "DESCRICAO_COR_RACA", "VORNA_RH.COR_RACA", "DESCRICAO", "CODIGO_COR_RACA", false},
    {"CODIGO_ESTADO_CIVIL",
     "SELECT DESCRICAO AS \"Descrição\", CODIGO_ESTADO_CIVIL AS \"Código\" FROM VORNA_RH.ESTADO_CIVIL ORDER BY "
     "DESCRICAO",
     2, "DESCRICAO_ESTADO_CIVIL", "VORNA_RH.ESTADO_CIVIL", "DESCRICAO", "CODIGO_ESTADO_CIVIL", true},
    {"CODIGO_FUNCAO",
     "SELECT DESCRICAO AS \"Descrição\", CODIGO_FUNCAO AS \"Código\" FROM VORNA_RH.FUNCAO ORDER BY DESCRICAO", 2,
     "DESCRICAO_FUNCAO", "VORNA_RH.FUNCAO", "DESCRICAO", "CODIGO_FUNCAO", false},
    {"CODIGO_GRAU_INSTRUCAO",
     "SELECT DESCRICAO AS \"Descrição\", CODIGO_GRAU_INSTRUCAO AS \"Código\" FROM VORNA_RH.GRAU_INSTRUCAO ORDER BY "
     "DESCRICAO",
     2, "DESCRICAO_GRAU_INSTRUCAO", "VORNA_RH.GRAU_INSTRUCAO", "DESCRICAO", "CODIGO_GRAU_INSTRUCAO", false},
    {"ID_TIPO_PAGAMENTO",
     "SELECT DESCRICAO AS \"Descrição\", ID_TIPO_PAGAMENTO AS \"Código\" FROM VORNA_RH.TIPO_PAGAMENTO ORDER BY "
     "DESCRICAO",
     2, "DESCRICAO_TIPO_PAGAMENTO", "VORNA_RH.TIPO_PAGAMENTO", "DESCRICAO", "ID_TIPO_PAGAMENTO", false},
    {"CODIGO_BANCO", "SELECT NOME AS \"Nome\", CODIGO_BANCO AS \"Código\" FROM VORNA_FIN.BANCO ORDER BY NOME", 2,
     "NOME_BANCO", "VORNA_FIN.BANCO", "NOME", "CODIGO_BANCO", false},
    {"CODIGO_BANCO_FGTS", "SELECT NOME AS \"Nome\", CODIGO_BANCO AS \"Código\" FROM VORNA_FIN.BANCO ORDER BY NOME",
     2, "NOME_BANCO_FGTS", "VORNA_FIN.BANCO", "NOME", "CODIGO_BANCO", true},
    {"CODIGO_VINCULO_EMPREGATICIO",
     "SELECT DESCRICAO AS \"Nome\", CODIGO_VINCULO_EMPREGATICIO AS \"Código\" FROM VORNA_RH.VINCULO_EMPREGATICIO "
     "ORDER BY DESCRICAO",
     2, "DESCRICAO_VINCULO_EMPREGATICIO", "VORNA_RH.VINCULO_EMPREGATICIO", "DESCRICAO",
     "CODIGO_VINCULO_EMPREGATICIO", false},
    {"ID_CATEGORIA_TRABALHADOR",
     "SELECT DESCRICAO AS \"Descrição\", CODIGO AS \"Código\", ID_CATEGORIA_TRABALHADOR AS \"Chave\" FROM "
     "VORNA_RH.CATEGORIA_TRABALHADOR ORDER BY DESCRICAO",
     3, "DESCRICAO_CATEGORIA", "VORNA_RH.CATEGORIA_TRABALHADOR", "DESCRICAO", "ID_CATEGORIA_TRABALHADOR", false},
    {"ID_SEGURADORA", "SELECT ID_SEGURADORA AS \"Código\", NOME AS \"Nome\" FROM VORNA_FIS.SEGURADORA ORDER BY NOME",
     1, "NOME_SEGURADORA", "VORNA_FIS.SEGURADORA", "NOME", "ID_SEGURADORA", true},
    {"CODIGO_EMPRESA",
     "SELECT RAZAO_SOCIAL AS \"Razão Social\", CODIGO_EMPRESA AS \"Código\" FROM VORNA_FIS.EMPRESA ORDER BY "
     "RAZAO_SOCIAL",
     2, nullptr, nullptr, nullptr, nullptr, false},
};

// Points into the static table, so a handler may keep the result for as long as the screen lives.
// A field without a lookup gives null.
const Pesquisa *PesquisaDe(const QString &campo) {
    for (const Pesquisa &p : kPesquisas)
        if (campo == QLatin1String(p.campo)) return &p;
    return nullptr;
}

// A control of a tab, in the tab's grid of cells (columns of `largura`).
enum class Tipo { Edit, Pesquisa, Caixa, Radio, Descricao };
// largura is the width of the edit itself, not of its cell. A check box ignores it and takes the
// cell's width less 16 pixels.
struct Controle {
    const char *campo, *legenda;
    Tipo tipo;
    int largura = 120;
};

} // namespace

// The data source belongs to the third party's screen, so both forms work on the same current
// reference, and this form must not outlive that screen.
TF_Entidade2_Funcionario_Referencias::TF_Entidade2_Funcionario_Referencias(TComponent *AOwner,
                                                                           data::TDataSource *ds)
    : TF_DetailGrid5(AOwner) {
    SetName(QStringLiteral("F_Entidade2_Funcionario_Referencias"));
    SetCaption(QStringLiteral("Detalhes da Referência"));
    SetBounds(0, 0, 520, 330);
    SetBorderStyle(bsSingle);
    auto rotulo = [this](const QString &nome, const QString &t, int x, int y, int w) {
        auto *l = Make<TLabel>(this, nome, this);
        l->SetCaption(t);
        l->SetBounds(x, y, w, 15);
    };
    auto edit = [this, ds](const QString &nome, const QString &campo, int x, int y, int w) {
        auto *e = Make<TDBEdit>(this, nome, this);
        e->SetDataSource(ds);
        e->SetDataField(campo);
        e->SetBounds(x, y, w, 21);
        return e;
    };
    rotulo(QStringLiteral("lblCodigo"), QStringLiteral("Código"), 8, 48, 90);
    dbeCodigo = edit(QStringLiteral("dbeCodigo"), QStringLiteral("ID_FUNCIONARIO_REFERENCIA"), 8, 64, 90);
    dbeCodigo->SetReadOnly(true);
    dbeCodigo->SetTabStop(false);
    dbeCodigo->SetColor(clBtnFace);
    rotulo(QStringLiteral("lblNome"), QStringLiteral("Nome"), 108, 48, 300);
    dbeNome = edit(QStringLiteral("dbeNome"), QStringLiteral("NOME"), 108, 64, 400);
    rgReferencia = Make<TDBRadioGroup>(this, QStringLiteral("rgReferencia"), this);
    rgReferencia->SetCaption(QStringLiteral("Tipo de Referência"));
    rgReferencia->Items()->Add(QStringLiteral("Pessoal"));
    // Items hold the text shown and Values the letter stored. They are matched by position, so
    // each text has to be added together with its value.
    rgReferencia->Values()->Add(QStringLiteral("P"));
    rgReferencia->Items()->Add(QStringLiteral("Comercial"));
    rgReferencia->Values()->Add(QStringLiteral("C"));
    rgReferencia->SetColumns(2);
    rgReferencia->SetDataSource(ds);
    rgReferencia->SetDataField(QStringLiteral("REFERENCIA"));
    rgReferencia->SetBounds(8, 92, 240, 40);
    rotulo(QStringLiteral("lblTelefones"), QStringLiteral("Telefones"), 260, 92, 200);
    dbeFone1 = edit(QStringLiteral("dbeFone1"), QStringLiteral("FONE1"), 260, 108, 120);
    dbeFone2 = edit(QStringLiteral("dbeFone2"), QStringLiteral("FONE2"), 388, 108, 120);
    dbeFone1->SetCharCase(ecUpperCase);
    dbeFone2->SetCharCase(ecUpperCase);
    rotulo(QStringLiteral("lblObservacao"), QStringLiteral("Observação"), 8, 140, 200);
    mmObservacao = Make<TDBMemo>(this, QStringLiteral("mmObservacao"), this);
    mmObservacao->SetDataSource(ds);
    mmObservacao->SetDataField(QStringLiteral("OBSERVACAO"));
    mmObservacao->SetBounds(8, 156, 500, 130);
    FirstTabField = dbeNome;
}

// ExecutaOnExit goes before the write, so that what an exit handler changes in the row is written
// with it.
void TF_Entidade2_Funcionario_Referencias::Grava() {
    ExecutaOnExit();
    entidade::GravaLinha(MainTable, QStringLiteral("grava_referencia"));
}

// An exception in Grava skips Close, so the form stays open with what was typed.
void TF_Entidade2_Funcionario_Referencias::B_GravaClick(TObject *) {
    Grava();
    Close();
}

// The order of the steps counts: queries and statements first, then the controls bound to them,
// then the handlers, and only then AbreQuery, so that the first load already passes through the
// data change handler. The form for the references comes last, as it takes dsReferencias.
TF_Entidade2_Terceiro::TF_Entidade2_Terceiro(TComponent *AOwner) : TF_DetailGrid2(AOwner) {
    for (auto *q : {&qryFuncionario, &qryEmpresas, &qryFuncDependente, &qryReferencias, &qryFotos, &qryHistorico,
                    &qryDeficiencia})
        *q = std::make_unique<data::TQuery>();
    for (auto *d : {&dsFuncionario, &dsEmpresas, &dsFuncDependente, &dsReferencias, &dsFotos, &dsHistorico,
                    &dsDeficiencia})
        *d = std::make_unique<data::TDataSource>();
    usqlFuncionario = std::make_unique<data::TUpdateSQL>();
    usqlReferencias = std::make_unique<data::TUpdateSQL>();
    SetName(QStringLiteral("F_Entidade2_Terceiro"));
    SetCaption(QStringLiteral("Terceiro"));
    SetBounds(0, 0, 1000, 640);
    SetBorderStyle(bsSingle);
    B_Novo->SetVisible(false);
    B_Novo->SetWidth(0);
    Novo1->SetVisible(false);

    qryFuncionario->Name = QStringLiteral("qryFuncionario");
    // Changes wait in memory until ApplyUpdates, which lets GravaTerceiro send the row and the
    // link to the entity's kind in the same savepoint.
    qryFuncionario->CachedUpdates = true;
    // Left joins keep the third party when a code is empty, while EMPRESA is an inner join, so a
    // row without a known company is not found. A 0 in CODIGO_RE or CODIGO_EMPRESA switches that
    // filter off. The bank's code is text: ' 45 ' is trimmed and joined as 45, while '4X' fails
    // the pattern and gives no bank instead of a cast error. A row without a dismissal date sorts
    // ahead of dismissed ones, then the highest code comes first.
    qryFuncionario->SQL() << QStringLiteral(
        "SELECT F.*, E.CEP, E.ENDERECO, E.NUMERO, E.BAIRRO, E.CIDADE, E.E_MAIL, E.FONE, E.DATA_NASCIMENTO AS "
        "NASCIMENTO_ENTIDADE, E.UF, E.RG_INSCRICAO, E.CPF_CNPJ, EM.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA, "
        "FU.DESCRICAO AS DESCRICAO_FUNCAO, N.CODIGO_NACIONALIDADE, N.DESCRICAO AS DESCRICAO_NACIONALIDADE, "
        "NP.CODIGO_NACIONALIDADE AS CODIGO_NACIONALIDADE_PAI, NP.DESCRICAO AS DESCRICAO_NACIONALIDADE_PAI, "
        "NM.CODIGO_NACIONALIDADE AS CODIGO_NACIONALIDADE_MAE, NM.DESCRICAO AS DESCRICAO_NACIONALIDADE_MAE, "
        "CR.CODIGO_COR_RACA, CR.DESCRICAO AS DESCRICAO_COR_RACA, EC.CODIGO_ESTADO_CIVIL, EC.DESCRICAO AS "
        "DESCRICAO_ESTADO_CIVIL, GI.CODIGO_GRAU_INSTRUCAO, GI.DESCRICAO AS DESCRICAO_GRAU_INSTRUCAO, "
        "TP.DESCRICAO AS DESCRICAO_TIPO_PAGAMENTO, B.NOME AS NOME_BANCO, BF.NOME AS NOME_BANCO_FGTS, "
        "VE.CODIGO_VINCULO_EMPREGATICIO, VE.DESCRICAO AS DESCRICAO_VINCULO_EMPREGATICIO, CT.DESCRICAO AS "
        "DESCRICAO_CATEGORIA, FP.CODIGO_FPAS, FP.DESCRICAO AS DESCRICAO_FPAS, SF.CODIGO_OCORRENCIA_SEFIP, "
        "S.NOME AS NOME_SEGURADORA, COALESCE(F.CANCELAR_ORDEM_COMPRA_GADO, 0) AS CANCELAR_OC_GADO, CASE WHEN "
        "F.SITUACAO_BLOQUEIO = 'D' THEN 'Desbloqueado' ELSE 'Bloqueado' END AS DESCRICAO_BLOQUEIO "
        "FROM VORNA_RH.FUNCIONARIO F "
        "JOIN VORNA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = F.CODIGO_EMPRESA "
        "LEFT JOIN VORNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE "
        "LEFT JOIN VORNA_RH.FUNCAO FU ON FU.CODIGO_FUNCAO = F.CODIGO_FUNCAO "
        "LEFT JOIN VORNA_RH.NACIONALIDADE N ON N.ID_NACIONALIDADE = F.ID_NACIONALIDADE "
        "LEFT JOIN VORNA_RH.NACIONALIDADE NP ON NP.ID_NACIONALIDADE = F.ID_NACIONALIDADE_PAI "
        "LEFT JOIN VORNA_RH.NACIONALIDADE NM ON NM.ID_NACIONALIDADE = F.ID_NACIONALIDADE_MAE "
        "LEFT JOIN VORNA_RH.COR_RACA CR ON CR.ID_COR_RACA = F.ID_COR_RACA "
        "LEFT JOIN VORNA_RH.ESTADO_CIVIL EC ON EC.ID_ESTADO_CIVIL = F.ID_ESTADO_CIVIL "
        "LEFT JOIN VORNA_RH.GRAU_INSTRUCAO GI ON GI.ID_GRAU_INSTRUCAO = F.ID_GRAU_INSTRUCAO "
        "LEFT JOIN VORNA_RH.TIPO_PAGAMENTO TP ON TP.ID_TIPO_PAGAMENTO = F.ID_TIPO_PAGAMENTO "
        // the salary account's bank is typed as text
        "LEFT JOIN VORNA_FIN.BANCO B ON B.CODIGO_BANCO = CASE WHEN TRIM(F.CODIGO_BANCO) ~ '^[0-9]{1,9}$' THEN "
        "CAST(TRIM(F.CODIGO_BANCO) AS NUMERIC) END "
        "LEFT JOIN VORNA_FIN.BANCO BF ON BF.CODIGO_BANCO = F.CODIGO_BANCO_FGTS "
        "LEFT JOIN VORNA_RH.VINCULO_EMPREGATICIO VE ON VE.ID_VINCULO_EMPREGATICIO = F.ID_VINCULO_EMPREGATICIO "
        "LEFT JOIN VORNA_RH.CATEGORIA_TRABALHADOR CT ON CT.ID_CATEGORIA_TRABALHADOR = F.ID_CATEGORIA_TRABALHADOR "
        "LEFT JOIN VORNA_RH.FPAS FP ON FP.ID_FPAS = F.ID_FPAS "
        "LEFT JOIN VORNA_RH.OCORRENCIA_SEFIP SF ON SF.ID_OCORRENCIA_SEFIP = F.ID_OCORRENCIA_SEFIP "
        "LEFT JOIN VORNA_FIS.SEGURADORA S ON S.ID_SEGURADORA = F.ID_SEGURADORA "
        "WHERE F.ID_ENTIDADE = :ID_ENTIDADE AND (:CODIGO_RE = 0 OR F.CODIGO_RE = :CODIGO_RE) "
        "AND (:CODIGO_EMPRESA = 0 OR F.CODIGO_EMPRESA = :CODIGO_EMPRESA) AND F.TIPO = 'TR' "
        "AND EXISTS (SELECT 1 FROM VORNA_VEN.RELACIONAMENTO_ENTIDADE R JOIN VORNA_VEN.TIPO_ENTIDADE T ON "
        "T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE WHERE R.ID_ENTIDADE = F.ID_ENTIDADE AND "
        "T.CODIGO_TIPO_ENTIDADE = 10) "
        "ORDER BY F.DATA_DEMISSAO DESC NULLS FIRST, F.CODIGO_FUNCIONARIO DESC");
    {
        const QStringList cols = Colunas();
        QStringList sets, valores;
        for (const QString &c : cols) {
            sets << c + QStringLiteral(" = :") + c;
            valores << QLatin1Char(':') + c;
        }
        // insercao and valores grow side by side from here on, so the value list keeps the order
        // of the column list. The update's assignments were built before and do not get these
        // columns.
        QStringList insercao = cols;
        for (const char *c : kSoInsercao) {
            insercao << QLatin1String(c);
            valores << QStringLiteral(":") + QLatin1String(c);
        }
        // The birth date is shown as NASCIMENTO_ENTIDADE and is stored in DATA_NASCIMENTO. A blank
        // LIBERACAO_MODO is saved as 'N': the trim leaves '', NULLIF makes that null, and COALESCE
        // supplies the letter.
        usqlFuncionario->ModifySQL << QStringLiteral("UPDATE VORNA_RH.FUNCIONARIO SET ") +
                                          sets.join(QStringLiteral(", ")) +
                                          QStringLiteral(", ID_CAUSA_DEMISSAO = :ID_CAUSA_DEMISSAO, "
                                                         "DATA_NASCIMENTO = :NASCIMENTO_ENTIDADE, LIBERACAO_MODO = "
                                                         "COALESCE(NULLIF(TRIM(:LIBERACAO_MODO), ''), 'N')")
                                   << QStringLiteral(" WHERE CODIGO_FUNCIONARIO = :OLD_CODIGO_FUNCIONARIO");
        // The four columns named here stand before the joined list, and their four values before
        // the joined parameters, in the same order. ALTERAR_FINANCEIRO_MATRICULA starts as a
        // literal 0, so it has no parameter.
        usqlFuncionario->InsertSQL << QStringLiteral("INSERT INTO VORNA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, "
                                                     "DATA_NASCIMENTO, LIBERACAO_MODO, ALTERAR_FINANCEIRO_MATRICULA, ") +
                                          insercao.join(QStringLiteral(", ")) + QLatin1Char(')')
                                   << QStringLiteral("VALUES (:CODIGO_FUNCIONARIO, :NASCIMENTO_ENTIDADE, "
                                                     ":LIBERACAO_MODO, 0, ") +
                                          valores.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    qryFuncionario->UpdateObject = usqlFuncionario.get();
    dsFuncionario->SetDataSet(qryFuncionario.get());
    MainTable = qryFuncionario.get();

    qryEmpresas->SQL() << QStringLiteral(
        "SELECT FE.SEQUENCIAL_FUNCIONARIO_EMPRESA, FE.CODIGO_EMPRESA, FE.CODIGO_FUNCIONARIO, E.RAZAO_SOCIAL, E.CNPJ AS "
        "CGC FROM VORNA_RH.FUNCIONARIO_EMPRESA FE JOIN VORNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = FE.CODIGO_EMPRESA "
        "WHERE FE.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO ORDER BY FE.CODIGO_EMPRESA");
    dsEmpresas->SetDataSet(qryEmpresas.get());
    // a dependant without nationality and marital status is not listed
    qryFuncDependente->SQL() << QStringLiteral(
        "SELECT D.ID_DEPENDENTE, D.CODIGO_FUNCIONARIO, D.NOME, D.CPF FROM VORNA_RH.DEPENDENTE D JOIN "
        "VORNA_RH.NACIONALIDADE N ON N.ID_NACIONALIDADE = D.ID_NACIONALIDADE JOIN VORNA_RH.ESTADO_CIVIL C ON "
        "C.ID_ESTADO_CIVIL = D.ID_ESTADO_CIVIL WHERE D.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO ORDER BY "
        "D.ID_DEPENDENTE");
    qryFuncDependente->AfterOpen = [](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("CPF")).EditMask = LeConfiguracao(QStringLiteral("mascara_cpf")).toString();
    };
    dsFuncDependente->SetDataSet(qryFuncDependente.get());
    qryReferencias->Name = QStringLiteral("qryReferencias");
    qryReferencias->CachedUpdates = true;
    qryReferencias->SQL() << QStringLiteral(
        "SELECT ID_FUNCIONARIO_REFERENCIA, CODIGO_FUNCIONARIO, REFERENCIA, NOME, FONE1, FONE2, OBSERVACAO, "
        "SUBSTR(OBSERVACAO, 1, 200) AS OBSERVACAO_GRADE, CASE WHEN REFERENCIA = 'P' THEN 'Pessoal' ELSE "
        "'Comercial' END AS DESCRICAO_REFERENCIA FROM VORNA_RH.FUNCIONARIO_REFERENCIA WHERE CODIGO_FUNCIONARIO = "
        ":CODIGO_FUNCIONARIO ORDER BY ID_FUNCIONARIO_REFERENCIA");
    usqlReferencias->InsertSQL << QStringLiteral(
        "INSERT INTO VORNA_RH.FUNCIONARIO_REFERENCIA (ID_FUNCIONARIO_REFERENCIA, CODIGO_FUNCIONARIO, REFERENCIA, "
        "NOME, FONE1, FONE2, OBSERVACAO) VALUES (:ID_FUNCIONARIO_REFERENCIA, :CODIGO_FUNCIONARIO, :REFERENCIA, "
        ":NOME, :FONE1, :FONE2, :OBSERVACAO)");
    usqlReferencias->ModifySQL << QStringLiteral(
        "UPDATE VORNA_RH.FUNCIONARIO_REFERENCIA SET REFERENCIA = :REFERENCIA, NOME = :NOME, FONE1 = :FONE1, FONE2 "
        "= :FONE2, OBSERVACAO = :OBSERVACAO WHERE ID_FUNCIONARIO_REFERENCIA = :OLD_ID_FUNCIONARIO_REFERENCIA");
    usqlReferencias->DeleteSQL << QStringLiteral(
        "DELETE FROM VORNA_RH.FUNCIONARIO_REFERENCIA WHERE ID_FUNCIONARIO_REFERENCIA = "
        ":OLD_ID_FUNCIONARIO_REFERENCIA");
    qryReferencias->UpdateObject = usqlReferencias.get();
    // Takes the owner from the main query's current row, so that row has to exist before a
    // reference is added. The key comes from the sequence as soon as the row is created, and the
    // type starts as personal.
    qryReferencias->OnNewRecord = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("ID_FUNCIONARIO_REFERENCIA"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("VORNA_RH.SQ_FUNCIONARIO_REFERENCIA"))));
        d->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO"))
            .SetValue(qryFuncionario->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).Value());
        d->FieldByName(QStringLiteral("REFERENCIA")).SetAsString(QStringLiteral("P"));
    };
    // The type's text and the shortened note are computed by the SELECT and are not written by the
    // statements. An edited row is not read again at once, so both are worked out here to keep the
    // grid right: a note of 500 characters shows its first 200.
    qryReferencias->BeforePost = [](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("DESCRICAO_REFERENCIA"))
            .SetAsString(terceiro::DescricaoReferencia(Texto(d, "REFERENCIA")));
        d->FieldByName(QStringLiteral("OBSERVACAO_GRADE"))
            .SetAsString(d->FieldByName(QStringLiteral("OBSERVACAO")).AsString().left(200));
    };
    dsReferencias->SetDataSet(qryReferencias.get());
    qryFotos->SQL() << funcionario::SqlArquivosPessoa(true);
    dsFotos->SetDataSet(qryFotos.get());
    // The block history is kept by entity and not by employee code, so the same lines appear
    // whichever of the entity's third party rows is open.
    qryHistorico->SQL() << QStringLiteral(
        "SELECT ID_HISTORICO_BLOQUEIO_TRANSP, DATA_HISTORICO_BLOQUEIO, DATA_CRIACAO, USUARIO_CRIACAO, CASE WHEN "
        "SITUACAO = 'D' THEN 'Desbloqueado' ELSE 'Bloqueado' END AS DESCRICAO_SITUACAO, MOTIVO FROM "
        "VORNA_FIS.HISTORICO_BLOQUEIO_TRANSPORTE WHERE ID_ENTIDADE = :ID_ENTIDADE ORDER BY "
        "ID_HISTORICO_BLOQUEIO_TRANSP DESC");
    dsHistorico->SetDataSet(qryHistorico.get());
    // The six kinds live in this statement and have no table behind them. The number is what
    // TIPO_DEFICIENCIA stores, so an existing number must keep its meaning when the list changes.
    qryDeficiencia->SQL() << QStringLiteral(
        "SELECT 1 AS CODIGO, 'Fisíca' AS DESCRICAO UNION ALL SELECT 2, 'Auditiva' UNION ALL SELECT 3, 'Visual' "
        "UNION ALL SELECT 4, 'Mental' UNION ALL SELECT 5, 'Múltipla' UNION ALL SELECT 6, 'Reabilitado' ORDER BY 1");
    dsDeficiencia->SetDataSet(qryDeficiencia.get());

    PageControl1 = Make<TPageControl>(this, QStringLiteral("PageControl1"), this);
    PageControl1->SetBounds(0, 40, 1000, 590);
    auto aba = [this](const QString &nome, const QString &caption) {
        auto *t = Make<TTabSheet>(this, nome);
        t->SetPageControl(PageControl1);
        t->SetCaption(caption);
        return t;
    };
    tsDadosPessoais = aba(QStringLiteral("tsDadosPessoais"), QStringLiteral("Dados Pessoais"));
    tsDocumentos = aba(QStringLiteral("tsDocumentos"), QStringLiteral("Documentos"));
    tsIdentificacao = aba(QStringLiteral("tsIdentificacao"), QStringLiteral("Identificação"));
    tsDependentes = aba(QStringLiteral("tsDependentes"), QStringLiteral("Dependentes"));
    tsFotos = aba(QStringLiteral("tsFotos"), QStringLiteral("Fotos"));
    tsReferencias = aba(QStringLiteral("tsReferencias"), QStringLiteral("Referências"));
    tsHistoricoBloqueio = aba(QStringLiteral("tsHistoricoBloqueio"), QStringLiteral("Histórico Bloqueio"));

    // the bound controls of a tab, in cells of two or three columns
    std::map<QString, TWinControl *> controles;
    // Fills the tab's cells from left to right in rows of 44 pixels. With two columns of 390, item
    // 5 falls in column 1 of row 2, at x = 398 and y = 96. Each control is named after its field
    // (dbe, chk or sb before it) and the bound ones are kept in controles, from which the
    // constructor later fetches those that need more work.
    auto monta = [&](TTabSheet *t, const std::vector<Controle> &lista, int colunas, int larguraColuna) {
        int i = 0;
        for (const Controle &c : lista) {
            const int x = 8 + (i % colunas) * larguraColuna, y = 8 + (i / colunas) * 44;
            ++i;
            const QString campo = QLatin1String(c.campo);
            if (c.tipo == Tipo::Caixa) {
                auto *cb = Make<TDBCheckBox>(this, QStringLiteral("chk") + campo, t);
                cb->SetCaption(QString::fromUtf8(c.legenda));
                cb->SetDataSource(dsFuncionario.get());
                cb->SetDataField(campo);
                cb->SetBounds(x, y + 18, larguraColuna - 16, 20);
                controles[campo] = cb;
                continue;
            }
            if (c.tipo == Tipo::Radio) continue; // placed by the caller
            auto *l = Make<TLabel>(this, QStringLiteral("lbl") + campo, t);
            l->SetCaption(QString::fromUtf8(c.legenda));
            l->SetBounds(x, y, larguraColuna - 16, 15);
            auto *e = Make<TDBEdit>(this, QStringLiteral("dbe") + campo, t);
            e->SetDataSource(dsFuncionario.get());
            e->SetDataField(campo);
            e->SetBounds(x, y + 16, c.largura, 21);
            controles[campo] = e;
            // A description only shows joined data that the statements do not write, so it is
            // read-only, grey and out of the tab order.
            if (c.tipo == Tipo::Descricao) {
                e->SetReadOnly(true);
                e->SetTabStop(false);
                e->SetColor(clBtnFace);
            }
            if (c.tipo != Tipo::Pesquisa) continue;
            const Pesquisa *p = PesquisaDe(campo);
            auto *b = Make<TSpeedButton>(this, QStringLiteral("sb") + campo, t);
            b->SetBounds(x + c.largura + 2, y + 16, 23, 22);
            e->OnKeyDown = [b](TObject *, Word &Key, TShiftState) {
                if (Key == VK_F3) b->Click();
            };
            // Edit and lookup are captured as pointers, so each button keeps its own pair after
            // the loop has moved on. An edit that is locked or disabled opens no search, which
            // also covers F3, as that key goes through Click.
            b->OnClick = [this, e, p](TObject *) {
                Foca(e);
                if (!F_PesquisaGlobal || e->ReadOnly() || !e->Enabled()) return;
                const QString sql = QString::fromUtf8(p->sql);
                F_PesquisaGlobal->Query->SetSQLText(sql);
                F_PesquisaGlobal->ResultField = p->coluna;
                // Taken from the statement itself, so the two cannot disagree: the list of states
                // holds :WordSearch and is filtered by the typed word, while the list of banks has
                // no such parameter and opens whole.
                F_PesquisaGlobal->WordSearch = sql.contains(QLatin1String(":WordSearch"));
                const QVariant v = F_PesquisaGlobal->Open();
                if (v.isNull()) return;
                // Called after the pick, so a search closed without a choice does not put the row
                // in edit.
                GaranteLinha();
                qryFuncionario->FieldByName(e->DataField()).SetValue(v);
                // Writing the field from code does not leave the control, so its exit handler is
                // called by hand to bring the description up to date. A lookup without a
                // description has no handler, hence the test.
                if (e->OnExit) e->OnExit(e);
            };
            if (p->descricao) {
                auto *d = Make<TDBEdit>(this, QStringLiteral("dbe") + QLatin1String(p->descricao), t);
                d->SetDataSource(dsFuncionario.get());
                d->SetDataField(QLatin1String(p->descricao));
                d->SetReadOnly(true);
                d->SetTabStop(false);
                d->SetColor(clBtnFace);
                // The description starts 28 pixels after the code, past the button, and ends 16
                // short of the next cell. With a code 60 wide in a column of 390, it begins at x +
                // 88 and is 286 wide.
                const int dx = x + c.largura + 28;
                d->SetBounds(dx, y + 16, larguraColuna - 16 - (dx - x), 21);
                e->OnExit = [this, p](TObject *) {
                    Descricao(p->campo, p->tabela, p->colunaDescricao, p->chave, p->descricao, p->tambemVazio);
                };
            }
        }
    };
    monta(tsDadosPessoais,
          {{"CODIGO_EMPRESA", "Empresa", Tipo::Pesquisa, 60},
           {"REFERENCIA_NUMERICA", "Referência Numérica", Tipo::Edit, 80},
           {"CODIGO_FUNCAO", "Função", Tipo::Pesquisa, 60},
           {"LOCAL_NASCIMENTO", "Local Nascimento", Tipo::Edit, 200},
           {"UF_NASCIMENTO", "UF Nascimento", Tipo::Pesquisa, 40},
           {"CODIGO_NACIONALIDADE", "Nacionalidade", Tipo::Pesquisa, 60},
           {"NATURALIZADO", "Naturalizado", Tipo::Caixa},
           {"DATA_CHEGADA", "Data Chegada", Tipo::Edit, 90},
           {"CODIGO_ESTADO_CIVIL", "Estado Civil", Tipo::Pesquisa, 60},
           {"CASADO_BRASILEIRO", "Casado Brasileiro(a)", Tipo::Caixa},
           {"NOME_CONJUGE", "Nome Cônjuge", Tipo::Edit, 300},
           {"CODIGO_COR_RACA", "Cor/Raça", Tipo::Pesquisa, 60},
           {"NOME_MAE", "Nome Mãe", Tipo::Edit, 300},
           {"CODIGO_NACIONALIDADE_MAE", "Nacionalidade Mãe", Tipo::Pesquisa, 60},
           {"NOME_PAI", "Nome Pai", Tipo::Edit, 300},
           {"CODIGO_NACIONALIDADE_PAI", "Nacionalidade Pai", Tipo::Pesquisa, 60}},
          2, 390);
    // The cast holds because monta makes a TDBEdit for each entry that is not a check box or a
    // radio group. A field name that is not in the list above would give a null pointer here.
    dbeEmpresa = static_cast<TDBEdit *>(controles[QStringLiteral("CODIGO_EMPRESA")]);
    sbEmpresa = Find<TSpeedButton>(QStringLiteral("sbCODIGO_EMPRESA"));
    dbeEmpresa->SetColor(clWhite);
    {
        // Stands where monta would have put a description: 8 + 60 + 28 = 96 across, 8 + 16 = 24
        // down and 286 wide. A change of the company's edit width has to be repeated here.
        auto *d = Make<TDBEdit>(this, QStringLiteral("dbeRazaoEmpresa"), tsDadosPessoais);
        d->SetDataSource(dsFuncionario.get());
        d->SetDataField(QStringLiteral("RAZAO_SOCIAL_EMPRESA"));
        d->SetReadOnly(true);
        d->SetTabStop(false);
        d->SetColor(clBtnFace);
        d->SetBounds(96, 24, 286, 21);
    }
    dbeReferencia = static_cast<TDBEdit *>(controles[QStringLiteral("REFERENCIA_NUMERICA")]);
    dbeReferencia->SetMaxLength(6);
    sbReferencia = Make<TSpeedButton>(this, QStringLiteral("sbReferencia"), tsDadosPessoais);
    // The second column starts at 398 and the edit is 80 wide, so the button sits two pixels after
    // it, as the search buttons do.
    sbReferencia->SetBounds(480, 24, 23, 22);
    sbReferencia->SetHint(QStringLiteral("Gerar próximo código  Referência Numérica"));
    sbReferencia->ShowHint = true;
    dbeCodigoFuncao = static_cast<TDBEdit *>(controles[QStringLiteral("CODIGO_FUNCAO")]);
    dbeNomeMae = static_cast<TDBEdit *>(controles[QStringLiteral("NOME_MAE")]);
    // The sixteen controls above fill eight rows of two, so the space below them starts at 8 + 352
    // = 360. Adding another row to the list means raising the second 8.
    const int fimDados = 8 + 8 * 44;
    // Each pair holds the value stored and then the text shown. The column count equals the number
    // of options, which keeps them on one line.
    auto radios = [this](TWinControl *pai, const QString &nome, const QString &caption, const QString &campo,
                         const std::vector<std::pair<const char *, const char *>> &itens, int x, int y, int w) {
        auto *r = Make<TDBRadioGroup>(this, nome, pai);
        r->SetCaption(caption);
        for (const auto &[valor, texto] : itens) {
            r->Items()->Add(QString::fromUtf8(texto));
            r->Values()->Add(QLatin1String(valor));
        }
        r->SetColumns(int(itens.size()));
        r->SetDataSource(dsFuncionario.get());
        r->SetDataField(campo);
        r->SetBounds(x, y, w, 40);
        return r;
    };
    radios(tsDadosPessoais, QStringLiteral("rgSexo"), QStringLiteral("Sexo"), QStringLiteral("SEXO"),
           {{"F", "Feminino"}, {"M", "Masculino"}}, 8, fimDados, 240);
    radios(tsDadosPessoais, QStringLiteral("rgSituacao"), QStringLiteral("Situação"), QStringLiteral("SITUACAO"),
           {{"A", "Ativo"}, {"D", "Desligado"}}, 256, fimDados, 240);
    {
        auto *l = Make<TLabel>(this, QStringLiteral("lblGrupoSanguineo"), tsDadosPessoais);
        l->SetCaption(QStringLiteral("Grupo Sanguíneo"));
        l->SetBounds(512, fimDados, 120, 15);
        cbGrupoSanguineo = Make<TDBComboBox>(this, QStringLiteral("cbGrupoSanguineo"), tsDadosPessoais);
        for (const char *g : {"", "A", "A-", "A+", "AB", "AB-", "AB+", "B", "B-", "B+", "O", "O-", "O+"})
            cbGrupoSanguineo->Items()->Add(QLatin1String(g));
        cbGrupoSanguineo->SetDataSource(dsFuncionario.get());
        cbGrupoSanguineo->SetDataField(QStringLiteral("GRUPO_SANGUINEO"));
        cbGrupoSanguineo->SetBounds(512, fimDados + 16, 80, 21);
        chkDeficiente = Make<TDBCheckBox>(this, QStringLiteral("chkDEFICIENTE_FISICO"), tsDadosPessoais);
        chkDeficiente->SetCaption(QStringLiteral("Possui Deficiência"));
        chkDeficiente->SetDataSource(dsFuncionario.get());
        chkDeficiente->SetDataField(QStringLiteral("DEFICIENTE_FISICO"));
        chkDeficiente->SetBounds(8, fimDados + 50, 160, 20);
        cbTipoDeficiencia = Make<TDBLookupComboBox>(this, QStringLiteral("cbTipoDeficiencia"), tsDadosPessoais);
        cbTipoDeficiencia->SetDataSource(dsFuncionario.get());
        cbTipoDeficiencia->SetDataField(QStringLiteral("TIPO_DEFICIENCIA"));
        cbTipoDeficiencia->SetListSource(dsDeficiencia.get());
        cbTipoDeficiencia->KeyField = QStringLiteral("CODIGO");
        cbTipoDeficiencia->ListField = QStringLiteral("DESCRICAO");
        cbTipoDeficiencia->SetBounds(176, fimDados + 50, 200, 21);
        auto *gbFoto = Make<TGroupBox>(this, QStringLiteral("gbFoto"), tsDadosPessoais);
        gbFoto->SetCaption(QStringLiteral(" Foto "));
        gbFoto->SetBounds(800, 8, 180, 210);
        imgFoto = Make<TImage>(this, QStringLiteral("imgFoto"), gbFoto);
        imgFoto->SetBounds(8, 18, 164, 184);
        imgFoto->Stretch = true;
        imgFoto->Proportional = true;
        imgFoto->SetHint(QStringLiteral("Duplo click para selecionar a foto"));
        imgFoto->ShowHint = true;
        auto *gbAssinatura = Make<TGroupBox>(this, QStringLiteral("gbAssinatura"), tsDadosPessoais);
        gbAssinatura->SetCaption(QStringLiteral("Assinatura"));
        gbAssinatura->SetBounds(800, 226, 180, 110);
        imgAssinatura = Make<TImage>(this, QStringLiteral("imgAssinatura"), gbAssinatura);
        imgAssinatura->SetBounds(8, 18, 164, 84);
        imgAssinatura->Stretch = true;
        imgAssinatura->Proportional = true;
    }

    monta(tsDocumentos,
          {{"NUMERO_PIS", "Pis/Pasep", Tipo::Edit, 140},
           {"RG_INSCRICAO", "RG", Tipo::Descricao, 140},
           {"ORGAO_EMISSOR_RG", "Órgão Emissor RG", Tipo::Edit, 100},
           {"DATA_EMISSAO_RG", "Emissão RG", Tipo::Edit, 90},
           {"UF_EMISSAO_RG", "UF RG", Tipo::Pesquisa, 40},
           {"NUMERO_CARTEIRA_TRABALHO", "Carteira Trabalho", Tipo::Edit, 120},
           {"SERIE_CARTEIRA_TRABALHO", "Série Carteira", Tipo::Edit, 80},
           {"DATA_EMISSAO_CARTEIRA", "Emissão Carteira", Tipo::Edit, 90},
           {"UF_EMISSAO_CARTEIRA", "UF Carteira", Tipo::Pesquisa, 40},
           {"TITULO_ELEITOR", "Título Eleitor", Tipo::Edit, 140},
           {"ZONA_TITULO_ELEITOR", "Zona", Tipo::Edit, 60},
           {"SECAO_TITULO_ELEITOR", "Seção", Tipo::Edit, 60},
           {"NUMERO_CARTEIRA_RESERVISTA", "Certificado Reservista", Tipo::Edit, 120},
           {"CATEGORIA_RESERVISTA", "Categoria Reservista", Tipo::Edit, 60},
           {"CNH", "CNH", Tipo::Edit, 140},
           {"DATA_VALIDADE_CNH", "Validade CNH", Tipo::Edit, 90},
           {"CODIGO_BANCO_FGTS", "Banco FGTS", Tipo::Pesquisa, 60},
           {"CODIGO_AGENCIA_FGTS", "Agência FGTS", Tipo::Edit, 70},
           {"DIGITO_AGENCIA_FGTS", "Dígito Agência FGTS", Tipo::Edit, 30},
           {"CONTA_FGTS", "Conta FGTS", Tipo::Edit, 120},
           {"DIGITO_CONTA_FGTS", "Dígito Conta FGTS", Tipo::Edit, 30},
           {"ID_SEGURADORA", "Seguradora", Tipo::Pesquisa, 60},
           {"CODIGO_SEGURO", "Código Seguro", Tipo::Edit, 140},
           {"DATA_VIGENCIA_SEGURO", "Vigência Seguro", Tipo::Edit, 90}},
          3, 326);
    dbePisPasep = static_cast<TDBEdit *>(controles[QStringLiteral("NUMERO_PIS")]);
    dbeCNH = static_cast<TDBEdit *>(controles[QStringLiteral("CNH")]);
    edtSeguradora = static_cast<TDBEdit *>(controles[QStringLiteral("ID_SEGURADORA")]);

    monta(tsIdentificacao,
          {{"CODIGO_GRAU_INSTRUCAO", "Grau Instrução", Tipo::Pesquisa, 60},
           {"ID_TIPO_PAGAMENTO", "Tipo Pagamento", Tipo::Pesquisa, 60},
           {"CODIGO_BANCO", "Banco", Tipo::Pesquisa, 60},
           {"CODIGO_AGENCIA", "Agência", Tipo::Edit, 70},
           {"DIGITO_AGENCIA", "Dígito Agência", Tipo::Edit, 30},
           {"CONTA_BANCARIA", "Conta Bancária", Tipo::Edit, 120},
           {"DIGITO_CONTA_BANCARIA", "Dígito Conta", Tipo::Edit, 30},
           {"CODIGO_VINCULO_EMPREGATICIO", "Vínculo Empregatício", Tipo::Pesquisa, 60},
           {"ID_CATEGORIA_TRABALHADOR", "Categoria Trabalhador", Tipo::Pesquisa, 60}},
          2, 390);
    // Nine controls in two columns take five rows, so the group begins under them at 8 + 220 =
    // 228.
    radios(tsIdentificacao, QStringLiteral("rgTipoConta"), QStringLiteral("Tipo Conta"), QStringLiteral("TIPO_CONTA"),
           {{"C", "Conta Corrente"}, {"P", "Conta Poupança"}, {"S", "Conta Salário"}}, 8, 8 + 5 * 44, 420);

    auto botao = [this](TWinControl *pai, const QString &nome, const QString &caption, int x) {
        auto *b = Make<TButton>(this, nome, pai);
        b->SetCaption(caption);
        b->SetBounds(x, 6, 110, 28);
        return b;
    };
    // The grids are read-only; lines change through the buttons and their forms, where the checks
    // are made.
    auto grade = [this](TWinControl *pai, const QString &nome, data::TDataSource *ds, int y, int h) {
        auto *g = Make<TDBGrid>(this, nome, pai);
        g->SetBounds(0, y, 990, h);
        g->SetReadOnly(true);
        g->SetDataSource(ds);
        return g;
    };
    B_AdicionaDependente = botao(tsDependentes, QStringLiteral("B_AdicionaDependente"), QStringLiteral("&Adiciona"), 4);
    B_ExcluiDependente = botao(tsDependentes, QStringLiteral("B_ExcluiDependente"), QStringLiteral("&Exclui"), 118);
    B_ModificaDependente =
        botao(tsDependentes, QStringLiteral("B_ModificaDependente"), QStringLiteral("&Modifica"), 232);
    grdDependentes = grade(tsDependentes, QStringLiteral("grdDependentes"), dsFuncDependente.get(), 40, 510);
    entidade::Coluna(grdDependentes, QStringLiteral("ID_DEPENDENTE"), QStringLiteral("Código"), 70);
    entidade::Coluna(grdDependentes, QStringLiteral("NOME"), QStringLiteral("Nome"), 400);
    entidade::Coluna(grdDependentes, QStringLiteral("CPF"), QStringLiteral("CPF"), 130);
    {
        auto *pm = Make<TPopupMenu>(this, QStringLiteral("pmDependentes"));
        // Menu items press the matching button instead of calling the handler, so both ways share
        // one path. The buttons get their handlers further down, which works because the click is
        // resolved when the item is chosen.
        AddItem(this, pm, QStringLiteral("AdicionaDependente1"), QStringLiteral("&Adiciona"), QString())->OnClick =
            [this](TObject *) { B_AdicionaDependente->Click(); };
        AddItem(this, pm, QStringLiteral("ExcluiDependente1"), QStringLiteral("&Exclui"), QString())->OnClick =
            [this](TObject *) { B_ExcluiDependente->Click(); };
        AddItem(this, pm, QStringLiteral("ModificaDependente1"), QStringLiteral("&Modifica"), QString())->OnClick =
            [this](TObject *) { B_ModificaDependente->Click(); };
        grdDependentes->PopupMenu = pm;
    }

    B_AdicionaArquivo = botao(tsFotos, QStringLiteral("B_AdicionaArquivo"), QStringLiteral("Adiciona Arquivo"), 4);
    B_ExcluiArquivo = botao(tsFotos, QStringLiteral("B_ExcluiArquivo"), QStringLiteral("Exclui Arquivo"), 118);
    // Four panels in two rows of two: panel 3 lies at x = 4 + 490 = 494 and y = 40 + 255 = 295.
    for (int i = 0; i < 4; ++i) {
        auto *p = Make<TGroupBox>(this, QStringLiteral("gbFoto%1").arg(i + 1), tsFotos);
        p->SetBounds(4 + (i % 2) * 490, 40 + (i / 2) * 255, 484, 250);
        imgFotos[i] = Make<TImage>(this, QStringLiteral("imgFoto%1").arg(i + 1), p);
        imgFotos[i]->SetBounds(6, 16, 472, 228);
        imgFotos[i]->Stretch = true;
        imgFotos[i]->Proportional = true;
        // AbreFotos fills the panels in the query's order, so panel i shows record i + 1. A click
        // makes that record the current one, and B_ExcluiArquivoClick deletes the current one. A
        // click on an empty panel changes nothing.
        imgFotos[i]->OnClick = [this, i](TObject *) {
            if (qryFotos->Active() && i < qryFotos->RecordCount()) qryFotos->SetRecNo(i + 1);
        };
        imgFotos[i]->OnDblClick = [this, i](TObject *) { AbreFoto(i); };
    }

    B_AdicionaReferencia = botao(tsReferencias, QStringLiteral("B_AdicionaReferencia"), QStringLiteral("&Adiciona"), 4);
    B_ModificaReferencia =
        botao(tsReferencias, QStringLiteral("B_ModificaReferencia"), QStringLiteral("&Modifica"), 118);
    B_ExcluiReferencia = botao(tsReferencias, QStringLiteral("B_ExcluiReferencia"), QStringLiteral("&Exclui"), 232);
    grdReferencias = grade(tsReferencias, QStringLiteral("grdReferencias"), dsReferencias.get(), 40, 510);
    entidade::Coluna(grdReferencias, QStringLiteral("NOME"), QStringLiteral("Nome"), 250);
    entidade::Coluna(grdReferencias, QStringLiteral("DESCRICAO_REFERENCIA"), QStringLiteral("Referência"), 100);
    entidade::Coluna(grdReferencias, QStringLiteral("FONE1"), QStringLiteral("Telefone 1"), 110);
    entidade::Coluna(grdReferencias, QStringLiteral("FONE2"), QStringLiteral("Telefone 2"), 110);
    entidade::Coluna(grdReferencias, QStringLiteral("OBSERVACAO_GRADE"), QStringLiteral("Observação"), 400);
    {
        auto *pm = Make<TPopupMenu>(this, QStringLiteral("pmReferencias"));
        AddItem(this, pm, QStringLiteral("AdicionaReferencia1"), QStringLiteral("&Adiciona"), QString())->OnClick =
            [this](TObject *) { B_AdicionaReferencia->Click(); };
        AddItem(this, pm, QStringLiteral("ModificaReferencia1"), QStringLiteral("&Modifica"), QString())
            ->SetEnabled(false);
        AddItem(this, pm, QStringLiteral("ExcluiReferencia1"), QStringLiteral("&Exclui"), QString())->OnClick =
            [this](TObject *) { B_ExcluiReferencia->Click(); };
        grdReferencias->PopupMenu = pm;
    }

    {
        auto *l = Make<TLabel>(this, QStringLiteral("lblSituacaoAtual"), tsHistoricoBloqueio);
        l->SetCaption(QStringLiteral("Situação Atual"));
        l->SetBounds(8, 8, 120, 15);
        dbeDescricaoBloqueio = Make<TDBEdit>(this, QStringLiteral("dbeDescricaoBloqueio"), tsHistoricoBloqueio);
        dbeDescricaoBloqueio->SetDataSource(dsFuncionario.get());
        dbeDescricaoBloqueio->SetDataField(QStringLiteral("DESCRICAO_BLOQUEIO"));
        dbeDescricaoBloqueio->SetReadOnly(true);
        dbeDescricaoBloqueio->SetTabStop(false);
        dbeDescricaoBloqueio->SetColor(clBtnFace);
        dbeDescricaoBloqueio->SetBounds(8, 24, 160, 21);
    }
    grdHistorico = grade(tsHistoricoBloqueio, QStringLiteral("grdHistorico"), dsHistorico.get(), 52, 498);
    entidade::Coluna(grdHistorico, QStringLiteral("ID_HISTORICO_BLOQUEIO_TRANSP"), QStringLiteral("Chave Histórico"), 110);
    entidade::Coluna(grdHistorico, QStringLiteral("DATA_HISTORICO_BLOQUEIO"), QStringLiteral("Data Histórico"), 130);
    entidade::Coluna(grdHistorico, QStringLiteral("DATA_CRIACAO"), QStringLiteral("Data Criação"), 130);
    entidade::Coluna(grdHistorico, QStringLiteral("USUARIO_CRIACAO"), QStringLiteral("Usuário Criação"), 120);
    entidade::Coluna(grdHistorico, QStringLiteral("DESCRICAO_SITUACAO"), QStringLiteral("Situação"), 100);
    entidade::Coluna(grdHistorico, QStringLiteral("MOTIVO"), QStringLiteral("Motivo"), 380);
    pmEmpresas = Make<TPopupMenu>(this, QStringLiteral("pmEmpresas"));
    AdicionaEmpresa1 = AddItem(this, pmEmpresas, QStringLiteral("AdicionaEmpresa1"), QStringLiteral("&Adiciona"), QString());
    ModificaEmpresa1 = AddItem(this, pmEmpresas, QStringLiteral("ModificaEmpresa1"), QStringLiteral("&Modifica"), QString());
    ModificaEmpresa1->SetEnabled(false);
    ExcluiEmpresa1 = AddItem(this, pmEmpresas, QStringLiteral("ExcluiEmpresa1"), QStringLiteral("&Exclui"), QString());
    // The company items open from the history grid, yet they act on qryEmpresas and not on the
    // history line under the pointer.
    grdHistorico->PopupMenu = pmEmpresas;

    // handlers
    dbeEmpresa->OnExit = [this](TObject *s) { dbeEmpresaExit(s); };
    dbePisPasep->OnExit = [this](TObject *s) { dbePisPasepExit(s); };
    sbReferencia->OnClick = [this](TObject *s) { sbReferenciaClick(s); };
    B_AdicionaDependente->OnClick = [this](TObject *) { DependenteClick(true); };
    B_ModificaDependente->OnClick = [this](TObject *) { DependenteClick(false); };
    grdDependentes->OnDblClick = [this](TObject *) {
        if (B_ModificaDependente->Enabled()) DependenteClick(false);
    };
    B_ExcluiDependente->OnClick = [this](TObject *s) { B_ExcluiDependenteClick(s); };
    AdicionaEmpresa1->OnClick = [this](TObject *s) { AdicionaEmpresaClick(s); };
    ExcluiEmpresa1->OnClick = [this](TObject *s) { ExcluiEmpresaClick(s); };
    imgFoto->OnDblClick = [this](TObject *s) { imgFotoDblClick(s); };
    imgAssinatura->OnDblClick = [this](TObject *s) { imgAssinaturaDblClick(s); };
    B_AdicionaArquivo->OnClick = [this](TObject *s) { B_AdicionaArquivoClick(s); };
    B_ExcluiArquivo->OnClick = [this](TObject *s) { B_ExcluiArquivoClick(s); };
    B_AdicionaReferencia->OnClick = [this](TObject *) { ReferenciaClick(true); };
    B_ModificaReferencia->OnClick = [this](TObject *) { ReferenciaClick(false); };
    grdReferencias->OnDblClick = [this](TObject *) { B_ModificaReferencia->Click(); };
    B_ExcluiReferencia->OnClick = [this](TObject *s) { B_ExcluiReferenciaClick(s); };
    // The pictures can be large, so they are read when the tab is first shown and not when the
    // screen opens. Later shows keep what is loaded, and adding or deleting a picture calls
    // AbreFotos itself.
    tsFotos->OnShow = [this](TObject *) {
        if (!qryFotos->Active()) AbreFotos();
    };
    PageControl1->OnChange = [this](TObject *s) { PageControl1Change(s); };
    OnCloseQuery = [this](TObject *s, bool &c) { FormCloseQuery(s, c); };
    qryFuncionario->BeforePost = [this](data::TDataSet *d) { AntesDeGravar(d); };
    qryFuncionario->OnNewRecord = [this](data::TDataSet *d) { NovaLinha(d); };
    // saving is open while the row changes and has no dismissal
    auto gravavel = [this] {
        // Both data source events call this, so the save button and its menu item follow a change
        // of field, of row and of state. An inactive entity keeps them closed even if a row enters
        // edit.
        const bool g = Editando() && !Demitido() && ativaEntidade_;
        B_Grava->SetEnabled(g);
        Grava1->SetEnabled(g);
    };
    // the deficiency's list shows while the box is ticked
    dsFuncionario->OnDataChange = [this, gravavel](data::TDataSource *) {
        gravavel();
        // An unticked or null flag reads as 0 and hides the list, and so does a closed or empty
        // query. AntesDeGravar clears the type in that case, so nothing hidden is stored.
        cbTipoDeficiencia->SetVisible(qryFuncionario->Active() && !qryFuncionario->IsEmpty() &&
                                      qryFuncionario->FieldByName(QStringLiteral("DEFICIENTE_FISICO")).AsInteger() != 0);
    };
    dsFuncionario->OnStateChange = [gravavel](data::TDataSource *) { gravavel(); };

    PageControl1->SetActivePage(tsDadosPessoais);
    // Loads the row of the entity shown on the entity record, or uses 0 when that screen is not
    // there. The two zeros leave the register number and the company unfiltered.
    AbreQuery(F_Entidade2_Detalhe
                  ? F_Entidade2_Detalhe->qryEntidade->FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat()
                  : 0,
              0, 0);
    // The Application owns this form, not the screen, so the destructor has to free it.
    Referencias = CreateForm<TF_Entidade2_Funcionario_Referencias>(Application, dsReferencias.get());
    F_Entidade2_Funcionario_Referencias = Referencias;
}

TF_Entidade2_Terceiro::~TF_Entidade2_Terceiro() {
    if (F_Entidade2_Terceiro == this) F_Entidade2_Terceiro = nullptr;
    if (F_Entidade2_Funcionario_Referencias == Referencias) F_Entidade2_Funcionario_Referencias = nullptr;
    // Freed in the destructor's body, while dsReferencias and its query still exist; the members
    // are destroyed after the body, and the form's controls are bound to them.
    if (Referencias) Referencias->Free();
}

bool TF_Entidade2_Terceiro::Editando() const {
    return basecomum::EmEdicao(qryFuncionario.get());
}

// A dismissal date marks the row as closed: saving stays disabled, and FormCloseQuery drops its
// changes. A closed or empty query counts as not dismissed.
bool TF_Entidade2_Terceiro::Demitido() const {
    return qryFuncionario->Active() && !qryFuncionario->IsEmpty() &&
           !qryFuncionario->FieldByName(QStringLiteral("DATA_DEMISSAO")).IsNull();
}

// Searches by the entity's CPF_CNPJ and answers whether a row came back. Each call goes to the
// database, so both callers put it last in their condition and reach it only when the cheaper
// tests hold.
bool TF_Entidade2_Terceiro::Proprietario() const {
    if (!F_Entidade2_Detalhe) return false;
    data::TQuery *p = F_Entidade2_Detalhe->Q_Proprietario;
    p->Close();
    p->ParamByName(QStringLiteral("CPF_CNPJ"))
        .SetAsString(F_Entidade2_Detalhe->qryEntidade->FieldByName(QStringLiteral("CPF_CNPJ")).AsString());
    p->Open();
    const bool existe = !p->IsEmpty();
    p->Close();
    return existe;
}

// Loads the main row first and the lists after it, because they are opened with that row's code.
void TF_Entidade2_Terceiro::AbreQuery(double id_entidade, double codigo_re, double codigo_empresa) {
    qryFuncionario->Close();
    qryFuncionario->ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(qint64(id_entidade));
    qryFuncionario->ParamByName(QStringLiteral("CODIGO_RE")).SetValue(qint64(codigo_re));
    qryFuncionario->ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(qint64(codigo_empresa));
    qryFuncionario->Open();
    ReabreDetalhes();
}

// Without a main row the code is 0, so the lists do not keep the lines of a person shown before.
// The references are not reopened here; FormShow and ReferenciaClick take care of them.
void TF_Entidade2_Terceiro::ReabreDetalhes() {
    const QVariant codigo = qryFuncionario->IsEmpty()
                                ? QVariant(qint64(0))
                                : qryFuncionario->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).Value();
    for (data::TQuery *q : {qryEmpresas.get(), qryFuncDependente.get()}) {
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_FUNCIONARIO")).SetValue(codigo);
        q->Open();
    }
}

void TF_Entidade2_Terceiro::FormShow(TObject *Sender) {
    data::TQuery *e = F_Entidade2_Detalhe ? F_Entidade2_Detalhe->qryEntidade : nullptr;
    // Settled before PageControl1Change is called below, since that handler may put the row in
    // edit and must not do so for an inactive entity.
    ativaEntidade_ = e && e->FieldByName(QStringLiteral("ATIVA")).AsInteger() != 0;
    PageControl1->SetActivePage(tsDadosPessoais);
    PageControl1Change(PageControl1);
    // A new row is titled with the entity's code and name, a stored one with the employee code and
    // name from the row itself.
    if (e && qryFuncionario->State() == data::TDataSetState::dsInsert)
        SetCaption(QStringLiteral("Terceiro: ") + e->FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsString() +
                   QStringLiteral(" - ") + e->FieldByName(QStringLiteral("NOME")).AsString());
    else if (!qryFuncionario->IsEmpty())
        SetCaption(QStringLiteral("Terceiro: ") + Texto(qryFuncionario.get(), "CODIGO_FUNCIONARIO") +
                   QStringLiteral(" - ") + Texto(qryFuncionario.get(), "NOME"));
    qryDeficiencia->Close();
    qryDeficiencia->Open();
    cbTipoDeficiencia->SetVisible(!qryFuncionario->IsEmpty() &&
                                  qryFuncionario->FieldByName(QStringLiteral("DEFICIENTE_FISICO")).AsInteger() != 0);
    const QVariant codigo = qryFuncionario->IsEmpty()
                                ? QVariant(qint64(0))
                                : qryFuncionario->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).Value();
    // Reopened here because ReabreDetalhes leaves this list out. For a new row the code is one
    // that has no stored references yet.
    qryReferencias->Close();
    qryReferencias->ParamByName(QStringLiteral("CODIGO_FUNCIONARIO")).SetValue(codigo);
    qryReferencias->Open();
    qryHistorico->Close();
    qryHistorico->ParamByName(QStringLiteral("ID_ENTIDADE"))
        .SetValue(e ? e->FieldByName(QStringLiteral("ID_ENTIDADE")).Value() : QVariant(qint64(0)));
    qryHistorico->Open();
    // an inactive entity's third party is only shown
    if (!ativaEntidade_) {
        HabilitaControles(this, false);
        // The call before this one disables the controls of the whole screen, the exit button
        // among them, so that button is opened again to let the user leave.
        B_Sair->SetEnabled(true);
    }
    // the company of a stored third party is not changed here
    const bool nova = qryFuncionario->IsEmpty() || qryFuncionario->State() == data::TDataSetState::dsInsert;
    // Set after the general disabling above, and therefore tested against the entity's state
    // again, so that a new row of an inactive entity does not reopen the company field.
    dbeEmpresa->SetEnabled(nova && ativaEntidade_);
    sbEmpresa->SetEnabled(nova && ativaEntidade_);
    dbeEmpresa->SetColor(nova ? clWhite : clMenu);
    // Saving starts closed, whatever the steps above did to the row. The next change of the row or
    // of its state opens it again through the data source events.
    B_Grava->SetEnabled(false);
    Grava1->SetEnabled(false);
    // A stored row has its company locked, so the cursor starts on the numeric reference instead.
    Foca(nova ? static_cast<TWinControl *>(dbeEmpresa) : dbeReferencia);
    TF_DetailGrid2::FormShow(Sender);
}

// Works for the personal data tab alone, and FormShow calls it too, so the photo and the FPAS are
// also settled on opening. A dismissed row or one that already has a code is left as it is.
void TF_Entidade2_Terceiro::PageControl1Change(TObject *) {
    if (PageControl1->ActivePage() != tsDadosPessoais) return;
    CarregaFoto();
    if (!qryFuncionario->Active() || qryFuncionario->IsEmpty() || Demitido() ||
        !Texto(qryFuncionario.get(), "CODIGO_FPAS").isEmpty())
        return;
    // the company's FPAS when the row has none
    const QVariant fpas = qryFuncionario->Database()->ExecuteScalar(
        QStringLiteral("SELECT F.CODIGO_FPAS || ';' || COALESCE(F.DESCRICAO, '') FROM VORNA_RH.FPAS F JOIN "
                       "VORNA_RH.PARAMETRO_FOLHA P ON P.ID_FPAS = F.ID_FPAS WHERE P.CODIGO_EMPRESA = $1"),
        {qryFuncionario->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()});
    // A company without payroll parameters gives no value to offer. The entity's state is tested
    // before GaranteLinha, so viewing an inactive entity does not put its row in edit.
    if (!fpas.isValid() || !ativaEntidade_) return;
    GaranteLinha();
    // Code and description come in one scalar joined by a semicolon: "12;ABC" gives 12 and ABC.
    // The COALESCE in the statement matters, as a null description would turn the whole joined
    // text into null.
    const QStringList p = fpas.toString().split(QLatin1Char(';'));
    qryFuncionario->FieldByName(QStringLiteral("CODIGO_FPAS")).SetAsString(p.value(0));
    qryFuncionario->FieldByName(QStringLiteral("DESCRICAO_FPAS")).SetAsString(p.value(1));
}

// Fills a new row when GaranteLinha inserts one. The order is fixed values, then what the entity
// supplies, then the codes, so a later step wins where two set the same column.
void TF_Entidade2_Terceiro::NovaLinha(data::TDataSet *d) {
    if (!F_Entidade2_Detalhe) return;
    data::TQuery *e = F_Entidade2_Detalhe->qryEntidade;
    SetCaption(QStringLiteral("Terceiro: ") + e->FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsString() +
               QStringLiteral(" - ") + e->FieldByName(QStringLiteral("NOME")).AsString());
    const QVariant id = e->FieldByName(QStringLiteral("ID_ENTIDADE")).Value();
    d->FieldByName(QStringLiteral("ID_ENTIDADE")).SetValue(id);
    for (const terceiro::ValorFixo &v : terceiro::ValoresNovaLinha())
        d->FieldByName(QLatin1String(v.coluna)).SetValue(v.valor);
    // Cleared after the fixed values, so the type starts empty whatever that list holds.
    d->FieldByName(QStringLiteral("TIPO_DEFICIENCIA")).Clear();
    // On a stored row the join with ENTIDADE supplies these fields. A new row has not been read
    // through the join, so they are copied from the entity. AntesDeGravar depends on it when it
    // checks ENDERECO for a driver.
    for (const char *campo : {"CEP", "ENDERECO", "NUMERO", "BAIRRO", "CIDADE", "UF", "E_MAIL", "FONE"})
        d->FieldByName(QLatin1String(campo)).SetValue(e->FieldByName(QLatin1String(campo)).Value());
    // Both statements write this field to DATA_NASCIMENTO, so without the copy a new row would be
    // stored with no birth date.
    d->FieldByName(QStringLiteral("NASCIMENTO_ENTIDADE"))
        .SetValue(e->FieldByName(QStringLiteral("DATA_NASCIMENTO")).Value());
    const QVariant codigo = funcionario::CodigoNovaLinha(qryFuncionario->Database(), id);
    d->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).SetValue(codigo);
    // Comes after the employee code, which is one of its arguments. The company is not chosen yet,
    // so an empty value is passed; dbeEmpresaExit asks for the number again when the setting
    // depends on the company.
    d->FieldByName(QStringLiteral("CODIGO_RE"))
        .SetValue(funcionario::ProximoRegistro(qryFuncionario->Database(),
                                               LeConfiguracao(QStringLiteral("CODIGO_RE_FUNCIONARIO")).toString(),
                                               QVariant(), codigo));
}

// Shows the message, opens the tab and moves to the field at fault, then ends in data::Abort,
// which breaks off the save. The checks count on that and have no return of their own. A null tab
// or control leaves the screen where it is.
void TF_Entidade2_Terceiro::Recusa(const QString &texto, TMsgDlgType tipo, TTabSheet *aba, TWinControl *foco) {
    MessageDlg(texto, tipo, {mbOK});
    if (aba) PageControl1->SetActivePage(aba);
    Foca(foco);
    data::Abort();
}

// Runs before each post, both to refuse a row and to complete it. A refusal leaves through Recusa,
// so the steps after it are not reached and nothing has been sent to the database yet. The filled
// values, such as the keys behind the codes and the date of the last examination, travel with the
// same write.
void TF_Entidade2_Terceiro::AntesDeGravar(data::TDataSet *d) {
    data::TDatabase *db = qryFuncionario->Database();
    // Returns a reference, so the short form serves for reading a field and for setting it.
    auto c = [d](const char *n) -> data::TField & { return d->FieldByName(QLatin1String(n)); };
    const QVariant entidadeId = c("ID_ENTIDADE").Value();
    // 1. the entity's open staff row in the same company
    if (d->State() == data::TDataSetState::dsInsert &&
        db->ExecuteScalar(QStringLiteral("SELECT 1 FROM VORNA_RH.FUNCIONARIO WHERE ID_ENTIDADE = $1 AND "
                                         "CODIGO_EMPRESA = $2 AND TIPO <> 'TR' AND COALESCE(SITUACAO, 'A') <> 'D'"),
                          {entidadeId, c("CODIGO_EMPRESA").Value()})
            .isValid())
        Recusa(QStringLiteral("O Funcionário: ") + Texto(d, "CODIGO_FUNCIONARIO") + QStringLiteral(" - ") +
                   Texto(d, "NOME") + QStringLiteral(" já cadastrado para empresa ") + Texto(d, "CODIGO_EMPRESA") +
                   QStringLiteral(" - ") + Texto(d, "RAZAO_SOCIAL_EMPRESA") + QLatin1Char('!'),
               mtInformation, tsDadosPessoais, dbeEmpresa);
    // 2. the numeric reference of another entity
    {
        const QVariant referencia = c("REFERENCIA_NUMERICA").Value();
        const QVariant outro = funcionario::DonoDaReferencia(db, referencia, entidadeId);
        if (outro.isValid())
            Recusa(funcionario::MensagemReferenciaOcupada(referencia, outro), mtInformation, tsDadosPessoais,
                   dbeEmpresa);
    }
    // 3. a driver's address and licence, when the commercial parameters ask
    if (LeConfiguracao(QStringLiteral("CODIGO_FUNCAO_MOTORISTA")).toString().trimmed() == Texto(d, "CODIGO_FUNCAO") &&
        db->ExecuteScalar(QStringLiteral("SELECT 1 FROM VORNA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = $1 AND "
                                         "OBRIGATORIO_MOTORISTA_CTE = 1"),
                          {EmpresaAtual()})
            .isValid()) {
        // the address is the entity's; the licence is typed on "Documentos"
        const struct {
            // The address has no control on this screen, so its tab and field are null and Recusa
            // only shows the message.
            const char *campo, *nome;
            TTabSheet *aba;
            TWinControl *foco;
        } faltas[] = {{"ENDERECO", "Endereço", nullptr, nullptr}, {"CNH", "CNH", tsDocumentos, dbeCNH}};
        // Recusa stops at the first gap, so a driver lacking both hears of the address first and
        // of the licence on the next try.
        for (const auto &f : faltas)
            if (Texto(d, f.campo).isEmpty())
                Recusa(QStringLiteral("É obrigatório informar ") + QString::fromUtf8(f.nome) +
                           QStringLiteral(" quando parâmetro Comercial obriga validar os dados do motorista!"),
                       mtInformation, f.aba, f.foco);
    }
    // 4. and 6. the keys of the codes shown
    funcionario::IdsDosCodigos(d);
    // 5. permission columns that follow another
    const char *dependentes[][2] = {{"PERMITE_ESTORNAR_PRODUCAO", "ESTORNAR_PRODUCAO_LEITOR"},
                                    {"PERMITE_ESTORNAR_PRODUCAO", "ESTORNAR_PRODUCAO_MANUAL"},
                                    {"PERMITE_EXCLUIR_DISTRIB_FIN", "ALTERAR_DISTRIBUICAO"},
                                    {"PESO_MANUAL", "OBRIGA_NUMERO_CAIXA_RECEPCAO"},
                                    {"PERMITE_ALTERAR_LOTE_IMP_EQTA", "SOLICITA_SENHA_ALTERA_LOTE"}};
    // A controlling column at 0 forces its follower to 0: PESO_MANUAL at 0 turns off
    // OBRIGA_NUMERO_CAIXA_RECEPCAO. A value other than 0 leaves the follower as the row has it.
    // PERMITE_ESTORNAR_PRODUCAO is listed twice because it governs two columns.
    for (const auto &p : dependentes)
        if (c(p[0]).AsInteger() == 0) c(p[1]).SetAsInteger(0);
    // 7. the last examination
    if (!c("DATA_ADMISSAO").IsNull() && c("DATA_ULTIMO_EXAME").IsNull())
        c("DATA_ULTIMO_EXAME").SetValue(c("DATA_ADMISSAO").Value());
    // 8. the deficiency's type
    if (c("DEFICIENTE_FISICO").AsInteger() == 0)
        c("TIPO_DEFICIENCIA").Clear();
    else if (Texto(d, "TIPO_DEFICIENCIA").isEmpty())
        Recusa(QStringLiteral("Informar o Tipo da Deficiência !"), mtInformation, tsDadosPessoais,
               cbTipoDeficiencia);
    // 9. the PIS
    const QString pis = Texto(d, "NUMERO_PIS");
    // An empty number is accepted, and 0 from the database function means a rejected one. The same
    // test on leaving the field merely warns, so this is the one that keeps a bad number from
    // being saved.
    if (!pis.isEmpty() && db->ExecuteScalar(QStringLiteral("SELECT VORNA.VALIDA_PIS($1)"), {pis}).toInt() == 0)
        Recusa(QStringLiteral("Número do PIS/PASEP Inválido!"), mtError, tsDocumentos, dbePisPasep);
    // 10.
    if (c("CANCELAR_ORDEM_COMPRA_GADO").IsNull())
        c("CANCELAR_ORDEM_COMPRA_GADO").SetValue(c("CANCELAR_OC_GADO").Value());
    // 11. a vehicle owner's mother
    if (Texto(d, "NOME_MAE").isEmpty() && Proprietario())
        Recusa(QStringLiteral("É Necessário Informar o Nome da Mãe!"), mtError, tsDadosPessoais, dbeNomeMae);
    // 12. the insurer
    if (!c("ID_SEGURADORA").IsNull() &&
        !db->ExecuteScalar(QStringLiteral("SELECT 1 FROM VORNA_FIS.SEGURADORA WHERE ID_SEGURADORA = $1"),
                           {c("ID_SEGURADORA").Value()})
             .isValid())
        Recusa(QStringLiteral("ATENÇÃO! Seguradora não localizada. Por favor verifique."), mtError, tsDocumentos,
               edtSeguradora);
}

// Returns false only when the entity record is not open. A refused check or a failed write leaves
// by an exception instead, so true means the row is stored and committed.
bool TF_Entidade2_Terceiro::GravaTerceiro() {
    if (!F_Entidade2_Detalhe) return false;
    data::TQuery *f = qryFuncionario.get();
    entidade::TEntidade ent;
    F_Entidade2_Detalhe->PegaDadosEntidade(ent);
    if (Editando()) {
        // the third party always bears the entity's name
        f->FieldByName(QStringLiteral("ID_ENTIDADE")).SetValue(ent.ID);
        f->FieldByName(QStringLiteral("NOME")).SetAsString(ent.Nome);
    }
    data::TDatabase *db = f->Database();
    // Posting runs AntesDeGravar, so a refused row is turned back before the transaction is begun.
    if (Editando()) f->Post();
    entidade::IniciaTransacao(db);
    try {
        // the row and the entity's third party kind link go in together
        entidade::EmSavepoint(db, QStringLiteral("grava_terceiro"), [&] {
            // Writes the cached row first and the kind link second. An exception in either one
            // leaves the savepoint's block, so one is not kept without the other.
            f->ApplyUpdates();
            entidade::GaranteVinculoTipo(db, ent.ID, F_Entidade2_Detalhe->IdTipo(entidade::TipoTerceiro));
        });
    } catch (const std::exception &x) {
        // The row was already posted to the cache and had left edit. Going back to edit keeps what
        // was typed on the screen and lets the user correct it and save again.
        f->Edit();
        // The database layer's exception carries its own message; another kind of exception falls
        // back to what().
        const auto *de = dynamic_cast<const data::Exception *>(&x);
        const QString texto = de ? de->Message() : QString::fromUtf8(x.what());
        if (entidade::ErroDeBloqueio(x))
            MessageDlg(entidade::MensagemRegistroEmUso(), mtWarning, {mbOK});
        else
            MessageDlg(QStringLiteral("Erro durante a gravação dos dados.\r") + texto, mtError, {mbOK});
        // The user has been told by now, so the failure goes on as an abort, and callers such as
        // DependenteClick do not open their form on an unsaved row.
        data::Abort();
    }
    // The database commits first and the cache is settled after it, so pending changes are not
    // forgotten before they are stored.
    db->Commit();
    f->CommitUpdates();
    return true;
}

// Nothing to save counts as success, so callers can go on with a stored row either way.
bool TF_Entidade2_Terceiro::GravaPendente() {
    if (!Editando()) return true;
    return GravaTerceiro();
}

// Makes the row writable: an empty query gets an insert, which fires NovaLinha and draws the
// codes, and a stored row enters edit. A row already being edited is left alone, so a second call
// does not start another insert.
void TF_Entidade2_Terceiro::GaranteLinha() {
    if (Editando()) return;
    if (qryFuncionario->IsEmpty())
        qryFuncionario->Insert();
    else
        qryFuncionario->Edit();
}

// The exit handlers run first, so a description or company name they fill is part of the row
// before it is posted. The company is locked after a successful save because a stored third party
// keeps it.
void TF_Entidade2_Terceiro::B_GravaClick(TObject *) {
    ExecutaOnExit();
    if (GravaTerceiro()) {
        SetModalResult(mrOk);
        dbeEmpresa->SetEnabled(false);
    }
}

void TF_Entidade2_Terceiro::B_SairClick(TObject *) {
    SetModalResult(mrCancel);
}

// Without an edit in progress the screen closes at once. The changes of a dismissed third party
// cannot be saved, so they are dropped without a question.
void TF_Entidade2_Terceiro::FormCloseQuery(TObject *, bool &CanClose) {
    CanClose = true;
    if (!Editando()) return;
    if (Demitido()) {
        qryFuncionario->Cancel();
        return;
    }
    // The save and the discard are handed over as functions. A failed save leaves by an exception,
    // with the message already shown.
    funcionario::PerguntaAoFechar(
        CanClose, [this] { return GravaTerceiro(); },
        [this] {
            qryFuncionario->Cancel();
            // Cancel drops the row still in edit, while CancelUpdates drops changes that were
            // posted to the cache and not applied. Both are needed to leave nothing pending.
            if (qryFuncionario->UpdatesPending()) qryFuncionario->CancelUpdates();
        });
}

void TF_Entidade2_Terceiro::FormClose(TObject *, TCloseAction &) {
    // a vehicle owner's missing references are reported; the screen closes all the same
    if (!qryFuncionario->IsEmpty() && Proprietario())
        for (const QString &falta : terceiro::ReferenciasFaltando(
                 qryFuncionario->Database(), qryFuncionario->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).Value()))
            MessageDlg(falta, mtError, {mbOK});
    PageControl1->SetActivePageIndex(0);
    qryEmpresas->Close();
}

// Writes the text found for a typed code into the joined column, so it shows at once without
// reading the row again. An emptied code clears the text only when tambemVazio is set: marital
// status clears, function does not. Outside an edit it does nothing, so tabbing through a viewed
// row leaves it unchanged.
void TF_Entidade2_Terceiro::Descricao(const char *campo, const char *tabela, const char *coluna, const char *chave,
                                      const char *descricao, bool tambemVazio) {
    data::TQuery *q = qryFuncionario.get();
    if (!Editando()) return;
    const QString valor = Texto(q, campo);
    if (valor.isEmpty()) {
        if (tambemVazio) q->FieldByName(QLatin1String(descricao)).Clear();
        return;
    }
    q->FieldByName(QLatin1String(descricao))
        .SetValue(BuscaCampo(QLatin1String(tabela), QLatin1String(coluna), QLatin1String(chave), QString(), valor));
}

// Follows the company typed with three things: its name, its FPAS when payroll is in use, and the
// register number when the setting is 'R'. Nothing happens unless the row is being edited.
void TF_Entidade2_Terceiro::dbeEmpresaExit(TObject *) {
    data::TQuery *q = qryFuncionario.get();
    if (!Editando()) return;
    data::TField &empresa = q->FieldByName(QStringLiteral("CODIGO_EMPRESA"));
    if (!Texto(q, "CODIGO_EMPRESA").isEmpty())
        q->FieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA"))
            .SetValue(BuscaCampo(QStringLiteral("VORNA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                 QStringLiteral("CODIGO_EMPRESA"), QString(), empresa.AsString()));
    if (LeConfiguracao(QStringLiteral("utiliza_folha_pagamento")).toInt() == 1) {
        const QVariant fpas = q->Database()->ExecuteScalar(
            QStringLiteral("SELECT F.CODIGO_FPAS || ';' || COALESCE(F.DESCRICAO, '') FROM VORNA_RH.FPAS F JOIN "
                           "VORNA_RH.PARAMETRO_FOLHA P ON P.ID_FPAS = F.ID_FPAS WHERE P.CODIGO_EMPRESA = $1"),
            {empresa.Value()});
        const QStringList p = fpas.toString().split(QLatin1Char(';'));
        // Here the FPAS is replaced even if the row has one, and emptied when the company has
        // none, so the code of a previously typed company does not stay. PageControl1Change, by
        // contrast, only fills an empty one.
        q->FieldByName(QStringLiteral("CODIGO_FPAS")).SetAsString(fpas.isValid() ? p.value(0) : QString());
        q->FieldByName(QStringLiteral("DESCRICAO_FPAS")).SetAsString(fpas.isValid() ? p.value(1) : QString());
    }
    // On a new row each exit counts as a change, since there is no stored company to compare with.
    // On a stored row the value is compared with the one that was read.
    const bool mudou = q->State() == data::TDataSetState::dsInsert || empresa.Value() != empresa.OldValue();
    if (mudou && LeConfiguracao(QStringLiteral("CODIGO_RE_FUNCIONARIO")).toString().trimmed() == QLatin1String("R"))
        q->FieldByName(QStringLiteral("CODIGO_RE"))
            .SetValue(funcionario::ProximoRegistro(q->Database(), QStringLiteral("R"), empresa.Value(),
                                                   q->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).Value()));
}

// Warns and goes back to the field, but leaves the number in the row; the save is refused later by
// the same test in AntesDeGravar.
void TF_Entidade2_Terceiro::dbePisPasepExit(TObject *) {
    if (!qryFuncionario->Active()) return;
    const QString pis = Texto(qryFuncionario.get(), "NUMERO_PIS");
    if (pis.isEmpty() ||
        qryFuncionario->Database()->ExecuteScalar(QStringLiteral("SELECT VORNA.VALIDA_PIS($1)"), {pis}).toInt() != 0)
        return;
    MessageDlg(QStringLiteral("Número do PIS/PASEP Inválido!"), mtError, {mbOK});
    Foca(dbePisPasep);
}

// The number found is only written to the row and is not reserved, so someone else may store it
// first. AntesDeGravar looks for another owner again when the row is saved.
void TF_Entidade2_Terceiro::sbReferenciaClick(TObject *) {
    if (!sbReferencia->Enabled() || !qryFuncionario->Active()) return;
    GaranteLinha();
    qryFuncionario->FieldByName(QStringLiteral("REFERENCIA_NUMERICA"))
        .SetValue(terceiro::ProximaReferenciaNumerica(qryFuncionario->Database()));
    Foca(dbeReferencia);
}

// Called back by the company form with the line it wrote. The list is read again and placed on
// that line, or on the last one when it is not found.
void TF_Entidade2_Terceiro::AtualizaGridEmpresa(qint64 CSeq) {
    qryEmpresas->Close();
    qryEmpresas->Open();
    if (!qryEmpresas->Locate(QStringLiteral("SEQUENCIAL_FUNCIONARIO_EMPRESA"), CSeq)) qryEmpresas->Last();
}

void TF_Entidade2_Terceiro::AtualizaGridDependente(qint64 CSeq) {
    qryFuncDependente->Close();
    qryFuncDependente->Open();
    if (!qryFuncDependente->Locate(QStringLiteral("ID_DEPENDENTE"), CSeq)) qryFuncDependente->Last();
}

// Opens the dependant's form for a new or an existing line. A dependant points at
// CODIGO_FUNCIONARIO, so the main row has to be in the database first.
void TF_Entidade2_Terceiro::DependenteClick(bool novo) {
    if (!(novo ? B_AdicionaDependente : B_ModificaDependente)->Enabled()) return;
    if (!novo && qryFuncDependente->IsEmpty()) return;
    // An entity without a third party row gets one here, and it is saved by the next step. A
    // stored row is put in edit and saved again, so the checks of AntesDeGravar run before the
    // form opens.
    GaranteLinha();
    if (!GravaPendente()) return;
    // The lists may have been opened with code 0, before the row existed, so they are tied to the
    // current code here.
    ReabreDetalhes();
    const qint64 codigo = qryFuncionario->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).AsLargeInt();
    F_Entidade2_Funcionario_Dependente = CreateForm<TF_Entidade2_Funcionario_Dependente>(this);
    // Frees the form and clears its global on each way out, an exception included.
    auto libera = qScopeGuard([] { FreeAndNil(F_Entidade2_Funcionario_Dependente); });
    if (novo)
        F_Entidade2_Funcionario_Dependente->PreparaDetalhe(codigo, -1, true);
    else
        F_Entidade2_Funcionario_Dependente->PreparaDetalheAltera(
            codigo, qryFuncDependente->FieldByName(QStringLiteral("ID_DEPENDENTE")).AsLargeInt(), -1, true);
    F_Entidade2_Funcionario_Dependente->Entidade = QStringLiteral("Terceiro");
    // The callback holds this screen's pointer, which is sound because the form is shown modally
    // and freed before the method ends.
    F_Entidade2_Funcionario_Dependente->AtualizaOutraTela = [this](qint64 seq) { AtualizaGridDependente(seq); };
    F_Entidade2_Funcionario_Dependente->ShowModal();
}

namespace {
// Deletes a line of the person's lists after the question with its name; the
// list is reopened in any case.
void ExcluiComPergunta(data::TQuery *lista, const QString &nome, const QString &sql, const QVariantList &chaves) {
    if (Application->MessageBox(QStringLiteral("Deseja excluir esta linha (%1)?").arg(nome.trimmed()),
                                QStringLiteral("Mensagem"), MB_YESNO | MB_ICONQUESTION) == IDYES)
        funcionario::GravaEConfirma(lista->Database(), QStringLiteral("exclui_linha_terceiro"), sql, chaves);
    lista->Close();
    lista->Open();
}
} // namespace

// The question shows the name from the current line, and the two keys go in the order of $1 and
// $2. Naming the person as well as the dependant keeps the delete inside this person's lines.
void TF_Entidade2_Terceiro::B_ExcluiDependenteClick(TObject *) {
    if (!B_ExcluiDependente->Enabled() || qryFuncDependente->IsEmpty()) return;
    ExcluiComPergunta(qryFuncDependente.get(), qryFuncDependente->FieldByName(QStringLiteral("NOME")).AsString(),
                      QStringLiteral("DELETE FROM VORNA_RH.DEPENDENTE WHERE CODIGO_FUNCIONARIO = $1 AND "
                                     "ID_DEPENDENTE = $2"),
                      {qryFuncionario->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).Value(),
                       qryFuncDependente->FieldByName(QStringLiteral("ID_DEPENDENTE")).Value()});
}

// Follows the same steps as DependenteClick, as a company link also needs a stored main row. The
// menu item has no button whose state could be asked, so the entity's state is tested here.
void TF_Entidade2_Terceiro::AdicionaEmpresaClick(TObject *) {
    if (!ativaEntidade_) return;
    GaranteLinha();
    if (!GravaPendente()) return;
    ReabreDetalhes();
    const qint64 codigo = qryFuncionario->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).AsLargeInt();
    F_Entidade2_Funcionario_Empresa = CreateForm<TF_Entidade2_Funcionario_Empresa>(this);
    auto libera = qScopeGuard([] { FreeAndNil(F_Entidade2_Funcionario_Empresa); });
    F_Entidade2_Funcionario_Empresa->PreparaDetalhe(codigo, -1, true);
    F_Entidade2_Funcionario_Empresa->Entidade = QStringLiteral("Terceiro");
    F_Entidade2_Funcionario_Empresa->AtualizaOutraTela = [this](qint64 seq) { AtualizaGridEmpresa(seq); };
    F_Entidade2_Funcionario_Empresa->ShowModal();
}

// Deletes by person and company, not by the line's own sequence, so a company linked twice to this
// person loses both links at once.
void TF_Entidade2_Terceiro::ExcluiEmpresaClick(TObject *) {
    if (!ativaEntidade_ || !qryEmpresas->Active() || qryEmpresas->IsEmpty()) return;
    ExcluiComPergunta(qryEmpresas.get(), qryEmpresas->FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString(),
                      QStringLiteral("DELETE FROM VORNA_RH.FUNCIONARIO_EMPRESA WHERE CODIGO_FUNCIONARIO = $1 AND "
                                     "CODIGO_EMPRESA = $2"),
                      {qryFuncionario->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).Value(),
                       qryEmpresas->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()});
}

// A row not yet stored has no pictures to look for, so a new one returns early. An empty result
// leaves the image control as it was.
void TF_Entidade2_Terceiro::CarregaFoto() {
    if (!qryFuncionario->Active() || qryFuncionario->IsEmpty() ||
        qryFuncionario->State() == data::TDataSetState::dsInsert)
        return;
    const QVariant codigo = qryFuncionario->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).Value();
    // the picture's own bytes tell its format, whatever its file's name says
    const QByteArray foto = funcionario::ImagemDaLinha(qryFuncionario->Database(), "FOTO", codigo);
    if (!foto.isEmpty()) imgFoto->LoadFromData(foto);
    const QByteArray assinatura = funcionario::ImagemDaLinha(qryFuncionario->Database(), "ASSINATURA", codigo);
    if (!assinatura.isEmpty()) imgAssinatura->LoadFromData(assinatura);
}

// Needs an existing row and does not create one. Pending changes are saved first, because the
// photo is stored for the employee code. The image is then read back from the database, not from
// the chosen file.
void TF_Entidade2_Terceiro::imgFotoDblClick(TObject *) {
    if (!imgFoto->Enabled() || !ativaEntidade_ || !qryFuncionario->Active() || qryFuncionario->IsEmpty()) return;
    if (!GravaPendente()) return;
    if (funcionario::EscolheFoto(qryFuncionario->Database(),
                                 qryFuncionario->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).Value()))
        CarregaFoto();
}

// Unlike the photo, a signature may be the first thing entered: GaranteLinha creates the row and
// GravaPendente stores it before the file is chosen.
void TF_Entidade2_Terceiro::imgAssinaturaDblClick(TObject *) {
    if (!imgAssinatura->Enabled() || !ativaEntidade_ || !qryFuncionario->Active()) return;
    GaranteLinha();
    if (!GravaPendente()) return;
    const QByteArray conteudo = funcionario::EscolheAssinatura(
        qryFuncionario->Database(), qryFuncionario->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).Value());
    if (conteudo.isEmpty()) return;
    // The save took the row out of edit, so it is put back, and the user can go on typing.
    if (!Editando()) qryFuncionario->Edit();
    imgAssinatura->LoadFromData(conteudo);
}

// The parameter is called ID_FUNCIONARIO but receives the entity's CODIGO_ENTIDADE, not the
// employee code. B_AdicionaArquivoClick stores pictures under the same value, and the two have to
// agree or a new picture would not be listed.
void TF_Entidade2_Terceiro::AbreFotos() {
    qryFotos->Close();
    qryFotos->ParamByName(QStringLiteral("ID_FUNCIONARIO"))
        .SetValue(F_Entidade2_Detalhe
                      ? F_Entidade2_Detalhe->qryEntidade->FieldByName(QStringLiteral("CODIGO_ENTIDADE")).Value()
                      : QVariant(qint64(0)));
    qryFotos->Open();
    // Emptied before loading, so a panel without a picture does not keep an old one: after a
    // delete that leaves two pictures, panels 3 and 4 are blank.
    for (TImage *i : imgFotos)
        i->Clear();
    int n = 0;
    // Shows the first four pictures; further ones stay in the query without a panel.
    for (qryFotos->First(); !qryFotos->Eof() && n < 4; qryFotos->Next())
        imgFotos[n++]->LoadFromData(qryFotos->FieldByName(QStringLiteral("ARQUIVO")).AsBytes());
    // Returns to the first record, so until another panel is clicked, a delete applies to the
    // picture in the first one.
    qryFotos->First();
}

// The main row is stored before the file is chosen, and put back in edit after it. A cancelled
// dialog therefore still leaves that save done.
void TF_Entidade2_Terceiro::B_AdicionaArquivoClick(TObject *) {
    if (!B_AdicionaArquivo->Enabled() || !F_Entidade2_Detalhe) return;
    GaranteLinha();
    if (!GravaPendente()) return;
    if (!Editando()) qryFuncionario->Edit();
    TOpenDialog dialogo;
    dialogo.Filter = QStringLiteral("Imagens (*.jpg;*.jpeg;*.bmp)|*.jpg;*.jpeg;*.bmp");
    dialogo.FileMustExist = true;
    if (!dialogo.Execute()) return;
    if (dialogo.FileName.trimmed().isEmpty()) {
        MessageDlg(QStringLiteral(" Arquivo inválido! "), mtError, {mbOK});
        return;
    }
    if (!qryFotos->Active()) AbreFotos();
    try {
        // bitmaps are stored converted to JPEG
        data::TQuery carga;
        // The condition 1 = 0 brings no rows and serves to get an ARQUIVO field that
        // CarregaImagemBlob can fill. The row inserted in this query is cached and not applied:
        // its bytes are handed to the statement below, and then it is cancelled.
        carga.SQL() << QStringLiteral("SELECT ARQUIVO FROM VORNA_RH.FUNCIONARIO_ARQUIVO WHERE 1 = 0");
        carga.CachedUpdates = true;
        carga.Open();
        carga.Insert();
        CarregaImagemBlob(&carga, QStringLiteral("ARQUIVO"), dialogo.FileName);
        funcionario::GravaEConfirma(
            qryFuncionario->Database(), QStringLiteral("inclui_foto_terceiro"),
            QStringLiteral("INSERT INTO VORNA_RH.FUNCIONARIO_ARQUIVO (ID_FUNCIONARIO_ARQUIVO, ID_FUNCIONARIO, "
                           "DESCRICAO, ARQUIVO, DATA_CRIACAO) VALUES (nextval('vorna_rh.sq_funcionario_arquivo'), "
                           "$1, $2, $3, $4)"),
            {F_Entidade2_Detalhe->qryEntidade->FieldByName(QStringLiteral("CODIGO_ENTIDADE")).Value(),
             QFileInfo(dialogo.FileName).fileName(), carga.FieldByName(QStringLiteral("ARQUIVO")).AsBytes(),
             DataServidor()});
        carga.Cancel();
    } catch (const std::exception &) {
        // Any standard exception from reading the file or from the insert ends in this one
        // message, and the list is reloaded below all the same.
        MessageDlg(QStringLiteral("Erro ao Carregar Arquivo!"), mtError, {mbOK});
    }
    AbreFotos();
}

// Deletes the query's current picture, the one last clicked or else the first. The list is
// reloaded even when the answer is No, which puts it back on the first picture.
void TF_Entidade2_Terceiro::B_ExcluiArquivoClick(TObject *) {
    if (!B_ExcluiArquivo->Enabled() || !qryFotos->Active() || qryFotos->IsEmpty()) return;
    if (MessageDlg(QStringLiteral("Deseja excluir o arquivo?"), mtConfirmation, mbYesNo) == mrYes)
        funcionario::GravaEConfirma(
            qryFuncionario->Database(), QStringLiteral("exclui_foto_terceiro"),
            QStringLiteral("DELETE FROM VORNA_RH.FUNCIONARIO_ARQUIVO WHERE ID_FUNCIONARIO_ARQUIVO = $1"),
            {qryFotos->FieldByName(QStringLiteral("ID_FUNCIONARIO_ARQUIVO")).Value()});
    AbreFotos();
}

// Opens the picture of a panel counted from 0 in the desktop's viewer. A refusal gives an empty
// string; otherwise the result of AbreCopiaTemporaria is passed on.
QString TF_Entidade2_Terceiro::AbreFoto(int painel) {
    if (!qryFotos->Active()) AbreFotos();
    // Panel 2 needs at least three records: with two, the message is shown. Past this test the
    // record number painel + 1 exists.
    if (painel >= qryFotos->RecordCount()) {
        MessageDlg(QStringLiteral("Não há foto a ser exbida, cadastre ao menos uma!"), mtError, {mbOK});
        return {};
    }
    qryFotos->SetRecNo(painel + 1);
    const QByteArray conteudo = qryFotos->FieldByName(QStringLiteral("ARQUIVO")).AsBytes();
    // only a picture is handed to the desktop, under its cleaned name
    if (QImage::fromData(conteudo).isNull()) {
        MessageDlg(QStringLiteral("O arquivo não é uma imagem válida."), mtError, {mbOK});
        return {};
    }
    return AbreCopiaTemporaria(qryFotos->FieldByName(QStringLiteral("DESCRICAO")).AsString(), conteudo);
}

// Opens the reference form on the shared query for a new or the current line. It needs an active
// entity and a main row, and for a change also a line to work on.
void TF_Entidade2_Terceiro::ReferenciaClick(bool nova) {
    if (!(nova ? B_AdicionaReferencia : B_ModificaReferencia)->Enabled() || !ativaEntidade_) return;
    if (!nova && qryReferencias->IsEmpty()) return;
    // Only a new main row has to be stored first, as a reference needs an existing employee code.
    // A stored row with unsaved edits already has one, so those edits can wait.
    if (qryFuncionario->State() == data::TDataSetState::dsInsert && !GravaTerceiro()) return;
    if (qryFuncionario->IsEmpty()) return;
    if (!Editando()) qryFuncionario->Edit();
    // The list may still be open with the code FormShow used, 0 when there was no row then. It is
    // tied to the present code before a line is added, and left alone when the code is the same,
    // which keeps the current line.
    if (qryReferencias->ParamByName(QStringLiteral("CODIGO_FUNCIONARIO")).Value.toLongLong() !=
        qryFuncionario->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).AsLargeInt()) {
        qryReferencias->Close();
        qryReferencias->ParamByName(QStringLiteral("CODIGO_FUNCIONARIO"))
            .SetValue(qryFuncionario->FieldByName(QStringLiteral("CODIGO_FUNCIONARIO")).Value());
        qryReferencias->Open();
    }
    // Reads the list again on each way out of the form, an exception included. The key is taken
    // before closing, because the position is lost with the close, and a null key from an empty
    // list skips the search.
    auto reabre = qScopeGuard([this] {
        const QVariant atual = qryReferencias->FieldByName(QStringLiteral("ID_FUNCIONARIO_REFERENCIA")).Value();
        qryReferencias->Close();
        qryReferencias->Open();
        if (!atual.isNull()) qryReferencias->Locate(QStringLiteral("ID_FUNCIONARIO_REFERENCIA"), atual);
    });
    if (nova)
        Referencias->NovoRegistro(qryReferencias.get());
    else
        Referencias->AlteraRegistro(qryReferencias.get());
}

// An edit left open in the list is cancelled first, so the delete works on the line as it is
// stored.
void TF_Entidade2_Terceiro::B_ExcluiReferenciaClick(TObject *) {
    if (!B_ExcluiReferencia->Enabled() || !ativaEntidade_ || qryReferencias->IsEmpty()) return;
    if (basecomum::EmEdicao(qryReferencias.get())) qryReferencias->Cancel();
    entidade::ExcluiLinha(qryReferencias.get(), QStringLiteral("exclui_referencia"));
}

namespace {
// "&Detalhe" on the third party kind of the entity record.
const bool registrado = entidade::RegistraTelaTipo(entidade::TipoTerceiro, [] {
    // The constant exists for its initialiser, which registers this function while the program
    // starts, so no other code here calls it. The global is set before the screen is shown, and
    // the destructor clears it again.
    F_Entidade2_Terceiro = CreateForm<TF_Entidade2_Terceiro>(Application);
    entidade::MostraELibera(F_Entidade2_Terceiro);
});
} // namespace
