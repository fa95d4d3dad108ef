/*
 * Builds and drives the client screen of an entity record around one cached row, found by the
 * ID_ENTIDADE that F_Entidade2_Detalhe holds open. The constructor creates datasets, tabs and
 * handlers and opens the row; FormShow opens the detail lists, starts the insert or edit and
 * applies the user's rights. GravaCliente copies the entity's data in, posts through the numbered
 * checks of qryClienteBeforePost and applies the row inside a savepoint. Lookups and postal-code
 * handlers write into the same row, so they need it in editing. The flag editavel_ locks the
 * screen, and refusals leave through data::Abort.
 */
#include "entities/kinds/client/U_Entidade2_Cliente.h"

#include "entities/core/GradeEntidade.h"
#include "entities/core/U_CEP.h"
#include "entities/core/U_Entidade2_Detalhe.h"
#include "entities/core/U_Entidade2_Tipos.h"
#include "entities/kinds/client/EnderecoCEP.h"
#include "entities/kinds/client/U_Entidade2_Cliente_Anexo.h"
#include "entities/kinds/client/U_Entidade2_Cliente_ECF.h"
#include "entities/kinds/client/U_Entidade2_Cliente_Local_Entrega.h"
#include "entities/kinds/client/U_Entidade2_Cliente_Proprietario.h"
#include "entities/kinds/supplier/GravacaoDialogo.h"
#include "frame/U_Rotinas_Banco.h"
#include "frame/U_Rotinas_Interface.h"
#include "frame/forms/C_BaseComum.h"
#include "frame/forms/C_PesquisaGlobal.h"
#include "frame/forms/C_PesquisaGlobal5.h"
#include "platform/os/Shell.h"

#include <QDesktopServices>
#include <QScopeGuard>

using namespace ui;

// Points at the open instance: the constructor sets it just before the client row is opened, and
// the destructor clears it only while it still points at the instance being destroyed. With two
// instances the one built last is the one found here.
TF_Entidade2_Cliente *F_Entidade2_Cliente = nullptr;

