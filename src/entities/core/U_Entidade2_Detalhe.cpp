/*
 * Edits one entity together with its kinds (client, supplier, staff and so on), which live as rows
 * in other tables. PreparaDetalhe loads a row or starts a new one and opens a transaction;
 * FormShow then fits the controls to what was loaded. Leaving a field checks and completes values,
 * and AplicaEntidade posts the row, writes it and copies shared data into the kinds' tables inside
 * one savepoint. The transaction stays open while the kinds' own screens work and ends in
 * ConfirmaTransacao. Refusals go through data::Abort, so code after a failed check does not run.
 */
#include "entities/core/U_Entidade2_Detalhe.h"

#include "entities/core/GradeEntidade.h"
#include "entities/core/U_CEP.h"
#include "entities/core/U_Entidade2_Tipos.h"
#include "entities/core/U_Historico_Entidade.h"
#include "entities/core/U_SEFAZ.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Formatacao.h"
#include "frame/U_Rotinas_Interface.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal2.h"
#include "frame/forms/U_Login_Confirmacao.h"
#include "entities/core/U_CepCadastro.h"
#include "entities/core/U_Entidade2_Cliente_EnderecoR.h"

#include <QScopeGuard>

using namespace ui;

// Set at the end of the constructor and cleared by the destructor only while it still points to
// the form being destroyed, so a record opened later does not lose its own registration.
TF_Entidade2_Detalhe *F_Entidade2_Detalhe = nullptr;

namespace entidade {

// Shared text for the lock timeouts ErroDeBloqueio recognises; saving, removing a kind and
// switching the activation show it in place of the database's own message.
QString MensagemRegistroEmUso() {
    return QStringLiteral("Registro em uso por outro usuário. Tente novamente.");
}

// PostgreSQL reports SQLSTATE 55P03 when a lock cannot be had, which includes the lock_timeout set
// in IniciaTransacao running out. Any exception that is not an EDatabaseError gives false, so
// callers treat it as an ordinary failure.
bool ErroDeBloqueio(const std::exception &e) {
    auto *d = dynamic_cast<const data::EDatabaseError *>(&e);
    return d && d->SqlState() == QLatin1String("55P03");
}

// Opens a transaction unless one is running, so callers can call it freely before they write. A
// transaction already open is left as it is, with its work and its time limit.
void IniciaTransacao(data::TDatabase *db) {
    if (db->InTransaction()) return;
    db->StartTransaction();
    // A row another user holds is waited for only this long.
    bool ok = false;
    // The wait comes from the environment in milliseconds. A missing, non-numeric, zero or
    // negative value becomes 5000; zero must not get through, because PostgreSQL reads a
    // lock_timeout of 0 as waiting without limit. A value of 2000 is sent as "2000ms".
    int ms = qEnvironmentVariableIntValue("ERP_ESPERA_BLOQUEIO_MS", &ok);
    if (!ok || ms <= 0) ms = 5000;
    // The third argument of set_config, true, makes the setting local to the transaction. It
    // lapses at commit or rollback, which is why it is set again after each StartTransaction here.
    db->ExecuteScalar(QStringLiteral("SELECT set_config('lock_timeout', $1, true)"),
                      {QString::number(ms) + QStringLiteral("ms")});
}

} // namespace entidade

namespace {

// The second part of the mask, 1, keeps the hyphen in the field's text, so a CEP is held as
// 12345-678 and not as eight bare digits. The CEP queries compare against that text.
const QString kMascaraCEP = QStringLiteral("00000\\-000;1;_");

// Turns a null setting or query result into an empty string, so callers can compare it or test
// isEmpty() without a separate null case.
QString Texto(const QVariant &v) {
    return v.isNull() ? QString() : v.toString();
}

} // namespace