namespace {

// Names the billing address, district, city and state columns in the order the postal-code helpers
// of namespace cliente take them. Handing over names lets those helpers work on the billing fields
// of the row without knowing this screen.
cliente::CamposEndereco Cobranca() {
    return {QStringLiteral("ENDERECO_COBRANCA"), QStringLiteral("BAIRRO_COBRANCA"),
            QStringLiteral("CIDADE_COBRANCA"), QStringLiteral("UF_COBRANCA")};
}

// The client row's columns the screen writes (key and code apart).
const QStringList &Colunas() {
    // Split once, on the first call, at single spaces: a missing space at the end of one literal
    // would fuse two names, and a doubled one would yield an empty name. Each name serves both as
    // table column and as statement parameter, so it has to exist in VORNA_FIN.CLIENTE and as a
    // field of qryCliente. The joined descriptions are absent, and so are LIMITE_CREDITO and
    // LIMITE_CREDITO_AJUSTADO; a changed limit leaves through InsereLimiteCredito instead.
    static const QStringList c =
        QStringLiteral(
            "RAZAO_SOCIAL NOME_FANTAZIA TIPO_PESSOA CGC INSCRICAO_ESTADUAL INSCRICAO_MUNICIPAL ENDERECO "
            "NUMERO BAIRRO "
            "CEP CIDADE UF CODIGO_CIDADE FONE FAX E_MAIL CAIXA_POSTAL PONTO_REFERENCIA LATITUDE LONGITUDE "
            "ENDERECO_COBRANCA NUMERO_COBRANCA BAIRRO_COBRANCA CEP_COBRANCA CIDADE_COBRANCA UF_COBRANCA "
            "CODIGO_CIDADE_COBRANCA FONE_COBRANCA FAX_COBRANCA E_MAIL_COBRANCA CAIXA_POSTAL_COBRANCA "
            "CNPJ_COBRANCA "
            "LATITUDE_COBRANCA LONGITUDE_COBRANCA PONTO_REFERENCIA_COBRANCA CGC_MATRIZ "
            "SEQUENCIAL_REGIAO_VENDA "
            "SEQUENCIAL_SITUACAO_CLIENTE ID_SETOR_ENTREGA SEQUENCIA_ENTREGA HORARIO_ENTREGA ID_CIDADE_REGIAO "
            "SUFRAMA "
            "DATA_VALIDADE_SUFRAMA ORGAO_PUBLICO ID_TIPO_CADASTRO CONTATO CARGO_CONTATO CODIGO_EAN "
            "SEQUENCIAL_TIPO_CLIENTE ID_CLIENTE_TAMANHO ID_TIPO_ATENDIMENTO ID_CLIENTE_METRAGEM "
            "ID_CLIENTE_FUNCIONARIOS BANDEJADO ID_PUBLICO_VENDAS ID_CANAL_VENDAS ID_CLIENTE_NIVEIS "
            "CODIGO_CONTA_CONTABIL SEQUENCIAL_TABELA_PRECO ID_TIPO_TABELA ID_TIPO_FATURAMENTO "
            "ID_ARQUIVO_FATURAMENTO "
            "ID_LAYOUT_ARQUIVO_EXP_REC LAYOUT_ETQ_CLIENTE_EXPEDICAO INCLUIR_TAXA_ADICIONAL "
            "PERMITIR_DESCONTO_ESPECIAL "
            "TIPO_TROCA ESPECIE_PAGAMENTO QUEBRA_NOTA_ITENS TOTAL_ITENS_QUEBRA QUEBRA_NOTA_LINHA "
            "QUANTIDADE_DIAS_BLOQUEIO BLOQUEIO_AUTOMATICO PERCENTUAL_MORA_DIARIA SEQUENCIAL_MODELO_ROTULO "
            "REGIME_RICMS_DECRETO_49113 ISENTO_SUBSTITUICAO_TRIBUTARIA CALCULA_ICMSST_ANTECIPADO "
            "MOTIVO_ICMSST_ANTECIPADO LIMINAR_EXCLUIR_ICMS_BASE_PIS BENEFICIO_PIS_COFINS ALIQUOTA_PIS "
            "ALIQUOTA_COFINS OBS_PIS_COFINS_BENEFICIO CONSUMIDOR_FINAL INCLUIR_TELEMARKETING "
            "UTILIZA_PARAMETRO_EXPORTACAO ISENTA_PEPS EXIGE_INF_PEDIDO_COMPRA_XML "
            "PERMITE_EXPEDIR_PROD_VENCIDO "
            "COBRAR_FRETE_VENDA CODIGO_MODALIDADE_FRETE ENVIAR_ARQUIVO_EXPEDICAO_EMAIL "
            "UTILIZA_DIAS_FIXOS_VENCIMENTO "
            "TIPO_DIAS_PERMITIDOS DIAS_VENCIMENTO_PERMITIDOS DIAS_SEMANA_PERMITIDOS HORARIO_RECEBIMENTO "
            "FORMA_ANALISE_CREDITO DESCONTO_VENDA_ECF EXPORTAR_MODULO_PDV OBSERVACAO ORIGEM")
            .split(QLatin1Char(' '));
    return c;
}
// Written by the insert only.
const QStringList &ColunasInsercao() {
    // These join the column and value lists of the insert but not the SET list, so a change to one
    // of them on an existing client is not written by upd_Cliente.
    static const QStringList c =
        QStringLiteral(
            "COMPRA_SEG_HORARIO COMPRA_TER_HORARIO COMPRA_QUA_HORARIO COMPRA_QUI_HORARIO COMPRA_SEX_HORARIO "
            "COMPRA_SAB_HORARIO LIMITE_CREDITO_SOLICITADO STATUS_COMPRA DATA_CADASTRO")
            .split(QLatin1Char(' '));
    return c;
}

// The update statements of a table keyed by one column.
void Tabela(data::TUpdateSQL *u, const QString &tabela, const QString &chave, const QStringList &colunas,
            bool insereChave = true) {
    // Three parallel lists: the SET pairs, the column names and the parameters. With table T, key
    // K and columns A and B the result is "UPDATE T SET A = :A, B = :B WHERE K = :OLD_K", "INSERT
    // INTO T (K, A, B) VALUES (:K, :A, :B)" and "DELETE FROM T WHERE K = :OLD_K". The lines are
    // appended, so the update object must come in with empty statements.
    QStringList sets, nomes, valores;
    for (const QString &c : colunas) {
        sets << c + QStringLiteral(" = :") + c;
        nomes << c;
        valores << QLatin1Char(':') + c;
    }
    u->ModifySQL << QStringLiteral("UPDATE ") + tabela + QStringLiteral(" SET ") +
                        sets.join(QStringLiteral(", "))
                 << QStringLiteral(" WHERE ") + chave + QStringLiteral(" = :OLD_") + chave;
    // The key enters after the loop, so it is never part of the SET list and an update cannot move
    // a row to another key. It goes to the front of both remaining lists, which keeps every name
    // level with its parameter.
    if (insereChave) {
        nomes.prepend(chave);
        valores.prepend(QLatin1Char(':') + chave);
    }
    u->InsertSQL << QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (") +
                        nomes.join(QStringLiteral(", ")) + QLatin1Char(')')
                 << QStringLiteral("VALUES (") + valores.join(QStringLiteral(", ")) + QLatin1Char(')');
    u->DeleteSQL << QStringLiteral("DELETE FROM ") + tabela + QStringLiteral(" WHERE ") + chave +
                        QStringLiteral(" = :OLD_") + chave;
}

// Null when the entity record's screen is not there, so callers test the pointer. The query
// belongs to that screen and is only read through this helper.
data::TQuery *Entidade() {
    return F_Entidade2_Detalhe ? F_Entidade2_Detalhe->qryEntidade : nullptr;
}
// Without an open entity query the answer is an invalid QVariant, which reads as null, 0 or an
// empty text. FormShow and LeAjustes build on that: a null ATIVA counts as an active entity.
QVariant CampoEntidade(const char *nome) {
    data::TQuery *e = Entidade();
    return e && e->Active() ? e->FieldByName(QLatin1String(nome)).Value() : QVariant();
}
// Takes the setting from the configuration row the entity record already holds open and asks
// LeConfiguracao only when that row is not available. The same name must therefore be valid both
// as a column of Q_ConfigVorna and as a configuration key.
QVariant AjusteEntidade(const char *nome) {
    if (!F_Entidade2_Detalhe || !F_Entidade2_Detalhe->Q_ConfigVorna ||
        !F_Entidade2_Detalhe->Q_ConfigVorna->Active() || F_Entidade2_Detalhe->Q_ConfigVorna->IsEmpty())
        return LeConfiguracao(QLatin1String(nome));
    return F_Entidade2_Detalhe->Q_ConfigVorna->FieldByName(QLatin1String(nome)).Value();
}
QString TipoPessoaEntidade() {
    return F_Entidade2_Detalhe ? F_Entidade2_Detalhe->FormaJuridica() : QString();
}
// Moving the focus is a courtesy that may fail quietly. Recusa calls this right before its Abort,
// so an exception escaping from SetFocus would take the place of the refusal and skip the Abort.
void Foca(TWinControl *c) {
    try {
        if (c && c->CanFocus()) c->SetFocus();
    } catch (...) {
    }
}
// Zero counts as not filled in, because the code columns use it for "none". After trimming, " 0 "
// is empty, while "00" and "0.00" are not: the comparison is on the text, not on the number.
bool Vazio(const QVariant &v) {
    return v.isNull() || v.toString().trimmed().isEmpty() || v.toString().trimmed() == QLatin1String("0");
}

} // namespace

// The order in here matters. The client query is sent first and opened last: its AfterOpen writes
// to Label5 and dbgRede and uses MASK_CNPJ, and its data-change handler touches the due-day
// controls and the save button, so all of them must exist before Open. F_Entidade2_Detalhe should
// already have its entity open, since the key of the client row is taken from it at once.
TF_Entidade2_Cliente::TF_Entidade2_Cliente(TComponent *AOwner)
    : TF_DetailGrid2(AOwner), qryCliente(std::make_unique<data::TQuery>()),
      upd_Cliente(std::make_unique<data::TUpdateSQL>()), dsCliente(std::make_unique<data::TDataSource>()),
      qryMatriz(std::make_unique<data::TQuery>()), qryFilial(std::make_unique<data::TQuery>()),
      dsMatriz(std::make_unique<data::TDataSource>()), dsFilial(std::make_unique<data::TDataSource>()),
      Q_Bloqueio(std::make_unique<data::TQuery>()), dsBloqueio(std::make_unique<data::TDataSource>()),
      Q_Entidade2_Proprietario(std::make_unique<data::TQuery>()),
      upd_Proprietario(std::make_unique<data::TUpdateSQL>()),
      dsProprietario(std::make_unique<data::TDataSource>()),
      qryLocalEntrega(std::make_unique<data::TQuery>()),
      upd_LocalEntrega(std::make_unique<data::TUpdateSQL>()),
      dsLocalEntrega(std::make_unique<data::TDataSource>()) {
    SetName(QStringLiteral("F_Entidade2_Cliente"));
    SetCaption(QStringLiteral("Entidade Cliente"));
    // nineteen tabs side by side
    SetBounds(0, 0, 1290, 640);
    SetBorderStyle(bsSingle);
    B_Novo->SetVisible(false);
    B_Novo->SetWidth(0);

    // ---- the client row, with the descriptions of what it keeps by key
    qryCliente->Name = QStringLiteral("qryCliente");
    // Post only changes the row in memory; the database is written when GravaCliente applies it.
    // Dropping work therefore takes two steps, Cancel for the open edit and CancelUpdates for what
    // was posted but not applied, as FormCloseQuery does.
    qryCliente->CachedUpdates = true;
    // Left joins keep a client that has no ledger account, price table, layout or credit request.
    // The adjusted limit picks its source by sign: a stored 5000 shows 5000; a stored -1 with a
    // request for 2000 shows 2000, and 0 without a request; a stored 0 or NULL shows the requested
    // value as it is, which may be NULL. INFO_SITUACAO is computed here and is not among the
    // columns written back.
    qryCliente->SQL()
        << QStringLiteral(
               "SELECT C.*, CC.CONTA, CC.DESCRICAO AS DESCRICAO_CONTA, TC.CODIGO AS CODIGO_TIPO_CADASTRO,")
        << QStringLiteral("       TC.DESCRICAO AS DESCRICAO_TIPO_CADASTRO, TP.NUMERO_TABELA, TP.DESCRICAO AS "
                          "DESCRICAO_TABELA_PRECO,")
        << QStringLiteral(
               "       AC.DESCRICAO AS DESC_FORMA_ANALISE_CREDITO, LS.VALOR_SOLICITADO, LS.SITUACAO,")
        << QStringLiteral("       LE.DESCRICAO AS LAYOUT_ETQ_CLIENTE_DESCRICAO, LA.DESCRICAO AS DESCRICAO_LAYOUT,")
        << QStringLiteral(
               "       CASE LS.SITUACAO WHEN 'A' THEN 'Aprovado' WHEN 'P' THEN 'Pendente' WHEN 'E' THEN "
               "'Em Avaliação' WHEN 'C' THEN 'Recusada' END AS INFO_SITUACAO,")
        << QStringLiteral("       CASE WHEN C.LIMITE_CREDITO > 0 THEN C.LIMITE_CREDITO")
        << QStringLiteral("            WHEN C.LIMITE_CREDITO < 0 THEN COALESCE(LS.VALOR_SOLICITADO, 0)")
        << QStringLiteral("            ELSE LS.VALOR_SOLICITADO END AS LIMITE_CREDITO_AJUSTADO")
        << QStringLiteral("  FROM VORNA_FIN.V_CLIENTE C")
        << QStringLiteral("  LEFT JOIN VORNA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = "
                          "C.CODIGO_CONTA_CONTABIL")
        << QStringLiteral(
               "  LEFT JOIN VORNA_FIN.TIPO_CADASTRO TC ON TC.ID_TIPO_CADASTRO = C.ID_TIPO_CADASTRO")
        << QStringLiteral("  LEFT JOIN VORNA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = "
                          "C.SEQUENCIAL_TABELA_PRECO")
        << QStringLiteral("  LEFT JOIN VORNA_FIN.TIPO_ANALISE_CREDITO AC ON AC.ID_TIPO_ANALISE_CREDITO = "
                          "C.FORMA_ANALISE_CREDITO")
        << QStringLiteral("  LEFT JOIN VORNA_VEN.LAYOUT_EXP LE ON LE.ID_LAYOUT_EXP = C.LAYOUT_ETQ_CLIENTE_EXPEDICAO")
        << QStringLiteral("  LEFT JOIN VORNA_VEN.LAYOUT_ARQUIVO_EXP_REC LA ON LA.ID_LAYOUT_ARQUIVO_EXP_REC = "
                          "C.ID_LAYOUT_ARQUIVO_EXP_REC")
        << QStringLiteral(
               "  LEFT JOIN VORNA_FIN.LIMITE_SOLICITACAO LS ON LS.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND "
               "LS.ID_LIMITE_SOLICITACAO = C.ID_LIMITE_SOLICITACAO")
        << QStringLiteral(" WHERE C.ID_ENTIDADE = :ID_ENTIDADE ORDER BY C.RAZAO_SOCIAL");
    // The client of the entity the entity record holds open: its row is read
    // on the server while the tabs are built (opened at the end).
    qryCliente->ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(CampoEntidade("ID_ENTIDADE"));
    // Without an entity the key is null, so 0 is bound in its place and the statement goes out
    // with a number. This has to be settled before SendAhead, which sends the statement with the
    // parameters it has by then.
    if (qryCliente->ParamByName(QStringLiteral("ID_ENTIDADE")).Value.isNull())
        qryCliente->ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsInteger(0);
    qryCliente->SendAhead();
    {
        // Written out by hand rather than through Tabela because this table differs in three ways:
        // rows are read from the view V_CLIENTE but written to CLIENTE, the update and delete find
        // the row by ID_ENTIDADE while the insert stores CODIGO_CLIENTE as well, and a few values
        // are wrapped in COALESCE. Names and values must keep the same positions, since one
        // position is looked up by name and replaced below.
        QStringList sets, nomes, valores;
        for (const QString &c : Colunas()) {
            sets << c + QStringLiteral(" = :") + c;
            nomes << c;
            valores << QLatin1Char(':') + c;
        }
        for (const QString &c : ColunasInsercao()) {
            nomes << c;
            valores << QLatin1Char(':') + c;
        }
        // a client without a state registration is stored as '0'
        valores[nomes.indexOf(QStringLiteral("INSCRICAO_ESTADUAL"))] =
            QStringLiteral("COALESCE(:INSCRICAO_ESTADUAL, '0')");
        // IMPRIMIR_PESO_PADRAO_DANFE is kept out of Colunas because its value is wrapped: a null
        // in the row is stored as 0, here and in the insert. Adding it to the list as well would
        // name the column twice in one statement.
        upd_Cliente->ModifySQL
            << QStringLiteral("UPDATE VORNA_FIN.CLIENTE SET ") + sets.join(QStringLiteral(", ")) +
                   QStringLiteral(", IMPRIMIR_PESO_PADRAO_DANFE = COALESCE(:IMPRIMIR_PESO_PADRAO_DANFE, 0)")
            << QStringLiteral(" WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE");
        upd_Cliente->InsertSQL << QStringLiteral(
                                      "INSERT INTO VORNA_FIN.CLIENTE (CODIGO_CLIENTE, ID_ENTIDADE, ") +
                                      nomes.join(QStringLiteral(", ")) +
                                      QStringLiteral(", IMPRIMIR_PESO_PADRAO_DANFE)")
                               << QStringLiteral("VALUES (:CODIGO_CLIENTE, :ID_ENTIDADE, ") +
                                      valores.join(QStringLiteral(", ")) +
                                      QStringLiteral(", COALESCE(:IMPRIMIR_PESO_PADRAO_DANFE, 0))");
        upd_Cliente->DeleteSQL << QStringLiteral(
            "DELETE FROM VORNA_FIN.CLIENTE WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE");
    }
    qryCliente->UpdateObject = upd_Cliente.get();
    dsCliente->SetDataSet(qryCliente.get());
    // Runs at each open, after the fields exist. The document label and the CGC mask depend on the
    // kind of person, so they go through AplicaDocumento; the remaining masks and formats are the
    // same for every client.
    qryCliente->AfterOpen = [this](data::TDataSet *d) {
        AplicaDocumento(cliente::Onde::Abertura);
        d->FieldByName(QStringLiteral("CGC_MATRIZ")).EditMask = MASK_CNPJ;
        // In an edit mask ">" turns what follows into capitals and "l" allows a letter without
        // demanding it: "sp" becomes "SP", and the field may also stay empty.
        d->FieldByName(QStringLiteral("UF_COBRANCA")).EditMask = QStringLiteral(">ll");
        d->FieldByName(QStringLiteral("LIMITE_CREDITO")).DisplayFormat = QStringLiteral("###,###,##0.00");
        d->FieldByName(QStringLiteral("LIMITE_CREDITO_AJUSTADO")).DisplayFormat =
            QStringLiteral("###,###,##0.00");
        d->FieldByName(QStringLiteral("DESCONTO_VENDA_ECF")).DisplayFormat = QStringLiteral("##0.00");
    };
    qryCliente->BeforePost = [this](data::TDataSet *d) { qryClienteBeforePost(d); };
    qryCliente->AfterInsert = [this](data::TDataSet *d) { qryClienteAfterInsert(d); };
    // a locked screen is never put into editing
    qryCliente->BeforeInsert = [this](data::TDataSet *) {
        if (!editavel_) data::Abort();
    };
    // One guard serves both events. FormShow sets editavel_ before it calls Insert or Edit itself,
    // for with the flag still false those calls would end in the Abort here.
    qryCliente->BeforeEdit = qryCliente->BeforeInsert;
    // Both events lead to the same handler: the save button depends on the state of the row, while
    // the network lists and the due-day controls depend on its values.
    dsCliente->OnDataChange = [this](data::TDataSource *) { dsClienteDataChange(); };
    dsCliente->OnStateChange = [this](data::TDataSource *) { dsClienteDataChange(); };

    // ---- the network: the head office of the row's CGC_MATRIZ and its branches
    qryMatriz->SQL() << QStringLiteral(
        "SELECT C.CGC_MATRIZ, E.NOME FROM VORNA_FIN.CLIENTE C JOIN VORNA_VEN.ENTIDADE E ON E.ID_ENTIDADE = "
        "C.ID_ENTIDADE WHERE C.CGC_MATRIZ = :CGC_MATRIZ AND C.CGC = C.CGC_MATRIZ");
    // The mask is read from the member when the query opens, not when this handler is set.
    // MASK_CNPJ is loaded near the end of the constructor, before the client row's first change
    // event opens this query.
    qryMatriz->AfterOpen = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("CGC_MATRIZ")).EditMask = MASK_CNPJ;
    };
    dsMatriz->SetDataSet(qryMatriz.get());
    // Branches are the clients that name the same head office but whose own document differs from
    // it. The head office itself is left out that way, while the client on the screen appears in
    // the list when it is a branch. The first column must stay the document, as AplicaDocumento
    // retitles column 0 of the grid.
    qryFilial->SQL() << QStringLiteral(
        "SELECT E.CPF_CNPJ, E.NOME, E.FANTASIA FROM VORNA_FIN.CLIENTE C JOIN VORNA_VEN.ENTIDADE E ON "
        "E.ID_ENTIDADE = C.ID_ENTIDADE WHERE C.CGC_MATRIZ = :CGC_MATRIZ AND E.CPF_CNPJ <> C.CGC_MATRIZ ORDER "
        "BY "
        "E.NOME");
    dsFilial->SetDataSet(qryFilial.get());

    // A history to look at only: no update object is attached. TIPO 'B' reads as blocked and
    // anything else, a NULL included, as unblocked; the oldest entry comes first.
    Q_Bloqueio->SQL() << QStringLiteral(
        "SELECT DATA, MOTIVO, TIPO, CASE WHEN TIPO = 'B' THEN 'Bloqueado' ELSE 'Desbloqueado' END AS "
        "DESCRICAO_TIPO, USUARIO FROM VORNA_FIN.HISTORICO_BLOQUEIO_CLIENTE WHERE CODIGO_CLIENTE = "
        ":CODIGO_CLIENTE "
        "ORDER BY DATA");
    dsBloqueio->SetDataSet(Q_Bloqueio.get());

    Q_Entidade2_Proprietario->Name = QStringLiteral("Q_Entidade2_Proprietario");
    Q_Entidade2_Proprietario->CachedUpdates = true;
    Q_Entidade2_Proprietario->SQL() << QStringLiteral(
        "SELECT ID_CLIENTE_PROPRIETARIO, CODIGO_CLIENTE, NOME, CPF, PERCENTUAL, DATA_ENTRADA FROM "
        "VORNA_FIN.CLIENTE_PROPRIETARIO WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE ORDER BY NOME");
    // The key takes part in the insert, because the AfterInsert handler below draws it from the
    // sequence while the row is still in memory. A later change or delete can then find the row by
    // the number it already has.
    Tabela(upd_Proprietario.get(), QStringLiteral("VORNA_FIN.CLIENTE_PROPRIETARIO"),
           QStringLiteral("ID_CLIENTE_PROPRIETARIO"),
           {QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("NOME"), QStringLiteral("CPF"),
            QStringLiteral("PERCENTUAL"), QStringLiteral("DATA_ENTRADA")});
    Q_Entidade2_Proprietario->UpdateObject = upd_Proprietario.get();
    dsProprietario->SetDataSet(Q_Entidade2_Proprietario.get());
    Q_Entidade2_Proprietario->AfterOpen = [](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("PERCENTUAL")).DisplayFormat = QStringLiteral("##0.00");
    };
    // Gives a new owner its client, its own number and a share of 0. CodigoCliente answers 0 while
    // the client has no code, so ProprietarioClick lets GaranteCliente save the client before an
    // owner is added.
    Q_Entidade2_Proprietario->AfterInsert = [this](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente());
        d->FieldByName(QStringLiteral("ID_CLIENTE_PROPRIETARIO"))
            .SetValue(qint64(ProximoSequencial(QStringLiteral("vorna_fin.sq_cliente_proprietario"))));
        d->FieldByName(QStringLiteral("PERCENTUAL")).SetAsInteger(0);
    };
    // The share this check compares against comes from old_percentual, which ProprietarioClick
    // sets before it opens the dialog.
    Q_Entidade2_Proprietario->BeforePost = [this](data::TDataSet *d) { ProprietarioBeforePost(d); };

    qryLocalEntrega->Name = QStringLiteral("qryLocalEntrega");
    qryLocalEntrega->CachedUpdates = true;
    qryLocalEntrega->SQL() << QStringLiteral(
        "SELECT SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, CODIGO_LOCAL, CODIGO_CIDADE, UF, ENDERECO, NUMERO, "
        "BAIRRO, CIDADE, CEP, TELEFONE, CNPJ_COBRANCA, INSCRICAO_ESTADUAL, NUMERO_MATRICULA, ITINERARIO, "
        "RAZAO_SOCIAL, LATITUDE, LONGITUDE, PONTO_REFERENCIA FROM VORNA_FIN.LOCAL_ENTREGA WHERE "
        "CODIGO_CLIENTE = "
        ":CODIGO_CLIENTE ORDER BY SEQUENCIAL_LOCAL_ENTREGA");
    // the insert stores the number drawn for the new place, so a change or
    // delete before the list is reopened finds its own row
    Tabela(upd_LocalEntrega.get(), QStringLiteral("VORNA_FIN.LOCAL_ENTREGA"),
           QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA"),
           QStringLiteral(
               "CODIGO_CLIENTE CODIGO_LOCAL CODIGO_CIDADE UF ENDERECO NUMERO BAIRRO CIDADE CEP TELEFONE "
               "CNPJ_COBRANCA INSCRICAO_ESTADUAL NUMERO_MATRICULA ITINERARIO RAZAO_SOCIAL LATITUDE "
               "LONGITUDE PONTO_REFERENCIA")
               .split(QLatin1Char(' ')));
    qryLocalEntrega->UpdateObject = upd_LocalEntrega.get();
    dsLocalEntrega->SetDataSet(qryLocalEntrega.get());
    qryLocalEntrega->AfterOpen = [](data::TDataSet *d) {
        d->FieldByName(QStringLiteral("UF")).EditMask = QStringLiteral(">ll");
        // The "1" in the second part of the mask keeps the literal characters in the value, so the
        // hyphen is stored with the digits, as in "01310-100"; "_" marks the places still to be
        // typed.
        d->FieldByName(QStringLiteral("CEP")).EditMask = QStringLiteral("00000\\-000;1;_");
    };
    // One drawn number serves twice: as the row's key and, turned into text, as the first proposal
    // for the place's code. Drawing 57 gives key 57 and code "57"; the code is an ordinary column
    // that can change later, while the key identifies the row.
    qryLocalEntrega->AfterInsert = [this](data::TDataSet *d) {
        const qint64 n = qint64(ProximoSequencial(QStringLiteral("VORNA_FIN.SQ_LOCAL_ENTREGA")));
        d->FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente());
        d->FieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).SetValue(n);
        d->FieldByName(QStringLiteral("CODIGO_LOCAL")).SetAsString(QString::number(n));
    };

    // ---- the tabs
    PageControl1 = Make<TPageControl>(this, QStringLiteral("PageControl1"), this);
    PageControl1->SetBounds(0, 40, 1290, 600);
    // Pages stand in the order of these calls. For the main tabs that affects only the look, but
    // the preference pages are also addressed by position, here and in AplicaAparencia.
    auto aba = [this](TPageControl *pc, const QString &nome, const QString &caption) {
        auto *t = Make<TTabSheet>(this, nome);
        t->SetPageControl(pc);
        t->SetCaption(caption);
        return t;
    };
    tsDadosPessoais = aba(PageControl1, QStringLiteral("tsDadosPessoais"), QStringLiteral("Dados pessoais"));
    tsEnderecos = aba(PageControl1, QStringLiteral("tsEnderecos"), QStringLiteral("Endereços"));
    tsCredito = aba(PageControl1, QStringLiteral("tsCredito"), QStringLiteral("Crédito"));
    tsPreferencias = aba(PageControl1, QStringLiteral("tsPreferencias"), QStringLiteral("Preferências"));
    tsCND = aba(PageControl1, QStringLiteral("tsCND"), QStringLiteral("CND"));
    tsSuframa = aba(PageControl1, QStringLiteral("tsSuframa"), QStringLiteral("Suframa"));
    tsInformacoesComerciais = aba(PageControl1, QStringLiteral("tsInformacoesComerciais"),
                                  QStringLiteral("Informações Comerciais"));
    tsContabilidade = aba(PageControl1, QStringLiteral("tsContabilidade"), QStringLiteral("Contabilidade"));
    tsRede = aba(PageControl1, QStringLiteral("tsRede"), QStringLiteral("Rede"));
    tsAgentes = aba(PageControl1, QStringLiteral("tsAgentes"), QStringLiteral("Agentes de Vendas"));
    tsBloqueios = aba(PageControl1, QStringLiteral("tsBloqueios"), QStringLiteral("Bloqueios"));
    tsOcorrencias = aba(PageControl1, QStringLiteral("tsOcorrencias"), QStringLiteral("Ocorrências"));
    tsDependentes = aba(PageControl1, QStringLiteral("tsDependentes"), QStringLiteral("Dependentes"));
    tsInformacoes = aba(PageControl1, QStringLiteral("tsInformacoes"), QStringLiteral("Informações"));
    tsPropriedades =
        aba(PageControl1, QStringLiteral("tsPropriedades"), QStringLiteral("Propriedades Rurais"));
    tsContatos = aba(PageControl1, QStringLiteral("tsContatos"), QStringLiteral("Contatos"));
    tsSecoes = aba(PageControl1, QStringLiteral("tsSecoes"), QStringLiteral("Seções"));
    tsECF = aba(PageControl1, QStringLiteral("tsECF"), QStringLiteral("ECF"));
    tsObservacoes = aba(PageControl1, QStringLiteral("tsObservacoes"), QStringLiteral("Observações"));
    pcPreferencias = Make<TPageControl>(this, QStringLiteral("pcPreferencias"), tsPreferencias);
    pcPreferencias->SetBounds(0, 0, 1280, 570);
    // The position in this list has a meaning. AplicaAparencia opens the pages with index 0 and 1,
    // and the fourth one is remembered as tsDiasFixos, so a new page put in front of those would
    // shift which ones are open.
    for (const char *s :
         {"Espécie Cobrança", "Instrução Cobrança", "Preferências por Linha de Produto",
          "Dias Fixos de Vencimento", "Modelo Etiqueta", "Categoria Pedido", "Tabela Preço", "Frete", "CNAE"}) {
        // The page count is read before the page is added, so the names run from tsPref0 to
        // tsPref8.
        TTabSheet *t = aba(pcPreferencias, QStringLiteral("tsPref%1").arg(pcPreferencias->PageCount()),
                           QString::fromUtf8(s));
        // Tested after the page was added, so a count of 4 means the fourth entry, index 3, the
        // fixed due days. The controls built on tsDiasFixos further down need this pointer.
        if (pcPreferencias->PageCount() == 4) tsDiasFixos = t;
    }

    auto rotulo = [this](TWinControl *pai, const QString &nome, const QString &t, int x, int y, int w = 120) {
        auto *l = Make<TLabel>(this, nome, pai);
        l->SetCaption(t);
        l->SetBounds(x, y, w, 15);
        return l;
    };
    // Without other arguments an edit is bound to the client row and turns typing into capitals.
    // Fields where case matters pass their own setting, such as lower case for the billing e-mail,
    // and the head-office edits on the network tab pass their own data source.
    auto edit = [this](TWinControl *pai, const QString &nome, const QString &campo, int x, int y, int w,
                       data::TDataSource *ds = nullptr, TEditCharCase caso = ecUpperCase) {
        auto *e = Make<TDBEdit>(this, nome, pai);
        e->SetDataSource(ds ? ds : dsCliente.get());
        e->SetDataField(campo);
        e->SetBounds(x, y, w, 21);
        e->SetCharCase(caso);
        return e;
    };
    // For values the user sees but does not type: descriptions found by code and data kept on the
    // entity record. It is read-only as well as disabled, so enabling such an edit later still
    // does not let anyone type in it.
    auto fixo = [](TDBEdit *e) {
        e->SetReadOnly(true);
        e->SetEnabled(false);
        e->SetTabStop(false);
        e->SetColor(clBtnFace);
        return e;
    };
    // The class of the button matters: on a locked screen AplicaAparencia switches off every
    // TSpeedButton among the form's components, and that reaches the map buttons made here as well
    // as the lookups.
    auto lupa = [this](TWinControl *pai, const QString &nome, int x, int y, const QString &dica = {}) {
        auto *b = Make<TSpeedButton>(this, nome, pai);
        b->SetBounds(x, y, 23, 22);
        b->SetCaption(QStringLiteral("..."));
        b->SetHint(dica);
        return b;
    };
    auto botao = [this](TWinControl *pai, const QString &nome, const QString &caption, int x, int y,
                        int w = 90) {
        auto *b = Make<TButton>(this, nome, pai);
        b->SetCaption(caption);
        b->SetBounds(x, y, w, 26);
        return b;
    };
    // Grids only show rows. Adding, changing and deleting go through the buttons and their
    // dialogs, which is where the checks and the saving of the client are tied in.
    auto grade = [this](TWinControl *pai, const QString &nome, data::TDataSource *ds, int x, int y, int w,
                        int h) {
        auto *g = Make<TDBGrid>(this, nome, pai);
        g->SetBounds(x, y, w, h);
        g->SetReadOnly(true);
        g->SetDataSource(ds);
        return g;
    };

    // ---- "Dados pessoais"
    {
        TWinControl *p = tsDadosPessoais;
        rotulo(p, QStringLiteral("lblCNPJMatriz"), QStringLiteral("CNPJ da Matriz"), 8, 8);
        dbeCNPJMatriz = edit(p, QStringLiteral("dbeCNPJMatriz"), QStringLiteral("CGC_MATRIZ"), 8, 24, 150);
        Label5 = rotulo(p, QStringLiteral("Label5"), QStringLiteral("CNPJ/CPF"), 170, 8);
        // The document and the state registration belong to the entity record: the insert copies
        // both from it and each save copies the registration again, so typing them here would not
        // last.
        DBEdit5 = fixo(edit(p, QStringLiteral("DBEdit5"), QStringLiteral("CGC"), 170, 24, 150));
        rotulo(p, QStringLiteral("lblInscEstadual"), QStringLiteral("Insc. Estadual"), 330, 8);
        DBEdit6 =
            fixo(edit(p, QStringLiteral("DBEdit6"), QStringLiteral("INSCRICAO_ESTADUAL"), 330, 24, 130));
        lblInscricaoMunicipal =
            rotulo(p, QStringLiteral("lblInscricaoMunicipal"), QStringLiteral("Insc. Municipal"), 470, 8);
        DBEdit21 = edit(p, QStringLiteral("DBEdit21"), QStringLiteral("INSCRICAO_MUNICIPAL"), 470, 24, 130);
        rotulo(p, QStringLiteral("lblRegiaoVenda"), QStringLiteral("Região Venda"), 8, 52);
        // Bound to the key of the region itself. Situation, sector and registration type are bound
        // to a visible code instead, which qryClienteBeforePost translates into the key that is
        // stored; for the region there is nothing to translate.
        dbeRegiaoVenda =
            edit(p, QStringLiteral("dbeRegiaoVenda"), QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), 8, 68, 70);
        sbPesquisaRegiao = lupa(p, QStringLiteral("sbPesquisaRegiao"), 80, 68);
        dbeDescricaoRegiao = fixo(
            edit(p, QStringLiteral("dbeDescricaoRegiao"), QStringLiteral("DESCRICAO_REGIAO"), 106, 68, 220));
        lblSituacao = rotulo(p, QStringLiteral("lblSituacao"), QStringLiteral("Situação"), 340, 52);
        DBESITUACAO = edit(p, QStringLiteral("DBESITUACAO"), QStringLiteral("CODIGO_SITUACAO"), 340, 68, 60);
        sbPesquisaSituacao = lupa(p, QStringLiteral("sbPesquisaSituacao"), 402, 68);
        dbeDescricaoSituacao = fixo(edit(p, QStringLiteral("dbeDescricaoSituacao"),
                                         QStringLiteral("DESCRICAO_SITUACAO"), 428, 68, 220));
        rotulo(p, QStringLiteral("lblSetorEntrega"), QStringLiteral("Setor Entrega"), 8, 96);
        DBEdit19 = edit(p, QStringLiteral("DBEdit19"), QStringLiteral("CODIGO_SETOR_ENTREGA"), 8, 112, 70);
        b_Setor = lupa(p, QStringLiteral("b_Setor"), 80, 112);
        dbeDescricaoSetor = fixo(edit(p, QStringLiteral("dbeDescricaoSetor"),
                                      QStringLiteral("DESCRICAO_SETOR_ENTREGA"), 106, 112, 220));
        rotulo(p, QStringLiteral("lblSequenciaEntrega"), QStringLiteral("Sequência Entrega"), 340, 96);
        dbeSequenciaEntrega =
            edit(p, QStringLiteral("dbeSequenciaEntrega"), QStringLiteral("SEQUENCIA_ENTREGA"), 340, 112, 90);
        rotulo(p, QStringLiteral("lblRota"), QStringLiteral("Rota"), 8, 140);
        edtRota = edit(p, QStringLiteral("edtRota"), QStringLiteral("ID_CIDADE_REGIAO"), 8, 156, 70);
        btnRota = lupa(p, QStringLiteral("btnRota"), 80, 156);
        dbeDescricaoRota = fixo(edit(p, QStringLiteral("dbeDescricaoRota"),
                                     QStringLiteral("DESCRICAO_CIDADE_REGIAO"), 106, 156, 320));
        rotulo(p, QStringLiteral("lblSuframa"), QStringLiteral("Suframa"), 440, 140);
        dbeSuframa = edit(p, QStringLiteral("dbeSuframa"), QStringLiteral("SUFRAMA"), 440, 156, 110);
        rotulo(p, QStringLiteral("lblValidadeSuframa"), QStringLiteral("Validade Suframa"), 560, 140);
        dbeValidadeSuframa = edit(p, QStringLiteral("dbeValidadeSuframa"),
                                  QStringLiteral("DATA_VALIDADE_SUFRAMA"), 560, 156, 100);
        chkOrgaoPublico = Make<TDBCheckBox>(this, QStringLiteral("chkOrgaoPublico"), p);
        chkOrgaoPublico->SetCaption(QStringLiteral("Órgão Público"));
        chkOrgaoPublico->SetDataSource(dsCliente.get());
        chkOrgaoPublico->SetDataField(QStringLiteral("ORGAO_PUBLICO"));
        chkOrgaoPublico->SetBounds(670, 156, 110, 17);

        // the credit panel sits above the contact panel, which moves down under it
        panLimiteCredito = Make<TPanel>(this, QStringLiteral("panLimiteCredito"), p);
        panLimiteCredito->SetBounds(8, 212, 640, 26);
        panLimiteCredito->SetVisible(false);
        rotulo(panLimiteCredito, QStringLiteral("lblLimiteCredito"), QStringLiteral("Limite de Crédito"), 0,
               5, 110);
        // Shows and takes the adjusted limit, a computed column that the client's update does not
        // write. B_GravaClick notices a change by comparing it with FGuardaValorCredito and passes
        // it on as a credit request.
        DBE_LimiteCliente = edit(panLimiteCredito, QStringLiteral("DBE_LimiteCliente"),
                                 QStringLiteral("LIMITE_CREDITO_AJUSTADO"), 112, 2, 130);
        lblInfoSituacao = Make<TDBText>(this, QStringLiteral("lblInfoSituacao"), panLimiteCredito);
        lblInfoSituacao->SetDataSource(dsCliente.get());
        lblInfoSituacao->SetDataField(QStringLiteral("INFO_SITUACAO"));
        lblInfoSituacao->SetBounds(250, 5, 120, 15);
        btnSolicitarCredito = botao(panLimiteCredito, QStringLiteral("btnSolicitarCredito"),
                                    QStringLiteral("Solicitar Crédito"), 380, 0, 130);
        btnSolicitarCredito->SetHeight(25);
        btnSolicitarCredito->SetHint(QStringLiteral("Criar Solicitação de Crédito"));

        PNL_LimiteCredHidden = Make<TPanel>(this, QStringLiteral("PNL_LimiteCredHidden"), p);
        // The position for a screen without the credit panel. The two panels start at 216 and 212
        // and would overlap if both were shown so; AplicaAparencia therefore sets the visibility
        // of the one and the top of the other from the same result.
        PNL_LimiteCredHidden->SetBounds(8, 216, 770, 82);
        rotulo(PNL_LimiteCredHidden, QStringLiteral("lblCodigoEAN"), QStringLiteral("Código EAN"), 0, 0);
        dbeCodigoEAN = edit(PNL_LimiteCredHidden, QStringLiteral("dbeCodigoEAN"),
                            QStringLiteral("CODIGO_EAN"), 0, 16, 130);
        rotulo(PNL_LimiteCredHidden, QStringLiteral("lblContato"), QStringLiteral("Contato"), 140, 0);
        dbeContato =
            edit(PNL_LimiteCredHidden, QStringLiteral("dbeContato"), QStringLiteral("CONTATO"), 140, 16, 250);
        rotulo(PNL_LimiteCredHidden, QStringLiteral("lblCargoContato"), QStringLiteral("Cargo Contato"), 400,
               0);
        dbeCargoContato = edit(PNL_LimiteCredHidden, QStringLiteral("dbeCargoContato"),
                               QStringLiteral("CARGO_CONTATO"), 400, 16, 200);
        rotulo(PNL_LimiteCredHidden, QStringLiteral("lblTipoCadastro"), QStringLiteral("Tipo Cadastro"), 0,
               44);
        DBEdit20 = edit(PNL_LimiteCredHidden, QStringLiteral("DBEdit20"),
                        QStringLiteral("CODIGO_TIPO_CADASTRO"), 0, 60, 70);
        b_tipo_cadastro = lupa(PNL_LimiteCredHidden, QStringLiteral("b_tipo_cadastro"), 72, 60);
        dbeDescricaoTipoCadastro = fixo(edit(PNL_LimiteCredHidden, QStringLiteral("dbeDescricaoTipoCadastro"),
                                             QStringLiteral("DESCRICAO_TIPO_CADASTRO"), 98, 60, 250));

        rotulo(p, QStringLiteral("lblProprietarios"), QStringLiteral("Proprietários"), 8, 322);
        DBGrid10 = grade(p, QStringLiteral("DBGrid10"), dsProprietario.get(), 8, 338, 660, 196);
        entidade::Coluna(DBGrid10, QStringLiteral("NOME"), QStringLiteral("Nome"), 300);
        entidade::Coluna(DBGrid10, QStringLiteral("CPF"), QStringLiteral("CPF/CNPJ"), 150);
        entidade::Coluna(DBGrid10, QStringLiteral("PERCENTUAL"), QStringLiteral("Percentual"), 90);
        B_AdicionaProprietario =
            botao(p, QStringLiteral("B_AdicionaProprietario"), QStringLiteral("Adiciona"), 680, 338);
        B_ModificaProprietario =
            botao(p, QStringLiteral("B_ModificaProprietario"), QStringLiteral("Modifica"), 680, 368);
        B_ExcluiProprietario =
            botao(p, QStringLiteral("B_ExcluiProprietario"), QStringLiteral("Exclui"), 680, 398);
        btnAnexarArquivo =
            botao(p, QStringLiteral("btnAnexarArquivo"), QStringLiteral("&Anexar Arquivo"), 680, 508, 110);
    }

    // ---- "Endereços"
    {
        auto *principal = Make<TGroupBox>(this, QStringLiteral("gbPrincipal"), tsEnderecos);
        principal->SetCaption(QStringLiteral("Principal"));
        principal->SetBounds(4, 4, 780, 110);
        rotulo(principal, QStringLiteral("lblEndereco"), QStringLiteral("Endereço/Número"), 8, 16);
        // The main address is kept on the entity record and copied into the client row at each
        // save, hence the fixed edits. Reference point, latitude and longitude are not copied by
        // the save, so they stay open for typing here.
        fixo(edit(principal, QStringLiteral("dbeEndereco"), QStringLiteral("ENDERECO"), 8, 32, 300));
        fixo(edit(principal, QStringLiteral("dbeNumero"), QStringLiteral("NUMERO"), 312, 32, 60));
        rotulo(principal, QStringLiteral("lblBairro"), QStringLiteral("Bairro"), 380, 16);
        fixo(edit(principal, QStringLiteral("dbeBairro"), QStringLiteral("BAIRRO"), 380, 32, 150));
        rotulo(principal, QStringLiteral("lblCidade"), QStringLiteral("Cidade"), 540, 16);
        fixo(edit(principal, QStringLiteral("dbeCidade"), QStringLiteral("CIDADE"), 540, 32, 150));
        rotulo(principal, QStringLiteral("lblUF"), QStringLiteral("UF"), 694, 16, 30);
        fixo(edit(principal, QStringLiteral("dbeUF"), QStringLiteral("UF"), 694, 32, 30));
        rotulo(principal, QStringLiteral("lblCep"), QStringLiteral("Cep"), 8, 58);
        fixo(edit(principal, QStringLiteral("dbeCEP"), QStringLiteral("CEP"), 8, 74, 80));
        rotulo(principal, QStringLiteral("lblPontoReferencia"), QStringLiteral("Ponto de Referência"), 96,
               58);
        dbePontoReferencia = edit(principal, QStringLiteral("dbePontoReferencia"),
                                  QStringLiteral("PONTO_REFERENCIA"), 96, 74, 260);
        rotulo(principal, QStringLiteral("lblLatitude"), QStringLiteral("Latitude"), 364, 58);
        dbeLatitude =
            edit(principal, QStringLiteral("dbeLatitude"), QStringLiteral("LATITUDE"), 364, 74, 110);
        rotulo(principal, QStringLiteral("lblLongitude"), QStringLiteral("Longitude"), 480, 58);
        dbeLongitude =
            edit(principal, QStringLiteral("dbeLongitude"), QStringLiteral("LONGITUDE"), 480, 74, 110);
        btnMapsPrincipal = lupa(principal, QStringLiteral("btnMapsPrincipal"), 596, 74,
                                QStringLiteral("Visualizar Localização"));

        auto *cobranca = Make<TGroupBox>(this, QStringLiteral("gbCobranca"), tsEnderecos);
        cobranca->SetCaption(QStringLiteral("Cobrança"));
        cobranca->SetBounds(4, 118, 780, 150);
        rotulo(cobranca, QStringLiteral("lblCEPCobranca"), QStringLiteral("CEP"), 8, 16);
        dbeCEPCobranca =
            edit(cobranca, QStringLiteral("dbeCEPCobranca"), QStringLiteral("CEP_COBRANCA"), 8, 32, 80);
        // Two lookups for one field: this button uses the postal-code service when the setting
        // selects it and falls back to the registered list, while the next one goes to the
        // registered list directly.
        btnPesquisaCEPCobranca = lupa(cobranca, QStringLiteral("btnPesquisaCEPCobranca"), 90, 32);
        sbPesquisaCEP = lupa(cobranca, QStringLiteral("sbPesquisaCEP"), 114, 32);
        rotulo(cobranca, QStringLiteral("lblEnderecoCobranca"), QStringLiteral("Endereço/Número"), 144, 16);
        dbeEnderecoCobranca = edit(cobranca, QStringLiteral("dbeEnderecoCobranca"),
                                   QStringLiteral("ENDERECO_COBRANCA"), 144, 32, 300);
        dbeNumeroCobranca = edit(cobranca, QStringLiteral("dbeNumeroCobranca"),
                                 QStringLiteral("NUMERO_COBRANCA"), 448, 32, 60, nullptr, ecNormal);
        rotulo(cobranca, QStringLiteral("lblBairroCobranca"), QStringLiteral("Bairro"), 516, 16);
        dbeBairroCobranca = edit(cobranca, QStringLiteral("dbeBairroCobranca"),
                                 QStringLiteral("BAIRRO_COBRANCA"), 516, 32, 150);
        rotulo(cobranca, QStringLiteral("lblCidadeCobranca"), QStringLiteral("Cidade"), 8, 58);
        // City and state follow from the postal code and are never typed. AplicaAparencia and
        // CEPCobrancaRegistro both keep these two edits disabled, whatever happens to address and
        // district.
        dbeCidadeCobranca = fixo(edit(cobranca, QStringLiteral("dbeCidadeCobranca"),
                                      QStringLiteral("CIDADE_COBRANCA"), 8, 74, 180));
        rotulo(cobranca, QStringLiteral("lblUFCobranca"), QStringLiteral("UF"), 192, 58, 30);
        dbeUFCobranca =
            fixo(edit(cobranca, QStringLiteral("dbeUFCobranca"), QStringLiteral("UF_COBRANCA"), 192, 74, 30));
        rotulo(cobranca, QStringLiteral("lblPontoReferenciaCobranca"), QStringLiteral("Ponto de Referência"),
               230, 58);
        dbePontoReferenciaCobranca =
            edit(cobranca, QStringLiteral("dbePontoReferenciaCobranca"),
                 QStringLiteral("PONTO_REFERENCIA_COBRANCA"), 230, 74, 230, nullptr, ecNormal);
        rotulo(cobranca, QStringLiteral("lblFoneCobranca"), QStringLiteral("Fone"), 468, 58);
        dbeFoneCobranca =
            edit(cobranca, QStringLiteral("dbeFoneCobranca"), QStringLiteral("FONE_COBRANCA"), 468, 74, 100);
        rotulo(cobranca, QStringLiteral("lblFaxCobranca"), QStringLiteral("Fax"), 574, 58);
        dbeFaxCobranca =
            edit(cobranca, QStringLiteral("dbeFaxCobranca"), QStringLiteral("FAX_COBRANCA"), 574, 74, 100);
        rotulo(cobranca, QStringLiteral("lblEMailCobranca"), QStringLiteral("E-mail"), 8, 100);
        dbeEMailCobranca = edit(cobranca, QStringLiteral("dbeEMailCobranca"),
                                QStringLiteral("E_MAIL_COBRANCA"), 8, 116, 200, nullptr, ecLowerCase);
        rotulo(cobranca, QStringLiteral("lblCaixaPostalCobranca"), QStringLiteral("Caixa Postal"), 214, 100);
        dbeCaixaPostalCobranca = edit(cobranca, QStringLiteral("dbeCaixaPostalCobranca"),
                                      QStringLiteral("CAIXA_POSTAL_COBRANCA"), 214, 116, 90);
        rotulo(cobranca, QStringLiteral("lblCNPJCobranca"), QStringLiteral("CNPJ"), 310, 100);
        dbeCNPJCobranca =
            edit(cobranca, QStringLiteral("dbeCNPJCobranca"), QStringLiteral("CNPJ_COBRANCA"), 310, 116, 150);
        rotulo(cobranca, QStringLiteral("lblLatitudeCobranca"), QStringLiteral("Latitude"), 468, 100);
        dbeLatitudeCobranca = edit(cobranca, QStringLiteral("dbeLatitudeCobranca"),
                                   QStringLiteral("LATITUDE_COBRANCA"), 468, 116, 110);
        rotulo(cobranca, QStringLiteral("lblLongitudeCobranca"), QStringLiteral("Longitude"), 584, 100);
        dbeLongitudeCobranca = edit(cobranca, QStringLiteral("dbeLongitudeCobranca"),
                                    QStringLiteral("LONGITUDE_COBRANCA"), 584, 116, 110);
        btnMapsCobranca = lupa(cobranca, QStringLiteral("btnMapsCobranca"), 700, 116,
                               QStringLiteral("Visualizar Localização"));

        auto *locais = Make<TGroupBox>(this, QStringLiteral("gbLocalEntrega"), tsEnderecos);
        locais->SetCaption(QStringLiteral("Local de Entrega"));
        locais->SetBounds(4, 272, 780, 230);
        grdLocalEntrega =
            grade(locais, QStringLiteral("grdLocalEntrega"), dsLocalEntrega.get(), 8, 18, 660, 200);
        // Pairs of field name and title; the titles carry accents and are converted from UTF-8,
        // the field names are plain ASCII. Each field has to be in the SELECT of qryLocalEntrega.
        const std::pair<const char *, const char *> colunas[] = {{"CODIGO_LOCAL", "Local"},
                                                                 {"CEP", "CEP"},
                                                                 {"ENDERECO", "Endereço"},
                                                                 {"NUMERO", "Número"},
                                                                 {"BAIRRO", "Bairro"},
                                                                 {"CIDADE", "Cidade"},
                                                                 {"UF", "UF"},
                                                                 {"TELEFONE", "Telefone"},
                                                                 {"CNPJ_COBRANCA", "CNPJ Cobrança"},
                                                                 {"LATITUDE", "Latitude"},
                                                                 {"LONGITUDE", "Longitude"}};
        for (const auto &[campo, titulo] : colunas)
            entidade::Coluna(grdLocalEntrega, QLatin1String(campo), QString::fromUtf8(titulo), 80);
        B_AdicionaLocal =
            botao(locais, QStringLiteral("B_AdicionaLocal"), QStringLiteral("&Adiciona"), 680, 18);
        B_ModificaLocal =
            botao(locais, QStringLiteral("B_ModificaLocal"), QStringLiteral("&Modifica"), 680, 48);
        B_ExcluiLocal = botao(locais, QStringLiteral("B_ExcluiLocal"), QStringLiteral("&Exclui"), 680, 78);
        btnMapsLocal =
            lupa(locais, QStringLiteral("btnMapsLocal"), 680, 110, QStringLiteral("Visualizar Localização"));
        auto *horario = Make<TGroupBox>(this, QStringLiteral("gbHorarioEntrega"), tsEnderecos);
        horario->SetCaption(QStringLiteral("Horário de Entrega"));
        horario->SetBounds(4, 506, 780, 50);
        dbeHorarioEntrega = edit(horario, QStringLiteral("dbeHorarioEntrega"),
                                 QStringLiteral("HORARIO_ENTREGA"), 8, 18, 760, nullptr, ecNormal);
    }

    // ---- "Rede", "Suframa", "Bloqueios", "Observações"
    {
        auto *matriz = Make<TPanel>(this, QStringLiteral("pnlMatriz"), tsRede);
        matriz->SetBounds(0, 0, 790, 50);
        rotulo(matriz, QStringLiteral("lblMatriz"), QStringLiteral("Matriz"), 8, 4);
        dbeMatrizCNPJ = fixo(edit(matriz, QStringLiteral("dbeMatrizCNPJ"), QStringLiteral("CGC_MATRIZ"), 8,
                                  20, 150, dsMatriz.get()));
        dbeMatrizNome = fixo(edit(matriz, QStringLiteral("dbeMatrizNome"), QStringLiteral("NOME"), 164, 20,
                                  400, dsMatriz.get()));
        rotulo(tsRede, QStringLiteral("lblFiliais"), QStringLiteral("&Filial(is)"), 8, 54);
        dbgRede = grade(tsRede, QStringLiteral("dbgRede"), dsFilial.get(), 0, 70, 790, 500);
        entidade::Coluna(dbgRede, QStringLiteral("CPF_CNPJ"), QStringLiteral("CNPJ"), 150);
        entidade::Coluna(dbgRede, QStringLiteral("NOME"), QStringLiteral("Razão Social"), 330);
        entidade::Coluna(dbgRede, QStringLiteral("FANTASIA"), QStringLiteral("Nome de Fantasia"), 250);

        chkBeneficioPisCofins = Make<TDBCheckBox>(this, QStringLiteral("chkBeneficioPisCofins"), tsSuframa);
        chkBeneficioPisCofins->SetCaption(QStringLiteral("Benefício PIS / COFINS "));
        chkBeneficioPisCofins->SetDataSource(dsCliente.get());
        chkBeneficioPisCofins->SetDataField(QStringLiteral("BENEFICIO_PIS_COFINS"));
        chkBeneficioPisCofins->SetBounds(8, 8, 200, 17);
        chkObsPisCofins = Make<TDBCheckBox>(this, QStringLiteral("chkObsPisCofins"), tsSuframa);
        chkObsPisCofins->SetCaption(QStringLiteral("Exibir observações corpo nota"));
        chkObsPisCofins->SetDataSource(dsCliente.get());
        chkObsPisCofins->SetDataField(QStringLiteral("OBS_PIS_COFINS_BENEFICIO"));
        chkObsPisCofins->SetBounds(220, 8, 220, 17);
        rotulo(tsSuframa, QStringLiteral("lblPis"), QStringLiteral("PIS"), 8, 36, 40);
        dbeAliquotaPis =
            edit(tsSuframa, QStringLiteral("dbeAliquotaPis"), QStringLiteral("ALIQUOTA_PIS"), 50, 32, 80);
        rotulo(tsSuframa, QStringLiteral("lblPisPerc"), QStringLiteral("%"), 134, 36, 15);
        rotulo(tsSuframa, QStringLiteral("lblCofins"), QStringLiteral("COFINS"), 160, 36, 50);
        dbeAliquotaCofins = edit(tsSuframa, QStringLiteral("dbeAliquotaCofins"),
                                 QStringLiteral("ALIQUOTA_COFINS"), 214, 32, 80);
        rotulo(tsSuframa, QStringLiteral("lblCofinsPerc"), QStringLiteral("%"), 298, 36, 15);

        grdBloqueio = grade(tsBloqueios, QStringLiteral("grdBloqueio"), dsBloqueio.get(), 0, 0, 790, 570);
        entidade::Coluna(grdBloqueio, QStringLiteral("DATA"), QStringLiteral("Data"), 130);
        entidade::Coluna(grdBloqueio, QStringLiteral("MOTIVO"), QStringLiteral("Motivo"), 380);
        entidade::Coluna(grdBloqueio, QStringLiteral("DESCRICAO_TIPO"), QStringLiteral("Tipo"), 110);
        entidade::Coluna(grdBloqueio, QStringLiteral("USUARIO"), QStringLiteral("Usuário"), 120);

        auto *obs = Make<TGroupBox>(this, QStringLiteral("gbObservacoes"), tsObservacoes);
        obs->SetCaption(QStringLiteral("Observações"));
        obs->SetBounds(0, 0, 790, 570);
        dbmObservacao = Make<TDBMemo>(this, QStringLiteral("dbmObservacao"), obs);
        dbmObservacao->SetDataSource(dsCliente.get());
        dbmObservacao->SetDataField(QStringLiteral("OBSERVACAO"));
        dbmObservacao->SetBounds(8, 18, 772, 544);
        // fixed due days
        chkUtilizaDiasFixos = Make<TDBCheckBox>(this, QStringLiteral("chkUtilizaDiasFixos"), tsDiasFixos);
        chkUtilizaDiasFixos->SetCaption(QStringLiteral("Utiliza Dias Fixos de Vencimento"));
        chkUtilizaDiasFixos->SetDataSource(dsCliente.get());
        chkUtilizaDiasFixos->SetDataField(QStringLiteral("UTILIZA_DIAS_FIXOS_VENCIMENTO"));
        chkUtilizaDiasFixos->SetBounds(8, 8, 260, 17);
        gbDiasFixos = Make<TGroupBox>(this, QStringLiteral("gbDiasFixos"), tsDiasFixos);
        gbDiasFixos->SetBounds(8, 30, 520, 150);
        // Items and values are matched by position: the first choice stores "M" and the second
        // "S". That letter is what ControlesDias and ConfereDiasFixos receive, so the two lists
        // must keep the same order.
        rgTipoDiasPermitidos = Make<TDBRadioGroup>(this, QStringLiteral("rgTipoDiasPermitidos"), gbDiasFixos);
        for (const char *i : {"Dias do Mês Permitidos", "Dias Semana Permitidos"})
            rgTipoDiasPermitidos->Items()->Add(QString::fromUtf8(i));
        for (const char *v : {"M", "S"})
            rgTipoDiasPermitidos->Values()->Add(QString::fromUtf8(v));
        rgTipoDiasPermitidos->SetDataSource(dsCliente.get());
        rgTipoDiasPermitidos->SetDataField(QStringLiteral("TIPO_DIAS_PERMITIDOS"));
        rgTipoDiasPermitidos->SetBounds(8, 16, 200, 60);
        edtDiasVencimento = edit(gbDiasFixos, QStringLiteral("edtDiasVencimento"),
                                 QStringLiteral("DIAS_VENCIMENTO_PERMITIDOS"), 216, 24, 290);
        edtDiasVencimento->SetHint(QStringLiteral("(Informe valores entre 1 e 31, separados por vírgula)"));
        edtDiasVencimento->ShowHint = true;
        // Setting the key to 0 swallows it. This filters single characters only; whether the
        // finished list of days holds up is decided by ConfereDiasFixos when the row is posted.
        edtDiasVencimento->OnKeyPress = [](TObject *, char &k) {
            if (!cliente::AceitaTeclaDias(QChar::fromLatin1(k))) k = 0;
        };
        int x = 8;
        for (const char *d : {"Dom", "Seg", "Ter", "Qua", "Qui", "Sex", "Sab"}) {
            // The index comes from the position: x = 8 gives 0, x = 78 gives 1 and x = 428 gives
            // 6. Start and step must match the 8 and the 70 used at the loop's ends, or a box
            // would land in the wrong place of cbDiasSemana.
            const size_t i = static_cast<size_t>((x - 8) / 70);
            TCheckBox *cb = Make<TCheckBox>(this, QStringLiteral("cbDiaSemana%1").arg(i), gbDiasFixos);
            cb->SetCaption(QString::fromUtf8(d));
            cb->SetBounds(x, 100, 64, 17);
            cb->OnClick = [this](TObject *) {
                // The flag is up while AplicaDiasFixos sets the boxes from the row. Without it,
                // showing a row could count as a click by the user and put the row into editing.
                if (lendoDiasSemana_ || !editavel_ || !qryCliente->Active()) return;
                // All seven boxes are read before Edit is called. Edit raises a state change,
                // which runs AplicaDiasFixos and sets the boxes back to the text still stored in
                // the row; read afterwards, the click just made would be lost.
                std::array<bool, 7> marcados{};
                for (size_t j = 0; j < 7; ++j)
                    marcados[j] = cbDiasSemana[j]->Checked();
                if (!Editando()) qryCliente->Edit();
                Campo(QStringLiteral("DIAS_SEMANA_PERMITIDOS")).SetAsString(cliente::DiasSemanaTexto(marcados));
            };
            cbDiasSemana[i] = cb;
            x += 70;
        }
        chkIncluirTaxaAdicional =
            Make<TDBCheckBox>(this, QStringLiteral("chkIncluirTaxaAdicional"), pcPreferencias);
        chkIncluirTaxaAdicional->SetCaption(
            QStringLiteral("Incluir Taxa Adicional para Vendas Abaixo do Valor Mínimo"));
        chkIncluirTaxaAdicional->SetDataSource(dsCliente.get());
        chkIncluirTaxaAdicional->SetDataField(QStringLiteral("INCLUIR_TAXA_ADICIONAL"));
        chkIncluirTaxaAdicional->SetVisible(false);
    }

    // The branches follow the client row's head-office CNPJ: sent as soon as
    // the row is here, read on the server while the other tabs are built.
    qryFilial->ParamByName(QStringLiteral("CGC_MATRIZ"))
        .SetAsString(qryCliente->AheadValue(QStringLiteral("CGC_MATRIZ")).toString());
    qryFilial->SendAhead();
    MontaCredito();
    MontaAgentes();
    MontaListas();
    MontaOcorrencias();
    MontaContabilidade();
    MontaPreferencias();
    MontaExpedicao();
    MontaECF();
    MontaComercial();
    MontaPreferenciasComerciais();
    // The lists of this client's own rows are short: each reads whole as it
    // opens, one statement, rather than through a held cursor in the entity
    // record's transaction; the network's branches are read on demand (as
    // the screen opens they come whole, sent ahead with the client row's
    // head office).
    for (data::TQuery *q : {Q_Bloqueio.get(), Q_Entidade2_Proprietario.get(), qryLocalEntrega.get(), qryMatriz.get(),
                            Q_Documentacao.get(), Q_Limite.get(), Q_ClienteRepresentante.get(),
                            qryContatoCliente.get(), Q_Secao.get(), Q_Propriedade.get(), qryCND.get(),
                            Q_Ocorrencia.get(), Q_Entidade2_Fornecedor.get(), Q_Entidade2_Informacao.get(),
                            Q_CategoriaSaida.get(), Q_ParametroConta.get(), Q_Dependentes.get(),
                            Q_Especie_Cobranca.get(), Q_Instrucao_Cliente.get(), Q_Cliente_Linha.get(),
                            Q_RestricaoSIFCliente.get(), Q_Modelo_Etiqueta.get(), Q_Categoria_Pedido_Cliente.get(),
                            Q_TabelaPreco.get(), Q_CNAECliente.get()})
        q->FetchBlock = 0;

    // ---- handlers
    OnCloseQuery = [this](TObject *s, bool &c) { FormCloseQuery(s, c); };
    PageControl1->OnChange = [this](TObject *s) { PageControl1Change(s); };
    dbeCEPCobranca->OnExit = [this](TObject *s) { dbeCEPCobrancaExit(s); };
    btnPesquisaCEPCobranca->OnClick = [this](TObject *s) { btnPesquisaCEPCobrancaClick(s); };
    sbPesquisaCEP->OnClick = [this](TObject *s) { sbPesquisaCEPClick(s); };
    dbeRegiaoVenda->OnExit = [this](TObject *s) { dbeRegiaoVendaExit(s); };
    DBESITUACAO->OnExit = [this](TObject *s) { DBESITUACAOExit(s); };
    DBEdit19->OnExit = [this](TObject *s) { DBEdit19Exit(s); };
    DBEdit20->OnExit = [this](TObject *s) { DBEdit20Exit(s); };
    edtRota->OnExit = [this](TObject *s) { edtRotaExit(s); };
    sbPesquisaRegiao->OnClick = [this](TObject *) {
        // Result columns are counted from 1, so 2 is the code, the second column of this SELECT.
        // The function passed last runs only after a choice was made: it fills in the description
        // and then settles again whether the situation may be typed.
        PesquisaCodigo(dbeRegiaoVenda,
                       QStringLiteral("SELECT NOME AS \"Nome\", SEQUENCIAL_REGIAO_VENDA AS \"Código\" FROM "
                                      "VORNA_FIN.REGIAO_VENDA WHERE NOME LIKE :WordSearch ORDER BY NOME"),
                       2, [this] {
                           dbeRegiaoVendaExit(dbeRegiaoVenda);
                           HabilitaSituacao(CampoEntidade("ID_ENTIDADE").toLongLong());
                       });
    };
    sbPesquisaSituacao->OnClick = [this](TObject *) {
        PesquisaCodigo(
            DBESITUACAO,
            QStringLiteral("SELECT DESCRICAO AS \"Descrição\", CODIGO_SITUACAO AS \"Código\" FROM "
                           "VORNA_FIN.SITUACAO_CLIENTE WHERE DESCRICAO LIKE :WordSearch ORDER BY DESCRICAO"),
            2, [this] { DBESITUACAOExit(DBESITUACAO); });
    };
    // sector and registration type searched from the start of the first
    // column, the route inside the city's name; sorted as they read
    b_Setor->OnClick = [this](TObject *) {
        PesquisaCodigo5(DBEdit19,
                        QStringLiteral("SELECT DESCRICAO AS \"Descrição\", CODIGO_SETOR_ENTREGA AS \"Código\" "
                                       "FROM VORNA_VEN.SETOR_ENTREGA"),
                        2, 1, 1, QStringLiteral("Descrição"), [this] { DBEdit19Exit(DBEdit19); });
    };
    // only the types the user may give
    b_tipo_cadastro->OnClick = [this](TObject *) {
        // The list offers only permitted types, but a code can also be typed straight into the
        // edit; for that case qryClienteBeforePost checks the user's right once more.
        PesquisaCodigo5(DBEdit20,
                        QStringLiteral("SELECT DISTINCT T.DESCRICAO AS \"Descrição\", T.CODIGO AS \"Código\" FROM "
                                       "VORNA_FIN.TIPO_CADASTRO T JOIN VORNA_FIN.TIPO_CADASTRO_USUARIO U ON "
                                       "U.ID_TIPO_CADASTRO = T.ID_TIPO_CADASTRO WHERE U.USUARIO = "
                                       "upper(session_user::text)"),
                        2, 1, 1, QStringLiteral("Código"), [this] { DBEdit20Exit(DBEdit20); });
    };
    btnRota->OnClick = [this](TObject *) {
        if (!btnRota->Enabled()) return;
        PesquisaCodigo5(edtRota,
                        QStringLiteral("SELECT R.ID_CIDADE_REGIAO AS \"Código\", C.DESCRICAO AS \"Cidade\", C.UF "
                                       "AS \"UF\", R.KM_ROTA AS \"Km Rota\" FROM VORNA_FIN.CIDADE_REGIAO R JOIN "
                                       "VORNA_FIN.CIDADE C ON C.ID_CIDADE = R.ID_CIDADE"),
                        1, 2, 3, QStringLiteral("Cidade"), [this] { edtRotaExit(edtRota); });
    };
    // The numbers are the actions that ProprietarioClick and LocalEntregaClick tell apart: 0 adds,
    // 1 changes and 2 deletes.
    B_AdicionaProprietario->OnClick = [this](TObject *) { ProprietarioClick(0); };
    B_ModificaProprietario->OnClick = [this](TObject *) { ProprietarioClick(1); };
    B_ExcluiProprietario->OnClick = [this](TObject *) { ProprietarioClick(2); };
    // Goes through the button instead of calling the action directly, so a double click does
    // nothing whenever the button is disabled.
    DBGrid10->OnDblClick = [this](TObject *) {
        if (B_ModificaProprietario->Enabled()) B_ModificaProprietario->Click();
    };
    btnAnexarArquivo->OnClick = [this](TObject *s) { btnAnexarArquivoClick(s); };
    B_AdicionaLocal->OnClick = [this](TObject *) { LocalEntregaClick(0); };
    B_ModificaLocal->OnClick = [this](TObject *) { LocalEntregaClick(1); };
    B_ExcluiLocal->OnClick = [this](TObject *) { LocalEntregaClick(2); };
    grdLocalEntrega->OnDblClick = [this](TObject *) {
        if (B_ModificaLocal->Enabled()) B_ModificaLocal->Click();
    };
    btnMapsPrincipal->OnClick = [this](TObject *) { MostraMapa(Texto("LATITUDE"), Texto("LONGITUDE")); };
    btnMapsCobranca->OnClick = [this](TObject *) {
        MostraMapa(Texto("LATITUDE_COBRANCA"), Texto("LONGITUDE_COBRANCA"));
    };
    btnMapsLocal->OnClick = [this](TObject *) {
        // With an empty list there is no place whose coordinates could be read, so the click ends
        // without a message.
        if (qryLocalEntrega->IsEmpty()) return;
        MostraMapa(qryLocalEntrega->FieldByName(QStringLiteral("LATITUDE")).AsString(),
                   qryLocalEntrega->FieldByName(QStringLiteral("LONGITUDE")).AsString());
    };
    // The filter gets the text already in the edit along with the new key, so its answer can
    // depend on what was typed before. The pointer is captured by value, as the loop variable is
    // gone by the time a key arrives.
    for (TDBEdit *e : {dbeLatitude, dbeLongitude, dbeLatitudeCobranca, dbeLongitudeCobranca})
        e->OnKeyPress = [e](TObject *, char &k) {
            if (!cliente::AceitaTeclaCoordenada(e->Text(), QChar::fromLatin1(k))) k = 0;
        };
    // F3 in a code edit clicks its lookup button
    for (const auto &[e, b] :
         {std::pair{dbeRegiaoVenda, sbPesquisaRegiao}, std::pair{DBESITUACAO, sbPesquisaSituacao},
          std::pair{DBEdit19, b_Setor}, std::pair{DBEdit20, b_tipo_cadastro}, std::pair{edtRota, btnRota},
          std::pair{dbeCEPCobranca, btnPesquisaCEPCobranca}}) {
        // An ordinary pointer copy for the lambda to capture: before C++20 a structured binding
        // cannot be captured, and the pair it refers to does not outlive the loop.
        TSpeedButton *botao = b;
        e->OnKeyDown = [botao](TObject *, Word &k, TShiftState) {
            if (k == VK_F3 && botao->Enabled()) botao->Click();
        };
    }
    // the grids' pop-up menus repeat their buttons
    auto menu = [this](TDBGrid *g, const QString &nome, TButton *a, TButton *m, TButton *x) {
        // Each entry presses the matching button and does so only while that button is enabled,
        // which leaves the rules for rights and locking in one place. The entries are named after
        // the menu with 1, 2 and 3 appended, so the menu's name must be unique on the form.
        auto *p = Make<TPopupMenu>(this, nome);
        const std::tuple<const char *, const char *, TButton *> itens[] = {
            {"Adiciona", "Ins", a}, {"Modifica", "Enter", m}, {"Exclui", "Ctrl+Del", x}};
        int i = 0;
        for (const auto &[caption, atalho, b] : itens) {
            TMenuItem *item =
                AddItem(this, p, nome + QString::number(++i), QLatin1String(caption), QLatin1String(atalho));
            TButton *botao = b;
            item->OnClick = [botao](TObject *) {
                if (botao->Enabled()) botao->Click();
            };
        }
        g->PopupMenu = p;
    };
    menu(DBGrid10, QStringLiteral("pmProprietario"), B_AdicionaProprietario, B_ModificaProprietario,
         B_ExcluiProprietario);
    menu(grdLocalEntrega, QStringLiteral("pmLocalEntrega"), B_AdicionaLocal, B_ModificaLocal, B_ExcluiLocal);

    // ---- creation: the client of the entity the entity record holds open
    PageControl1->SetActivePage(tsDadosPessoais);
    // Both masks have to be loaded before the Open below, because AfterOpen puts them on the
    // fields through AplicaDocumento.
    MASK_CNPJ = LeConfiguracao(QStringLiteral("mascara_cnpj")).toString();
    MASK_CPF = LeConfiguracao(QStringLiteral("mascara_cpf")).toString();
    F_Entidade2_Cliente = this;
    // Opening fires AfterOpen and then the data-change handler, which in turn opens the head
    // office and the branches. Everything those two touch has been built by this point.
    qryCliente->Open();
    // For a client not yet saved the code is 0. AbreDetalhes later compares this parameter with
    // the current code and reads the places again only if the two differ.
    qryLocalEntrega->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente());
    qryLocalEntrega->Open();
    FSolicitouAlteracaoCredito = false;
}

TF_Entidade2_Cliente::~TF_Entidade2_Cliente() {
    // Cleared only if it still points here; a newer instance may have registered itself in the
    // meantime and must stay reachable.
    if (F_Entidade2_Cliente == this) F_Entidade2_Cliente = nullptr;
    // The data sources let go of their queries while everything is still alive. The members are
    // destroyed after this body and the base class after them, so without this step a query could
    // vanish while a source, and the controls bound to it, still refer to it.
    for (data::TDataSource *d : {dsCliente.get(), dsMatriz.get(), dsFilial.get(), dsBloqueio.get(),
                                 dsProprietario.get(), dsLocalEntrega.get(), dsLimite.get(),
                                 dsClienteRepresentante.get(), dsContatoCliente.get(), dsSecao.get(),
                                 dsDependentes.get(), dsCND.get(), dsPropriedade.get(), dsDocumentacao.get(),
                                 dsOcorrencia.get(), dsEntidade2_Fornecedor.get(), dsEntidade2_Informacao.get(),
                                 dsCategoriaSaida.get()})
        d->SetDataSet(nullptr);
    for (data::TDataSource *d : {dsCliente_Linha.get(), dsRestricaoSIFCliente.get(), dsModelo_Etiqueta.get()})
        d->SetDataSet(nullptr);
}