// Builds the queries first, then the controls, then the handlers, and opens the settings last. The
// order matters: edit() and caixa() bind to dsEntidade, the table of kinds stores the query
// pointers, and IdTipo needs Q_Parametro_Setup open. No entity is loaded here; that is left to
// PreparaDetalhe.
TF_Entidade2_Detalhe::TF_Entidade2_Detalhe(TComponent *AOwner) : TF_DetailGrid2(AOwner) {
    SetName(QStringLiteral("F_Entidade2_Detalhe"));
    SetCaption(QStringLiteral("Entidade Detalhe"));
    SetBounds(0, 0, 745, 620);

    // ---- data
    Q_ConfigVorna = new data::TQuery;
    Q_ConfigVorna->Name = QStringLiteral("Q_ConfigVorna");
    // The whole settings row is selected because Config looks columns up by name. A new setting
    // can be read without touching this query.
    Q_ConfigVorna->SQL() << QStringLiteral("SELECT * FROM VORNA.CONFIG_VORNA");

    Q_Parametro_Setup = new data::TQuery;
    Q_Parametro_Setup->Name = QStringLiteral("Q_Parametro_Setup");
    {
        // Writes one scalar subselect for each kind, turning the kind's code into its database
        // identifier. COALESCE makes an unregistered kind 0 instead of null, the value IdTipo also
        // returns for an unknown code and CarregaPermissoesTipo treats as unresolved.
        auto coluna = [](const char *param, const char *nome) {
            return QStringLiteral("  COALESCE((SELECT ID_TIPO_ENTIDADE FROM VORNA_VEN.TIPO_ENTIDADE WHERE "
                                  "CODIGO_TIPO_ENTIDADE = :%1), 0) AS \"%2\"")
                .arg(QLatin1String(param), QLatin1String(nome));
        };
        QStringList s;
        s << QStringLiteral("SELECT") << coluna("CLIENTE", "Cliente") + QLatin1Char(',')
          << coluna("REPRESENTANTE", "Representante") + QLatin1Char(',')
          << coluna("FORNECEDOR", "Fornecedor") + QLatin1Char(',')
          << coluna("ASSESSOR", "Assessor") + QLatin1Char(',')
          << coluna("TRANSPORTADORA", "Transportadora") + QLatin1Char(',')
          << coluna("PECUARISTA", "Pecuarista") + QLatin1Char(',')
          << coluna("FUNCIONARIO", "Funcionario") + QLatin1Char(',')
          << coluna("COOPERADO", "Cooperado") + QLatin1Char(',') << coluna("TERCEIRO", "Terceiro")
          << QStringLiteral("  FROM DUAL");
        Q_Parametro_Setup->SQL() = s;
    }

    qryEntidade = new data::TQuery;
    qryEntidade->Name = QStringLiteral("qryEntidade");
    // The staff join is grouped by entity so that a person with several employee rows still gives
    // one entity row; with codes 12 and 40 the row carries 40. The country, the employee code and
    // the two composed texts are for display and are missing from the column list below, so they
    // are not written back.
    qryEntidade->SQL()
        << QStringLiteral("SELECT E.ID_ENTIDADE, E.CODIGO_ENTIDADE, E.TIPO_ENTIDADE, E.CPF_CNPJ, "
                          "E.DOCUMENTO_TEMPORARIO,")
        << QStringLiteral("       E.NUMERO_RG, E.NOME, E.FANTASIA, E.ENDERECO, E.NUMERO, "
                          "E.COMPLEMENTO_ENDERECO, E.BAIRRO,")
        << QStringLiteral(
               "       E.CIDADE, E.UF, E.CEP, E.ID_PAIS, E.E_MAIL, E.CAIXA_POSTAL, E.FONE, E.FAX, E.CELULAR,")
        << QStringLiteral(
               "       E.RG_INSCRICAO, E.INSCRICAO_MUNICIPAL, E.OBSERVACAO, E.CODIGO_ANTIGO, E.CONTATO,")
        << QStringLiteral(
               "       E.CODIGO_CNAE, E.SIMPLES_NACIONAL, E.DATA_NASCIMENTO, E.NAO_CONTRIBUINTE_ICMS,")
        << QStringLiteral("       E.PARTE_RELACIONADA, E.REGIME_ESPECIAL, E.DATA_CADASTRO, E.USUARIO, "
                          "E.ATIVA, E.APROVACAO,")
        << QStringLiteral("       E.ID_SETUP_TIPO_CADASTRO, E.DATA_VALIDADE, E.IERG, E.COMISSAO,")
        << QStringLiteral("       E.CODIGO_ENTIDADE || ' - ' || E.NOME AS DESCRICAO_ENTIDADE,")
        << QStringLiteral("       E.USUARIO || ' - ' || TO_CHAR(E.DATA_CADASTRO, 'DD/MM/YYYY') AS CADASTRO,")
        << QStringLiteral("       P.DESCRICAO_PAIS, P.CODIGO_PAIS, F.CODIGO_FUNCIONARIO")
        << QStringLiteral("  FROM VORNA_VEN.ENTIDADE E")
        << QStringLiteral("  LEFT JOIN VORNA_FIS.PAIS P ON P.ID_PAIS = E.ID_PAIS")
        << QStringLiteral("  LEFT JOIN (SELECT ID_ENTIDADE, MAX(CODIGO_FUNCIONARIO) AS CODIGO_FUNCIONARIO")
        << QStringLiteral("               FROM VORNA_RH.FUNCIONARIO GROUP BY ID_ENTIDADE) F ON F.ID_ENTIDADE "
                          "= E.ID_ENTIDADE")
        << QStringLiteral(" WHERE E.ID_ENTIDADE = :ID_ENTIDADE");
    // With cached updates, Post only keeps the change in memory. AplicaEntidade sends it with
    // ApplyUpdates inside a savepoint and calls CommitUpdates after that succeeds; until then a
    // failed save can be tried again.
    qryEntidade->CachedUpdates = true;
    usqlEntidade = new data::TUpdateSQL;
    usqlEntidade->Name = QStringLiteral("usqlEntidade");
    // This list generates both the INSERT and the UPDATE. A new stored column has to be added here
    // and to the SELECT above, under the same name; a joined or composed column must stay out,
    // since the ENTIDADE table does not have it.
    const QStringList colunas = {"ID_ENTIDADE",
                                 "CODIGO_ENTIDADE",
                                 "TIPO_ENTIDADE",
                                 "CPF_CNPJ",
                                 "DOCUMENTO_TEMPORARIO",
                                 "NUMERO_RG",
                                 "NOME",
                                 "FANTASIA",
                                 "ENDERECO",
                                 "NUMERO",
                                 "COMPLEMENTO_ENDERECO",
                                 "BAIRRO",
                                 "CIDADE",
                                 "UF",
                                 "CEP",
                                 "ID_PAIS",
                                 "E_MAIL",
                                 "CAIXA_POSTAL",
                                 "FONE",
                                 "FAX",
                                 "CELULAR",
                                 "RG_INSCRICAO",
                                 "INSCRICAO_MUNICIPAL",
                                 "OBSERVACAO",
                                 "CODIGO_ANTIGO",
                                 "CONTATO",
                                 "CODIGO_CNAE",
                                 "SIMPLES_NACIONAL",
                                 "DATA_NASCIMENTO",
                                 "NAO_CONTRIBUINTE_ICMS",
                                 "PARTE_RELACIONADA",
                                 "REGIME_ESPECIAL",
                                 "DATA_CADASTRO",
                                 "USUARIO",
                                 "ATIVA",
                                 "APROVACAO",
                                 "ID_SETUP_TIPO_CADASTRO",
                                 "DATA_VALIDADE",
                                 "IERG",
                                 "COMISSAO"};
    {
        QStringList sets, valores;
        // For NOME the loop yields "NOME = :NOME" for the update and ":NOME" for the insert. The
        // key is left out of the SET list: the row is found by :OLD_ID_ENTIDADE, its value as
        // loaded.
        for (const QString &c : colunas) {
            if (c != QLatin1String("ID_ENTIDADE")) sets << c + QStringLiteral(" = :") + c;
            valores << QLatin1Char(':') + c;
        }
        usqlEntidade->InsertSQL << QStringLiteral("INSERT INTO VORNA_VEN.ENTIDADE (") +
                                       colunas.join(QStringLiteral(", ")) + QStringLiteral(")")
                                << QStringLiteral("VALUES (") + valores.join(QStringLiteral(", ")) +
                                       QStringLiteral(")");
        usqlEntidade->ModifySQL << QStringLiteral("UPDATE VORNA_VEN.ENTIDADE SET ") +
                                       sets.join(QStringLiteral(", "))
                                << QStringLiteral(" WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE");
        usqlEntidade->DeleteSQL << QStringLiteral(
            "DELETE FROM VORNA_VEN.ENTIDADE WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE");
    }
    qryEntidade->UpdateObject = usqlEntidade;
    dsEntidade = new data::TDataSource;
    dsEntidade->Name = QStringLiteral("dsEntidade");
    dsEntidade->SetDataSet(qryEntidade);

    // Creates a named query without opening it or filling its parameters. The form has to delete
    // what this returns, so a query added here also belongs in the destructor's list. Despite the
    // helper's name, some of these queries search by document or address instead of by entity.
    auto porEntidade = [](const QString &nome, const QStringList &sql) {
        auto *q = new data::TQuery;
        q->Name = nome;
        q->SQL() = sql;
        return q;
    };
    // Besides telling whether the entity is a client, the row supplies ORIGEM, on which
    // RadioTipoClick decides whether the client data may be removed here.
    qryCliente = porEntidade(
        QStringLiteral("qryCliente"),
        {QStringLiteral("SELECT CODIGO_CLIENTE, ID_ENTIDADE, ORIGEM, DATA_CADASTRO FROM VORNA_FIN.V_CLIENTE"),
         QStringLiteral(" WHERE ID_ENTIDADE = :ID_ENTIDADE ORDER BY RAZAO_SOCIAL")});
    qryRepresentante =
        porEntidade(QStringLiteral("qryRepresentante"),
                    {QStringLiteral("SELECT CODIGO_REPRESENTANTE, ID_ENTIDADE FROM VORNA_FIN.REPRESENTANTE"),
                     QStringLiteral(" WHERE ID_ENTIDADE = :ID_ENTIDADE")});
    qryFornecedor =
        porEntidade(QStringLiteral("qryFornecedor"),
                    {QStringLiteral("SELECT CODIGO_FORNECEDOR, ID_ENTIDADE FROM VORNA_MAT.FORNECEDOR"),
                     QStringLiteral(" WHERE ID_ENTIDADE = :ID_ENTIDADE")});
    qryTransportadora = porEntidade(
        QStringLiteral("qryTransportadora"),
        {QStringLiteral("SELECT SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE FROM VORNA_VEN.TRANSPORTADORA"),
         QStringLiteral(" WHERE ID_ENTIDADE = :ID_ENTIDADE")});
    // This kind is recognised by its relationship row and not by a table of its own. The query
    // therefore needs the kind's identifier as a second parameter, which AbreTiposEntidade binds.
    qryPecuarista = porEntidade(
        QStringLiteral("qryPecuarista"),
        {QStringLiteral(
             "SELECT ID_RELACIONAMENTO_ENTIDADE, ID_ENTIDADE FROM VORNA_VEN.RELACIONAMENTO_ENTIDADE"),
         QStringLiteral(" WHERE ID_ENTIDADE = :ID_ENTIDADE AND ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE")});
    // An assessor may have a record of his own or only a relationship row. The second half of the
    // union returns the latter with 0 as its identifier, so the kind is still ticked; NOT EXISTS
    // keeps that row out when a real record exists, so the same assessor does not appear in both
    // halves.
    qryAssessorPecuario = porEntidade(
        QStringLiteral("qryAssessorPecuario"),
        {QStringLiteral(
             "SELECT ID_ASSESSOR_PECUARIO, ID_ENTIDADE, ID_TIPO_COMISSAO FROM VORNA_PEC.ASSESSOR_PECUARIO"),
         QStringLiteral(" WHERE ID_ENTIDADE = :ID_ENTIDADE"), QStringLiteral("UNION ALL"),
         QStringLiteral("SELECT 0, R.ID_ENTIDADE, 0 FROM VORNA_VEN.RELACIONAMENTO_ENTIDADE R"),
         QStringLiteral(" WHERE R.ID_ENTIDADE = :ID_ENTIDADE AND R.ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE"),
         QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM VORNA_PEC.ASSESSOR_PECUARIO A WHERE A.ID_ENTIDADE "
                        "= R.ID_ENTIDADE)")});
    // Staff and third parties share the FUNCIONARIO table and are told apart by TIPO, 'PR' here
    // and 'TR' in qryTerceiro. NULLS FIRST puts an employment without a dismissal date on top, so
    // reading the first row is enough to know whether the person has a current one.
    qryFuncionario = porEntidade(QStringLiteral("qryFuncionario"),
                                 {QStringLiteral("SELECT CODIGO_FUNCIONARIO, NOME, DATA_NASCIMENTO, "
                                                 "DATA_DEMISSAO, SITUACAO FROM VORNA_RH.FUNCIONARIO"),
                                  QStringLiteral(" WHERE ID_ENTIDADE = :ID_ENTIDADE AND TIPO = 'PR'"),
                                  QStringLiteral(" ORDER BY DATA_DEMISSAO DESC NULLS FIRST")});
    qry_Cooperado = porEntidade(QStringLiteral("qry_Cooperado"),
                                {QStringLiteral("SELECT ID_COOPERADO, ID_ENTIDADE FROM VORNA_COOP.COOPERADO"),
                                 QStringLiteral(" WHERE ID_ENTIDADE = :ID_ENTIDADE")});
    // Keeps the same order as qryFuncionario, because bbEditTipoEntidadeClick applies the same
    // first-row test to both.
    qryTerceiro = porEntidade(
        QStringLiteral("qryTerceiro"),
        {QStringLiteral("SELECT CODIGO_FUNCIONARIO, NOME, DATA_DEMISSAO, SITUACAO FROM VORNA_RH.FUNCIONARIO"),
         QStringLiteral(" WHERE ID_ENTIDADE = :ID_ENTIDADE AND TIPO = 'TR'"),
         QStringLiteral(" ORDER BY DATA_DEMISSAO DESC NULLS FIRST")});
    // Leaves the entity itself out by its identifier, so saving a record with its own document is
    // not a duplicate. This works for a new record too, since it has its identifier before it is
    // saved.
    qryCPF_CNPJ = porEntidade(
        QStringLiteral("qryCPF_CNPJ"),
        {QStringLiteral("SELECT ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA FROM VORNA_VEN.ENTIDADE"),
         QStringLiteral(" WHERE CPF_CNPJ = :CPF_CNPJ AND ID_ENTIDADE <> :OLD_ID_ENTIDADE"),
         QStringLiteral(" ORDER BY ID_ENTIDADE")});
    // The inner joins find an owner only if there is also a natural person with that document and
    // an employee row for that person. The save uses it just to know whether a date of birth is
    // required.
    Q_Proprietario = porEntidade(
        QStringLiteral("Q_Proprietario"),
        {QStringLiteral("SELECT F.NOME_MAE, F.NUMERO_PIS, E.DATA_NASCIMENTO, E.FONE"),
         QStringLiteral("  FROM VORNA_FRO.PROPRIETARIO P"),
         QStringLiteral("  JOIN VORNA_VEN.ENTIDADE E ON E.CPF_CNPJ = P.CNPJ_CPF AND E.TIPO_ENTIDADE = 'F'"),
         QStringLiteral("  JOIN VORNA_RH.FUNCIONARIO F ON F.ID_ENTIDADE = E.ID_ENTIDADE"),
         QStringLiteral(" WHERE P.CNPJ_CPF = :CPF_CNPJ")});
    // COALESCE turns a client without an entity into -1. Without it the comparison with <> would
    // be null, and a client at the same address that has no entity yet would drop out of the
    // warning.
    qryLocalizaEnderecoClientes = porEntidade(
        QStringLiteral("qryLocalizaEnderecoClientes"),
        {QStringLiteral(
             "SELECT CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, CEP, ENDERECO, NUMERO, BAIRRO, DATA_CADASTRO"),
         QStringLiteral("  FROM VORNA_FIN.CLIENTE"),
         QStringLiteral(" WHERE CEP = :CEP AND ENDERECO = :ENDERECO AND NUMERO = :NUMERO"),
         QStringLiteral("   AND COALESCE(ID_ENTIDADE, -1) <> :ID_ENTIDADE"),
         QStringLiteral(" ORDER BY DATA_CADASTRO DESC NULLS LAST")});
    dsLocalizaEnderecoClientes = new data::TDataSource;
    dsLocalizaEnderecoClientes->SetDataSet(qryLocalizaEnderecoClientes);

    // ---- controls
    B_Bloquear =
        basecomum::BotaoBarra(this, Panel_ToolBar, QStringLiteral("B_Bloquear"), QStringLiteral("&Inativar"),
                              QStringLiteral("Inativa ou ativa a entidade"), 188);
    B_Historico =
        basecomum::BotaoBarra(this, Panel_ToolBar, QStringLiteral("B_Historico"),
                              QStringLiteral("&Histórico"), QStringLiteral("Histórico de alterações"), 250);
    PnlEntidadeBloqueada = Make<TPanel>(this, QStringLiteral("PnlEntidadeBloqueada"), Panel_ToolBar);
    PnlEntidadeBloqueada->SetCaption(QStringLiteral("ENTIDADE INATIVADA"));
    PnlEntidadeBloqueada->SetBounds(330, 2, 200, 32);
    PnlEntidadeBloqueada->SetVisible(false);

    PageControl1 = Make<TPageControl>(this, QStringLiteral("PageControl1"), this);
    PageControl1->SetBounds(0, 40, 745, 440);
    pnlConsultaSefaz = Make<TPanel>(this, QStringLiteral("pnlConsultaSefaz"), this);
    pnlConsultaSefaz->SetCaption(QStringLiteral("Realizando consulta na SEFAZ, por favor aguarde!"));
    pnlConsultaSefaz->SetBounds(170, 200, 400, 50);
    pnlConsultaSefaz->SetVisible(false);
    tsDados = Make<TTabSheet>(this, QStringLiteral("tsDados"));
    tsDados->SetPageControl(PageControl1);
    tsDados->SetCaption(QStringLiteral("Dados"));
    tsEmail = Make<TTabSheet>(this, QStringLiteral("tsEmail"));
    tsEmail->SetPageControl(PageControl1);
    tsEmail->SetCaption(QStringLiteral("E&mail"));
    tsTelefones = Make<TTabSheet>(this, QStringLiteral("tsTelefones"));
    tsTelefones->SetPageControl(PageControl1);
    tsTelefones->SetCaption(QStringLiteral("&Telefones"));
    MontaContatos();

    // The vertical position of the current row of fields. Each block is placed from it and then
    // adds its own height, 8, 56, 98 and so on, so changing one step moves the blocks below it.
    int linha = 8;
    auto rotulo = [&](const QString &nome, const QString &texto, int x, int y) {
        auto *l = Make<TLabel>(this, nome, tsDados);
        l->SetCaption(texto);
        l->SetBounds(x, y, 150, 15);
        return l;
    };
    // Makes an edit bound to the entity row, in upper case unless the caller changes that
    // afterwards, as is done for the e-mail. The box only needs a field name the SELECT returns;
    // whether it is saved depends on the column list of the update object.
    auto edit = [&](const QString &nome, const QString &campo, int x, int y, int w) {
        auto *e = Make<TDBEdit>(this, nome, tsDados);
        e->SetDataSource(dsEntidade);
        e->SetDataField(campo);
        e->SetBounds(x, y, w, 21);
        e->SetCharCase(ecUpperCase);
        return e;
    };
    auto caixa = [&](const QString &nome, const QString &texto, const QString &campo, TWinControl *pai, int x,
                     int y) {
        auto *c = Make<TDBCheckBox>(this, nome, pai);
        c->SetCaption(texto);
        c->SetDataSource(dsEntidade);
        c->SetDataField(campo);
        c->SetBounds(x, y, 200, 17);
        return c;
    };

    // Items and Values run in parallel: position 0 is J, 1 is F and 2 is E. dbrgFormaJuridicaClick
    // derives the letter from the position again, so a change of order here has to be made there
    // as well.
    dbrgFormaJuridica = Make<TDBRadioGroup>(this, QStringLiteral("dbrgFormaJuridica"), tsDados);
    dbrgFormaJuridica->SetCaption(QStringLiteral("Tipo Entidade"));
    dbrgFormaJuridica->Items()->Add(QStringLiteral("Pessoa Jurídica"));
    dbrgFormaJuridica->Items()->Add(QStringLiteral("Pessoa Física"));
    dbrgFormaJuridica->Items()->Add(QStringLiteral("Exterior"));
    dbrgFormaJuridica->Values()->Add(QStringLiteral("J"));
    dbrgFormaJuridica->Values()->Add(QStringLiteral("F"));
    dbrgFormaJuridica->Values()->Add(QStringLiteral("E"));
    dbrgFormaJuridica->SetColumns(3);
    dbrgFormaJuridica->SetDataSource(dsEntidade);
    dbrgFormaJuridica->SetDataField(QStringLiteral("TIPO_ENTIDADE"));
    dbrgFormaJuridica->SetBounds(8, linha, 330, 40);

    lblEntidade = rotulo(QStringLiteral("lblEntidade"), QStringLiteral("Entidade"), 350, linha);
    dbeEntidade = edit(QStringLiteral("dbeEntidade"), QStringLiteral("CODIGO_ENTIDADE"), 350, linha + 16, 80);
    lblCPF_CNPJ = rotulo(QStringLiteral("lblCPF_CNPJ"), QStringLiteral("CNPJ"), 440, linha);
    dbeCPF_CNPJ = edit(QStringLiteral("dbeCPF_CNPJ"), QStringLiteral("CPF_CNPJ"), 440, linha + 16, 150);
    sbPesquisaCPF_CNPJ = Make<TSpeedButton>(this, QStringLiteral("sbPesquisaCPF_CNPJ"), tsDados);
    sbPesquisaCPF_CNPJ->SetBounds(592, linha + 16, 21, 21);
    CB_DocumentoTemporario =
        caixa(QStringLiteral("CB_DocumentoTemporario"), QStringLiteral("Doc. Temporário"),
              QStringLiteral("DOCUMENTO_TEMPORARIO"), tsDados, 620, linha + 18);
    linha += 48;
    rotulo(QStringLiteral("lblRG"), QStringLiteral("RG"), 8, linha);
    DBERG = edit(QStringLiteral("DBERG"), QStringLiteral("NUMERO_RG"), 8, linha + 16, 120);
    lblRazaoSocial = rotulo(QStringLiteral("lblRazaoSocial"), QStringLiteral("Razão Social"), 140, linha);
    dbeRazaoSocial = edit(QStringLiteral("dbeRazaoSocial"), QStringLiteral("NOME"), 140, linha + 16, 320);
    rotulo(QStringLiteral("lblFantasia"), QStringLiteral("Nome de Fantasia"), 470, linha);
    dbeNomeFantasia =
        edit(QStringLiteral("dbeNomeFantasia"), QStringLiteral("FANTASIA"), 470, linha + 16, 250);
    linha += 42;
    rotulo(QStringLiteral("lblCEP"), QStringLiteral("CEP"), 8, linha);
    dbeCEP = edit(QStringLiteral("dbeCEP"), QStringLiteral("CEP"), 8, linha + 16, 80);
    sbPesquisaCEP = Make<TSpeedButton>(this, QStringLiteral("sbPesquisaCEP"), tsDados);
    sbPesquisaCEP->SetBounds(90, linha + 16, 21, 21);
    sbCadastroCep = Make<TSpeedButton>(this, QStringLiteral("sbCadastroCep"), tsDados);
    sbCadastroCep->SetHint(QStringLiteral("Cadastrar Cep"));
    sbCadastroCep->SetBounds(112, linha + 16, 21, 21);
    rotulo(QStringLiteral("lblEndereco"), QStringLiteral("Endereço/Número"), 140, linha);
    dbeEndereco = edit(QStringLiteral("dbeEndereco"), QStringLiteral("ENDERECO"), 140, linha + 16, 320);
    DBENUMERO = edit(QStringLiteral("DBENUMERO"), QStringLiteral("NUMERO"), 466, linha + 16, 70);
    rotulo(QStringLiteral("lblComplemento"), QStringLiteral("Complemento"), 545, linha);
    DBECOMPLEMENTOENDERECO = edit(QStringLiteral("DBECOMPLEMENTOENDERECO"),
                                  QStringLiteral("COMPLEMENTO_ENDERECO"), 545, linha + 16, 175);
    linha += 42;
    rotulo(QStringLiteral("lblBairro"), QStringLiteral("Bairro"), 8, linha);
    dbeBairro = edit(QStringLiteral("dbeBairro"), QStringLiteral("BAIRRO"), 8, linha + 16, 200);
    rotulo(QStringLiteral("lblCidade"), QStringLiteral("Cidade"), 215, linha);
    dbeCidade = edit(QStringLiteral("dbeCidade"), QStringLiteral("CIDADE"), 215, linha + 16, 200);
    rotulo(QStringLiteral("lblUF"), QStringLiteral("UF"), 420, linha);
    dbeUF = edit(QStringLiteral("dbeUF"), QStringLiteral("UF"), 420, linha + 16, 35);
    rotulo(QStringLiteral("lblPais"), QStringLiteral("País"), 465, linha);
    // The box edits the country's code, a joined column that is not saved. qryEntidadeBeforePost
    // works out ID_PAIS, the column that is stored.
    DBEPais = edit(QStringLiteral("DBEPais"), QStringLiteral("CODIGO_PAIS"), 465, linha + 16, 60);
    b_pais = Make<TSpeedButton>(this, QStringLiteral("b_pais"), tsDados);
    b_pais->SetBounds(527, linha + 16, 21, 21);
    dbeDescricaoPais =
        edit(QStringLiteral("dbeDescricaoPais"), QStringLiteral("DESCRICAO_PAIS"), 550, linha + 16, 170);
    // The name follows from the code and is filled in by DBEPaisExit, so the user can neither edit
    // it nor reach it with the Tab key.
    dbeDescricaoPais->SetReadOnly(true);
    dbeDescricaoPais->SetTabStop(false);
    linha += 42;
    rotulo(QStringLiteral("lblEMail"), QStringLiteral("E-Mail"), 8, linha);
    dbeEMail = edit(QStringLiteral("dbeEMail"), QStringLiteral("E_MAIL"), 8, linha + 16, 250);
    dbeEMail->SetCharCase(ecLowerCase);
    rotulo(QStringLiteral("lblCaixaPostal"), QStringLiteral("Caixa Postal"), 265, linha);
    dbeCaixaPostal =
        edit(QStringLiteral("dbeCaixaPostal"), QStringLiteral("CAIXA_POSTAL"), 265, linha + 16, 90);
    lblTelefone = rotulo(QStringLiteral("lblTelefone"), QStringLiteral("Telefone"), 365, linha);
    dbeTelefone = edit(QStringLiteral("dbeTelefone"), QStringLiteral("FONE"), 365, linha + 16, 110);
    lblFAX = rotulo(QStringLiteral("lblFAX"), QStringLiteral("FAX"), 480, linha);
    dbeFAX = edit(QStringLiteral("dbeFAX"), QStringLiteral("FAX"), 480, linha + 16, 110);
    lblCelular = rotulo(QStringLiteral("lblCelular"), QStringLiteral("Celular"), 595, linha);
    DBEdit1 = edit(QStringLiteral("DBEdit1"), QStringLiteral("CELULAR"), 595, linha + 16, 125);
    linha += 42;
    lblRG_IE = rotulo(QStringLiteral("lblRG_IE"), QStringLiteral("Inscrição Estadual"), 8, linha);
    dbeRG_IE = edit(QStringLiteral("dbeRG_IE"), QStringLiteral("RG_INSCRICAO"), 8, linha + 16, 140);
    rotulo(QStringLiteral("lblIE_MUNI"), QStringLiteral("Inscr. Municipal"), 155, linha);
    DBIE_MUNI =
        edit(QStringLiteral("DBIE_MUNI"), QStringLiteral("INSCRICAO_MUNICIPAL"), 155, linha + 16, 140);
    rotulo(QStringLiteral("lblCodigoIntegracao"), QStringLiteral("Código Integração"), 300, linha);
    DBCodigoIntegracao =
        edit(QStringLiteral("DBCodigoIntegracao"), QStringLiteral("CODIGO_ANTIGO"), 300, linha + 16, 120);
    rotulo(QStringLiteral("lblCNAE"), QStringLiteral("CNAE"), 425, linha);
    dbeCNAE = edit(QStringLiteral("dbeCNAE"), QStringLiteral("CODIGO_CNAE"), 425, linha + 16, 90);
    btnConsultaSefaz = Make<TButton>(this, QStringLiteral("btnConsultaSefaz"), tsDados);
    btnConsultaSefaz->SetCaption(QStringLiteral("Obter dados na SEFAZ e atualizar"));
    btnConsultaSefaz->SetBounds(520, linha + 14, 200, 25);
    btnConsultaSefaz->OnClick = [this](TObject *s) { btnConsultaSefazClick(s); };
    linha += 42;
    rotulo(QStringLiteral("lblObservacoes"), QStringLiteral("Observação"), 8, linha);
    dbeObservacoes = Make<TDBMemo>(this, QStringLiteral("dbeObservacoes"), tsDados);
    dbeObservacoes->SetDataSource(dsEntidade);
    dbeObservacoes->SetDataField(QStringLiteral("OBSERVACAO"));
    dbeObservacoes->SetBounds(8, linha + 16, 350, 50);
    rotulo(QStringLiteral("lblContato"), QStringLiteral("Contato"), 365, linha);
    DBContato = Make<TDBMemo>(this, QStringLiteral("DBContato"), tsDados);
    DBContato->SetDataSource(dsEntidade);
    DBContato->SetDataField(QStringLiteral("CONTATO"));
    DBContato->SetMaxLength(150);
    DBContato->SetBounds(365, linha + 16, 355, 50);
    linha += 72;
    gbDadosAdicionais = Make<TGroupBox>(this, QStringLiteral("gbDadosAdicionais"), tsDados);
    gbDadosAdicionais->SetCaption(QStringLiteral("Dados Adicionais"));
    gbDadosAdicionais->SetBounds(8, linha, 712, 60);
    CkSimplesNacional = caixa(QStringLiteral("CkSimplesNacional"), QStringLiteral("Optante Simples Nacional"),
                              QStringLiteral("SIMPLES_NACIONAL"), gbDadosAdicionais, 8, 18);
    DBDateEdit1 = Make<TDBDateEdit>(this, QStringLiteral("DBDateEdit1"), gbDadosAdicionais);
    DBDateEdit1->SetDataSource(dsEntidade);
    DBDateEdit1->SetDataField(QStringLiteral("DATA_NASCIMENTO"));
    DBDateEdit1->SetBounds(220, 18, 100, 21);
    CB_NaoContribuenteICMS =
        caixa(QStringLiteral("CB_NaoContribuenteICMS"), QStringLiteral("Não contribuinte de ICMS"),
              QStringLiteral("NAO_CONTRIBUINTE_ICMS"), gbDadosAdicionais, 330, 18);
    chkParteRelacional = caixa(QStringLiteral("chkParteRelacional"), QStringLiteral("Parte Relacionada"),
                               QStringLiteral("PARTE_RELACIONADA"), gbDadosAdicionais, 530, 18);
    pnlRegimeEspecial = Make<TPanel>(this, QStringLiteral("pnlRegimeEspecial"), gbDadosAdicionais);
    pnlRegimeEspecial->SetBounds(8, 38, 200, 20);
    chkRegimeEspecial = caixa(QStringLiteral("chkRegimeEspecial"), QStringLiteral("Regime Especial"),
                              QStringLiteral("REGIME_ESPECIAL"), pnlRegimeEspecial, 0, 0);
    DBText1 = Make<TDBText>(this, QStringLiteral("DBText1"), this);
    DBText1->SetDataSource(dsEntidade);
    DBText1->SetDataField(QStringLiteral("CADASTRO"));
    DBText1->SetBounds(8, 590, 300, 17);

    // ---- kinds
    gbTipos = Make<TGroupBox>(this, QStringLiteral("gbTipos"), this);
    gbTipos->SetCaption(QStringLiteral("Tipos da Entidade"));
    gbTipos->SetBounds(0, 482, 745, 104);
    // One row for each kind. The pointers to pointers let the loop below put the radio button and
    // check box it creates into the form's named members, which other methods use directly.
    struct Def {
        int codigo;
        const char *nome, *caption, *pergunta;
        TRadioButton **rb;
        TCheckBox **cb;
        data::TQuery *q;
    };
    // The order here is the order on screen and in tipos_. The queries are copied by value into
    // the rows, so they must have been created by now. The texts are string literals and outlive
    // this local table.
    const Def defs[] = {
        {entidade::TipoAssessor, "AssessorPecuario", "Assessor Pecuário",
         "Deseja excluir os dados de assessor pecuário?", &rbAssessorPecuario, &cbAssessorPecuario,
         qryAssessorPecuario},
        {entidade::TipoCliente, "Cliente", "Cliente", "Deseja excluir os dados de cliente?", &rbCliente,
         &cbCliente, qryCliente},
        {entidade::TipoFornecedor, "Fornecedor", "Fornecedor", "Deseja excluir os dados de fornecedor?",
         &rbFornecedor, &cbFornecedor, qryFornecedor},
        {entidade::TipoFuncionario, "Funcionario", "Funcionário", "Deseja excluir os dados de funcionario?",
         &rbFuncionario, &cbFuncionario, qryFuncionario},
        {entidade::TipoPecuarista, "Pecuarista", "Pecuarista", "Deseja excluir os dados de pecuarista?",
         &rbPecuarista, &cbPecuarista, qryPecuarista},
        {entidade::TipoRepresentante, "Representante", "Agente", "Deseja excluir os dados de representante?",
         &rbRepresentante, &cbRepresentante, qryRepresentante},
        {entidade::TipoTransportadora, "Transportadora", "Transportadora",
         "Deseja excluir os dados de transportadora?", &rbTransportadora, &cbTransportadora,
         qryTransportadora},
        {entidade::TipoCooperado, "Cooperado", "Cooperado", "Deseja excluir os dados do Cooperado?",
         &rbCooperado, &cbCooperado, qry_Cooperado},
        {entidade::TipoTerceiro, "Terceiro", "Terceiro", "Deseja excluir os dados de Terceiro?", &rbTerceiro,
         &cbTerceiro, qryTerceiro},
    };
    // Two rows of five, each kind wide enough for its whole caption.
    int i = 0;
    for (const Def &d : defs) {
        // The remainder gives the column and the division the row. The eighth kind, i = 7, falls
        // in column 2 of the second row: x = 8 + 2 * 145 = 298 and y = 18 + 20 = 38.
        const int x = 8 + (i % 5) * 145, y = 18 + (i / 5) * 20;
        ++i;
        auto *cb = Make<TCheckBox>(this, QStringLiteral("cb") + QLatin1String(d.nome), gbTipos);
        cb->SetBounds(x, y, 16, 17);
        // The check box shows whether the entity has the kind and is set from the database in
        // AbreTiposEntidade, so the user cannot tick it. The radio button beside it is what picks
        // a kind to work on.
        cb->SetEnabled(false);
        auto *rb = Make<TRadioButton>(this, QStringLiteral("rb") + QLatin1String(d.nome), gbTipos);
        rb->SetCaption(QString::fromUtf8(d.caption));
        rb->SetBounds(x + 18, y, 122, 17);
        rb->OnClick = [this](TObject *s) { RadioTipoClick(s); };
        *d.rb = rb;
        *d.cb = cb;
        // tipos_ is filled here once. TipoMarcado hands out pointers to its elements, so adding
        // elements later would leave such pointers dangling.
        tipos_.push_back({d.codigo, rb, cb, d.q, d.pergunta});
    }
    bbEditTipoEntidade = Make<TButton>(this, QStringLiteral("bbEditTipoEntidade"), gbTipos);
    bbEditTipoEntidade->SetCaption(QStringLiteral("&Detalhe"));
    bbEditTipoEntidade->SetBounds(8, 60, 90, 28);
    bbEditTipoEntidade->SetEnabled(false);
    bbDelTipoEntidade = Make<TButton>(this, QStringLiteral("bbDelTipoEntidade"), gbTipos);
    bbDelTipoEntidade->SetCaption(QStringLiteral("&Excluir"));
    bbDelTipoEntidade->SetBounds(104, 60, 90, 28);
    bbDelTipoEntidade->SetEnabled(false);

    FirstTabField = dbeCPF_CNPJ;

    // ---- handlers
    dbrgFormaJuridica->OnClick = [this](TObject *s) { dbrgFormaJuridicaClick(s); };
    dbrgFormaJuridica->OnExit = [this](TObject *s) { dbrgFormaJuridicaExit(s); };
    dbeRazaoSocial->OnExit = [this](TObject *s) { dbeRazaoSocialExit(s); };
    // The three boxes share a handler, which tells fax and mobile apart by comparing the sender
    // with the boxes.
    for (TDBEdit *e : {dbeTelefone, dbeFAX, DBEdit1})
        e->OnExit = [this](TObject *s) { dbeTelefoneExit(s); };
    for (TDBEdit *e : {dbeRG_IE, DBIE_MUNI}) {
        e->OnExit = [this](TObject *s) { dbeRG_IEExit(s); };
        // punctuation typed into a registration is dropped
        e->OnKeyPress = [](TObject *, char &k) {
            // Setting the key to 0 swallows it, so the character does not reach the box.
            if (k == ',' || k == '-' || k == '.') k = 0;
        };
    }
    DBERG->OnKeyPress = [](TObject *, char &k) {
        if (k == ',' || k == '-' || k == '.') k = 0;
    };
    dbeCPF_CNPJ->OnExit = [this](TObject *s) { dbeCPF_CNPJExit(s); };
    dbeCNAE->OnExit = [this](TObject *s) { dbeCPF_CNPJExit(s); };
    dbeCEP->OnExit = [this](TObject *s) { dbeCEPExit(s); };
    DBEPais->OnExit = [this](TObject *s) { DBEPaisExit(s); };
    // Lets F3 in a box do the same as the search button beside it. The button's state is tested
    // because dbrgFormaJuridicaClick disables these searches for some legal forms, and the key
    // must not get round that.
    auto f3 = [](TSpeedButton *b) {
        return [b](TObject *, Word &k, TShiftState) {
            if (k == VK_F3 && b->Enabled()) b->Click();
        };
    };
    dbeCEP->OnKeyDown = f3(sbPesquisaCEP);
    DBEPais->OnKeyDown = f3(b_pais);
    sbPesquisaCEP->OnClick = [this](TObject *s) { sbPesquisaCEPClick(s); };
    sbCadastroCep->OnClick = [this](TObject *s) { sbCadastroCepClick(s); };
    b_pais->OnClick = [this](TObject *s) { b_paisClick(s); };
    sbPesquisaCPF_CNPJ->OnClick = [this](TObject *s) { sbPesquisaCPF_CNPJClick(s); };
    bbEditTipoEntidade->OnClick = [this](TObject *s) { bbEditTipoEntidadeClick(s); };
    bbDelTipoEntidade->OnClick = [this](TObject *s) { bbDelTipoEntidadeClick(s); };
    B_Bloquear->OnClick = [this](TObject *s) { B_BloquearClick(s); };
    B_Historico->OnClick = [this](TObject *s) { B_HistoricoClick(s); };
    // Closing is decided in this handler: it offers to save, checks what a finished record needs
    // and commits.
    OnCloseQuery = [this](TObject *s, bool &c) { FormCloseQuery(s, c); };
    // Tying the save rules to BeforePost makes them run whichever button led to the Post; an abort
    // inside them stops the Post and leaves the row in edit mode.
    qryEntidade->BeforePost = [this](data::TDataSet *d) { qryEntidadeBeforePost(d); };
    qryEntidade->OnNewRecord = [this](data::TDataSet *d) { qryEntidadeNewRecord(d); };
    // Keeps the save button and its menu item in step with the row as it enters and leaves edit
    // mode. FormShow sets them once more, after the activation state has been applied to the
    // form's controls.
    dsEntidade->OnStateChange = [this](data::TDataSource *) {
        B_Grava->SetEnabled(Editando());
        Grava1->SetEnabled(Editando());
    };

    // ---- creation
    Q_ConfigVorna->Open();
    // These numbers are the kind codes stored in TIPO_ENTIDADE, and the same pairs appear in
    // IdTipo and LeDireitoCPFCNPJ. They do not follow the order of the columns: 4 is the carrier
    // and 6 the assessor, and 8 is not used.
    for (auto [param, codigo] : {std::pair{"CLIENTE", 1},
                                 {"REPRESENTANTE", 2},
                                 {"FORNECEDOR", 3},
                                 {"ASSESSOR", 6},
                                 {"TRANSPORTADORA", 4},
                                 {"PECUARISTA", 5},
                                 {"FUNCIONARIO", 7},
                                 {"COOPERADO", 9},
                                 {"TERCEIRO", 10}})
        Q_Parametro_Setup->ParamByName(QLatin1String(param)).SetAsInteger(codigo);
    Q_Parametro_Setup->Open();
    // The history form is created with this form as its owner, the two lookup forms under
    // Application. That is why the destructor frees the lookup forms itself.
    historico_ = CreateForm<TF_Historico_Entidade>(this);
    cep_ = CreateForm<TF_CEP>(Application);
    sefaz_ = CreateForm<TF_SEFAZ>(Application);
    // The globals are taken only when they are vacant, so a second record does not displace the
    // lookup forms of the first. This form works with its own cep_ and sefaz_ in either case.
    if (!F_CEP) F_CEP = cep_;
    if (!F_SEFAZ) F_SEFAZ = sefaz_;
    F_Entidade2_Detalhe = this;
}