data::TField &TF_Entidade2_Cliente::Campo(const QString &nome) const {
    return qryCliente->FieldByName(nome);
}

// Gives an empty text when the query is closed or has no row, so it can be called at any time. The
// price is that callers cannot tell a missing row from an empty field. Campo has no such guard and
// needs an open query.
QString TF_Entidade2_Cliente::Texto(const char *nome) const {
    return qryCliente->Active() && !qryCliente->IsEmpty() ? Campo(QLatin1String(nome)).AsString() : QString();
}

// A row being inserted counts as editing too. GravaCliente depends on it: right after Insert it
// asks here whether Edit is still needed, and then looks for the insert state.
bool TF_Entidade2_Cliente::Editando() const {
    return basecomum::EmEdicao(qryCliente.get());
}

// Answers 0 instead of null when there is no client yet, so the detail queries can be bound and
// opened all the same. The change from 0 to the real code after the first save is also what tells
// AbreDetalhes to read the lists again.
QVariant TF_Entidade2_Cliente::CodigoCliente() const {
    if (!qryCliente->Active() || qryCliente->IsEmpty() || Campo(QStringLiteral("CODIGO_CLIENTE")).IsNull())
        return QVariant(0);
    return Campo(QStringLiteral("CODIGO_CLIENTE")).Value();
}

// Does not return: Abort ends the caller as well, and the checks count on that, reading values
// right after a refusal that ruled out their absence. The tab is changed before the focus is set,
// since a control on a hidden page cannot take it. Both pointers may be null when there is no
// particular place to go.
void TF_Entidade2_Cliente::Recusa(const QString &texto, TMsgDlgType tipo, TTabSheet *aba, TWinControl *foco) {
    MessageDlg(texto, tipo, {mbOK});
    if (aba) PageControl1->SetActivePage(aba);
    Foca(foco);
    data::Abort();
}

// Collects what DocumentoPorTipo needs to choose label and mask, so that the choice itself depends
// only on its arguments. The two national masks come from members and are empty until the
// constructor has loaded them.
cliente::AjustesDocumento TF_Entidade2_Cliente::LeAjustesDocumento() const {
    cliente::AjustesDocumento a;
    a.pais = AjusteEntidade("CODIGO_PAIS_EMPRESA").toInt();
    a.nomenclaturaJuridica = AjusteEntidade("NOMENCLATURA_REGISTRO_EXTERIOR").toString();
    a.nomenclaturaFisica = AjusteEntidade("EXTERIOR_NOMENCLATURA_FISICA").toString();
    a.mascaraJuridica = AjusteEntidade("EXTERIOR_MASCARA_PESSOA_JURID").toString();
    a.mascaraFisica = AjusteEntidade("EXTERIOR_MASCARA_PESSOA_FISICA").toString();
    a.mascaraCNPJ = MASK_CNPJ;
    a.mascaraCPF = MASK_CPF;
    return a;
}

// Called when the row opens and again when the form is shown, with the occasion passed along
// because the result may differ. The field's mask is replaced only where the result asks for it;
// the label and the first column of the network grid always get the same caption.
void TF_Entidade2_Cliente::AplicaDocumento(cliente::Onde onde) {
    const cliente::Documento d = cliente::DocumentoPorTipo(TipoPessoaEntidade(), LeAjustesDocumento(), onde);
    Label5->SetCaption(d.rotulo);
    if (dbgRede->Columns()->Count() > 0) dbgRede->Columns()->Items(0)->Title()->SetCaption(d.rotulo);
    if (d.trocaMascara && qryCliente->Active()) Campo(QStringLiteral("CGC")).EditMask = d.mascara;
}

namespace {
// The user's right to change an existing client's sales region.
const char *const kAlterarRegiao =
    "(SELECT max(ALTERAR_REGIAO_VENDA) FROM VORNA_RH.FUNCIONARIO WHERE upper(USERNAME) = "
    "upper(session_user::text))";
} // namespace

// Gathers settings, rights and the state of the row into one plain structure, from which
// AparenciaTela works out the look of the screen. It reads the client row as well, so FormShow
// calls AplicaAparencia only after the row has been put into insert or edit.
cliente::Ajustes TF_Entidade2_Cliente::LeAjustes() const {
    cliente::Ajustes a;
    a.tipoPessoa = TipoPessoaEntidade();
    a.entidadeAtiva = CampoEntidade("ATIVA").isNull() || CampoEntidade("ATIVA").toInt() != 0;
    // New means either that a row is being inserted or that the open query found none; the second
    // case covers a locked screen, where no row is ever inserted.
    a.novo = qryCliente->State() == data::TDataSetState::dsInsert ||
             (qryCliente->Active() && qryCliente->IsEmpty());
    // the settings, the company's and the user's rights, read at once
    data::TQuery q;
    // One round trip instead of a query per right. The sub-selects give NULL where the company or
    // the user has no row, and NULL then reads as "no". The company is joined from the left, so
    // the general settings arrive even if the company is not found.
    q.SQL()
        << QStringLiteral("SELECT C.CONTROLA_DEPENDENTE, C.CLIENTE_FORNECEDOR, C.APROVACAO_LIMITE_CREDITO,")
        << QStringLiteral("       C.ATUALIZA_CONSUMIDOR_FINAL, upper(trim(E.RAMO_ATIVIDADE)) AS RAMO,")
        << QStringLiteral("       EXISTS (SELECT 1 FROM VORNA_PDV.PARAMETRO_EMPRESA) AS PDV,")
        << QStringLiteral("       (SELECT ATIVAR_CONTROLE_ANALI_CREDITO FROM VORNA_VEN.PARAMETROS P WHERE")
        << QStringLiteral("         P.CODIGO_EMPRESA = :EMPRESA) AS CONTROLE_CREDITO,")
        << QStringLiteral("       (SELECT SOLICITAR_CREDITO FROM VORNA_VEN.PERMISSAO_ANALISE_CREDITO A WHERE")
        << QStringLiteral("         A.CODIGO_EMPRESA = :EMPRESA AND upper(A.USUARIO) = "
                          "upper(session_user::text)) AS SOLICITAR,")
        << QStringLiteral("       ") + QLatin1String(kAlterarRegiao) + QStringLiteral(" AS ALTERAR_REGIAO,")
        << QStringLiteral(
               "       (SELECT max(I.ALTERA_CNPJ_MATRIZ) FROM VORNA_VEN.ITEM_SETUP_ENTIDADE I JOIN")
        << QStringLiteral(
               "         VORNA_VEN.SETUP_ENTIDADE S ON S.ID_SETUP_ENTIDADE = I.ID_SETUP_ENTIDADE JOIN")
        << QStringLiteral(
               "         VORNA_VEN.TIPO_ENTIDADE T ON T.ID_TIPO_ENTIDADE = I.ID_TIPO_ENTIDADE WHERE")
        << QStringLiteral(
               "         upper(S.USERNAME) = upper(session_user::text) AND T.CODIGO_TIPO_ENTIDADE = 1)"
               " AS ALTERA_MATRIZ")
        << QStringLiteral("  FROM VORNA.CONFIG_VORNA C")
        << QStringLiteral("  LEFT JOIN VORNA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = :EMPRESA")
        << QStringLiteral(" LIMIT 1");
    q.ParamByName(QStringLiteral("EMPRESA")).SetValue(EmpresaAtual());
    q.Open();
    // Without a configuration row the flags keep the defaults they have in cliente::Ajustes; the
    // three values set after this block do not depend on that row.
    if (!q.IsEmpty()) {
        // Only exactly 1 counts as granted; NULL and 0 do not.
        auto um = [&q](const char *c) { return q.FieldByName(QLatin1String(c)).AsInteger() == 1; };
        a.controlaDependente =
            q.FieldByName(QStringLiteral("CONTROLA_DEPENDENTE")).AsString() == QLatin1String("1");
        a.clienteFornecedor =
            q.FieldByName(QStringLiteral("CLIENTE_FORNECEDOR")).AsString() == QLatin1String("1");
        a.aprovacaoLimite = um("APROVACAO_LIMITE_CREDITO");
        // Unlike the flags read with um, any value other than 0 switches this one on: 2 counts
        // here but would not there.
        a.atualizaConsumidorFinal =
            q.FieldByName(QStringLiteral("ATUALIZA_CONSUMIDOR_FINAL")).AsInteger() != 0;
        // The SQL has already trimmed the text and put it in capitals, so " agri " in the table
        // matches too.
        a.agricola = q.FieldByName(QStringLiteral("RAMO")).AsString() == QLatin1String("AGRI");
        a.pdv = q.FieldByName(QStringLiteral("PDV")).AsBoolean();
        a.controleAnaliseCredito = um("CONTROLE_CREDITO");
        a.solicitarCredito = um("SOLICITAR");
        a.alterarRegiao = um("ALTERAR_REGIAO");
        a.alteraCNPJMatriz = um("ALTERA_MATRIZ");
    }
    // Any one of the three texts is enough. Texto gives an empty text without a row, so a client
    // that does not exist yet has no credit data.
    a.temCredito = !Texto("INFO_SITUACAO").isEmpty() || !Texto("LIMITE_CREDITO").isEmpty() ||
                   !Texto("LIMITE_CREDITO_AJUSTADO").isEmpty();
    a.analiseTerceiros = AjusteEntidade("ANALISE_CREDITO_TERCEIROS").toInt() != 0;
    a.servicoCEP = AjusteEntidade("UTILIZA_WEBSERVICE_CEP").toInt();
    return a;
}

// Works from the general to the particular: everything is switched on or off first, then single
// controls are set against that. A new exception has to come after the call to HabilitaControles
// or it would be overwritten.
void TF_Entidade2_Cliente::AplicaAparencia() {
    const cliente::Aparencia v = cliente::AparenciaTela(LeAjustes());
    HabilitaControles(this, v.editavel);
    if (!v.editavel)
        for (int i = 0; i < ComponentCount(); ++i)
            if (auto *b = dynamic_cast<TSpeedButton *>(Components(i))) b->SetEnabled(false);
    // the remarks memo is locked with the edits
    dbmObservacao->SetReadOnly(!v.editavel);
    // The way out has to work on a locked screen too, after the general pass and the loop over the
    // speed buttons may have switched it off.
    B_Sair->SetEnabled(true);
    tsDependentes->SetTabVisible(v.abaDependentes);
    // the dependants are read only where the tab is kept
    if (v.abaDependentes) {
        // Closed first, because the parameter changes and a query that is already open would go on
        // showing the rows of the previous client.
        Q_Dependentes->Close();
        Q_Dependentes->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(CodigoCliente());
        Q_Dependentes->Open();
    }
    tsInformacoes->SetTabVisible(v.abaInformacoes);
    tsCredito->SetTabVisible(v.abaCredito);
    tsPropriedades->SetTabVisible(v.abaPropriedades);
    // the properties are read only where the tab is kept
    if (v.abaPropriedades) {
        Q_Propriedade->Close();
        Q_Propriedade->ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(Campo(QStringLiteral("ID_ENTIDADE")).Value());
        Q_Propriedade->Open();
    }
    tsECF->SetTabVisible(v.abaECF);
    // the tabs of the commercial preferences, credit and the other registers
    // are kept by their own screens; of the preferences, the collection
    // kinds, the instructions and the fixed due days are open
    for (int i = 0; i < pcPreferencias->PageCount(); ++i)
        pcPreferencias->Pages(i)->SetEnabled(pcPreferencias->Pages(i) == tsDiasFixos || i < 2);
    for (TTabSheet *t :
         {tsInformacoesComerciais, tsECF})
        t->SetEnabled(false);
    panLimiteCredito->SetVisible(v.painelCredito);
    PNL_LimiteCredHidden->SetTop(v.topoPainelContato);
    btnSolicitarCredito->SetEnabled(v.solicitarCredito);
    DBE_LimiteCliente->SetEnabled(v.limiteDigitavel);
    // Region edit and button go together. FormShow calls PermiteAlterarRegiao after this method
    // and sets the same two controls again, so on an editable screen the later call decides.
    for (TControl *c : std::initializer_list<TControl *>{dbeRegiaoVenda, sbPesquisaRegiao})
        c->SetEnabled(v.regiao);
    // Read-only instead of disabled, so the number can still be selected and copied by a user who
    // may not change it; the colour shows the difference.
    dbeCNPJMatriz->SetReadOnly(!v.cnpjMatriz);
    dbeCNPJMatriz->SetColor(v.cnpjMatriz ? clWhite : clBtnFace);
    lblInscricaoMunicipal->SetVisible(v.inscricaoMunicipal);
    DBEdit21->SetVisible(v.inscricaoMunicipal);
    // Address and district are open only if the screen is editable and the postal-code rules leave
    // them free. Either condition alone is not enough.
    for (TDBEdit *e : {dbeEnderecoCobranca, dbeBairroCobranca}) {
        e->SetEnabled(v.editavel && v.enderecoCobrancaLivre);
        e->SetColor(v.enderecoCobrancaLivre ? clWindow : clMenu);
    }
    for (TDBEdit *e : {dbeCidadeCobranca, dbeUFCobranca}) {
        e->SetEnabled(false);
        e->SetColor(clMenu);
    }
    AplicaAparenciaComercial(v);
}

// Brings the detail lists in line with the current client and can be called repeatedly: a list
// already open for this code is left alone. A new client's lists are first opened with 0; once the
// row is saved under, say, 1250, the parameters differ and the lists are read again. The codes are
// compared as text, since the same number can arrive in variants of different integer types.
void TF_Entidade2_Cliente::AbreDetalhes() {
    const QVariant codigo = CodigoCliente();
    for (data::TQuery *q : {Q_Bloqueio.get(), Q_Entidade2_Proprietario.get(), qryLocalEntrega.get()}) {
        // open already for this client (the places are opened at creation)
        if (q->Active() &&
            q->ParamByName(QStringLiteral("CODIGO_CLIENTE")).Value.toString() == codigo.toString())
            continue;
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(codigo);
        q->Open();
    }
    // These groups are called each time, without a comparison here; the lists further down are
    // guarded one by one, as the first three are.
    AbreListas();
    AbrePreferencias();
    AbreExpedicao();
    AbreComercial();
    if (!Q_CategoriaSaida->Active() ||
        Q_CategoriaSaida->ParamByName(QStringLiteral("CODIGO_CLIENTE")).Value.toString() != codigo.toString())
        AbreCategorias();
    if (!Q_Ocorrencia->Active() ||
        Q_Ocorrencia->ParamByName(QStringLiteral("CODIGO_CLIENTE")).Value.toString() != codigo.toString())
        AbreOcorrencias();
    if (!qryCND->Active() ||
        qryCND->ParamByName(QStringLiteral("CODIGO_CLIENTE")).Value.toString() != codigo.toString()) {
        qryCND->Close();
        qryCND->ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(codigo);
        qryCND->Open();
    }
    if (!Q_ClienteRepresentante->Active() ||
        Q_ClienteRepresentante->ParamByName(QStringLiteral("CODIGO_CLIENTE")).Value.toString() != codigo.toString())
        AbreAgentes();
    // Limits and documents are opened as a pair, with the limit query's parameter standing for
    // both. That parameter is called CLIENTE, not CODIGO_CLIENTE as in the other lists.
    if (!Q_Limite->Active() || Q_Limite->ParamByName(QStringLiteral("CLIENTE")).Value.toString() != codigo.toString()) {
        AbreLimites();
        AbreDocumentos();
    }
}