TF_Entidade2_Detalhe::~TF_Entidade2_Detalhe() {
    // The globals are compared with this form's own objects before those are freed, so no global
    // is left pointing to a deleted form and one that belongs to another record stays as it is.
    if (F_Entidade2_Detalhe == this) F_Entidade2_Detalhe = nullptr;
    if (F_CEP == cep_) F_CEP = nullptr;
    if (F_SEFAZ == sefaz_) F_SEFAZ = nullptr;
    if (cep_) cep_->Free();
    if (sefaz_) sefaz_->Free();
    // These queries were made with plain new and without an owner, so they have to be deleted by
    // hand.
    for (data::TQuery *q : {qryCliente, qryRepresentante, qryFornecedor, qryTransportadora, qryPecuarista,
                            qryAssessorPecuario, qryFuncionario, qry_Cooperado, qryTerceiro, qryCPF_CNPJ,
                            Q_Proprietario, qryLocalizaEnderecoClientes, Q_Parametro_Setup, Q_ConfigVorna})
        delete q;
    delete dsLocalizaEnderecoClientes;
    LiberaContatos();
    // The data source is unlinked from the query before either is deleted, so it holds no pointer
    // to a query that is going away.
    dsEntidade->SetDataSet(nullptr);
    delete dsEntidade;
    delete qryEntidade;
    delete usqlEntidade;
}

// ---------------------------------------------------------------- small helpers

data::TDatabase *TF_Entidade2_Detalhe::Banco() const {
    // Statements run through this connection belong to the same transaction as the entity's own
    // update, which is what lets savepoints and ConfirmaTransacao cover them together.
    return qryEntidade->Database();
}

// Gives null when the settings are not open, have no row or lack the column. FindField is used
// because it returns a null pointer for an unknown name, so a database without some setting still
// works with that setting as absent.
QVariant TF_Entidade2_Detalhe::Config(const QString &coluna) const {
    if (!Q_ConfigVorna->Active() || Q_ConfigVorna->IsEmpty()) return {};
    data::TField *f = Q_ConfigVorna->FindField(coluna);
    return f ? f->Value() : QVariant();
}

// An absent, null or non-numeric setting reads as 0. As the switches in this form are tested
// against 1, or for being different from 0, a missing one counts as off.
int TF_Entidade2_Detalhe::ConfigInt(const QString &coluna) const {
    const QVariant v = Config(coluna);
    return v.isNull() ? 0 : v.toInt();
}

// Tells about the company that runs the system, not about the entity being edited. It decides
// whether the CPF and CNPJ masks, check digits and duplicate search apply. A missing setting gives
// false, so those rules are then skipped.
bool TF_Entidade2_Detalhe::Nacional() const {
    return ConfigInt(QStringLiteral("CODIGO_PAIS_EMPRESA")) == 55;
}

// Chooses between the lookup form cep_ and the local CEP table. Leaving the field, the search
// button and the save all ask this, so the same source serves the three.
bool TF_Entidade2_Detalhe::UsaServicoCEP() const {
    return ConfigInt(QStringLiteral("UTILIZA_WEBSERVICE_CEP")) == 1;
}

data::TField &TF_Entidade2_Detalhe::Campo(const QString &nome) const {
    return qryEntidade->FieldByName(nome);
}

bool TF_Entidade2_Detalhe::Editando() const {
    return basecomum::EmEdicao(qryEntidade);
}

bool TF_Entidade2_Detalhe::Inserindo() const {
    return qryEntidade->State() == data::TDataSetState::dsInsert;
}

// The legal form of the current row as one letter, J, F or E, and an empty string when no entity
// is loaded. Callers must expect the empty case, which matches none of the three.
QString TF_Entidade2_Detalhe::FormaJuridica() const {
    if (!qryEntidade->Active()) return QString();
    return Campo(QStringLiteral("TIPO_ENTIDADE")).AsString().left(1);
}

// Turns a kind code into the identifier that relationship rows use; code 6, for example, is read
// from the column "Assessor". An unknown code or a closed setup query gives 0, which callers take
// as no identifier.
double TF_Entidade2_Detalhe::IdTipo(int codigoTipo) const {
    static const std::pair<int, const char *> colunas[] = {
        {1, "Cliente"},    {2, "Representante"}, {3, "Fornecedor"}, {6, "Assessor"}, {4, "Transportadora"},
        {5, "Pecuarista"}, {7, "Funcionario"},   {9, "Cooperado"},  {10, "Terceiro"}};
    if (!Q_Parametro_Setup->Active()) return 0;
    for (const auto &[c, nome] : colunas)
        if (c == codigoTipo) return Q_Parametro_Setup->FieldByName(QLatin1String(nome)).AsFloat();
    return 0;
}

// Answers from the check box, so it reflects the last AbreTiposEntidade and not what may have been
// written since. A code missing from tipos_ gives false.
bool TF_Entidade2_Detalhe::TemTipo(int codigoTipo) const {
    for (const Tipo &t : tipos_)
        if (t.codigo == codigoTipo) return t.cb->Checked();
    return false;
}

// Finds the kind picked by its radio button, which says nothing about whether the entity has that
// kind; for this the caller looks at t->cb. It returns null while nothing is picked, and callers
// have to allow for that.
const TF_Entidade2_Detalhe::Tipo *TF_Entidade2_Detalhe::TipoMarcado() const {
    for (const Tipo &t : tipos_)
        if (t.rb->Checked()) return &t;
    return nullptr;
}

// Moves the focus if that is possible and ignores a failure. Focus is a courtesy here: an
// exception at this point would take the place of the abort or return that the caller is about to
// make.
void TF_Entidade2_Detalhe::Foca(TWinControl *c) {
    try {
        if (c && c->CanFocus()) c->SetFocus();
    } catch (...) {
    }
}

// Shows the text, moves the focus and raises the silent abort, so it does not return to its
// caller. Callers rely on this and go straight on to the next rule without a return of their own.
void TF_Entidade2_Detalhe::Recusa(const QString &texto, TMsgDlgType tipo, TWinControl *foco) {
    MessageDlg(texto, tipo, {mbOK});
    Foca(foco);
    data::Abort();
}

// Commits what has been done since IniciaTransacao, including the work of the kinds' screens. It
// returns true if nothing was open. When the commit fails the transaction is rolled back, the user
// is told that the changes are gone, and false tells the caller not to go on as if they were
// saved.
bool TF_Entidade2_Detalhe::ConfirmaTransacao() {
    data::TDatabase *db = Banco();
    if (!db->InTransaction()) return true;
    try {
        db->Commit();
    } catch (...) {
        // The rollback may fail as well, for instance if the connection is lost. That second error
        // is dropped so that the message below is still shown.
        try {
            if (db->InTransaction()) db->Rollback();
        } catch (...) {
        }
        Application->MessageBox(
            QStringLiteral(
                "Problemas ao confirmar as alterações no Banco.\rAs alterações foram descartadas."),
            QStringLiteral(".:: Advertência ::."), MB_ICONERROR);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- preparing

void TF_Entidade2_Detalhe::PreparaDetalhe(qint64 IDEnt, bool Insere) {
    // Loads entity IDEnt and rebuilds what depends on it: masks, kinds, contacts, rights and
    // buttons. For a new record the caller passes 0 and Insere. It is also used to reload the
    // record after a kind has been edited or removed, so it must not assume a form that was just
    // opened.
    FechaTiposEntidade();
    qryEntidade->Close();
    qryEntidade->ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(double(IDEnt));
    qryEntidade->Open();
    AplicaMascaras();
    AbreTiposEntidade();
    AbreContatos();
    // Insert comes after the kinds are opened. They have then been queried with 0 in place of an
    // identifier and stay unticked, while qryEntidadeNewRecord gives the new row its real one.
    if (Insere) qryEntidade->Insert();
    // The rights come before the buttons: AtualizaTiposEntidade needs permitidos_ from this call
    // and the ticks set by AbreTiposEntidade.
    CarregaPermissoesTipo();
    AtualizaTiposEntidade();
    // After a kind was edited or removed a transaction may still be open; it is then kept, with
    // the work not yet committed.
    if (qryEntidade->Active()) entidade::IniciaTransacao(Banco());
}

// Copies the current row into a plain structure for AplicaCopiasDosTipos. Null texts arrive as
// empty strings, and that method turns them back into nulls before writing.
void TF_Entidade2_Detalhe::PegaDadosEntidade(entidade::TEntidade &E) const {
    auto s = [this](const char *c) { return Campo(QLatin1String(c)).AsString(); };
    E.ID = Campo(QStringLiteral("ID_ENTIDADE")).AsLargeInt();
    E.CodigoEntidade = Campo(QStringLiteral("CODIGO_ENTIDADE")).AsLargeInt();
    E.TipoPessoa = s("TIPO_ENTIDADE").left(1);
    E.CGC = s("CPF_CNPJ");
    E.IE = s("RG_INSCRICAO");
    E.Nome = s("NOME");
    E.DataNascimento = Campo(QStringLiteral("DATA_NASCIMENTO")).AsDateTime();
    E.Fantasia = s("FANTASIA");
    E.CEP = s("CEP");
    E.Endereco = s("ENDERECO");
    E.Numero = s("NUMERO");
    E.Bairro = s("BAIRRO");
    E.Cidade = s("CIDADE");
    E.UF = s("UF");
    E.CaixaPostal = s("CAIXA_POSTAL");
    E.EMail = s("E_MAIL");
    E.Fone = s("FONE");
    E.FAX = s("FAX");
    E.Obs = s("OBSERVACAO");
    E.Celular = s("CELULAR");
}

// Fills a new row before the user sees it: a legal entity, active, approved and registered today
// by the session's user. It runs from qryEntidade->Insert().
void TF_Entidade2_Detalhe::qryEntidadeNewRecord(data::TDataSet *) {
    Campo(QStringLiteral("TIPO_ENTIDADE")).SetAsString(QStringLiteral("J"));
    Campo(QStringLiteral("APROVACAO")).SetAsString(QStringLiteral("S"));
    // The date is the server's, so a workstation with a wrong clock does not distort the
    // registration date. The time is set to midnight.
    const QDate hoje = DataServidor().date();
    Campo(QStringLiteral("DATA_CADASTRO")).SetValue(QDateTime(hoje, QTime(0, 0)));
    Campo(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
    // CADASTRO is composed by the SELECT, which has not run for this row, so the same text is put
    // together here for display. It is not among the saved columns.
    Campo(QStringLiteral("CADASTRO"))
        .SetAsString(UsuarioBanco() + QStringLiteral(" - ") + hoje.toString(QStringLiteral("dd/MM/yyyy")));
    // The flags start as 0 and not null, so their check boxes show a definite state and the
    // comparisons with 0 and 1 hold.
    for (const char *c : {"REGIME_ESPECIAL", "DOCUMENTO_TEMPORARIO", "SIMPLES_NACIONAL",
                          "NAO_CONTRIBUINTE_ICMS", "PARTE_RELACIONADA"})
        Campo(QLatin1String(c)).SetAsInteger(0);
    Campo(QStringLiteral("ATIVA")).SetAsInteger(1);
    // The number is taken from the sequence now and not at the save, because the duplicate search,
    // the contacts and the kinds need an identifier earlier. A new record that is given up leaves
    // a gap in the numbering. The visible code starts equal to it, and the user may change it
    // while the record is new.
    const qint64 id = qint64(ProximoSequencial(QStringLiteral("VORNA_VEN.SQ_ENTIDADE")));
    Campo(QStringLiteral("ID_ENTIDADE")).SetValue(id);
    Campo(QStringLiteral("CODIGO_ENTIDADE")).SetValue(id);
}

// Sets the edit masks that follow from the legal form and the company's country. MASK_CPF and
// MASK_CNPJ are read in FormShow, which calls this again after loading them. For a company abroad
// the masks come from the settings, and a missing one leaves the document unmasked.
void TF_Entidade2_Detalhe::AplicaMascaras() {
    if (!qryEntidade->Active()) return;
    // The mask takes up to two letters and raises them to upper case.
    Campo(QStringLiteral("UF")).EditMask = QStringLiteral(">ll");
    const QString forma = FormaJuridica();
    data::TField &doc = Campo(QStringLiteral("CPF_CNPJ"));
    data::TField &cep = Campo(QStringLiteral("CEP"));
    if (forma == QLatin1String("J")) {
        doc.EditMask =
            Nacional() ? MASK_CNPJ : Texto(Config(QStringLiteral("EXTERIOR_MASCARA_PESSOA_JURID")));
        cep.EditMask = kMascaraCEP;
    } else if (forma == QLatin1String("F")) {
        doc.EditMask =
            Nacional() ? MASK_CPF : Texto(Config(QStringLiteral("EXTERIOR_MASCARA_PESSOA_FISICA")));
        cep.EditMask = kMascaraCEP;
    } else {
        // A foreign entity, or a row without a legal form, has no Brazilian document or CEP
        // layout, so both fields accept free text.
        doc.EditMask.clear();
        cep.EditMask.clear();
    }
}

// ---------------------------------------------------------------- kinds

void TF_Entidade2_Detalhe::FechaTiposEntidade() {
    // Closes the queries but leaves the ticks as they were; AbreTiposEntidade sets them again.
    for (const Tipo &t : tipos_)
        t.q->Close();
}

void TF_Entidade2_Detalhe::AbreTiposEntidade() {
    // Without a loaded row, or with one that has no identifier, the queries are given 0 instead of
    // null, so they still open and the ticks come out clear.
    const QVariant id = qryEntidade->Active() ? Campo(QStringLiteral("ID_ENTIDADE")).Value() : QVariant();
    for (const Tipo &t : tipos_) {
        t.q->Close();
        t.q->ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(id.isNull() ? QVariant(0.0) : id);
        // Only these two queries read the relationship table and have this second parameter.
        if (t.codigo == entidade::TipoAssessor || t.codigo == entidade::TipoPecuarista)
            t.q->ParamByName(QStringLiteral("ID_TIPO_ENTIDADE")).SetAsFloat(IdTipo(t.codigo));
        t.q->Open();
        // A kind is ticked when its query finds at least one row. For staff and third parties that
        // includes people already dismissed, which is why other methods look further than the
        // tick.
        t.cb->SetChecked(!t.q->IsEmpty());
    }
}

// Collects the kinds the session's user may maintain, by either of the two rights. A user without
// setup rows ends up with an empty set, and then HabilitaTiposEntidade enables none of the radio
// buttons.
void TF_Entidade2_Detalhe::CarregaPermissoesTipo() {
    permitidos_.clear();
    data::TQuery q;
    q.SQL() << QStringLiteral("SELECT T.CODIGO_TIPO_ENTIDADE FROM VORNA_VEN.SETUP_ENTIDADE S")
            << QStringLiteral(
                   "  JOIN VORNA_VEN.ITEM_SETUP_ENTIDADE I ON I.ID_SETUP_ENTIDADE = S.ID_SETUP_ENTIDADE")
            << QStringLiteral("  JOIN VORNA_VEN.TIPO_ENTIDADE T ON T.ID_TIPO_ENTIDADE = I.ID_TIPO_ENTIDADE")
            << QStringLiteral(" WHERE UPPER(S.USERNAME) = UPPER(:USUARIO)")
            << QStringLiteral("   AND (I.PERMISSAO_CADASTRO = 1 OR I.PERMISSAO_FULL = 1)");
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const int codigo = q.Fields(0)->AsInteger();
        // a kind whose identifier does not resolve (the vehicle path) is not kept
        if (IdTipo(codigo) != 0) permitidos_.insert(codigo);
    }
}

// For an active entity the right alone is enough. For an inactive one the kind must exist too, so
// its data can be opened but no new kind picked. With rights to client and supplier and an entity
// that is just a client, both are enabled while it is active and only client once it is inactive.
void TF_Entidade2_Detalhe::HabilitaTiposEntidade() {
    const bool ativa = !qryEntidade->Active() || Campo(QStringLiteral("ATIVA")).AsInteger() == 1;
    for (const Tipo &t : tipos_) {
        const bool direito = permitidos_.count(t.codigo) > 0;
        t.rb->SetEnabled(ativa ? direito : direito && t.cb->Checked());
    }
}

void TF_Entidade2_Detalhe::AtualizaTiposEntidade() {
    // The rights are applied first, then the buttons are brought in line with the picked kind.
    // RadioTipoClick ignores its sender and asks TipoMarcado, so calling it without one is fine.
    HabilitaTiposEntidade();
    static const int ordem[] = {entidade::TipoAssessor,       entidade::TipoCliente,
                                entidade::TipoFornecedor,     entidade::TipoFuncionario,
                                entidade::TipoPecuarista,     entidade::TipoRepresentante,
                                entidade::TipoTransportadora, entidade::TipoTerceiro};
    for (int c : ordem)
        for (const Tipo &t : tipos_)
            if (t.codigo == c && t.rb->Checked()) {
                RadioTipoClick(t.rb);
                return;
            }
    RadioTipoClick(nullptr);
}

void TF_Entidade2_Detalhe::RadioTipoClick(TObject *) {
    // Works out which actions the picked kind allows. Detail needs just a pick, as it also serves
    // to add the kind; removal needs a kind the entity has, on an active entity, and is closed
    // when the form was opened from the vehicle screen.
    const Tipo *t = TipoMarcado();
    bbEditTipoEntidade->SetEnabled(t != nullptr);
    bool exclui = t && t->cb->Checked() && !ativandoDaTelaVeiculos && qryEntidade->Active() &&
                  Campo(QStringLiteral("ATIVA")).AsInteger() == 1;
    // A client whose ORIGEM is something other than "C" cannot be removed from this form.
    if (exclui && t->codigo == entidade::TipoCliente && !qryCliente->IsEmpty() &&
        qryCliente->FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("C"))
        exclui = false;
    // The first row carries a dismissal date only if there is no employment without one. Rows with
    // null and then a date can be removed; two rows with dates cannot. This matches the DELETE,
    // which touches only rows without a dismissal date.
    if (exclui && t->codigo == entidade::TipoFuncionario && !qryFuncionario->IsEmpty()) {
        qryFuncionario->First();
        if (!qryFuncionario->FieldByName(QStringLiteral("DATA_DEMISSAO")).IsNull()) exclui = false;
    }
    bbDelTipoEntidade->SetEnabled(exclui);
}

bool TF_Entidade2_Detalhe::Verifica_Permissao_Manutencao_Agente() {
    data::TQuery q;
    q.SQL() << QStringLiteral("SELECT PERMITE_INCLUIR_AGENTE FROM VORNA_RH.FUNCIONARIO")
            << QStringLiteral(" WHERE TRIM(USERNAME) = TRIM(:USUARIO)");
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
    q.Open();
    // No employee row, a null right and 0 all count as no permission. The method shows the message
    // itself, so the caller only has to act on the result.
    if (q.IsEmpty() || q.Fields(0)->IsNull() || q.Fields(0)->AsInteger() == 0) {
        Application->MessageBox(
            QStringLiteral(
                "Usuário sem Permissão para efetuar manutenção dos Agentes de Vendas! Verificar com o "
                "Administrador do Sistema as permissões no cadastro de Funcionário!"),
            QStringLiteral("Atenção"), MB_ICONWARNING);
        return false;
    }
    return true;
}

// Opens the screen of the picked kind, after saving the entity so that its row exists for that
// screen. It then reloads the record, because the screen may have added, changed or removed the
// kind.
void TF_Entidade2_Detalhe::bbEditTipoEntidadeClick(TObject *) {
    const Tipo *t = TipoMarcado();
    // The common way out: it commits as soon as the entity has at least one kind. A new entity
    // that still has none is left uncommitted, so it can yet be given up. If the commit fails the
    // method aborts instead of going on with discarded work.
    auto ultimo = [this] {
        bool algum = false;
        for (const Tipo &k : tipos_)
            algum = algum || k.cb->Checked();
        if (algum && !ConfirmaTransacao()) data::Abort();
    };
    // AplicaEntidade stands first in the test, so pending changes are saved even when no kind is
    // picked. It returns false when the CEP is unknown, for example, and then the kind's screen is
    // not opened.
    if (!AplicaEntidade() || !t) return ultimo();
    // A client, supplier or carrier needs a state registration if the company is national. Both
    // the tick and the radio button count, so the rule covers kinds the entity has and the one
    // about to be added; an entity exempt from it satisfies the rule with the text "ISENTO".
    if (Nacional() && Campo(QStringLiteral("RG_INSCRICAO")).AsString().trimmed().isEmpty()) {
        bool exige = false;
        for (const Tipo &k : tipos_)
            if (k.codigo == entidade::TipoCliente || k.codigo == entidade::TipoFornecedor ||
                k.codigo == entidade::TipoTransportadora)
                exige = exige || k.cb->Checked() || k.rb->Checked();
        if (exige) {
            Application->MessageBox(lblRG_IE->Caption() + QStringLiteral(" não informado!"),
                                    QStringLiteral("Atenção"), MB_ICONWARNING);
            Foca(dbeRG_IE);
            return ultimo();
        }
    }
    // The code is copied now because it is needed after PreparaDetalhe has reloaded the kinds.
    const int codigo = t->codigo;
    // Looks at the first row, where the query's order places an employment without a dismissal
    // date. No rows gives false, so a missing record does not block the other kind.
    auto situacaoNaoDemitida = [](data::TQuery *q) {
        if (q->IsEmpty()) return false;
        q->First();
        return q->FieldByName(QStringLiteral("SITUACAO")).AsString() != QLatin1String("D");
    };
    switch (codigo) {
    case entidade::TipoCliente: {
        // The answer starts as yes, so the client screen opens when the address check is switched
        // off or finds nothing.
        cadastraEnderecoCliente = true;
        // An entity that is a client already is not asked again about its address.
        if (ConfigInt(QStringLiteral("VALIDAR_ENDERECO_CLIENTE")) == 1 && !cbCliente->Checked()) {
            qryLocalizaEnderecoClientes->Close();
            qryLocalizaEnderecoClientes->ParamByName(QStringLiteral("CEP"))
                .SetAsString(Campo(QStringLiteral("CEP")).AsString());
            qryLocalizaEnderecoClientes->ParamByName(QStringLiteral("ENDERECO"))
                .SetAsString(Campo(QStringLiteral("ENDERECO")).AsString());
            qryLocalizaEnderecoClientes->ParamByName(QStringLiteral("NUMERO"))
                .SetAsString(Campo(QStringLiteral("NUMERO")).AsString());
            qryLocalizaEnderecoClientes->ParamByName(QStringLiteral("ID_ENTIDADE"))
                .SetValue(Campo(QStringLiteral("ID_ENTIDADE")).Value());
            // The query has to be open before the dialog is created, as the dialog's grid is fed
            // by it through dsLocalizaEnderecoClientes.
            qryLocalizaEnderecoClientes->Open();
            if (!qryLocalizaEnderecoClientes->IsEmpty()) {
                entidade::MostraELibera(CreateForm<TF_Entidade2_Cliente_EnderecoR>(this));
            }
        }
        if (cadastraEnderecoCliente)
            entidade::AbreTela(codigo);
        else
            rbCliente->SetChecked(false);
        break;
    }
    case entidade::TipoFuncionario:
    case entidade::TipoTerceiro: {
        // a person is staff or a third party, not both at once
        const bool funcionario = codigo == entidade::TipoFuncionario;
        // The tick alone is not enough, because it stays on after a dismissal. Someone whose first
        // row has SITUACAO "D" may move from staff to third party or back, while any other
        // situation stops the change.
        if ((funcionario ? cbTerceiro : cbFuncionario)->Checked() &&
            situacaoNaoDemitida(funcionario ? qryTerceiro : qryFuncionario)) {
            MessageDlg(QStringLiteral("A Entidade ") + Campo(QStringLiteral("CODIGO_ENTIDADE")).AsString() +
                           (funcionario ? QStringLiteral(" já está cadastrada como \"Terceiro\"!")
                                        : QStringLiteral(" já está cadastrada como \"Funcionário\"!")),
                       mtInformation, {mbOK});
            return ultimo();
        }
        entidade::AbreTela(codigo);
        break;
    }
    default:
        entidade::AbreTela(codigo);
        break;
    }
    const QVariant marcado = codigo;
    // Reads the kinds again inside the same transaction, so what the kind's screen has just
    // written shows before it is committed.
    PreparaDetalhe(Campo(QStringLiteral("ID_ENTIDADE")).AsLargeInt(), false);
    // Picks the same kind again if the reload left it unpicked, so the user can go on with it.
    // Client is left out, because a refused address has unpicked it on purpose.
    for (const Tipo &k : tipos_)
        if (k.codigo == marcado.toInt() && k.rb->Enabled() && !k.rb->Checked() &&
            codigo != entidade::TipoCliente)
            k.rb->SetChecked(true);
    ultimo();
}

void TF_Entidade2_Detalhe::bbDelTipoEntidadeClick(TObject *) {
    // Removes the picked kind after a question: its own rows and its relationship row go in one
    // savepoint, and then the record is reloaded. The commit comes later, when the form closes or
    // moves on.
    const Tipo *t = TipoMarcado();
    if (!t) return;
    entidade::IniciaTransacao(Banco());
    if (Application->MessageBox(QString::fromUtf8(t->pergunta), QStringLiteral("Mensagem"),
                                MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // Copied before the reload, because PreparaDetalhe closes the query this field belongs to.
    const QVariant id = Campo(QStringLiteral("ID_ENTIDADE")).Value();
    data::TDatabase *db = Banco();
    try {
        // After an error PostgreSQL refuses further statements until a rollback. The savepoint
        // limits that rollback to this removal, so earlier work in the open transaction survives.
        entidade::EmSavepoint(db, QStringLiteral("exclui_tipo"), [&] {
            switch (t->codigo) {
            case entidade::TipoCliente:
                db->Execute(QStringLiteral("DELETE FROM VORNA_FIN.CLIENTE WHERE ID_ENTIDADE = $1"), {id});
                break;
            case entidade::TipoFornecedor:
                db->Execute(QStringLiteral("DELETE FROM VORNA_MAT.FORNECEDOR WHERE ID_ENTIDADE = $1"), {id});
                break;
            case entidade::TipoFuncionario:
                // Only employments without a dismissal date are deleted; past ones stay as
                // history. TIPO keeps the person's third-party rows in the same table out of it.
                db->Execute(
                    QStringLiteral(
                        "DELETE FROM VORNA_RH.FUNCIONARIO WHERE ID_ENTIDADE = $1 AND DATA_DEMISSAO IS "
                        "NULL AND TIPO = 'PR'"),
                    {id});
                break;
            case entidade::TipoTerceiro:
                // The counterpart for third parties: same table and same condition on the
                // dismissal, with TIPO 'TR'.
                db->Execute(
                    QStringLiteral(
                        "DELETE FROM VORNA_RH.FUNCIONARIO WHERE ID_ENTIDADE = $1 AND DATA_DEMISSAO IS "
                        "NULL AND TIPO = 'TR'"),
                    {id});
                break;
            case entidade::TipoRepresentante:
                db->Execute(QStringLiteral("DELETE FROM VORNA_FIN.REPRESENTANTE WHERE ID_ENTIDADE = $1"),
                            {id});
                break;
            case entidade::TipoTransportadora:
                // The carrier's own key comes from the loaded row, and the entity is compared as
                // well, so a row that belongs to another entity is not deleted.
                db->Execute(
                    QStringLiteral(
                        "DELETE FROM VORNA_VEN.TRANSPORTADORA WHERE SEQUENCIAL_TRANSPORTADORA = $1 AND "
                        "ID_ENTIDADE = $2"),
                    {qryTransportadora->FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).Value(),
                     id});
                break;
            case entidade::TipoPecuarista:
                db->Execute(QStringLiteral("DELETE FROM VORNA_PEC.PECUARISTA WHERE ID_ENTIDADE = $1"), {id});
                break;
            case entidade::TipoCooperado:
                db->Execute(QStringLiteral("DELETE FROM VORNA_COOP.COOPERADO WHERE ID_COOPERADO = $1"),
                            {qry_Cooperado->FieldByName(QStringLiteral("ID_COOPERADO")).Value()});
                break;
            case entidade::TipoAssessor:
                // For an assessor known only by a relationship row the loaded identifier is the 0
                // of the union's second half. This DELETE is then not what removes the kind; the
                // deletion of the relationship row below does it.
                db->Execute(
                    QStringLiteral("DELETE FROM VORNA_PEC.ASSESSOR_PECUARIO WHERE ID_ASSESSOR_PECUARIO = $1"),
                    {qryAssessorPecuario->FieldByName(QStringLiteral("ID_ASSESSOR_PECUARIO")).Value()});
                break;
            default:
                break;
            }
            // This runs for whichever kind was picked. Without it the stockbreeder and assessor
            // queries would still find the relationship row, and the reload would tick the kind
            // again.
            db->Execute(
                QStringLiteral("DELETE FROM VORNA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = $1 AND "
                               "ID_TIPO_ENTIDADE = $2"),
                {id, IdTipo(t->codigo)});
            // The special regime is offered only to stockbreeders, so the flag goes back to 0 with
            // the kind; otherwise it would stay set while its panel is hidden.
            if (t->codigo == entidade::TipoPecuarista)
                db->Execute(QStringLiteral(
                                "UPDATE VORNA_VEN.ENTIDADE SET REGIME_ESPECIAL = 0 WHERE ID_ENTIDADE = $1"),
                            {id});
        });
    } catch (const std::exception &e) {
        // A lock held by someone else is explained and ends in a silent abort. Any other error
        // goes up unchanged. In both cases the reload below is skipped, and the screen keeps
        // showing the kind.
        if (entidade::ErroDeBloqueio(e)) {
            MessageDlg(entidade::MensagemRegistroEmUso(), mtWarning, {mbOK});
            data::Abort();
        }
        throw;
    }
    if (t->codigo == entidade::TipoPecuarista) pnlRegimeEspecial->SetVisible(false);
    PreparaDetalhe(id.toLongLong(), false);
}

// ---------------------------------------------------------------- show and legal form

void TF_Entidade2_Detalhe::FormShow(TObject *) {
    // Fits the form to the loaded record. The masks come first, then the layout of the legal form,
    // then the right over the document, and the activation state near the end, because it enables
    // or disables controls across the whole form.
    SetWidth(745);
    // Registering a CEP by hand serves the local table, so the button is hidden while the web
    // service supplies the addresses.
    sbCadastroCep->SetVisible(!UsaServicoCEP());
    PageControl1->SetActivePage(tsDados);
    MASK_CPF = Texto(LeConfiguracao(QStringLiteral("mascara_cpf")));
    MASK_CNPJ = Texto(LeConfiguracao(QStringLiteral("mascara_cnpj")));
    AplicaMascaras();
    // Nobody has clicked the radio group yet, so its handler is called by hand to set the labels,
    // masks and enabled fields for the loaded legal form.
    dbrgFormaJuridicaClick(dbrgFormaJuridica);
    const bool nova = situacao == QLatin1String("N");
    // The legal form and the code can be chosen while the record is new and are fixed afterwards.
    // AplicaEntidade locks them in the same way after the first save.
    if (!nova) {
        dbrgFormaJuridica->SetEnabled(false);
        Foca(dbeCPF_CNPJ);
    }
    dbeEntidade->SetEnabled(nova);
    dbeEntidade->SetReadOnly(!nova);
    dbeEntidade->SetColor(nova ? clWindow : clBtnFace);
    pnlRegimeEspecial->SetVisible(cbPecuarista->Checked());
    DBECOMPLEMENTOENDERECO->SetVisible(FormaJuridica() == QLatin1String("E"));
    // With telemarketing the telephones are rows of their own tab, so the three boxes of the main
    // page are hidden. The save skips their checks accordingly, and FormCloseQuery looks for a
    // telephone row instead.
    const bool telemarketing = ConfigInt(QStringLiteral("UTILIZA_TELEMARKETING")) == 1;
    tsTelefones->SetTabVisible(telemarketing);
    for (TControl *c :
         std::initializer_list<TControl *>{dbeTelefone, dbeFAX, DBEdit1, lblTelefone, lblFAX, lblCelular})
        c->SetVisible(!telemarketing);
    entidade::IniciaTransacao(Banco());
    // A new record has no kinds yet from which a right over the document could follow, so its
    // document stays open for typing.
    if (!nova) LeDireitoCPFCNPJ();
    CB_DocumentoTemporario->SetVisible(ConfigInt(QStringLiteral("UTILIZA_CONTROLE_CNPJ_TEMP")) != 0);
    MostraAtivacao();
    // Set again here because MostraAtivacao has just gone over the form's controls, and saving
    // makes sense only while the row is being edited.
    B_Grava->SetEnabled(Editando());
    Grava1->SetEnabled(Editando());
    // The vehicle screen waits for this one entity, so going on to another new record is not
    // offered.
    if (ativandoDaTelaVeiculos) {
        B_Novo->SetEnabled(false);
        Novo1->SetEnabled(false);
    }
    if (FlagAnaliseCreditoDetalhes) DetalhesAnaliseCredito();
}

void TF_Entidade2_Detalhe::LeDireitoCPFCNPJ() {
    // Decides whether the user may change the document of an existing entity. The right is kept
    // for each kind, so those of the kinds the entity has are read together and the most
    // restrictive one counts.
    QStringList codigos;
    static const int ordem[] = {1, 2, 3, 4, 5, 7, 6, 9, 10};
    for (int c : ordem)
        if (TemTipo(c)) codigos << QString::number(c);
    data::TQuery q;
    q.SQL() << QStringLiteral("SELECT I.ALTERA_CPF_CNPJ FROM VORNA_VEN.ITEM_SETUP_ENTIDADE I")
            << QStringLiteral(
                   "  JOIN VORNA_VEN.SETUP_ENTIDADE S ON S.ID_SETUP_ENTIDADE = I.ID_SETUP_ENTIDADE")
            << QStringLiteral("  JOIN VORNA_VEN.TIPO_ENTIDADE T ON T.ID_TIPO_ENTIDADE = I.ID_TIPO_ENTIDADE")
            << QStringLiteral(" WHERE UPPER(S.USERNAME) = UPPER(:USUARIO)")
            << QStringLiteral("   AND T.CODIGO_TIPO_ENTIDADE = ANY (CAST(:CODIGOS AS INTEGER[]))")
            << QStringLiteral(" ORDER BY I.ALTERA_CPF_CNPJ");
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
    // The codes travel as the text of an array: a client that is also a supplier gives "{1,3}". An
    // entity without kinds gives "{0}", a number that is none of the kind codes used in this form.
    q.ParamByName(QStringLiteral("CODIGOS"))
        .SetAsString(QLatin1Char('{') +
                     (codigos.isEmpty() ? QStringLiteral("0") : codigos.join(QLatin1Char(','))) +
                     QLatin1Char('}'));
    q.Open();
    // Without any right on record the box is left as it was.
    if (q.IsEmpty()) return;
    // The rows are sorted upwards, so the first one holds the lowest value: with 0 for client and
    // 1 for supplier, the document is locked.
    const bool pode = q.Fields(0)->AsInteger() != 0;
    dbeCPF_CNPJ->SetEnabled(pode);
    dbeCPF_CNPJ->SetReadOnly(!pode);
    dbeCPF_CNPJ->SetColor(pode ? clWindow : clMenu);
}

void TF_Entidade2_Detalhe::dbrgFormaJuridicaClick(TObject *) {
    // Fits labels, masks and enabled fields to the legal form and the company's country and, while
    // the row is being edited, writes the values that follow from them. It is also called by
    // FormShow and B_NovoClick without a click, so it has to cope with a row that is merely being
    // viewed.
    if (!qryEntidade->Active()) return;
    data::TField &cep = Campo(QStringLiteral("CEP"));
    cep.EditMask = kMascaraCEP;
    // On a new record a change of legal form voids the document and registration typed so far,
    // since they follow other rules. An existing record keeps its own.
    if (Inserindo()) {
        Campo(QStringLiteral("CPF_CNPJ")).Clear();
        Campo(QStringLiteral("RG_INSCRICAO")).Clear();
    }
    // The foreign branch may have disabled these earlier, so they are enabled before the branches
    // decide.
    dbeCEP->SetEnabled(true);
    sbPesquisaCEP->SetEnabled(true);
    // the radio group writes its pick into the row before this runs
    const int item = dbrgFormaJuridica->ItemIndex() < 0 ? 0 : dbrgFormaJuridica->ItemIndex();
    // With nothing selected the position counts as 0, so the form behaves as for a legal entity.
    const QString forma = item == 1   ? QStringLiteral("F")
                          : item == 2 ? QStringLiteral("E")
                                      : QStringLiteral("J");
    btnConsultaSefaz->SetVisible(forma == QLatin1String("J"));
    const bool nacional = Nacional();
    const bool editando = Editando();
    data::TField &doc = Campo(QStringLiteral("CPF_CNPJ"));
    auto cidadeUFPais = [&](bool cidadeUF, bool pais, TColor cor) {
        for (TDBEdit *e : {dbeCidade, dbeUF}) {
            e->SetEnabled(cidadeUF);
            e->SetColor(cor);
        }
        DBEPais->SetEnabled(pais);
        b_pais->SetEnabled(pais);
    };
    // Used for a new record of a company abroad: the entity starts in the company's country, and
    // DBEPaisExit adds the name. A natural person also gets the entity code as document, while a
    // legal entity's document stays empty for the user.
    auto paisEmpresa = [&](bool documentoDoCodigo) {
        Campo(QStringLiteral("CODIGO_PAIS")).SetValue(Config(QStringLiteral("CODIGO_PAIS_EMPRESA")));
        DBEPaisExit(DBEPais);
        if (documentoDoCodigo) doc.SetAsString(Campo(QStringLiteral("CODIGO_ENTIDADE")).AsString());
    };
    const QString rotuloExterior = forma == QLatin1String("J")
                                       ? Texto(Config(QStringLiteral("NOMENCLATURA_REGISTRO_EXTERIOR")))
                                       : Texto(Config(QStringLiteral("EXTERIOR_NOMENCLATURA_FISICA")));
    if (forma == QLatin1String("E")) {
        lblCPF_CNPJ->SetCaption(QStringLiteral("NºDocumento"));
        lblRazaoSocial->SetCaption(QStringLiteral("Nome"));
        doc.EditMask.clear();
        cidadeUFPais(true, true, clWindow);
        // A foreign entity gets values that satisfy the mandatory fields. Entity 1520 receives
        // "1520" as its document and "ISENTO" as its registration. The CEP becomes "00000-000",
        // which has digits and so is not taken for a missing one at the save; its mask is cleared
        // first and the field is locked.
        if (editando) {
            doc.SetAsString(Campo(QStringLiteral("CODIGO_ENTIDADE")).AsString());
            Campo(QStringLiteral("RG_INSCRICAO")).SetAsString(QStringLiteral("ISENTO"));
            Campo(QStringLiteral("TIPO_ENTIDADE")).SetAsString(QStringLiteral("E"));
            cep.EditMask.clear();
            cep.SetAsString(QStringLiteral("00000-000"));
            dbeCEP->SetEnabled(false);
            sbPesquisaCEP->SetEnabled(false);
        }
        // The default country would be wrong for a foreign entity, so the user has to pick one.
        if (Inserindo()) {
            Campo(QStringLiteral("CODIGO_PAIS")).Clear();
            Campo(QStringLiteral("DESCRICAO_PAIS")).Clear();
        }
    } else {
        const bool juridica = forma == QLatin1String("J");
        if (nacional) {
            lblCPF_CNPJ->SetCaption(juridica ? QStringLiteral("CNPJ") : QStringLiteral("CPF"));
            doc.EditMask = juridica ? MASK_CNPJ : MASK_CPF;
            // In the national case city and state are filled from the CEP and the country is
            // fixed, so none of them can be typed.
            cidadeUFPais(false, false, clMenu);
        } else {
            lblCPF_CNPJ->SetCaption(rotuloExterior.isEmpty()
                                        ? (juridica ? QStringLiteral("CNPJ") : QStringLiteral("CPF"))
                                        : rotuloExterior);
            doc.EditMask = Texto(Config(juridica ? QStringLiteral("EXTERIOR_MASCARA_PESSOA_JURID")
                                                 : QStringLiteral("EXTERIOR_MASCARA_PESSOA_FISICA")));
            // Abroad the city and state are locked as well, but the country stays open, because
            // the entity need not be in the company's own.
            for (TDBEdit *e : {dbeCidade, dbeUF})
                e->SetEnabled(false);
            DBEPais->SetEnabled(true);
            b_pais->SetEnabled(true);
        }
        lblRazaoSocial->SetCaption(juridica && nacional ? QStringLiteral("Razão Social")
                                                        : QStringLiteral("Nome"));
        if (editando) {
            Campo(QStringLiteral("TIPO_ENTIDADE")).SetAsString(forma);
            // A natural person, or any entity of a company abroad, may have no state registration.
            // "ISENTO" is written only into an empty field, so a number that is there is kept.
            if ((!juridica || !nacional) && Campo(QStringLiteral("RG_INSCRICAO")).AsString().isEmpty())
                Campo(QStringLiteral("RG_INSCRICAO")).SetAsString(QStringLiteral("ISENTO"));
        }
        if (Inserindo()) {
            if (nacional) {
                Campo(QStringLiteral("CODIGO_PAIS")).SetAsInteger(55);
                DBEPaisExit(DBEPais);
                DBEPais->SetEnabled(false);
            } else {
                paisEmpresa(!juridica);
            }
        } else if (nacional && Campo(QStringLiteral("CODIGO_PAIS")).IsNull()) {
            DBEPais->SetEnabled(true);
            b_pais->SetEnabled(true);
        }
    }
    lblRG_IE->SetCaption(QStringLiteral("Inscrição Estadual"));
    // The remaining controls depend on the legal form: the simplified tax option belongs to legal
    // entities, the date of birth to the others and the RG to natural persons. The save demands an
    // RG for form F only, in line with its visibility here.
    sbPesquisaCPF_CNPJ->SetVisible(!(forma == QLatin1String("J") && nacional));
    CkSimplesNacional->SetVisible(forma == QLatin1String("J"));
    DBDateEdit1->SetVisible(forma != QLatin1String("J"));
    DBERG->SetVisible(forma == QLatin1String("F"));
}

void TF_Entidade2_Detalhe::dbrgFormaJuridicaExit(TObject *) {
    // On a new record, leaving the group writes the exemption for a foreign entity or a company
    // abroad, even over a registration that was typed.
    if (Inserindo() && (FormaJuridica() == QLatin1String("E") || !Nacional()))
        Campo(QStringLiteral("RG_INSCRICAO")).SetAsString(QStringLiteral("ISENTO"));
}

void TF_Entidade2_Detalhe::MostraAtivacao() {
    // Shows whether the entity is active and opens or closes the form to match. It runs on show
    // and after B_BloquearClick, so it must work in both directions.
    if (!qryEntidade->Active()) return;
    const bool ativa = Campo(QStringLiteral("ATIVA")).AsInteger() != 0;
    B_Bloquear->SetCaption(ativa ? QStringLiteral("&Inativar") : QStringLiteral("&Ativar"));
    PnlEntidadeBloqueada->SetVisible(!ativa);
    HabilitaControles(this, ativa);
    if (!ativa) {
        // The toolbar and search buttons are switched off one by one in addition to
        // HabilitaControles. The three below are then turned on again, because the user must still
        // be able to leave, read the history and reactivate the entity.
        for (int i = 0; i < ComponentCount(); ++i)
            if (auto *b = dynamic_cast<TSpeedButton *>(Components(i))) b->SetEnabled(false);
        B_Sair->SetEnabled(true);
        B_Historico->SetEnabled(true);
        B_Bloquear->SetEnabled(true);
    }
    // Comes last, so that the rules by right and by kind have the final word over the radio
    // buttons.
    HabilitaTiposEntidade();
}

// ---------------------------------------------------------------- field rules

void TF_Entidade2_Detalhe::ValidaTelefone(int modo, const QString &numero, QChar tipo) {
    // Checks a telephone number and aborts on the first problem, so a return means it was
    // accepted. tipo picks the label and the box: F for fax, C for mobile, anything else for
    // telephone. With modo 0 the message names that field; other values use a general text.
    const QString rotulo = tipo == QLatin1Char('F')   ? QStringLiteral("FAX")
                           : tipo == QLatin1Char('C') ? QStringLiteral("Celular")
                                                      : QStringLiteral("Telefone");
    TWinControl *campo = tipo == QLatin1Char('F')   ? static_cast<TWinControl *>(dbeFAX)
                         : tipo == QLatin1Char('C') ? static_cast<TWinControl *>(DBEdit1)
                                                    : static_cast<TWinControl *>(dbeTelefone);
    const bool telemarketing = ConfigInt(QStringLiteral("UTILIZA_TELEMARKETING")) == 1;
    // With telemarketing the telephone box of the main page is hidden, so the focus is not sent
    // there.
    auto foca = [&] {
        if (tipo != QLatin1Char('T') || !telemarketing) Foca(campo);
    };
    const auto problema = entidade::ConfereTelefone(numero);
    if (problema == entidade::ProblemaTelefone::Curto) {
        MessageDlg(modo == 0 ? QStringLiteral("Campo ") + rotulo +
                                   QStringLiteral(", obrigatório ter no mínimo 8 dígitos!")
                             : QStringLiteral("Campo Telefone, obrigatório ter no mínimo 8 dígitos!"),
                   mtWarning, {mbOK});
        foca();
        data::Abort();
    }
    // A number of repeated digits is refused for modo 0. In the other modes it is refused only
    // with telemarketing, while one that is too short is refused in every mode.
    if (problema == entidade::ProblemaTelefone::Repetido && (modo == 0 || telemarketing)) {
        MessageDlg(QStringLiteral("Número de ") + rotulo + QStringLiteral(" Inválido!"), mtWarning, {mbOK});
        foca();
        data::Abort();
    }
}

void TF_Entidade2_Detalhe::dbeRazaoSocialExit(TObject *) {
    // This only warns and goes back to the field. It does not abort, so code that follows the exit
    // still runs.
    if (!qryEntidade->Active() || !Campo(QStringLiteral("NOME")).AsString().trimmed().isEmpty()) return;
    MessageDlg(QStringLiteral("O campo Nome deve ser preenchido! "), mtInformation, {mbOK});
    Foca(dbeRazaoSocial);
}

void TF_Entidade2_Detalhe::dbeTelefoneExit(TObject *Sender) {
    auto *e = dynamic_cast<TDBEdit *>(Sender);
    // An empty box is accepted here; whether a telephone is mandatory is decided at the save.
    if (!e || e->Text().trimmed().isEmpty()) return;
    const QChar tipo = e == dbeFAX ? QLatin1Char('F') : e == DBEdit1 ? QLatin1Char('C') : QLatin1Char('T');
    ValidaTelefone(0, e->Field() ? e->Field()->AsString() : e->Text(), tipo);
}

void TF_Entidade2_Detalhe::dbeRG_IEExit(TObject *Sender) {
    const QString forma = FormaJuridica();
    // Registrations are checked for legal entities and natural persons, if the setting is on and
    // the company is national. The check takes the state as well, so a change of UF can alter the
    // outcome for the same number; the save repeats it for legal entities.
    if (forma != QLatin1String("J") && forma != QLatin1String("F")) return;
    if (ConfigInt(QStringLiteral("VALIDAR_INSCRICAO_ESTADUAL")) != 1 || !Nacional()) return;
    if (ValidaInscricaoEstadual(Campo(QStringLiteral("RG_INSCRICAO")).AsString(),
                                Campo(QStringLiteral("UF")).AsString()) == 1)
        Recusa(QStringLiteral("A Inscrição Estadual não é válida !"), mtError,
               dynamic_cast<TWinControl *>(Sender));
}

bool TF_Entidade2_Detalhe::ValidaCPFCNPJ() {
    // Returns true when the document is valid or when the check does not apply: switched off,
    // already marked as temporary, foreign, or a company abroad. False means the caller has to
    // abort, because this method only shows the message.
    if (ConfigInt(QStringLiteral("VALIDAR_CNPJ_CPF")) != 1) return true;
    if (Campo(QStringLiteral("DOCUMENTO_TEMPORARIO")).AsInteger() != 0) return true;
    const QString forma = FormaJuridica();
    if (forma == QLatin1String("E") || !Nacional()) return true;
    const QString documento = Campo(QStringLiteral("CPF_CNPJ")).AsString();
    const bool temporario = ConfigInt(QStringLiteral("UTILIZA_CONTROLE_CNPJ_TEMP")) == 1;
    // Where temporary documents are in use, an invalid number is accepted and the row is marked.
    // The mark makes later calls return true at the top, so the same number is not reported again
    // at the save.
    auto temporarioOuRecusa = [&] {
        if (!temporario) return false;
        Foca(dbeCPF_CNPJ);
        Campo(QStringLiteral("DOCUMENTO_TEMPORARIO")).SetAsInteger(1);
        return true;
    };
    if (forma == QLatin1String("J")) {
        const QVariant r =
            Banco()->ExecuteScalar(QStringLiteral("SELECT vorna_mat.cnpj($1) AS valido"), {documento});
        // Only "N" from the database function counts as invalid. The number of all nines is
        // refused separately, whatever the function says.
        if (Texto(r) != QLatin1String("N") && documento != QLatin1String("99.999.999/9999-99")) return true;
        MessageDlg(QStringLiteral("CNPJ inválido! "), mtInformation, {mbOK});
        return temporarioOuRecusa();
    }
    // Eleven equal digits pass the check digits but are no one's CPF: they
    // are refused, and kept as a temporary document only where that is allowed.
    if (CPFValido(documento) && !entidade::DigitosRepetidosCPF(documento)) return true;
    MessageDlg(QStringLiteral("CPF inválido !"), mtInformation, {mbOK});
    return temporarioOuRecusa();
}

void TF_Entidade2_Detalhe::dbeCPF_CNPJExit(TObject *) {
    // Only a document changed in this edit is examined, so moving through the fields of an
    // existing record costs no query and raises no message.
    if (!Editando() || !Campo(QStringLiteral("CPF_CNPJ")).Modified()) return;
    const QString texto = dbeCPF_CNPJ->Text();
    // A masked box that was left empty still returns its blanks and punctuation. Such a text has
    // no digits and is treated as not filled in; the save is what insists on a document.
    if (texto == QString(14, QLatin1Char(' ')) || SomenteNumeros(texto).isEmpty()) return;
    if (!ValidaCPFCNPJ()) {
        Foca(dbeCPF_CNPJ);
        data::Abort();
    }
    cnpj_ = texto;
    // Documents are compared for duplicates only for a national company. The row's own identifier
    // is passed along, so the entity does not collide with itself.
    if (Nacional()) {
        qryCPF_CNPJ->Close();
        qryCPF_CNPJ->ParamByName(QStringLiteral("CPF_CNPJ"))
            .SetAsString(Campo(QStringLiteral("CPF_CNPJ")).AsString());
        qryCPF_CNPJ->ParamByName(QStringLiteral("OLD_ID_ENTIDADE"))
            .SetValue(Campo(QStringLiteral("ID_ENTIDADE")).Value());
        qryCPF_CNPJ->Open();
        if (!qryCPF_CNPJ->IsEmpty()) {
            // The flag is read and the query closed before the refusal, because Recusa aborts and
            // nothing after it would run.
            const bool inativa = qryCPF_CNPJ->FieldByName(QStringLiteral("ATIVA")).AsInteger() == 0;
            qryCPF_CNPJ->Close();
            Recusa(inativa
                       ? QStringLiteral(
                             "Este CNPJ/CPF já está cadastrado e a Entidade encontra-se Inativa, por favor "
                             "verifique! ")
                       : QStringLiteral("Este Documento já existe! "),
                   mtError, dbeCPF_CNPJ);
        }
        qryCPF_CNPJ->Close();
    }
    // The registry is asked for a new legal entity, and only if the number differs from the one it
    // last returned. Leaving the field twice with the same CNPJ therefore does not fetch the data
    // again over the user's corrections.
    if (Inserindo() && FormaJuridica() == QLatin1String("J") && sefaz_ && texto != sefaz_->XMLCadastro.CNPJ) {
        const double cliente =
            qryCliente->IsEmpty() ? 0 : qryCliente->FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat();
        ConsultarDadosSefaz(texto, QString(), cliente, 0, entidade::TTipoConsulta::Cadastro);
    }
}

bool TF_Entidade2_Detalhe::CEPTemCidade(const QString &cep) const {
    return Banco()
        ->ExecuteScalar(
            QStringLiteral(
                "SELECT 1 FROM VORNA_FIN.CEP C JOIN VORNA_FIN.CIDADE D ON D.CODIGO = C.CODIGO_CIDADE "
                "WHERE C.CEP = $1"),
            {cep})
        .isValid();
}

void TF_Entidade2_Detalhe::CEPSemServico() {
    // Completes the address from the local CEP table. An unregistered CEP is reported but not
    // refused here, so the user can go on and register it; the save checks it again.
    const QString valor = Campo(QStringLiteral("CEP")).AsString();
    const bool temCEP = !SomenteNumeros(valor).isEmpty();
    if (temCEP) {
        const QVariant logradouro = BuscaCampo(QStringLiteral("VORNA_FIN.CEP"), QStringLiteral("LOGRADOURO"),
                                               QStringLiteral("CEP"), QString(), valor);
        const bool cadastrado =
            Banco()
                ->ExecuteScalar(QStringLiteral("SELECT 1 FROM VORNA_FIN.CEP WHERE CEP = $1"), {valor})
                .isValid();
        if (!cadastrado) {
            Application->MessageBox(QStringLiteral("O CEP %1 não está cadastrado.").arg(dbeCEP->Text()),
                                    QStringLiteral("Mensagem"), MB_ICONWARNING);
            if (Inserindo()) Foca(dbeCEP);
        } else if (Campo(QStringLiteral("ENDERECO")).AsString().isEmpty()) {
            // The street is filled in only if it is empty, so an address already typed is not
            // replaced by the table's.
            Campo(QStringLiteral("ENDERECO")).SetValue(logradouro);
        }
    }
    data::TQuery q;
    q.SQL() << QStringLiteral("SELECT D.DESCRICAO, D.UF, C.CODIGO_CIDADE FROM VORNA_FIN.CEP C")
            << QStringLiteral(
                   "  JOIN VORNA_FIN.CIDADE D ON D.ID_CIDADE = C.CODIGO_CIDADE WHERE C.CEP = :CEP");
    q.ParamByName(QStringLiteral("CEP")).SetAsString(valor);
    q.Open();
    // The setting decides what an unknown CEP does to city and state. When it is not 1, an
    // existing record gets its saved values back and a new one keeps what it has. When it is 1,
    // both are emptied, and qryEntidadeBeforePost then refuses the save until they are filled.
    if (ConfigInt(QStringLiteral("APROVACAO_LIMITE_CREDITO")) != 1) {
        if (!q.IsEmpty()) {
            Campo(QStringLiteral("CIDADE"))
                .SetAsString(q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
            Campo(QStringLiteral("UF")).SetAsString(q.FieldByName(QStringLiteral("UF")).AsString());
        } else if (situacao == QLatin1String("A")) {
            // an unknown CEP keeps the entity's own saved city and state
            Campo(QStringLiteral("CIDADE")).SetValue(Campo(QStringLiteral("CIDADE")).OldValue());
            Campo(QStringLiteral("UF")).SetValue(Campo(QStringLiteral("UF")).OldValue());
        }
    } else {
        cidade = Texto(Banco()->ExecuteScalar(
            QStringLiteral("SELECT CODIGO_CIDADE FROM VORNA_FIN.CEP WHERE CEP = $1"), {valor}));
        Campo(QStringLiteral("CIDADE"))
            .SetAsString(q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
        Campo(QStringLiteral("UF"))
            .SetAsString(q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("UF")).AsString());
    }
    if (temCEP && !CEPTemCidade(valor)) MessageDlg(QStringLiteral("CEP Inválido!!"), mtWarning, {mbOK});
}

void TF_Entidade2_Detalhe::CEPComServico() {
    // Asks the service for the address of the typed CEP. A failure aborts in RecusaResultadoCEP,
    // so the lines below can count on cep_->Dados holding the answer.
    const int r = cep_->Consulta(Campo(QStringLiteral("CEP")).AsString());
    RecusaResultadoCEP(r);
    const TDadosCEP &d = cep_->Dados;
    // A record that already has a street is overwritten only with the user's consent, given with
    // the new values in view. Answering no keeps the four address fields and the typed CEP.
    if (!Campo(QStringLiteral("ENDERECO")).AsString().trimmed().isEmpty()) {
        const QString pergunta = QStringLiteral("Atualizar o campos?\nEndereço: ") + d.Endereco +
                                 QStringLiteral("\nBairro: ") + d.Bairro + QStringLiteral("\nCidade: ") +
                                 d.Municipio + QStringLiteral("-") + d.UF;
        if (MessageDlg(pergunta, mtConfirmation, mbYesNo) != mrYes) return;
    }
    CopiaEnderecoCEP(false);
}

void TF_Entidade2_Detalhe::RecusaResultadoCEP(int r) {
    // Result 0 passes, -1 means the CEP was not found and any other value is reported as a
    // communication failure. Recusa aborts, so -1 does not get as far as the second line.
    if (r == -1) Recusa(QStringLiteral("CEP não encontrado!"), mtError, dbeCEP);
    if (r != 0) Recusa(QStringLiteral("Falha na Comunicação!"), mtError, dbeCEP);
}

void TF_Entidade2_Detalhe::CopiaEnderecoCEP(bool comCEP) {
    // Replaces street, district, city and state together, even where the answer is blank, so the
    // parts of two addresses are not mixed. The house number is not in the answer, and the focus
    // goes there for the user to type it.
    const TDadosCEP &d = cep_->Dados;
    // After a search by address the CEP is itself part of the result; after a typed CEP the field
    // already has it.
    if (comCEP) Campo(QStringLiteral("CEP")).SetAsString(d.CEP);
    Campo(QStringLiteral("ENDERECO")).SetAsString(d.Endereco);
    Campo(QStringLiteral("BAIRRO")).SetAsString(d.Bairro);
    Campo(QStringLiteral("CIDADE")).SetAsString(d.Municipio);
    Campo(QStringLiteral("UF")).SetAsString(d.UF);
    Foca(DBENUMERO);
}

void TF_Entidade2_Detalhe::dbeCEPExit(TObject *) {
    // A foreign entity carries the fixed CEP set in dbrgFormaJuridicaClick, for which there is
    // nothing to look up.
    if (FormaJuridica() == QLatin1String("E") || !Editando()) return;
    if (UsaServicoCEP())
        CEPComServico();
    else
        CEPSemServico();
}

void TF_Entidade2_Detalhe::DBEPaisExit(TObject *) {
    // The country's name comes from a join and does not follow the code while the row is being
    // edited, so it is fetched here. It is cleared first, so an emptied code does not leave the
    // previous name beside it.
    if (!Editando()) return;
    data::TField &descricao = Campo(QStringLiteral("DESCRICAO_PAIS"));
    const QVariant codigo = Campo(QStringLiteral("CODIGO_PAIS")).Value();
    descricao.Clear();
    if (codigo.isNull()) return;
    descricao.SetValue(BuscaCampo(QStringLiteral("VORNA_FIS.PAIS"), QStringLiteral("DESCRICAO_PAIS"),
                                  QStringLiteral("CODIGO_PAIS"), QString(), codigo));
}

// ---------------------------------------------------------------- lookups

void TF_Entidade2_Detalhe::sbPesquisaCEPClick(TObject *) {
    if (!sbPesquisaCEP->Enabled()) return;
    if (!UsaServicoCEP()) {
        Foca(dbeCEP);
        const QVariant v = F_PesquisaGlobal2->Open(
            QStringLiteral(
                "SELECT C.CEP AS \"CEP\", C.LOGRADOURO AS \"Logradouro\", D.DESCRICAO AS \"Cidade\", D.UF AS "
                "\"Estado\" FROM VORNA_FIN.CEP C LEFT JOIN VORNA_FIN.CIDADE D ON D.ID_CIDADE = "
                "C.CODIGO_CIDADE"),
            1, 1, 0, pgWordSearch);
        if (v.isNull()) return;
        // The row must be in edit mode before a field is set, and it is put there only after a
        // choice, so a cancelled search does not mark the record as changed.
        if (!Editando()) qryEntidade->Edit();
        Campo(QStringLiteral("CEP")).SetValue(v);
        // The chosen CEP then takes the same path as a typed one, which fills in city and state.
        dbeCEPExit(dbeCEP);
        return;
    }
    const int r = cep_->Pesquisa();
    // Result -2 ends the search without a message and before the row goes into edit mode, so the
    // record stays untouched.
    if (r == -2) return;
    if (!Editando()) qryEntidade->Edit();
    RecusaResultadoCEP(r);
    CopiaEnderecoCEP(true);
}

void TF_Entidade2_Detalhe::sbCadastroCepClick(TObject *) {
    entidade::MostraELibera(CreateForm<TF_CepCadastro>(Application));
}

void TF_Entidade2_Detalhe::b_paisClick(TObject *) {
    const QVariant v = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT CODIGO_PAIS AS \"Código\", DESCRICAO_PAIS AS \"País\" FROM VORNA_FIS.PAIS"), 1,
        2, 0, pgWordSearch);
    // A null result means nothing was chosen. Otherwise the code is written and DBEPaisExit,
    // called by hand, brings in the matching name.
    if (v.isNull()) return;
    if (!Editando()) qryEntidade->Edit();
    Campo(QStringLiteral("CODIGO_PAIS")).SetValue(v);
    DBEPaisExit(DBEPais);
}

void TF_Entidade2_Detalhe::sbPesquisaCPF_CNPJClick(TObject *) {
    if (!sbPesquisaCEP->Enabled()) return;
    Foca(dbeCPF_CNPJ);
    QString titulo = QStringLiteral("CPF/CNPJ");
    // For a company abroad the column carries the name its settings give to the document, which
    // differs between legal entities and the other forms. An empty setting keeps the usual title.
    if (!Nacional()) {
        const QString r = FormaJuridica() == QLatin1String("J")
                              ? Texto(Config(QStringLiteral("NOMENCLATURA_REGISTRO_EXTERIOR")))
                              : Texto(Config(QStringLiteral("EXTERIOR_NOMENCLATURA_FISICA")));
        if (!r.isEmpty()) titulo = r;
    }
    // the title comes from the settings: its quotes are doubled as an identifier's
    titulo.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    const QVariant v = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT NOME AS \"Razão Social\", CPF_CNPJ AS \"") + titulo +
            QStringLiteral("\", CODIGO_ENTIDADE AS \"Código\" FROM VORNA_VEN.ENTIDADE"),
        2, 1, 0, pgWordSearch);
    if (v.isNull()) return;
    if (!Editando()) qryEntidade->Edit();
    Campo(QStringLiteral("CPF_CNPJ")).SetAsString(v.toString());
    dbeCPF_CNPJExit(dbeCPF_CNPJ);
}