// The order counts: the lock is decided before the row is touched, the lists are opened before the
// insert or edit, and the look is applied once the row's state is known. Calls after
// AplicaAparencia refine what it set, so moving them ahead of it would undo them.
void TF_Entidade2_Cliente::FormShow(TObject *Sender) {
    // A missing value counts as active; only a stored 0 locks the screen.
    editavel_ = CampoEntidade("ATIVA").isNull() || CampoEntidade("ATIVA").toInt() != 0;
    AplicaDocumento(cliente::Onde::Exibicao);
    AbreDetalhes();
    if (editavel_) {
        // a new client's row is created here, with its defaults; an existing
        // one is put into editing, so closing asks whether to save
        if (qryCliente->IsEmpty())
            qryCliente->Insert();
        else if (!Editando())
            qryCliente->Edit();
        // Applies to existing clients as well: a row whose ORIGEM is empty gets "C" here and keeps
        // it when it is saved.
        if (Texto("ORIGEM").isEmpty()) Campo(QStringLiteral("ORIGEM")).SetAsString(QStringLiteral("C"));
        // For an existing client the caption is set again from the stored limit: empty or 0 gives
        // "Pendente", anything above 0 "Aprovado", and a negative limit keeps the text the query
        // computed from the request. Only the display changes, since INFO_SITUACAO is not a column
        // the save writes.
        if (qryCliente->State() != data::TDataSetState::dsInsert) {
            const QString limite = Texto("LIMITE_CREDITO");
            if (limite.isEmpty() || Campo(QStringLiteral("LIMITE_CREDITO")).AsCurrency() == data::Currency())
                Campo(QStringLiteral("INFO_SITUACAO")).SetAsString(QStringLiteral("Pendente"));
            else if (Campo(QStringLiteral("LIMITE_CREDITO")).AsCurrency() > data::Currency())
                Campo(QStringLiteral("INFO_SITUACAO")).SetAsString(QStringLiteral("Aprovado"));
        }
    }
    TF_DetailGrid2::FormShow(Sender);
    AplicaAparencia();
    AplicaExpedicao();
    BotoesLimite();
    if (editavel_) {
        // While a client is new its situation can be typed in any case; for an existing one
        // HabilitaSituacao asks the database whether the entity is already linked as a client.
        if (qryCliente->State() == data::TDataSetState::dsInsert) {
            for (TControl *c :
                 std::initializer_list<TControl *>{lblSituacao, DBESITUACAO, sbPesquisaSituacao})
                c->SetEnabled(true);
            DBESITUACAO->SetColor(clWindow);
        } else {
            HabilitaSituacao(CampoEntidade("ID_ENTIDADE").toLongLong());
        }
        if (!Texto("CODIGO_SITUACAO").isEmpty() && Texto("CODIGO_SITUACAO") != QLatin1String("0"))
            DBESITUACAOExit(DBESITUACAO);
        // Refreshes the route's description from its key. With no route the description is
        // cleared, and a key that is no longer found brings its warning as soon as the screen is
        // shown.
        edtRotaExit(edtRota);
        PermiteAlterarRegiao();
    }
    B_Grava->SetEnabled(editavel_ && Editando());
    Grava1->SetEnabled(B_Grava->Enabled());
    // The limit as first shown, kept for the comparison in B_GravaClick. It has to be taken after
    // the row is open and before the user can type.
    FGuardaValorCredito = Texto("LIMITE_CREDITO_AJUSTADO");
    // a new client's row waits for the user's first change
    if (qryCliente->State() == data::TDataSetState::dsInsert) {
        B_Grava->SetEnabled(false);
        Grava1->SetEnabled(false);
    }
    MostraECF();
    // The list of times is filled before the box is enabled, so the user never opens it without
    // its items.
    P_HorarioRecebimento();
    cbHorarioRecebimento->SetEnabled(editavel_);
    PageControl1->SetActivePage(tsDadosPessoais);
}

// Runs inside Insert and fills the new row from the entity record, so the user starts with the
// data already known. The client's code is not set here; it stays empty until GravaCliente, and
// CodigoCliente answers 0 for that long.
void TF_Entidade2_Cliente::qryClienteAfterInsert(data::TDataSet *d) {
    auto poe = [d](const char *c, const QVariant &v) { d->FieldByName(QLatin1String(c)).SetValue(v); };
    poe("ID_ENTIDADE", CampoEntidade("ID_ENTIDADE"));
    poe("TIPO_PESSOA", CampoEntidade("TIPO_ENTIDADE"));
    poe("RAZAO_SOCIAL", CampoEntidade("NOME"));
    poe("NOME_FANTAZIA", CampoEntidade("FANTASIA"));
    poe("CGC", CampoEntidade("CPF_CNPJ"));
    poe("CNPJ_COBRANCA", CampoEntidade("CPF_CNPJ"));
    poe("INSCRICAO_ESTADUAL", CampoEntidade("RG_INSCRICAO"));
    for (const char *c : {"ENDERECO", "NUMERO", "BAIRRO", "CEP", "CIDADE", "UF", "FONE", "FAX", "E_MAIL",
                          "CAIXA_POSTAL", "CONTATO"})
        poe(c, CampoEntidade(c));
    // The billing address starts as a copy of the main one: "CEP" goes to "CEP_COBRANCA" and so
    // on. The state is not among the copied names; it belongs to the postal-code handling, which
    // PageControl1Change starts for a new client when the address tab is opened.
    for (const char *c :
         {"ENDERECO", "NUMERO", "BAIRRO", "CEP", "CIDADE", "CAIXA_POSTAL", "FONE", "FAX", "E_MAIL"})
        poe((QByteArray(c) + "_COBRANCA").constData(), CampoEntidade(c));
    // The date comes from the server, so a wrong clock on the workstation does not matter, and the
    // time is set to midnight to keep a plain date.
    poe("DATA_CADASTRO", QDateTime(DataServidor().date(), QTime(0, 0)));
    const bool metodoC =
        LeConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_C");
    const QVariant mora = qryCliente->Database()->ExecuteScalar(
        QStringLiteral(
            "SELECT PERCENTUAL_MORA_DIARIA FROM VORNA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = $1 LIMIT 1"),
        {EmpresaAtual()});
    // Applied last, so for a column that was also copied above the initial value wins. Which
    // values come out depends on the invoicing method and the company's daily late-payment
    // percentage.
    for (const auto &[coluna, valor] : cliente::ValoresIniciais(metodoC, mora))
        d->FieldByName(coluna).SetValue(valor);
}

// Runs on every Post, before the row leaves editing. Besides checking, it translates the codes the
// user sees into the keys that are stored. The first refusal ends the run through Abort, so the
// order decides which message comes up; values set by earlier steps stay in the row, and a new
// attempt starts again from step 1.
void TF_Entidade2_Cliente::qryClienteBeforePost(data::TDataSet *d) {
    auto c = [d](const char *n) -> data::TField & { return d->FieldByName(QLatin1String(n)); };
    auto texto = [&c](const char *n) { return c(n).AsString().trimmed(); };
    data::TDatabase *db = qryCliente->Database();
    const QVariant empresa = EmpresaAtual();
    // 1. the sales region, where invoicing needs it
    if (LeConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_C") &&
        Vazio(c("SEQUENCIAL_REGIAO_VENDA").Value()))
        Recusa(QStringLiteral("É necessário incluir a região de venda"), mtWarning, nullptr, nullptr);
    // 2. client type
    if (!Vazio(c("CODIGO_TIPO_CLIENTE").Value())) {
        // The key replaces the stored one only if the code is found. The delivery sector in step
        // 10 follows the same pattern, whereas the situation in step 6 falls back to 0.
        const QVariant k =
            BuscaCampo(QStringLiteral("VORNA_FIN.TIPO_CLIENTE"), QStringLiteral("SEQUENCIAL_TIPO_CLIENTE"),
                       QStringLiteral("CODIGO_TIPO_CLIENTE"), {}, texto("CODIGO_TIPO_CLIENTE"));
        if (!k.isNull()) c("SEQUENCIAL_TIPO_CLIENTE").SetValue(k);
    }
    // 3, 4. invoices split by items
    if (c("QUEBRA_NOTA_ITENS").AsInteger() == 1) {
        // With a limit of 20, a typed 25 brings the message, is set to 0 and stops the post; 20
        // itself passes. The zero stays in the row, so the user has to enter the number again.
        const qint64 limite = LeConfiguracao(QStringLiteral("Total_Itens_Nota")).toLongLong();
        if (c("TOTAL_ITENS_QUEBRA").AsLargeInt() > limite) {
            MessageDlg(QStringLiteral("O total de itens para quebra da Nota Fiscal não pode ultrapassar ") +
                           QString::number(limite) + QLatin1Char('!'),
                       mtWarning, {mbOK});
            c("TOTAL_ITENS_QUEBRA").SetAsInteger(0);
            data::Abort();
        }
    } else if (c("TOTAL_ITENS_QUEBRA").AsLargeInt() > 0) {
        // Without the split a leftover total has no use and is dropped without a message, and the
        // save goes on.
        c("TOTAL_ITENS_QUEBRA").SetAsInteger(0);
    }
    // 5, 6. situation
    if (texto("CODIGO_SITUACAO").isEmpty())
        Recusa(QStringLiteral("Atenção! Informe o campo Situação na aba Dados Pessoais."), mtError,
               tsDadosPessoais, DBESITUACAO);
    {
        const QVariant k = BuscaCampo(QStringLiteral("VORNA_FIN.SITUACAO_CLIENTE"),
                                      QStringLiteral("SEQUENCIAL_SITUACAO_CLIENTE"),
                                      QStringLiteral("CODIGO_SITUACAO"), {}, texto("CODIGO_SITUACAO"));
        c("SEQUENCIAL_SITUACAO_CLIENTE").SetValue(k.isNull() ? QVariant(0) : k);
    }
    // 7. the cities of the two postal codes
    auto cidade = [db](const QString &cep) {
        // Answers 0 for a postal code that is empty, unknown or without a city, so both columns
        // always receive a number. The code is compared as it stands in the row, punctuation
        // included, and must be written the way the table writes it.
        const QVariant k =
            db->ExecuteScalar(QStringLiteral("SELECT CI.ID_CIDADE FROM VORNA_FIN.CEP C JOIN "
                                             "VORNA_FIN.CIDADE CI ON CI.ID_CIDADE = C.CODIGO_CIDADE "
                                             "WHERE C.CEP = $1"),
                              {cep});
        return k.isValid() && !k.isNull() ? k : QVariant(0);
    };
    c("CODIGO_CIDADE").SetValue(cidade(texto("CEP")));
    c("CODIGO_CIDADE_COBRANCA").SetValue(cidade(texto("CEP_COBRANCA")));
    // 8. registration type: a change needs the user's right to the type
    {
        const QString codigo = texto("CODIGO_TIPO_CADASTRO");
        if (codigo.isEmpty()) {
            // An empty code removes the type. Whether that is allowed is decided by step 9, which
            // must stay behind this one because it looks at the key set here.
            c("ID_TIPO_CADASTRO").Clear();
        } else {
            const QVariant id =
                BuscaCampo(QStringLiteral("VORNA_FIN.TIPO_CADASTRO"), QStringLiteral("ID_TIPO_CADASTRO"),
                           QStringLiteral("CODIGO"), {}, codigo);
            if (id.isNull()) {
                ShowMessage(QStringLiteral("Tipo Cadastro não encontrado!"));
                Foca(DBEdit20);
                data::Abort();
            }
            // The right is asked for only when the type really changes, so a user without it can
            // still save other fields of the client. Compared as text, because the two sides may
            // hold different number types.
            if (id.toString() != c("ID_TIPO_CADASTRO").AsString()) {
                const bool direito =
                    db->ExecuteScalar(QStringLiteral("SELECT 1 FROM VORNA_FIN.TIPO_CADASTRO_USUARIO WHERE "
                                                     "ID_TIPO_CADASTRO = $1 AND upper(USUARIO) = "
                                                     "upper(session_user::text)"),
                                      {id})
                        .isValid();
                if (direito) {
                    c("ID_TIPO_CADASTRO").SetValue(id);
                } else {
                    // A warning and not a refusal: the save goes on with the former type. That is
                    // why the code on the screen is looked up again from the stored key, and
                    // cleared if there was none, so that both agree.
                    MessageDlg(QStringLiteral("Você não possui Permissão para Alterar o Tipo Cadastro!"),
                               mtWarning, {mbOK});
                    // the shown type goes back to the stored one
                    const QVariant antigo = c("ID_TIPO_CADASTRO").Value();
                    c("CODIGO_TIPO_CADASTRO")
                        .SetValue(antigo.isNull()
                                      ? QVariant()
                                      : BuscaCampo(QStringLiteral("VORNA_FIN.TIPO_CADASTRO"),
                                                   QStringLiteral("CODIGO"),
                                                   QStringLiteral("ID_TIPO_CADASTRO"), {}, antigo));
                }
            }
        }
    }
    // 9.
    if (LeConfiguracao(QStringLiteral("APROVACAO_LIMITE_CREDITO")).toInt() == 1 &&
        c("ID_TIPO_CADASTRO").IsNull())
        Recusa(QStringLiteral("Preencher o campo Tipo Cadastro !"), mtWarning, nullptr, nullptr);
    // 10. delivery sector
    if (!Vazio(c("CODIGO_SETOR_ENTREGA").Value())) {
        const QVariant k =
            BuscaCampo(QStringLiteral("VORNA_VEN.SETOR_ENTREGA"), QStringLiteral("ID_SETOR_ENTREGA"),
                       QStringLiteral("CODIGO_SETOR_ENTREGA"), {}, texto("CODIGO_SETOR_ENTREGA"));
        if (!k.isNull()) c("ID_SETOR_ENTREGA").SetValue(k);
    }
    // 11. ledger account: existing, active and of the last level
    if (texto("CONTA").isEmpty()) {
        c("CODIGO_CONTA_CONTABIL").Clear();
    } else {
        data::TQuery q;
        // One query answers all three questions. Should the same number exist more than once, the
        // row with the lowest key is used, and the active and last-level tests apply to that row
        // alone.
        q.SQL() << QStringLiteral(
            "SELECT CODIGO_CONTA_CONTABIL, ATIVA, pkg_conta_contabil.possui_filhos("
            "CODIGO_CONTA_CONTABIL) AS FILHOS FROM VORNA_FIS.CONTA_CONTABIL WHERE CONTA = :CONTA "
            "ORDER BY CODIGO_CONTA_CONTABIL LIMIT 1");
        q.ParamByName(QStringLiteral("CONTA")).SetAsString(texto("CONTA"));
        q.Open();
        if (q.IsEmpty()) Recusa(QStringLiteral("Conta Contábil não cadastrada!"), mtError, nullptr, nullptr);
        // Can read the field without a test of its own: the refusal above has already left the
        // method if the account was not found.
        if (q.FieldByName(QStringLiteral("ATIVA")).AsInteger() != 1)
            Recusa(QStringLiteral("Conta Contábil informada está desativada!"), mtError, nullptr, nullptr);
        if (q.FieldByName(QStringLiteral("FILHOS")).AsInteger() > 0)
            Recusa(QStringLiteral("A conta contábil não é do último nível !"), mtError, nullptr, nullptr);
        c("CODIGO_CONTA_CONTABIL").SetValue(q.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value());
    }
    // 12. price table of the company
    c("SEQUENCIAL_TABELA_PRECO")
        .SetValue(texto("NUMERO_TABELA").isEmpty()
                      ? QVariant()
                      : db->ExecuteScalar(
                            QStringLiteral("SELECT SEQUENCIAL_TABELA_PRECO FROM VORNA_VEN.TABELA_PRECO "
                                           "WHERE NUMERO_TABELA::text = $1 LIMIT 1"),
                            {texto("NUMERO_TABELA")}));
    // 13. the point-of-sale export switched off, unless the point of sale took the client
    ConfereDesligaPDV(d);
    // 14. commercial information as the service type admits it
    const auto parametro = [db, &empresa](const char *coluna) {
        // The column name is put into the text because a name cannot be bound as a parameter; it
        // comes from literals in this method only, while the company is bound. A company without a
        // parameter row counts as not demanding the check.
        return db->ExecuteScalar(
                     QStringLiteral(
                         "SELECT COALESCE(%1, 0) FROM VORNA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = $1")
                         .arg(QLatin1String(coluna)),
                     {empresa})
                   .toInt() == 1;
    };
    if (parametro("OBRIG_INF_ADIC_PRE_CADASTRO")) {
        // The service type is checked ahead of the sales channel, so a mismatch there is reported
        // first. Both apply only to companies that ask for the additional information.
        if (!ConfereTipoAtendimento(d))
            Recusa(QStringLiteral(
                       "Dados da Aba \"Informações Comerciais\" não Conferem!\nVerifique o Cadastro de Tipo "
                       "de Atendimento."),
                   mtWarning, nullptr, nullptr);
        if (Vazio(c("ID_CANAL_VENDAS").Value()))
            Recusa(
                QStringLiteral("Canal de Vendas não localizado para o Tipo de Cliente e Tipo de Atendimento, "
                               "Verifique o Cadastro Tipo Cliente!"),
                mtWarning, nullptr, nullptr);
    }
    // 15. freight
    if (c("COBRAR_FRETE_VENDA").AsInteger() == 1) {
        // An empty modality reads as 0 and passes, as does 3; a 1, for example, is refused. With
        // the charge switched off any modality is accepted.
        const qint64 m = c("CODIGO_MODALIDADE_FRETE").AsLargeInt();
        if (m != 0 && m != 3)
            Recusa(QStringLiteral("Atenção! Só é permitido cobrar frete para as modalidades 0 e 3."),
                   mtWarning, nullptr, nullptr);
    }
    // 16. receiving time
    if (parametro("OBRIGA_INF_HORARIO_RECEBIMENTO") && texto("HORARIO_RECEBIMENTO").isEmpty())
        Recusa(QStringLiteral("Atenção! Informe o campo Horário Recebimento na aba Preferências."), mtError,
               tsPreferencias, cbHorarioRecebimento);
    // 17. shipping file by e-mail needs its layout
    if (c("ENVIAR_ARQUIVO_EXPEDICAO_EMAIL").AsInteger() == 1 && Vazio(c("ID_LAYOUT_ARQUIVO_EXP_REC").Value()))
        Recusa(QStringLiteral(
                   "Quando marcar o campo \"Enviar Arquivo da Expedição por e-mail no Faturamento\" é "
                   "necessário informar o Layout! Por favor, verifique os campos na aba Preferências!"),
               mtInformation, nullptr, nullptr);
    // 18. fixed due days
    const cliente::GravacaoDiasFixos dias =
        cliente::ConfereDiasFixos(c("UTILIZA_DIAS_FIXOS_VENCIMENTO").AsInteger() == 1, texto("TIPO_DIAS_PERMITIDOS"),
                                  texto("DIAS_VENCIMENTO_PERMITIDOS"), texto("DIAS_SEMANA_PERMITIDOS"));
    // A day outside the range is a warning and leads to the edit that holds it; the other refusals
    // only inform and leave the tab as it is. The columns named in limpa are cleared after the
    // check has passed, so a refusal does not cost the user any typed days.
    if (!dias.recusa.isEmpty())
        Recusa(dias.recusa, dias.foraDoIntervalo ? mtWarning : mtInformation,
               dias.foraDoIntervalo ? tsPreferencias : nullptr, dias.foraDoIntervalo ? edtDiasVencimento : nullptr);
    for (const char *x : dias.limpa)
        c(x).Clear();
}