// ---------------------------------------------------------------- save

bool TF_Entidade2_Detalhe::VerificaCPFCNPJDuplicado() {
    // The last duplicate check before a save. It covers a document that was not changed in this
    // edit, which the exit of the field skips, and it names the entity that holds the number. It
    // returns true or aborts; it does not return false.
    if (!Editando() || FormaJuridica() == QLatin1String("E") || !Nacional()) return true;
    const QString doc = Campo(QStringLiteral("CPF_CNPJ")).AsString();
    if (doc.trimmed().isEmpty()) {
        Application->MessageBox(QStringLiteral("O campo CPF/CNPJ não pode ser nulo."),
                                QStringLiteral("Mensagem"), MB_ICONWARNING);
        Foca(dbeCPF_CNPJ);
        data::Abort();
    }
    qryCPF_CNPJ->Close();
    qryCPF_CNPJ->ParamByName(QStringLiteral("CPF_CNPJ")).SetAsString(doc);
    qryCPF_CNPJ->ParamByName(QStringLiteral("OLD_ID_ENTIDADE"))
        .SetValue(Campo(QStringLiteral("ID_ENTIDADE")).Value());
    qryCPF_CNPJ->Open();
    if (!qryCPF_CNPJ->IsEmpty()) {
        // The text is put together before the query is closed, because the name and the code come
        // from its row.
        const QString outra =
            QStringLiteral("\"%1\" (código %2)")
                .arg(qryCPF_CNPJ->FieldByName(QStringLiteral("NOME")).AsString(),
                     qryCPF_CNPJ->FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsString());
        qryCPF_CNPJ->Close();
        Application->MessageBox(QStringLiteral("A entidade %1 já possui o CPF/CNPJ \"%2\".").arg(outra, doc),
                                QStringLiteral("Mensagem"), MB_ICONWARNING);
        Foca(dbeCPF_CNPJ);
        data::Abort();
    }
    qryCPF_CNPJ->Close();
    return true;
}

void TF_Entidade2_Detalhe::qryEntidadeBeforePost(data::TDataSet *) {
    // The rules a row must meet before Post takes it, tested one after another; the first failure
    // aborts and the row stays in edit mode. It also derives values the user does not type: the
    // country's identifier and a foreign entity's document.
    VerificaEmailFaturamento();
    const bool telemarketing = ConfigInt(QStringLiteral("UTILIZA_TELEMARKETING")) == 1;
    auto vazio = [this](const char *c) { return Campo(QLatin1String(c)).AsString().trimmed().isEmpty(); };
    if (ConfigInt(QStringLiteral("OBRIGATORIEDADE_TELEFONE")) == 1 && !telemarketing && vazio("FONE"))
        Recusa(QStringLiteral("É necessário informar o Telefone, por favor verifique! "), mtError,
               dbeTelefone);
    // With telemarketing the three numbers are not edited on the main page, so old contents there
    // must not block the save.
    if (!telemarketing) {
        if (!vazio("FONE")) ValidaTelefone(0, Campo(QStringLiteral("FONE")).AsString(), QLatin1Char('T'));
        if (!vazio("FAX")) ValidaTelefone(0, Campo(QStringLiteral("FAX")).AsString(), QLatin1Char('F'));
        if (!vazio("CELULAR"))
            ValidaTelefone(0, Campo(QStringLiteral("CELULAR")).AsString(), QLatin1Char('C'));
    }
    const bool semCEP = SomenteNumeros(Campo(QStringLiteral("CEP")).AsString()).isEmpty();
    // A CEP is demanded of a new record and of one that had a CEP when it was loaded. An old
    // record that came without one can still be saved with respect to this rule.
    if (semCEP && (situacao == QLatin1String("N") || !Campo(QStringLiteral("CEP")).OldValue().isNull()))
        Recusa(QStringLiteral("O Campo CEP não pode ser nulo! "), mtError, dbeCEP);
    if (!entidade::EnderecoSuficiente(Campo(QStringLiteral("ENDERECO")).AsString()))
        Recusa(QStringLiteral(
                   "O campo endereço deve conter mais que três caracteres, diferentes de pontos e espaços! "),
               mtError, dbeEndereco);
    if (vazio("NUMERO")) Recusa(QStringLiteral("O Campo Número não pode ser nulo! "), mtError, DBENUMERO);
    if (vazio("BAIRRO")) Recusa(QStringLiteral("O Campo Bairro não pode ser nulo! "), mtError, dbeBairro);
    if (vazio("CIDADE")) Recusa(QStringLiteral("O Campo Cidade não pode ser nulo! "), mtError, dbeCidade);
    if (vazio("RG_INSCRICAO")) {
        Application->MessageBox(QStringLiteral("O campo \"RG/Inscr. Est.\" não pode ser nulo."),
                                QStringLiteral("Mensagem"), MB_ICONWARNING);
        data::Abort();
    }
    const QString forma = FormaJuridica();
    // A foreign entity whose document was emptied gets its own code back, so the column is not
    // left blank.
    if (forma == QLatin1String("E") && vazio("CPF_CNPJ"))
        Campo(QStringLiteral("CPF_CNPJ")).SetAsString(Campo(QStringLiteral("CODIGO_ENTIDADE")).AsString());
    // This call may also mark the document as temporary, in which case it returns true and the
    // save goes on.
    if (!ValidaCPFCNPJ()) data::Abort();
    if (forma == QLatin1String("J") && Nacional() &&
        ConfigInt(QStringLiteral("VALIDAR_INSCRICAO_ESTADUAL")) == 1 &&
        ValidaInscricaoEstadual(Campo(QStringLiteral("RG_INSCRICAO")).AsString(),
                                Campo(QStringLiteral("UF")).AsString()) == 1)
        Recusa(QStringLiteral("A Inscrição Estadual não é válida !"), mtError, dbeRG_IE);
    if (ConfigInt(QStringLiteral("APROVACAO_LIMITE_CREDITO")) == 1 && (vazio("CIDADE") || vazio("UF")))
        Recusa(QStringLiteral("É necessário informar a Cidade !"), mtError, dbeCidade);
    // country: a foreign party's own, else the company's country
    data::TField &idPais = Campo(QStringLiteral("ID_PAIS"));
    // Returns null when the code is not in the country table, and ID_PAIS is then stored as null.
    auto idDoPais = [this](const QVariant &codigo) {
        return Banco()->ExecuteScalar(
            QStringLiteral("SELECT ID_PAIS FROM VORNA_FIS.PAIS WHERE CODIGO_PAIS = $1"), {codigo});
    };
    if (forma == QLatin1String("E")) {
        const QVariant codigo = Campo(QStringLiteral("CODIGO_PAIS")).Value();
        idPais.SetValue(codigo.isNull() ? QVariant() : idDoPais(codigo));
    } else {
        // Cleared first, so an identifier from an earlier legal form does not survive. With a
        // company country other than the two codes below it stays null.
        idPais.Clear();
        const int pais = ConfigInt(QStringLiteral("CODIGO_PAIS_EMPRESA"));
        if (pais == 55 || pais == 5860) idPais.SetValue(idDoPais(pais));
    }
    if (forma == QLatin1String("F") && vazio("NUMERO_RG"))
        Recusa(
            QStringLiteral("Para Pessoa Física, é necessário preencher o campo RG! Por favor, verifique! "),
            mtError, DBERG);
    if (!ValidaEmail(Campo(QStringLiteral("E_MAIL")).AsString()))
        Recusa(QStringLiteral("Atenção! Este email é inválido! Por favor verifique!"), mtError, dbeEMail);
    // A vehicle owner who is, or is about to become, a third party must have a date of birth. The
    // query is closed before the test, as the refusal would leave the method with it open.
    Q_Proprietario->Close();
    Q_Proprietario->ParamByName(QStringLiteral("CPF_CNPJ"))
        .SetAsString(Campo(QStringLiteral("CPF_CNPJ")).AsString());
    Q_Proprietario->Open();
    const bool proprietario = !Q_Proprietario->IsEmpty();
    Q_Proprietario->Close();
    if (proprietario && Campo(QStringLiteral("DATA_NASCIMENTO")).IsNull() &&
        (cbTerceiro->Checked() || rbTerceiro->Checked()))
        Recusa(QStringLiteral("É Necessário Informar a Data de Nascimento! "), mtError, DBDateEdit1);
    // The stockbreeder's data is tied to the document number, so a change is passed on with the
    // old and the new value. OldValue supplies the number as it was loaded.
    if (TemTipo(entidade::TipoPecuarista)) {
        data::TField &doc = Campo(QStringLiteral("CPF_CNPJ"));
        const QString anterior = doc.OldValue().toString(), novo = doc.AsString();
        if (anterior != novo) entidade::TrocaDocumentoDoPecuarista(anterior, novo);
    }
}