// Has three ways out: true once the row is applied, false when it is turned down before the post,
// and Abort when a check or the database refuses it. Callers have to be ready for the last. No
// commit is issued here; the row becomes part of the transaction started below.
bool TF_Entidade2_Cliente::GravaCliente() {
    if (!editavel_ || !F_Entidade2_Detalhe) return false;
    data::TQuery *q = qryCliente.get();
    // Reset on each attempt and set again only if this one inserts. The answer must be kept in a
    // variable, because after Post the row is no longer in the insert state.
    inserindoNovo = false;
    if (q->IsEmpty()) q->Insert();
    if (!Editando()) q->Edit();
    if (q->State() == data::TDataSetState::dsInsert) {
        // The client takes over the entity's code. From here on CodigoCliente gives the real
        // number, which the detail lists use as their key.
        Campo(QStringLiteral("CODIGO_CLIENTE")).SetValue(CampoEntidade("CODIGO_ENTIDADE"));
        inserindoNovo = true;
    }
    entidade::TEntidade ent;
    // The entity record is the master of these fields: they are copied at every save, not just the
    // first, so a name or address changed there reaches the client row the next time it is saved.
    F_Entidade2_Detalhe->PegaDadosEntidade(ent);
    auto poe = [this](const char *c, const QString &v) { Campo(QLatin1String(c)).SetAsString(v); };
    Campo(QStringLiteral("ID_ENTIDADE")).SetValue(ent.ID);
    poe("TIPO_PESSOA", ent.TipoPessoa);
    poe("UF", ent.UF);
    poe("CEP", ent.CEP);
    poe("CIDADE", ent.Cidade);
    poe("FONE", ent.Fone);
    poe("INSCRICAO_ESTADUAL", ent.IE);
    poe("NOME_FANTAZIA", ent.Fantasia);
    poe("RAZAO_SOCIAL", ent.Nome);
    poe("ENDERECO", ent.Endereco);
    poe("NUMERO", ent.Numero);
    // the billing postal code is confirmed before anything is written
    const bool estrangeiro = ent.TipoPessoa == QLatin1String("E");
    const QString cep = Texto("CEP_COBRANCA");
    // Depending on the setting the code is confirmed against the registered cities or by the
    // service. Foreign entities, type "E", skip both, and with the service selected but F_CEP
    // absent nothing is asked.
    if (AjusteEntidade("UTILIZA_WEBSERVICE_CEP").toInt() != 1) {
        if (!estrangeiro && !cliente::CEPComCidade(cep)) {
            MessageDlg(QStringLiteral("CEP não encontrado!"), mtWarning, {mbOK});
            return false;
        }
    } else if (!estrangeiro && F_CEP) {
        // 0 means found, -1 not found; any other answer is treated as a failed connection, and
        // that too stops the save.
        const int r = F_CEP->Consulta(cep);
        if (r != 0) {
            MessageDlg(r == -1 ? QStringLiteral("CEP não encontrado!")
                               : QStringLiteral("Falha na Comunicação!"),
                       mtError, {mbOK});
            return false;
        }
    }
    data::TDatabase *db = q->Database();
    // Comes first, because a savepoint can exist only inside a transaction.
    entidade::IniciaTransacao(db);
    // Outside the try on purpose of the flow: a refusal from qryClienteBeforePost passes straight
    // to the caller with its own message already shown, with the row still in editing and nothing
    // written. The catch below deals with errors of the database write alone.
    q->Post();
    try {
        // no client row without its kind link; the point of sale's pending
        // exports are cancelled with the row or not at all
        entidade::EmSavepoint(db, QStringLiteral("grava_cliente_pdv"), [&] {
            fornecedor::AplicaComVinculo(q, QStringLiteral("grava_cliente"), ent.ID,
                                         F_Entidade2_Detalhe->IdTipo(entidade::TipoCliente));
            CancelaPDVPendente();
        });
    } catch (const std::exception &x) {
        // Back into editing before any message, so the user can correct the row and FormCloseQuery
        // still asks about it. The savepoint has undone this write alone and left earlier work in
        // the transaction in place.
        q->Edit();
        // A row held by another user is sorted out first, as nothing in the data is wrong and
        // trying again may be enough. Other errors are translated by ErroDeGravacao, which also
        // names the tab to go to when a known constraint was hit.
        if (entidade::ErroDeBloqueio(x)) {
            MessageDlg(entidade::MensagemRegistroEmUso(), mtWarning, {mbOK});
        } else {
            const cliente::ErroGravacao e = cliente::ErroDeGravacao(fornecedor::MensagemDeGravacao(x, {}));
            if (e.restricao) {
                Application->MessageBox(e.texto, QStringLiteral("Mensagem"), MB_ICONWARNING);
                if (e.aba == cliente::AbaErro::DadosPessoais) {
                    PageControl1->SetActivePage(tsDadosPessoais);
                    Foca(DBESITUACAO);
                } else if (e.aba == cliente::AbaErro::Preferencias) {
                    PageControl1->SetActivePage(tsPreferencias);
                }
            } else {
                MessageDlg(e.texto, mtError, {mbOK});
            }
        }
        // Leaves by exception rather than with false, so code that follows a save, such as closing
        // the form, is not reached.
        data::Abort();
    }
    // Marks the cached change as written, and so must wait until the write has succeeded; done
    // earlier, a failed row would no longer count as pending.
    q->CommitUpdates();
    // Only now does the client exist under its code, so the lists opened with 0 are read again.
    // The tax-office query needs the same code and is made for companies, type "J", only.
    if (inserindoNovo) {
        AbreDetalhes();
        if (ent.TipoPessoa == QLatin1String("J"))
            F_Entidade2_Detalhe->ConsultarDadosSefaz(ent.CGC, ent.UF, EmpresaAtual().toDouble(),
                                                     CodigoCliente().toDouble(),
                                                     entidade::TTipoConsulta::Consulta);
    }
    return true;
}

// Applies to companies only, and an empty number is allowed. The database function answers "N" for
// an invalid number; "99.999.999/9999-99" is turned down here whatever the function says.
bool TF_Entidade2_Cliente::ValidaCNPJMatriz() {
    if (Texto("TIPO_PESSOA") != QLatin1String("J")) return true;
    const QString cnpj = Texto("CGC_MATRIZ").trimmed();
    if (cnpj.isEmpty()) return true;
    // the number as stored, bound: the masked empty form is no CNPJ
    const QString resposta =
        qryCliente->Database()->ExecuteScalar(QStringLiteral("SELECT vorna_mat.cnpj($1)"), {cnpj}).toString();
    if (resposta != QLatin1String("N") && cnpj != QLatin1String("99.999.999/9999-99")) return true;
    MessageDlg(QStringLiteral("CNPJ Matriz inválido! "), mtInformation, {mbOK});
    return false;
}

void TF_Entidade2_Cliente::B_GravaClick(TObject *) {
    // Comes before everything else so that what the exit handlers write is in the row by the time
    // the limit is compared and the row is saved.
    ExecutaOnExit();
    if (!editavel_) return;
    // Compared before the save, while the row still holds what the user typed, against the value
    // FormShow kept. Formatting is left to LimiteAlterado, since both sides are texts.
    FSolicitouAlteracaoCredito =
        cliente::LimiteAlterado(FGuardaValorCredito, Texto("LIMITE_CREDITO_AJUSTADO"));
    if (ValidaCNPJMatriz() && GravaCliente()) {
        // The request refers to the client and is therefore made after its row was stored. The
        // form closes only after that, so a failed save leaves it open.
        if (FSolicitouAlteracaoCredito && F_Entidade2_Detalhe)
            F_Entidade2_Detalhe->InsereLimiteCredito(qryCliente.get());
        SetModalResult(mrOk);
    }
}

void TF_Entidade2_Cliente::B_SairClick(TObject *) {
    SetModalResult(mrCancel);
}

// Two questions in turn: what to do with unsaved changes, and whether the stored client has the
// owner and agent its registration type asks for. The second is put to the database, so it judges
// what was saved and not what is on the screen.
void TF_Entidade2_Cliente::FormCloseQuery(TObject *, bool &CanClose) {
    CanClose = true;
    // a locked screen asks nothing and writes nothing
    if (!editavel_) return;
    if (Editando()) {
        switch (Application->MessageBox(QStringLiteral("Deseja gravar os dados?"), QStringLiteral("Mensagem"),
                                        MB_YESNOCANCEL | MB_ICONQUESTION)) {
        case IDYES:
            // Set to false ahead of the call because GravaCliente may leave through Abort; the
            // second assignment is then never reached and the form must stay open.
            CanClose = false;
            CanClose = GravaCliente();
            break;
        case IDNO:
            // Cancel drops the open edit, and CancelUpdates drops a change that was posted earlier
            // but not applied. A new client disappears altogether this way.
            qryCliente->Cancel();
            if (qryCliente->UpdatesPending()) qryCliente->CancelUpdates();
            break;
        default:
            CanClose = false;
            break;
        }
    }
    if (!CanClose) {
        // Without this the modal result set by the save or exit button would remain and could
        // still end the dialog.
        SetModalResult(mrNone);
        return;
    }
    // a type that asks for an owner and an agent, for entities registered
    // after 5 January 2004
    const QDate cadastro = CampoEntidade("DATA_CADASTRO").toDate();
    // The day itself is exempt: an entity registered on 5 January 2004 is not asked, one of 6
    // January is. A missing date or an empty registration type ends the check too, which also
    // covers a new client the user chose not to save.
    if (!cadastro.isValid() || cadastro <= QDate(2004, 1, 5) || Texto("ID_TIPO_CADASTRO").isEmpty()) return;
    data::TDatabase *db = qryCliente->Database();
    data::TQuery tipo;
    tipo.SQL() << QStringLiteral(
        "SELECT COALESCE(PROPRIETARIO, 0) AS PROPRIETARIO, COALESCE(AGENTE_VENDA, 0) AS "
        "AGENTE_VENDA FROM VORNA_FIN.TIPO_CADASTRO WHERE ID_TIPO_CADASTRO = :ID");
    tipo.ParamByName(QStringLiteral("ID")).SetValue(Campo(QStringLiteral("ID_TIPO_CADASTRO")).Value());
    tipo.Open();
    if (tipo.IsEmpty()) return;
    // Either flag is enough to go on, and the tests below then look at owner and agent alike.
    if (tipo.FieldByName(QStringLiteral("PROPRIETARIO")).AsInteger() != 1 &&
        tipo.FieldByName(QStringLiteral("AGENTE_VENDA")).AsInteger() != 1)
        return;
    const QVariant codigo = CodigoCliente();
    // Clients with type code 14 need no owner and go straight to the test for the agent. The two
    // tests form a chain, so at most one message appears per attempt to close.
    if (Texto("CODIGO_TIPO_CLIENTE") != QLatin1String("14") &&
        !db->ExecuteScalar(
               QStringLiteral("SELECT 1 FROM VORNA_FIN.CLIENTE_PROPRIETARIO WHERE CODIGO_CLIENTE = $1 AND "
                              "ID_CLIENTE_PROPRIETARIO <> 0"),
               {codigo})
             .isValid()) {
        MessageDlg(QStringLiteral("É necessário incluir o proprietário"), mtWarning, {mbOK});
        CanClose = false;
    } else if (!db->ExecuteScalar(
                      // a removed link is no agent of the client
                      QStringLiteral("SELECT 1 FROM VORNA_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_CLIENTE = "
                                     "$1 AND ID_CLIENTE_REPRESENTANTE <> 0 AND DATA_EXCLUSAO IS NULL"),
                      {codigo})
                    .isValid()) {
        MessageDlg(QStringLiteral("É necessário incluir o Agente de Venda!"), mtWarning, {mbOK});
        CanClose = false;
    }
    if (!CanClose) SetModalResult(mrNone);
}

// Called for every change of value or state, so it has to be cheap: buttons and due-day controls
// are set each time, while the database is asked only when the head-office number has changed.
void TF_Entidade2_Cliente::dsClienteDataChange() {
    B_Grava->SetEnabled(editavel_ && Editando());
    Grava1->SetEnabled(B_Grava->Enabled());
    // The state event also arrives when the query closes, and then there is no row to read.
    if (!qryCliente->Active()) return;
    // the network follows the head-office CNPJ; other changes query nothing
    AplicaDiasFixos();
    const QString matriz = Texto("CGC_MATRIZ");
    // The flag tells "not read yet" from "read for an empty number". Without it a first row with
    // no head office would equal the empty initial text, and the two queries would not be opened
    // at all.
    if (matrizLida_ && matriz == matrizAberta_) return;
    matrizLida_ = true;
    // Remembered before the queries run, so another change event in the meantime, with the same
    // number, returns early instead of opening them again.
    matrizAberta_ = matriz;
    const basecomum::Ampulheta ampulheta;
    for (data::TQuery *q : {qryMatriz.get(), qryFilial.get()}) {
        q->Close();
        q->ParamByName(QStringLiteral("CGC_MATRIZ")).SetAsString(matriz);
        q->Open();
    }
}

// Sets the due-day controls from the row alone and can be repeated at will. Each control needs
// editavel_ in addition to the rule from ControlesDias, since this runs on every data change and
// would otherwise unlock a locked screen.
void TF_Entidade2_Cliente::AplicaDiasFixos() {
    const cliente::ControlesDiasFixos v =
        cliente::ControlesDias(Texto("UTILIZA_DIAS_FIXOS_VENCIMENTO") == QLatin1String("1"),
                               Texto("TIPO_DIAS_PERMITIDOS"));
    // a locked screen stays locked
    chkUtilizaDiasFixos->SetEnabled(editavel_);
    gbDiasFixos->SetEnabled(editavel_ && v.grupo);
    rgTipoDiasPermitidos->SetEnabled(editavel_ && v.grupo);
    edtDiasVencimento->SetEnabled(editavel_ && v.diasMes);
    const std::array<bool, 7> marcados = cliente::DiasSemanaMarcados(Texto("DIAS_SEMANA_PERMITIDOS"));
    // Raised for as long as the boxes are set by code, so their click handler does not take this
    // for input by the user and write back into the row. The comparison in the loop leaves boxes
    // alone that are already right.
    lendoDiasSemana_ = true;
    for (size_t i = 0; i < 7; ++i) {
        cbDiasSemana[i]->SetEnabled(editavel_ && v.diasSemana);
        if (cbDiasSemana[i]->Checked() != marcados[i]) cbDiasSemana[i]->SetChecked(marcados[i]);
    }
    lendoDiasSemana_ = false;
}

void TF_Entidade2_Cliente::PageControl1Change(TObject *) {
    // A new client's billing code was copied from the entity, so the user may never enter and
    // leave that edit. Opening the address tab therefore runs the exit handler once to work out
    // the city and the state.
    if (PageControl1->ActivePage() == tsEnderecos && qryCliente->State() == data::TDataSetState::dsInsert)
        dbeCEPCobrancaExit(dbeCEPCobranca);
}

// A foreign entity passes with any code, even an empty one. Otherwise an empty code fails without
// a message and an unknown one with a message. The type is looked up in the client row and in the
// entity record, as the row may not carry the latest type before a save.
bool TF_Entidade2_Cliente::ValidaCEP(const QString &CEP) {
    if (Texto("TIPO_PESSOA") == QLatin1String("E") || TipoPessoaEntidade() == QLatin1String("E")) return true;
    if (CEP.trimmed().isEmpty()) return false;
    if (qryCliente->Database()
            ->ExecuteScalar(QStringLiteral("SELECT 1 FROM VORNA_FIN.CEP WHERE CEP = $1"), {CEP})
            .isValid())
        return true;
    MessageDlg(QStringLiteral("O CEP %1 não está cadastrado.").arg(CEP), mtInformation, {mbOK});
    return false;
}

// The situation can be typed only until the entity counts as a client, which takes both the link
// of type 1 and a stored client row; one of them alone leaves it open. On a locked screen the edit
// stays disabled in either case, while the label remains enabled.
void TF_Entidade2_Cliente::HabilitaSituacao(qint64 IdEntidade) {
    const bool cliente =
        qryCliente->Database()
            ->ExecuteScalar(
                QStringLiteral(
                    "SELECT 1 FROM VORNA_VEN.RELACIONAMENTO_ENTIDADE R JOIN VORNA_VEN.TIPO_ENTIDADE "
                    "T ON T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE JOIN VORNA_FIN.CLIENTE C ON "
                    "C.ID_ENTIDADE = R.ID_ENTIDADE WHERE R.ID_ENTIDADE = $1 AND "
                    "T.CODIGO_TIPO_ENTIDADE = 1"),
                {IdEntidade})
            .isValid();
    for (TControl *c : std::initializer_list<TControl *>{DBESITUACAO, sbPesquisaSituacao})
        c->SetEnabled(editavel_ && !cliente);
    lblSituacao->SetEnabled(true);
    DBESITUACAO->SetColor(cliente ? clBtnFace : clWindow);
}

// The answer and the controls follow different rules: the result tells whether the user has the
// right or is inserting, whereas the edit and its button also need an unlocked screen. A user
// without a staff row gets NULL from max, which reads as no right.
bool TF_Entidade2_Cliente::PermiteAlterarRegiao() {
    const bool direito = qryCliente->Database()
                             ->ExecuteScalar(QStringLiteral("SELECT ") + QLatin1String(kAlterarRegiao))
                             .toInt() == 1;
    const bool inserindo = qryCliente->State() == data::TDataSetState::dsInsert;
    const bool pode = editavel_ && (direito || inserindo);
    for (TControl *c : std::initializer_list<TControl *>{dbeRegiaoVenda, sbPesquisaRegiao})
        c->SetEnabled(pode);
    return direito || inserindo;
}