void TF_Entidade2_Detalhe::AplicaCopiasDosTipos() {
    // The kinds' tables keep their own copy of name, document and address, and this brings the
    // copies in line after the entity row is written. It must run inside the same savepoint, so
    // entity and copies cannot differ after a failure. Kinds without a branch here are not
    // updated.
    entidade::TEntidade e;
    PegaDadosEntidade(e);
    data::TDatabase *db = Banco();
    const QVariant id = e.ID;
    // PegaDadosEntidade delivers nulls as empty strings; they are turned back into nulls, so the
    // copies do not hold blanks where the entity has nothing.
    auto t = [](const QString &s) { return s.isEmpty() ? QVariant() : QVariant(s); };
    if (cbCliente->Checked()) {
        // The client also stores the city's code, found through the CEP. The inner select gives
        // null for an unknown CEP or one without a city, and COALESCE turns that into 0.
        const QVariant codigoCidade = db->ExecuteScalar(
            QStringLiteral(
                "SELECT COALESCE((SELECT C.CODIGO_CIDADE FROM VORNA_FIN.CEP C WHERE C.CEP = $1), 0)"),
            {t(e.CEP)});
        // The values are bound by position, so the list has to follow the numbering $1 to $17; a
        // new column in the middle shifts the ones after it.
        db->Execute(
            QStringLiteral(
                "UPDATE VORNA_FIN.CLIENTE SET TIPO_PESSOA = $1, CGC = $2, INSCRICAO_ESTADUAL = $3, "
                "RAZAO_SOCIAL = $4, NOME_FANTAZIA = $5, CEP = $6, ENDERECO = $7, NUMERO = $8, BAIRRO = $9, "
                "CIDADE = $10, UF = $11, CAIXA_POSTAL = $12, E_MAIL = $13, FONE = $14, FAX = $15, "
                "CODIGO_CIDADE = $16 WHERE ID_ENTIDADE = $17"),
            {t(e.TipoPessoa), t(e.CGC), t(e.IE), t(e.Nome), t(e.Fantasia), t(e.CEP), t(e.Endereco),
             t(e.Numero), t(e.Bairro), t(e.Cidade), t(e.UF), t(e.CaixaPostal), t(e.EMail), t(e.Fone),
             t(e.FAX), codigoCidade, id});
    }
    if (cbFornecedor->Checked())
        db->Execute(
            QStringLiteral(
                "UPDATE VORNA_MAT.FORNECEDOR SET TIPO_PESSOA = $1, CGC = $2, INSCRICAO_ESTADUAL = $3, "
                "RAZAO_SOCIAL = $4, NOME_FANTASIA = $5, CEP = $6, ENDERECO = $7, NUMERO = $8, BAIRRO = $9, "
                "CIDADE = $10, UF = $11, CAIXA_POSTAL = $12, E_MAIL = $13, FONE = $14, FAX = $15 "
                "WHERE ID_ENTIDADE = $16"),
            {t(e.TipoPessoa), t(e.CGC), t(e.IE), t(e.Nome), t(e.Fantasia), t(e.CEP), t(e.Endereco),
             t(e.Numero), t(e.Bairro), t(e.Cidade), t(e.UF), t(e.CaixaPostal), t(e.EMail), t(e.Fone),
             t(e.FAX), id});
    // Of the entity's data only the name and the date of birth are copied to staff, the latter
    // without its time or as null when missing. TIPO 'PR' leaves the person's third-party rows
    // alone.
    if (cbFuncionario->Checked())
        db->Execute(
            QStringLiteral(
                "UPDATE VORNA_RH.FUNCIONARIO SET NOME = $1, DATA_NASCIMENTO = $2 WHERE ID_ENTIDADE = $3 "
                "AND TIPO = 'PR'"),
            {t(e.Nome), e.DataNascimento.isValid() ? QVariant(e.DataNascimento.date()) : QVariant(), id});
    // The representative is the one copy that also takes the mobile number, as the sixteenth
    // value.
    if (cbRepresentante->Checked())
        db->Execute(
            QStringLiteral(
                "UPDATE VORNA_FIN.REPRESENTANTE SET TIPO_PESSOA = $1, CGC_CPF = $2, "
                "INSCRICAO_ESTADUAL_RG = $3, RAZAO_SOCIAL = $4, NOME_FANTASIA = $5, CEP = $6, ENDERECO = $7, "
                "NUMERO = $8, BAIRRO = $9, CIDADE = $10, UF = $11, CAIXA_POSTAL = $12, E_MAIL = $13, "
                "FONE = $14, FAX = $15, FONE_CELULAR = $16 WHERE ID_ENTIDADE = $17"),
            {t(e.TipoPessoa), t(e.CGC), t(e.IE), t(e.Nome), t(e.Fantasia), t(e.CEP), t(e.Endereco),
             t(e.Numero), t(e.Bairro), t(e.Cidade), t(e.UF), t(e.CaixaPostal), t(e.EMail), t(e.Fone),
             t(e.FAX), t(e.Celular), id});
    // The carrier's columns stand in a different order from those above, so this list cannot be
    // copied from another branch.
    if (cbTransportadora->Checked())
        db->Execute(QStringLiteral(
                        "UPDATE VORNA_VEN.TRANSPORTADORA SET RAZAO_SOCIAL = $1, ENDERECO = $2, NUMERO = $3, "
                        "BAIRRO = $4, CIDADE = $5, CEP = $6, UF = $7, CGC = $8, INSCRICAO_ESTADUAL = $9, "
                        "TELEFONE = $10, FAX = $11 WHERE ID_ENTIDADE = $12"),
                    {t(e.Nome), t(e.Endereco), t(e.Numero), t(e.Bairro), t(e.Cidade), t(e.CEP), t(e.UF),
                     t(e.CGC), t(e.IE), t(e.Fone), t(e.FAX), id});
}

bool TF_Entidade2_Detalhe::AplicaEntidade() {
    // Writes the entity and its copies without committing. True means saved or nothing to save;
    // false means no entity is loaded or its CEP is unknown, which the user has been told. A
    // broken rule or a database error leaves by way of an abort.
    if (!qryEntidade->Active()) return false;
    // UpdatesPending also catches a row that was posted earlier but not yet sent, so a save that
    // failed halfway is not taken for finished.
    if (!Editando() && !qryEntidade->UpdatesPending()) return true;
    const QString forma = FormaJuridica();
    const QString cep = Campo(QStringLiteral("CEP")).AsString();
    // The CEP is checked before Post, so a refusal leaves the row in edit mode with the user's
    // input intact. Foreign entities are exempt because of their fixed CEP.
    if (!UsaServicoCEP()) {
        if (forma != QLatin1String("E") && !CEPTemCidade(cep)) {
            MessageDlg(QStringLiteral("CEP não encontrado!"), mtWarning, {mbOK});
            return false;
        }
    } else if (forma != QLatin1String("E") && cep_->Consulta(cep) != 0) {
        MessageDlg(QStringLiteral("CEP não encontrado!"), mtError, {mbOK});
        return false;
    }
    // Post runs qryEntidadeBeforePost. If a rule there aborts, this method ends before the
    // transaction is touched.
    if (Editando()) qryEntidade->Post();
    data::TDatabase *db = Banco();
    entidade::IniciaTransacao(db);
    try {
        // the entity row and its copies into the kinds are one change
        entidade::EmSavepoint(db, QStringLiteral("aplica_entidade"), [&] {
            // The row goes first and the copies follow. An error in either undoes both through the
            // savepoint, while the cached change stays pending and can be sent again.
            qryEntidade->ApplyUpdates();
            AplicaCopiasDosTipos();
        });
    } catch (const std::exception &e) {
        // Puts the row back into edit mode, so the typed values stay on screen and the save button
        // is available for another try.
        qryEntidade->Edit();
        if (entidade::ErroDeBloqueio(e)) {
            MessageDlg(entidade::MensagemRegistroEmUso(), mtWarning, {mbOK});
        } else {
            const QString texto = dynamic_cast<const data::Exception *>(&e)
                                      ? static_cast<const data::Exception &>(e).Message()
                                      : QString::fromUtf8(e.what());
            // An error text with this identifier is shown as a missing CPF/CNPJ and leads to that
            // field; other errors are shown as they come.
            if (texto.contains(QStringLiteral("VEN0580_0009"), Qt::CaseInsensitive)) {
                Application->MessageBox(QStringLiteral("O campo CPF/CNPJ não pode ser nulo."),
                                        QStringLiteral("Mensagem"), MB_ICONWARNING);
                Foca(dbeCPF_CNPJ);
            } else {
                MessageDlg(QStringLiteral("Erro durante a gravação dos dados.\r") + texto, mtError, {mbOK});
            }
        }
        // Aborting instead of returning false stops the caller as well, so no kind's screen opens
        // and the form does not close on a failed save.
        data::Abort();
    }
    // Drops the cached change, which must wait until the savepoint has succeeded; any earlier and
    // a failed write could not be repeated.
    qryEntidade->CommitUpdates();
    // Once stored, the code and the legal form are fixed, just as FormShow fixes them for an
    // existing record.
    dbeEntidade->SetEnabled(false);
    dbeEntidade->SetReadOnly(true);
    dbeEntidade->SetColor(clBtnFace);
    dbrgFormaJuridica->SetEnabled(false);
    return true;
}

void TF_Entidade2_Detalhe::B_GravaClick(TObject *) {
    ExecutaOnExit();
    // Aborts on an empty or duplicate document, so nothing below runs and the form stays open.
    VerificaCPFCNPJDuplicado();
    if (UsaServicoCEP() && FormaJuridica() != QLatin1String("E")) {
        // an unknown CEP is told, not passed over in silence
        RecusaResultadoCEP(cep_->Consulta(Campo(QStringLiteral("CEP")).AsString()));
    }
    // The data is written but not yet committed at this point. The modal result closes the form,
    // and FormCloseQuery does the remaining checks and the commit.
    if (AplicaEntidade()) {
        SetModalResult(mrOk);
    }
}