// The company may be given as a branch or as the main company: the sub-select finds the company it
// belongs to as well as its own number when branches are listed under it. One company with both
// settings on is enough for true.
bool TF_Entidade2_Cliente::ContaAnaliticaAutomatica(qint64 CodigoEmpresa) {
    return qryCliente->Database()
        ->ExecuteScalar(
            QStringLiteral("SELECT 1 FROM VORNA_FIS.PARAMETROS P WHERE P.CRIAR_CONTA_ANALIT_CLIENTE = 1 AND "
                           "P.UTILIZA_CONTAS_ANALITICAS = 1 AND P.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA "
                           "FROM VORNA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = $1 OR F.CODIGO_EMPRESA = "
                           "$1) LIMIT 1"),
            {CodigoEmpresa})
        .isValid();
}

// Offers the times already in use with any client, so the same time tends to be written the same
// way. The list is read afresh each time the form is shown, and a time added by another user
// appears on the next opening.
void TF_Entidade2_Cliente::P_HorarioRecebimento() {
    HorariosRecebimento.clear();
    data::TQuery q;
    q.SQL() << QStringLiteral(
        "SELECT DISTINCT HORARIO_RECEBIMENTO FROM VORNA_FIN.CLIENTE WHERE HORARIO_RECEBIMENTO IS "
        "NOT NULL ORDER BY 1");
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        HorariosRecebimento << q.Fields(0)->AsString();
    // The list is never left without an entry: with no time stored anywhere it holds a single
    // blank one.
    if (HorariosRecebimento.isEmpty()) HorariosRecebimento << QString();
    if (cbHorarioRecebimento) cbHorarioRecebimento->Items()->Assign(HorariosRecebimento);
}

// To be called before anything that hangs on the client's code. A row that is not in editing
// counts as stored, so repeated calls cost nothing; a pending one is saved first. The variable
// starts as false and changes only when GravaCliente returns, so a save that ends in Abort is not
// taken for a success.
bool TF_Entidade2_Cliente::GaranteCliente() {
    if (!editavel_) return false;
    if (!Editando()) return true;
    bool ok = false;
    ui::Dispatcher::Run(this, [&] { ok = GravaCliente(); });
    return ok;
}

// ---------------------------------------------------------------- lookups

void TF_Entidade2_Cliente::PesquisaCodigo(TDBEdit *edit, const QString &sql, int coluna,
                                          const std::function<void()> &saida) {
    // The lambda is called only after EscolheCodigo has checked the flag passed here, so the
    // shared search screen is never touched while it is null. Its settings are written anew before
    // each opening, since other lookups use the same screen and leave their own behind.
    EscolheCodigo(edit, F_PesquisaGlobal != nullptr, [&] {
        F_PesquisaGlobal->Query->SetSQLText(sql);
        F_PesquisaGlobal->ResultField = coluna;
        F_PesquisaGlobal->WordSearch = true;
        return F_PesquisaGlobal->Open();
    }, saida);
}

void TF_Entidade2_Cliente::PesquisaCodigo5(TDBEdit *edit, const QString &sql, int coluna, int campoPadrao,
                                           int operadorPadrao, const QString &ordem,
                                           const std::function<void()> &saida) {
    // The same flow with the other search screen, which takes all its settings with the call:
    // result column, the field and operator chosen at first, and the sort order.
    EscolheCodigo(edit, F_PesquisaGlobal5 != nullptr, [&] {
        return F_PesquisaGlobal5->Open(sql, coluna, campoPadrao, operadorPadrao, pgWordSearch, ordem);
    }, saida);
}

void TF_Entidade2_Cliente::EscolheCodigo(TDBEdit *edit, bool haPesquisa, const std::function<QVariant()> &abre,
                                         const std::function<void()> &saida) {
    // The focus goes to the edit first, even if no search follows, so the user ends up where the
    // code belongs.
    Foca(edit);
    if (!editavel_ || !haPesquisa) return;
    const QVariant v = abre();
    // a cancelled lookup changes nothing
    if (!v.isValid() || v.isNull()) return;
    // Editing starts only after a value was chosen; a cancelled search leaves an unchanged row
    // unchanged, and FormCloseQuery has nothing to ask.
    if (!Editando()) qryCliente->Edit();
    // The target column is taken from the edit, so the edit must be bound to the client row.
    // Setting the field does not leave the edit, hence the explicit call of the exit action that
    // fetches the description.
    Campo(edit->DataField()).SetValue(v);
    saida();
}

namespace {
// Common gate of the exit handlers: outside editing the description cannot be written, and without
// a code there is nothing to look up. Leaving an edit on a row that is merely shown therefore has
// no effect.
bool ComValor(data::TQuery *q, const QString &campo) {
    return basecomum::EmEdicao(q) && !q->FieldByName(campo).AsString().trimmed().isEmpty();
}
} // namespace

// Only the description is filled in. A region that is not found clears it without a message, which
// shows the user that the number is unknown.
void TF_Entidade2_Cliente::dbeRegiaoVendaExit(TObject *) {
    if (!ComValor(qryCliente.get(), QStringLiteral("SEQUENCIAL_REGIAO_VENDA"))) return;
    Campo(QStringLiteral("DESCRICAO_REGIAO"))
        .SetValue(BuscaCampo(QStringLiteral("VORNA_FIN.REGIAO_VENDA"), QStringLiteral("NOME"),
                             QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), {},
                             Texto("SEQUENCIAL_REGIAO_VENDA")));
}

// Fetches the description by the visible code; the key that is stored follows later, in step 6 of
// qryClienteBeforePost. The code and the key can therefore differ while the row is in editing.
void TF_Entidade2_Cliente::DBESITUACAOExit(TObject *) {
    if (!ComValor(qryCliente.get(), QStringLiteral("CODIGO_SITUACAO"))) return;
    Campo(QStringLiteral("DESCRICAO_SITUACAO"))
        .SetValue(BuscaCampo(QStringLiteral("VORNA_FIN.SITUACAO_CLIENTE"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("CODIGO_SITUACAO"), {}, Texto("CODIGO_SITUACAO")));
}

void TF_Entidade2_Cliente::DBEdit19Exit(TObject *) {
    if (!ComValor(qryCliente.get(), QStringLiteral("CODIGO_SETOR_ENTREGA"))) return;
    Campo(QStringLiteral("DESCRICAO_SETOR_ENTREGA"))
        .SetValue(BuscaCampo(QStringLiteral("VORNA_VEN.SETOR_ENTREGA"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("CODIGO_SETOR_ENTREGA"), {}, Texto("CODIGO_SETOR_ENTREGA")));
}

// Shows the name of any existing type, permitted or not; the user's right is examined at the post,
// which puts the former code back if it is missing.
void TF_Entidade2_Cliente::DBEdit20Exit(TObject *) {
    if (!ComValor(qryCliente.get(), QStringLiteral("CODIGO_TIPO_CADASTRO"))) return;
    Campo(QStringLiteral("DESCRICAO_TIPO_CADASTRO"))
        .SetValue(BuscaCampo(QStringLiteral("VORNA_FIN.TIPO_CADASTRO"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("CODIGO"), {}, Texto("CODIGO_TIPO_CADASTRO")));
}

// An empty or zero route clears the description, so an old text does not stay beside an empty key.
// Otherwise city, state and distance are joined into one line, for example "Campinas - SP - Km
// Rota 120". The key is compared as text, so an entry that is not a number is simply not found
// instead of causing a conversion error.
void TF_Entidade2_Cliente::edtRotaExit(TObject *) {
    if (!Editando()) return;
    if (Vazio(Campo(QStringLiteral("ID_CIDADE_REGIAO")).Value())) {
        Campo(QStringLiteral("DESCRICAO_CIDADE_REGIAO")).Clear();
        return;
    }
    const QVariant d = qryCliente->Database()->ExecuteScalar(
        QStringLiteral(
            "SELECT C.DESCRICAO || ' - ' || C.UF || ' - Km Rota ' || R.KM_ROTA FROM VORNA_FIN.CIDADE_REGIAO "
            "R JOIN VORNA_FIN.CIDADE C ON C.ID_CIDADE = R.ID_CIDADE WHERE R.ID_CIDADE_REGIAO::text = $1"),
        {Texto("ID_CIDADE_REGIAO")});
    // No row for this key: the description is cleared and the user warned, but the key stays in
    // the edit for correction.
    if (!d.isValid()) {
        Campo(QStringLiteral("DESCRICAO_CIDADE_REGIAO")).Clear();
        MessageDlg(QStringLiteral("ATENÇÃO! Rota não localizado, por favor verifique!"), mtWarning, {mbOK});
        return;
    }
    Campo(QStringLiteral("DESCRICAO_CIDADE_REGIAO")).SetValue(d);
}

// ---------------------------------------------------------------- billing postal code

void TF_Entidade2_Cliente::dbeCEPCobrancaExit(TObject *) {
    // Outside editing no field may be written, so leaving the edit does nothing then. This also
    // makes the direct calls from PageControl1Change and the lookups harmless on a row that is
    // only shown.
    if (!Editando()) return;
    // The value 1 selects the service and every other value the registered codes; GravaCliente and
    // the lookup button make the same distinction and must agree with this one.
    if (AjusteEntidade("UTILIZA_WEBSERVICE_CEP").toInt() != 1)
        CEPCobrancaRegistro();
    else
        CEPCobrancaServico();
}

void TF_Entidade2_Cliente::CEPCobrancaRegistro() {
    // With registered codes the address and district may be typed, as the register need not know
    // the street; city and state always come from the register and stay closed.
    for (TDBEdit *e : {dbeEnderecoCobranca, dbeBairroCobranca}) {
        e->SetEnabled(true);
        e->SetColor(clWindow);
    }
    for (TDBEdit *e : {dbeCidadeCobranca, dbeUFCobranca}) {
        e->SetEnabled(false);
        e->SetColor(clMenu);
    }
    const QString cep = Texto("CEP_COBRANCA");
    // The street is proposed only while the address is empty, so text the user typed is never
    // replaced. ValidaCEP reports an unknown code itself.
    if (!cep.isEmpty() && ValidaCEP(cep) && Editando() && Texto("ENDERECO_COBRANCA").isEmpty())
        Campo(QStringLiteral("ENDERECO_COBRANCA"))
            .SetValue(BuscaCampo(QStringLiteral("VORNA_FIN.CEP"), QStringLiteral("LOGRADOURO"),
                                 QStringLiteral("CEP"), {}, cep));
    cliente::AplicaCidadeRegistro(qryCliente.get(), Cobranca(), cep,
                                  LeConfiguracao(QStringLiteral("APROVACAO_LIMITE_CREDITO")).toInt() == 1);
    cliente::AvisaCEPSemCidade(cep);
}

void TF_Entidade2_Cliente::CEPCobrancaServico() {
    // The type "E" is passed along so that foreign clients can be treated differently, and the
    // three edits so that the helper can work on them after the answer. The columns come from
    // Cobranca, which keeps the main address untouched.
    cliente::AplicaServicoCEP(qryCliente.get(), Cobranca(), Texto("CEP_COBRANCA"),
                              Texto("TIPO_PESSOA") == QLatin1String("E"), dbeEnderecoCobranca,
                              dbeBairroCobranca, dbeNumeroCobranca);
}

void TF_Entidade2_Cliente::sbPesquisaCEPClick(TObject *) {
    if (!editavel_) return;
    // Column 1 of the list is the postal code. Choosing one runs the exit handler, so city and
    // state follow just as they do after typing.
    PesquisaCodigo(dbeCEPCobranca, cliente::ListaCEP(), 1, [this] { dbeCEPCobrancaExit(dbeCEPCobranca); });
}

void TF_Entidade2_Cliente::btnPesquisaCEPCobrancaClick(TObject *s) {
    // Tested here as well as in the F3 handler, because the method can be reached in more than one
    // way. Without the service, or with its screen absent, the registered list is offered instead.
    if (!btnPesquisaCEPCobranca->Enabled() || !editavel_) return;
    if (AjusteEntidade("UTILIZA_WEBSERVICE_CEP").toInt() != 1 || !F_CEP) return sbPesquisaCEPClick(s);
    const int r = F_CEP->Pesquisa();
    // -2 leaves without a message and before Edit is called, so the row is not even put into
    // editing. The codes are tested in turn: -2, then -1 for not found, then any other value but 0
    // as a failed connection.
    if (r == -2) return;
    if (!Editando()) qryCliente->Edit();
    if (r == -1) {
        // For a foreign client a code that is not found is no mistake, so neither the message nor
        // the change of focus follows.
        if (Texto("TIPO_PESSOA") != QLatin1String("E")) {
            MessageDlg(QStringLiteral("CEP não encontrado!"), mtWarning, {mbOK});
            Foca(dbeCEPCobranca);
        }
        return;
    }
    if (r != 0) {
        MessageDlg(QStringLiteral("Falha na Comunicação!"), mtError, {mbOK});
        Foca(dbeCEPCobranca);
        return;
    }
    // The code is stored before the address is filled in, so the row holds the code that belongs
    // to the address PreencheEnderecoCEP writes.
    Campo(QStringLiteral("CEP_COBRANCA")).SetAsString(F_CEP->Dados.CEP);
    cliente::PreencheEnderecoCEP(qryCliente.get(), Cobranca(), dbeEnderecoCobranca, dbeBairroCobranca,
                                 dbeNumeroCobranca);
}

// Both coordinates are needed; one alone points nowhere. Missing values and unusable ones get
// different messages, the second decided by UrlMapa, which gives no address for them.
void TF_Entidade2_Cliente::MostraMapa(const QString &latitude, const QString &longitude) {
    if (latitude.trimmed().isEmpty() || longitude.trimmed().isEmpty()) {
        MessageDlg(
            QStringLiteral("Atenção! Os campos Latitude e Longitude precisam estar informados para que seja "
                           "possível Visualizar a Localização no Mapa."),
            mtWarning, {mbOK});
        return;
    }
    const auto url = cliente::UrlMapa(latitude, longitude);
    if (!url) {
        MessageDlg(QStringLiteral("Atenção! Latitude ou Longitude inválida."), mtWarning, {mbOK});
        return;
    }
    os::AbreEnderecoNoShell(*url);
}

// ---------------------------------------------------------------- owners, places, attachments

void TF_Entidade2_Cliente::ProprietarioClick(int acao) {
    if (acao == 0) {
        // A new owner needs the client's code, so a pending client row is saved first and a
        // refused save ends the action. Changing and deleting do not save the client; they need an
        // unlocked screen and a row in the list.
        if (!GaranteCliente()) return;
        if (Q_Entidade2_Proprietario->ParamByName(QStringLiteral("CODIGO_CLIENTE")).Value.toString() !=
            CodigoCliente().toString())
            AbreDetalhes();
    } else if (!editavel_ || Q_Entidade2_Proprietario->IsEmpty()) {
        return;
    }
    // Kept before the dialog opens, because afterwards the field holds the new share.
    // ProprietarioBeforePost passes this value to the check as the share being replaced; a new
    // owner replaces none, so it is 0 then.
    if (acao == 1)
        old_percentual = Q_Entidade2_Proprietario->FieldByName(QStringLiteral("PERCENTUAL")).AsCurrency();
    if (acao == 0) old_percentual = data::Currency();
    auto *d = CreateForm<TF_Entidade2_Cliente_Proprietario>(this, dsProprietario.get());
    // The clean-up runs however the dialog ends, an Abort included. The dialog is freed before the
    // credit lists are read again, so it is gone by the time the lists change.
    auto libera = qScopeGuard([this, d] {
        d->Free();
        // the credit lists follow the owners of a client with a registration type
        if (!Texto("ID_TIPO_CADASTRO").isEmpty()) {
            AbreLimites();
            AbreDocumentos();
        }
    });
    if (acao == 0)
        d->NovoRegistro(Q_Entidade2_Proprietario.get());
    else if (acao == 1)
        d->AlteraRegistro(Q_Entidade2_Proprietario.get());
    else
        d->Exclui(Q_Entidade2_Proprietario.get());
}

void TF_Entidade2_Cliente::LocalEntregaClick(int acao) {
    if (!editavel_) return;
    // Deleting from an empty list is answered with a message and does not save the client first.
    // Changing in an empty list ends silently further down, after the save.
    if (acao == 2 && qryLocalEntrega->IsEmpty()) {
        Application->MessageBox(QStringLiteral("Não existe nenhum registro para ser excluído!"),
                                QStringLiteral(".:: Advertência ::."), MB_ICONWARNING);
        return;
    }
    if (acao != 2) {
        // the place needs the client's code stored: a failed save stops here
        if (!GaranteCliente()) return;
        // The list may still be bound to 0 from the time before the client was saved. A place
        // added then would land in a list that belongs to another code, so the lists are brought
        // up to date first.
        if (qryLocalEntrega->ParamByName(QStringLiteral("CODIGO_CLIENTE")).Value.toString() !=
            CodigoCliente().toString())
            AbreDetalhes();
        if (acao == 1 && qryLocalEntrega->IsEmpty()) return;
    }
    auto *d = CreateForm<TF_Entidade2_Cliente_Local_Entrega>(this, dsLocalEntrega.get());
    // Frees the dialog on every way out, also when one of the three calls below leaves through
    // Abort.
    auto libera = qScopeGuard([d] { d->Free(); });
    if (acao == 0)
        d->NovoRegistro(qryLocalEntrega.get());
    else if (acao == 1)
        d->AlteraRegistro(qryLocalEntrega.get());
    else
        d->Exclui(qryLocalEntrega.get());
}

void TF_Entidade2_Cliente::btnAnexarArquivoClick(TObject *) {
    // Attachments are filed under the client's code, which exists for certain only after the save;
    // CodigoCliente is read after this line for that reason.
    if (!GaranteCliente()) return;
    auto *f = CreateForm<TF_Entidade2_Cliente_Anexo>(this, CodigoCliente());
    entidade::MostraELibera(f);
}

namespace {
// "&Detalhe" on the client kind opens this screen.
const bool registrado = entidade::RegistraTelaTipo(entidade::TipoCliente, [] {
    // Registered while the program starts, before any form exists, through the initialisation of
    // the constant; the body here runs only when the screen is asked for. The form belongs to
    // Application and is shown and released by MostraELibera.
    auto *f = CreateForm<TF_Entidade2_Cliente>(Application);
    entidade::MostraELibera(f);
});
} // namespace

void TF_Entidade2_Cliente::ProprietarioBeforePost(data::TDataSet *d) {
    // Hands the check the entity's own document along with the share this row had before: 0 for an
    // owner being inserted, otherwise the value ProprietarioClick kept. The state has to be asked
    // here, since old_percentual alone does not tell whether the row is new.
    cliente::ConfereProprietario(d, CampoEntidade("CPF_CNPJ").toString(),
                                 d->State() == data::TDataSetState::dsInsert ? data::Currency()
                                                                             : old_percentual);
}