void TF_Entidade2_Detalhe::B_SairClick(TObject *) {
    VerificaEmailFaturamento();
    // Leaving does not discard anything by itself; unsaved changes are asked about in
    // FormCloseQuery.
    SetModalResult(mrCancel);
}

// Nothing is left to do here, as FormCloseQuery has saved, discarded or refused before the form
// gets this far.
void TF_Entidade2_Detalhe::FormClose(TObject *, TCloseAction &) {}

void TF_Entidade2_Detalhe::FormCloseQuery(TObject *, bool &CanClose) {
    // The answer starts as no, so each early return and each abort below keeps the form open; only
    // the last line allows it to close.
    CanClose = false;
    // an e-mail or telephone row typed and not yet posted is a change as well
    const std::vector<data::TDataSet *> linhas = basecomum::LinhasPendentes(this, qryEntidade);
    // With rows still pending, the e-mail check waits until they have been saved or dropped, so it
    // judges the contacts as they will remain.
    if (linhas.empty()) VerificaEmailFaturamento();
    if (Editando() || !linhas.empty()) {
        switch (Application->MessageBox(QStringLiteral("Deseja gravar os dados?"), QStringLiteral("Mensagem"),
                                        MB_YESNOCANCEL | MB_ICONQUESTION)) {
        case IDYES:
            // The entity is written before its e-mail and telephone rows. If its CEP is refused,
            // the method returns and the typed rows stay pending.
            if (Editando() && !AplicaEntidade()) return;
            basecomum::GravaLinhasPendentes(this, qryEntidade);
            if (!linhas.empty()) VerificaEmailFaturamento();
            break;
        case IDNO:
            // Three layers are undone: the contact rows being typed, the entity row being edited,
            // and a change that was posted but is still held in the cache.
            for (data::TDataSet *ds : linhas) basecomum::CancelaEdicao(ds);
            if (Editando()) qryEntidade->Cancel();
            if (qryEntidade->UpdatesPending()) qryEntidade->CancelUpdates();
            if (!linhas.empty()) VerificaEmailFaturamento();
            break;
        // Cancel keeps the form open with the changes as they are.
        default:
            return;
        }
    }
    // With telemarketing a mandatory telephone is looked for in the table and not in the FONE
    // field. The contact rows must therefore have been written by now, which is why this test
    // follows the question about saving.
    if (ConfigInt(QStringLiteral("OBRIGATORIEDADE_TELEFONE")) == 1 &&
        ConfigInt(QStringLiteral("UTILIZA_TELEMARKETING")) == 1 && qryEntidade->Active() &&
        !Banco()
             ->ExecuteScalar(
                 QStringLiteral("SELECT 1 FROM VORNA_VEN.TELEFONE_ENTIDADE WHERE ID_ENTIDADE = $1"),
                 {Campo(QStringLiteral("ID_ENTIDADE")).Value()})
             .isValid()) {
        MessageDlg(
            QStringLiteral(
                "É necessário inserir ao menos um telefone na aba \"Telefones\", por favor verifique! "),
            mtError, {mbOK});
        return;
    }
    // A new entity has to belong to at least one kind before it is committed. The ticks are read
    // before the kinds' queries are closed below.
    if (situacao == QLatin1String("N") && !Editando()) {
        bool algum = false;
        for (const Tipo &t : tipos_)
            algum = algum || t.cb->Checked();
        if (!algum) {
            MessageDlg(QStringLiteral("É necessario relacionar o novo registro a um Tipo de Entidade!"),
                       mtInformation, {mbOK});
            return;
        }
        // The employee code is kept in a member because the query is closed next and the field
        // could not be read after that.
        if (qryEntidade->Active())
            codigoFuncionarioVeiculo = Campo(QStringLiteral("CODIGO_FUNCIONARIO")).AsFloat();
        FechaTiposEntidade();
        qryEntidade->Close();
    }
    // The commit comes last, after the checks have passed. If it fails, the work has been rolled
    // back and the form stays open.
    if (!ConfirmaTransacao()) return;
    CanClose = true;
}

void TF_Entidade2_Detalhe::B_NovoClick(TObject *) {
    // Finishes the current record and starts another in the same window. The current one must have
    // a kind first, the same demand FormCloseQuery makes of a new record.
    VerificaEmailFaturamento();
    bool algum = false;
    for (const Tipo &t : tipos_)
        algum = algum || t.cb->Checked();
    if (!algum) {
        MessageDlg(QStringLiteral("É necessario relacionar o novo registro a um Tipo de Entidade!"),
                   mtInformation, {mbOK});
        return;
    }
    bool aplicou = true;
    if (Editando()) aplicou = AplicaEntidade();
    ConfirmaTransacao();
    // Identifier 0 loads no existing entity; the insert then gives the new row its own number from
    // the sequence.
    if (aplicou) PreparaDetalhe(0, true);
    // FormShow does not run again for the next record, so the state it gives a new one is set here
    // by hand: the code, the legal form and the first page open for input.
    situacao = QStringLiteral("N");
    dbrgFormaJuridica->SetEnabled(true);
    dbrgFormaJuridicaClick(dbrgFormaJuridica);
    dbeEntidade->SetEnabled(true);
    dbeEntidade->SetReadOnly(false);
    dbeEntidade->SetColor(clWindow);
    PageControl1->SetActivePage(tsDados);
    // LeDireitoCPFCNPJ or a registry lookup may have locked the document of the previous record,
    // so the box is opened again.
    dbeCPF_CNPJ->SetEnabled(true);
    dbeCPF_CNPJ->SetReadOnly(false);
    dbeCPF_CNPJ->SetColor(clWindow);
    Foca(dbeCPF_CNPJ);
}

// ---------------------------------------------------------------- activation and history

void TF_Entidade2_Detalhe::B_BloquearClick(TObject *) {
    // Switches the entity between active and inactive. Someone has to sign in for it, and the
    // right of that person counts, which need not be the user of the session. The switch is
    // written straight to the database and then shown in the loaded row.
    if (!qryEntidade->Active()) return;
    F_Login_Confirmacao = CreateForm<TF_Login_Confirmacao>(Application);
    // Frees the dialog on each way out, including the refusals below, which leave through an
    // abort. The dialog is needed until the name has been read.
    auto libera = qScopeGuard([] { FreeAndNil(F_Login_Confirmacao); });
    F_Login_Confirmacao->Senha->Clear();
    F_Login_Confirmacao->ShowModal();
    if (!F_Login_Confirmacao->conectou) return;
    // If the dialog does not supply the name of the signed-in user, the typed one is used.
    const QString autorizador = F_Login_Confirmacao->current_user.isEmpty()
                                    ? F_Login_Confirmacao->Usuario->Text()
                                    : F_Login_Confirmacao->current_user;
    data::TQuery q;
    q.SQL() << QStringLiteral(
                   "SELECT PERMITE_BLOQUEAR_ENTIDADE, PERMITE_DESBLOQUEAR_ENTIDADE FROM VORNA_RH.FUNCIONARIO")
            << QStringLiteral(" WHERE UPPER(USERNAME) = UPPER(:USUARIO)");
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(autorizador.trimmed());
    q.Open();
    const bool ativa = Campo(QStringLiteral("ATIVA")).AsInteger() != 0;
    // The first column holds the right to inactivate and the second the right to activate, so the
    // column follows from the present state. Someone without an employee row has neither.
    const int direito = q.IsEmpty() ? 0 : q.Fields(ativa ? 0 : 1)->AsInteger();
    if (direito != 1)
        Recusa(ativa ? QStringLiteral("Atenção! Usuário sem permissão para Inativar Entidade! Verifique! ")
                     : QStringLiteral("Atenção! Usuário sem permissão para Ativar Entidade! Verifique! "),
               mtError, nullptr);
    data::TDatabase *db = Banco();
    entidade::IniciaTransacao(db);
    const QVariant id = Campo(QStringLiteral("ID_ENTIDADE")).Value();
    const int novo = ativa ? 0 : 1;
    try {
        // The switch and its log entry stand or fall together, so no change of state is stored
        // without the name of who authorised it.
        entidade::EmSavepoint(db, QStringLiteral("ativacao"), [&] {
            db->Execute(
                QStringLiteral(
                    "UPDATE VORNA_VEN.ENTIDADE SET ATIVA = $1, DATA_BLOQUEIO_DESBLOQUEIO = "
                    "vorna.data_servidor(), USUARIO_BLOQUEIO_DESBLOQUEIO = TRIM(upper(session_user::text)) "
                    "WHERE ID_ENTIDADE = $2"),
                {novo, id});
            // who authorised it, beside the session's user the row records
            db->Execute(
                QStringLiteral("INSERT INTO VORNA.LOG_VORNA (USUARIO, DATA, FORM, ACTION, OBSERVACAO) VALUES "
                               "(upper(session_user::text), vorna.data_servidor(), $1, $2, $3)"),
                {QStringLiteral("TF_ENTIDADE2_DETALHE"),
                 novo ? QStringLiteral("ATIVAR") : QStringLiteral("INATIVAR"),
                 QStringLiteral("Entidade ") + id.toString() + QStringLiteral(" autorizado por ") +
                     autorizador.trimmed().toUpper()});
        });
    } catch (const std::exception &e) {
        // Recusa aborts, so the throw below is reached only for errors other than a lock.
        if (entidade::ErroDeBloqueio(e)) Recusa(entidade::MensagemRegistroEmUso(), mtWarning, nullptr);
        throw;
    }
    if (!Editando()) qryEntidade->Edit();
    Campo(QStringLiteral("ATIVA")).SetAsInteger(novo);
    // the database has the switch already; the row's copy must not write it again
    Campo(QStringLiteral("ATIVA")).SetValue(novo);
    // Applies the new state to the form at once: the caption, the notice, and which controls can
    // be used.
    MostraAtivacao();
    MessageDlg(novo ? QStringLiteral("Entidade Ativada com Sucesso!")
                    : QStringLiteral("Entidade Inativada com Sucesso!"),
               mtInformation, {mbOK});
}

void TF_Entidade2_Detalhe::B_HistoricoClick(TObject *) {
    if (historico_) historico_->ShowModal();
}

// ---------------------------------------------------------------- registry lookups

void TF_Entidade2_Detalhe::ConsultarDadosSefaz(const QString &CNPJ, const QString &UF, double codigoEmpresa,
                                               double codigoCliente, entidade::TTipoConsulta tipo) {
    // Queries the registry and uses the answer according to tipo. Cadastro fills a new record,
    // Consulta stores the result in the client's history, and ConsultaParcial offers the values
    // for an existing record and lets the user decide.
    if (!sefaz_) return;
    using entidade::TTipoConsulta;
    // This is a reference and not a copy: the lookups below refill XMLCadastro, and x then shows
    // the new answer.
    const TXMLCadastro &x = sefaz_->XMLCadastro;
    // Gives 1 if the tax regime mentions "SIMPLES" in any case and the registration status is not
    // "0". "Simples Nacional" with status "1" gives 1, and with status "0" it gives 0.
    auto simples = [&x] {
        return x.RegimeApuracao.toUpper().contains(QStringLiteral("SIMPLES")) &&
                       x.SituacaoCadastro != QLatin1String("0")
                   ? 1
                   : 0;
    };
    switch (tipo) {
    case TTipoConsulta::Cadastro: {
        const int r = sefaz_->ConsultaNovoCNPJ(codigoEmpresa, CNPJ);
        // Results 0, 1 and 3 come with usable data; 3 says that the CEP in it is invalid, which is
        // reported after the fields are filled.
        if (r != 0 && r != 1 && r != 3) return;
        // The fields can be set only while the row is being edited, so an answer that finds it
        // otherwise is not used.
        if (!Editando()) return;
        Campo(QStringLiteral("NOME")).SetAsString(x.Nome);
        Campo(QStringLiteral("FANTASIA")).SetAsString(x.Fantasia);
        Campo(QStringLiteral("RG_INSCRICAO")).SetAsString(x.IE);
        Campo(QStringLiteral("ENDERECO")).SetAsString(x.Endereco);
        Campo(QStringLiteral("NUMERO")).SetAsString(x.Numero);
        Campo(QStringLiteral("BAIRRO")).SetAsString(x.Bairro);
        Campo(QStringLiteral("CIDADE")).SetAsString(x.Cidade);
        Campo(QStringLiteral("CEP")).SetAsString(x.CEP);
        Campo(QStringLiteral("UF")).SetAsString(x.UF);
        Campo(QStringLiteral("CODIGO_CNAE")).SetAsString(x.CNAE);
        Campo(QStringLiteral("SIMPLES_NACIONAL")).SetAsInteger(simples());
        // The data now belongs to this CNPJ, so the number and the legal form are locked; changing
        // them would leave another company's data in the record.
        dbeCPF_CNPJ->SetReadOnly(true);
        dbrgFormaJuridica->SetEnabled(false);
        if (r == 3) {
            MessageDlg(
                QStringLiteral(
                    "A consulta de dados no WebService retornou um CEP inválido! Será necessário corrigir "
                    "essa informação."),
                mtWarning, {mbOK});
            if (dbeCEP->Enabled()) {
                Foca(dbeCEP);
                dbeCEP->SelectAll();
            }
        }
        return;
    }
    case TTipoConsulta::Consulta: {
        int r = 0;
        // An answer already held for the same CNPJ is used again, with r left at 0, which spares a
        // second request.
        if (x.CNPJ != CNPJ) r = sefaz_->ConsultaCNPJ(codigoEmpresa, CNPJ, UF);
        if (r != 0 && r != 1) return;
        data::TDatabase *db = Banco();
        // The occurrence and the block that may follow from it are one change, so a client is not
        // blocked without the record that explains it.
        entidade::EmSavepoint(db, QStringLiteral("consulta_cadastro"), [&] {
            // Keeps the full answer as a file in the client's occurrences. Its name is made of the
            // CNPJ's digits and the current day, month and year.
            db->Execute(
                QStringLiteral(
                    "INSERT INTO VORNA_FIN.OCORRENCIA_CLIENTE (SEQUENCIAL_OCORRENCIA_CLIENTE, "
                    "CODIGO_CLIENTE, DATA, TIPO_CONSULTA, TIPO_OCORRENCIA, HISTORICO, DATA_CRIACAO, USUARIO, "
                    "NOME_ARQUIVO, ARQUIVO) VALUES (nextval('vorna_fin.sq_ocorrencia_cliente'), $1, "
                    "vorna.data_servidor(), 'Z', 0, 'Consulta Automática Sefaz', vorna.data_servidor(), "
                    "upper(session_user::text), $2, $3)"),
                {codigoCliente,
                 SomenteNumeros(CNPJ) + QDate::currentDate().toString(QStringLiteral("ddMMyyyy")) +
                     QStringLiteral(".xml"),
                 x.XML});
            // Any status other than "1", a blank one included, enters a block for the client.
            if (x.SituacaoCadastro != QLatin1String("1"))
                db->Execute(
                    QStringLiteral(
                        "INSERT INTO VORNA_FIN.HISTORICO_BLOQUEIO_CLIENTE (ID_HISTORICO_BLOQUEIO, DATA, "
                        "MOTIVO, TIPO, CODIGO_CLIENTE, USUARIO, TIPO_MOTIVO) VALUES "
                        "(nextval('vorna_fin.sq_historico_bloqueio_cliente'), vorna.data_servidor(), "
                        "'NEGATIVADO - INATIVO NA SEFAZ', 'B', $1, upper(session_user::text), 7)"),
                    {codigoCliente});
        });
        // Forgets the number, so the next call asks the registry anew instead of storing this
        // answer again.
        sefaz_->XMLCadastro.CNPJ.clear();
        return;
    }
    case TTipoConsulta::ConsultaParcial: {
        const int r = sefaz_->ConsultaCNPJ(codigoEmpresa, CNPJ, UF);
        if (r == 0 || r == 1) {
            // The CNAE and the simplified tax option are taken over without a question; the other
            // values wait for the user's consent.
            if (!Editando()) qryEntidade->Edit();
            Campo(QStringLiteral("CODIGO_CNAE")).SetAsString(x.CNAE);
            Campo(QStringLiteral("SIMPLES_NACIONAL")).SetAsInteger(simples());
            QString pergunta = QStringLiteral("Atualizar Dados?");
            // The order must match campos below, because a value and its field are paired by
            // position: the third entry, the state registration, goes into RG_INSCRICAO.
            const std::pair<const char *, QString> valores[] = {
                {"Nome: ", x.Nome},     {"Fantasia: ", x.Fantasia},
                {"I.E.: ", x.IE},       {"Endereço: ", x.Endereco},
                {"Número: ", x.Numero}, {"Bairro: ", x.Bairro},
                {"Cidade: ", x.Cidade}, {"UF: ", x.UF},
                {"CEP: ", x.CEP}};
            bool algum = false;
            // Blank values are left out of the question and also skipped when copying, so an
            // incomplete answer does not erase data the record has.
            for (const auto &[rotulo, valor] : valores)
                if (!valor.isEmpty()) {
                    pergunta += QLatin1Char('\n') + QString::fromUtf8(rotulo) + valor;
                    algum = true;
                }
            // If the answer brought none of these values there is nothing to confirm, and the
            // question is not asked.
            if (algum && MessageDlg(pergunta, mtConfirmation, mbYesNo) == mrYes) {
                const char *campos[] = {"NOME",   "FANTASIA", "RG_INSCRICAO", "ENDERECO", "NUMERO",
                                        "BAIRRO", "CIDADE",   "UF",           "CEP"};
                for (size_t i = 0; i < std::size(campos); ++i)
                    if (!valores[i].second.isEmpty())
                        Campo(QLatin1String(campos[i])).SetAsString(valores[i].second);
            }
        }
        // Tests the field and not the answer: after a failed lookup the user is sent to type the
        // data only if the record has no CNAE from before.
        if (Campo(QStringLiteral("CODIGO_CNAE")).AsString().isEmpty())
            MessageDlg(QStringLiteral("A consulta não retonou os dados, favor inserir manualmente!"),
                       mtInformation, {mbOK});
        return;
    }
    // This kind of lookup changes nothing in the record.
    case TTipoConsulta::Pesquisa:
        return;
    }
}
